import QtQuick
import QtQuick.Controls
import QtTest
import Parlonix.Core
import Parlonix.Components
import Parlonix.Live

// The live translation screen on an in-memory root: the mode switch, the grid of multi mode and
// its panes' places, the settings drawer (opening, closing by a click on the dimmed part, the
// hint picker and the switches that write the preferences and the storage settings).
TestCase {
    name: "LiveTranslationScreen"
    when: windowShown

    Component {
        id: windowComponent
        ApplicationWindow {
            width: 1200
            height: 800
            visible: true
            property alias loader: content
            Loader {
                id: content
                anchors.fill: parent
            }
        }
    }
    Component {
        id: screenComponent
        LiveTranslationScreen {
            family: AppRoot.live
        }
    }
    property var win

    function init() {
        failOnWarning(/.?/)
        AppRoot.live.toasts.showDuration = 600000
        AppRoot.live.prefs.languageHints = []
        AppRoot.live.storage.keepTranscriptCloud = true
        AppRoot.live.storage.keepAudioCloud = true
        win = createTemporaryObject(windowComponent, null)
        win.loader.sourceComponent = screenComponent
        waitForRendering(win.contentItem)
    }

    function item(name) {
        return findChild(win.contentItem, name)
    }

    function test_modeSwitch() {
        const screen = win.loader.item
        verify(item("singleBody").visible)
        verify(!item("multiBody").visible)
        compare(item("screenTitle").text, "Live Translation")
        compare(item("originalPane").title, "Original")
        compare(findChild(item("originalPane"), "paneEmptyText").text, "Waiting to start…")
        compare(findChild(item("translationPane"), "paneEmptyText").text, "Translation appears here")
        compare(item("targetPicker").value, "en")
        // The two panes share the width.
        fuzzyCompare(item("originalPane").width, item("translationPane").width, 1)

        mouseClick(item("modeMulti"))
        verify(screen.controller.multi)
        tryVerify(() => item("multiBody").visible)
        verify(!item("singleBody").visible)
        compare(item("windowsText").text, "4 windows")
        compare(item("usageText").text, "≈4× usage")

        mouseClick(item("modeSingle"))
        verify(!screen.controller.multi)
        tryVerify(() => item("singleBody").visible)
    }

    function test_grid() {
        mouseClick(item("modeMulti"))
        const grid = item("paneGrid")
        tryVerify(() => item("pane_de") !== null && item("pane_de").width > 0)
        const half = grid.cellWidth
        verify(half > 100)
        // Two rows of two.
        const places = [["pane_orig", 0, 0], ["pane_es", 1, 0], ["pane_fr", 0, 1], ["pane_de", 1, 1]]
        for (const [name, column, row] of places) {
            const pane = item(name)
            compare(pane.width, half, name)
            compare(pane.x > half ? 1 : 0, column, name)
            compare(pane.y > grid.cellHeight ? 1 : 0, row, name)
        }
        compare(item("pane_es").title, "Spanish")
        verify(!findChild(item("pane_orig"), "paneClose").visible)
        verify(findChild(item("pane_fr"), "paneClose").visible)

        // Closing French: three panes, German alone at half width in the second row.
        mouseClick(findChild(item("pane_fr"), "paneClose"))
        tryVerify(() => item("pane_fr") === null)
        compare(item("windowsText").text, "3 windows")
        compare(item("usageText").text, "≈3× usage")
        const german = item("pane_de")
        tryCompare(german, "x", 0)
        verify(german.y > grid.cellHeight)
        compare(german.width, grid.cellWidth)
        verify(german.width <= grid.width / 2)
    }

    function test_drawer() {
        const screen = win.loader.item
        verify(!item("translationDrawer").visible)
        mouseClick(item("settingsButton"))
        verify(screen.controller.drawerOpen)
        tryVerify(() => item("translationDrawer").visible)
        const panel = item("drawerPanel")
        compare(panel.width, 340)
        compare(panel.x + panel.width, screen.width)
        compare(item("drawerTitle").text, "Settings")
        compare(item("detectionTitle").text, "Detection")

        // A click on the panel keeps it open; a click on the dimmed part closes it.
        mouseClick(panel, 20, 20)
        verify(screen.controller.drawerOpen)
        mouseClick(item("drawerVeil"), 40, 300)
        verify(!screen.controller.drawerOpen)
        tryVerify(() => !item("translationDrawer").visible)

        // The close button closes it too.
        mouseClick(item("settingsButton"))
        tryVerify(() => item("translationDrawer").visible)
        mouseClick(item("drawerClose"))
        verify(!screen.controller.drawerOpen)
    }

    function test_drawerSwitchesAndHints() {
        mouseClick(item("settingsButton"))
        tryVerify(() => item("translationDrawer").visible)

        // The retention switches write the storage settings, the detection switches the
        // preferences.
        const transcriptSwitch = item("keepTranscriptSwitch")
        verify(transcriptSwitch.control.checked)
        mouseClick(transcriptSwitch.control)
        compare(AppRoot.live.storage.keepTranscriptCloud, false)
        compare(AppRoot.live.storage.keepAudioCloud, true)
        mouseClick(item("keepAudioSwitch").control)
        compare(AppRoot.live.storage.keepAudioCloud, false)
        // The switch follows the setting when it changes elsewhere.
        AppRoot.live.storage.keepTranscriptCloud = true
        verify(transcriptSwitch.control.checked)

        const speakers = AppRoot.live.prefs.showSpeakers
        mouseClick(item("diarizationSwitch").control)
        compare(AppRoot.live.prefs.showSpeakers, !speakers)
        const language = AppRoot.live.prefs.showLanguage
        mouseClick(item("languageDetectionSwitch").control)
        compare(AppRoot.live.prefs.showLanguage, !language)

        // Hints: picking adds chips; at three the picker goes.
        const picker = item("hintPicker")
        verify(picker.visible)
        picker.changed("de")
        picker.changed("fr")
        tryVerify(() => item("hintChip_fr") !== null)
        verify(picker.visible)
        verify(!picker.options.some(o => o.code === "de"))
        picker.changed("it")
        compare(AppRoot.live.prefs.languageHints, ["de", "fr", "it"])
        tryVerify(() => !picker.visible)
        // The chips are made anew with the list: click the one on screen once laid out.
        waitForRendering(item("translationDrawer"))
        const chip = item("hintChip_fr")
        verify(chip.x > item("hintChip_de").x)
        mouseClick(findChild(chip, "removeHint"))
        compare(AppRoot.live.prefs.languageHints, ["de", "it"])
        tryVerify(() => picker.visible)
    }
}
