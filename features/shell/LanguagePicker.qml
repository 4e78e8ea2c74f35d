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
    spacing: Theme.spacingM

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
            padding: Theme.spacingMl
            hoverEnabled: true
            onClicked: picker.pick(modelData.code)
            Accessible.name: modelData.nativeName

            background: Rectangle {
                radius: Theme.radiusL
                color: row.active ? Theme.accentSurface : Theme.surface
                border.width: 1
                border.color: row.active ? Theme.accent : row.hovered ? Theme.borderHover : Theme.border
            }
            contentItem: RowLayout {
                spacing: Theme.spacingL
                // The flag in a thin grey frame.
                Rectangle {
                    implicitWidth: flag.implicitWidth + 2 * border.width
                    implicitHeight: flag.implicitHeight + 2 * border.width
                    color: Theme.transparent
                    border.width: 1
                    border.color: Theme.borderStrong
                    radius: Theme.radiusXs + border.width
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
                        color: row.active ? Theme.accentText : Theme.text
                        font.bold: row.active
                        font.pixelSize: Theme.fontBody
                        elide: Text.ElideRight
                    }
                    Label {
                        Layout.fillWidth: true
                        text: row.modelData.englishName
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontSmall
                        elide: Text.ElideRight
                    }
                }
                Icon {
                    objectName: "activeCheck"
                    visible: row.active
                    Layout.preferredWidth: 18
                    Layout.preferredHeight: 18
                    name: "check"
                    color: Theme.accent
                }
            }
        }
    }
}
