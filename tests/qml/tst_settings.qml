import QtQuick
import QtQuick.Controls
import QtTest
import Parlonix.Core
import Parlonix.Components
import Parlonix.Settings

// The settings screen over the in-memory store: the folder rows with their clear buttons, the
// retention switches storing at once, and the version once known.
TestCase {
    id: testCase
    name: "SettingsScreen"
    when: windowShown

    Component {
        id: windowComponent
        ApplicationWindow {
            width: 900
            height: 800
            visible: true
            SettingsScreen {
                anchors.fill: parent
                controller: AppRoot.settings.screen
            }
        }
    }

    function init() {
        failOnWarning(/.?/)
    }

    function test_rowsSwitchesAndVersion() {
        const storage = AppRoot.settings.storageSettings
        tryCompare(storage, "restored", true)
        storage.backupFolderPath = ""
        storage.recordingFolderPath = ""
        const win = createTemporaryObject(windowComponent, testCase)
        verify(win)
        const screen = findChild(win.contentItem, "settingsScreen")
        verify(screen)
        waitForRendering(screen)
        tryCompare(AppRoot.settings.resolvedRecordingDir, "ready", true)

        // No folder chosen: the folder the recordings store uses, and no clear button.
        const recordingValue = findChild(screen, "recordingFolderValue")
        tryCompare(recordingValue, "text", AppRoot.settings.resolvedRecordingDir.path)
        verify(!findChild(screen, "recordingFolderClear").visible)
        compare(findChild(screen, "backupFolderValue").text, qsTrId("notSet"))
        verify(!findChild(screen, "backupFolderClear").visible)

        // A chosen backup folder shows with its clear button; clearing shows "Not set" again.
        storage.backupFolderPath = "/tmp/parlonix-backup"
        compare(findChild(screen, "backupFolderValue").text, "/tmp/parlonix-backup")
        const clear = findChild(screen, "backupFolderClear")
        verify(clear.visible)
        mouseClick(clear)
        tryCompare(findChild(screen, "backupFolderValue"), "text", qsTrId("notSet"))
        compare(storage.backupFolderPath, "")

        // A switch stores its change at once.
        const keepAudio = findChild(screen, "keepAudioCloudSwitch")
        verify(keepAudio.checked)
        mouseClick(keepAudio)
        compare(storage.keepAudioCloud, false)
        compare(keepAudio.checked, false)
        mouseClick(keepAudio)
        compare(storage.keepAudioCloud, true)

        tryCompare(findChild(screen, "settingsVersion"), "visible", true)
        verify(/^v.+ \(.+\)$/.test(findChild(screen, "settingsVersion").text))
    }
}
