#include "sensing/LevelManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/math/MathUtil.h"
#include "sensing/AccelerometerQueue.h"
#include "sensing/FormatFixed.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr std::string_view kSlopeUnitKey = "SlopeUnit";
constexpr std::string_view kDisplayFormatKey = "DisplayFormat";
constexpr std::string_view kDefaultFormat = "F1";
constexpr float kDisplayCap = 999.99f;

// Digits after the point of a fixed-point format "F<n>" (n of one or two digits).
std::optional<int> DecimalsOf(std::string_view format) {
    if (format.size() < 2 || format.size() > 3 || (format[0] != 'F' && format[0] != 'f')) {
        return std::nullopt;
    }
    int decimals = 0;
    for (const char c : format.substr(1)) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        decimals = decimals * 10 + (c - '0');
    }
    return decimals;
}

// The unsupported format last reported; readouts format every frame, the log says it once.
std::string reportedFormat;

// Other formats are never written by the app; a damaged setting falls back to one decimal.
int DecimalsOrDefault(std::string_view format) {
    if (const std::optional<int> decimals = DecimalsOf(format)) {
        return *decimals;
    }
    if (reportedFormat != format) {
        reportedFormat = format;
        Platform::Log::Warning("Format:" + reportedFormat + " not supported; shown as " + std::string(kDefaultFormat));
    }
    return *DecimalsOf(kDefaultFormat);
}

} // namespace

void LevelManager::SetSlopeUnit(::SlopeUnit unit) {
    slopeUnit = unit;
    Save();
    OnUnitChange.Fire();
}

void LevelManager::SetDisplayFormat(std::string_view format) {
    displayFormat = format;
    Save();
    OnFormatChange.Fire();
}

void LevelManager::Load(const Platform::Component& owner) {
    storeOwner = &owner;
    const Platform::SettingsStore& store = owner.GetEngine().Settings();
    slopeUnit = static_cast<::SlopeUnit>(store.GetInt(kSlopeUnitKey, static_cast<int>(::SlopeUnit::Degree)));
    displayFormat = store.GetString(kDisplayFormatKey, kDefaultFormat);
    reportedFormat.clear();
    OnFormatChange.Fire();
    OnUnitChange.Fire();
}

void LevelManager::Save() {
    const Platform::Component* owner = storeOwner.Get();
    if (!owner) {
        Platform::Log::Warning("LevelManager: no settings store loaded; unit and format are kept in memory only");
        return;
    }
    Platform::SettingsStore& store = owner->GetEngine().Settings();
    store.SetInt(kSlopeUnitKey, static_cast<int>(slopeUnit));
    store.SetString(kDisplayFormatKey, displayFormat);
}

float LevelManager::GetVerticalAngle(bool calibrated, bool zeroed) {
    return Platform::Angle(verticalVector, AccelerometerQueue::curAcc(calibrated, zeroed)) - 90.0f;
}

float LevelManager::GetHorizontalAngle(bool calibrated, bool zeroed) {
    return Platform::Angle(horizontalVector, AccelerometerQueue::curAcc(calibrated, zeroed)) - 90.0f;
}

float LevelManager::GetCenterAngle(bool calibrated, bool zeroed) {
    // Face up and face down read the same.
    const float a = Platform::Angle(centerVector, AccelerometerQueue::curAcc(calibrated, zeroed));
    return a > 90.0f ? 180.0f - a : a;
}

float LevelManager::Angle(AngleType angleType, bool calibrated) {
    switch (angleType) {
    case AngleType::Vertical:
        return GetVerticalAngle(calibrated, true);
    case AngleType::Horizontal:
        return GetHorizontalAngle(calibrated, true);
    case AngleType::Center:
        return GetCenterAngle(calibrated, true);
    }
    return 0.0f;
}

bool LevelManager::IsLevel(AngleType angleType) { return std::fabs(Angle(angleType, true)) < LevelTolerance; }

std::string LevelManager::AngleDisplayString(AngleType angleType) {
    return DegreeToDisplayString(Angle(angleType, true));
}

std::string LevelManager::DegreeToDisplayString(float degree) {
    return DegreeToDisplayString(degree, slopeUnit, displayFormat);
}

std::string LevelManager::DegreeToDisplayString(float degree, ::SlopeUnit unit, std::string_view format) {
    const float value = ConvertDegreeToUnit(degree, unit);
    // Readouts show magnitudes only; an infinite slope is capped like any other.
    std::string text =
        std::isnan(value) ? "NaN" : FormatFixed(std::min(std::fabs(value), kDisplayCap), DecimalsOrDefault(format));
    if (unit == ::SlopeUnit::Degree) {
        text += "°";
    }
    return text;
}

std::string LevelManager::GetUnitSuffix(::SlopeUnit unit) {
    switch (unit) {
    case ::SlopeUnit::Degree:
        return "°";
    case ::SlopeUnit::Percent:
        return "%";
    case ::SlopeUnit::MillimeterPerMeter:
        return "mm/m";
    case ::SlopeUnit::InchPerFeet:
        return "in/ft";
    }
    return {};
}

float LevelManager::ConvertDegreeToUnit(float degree, ::SlopeUnit unit) {
    const float slope = std::tan(degree * Platform::Deg2Rad);
    switch (unit) {
    case ::SlopeUnit::Degree:
        return degree;
    case ::SlopeUnit::Percent:
        return slope * 100.0f;
    case ::SlopeUnit::MillimeterPerMeter:
        return slope * 1000.0f;
    case ::SlopeUnit::InchPerFeet:
        return slope * 12.0f;
    }
    Platform::Log::Warning("Unit:" + std::to_string(static_cast<int>(unit)) + " calculation not supported");
    return degree;
}
