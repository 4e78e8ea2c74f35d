import QtQuick
import Parlonix.Core
import Parlonix.Org

// A shell route: this file and its screen family load the first time the route is shown.
OrganizationScreen {
    family: AppRoot.org
}
