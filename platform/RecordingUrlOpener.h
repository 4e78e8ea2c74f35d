#pragma once

#include "platform/UrlOpener.h"

#include <QList>

namespace parlonix {

// Opens nothing and records what it was asked to open (tests, offscreen rendering).
class RecordingUrlOpener final : public UrlOpener {
public:
    bool openUrl(const QUrl &url) override {
        opened.append(url);
        return succeed;
    }
    QList<QUrl> opened;
    bool succeed = true;
};

} // namespace parlonix
