/*
 * Sets only the local x, after the frame's updates, and keeps y and z.
 */
#include "display/BesideText.h"

#include "platform/core/GameObject.h"
#include "platform/render/TextRenderer.h"

using namespace Platform;

void BesideText::LateUpdate() {
    if (!text) {
        return;
    }
    const float width = text->Width();
    // For a width of 4 and a gap of 0.5, x becomes -2.5 when centred, -0.5 left-aligned and -4.5
    // right-aligned.
    float left = -width / 2;
    if (text->Alignment() == TextAlign::Left) {
        left = 0;
    } else if (text->Alignment() == TextAlign::Right) {
        left = -width;
    }
    const Vector3 at = GetGameObject().LocalPosition();
    GetGameObject().SetLocalPosition({left - gap, at.y, at.z});
}
