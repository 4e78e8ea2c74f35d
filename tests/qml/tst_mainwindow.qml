import QtQuick
import QtTest
import Parlonix.Core
import Parlonix.Shell

TestCase {
    name: "MainWindow"
    when: windowShown

    function init() {
        failOnWarning(/.?/)
    }

    function test_windowShowsProductTitle() {
        const win = createTemporaryObject(windowComponent, null)
        verify(win !== null)
        compare(win.title, "Parlonix")
        verify(win.minimumWidth > 0 && win.minimumWidth <= win.width)
        const placeholder = findChild(win.contentItem, "placeholderScreen")
        verify(placeholder !== null)
    }

    Component {
        id: windowComponent
        ParlonixApp {}
    }
}
