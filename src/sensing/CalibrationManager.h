#pragma once

#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector.h"
#include "sensing/SensorCorrection.h"

#include <optional>
#include <string>
#include <string_view>

// Holds the user's calibration (two slots of correction angles and a side, and beside them the
// sensor's measured error, one slot in force) and the reference vector that zeroed readings are
// measured against, and persists both.
// Every operation is static and acts on Instance; without an Instance the readers give the
// no-correction defaults and the writers log an error and do nothing.
class CalibrationManager : public Platform::Component {
public:
    static constexpr std::string_view AngleKey = "anglePrefs";
    static constexpr std::string_view ReferenceAngleKey = "zeroedAnglePrefs";
    static constexpr std::string_view SideKey = "sideKey";
    static constexpr std::string_view CalibrationIndexKey = "calibrationIndex";
    static constexpr std::string_view EnableCalibrationKey = "enableSecondaryCalibration";
    static constexpr std::string_view SensorOffsetKey = "sensorOffset";
    static constexpr std::string_view FaceUpTiltKey = "faceUpTilt";

    // The side of a slot that was reset or never written.
    static constexpr int ResetSide = 7;

    struct Keys {
        std::string angleKey;
        std::string sideKey;
        std::string sensorOffsetKey;
        std::string faceUpTiltKey;
    };

    static inline Platform::Ref<CalibrationManager> Instance;
    static inline Platform::CallbackList<> OnCalibrationUpdate;
    static inline Platform::CallbackList<> OnSecondaryCalibrationEnableUpdate;

    // Correction angles in degrees of the slot in force; in memory only.
    static Platform::Vector3 CalibrationVector();
    static void SetCalibrationVector(const Platform::Vector3& degrees);
    // The reference gravity vector (calibrated, not zeroed), shared by both slots; in memory only.
    static Platform::Vector3 ZeroedVector();
    static void SetZeroedVector(const Platform::Vector3& v);
    // The shortest arc from ZeroedVector onto (0, 0, -1); the identity when ZeroedVector has no
    // direction (zero length), and a half turn about a horizontal axis when it points up.
    static Platform::Quaternion ZeroedAngle();
    // The edge the z correction was measured on (0 to 3), 4 without z, 7 after a reset; in memory.
    static int Side();
    static void SetSide(int side);
    // The rotation the sensor queue turns gravity by for these corrections: (-x, y, ±z), the z
    // angle keeping its sign only when it was measured towards the top or the left edge.
    static Platform::Quaternion Rotation(const Platform::Vector3& degrees, int side);
    // The sensor's error measured by the procedure for the slot in force; none for a slot reset,
    // never written or written before the error was measured, which the angles alone correct.
    // In memory only.
    static std::optional<SensorError> MeasuredError();
    static void SetMeasuredError(const std::optional<SensorError>& error);
    // What the sensor queue applies for the slot in force: the measured error where there is
    // one, otherwise the rotation of the angles.
    static SensorCorrection Correction();

    // The slot in force. Writing persists it and loads that slot, dropping unsaved changes.
    static int CalibrationIndex() { return calibrationIndex; }
    static void SetCalibrationIndex(int index);
    static bool IsSecondaryCalibrationEnabled() { return _isSecondaryCalibrationEnabled; }
    static void SetIsSecondaryCalibrationEnabled(bool enabled);

    // Persists the slot in force and fires OnCalibrationUpdate.
    static void Save();
    static void ResetCalibration();
    // Takes the current calibrated, not zeroed gravity vector as the reference and persists it.
    static void SetReferenceZeroAngle();
    static void ResetReferenceAngle();

    static Keys GetKeys(int index);
    static void LoadCalibration(int index);
    static void SaveCalibration(int index);
    // A stored vector with a non-finite component reads as def, with a log line; the stored
    // values stay as they are.
    static Platform::Vector3 LoadVector3(std::string_view key, const Platform::Vector3& def);
    static void SaveVector3(std::string_view key, const Platform::Vector3& v);

protected:
    void Awake() override;

private:
    static CalibrationManager* Self(std::string_view operation);

    Platform::Vector3 calibrationVector;
    Platform::Vector3 zeroedVector{0, 0, -1};
    int side = ResetSide;
    std::optional<SensorError> measuredError;

    static inline int calibrationIndex = 0;
    static inline bool _isSecondaryCalibrationEnabled = false;
};
