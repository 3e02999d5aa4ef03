import QtQuick
import QtQuick.Controls
import Questory

// An outlined button in the warning colours, for destructive actions.
Button {
    id: button
    property string iconName: "delete"

    implicitHeight: 48
    leftPadding: 20
    rightPadding: 20
    font.pixelSize: 15
    font.weight: Font.Medium
    font.capitalization: Font.MixedCase

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8
            Icon {
                iconName: button.iconName
                size: 20
                color: Theme.danger
                anchors.verticalCenter: parent.verticalCenter
            }
            Label {
                text: button.text
                font: button.font
                color: Theme.danger
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    background: Rectangle {
        radius: Theme.buttonRadius
        color: button.down ? Qt.rgba(0xE8 / 255, 0xA9 / 255, 0xA0 / 255, 0.16)
               : button.hovered || button.visualFocus ? Qt.rgba(0xE8 / 255, 0xA9 / 255, 0xA0 / 255, 0.08) : "transparent"
        border.width: 1
        border.color: Theme.crimson
        FocusRing { shown: button.visualFocus }
    }
}
