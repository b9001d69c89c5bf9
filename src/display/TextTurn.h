#pragma once

#include "platform/core/Component.h"

// The turn that makes the level's texts read upright for the person holding the phone: a quarter
// or half turn towards the edge the phone stands on. It follows only the committed orientation,
// which needs the phone within 25° of an edge, so a phone held near 45° keeps the turn it has;
// lying flat keeps it too. The turn is shown with a short animation. A wide screen takes half
// turns only: its row of vials has no room for readouts stood on end. Beside it runs the half
// turn alone, for what has no room stood on end on any screen (a message beside the vials).
class TextTurn : public Platform::Component {
public:
    // Degrees counter-clockwise on the screen: 0, 90, 180 or 270, the turn in force.
    static inline int turn = 0;
    // The angle shown now, in degrees, on its way to turn.
    static inline float angle = 0.0f;
    // The same for half turns only: 0 or 180, and its angle.
    static inline int halfTurn = 0;
    static inline float halfAngle = 0.0f;

    // The turn for a committed orientation (PhoneOrientation's index); current when the phone
    // lies flat or stands on no edge, and for half turns only, for a quarter turn.
    static int TurnFor(int orientation, int current, bool halfTurnsOnly);

protected:
    void Awake() override;
    void Update() override;

private:
    // A turn and its animation.
    struct Animated {
        int turn = 0;
        float angle = 0.0f;
        float from = 0.0f;     // the angle the animation started at
        float progress = 1.0f; // 0 to 1 through the animation

        void Set(int next);
        void Advance(float seconds);
    };

    int TurnNow(int current, bool halfTurnsOnly) const;

    static constexpr float duration = 0.25f; // seconds of the animation

    Animated full;
    Animated half;
};
