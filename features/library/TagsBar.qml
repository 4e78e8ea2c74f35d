import QtQuick
import QtQuick.Controls
import Parlonix.Core
import Parlonix.Components

// The tags strip: "All Tags" and every tag in the service's order. It takes no room at all while
// there are no tags (none yet, or the list failed to load).
ListView {
    id: strip
    objectName: "tagsBar"
    required property TagsModel tags
    required property LibraryFilters filters
    readonly property var active: filters.activeTags

    // A reload keeps the chips it had until the new list is there.
    visible: tags.count > 0 && !tags.failed
    implicitHeight: visible ? 36 : 0
    orientation: ListView.Horizontal
    spacing: Theme.spacingM
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: visible ? tags : null

    header: Item {
        width: allTags.width + strip.spacing
        height: 32
        FilterChip {
            id: allTags
            objectName: "allTagsChip"
            label: qsTrId("allTags")
            iconName: "tag"
            selected: strip.active.length === 0
            onClicked: strip.filters.showAllTags()
        }
    }
    delegate: FilterChip {
        required property string tagId
        required property string name
        required property color color
        required property int fileCount
        objectName: "tagChip_" + tagId
        label: name + " (" + fileCount + ")"
        dot: true
        accent: color
        selected: strip.active.indexOf(tagId) >= 0
        onClicked: strip.filters.toggleTag(tagId)
    }
}
