// The cost of one token message of a live session (read, merged, published as a snapshot) early
// in a session (100 final tokens) and hours into one (20,000): snapshots share the session's
// append-only log, so the two must cost about the same. The transcript's text of the snapshot is
// measured beside it: its final part is kept as it grows, so making it is one copy. The view's
// rows (LiveTurnModel) are measured with the message: they read only the new final tokens and the
// interim tail, so they too must cost the same early and late, also when one speaker talks for
// the whole session (one long turn).
#include "data/live/LiveMessage.h"
#include "data/live/LiveTokenMerge.h"
#include "features/live/LiveTurnModel.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace parlonix;

namespace {

// A message as the service sends it mid-speech: two words turned final, four interim ones.
QByteArray tokenMessage(int n, bool oneSpeaker = false) {
    QByteArray m = "{\"tokens\":[";
    for (int i = 0; i < 6; ++i) {
        if (i) m += ',';
        m += "{\"text\":\" word" + QByteArray::number(n * 6 + i) +
             "\",\"start_ms\":" + QByteArray::number(n * 600 + i * 100) +
             ",\"end_ms\":" + QByteArray::number(n * 600 + i * 100 + 90) +
             ",\"confidence\":0.93,\"is_final\":" + (i < 2 ? "true" : "false") + ",\"speaker\":\"" +
             QByteArray::number(oneSpeaker ? 1 : 1 + (n / 40) % 2) + "\",\"language\":\"en\"}";
    }
    return m + "],\"final_audio_proc_ms\":" + QByteArray::number(n * 600) +
           ",\"total_audio_proc_ms\":" + QByteArray::number(n * 600 + 400) + '}';
}

// A session that has merged messages until it holds `finals` final tokens.
LiveTokenMerge sessionWith(int finals, bool oneSpeaker = false) {
    LiveTokenMerge merge;
    for (int n = 0; merge.snapshot().finalCount() < finals; ++n)
        merge.merge(LiveMessage::parse(tokenMessage(n, oneSpeaker)));
    return merge;
}

// With `model`: the view's rows follow every message, as on screen.
double nanosPerMessage(int finals, LiveTurnModel *model = nullptr, bool oneSpeaker = false) {
    LiveTokenMerge merge = sessionWith(finals, oneSpeaker);
    if (model) model->setTranscript(merge.snapshot());
    const QByteArray message = tokenMessage(finals, oneSpeaker);
    // Repeated on the same session: each round adds two tokens, a few hundred in all.
    constexpr int kRounds = 2000;
    QElapsedTimer timer;
    timer.start();
    qsizetype sink = 0;
    for (int i = 0; i < kRounds; ++i) {
        merge.merge(LiveMessage::parse(message));
        const LiveTranscript published = merge.snapshot();
        if (model) model->setTranscript(published);
        sink += published.interimTokens().size();
    }
    const double ns = double(timer.nsecsElapsed()) / kRounds;
    if (sink < 0) qFatal("unreachable");
    return ns;
}

} // namespace

class BenchLive : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tokenMessage_data() {
        QTest::addColumn<int>("finals");
        QTest::newRow("100 session tokens") << 100;
        QTest::newRow("20000 session tokens") << 20000;
    }
    void tokenMessage() {
        QFETCH(int, finals);
        LiveTokenMerge merge = sessionWith(finals);
        const QByteArray message = ::tokenMessage(finals);
        QBENCHMARK {
            merge.merge(LiveMessage::parse(message));
            const LiveTranscript published = merge.snapshot();
            QVERIFY(published.finalCount() >= finals);
        }
    }

    // The message with the view's rows following it.
    void tokenMessageWithView_data() {
        QTest::addColumn<int>("finals");
        QTest::addColumn<bool>("oneSpeaker");
        QTest::newRow("100 session tokens") << 100 << false;
        QTest::newRow("20000 session tokens") << 20000 << false;
        QTest::newRow("100 session tokens, one speaker") << 100 << true;
        QTest::newRow("20000 session tokens, one speaker") << 20000 << true;
    }
    void tokenMessageWithView() {
        QFETCH(int, finals);
        QFETCH(bool, oneSpeaker);
        LiveTokenMerge merge = sessionWith(finals, oneSpeaker);
        LiveTurnModel model;
        model.setTranscript(merge.snapshot());
        const QByteArray message = ::tokenMessage(finals, oneSpeaker);
        QBENCHMARK {
            merge.merge(LiveMessage::parse(message));
            model.setTranscript(merge.snapshot());
            QVERIFY(model.rowCount() > 0);
        }
    }

    void transcriptText_data() { tokenMessage_data(); }
    void transcriptText() {
        QFETCH(int, finals);
        const LiveTokenMerge merge = sessionWith(finals);
        const LiveTranscript published = merge.snapshot();
        QBENCHMARK { QVERIFY(!published.text().isEmpty()); }
    }

    // Both figures side by side, medians of five runs, with their ratio: the message alone, then
    // with the view's rows (speakers taking turns, and one speaker throughout).
    void ratio_data() {
        QTest::addColumn<bool>("view");
        QTest::addColumn<bool>("oneSpeaker");
        QTest::newRow("message") << false << false;
        QTest::newRow("message and view") << true << false;
        QTest::newRow("message and view, one speaker") << true << true;
    }
    void ratio() {
        QFETCH(bool, view);
        QFETCH(bool, oneSpeaker);
        QList<double> early;
        QList<double> late;
        for (int run = 0; run < 5; ++run) {
            LiveTurnModel a, b;
            early << nanosPerMessage(100, view ? &a : nullptr, oneSpeaker);
            late << nanosPerMessage(20000, view ? &b : nullptr, oneSpeaker);
        }
        std::sort(early.begin(), early.end());
        std::sort(late.begin(), late.end());
        const double a = early[2];
        const double b = late[2];
        qInfo().noquote() << QStringLiteral("%4: %1 ns at 100 session tokens, %2 ns at 20000; ratio %3")
                                 .arg(a, 0, 'f', 0)
                                 .arg(b, 0, 'f', 0)
                                 .arg(b / a, 0, 'f', 2)
                                 .arg(QString::fromLatin1(QTest::currentDataTag()));
    }
};

QTEST_GUILESS_MAIN(BenchLive)
#include "bench_live.moc"
