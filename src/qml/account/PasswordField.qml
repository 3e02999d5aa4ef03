import QtQuick
import QtQuick.Controls
import Questory

// A filled field with hidden input, a helper text and a validation message below it.
Column {
    id: root
    property alias label: field.label
    property alias text: field.text
    property string helperText
    property string errorText
    readonly property alias input: field.input
    signal accepted()

    spacing: 4

    FilledTextField {
        id: field
        objectName: "field"
        width: root.width
        input.echoMode: TextInput.Password
        input.inputMethodHints: Qt.ImhHiddenText | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
        onAccepted: root.accepted()
    }

    Label {
        objectName: "supportingText"
        x: 16
        width: root.width - 32
        visible: text.length > 0
        text: root.errorText.length > 0 ? root.errorText : root.helperText
        color: root.errorText.length > 0 ? Theme.danger : Theme.textSecondary
        font.pixelSize: Theme.labelSmall
        wrapMode: Text.Wrap
    }
}
