import QtQuick
import QtQuick.Controls
import QtTest
import Questory

TestCase {
    id: testCase
    name: "SharedLayout"
    when: windowShown
    visible: true
    width: 1200
    height: 800

    Component {
        id: responsive
        ResponsiveContent {
            Rectangle { objectName: "child"; anchors.fill: parent }
        }
    }

    Component {
        id: emptyState
        ScrollableEmptyState {
            Rectangle { width: 72; height: 72 }
            Label { text: "Nothing here"; font.pixelSize: 20 }
            Label { text: "A description of what to do"; wrapMode: Text.Wrap; width: parent.width }
            Button { objectName: "action"; text: "Create" }
        }
    }

    Component {
        id: dialogHost
        Item {
            anchors.fill: parent
            property alias dialog: dialog
            ConfirmDialog {
                id: dialog
                title: "Delete this campaign?"
                message: "Linked characters, sessions, and encounters will also be deleted."
            }
        }
    }

    function test_dialogFollowsWindowResizes() {
        failOnWarning(/Binding loop/)
        const host = createTemporaryObject(dialogHost, testCase)
        const window = testCase.Window.window
        const original = window.width
        for (const width of [360, 430, 800, 1200]) {
            window.width = width
            wait(20)
        }
        host.dialog.open()
        tryCompare(host.dialog, "opened", true)
        window.width = 360
        wait(20)
        compare(host.dialog.width, 360 - 48)
        host.dialog.close()
        window.width = original
    }

    function test_responsiveContent_data() {
        return [{ tag: "1200", width: 1200, expected: 760 }, { tag: "760", width: 760, expected: 760 },
                { tag: "500", width: 500, expected: 500 }]
    }

    function test_responsiveContent(data) {
        const item = createTemporaryObject(responsive, testCase, { width: data.width, height: 600 })
        const child = findChild(item, "child")
        compare(child.width, data.expected)
        compare(child.height, 600)
        const origin = child.mapToItem(item, 0, 0)
        compare(origin.x, (data.width - data.expected) / 2)
        compare(origin.y, 0)
    }

    function test_emptyStateCentresWhenItFits() {
        const item = createTemporaryObject(emptyState, testCase, { width: 400, height: 700 })
        verify(!item.interactive || item.contentHeight <= item.height)
        const button = findChild(item, "action")
        const centre = button.mapToItem(item, 0, 0).y
        verify(centre > 200 && centre < 500, centre)
    }

    function test_shortWindowScrollsToTheButton() {
        const item = createTemporaryObject(emptyState, testCase, { width: 400, height: 200 })
        verify(item.contentHeight > item.height)
        const button = findChild(item, "action")
        verify(button.mapToItem(item, 0, 0).y + button.height > item.height)
        item.contentY = item.contentHeight - item.height
        wait(10)
        const y = button.mapToItem(item, 0, 0).y
        verify(y >= 0 && y + button.height <= item.height, y)
    }
}
