import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core

// The body of the "Public link" dialog. `controller` holds its state: an error, loading, the
// link with its views and actions, or the permission choice and the create button.
Item {
    id: body
    objectName: "shareLinkBody"
    property ShareLinkController controller: null
    readonly property string view: !controller ? "loading"
                                   : controller.hasError ? "error"
                                   : controller.loading ? "loading"
                                   : controller.hasLink ? "link" : "create"
    implicitHeight: body.view === "error" ? errorText.implicitHeight
                  : body.view === "loading" ? 64
                  : body.view === "link" ? linkView.implicitHeight : createView.implicitHeight

    component ActionButton: Button {
        id: button
        property color textColor: "#0F172A"
        // Filled buttons carry the brand colour; the others are outlined.
        property bool filled: false
        property color fill: "#2D6CF6"
        property color borderColor: "#CBD5E1"
        font.pixelSize: 13
        font.weight: Font.DemiBold
        hoverEnabled: true
        contentItem: Label {
            text: button.text
            font: button.font
            color: button.enabled || button.filled ? button.textColor : "#94A3B8"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        background: Rectangle {
            implicitHeight: 36
            implicitWidth: 64
            radius: 8
            color: button.filled ? (button.down ? Qt.darker(button.fill, 1.15) : button.fill)
                                 : (button.down ? "#E2E8F0" : button.hovered ? "#F8FAFC" : "#FFFFFF")
            border.width: button.filled ? 0 : 1
            border.color: button.borderColor
            opacity: button.enabled ? 1 : 0.6
        }
    }

    Label {
        id: errorText
        objectName: "shareError"
        visible: body.view === "error"
        width: parent.width
        text: body.controller?.error ?? ""
        color: "#DC2626"
        font.pixelSize: 14
        wrapMode: Text.Wrap
    }

    BusyIndicator {
        objectName: "shareLoading"
        visible: body.view === "loading"
        running: visible
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        width: 40
        height: 40
    }

    ColumnLayout {
        id: linkView
        objectName: "shareLinkView"
        visible: body.view === "link"
        width: parent.width
        spacing: 12

        Label {
            Layout.fillWidth: true
            text: qsTrId("anyoneWithThisLinkCanView")
            color: "#475569"
            font.pixelSize: 14
            wrapMode: Text.Wrap
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: urlField.implicitHeight + 16
            radius: 8
            color: "#F8FAFC"
            border.color: "#E2E8F0"
            TextEdit {
                id: urlField
                objectName: "shareUrl"
                anchors.fill: parent
                anchors.margins: 8
                text: body.controller?.url ?? ""
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.WrapAnywhere
                color: "#1D4ED8"
                font.pixelSize: 13
            }
        }
        Label {
            objectName: "shareViews"
            Layout.fillWidth: true
            text: body.controller?.viewsText ?? ""
            color: "#64748B"
            font.pixelSize: 13
        }
        Flow {
            Layout.fillWidth: true
            spacing: 8
            ActionButton {
                objectName: "shareCopy"
                text: qsTrId("copyLink")
                textColor: "#FFFFFF"
                filled: true
                onClicked: body.controller?.copyLink()
            }
            ActionButton {
                objectName: "shareEmail"
                text: qsTrId("email")
                onClicked: body.controller?.emailLink()
            }
            ActionButton {
                objectName: "shareOpen"
                text: qsTrId("open")
                onClicked: body.controller?.openLink()
            }
            ActionButton {
                objectName: "shareRevoke"
                text: qsTrId("revoke")
                textColor: "#DC2626"
                borderColor: "#FECACA"
                enabled: !(body.controller?.busy ?? true)
                onClicked: body.controller?.startRevoke()
            }
        }
    }

    ColumnLayout {
        id: createView
        objectName: "shareCreateView"
        visible: body.view === "create"
        width: parent.width
        spacing: 12

        Label {
            Layout.fillWidth: true
            text: qsTrId("noPublicLinkYet")
            color: "#475569"
            font.pixelSize: 14
            wrapMode: Text.Wrap
        }
        Label {
            text: qsTrId("permission")
            color: "#0F172A"
            font.pixelSize: 13
            font.weight: Font.DemiBold
        }
        ComboBox {
            id: permission
            objectName: "sharePermission"
            Layout.fillWidth: true
            font.pixelSize: 14
            model: [qsTrId("permissionViewer"), qsTrId("permissionEditor")]
            currentIndex: (body.controller?.canEdit ?? false) ? 1 : 0
            onActivated: index => { if (body.controller) body.controller.canEdit = index === 1 }
            background: Rectangle {
                implicitHeight: 40
                radius: 8
                color: permission.pressed ? "#F1F5F9" : "#FFFFFF"
                border.width: permission.visualFocus ? 2 : 1
                border.color: permission.visualFocus ? "#93C5FD" : "#CBD5E1"
            }
        }
        ActionButton {
            objectName: "shareCreate"
            Layout.fillWidth: true
            text: (body.controller?.busy ?? false) ? qsTrId("generating") : qsTrId("createShareLink")
            textColor: "#FFFFFF"
            filled: true
            enabled: !(body.controller?.busy ?? true)
            onClicked: body.controller?.startCreate()
        }
    }
}
