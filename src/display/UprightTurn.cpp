#include "display/UprightTurn.h"

#include "display/TextTurn.h"
#include "platform/core/GameObject.h"
#include "platform/render/TextRenderer.h"
#include "platform/ui/ComponentLookup.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Platform;

// A control turns about its middle: its pivot moves there, the rectangle staying where it is.
void UprightTurn::Start() {
    auto* rect = UI::ExactComponent<UI::RectTransform>(GetGameObject());
    if (!rect) {
        return;
    }
    const Vector2 size = rect->Size();
    const Vector2 pivot = rect->Pivot();
    const Vector2 shift{(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y};
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition(rect->AnchoredPosition() + shift);
}

// The width of the readout's block without what stands before it: the text's or the "±"'s.
float UprightTurn::Width() const { return std::max(text->Width(), uncertainty ? uncertainty->Width() : 0.0f); }

// The middle of the readout's block: its text, what hangs under it and what stands before it.
Vector2 UprightTurn::Pivot() const {
    const float width = Width();
    float middle = 0.0f;
    if (text->Alignment() == TextAlign::Left) {
        middle = width / 2;
    } else if (text->Alignment() == TextAlign::Right) {
        middle = -width / 2;
    }
    return {middle - before / 2, (text->FontSize() / 2 - below) / 2};
}

float UprightTurn::Angle() const {
    const auto* rect = UI::ExactComponent<UI::RectTransform>(GetGameObject());
    return rect && rect->Size().x > longestOnEnd ? TextTurn::halfAngle : TextTurn::angle;
}

void UprightTurn::LateUpdate() {
    const float angle = Angle();
    GetGameObject().SetLocalEulerAngles({0, 0, angle});
    if (text) {
        const float radians = angle * std::numbers::pi_v<float> / 180.0f;
        PlaceReadout(std::cos(radians), std::sin(radians));
    }
}

// c and s the cosine and sine of the angle shown: the block turns about its middle, which moves
// into the room as far as the turn is a quarter one, shrinking the block to the room's length.
void UprightTurn::PlaceReadout(float c, float s) {
    GameObject& object = GetGameObject();
    // Moved by anything else (the vials' arrangement), the object has a new place of its own.
    if (object.LocalPosition() != placed) {
        place = object.LocalPosition();
    }
    const Vector2 pivot = Pivot();
    Vector2 middle{place.x + pivot.x, place.y + pivot.y};
    float scale = 1.0f;
    if (room) {
        const float quarter = std::abs(s);
        const float length = Width() + before;
        const float thickness = text->FontSize() / 2 + below;
        const float fit = std::min({1.0f, room->height / length, room->width / thickness});
        const Vector2 target{room->Center().x, room->YMax() - length * fit / 2};
        middle = {middle.x + (target.x - middle.x) * quarter, middle.y + (target.y - middle.y) * quarter};
        scale = 1.0f + (fit - 1.0f) * quarter;
    }
    const Vector2 turned{scale * (c * pivot.x - s * pivot.y), scale * (s * pivot.x + c * pivot.y)};
    placed = {middle.x - turned.x, middle.y - turned.y, place.z};
    object.SetLocalScale({scale, scale, 1});
    object.SetLocalPosition(placed);
}
