import QtQuick
import QtQuick.Controls
import QtTest
import Parlonix.Core
import Parlonix.Components
import Parlonix.Editor

// The editor screen's states on a small document: loading, failure, the body's speaker column,
// fillers in both modes, separators and find marks, the unsaved-edits question, and the public
// link dialog opening from the header.
TestCase {
    id: test
    name: "EditorScreen"
    when: windowShown

    // Each test opens its own recording (the application caches details by id).
    property string recordId
    property int opened: 0

    readonly property string singlePath: "/api/desktop/transcripts/single"

    Component {
        id: screenComponent
        ApplicationWindow {
            width: 1200
            height: 760
            visible: true
            property alias screen: editorScreen
            ModalHost {
                objectName: "modalHost"
                anchors.fill: parent
                service: AppRoot.shell.dialogs
                EditorScreen {
                    id: editorScreen
                    anchors.fill: parent
                    family: AppRoot.editor
                    recordId: test.recordId
                }
            }
        }
    }
    property var win

    function tok(text, ms, speaker) {
        return { text: text, start_ms: ms, end_ms: ms + 300, speaker: speaker }
    }

    // Speaker 1: 'Hello' 'Um,' 'there'; speaker 2: 'the' 'other'; or no speakers at all.
    function detail(withSpeakers) {
        const s1 = withSpeakers ? "1" : ""
        const s2 = withSpeakers ? "2" : ""
        const tokens = [tok("Hello", 0, s1), tok("Um,", 400, s1), tok("there", 800, s1),
                        tok("the", 1500, s2), tok("other", 1900, s2)]
        const rec = { RecordID: "rec-1", FileName: "Demo call", AudioLength: 65,
                      FileLocation: "https://media.test/rec-1.mp3",
                      Transcriptions: [{ RecordID: "tr-1", WordCount: 5,
                                         TranscriptResult: JSON.stringify({ tokens: tokens }) }] }
        return JSON.stringify({ res: rec })
    }

    function init() {
        failOnWarning(/.?/)
        test.recordId = "rec-" + (++test.opened)
        AppRoot.shell.toasts.showDuration = 600000
        stubService.answer(singlePath, 200, detail(true))
        stubService.answer("/api/desktop/transcripts/peaks", 200, "{\"peaks\":[1,2,3]}")
        if (AppRoot.session.auth.kind !== AuthState.AuthAuthenticated) {
            tryVerify(() => AppRoot.session.auth.kind === AuthState.AuthUnauthenticated)
            fakeIdentity.mode = "accept"
            AppRoot.session.auth.signIn()
            tryCompare(AppRoot.session.auth, "kind", AuthState.AuthAuthenticated)
        }
    }

    function cleanup() {
        while (AppRoot.shell.dialogs.openCount > 0)
            AppRoot.shell.dialogs.pop()
        if (win) {
            // Nothing is left to ask about when the window goes.
            const editor = win.screen.controller
            while (editor.canUndo) editor.undo()
            win.destroy()
            win = null
        }
    }

    function open() {
        win = screenComponent.createObject(null)
        // Keys go to the active window.
        win.requestActivate()
        tryVerify(() => win.active)
        tryCompare(win.screen.controller, "view", EditorController.Loaded)
        return win.screen.controller
    }

    function item(name) { return findChild(win.contentItem, name) }

    function segment(id) {
        let found = null
        tryVerify(() => (found = findChild(win.contentItem, "segment_" + id)) !== null)
        return found
    }

    function words(id) { return findChild(segment(id), "words") }

    function dialogItem(name) {
        const dialogs = item("modalHost").dialogs
        if (dialogs.length === 0 || !dialogs[dialogs.length - 1].opened) return null
        return findChild(dialogs[dialogs.length - 1].contentItem, name)
    }

    function test_loadFailureShowsTheErrorAndTheWayBack() {
        stubService.answer(singlePath, 500, "{\"error\":\"The service is down\"}")
        win = screenComponent.createObject(null)
        tryCompare(win.screen.controller, "view", EditorController.Failed)
        verify(item("editorError").visible)
        verify(item("editorErrorText").text.indexOf("The service is down") >= 0)
        verify(item("backToLibrary").visible)
    }

    function test_loadedScreen() {
        const editor = open()
        compare(item("editorTitle").text, "Demo call")
        compare(item("editorSubtitle").text, "1:05")
        compare(item("positionText").text, "0:00 / 1:05")
        verify(item("waveform").visible)
        compare(item("headerTitle").text, "Original")
        verify(!item("saveButton").enabled)
        compare(findChild(segment("seg-0"), "timeRange").text, "0:00 - 0:01")
        compare(findChild(segment("seg-0"), "speakerBox").text, "Speaker 1")
    }

    function test_speakerColumnOnlyWithSpeakers() {
        stubService.answer(singlePath, 200, detail(false))
        open()
        verify(!findChild(segment("seg-0"), "timeRange").visible)
        verify(!findChild(segment("seg-0"), "speakerBox").visible)
    }

    function test_fillersAndSeparators() {
        const editor = open()
        // Hidden in display mode; the words without own spacing get one between them.
        compare(words("seg-0").getText(0, 100), "Hello there")
        editor.toggleFillers()
        compare(words("seg-0").getText(0, 100), "Hello Um, there")
        editor.toggleFillers()
        // Edit mode shows every word, the filler too, as its own field.
        editor.toggleEditMode()
        const filler = findChild(segment("seg-0"), "word_seg-0-1")
        verify(filler && filler.visible)
        compare(filler.text, "Um,")
        compare(filler.color, Theme.fillerText)
        compare(findChild(segment("seg-0"), "word_seg-0-0").color, Theme.text)
    }

    function test_typingAWordDirtiesAndSaveEnables() {
        const editor = open()
        editor.toggleEditMode()
        const field = findChild(segment("seg-0"), "word_seg-0-2")
        // The third word, once the words have flowed into place.
        tryVerify(() => field.x > 0)
        mouseClick(field)
        tryVerify(() => field.activeFocus)
        keyClick(Qt.Key_End)
        keyClick(Qt.Key_S)
        compare(field.text, "theres")
        verify(editor.dirty)
        verify(item("saveButton").enabled)
        // The same field keeps the focus: the row was not rebuilt under the typing.
        verify(field.activeFocus)
    }

    function test_findMarks() {
        const editor = open()
        editor.openFind()
        verify(item("findBar").visible)
        tryVerify(() => item("findField").activeFocus)
        keyClick(Qt.Key_T); keyClick(Qt.Key_H); keyClick(Qt.Key_E)
        compare(editor.findText, "the")
        compare(item("findCounter").text, "1/3")
        // 'there' is the current hit (strong), 'the' and 'other' are marked lightly.
        const first = editor.body.data(editor.body.index(0, 0), TranscriptBodyModel.RichTextRole)
        verify(first.indexOf("#fbbf24") >= 0)
        const second = editor.body.data(editor.body.index(1, 0), TranscriptBodyModel.RichTextRole)
        compare(second.split("#fef3c7").length - 1, 2)
        mouseClick(item("closeFind"))
        verify(!item("findBar").visible)
        const closed = editor.body.data(editor.body.index(1, 0), TranscriptBodyModel.RichTextRole)
        verify(closed.indexOf("#fef3c7") < 0)
    }

    function test_clickingAWordSeeks() {
        const editor = open()
        const text = words("seg-1")
        // 'other' starts at 1.9 s.
        const rect = text.positionToRectangle(6)
        mouseClick(text, rect.x + 2, rect.y + rect.height / 2)
        tryVerify(() => editor.playing)
    }

    function test_transportKeysOutsideTextFields() {
        const editor = open()
        keyClick(Qt.Key_Space)
        tryVerify(() => editor.playing)
        keyClick(Qt.Key_Space)
        tryVerify(() => !editor.playing)
        // In a text field Space is a space.
        editor.openFind()
        tryVerify(() => item("findField").activeFocus)
        keyClick(Qt.Key_Space)
        verify(!editor.playing)
        compare(editor.findText, " ")
    }

    function test_leavingWithUnsavedEditsAsks() {
        const editor = open()
        editor.toggleEditMode()
        const field = findChild(segment("seg-0"), "word_seg-0-0")
        tryVerify(() => findChild(segment("seg-0"), "word_seg-0-1").x > 0)
        mouseClick(field)
        tryVerify(() => field.activeFocus)
        keyClick(Qt.Key_End)
        keyClick(Qt.Key_X)
        mouseClick(item("editorBack"))
        tryVerify(() => dialogItem("leavePrompt") !== null)
        compare(dialogItem("leaveSave").text, "Save")
        compare(dialogItem("leaveDiscard").text, "Discard")
        mouseClick(dialogItem("leaveCancel"))
        tryVerify(() => dialogItem("leavePrompt") === null)
        verify(editor.dirty)
    }

    // Speakers alternate over 40 segments of three words; the first and the last segment also
    // say 'the'.
    function longDetail() {
        const tokens = []
        for (let i = 0; i < 40; ++i) {
            const speaker = String(i % 2 + 1)
            if (i === 0 || i === 39)
                tokens.push(tok("the", i * 4000, speaker))
            for (const w of ["a", "b", "c"])
                tokens.push(tok("w" + i + w, i * 4000 + 500 + w.charCodeAt(0), speaker))
        }
        const rec = { RecordID: "rec-many", FileName: "Many turns", AudioLength: 160,
                      FileLocation: "https://media.test/rec-many.mp3",
                      Transcriptions: [{ RecordID: "tr-many", WordCount: 122,
                                         TranscriptResult: JSON.stringify({ tokens: tokens }) }] }
        return JSON.stringify({ res: rec })
    }

    // Typing a word in edit mode while a find text is set: the field keeps the keyboard, the list
    // stays where it is, the whole word lands in the field, and the field shows its find mark.
    function test_typingWithAFindTextKeepsFocusAndView() {
        stubService.answer(singlePath, 200, longDetail())
        const editor = open()
        editor.openFind()
        editor.findText = "the"
        editor.findNext() // the last segment's 'the'
        compare(editor.counterText, "2/2")
        editor.toggleEditMode()
        const body = item("transcriptBody")
        tryVerify(() => {
            body.positionViewAtEnd()
            const f = findChild(win.contentItem, "word_seg-38-1")
            return f !== null && f.x > 0
        })
        const field = findChild(win.contentItem, "word_seg-38-1")
        mouseClick(field)
        tryVerify(() => field.activeFocus)
        const top = body.contentY
        keyClick(Qt.Key_End)
        // 'w38bthe' becomes a hit before the current one; typing goes on after it.
        for (const key of [Qt.Key_T, Qt.Key_H, Qt.Key_E, Qt.Key_X])
            keyClick(key)
        const typed = findChild(win.contentItem, "word_seg-38-1")
        compare(typed, field) // the same field: not made again under the typing
        compare(typed.text, "w38bthex")
        verify(typed.activeFocus)
        compare(body.contentY, top)
        compare(editor.counterText, "3/3") // still the last segment's 'the'
        compare(typed.background.color, Theme.findHitMatch)
        compare(findChild(win.contentItem, "word_seg-39-0").background.color, Theme.findHitCurrent)
    }

    // A new speaker name is kept however the box is left: Done, or a click elsewhere.
    function test_speakerNameKeptWhenTheBoxIsLeft_data() {
        return [{ tag: "Done", way: "done" }, { tag: "a click elsewhere", way: "elsewhere" }]
    }
    function test_speakerNameKeptWhenTheBoxIsLeft(data) {
        const editor = open()
        // As buttons are on macOS: a click leaves the keyboard where it was.
        item("editButton").focusPolicy = Qt.TabFocus
        mouseClick(item("editButton"))
        verify(editor.editMode)
        const box = findChild(segment("seg-0"), "speakerBox")
        // Enabled, and laid out in its row (a click before that lands elsewhere).
        tryVerify(() => box.enabled && box.width > 0 && box.mapToItem(win.contentItem, 0, 0).y > 0)
        waitForRendering(win.contentItem)
        mouseClick(box)
        tryVerify(() => box.activeFocus)
        keyClick(Qt.Key_A, Qt.ControlModifier)
        for (const key of [Qt.Key_A, Qt.Key_N, Qt.Key_N])
            keyClick(key)
        compare(box.text, "ann")
        if (data.way === "done")
            mouseClick(item("editButton"))
        else
            mouseClick(item("headerTitle"))
        tryVerify(() => !box.activeFocus)
        // The rename is the document's: the transcript has an unsaved edit, which Undo takes back.
        verify(editor.dirty)
        verify(item("saveButton").enabled)
        compare(findChild(segment("seg-0"), "speakerBox").text, "ann")
        editor.undo()
        verify(!editor.dirty)
        compare(findChild(segment("seg-0"), "speakerBox").text, "Speaker 1")
    }

    // Ctrl+F opens the find bar, even while a word field has the keyboard.
    function test_ctrlFOpensFind() {
        const editor = open()
        editor.toggleEditMode()
        const field = findChild(segment("seg-0"), "word_seg-0-2")
        tryVerify(() => field.x > 0)
        mouseClick(field)
        tryVerify(() => field.activeFocus)
        keyClick(Qt.Key_F, Qt.ControlModifier)
        tryVerify(() => editor.findOpen)
        tryVerify(() => item("findField").activeFocus)
    }

    // A recording still being transcribed: the processing view with its Reload, then the
    // transcript once the service has it.
    function test_processingViewReloads() {
        const processing = { res: { RecordID: "rec-p", FileName: "Upload", AudioLength: 9,
                                    FileLocation: "https://media.test/rec-p.mp3",
                                    Transcriptions: [{ RecordID: "tr-p", Status: "processing" }] } }
        stubService.answer(singlePath, 200, JSON.stringify(processing))
        win = screenComponent.createObject(null)
        const editor = win.screen.controller
        tryCompare(editor, "view", EditorController.Processing)
        verify(item("editorProcessing").visible)
        verify(item("audioBar").visible)
        verify(!item("editorTabs").visible)
        const asked = stubService.count(singlePath)
        stubService.answer(singlePath, 200, detail(true))
        mouseClick(item("processingReload"))
        tryCompare(editor, "view", EditorController.Loaded)
        verify(stubService.count(singlePath) > asked)
        verify(!item("editorProcessing").visible)
        tryVerify(() => findChild(win.contentItem, "segment_seg-0") !== null)
    }

    function test_publicLinkOpensTheShareDialog() {
        stubService.answer("/api/Transcripts/share/status", 200, "{\"token\":null,\"url\":null}")
        open()
        mouseClick(item("publicLinkButton"))
        tryVerify(() => dialogItem("shareLinkBody") !== null)
        tryVerify(() => stubService.lastQuery("/api/Transcripts/share/status").recordID === "tr-1")
    }

    // Every word field under `root` that exists.
    function wordFields(root) {
        let count = 0
        const walk = item => {
            const children = item.children
            for (let i = 0; i < children.length; ++i) {
                if (String(children[i].objectName).startsWith("word_")) ++count
                walk(children[i])
            }
        }
        walk(root)
        return count
    }

    // One speaker talking for 6,000 words: edit mode makes fields only for the part near the
    // view, and scrolling brings the fields of the end; a word far down can be typed into.
    function test_longSegmentMakesFieldsNearTheViewOnly() {
        const tokens = []
        for (let i = 0; i < 6000; ++i)
            tokens.push(tok("word" + i, i * 300, "1"))
        const rec = { RecordID: "rec-long", FileName: "Monologue", AudioLength: 1800,
                      FileLocation: "https://media.test/rec-long.mp3",
                      Transcriptions: [{ RecordID: "tr-long", WordCount: 6000,
                                         TranscriptResult: JSON.stringify({ tokens: tokens }) }] }
        stubService.answer(singlePath, 200, JSON.stringify({ res: rec }))
        const editor = open()
        editor.toggleEditMode()
        const row = segment("seg-0")
        tryVerify(() => findChild(row, "word_seg-0-0") !== null)
        verify(wordFields(row) <= 480, "fields made: " + wordFields(row))
        // Also once the list has laid out.
        wait(200)
        const shown = wordFields(row)
        verify(shown > 0 && shown <= 480, "fields made: " + shown)
        verify(findChild(row, "word_seg-0-5999") === null)

        // Scrolling on until the end (the estimated heights of runs not shown yet give way to
        // their real ones as they come near).
        const body = item("transcriptBody")
        tryVerify(() => {
            body.positionViewAtEnd()
            return findChild(row, "word_seg-0-5999") !== null
        })
        const last = findChild(row, "word_seg-0-5999")
        verify(wordFields(row) <= 480)
        tryVerify(() => last.x > 0 || last.y > 0)
        body.positionViewAtEnd()
        mouseClick(last)
        tryVerify(() => last.activeFocus)
        keyClick(Qt.Key_End)
        keyClick(Qt.Key_S)
        compare(last.text, "word5999s")
        verify(editor.dirty)
    }
}
