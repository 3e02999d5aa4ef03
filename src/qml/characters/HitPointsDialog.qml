import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Questory

// Asks for a number of hit points. Confirming without typing stands for "1";
// confirmedAmount(text) reports the text, which the caller reads as a whole number.
AppDialog {
    id: dialog
    property string confirmText
    // What the dialog stands for: "1" until the field is edited.
    property string amountText: "1"

    signal confirmedAmount(string text)

    function ask(title, confirmText) {
        dialog.title = title
        dialog.confirmText = confirmText
        amountText = "1"
        field.text = ""
        open()
    }

    onOpened: field.input.forceActiveFocus()
    onAccepted: confirmedAmount(amountText)

    contentItem: FilledTextField {
        id: field
        objectName: "pointsField"
        label: qsTrId("points")
        input.inputMethodHints: Qt.ImhFormattedNumbersOnly
        input.onTextEdited: dialog.amountText = field.text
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
            objectName: "confirmButton"
            text: dialog.confirmText
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
}
