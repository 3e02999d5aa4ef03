import QtQuick
import QtQuick.Controls
import QtTest
import Questory

Item {
    id: root
    width: 480
    height: 800

    Component { id: hpBar; HpBar { width: 100 } }
    Component { id: avatar; CharacterAvatar {} }
    Component { id: grid; AbilitiesGrid { width: 300 } }
    Component { id: amount; HitPointsDialog {} }
    Component { id: card; CharacterCard { width: 400 } }

    TestCase {
        name: "HpBar"
        when: windowShown

        function test_colours_data() {
            return [
                { tag: "15/30 amber", current: 15, maximum: 30, colour: "#d08c1a", ratio: 0.5 },
                { tag: "16/30 green", current: 16, maximum: 30, colour: "#4c8c4a", ratio: 16 / 30 },
                { tag: "7/28 red", current: 7, maximum: 28, colour: "#b3261e", ratio: 0.25 },
                { tag: "0/0 empty red", current: 0, maximum: 0, colour: "#b3261e", ratio: 0 },
                { tag: "over maximum", current: 40, maximum: 30, colour: "#4c8c4a", ratio: 1 },
            ]
        }

        function test_colours(data) {
            const bar = createTemporaryObject(hpBar, root, { current: data.current, maximum: data.maximum })
            compare(bar.barColor.toString(), data.colour)
            fuzzyCompare(bar.ratio, data.ratio, 1e-9)
            compare(findChild(bar, "hpFill").width, Math.round(100 * data.ratio * 1e6) / 1e6)
        }
    }

    TestCase {
        name: "CharacterAvatar"
        when: windowShown

        function test_fallback_data() {
            return [
                { tag: "initial", name: "mira", data: "", path: "", shown: "M" },
                { tag: "empty name", name: "", data: "", path: "", shown: "?" },
                { tag: "preset path", name: "zed", data: "", path: "preset_wizard", shown: "Z" },
                { tag: "bad base64", name: "alba", data: "%%%", path: "", shown: "A" },
                { tag: "missing file", name: "ömer", data: "", path: "/no/such/picture.png", shown: "Ö" },
                { tag: "emoji", name: "\uD83D\uDC09 drake", data: "", path: "", shown: "\uD83D\uDC09" },
            ]
        }

        function test_fallback(data) {
            const item = createTemporaryObject(avatar, root, { name: data.name, avatarData: data.data, avatarPath: data.path })
            const initial = findChild(item, "avatarInitial")
            verify(initial.visible)
            compare(initial.text, data.shown)
            verify(!item.showsPicture)
        }
    }

    TestCase {
        name: "AbilitiesGrid"
        when: windowShown

        function test_modifiers() {
            const g = createTemporaryObject(grid, root)
            compare(g.modifierText(8), "-1")
            compare(g.modifierText(10), "+0")
            compare(g.modifierText(18), "+4")
            compare(g.modifierText(1), "-5")
        }
    }

    TestCase {
        name: "HitPointsDialog"
        when: windowShown

        function test_confirmWithoutTypingStandsForOne() {
            const dialog = createTemporaryObject(amount, root)
            const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'confirmedAmount' }", root)
            spy.target = dialog
            dialog.ask("Damage Mira", "Apply")
            tryCompare(dialog, "opened", true)
            compare(dialog.title, "Damage Mira")
            const field = dialog.contentItem
            compare(field.text, "")
            dialog.accept()
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], "1")
        }

        function test_typedTextReplacesTheDefault() {
            const dialog = createTemporaryObject(amount, root)
            const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'confirmedAmount' }", root)
            spy.target = dialog
            dialog.ask("Heal Mira", "Heal")
            tryCompare(dialog, "opened", true)
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_B)
            keyClick(Qt.Key_Return)
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], "ab")
        }
    }

    TestCase {
        name: "CharacterCard"
        when: windowShown

        function cardWith(overrides) {
            const properties = {
                characterId: "a", name: "Mira", classLine: "Elf • Wizard • Lvl. 5", proficiencyBonus: 3,
                passivePerception: 11, currentHp: 18, maxHp: 30, armorClass: 12, inspiration: false,
                isNpc: false, avatarPath: "", avatarData: "", abilities: undefined, character: null
            }
            for (const key in overrides)
                properties[key] = overrides[key]
            return createTemporaryObject(card, root, properties)
        }

        function test_figures() {
            const c = cardWith({})
            compare(findChild(c, "hitPointsChip").value, "18/30")
            compare(findChild(c, "armorClassChip").value, "12")
            // A no-break space keeps "Lvl. 5" on one line.
            compare(findChild(c, "classLine").text, "Elf • Wizard • Lvl.\u00a05")
            compare(findChild(c, "proficiencyLine").text, "PB +3 • Perception 11")
            verify(!findChild(c, "inspirationStar").visible)
            compare(findChild(c, "hpBar").ratio, 0.6)
        }

        function test_inspirationShowsTheStar() {
            const c = cardWith({ inspiration: true })
            verify(findChild(c, "inspirationStar").visible)
        }

        function test_tapEditsAndLongPressOpensQuickActions() {
            const c = cardWith({})
            const edit = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'editRequested' }", root)
            edit.target = c
            const quick = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'quickActionsRequested' }", root)
            quick.target = c
            mouseClick(c, 20, 10)
            compare(edit.count, 1)
            mousePress(c, 20, 10)
            wait(1000)
            mouseRelease(c, 20, 10)
            compare(quick.count, 1)
        }
    }
}
