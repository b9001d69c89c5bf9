/*
 * Creates records from a fresh reading, or reads them back from a settings store that keeps one
 * key per field. For stored records, StoredNumbers finds which numbers exist and loadStruct then
 * reads the fields of one number. Neither writes to the store.
 */
#include "records/MeasureRecord.h"

#include "display/LayoutManager.h"
#include "platform/core/SettingsStore.h"
#include "sensing/LevelManager.h"

#include <charconv>
#include <set>

MeasureRecord::MeasureRecord(float var1_, float var2_, float var3_, float rot_, const Platform::DateTime& dt,
                             std::string text_)
    : var1(var1_), var2(var2_), var3(var3_), rot(rot_), day(dt.day), month(dt.month), year(dt.year), hour(dt.hour),
      minute(dt.minute), text(std::move(text_)), layoutIndex(LayoutManager::LayoutIndex()),
      unit(LevelManager::SlopeUnit()), format(LevelManager::DisplayFormat()) {}

MeasureRecord MeasureRecord::loadStruct(const Platform::SettingsStore& store, int nr) {
    return loadStruct(store, std::string(mainKey) + std::to_string(nr));
}

std::vector<int> MeasureRecord::StoredNumbers(const Platform::SettingsStore& store, int count) {
    // A record has several keys, so its number turns up repeatedly; the set keeps it once and in
    // ascending order.
    std::set<int> numbers;
    for (const std::string& key : store.Keys(mainKey)) {
        const std::string_view rest = std::string_view(key).substr(mainKey.size());
        int n = -1;
        // Splits "key12var1" into 12 and "var1". A number too large for int gives an error and is
        // skipped below.
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), n);
        const std::string_view field(end, static_cast<size_t>(rest.data() + rest.size() - end));
        const bool known = field == var1key || field == var2key || field == var3key || field == rotKey ||
                           field == dayKey || field == monthKey || field == yearKey || field == hourKey ||
                           field == minuteKey || field == textKey;
        // Rejects leading zeros, since loadStruct builds its keys with to_string: "key07var1"
        // would be looked up as "key7var1". A lone 0 passes. With no digits, the first test also
        // keeps rest[0] from being read on an empty rest.
        const bool canonical = end != rest.data() && (rest[0] != '0' || end == rest.data() + 1);
        if (error == std::errc() && canonical && n >= 0 && n < count && known) {
            numbers.insert(n);
        }
    }
    return {numbers.begin(), numbers.end()};
}

MeasureRecord MeasureRecord::loadStruct(const Platform::SettingsStore& store, const std::string& key) {
    constexpr int kMissing = 1000;
    const auto number = [&](std::string_view field) { return store.GetFloat(key + std::string(field), kMissing); };
    const auto whole = [&](std::string_view field) { return store.GetInt(key + std::string(field), kMissing); };
    // Default-constructed, so the layout, unit and format keep their default values instead of
    // taking the settings now in force.
    MeasureRecord r;
    r.var1 = number(var1key);
    r.var2 = number(var2key);
    r.var3 = number(var3key);
    r.rot = number(rotKey);
    r.day = whole(dayKey);
    r.month = whole(monthKey);
    r.year = whole(yearKey);
    r.hour = whole(hourKey);
    r.minute = whole(minuteKey);
    r.text = store.GetString(key + std::string(textKey));
    return r;
}
