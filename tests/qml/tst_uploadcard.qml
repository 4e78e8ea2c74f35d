import QtQuick
import QtTest
import Parlonix.Core
import Parlonix.Library

// The upload card in its two phases, as the overlay shows it at the bottom-left corner.
Item {
    id: test
    width: 900
    height: 600

    readonly property UploadDialogController card: AppRoot.library.uploadDialog

    UploadOverlay {
        id: overlay
        anchors.fill: parent
        controller: AppRoot.library.uploadDialog
        Rectangle {
            objectName: "routedContent"
            anchors.fill: parent
            color: "#F8FAFC"
        }
    }

    TestCase {
        name: "UploadCard"
        when: windowShown

        function init() {
            failOnWarning(/.?/)
        }

        function cleanup() {
            test.card.close()
        }

        function item(name) {
            const found = findChild(overlay, name)
            verify(found, name)
            return found
        }

        function test_hiddenWithoutUpload() {
            verify(!overlay.card.visible)
            verify(item("routedContent").visible)
        }

        function test_preparing_data() {
            return [
                { tag: "empty file", name: "empty.wav", size: 0, status: "0 B of 0 B", percent: "" },
                { tag: "1.5 MB", name: "Quarterly review with a very long file name that does not fit.mp4",
                  size: 1572864, status: "0 B of 1.5 MB", percent: "0%" },
            ]
        }

        function test_preparing(data) {
            test.card.open(data.name, data.size)
            const card = overlay.card
            verify(card.visible)
            compare(card.width, 360)
            compare(card.x, 16)
            compare(card.y + card.height, test.height - 16)
            compare(item("uploadTitle").text, "Uploading…")
            compare(item("uploadFileName").text, data.name)
            verify(item("uploadFileName").width <= card.width) // cut, not spilling out
            compare(item("uploadStatus").text, data.status)
            compare(item("uploadPercent").visible, data.percent !== "")
            compare(item("uploadPercent").text, data.percent)
            verify(item("uploadBarFill").visible)
            compare(item("uploadBarFill").width, 0)
            verify(!item("uploadBarRunner").visible)
        }

        function test_processing() {
            test.card.open("talk.mp3", 1572864)
            test.card.processing()
            compare(item("uploadTitle").text, "Processing on server…")
            compare(item("uploadStatus").text, "Extracting & preparing audio and its components")
            verify(!item("uploadPercent").visible)
            verify(!item("uploadBarFill").visible)
            verify(item("uploadBarRunner").visible)
        }

        function test_cancelHidesTheCard() {
            test.card.open("talk.mp3", 1572864)
            mouseClick(item("uploadCancel"))
            verify(!test.card.visible)
            verify(!overlay.card.visible)
        }
    }
}
