import QtQuick
import Parlonix.Core

// The frame of the signed-in routes with the screen of the current one. Each screen's route file,
// and the screen family's module it imports, load the first time the route is shown.
AppShell {
    id: signedIn
    screen: screenComponent(AppRoot.shell.router.screen)
    location: AppRoot.shell.router.location
    frame: AppRoot.shell
    session: AppRoot.session
    uploadFlow: AppRoot.library.uploadFlow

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
