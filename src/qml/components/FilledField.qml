import QtQuick
import QtQuick.Controls
import Questory

// The frame of a filled input: rounded, a gold line while focused, and a label that
// floats above the content once there is content or focus. The editor goes inside.
FocusScope {
    id: root
    property string label
    property bool hasContent: false
    property bool editing: false
    readonly property bool floated: editing || hasContent
    // Where the editor starts below the field's top edge.
    property real contentTopMargin: 24
    default property alias content: holder.data

    implicitWidth: 280

    Rectangle {
        anchors.fill: parent
        radius: Theme.fieldRadius
        color: Theme.card
        border.width: 1
        border.color: root.editing ? Theme.gold : (root.enabled ? Theme.fieldBorder : "transparent")
    }

    Label {
        objectName: "fieldLabel"
        x: 16
        y: root.floated ? 7 : 17
        width: root.width - 28
        text: root.label
        color: root.editing ? Theme.gold : Theme.textSecondary
        // A long label in a narrow field shrinks to fit instead of being cut.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 9
        elide: Text.ElideRight
        font.pixelSize: root.floated ? 12 : 16
        Behavior on y { NumberAnimation { duration: 120 } }
        Behavior on font.pixelSize { NumberAnimation { duration: 120 } }
    }

    Item {
        id: holder
        anchors.fill: parent
        anchors.topMargin: root.contentTopMargin
        anchors.leftMargin: 16
        anchors.rightMargin: 12
        anchors.bottomMargin: 6
    }
}
