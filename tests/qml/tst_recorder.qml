import QtQuick
import QtQuick.Controls
import QtTest
import Parlonix.Core
import Parlonix.Components
import Parlonix.Recorder

// The recorder and recordings screens on the in-memory microphone: what each status shows, a
// recording that becomes a row, its rename dialog and its status chip.
TestCase {
    name: "RecorderScreens"
    when: windowShown

    Component {
        id: windowComponent
        ApplicationWindow {
            width: 1100
            height: 760
            visible: true
            property alias loader: content
            ModalHost {
                objectName: "modalHost"
                anchors.fill: parent
                service: AppRoot.recorder.dialogs
                Loader {
                    id: content
                    anchors.fill: parent
                }
            }
        }
    }
    Component {
        id: recorderComponent
        RecorderScreen {
            family: AppRoot.recorder
        }
    }
    Component {
        id: recordingsComponent
        RecordingsScreen {
            family: AppRoot.recorder
        }
    }
    Component {
        id: rowComponent
        RecordingRow {
            width: 900
            index: 0
            recordingId: "live_1797528012335251"
            name: "Live 2026-12-17 17.20"
            filePath: "/nowhere/live.wav"
            detailsText: "0:07  ·  224 KB  ·  Dec 17, 2026 • 17:20"
            uploaded: false
            uploading: false
            keptByService: false
            controller: RecordingsScreenController {}
        }
    }
    SignalSpy {
        id: libraryAsked
        signalName: "openInLibraryRequested"
    }
    // Shows the "Uploaded" text of the recordings screen's controller as an uploaded row's chip does.
    Component {
        id: chipProbe
        Text {
            property RecordingsScreenController controller
            text: controller ? controller.uploadedText : ""
        }
    }
    property var win

    function init() {
        failOnWarning(/.?/)
        AppRoot.recorder.toasts.showDuration = 600000
        win = createTemporaryObject(windowComponent, null)
    }

    function cleanup() {
        AppRoot.recorder.locale.choose("en-US")
        while (AppRoot.recorder.dialogs.openCount > 0)
            AppRoot.recorder.dialogs.pop()
        if (AppRoot.recorder.recorder.status !== RecStatus.Idle)
            AppRoot.recorder.recorder.cancel()
    }

    function show(component) {
        win.loader.sourceComponent = component
        waitForRendering(win.contentItem)
        return win.loader.item
    }

    function item(name) {
        return findChild(win.contentItem, name)
    }

    // Whether a row shows its visible children side by side (the layout has caught up with the
    // buttons that just appeared or went).
    function laidOut(row) {
        let x = 0
        for (let i = 0; i < row.children.length; ++i) {
            const child = row.children[i]
            if (!child.visible) continue
            if (Math.abs(child.x - x) > 0.5) return false
            x += child.width + row.spacing
        }
        return true
    }

    function press(name) {
        const button = item(name)
        tryVerify(() => laidOut(button.parent))
        mouseClick(button)
    }

    function dialogItem(name) {
        const dialogs = item("modalHost").dialogs
        if (dialogs.length === 0 || !dialogs[dialogs.length - 1].opened) return null
        return findChild(dialogs[dialogs.length - 1].contentItem, name)
    }

    function test_recorderStatuses() {
        show(recorderComponent)
        compare(item("recorderStatus").text, "Ready")
        compare(item("recorderElapsed").text, "00:00")
        verify(!item("discardButton").visible)
        verify(!item("pauseButton").visible)
        verify(findChild(item("levelStrip"), "placeholderBars").count > 0)
        compare(item("recorderHint").text, "Tap to start recording from your microphone")

        press("recordButton")
        tryCompare(AppRoot.recorder.recorder, "status", RecStatus.Recording)
        compare(item("recorderStatus").text, "REC")
        verify(item("discardButton").visible)
        verify(item("pauseButton").visible)
        compare(item("pauseButton").tip, "Pause")
        verify(item("levelBars").visible)

        press("pauseButton")
        compare(AppRoot.recorder.recorder.status, RecStatus.Paused)
        compare(item("recorderStatus").text, "Paused")
        compare(item("pauseButton").tip, "Resume")
        compare(item("recorderHint").text, "Paused — resume or stop to save")

        const before = AppRoot.recorder.recordings.count
        press("recordButton")
        tryCompare(AppRoot.recorder.recorder, "status", RecStatus.Idle)
        tryCompare(AppRoot.recorder.recordings, "count", before + 1)
        compare(AppRoot.recorder.toasts.count > 0, true)
        verify(item("savedRecordingsLink").text.startsWith("View " + (before + 1) + " saved recording"))
    }

    function test_recordingsRowsAndRename() {
        // A recording made with the recorder lists first, on the device, with an upload button.
        show(recorderComponent)
        const before = AppRoot.recorder.recordings.count
        press("recordButton")
        tryCompare(AppRoot.recorder.recorder, "status", RecStatus.Recording)
        press("recordButton")
        tryCompare(AppRoot.recorder.recordings, "count", before + 1)
        show(recordingsComponent)
        tryVerify(() => item("recordingsList").visible)
        compare(item("recordingsBadge").visible, true)
        const first = AppRoot.recorder.recordings.items.data(AppRoot.recorder.recordings.items.index(0, 0), Qt.DisplayRole)
        const list = item("recordingsList")
        const row = list.itemAtIndex(0)
        compare(findChild(row, "recordingName").text, first)
        compare(findChild(row, "recordingStatus").children[0].text, "On device")
        verify(findChild(row, "recordingUploadButton").visible)

        mouseClick(findChild(row, "recordingRenameButton"))
        tryVerify(() => dialogItem("recordingNameField") !== null)
        const field = dialogItem("recordingNameField")
        compare(field.text, first)
        field.text = "  Board meeting  "
        mouseClick(dialogItem("renameSave"))
        tryCompare(AppRoot.recorder.dialogs, "openCount", 0)
        tryCompare(findChild(list.itemAtIndex(0), "recordingName"), "text", "Board meeting")
    }

    // What a row offers by its state: an upload to press, an upload running (its button waits), or
    // a live session the service keeps (no upload; the library instead).
    function test_rowOffersByState_data() {
        return [
            { tag: "on device", uploading: false, kept: false, status: "On device", upload: "Upload",
              uploadEnabled: true },
            { tag: "uploading", uploading: true, kept: false, status: "On device", upload: "Uploading…",
              uploadEnabled: false },
            { tag: "kept by the service", uploading: false, kept: true, status: "Kept in the cloud",
              upload: "" },
        ]
    }
    function test_rowOffersByState(data) {
        const row = createTemporaryObject(rowComponent, win.contentItem,
                                          { uploading: data.uploading, keptByService: data.kept })
        verify(row)
        waitForRendering(row)
        compare(findChild(row, "recordingStatus").children[0].text, data.status)
        const upload = findChild(row, "recordingUploadButton")
        const library = findChild(row, "recordingLibraryButton")
        compare(upload.visible, data.upload !== "")
        compare(library.visible, data.kept)
        if (data.upload !== "") {
            compare(upload.text, data.upload)
            compare(upload.enabled, data.uploadEnabled)
            compare(findChild(row, "recordingUploadSpinner").visible, data.uploading)
        } else {
            libraryAsked.clear()
            libraryAsked.target = row
            tryVerify(() => laidOut(library.parent))
            mouseClick(library)
            compare(libraryAsked.count, 1)
            compare(library.text, "Open in library")
        }
    }

    // Both texts of the status chip change with the UI language while the screen is shown.
    function test_statusChipFollowsTheLanguage() {
        const controller = show(recordingsComponent).controller
        verify(controller !== null)
        const probe = createTemporaryObject(chipProbe, win.contentItem, {controller: controller})
        compare(probe.text, "Uploaded")
        AppRoot.recorder.locale.choose("it-IT")
        tryCompare(probe, "text", "Caricata")
        AppRoot.recorder.locale.choose("sr-Cyrl-RS")
        tryCompare(probe, "text", "Отпремљено")
    }
}
