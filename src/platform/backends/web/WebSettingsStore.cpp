#include "platform/backends/web/WebSettingsStore.h"

#include "platform/core/Log.h"
#include "platform/json/JsonText.h"

#include <emscripten.h>

#include <cmath>

namespace Platform {

namespace {

// clang-format off
EM_JS(int, js_store_rows_size, (), { return lengthBytesUTF8(SpiritWeb.store.rowsJson()) + 1; });
EM_JS(void, js_store_rows, (char* out, int size), { stringToUTF8(SpiritWeb.store.rowsJson(), out, size); });
EM_JS(int, js_store_put, (const char* key, const char* json), {
    return SpiritWeb.store.put(UTF8ToString(key), JSON.parse(UTF8ToString(json)));
});
EM_JS(int, js_store_delete, (const char* key), { return SpiritWeb.store.remove(UTF8ToString(key)); });
// clang-format on

// A row is {"key": …, "type": "int" | "float" | "string", "value": …}.
std::optional<MemorySettingsStore::Value> ValueOf(const Json& row) {
    if (!row.is_object() || !row.contains("key") || !row["key"].is_string() || !row.contains("value") ||
        !row.contains("type") || !row["type"].is_string()) {
        return std::nullopt;
    }
    const Json& value = row["value"];
    const std::string type = row["type"].get<std::string>();
    if (type == "int" && value.is_number_integer()) {
        return value.get<int>();
    }
    if (type == "float" && value.is_number() && std::isfinite(value.get<double>())) {
        return value.get<float>();
    }
    if (type == "string" && value.is_string()) {
        return value.get<std::string>();
    }
    return std::nullopt;
}

Json RowOf(const MemorySettingsStore::Value& value) {
    if (const int* i = std::get_if<int>(&value)) {
        return {{"type", "int"}, {"value", *i}};
    }
    if (const float* f = std::get_if<float>(&value)) {
        return {{"type", "float"}, {"value", *f}};
    }
    return {{"type", "string"}, {"value", std::get<std::string>(value)}};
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
        Put(row["key"].get<std::string>(), *value);
    }
}

bool WebSettingsStore::Write(std::string_view key, const Value& value) {
    Put(key, value);
    const std::string name(key);
    return js_store_put(name.c_str(), JsonText::Dump(RowOf(value)).c_str()) != 0;
}

bool WebSettingsStore::SetInt(std::string_view key, int value) { return Write(key, value); }
bool WebSettingsStore::SetFloat(std::string_view key, float value) { return Write(key, value); }
bool WebSettingsStore::SetString(std::string_view key, std::string_view value) {
    return Write(key, std::string(value));
}

bool WebSettingsStore::DeleteKey(std::string_view key) {
    MemorySettingsStore::DeleteKey(key);
    const std::string name(key);
    return js_store_delete(name.c_str()) != 0;
}

} // namespace Platform
