import QtQuick
import QtQuick.Controls
import QtTest
import Questory
import "../../qml"

// The campaigns screen's backup menu: back up, restore by replacing (with its
// confirmation) or merging (conflicts in the conflict dialog), and every way out.
TestCase {
    id: testCase
    name: "BackupMenu"
    when: windowShown
    visible: true
    width: 1200
    height: 800

    Component { id: harnessComponent; AppHarness {} }

    function init() {
        Fixtures.reset()
        testCase.Window.window.width = 1200
        testCase.Window.window.height = 800
    }

    // The window takes the harness's size, so dialogs centre over it.
    function open(width) {
        const window = testCase.Window.window
        window.width = width || 800
        window.height = 700
        const harness = createTemporaryObject(harnessComponent, testCase, { width: width || 800, height: 700 })
        verify(harness)
        waitForRendering(harness)
        return harness
    }

    function menuButton(harness) {
        const button = findChild(harness.current, "backupMenuButton")
        verify(button)
        return button
    }

    function dialog(harness, name) {
        const found = findChild(menuButton(harness), name)
        verify(found, name)
        return found
    }

    function click(item) {
        verify(item.visible)
        mouseClick(item)
    }

    function shoot(harness, name) {
        const folder = BackupFixtures.shotsFolder()
        if (folder.length === 0)
            return
        waitForRendering(harness)
        wait(250) // the dialog's opening animation
        grabImage(harness).save(folder + "/" + name + "-" + harness.width + ".png")
    }

    // The menu offers both entries; each opens its dialog.
    function test_menuEntries() {
        const harness = open()
        const button = menuButton(harness)
        click(button)
        const menu = findChild(button, "backupMenu")
        tryCompare(menu, "opened", true)
        compare(findChild(button, "backupMenuItem").text, "Back up...")
        compare(findChild(button, "restoreMenuItem").text, "Restore...")
        click(findChild(button, "restoreMenuItem"))
        tryCompare(menu, "visible", false)
        tryCompare(button.openFileDialog, "visible", true)
        button.openFileDialog.reject()
        tryCompare(button.openFileDialog, "visible", false)
    }

    // "Back up..." asks about the pictures, then for the file; the file is written.
    function test_backUp() {
        Fixtures.addCampaign("Tomb of Ash")
        const harness = open()
        const button = menuButton(harness)
        click(button)
        click(findChild(button, "backupMenuItem"))
        const backupDialog = dialog(harness, "backupDialog")
        tryCompare(backupDialog, "opened", true)
        const images = findChild(backupDialog, "includeImagesBox")
        compare(images.checked, false)
        click(images)
        compare(backupDialog.includeImages, true)
        click(findChild(backupDialog, "chooseFileButton"))
        tryCompare(backupDialog, "visible", false)
        tryCompare(button.saveFileDialog, "visible", true)
        button.saveFileDialog.reject()
        // The file the dialog would have handed over.
        button.backUpTo(BackupFixtures.urlOf("chosen.json"))
        tryCompare(Messages, "lastMessage", "Backup saved.")
        verify(BackupFixtures.exists("chosen.json"))
    }

    // Cancelling the pictures question writes nothing.
    function test_backUpCancelled() {
        const harness = open()
        const button = menuButton(harness)
        click(button)
        click(findChild(button, "backupMenuItem"))
        const backupDialog = dialog(harness, "backupDialog")
        tryCompare(backupDialog, "opened", true)
        keyClick(Qt.Key_Escape)
        tryCompare(backupDialog, "visible", false)
        verify(!button.saveFileDialog.visible)
    }

    // Replace: summary, confirmation, then the backup's data and a safety copy.
    function test_replace_data() {
        return [{ tag: "confirmed", confirm: true }, { tag: "declined", confirm: false }]
    }
    function test_replace(data) {
        Fixtures.addCampaign("From the backup")
        const file = BackupFixtures.writeBackup("replace.json")
        Fixtures.reset()
        Fixtures.addCampaign("Made later")
        const copies = BackupFixtures.safetyCopies()
        const harness = open()
        const button = menuButton(harness)

        button.restoreFrom(file)
        const restoreDialog = dialog(harness, "restoreDialog")
        tryCompare(restoreDialog, "opened", true)
        verify(findChild(restoreDialog, "restoreSummary").text.indexOf(". Records: 1, images: 0.") > 0)
        click(findChild(restoreDialog, "replaceButton"))
        const confirm = dialog(harness, "confirmReplaceDialog")
        tryCompare(confirm, "opened", true)
        compare(findChild(confirm, "confirmButton").text, "Replace")
        click(findChild(confirm, data.confirm ? "confirmButton" : "cancelButton"))
        tryCompare(confirm, "visible", false)
        if (data.confirm) {
            tryCompare(Messages, "lastMessage", "Backup restored. The previous data was saved in the backups folder.")
            tryVerify(() => BackupFixtures.campaignNames().join("|") === "From the backup")
            compare(BackupFixtures.safetyCopies(), copies + 1)
        } else {
            compare(BackupFixtures.campaignNames(), ["Made later"])
            compare(BackupFixtures.safetyCopies(), copies)
        }
    }

    // Cancel in the restore dialog changes nothing.
    function test_restoreCancelled() {
        Fixtures.addCampaign("From the backup")
        const file = BackupFixtures.writeBackup("cancel.json")
        Fixtures.reset()
        Fixtures.addCampaign("Mine")
        const harness = open()
        const button = menuButton(harness)
        button.restoreFrom(file)
        const restoreDialog = dialog(harness, "restoreDialog")
        tryCompare(restoreDialog, "opened", true)
        click(findChild(restoreDialog, "cancelButton"))
        tryCompare(restoreDialog, "visible", false)
        compare(BackupFixtures.campaignNames(), ["Mine"])
        // Nothing stays opened: a stray merge finds no backup.
        compare(Backup.conflicts().length, 0)
    }

    // Merge: the record both sides changed is a conflict in the conflict dialog; the
    // choice of the backup's version is applied, the other campaigns are joined.
    function test_mergeWithConflict() {
        const shared = Fixtures.addCampaign("Shared")
        const file = BackupFixtures.writeBackup("merge.json")
        BackupFixtures.renameCampaign(shared, "Renamed here")
        Fixtures.addCampaign("Only here")
        const harness = open()
        const button = menuButton(harness)

        button.restoreFrom(file)
        const restoreDialog = dialog(harness, "restoreDialog")
        tryCompare(restoreDialog, "opened", true)
        click(findChild(restoreDialog, "mergeButton"))
        const conflicts = dialog(harness, "backupConflictDialog")
        tryCompare(conflicts, "opened", true)
        tryVerify(() => findChild(conflicts.contentItem, "conflict_0"))
        const entry = findChild(conflicts.contentItem, "conflict_0")
        compare(findChild(entry, "conflictLabel").text, "Renamed here")
        compare(findChild(entry, "cloudChoice").text, "Version in the backup")
        verify(findChild(entry, "cloudData").text.indexOf("name: Shared") >= 0)
        compare(findChild(conflicts, "decideLaterButton").text, "Cancel")
        click(findChild(entry, "cloudChoice"))
        click(findChild(conflicts, "confirmChoicesButton"))
        tryCompare(Messages, "lastMessage", "Backup merged. Records added: 0, taken from the backup: 1.")
        tryVerify(() => BackupFixtures.campaignNames().join("|") === "Only here|Shared")
    }

    // A damaged file is refused on the message bar; no dialog opens.
    function test_damagedFileRefused() {
        Fixtures.addCampaign("Mine")
        const harness = open()
        const button = menuButton(harness)
        button.restoreFrom(BackupFixtures.writeText("damaged.json", "{\"format\":\"questory-backup\",\"version\":1"))
        tryCompare(Messages, "lastMessage", "Error: Il file non è un backup di Questory.")
        verify(!dialog(harness, "restoreDialog").visible)
        compare(BackupFixtures.campaignNames(), ["Mine"])
    }

    // The dialogs at a narrow and a wide window (pictures when QUESTORY_SCREENSHOTS is set).
    function test_dialogsFit_data() {
        return [{ tag: "360", width: 360 }, { tag: "1200", width: 1200 }]
    }
    function test_dialogsFit(data) {
        const shared = Fixtures.addCampaign("The Chronicles of Neverwinter")
        const file = BackupFixtures.writeBackup("fit.json")
        BackupFixtures.renameCampaign(shared, "The Chronicles of Neverwinter and the Sunless Citadel")
        const harness = open(data.width)
        const button = menuButton(harness)

        click(button)
        const menu = findChild(button, "backupMenu")
        tryCompare(menu, "opened", true)
        verify(menu.x + button.mapToItem(harness, 0, 0).x + menu.width <= harness.width + 1)
        shoot(harness, "backup-menu")
        click(findChild(button, "backupMenuItem"))
        const backupDialog = dialog(harness, "backupDialog")
        tryCompare(backupDialog, "opened", true)
        verify(backupDialog.width <= harness.width)
        shoot(harness, "backup-dialog")
        backupDialog.reject()
        tryCompare(backupDialog, "visible", false)

        button.restoreFrom(file)
        const restoreDialog = dialog(harness, "restoreDialog")
        tryCompare(restoreDialog, "opened", true)
        verify(restoreDialog.width <= harness.width)
        verify(restoreDialog.height <= harness.height)
        shoot(harness, "restore-dialog")
        click(findChild(restoreDialog, "mergeButton"))
        const conflicts = dialog(harness, "backupConflictDialog")
        tryCompare(conflicts, "opened", true)
        shoot(harness, "backup-conflicts")
        click(findChild(conflicts, "decideLaterButton"))
        tryCompare(conflicts, "visible", false)
        compare(BackupFixtures.campaignNames(), ["The Chronicles of Neverwinter and the Sunless Citadel"])

        button.restoreFrom(file)
        tryCompare(restoreDialog, "opened", true)
        click(findChild(restoreDialog, "replaceButton"))
        const confirm = dialog(harness, "confirmReplaceDialog")
        tryCompare(confirm, "opened", true)
        verify(confirm.width <= harness.width)
        shoot(harness, "restore-confirm")
        confirm.reject()
        tryCompare(confirm, "visible", false)
    }
}
