import QtQuick
import Questory
import QtQuick.Controls

// The transient message bar at the bottom of the window. Anything shown through the
// Messages singleton appears here for a few seconds; a newer message replaces it.
// It lives in the window's overlay, above every sheet and dialog (a message raised
// while one is open must be seen), and keeps clear of the screen's bottom bar.
Rectangle {
    id: bar
    property int duration: 4000
    property alias text: label.text
    readonly property bool shown: state === "shown"
    // The area the bar belongs to, filling its window from the top-left corner.
    property Item frame: null
    // What the current screen keeps at the window's bottom (its navigation bar).
    property real bottomInset: 0
    property real margin: 16

    objectName: "messageBar"
    parent: frame ? (frame.Overlay.overlay ? frame.Overlay.overlay : frame) : null
    x: frame ? Math.round((frame.width - width) / 2) : 0
    y: frame ? frame.height - bottomInset - margin - height : 0
    width: Math.min(frame ? frame.width - 24 : 560, 560)
    height: label.implicitHeight + 28
    radius: 6
    color: Theme.inverseSurface
    opacity: 0
    visible: opacity > 0
    z: 1000

    function show(message) {
        label.text = message
        state = "shown"
        timer.restart()
    }

    function dismiss() {
        state = ""
        timer.stop()
    }

    Connections {
        target: Messages
        function onShown(text) { bar.show(text) }
    }

    Timer {
        id: timer
        interval: bar.duration
        onTriggered: bar.dismiss()
    }

    Label {
        id: label
        objectName: "messageText"
        anchors.fill: parent
        anchors.margins: 14
        color: Theme.textOnInverseSurface
        font.pixelSize: 14
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
    }

    TapHandler {
        onTapped: bar.dismiss()
    }

    states: State {
        name: "shown"
        PropertyChanges { target: bar; opacity: 1 }
    }
    transitions: Transition {
        NumberAnimation { property: "opacity"; duration: 150 }
    }
}
