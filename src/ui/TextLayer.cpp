/*
 * Hands the layer and order over once, at start; later changes to the fields have no effect.
 */
#include "ui/TextLayer.h"

#include "platform/core/GameObject.h"
#include "platform/render/Drawable.h"

void TextLayer::Start() {
    if (auto* renderer = GetGameObject().GetComponent<Platform::Drawable>()) {
        renderer->SetSortingLayerName(layer);
        renderer->SetSortingOrder(order);
    }
}
