// Messages worded below the screens (sign-in, recordings, backups, exports, records of the
// service) come out in the window's language: they reach notices and error states as they are.
#include "core/AppLocalizations.h"
#include "data/api/ApiClient.h"
#include "data/api/TransportError.h"
#include "data/auth/Auth0Desktop.h"
#include "data/export/LocalExport.h"
#include "data/models/TranscriptDetail.h"
#include "data/recordings/LocalRecording.h"
#include "data/recordings/RecordingError.h"
#include "data/settings/BackupCopy.h"
#include "support/EnglishTable.h"
#include "support/TestSupport.h"

#include <QTcpServer>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using namespace parlonix;
using Table = AppLocalizations::Table;

namespace {

// The message a piece of the data layer words, made while `table` is the window's table.
QString messageOf(const QString &which, const QString &missingFile) {
    // The copy source does not exist, so the copy reports it in `error`. In every table that
    // message ends with the full path, which is why the row holds {file}.
    if (which == u"backup") return copyFileIntoFolder(missingFile, QDir::tempPath()).error;
    // The exception's what() is read as UTF-8, so the Cyrillic and accented rows compare as real
    // text rather than bytes.
    if (which == u"micDenied") return QString::fromUtf8(MicPermissionDenied().what());
    // The sign-in result pages are HTML. Only their heading and first paragraph are checked,
    // through containment in the test slot.
    if (which == u"signInPage") return QString::fromUtf8(Auth0Desktop::failurePage());
    if (which == u"signedInPage") return QString::fromUtf8(Auth0Desktop::successPage());
    // A fixed local date and time, so the expected name is the translated word followed by the
    // date and the hours and minutes, each padded to two digits.
    if (which == u"recordingName")
        return LocalRecording::recorderName(QDateTime(QDate(2026, 3, 4), QTime(9, 5)));
    if (which == u"exportFormat") {
        try {
            // "pdf" is not a format renderLocalExport accepts, so it throws std::invalid_argument
            // and the translated text is read from what().
            renderLocalExport(EditDoc(), QStringLiteral("t"), QStringLiteral("pdf"));
        } catch (const std::invalid_argument &e) {
            return QString::fromUtf8(e.what());
        }
        // If nothing is thrown, the empty result matches no row, and that row fails.
        return {};
    }
    // A default TranscriptDetail has no title, so its fileName holds the translated word for
    // "untitled".
    if (which == u"untitled") return TranscriptDetail().fileName;
    if (which == u"noAnswer") {
        // A port that was free a moment ago: the connection is refused, no HTTP answer comes.
        quint16 deadPort = 0;
        {
            QTcpServer probe;
            // Listening on port 0 lets the system pick a free port. If even that fails, the empty
            // result fails the row rather than testing a wrong port.
            if (!probe.listen(QHostAddress::LocalHost, 0)) return {};
            // The probe server is destroyed at the end of this block, so nothing listens on the
            // port by the time the client connects.
            deadPort = probe.serverPort();
        }
        ApiClient api(QStringLiteral("http://127.0.0.1:%1").arg(deadPort));
        // taskError runs the request and hands back the TransportError it failed with, if there
        // was one.
        const auto e = test::taskError<TransportError>(api.getJson(QStringLiteral("/a")));
        // The network layer's own words are kept for diagnostics, never shown.
        if (!e || e->detail().isEmpty()) return {};
        // A non-empty detail shows the failure came from the network layer. message() is the
        // translated text that users see.
        return e->message();
    }
    // An unknown `which` gives an empty string, which fails its row.
    return {};
}

} // namespace

