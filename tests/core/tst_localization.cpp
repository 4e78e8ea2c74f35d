// The five string tables, the locale rules that pick one, and the language catalogues.
#include "core/AppLocalizations.h"
#include "core/LanguageCatalog.h"
#include "core/UiLocale.h"
#include "shared/OptionFilter.h"
#include "support/TestSupport.h"

#include <QCollator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QtTest>

using namespace parlonix;
using Table = AppLocalizations::Table;

namespace {

// One message of a Linguist file: a plain one has one text, a plural one (numerus="yes") one
// text per plural form of the table's language.
struct TsMessage {
    QString id;
    QString source;
    bool plural = false;
    QStringList texts;
};

// The Linguist file of one table, in file order.
QList<TsMessage> readTs(const QString &name) {
    // Each file is read from the l10n folder of the source tree, so the test checks the Linguist
    // sources themselves. A file that cannot be opened ends the whole run through qFatal instead
    // of failing one test.
    QFile file(test::sourceDir() + QStringLiteral("/l10n/") + name);
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(file.fileName()));
    QXmlStreamReader xml(&file);
    QList<TsMessage> messages;
    // The reader walks every token and reacts only to start elements. Each source, translation or
    // numerusform is credited to the most recent message, so these elements must sit inside a
    // message element.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"message") {
            // A message starts with an empty source and no texts. The numerus attribute alone
            // decides whether its texts come from translation or from numerusform children.
            messages.append({xml.attributes().value(QStringLiteral("id")).toString(),
                             QString(),
                             xml.attributes().value(QStringLiteral("numerus")) == u"yes",
                             {}});
        } else if (xml.name() == u"source") {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            // A plural translation wraps numerusform children. Reading its element text would stop
            // at the first child, so it is skipped here and the loop goes on to collect each form
            // below.
            if (!messages.last().plural) messages.last().texts << xml.readElementText();
        } else if (xml.name() == u"numerusform") {
            // The forms are appended in file order, so texts[0] is the first plural form of the
            // table's language.
            messages.last().texts << xml.readElementText();
        }
    }
    // A malformed file ends the run here, after the whole stream has been read, rather than
    // yielding a partial message list.
    if (xml.hasError()) qFatal("%s: %s", qPrintable(name), qPrintable(xml.errorString()));
    return messages;
}

// The plural forms Qt knows for each table's language (one/other; Slovenian one/two/few/other;
// Serbian one/few/other).
int pluralFormCount(Table table) {
    switch (table) {
    case Table::Sl:
        return 4;
    case Table::Sr:
    case Table::SrLatn:
    case Table::SrCyrl:
        return 3;
    default:
        return 2;
    }
}

// Returns the set of {name}, %1 / %L1 and %n / %Ln markers in a text. Because it is a set, order
// and repeats do not count: "{a} {a} %1" and "%1 {a}" compare equal.
QSet<QString> placeholders(const QString &text) {
    // The pattern is compiled once and shared by every call.
    static const QRegularExpression re(QStringLiteral("\\{[^{}]*\\}|%L?\\d+|%L?n"));
    QSet<QString> found;
    for (const auto &m : re.globalMatch(text))
        found.insert(m.captured());
    return found;
}

// Kept in Latin script inside the Cyrillic table: placeholders, URLs, file extensions and these
// names. An independent re-statement of the rules of tools/l10n/transliterate_sr.py.
const QRegularExpression &protectedSpans() {
    // The URL branch runs to the next whitespace. The extension branch needs a dot with no letter
    // before it, so "(.docx)" matches but a full stop ending a word does not. The name list is
    // bounded by \b, so a lone "B" (the byte unit) matches and stays Latin.
    static const QRegularExpression re(QStringLiteral(
        "\\{[A-Za-z0-9_]+\\}|%L?(?:n|\\d+)|https?://\\S+|(?<![\\p{L}])\\.[a-z0-9]{2,5}\\b"
        "|\\b(?:Parlonix|GNOME "
        "Keyring|KWallet|Recordings|Stripe|WebVTT|Word|SRT|CSV|JSON|HTML|WAV|ZIP|GiB|B|Enter|REC)\\b"));
    return re;
}

