import QtQuick
import QtQuick.Controls
import QtTest
import Questory

TestCase {
    id: testCase
    name: "CampaignEditScreen"
    when: windowShown
    visible: true
    width: 1200
    height: 800

    Component { id: harnessComponent; AppHarness {} }

    function init() { Fixtures.reset() }

    function openHarness(width) {
        const harness = createTemporaryObject(harnessComponent, testCase, { width: width || 800, height: 700 })
        verify(harness)
        waitForRendering(harness)
        return harness
    }

    function openNewEditor(harness) {
        mouseClick(findChild(harness.current, "newCampaignButton"))
        tryCompare(harness.stack, "depth", 2)
        return harness.current
    }

    function typeInto(screen, fieldName, text) {
        const field = findChild(screen, fieldName)
        field.input.forceActiveFocus()
        field.input.selectAll()
        keySequence(StandardKey.Delete)
        for (const c of text)
            keyClick(c)
        return field
    }

    function test_blankNameIsRefused() {
        const harness = openHarness()
        const editor = openNewEditor(harness)
        typeInto(editor, "nameField", "   ")
        mouseClick(findChild(editor, "saveButton"))
        compare(Messages.lastMessage, "Enter a campaign name")
        tryVerify(() => findChild(harness, "messageBar").shown)
        compare(findChild(harness, "messageText").text, "Enter a campaign name")
        wait(20)
        compare(harness.stack.depth, 2)
        compare(Fixtures.stored("campaigns").length, 0)
    }

    function test_newCampaignIsTrimmedAndOpensItsDetail() {
        Fixtures.addCampaign("Older")
        const harness = openHarness()
        const editor = openNewEditor(harness)
        compare(findChild(findChild(editor, "editTitleBar"), "titleLabel").text, "New campaign")
        compare(findChild(editor, "saveButton").text, "Create campaign")
        verify(!findChild(editor, "deleteButton").visible)
        compare(findChild(editor, "editionBox").currentValue, "5e")
        typeInto(editor, "nameField", "  Curse of Strahd  ")
        typeInto(editor, "dmField", " Ada ")
        mouseClick(findChild(editor, "saveButton"))

        tryCompare(harness.stack, "depth", 2)
        tryCompare(harness.current, "objectName", "campaignDetailScreen")
        const stored = Fixtures.stored("campaigns")
        compare(stored.length, 2)
        const created = stored.find(c => c.name === "Curse of Strahd")
        verify(created)
        compare(created.dmName, "Ada")
        compare(harness.current.campaignId, created.id)

        // Back from the detail lands on the list, with the new campaign first.
        Navigator.pop()
        tryCompare(harness.stack, "depth", 1)
        const list = findChild(harness.current, "campaignList")
        tryCompare(list, "count", 2)
        compare(findChild(list.itemAtIndex(0), "cardName").text, "Curse of Strahd")
    }

    function test_enterSubmitsTheName() {
        const harness = openHarness()
        const editor = openNewEditor(harness)
        typeInto(editor, "nameField", "Quick")
        keyClick(Qt.Key_Return)
        tryCompare(harness.current, "objectName", "campaignDetailScreen")
        compare(Fixtures.stored("campaigns")[0].name, "Quick")
    }

    function test_escapeLeavesWithoutSaving() {
        const harness = openHarness()
        const editor = openNewEditor(harness)
        typeInto(editor, "nameField", "Unsaved")
        keyClick(Qt.Key_Escape)
        // Something was typed: the editor asks first; Enter discards.
        const dialog = findChild(editor, "discardChangesDialog")
        tryCompare(dialog, "opened", true)
        keyClick(Qt.Key_Return)
        tryCompare(harness.stack, "depth", 1)
        compare(Fixtures.stored("campaigns").length, 0)
    }

    function test_changingOnlyTheEditionStoresIt() {
        const id = Fixtures.addCampaign("Keep", "5e", "DM", "Story")
        const harness = openHarness()
        Navigator.push("CampaignEditScreen", { campaignId: id })
        const editor = harness.current
        compare(findChild(findChild(editor, "editTitleBar"), "titleLabel").text, "Edit campaign")
        compare(findChild(editor, "saveButton").text, "Save")
        compare(findChild(editor, "nameField").text, "Keep")
        const box = findChild(editor, "editionBox")
        box.currentIndex = box.indexOfValue("5.5e")
        compare(box.comboBox.displayText, "D&D 5.5e (2024)")
        mouseClick(findChild(editor, "saveButton"))
        tryCompare(harness.stack, "depth", 1)
        const stored = Fixtures.stored("campaigns")
        compare(stored[0].edition, "5.5e")
        compare(stored[0].name, "Keep")
        compare(stored[0].dmName, "DM")
        compare(stored[0].description, "Story")
    }

    function test_cancelledDeletionChangesNothing() {
        const id = Fixtures.addCampaign("Safe")
        const harness = openHarness()
        Navigator.push("CampaignEditScreen", { campaignId: id })
        const editor = harness.current
        mouseClick(findChild(editor, "deleteButton"))
        const dialog = findChild(editor, "confirmDeleteDialog")
        tryCompare(dialog, "opened", true)
        compare(dialog.title, "Delete this campaign?")
        compare(dialog.message, "Linked characters, sessions, and encounters will also be deleted.")
        mouseClick(findChild(dialog.footer, "cancelButton"))
        tryCompare(dialog, "visible", false)
        compare(harness.stack.depth, 2)
        compare(Fixtures.stored("campaigns").length, 1)

        // Escape counts as no too.
        mouseClick(findChild(editor, "deleteButton"))
        tryCompare(dialog, "opened", true)
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)
        compare(harness.stack.depth, 2)
        compare(Fixtures.stored("campaigns").length, 1)
    }

    function test_confirmedDeletionCascadesAndShowsTheList() {
        const doomed = Fixtures.addCampaign("Doomed")
        const kept = Fixtures.addCampaign("Kept")
        for (let i = 0; i < 3; ++i)
            Fixtures.addCharacter(doomed)
        Fixtures.addCharacter(kept)
        Fixtures.addSession(doomed, "a")
        Fixtures.addSession(doomed, "b")
        Fixtures.addEncounter(doomed)
        Fixtures.addEncounter(kept)

        const harness = openHarness()
        Navigator.push("CampaignDetailScreen", { campaignId: doomed })
        mouseClick(findChild(harness.current, "editCampaignButton"))
        tryCompare(harness.stack, "depth", 3)
        const editor = harness.current
        mouseClick(findChild(editor, "deleteButton"))
        const dialog = findChild(editor, "confirmDeleteDialog")
        tryCompare(dialog, "opened", true)
        keyClick(Qt.Key_Return)

        tryCompare(harness.stack, "depth", 1)
        compare(harness.current.objectName, "campaignsScreen")
        compare(Fixtures.stored("campaigns").map(c => c.name), ["Kept"])
        compare(Fixtures.stored("characters").length, 1)
        compare(Fixtures.stored("sessions").length, 0)
        compare(Fixtures.stored("encounters").length, 1)
        tryCompare(findChild(harness.current, "campaignList"), "count", 1)
    }

    function test_titleFollowsTheWindowWidth_data() {
        return [
            { tag: "350", width: 350, size: 15, spacing: 0.2, lines: 4, bar: 80 },
            { tag: "420", width: 420, size: 16, spacing: 0.2, lines: 4, bar: 80 },
            { tag: "479", width: 479, size: 16, spacing: 0.2, lines: 4, bar: 80 },
            { tag: "480", width: 480, size: 20, spacing: 1.2, lines: 1, bar: 56 }
        ]
    }

    function test_titleFollowsTheWindowWidth(data) {
        const harness = openHarness(data.width)
        const editor = openNewEditor(harness)
        const bar = findChild(editor, "editTitleBar")
        const title = findChild(bar, "titleLabel")
        compare(title.font.pixelSize, data.size)
        fuzzyCompare(title.font.letterSpacing, data.spacing, 0.02)
        compare(title.maximumLineCount, data.lines)
        compare(bar.height, data.bar)
    }
}
