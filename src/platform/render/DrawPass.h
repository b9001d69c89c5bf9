#pragma once

namespace Platform {

class Canvas;

// Something drawn once per frame onto the screen canvas: the world's sprites and text, an
// interface canvas. The renderer runs its passes in ascending Order().
class DrawPass {
public:
    virtual ~DrawPass() = default;
    virtual int Order() const = 0;
    virtual void Draw(Canvas& canvas) = 0;
    // Whether Draw onto canvas would now draw exactly what its last Draw did, so that the
    // renderer may keep that drawing instead. Only a pass that can tell cheaply says yes.
    virtual bool DrawsAsBefore(const Canvas& /*canvas*/) { return false; }
};

// Conventional orders: the world first, then interface canvases by their sort order.
inline constexpr int WorldDrawOrder = 0;
inline constexpr int InterfaceDrawOrder = 1000;

} // namespace Platform
