import QtQuick
import QtQuick.Controls
import QtTest
import Questory

// The image gallery and the preview as a user works them.
Item {
    id: root
    width: 900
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
        name: "OracleImageGallery"
        when: windowShown

        function initTestCase() { Navigator.stack = stack }
        function init() {
            root.width = 900
            root.height = 700
            messageBar.dismiss()
        }
        function cleanup() { stack.pop(null) }

        // The gallery of a new campaign holding count pictures, opened from the Oracle tab.
        function openGallery(name, count, description) {
            const id = Fixtures.addCampaign(name)
            if (count > 0)
                OracleFixtures.addGalleryImages(id, name, count, description || "")
            const detail = Navigator.push("CampaignDetailScreen", { campaignId: id, currentTab: 2 })
            mouseClick(findChild(detail, "oracleGalleryButton"))
            tryVerify(() => stack.currentItem.objectName === "oracleImageGalleryScreen")
            const gallery = stack.currentItem
            tryCompare(gallery.model, "status", count >= 0 ? "ready" : "failed")
            return { id: id, gallery: gallery }
        }

        function tiles(gallery) {
            const grid = findChild(gallery, "galleryGrid")
            grid.forceLayout()
            const found = []
            const children = grid.contentItem.children
            for (let i = 0; i < children.length; ++i) {
                if (children[i].entryId !== undefined)
                    found.push(children[i])
            }
            return found
        }

        function test_emptyGallery() {
            const opened = openGallery("Empty", 0)
            verify(findChild(opened.gallery, "galleryEmpty").visible)
            compare(findChild(opened.gallery, "galleryEmpty").text, "There are no generated images for this campaign yet.")
            verify(!findChild(opened.gallery, "galleryGrid").visible)
        }

        function test_columnsFollowTheOrientation_data() {
            return [
                { tag: "landscape", width: 900, height: 700, columns: 3, ratio: 0.95 },
                { tag: "portrait", width: 400, height: 800, columns: 2, ratio: 0.82 }
            ]
        }
        function test_columnsFollowTheOrientation(data) {
            root.width = data.width
            root.height = data.height
            const opened = openGallery("Columns " + data.tag, 5)
            compare(opened.gallery.columns, data.columns)
            const grid = findChild(opened.gallery, "galleryGrid")
            fuzzyCompare(grid.tileWidth / (grid.cellHeight - 12), data.ratio, 0.001)
            compare(findChild(opened.gallery, "gallerySyncInfo").text,
                    "Images are stored by campaign and synced across devices when you use a verified account.")
            // Newest first.
            const shown = tiles(opened.gallery).sort((a, b) => a.y - b.y || a.x - b.x)
            compare(shown[0].title, "Columns " + data.tag + " 5")
            compare(shown[1].x > shown[0].x, true)
            if (data.columns === 2)
                verify(shown[2].y > shown[0].y)
            else
                verify(shown[2].x > shown[1].x)
            tryVerify(() => findChild(shown[0], "tileImage").status === Image.Ready)
        }

        function test_aVanishedFileShowsInItsTile() {
            const id = Fixtures.addCampaign("Vanished")
            OracleFixtures.addGalleryImages(id, "Vanished", 2)
            const detail = Navigator.push("CampaignDetailScreen", { campaignId: id, currentTab: 2 })
            mouseClick(findChild(detail, "oracleGalleryButton"))
            tryVerify(() => stack.currentItem.objectName === "oracleImageGalleryScreen")
            const gallery = stack.currentItem
            tryCompare(gallery.model, "status", "ready")
            OracleFixtures.removeNewestFile(id)
            // Tiles read their files anew when drawn anew, here at another size.
            root.width = 600
            const vanished = tiles(gallery).find(tile => tile.title === "Vanished 2")
            const other = tiles(gallery).find(tile => tile.title === "Vanished 1")
            tryVerify(() => findChild(vanished, "tileFailed").visible)
            compare(findChild(vanished, "tileFailed").text, "The generated image could not be displayed.")
            tryVerify(() => findChild(other, "tileImage").status === Image.Ready)
            // A fresh list refuses the gallery with the missing file.
            gallery.model.reload()
            tryCompare(gallery.model, "status", "failed")
            compare(findChild(gallery, "galleryError").text, "Error: Immagine mancante nella galleria: Vanished 2.")
        }

        function test_deletingAsksFirst() {
            const opened = openGallery("Delete", 2)
            const first = tiles(opened.gallery).find(tile => tile.title === "Delete 2")
            mouseClick(findChild(first, "deleteImageButton"))
            const confirm = findChild(opened.gallery, "deleteImageConfirm")
            tryVerify(() => confirm.opened)
            compare(confirm.title, "Delete image")
            compare(findChild(confirm, "confirmMessage").text, "Delete this image from the gallery?")
            mouseClick(findChild(confirm, "cancelButton"))
            tryVerify(() => !confirm.visible)
            compare(opened.gallery.model.count, 2)
            verify(!messageBar.shown)

            mouseClick(findChild(first, "deleteImageButton"))
            tryVerify(() => confirm.opened)
            mouseClick(findChild(confirm, "confirmButton"))
            tryCompare(messageBar, "text", "Image deleted from the gallery.")
            tryCompare(opened.gallery.model, "count", 1)
            compare(OracleFixtures.galleryCount(opened.id), 1)
        }

        function test_previewZoom() {
            const opened = openGallery("Zoom", 1, "Scenario: ponte di corda")
            const tile = tiles(opened.gallery)[0]
            tryVerify(() => findChild(tile, "tileImage").status === Image.Ready)
            mouseClick(findChild(tile, "tileImage"))
            tryVerify(() => stack.currentItem.objectName === "oracleImagePreviewScreen")
            const preview = stack.currentItem
            compare(preview.imageTitle, "Zoom 1")
            tryCompare(findChild(preview, "previewImage"), "status", Image.Ready)
            verify(findChild(preview, "descriptionBox").visible)

            const zoomIn = findChild(preview, "zoomInButton")
            const zoomOut = findChild(preview, "zoomOutButton")
            mouseClick(zoomOut)
            compare(preview.zoom, 1)
            const expected = [1.5, 2.25, 3.375, 4, 4]
            for (const value of expected) {
                mouseClick(zoomIn)
                fuzzyCompare(preview.zoom, value, 1e-9)
            }
            mouseClick(zoomOut)
            fuzzyCompare(preview.zoom, 8 / 3, 1e-9)

            // After a pinch-like zoom about the centre and a pan, the buttons scale from the corner.
            preview._resetZoom()
            const area = findChild(preview, "previewArea")
            preview.zoomAt(area.width / 2, area.height / 2, 2.5)
            verify(preview.panX < 0)
            mouseDrag(area, area.width / 2, area.height / 2, 40, 30)
            mouseClick(zoomIn)
            fuzzyCompare(preview.zoom, 3.75, 1e-9)
            compare(preview.panX, 0)
            compare(preview.panY, 0)
            mouseClick(findChild(preview, "resetZoomButton"))
            compare(preview.zoom, 1)

            keyClick(Qt.Key_Escape)
            tryVerify(() => stack.currentItem.objectName === "oracleImageGalleryScreen")
        }

        function test_blankDescriptionHasNoBox() {
            const opened = openGallery("Blank", 1, "   ")
            const tile = tiles(opened.gallery)[0]
            mouseClick(findChild(tile, "tileImage"))
            tryVerify(() => stack.currentItem.objectName === "oracleImagePreviewScreen")
            verify(!findChild(stack.currentItem, "descriptionBox").visible)
        }
    }
}
