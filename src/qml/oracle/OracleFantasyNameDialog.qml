import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Questory

// The style of a fantasy name; Generate (or Enter) answers with the chosen style.
AppDialog {
    id: dialog
    objectName: "fantasyNameDialog"
    title: qsTrId("generateFantasyName")

    signal generate(string style)

    onAboutToShow: styleBox.currentIndex = 0
    onAccepted: dialog.generate(styleBox.currentValue)

    contentItem: ColumnLayout {
        FilledComboBox {
            id: styleBox
            objectName: "styleBox"
            Layout.fillWidth: true
            label: qsTrId("nameStyle")
            textRole: "text"
            valueRole: "value"
            model: [
                { text: qsTrId("randomCulture"), value: "Casuale" },
                { text: qsTrId("elvish"), value: "Elfo" },
                { text: qsTrId("dwarvish"), value: "Nano" },
                { text: qsTrId("orcish"), value: "Orco" },
                { text: qsTrId("draconic"), value: "Draconico" },
                { text: qsTrId("gnomish"), value: "Gnomo" },
                { text: qsTrId("halflingCulture"), value: "Halfling" },
                { text: qsTrId("humanCulture"), value: "Umano" },
                { text: qsTrId("goliathCulture"), value: "Goliath" },
                { text: qsTrId("tieflingCulture"), value: "Tiefling" }
            ]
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
