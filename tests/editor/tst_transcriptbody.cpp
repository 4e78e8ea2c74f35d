// The transcript body's rules (speaker column, fillers, separators, find marks, word positions,
// speaker boxes), the waveform's maths and the editor's time texts.
#include "features/editor/TimeText.h"
#include "features/editor/TranscriptBodyModel.h"
#include "features/editor/WaveformBar.h"
#include "support/EnglishTable.h"
#include "support/TestSupport.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace parlonix;

namespace {

EditToken tok(const QString &id, const QString &t, double s) { return {id, 0, t, s, s + 0.4}; }

// seg-0 (speaker per argument): 'Hello' 'Um,' 'world'; seg-1 without a speaker: ' own' ' spacing'.
EditDoc smallDoc(const QString &firstSpeaker = QStringLiteral("1")) {
    EditDoc doc;
    doc.segments.push_back({u"seg-0"_qs,
                            firstSpeaker,
                            u"en"_qs,
                            59.6,
                            61.2,
                            {},
                            {tok(u"seg-0-0"_qs, u"Hello"_qs, 59.6), tok(u"seg-0-1"_qs, u"Um,"_qs, 60.0),
                             tok(u"seg-0-2"_qs, u"world"_qs, 60.5)}});
    doc.segments.push_back(
        {u"seg-1"_qs,
         QString(),
         u"en"_qs,
         3725,
         3726,
         {},
         {tok(u"seg-1-0"_qs, u" own"_qs, 3725), tok(u"seg-1-1"_qs, u" spacing"_qs, 3725.5)}});
    return doc;
}

QString richText(const TranscriptBodyModel &m, int row) {
    return m.index(row).data(TranscriptBodyModel::RichTextRole).toString();
}

// The rich text without its markup: what the reader sees.
QString shown(const TranscriptBodyModel &m, int row) {
    QString html = richText(m, row);
    html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return html.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

} // namespace

class TestTranscriptBody : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Speakers are named from the string table (English here), as in the app.
    void initTestCase() { test::useEnglishTable(); }

    void mmss_data() {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0:00";
        QTest::newRow("59.6 cut after rounding") << 59.6 << "0:59";
        QTest::newRow("61.2") << 61.2 << "1:01";
        QTest::newRow("59.9996 rounds up to a minute") << 59.9996 << "1:00";
        QTest::newRow("no hours") << 3725.0 << "62:05";
        QTest::newRow("not a number") << std::nan("") << "0:00";
    }
    void mmss() {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(TimeText::mmss(seconds), text);
    }

