import QtQuick
import QtQuick.Controls
import QtTest
import Questory

// The combat tracker driven as a game master does: damage and healing through the amount
// dialog on one card, the next-turn button, conditions as chips, undo and redo, and the
// tracker's keyboard shortcuts.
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
            { name: "Orc", initiative: 5, dexMod: 1, maxHp: 15, currentHp: 15, armorClass: 13, isPlayer: false,
              conditions: ["Prone"] },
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

    function chipLabels(screen, name) {
        const chips = findChild(card(screen, name), "conditionChips")
        const labels = []
        for (let i = 0; i < chips.children.length; ++i) {
            const chip = chips.children[i]
            if (chip.objectName === "conditionChip")
                labels.push(chip.label)
        }
        return labels
    }

    function chipNamed(screen, name, label) {
        const chips = findChild(card(screen, name), "conditionChips")
        for (let i = 0; i < chips.children.length; ++i) {
            if (chips.children[i].objectName === "conditionChip" && chips.children[i].label === label)
                return chips.children[i]
        }
        return null
    }

    function test_conditionChipsAddRemoveUndoRedo() {
        const harness = openTracker()
        const screen = harness.current
        compare(chipLabels(screen, "Orc"), ["Prone"])
        compare(chipLabels(screen, "Goblin"), [])

        // Add an SRD condition and free text to the goblin through its chip and dialog.
        mouseClick(findChild(card(screen, "Goblin"), "addConditionChip"))
        const dialog = findChild(screen, "conditionsDialog")
        tryCompare(dialog, "opened", true)
        compare(dialog.title, "Conditions of Goblin")
        const poisoned = findChild(dialog.contentItem, "conditionOption_Poisoned")
        verify(!poisoned.checked)
        mouseClick(poisoned)
        tryVerify(() => combatant("Goblin").conditions.length === 1)
        compare(combatant("Goblin").conditions, ["Poisoned"])
        tryCompare(poisoned, "checked", true)
        mouseClick(findChild(dialog.contentItem, "otherConditionField"))
        for (const key of "Hexed")
            keyClick(key)
        keyClick(Qt.Key_Return)
        tryVerify(() => combatant("Goblin").conditions.length === 2)
        compare(combatant("Goblin").conditions, ["Poisoned", "Hexed"])
        verify(dialog.opened)
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)
        tryVerify(() => chipLabels(screen, "Goblin").join() === "Poisoned,Hexed")

        // The × on a chip removes that condition only.
        mouseClick(findChild(chipNamed(screen, "Goblin", "Poisoned"), "removeConditionButton"))
        tryVerify(() => combatant("Goblin").conditions.join() === "Hexed")
        tryVerify(() => chipLabels(screen, "Goblin").join() === "Hexed")

        // Undo brings the chip back, twice takes the free text away, redo steps forward.
        const undo = findChild(screen, "undoButton")
        const redo = findChild(screen, "redoButton")
        verify(!redo.enabled)
        keySequence(StandardKey.Undo)
        tryVerify(() => combatant("Goblin").conditions.join() === "Poisoned,Hexed")
        tryVerify(() => chipLabels(screen, "Goblin").join() === "Poisoned,Hexed")
        mouseClick(undo)
        tryVerify(() => combatant("Goblin").conditions.join() === "Poisoned")
        tryCompare(redo, "enabled", true)
        keySequence(StandardKey.Redo)
        tryVerify(() => combatant("Goblin").conditions.join() === "Poisoned,Hexed")
        mouseClick(redo)
        tryVerify(() => combatant("Goblin").conditions.join() === "Hexed")
        tryCompare(redo, "enabled", false)
        compare(combatant("Orc").conditions, ["Prone"])

        // Chips show SRD conditions in the interface language; the stored key stays.
        SagabinderApp.setLocale("it")
        tryVerify(() => chipLabels(screen, "Orc").join() === "Prono")
        compare(chipLabels(screen, "Goblin"), ["Hexed"])
        compare(combatant("Orc").conditions, ["Prone"])
    }

    function test_undoRestoresTheCharacterToo() {
        const harness = openTracker()
        const screen = harness.current
        answer(screen, "Aria", "damageButton", ["5"])
        tryVerify(() => storedCharacter(ariaId).currentHp === 2)
        mouseClick(findChild(screen, "nextTurnButton"))
        tryCompare(findChild(screen, "turnText"), "text", "Goblin's turn")

        keySequence(StandardKey.Undo)
        tryCompare(findChild(screen, "turnText"), "text", "Aria's turn")
        keySequence(StandardKey.Undo)
        tryVerify(() => combatant("Aria").currentHp === 7)
        tryVerify(() => storedCharacter(ariaId).currentHp === 7)
        tryCompare(findChild(screen, "undoButton"), "enabled", false)
        keySequence(StandardKey.Redo)
        tryVerify(() => storedCharacter(ariaId).currentHp === 2)
    }

    function test_keyboardActsOnTheCurrentCombatant() {
        const harness = openTracker()
        const screen = harness.current
        const turn = findChild(screen, "turnText")
        // Ctrl+Return and Ctrl+Enter move the turn on.
        keyClick(Qt.Key_Return, Qt.ControlModifier)
        tryCompare(turn, "text", "Goblin's turn")
        keyClick(Qt.Key_Enter, Qt.ControlModifier | Qt.KeypadModifier)
        tryCompare(turn, "text", "Orc's turn")

        // Ctrl+D asks for the damage of the acting orc; Enter applies it.
        keyClick(Qt.Key_D, Qt.ControlModifier)
        const amount = findChild(screen, "amountDialog")
        tryCompare(amount, "opened", true)
        compare(amount.title, "Damage Orc")
        keyClick("4")
        keyClick(Qt.Key_Return)
        tryCompare(amount, "visible", false)
        tryVerify(() => combatant("Orc").currentHp === 11)
        // While a dialog is open the tracker's keys rest: Ctrl+Return answers the dialog
        // and leaves the turn where it is.
        keyClick(Qt.Key_H, Qt.ControlModifier)
        tryCompare(amount, "opened", true)
        compare(amount.title, "Heal Orc")
        keyClick("2")
        keyClick(Qt.Key_Return, Qt.ControlModifier)
        tryCompare(amount, "visible", false)
        tryVerify(() => combatant("Orc").currentHp === 13)
        compare(turn.text, "Orc's turn")

        // Ctrl+K opens the orc's conditions; Space on a focused option toggles it.
        keyClick(Qt.Key_K, Qt.ControlModifier)
        const conditions = findChild(screen, "conditionsDialog")
        tryCompare(conditions, "opened", true)
        compare(conditions.title, "Conditions of Orc")
        const prone = findChild(conditions.contentItem, "conditionOption_Prone")
        verify(prone.checked)
        prone.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        tryVerify(() => combatant("Orc").conditions.length === 0)
        keyClick(Qt.Key_Escape)
        tryCompare(conditions, "visible", false)

        // Ctrl+I rolls initiative: round 1 again; Ctrl+Z takes the roll back.
        keyClick(Qt.Key_I, Qt.ControlModifier)
        tryVerify(() => Fixtures.stored("encounters")[0].turnIndex === 0)
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        tryVerify(() => Fixtures.stored("encounters")[0].turnIndex === 2)
        tryCompare(turn, "text", "Orc's turn")
        keyClick(Qt.Key_Z, Qt.ControlModifier | Qt.ShiftModifier)
        tryVerify(() => Fixtures.stored("encounters")[0].turnIndex === 0)

        // The shortcuts are named in the tooltips (redo by the platform's first binding:
        // Ctrl+Shift+Z on Linux desktops, Ctrl+Y where the Windows key scheme applies).
        compare(findChild(screen, "rollInitiativeButton").toolTipText, "Roll initiative (Ctrl+I)")
        compare(findChild(screen, "undoButton").toolTipText, "Undo (Ctrl+Z)")
        verify(["Redo (Ctrl+Shift+Z)", "Redo (Ctrl+Y)"].includes(findChild(screen, "redoButton").toolTipText))
        compare(findChild(screen, "nextTurnButton").ToolTip.text, "Next turn (Ctrl+Return)")
        const acting = screen.tracker.currentName
        const waiting = acting === "Orc" ? "Goblin" : "Orc"
        compare(findChild(card(screen, acting), "damageButton").toolTipText, "Damage (Ctrl+D)")
        compare(findChild(card(screen, acting), "healButton").toolTipText, "Heal (Ctrl+H)")
        compare(findChild(card(screen, waiting), "damageButton").toolTipText, "Damage")
    }

    function test_removeACombatantAndUndo() {
        const harness = openTracker()
        const screen = harness.current
        mouseClick(findChild(card(screen, "Goblin"), "combatantMenuButton"))
        const item = findChild(card(screen, "Goblin"), "removeCombatantItem")
        tryCompare(item, "visible", true)
        mouseClick(item)
        tryVerify(() => Fixtures.stored("encounters")[0].combatants.length === 2)
        tryCompare(findChild(screen, "combatantList"), "count", 2)
        keySequence(StandardKey.Undo)
        tryVerify(() => Fixtures.stored("encounters")[0].combatants.length === 3)
        tryVerify(() => card(screen, "Goblin") !== null)
    }
}
