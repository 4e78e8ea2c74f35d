// The shared preview player: one recording at a time, pause and resume, the end of the media,
// and failures that only return the control to idle.
#include "app/AppRoot.h"
#include "features/library/upload/PreviewController.h"
#include "platform/AudioPlayer.h"
#include "platform/FakeAudioPlayer.h"
#include "shared/ToastController.h"
#include "support/TestSupport.h"

#include <QCoroSignal>
#include <QSignalSpy>

using namespace parlonix;

namespace {

// Lets a test decide when a pending lookup answers.
class Gate : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void opened();
};

QCoro::Task<std::optional<QString>> answerNow(std::optional<QString> url) { co_return url; }

QCoro::Task<std::optional<QString>> answerWhenOpened(Gate *gate, std::optional<QString> url) {
    co_await qCoro(gate, &Gate::opened);
    co_return url;
}

QCoro::Task<std::optional<QString>> failNow() {
    throw std::runtime_error("lookup failed");
    co_return std::nullopt;
}

PreviewController::Resolver yields(const char *url) {
    return [u = QString::fromLatin1(url)] { return answerNow(u); };
}

struct Preview {
    FakeAudioPlayer *player = nullptr;
    int playersMade = 0;
    PreviewController controller{[this] {
        auto p = std::make_unique<FakeAudioPlayer>();
        player = p.get();
        ++playersMade;
        return p;
    }};

    PreviewState state() const { return controller.state(); }
    void toggle(const QString &id, PreviewController::Resolver resolver) {
        test::runTask(controller.toggle(id, std::move(resolver)));
    }
};

PreviewState bound(const char *id, bool playing, bool loading = false) {
    return {QString::fromLatin1(id), playing, loading};
}

} // namespace

