#include "sensing/ReadingHold.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "sensing/AccelerometerQueue.h"
#include "sensing/ReadingSpread.h"

bool ReadingHold::IsHeld() { return Instance && Instance->held; }

const ReadingHold::Reading* ReadingHold::Held() { return IsHeld() ? &Instance->reading : nullptr; }

void ReadingHold::Toggle() {
    ReadingHold* self = Instance.Get();
    if (!self) {
        Platform::Log::Warning("ReadingHold: no hold in the scene; the reading stays live");
        return;
    }
    if (!self->held) {
        // Before the first sample the queue's vector is a placeholder, nothing to hold.
        if (!AccelerometerQueue::Instance || AccelerometerQueue::Instance->Events().empty()) {
            Platform::Log::Message("ReadingHold: no reading yet; nothing is held");
            return;
        }
        // Taken before the flag is set, so these are the live values now on screen.
        self->reading.gravity = AccelerometerQueue::curAcc(true, true);
        for (const AngleType type : {AngleType::Vertical, AngleType::Horizontal, AngleType::Center}) {
            self->reading.spread[static_cast<int>(type)] = ReadingSpread::Spread(type);
        }
        self->reading.taken = self->GetEngine().GetApplication().LocalNow();
    }
    self->held = !self->held;
    OnChange.Fire();
}

void ReadingHold::Awake() { Instance = this; }
