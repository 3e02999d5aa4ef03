import QtQuick
import QtQuick.Controls
import QtTest
import Questory

// The players' screen opened from the combat tracker: what it shows, what it never
// shows (a monster's numbers, a hidden combatant), how it follows the tracker, and its
// full-screen keys.
TestCase {
    id: testCase
    name: "PlayerView"
    when: windowShown
    visible: true
    width: 800
    height: 800

    Component { id: harnessComponent; AppHarness {} }

    property string campaignId
    property string encounterId
    // Every number a monster of the fixture has; none may reach the players' screen.
    readonly property var monsterNumbers: [42, 23, 16, 13, 3, 59, 19, 9]

    function init() {
        Fixtures.reset()
        campaignId = Fixtures.addCampaign("Phandelver")
        const ariaId = Fixtures.addCharacterWith(campaignId, { name: "Aria", maxHp: 11, currentHp: 7 })
        encounterId = Fixtures.addEncounterWith(campaignId, "Ambush", [
            { name: "Aria", initiative: 18, dexMod: 2, maxHp: 11, currentHp: 7, armorClass: 14, isPlayer: true, characterId: ariaId },
            { name: "Goblin", initiative: 13, dexMod: 3, maxHp: 42, currentHp: 23, armorClass: 16, isPlayer: false },
            { name: "Ogre", initiative: 9, dexMod: 0, maxHp: 59, currentHp: 59, armorClass: 19, isPlayer: false,
              conditions: ["Prone", "Marked by the hag"] },
        ])
    }

    function cleanup() {
        // Windowed again, so the next test's window does not open full screen.
        if (PlayerViewHub.window)
            PlayerViewHub.window.showNormal()
        PlayerViewHub.close()
        tryCompare(PlayerViewHub, "isOpen", false)
        testCase.Window.window.requestActivate()
        tryVerify(() => testCase.Window.window.active)
    }

    function openTracker(id) {
        const harness = createTemporaryObject(harnessComponent, testCase, { width: 800, height: 800 })
        Navigator.push("EncounterScreen", { encounterId: id === undefined ? encounterId : id })
        tryCompare(harness.stack, "depth", 2)
        waitForRendering(harness)
        return harness
    }

    // Opens the player view from the tracker with its key, as the game master does.
    function openPlayerView() {
        keyClick(Qt.Key_P, Qt.ControlModifier | Qt.ShiftModifier)
        tryCompare(PlayerViewHub, "isOpen", true)
        const window = PlayerViewHub.window
        tryCompare(window, "visible", true)
        waitForRendering(window.contentItem)
        return window
    }

    function rows(window) {
        const list = findChild(window.contentItem, "playerViewList")
        const found = []
        for (let i = 0; i < list.count; ++i) {
            list.positionViewAtIndex(i, ListView.Contain)
            found.push(list.itemAtIndex(i))
        }
        return found
    }

    function row(window, name) {
        return rows(window).filter(r => r.name === name)[0]
    }

    function names(window) {
        return rows(window).map(r => r.name)
    }

    // The condition chips' texts of one row, in order.
    function conditionTexts(rowItem) {
        const flow = findChild(rowItem, "conditionChips")
        const shown = []
        for (let i = 0; i < flow.children.length; ++i) {
            if (flow.children[i].objectName === "conditionChip")
                shown.push(flow.children[i].children[0].text)
        }
        return shown
    }

    // Every visible text in the window.
    function texts(item) {
        let found = []
        if (!item.visible)
            return found
        if (item.text !== undefined && typeof item.text === "string" && item.text.length > 0)
            found.push(item.text)
        for (let i = 0; i < item.children.length; ++i)
            found = found.concat(texts(item.children[i]))
        return found
    }

    function trackerCard(screen, name) {
        const list = findChild(screen, "combatantList")
        for (let i = 0; i < list.count; ++i) {
            list.positionViewAtIndex(i, ListView.Contain)
            const item = list.itemAtIndex(i)
            if (item && item.name === name)
                return item
        }
        return null
    }

    function test_showsTheFightWithoutMonsterNumbers() {
        openTracker()
        const window = openPlayerView()

        compare(findChild(window.contentItem, "encounterName").text, "Ambush")
        compare(findChild(window.contentItem, "roundText").text, "Round 1")
        compare(findChild(window.contentItem, "turnText").text, "Aria's turn")
        compare(window.title, "Player view: Ambush")
        compare(names(window), ["Aria", "Goblin", "Ogre"])
        verify(row(window, "Aria").isCurrent)

        // The party member: a hit-point bar with the numbers.
        const aria = row(window, "Aria")
        const bar = findChild(aria, "partyHpBar")
        verify(bar.visible)
        compare(bar.current, 7)
        compare(bar.maximum, 11)
        compare(findChild(aria, "partyHpText").text, "7/11 HP")
        verify(!findChild(aria, "stateChip").visible)

        // The monsters: a word each, no bar.
        compare(findChild(row(window, "Goblin"), "stateText").text, "Wounded")
        compare(findChild(row(window, "Ogre"), "stateText").text, "Unhurt")
        verify(!findChild(row(window, "Goblin"), "partyHpBar").visible)
        // SRD conditions translated, free text as the game master typed it.
        compare(conditionTexts(row(window, "Ogre")), ["Prone", "Marked by the hag"])

        const shown = texts(window.contentItem).join("\n")
        for (const number of monsterNumbers)
            verify(!new RegExp("\\b" + number + "\\b").test(shown), "the players see the number " + number + " in:\n" + shown)
        verify(!/\bAC\b/.test(shown))
    }

    function test_monsterStateWords_data() {
        return [
            { tag: "full", currentHp: 42, word: "Unhurt" },
            { tag: "one below full", currentHp: 41, word: "Wounded" },
            { tag: "just above half", currentHp: 22, word: "Wounded" },
            { tag: "exactly half", currentHp: 21, word: "Bloodied" },
            { tag: "one left", currentHp: 1, word: "Bloodied" },
            { tag: "down", currentHp: 0, word: "Down" },
        ]
    }

    function test_monsterStateWords(data) {
        const id = Fixtures.addEncounterWith(campaignId, "Words", [
            { name: "Troll", initiative: 10, maxHp: 42, currentHp: data.currentHp, isPlayer: false },
        ])
        openTracker(id)
        const window = openPlayerView()
        const troll = row(window, "Troll")
        compare(findChild(troll, "stateText").text, data.word)
        compare(findChild(troll, "combatantName").font.strikeout, data.currentHp === 0)
        const shown = texts(window.contentItem).join("\n")
        // "Round 1" is the only number on this screen.
        for (const number of [42, 10, data.currentHp].filter(n => n !== 1))
            verify(!new RegExp("\\b" + number + "\\b").test(shown), shown)
    }

    function test_followsTheTrackerLive() {
        const harness = openTracker()
        const screen = harness.current
        const window = openPlayerView()
        testCase.Window.window.requestActivate()
        tryVerify(() => testCase.Window.window.active)

        // 3 damage takes the goblin from 23 of 42 to 20: bloodied.
        mouseClick(findChild(trackerCard(screen, "Goblin"), "damageButton"))
        const dialog = findChild(screen, "amountDialog")
        tryCompare(dialog, "opened", true)
        keyClick(Qt.Key_3)
        keyClick(Qt.Key_Return)
        tryCompare(dialog, "visible", false)
        tryCompare(findChild(row(window, "Goblin"), "stateText"), "text", "Bloodied")

        mouseClick(findChild(trackerCard(screen, "Aria"), "damageButton"))
        tryCompare(dialog, "opened", true)
        keyClick(Qt.Key_2)
        keyClick(Qt.Key_Return)
        tryCompare(dialog, "visible", false)
        tryCompare(findChild(row(window, "Aria"), "partyHpBar"), "current", 5)

        mouseClick(findChild(screen, "nextTurnButton"))
        tryCompare(findChild(window.contentItem, "turnText"), "text", "Goblin's turn")
        verify(row(window, "Goblin").isCurrent)
    }

    function test_hiddenUntilRevealed() {
        const harness = openTracker()
        const screen = harness.current
        const window = openPlayerView()
        testCase.Window.window.requestActivate()
        tryVerify(() => testCase.Window.window.active)

        // The game master hides the ogre in the tracker's player-view menu.
        mouseClick(findChild(screen, "playerViewButton"))
        const menu = findChild(screen, "playerViewMenu")
        tryCompare(menu, "opened", true)
        mouseClick(findChild(menu, "playerViewVisibilityItem"))
        const dialog = findChild(screen, "playerViewDialog")
        tryCompare(dialog, "opened", true)
        const list = findChild(dialog, "playerViewVisibilityList")
        tryCompare(list, "count", 3)
        compare(list.itemAtIndex(2).text, "Ogre")
        verify(list.itemAtIndex(2).checked)
        mouseClick(list.itemAtIndex(2))
        tryVerify(() => list.itemAtIndex(2) && !list.itemAtIndex(2).checked)

        tryCompare(findChild(window.contentItem, "playerViewList"), "count", 2)
        compare(names(window), ["Aria", "Goblin"])
        verify(texts(window.contentItem).join("\n").indexOf("Ogre") < 0)
        // Still in the record, untouched.
        compare(Fixtures.stored("encounters")[0].combatants.length, 3)
        verify(Fixtures.stored("encounters")[0].hidden === undefined)

        // Its turn comes: the players are not told whose it is.
        mouseClick(findChild(dialog, "doneButton"))
        tryCompare(dialog, "visible", false)
        mouseClick(findChild(screen, "nextTurnButton"))
        mouseClick(findChild(screen, "nextTurnButton"))
        tryCompare(findChild(window.contentItem, "turnText"), "visible", false)

        // Revealed again.
        mouseClick(findChild(screen, "playerViewButton"))
        tryCompare(menu, "opened", true)
        mouseClick(findChild(menu, "playerViewVisibilityItem"))
        tryCompare(dialog, "opened", true)
        tryCompare(list, "count", 3)
        mouseClick(list.itemAtIndex(2))
        tryCompare(findChild(window.contentItem, "playerViewList"), "count", 3)
        compare(names(window), ["Aria", "Goblin", "Ogre"])
        tryCompare(findChild(window.contentItem, "turnText"), "text", "Ogre's turn")
    }

    function test_fullScreenKeys() {
        openTracker()
        const window = openPlayerView()
        window.requestActivate()
        tryVerify(() => window.active)
        verify(!window.fullScreen)

        keyClick(Qt.Key_F11)
        tryCompare(window, "fullScreen", true)
        keyClick(Qt.Key_F11)
        tryCompare(window, "fullScreen", false)
        keyClick(Qt.Key_F11)
        tryCompare(window, "fullScreen", true)
        keyClick(Qt.Key_Escape)
        tryCompare(window, "fullScreen", false)
        // Esc in a window does nothing more.
        keyClick(Qt.Key_Escape)
        verify(window.visible)
    }

    function test_openTwiceKeepsOneWindowAndClosesFromTheMenu() {
        const harness = openTracker()
        const window = openPlayerView()
        testCase.Window.window.requestActivate()
        tryVerify(() => testCase.Window.window.active)
        keyClick(Qt.Key_P, Qt.ControlModifier | Qt.ShiftModifier)
        compare(PlayerViewHub.window, window)

        mouseClick(findChild(harness.current, "playerViewButton"))
        const menu = findChild(harness.current, "playerViewMenu")
        tryCompare(menu, "opened", true)
        const item = findChild(menu, "openPlayerViewItem")
        compare(item.text, "Close player view")
        mouseClick(item)
        tryCompare(PlayerViewHub, "isOpen", false)
    }
}
