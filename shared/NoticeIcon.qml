import QtQuick
import Parlonix.Core

// The icon of a notice type: a filled check, cross or "i" in a circle, or a warning triangle.
Canvas {
    id: root
    property int type: ToastType.Info
    property color accent: "#3B82F6"
    property real size: 20
    implicitWidth: size
    implicitHeight: size
    antialiasing: true

    onTypeChanged: requestPaint()
    onAccentChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        const s = width
        ctx.reset()
        ctx.fillStyle = accent
        ctx.strokeStyle = "#FFFFFF"
        ctx.lineWidth = s * 0.11
        ctx.lineCap = "round"
        ctx.lineJoin = "round"
        if (type === ToastType.Warn) {
            ctx.beginPath()
            ctx.moveTo(s / 2, s * 0.06)
            ctx.lineTo(s * 0.98, s * 0.92)
            ctx.lineTo(s * 0.02, s * 0.92)
            ctx.closePath()
            ctx.fill()
            ctx.beginPath()
            ctx.moveTo(s / 2, s * 0.38)
            ctx.lineTo(s / 2, s * 0.62)
            ctx.stroke()
            ctx.beginPath()
            ctx.arc(s / 2, s * 0.78, s * 0.06, 0, 2 * Math.PI)
            ctx.fillStyle = "#FFFFFF"
            ctx.fill()
            return
        }
        ctx.beginPath()
        ctx.arc(s / 2, s / 2, s / 2, 0, 2 * Math.PI)
        ctx.fill()
        ctx.beginPath()
        if (type === ToastType.Success) {
            ctx.moveTo(s * 0.29, s * 0.52)
            ctx.lineTo(s * 0.44, s * 0.66)
            ctx.lineTo(s * 0.72, s * 0.36)
            ctx.stroke()
        } else if (type === ToastType.Error) {
            ctx.moveTo(s * 0.34, s * 0.34)
            ctx.lineTo(s * 0.66, s * 0.66)
            ctx.moveTo(s * 0.66, s * 0.34)
            ctx.lineTo(s * 0.34, s * 0.66)
            ctx.stroke()
        } else {
            ctx.moveTo(s / 2, s * 0.45)
            ctx.lineTo(s / 2, s * 0.72)
            ctx.stroke()
            ctx.beginPath()
            ctx.arc(s / 2, s * 0.29, s * 0.065, 0, 2 * Math.PI)
            ctx.fillStyle = "#FFFFFF"
            ctx.fill()
        }
    }
}
