import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Questory

// Mails a password-reset link to the address typed (prefilled from the sign-in form).
AppDialog {
    id: dialog
    objectName: "oraclePasswordResetDialog"
    title: qsTrId("oracleImageForgotPassword")
    acceptsOnEnter: false
    property bool showRequired: false

    function openWith(email) {
        emailField.text = email.trim()
        dialog.showRequired = false
        open()
    }

    function send() {
        const email = emailField.text.trim()
        if (email.length === 0) {
            dialog.showRequired = true
            return
        }
        Oracle.sendPasswordReset(dialog, email, function() { dialog.close() })
    }

    onOpened: emailField.input.forceActiveFocus()

    contentItem: ColumnLayout {
        spacing: 8
        Label {
            Layout.fillWidth: true
            text: qsTrId("oracleImagePasswordResetPrompt")
            wrapMode: Text.Wrap
            color: Theme.textSecondary
        }
        FilledTextField {
            id: emailField
            objectName: "resetEmailField"
            Layout.fillWidth: true
            label: qsTrId("oracleImageEmail")
            onAccepted: dialog.send()
            onTextChanged: dialog.showRequired = false
        }
        Label {
            objectName: "emailRequired"
            visible: dialog.showRequired
            text: qsTrId("oracleImageEmailRequired")
            color: Theme.danger
            font.pixelSize: 12
        }
    }

    footer: DialogButtons {
        Button {
            text: qsTrId("cancel")
            flat: true
            font.capitalization: Font.MixedCase
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        FilledButton {
            objectName: "sendResetButton"
            text: qsTrId("oracleImageSendPasswordReset")
            DialogButtonBox.buttonRole: DialogButtonBox.ActionRole
            onClicked: dialog.send()
        }
    }
}
