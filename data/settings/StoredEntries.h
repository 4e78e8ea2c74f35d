#pragma once

#include "platform/SecureStore.h"

#include <QCoroTask>
#include <QString>
#include <optional>

namespace parlonix::stored {

// A stored boolean is true unless its text is exactly "false", so a damaged entry never turns a
// feature off by accident.
inline bool readBool(const std::optional<QString> &text) { return text != QStringLiteral("false"); }
inline QString boolText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

// Reads one entry for a restore. A store that cannot be read is treated like a missing entry (the
// built-in default applies) and reported on the console; it never stops the restore.
QCoro::Task<std::optional<QString>> readForRestore(SecureStore &store, QString key);

// Runs a setter's write without a caller waiting for it (screens). A store failure is reported on
// the console and handed to `onFailure`; the new value stays in memory either way.
template <typename OnFailure> QCoro::Task<void> detachWrite(QCoro::Task<void> write, OnFailure onFailure) {
    try {
        co_await std::move(write);
    } catch (const SecureStoreError &e) {
        qWarning("preferences not stored: %s", qPrintable(e.message()));
        onFailure(e.message());
    }
}

} // namespace parlonix::stored
