import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Questory

// The party's health: one row per player character, or a note when there is none.
Drawer {
    id: sheet
    objectName: "partySheet"
    // [{ name, subtitle, healthy, inspiration }]
    property var rows: []

    edge: Qt.BottomEdge
    Overlay.modal: Scrim {}
    modal: true
    parent: Overlay.overlay
    width: parent ? parent.width : 400
    height: Math.min(content.implicitHeight + 32, parent ? parent.height * 0.9 : 800)
    dragMargin: 0

    background: Rectangle { color: Theme.dialog; radius: 28
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: parent.radius; color: parent.color }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: content.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: content
            y: 16
            width: Math.min(sheet.width - 32, Theme.contentMaxWidth)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4

            Label {
                objectName: "noPlayers"
                visible: sheet.rows.length === 0
                Layout.fillWidth: true
                Layout.margins: 16
                text: qsTrId("noPlayerCharacters")
                color: Theme.textSecondary
                wrapMode: Text.Wrap
            }

            Repeater {
                model: sheet.rows
                delegate: RowLayout {
                    required property var modelData
                    objectName: "partyRow"
                    Layout.fillWidth: true
                    Layout.margins: 8
                    spacing: 16
                    Icon {
                        iconName: modelData.healthy ? "favorite" : "mood_very_bad"
                        color: modelData.healthy ? "#4C8C4A" : "#B3261E"
                    }
                    Column {
                        Layout.fillWidth: true
                        Label { text: modelData.name; color: Theme.textPrimary; font.pixelSize: 16; width: parent.width; elide: Text.ElideRight }
                        Label { text: modelData.subtitle; color: Theme.textSecondary; font.pixelSize: 13; width: parent.width; elide: Text.ElideRight }
                    }
                    Icon { visible: modelData.inspiration; iconName: "star"; color: Theme.gold }
                }
            }
        }
    }
}
