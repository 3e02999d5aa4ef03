import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Questory

// One campaign: its name and edit button in the title bar, the selected tab's page, and
// the navigation bar between the five tabs. Only the selected page exists; switching
// tabs discards the previous one with whatever it held on screen.
Page {
    id: root
    objectName: "campaignDetailScreen"

    required property string campaignId
    property int currentTab: 0

    readonly property bool compact: width < Theme.wideBreakpoint
    readonly property bool narrow: width < Theme.narrowBreakpoint
    readonly property var campaign: lookup.campaign
    readonly property bool found: !!campaign
    readonly property var pages: ["CharactersScreen", "SessionsScreen", "OracoloScreen", "EncountersScreen", "InfoScreen"]

    background: Rectangle { color: Theme.background }
    Keys.onEscapePressed: Navigator.pop()

    // Ctrl+1 ... Ctrl+5 pick the tabs, in the navigation bar's order. Hidden under
    // another screen, the detail leaves the keys alone.
    Repeater {
        model: root.pages.length
        delegate: Item {
            required property int index
            Shortcut {
                sequence: root.tabKey(index)
                enabled: root.found && root.visible
                onActivated: root.currentTab = index
            }
        }
    }

    function tabKey(index) {
        return "Ctrl+" + (index + 1)
    }

    function tabToolTip(label, index) {
        return qsTrId("shortcuts_toolTip").arg(label).arg(KeySequenceText.nativeText(tabKey(index)))
    }

    CampaignLookup {
        id: lookup
        game: Game
        campaignId: root.campaignId
    }

    readonly property bool oracleShown: root.found && root.currentTab === 2

    header: TitleBar {
        objectName: "detailTitleBar"
        showBack: root.StackView.index > 0
        onBackClicked: Navigator.pop()
        // The Oracle page has a title and actions of its own.
        title: root.oracleShown ? qsTrId("oracolo") : root.found ? root.campaign.name : qsTrId("campaign")
        titleFont: root.oracleShown ? Theme.dndTitleStyle(22)
                   : root.found ? Theme.dndTitleStyle(root.compact ? (root.narrow ? 15 : 16) : 20, root.compact ? 0.2 : 1.2)
                   : Theme.plainTitleFont
        titleMaximumLineCount: root.oracleShown ? 1 : root.found ? (root.compact ? 4 : 2) : 1
        titleElide: root.found && !root.oracleShown ? Text.ElideNone : Text.ElideRight
        barHeight: root.found && root.compact && !root.oracleShown ? 80 : Theme.toolBarHeight

        IconToolButton {
            objectName: "editCampaignButton"
            visible: root.found && !root.oracleShown
            iconName: "pencil"
            toolTipText: qsTrId("editCampaign")
            onClicked: Navigator.push("CampaignEditScreen", { campaignId: root.campaignId })
        }
        IconToolButton {
            objectName: "oracleGalleryButton"
            visible: root.oracleShown
            iconName: "photo_library"
            toolTipText: qsTrId("oracleImageGalleryTitle")
            onClicked: pageLoader.item.openGallery()
        }
        IconToolButton {
            objectName: "oracleSettingsButton"
            visible: root.oracleShown
            iconName: "settings"
            toolTipText: qsTrId("settings")
            onClicked: pageLoader.item.openSettings()
        }
    }

    Label {
        objectName: "notFoundText"
        visible: !root.found
        anchors.centerIn: parent
        width: parent.width - 32
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: qsTrId("campaignNotFound")
        color: Theme.textPrimary
        font.pixelSize: 16
    }

    ResponsiveContent {
        visible: root.found
        anchors.fill: parent

        Loader {
            id: pageLoader
            objectName: "tabPage"
            anchors.fill: parent
            active: root.found
            source: Navigator.screenUrl(root.pages[root.currentTab])
        }
        Binding {
            target: pageLoader.item
            property: "campaign"
            value: root.campaign
            when: pageLoader.status === Loader.Ready && root.found
        }
    }

    footer: NavigationBar {
        objectName: "navigationBar"
        visible: root.found
        currentIndex: root.currentTab
        destinations: [
            { icon: "people", label: qsTrId("charactersTab"), toolTip: root.tabToolTip(qsTrId("charactersTab"), 0) },
            { icon: "book", label: qsTrId("sessionsTab"), toolTip: root.tabToolTip(qsTrId("sessionsTab"), 1) },
            { icon: "sparkles", label: qsTrId("oracolo"), toolTip: root.tabToolTip(qsTrId("oracleTab"), 2) },
            { icon: "martial_arts", label: root.width < Theme.labelBreakpoint ? qsTrId("encountersTabCompact") : qsTrId("encountersTab"),
              toolTip: root.tabToolTip(qsTrId("encountersTab"), 3) },
            { icon: "info", label: qsTrId("info"), toolTip: root.tabToolTip(qsTrId("info"), 4) }
        ]
        onDestinationSelected: (index) => root.currentTab = index
    }
}
