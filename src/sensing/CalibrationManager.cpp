#include "sensing/CalibrationManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "sensing/AccelerometerQueue.h"

namespace {

using Platform::Vector3;

constexpr Vector3 kDown{0, 0, -1};

std::string Joined(std::string_view base, std::string_view suffix) { return std::string(base).append(suffix); }

} // namespace

void CalibrationManager::Awake() {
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
    return Platform::Quaternion::FromToRotation(ZeroedVector(), kDown);
}

Platform::Quaternion CalibrationManager::Rotation(const Platform::Vector3& degrees, int side) {
    const float z = side == 0 || side == 3 ? degrees.z : -degrees.z;
    return Platform::Quaternion::Euler(-degrees.x, degrees.y, z);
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
    SaveCalibration(calibrationIndex);
    OnCalibrationUpdate.Fire();
}

void CalibrationManager::ResetCalibration() {
    SetCalibrationVector({0, 0, 0});
    SetSide(ResetSide);
    Save();
}

void CalibrationManager::SetReferenceZeroAngle() {
    if (!Self("SetReferenceZeroAngle")) {
        return;
    }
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
    const std::string digits = index == 0 ? std::string() : std::to_string(index);
    return {Joined(AngleKey, digits), Joined(SideKey, digits)};
}

void CalibrationManager::LoadCalibration(int index) {
    CalibrationManager* self = Self("LoadCalibration");
    if (!self) {
        return;
    }
    const Keys keys = GetKeys(index);
    self->calibrationVector = LoadVector3(keys.angleKey, {0, 0, 0});
    self->side = self->GetEngine().Settings().GetInt(keys.sideKey, ResetSide);
}

void CalibrationManager::SaveCalibration(int index) {
    CalibrationManager* self = Self("SaveCalibration");
    if (!self) {
        return;
    }
    const Keys keys = GetKeys(index);
    SaveVector3(keys.angleKey, self->calibrationVector);
    self->GetEngine().Settings().SetInt(keys.sideKey, self->side);
}

Vector3 CalibrationManager::LoadVector3(std::string_view key, const Vector3& def) {
    CalibrationManager* self = Self("LoadVector3");
    if (!self) {
        return def;
    }
    const Platform::SettingsStore& store = self->GetEngine().Settings();
    const Vector3 v{store.GetFloat(Joined(key, "x"), def.x), store.GetFloat(Joined(key, "y"), def.y),
                    store.GetFloat(Joined(key, "z"), def.z)};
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
    store.SetFloat(Joined(key, "x"), v.x);
    store.SetFloat(Joined(key, "y"), v.y);
    store.SetFloat(Joined(key, "z"), v.z);
}
