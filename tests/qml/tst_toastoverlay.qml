import QtQuick
import QtTest
import Parlonix.Core
import Parlonix.Components

// Notice timing runs on shortened durations (set on the controller, which the cards follow):
// the assertions never depend on how fast the machine is, only on the order of events.
Item {
    id: test
    width: 900
    height: 600

    readonly property ToastController toasts: AppRoot.shell.toasts
    property var shown: []

    ToastOverlay {
        id: overlay
        anchors.fill: parent
        controller: AppRoot.shell.toasts
        Rectangle {
            objectName: "routedContent"
            anchors.fill: parent
            color: "#F8FAFC"
        }
    }


    TestCase {
        name: "ToastOverlay"
        when: windowShown
        function initTestCase() {
            compare(test.toasts.showDuration, 3500)
            compare(test.toasts.resumeDuration, 1200)
        }

        function init() {
            failOnWarning(/.?/)
            test.toasts.showDuration = 1500
            test.toasts.resumeDuration = 200
        }

        function cleanup() {
            for (const id of test.shown) test.toasts.dismiss(id)
            test.shown = []
            mouseMove(overlay, 5, 5)
        }

        function show(message, title, kind) {
            const id = test.toasts.show(message, title || "", kind === undefined ? ToastType.Info : kind)
            test.shown.push(id)
            return id
        }

        // The card of a notice, once the column has laid it out. Looked up by id: right after a
        // change the column may still hold cards of notices that are gone.
        function cardFor(id) {
            let found = null
            tryVerify(() => {
                const slots = overlay.column.contentItem.children
                for (let i = 0; i < slots.length; ++i) {
                    const card = findChild(slots[i], "toastCard")
                    if (card && card.toastId === id && card.visible) {
                        found = card
                        return true
                    }
                }
                return false
            }, 5000, "a card for notice " + id)
            return found
        }

        function test_contentStaysUsable() {
            verify(findChild(overlay, "routedContent") !== null)
        }

        function test_newestAtTheBottomRightAligned() {
            test.toasts.showDuration = 60000
            const older = show("Folder created", "Success", ToastType.Success)
            const newer = show("Upload failed", "Error", ToastType.Error)
            compare(test.toasts.count, 2)
            const newest = cardFor(newer)
            const oldest = cardFor(older)
            tryCompare(newest, "opacity", 1) // entry animation done
            wait(50)
            const newestPos = newest.mapToItem(null, 0, 0)
            const oldestPos = oldest.mapToItem(null, 0, 0)
            verify(newestPos.y > oldestPos.y, "the newer notice sits below the older one")
            // 16 from the window's right and bottom edges, 8 apart.
            compare(Math.round(newestPos.x + newest.width), test.width - 16)
            compare(Math.round(newestPos.y + newest.height), test.height - 16)
            compare(Math.round(newestPos.y - (oldestPos.y + oldest.height)), 8)
            verify(newest.width <= 400)
            compare(findChild(newest, "toastMessage").text, "Upload failed")
        }

        function test_eachNoticeLeavesOnItsOwn() {
            const first = show("first")
            wait(100)
            const second = show("second")
            compare(test.toasts.armedInterval(first), 1500)
            compare(test.toasts.armedInterval(second), 1500)
            compare(test.toasts.count, 2)
            tryVerify(() => test.toasts.count === 0, 5000) // the order is checked in tst_notices
        }

        function test_hoverKeepsAndLeavingDismisses() {
            const id = show("Keep me", "Hover")
            const card = cardFor(id)
            tryCompare(card, "opacity", 1)
            mouseMove(card, card.width / 2, card.height / 2)
            tryVerify(() => card.hovered)
            compare(test.toasts.armedInterval(id), -1) // paused
            const progressWhenPaused = card.progress
            verify(progressWhenPaused > 0 && progressWhenPaused < 1)
            wait(test.toasts.showDuration * 2) // well past its time: it stays
            compare(test.toasts.count, 1)
            fuzzyCompare(card.progress, progressWhenPaused, 0.02)

            mouseMove(overlay, 5, 5)
            tryVerify(() => !card.hovered)
            compare(test.toasts.armedInterval(id), test.toasts.resumeDuration)
            tryVerify(() => test.toasts.count === 0, 5000)
        }

        function test_closeButtonDismisses() {
            test.toasts.showDuration = 60000
            const card = cardFor(show("Close me"))
            tryCompare(card, "opacity", 1)
            mouseClick(findChild(card, "toastClose"))
            tryVerify(() => test.toasts.count === 0)
        }

    }
}
