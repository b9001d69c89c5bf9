#pragma once

#include "platform/sensors/ConstantSource.h"

namespace Platform {

// A phone that exists only in software, for machines without an accelerometer: lying face up
// or standing on one of its edges, either way round, on a surface tilted by two angles; read
// at a fixed rate, optionally with a fixed sensor bias and noise.
class SimulatedPhone final : public AccelerometerSource {
public:
    explicit SimulatedPhone(float rateHz = 100.0f, float noiseG = 0.0f);

    // Degrees the top edge and the right edge are raised; both 0 lies flat, face up.
    float Pitch() const { return pitch; }
    float Roll() const { return roll; }
    void SetTilt(float pitchDegrees, float rollDegrees);
    void Nudge(float pitchDegrees, float rollDegrees) { SetTilt(pitch + pitchDegrees, roll + rollDegrees); }
    void Level() { SetTilt(0, 0); }

    // The edge the phone stands on, by gravity's direction: 0 top, 1 right, 2 bottom, 3 left;
    // FaceUp when it lies on its back.
    static constexpr int FaceUp = -1;
    int Edge() const { return edge; }
    void StandOn(int edgeIndex) { edge = edgeIndex >= 0 && edgeIndex <= 3 ? edgeIndex : FaceUp; }
    // Half a turn about the vertical, on the same face or edge.
    bool TurnedRound() const { return turned; }
    void TurnRound() { turned = !turned; }

    // Added to every sample, in g: a sensor that is off, as most are out of the box.
    void SetBias(const Vector3& g) { bias = g; }
    const Vector3& Bias() const { return bias; }

    // Gravity in the device frame for the present pose, in g, without the bias.
    Vector3 Gravity() const;

    void Advance(double seconds, std::vector<AccelerationSample>& out) override;

private:
    float pitch = 0.0f;
    float roll = 0.0f;
    int edge = FaceUp;
    bool turned = false;
    Vector3 bias;
    ConstantSource steady; // the pose's samples at the rate, before noise
    float noise;
    unsigned seed = 12345u;
};

} // namespace Platform
