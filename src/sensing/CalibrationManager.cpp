/*
 * Keeps the sensor correction and the reference direction, in memory and in the settings store.
 * Loading a slot fills its angles, side and optional measured error; Correction turns these into
 * what the sensor queue applies, and ZeroedAngle then turns the corrected vector so that the
 * reference lands on (0, 0, -1). The setters for angles, side and error change memory only, until
 * Save writes them under the keys of the slot in force and fires the update callbacks. The
 * reference has its own keys, outside the slots. Awake has to come first, because loading and
 * storing go through Instance.
 */
#include "sensing/CalibrationManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "sensing/AccelerometerQueue.h"

#include <limits>

namespace {

using Platform::Vector3;

constexpr Vector3 kDown{0, 0, -1};
constexpr const char* kAxes[] = {"x", "y", "z"};

std::string Joined(std::string_view base, std::string_view suffix) { return std::string(base).append(suffix); }

// Components fall back one by one, so a partly stored vector mixes stored values with those of
// def.
Vector3 ReadVector3(const Platform::SettingsStore& store, std::string_view key, const Vector3& def) {
    return {store.GetFloat(Joined(key, "x"), def.x), store.GetFloat(Joined(key, "y"), def.y),
            store.GetFloat(Joined(key, "z"), def.z)};
}

// A slot written before the error was measured has no offset keys and keeps its angles; so does
// one whose offset is damaged or incomplete, which would otherwise shift every reading.
std::optional<SensorError> ReadMeasuredError(const Platform::SettingsStore& store,
                                             const CalibrationManager::Keys& keys) {
    // One stored axis is enough to treat the slot as measured; whether the offset is complete is
    // checked below.
    bool any = false;
    for (const char* axis : kAxes) {
        any = any || store.HasKey(Joined(keys.sensorOffsetKey, axis));
    }
    if (!any) {
        return std::nullopt;
    }
    // NaN marks a missing axis: with x and y stored but not z, the vector reads (x, y, NaN) and
    // fails the finite test, where a default of 0 would pass as a real offset.
    constexpr float missing = std::numeric_limits<float>::quiet_NaN();
    const Vector3 offset = ReadVector3(store, keys.sensorOffsetKey, {missing, missing, missing});
    if (!Platform::IsFinite(offset)) {
        Platform::Log::Warning("CalibrationManager: the stored sensor offset \"" + keys.sensorOffsetKey +
                               "\" is incomplete or not finite; the slot's angles correct the readings");
        return std::nullopt;
    }
    // The tilt is judged apart from the offset: if it is missing or damaged it becomes the zero
    // vector, and the offset is still used.
    return SensorError{offset, CalibrationManager::LoadVector3(keys.faceUpTiltKey, {})};
}

} // namespace

void CalibrationManager::Awake() {
    // Set before anything is loaded, since LoadCalibration, LoadVector3 and SetZeroedVector find
    // the component through Instance.
    Instance = this;
    Platform::SettingsStore& store = GetEngine().Settings();
    // Read, not written back: a store that could not be read must not get these defaults.
    calibrationIndex = store.GetInt(CalibrationIndexKey, 0);
    LoadCalibration(calibrationIndex);
    _isSecondaryCalibrationEnabled = store.GetInt(EnableCalibrationKey, 0) != 0;
    OnSecondaryCalibrationEnableUpdate.Fire();
    SetZeroedVector(LoadVector3(ReferenceAngleKey, kDown));
}

CalibrationManager* CalibrationManager::Self(std::string_view operation) {
    CalibrationManager* self = Instance.Get();
    if (!self) {
        Platform::Log::Error(Joined("CalibrationManager.", operation) + ": no CalibrationManager in the scene");
    }
    return self;
}

Vector3 CalibrationManager::CalibrationVector() { return Instance ? Instance->calibrationVector : Vector3{}; }

void CalibrationManager::SetCalibrationVector(const Vector3& degrees) {
    if (CalibrationManager* self = Self("CalibrationVector")) {
        self->calibrationVector = degrees;
    }
}

Vector3 CalibrationManager::ZeroedVector() { return Instance ? Instance->zeroedVector : kDown; }

void CalibrationManager::SetZeroedVector(const Vector3& v) {
    CalibrationManager* self = Self("ZeroedVector");
    if (!self) {
        return;
    }
    self->zeroedVector = v;
    // FromToRotation gives the identity for a vector without direction; say so once, here,
    // rather than on every zeroed reading.
    if (Platform::Normalized(v).SqrMagnitude() == 0.0f) {
        Platform::Log::Warning("CalibrationManager: the reference vector has no direction; zeroed readings are "
                               "not rotated until a new reference is set");
    }
}

Platform::Quaternion CalibrationManager::ZeroedAngle() {
    // With the default reference both vectors are equal and nothing is turned.
    return Platform::Quaternion::FromToRotation(ZeroedVector(), kDown);
}

Platform::Quaternion CalibrationManager::Rotation(const Platform::Vector3& degrees, int side) {
    // For degrees (1, 2, 3), side 3 gives Euler(-1, 2, 3) and side 1 gives Euler(-1, 2, -3).
    const float z = side == 0 || side == 3 ? degrees.z : -degrees.z;
    return Platform::Quaternion::Euler(-degrees.x, degrees.y, z);
}

std::optional<SensorError> CalibrationManager::MeasuredError() {
    return Instance ? Instance->measuredError : std::nullopt;
}

void CalibrationManager::SetMeasuredError(const std::optional<SensorError>& error) {
    if (CalibrationManager* self = Self("MeasuredError")) {
        self->measuredError = error;
    }
}

