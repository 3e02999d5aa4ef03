import QtQuick
import QtQuick.Controls
import QtTest
import Questory

// The characters tab and the character editor driven as a game master does.
TestCase {
    id: testCase
    name: "CharacterScreens"
    when: windowShown
    visible: true
    width: 800
    height: 900

    Component { id: harnessComponent; AppHarness {} }

    property string campaignId
    property string ariaId
    property string brunoId

    function init() {
        Fixtures.reset()
        campaignId = Fixtures.addCampaign("Phandelver")
        ariaId = Fixtures.addCharacterWith(campaignId, {
            name: "Aria", className: "Artificer", race: "Elf", subclass: "Thief", level: 3, maxHp: 30, currentHp: 20,
            abilities: { str: 18, dex: 8, con: 14, int: 12, wis: 16, cha: 3 } })
        brunoId = Fixtures.addCharacterWith(campaignId, { name: "Bruno", maxHp: 10, currentHp: 10 })
    }

    function openCharacters(width) {
        const harness = createTemporaryObject(harnessComponent, testCase, { width: width || 800, height: 900 })
        Navigator.push("CampaignDetailScreen", { campaignId: campaignId })
        tryCompare(harness.stack, "depth", 2)
        let page = null
        tryVerify(() => (page = findChild(harness.current, "charactersPage")) !== null)
        waitForRendering(harness)
        return { harness: harness, page: page }
    }

    function card(page, name) {
        const list = findChild(page, "characterList")
        for (let i = 0; i < list.count; ++i) {
            list.positionViewAtIndex(i, ListView.Contain)
            const item = list.itemAtIndex(i)
            if (item && item.name === name)
                return item
        }
        return null
    }

    // Scrolls the editor until item is in view, as a user would before clicking it.
    function reveal(item) {
        let flick = item.parent
        while (flick && flick.contentY === undefined)
            flick = flick.parent
        const y = item.mapToItem(flick.contentItem, 0, 0).y
        flick.contentY = Math.max(0, Math.min(y - 100, flick.contentHeight - flick.height))
        waitForRendering(flick)
        return item
    }

    function stored(id) {
        return Fixtures.stored("characters").filter(c => c.id === id)[0]
    }

    function amount(page, name, action, keys) {
        mouseClick(findChild(card(page, name), action))
        const dialog = findChild(page, "amountDialog")
        tryCompare(dialog, "opened", true)
        for (const key of keys)
            keyClick(key)
        keyClick(Qt.Key_Return)
        tryCompare(dialog, "visible", false)
        return dialog
    }

    function test_damageAndHealingGoToTheTappedCharacter() {
        const page = openCharacters().page
        const dialog = amount(page, "Aria", "damageAction", ["4"])
        compare(dialog.title, "Damage Aria")
        tryVerify(() => stored(ariaId).currentHp === 16)
        compare(stored(brunoId).currentHp, 10)

        amount(page, "Aria", "healAction", ["3"])
        compare(dialog.title, "Heal Aria")
        tryVerify(() => stored(ariaId).currentHp === 19)

        // Confirming untouched stands for one point.
        amount(page, "Bruno", "damageAction", [])
        tryVerify(() => stored(brunoId).currentHp === 9)
        compare(stored(ariaId).currentHp, 19)
    }

    function test_quickActionsOpenByLongPressRightClickAndMenuKey() {
        const page = openCharacters().page
        const sheet = findChild(page, "quickActions")

        // A long press on Aria: grant inspiration, to her only.
        const aria = card(page, "Aria")
        mousePress(aria, 40, 20)
        tryCompare(sheet, "opened", true)
        mouseRelease(aria, 40, 20)
        mouseClick(findChild(sheet, "inspirationEntry"))
        tryVerify(() => stored(ariaId).inspiration === true)
        tryCompare(sheet, "visible", false)
        verify(!stored(brunoId).inspiration)

        // A right click on Bruno: mark him as an NPC.
        mouseClick(card(page, "Bruno"), 40, 20, Qt.RightButton)
        tryCompare(sheet, "opened", true)
        mouseClick(findChild(sheet, "npcEntry"))
        tryVerify(() => stored(brunoId).isNpc === true)
        tryCompare(sheet, "visible", false)
        verify(!stored(ariaId).isNpc)

        // The menu key on Bruno's card: delete him, and only him.
        card(page, "Bruno").forceActiveFocus()
        keyClick(Qt.Key_Menu)
        tryCompare(sheet, "opened", true)
        mouseClick(findChild(sheet, "deleteEntry"))
        const confirm = findChild(page, "deleteCharacterDialog")
        tryCompare(confirm, "opened", true)
        compare(confirm.title, "Delete Bruno?")
        mouseClick(findChild(confirm, "confirmButton"))
        tryVerify(() => stored(brunoId) === undefined)
        verify(stored(ariaId) !== undefined)
    }

    function test_miniActionIconsAreFullSize() {
        const page = openCharacters().page
        for (const name of ["healAction", "damageAction", "diceAction"]) {
            const action = findChild(card(page, "Aria"), name)
            verify(action.availableHeight >= 16, name + " leaves " + action.availableHeight + " px for its icon")
        }
    }

    function openEditor(page, name) {
        mouseClick(card(page, name), 40, 20)
        let editor = null
        tryVerify(() => (editor = Navigator.stack.currentItem).objectName === "characterEditScreen")
        waitForRendering(editor)
        return editor
    }

    function test_editorShowsTheStoredCharacter() {
        const page = openCharacters().page
        const editor = openEditor(page, "Aria")
        const expected = ["18", "8", "14", "12", "16", "3"]
        for (let i = 0; i < 6; ++i)
            compare(findChild(editor, "abilityField" + i).text, expected[i], "ability " + i)
        compare(findChild(findChild(editor, "subclassField"), "input").text, "Thief")
        compare(findChild(editor, "classDropdown").comboBox.displayText, "Artificer")

        // Saving untouched keeps the scores.
        mouseClick(reveal(findChild(editor, "saveButton")))
        tryCompare(Navigator.stack, "depth", 2)
        compare(stored(ariaId).abilities.str, 18)
        compare(stored(ariaId).abilities.cha, 3)
    }

    function test_customClassSavedUnchangedStaysShown() {
        const page = openCharacters().page
        const editor = openEditor(page, "Aria")
        const dropdown = findChild(editor, "classDropdown")
        const combo = dropdown.comboBox
        compare(combo.displayText, "Artificer")
        // "Custom..." is the last entry.
        combo.currentIndex = combo.count - 1
        combo.activated(combo.count - 1)
        const dialog = findChild(editor, "customOptionDialog")
        tryCompare(dialog, "opened", true)
        keyClick(Qt.Key_Return)
        tryCompare(dialog, "visible", false)
        tryCompare(combo, "displayText", "Artificer")
    }

    function test_editorRefusesBadScoresAndBlankNames() {
        const opened = openCharacters()
        const page = opened.page
        mouseClick(findChild(page, "fab-characters"))
        let editor = null
        tryVerify(() => (editor = Navigator.stack.currentItem).objectName === "characterEditScreen")
        waitForRendering(editor)

        const strength = findChild(editor, "abilityField0")
        mouseClick(reveal(strength))
        strength.selectAll()
        keyClick("0")
        compare(strength.text, "10", "0 is refused")
        strength.selectAll()
        keyClick("3")
        keyClick("1")
        compare(strength.text, "3", "31 is refused")
        strength.selectAll()
        keyClick("1")
        keyClick("8")
        compare(strength.text, "18")
        compare(findChild(editor, "editorAbilities").abilities.str, 18)

        // A blank name is refused with a message and nothing stored.
        mouseClick(reveal(findChild(editor, "saveButton")))
        tryCompare(Messages, "lastMessage", "Enter the character's name")
        compare(Navigator.stack.currentItem, editor)
        compare(Fixtures.stored("characters").length, 2)

        mouseClick(reveal(findChild(findChild(editor, "nameField"), "input")))
        for (const key of "Cora")
            keyClick(key)
        // The refusal's message bar may still stand over the bottom of the form.
        keySequence(StandardKey.Save)
        tryCompare(Navigator.stack, "depth", 2)
        tryVerify(() => Fixtures.stored("characters").length === 3)
        const cora = Fixtures.stored("characters").filter(c => c.name === "Cora")[0]
        compare(cora.abilities.str, 18)

        // Delete from the editor removes that character only, once the refusal's message bar
        // has left the bottom of the form.
        const bar = findChild(opened.harness, "messageBar")
        verify(bar)
        tryVerify(() => !bar.visible, 8000)
        const again = openEditor(page, "Cora")
        mouseClick(reveal(findChild(again, "deleteButton")))
        tryCompare(Navigator.stack, "depth", 2)
        tryVerify(() => Fixtures.stored("characters").length === 2)
        verify(stored(ariaId) !== undefined)
        verify(stored(brunoId) !== undefined)
    }

    function test_npcSwitchSitsAtTheRightEdge_data() {
        return [{ tag: "360", width: 360 }, { tag: "430", width: 430 }, { tag: "1200", width: 1200 }]
    }

    function test_npcSwitchSitsAtTheRightEdge(data) {
        const page = openCharacters(data.width).page
        const editor = openEditor(page, "Aria")
        const npc = findChild(editor, "npcSwitch")
        const inspiration = findChild(editor, "inspirationSwitch")
        const npcRight = npc.indicator.mapToItem(editor, npc.indicator.width, 0).x
        const inspirationRight = inspiration.indicator.mapToItem(editor, inspiration.indicator.width, 0).x
        fuzzyCompare(npcRight, inspirationRight, 0.5)
        // The labels stop before the switch.
        for (const name of ["npcTitle", "npcSubtitle"]) {
            const label = findChild(npc, name)
            const right = label.mapToItem(editor, Math.min(label.width, label.implicitWidth), 0).x
            verify(right <= npc.indicator.mapToItem(editor, 0, 0).x, name + " runs under the switch")
        }
    }
}
