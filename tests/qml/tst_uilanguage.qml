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
        compare(AppRoot.apiClient.uiLanguage, "en")
        compare(qsTrId("signIn"), "Sign in")

        AppRoot.localeController.choose("it-IT")
        tryCompare(AppRoot.apiClient, "uiLanguage", "it")
        compare(qsTrId("signIn"), "Accedi")

        AppRoot.localeController.choose("sr-Cyrl-RS")
        tryCompare(AppRoot.apiClient, "uiLanguage", "sr-Cyrl")

        AppRoot.localeController.choose("en-US")
        tryCompare(AppRoot.apiClient, "uiLanguage", "en")
    }

    Component {
        id: windowComponent
        ParlonixApp {}
    }
}
