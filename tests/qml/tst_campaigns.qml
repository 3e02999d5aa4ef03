import QtQuick
import QtQuick.Controls
import QtTest
import Questory

TestCase {
    id: testCase
    name: "CampaignsScreen"
    when: windowShown
    visible: true
    width: 1200
    height: 800

    Component { id: harnessComponent; AppHarness {} }

    function init() { Fixtures.reset() }

    function open(width) {
        const harness = createTemporaryObject(harnessComponent, testCase, { width: width || 800, height: 700 })
        verify(harness)
        waitForRendering(harness)
        return harness
    }

    function visibleCards(screen) {
        const list = findChild(screen, "campaignList")
        const cards = []
        for (let i = 0; i < list.count; ++i) {
            list.positionViewAtIndex(i, ListView.Visible)
            cards.push(list.itemAtIndex(i))
        }
        return cards
    }

    function test_emptyStateButtonsOpenTheEditor_data() {
        return [{ tag: "empty-state button", button: "emptyStateCreateButton" },
                { tag: "floating button", button: "newCampaignButton" }]
    }

    function test_emptyStateButtonsOpenTheEditor(data) {
        const harness = open()
        const screen = harness.current
        verify(findChild(screen, "emptyState").visible)
        verify(!findChild(screen, "campaignList").visible)
        compare(findChild(screen, "newCampaignButton").text, "New campaign")
        compare(findChild(screen, "emptyStateCreateButton").text, "Create campaign")

        mouseClick(findChild(screen, data.button))
        tryCompare(harness.stack, "depth", 2)
        compare(harness.current.objectName, "campaignEditScreen")
        verify(harness.current.isNew)
    }

    function test_cardsShowTheirFiguresNewestFirst() {
        const plain = Fixtures.addCampaign("Plain")
        const rich = Fixtures.addCampaign("Rich", "5.5e", "Ada", "A long story")
        Fixtures.setCampaignCreatedAt(plain, "2030-01-01T10:00:00")
        Fixtures.setCampaignCreatedAt(rich, "2030-01-02T10:00:00")
        Fixtures.addCharacter(rich)
        Fixtures.addCharacter(rich)
        Fixtures.addSession(rich, "One")
        const harness = open()
        const cards = visibleCards(harness.current)
        compare(cards.length, 2)

        compare(findChild(cards[0], "cardName").text, "Rich")
        compare(findChild(cards[0], "cardEdition").text, "D&D 5.5e (2024)")
        compare(findChild(cards[0], "cardDm").text, "DM: Ada")
        verify(findChild(cards[0], "cardDm").visible)
        compare(findChild(cards[0], "cardDescription").text, "A long story")
        compare(findChild(cards[0], "characterStat").value, 2)
        compare(findChild(cards[0], "sessionStat").value, 1)

        // No dungeon master and no description: only the name row and the figures.
        compare(findChild(cards[1], "cardName").text, "Plain")
        verify(!findChild(cards[1], "cardDm").visible)
        verify(!findChild(cards[1], "cardDescription").visible)
        compare(findChild(cards[1], "characterStat").value, 0)
    }

    // The stored order says newest added first; the cards must follow the creation dates.
    function test_cardsFollowCreationDatesNotTheStoredOrder() {
        const older = Fixtures.addCampaign("Older")
        const newer = Fixtures.addCampaign("Newer")
        Fixtures.setCampaignCreatedAt(older, "2031-01-01T10:00:00")
        Fixtures.setCampaignCreatedAt(newer, "2030-01-01T10:00:00")
        const harness = open()
        let names = []
        tryVerify(() => {
            names = visibleCards(harness.current).map(card => findChild(card, "cardName").text)
            return names.length === 2 && names[0] === "Older"
        }, 5000, "cards in order " + names)
        compare(names, ["Older", "Newer"])
    }

    function test_tapOnACardOpensItsCampaign() {
        const id = Fixtures.addCampaign("Phandelver")
        const harness = open()
        mouseClick(visibleCards(harness.current)[0])
        tryCompare(harness.stack, "depth", 2)
        compare(harness.current.objectName, "campaignDetailScreen")
        compare(harness.current.campaignId, id)
    }

    function test_titleFollowsTheWindowWidth_data() {
        return [
            { tag: "350", width: 350, size: 16, spacing: 0.4, bar: 72, icon: 30 },
            { tag: "359", width: 359, size: 16, spacing: 0.4, bar: 72, icon: 30 },
            { tag: "360", width: 360, size: 18, spacing: 0.4, bar: 72, icon: 30 },
            { tag: "399", width: 399, size: 18, spacing: 0.4, bar: 72, icon: 30 },
            { tag: "400", width: 400, size: 22, spacing: 1.2, bar: 56, icon: 36 },
            { tag: "420", width: 420, size: 22, spacing: 1.2, bar: 56, icon: 36 },
            { tag: "1200", width: 1200, size: 22, spacing: 1.2, bar: 56, icon: 36 }
        ]
    }

    function test_titleFollowsTheWindowWidth(data) {
        const harness = open(data.width)
        const bar = findChild(harness.current, "campaignsTitleBar")
        const title = findChild(bar, "titleLabel")
        compare(title.text, "Questory")
        compare(title.font.pixelSize, data.size)
        fuzzyCompare(title.font.letterSpacing, data.spacing, 0.02)
        compare(title.font.family, "Cinzel Decorative")
        compare(title.wrapMode, Text.NoWrap)
        compare(bar.height, data.bar)
        compare(findChild(bar, "appIcon").width, data.icon)
    }

    function test_listIsLimitedTo760AndCentred_data() {
        return [{ tag: "1200", width: 1200, expected: 760 }, { tag: "500", width: 500, expected: 500 }]
    }

    function test_listIsLimitedTo760AndCentred(data) {
        Fixtures.addCampaign("Wide")
        const harness = open(data.width)
        const list = findChild(harness.current, "campaignList")
        compare(list.width, data.expected)
        const origin = list.mapToItem(harness, 0, 0)
        compare(origin.x, (data.width - data.expected) / 2)
        // Cards keep their 16 px side margins.
        compare(visibleCards(harness.current)[0].width, data.expected - 32)
    }

    function test_aboutBoxShowsVersionAndLicences() {
        const harness = open()
        const screen = harness.current
        mouseClick(findChild(screen, "infoButton"))
        const dialog = findChild(screen, "aboutDialog")
        tryCompare(dialog, "opened", true)
        compare(findChild(dialog.contentItem, "aboutVersion").text, "1.0.0+12")
        compare(findChild(dialog.contentItem, "aboutDeveloper").text, "Developer: Brassmoth")
        compare(findChild(dialog.contentItem, "aboutName").text, "Questory")

        mouseClick(findChild(dialog.footer, "viewLicensesButton"))
        tryCompare(harness.stack, "depth", 2)
        compare(harness.current.objectName, "licensePage")
        const names = harness.current.packages.map(p => p.name)
        compare(names.slice(0, 3), ["MediaPipe Tasks Vision Image Generator", "Stable Diffusion 1.5 for MediaPipe",
                                    "CreativeML OpenRAIL-M"])
        verify(names.indexOf("Qt") > 2)
    }

    function test_languageMenuSwitchesAndRemembers() {
        const harness = open()
        const screen = harness.current
        const button = findChild(screen, "languageButton")
        compare(button.toolTipText, "Change language")
        mouseClick(button)
        const menu = findChild(screen, "languageMenu")
        tryCompare(menu, "opened", true)
        const entries = []
        for (let i = 0; i < menu.count; ++i)
            entries.push(menu.itemAt(i).text)
        compare(entries, ["Device language", "Italiano", "English", "Español", "Français", "Deutsch"])

        mouseClick(menu.itemAt(5))
        tryCompare(SagabinderApp, "language", "de")
        compare(Fixtures.preference("preferred_locale"), "de")
        // The whole interface follows at once.
        compare(button.toolTipText, "Sprache ändern")
        compare(findChild(screen, "newCampaignButton").text, "Neue Kampagne")
        compare(findChild(findChild(screen, "campaignsTitleBar"), "titleLabel").text, "Questory")

        mouseClick(button)
        tryCompare(menu, "opened", true)
        compare(menu.itemAt(0).text, "Gerätesprache")
        mouseClick(menu.itemAt(0))
        tryCompare(SagabinderApp, "language", "en")
        compare(Fixtures.preference("preferred_locale"), undefined)
        compare(button.toolTipText, "Change language")
    }
}
