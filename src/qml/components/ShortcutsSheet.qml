import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Questory

// Every keyboard shortcut of the program, grouped by where it works, each key written
// the way this platform writes it. Opened with F1 or "?"; Escape, Enter or Close shut it.
AppDialog {
    id: dialog
    objectName: "shortcutsSheet"
    title: qsTrId("shortcuts_title")
    width: Math.min(Overlay.overlay ? Overlay.overlay.width - 32 : 560, 560)

    // Keys are given as a Shortcut's `sequence` takes them: a StandardKey or a text.
    readonly property var groups: [
        { title: qsTrId("shortcuts_groupGeneral"), rows: [
            { text: qsTrId("shortcuts_newItem"), keys: [StandardKey.New] },
            { text: qsTrId("shortcuts_search"), keys: [StandardKey.Find] },
            { text: qsTrId("shortcuts_diceRoller"), keys: ["Ctrl+R"] },
            { text: qsTrId("shortcuts_save"), keys: [StandardKey.Save] },
            { text: qsTrId("shortcuts_back"), keys: ["Esc", StandardKey.Back] },
            { text: qsTrId("shortcuts_showSheet"), keys: [StandardKey.HelpContents, "?"] }
        ] },
        { title: qsTrId("shortcuts_groupCampaign"), rows: [
            { text: qsTrId("charactersTab"), keys: ["Ctrl+1"] },
            { text: qsTrId("sessionsTab"), keys: ["Ctrl+2"] },
            { text: qsTrId("oracleTab"), keys: ["Ctrl+3"] },
            { text: qsTrId("encountersTab"), keys: ["Ctrl+4"] },
            { text: qsTrId("info"), keys: ["Ctrl+5"] }
        ] },
        { title: qsTrId("shortcuts_groupTracker"), rows: [
            { text: qsTrId("shortcuts_nextTurn"), keys: ["Ctrl+Return", "Ctrl+Enter"] },
            { text: qsTrId("shortcuts_damage"), keys: ["Ctrl+D"] },
            { text: qsTrId("shortcuts_heal"), keys: ["Ctrl+H"] },
            { text: qsTrId("shortcuts_rollInitiative"), keys: ["Ctrl+I"] },
            { text: qsTrId("shortcuts_conditions"), keys: ["Ctrl+K"] },
            { text: qsTrId("shortcuts_undo"), keys: [StandardKey.Undo] },
            { text: qsTrId("shortcuts_redo"), keys: [StandardKey.Redo] },
            { text: qsTrId("shortcuts_openPlayerView"), keys: ["Ctrl+Shift+P"] }
        ] },
        { title: qsTrId("shortcuts_groupPlayerView"), rows: [
            { text: qsTrId("shortcuts_fullScreen"), keys: ["F11", StandardKey.FullScreen] },
            { text: qsTrId("shortcuts_leaveFullScreen"), keys: ["Esc"] }
        ] }
    ]

    // The keys as shown: a standard key this platform leaves unbound, or binds to a key
    // already listed, is left out.
    function keyTexts(keys) {
        const texts = []
        for (const key of keys) {
            const text = KeySequenceText.nativeText(key)
            if (text.length > 0 && texts.indexOf(text) < 0)
                texts.push(text)
        }
        return texts
    }

    contentItem: ScrollView {
        id: scroll
        implicitHeight: Math.min(content.implicitHeight,
                                 Overlay.overlay ? Math.max(160, Overlay.overlay.height - 220) : 480)
        contentWidth: availableWidth
        clip: true

        Column {
            id: content
            width: scroll.availableWidth
            spacing: 18

            Repeater {
                model: dialog.groups
                delegate: Column {
                    id: group
                    required property var modelData
                    objectName: "shortcutGroup"
                    readonly property string title: modelData.title
                    width: content.width
                    spacing: 6

                    Label {
                        width: parent.width
                        text: group.modelData.title
                        font: Theme.dndSectionHeadingStyle(15)
                        color: Theme.gold
                        wrapMode: Text.Wrap
                    }

                    Repeater {
                        model: group.modelData.rows
                        delegate: GridLayout {
                            id: row
                            required property var modelData
                            readonly property string description: modelData.text
                            readonly property var keys: dialog.keyTexts(modelData.keys)
                            objectName: "shortcutRow"
                            width: group.width
                            // Narrow windows put the keys under their description.
                            columns: group.width < 380 ? 1 : 2
                            columnSpacing: 12
                            rowSpacing: 4

                            Label {
                                Layout.fillWidth: true
                                text: row.description
                                color: Theme.textSecondary
                                font.pixelSize: 14
                                wrapMode: Text.Wrap
                            }
                            Row {
                                Layout.alignment: row.columns > 1 ? Qt.AlignRight | Qt.AlignVCenter : Qt.AlignLeft
                                spacing: 6
                                Repeater {
                                    model: row.keys
                                    delegate: KeyCap { required property string modelData; text: modelData }
                                }
                            }
                        }
                    }
                }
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

    // One key combination, drawn as a key top.
    component KeyCap: Rectangle {
        property alias text: label.text
        objectName: "keyCap"
        implicitWidth: label.implicitWidth + 16
        implicitHeight: label.implicitHeight + 8
        width: implicitWidth
        height: implicitHeight
        radius: 6
        color: Theme.chip
        border.width: 1
        border.color: Theme.chipBorder
        Label {
            id: label
            anchors.centerIn: parent
            color: Theme.textPrimary
            font.pixelSize: 13
            font.weight: Font.Medium
        }
    }
}