// Each row pairs one language table with one message of the data layer: five tables times eight
// messages gives forty rows.
class TestDataMessages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { test::useEnglishTable(); }

    void inEachLanguage_data() {
        QTest::addColumn<Table>("table");
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("expected"); // {file} stands for the missing file's path
        const QStringList which{"backup",        "micDenied",    "signInPage", "signedInPage",
                                "recordingName", "exportFormat", "untitled",   "noAnswer"};
        // Every text list is in the same order as `which`, because the rows pair them by index.
        const QList<std::pair<Table, QStringList>> rows{
            {Table::En,
             {"The file to back up does not exist: {file}", "Microphone permission denied",
              "<h1>Sign-in failed</h1><p>Please return to Parlonix and try again.</p>",
              "<h1>Signed in</h1><p>You can close this tab and return to Parlonix.</p>",
              "Recording 2026-03-04 09:05", "Unknown format: pdf", "Untitled",
              "Can't reach Parlonix right now."}},
            {Table::It,
             {"Il file di cui eseguire il backup non esiste: {file}", "Accesso al microfono negato",
              "<h1>Accesso non riuscito</h1><p>Torna a Parlonix e riprova.</p>",
              "<h1>Accesso effettuato</h1><p>Puoi chiudere questa scheda e tornare a Parlonix.</p>",
              "Registrazione 2026-03-04 09:05", "Formato sconosciuto: pdf", "Senza titolo",
              "Al momento Parlonix non è raggiungibile."}},
            {Table::Sl,
             {"Datoteka za varnostno kopijo ne obstaja: {file}", "Dostop do mikrofona je zavrnjen",
              "<h1>Prijava ni uspela</h1><p>Vrnite se v Parlonix in poskusite znova.</p>",
              "<h1>Prijava je uspela</h1><p>Ta zavihek lahko zaprete in se vrnete v Parlonix.</p>",
              "Posnetek 2026-03-04 09:05", "Neznana oblika: pdf", "Brez naslova",
              "Parlonix trenutno ni dosegljiv."}},
            {Table::SrCyrl,
             {"Датотека за резервну копију не постоји: {file}", "Приступ микрофону је одбијен",
              "<h1>Пријава није успела</h1><p>Вратите се у Parlonix и покушајте поново.</p>",
              "<h1>Пријава је успела</h1><p>Можете да затворите ову картицу и вратите се у Parlonix.</p>",
              "Снимак 2026-03-04 09:05", "Непознат формат: pdf", "Без наслова",
              "Parlonix тренутно није доступан."}},
            {Table::SrLatn,
             {"Datoteka za rezervnu kopiju ne postoji: {file}", "Pristup mikrofonu je odbijen",
              "<h1>Prijava nije uspela</h1><p>Vratite se u Parlonix i pokušajte ponovo.</p>",
              "<h1>Prijava je uspela</h1><p>Možete da zatvorite ovu karticu i vratite se u Parlonix.</p>",
              "Snimak 2026-03-04 09:05", "Nepoznat format: pdf", "Bez naslova",
              "Parlonix trenutno nije dostupan."}},
        };
        // Each row is named by the table's enum key and the message, for example "It noAnswer", so
        // a failure names both.
        for (const auto &[table, texts] : rows)
            for (int i = 0; i < which.size(); ++i)
                QTest::addRow("%s %s", QMetaEnum::fromType<Table>().valueToKey(int(table)),
                              qPrintable(which[i]))
                    << table << which[i] << texts[i];
    }
    void inEachLanguage() {
        QFETCH(Table, table);
        QFETCH(QString, which);
        QFETCH(QString, expected);
        // The window's table is the last one installed, as the locale controller does it.
        QTranslator translator;
        // The load fails if the table's compiled resource is absent, which fails the row before
        // any message is made.
        QVERIFY(translator.load(AppLocalizations::resource(table)));
        QCoreApplication::installTranslator(&translator);
        const QTemporaryDir dir;
        // The file name itself holds "{error}". If substitution ran again over a filled value, the
        // path in the message would change and no longer equal `missing`.
        const QString missing = dir.filePath(QStringLiteral("gone {error}.wav"));
        const QString message = messageOf(which, missing);
        // The translator is removed before any comparison, so a failing row, which leaves the slot
        // early, never leaves it installed for the next row.
        QCoreApplication::removeTranslator(&translator);

        // The same path is put into the expected text, so the path is compared exactly as the
        // message carries it.
        expected.replace(QStringLiteral("{file}"), missing);
        // The sign-in pages may hold more markup around the translated heading and paragraph, so
        // they are only required to contain them.
        if (which == u"signInPage" || which == u"signedInPage")
            QVERIFY2(message.contains(expected), qPrintable(message));
        else
            QCOMPARE(message, expected);
    }

    // Two placeholders are filled in one pass: a value holding the other's name stays as it is.
    void placeholdersFilledOnce() {
        // Each value holds the other placeholder's name, yet both come out literally, because the
        // template is scanned once and replacements are not rescanned.
        QCOMPARE(AppLocalizations::substitute(QStringLiteral("Cannot read {file}: {error}"),
                                              {{u"{file}", QStringLiteral("a {error}.wav")},
                                               {u"{error}", QStringLiteral("denied {file}")}}),
                 QStringLiteral("Cannot read a {error}.wav: denied {file}"));
        // The pairs are listed in a different order from the one in which the placeholders appear
        // in the template. Each placeholder still gets its own value.
        QCOMPARE(AppLocalizations::substitute(
                     QStringLiteral("{error} then {file}"),
                     {{u"{file}", QStringLiteral("f")}, {u"{error}", QStringLiteral("e")}}),
                 QStringLiteral("e then f"));
    }
};

QTEST_MAIN(TestDataMessages)
#include "tst_datamessages.moc"
