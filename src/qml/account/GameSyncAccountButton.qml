import QtQuick
import QtQuick.Controls
import Questory

// The cloud button of the campaigns screen's title bar: its look follows the sync
// status; it opens the account dialog, and after a sign-in or sign-out it runs a
// synchronisation and shows its conflicts or its failure.
IconToolButton {
    id: button
    objectName: "accountButton"

    readonly property string status: Account.status
    readonly property color amber: "#FFC107"
    readonly property color green: "#66BB6A"
    readonly property color redAccent: "#FF5252"

    iconName: status === "waitingForAccount" ? "cloud"
            : status === "syncing" ? "sync"
            : status === "synced" ? "cloud_done"
            : status === "conflict" ? "cloud_sync"
            : "cloud_off"
    icon.color: status === "signedOut" ? Theme.gold
              : status === "synced" ? green
              : status === "error" ? redAccent
              : amber
    toolTipText: qsTrId("cloudSyncTooltip")
    onClicked: _showAccountDialog()

    function _showAccountDialog() {
        Account.readUser(button, function(user) { accountDialog.show(user) })
    }

    // After a synchronisation started here: settle conflicts or report the failure.
    function _afterSync() {
        if (Account.status === "conflict")
            conflictDialog.openWithConflicts()
        else if (Account.status === "error")
            Messages.showError(Account.lastError.length > 0 ? Account.lastError : qsTrId("cloudSyncStatusError"))
    }

    AccountDialog {
        id: accountDialog
        onFinished: (result) => {
            if (result)
                Account.syncNow(button, function() { button._afterSync() })
        }
        onSyncFinished: button._afterSync()
        onForgotPassword: (email) => passwordResetDialog.openFor(email)
    }

    ConflictDialog {
        id: conflictDialog
        onFinished: (result) => {
            if (!result)
                return
            Account.resolveConflicts(button, conflictDialog.choices, function() {
                if (Account.status === "error")
                    Messages.showError(Account.lastError.length > 0 ? Account.lastError : qsTrId("cloudSyncStatusError"))
            })
        }
    }

    PasswordResetDialog {
        id: passwordResetDialog
    }
}
