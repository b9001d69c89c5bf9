#pragma once

#include "platform/core/MemorySettingsStore.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>

struct sqlite3;

namespace Platform {

class SettingsChangeSet;

// Settings in an SQLite file: one table `settings(key, type, value)` with type 'int', 'float'
// or 'string'. WAL with synchronous=FULL and one committed transaction per write, so a write
// that returned true survives a crash or a power loss. Reads come from memory.
// Only a corrupt file (or one that is not a settings database) is moved aside, under a name
// nothing holds yet; a healthy file is never changed before it has been checked.
class SqliteSettingsStore final : public MemorySettingsStore {
public:
    // How the file serves this run.
    enum class Mode {
        Durable,  // every acknowledged write is on disk
        Locked,   // another process holds it: changes wait in memory, each write tries again
        ReadOnly, // its values are used, changes stay in memory for this run
        Memory,   // no file at all
    };

    // busyTimeout: how long an open or a write waits for another process's lock; once it has
    // run out, later writes only try until the lock is gone.
    explicit SqliteSettingsStore(std::filesystem::path file,
                                 std::chrono::milliseconds busyTimeout = std::chrono::seconds(3));
    ~SqliteSettingsStore() override;

    bool SetInt(std::string_view key, int value) override;
    bool SetFloat(std::string_view key, float value) override;
    bool SetString(std::string_view key, std::string_view value) override;
    bool DeleteKey(std::string_view key) override;
    bool Transact(const std::function<void(SettingsStore& now)>& change) override;
    // Reads the file again when another connection has committed to it (PRAGMA data_version).
    bool Refresh() override;

    Mode GetMode() const { return mode; }
    bool IsDurable() const { return mode == Mode::Durable; }
    const std::filesystem::path& File() const { return file; }

private:
    struct Closer {
        void operator()(sqlite3* handle) const;
    };
    using Handle = std::unique_ptr<sqlite3, Closer>;
    enum class Outcome { Open, Damaged, Locked, ReadOnly, Failed };
    struct Attempt {
        Outcome outcome;
        std::string reason;
    };

    // How much of the file a load checks first.
    enum class Check {
        Quick, // each page's own structure
        Whole, // also that every index matches its table, which a write through the index relies on
    };

    // Opens, checks (whole) and loads the file (keys with unsaved changes keep their memory values).
    Attempt Open();
    Attempt Load(sqlite3* handle, Check check = Check::Quick);
    void Settle(const Attempt& attempt);
    void MoveAside(const std::string& reason);
    // The key's memory value has changed; writes it and every earlier unsaved change.
    bool Save(std::string_view key);
    // In one transaction: reads the file, applies change, and writes what it changed with every
    // unsaved change; memory takes the change only once it is committed.
    Attempt Write(const std::function<void(SettingsChangeSet&)>& change);
    // Reports a write's outcome (waiting: how many changes it carried) and follows the lock.
    bool Written(const Attempt& written, size_t waiting, const std::string& what);
    long long DataVersion() const;
    void WarnLocked(const std::string& reason) const;
    // The busy timeout in milliseconds for the next open or write.
    int Patience() const;

    std::filesystem::path file;
    std::chrono::milliseconds busyTimeout;
    Handle db;
    Mode mode = Mode::Memory;
    std::set<std::string, std::less<>> unsaved;
    long long dataVersion = -1;
    std::string lastFailure;
    // The file was first read by a write, after a lock at the start: the next Refresh says so.
    bool readLate = false;
    std::chrono::steady_clock::time_point nextOpen{};
};

} // namespace Platform
