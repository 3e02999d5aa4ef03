import QtQuick
import QtQuick.Controls
import QtTest
import Questory

TestCase {
    id: testCase
    name: "AccountButton"
    when: windowShown
    visible: true
    width: 1200
    height: 900

    Component {
        id: frameComponent
        Item {
            property alias button: accountButton
            width: 800
            height: 800
            Row {
                GameSyncAccountButton { id: accountButton }
            }
            MessageBar {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
            }
        }
    }

    function init() {
        Fixtures.reset()
        AccountFixtures.reset()
    }

    function cleanup() {
        testCase.Window.window.width = 1200
    }

    // Renders the whole window (dialogs live in its overlay) for a person to look at.
    function saveShot(name) {
        const path = AccountFixtures.screenshotPath(name)
        if (path.length > 0)
            grabImage(testCase.Window.window.contentItem).save(path)
    }

    function open() {
        const frame = createTemporaryObject(frameComponent, testCase)
        verify(frame)
        waitForRendering(frame)
        return frame
    }

    function openDialog(frame) {
        mouseClick(frame.button)
        const dialog = findChild(frame.button, "accountDialog")
        tryCompare(dialog, "opened", true)
        return dialog
    }

    function type(text) {
        for (let i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    function child(parent, name) {
        const item = findChild(parent, name)
        verify(item, name)
        return item
    }

    function test_signedOutLookAndSignInForm() {
        const frame = open()
        compare(Account.status, "signedOut")
        compare(frame.button.iconName, "cloud_off")
        compare(frame.button.toolTipText, "Account and sync")
        const dialog = openDialog(frame)
        compare(dialog.title, "Account and sync")
        verify(child(dialog.contentItem, "signInForm").visible)
        verify(!child(dialog.contentItem, "signedInForm").visible)
        compare(child(dialog.contentItem, "submitButton").text, "Sign in")
        compare(child(dialog.contentItem, "modeSwitchButton").text, "Create account")
        verify(child(dialog.contentItem, "forgotPasswordButton").visible)
        mouseClick(child(dialog.contentItem, "modeSwitchButton"))
        compare(child(dialog.contentItem, "submitButton").text, "Create account")
        compare(child(dialog.contentItem, "modeSwitchButton").text, "Sign in")
        verify(!child(dialog.contentItem, "forgotPasswordButton").visible)
        mouseClick(child(dialog.footer, "closeButton"))
        tryCompare(dialog, "visible", false)
    }

    function test_signInWithKeystrokesThenSync() {
        AccountFixtures.createVerifiedAccount("gm@example.com", "dragons")
        Fixtures.addCampaign("Curse of Strahd")
        const frame = open()
        const dialog = openDialog(frame)
        mouseClick(child(dialog.contentItem, "emailField"))
        type(" gm@example.com")
        keyClick(Qt.Key_Tab)
        type("dragons")
        keyClick(Qt.Key_Return)
        tryCompare(dialog, "visible", false, 20000)
        tryCompare(Account, "status", "synced", 20000)
        compare(frame.button.iconName, "cloud_done")
        compare(String(frame.button.icon.color), String(frame.button.green))
        compare(AccountFixtures.signedInEmail(), "gm@example.com")
        verify(AccountFixtures.cloudCampaignName(Fixtures.stored("campaigns")[0].id) === "Curse of Strahd")

        // The signed-in form: status line, Sync now, password form, sign-out.
        const again = openDialog(frame)
        compare(child(again.contentItem, "accountEmail").text, "gm@example.com")
        compare(child(again.contentItem, "syncStatusMessage").text, "Data synced.")
        verify(child(again.contentItem, "syncNowButton").visible)
        verify(!child(again.contentItem, "verifyButton").visible)
        mouseClick(child(again.contentItem, "signOutButton"))
        tryCompare(again, "visible", false, 20000)
        tryCompare(Account, "status", "signedOut", 20000)
        compare(AccountFixtures.signedInEmail(), "")
    }

    function test_refusalIsShownAndTheDialogStays() {
        AccountFixtures.createVerifiedAccount("gm@example.com", "dragons")
        const frame = open()
        const dialog = openDialog(frame)
        mouseClick(child(dialog.contentItem, "emailField"))
        type("gm@example.com")
        keyClick(Qt.Key_Tab)
        type("goblins")
        mouseClick(child(dialog.contentItem, "submitButton"))
        tryCompare(Messages, "lastMessage", "Error: Email o password non corretti.", 20000)
        tryCompare(dialog, "busy", false)
        verify(dialog.visible)
        compare(child(dialog.contentItem, "emailField").text, "gm@example.com")
        compare(dialog.password, "goblins")

        // Empty fields are sent as they are and refused by the service.
        child(dialog.contentItem, "emailField").text = ""
        child(dialog.contentItem, "passwordField").text = ""
        mouseClick(child(dialog.contentItem, "submitButton"))
        tryCompare(Messages, "lastMessage", "Error: L’indirizzo email non è valido.", 20000)
        tryCompare(dialog, "busy", false)
        verify(child(dialog.contentItem, "submitButton").enabled)
    }

    function test_createAccountShowsTheUnverifiedForm() {
        const frame = open()
        const dialog = openDialog(frame)
        mouseClick(child(dialog.contentItem, "modeSwitchButton"))
        mouseClick(child(dialog.contentItem, "emailField"))
        type("new@example.com")
        keyClick(Qt.Key_Tab)
        type("secret1")
        mouseClick(child(dialog.contentItem, "submitButton"))
        tryVerify(() => child(dialog.contentItem, "signedInForm").visible, 20000)
        verify(dialog.visible)
        compare(child(dialog.contentItem, "accountEmail").text, "new@example.com")
        verify(child(dialog.contentItem, "verifyNote").visible)
        compare(child(dialog.contentItem, "verifyNote").text, "Verify your email to sync data.")
        verify(!child(dialog.contentItem, "syncNowButton").visible)
        const mailed = AccountFixtures.oobCodes("new@example.com", "VERIFY_EMAIL")
        verify(mailed >= 1)

        // "Send verification email" does not make the dialog busy.
        mouseClick(child(dialog.contentItem, "verifyButton"))
        verify(!dialog.busy)
        tryCompare(Messages, "lastMessage", "Verification email sent.", 20000)
        compare(AccountFixtures.oobCodes("new@example.com", "VERIFY_EMAIL"), mailed + 1)
    }

    function test_desktopPasswordFormValidatesOnSubmit_data() {
        return [
            { tag: "empty", first: "", second: "", firstError: "Enter a password.", secondError: "" },
            { tag: "five characters", first: "abcde", second: "abcde",
              firstError: "The password must be at least 6 characters.", secondError: "" },
            { tag: "different", first: "abcdef", second: "abcdeg", firstError: "", secondError: "The passwords do not match." }
        ]
    }

    function test_desktopPasswordFormValidatesOnSubmit(data) {
        AccountFixtures.createVerifiedAccount("gm@example.com", "dragons")
        const frame = open()
        let dialog = openDialog(frame)
        mouseClick(child(dialog.contentItem, "emailField"))
        type("gm@example.com")
        keyClick(Qt.Key_Tab)
        type("dragons")
        keyClick(Qt.Key_Return)
        tryCompare(dialog, "visible", false, 20000)
        tryCompare(Account, "status", "synced", 20000)
        dialog = openDialog(frame)
        const form = child(dialog.contentItem, "desktopPasswordForm")
        const first = child(form, "newPasswordField")
        const second = child(form, "confirmPasswordField")
        compare(child(first, "supportingText").text, "At least 6 characters.")
        first.text = data.first
        second.text = data.second
        mouseClick(child(form, "linkPasswordButton"))
        compare(first.errorText, data.firstError)
        compare(second.errorText, data.secondError)
        if (data.firstError.length > 0)
            compare(child(first, "supportingText").text, data.firstError)
        verify(!dialog.busy)

        // A valid pair is set; the fields are cleared.
        first.text = "better-one"
        second.text = "better-one"
        mouseClick(child(form, "linkPasswordButton"))
        tryCompare(Messages, "lastMessage", "Password set. On PC, sign in with the account email and this password.", 20000)
        tryCompare(dialog, "busy", false)
        compare(first.text, "")
        compare(second.text, "")
        compare(first.errorText, "")
    }

    function test_passwordResetDialog() {
        AccountFixtures.createVerifiedAccount("gm@example.com", "dragons")
        const frame = open()
        const dialog = openDialog(frame)
        mouseClick(child(dialog.contentItem, "forgotPasswordButton"))
        const reset = findChild(frame.button, "passwordResetDialog")
        tryCompare(reset, "opened", true)
        const field = child(reset.contentItem, "resetEmailField")
        compare(field.text, "")
        tryVerify(() => field.input.activeFocus)
        mouseClick(child(reset.footer, "sendResetButton"))
        compare(child(reset.contentItem, "resetEmailError").text, "Enter an email address.")
        verify(reset.visible)
        const mailed = AccountFixtures.oobCodes("gm@example.com", "PASSWORD_RESET")

        mouseClick(field)
        type("gm@example.com")
        keyClick(Qt.Key_Return)
        tryCompare(reset, "visible", false, 20000)
        compare(Messages.lastMessage, "Password reset email sent.")
        compare(AccountFixtures.oobCodes("gm@example.com", "PASSWORD_RESET"), mailed + 1)
    }

    function test_failedSyncTurnsTheButtonRed() {
        AccountFixtures.createVerifiedAccount("gm@example.com", "dragons")
        AccountFixtures.breakBackend()
        const frame = open()
        const dialog = openDialog(frame)
        mouseClick(child(dialog.contentItem, "emailField"))
        type("gm@example.com")
        keyClick(Qt.Key_Tab)
        type("dragons")
        keyClick(Qt.Key_Return)
        tryCompare(Account, "status", "error", 20000)
        compare(frame.button.iconName, "cloud_off")
        compare(String(frame.button.icon.color), String(frame.button.redAccent))
        tryCompare(Messages, "lastMessage", "Error: Sincronizzazione non riuscita (500).")
        compare(Account.statusText, "Error: Sincronizzazione non riuscita (500).")
    }

    function test_conflictDialogResolves() {
        AccountFixtures.createVerifiedAccount("gm@example.com", "dragons")
        const gone = Fixtures.addCampaign("Also mine")
        const frame = open()
        const dialog = openDialog(frame)
        mouseClick(child(dialog.contentItem, "emailField"))
        type("gm@example.com")
        keyClick(Qt.Key_Tab)
        type("dragons")
        keyClick(Qt.Key_Return)
        tryCompare(dialog, "visible", false, 20000)
        tryCompare(Account, "status", "synced", 20000)

        // Deleted here but edited in the cloud; created on both sides differently.
        Fixtures.deleteCampaign(gone)
        AccountFixtures.putCloudCampaign(gone, "Edited in the cloud")
        const both = Fixtures.addCampaign("Mine here")
        AccountFixtures.putCloudCampaign(both, "Theirs there")
        const again = openDialog(frame)
        mouseClick(child(again.contentItem, "syncNowButton"))
        const conflicts = findChild(frame.button, "conflictDialog")
        tryCompare(conflicts, "opened", true, 20000)
        compare(Account.status, "conflict")
        compare(frame.button.iconName, "cloud_sync")
        compare(conflicts.title, "Resolve changes")
        const first = child(conflicts.contentItem, "conflict_0")
        const second = child(conflicts.contentItem, "conflict_1")
        compare(child(first, "conflictLabel").text, "Edited in the cloud")
        compare(child(first, "localData").text, "Item deleted")
        verify(child(first, "cloudData").text.indexOf("name: Edited in the cloud") > 0)
        compare(child(second, "conflictLabel").text, "Mine here")
        verify(child(second, "localChoice").checked)
        verify(!child(second, "cloudChoice").checked)
        verify(child(second, "localData").text.indexOf("{id: " + both + ", name: Mine here, edition: 5e") === 0)
        verify(child(second, "cloudData").text.indexOf("name: Theirs there") > 0)

        // Keep the deletion; take the cloud's version of the other.
        mouseClick(child(second, "cloudChoice"))
        verify(child(second, "cloudChoice").checked)
        verify(!child(second, "localChoice").checked)
        mouseClick(child(conflicts.footer, "confirmChoicesButton"))
        tryCompare(Account, "status", "synced", 20000)
        compare(Fixtures.stored("campaigns").map(c => c.name), ["Theirs there"])
        compare(AccountFixtures.cloudCampaignName(gone), "")
    }

    function test_layoutAtNarrowAndWideWindows_data() {
        return [{ tag: "360", width: 360 }, { tag: "1200", width: 1200 }]
    }

    function test_layoutAtNarrowAndWideWindows(data) {
        testCase.Window.window.width = data.width
        const frame = createTemporaryObject(frameComponent, testCase, { width: data.width, height: 800 })
        waitForRendering(frame)
        const dialog = openDialog(frame)
        verify(dialog.width <= data.width - 48)
        verify(dialog.width <= 408)
        const submit = child(dialog.contentItem, "submitButton")
        const origin = submit.mapToItem(frame, 0, 0)
        verify(origin.x >= 0 && origin.x + submit.width <= data.width)
        saveShot("account_dialog_" + data.tag)
    }

    function test_renderSignedInAndConflictDialogs_data() {
        return [{ tag: "360", width: 360 }, { tag: "1200", width: 1200 }]
    }

    function test_renderSignedInAndConflictDialogs(data) {
        AccountFixtures.createVerifiedAccount("gm@example.com", "dragons")
        const id = Fixtures.addCampaign("The Sunless Citadel", "5e", "Ada", "A long description of a ruined fortress")
        AccountFixtures.putCloudCampaign(id, "Sunless Citadel (cloud)")
        testCase.Window.window.width = data.width
        const frame = createTemporaryObject(frameComponent, testCase, { width: data.width, height: 800 })
        waitForRendering(frame)
        const dialog = openDialog(frame)
        mouseClick(child(dialog.contentItem, "emailField"))
        type("gm@example.com")
        keyClick(Qt.Key_Tab)
        type("dragons")
        keyClick(Qt.Key_Return)
        const conflicts = findChild(frame.button, "conflictDialog")
        tryCompare(conflicts, "opened", true, 20000)
        verify(conflicts.width <= data.width - 48)
        waitForRendering(frame)
        saveShot("conflict_dialog_" + data.tag)
        mouseClick(child(conflicts.footer, "decideLaterButton"))
        tryCompare(conflicts, "visible", false)
        compare(Account.status, "conflict")
        const again = openDialog(frame)
        verify(child(again.contentItem, "signedInForm").visible)
        waitForRendering(frame)
        saveShot("signed_in_dialog_" + data.tag)
        mouseClick(child(again.footer, "closeButton"))
    }
}
