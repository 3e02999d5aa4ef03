import QtQuick
import QtQuick.Controls
import Questory

// A filled drop-down with its label above the selected entry.
FilledField {
    id: root
    property alias model: combo.model
    property alias textRole: combo.textRole
    property alias valueRole: combo.valueRole
    property alias currentIndex: combo.currentIndex
    readonly property alias currentValue: combo.currentValue
    readonly property alias comboBox: combo

    signal activated(int index)

    implicitHeight: 56
    hasContent: true
    editing: combo.activeFocus || combo.popup.visible

    function indexOfValue(value) { return combo.indexOfValue(value) }

    ComboBox {
        id: combo
        objectName: "comboBox"
        anchors.fill: parent
        anchors.topMargin: -6
        anchors.leftMargin: -12
        focus: true
        flat: true
        background: null
        font.pixelSize: 16
        Accessible.name: root.label
        onActivated: (index) => root.activated(index)
    }
}
