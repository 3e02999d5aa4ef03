import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Questory

// The conditions of one combatant: the SRD conditions as toggles and free text, each
// change applied (and undoable) at once. Follows the tracker while open.
AppDialog {
    id: dialog
    objectName: "conditionsDialog"

    property CombatTracker tracker
    property string combatantId
    property string combatantName
    property var conditions: []
    readonly property var otherConditions: dialog.conditions.filter(c => !CombatConditions.messageId(c))

    title: qsTrId("combatConditionsOf").arg(dialog.combatantName)
    // Enter adds the typed condition; the dialog closes with Close or Escape.
    acceptsOnEnter: false

    function openFor(combatantId, name) {
        dialog.combatantId = combatantId
        dialog.combatantName = name
        dialog.refresh()
        dialog.open()
    }

    function refresh() {
        dialog.conditions = dialog.tracker ? dialog.tracker.conditionsOf(dialog.combatantId) : []
    }

    function has(key) {
        return dialog.conditions.some(c => CombatConditions.sameCondition(c, key))
    }

    function addTyped() {
        if (otherField.text.trim().length === 0)
            return
        dialog.tracker.addCondition(dialog.combatantId, otherField.text)
        otherField.text = ""
    }

    onAboutToShow: otherField.text = ""

    Connections {
        target: dialog.tracker
        function onStateChanged() { dialog.refresh() }
    }

    contentItem: ColumnLayout {
        spacing: 16

        Flow {
            objectName: "srdConditions"
            Layout.fillWidth: true
            spacing: 8
            Repeater {
                model: CombatConditions.srdOptions()
                delegate: Button {
                    id: option
                    required property var modelData
                    objectName: "conditionOption_" + modelData.key
                    checkable: true
                    checked: dialog.has(modelData.key)
                    text: qsTrId(CombatConditions.messageId(modelData.key))
                    flat: !checked
                    font.capitalization: Font.MixedCase
                    font.pixelSize: 13
                    topInset: 0
                    bottomInset: 0
                    implicitHeight: 34
                    leftPadding: 12
                    rightPadding: 12
                    // The stored list decides the state; the click only asks for the change.
                    onClicked: {
                        if (dialog.has(modelData.key))
                            dialog.tracker.removeCondition(dialog.combatantId, modelData.key)
                        else
                            dialog.tracker.addCondition(dialog.combatantId, modelData.key)
                        option.checked = Qt.binding(() => dialog.has(option.modelData.key))
                    }
                    background: Rectangle {
                        radius: 17
                        color: option.checked ? Theme.primaryContainer : Theme.chip
                        border.width: 1
                        border.color: option.checked ? Theme.primary : Theme.chipBorder
                        FocusRing { shown: option.visualFocus }
                    }
                    contentItem: Label {
                        text: option.text
                        font: option.font
                        color: option.checked ? Theme.textOnPrimaryContainer : Theme.surfaceText
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }
        }

        Flow {
            objectName: "otherConditions"
            Layout.fillWidth: true
            visible: dialog.otherConditions.length > 0
            spacing: 8
            Repeater {
                model: dialog.otherConditions
                delegate: ConditionChip {
                    required property string modelData
                    condition: modelData
                    removable: true
                    maximumWidth: dialog.availableWidth
                    onRemoveClicked: dialog.tracker.removeCondition(dialog.combatantId, modelData)
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            FilledTextField {
                id: otherField
                objectName: "otherConditionField"
                Layout.fillWidth: true
                label: qsTrId("combatOtherCondition")
                onAccepted: dialog.addTyped()
            }
            Button {
                objectName: "addOtherConditionButton"
                text: qsTrId("combatAdd")
                flat: true
                font.capitalization: Font.MixedCase
                enabled: otherField.text.trim().length > 0
                onClicked: dialog.addTyped()
            }
        }
    }

    footer: DialogButtons {
        Button {
            objectName: "closeButton"
            text: qsTrId("close")
            flat: true
            font.capitalization: Font.MixedCase
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }
}
