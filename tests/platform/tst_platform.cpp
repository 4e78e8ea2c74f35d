#include "platform/AvMediaProbe.h"
#include "platform/MediaProbe.h"
#include "platform/MemorySecureStore.h"
#include "platform/Platform.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

using namespace parlonix;

class TestPlatform : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void probeMeasuresDuration_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<double>("seconds");
        QTest::newRow("2.5 s wav") << test::wavFile(test::testPcm(80000)) << 2.5;
        QTest::newRow("garbage") << QByteArray("this is not media at all") << 0.0;
        QTest::newRow("empty") << QByteArray() << 0.0;
    }
    void probeMeasuresDuration() {
        QFETCH(QByteArray, content);
        QFETCH(double, seconds);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("media.bin"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        QCOMPARE(qRound(AvMediaProbe().durationSeconds(path) * 100), qRound(seconds * 100));
    }

    void probeOfMissingFileIsZero() {
        QCOMPARE(AvMediaProbe().durationSeconds(QStringLiteral("/nonexistent/file.mp3")), 0.0);
    }

    void memoryStoreFailureIsRaised() {
        MemorySecureStore store;
        test::runTask(store.write(QStringLiteral("k"), QStringLiteral("v")));
        QCOMPARE(test::runTask(store.read(QStringLiteral("k"))), std::optional<QString>(QStringLiteral("v")));
        store.failWith(QStringLiteral("locked"));
        const auto error = test::taskError<SecureStoreError>(store.read(QStringLiteral("k")));
        QVERIFY(error);
        QCOMPARE(error->message(), QStringLiteral("locked"));
    }
};

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
