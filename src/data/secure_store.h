#pragma once

#include <QCoroTask>
#include <QString>
#include <optional>

namespace questory {

// Secrets (API keys, account sessions) live here, never in the preferences store.
// One text value per key; every operation is asynchronous because the desktop keyring
// answers over D-Bus.
class SecureStore
{
public:
    virtual ~SecureStore() = default;

    // The stored value, or nullopt when nothing is stored under key. Throws StateError
    // when the keyring cannot be reached or refuses the read.
    [[nodiscard]] virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    // True when the value was stored.
    [[nodiscard]] virtual QCoro::Task<bool> write(QString key, QString value) = 0;
    // True when nothing is stored under key afterwards (also when nothing was there).
    [[nodiscard]] virtual QCoro::Task<bool> remove(QString key) = 0;
};

// SecureStore on the desktop keyring (Secret Service, KWallet, ...) through QtKeychain.
// There is deliberately no clear-text fallback: without a keyring, writes fail.
class KeychainSecureStore final : public SecureStore
{
public:
    explicit KeychainSecureStore(QString serviceName = QStringLiteral("Questory"));

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<bool> write(QString key, QString value) override;
    QCoro::Task<bool> remove(QString key) override;

private:
    QString m_serviceName;
};

} // namespace questory
