import QtQuick
import Questory

// Keeps content readable on wide windows: the content takes the available width up to
// maxWidth, the full available height, and sits at the top, centred.
// The wheel scrolls the content's list or form from anywhere in the area, the empty
// sides of a wide window included.
Item {
    id: root
    property real maxWidth: Theme.contentMaxWidth
    default property alias content: container.data
    readonly property alias contentWidth: container.width

    Item {
        id: container
        objectName: "responsiveContainer"
        width: Math.min(root.width, root.maxWidth)
        height: root.height
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
    }

    // Only turns that nothing above took arrive here: over the sides, or past the end of
    // an inner list.
    WheelHandler {
        objectName: "sideWheel"
        target: null
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onWheel: (event) => root.scrollBy(event)
    }

    // The first visible Flickable inside the content that can scroll, or null.
    function scrollTarget(item) {
        const children = item ? item.children : []
        for (let i = 0; i < children.length; ++i) {
            const child = children[i]
            if (!child.visible)
                continue
            if (child instanceof Flickable) {
                if (child.interactive && child.contentHeight + child.topMargin + child.bottomMargin > child.height)
                    return child
                continue
            }
            const inner = scrollTarget(child)
            if (inner)
                return inner
        }
        return null
    }

    function scrollBy(event) {
        const flick = scrollTarget(container)
        if (!flick)
            return
        const step = event.pixelDelta.y !== 0 ? event.pixelDelta.y
                                               : event.angleDelta.y / 120 * Qt.styleHints.wheelScrollLines * 24
        const top = flick.originY - flick.topMargin
        const bottom = Math.max(top, flick.originY + flick.contentHeight + flick.bottomMargin - flick.height)
        flick.contentY = Math.max(top, Math.min(bottom, flick.contentY - step))
        event.accepted = true
    }
}
