import QtQuick
import Parlonix.Core
import Parlonix.Library

// A shell route: this file and its screen family load the first time the route is shown.
LibraryScreen {
    family: AppRoot.library
}
