/*
 * Answers each folder from Qt's standard locations. The support folder includes the application's
 * organisation and name, and no folder is created here.
 */
#include "platform/SystemFolders.h"

#include <QDir>
#include <QStandardPaths>

namespace parlonix {

QString SystemFolders::documents() const {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString SystemFolders::applicationSupport() const {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString SystemFolders::temporary() const { return QDir::tempPath(); }

} // namespace parlonix
