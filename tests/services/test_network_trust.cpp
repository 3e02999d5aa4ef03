// QUESTORY_CA_FILE: a CA file added at start-up makes the program trust a backend whose
// certificate comes from that CA (a local HTTPS server here), and nothing else changes.
#include "services/network_trust.h"

#include <httplib.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <thread>

using namespace questory;

namespace {

// openssl with the given arguments in dir; true on success.
bool openssl(const QString &dir, const QStringList &arguments)
{
    QProcess process;
    process.setWorkingDirectory(dir);
    process.start(QStringLiteral("openssl"), arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QNetworkReply::NetworkError fetch(const QString &url, QByteArray *body = nullptr)
{
    QNetworkAccessManager manager;
    QNetworkRequest request{QUrl(url)};
    request.setTransferTimeout(30000);
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    if (!finished.wait(60000))
        return QNetworkReply::TimeoutError;
    if (body)
        *body = reply->readAll();
    return reply->error();
}

} // namespace

class TestNetworkTrust : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QString d = m_dir.path();
        // A private CA and a certificate for 127.0.0.1 signed by it.
        QVERIFY(openssl(d, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.pem",
                            "-days", "2", "-subj", "/CN=Questory Test CA", "-addext",
                            "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign"}));
        QVERIFY(openssl(d, {"req", "-newkey", "rsa:2048", "-nodes", "-keyout", "server.key", "-out", "server.csr",
                            "-subj", "/CN=127.0.0.1"}));
        QFile extensions(d + "/server.ext");
        QVERIFY(extensions.open(QIODevice::WriteOnly));
        extensions.write("subjectAltName=IP:127.0.0.1\nextendedKeyUsage=serverAuth\n");
        extensions.close();
        QVERIFY(openssl(d, {"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
                            "-CAcreateserial", "-out", "server.pem", "-days", "2", "-extfile", "server.ext"}));

        m_server = std::make_unique<httplib::SSLServer>(qPrintable(d + "/server.pem"), qPrintable(d + "/server.key"));
        QVERIFY(m_server->is_valid());
        m_server->Get("/healthz", [](const httplib::Request &, httplib::Response &response) {
            response.set_content("ok", "text/plain");
        });
        m_port = m_server->bind_to_any_port("127.0.0.1");
        QVERIFY(m_port > 0);
        m_thread = std::thread([this] { m_server->listen_after_bind(); });
        QTRY_VERIFY_WITH_TIMEOUT(m_server->is_running(), 10000);
    }

    void cleanupTestCase()
    {
        if (m_server)
            m_server->stop();
        if (m_thread.joinable())
            m_thread.join();
    }

    void unusableFilesChangeNothing()
    {
        const int before = int(QSslConfiguration::defaultConfiguration().caCertificates().size());
        QCOMPARE(addTrustedCaFile(QString()).problem, QString());
        QVERIFY(!addTrustedCaFile(m_dir.path() + "/missing.pem").problem.isEmpty());
        QVERIFY(!addTrustedCaFile(m_dir.path() + "/server.ext").problem.isEmpty());
        QCOMPARE(int(QSslConfiguration::defaultConfiguration().caCertificates().size()), before);
    }

    void trustsTheBackendOnlyWithTheCaFile()
    {
        const QString url = QStringLiteral("https://127.0.0.1:%1/healthz").arg(m_port);
        QCOMPARE(fetch(url), QNetworkReply::SslHandshakeFailedError);

        qputenv("QUESTORY_CA_FILE", (m_dir.path() + "/ca.pem").toLocal8Bit());
        const NetworkTrustResult result = applyLaunchTrustSettings();
        QCOMPARE(result.problem, QString());
        QCOMPARE(result.added, 1);

        QByteArray body;
        QCOMPARE(fetch(url, &body), QNetworkReply::NoError);
        QCOMPARE(body, QByteArray("ok"));
        // The system's authorities are still trusted besides ours.
        QVERIFY(QSslConfiguration::defaultConfiguration().caCertificates().size() > 1);
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<httplib::SSLServer> m_server;
    std::thread m_thread;
    int m_port = 0;
};

QTEST_GUILESS_MAIN(TestNetworkTrust)
#include "test_network_trust.moc"
