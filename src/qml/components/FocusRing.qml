import QtQuick
import Questory

// The gold outline around a control that has keyboard focus. Put it inside the control
// (or its background) and bind `shown` to the control's visualFocus.
Rectangle {
    property bool shown: false
    property real radiusOffset: 3

    objectName: "focusRing"
    anchors.fill: parent
    anchors.margins: -radiusOffset
    radius: parent && parent.radius !== undefined ? parent.radius + radiusOffset : radiusOffset
    color: "transparent"
    border.width: 2
    border.color: Theme.focusRing
    visible: shown
}
