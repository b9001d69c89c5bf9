#pragma once

#include "platform/core/Component.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector.h"

#include <utility>
#include <vector>

class CameraSizeFitter;

namespace Platform {
class GameObject;
class SpriteRenderer;
namespace UI {
class RectTransform;
}
} // namespace Platform

// Where a readout goes while the texts are turned a quarter: a box in world units from the
// arrangement's centre, clear of the vials and of the other rooms, which may reach on up or down
// as far as the free area does. Of a readout's rooms it takes the longest.
struct ReadoutRoom {
    enum class Reach { None, Up, Down };
    Platform::GameObject* readout = nullptr;
    Platform::Rect box;
    Reach reach = Reach::None;
};

// One way to place a layout's objects: each one's world offset from the centre of a box of
// size world units that holds them all (margins included). Applied in order, so a parent goes
// before its children.
struct Arrangement {
    Platform::Vector2 size;
    std::vector<std::pair<Platform::GameObject*, Platform::Vector2>> places;
    std::vector<ReadoutRoom> rooms;
};

// Fits the level to the screen: of the arrangements of the layout in force (a column for tall
// screens, a row for wide ones), takes the one drawn largest in the part of the safe area that
// the interface's bars leave free, zooms the camera so that its box fills that part, centres it
// there and stretches the board's background over the whole view. It moves things only inside a
// board move, so the bubbles keep their place in their vials; a change of the screen, the safe
// area, the bars or the layout starts one.
class VialArranger : public Platform::Component {
public:
    // By layout index.
    std::vector<std::vector<Arrangement>> layouts;
    CameraSizeFitter* fitter = nullptr;
    Platform::SpriteRenderer* background = nullptr;
    // Bars across the top or the bottom of the safe area that nothing may sit under.
    std::vector<Platform::UI::RectTransform*> keepClear;
    // Bands kept clear as well where that leaves the vials half the safe area's height or more:
    // where messages pop up.
    std::vector<Platform::UI::RectTransform*> preferClear;

    // The safe area within the screen, less the bars, in screen pixels.
    Platform::Rect FreeArea() const;
    // Which of the layout's arrangements is in force (0 the first), -1 before the first fit.
    int ArrangementInForce() const { return arranged; }

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct Fitted {
        int width = 0;
        int height = 0;
        Platform::Rect free;
        int layout = -1;
        bool operator==(const Fitted&) const = default;
    };
    Fitted Now() const;
    void Arrange();
    // free: the free area in world units, to whose edges rooms may reach.
    void Place(const Arrangement& arrangement, const Platform::Vector3& centre, const Platform::Rect& free);
    void CoverView();

    Fitted fitted;
    int arranged = -1;
};
