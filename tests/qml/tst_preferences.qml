import QtQuick
import QtTest
import Parlonix.Core

// Screens change preferences by writing the controllers' properties.
TestCase {
    name: "Preferences"

    function init() {
        failOnWarning(/.?/)
    }

    function test_screensWriteProperties() {
        const prefs = AppRoot.settings.transcriptPrefs
        tryVerify(() => prefs.restored)
        compare(prefs.markerLayout, MarkerLayout.Inline)
        prefs.showSpeakers = false
        compare(prefs.showSpeakers, false)
        prefs.languageHints = ["en", " ", "de", "fr", "it"]
        compare(prefs.languageHints, ["en", "de", "fr"])
        prefs.cycleLayout()
        compare(prefs.markerLayout, MarkerLayout.Block)

        const storage = AppRoot.settings.storageSettings
        tryVerify(() => storage.restored)
        verify(storage.effectiveRecordingFolder.endsWith("/Documents/Parlonix/Recordings"))
        storage.recordingFolderPath = "/data/recordings"
        compare(storage.effectiveRecordingFolder, "/data/recordings")
        storage.recordingFolderPath = ""
        verify(storage.effectiveRecordingFolder.endsWith("/Documents/Parlonix/Recordings"))
        storage.keepAudioCloud = false
        compare(storage.keepAudioCloud, false)
    }
}
