#pragma once

#include <QString>

namespace questory {

// What adding a CA file to the trusted certificates did.
struct NetworkTrustResult
{
    QString caFile;  // the file named, empty when none was named
    int added = 0;   // certificates added
    QString problem; // why nothing was added, empty when all went well
};

// Adds the PEM CA certificates of caFile to the certificates every TLS connection of the
// program trusts (the default TLS configuration), so a self-hosted backend with its own CA works
// without touching the system store. Call at start-up, before any request.
NetworkTrustResult addTrustedCaFile(const QString &caFile);

// The launch-time setting QUESTORY_CA_FILE; a problem is logged, the program goes on.
NetworkTrustResult applyLaunchTrustSettings();

} // namespace questory
