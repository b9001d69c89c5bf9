#include "platform/backends/native/SqliteSettingsStore.h"
#include "platform/core/LogCapture.h"
#include "platform/core/MemorySettingsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace Platform;
namespace fs = std::filesystem;

namespace {

class TempDir {
public:
    TempDir() {
        char pattern[] = "/tmp/spirit-store-XXXXXX";
        path = mkdtemp(pattern);
    }
    ~TempDir() { fs::remove_all(path); }
    fs::path path;
};

// Every backend keeps the same typed semantics.
class StoreContract : public ::testing::TestWithParam<bool> {
protected:
    std::unique_ptr<SettingsStore> Make() {
        if (GetParam()) {
            return std::make_unique<SqliteSettingsStore>(dir.path / "settings.db");
        }
        return std::make_unique<MemorySettingsStore>();
    }
    TempDir dir;
};

constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
constexpr fs::perms kSearchable = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The moved-aside databases in dir, without their -wal and -shm companions.
std::vector<fs::path> AsideFiles(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("settings.db.damaged-") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
            found.push_back(entry.path());
        }
    }
    return found;
}

// SQL run on the file as another program would, outside the store.
void RawSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// Runs checks as a user that file permissions bind: root writes to read-only files, so as
// root they run in a child process that has become nobody.
void AsUnprivileged(const std::function<void()>& checks) {
    if (geteuid() != 0) {
        checks();
        return;
    }
    std::fflush(stdout);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const uid_t nobody = 65534;
        if (setgid(nobody) != 0 || setuid(nobody) != 0) {
            _exit(2);
        }
        checks();
        std::fflush(stdout);
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the checks failed as an unprivileged user (see above)";
}

// Another process that holds the database's lock, taken with `begin`, until Release().
class LockHolder {
public:
    LockHolder(const fs::path& file, const char* begin) {
        int ready[2];
        if (pipe(ready) != 0 || pipe(release) != 0) {
            ADD_FAILURE() << "no pipe";
            return;
        }
        child = fork();
        if (child == 0) {
            close(ready[0]);
            close(release[1]);
            sqlite3* db = nullptr;
            const char locked = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
                                sqlite3_exec(db, begin, nullptr, nullptr, nullptr) == SQLITE_OK;
            char ignored;
            if (write(ready[1], &locked, 1) != 1 || read(release[0], &ignored, 1) < 0) {
                _exit(1);
            }
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(db);
            _exit(0);
        }
        close(ready[1]);
        close(release[0]);
        char locked = 0;
        EXPECT_EQ(read(ready[0], &locked, 1), 1);
        EXPECT_TRUE(locked) << "the other process could not take the lock";
        close(ready[0]);
    }
    ~LockHolder() { Release(); }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    void Release() {
        if (child > 0) {
            close(release[1]);
            waitpid(child, nullptr, 0);
            child = -1;
        }
    }

private:
    pid_t child = -1;
    int release[2] = {-1, -1};
};

} // namespace

TEST_P(StoreContract, TypedValuesWithDefaults) {
    auto store = Make();
    EXPECT_EQ(store->GetInt("missing", 7), 7);
    EXPECT_EQ(store->GetString("missing", "x"), "x");
    EXPECT_FALSE(store->HasKey("missing"));

    EXPECT_TRUE(store->SetInt("count", 3));
    EXPECT_TRUE(store->SetFloat("time", 0.4f));
    EXPECT_TRUE(store->SetString("note", "żółw ° \"quoted\""));
    EXPECT_EQ(store->GetInt("count"), 3);
    EXPECT_EQ(store->GetFloat("time"), 0.4f);
    EXPECT_EQ(store->GetString("note"), "żółw ° \"quoted\"");
    // One typed value per key: another type reads as the default, a new write replaces it.
    EXPECT_EQ(store->GetFloat("count", -1.0f), -1.0f);
    EXPECT_TRUE(store->SetString("count", "three"));
    EXPECT_EQ(store->GetInt("count", -1), -1);
    EXPECT_EQ(store->GetString("count"), "three");

    EXPECT_TRUE(store->DeleteKey("count"));
    EXPECT_FALSE(store->HasKey("count"));
    EXPECT_TRUE(store->DeleteKey("count"));
}

