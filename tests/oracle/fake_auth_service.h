/*
 * Replaces the account service in tests. currentUser and getIdToken answer from public fields
 * instead of the base class, count every call, and throw StateError whenever the matching failure
 * text is nonempty. verified, guest and unverified build the three kinds of user that tests store
 * in user. The base receives the in-memory store and network manager held as members.
 */
#pragma once

#include "services/oracle_auth_service.h"
#include "support/memory_secure_store.h"

#include <QNetworkAccessManager>
#include <optional>

namespace questory::test {

// The account service with a fixed user and token, counting how often each is asked for.
class FakeAuthService : public OracleAuthService
{
public:
    FakeAuthService()
        : OracleAuthService(&m_store, &m_network, OracleAuthOptions{})
    {
    }

    QCoro::Task<std::optional<OracleSignedInUser>> currentUser() override
    {
        ++userReads;
        if (!userFailure.isEmpty())
            throw StateError(userFailure);
        // A copy: QCoro moves from an lvalue handed to co_return.
        co_return std::optional<OracleSignedInUser>(user);
    }

    QCoro::Task<QString> getIdToken() override
    {
        ++tokenRequests;
        if (!tokenFailure.isEmpty())
            throw StateError(tokenFailure);
        co_return QString(token);
    }

    static OracleSignedInUser verified(const QString &email = QStringLiteral("gm@example.org"))
    {
        return {QStringLiteral("uid-1"), email, true, false};
    }
    static OracleSignedInUser guest() { return {QStringLiteral("uid-guest"), QString(), false, true}; }
    static OracleSignedInUser unverified() { return {QStringLiteral("uid-2"), QStringLiteral("new@example.org"), false, false}; }

    // Empty by default, so currentUser reports no signed-in user until a test sets one.
    std::optional<OracleSignedInUser> user;
    QString token = QStringLiteral("test-id-token");
    QString tokenFailure;
    QString userFailure;
    int userReads = 0;
    int tokenRequests = 0;

private:
    MemorySecureStore m_store;
    QNetworkAccessManager m_network;
};

} // namespace questory::test
