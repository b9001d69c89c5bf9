#pragma once

#include "platform/core/Component.h"
#include "platform/render/Affine.h"
#include "platform/render/SortingLayers.h"

#include <string>
#include <utility>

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
//
// Its drawing may follow only its object's transform (and those above it), the camera, and its
// own state: each setter of that state marks it changed, so that a frame in which nothing
// changed keeps the world's last drawing instead of drawing it again.
class Drawable : public Component {
public:
    const std::string& SortingLayerName() const { return sortingLayerName; }
    void SetSortingLayerName(std::string name) { Change(sortingLayerName, std::move(name)); }
    // Higher draws later (on top) within the layer.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { Change(sortingOrder, order); }

    // Draws with context.canvas's state saved around the call.
    virtual void DrawWorld(const WorldDrawContext& context) = 0;

    // Whether its own state changed since the world pass last drew it; the pass clears it.
    virtual bool ChangedSinceDrawn() const { return changed; }
    void MarkDrawn() { changed = false; }

protected:
    void MarkChanged() { changed = true; }
    // Sets field to value, marking the drawable changed when that changes it.
    template <typename T, typename V>
    void Change(T& field, V&& value) {
        if (!(field == value)) {
            field = std::forward<V>(value);
            changed = true;
        }
    }

private:
    std::string sortingLayerName{SortingLayers::DefaultLayer};
    int sortingOrder = 0;
    bool changed = true;
};

} // namespace Platform
