#include "platform/render/Renderer.h"

#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"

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
    const Camera* camera = Camera::Main(engine);
    canvas.Clear(camera ? camera->BackgroundColor() : clearColor);
    std::vector<DrawPass*> ordered = passes;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const DrawPass* x, const DrawPass* y) { return x->Order() < y->Order(); });
    for (DrawPass* pass : ordered) {
        if (!HasPass(*pass)) {
            continue; // removed by an earlier pass of this frame
        }
        canvas.Save();
        pass->Draw(canvas);
        canvas.Restore();
    }
    art.EndFrame();
    ++framesDrawn;
}

} // namespace Platform
