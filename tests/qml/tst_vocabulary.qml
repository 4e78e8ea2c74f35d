import QtQuick
import QtQuick.Controls
import QtTest
import Parlonix.Core
import Parlonix.Components
import Parlonix.Vocabulary

// The vocabulary screen and its dialog while the list is not there: a failed load says why and
// offers Retry, and the dialog opened while the list still loads cannot add (the word would
// replace the whole list) until the list arrives.
TestCase {
    name: "Vocabulary"
    when: windowShown

    readonly property string path: "/api/desktop/vocabulary"

    Component {
        id: windowComponent
        ApplicationWindow {
            width: 1000
            height: 700
            visible: true
            property alias screen: vocabularyScreen
            ModalHost {
                objectName: "modalHost"
                anchors.fill: parent
                service: AppRoot.account.dialogs
                VocabularyScreen {
                    id: vocabularyScreen
                    anchors.fill: parent
                    editor: AppRoot.account.vocabularyEditor
                    dialogs: AppRoot.account.dialogs
                }
            }
        }
    }
    property var win

    function init() {
        failOnWarning(/.?/)
    }

    function cleanup() {
        while (AppRoot.account.dialogs.openCount > 0)
            AppRoot.account.dialogs.pop()
        stubService.release()
    }

    // Signed in afresh, so the list loads for the first time.
    function signInAfresh() {
        if (AppRoot.session.auth.kind === AuthState.AuthAuthenticated) {
            AppRoot.session.auth.signOut()
            tryCompare(AppRoot.session.auth, "authSub", "")
        }
        tryVerify(() => AppRoot.session.auth.kind === AuthState.AuthUnauthenticated)
        fakeIdentity.mode = "accept"
        AppRoot.session.auth.signIn()
        tryCompare(AppRoot.session.auth, "kind", AuthState.AuthAuthenticated)
    }

    function item(name) {
        return findChild(win.contentItem, name)
    }

    function overlayItem(name) {
        const dialogs = item("modalHost").dialogs
        if (dialogs.length === 0 || !dialogs[dialogs.length - 1].opened) return null
        return findChild(dialogs[dialogs.length - 1].contentItem, name)
    }

    function chipCount(flow) {
        let n = 0
        for (let i = 0; i < flow.children.length; ++i)
            if (flow.children[i].word !== undefined) ++n
        return n
    }

    function test_failedLoadOffersRetry() {
        stubService.answer(path, 503, "{\"Error\":\"Try later.\"}")
        signInAfresh()
        const vocabulary = AppRoot.account.vocabulary
        tryCompare(vocabulary, "status", VocabularyController.Failed)
        win = createTemporaryObject(windowComponent, null)
        tryCompare(item("vocabularyError"), "visible", true)
        compare(findChild(item("vocabularyError"), "loadFailureTitle").text, qsTrId("couldntLoadVocabulary"))
        compare(findChild(item("vocabularyError"), "loadFailureReason").text, "Try later.")
        verify(!item("addWordButton").enabled)

        stubService.answer(path, 200, "{\"words\":[\"Acme\",\"Globex\"]}")
        mouseClick(findChild(item("vocabularyError"), "loadFailureRetry"))
        tryCompare(vocabulary, "status", VocabularyController.Ready)
        verify(!item("vocabularyError").visible)
        tryCompare(item("vocabularyChips"), "visible", true)
        compare(chipCount(item("vocabularyChips")), 2)
        verify(item("addWordButton").enabled)
    }

    function test_dialogWhileLoadingCannotAdd() {
        stubService.answer(path, 200, "{\"words\":[\"Acme\",\"Globex\"]}")
        stubService.hold(path)
        signInAfresh()
        const vocabulary = AppRoot.account.vocabulary
        tryVerify(() => stubService.heldCount() === 1)
        compare(vocabulary.status, VocabularyController.Loading)
        win = createTemporaryObject(windowComponent, null)
        verify(item("vocabularySpinner").visible)
        win.screen.openDialog()
        tryVerify(() => overlayItem("vocabularyAdd") !== null)
        verify(overlayItem("vocabularyDialogLoading").visible)
        verify(!overlayItem("vocabularyAdd").enabled)
        const field = overlayItem("vocabularyWordField")
        field.forceActiveFocus()
        field.text = "Initech"
        keyClick(Qt.Key_Return)
        mouseClick(overlayItem("vocabularyAdd"))
        wait(50)
        compare(stubService.postCount(path), 0) // nothing was sent
        compare(field.text, "Initech") // the word waits in the field

        stubService.release()
        tryCompare(overlayItem("vocabularyAdd"), "enabled", true)
        verify(!overlayItem("vocabularyDialogLoading").visible)
        compare(chipCount(overlayItem("vocabularyDialogChips")), 2)
        mouseClick(overlayItem("vocabularyAdd"))
        tryVerify(() => stubService.postCount(path) === 1)
        compare(stubService.lastPostJson(path).words, ["Acme", "Globex", "Initech"])
    }
}
