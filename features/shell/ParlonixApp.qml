import QtQuick
import QtQuick.Controls
import Parlonix.Core
import Parlonix.Components

// The root view: the main window and whatever the current location shows.
ApplicationWindow {
    id: window
    objectName: "mainWindow"
    title: AppRoot.productName
    width: 1280
    height: 800
    minimumWidth: 960
    minimumHeight: 600
    visible: false

    PlaceholderScreen {
        anchors.fill: parent
        title: AppRoot.productName
    }
}
