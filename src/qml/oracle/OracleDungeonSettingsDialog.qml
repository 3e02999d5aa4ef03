import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Questory

// Theme and size of a dungeon; Generate (or Enter) answers with both.
AppDialog {
    id: dialog
    objectName: "dungeonSettingsDialog"

    signal generate(string theme, int rooms)

    onAboutToShow: {
        themeBox.currentIndex = 0
        sizeBox.currentIndex = 1
    }
    onAccepted: dialog.generate(themeBox.currentValue, sizeBox.currentValue)

    contentItem: ColumnLayout {
        spacing: 12
        FilledComboBox {
            id: themeBox
            objectName: "themeBox"
            Layout.fillWidth: true
            label: qsTrId("settingLabel")
            textRole: "text"
            valueRole: "value"
            model: [
                { text: qsTrId("classicTheme"), value: "Classico" },
                { text: qsTrId("iceTheme"), value: "Ghiaccio" },
                { text: qsTrId("volcanicTheme"), value: "Vulcanico" },
                { text: qsTrId("natureTheme"), value: "Natura" },
                { text: qsTrId("undeadTheme"), value: "Non morti" }
            ]
        }
        FilledComboBox {
            id: sizeBox
            objectName: "sizeBox"
            Layout.fillWidth: true
            label: qsTrId("dungeonSize")
            textRole: "text"
            valueRole: "value"
            currentIndex: 1
            model: [
                { text: qsTrId("smallDungeon"), value: 6 },
                { text: qsTrId("mediumDungeon"), value: 10 },
                { text: qsTrId("largeDungeon"), value: 16 }
            ]
        }
        Label {
            Layout.fillWidth: true
            text: qsTrId("dungeonGenerationHelp")
            wrapMode: Text.Wrap
            color: Theme.textSecondary
            font.pixelSize: 13
        }
    }

    footer: DialogButtons {
        Button {
            objectName: "cancelButton"
            text: qsTrId("cancel")
            flat: true
            font.capitalization: Font.MixedCase
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        FilledButton {
            objectName: "generateButton"
            text: qsTrId("generate")
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
}
