// The storage back ends behave the same: each test runs against SQLite and PostgreSQL.
#include "storage.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>

using namespace questory::server;
using namespace questory::server::testing;

namespace {

// One row of an account snapshot; an empty data value is a tombstone. The defaulted == lets
// EXPECT_EQ compare whole vectors.
struct Record
{
    std::string type, id;
    std::optional<std::string> data;
    bool operator==(const Record &) const = default;
};

// Copies every row that readSnapshot passes to the callback into owned strings. The revision
// readSnapshot returns is written out only when a pointer is given.
std::vector<Record> snapshot(Storage &storage, const std::string &uid, int64_t *revision = nullptr)
{
    std::vector<Record> records;
    const int64_t current = storage.readSnapshot(uid, [&](auto type, auto id, const auto &data) {
        records.push_back({std::string(type), std::string(id),
                           data ? std::optional<std::string>(std::string(*data)) : std::nullopt});
    });
    if (revision)
        *revision = current;
    return records;
}

SyncChange change(const std::string &type, const std::string &id, std::optional<std::string> data)
{
    return {type, id, std::move(data)};
}

class StorageTest : public ::testing::TestWithParam<std::string>
{
protected:
    void SetUp() override
    {
        // The suite parameter chooses the back end, and any value other than "sqlite" means
        // PostgreSQL.
        if (GetParam() == "sqlite") {
            m_storage = openSqliteStorage(m_dir.file("server.sqlite3"), 4);
        } else {
            const std::string url = postgresUrl();
            // A fatal failure in SetUp makes gtest skip the test body, so no test runs without
            // storage.
            if (url.empty())
                GTEST_FAIL() << "no PostgreSQL fixture (QUESTORY_TEST_POSTGRES_URL_FILE)";
            m_storage = openPostgresStorage(url, 4);
        }
        // Each test works on accounts of its own, so PostgreSQL runs need no cleaning.
        static std::atomic<int> counter{0};
        // The prefix has the form "<seconds>-<pid>-<n>-": the process id keeps concurrent test
        // programs on one cluster apart, and the counter keeps tests within one process apart even
        // inside the same second.
        m_prefix = std::to_string(nowSeconds()) + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-";
    }
    std::string uid(const std::string &name) const { return m_prefix + name; }

