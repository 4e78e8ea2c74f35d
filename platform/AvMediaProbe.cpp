#include "platform/AvMediaProbe.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <QByteArray>
#include <dlfcn.h>

#define PARLONIX_STRINGIFY2(x) #x
#define PARLONIX_STRINGIFY(x) PARLONIX_STRINGIFY2(x)

namespace parlonix {

namespace {

// libavformat is loaded on the first probe, not with the program: with its codec libraries it
// is more than a hundred shared objects, and the first screens never measure a file. The library
// of the major version this was built against is the only one whose structures match.
struct AvFormat {
    decltype(&avformat_open_input) openInput = nullptr;
    decltype(&avformat_find_stream_info) findStreamInfo = nullptr;
    decltype(&avformat_close_input) closeInput = nullptr;

    static const AvFormat *get() {
        static const AvFormat loaded = [] {
            AvFormat f;
            void *lib = dlopen("libavformat.so." PARLONIX_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
                               RTLD_NOW | RTLD_LOCAL);
            if (!lib) {
                qWarning("Media durations cannot be measured: %s", dlerror());
                return f;
            }
            f.openInput = reinterpret_cast<decltype(f.openInput)>(dlsym(lib, "avformat_open_input"));
            f.findStreamInfo =
                reinterpret_cast<decltype(f.findStreamInfo)>(dlsym(lib, "avformat_find_stream_info"));
            f.closeInput = reinterpret_cast<decltype(f.closeInput)>(dlsym(lib, "avformat_close_input"));
            if (!f.openInput || !f.findStreamInfo || !f.closeInput) {
                qWarning("Media durations cannot be measured: libavformat lacks a function");
                f = AvFormat{};
            }
            return f;
        }();
        return loaded.openInput ? &loaded : nullptr;
    }
};

} // namespace

double AvMediaProbe::durationSeconds(const QString &path) const {
    // Without the library the duration is unknown, which the callers take as 0 like any failure.
    const AvFormat *av = AvFormat::get();
    if (!av) return 0;
    AVFormatContext *ctx = nullptr;
    const QByteArray local = path.toLocal8Bit();
    if (av->openInput(&ctx, local.constData(), nullptr, nullptr) != 0) return 0;
    double seconds = 0;
    if (av->findStreamInfo(ctx, nullptr) >= 0 && ctx->duration != AV_NOPTS_VALUE && ctx->duration > 0)
        seconds = static_cast<double>(ctx->duration) / AV_TIME_BASE;
    av->closeInput(&ctx);
    return seconds;
}

} // namespace parlonix
