import QtQuick
import QtQuick.Controls
import QtTest
import Questory

// The Oracle tab as a user works it: tool cards, dialogs typed into, the progress
// dialog, results with and without pictures, saving, and the settings dialog.
Item {
    id: root
    width: 800
    height: 700

    StackView {
        id: stack
        anchors.fill: parent
        initialItem: Item {}
        pushEnter: Transition {}
        pushExit: Transition {}
        popEnter: Transition {}
        popExit: Transition {}
    }
    MessageBar {
        id: messageBar
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
    }

    TestCase {
        id: test
        name: "OracoloScreen"
        when: windowShown

        function initTestCase() { Navigator.stack = stack }

        function init() {
            root.width = 800
            root.height = 700
            OracleFixtures.respondWithImage(48, 64)
            messageBar.dismiss()
        }

        function cleanup() {
            stack.pop(null)
        }

        // The campaign detail on its Oracle tab, once the page has looked into the gallery.
        function openOracle(name) {
            const id = Fixtures.addCampaign(name)
            const detail = Navigator.push("CampaignDetailScreen", { campaignId: id, currentTab: 2 })
            const page = findChild(detail, "oracoloScreen")
            verify(page)
            return { detail: detail, page: page, id: id }
        }

        function type(text) {
            for (const character of text)
                keyClick(character)
        }

        // Scrolls the page until item is in view, as a user would before tapping it.
        function reveal(page, item) {
            const flick = findChild(page, "oracleFlickable")
            const position = item.mapToItem(flick.contentItem, 0, 0)
            flick.contentY = Math.max(0, Math.min(position.y - 40, flick.contentHeight - flick.height))
            wait(50)
            return item
        }

        function visibleDialog(page, objectName) {
            const dialog = findChild(page, objectName)
            tryVerify(() => dialog.opened)
            return dialog
        }

        function waitIdle(page) {
            tryVerify(() => !page.controller.busy, 10000)
            tryVerify(() => !findChild(page, "oracleProgressDialog").visible)
        }

        function test_toolGridColumns_data() {
            return [
                { tag: "landscape", width: 800, height: 600, columns: 3 },
                { tag: "portrait", width: 360, height: 700, columns: 2 }
            ]
        }
        function test_toolGridColumns(data) {
            root.width = data.width
            root.height = data.height
            const oracle = openOracle("Grid " + data.tag)
            const grid = findChild(oracle.page, "toolGrid")
            compare(grid.columns, data.columns)
            verify(grid.width <= (data.columns === 3 ? 760 : 420))
            const npc = findChild(oracle.page, "npcTool")
            const encounter = findChild(oracle.page, "encounterTool")
            // Six cards in their order: the NPC is the fifth, the encounter the sixth.
            compare(npc.title, "NPC")
            compare(encounter.title, "Encounter")
            verify(encounter.x > npc.x)
        }

        function test_npcDialogNeedsALevel() {
            const oracle = openOracle("Npc dialog")
            mouseClick(findChild(oracle.page, "npcTool"))
            const dialog = visibleDialog(oracle.page, "npcDialog")
            const requestsBefore = OracleFixtures.imageRequestCount()
            mouseClick(findChild(dialog, "generateButton"))
            verify(dialog.opened)
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_Return)
            verify(dialog.opened)
            compare(OracleFixtures.imageRequestCount(), requestsBefore)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !dialog.visible)
            verify(!oracle.page.controller.busy)
        }

        function test_npcWithPortrait() {
            const oracle = openOracle("Npc portrait")
            const requestsBefore = OracleFixtures.imageRequestCount()
            mouseClick(findChild(oracle.page, "npcTool"))
            const dialog = visibleDialog(oracle.page, "npcDialog")
            type("alto")
            keyClick(Qt.Key_Return)
            tryVerify(() => !dialog.visible)
            waitIdle(oracle.page)
            compare(OracleFixtures.imageRequestCount(), requestsBefore + 1)

            const above = findChild(oracle.page, "textCardAbove")
            verify(above.visible)
            compare(findChild(above, "textHeading").text, "NPC details")
            verify(!findChild(above, "generateImageButton").visible)
            verify(findChild(oracle.page, "imageSection").visible)
            compare(findChild(oracle.page, "imageTitle").text, "NPC portrait")
            tryCompare(findChild(oracle.page, "currentImage"), "status", Image.Ready)
            compare(findChild(oracle.page, "saveImageButton").text, "Save image")
            verify(findChild(oracle.page, "regenerateButton").visible)
            verify(!findChild(oracle.page, "gridScale").visible)
            verify(!findChild(oracle.page, "textCardBelow").visible)

            mouseClick(reveal(oracle.page, findChild(oracle.page, "saveImageButton")))
            tryVerify(() => messageBar.text.indexOf("Image saved to: ") === 0)
            verify(OracleFixtures.savedFiles("oracle").some(name => name.indexOf("ritratto-png-") === 0))
        }

        function test_failedImageOffersGeneratePng() {
            const oracle = openOracle("Failed image")
            OracleFixtures.respondWithFailure(500, "<html>down</html>")
            mouseClick(findChild(oracle.page, "encounterTool"))
            const dialog = visibleDialog(oracle.page, "encounterDialog")
            type("palude")
            mouseClick(findChild(dialog, "generateButton"))
            waitIdle(oracle.page)
            tryCompare(messageBar, "text", "Error: Il backend ha restituito una risposta non valida.")
            compare(OracleFixtures.lastRequestName(), "Incontro in palude")

            const above = findChild(oracle.page, "textCardAbove")
            verify(above.visible)
            compare(findChild(above, "textHeading").text, "Encounter details")
            verify(findChild(above, "resultText").text.indexOf("Scenario: palude") === 0)
            verify(!findChild(oracle.page, "imageSection").visible)
            const generatePng = findChild(above, "generateImageButton")
            verify(generatePng.visible)
            compare(generatePng.text, "Generate PNG")

            OracleFixtures.respondWithImage(40, 40)
            mouseClick(reveal(oracle.page, generatePng))
            waitIdle(oracle.page)
            tryVerify(() => findChild(oracle.page, "imageSection").visible)
            verify(!generatePng.visible)
            compare(findChild(oracle.page, "imageTitle").text, "Encounter illustration")
        }

        function test_proceduralDungeon() {
            const oracle = openOracle("Dungeon")
            const requestsBefore = OracleFixtures.imageRequestCount()
            mouseClick(findChild(oracle.page, "dungeonTool"))
            const dialog = visibleDialog(oracle.page, "dungeonSettingsDialog")
            compare(dialog.title, "Generate dungeon")
            compare(findChild(dialog, "sizeBox").currentValue, 10)
            compare(findChild(dialog, "themeBox").currentValue, "Classico")
            keyClick(Qt.Key_Return)
            waitIdle(oracle.page)
            compare(OracleFixtures.imageRequestCount(), requestsBefore)

            verify(!findChild(oracle.page, "textCardAbove").visible)
            const below = findChild(oracle.page, "textCardBelow")
            verify(below.visible)
            compare(findChild(below, "textHeading").text, "Result")
            compare(findChild(oracle.page, "saveImageButton").text, "Save dungeon")
            verify(!findChild(oracle.page, "regenerateButton").visible)
            const card = findChild(oracle.page, "imageCard")
            tryCompare(findChild(oracle.page, "currentImage"), "status", Image.Ready)
            // The map keeps its natural proportions: taller than the 440 cap of other pictures.
            tryVerify(() => card.height > 440)

            mouseClick(reveal(oracle.page, findChild(oracle.page, "saveImageButton")))
            tryVerify(() => messageBar.text.indexOf("Dungeon saved to: ") === 0)
        }

        function test_fantasyNameClearsThePicture() {
            const oracle = openOracle("Names")
            mouseClick(findChild(oracle.page, "magicItemTool"))
            const itemDialog = visibleDialog(oracle.page, "magicItemDialog")
            type("raro")
            keyClick(Qt.Key_Return)
            verify(itemDialog.opened)
            keyClick(Qt.Key_Tab)
            type("anello")
            keyClick(Qt.Key_Return)
            tryVerify(() => !itemDialog.visible)
            waitIdle(oracle.page)
            tryVerify(() => findChild(oracle.page, "imageSection").visible)
            compare(findChild(findChild(oracle.page, "textCardAbove"), "textHeading").text, "Magic item details")

            mouseClick(findChild(oracle.page, "fantasyNameTool"))
            const nameDialog = visibleDialog(oracle.page, "fantasyNameDialog")
            keyClick(Qt.Key_Return)
            waitIdle(oracle.page)
            verify(!findChild(oracle.page, "imageSection").visible)
            verify(!findChild(oracle.page, "textCardAbove").visible)
            verify(findChild(oracle.page, "textCardBelow").visible)
            compare(OracleFixtures.galleryCount(oracle.id), 1)
        }

        function test_lastPictureComesBack() {
            const id = Fixtures.addCampaign("Restored")
            OracleFixtures.addGalleryImages(id, "Agguato", 2, "Scenario: bosco")
            const detail = Navigator.push("CampaignDetailScreen", { campaignId: id, currentTab: 2 })
            const page = findChild(detail, "oracoloScreen")
            tryVerify(() => findChild(page, "imageSection").visible)
            compare(findChild(page, "imageTitle").text, "Agguato 2")
            verify(findChild(page, "regenerateButton").visible)
            compare(findChild(findChild(page, "textCardAbove"), "resultText").text, "Scenario: bosco")
        }

        function test_backButtonLeavesTheOracle() {
            const oracle = openOracle("Back")
            compare(stack.depth, 2)
            mouseClick(findChild(oracle.detail, "backButton"))
            tryCompare(stack, "depth", 1)
        }

        function test_settingsDialog() {
            const oracle = openOracle("Settings")
            mouseClick(findChild(oracle.detail, "oracleSettingsButton"))
            const dialog = visibleDialog(oracle.page, "oracleSettingsDialog")
            compare(dialog.title, "Settings THE ORACLE")
            // The stand-in account service has no Firebase key.
            compare(findChild(dialog, "accountStatus").text, "Firebase is not configured. Set FIREBASE_API_KEY when launching the app.")
            verify(!findChild(dialog, "deleteAccountButton").visible)
            verify(findChild(dialog, "createAccountButton").visible)
            verify(findChild(dialog, "signInButton").visible)
            compare(findChild(dialog, "backendStatus").text, "Image backend configured.")

            mouseClick(findChild(dialog, "licenseLink"))
            compare(OracleFixtures.openedUrls().length, 1)
            OracleFixtures.setBrowserWorks(false)
            mouseClick(findChild(dialog, "licenseLink"))
            tryCompare(messageBar, "text", "Could not open the license page.")
            OracleFixtures.setBrowserWorks(true)

            // The text provider is stored as soon as it is picked; offline hides the key field.
            const provider = findChild(dialog, "providerBox")
            compare(provider.currentValue, "local")
            verify(!findChild(dialog, "apiKeyField").visible)
            provider.comboBox.currentIndex = 2
            provider.comboBox.activated(2)
            compare(Fixtures.preference("oracolo_provider"), "pollinations")
            verify(findChild(dialog, "apiKeyField").visible)
            provider.comboBox.currentIndex = 0
            provider.comboBox.activated(0)
            compare(Fixtures.preference("oracolo_provider"), "local")

            mouseClick(findChild(dialog, "closeButton"))
            tryVerify(() => !dialog.visible)
        }

        function test_accountDialogModes() {
            const oracle = openOracle("Account")
            mouseClick(findChild(oracle.detail, "oracleSettingsButton"))
            const settings = visibleDialog(oracle.page, "oracleSettingsDialog")
            mouseClick(findChild(settings, "signInButton"))
            tryVerify(() => !settings.visible)
            const account = visibleDialog(oracle.page, "oracleAccountDialog")
            compare(account.title, "Sign in")
            verify(findChild(account, "forgotPasswordButton").visible)
            compare(findChild(account, "submitButton").text, "Sign in")
            mouseClick(findChild(account, "switchModeButton"))
            compare(account.title, "Create account")
            verify(!findChild(account, "forgotPasswordButton").visible)
            compare(findChild(account, "submitButton").text, "Create account")
            keyClick(Qt.Key_Escape)
            tryVerify(() => !account.visible)
        }
    }
}