    TempDir m_dir;
    std::unique_ptr<Storage> m_storage;
    std::string m_prefix;
};

TEST_P(StorageTest, UploadsRaiseTheRevisionAndStaleBasesConflict)
{
    Storage &storage = *m_storage;
    const std::string a = uid("a");
    int64_t revision = -1;
    // An account that has never uploaded has an empty snapshot and revision 0.
    EXPECT_TRUE(snapshot(storage, a, &revision).empty());
    EXPECT_EQ(revision, 0);

    // The base 0 matches the current revision, and two changes in a single upload raise the
    // revision by one only, to 1.
    const auto first = storage.putChanges(a, 0,
                                          {change("campaigns", "c1", R"({"id":"c1","name":"Ombre"})"),
                                           change("characters", "p1", R"({"id":"p1","hp":3})")});
    EXPECT_FALSE(first.conflict);
    EXPECT_EQ(first.revision, 1);

    // A device still on revision 0 must fetch first.
    const auto stale = storage.putChanges(a, 0, {change("campaigns", "c1", R"({"id":"c1","name":"Altro"})")});
    EXPECT_TRUE(stale.conflict);
    // A refused upload still reports the current revision, 1, so the writer learns which base to
    // use next.
    EXPECT_EQ(stale.revision, 1);

    // An update keeps the record's place; a tombstone stays listed with null data.
    const auto second = storage.putChanges(
        a, 1, {change("campaigns", "c1", R"({"id":"c1","name":"Luci"})"), change("characters", "p1", std::nullopt)});
    EXPECT_EQ(second.revision, 2);
    // The update to c1 keeps it ahead of p1, and the deleted p1 still appears, with no data.
    const std::vector<Record> expected = {{"campaigns", "c1", R"({"id":"c1","name":"Luci"})"},
                                          {"characters", "p1", std::nullopt}};
    EXPECT_EQ(snapshot(storage, a, &revision), expected);
    EXPECT_EQ(revision, 2);

    // Nothing to change: the revision stays, but a stale base is still a conflict.
    EXPECT_EQ(storage.putChanges(a, 2, {}).revision, 2);
    EXPECT_FALSE(storage.putChanges(a, 2, {}).conflict);
    EXPECT_TRUE(storage.putChanges(a, 1, {}).conflict);
}

TEST_P(StorageTest, AccountsNeverSeeEachOther)
{
    Storage &storage = *m_storage;
    const std::string a = uid("a"), b = uid("b");
    // The same type and id can exist under two accounts without either one replacing the other.
    storage.putChanges(a, 0, {change("campaigns", "same-id", R"({"id":"same-id","owner":"a"})")});
    storage.putChanges(b, 0, {change("campaigns", "same-id", R"({"id":"same-id","owner":"b"})")});
    storage.putImage(a, "camp", "img", R"({"id":"img"})", "png-of-a");

    EXPECT_EQ(snapshot(storage, a).at(0).data, R"({"id":"same-id","owner":"a"})");
    EXPECT_EQ(snapshot(storage, b).at(0).data, R"({"id":"same-id","owner":"b"})");
    EXPECT_TRUE(storage.listImages(b, "camp").empty());
    EXPECT_FALSE(storage.readImage(b, "camp", "img"));
    // Deleting b's image with the same campaign and id must leave a's image in place.
    storage.deleteImage(b, "camp", "img");
    EXPECT_EQ(storage.readImage(a, "camp", "img"), "png-of-a");

    storage.deleteAccount(b);
    EXPECT_EQ(snapshot(storage, a).size(), 1u);
    EXPECT_EQ(storage.listImages(a, "camp").size(), 1u);
}

TEST_P(StorageTest, GalleryKeepsImagesPerCampaign)
{
    Storage &storage = *m_storage;
    const std::string a = uid("a");
    // The explicit length of 16 keeps the embedded NUL and the bytes after it, which construction
    // from a plain literal would cut off.
    const std::string png("\x89PNG\r\n\x1a\n\0binary\xff", 16);
    EXPECT_TRUE(storage.putImage(a, "c1", "i1", R"({"id":"i1","title":"Primo"})", png));
    EXPECT_TRUE(storage.putImage(a, "c1", "i2", R"({"id":"i2","title":"Secondo"})", "two"));
    EXPECT_TRUE(storage.putImage(a, "c2", "i1", R"({"id":"i1","title":"Altra campagna"})", "three"));

    // Images are listed newest first, so i2 comes before i1, and i1 from campaign c2 is left out.
    EXPECT_EQ(storage.listImages(a, "c1"),
              (std::vector<std::string>{R"({"id":"i2","title":"Secondo"})", R"({"id":"i1","title":"Primo"})"}));
    EXPECT_EQ(storage.readImage(a, "c1", "i1"), png); // bytes survive untouched, NUL included

    // putImage returns true for a new image and false when it replaced an existing one, whose
    // bytes are overwritten.
    EXPECT_FALSE(storage.putImage(a, "c1", "i1", R"({"id":"i1","title":"Nuovo titolo"})", "replaced"));
    EXPECT_EQ(storage.readImage(a, "c1", "i1"), "replaced");

    storage.deleteImage(a, "c1", "i1");
    storage.deleteImage(a, "c1", "i1"); // already gone: no failure
    EXPECT_FALSE(storage.readImage(a, "c1", "i1"));
    EXPECT_EQ(storage.readImage(a, "c2", "i1"), "three");
}

TEST_P(StorageTest, DeletingAnAccountRemovesEverythingAndStartsOver)
{
    Storage &storage = *m_storage;
    const std::string a = uid("a");
    storage.putChanges(a, 0, {change("sessions", "s1", R"({"id":"s1"})")});
    storage.putImage(a, "c1", "i1", "{}", "x");
    storage.deleteAccount(a);
    int64_t revision = -1;
    EXPECT_TRUE(snapshot(storage, a, &revision).empty());
    EXPECT_EQ(revision, 0);
    EXPECT_TRUE(storage.listImages(a, "c1").empty());
    // After the account is deleted, base 0 is current again, so a new first upload does not
    // conflict.
    EXPECT_FALSE(storage.putChanges(a, 0, {change("sessions", "s2", R"({"id":"s2"})")}).conflict);
}

// Writers that retry on conflict, as devices do: every change must arrive, none twice.
TEST_P(StorageTest, RacingWritersLoseNoChange)
{
    Storage &storage = *m_storage;
    const std::string a = uid("race");
    constexpr int writers = 4;
    constexpr int changesEach = 25;
    std::atomic<int> conflicts{0};
    std::vector<std::thread> threads;
    for (int w = 0; w < writers; ++w) {
        threads.emplace_back([&, w] {
            for (int i = 0; i < changesEach; ++i) {
                const std::string id = "w" + std::to_string(w) + "-" + std::to_string(i);
                // Each attempt reads the latest revision as its base and uploads on it; a conflict
                // means another writer got in first, so the loop reads again. The 1000 caps the
                // retries.
                for (int attempt = 0; attempt < 1000; ++attempt) {
                    int64_t base = 0;
                    snapshot(storage, a, &base);
                    const auto outcome =
                        storage.putChanges(a, base, {change("characters", id, R"({"id":")" + id + R"("})")});
                    if (!outcome.conflict)
                        break;
                    ++conflicts;
                }
            }
        });
    }
    for (auto &thread : threads)
        thread.join();

    int64_t revision = 0;
    const auto records = snapshot(storage, a, &revision);
    std::set<std::string> ids;
    for (const Record &record : records)
        ids.insert(record.id);
    // With 4 writers of 25 changes each there are 100 distinct ids, 100 records and, one revision
    // per accepted upload, revision 100.
    EXPECT_EQ(ids.size(), size_t(writers * changesEach));
    EXPECT_EQ(records.size(), size_t(writers * changesEach));
    // One revision per accepted upload: no two uploads were both accepted on the same base.
    EXPECT_EQ(revision, writers * changesEach);
    std::cout << "[ info ] " << GetParam() << ": " << conflicts << " conflicts answered 409 and retried" << std::endl;
}

// The name generator uses the parameter, so test names end in /sqlite or /postgresql.
INSTANTIATE_TEST_SUITE_P(Backends, StorageTest, ::testing::Values("sqlite", "postgresql"),
                         [](const auto &info) { return info.param; });

} // namespace
