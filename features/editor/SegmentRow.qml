import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// One speaker segment: the time range and speaker box (when the document has speakers) beside
// its words. In display mode the words are one rich text whose words seek when clicked; in edit
// mode each word is a small text field that writes into the document as the user types, marked
// when it matches the find text (the marks come apart from the words, so the fields stay).
Item {
    id: row
    required property int index
    required property string segmentId
    required property string timeRange
    required property string displayName
    required property string richText
    required property var words
    required property var marks
    required property TranscriptBodyModel body

    objectName: "segment_" + segmentId
    implicitHeight: Math.max(speakerColumn.visible ? speakerColumn.implicitHeight : 0,
                             body.editMode ? wordFlow.implicitHeight : text.implicitHeight) + 2 * Theme.spacingM + 1

    ColumnLayout {
        id: speakerColumn
        visible: row.body.speakerColumnShown
        x: 0
        y: Theme.spacingM
        width: 150
        spacing: Theme.spacingXs
        RowLayout {
            spacing: Theme.spacingXs
            Icon {
                Layout.preferredWidth: 12
                Layout.preferredHeight: 12
                name: "clock"
                color: Theme.iconFaint
            }
            Label {
                objectName: "timeRange"
                text: row.timeRange
                font.pixelSize: Theme.fontSmall
                font.family: Theme.fontFamilyDigits
                color: Theme.textMuted
            }
        }
        TextField {
            id: speakerBox
            objectName: "speakerBox"
            Layout.fillWidth: true
            enabled: row.body.editMode
            text: row.displayName
            font.pixelSize: Theme.fontLabel
            font.weight: Font.DemiBold
            color: Theme.text
            padding: Theme.spacingXs
            leftPadding: Theme.spacingS
            background: Rectangle {
                radius: Theme.radiusM
                color: speakerBox.enabled ? Theme.surface : Theme.transparent
                border.color: speakerBox.activeFocus ? Theme.focusRing : speakerBox.enabled ? Theme.borderStrong : Theme.transparent
            }
            // Named: a bare `text` here is the words' TextEdit below (its id wins over the
            // field's own property).
            onTextEdited: row.body.editSpeaker(row.index, speakerBox.text)
            Keys.onReturnPressed: row.body.submitSpeaker(row.index, speakerBox.text)
            Keys.onEnterPressed: row.body.submitSpeaker(row.index, speakerBox.text)
            // Any way out of the box keeps what was typed: a click elsewhere, Tab, the box
            // turning off with edit mode.
            onActiveFocusChanged: if (!activeFocus) row.body.leaveSpeaker(row.index, speakerBox.text)
        }
    }

    Item {
        id: wordsArea
        x: speakerColumn.visible ? speakerColumn.width + Theme.spacingL : 0
        y: Theme.spacingM
        width: row.width - x
        height: row.body.editMode ? wordFlow.implicitHeight : text.implicitHeight

        TextEdit {
            id: text
            objectName: "words"
            visible: !row.body.editMode
            width: parent.width
            readOnly: true
            textFormat: TextEdit.RichText
            wrapMode: TextEdit.Wrap
            text: row.richText
            color: Theme.text
            font.pixelSize: Theme.fontBody

            // The character under a point (positionAt answers the nearest gap between two).
            function charAt(x, y) {
                const p = positionAt(x, y)
                const r = positionToRectangle(p)
                return r.x > x && p > 0 ? p - 1 : p
            }
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: mouse => row.body.seekAt(row.index, text.charAt(mouse.x, mouse.y))
                onPositionChanged: mouse => row.body.hoverAt(row.index, text.charAt(mouse.x, mouse.y))
                onExited: row.body.hoverAt(-1, -1)
            }
        }

        // A segment can hold thousands of words (a monologue recognised as one turn): its fields
        // come in runs of `chunkWords`, and a run exists only while it is near the visible part
        // of the list; a run that is away keeps the height it had (or an estimate of it).
        Column {
            id: wordFlow
            visible: row.body.editMode
            width: parent.width
            spacing: Theme.spacingXs
            readonly property int chunkWords: 120
            readonly property var words: row.body.editMode ? row.words : []
            readonly property Flickable view: row.ListView.view
            // Measured heights of runs that were shown, by run.
            property var measured: ({})

            Repeater {
                model: Math.ceil(wordFlow.words.length / wordFlow.chunkWords)
                delegate: Item {
                    id: chunk
                    required property int index
                    objectName: "wordRun_" + index
                    readonly property var chunkWords: wordFlow.words.slice(index * wordFlow.chunkWords,
                                                                           (index + 1) * wordFlow.chunkWords)
                    // Before the column has placed its runs (a later polish) every run is at 0:
                    // until then a run counts as standing after runs of its own estimated height.
                    readonly property real listTop: row.y + wordsArea.y
                                                    + (index > 0 && y === 0 ? index * (wordFlow.measured[index] ?? estimate()) : y)
                    readonly property bool near: {
                        const v = wordFlow.view
                        if (wordFlow.words.length <= wordFlow.chunkWords)
                            return true
                        // Until the row knows its list (not yet while it is being made), only the
                        // first run: never every field of the segment at once.
                        if (!v || v.height <= 0)
                            return index === 0
                        // The height it had when shown (or its estimate): not its current height,
                        // which follows whether its fields exist.
                        const extent = wordFlow.measured[index] ?? estimate()
                        return listTop + extent >= v.contentY - v.height && listTop <= v.contentY + 2 * v.height
                    }
                    // A run with the focus stays, so a word being typed never disappears.
                    property bool holdsFocus: false
                    readonly property bool keep: near || holdsFocus

                    // From the font's size, not its metrics: those read 0 until the font is
                    // loaded, and a run estimated flat would make every run after it look near.
                    function estimate() {
                        let chars = 0
                        for (const w of chunkWords)
                            chars += w.text.length
                        const lineWidth = Math.max(wordFlow.width, 300)
                        const used = chars * 0.6 * Theme.fontBody
                                     + chunkWords.length * (3 * Theme.spacingXs)
                        const lines = Math.max(1, Math.ceil(used / lineWidth))
                        return lines * (1.4 * Theme.fontBody + 2 * Theme.spacingXxs + Theme.spacingXs)
                    }

                    width: wordFlow.width
                    // A run just made has no height until its words flow (a later polish): it
                    // keeps the estimate until then, or every run after it would look near.
                    height: loader.item && loader.item.implicitHeight > 0 ? loader.item.implicitHeight
                                                                          : (wordFlow.measured[index] ?? estimate())

                    Loader {
                        id: loader
                        width: parent.width
                        active: chunk.keep
                        sourceComponent: FocusScope {
                            width: chunk.width
                            implicitHeight: flow.implicitHeight
                            onImplicitHeightChanged: if (implicitHeight > 0) wordFlow.measured[chunk.index] = implicitHeight
                            onActiveFocusChanged: chunk.holdsFocus = activeFocus
                            Flow {
                                id: flow
                                width: parent.width
                                spacing: Theme.spacingXs
                                Repeater {
                                    model: chunk.chunkWords
                                    delegate: TextField {
                                        id: word
                                        required property var modelData
                                        readonly property int mark: row.marks[modelData.index] ?? TranscriptBodyModel.NoMark
                                        objectName: "word_" + modelData.tokenId
                                        text: modelData.text
                                        width: Math.max(contentWidth + leftPadding + rightPadding, 12)
                                        padding: Theme.spacingXxs
                                        leftPadding: Theme.spacingXs
                                        rightPadding: Theme.spacingXs
                                        font.pixelSize: Theme.fontBody
                                        color: modelData.filler ? Theme.fillerText : Theme.text
                                        background: Rectangle {
                                            radius: Theme.radiusS
                                            color: word.mark === TranscriptBodyModel.CurrentMark ? Theme.findHitCurrent
                                                 : word.mark === TranscriptBodyModel.MatchMark ? Theme.findHitMatch
                                                 : word.activeFocus ? Theme.surface : Theme.surfaceMuted
                                            border.color: word.activeFocus ? Theme.focusRing : Theme.transparent
                                        }
                                        onTextEdited: row.body.setWordText(row.index, modelData.index, text)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.border
    }
}
