#pragma once

namespace Platform {

// The engine's clocks, advanced once per frame by Engine::Tick.
class Time {
public:
    static constexpr float FixedDeltaTime = 0.02f;
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSleepSetting = -2;

    // Duration of the last frame in game time (real duration × time scale).
    float DeltaTime() const { return deltaTime; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime; }
    // Seconds since start, in game time and in real time.
    double GameTime() const { return gameTime; }
    double UnscaledTime() const { return unscaledTime; }
    long FrameCount() const { return frameCount; }

    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale) { timeScale = scale; }

    // Frames per second the backend should aim for; -1 leaves it to the backend.
    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int fps) { targetFrameRate = fps; }
    // Seconds before the display may dim: NeverSleep, SystemSleepSetting or a count.
    int SleepTimeout() const { return sleepTimeout; }
    void SetSleepTimeout(int timeout) { sleepTimeout = timeout; }

    void Advance(float realSeconds);

private:
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double gameTime = 0.0;
    double unscaledTime = 0.0;
    long frameCount = 0;
    float timeScale = 1.0f;
    int targetFrameRate = -1;
    int sleepTimeout = SystemSleepSetting;
};

} // namespace Platform
