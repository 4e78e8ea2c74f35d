import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// The body of the "Add to vocabulary" dialog: a field (80 characters at most) with the focus,
// Enter adds and keeps the focus for the next word, "Add word" adds; below, the dialog's own list
// as removable chips.
ColumnLayout {
    id: body
    objectName: "vocabularyDialog"
    property VocabularyEditor editor
    property DialogService dialogs

    spacing: Theme.spacingM

    VocabularyDialogModel {
        id: dialogModel
        objectName: "vocabularyDialogModel"
        editor: body.editor
        onClearField: focus => {
            wordField.clear()
            if (focus) wordField.forceActiveFocus()
        }
    }
    property alias model: dialogModel

    Label {
        text: qsTrId("wordOrPhrase")
        font.pixelSize: Theme.fontLabel
        font.weight: Font.DemiBold
        color: Theme.textSecondary
    }
    TextField {
        id: wordField
        objectName: "vocabularyWordField"
        Layout.fillWidth: true
        Layout.preferredWidth: 400
        maximumLength: 80
        focus: true
        selectByMouse: true
        Component.onCompleted: forceActiveFocus()
        onAccepted: dialogModel.add(text, true)
    }
    Label {
        Layout.fillWidth: true
        text: qsTrId("pressEnterToAddMultipleInA")
        font.pixelSize: Theme.fontCaption
        color: Theme.textMuted
        wrapMode: Text.Wrap
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spacingM
        Item { Layout.fillWidth: true }
        TextButton {
            objectName: "vocabularyCancel"
            text: qsTrId("cancel")
            onClicked: body.dialogs.pop()
        }
        TextButton {
            objectName: "vocabularyAdd"
            filled: true
            busy: dialogModel.busy
            text: qsTrId("addWord")
            onClicked: dialogModel.add(wordField.text, false)
        }
    }
    Rectangle {
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacingS
        implicitHeight: 1
        color: Theme.border
    }
    Label {
        text: dialogModel.caption
        font.pixelSize: Theme.fontCaption
        font.weight: Font.DemiBold
        color: Theme.textMuted
    }
    Label {
        objectName: "vocabularyDialogEmpty"
        visible: dialogModel.words.length === 0
        text: qsTrId("noVocabularyTermsYet")
        font.pixelSize: Theme.fontLabel
        color: Theme.textFaint
    }
    ScrollView {
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(160, dialogChips.implicitHeight)
        visible: dialogModel.words.length > 0
        clip: true
        contentWidth: availableWidth
        Flow {
            id: dialogChips
            objectName: "vocabularyDialogChips"
            width: parent.width
            spacing: Theme.spacingS
            Repeater {
                model: dialogModel.words
                WordChip {
                    required property string modelData
                    word: modelData
                    enabledRemove: !dialogModel.busy
                    onRemoveRequested: word => dialogModel.remove(word)
                }
            }
        }
    }
}
