#pragma once

#include "storage.h"

#include <string>

namespace questory::server {

struct SyncUpload
{
    int64_t baseRevision = 0;
    std::vector<SyncChange> changes;
};

// Reads a game-data upload {"baseRevision": n, "changes": [record…]}; throws HttpError(400).
SyncUpload parseSyncUpload(const std::string &body);

// The snapshot answer {"revision": n, "records": [{"type","id","data"}…]} of one account.
std::string snapshotJson(Storage &storage, const std::string &uid);

bool isSyncType(std::string_view type);

// False when arrays and objects nest deeper than maxDepth. Writing JSON back is recursive, so
// a hostile body of a million "[" must be refused before it is parsed.
bool jsonNestingWithin(std::string_view text, int maxDepth);

} // namespace questory::server
