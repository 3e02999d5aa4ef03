import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Questory

// Creates an image account or signs in; the mode can be switched inside. A refused
// attempt keeps the dialog open for another try.
AppDialog {
    id: dialog
    objectName: "oracleAccountDialog"
    property bool createMode: true
    property bool busy: false
    readonly property alias emailField: emailField
    readonly property alias passwordField: passwordField

    title: createMode ? qsTrId("cloudSyncCreateAccount") : qsTrId("cloudSyncSignIn")
    acceptsOnEnter: false
    closePolicy: busy ? Popup.NoAutoClose : Popup.CloseOnEscape

    function openFor(create) {
        dialog.createMode = create
        emailField.text = ""
        passwordField.text = ""
        dialog.busy = false
        open()
    }

    function submit() {
        if (dialog.busy)
            return
        dialog.busy = true
        Oracle.submitAccount(dialog, dialog.createMode, emailField.text, passwordField.text, function(done) {
            dialog.busy = false
            if (done)
                dialog.close()
        })
    }

    onOpened: emailField.input.forceActiveFocus()

    contentItem: ColumnLayout {
        spacing: 8
        FilledTextField {
            id: emailField
            objectName: "emailField"
            Layout.fillWidth: true
            label: qsTrId("oracleImageEmail")
            Component.onCompleted: input.inputMethodHints = Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            onAccepted: passwordField.input.forceActiveFocus()
        }
        FilledTextField {
            id: passwordField
            objectName: "passwordField"
            Layout.fillWidth: true
            Layout.topMargin: 4
            label: qsTrId("cloudSyncPassword")
            Component.onCompleted: input.echoMode = TextInput.Password
            onAccepted: dialog.submit()
        }
        Label {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            text: qsTrId("oracleImagePasswordHint")
            color: Theme.textDim
            font.pixelSize: 12
        }
        Flow {
            Layout.fillWidth: true
            spacing: 4
            Button {
                objectName: "forgotPasswordButton"
                visible: !dialog.createMode
                flat: true
                text: qsTrId("oracleImageForgotPassword")
                font.capitalization: Font.MixedCase
                onClicked: resetDialog.openWith(emailField.text)
            }
            Button {
                objectName: "switchModeButton"
                flat: true
                text: dialog.createMode ? qsTrId("cloudSyncSignIn") : qsTrId("cloudSyncCreateAccount")
                font.capitalization: Font.MixedCase
                onClicked: dialog.createMode = !dialog.createMode
            }
        }
        BusyIndicator {
            visible: dialog.busy
            running: visible
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 28
            Layout.preferredHeight: 28
        }
    }

    footer: DialogButtons {
        Button {
            objectName: "cancelButton"
            enabled: !dialog.busy
            text: qsTrId("cancel")
            flat: true
            font.capitalization: Font.MixedCase
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        FilledButton {
            objectName: "submitButton"
            enabled: !dialog.busy
            text: dialog.createMode ? qsTrId("cloudSyncCreateAccount") : qsTrId("cloudSyncSignIn")
            DialogButtonBox.buttonRole: DialogButtonBox.ActionRole
            onClicked: dialog.submit()
        }
    }

    OraclePasswordResetDialog {
        id: resetDialog
    }
}
