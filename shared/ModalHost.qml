import QtQuick
import QtQuick.Controls
import Parlonix.Core

// Shows the dialogs that C++ code and screens request through the dialog service: confirmations
// and modal dialogs, each over the whole window. Wrap it around the routed content once per
// window (a second host would show every dialog twice).
Item {
    id: host
    default property alias content: contentArea.data
    required property DialogService service
    // The dialogs on screen, oldest first.
    property var dialogs: []

    Item {
        id: contentArea
        anchors.fill: parent
    }

    // Dialogs are created with the host as parent, which fills the window, so they centre in it.
    Component { id: confirmComponent; ConfirmDialog {} }
    Component { id: modalComponent; AppModal {} }

    Connections {
        target: host.service
        function onRequested(request) { host.present(request) }
    }

    function present(request) {
        const component = request.kind === DialogRequest.Confirm ? confirmComponent : modalComponent
        const dialog = component.createObject(host, { request: request })
        if (!dialog) {
            request.finish()
            return
        }
        host.dialogs = host.dialogs.concat([dialog])
        dialog.closed.connect(() => {
            // A dialog still open when the window goes closes after the host is gone.
            if (host)
                host.dialogs = host.dialogs.filter(d => d !== dialog)
            dialog.destroy()
        })
        dialog.open()
    }
}
