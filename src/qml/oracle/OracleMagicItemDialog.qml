import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Questory

// Rarity, type and an optional theme of a magic item. Generate closes it only once
// rarity and type hold more than blanks.
AppDialog {
    id: dialog
    objectName: "magicItemDialog"
    title: qsTrId("generateMagicItem")
    acceptsOnEnter: false

    signal generate(string rarity, string itemType, string theme)

    function tryGenerate() {
        const rarity = rarityField.text.trim()
        const itemType = typeField.text.trim()
        if (rarity.length === 0 || itemType.length === 0)
            return
        dialog.close()
        dialog.generate(rarity, itemType, themeField.text.trim())
    }

    onAboutToShow: {
        rarityField.text = ""
        typeField.text = ""
        themeField.text = ""
        rarityField.input.forceActiveFocus()
    }

    contentItem: ColumnLayout {
        spacing: 12
        FilledTextField {
            id: rarityField
            objectName: "rarityField"
            Layout.fillWidth: true
            label: qsTrId("rarityHint")
            onAccepted: dialog.tryGenerate()
        }
        FilledTextField {
            id: typeField
            objectName: "typeField"
            Layout.fillWidth: true
            label: qsTrId("magicItemTypeHint")
            onAccepted: dialog.tryGenerate()
        }
        FilledTextField {
            id: themeField
            objectName: "themeField"
            Layout.fillWidth: true
            label: qsTrId("themeOptional")
            onAccepted: dialog.tryGenerate()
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
            DialogButtonBox.buttonRole: DialogButtonBox.ActionRole
            onClicked: dialog.tryGenerate()
        }
    }
}
