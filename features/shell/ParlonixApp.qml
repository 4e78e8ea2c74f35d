import QtQuick
import QtQuick.Controls
import Parlonix.Core
import Parlonix.Components
import Parlonix.Auth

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
        // Files dropped anywhere on the signed-in window upload as if picked. Built once the user
        // is inside the shell (the login screen has no uploads), with the library's module.
        Loader {
            anchors.fill: parent
            active: window.router.insideShell
            source: Qt.resolvedUrl("routes/UploadLayer.qml")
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

    // The screen of each shell route. A route's file, and the screen family's module it imports,
    // load the first time the route is shown: start-up builds the login screen only.
    readonly property var routeFiles: ({
        "LibraryScreen": "routes/LibraryRoute.qml",
        "RecorderScreen": "routes/RecorderRoute.qml",
        "RecordingsScreen": "routes/RecordingsRoute.qml",
        "EditorScreen": "routes/EditorRoute.qml",
        "OrganizationScreen": "routes/OrganizationRoute.qml",
        "SettingsScreen": "routes/SettingsRoute.qml",
        "ProfileScreen": "routes/ProfileRoute.qml",
        "BillingScreen": "routes/BillingRoute.qml",
        "VocabularyScreen": "routes/VocabularyRoute.qml",
        "HomeScreen": "routes/HomeRoute.qml",
        "LiveTranslationScreen": "routes/LiveTranslationRoute.qml"
    })
    property var routeComponents: ({})

    function screenComponent(name) {
        const file = routeFiles[name]
        if (!file) return null
        let component = routeComponents[name]
        if (!component) {
            component = Qt.createComponent(Qt.resolvedUrl(file))
            if (component.status === Component.Error)
                console.error("The screen " + name + " could not be built: " + component.errorString())
            routeComponents[name] = component
        }
        return component
    }
}
