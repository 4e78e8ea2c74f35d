import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// The body of the "Add to vocabulary" dialog: a field (80 characters at most) with the focus,
// Enter adds and keeps the focus for the next word, "Add word" adds; below, the dialog's own list
// as removable chips. Until the list has loaded nothing can be added: the list's place shows that
// it loads, or why it did not load with Retry.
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
            enabled: dialogModel.canAdd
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
    RowLayout {
        objectName: "vocabularyDialogLoading"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.spacingS
        visible: dialogModel.state === VocabularyDialogModel.Loading
        spacing: Theme.spacingS
        RingSpinner {
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
        }
        Label {
            //% "Loading your vocabulary…"
            text: qsTrId("loadingYourVocabulary")
            font.pixelSize: Theme.fontLabel
            color: Theme.textMuted
        }
    }
    LoadFailure {
        objectName: "vocabularyDialogFailure"
        Layout.fillWidth: true
        visible: dialogModel.state === VocabularyDialogModel.Failed
        compact: true
        //% "Couldn't load your vocabulary"
        title: qsTrId("couldntLoadVocabulary")
        reason: dialogModel.errorText
        onRetry: dialogModel.retry()
    }
    Label {
        objectName: "vocabularyDialogEmpty"
        visible: dialogModel.state === VocabularyDialogModel.Ready && dialogModel.words.length === 0
        text: qsTrId("noVocabularyTermsYet")
        font.pixelSize: Theme.fontLabel
        color: Theme.textFaint
    }
    ScrollView {
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(160, dialogChips.implicitHeight)
        visible: dialogModel.state === VocabularyDialogModel.Ready && dialogModel.words.length > 0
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
                    enabledRemove: dialogModel.canAdd
                    onRemoveRequested: word => dialogModel.remove(word)
                }
            }
        }
    }
}
