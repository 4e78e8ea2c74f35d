import QtQuick
import Parlonix.Core

// "Speaker 2" (in the UI language) in the speaker's own colours; on a dark panel white text over the speaker's colour.
Rectangle {
    id: pill
    property string speaker
    property bool dark: false

    implicitWidth: label.implicitWidth + 2 * Theme.spacingM
    implicitHeight: label.implicitHeight + 2 * Theme.spacingXxs
    radius: height / 2
    color: SpeakerMarkers.pillBackground(speaker, dark)

    Text {
        id: label
        objectName: "pillLabel"
        anchors.centerIn: parent
        // Qt.uiLanguage: the text follows a change of the UI language.
        text: SpeakerMarkers.pillText(pill.speaker, Qt.uiLanguage)
        color: SpeakerMarkers.pillForeground(pill.speaker, pill.dark)
        font.pixelSize: Theme.fontCaption
        font.bold: true
    }
}
