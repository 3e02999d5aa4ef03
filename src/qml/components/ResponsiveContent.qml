import QtQuick
import Questory

// Keeps content readable on wide windows: the content takes the available width up to
// maxWidth, the full available height, and sits at the top, centred.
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
}