INSTANTIATE_TEST_SUITE_P(Backends, StoreContract, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "Sqlite" : "Memory"; });

TEST(SqliteSettingsStore, ValuesSurviveReopeningBitForBit) {
    TempDir dir;
    const float awkward = 0.1f + 1e-8f;
    {
        SqliteSettingsStore store(dir.path / "settings.db");
        ASSERT_TRUE(store.IsDurable());
        store.SetFloat("f", awkward);
        store.SetInt("i", -42);
        store.SetString("s", "text");
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
    }
    SqliteSettingsStore again(dir.path / "settings.db");
    EXPECT_EQ(again.GetFloat("f"), awkward);
    EXPECT_EQ(again.GetInt("i"), -42);
    EXPECT_EQ(again.GetString("s"), "text");
    EXPECT_FALSE(again.HasKey("gone"));
}

TEST(SqliteSettingsStore, DamagedFilesAreMovedAsideNeverOverwritten) {
    TempDir dir;
    const fs::path file = dir.path / "settings.db";
    // Two in a row, within the same second: the second copy must not replace the first.
    const std::string garbage[] = {std::string(4096, '\x5a'), std::string(8192, '\x3c')};
    for (const std::string& junk : garbage) {
        std::ofstream(file, std::ios::binary) << junk;
        LogCapture log;
        SqliteSettingsStore store(file);
        EXPECT_TRUE(store.IsDurable());
        EXPECT_TRUE(log.Contains("is damaged"));
        EXPECT_TRUE(store.SetInt("fresh", 1));
    }
    std::vector<std::string> names;
    for (const fs::path& aside : AsideFiles(dir.path)) {
        names.push_back(aside.filename().string());
    }
    std::sort(names.begin(), names.end());
    ASSERT_EQ(names.size(), 2u);
    // The first copy has the plain name of its time; the second, within the same second, adds -2.
    const std::regex plain("settings\\.db\\.damaged-[0-9]{8}-[0-9]{6}");
    EXPECT_TRUE(std::regex_match(names[0], plain)) << names[0];
    EXPECT_TRUE(names[1] == names[0] + "-2" || std::regex_match(names[1], plain)) << names[1];
    EXPECT_EQ(Contents(dir.path / names[0]), garbage[0]);
    EXPECT_EQ(Contents(dir.path / names[1]), garbage[1]);
}

// A key's row and its index entry that disagree pass SQLite's quick check, and a write through
// the index then fails as malformed for good: the whole check at the start moves the file aside
// before anything changes it, and the new file takes every write.
TEST(SqliteSettingsStore, AnIndexThatDisagreesWithItsTableIsFoundBeforeAnyWrite) {
    TempDir dir;
    const fs::path file = dir.path / "settings.db";
    {
        SqliteSettingsStore store(file);
        ASSERT_TRUE(store.SetInt("Unit", 2));
    }
    std::string bytes = Contents(file);
    const size_t row = bytes.find("Unit");
    ASSERT_NE(row, std::string::npos);
    bytes[row + 3] = 'x';
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

    LogCapture log;
    SqliteSettingsStore store(file, std::chrono::milliseconds(0));
    EXPECT_TRUE(log.Contains("is damaged"));
    const std::vector<fs::path> aside = AsideFiles(dir.path);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Contents(aside[0]), bytes);
    EXPECT_TRUE(store.SetInt("Unit", 3));
    EXPECT_TRUE(store.IsDurable());
    EXPECT_EQ(SqliteSettingsStore(file).GetInt("Unit"), 3);
}

namespace {

struct ForeignCase {
    const char* name;
    const char* sql;
};

class SqliteForeignFile : public ::testing::TestWithParam<ForeignCase> {};

} // namespace

