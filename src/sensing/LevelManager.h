#pragma once

#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"
#include "sensing/AngleType.h"
#include "sensing/SlopeUnit.h"

#include <string>
#include <string_view>

// The angle model: the three angles of the gravity vector, when they count as level, and
// their conversion into the display unit and text. Also owns the unit and number format
// settings. Process-wide state; not a scene component.
//
// Persistence: Load(owner) reads the unit and format from the settings store of owner's
// engine and remembers owner, so that later writes go to the same store. Once owner is
// destroyed (or before the first Load) writes stay in memory and a warning is logged. Load()
// resets the whole state from the store, which is also how tests start from a clean slate.
class LevelManager {
public:
    LevelManager() = delete;

    static inline Platform::CallbackList<> OnUnitChange;
    static inline Platform::CallbackList<> OnFormatChange;

    // Writing persists both settings and fires OnUnitChange.
    static ::SlopeUnit SlopeUnit() { return slopeUnit; }
    static void SetSlopeUnit(::SlopeUnit unit);
    // "F0", "F1" or "F2". Writing persists both settings and fires OnFormatChange.
    static const std::string& DisplayFormat() { return displayFormat; }
    static void SetDisplayFormat(std::string_view format);

    // Reads "SlopeUnit" and "DisplayFormat", then fires OnFormatChange and OnUnitChange, in
    // that order, even when nothing changed.
    static void Load(const Platform::Component& owner);
    static void Save();

    // Degrees, from the gravity vector in the given form.
    static float GetVerticalAngle(bool calibrated, bool zeroed);
    static float GetHorizontalAngle(bool calibrated, bool zeroed);
    static float GetCenterAngle(bool calibrated, bool zeroed);
    // The zeroed angle of that type; 0 for a value outside the enumeration.
    static float Angle(AngleType angleType, bool calibrated);
    // Degrees: the angle of that type that gravity makes; 0 for a value outside the enumeration.
    static float AngleOf(AngleType angleType, const Platform::Vector3& gravity);
    // Degrees from level below which an angle counts as level.
    static constexpr float LevelTolerance = 0.11f;
    // Whether the calibrated, zeroed angle is within LevelTolerance (exclusive) of level.
    static bool IsLevel(AngleType angleType);

    // A reading's uncertainty is this many standard deviations of its spread: about 95 in 100
    // averaged readings lie that close to their mean.
    static constexpr float SpreadDeviations = 2.0f;
    // Degrees: SpreadDeviations times the angle's spread (the held one while held).
    static float Uncertainty(AngleType angleType);
    // Level, with the uncertainty taken in: level below LevelTolerance - uncertainty, not level
    // from LevelTolerance + uncertainty on (and for NaN), and wasLevel in between, so a reading
    // whose scatter covers the threshold keeps the state it had. Without spread it is IsLevel.
    static bool IsLevel(AngleType angleType, bool wasLevel);
    static bool IsLevel(float degree, float uncertainty, bool wasLevel);
    // "±" and the uncertainty beside the readout: in the unit at that angle, rounded up to the
    // format's last digit, with "°" for degrees only; "" unless it is larger than that digit.
    static std::string UncertaintyDisplayString(float degree, float uncertainty, ::SlopeUnit unit,
                                                std::string_view format);

    // The format a reading is shown in: format, with fewer decimals while the uncertainty (in
    // the unit at that angle) is wider than their last digit, so that the last digit shown is
    // the uncertainty's first and no digit claims more than the input gives.
    static std::string ShownFormat(float degree, float uncertainty, ::SlopeUnit unit, std::string_view format);

    // The readout of that angle, in the unit and in the format its uncertainty allows.
    static std::string AngleDisplayString(AngleType angleType);
    static std::string DegreeToDisplayString(float degree);
    // The magnitude in unit, capped at 999.99, in format, with "°" for degrees only. The text
    // never depends on the locale; NaN shows as "NaN".
    static std::string DegreeToDisplayString(float degree, ::SlopeUnit unit, std::string_view format);
    // "°", "%", "mm/m" or "in/ft"; "" for a value outside the enumeration.
    static std::string GetUnitSuffix(::SlopeUnit unit);
    // Degrees unchanged, or the slope tan(degree) in the unit. A value outside the enumeration
    // is logged and gives the degrees.
    static float ConvertDegreeToUnit(float degree, ::SlopeUnit unit);

private:
    static constexpr Platform::Vector3 verticalVector{0, 1, 0};
    static constexpr Platform::Vector3 horizontalVector{1, 0, 0};
    static constexpr Platform::Vector3 centerVector{0, 0, -1};

    static inline ::SlopeUnit slopeUnit = ::SlopeUnit::Degree;
    static inline std::string displayFormat = "F1";
    static inline Platform::Ref<const Platform::Component> storeOwner;
};
