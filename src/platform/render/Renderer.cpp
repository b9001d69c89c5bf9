#include "platform/render/Renderer.h"

#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/DisplayListDiff.h"

#include <algorithm>

namespace Platform {

Renderer::Renderer(const Engine& engine_) : engine(engine_), world(engine_, layers, art) { AddPass(world); }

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
    recorder.Begin(canvas, recording);
    recorder.BeginGroup(this);
    const Camera* camera = Camera::Main(engine);
    recorder.Clear(camera ? camera->BackgroundColor() : clearColor);
    std::vector<DrawPass*> ordered = passes;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const DrawPass* x, const DrawPass* y) { return x->Order() < y->Order(); });
    for (DrawPass* pass : ordered) {
        if (!HasPass(*pass)) {
            continue; // removed by an earlier pass of this frame
        }
        recorder.BeginGroup(pass);
        recorder.Save();
        pass->Draw(recorder);
        recorder.Restore();
    }
    damage.Clear();
    const bool whole = damageAll || !partial || &canvas != drawnOn || !canvas.KeepsPixels() ||
                       frame.Width() != recording.Width() || frame.Height() != recording.Height();
    if (whole) {
        damage.Add(recording.Frame());
    } else {
        AddChanges(frame, recording, damage);
    }
    for (const PixelRect& area : damage.Rects()) {
        recording.Draw(canvas, area);
    }
    std::swap(frame, recording);
    drawnOn = &canvas;
    damageAll = false;
    art.EndFrame();
    ++framesDrawn;
}

void Renderer::RedrawLastFrame(Canvas& canvas) const { frame.Draw(canvas, frame.Frame()); }

} // namespace Platform
