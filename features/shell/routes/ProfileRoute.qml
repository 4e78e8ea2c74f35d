import QtQuick
import Parlonix.Core
import Parlonix.Profile

// A shell route: this file and its screen family load the first time the route is shown.
ProfileScreen {
    controller: AppRoot.account.profile
}
