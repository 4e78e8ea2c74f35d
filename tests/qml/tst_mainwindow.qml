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

    // Start-up, the redirect and the routes, in the order a user meets them.
    function test_startUpAndRoutes() {
        const win = createTemporaryObject(windowComponent, null)
        verify(win !== null)
        compare(win.title, "Parlonix")
        compare(AppRoot.session.apiClient.uiLanguage, "en") // set by the page builder
        tryCompare(AppRoot.settings.packageInfo, "ready", true)
        verify(AppRoot.settings.packageInfo.version.length > 0)
        compare(routed(win).objectName, "loginScreen")
        tryCompare(AppRoot.session.auth, "kind", AuthState.AuthUnauthenticated)

        // A deep link while signed out stays on the login screen ...
        AppRoot.shell.router.go("/transcript/abc")
        compare(AppRoot.shell.router.location, "/login")
        // ... and signing in lands on the dashboard inside the shell.
        fakeIdentity.mode = "accept"
        AppRoot.session.auth.signIn()
        tryCompare(AppRoot.session.auth, "kind", AuthState.AuthAuthenticated)
        compare(AppRoot.shell.router.location, "/")
        compare(AppRoot.session.auth.currentUser.name, "Ada Lovelace")
        compare(AppRoot.session.auth.currentUser.initials, "AL")
        compare(AppRoot.session.auth.authSub, "auth0|ada")
        const shell = routed(win)
        compare(shell.objectName, "appShell")
        compare(findChild(shell, "sidebar").width, 288)
        verify(findChild(win.contentItem, "homeScreen") !== null)

        // Every identifier gets its own editor; the shell stays.
        AppRoot.shell.router.go("/transcript/abc")
        const first = findChild(win.contentItem, "editorScreen")
        compare(first.recordId, "abc")
        AppRoot.shell.router.go("/transcript/xyz")
        const second = findChild(win.contentItem, "editorScreen")
        compare(second.recordId, "xyz")
        verify(first !== second)
        verify(routed(win) === shell)

        // The settings and account screens.
        for (const [location, name] of [["/settings", "settingsScreen"], ["/profile", "profileScreen"],
                                        ["/billing", "billingScreen"], ["/vocabulary", "vocabularyScreen"]]) {
            AppRoot.shell.router.go(location)
            verify(findChild(win.contentItem, name) !== null, name)
            verify(routed(win) === shell)
        }

        // A location without a route shows the not-found view, whose button goes home.
        AppRoot.shell.router.go("/nowhere")
        const notFound = routed(win)
        compare(notFound.objectName, "notFoundView")
        compare(notFound.location, "/nowhere")

        AppRoot.session.auth.signOut()
        tryCompare(AppRoot.shell.router, "location", "/login")
        compare(routed(win).objectName, "loginScreen")
        verify(!AppRoot.session.auth.currentUser)
        compare(AppRoot.session.auth.authSub, "")
    }

    Component {
        id: windowComponent
        ParlonixApp { visible: true }
    }
}
