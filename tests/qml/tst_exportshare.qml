import QtQuick
import QtTest
import Parlonix.Core
import Parlonix.Components
import Parlonix.Library
import Parlonix.Editor

// The export format picker and the "Public link" dialog inside the real modal frame.
Item {
    id: test
    width: 900
    height: 700

    property var result: "pending"

    ModalHost {
        id: host
        anchors.fill: parent
        service: AppRoot.shell.dialogs
        Rectangle { anchors.fill: parent; color: "#F8FAFC" }
    }

    TestCase {
        name: "ExportShare"
        when: windowShown

        function init() {
            failOnWarning(/.?/)
            test.result = "pending"
        }

        function cleanup() {
            while (AppRoot.shell.dialogs.openCount > 0) AppRoot.shell.dialogs.pop()
            tryCompare(host.dialogs, "length", 0)
        }

        function openPicker() {
            AppRoot.shell.dialogs.show("qrc:/Parlonix/Library/export/ExportFormatPicker.qml", qsTrId("exportTranscript"),
                                       380, null, answer => test.result = answer,
                                       { formats: AppRoot.library.exportFlow.formatRows })
            tryCompare(host.dialogs, "length", 1)
            const dialog = host.dialogs[0]
            tryVerify(() => dialog.opened)
            const picker = findChild(dialog.contentItem, "exportFormatPicker")
            verify(picker, "the picker is inside the modal")
            return [dialog, picker]
        }

        function test_pickerRowsInOrder() {
            const [dialog, picker] = openPicker()
            compare(dialog.width, 380)
            compare(findChild(dialog.contentItem, "modalTitle").text, "Export transcript")
            const expected = [["docx", "Word document (.docx)"], ["txt", "Plain text (.txt)"],
                              ["srt", "Subtitles (.srt)"], ["vtt", "WebVTT (.vtt)"], ["csv", "CSV (.csv)"],
                              ["json", "JSON (.json)"], ["html", "HTML (.html)"]]
            let lastY = -1
            for (const [code, label] of expected) {
                const row = findChild(picker, "exportFormat_" + code)
                verify(row, code)
                compare(findChild(row, "exportFormatLabel").text, label)
                const y = row.mapToItem(picker, 0, 0).y
                verify(y > lastY, code + " comes after the previous row")
                lastY = y
                // Everything fits: the whole dialog shows every row without scrolling.
                verify(row.mapToItem(test, 0, row.height).y <= dialog.y + dialog.height)
            }
        }

        function test_pickingARowClosesWithItsFormat() {
            const [dialog, picker] = openPicker()
            mouseClick(findChild(picker, "exportFormat_srt"))
            tryCompare(test, "result", "srt")
            tryCompare(host.dialogs, "length", 0)
        }

        function test_closingThePickerGivesNone() {
            const [dialog, picker] = openPicker()
            mouseClick(findChild(dialog.contentItem, "modalClose"))
            tryVerify(() => test.result !== "pending")
            verify(test.result === undefined || test.result === null)
        }

        // Signed in, the dialog opens and shows the service's refusal as its only content.
        function test_shareDialogShowsTheLoadError() {
            tryCompare(AppRoot.session.auth, "kind", AuthState.AuthUnauthenticated)
            fakeIdentity.mode = "accept"
            AppRoot.session.auth.signIn()
            tryVerify(() => AppRoot.session.auth.authSub !== "")
            AppRoot.editor.shareLinks.open("rec-1")
            tryCompare(host.dialogs, "length", 1)
            const dialog = host.dialogs[0]
            compare(findChild(dialog.contentItem, "modalTitle").text, "Public link")
            const body = findChild(dialog.contentItem, "shareLinkBody")
            verify(body)
            tryCompare(body, "view", ShareLinkController.Error)
            compare(findChild(body, "shareError").text, "ApiException(404): HTTP 404")
            verify(!findChild(body, "shareLinkView").visible)
            verify(!findChild(body, "shareCreateView").visible)
            compare(stubService.count("/api/Transcripts/share/status"), 1)
            AppRoot.session.auth.signOut()
            tryCompare(AppRoot.session.auth, "authSub", "")
        }
    }
}
