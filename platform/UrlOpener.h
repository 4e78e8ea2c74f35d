#pragma once

#include <QUrl>

namespace parlonix {

// Opens web pages in the default browser and mailto: links in the default mail program.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when the system reports that nothing could open the URL.
    virtual bool openUrl(const QUrl &url) = 0;
};

} // namespace parlonix
