/*
 * Turns the committed phone orientation into two animated angles, one for full turns and one for
 * half turns only. Each frame picks both targets, advances both animations and then copies the
 * results to the static fields, which are what other components read.
 */
#include "display/TextTurn.h"

#include "platform/core/Engine.h"
#include "platform/tween/Ease.h"
#include "sensing/PhoneOrientation.h"

#include <algorithm>
#include <array>
#include <cmath>

int TextTurn::TurnFor(int orientation, int current, bool halfTurnsOnly) {
    // By PhoneOrientation's index: standing on the top, right, bottom or left edge.
    constexpr std::array<int, 4> edgeTurns{180, 90, 0, 270};
    if (orientation < 0 || orientation >= static_cast<int>(edgeTurns.size())) {
        return current;
    }
    const int edgeTurn = edgeTurns[static_cast<size_t>(orientation)];
    if (halfTurnsOnly && edgeTurn % 180 != 0) {
        // A half turn already in force stays; a quarter turn left from a narrower screen goes to
        // 0.
        return current % 180 == 0 ? current : 0;
    }
    return edgeTurn;
}

int TextTurn::TurnNow(int current, bool halfTurnsOnly) const {
    if (!PhoneOrientation::committed) {
        return current;
    }
    return TurnFor(PhoneOrientation::curOrientation, current, halfTurnsOnly);
}

void TextTurn::Animated::Set(int next) {
    if (next != turn) {
        turn = next;
        // A turn changed midway starts from the angle now shown, so nothing jumps.
        from = angle;
        progress = 0.0f;
    }
}

void TextTurn::Animated::Advance(float seconds) {
    progress = std::min(1.0f, progress + seconds / duration);
    // The shorter way round; a half turn goes counter-clockwise.
    const float delta = std::remainder(static_cast<float>(turn) - from, 360.0f);
    // From 270 to 0 the way is 90, up to 360, which folds to 0 below. From 180 to 0 the remainder
    // is -180, made 180 here.
    const float way = delta == -180.0f ? 180.0f : delta;
    // Adding 360 keeps a clockwise way from ending negative: 0 to 270 goes by -90 and ends at 270.
    angle = std::fmod(from + way * Platform::Evaluate(Platform::Ease::InOutQuad, progress) + 360.0f, 360.0f);
}

// A new scene takes the turn at once from the orientation kept across scenes.
void TextTurn::Awake() {
    const Platform::Screen& screen = GetEngine().GetScreen();
    full = {};
    full.turn = TurnNow(0, screen.width > screen.height);
    full.angle = static_cast<float>(full.turn);
    half = {};
    half.turn = TurnNow(0, true);
    half.angle = static_cast<float>(half.turn);
    turn = full.turn, angle = full.angle, halfTurn = half.turn, halfAngle = half.angle;
}

void TextTurn::Update() {
    const Platform::Screen& screen = GetEngine().GetScreen();
    full.Set(TurnNow(full.turn, screen.width > screen.height));
    half.Set(TurnNow(half.turn, true));
    const float seconds = GetEngine().GetTime().DeltaTime();
    full.Advance(seconds);
    half.Advance(seconds);
    turn = full.turn, angle = full.angle, halfTurn = half.turn, halfAngle = half.angle;
}
