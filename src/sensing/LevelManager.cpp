#include "sensing/LevelManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/math/MathUtil.h"
#include "sensing/AccelerometerQueue.h"
#include "sensing/FormatFixed.h"
#include "sensing/ReadingSpread.h"

#include <algorithm>
#include <cmath>
#include <numbers>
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

// Units per unit of slope (the tangent); nothing for degrees and values outside the enumeration.
std::optional<float> PerSlope(::SlopeUnit unit) {
    switch (unit) {
    case ::SlopeUnit::Percent:
        return 100.0f;
    case ::SlopeUnit::MillimeterPerMeter:
        return 1000.0f;
    case ::SlopeUnit::InchPerFeet:
        return 12.0f;
    case ::SlopeUnit::Degree:
        break;
    }
    return std::nullopt;
}

// The uncertainty in the unit at that angle; nothing for a unit outside the enumeration.
std::optional<double> UncertaintyInUnit(float degree, float uncertainty, ::SlopeUnit unit) {
    const auto inDegrees = static_cast<double>(uncertainty);
    if (unit == ::SlopeUnit::Degree) {
        return inDegrees;
    }
    const std::optional<float> perSlope = PerSlope(unit);
    if (!perSlope) {
        return std::nullopt;
    }
    // The slope's rate of change at this angle: the tangent's derivative is 1 / cos².
    const double radians = static_cast<double>(Platform::Deg2Rad);
    const double c = std::cos(static_cast<double>(degree) * radians);
    return inDegrees * radians * static_cast<double>(*perSlope) / (c * c);
}

// A ten-thousandth of a step for the float's rounding: 0.1f is one tenth, not a little more.
constexpr double kStepSlack = 1e-4;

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
    return AngleOf(AngleType::Vertical, AccelerometerQueue::curAcc(calibrated, zeroed));
}

float LevelManager::GetHorizontalAngle(bool calibrated, bool zeroed) {
    return AngleOf(AngleType::Horizontal, AccelerometerQueue::curAcc(calibrated, zeroed));
}

float LevelManager::GetCenterAngle(bool calibrated, bool zeroed) {
    return AngleOf(AngleType::Center, AccelerometerQueue::curAcc(calibrated, zeroed));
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

float LevelManager::AngleOf(AngleType angleType, const Platform::Vector3& gravity) {
    switch (angleType) {
    case AngleType::Vertical:
        return Platform::Angle(verticalVector, gravity) - 90.0f;
    case AngleType::Horizontal:
        return Platform::Angle(horizontalVector, gravity) - 90.0f;
    case AngleType::Center: {
        // Face up and face down read the same.
        const float a = Platform::Angle(centerVector, gravity);
        return a > 90.0f ? 180.0f - a : a;
    }
    }
    return 0.0f;
}

// The plain test is the one with neither spread nor history, so the threshold is compared in one place.
bool LevelManager::IsLevel(AngleType angleType) { return IsLevel(Angle(angleType, true), 0.0f, false); }

float LevelManager::Uncertainty(AngleType angleType) {
    // Readings rounded to a coarse step can leave their average off by up to half a step on
    // each axis when no noise dithers the rounding: as an angle, at most that much across
    // gravity on two axes at once.
    const float step = AccelerometerQueue::Resolution();
    const float gravity = AccelerometerQueue::curAcc(false, false).Magnitude();
    const float rounding =
        step > 0.0f && gravity > 0.0f
            ? std::atan(step / 2.0f * std::numbers::sqrt2_v<float> / gravity) * 180.0f / std::numbers::pi_v<float>
            : 0.0f;
    return std::max(SpreadDeviations * ReadingSpread::Spread(angleType), rounding);
}

bool LevelManager::IsLevel(AngleType angleType, bool wasLevel) {
    return IsLevel(Angle(angleType, true), Uncertainty(angleType), wasLevel);
}

bool LevelManager::IsLevel(float degree, float uncertainty, bool wasLevel) {
    const float a = std::fabs(degree);
    if (!(a < LevelTolerance + uncertainty)) {
        return false;
    }
    return a < LevelTolerance - uncertainty || wasLevel;
}

std::string LevelManager::ShownFormat(float degree, float uncertainty, ::SlopeUnit unit, std::string_view format) {
    const int decimals = DecimalsOrDefault(format);
    const std::optional<double> inUnit = UncertaintyInUnit(degree, uncertainty, unit);
    if (!inUnit || !std::isfinite(degree) || !std::isfinite(*inUnit) || !(*inUnit > 0.0)) {
        return "F" + std::to_string(decimals);
    }
    // The place of the uncertainty's first digit: 0.4 has it at the first decimal, 0.04 at the second.
    const double firstDigit = -std::floor(std::log10(*inUnit) + kStepSlack);
    return "F" + std::to_string(static_cast<int>(std::clamp(firstDigit, 0.0, static_cast<double>(decimals))));
}

std::string LevelManager::UncertaintyDisplayString(float degree, float uncertainty, ::SlopeUnit unit,
                                                   std::string_view format) {
    const std::optional<double> inUnit = UncertaintyInUnit(degree, uncertainty, unit);
    if (!inUnit) {
        return {};
    }
    const int decimals = DecimalsOrDefault(format);
    const double step = std::pow(10.0, -decimals);
    const double steps = *inUnit / step - kStepSlack; // in whole steps
    if (!std::isfinite(degree) || !(steps > 1.0)) {
        return {};
    }
    const double shown = std::min(std::ceil(steps) * step, static_cast<double>(kDisplayCap));
    std::string text = "±" + FormatFixed(static_cast<float>(shown), decimals);
    if (unit == ::SlopeUnit::Degree) {
        text += "°";
    }
    return text;
}

std::string LevelManager::AngleDisplayString(AngleType angleType) {
    const float degree = Angle(angleType, true);
    return DegreeToDisplayString(degree, slopeUnit,
                                 ShownFormat(degree, Uncertainty(angleType), slopeUnit, displayFormat));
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
    if (unit == ::SlopeUnit::Degree) {
        return degree;
    }
    const std::optional<float> perSlope = PerSlope(unit);
    if (!perSlope) {
        Platform::Log::Warning("Unit:" + std::to_string(static_cast<int>(unit)) + " calculation not supported");
        return degree;
    }
    return std::tan(degree * Platform::Deg2Rad) * *perSlope;
}
