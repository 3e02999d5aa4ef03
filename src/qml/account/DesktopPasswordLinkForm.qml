import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Questory

// Sets a password on the signed-in account so that it can sign in on a desktop
// machine. Validates only when submitted.
ColumnLayout {
    id: form
    objectName: "desktopPasswordForm"
    // The dialog's busy flag.
    property bool busy: false
    signal busyRequested(bool value)
    signal linked()

    spacing: 12

    function _submit() {
        if (busy)
            return
        newPassword.errorText = Account.newPasswordProblem(newPassword.text)
        confirmPassword.errorText = Account.confirmPasswordProblem(newPassword.text, confirmPassword.text)
        if (newPassword.errorText.length > 0 || confirmPassword.errorText.length > 0)
            return
        form.busyRequested(true)
        Account.linkPassword(form, newPassword.text, function(ok) {
            if (ok) {
                newPassword.text = ""
                confirmPassword.text = ""
                newPassword.errorText = ""
                confirmPassword.errorText = ""
                form.linked()
            }
            form.busyRequested(false)
        })
    }

    Label {
        Layout.fillWidth: true
        text: qsTrId("cloudSyncDesktopGoogleInfo")
        color: Theme.textSecondary
        font.pixelSize: Theme.labelSmall
        wrapMode: Text.Wrap
    }

    PasswordField {
        id: newPassword
        objectName: "newPasswordField"
        Layout.fillWidth: true
        label: qsTrId("cloudSyncNewPassword")
        helperText: qsTrId("oracleImagePasswordHint")
        input.EnterKey.type: Qt.EnterKeyNext
        onAccepted: confirmPassword.input.forceActiveFocus()
    }

    PasswordField {
        id: confirmPassword
        objectName: "confirmPasswordField"
        Layout.fillWidth: true
        label: qsTrId("cloudSyncConfirmPassword")
        input.EnterKey.type: Qt.EnterKeyDone
        onAccepted: form._submit()
    }

    Item {
        Layout.fillWidth: true
        implicitHeight: linkButton.implicitHeight
        Button {
            id: linkButton
            objectName: "linkPasswordButton"
            flat: true
            visible: !form.busy
            enabled: !form.busy
            font.capitalization: Font.MixedCase
            text: qsTrId("cloudSyncLinkPassword")
            onClicked: form._submit()
        }
        BusyIndicator {
            objectName: "linkPasswordSpinner"
            visible: form.busy
            running: visible
            width: 18
            height: 18
            anchors.verticalCenter: parent.verticalCenter
            x: 12
        }
    }
}
