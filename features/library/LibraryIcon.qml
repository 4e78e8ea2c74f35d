import QtQuick

// The line icons of the library screen, drawn so they look the same on every system.
Canvas {
    id: icon
    property string name
    property color color: "#475569"
    property real lineWidth: 1.7

    implicitWidth: 16
    implicitHeight: 16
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
        case "search": // magnifier
            ctx.arc(11, 11, 7, 0, Math.PI * 2); ctx.moveTo(16, 16); ctx.lineTo(21, 21)
            break
        case "sparkle": // AI title
            ctx.moveTo(12, 3); ctx.quadraticCurveTo(13, 11, 21, 12); ctx.quadraticCurveTo(13, 13, 12, 21)
            ctx.quadraticCurveTo(11, 13, 3, 12); ctx.quadraticCurveTo(11, 11, 12, 3)
            break
        case "eye": // view details
            ctx.moveTo(2, 12); ctx.quadraticCurveTo(12, 2, 22, 12); ctx.quadraticCurveTo(12, 22, 2, 12)
            ctx.moveTo(15, 12); ctx.arc(12, 12, 3, 0, Math.PI * 2)
            break
        case "download": // arrow into a tray
            ctx.moveTo(12, 3); ctx.lineTo(12, 15); ctx.moveTo(7, 10); ctx.lineTo(12, 15); ctx.lineTo(17, 10)
            ctx.moveTo(4, 17); ctx.lineTo(4, 20); ctx.lineTo(20, 20); ctx.lineTo(20, 17)
            break
        case "export": // document with an arrow out
            ctx.moveTo(13, 3); ctx.lineTo(6, 3); ctx.lineTo(6, 21); ctx.lineTo(18, 21); ctx.lineTo(18, 12)
            ctx.moveTo(15, 3); ctx.lineTo(21, 3); ctx.lineTo(21, 9); ctx.moveTo(21, 3); ctx.lineTo(12, 12)
            break
        case "folder":
            ctx.moveTo(3, 6); ctx.lineTo(9, 6); ctx.lineTo(11, 8); ctx.lineTo(21, 8); ctx.lineTo(21, 19)
            ctx.lineTo(3, 19); ctx.closePath()
            break
        case "folderOpen":
            ctx.moveTo(3, 19); ctx.lineTo(3, 6); ctx.lineTo(9, 6); ctx.lineTo(11, 8); ctx.lineTo(19, 8)
            ctx.lineTo(19, 11); ctx.moveTo(3, 19); ctx.lineTo(6, 11); ctx.lineTo(22, 11); ctx.lineTo(19, 19)
            ctx.closePath()
            break
        case "folderPlus":
            ctx.moveTo(3, 6); ctx.lineTo(9, 6); ctx.lineTo(11, 8); ctx.lineTo(21, 8); ctx.lineTo(21, 19)
            ctx.lineTo(3, 19); ctx.closePath(); ctx.moveTo(12, 11); ctx.lineTo(12, 17); ctx.moveTo(9, 14)
            ctx.lineTo(15, 14)
            break
        case "group": // two people
            ctx.moveTo(12, 8); ctx.arc(9, 8, 3, 0, Math.PI * 2); ctx.moveTo(3, 20)
            ctx.quadraticCurveTo(3, 14, 9, 14); ctx.quadraticCurveTo(15, 14, 15, 20)
            ctx.moveTo(16, 5.5); ctx.quadraticCurveTo(19, 8, 16, 10.5); ctx.moveTo(18, 14)
            ctx.quadraticCurveTo(21, 15, 21, 20)
            break
        case "tag":
            ctx.moveTo(3, 3); ctx.lineTo(11, 3); ctx.lineTo(21, 13); ctx.lineTo(13, 21); ctx.lineTo(3, 11)
            ctx.closePath(); ctx.moveTo(9, 7.5); ctx.arc(7.5, 7.5, 1.5, 0, Math.PI * 2)
            break
        case "trash":
            ctx.moveTo(4, 6); ctx.lineTo(20, 6); ctx.moveTo(9, 6); ctx.lineTo(9, 3); ctx.lineTo(15, 3)
            ctx.lineTo(15, 6); ctx.moveTo(6, 6); ctx.lineTo(7, 21); ctx.lineTo(17, 21); ctx.lineTo(18, 6)
            ctx.moveTo(10, 10); ctx.lineTo(10, 17); ctx.moveTo(14, 10); ctx.lineTo(14, 17)
            break
        case "merge": // combine
            ctx.moveTo(6, 3); ctx.lineTo(6, 9); ctx.quadraticCurveTo(6, 13, 12, 14); ctx.moveTo(18, 3)
            ctx.lineTo(18, 9); ctx.quadraticCurveTo(18, 13, 12, 14); ctx.lineTo(12, 21)
            break
        case "upload": // arrow out of a tray
            ctx.moveTo(12, 15); ctx.lineTo(12, 3); ctx.moveTo(7, 8); ctx.lineTo(12, 3); ctx.lineTo(17, 8)
            ctx.moveTo(4, 15); ctx.lineTo(4, 20); ctx.lineTo(20, 20); ctx.lineTo(20, 15)
            break
        case "plus":
            ctx.moveTo(12, 5); ctx.lineTo(12, 19); ctx.moveTo(5, 12); ctx.lineTo(19, 12)
            break
        case "close":
            ctx.moveTo(6, 6); ctx.lineTo(18, 18); ctx.moveTo(18, 6); ctx.lineTo(6, 18)
            break
        case "error": // cross in a circle
            ctx.arc(12, 12, 9, 0, Math.PI * 2); ctx.moveTo(9, 9); ctx.lineTo(15, 15); ctx.moveTo(15, 9)
            ctx.lineTo(9, 15)
            break
        case "empty": // tray
            ctx.moveTo(3, 13); ctx.lineTo(6, 5); ctx.lineTo(18, 5); ctx.lineTo(21, 13); ctx.lineTo(21, 19)
            ctx.lineTo(3, 19); ctx.closePath(); ctx.moveTo(3, 13); ctx.lineTo(8, 13); ctx.lineTo(9, 15)
            ctx.lineTo(15, 15); ctx.lineTo(16, 13); ctx.lineTo(21, 13)
            break
        }
        ctx.stroke()
    }
}
