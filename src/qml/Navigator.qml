pragma Singleton
import QtQuick
import QtQuick.Controls

// Moves between screens on the window's stack. Screens are named after their file in
// screens/ ("CampaignDetailScreen"); the window sets `stack` once it exists.
QtObject {
    property StackView stack: null
    readonly property int depth: stack ? stack.depth : 0

    function screenUrl(name) {
        return Qt.resolvedUrl("screens/" + name + ".qml")
    }

    function push(name, properties) {
        return stack.push(screenUrl(name), properties || {})
    }

    // Replaces the current screen, so going back skips it.
    function replace(name, properties) {
        return stack.replace(stack.currentItem, screenUrl(name), properties || {})
    }

    function pop() {
        if (stack && stack.depth > 1)
            stack.pop()
    }

    function popToRoot() {
        if (stack && stack.depth > 1)
            stack.pop(null)
    }
}
