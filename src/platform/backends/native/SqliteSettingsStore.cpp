#include "platform/backends/native/SqliteSettingsStore.h"

#include "platform/backends/native/AsideFile.h"
#include "platform/core/Log.h"
#include "platform/core/SettingsChangeSet.h"

#include <sqlite3.h>

#include <ctime>
#include <limits>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace Platform {

namespace fs = std::filesystem;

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

// The column's text with its length: stored text may hold NUL bytes.
std::string Text(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

bool IsLock(int code) { return code == SQLITE_BUSY || code == SQLITE_LOCKED; }

bool IsCorruption(int code) { return code == SQLITE_NOTADB || code == SQLITE_CORRUPT; }

// The failure of the last call on db, read before any later statement replaces it.
std::string Reason(sqlite3* db) { return sqlite3_errmsg(db); }

// access() also answers for root, where permissions do not hold but a read-only mount does.
bool IsWritable(const fs::path& file, bool exists) {
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    return access(folder.c_str(), W_OK) == 0 && (!exists || access(file.c_str(), W_OK) == 0);
}

// A URI that reads the file without locking or looking for a WAL: the last resort for a
// database in a read-only folder, where SQLite cannot create the files it reads through.
std::string ImmutableUri(const fs::path& file) {
    std::string uri = "file:";
    for (const char c : fs::absolute(file).string()) {
        if (c == '%' || c == '?' || c == '#') {
            static const char* const hex = "0123456789ABCDEF";
            uri += '%';
            uri += hex[static_cast<unsigned char>(c) >> 4];
            uri += hex[static_cast<unsigned char>(c) & 15];
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

const char* TypeName(const MemorySettingsStore::Value& value) {
    static const char* const types[] = {"int", "float", "string"};
    return types[value.index()];
}

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

// Binds the key (and the value with its type, for a write) and runs the statement once.
bool Step(sqlite3_stmt* stmt, const std::string& key, const MemorySettingsStore::Value* value) {
    sqlite3_reset(stmt);
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (value) {
        sqlite3_bind_text(stmt, 2, TypeName(*value), -1, SQLITE_STATIC);
        if (const int* i = std::get_if<int>(value)) {
            sqlite3_bind_int(stmt, 3, *i);
        } else if (const float* f = std::get_if<float>(value)) {
            sqlite3_bind_double(stmt, 3, static_cast<double>(*f));
        } else {
            const std::string& text = std::get<std::string>(*value);
            sqlite3_bind_text(stmt, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        }
    }
    return sqlite3_step(stmt) == SQLITE_DONE;
}

// The statements of a write. A value is written by an update and, where no row has the key, an
// insert: a table that lost its unique key still takes writes. A row that does not fit its
// type, or holds another type than the value written, is first copied to a key of its own.
class Statements {
public:
    explicit Statements(sqlite3* handle) : db(handle) {}
    bool Prepared() const { return row && aside && update && insert && erase; }

    bool Write(const std::string& key, const MemorySettingsStore::Value* value) {
        if (!KeepMisfit(key, value)) {
            return false;
        }
        if (!value) {
            return Step(erase.get(), key, nullptr);
        }
        return Step(update.get(), key, value) && (sqlite3_changes(db) > 0 || Step(insert.get(), key, value));
    }

private:
    bool KeepMisfit(const std::string& key, const MemorySettingsStore::Value* value) {
        sqlite3_reset(row.get());
        sqlite3_bind_text(row.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        const int step = sqlite3_step(row.get());
        if (step != SQLITE_ROW) {
            return step == SQLITE_DONE;
        }
        const std::string type = Text(row.get(), 0);
        const int stored = sqlite3_column_type(row.get(), 1);
        const bool fits = (type == "int" && stored == SQLITE_INTEGER) ||
                          (type == "float" && (stored == SQLITE_FLOAT || stored == SQLITE_INTEGER)) ||
                          (type == "string" && stored == SQLITE_TEXT);
        if (fits && (!value || type == TypeName(*value))) {
            return true;
        }
        const std::string base = key + ".damaged-" + UtcStamp();
        std::string name = base;
        for (int n = 2; Taken(name); ++n) {
            name = base + "-" + std::to_string(n);
        }
        sqlite3_reset(aside.get());
        sqlite3_bind_text(aside.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(aside.get(), 2, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(aside.get()) != SQLITE_DONE) {
            return false;
        }
        Log::Warning("Settings: the stored value of \"" + key + "\" (type \"" + type +
                     "\") does not fit what is written over it; it is kept under \"" + name + "\"");
        return true;
    }

    bool Taken(const std::string& name) {
        Statement taken(db, "SELECT 1 FROM settings WHERE key = ?1");
        sqlite3_bind_text(taken.get(), 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
        return sqlite3_step(taken.get()) == SQLITE_ROW;
    }

    sqlite3* db;
    Statement row{db, "SELECT type, value FROM settings WHERE key = ?1"};
    Statement aside{db, "INSERT INTO settings (key, type, value) SELECT ?2, type, value FROM settings WHERE key = ?1"};
    Statement update{db, "UPDATE settings SET type = ?2, value = ?3 WHERE key = ?1"};
    Statement insert{db, "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3)"};
    Statement erase{db, "DELETE FROM settings WHERE key = ?1"};
};

} // namespace

void SqliteSettingsStore::Closer::operator()(sqlite3* handle) const { sqlite3_close(handle); }

SqliteSettingsStore::SqliteSettingsStore(fs::path file_, std::chrono::milliseconds busyTimeout_)
    : file(std::move(file_)), busyTimeout(busyTimeout_) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    Attempt attempt = Open();
    if (attempt.outcome == Outcome::Damaged) {
        MoveAside(attempt.reason);
        attempt = Open();
    }
    Settle(attempt);
}

SqliteSettingsStore::~SqliteSettingsStore() = default;

void SqliteSettingsStore::Settle(const Attempt& attempt) {
    switch (attempt.outcome) {
    case Outcome::Open:
        mode = Mode::Durable;
        return;
    case Outcome::Locked:
        mode = Mode::Locked;
        WarnLocked(attempt.reason);
        return;
    case Outcome::ReadOnly:
        mode = Mode::ReadOnly;
        Log::Warning("Settings database " + file.string() + " is read-only" +
                     (attempt.reason.empty() ? "" : " (" + attempt.reason + ")") +
                     "; its settings are used and changes are kept in memory for this run");
        return;
    case Outcome::Damaged:
    case Outcome::Failed:
        mode = Mode::Memory;
        Log::Error("Settings database " + file.string() + " cannot be opened (" + attempt.reason +
                   "); settings are kept in memory only");
        return;
    }
}

int SqliteSettingsStore::Patience() const {
    // Waited for once; while the lock lasts, each write only tries, so the frame never stalls.
    return mode == Mode::Locked ? 0 : static_cast<int>(busyTimeout.count());
}

void SqliteSettingsStore::WarnLocked(const std::string& reason) const {
    Log::Warning("Settings database " + file.string() + " is locked by another process (" + reason +
                 "); changes are kept in memory and written at the first write after it is free");
}

SqliteSettingsStore::Attempt SqliteSettingsStore::Open() {
    std::error_code ec;
    const bool exists = fs::exists(file, ec);
    const bool writable = IsWritable(file, exists);
    const int flags = writable ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    Handle handle(raw);
    if (rc != SQLITE_OK) {
        return {Outcome::Failed, raw ? sqlite3_errmsg(raw) : "out of memory"};
    }
    sqlite3_busy_timeout(handle.get(), Patience());
    // Checked whole once, before anything may change the file: damage that only a write would
    // meet then moves the file aside exactly as it was.
    Attempt loaded = Load(handle.get(), Check::Whole);
    // A file SQLite cannot read through its own companions (a read-only folder, a full disk
    // that takes no -shm) is read as it is on disk, and only read.
    const bool readAsItIs = loaded.outcome == Outcome::Failed;
    if (readAsItIs) {
        raw = nullptr;
        sqlite3_open_v2(ImmutableUri(file).c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        handle.reset(raw);
        if (Attempt again = Load(handle.get()); again.outcome == Outcome::Open) {
            return {Outcome::ReadOnly, writable ? loaded.reason : std::string()};
        }
    }
    if (loaded.outcome != Outcome::Open) {
        return loaded;
    }
    if (!writable) {
        return {Outcome::ReadOnly, {}};
    }
    // Only now, with the file known to be a healthy settings database, may it change.
    if (!Exec(handle.get(), "PRAGMA journal_mode=WAL") || !Exec(handle.get(), "PRAGMA synchronous=FULL") ||
        !Exec(handle.get(), "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, "
                            "type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')), value)")) {
        // The values are read; a file that cannot take a write now (a full disk) still serves them.
        const int code = sqlite3_errcode(handle.get());
        return {IsLock(code) ? Outcome::Locked : Outcome::ReadOnly, Reason(handle.get())};
    }
    db = std::move(handle);
    dataVersion = DataVersion();
    return {Outcome::Open, {}};
}

SqliteSettingsStore::Attempt SqliteSettingsStore::Load(sqlite3* handle, Check check) {
    const auto failure = [handle](const std::string& what) {
        const int code = sqlite3_errcode(handle);
        const Outcome outcome = IsCorruption(code) ? Outcome::Damaged
                                : IsLock(code)     ? Outcome::Locked
                                                   : Outcome::Failed;
        return Attempt{outcome, what + sqlite3_errmsg(handle)};
    };
    {
        Statement checked(handle, check == Check::Whole ? "PRAGMA integrity_check" : "PRAGMA quick_check");
        if (!checked || sqlite3_step(checked.get()) != SQLITE_ROW) {
            return failure("");
        }
        if (const std::string verdict = Text(checked.get(), 0); verdict != "ok") {
            return {Outcome::Damaged, "integrity check: " + verdict};
        }
    }
    const auto count = [handle](const char* sql) {
        Statement counted(handle, sql);
        return counted && sqlite3_step(counted.get()) == SQLITE_ROW ? sqlite3_column_int(counted.get(), 0) : -1;
    };
    std::optional<Statement> rows;
    for (int tries = 0; !rows.emplace(handle, "SELECT key, type, value FROM settings"); ++tries) {
        if (IsLock(sqlite3_errcode(handle)) || IsCorruption(sqlite3_errcode(handle))) {
            return failure("");
        }
        // A fresh database has no tables yet; one with tables but not ours is someone else's,
        // unless another instance has just made ours (the schema changes under the count).
        const std::string reason = Reason(handle);
        const int tables = count("SELECT count(*) FROM sqlite_schema");
        if (tables == 0) {
            return {Outcome::Open, {}};
        }
        const int ours = count("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'settings'");
        if ((tables < 0 || ours > 0) && tries < 3) {
            continue;
        }
        return {Outcome::Damaged, "not a settings database: " + reason};
    }
    std::set<std::string, std::less<>> read;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(rows->get())) == SQLITE_ROW) {
        const std::string key = Text(rows->get(), 0);
        read.insert(key);
        if (unsaved.contains(key)) {
            continue;
        }
        const std::string type = Text(rows->get(), 1);
        const int stored = sqlite3_column_type(rows->get(), 2);
        const sqlite3_int64 whole = sqlite3_column_int64(rows->get(), 2);
        if (type == "int" && stored == SQLITE_INTEGER && whole >= std::numeric_limits<int>::min() &&
            whole <= std::numeric_limits<int>::max()) {
            Put(key, static_cast<int>(whole));
        } else if (type == "float" && (stored == SQLITE_FLOAT || stored == SQLITE_INTEGER)) {
            Put(key, static_cast<float>(sqlite3_column_double(rows->get(), 2)));
        } else if (type == "string" && stored == SQLITE_TEXT) {
            Put(key, Text(rows->get(), 2));
        } else {
            MemorySettingsStore::DeleteKey(key);
            // Reading it as anything would invent a value; absent, it reads as the key's default.
            Log::Warning("Settings database " + file.string() + ": the value of \"" + key +
                         "\" does not fit its type \"" + type + "\"; it reads as the default");
        }
    }
    if (step != SQLITE_DONE) {
        return failure("");
    }
    // What another instance erased is gone here too, unless this run changed it since.
    std::vector<std::string> gone;
    for (const auto& entry : Values()) {
        if (!read.contains(entry.first) && !unsaved.contains(entry.first)) {
            gone.push_back(entry.first);
        }
    }
    for (const std::string& key : gone) {
        MemorySettingsStore::DeleteKey(key);
    }
    return {Outcome::Open, {}};
}

void SqliteSettingsStore::MoveAside(const std::string& reason) {
    std::error_code ec;
    const std::optional<fs::path> aside = AsideFile::Move(file, ".damaged-", ec);
    if (!aside) {
        Log::Error("Settings database " + file.string() + " is damaged (" + reason +
                   ") and could not be moved aside: " + ec.message());
        return;
    }
    Log::Error("Settings database " + file.string() + " is damaged (" + reason + "); kept as " + aside->string() +
               ", starting a new one");
}

bool SqliteSettingsStore::Save(std::string_view key) {
    unsaved.emplace(key);
    const size_t waiting = unsaved.size();
    return Written(Write([](SettingsChangeSet&) {}), waiting, "\"" + std::string(key) + "\"");
}

bool SqliteSettingsStore::Transact(const std::function<void(SettingsStore&)>& change) {
    std::set<std::string, std::less<>> changed;
    const Attempt written = Write([&](SettingsChangeSet& now) {
        change(now);
        changed = now.Changed();
    });
    return Written(written, unsaved.size() + changed.size(), "a change");
}

bool SqliteSettingsStore::Written(const Attempt& written, size_t waiting, const std::string& what) {
    if (written.outcome == Outcome::Locked) {
        if (mode != Mode::Locked) {
            WarnLocked(written.reason);
        }
        mode = Mode::Locked;
        return false;
    }
    if (written.outcome != Outcome::Open) {
        // A write retried while the cause lasts says so once.
        if ((mode == Mode::Durable || mode == Mode::Locked) && written.reason != lastFailure) {
            Log::Error("Settings write of " + what + " failed: " + written.reason);
        }
        lastFailure = written.reason;
        return false;
    }
    lastFailure.clear();
    if (mode == Mode::Locked) {
        Log::Message("Settings database " + file.string() + " is free again; " + std::to_string(waiting) +
                     " kept change(s) written");
        mode = Mode::Durable;
    }
    return true;
}

SqliteSettingsStore::Attempt SqliteSettingsStore::Write(const std::function<void(SettingsChangeSet&)>& change) {
    if (mode == Mode::Memory || mode == Mode::ReadOnly) {
        return {Outcome::Failed, "no writable file"};
    }
    // Locked at the start, nothing may have been read: read it now, then write.
    if (!db) {
        if (Attempt opened = Open(); opened.outcome != Outcome::Open) {
            return opened;
        }
        readLate = true;
    }
    sqlite3_busy_timeout(db.get(), Patience());
    Attempt failure{Outcome::Open, {}};
    // Keeps the first failure's cause, read before the rollback (or any later call) replaces it.
    const auto fail = [&](const std::string& what) {
        if (failure.outcome == Outcome::Open) {
            failure = {IsLock(sqlite3_errcode(db.get())) ? Outcome::Locked : Outcome::Failed, what + Reason(db.get())};
        }
        return false;
    };
    if (!Exec(db.get(), "BEGIN IMMEDIATE")) {
        fail("");
        return failure;
    }
    // Under the write lock the file is read again, so that the change applies to what is stored now.
    if (const Attempt loaded = Load(db.get()); loaded.outcome != Outcome::Open) {
        Exec(db.get(), "ROLLBACK");
        return loaded;
    }
    SettingsChangeSet now(*this);
    change(now);
    std::set<std::string, std::less<>> keys = unsaved;
    keys.insert(now.Changed().begin(), now.Changed().end());
    Statements statements(db.get());
    bool ok = statements.Prepared() || fail("");
    for (auto it = keys.begin(); ok && it != keys.end(); ++it) {
        const auto found = now.Values().find(*it);
        const MemorySettingsStore::Value* value = found == now.Values().end() ? nullptr : &found->second;
        ok = statements.Write(*it, value) || fail("\"" + *it + "\": ");
    }
    ok = ok && (Exec(db.get(), "COMMIT") || fail(""));
    if (!ok) {
        Exec(db.get(), "ROLLBACK");
        return failure;
    }
    Adopt(now, now.Changed());
    unsaved.clear();
    return {Outcome::Open, {}};
}

bool SqliteSettingsStore::Refresh() {
    if (!db) {
        // Locked at the start: read the file as soon as it is free, trying once a second.
        const auto now = std::chrono::steady_clock::now();
        if (mode != Mode::Locked || now < nextOpen) {
            return false;
        }
        nextOpen = now + std::chrono::seconds(1);
        if (Open().outcome != Outcome::Open) {
            return false;
        }
        Written(Write([](SettingsChangeSet&) {}), unsaved.size(), "the kept changes");
        return true;
    }
    if (std::exchange(readLate, false)) {
        return true;
    }
    const long long version = DataVersion();
    if (version == dataVersion) {
        return false;
    }
    dataVersion = version;
    return Load(db.get()).outcome == Outcome::Open;
}

long long SqliteSettingsStore::DataVersion() const {
    Statement version(db.get(), "PRAGMA data_version");
    return version && sqlite3_step(version.get()) == SQLITE_ROW ? sqlite3_column_int64(version.get(), 0) : -1;
}

bool SqliteSettingsStore::SetInt(std::string_view key, int value) {
    Put(key, value);
    return Save(key);
}

bool SqliteSettingsStore::SetFloat(std::string_view key, float value) {
    Put(key, value);
    return Save(key);
}

bool SqliteSettingsStore::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
    return Save(key);
}

bool SqliteSettingsStore::DeleteKey(std::string_view key) {
    MemorySettingsStore::DeleteKey(key);
    return Save(key);
}

} // namespace Platform
