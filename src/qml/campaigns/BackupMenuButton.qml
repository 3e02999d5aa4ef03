import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import QtCore
import Questory

// The title bar's menu for backups: "Back up…" asks whether to include the Oracle's
// pictures, then where to save; "Restore…" asks for a backup file, shows what it holds
// and offers to merge it or replace everything (after a confirmation). Merge conflicts
// are settled in the sync's conflict dialog. Cancelling any step changes nothing.
IconToolButton {
    id: root
    objectName: "backupMenuButton"
    iconName: "more_vert"
    toolTipText: qsTrId("backupMenu")
    toolTipSuppressed: menu.visible
    enabled: !Backup.busy
    onClicked: menu.open()

    readonly property alias saveFileDialog: saveDialog
    readonly property alias openFileDialog: openDialog

    // The steps after a file dialog, also the entry points of tests (a file dialog cannot
    // be driven offscreen).
    function backUpTo(fileUrl) {
        Backup.backUp(root, fileUrl.toString(), backupDialog.includeImages, () => {})
    }
    function restoreFrom(fileUrl) {
        Backup.open(root, fileUrl.toString(), summary => {
            if (summary)
                restoreDialog.show(summary)
        })
    }
    function _merge() {
        const items = Backup.conflicts()
        if (items.length === 0)
            Backup.merge(root, {}, () => {})
        else
            conflictDialog.openWithItems(items)
    }

    Menu {
        id: menu
        objectName: "backupMenu"
        y: root.height
        background: Rectangle {
            implicitWidth: 200
            radius: 4
            color: Theme.dialog
            border.width: 1
            border.color: Theme.cardBorder
        }
        MenuItem {
            objectName: "backupMenuItem"
            text: qsTrId("backupAction")
            onTriggered: backupDialog.open()
        }
        MenuItem {
            objectName: "restoreMenuItem"
            text: qsTrId("restoreAction")
            onTriggered: openDialog.open()
        }
    }

    // What goes into the backup, before the file is chosen.
    AppDialog {
        id: backupDialog
        objectName: "backupDialog"
        property alias includeImages: imagesBox.checked
        title: qsTrId("backupDialogTitle")
        onAccepted: saveDialog.open()
        onAboutToShow: imagesBox.checked = false

        contentItem: ColumnLayout {
            spacing: 12
            Label {
                Layout.fillWidth: true
                text: qsTrId("backupDialogDescription")
                wrapMode: Text.Wrap
                color: Theme.textSecondary
                font.pixelSize: 14
            }
            CheckBox {
                id: imagesBox
                objectName: "includeImagesBox"
                Layout.fillWidth: true
                text: qsTrId("backupIncludeImages")
                contentItem: Label {
                    leftPadding: imagesBox.indicator.width + imagesBox.spacing
                    text: imagesBox.text
                    wrapMode: Text.Wrap
                    color: Theme.textPrimary
                    font.pixelSize: 14
                    verticalAlignment: Text.AlignVCenter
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
                objectName: "chooseFileButton"
                text: qsTrId("backupChooseFile")
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            }
        }
    }

    FileDialog {
        id: saveDialog
        fileMode: FileDialog.SaveFile
        defaultSuffix: "json"
        nameFilters: [qsTrId("backupFileFilter") + " (*.json)"]
        currentFolder: StandardPaths.standardLocations(StandardPaths.DocumentsLocation)[0]
        selectedFile: currentFolder + "/" + Backup.suggestedFileName()
        onAccepted: root.backUpTo(selectedFile)
    }

    FileDialog {
        id: openDialog
        fileMode: FileDialog.OpenFile
        nameFilters: [qsTrId("backupFileFilter") + " (*.json)"]
        currentFolder: StandardPaths.standardLocations(StandardPaths.DocumentsLocation)[0]
        onAccepted: root.restoreFrom(selectedFile)
    }

    // What the chosen backup holds, and the two ways to restore it.
    AppDialog {
        id: restoreDialog
        objectName: "restoreDialog"
        property var summary: ({ createdAt: "", records: 0, images: 0 })
        property bool _continuing: false
        title: qsTrId("restoreDialogTitle")
        acceptsOnEnter: false

        function show(value) {
            summary = value
            _continuing = false
            open()
        }
        function _continue(step) {
            _continuing = true
            close()
            step()
        }
        // Dismissed without a choice: the opened backup is forgotten.
        onClosed: if (!_continuing) Backup.close()

        contentItem: ColumnLayout {
            spacing: 12
            Label {
                objectName: "restoreSummary"
                Layout.fillWidth: true
                text: qsTrId("restoreSummary").arg(restoreDialog.summary.createdAt)
                      .arg(restoreDialog.summary.records).arg(restoreDialog.summary.images)
                wrapMode: Text.Wrap
                color: Theme.textPrimary
                font.pixelSize: 14
            }
            Label {
                Layout.fillWidth: true
                text: qsTrId("restoreDescription")
                wrapMode: Text.Wrap
                color: Theme.textSecondary
                font.pixelSize: 14
            }
        }
        // All action buttons, so they stay in this order: the way out, then the two ways in.
        footer: DialogButtons {
            Button {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                flat: true
                font.capitalization: Font.MixedCase
                DialogButtonBox.buttonRole: DialogButtonBox.ActionRole
                onClicked: restoreDialog.reject()
            }
            Button {
                objectName: "replaceButton"
                text: qsTrId("restoreReplace")
                flat: true
                font.capitalization: Font.MixedCase
                DialogButtonBox.buttonRole: DialogButtonBox.ActionRole
                onClicked: restoreDialog._continue(() => confirmReplace.open())
            }
            FilledButton {
                objectName: "mergeButton"
                text: qsTrId("restoreMerge")
                DialogButtonBox.buttonRole: DialogButtonBox.ActionRole
                onClicked: restoreDialog._continue(() => root._merge())
            }
        }
    }

    ConfirmDialog {
        id: confirmReplace
        objectName: "confirmReplaceDialog"
        title: qsTrId("restoreConfirmTitle")
        message: qsTrId("restoreConfirmMessage")
        confirmText: qsTrId("restoreConfirmButton")
        onConfirmed: Backup.replaceAll(root, () => {})
        onDeclined: Backup.close()
    }

    ConflictDialog {
        id: conflictDialog
        objectName: "backupConflictDialog"
        descriptionText: qsTrId("backupConflictDescription")
        otherVersionText: qsTrId("backupVersion")
        cancelText: qsTrId("cancel")
        onFinished: result => {
            if (result)
                Backup.merge(root, choices, () => {})
            else
                Backup.close()
        }
    }
}
