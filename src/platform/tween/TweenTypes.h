#pragma once

namespace Platform {

// Which clock drives a tween: game time follows Time::TimeScale, real time does not.
enum class TimeMode { Game, Real };

// How a looping tween starts its next cycle: from its start again, or running back.
enum class LoopType { Restart, Yoyo };

} // namespace Platform
