#pragma once

#include "platform/anim/AnimatorController.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/core/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// Runs an AnimatorController on its object: each frame, after every component's Update, the
// current state's clip advances and the first transition whose conditions hold is taken,
// using up the triggers it tested. Enabling enters the default state; disabling resets the
// parameters to their defaults.
class Animator : public Component {
public:
    // Scene configuration.
    std::shared_ptr<const AnimatorController> controller;

    // The identifier of a parameter name (32-bit FNV-1a).
    static constexpr int StringToHash(std::string_view name) {
        uint32_t hash = 2166136261u;
        for (const char c : name) {
            hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        }
        return static_cast<int>(hash);
    }

    // Unknown ids, and ids of another type, are logged and ignored.
    void SetTrigger(int id);
    void ResetTrigger(int id);
    void SetBool(int id, bool value);
    bool GetBool(int id) const;
    void SetInteger(int id, int value);
    int GetInteger(int id) const;

    // The current state, or empty before the animator was first enabled.
    std::string_view CurrentStateName() const;
    // The current state's clip time over its length (1 at the end of a Once clip).
    float NormalizedTime() const { return player.NormalizedTime(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    int Index(int id, AnimatorParameterType type, std::string_view operation) const;
    void Set(int id, AnimatorParameterType type, int value, std::string_view operation);
    int Get(int id, AnimatorParameterType type, std::string_view operation) const;
    void BindParameters();
    void Enter(int state);
    bool Holds(const AnimatorTransition& transition) const;
    bool Holds(const AnimatorCondition& condition) const;
    void Take(const AnimatorTransition& transition);

    std::vector<int> values;                   // by the controller's parameter index
    const AnimatorController* bound = nullptr; // the controller values belong to
    int current = -1;
    ClipPlayer player;
};

} // namespace Platform
