import QtQuick
import Parlonix.Core

// The page for a location no route matches.
NotFoundView {
    location: AppRoot.shell.router.location
    router: AppRoot.shell.router
}
