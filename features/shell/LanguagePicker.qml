import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// The UI language dialog's list: the five cultures in catalogue order; the row of the language
// the window shows is marked. Choosing a row (the active one too) shows and stores it, tells the
// service while someone is signed in, closes the dialog and confirms with a notice.
ColumnLayout {
    id: picker
    objectName: "languagePicker"
    spacing: 8

    required property ShellGroup frame
    readonly property string activeCode: frame.locale.activeCultureCode

    function pick(code) {
        frame.chooseUiLanguage(code)
        frame.dialogs.pop()
        frame.toasts.success(qsTrId("languageUpdated"), qsTrId("language"))
    }

    Repeater {
        model: picker.frame.locale.cultures
        delegate: ItemDelegate {
            id: row
            required property var modelData
            readonly property bool active: modelData.code === picker.activeCode
            objectName: "culture_" + modelData.code
            Layout.fillWidth: true
            padding: 10
            hoverEnabled: true
            onClicked: picker.pick(modelData.code)
            Accessible.name: modelData.nativeName

            background: Rectangle {
                radius: 10
                color: row.active ? "#EFF6FF" : "#FFFFFF"
                border.width: 1
                border.color: row.active ? "#2563EB" : row.hovered ? "#94A3B8" : "#E2E8F0"
            }
            contentItem: RowLayout {
                spacing: 12
                Rectangle {
                    implicitWidth: flag.implicitWidth + 2
                    implicitHeight: flag.implicitHeight + 2
                    color: "transparent"
                    border.width: 1
                    border.color: "#CBD5E1"
                    radius: 3
                    LangFlag {
                        id: flag
                        anchors.centerIn: parent
                        flag: row.modelData.flag
                        size: 20
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 1
                    Label {
                        Layout.fillWidth: true
                        text: row.modelData.nativeName
                        color: row.active ? "#1D4ED8" : "#0F172A"
                        font.bold: row.active
                        font.pixelSize: 14
                        elide: Text.ElideRight
                    }
                    Label {
                        Layout.fillWidth: true
                        text: row.modelData.englishName
                        color: "#64748B"
                        font.pixelSize: 11
                        elide: Text.ElideRight
                    }
                }
                SidebarIcon {
                    objectName: "activeCheck"
                    visible: row.active
                    Layout.preferredWidth: 18
                    Layout.preferredHeight: 18
                    name: "check"
                    color: "#2563EB"
                    lineWidth: 2.2
                }
            }
        }
    }
}
