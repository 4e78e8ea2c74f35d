import QtQuick
import QtTest
import Parlonix.Core
import Parlonix.Library

// A library row's play control: idle, and pressed signed out and signed in.
Item {
    id: test
    width: 400
    height: 100

    PreviewCell {
        id: cell
        preview: AppRoot.library.preview
        recordId: "rec-1"
        audioUrl: "https://cdn.test/rec-1.mp3"
    }

    TestCase {
        name: "PreviewCell"
        when: windowShown

        function init() {
            failOnWarning(/.?/)
        }

        function test_idleRow() {
            verify(!cell.active)
            compare(findChild(cell, "previewReadout").text, "–:–")
            compare(findChild(cell, "previewGlyph").name, "play")
            verify(!findChild(cell, "previewSpinner").visible)
            const button = findChild(cell, "previewButton")
            compare(button.width, 32)
            compare(button.height, 32)
        }

        // Signed out, a press does nothing. Signed in, it binds the shared player to the row and
        // plays; a second press pauses.
        function test_press() {
            tryVerify(() => AppRoot.session.auth.kind === AuthState.AuthUnauthenticated)
            const button = findChild(cell, "previewButton")
            mouseClick(button)
            compare(AppRoot.library.preview.id, "")
            compare(findChild(cell, "previewReadout").text, "–:–")

            fakeIdentity.mode = "accept"
            AppRoot.session.auth.signIn()
            tryCompare(AppRoot.session.auth, "kind", AuthState.AuthAuthenticated)
            mouseClick(button)
            verify(cell.active)
            verify(cell.playing)
            compare(findChild(cell, "previewGlyph").name, "pause")
            compare(findChild(cell, "previewReadout").text, "0:00")
            mouseClick(button)
            verify(cell.active)
            verify(!cell.playing)
            compare(findChild(cell, "previewGlyph").name, "play")
            compare(AppRoot.shell.toasts.count, 0)
        }
    }
}
