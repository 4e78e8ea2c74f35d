import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// The body of the "Tags" dialog for one recording: create tags on the way, tick the recording's
// tags and save them.
ColumnLayout {
    id: body
    objectName: "manageTagsDialog"
    required property LibraryFamily family
    property string recordId
    property string fileName
    property var tagIds: []
    spacing: Theme.spacingMl

    ManageTagsSession {
        id: session
        family: body.family
        recordId: body.recordId
        initialTagIds: body.tagIds
        onCreated: nameField.clear()
        onSaved: body.family.dialogs.pop()
    }

    Label {
        objectName: "tagsHeading"
        Layout.fillWidth: true
        text: session.headingText(body.fileName)
        elide: Text.ElideRight
        property bool mayElide: true // the user's own data, of any length
        color: Theme.textMuted
        font.pixelSize: Theme.fontLabel
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spacingM
        TextField {
            id: nameField
            objectName: "tagNameField"
            Layout.fillWidth: true
            placeholderText: qsTrId("enterTagName")
            maximumLength: 20
            onAccepted: session.startQuickCreate(text)
        }
        Button {
            objectName: "newTagButton"
            text: "+ " + qsTrId("newTag")
            onClicked: session.startQuickCreate(nameField.text)
        }
    }
    ScrollView {
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(280, Math.max(tagColumn.implicitHeight, 24))
        clip: true
        ColumnLayout {
            id: tagColumn
            width: parent.width
            spacing: 0
            Label {
                visible: session.tags.length === 0
                text: qsTrId("noTagsYet")
                color: Theme.textMuted
                font.pixelSize: Theme.fontLabel
            }
            Repeater {
                model: session.tags
                delegate: RowLayout {
                    required property var modelData
                    Layout.fillWidth: true
                    spacing: Theme.spacingM
                    CheckBox {
                        objectName: "tagRow_" + modelData.id
                        checked: session.selected.indexOf(modelData.id) >= 0
                        onToggled: session.setSelected(modelData.id, checked)
                        Accessible.name: modelData.name
                    }
                    Rectangle { Layout.preferredWidth: 8; Layout.preferredHeight: 8; radius: height / 2; color: modelData.color }
                    Label { Layout.fillWidth: true; text: modelData.name; elide: Text.ElideRight; property bool mayElide: true; font.pixelSize: Theme.fontBody }
                    Label { text: "(" + modelData.fileCount + ")"; color: Theme.textMuted; font.pixelSize: Theme.fontCaption }
                }
            }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spacingM
        Item { Layout.fillWidth: true }
        Button {
            objectName: "tagsCancel"
            text: qsTrId("cancel")
            flat: true
            onClicked: body.family.dialogs.pop()
        }
        Button {
            objectName: "tagsSave"
            enabled: !session.saving
            text: session.saving ? "" : qsTrId("save")
            highlighted: true
            onClicked: session.startSave()
            BusyIndicator {
                anchors.centerIn: parent
                width: 20
                height: 20
                visible: session.saving
                running: visible
            }
        }
    }
}
