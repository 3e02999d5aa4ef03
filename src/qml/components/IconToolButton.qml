import QtQuick
import Questory
import QtQuick.Controls

// An icon button of a title bar, with its tooltip.
ToolButton {
    id: button
    property string iconName
    property string toolTipText

    icon.source: iconName ? "qrc:/assets/icons/" + iconName + ".svg" : ""
    icon.color: Theme.gold
    icon.width: 24
    icon.height: 24
    display: AbstractButton.IconOnly
    text: toolTipText
    Accessible.name: toolTipText
    ToolTip.visible: hovered && toolTipText.length > 0
    ToolTip.delay: 600
    ToolTip.text: toolTipText
}
