import QtQuick
import QtQuick.Controls
import Questory

// The filled main button of a screen or dialog: rounded 12 px, optional icon.
Button {
    id: button
    property string iconName

    implicitHeight: 48
    leftPadding: 20
    rightPadding: 20
    icon.source: iconName ? "qrc:/assets/icons/" + iconName + ".svg" : ""
    icon.color: Theme.textOnPrimary
    icon.width: 20
    icon.height: 20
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
                visible: button.iconName.length > 0
                iconName: button.iconName
                size: 20
                color: button.enabled ? Theme.textOnPrimary : Theme.textDim
                anchors.verticalCenter: parent.verticalCenter
            }
            Label {
                text: button.text
                font: button.font
                color: button.enabled ? Theme.textOnPrimary : Theme.textDim
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    background: Rectangle {
        radius: Theme.buttonRadius
        color: !button.enabled ? Qt.rgba(1, 1, 1, 0.12)
               : button.down ? Qt.darker(Theme.primary, 1.15)
               : button.hovered || button.visualFocus ? Qt.lighter(Theme.primary, 1.05) : Theme.primary
        FocusRing { shown: button.visualFocus }
    }
}
