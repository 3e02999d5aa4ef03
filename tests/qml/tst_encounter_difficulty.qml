import QtQuick
import QtQuick.Controls
import QtTest
import Questory

// The encounter's difficulty as a game master sees it: in the new-encounter sheet while
// ticking party members and adding monsters, and in the combat tracker's banner.
TestCase {
    id: testCase
    name: "EncounterDifficulty"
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

    function openSheet() {
        const harness = createTemporaryObject(harnessComponent, testCase, { width: 800, height: 900 })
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
        return sheet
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

    // The check box of a party row, once the rows rebuilt by the last tick are laid out.
    function partyCheckBox(sheet, name) {
        const column = findChild(sheet, "bestiaryHeading").parent
        tryVerify(() => !isPolishScheduled(column))
        const rows = column.children
        for (let i = 0; i < rows.length; ++i)
            if (rows[i].objectName === "partyRow" && rows[i].modelData.name === name)
                return findChild(rows[i], "partyCheckBox")
        return null
    }

    function test_sheetWeighsTheMonstersAgainstTheTickedParty() {
        Fixtures.addCharacterWith(campaignId, { name: "Aria", level: 1 })
        Fixtures.addCharacterWith(campaignId, { name: "Bram", level: 3 })
        const sheet = openSheet()
        const line = findChild(sheet, "sheetDifficultyLine")
        const xp = findChild(line, "difficultyXpText")
        const budget = findChild(line, "difficultyBudgetText")
        const band = findChild(line, "difficultyBandLabel")
        verify(line.visible)
        compare(xp.text, "Encounter XP: 0")
        compare(budget.text, "The XP budget needs party members.")
        verify(!band.visible)

        // Two goblins (CR 1/4), found by typing into the search.
        mouseClick(findChild(findChild(sheet, "searchField"), "input"))
        for (const key of "goblin")
            keyClick(key)
        const goblin = monsterRow(sheet, "Goblin")
        verify(goblin)
        mouseClick(findChild(goblin, "plusButton"))
        mouseClick(findChild(goblin, "plusButton"))
        tryCompare(xp, "text", "Encounter XP: 100")
        compare(budget.text, "The XP budget needs party members.")

        // One level 1 character: 100 XP is exactly the High budget.
        mouseClick(partyCheckBox(sheet, "Aria"))
        tryCompare(budget, "text", "Party budget: Low 50 · Moderate 75 · High 100")
        verify(band.visible)
        compare(band.text, "High")

        // One goblin less: Low.
        mouseClick(findChild(goblin, "minusButton"))
        tryCompare(xp, "text", "Encounter XP: 50")
        compare(band.text, "Low")

        // A level 3 character joins: the budget adds up and the fight drops below Low.
        mouseClick(partyCheckBox(sheet, "Bram"))
        tryCompare(budget, "text", "Party budget: Low 200 · Moderate 300 · High 500")
        compare(band.text, "Below Low")

        // Back to no party.
        mouseClick(partyCheckBox(sheet, "Bram"))
        tryCompare(budget, "text", "Party budget: Low 50 · Moderate 75 · High 100")
        compare(band.text, "Low")
        mouseClick(partyCheckBox(sheet, "Aria"))
        tryCompare(budget, "text", "The XP budget needs party members.")
        verify(!band.visible)
    }

    function test_sheetCountsCustomMonstersByTheirRating() {
        Fixtures.addCharacterWith(campaignId, { name: "Aria", level: 1 })
        Fixtures.addCustomMonster({ name: "Mud Slime", ac: 8, hp: 22, dexMod: -2, challengeRating: "1/2" })
        Fixtures.addCustomMonster({ name: "Odd Slime", ac: 8, hp: 22, dexMod: -2, challengeRating: "huge" })
        const sheet = openSheet()
        const line = findChild(sheet, "sheetDifficultyLine")
        mouseClick(partyCheckBox(sheet, "Aria"))
        // Two copies of CR 1/2 against a level 1 budget; the unreadable rating is left out.
        mouseClick(findChild(monsterRow(sheet, "Mud Slime"), "plusButton"))
        mouseClick(findChild(monsterRow(sheet, "Mud Slime"), "plusButton"))
        mouseClick(findChild(monsterRow(sheet, "Odd Slime"), "plusButton"))
        tryCompare(findChild(line, "difficultyXpText"), "text", "Encounter XP: 200")
        compare(findChild(line, "difficultyBandLabel").text, "Beyond High")
        const unknown = findChild(line, "difficultyUnknownFullText")
        verify(unknown.visible)
        compare(unknown.text, "Left out (CR unknown): 1")
    }

    function test_trackerBannerShowsTheStoredEncounter() {
        const bramId = Fixtures.addCharacterWith(campaignId, { name: "Bram", level: 2 })
        const encounterId = Fixtures.addEncounterWith(campaignId, "Ambush", [
            { name: "Bram", initiative: 15, isPlayer: true, characterId: bramId },
            { name: "Goblin 1", initiative: 12 },
            { name: "Goblin 2", initiative: 11 },
            { name: "Mystery", initiative: 3 },
        ])
        const harness = createTemporaryObject(harnessComponent, testCase, { width: 800, height: 800 })
        Navigator.push("EncounterScreen", { encounterId: encounterId })
        tryCompare(harness.stack, "depth", 2)
        let line = null
        tryVerify(() => (line = findChild(harness.current, "trackerDifficultyLine")) !== null)
        tryCompare(findChild(line, "difficultyXpText"), "text", "XP 100 · budget 100/150/200")
        compare(findChild(line, "difficultyBandLabel").text, "Low")
        const unknown = findChild(line, "difficultyUnknownText")
        verify(unknown.visible)
        compare(unknown.text, "Left out (CR unknown): 1")
        verify(!findChild(line, "difficultyBudgetText").visible)
    }
}
