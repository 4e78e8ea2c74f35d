#pragma once

#include <QQuickImageProvider>

namespace parlonix {

// Serves the images bundled with the program: "image://asset/images/logo.png" is
// ":/assets/images/logo.png", read in the format its name gives. An Image with a file source has
// Qt Quick ask every image-format plug-in what it reads (a dozen libraries loaded before the first
// frame); read here, the built-in reader of the format is all that loads.
class AssetImageProvider : public QQuickImageProvider {
public:
    AssetImageProvider();
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};

} // namespace parlonix
