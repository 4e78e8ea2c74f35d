import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// One pane of the translation screen: a header with the pane's flag and title (and, as the
// owner wishes, a picker or a close button at its right end) over the pane's text. While the
// text is empty the pane shows `emptyText` centred (or nothing); the owner puts the transcript
// view in as the pane's content.
Rectangle {
    id: pane
    property string title
    property string flag
    property bool closable: false
    property bool empty: true
    property string emptyText
    // Items at the right end of the header (the single mode's target picker).
    property alias headerTools: tools.data
    default property alias content: body.data
    signal closeClicked()

    radius: Theme.cardRadius
    color: Theme.livePane
    border.width: 1
    border.color: Theme.livePaneBorder

    RowLayout {
        id: header
        objectName: "paneHeader"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.spacingL
        height: 34
        spacing: Theme.spacingM

        LangFlag {
            objectName: "paneFlag"
            visible: pane.flag.length > 0
            flag: pane.flag
            size: 14
        }
        Label {
            objectName: "paneTitle"
            Layout.fillWidth: true
            text: pane.title
            color: Theme.liveText
            font.pixelSize: Theme.fontLabel
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
        Row {
            id: tools
            spacing: Theme.spacingS
        }
        AbstractButton {
            id: closeButton
            objectName: "paneClose"
            visible: pane.closable
            implicitWidth: 24
            implicitHeight: 24
            hoverEnabled: true
            Accessible.name: qsTrId("close")
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("close")
            ToolTip.delay: Theme.toolTipDelay
            background: Rectangle {
                radius: Theme.radiusM
                color: closeButton.hovered ? Theme.liveHover : Theme.transparent
            }
            contentItem: Item {
                Icon {
                    anchors.centerIn: parent
                    width: 11
                    height: 11
                    name: "close"
                    color: Theme.darkControlIcon
                }
            }
            onClicked: pane.closeClicked()
        }
    }

    Item {
        id: body
        objectName: "paneBody"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spacingL
        clip: true

        Label {
            objectName: "paneEmptyText"
            anchors.fill: parent
            visible: pane.empty && pane.emptyText.length > 0
            text: pane.emptyText
            color: Theme.liveTextMuted
            font.pixelSize: Theme.fontBody
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
        }
    }
}
