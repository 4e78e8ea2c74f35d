/*
 * Holds the recorder screen's waveform bars as a list model. Readings arrive through the
 * recorder's waveReading signal and are turned into pixel heights by barHeight. The model is
 * cleared when the recorder changes or its take number changes. Once kMaxBars are held, each new
 * reading pushes out the oldest one.
 */
#include "LevelStripModel.h"

#include "data/recordings/RecorderController.h"

#include <algorithm>
#include <cmath>

namespace parlonix {

LevelStripModel::LevelStripModel(QObject *parent) : QAbstractListModel(parent) {}

double LevelStripModel::barHeight(double dbfs) {
    // A NaN reading is drawn as the floor value 0.06. For example, -27.5 dBFS gives h = 0.5 and a
    // height of 83 pixels.
    const double h = std::isnan(dbfs) ? 0.06 : std::clamp((dbfs + 55.0) / 55.0, 0.06, 1.0);
    return 8.0 + 150.0 * h;
}

int LevelStripModel::placeholderCount(double width) {
    // The negated test also catches NaN, zero and negative widths. For example, a width of 300
    // gives 40 bars.
    if (!(width > 0)) return 1;
    return int(std::clamp(std::floor(width / 7.5), 1.0, 400.0));
}

void LevelStripModel::setRecorder(RecorderController *recorder) {
    if (recorder == m_recorder) return;
    // Drops every link from the old recorder to this model, including the lambda below, so
    // readings from two recorders never mix.
    if (m_recorder) disconnect(m_recorder, nullptr, this, nullptr);
    m_recorder = recorder;
    clear();
    if (!m_recorder) return;
    // The current take is stored so that a later changed signal clears the bars only when the take
    // number differs, not on pause or resume.
    m_take = m_recorder->take();
    connect(m_recorder, &RecorderController::waveReading, this, &LevelStripModel::append);
    connect(m_recorder, &RecorderController::changed, this, [this] {
        if (m_recorder->take() == m_take) return;
        m_take = m_recorder->take();
        clear();
    });
}

void LevelStripModel::append(double dbfs) {
    const int before = count();
    // At the cap, the first row is removed before the append, so the count stays at 600.
    if (m_bars.size() >= kMaxBars) {
        beginRemoveRows({}, 0, 0);
        m_bars.removeFirst();
        endRemoveRows();
    }
    const int row = count();
    beginInsertRows({}, row, row);
    m_bars.append(barHeight(dbfs));
    endInsertRows();
    // The count signal fires only when the length actually grew, not for a full strip that only
    // scrolled.
    if (count() != before) Q_EMIT countChanged();
}

void LevelStripModel::clear() {
    // An empty model skips the reset and the count signal.
    if (m_bars.isEmpty()) return;
    beginResetModel();
    m_bars.clear();
    endResetModel();
    Q_EMIT countChanged();
}

int LevelStripModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : count(); }

QVariant LevelStripModel::data(const QModelIndex &index, int role) const {
    // Out-of-range rows and child indexes get an empty value.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    if (role == BarHeightRole || role == Qt::DisplayRole) return m_bars[index.row()];
    return {};
}

QHash<int, QByteArray> LevelStripModel::roleNames() const { return {{BarHeightRole, "barHeight"}}; }

} // namespace parlonix
