import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Questory

// Sign-in and account creation, or, once signed in with an e-mail account, the
// verification mail, "Sync now", the desktop password and sign-out. finished(true)
// after a sign-in or sign-out (a synchronisation follows), finished(false) otherwise.
AppDialog {
    id: dialog
    objectName: "accountDialog"

    // { uid, email, emailVerified, isAnonymous } or null; read when the dialog opens.
    property var user: null
    property bool busy: false
    property bool createMode: false
    property string email: ""
    property string password: ""
    readonly property bool signedIn: user !== null && user !== undefined && !user.isAnonymous

    signal finished(bool result)
    // "Sync now" ended; the button decides what follows from the status.
    signal syncFinished()
    signal forgotPassword(string email)

    title: qsTrId("cloudSyncTooltip")
    width: Math.min(Overlay.overlay ? Overlay.overlay.width - 48 : 408, 408)
    height: Math.min(implicitHeight, Overlay.overlay ? Overlay.overlay.height - 48 : implicitHeight)
    acceptsOnEnter: false
    closePolicy: busy ? Popup.NoAutoClose : (Popup.CloseOnEscape | Popup.CloseOnPressOutside)

    function show(user) {
        dialog.user = user
        busy = false
        createMode = false
        email = ""
        password = ""
        emailField.text = ""
        passwordField.text = ""
        open()
    }

    function _finish(result) {
        busy = false
        close()
        finished(result)
    }

    function _submit() {
        if (busy)
            return
        busy = true
        if (!createMode) {
            Account.signIn(dialog, email, password, function(ok) {
                if (ok)
                    dialog._finish(true)
                else
                    dialog.busy = false
            })
            return
        }
        Account.createAccount(dialog, email, password, function(created) {
            if (created)
                dialog.user = created
            dialog.busy = false
        })
    }

    function _signOut() {
        if (busy)
            return
        busy = true
        Account.signOut(dialog, function(ok) {
            if (ok)
                dialog._finish(true)
            else
                dialog.busy = false
        })
    }

    onRejected: finished(false)

    contentItem: ScrollView {
        id: scroller
        implicitHeight: content.implicitHeight
        contentWidth: availableWidth
        clip: true

        ColumnLayout {
            id: content
            width: scroller.availableWidth
            spacing: 12

            Label {
                Layout.fillWidth: true
                text: qsTrId("cloudSyncDescription")
                color: Theme.textSecondary
                font.pixelSize: Theme.bodyMedium
                wrapMode: Text.Wrap
            }

            // Signed out, or a guest.
            ColumnLayout {
                objectName: "signInForm"
                visible: !dialog.signedIn
                Layout.fillWidth: true
                spacing: 12

                FilledTextField {
                    id: emailField
                    objectName: "emailField"
                    Layout.fillWidth: true
                    label: qsTrId("cloudSyncEmail")
                    enabled: !dialog.busy
                    input.inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                    onTextChanged: dialog.email = text
                    onAccepted: passwordField.input.forceActiveFocus()
                }
                FilledTextField {
                    id: passwordField
                    objectName: "passwordField"
                    Layout.fillWidth: true
                    label: qsTrId("cloudSyncPassword")
                    enabled: !dialog.busy
                    input.echoMode: TextInput.Password
                    input.inputMethodHints: Qt.ImhHiddenText | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                    onTextChanged: dialog.password = text
                    onAccepted: dialog._submit()
                }
                Label {
                    Layout.fillWidth: true
                    text: qsTrId("cloudSyncDesktopGoogleInfo")
                    color: Theme.textSecondary
                    font.pixelSize: Theme.labelSmall
                    wrapMode: Text.Wrap
                }
                FilledButton {
                    objectName: "submitButton"
                    Layout.fillWidth: true
                    text: dialog.busy ? "" : (dialog.createMode ? qsTrId("cloudSyncCreateAccount") : qsTrId("cloudSyncSignIn"))
                    Accessible.name: dialog.createMode ? qsTrId("cloudSyncCreateAccount") : qsTrId("cloudSyncSignIn")
                    enabled: !dialog.busy
                    onClicked: dialog._submit()
                    BusyIndicator {
                        objectName: "submitSpinner"
                        anchors.centerIn: parent
                        width: 20
                        height: 20
                        visible: dialog.busy
                        running: visible
                    }
                }
                Flow {
                    Layout.fillWidth: true
                    spacing: 4
                    Button {
                        objectName: "forgotPasswordButton"
                        flat: true
                        font.capitalization: Font.MixedCase
                        visible: !dialog.createMode
                        enabled: !dialog.busy
                        text: qsTrId("oracleImageForgotPassword")
                        onClicked: dialog.forgotPassword(dialog.email)
                    }
                    Button {
                        objectName: "modeSwitchButton"
                        flat: true
                        font.capitalization: Font.MixedCase
                        enabled: !dialog.busy
                        text: dialog.createMode ? qsTrId("cloudSyncSignIn") : qsTrId("cloudSyncCreateAccount")
                        onClicked: dialog.createMode = !dialog.createMode
                    }
                }
            }

            // Signed in with an e-mail account.
            ColumnLayout {
                objectName: "signedInForm"
                visible: dialog.signedIn
                Layout.fillWidth: true
                spacing: 12

                Label {
                    objectName: "accountEmail"
                    Layout.fillWidth: true
                    text: dialog.signedIn ? dialog.user.email : ""
                    color: Theme.textPrimary
                    font.pixelSize: Theme.bodyLarge
                    wrapMode: Text.WrapAnywhere
                }
                Label {
                    objectName: "verifyNote"
                    Layout.fillWidth: true
                    visible: dialog.signedIn && !dialog.user.emailVerified
                    text: qsTrId("cloudSyncStatusWaitingForAccount")
                    color: Theme.textSecondary
                    wrapMode: Text.Wrap
                }
                Button {
                    objectName: "verifyButton"
                    flat: true
                    font.capitalization: Font.MixedCase
                    visible: dialog.signedIn && !dialog.user.emailVerified
                    enabled: !dialog.busy
                    text: qsTrId("cloudSyncVerify")
                    onClicked: Account.sendVerification(dialog)
                }
                SyncStatusMessage {
                    Layout.fillWidth: true
                    visible: dialog.signedIn && dialog.user.emailVerified
                }
                FilledButton {
                    objectName: "syncNowButton"
                    visible: dialog.signedIn && dialog.user.emailVerified
                    enabled: !dialog.busy
                    iconName: "sync"
                    text: qsTrId("cloudSyncRun")
                    onClicked: Account.syncNow(dialog, function() { dialog.syncFinished() })
                }
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: 1
                    color: Theme.divider
                }
                DesktopPasswordLinkForm {
                    Layout.fillWidth: true
                    busy: dialog.busy
                    onBusyRequested: (value) => { dialog.busy = value }
                }
                Flow {
                    Layout.fillWidth: true
                    spacing: 4
                    Button {
                        objectName: "accountForgotPasswordButton"
                        flat: true
                        font.capitalization: Font.MixedCase
                        visible: dialog.signedIn && dialog.user.email.length > 0
                        enabled: !dialog.busy
                        text: qsTrId("oracleImageForgotPassword")
                        onClicked: dialog.forgotPassword(dialog.user.email)
                    }
                    Button {
                        objectName: "signOutButton"
                        flat: true
                        font.capitalization: Font.MixedCase
                        enabled: !dialog.busy
                        text: qsTrId("cloudSyncSignOut")
                        onClicked: dialog._signOut()
                    }
                }
            }
        }
    }

    footer: DialogButtons {
        Button {
            objectName: "closeButton"
            flat: true
            font.capitalization: Font.MixedCase
            text: qsTrId("close")
            enabled: !dialog.busy
            onClicked: {
                dialog.close()
                dialog.finished(false)
            }
        }
    }
}
