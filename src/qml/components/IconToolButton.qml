import QtQuick
import Questory
import QtQuick.Controls

// An icon button of a title bar, with its tooltip. The tooltip opens below the button
// (title bars sit at the window's top, where there is no room above), only once the
// pointer has moved over the button (a new screen's Back button that appears under the
// resting pointer, right after Back was clicked, stays quiet), goes away once the button
// is pressed until the pointer comes back, and dies with the button.
ToolButton {
    id: button
    property string iconName
    property string toolTipText
    // Set while something the button opened (a menu) stands where the tooltip would go.
    property bool toolTipSuppressed: false
    property bool _pressedSinceHover: false
    readonly property alias toolTip: tip

    icon.source: iconName ? "qrc:/assets/icons/" + iconName + ".svg" : ""
    icon.color: Theme.gold
    icon.width: 24
    icon.height: 24
    display: AbstractButton.IconOnly
    text: toolTipText
    Accessible.name: toolTipText

    onHoveredChanged: if (!hovered) _pressedSinceHover = false
    onPressedChanged: if (pressed) _pressedSinceHover = true

    HoverHandler {
        id: pointer
        property point enteredAt
        property bool moved: false
        onHoveredChanged: {
            moved = false
            enteredAt = point.scenePosition
        }
        onPointChanged: {
            if (hovered && (point.scenePosition.x !== enteredAt.x || point.scenePosition.y !== enteredAt.y))
                moved = true
        }
    }

    ToolTip {
        id: tip
        objectName: "toolTip"
        parent: button
        y: button.height + 4
        delay: 600
        text: button.toolTipText
        visible: button.hovered && pointer.moved && button.visible && button.toolTipText.length > 0
                 && !button._pressedSinceHover && !button.toolTipSuppressed
    }

    FocusRing {
        shown: button.visualFocus
        radiusOffset: -4
        radius: width / 2
    }
}
