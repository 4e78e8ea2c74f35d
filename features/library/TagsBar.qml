import QtQuick
import QtQuick.Controls
import Parlonix.Core
import Parlonix.Components

// The tags strip: "All Tags" and every tag in the service's order. While the tags first load it
// shows placeholder chips, after a failure a small "Couldn't load tags · Retry"; it takes no room
// at all when the user has no tags.
ListView {
    id: strip
    objectName: "tagsBar"
    required property TagsModel tags
    required property LibraryFilters filters
    readonly property var active: filters.activeTags

    // A reload keeps the chips it had until the new list is there.
    readonly property bool ready: tags.status === TagsModel.Ready
    visible: !ready || tags.count > 0
    implicitHeight: visible ? 36 : 0
    orientation: ListView.Horizontal
    spacing: Theme.spacingM
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: ready && tags.count > 0 ? tags : null

    header: Item {
        width: strip.ready ? allTags.width + strip.spacing : 0
        height: 32
        FilterChip {
            id: allTags
            objectName: "allTagsChip"
            visible: strip.ready
            label: qsTrId("allTags")
            iconName: "tag"
            selected: strip.active.length === 0
            onClicked: strip.filters.showAllTags()
        }
    }
    footer: Item {
        width: strip.ready ? 0 : (strip.tags.status === TagsModel.Loading ? placeholders.width : failure.implicitWidth)
        height: 32
        PlaceholderChips {
            id: placeholders
            objectName: "tagPlaceholders"
            count: 4
            visible: strip.tags.status === TagsModel.Loading
        }
        StripFailure {
            id: failure
            objectName: "tagsFailure"
            visible: strip.tags.status === TagsModel.Failed
            //% "Couldn't load tags"
            text: qsTrId("couldntLoadTags")
            onRetry: strip.tags.invalidate()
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
