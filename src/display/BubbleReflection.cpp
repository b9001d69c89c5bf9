/*
 * Compares the bubble's extent along the tube with the two edges and passes the results to a
 * material as fractions. Each frame it measures the bubble in world axes, picks x or y by the
 * vertical flag, and computes one fraction per edge.
 */
#include "display/BubbleReflection.h"

#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"

#include <cmath>

namespace Kalvimo::Scripts::Effects {

using namespace Platform;

namespace {
// Turning a size of (2, 1) by 90 degrees gives (-1, 2); the magnitudes make it (1, 2).
Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
} // namespace

const int BubbleReflection::TopPropId = Material::PropertyToId("_Top");
const int BubbleReflection::BottomPropId = Material::PropertyToId("_Bottom");

void BubbleReflection::Start() {
    transformCache = &GetGameObject();
    spriteRenderer = GetGameObject().GetComponent<SpriteRenderer>();
}

void BubbleReflection::Update() {
    if (!spriteRenderer || !topEdge || !bottomEdge) {
        return;
    }
    // Scale and drawn size both turned into world axes, as magnitudes: a tube turned upright
    // measures its bubble's length along world y.
    const Quaternion turn = Quaternion::AngleAxis(transformCache->EulerAngles().z, {0, 0, 1});
    scale = Abs(turn * transformCache->LocalScale());
    const Vector3 drawn = Abs(turn * Vector3(spriteRenderer->Size()));
    // Half extents, so that position plus or minus size gives the bubble's ends.
    size = {drawn.x * scale.x * 0.5f, drawn.y * scale.y * 0.5f, 0};
    position = transformCache->Position();

    const float p = vertical ? position.y : position.x;
    const float s = vertical ? size.y : size.x;
    const float t = vertical ? topEdge->Position().y : topEdge->Position().x;
    const float b = vertical ? bottomEdge->Position().y : bottomEdge->Position().x;
    // With the centre p at 4, half length s of 2 and the edge t at 5, the bubble spans 2 to 6 and
    // the result is 0.75: three quarters lie below the edge.
    const float topValue = p + s <= t ? 1.0f : 1.0f - 0.5f * (p + s - t) / s;
    // With p at 2, s of 2 and b at 1, the bubble spans 0 to 4 and a quarter lies below the edge,
    // giving 0.25.
    const float bottomValue = p - s >= b ? 0.0f : 0.5f * (s + b - p) / s;

    Material& material = (reflection ? reflection : spriteRenderer)->GetMaterial();
    material.SetFloat(TopPropId, topValue);
    material.SetFloat(BottomPropId, bottomValue);
}

} // namespace Kalvimo::Scripts::Effects
