#pragma once

#include <QColor>
#include <QList>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace parlonix {

// The recording's amplitude profile as thin rounded bars, the played part in the played colour.
// A press, and every horizontal drag movement after it, asks for a seek to a fraction 0..1.
class WaveformBar : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal progress READ progress WRITE setProgress NOTIFY progressChanged)
    // The service's peaks; an empty list draws the placeholder bars.
    Q_PROPERTY(QList<qreal> peaks READ peaks WRITE setPeaks NOTIFY peaksChanged)
    Q_PROPERTY(QColor playedColor MEMBER m_played WRITE setPlayedColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor unplayedColor MEMBER m_unplayed WRITE setUnplayedColor NOTIFY colorsChanged)
public:
    static constexpr qreal kBarWidth = 2;
    static constexpr qreal kBarRadius = 1;
    static constexpr qreal kHeight = 54;
    static constexpr int kPlaceholderBars = 160;

    explicit WaveformBar(QQuickItem *parent = nullptr);

    // |v| ÷ max × 0.92 + 0.08, clamped to 0.08..1; none for no peaks, an empty list or all zeros.
    static std::optional<QList<qreal>> normalize(const QList<qreal> &peaks);
    // The distance from one bar's start to the next: 2 + max(0, width ÷ bars − 2).
    static qreal pitch(qreal width, int bars);
    // How many bars fit: bars stop at the first whose start lies beyond the width.
    static int drawnBars(qreal width, int bars);
    // The fixed pseudo-random height (0.15..1) of placeholder bar i.
    static qreal placeholder(int i);
    // Bar i of n is played when i ÷ n ≤ progress.
    static bool isPlayed(int i, int bars, qreal progress);
    // The seek fraction of a pointer at x: x ÷ width clamped to 0..1.
    static qreal fractionAt(qreal x, qreal width);
    // The heights (fractions of the bar height) of every bar the view has, placeholders included.
    QList<qreal> barValues() const;

    qreal progress() const { return m_progress; }
    void setProgress(qreal progress);
    QList<qreal> peaks() const { return m_peaks; }
    void setPeaks(const QList<qreal> &peaks);
    void setPlayedColor(const QColor &c);
    void setUnplayedColor(const QColor &c);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void progressChanged();
    void peaksChanged();
    void colorsChanged();
    void seekRequested(qreal fraction);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    qreal m_progress = 0;
    QList<qreal> m_peaks;
    std::optional<QList<qreal>> m_values; // normalised peaks
    QColor m_played;
    QColor m_unplayed;
};

} // namespace parlonix
