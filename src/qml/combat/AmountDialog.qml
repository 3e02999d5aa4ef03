import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Questory

// Asks how many hit points to take or give. Apply answers with the field's text and
// whether it was ever edited (the tracker reads the number); Cancel answers nothing.
AppDialog {
    id: dialog
    objectName: "amountDialog"

    property bool edited: false
    signal answered(string text, bool edited)

    onAboutToShow: {
        amountField.text = ""
        dialog.edited = false
        amountField.input.forceActiveFocus()
    }
    onAccepted: dialog.answered(amountField.text, dialog.edited)

    contentItem: FilledTextField {
        id: amountField
        objectName: "amountField"
        label: qsTrId("points")
        input.horizontalAlignment: TextInput.AlignHCenter
        input.font.bold: true
        input.inputMethodHints: Qt.ImhFormattedNumbersOnly
        input.onTextEdited: dialog.edited = true
        onAccepted: dialog.accept()
    }

    footer: DialogButtons {
        Button {
            objectName: "cancelButton"
            text: qsTrId("cancel")
            flat: true
            font.capitalization: Font.MixedCase
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        FilledButton {
            objectName: "applyButton"
            text: qsTrId("apply")
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
}
