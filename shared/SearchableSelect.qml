import QtQuick
import QtQuick.Controls
import Parlonix.Core

// A drop-down for picking a language from a long list, with a search field. `options` are
// LangOption records (code, label, flag); `value` is the selected code. Picking emits
// `changed(code)`; the control shows the new selection once its owner passes the new `value`.
// Unless its owner fixes the width, the control is as wide as its text needs ("+ Language hint"
// is twice as long in some languages as in English), and never narrower than `minimumWidth`.
Item {
    id: root
    property var options: []
    property string value
    property bool dark: false
    property string placeholder: qsTrId("selectPlaceholder")
    property real minimumWidth: 200
    signal changed(string code)

    // The row under the keyboard highlight, and the panel, for tests and owners.
    readonly property alias highlightedIndex: panel.highlighted
    readonly property alias opened: panel.visible
    readonly property alias matches: filter.matches
    readonly property var selected: {
        filter.options // re-evaluate when the options change
        return filter.optionFor(root.value)
    }
    readonly property bool hasSelection: selected.code !== undefined

    objectName: "searchableSelect"
    implicitWidth: Math.max(minimumWidth,
                            Theme.spacingMl + (closedFlag.visible ? closedFlag.width + Theme.spacingS : 0)
                            + shownText.implicitWidth + Theme.spacingXs + arrow.width + Theme.spacingM)
    implicitHeight: 34

    function open() {
        search.text = ""
        panel.highlighted = 0
        panel.open()
    }
    function pick(index) {
        const rows = filter.matches
        if (rows.length === 0) return
        const row = rows[Math.max(0, Math.min(index, rows.length - 1))]
        root.changed(row.code)
        panel.close()
    }

    OptionFilter {
        id: filter
        options: root.options
        query: search.text
        onQueryChanged: panel.highlighted = 0
    }

    Rectangle {
        id: control
        objectName: "selectControl"
        anchors.fill: parent
        radius: Theme.buttonRadius
        color: root.dark ? Theme.darkControlFill : Theme.surface
        border.width: 1
        border.color: root.dark ? Theme.darkControlBorder : Theme.borderStrong

        Row {
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacingMl
            anchors.right: arrow.left
            anchors.rightMargin: Theme.spacingXs
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spacingS
            LangFlag {
                id: closedFlag
                anchors.verticalCenter: parent.verticalCenter
                visible: root.hasSelection
                flag: root.hasSelection ? root.selected.flag : ""
                size: 13
            }
            Label {
                id: shownText
                objectName: "selectText"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - (closedFlag.visible ? closedFlag.width + parent.spacing : 0)
                text: root.hasSelection ? root.selected.label : root.placeholder
                elide: Text.ElideRight
                font.pixelSize: Theme.fontLabel
                color: root.hasSelection ? (root.dark ? Theme.darkControlText : Theme.text)
                                         : (root.dark ? Theme.darkControlPlaceholder : Theme.textFaint)
            }
        }
        Icon {
            id: arrow
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacingM
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            name: "chevronDown"
            color: root.dark ? Theme.darkControlIcon : Theme.icon
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: panel.visible ? panel.close() : root.open()
        }
    }

    Popup {
        id: panel
        objectName: "selectPanel"
        property int highlighted: 0
        // Top-right corner 4 below the control's bottom-right corner.
        x: root.width - width
        y: root.height + Theme.spacingXs
        width: 260
        padding: Theme.spacingS
        // The rest of the window is covered by a transparent layer: a click there only closes.
        modal: true
        dim: false
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        onOpened: search.forceActiveFocus()

        background: Rectangle {
            radius: Theme.radiusL
            color: Theme.surface
            border.width: 1
            border.color: Theme.border
            Rectangle { // soft shadow
                z: -1
                anchors.fill: parent
                anchors.topMargin: 3
                anchors.margins: -2
                radius: parent.radius + 2
                color: Theme.shadowSoft
            }
        }

        contentItem: Column {
            spacing: Theme.spacingS

            TextField {
                id: search
                objectName: "selectSearch"
                width: parent.width
                leftPadding: 30
                placeholderText: qsTrId("search")
                font.pixelSize: Theme.fontLabel
                selectByMouse: true
                background: Rectangle {
                    implicitHeight: 32
                    radius: Theme.radiusM
                    color: Theme.background
                    border.width: 1
                    // Focused fields are outlined in the brand colour, like every other field.
                    border.color: search.activeFocus ? Theme.brand : Theme.border
                }
                Icon {
                    x: 9
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14
                    height: 14
                    name: "search"
                    color: Theme.iconFaint
                }
                // Up/Down move the highlight with wrap-around, Enter picks, Escape closes; every
                // other key is left to the field.
                Keys.onPressed: event => {
                    const count = filter.matches.length
                    switch (event.key) {
                    case Qt.Key_Down:
                        panel.highlighted = count === 0 ? 0 : (panel.highlighted + 1) % count
                        break
                    case Qt.Key_Up:
                        panel.highlighted = count === 0 ? 0 : (panel.highlighted - 1 + count) % count
                        break
                    case Qt.Key_Return:
                    case Qt.Key_Enter:
                        root.pick(panel.highlighted)
                        break
                    case Qt.Key_Escape:
                        panel.close()
                        break
                    default:
                        return
                    }
                    event.accepted = true
                }
            }

            ListView {
                id: list
                objectName: "selectList"
                width: parent.width
                visible: count > 0
                height: visible ? Math.min(256, contentHeight) : 0
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: filter.matches
                currentIndex: panel.highlighted
                highlightFollowsCurrentItem: false
                ScrollBar.vertical: ScrollBar {}
                onCurrentIndexChanged: positionViewAtIndex(currentIndex, ListView.Contain)

                delegate: Rectangle {
                    id: row
                    required property var modelData
                    required property int index
                    readonly property bool isSelected: modelData.code === root.value
                    objectName: "selectRow"
                    width: list.width
                    height: 32
                    radius: Theme.radiusM
                    color: index === panel.highlighted ? Theme.controlHover : Theme.transparent

                    LangFlag {
                        id: rowFlag
                        x: Theme.spacingM
                        anchors.verticalCenter: parent.verticalCenter
                        flag: row.modelData.flag
                        size: 13
                    }
                    Label {
                        anchors.left: rowFlag.right
                        anchors.leftMargin: Theme.spacingM
                        anchors.right: check.left
                        anchors.rightMargin: Theme.spacingS
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.modelData.label
                        elide: Text.ElideRight
                        font.pixelSize: Theme.fontLabel
                        font.weight: row.isSelected ? Font.DemiBold : Font.Normal
                        color: row.isSelected ? Theme.accent : Theme.text
                    }
                    Icon {
                        id: check
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.spacingS
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14
                        height: 14
                        visible: row.isSelected
                        name: "check"
                        color: Theme.accent
                    }
                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.pick(row.index)
                    }
                }
            }

            Label {
                objectName: "selectNoMatches"
                visible: list.count === 0
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                padding: Theme.spacingMl
                text: qsTrId("noMatches")
                font.pixelSize: Theme.fontLabel
                color: Theme.textFaint
            }
        }
    }
}
