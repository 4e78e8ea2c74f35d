import QtQuick
import QtTest
import Parlonix.Core
import Parlonix.Components
import Parlonix.Live

Item {
    id: test
    width: 500
    height: 300

    LiveTranscriptView {
        id: view
        anchors.fill: parent
        fontSize: 16
    }

    TestCase {
        name: "LiveTranscriptView"
        when: windowShown

        function init() {
            failOnWarning(/.?/)
            liveFeed.newSession()
            liveFeed.feed(view.turns, [], [])
            view.layout = MarkerLayout.Inline
            view.showSpeakers = true
            view.showLanguage = true
        }

        function t(text, speaker, language) {
            const token = { text: text }
            if (speaker !== undefined) token.speaker = speaker
            if (language !== undefined) token.language = language
            return token
        }
        function turnItem(row) {
            const list = findChild(view, "liveTurnList")
            tryVerify(() => findChild(list, "liveTurn" + row) !== null)
            return findChild(list, "liveTurn" + row)
        }
        function shown(item, name) {
            const child = findChild(item, name)
            return child !== null && child.visible && child.opacity > 0
        }
        function visibleChild(item, name) {
            // The layouts keep their own copies of the text and markers; the one drawn is visible.
            for (let i = 0; i < 3; ++i) {
                const found = findChildren(item, name).filter(c => c.visible)
                if (found.length) return found[0]
            }
            return null
        }
        function findChildren(item, name) {
            let found = []
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.objectName === name) found.push(child)
                found = found.concat(findChildren(child, name))
            }
            return found
        }

        function test_layouts_data() {
            return [
                { tag: "inline", layout: MarkerLayout.Inline, markers: "inlineMarkers" },
                { tag: "block", layout: MarkerLayout.Block, markers: "blockMarkers" },
                { tag: "continuous", layout: MarkerLayout.Continuous, markers: "" },
            ]
        }
        function test_layouts(data) {
            view.layout = data.layout
            liveFeed.feed(view.turns, [t("Hello", "1", "en"), t(" there", "1", "en"), t(" Yes", "2", "en")],
                          [t(" maybe", "2", "en")])
            if (data.layout === MarkerLayout.Continuous) {
                compare(view.turns.rowCount(), 1)
                const paragraph = visibleChild(turnItem(0), "paragraph")
                verify(paragraph.text.indexOf("Speaker 1") >= 0)
                verify(paragraph.text.indexOf("Speaker 2") > paragraph.text.indexOf("Hello there"))
                verify(paragraph.text.indexOf("English") >= 0)
                view.showSpeakers = false
                verify(visibleChild(turnItem(0), "paragraph").text.indexOf("Speaker") < 0)
                return
            }
            compare(view.turns.rowCount(), 2)
            const first = turnItem(0), second = turnItem(1)
            compare(visibleChild(first, "turnText").text, "Hello there")
            compare(visibleChild(first, "turnText").opacity, 1)
            // the interim turn is dimmed
            compare(visibleChild(second, "turnText").opacity, Theme.interimOpacity)
            verify(shown(first, data.markers))
            const pill = visibleChild(first, "pill")
            compare(findChild(pill, "pillLabel").text, "Speaker 1")
            verify(visibleChild(first, "chip") !== null)
            const text = visibleChild(first, "turnText")
            if (data.layout === MarkerLayout.Inline) {
                // the markers stand to the left of the text
                compare(text.y, 0)
                verify(text.x >= findChild(first, "inlineMarkers").width)
            } else {
                verify(text.mapToItem(first, 0, 0).y >= pill.height)
                compare(text.x, 0)
            }
            // speakers off: no pill, turns still split
            view.showSpeakers = false
            compare(view.turns.rowCount(), 2)
            compare(visibleChild(turnItem(0), "pill"), null)
            view.showLanguage = false
            verify(!shown(turnItem(0), data.markers))
        }

        // When the interim words become final the turn is drawn in full colour.
        function test_dimmingEnds() {
            liveFeed.feed(view.turns, [t("Start", "1")], [t(" maybe", "1")])
            compare(visibleChild(turnItem(0), "turnText").opacity, Theme.interimOpacity)
            liveFeed.feed(view.turns, [t(" maybe", "1")], [])
            compare(visibleChild(turnItem(0), "turnText").text, "Start maybe")
            compare(visibleChild(turnItem(0), "turnText").opacity, 1)
        }

        function grow(count, speakerOf) {
            for (let i = 0; i < count; ++i)
                liveFeed.feed(view.turns, [t(" Sentence number " + i + " of the talk.", speakerOf(i))], [])
        }

        function test_autoScrollPausesAndResumes() {
            const list = findChild(view, "liveTurnList")
            grow(30, i => String(i % 3))
            tryVerify(() => list.contentHeight > list.height)
            tryVerify(() => list.atEnd())
            verify(view.following)

            // The user scrolls up to read: new text no longer moves the view.
            mouseWheel(list, list.width / 2, list.height / 2, 0, 2400)
            tryVerify(() => !list.moving)
            verify(!list.atEnd())
            verify(!view.following)
            const readingAt = list.contentY
            grow(5, i => String(i % 3))
            wait(0) // let a pending jump run, if any were scheduled
            compare(list.contentY, readingAt)

            // Back at the bottom: following resumes with the next text.
            mouseWheel(list, list.width / 2, list.height / 2, 0, -100000)
            tryVerify(() => !list.moving)
            tryVerify(() => view.following)
            grow(5, i => String(i % 3))
            tryVerify(() => list.atEnd())
        }
    }
}
