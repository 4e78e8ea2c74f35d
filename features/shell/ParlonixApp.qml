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
    // Set once a running recording or live session was stopped and saved on the way out.
    property bool activitiesSaved: false

    // Closing the window with unsaved edits asks first, like any other way out of the editor;
    // then, while a recording or a live session runs, whether to stop and save it.
    onClosing: close => {
        if (!leaveConfirmed && router.holdsUnsavedWork()) {
            close.accepted = false
            router.confirmLeave(() => {
                window.leaveConfirmed = true
                window.close()
            })
            return
        }
        if (activitiesSaved) return
        if (!AppRoot.shell.activities.mayClose(() => {
            window.activitiesSaved = true
            window.close()
        }))
            close.accepted = false
    }

    // Ctrl+Q (the platform's quit keys) closes the window the same way, with the same questions.
    Shortcut {
        sequences: [StandardKey.Quit]
        context: Qt.ApplicationShortcut
        onActivated: window.close()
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
                    sourceComponent: window.router.notFound ? window.lazyComponent("NotFoundRoute.qml")
                                   : window.router.insideShell ? window.lazyComponent("SignedInShell.qml")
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

    // The signed-in frame and the page for an unknown location load the first time they are
    // shown, with what they import: start-up builds the login screen only.
    property var lazyComponents: ({})

    function lazyComponent(file) {
        let component = lazyComponents[file]
        if (!component) {
            component = Qt.createComponent(Qt.resolvedUrl(file))
            if (component.status === Component.Error)
                console.error(file + " could not be built: " + component.errorString())
            lazyComponents[file] = component
        }
        return component
    }
}
