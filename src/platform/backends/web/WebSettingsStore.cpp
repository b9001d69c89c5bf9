/*
 * Keeps the settings in the inherited memory map and sends each change to the page as a JSON array
 * of rows. Write reads the values from memory, so memory is changed first, and files the keys
 * under the page's ticket. TakeOutcomes later settles that ticket and moves its keys into or out
 * of refused. Refresh ties this together: outcomes, then a retry of what was refused, then the
 * other tabs' rows.
 */
#include "platform/backends/web/WebSettingsStore.h"

#include "platform/core/Log.h"
#include "platform/core/SettingsChangeSet.h"
#include "platform/json/JsonText.h"

#include <emscripten.h>

#include <cmath>

namespace Platform {

namespace {

// clang-format off
EM_JS(int, js_store_rows_size, (), { return lengthBytesUTF8(SpiritWeb.store.rowsJson()) + 1; });
// Asks for the text a second time, so it must still be the one that was measured; stringToUTF8
// cuts whatever exceeds size, terminator included.
EM_JS(void, js_store_rows, (char* out, int size), { stringToUTF8(SpiritWeb.store.rowsJson(), out, size); });
EM_JS(int, js_store_commit, (const char* json), { return SpiritWeb.store.commit(UTF8ToString(json)); });
// which: 0 the other tabs' changes, 1 the outcomes of finished writes; taken once.
EM_JS(int, js_store_take_size, (int which), {
    const store = SpiritWeb.store;
    store.taken = which ? store.takeDone() : store.takeIncoming();
    return lengthBytesUTF8(store.taken) + 1;
});
// Must follow js_store_take_size, which does the taking; asking for the size twice would overwrite
// the first batch unread.
EM_JS(void, js_store_taken, (char* out, int size), { stringToUTF8(SpiritWeb.store.taken, out, size); });
// clang-format on

// A row is {"key": …, "type": "int" | "float" | "string", "value": …}.
std::optional<MemorySettingsStore::Value> ValueOf(const Json& row) {
    // The order matters: a key is looked up only after contains has found it, as a missing key on
    // a const Json is undefined behaviour.
    if (!row.is_object() || !row.contains("key") || !row["key"].is_string() || !row.contains("value") ||
        !row.contains("type") || !row["type"].is_string()) {
        return std::nullopt;
    }
    const Json& value = row["value"];
    const std::string type = row["type"].get<std::string>();
    if (type == "int" && value.is_number_integer()) {
        return value.get<int>();
    }
    // A whole number passes here too: 3 is a valid float row, while 3.0 is not a valid int row.
    if (type == "float" && value.is_number() && std::isfinite(value.get<double>())) {
        return value.get<float>();
    }
    if (type == "string" && value.is_string()) {
        return value.get<std::string>();
    }
    return std::nullopt;
}

// The type is spelled out because a script that parses and rewrites the number 2.0 gives 2, which
// would read as an int.
Json RowOf(const std::string& key, const MemorySettingsStore::Value& value) {
    if (const int* i = std::get_if<int>(&value)) {
        return {{"key", key}, {"type", "int"}, {"value", *i}};
    }
    if (const float* f = std::get_if<float>(&value)) {
        return {{"key", key}, {"type", "float"}, {"value", *f}};
    }
    return {{"key", key}, {"type", "string"}, {"value", std::get<std::string>(value)}};
}

std::optional<Json> Take(int which, std::string_view what) {
    // The size counts the terminator: "[]" gives a buffer of 3, and the resize below cuts it back
    // to 2.
    std::string text(static_cast<size_t>(js_store_take_size(which)), '\0');
    js_store_taken(text.data(), static_cast<int>(text.size()));
    text.resize(text.find('\0'));
    return JsonText::Parse(text, what);
}

} // namespace

WebSettingsStore::WebSettingsStore() {
    std::string text(static_cast<size_t>(js_store_rows_size()), '\0');
    js_store_rows(text.data(), static_cast<int>(text.size()));
    text.resize(text.find('\0'));
    const std::optional<Json> rows = JsonText::Parse(text, "The page's settings");
    if (!rows || !rows->is_array()) {
        return;
    }
    for (const Json& row : *rows) {
        const std::optional<Value> value = ValueOf(row);
        if (!value) {
            Log::Warning("A stored setting of an unknown form is skipped: " + JsonText::Dump(row));
            continue;
        }
        // Put alone changes only memory; SetInt and the like would write every loaded row straight
        // back.
        Put(row["key"].get<std::string>(), *value);
    }
}

bool WebSettingsStore::Write(const Keys& keys) {
    Json changes = Json::array();
    for (const std::string& key : keys) {
        const auto found = Values().find(key);
        // A key absent from memory becomes a deletion: with a = 5 and no b, the keys a and b give
        // one row of type int and one marked deleted.
        changes.push_back(found == Values().end() ? Json{{"key", key}, {"deleted", true}} : RowOf(key, found->second));
    }
    const int ticket = js_store_commit(JsonText::Dump(changes).c_str());
    // Filed before the outcomes are read, since an unknown ticket is skipped there. The copy
    // matters as well: Refresh passes refused itself, which TakeOutcomes may change.
    inFlight[ticket] = keys;
    // A write the page could not even start has its outcome waiting already.
    TakeOutcomes();
    return inFlight.contains(ticket);
}

bool WebSettingsStore::SetInt(std::string_view key, int value) {
    Put(key, value);
    return Write({std::string(key)});
}

bool WebSettingsStore::SetFloat(std::string_view key, float value) {
    Put(key, value);
    return Write({std::string(key)});
}

bool WebSettingsStore::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
    return Write({std::string(key)});
}

