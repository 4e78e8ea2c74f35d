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
    // Still being transcribed on the service (the screen looks again until it is done).
    required property bool processing
    required property LibraryScreenController controller
    required property TagsModel tags
    required property ExportFlow exportFlow
    required property PreviewController preview
    // The dialogs of the row's move and tags actions are the screen's.
    signal moveRequested()
    signal tagsRequested()

    readonly property bool selected: controller.selection.indexOf(recordId) >= 0

    // Below this width the actions fold into one menu, so the title keeps room to be read.
    readonly property int actionsCollapseWidth: 1180
    readonly property bool compact: width < actionsCollapseWidth
    readonly property var actions: [
        { key: "aiTitle", icon: "sparkle", text: qsTrId("makeAiTitle") },
        { key: "details", icon: "eye", text: qsTrId("viewDetails") },
        { key: "download", icon: "download", text: qsTrId("downloadAudio") },
        { key: "export", icon: "export", text: qsTrId("exportTranscript") },
        { key: "move", icon: "folder", text: qsTrId("moveToFolder") },
        { key: "tags", icon: "tag", text: qsTrId("manageTags") },
        //% "Delete"
        { key: "delete", icon: "trash", text: qsTrId("delete"), danger: true }
    ]

    function trigger(key) {
        switch (key) {
        case "aiTitle": controller.startAiTitle(recordId); break
        case "details": controller.open(recordId); break
        case "download": controller.startDownloadAudio(recordId, audioUrl); break
        // The screen is the flow's context: closing it ends the flow quietly.
        case "export": exportFlow.exportTranscript(fileName, recordId, row.ListView.view); break
        case "move": moveRequested(); break
        case "tags": tagsRequested(); break
        case "delete": controller.startDelete(recordId); break
        }
    }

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
            objectName: "rowNumber"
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
                // A long name takes a second line before it is cut; the whole name is in the
                // tooltip.
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                property bool mayElide: true // the user's own data, of any length
                maximumLineCount: 2
                font.pixelSize: Theme.fontBody
                font.weight: Font.DemiBold
                color: titleTap.hovered ? Theme.brand : Theme.text
                ToolTip.visible: titleTap.hovered && truncated
                ToolTip.text: row.fileName
                ToolTip.delay: Theme.toolTipDelay
                HoverHandler { id: titleTap; cursorShape: Qt.PointingHandCursor }
                TapHandler { onTapped: row.controller.open(row.recordId) }
            }
            RowLayout {
                objectName: "rowProcessing"
                visible: row.processing
                spacing: Theme.spacingXs
                RingSpinner {
                    Layout.preferredWidth: 12
                    Layout.preferredHeight: 12
                    lineWidth: 1.5
                }
                Label {
                    text: qsTrId("transcribing")
                    font.pixelSize: Theme.fontCaption
                    color: Theme.textMuted
                }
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
                    property bool mayElide: true // the user's own data, of any length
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
            Layout.preferredWidth: 120 // "2026-12-15 09:30" is 117 px in the UI font
            text: row.dateText
            font.pixelSize: Theme.fontLabel
            color: Theme.textSecondary
        }
        // The tags wrap onto a second line; what does not fit in two lines is counted ("+3").
        Flow {
            id: tagFlow
            objectName: "rowTags"
            readonly property int chipHeight: 20
            readonly property int chipMaxWidth: 88
            readonly property int perLine: Math.max(1, Math.floor((width + spacing) / (chipMaxWidth + spacing)))
            readonly property var strip: row.tags.count >= 0 ? row.tags.chipStripFor(row.tagIds, 2 * perLine)
                                                                  : ({ chips: [], more: "" })
            // Gives way first when the window is narrow.
            Layout.fillWidth: true
            Layout.minimumWidth: chipMaxWidth
            Layout.preferredWidth: 2 * chipMaxWidth + spacing
            Layout.maximumWidth: 2 * chipMaxWidth + spacing
            Layout.alignment: Qt.AlignVCenter
            spacing: Theme.spacingXs
            Repeater {
                model: tagFlow.strip.chips
                delegate: Rectangle {
                    required property var modelData
                    objectName: "tagChip"
                    height: tagFlow.chipHeight
                    width: Math.min(chipRow.implicitWidth + 2 * Theme.spacingS, tagFlow.chipMaxWidth)
                    radius: height / 2
                    color: Theme.tint(modelData.color)
                    Row {
                        id: chipRow
                        x: Theme.spacingS
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: Theme.spacingXs
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 6
                            height: 6
                            radius: height / 2
                            color: modelData.color
                        }
                        Label {
                            width: Math.min(implicitWidth, tagFlow.chipMaxWidth - 2 * Theme.spacingS - 6 - chipRow.spacing)
                            text: modelData.name
                            elide: Text.ElideRight
                            property bool mayElide: true // the user's own data, of any length
                            font.pixelSize: Theme.fontSmall
                            color: modelData.color
                        }
                    }
                }
            }
            Rectangle {
                objectName: "moreTags"
                visible: tagFlow.strip.more.length > 0
                height: tagFlow.chipHeight
                width: moreLabel.implicitWidth + 2 * Theme.spacingS
                radius: height / 2
                color: Theme.surfaceMuted
                Label {
                    id: moreLabel
                    anchors.centerIn: parent
                    text: tagFlow.strip.more
                    font.pixelSize: Theme.fontSmall
                    color: Theme.textMuted
                }
            }
        }

        // All seven actions where the row is wide; where it is narrower the title needs the room,
        // and they collapse into one "⋯" menu.
        Row {
            objectName: "rowActions"
            visible: !row.compact
            spacing: Theme.spacingXxs
            Repeater {
                model: row.actions
                delegate: IconButton {
                    required property var modelData
                    objectName: modelData.key + "Button"
                    iconName: modelData.icon
                    iconColor: modelData.danger ? Theme.danger : Theme.icon
                    tip: modelData.text
                    onClicked: row.trigger(modelData.key)
                }
            }
        }
        IconButton {
            id: moreButton
            objectName: "moreActionsButton"
            visible: row.compact
            iconName: "more"
            //% "More actions"
            tip: qsTrId("moreActions")
            onClicked: actionsMenu.open()

            Menu {
                id: actionsMenu
                objectName: "rowActionsMenu"
                y: moreButton.height
                x: moreButton.width - width
                Repeater {
                    model: row.actions
                    delegate: MenuItem {
                        required property var modelData
                        objectName: modelData.key + "Action"
                        text: modelData.text
                        font.pixelSize: Theme.fontLabel
                        onTriggered: row.trigger(modelData.key)
                        contentItem: Row {
                            spacing: Theme.spacingMl
                            Icon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: modelData.icon
                                color: modelData.danger ? Theme.danger : Theme.icon
                            }
                            Label {
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData.text
                                font.pixelSize: Theme.fontLabel
                                color: modelData.danger ? Theme.dangerText : Theme.text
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
