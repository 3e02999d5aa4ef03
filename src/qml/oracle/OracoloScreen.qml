import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Questory

// The campaign's Oracle page inside the campaign detail: six tools, the last result as
// text and picture, and the picture's actions. The detail's title bar carries the
// gallery and settings buttons, which call openGallery() and openSettings().
Item {
    id: root
    objectName: "oracoloScreen"

    // The Campaign record the page shows.
    property var campaign
    readonly property bool landscape: width > height
    readonly property alias controller: controller
    readonly property bool imageFailed: picture.status === Image.Error

    function openSettings() {
        settingsDialog.open()
    }

    function openGallery() {
        controller.prepareGallery(function() {
            Navigator.stack.push(Qt.resolvedUrl("OracleImageGalleryScreen.qml"), { gallery: controller.gallery })
        })
    }

    function headingKey(type) {
        switch (type) {
        case "npc": return "npcDetailsTitle"
        case "item": return "magicItemDetailsTitle"
        case "encounter": return "encounterDetailsTitle"
        case "dungeon": return "dungeonDetailsTitle"
        }
        return "result"
    }

    OracoloController {
        id: controller
        campaignId: root.campaign ? root.campaign.id : ""
        onBusyChanged: {
            if (busy)
                progress.open()
            else
                progress.close()
        }
    }

    Flickable {
        id: flick
        objectName: "oracleFlickable"
        anchors.fill: parent
        contentWidth: width
        contentHeight: body.implicitHeight + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: body
            x: 16
            y: 16
            width: flick.width - 32
            spacing: 16

            Label {
                objectName: "oracoloHeading"
                visible: SagabinderApp.language !== "en" && !root.landscape
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("oracoloTitle")
                font: Theme.dndSectionHeadingStyle(18)
                color: Theme.gold
                wrapMode: Text.Wrap
            }

            GridLayout {
                id: tools
                objectName: "toolGrid"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Math.min(body.width, root.landscape ? 760 : 420)
                Layout.maximumWidth: Layout.preferredWidth
                columns: root.landscape ? 3 : 2
                rowSpacing: 12
                columnSpacing: 12

                OracleToolCard {
                    objectName: "dungeonTool"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.fillHeight: true
                    iconName: "grid_4x4"
                    title: qsTrId("dungeon")
                    description: qsTrId("dungeonDescription")
                    onClicked: dungeonDialog.ask(qsTrId("generateDungeon"), false)
                }
                OracleToolCard {
                    objectName: "detailedDungeonTool"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.fillHeight: true
                    iconName: "map"
                    title: qsTrId("generateDetailedDungeonMap")
                    description: qsTrId("generateDetailedDungeonMapDescription")
                    onClicked: dungeonDialog.ask(qsTrId("generateDetailedDungeonMap"), true)
                }
                OracleToolCard {
                    objectName: "fantasyNameTool"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.fillHeight: true
                    iconName: "badge"
                    title: qsTrId("fantasyName")
                    description: qsTrId("fantasyNameDescription")
                    onClicked: nameDialog.open()
                }
                OracleToolCard {
                    objectName: "magicItemTool"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.fillHeight: true
                    iconName: "sparkles"
                    title: qsTrId("magicItem")
                    description: qsTrId("magicItemDescription")
                    onClicked: itemDialog.open()
                }
                OracleToolCard {
                    objectName: "npcTool"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.fillHeight: true
                    iconName: "person"
                    title: qsTrId("npc")
                    description: qsTrId("npcDescription")
                    onClicked: npcDialog.open()
                }
                OracleToolCard {
                    objectName: "encounterTool"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.fillHeight: true
                    iconName: "shield"
                    title: qsTrId("encounter")
                    description: qsTrId("encounterDescription")
                    onClicked: encounterDialog.open()
                }
            }

            OracleTextCard {
                objectName: "textCardAbove"
                visible: controller.hasRequest && controller.text.length > 0
                Layout.fillWidth: true
                heading: qsTrId(root.headingKey(controller.requestType))
                text: controller.text
                showGenerate: controller.hasRequest && !controller.hasImage
                onGenerateClicked: controller.regenerateImage()
            }

            ColumnLayout {
                objectName: "imageSection"
                visible: controller.hasImage
                Layout.fillWidth: true
                spacing: 12

                Label {
                    objectName: "imageTitle"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: controller.imageTitle
                    font: Theme.dndSectionHeadingStyle(16)
                    color: Theme.gold
                    wrapMode: Text.Wrap
                }

                Rectangle {
                    objectName: "imageCard"
                    Layout.fillWidth: true
                    readonly property bool natural: controller.imagePrefix === "dungeon"
                    readonly property real ratio: picture.implicitWidth > 0 ? picture.implicitHeight / picture.implicitWidth : 0
                    Layout.preferredHeight: root.imageFailed ? 220
                                            : picture.status !== Image.Ready ? 220
                                            : natural ? width * ratio
                                            : Math.min(width * ratio, 440)
                    radius: Theme.cardRadius
                    color: Theme.card
                    border.width: 1
                    border.color: Theme.cardBorder
                    clip: true

                    Image {
                        id: picture
                        objectName: "currentImage"
                        anchors.fill: parent
                        anchors.margins: 1
                        source: controller.imageUrl
                        asynchronous: true
                        cache: false
                        fillMode: Image.PreserveAspectFit
                        visible: status === Image.Ready
                    }
                    BusyIndicator {
                        anchors.centerIn: parent
                        running: picture.status === Image.Loading
                        visible: running
                    }
                    Label {
                        objectName: "imageDisplayFailed"
                        visible: root.imageFailed
                        anchors.centerIn: parent
                        width: parent.width - 32
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: qsTrId("imageDisplayFailed")
                        color: Theme.textSecondary
                    }
                }

                Label {
                    objectName: "gridScale"
                    visible: controller.imagePrefix === "dungeon-dettagliato"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTrId("dungeonGridScale")
                    color: Theme.textSecondary
                    font.pixelSize: 13
                }

                Flow {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.maximumWidth: body.width
                    spacing: 12
                    FilledButton {
                        objectName: "saveImageButton"
                        iconName: "save"
                        text: controller.imagePrefix === "dungeon" ? qsTrId("saveDungeon") : qsTrId("saveImage")
                        onClicked: controller.saveImage()
                    }
                    FilledButton {
                        objectName: "regenerateButton"
                        visible: controller.hasRequest
                        iconName: "refresh"
                        text: qsTrId("oracleImageRegenerate")
                        onClicked: controller.regenerateImage()
                    }
                }
            }

            OracleTextCard {
                objectName: "textCardBelow"
                visible: !controller.hasRequest && controller.text.length > 0
                Layout.fillWidth: true
                heading: qsTrId("result")
                text: controller.text
                showGenerate: false
            }
        }
    }

    OracleTextPromptDialog {
        id: npcDialog
        objectName: "npcDialog"
        title: qsTrId("generateNpc")
        label: qsTrId("challengeLevelRequired")
        hint: qsTrId("challengeLevelHint")
        onGenerate: (value) => controller.generateNpc(value)
    }

    OracleTextPromptDialog {
        id: encounterDialog
        objectName: "encounterDialog"
        title: qsTrId("generateEncounter")
        label: qsTrId("environmentLabel")
        hint: qsTrId("environmentHint")
        onGenerate: (value) => controller.generateEncounter(value)
    }

    OracleMagicItemDialog {
        id: itemDialog
        onGenerate: (rarity, itemType, theme) => controller.generateMagicItem(rarity, itemType, theme)
    }

    OracleFantasyNameDialog {
        id: nameDialog
        onGenerate: (style) => controller.generateFantasyName(style)
    }

    OracleDungeonSettingsDialog {
        id: dungeonDialog
        property bool detailed: false
        function ask(title, detailed) {
            dungeonDialog.title = title
            dungeonDialog.detailed = detailed
            open()
        }
        onGenerate: (theme, rooms) => {
            if (detailed)
                controller.generateDetailedDungeonMap(theme, rooms)
            else
                controller.generateDungeon(theme, rooms)
        }
    }

    OracleProgressDialog {
        id: progress
        text: controller.loadingKey.length > 0 ? qsTrId(controller.loadingKey) : ""
    }

    OracleSettingsDialog {
        id: settingsDialog
        onAccountRequested: (create) => accountDialog.openFor(create)
    }

    OracleAccountDialog {
        id: accountDialog
    }
}
