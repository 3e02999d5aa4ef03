import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Questory

// The combat tracker: the round banner, the combatants in initiative order with their
// hit points, damage and healing, the next-turn button, the initiative roll and the
// deletion of the combat. Everything shown comes from the C++ CombatTracker.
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
            toolTipText: qsTrId("rollInitiative")
            onClicked: {
                DiceSound.play()
                tracker.rollInitiative()
            }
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
        FilledButton {
            objectName: "nextTurnButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, Theme.contentMaxWidth)
            text: qsTrId("nextTurn")
            iconName: "skip_next"
            onClicked: tracker.nextTurn()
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

        objectName: "combatantCard"
        implicitHeight: cardRow.implicitHeight + 24
        radius: Theme.cardRadius
        color: card.isCurrent ? "#3A2E1C" : card.isDefeated ? "#150F0D" : Theme.card
        border.width: card.isCurrent ? 1.5 : 1
        border.color: card.isCurrent ? Theme.gold : Theme.cardBorder

        RowLayout {
            id: cardRow
            anchors.fill: parent
            anchors.margins: 12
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
                onClicked: root.askAmount(card.combatantId, card.name, false)
            }
            ActionButton {
                objectName: "healButton"
                iconName: "plus"
                tint: "#A5D6A7"
                onClicked: root.askAmount(card.combatantId, card.name, true)
            }
        }
    }

    // An icon button in its colour on a 12% tint of that colour.
    component ActionButton: AbstractButton {
        id: action
        property string iconName
        property color tint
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
}