SensorCorrection CalibrationManager::Correction() {
    // The measured error replaces the angles rather than adding to them; applying both would
    // correct the same sensor twice.
    if (const std::optional<SensorError> error = MeasuredError()) {
        return {Platform::Quaternion::Identity(), *error};
    }
    return {Rotation(CalibrationVector(), Side()), {}};
}

int CalibrationManager::Side() { return Instance ? Instance->side : ResetSide; }

void CalibrationManager::SetSide(int value) {
    if (CalibrationManager* self = Self("Side")) {
        self->side = value;
    }
}

void CalibrationManager::SetCalibrationIndex(int index) {
    CalibrationManager* self = Self("CalibrationIndex");
    if (!self) {
        return;
    }
    calibrationIndex = index;
    self->GetEngine().Settings().SetInt(CalibrationIndexKey, calibrationIndex);
    // Loads after the index has changed, so the angles, side and error in memory belong to the
    // slot that the next Save will write.
    LoadCalibration(calibrationIndex);
}

void CalibrationManager::SetIsSecondaryCalibrationEnabled(bool enabled) {
    CalibrationManager* self = Self("IsSecondaryCalibrationEnabled");
    if (!self) {
        return;
    }
    _isSecondaryCalibrationEnabled = enabled;
    self->GetEngine().Settings().SetInt(EnableCalibrationKey, enabled ? 1 : 0);
    OnSecondaryCalibrationEnableUpdate.Fire();
}

void CalibrationManager::Save() {
    if (!Self("Save")) {
        return;
    }
    // Stored before the callbacks fire, so a listener that reads the settings finds the new
    // values.
    SaveCalibration(calibrationIndex);
    OnCalibrationUpdate.Fire();
}

void CalibrationManager::ResetCalibration() {
    SetCalibrationVector({0, 0, 0});
    SetSide(ResetSide);
    // Zero angles alone would not reset the slot, because Correction prefers a measured error
    // while there is one. The reference is left as it is.
    SetMeasuredError(std::nullopt);
    Save();
}

void CalibrationManager::SetReferenceZeroAngle() {
    if (!Self("SetReferenceZeroAngle")) {
        return;
    }
    // Taken without the present reference; a zeroed vector would measure the new reference against
    // the old one.
    SetZeroedVector(AccelerometerQueue::curAcc(true, false));
    SaveVector3(ReferenceAngleKey, ZeroedVector());
}

void CalibrationManager::ResetReferenceAngle() {
    if (!Self("ResetReferenceAngle")) {
        return;
    }
    SetZeroedVector(kDown);
    SaveVector3(ReferenceAngleKey, ZeroedVector());
}

CalibrationManager::Keys CalibrationManager::GetKeys(int index) {
    // Slot 0 uses the bare names and other slots append their number: with the axis suffix, x of
    // the angles is "anglePrefsx" in slot 0 and "anglePrefs1x" in slot 1.
    const std::string digits = index == 0 ? std::string() : std::to_string(index);
    return {Joined(AngleKey, digits), Joined(SideKey, digits), Joined(SensorOffsetKey, digits),
            Joined(FaceUpTiltKey, digits)};
}

void CalibrationManager::LoadCalibration(int index) {
    CalibrationManager* self = Self("LoadCalibration");
    if (!self) {
        return;
    }
    const Keys keys = GetKeys(index);
    // All three fields are replaced, with defaults where nothing is stored, so nothing of the slot
    // loaded before carries over.
    self->calibrationVector = LoadVector3(keys.angleKey, {0, 0, 0});
    self->side = self->GetEngine().Settings().GetInt(keys.sideKey, ResetSide);
    self->measuredError = ReadMeasuredError(self->GetEngine().Settings(), keys);
}

void CalibrationManager::SaveCalibration(int index) {
    CalibrationManager* self = Self("SaveCalibration");
    if (!self) {
        return;
    }
    const Keys keys = GetKeys(index);
    // The angles and side are written whether or not there is a measured error, so they are there
    // to fall back on if the stored offset turns out damaged.
    SaveVector3(keys.angleKey, self->calibrationVector);
    Platform::SettingsStore& store = self->GetEngine().Settings();
    store.SetInt(keys.sideKey, self->side);
    if (self->measuredError) {
        SaveVector3(keys.sensorOffsetKey, self->measuredError->offset);
        SaveVector3(keys.faceUpTiltKey, self->measuredError->faceUpTilt);
        return;
    }
    // Without an error its old keys have to go: one offset axis left behind would make the next
    // load treat the slot as measured.
    for (const char* axis : kAxes) {
        store.DeleteKey(Joined(keys.sensorOffsetKey, axis));
        store.DeleteKey(Joined(keys.faceUpTiltKey, axis));
    }
}

Vector3 CalibrationManager::LoadVector3(std::string_view key, const Vector3& def) {
    CalibrationManager* self = Self("LoadVector3");
    if (!self) {
        return def;
    }
    const Vector3 v = ReadVector3(self->GetEngine().Settings(), key, def);
    // One non-finite component discards the whole vector, so stored and default components are not
    // mixed in that case.
    if (!Platform::IsFinite(v)) {
        // A damaged value would turn every reading into NaN; the stored keys are left alone.
        Platform::Log::Warning("CalibrationManager: the stored vector \"" + std::string(key) +
                               "\" is not finite; using the default");
        return def;
    }
    return v;
}

void CalibrationManager::SaveVector3(std::string_view key, const Vector3& v) {
    CalibrationManager* self = Self("SaveVector3");
    if (!self) {
        return;
    }
    Platform::SettingsStore& store = self->GetEngine().Settings();
    // The suffixes must stay the same as in ReadVector3 and kAxes, which read, look up and delete
    // these keys.
    store.SetFloat(Joined(key, "x"), v.x);
    store.SetFloat(Joined(key, "y"), v.y);
    store.SetFloat(Joined(key, "z"), v.z);
}
