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

    Component {
        id: windowComponent
        ParlonixApp { visible: true }
    }
}
