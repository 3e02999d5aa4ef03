import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Questory

// The campaign at a glance: its card, the party figures, the dice and party tools, the
// proficiency reference and the summary copy. It changes no data.
Item {
    id: root
    objectName: "infoPage"

    // The Campaign record the page shows.
    property var campaign
    readonly property string campaignId: campaign ? campaign.id : ""

    PartySummary {
        id: summary
        game: Game
        campaignId: root.campaignId
        language: SagabinderApp.language
    }

    component Card: Rectangle {
        default property alias content: inner.data
        property real innerPadding: 16
        Layout.fillWidth: true
        implicitHeight: inner.implicitHeight + 2 * innerPadding
        radius: Theme.cardRadius
        color: Theme.card
        border.width: 1
        border.color: Theme.cardBorder
        ColumnLayout {
            id: inner
            x: parent.innerPadding
            y: parent.innerPadding
            width: parent.width - 2 * parent.innerPadding
            spacing: 8
        }
    }

    component InfoTile: Rectangle {
        id: tile
        property string label
        property string value
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: tileColumn.implicitHeight + 24
        radius: Theme.cardRadius
        color: Theme.card
        border.width: 1
        border.color: Theme.cardBorder
        Column {
            id: tileColumn
            anchors.centerIn: parent
            width: parent.width - 16
            Label {
                objectName: "tileValue"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: tile.value
                font.pixelSize: 18
                font.bold: true
                color: Theme.textPrimary
            }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: tile.label
                font.pixelSize: 11
                color: Theme.textDim
                elide: Text.ElideRight
            }
        }
    }

    component ToolRow: ItemDelegate {
        id: toolRow
        property string iconName
        property color iconColor: Theme.textPrimary
        property string title
        property string subtitle
        Layout.fillWidth: true
        padding: 8
        contentItem: RowLayout {
            spacing: 14
            Icon { iconName: toolRow.iconName; color: toolRow.iconColor; size: 28 }
            Column {
                Layout.fillWidth: true
                Label { text: toolRow.title; font.pixelSize: 15; font.bold: true; color: Theme.textPrimary; width: parent.width; elide: Text.ElideRight }
                Label { text: toolRow.subtitle; font.pixelSize: 12; color: Theme.textDim; width: parent.width; wrapMode: Text.Wrap }
            }
            Icon { iconName: "chevron_right"; size: 20; color: Theme.textDim }
        }
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: column.implicitHeight + 16 + 100
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            y: 16
            x: 16
            width: flick.width - 32
            spacing: 12

            Card {
                objectName: "campaignCard"
                Label {
                    Layout.fillWidth: true
                    text: root.campaign ? root.campaign.name : ""
                    font.pixelSize: 20
                    font.bold: true
                    color: Theme.textPrimary
                    wrapMode: Text.Wrap
                }
                Flow {
                    Layout.fillWidth: true
                    spacing: 6
                    Icon { iconName: "book"; size: 16; color: Theme.gold }
                    Label { text: root.campaign ? root.campaign.editionLabel : ""; color: Theme.textSecondary; font.pixelSize: 13 }
                    Item { width: 8; height: 1; visible: dmLabel.visible }
                    Icon { iconName: "person_outline"; size: 16; color: Theme.gold; visible: dmLabel.visible }
                    Label {
                        id: dmLabel
                        visible: !!root.campaign && root.campaign.dmName.length > 0
                        text: root.campaign ? qsTrId("dungeonMasterName").arg(root.campaign.dmName) : ""
                        color: Theme.textSecondary
                        font.pixelSize: 13
                    }
                }
                Label {
                    Layout.fillWidth: true
                    visible: !!root.campaign && root.campaign.description.length > 0
                    text: root.campaign ? root.campaign.description : ""
                    color: Theme.textSecondary
                    font.pixelSize: 14
                    wrapMode: Text.Wrap
                }
                Label {
                    objectName: "createdOn"
                    text: root.campaign ? qsTrId("createdOn").arg(SagabinderApp.formatDate(root.campaign.createdAt, "d MMMM yyyy", SagabinderApp.language)) : ""
                    color: Theme.textDim
                    font.pixelSize: 12
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                InfoTile { objectName: "playersTile"; label: qsTrId("charactersTab"); value: summary.playerCount }
                InfoTile { objectName: "sessionsTile"; label: qsTrId("sessionsTab"); value: summary.sessionCount }
                InfoTile { objectName: "averageLevelTile"; label: qsTrId("averageLevel"); value: summary.averageLevelText }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                InfoTile { objectName: "partyHpTile"; label: qsTrId("partyHp"); value: summary.partyHpText }
                InfoTile { objectName: "encountersTile"; label: qsTrId("encounters"); value: summary.encounterCount }
            }

            Label {
                Layout.topMargin: 8
                text: qsTrId("tools")
                font: Theme.dndSectionHeadingStyle()
                color: Theme.textPrimary
            }
            Card {
                innerPadding: 8
                ToolRow {
                    objectName: "diceTool"
                    iconName: "dice"
                    iconColor: Theme.gold
                    title: qsTrId("rollDice")
                    subtitle: qsTrId("diceToolsDescription")
                    onClicked: {
                        DiceSound.play()
                        rollSheet.open()
                    }
                }
                Rectangle { Layout.fillWidth: true; height: 1; color: Theme.divider }
                ToolRow {
                    objectName: "partyTool"
                    iconName: "people"
                    title: qsTrId("fullParty")
                    subtitle: qsTrId("healthyParty").arg(summary.healthyCount).arg(summary.playerCount)
                    onClicked: partySheet.open()
                }
            }

            Label {
                Layout.topMargin: 8
                text: qsTrId("quickReferences")
                font: Theme.dndSectionHeadingStyle()
                color: Theme.textPrimary
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            Card {
                GridLayout {
                    objectName: "referenceTable"
                    Layout.fillWidth: true
                    columns: 3
                    columnSpacing: 8
                    rowSpacing: 8
                    Repeater {
                        model: summary.referenceRows.length * 3
                        delegate: Label {
                            required property int index
                            readonly property int row: Math.floor(index / 3)
                            readonly property int column: index % 3
                            Layout.fillWidth: true
                            Layout.preferredWidth: column === 0 ? 1 : 1
                            horizontalAlignment: column === 0 ? Text.AlignLeft : Text.AlignHCenter
                            text: summary.referenceRows[row][column]
                            font.pixelSize: 13
                            font.weight: row === 0 || column === 0 ? Font.DemiBold : Font.Normal
                            color: row === 0 ? Theme.textDim : Theme.textPrimary
                            wrapMode: Text.Wrap
                        }
                    }
                }
                Rectangle { Layout.fillWidth: true; height: 1; color: Theme.divider }
                Label {
                    Layout.fillWidth: true
                    text: qsTrId("proficiencyRule")
                    color: Theme.textDim
                    font.pixelSize: 12
                    wrapMode: Text.Wrap
                }
            }

            Button {
                objectName: "copySummaryButton"
                Layout.fillWidth: true
                Layout.topMargin: 4
                flat: true
                icon.source: "qrc:/assets/icons/content_copy.svg"
                icon.color: Theme.primary
                text: qsTrId("copyCampaignSummary")
                font.capitalization: Font.MixedCase
                background: Rectangle { radius: Theme.buttonRadius; color: "transparent"; border.width: 1; border.color: Theme.outline }
                onClicked: summaryDialog.open()
            }
        }
    }

    ConfirmDialog {
        id: summaryDialog
        objectName: "summaryDialog"
        title: qsTrId("exportSummaryTitle")
        message: qsTrId("exportSummaryDescription")
        confirmText: qsTrId("copy")
        onConfirmed: {
            summary.copySummary()
            Messages.show(qsTrId("summaryCopied"))
        }
    }

    PartySheet {
        id: partySheet
        rows: summary.partyRows
    }

    RollSheet {
        id: rollSheet
        parent: Overlay.overlay
    }
}
