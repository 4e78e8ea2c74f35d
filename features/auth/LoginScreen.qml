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
            anchors.margins: Theme.spacing4xl
            spacing: 0

            Image {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 56
                Layout.preferredHeight: 56
                source: "image://asset/images/logo.png"
                sourceSize: Qt.size(112, 112)
                smooth: true
                mipmap: true
            }

            Label {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.spacingXl
                text: root.productName
                font.pixelSize: Theme.fontDisplay
                font.bold: true
                color: Theme.text
            }

            Label {
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacingS
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                //% "Sign in to continue"
                text: qsTrId("signInToContinue")
                font.pixelSize: Theme.fontLead
                color: Theme.textMuted
            }

            Rectangle {
                id: errorBanner
                objectName: "errorBanner"
                visible: root.showsError
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacingXxl
                implicitHeight: errorRow.implicitHeight + 2 * errorRow.anchors.margins
                radius: Theme.buttonRadius
                color: Theme.dangerSurface
                border.color: Theme.dangerBorder

                RowLayout {
                    id: errorRow
                    anchors.fill: parent
                    anchors.margins: Theme.spacingMl
                    spacing: Theme.spacingMl

                    // The error icon: a red disc with an exclamation mark.
                    Rectangle {
                        Layout.alignment: Qt.AlignTop
                        Layout.topMargin: 1
                        implicitWidth: 18
                        implicitHeight: 18
                        radius: width / 2
                        color: Theme.danger

                        Label {
                            anchors.centerIn: parent
                            text: "!"
                            color: Theme.textOnAccent
                            font.pixelSize: Theme.fontLabel
                            font.bold: true
                        }
                    }

                    Label {
                        objectName: "errorMessage"
                        Layout.fillWidth: true
                        text: root.auth.message
                        wrapMode: Text.Wrap
                        color: Theme.dangerText
                        font.pixelSize: Theme.fontLabel
                    }

                    // The stored session was kept while Parlonix was out of reach: try it again.
                    Button {
                        objectName: "retryRestoreButton"
                        visible: root.auth.canRetryRestore
                        Layout.alignment: Qt.AlignVCenter
                        topInset: 0
                        bottomInset: 0
                        padding: Theme.spacingXs
                        flat: true
                        text: qsTrId("retry")
                        font.pixelSize: Theme.fontLabel
                        font.bold: true
                        palette.windowText: Theme.brand
                        onClicked: root.auth.retryRestore()
                    }
                }
            }

            Button {
                id: signInButton
                objectName: "signInButton"
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacing3xl
                Layout.preferredHeight: 46
                enabled: !root.busy
                onClicked: root.auth.signIn()

                background: Rectangle {
                    radius: Theme.buttonRadius
                    color: signInButton.down ? Theme.brandPressed
                                             : signInButton.hovered && signInButton.enabled ? Theme.brandHover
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
                        color: Theme.textOnAccent
                        font.pixelSize: Theme.fontLead
                        font.bold: true
                    }

                    RingSpinner {
                        objectName: "signInSpinner"
                        anchors.centerIn: parent
                        width: 20
                        height: 20
                        lineWidth: 2.5
                        color: Theme.textOnAccent
                        visible: root.busy
                    }
                }
            }

            Label {
                objectName: "hint"
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacingL + Theme.spacingXxs
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                //% "Opening your browser…"
                text: root.busy ? qsTrId("openingYourBrowser")
                                  //% "Opens your browser to sign in securely."
                                : qsTrId("signInSecurely")
                font.pixelSize: Theme.fontLabel
                color: Theme.textMuted
            }

            // After a few seconds of waiting: the sign-in address, for a user whose browser did
            // not open (none configured, or one that refuses to start). The answer still comes
            // back to this app, from whichever browser on this machine opens it.
            ColumnLayout {
                objectName: "signInLinkBox"
                visible: root.auth.signInLink.length > 0
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacingXl
                spacing: Theme.spacingS

                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    //% "If your browser didn't open, paste this link into it"
                    text: qsTrId("browserDidNotOpen")
                    font.pixelSize: Theme.fontLabel
                    color: Theme.textSecondary
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacingS

                    TextField {
                        id: linkField
                        objectName: "signInLinkField"
                        Layout.fillWidth: true
                        readOnly: true
                        selectByMouse: true
                        text: root.auth.signInLink
                        // The start of the address (the provider's host) is what a user checks.
                        onTextChanged: cursorPosition = 0
                        font.pixelSize: Theme.fontCaption
                        color: Theme.textSecondary
                        background: Rectangle {
                            radius: Theme.radiusM
                            color: Theme.surfaceMuted
                            border.color: linkField.activeFocus ? Theme.focusRing : Theme.border
                        }
                    }

                    Button {
                        id: copyLinkButton
                        objectName: "copyLinkButton"
                        //% "Copy link"
                        text: root.auth.signInLinkCopied ? qsTrId("linkCopied") : qsTrId("copyLink")
                        font.pixelSize: Theme.fontLabel
                        onClicked: root.auth.copySignInLink()
                        contentItem: Label {
                            text: copyLinkButton.text
                            font: copyLinkButton.font
                            color: Theme.accentText
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                        background: Rectangle {
                            implicitHeight: Theme.buttonMinHeight
                            radius: Theme.radiusM
                            color: copyLinkButton.down ? Theme.controlPressed
                                                       : copyLinkButton.hovered ? Theme.accentSurface : Theme.surface
                            border.color: Theme.accentBorder
                        }
                    }
                }
            }

            // A sign-in waits for the browser for a few minutes at most; the user may give up
            // sooner and get the button back.
            Button {
                objectName: "cancelButton"
                visible: root.auth.kind === AuthState.AuthAuthenticating
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.spacingXs
                Layout.bottomMargin: -Theme.spacingM
                topInset: 0
                bottomInset: 0
                padding: Theme.spacingXs
                flat: true
                //% "Cancel"
                text: qsTrId("cancel")
                font.pixelSize: Theme.fontLabel
                palette.windowText: Theme.brand
                onClicked: root.auth.cancelSignIn()
            }
        }
    }
}