// A database that is not a settings database is kept exactly as it was: no journal switch,
// no table of ours added to it.
TEST_P(SqliteForeignFile, IsMovedAsideUntouched) {
    TempDir dir;
    const fs::path file = dir.path / "settings.db";
    RawSql(file, GetParam().sql);
    const std::string before = Contents(file);

    LogCapture log;
    SqliteSettingsStore store(file);
    EXPECT_TRUE(store.IsDurable());
    EXPECT_TRUE(log.Contains("not a settings database"));
    const std::vector<fs::path> aside = AsideFiles(dir.path);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Contents(aside[0]), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SqliteForeignFile,
    ::testing::Values(ForeignCase{"SettingsTableOfAnotherShape", "CREATE TABLE settings (name TEXT, val); "
                                                                 "INSERT INTO settings VALUES ('a', 1)"},
                      ForeignCase{"OtherTablesOnly", "CREATE TABLE notes (x); INSERT INTO notes VALUES (1)"}),
    [](const auto& p) { return std::string(p.param.name); });

namespace {

struct BadRowCase {
    const char* name;
    const char* type;
    const char* value; // an SQL literal
};

class SqliteBadRow : public ::testing::TestWithParam<BadRowCase> {};

} // namespace

// A row whose value does not fit its type reads as the key's default; the rest of the file is
// used and the file stays where it is.
TEST_P(SqliteBadRow, ReadsAsTheDefault) {
    TempDir dir;
    const fs::path file = dir.path / "settings.db";
    SqliteSettingsStore(file).SetInt("good", 5);
    RawSql(file,
           std::string("INSERT INTO settings VALUES ('bad', '") + GetParam().type + "', " + GetParam().value + ")");

    LogCapture log;
    SqliteSettingsStore store(file);
    EXPECT_TRUE(store.IsDurable());
    EXPECT_EQ(store.GetInt("good"), 5);
    EXPECT_FALSE(store.HasKey("bad"));
    EXPECT_EQ(store.GetInt("bad", 7), 7);
    EXPECT_EQ(store.GetFloat("bad", 7.5f), 7.5f);
    EXPECT_EQ(store.GetString("bad", "seven"), "seven");
    EXPECT_TRUE(log.Contains("\"bad\" does not fit its type"));
    EXPECT_TRUE(AsideFiles(dir.path).empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, SqliteBadRow,
                         ::testing::Values(BadRowCase{"IntHoldingText", "int", "'abc'"},
                                           BadRowCase{"IntHoldingAFraction", "int", "1.5"},
                                           BadRowCase{"IntBeyond32Bits", "int", "1099511627776"},
                                           BadRowCase{"IntHoldingNull", "int", "NULL"},
                                           BadRowCase{"FloatHoldingText", "float", "'x'"},
                                           BadRowCase{"StringHoldingANumber", "string", "5"}),
                         [](const auto& p) { return std::string(p.param.name); });

namespace {

struct ReadOnlyCase {
    const char* name;
    fs::perms folder;
    fs::perms file;
};

class SqliteReadOnly : public ::testing::TestWithParam<ReadOnlyCase> {};

} // namespace

// Read-only media: the values are used, changes live in memory, and the file is left as it is.
TEST_P(SqliteReadOnly, UsesTheValuesAndLeavesTheFileAlone) {
    TempDir dir;
    const fs::path file = dir.path / "settings.db";
    SqliteSettingsStore(file).SetInt("layout", 1);
    const std::string before = Contents(file);
    fs::permissions(file, GetParam().file);
    fs::permissions(dir.path, GetParam().folder);

    AsUnprivileged([&] {
        LogCapture log;
        SqliteSettingsStore store(file);
        EXPECT_EQ(store.GetMode(), SqliteSettingsStore::Mode::ReadOnly);
        EXPECT_EQ(store.GetInt("layout"), 1);
        EXPECT_FALSE(store.SetInt("layout", 2));
        EXPECT_FALSE(store.SetInt("other", 3));
        EXPECT_EQ(store.GetInt("layout"), 2); // for this run
        EXPECT_EQ(log.Count("Settings database " + file.string() +
                            " is read-only; its settings are used and changes are kept in memory for this run"),
                  1);
        EXPECT_EQ(log.Entries().size(), 1u);
    });
    fs::permissions(dir.path, fs::perms::owner_all);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Contents(file), before);
    EXPECT_TRUE(AsideFiles(dir.path).empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, SqliteReadOnly,
                         ::testing::Values(ReadOnlyCase{"ReadOnlyFile", fs::perms::all, kReadOnly},
                                           ReadOnlyCase{"ReadOnlyFolder", kReadOnly | kSearchable,
                                                        fs::perms::all & ~kSearchable}),
                         [](const auto& p) { return std::string(p.param.name); });

namespace {

struct LockCase {
    const char* name;
    const char* journal; // how the file was written
    const char* begin;   // how the other process holds it
    bool readableMeanwhile;
};

class SqliteLocked : public ::testing::TestWithParam<LockCase> {};

} // namespace

// Another process holding the lock is no damage: the store waits, keeps changes in memory with
// one log line, and writes them all at the first write after the lock is gone.
TEST_P(SqliteLocked, KeepsChangesUntilTheLockIsGone) {
    const LockCase& c = GetParam();
    TempDir dir;
    const fs::path file = dir.path / "settings.db";
    RawSql(file, std::string("PRAGMA journal_mode=") + c.journal +
                     "; CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value); "
                     "INSERT INTO settings VALUES ('kept', 'int', 1), ('dropped', 'int', 2)");
    LogCapture log;
    {
        LockHolder holder(file, c.begin);
        SqliteSettingsStore store(file, std::chrono::milliseconds(50));
        EXPECT_EQ(store.GetInt("kept", -1), c.readableMeanwhile ? 1 : -1);
        EXPECT_FALSE(store.SetInt("first", 10));
        EXPECT_FALSE(store.DeleteKey("dropped"));
        EXPECT_FALSE(store.SetInt("first", 11));
        EXPECT_EQ(store.GetInt("first"), 11);
        EXPECT_EQ(log.Count("Settings database " + file.string() +
                            " is locked by another process (database is locked); changes are kept in memory and "
                            "written at the first write after it is free"),
                  1);
        EXPECT_EQ(log.Entries().size(), 1u);

        holder.Release();
        EXPECT_TRUE(store.SetInt("second", 20));
        EXPECT_TRUE(store.IsDurable());
        EXPECT_EQ(store.GetInt("kept"), 1);
        EXPECT_TRUE(log.Contains("is free again; 3 kept change(s) written"));
    }
    EXPECT_TRUE(AsideFiles(dir.path).empty());
    SqliteSettingsStore again(file);
    EXPECT_EQ(again.GetInt("kept"), 1);
    EXPECT_EQ(again.GetInt("first"), 11);
    EXPECT_EQ(again.GetInt("second"), 20);
    EXPECT_FALSE(again.HasKey("dropped"));
}

INSTANTIATE_TEST_SUITE_P(Cases, SqliteLocked,
                         ::testing::Values(LockCase{"WriterOnAWalFile", "WAL", "BEGIN IMMEDIATE", true},
                                           LockCase{"ExclusiveOnARollbackFile", "DELETE", "BEGIN EXCLUSIVE", false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(SqliteSettingsStore, UnwritableLocationReportsFailedWrites) {
    LogCapture log;
    SqliteSettingsStore store("/proc/spirit-level-cannot-be-here/settings.db");
    EXPECT_FALSE(store.IsDurable());
    EXPECT_FALSE(store.SetInt("k", 1));
    EXPECT_EQ(store.GetInt("k"), 1); // still usable for this run
    EXPECT_TRUE(log.Contains("cannot be opened"));
}

TEST(SqliteSettingsStore, EveryAcknowledgedWriteSurvivesAKilledProcess) {
    TempDir dir;
    const fs::path file = dir.path / "settings.db";
    int acks[2];
    ASSERT_EQ(pipe(acks), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(acks[0]);
        SqliteSettingsStore store(file);
        for (int i = 0;; ++i) {
            if (store.SetInt("key" + std::to_string(i % 500), i) && write(acks[1], &i, sizeof i) != sizeof i) {
                _exit(1);
            }
        }
    }
    close(acks[1]);
    int last = -1;
    for (int value; last < 300 && read(acks[0], &value, sizeof value) == sizeof value;) {
        last = value;
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    // Drain what the child acknowledged before it died.
    for (int value; read(acks[0], &value, sizeof value) == sizeof value;) {
        last = value;
    }
    close(acks[0]);
    ASSERT_GE(last, 300);

    SqliteSettingsStore reopened(file);
    for (int i = std::max(0, last - 499); i <= last; ++i) {
        // Each key holds the newest acknowledged write or one later still unacknowledged.
        EXPECT_GE(reopened.GetInt("key" + std::to_string(i % 500), -1), i) << "lost write " << i;
    }
}

namespace {

// Counts the syncs SQLite asks of the files it opens while installed as the default VFS: each
// is a promise that what was written reaches the disk before the call returns.
class SyncCounter {
public:
    SyncCounter() : real(sqlite3_vfs_find(nullptr)), vfs(*real) {
        vfs.zName = "spirit-sync-counter";
        vfs.xOpen = &Open;
        active = this;
        sqlite3_vfs_register(&vfs, 1);
    }
    ~SyncCounter() {
        sqlite3_vfs_unregister(&vfs);
        sqlite3_vfs_register(real, 1);
        active = nullptr;
    }
    SyncCounter(const SyncCounter&) = delete;
    SyncCounter& operator=(const SyncCounter&) = delete;

    int syncs = 0;

private:
    // The real VFS opens the file in place; only its methods' xSync is swapped for one that counts.
    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        const int rc = active->real->xOpen(active->real, name, file, flags, outFlags);
        if (rc == SQLITE_OK && file->pMethods) {
            auto [entry, added] = active->counting.try_emplace(file->pMethods);
            if (added) {
                active->copies.push_back(*file->pMethods);
                active->copies.back().xSync = &Sync;
                entry->second = &active->copies.back();
                active->originals[entry->second] = file->pMethods;
            }
            file->pMethods = entry->second;
        }
        return rc;
    }
    static int Sync(sqlite3_file* file, int flags) {
        ++active->syncs;
        return active->originals.at(file->pMethods)->xSync(file, flags);
    }

    static inline SyncCounter* active = nullptr;
    sqlite3_vfs* real;
    sqlite3_vfs vfs;
    std::list<sqlite3_io_methods> copies;
    std::map<const sqlite3_io_methods*, const sqlite3_io_methods*> counting, originals;
};

} // namespace

// synchronous=FULL: every acknowledged write has been synced to the disk, not only at the next
// checkpoint.
TEST(SqliteSettingsStore, EveryWriteIsSyncedBeforeItReturns) {
    TempDir dir;
    SyncCounter counter;
    SqliteSettingsStore store(dir.path / "settings.db");
    ASSERT_TRUE(store.IsDurable());
    for (int i = 0; i < 3; ++i) {
        counter.syncs = 0;
        EXPECT_TRUE(store.SetInt("key", i));
        EXPECT_GE(counter.syncs, 1) << "write " << i;
    }
}

// The lock is waited for once; while it lasts, a write only tries, so a frame never stalls.
TEST(SqliteSettingsStore, AWriteWhileLockedReturnsAtOnceAfterTheFirstWait) {
    TempDir dir;
    const fs::path file = dir.path / "settings.db";
    const std::chrono::milliseconds patience(600);
    SqliteSettingsStore store(file, patience);
    ASSERT_TRUE(store.SetInt("a", 1));
    LockHolder holder(file, "BEGIN IMMEDIATE");
    EXPECT_FALSE(store.SetInt("a", 2));
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(store.SetInt("a", 3 + i));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, patience) << "three writes together waited for the lock";
    holder.Release();
    EXPECT_TRUE(store.SetInt("b", 1));
    EXPECT_EQ(SqliteSettingsStore(file).GetInt("a"), 5);
}

// SQLite keeps 2.0 written by another program as the integer 2; in a float row it is still 2.
TEST(SqliteSettingsStore, AFloatRowHoldingAWholeNumberReadsAsThatNumber) {
    TempDir dir;
    const fs::path file = dir.path / "settings.db";
    SqliteSettingsStore(file).SetInt("good", 5);
    RawSql(file, "INSERT INTO settings VALUES ('calcTime', 'float', 2)");
    SqliteSettingsStore store(file);
    EXPECT_EQ(store.GetFloat("calcTime", 0.5f), 2.0f);
}

// A disk that takes no more bytes at the start (here: a file size limit of 0 in a child
// process) is no reason to drop a healthy file: it is read, and only read.
TEST(SqliteSettingsStore, AFullDiskAtTheStartReadsTheFileReadOnly) {
    TempDir dir;
    const fs::path file = dir.path / "settings.db";
    const std::string withNul = std::string("before\0after", 12);
    {
        SqliteSettingsStore store(file);
        ASSERT_TRUE(store.SetInt("kept", 7));
        ASSERT_TRUE(store.SetString("text", withNul));
    }
    std::fflush(stdout);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, 0};
        setrlimit(RLIMIT_FSIZE, &none);
        SqliteSettingsStore store(file);
        const bool read = store.GetMode() == SqliteSettingsStore::Mode::ReadOnly && store.GetInt("kept") == 7 &&
                          store.GetString("text") == withNul && !store.SetInt("kept", 8) && store.GetInt("kept") == 8;
        _exit(read ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "read-only with its values, NUL bytes and all";
    EXPECT_EQ(SqliteSettingsStore(file).GetInt("kept"), 7) << "the file is left as it was";
}

// Two stores on one file, as two windows: a change made in a transaction applies to what the
// other stored meanwhile, and each takes in the other's changes (erasures too) when refreshed.
TEST(SqliteSettingsStore, TwoStoresOnOneFileSeeEachOthersChanges) {
    TempDir dir;
    const fs::path file = dir.path / "settings.db";
    SqliteSettingsStore first(file);
    SqliteSettingsStore second(file);
    const auto append = [](SettingsStore& store, const std::string& item) {
        return store.Transact([&](SettingsStore& now) { now.SetString("list", now.GetString("list") + item); });
    };
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(append(first, "a"));
        ASSERT_TRUE(append(second, "b"));
    }
    EXPECT_EQ(SqliteSettingsStore(file).GetString("list"), "ababababab") << "no change undone";
    second.Refresh();
    ASSERT_TRUE(second.SetInt("only", 1));
    EXPECT_FALSE(second.Refresh()) << "its own writes are nothing new";
    EXPECT_TRUE(first.Refresh());
    EXPECT_EQ(first.GetString("list"), "ababababab");
    EXPECT_EQ(first.GetInt("only"), 1);
    EXPECT_FALSE(first.Refresh()) << "nothing more came in";
    ASSERT_TRUE(second.DeleteKey("only"));
    EXPECT_TRUE(first.Refresh());
    EXPECT_FALSE(first.HasKey("only"));
}

// Instances starting at once on a fresh file: one that finds the table just made by another
// does not take the file for someone else's (at worst it finds it locked, and reads it later).
TEST(SqliteSettingsStore, SeveralStartingAtOnceOnAFreshFileAllUseIt) {
    for (int trial = 0; trial < 100; ++trial) {
        TempDir dir;
        const fs::path file = dir.path / "settings.db";
        std::vector<std::thread> starts;
        std::vector<SqliteSettingsStore::Mode> modes(4, SqliteSettingsStore::Mode::Memory);
        for (size_t i = 0; i < modes.size(); ++i) {
            starts.emplace_back([&, i] { modes[i] = SqliteSettingsStore(file).GetMode(); });
        }
        for (std::thread& start : starts) {
            start.join();
        }
        ASSERT_TRUE(AsideFiles(dir.path).empty()) << "trial " << trial;
        for (const SqliteSettingsStore::Mode mode : modes) {
            EXPECT_TRUE(mode == SqliteSettingsStore::Mode::Durable || mode == SqliteSettingsStore::Mode::Locked)
                << "trial " << trial;
        }
    }
}
