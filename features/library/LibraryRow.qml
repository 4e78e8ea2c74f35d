import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// One recording of the library list: check box, number, title (and its folder), duration, date,
// tags and the row's actions.
Rectangle {
    id: row
    required property int index
    required property string recordId
    required property string fileName
    required property string dateText
    required property string durationLabel
    required property bool inFolder
    required property string folderName
    required property string audioUrl
    required property var tagIds
    required property LibraryScreenController controller
    required property TagsModel tags
    required property ExportFlow exportFlow
    required property PreviewController preview
    // The dialogs of the row's move and tags actions are the screen's.
    signal moveRequested()
    signal tagsRequested()

    readonly property bool selected: controller.selection.indexOf(recordId) >= 0
    readonly property var tagChips: tags.count >= 0 ? tags.chipsFor(tagIds) : []

    objectName: "libraryRow_" + recordId
    implicitHeight: 60
    color: selected ? Theme.accentSurface : hover.hovered ? Theme.surfaceHover : Theme.surface

    HoverHandler { id: hover }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.spacingL
        anchors.rightMargin: Theme.spacingL
        spacing: Theme.spacingL

        CheckBox {
            objectName: "rowCheck"
            checked: row.selected
            onToggled: row.controller.setSelected(row.recordId, checked)
            Accessible.name: row.fileName
        }
        Label {
            Layout.preferredWidth: 28
            text: row.index + 1
            color: Theme.textMuted
            font.pixelSize: Theme.fontLabel
            horizontalAlignment: Text.AlignRight
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.minimumWidth: 100
            Layout.preferredWidth: 240
            spacing: Theme.spacingXxs
            Label {
                objectName: "rowTitle"
                Layout.fillWidth: true
                text: row.fileName
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: Theme.fontBody
                font.weight: Font.DemiBold
                color: titleTap.hovered ? Theme.brand : Theme.text
                HoverHandler { id: titleTap; cursorShape: Qt.PointingHandCursor }
                TapHandler { onTapped: row.controller.open(row.recordId) }
            }
            RowLayout {
                visible: row.inFolder && row.folderName.length > 0
                spacing: Theme.spacingXs
                Icon {
                    Layout.preferredWidth: 12
                    Layout.preferredHeight: 12
                    name: "folder"
                    color: Theme.textMuted
                }
                Label {
                    Layout.fillWidth: true
                    text: row.folderName
                    elide: Text.ElideRight
                    font.pixelSize: Theme.fontCaption
                    color: Theme.textMuted
                }
            }
        }
        PreviewCell {
            preview: row.preview
            recordId: row.recordId
            audioUrl: row.audioUrl
        }
        Label {
            objectName: "rowDuration"
            Layout.preferredWidth: 64
            text: row.durationLabel
            font.pixelSize: Theme.fontLabel
            color: Theme.textSecondary
        }
        Label {
            objectName: "rowDate"
            Layout.preferredWidth: 116
            text: row.dateText
            font.pixelSize: Theme.fontLabel
            color: Theme.textSecondary
        }
        Row {
            objectName: "rowTags"
            // Gives way first when the window is narrow.
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            Layout.preferredWidth: 180
            Layout.maximumWidth: 180
            clip: true
            spacing: Theme.spacingXs
            Repeater {
                model: row.tagChips
                delegate: Rectangle {
                    required property var modelData
                    height: 20
                    width: chipRow.implicitWidth + 2 * Theme.spacingS
                    radius: height / 2
                    color: Theme.tint(modelData.color)
                    Row {
                        id: chipRow
                        anchors.centerIn: parent
                        spacing: Theme.spacingXs
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 6
                            height: 6
                            radius: height / 2
                            color: modelData.color
                        }
                        Label {
                            text: modelData.name
                            font.pixelSize: Theme.fontSmall
                            color: modelData.color
                        }
                    }
                }
            }
        }
        Row {
            spacing: Theme.spacingXxs
            IconButton {
                objectName: "aiTitleButton"
                iconName: "sparkle"
                tip: qsTrId("makeAiTitle")
                onClicked: row.controller.startAiTitle(row.recordId)
            }
            IconButton {
                objectName: "detailsButton"
                iconName: "eye"
                tip: qsTrId("viewDetails")
                onClicked: row.controller.open(row.recordId)
            }
            IconButton {
                objectName: "downloadButton"
                iconName: "download"
                tip: qsTrId("downloadAudio")
                onClicked: row.controller.startDownloadAudio(row.recordId, row.audioUrl)
            }
            IconButton {
                objectName: "exportButton"
                iconName: "export"
                tip: qsTrId("exportTranscript")
                // The screen is the flow's context: closing it ends the flow quietly.
                onClicked: row.exportFlow.exportTranscript(row.fileName, row.recordId, row.ListView.view)
            }
            IconButton {
                objectName: "moveButton"
                iconName: "folder"
                tip: qsTrId("moveToFolder")
                onClicked: row.moveRequested()
            }
            IconButton {
                objectName: "tagsButton"
                iconName: "tag"
                tip: qsTrId("manageTags")
                onClicked: row.tagsRequested()
            }
            IconButton {
                objectName: "deleteButton"
                iconName: "trash"
                iconColor: Theme.danger
                tip: "Delete"
                onClicked: row.controller.startDelete(row.recordId)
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
