import QtQuick
import QtQuick.Controls
import Parlonix.Core
import Parlonix.Components
import Parlonix.Auth
import Parlonix.Library
import Parlonix.Editor
import Parlonix.Ai
import Parlonix.Recorder
import Parlonix.Org
import Parlonix.Settings
import Parlonix.Profile
import Parlonix.Billing
import Parlonix.Vocabulary
import Parlonix.Dashboard
import Parlonix.Live

// The root view: the main window, the page builder and the screen of the current location.
ApplicationWindow {
    id: window
    objectName: "mainWindow"
    title: AppRoot.shell.productName
    width: 1280
    height: 800
    minimumWidth: 960
    minimumHeight: 600
    visible: false
    color: Theme.background

    palette.highlight: Theme.brand
    palette.link: Theme.brand
    palette.window: Theme.background
    palette.base: Theme.surface
    palette.text: Theme.text
    palette.windowText: Theme.text
    palette.mid: Theme.border

    readonly property Router router: AppRoot.shell.router
    // Set once the user saved or discarded unsaved edits on the way out.
    property bool leaveConfirmed: false

    // Closing the window with unsaved edits asks first, like any other way out of the editor.
    onClosing: close => {
        if (leaveConfirmed || !router.holdsUnsavedWork()) return
        close.accepted = false
        router.confirmLeave(() => {
            window.leaveConfirmed = true
            window.close()
        })
    }

    // ---- Page builder ----
    // The routed content, wrapped from the inside out in the notice overlay, the upload
    // progress overlay and a transparent surface. With no content yet the loader is an empty
    // box of zero size.
    Item {
        id: surface
        objectName: "pageSurface"
        anchors.fill: parent

        ToastOverlay {
            anchors.fill: parent
            controller: AppRoot.shell.toasts

            ModalHost {
                objectName: "modalHost"
                anchors.fill: parent
                service: AppRoot.shell.dialogs

                Loader {
                    id: routedContent
                    objectName: "routedContent"
                    anchors.fill: parent
                    sourceComponent: window.router.notFound ? notFoundComponent
                                   : window.router.insideShell ? shellComponent
                                   : loginComponent
                }
            }
        }

        // The upload progress card at the bottom left, over the routed content.
        // Files dropped anywhere on the signed-in window upload as if picked.
        UploadOverlay {
            objectName: "uploadOverlay"
            anchors.fill: parent
            controller: AppRoot.library.uploadDialog
            flow: AppRoot.library.uploadFlow
        }
    }

    // ---- Routes ----
    Component {
        id: loginComponent
        LoginScreen {
            auth: AppRoot.session.auth
            productName: AppRoot.shell.productName
        }
    }

    Component {
        id: shellComponent
        AppShell {
            screen: window.screenComponent(window.router.screen)
            location: window.router.location
            frame: AppRoot.shell
            session: AppRoot.session
            uploadFlow: AppRoot.library.uploadFlow
        }
    }

    Component {
        id: notFoundComponent
        NotFoundView {
            location: window.router.location
            router: window.router
        }
    }

    // The screen of each shell route.
    function screenComponent(name) {
        switch (name) {
        case "LibraryScreen":
            return libraryComponent
        case "RecorderScreen":
            return recorderComponent
        case "RecordingsScreen":
            return recordingsComponent
        case "EditorScreen":
            return editorComponent
        case "OrganizationScreen":
            return organizationComponent
        case "SettingsScreen":
            return settingsComponent
        case "ProfileScreen":
            return profileComponent
        case "BillingScreen":
            return billingComponent
        case "VocabularyScreen":
            return vocabularyComponent
        case "HomeScreen":
            return homeComponent
        case "LiveTranslationScreen":
            return liveTranslationComponent
        }
        return null
    }

    Component {
        id: libraryComponent
        LibraryScreen {
            family: AppRoot.library
        }
    }

    Component {
        id: editorComponent
        EditorScreen {
            family: AppRoot.editor
            // Read once: the screen is rebuilt for every location.
            recordId: window.router.params.id ?? ""
        }
    }

    Component {
        id: recorderComponent
        RecorderScreen {
            family: AppRoot.recorder
        }
    }

    Component {
        id: recordingsComponent
        RecordingsScreen {
            family: AppRoot.recorder
        }
    }

    Component {
        id: organizationComponent
        OrganizationScreen {
            family: AppRoot.org
        }
    }

    Component {
        id: settingsComponent
        SettingsScreen {
            controller: AppRoot.settings.screen
        }
    }

    Component {
        id: profileComponent
        ProfileScreen {
            controller: AppRoot.account.profile
        }
    }

    Component {
        id: billingComponent
        BillingScreen {
            controller: AppRoot.account.billing
        }
    }

    Component {
        id: vocabularyComponent
        VocabularyScreen {
            editor: AppRoot.account.vocabularyEditor
            dialogs: AppRoot.account.dialogs
        }
    }

    Component {
        id: homeComponent
        HomeScreen {
            family: AppRoot.dashboard
        }
    }

    Component {
        id: liveTranslationComponent
        LiveTranslationScreen {
            family: AppRoot.live
        }
    }
}
