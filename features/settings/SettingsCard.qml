import QtQuick
import QtQuick.Layouts
import Parlonix.Core

// A white card with a thin border whose rows stack, separated by thin lines (the rows add them).
Rectangle {
    id: card
    default property alias rows: column.data
    Layout.fillWidth: true
    implicitHeight: column.implicitHeight
    radius: Theme.cardRadius
    color: Theme.surface
    border.color: Theme.border

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0
    }
}
