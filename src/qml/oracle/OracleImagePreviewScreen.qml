import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Questory

// One gallery image at full size on black: pinch, wheel or the buttons zoom it between
// 1 and 4 times, dragging pans it, and its description stands below.
Page {
    id: root
    objectName: "oracleImagePreviewScreen"

    property string imageTitle
    property url fileUrl
    property string description

    // The view's transformation: a uniform scale and a translation.
    property real zoom: 1
    property real panX: 0
    property real panY: 0
    readonly property real minZoom: 1
    readonly property real maxZoom: 4

    function clampZoom(value) {
        return Math.min(root.maxZoom, Math.max(root.minZoom, value))
    }

    // The buttons' zoom: a pure scaling from the top-left corner, dropping any pan.
    function _zoomBy(factor) {
        root.zoom = root.clampZoom(root.zoom * factor)
        root.panX = 0
        root.panY = 0
    }

    function _resetZoom() {
        root.zoom = 1
        root.panX = 0
        root.panY = 0
    }

    // Keeps the scaled picture covering the view.
    function clampPan() {
        root.panX = Math.min(0, Math.max(area.width - area.width * root.zoom, root.panX))
        root.panY = Math.min(0, Math.max(area.height - area.height * root.zoom, root.panY))
    }

    // Zooms about a point of the view (pinch centre, mouse position), which stays put.
    function zoomAt(x, y, newZoom) {
        const target = root.clampZoom(newZoom)
        const ratio = target / root.zoom
        root.panX = x - (x - root.panX) * ratio
        root.panY = y - (y - root.panY) * ratio
        root.zoom = target
        root.clampPan()
    }

    background: Rectangle { color: "black" }
    Keys.onEscapePressed: Navigator.pop()
    Component.onCompleted: forceActiveFocus()

    header: TitleBar {
        showBack: true
        onBackClicked: Navigator.pop()
        barHeight: 88
        title: root.imageTitle
        titleFont: Theme.dndTitleStyle(18)
        titleMaximumLineCount: 3
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            id: area
            objectName: "previewArea"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            Image {
                id: image
                objectName: "previewImage"
                width: area.width
                height: area.height
                source: root.fileUrl
                asynchronous: true
                cache: false
                fillMode: Image.PreserveAspectFit
                visible: status === Image.Ready
                transform: [
                    Scale { origin.x: 0; origin.y: 0; xScale: root.zoom; yScale: root.zoom },
                    Translate { x: root.panX; y: root.panY }
                ]
            }

            BusyIndicator {
                anchors.centerIn: parent
                running: image.status === Image.Loading
                visible: running
            }
            Label {
                objectName: "previewFailed"
                visible: image.status === Image.Error
                anchors.centerIn: parent
                width: parent.width - 32
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTrId("imageDisplayFailed")
                color: "white"
            }

            PinchHandler {
                id: pinch
                target: null
                enabled: image.status === Image.Ready
                property real startZoom: 1
                onActiveChanged: if (active) startZoom = root.zoom
                onActiveScaleChanged: root.zoomAt(centroid.position.x, centroid.position.y, startZoom * activeScale)
            }
            WheelHandler {
                target: null
                enabled: image.status === Image.Ready
                onWheel: (event) => root.zoomAt(event.x, event.y, root.zoom * Math.pow(1.0015, event.angleDelta.y))
            }
            DragHandler {
                id: drag
                target: null
                enabled: image.status === Image.Ready
                property real startX: 0
                property real startY: 0
                onActiveChanged: if (active) { startX = root.panX; startY = root.panY }
                onTranslationChanged: {
                    if (!active)
                        return
                    root.panX = startX + translation.x
                    root.panY = startY + translation.y
                    root.clampPan()
                }
            }

            Column {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.rightMargin: 16
                anchors.bottomMargin: 16
                spacing: 8
                visible: image.status === Image.Ready

                Repeater {
                    model: [
                        { name: "zoomInButton", icon: "zoom_in", tip: qsTrId("oracleImageZoomIn") },
                        { name: "zoomOutButton", icon: "zoom_out", tip: qsTrId("oracleImageZoomOut") },
                        { name: "resetZoomButton", icon: "restart", tip: qsTrId("oracleImageResetZoom") }
                    ]
                    delegate: RoundButton {
                        required property var modelData
                        required property int index
                        objectName: modelData.name
                        width: 48
                        height: 48
                        icon.source: "qrc:/assets/icons/" + modelData.icon + ".svg"
                        icon.color: Theme.textOnPrimaryContainer
                        display: AbstractButton.IconOnly
                        text: modelData.tip
                        Accessible.name: modelData.tip
                        ToolTip.visible: hovered
                        ToolTip.delay: 600
                        ToolTip.text: modelData.tip
                        background: Rectangle {
                            radius: width / 2
                            color: parent.down ? Qt.lighter(Theme.primaryContainer, 1.3) : Theme.primaryContainer
                        }
                        onClicked: {
                            if (index === 0)
                                root._zoomBy(1.5)
                            else if (index === 1)
                                root._zoomBy(2 / 3)
                            else
                                root._resetZoom()
                        }
                    }
                }
            }
        }

        ScrollView {
            objectName: "descriptionBox"
            visible: root.description.trim().length > 0
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(descriptionText.implicitHeight + 32, 180)
            contentWidth: availableWidth
            clip: true

            Label {
                id: descriptionText
                width: parent.width
                padding: 16
                text: root.description
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                lineHeight: 1.4
                color: Qt.rgba(1, 1, 1, 0.7)
                font.pixelSize: 14
            }
        }
    }
}
