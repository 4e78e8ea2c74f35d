import QtQuick
import QtTest
import Parlonix.Core
import Parlonix.Shell

TestCase {
    name: "LoginScreen"
    when: windowShown

    function init() {
        failOnWarning(/.?/)
    }

    function item(win, name) {
        return findChild(win.contentItem, name)
    }

    // Idle, busy while the browser is out, and the error banner after a failure.
    function test_threeLooks() {
        const win = createTemporaryObject(windowComponent, null)
        tryCompare(AppRoot.session.auth, "kind", AuthState.AuthUnauthenticated)
        const button = item(win, "signInButton")
        const hint = item(win, "hint")
        verify(button.enabled)
        verify(item(win, "signInLabel").visible)
        verify(!item(win, "signInSpinner").visible)
        verify(!item(win, "errorBanner").visible)
        verify(!item(win, "cancelButton").visible)
        compare(hint.text, qsTrId("signInSecurely"))
        compare(item(win, "loginCard").width, 380)
        compare(button.height, 46)

        fakeIdentity.mode = "wait"
        mouseClick(button)
        compare(AppRoot.session.auth.kind, AuthState.AuthAuthenticating)
        verify(!button.enabled)
        verify(item(win, "signInSpinner").visible)
        verify(!item(win, "signInLabel").visible)
        compare(hint.text, qsTrId("openingYourBrowser"))
        const cancel = item(win, "cancelButton")
        verify(cancel.visible)

        mouseClick(cancel)
        tryCompare(AppRoot.session.auth, "kind", AuthState.AuthUnauthenticated)
        verify(item(win, "errorBanner").visible)
        compare(item(win, "errorMessage").text, qsTrId("signInCancelled"))
        verify(button.enabled)
        compare(hint.text, qsTrId("signInSecurely"))

        // The message stays until the next transition.
        fakeIdentity.mode = "refuse"
        mouseClick(button)
        tryCompare(item(win, "errorMessage"), "text", "User did not authorize the request")
    }

    // A browser that never opened: after the wait, the link to paste by hand and a button that
    // copies it; Cancel stays.
    function test_waitingLongOffersTheLink() {
        const win = createTemporaryObject(windowComponent, null)
        tryCompare(AppRoot.session.auth, "kind", AuthState.AuthUnauthenticated)
        const box = item(win, "signInLinkBox")
        verify(!box.visible)

        AppRoot.session.auth.signInLinkDelay = 20
        fakeIdentity.mode = "wait"
        mouseClick(item(win, "signInButton"))
        compare(AppRoot.session.auth.kind, AuthState.AuthAuthenticating)
        tryVerify(() => box.visible)
        compare(item(win, "signInLinkField").text,
                "http://127.0.0.1:9/authorize?response_type=code&client_id=parlonix-desktop")
        const copy = item(win, "copyLinkButton")
        compare(copy.text, qsTrId("copyLink"))
        mouseClick(copy)
        compare(copy.text, qsTrId("linkCopied"))
        verify(item(win, "cancelButton").visible)

        mouseClick(item(win, "cancelButton"))
        tryCompare(AppRoot.session.auth, "kind", AuthState.AuthUnauthenticated)
        verify(!box.visible)
        AppRoot.session.auth.signInLinkDelay = 4000
    }

    Component {
        id: windowComponent
        ParlonixApp { visible: true }
    }
}
