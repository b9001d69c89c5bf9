#pragma once

#include "platform/render/Affine.h"
#include "platform/render/DrawPass.h"

#include <optional>
#include <string>
#include <vector>

namespace Platform {

class ArtCache;
class Camera;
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
    // Yes while no object's transform, no part of the hierarchy, no sorting layer and no
    // drawable changed, and the camera shows the same.
    bool DrawsAsBefore(const Canvas& canvas) override;

    // The first active and enabled camera of the scene, as Camera::Main finds it.
    const Camera* MainCamera();
    // The drawables of the last Draw in the order they were drawn.
    const std::vector<Drawable*>& LastDrawn() const { return drawn; }

private:
    // The enabled drawables in scene order and the first camera; they change only with the
    // hierarchy, so they are looked for again only then.
    void FindDrawables();
    // World units to canvas pixels through the camera, nullopt without one.
    std::optional<Affine> View(const Canvas& canvas);

    struct Item {
        int layer;
        int order;
        int sceneIndex;
        Drawable* drawable;
    };

    const Engine& engine;
    SortingLayers& layers;
    ArtCache& art;
    std::vector<Drawable*> drawables;
    const Camera* camera = nullptr;
    long foundAt = -1; // the engine's HierarchyChanges() when they were looked for
    std::vector<Item> items;
    std::vector<Drawable*> drawn;
    // What the last Draw drew from.
    long drawnAt = -1; // the engine's SceneChanges()
    std::optional<Affine> drawnView;
    std::vector<std::string> drawnLayers;
};

} // namespace Platform
