import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Questory

// The home screen: every campaign as a card, newest first, or an empty state; the
// language menu and the about box in the title bar; a button (and Ctrl+N) for a new
// campaign.
Page {
    id: root
    objectName: "campaignsScreen"

    readonly property bool compact: width < Theme.compactBreakpoint
    readonly property bool narrow: width < Theme.narrowBreakpoint
    readonly property real titleSize: compact ? (narrow ? 16 : 18) : 22

    background: Rectangle { color: Theme.background }

    function openEditor() {
        Navigator.push("CampaignEditScreen", {})
    }

    function _showAboutDialog() {
        aboutDialog.open()
    }

    Shortcut {
        id: newShortcut
        sequence: StandardKey.New
        enabled: root.StackView.status === StackView.Active
        onActivated: root.openEditor()
    }

    CampaignListModel {
        id: campaigns
        game: Game
    }

    header: TitleBar {
        id: titleBar
        objectName: "campaignsTitleBar"
        barHeight: root.compact ? 72 : Theme.toolBarHeight
        titleComponent: Item {
            RowLayout {
                anchors.fill: parent
                spacing: root.compact ? 8 : 10
                Image {
                    objectName: "appIcon"
                    source: "qrc:/assets/icons/app_icon_foreground.png"
                    sourceSize: Qt.size(72, 72)
                    Layout.preferredWidth: root.compact ? 30 : 36
                    Layout.preferredHeight: root.compact ? 30 : 36
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                }
                Label {
                    objectName: "titleLabel"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    text: qsTrId("appName")
                    font: Theme.dndTitleStyle(root.titleSize, root.compact ? 0.4 : 1.2)
                    color: Theme.gold
                    // Scaled down to fit, never wrapped.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 6
                    wrapMode: Text.NoWrap
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Text.AlignLeft
                }
            }
        }

        GameSyncAccountButton {}

        IconToolButton {
            id: languageButton
            objectName: "languageButton"
            iconName: "globe"
            toolTipText: qsTrId("changeLanguage")
            // The open menu stands where the tooltip would.
            toolTipSuppressed: languageMenu.visible
            onClicked: languageMenu.open()

            Menu {
                id: languageMenu
                objectName: "languageMenu"
                y: languageButton.height
                background: Rectangle {
                    implicitWidth: 200
                    radius: 4
                    color: Theme.dialog
                    border.width: 1
                    border.color: Theme.cardBorder
                }
                // A fixed model: the entries outlive the switch of language they cause.
                Repeater {
                    model: [
                        { code: "", name: "" },
                        { code: "it", name: "Italiano" },
                        { code: "en", name: "English" },
                        { code: "es", name: "Español" },
                        { code: "fr", name: "Français" },
                        { code: "de", name: "Deutsch" }
                    ]
                    delegate: MenuItem {
                        id: languageItem
                        required property var modelData
                        readonly property bool current: modelData.code === SagabinderApp.chosenLocale
                        objectName: "language-" + (modelData.code || "system")
                        text: modelData.code ? modelData.name : qsTrId("languageSystem")
                        // The language in use is ticked.
                        checkable: true
                        checked: current
                        onTriggered: {
                            checked = Qt.binding(() => languageItem.current)
                            languageMenu.close()
                            // After the menu has finished with the click: the switch
                            // retranslates every text on screen.
                            const code = modelData.code
                            Qt.callLater(() => SagabinderApp.setLocale(code))
                        }
                    }
                }
            }
        }

        IconToolButton {
            objectName: "diceButton"
            iconName: "dice"
            toolTipText: qsTrId("shortcuts_toolTip").arg(qsTrId("rollDice")).arg(KeySequenceText.nativeText("Ctrl+R"))
            onClicked: {
                DiceSound.play()
                rollSheet.open()
            }
        }

        IconToolButton {
            objectName: "infoButton"
            iconName: "info"
            toolTipText: qsTrId("info")
            onClicked: root._showAboutDialog()
        }

        // Back up and restore all game data.
        BackupMenuButton {}
    }

    ResponsiveContent {
        anchors.fill: parent

        ListView {
            id: list
            objectName: "campaignList"
            anchors.fill: parent
            visible: campaigns.count > 0
            model: campaigns
            spacing: 12
            topMargin: 8
            bottomMargin: 100
            leftMargin: 16
            rightMargin: 16
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            delegate: CampaignCard {
                width: list.width - list.leftMargin - list.rightMargin
            }
        }

        ScrollableEmptyState {
            objectName: "emptyState"
            anchors.fill: parent
            visible: campaigns.count === 0

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                iconName: "castle"
                size: 72
                color: Theme.gold
            }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("noCampaigns")
                font: Theme.dndSectionHeadingStyle(20)
                color: Theme.textPrimary
                wrapMode: Text.Wrap
            }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("emptyCampaignDescription")
                color: Theme.textSecondary
                font.pixelSize: 14
                wrapMode: Text.Wrap
            }
            Item { width: 1; height: 8 }
            FilledButton {
                objectName: "emptyStateCreateButton"
                anchors.horizontalCenter: parent.horizontalCenter
                iconName: "plus"
                text: qsTrId("createCampaign")
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: qsTrId("shortcuts_toolTip").arg(text).arg(newShortcut.nativeText)
                onClicked: root.openEditor()
            }
        }
    }

    ExtendedFab {
        objectName: "newCampaignButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        iconName: "plus"
        text: qsTrId("newCampaign")
        ToolTip.visible: hovered
        ToolTip.delay: 600
        ToolTip.text: qsTrId("shortcuts_toolTip").arg(text).arg(newShortcut.nativeText)
        onClicked: root.openEditor()
    }

    RollSheet {
        id: rollSheet
        parent: Overlay.overlay
    }

    AboutDialog {
        id: aboutDialog
        objectName: "aboutDialog"
        onLicensesRequested: Navigator.push("LicensePage", {})
    }

    // One campaign with its key figures; a tap opens it.
    component CampaignCard: ItemDelegate {
        id: card
        required property string campaignId
        required property string name
        required property string editionLabel
        required property string dmName
        required property string description
        required property int characterCount
        required property int sessionCount

        objectName: "campaignCard"
        padding: 16
        // Reachable with Tab; Enter or Space opens it.
        focusPolicy: Qt.StrongFocus
        onClicked: Navigator.push("CampaignDetailScreen", { campaignId: card.campaignId })

        background: Rectangle {
            radius: Theme.cardRadius
            color: card.down ? Qt.lighter(Theme.card, 1.25) : card.hovered || card.visualFocus ? Qt.lighter(Theme.card, 1.12) : Theme.card
            border.width: 1
            border.color: Theme.cardBorder
            FocusRing { shown: card.visualFocus }
        }

        contentItem: ColumnLayout {
            spacing: 8

            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Label {
                    objectName: "cardName"
                    Layout.fillWidth: true
                    text: card.name
                    font: Theme.dndSectionHeadingStyle(16, 0.1)
                    color: Theme.textPrimary
                    wrapMode: Text.Wrap
                }
                Rectangle {
                    Layout.alignment: Qt.AlignTop
                    radius: 8
                    color: Theme.crimson
                    implicitWidth: editionText.implicitWidth + 16
                    implicitHeight: editionText.implicitHeight + 6
                    Label {
                        id: editionText
                        objectName: "cardEdition"
                        anchors.centerIn: parent
                        text: card.editionLabel
                        font.pixelSize: 11
                        color: Theme.textPrimary
                    }
                }
            }

            Label {
                objectName: "cardDm"
                visible: card.dmName.length > 0
                Layout.fillWidth: true
                text: qsTrId("dungeonMasterName").arg(card.dmName)
                font.pixelSize: 13
                color: Theme.textDim
                elide: Text.ElideRight
            }

            Label {
                objectName: "cardDescription"
                visible: card.description.length > 0
                Layout.fillWidth: true
                text: card.description
                font.pixelSize: 14
                color: Theme.textSecondary
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 16
                Stat { objectName: "characterStat"; iconName: "people"; value: card.characterCount }
                Stat { objectName: "sessionStat"; iconName: "book"; value: card.sessionCount }
                Item { Layout.fillWidth: true }
                Icon { iconName: "chevron_right"; size: 20; color: Theme.textDim }
            }
        }
    }

    // A small figure: an icon and a number.
    component Stat: Row {
        id: stat
        property string iconName
        property int value
        spacing: 6
        Icon { iconName: stat.iconName; size: 16; color: Theme.textSecondary; anchors.verticalCenter: parent.verticalCenter }
        Label { text: stat.value; font.pixelSize: 13; color: Theme.textSecondary; anchors.verticalCenter: parent.verticalCenter }
    }
}
