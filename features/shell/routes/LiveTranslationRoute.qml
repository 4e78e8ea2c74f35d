import QtQuick
import Parlonix.Core
import Parlonix.Live

// A shell route: this file and its screen family load the first time the route is shown.
LiveTranslationScreen {
    family: AppRoot.live
}
