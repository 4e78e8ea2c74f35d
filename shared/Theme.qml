pragma Singleton
import QtQuick

// The one light theme. The brand colour is the seed of everything blue; the sizes are those every
// screen shares.
QtObject {
    readonly property color brand: "#2D6CF6"
    // The brand gradient runs from the top left to the bottom right.
    readonly property color gradientStart: "#02487F"
    readonly property color gradientEnd: "#2D6CF6"
    readonly property color border: "#E2E8F0"

    readonly property int buttonRadius: 8
    readonly property int buttonMinHeight: 36
    readonly property int dialogRadius: 16
    readonly property int cardRadius: 12
    readonly property int menuRadius: 8
    readonly property int toolTipDelay: 400

    readonly property color background: "#F8FAFC"
    readonly property color surface: "#FFFFFF"
    readonly property color text: "#0F172A"
    readonly property color textMuted: "#64748B"
    readonly property color sidebar: "#0B2545"
    readonly property color danger: "#DC2626"
    readonly property color dangerSurface: "#FEF2F2"
    readonly property color dangerBorder: "#FECACA"
    readonly property color dangerText: "#B91C1C"
}