// Transliterates one run of Latin letters into Serbian Cyrillic. Two-letter digraphs are tried
// before single letters, so "nj" becomes one letter, not two. "Ljubljana" gives Љ, у, б, љ, а, н,
// а.
QString cyrillicWord(const QString &word) {
    static const QHash<QString, QString> digraphs{{"Lj", "Љ"}, {"LJ", "Љ"}, {"lj", "љ"},
                                                  {"Nj", "Њ"}, {"NJ", "Њ"}, {"nj", "њ"},
                                                  {"Dž", "Џ"}, {"DŽ", "Џ"}, {"dž", "џ"}};
    // Both alphabets are written in the same order, so a letter's index in this string gives its
    // Cyrillic counterpart at the same index. The two strings must keep equal length and order.
    static const QString latin = QStringLiteral("ABVGDĐEŽZIJKLMNOPRSTĆUFHCČŠabvgdđežzijklmnoprstćufhcčš");
    static const QString cyrillic = QStringLiteral("АБВГДЂЕЖЗИЈКЛМНОПРСТЋУФХЦЧШабвгдђежзијклмнопрстћуфхцчш");
    QString out;
    for (qsizetype i = 0; i < word.size();) {
        // At the last character mid returns one letter, which never matches a digraph, so the loop
        // falls through to the single-letter lookup.
        if (const auto it = digraphs.constFind(word.mid(i, 2)); it != digraphs.cend()) {
            out += *it;
            i += 2;
            continue;
        }
        const qsizetype at = latin.indexOf(word[i]);
        // A character missing from the Latin alphabet, such as q, w, x or y, is copied unchanged.
        out += at >= 0 ? cyrillic[at] : word[i];
        ++i;
    }
    return out;
}

