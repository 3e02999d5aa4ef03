import QtQuick
import QtQuick.Controls
import QtTest
import Questory

// A game master at a laptop: everything through the keyboard, on the real screens.
TestCase {
    id: testCase
    name: "Keyboard"
    when: windowShown
    visible: true
    width: 1200
    height: 800

    Component { id: harnessComponent; AppHarness {} }

    function init() { Fixtures.reset() }

    function open(width, height) {
        const harness = createTemporaryObject(harnessComponent, testCase, { width: width || 800, height: height || 700 })
        verify(harness)
        waitForRendering(harness)
        // The window has the keyboard, as the program's window has once it is shown.
        harness.forceActiveFocus()
        return harness
    }

    function focused() { return testCase.Window.window.activeFocusItem }

    // Presses Tab (or Shift+Tab) until `wanted` has the focus; fails after `limit` presses.
    function tabTo(wanted, limit, backwards) {
        verify(wanted, "nothing to tab to")
        for (let i = 0; i < (limit || 30); ++i) {
            if (focused() === wanted)
                return
            keyClick(Qt.Key_Tab, backwards ? Qt.ShiftModifier : Qt.NoModifier)
        }
        compare(focused(), wanted, "Tab never reached " + wanted.objectName)
    }

    function type(text) {
        for (const c of text)
            keyClick(c)
    }

    function sessionsPage(harness) { return findChild(harness.stack.get(1), "tabPage").item }

    function test_aWholeSessionWithKeysOnly() {
        const harness = open(800, 700)

        // The floating button: reachable, marked while focused, pressed with Enter.
        const fab = findChild(harness.current, "newCampaignButton")
        tabTo(fab)
        verify(fab.visualFocus)
        verify(findChild(fab, "focusRing").visible)
        keyClick(Qt.Key_Return)
        tryCompare(harness.stack, "depth", 2)
        const editor = harness.current
        compare(editor.objectName, "campaignEditScreen")

        // The name field has the focus; Tab walks the form, the description included.
        tryVerify(() => findChild(editor, "nameField").input.activeFocus)
        type("Tomb")
        tabTo(findChild(editor, "dmField").input)
        type("Ada")
        tabTo(findChild(editor, "descriptionField").input)
        type("Below")
        keyClick(Qt.Key_Tab)
        const save = findChild(editor, "saveButton")
        compare(focused(), save)
        compare(findChild(editor, "descriptionField").text, "Below")
        keyClick(Qt.Key_Return)

        tryCompare(harness.current, "objectName", "campaignDetailScreen")
        compare(harness.stack.depth, 2)
        const stored = Fixtures.stored("campaigns")
        compare(stored.length, 1)
        compare([stored[0].name, stored[0].dmName, stored[0].description], ["Tomb", "Ada", "Below"])

        // To the Sessions tab, and a new session from its button.
        const detail = harness.current
        tabTo(findChild(detail, "destination1"))
        keyClick(Qt.Key_Return)
        tryCompare(detail, "currentTab", 1)
        tryVerify(() => sessionsPage(harness) && sessionsPage(harness).objectName === "sessionsScreen")
        tabTo(findChild(sessionsPage(harness), "fab-sessions"))
        keyClick(Qt.Key_Space)
        tryCompare(harness.stack, "depth", 3)
        const sessionEditor = harness.current
        tryVerify(() => findChild(sessionEditor, "titleField").input.activeFocus)
        type("Crypt")
        tabTo(findChild(sessionEditor, "summaryField").input)
        type("Bones")
        // Tab leaves a multi-line field instead of typing a tab.
        keyClick(Qt.Key_Tab)
        compare(findChild(sessionEditor, "summaryField").text, "Bones")
        compare(focused(), findChild(sessionEditor, "notesField").input)
        keySequence(StandardKey.Save)

        tryCompare(harness.stack, "depth", 2)
        const sessions = Fixtures.stored("sessions")
        compare(sessions.length, 1)
        compare([sessions[0].title, sessions[0].summary], ["Crypt", "Bones"])
        tryCompare(findChild(sessionsPage(harness), "sessionList"), "count", 1)

        // Back to the campaigns, and into the campaign again through its card.
        keyClick(Qt.Key_Escape)
        tryCompare(harness.stack, "depth", 1)
        const list = findChild(harness.current, "campaignList")
        tryCompare(list, "count", 1)
        const card = list.itemAtIndex(0)
        tabTo(card)
        verify(findChild(card, "focusRing").visible)
        keyClick(Qt.Key_Enter)
        tryCompare(harness.current, "objectName", "campaignDetailScreen")
    }

    function test_shiftTabLeavesAMultiLineFieldBackwards() {
        const harness = open()
        Navigator.push("CampaignEditScreen", {})
        const editor = harness.current
        const description = findChild(editor, "descriptionField")
        description.input.forceActiveFocus()
        type("x")
        keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
        compare(focused(), findChild(editor, "dmField").input)
        compare(description.text, "x")
    }

    function test_ctrlSSavesEveryEditor_data() {
        return [
            { tag: "new campaign", screen: "CampaignEditScreen", field: "nameField", key: "campaigns", name: "name" },
            { tag: "new session", screen: "SessionEditScreen", field: "titleField", key: "sessions", name: "title" },
            { tag: "new character", screen: "CharacterEditScreen", field: "nameField", key: "characters", name: "name" }
        ]
    }

    function test_ctrlSSavesEveryEditor(data) {
        const id = Fixtures.addCampaign("Home")
        const before = Fixtures.stored(data.key).length
        const harness = open()
        Navigator.push("CampaignDetailScreen", { campaignId: id })
        // A new campaign comes without one; sessions and characters belong to it.
        Navigator.push(data.screen, data.screen === "CampaignEditScreen" ? {} : { campaignId: id })
        const editor = harness.current
        const field = findChild(editor, data.field)
        field.input.forceActiveFocus()
        type("Saved")
        keySequence(StandardKey.Save)
        tryVerify(() => Fixtures.stored(data.key).length === before + 1)
        compare(Fixtures.stored(data.key).filter(r => r[data.name] === "Saved").length, 1)
        tryVerify(() => harness.current !== editor)
    }

    function test_ctrlSSavesAnExistingCharacter() {
        const id = Fixtures.addCampaign("Home")
        Fixtures.addCharacter(id)
        const harness = open()
        const character = Fixtures.characters(id)[0]
        Navigator.push("CampaignDetailScreen", { campaignId: id })
        Navigator.push("CharacterEditScreen", { campaignId: id, character: character })
        const editor = harness.current
        findChild(editor, "nameField").input.forceActiveFocus()
        findChild(editor, "nameField").input.selectAll()
        type("Vex")
        keySequence(StandardKey.Save)
        tryCompare(harness.stack, "depth", 2)
        compare(Fixtures.stored("characters")[0].name, "Vex")
    }

    function test_enterAndSpacePressTheFocusedButton_data() {
        return [{ tag: "Return", key: Qt.Key_Return }, { tag: "Enter", key: Qt.Key_Enter },
                { tag: "Space", key: Qt.Key_Space }]
    }

    function test_enterAndSpacePressTheFocusedButton(data) {
        const id = Fixtures.addCampaign("Doomed")
        const harness = open()
        Navigator.push("CampaignEditScreen", { campaignId: id })
        const editor = harness.current
        const remove = findChild(editor, "deleteButton")
        tabTo(remove)
        verify(findChild(remove, "focusRing").visible)
        keyClick(data.key)
        const dialog = findChild(editor, "confirmDeleteDialog")
        tryCompare(dialog, "opened", true)
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)
        compare(Fixtures.stored("campaigns").length, 1)
    }

    function test_focusScrollsIntoView() {
        const id = Fixtures.addCampaign("Log")
        const harness = open(800, 400)
        Navigator.push("CampaignDetailScreen", { campaignId: id, currentTab: 1 })
        Navigator.push("SessionEditScreen", { campaignId: id })
        const editor = harness.current
        const form = findChild(editor, "sessionForm")
        compare(form.contentY, 0)
        const save = findChild(editor, "saveButton")
        tabTo(save)
        // The Save button below the fold is scrolled up into the window.
        const shown = save.mapToItem(form, 0, 0, save.width, save.height)
        verify(shown.y >= 0 && shown.y + shown.height <= form.height, JSON.stringify(shown))
        keyClick(Qt.Key_Return)
        tryCompare(harness.stack, "depth", 2)
        compare(Fixtures.stored("sessions").length, 1)
    }
}