    // One rule for every length and position the header and the audio bar show: the nearest
    // whole second, half a second up, as the service rounds the lengths it reports.
    void clock_data() {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "0:00";
        QTest::newRow("under half a second") << qint64(499) << "0:00";
        QTest::newRow("half a second rounds up") << qint64(500) << "0:01";
        QTest::newRow("8.6 s reads as the reported 9 s") << qint64(8'600) << "0:09";
        QTest::newRow("8.499 s") << qint64(8'499) << "0:08";
        QTest::newRow("under a minute rounds to it") << qint64(59'999) << "1:00";
        QTest::newRow("minutes") << qint64(754'000) << "12:34";
        QTest::newRow("up to an hour") << qint64(3'599'500) << "1:00:00";
        QTest::newRow("an hour") << qint64(3'725'000) << "1:02:05";
        QTest::newRow("negative is zero") << qint64(-5) << "0:00";
    }
    void clock() {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(TimeText::clock(ms), text);
    }

    void normalize_data() {
        QTest::addColumn<QList<qreal>>("peaks");
        QTest::addColumn<QList<qreal>>("values"); // empty: none
        QTest::newRow("none") << QList<qreal>() << QList<qreal>();
        QTest::newRow("all zero") << QList<qreal>{0, 0, 0} << QList<qreal>();
        QTest::newRow("signs and scale") << QList<qreal>{2, -4} << QList<qreal>{0.54, 1.0};
        QTest::newRow("floor at 0.08") << QList<qreal>{0, 10} << QList<qreal>{0.08, 1.0};
        QTest::newRow("NaN is silence") << QList<qreal>{std::nan(""), 1} << QList<qreal>{0.08, 1.0};
    }
    void normalize() {
        QFETCH(QList<qreal>, peaks);
        QFETCH(QList<qreal>, values);
        const auto got = WaveformBar::normalize(peaks);
        QCOMPARE(got.has_value(), !values.isEmpty());
        if (!got) return;
        QCOMPARE(got->size(), values.size());
        for (qsizetype i = 0; i < values.size(); ++i)
            QVERIFY2(qAbs(got->at(i) - values[i]) < 1e-9, qPrintable(QString::number(got->at(i))));
    }

    void barsAndSeek() {
        // 400 peaks in 200 pixels: pitch 2, bars up to x = 200 drawn (101 of them).
        QCOMPARE(WaveformBar::pitch(200, 400), 2.0);
        QCOMPARE(WaveformBar::drawnBars(200, 400), 101);
        // Few bars spread out: 160 placeholders over 800 pixels are 5 apart, all drawn.
        QCOMPARE(WaveformBar::pitch(800, 160), 5.0);
        QCOMPARE(WaveformBar::drawnBars(800, 160), 160);
        // Placeholders are the same on every draw and stay within 0.15..1.
        for (int i = 0; i < 160; ++i) {
            const qreal v = WaveformBar::placeholder(i);
            QVERIFY(v >= 0.15 && v <= 1.0);
            QCOMPARE(WaveformBar::placeholder(i), v);
        }
        WaveformBar bar;
        bar.setPeaks({0, 0, 0});
        QCOMPARE(bar.barValues().size(), 160);
        bar.setPeaks({2, -4});
        QCOMPARE(bar.barValues().size(), 2);
        // Played bars: i / n <= progress.
        QVERIFY(WaveformBar::isPlayed(0, 4, 0));
        QVERIFY(!WaveformBar::isPlayed(1, 4, 0.2));
        QVERIFY(WaveformBar::isPlayed(2, 4, 0.5));
        // Seeks clamp to the bar.
        QCOMPARE(WaveformBar::fractionAt(300, 300), 1.0);
        QCOMPARE(WaveformBar::fractionAt(450, 300), 1.0);
        QCOMPARE(WaveformBar::fractionAt(-20, 300), 0.0);
        QCOMPARE(WaveformBar::fractionAt(75, 300), 0.25);
        QCOMPARE(WaveformBar::fractionAt(10, 0), 0.0);
    }

    void fillers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("filler");
        QTest::newRow("Um,") << "Um," << true;
        QTest::newRow("...uh") << "...uh" << true;
        QTest::newRow("HMMM!") << "HMMM!" << true;
        QTest::newRow("äh is not in the set") << "äh" << false;
        QTest::newRow("Uh-huh") << "Uh-huh" << false;
        QTest::newRow("umbrella") << "umbrella" << false;
        QTest::newRow("punctuation only") << "..." << false;
        QTest::newRow("leading space") << " erm" << true;
    }
    void fillers() {
        QFETCH(QString, text);
        QFETCH(bool, filler);
        QCOMPARE(TranscriptBodyModel::isFiller(text), filler);
    }

    void rowsAndSpeakerColumn() {
        EditDoc doc = smallDoc();
        TranscriptBodyModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setDocument(&doc);
        QCOMPARE(model.rowCount(), 2);
        QVERIFY(model.speakerColumnShown());
        QCOMPARE(model.index(0).data(TranscriptBodyModel::TimeRangeRole).toString(), u"0:59 - 1:01"_qs);
        QCOMPARE(model.index(0).data(TranscriptBodyModel::DisplayNameRole).toString(), u"Speaker 1"_qs);
        QCOMPARE(model.index(1).data(TranscriptBodyModel::DisplayNameRole).toString(), QString());
        QCOMPARE(model.index(1).data(TranscriptBodyModel::TimeRangeRole).toString(), u"62:05 - 62:06"_qs);

        EditDoc none = smallDoc(QString());
        model.setDocument(&none);
        QVERIFY(!model.speakerColumnShown());
    }

    void displayAndFillers() {
        EditDoc doc = smallDoc();
        TranscriptBodyModel model;
        model.setDocument(&doc);
        // Fillers hidden (the default): 'Um,' is left out; words without own spacing get one.
        QCOMPARE(shown(model, 0), u"Hello world"_qs);
        // Tokens with their own spacing show as they are.
        QCOMPARE(shown(model, 1), u" own spacing"_qs);
        model.setFillersHidden(false);
        QCOMPARE(shown(model, 0), u"Hello Um, world"_qs);
        QVERIFY(richText(model, 0).contains(u"color:#94a3b8"_qs)); // the filler is grey
        // Edit mode shows every word (fillers too, while hidden) as fields and no rich text.
        model.setFillersHidden(true);
        model.setEditMode(true);
        QCOMPARE(richText(model, 0), QString());
        const QVariantList words = model.index(0).data(TranscriptBodyModel::WordsRole).toList();
        QCOMPARE(words.size(), 3);
        QCOMPARE(words[1].toMap().value(u"text"_qs).toString(), u"Um,"_qs);
        QVERIFY(words[1].toMap().value(u"filler"_qs).toBool());
    }

    void htmlIsEscaped() {
        EditDoc doc = smallDoc();
        doc.segments[0].tokens[0].t = u"<b>&"_qs;
        TranscriptBodyModel model;
        model.setDocument(&doc);
        QVERIFY(richText(model, 0).contains(u"&lt;b&gt;&amp;"_qs));
        QCOMPARE(shown(model, 0), u"&lt;b&gt;& world"_qs);
    }

    void findMarks() {
        EditDoc doc = smallDoc();
        TranscriptBodyModel model;
        model.setDocument(&doc);
        const QString strong = u"background-color:#fbbf24"_qs;
        const QString pale = u"background-color:#fef3c7"_qs;
        model.setFind(u"O"_qs, false, u"seg-0-2"_qs, true);
        QCOMPARE(richText(model, 0).count(pale), 1);   // 'Hello'
        QCOMPARE(richText(model, 0).count(strong), 1); // 'world', the current hit
        QCOMPARE(richText(model, 1).count(pale), 1);   // ' own'
        // Match case: 'O' is in no word.
        model.setFind(u"O"_qs, true, QString(), true);
        QVERIFY(!richText(model, 0).contains(pale));
        // Bar closed: no light marks, the current hit keeps its strong one.
        model.setFind(u"o"_qs, false, u"seg-0-0"_qs, false);
        QCOMPARE(richText(model, 0).count(strong), 1);
        QVERIFY(!richText(model, 0).contains(pale));
    }

    // Edit mode: the marks come as a role of their own, so the word fields stay when they change.
    void findMarksInEditMode() {
        EditDoc doc = smallDoc();
        TranscriptBodyModel model;
        QAbstractItemModelTester tester(&model);
        model.setDocument(&doc);
        model.setEditMode(true);
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        model.setFind(u"O"_qs, false, u"seg-0-2"_qs, true);
        const auto marks = [&model](int row) {
            QList<int> out;
            for (const QVariant &m : model.index(row).data(TranscriptBodyModel::MarksRole).toList())
                out << m.toInt();
            return out;
        };
        using M = TranscriptBodyModel;
        QCOMPARE(marks(0), (QList<int>{M::MatchMark, M::NoMark, M::CurrentMark}));
        QCOMPARE(marks(1), (QList<int>{M::MatchMark, M::NoMark}));
        QVERIFY(!changes.isEmpty());
        for (const auto &change : changes)
            QVERIFY(!change[2].value<QList<int>>().contains(TranscriptBodyModel::WordsRole));
        // A typed word that comes to match is marked; its fields stay.
        changes.clear();
        model.setWordText(0, 1, u"Uo"_qs);
        QCOMPARE(marks(0), (QList<int>{M::MatchMark, M::MatchMark, M::CurrentMark}));
        QCOMPARE(changes.size(), 1);
        QVERIFY(changes[0][2].value<QList<int>>().contains(TranscriptBodyModel::MarksRole));
        QVERIFY(!changes[0][2].value<QList<int>>().contains(TranscriptBodyModel::WordsRole));
        // Display mode has its marks in the rich text.
        model.setEditMode(false);
        QVERIFY(marks(0).isEmpty());
    }

    void positionsSeek() {
        EditDoc doc = smallDoc();
        TranscriptBodyModel model;
        model.setDocument(&doc);
        QSignalSpy seeks(&model, &TranscriptBodyModel::seekRequested);
        // "Hello world": 0-4 Hello, 5-10 " world" (the space belongs to the next word).
        QCOMPARE(model.startAt(0, 0), 59.6);
        QCOMPARE(model.startAt(0, 4), 59.6);
        QCOMPARE(model.startAt(0, 6), 60.5);
        QCOMPARE(model.startAt(0, 11), 60.5); // just after the last character
        QCOMPARE(model.startAt(0, 12), -1.0);
        model.seekAt(0, 7);
        QCOMPARE(seeks.size(), 1);
        QCOMPARE(seeks[0][0].toDouble(), 60.5);
        // With the filler shown it takes its place in the text.
        model.setFillersHidden(false);
        QCOMPARE(model.startAt(0, 7), 60.0);
        // Edit mode: clicks do not seek.
        model.setEditMode(true);
        model.seekAt(0, 0);
        QCOMPARE(seeks.size(), 1);
    }

    void wordEdits() {
        EditDoc doc = smallDoc();
        TranscriptBodyModel model;
        model.setDocument(&doc);
        model.setEditMode(true);
        QSignalSpy edits(&model, &TranscriptBodyModel::wordEdited);
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        model.setWordText(0, 2, u"World"_qs);
        QCOMPARE(doc.segments[0].tokens[2].t, u"World"_qs);
        QCOMPARE(edits.size(), 1);
        QCOMPARE(edits[0][2].toString(), u"world"_qs);
        // The field keeps its own text: the words role is not announced as changed.
        QCOMPARE(changes.size(), 1);
        QVERIFY(!changes[0][2].value<QList<int>>().contains(TranscriptBodyModel::WordsRole));
        model.setWordText(0, 2, u"World"_qs); // unchanged: nothing
        model.setWordText(5, 0, u"x"_qs);     // out of range: nothing
        model.setWordText(0, 9, u"x"_qs);
        QCOMPARE(edits.size(), 1);
    }

    void speakerBox() {
        EditDoc doc = smallDoc();
        TranscriptBodyModel model;
        model.setDocument(&doc);
        QSignalSpy renames(&model, &TranscriptBodyModel::renameRequested);
        // Enter always renames, even unchanged ('1' becomes 'Speaker 1').
        model.submitSpeaker(0, u"Speaker 1"_qs);
        QCOMPARE(renames.size(), 1);
        QCOMPARE(renames[0][0].toString(), u"1"_qs);
        QCOMPARE(renames[0][1].toString(), u"Speaker 1"_qs);
        // Leaving renames only in edit mode, and only a changed name.
        model.leaveSpeaker(0, u"Anna"_qs);
        QCOMPARE(renames.size(), 1);
        model.setEditMode(true);
        model.leaveSpeaker(0, u"Speaker 1"_qs);
        QCOMPARE(renames.size(), 1);
        model.leaveSpeaker(0, u"Anna"_qs);
        QCOMPARE(renames.size(), 2);
    }

    // A name typed into a box is the document's once committed: by Enter, by leaving the box, or
    // by an action of the editor (Done, Save, ...) that commits it.
    void speakerTypingIsCommitted() {
        EditDoc doc = smallDoc();
        TranscriptBodyModel model;
        model.setDocument(&doc);
        model.setEditMode(true);
        QSignalSpy renames(&model, &TranscriptBodyModel::renameRequested);
        QSignalSpy typing(&model, &TranscriptBodyModel::speakerTypingChanged);
        model.editSpeaker(0, u"An"_qs);
        model.editSpeaker(0, u"Anna"_qs);
        QVERIFY(model.hasSpeakerTyping());
        QCOMPARE(typing.size(), 1);
        QCOMPARE(renames.size(), 0);
        model.commitSpeaker();
        QVERIFY(!model.hasSpeakerTyping());
        QCOMPARE(renames.size(), 1);
        QCOMPARE(renames[0][0].toString(), u"1"_qs);
        QCOMPARE(renames[0][1].toString(), u"Anna"_qs);
        model.commitSpeaker(); // nothing waits
        QCOMPARE(renames.size(), 1);
        // Typed back to the name it has: nothing to rename.
        model.editSpeaker(0, u"Speaker 1"_qs);
        model.commitSpeaker();
        QCOMPARE(renames.size(), 1);
        // Leaving the box takes what was typed; a later commit has nothing left.
        model.editSpeaker(0, u"Ben"_qs);
        model.leaveSpeaker(0, u"Ben"_qs);
        QCOMPARE(renames.size(), 2);
        model.commitSpeaker();
        QCOMPARE(renames.size(), 2);
        // Another document drops what was typed for the old one.
        model.editSpeaker(0, u"Cleo"_qs);
        EditDoc other = smallDoc();
        model.setDocument(&other);
        QVERIFY(!model.hasSpeakerTyping());
        model.commitSpeaker();
        QCOMPARE(renames.size(), 2);
    }

    void playingMarkRepaintsTwoRows() {
        EditDoc doc = smallDoc();
        TranscriptBodyModel model;
        model.setDocument(&doc);
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        model.setPlayingToken(0, u"seg-0-0"_qs);
        QCOMPARE(changes.size(), 1);
        QVERIFY(richText(model, 0).contains(u"background-color:#dbeafe"_qs));
        model.setPlayingToken(1, u"seg-1-0"_qs);
        QCOMPARE(changes.size(), 3); // the old row and the new one
        QCOMPARE(model.playingRow(), 1);
        model.setPlayingToken(1, u"seg-1-0"_qs); // the same word: nothing
        QCOMPARE(changes.size(), 3);
    }
};

QTEST_MAIN(TestTranscriptBody)
#include "tst_transcriptbody.moc"
