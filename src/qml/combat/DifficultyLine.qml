import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Questory

// The encounter's XP against the party's XP budget, with its difficulty band as a
// coloured label. The new-encounter sheet hands in its own summary; the combat tracker
// gives an encounter id and the line follows that stored encounter. Compact: one line
// (the full budget in the tooltip), for the tracker's banner.
ColumnLayout {
    id: line
    objectName: "difficultyLine"

    // Set by the tracker: the summary then comes from this stored encounter.
    property string encounterId
    // { hasParty, xp, low, moderate, high, unknown, band } (see difficultySummary).
    property var summary: encounterId !== "" ? view.summary : ({})
    property bool compact: false

    readonly property bool hasParty: summary.hasParty === true
    readonly property string band: summary.band !== undefined ? summary.band : "none"
    readonly property string budgetText: qsTrId("difficultyPartyBudget").arg(summary.low || 0)
                                         .arg(summary.moderate || 0).arg(summary.high || 0)

    spacing: 2

    EncounterDifficultyView {
        id: view
        game: line.encounterId !== "" ? Game : null
        encounterId: line.encounterId
    }

    function bandText(band) {
        switch (band) {
        case "belowLow": return qsTrId("difficultyBelowLow")
        case "low": return qsTrId("difficultyLow")
        case "moderate": return qsTrId("difficultyModerate")
        case "high": return qsTrId("difficultyHigh")
        case "beyondHigh": return qsTrId("difficultyBeyondHigh")
        }
        return ""
    }

    function bandColor(band) {
        switch (band) {
        case "low": return "#A5D6A7"
        case "moderate": return "#FFD54F"
        case "high": return "#FFAB91"
        case "beyondHigh": return "#FF7A6E"
        }
        return Theme.textSecondary
    }

    Flow {
        Layout.fillWidth: true
        spacing: 8

        Label {
            objectName: "difficultyXpText"
            visible: line.hasParty || !line.compact
            text: !line.compact ? qsTrId("difficultyEncounterXp").arg(line.summary.xp || 0)
                                : qsTrId("difficultyCompact").arg(line.summary.xp || 0).arg(line.summary.low || 0)
                                      .arg(line.summary.moderate || 0).arg(line.summary.high || 0)
            color: line.compact ? Theme.textSecondary : Theme.textPrimary
            font.pixelSize: line.compact ? 13 : 15
            font.bold: !line.compact
            height: bandLabel.visible ? Math.max(implicitHeight, bandLabel.height) : implicitHeight
            verticalAlignment: Text.AlignVCenter
        }
        Label {
            id: bandLabel
            objectName: "difficultyBandLabel"
            readonly property color tint: line.bandColor(line.band)
            visible: line.hasParty
            text: line.bandText(line.band)
            color: tint
            font.pixelSize: line.compact ? 12 : 13
            font.bold: true
            leftPadding: 8
            rightPadding: 8
            topPadding: 2
            bottomPadding: 2
            background: Rectangle {
                radius: height / 2
                color: Qt.rgba(bandLabel.tint.r, bandLabel.tint.g, bandLabel.tint.b, 0.15)
                border.width: 1
                border.color: Qt.rgba(bandLabel.tint.r, bandLabel.tint.g, bandLabel.tint.b, 0.5)
            }
        }
        Label {
            objectName: "difficultyUnknownText"
            visible: line.compact && (line.summary.unknown || 0) > 0
            text: qsTrId("difficultyUnknownMonsters").arg(line.summary.unknown || 0)
            color: Theme.textDim
            font.pixelSize: 12
            height: bandLabel.visible ? Math.max(implicitHeight, bandLabel.height) : implicitHeight
            verticalAlignment: Text.AlignVCenter
        }
    }

    Label {
        objectName: "difficultyBudgetText"
        Layout.fillWidth: true
        visible: !line.compact || !line.hasParty
        text: line.hasParty ? line.budgetText : qsTrId("difficultyNeedsParty")
        color: Theme.textSecondary
        font.pixelSize: line.compact ? 12 : 13
        wrapMode: Text.Wrap
    }

    Label {
        objectName: "difficultyUnknownFullText"
        Layout.fillWidth: true
        visible: !line.compact && (line.summary.unknown || 0) > 0
        text: qsTrId("difficultyUnknownMonsters").arg(line.summary.unknown || 0)
        color: Theme.textDim
        font.pixelSize: 12
        wrapMode: Text.Wrap
    }

    // Where the budget table comes from, and the full budget where the line is compact.
    HoverHandler { id: hover }
    ToolTip.visible: hover.hovered
    ToolTip.delay: 600
    ToolTip.text: (line.compact && line.hasParty ? line.budgetText + "\n" : "") + qsTrId("difficultySource")
}
