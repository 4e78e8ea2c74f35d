// The translation screen's share of one token message in a translated live session, early
// (100 final tokens) and hours in (20,000): which panes have text is read from the tokens the
// message added, so it must cost the same at both sizes. Beside it, for comparison, the same
// answer found by filtering the whole transcript per pane, as the screen must not do.
#include "data/live/LiveMessage.h"
#include "data/live/LiveTokenMerge.h"
#include "features/live/LiveTranscriptPresence.h"

#include <QtTest>

using namespace parlonix;

namespace {

const QStringList kTargets{QStringLiteral("es"), QStringLiteral("fr"), QStringLiteral("de")};

// A message mid-speech: two spoken words and one word of each translation turned final, then
// four interim spoken words.
QByteArray tokenMessage(int n) {
    QByteArray m = "{\"tokens\":[";
    const auto token = [&m, n](int i, const QByteArray &text, const QByteArray &language, bool final,
                               const char *status) {
        if (m.back() != '[') m += ',';
        m += "{\"text\":\" " + text + QByteArray::number(n * 10 + i) +
             "\",\"start_ms\":" + QByteArray::number(n * 600 + i * 50) +
             ",\"end_ms\":" + QByteArray::number(n * 600 + i * 50 + 40) +
             ",\"is_final\":" + (final ? "true" : "false") + ",\"speaker\":\"1\",\"language\":\"" + language +
             "\",\"translation_status\":\"" + status + "\"}";
    };
    token(0, "word", "en", true, "original");
    token(1, "word", "en", true, "original");
    token(2, "palabra", "es", true, "translation");
    token(3, "mot", "fr", true, "translation");
    token(4, "Wort", "de", true, "translation");
    for (int i = 5; i < 9; ++i)
        token(i, "word", "en", false, "original");
    return m + "],\"final_audio_proc_ms\":" + QByteArray::number(n * 600) +
           ",\"total_audio_proc_ms\":" + QByteArray::number(n * 600 + 400) + '}';
}

LiveTokenMerge sessionWith(int finals, int &messages) {
    LiveTokenMerge merge;
    for (messages = 0; merge.snapshot().finalCount() < finals; ++messages)
        merge.merge(LiveMessage::parse(tokenMessage(messages)));
    return merge;
}

} // namespace

class BenchTranslation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void panesWithText_data() {
        QTest::addColumn<int>("finals");
        QTest::newRow("100 session tokens") << 100;
        QTest::newRow("20000 session tokens") << 20000;
    }
    // Merging the message and reading which panes have text, as the screen does.
    void panesWithText() {
        QFETCH(int, finals);
        int n = 0;
        LiveTokenMerge merge = sessionWith(finals, n);
        LiveTranscriptPresence presence;
        presence.update(merge.snapshot());
        const QByteArray message = tokenMessage(n);
        QBENCHMARK {
            merge.merge(LiveMessage::parse(message));
            presence.update(merge.snapshot());
            QVERIFY(presence.hasOriginal() && presence.hasTranslation(kTargets.last()));
        }
    }

    void filteringTheWholeTranscript_data() { panesWithText_data(); }
    // The same answer by filtering the transcript once per pane: grows with the session.
    void filteringTheWholeTranscript() {
        QFETCH(int, finals);
        int n = 0;
        LiveTokenMerge merge = sessionWith(finals, n);
        const QByteArray message = tokenMessage(n);
        QBENCHMARK {
            merge.merge(LiveMessage::parse(message));
            const LiveTranscript snapshot = merge.snapshot();
            bool all = !snapshot.original().isEmpty();
            for (const QString &code : kTargets)
                all = all && !snapshot.translationFor(code).isEmpty();
            QVERIFY(all);
        }
    }
};

QTEST_GUILESS_MAIN(BenchTranslation)
#include "bench_translation.moc"
