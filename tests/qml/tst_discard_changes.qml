import QtQuick
import QtQuick.Controls
import QtTest
import Questory

// Leaving an editor: at once when nothing changed, after "Discard changes?" otherwise.
TestCase {
    id: testCase
    name: "DiscardChanges"
    when: windowShown
    visible: true
    width: 1200
    height: 800

    Component { id: harnessComponent; AppHarness {} }

    function init() { Fixtures.reset() }

    // Opens the editor over a campaign's detail (depth 3); returns the harness.
    function openEditor(data) {
        const id = Fixtures.addCampaign("Home", "5e", "Ada", "Story")
        let properties = { campaignId: id }
        if (data.existing && data.screen === "SessionEditScreen") {
            Fixtures.addSession(id, "Old", "2025-03-14T20:15:00", "Sum", "Gold")
        }
        if (data.existing && data.screen === "CharacterEditScreen") {
            Fixtures.addCharacter(id)
            properties.character = Fixtures.characters(id)[0]
        }
        if (data.screen === "CampaignEditScreen" && !data.existing)
            properties.campaignId = ""
        const harness = createTemporaryObject(harnessComponent, testCase, { width: 800, height: 700 })
        verify(harness)
        harness.forceActiveFocus()
        Navigator.push("CampaignDetailScreen", { campaignId: id, currentTab: 1 })
        if (data.existing && data.screen === "SessionEditScreen") {
            const list = findChild(findChild(harness.current, "tabPage").item, "sessionList")
            tryVerify(() => list.itemAtIndex(0) !== null)
            waitForRendering(list)
            mouseClick(list.itemAtIndex(0))
        } else {
            Navigator.push(data.screen, properties)
        }
        tryCompare(harness.stack, "depth", 3)
        waitForRendering(harness)
        return harness
    }

    function leave(harness, how) {
        if (how === "escape") {
            keyClick(Qt.Key_Escape)
        } else {
            const back = findChild(harness.current.header, "backButton")
            mouseClick(back)
        }
    }

    function type(text) {
        for (const c of text)
            keyClick(c)
    }

    function editors() {
        const rows = []
        for (const screen of [{ name: "CampaignEditScreen", field: "nameField" },
                              { name: "SessionEditScreen", field: "titleField" },
                              { name: "CharacterEditScreen", field: "nameField" }])
            for (const existing of [false, true])
                for (const how of ["escape", "back"])
                    rows.push({ tag: screen.name + (existing ? " existing " : " new ") + how, screen: screen.name,
                                field: screen.field, existing: existing, how: how })
        return rows
    }

    function test_untouchedEditorLeavesWithoutAsking_data() { return editors() }

    function test_untouchedEditorLeavesWithoutAsking(data) {
        const harness = openEditor(data)
        const editor = harness.current
        verify(!editor.modified)
        leave(harness, data.how)
        tryCompare(harness.stack, "depth", 2)
        verify(!findChild(Overlay.overlay, "discardChangesDialog") || !findChild(Overlay.overlay, "discardChangesDialog").visible)
    }

    function test_typedTextIsOnlyDiscardedWhenConfirmed_data() { return editors() }

    function test_typedTextIsOnlyDiscardedWhenConfirmed(data) {
        const harness = openEditor(data)
        const editor = harness.current
        const stored = JSON.stringify([Fixtures.stored("campaigns"), Fixtures.stored("sessions"), Fixtures.stored("characters")])
        const field = findChild(editor, data.field)
        field.input.forceActiveFocus()
        type("zz")
        verify(editor.modified)

        leave(harness, data.how)
        const dialog = findChild(editor, "discardChangesDialog")
        tryCompare(dialog, "opened", true)
        compare(dialog.title, "Discard changes?")
        compare(dialog.message, "The changes you made here will be lost.")
        compare(findChild(dialog.footer, "confirmButton").text, "Discard")
        compare(findChild(dialog.footer, "cancelButton").text, "Keep editing")

        // Keep editing: everything stays as typed.
        mouseClick(findChild(dialog.footer, "cancelButton"))
        tryCompare(dialog, "visible", false)
        compare(harness.stack.depth, 3)
        verify(field.text.endsWith("zz"))

        // Enter on "Keep editing", reached with Tab, keeps editing too.
        leave(harness, data.how)
        tryCompare(dialog, "opened", true)
        const keep = findChild(dialog.footer, "cancelButton")
        for (let i = 0; i < 4 && testCase.Window.window.activeFocusItem !== keep; ++i)
            keyClick(Qt.Key_Tab)
        compare(testCase.Window.window.activeFocusItem, keep)
        keyClick(Qt.Key_Return)
        tryCompare(dialog, "visible", false)
        compare(harness.stack.depth, 3)

        // Escape on the question also keeps editing.
        leave(harness, data.how)
        tryCompare(dialog, "opened", true)
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)
        compare(harness.stack.depth, 3)

        // Discard leaves, and nothing was stored.
        leave(harness, data.how)
        tryCompare(dialog, "opened", true)
        keyClick(Qt.Key_Return)
        tryCompare(harness.stack, "depth", 2)
        compare(JSON.stringify([Fixtures.stored("campaigns"), Fixtures.stored("sessions"), Fixtures.stored("characters")]),
                stored)
    }

    function test_typingBackToTheStartCountsAsUnchanged() {
        const harness = openEditor({ screen: "CampaignEditScreen", existing: true })
        const editor = harness.current
        const field = findChild(editor, "nameField")
        field.input.forceActiveFocus()
        field.input.cursorPosition = field.text.length
        keyClick("x")
        verify(editor.modified)
        keyClick(Qt.Key_Backspace)
        verify(!editor.modified)
        keyClick(Qt.Key_Escape)
        tryCompare(harness.stack, "depth", 2)
    }

    function test_questionInEveryLanguage_data() {
        return [
            { tag: "de", title: "Änderungen verwerfen?", discard: "Verwerfen", keep: "Weiter bearbeiten" },
            { tag: "es", title: "¿Descartar los cambios?", discard: "Descartar", keep: "Seguir editando" },
            { tag: "fr", title: "Abandonner les modifications ?", discard: "Abandonner", keep: "Continuer à modifier" },
            { tag: "it", title: "Scartare le modifiche?", discard: "Scarta", keep: "Continua a modificare" }
        ]
    }

    function test_questionInEveryLanguage(data) {
        SagabinderApp.setLocale(data.tag)
        tryCompare(SagabinderApp, "language", data.tag)
        const harness = openEditor({ screen: "CampaignEditScreen", existing: false })
        const editor = harness.current
        findChild(editor, "nameField").input.forceActiveFocus()
        type("a")
        keyClick(Qt.Key_Escape)
        const dialog = findChild(editor, "discardChangesDialog")
        tryCompare(dialog, "opened", true)
        compare(dialog.title, data.title)
        compare(findChild(dialog.footer, "confirmButton").text, data.discard)
        compare(findChild(dialog.footer, "cancelButton").text, data.keep)
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)
    }
}
