import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Questory

// The players' screen for a second monitor or a projector: the encounter, the round,
// whose turn it is and the combatants in initiative order. Party members show their
// hit points; monsters only a word for their state. Only what the game master has not
// hidden appears. Everything grows with the window, so it reads from across the table.
Window {
    id: window
    objectName: "playerViewWindow"

    property string encounterId
    readonly property alias view: view
    readonly property bool fullScreen: window.visibility === Window.FullScreen
    // One size unit: 1 in a 900 by 640 window, larger on a projector, never tiny.
    readonly property real unit: Math.max(0.7, Math.min(width / 900, height / 640, 4))

    width: 960
    height: 640
    minimumWidth: 320
    minimumHeight: 240
    color: Theme.background
    title: view.found ? qsTrId("playerViewWindowTitle").arg(view.name) : qsTrId("playerViewTitle")

    Material.theme: Material.Dark
    Material.accent: Theme.primary
    Material.background: Theme.background
    Material.foreground: Theme.surfaceText

    function toggleFullScreen() {
        if (window.fullScreen)
            window.showNormal()
        else
            window.showFullScreen()
    }

    // The state word of a monster, in the interface language.
    function stateText(state) {
        switch (state) {
        case "unhurt": return qsTrId("playerViewUnhurt")
        case "wounded": return qsTrId("playerViewWounded")
        case "bloodied": return qsTrId("playerViewBloodied")
        case "down": return qsTrId("playerViewDown")
        }
        return ""
    }

    function stateColor(state) {
        switch (state) {
        case "unhurt": return "#4C8C4A"
        case "wounded": return "#D08C1A"
        case "bloodied": return "#B3261E"
        }
        return "#5A504B"
    }

    PlayerView {
        id: view
        game: Game
        hub: PlayerViewHub
        encounterId: window.encounterId
        onStateChanged: Qt.callLater(window.showCurrent)
    }

    function showCurrent() {
        if (view.currentRow >= 0 && view.currentRow < list.count)
            list.positionViewAtIndex(view.currentRow, ListView.Contain)
    }

    Shortcut {
        sequences: view.fullScreenKeys()
        context: Qt.WindowShortcut
        onActivated: window.toggleFullScreen()
    }
    Shortcut {
        sequence: "Escape"
        context: Qt.WindowShortcut
        enabled: window.fullScreen
        onActivated: window.showNormal()
    }

    // Also paints the window's colour into grabs of its content.
    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Label {
        objectName: "notFoundText"
        visible: !view.found
        anchors.centerIn: parent
        text: qsTrId("combatNotFound")
        color: Theme.textSecondary
        font.pixelSize: 28 * window.unit
    }

    ColumnLayout {
        id: page
        visible: view.found
        anchors.fill: parent
        anchors.margins: 24 * window.unit
        spacing: 16 * window.unit

        Label {
            objectName: "encounterName"
            Layout.fillWidth: true
            text: view.name
            font: Theme.dndTitleStyle(34 * window.unit)
            color: Theme.gold
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
        }

        Rectangle {
            objectName: "roundBanner"
            Layout.fillWidth: true
            implicitHeight: bannerFlow.implicitHeight + 24 * window.unit
            radius: Theme.cardRadius * window.unit
            color: Theme.chip
            border.width: 1
            border.color: Theme.chipBorder

            Flow {
                id: bannerFlow
                anchors.centerIn: parent
                width: Math.min(parent.width - 24 * window.unit, implicitWidthOfItems)
                readonly property real implicitWidthOfItems: roundLabel.implicitWidth + turnLabel.implicitWidth + spacing
                spacing: 32 * window.unit
                Label {
                    id: roundLabel
                    objectName: "roundText"
                    text: qsTrId("roundNumber").arg(view.round)
                    color: Theme.gold
                    font.bold: true
                    font.pixelSize: 30 * window.unit
                }
                Label {
                    id: turnLabel
                    objectName: "turnText"
                    visible: view.currentName.length > 0
                    width: Math.min(implicitWidth, bannerFlow.width)
                    text: qsTrId("turnOf").arg(view.currentName)
                    color: Theme.textPrimary
                    font.pixelSize: 30 * window.unit
                    elide: Text.ElideRight
                }
            }
        }

        ListView {
            id: list
            objectName: "playerViewList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: view
            spacing: 10 * window.unit
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            onCountChanged: Qt.callLater(window.showCurrent)
            delegate: CombatantRow { width: list.width }
        }
    }

    // One combatant as the players see it.
    component CombatantRow: Rectangle {
        id: row
        required property string combatantId
        required property string name
        required property bool isPlayer
        required property bool isCurrent
        required property bool isDefeated
        required property int currentHp
        required property int maxHp
        required property string monsterState
        required property var conditions

        objectName: "playerViewRow"
        implicitHeight: rowColumn.implicitHeight + 28 * window.unit
        radius: Theme.cardRadius * window.unit
        color: row.isCurrent ? "#3A2E1C" : row.isDefeated ? "#150F0D" : Theme.card
        border.width: row.isCurrent ? 3 * window.unit : 1
        border.color: row.isCurrent ? Theme.gold : Theme.cardBorder

        ColumnLayout {
            id: rowColumn
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: 20 * window.unit
            anchors.rightMargin: 20 * window.unit
            spacing: 8 * window.unit

            RowLayout {
                Layout.fillWidth: true
                spacing: 12 * window.unit
                Icon {
                    visible: row.isCurrent
                    iconName: "play"
                    size: 26 * window.unit
                    color: Theme.gold
                }
                Label {
                    objectName: "combatantName"
                    Layout.fillWidth: true
                    text: row.name
                    font.bold: true
                    font.pixelSize: 28 * window.unit
                    font.strikeout: row.isDefeated
                    color: row.isDefeated ? Theme.textDim : Theme.textPrimary
                    elide: Text.ElideRight
                }
                Icon {
                    objectName: "playerIcon"
                    visible: row.isPlayer
                    iconName: "person"
                    size: 24 * window.unit
                    color: Theme.textSecondary
                }
                // A monster shows how it fares in one word, never its numbers.
                Rectangle {
                    objectName: "stateChip"
                    visible: !row.isPlayer
                    implicitWidth: stateLabel.implicitWidth + 28 * window.unit
                    implicitHeight: stateLabel.implicitHeight + 10 * window.unit
                    radius: height / 2
                    color: Qt.rgba(0, 0, 0, 0)
                    border.width: 2 * window.unit
                    border.color: window.stateColor(row.monsterState)
                    Label {
                        id: stateLabel
                        objectName: "stateText"
                        anchors.centerIn: parent
                        text: window.stateText(row.monsterState)
                        color: Theme.textPrimary
                        font.pixelSize: 22 * window.unit
                        font.bold: true
                    }
                }
            }

            RowLayout {
                visible: row.isPlayer
                Layout.fillWidth: true
                spacing: 16 * window.unit
                HpBar {
                    objectName: "partyHpBar"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 14 * window.unit
                    current: row.currentHp
                    maximum: row.maxHp
                }
                Label {
                    objectName: "partyHpText"
                    text: row.currentHp + "/" + row.maxHp + " " + qsTrId("currentHitPointsShort")
                    color: Theme.textSecondary
                    font.pixelSize: 22 * window.unit
                    font.bold: true
                }
            }

            Flow {
                objectName: "conditionChips"
                visible: row.conditions.length > 0
                Layout.fillWidth: true
                spacing: 8 * window.unit
                Repeater {
                    model: row.conditions
                    Rectangle {
                        required property string modelData
                        objectName: "conditionChip"
                        implicitWidth: chipLabel.implicitWidth + 24 * window.unit
                        implicitHeight: chipLabel.implicitHeight + 10 * window.unit
                        radius: height / 2
                        color: Theme.chip
                        border.width: 1
                        border.color: Theme.chipBorder
                        Label {
                            id: chipLabel
                            anchors.centerIn: parent
                            // SRD conditions in the current language, free text as stored.
                            text: {
                                const id = CombatConditions.messageId(parent.modelData)
                                return id ? qsTrId(id) : parent.modelData
                            }
                            color: Qt.rgba(1, 1, 1, 0.85)
                            font.pixelSize: 18 * window.unit
                        }
                    }
                }
            }
        }
    }
}
