/*
 * Looks the rectangle up on the object at each call and keeps no reference.
 */
#include "platform/ui/UIBehaviour.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Platform::UI {

RectTransform& UIBehaviour::GetRectTransform() const { return RectTransform::Of(GetGameObject()); }

} // namespace Platform::UI
