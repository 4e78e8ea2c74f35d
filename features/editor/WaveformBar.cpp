/*
 * Draws an amplitude profile as a row of thin rounded bars and turns presses and drags on it into
 * seek fractions. Setting peaks normalises them once into stored bar heights. Each paint then
 * works out the bar pitch and how many bars fit the width, and colours each bar by comparing its
 * index with the progress. The static helpers hold all of the arithmetic, so paint and the mouse
 * handlers only combine them. When peaks yield no heights, a fixed set of placeholder bars is
 * drawn.
 */
#include "features/editor/WaveformBar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace parlonix {

WaveformBar::WaveformBar(QQuickItem *parent) : QQuickPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setImplicitHeight(kHeight);
}

// Scales by the largest finite magnitude so that the loudest bar is full height and silence keeps
// a sliver of 0.08. For example, [0.5, −1, NaN] has a max of 1 and gives [0.54, 1.0, 0.08].
std::optional<QList<qreal>> WaveformBar::normalize(const QList<qreal> &peaks) {
    if (peaks.isEmpty()) return std::nullopt;
    qreal max = 0;
    for (qreal v : peaks)
        if (std::isfinite(v)) max = std::max(max, std::abs(v));
    if (max <= 0) return std::nullopt;
    QList<qreal> out;
    out.reserve(peaks.size());
    for (qreal v : peaks) {
        // A value that is no finite number is drawn as silence rather than breaking the scale.
        const qreal a = std::isfinite(v) ? std::abs(v) : 0;
        out.append(std::clamp(a / max * 0.92 + 0.08, 0.08, 1.0));
    }
    return out;
}

// Bars keep their fixed width and spread out when there is room, but never get closer together
// than their own width. Width 480 with 160 bars gives 3 − 2 = 1 spare, so the pitch is 3. Width
// 200 gives a negative spare, so the pitch is 2.
qreal WaveformBar::pitch(qreal width, int bars) {
    if (bars <= 0) return kBarWidth;
    return kBarWidth + std::max<qreal>(0, width / bars - kBarWidth);
}

int WaveformBar::drawnBars(qreal width, int bars) {
    const qreal p = pitch(width, bars);
    int i = 0;
    // A bar counts if it starts at or before the width. With width 200 and pitch 2, bar 100 starts
    // at exactly 200, so 101 bars are drawn.
    while (i < bars && i * p <= width)
        ++i;
    return i;
}

// The height depends only on i, so the placeholder looks the same on every paint. The fractional
// part in 0..1 is mapped onto 0.15..1.
qreal WaveformBar::placeholder(int i) {
    const double m = std::sin(i * 12.9898) * 43758.5453;
    return (m - std::floor(m)) * 0.85 + 0.15;
}

bool WaveformBar::isPlayed(int i, int bars, qreal progress) {
    // At progress 0.5 with 160 bars, bars 0 to 80 count as played. Bar 0 is already played at
    // progress 0.
    return bars > 0 && static_cast<qreal>(i) / bars <= progress;
}

qreal WaveformBar::fractionAt(qreal x, qreal width) {
    if (width <= 0) return 0;
    // A drag past either edge clamps rather than seeking outside the recording. A zero-width item
    // reports 0.
    return std::clamp(x / width, 0.0, 1.0);
}

QList<qreal> WaveformBar::barValues() const {
    // Empty, all-zero or non-finite peaks leave m_values empty, so the placeholders show instead.
    if (m_values) return *m_values;
    QList<qreal> out;
    out.reserve(kPlaceholderBars);
    for (int i = 0; i < kPlaceholderBars; ++i)
        out.append(placeholder(i));
    return out;
}

void WaveformBar::setProgress(qreal progress) {
    // Both sides are shifted by 1 because qFuzzyCompare never treats a value near zero as equal,
    // which would otherwise re-emit at progress 0.
    if (qFuzzyCompare(progress + 1, m_progress + 1)) return;
    m_progress = progress;
    Q_EMIT progressChanged();
    update();
}

void WaveformBar::setPeaks(const QList<qreal> &peaks) {
    if (peaks == m_peaks) return;
    m_peaks = peaks;
    // Heights are computed here once, not on every paint.
    m_values = normalize(peaks);
    Q_EMIT peaksChanged();
    update();
}

void WaveformBar::setPlayedColor(const QColor &c) {
    if (c == m_played) return;
    m_played = c;
    Q_EMIT colorsChanged();
    update();
}

void WaveformBar::setUnplayedColor(const QColor &c) {
    if (c == m_unplayed) return;
    m_unplayed = c;
    Q_EMIT colorsChanged();
    update();
}

void WaveformBar::paint(QPainter *painter) {
    const QList<qreal> values = barValues();
    const int n = static_cast<int>(values.size());
    const qreal w = width();
    const qreal h = height();
    const qreal p = pitch(w, n);
    const int drawn = drawnBars(w, n);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    for (int i = 0; i < drawn; ++i) {
        const qreal barHeight = values[i] * h;
        painter->setBrush(isPlayed(i, n, m_progress) ? m_played : m_unplayed);
        // Bars are centred vertically: a value of 0.5 in the 54-pixel height gives a 27-pixel bar
        // at y 13.5.
        painter->drawRoundedRect(QRectF(i * p, (h - barHeight) / 2, kBarWidth, barHeight), kBarRadius,
                                 kBarRadius);
    }
}

void WaveformBar::mousePressEvent(QMouseEvent *event) {
    // The press is accepted so that the item keeps receiving the move events of the drag that
    // follows.
    event->accept();
    Q_EMIT seekRequested(fractionAt(event->position().x(), width()));
}

void WaveformBar::mouseMoveEvent(QMouseEvent *event) {
    event->accept();
    Q_EMIT seekRequested(fractionAt(event->position().x(), width()));
}

} // namespace parlonix
