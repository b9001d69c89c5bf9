#include "platform/backends/native/SqliteSettingsStore.h"

#include "platform/core/Log.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <system_error>

namespace Platform {

namespace {

class Statement {
public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return stmt; }
    explicit operator bool() const { return stmt != nullptr; }

private:
    sqlite3_stmt* stmt = nullptr;
};

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

std::string Timestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    char text[32];
    std::tm parts{};
    localtime_r(&now, &parts);
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

std::string Text(const unsigned char* s) { return s ? reinterpret_cast<const char*>(s) : ""; }

} // namespace

void SqliteSettingsStore::Closer::operator()(sqlite3* handle) const { sqlite3_close(handle); }

SqliteSettingsStore::SqliteSettingsStore(std::filesystem::path file_) : file(std::move(file_)) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::string problem = TryOpen();
    if (!problem.empty() && std::filesystem::exists(file, ec)) {
        MoveAside(problem);
        problem = TryOpen();
    }
    if (!problem.empty()) {
        Log::Error("Settings database " + file.string() + " cannot be opened (" + problem +
                   "); settings are kept in memory only");
    }
}

SqliteSettingsStore::~SqliteSettingsStore() = default;

std::string SqliteSettingsStore::TryOpen() {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<sqlite3, Closer> handle(raw);
    if (rc != SQLITE_OK) {
        return raw ? sqlite3_errmsg(raw) : "out of memory";
    }
    {
        Statement check(handle.get(), "PRAGMA quick_check");
        if (!check || sqlite3_step(check.get()) != SQLITE_ROW) {
            return sqlite3_errmsg(handle.get());
        }
        if (const std::string verdict = Text(sqlite3_column_text(check.get(), 0)); verdict != "ok") {
            return "integrity check: " + verdict;
        }
    }
    if (!Exec(handle.get(), "PRAGMA journal_mode=WAL") || !Exec(handle.get(), "PRAGMA synchronous=FULL") ||
        !Exec(handle.get(), "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, "
                            "type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')), value)")) {
        return sqlite3_errmsg(handle.get());
    }
    Statement rows(handle.get(), "SELECT key, type, value FROM settings");
    if (!rows) {
        return sqlite3_errmsg(handle.get());
    }
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const std::string key = Text(sqlite3_column_text(rows.get(), 0));
        const std::string type = Text(sqlite3_column_text(rows.get(), 1));
        if (type == "int") {
            Put(key, sqlite3_column_int(rows.get(), 2));
        } else if (type == "float") {
            Put(key, static_cast<float>(sqlite3_column_double(rows.get(), 2)));
        } else {
            Put(key, Text(sqlite3_column_text(rows.get(), 2)));
        }
    }
    if (step != SQLITE_DONE) {
        return sqlite3_errmsg(handle.get());
    }
    db = std::move(handle);
    return {};
}

void SqliteSettingsStore::MoveAside(const std::string& reason) {
    const std::string aside = file.string() + ".damaged-" + Timestamp();
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ignored;
        std::filesystem::rename(file.string() + suffix, aside + suffix, ignored);
    }
    if (ec) {
        Log::Error("Settings database " + file.string() + " is damaged (" + reason +
                   ") and could not be moved aside: " + ec.message());
        return;
    }
    Log::Error("Settings database " + file.string() + " is damaged (" + reason + "); kept as " + aside +
               ", starting a new one");
}

bool SqliteSettingsStore::Write(std::string_view key, const char* type, const Value& value) {
    if (!db) {
        Put(key, value);
        return false;
    }
    Statement upsert(db.get(), "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) "
                               "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value");
    if (upsert) {
        sqlite3_bind_text(upsert.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(upsert.get(), 2, type, -1, SQLITE_STATIC);
        if (const int* i = std::get_if<int>(&value)) {
            sqlite3_bind_int(upsert.get(), 3, *i);
        } else if (const float* f = std::get_if<float>(&value)) {
            sqlite3_bind_double(upsert.get(), 3, static_cast<double>(*f));
        } else {
            const std::string& s = std::get<std::string>(value);
            sqlite3_bind_text(upsert.get(), 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        }
    }
    if (!upsert || sqlite3_step(upsert.get()) != SQLITE_DONE) {
        Log::Error("Settings write of \"" + std::string(key) + "\" failed: " + sqlite3_errmsg(db.get()));
        return false;
    }
    Put(key, value);
    return true;
}

bool SqliteSettingsStore::SetInt(std::string_view key, int value) { return Write(key, "int", value); }

bool SqliteSettingsStore::SetFloat(std::string_view key, float value) { return Write(key, "float", value); }

bool SqliteSettingsStore::SetString(std::string_view key, std::string_view value) {
    return Write(key, "string", std::string(value));
}

bool SqliteSettingsStore::DeleteKey(std::string_view key) {
    if (!db) {
        MemorySettingsStore::DeleteKey(key);
        return false;
    }
    Statement erase(db.get(), "DELETE FROM settings WHERE key = ?1");
    if (erase) {
        sqlite3_bind_text(erase.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    }
    if (!erase || sqlite3_step(erase.get()) != SQLITE_DONE) {
        Log::Error("Settings delete of \"" + std::string(key) + "\" failed: " + sqlite3_errmsg(db.get()));
        return false;
    }
    return MemorySettingsStore::DeleteKey(key);
}

} // namespace Platform
