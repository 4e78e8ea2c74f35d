import QtQuick

// The glyphs of the upload card and the play controls: "upload" (an arrow out of a tray),
// "play" (a triangle) and "pause" (two bars).
Canvas {
    id: glyph
    property string name
    property color color: "#2D6CF6"

    implicitWidth: 16
    implicitHeight: 16
    onNameChanged: requestPaint()
    onColorChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        const s = Math.min(width, height) / 24
        ctx.scale(s, s)
        ctx.strokeStyle = glyph.color
        ctx.fillStyle = glyph.color
        ctx.lineWidth = 2
        ctx.lineCap = "round"
        ctx.lineJoin = "round"
        ctx.beginPath()
        switch (glyph.name) {
        case "upload":
            ctx.moveTo(12, 15); ctx.lineTo(12, 3); ctx.moveTo(7, 8); ctx.lineTo(12, 3); ctx.lineTo(17, 8)
            ctx.moveTo(4, 15); ctx.lineTo(4, 20); ctx.lineTo(20, 20); ctx.lineTo(20, 15)
            ctx.stroke()
            break
        case "play":
            ctx.moveTo(7, 4); ctx.lineTo(20, 12); ctx.lineTo(7, 20); ctx.closePath()
            ctx.fill()
            break
        case "pause":
            ctx.roundedRect(6, 4, 4, 16, 1, 1); ctx.roundedRect(14, 4, 4, 16, 1, 1)
            ctx.fill()
            break
        }
    }
}
