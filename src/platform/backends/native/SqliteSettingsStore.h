#pragma once

#include "platform/core/MemorySettingsStore.h"

#include <filesystem>
#include <memory>

struct sqlite3;

namespace Platform {

// Settings in an SQLite file: one table `settings(key, type, value)` with type 'int', 'float'
// or 'string'. WAL with synchronous=FULL and one committed transaction per write, so a write
// that returned true survives a crash or a power loss. Reads come from memory.
// A file that cannot be read as such a database is moved aside, never overwritten.
class SqliteSettingsStore final : public MemorySettingsStore {
public:
    explicit SqliteSettingsStore(std::filesystem::path file);
    ~SqliteSettingsStore() override;

    bool SetInt(std::string_view key, int value) override;
    bool SetFloat(std::string_view key, float value) override;
    bool SetString(std::string_view key, std::string_view value) override;
    bool DeleteKey(std::string_view key) override;

    // False when no database could be opened; the store then lives in memory only.
    bool IsDurable() const { return db != nullptr; }
    const std::filesystem::path& File() const { return file; }

private:
    struct Closer {
        void operator()(sqlite3* handle) const;
    };
    // Opens and loads the file; on failure returns why and leaves no handle.
    std::string TryOpen();
    void MoveAside(const std::string& reason);
    bool Write(std::string_view key, const char* type, const Value& value);

    std::filesystem::path file;
    std::unique_ptr<sqlite3, Closer> db;
};

} // namespace Platform
