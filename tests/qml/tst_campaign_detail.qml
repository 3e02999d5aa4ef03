import QtQuick
import QtQuick.Controls
import QtTest
import Questory

TestCase {
    id: testCase
    name: "CampaignDetailScreen"
    when: windowShown
    visible: true
    width: 1200
    height: 800

    Component { id: harnessComponent; AppHarness {} }

    function init() { Fixtures.reset() }

    // The detail screen of campaignId, pushed over the campaigns list.
    function openDetail(campaignId, width) {
        const harness = createTemporaryObject(harnessComponent, testCase, { width: width || 800, height: 700 })
        verify(harness)
        Navigator.push("CampaignDetailScreen", { campaignId: campaignId })
        tryCompare(harness.stack, "depth", 2)
        waitForRendering(harness)
        return harness
    }

    function titleLabel(screen) { return findChild(findChild(screen, "detailTitleBar"), "titleLabel") }
    function destinationLabel(screen, index) {
        return findChild(findChild(findChild(screen, "navigationBar"), "destination" + index), "destinationLabel")
    }

    function test_layoutFollowsTheWindowWidth_data() {
        return [
            { tag: "350", width: 350, size: 15, spacing: 0.2, lines: 4, bar: 80, encounters: "Fight" },
            { tag: "359", width: 359, size: 15, spacing: 0.2, lines: 4, bar: 80, encounters: "Fight" },
            { tag: "360", width: 360, size: 16, spacing: 0.2, lines: 4, bar: 80, encounters: "Fight" },
            { tag: "420", width: 420, size: 16, spacing: 0.2, lines: 4, bar: 80, encounters: "Fight" },
            { tag: "430", width: 430, size: 16, spacing: 0.2, lines: 4, bar: 80, encounters: "Fight" },
            { tag: "439", width: 439, size: 16, spacing: 0.2, lines: 4, bar: 80, encounters: "Fight" },
            { tag: "440", width: 440, size: 16, spacing: 0.2, lines: 4, bar: 80, encounters: "Encounters" },
            { tag: "480", width: 480, size: 20, spacing: 1.2, lines: 2, bar: 56, encounters: "Encounters" },
            { tag: "1200", width: 1200, size: 20, spacing: 1.2, lines: 2, bar: 56, encounters: "Encounters" }
        ]
    }

    function test_layoutFollowsTheWindowWidth(data) {
        const id = Fixtures.addCampaign("The Chronicles of Neverwinter")
        const harness = openDetail(id, data.width)
        const screen = harness.current
        const title = titleLabel(screen)
        compare(title.text, "The Chronicles of Neverwinter")
        compare(title.font.pixelSize, data.size)
        fuzzyCompare(title.font.letterSpacing, data.spacing, 0.02)
        compare(title.maximumLineCount, data.lines)
        compare(findChild(screen, "detailTitleBar").height, data.bar)
        compare(destinationLabel(screen, 3).text, data.encounters)
        const row = findChild(findChild(screen, "navigationBar"), "navigationRow")
        compare(row.width, Math.min(data.width, 560))
        compare(findChild(screen, "tabPage").width, Math.min(data.width, 760))
    }

    function test_navigationHasFiveTabsInOrder() {
        const harness = openDetail(Fixtures.addCampaign("Tabs"))
        const labels = []
        for (let i = 0; i < 5; ++i)
            labels.push(destinationLabel(harness.current, i).text)
        compare(labels, ["Characters", "Sessions", "THE ORACLE", "Encounters", "Info"])
    }

    function test_oracleTabKeepsTheTitleBarWithItsOwnTitle() {
        const harness = openDetail(Fixtures.addCampaign("Oracle test"))
        const screen = harness.current
        const bar = findChild(screen, "detailTitleBar")
        verify(bar.visible)
        mouseClick(findChild(findChild(screen, "navigationBar"), "destination2"))
        compare(screen.currentTab, 2)
        // The way back stays; the title and actions are the Oracle's.
        verify(bar.visible)
        compare(titleLabel(screen).text, "THE ORACLE")
        verify(!findChild(screen, "editCampaignButton").visible)
        verify(findChild(screen, "oracleGalleryButton").visible)
        verify(findChild(screen, "oracleSettingsButton").visible)
        compare(findChild(screen, "tabPage").source.toString().indexOf("OracoloScreen") >= 0, true)
        mouseClick(findChild(findChild(screen, "navigationBar"), "destination1"))
        verify(bar.visible)
        compare(titleLabel(screen).text, "Oracle test")
    }

    function test_onlyTheSelectedPageExists() {
        const harness = openDetail(Fixtures.addCampaign("Pages"))
        const screen = harness.current
        const loader = findChild(screen, "tabPage")
        const navigation = findChild(screen, "navigationBar")
        mouseClick(findChild(navigation, "destination1"))
        compare(loader.item.objectName, "sessionsScreen")
        compare(loader.item.campaign.name, "Pages")
        verify(findChild(screen, "sessionsScreen"))
        // Another tab replaces the page: the sessions page is gone with it.
        mouseClick(findChild(navigation, "destination4"))
        compare(screen.currentTab, 4)
        tryVerify(() => findChild(screen, "sessionsScreen") === null)
        compare(loader.item.campaign.name, "Pages")
    }

    function test_tabSurvivesStoreChanges() {
        const id = Fixtures.addCampaign("Stable")
        const harness = openDetail(id)
        const screen = harness.current
        mouseClick(findChild(findChild(screen, "navigationBar"), "destination1"))
        Fixtures.addSession(id, "New one")
        Fixtures.addCharacter(id)
        wait(20)
        compare(screen.currentTab, 1)
        compare(findChild(screen, "tabPage").item.objectName, "sessionsScreen")
    }

    function test_missingCampaignShowsNotFound() {
        const harness = openDetail("no-such-campaign")
        const screen = harness.current
        compare(titleLabel(screen).text, "Campaign")
        verify(findChild(screen, "notFoundText").visible)
        compare(findChild(screen, "notFoundText").text, "Campaign not found")
        verify(!findChild(screen, "navigationBar").visible)
        verify(!findChild(screen, "editCampaignButton").visible)
    }

    function test_deletedWhileOpenShowsNotFound() {
        const id = Fixtures.addCampaign("Doomed")
        const harness = openDetail(id)
        const screen = harness.current
        verify(!findChild(screen, "notFoundText").visible)
        Fixtures.deleteCampaign(id)
        tryVerify(() => findChild(screen, "notFoundText").visible)
        compare(titleLabel(screen).text, "Campaign")
    }

    function test_editButtonOpensTheEditorOfThisCampaign() {
        const id = Fixtures.addCampaign("Editable")
        const harness = openDetail(id)
        const edit = findChild(harness.current, "editCampaignButton")
        compare(edit.toolTipText, "Edit campaign")
        mouseClick(edit)
        tryCompare(harness.stack, "depth", 3)
        compare(harness.current.objectName, "campaignEditScreen")
        compare(harness.current.campaignId, id)
    }

    function test_escapeGoesBack() {
        const harness = openDetail(Fixtures.addCampaign("Escape"))
        harness.current.forceActiveFocus()
        keyClick(Qt.Key_Escape)
        tryCompare(harness.stack, "depth", 1)
    }
}
