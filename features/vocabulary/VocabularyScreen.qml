import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// The vocabulary at /vocabulary: the words and phrases that steer recognition, as chips; "Add
// word" opens the dialog once the list has loaded. While the list loads the first time a spinner,
// after a failed load why with Retry; a reload keeps the chips on screen.
Rectangle {
    id: screen
    objectName: "vocabularyScreen"
    color: Theme.surface

    required property VocabularyEditor editor
    required property DialogService dialogs

    readonly property VocabularyController vocabulary: editor.vocabulary

    Component.onCompleted: vocabulary.loadAgainIfFailed()

    function openDialog() {
        screen.dialogs.show(dialogComponent, qsTrId("addToVocabulary"), 460, null, null,
                            { editor: screen.editor, dialogs: screen.dialogs })
    }

    Component {
        id: dialogComponent
        VocabularyDialog {}
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacing4xl
        spacing: Theme.spacingXl

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingL
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.spacingXs
                Label {
                    objectName: "vocabularyTitle"
                    text: qsTrId("myVocabularyCard")
                    font.pixelSize: Theme.fontHeading
                    font.weight: Font.Bold
                    color: Theme.text
                }
                Label {
                    Layout.fillWidth: true
                    text: qsTrId("addNamesJargonAndAcronymsToImprove")
                    font.pixelSize: Theme.fontBody
                    color: Theme.textMuted
                    wrapMode: Text.Wrap
                }
            }
            TextButton {
                objectName: "addWordButton"
                filled: true
                iconName: "vocabulary"
                text: qsTrId("addWord")
                enabled: screen.vocabulary.status === VocabularyController.Ready
                onClicked: screen.openDialog()
            }
        }

        BusyIndicator {
            objectName: "vocabularySpinner"
            Layout.alignment: Qt.AlignHCenter
            visible: screen.vocabulary.status === VocabularyController.Loading
            running: visible
        }
        LoadFailure {
            objectName: "vocabularyError"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.spacing3xl
            Layout.preferredWidth: Math.min(480, parent.width)
            visible: screen.vocabulary.status === VocabularyController.Failed
            title: qsTrId("couldntLoadVocabulary")
            reason: screen.vocabulary.errorText
            onRetry: screen.vocabulary.invalidate()
        }
        Rectangle {
            objectName: "vocabularyEmpty"
            Layout.fillWidth: true
            visible: screen.vocabulary.status === VocabularyController.Ready && screen.vocabulary.words.length === 0
            implicitHeight: emptyText.implicitHeight + 2 * Theme.spacing3xl
            radius: Theme.cardRadius
            color: Theme.surfaceMuted
            border.color: Theme.border
            Label {
                id: emptyText
                anchors.centerIn: parent
                text: qsTrId("noVocabularyTermsYet")
                font.pixelSize: Theme.fontBody
                color: Theme.textMuted
            }
        }
        ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: screen.vocabulary.status === VocabularyController.Ready && screen.vocabulary.words.length > 0
            clip: true
            contentWidth: availableWidth
            Flow {
                objectName: "vocabularyChips"
                width: parent.width
                spacing: Theme.spacingM
                Repeater {
                    model: screen.vocabulary.words
                    WordChip {
                        required property string modelData
                        word: modelData
                        enabledRemove: !screen.editor.busy
                        onRemoveRequested: word => screen.editor.removeFromScreen(word)
                    }
                }
            }
        }
        Item {
            Layout.fillHeight: true
            visible: !(screen.vocabulary.status === VocabularyController.Ready && screen.vocabulary.words.length > 0)
        }
    }
}
