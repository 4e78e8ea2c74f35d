import QtQuick
import QtTest
import Parlonix.Core
import Parlonix.Shell

TestCase {
    name: "MainWindow"
    when: windowShown

    function init() {
        failOnWarning(/.?/)
    }

    function routed(win) {
        return findChild(win.contentItem, "routedContent").item
    }

    function placeholderTitle(win) {
        return findChild(win.contentItem, "placeholderScreen").title
    }

    // Start-up, the redirect and the routes, in the order a user meets them.
    function test_startUpAndRoutes() {
        const win = createTemporaryObject(windowComponent, null)
        verify(win !== null)
        compare(win.title, "Parlonix")
        compare(AppRoot.apiClient.uiLanguage, "en") // set by the page builder
        tryCompare(AppRoot.packageInfo, "ready", true)
        verify(AppRoot.packageInfo.version.length > 0)
        compare(routed(win).objectName, "loginScreen")
        tryCompare(AppRoot.auth, "kind", AuthState.AuthUnauthenticated)

        // A deep link while signed out stays on the login screen ...
        AppRoot.router.go("/transcript/abc")
        compare(AppRoot.router.location, "/login")
        // ... and signing in lands on the dashboard inside the shell.
        fakeIdentity.mode = "accept"
        AppRoot.auth.signIn()
        tryCompare(AppRoot.auth, "kind", AuthState.AuthAuthenticated)
        compare(AppRoot.router.location, "/")
        compare(AppRoot.auth.currentUser.name, "Ada Lovelace")
        compare(AppRoot.auth.currentUser.initials, "AL")
        compare(AppRoot.auth.authSub, "auth0|ada")
        const shell = routed(win)
        compare(shell.objectName, "appShell")
        compare(findChild(shell, "sidebar").width, 288)
        compare(placeholderTitle(win), "HomeScreen")

        // Every identifier gets its own editor; the shell stays.
        AppRoot.router.go("/transcript/abc")
        const first = findChild(win.contentItem, "placeholderScreen")
        compare(first.title, "EditorScreen abc")
        AppRoot.router.go("/transcript/xyz")
        const second = findChild(win.contentItem, "placeholderScreen")
        compare(second.title, "EditorScreen xyz")
        verify(first !== second)
        verify(routed(win) === shell)

        // A location without a route shows the not-found view, whose button goes home.
        AppRoot.router.go("/nowhere")
        const notFound = routed(win)
        compare(notFound.objectName, "notFoundView")
        compare(notFound.location, "/nowhere")

        AppRoot.auth.signOut()
        tryCompare(AppRoot.router, "location", "/login")
        compare(routed(win).objectName, "loginScreen")
        verify(!AppRoot.auth.currentUser)
        compare(AppRoot.auth.authSub, "")
    }

    Component {
        id: windowComponent
        ParlonixApp { visible: true }
    }
}
