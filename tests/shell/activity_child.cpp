// A signed-in application with a recording or a live session running on an in-memory microphone,
// for tst_activities to end with SIGTERM as the system does at log-out: the program must stop and
// save the activity before it exits. Every byte the microphone delivered is appended to
// <scratch>/fed.pcm; "READY" is printed once audio flows.
//
//   activity_child recording|live|connecting SCRATCH SERVICE IDENTITY ACCESS_TOKEN
#include "../live/LiveAudio.h"
#include "app/ActivityGuard.h"
#include "data/live/LiveController.h"
#include "data/recordings/RecorderController.h"
#include "platform/TerminationSignals.h"
#include "support/SignedInApp.h"

#include <QFile>
#include <QGuiApplication>
#include <QTimer>
#include <cstdio>

using namespace parlonix;

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 6) {
        std::fprintf(stderr,
                     "usage: activity_child recording|live|connecting SCRATCH SERVICE IDENTITY TOKEN\n");
        return 2;
    }
    const QString activity = args[1], scratch = args[2];
    test::SignedInApp signedIn;
    if (!signedIn.start(args[3], args[4], args[5], scratch)) return 3;
    AppRoot &root = *signedIn.root;

    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::terminationRequested, root.activityGuard(),
                     &ActivityGuard::shutDownForSystem);

    if (activity == QLatin1String("recording")) {
        test::runTask(root.recorderController()->start());
    } else {
        // "connecting": the parent made the service hold the upgrade, so this start never ends.
        [[maybe_unused]] auto starting = root.liveController()->start(LiveSttConfig{});
        if (activity == QLatin1String("live"))
            for (int i = 0; i < 200 && root.liveController()->status() != LiveSttStatus::Streaming; ++i)
                QTest::qWait(50);
    }

    QFile fed(scratch + QStringLiteral("/fed.pcm"));
    if (!fed.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return 4;
    int chunk = 0;
    QTimer feeder;
    QObject::connect(&feeder, &QTimer::timeout, [&] {
        const QByteArray pcm = test::liveChunk(chunk++);
        if (signedIn.mic->isActive()) fed.write(pcm);
        signedIn.mic->feed(pcm);
        if (chunk == 6) {
            std::printf("READY\n");
            std::fflush(stdout);
        }
    });
    feeder.start(50);
    const int rc = app.exec();
    feeder.stop();
    return rc;
}
