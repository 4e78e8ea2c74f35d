#include "core/AppRoot.h"
#include "core/Application.h"

#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>

using namespace parlonix;

class Setup : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine) {
        addQmlImportPaths(*engine);
        // Each test file gets its own engine and so its own root.
        auto *root = new AppRoot(Platform::inMemory(m_scratch.path()), engine);
        root->attachTo(engine);
        root->localeController()->setEngine(engine); // installs the string table (English here)
    }

private:
    QTemporaryDir m_scratch;
};

QUICK_TEST_MAIN_WITH_SETUP(parlonix, Setup)
#include "tst_qml.moc"
