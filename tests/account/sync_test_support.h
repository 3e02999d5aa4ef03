#pragma once

#include "data/game_repository.h"
#include "services/game_sync_service.h"
#include "services/oracle_auth_service.h"
#include "support/memory_preferences_store.h"
#include "support/memory_secure_store.h"

#include <QNetworkAccessManager>
#include <memory>

namespace questory::test {

// The account service as the sync sees it: a fixed user and token, no Firebase.
class FixedAuth final : public OracleAuthService
{
public:
    explicit FixedAuth(SecureStore *store) : OracleAuthService(store, nullptr, OracleAuthOptions{QStringLiteral("key")}) {}

    // Copies: QCoro moves from an lvalue handed to co_return.
    QCoro::Task<std::optional<OracleSignedInUser>> currentUser() override
    {
        co_return std::optional<OracleSignedInUser>(user);
    }
    QCoro::Task<QString> getIdToken() override { co_return QString(token); }

    std::optional<OracleSignedInUser> user;
    QString token = QStringLiteral("test-token");
};

inline OracleSignedInUser verifiedUser(const QString &uid)
{
    return {uid, uid + QStringLiteral("@example.com"), true, false};
}

// One machine: its own data store, repository, account and sync service.
struct Device
{
    explicit Device(const QString &baseUrl, std::chrono::milliseconds debounce = std::chrono::hours(1),
                    std::chrono::milliseconds timeout = std::chrono::seconds(20))
    {
        GameSyncOptions options;
        options.baseUrl = baseUrl;
        options.debounce = debounce;
        options.requestTimeout = timeout;
        sync = std::make_unique<GameSyncService>(auth, preferences, repository, &network, options);
    }

    MemoryPreferencesStore preferences;
    GameRepository repository{preferences};
    MemorySecureStore secure;
    FixedAuth auth{&secure};
    QNetworkAccessManager network;
    std::unique_ptr<GameSyncService> sync;
};

} // namespace questory::test
