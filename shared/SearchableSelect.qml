import QtQuick
import QtQuick.Controls
import Parlonix.Core

// A drop-down for picking a language from a long list, with a search field. `options` are
// LangOption records (code, label, flag); `value` is the selected code. Picking emits
// `changed(code)`; the control shows the new selection once its owner passes the new `value`.
Item {
    id: root
    property var options: []
    property string value
    property bool dark: false
    property string placeholder: qsTrId("selectPlaceholder")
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
    implicitWidth: 200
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
        radius: 8
        color: root.dark ? Qt.rgba(1, 1, 1, 0.06) : "#FFFFFF"
        border.width: 1
        border.color: root.dark ? Qt.rgba(1, 1, 1, 0.16) : "#CBD5E1"

        Row {
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.right: arrow.left
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            LangFlag {
                id: closedFlag
                anchors.verticalCenter: parent.verticalCenter
                visible: root.hasSelection
                flag: root.hasSelection ? root.selected.flag : ""
                size: 13
            }
            Label {
                objectName: "selectText"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - (closedFlag.visible ? closedFlag.width + parent.spacing : 0)
                text: root.hasSelection ? root.selected.label : root.placeholder
                elide: Text.ElideRight
                font.pixelSize: 13
                color: root.hasSelection ? (root.dark ? "#FFFFFF" : "#0F172A")
                                         : (root.dark ? Qt.rgba(1, 1, 1, 0.5) : "#94A3B8")
            }
        }
        Canvas {
            id: arrow
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 10
            height: 6
            property color tint: root.dark ? "#E2E8F0" : "#475569"
            onTintChanged: requestPaint()
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                ctx.strokeStyle = tint
                ctx.lineWidth = 1.6
                ctx.lineCap = "round"
                ctx.beginPath()
                ctx.moveTo(1, 1)
                ctx.lineTo(width / 2, height - 1)
                ctx.lineTo(width - 1, 1)
                ctx.stroke()
            }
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
        y: root.height + 4
        width: 260
        padding: 6
        // The rest of the window is covered by a transparent layer: a click there only closes.
        modal: true
        dim: false
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        onOpened: search.forceActiveFocus()

        background: Rectangle {
            radius: 10
            color: "#FFFFFF"
            border.width: 1
            border.color: "#E2E8F0"
            Rectangle { // soft shadow
                z: -1
                anchors.fill: parent
                anchors.topMargin: 3
                anchors.margins: -2
                radius: 12
                color: "#140F172A"
            }
        }

        contentItem: Column {
            spacing: 6

            TextField {
                id: search
                objectName: "selectSearch"
                width: parent.width
                leftPadding: 30
                placeholderText: qsTrId("search")
                font.pixelSize: 13
                selectByMouse: true
                background: Rectangle {
                    implicitHeight: 32
                    radius: 6
                    color: "#F8FAFC"
                    border.width: 1
                    border.color: search.activeFocus ? "#93C5FD" : "#E2E8F0"
                }
                // Magnifier.
                Item {
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    width: 13
                    height: 13
                    Rectangle {
                        width: 9
                        height: 9
                        radius: 4.5
                        color: "transparent"
                        border.width: 1.6
                        border.color: "#94A3B8"
                    }
                    Rectangle {
                        x: 7.5
                        y: 9
                        width: 5
                        height: 1.8
                        radius: 1
                        rotation: 45
                        color: "#94A3B8"
                        antialiasing: true
                    }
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
                    radius: 6
                    color: index === panel.highlighted ? "#F1F5F9" : "transparent"

                    LangFlag {
                        id: rowFlag
                        x: 8
                        anchors.verticalCenter: parent.verticalCenter
                        flag: row.modelData.flag
                        size: 13
                    }
                    Label {
                        anchors.left: rowFlag.right
                        anchors.leftMargin: 8
                        anchors.right: check.left
                        anchors.rightMargin: 6
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.modelData.label
                        elide: Text.ElideRight
                        font.pixelSize: 13
                        font.weight: row.isSelected ? Font.DemiBold : Font.Normal
                        color: row.isSelected ? "#2563EB" : "#0F172A"
                    }
                    Canvas {
                        id: check
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        width: 12
                        height: 10
                        visible: row.isSelected
                        onPaint: {
                            const ctx = getContext("2d")
                            ctx.reset()
                            ctx.strokeStyle = "#2563EB"
                            ctx.lineWidth = 1.8
                            ctx.lineCap = "round"
                            ctx.lineJoin = "round"
                            ctx.beginPath()
                            ctx.moveTo(1, 5)
                            ctx.lineTo(4.5, 8.5)
                            ctx.lineTo(11, 1.5)
                            ctx.stroke()
                        }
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
                padding: 10
                text: qsTrId("noMatches")
                font.pixelSize: 13
                color: "#94A3B8"
            }
        }
    }
}
