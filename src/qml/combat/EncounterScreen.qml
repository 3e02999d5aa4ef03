import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Questory

// The combat tracker: the round banner, the combatants in initiative order with their
// hit points and conditions, damage and healing, the next-turn button, the initiative
// roll, undo and redo, and the deletion of the combat. Everything shown comes from the
// C++ CombatTracker.
Page {
    id: root
    objectName: "encounterScreen"

    required property string encounterId
    readonly property alias tracker: tracker

    background: Rectangle { color: Theme.background }
    Keys.onEscapePressed: Navigator.pop()

    CombatTracker {
        id: tracker
        game: Game
        messages: Messages
        encounterId: root.encounterId
    }

    // Keyboard: the tracker's shortcuts act on the combatant whose turn it is. They rest
    // while a dialog of the tracker is open (its fields take the keys).
    readonly property bool _keysActive: root.StackView.status === StackView.Active && tracker.found
                                        && !amountDialog.visible && !conditionsDialog.visible
    readonly property bool _hasCurrent: root._keysActive && tracker.currentId.length > 0

    // "Label (keys)" for the tooltip of a button that has a shortcut; a standard key shows
    // its first binding on this platform.
    function withKeys(label, shortcut) {
        const keys = shortcut.nativeText.length > 0 ? shortcut.nativeText
                                                    : tracker.standardKeyText(shortcut.sequences[0])
        return keys.length > 0 ? label + " (" + keys + ")" : label
    }

    Shortcut {
        id: nextTurnShortcut
        sequence: "Ctrl+Return"
        enabled: root._keysActive
        onActivated: tracker.nextTurn()
    }
    Shortcut {
        sequence: "Ctrl+Enter"
        enabled: root._keysActive
        onActivated: tracker.nextTurn()
    }
    Shortcut {
        id: damageShortcut
        sequence: "Ctrl+D"
        enabled: root._hasCurrent
        onActivated: root.askAmount(tracker.currentId, tracker.currentName, false)
    }
    Shortcut {
        id: healShortcut
        sequence: "Ctrl+H"
        enabled: root._hasCurrent
        onActivated: root.askAmount(tracker.currentId, tracker.currentName, true)
    }
    Shortcut {
        id: rollShortcut
        sequence: "Ctrl+I"
        enabled: root._keysActive
        onActivated: root.rollInitiative()
    }
    Shortcut {
        id: conditionsShortcut
        sequence: "Ctrl+K"
        enabled: root._hasCurrent
        onActivated: conditionsDialog.openFor(tracker.currentId, tracker.currentName)
    }
    Shortcut {
        id: undoShortcut
        sequences: [StandardKey.Undo]
        enabled: root._keysActive
        onActivated: tracker.undo()
    }
    Shortcut {
        id: redoShortcut
        sequences: [StandardKey.Redo]
        enabled: root._keysActive
        onActivated: tracker.redo()
    }

    function rollInitiative() {
        DiceSound.play()
        tracker.rollInitiative()
    }

    header: TitleBar {
        showBack: root.StackView.index > 0
        onBackClicked: Navigator.pop()
        title: tracker.found ? tracker.name : qsTrId("combat")

        // The players' screen (a second window, Ctrl+Shift+P) and what it may show.
        PlayerViewButton {
            visible: tracker.found
            encounterId: root.encounterId
        }

        IconToolButton {
            objectName: "rollInitiativeButton"
            visible: tracker.found
            iconName: "dice"
            toolTipText: root.withKeys(qsTrId("rollInitiative"), rollShortcut)
            onClicked: root.rollInitiative()
        }
        IconToolButton {
            objectName: "menuButton"
            visible: tracker.found
            iconName: "more_vert"
            onClicked: trackerMenu.open()
            Menu {
                id: trackerMenu
                MenuItem {
                    objectName: "deleteCombatItem"
                    text: qsTrId("deleteCombat")
                    onTriggered: {
                        tracker.deleteCombat()
                        Navigator.pop()
                    }
                }
            }
        }
    }

    Label {
        objectName: "notFoundText"
        visible: !tracker.found
        anchors.centerIn: parent
        text: qsTrId("combatNotFound")
        color: Theme.textPrimary
        font.pixelSize: 16
    }

    ResponsiveContent {
        visible: tracker.found
        anchors.fill: parent

        ListView {
            id: cards
            objectName: "combatantList"
            anchors.fill: parent
            model: tracker
            spacing: 10
            topMargin: 12
            bottomMargin: 100
            leftMargin: 16
            rightMargin: 16
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            headerPositioning: ListView.InlineHeader

            header: Item {
                width: cards.width - cards.leftMargin - cards.rightMargin
                height: banner.height + 10
                RoundBanner { id: banner; width: parent.width }
            }

            delegate: CombatantCard {
                width: cards.width - cards.leftMargin - cards.rightMargin
            }
        }
    }

    footer: ToolBar {
        visible: tracker.found
        padding: 12
        background: Rectangle { color: Theme.bar }
        RowLayout {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, Theme.contentMaxWidth)
            spacing: 8
            HistoryButton {
                objectName: "undoButton"
                iconName: "undo"
                enabled: tracker.canUndo
                toolTipText: root.withKeys(qsTrId("combatUndo"), undoShortcut)
                onClicked: tracker.undo()
            }
            FilledButton {
                objectName: "nextTurnButton"
                Layout.fillWidth: true
                text: qsTrId("nextTurn")
                iconName: "skip_next"
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: root.withKeys(qsTrId("nextTurn"), nextTurnShortcut)
                onClicked: tracker.nextTurn()
            }
            HistoryButton {
                objectName: "redoButton"
                iconName: "redo"
                enabled: tracker.canRedo
                toolTipText: root.withKeys(qsTrId("combatRedo"), redoShortcut)
                onClicked: tracker.redo()
            }
        }
    }

    AmountDialog {
        id: amountDialog
        property string combatantId
        property bool healing: false
        onAnswered: (text, edited) => {
            const amount = tracker.amountFromText(text, edited)
            if (amount === 0)
                return
            if (healing)
                tracker.applyHeal(combatantId, amount)
            else
                tracker.applyDamage(combatantId, amount)
        }
    }

    ConditionsDialog {
        id: conditionsDialog
        tracker: root.tracker
    }

    function askAmount(combatantId, name, healing) {
        amountDialog.combatantId = combatantId
        amountDialog.healing = healing
        amountDialog.title = healing ? qsTrId("healCharacter").arg(name) : qsTrId("damageCharacter").arg(name)
        amountDialog.open()
    }

    // Round and whose turn it is, with the acting combatant's initiative.
    component RoundBanner: Rectangle {
        objectName: "roundBanner"
        implicitHeight: bannerRow.implicitHeight + 28
        radius: Theme.cardRadius
        color: Theme.chip
        border.width: 1
        border.color: Theme.chipBorder

        RowLayout {
            id: bannerRow
            anchors.fill: parent
            anchors.margins: 14
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Label {
                    objectName: "roundText"
                    text: qsTrId("roundNumber").arg(tracker.round)
                    color: Theme.gold
                    font.bold: true
                    font.pixelSize: 20
                }
                Label {
                    objectName: "turnText"
                    Layout.fillWidth: true
                    text: qsTrId("turnOf").arg(tracker.currentName)
                    color: Theme.textPrimary
                    font.pixelSize: 14
                    elide: Text.ElideRight
                }
                // The encounter's XP against the party's budget, with its band.
                DifficultyLine {
                    objectName: "trackerDifficultyLine"
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    compact: true
                    encounterId: root.encounterId
                }
            }
            Label {
                objectName: "initiativeText"
                text: qsTrId("initiativeShort") + " " + tracker.currentInitiative
                color: Theme.textSecondary
                font.pixelSize: 15
                font.bold: true
            }
        }
    }

    // One combatant: initiative badge, name, hit-point bar and line, damage and heal.
    component CombatantCard: Rectangle {
        id: card
        required property string combatantId
        required property string name
        required property int initiative
        required property int currentHp
        required property int maxHp
        required property int armorClass
        required property bool isPlayer
        required property bool isCurrent
        required property bool isFirst
        required property bool isDefeated
        required property var conditions

        objectName: "combatantCard"
        implicitHeight: cardColumn.implicitHeight + 24
        radius: Theme.cardRadius
        color: card.isCurrent ? "#3A2E1C" : card.isDefeated ? "#150F0D" : Theme.card
        border.width: card.isCurrent ? 1.5 : 1
        border.color: card.isCurrent ? Theme.gold : Theme.cardBorder

        ColumnLayout {
            id: cardColumn
            anchors.fill: parent
            anchors.margins: 12
            spacing: 10

            RowLayout {
                id: cardRow
                Layout.fillWidth: true
                spacing: 12

                Rectangle {
                    objectName: "initiativeBadge"
                    Layout.preferredWidth: 40
                    Layout.preferredHeight: 40
                    radius: 20
                    color: card.isFirst ? Theme.gold : Theme.background
                    Label {
                        anchors.centerIn: parent
                        text: card.initiative
                        font.pixelSize: 16
                        font.weight: Font.Black
                        color: card.isFirst ? Theme.background : Theme.textPrimary
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 6
                        Label {
                            objectName: "combatantName"
                            Layout.fillWidth: implicitWidth > parent.width - 20
                            text: card.name
                            font.bold: true
                            font.pixelSize: 15
                            font.strikeout: card.isDefeated
                            color: card.isDefeated ? Theme.textDim : Theme.textPrimary
                            elide: Text.ElideRight
                        }
                        Icon {
                            objectName: "playerIcon"
                            visible: card.isPlayer
                            iconName: "person"
                            size: 16
                            color: Theme.textSecondary
                        }
                        Item { Layout.fillWidth: true }
                    }
                    HpBar {
                        objectName: "combatantHpBar"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 8
                        current: card.currentHp
                        maximum: card.maxHp
                    }
                    Label {
                        objectName: "statLine"
                        text: qsTrId("armorClass") + " " + card.armorClass + " • " + card.currentHp + "/" + card.maxHp
                              + " " + qsTrId("currentHitPointsShort")
                        color: Theme.textDim
                        font.pixelSize: 12
                    }
                }

                ActionButton {
                    objectName: "damageButton"
                    iconName: "minus"
                    tint: "#EF9A9A"
                    toolTipText: card.isCurrent ? root.withKeys(qsTrId("combatDamage"), damageShortcut) : qsTrId("combatDamage")
                    onClicked: root.askAmount(card.combatantId, card.name, false)
                }
                ActionButton {
                    objectName: "healButton"
                    iconName: "plus"
                    tint: "#A5D6A7"
                    toolTipText: card.isCurrent ? root.withKeys(qsTrId("combatHeal"), healShortcut) : qsTrId("combatHeal")
                    onClicked: root.askAmount(card.combatantId, card.name, true)
                }
            }

            // The conditions as chips (× removes one), the chip that opens the conditions
            // dialog, and the card's menu.
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Flow {
                    objectName: "conditionChips"
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    spacing: 6
                    Repeater {
                        model: card.conditions
                        delegate: ConditionChip {
                            required property string modelData
                            condition: modelData
                            removable: true
                            maximumWidth: cardColumn.width - 48
                            onRemoveClicked: tracker.removeCondition(card.combatantId, modelData)
                        }
                    }
                    AbstractButton {
                        id: addCondition
                        objectName: "addConditionChip"
                        implicitHeight: 28
                        implicitWidth: addRow.implicitWidth + 20
                        Accessible.name: qsTrId("combatAddCondition")
                        ToolTip.visible: hovered && card.isCurrent
                        ToolTip.delay: 600
                        ToolTip.text: root.withKeys(qsTrId("combatConditions"), conditionsShortcut)
                        onClicked: conditionsDialog.openFor(card.combatantId, card.name)
                        background: Rectangle {
                            radius: 14
                            color: addCondition.down ? Theme.chip : "transparent"
                            border.width: 1
                            border.color: Theme.chipBorder
                            FocusRing { shown: addCondition.visualFocus }
                        }
                        contentItem: Item {
                            Row {
                                id: addRow
                                anchors.centerIn: parent
                                spacing: 4
                                Icon { iconName: "plus"; size: 14; color: Theme.textSecondary; anchors.verticalCenter: parent.verticalCenter }
                                Label {
                                    text: qsTrId("combatAddCondition")
                                    color: Theme.textSecondary
                                    font.pixelSize: 13
                                    anchors.verticalCenter: parent.verticalCenter
                                }
                            }
                        }
                    }
                }
                ToolButton {
                    id: cardMenuButton
                    objectName: "combatantMenuButton"
                    Layout.preferredWidth: 32
                    Layout.preferredHeight: 32
                    Layout.alignment: Qt.AlignTop
                    padding: 4
                    icon.source: "qrc:/assets/icons/more_vert.svg"
                    icon.color: Theme.textSecondary
                    icon.width: 20
                    icon.height: 20
                    display: AbstractButton.IconOnly
                    text: qsTrId("combatMoreActions")
                    ToolTip.visible: hovered
                    ToolTip.delay: 600
                    ToolTip.text: text
                    onClicked: cardMenu.open()
                    Menu {
                        id: cardMenu
                        y: cardMenuButton.height
                        MenuItem {
                            objectName: "removeCombatantItem"
                            text: qsTrId("combatRemoveCombatant")
                            onTriggered: tracker.removeCombatant(card.combatantId)
                        }
                    }
                }
            }
        }
    }

    // An icon button in its colour on a 12% tint of that colour.
    component ActionButton: AbstractButton {
        id: action
        property string iconName
        property color tint
        property string toolTipText
        Accessible.name: toolTipText
        ToolTip.visible: hovered && toolTipText.length > 0
        ToolTip.delay: 600
        ToolTip.text: toolTipText
        implicitWidth: 40
        implicitHeight: 40
        Layout.minimumWidth: 38
        Layout.minimumHeight: 38
        background: Rectangle {
            radius: 10
            color: Qt.rgba(action.tint.r, action.tint.g, action.tint.b, action.down ? 0.24 : 0.12)
        }
        contentItem: Item {
            Icon { anchors.centerIn: parent; iconName: action.iconName; size: 22; color: action.tint }
        }
    }

    // Undo or redo beside the next-turn button; its tooltip opens above it.
    component HistoryButton: ToolButton {
        id: history
        property string iconName
        property string toolTipText
        Layout.preferredWidth: 48
        Layout.preferredHeight: 48
        icon.source: "qrc:/assets/icons/" + iconName + ".svg"
        icon.color: enabled ? Theme.gold : Theme.textDim
        icon.width: 24
        icon.height: 24
        display: AbstractButton.IconOnly
        text: toolTipText
        Accessible.name: toolTipText
        ToolTip.visible: hovered && toolTipText.length > 0
        ToolTip.delay: 600
        ToolTip.text: toolTipText
        FocusRing { shown: history.visualFocus; radiusOffset: -4; radius: width / 2 }
    }
}
