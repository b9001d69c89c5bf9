/*
 * Starts the forced layout pass at its own object's rectangle on each call.
 */
#include "ui/TransformLayoutRebuilder.h"

#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

void TransformLayoutRebuilder::RebuildLayout() {
    Platform::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(Platform::UI::RectTransform::Of(GetGameObject()));
}
