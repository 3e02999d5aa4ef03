import QtQuick
import QtQuick.Controls
import Questory

// One stored condition of a combatant as a chip: an SRD condition by its translated
// name (following a language switch), free text as stored. Removable chips carry a
// small × button. Read-only chips serve wherever the conditions are only shown.
Rectangle {
    id: chip
    property string condition
    property bool removable: false
    property real maximumWidth: 240
    readonly property string label: {
        const id = CombatConditions.messageId(chip.condition)
        return id ? qsTrId(id) : chip.condition
    }
    signal removeClicked()

    objectName: "conditionChip"
    implicitHeight: 28
    implicitWidth: Math.min(chip.maximumWidth, text.implicitWidth + 24 + (chip.removable ? remove.width : 0))
    radius: 14
    color: Theme.chip
    border.width: 1
    border.color: Theme.chipBorder

    Label {
        id: text
        objectName: "conditionLabel"
        x: 12
        width: chip.width - 24 - (chip.removable ? remove.width : 0)
        anchors.verticalCenter: parent.verticalCenter
        text: chip.label
        color: Theme.surfaceText
        font.pixelSize: 13
        elide: Text.ElideRight
    }

    AbstractButton {
        id: remove
        objectName: "removeConditionButton"
        visible: chip.removable
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        width: 22
        height: 22
        Accessible.name: qsTrId("combatRemoveCondition").arg(chip.label)
        ToolTip.visible: hovered
        ToolTip.delay: 600
        ToolTip.text: Accessible.name
        background: Rectangle {
            radius: 11
            color: remove.down ? Theme.divider : "transparent"
        }
        contentItem: Item {
            Icon { anchors.centerIn: parent; iconName: "close"; size: 14; color: Theme.textSecondary }
        }
        onClicked: chip.removeClicked()
        FocusRing { shown: remove.visualFocus; radius: width / 2 }
    }
}
