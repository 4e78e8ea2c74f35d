import QtQuick
import QtQuick.Controls
import Parlonix.Core
import Parlonix.Components

// The live transcript as it grows, grouped into speaker turns.
//
//     import Parlonix.Live
//     LiveTranscriptView {
//         live: family.live          // a LiveController: the view follows its transcript
//         translation: false         // false: the spoken words; true: the translation into
//         language: ""               //   `language` (a code such as "de")
//         fontSize: 16; dark: false; showSpeakers: true; showLanguage: true
//         layout: MarkerLayout.Inline // Inline, Block or Continuous
//         margin: 16
//     }
//
// `turns` is the view's LiveTurnModel (C++ may feed it a transcript with setTranscript instead
// of `live`). The view keeps the newest text in sight: after every change it jumps to the end,
// unless the user has scrolled up to read; it follows again once they are back at the bottom
// (`following` tells which).
Item {
    id: view
    property LiveController live: null
    property bool translation: false
    property string language: ""
    property int fontSize: Theme.fontTitle
    property bool dark: false
    property bool showSpeakers: true
    property bool showLanguage: true
    property int layout: MarkerLayout.Inline
    property int margin: Theme.spacingXl

    readonly property alias turns: turnModel
    readonly property alias following: list.following
    readonly property color textColor: dark ? Theme.darkControlText : Theme.text

    LiveTurnModel {
        id: turnModel
        live: view.live
        translation: view.translation
        language: view.language
        flowing: view.layout === MarkerLayout.Continuous
    }

    ListView {
        id: list
        objectName: "liveTurnList"
        anchors.fill: parent
        clip: true
        model: turnModel
        topMargin: view.margin
        bottomMargin: view.margin
        spacing: view.layout === MarkerLayout.Continuous ? 0 : Theme.spacingL
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
            id: scrollBar
            onPressedChanged: if (!pressed) list.following = list.atEnd()
        }

        // True while the newest text is kept in sight.
        property bool following: true
        property bool jumping: false

        function atEnd() {
            return contentY + height >= contentHeight + originY + bottomMargin - 2
        }
        function jumpToEnd() {
            if (!following || count === 0) return
            jumping = true
            positionViewAtEnd()
            // The view's end leaves out the bottom margin; the scroll area's end includes it.
            const bottom = contentHeight + originY + bottomMargin - height
            if (bottom > contentY) contentY = bottom
            jumping = false
        }
        function renewed() {
            Qt.callLater(jumpToEnd)
        }

        // The user scrolls (wheel, drag, flick, scroll bar): reading further up pauses following,
        // coming back to the bottom resumes it.
        onMovementStarted: following = false
        onMovementEnded: following = atEnd()
        onContentYChanged: {
            if (!jumping && (scrollBar.pressed || moving)) following = atEnd()
        }
        onCountChanged: renewed()
        onHeightChanged: renewed()
        Connections {
            target: turnModel
            function onUpdated() { list.renewed() }
            function onModelReset() { list.renewed() }
        }
        Connections {
            target: view
            function onFontSizeChanged() { list.renewed() }
            function onLayoutChanged() { list.renewed() }
            function onShowSpeakersChanged() { list.renewed() }
            function onShowLanguageChanged() { list.renewed() }
            function onMarginChanged() { list.renewed() }
        }

        delegate: Item {
            id: row
            required property int index
            required property string speaker
            required property string language
            required property string text
            required property bool partial
            required property bool turnStart
            required property var segments

            readonly property bool hasSpeaker: view.showSpeakers && speaker.length > 0
            readonly property bool hasLanguage: view.showLanguage && language.length > 0
            readonly property bool hasMarkers: hasSpeaker || hasLanguage
            readonly property real textOpacity: partial ? Theme.interimOpacity : 1

            objectName: "liveTurn" + index
            x: view.margin
            width: list.width - 2 * view.margin
            height: view.layout === MarkerLayout.Continuous ? paragraph.height
                  : view.layout === MarkerLayout.Block ? blockColumn.height
                  : Math.max(inlineMarkers.height, inlineText.height)

            // Inline: the markers in a row to the left, the text wrapping under itself. A later
            // piece of a long turn keeps the markers' room (drawn invisibly) so its lines align.
            Row {
                id: inlineMarkers
                objectName: "inlineMarkers"
                visible: view.layout === MarkerLayout.Inline && row.hasMarkers
                opacity: row.turnStart ? 1 : 0
                spacing: Theme.spacingS
                SpeakerPill {
                    objectName: "pill"
                    visible: row.hasSpeaker
                    speaker: row.speaker
                    dark: view.dark
                }
                LanguageChip {
                    objectName: "chip"
                    visible: row.hasLanguage
                    language: row.language
                    dark: view.dark
                }
            }
            Text {
                id: inlineText
                objectName: "turnText"
                visible: view.layout === MarkerLayout.Inline
                x: inlineMarkers.visible ? inlineMarkers.width + Theme.spacingS : 0
                width: row.width - x
                text: visible ? row.text : ""
                wrapMode: Text.Wrap
                color: view.textColor
                opacity: row.textOpacity
                font.pixelSize: view.fontSize
            }

            // Block: the markers wrap in a line above the text.
            Column {
                id: blockColumn
                visible: view.layout === MarkerLayout.Block
                width: row.width
                spacing: Theme.spacingXs
                Flow {
                    objectName: "blockMarkers"
                    visible: row.turnStart && row.hasMarkers
                    width: parent.width
                    spacing: Theme.spacingS
                    SpeakerPill {
                        objectName: "pill"
                        visible: row.hasSpeaker
                        speaker: row.speaker
                        dark: view.dark
                    }
                    LanguageChip {
                        objectName: "chip"
                        visible: row.hasLanguage
                        language: row.language
                        dark: view.dark
                    }
                }
                Text {
                    objectName: "turnText"
                    width: parent.width
                    text: blockColumn.visible ? row.text : ""
                    wrapMode: Text.Wrap
                    color: view.textColor
                    opacity: row.textOpacity
                    font.pixelSize: view.fontSize
                }
            }

            // Continuous: one flowing paragraph; a marker stands only where a turn begins.
            Text {
                id: paragraph
                objectName: "paragraph"
                visible: view.layout === MarkerLayout.Continuous
                width: row.width
                textFormat: Text.RichText
                wrapMode: Text.Wrap
                text: visible ? turnModel.paragraphHtml(row.segments, view.showSpeakers, view.showLanguage,
                                                        view.dark, view.textColor, Theme.interimOpacity,
                                                        Qt.uiLanguage)
                              : ""
                font.pixelSize: view.fontSize
            }
        }
    }
}
