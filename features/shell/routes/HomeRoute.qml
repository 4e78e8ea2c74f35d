import QtQuick
import Parlonix.Core
import Parlonix.Dashboard

// A shell route: this file and its screen family load the first time the route is shown.
HomeScreen {
    family: AppRoot.dashboard
}
