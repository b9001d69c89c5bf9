#include "display/UprightTurn.h"

#include "display/TextTurn.h"
#include "platform/core/GameObject.h"
#include "platform/render/TextRenderer.h"
#include "platform/ui/ContentColumn.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Platform;

// A control turns about its middle: its pivot moves there, the rectangle staying where it is.
void UprightTurn::Start() {
    if (const auto* column = GetGameObject().GetComponent<UI::ContentColumn>()) {
        length = column->MaxWidth;
    }
    auto* rect = GetGameObject().GetComponent<UI::RectTransform>();
    if (!rect) {
        return;
    }
    const Vector2 size = rect->Size();
    const Vector2 pivot = rect->Pivot();
    const Vector2 shift{(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y};
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition(rect->AnchoredPosition() + shift);
}

Vector2 UprightTurn::Pivot() const {
    const float width = text->Width();
    float middle = 0.0f;
    if (text->Alignment() == TextAlign::Left) {
        middle = width / 2;
    } else if (text->Alignment() == TextAlign::Right) {
        middle = -width / 2;
    }
    return {middle, (text->FontSize() / 2 - below) / 2};
}

void UprightTurn::LateUpdate() {
    GameObject& object = GetGameObject();
    object.SetLocalEulerAngles({0, 0, TextTurn::angle});
    const float radians = TextTurn::angle * std::numbers::pi_v<float> / 180.0f;
    if (text) {
        PlaceReadout(std::cos(radians), std::sin(radians));
    } else if (sideInset >= 0 || keepTop) {
        ShiftControl(std::sin(radians));
    }
}

void UprightTurn::PlaceReadout(float c, float s) {
    GameObject& object = GetGameObject();
    // Moved by anything else (the vials' arrangement), the object has a new place of its own.
    if (object.LocalPosition() != placed) {
        place = object.LocalPosition();
    }
    const Vector2 pivot = Pivot();
    const Vector2 turned{c * pivot.x - s * pivot.y, s * pivot.x + c * pivot.y};
    const float height = text->FontSize() / 2 + below;
    const float drop = keepTop ? std::max(0.0f, text->Width() - height) / 2 * std::abs(s) : 0.0f;
    placed = {place.x + pivot.x - turned.x, place.y + pivot.y - turned.y - drop, place.z};
    object.SetLocalPosition(placed);
}

// For a quarter turn, s the sine of the angle shown: to the middle of the side that the holder
// sees at the bottom, or down so that the top stays.
void UprightTurn::ShiftControl(float s) {
    GameObject& object = GetGameObject();
    const auto& rect = UI::RectTransform::Of(object);
    const auto* parent = rect.ParentRect();
    if (!parent) {
        return;
    }
    const Vector3 at = object.LocalPosition();
    // A layout that places the control (the held mark's) puts it back unturned; a resize only
    // moves it along, shift and all.
    const bool placedAgain = keepTop && at != given;
    Vector2 own = placedAgain ? Vector2{at.x, at.y} : Vector2{at.x - shifted.x, at.y - shifted.y};
    const Rect room = parent->GetRect();
    // A column turned a quarter is only as long as the side leaves between the bars.
    if (auto* column = object.GetComponent<UI::ContentColumn>(); column && sideInset >= 0) {
        const float longest = std::abs(s) > 0.5f ? std::min(length, room.height - 2 * endClear) : length;
        if (longest != column->MaxWidth) {
            column->MaxWidth = longest;
            column->Fit();
            own.x = object.LocalPosition().x; // Fit centres it afresh
        }
    }
    const Vector2 size = rect.Size();
    const float reach = room.width / 2 - size.y / 2 - sideInset;
    const Vector2 full = sideInset >= 0 ? Vector2{room.Center().x + s * reach - own.x, room.Center().y - own.y}
                                        : Vector2{0, -std::max(0.0f, size.x - size.y) / 2};
    shifted = {full.x * std::abs(s), full.y * std::abs(s)};
    given = {own.x + shifted.x, own.y + shifted.y, at.z};
    object.SetLocalPosition(given);
}
