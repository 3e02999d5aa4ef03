import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Questory

// The stat block of a custom enemy. Fields are checked on Save only; a valid form
// answers with saved(template) and closes, Cancel answers nothing.
AppDialog {
    id: dialog
    objectName: "customMonsterDialog"
    title: qsTrId("addEnemy")
    width: Math.min(Overlay.overlay ? Overlay.overlay.width - 32 : 468, 468)
    closePolicy: Popup.CloseOnEscape

    property alias monsterId: form.monsterId
    readonly property alias form: form

    signal saved(var monster)

    // Enter saves like the Save button, checks included.
    enterAction: function () { dialog.save() }

    function save() {
        const monster = form.result()
        if (monster === undefined || monster === null)
            return
        dialog.saved(monster)
        dialog.close()
    }

    onAboutToShow: {
        form.reset()
        nameField.input.forceActiveFocus()
    }

    CustomMonsterForm { id: form }

    contentItem: ScrollView {
        id: scroller
        implicitHeight: Math.min(fields.implicitHeight, 460)
        contentWidth: availableWidth
        clip: true

        ColumnLayout {
            id: fields
            width: scroller.availableWidth
            spacing: 12

            FormField {
                id: nameField
                objectName: "nameField"
                Layout.fillWidth: true
                label: qsTrId("nameRequired")
                text: form.name
                error: form.nameError
                onEdited: (value) => form.name = value
                capitalizeWords: true
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                FormField {
                    objectName: "acField"
                    Layout.fillWidth: true
                    label: qsTrId("acRequired")
                    text: form.armorClass
                    error: form.armorClassError
                    numeric: true
                    onEdited: (value) => form.armorClass = value
                }
                FormField {
                    objectName: "hpField"
                    Layout.fillWidth: true
                    label: qsTrId("hpRequired")
                    text: form.hitPoints
                    error: form.hitPointsError
                    numeric: true
                    onEdited: (value) => form.hitPoints = value
                }
            }
            GridLayout {
                Layout.fillWidth: true
                columnSpacing: 12
                rowSpacing: 12
                // In a narrow window "Challenge rating (optional)" needs the whole row.
                columns: fields.width < 340 ? 1 : 2
                FormField {
                    objectName: "dexField"
                    Layout.fillWidth: true
                    label: qsTrId("dexModifierRequired")
                    text: form.dexModifier
                    error: form.dexModifierError
                    numeric: true
                    onEdited: (value) => form.dexModifier = value
                }
                FormField {
                    objectName: "crField"
                    Layout.fillWidth: true
                    label: qsTrId("challengeRatingOptional")
                    text: form.challengeRating
                    onEdited: (value) => form.challengeRating = value
                }
            }
            FormField {
                objectName: "sizeField"
                Layout.fillWidth: true
                label: qsTrId("sizeOptional")
                text: form.size
                capitalizeWords: true
                onEdited: (value) => form.size = value
            }
            FormField {
                objectName: "typeField"
                Layout.fillWidth: true
                label: qsTrId("typeOptional")
                text: form.type
                capitalizeWords: true
                onEdited: (value) => form.type = value
            }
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
            objectName: "saveButton"
            text: qsTrId("save")
            iconName: "save"
            // Saving checks first; the box must not close the dialog by itself.
            onClicked: dialog.save()
        }
    }

    // A filled field with its message underneath.
    component FormField: ColumnLayout {
        id: formField
        property alias label: box.label
        property alias text: box.text
        readonly property alias input: box.input
        property string error
        property bool numeric: false
        property bool capitalizeWords: false
        signal edited(string value)

        spacing: 4
        FilledTextField {
            id: box
            Layout.fillWidth: true
            input.horizontalAlignment: formField.numeric ? TextInput.AlignHCenter : TextInput.AlignLeft
            input.font.weight: formField.numeric ? Font.DemiBold : Font.Normal
            input.inputMethodHints: formField.numeric ? Qt.ImhFormattedNumbersOnly
                                                      : (formField.capitalizeWords ? Qt.ImhNone : Qt.ImhNoAutoUppercase)
            input.onTextEdited: formField.edited(box.text)
            onAccepted: dialog.save()
        }
        Label {
            objectName: "errorText"
            visible: formField.error.length > 0
            Layout.fillWidth: true
            Layout.leftMargin: 16
            text: formField.error
            color: Theme.danger
            font.pixelSize: 12
            wrapMode: Text.Wrap
        }
    }
}
