/*
 * Test-side client of a Firebase Auth emulator whose address the constructor reads once from a
 * file. Each call builds a fresh HTTP client for that host and sends one emulator or Identity
 * Toolkit request. A transport failure or any status other than 200 throws std::runtime_error.
 * createVerifiedAccount chains sign-up, a verification mail and verifyEmail, so the account it
 * returns is ready for sign-in tests.
 */
#pragma once

#include "support/await.h"
#include "utils/errors.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QString>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace questory::test {

// The Firebase Auth emulator started by the CTest fixture: its "host:port" is in the file
// named by QUESTORY_AUTH_EMULATOR_FILE.
class AuthEmulator
{
public:
    // Every emulator path is scoped to this project id, so reset() and oobCodes() only touch
    // accounts and codes filed under it.
    static inline const std::string project = "demo-questory";

    AuthEmulator()
    {
        // An unset variable gives an empty file name, so the open fails and m_host stays empty,
        // which available() then reports as false.
        QFile file(QProcessEnvironment::systemEnvironment().value(QStringLiteral("QUESTORY_AUTH_EMULATOR_FILE")));
        if (file.open(QIODevice::ReadOnly))
            m_host = QString::fromUtf8(file.readAll()).trimmed();
    }

    bool available() const { return !m_host.isEmpty(); }
    const QString &host() const { return m_host; }

    // Deletes every account of the project.
    void reset() const
    {
        auto result = client().Delete("/emulator/v1/projects/" + project + "/accounts");
        if (!result || result->status != 200)
            throw std::runtime_error("emulator reset failed");
    }

    // The out-of-band codes "mailed" so far.
    nlohmann::json oobCodes() const
    {
        auto result = client().Get("/emulator/v1/projects/" + project + "/oobCodes");
        if (!result || result->status != 200)
            throw std::runtime_error("emulator oobCodes failed");
        // A reply without an "oobCodes" member reads as an empty array, so callers can loop over
        // it without a check.
        return nlohmann::json::parse(result->body).value("oobCodes", nlohmann::json::array());
    }

    // Follows the last verification link mailed to email, as the user would.
    void verifyEmail(const std::string &email) const
    {
        std::string code;
        // The loop keeps overwriting code, so when several verification mails went to the same
        // address the last one listed wins.
        for (const auto &entry : oobCodes()) {
            if (entry.value("email", "") == email && entry.value("requestType", "") == "VERIFY_EMAIL")
                code = entry.value("oobCode", "");
        }
        if (code.empty())
            throw std::runtime_error("no verification code for " + email);
        const nlohmann::json body = {{"oobCode", code}};
        auto result = client().Post("/identitytoolkit.googleapis.com/v1/accounts:update?key=test-key", body.dump(),
                                    "application/json");
        if (!result || result->status != 200)
            throw std::runtime_error("applying the verification code failed");
    }

    // A verified e-mail account created directly on the emulator; returns its uid.
    std::string createVerifiedAccount(const std::string &email, const std::string &password) const
    {
        const nlohmann::json signUp = {{"email", email}, {"password", password}, {"returnSecureToken", true}};
        auto created = client().Post("/identitytoolkit.googleapis.com/v1/accounts:signUp?key=test-key", signUp.dump(),
                                     "application/json");
        if (!created || created->status != 200)
            throw std::runtime_error("creating the account failed");
        const auto answer = nlohmann::json::parse(created->body);
        // The verification mail is requested with the ID token from the sign-up answer; at()
        // throws if the answer lacks it.
        const nlohmann::json mail = {{"requestType", "VERIFY_EMAIL"}, {"idToken", answer.at("idToken")}};
        auto sent = client().Post("/identitytoolkit.googleapis.com/v1/accounts:sendOobCode?key=test-key", mail.dump(),
                                  "application/json");
        if (!sent || sent->status != 200)
            throw std::runtime_error("sending the verification mail failed");
        verifyEmail(email);
        return answer.at("localId").get<std::string>();
    }

private:
    httplib::Client client() const
    {
        // m_host holds "host:port" without a scheme, so the scheme is prefixed here.
        httplib::Client client(("http://" + m_host).toStdString());
        client.set_connection_timeout(10);
        client.set_read_timeout(30);
        return client;
    }

    QString m_host;
};

} // namespace questory::test
