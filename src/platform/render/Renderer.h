#pragma once

#include "platform/core/EngineModule.h"
#include "platform/render/ArtCache.h"
#include "platform/render/DamageRegion.h"
#include "platform/render/DisplayList.h"
#include "platform/render/DrawPass.h"
#include "platform/render/RecordingCanvas.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/WorldPass.h"

#include <array>
#include <memory>
#include <vector>

namespace Platform {

class Canvas;
class Engine;

// Owns the frame's drawing. Each frame it clears to the main camera's background and runs the
// registered passes in ascending Order() (equal orders in the order they were added), each
// with the canvas state saved around it. The world pass (sprites and world-space text through
// the main camera, order WorldDrawOrder) is built in.
//
// The passes draw into a recording, which is compared with the last frame's: only the pixels
// where the two differ are drawn again on the canvas the backend set, which keeps the rest from
// the frame before. A frame where nothing changed draws nothing (FrameDamage() is empty); a
// new canvas or size, or DamageAll(), draws everything. A pass that draws as before
// (DrawPass::DrawsAsBefore) is not run: its part of the last recording is kept.
//
//   auto& renderer = *engine.GetModule<Renderer>();
//   renderer.AddPass(myPass);    // e.g. in OnEnable, with Order() InterfaceDrawOrder + n
//   renderer.RemovePass(myPass); // in OnDisable, before the pass goes away
class Renderer final : public EngineModule {
public:
    explicit Renderer(const Engine& engine);
    ~Renderer() override;

    // The canvas the following frames draw into; nullptr skips drawing (a headless run that
    // takes no screenshot). The backend keeps it alive while it is set.
    void SetCanvas(Canvas* canvas) { target = canvas; }
    Canvas* GetCanvas() const { return target; }
    // A canvas for measuring text between frames, when none is drawn into (the backend keeps it
    // alive while it is set). MeasuringCanvas(): the frame's canvas, or else that one, or nullptr.
    void SetMeasuringCanvas(Canvas* canvas) { measuring = canvas; }
    Canvas* MeasuringCanvas() const { return target ? target : measuring; }

    // Passes are not owned. Adding a pass twice keeps one entry; removing an absent pass does
    // nothing. A pass added or removed while a frame draws takes effect from the next pass on.
    void AddPass(DrawPass& pass);
    void RemovePass(DrawPass& pass);
    bool HasPass(const DrawPass& pass) const;

    SortingLayers& Layers() { return layers; }
    // Rasterised artwork, shared by every pass.
    ArtCache& Art() { return art; }
    const WorldPass& World() const { return world; }

    // Colour of the frame when the scene has no camera.
    void SetClearColor(const Color& color) { clearColor = color; }

    // Draws one frame into canvas now; Draw() does this with the canvas set.
    void DrawFrame(Canvas& canvas);
    long FramesDrawn() const { return framesDrawn; }

    // The rectangles the last frame drew, in device pixels; empty when nothing changed, and
    // for a frame that drew everything the whole canvas.
    const std::vector<PixelRect>& FrameDamage() const { return damage.Rects(); }
    // The next frame records every pass afresh and draws everything: what the canvas shows was
    // lost or changed outside, or something every pass draws from changed.
    void DamageAll() { damageAll = true; }
    // Off, every frame draws everything (as a check, or to measure).
    void SetPartialRedraw(bool on) { partial = on; }
    bool PartialRedraw() const { return partial; }
    // Draws the last frame whole onto canvas, which must have its size; the images it drew
    // must still be alive (until the next frame or a change of artwork).
    void RedrawLastFrame(Canvas& canvas) const;

    void Draw() override;

    // Frames the bottom of the frame must stay unchanged before it is flattened (see FollowUnderlay).
    static constexpr int SteadyFrames = 30;

private:
    // Whether the frame would record as the last one did: the same background, the same passes
    // in the same order, each drawing as before.
    bool DrawsAsBefore(Canvas& canvas, const Color& background);
    void EndFrame();
    // The operations at the bottom of the frame that have not changed for SteadyFrames frames
    // (the board, the vials behind the bubbles) are flattened into one opaque raster of the
    // frame's size, which a redrawn rectangle copies instead of drawing them all again; it goes
    // when one of them changes. same: how many operations from the first this frame drew as the
    // last did.
    void FollowUnderlay(Canvas& canvas, size_t same);
    void DrawUnderlay(Canvas& canvas, const PixelRect& area) const;

    SortingLayers layers;
    ArtCache art;
    WorldPass world;
    std::vector<DrawPass*> passes;      // in the order added
    std::vector<DrawPass*> ordered;     // the frame's passes in the order they draw
    std::vector<DrawPass*> drawnPasses; // those the last recording drew, in that order
    Color drawnBackground;
    Canvas* target = nullptr;
    Canvas* measuring = nullptr;
    Color clearColor{0, 0, 0, 1};
    long framesDrawn = 0;
    RecordingCanvas recorder;
    DisplayList frame;     // what the canvas shows
    DisplayList recording; // the frame being made
    DamageRegion damage;
    const Canvas* drawnOn = nullptr;
    bool damageAll = true;
    bool partial = true;
    std::unique_ptr<Image> underlay;
    size_t underlayOps = 0;                        // the operations it stands for
    std::array<size_t, SteadyFrames> recentSame{}; // same of the last frames
    size_t framesSame = 0;                         // into recentSame, counting
};

} // namespace Platform
