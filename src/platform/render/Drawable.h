#pragma once

#include "platform/core/Component.h"
#include "platform/render/Affine.h"
#include "platform/render/SortingLayers.h"

#include <string>

namespace Platform {

class ArtCache;
class Canvas;

// What the world pass hands each drawable.
struct WorldDrawContext {
    Canvas& canvas;
    ArtCache& art;
    // World units to canvas pixels through the main camera.
    Affine worldToCanvas;
};

// A component that the world pass draws through the main camera while it is active and
// enabled, ordered by sorting layer, then order in layer, then scene order.
class Drawable : public Component {
public:
    const std::string& SortingLayerName() const { return sortingLayerName; }
    void SetSortingLayerName(std::string name) { sortingLayerName = std::move(name); }
    // Higher draws later (on top) within the layer.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    // Draws with context.canvas's state saved around the call.
    virtual void DrawWorld(const WorldDrawContext& context) = 0;

private:
    std::string sortingLayerName{SortingLayers::DefaultLayer};
    int sortingOrder = 0;
};

} // namespace Platform