bool WebSettingsStore::DeleteKey(std::string_view key) {
    MemorySettingsStore::DeleteKey(key);
    return Write({std::string(key)});
}

bool WebSettingsStore::Transact(const std::function<void(SettingsStore& now)>& change) {
    // Memory holds what the other tabs committed up to the last frame.
    TakeIncoming();
    SettingsChangeSet now(*this);
    change(now);
    // Memory takes the changed keys before the write, which reads them from there and sends them
    // as one batch.
    Adopt(now, now.Changed());
    // Kept in memory either way: a write the page refuses is tried again from memory until it
    // is stored, and Failing() says so meanwhile.
    if (!now.Changed().empty()) {
        Write(now.Changed());
    }
    return true;
}

void WebSettingsStore::TakeOutcomes() {
    const std::optional<Json> outcomes = Take(1, "The page's write outcomes");
    for (const Json& outcome : outcomes && outcomes->is_array() ? *outcomes : Json::array()) {
        // An outcome is an array of ticket, success and reason; 0 in the second place means
        // refused.
        const int ticket = outcome.at(0).get<int>();
        const auto written = inFlight.find(ticket);
        if (written == inFlight.end()) {
            continue;
        }
        if (outcome.at(1).get<int>() == 0) {
            const std::string reason = outcome.at(2).get<std::string>();
            // With a retry each second, the same cause would otherwise fill the log; only a new
            // reason is reported.
            if (reason != lastFailure) {
                Log::Error("Settings write failed: " + reason + "; it is tried again every second");
            }
            lastFailure = reason;
            refused.insert(written->second.begin(), written->second.end());
        } else {
            // Each write carries the value memory held at that time, so a later success also
            // settles an earlier refusal of the same key.
            for (const std::string& key : written->second) {
                refused.erase(key);
            }
            if (refused.empty() && !lastFailure.empty()) {
                Log::Message("Settings are written again");
                lastFailure.clear();
            }
        }
        inFlight.erase(written);
    }
}

bool WebSettingsStore::TakeIncoming() {
    const std::optional<Json> rows = Take(0, "Another tab's settings");
    bool changed = false;
    for (const Json& row : rows && rows->is_array() ? *rows : Json::array()) {
        if (!row.is_object() || !row.contains("key") || !row["key"].is_string()) {
            continue;
        }
        const std::string key = row["key"].get<std::string>();
        // A change of ours that the page has not stored yet is newer than anything that came.
        if (refused.contains(key)) {
            continue;
        }
        if (row.contains("deleted")) {
            // The base class's version, because our own would send the deletion back to the page.
            MemorySettingsStore::DeleteKey(key);
        } else if (const std::optional<Value> value = ValueOf(row)) {
            Put(key, *value);
        }
        changed = true;
    }
    return changed;
}

bool WebSettingsStore::Refresh() {
    // Comes first so that keys stored meanwhile are neither written again nor shielded from the
    // other tabs' changes.
    TakeOutcomes();
    if (!refused.empty() && emscripten_get_now() >= nextTry) {
        // In milliseconds: a retry at 5000 allows the next from 6000. As nextTry starts at 0, the
        // first refusal is retried without a wait.
        nextTry = emscripten_get_now() + 1000.0;
        Write(refused);
    }
    return TakeIncoming();
}

} // namespace Platform
