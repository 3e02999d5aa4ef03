import QtQuick
import QtQuick.Controls
import Questory

// Where the bundled bestiary comes from and under which licence.
AppDialog {
    id: dialog
    objectName: "srdAttributionDialog"
    title: qsTrId("bestiarySource")

    contentItem: ScrollView {
        implicitHeight: Math.min(notice.implicitHeight, 360)
        clip: true
        TextEdit {
            id: notice
            objectName: "attributionText"
            width: dialog.availableWidth
            readOnly: true
            selectByMouse: true
            wrapMode: Text.Wrap
            textFormat: TextEdit.PlainText
            text: qsTrId("bestiaryAttribution")
            color: Theme.textSecondary
            selectionColor: Theme.primaryContainer
            font.pixelSize: 14
        }
    }

    footer: DialogButtons {
        Button {
            objectName: "closeButton"
            text: qsTrId("close")
            flat: true
            font.capitalization: Font.MixedCase
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }
}
