#include "records/MeasureRecord.h"

#include "display/LayoutManager.h"
#include "platform/core/SettingsStore.h"
#include "sensing/LevelManager.h"

MeasureRecord::MeasureRecord(float var1_, float var2_, float var3_, float rot_, const Platform::DateTime& dt,
                             std::string text_)
    : var1(var1_), var2(var2_), var3(var3_), rot(rot_), day(dt.day), month(dt.month), year(dt.year), hour(dt.hour),
      minute(dt.minute), text(std::move(text_)), layoutIndex(LayoutManager::LayoutIndex()),
      unit(LevelManager::SlopeUnit()), format(LevelManager::DisplayFormat()) {}

MeasureRecord MeasureRecord::loadStruct(const Platform::SettingsStore& store, int nr) {
    return loadStruct(store, std::string(mainKey) + std::to_string(nr));
}

MeasureRecord MeasureRecord::loadStruct(const Platform::SettingsStore& store, const std::string& key) {
    constexpr int kMissing = 1000;
    const auto number = [&](std::string_view field) { return store.GetFloat(key + std::string(field), kMissing); };
    const auto whole = [&](std::string_view field) { return store.GetInt(key + std::string(field), kMissing); };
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
