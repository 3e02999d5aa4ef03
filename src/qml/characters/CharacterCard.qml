import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Questory

// One character at the table: name, class line, armour class and hit points, the
// hit-point bar, the ability scores, and quick healing, damage and dice. A tap opens
// the editor; a long press opens the quick actions.
ItemDelegate {
    id: card
    objectName: "characterCard"

    property string characterId: ""
    property string name: ""
    property string classLine: ""
    property int proficiencyBonus: 0
    property int passivePerception: 0
    property int currentHp: 0
    property int maxHp: 0
    property int armorClass: 0
    property bool inspiration: false
    property bool isNpc: false
    property string avatarPath: ""
    property string avatarData: ""
    property var abilities: null
    property var character: null

    signal editRequested()
    signal quickActionsRequested()
    signal healRequested()
    signal damageRequested()
    signal diceRequested()
    signal pdfRequested()

    padding: 16
    onClicked: editRequested()
    onPressAndHold: quickActionsRequested()
    // The desktop's ways to the long press: right click and the menu key (or Shift+F10).
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: card.quickActionsRequested()
    }
    Keys.onMenuPressed: quickActionsRequested()
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier)) {
            event.accepted = true
            card.quickActionsRequested()
        }
    }

    background: Rectangle {
        radius: Theme.cardRadius
        color: card.down ? Qt.lighter(Theme.card, 1.25) : card.hovered || card.visualFocus ? Qt.lighter(Theme.card, 1.12) : Theme.card
        border.width: 1
        border.color: Theme.cardBorder
    }

    component StatChip: Rectangle {
        id: chip
        property string label
        property string value
        radius: 8
        color: Qt.rgba(1, 1, 1, 0.06)
        implicitWidth: chipColumn.implicitWidth + 16
        implicitHeight: chipColumn.implicitHeight + 10
        Column {
            id: chipColumn
            anchors.centerIn: parent
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: chip.label
                font.pixelSize: 9
                color: Theme.textDim
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: chip.value
                font.pixelSize: 12
                font.bold: true
                color: Theme.textPrimary
            }
        }
    }

    component MiniAction: Button {
        property string iconName
        flat: true
        // The style's tall vertical padding and insets would squeeze the 16 px icon to a
        // few pixels inside a 32 px button.
        topInset: 0
        bottomInset: 0
        topPadding: 8
        bottomPadding: 8
        implicitHeight: Math.max(32, implicitContentHeight + topPadding + bottomPadding)
        leftPadding: 8
        rightPadding: 8
        font.pixelSize: 12
        font.capitalization: Font.MixedCase
        icon.source: iconName ? "qrc:/assets/icons/" + iconName + ".svg" : ""
        icon.width: 16
        icon.height: 16
        icon.color: Theme.primary
    }

    contentItem: ColumnLayout {
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Label {
                objectName: "characterName"
                Layout.fillWidth: true
                text: card.name
                font: Theme.dndSectionHeadingStyle(18, 0.1)
                color: Theme.textPrimary
                elide: Text.ElideRight
            }
            Icon {
                objectName: "inspirationStar"
                visible: card.inspiration
                iconName: "star"
                size: 18
                color: Theme.gold
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 10
            spacing: 0
            CharacterAvatar {
                avatarPath: card.avatarPath
                avatarData: card.avatarData
                name: card.name
                avatarRadius: 22
                backgroundColor: card.isNpc ? "#424242" : Theme.crimson
            }
            Label {
                objectName: "classLine"
                Layout.fillWidth: true
                Layout.leftMargin: 12
                // "Lvl. 2" never breaks between its two halves.
                text: card.classLine.split(qsTrId("levelShort") + " ").join(qsTrId("levelShort") + "\u00a0")
                font.pixelSize: 13 // 12.5 rounded: pixel sizes are whole
                color: Theme.textSecondary
                wrapMode: Text.Wrap
            }
            StatChip {
                objectName: "armorClassChip"
                label: qsTrId("armorClass")
                value: String(card.armorClass)
            }
            StatChip {
                objectName: "hitPointsChip"
                Layout.leftMargin: 6
                label: qsTrId("currentHitPointsShort")
                value: card.currentHp + "/" + card.maxHp
            }
            ToolButton {
                objectName: "pdfButton"
                Layout.leftMargin: 2
                implicitWidth: 32
                implicitHeight: 32
                padding: 6
                icon.source: "qrc:/assets/icons/picture_as_pdf.svg"
                icon.width: 20
                icon.height: 20
                icon.color: Theme.textSecondary
                display: AbstractButton.IconOnly
                text: qsTrId("exportCharacterPdf")
                ToolTip.visible: hovered
                ToolTip.text: text
                onClicked: card.pdfRequested()
            }
        }

        HpBar {
            objectName: "hpBar"
            Layout.fillWidth: true
            Layout.topMargin: 10
            current: card.currentHp
            maximum: card.maxHp
            implicitHeight: 8
        }

        AbilitiesGrid {
            Layout.fillWidth: true
            Layout.topMargin: 12
            abilities: card.abilities
        }

        GridLayout {
            id: actionRow
            Layout.fillWidth: true
            Layout.topMargin: 10
            columnSpacing: 0
            rowSpacing: 0
            // Where the three actions and the proficiency line do not fit side by side,
            // the line moves below them, right-aligned, instead of being cut.
            readonly property bool stacked: healAction.implicitWidth + damageAction.implicitWidth
                                            + diceAction.implicitWidth + proficiencyLine.implicitWidth + 8 > width
            columns: 4
            MiniAction {
                id: healAction
                objectName: "healAction"
                iconName: "heart_outline"
                text: qsTrId("heal")
                onClicked: card.healRequested()
            }
            MiniAction {
                id: damageAction
                objectName: "damageAction"
                iconName: "bolt"
                text: qsTrId("damage")
                onClicked: card.damageRequested()
            }
            MiniAction {
                id: diceAction
                objectName: "diceAction"
                iconName: "dice"
                text: qsTrId("dice")
                onClicked: card.diceRequested()
            }
            // Takes the line's place in the first row when the line moves below.
            Item {
                visible: actionRow.stacked
                Layout.fillWidth: true
            }
            Label {
                id: proficiencyLine
                objectName: "proficiencyLine"
                Layout.fillWidth: true
                Layout.columnSpan: actionRow.stacked ? 4 : 1
                horizontalAlignment: Text.AlignRight
                text: qsTrId("proficiencyShort") + " +" + card.proficiencyBonus + " • "
                      + qsTrId("passivePerceptionShort") + " " + card.passivePerception
                font.pixelSize: 11
                color: Theme.textDim
                elide: Text.ElideLeft
            }
        }
    }
}