// Splits the text at the protected spans and copies each span verbatim. In the gaps between spans,
// only runs of letters are transliterated, while digits, spaces and punctuation pass through as
// they are.
QString toCyrillic(const QString &text) {
    static const QRegularExpression word(QStringLiteral("\\p{L}+"));
    auto plain = [](const QString &part) {
        QString out;
        qsizetype pos = 0;
        for (const auto &m : word.globalMatch(part)) {
            // The text between two letter runs is copied as it is, then the run itself is
            // converted.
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

// Maps each table to its Linguist file. Sr and SrLatn both read the Latin Serbian file, so a table
// without a script is checked against the same texts as the Latin one.
const QList<std::pair<Table, QString>> &tableFiles() {
    static const QList<std::pair<Table, QString>> files{
        {Table::En, "parlonix_en.ts"},          {Table::It, "parlonix_it.ts"},
        {Table::Sl, "parlonix_sl.ts"},          {Table::Sr, "parlonix_sr_Latn.ts"},
        {Table::SrLatn, "parlonix_sr_Latn.ts"}, {Table::SrCyrl, "parlonix_sr_Cyrl.ts"}};
    return files;
}

} // namespace

// Qt Test runs each private slot as a test. A slot named with the suffix _data supplies the rows
// for the slot of the same name, which reads them with QFETCH.
class TestLocalization : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every key has a text in every table, the compiled tables embedded in the library carry
    // exactly the Linguist files' texts, and placeholders survive translation. A text shown with
    // a count is a plural message in every table, with every form of the table's language, and
    // each form keeps the placeholders of the English source.
    void everyKeyInEveryTable() {
        // The English file defines the full key set and the source and plural kind of each key.
        // Every other table is measured against it.
        const auto english = readTs("parlonix_en.ts");
        QStringList keys;
        QHash<QString, TsMessage> englishMessage;
        for (const TsMessage &m : english) {
            keys << m.id;
            englishMessage.insert(m.id, m);
        }
        // The fixed count makes adding or removing a key a deliberate change of this test. The set
        // comparison on the next line rules out a duplicated id.
        QCOMPARE(keys.size(), 483);
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), 483);
        QVERIFY(keys.contains("copy") && keys.contains("back") && keys.contains("signInToContinue") &&
                keys.contains("signInPortInUse"));
        for (const char *plural : {"words", "viewedTimes", "filesSelected", "deleteFiles", "filesDeleted"})
            QVERIFY2(englishMessage.value(plural).plural, plural);

        for (const auto &[table, file] : tableFiles()) {
            const auto messages = readTs(file);
            QHash<QString, TsMessage> byId;
            for (const TsMessage &m : messages)
                byId.insert(m.id, m);
            // Inserting into a hash collapses duplicate ids, so equal sizes mean the file has no
            // repeated message.
            QCOMPARE(byId.size(), messages.size());
            QCOMPARE(QSet<QString>(byId.keyBegin(), byId.keyEnd()), QSet<QString>(keys.begin(), keys.end()));

            // forTable gives the compiled table built into the library, not the Linguist file.
            // Comparing it with the file's texts checks that the build embeds what the file says.
            const AppLocalizations strings = AppLocalizations::forTable(table);
            for (const QString &key : keys) {
                const TsMessage &m = byId[key];
                const TsMessage &en = englishMessage[key];
                const QString where = file + ": " + key;
                QCOMPARE(m.source, en.source);
                QVERIFY2(m.plural == en.plural, qPrintable(where));
                // A plural message names its count with %n; the English source says how.
                QVERIFY2(m.plural == en.source.contains(QStringLiteral("%n")), qPrintable(where));
                // A plain message has one text. A plural message has exactly as many forms as its
                // language: 4 for Slovenian, 3 for Serbian, 2 otherwise.
                QCOMPARE(m.texts.size(), m.plural ? pluralFormCount(table) : 1);
                for (const QString &text : m.texts) {
                    QVERIFY2(!text.trimmed().isEmpty(), qPrintable(where));
                    // Every plural form must carry the same markers as the English source, so a
                    // form that drops {file} or %n fails here.
                    QVERIFY2(placeholders(text) == placeholders(en.source), qPrintable(where + ": " + text));
                }
                if (!m.plural) {
                    QCOMPARE(strings.text(key), m.texts.first());
                    continue;
                }
                // The compiled table gives one of the file's forms for every count, and each form
                // for some count.
                QSet<int> formsUsed;
                // Counts 0 to 120 reach the rules that depend on the last two digits, such as
                // Slovenian 101 and 102 or Serbian 21 and 111.
                for (int n = 0; n <= 120; ++n) {
                    const QString shown = strings.text(key, n);
                    bool known = false;
                    for (qsizetype form = 0; form < m.texts.size(); ++form) {
                        // Each form is turned into the text it would show by putting n in for %n.
                        // A match records which form the compiled table chose for n.
                        if (QString(m.texts[form]).replace(QStringLiteral("%n"), QString::number(n)) ==
                            shown) {
                            formsUsed.insert(int(form));
                            known = true;
                        }
                    }
                    QVERIFY2(known, qPrintable(where + ": " + shown));
                }
                // Every form must be chosen for at least one count in 0..120, so a form that the
                // compiled table never selects fails here.
                QCOMPARE(formsUsed.size(), m.texts.size());
            }
        }
    }

    // The compiled plural tables pick the right form: each language's own rule, read from the
    // numbers people write (Slovenian 101 takes the singular, Serbian 21 the singular, 11 and
    // 12 the "many" form).
    void pluralForms_data() {
        QTest::addColumn<Table>("table");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        const QList<int> counts{0, 1, 2, 3, 5, 11, 21, 101, 102};
        const QList<std::pair<Table, QStringList>> rows{
            {Table::En, {"files", "file", "files", "files", "files", "files", "files", "files", "files"}},
            {Table::It,
             {"file selezionati", "file selezionato", "file selezionati", "file selezionati",
              "file selezionati", "file selezionati", "file selezionati", "file selezionati",
              "file selezionati"}},
            {Table::Sl,
             {"izbranih datotek", "izbrana datoteka", "izbrani datoteki", "izbrane datoteke",
              "izbranih datotek", "izbranih datotek", "izbranih datotek", "izbrana datoteka",
              "izbrani datoteki"}},
            {Table::Sr,
             {"izabranih datoteka", "izabrana datoteka", "izabrane datoteke", "izabrane datoteke",
              "izabranih datoteka", "izabranih datoteka", "izabrana datoteka", "izabrana datoteka",
              "izabrane datoteke"}},
            {Table::SrLatn,
             {"izabranih datoteka", "izabrana datoteka", "izabrane datoteke", "izabrane datoteke",
              "izabranih datoteka", "izabranih datoteka", "izabrana datoteka", "izabrana datoteka",
              "izabrane datoteke"}},
            {Table::SrCyrl,
             {"изабраних датотека", "изабрана датотека", "изабране датотеке", "изабране датотеке",
              "изабраних датотека", "изабраних датотека", "изабрана датотека", "изабрана датотека",
              "изабране датотеке"}},
        };
        // The row names come from the enum's key names, such as "Sl 101", so Table must be
        // registered with Qt's meta-object system.
        for (const auto &[table, words] : rows)
            for (qsizetype i = 0; i < counts.size(); ++i) {
                // Only English reads "<count> files selected". The other tables list the whole
                // phrase after the count, so the expected text for Sl at 102 is "102 izbrani
                // datoteki".
                const QString english =
                    table == Table::En ? words[i] + QStringLiteral(" selected") : words[i];
                QTest::addRow("%s %d", QMetaEnum::fromType<Table>().valueToKey(int(table)), counts[i])
                    << table << counts[i] << QString::number(counts[i]) + u' ' + english;
            }
    }
    void pluralForms() {
        QFETCH(Table, table);
        QFETCH(int, count);
        QFETCH(QString, expected);
        // The count both picks the plural form and replaces %n in it.
        QCOMPARE(AppLocalizations::forTable(table).text("filesSelected", count), expected);
    }

    // Each plural form reads right for every number that takes it: the Slovenian dual speaks of
    // two files with two transcripts (2, 102), the Serbian singular form also serves 21, 31 and
    // 101, so it cannot say "its" of one file.
    void pluralFormsReadForTheirNumbers_data() {
        QTest::addColumn<Table>("table");
        QTest::addColumn<QList<int>>("counts");
        // The row "Sl dual" compares 2 and 102 against the same sentence with the count put in.
        QTest::addColumn<QString>("expected"); // %n stands for the count
        QTest::newRow("Sl dual") << Table::Sl << QList<int>{2, 102}
                                 << "Trajno bosta izbrisani %n zvočni datoteki in njuna prepisa. "
                                    "Tega ni mogoče razveljaviti.";
        QTest::newRow("Sl singular") << Table::Sl << QList<int>{1, 101}
                                     << "Trajno bo izbrisana %n zvočna datoteka in njen prepis. "
                                        "Tega ni mogoče razveljaviti.";
        QTest::newRow("SrLatn singular") << Table::SrLatn << QList<int>{1, 21, 31, 101}
                                         << "Trajno će biti obrisana %n audio datoteka sa svojom "
                                            "transkripcijom. Ovo se ne može poništiti.";
        QTest::newRow("SrCyrl singular") << Table::SrCyrl << QList<int>{1, 21, 31, 101}
                                         << "Трајно ће бити обрисана %n аудио датотека са својом "
                                            "транскрипцијом. Ово се не може поништити.";
        QTest::newRow("Sr few") << Table::Sr << QList<int>{2, 22, 104}
                                << "Trajno će biti obrisane %n audio datoteke i njihove transkripcije. "
                                   "Ovo se ne može poništiti.";
    }
    void pluralFormsReadForTheirNumbers() {
        QFETCH(Table, table);
        QFETCH(QList<int>, counts);
        QFETCH(QString, expected);
        const AppLocalizations strings = AppLocalizations::forTable(table);
        // Each count in a row must give the same sentence, differing only in the number put in for
        // %n.
        for (int n : counts)
            QCOMPARE(strings.text("deleteFilesPermanently", n),
                     QString(expected).replace(u"%n"_qs, QString::number(n)));
    }

    // The Sr table without a script must show the same texts as SrLatn for every key. Plural keys
    // are sampled at 1, 2 and 5, one count for each of the three Serbian forms.
    void serbianLatinTablesAgree() {
        const AppLocalizations sr = AppLocalizations::forTable(Table::Sr);
        const AppLocalizations srLatn = AppLocalizations::forTable(Table::SrLatn);
        for (const TsMessage &m : readTs("parlonix_en.ts")) {
            QCOMPARE(sr.text(m.id), srLatn.text(m.id));
            if (m.plural)
                for (int n : {1, 2, 5})
                    QCOMPARE(sr.text(m.id, n), srLatn.text(m.id, n));
        }
    }

    // The Cyrillic table is the Latin one letter for letter, with nothing Latin left but the
    // names, formats and placeholders that stay Latin in Serbian Cyrillic text.
    void cyrillicIsTheLatinTableTransliterated() {
        // Both files are compared entry by entry, so the Cyrillic file must list the messages in
        // the same order as the Latin one.
        const auto latin = readTs("parlonix_sr_Latn.ts");
        const auto cyrillic = readTs("parlonix_sr_Cyrl.ts");
        QCOMPARE(latin.size(), cyrillic.size());
        static const QRegularExpression latinLetter(QStringLiteral("[A-Za-zČĆŽŠĐčćžšđ]"));
        for (qsizetype i = 0; i < latin.size(); ++i) {
            QCOMPARE(cyrillic[i].id, latin[i].id);
            QCOMPARE(cyrillic[i].plural, latin[i].plural);
            QCOMPARE(cyrillic[i].texts.size(), latin[i].texts.size());
            for (qsizetype form = 0; form < latin[i].texts.size(); ++form) {
                const QString &text = cyrillic[i].texts[form];
                QCOMPARE(text, toCyrillic(latin[i].texts[form]));
                QString rest = text;
                // Removing the spans that may stay Latin leaves text in which any remaining Latin
                // letter, including č, ć, ž, š and đ, counts as untransliterated.
                rest.replace(protectedSpans(), QString());
                QVERIFY2(!rest.contains(latinLetter), qPrintable(cyrillic[i].id + ": " + text));
            }
        }
        // This fixed sample checks the transliterator itself: capitalised and upper-case digraphs,
        // the dž digraph, and protected markers, extensions and names left as they are.
        QCOMPARE(toCyrillic("Ljubljana, NJEGOŠ, džep, {file} (.docx) Parlonix, %n reč, %1 nj"),
                 QStringLiteral("Љубљана, ЊЕГОШ, џеп, {file} (.docx) Parlonix, %n реч, %1 њ"));
    }

    // One spelling of one thing throughout a table, as the native review asked for.
    void oneSpellingThroughout_data() {
        QTest::addColumn<QString>("file");
        // The pattern is used as a regular expression, so " …" is matched literally, while \\b
        // limits "IA" and "VI" to whole words.
        QTest::addColumn<QString>("avoided"); // a pattern no text of the file may match
        QTest::newRow("sl: no space before the ellipsis") << "parlonix_sl.ts"
                                                          << " …";
        QTest::newRow("it: AI, as the other AI texts write it") << "parlonix_it.ts"
                                                                << "\\bIA\\b";
        QTest::newRow("sr: AI, not the pronoun Vi") << "parlonix_sr_Latn.ts"
                                                    << "\\bVI\\b";
        QTest::newRow("sr: audio datoteka without a hyphen") << "parlonix_sr_Latn.ts"
                                                             << "[Aa]udio-datotek";
        QTest::newRow("sr: servis za prijavu") << "parlonix_sr_Latn.ts"
                                               << "usluga za prijavu";
        QTest::newRow("sr Cyrillic: the byte unit stays Latin beside GiB") << "parlonix_sr_Cyrl.ts"
                                                                           << "\\{size\\} Б";
    }
    void oneSpellingThroughout() {
        QFETCH(QString, file);
        QFETCH(QString, avoided);
        const QRegularExpression pattern(avoided);
        // An invalid pattern would match nothing and let every text pass, so the pattern is
        // checked first.
        QVERIFY(pattern.isValid());
        // Every text of every message is checked, including each plural form.
        for (const TsMessage &m : readTs(file))
            for (const QString &text : m.texts)
                QVERIFY2(!pattern.match(text).hasMatch(), qPrintable(m.id + ": " + text));
    }

    // Our texts of Qt's dialogs: the same English sources in every language, each translated,
    // and the Cyrillic file the Latin one letter for letter.
    void qtDialogTables() {
        // The Latin Serbian file sets the order and sources against which the other dialog files
        // are measured. It is in the loop too, where only its non-empty texts are really checked.
        const auto latin = readTs("qtdialogs_sr_Latn.ts");
        QVERIFY(!latin.isEmpty());
        for (const char *file :
             {"qtdialogs_it.ts", "qtdialogs_sl.ts", "qtdialogs_sr_Latn.ts", "qtdialogs_sr_Cyrl.ts"}) {
            const auto messages = readTs(QString::fromLatin1(file));
            QCOMPARE(messages.size(), latin.size());
            for (qsizetype i = 0; i < messages.size(); ++i) {
                QCOMPARE(messages[i].source, latin[i].source);
                // Exactly one text per message means a plural message with several forms is
                // rejected in these files.
                QCOMPARE(messages[i].texts.size(), 1);
                QVERIFY2(!messages[i].texts.first().trimmed().isEmpty(), file);
            }
        }
        const auto cyrillic = readTs("qtdialogs_sr_Cyrl.ts");
        // This index-by-index comparison relies on the earlier loop having found equal sizes and
        // the same source order.
        for (qsizetype i = 0; i < latin.size(); ++i)
            QCOMPARE(cyrillic[i].texts.first(), toCyrillic(latin[i].texts.first()));
    }

    // Sr has no rows of its own because serbianLatinTablesAgree already ties it to SrLatn. In the
    // Cyrillic row the path keeps "Parlonix/Recordings" in Latin.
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
        // Keys are paired with each row's texts by position, so each row must list exactly four
        // texts in this order.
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
    // In the Cyrillic row the inserted "a {file}.wav" and "x, y" stay Latin, so arguments are put
    // in after the table text is chosen and are not transliterated.
    void messageFunctions() {
        QFETCH(Table, table);
        QFETCH(QStringList, expected);
        const AppLocalizations strings = AppLocalizations::forTable(table);
        // A file name that itself looks like a placeholder is inserted as it is.
        QCOMPARE(strings.movingFile("a {file}.wav"), expected[0]);
        // If the inserted name were scanned again for markers, "{file}" inside it would be
        // replaced too and the expected text would not match.
        QCOMPARE(strings.savedFile("a {file}.wav"), expected[1]);
        QCOMPARE(strings.setTagsForFile("x, y"), expected[2]);
    }

    // The rows cover BCP 47 tags with hyphens, a POSIX tag with underscore, encoding and @latin
    // modifier, and upper-case letters. A Serbian script with no table of its own ("sr-Arab")
    // falls back to Sr.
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
        // fromTag returns an empty result for a tag it cannot parse. The QVERIFY stops the row
        // before the empty result is dereferenced.
        const auto locale = UiLocale::fromTag(tag);
        QVERIFY(locale);
        QVERIFY(isSupportedUiLocale(*locale));
        QCOMPARE(stringTableFor(*locale), table);
        // Both lookups must pick the same table for the same locale.
        QCOMPARE(lookupAppLocalizations(*locale).table(), table);
    }

    void unsupportedLocaleIsAProgrammingError() {
        // The tag parses but names a language with no table, so isSupportedUiLocale is false while
        // fromTag still succeeds.
        const UiLocale hebrew = *UiLocale::fromTag("iw-IL");
        QVERIFY(!isSupportedUiLocale(hebrew));
        try {
            // The thrown error must carry the tag as given, which the message check below
            // confirms. QFAIL is reached only if no error is thrown.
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
        // The old code is matched regardless of case and returned in lower case. A code that is
        // already current, such as "sr", passes through unchanged.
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
        // An empty list, or entries that are empty or not language tags, fall back to English.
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
        // iw-IL is first mapped to he, which has no table, so resolution moves on to the next
        // entry, "en".
        QTest::newRow("deprecated code mapped first") << QStringList{"iw-IL", "en"} << "en";
    }
    void resolution() {
        QFETCH(QStringList, preferred);
        QFETCH(QString, shown);
        // Only the tag of the chosen locale is compared, and it carries no region: "sr-Cyrl-RS"
        // yields "sr-Cyrl".
        QCOMPARE(resolveUiLocale(preferred).tag(), shown);
    }

    void cultures() {
        const QList<UiCulture> &cultures = uiCultures();
        QStringList codes, tags;
        for (const UiCulture &c : cultures) {
            codes << c.code;
            tags << c.locale.tag();
            // Every culture's flag must point to a resource file that exists.
            QVERIFY2(QFile::exists(flagResourcePath(c.flag)), qPrintable(c.code));
        }
        // Code order is the list's own order, with Slovenian first, not alphabetical. Each tag is
        // its code without the region.
        QCOMPARE(codes, (QStringList{"sl-SI", "en-US", "it-IT", "sr-Cyrl-RS", "sr-Latn-RS"}));
        QCOMPARE(tags, (QStringList{"sl", "en", "it", "sr-Cyrl", "sr-Latn"}));
        QCOMPARE(cultures[3].nativeName, QStringLiteral("Српски (ћирилица)"));
        // The en-US culture uses the flag of Great Britain.
        QCOMPARE(cultures[1].flag, QStringLiteral("🇬🇧"));
        // findUiCulture returns a pointer into the same list, so its identity can be compared.
        // Lookup is exact and case-sensitive, so "sr-latn-rs" finds nothing.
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
            // The English labels must be strictly increasing under QString's code-unit comparison,
            // which also rules out two equal labels.
            if (i > 0) QVERIFY2(languages[i - 1].label < option.label, qPrintable(option.label));
            const QString path = flagResourcePath(option.flag);
            QVERIFY2(!path.isEmpty(), qPrintable(option.label));
            QSvgRenderer svg(path);
            QVERIFY2(svg.isValid(), qPrintable(path));
            // The view box must be 4:3. Cross-multiplying avoids dividing floating-point sizes, so
            // a 640 by 480 box gives 1920 on both sides.
            QCOMPARE(svg.viewBox().width() * 3, svg.viewBox().height() * 4);
        }
        QCOMPARE(codes.size(), 60);
        QCOMPARE(languages.first(), (LangOption{"af", "Afrikaans", "🇿🇦"}));
        QCOMPARE(languages.last().code, QStringLiteral("cy"));
    }

    // A picker in the UI language: each language under its name in that language (the CLDR's),
    // as a list item, in that language's alphabetical order; the English and native names still
    // find it.
    void recognitionLanguagesInTheUiLanguage_data() {
        QTest::addColumn<Table>("table");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("slovenian");
        QTest::addColumn<QString>("first");
        QTest::newRow("En") << Table::En << "German"
                            << "Slovenian"
                            << "Afrikaans";
        QTest::newRow("It") << Table::It << "Tedesco"
                            << "Sloveno"
                            << "Afrikaans";
        QTest::newRow("Sl") << Table::Sl << "Nemščina"
                            << "Slovenščina"
                            << "Afrikanščina";
        QTest::newRow("SrLatn") << Table::SrLatn << "Nemački"
                                << "Slovenački"
                                << "Afrikans";
        QTest::newRow("Sr") << Table::Sr << "Nemački"
                            << "Slovenački"
                            << "Afrikans";
        QTest::newRow("SrCyrl") << Table::SrCyrl << "Немачки"
                                << "Словеначки"
                                << "Азербејџански";
    }
    void recognitionLanguagesInTheUiLanguage() {
        QFETCH(Table, table);
        QFETCH(QString, german);
        QFETCH(QString, slovenian);
        QFETCH(QString, first);
        // The localized list has the same entries as the English catalogue, reordered by the
        // collation of the table's language.
        const QList<LangOption> shown = recognitionLanguages(table);
        QCOMPARE(shown.size(), recognitionLanguages().size());
        QHash<QString, LangOption> byCode;
        for (const LangOption &option : shown)
            byCode.insert(option.code, option);
        // Sixty distinct codes in the localized list means no language is lost or doubled when the
        // list is translated and re-sorted.
        QCOMPARE(byCode.size(), 60);
        QCOMPARE(byCode["de"].label, german);
        QCOMPARE(byCode["sl"].label, slovenian);
        // The Cyrillic row starts with "Азербејџански" because з comes before ф in the Cyrillic
        // alphabet, so it sorts ahead of the Cyrillic spelling of Afrikaans.
        QCOMPARE(shown.first().label, first);
        // Every name comes from the data (in English exactly the catalogue's names; elsewhere most
        // differ from English - some, such as Tamil or Hindi, are the same) and starts with a
        // capital where the script has one.
        int translated = 0;
        for (const LangOption &english : recognitionLanguages()) {
            const LangOption &option = byCode[english.code];
            QCOMPARE(option.flag, english.flag);
            if (table == Table::En) QCOMPARE(option.label, english.label);
            // At least 40 of the 60 names must differ from English in every table other than
            // English. Equal names, such as some Indian languages, are allowed.
            translated += option.label != english.label;
            // isLower is false for letters of scripts without case, so those names pass this
            // check.
            QVERIFY2(!option.label.at(0).isLower(), qPrintable(option.label));
        }
        if (table != Table::En) QVERIFY2(translated >= 40, qPrintable(QString::number(translated)));
        // Sr and SrLatn are both sorted by Serbian Latin collation, and SrCyrl by Serbian
        // Cyrillic.
        QCollator collator{QLocale(table == Table::SrCyrl                         ? QStringLiteral("sr_Cyrl")
                                   : table == Table::Sr || table == Table::SrLatn ? QStringLiteral("sr_Latn")
                                   : table == Table::En                           ? QStringLiteral("en")
                                   : table == Table::It                           ? QStringLiteral("it")
                                                                                  : QStringLiteral("sl"))};
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        // Zero from the case-insensitive collator allows two labels that collate as equal to sit
        // side by side.
        for (qsizetype i = 1; i < shown.size(); ++i)
            QVERIFY2(collator.compare(shown[i - 1].label, shown[i].label) <= 0, qPrintable(shown[i].label));

        // Typing the English name, the native name or the shown name finds the language.
        QList<OptionFilter::Option> options;
        for (const LangOption &option : shown)
            options.append({option.code, option.label, option.flag, option.keywords});
        // In the Italian row the label "Tedesco" cannot match "german" or "DEUTSCH", so what finds
        // German there must come from the other fields handed to the filter.
        for (const QString &query : {QStringLiteral("german"), QStringLiteral("DEUTSCH"), german.toLower()}) {
            const QList<OptionFilter::Option> found = OptionFilter::filter(options, query);
            QVERIFY2(std::any_of(found.begin(), found.end(), [](const auto &o) { return o.code == u"de"; }),
                     qPrintable(query));
        }
        // Exactly one option, the Cyrillic "Немачки", must match the Latin query "nemač".
        if (table == Table::SrCyrl) // a Serbian reader may type in Latin letters
            QCOMPARE(OptionFilter::filter(options, QStringLiteral("nemač")).size(), 1);
    }

    void flagPictures_data() {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("path");
        // A flag made of exactly two regional-indicator symbols maps to the lower-case country
        // code under :/flags/4x3. Anything else gives an empty path, as does a flag with no
        // bundled picture.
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
        // The image URL adds the "qrc" scheme to the resource path, giving
        // "qrc:/flags/4x3/gb.svg". An empty path gives an empty QUrl.
        QCOMPARE(flagImageUrl(flag), path.isEmpty() ? QUrl() : QUrl("qrc" + path));
    }
};

// The class is declared in this .cpp with Q_OBJECT, so the moc output included below must be
// compiled in. QTEST_MAIN supplies main, which runs every private slot.
QTEST_MAIN(TestLocalization)
#include "tst_localization.moc"
