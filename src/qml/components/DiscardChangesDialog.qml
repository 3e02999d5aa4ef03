import QtQuick
import Questory

// Asks "Discard changes?" before an editor with unsaved changes is left, and leaves at
// once when nothing was changed. Enter discards; Escape, a tap outside or "Keep
// editing" stay in the editor.
ConfirmDialog {
    id: dialog
    property var _leave: null

    objectName: "discardChangesDialog"
    title: qsTrId("discardChangesTitle")
    message: qsTrId("discardChangesMessage")
    confirmText: qsTrId("discardChanges")
    cancelText: qsTrId("keepEditing")

    // Calls leave() now when nothing changed, otherwise once the user discards.
    function leaveEditor(changed, leave) {
        if (!changed) {
            leave()
            return
        }
        _leave = leave
        open()
    }

    onConfirmed: {
        const leave = _leave
        _leave = null
        if (leave)
            leave()
    }
    onDeclined: _leave = null
    // Each question starts without a button in focus, so Enter is the dialog's own answer
    // and not whatever button Tab reached the last time.
    onOpened: contentItem.forceActiveFocus()
}
