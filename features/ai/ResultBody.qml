import QtQuick
import QtQuick.Controls
import Parlonix.Core
import Parlonix.Components

// The text a meeting tool generated: selectable plain text, or speaker turns for a translation.
Item {
    id: body
    objectName: "meetingResult"
    property MeetingResult result
    implicitHeight: result && result.styled ? styled.implicitHeight : plain.implicitHeight

    TextEdit {
        id: plain
        objectName: "resultText"
        visible: !(body.result && body.result.styled)
        width: body.width
        readOnly: true
        selectByMouse: true
        wrapMode: TextEdit.Wrap
        text: body.result?.text ?? ""
        color: Theme.text
        font.pixelSize: Theme.fontBody
    }
    StyledTranscriptText {
        id: styled
        objectName: "resultStyled"
        visible: body.result !== null && body.result.styled
        width: body.width
        text: visible ? body.result.text : ""
    }
}
