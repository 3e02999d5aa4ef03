import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Questory

// The about box: name, version and developer, and the way to the licence page.
AppDialog {
    id: dialog
    property string versionText: SagabinderApp.versionText

    signal licensesRequested()


    contentItem: ColumnLayout {
        spacing: 20

        RowLayout {
            spacing: 20
            Icon {
                iconName: "castle"
                size: 40
                color: Theme.gold
                Layout.alignment: Qt.AlignTop
            }
            ColumnLayout {
                spacing: 4
                Layout.fillWidth: true
                Label {
                    objectName: "aboutName"
                    text: qsTrId("appName")
                    font: Theme.dndTitleStyle(20)
                    color: Theme.gold
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                }
                Label {
                    objectName: "aboutVersion"
                    text: dialog.versionText
                    color: Theme.textSecondary
                    font.pixelSize: 14
                }
            }
        }

        Label {
            objectName: "aboutDeveloper"
            text: qsTrId("developerLabel") + ": Brassmoth"
            color: Theme.textPrimary
            font.pixelSize: 14
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
    }

    footer: DialogButtons {
        Button {
            objectName: "viewLicensesButton"
            text: qsTrId("toolkitViewLicenses")
            flat: true
            font.capitalization: Font.MixedCase
            onClicked: {
                dialog.close()
                dialog.licensesRequested()
            }
        }
        Button {
            objectName: "closeButton"
            text: qsTrId("close")
            flat: true
            font.capitalization: Font.MixedCase
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }
}
