import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core

// The body of the "Export transcript" dialog: one row per file format, each with its badge and
// label. Choosing a row closes the dialog with the format's code.
Item {
    id: picker
    objectName: "exportFormatPicker"
    // The rows to offer; {code, labelKey, icon, color} each.
    property var formats: AppRoot.exportFlow.formatRows
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 2

        Repeater {
            model: picker.formats
            delegate: ItemDelegate {
                id: row
                required property var modelData
                required property int index
                objectName: "exportFormat_" + modelData.code
                Layout.fillWidth: true
                implicitHeight: 44
                focus: index === 0
                hoverEnabled: true
                leftPadding: 10
                rightPadding: 10
                onClicked: AppRoot.dialogs.pop(modelData.code)
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()

                background: Rectangle {
                    radius: 8
                    color: row.down ? "#E2E8F0" : (row.hovered || row.visualFocus) ? "#F1F5F9" : "transparent"
                }
                contentItem: RowLayout {
                    spacing: 12
                    Rectangle {
                        // A file badge in the format's colour.
                        Layout.preferredWidth: 34
                        Layout.preferredHeight: 26
                        radius: 6
                        color: row.modelData.color
                        Label {
                            anchors.centerIn: parent
                            text: row.modelData.icon
                            color: "#FFFFFF"
                            font.pixelSize: 10
                            font.weight: Font.Bold
                        }
                    }
                    Label {
                        objectName: "exportFormatLabel"
                        Layout.fillWidth: true
                        text: qsTrId(row.modelData.labelKey)
                        font.pixelSize: 14
                        color: "#0F172A"
                        elide: Text.ElideRight
                    }
                }
            }
        }
    }
}
