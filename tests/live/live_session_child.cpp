// A live session in a process of its own, for the crash test: it streams `count` chunks to the
// service, says how many bytes it captured, and runs on until it is killed.
#include "LiveAudio.h"
#include "data/live/LiveSttService.h"
#include "platform/FakeMicrophone.h"

#include <QCoreApplication>
#include <cstdio>

using namespace parlonix;

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::fprintf(stderr, "usage: live_session_child ORIGIN TOKEN TEMP_FOLDER CHUNKS\n");
        return 2;
    }
    FakeMicrophone mic;
    LiveSttService service(mic, args[1]);
    service.setTempFolder(args[3]);
    const int count = args[4].toInt();
    QObject::connect(&service, &LiveSttService::statusChanged, &app, [&](LiveSttStatus status) {
        if (status == LiveSttStatus::Error) {
            std::printf("failed\n");
            std::fflush(stdout);
        }
        if (status != LiveSttStatus::Streaming) return;
        qint64 bytes = 0;
        for (int i = 0; i < count; ++i) {
            const QByteArray chunk = test::liveChunk(i);
            mic.feed(chunk);
            bytes += chunk.size();
        }
        std::printf("fed %lld\n", static_cast<long long>(bytes));
        std::fflush(stdout);
    });
    [[maybe_unused]] auto task = service.start(args[2], LiveSttConfig{}, std::nullopt);
    return QCoreApplication::exec();
}
