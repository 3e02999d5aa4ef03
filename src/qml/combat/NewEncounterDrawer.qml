import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Questory

// The new-encounter sheet: a bottom sheet 75% of the window high with the encounter's
// name, the party's check boxes, the searchable bestiary with copy counters, and the
// start button. Its state lives in the C++ NewEncounterSheet and dies with the sheet.
Drawer {
    id: drawer
    objectName: "newEncounterSheet"

    property alias campaignId: sheet.campaignId
    readonly property alias sheet: sheet

    // The encounter was created and saved.
    signal created(string encounterId)

    edge: Qt.BottomEdge
    Overlay.modal: Scrim {}
    width: parent ? parent.width : 0
    height: Math.round((parent ? parent.height : 0) * 0.75)
    modal: true
    interactive: true
    parent: Overlay.overlay

    background: Rectangle {
        color: Theme.dialog
        radius: 28
        // Square off the lower corners.
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: parent.radius; color: parent.color }
    }

    NewEncounterSheet {
        id: sheet
        game: Game
        messages: Messages
        italian: SagabinderApp.language === "it"
    }

    // The party rows arrive after the list has laid out; start at the top anyway.
    onOpened: bestiaryList.positionViewAtBeginning()

    function start() {
        // The sheet closes at once; the tracker opens once the encounter is saved.
        if (sheet.startCombat(Navigator.stack, (encounterId) => drawer.created(encounterId)))
            drawer.close()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 8
        spacing: 8

        Rectangle {
            // The drag handle.
            Layout.alignment: Qt.AlignHCenter
            width: 32
            height: 4
            radius: 2
            color: Theme.outline
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 12
            spacing: 4
            Label {
                Layout.fillWidth: true
                text: qsTrId("newEncounter")
                font: Theme.dndSectionHeadingStyle(18)
                color: Theme.gold
                elide: Text.ElideRight
            }
            IconToolButton {
                objectName: "attributionButton"
                iconName: "info"
                toolTipText: qsTrId("bestiarySourceTooltip")
                onClicked: attributionDialog.open()
            }
            Button {
                objectName: "addEnemyButton"
                text: qsTrId("enemy")
                icon.source: "qrc:/assets/icons/plus.svg"
                icon.color: Theme.textOnPrimaryContainer
                icon.width: 18
                icon.height: 18
                font.capitalization: Font.MixedCase
                palette.buttonText: Theme.textOnPrimaryContainer
                background: Rectangle {
                    implicitHeight: 40
                    radius: 20
                    color: parent.down ? Qt.darker(Theme.primaryContainer, 1.15) : Theme.primaryContainer
                }
                onClicked: {
                    monsterDialog.monsterId = sheet.newMonsterId()
                    monsterDialog.open()
                }
            }
        }

        FilledTextField {
            id: nameField
            objectName: "encounterNameField"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            label: qsTrId("encounterName")
            input.inputMethodHints: Qt.ImhNone
            input.onTextEdited: sheet.name = text
            focus: false
        }

        ListView {
            id: bestiaryList
            objectName: "bestiaryList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: sheet.bestiary
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            // Keep the search field (in the header) while the list changes under it.
            headerPositioning: ListView.InlineHeader
            reuseItems: true
            // No current row: the view would hand its focus to a new current row whenever
            // the filter changes the rows, taking it from the search field.
            currentIndex: -1

            header: Column {
                width: bestiaryList.width
                spacing: 4

                Label {
                    x: 16
                    topPadding: 8
                    text: qsTrId("charactersTab")
                    font.bold: true
                    font.pixelSize: 15
                    color: Theme.textPrimary
                }
                Label {
                    objectName: "noCharactersText"
                    x: 16
                    visible: sheet.party.length === 0
                    text: qsTrId("noCharactersInCampaign")
                    color: Theme.textSecondary
                    font.pixelSize: 14
                }
                Repeater {
                    model: sheet.party
                    delegate: ItemDelegate {
                        id: partyRow
                        required property var modelData
                        objectName: "partyRow"
                        width: bestiaryList.width
                        leftPadding: 16
                        rightPadding: 8
                        onClicked: sheet.toggleCharacter(modelData.characterId)
                        contentItem: RowLayout {
                            spacing: 8
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 0
                                Label { Layout.fillWidth: true; text: partyRow.modelData.name; color: Theme.textPrimary; font.pixelSize: 15; elide: Text.ElideRight }
                                Label { Layout.fillWidth: true; text: partyRow.modelData.subtitle; color: Theme.textSecondary; font.pixelSize: 12; wrapMode: Text.Wrap }
                            }
                            CheckBox {
                                objectName: "partyCheckBox"
                                checked: partyRow.modelData.selected
                                onToggled: sheet.toggleCharacter(partyRow.modelData.characterId)
                            }
                        }
                    }
                }
                Rectangle { width: parent.width; height: 1; color: Theme.divider }
                Label {
                    objectName: "bestiaryHeading"
                    x: 16
                    width: parent.width - 32
                    topPadding: 8
                    text: qsTrId("bestiaryHeading").arg(sheet.bestiary.totalCount)
                    font.bold: true
                    font.pixelSize: 15
                    color: Theme.textPrimary
                    wrapMode: Text.Wrap
                }
                FilledTextField {
                    id: searchField
                    objectName: "searchField"
                    x: 16
                    width: parent.width - 32
                    label: qsTrId("searchMonster")
                    text: sheet.searchText
                    input.onTextEdited: sheet.searchText = text
                    focus: false
                    Icon {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.verticalCenterOffset: -8
                        iconName: "search"
                        size: 20
                        color: Theme.textDim
                    }
                }
                // Ctrl+F: straight to the search, from anywhere in the sheet.
                Shortcut {
                    sequence: StandardKey.Find
                    enabled: drawer.opened
                    onActivated: {
                        searchField.input.forceActiveFocus(Qt.ShortcutFocusReason)
                        searchField.input.selectAll()
                    }
                }
                Label {
                    objectName: "noMonstersText"
                    x: 16
                    visible: sheet.bestiary.count === 0
                    topPadding: 8
                    text: qsTrId("noMonstersFound")
                    color: Theme.textSecondary
                    font.pixelSize: 14
                }
            }

            delegate: ItemDelegate {
                id: row
                required property string templateId
                required property string name
                required property string subtitle
                required property bool isCustom
                required property int copies

                objectName: "monsterRow"
                width: bestiaryList.width
                leftPadding: 16
                rightPadding: 8
                contentItem: RowLayout {
                    spacing: 2
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0
                        Label { Layout.fillWidth: true; text: row.name; color: Theme.textPrimary; font.pixelSize: 15; elide: Text.ElideRight }
                        Label { Layout.fillWidth: true; text: row.subtitle; color: Theme.textSecondary; font.pixelSize: 12; wrapMode: Text.Wrap }
                    }
                    ToolButton {
                        objectName: "manageButton"
                        visible: row.isCustom
                        icon.source: "qrc:/assets/icons/more_vert.svg"
                        icon.color: Theme.textSecondary
                        ToolTip.visible: hovered
                        ToolTip.text: qsTrId("manageCustomMonster")
                        onClicked: manageMenu.open()
                        Menu {
                            id: manageMenu
                            MenuItem {
                                objectName: "removeFromBestiary"
                                text: qsTrId("removeFromBestiary")
                                onTriggered: {
                                    removeDialog.templateId = row.templateId
                                    removeDialog.monsterName = sheet.templateName(row.templateId)
                                    removeDialog.open()
                                }
                            }
                        }
                    }
                    ToolButton {
                        objectName: "minusButton"
                        enabled: row.copies >= 1
                        icon.source: "qrc:/assets/icons/minus_circle.svg"
                        icon.color: enabled ? Theme.primary : Theme.textDim
                        onClicked: sheet.removeCopy(row.templateId)
                    }
                    Label {
                        objectName: "copiesText"
                        Layout.minimumWidth: 20
                        horizontalAlignment: Text.AlignHCenter
                        text: row.copies
                        font.bold: true
                        font.pixelSize: 15
                        color: Theme.textPrimary
                    }
                    ToolButton {
                        objectName: "plusButton"
                        icon.source: "qrc:/assets/icons/plus_circle.svg"
                        icon.color: Theme.primary
                        onClicked: sheet.addCopy(row.templateId)
                    }
                }
            }
        }

        // The encounter's XP against the ticked party's budget, under the whole selection.
        Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.divider }
        DifficultyLine {
            objectName: "sheetDifficultyLine"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            summary: sheet.difficulty
        }

        FilledButton {
            objectName: "startCombatButton"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 16
            text: qsTrId("startCombat")
            iconName: "play"
            onClicked: drawer.start()
        }
    }

    SrdAttributionDialog { id: attributionDialog }

    CustomMonsterDialog {
        id: monsterDialog
        // Only while the sheet is still open.
        onSaved: (monster) => { if (drawer.opened) sheet.addCustomMonster(monster) }
    }

    ConfirmDialog {
        id: removeDialog
        objectName: "removeMonsterDialog"
        property string templateId
        property string monsterName
        title: qsTrId("removeMonsterConfirmTitle")
        message: qsTrId("removeMonsterConfirmMessage").arg(monsterName)
        confirmText: qsTrId("remove")
        onConfirmed: { if (drawer.opened) sheet.removeCustomMonster(templateId) }
    }
}
