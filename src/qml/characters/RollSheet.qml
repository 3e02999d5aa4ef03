import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Questory

// The dice tray, rising from the bottom: single dice, dice pools, a typed expression
// and d20 ability checks, with the last result on top. Each opening starts afresh.
// Openers play the dice sound themselves just before open().
Drawer {
    id: sheet
    objectName: "rollSheet"

    edge: Qt.BottomEdge
    Overlay.modal: Scrim {}
    modal: true
    width: parent ? parent.width : 400
    height: Math.min(column.implicitHeight + 24 + 16, parent ? parent.height * 0.9 : 800)
    dragMargin: 0

    readonly property alias state: rollState

    background: Rectangle {
        color: Theme.dialog
        radius: 28
        Rectangle {
            // Square off the lower corners, which sit on the window's edge.
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }
    }

    onAboutToShow: {
        rollState.reset()
        expressionField.text = ""
    }

    RollSheetState {
        id: rollState
        onFailed: (message) => Messages.showError(message)
    }

    component DieButton: Button {
        font.capitalization: Font.MixedCase
        font.pixelSize: 14
        implicitWidth: Math.max(52, implicitContentWidth + 20)
        flat: false
    }

    // Buttons that wrap like a Flow, but with every line centred, a wrapped second line
    // included.
    component CentredFlow: Item {
        id: flow
        property real spacing: 6
        implicitHeight: laidOutHeight
        property real laidOutHeight: 0

        function relayout() {
            const items = []
            // Not by `visible`: that is false for everything while the sheet is closed.
            for (let i = 0; i < children.length; ++i) {
                if (children[i].implicitWidth > 0)
                    items.push(children[i])
            }
            let lines = [[]]
            let used = 0
            for (const item of items) {
                const line = lines[lines.length - 1]
                const needed = (line.length > 0 ? spacing : 0) + item.implicitWidth
                if (line.length > 0 && used + needed > width) {
                    lines.push([item])
                    used = item.implicitWidth
                } else {
                    line.push(item)
                    used += needed
                }
            }
            let y = 0
            for (const line of lines) {
                if (line.length === 0)
                    continue
                let lineWidth = -spacing
                let lineHeight = 0
                for (const item of line) {
                    lineWidth += item.implicitWidth + spacing
                    lineHeight = Math.max(lineHeight, item.implicitHeight)
                }
                let x = Math.max(0, Math.round((width - lineWidth) / 2))
                for (const item of line) {
                    item.x = x
                    item.y = y
                    item.width = item.implicitWidth
                    item.height = item.implicitHeight
                    x += item.implicitWidth + spacing
                }
                y += lineHeight + spacing
            }
            laidOutHeight = Math.max(0, y - spacing)
        }

        onWidthChanged: Qt.callLater(relayout)
        onChildrenChanged: Qt.callLater(relayout)
        Component.onCompleted: Qt.callLater(relayout)
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column
            width: Math.min(sheet.width - 40, Theme.contentMaxWidth)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12

            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 10
                width: 32; height: 4; radius: 2
                color: Theme.outline
            }

            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("rollDice")
                font.bold: true
                font.pixelSize: 18
                color: Theme.textPrimary
            }

            Rectangle {
                objectName: "resultPanel"
                visible: rollState.hasResult
                Layout.fillWidth: true
                implicitHeight: resultColumn.implicitHeight + 24
                radius: 16
                color: rollState.critical ? Qt.rgba(0xC9 / 255, 0xA2 / 255, 0x27 / 255, 0.15) : Qt.rgba(1, 1, 1, 0.05)
                border.width: 1
                border.color: rollState.critical ? Theme.gold : Qt.rgba(1, 1, 1, 0.1)

                Column {
                    id: resultColumn
                    anchors.centerIn: parent
                    width: parent.width - 24
                    spacing: 4
                    Label {
                        objectName: "resultTotal"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: rollState.hasResult ? rollState.result : ""
                        font.pixelSize: 48
                        font.weight: Font.Black
                        color: rollState.critical ? Theme.gold : "white"
                    }
                    Label {
                        objectName: "resultDescription"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: rollState.description
                        color: "grey"
                    }
                    Label {
                        objectName: "naturalLine"
                        visible: rollState.natural !== null && rollState.natural !== undefined
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: visible ? qsTrId("diceD20") + ": " + rollState.natural : ""
                        font.pixelSize: 12
                        color: Theme.textSecondary
                    }
                    Label {
                        objectName: "criticalLabel"
                        visible: rollState.critical
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTrId("critico")
                        font.bold: true
                        font.letterSpacing: 3
                        color: Theme.gold
                    }
                }
            }

            CentredFlow {
                objectName: "singleDiceRow"
                Layout.fillWidth: true
                Repeater {
                    model: rollState.singleDice
                    delegate: DieButton {
                        required property int modelData
                        objectName: "die-d" + modelData
                        text: "d" + modelData
                        onClicked: rollState.rollDie(modelData)
                    }
                }
            }

            CentredFlow {
                objectName: "dicePoolRow"
                Layout.fillWidth: true
                Repeater {
                    model: rollState.dicePools
                    delegate: DieButton {
                        required property var modelData
                        objectName: "pool-" + modelData.count + "d" + modelData.sides
                        text: modelData.count + "d" + modelData.sides
                        onClicked: rollState.rollPool(modelData.count, modelData.sides)
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                FilledTextField {
                    id: expressionField
                    objectName: "expressionField"
                    Layout.fillWidth: true
                    label: qsTrId("customRoll")
                    hint: qsTrId("rollExample")
                    onAccepted: rollState.rollExpression(text)
                }
                FilledButton {
                    objectName: "rollButton"
                    text: qsTrId("rollAction")
                    onClicked: rollState.rollExpression(expressionField.text)
                }
            }

            Label {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: qsTrId("testRoll") + " (" + qsTrId("addModifier") + "):"
                color: Theme.textDim
            }

            Flow {
                Layout.fillWidth: true
                Layout.bottomMargin: 24
                spacing: 6
                Repeater {
                    model: rollState.checkModifiers
                    delegate: DieButton {
                        required property int modelData
                        objectName: "check-" + modelData
                        text: "1d20+" + modelData
                        onClicked: rollState.rollCheck(modelData)
                    }
                }
            }
        }
    }
}
