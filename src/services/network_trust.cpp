/*
 * Extends the program-wide default TLS configuration with the CA certificates of a PEM file and
 * reports the outcome in a NetworkTrustResult instead of throwing. applyLaunchTrustSettings takes
 * the file name from QUESTORY_CA_FILE and logs any problem without stopping the program.
 */
#include "services/network_trust.h"

#include <QFileInfo>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QtGlobal>

namespace questory {

NetworkTrustResult addTrustedCaFile(const QString &caFile)
{
    NetworkTrustResult result;
    result.caFile = caFile;
    // An empty name is no problem: the result has an empty problem, zero added, and trust is left
    // unchanged.
    if (caFile.isEmpty())
        return result;
    if (!QFileInfo(caFile).isReadable()) {
        result.problem = QStringLiteral("cannot read %1").arg(caFile);
        return result;
    }
    // A file that is readable but holds no PEM certificate gives an empty list and is reported as
    // a problem, with trust left unchanged.
    const QList<QSslCertificate> certificates = QSslCertificate::fromPath(caFile, QSsl::Pem);
    if (certificates.isEmpty()) {
        result.problem = QStringLiteral("no PEM certificate in %1").arg(caFile);
        return result;
    }
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // Naming any CA turns off Qt's on-demand loading of the system's roots, so they are named
    // too: the account and text services must stay trusted.
    QList<QSslCertificate> trusted = configuration.caCertificates();
    for (const QSslCertificate &root : QSslConfiguration::systemCaCertificates()) {
        if (!trusted.contains(root))
            trusted.append(root);
    }
    trusted += certificates;
    configuration.setCaCertificates(trusted);
    QSslConfiguration::setDefaultConfiguration(configuration);
    // added counts every certificate read from the file, whether or not it was already trusted.
    result.added = int(certificates.size());
    return result;
}

NetworkTrustResult applyLaunchTrustSettings()
{
    const NetworkTrustResult result = addTrustedCaFile(qEnvironmentVariable("QUESTORY_CA_FILE"));
    // Only a real problem is logged, so an unset variable stays silent.
    if (!result.problem.isEmpty())
        qWarning("QUESTORY_CA_FILE: %s; only the system's certificates are trusted.", qPrintable(result.problem));
    return result;
}

} // namespace questory
