import QtQuick
import QtTest
import Parlonix.Core
import Parlonix.Components

Item {
    id: test
    width: 900
    height: 600

    property var result: "pending"

    ModalHost {
        id: host
        anchors.fill: parent
        service: AppRoot.shell.dialogs
        Rectangle { anchors.fill: parent; color: "#F8FAFC" }
    }

    Component {
        id: childComponent
        Column {
            property string greeting
            objectName: "modalChildRoot"
            Text { text: parent.greeting }
            Rectangle { width: 100; height: 40; color: "#E2E8F0" }
        }
    }


    TestCase {
        name: "Confirm"
        when: windowShown
        function init() {
            failOnWarning(/.?/)
            test.result = "pending"
        }

        function cleanup() {
            while (AppRoot.shell.dialogs.openCount > 0) AppRoot.shell.dialogs.pop()
            tryCompare(host.dialogs, "length", 0)
        }

        function ask(confirmLabel) {
            AppRoot.shell.dialogs.ask("Log out of Parlonix?", "You will need to sign in again.", confirmLabel,
                                answer => test.result = answer)
            tryCompare(host.dialogs, "length", 1)
            const dialog = host.dialogs[0]
            tryVerify(() => dialog.opened)
            return dialog
        }

        function test_focusAndLabels() {
            const dialog = ask("OK")
            const cancel = findChild(dialog.contentItem, "confirmCancel")
            const accept = findChild(dialog.contentItem, "confirmAccept")
            verify(cancel.activeFocus, "Cancel has the keyboard focus")
            compare(accept.text, qsTrId("ok"))
            compare(cancel.text, qsTrId("cancel"))
            compare(findChild(dialog.contentItem, "confirmTitle").text, "Log out of Parlonix?")
            verify(dialog.width <= 384)
            keyClick(Qt.Key_Escape)
        }

        function test_otherLabelsUnchanged() {
            const dialog = ask("Delete")
            compare(findChild(dialog.contentItem, "confirmAccept").text, "Delete")
            keyClick(Qt.Key_Escape)
        }

        function test_answers_data() {
            return [
                { tag: "Enter confirms though Cancel has focus", action: "return", expected: true },
                { tag: "keypad Enter confirms", action: "enter", expected: true },
                { tag: "confirm button", action: "accept", expected: true },
                { tag: "Escape", action: "escape", expected: false },
                { tag: "Cancel button", action: "cancel", expected: false },
                { tag: "click outside", action: "outside", expected: false },
            ]
        }
        function test_answers(data) {
            const dialog = ask("Log out")
            switch (data.action) {
            case "return": keyClick(Qt.Key_Return); break
            case "enter": keyClick(Qt.Key_Enter, Qt.KeypadModifier); break
            case "accept": mouseClick(findChild(dialog.contentItem, "confirmAccept")); break
            case "escape": keyClick(Qt.Key_Escape); break
            case "cancel": mouseClick(findChild(dialog.contentItem, "confirmCancel")); break
            case "outside": mouseClick(host, 10, 10); break
            }
            tryCompare(test, "result", data.expected)
            tryCompare(host.dialogs, "length", 0)
            compare(AppRoot.shell.dialogs.openCount, 0)
        }

        function test_modalShowsChildAndPopsWithResult() {
            AppRoot.shell.dialogs.show(childComponent, "New folder", 420, null, answer => test.result = answer,
                                 { greeting: "Hello" })
            tryCompare(host.dialogs, "length", 1)
            const modal = host.dialogs[0]
            tryVerify(() => modal.opened)
            verify(modal.width <= 420)
            const child = findChild(modal.contentItem, "modalChildRoot")
            verify(child !== null)
            compare(child.greeting, "Hello")
            compare(findChild(modal.contentItem, "modalTitle").text, "New folder")
            verify(findChild(modal.contentItem, "modalHeader").visible)
            AppRoot.shell.dialogs.pop("created")
            tryCompare(test, "result", "created")
            tryCompare(host.dialogs, "length", 0)
        }

        // A dialog without a title (the busy dialog) shows no empty header bar with a lone close
        // button: its body starts at the top.
        function test_modalWithoutTitleHasNoHeader() {
            AppRoot.shell.dialogs.show(childComponent, "", 360, null, answer => test.result = answer)
            tryCompare(host.dialogs, "length", 1)
            const modal = host.dialogs[0]
            tryVerify(() => modal.opened)
            const header = findChild(modal.contentItem, "modalHeader")
            verify(!header.visible)
            compare(header.height, 0)
            const child = findChild(modal.contentItem, "modalChildRoot")
            compare(child.mapToItem(modal.contentItem, 0, 0).y, Theme.spacingXl)
            AppRoot.shell.dialogs.pop()
            tryCompare(host.dialogs, "length", 0)
        }

        function test_modalBarrierDismisses() {
            AppRoot.shell.dialogs.show(childComponent, "Tags", 460, null, answer => test.result = answer)
            tryCompare(host.dialogs, "length", 1)
            tryVerify(() => host.dialogs[0].opened)
            mouseClick(host, 5, 5)
            tryVerify(() => test.result === undefined || test.result === null)
        }

    }
}
