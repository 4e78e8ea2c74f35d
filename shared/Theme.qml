pragma Singleton
import QtQuick

// The one light theme: every colour, type size, spacing, corner radius and duration the screens
// use, named by what it is for. Screens never hold a literal colour or type size; a new look is a
// new role here (or an existing one reused), so one change reaches every screen. The brand colour
// is the seed of everything blue.
QtObject {
    // ---- Brand and accent ----
    readonly property color brand: "#2D6CF6"
    // A blue-filled button under the pointer (the expand button: pressed), and pressed.
    readonly property color brandHover: "#1D4ED8"
    readonly property color brandPressed: "#1E40AF"
    // The deep blue of the sidebar and the start of the brand gradient.
    readonly property color brandDeep: "#02487F"
    // The brand gradient runs from the top left to the bottom right.
    readonly property color gradientStart: brandDeep
    readonly property color gradientEnd: brand
    // What is chosen or active: check marks, the active row's border, the avatar, the button that
    // brings the sidebar back.
    readonly property color accent: "#2563EB"
    // Blue text on a light surface: links, the active language's name.
    readonly property color accentText: "#1D4ED8"
    // Selected rows, the upload badge, the play button of the playing row.
    readonly property color accentSurface: "#EFF6FF"
    readonly property color accentBorder: "#BFDBFE"
    // The ring around a control that has the keyboard focus.
    readonly property color focusRing: "#93C5FD"

    // ---- Surfaces ----
    // No paint at all: a background that shows only under the pointer, a shape without a fill.
    readonly property color transparent: "transparent"
    readonly property color background: "#F8FAFC"
    readonly property color surface: "#FFFFFF"
    // A white control under the pointer (chips, rows, outlined buttons). Read-only and search
    // fields set into a white surface take the background colour.
    readonly property color surfaceHover: "#F8FAFC"
    // A quiet fill: the resting play button, the light level meter's track.
    readonly property color surfaceMuted: "#F1F5F9"
    // A flat button or a list row under the pointer (or highlighted), and pressed.
    readonly property color controlHover: "#F1F5F9"
    readonly property color controlPressed: "#E2E8F0"
    // The dark bar over a light screen (the bulk actions), its hovered buttons and their outline.
    readonly property color surfaceInverse: "#0F172A"
    readonly property color surfaceInverseHover: "#1E293B"
    readonly property color borderInverse: "#475569"
    // The pale fill behind something drawn in its own colour (a tag, a selected folder chip).
    function tint(ownColor) {
        return Qt.rgba(ownColor.r, ownColor.g, ownColor.b, 0.12)
    }
    // The veil behind a modal dialog.
    readonly property color scrim: "#80000000"
    // The window's veil while files are dragged over it to upload.
    readonly property color dropVeil: "#1F2D6CF6"
    // Floating cards cast two shadows: a soft wide one and a near one.
    readonly property color shadowSoft: "#140F172A"
    readonly property color shadowNear: "#1A0F172A"

    // ---- Text and icons ----
    readonly property color text: "#0F172A"
    readonly property color textSecondary: "#334155"
    readonly property color textSubtle: "#475569"
    readonly property color textMuted: "#64748B"
    // Placeholders, disabled labels, the idle play read-out.
    readonly property color textFaint: "#94A3B8"
    // Text and marks on a coloured fill (brand, danger, notice badges, the dark bar).
    readonly property color textOnAccent: "#FFFFFF"
    // Line icons on light surfaces.
    readonly property color icon: "#475569"
    readonly property color iconFaint: "#94A3B8"

    // ---- Lines ----
    // Lines, borders and the unfilled part of a progress bar.
    readonly property color border: "#E2E8F0"
    // Outlines of fields and outlined buttons.
    readonly property color borderStrong: "#CBD5E1"
    readonly property color borderHover: "#94A3B8"

    // ---- Status ----
    readonly property color danger: "#DC2626"
    // A danger-filled button under the pointer or pressed.
    readonly property color dangerHover: "#B91C1C"
    readonly property color dangerSurface: "#FEF2F2"
    readonly property color dangerBorder: "#FECACA"
    readonly property color dangerText: "#B91C1C"
    // The accents of the four notice types.
    readonly property color positive: "#22C55E"
    readonly property color negative: "#EF4444"
    readonly property color warning: "#F59E0B"
    // A standing warning across the window (a sign-in kept only for this session).
    readonly property color warningSurface: "#FFFBEB"
    readonly property color warningBorder: "#FDE68A"
    readonly property color warningText: "#92400E"
    readonly property color information: "#3B82F6"

    // ---- Level meter ----
    readonly property color meterLow: positive
    readonly property color meterMid: "#FBBF24"
    readonly property color meterHigh: negative
    readonly property color meterTrack: surfaceMuted
    readonly property color meterTrackDark: Qt.rgba(text.r, text.g, text.b, 0.7)
    readonly property color meterUnlitDark: Qt.rgba(1, 1, 1, 0.12)
    // An unlit segment on a light track: its own colour, faint.
    function meterUnlit(segmentColor) {
        return Qt.rgba(segmentColor.r, segmentColor.g, segmentColor.b, 0.2)
    }

    // ---- Controls on a dark surface (the live screens) ----
    readonly property color darkControlFill: Qt.rgba(1, 1, 1, 0.06)
    readonly property color darkControlBorder: Qt.rgba(1, 1, 1, 0.16)
    readonly property color darkControlText: "#FFFFFF"
    readonly property color darkControlPlaceholder: Qt.rgba(1, 1, 1, 0.5)
    readonly property color darkControlIcon: "#E2E8F0"

    // ---- The live translation screen (dark, full height) ----
    readonly property color liveBackground: "#0B1120"
    // The action bar and the dock.
    readonly property color liveBar: "#111827"
    readonly property color livePane: Qt.rgba(1, 1, 1, 0.04)
    readonly property color livePaneBorder: Qt.rgba(1, 1, 1, 0.10)
    readonly property color liveText: "#F1F5F9"
    readonly property color liveTextMuted: Qt.rgba(1, 1, 1, 0.55)
    // The selected segment of the mode switch and a control under the pointer.
    readonly property color liveSelected: brand
    readonly property color liveHover: Qt.rgba(1, 1, 1, 0.08)
    // The status pill: idle (grey), connecting (amber), streaming (green).
    readonly property color liveIdle: textFaint
    readonly property color liveConnecting: warning
    readonly property color liveStreaming: positive
    // The record button: START (green) and STOP (red).
    readonly property color liveStart: "#16A34A"
    readonly property color liveStop: danger
    // The settings drawer and the black veil (40 %) over the rest of the screen.
    readonly property color liveDrawer: "#111827"
    readonly property color liveDrawerVeil: "#66000000"
    // The text of the panes.
    readonly property int fontLivePane: 15

    // ---- Transcript editor ----
    // The waveform's played and unplayed bars.
    readonly property color waveformPlayed: "#3B86F6"
    readonly property color waveformUnplayed: borderStrong
    // Words: the current find hit, the other hits, the word under the pointer, the word being
    // played, and hesitations ("um", "uh") in both modes.
    readonly property color findHitCurrent: "#FBBF24"
    readonly property color findHitMatch: "#FEF3C7"
    readonly property color wordHover: accentSurface
    readonly property color wordPlaying: "#DBEAFE"
    readonly property color fillerText: textFaint

    // ---- Sidebar ----
    readonly property color sidebarBackground: brandDeep
    readonly property color sidebarText: "#FFFFFF"
    readonly property color sidebarTextMuted: "#BFDBFE"
    readonly property color sidebarSelected: "#1D4ED8"
    // Rows and buttons under the pointer.
    readonly property color sidebarHover: "#1AFFFFFF"
    // The mobile app card, under the pointer, and its outline.
    readonly property color sidebarCard: "#14FFFFFF"
    readonly property color sidebarCardHover: "#26FFFFFF"
    readonly property color sidebarCardBorder: "#26FFFFFF"
    // The "BETA" badge and the line under the user menu.
    readonly property color sidebarBadge: "#33FFFFFF"
    readonly property color sidebarDivider: "#33FFFFFF"
    readonly property color avatarBorder: "#66FFFFFF"

    // ---- Type sizes (pixels) ----
    // Badges: "BETA", the file type of an export format.
    readonly property int fontBadge: 10
    // Tag chips, second lines under a name.
    readonly property int fontSmall: 11
    // File names under a title, counts, read-outs, status lines.
    readonly property int fontCaption: 12
    // Buttons, chips, hints and secondary lines.
    readonly property int fontLabel: 13
    // Running text, row titles, dialog bodies.
    readonly property int fontBody: 14
    // The login screen's subtitle and button.
    readonly property int fontLead: 15
    // Dialog titles, the avatar's initials.
    readonly property int fontTitle: 16
    // The title of a confirmation.
    readonly property int fontTitleLarge: 17
    // The product name beside the logo.
    readonly property int fontBrand: 18
    // Screen titles.
    readonly property int fontHeading: 24
    // The product name on the login card, placeholder screens.
    readonly property int fontDisplay: 28
    // The recorder's running time.
    readonly property int fontTimer: 52
    // Digits of equal width, so a running time does not jitter.
    readonly property string fontFamilyDigits: "monospace"

    // ---- Spacing (pixels): gaps between items, margins and paddings ----
    readonly property int spacingXxs: 2
    readonly property int spacingXs: 4
    readonly property int spacingS: 6
    readonly property int spacingM: 8
    readonly property int spacingMl: 10
    readonly property int spacingL: 12
    readonly property int spacingXl: 16
    readonly property int spacingXxl: 20
    readonly property int spacing3xl: 24
    readonly property int spacing4xl: 32

    // ---- Corner radii ----
    // Level meter segments, flags.
    readonly property int radiusXs: 2
    // Badges, tiny buttons.
    readonly property int radiusS: 4
    // Small square buttons, rows of a pop-up list, the fields inside a pop-up.
    readonly property int radiusM: 6
    // Buttons and fields.
    readonly property int buttonRadius: 8
    // Pop-up menus and panels, notices.
    readonly property int menuRadius: 8
    // Tiles: the user block, the mobile app card, rows of the language picker.
    readonly property int radiusL: 10
    readonly property int cardRadius: 12
    readonly property int dialogRadius: 16

    // ---- Sizes ----
    readonly property int buttonMinHeight: 36
    // The outline of the window while files are dragged over it to upload.
    readonly property int dropOutlineWidth: 3

    // ---- Durations (milliseconds) ----
    readonly property int toolTipDelay: 400
    // Something coming in: a notice fading in.
    readonly property int durationEnter: 150
    // After the user scrolls the transcript by hand, following playback waits this long.
    readonly property int followPause: 4000
    // Live text the service may still change (interim) is drawn at this opacity.
    readonly property real interimOpacity: 0.55
    // A control whose action cannot run now (the microphone is taken) but still explains why.
    readonly property real unavailableOpacity: 0.55
    // One turn of a busy ring.
    readonly property int spinnerPeriod: 900
    // One sweep of a progress bar that does not know how far it is.
    readonly property int indeterminatePeriod: 1200
}
