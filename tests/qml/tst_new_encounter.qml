import QtQuick
import QtQuick.Controls
import QtTest
import Questory

// The new-encounter sheet driven with the keyboard and the mouse, over the bundled
// bestiary: the search, the custom monster dialog, removing a custom monster and
// starting the combat.
TestCase {
    id: testCase
    name: "NewEncounterSheet"
    when: windowShown
    visible: true
    width: 800
    height: 900

    Component { id: harnessComponent; AppHarness {} }

    property string campaignId

    function init() {
        Fixtures.reset()
        campaignId = Fixtures.addCampaign("Phandelver")
    }

    // The campaign's encounters tab with the sheet open.
    function openSheet(width) {
        const harness = createTemporaryObject(harnessComponent, testCase, { width: width || 800, height: 900 })
        Navigator.push("CampaignDetailScreen", { campaignId: campaignId })
        tryCompare(harness.stack, "depth", 2)
        mouseClick(findChild(findChild(harness.current, "navigationBar"), "destination3"))
        const fab = findChild(harness.current, "fab-encounters")
        tryVerify(() => fab && fab.visible)
        mouseClick(fab)
        let sheet = null
        tryVerify(() => (sheet = findChild(harness.current, "newEncounterSheet")) !== null)
        tryCompare(sheet, "opened", true)
        waitForRendering(harness)
        return { harness: harness, sheet: sheet }
    }

    function rowNames(sheet) {
        const list = findChild(sheet, "bestiaryList")
        const names = []
        for (let i = 0; i < list.count; ++i) {
            list.positionViewAtIndex(i, ListView.Contain)
            names.push(list.itemAtIndex(i).name)
        }
        list.positionViewAtBeginning()
        return names
    }

    function monsterRow(sheet, name) {
        const list = findChild(sheet, "bestiaryList")
        for (let i = 0; i < list.count; ++i) {
            list.positionViewAtIndex(i, ListView.Contain)
            const row = list.itemAtIndex(i)
            if (row && row.name === name)
                return row
        }
        return null
    }

    function test_searchKeepsFocusWhileTheListFilters() {
        const opened = openSheet()
        const sheet = opened.sheet
        const search = findChild(sheet, "searchField")
        const input = findChild(search, "input")
        const list = findChild(sheet, "bestiaryList")
        const everything = list.count
        verify(everything > 300)
        mouseClick(input)
        tryVerify(() => input.activeFocus)

        const word = "goblin"
        for (let i = 0; i < word.length; ++i) {
            keyClick(word[i])
            compare(input.text, word.substring(0, i + 1))
            verify(input.activeFocus, "focus lost after " + input.text)
            compare(input.cursorPosition, i + 1)
        }
        tryVerify(() => list.count > 0 && list.count < 10)
        const names = rowNames(sheet)
        for (const name of names)
            verify(name.toLowerCase().indexOf("goblin") >= 0, name)
        verify(names.indexOf("Goblin") >= 0)
        // The total stays; the list shrank under the field, which still holds the text.
        compare(findChild(sheet, "bestiaryHeading").text, "SRD 5.1 bestiary and custom enemies (" + everything + ")")
        verify(input.activeFocus)

        // The floating label settles above the typed text, not over it.
        const label = findChild(search, "fieldLabel")
        const textTop = () => input.mapToItem(search, 0, (input.height - input.contentHeight) / 2).y
        const labelBottom = () => label.y + label.contentHeight
        tryVerify(() => labelBottom() <= textTop(), 2000,
                  "label ends at " + labelBottom() + ", text starts at " + textTop())

        // Emptying the field brings every monster back, focus still in the field.
        for (let i = 0; i < word.length; ++i)
            keyClick(Qt.Key_Backspace)
        tryCompare(list, "count", everything)
        verify(input.activeFocus)
    }

    function test_startCombatFromTheSheet() {
        const ariaId = Fixtures.addCharacterWith(campaignId, { name: "Aria", maxHp: 12, currentHp: 12, armorClass: 15,
                                                               abilities: { dex: 14 } })
        const opened = openSheet()
        const sheet = opened.sheet
        const harness = opened.harness

        // Nothing chosen: a message, no encounter.
        mouseClick(findChild(sheet, "startCombatButton"))
        tryVerify(() => Messages.lastMessage === "Select at least one combatant")
        verify(sheet.opened)
        compare(Fixtures.stored("encounters").length, 0)

        const heading = findChild(sheet, "bestiaryHeading")
        let partyRow = null
        const rows = heading.parent.children
        for (let i = 0; i < rows.length; ++i)
            if (rows[i].objectName === "partyRow")
                partyRow = rows[i]
        verify(partyRow)
        compare(partyRow.modelData.subtitle, "AC 15 • 12 HP • Lvl. 1")
        mouseClick(findChild(partyRow, "partyCheckBox"))
        tryCompare(findChild(partyRow, "partyCheckBox"), "checked", true)

        const input = findChild(findChild(sheet, "searchField"), "input")
        mouseClick(input)
        for (const key of "goblin")
            keyClick(key)
        const goblin = monsterRow(sheet, "Goblin")
        verify(goblin)
        mouseClick(findChild(goblin, "plusButton"))
        mouseClick(findChild(goblin, "plusButton"))
        tryCompare(findChild(goblin, "copiesText"), "text", "2")

        const name = findChild(findChild(sheet, "encounterNameField"), "input")
        mouseClick(name)
        for (const key of "Ambush")
            keyClick(key)
        mouseClick(findChild(sheet, "startCombatButton"))

        tryCompare(harness.stack, "depth", 3)
        compare(harness.current.objectName, "encounterScreen")
        const stored = Fixtures.stored("encounters")
        compare(stored.length, 1)
        compare(stored[0].name, "Ambush")
        compare(harness.current.encounterId, stored[0].id)
        const combatants = stored[0].combatants.map(c => c.name).sort()
        compare(combatants, ["Aria", "Goblin 1", "Goblin 2"])
        const aria = stored[0].combatants.filter(c => c.name === "Aria")[0]
        compare(aria.characterId, ariaId)
        compare(aria.dexMod, 2)
        verify(aria.isPlayer)
    }

    function test_enterInTheMonsterDialogSaves() {
        const opened = openSheet()
        const sheet = opened.sheet
        mouseClick(findChild(sheet, "addEnemyButton"))
        const dialog = findChild(sheet, "customMonsterDialog")
        tryCompare(dialog, "opened", true)

        // Enter with no name checks like Save: the dialog stays with its message.
        keyClick(Qt.Key_Return)
        tryVerify(() => dialog.form.nameError === "Enter the enemy's name.")
        verify(dialog.opened)

        for (const key of "Slime %2")
            keyClick(key)
        keyClick(Qt.Key_Return)
        tryCompare(dialog, "visible", false)
        tryVerify(() => Fixtures.stored("custom_monsters").length === 1)
        const monster = Fixtures.stored("custom_monsters")[0]
        compare(monster.name, "Slime %2")
        compare(monster.hp, 10)

        // Two copies keep the name as typed.
        const row = monsterRow(sheet, "Slime %2")
        verify(row)
        mouseClick(findChild(row, "plusButton"))
        mouseClick(findChild(row, "plusButton"))
        mouseClick(findChild(sheet, "startCombatButton"))
        tryVerify(() => Fixtures.stored("encounters").length === 1)
        compare(Fixtures.stored("encounters")[0].combatants.map(c => c.name).sort(), ["Slime %2 1", "Slime %2 2"])
    }

    function test_removeACustomMonster() {
        Fixtures.addCustomMonster({ name: "Mud Slime", ac: 8, hp: 22, dexMod: -2 })
        Fixtures.addCustomMonster({ name: "Ash Slime", ac: 9, hp: 18, dexMod: 0 })
        const opened = openSheet()
        const sheet = opened.sheet
        const row = monsterRow(sheet, "Ash Slime")
        verify(row)
        mouseClick(findChild(row, "manageButton"))
        const item = findChild(row, "removeFromBestiary")
        tryVerify(() => item.visible)
        mouseClick(item)
        const dialog = findChild(sheet, "removeMonsterDialog")
        tryCompare(dialog, "opened", true)
        compare(findChild(dialog, "confirmMessage").text, "Ash Slime will be removed from your personal bestiary.")
        mouseClick(findChild(dialog, "confirmButton"))
        tryVerify(() => Fixtures.stored("custom_monsters").length === 1)
        compare(Fixtures.stored("custom_monsters")[0].name, "Mud Slime")
        tryVerify(() => monsterRow(sheet, "Ash Slime") === null)
        verify(monsterRow(sheet, "Mud Slime") !== null)
    }

    function test_deleteAnEncounterByRightClickOrMenuKey() {
        Fixtures.addEncounterWith(campaignId, "Ambush", [])
        Fixtures.addEncounterWith(campaignId, "Bridge", [])
        const harness = createTemporaryObject(harnessComponent, testCase, { width: 800, height: 900 })
        Navigator.push("CampaignDetailScreen", { campaignId: campaignId })
        tryCompare(harness.stack, "depth", 2)
        mouseClick(findChild(findChild(harness.current, "navigationBar"), "destination3"))
        let list = null
        tryVerify(() => (list = findChild(harness.current, "encounterList")) !== null && list.count === 2)
        waitForRendering(list)
        const dialog = findChild(harness.current, "deleteEncounterDialog")

        // Right click, then Cancel: nothing is deleted.
        mouseClick(list.itemAtIndex(1), 40, 20, Qt.RightButton)
        tryCompare(dialog, "opened", true)
        compare(dialog.title, "Delete Bridge?")
        mouseClick(findChild(dialog, "cancelButton"))
        tryCompare(dialog, "visible", false)
        compare(Fixtures.stored("encounters").length, 2)

        // The menu key on the first card, then Delete: that one goes.
        list.itemAtIndex(0).forceActiveFocus()
        keyClick(Qt.Key_Menu)
        tryCompare(dialog, "opened", true)
        compare(dialog.title, "Delete Ambush?")
        mouseClick(findChild(dialog, "confirmButton"))
        tryVerify(() => Fixtures.stored("encounters").length === 1)
        compare(Fixtures.stored("encounters")[0].name, "Bridge")
    }
}
