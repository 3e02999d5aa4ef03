import QtQuick
import QtQuick.Controls
import Questory

// A floating action button: round with an icon only, or extended with a text beside it.
Button {
    id: fab
    property string iconName: "plus"
    readonly property bool extended: text.length > 0 && display !== AbstractButton.IconOnly

    implicitHeight: 56
    implicitWidth: extended ? row.implicitWidth + 36 : 56
    padding: 0
    font.pixelSize: 15
    font.weight: Font.Medium
    font.capitalization: Font.MixedCase
    Accessible.name: text

    contentItem: Item {
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 10
            Icon {
                iconName: fab.iconName
                size: 24
                color: Theme.textOnPrimaryContainer
                anchors.verticalCenter: parent.verticalCenter
            }
            Label {
                visible: fab.extended
                text: fab.text
                font: fab.font
                color: Theme.textOnPrimaryContainer
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    background: Rectangle {
        radius: 16
        color: fab.down ? Qt.darker(Theme.primaryContainer, 1.15)
               : fab.hovered || fab.visualFocus ? Qt.lighter(Theme.primaryContainer, 1.12) : Theme.primaryContainer
        layer.enabled: false
        FocusRing { shown: fab.visualFocus }
        Rectangle {
            // A soft shadow line under the button.
            z: -1
            anchors.fill: parent
            anchors.topMargin: 3
            radius: parent.radius
            color: Qt.rgba(0, 0, 0, 0.35)
        }
    }
}
