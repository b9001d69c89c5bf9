#include "records/SaveData.h"

#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "platform/json/JsonText.h"
#include "platform/store/SettingsStore.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <iterator>
#include <limits>

using Platform::Json;
using Platform::JsonSerializer;

namespace {

struct Angle {
    const char* name;
    float MeasureRecord::*member;
};
constexpr Angle kAngles[] = {{"var1", &MeasureRecord::var1},
                             {"var2", &MeasureRecord::var2},
                             {"var3", &MeasureRecord::var3},
                             {"rot", &MeasureRecord::rot}};

bool IsNull(const Json& object, const char* name) {
    const auto it = object.find(name);
    return it != object.end() && it->is_null();
}

// JSON has no NaN: such an angle was written as null and reads back as NaN.
MeasureRecordRef ReadRecord(const Json& element) {
    auto record = std::make_shared<MeasureRecord>();
    const bool hasNull =
        std::any_of(std::begin(kAngles), std::end(kAngles), [&](const Angle& a) { return IsNull(element, a.name); });
    if (!hasNull) {
        JsonSerializer::FromJson(element, *record);
        return record;
    }
    Json copy = element;
    for (const Angle& angle : kAngles) {
        if (IsNull(copy, angle.name)) {
            copy.erase(angle.name);
            (*record).*angle.member = std::numeric_limits<float>::quiet_NaN();
        }
    }
    JsonSerializer::FromJson(copy, *record);
    return record;
}

std::string UtcStamp() {
    const Platform::DateTime now = Platform::DateTime::Utc(std::time(nullptr));
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02dZ", now.year, now.month, now.day, now.hour, now.minute);
    return text;
}

// Copies the text that could not be read under a key nothing else uses.
void KeepAside(Platform::SettingsStore& store, std::string_view text) {
    const std::string base = std::string(SaveData::DamagedKeyPrefix) + UtcStamp();
    std::string key = base;
    for (int n = 2; store.HasKey(key); ++n) {
        key = base + "-" + std::to_string(n);
    }
    if (store.SetString(key, text)) {
        Platform::Log::Error("The saved readings could not be read whole; the text is kept under \"" + key + "\"");
    } else {
        Platform::Log::Error("The saved readings could not be read whole, and keeping the text aside failed");
    }
}

} // namespace

std::string SaveData::ToText() const {
    Json array = Json::array();
    for (const MeasureRecordRef& record : records) {
        array.push_back(JsonSerializer::ToJson(*record));
    }
    Json root = Json::object();
    root["version"] = version;
    root["records"] = std::move(array);
    return Platform::JsonText::Dump(root);
}

std::optional<SaveData> SaveData::FromText(std::string_view text, bool& damaged) {
    damaged = false;
    const std::optional<Json> json = Platform::JsonText::Parse(text, "The saved readings");
    if (!json || !json->is_object()) {
        damaged = true;
        return std::nullopt;
    }
    SaveData data;
    if (const auto v = json->find("version"); v != json->end() && v->is_number_integer() &&
                                              v->get<int64_t>() >= std::numeric_limits<int>::min() &&
                                              v->get<int64_t>() <= std::numeric_limits<int>::max()) {
        data.version = v->get<int>();
    }
    const auto list = json->find("records");
    if (list == json->end()) {
        return data;
    }
    if (!list->is_array()) {
        damaged = true;
        return data;
    }
    data.records.reserve(list->size());
    for (const Json& element : *list) {
        if (!element.is_object()) {
            damaged = true;
            continue;
        }
        data.records.push_back(ReadRecord(element));
    }
    return data;
}

bool SaveData::Save(Platform::SettingsStore& store) const {
    if (!store.SetString(SaveKey, ToText())) {
        Platform::Log::Error("The saved readings could not be written");
        return false;
    }
    return true;
}

SaveData SaveData::Load(Platform::SettingsStore& store) {
    const std::string text = store.GetString(SaveKey);
    if (text.empty()) {
        return {};
    }
    bool damaged = false;
    std::optional<SaveData> data = FromText(text, damaged);
    if (damaged) {
        KeepAside(store, text);
    }
    return data ? std::move(*data) : SaveData{};
}
