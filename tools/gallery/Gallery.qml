import QtQuick
import QtQuick.Controls
import Parlonix.Core
import Parlonix.Components
import Parlonix.Library

// Scenes of the shared components for looking at them offscreen (parlonix-gallery).
ApplicationWindow {
    id: window
    property string scene: "confirm"
    width: 900
    height: 620
    color: Theme.background

    readonly property var languages: [
        { code: "bg", label: "Bulgarian", flag: "🇧🇬" },
        { code: "nl", label: "Dutch", flag: "🇳🇱" },
        { code: "en", label: "English", flag: "🇬🇧" },
        { code: "et", label: "Estonian", flag: "🇪🇪" },
        { code: "fr", label: "French", flag: "🇫🇷" },
        { code: "de", label: "German", flag: "🇩🇪" },
        { code: "hu", label: "Hungarian", flag: "🇭🇺" },
        { code: "it", label: "Italian", flag: "🇮🇹" },
        { code: "lt", label: "Lithuanian", flag: "🇱🇹" },
        { code: "ru", label: "Russian", flag: "🇷🇺" },
        { code: "ga", label: "Irish (a long label that has to be shortened)", flag: "🇮🇪" },
    ]

    ToastOverlay {
        anchors.fill: parent
        controller: AppRoot.shell.toasts
        ModalHost {
            anchors.fill: parent
            service: AppRoot.shell.dialogs

            Column {
                x: Theme.spacing4xl
                y: Theme.spacing4xl
                spacing: Theme.spacingL
                Label { text: "Parlonix components"; font.pixelSize: Theme.fontHeading; font.bold: true; color: Theme.text }
                Label { text: "Routed content stands here."; font.pixelSize: Theme.fontBody; color: Theme.textSubtle }
                Row {
                    spacing: Theme.spacingL
                    Label { text: "Language hint"; font.pixelSize: Theme.fontLabel; color: Theme.textSecondary; anchors.verticalCenter: parent.verticalCenter }
                    SearchableSelect {
                        id: picker
                        objectName: "galleryPicker"
                        width: 220
                        options: window.languages
                        value: "de"
                    }
                }
                Row {
                    spacing: Theme.spacingM
                    Repeater {
                        model: ["🇬🇧", "🇫🇷", "🇮🇹", "🇩🇪", "🇶🇿", "AB"]
                        LangFlag { flag: modelData; size: 18 }
                    }
                }
                Label { text: "Input level (light, 14 high)"; font.pixelSize: Theme.fontLabel; color: Theme.textSecondary }
                VuMeter { width: 240; height: 14; level: 0.72 }
                Rectangle {
                    width: 300
                    height: 64
                    radius: Theme.cardRadius
                    color: Theme.surfaceInverse
                    Column {
                        anchors.centerIn: parent
                        spacing: Theme.spacingS
                        Label { text: "Live dock (dark, 18 high)"; font.pixelSize: Theme.fontCaption; color: Theme.darkControlIcon }
                        VuMeter { width: 260; height: 18; dark: true; level: 0.93 }
                    }
                }
                // Library rows' play controls: the first row is bound to the shared player.
                Column {
                    visible: window.scene === "preview"
                    spacing: Theme.spacingS
                    Repeater {
                        model: [
                            { id: "rec-a", name: "Board meeting" },
                            { id: "rec-b", name: "Customer call – Acme" },
                            { id: "rec-c", name: "Interview with a very long title for the row" },
                        ]
                        Rectangle {
                            required property var modelData
                            width: 420
                            height: 48
                            radius: Theme.buttonRadius
                            color: Theme.surface
                            border.color: Theme.border
                            Row {
                                x: Theme.spacingL
                                spacing: Theme.spacingL
                                anchors.verticalCenter: parent.verticalCenter
                                PreviewCell { preview: AppRoot.library.preview; recordId: modelData.id; audioUrl: "https://cdn.test/" + modelData.id + ".mp3" }
                                Label {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: modelData.name
                                    font.pixelSize: Theme.fontBody
                                    color: Theme.text
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // The upload card, as the application frame places it.
    UploadOverlay {
        anchors.fill: parent
        controller: AppRoot.library.uploadDialog
    }

    Component {
        id: folderList
        Column {
            spacing: Theme.spacingXs
            Repeater {
                model: ["Root (no folder)", "Customer calls", "Team meetings", "Interviews 2024"]
                Rectangle {
                    required property string modelData
                    width: parent.width
                    height: 36
                    radius: Theme.buttonRadius
                    color: index === 1 ? Theme.accentSurface : Theme.surfaceHover
                    required property int index
                    Label { x: Theme.spacingL; anchors.verticalCenter: parent.verticalCenter; text: modelData; font.pixelSize: Theme.fontBody }
                }
            }
        }
    }
    Component {
        id: folderFooter
        Row {
            layoutDirection: Qt.RightToLeft
            padding: Theme.spacingL
            spacing: Theme.spacingM
            Button { text: "Move"; highlighted: true }
            Button { text: "Cancel"; flat: true }
        }
    }

    function prepare() {
        if (scene === "confirm") {
            AppRoot.shell.dialogs.ask("Log out of Parlonix?", "You will need to sign in again to see your transcripts.",
                                "OK", () => {})
        } else if (scene === "toasts") {
            AppRoot.shell.toasts.showDuration = 600000
            AppRoot.shell.toasts.success("Folder created successfully")
            AppRoot.shell.toasts.error(AppRoot.shell.toasts.apiErrorText(402, ""), "Upload failed")
            AppRoot.shell.toasts.info("Transcription started. We will let you know when it is ready.")
        } else if (scene === "modal") {
            AppRoot.shell.dialogs.show(folderList, "Move to folder", 460, folderFooter, () => {})
        } else if (scene === "preview") {
            AppRoot.library.preview.toggleLocalFile("rec-a", "/tmp/board-meeting.wav")
            AppRoot.library.uploadDialog.open("Quarterly review with the regional sales teams (March).mp4", 1572864)
        } else if (scene === "upload-processing") {
            AppRoot.library.uploadDialog.open("Standup.m4a", 0)
            AppRoot.library.uploadDialog.processing()
        } else if (scene === "picker") {
            picker.open()
        }
    }
}
