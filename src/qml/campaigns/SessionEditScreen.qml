import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Questory

// Records a new session of a campaign (no `session`) or changes or deletes one.
// Ctrl+S saves; Escape or Back leave, after asking when something was changed.
Page {
    id: root
    objectName: "sessionEditScreen"

    required property string campaignId
    // The Session record being edited, or null for a new one.
    property var session: null
    readonly property bool isNew: !session
    // The session's date: its own, or the moment the editor opened.
    property date sessionDate

    background: Rectangle { color: Theme.background }
    Keys.onEscapePressed: root.leave()

    // The form as it was loaded; `modified` once it differs.
    property string _loaded: ""
    readonly property bool modified: _loaded.length > 0 && _formState() !== _loaded

    function _formState() {
        return JSON.stringify([titleField.text, root.sessionDate.getTime(), summaryField.text, notesField.text,
                               lootField.text])
    }

    function leave() {
        discardDialog.leaveEditor(root.modified, function () { Navigator.pop() })
    }

    Shortcut {
        sequences: [StandardKey.Save]
        enabled: root.StackView.status === StackView.Active
        onActivated: root._save()
    }

    function _save() {
        Game.saveSession(root, root.campaignId, root.isNew ? "" : root.session.id, titleField.text, root.sessionDate,
                         summaryField.text, notesField.text, lootField.text, function () { Navigator.pop() })
    }

    function _delete() {
        Game.deleteSession(root, root.session.id, function () { Navigator.pop() })
    }

    function openDatePicker() {
        datePicker.year = root.sessionDate.getFullYear()
        datePicker.month = root.sessionDate.getMonth() + 1
        datePicker.day = root.sessionDate.getDate()
        datePicker.open()
    }

    Component.onCompleted: {
        // Taken once: the fields then belong to the user until saving.
        sessionDate = session ? session.date : Game.now()
        if (session) {
            titleField.text = session.title
            summaryField.text = session.summary
            notesField.text = session.notes
            lootField.text = session.loot
        }
        _loaded = _formState()
        titleField.forceActiveFocus()
    }

    header: TitleBar {
        objectName: "sessionTitleBar"
        showBack: root.StackView.index > 0
        onBackClicked: root.leave()
        title: root.isNew ? qsTrId("newSession") : qsTrId("sessionNumber").arg(root.session.number)
        titleFont: Theme.dndTitleStyle(18)
        titleElide: Text.ElideRight
    }

    ResponsiveContent {
        anchors.fill: parent

        Flickable {
            id: flick
            objectName: "sessionForm"
            anchors.fill: parent
            contentWidth: width
            contentHeight: form.implicitHeight + 32
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: form
                x: 16
                y: 16
                width: flick.width - 32
                spacing: 16

                FilledTextField {
                    id: titleField
                    objectName: "titleField"
                    Layout.fillWidth: true
                    label: qsTrId("sessionTitle")
                    hint: qsTrId("sessionTitleExample")
                    onAccepted: root._save()
                }

                FilledField {
                    objectName: "dateBox"
                    Layout.fillWidth: true
                    implicitHeight: 56
                    label: qsTrId("sessionDate")
                    hasContent: true
                    editing: dateButton.activeFocus

                    AbstractButton {
                        id: dateButton
                        objectName: "dateButton"
                        anchors.fill: parent
                        focusPolicy: Qt.StrongFocus
                        Accessible.name: qsTrId("sessionDate")
                        onClicked: root.openDatePicker()
                        Keys.onReturnPressed: root.openDatePicker()
                        Keys.onEnterPressed: root.openDatePicker()
                        contentItem: RowLayout {
                            spacing: 10
                            Icon { iconName: "calendar"; size: 16; color: Theme.textSecondary }
                            Label {
                                objectName: "dateText"
                                Layout.fillWidth: true
                                text: SagabinderApp.formatDate(root.sessionDate, "dddd d MMMM yyyy", SagabinderApp.language)
                                font.pixelSize: 16
                                color: Theme.textPrimary
                                elide: Text.ElideRight
                            }
                        }
                    }
                }

                FilledTextArea {
                    id: summaryField
                    objectName: "summaryField"
                    Layout.fillWidth: true
                    label: qsTrId("sessionSummary")
                    lines: 4
                }

                FilledTextArea {
                    id: notesField
                    objectName: "notesField"
                    Layout.fillWidth: true
                    label: qsTrId("sessionNotes")
                    hint: qsTrId("sessionNotesExample")
                    lines: 8
                }

                FilledTextArea {
                    id: lootField
                    objectName: "lootField"
                    Layout.fillWidth: true
                    label: qsTrId("loot")
                    hint: qsTrId("lootExample")
                    lines: 3
                }

                FilledButton {
                    objectName: "saveButton"
                    Layout.fillWidth: true
                    Layout.topMargin: 12 // 28 px above, with the column's 16
                    iconName: "check"
                    text: root.isNew ? qsTrId("saveSession") : qsTrId("update")
                    onClicked: root._save()
                }

                DangerButton {
                    objectName: "deleteButton"
                    visible: !root.isNew
                    Layout.fillWidth: true
                    Layout.topMargin: -4 // 12 px above, with the column's 16
                    text: qsTrId("deleteSession")
                    onClicked: root._delete()
                }
            }
        }
    }

    DatePickerDialog {
        id: datePicker
        objectName: "datePicker"
        onPicked: (year, month, day) => root.sessionDate = Game.startOfDay(year, month, day)
    }

    DiscardChangesDialog {
        id: discardDialog
    }
}
