import QtQuick
import Parlonix.Core

// A language's flag (when the catalogue knows one) and its name in the UI language ("English",
// "Inglese", or "XX" for a code the catalogue does not know).
Rectangle {
    id: chip
    property string language
    // On a dark panel: translucent, with light text.
    property bool dark: false
    readonly property string flag: SpeakerMarkers.chipFlag(language)

    implicitWidth: row.implicitWidth + 2 * Theme.spacingM
    implicitHeight: row.implicitHeight + 2 * Theme.spacingXxs
    radius: height / 2
    color: dark ? Theme.darkControlFill : Theme.surfaceMuted
    border.color: dark ? Theme.darkControlBorder : Theme.border

    Row {
        id: row
        anchors.centerIn: parent
        spacing: Theme.spacingXs

        LangFlag {
            objectName: "chipFlag"
            visible: chip.flag.length > 0
            anchors.verticalCenter: parent.verticalCenter
            flag: chip.flag
            size: Theme.fontSmall
        }
        Text {
            objectName: "chipName"
            anchors.verticalCenter: parent.verticalCenter
            // Named as the language pickers of the UI language name it; Qt.uiLanguage makes the
            // name follow a change of language.
            text: SpeakerMarkers.chipName(chip.language, Qt.uiLanguage)
            color: chip.dark ? Theme.darkControlText : Theme.textSecondary
            font.pixelSize: Theme.fontCaption
        }
    }
}
