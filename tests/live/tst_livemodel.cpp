// The live session's records without a socket: the transcript's text and filters, the reading of
// the service's messages, the configuration message and the socket address.
#include "data/live/LiveAudioFile.h"
#include "data/live/LiveMessage.h"
#include "data/live/LiveSttConfig.h"
#include "data/live/LiveTokenLog.h"
#include "data/live/LiveTranscript.h"

#include "support/EnglishTable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

using namespace parlonix;

namespace {
using Opt = std::optional<QString>;
// Builds a LiveToken in the aggregate's order of text, speaker, language and translation flag.
// Speaker and language default to none, so each row spells out only the fields it tests.
LiveToken tok(const QString &text, Opt speaker = std::nullopt, Opt language = std::nullopt,
              bool translation = false) {
    return LiveToken{text, std::move(speaker), std::move(language), translation};
}
// Speakers and languages are given the way the service sends them. The expected texts show them as
// "S1" and as upper-cased "[EN]" and "[DE]".
const QString S1 = QStringLiteral("1");
const QString S2 = QStringLiteral("2");
const QString EN = QStringLiteral("en");
const QString DE = QStringLiteral("de");
} // namespace

// Registers the list type with Qt's meta-type system so it can serve as a QTest data column and be
// read back with QFETCH.
Q_DECLARE_METATYPE(QList<parlonix::LiveToken>)

class TestLiveModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the first test function. Rows below compare against English texts such as
    // "Live transcription failed.".
    void initTestCase() { test::useEnglishTable(); }

    // Each row gives final tokens, interim tokens and the expected text. A paragraph is the
    // speaker label ("S1", or nothing), " [EN]" for a language, two spaces, then the token texts
    // exactly as given. Paragraphs are parted by a blank line. For example, " Hi" under S2 becomes
    // "S2 [EN]" + "  " + " Hi", which shows three spaces.
    void transcriptText_data() {
        QTest::addColumn<QList<LiveToken>>("finals");
        QTest::addColumn<QList<LiveToken>>("interim");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QList<LiveToken>{} << QList<LiveToken>{} << QString();
        QTest::newRow("speaker and language header, then a new speaker")
            << QList<LiveToken>{tok("Hello", S1, EN), tok(" world", S1, EN), tok(" Hi", S2, EN)}
            << QList<LiveToken>{} << QStringLiteral("S1 [EN]  Hello world\n\nS2 [EN]   Hi");
        // With no speaker and no language there is no header and no added spaces. The texts simply
        // join, keeping their own leading spaces.
        QTest::newRow("no labels, no header") << QList<LiveToken>{tok(" plain"), tok(" words")}
                                              << QList<LiveToken>{} << QStringLiteral(" plain words");
        // The unlabelled " two" stays in S1's paragraph. " three" carries a label again and opens
        // a new paragraph, even though the speaker is the same.
        QTest::newRow("an unlabelled token continues the paragraph, the next labelled one heads a new one")
            << QList<LiveToken>{tok("One", S1), tok(" two"), tok(" three", S1)} << QList<LiveToken>{}
            << QStringLiteral("S1  One two\n\nS1   three");
        // A change of language alone is enough to open a new paragraph.
        QTest::newRow("same speaker, another language")
            << QList<LiveToken>{tok("Hi", S1, EN), tok(" Hallo", S1, DE)} << QList<LiveToken>{}
            << QStringLiteral("S1 [EN]  Hi\n\nS1 [DE]   Hallo");
        // With no speaker the header starts directly at " [EN]".
        QTest::newRow("language without speaker") << QList<LiveToken>{tok("Hi", std::nullopt, EN)}
                                                  << QList<LiveToken>{} << QStringLiteral(" [EN]  Hi");
        // The interim " there" continues the last final paragraph, which is still S1 in English. "
        // Yes" opens S2's paragraph.
        QTest::newRow("interim tokens follow the finals with their state")
            << QList<LiveToken>{tok("Hello", S1, EN)}
            << QList<LiveToken>{tok(" there", S1, EN), tok(" Yes", S2, EN)}
            << QStringLiteral("S1 [EN]  Hello there\n\nS2 [EN]   Yes");
        // Interim tokens get a header too. Without a language the header is just "S2" and two
        // spaces.
        QTest::newRow("only interim")
            << QList<LiveToken>{} << QList<LiveToken>{tok("Wait", S2)} << QStringLiteral("S2  Wait");
    }
    void transcriptText() {
        QFETCH(QList<LiveToken>, finals);
        QFETCH(QList<LiveToken>, interim);
        QFETCH(QString, text);
        const LiveTranscript transcript(finals, interim);
        QCOMPARE(transcript.text(), text);
        // Every row shows that isEmpty is true exactly when both lists are empty.
        QCOMPARE(transcript.isEmpty(), finals.isEmpty() && interim.isEmpty());
        // Built token by token on a shared log, the text is the same.
        auto log = std::make_shared<LiveTokenLog>();
        for (const LiveToken &t : finals)
            log->append(t);
        // The second constructor takes a shared log, the number of its tokens that count as final,
        // and the interim list. Passing log->size() makes every appended token count.
        QCOMPARE(LiveTranscript(log, log->size(), interim).text(), text);
    }

    // A snapshot shares the session's log but never sees what comes after it, and a log of a
    // later session does not touch it.
    void snapshotsStayPut() {
        auto log = std::make_shared<LiveTokenLog>();
        log->append(tok("A", S1));
        // The snapshot records a final count of 1. Later appends grow the shared log but lie
        // beyond that count.
        const LiveTranscript first(log, log->size(), {tok(" b", S1)});
        for (int i = 0; i < 1000; ++i)
            log->append(tok(QStringLiteral(" w%1").arg(i), S2));
        QCOMPARE(first.finalCount(), 1);
        QCOMPARE(first.text(), QStringLiteral("S1  A b"));
        QCOMPARE(first.finalTokens(), QList<LiveToken>{tok("A", S1)});
        const LiveTranscript later(log, log->size(), {});
        // One token from before plus the 1000 appended makes 1001 finals.
        QCOMPARE(later.finalCount(), 1001);
        QVERIFY(later.text().endsWith(QStringLiteral(" w999")));
        // A new speaker opens a paragraph: "S2" + "  " + " w0".
        QVERIFY(later.text().startsWith(QStringLiteral("S1  A\n\nS2   w0")));
    }

    void originalAndTranslation() {
        // Tokens are split by their translation flag. Within the translated tokens they are split
        // again by language, and a missing language is its own group.
        const LiveTranscript t({tok("Hi", S1, EN), tok("Hallo", S1, DE, true),
                                tok("Salut", S1, QStringLiteral("fr"), true),
                                tok("Ohne", std::nullopt, std::nullopt, true)},
                               {tok(" there", S1, EN), tok(" da", S1, DE, true)});
        // original() keeps only tokens without the translation flag, from both the final and the
        // interim list.
        QCOMPARE(t.original().finalTokens(), QList<LiveToken>{tok("Hi", S1, EN)});
        QCOMPARE(t.original().interimTokens(), QList<LiveToken>{tok(" there", S1, EN)});
        QCOMPARE(t.translationFor(DE).finalTokens(), QList<LiveToken>{tok("Hallo", S1, DE, true)});
        QCOMPARE(t.translationFor(DE).interimTokens(), QList<LiveToken>{tok(" da", S1, DE, true)});
        // An empty language picks the translated tokens that have no language. The "fr" and "de"
        // tokens are left out.
        QCOMPARE(t.translationFor(QString()).finalTokens(),
                 (QList<LiveToken>{tok("Ohne", std::nullopt, std::nullopt, true)}));
    }

    void parse_data() {
        QTest::addColumn<QByteArray>("json");
        // Each row's expected text is "session <token>", "error <text> | <detail>", "finished",
        // "tokens <count> [<entries>]", or "parse error" when LiveParseError is thrown.
        QTest::addColumn<QString>("expected"); // kind and what it carries, or "parse error"
        QTest::newRow("session") << QByteArray("{\"_qx\":\"session\",\"token\":\"abc\"}") << "session abc";
        // A null token maps to no token, which the test renders as "-". A token that is a number
        // throws instead.
        QTest::newRow("session, null token")
            << QByteArray("{\"_qx\":\"session\",\"token\":null}") << "session -";
        QTest::newRow("session, token of the wrong type")
            << QByteArray("{\"_qx\":\"session\",\"token\":5}") << "parse error";
        // When error_message is present it is both the text and the detail. With only a code, the
        // text falls back to a general message and the detail is the code as digits. With only a
        // type, the type fills both.
        QTest::newRow("engine error with its message")
            << QByteArray("{\"error_code\":503,\"error_type\":\"internal\",\"error_message\":\"Overloaded\"}")
            << "error Overloaded | Overloaded";
        QTest::newRow("engine error, only the code")
            << QByteArray("{\"error_code\":400}") << "error Live transcription failed. | 400";
        QTest::newRow("engine error, only the type")
            << QByteArray("{\"error_type\":\"bad\"}") << "error bad | bad";
        // error_message by itself does not make an error. The message reads as a token message
        // with zero tokens.
        QTest::newRow("an error message alone is no error")
            << QByteArray("{\"error_message\":\"x\"}") << "tokens 0 []";
        // error_code must be non-null to count as an error.
        QTest::newRow("null error code is no error")
            << QByteArray("{\"error_code\":null,\"tokens\":[]}") << "tokens 0 []";
        QTest::newRow("error message of the wrong type")
            << QByteArray("{\"error_code\":1,\"error_message\":7}") << "parse error";
        // finished true wins over the tokens that come with it. finished false leaves a plain
        // token message.
        QTest::newRow("finished") << QByteArray("{\"finished\":true,\"tokens\":[]}") << "finished";
        QTest::newRow("finished false is a token message")
            << QByteArray("{\"finished\":false}") << "tokens 0 []";
        // Speaker 1 is rendered as the text "1". The second entry has no speaker and no language,
        // so both show "-".
        QTest::newRow("final and interim") << QByteArray("{\"tokens\":[{\"text\":\" "
                                                         "Hi\",\"is_final\":true,\"speaker\":1,\"language\":"
                                                         "\"en\"},{\"text\":\" th\",\"is_final\":false}]}")
                                           << "tokens 2 [F' Hi' 1 en| I' th' - -]";
        // tokenCount counts all five entries. Only "<" and "a<b>c" are kept. "<end>", the
        // space-padded "<fin>" and "<>" are dropped as markers.
        QTest::newRow("markers are skipped, brackets in text are not")
            << QByteArray("{\"tokens\":[{\"text\":\"<end>\",\"is_final\":true},{\"text\":\"  <fin> "
                          "\",\"is_final\":true},{\"text\":\"<\"},{\"text\":\"a<b>c\"},{\"text\":\"<>\"}]}")
            << "tokens 5 [I'<' - -| I'a<b>c' - -]";
        // Only the JSON value true makes a token final. The string "true" and the number 1 both
        // leave it interim.
        QTest::newRow("is_final must be true itself")
            << QByteArray(
                   "{\"tokens\":[{\"text\":\"x\",\"is_final\":\"true\"},{\"text\":\"y\",\"is_final\":1}]}")
            << "tokens 2 [I'x' - -| I'y' - -]";
        // The number 5 and null in the tokens array are counted but not kept. Number fields render
        // as text (12, 2.5), and translation_status "translation" sets the T flag.
        QTest::newRow("values rendered as text, entries that are no objects skipped")
            << QByteArray("{\"tokens\":[5,{\"text\":12,\"speaker\":2.5,\"translation_status\":"
                          "\"translation\",\"language\":\"de\",\"is_final\":true},null]}")
            << "tokens 3 [F'12' 2.5 de T]";
        // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it arrives as
        // 9007199254740992.
        QTest::newRow("numbers beyond a whole 64-bit value rendered as they are")
            << QByteArray("{\"tokens\":[{\"text\":1e308,\"speaker\":-1e300},{\"text\":9007199254740993}]}")
            << "tokens 2 [I'1e+308' -1.0000000000000001e+300 -| I'9007199254740992' - -]";
        QTest::newRow("absent text is empty")
            << QByteArray("{\"tokens\":[{\"is_final\":true}]}") << "tokens 1 [F'' - -]";
        // A null tokens field means no tokens, but an object in its place is a parse error.
        QTest::newRow("null tokens count as none") << QByteArray("{\"tokens\":null}") << "tokens 0 []";
        QTest::newRow("tokens of the wrong type") << QByteArray("{\"tokens\":{}}") << "parse error";
        // start_ms and end_ms must be numbers whenever they are present. A string or a null
        // throws, while numbers are accepted without being shown.
        QTest::newRow("start_ms of the wrong type")
            << QByteArray("{\"tokens\":[{\"text\":\"a\",\"start_ms\":\"0\"}]}") << "parse error";
        QTest::newRow("end_ms null") << QByteArray("{\"tokens\":[{\"text\":\"a\",\"end_ms\":null}]}")
                                     << "parse error";
        QTest::newRow("times as numbers")
            << QByteArray("{\"tokens\":[{\"text\":\"a\",\"start_ms\":0,\"end_ms\":1.5}]}")
            << "tokens 1 [I'a' - -]";
        // JSON that is cut short and JSON whose top level is an array both throw.
        QTest::newRow("not JSON") << QByteArray("{\"tokens\":") << "parse error";
        QTest::newRow("not an object") << QByteArray("[1,2]") << "parse error";
    }
    void parse() {
        QFETCH(QByteArray, json);
        QFETCH(QString, expected);
        QString got;
        try {
            const LiveMessage m = LiveMessage::parse(json);
            switch (m.kind) {
            case LiveMessage::Kind::Session:
                got = QStringLiteral("session ") + m.sessionToken.value_or(QStringLiteral("-"));
                break;
            case LiveMessage::Kind::EngineError:
                got = QStringLiteral("error ") + m.errorText + QStringLiteral(" | ") + m.errorDetail;
                break;
            case LiveMessage::Kind::Finished:
                got = QStringLiteral("finished");
                break;
            case LiveMessage::Kind::Tokens: {
                QStringList parts;
                // The QChar fills %1. The multi-argument arg then fills %2 with the text, %3 with
                // the speaker or "-", %4 with the language or "-", and %5 with " T" for a
                // translation.
                for (const LiveMessage::Token &t : m.tokens)
                    parts << QStringLiteral("%1'%2' %3 %4%5")
                                 .arg(QChar(t.isFinal ? u'F' : u'I'))
                                 .arg(t.token.text, t.token.speaker.value_or(QStringLiteral("-")),
                                      t.token.language.value_or(QStringLiteral("-")),
                                      t.token.isTranslation ? QStringLiteral(" T") : QString());
                // tokenCount can exceed the number of kept tokens, because markers and non-objects
                // are counted but dropped.
                got = QStringLiteral("tokens %1 [%2]").arg(m.tokenCount).arg(parts.join(u"| "));
                break;
            }
            }
        } catch (const LiveParseError &) {
            got = QStringLiteral("parse error");
        }
        QCOMPARE(got, expected);
    }

    void keysInTheirOrder() {
        // Keys come back in document order and only at the top level. Braces, commas and escaped
        // quotes inside strings or nested values are skipped, and the key x\"y is returned
        // unescaped.
        QCOMPARE(LiveMessage::topLevelKeys("{\"tokens\":[{\"a\":1,\"b\":\"}\"}],\"final_audio_proc_ms\":5,"
                                           "\"x\\\"y\":{\"z\":[1]},\"k\":\"a,\\\"b\"}"),
                 (QStringList{"tokens", "final_audio_proc_ms", "x\"y", "k"}));
        // parse keeps the same order in keys, which a QJsonObject would not, since it returns its
        // keys sorted.
        QCOMPARE(
            LiveMessage::parse("{\"total_audio_proc_ms\":1,\"tokens\":[],\"final_audio_proc_ms\":2}").keys,
            (QStringList{"total_audio_proc_ms", "tokens", "final_audio_proc_ms"}));
    }

    void strictUtf8() {
        // The first string holds a complete two-byte sequence. The second holds only its lead byte
        // before the closing quote.
        QVERIFY(LiveMessage::validUtf8(QByteArray("{\"a\":\"\xc5\xa1\"}")));
        QVERIFY(!LiveMessage::validUtf8(QByteArray("{\"a\":\"\xc5\"}")));
        QVERIFY(!LiveMessage::validUtf8(QByteArray("\xed\xa0\x80"))); // a surrogate in UTF-8
    }

    void configurationMessage_data() {
        QTest::addColumn<QStringList>("targets");
        QTest::addColumn<QStringList>("hints");
        QTest::addColumn<QStringList>("terms");
        QTest::addColumn<QByteArray>("message");
        // These are the fixed fields. Diarization is false because the test leaves it at its
        // default, and only language identification is switched on.
        const QByteArray head =
            "{\"model\":\"stt-rt-v5\",\"audio_format\":\"pcm_s16le\",\"num_channels\":1,\"sample_rate\":"
            "16000,"
            "\"enable_language_identification\":true,\"enable_speaker_diarization\":false";
        QTest::newRow("transcription, no hints, no terms")
            << QStringList{} << QStringList{} << QStringList{} << head + '}';
        // Inside a term, the quote and the backslash are escaped for JSON.
        QTest::newRow("hints and terms")
            << QStringList{} << QStringList{"en", "sl"} << QStringList{"Parlonix", "say \"hi\"\\"}
            << head + ",\"language_hints\":[\"en\",\"sl\"],\"context\":{\"terms\":[\"Parlonix\",\"say "
                      "\\\"hi\\\"\\\\\"]}}";
        // Exactly one target adds a one_way translation object.
        QTest::newRow("one target")
            << QStringList{"de"} << QStringList{} << QStringList{}
            << head + ",\"translation\":{\"type\":\"one_way\",\"target_language\":\"de\"}}";
        // Two or more targets add no translation object. They travel in the streammulti address
        // instead, as the endpoint rows show.
        QTest::newRow("two targets: no translation object")
            << QStringList{"de", "fr"} << QStringList{} << QStringList{} << head + '}';
    }
    void configurationMessage() {
        QFETCH(QStringList, targets);
        QFETCH(QStringList, hints);
        QFETCH(QStringList, terms);
        QFETCH(QByteArray, message);
        LiveSttConfig config;
        config.targets = targets;
        config.languageHints = hints;
        config.contextTerms = terms;
        config.enableLanguageIdentification = true;
        QCOMPARE(config.configurationMessage(), message);
    }

    void endpoint_data() {
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QStringList>("targets");
        QTest::addColumn<QString>("url");
        // https becomes wss and http becomes ws. The trailing slash of the origin is not doubled.
        // The token's + / = & are percent-encoded, and audioToCloud stays at its default of false.
        QTest::newRow("single, https")
            << "https://api.parlonix.test" << QStringList{"de"}
            << "wss://api.parlonix.test/api/desktop/stt/"
               "stream?token=a%2Bb%2F%3D%26c&transcriptToCloud=true&audioToCloud=false";
        QTest::newRow("none, plain http")
            << "http://127.0.0.1:8780/" << QStringList{}
            << "ws://127.0.0.1:8780/api/desktop/stt/"
               "stream?token=a%2Bb%2F%3D%26c&transcriptToCloud=true&audioToCloud=false";
        // More than one target switches the path to streammulti and adds the targets joined by a
        // comma, which is encoded as %2C.
        QTest::newRow("multi")
            << "https://api.parlonix.test" << QStringList{"de", "fr"}
            << "wss://api.parlonix.test/api/desktop/stt/"
               "streammulti?token=a%2Bb%2F%3D%26c&transcriptToCloud=true&audioToCloud=false&targets=de%2Cfr";
    }
    void endpoint() {
        QFETCH(QString, origin);
        QFETCH(QStringList, targets);
        QFETCH(QString, url);
        LiveSttConfig config;
        config.targets = targets;
        config.transcriptToCloud = true;
        const QUrl endpoint = config.endpoint(origin, QStringLiteral("a+b/=&c"));
        QCOMPARE(endpoint.toString(QUrl::FullyEncoded), url);
        // Decoding the query returns the original token, so the encoding loses nothing.
        QCOMPARE(QUrlQuery(endpoint).queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded),
                 QStringLiteral("a+b/=&c"));
    }

    void wavNames() {
        QTemporaryDir dir;
        const QDateTime start(QDate(2024, 5, 1), QTime(9, 3, 59));
        // The name keeps the date, the hour and the minute, and the 59 seconds are dropped.
        QCOMPARE(LiveAudioFile::wavName(start), QStringLiteral("Live 2024-05-01 09.03.wav"));
        const QString name = LiveAudioFile::wavName(start);
        // A free name comes back unchanged. Once the file exists, " (2)" is added before the
        // extension.
        QCOMPARE(LiveAudioFile::freeTarget(dir.path(), name), dir.filePath(name));
        // An empty file is created only to occupy the name.
        QFile(dir.filePath(name)).open(QIODevice::WriteOnly);
        QCOMPARE(LiveAudioFile::freeTarget(dir.path(), name),
                 dir.filePath(QStringLiteral("Live 2024-05-01 09.03 (2).wav")));
        // The digits between "qxlive_" and ".pcm" are read as microseconds. Anything that is not
        // digits gives no value.
        QCOMPARE(LiveAudioFile::startMicrosOfName(QStringLiteral("qxlive_1714546980123456.pcm")),
                 1714546980123456LL);
        QCOMPARE(LiveAudioFile::startMicrosOfName(QStringLiteral("qxlive_x.pcm")), std::nullopt);
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestLiveModel)
#include "tst_livemodel.moc"
