// The rows of the live transcript view: turn grouping, dimming of interim text, the filters, and
// that a growing session updates the rows in place (appends and changes, no reset) with the
// signals a view needs to stay right.
#include "data/live/LiveTokenLog.h"
#include "data/live/LiveTranscript.h"
#include "features/live/LiveTurnModel.h"

#include "support/EnglishTable.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace parlonix;

namespace {
using Opt = std::optional<QString>;
// Builds a LiveToken in the field order text, speaker, language, translation flag; a speaker or
// language left out stays nullopt, which the rows show as an empty field.
LiveToken tok(const QString &text, Opt speaker = std::nullopt, Opt language = std::nullopt,
              bool translation = false) {
    return LiveToken{text, std::move(speaker), std::move(language), translation};
}
// Speaker ids are compared by value, so growsInPlace can pick "the other speaker" with S2 ==
// speaker.
const QString S1 = QStringLiteral("1");
const QString S2 = QStringLiteral("2");
const QString EN = QStringLiteral("en");
const QString DE = QStringLiteral("de");

// A row as a view reads it: "speaker|language|text|partial|turnStart".
QString rowText(const QAbstractItemModel &model, int row) {
    // Every role is read from column 0. A false partial or turnStart flag becomes an empty field,
    // so "1||Hi there||start" means speaker 1, no language and not dimmed.
    const QModelIndex i = model.index(row, 0);
    return QStringList{i.data(LiveTurnModel::SpeakerRole).toString(),
                       i.data(LiveTurnModel::LanguageRole).toString(),
                       i.data(LiveTurnModel::TextRole).toString(),
                       i.data(LiveTurnModel::PartialRole).toBool() ? QStringLiteral("partial") : QString(),
                       i.data(LiveTurnModel::TurnStartRole).toBool() ? QStringLiteral("start") : QString()}
        .join(QLatin1Char('|'));
}
// The row and, after it, the number of turn parts it holds.
QString line(const QAbstractItemModel &model, int row) {
    // For example, "1||Hi there||start|1" is a row that holds one turn part; a flowing row can
    // hold several.
    return rowText(model, row) + QLatin1Char('|') +
           QString::number(model.index(row, 0).data(LiveTurnModel::SegmentsRole).toList().size());
}
// Every part of a flowing row, as "speaker/language/text/partial/turnStart" joined by ";".
QString partsOf(const QAbstractItemModel &model, int row) {
    QStringList parts;
    // Each part is a QVariantMap. Its bools read as "true"/"false" through toString, and a missing
    // key reads as an empty string.
    for (const QVariant &v : model.index(row, 0).data(LiveTurnModel::SegmentsRole).toList()) {
        const QVariantMap m = v.toMap();
        parts << QStringList{m.value(QStringLiteral("speaker")).toString(),
                             m.value(QStringLiteral("language")).toString(),
                             m.value(QStringLiteral("text")).toString(),
                             m.value(QStringLiteral("partial")).toString(),
                             m.value(QStringLiteral("turnStart")).toString()}
                     .join(QLatin1Char('/'));
    }
    return parts.join(QLatin1Char(';'));
}
// Compares only the row fields and the part count; fullRowsOf below also compares every part after
// a "#".
QStringList rowsOf(const QAbstractItemModel &model) {
    QStringList rows;
    for (int r = 0; r < model.rowCount(); ++r)
        rows << line(model, r);
    return rows;
}
QStringList fullRowsOf(const QAbstractItemModel &model) {
    QStringList rows;
    for (int r = 0; r < model.rowCount(); ++r)
        rows << line(model, r) + QLatin1Char('#') + partsOf(model, r);
    return rows;
}

// What a view knows of the model: a copy kept only through the model's signals. A row whose
// change was not announced stays stale here.
class Mirror : public QObject {
public:
    // Every handler reads the live model at signal time. For inserts the new rows are already
    // present; for dataChanged only rows from..to are read again, so a change the model does not
    // announce leaves stale text here and the comparison with a freshly built model fails.
    explicit Mirror(QAbstractItemModel &model) : m_model(model) {
        // A reset drops the whole copy and reads every row again.
        connect(&model, &QAbstractItemModel::modelReset, this, [this] { m_rows = fullRowsOf(m_model); });
        connect(&model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex &, int first, int last) {
                    // Rows are inserted at their positions, so the rows after them shift down as
                    // in a view.
                    for (int r = first; r <= last; ++r)
                        m_rows.insert(r, line(r));
                });
        connect(&model, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex &, int first, int last) { m_rows.remove(first, last - first + 1); });
        connect(&model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &from, const QModelIndex &to) {
                    // Only the row range is used; the roles argument is ignored, so any announced
                    // change refreshes the whole line.
                    for (int r = from.row(); r <= to.row(); ++r)
                        m_rows[r] = line(r);
                });
        // Starts in step with a model that already holds rows.
        m_rows = fullRowsOf(model);
    }
    const QStringList &rows() const { return m_rows; }

