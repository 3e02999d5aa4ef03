import QtQuick
import Questory

// Hit points as a rounded bar: green above half, amber above a quarter, red below.
Item {
    id: root
    property int current: 0
    property int maximum: 0
    readonly property real ratio: maximum > 0 ? Math.max(0, Math.min(1, current / maximum)) : 0
    readonly property color barColor: ratio > 0.5 ? "#4C8C4A" : ratio > 0.25 ? "#D08C1A" : "#B3261E"

    implicitHeight: 8

    Rectangle {
        objectName: "hpTrack"
        anchors.fill: parent
        radius: 8
        color: Qt.rgba(1, 1, 1, 0.12)
        clip: true

        Rectangle {
            objectName: "hpFill"
            width: parent.width * root.ratio
            height: parent.height
            radius: 8
            color: root.barColor
        }
    }
}
