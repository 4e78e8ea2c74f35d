/*
 * Serves bundled images by id. The id is joined to the assets folder and read with the reader its
 * suffix names, scaled when a size is asked for. Empty, absolute or '..'-containing ids and
 * unreadable files give a null image.
 */
#include "app/AssetImageProvider.h"

#include <QFileInfo>
#include <QImageReader>

namespace parlonix {

AssetImageProvider::AssetImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage AssetImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize) {
    QImage image;
    // Only files under the bundled assets folder.
    if (!id.isEmpty() && !id.startsWith(QLatin1Char('/')) &&
        !id.split(QLatin1Char('/')).contains(QStringLiteral(".."))) {
        const QString path = QStringLiteral(":/assets/") + id;
        QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
        reader.setAutoDetectImageFormat(false);
        // A side of zero or less means no scaling: for example, 64x0 reads the image at full size.
        if (requestedSize.width() > 0 && requestedSize.height() > 0) reader.setScaledSize(requestedSize);
        image = reader.read();
        if (image.isNull())
            qWarning("Bundled image %s: %s", qPrintable(id), qPrintable(reader.errorString()));
    }
    if (size) *size = image.size();
    return image;
}

} // namespace parlonix
