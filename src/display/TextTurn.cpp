#include "display/TextTurn.h"

#include "platform/core/Engine.h"
#include "platform/tween/Ease.h"
#include "sensing/PhoneOrientation.h"

#include <algorithm>
#include <array>
#include <cmath>

int TextTurn::TurnFor(int orientation, int current, bool wideScreen) {
    // By PhoneOrientation's index: standing on the top, right, bottom or left edge.
    constexpr std::array<int, 4> edgeTurns{180, 90, 0, 270};
    if (orientation < 0 || orientation >= static_cast<int>(edgeTurns.size())) {
        return current;
    }
    const int edgeTurn = edgeTurns[static_cast<size_t>(orientation)];
    if (wideScreen && edgeTurn % 180 != 0) {
        return current % 180 == 0 ? current : 0;
    }
    return edgeTurn;
}

int TextTurn::TurnNow(int current) const {
    if (!PhoneOrientation::committed) {
        return current;
    }
    const Platform::Screen& screen = GetEngine().GetScreen();
    return TurnFor(PhoneOrientation::curOrientation, current, screen.width > screen.height);
}

// A new scene takes the turn at once from the orientation kept across scenes.
void TextTurn::Awake() {
    turn = TurnNow(0);
    angle = static_cast<float>(turn);
}

void TextTurn::Update() {
    const int next = TurnNow(turn);
    if (next != turn) {
        turn = next;
        from = angle;
        progress = 0.0f;
    }
    progress = std::min(1.0f, progress + GetEngine().GetTime().DeltaTime() / duration);
    // The shorter way round; a half turn goes counter-clockwise.
    const float delta = std::remainder(static_cast<float>(turn) - from, 360.0f);
    const float way = delta == -180.0f ? 180.0f : delta;
    angle = std::fmod(from + way * Platform::Evaluate(Platform::Ease::InOutQuad, progress) + 360.0f, 360.0f);
}
