import QtQuick
import Questory
import QtQuick.Controls

// An empty-state message, centred in the page when it fits, scrollable in short windows.
Flickable {
    id: root
    default property alias content: column.data
    property real padding: 24
    property real spacing: 12

    clip: true
    contentWidth: width
    contentHeight: Math.max(height, column.implicitHeight + 2 * padding)
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    Column {
        id: column
        width: Math.max(0, root.width - 2 * root.padding)
        x: root.padding
        y: (root.contentHeight - implicitHeight) / 2
        spacing: root.spacing
    }
}
