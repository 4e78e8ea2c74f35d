import QtQuick
import QtTest
import Parlonix.Core
import Parlonix.Components
import Parlonix.Shell

// Choosing a UI language changes the shown texts and the UI-language header of the next
// service request at once.
TestCase {
    name: "UiLanguage"
    when: windowShown

    function init() {
        failOnWarning(/.?/)
    }

    function test_headerAndTextsFollowTheChosenLanguage() {
        const win = createTemporaryObject(windowComponent, null)
        verify(win !== null)
        compare(AppRoot.session.apiClient.uiLanguage, "en")
        compare(qsTrId("signIn"), "Sign in")

        AppRoot.shell.locale.choose("it-IT")
        tryCompare(AppRoot.session.apiClient, "uiLanguage", "it")
        compare(qsTrId("signIn"), "Accedi")

        AppRoot.shell.locale.choose("sr-Cyrl-RS")
        tryCompare(AppRoot.session.apiClient, "uiLanguage", "sr-Cyrl")

        AppRoot.shell.locale.choose("en-US")
        tryCompare(AppRoot.session.apiClient, "uiLanguage", "en")
    }

    // Speaker pills and language chips name speakers and languages in the UI language, and
    // follow a change of it as translated texts do.
    function test_markersFollowTheChosenLanguage() {
        const pill = createTemporaryObject(pillComponent, null)
        const chip = createTemporaryObject(chipComponent, null)
        compare(findChild(pill, "pillLabel").text, "Speaker 2")
        compare(findChild(chip, "chipName").text, "English")

        AppRoot.shell.locale.choose("it-IT")
        tryCompare(findChild(pill, "pillLabel"), "text", "Parlante 2")
        compare(findChild(chip, "chipName").text, "Inglese")

        AppRoot.shell.locale.choose("sr-Cyrl-RS")
        tryCompare(findChild(pill, "pillLabel"), "text", "Говорник 2")
        compare(findChild(chip, "chipName").text, "Енглески")

        AppRoot.shell.locale.choose("en-US")
        tryCompare(findChild(pill, "pillLabel"), "text", "Speaker 2")
        compare(findChild(chip, "chipName").text, "English")
    }

    Component {
        id: windowComponent
        ParlonixApp {}
    }
    Component {
        id: pillComponent
        SpeakerPill { speaker: "2" }
    }
    Component {
        id: chipComponent
        LanguageChip { language: "en" }
    }
}
