import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Questory

// Creates a campaign (no campaignId) or edits one: name, rules edition, dungeon master
// and description; an existing campaign can also be deleted with everything in it.
// Enter in the name field or Ctrl+S saves; Escape or Back leave, after asking when
// something was changed.
Page {
    id: root
    objectName: "campaignEditScreen"

    property string campaignId: ""
    readonly property bool isNew: campaignId.length === 0
    readonly property bool compact: width < Theme.wideBreakpoint
    readonly property bool narrow: width < Theme.narrowBreakpoint

    background: Rectangle { color: Theme.background }
    Keys.onEscapePressed: root.leave()

    // The form as it was loaded; `modified` once it differs.
    property string _loaded: ""
    readonly property bool modified: _loaded.length > 0 && _formState() !== _loaded

    function _formState() {
        return JSON.stringify([nameField.text, editionBox.currentValue, dmField.text, descriptionField.text])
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
        Game.saveCampaign(root, root.campaignId, nameField.text, editionBox.currentValue, dmField.text,
                          descriptionField.text, function (savedId) {
            if (root.isNew)
                Navigator.replace("CampaignDetailScreen", { campaignId: savedId })
            else
                Navigator.pop()
        })
    }

    function _delete() {
        confirmDelete.open()
    }

    Component.onCompleted: {
        const campaign = Game.campaignById(root.campaignId)
        if (campaign) {
            nameField.text = campaign.name
            dmField.text = campaign.dmName
            descriptionField.text = campaign.description
            editionBox.currentIndex = editionBox.indexOfValue(campaign.editionId)
        } else {
            editionBox.currentIndex = 0
        }
        _loaded = _formState()
        nameField.forceActiveFocus()
    }

    header: TitleBar {
        objectName: "editTitleBar"
        showBack: root.StackView.index > 0
        onBackClicked: root.leave()
        title: root.isNew ? qsTrId("newCampaign") : qsTrId("editCampaign")
        titleFont: Theme.dndTitleStyle(root.compact ? (root.narrow ? 15 : 16) : 20, root.compact ? 0.2 : 1.2)
        titleMaximumLineCount: root.compact ? 4 : 1
        titleElide: Text.ElideNone
        barHeight: root.compact ? 80 : Theme.toolBarHeight
    }

    ResponsiveContent {
        anchors.fill: parent

        Flickable {
            id: flick
            objectName: "editForm"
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
                    id: nameField
                    objectName: "nameField"
                    Layout.fillWidth: true
                    label: qsTrId("campaignName")
                    hint: qsTrId("campaignExample")
                    onAccepted: root._save()
                }

                FilledComboBox {
                    id: editionBox
                    objectName: "editionBox"
                    Layout.fillWidth: true
                    label: qsTrId("ruleset")
                    model: Game.editions
                    textRole: "label"
                    valueRole: "id"
                }

                FilledTextField {
                    id: dmField
                    objectName: "dmField"
                    Layout.fillWidth: true
                    label: qsTrId("dmOptional")
                    onAccepted: root._save()
                }

                FilledTextArea {
                    id: descriptionField
                    objectName: "descriptionField"
                    Layout.fillWidth: true
                    label: qsTrId("campaignDescription")
                    lines: 4
                }

                FilledButton {
                    objectName: "saveButton"
                    Layout.fillWidth: true
                    Layout.topMargin: 12 // 28 px above, with the column's 16
                    iconName: "check"
                    text: root.isNew ? qsTrId("createCampaign") : qsTrId("save")
                    onClicked: root._save()
                }

                DangerButton {
                    objectName: "deleteButton"
                    visible: !root.isNew
                    Layout.fillWidth: true
                    Layout.topMargin: -4 // 12 px above, with the column's 16
                    text: qsTrId("delete")
                    onClicked: root._delete()
                }
            }
        }
    }

    ConfirmDialog {
        id: confirmDelete
        objectName: "confirmDeleteDialog"
        title: qsTrId("deleteCampaignConfirmTitle")
        message: qsTrId("deleteCampaignConfirmMessage")
        confirmText: qsTrId("delete")
        cancelText: qsTrId("cancel")
        onConfirmed: Game.deleteCampaign(root, root.campaignId, function () { Navigator.popToRoot() })
    }

    DiscardChangesDialog {
        id: discardDialog
    }
}
