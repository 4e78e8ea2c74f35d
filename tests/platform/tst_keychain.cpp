#include "platform/KeychainSecureStore.h"
#include "platform/SecureStore.h"
#include "support/TestSupport.h"

#include <QUuid>

using namespace parlonix;
using parlonix::test::runTask;
using parlonix::test::taskError;

class TestKeychain : public QObject {
    Q_OBJECT
    bool expectNoKeyring() const { return qEnvironmentVariableIsSet("PARLONIX_EXPECT_NO_KEYRING"); }
    // A service name of our own, so a developer's real entries are never touched.
    KeychainSecureStore store{QStringLiteral("Parlonix-test-") +
                              QUuid::createUuid().toString(QUuid::WithoutBraces)};

private Q_SLOTS:
    void roundTrip() {
        if (expectNoKeyring()) QSKIP("no Secret Service in this run");
        const QString key = QStringLiteral("qx_refresh_token");
        QCOMPARE(runTask(store.read(key)), std::nullopt);
        runTask(store.write(key, QStringLiteral("secret ✓ value")));
        QCOMPARE(runTask(store.read(key)), std::optional<QString>(QStringLiteral("secret ✓ value")));
        runTask(store.write(key, QStringLiteral("second")));
        QCOMPARE(runTask(store.read(key)), std::optional<QString>(QStringLiteral("second")));
        runTask(store.remove(key));
        QCOMPARE(runTask(store.read(key)), std::nullopt);
        // Removing what is not there is not an error.
        runTask(store.remove(key));
    }

    void unavailableStoreFailsVisibly() {
        if (!expectNoKeyring()) QSKIP("a Secret Service is running in this run");
        const auto readError = taskError<SecureStoreError>(store.read(QStringLiteral("qx_user")));
        QVERIFY(readError.has_value());
        QVERIFY(!readError->message().isEmpty());
        // The session bus is missing: the keyring is unavailable, which the sign-in says in words.
        QCOMPARE(readError->reason(), SecureStoreError::Reason::Unavailable);
        QVERIFY(taskError<SecureStoreError>(store.write(QStringLiteral("qx_user"), QStringLiteral("{}"))));
        QVERIFY(taskError<SecureStoreError>(store.remove(QStringLiteral("qx_user"))));
    }
};

QTEST_GUILESS_MAIN(TestKeychain)
#include "tst_keychain.moc"
