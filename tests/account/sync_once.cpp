// One synchronisation of a data store against a game-sync backend, as the account
// u1 (verified). The kill test ends this process at random moments.
//   sync_once DATABASE BASE_URL      exit 0 when synced, 1 otherwise
#include "account/sync_test_support.h"
#include "data/sqlite_preferences_store.h"
#include "support/await.h"

#include <QCoreApplication>

using namespace questory;
using namespace questory::test;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3)
        return 2;
    auto store = SqlitePreferencesStore::open(arguments.at(1));
    GameRepository repository(*store);
    MemorySecureStore secure;
    FixedAuth auth(&secure);
    auth.user = verifiedUser(QStringLiteral("u1"));
    GameSyncOptions options;
    options.baseUrl = arguments.at(2);
    options.debounce = std::chrono::hours(1);
    GameSyncService sync(auth, *store, repository, nullptr, options);
    await(sync.sync());
    return sync.status() == GameSyncService::synced ? 0 : 1;
}
