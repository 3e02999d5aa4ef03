import QtQuick
import QtQuick.Controls
import Questory

// A one-line filled text field; Enter emits accepted().
FilledField {
    id: root
    property alias text: field.text
    property string hint
    readonly property alias input: field

    signal accepted()

    implicitHeight: 56
    hasContent: field.text.length > 0
    editing: field.activeFocus

    TextField {
        id: field
        objectName: "input"
        anchors.fill: parent
        focus: true
        background: null
        topPadding: 0
        bottomPadding: 0
        leftPadding: 0
        rightPadding: 0
        verticalAlignment: TextInput.AlignVCenter
        color: Theme.textPrimary
        font.pixelSize: 16
        placeholderText: root.editing ? root.hint : ""
        placeholderTextColor: Theme.textDim
        selectByMouse: true
        Accessible.name: root.label
        onAccepted: root.accepted()
    }
}
