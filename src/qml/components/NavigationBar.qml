import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Questory

// The bottom navigation bar: destinations with an icon and a label, centred and at most
// 560 px wide. `destinations` is a list of { icon, label }, with an optional toolTip.
Rectangle {
    id: bar
    property var destinations: []
    property int currentIndex: 0

    signal destinationSelected(int index)

    implicitHeight: 80
    color: Theme.bar

    RowLayout {
        id: row
        objectName: "navigationRow"
        width: Math.min(bar.width, Theme.navigationMaxWidth)
        height: parent.height
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 0

        Repeater {
            model: bar.destinations
            delegate: AbstractButton {
                id: destination
                required property var modelData
                required property int index
                readonly property bool selected: index === bar.currentIndex

                objectName: "destination" + index
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                text: modelData.label
                focusPolicy: Qt.TabFocus
                Accessible.role: Accessible.PageTab
                Accessible.name: text
                ToolTip.visible: hovered && !!modelData.toolTip
                ToolTip.delay: 600
                ToolTip.text: modelData.toolTip || ""
                onClicked: {
                    if (!selected)
                        bar.destinationSelected(index)
                }

                contentItem: Item {
                    Rectangle {
                        id: indicator
                        width: 56
                        height: 32
                        radius: 16
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 12
                        color: destination.selected ? Theme.navigationIndicator
                               : destination.hovered || destination.visualFocus ? Qt.rgba(1, 1, 1, 0.08) : "transparent"
                        FocusRing { shown: destination.visualFocus }
                        Icon {
                            anchors.centerIn: parent
                            iconName: destination.modelData.icon
                            size: 24
                            color: destination.selected ? Theme.textPrimary : Theme.textSecondary
                        }
                    }
                    Label {
                        objectName: "destinationLabel"
                        anchors.top: indicator.bottom
                        anchors.topMargin: 4
                        width: parent.width - 4
                        anchors.horizontalCenter: parent.horizontalCenter
                        horizontalAlignment: Text.AlignHCenter
                        text: destination.text
                        // Narrow windows shrink a long label to fit rather than cut it.
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 9
                        elide: Text.ElideRight
                        color: destination.selected ? Theme.textPrimary : Theme.textSecondary
                        font.pixelSize: 12
                        font.weight: destination.selected ? Font.DemiBold : Font.Normal
                    }
                }
            }
        }
    }
}
