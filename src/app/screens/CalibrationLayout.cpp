#include "app/screens/CalibrationLayout.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace App {

using namespace Platform;

void CalibrationLayout::Update() {
    UI::RectTransform& rect = UI::RectTransform::Of(GetGameObject());
    const UI::RectTransform* parent = rect.ParentRect();
    if (!parent) {
        return;
    }
    const Vector2 room = parent->Size();
    if (room.x == laidOutFor.x && room.y == laidOutFor.y) {
        return;
    }
    laidOutFor = room;
    // Wide when the column would have to shrink below two thirds of its size.
    const bool wide = room.y < tallBody.y * 0.66f;
    const Vector2 body = wide ? wideBody : tallBody;
    // In one column the bottom is left to the message popup, which would cover the button.
    const float height = wide ? room.y : std::max(room.y - bottomReserve, room.y * 0.5f);
    const float scale = std::min({1.0f, room.x / body.x, height / body.y});
    // Hung from the top, a little below it on tall screens, so that the button stays within
    // the thumb's reach without the screen looking top-heavy.
    rect.Place({0.5f, 1}, body, {0, -(height - body.y * scale) * 0.3f});
    GetGameObject().SetLocalScale({scale, scale, 1});
    for (const Piece& piece : pieces) {
        UI::RectTransform::Of(*piece.object)
            .Place({0.5f, 1}, wide ? piece.wideSize : piece.tallSize, wide ? piece.wideTop : piece.tallTop);
    }
}

} // namespace App