class TestPreview : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A then B stops A; B again pauses; again resumes where it paused.
    void oneRecordingAtATime() {
        Preview p;
        QCOMPARE(p.state(), PreviewState{});
        p.toggle(QStringLiteral("A"), yields("https://cdn/a.mp3"));
        QCOMPARE(p.state(), bound("A", true));
        QCOMPARE(p.player->source(), QUrl(QStringLiteral("https://cdn/a.mp3")));

        QList<AudioPlayer::State> seen;
        connect(p.player, &AudioPlayer::stateChanged, this, [&](AudioPlayer::State s) { seen.append(s); });
        p.toggle(QStringLiteral("B"), yields("https://cdn/b.mp3"));
        QCOMPARE(seen, (QList<AudioPlayer::State>{AudioPlayer::State::Stopped, AudioPlayer::State::Playing}));
        QCOMPARE(p.player->source(), QUrl(QStringLiteral("https://cdn/b.mp3")));
        QCOMPARE(p.state(), bound("B", true));

        p.player->setDuration(60000);
        p.player->seek(20000);
        p.toggle(QStringLiteral("B"), yields("https://cdn/never.mp3"));
        QCOMPARE(p.state(), bound("B", false));
        QCOMPARE(p.player->state(), AudioPlayer::State::Paused);

        p.toggle(QStringLiteral("B"), yields("https://cdn/never.mp3"));
        QCOMPARE(p.state(), bound("B", true));
        QCOMPARE(p.player->source(), QUrl(QStringLiteral("https://cdn/b.mp3")));
        QCOMPARE(p.player->position(), 20000);
        QCOMPARE(p.playersMade, 1); // one player for every row
    }

    // The read-out follows the player; at the end of the media the control shows play again and
    // the position returns to the start.
    void readoutAndEndOfMedia() {
        Preview p;
        p.toggle(QStringLiteral("A"), yields("https://cdn/a.mp3"));
        p.player->seek(5000); // length not known yet
        QCOMPARE(p.controller.readout(), QStringLiteral("0:00"));
        p.player->setDuration(62 * 60000);
        p.player->seek(187000);
        QCOMPARE(p.controller.readout(), QStringLiteral("3:07 / 62:00"));

        QSignalSpy changed(&p.controller, &PreviewController::stateChanged);
        p.player->reachEnd();
        QCOMPARE(p.state(), bound("A", false));
        QCOMPARE(p.controller.position(), 0);
        QCOMPARE(p.controller.readout(), QStringLiteral("0:00 / 62:00"));
        QVERIFY(changed.count() >= 1);

        p.toggle(QStringLiteral("A"), yields("https://cdn/a.mp3")); // plays again from the start
        QCOMPARE(p.state(), bound("A", true));
        QCOMPARE(p.player->position(), 0);
    }

    // No URL, a failed lookup, a player that cannot play: back to idle; the failure reaches the
    // caller (the row drops it).
    void failuresReturnToIdle() {
        Preview p;
        p.toggle(QStringLiteral("A"), yields("https://cdn/a.mp3"));

        QVERIFY(test::taskError<PreviewNoAudio>(
            p.controller.toggle(QStringLiteral("B"), [] { return answerNow(std::nullopt); })));
        QCOMPARE(p.state(), PreviewState{});
        QCOMPARE(p.player->state(), AudioPlayer::State::Stopped); // A stopped all the same

        QVERIFY(test::taskError<PreviewNoAudio>(
            p.controller.toggle(QStringLiteral("C"), [] { return answerNow(QString()); })));
        QCOMPARE(p.state(), PreviewState{});

        QVERIFY(test::taskError<std::runtime_error>(p.controller.toggle(QStringLiteral("D"), failNow)));
        QCOMPARE(p.state(), PreviewState{});

        p.toggle(QStringLiteral("E"), yields("https://cdn/broken.mp3"));
        QCOMPARE(p.state(), bound("E", true));
        p.player->fail(QStringLiteral("404"));
        QCOMPARE(p.state(), PreviewState{});
        QCOMPARE(p.player->state(), AudioPlayer::State::Stopped);

        p.player->fail(QStringLiteral("late")); // reports while idle are ignored
        p.player->play();
        QCOMPARE(p.state(), PreviewState{});
    }

    // A row pressed while another row's audio is still being found takes the player; the late
    // answer for the first row is dropped.
    void laterPressWins() {
        Preview p;
        Gate gate;
        QCoro::Task<void> first = p.controller.toggle(QStringLiteral("A"), [&gate] {
            return answerWhenOpened(&gate, QStringLiteral("https://cdn/a.mp3"));
        });
        QCOMPARE(p.state(), bound("A", false, true));
        // Pressing the loading row again does not replay what the player held.
        p.toggle(QStringLiteral("A"), yields("https://cdn/x.mp3"));
        QCOMPARE(p.state(), bound("A", false, true));
        QCOMPARE(p.player->state(), AudioPlayer::State::Stopped);

        p.toggle(QStringLiteral("B"), yields("https://cdn/b.mp3"));
        QCOMPARE(p.state(), bound("B", true));
        Q_EMIT gate.opened();
        test::runTask(std::move(first));
        QCOMPARE(p.state(), bound("B", true));
        QCOMPARE(p.player->source(), QUrl(QStringLiteral("https://cdn/b.mp3")));
    }

    void localFile() {
        Preview p;
        test::runTask(p.controller.toggleFile(QStringLiteral("local-1"), QStringLiteral("/rec/take 1.wav")));
        QCOMPARE(p.state(), bound("local-1", true));
        QCOMPARE(p.player->source(), QUrl::fromLocalFile(QStringLiteral("/rec/take 1.wav")));
        test::runTask(p.controller.toggleFile(QStringLiteral("local-1"), QStringLiteral("/rec/take 1.wav")));
        QCOMPARE(p.state(), bound("local-1", false));
    }

    // A row's audio: its own URL first, else the service's answer; without a way to ask, the
    // row has no audio. Failures stay silent.
    void rowResolver() {
        Preview p;
        QStringList asked;
        p.controller.toggleRecord(QStringLiteral("r1"), QString());
        QCOMPARE(p.state(), PreviewState{}); // no lookup: no audio, quietly idle

        p.controller.setAudioUrlLookup([&asked](QString recordId) {
            asked.append(recordId);
            return answerNow(recordId == QLatin1String("r2")
                                 ? std::optional<QString>(QStringLiteral("https://svc/r2"))
                                 : std::nullopt);
        });
        p.controller.toggleRecord(QStringLiteral("r1"), QStringLiteral("https://cdn/own.mp3"));
        QCOMPARE(p.state(), bound("r1", true));
        QCOMPARE(p.player->source(), QUrl(QStringLiteral("https://cdn/own.mp3")));
        QVERIFY(asked.isEmpty());

        p.controller.toggleRecord(QStringLiteral("r2"), QString());
        QCOMPARE(asked, QStringList{QStringLiteral("r2")});
        QCOMPARE(p.state(), bound("r2", true));
        QCOMPARE(p.player->source(), QUrl(QStringLiteral("https://svc/r2")));

        p.controller.toggleRecord(QStringLiteral("r3"), QString());
        QCOMPARE(p.state(), PreviewState{});
    }

    // Library rows do nothing while nobody is signed in; no notice is ever shown.
    void signedOutPressDoesNothing() {
        QTemporaryDir dir;
        AppConfig config = AppConfig::fromBuild();
        config.serviceOrigin = QStringLiteral("http://127.0.0.1:9");
        AppRoot root(Platform::inMemory(dir.path()), config);
        PreviewController *preview = root.preview();
        preview->toggleRecord(QStringLiteral("r1"), QStringLiteral("https://cdn/a.mp3"));
        QCOMPARE(preview->state(), PreviewState{});
        QCOMPARE(root.toasts()->count(), 0);
    }
};

QTEST_MAIN(TestPreview)
#include "tst_preview.moc"