private:
    // Same form as fullRowsOf, so mirror.rows() compares directly with fullRowsOf of a reference
    // model.
    QString line(int r) const { return ::line(m_model, r) + QLatin1Char('#') + partsOf(m_model, r); }
    QAbstractItemModel &m_model;
    QStringList m_rows;
};

// A long run of one speaker's words, ", word{n}" repeated.
QList<LiveToken> words(int count, Opt speaker, qsizetype from = 0) {
    // Every token text starts with a blank. The from argument continues the numbering, e.g.
    // words(3, S1, 6) gives " word6", " word7", " word8".
    QList<LiveToken> tokens;
    for (int i = 0; i < count; ++i)
        tokens << tok(QStringLiteral(" word%1").arg(from + i), speaker, EN);
    return tokens;
}
} // namespace

// Lets QTest::addColumn and QFETCH carry token lists in data rows.
Q_DECLARE_METATYPE(QList<parlonix::LiveToken>)

class TestLiveTurnModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { test::useEnglishTable(); }

    // Each row gives final tokens, interim tokens, whether the translation filter is on, and the
    // expected rows in line() form; grouping always sets the language to de.
    void grouping_data() {
        QTest::addColumn<QList<LiveToken>>("finals");
        QTest::addColumn<QList<LiveToken>>("interim");
        QTest::addColumn<bool>("translation");
        QTest::addColumn<QStringList>("rows");
        // Adjacent S1 tokens join into "Hi there". S1 after S2 opens a third turn, and the blanks
        // around " Good " are dropped at the turn's ends.
        QTest::newRow("speakers 1, 1, 2, 1 make three turns")
            << QList<LiveToken>{tok("Hi", S1), tok(" there", S1), tok(" Yes", S2), tok(" Good ", S1)}
            << QList<LiveToken>{} << false
            << QStringList{"1||Hi there||start|1", "2||Yes||start|1", "1||Good||start|1"};
        QTest::newRow("a language change within one speaker starts a turn")
            << QList<LiveToken>{tok("Hello", S1, EN), tok(" Hallo", S1, DE)} << QList<LiveToken>{} << false
            << QStringList{"1|en|Hello||start|1", "1|de|Hallo||start|1"};
        // A token without a speaker differs from S1, so it breaks the turn and gets an empty
        // speaker field.
        QTest::newRow("none is a speaker of its own")
            << QList<LiveToken>{tok("One", S1), tok(" two"), tok(" three", S1)} << QList<LiveToken>{} << false
            << QStringList{"1||One||start|1", "||two||start|1", "1||three||start|1"};
        QTest::newRow("interim tokens dim their whole turn, finals before them too")
            << QList<LiveToken>{tok("Final", S1)} << QList<LiveToken>{tok(" maybe", S1)} << false
            << QStringList{"1||Final maybe|partial|start|1"};
        QTest::newRow("an interim turn of its own dims only itself")
            << QList<LiveToken>{tok("Final", S1)} << QList<LiveToken>{tok(" maybe", S2)} << false
            << QStringList{"1||Final||start|1", "2||maybe|partial|start|1"};
        QTest::newRow("only interim") << QList<LiveToken>{} << QList<LiveToken>{tok(" So", S1)} << false
                                      << QStringList{"1||So|partial|start|1"};
        // With the filter off, the de translation tokens drop out, and "Hello" and " you" then
        // merge into one turn because nothing separates them any more.
        QTest::newRow("the spoken words leave the translation out")
            << QList<LiveToken>{tok("Hello", S1, EN), tok(" Hallo", S1, DE, true), tok(" you", S1, EN)}
            << QList<LiveToken>{tok(" Sie", S1, DE, true)} << false << QStringList{"1|en|Hello you||start|1"};
        // With the filter on, only translation tokens in de stay: "Ciao" (it) is dropped, and
        // final "Hallo" plus interim "Sie" make one dimmed turn.
        QTest::newRow("the translation into de keeps only those tokens")
            << QList<LiveToken>{tok("Hello", S1, EN), tok(" Hallo", S1, DE, true),
                                tok(" Ciao", S1, QStringLiteral("it"), true)}
            << QList<LiveToken>{tok(" Sie", S1, DE, true)} << true
            << QStringList{"1|de|Hallo Sie|partial|start|1"};
        QTest::newRow("empty") << QList<LiveToken>{} << QList<LiveToken>{} << false << QStringList{};
    }
    void grouping() {
        QFETCH(QList<LiveToken>, finals);
        QFETCH(QList<LiveToken>, interim);
        QFETCH(bool, translation);
        QFETCH(QStringList, rows);
        LiveTurnModel model;
        // The filters are set before the transcript, so the first setTranscript already builds
        // filtered rows.
        model.setTranslation(translation);
        model.setLanguage(DE);
        model.setTranscript(LiveTranscript(finals, interim));
        QCOMPARE(rowsOf(model), rows);
        // isEmpty must follow the row count, including the "empty" row.
        QCOMPARE(model.isEmpty(), rows.isEmpty());
    }

    // A long turn is cut into pieces at blanks; only the first carries the markers, and the turn
    // is dimmed in all its pieces while interim tokens are part of it.
    void longTurnPieces() {
        LiveTurnModel model;
        const QList<LiveToken> finals = words(200, S1);
        model.setTranscript(LiveTranscript(finals, {tok(" more", S1, EN)}));
        // A single speaker makes one turn even though it is spread over several rows.
        QVERIFY(model.rowCount() > 2);
        QCOMPARE(model.turnCount(), 1);
        QString joined;
        for (int r = 0; r < model.rowCount(); ++r) {
            const QModelIndex i = model.index(r);
            QCOMPARE(i.data(LiveTurnModel::TurnStartRole).toBool(), r == 0);
            QVERIFY(i.data(LiveTurnModel::PartialRole).toBool());
            // The cut falls at a blank, so a piece may run a word past pieceLength; the 20
            // characters allow for that.
            QVERIFY(i.data(LiveTurnModel::TextRole).toString().size() < LiveTurnModel::pieceLength + 20);
            // The blank at each cut is lost, so one is put back before every piece. Since each
            // word starts with a blank, the result equals the token texts joined plus " more".
            joined += QLatin1Char(' ') + i.data(LiveTurnModel::TextRole).toString();
        }
        QString expected;
        for (const LiveToken &t : finals)
            expected += t.text;
        QCOMPARE(joined, expected + QStringLiteral(" more"));
    }

    // A session fed message by message: the rows are always those of the whole transcript read at
    // once, a view that only hears the signals sees the same, and nothing resets the model.
    void growsInPlace_data() {
        // Flowing and the translation filter are each tried against the plain turn layout.
        QTest::addColumn<bool>("flowing");
        QTest::addColumn<bool>("translation");
        QTest::newRow("turns") << false << false;
        QTest::newRow("flowing") << true << false;
        QTest::newRow("translation into de") << false << true;
    }
    void growsInPlace() {
        QFETCH(bool, flowing);
        QFETCH(bool, translation);
        LiveTurnModel model;
        model.setFlowing(flowing);
        model.setTranslation(translation);
        model.setLanguage(DE);
        // Fails the test on any signal or row count that breaks the item model rules.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        Mirror mirror(model);
        // Counted over all 60 messages; it must stay at zero.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

        // One log backs every transcript of the session; a new log starts the rows again (see
        // newSessionStartsAgain), so sharing it is what allows in-place updates.
        auto log = std::make_shared<LiveTokenLog>();
        const QList<Opt> speakers{S1, S1, S2, S1, std::nullopt, S2};
        for (int message = 0; message < 60; ++message) {
            // Ten messages per entry: S1 for 0–19, S2 for 20–29, S1 for 30–39, no speaker for
            // 40–49, S2 for 50–59.
            const Opt speaker = speakers[message / 10];
            // Each message makes the last interim tokens final and brings new ones: a spoken
            // word, its translation, sometimes a change of speaker in the interim tail.
            for (const LiveToken &t : words(3, speaker, message * 3)) {
                log->append(t);
                // Each spoken word is followed by its de translation with a "-de" suffix, so both
                // filters have tokens to keep and to drop.
                log->append(tok(t.text + QStringLiteral("-de"), speaker, DE, true));
            }
            QList<LiveToken> interim{tok(QStringLiteral(" next%1").arg(message), speaker, EN),
                                     tok(QStringLiteral(" nächst%1").arg(message), speaker, DE, true)};
            // Every fourth message adds a token from the other speaker: S1 when the speaker is S2,
            // otherwise S2, including when the speaker is none.
            if (message % 4 == 0) interim << tok(QStringLiteral(" other"), S2 == speaker ? S1 : S2, EN);
            // Messages 3, 10, 17 and so on; message 24 is also a multiple of 4, so it loses the
            // "other" token as well.
            if (message % 7 == 3) interim.clear(); // a message with no interim tail at all
            // Any rowsInserted for this message must start at this row, that is, at the old end.
            const qsizetype before = model.rowCount();
            const LiveTranscript transcript(log, log->size(), interim);
            model.setTranscript(transcript);

            // A reference built in one step from the same transcript with the same settings.
            LiveTurnModel whole;
            whole.setFlowing(flowing);
            whole.setTranslation(translation);
            whole.setLanguage(DE);
            whole.setTranscript(transcript);
            QCOMPARE(fullRowsOf(model), fullRowsOf(whole));
            QCOMPARE(mirror.rows(), fullRowsOf(whole));
            for (const QList<QVariant> &args : std::as_const(inserted))
                QCOMPARE(args.at(1).toInt(), int(before)); // appended at the end only
            inserted.clear();
        }
        QCOMPARE(resets.size(), 0);
        QVERIFY(model.rowCount() > 2);
        // The speaker runs S1, S2, S1, none, S2 give at least five turns.
        QVERIFY(model.turnCount() >= 5);
    }

    // Another session (a new log), a cleared one, or a switch of filter start the rows again.
    void newSessionStartsAgain() {
        LiveTurnModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setTranscript(LiveTranscript({tok("Old", S1), tok(" turn", S2)}, {}));
        QCOMPARE(model.rowCount(), 2);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy empty(&model, &LiveTurnModel::emptyChanged);
        // A transcript from another token list counts as a new session, so exactly one reset is
        // expected rather than in-place edits.
        model.setTranscript(LiveTranscript({tok("New", S2)}, {}));
        QCOMPARE(resets.size(), 1);
        QCOMPARE(rowsOf(model), QStringList{"2||New||start|1"});
        model.setTranscript(LiveTranscript());
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(model.isEmpty());
        // The spy was made while the model had rows, and "New" keeps it non-empty, so the single
        // signal comes from this clear.
        QCOMPARE(empty.size(), 1);
    }

    void paragraphHtml() {
        LiveTurnModel model;
        // In flowing layout every turn shares one row, and each turn is one entry in SegmentsRole.
        model.setFlowing(true);
        model.setTranscript(
            LiveTranscript({tok("<b>Hi</b> & ", S1, EN), tok(" more", S1, EN), tok(" Yes", S2, EN)},
                           {tok(" maybe", S2, EN)}));
        QCOMPARE(model.rowCount(), 1);
        const QVariantList segments = model.index(0).data(LiveTurnModel::SegmentsRole).toList();
        // The S1 turn (two tokens) and the S2 turn (final "Yes" plus interim "maybe").
        QCOMPARE(segments.size(), 2);
        // The bare call below shows the first two flags control the speaker and language labels;
        // 0.55 is the alpha of dimmed text.
        const QString html = model.paragraphHtml(segments, true, true, false, QColor(Qt::black), 0.55);
        // The token text is escaped, not taken as markup, and the trailing blank of the first
        // token plus the leading blank of " more" stay as two spaces inside the turn.
        QVERIFY2(html.contains(QStringLiteral(">&lt;b&gt;Hi&lt;/b&gt; &amp;  more<")), qPrintable(html));
        QVERIFY(!html.contains(QStringLiteral("<b>")));
        // Each label appears once per turn, and both turns carry the English language label.
        QCOMPARE(html.count(QStringLiteral("Speaker 1")), 1);
        QCOMPARE(html.count(QStringLiteral("Speaker 2")), 1);
        QCOMPARE(html.count(QStringLiteral("English")), 2);
        // The whole S2 turn, final and interim text alike, sits in one span in black at alpha
        // 0.55.
        QVERIFY(html.contains(
            QStringLiteral("rgba(0,0,0,0.55)\">Yes maybe<"))); // the interim turn dimmed as a whole
        const QString bare = model.paragraphHtml(segments, false, false, false, QColor(Qt::black), 0.55);
        QVERIFY(!bare.contains(QStringLiteral("Speaker")));
        QVERIFY(!bare.contains(QStringLiteral("English")));
        // Named in the UI language, as the pills and chips of the other layouts are.
        const QString italian =
            model.paragraphHtml(segments, true, true, false, QColor(Qt::black), 0.55, QStringLiteral("it"));
        QCOMPARE(italian.count(QStringLiteral("Parlante 1")), 1);
        QCOMPARE(italian.count(QStringLiteral("Inglese")), 2);
        QVERIFY(!italian.contains(QStringLiteral("English")));
    }
};

// QTEST_MAIN supplies main; the moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestLiveTurnModel)
#include "tst_liveturnmodel.moc"
