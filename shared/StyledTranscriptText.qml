import QtQuick
import QtQuick.Controls
import Parlonix.Core

// A finished transcript given as text ("S1 [EN] …" blocks): each turn with its speaker pill and
// language chip, then its selectable text; a text without any header shows as it is.
Column {
    id: root
    property string text
    // Accepted for the callers' convenience; turns are always drawn at the body size.
    property real fontSize: Theme.fontBody

    spacing: Theme.spacingMl

    StyledTranscriptModel {
        id: turns
        text: root.text
    }

    TextEdit {
        objectName: "plainText"
        visible: turns.plain
        width: root.width
        readOnly: true
        selectByMouse: true
        wrapMode: TextEdit.Wrap
        text: root.text
        color: Theme.text
        font.pixelSize: Theme.fontBody
    }

    Repeater {
        model: turns.plain ? null : turns
        delegate: Column {
            id: turn
            required property string speaker
            required property string language
            required property string turnText
            width: root.width
            spacing: Theme.spacingXs
            objectName: "turn"

            Row {
                spacing: Theme.spacingS
                visible: turn.speaker.length > 0 || turn.language.length > 0
                SpeakerPill {
                    visible: turn.speaker.length > 0
                    speaker: turn.speaker
                }
                LanguageChip {
                    visible: turn.language.length > 0
                    language: turn.language
                }
            }
            TextEdit {
                objectName: "turnText"
                width: root.width
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                text: turn.turnText
                color: Theme.text
                font.pixelSize: Theme.fontBody
            }
        }
    }
}
