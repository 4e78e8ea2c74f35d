// The five string tables, the locale rules that pick one, and the language catalogues.
#include "core/AppLocalizations.h"
#include "core/LanguageCatalog.h"
#include "core/UiLocale.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QtTest>

using namespace parlonix;
using Table = AppLocalizations::Table;

namespace {

// The Linguist file of one table: message id to translation, in file order.
QList<std::pair<QString, QString>> readTs(const QString &name) {
    QFile file(test::sourceDir() + QStringLiteral("/l10n/") + name);
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(file.fileName()));
    QXmlStreamReader xml(&file);
    QList<std::pair<QString, QString>> messages;
    QString id;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"message")
            id = xml.attributes().value(QStringLiteral("id")).toString();
        else if (xml.name() == u"translation")
            messages.append({id, xml.readElementText()});
    }
    if (xml.hasError()) qFatal("%s: %s", qPrintable(name), qPrintable(xml.errorString()));
    return messages;
}

QSet<QString> placeholders(const QString &text) {
    static const QRegularExpression re(QStringLiteral("\\{[^{}]*\\}|%\\d+"));
    QSet<QString> found;
    for (const auto &m : re.globalMatch(text))
        found.insert(m.captured());
    return found;
}

// Kept in Latin script inside the Cyrillic table: placeholders, URLs, file extensions and these
// names. An independent re-statement of the rules of tools/l10n/transliterate_sr.py.
const QRegularExpression &protectedSpans() {
    static const QRegularExpression re(
        QStringLiteral("\\{[A-Za-z0-9_]+\\}|https?://\\S+|(?<![\\p{L}])\\.[a-z0-9]{2,5}\\b"
                       "|\\b(?:Parlonix|GNOME "
                       "Keyring|KWallet|Recordings|Stripe|WebVTT|Word|SRT|CSV|JSON|HTML|WAV|Enter)\\b"));
    return re;
}

QString cyrillicWord(const QString &word) {
    static const QHash<QString, QString> digraphs{{"Lj", "Љ"}, {"LJ", "Љ"}, {"lj", "љ"},
                                                  {"Nj", "Њ"}, {"NJ", "Њ"}, {"nj", "њ"},
                                                  {"Dž", "Џ"}, {"DŽ", "Џ"}, {"dž", "џ"}};
    static const QString latin = QStringLiteral("ABVGDĐEŽZIJKLMNOPRSTĆUFHCČŠabvgdđežzijklmnoprstćufhcčš");
    static const QString cyrillic = QStringLiteral("АБВГДЂЕЖЗИЈКЛМНОПРСТЋУФХЦЧШабвгдђежзијклмнопрстћуфхцчш");
    QString out;
    for (qsizetype i = 0; i < word.size();) {
        if (const auto it = digraphs.constFind(word.mid(i, 2)); it != digraphs.cend()) {
            out += *it;
            i += 2;
            continue;
        }
        const qsizetype at = latin.indexOf(word[i]);
        out += at >= 0 ? cyrillic[at] : word[i];
        ++i;
    }
    return out;
}

QString toCyrillic(const QString &text) {
    static const QRegularExpression word(QStringLiteral("\\p{L}+"));
    auto plain = [](const QString &part) {
        QString out;
        qsizetype pos = 0;
        for (const auto &m : word.globalMatch(part)) {
            out += part.mid(pos, m.capturedStart() - pos) + cyrillicWord(m.captured());
            pos = m.capturedEnd();
        }
        return out + part.mid(pos);
    };
    QString out;
    qsizetype pos = 0;
    for (const auto &m : protectedSpans().globalMatch(text)) {
        out += plain(text.mid(pos, m.capturedStart() - pos)) + m.captured();
        pos = m.capturedEnd();
    }
    return out + plain(text.mid(pos));
}

const QList<std::pair<Table, QString>> &tableFiles() {
    static const QList<std::pair<Table, QString>> files{
        {Table::En, "parlonix_en.ts"},          {Table::It, "parlonix_it.ts"},
        {Table::Sl, "parlonix_sl.ts"},          {Table::Sr, "parlonix_sr_Latn.ts"},
        {Table::SrLatn, "parlonix_sr_Latn.ts"}, {Table::SrCyrl, "parlonix_sr_Cyrl.ts"}};
    return files;
}

} // namespace

