#include "platform/backends/native/SqliteSettingsStore.h"
#include "platform/core/LogCapture.h"
#include "platform/core/MemorySettingsStore.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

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

TEST(SqliteSettingsStore, DamagedFileIsMovedAsideNotOverwritten) {
    TempDir dir;
    const fs::path file = dir.path / "settings.db";
    const std::string garbage(4096, '\x5a');
    std::ofstream(file, std::ios::binary) << garbage;

    LogCapture log;
    SqliteSettingsStore store(file);
    EXPECT_TRUE(store.IsDurable());
    EXPECT_TRUE(log.Contains("is damaged"));
    EXPECT_TRUE(store.SetInt("fresh", 1));

    int asideCount = 0;
    for (const auto& entry : fs::directory_iterator(dir.path)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("settings.db.damaged-") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
            ++asideCount;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_EQ(kept, garbage);
        }
    }
    EXPECT_EQ(asideCount, 1);
}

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
