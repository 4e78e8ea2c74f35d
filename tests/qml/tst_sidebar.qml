import QtQuick
import QtTest
import Parlonix.Core
import Parlonix.Shell

TestCase {
    name: "Sidebar"
    when: windowShown

    readonly property int messageRole: 258 // Qt.UserRole + 2
    readonly property int titleRole: 259

    property var win

    function init() {
        failOnWarning(/.?/)
        AppRoot.shell.toasts.showDuration = 600000
        win = createTemporaryObject(windowComponent, null)
        if (AppRoot.session.auth.kind !== AuthState.AuthAuthenticated) {
            tryVerify(() => AppRoot.session.auth.kind === AuthState.AuthUnauthenticated)
            fakeIdentity.mode = "accept"
            AppRoot.session.auth.signIn()
            tryCompare(AppRoot.session.auth, "kind", AuthState.AuthAuthenticated)
        }
        AppRoot.shell.sidebarCollapsed = false
        AppRoot.shell.router.go("/")
        for (let i = 0; i < 20 && AppRoot.shell.toasts.count > 0; ++i)
            AppRoot.shell.toasts.dismiss(AppRoot.shell.toasts.data(AppRoot.shell.toasts.index(0, 0), 257))
        waitForRendering(win.contentItem)
    }

    function item(name) {
        return findChild(win.contentItem, name)
    }

    // An item of the topmost dialog (dialogs live in the window's overlay, not in the content).
    function overlayItem(name) {
        const dialogs = item("modalHost").dialogs
        if (dialogs.length === 0 || !dialogs[dialogs.length - 1].opened) return null
        return findChild(dialogs[dialogs.length - 1].contentItem, name)
    }

    function toastText(role) {
        return AppRoot.shell.toasts.data(AppRoot.shell.toasts.index(0, 0), role)
    }

    function openUserMenu() {
        mouseClick(item("userBlock"))
        tryVerify(() => item("userMenu").visible)
        waitForRendering(win.contentItem)
    }

    function test_selection_data() {
        return [
            { tag: "dashboard", location: "/", selected: ["dashboard"] },
            { tag: "recordings, not recorder", location: "/recordings", selected: ["recordings"] },
            { tag: "recorder", location: "/recorder", selected: ["recorder"] },
            { tag: "editor selects nothing", location: "/transcript/abc", selected: [] },
            { tag: "a route without a row", location: "/profile", selected: [] },
        ]
    }

    // The shown rows follow the location; the upload row is never selected.
    function test_selection(data) {
        AppRoot.shell.router.go(data.location)
        compare(AppRoot.shell.router.location, data.location)
        const keys = ["dashboard", "upload", "recorder", "recordings", "transcriptions", "liveTranslation",
                      "vocabulary", "settings", "organization"]
        for (const key of keys) {
            const row = item("nav_" + key)
            verify(row, key)
            compare(row.selected, data.selected.indexOf(key) >= 0, key)
        }
        compare(item("nav_transcriptions").label, qsTrId("myTranscriptions"))
    }

    function test_rowNavigatesAndPillGoesToBilling() {
        mouseClick(item("nav_settings"))
        compare(AppRoot.shell.router.location, "/settings")
        mouseClick(item("nav_upload"))
        compare(AppRoot.shell.router.location, "/settings")
        // The stub service knows no usage: the pill offers a plan.
        compare(item("planPill").text, qsTrId("choosePlan"))
        mouseClick(item("planPill"))
        compare(AppRoot.shell.router.location, "/billing")
    }

    function test_collapseAndExpand() {
        openUserMenu()
        mouseClick(item("collapseSidebarButton"))
        verify(AppRoot.shell.sidebarCollapsed)
        compare(item("screenLoader").x, 0)
        verify(item("expandSidebarButton").visible)
        mouseClick(item("expandSidebarButton"))
        verify(!AppRoot.shell.sidebarCollapsed)
        tryCompare(item("screenLoader"), "x", 288)
        verify(!item("userMenu").visible) // the menu starts closed in a rebuilt sidebar
    }

    // Cancelling leaves the session and shows nothing; confirming says so and signs out.
    function test_signOut() {
        openUserMenu()
        mouseClick(item("menuLogout"))
        tryVerify(() => overlayItem("confirmCancel") !== null)
        compare(overlayItem("confirmTitle").text, qsTrId("logout"))
        compare(overlayItem("confirmBody").text, qsTrId("logOutOfParlonix"))
        compare(overlayItem("confirmAccept").text, qsTrId("logout"))
        mouseClick(overlayItem("confirmCancel"))
        tryCompare(AppRoot.shell.dialogs, "openCount", 0)
        wait(50)
        compare(AppRoot.shell.toasts.count, 0)
        compare(AppRoot.session.auth.kind, AuthState.AuthAuthenticated)
        compare(AppRoot.shell.router.location, "/")

        mouseClick(item("menuLogout"))
        tryVerify(() => overlayItem("confirmAccept") !== null && overlayItem("confirmAccept").visible)
        mouseClick(overlayItem("confirmAccept"))
        tryCompare(AppRoot.shell.router, "location", "/login")
        compare(AppRoot.shell.toasts.count, 1)
        compare(toastText(messageRole), qsTrId("signedOut"))
    }

    // Choosing the language already shown still stores it, sends it and confirms it.
    function test_languagePicker() {
        compare(AppRoot.shell.locale.chosenCode, "") // following the system (English)
        const sentBefore = stubService.count("/api/Users/language")
        openUserMenu()
        mouseClick(item("menuLanguage"))
        tryVerify(() => overlayItem("languagePicker") !== null)
        compare(overlayItem("languagePicker").width, 360 - 32) // the dialog is 360 wide
        compare(overlayItem("modalTitle").text, qsTrId("language"))
        const codes = ["en-US", "it-IT", "sl-SI", "sr-Latn-RS", "sr-Cyrl-RS"]
        for (const code of codes)
            compare(findChild(overlayItem("culture_" + code), "activeCheck").visible, code === "en-US", code)

        mouseClick(overlayItem("culture_en-US"))
        tryCompare(AppRoot.shell.dialogs, "openCount", 0)
        compare(AppRoot.shell.locale.chosenCode, "en-US")
        compare(AppRoot.shell.toasts.count, 1)
        compare(toastText(messageRole), qsTrId("languageUpdated"))
        compare(toastText(titleRole), qsTrId("language"))
        tryVerify(() => stubService.count("/api/Users/language") === sentBefore + 1)
        const body = stubService.lastJson("/api/Users/language")
        compare(body.language, "en-US")
        compare(body.subID, "auth0|ada")
    }

    Component {
        id: windowComponent
        ParlonixApp { visible: true }
    }
}
