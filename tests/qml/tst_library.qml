import QtQuick
import QtQuick.Controls
import QtTest
import Parlonix.Core
import Parlonix.Components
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
            ModalHost {
                objectName: "modalHost"
                anchors.fill: parent
                service: AppRoot.shell.dialogs
                LibraryScreen {
                    id: libraryScreen
                    anchors.fill: parent
                    family: AppRoot.library
                }
            }
            UploadOverlay {
                objectName: "uploadOverlay"
                anchors.fill: parent
                controller: AppRoot.library.uploadDialog
                flow: AppRoot.library.uploadFlow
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
        AppRoot.shell.toasts.showDuration = 600000
        stubService.answer("/api/desktop/tags", 200, "{\"res\":[]}")
        stubService.answer("/api/desktop/folders", 200, "{\"res\":[]}")
        stubService.answer(listPath, 200, page([], false))
        if (AppRoot.session.auth.kind !== AuthState.AuthAuthenticated) {
            tryVerify(() => AppRoot.session.auth.kind === AuthState.AuthUnauthenticated)
            fakeIdentity.mode = "accept"
            AppRoot.session.auth.signIn()
            tryCompare(AppRoot.session.auth, "kind", AuthState.AuthAuthenticated)
        }
        win = createTemporaryObject(screenComponent, null)
        screen = win.screen
        AppRoot.library.filters.showAllFolders()
        AppRoot.library.filters.showAllTags()
    }

    function cleanup() {
        while (AppRoot.shell.dialogs.openCount > 0)
            AppRoot.shell.dialogs.pop()
        AppRoot.library.uploadDialog.close()
        AppRoot.shell.locale.choose("en-US")
    }

    // An item of the topmost dialog (dialogs live in the window's overlay, not in the content).
    function dialogItem(name) {
        const dialogs = item("modalHost").dialogs
        if (dialogs.length === 0 || !dialogs[dialogs.length - 1].opened) return null
        return findChild(dialogs[dialogs.length - 1].contentItem, name)
    }

    function item(name) {
        return findChild(win.contentItem, name)
    }

    function loadWith(body) {
        stubService.answer(listPath, 200, body)
        AppRoot.library.controller.requestRefresh()
        tryCompare(AppRoot.library.controller, "status", LibraryController.Ready)
        waitForRendering(win.contentItem)
    }

    // A failed load shows its text and Retry; Retry shows the spinner until the page is there.
    function test_errorRetryAndSpinner() {
        stubService.answer(listPath, 500, "{\"error\":\"Service down\"}")
        AppRoot.library.controller.requestRefresh()
        tryCompare(AppRoot.library.controller, "status", LibraryController.Failed)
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

    // A list answer that cannot be read is a failure with Retry, never the empty library.
    function test_brokenListAnswer() {
        stubService.answer(listPath, 200, "{\"res\":42}")
        AppRoot.library.controller.requestRefresh()
        tryCompare(AppRoot.library.controller, "status", LibraryController.Failed)
        verify(item("libraryError").visible)
        verify(item("retryButton").visible)
        compare(item("libraryErrorText").text, qsTrId("serviceAnswerUnreadable"))
    }

    // Strips whose lists failed say so in place and retry there; "All Files" stays usable.
    function test_stripFailures() {
        stubService.answer("/api/desktop/folders", 500, "{}")
        stubService.answer("/api/desktop/tags", 200, "[1, 2")
        AppRoot.library.folders.invalidate()
        AppRoot.library.tags.invalidate()
        tryCompare(AppRoot.library.folders, "status", FoldersModel.Failed)
        tryCompare(AppRoot.library.tags, "status", TagsModel.Failed)
        waitForRendering(win.contentItem)
        verify(item("allFilesChip").visible)
        verify(item("foldersFailure").visible)
        verify(!item("folderPlaceholders").visible)
        compare(findChild(item("foldersFailure"), "stripFailureText").text, qsTrId("couldntLoadFolders") + " ·")
        verify(item("tagsBar").visible)
        verify(item("tagsFailure").visible)
        verify(!item("allTagsChip").visible)

        stubService.answer("/api/desktop/folders", 200, JSON.stringify({ res: [{ recordID: "f1", name: "First" }] }))
        mouseClick(findChild(item("foldersFailure"), "stripRetryButton"))
        tryVerify(() => item("folderChip_f1") !== null)
        tryCompare(AppRoot.library.folders, "status", FoldersModel.Ready)
        verify(!item("foldersFailure").visible)

        stubService.answer("/api/desktop/tags", 200, "{\"res\":[]}")
        mouseClick(findChild(item("tagsFailure"), "stripRetryButton"))
        tryCompare(AppRoot.library.tags, "status", TagsModel.Ready)
        tryVerify(() => !item("tagsBar").visible)
    }

    // No recordings at all, and none matching a search (written after the debounce).
    function test_emptyTexts() {
        loadWith(page(["Team meeting notes"], false))
        verify(item("libraryList").visible)
        const field = item("searchField")
        field.forceActiveFocus()
        keyClick("x")
        keyClick("y")
        compare(AppRoot.library.filters.searchText, "")
        tryCompare(AppRoot.library.filters, "searchText", "xy")
        verify(item("libraryEmpty").visible)
        compare(item("libraryEmptyText").text, qsTrId("noFilesMatchYourSearch"))

        field.selectAll()
        keyClick(Qt.Key_Backspace)
        tryCompare(AppRoot.library.filters, "searchText", "")
        verify(item("libraryList").visible)

        loadWith(page([], false))
        verify(item("libraryEmpty").visible)
        compare(item("libraryEmptyText").text, qsTrId("noFilesYet"))
    }

    // Rows show their number, duration and date; "Load more" only while more pages exist, and
    // it asks for the page older than the last row, appended below the rows already there.
    function test_listAndLoadMore() {
        loadWith(JSON.stringify({ res: [
            { recordID: "r0", fileName: "Alpha", audioLength: 61, createdAt: "2024-05-02T08:00:00Z" },
            { recordID: "r1", fileName: "Beta", audioLength: 122 }], hasMore: true }))
        verify(item("libraryList").visible)
        const row = item("libraryRow_r1")
        verify(row)
        compare(findChild(row, "rowNumber").text, "2")
        compare(findChild(row, "rowTitle").text, "Beta")
        compare(findChild(row, "rowDuration").text, "2m 2s")
        compare(findChild(row, "rowDate").text, "—")
        compare(findChild(item("libraryRow_r0"), "rowNumber").text, "1")
        tryVerify(() => item("loadMoreButton") && item("loadMoreButton").visible)

        // The last row has no date, so no cursor goes with the request.
        const before = stubService.count(listPath)
        stubService.answer(listPath, 200, JSON.stringify({ res: [
            { recordID: "r2", fileName: "Gamma", audioLength: 5, createdAt: "2024-05-01T10:20:30Z" }],
            hasMore: false }))
        mouseClick(item("loadMoreButton"))
        tryCompare(AppRoot.library.filtered, "count", 3)
        compare(stubService.count(listPath), before + 1)
        compare(stubService.lastQuery(listPath), { pageSize: "50" })
        tryVerify(() => item("libraryRow_r2") !== null)
        compare(findChild(item("libraryRow_r2"), "rowNumber").text, "3")
        compare(findChild(item("libraryRow_r2"), "rowTitle").text, "Gamma")
        verify(item("libraryRow_r2").y > item("libraryRow_r1").y)
        tryVerify(() => !item("loadMoreButton").visible)
    }

    // The bulk bar counts the selection and offers Combine from two on; Cancel empties it.
    function test_bulkBar() {
        loadWith(page(["Alpha", "Beta", "Gamma"], false))
        verify(!item("bulkBar").visible)
        mouseClick(findChild(item("libraryRow_r0"), "rowCheck"))
        verify(item("bulkBar").visible)
        compare(item("bulkText").text, "1 file selected")
        verify(!item("bulkCombine").visible)
        mouseClick(findChild(item("libraryRow_r2"), "rowCheck"))
        compare(item("bulkText").text, "2 files selected")
        verify(item("bulkCombine").visible)
        compare(screen.controller.selection, ["r0", "r2"])
        mouseClick(item("bulkCancel"))
        verify(!item("bulkBar").visible)
        verify(!findChild(item("libraryRow_r0"), "rowCheck").checked)
    }

    // The tags strip takes no room without tags; chips set the filter cells.
    function test_strips() {
        stubService.answer("/api/desktop/folders", 200, JSON.stringify({ res: [
            { recordID: "f2", name: "Second", position: 2 }, { recordID: "f1", name: "First", position: 1 },
            { recordID: "s", name: "Sub", position: 0, masterFolderID: "f1" }] }))
        AppRoot.library.folders.invalidate()
        AppRoot.library.tags.invalidate()
        tryVerify(() => !AppRoot.library.folders.loading && !AppRoot.library.tags.loading)
        // The chips are delegates: they exist once the strip has laid out the new list.
        tryVerify(() => item("folderChip_f1") !== null && item("folderChip_f2") !== null)
        waitForRendering(win.contentItem)
        // Hidden, the layout gives it no room (its own height keeps the last laid-out value).
        verify(!item("tagsBar").visible)
        verify(!item("folderChip_s"))
        verify(item("folderChip_f1").x < item("folderChip_f2").x)
        mouseClick(item("folderChip_f2"))
        compare(AppRoot.library.filters.activeFolder, "f2")
        verify(item("folderChip_f2").selected)
        mouseClick(item("allFilesChip"))
        compare(AppRoot.library.filters.activeFolder, undefined)

        stubService.answer("/api/desktop/tags", 200, JSON.stringify({ res: [
            { recordID: "t1", name: "Red" }, { recordID: "t2", name: "Blue" }] }))
        AppRoot.library.tags.invalidate()
        // Visible from the first moment (placeholder chips while loading); the chips come after.
        tryVerify(() => item("tagsBar").visible && item("tagChip_t1") !== null && item("tagChip_t2") !== null)
        waitForRendering(win.contentItem)
        mouseClick(item("tagChip_t2"))
        mouseClick(item("tagChip_t1"))
        compare(AppRoot.library.filters.activeTags, ["t2", "t1"])
        mouseClick(item("tagChip_t2"))
        compare(AppRoot.library.filters.activeTags, ["t1"])
        mouseClick(item("allTagsChip"))
        compare(AppRoot.library.filters.activeTags, [])
    }

    // A blank name keeps the dialog open; a name closes it and creates the folder.
    function test_createFolderDialog() {
        stubService.answer("/api/desktop/folders/create", 200, "{\"recordID\":\"new\"}")
        mouseClick(item("newFolderButton"))
        tryVerify(() => dialogItem("folderNameField") !== null)
        const field = dialogItem("folderNameField")
        tryVerify(() => field.activeFocus)
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_Return)
        compare(AppRoot.shell.dialogs.openCount, 1)
        compare(AppRoot.shell.toasts.data(AppRoot.shell.toasts.index(0, 0), 258), qsTrId("pleaseEnterAFolderName"))
        keyClick("Q")
        mouseClick(dialogItem("createFolderSubmit"))
        compare(AppRoot.shell.dialogs.openCount, 0)
        tryVerify(() => stubService.count("/api/desktop/folders/create") === 1)
        compare(stubService.lastJson("/api/desktop/folders/create").name, "Q")
    }

    // A row action from the row's "⋯" menu (a row narrower than the actions' threshold).
    function rowAction(row, key) {
        const menu = findChild(row, "rowActionsMenu")
        mouseClick(findChild(row, "moreActionsButton"))
        tryVerify(() => menu.opened)
        for (let i = 0; i < menu.count; ++i) {
            if (menu.itemAt(i).objectName === key + "Action") {
                mouseClick(menu.itemAt(i))
                return
            }
        }
        fail("no action " + key)
    }

    // At 1100 pixels the title gets the room: the actions fold into one "⋯" menu and the tags
    // wrap, the rest counted; a wide window shows every action.
    function test_rowRoomForTheTitle() {
        stubService.answer("/api/desktop/tags", 200, JSON.stringify({ res: [
            { recordID: "t1", name: "Important" }, { recordID: "t2", name: "Follow-up" },
            { recordID: "t3", name: "Client" }, { recordID: "t4", name: "Draft" },
            { recordID: "t5", name: "Board" }, { recordID: "t6", name: "Legal" }] }))
        AppRoot.library.tags.invalidate()
        tryVerify(() => !AppRoot.library.tags.loading && AppRoot.library.tags.count === 6)
        const longTitle = "Quarterly planning with the regional sales leads of Northern Europe"
        loadWith(JSON.stringify({ res: [
            { recordID: "r0", fileName: longTitle, audioLength: 61, tagIDs: ["t1", "t2", "t3", "t4", "t5", "t6"] },
            { recordID: "r1", fileName: "Two tags", audioLength: 61, tagIDs: ["t1", "t2"] }], hasMore: false }))
        const row = item("libraryRow_r0")
        verify(row.compact)
        verify(findChild(row, "moreActionsButton").visible)
        verify(!findChild(row, "rowActions").visible)
        const title = findChild(row, "rowTitle")
        verify(title.width >= 250, "title width " + title.width)

        // Two lines of two chips: three chips and "+3"; two tags show as they are.
        const tags = findChild(row, "rowTags")
        compare(tags.strip.chips.length, 3)
        compare(findChild(row, "moreTags").visible, true)
        compare(tags.strip.more, "+3")
        verify(tags.childrenRect.height <= row.height)
        compare(findChild(item("libraryRow_r1"), "rowTags").strip.more, "")
        verify(!findChild(item("libraryRow_r1"), "moreTags").visible)

        win.width = 1500
        waitForRendering(win.contentItem)
        verify(!row.compact)
        verify(findChild(row, "rowActions").visible)
        verify(!findChild(row, "moreActionsButton").visible)
        verify(findChild(row, "deleteButton").visible)

        // The next test starts without tags again.
        stubService.answer("/api/desktop/tags", 200, "{\"res\":[]}")
        AppRoot.library.tags.invalidate()
        tryVerify(() => !AppRoot.library.tags.loading && AppRoot.library.tags.count === 0)
    }

    // The tag name takes 20 characters at most; moving to the root sends the all-zero id.
    function test_rowDialogs() {
        loadWith(page(["Alpha"], false))
        rowAction(item("libraryRow_r0"), "tags")
        tryVerify(() => dialogItem("tagNameField") !== null)
        const field = dialogItem("tagNameField")
        field.forceActiveFocus()
        for (let i = 0; i < 21; ++i)
            keyClick("a")
        compare(field.text.length, 20)
        mouseClick(dialogItem("tagsCancel"))
        compare(AppRoot.shell.dialogs.openCount, 0)

        stubService.answer("/api/desktop/folders/move-transcript", 200, "{}")
        rowAction(item("libraryRow_r0"), "move")
        tryVerify(() => dialogItem("moveToRoot") !== null)
        mouseClick(dialogItem("moveToRoot"))
        compare(AppRoot.shell.dialogs.openCount, 0)
        tryVerify(() => stubService.count("/api/desktop/folders/move-transcript") === 1)
        compare(stubService.lastJson("/api/desktop/folders/move-transcript"),
                { transcriptId: "r0", folderId: "00000000-0000-0000-0000-000000000000" })
    }

    // Names are shown as they are: "$&", "$1" and "$$" in a recording's or folder's name are
    // no replacement patterns in the dialogs' lines.
    function test_dollarNames() {
        const odd = "$& $1 $$"
        stubService.answer("/api/desktop/folders", 200, JSON.stringify({ res: [{ recordID: "f1", name: odd }] }))
        AppRoot.library.folders.invalidate()
        tryCompare(AppRoot.library.folders, "count", 1)
        loadWith(JSON.stringify({ res: [{ recordID: "r0", fileName: odd, audioLength: 1 }], hasMore: false }))
        compare(findChild(item("libraryRow_r0"), "rowTitle").text, odd)

        rowAction(item("libraryRow_r0"), "move")
        tryVerify(() => dialogItem("movingText") !== null)
        compare(dialogItem("movingText").text, "Moving: " + odd)
        tryVerify(() => dialogItem("moveTo_f1") !== null)
        compare(findChild(dialogItem("moveTo_f1"), "folderRowName").text, odd)
        AppRoot.shell.dialogs.pop()

        rowAction(item("libraryRow_r0"), "tags")
        tryVerify(() => dialogItem("tagsHeading") !== null)
        compare(dialogItem("tagsHeading").text, "Set tags for this file: " + odd)
        AppRoot.shell.dialogs.pop()
        stubService.answer("/api/desktop/folders", 200, "{\"res\":[]}")
        AppRoot.library.folders.invalidate()
        tryCompare(AppRoot.library.folders, "count", 0)
    }

    // A language switch reaches every text of a populated library, those QML looks up and those
    // C++ makes (the empty list's text, the upload card's title and queue), and back again.
    function test_languageSwitch() {
        loadWith(page(["Alpha", "Beta"], true))
        tryVerify(() => item("loadMoreButton") && item("loadMoreButton").visible)
        AppRoot.library.uploadDialog.open("Standup.mp3", 1572864, 2, 5)
        waitForRendering(win.contentItem)
        const shown = () => ({
            title: item("libraryTitle").text,
            upload: item("libraryUploadButton").text,
            search: item("searchField").placeholderText,
            allFiles: item("allFilesChip").label,
            loadMore: item("loadMoreButton").text,
            empty: screen.controller.emptyText,
            cardTitle: item("uploadTitle").text,
            cardQueue: item("uploadQueue").text,
            cancel: item("uploadCancel").text,
        })
        const english = shown()
        compare(english.cardQueue, "2 of 5")
        compare(english.empty, "No files yet.")
        for (const code of ["sr-Cyrl-RS", "it-IT"]) {
            AppRoot.shell.locale.choose(code)
            const now = shown()
            const expected = {
                title: qsTrId("myTranscriptions"), upload: qsTrId("uploadAudioOrVideoFile"),
                search: qsTrId("searchFiles"), allFiles: qsTrId("allFiles"), loadMore: qsTrId("loadMore"),
                empty: qsTrId("noFilesYet"), cardTitle: qsTrId("uploading"),
                cardQueue: qsTrId("uploadQueuePosition").replace("{current}", "2").replace("{total}", "5"),
                cancel: qsTrId("cancel"),
            }
            for (const key in expected) {
                compare(now[key], expected[key], code + " " + key)
                verify(now[key] !== english[key], code + " " + key + " is still " + english[key])
            }
        }
        compare(item("uploadQueue").text, "2 di 5")
        AppRoot.shell.locale.choose("en-US")
        compare(shown(), english)
    }
}
