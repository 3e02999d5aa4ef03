import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Questory

// Every stored Oracle image of the campaign, newest first, in a grid of three columns
// in landscape and two in portrait. A tile opens the preview; its bin deletes the image
// after a confirmation. Tiles decode their pictures only while on screen.
Page {
    id: root
    objectName: "oracleImageGalleryScreen"

    // The campaign's OracleImageGalleryService.
    property QtObject gallery
    readonly property bool landscape: width > height
    readonly property int columns: landscape ? 3 : 2
    readonly property real tileRatio: landscape ? 0.95 : 0.82
    readonly property alias model: images
    property string pendingDeleteId

    background: Rectangle { color: Theme.background }
    Keys.onEscapePressed: Navigator.pop()
    Component.onCompleted: forceActiveFocus()

    header: TitleBar {
        showBack: true
        onBackClicked: Navigator.pop()
        title: qsTrId("oracleImageGalleryTitle")
        titleFont: Theme.dndTitleStyle(18)
    }

    OracleGalleryModel {
        id: images
        gallery: root.gallery
    }

    function openImage(title, fileUrl, description) {
        Navigator.stack.push(Qt.resolvedUrl("OracleImagePreviewScreen.qml"),
                             { imageTitle: title, fileUrl: fileUrl, description: description })
    }

    ResponsiveContent {
        anchors.fill: parent

        BusyIndicator {
            objectName: "gallerySpinner"
            anchors.centerIn: parent
            visible: images.status === "loading"
            running: visible
        }

        Label {
            objectName: "galleryError"
            visible: images.status === "failed"
            anchors.centerIn: parent
            width: parent.width - 48
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: images.errorText
            color: Theme.textSecondary
            font.pixelSize: 15
        }

        Label {
            objectName: "galleryEmpty"
            visible: images.status === "ready" && images.count === 0
            anchors.centerIn: parent
            width: parent.width - 48
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTrId("oracleImageGalleryEmpty")
            color: Theme.textSecondary
            font.pixelSize: 15
        }

        ColumnLayout {
            visible: images.status === "ready" && images.count > 0
            anchors.fill: parent
            anchors.topMargin: 12
            spacing: 12

            Label {
                objectName: "gallerySyncInfo"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTrId("oracleImageGallerySyncInfo")
                color: Theme.textSecondary
                font.pixelSize: 12
            }

            GridView {
                id: grid
                objectName: "galleryGrid"
                Layout.fillWidth: true
                Layout.fillHeight: true
                leftMargin: 16
                rightMargin: 4
                bottomMargin: 16
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: images
                // Each cell carries the 12-pixel gap at its right and bottom.
                readonly property real tileWidth: (width - leftMargin - rightMargin - 12 * root.columns) / root.columns
                cellWidth: tileWidth + 12
                cellHeight: tileWidth / root.tileRatio + 12
                ScrollBar.vertical: ScrollBar {}

                delegate: Item {
                    id: cell
                    required property string entryId
                    required property string title
                    required property url fileUrl
                    required property string description
                    width: grid.cellWidth
                    height: grid.cellHeight

                    Rectangle {
                        objectName: "galleryTile"
                        width: grid.tileWidth
                        height: grid.cellHeight - 12
                        radius: 12
                        color: Theme.card
                        border.width: 1
                        border.color: Theme.cardBorder
                        clip: true

                        Item {
                            id: imageArea
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.top: parent.top
                            anchors.bottom: caption.top
                            anchors.margins: 1
                            clip: true

                            Image {
                                id: tileImage
                                objectName: "tileImage"
                                anchors.fill: parent
                                source: cell.fileUrl
                                asynchronous: true
                                cache: false
                                fillMode: Image.PreserveAspectCrop
                                sourceSize: Qt.size(Math.ceil(width), Math.ceil(height))
                                visible: status === Image.Ready
                            }
                            BusyIndicator {
                                anchors.centerIn: parent
                                running: tileImage.status === Image.Loading
                                visible: running
                            }
                            Label {
                                objectName: "tileFailed"
                                visible: tileImage.status === Image.Error
                                anchors.centerIn: parent
                                width: parent.width - 16
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.Wrap
                                text: qsTrId("imageDisplayFailed")
                                color: Theme.textSecondary
                                font.pixelSize: 12
                            }
                            TapHandler {
                                onTapped: root.openImage(cell.title, cell.fileUrl, cell.description)
                            }
                        }

                        RowLayout {
                            id: caption
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            anchors.leftMargin: 12
                            anchors.rightMargin: 2
                            height: 48
                            spacing: 0
                            Label {
                                Layout.fillWidth: true
                                text: cell.title
                                elide: Text.ElideRight
                                font: Theme.dndSectionHeadingStyle(13)
                                color: Theme.textPrimary
                            }
                            IconToolButton {
                                objectName: "deleteImageButton"
                                iconName: "delete_outline"
                                toolTipText: qsTrId("oracleImageGalleryDelete")
                                onClicked: {
                                    root.pendingDeleteId = cell.entryId
                                    deleteConfirm.open()
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    ConfirmDialog {
        id: deleteConfirm
        objectName: "deleteImageConfirm"
        title: qsTrId("oracleImageGalleryDelete")
        message: qsTrId("oracleImageGalleryDeletePrompt")
        confirmText: qsTrId("delete")
        onConfirmed: images.deleteEntry(root.pendingDeleteId)
    }
}
