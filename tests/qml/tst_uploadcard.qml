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
            const asked = signalSpy.createObject(test, { target: test.card, signalName: "cancelRequested" })
            mouseClick(item("uploadCancel"))
            compare(asked.count, 1)
            verify(!test.card.visible)
            verify(!overlay.card.visible)
        }

        // Mid-upload: the bar and the percentage follow the bytes sent; a queue shows its count
        // beside the title, and the time left has its place in the status line.
        function test_progressAndQueue() {
            test.card.open("b.mp3", 1572864, 2, 5)
            compare(item("uploadQueue").text, "2 of 5")
            verify(item("uploadQueue").visible)
            verify(!item("uploadRemaining").visible)
            test.card.setSentBytes(786432)
            compare(item("uploadStatus").text, "768.0 KB of 1.5 MB")
            compare(item("uploadPercent").text, "50%")
            compare(item("uploadBarFill").width, item("uploadBar").width / 2)
            test.card.open("a.mp3", 10)
            verify(!item("uploadQueue").visible)
        }
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }

    // Files dragged over the overlay: the veil and its line show while the drag is over it,
    // only when a flow takes drops.
    Item {
        id: dragged
        width: 10
        height: 10
        Drag.keys: ["text/uri-list"]
        Drag.hotSpot.x: 5
        Drag.hotSpot.y: 5
    }

    TestCase {
        name: "UploadDrop"
        when: windowShown

        function init() {
            failOnWarning(/.?/)
        }

        function test_withoutAFlowNothingIsTaken() {
            dragged.x = 400
            dragged.y = 300
            dragged.Drag.active = true
            verify(!overlay.dropping)
            verify(!findChild(overlay, "dropHighlight").visible)
            dragged.Drag.active = false
        }

        function test_veilWhileDragging() {
            if (AppRoot.session.auth.kind !== AuthState.AuthAuthenticated) {
                tryVerify(() => AppRoot.session.auth.kind === AuthState.AuthUnauthenticated)
                fakeIdentity.mode = "accept"
                AppRoot.session.auth.signIn()
                tryCompare(AppRoot.session.auth, "kind", AuthState.AuthAuthenticated)
            }
            overlay.flow = AppRoot.library.uploadFlow
            dragged.x = 400
            dragged.y = 300
            dragged.Drag.active = true
            tryVerify(() => overlay.dropping)
            const veil = findChild(overlay, "dropHighlight")
            verify(veil.visible)
            compare(veil.width, overlay.width)
            compare(findChild(overlay, "dropPrompt").text, "Drop audio or video files to upload them")
            dragged.Drag.active = false
            tryVerify(() => !overlay.dropping)
            verify(!veil.visible)
            overlay.flow = null
        }
    }
}
