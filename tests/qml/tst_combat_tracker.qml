import QtQuick
import QtQuick.Controls
import QtTest
import Questory

// The combat tracker driven as a game master does: damage and healing through the amount
// dialog on one card, and the next-turn button.
TestCase {
    id: testCase
    name: "CombatTracker"
    when: windowShown
    visible: true
    width: 800
    height: 800

    Component { id: harnessComponent; AppHarness {} }

    property string campaignId
    property string ariaId
    property string encounterId

    function init() {
        Fixtures.reset()
        campaignId = Fixtures.addCampaign("Phandelver")
        ariaId = Fixtures.addCharacterWith(campaignId, { name: "Aria", maxHp: 11, currentHp: 7 })
        encounterId = Fixtures.addEncounterWith(campaignId, "Ambush", [
            { name: "Aria", initiative: 15, dexMod: 2, maxHp: 11, currentHp: 7, armorClass: 14, isPlayer: true, characterId: ariaId },
            { name: "Goblin", initiative: 12, dexMod: 2, maxHp: 7, currentHp: 7, armorClass: 15, isPlayer: false },
            { name: "Orc", initiative: 5, dexMod: 1, maxHp: 15, currentHp: 15, armorClass: 13, isPlayer: false },
        ])
    }

    function openTracker() {
        const harness = createTemporaryObject(harnessComponent, testCase, { width: 800, height: 800 })
        Navigator.push("EncounterScreen", { encounterId: encounterId })
        tryCompare(harness.stack, "depth", 2)
        waitForRendering(harness)
        return harness
    }

    function card(screen, name) {
        const list = findChild(screen, "combatantList")
        for (let i = 0; i < list.count; ++i) {
            list.positionViewAtIndex(i, ListView.Contain)
            const item = list.itemAtIndex(i)
            if (item && item.name === name)
                return item
        }
        return null
    }

    function combatant(name) {
        const stored = Fixtures.stored("encounters").filter(e => e.id === encounterId)[0]
        return stored.combatants.filter(c => c.name === name)[0]
    }

    function storedCharacter(id) {
        return Fixtures.stored("characters").filter(c => c.id === id)[0]
    }

    // Opens the amount dialog from a card's button and answers it by keyboard.
    function answer(screen, name, button, keys) {
        mouseClick(findChild(card(screen, name), button))
        const dialog = findChild(screen, "amountDialog")
        tryCompare(dialog, "opened", true)
        for (const key of keys)
            keyClick(key)
        keyClick(Qt.Key_Return)
        tryCompare(dialog, "visible", false)
    }

    function test_damageAndHealReachTheRightCombatant() {
        const harness = openTracker()
        const screen = harness.current

        answer(screen, "Goblin", "damageButton", ["3"])
        tryVerify(() => combatant("Goblin").currentHp === 4)
        compare(combatant("Aria").currentHp, 7)
        compare(combatant("Orc").currentHp, 15)
        tryCompare(findChild(card(screen, "Goblin"), "statLine"), "text", "AC 15 • 4/7 HP")

        // Healing a party member also heals the character.
        answer(screen, "Aria", "healButton", ["2"])
        tryVerify(() => combatant("Aria").currentHp === 9)
        tryVerify(() => storedCharacter(ariaId).currentHp === 9)
        compare(combatant("Goblin").currentHp, 4)

        // Damage beyond the hit points stops at 0 and strikes the name through.
        answer(screen, "Orc", "damageButton", ["2", "0"])
        tryVerify(() => combatant("Orc").currentHp === 0)
        tryVerify(() => findChild(card(screen, "Orc"), "combatantName").font.strikeout)
        verify(!findChild(card(screen, "Goblin"), "combatantName").font.strikeout)
    }

    function test_untouchedFieldAppliesFiveAndClearedFieldNothing() {
        const harness = openTracker()
        const screen = harness.current
        mouseClick(findChild(card(screen, "Orc"), "damageButton"))
        const dialog = findChild(screen, "amountDialog")
        tryCompare(dialog, "opened", true)
        compare(dialog.title, "Damage Orc")
        mouseClick(findChild(dialog.footer, "applyButton"))
        tryCompare(dialog, "visible", false)
        tryVerify(() => combatant("Orc").currentHp === 10)

        // A cleared field and Cancel change nothing: the one heal afterwards lands on 10.
        answer(screen, "Orc", "damageButton", ["4", Qt.Key_Backspace])
        mouseClick(findChild(card(screen, "Orc"), "healButton"))
        tryCompare(dialog, "opened", true)
        keyClick("9")
        mouseClick(findChild(dialog.footer, "cancelButton"))
        tryCompare(dialog, "visible", false)
        answer(screen, "Orc", "healButton", ["1"])
        tryVerify(() => combatant("Orc").currentHp === 11)
    }

    function test_nextTurnWrapsIntoTheNextRound() {
        const harness = openTracker()
        const screen = harness.current
        const turn = findChild(screen, "turnText")
        compare(findChild(screen, "roundText").text, "Round 1")
        compare(turn.text, "Aria's turn")
        verify(card(screen, "Aria").isCurrent)

        const next = findChild(screen, "nextTurnButton")
        mouseClick(next)
        tryCompare(turn, "text", "Goblin's turn")
        verify(card(screen, "Goblin").isCurrent)
        verify(!card(screen, "Aria").isCurrent)
        compare(findChild(screen, "initiativeText").text, "Init. 12")
        mouseClick(next)
        tryCompare(turn, "text", "Orc's turn")
        mouseClick(next)
        tryCompare(turn, "text", "Aria's turn")
        compare(findChild(screen, "roundText").text, "Round 2")
        const stored = Fixtures.stored("encounters")[0]
        compare(stored.round, 2)
        compare(stored.turnIndex, 0)
    }
}
