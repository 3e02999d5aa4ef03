import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Questory

// The game master's list of who the players' screen shows: one switch per combatant,
// in initiative order. A hidden combatant stays off that screen until it is revealed.
AppDialog {
    id: dialog
    objectName: "playerViewDialog"

    property string encounterId

    title: qsTrId("playerViewVisibility")
    acceptsOnEnter: true

    PlayerView {
        id: everyone
        game: Game
        hub: PlayerViewHub
        encounterId: dialog.opened || dialog.visible ? dialog.encounterId : ""
        includeHidden: true
    }

    contentItem: ColumnLayout {
        spacing: 8
        Label {
            Layout.fillWidth: true
            text: qsTrId("playerViewVisibilityHint")
            wrapMode: Text.Wrap
            color: Theme.textSecondary
            font.pixelSize: Theme.bodyMedium
        }
        ListView {
            id: list
            objectName: "playerViewVisibilityList"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(contentHeight, 360)
            clip: true
            model: everyone
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            delegate: SwitchDelegate {
                required property string combatantId
                required property string name
                required property bool isPlayer
                required property bool hidden
                objectName: "visibilitySwitch"
                width: list.width
                text: name
                checked: !hidden
                // Monsters keep the icon's room, so that the names line up.
                icon.source: "qrc:/assets/icons/person.svg"
                icon.color: isPlayer ? Theme.textSecondary : "transparent"
                onToggled: PlayerViewHub.setHidden(dialog.encounterId, combatantId, !checked)
            }
        }
    }

    footer: DialogButtons {
        FilledButton {
            objectName: "doneButton"
            text: qsTrId("playerViewDone")
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
}
