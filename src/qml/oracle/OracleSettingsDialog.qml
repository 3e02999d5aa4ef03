import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Questory

// The Oracle's settings: what works offline, the image model's licence, where texts
// come from (and the provider's key, kept in the keyring), and the image account with
// its actions. The account line shows the state read when the dialog opened.
AppDialog {
    id: dialog
    objectName: "oracleSettingsDialog"
    title: qsTrId("settings") + " " + qsTrId("oracolo")
    width: Math.min(Overlay.overlay ? Overlay.overlay.width - 32 : 480, 480)
    acceptsOnEnter: false

    readonly property color amber: "#FFC107"
    readonly property color lightGreen: "#9CCC65"
    // "loading", "error", "none", "guest" or "email".
    property string accountState: "loading"
    property string accountError
    property string accountEmail
    property bool accountVerified: false

    // Create account (true) or Sign in (false) was chosen; this dialog has closed.
    signal accountRequested(bool create)

    onAboutToShow: {
        providerBox.currentIndex = Math.max(0, providerBox.indexOfValue(Oracle.provider))
        apiKeyField.text = ""
        dialog.accountState = "loading"
        if (Oracle.accountConfigured)
            Oracle.readAccountStatus(dialog, function(status) {
                if (status.error !== undefined) {
                    dialog.accountError = status.error
                    dialog.accountState = "error"
                } else if (!status.signedIn) {
                    dialog.accountState = "none"
                } else if (status.guest) {
                    dialog.accountState = "guest"
                } else {
                    dialog.accountEmail = status.email
                    dialog.accountVerified = status.verified
                    dialog.accountState = "email"
                }
            })
    }

    contentItem: ScrollView {
        id: scroller
        implicitHeight: Math.min(column.implicitHeight, (Overlay.overlay ? Overlay.overlay.height : 800) - 200)
        contentWidth: availableWidth
        clip: true

        ColumnLayout {
            id: column
            width: scroller.availableWidth
            spacing: 12

            Label {
                Layout.fillWidth: true
                text: qsTrId("oracleSettingsDescription")
                wrapMode: Text.Wrap
                color: Theme.textSecondary
                font.pixelSize: 13
            }
            Label {
                Layout.fillWidth: true
                text: qsTrId("oracleModelLicenseDescription")
                wrapMode: Text.Wrap
                color: Theme.textSecondary
                font.pixelSize: 13
            }
            Button {
                objectName: "licenseLink"
                Layout.fillWidth: true
                flat: true
                text: qsTrId("oracleModelLicenseLink")
                icon.source: "qrc:/assets/icons/open_in_new.svg"
                icon.color: Theme.primary
                icon.width: 18
                icon.height: 18
                font.capitalization: Font.MixedCase
                palette.buttonText: Theme.primary
                onClicked: Oracle.openModelLicense()
            }

            FilledComboBox {
                id: providerBox
                objectName: "providerBox"
                Layout.fillWidth: true
                label: qsTrId("oracleTextProvider")
                textRole: "text"
                valueRole: "value"
                model: [
                    { text: qsTrId("oracleProviderOffline"), value: "local" },
                    { text: qsTrId("oracleProviderOpenAI"), value: "openai" },
                    { text: qsTrId("oracleProviderPollinations"), value: "pollinations" }
                ]
                onActivated: Oracle.provider = currentValue
            }
            RowLayout {
                visible: providerBox.currentValue !== "local"
                Layout.fillWidth: true
                spacing: 8
                FilledTextField {
                    id: apiKeyField
                    objectName: "apiKeyField"
                    Layout.fillWidth: true
                    label: qsTrId("oracleApiKey")
                    Component.onCompleted: input.echoMode = TextInput.Password
                    onAccepted: Oracle.saveApiKey(dialog, text)
                }
                Button {
                    objectName: "saveApiKeyButton"
                    text: qsTrId("oracleApiKeySave")
                    font.capitalization: Font.MixedCase
                    onClicked: Oracle.saveApiKey(dialog, apiKeyField.text)
                }
            }
            Label {
                visible: providerBox.currentValue !== "local"
                Layout.fillWidth: true
                text: qsTrId("oracleApiKeyHint")
                wrapMode: Text.Wrap
                color: Theme.textDim
                font.pixelSize: 12
            }

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: Theme.divider
            }
            Label {
                Layout.fillWidth: true
                text: qsTrId("oracleImageAccount")
                font: Theme.dndSectionHeadingStyle(15)
                color: Theme.gold
                wrapMode: Text.Wrap
            }

            BusyIndicator {
                objectName: "accountSpinner"
                visible: Oracle.accountConfigured && dialog.accountState === "loading"
                running: visible
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
            }
            Label {
                objectName: "accountStatus"
                visible: !Oracle.accountConfigured || dialog.accountState !== "loading"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: 14
                color: Oracle.accountConfigured ? Theme.textPrimary : dialog.amber
                text: {
                    if (!Oracle.accountConfigured)
                        return qsTrId("oracleImageFirebaseMissing")
                    switch (dialog.accountState) {
                    case "error": return dialog.accountError
                    case "none": return qsTrId("oracleImageAuthRequired")
                    case "guest": return qsTrId("oracleImageGuestActive")
                    case "email": return dialog.accountEmail + (dialog.accountVerified ? "\n" + qsTrId("oracleImageEmailVerified") : "")
                    }
                    return ""
                }
            }
            Label {
                objectName: "backendStatus"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: 14
                color: Oracle.hasImageApi ? dialog.lightGreen : dialog.amber
                text: Oracle.hasImageApi ? qsTrId("oracleImageBackendReady") : qsTrId("oracleImageBackendMissing")
            }

            Flow {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignHCenter
                spacing: 8
                Button {
                    objectName: "createAccountButton"
                    text: qsTrId("cloudSyncCreateAccount")
                    font.capitalization: Font.MixedCase
                    onClicked: {
                        dialog.close()
                        dialog.accountRequested(true)
                    }
                }
                Button {
                    objectName: "signInButton"
                    text: qsTrId("cloudSyncSignIn")
                    font.capitalization: Font.MixedCase
                    onClicked: {
                        dialog.close()
                        dialog.accountRequested(false)
                    }
                }
                Button {
                    objectName: "sendVerificationButton"
                    text: qsTrId("oracleImageSendVerification")
                    font.capitalization: Font.MixedCase
                    onClicked: Oracle.sendEmailVerification(dialog)
                }
                Button {
                    objectName: "refreshVerificationButton"
                    text: qsTrId("oracleImageRefreshVerification")
                    font.capitalization: Font.MixedCase
                    onClicked: Oracle.refreshEmailVerification(dialog)
                }
                Button {
                    objectName: "deleteAccountButton"
                    visible: Oracle.accountConfigured
                    text: qsTrId("oracleImageDeleteAccount")
                    font.capitalization: Font.MixedCase
                    palette.buttonText: Theme.danger
                    onClicked: deleteConfirm.open()
                }
            }
        }
    }

    footer: DialogButtons {
        Button {
            objectName: "closeButton"
            text: qsTrId("close")
            flat: true
            font.capitalization: Font.MixedCase
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }

    ConfirmDialog {
        id: deleteConfirm
        objectName: "deleteAccountConfirm"
        title: qsTrId("oracleImageDeleteAccountConfirmTitle")
        message: qsTrId("oracleImageDeleteAccountConfirmMessage")
        confirmText: qsTrId("oracleImageDeleteAccount")
        onConfirmed: Oracle.deleteAccount(dialog)
    }
}
