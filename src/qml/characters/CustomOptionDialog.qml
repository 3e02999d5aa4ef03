import QtQuick
import QtQuick.Controls
import Questory

// Asks for an option that is not in the list. It stands for the starting value until
// the field is edited; saved(text) or abandoned() tells how it ended.
AppDialog {
    id: dialog
    property string fieldLabel
    property string value

    signal saved(string text)
    signal abandoned()

    title: qsTrId("customValue")

    function ask(label, startValue) {
        fieldLabel = label
        value = startValue
        field.text = ""
        open()
    }

    onOpened: field.input.forceActiveFocus()
    onAccepted: saved(value)
    onRejected: abandoned()

    contentItem: FilledTextField {
        id: field
        objectName: "customField"
        label: dialog.fieldLabel
        input.onTextEdited: dialog.value = field.text
        onAccepted: dialog.accept()
    }

    footer: DialogButtons {
        Button {
            text: qsTrId("cancel")
            flat: true
            font.capitalization: Font.MixedCase
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        FilledButton {
            objectName: "saveCustomButton"
            text: qsTrId("save")
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
}
