/*
 * Chooses a storage backend from the database address prefix and opens it with the given
 * connection count; any other prefix throws std::runtime_error.
 */
#include "storage.h"

#include <stdexcept>

namespace questory::server {

std::unique_ptr<Storage> openStorage(const std::string &databaseUrl, int connections)
{
    if (databaseUrl.rfind("sqlite:", 0) == 0) {
        // Seven is the length of "sqlite:", so "sqlite:" alone leaves an empty path and throws;
        // PostgreSQL instead receives the whole address.
        const std::string path = databaseUrl.substr(7);
        if (path.empty())
            throw std::runtime_error("the sqlite: database address needs a file path");
        return openSqliteStorage(path, connections);
    }
    if (databaseUrl.rfind("postgresql://", 0) == 0 || databaseUrl.rfind("postgres://", 0) == 0)
        return openPostgresStorage(databaseUrl, connections);
    throw std::runtime_error("unknown database address (use sqlite:PATH or postgresql://…)");
}

} // namespace questory::server
