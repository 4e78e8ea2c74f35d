import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// The sign-in screen: the brand gradient with one white card. The session controller drives all
// of it; signing in opens the system browser.
Item {
    id: root
    objectName: "loginScreen"

    required property AuthController auth
    required property string productName
    readonly property bool busy: auth.busy
    readonly property bool showsError: auth.kind === AuthState.AuthUnauthenticated && auth.hasMessage

    BrandGradient {
        anchors.fill: parent
    }

    Rectangle {
        id: card
        objectName: "loginCard"
        anchors.centerIn: parent
        width: 380
        height: content.implicitHeight + 2 * content.anchors.margins
        radius: Theme.cardRadius
        color: Theme.surface

        ColumnLayout {
            id: content
            anchors.fill: parent
            anchors.margins: 32
            spacing: 0

            Image {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 56
                Layout.preferredHeight: 56
                source: "qrc:/assets/images/logo.png"
                sourceSize: Qt.size(112, 112)
                smooth: true
                mipmap: true
            }

            Label {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 16
                text: root.productName
                font.pixelSize: 28
                font.bold: true
                color: Theme.text
            }

            Label {
                Layout.fillWidth: true
                Layout.topMargin: 6
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                //% "Sign in to continue"
                text: qsTrId("signInToContinue")
                font.pixelSize: 15
                color: Theme.textMuted
            }

            Rectangle {
                id: errorBanner
                objectName: "errorBanner"
                visible: root.showsError
                Layout.fillWidth: true
                Layout.topMargin: 20
                implicitHeight: errorRow.implicitHeight + 20
                radius: Theme.buttonRadius
                color: Theme.dangerSurface
                border.color: Theme.dangerBorder

                RowLayout {
                    id: errorRow
                    anchors.fill: parent
                    anchors.margins: 10
                    spacing: 10

                    // The error icon: a red disc with an exclamation mark.
                    Rectangle {
                        Layout.alignment: Qt.AlignTop
                        Layout.topMargin: 1
                        implicitWidth: 18
                        implicitHeight: 18
                        radius: 9
                        color: Theme.danger

                        Label {
                            anchors.centerIn: parent
                            text: "!"
                            color: "white"
                            font.pixelSize: 13
                            font.bold: true
                        }
                    }

                    Label {
                        objectName: "errorMessage"
                        Layout.fillWidth: true
                        text: root.auth.message
                        wrapMode: Text.Wrap
                        color: Theme.dangerText
                        font.pixelSize: 13
                    }
                }
            }

            Button {
                id: signInButton
                objectName: "signInButton"
                Layout.fillWidth: true
                Layout.topMargin: 24
                Layout.preferredHeight: 46
                enabled: !root.busy
                onClicked: root.auth.signIn()

                background: Rectangle {
                    radius: Theme.buttonRadius
                    color: signInButton.down ? Qt.darker(Theme.brand, 1.15)
                                             : signInButton.hovered && signInButton.enabled ? Qt.lighter(Theme.brand, 1.08)
                                                                                            : Theme.brand
                    opacity: signInButton.enabled ? 1 : 0.75
                }

                contentItem: Item {
                    implicitHeight: 46

                    Label {
                        objectName: "signInLabel"
                        anchors.centerIn: parent
                        visible: !root.busy
                        //% "Sign in"
                        text: qsTrId("signIn")
                        color: "white"
                        font.pixelSize: 15
                        font.bold: true
                    }

                    Spinner {
                        objectName: "signInSpinner"
                        anchors.centerIn: parent
                        visible: root.busy
                    }
                }
            }

            Label {
                objectName: "hint"
                Layout.fillWidth: true
                Layout.topMargin: 14
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                //% "Opening your browser…"
                text: root.busy ? qsTrId("openingYourBrowser")
                                  //% "Opens your browser to sign in securely."
                                : qsTrId("signInSecurely")
                font.pixelSize: 13
                color: Theme.textMuted
            }

            // A sign-in waits for the browser for a few minutes at most; the user may give up
            // sooner and get the button back.
            Button {
                objectName: "cancelButton"
                visible: root.auth.kind === AuthState.AuthAuthenticating
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 4
                Layout.bottomMargin: -8
                topInset: 0
                bottomInset: 0
                padding: 4
                flat: true
                //% "Cancel"
                text: qsTrId("cancel")
                font.pixelSize: 13
                palette.windowText: Theme.brand
                onClicked: root.auth.cancelSignIn()
            }
        }
    }
}
