import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Questory

// The long-press sheet of a character card: edit, inspiration, NPC mark and deletion.
// Each entry closes the sheet before its action runs.
Drawer {
    id: sheet
    objectName: "quickActions"
    // The Character value the sheet is about.
    property var character: null

    signal editChosen()
    signal inspirationChosen()
    signal npcChosen()
    signal deleteChosen()

    edge: Qt.BottomEdge
    Overlay.modal: Scrim {}
    modal: true
    parent: Overlay.overlay
    width: parent ? parent.width : 400
    height: entries.implicitHeight + 32
    dragMargin: 0

    background: Rectangle { color: Theme.dialog; radius: 28
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: parent.radius; color: parent.color }
    }

    function choose(action) {
        close()
        action()
    }

    component Entry: ItemDelegate {
        property string iconName
        property color tint: Theme.textPrimary
        Layout.fillWidth: true
        icon.source: iconName ? "qrc:/assets/icons/" + iconName + ".svg" : ""
        icon.color: tint
        icon.width: 24
        icon.height: 24
        font.pixelSize: 15
        palette.text: tint
        palette.windowText: tint
    }

    ColumnLayout {
        id: entries
        width: Math.min(sheet.width, Theme.contentMaxWidth)
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        spacing: 0
        Entry {
            objectName: "editEntry"
            iconName: "pencil"
            text: qsTrId("editCharacter")
            onClicked: sheet.choose(sheet.editChosen)
        }
        Entry {
            objectName: "inspirationEntry"
            iconName: sheet.character && sheet.character.inspiration ? "star" : "star_outline"
            text: sheet.character && sheet.character.inspiration ? qsTrId("removeInspiration") : qsTrId("grantInspiration")
            onClicked: sheet.choose(sheet.inspirationChosen)
        }
        Entry {
            objectName: "npcEntry"
            iconName: sheet.character && sheet.character.isNpc ? "person" : "person_outline"
            text: sheet.character && sheet.character.isNpc ? qsTrId("markAsCharacter") : qsTrId("markAsNpc")
            onClicked: sheet.choose(sheet.npcChosen)
        }
        Entry {
            objectName: "deleteEntry"
            iconName: "delete"
            tint: Theme.danger
            text: qsTrId("deleteCharacter")
            onClicked: sheet.choose(sheet.deleteChosen)
        }
    }
}
