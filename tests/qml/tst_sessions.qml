import QtQuick
import QtQuick.Controls
import QtTest
import Questory

TestCase {
    id: testCase
    name: "Sessions"
    when: windowShown
    visible: true
    width: 1200
    // Tall enough for the whole session form, buttons included.
    height: 1100

    Component { id: harnessComponent; AppHarness {} }

    function init() { Fixtures.reset() }

    // The sessions tab of a campaign.
    function openSessions(campaignId) {
        const harness = createTemporaryObject(harnessComponent, testCase, { width: 800, height: 1050 })
        verify(harness)
        Navigator.push("CampaignDetailScreen", { campaignId: campaignId, currentTab: 1 })
        tryCompare(harness.stack, "depth", 2)
        const page = findChild(harness.current, "tabPage").item
        compare(page.objectName, "sessionsScreen")
        waitForRendering(harness)
        return harness
    }

    function sessionsPage(harness) { return findChild(harness.stack.get(1), "tabPage").item }

    function cards(harness) {
        const list = findChild(sessionsPage(harness), "sessionList")
        const result = []
        for (let i = 0; i < list.count; ++i) {
            list.positionViewAtIndex(i, ListView.Visible)
            result.push(list.itemAtIndex(i))
        }
        return result
    }

    function openNewSession(harness) {
        mouseClick(findChild(sessionsPage(harness), "fab-sessions"))
        tryCompare(harness.stack, "depth", 3)
        return harness.current
    }

    function test_emptyState() {
        const harness = openSessions(Fixtures.addCampaign("Quiet"))
        const page = sessionsPage(harness)
        verify(findChild(page, "emptyState").visible)
        verify(!findChild(page, "sessionList").visible)
    }

    function test_highestNumberFirstWithCardDetails() {
        const id = Fixtures.addCampaign("Log")
        Fixtures.addSession(id, "First", "2025-03-05T19:00:00", "", "")
        Fixtures.addSession(id, "", "2025-03-12T19:00:00", "A summary", "120 gp")
        Fixtures.addSession(id, "Third", "2025-03-19T19:00:00")
        const harness = openSessions(id)
        const list = cards(harness)
        compare(list.map(c => findChild(c, "sessionBadge").text), ["Session 3", "Session 2", "Session 1"])
        compare(findChild(list[0], "sessionTitle").text, "Third")
        // An empty stored title reads "Untitled".
        compare(findChild(list[1], "sessionTitle").text, "Untitled")
        compare(findChild(list[1], "sessionSummary").text, "A summary")
        verify(findChild(list[1], "sessionSummary").visible)
        compare(findChild(list[1], "sessionLoot").text, "120 gp")
        verify(!findChild(list[0], "sessionSummary").visible)
        compare(findChild(list[2], "sessionDate").text, "5 Mar 2025")
    }

    function test_newSessionWithoutTitleUsesTheCatalogueWord_data() {
        return [{ tag: "English", language: "en", title: "Session" }, { tag: "Italian", language: "it", title: "Sessione" }]
    }

    function test_newSessionWithoutTitleUsesTheCatalogueWord(data) {
        SagabinderApp.setLocale(data.language)
        const id = Fixtures.addCampaign("Log")
        const harness = openSessions(id)
        const editor = openNewSession(harness)
        mouseClick(findChild(editor, "saveButton"))
        tryCompare(harness.stack, "depth", 2)
        const stored = Fixtures.stored("sessions")
        compare(stored.length, 1)
        compare(stored[0].title, data.title)
        compare(stored[0].number, 1)
        tryCompare(findChild(cards(harness)[0], "sessionTitle"), "text", data.title)
    }

    function test_untouchedDateKeepsTheCreationMoment() {
        const id = Fixtures.addCampaign("Log")
        const harness = openSessions(id)
        const before = Date.now()
        const editor = openNewSession(harness)
        compare(findChild(findChild(editor, "sessionTitleBar"), "titleLabel").text, "New session")
        mouseClick(findChild(editor, "saveButton"))
        tryCompare(harness.stack, "depth", 2)
        const stored = new Date(Fixtures.stored("sessions")[0].date)
        // The moment the editor opened, not a day at midnight.
        verify(Math.abs(stored.getTime() - before) < 5000, stored)
    }

    function test_pickedDayIsStoredAtMidnight() {
        const id = Fixtures.addCampaign("Log")
        Fixtures.addSession(id, "Old", "2025-03-14T20:15:00")
        const harness = openSessions(id)
        mouseClick(cards(harness)[0])
        tryCompare(harness.stack, "depth", 3)
        const editor = harness.current
        compare(findChild(editor, "dateText").text, "Friday 14 March 2025")
        mouseClick(findChild(editor, "dateButton"))
        const picker = findChild(editor, "datePicker")
        tryCompare(picker, "opened", true)
        const day = findChild(picker.contentItem, "day-21")
        verify(day)
        mouseClick(day)
        mouseClick(findChild(picker.footer, "okButton"))
        tryCompare(picker, "visible", false)
        compare(findChild(editor, "dateText").text, "Friday 21 March 2025")
        mouseClick(findChild(editor, "saveButton"))
        tryCompare(harness.stack, "depth", 2)
        compare(Fixtures.stored("sessions")[0].date, "2025-03-21T00:00:00.000")
    }

    function test_cancelledPickerKeepsTheDate() {
        const id = Fixtures.addCampaign("Log")
        Fixtures.addSession(id, "Old", "2025-03-14T20:15:00")
        const harness = openSessions(id)
        mouseClick(cards(harness)[0])
        tryCompare(harness.stack, "depth", 3)
        const editor = harness.current
        mouseClick(findChild(editor, "dateButton"))
        const picker = findChild(editor, "datePicker")
        tryCompare(picker, "opened", true)
        mouseClick(findChild(picker.contentItem, "day-2"))
        keyClick(Qt.Key_Escape)
        tryCompare(picker, "visible", false)
        compare(findChild(editor, "dateText").text, "Friday 14 March 2025")
    }

    function test_pickerStaysWithinTheRange() {
        const id = Fixtures.addCampaign("Log")
        Fixtures.addSession(id, "Early", "2000-01-15T10:00:00")
        const harness = openSessions(id)
        mouseClick(cards(harness)[0])
        tryCompare(harness.stack, "depth", 3)
        const editor = harness.current
        mouseClick(findChild(editor, "dateButton"))
        const picker = findChild(editor, "datePicker")
        tryCompare(picker, "opened", true)
        verify(!findChild(picker.contentItem, "previousMonth").enabled)
        picker.shownYear = 2100
        picker.shownMonth = 0
        verify(!findChild(picker.contentItem, "nextMonth").enabled)
        verify(findChild(picker.contentItem, "day-1").selectable)
        verify(!findChild(picker.contentItem, "day-2").selectable)
        picker.reject()
    }

    function test_germanDatesUseGermanNames() {
        SagabinderApp.setLocale("de")
        const id = Fixtures.addCampaign("Log")
        Fixtures.addSession(id, "Alt", "2025-03-14T20:15:00")
        const harness = openSessions(id)
        compare(findChild(cards(harness)[0], "sessionDate").text, "14 März 2025")
        mouseClick(cards(harness)[0])
        tryCompare(harness.stack, "depth", 3)
        compare(findChild(harness.current, "dateText").text, "Freitag 14 März 2025")
        compare(findChild(findChild(harness.current, "sessionTitleBar"), "titleLabel").text, "Sitzung 1")
    }

    function test_editingKeepsNumberAndUpdates() {
        const id = Fixtures.addCampaign("Log")
        Fixtures.addSession(id, "One")
        Fixtures.addSession(id, "Two")
        const harness = openSessions(id)
        mouseClick(cards(harness)[0])
        tryCompare(harness.stack, "depth", 3)
        const editor = harness.current
        compare(findChild(editor, "saveButton").text, "Update")
        compare(findChild(findChild(editor, "sessionTitleBar"), "titleLabel").text, "Session 2")
        const title = findChild(editor, "titleField")
        title.text = "  Renamed  "
        findChild(editor, "lootField").text = " 3 gems "
        mouseClick(findChild(editor, "saveButton"))
        tryCompare(harness.stack, "depth", 2)
        const stored = Fixtures.stored("sessions").find(s => s.number === 2)
        compare(stored.title, "Renamed")
        compare(stored.loot, "3 gems")
    }

    function test_deletingClosesTheEditorAndKeepsOtherNumbers() {
        const id = Fixtures.addCampaign("Log")
        Fixtures.addSession(id, "One")
        Fixtures.addSession(id, "Two")
        Fixtures.addSession(id, "Three")
        const harness = openSessions(id)
        mouseClick(cards(harness)[1])
        tryCompare(harness.stack, "depth", 3)
        const editor = harness.current
        compare(findChild(editor, "deleteButton").text, "Delete session")
        mouseClick(findChild(editor, "deleteButton"))
        tryCompare(harness.stack, "depth", 2)
        tryCompare(findChild(sessionsPage(harness), "sessionList"), "count", 2)
        compare(cards(harness).map(c => findChild(c, "sessionBadge").text), ["Session 3", "Session 1"])
    }
}
