import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// The body of the "Public link" dialog. `controller` holds its state: an error, loading, the
// link with its views and actions, or the permission choice and the create button.
Item {
    id: body
    objectName: "shareLinkBody"
    property ShareLinkController controller: null
    readonly property int view: controller ? controller.view : ShareLinkController.Loading
    implicitHeight: body.view === ShareLinkController.Error ? errorText.implicitHeight
                  : body.view === ShareLinkController.Loading ? 64
                  : body.view === ShareLinkController.Link ? linkView.implicitHeight : createView.implicitHeight

    component ActionButton: Button {
        id: button
        property color textColor: Theme.text
        // Filled buttons carry the brand colour; the others are outlined.
        property bool filled: false
        property color borderColor: Theme.borderStrong
        font.pixelSize: Theme.fontLabel
        font.weight: Font.DemiBold
        hoverEnabled: true
        contentItem: Label {
            text: button.text
            font: button.font
            color: button.enabled || button.filled ? button.textColor : Theme.textFaint
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        background: Rectangle {
            implicitHeight: Theme.buttonMinHeight
            implicitWidth: 64
            radius: Theme.buttonRadius
            color: button.filled ? (button.down ? Theme.brandPressed : button.hovered ? Theme.brandHover : Theme.brand)
                                 : (button.down ? Theme.controlPressed : button.hovered ? Theme.surfaceHover : Theme.surface)
            border.width: button.filled ? 0 : 1
            border.color: button.borderColor
            opacity: button.enabled ? 1 : 0.6
        }
    }

    Label {
        id: errorText
        objectName: "shareError"
        visible: body.view === ShareLinkController.Error
        width: parent.width
        text: body.controller?.error ?? ""
        color: Theme.danger
        font.pixelSize: Theme.fontBody
        wrapMode: Text.Wrap
    }

    BusyIndicator {
        objectName: "shareLoading"
        visible: body.view === ShareLinkController.Loading
        running: visible
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.spacingM
        width: 40
        height: 40
    }

    ColumnLayout {
        id: linkView
        objectName: "shareLinkView"
        visible: body.view === ShareLinkController.Link
        width: parent.width
        spacing: Theme.spacingL

        Label {
            Layout.fillWidth: true
            text: qsTrId("anyoneWithThisLinkCanView")
            color: Theme.textSubtle
            font.pixelSize: Theme.fontBody
            wrapMode: Text.Wrap
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: urlField.implicitHeight + 2 * urlField.anchors.margins
            radius: Theme.buttonRadius
            color: Theme.background
            border.color: Theme.border
            TextEdit {
                id: urlField
                objectName: "shareUrl"
                anchors.fill: parent
                anchors.margins: Theme.spacingM
                text: body.controller?.url ?? ""
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.WrapAnywhere
                color: Theme.accentText
                font.pixelSize: Theme.fontLabel
            }
        }
        Label {
            objectName: "shareViews"
            Layout.fillWidth: true
            text: body.controller?.viewsText ?? ""
            color: Theme.textMuted
            font.pixelSize: Theme.fontLabel
        }
        Flow {
            Layout.fillWidth: true
            spacing: Theme.spacingM
            ActionButton {
                objectName: "shareCopy"
                text: qsTrId("copyLink")
                textColor: Theme.textOnAccent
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
                textColor: Theme.danger
                borderColor: Theme.dangerBorder
                enabled: !(body.controller?.busy ?? true)
                onClicked: body.controller?.startRevoke()
            }
        }
    }

    ColumnLayout {
        id: createView
        objectName: "shareCreateView"
        visible: body.view === ShareLinkController.Create
        width: parent.width
        spacing: Theme.spacingL

        Label {
            Layout.fillWidth: true
            text: qsTrId("noPublicLinkYet")
            color: Theme.textSubtle
            font.pixelSize: Theme.fontBody
            wrapMode: Text.Wrap
        }
        Label {
            text: qsTrId("permission")
            color: Theme.text
            font.pixelSize: Theme.fontLabel
            font.weight: Font.DemiBold
        }
        ComboBox {
            id: permission
            objectName: "sharePermission"
            Layout.fillWidth: true
            font.pixelSize: Theme.fontBody
            model: [qsTrId("permissionViewer"), qsTrId("permissionEditor")]
            currentIndex: (body.controller?.canEdit ?? false) ? 1 : 0
            onActivated: index => { if (body.controller) body.controller.canEdit = index === 1 }
            background: Rectangle {
                implicitHeight: 40
                radius: Theme.buttonRadius
                color: permission.pressed ? Theme.controlHover : Theme.surface
                border.width: permission.visualFocus ? 2 : 1
                border.color: permission.visualFocus ? Theme.focusRing : Theme.borderStrong
            }
        }
        ActionButton {
            objectName: "shareCreate"
            Layout.fillWidth: true
            text: (body.controller?.busy ?? false) ? qsTrId("generating") : qsTrId("createShareLink")
            textColor: Theme.textOnAccent
            filled: true
            enabled: !(body.controller?.busy ?? true)
            onClicked: body.controller?.startCreate()
        }
    }
}
