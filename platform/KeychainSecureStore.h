#pragma once

#include "platform/SecureStore.h"

namespace parlonix {

// The store of the desktop session: the platform keychain through qtkeychain.
class KeychainSecureStore final : public SecureStore {
public:
    static constexpr auto kServiceName = "Parlonix";
    explicit KeychainSecureStore(QString serviceName = QString::fromLatin1(kServiceName));
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<void> write(QString key, QString value) override;
    QCoro::Task<void> remove(QString key) override;

private:
    QString m_service;
};

} // namespace parlonix
