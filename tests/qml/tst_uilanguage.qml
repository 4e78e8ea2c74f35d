import QtQuick
import QtTest
import Parlonix.Core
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

    Component {
        id: windowComponent
        ParlonixApp {}
    }
}
