import QtQuick
import QtTest
import Parlonix.Core
import Parlonix.Components

Item {
    id: test
    width: 700
    height: 600

    readonly property var catalogue: [
        { code: "af", label: "Afrikaans", flag: "🇿🇦" },
        { code: "bn", label: "Bengali", flag: "🇧🇩" },
        { code: "de", label: "German", flag: "🇩🇪" },
        { code: "el", label: "Greek", flag: "🇬🇷" },
        { code: "en", label: "English", flag: "🇬🇧" },
    ]

    SearchableSelect {
        id: select
        x: 400
        y: 20
        width: 200
        options: test.catalogue
        value: "de"
    }

    // A picker whose owner leaves the width to it, as the language hint row does.
    SearchableSelect {
        id: sized
        x: 20
        y: 20
        minimumWidth: 170
        options: test.catalogue
    }

    TestCase {
        name: "SearchableSelect"
        when: windowShown
        SignalSpy {
            id: picked
            target: select
            signalName: "changed"
        }

        function init() {
            failOnWarning(/.?/)
            picked.clear()
            select.value = "de"
        }

        function cleanup() {
            if (select.opened) keyClick(Qt.Key_Escape)
            tryCompare(select, "opened", false)
        }

        function openPanel() {
            mouseClick(findChild(select, "selectControl"))
            tryCompare(select, "opened", true)
            const search = findChild(select, "selectSearch")
            tryVerify(() => search.activeFocus, 2000, "the search field takes the focus")
            return search
        }

        function codes() { return select.matches.map(m => m.code) }

        function type(text) {
            for (const ch of text) keyClick(ch)
        }

        // The placeholder is never cut: the control grows to it, and keeps its minimum for short ones.
        function test_sizesToItsText_data() {
            return [
                { tag: "short", text: "+ Hint", grows: false },
                { tag: "Italian", text: "+ Suggerimento di lingua", grows: true },
                { tag: "Serbian Cyrillic", text: "+ Наговештај језика", grows: true },
                { tag: "very long", text: "+ A language hint placeholder far longer than any table has", grows: true },
            ]
        }
        function test_sizesToItsText(data) {
            sized.placeholder = data.text
            const label = findChild(sized, "selectText")
            compare(label.text, data.text)
            verify(!label.truncated, "the text is shown whole")
            compare(sized.width > 170, data.grows)
            verify(sized.width >= 170)
        }

        function test_closedControlShowsSelectionOrPlaceholder() {
            compare(findChild(select, "selectText").text, "German")
            select.value = "xx"
            compare(findChild(select, "selectText").text, select.placeholder)
            compare(select.placeholder, qsTrId("selectPlaceholder"))
        }

        function test_filtering_data() {
            return [
                { tag: "code part, upper case, spaces", text: " EN ", expected: ["bn", "en"] },
                { tag: "label part", text: "ger", expected: ["de"] },
                { tag: "one letter", text: "g", expected: ["bn", "de", "el", "en"] },
                { tag: "nothing", text: "zz", expected: [] },
            ]
        }
        function test_filtering(data) {
            const search = openPanel()
            compare(codes(), ["af", "bn", "de", "el", "en"])
            type(data.text)
            compare(search.text, data.text)
            compare(codes(), data.expected)
            compare(findChild(select, "selectNoMatches").visible, data.expected.length === 0)
        }

        function test_keysWrapAround() {
            openPanel()
            compare(select.highlightedIndex, 0)
            keyClick(Qt.Key_Up)
            compare(select.highlightedIndex, 4, "Up on the first row goes to the last")
            keyClick(Qt.Key_Down)
            compare(select.highlightedIndex, 0, "Down on the last row goes to the first")
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            compare(select.highlightedIndex, 2)
            type("e") // typing resets the highlight
            compare(select.highlightedIndex, 0)
        }

        function test_enterPicksHighlighted() {
            openPanel()
            type("g")
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            compare(picked.count, 1)
            compare(picked.signalArguments[0][0], "de")
            tryCompare(select, "opened", false)
            // The control follows its owner's value, not the pick.
            select.value = "el"
            compare(findChild(select, "selectText").text, "Greek")
        }

        function test_enterWithNoRowsDoesNothing() {
            openPanel()
            type("zz")
            keyClick(Qt.Key_Up)
            compare(select.highlightedIndex, 0)
            keyClick(Qt.Key_Enter, Qt.KeypadModifier)
            compare(picked.count, 0)
            verify(select.opened, "the panel stays open")
        }

        function test_clickPicksAndOutsideCloses() {
            openPanel()
            const rows = findChild(select, "selectList")
            tryVerify(() => rows.itemAtIndex(3) !== null)
            mouseClick(rows.itemAtIndex(3))
            compare(picked.signalArguments[0][0], "el")
            tryCompare(select, "opened", false)

            openPanel()
            mouseClick(test, 20, 500)
            tryCompare(select, "opened", false)
            compare(picked.count, 1)
        }

    }
}
