#pragma once

#include "platform/FileDialogs.h"

#include <QVariantMap>

class QQmlEngine;

namespace parlonix {

// Shows Qt Quick's file dialogs (native where the platform offers them) from C++. The engine
// supplies the QML runtime the dialogs live in.
class QuickFileDialogs final : public FileDialogs {
public:
    explicit QuickFileDialogs(QQmlEngine *engine) : m_engine(engine) {}
    void setEngine(QQmlEngine *engine) { m_engine = engine; }
    QCoro::Task<std::optional<QString>> openFile(QString title, QStringList nameFilters) override;
    QCoro::Task<std::optional<QString>> saveFile(QString title, QString suggestedName,
                                                 QStringList nameFilters) override;
    QCoro::Task<std::optional<QString>> pickFolder(QString title, QString startFolder) override;

private:
    QCoro::Task<std::optional<QString>> run(QString qml, QVariantMap properties);
    QQmlEngine *m_engine;
};

} // namespace parlonix
