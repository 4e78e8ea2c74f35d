import QtQuick
import Parlonix.Core
import Parlonix.Settings

// A shell route: this file and its screen family load the first time the route is shown.
SettingsScreen {
    controller: AppRoot.settings.screen
}
