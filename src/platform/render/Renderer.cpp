/*
 * Draws a frame by recording the passes into a display list, comparing it with the last one and
 * repainting just the rectangles that differ. When the canvas still shows the last frame and no
 * pass changed, DrawFrame() stops before recording. Otherwise it records, collects damage, updates
 * the flattened underlay and paints, in that order; damage and underlay are worked out against the
 * old frame, so the swap comes last.
 */
#include "platform/render/Renderer.h"

#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/DisplayListDiff.h"

#include <algorithm>

namespace Platform {

// layers and art are declared before world, so they exist when they are passed to it. Added first,
// world draws before later passes of equal order.
Renderer::Renderer(const Engine& engine) : world(engine, layers, art) { AddPass(world); }

Renderer::~Renderer() = default;

void Renderer::AddPass(DrawPass& pass) {
    if (!HasPass(pass)) {
        passes.push_back(&pass);
    }
}

void Renderer::RemovePass(DrawPass& pass) { std::erase(passes, &pass); }

bool Renderer::HasPass(const DrawPass& pass) const {
    return std::find(passes.begin(), passes.end(), &pass) != passes.end();
}

void Renderer::Draw() {
    if (target) {
        DrawFrame(*target);
    }
}

void Renderer::DrawFrame(Canvas& canvas) {
    const bool whole = damageAll || !partial || &canvas != drawnOn || !canvas.KeepsPixels() ||
                       frame.Width() != canvas.Width() || frame.Height() != canvas.Height();
    const Camera* camera = world.MainCamera();
    const Color background = camera ? camera->BackgroundColor() : clearColor;
    // The loop below runs over this copy because a pass may change the list while it draws; one
    // added then waits for the next frame.
    ordered.assign(passes.begin(), passes.end());
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const DrawPass* x, const DrawPass* y) { return x->Order() < y->Order(); });
    if (!whole && DrawsAsBefore(canvas, background)) {
        // What recording each pass again would make: the last frame, and nothing to draw.
        damage.Clear();
        FollowUnderlay(canvas, frame.Ops().size());
        EndFrame();
        return;
    }
    recorder.Begin(canvas, recording, whole ? nullptr : &frame);
    recorder.BeginGroup(this);
    recorder.Clear(background);
    drawnPasses.clear();
    for (DrawPass* pass : ordered) {
        if (!HasPass(*pass)) {
            continue; // removed by an earlier pass of this frame
        }
        recorder.BeginGroup(pass);
        if (whole || !pass->DrawsAsBefore(canvas) || !recording.CopyGroup(frame, pass)) {
            recorder.Save();
            pass->Draw(recorder);
            recorder.Restore();
        }
        drawnPasses.push_back(pass);
    }
    damage.Clear();
    if (whole) {
        damage.Add(recording.Frame());
    } else {
        AddChanges(frame, recording, damage);
    }
    // Comes before painting so that a raster holding changed operations is gone before any
    // rectangle is filled from it; the 0 for a whole frame drops it in any case.
    FollowUnderlay(canvas, whole ? 0 : SamePrefix(frame, recording));
    for (const PixelRect& area : damage.Rects()) {
        DrawUnderlay(canvas, area);
        recording.Draw(canvas, area, underlayOps);
    }
    std::swap(frame, recording);
    drawnOn = &canvas;
    drawnBackground = background;
    damageAll = false;
    EndFrame();
}

bool Renderer::DrawsAsBefore(Canvas& canvas, const Color& background) {
    return background == drawnBackground && ordered == drawnPasses &&
           std::all_of(ordered.begin(), ordered.end(), [&](DrawPass* pass) { return pass->DrawsAsBefore(canvas); });
}

void Renderer::EndFrame() {
    art.EndFrame();
    ++framesDrawn;
}

void Renderer::FollowUnderlay(Canvas& canvas, size_t same) {
    if (same < underlayOps) {
        underlay.reset();
        underlayOps = 0;
    }
    // A ring of the last 30 counts: the 31st call overwrites the first slot. With counts of 40, 40
    // and 12 in it, only the first 12 operations held still throughout, hence the minimum below.
    recentSame[framesSame++ % recentSame.size()] = same;
    if (underlay || framesSame < recentSame.size()) {
        return;
    }
    // It pays only for more than the clear, and only while frames are redrawn in part.
    const size_t steady = *std::min_element(recentSame.begin(), recentSame.end());
    if (steady >= 2 && partial) {
        underlay = recording.Flatten(canvas, steady);
        underlayOps = underlay ? steady : 0;
    }
}

void Renderer::DrawUnderlay(Canvas& canvas, const PixelRect& area) const {
    if (!underlay) {
        return;
    }
    // The raster has the frame's size, so with the transform reset the source and destination are
    // the same rectangle.
    const auto x = static_cast<float>(area.x), y = static_cast<float>(area.y);
    const auto w = static_cast<float>(area.width), h = static_cast<float>(area.height);
    canvas.Save();
    canvas.ResetTransform();
    canvas.SetGlobalAlpha(1);
    canvas.DrawImageRegion(*underlay, x, y, w, h, x, y, w, h);
    canvas.Restore();
}

void Renderer::RedrawLastFrame(Canvas& canvas) const { frame.Draw(canvas, frame.Frame()); }

} // namespace Platform
