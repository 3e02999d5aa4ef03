import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Questory

// The campaign's party and non-player characters as cards, or an empty state; the
// round button adds a character.
Item {
    id: root
    objectName: "charactersPage"

    // The Campaign record the page shows.
    property var campaign
    readonly property string campaignId: campaign ? campaign.id : ""
    readonly property bool italian: SagabinderApp.language === "it"

    // The character the open dialog or sheet is about.
    property var target: null
    property string amountMode: ""

    function openEditor(character) {
        Navigator.stack.push(Qt.resolvedUrl("CharacterEditScreen.qml"),
                             { campaignId: root.campaignId, character: character || null })
    }

    // Ctrl+N: the same as the round button, while this tab is on screen.
    Shortcut {
        id: newShortcut
        sequence: StandardKey.New
        enabled: root.visible && root.campaignId.length > 0
        onActivated: root.openEditor(null)
    }

    function openRollSheet() {
        DiceSound.play()
        rollSheet.open()
    }

    function askAmount(character, mode) {
        root.target = character
        root.amountMode = mode
        if (mode === "damage")
            amountDialog.ask(qsTrId("damageCharacter").arg(character.name), qsTrId("inflict"))
        else
            amountDialog.ask(qsTrId("healCharacter").arg(character.name), qsTrId("heal"))
    }

    CharacterListModel {
        id: characters
        game: Game
        campaignId: root.campaignId
        language: SagabinderApp.language
    }

    CharacterActions {
        id: actions
        game: Game
        onFailed: (message) => Messages.showError(message)
    }

    CharacterSheetPrinter {
        id: printer
        onFailed: (message) => Messages.show(qsTrId("pdfExportFailed").arg(message))
        onFinished: (outcome) => Messages.show(outcome === "completed" ? qsTrId("pdfReady") : qsTrId("pdfCancelled"))
    }

    ListView {
        id: list
        objectName: "characterList"
        anchors.fill: parent
        visible: characters.count > 0
        model: characters
        spacing: 12
        topMargin: 12
        bottomMargin: 100
        leftMargin: 16
        rightMargin: 16
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // Cards are heavy; recycling them keeps scrolling from building new ones.
        reuseItems: true
        ScrollBar.vertical: ScrollBar {}

        delegate: CharacterCard {
            id: card
            required property var model
            width: list.width - list.leftMargin - list.rightMargin
            characterId: model.characterId
            name: model.name
            classLine: model.classLine
            proficiencyBonus: model.proficiencyBonus
            passivePerception: model.passivePerception
            currentHp: model.currentHp
            maxHp: model.maxHp
            armorClass: model.armorClass
            inspiration: model.inspiration
            isNpc: model.isNpc
            avatarPath: model.avatarPath
            avatarData: model.avatarData
            abilities: model.abilities
            character: model.character
            onEditRequested: root.openEditor(card.character)
            onQuickActionsRequested: {
                root.target = card.character
                quickActions.open()
            }
            onHealRequested: root.askAmount(card.character, "heal")
            onDamageRequested: root.askAmount(card.character, "damage")
            onDiceRequested: root.openRollSheet()
            onPdfRequested: printer.print(card.character, root.italian)
        }
    }

    ScrollableEmptyState {
        objectName: "emptyState"
        anchors.fill: parent
        visible: characters.count === 0

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            iconName: "person_outline"
            size: 64
            color: Theme.textDim
        }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("noCharacters")
            font: Theme.dndSectionHeadingStyle(18)
            color: Theme.textPrimary
            wrapMode: Text.Wrap
        }
        Label {
            objectName: "emptyDescription"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("addPartyDescription").arg(root.campaign ? root.campaign.name : "")
            color: Theme.textDim
            font.pixelSize: 14
            wrapMode: Text.Wrap
        }
    }

    ExtendedFab {
        objectName: "fab-characters"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        iconName: "person_add"
        text: qsTrId("newCharacter")
        display: AbstractButton.IconOnly
        ToolTip.visible: hovered
        ToolTip.text: qsTrId("shortcuts_toolTip").arg(text).arg(newShortcut.nativeText)
        onClicked: root.openEditor(null)
    }

    HitPointsDialog {
        id: amountDialog
        objectName: "amountDialog"
        onConfirmedAmount: (text) => {
            const amount = actions.parseAmount(text)
            if (!root.target || amount === 0)
                return
            if (root.amountMode === "damage")
                actions.damage(root.target.id, amount)
            else
                actions.heal(root.target.id, amount)
        }
    }

    CharacterQuickActions {
        id: quickActions
        character: root.target
        onEditChosen: root.openEditor(root.target)
        onInspirationChosen: actions.toggleInspiration(root.target.id)
        onNpcChosen: actions.toggleNpc(root.target.id)
        onDeleteChosen: {
            deleteDialog.characterId = root.target.id
            deleteDialog.title = qsTrId("deleteCharacterConfirm").arg(root.target.name)
            deleteDialog.open()
        }
    }

    ConfirmDialog {
        id: deleteDialog
        objectName: "deleteCharacterDialog"
        property string characterId
        confirmText: qsTrId("delete")
        onConfirmed: actions.remove(characterId)
    }

    RollSheet {
        id: rollSheet
        parent: Overlay.overlay
    }
}
