import QtQuick
import QtQuick.Controls
import QtTest
import Questory

// The program's shortcuts pressed on the real screens: new items, tabs, back, search,
// the dice roller and the shortcuts sheet, and the keys they must leave alone.
TestCase {
    id: testCase
    name: "Shortcuts"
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
        harness.forceActiveFocus()
        return harness
    }

    function focused() { return testCase.Window.window.activeFocusItem }
    function type(text) { for (const c of text) keyClick(c) }
    function page(harness) { return findChild(harness.current, "tabPage").item }
    // Every item under `item` with that objectName, in order.
    function itemsNamed(item, name, found) {
        found = found || []
        if (item.objectName === name)
            found.push(item)
        const children = item.children || []
        for (let i = 0; i < children.length; ++i)
            itemsNamed(children[i], name, found)
        return found
    }

    function sheet(harness) { return findChild(harness.shortcuts, "shortcutsSheet") }

    // The campaign's detail screen, reached from its card with Enter.
    function openCampaign(harness, name) {
        const list = findChild(harness.current, "campaignList")
        tryCompare(list, "count", 1)
        list.itemAtIndex(0).forceActiveFocus()
        keyClick(Qt.Key_Return)
        tryCompare(harness.current, "objectName", "campaignDetailScreen")
        return harness.current
    }

    function test_ctrlNOpensTheCampaignEditorAndEscapeLeavesIt() {
        const harness = open()
        keySequence(StandardKey.New)
        tryCompare(harness.stack, "depth", 2)
        compare(harness.current.objectName, "campaignEditScreen")
        // Ctrl+N belongs to the list, not to the editor over it.
        keySequence(StandardKey.New)
        compare(harness.stack.depth, 2)
        keyClick(Qt.Key_Escape)
        tryCompare(harness.stack, "depth", 1)
        compare(Fixtures.stored("campaigns").length, 0)
    }

    // Each tab with a list: its Ctrl+digit selects it, Ctrl+N opens its own editor, and
    // Escape and Alt+Left go back, one screen at a time.
    function test_tabsAndTheirNewItem_data() {
        return [
            { tag: "characters", key: Qt.Key_1, tab: 0, opens: "characterEditScreen" },
            { tag: "sessions", key: Qt.Key_2, tab: 1, opens: "sessionEditScreen" },
            { tag: "encounters", key: Qt.Key_4, tab: 3, opens: "newEncounterSheet" }
        ]
    }

    function test_tabsAndTheirNewItem(data) {
        Fixtures.addCampaign("Keys")
        const harness = open()
        const detail = openCampaign(harness)
        // Start elsewhere so that the key really moves.
        keyClick(Qt.Key_5, Qt.ControlModifier)
        tryCompare(detail, "currentTab", 4)
        keyClick(data.key, Qt.ControlModifier)
        tryCompare(detail, "currentTab", data.tab)
        tryVerify(() => page(harness) && page(harness).visible)

        keySequence(StandardKey.New)
        if (data.opens === "newEncounterSheet") {
            let drawer = null
            tryVerify(() => (drawer = findChild(detail, "newEncounterSheet")) !== null)
            tryCompare(drawer, "opened", true)
            // The sheet is a popup: Escape closes it and nothing else.
            keyClick(Qt.Key_Escape)
            // Closed, the sheet goes away with what it held.
            tryVerify(() => findChild(detail, "newEncounterSheet") === null)
            compare(harness.current, detail)
        } else {
            tryCompare(harness.stack, "depth", 3)
            compare(harness.current.objectName, data.opens)
            keyClick(Qt.Key_Escape)
            tryCompare(harness.stack, "depth", 2)
            compare(detail.currentTab, data.tab)
        }
        keyClick(Qt.Key_Left, Qt.AltModifier)
        tryCompare(harness.stack, "depth", 1)
        compare(harness.current.objectName, "campaignsScreen")
    }

    // With a dialog open only the dialog's own keys work: Escape closes it and nothing else.
    function test_aDialogKeepsTheKeys_data() {
        return [
            { tag: "Ctrl+N", key: Qt.Key_N, modifiers: Qt.ControlModifier },
            { tag: "Ctrl+1", key: Qt.Key_1, modifiers: Qt.ControlModifier },
            { tag: "Ctrl+R", key: Qt.Key_R, modifiers: Qt.ControlModifier },
            { tag: "Alt+Left", key: Qt.Key_Left, modifiers: Qt.AltModifier },
            { tag: "F1", key: Qt.Key_F1, modifiers: Qt.NoModifier }
        ]
    }

    function test_aDialogKeepsTheKeys(data) {
        const id = Fixtures.addCampaign("Doomed")
        Fixtures.addEncounter(id)
        const harness = open()
        Navigator.push("CampaignDetailScreen", { campaignId: id, currentTab: 3 })
        const detail = harness.current
        tryVerify(() => page(harness) && page(harness).visible)
        const dialog = findChild(page(harness), "deleteEncounterDialog")
        dialog.open()
        tryCompare(dialog, "opened", true)

        keyClick(data.key, data.modifiers)
        compare(harness.current, detail)
        compare(detail.currentTab, 3)
        verify(!findChild(detail, "newEncounterSheet"))
        verify(!sheet(harness).visible)
        verify(!harness.shortcuts.rollSheet.visible)
        verify(dialog.visible)

        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)
        compare(harness.current, detail)
        compare(Fixtures.stored("encounters").length, 1)
    }

    function test_questionMarkTypesInFieldsAndOpensTheSheetElsewhere() {
        const harness = open()
        keySequence(StandardKey.New)
        tryCompare(harness.stack, "depth", 2)
        const name = findChild(harness.current, "nameField")
        tryVerify(() => name.input.activeFocus)
        type("Who?")
        compare(name.text, "Who?")
        verify(!sheet(harness).visible)

        // F1 opens it from the field; Escape closes only the sheet.
        keyClick(Qt.Key_F1)
        tryCompare(sheet(harness), "opened", true)
        keyClick(Qt.Key_Escape)
        tryCompare(sheet(harness), "visible", false)
        compare(harness.stack.depth, 2)
        compare(name.text, "Who?")

        // Outside a text field "?" opens it too.
        findChild(harness.current, "saveButton").forceActiveFocus()
        keyClick("?")
        tryCompare(sheet(harness), "opened", true)
        keyClick(Qt.Key_Escape)
        tryCompare(sheet(harness), "visible", false)
    }

    // Every agreed shortcut is listed, in its group, as the platform writes it.
    function test_theSheetListsEveryShortcut() {
        const harness = open()
        keyClick(Qt.Key_F1)
        const shown = sheet(harness)
        tryCompare(shown, "opened", true)
        const groups = itemsNamed(shown.contentItem, "shortcutGroup").map(g => g.title)
        compare(groups, ["General", "Campaign", "Combat tracker", "Player view"])
        const rows = {}
        for (const row of itemsNamed(shown.contentItem, "shortcutRow"))
            rows[row.description] = row.keys.join(" ")
        const keyText = (key) => KeySequenceText.nativeText(key)
        const expected = {
            "New campaign, or new item on the current tab": keyText(StandardKey.New),
            "Go to the search field": keyText(StandardKey.Find),
            "Open the dice roller": "Ctrl+R",
            "Go back": "Esc " + keyText(StandardKey.Back),
            "Show this list of shortcuts": keyText(StandardKey.HelpContents) + " ?",
            "Characters": "Ctrl+1", "Sessions": "Ctrl+2", "Oracle": "Ctrl+3", "Encounters": "Ctrl+4", "Info": "Ctrl+5",
            "Next turn": "Ctrl+Return Ctrl+Enter",
            "Damage the current combatant": "Ctrl+D",
            "Heal the current combatant": "Ctrl+H",
            "Roll initiative": "Ctrl+I",
            "Edit the current combatant's conditions": "Ctrl+K",
            "Undo": keyText(StandardKey.Undo),
            "Redo": keyText(StandardKey.Redo),
            "Open the player view": "Ctrl+Shift+P",
            "Leave full screen": "Esc"
        }
        for (const description in expected)
            compare(rows[description], expected[description], description)
        verify(rows["Full screen on or off"].split(" ")[0] === "F11")
        compare(keyText(StandardKey.Back), "Alt+Left")
    }

    function test_ctrlFSearchesTheBestiary() {
        const id = Fixtures.addCampaign("Hunt")
        const harness = open()
        Navigator.push("CampaignDetailScreen", { campaignId: id, currentTab: 3 })
        tryVerify(() => page(harness) && page(harness).visible)
        keySequence(StandardKey.New)
        let drawer = null
        tryVerify(() => (drawer = findChild(harness.current, "newEncounterSheet")) !== null)
        tryCompare(drawer, "opened", true)
        const search = findChild(findChild(drawer, "searchField"), "input")
        const list = findChild(drawer, "bestiaryList")
        const everything = list.count
        verify(!search.activeFocus)

        keySequence(StandardKey.Find)
        tryVerify(() => search.activeFocus)
        type("goblin")
        compare(search.text, "goblin")
        tryVerify(() => list.count > 0 && list.count < everything)
        // Again from elsewhere in the sheet: the search is selected, ready to be replaced.
        findChild(drawer, "startCombatButton").forceActiveFocus()
        keySequence(StandardKey.Find)
        tryVerify(() => search.activeFocus)
        compare(search.selectedText, "goblin")
    }

    function test_ctrlROpensTheDiceRollerOnEveryScreen() {
        const id = Fixtures.addCampaign("Dice")
        const harness = open()
        const roller = harness.shortcuts.rollSheet
        for (const screen of ["CampaignsScreen", "CampaignDetailScreen"]) {
            if (screen !== "CampaignsScreen")
                Navigator.push(screen, { campaignId: id, currentTab: 1 })
            keyClick(Qt.Key_R, Qt.ControlModifier)
            tryCompare(roller, "opened", true)
            keyClick(Qt.Key_Escape)
            tryCompare(roller, "visible", false)
            compare(harness.current.objectName, screen === "CampaignsScreen" ? "campaignsScreen" : "campaignDetailScreen")
        }
    }

    function test_toolTipsNameTheirKeys() {
        const id = Fixtures.addCampaign("Tips")
        const harness = open()
        compare(findChild(harness.current, "newCampaignButton").ToolTip.text, "New campaign (Ctrl+N)")
        compare(findChild(harness.current, "diceButton").toolTipText, "Roll dice (Ctrl+R)")
        Navigator.push("CampaignDetailScreen", { campaignId: id, currentTab: 1 })
        const detail = harness.current
        compare(findChild(page(harness), "fab-sessions").ToolTip.text, "New session (Ctrl+N)")
        compare(findChild(detail.header, "backButton").toolTipText, "Back (Alt+Left)")
        const tabs = findChild(detail, "navigationBar").destinations.map(d => d.toolTip)
        compare(tabs, ["Characters (Ctrl+1)", "Sessions (Ctrl+2)", "Oracle (Ctrl+3)", "Encounters (Ctrl+4)", "Info (Ctrl+5)"])
    }
}
