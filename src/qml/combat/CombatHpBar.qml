import QtQuick
import Questory

// Current against maximum hit points: green when healthy, amber when hurt, red when low.
Rectangle {
    id: bar
    property int current: 0
    property int maximum: 1
    readonly property real ratio: maximum > 0 ? Math.max(0, Math.min(1, current / maximum)) : 0

    implicitHeight: 8
    radius: height / 2
    color: Qt.rgba(1, 1, 1, 0.1)

    Rectangle {
        width: parent.width * bar.ratio
        height: parent.height
        radius: parent.radius
        color: bar.ratio > 0.5 ? "#4CAF50" : bar.ratio > 0.25 ? "#FFB300" : "#E53935"
    }
}
