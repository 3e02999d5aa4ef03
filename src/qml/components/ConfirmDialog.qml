import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Questory

// A yes/no question: a text button that answers no, a filled button that answers yes.
// Enter answers yes; Escape, a tap outside or the no button answer no.
AppDialog {
    id: dialog
    property string message
    property string confirmText: qsTrId("delete")
    property string cancelText: qsTrId("cancel")

    signal confirmed()
    signal declined()


    onAccepted: confirmed()
    onRejected: declined()

    contentItem: Label {
        objectName: "confirmMessage"
        text: dialog.message
        wrapMode: Text.Wrap
        color: Theme.textSecondary
        font.pixelSize: 14
        }

    footer: DialogButtons {
        Button {
            objectName: "cancelButton"
            text: dialog.cancelText
            flat: true
            font.capitalization: Font.MixedCase
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        FilledButton {
            objectName: "confirmButton"
            text: dialog.confirmText
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
}
