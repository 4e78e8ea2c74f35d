import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// Offered when a recording opens with unsaved edits kept on this device (the program closed
// before they were saved): restore them, or discard them.
ColumnLayout {
    id: body
    objectName: "draftOffer"
    property DialogRequest request
    // "Restore unsaved edits from 14:32": the time the edits were kept.
    property string restoreLabel
    spacing: Theme.spacingL

    Label {
        objectName: "draftOfferMessage"
        Layout.fillWidth: true
        text: qsTrId("unsavedEditsFoundMessage")
        wrapMode: Text.Wrap
        font.pixelSize: Theme.fontBody
        color: Theme.textSecondary
    }
    RowLayout {
        Layout.alignment: Qt.AlignRight
        spacing: Theme.spacingM
        TextButton {
            objectName: "draftDiscard"
            danger: true
            text: qsTrId("discard")
            onClicked: body.request?.finish("discard")
        }
        TextButton {
            objectName: "draftRestore"
            filled: true
            focus: true
            text: body.restoreLabel
            onClicked: body.request?.finish("restore")
        }
    }
}
