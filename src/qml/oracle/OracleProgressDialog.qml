import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Questory

// Shown while a generation runs: a spinner and what is being made. It cannot be
// dismissed; it closes when the work ends, so generations never overlap.
AppDialog {
    id: dialog
    objectName: "oracleProgressDialog"
    property string text

    closePolicy: Popup.NoAutoClose
    acceptsOnEnter: false

    contentItem: RowLayout {
        spacing: 20
        BusyIndicator {
            running: dialog.visible
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
        }
        Label {
            objectName: "progressText"
            Layout.fillWidth: true
            text: dialog.text
            wrapMode: Text.Wrap
            color: Theme.textPrimary
            font.pixelSize: 15
        }
    }
}
