import QtQuick
import QtQuick.Controls
import Questory

// The window's content: the screen stack starting at the campaigns screen, the message
// bar, and the keyboard rules every screen shares: Enter presses the focused button,
// whatever takes keyboard focus is scrolled into view, and the shared shortcuts. It fills its window from the
// top-left corner (Main.qml shows it in the program's window, the Quick tests in theirs).
FocusScope {
    id: frame
    readonly property alias stack: stack
    readonly property Item current: stack.currentItem
    readonly property alias messageBar: bar
    readonly property alias shortcuts: shortcuts

    StackView {
        id: stack
        objectName: "screenStack"
        anchors.fill: parent
        focus: true
        initialItem: CampaignsScreen {}
    }

    MessageBar {
        id: bar
        frame: frame
        // Clear of the current screen's bottom bar (the campaign's navigation bar).
        bottomInset: {
            const page = stack.currentItem
            const footer = page && page.footer !== undefined ? page.footer : null
            return footer && footer.visible ? footer.height : 0
        }
    }

    ButtonKeys {
        window: frame.Window.window
    }

    AppShortcuts {
        id: shortcuts
        objectName: "appShortcuts"
    }

    Connections {
        target: frame.Window.window
        function onActiveFocusItemChanged() {
            const focused = frame.Window.window.activeFocusItem
            // Focus left with nowhere to go (a popup closed in a plain window) comes back
            // to the screens, as an ApplicationWindow does by itself.
            if (focused && !focused.parent)
                Qt.callLater(frame.forceActiveFocus)
            else
                frame.revealFocus()
        }
    }

    // Scrolls every list or form around the focused control so that it shows, inner ones
    // first; one taller than its view (a long text) scrolls itself.
    function revealFocus() {
        const win = frame.Window.window
        let shown = win ? win.activeFocusItem : null
        if (!shown || shown.height <= 0)
            return
        for (let item = shown.parent; item; item = item.parent) {
            if (!(item instanceof Flickable))
                continue
            reveal(item, shown)
            shown = item
        }
    }

    function reveal(flick, item) {
        const margin = 16
        const r = item.mapToItem(flick.contentItem, 0, 0, item.width, item.height)
        if (r.height + 2 * margin > flick.height)
            return
        let y = flick.contentY
        if (r.y - margin < y)
            y = r.y - margin
        else if (r.y + r.height + margin > y + flick.height)
            y = r.y + r.height + margin - flick.height
        else
            return
        const top = flick.originY - flick.topMargin
        const bottom = Math.max(top, flick.originY + flick.contentHeight + flick.bottomMargin - flick.height)
        flick.contentY = Math.max(top, Math.min(bottom, y))
    }

    Component.onCompleted: Navigator.stack = stack
}
