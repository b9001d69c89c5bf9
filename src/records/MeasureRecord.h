#pragma once

#include "platform/core/DateTime.h"
#include "platform/json/JsonSerializer.h"
#include "sensing/SlopeUnit.h"

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Platform {
class SettingsStore;
}

// One stored reading: the three angles, the arrow's direction, the local date and time, the
// note, and the layout, unit and format in force when it was taken, so that its card shows it
// as it looked then. Records are told apart by identity (MeasureRecordRef), never by value.
// An angle that was not a number stays one (NaN): the stored text holds null for it.
struct MeasureRecord {
    // Key parts of the older storage form: "key" + n + field name.
    static constexpr std::string_view mainKey = "key";
    static constexpr std::string_view var1key = "var1";
    static constexpr std::string_view var2key = "var2";
    static constexpr std::string_view var3key = "var3";
    static constexpr std::string_view rotKey = "rot";
    static constexpr std::string_view dayKey = "day";
    static constexpr std::string_view monthKey = "month";
    static constexpr std::string_view yearKey = "year";
    static constexpr std::string_view hourKey = "hour";
    static constexpr std::string_view minuteKey = "minute";
    static constexpr std::string_view textKey = "text";

    float var1 = 0; // vertical angle, degrees
    float var2 = 0; // horizontal angle, degrees
    float var3 = 0; // center angle, degrees
    float rot = 0;  // arrow direction, degrees
    int day = 0;
    int month = 0;
    int year = 0;
    int hour = 0;
    int minute = 0;
    std::string text;
    int layoutIndex = 1;
    SlopeUnit unit = SlopeUnit::Degree;
    std::string format = "F1";
    // Taken from a held reading. Records saved before there was a hold lack it and were live.
    bool held = false;

    MeasureRecord() = default;
    // Takes the layout, unit and format in force now.
    MeasureRecord(float var1, float var2, float var3, float rot, const Platform::DateTime& dt, std::string text);

    // A record of the older form under "key" + nr; missing numbers read as 1000.
    static MeasureRecord loadStruct(const Platform::SettingsStore& store, int nr);
    // The numbers below count of the records the older form holds, in order.
    static std::vector<int> StoredNumbers(const Platform::SettingsStore& store, int count);
    static MeasureRecord loadStruct(const Platform::SettingsStore& store, const std::string& key);

    static constexpr auto Fields() {
        using F = MeasureRecord;
        return std::tuple{
            Platform::JsonField{"var1", &F::var1},
            Platform::JsonField{"var2", &F::var2},
            Platform::JsonField{"var3", &F::var3},
            Platform::JsonField{"rot", &F::rot},
            Platform::JsonField{"day", &F::day},
            Platform::JsonField{"month", &F::month},
            Platform::JsonField{"year", &F::year},
            Platform::JsonField{"hour", &F::hour},
            Platform::JsonField{"minute", &F::minute},
            Platform::JsonField{"text", &F::text},
            Platform::JsonField{"layoutIndex", &F::layoutIndex},
            Platform::JsonField{"unit", &F::unit},
            Platform::JsonField{"format", &F::format},
            Platform::JsonField{"held", &F::held},
        };
    }
};

using MeasureRecordRef = std::shared_ptr<MeasureRecord>;
