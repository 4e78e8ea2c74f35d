/*
 * Paints a flag picture for a text of two regional indicators. Setting flag or resourceRoot
 * recomputes the country code and reloads the SVG renderer. paint then draws that picture
 * stretched over the item's whole box inside a rounded clip, and draws nothing when no renderer
 * was loaded.
 */
#include "shared/FlagPicture.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>

namespace parlonix {

namespace {
constexpr char32_t kFirstIndicator = 0x1F1E6; // REGIONAL INDICATOR SYMBOL LETTER A
constexpr char32_t kLastIndicator = 0x1F1FF;  // ... LETTER Z
bool isRegionalIndicator(char32_t c) { return c >= kFirstIndicator && c <= kLastIndicator; }
} // namespace

FlagPicture::FlagPicture(QQuickItem *parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

QString FlagPicture::countryCodeOf(const QString &flag) {
    const QList<uint> points = flag.toUcs4();
    // Only the first two code points are checked, so longer text still yields a code; e.g. 0x1F1EC
    // minus 0x1F1A5 is 0x47, the letter G.
    if (points.size() < 2 || !isRegionalIndicator(points[0]) || !isRegionalIndicator(points[1])) return {};
    // Regional indicator A..Z minus 0x1F1A5 gives the letters A..Z.
    return QString(QChar(static_cast<char16_t>(points[0] - 0x1F1A5))) +
           QChar(static_cast<char16_t>(points[1] - 0x1F1A5));
}

void FlagPicture::setFlag(const QString &flag) {
    if (flag == m_flag) return;
    m_flag = flag;
    reload();
}

void FlagPicture::setResourceRoot(const QString &root) {
    if (root == m_root) return;
    m_root = root;
    reload();
}

void FlagPicture::setRadius(qreal radius) {
    if (qFuzzyCompare(radius, m_radius)) return;
    m_radius = radius;
    Q_EMIT radiusChanged();
    update();
}

void FlagPicture::reload() {
    m_code = countryCodeOf(m_flag);
    const QString file =
        m_code.isEmpty() ? QString() : m_root + QLatin1Char('/') + m_code.toLower() + QStringLiteral(".svg");
    // Only an existing picture is loaded, so a missing one quietly falls back to the text.
    m_renderer.reset();
    if (!file.isEmpty() && QFile::exists(file)) {
        auto renderer = std::make_unique<QSvgRenderer>(file);
        // A file that exists but does not parse leaves the renderer empty, so available stays
        // false.
        if (renderer->isValid()) {
            renderer->setAspectRatioMode(Qt::IgnoreAspectRatio);
            m_renderer = std::move(renderer);
        }
    }
    // flagChanged also notifies countryCode, available and resourceRoot, so it is emitted even
    // when only the root changed.
    Q_EMIT flagChanged();
    update();
}

void FlagPicture::paint(QPainter *painter) {
    if (!m_renderer) return;
    const QRectF box = boundingRect();
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath rounded;
    rounded.addRoundedRect(box, m_radius, m_radius);
    painter->setClipPath(rounded);
    m_renderer->render(painter, box);
}

} // namespace parlonix
