import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import Questory

// The six ability scores with their modifiers, strength to charisma, in one row.
RowLayout {
    id: root
    // An AbilityScores value.
    property var abilities
    readonly property var scores: abilities ? abilities.asList() : [10, 10, 10, 10, 10, 10]
    // The same abbreviations in every language.
    readonly property var labels: ["FOR", "DES", "COS", "INT", "SAG", "CAR"]

    spacing: 2

    function modifierText(score) {
        const modifier = Math.floor((score - 10) / 2)
        return (modifier >= 0 ? "+" : "") + modifier
    }

    Repeater {
        model: 6
        delegate: Rectangle {
            required property int index
            objectName: "abilityCell" + index
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            implicitHeight: cell.implicitHeight + 16
            radius: 10
            color: Qt.rgba(1, 1, 1, 0.04)
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.08)

            Column {
                id: cell
                anchors.centerIn: parent
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.labels[index]
                    font.pixelSize: 10
                    font.letterSpacing: 1
                    color: Theme.textDim
                }
                Label {
                    objectName: "abilityScore"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.scores[index]
                    font.pixelSize: 15
                    font.bold: true
                    color: Theme.textPrimary
                }
                Label {
                    objectName: "abilityModifier"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.modifierText(root.scores[index])
                    font.pixelSize: 12
                    color: Theme.gold
                }
            }
        }
    }
}
