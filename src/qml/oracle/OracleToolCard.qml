import QtQuick
import QtQuick.Controls
import Questory

// One tool of the Oracle: gold icon, title and a short description, tapped to start it.
ItemDelegate {
    id: card
    property string iconName
    property string title
    property string description

    padding: 12
    implicitHeight: Math.max(136, content.implicitHeight + topPadding + bottomPadding)
    Accessible.name: title

    background: Rectangle {
        radius: Theme.cardRadius
        color: card.down ? Qt.lighter(Theme.card, 1.25) : card.hovered || card.visualFocus ? Qt.lighter(Theme.card, 1.12) : Theme.card
        border.width: 1
        border.color: card.visualFocus ? Theme.gold : Theme.cardBorder
    }

    contentItem: Item {
        implicitHeight: content.implicitHeight
        Column {
            id: content
            anchors.centerIn: parent
            width: parent.width
            spacing: 8
            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                iconName: card.iconName
                size: 32
                color: Theme.gold
            }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: card.title
                font: Theme.dndSectionHeadingStyle(14)
                color: Theme.textPrimary
                wrapMode: Text.Wrap
            }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: card.description
                font.pixelSize: 11
                color: Theme.textSecondary
                wrapMode: Text.Wrap
            }
        }
    }
}
