import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Questory

// Asks for one text before a generation (the NPC's challenge level, the encounter's
// place). Generate closes it only once the field holds more than blanks; Cancel and
// Escape close it with nothing.
AppDialog {
    id: dialog
    property string label
    property string hint
    readonly property alias field: field

    signal generate(string value)

    acceptsOnEnter: false

    function tryGenerate() {
        const value = field.text.trim()
        if (value.length === 0)
            return
        dialog.close()
        dialog.generate(value)
    }

    onAboutToShow: {
        field.text = ""
        field.input.forceActiveFocus()
    }

    contentItem: ColumnLayout {
        spacing: 12
        FilledTextField {
            id: field
            objectName: "promptField"
            Layout.fillWidth: true
            label: dialog.label
            hint: dialog.hint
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
