import QtQuick

// The small line icons of the sidebar, drawn so they look the same on every system.
Canvas {
    id: icon
    property string name
    property color color: "#FFFFFF"
    property real lineWidth: 1.6

    implicitWidth: 18
    implicitHeight: 18
    onNameChanged: requestPaint()
    onColorChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        const s = Math.min(width, height) / 24
        ctx.scale(s, s)
        ctx.strokeStyle = icon.color
        ctx.fillStyle = icon.color
        ctx.lineWidth = icon.lineWidth / s
        ctx.lineCap = "round"
        ctx.lineJoin = "round"
        ctx.beginPath()
        switch (icon.name) {
        case "dashboard": // four tiles
            ctx.rect(3, 3, 7, 7); ctx.rect(14, 3, 7, 7); ctx.rect(3, 14, 7, 7); ctx.rect(14, 14, 7, 7)
            break
        case "upload": // arrow out of a tray
            ctx.moveTo(12, 15); ctx.lineTo(12, 3); ctx.moveTo(7, 8); ctx.lineTo(12, 3); ctx.lineTo(17, 8)
            ctx.moveTo(4, 15); ctx.lineTo(4, 20); ctx.lineTo(20, 20); ctx.lineTo(20, 15)
            break
        case "recorder": // microphone
            ctx.roundedRect(9, 2, 6, 12, 3, 3)
            ctx.moveTo(5, 11); ctx.arc(12, 11, 7, Math.PI, 0, true)
            ctx.moveTo(12, 18); ctx.lineTo(12, 22); ctx.moveTo(8, 22); ctx.lineTo(16, 22)
            break
        case "recordings": // audio wave
            ctx.moveTo(3, 10); ctx.lineTo(3, 14); ctx.moveTo(7, 6); ctx.lineTo(7, 18)
            ctx.moveTo(11, 3); ctx.lineTo(11, 21); ctx.moveTo(15, 7); ctx.lineTo(15, 17)
            ctx.moveTo(19, 10); ctx.lineTo(19, 14)
            break
        case "transcriptions": // document with lines
            ctx.moveTo(14, 2); ctx.lineTo(6, 2); ctx.lineTo(6, 2); ctx.quadraticCurveTo(4, 2, 4, 4)
            ctx.lineTo(4, 20); ctx.quadraticCurveTo(4, 22, 6, 22); ctx.lineTo(18, 22)
            ctx.quadraticCurveTo(20, 22, 20, 20); ctx.lineTo(20, 8); ctx.lineTo(14, 2); ctx.lineTo(14, 8)
            ctx.lineTo(20, 8)
            ctx.moveTo(8, 13); ctx.lineTo(16, 13); ctx.moveTo(8, 17); ctx.lineTo(16, 17)
            break
        case "liveTranslation": // globe
            ctx.arc(12, 12, 9, 0, 2 * Math.PI)
            ctx.moveTo(3, 12); ctx.lineTo(21, 12)
            ctx.moveTo(12, 3); ctx.bezierCurveTo(16, 7, 16, 17, 12, 21)
            ctx.moveTo(12, 3); ctx.bezierCurveTo(8, 7, 8, 17, 12, 21)
            break
        case "vocabulary": // open book
            ctx.moveTo(12, 6); ctx.quadraticCurveTo(8, 3, 3, 4); ctx.lineTo(3, 19)
            ctx.quadraticCurveTo(8, 18, 12, 21); ctx.quadraticCurveTo(16, 18, 21, 19)
            ctx.lineTo(21, 4); ctx.quadraticCurveTo(16, 3, 12, 6); ctx.lineTo(12, 21)
            break
        case "settings": // sliders
            ctx.moveTo(4, 6); ctx.lineTo(20, 6); ctx.moveTo(4, 12); ctx.lineTo(20, 12)
            ctx.moveTo(4, 18); ctx.lineTo(20, 18)
            ctx.moveTo(10, 4); ctx.lineTo(10, 8); ctx.moveTo(16, 10); ctx.lineTo(16, 14)
            ctx.moveTo(7, 16); ctx.lineTo(7, 20)
            break
        case "organization": // two people
            ctx.arc(9, 8, 3.5, 0, 2 * Math.PI)
            ctx.moveTo(2, 21); ctx.quadraticCurveTo(2, 14, 9, 14); ctx.quadraticCurveTo(16, 14, 16, 21)
            ctx.moveTo(19, 4.5); ctx.arc(16, 8, 3.5, -Math.PI / 4, Math.PI / 2.2)
            ctx.moveTo(18, 14); ctx.quadraticCurveTo(22, 15, 22, 21)
            break
        case "profile": // person
            ctx.arc(12, 8, 4, 0, 2 * Math.PI)
            ctx.moveTo(4, 21); ctx.quadraticCurveTo(4, 14, 12, 14); ctx.quadraticCurveTo(20, 14, 20, 21)
            break
        case "language": // speech bubbles
            ctx.moveTo(3, 4); ctx.lineTo(14, 4); ctx.lineTo(14, 12); ctx.lineTo(8, 12); ctx.lineTo(5, 15)
            ctx.lineTo(5, 12); ctx.lineTo(3, 12); ctx.closePath()
            ctx.moveTo(16, 8); ctx.lineTo(21, 8); ctx.lineTo(21, 16); ctx.lineTo(19, 16); ctx.lineTo(19, 19)
            ctx.lineTo(16, 16); ctx.lineTo(10, 16); ctx.lineTo(10, 14)
            break
        case "logout": // door with arrow
            ctx.moveTo(10, 3); ctx.lineTo(4, 3); ctx.lineTo(4, 21); ctx.lineTo(10, 21)
            ctx.moveTo(9, 12); ctx.lineTo(21, 12); ctx.moveTo(16, 7); ctx.lineTo(21, 12); ctx.lineTo(16, 17)
            break
        case "phone":
            ctx.roundedRect(6, 2, 12, 20, 2.5, 2.5)
            ctx.moveTo(11, 18.5); ctx.lineTo(13, 18.5)
            break
        case "chevronLeft":
            ctx.moveTo(15, 5); ctx.lineTo(8, 12); ctx.lineTo(15, 19)
            break
        case "chevronRight":
            ctx.moveTo(9, 5); ctx.lineTo(16, 12); ctx.lineTo(9, 19)
            break
        case "chevronDown":
            ctx.moveTo(5, 9); ctx.lineTo(12, 16); ctx.lineTo(19, 9)
            break
        case "arrowDown":
            ctx.moveTo(12, 4); ctx.lineTo(12, 20); ctx.moveTo(6, 14); ctx.lineTo(12, 20); ctx.lineTo(18, 14)
            break
        case "check":
            ctx.moveTo(4, 12); ctx.lineTo(10, 18); ctx.lineTo(20, 6)
            break
        case "card": // plan
            ctx.roundedRect(2, 5, 20, 14, 2, 2)
            ctx.moveTo(2, 10); ctx.lineTo(22, 10)
            break
        }
        ctx.stroke()
    }
}
