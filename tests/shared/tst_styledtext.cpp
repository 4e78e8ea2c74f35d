/*
 * Checks how speaker labels become palette colours, pill texts and names, and how language tags
 * become chip names, flags and normalized codes. It also checks how StyledTranscriptModel splits
 * headed transcript text into turns and exposes them as rows. Each _data slot fills a table, and
 * the matching slot fetches each row with QFETCH and compares it with the static SpeakerMarkers
 * helpers or a parsed model. The English table is installed once before any row runs, so rows that
 * give no UI language expect English strings. The model test also attaches
 * QAbstractItemModelTester, so the model's change signals are checked as its text is replaced.
 */
#include "core/LanguageCatalog.h"
#include "shared/SpeakerMarkers.h"
#include "shared/StyledTranscriptModel.h"
#include "support/EnglishTable.h"
#include "support/TestSupport.h"

#include <QAbstractItemModelTester>

using namespace parlonix;

namespace {
using OptText = std::optional<QString>;
}

class TestStyledText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Texts made in C++ come from the English table, as in the app.
    void initTestCase() { test::useEnglishTable(); }

    // Numeric labels cycle through six palette entries: 6 gives index 0, 7 gives 1, and -1 lands
    // on 5 rather than going negative. Any label that is not read as a number falls back to index
    // 0, and that includes a given name, the empty string and a digit string too long to be a
    // number.
    void speakerColors_data() {
        QTest::addColumn<QString>("speaker");
        QTest::addColumn<int>("index");
        QTest::addColumn<QColor>("foreground");
        QTest::newRow("0 violet") << "0" << 0 << QColor(0x7C, 0x3A, 0xED);
        QTest::newRow("1 pink") << "1" << 1 << QColor(0xDB, 0x27, 0x77);
        QTest::newRow("2 orange") << "2" << 2 << QColor(0xEA, 0x58, 0x0C);
        QTest::newRow("6 wraps to violet") << "6" << 0 << QColor(0x7C, 0x3A, 0xED);
        QTest::newRow("7 like 1") << "7" << 1 << QColor(0xDB, 0x27, 0x77);
        QTest::newRow("negative is taken non-negative") << "-1" << 5 << QColor(0x16, 0xA3, 0x4A);
        QTest::newRow("text x") << "x" << 0 << QColor(0x7C, 0x3A, 0xED);
        QTest::newRow("renamed Anna") << "Anna" << 0 << QColor(0x7C, 0x3A, 0xED);
        QTest::newRow("empty") << "" << 0 << QColor(0x7C, 0x3A, 0xED);
        QTest::newRow("too long for a number")
            << "123456789012345678901234567890" << 0 << QColor(0x7C, 0x3A, 0xED);
    }
    void speakerColors() {
        QFETCH(QString, speaker);
        QFETCH(int, index);
        QFETCH(QColor, foreground);
        // All three lookups must agree for every row: the index, the foreground of the colour
        // pair, and the non-dark pill foreground are the same colour.
        QCOMPARE(SpeakerMarkers::colorIndex(speaker), index);
        QCOMPARE(SpeakerMarkers::colors(speaker).foreground, foreground);
        QCOMPARE(SpeakerMarkers::pillForeground(speaker, false), foreground);
    }

    void darkPill() {
        // In dark mode the pill text turns white, and the speaker's own colour moves to the
        // background.
        const QColor fg = SpeakerMarkers::pillForeground(QStringLiteral("1"), true);
        // rgb() drops alpha, so the colour channels and the opacity are checked separately, with
        // opacity as a rounded percentage so float error in alphaF cannot fail the comparison.
        QCOMPARE(fg.rgb(), QColor(Qt::white).rgb());
        QCOMPARE(qRound(fg.alphaF() * 100), 95);
        const QColor bg = SpeakerMarkers::pillBackground(QStringLiteral("1"), true);
        QCOMPARE(bg.rgb(), QColor(0xDB, 0x27, 0x77).rgb());
        QCOMPARE(qRound(bg.alphaF() * 100), 22);
        // The non-dark background is a separate pale colour, not the foreground with reduced
        // alpha.
        QCOMPARE(SpeakerMarkers::pillBackground(QStringLiteral("1"), false), QColor(0xFC, 0xE7, 0xF3));
        QCOMPARE(SpeakerMarkers::pillText(QStringLiteral("3")), QStringLiteral("Speaker 3"));
    }

    // Pills and the editor's speaker names say the same in the UI language; names people gave
    // stay as they are.
    void speakerNames_data() {
        // The pill puts the UI language's word for speaker before the label, even before a given
        // name such as Ada. speakerName uses the window language and leaves a given name
        // untouched. An empty label still gives the pill prefix with its trailing space, but an
        // empty name.
        QTest::addColumn<QString>("speaker");
        QTest::addColumn<QString>("uiLanguage");
        QTest::addColumn<QString>("pill");
        QTest::addColumn<QString>("name"); // speakerName in the window's language (English)
        QTest::newRow("number") << "3"
                                << "en"
                                << "Speaker 3"
                                << "Speaker 3";
        QTest::newRow("Italian") << "3"
                                 << "it"
                                 << "Parlante 3"
                                 << "Speaker 3";
        QTest::newRow("Serbian Cyrillic") << "12"
                                          << "sr-Cyrl"
                                          << "Говорник 12"
                                          << "Speaker 12";
        QTest::newRow("renamed") << "Ada"
                                 << "sl"
                                 << "Govorec Ada"
                                 << "Ada";
        QTest::newRow("none") << ""
                              << "en"
                              << "Speaker "
                              << "";
    }
    void speakerNames() {
        QFETCH(QString, speaker);
        QFETCH(QString, uiLanguage);
        QFETCH(QString, pill);
        QFETCH(QString, name);
        QCOMPARE(SpeakerMarkers::pillText(speaker, uiLanguage), pill);
        QCOMPARE(SpeakerMarkers::speakerName(speaker), name);
    }

    // The chip names a language as the pickers and hint chips of the UI language do.
    void languageChip_data() {
        // Codes match in any case, so EN and en give the same name. sr-Cyrl gives Cyrillic names
        // where sr gives Latin ones, and English shows the gb flag. A code the catalogue does not
        // know is shown upper-cased and gets no flag.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("uiLanguage"); // "": the window's, English here
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("flagCountry");
        QTest::newRow("EN upper case") << "EN"
                                       << ""
                                       << "English"
                                       << "gb";
        QTest::newRow("de") << "de"
                            << ""
                            << "German"
                            << "de";
        QTest::newRow("de in English") << "de"
                                       << "en"
                                       << "German"
                                       << "de";
        QTest::newRow("en in Italian") << "en"
                                       << "it"
                                       << "Inglese"
                                       << "gb";
        QTest::newRow("EN in Slovenian") << "EN"
                                         << "sl"
                                         << "Angleščina"
                                         << "gb";
        QTest::newRow("en in Serbian Cyrillic") << "en"
                                                << "sr-Cyrl"
                                                << "Енглески"
                                                << "gb";
        QTest::newRow("en in Serbian") << "en"
                                       << "sr"
                                       << "Engleski"
                                       << "gb";
        QTest::newRow("unknown xx") << "xx"
                                    << "it"
                                    << "XX"
                                    << "";
        QTest::newRow("Klingon kept") << "Klingon"
                                      << ""
                                      << "KLINGON"
                                      << "";
    }
    void languageChip() {
        QFETCH(QString, language);
        QFETCH(QString, uiLanguage);
        QFETCH(QString, name);
        QFETCH(QString, flagCountry);
        QCOMPARE(SpeakerMarkers::languageName(language, uiLanguage), name);
        // The same name as the language's entry in the pickers of that UI language.
        if (!uiLanguage.isEmpty() && name != language.toUpper()) {
            // fromTag is dereferenced directly, so every uiLanguage used in these rows must be a
            // tag UiLocale recognizes.
            const auto table = stringTableFor(*UiLocale::fromTag(uiLanguage));
            const QList<LangOption> picker = recognitionLanguages(table);
            // Picker codes are lower case, hence toLower; a row passes only if one entry has both
            // that code and exactly the chip's label.
            QVERIFY(std::any_of(picker.begin(), picker.end(), [&](const LangOption &o) {
                return o.code == language.toLower() && o.label == name;
            }));
        }
        // flagCountryCode turns the flag back into a country code. The next check requires an
        // empty flag exactly when no country is expected.
        QCOMPARE(flagCountryCode(SpeakerMarkers::languageFlag(language)), flagCountry);
        QCOMPARE(SpeakerMarkers::languageFlag(language).isEmpty(), flagCountry.isEmpty());
    }

    // Input is trimmed first, and a blank string becomes no language. Short codes such as EN or
    // XYZ are lower-cased without a catalogue lookup. A full language name in any case maps to its
    // code, and any other text is kept trimmed with its case intact.
    void normalizeLanguage_data() {
        QTest::addColumn<OptText>("in");
        QTest::addColumn<OptText>("out");
        QTest::newRow("none") << OptText() << OptText();
        QTest::newRow("blank") << OptText(u"  "_qs) << OptText();
        QTest::newRow("short lowered") << OptText(u" EN "_qs) << OptText(u"en"_qs);
        QTest::newRow("three letters lowered, not looked up") << OptText(u"XYZ"_qs) << OptText(u"xyz"_qs);
        QTest::newRow("name") << OptText(u"english"_qs) << OptText(u"en"_qs);
        QTest::newRow("German name") << OptText(u"German"_qs) << OptText(u"de"_qs);
        QTest::newRow("unknown kept trimmed") << OptText(u" Klingon "_qs) << OptText(u"Klingon"_qs);
    }
    void normalizeLanguage() {
        QFETCH(OptText, in);
        QFETCH(OptText, out);
        QCOMPARE(SpeakerMarkers::normalizeLanguage(in), out);
    }

    void parse_data() {
        QTest::addColumn<QString>("text");
        // Flattening each turn to one string lets a whole transcript be compared as a single list,
        // and a failure prints every field.
        QTest::addColumn<QStringList>("expected"); // "speaker|language|text", "-" for none
        // A header is S or Speaker followed by a number, optionally followed by a bracketed
        // language normalized as in normalizeLanguage. A blank line separates turns.
        QTest::newRow("two headed blocks") << "S1 [EN] Hello there.\n\nS2 [DE] Guten Tag."
                                           << QStringList{"1|en|Hello there.", "2|de|Guten Tag."};
        QTest::newRow("Speaker with a language name")
            << "Speaker 3 [English] Fine." << QStringList{"3|en|Fine."};
        // Headers match in any case and need no space before the number. A single newline stays
        // inside the text, a line of spaces still ends a block, and a header alone gives a turn
        // with empty text.
        QTest::newRow("lower case, no language, blank line with spaces")
            << "s4 first line\nsecond line\n   \n  speaker5"
            << QStringList{"4|-|first line\nsecond line", "5|-|"};
        // Blocks without a header become turns with neither speaker nor language, so plain text
        // still splits into paragraphs.
        QTest::newRow("no header") << "Just a summary.\n\nAnd more."
                                   << QStringList{"-|-|Just a summary.", "-|-|And more."};
        QTest::newRow("unknown long language kept")
            << "S1 [Klingon] Qapla'" << QStringList{"1|Klingon|Qapla'"};
        // Blank lines at the start, in the middle or at the end produce no empty turns.
        QTest::newRow("empty blocks skipped") << "\n\n\n\nS1 x\n\n\n" << QStringList{"1|-|x"};
        // S followed by letters instead of digits is ordinary text.
        QTest::newRow("Sam is no header") << "Sam said hi" << QStringList{"-|-|Sam said hi"};
    }
    void parse() {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QStringList got;
        for (const StyledTurn &t : StyledTranscriptModel::parse(text))
            got << QStringLiteral("%1|%2|%3")
                       .arg(t.speaker.value_or(u"-"_qs), t.language.value_or(u"-"_qs), t.text);
        QCOMPARE(got, expected);
    }

    // A fresh model is plain. Headed text makes it styled with one row per turn, and text without
    // any header makes it plain again with a single row.
    void modelRows() {
        StyledTranscriptModel model;
        // The tester is attached before the first setText, so every row change that follows is
        // checked, and any inconsistency fails through QtTest.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(model.plain());
        model.setText(QStringLiteral("S1 [EN] Hello.\n\nS7 Bye."));
        QVERIFY(!model.plain());
        QCOMPARE(model.rowCount(), 2);
        const QModelIndex first = model.index(0, 0);
        QCOMPARE(first.data(StyledTranscriptModel::PillTextRole).toString(), u"Speaker 1"_qs);
        QCOMPARE(first.data(StyledTranscriptModel::LanguageNameRole).toString(), u"English"_qs);
        const QModelIndex second = model.index(1, 0);
        // S7 has no bracketed language, so LanguageRole yields an empty string rather than a code.
        QCOMPARE(second.data(StyledTranscriptModel::LanguageRole).toString(), QString());
        // 7 wraps to palette index 1, the same pink as speaker 1 in speakerColors.
        QCOMPARE(second.data(StyledTranscriptModel::PillForegroundRole).value<QColor>(),
                 QColor(0xDB, 0x27, 0x77));
        model.setText(QStringLiteral("No headers here."));
        QVERIFY(model.plain());
        QCOMPARE(model.rowCount(), 1);
    }
};

QTEST_GUILESS_MAIN(TestStyledText)
#include "tst_styledtext.moc"
