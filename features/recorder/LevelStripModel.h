#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace parlonix {

class RecorderController;

// The bars of the recorder screen's scrolling waveform: one bar per level reading of the current
// recording, newest at the end, each with its height in pixels. It starts empty for every new
// recording (a new `take`) and keeps its bars through pause and resume; the oldest bars leave
// once more than kMaxBars (a minute of readings) are held.
class LevelStripModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the recorder screen")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { BarHeightRole = Qt::UserRole + 1 };
    static constexpr int kMaxBars = 600;

    explicit LevelStripModel(QObject *parent = nullptr);

    // Follows this recorder's readings from now on; none: empty.
    void setRecorder(RecorderController *recorder);

    // 8 + 150 × h pixels, with h = (reading + 55) / 55 held between 0.06 and 1: -55 dBFS and
    // quieter give 17 pixels, 0 dBFS 158.
    static double barHeight(double dbfs);
    // The idle placeholder's bars for a width: one per 7.5 pixels, between 1 and 400.
    Q_INVOKABLE static int placeholderCount(double width);

    int count() const { return static_cast<int>(m_bars.size()); }
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void append(double dbfs);
    void clear();

Q_SIGNALS:
    void countChanged();

private:
    QPointer<RecorderController> m_recorder;
    QList<double> m_bars;
    int m_take = 0;
};

} // namespace parlonix
