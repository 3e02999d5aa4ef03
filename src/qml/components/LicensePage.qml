import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Questory

// The licence page of the about box: every package the program bundles or uses with
// the number of its licences; a tap shows the texts.
Page {
    id: root
    objectName: "licensePage"

    // Read when the page opens, not before.
    readonly property var packages: SagabinderApp.licensePackages()

    background: Rectangle { color: Theme.background }
    Keys.onEscapePressed: Navigator.pop()

    header: TitleBar {
        showBack: root.StackView.index > 0
        onBackClicked: Navigator.pop()
        title: qsTrId("toolkitLicenses")
    }

    ResponsiveContent {
        anchors.fill: parent

        ListView {
            id: list
            objectName: "licenseList"
            anchors.fill: parent
            clip: true
            model: root.packages
            header: Column {
                width: list.width
                padding: 24
                spacing: 8
                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    source: "qrc:/assets/icons/app_icon_foreground.png"
                    sourceSize: Qt.size(128, 128)
                    width: 64
                    height: 64
                }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTrId("appName")
                    font: Theme.dndTitleStyle(20)
                    color: Theme.gold
                }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: SagabinderApp.versionText
                    color: Theme.textSecondary
                }
            }
            delegate: ItemDelegate {
                required property var modelData
                objectName: "licensePackage"
                width: list.width
                contentItem: ColumnLayout {
                    spacing: 2
                    Label {
                        text: modelData.name
                        color: Theme.textPrimary
                        font.pixelSize: 16
                        Layout.fillWidth: true
                        elide: Text.ElideRight
                    }
                    Label {
                        text: qsTrId("toolkitLicenseCount", modelData.licenseCount)
                        color: Theme.textSecondary
                        font.pixelSize: 13
                    }
                }
                onClicked: Navigator.push("LicenseTextPage", { packageName: modelData.name, paragraphs: modelData.paragraphs })
            }
        }
    }
}
