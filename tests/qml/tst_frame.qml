import QtQuick
import QtQuick.Controls
import QtTest
import Questory

// The window's frame around the screens: message bar, scrims, tooltips, the language
// menu and the wheel.
TestCase {
    id: testCase
    name: "Frame"
    when: windowShown
    visible: true
    width: 1200
    height: 800

    Component { id: harnessComponent; AppHarness {} }

    function init() { Fixtures.reset() }

    function cleanup() {
        const bar = findChild(Overlay.overlay, "messageBar")
        if (bar)
            bar.dismiss()
    }

    function open(width, height) {
        const harness = createTemporaryObject(harnessComponent, testCase, { width: width || 800, height: height || 700 })
        verify(harness)
        waitForRendering(harness)
        harness.forceActiveFocus()
        return harness
    }

    // The texts on screen in the popups' layer (tooltips, menus, dialogs).
    function shownTexts(item, found) {
        found = found || []
        if (!item || !item.visible || item.opacity === 0)
            return found
        if (item.text !== undefined && typeof item.text === "string" && item.font !== undefined)
            found.push({ text: item.text, rect: item.mapToItem(null, 0, 0, item.width, item.height) })
        for (let i = 0; i < item.children.length; ++i)
            shownTexts(item.children[i], found)
        return found
    }

    function overlaps(a, b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height
    }

    // The colour the window shows at a point inside the bar: its own, not a veil's or a
    // sheet's.
    function verifyBarOnTop(harness, bar) {
        tryVerify(() => bar.shown && bar.opacity === 1)
        const where = bar.mapToItem(harness, 5, bar.height / 2)
        let pixel
        // Until the popup's own opening animation has settled.
        tryVerify(() => {
            pixel = grabImage(harness).pixel(where.x, where.y)
            return Qt.colorEqual(pixel, Theme.inverseSurface)
        }, 5000, "bar shows " + pixel)
    }

    function test_messageBarStandsAboveSheetsAndDialogs() {
        const harness = open()
        const screen = harness.current
        const bar = findChild(Overlay.overlay, "messageBar")
        verify(bar, "the bar lives in the popups' layer")

        mouseClick(findChild(screen, "diceButton"))
        const sheet = findChild(screen, "rollSheet")
        tryCompare(sheet, "opened", true)
        Messages.show("Over the sheet")
        verifyBarOnTop(harness, bar)
        // A tap on the bar dismisses it and leaves the sheet open.
        mouseClick(bar)
        tryCompare(bar, "shown", false)
        verify(sheet.opened)
        sheet.close()
        tryCompare(sheet, "visible", false)

        screen._showAboutDialog()
        const dialog = findChild(screen, "aboutDialog")
        tryCompare(dialog, "opened", true)
        Messages.show("Over the dialog")
        verifyBarOnTop(harness, bar)
        dialog.close()
        tryCompare(dialog, "visible", false)
    }

    function test_messageBarKeepsClearOfTheNavigationBar_data() {
        return [{ tag: "360", width: 360 }, { tag: "430", width: 430 }, { tag: "1200", width: 1200 }]
    }

    function test_messageBarKeepsClearOfTheNavigationBar(data) {
        const harness = open(data.width, 700)
        Navigator.push("CampaignDetailScreen", { campaignId: Fixtures.addCampaign("Long road") })
        const navigation = findChild(harness.current, "navigationBar")
        const bar = findChild(Overlay.overlay, "messageBar")
        Messages.show("A message long enough to wrap onto a second line at the narrowest width of the window")
        tryVerify(() => bar.shown)
        const barRect = bar.mapToItem(null, 0, 0, bar.width, bar.height)
        const navigationRect = navigation.mapToItem(null, 0, 0, navigation.width, navigation.height)
        verify(!overlaps(barRect, navigationRect), JSON.stringify([barRect, navigationRect]))
        verify(barRect.x >= 0 && barRect.x + barRect.width <= data.width)

        // Without a bottom bar it sits near the window's bottom edge.
        Navigator.pop()
        tryCompare(harness.stack, "depth", 1)
        const low = bar.mapToItem(null, 0, 0, bar.width, bar.height)
        compare(low.y + low.height, 700 - 16)
    }

    // Sheets and dialogs dim the screen with one and the same veil.
    function test_sheetsAndDialogsShareOneScrim() {
        const harness = open()
        const screen = harness.current
        const corner = Qt.point(4, 4)

        mouseClick(findChild(screen, "diceButton"))
        const sheet = findChild(screen, "rollSheet")
        tryCompare(sheet, "opened", true)
        waitForRendering(harness)
        const underSheet = grabImage(harness).pixel(corner.x, corner.y)
        sheet.close()
        tryCompare(sheet, "visible", false)

        screen._showAboutDialog()
        const dialog = findChild(screen, "aboutDialog")
        tryCompare(dialog, "opened", true)
        waitForRendering(harness)
        const underDialog = grabImage(harness).pixel(corner.x, corner.y)
        dialog.close()
        tryCompare(dialog, "visible", false)

        verify(Qt.colorEqual(underSheet, underDialog), underSheet + " vs " + underDialog)
    }

    // The program's frame with its screen transitions.
    Component { id: animatedFrame; AppFrame { width: 800; height: 700 } }

    // Back from an editor: the campaign's own Back button appears right under the resting
    // pointer and must not greet it with a tooltip; a move of the pointer brings it.
    function test_backToolTipDoesNotFollowTheScreens() {
        const previous = Qt.styleHints.useHoverEffects
        // The offscreen platform turns hover effects off; a desktop has them.
        Qt.styleHints.useHoverEffects = true
        const harness = createTemporaryObject(animatedFrame, testCase)
        harness.forceActiveFocus()
        const id = Fixtures.addCampaign("Tips")
        Navigator.push("CampaignDetailScreen", { campaignId: id })
        Navigator.push("CampaignEditScreen", { campaignId: id })
        tryCompare(harness.stack, "busy", false)
        const back = findChild(harness.current.header, "backButton")
        mouseMove(back, back.width / 2, back.height / 2)
        mouseMove(back, back.width / 2 + 2, back.height / 2)
        tryVerify(() => shownTexts(Overlay.overlay).some(t => t.text === "Back (Alt+Left)"))
        mouseClick(back, back.width / 2 + 2, back.height / 2)
        tryCompare(harness.stack, "depth", 2)
        tryCompare(harness.stack, "busy", false)
        const detailBack = findChild(harness.current.header, "backButton")
        tryVerify(() => detailBack.hovered)
        tryVerify(() => !shownTexts(Overlay.overlay).some(t => t.text === "Back (Alt+Left)"))
        wait(900) // past the tooltip's delay
        verify(!shownTexts(Overlay.overlay).some(t => t.text === "Back (Alt+Left)"))

        mouseMove(detailBack, detailBack.width / 2, detailBack.height / 2 + 3)
        tryVerify(() => shownTexts(Overlay.overlay).some(t => t.text === "Back (Alt+Left)"))
        Qt.styleHints.useHoverEffects = previous
    }

    function test_languageMenu() {
        const harness = open()
        const screen = harness.current
        const button = findChild(screen, "languageButton")
        const menu = findChild(screen, "languageMenu")
        button.hoverEnabled = true
        mouseMove(button, button.width / 2, button.height / 2)
        mouseMove(button, button.width / 2 + 2, button.height / 2)
        tryVerify(() => shownTexts(Overlay.overlay).some(t => t.text === "Change language"))
        mouseClick(button)
        tryCompare(menu, "opened", true)
        // The tooltip never covers the first entry.
        wait(700)
        const first = menu.itemAt(0)
        const firstRect = first.mapToItem(null, 0, 0, first.width, first.height)
        const covering = shownTexts(Overlay.overlay).filter(t => t.text === "Change language" && overlaps(t.rect, firstRect))
        compare(covering.length, 0)

        // The language in use is ticked: the device's while nothing was chosen.
        const ticked = () => { const r = []; for (let i = 0; i < menu.count; ++i) if (menu.itemAt(i).checked) r.push(menu.itemAt(i).text); return r }
        compare(ticked(), ["Device language"])

        mouseClick(menu.itemAt(5))
        tryCompare(menu, "visible", false)
        tryCompare(SagabinderApp, "language", "de")
        mouseClick(button)
        tryCompare(menu, "opened", true)
        compare(ticked(), ["Deutsch"])
        // Keys: the menu closes after Enter on an entry too.
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        tryCompare(menu, "visible", false)
    }

    function test_wheelScrollsFromTheSides_data() {
        return [
            { tag: "session editor", screen: "SessionEditScreen", flick: "sessionForm" },
            { tag: "campaign editor", screen: "CampaignEditScreen", flick: "editForm" },
            { tag: "campaign list", screen: "", flick: "campaignList" }
        ]
    }

    function test_wheelScrollsFromTheSides(data) {
        const id = Fixtures.addCampaign("Wide")
        for (let i = 0; i < 8; ++i)
            Fixtures.addCampaign("More " + i, "5e", "DM", "A description of the campaign")
        const harness = open(1200, 360)
        if (data.screen)
            Navigator.push(data.screen, { campaignId: data.screen === "SessionEditScreen" ? id : "" })
        const flick = findChild(harness.current, data.flick)
        verify(flick.contentHeight > flick.height)
        const start = flick.contentY
        // Far left of the 760 px column, then far right.
        mouseWheel(harness, 40, 250, 0, -120)
        tryVerify(() => flick.contentY > start)
        const middle = flick.contentY
        mouseWheel(harness, 1160, 250, 0, -120)
        tryVerify(() => flick.contentY > middle)
        mouseWheel(harness, 1160, 250, 0, 240)
        tryVerify(() => flick.contentY < middle)
    }

    // Scrolled lines of a multi-line field vanish below its floating label, with a gap.
    function test_scrolledTextStaysClearOfTheLabel() {
        const harness = open(430, 700)
        Navigator.push("CampaignEditScreen", {})
        const field = findChild(harness.current, "descriptionField")
        field.input.forceActiveFocus()
        for (let i = 1; i <= 9; ++i) {
            keyClick("x")
            keyClick(Qt.Key_Return)
        }
        const scroller = field.input.parent.parent
        tryVerify(() => scroller.contentY > 0)
        const label = findChild(field, "fieldLabel")
        const labelBottom = () => label.mapToItem(field, 0, label.height).y
        const textTop = scroller.mapToItem(field, 0, 0).y
        // Once the label has floated up.
        tryVerify(() => textTop - labelBottom() >= 4, 5000, "label ends at " + labelBottom() + ", text starts at " + textTop)
        verify(findChild(field, "scrollEdge").visible)
    }
}
