import QtQuick
import QtTest
import Parlonix.Core
import Parlonix.Components

Item {
    id: test
    width: 400
    height: 200

    VuMeter {
        id: meter
        width: 200
        height: 14
    }

    FlagPicture {
        id: picture
        y: 40
        width: 24
        height: 18
    }

    LangFlag {
        id: langFlag
        y: 80
        size: 13
    }


    TestCase {
        name: "VuMeterAndFlag"
        when: windowShown
        function init() {
            failOnWarning(/.?/)
        }

        function litSegments() {
            let lit = 0
            for (let i = 0; i < 16; ++i) {
                const segment = findChild(meter, "vuSegment" + i)
                if (segment.lit) ++lit
            }
            return lit
        }

        function test_litCount_data() {
            return [
                { tag: "half", level: 0.5, lit: 8, percent: 50 },
                { tag: "over full", level: 1.2, lit: 16, percent: 100 },
                { tag: "below zero", level: -0.1, lit: 0, percent: 0 },
                { tag: "rounds down", level: 0.03, lit: 0, percent: 3 },
                { tag: "rounds up", level: 0.04, lit: 1, percent: 4 },
            ]
        }
        function test_litCount(data) {
            meter.level = data.level
            compare(meter.litCount, data.lit)
            compare(litSegments(), data.lit)
            compare(meter.Accessible.name, "Microphone input level")
            compare(meter.Accessible.description, data.percent + " percent")
        }

        function test_segmentColours() {
            meter.level = 1
            const expected = { 1: "#22c55e", 9: "#22c55e", 10: "#fbbf24", 13: "#fbbf24", 14: "#ef4444", 16: "#ef4444" }
            for (const i in expected)
                compare(String(findChild(meter, "vuSegment" + (i - 1)).color), expected[i], "segment " + i)
            meter.level = 0
            verify(Qt.colorEqual(findChild(meter, "vuSegment0").color, Qt.rgba(0x22 / 255, 0xC5 / 255, 0x5E / 255, 0.2)))
            meter.dark = true
            verify(Qt.colorEqual(findChild(meter, "vuSegment0").color, Qt.rgba(1, 1, 1, 0.12)))
            meter.dark = false
        }

        function test_flagPictureOrText() {
            const standIns = Qt.resolvedUrl("../../tools/gallery/standin-flags").toString().replace(/^file:\/\//, "")
            picture.resourceRoot = standIns
            picture.flag = "🇬🇧"
            compare(picture.countryCode, "GB")
            verify(picture.available)
            picture.flag = "GB" // plain letters are text, not a flag
            compare(picture.countryCode, "")
            verify(!picture.available)
            picture.flag = "🇶🇿" // a country with no picture
            compare(picture.countryCode, "QZ")
            verify(!picture.available)

            langFlag.flag = "🇶🇿"
            verify(!langFlag.showsPicture)
            verify(findChild(langFlag, "flagText").visible)
            langFlag.flag = "中"
            compare(findChild(langFlag, "flagText").text, "中")
            compare(findChild(langFlag, "flagText").font.pixelSize, 13)
        }

    }
}
