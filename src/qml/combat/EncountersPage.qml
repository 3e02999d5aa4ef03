import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Questory

// The campaign's encounters as cards in creation order, or an empty state; the round
// button opens the new-encounter sheet. A tap opens the tracker, a long press offers
// to delete the encounter.
Item {
    id: root
    objectName: "encountersPage"

    // The Campaign record the page shows.
    property var campaign
    readonly property string campaignId: campaign ? campaign.id : ""

    function openTracker(encounterId) {
        Navigator.stack.push(Qt.resolvedUrl("EncounterScreen.qml"), { encounterId: encounterId })
    }

    function openNewEncounterSheet() {
        sheetLoader.active = true
    }

    // Ctrl+N: the same as the round button, while this tab is on screen.
    Shortcut {
        id: newShortcut
        sequence: StandardKey.New
        enabled: root.visible && root.campaignId.length > 0
        onActivated: root.openNewEncounterSheet()
    }

    EncounterListModel {
        id: encounters
        game: Game
        messages: Messages
        campaignId: root.campaignId
    }

    ListView {
        id: list
        objectName: "encounterList"
        anchors.fill: parent
        visible: encounters.count > 0
        model: encounters
        spacing: 12
        topMargin: 12
        bottomMargin: 100
        leftMargin: 16
        rightMargin: 16
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        delegate: EncounterCard {
            width: list.width - list.leftMargin - list.rightMargin
        }
    }

    ScrollableEmptyState {
        objectName: "emptyState"
        anchors.fill: parent
        visible: encounters.count === 0

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            iconName: "martial_arts"
            size: 64
            color: Theme.textDim
        }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("noEncounters")
            font.pixelSize: 18
            font.bold: true
            color: Theme.textPrimary
            wrapMode: Text.Wrap
        }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("noEncountersDescription")
            color: Theme.textSecondary
            font.pixelSize: 14
            wrapMode: Text.Wrap
        }
    }

    ExtendedFab {
        objectName: "fab-encounters"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        iconName: "shield_plus"
        text: qsTrId("newEncounter")
        display: AbstractButton.IconOnly
        ToolTip.visible: hovered
        ToolTip.text: qsTrId("shortcuts_toolTip").arg(text).arg(newShortcut.nativeText)
        onClicked: root.openNewEncounterSheet()
    }

    // A fresh sheet each time it opens: closing it discards its selection and texts.
    Loader {
        id: sheetLoader
        active: false
        sourceComponent: NewEncounterDrawer {
            campaignId: root.campaignId
            onClosed: sheetLoader.active = false
            onCreated: (encounterId) => root.openTracker(encounterId)
            Component.onCompleted: open()
        }
    }

    ConfirmDialog {
        id: deleteDialog
        objectName: "deleteEncounterDialog"
        property string encounterId
        property string encounterName
        title: qsTrId("deleteCharacterConfirm").arg(encounterName)
        message: ""
        confirmText: qsTrId("delete")
        onConfirmed: encounters.deleteEncounter(encounterId)
    }

    // One encounter: icon, name, round and head counts, chevron.
    component EncounterCard: ItemDelegate {
        id: card
        required property string encounterId
        required property string name
        required property int round
        required property int combatantCount
        required property int defeatedCount

        objectName: "encounterCard"
        padding: 16
        onClicked: root.openTracker(card.encounterId)
        function askToDelete() {
            deleteDialog.encounterId = card.encounterId
            deleteDialog.encounterName = card.name
            deleteDialog.open()
        }
        // A long press, or the desktop's ways to the same: right click, the menu key.
        onPressAndHold: askToDelete()
        TapHandler {
            acceptedButtons: Qt.RightButton
            onTapped: card.askToDelete()
        }
        Keys.onMenuPressed: card.askToDelete()
        Keys.onPressed: (event) => {
            if (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier)) {
                event.accepted = true
                card.askToDelete()
            }
        }

        background: Rectangle {
            radius: Theme.cardRadius
            color: card.down ? Qt.lighter(Theme.card, 1.25) : card.hovered || card.visualFocus ? Qt.lighter(Theme.card, 1.12) : Theme.card
            border.width: 1
            border.color: Theme.cardBorder
        }

        contentItem: RowLayout {
            spacing: 14
            Icon { iconName: "martial_arts"; size: 28; color: Theme.gold }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Label {
                    objectName: "encounterName"
                    Layout.fillWidth: true
                    text: card.name
                    font.pixelSize: 16
                    font.bold: true
                    color: Theme.textPrimary
                    elide: Text.ElideRight
                }
                Label {
                    objectName: "encounterSummary"
                    Layout.fillWidth: true
                    text: qsTrId("encounterSummary").arg(card.round).arg(card.combatantCount).arg(card.defeatedCount)
                    font.pixelSize: 13
                    color: Theme.textSecondary
                    wrapMode: Text.Wrap
                }
            }
            Icon { iconName: "chevron_right"; size: 22; color: Theme.textDim }
        }
    }
}