class TestLocalization : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every key has a text in every table, the compiled tables embedded in the library carry
    // exactly the Linguist files' texts, and placeholders survive translation.
    void everyKeyInEveryTable() {
        const auto english = readTs("parlonix_en.ts");
        QStringList keys;
        QHash<QString, QString> englishText;
        for (const auto &[id, text] : english) {
            keys << id;
            englishText.insert(id, text);
        }
        QCOMPARE(keys.size(), 324);
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), 324);
        QVERIFY(keys.contains("copy") && keys.contains("back") && keys.contains("signInToContinue") &&
                keys.contains("signInPortInUse"));

        for (const auto &[table, file] : tableFiles()) {
            const auto messages = readTs(file);
            QHash<QString, QString> texts;
            for (const auto &[id, text] : messages)
                texts.insert(id, text);
            QCOMPARE(texts.size(), messages.size());
            QCOMPARE(QSet<QString>(texts.keyBegin(), texts.keyEnd()),
                     QSet<QString>(keys.begin(), keys.end()));

            const AppLocalizations strings = AppLocalizations::forTable(table);
            for (const QString &key : keys) {
                const QString text = strings.text(key);
                QVERIFY2(!text.trimmed().isEmpty(), qPrintable(file + ": " + key));
                QCOMPARE(text, texts.value(key));
                QVERIFY2(placeholders(text) == placeholders(englishText.value(key)),
                         qPrintable(file + ": " + key + ": " + text));
            }
        }
    }

    void serbianLatinTablesAgree() {
        const AppLocalizations sr = AppLocalizations::forTable(Table::Sr);
        const AppLocalizations srLatn = AppLocalizations::forTable(Table::SrLatn);
        for (const auto &[id, text] : readTs("parlonix_en.ts"))
            QCOMPARE(sr.text(id), srLatn.text(id));
    }

    // The Cyrillic table is the Latin one letter for letter, with nothing Latin left but the
    // names, formats and placeholders that stay Latin in Serbian Cyrillic text.
    void cyrillicIsTheLatinTableTransliterated() {
        const auto latin = readTs("parlonix_sr_Latn.ts");
        const auto cyrillic = readTs("parlonix_sr_Cyrl.ts");
        QCOMPARE(latin.size(), cyrillic.size());
        static const QRegularExpression latinLetter(QStringLiteral("[A-Za-zČĆŽŠĐčćžšđ]"));
        for (qsizetype i = 0; i < latin.size(); ++i) {
            QCOMPARE(cyrillic[i].first, latin[i].first);
            QCOMPARE(cyrillic[i].second, toCyrillic(latin[i].second));
            QString rest = cyrillic[i].second;
            rest.replace(protectedSpans(), QString());
            QVERIFY2(!rest.contains(latinLetter), qPrintable(cyrillic[i].first + ": " + cyrillic[i].second));
        }
        QCOMPARE(toCyrillic("Ljubljana, NJEGOŠ, džep, {file} (.docx) Parlonix"),
                 QStringLiteral("Љубљана, ЊЕГОШ, џеп, {file} (.docx) Parlonix"));
    }

    void fixedRows_data() {
        QTest::addColumn<Table>("table");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        const QList<std::pair<Table, QStringList>> rows{
            {Table::En,
             {"Sign in to continue", "Language updated", "Out of minutes or no active subscription.",
              "Documents/Parlonix/Recordings"}},
            {Table::It,
             {"Accedi per continuare", "Lingua aggiornata", "Minuti esauriti o nessun abbonamento attivo.",
              "Documenti/Parlonix/Recordings"}},
            {Table::Sl,
             {"Prijavite se za nadaljevanje", "Jezik posodobljen",
              "Zmanjkalo je minut ali ni aktivne naročnine.", "Dokumenti/Parlonix/Recordings"}},
            {Table::SrLatn,
             {"Prijavite se da nastavite", "Jezik ažuriran", "Nema više minuta ili nema aktivne pretplate.",
              "Dokumenti/Parlonix/Recordings"}},
            {Table::SrCyrl,
             {"Пријавите се да наставите", "Језик ажуриран", "Нема више минута или нема активне претплате.",
              "Документи/Parlonix/Recordings"}},
        };
        const QStringList keys{"signInToContinue", "languageUpdated", "outOfMinutes", "appDefault"};
        for (const auto &[table, texts] : rows)
            for (int i = 0; i < keys.size(); ++i)
                QTest::addRow("%s %s", QMetaEnum::fromType<Table>().valueToKey(int(table)),
                              qPrintable(keys[i]))
                    << table << keys[i] << texts[i];
    }
    void fixedRows() {
        QFETCH(Table, table);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QCOMPARE(AppLocalizations::forTable(table).text(key), expected);
    }

    void messageFunctions_data() {
        QTest::addColumn<Table>("table");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("en") << Table::En
                            << QStringList{"Moving: a {file}.wav", "Saved a {file}.wav",
                                           "Set tags for this file: x, y"};
        QTest::newRow("it") << Table::It
                            << QStringList{"Spostamento: a {file}.wav", "Salvato a {file}.wav",
                                           "Imposta i tag per questo file: x, y"};
        QTest::newRow("sl") << Table::Sl
                            << QStringList{"Premikanje: a {file}.wav", "Shranjeno a {file}.wav",
                                           "Nastavi oznake za datoteko: x, y"};
        QTest::newRow("sr") << Table::Sr
                            << QStringList{"Premeštanje: a {file}.wav", "Sačuvano a {file}.wav",
                                           "Postavi oznake za ovu datoteku: x, y"};
        QTest::newRow("sr-Cyrl") << Table::SrCyrl
                                 << QStringList{"Премештање: a {file}.wav", "Сачувано a {file}.wav",
                                                "Постави ознаке за ову датотеку: x, y"};
    }
    void messageFunctions() {
        QFETCH(Table, table);
        QFETCH(QStringList, expected);
        const AppLocalizations strings = AppLocalizations::forTable(table);
        // A file name that itself looks like a placeholder is inserted as it is.
        QCOMPARE(strings.movingFile("a {file}.wav"), expected[0]);
        QCOMPARE(strings.savedFile("a {file}.wav"), expected[1]);
        QCOMPARE(strings.setTagsForFile("x, y"), expected[2]);
    }

    void tableForLocale_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<Table>("table");
        QTest::newRow("en") << "en" << Table::En;
        QTest::newRow("en-GB") << "en-GB" << Table::En;
        QTest::newRow("it-CH") << "it-CH" << Table::It;
        QTest::newRow("sl") << "sl" << Table::Sl;
        QTest::newRow("sr without script") << "sr" << Table::Sr;
        QTest::newRow("sr-RS without script") << "sr-RS" << Table::Sr;
        QTest::newRow("sr Cyrillic") << "sr-Cyrl-RS" << Table::SrCyrl;
        QTest::newRow("sr Latin") << "sr-Latn" << Table::SrLatn;
        QTest::newRow("sr POSIX latin") << "sr_RS.UTF-8@latin" << Table::SrLatn;
        QTest::newRow("sr other script") << "sr-Arab" << Table::Sr;
        QTest::newRow("upper-case language") << "SR_cyrl_rs" << Table::SrCyrl;
    }
    void tableForLocale() {
        QFETCH(QString, tag);
        QFETCH(Table, table);
        const auto locale = UiLocale::fromTag(tag);
        QVERIFY(locale);
        QVERIFY(isSupportedUiLocale(*locale));
        QCOMPARE(stringTableFor(*locale), table);
        QCOMPARE(lookupAppLocalizations(*locale).table(), table);
    }

    void unsupportedLocaleIsAProgrammingError() {
        const UiLocale hebrew = *UiLocale::fromTag("iw-IL");
        QVERIFY(!isSupportedUiLocale(hebrew));
        try {
            stringTableFor(hebrew);
            QFAIL("no error raised");
        } catch (const UnsupportedLocaleError &e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains("iw-IL"), e.what());
        }
    }

    void deprecatedCodes_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("current");
        QTest::newRow("iw") << "iw"
                            << "he";
        QTest::newRow("in") << "in"
                            << "id";
        QTest::newRow("ji") << "ji"
                            << "yi";
        QTest::newRow("jw") << "jw"
                            << "jv";
        QTest::newRow("mo") << "mo"
                            << "ro";
        QTest::newRow("upper case") << "IW"
                                    << "he";
        QTest::newRow("current code") << "sr"
                                      << "sr";
    }
    void deprecatedCodes() {
        QFETCH(QString, code);
        QFETCH(QString, current);
        QCOMPARE(canonicalLanguageCode(code), current);
    }

    void resolution_data() {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("shown");
        QTest::newRow("German only: English") << QStringList{"de-DE", "de"} << "en";
        QTest::newRow("nothing") << QStringList{} << "en";
        QTest::newRow("garbage") << QStringList{"", "C", "*"} << "en";
        QTest::newRow("Serbian Cyrillic") << QStringList{"sr-Cyrl-RS", "sr-RS", "sr"} << "sr-Cyrl";
        QTest::newRow("Serbian Latin (POSIX)") << QStringList{"sr_RS@latin"} << "sr-Latn";
        QTest::newRow("Serbian without script") << QStringList{"sr-RS"} << "sr";
        QTest::newRow("Italian Switzerland") << QStringList{"it-CH", "de-CH"} << "it";
        QTest::newRow("first language wins") << QStringList{"sl-SI", "sr-Cyrl-RS"} << "sl";
        QTest::newRow("unsupported first, then supported") << QStringList{"fr-FR", "it-IT"} << "it";
        QTest::newRow("script match beats language match of the same language")
            << QStringList{"sr-RS", "sr-Latn-RS"} << "sr-Latn";
        QTest::newRow("language and script match beats an earlier language-only match")
            << QStringList{"fr-FR", "it-IT", "sr-Cyrl"} << "sr-Cyrl";
        QTest::newRow("language-only match beats a later language-only match")
            << QStringList{"fr-FR", "it-IT", "sl-SI"} << "it";
        QTest::newRow("exact supported locale") << QStringList{"de", "sr-Latn"} << "sr-Latn";
        QTest::newRow("English with script") << QStringList{"en-Latn-US", "en-US", "en"} << "en";
        QTest::newRow("deprecated code mapped first") << QStringList{"iw-IL", "en"} << "en";
    }
    void resolution() {
        QFETCH(QStringList, preferred);
        QFETCH(QString, shown);
        QCOMPARE(resolveUiLocale(preferred).tag(), shown);
    }

    void cultures() {
        const QList<UiCulture> &cultures = uiCultures();
        QStringList codes, tags;
        for (const UiCulture &c : cultures) {
            codes << c.code;
            tags << c.locale.tag();
            QVERIFY2(QFile::exists(flagResourcePath(c.flag)), qPrintable(c.code));
        }
        QCOMPARE(codes, (QStringList{"sl-SI", "en-US", "it-IT", "sr-Cyrl-RS", "sr-Latn-RS"}));
        QCOMPARE(tags, (QStringList{"sl", "en", "it", "sr-Cyrl", "sr-Latn"}));
        QCOMPARE(cultures[3].nativeName, QStringLiteral("Српски (ћирилица)"));
        QCOMPARE(cultures[1].flag, QStringLiteral("🇬🇧"));
        QVERIFY(findUiCulture("sr-Latn-RS") == &cultures[4]);
        QVERIFY(!findUiCulture("de-DE") && !findUiCulture("sr-latn-rs"));
    }

    // Sixty languages in English-name order, each code once, each with a flag picture that
    // renders.
    void recognitionLanguageCatalogue() {
        const QList<LangOption> &languages = recognitionLanguages();
        QCOMPARE(languages.size(), 60);
        QSet<QString> codes;
        for (qsizetype i = 0; i < languages.size(); ++i) {
            const LangOption &option = languages[i];
            QVERIFY2(option.code.size() == 2 && option.code == option.code.toLower(),
                     qPrintable(option.code));
            codes.insert(option.code);
            if (i > 0) QVERIFY2(languages[i - 1].label < option.label, qPrintable(option.label));
            const QString path = flagResourcePath(option.flag);
            QVERIFY2(!path.isEmpty(), qPrintable(option.label));
            QSvgRenderer svg(path);
            QVERIFY2(svg.isValid(), qPrintable(path));
            QCOMPARE(svg.viewBox().width() * 3, svg.viewBox().height() * 4);
        }
        QCOMPARE(codes.size(), 60);
        QCOMPARE(languages.first(), (LangOption{"af", "Afrikaans", "🇿🇦"}));
        QCOMPARE(languages.last().code, QStringLiteral("cy"));
    }

    void flagPictures_data() {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("path");
        QTest::newRow("GB") << "🇬🇧"
                            << ":/flags/4x3/gb.svg";
        QTest::newRow("RS") << "🇷🇸"
                            << ":/flags/4x3/rs.svg";
        QTest::newRow("not bundled") << "🇦🇶"
                                     << "";
        QTest::newRow("plain text") << "EN"
                                    << "";
        QTest::newRow("one indicator") << "🇬"
                                       << "";
        QTest::newRow("three indicators") << "🇬🇧🇬"
                                          << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void flagPictures() {
        QFETCH(QString, flag);
        QFETCH(QString, path);
        QCOMPARE(flagResourcePath(flag), path);
        QCOMPARE(flagImageUrl(flag), path.isEmpty() ? QUrl() : QUrl("qrc" + path));
    }
};

QTEST_MAIN(TestLocalization)
#include "tst_localization.moc"
