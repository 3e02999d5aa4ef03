import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Questory

// Asks Firebase to mail a password-reset link. openFor(email) prefills the field; after
// the mail went out the dialog closes and the message bar says so.
AppDialog {
    id: dialog
    objectName: "passwordResetDialog"
    property bool sending: false
    property bool completed: false

    title: qsTrId("oracleImageForgotPassword")
    width: Math.min(Overlay.overlay ? Overlay.overlay.width - 48 : 408, 408)
    acceptsOnEnter: false
    closePolicy: sending ? Popup.NoAutoClose : (Popup.CloseOnEscape | Popup.CloseOnPressOutside)

    function openFor(email) {
        emailField.text = (email || "").trim()
        errorLabel.text = ""
        sending = false
        completed = false
        open()
        if (emailField.text.length === 0)
            emailField.input.forceActiveFocus()
    }

    function _sendPasswordReset() {
        if (sending)
            return
        errorLabel.text = Account.emailProblem(emailField.text)
        if (errorLabel.text.length > 0)
            return
        sending = true
        Account.sendPasswordReset(dialog, emailField.text, function(ok) {
            if (ok) {
                dialog.completed = true
                dialog.close()
                Messages.show(qsTrId("oracleImagePasswordResetSent"))
                return
            }
            dialog.sending = false
        })
    }

    contentItem: ColumnLayout {
        spacing: 12
        Label {
            Layout.fillWidth: true
            text: qsTrId("oracleImagePasswordResetPrompt")
            color: Theme.textSecondary
            wrapMode: Text.Wrap
        }
        FilledTextField {
            id: emailField
            objectName: "resetEmailField"
            Layout.fillWidth: true
            label: qsTrId("oracleImageEmail")
            input.inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            onAccepted: dialog._sendPasswordReset()
        }
        Label {
            id: errorLabel
            objectName: "resetEmailError"
            Layout.fillWidth: true
            leftPadding: 16
            visible: text.length > 0
            color: Theme.danger
            font.pixelSize: Theme.labelSmall
            wrapMode: Text.Wrap
        }
    }

    footer: DialogButtons {
        Button {
            objectName: "resetCancelButton"
            flat: true
            text: qsTrId("cancel")
            font.capitalization: Font.MixedCase
            enabled: !dialog.sending
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        FilledButton {
            objectName: "sendResetButton"
            text: qsTrId("oracleImageSendPasswordReset")
            enabled: !dialog.sending
            DialogButtonBox.buttonRole: DialogButtonBox.ActionRole
            onClicked: dialog._sendPasswordReset()
            BusyIndicator {
                visible: dialog.sending
                running: visible
                width: 20
                height: 20
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.leftMargin: 4
            }
        }
    }
}
