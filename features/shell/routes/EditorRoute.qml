import QtQuick
import Parlonix.Core
import Parlonix.Editor

// A shell route: this file and its screen family load the first time the route is shown.
EditorScreen {
    family: AppRoot.editor
    // Read once: the screen is rebuilt for every location.
    recordId: AppRoot.shell.router.params.id ?? ""
}
