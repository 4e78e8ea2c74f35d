#include "platform/KeychainSecureStore.h"

#include <QCoroSignal>
#include <qt6keychain/keychain.h>

namespace parlonix {

namespace {

// Runs one keychain job to completion. qtkeychain reports through `finished`; EntryNotFound is
// a normal answer for reads and deletes and is returned, not raised.
QCoro::Task<QKeychain::Error> runJob(QKeychain::Job &job) {
    job.setAutoDelete(false);
    // Listen before starting: without a Secret Service the job finishes inside start().
    auto finished = qCoro(&job, &QKeychain::Job::finished);
    job.start();
    co_await std::move(finished);
    co_return job.error();
}

// On Linux qtkeychain talks to the Secret Service over the session bus. With no bus, or no
// keyring answering on it, libsecret fails to connect and qtkeychain reports OtherError ("Could
// not connect: ..."); with no usable back end at all it reports NoBackendAvailable.
SecureStoreError::Reason reasonOf(QKeychain::Error error) {
    switch (error) {
    case QKeychain::NoBackendAvailable:
    case QKeychain::OtherError:
        return SecureStoreError::Reason::Unavailable;
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
        return SecureStoreError::Reason::Refused;
    default:
        return SecureStoreError::Reason::Failed;
    }
}

[[noreturn]] void raise(const QKeychain::Job &job, const char *what) {
    throw SecureStoreError(QStringLiteral("Secure store %1 failed (%2): %3")
                               .arg(QString::fromLatin1(what))
                               .arg(static_cast<int>(job.error()))
                               .arg(job.errorString()),
                           reasonOf(job.error()));
}

} // namespace

KeychainSecureStore::KeychainSecureStore(QString serviceName) : m_service(std::move(serviceName)) {}

QCoro::Task<std::optional<QString>> KeychainSecureStore::read(QString key) {
    QKeychain::ReadPasswordJob job(m_service);
    job.setKey(key);
    job.setInsecureFallback(false);
    const auto error = co_await runJob(job);
    if (error == QKeychain::EntryNotFound) co_return std::nullopt;
    if (error != QKeychain::NoError) raise(job, "read");
    co_return job.textData();
}

QCoro::Task<void> KeychainSecureStore::write(QString key, QString value) {
    QKeychain::WritePasswordJob job(m_service);
    job.setKey(key);
    job.setInsecureFallback(false);
    job.setTextData(value);
    const auto error = co_await runJob(job);
    if (error != QKeychain::NoError) raise(job, "write");
}

QCoro::Task<void> KeychainSecureStore::remove(QString key) {
    QKeychain::DeletePasswordJob job(m_service);
    job.setKey(key);
    job.setInsecureFallback(false);
    const auto error = co_await runJob(job);
    if (error != QKeychain::NoError && error != QKeychain::EntryNotFound) raise(job, "delete");
}

} // namespace parlonix
