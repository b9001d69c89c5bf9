#pragma once

#include "platform/math/Matrix.h"
#include "platform/math/Vector.h"
#include "platform/ui/PointerEventData.h"

#include <vector>

namespace Platform::UI {

class InterfaceCanvas;

// Finds what the pointer hits: the front-most graphic that catches the pointer at a screen
// point. Canvases are tried from the highest sort order down, objects from the last drawn to
// the first. A group that does not block raycasts lets the pointer through to what lies
// behind; a RectMask hides the parts of its children outside its rectangle.
class Raycaster {
public:
    static RaycastResult Raycast(const std::vector<InterfaceCanvas*>& canvases, Vector2 screen);

private:
    static GameObject* HitIn(GameObject& object, Vector2 screen, bool parentsBlock, const Matrix& parentWorld);
};

} // namespace Platform::UI
