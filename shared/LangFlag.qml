import QtQuick
import Parlonix.Core

// A language's flag: the picture of a country's flag (4:3, rounded by 2) for a text of two
// regional-indicator letters, or the text itself, at font size `size`, for anything else or
// when no picture exists for the country.
Item {
    id: root
    property string flag
    property real size: 13
    readonly property bool showsPicture: picture.available
    readonly property alias countryCode: picture.countryCode

    implicitWidth: showsPicture ? Math.round(size * 4 / 3) : text.implicitWidth
    implicitHeight: showsPicture ? size : text.implicitHeight

    FlagPicture {
        id: picture
        objectName: "flagPicture"
        anchors.centerIn: parent
        width: Math.round(root.size * 4 / 3)
        height: root.size
        radius: Theme.radiusXs
        flag: root.flag
        visible: available
    }
    Text {
        id: text
        objectName: "flagText"
        anchors.centerIn: parent
        visible: !picture.available
        text: root.flag
        font.pixelSize: root.size
    }
}
