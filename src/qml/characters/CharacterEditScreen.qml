import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Questory

// Creates a character in a campaign (no `character`) or changes or deletes one. Nothing
// is stored before the main button or the delete button; Escape goes back.
Page {
    id: root
    objectName: "characterEditScreen"

    required property string campaignId
    // The Character value being edited, or null for a new one.
    property var character: null

    readonly property bool compact: width < Theme.wideBreakpoint
    readonly property bool narrow: width < Theme.narrowBreakpoint

    background: Rectangle { color: Theme.background }
    Keys.onEscapePressed: root.leave()

    CharacterEditor {
        id: editor
        game: Game
        language: SagabinderApp.language
        onMessage: (text) => Messages.show(text)
        onFailed: (error) => Messages.showError(error)
    }

    Component.onCompleted: {
        editor.load(root.campaignId, root.character)
        _loaded = _formState()
    }

    function _save() {
        editor.save(root, function () { Navigator.pop() })
    }

    header: TitleBar {
        objectName: "editorTitleBar"
        showBack: true
        onBackClicked: root.leave()
        title: {
            const text = editor.isNew ? qsTrId("newCharacter") : qsTrId("editCharacter")
            return root.compact ? text.replace(" ", "\n") : text
        }
        titleFont: Theme.dndTitleStyle(root.compact ? (root.narrow ? 15 : 16) : 20, root.compact ? 0.2 : 1.2)
        titleMaximumLineCount: root.compact ? 4 : 2
        titleElide: Text.ElideNone
        barHeight: root.compact ? 80 : Theme.toolBarHeight

        IconToolButton {
            objectName: "randomNameButton"
            visible: editor.isNew
            iconName: "dice"
            toolTipText: qsTrId("randomName")
            onClicked: editor.randomizeName()
        }
    }

    component NumberField: FilledTextField {
        input.horizontalAlignment: TextInput.AlignHCenter
        input.inputMethodHints: Qt.ImhDigitsOnly
        input.validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: form.implicitHeight + 16 + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: form
            y: 16
            width: Math.min(flick.width - 32, Theme.contentMaxWidth)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12

            AvatarPicker {
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: 4
                editor: editor
            }

            FilledTextField {
                objectName: "nameField"
                Layout.fillWidth: true
                label: qsTrId("characterName")
                text: editor.name
                input.onTextEdited: editor.name = text
                input.focus: false
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                OptionDropdown {
                    id: raceDropdown
                    objectName: "raceDropdown"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: qsTrId("race")
                    editor: editor
                    current: editor.race
                    options: editor.speciesOptions
                    onPicked: (value) => editor.race = value
                    onCustomRequested: customDialog.askFor("race", label, editor.race, options)
                }
                OptionDropdown {
                    id: classDropdown
                    objectName: "classDropdown"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: qsTrId("characterClass")
                    editor: editor
                    current: editor.className
                    options: editor.classOptions
                    onPicked: (value) => editor.className = value
                    onCustomRequested: customDialog.askFor("className", label, editor.className, options)
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                FilledTextField {
                    id: subclassField
                    objectName: "subclassField"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 2
                    label: qsTrId("subclassOptional")
                    // Filled when the character is loaded, which may come after this field.
                    Component.onCompleted: text = editor.shownSubclass()
                    Connections {
                        target: editor
                        function onLoaded() { subclassField.text = editor.shownSubclass() }
                    }
                    input.onTextEdited: editor.subclass = text
                }
                NumberField {
                    objectName: "levelField"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: qsTrId("level")
                    text: editor.level
                    input.onTextEdited: editor.level = text
                }
            }

            GridLayout {
                id: hitPointRow
                Layout.fillWidth: true
                Layout.topMargin: 8
                columnSpacing: 12
                rowSpacing: 12
                // Below 400 px three fields cannot hold "Maximum hit points": it takes a
                // row of its own above the other two.
                columns: root.width < Theme.compactBreakpoint ? 2 : 3
                NumberField {
                    objectName: "maxHpField"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.columnSpan: hitPointRow.columns === 2 ? 2 : 1
                    label: qsTrId("maxHitPoints")
                    input.font.weight: Font.DemiBold
                    text: editor.maxHp
                    input.onTextEdited: editor.maxHp = text
                }
                NumberField {
                    objectName: "currentHpField"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: qsTrId("currentHitPoints")
                    text: editor.currentHp
                    input.onTextEdited: editor.currentHp = text
                }
                NumberField {
                    objectName: "armorClassField"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: qsTrId("armorClass")
                    text: editor.armorClass
                    input.onTextEdited: editor.armorClass = text
                }
            }

            NumberField {
                objectName: "speedField"
                Layout.fillWidth: true
                label: qsTrId("speedFeet")
                text: editor.speed
                input.onTextEdited: editor.speed = text
            }

            Label {
                Layout.topMargin: 12
                text: qsTrId("abilityScores")
                font: Theme.dndSectionHeadingStyle()
                color: Theme.textPrimary
            }

            AbilitiesGrid {
                objectName: "editorAbilities"
                Layout.fillWidth: true
                abilities: editor.abilities
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 2
                Repeater {
                    model: 6
                    delegate: TextField {
                        id: abilityField
                        required property int index
                        objectName: "abilityField" + index
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        horizontalAlignment: TextInput.AlignHCenter
                        inputMethodHints: Qt.ImhDigitsOnly
                        maximumLength: 2
                        color: Theme.textPrimary
                        property string accepted: ""
                        function showStored() {
                            accepted = String(editor.abilities.asList()[index])
                            text = accepted
                        }
                        // The character may be loaded after this field is made.
                        Component.onCompleted: showStored()
                        Connections {
                            target: editor
                            function onLoaded() { abilityField.showStored() }
                        }
                        onTextEdited: {
                            if (!editor.acceptAbilityText(text)) {
                                const position = Math.min(cursorPosition, accepted.length)
                                text = accepted
                                cursorPosition = position
                                return
                            }
                            accepted = text
                            if (text.length > 0)
                                editor.setAbility(index, parseInt(text, 10))
                        }
                    }
                }
            }

            SwitchDelegate {
                id: npcSwitch
                objectName: "npcSwitch"
                Layout.fillWidth: true
                // With a text the style puts the switch at the right edge, as for inspiration.
                text: qsTrId("npcMonster")
                checked: editor.isNpc
                onToggled: editor.isNpc = checked
                contentItem: Column {
                    // The labels stop before the switch instead of running under it.
                    readonly property real textWidth: Math.max(0, width - npcSwitch.indicator.width - npcSwitch.spacing)
                    Label { objectName: "npcTitle"; text: npcSwitch.text; color: Theme.textPrimary; font.pixelSize: 15; width: parent.textWidth; wrapMode: Text.Wrap }
                    Label { objectName: "npcSubtitle"; text: qsTrId("hideFromPlayerList"); color: Theme.textDim; font.pixelSize: 12; width: parent.textWidth; wrapMode: Text.Wrap }
                }
            }
            SwitchDelegate {
                objectName: "inspirationSwitch"
                Layout.fillWidth: true
                text: qsTrId("inspiration")
                checked: editor.inspiration
                onToggled: editor.inspiration = checked
            }

            FilledTextArea {
                objectName: "notesField"
                Layout.fillWidth: true
                label: qsTrId("notes")
                lines: 5
                text: editor.notes
                onTextChanged: if (text !== editor.notes) editor.notes = text
            }

            FilledButton {
                objectName: "saveButton"
                Layout.fillWidth: true
                Layout.topMargin: 16
                iconName: "check"
                text: editor.isNew ? qsTrId("addCharacterAction") : qsTrId("save")
                onClicked: root._save()
            }

            DangerButton {
                objectName: "deleteButton"
                visible: !editor.isNew
                Layout.fillWidth: true
                text: qsTrId("deleteCharacter")
                onClicked: editor.remove(root, function () { Navigator.pop() })
            }
        }
    }

    CustomOptionDialog {
        id: customDialog
        objectName: "customOptionDialog"
        property string field

        function askFor(field, label, current, options) {
            customDialog.field = field
            ask(label, editor.customOptionStart(current, options))
        }

        onSaved: (text) => editor.applyCustomOption(field, text)
        onAbandoned: editor.abandonCustomOption()
    }

    // Ctrl+S saves; Escape or Back leave, after asking when something was changed.
    property string _loaded: ""
    readonly property bool modified: _loaded.length > 0 && _formState() !== _loaded

    function _formState() {
        return JSON.stringify([editor.name, editor.race, editor.className, editor.subclass, editor.level, editor.maxHp,
                               editor.currentHp, editor.armorClass, editor.speed, editor.notes, editor.isNpc,
                               editor.inspiration, editor.abilities.asList(), editor.avatarPath, editor.avatarData])
    }

    function leave() {
        discardDialog.leaveEditor(root.modified, function () { Navigator.pop() })
    }

    Shortcut {
        sequences: [StandardKey.Save]
        enabled: root.StackView.status === StackView.Active
        onActivated: root._save()
    }

    DiscardChangesDialog {
        id: discardDialog
    }
}
