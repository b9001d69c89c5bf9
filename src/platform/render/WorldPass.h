#pragma once

#include "platform/render/DrawPass.h"

#include <vector>

namespace Platform {

class ArtCache;
class Drawable;
class Engine;
class SortingLayers;

// Draws every active drawable of the scene through the main camera, ordered by sorting layer,
// order in layer and scene order. Nothing is drawn while the scene has no camera.
class WorldPass final : public DrawPass {
public:
    WorldPass(const Engine& engine, SortingLayers& layers, ArtCache& art);

    int Order() const override { return WorldDrawOrder; }
    void Draw(Canvas& canvas) override;

    // The drawables of the last Draw in the order they were drawn.
    const std::vector<Drawable*>& LastDrawn() const { return drawn; }

private:
    struct Item {
        int layer;
        int order;
        int sceneIndex;
        Drawable* drawable;
    };

    const Engine& engine;
    SortingLayers& layers;
    ArtCache& art;
    std::vector<Item> items;
    std::vector<Drawable*> drawn;
};

} // namespace Platform
