import QtQuick
import QtQuick.Controls
import QtTest
import Questory

// The program's dialogs keep their layout quiet while the window is resized, closed
// or open: the shared header once looped on its own height.
TestCase {
    id: testCase
    name: "Dialogs"
    when: windowShown
    visible: true
    width: 800
    height: 800

    Component { id: attribution; SrdAttributionDialog {} }
    Component { id: monster; CustomMonsterDialog {} }
    Component { id: confirm; ConfirmDialog { title: "Delete the campaign of the northern wastes and all its heroes?"; message: "Gone for good." } }

    function test_resizingRaisesNoBindingLoop_data() {
        return [{ tag: "attribution", component: attribution },
                { tag: "custom monster", component: monster },
                { tag: "confirmation", component: confirm }]
    }

    function test_resizingRaisesNoBindingLoop(data) {
        failOnWarning(/Binding loop/)
        const dialog = createTemporaryObject(data.component, testCase)
        const window = testCase.Window.window
        const widths = [360, 1200, 430, 800]
        for (const width of widths) {
            window.width = width
            waitForRendering(testCase)
        }
        dialog.open()
        tryCompare(dialog, "opened", true)
        for (const width of widths) {
            window.width = width
            waitForRendering(testCase)
            verify(dialog.width <= width)
        }
        dialog.close()
        tryCompare(dialog, "visible", false)
    }
}
