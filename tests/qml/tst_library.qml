import QtQuick
import QtQuick.Controls
import QtTest
import Parlonix.Core
import Parlonix.Library

TestCase {
    name: "LibraryScreen"
    when: windowShown

    readonly property string listPath: "/api/desktop/transcripts"
    property var screen

    Component {
        id: screenComponent
        ApplicationWindow {
            width: 1100
            height: 700
            visible: true
            property alias screen: libraryScreen
            LibraryScreen {
                id: libraryScreen
                anchors.fill: parent
            }
        }
    }
    property var win

    function page(names, hasMore) {
        const res = names.map((n, i) => ({ recordID: "r" + i, fileName: n, audioLength: 61 * (i + 1) }))
        return JSON.stringify({ res: res, hasMore: hasMore })
    }

    function init() {
        failOnWarning(/.?/)
        AppRoot.toasts.showDuration = 600000
        stubService.answer("/api/desktop/tags", 200, "{\"res\":[]}")
        stubService.answer("/api/desktop/folders", 200, "{\"res\":[]}")
        stubService.answer(listPath, 200, page([], false))
        if (AppRoot.auth.kind !== AuthState.AuthAuthenticated) {
            tryVerify(() => AppRoot.auth.kind === AuthState.AuthUnauthenticated)
            fakeIdentity.mode = "accept"
            AppRoot.auth.signIn()
            tryCompare(AppRoot.auth, "kind", AuthState.AuthAuthenticated)
        }
        win = createTemporaryObject(screenComponent, null)
        screen = win.screen
    }

    function item(name) {
        return findChild(win.contentItem, name)
    }

    function loadWith(body) {
        stubService.answer(listPath, 200, body)
        AppRoot.library.requestRefresh()
        tryCompare(AppRoot.library, "status", LibraryController.Ready)
        waitForRendering(win.contentItem)
    }

    // A failed load shows its text and Retry; Retry shows the spinner until the page is there.
    function test_errorRetryAndSpinner() {
        stubService.answer(listPath, 500, "{\"error\":\"Service down\"}")
        AppRoot.library.requestRefresh()
        tryCompare(AppRoot.library, "status", LibraryController.Failed)
        verify(item("libraryError").visible)
        compare(item("libraryErrorText").text, "Service down")
        verify(!item("librarySpinner").visible)

        stubService.answer(listPath, 200, page(["Call"], false))
        mouseClick(item("retryButton"))
        verify(item("librarySpinner").visible)
        verify(!item("libraryError").visible)
        tryVerify(() => item("libraryList").visible)
        verify(!item("librarySpinner").visible)
    }

    // No recordings at all, and none matching a search (written after the debounce).
    function test_emptyTexts() {
        loadWith(page(["Team meeting notes"], false))
        verify(item("libraryList").visible)
        const field = item("searchField")
        field.forceActiveFocus()
        keyClick("x")
        keyClick("y")
        compare(AppRoot.libraryFilters.searchText, "")
        tryCompare(AppRoot.libraryFilters, "searchText", "xy")
        verify(item("libraryEmpty").visible)
        compare(item("libraryEmptyText").text, qsTrId("noFilesMatchYourSearch"))

        field.selectAll()
        keyClick(Qt.Key_Backspace)
        tryCompare(AppRoot.libraryFilters, "searchText", "")
        verify(item("libraryList").visible)

        loadWith(page([], false))
        verify(item("libraryEmpty").visible)
        compare(item("libraryEmptyText").text, qsTrId("noFilesYet"))
    }

    // Rows show their number, duration and date; "Load more" only while more pages exist.
    function test_listAndLoadMore() {
        loadWith(page(["Alpha", "Beta"], true))
        verify(item("libraryList").visible)
        const row = item("libraryRow_r1")
        verify(row)
        compare(findChild(row, "rowTitle").text, "Beta")
        compare(findChild(row, "rowDuration").text, "2m 2s")
        compare(findChild(row, "rowDate").text, "—")
        tryVerify(() => item("loadMoreButton") && item("loadMoreButton").visible)

        stubService.answer(listPath, 200, page(["Gamma"], false))
        mouseClick(item("loadMoreButton"))
        tryCompare(AppRoot.filteredLibrary, "count", 3)
        tryVerify(() => !item("loadMoreButton").visible)
        compare(stubService.count(listPath) > 0, true)
    }

    // The bulk bar counts the selection and offers Combine from two on; Cancel empties it.
    function test_bulkBar() {
        loadWith(page(["Alpha", "Beta", "Gamma"], false))
        verify(!item("bulkBar").visible)
        mouseClick(findChild(item("libraryRow_r0"), "rowCheck"))
        verify(item("bulkBar").visible)
        compare(item("bulkText").text, "1 files selected")
        verify(!item("bulkCombine").visible)
        mouseClick(findChild(item("libraryRow_r2"), "rowCheck"))
        compare(item("bulkText").text, "2 files selected")
        verify(item("bulkCombine").visible)
        compare(screen.controller.selection, ["r0", "r2"])
        mouseClick(item("bulkCancel"))
        verify(!item("bulkBar").visible)
        verify(!findChild(item("libraryRow_r0"), "rowCheck").checked)
    }
}
