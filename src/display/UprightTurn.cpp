#include "display/UprightTurn.h"

#include "display/TextTurn.h"
#include "platform/core/GameObject.h"
#include "platform/render/TextRenderer.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Platform;

// A control turns about its middle: its pivot moves there, the rectangle staying where it is.
void UprightTurn::Start() {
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
    if (!text) {
        return;
    }
    const float radians = TextTurn::angle * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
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
