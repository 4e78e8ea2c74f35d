import QtQuick
import QtQuick.Controls
import QtTest
import Parlonix.Core
import Parlonix.Components
import Parlonix.Dashboard

// The dashboard as a signed-out user sees it: the placeholder and the start that is refused,
// the font stepper's bounds, the language hint picker that goes at three hints, the minutes strip
// while the usage is unknown, and the layout button cycling the marker layouts.
TestCase {
    name: "Dashboard"
    when: windowShown

    Component {
        id: windowComponent
        ApplicationWindow {
            width: 1280
            height: 800
            visible: true
            property alias loader: content
            ModalHost {
                objectName: "modalHost"
                anchors.fill: parent
                service: AppRoot.dashboard.dialogs
                Loader {
                    id: content
                    anchors.fill: parent
                }
            }
        }
    }
    Component {
        id: homeComponent
        HomeScreen {
            family: AppRoot.dashboard
        }
    }
    property var win

    function init() {
        failOnWarning(/.?/)
        AppRoot.dashboard.toasts.showDuration = 600000
        AppRoot.dashboard.prefs.languageHints = []
        win = createTemporaryObject(windowComponent, null)
        win.loader.sourceComponent = homeComponent
        waitForRendering(win.contentItem)
    }
    function cleanup() {
        while (AppRoot.dashboard.toasts.count > 0)
            AppRoot.dashboard.toasts.dismiss(AppRoot.dashboard.toasts.data(AppRoot.dashboard.toasts.index(0, 0), Qt.UserRole + 1))
    }

    function item(name) {
        return findChild(win.contentItem, name)
    }

    function test_signedOutStart() {
        compare(item("placeholderText").text, "Click Transcribe to start transcribing.")
        compare(item("toggleText").text, "Transcribe")
        const pane = win.loader.item.pane
        mouseClick(item("toggleButton"))
        tryCompare(AppRoot.dashboard.toasts, "count", 1)
        const toasts = AppRoot.dashboard.toasts
        compare(toasts.data(toasts.index(0, 0), Qt.UserRole + 2), "Not signed in.")
        compare(toasts.data(toasts.index(0, 0), Qt.UserRole + 3), "Transcribe")
        compare(item("placeholderText").text, "Click Transcribe to start transcribing.")
        verify(item("transcriptPlaceholder").visible)
        verify(!pane.running)
    }

    function test_fontStepper_data() {
        return [
            { tag: "plus at 40 keeps 40", button: "fontPlus", presses: 30, shown: "40px" },
            { tag: "minus at 10 keeps 10", button: "fontMinus", presses: 10, shown: "10px" },
        ]
    }
    function test_fontStepper(data) {
        compare(item("fontSizeText").text, "16px")
        for (let i = 0; i < data.presses; ++i)
            mouseClick(item(data.button))
        compare(item("fontSizeText").text, data.shown)
        compare(findChild(item("liveTranscriptView"), "liveTurnList") !== null, true)
        compare(item("liveTranscriptView").fontSize, parseInt(data.shown))
    }

    function test_hintPickerGoesAtThree() {
        const pane = win.loader.item.pane
        verify(item("noHintText").visible)
        verify(item("hintPicker").visible)
        pane.addHint("de")
        pane.addHint("fr")
        tryVerify(() => item("hintChip_fr") !== null)
        verify(item("hintPicker").visible)
        verify(!item("noHintText").visible)
        pane.addHint("it")
        tryVerify(() => !item("hintPicker").visible)
        tryVerify(() => item("hintChip_it") !== null)
        waitForRendering(win.contentItem)
        const chip = item("hintChip_fr")
        tryVerify(() => chip.x + chip.width <= item("hintChip_it").x) // the chips stand in order
        mouseClick(findChild(chip, "removeHint"))
        tryVerify(() => item("hintPicker").visible)
        compare(AppRoot.dashboard.prefs.languageHints, ["de", "it"])
        compare(item("hintPicker").options.length, pane.hintOptions.length)
        verify(!item("hintPicker").options.some(o => o.code === "de" || o.code === "it"))
    }

    function test_minutesAndDevice() {
        compare(item("minutesText").text, "\u2014")
        compare(item("minutesBar").width, 0)
        compare(item("deviceBox").currentText, "Default microphone")
        compare(item("micStatus").text.length > 0, true)
    }

    function test_layoutButtonCycles() {
        const prefs = AppRoot.dashboard.prefs
        while (prefs.markerLayout !== MarkerLayout.Inline)
            mouseClick(item("layoutButton"))
        compare(item("layoutButton").text, "Inline")
        mouseClick(item("layoutButton"))
        tryCompare(prefs, "markerLayout", MarkerLayout.Block)
        compare(item("layoutButton").text, "Block")
        compare(item("liveTranscriptView").layout, MarkerLayout.Block)
        mouseClick(item("layoutButton"))
        compare(item("layoutButton").text, "Continuous")
        mouseClick(item("layoutButton"))
        compare(prefs.markerLayout, MarkerLayout.Inline)
    }
}
