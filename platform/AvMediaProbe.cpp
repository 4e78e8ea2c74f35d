#include "platform/AvMediaProbe.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace parlonix {

double AvMediaProbe::durationSeconds(const QString &path) const {
    AVFormatContext *ctx = nullptr;
    const QByteArray local = path.toLocal8Bit();
    if (avformat_open_input(&ctx, local.constData(), nullptr, nullptr) != 0) return 0;
    double seconds = 0;
    if (avformat_find_stream_info(ctx, nullptr) >= 0 && ctx->duration != AV_NOPTS_VALUE && ctx->duration > 0)
        seconds = static_cast<double>(ctx->duration) / AV_TIME_BASE;
    avformat_close_input(&ctx);
    return seconds;
}

} // namespace parlonix
