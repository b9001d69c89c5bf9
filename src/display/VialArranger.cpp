#include "display/VialArranger.h"

#include "display/BoardSetter.h"
#include "display/CameraSizeFitter.h"
#include "display/LayoutManager.h"
#include "display/UprightTurn.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "ui/SafeAreaManager.h"

#include <algorithm>

using namespace Platform;
using Kalvimo::Scripts::UI::SafeAreaManager;

namespace {

Rect Intersection(const Rect& a, const Rect& b) {
    const float x = std::max(a.XMin(), b.XMin()), y = std::max(a.YMin(), b.YMin());
    return {x, y, std::max(0.0f, std::min(a.XMax(), b.XMax()) - x), std::max(0.0f, std::min(a.YMax(), b.YMax()) - y)};
}

// How many pixels a world unit gets when an arrangement fills the area.
float PixelsPerUnit(const Arrangement& arrangement, const Rect& area) {
    return std::min(area.width / arrangement.size.x, area.height / arrangement.size.y);
}

// What is left of free without the band of a bar across its upper or lower half.
Rect Without(const Rect& free, const UI::RectTransform* bar) {
    if (!bar || !bar->GetGameObject().ActiveInHierarchy()) {
        return free;
    }
    const Rect r = bar->ScreenRect();
    float top = free.YMax(), bottom = free.YMin();
    if (r.Center().y >= free.Center().y) {
        top = std::min(top, r.YMin());
    } else {
        bottom = std::max(bottom, r.YMax());
    }
    return {free.x, bottom, free.width, std::max(0.0f, top - bottom)};
}

// The room's box in world units around centre, reaching to the free area's edge (world units)
// where it may; an empty free area reaches nowhere.
Rect Reached(const ReadoutRoom& room, const Vector3& centre, const Rect& free) {
    float bottom = centre.y + room.box.YMin(), top = centre.y + room.box.YMax();
    if (free.height > 0 && room.reach == ReadoutRoom::Reach::Down) {
        bottom = std::min(bottom, free.YMin());
    } else if (free.height > 0 && room.reach == ReadoutRoom::Reach::Up) {
        top = std::max(top, free.YMax());
    }
    return {centre.x + room.box.x, bottom, room.box.width, top - bottom};
}

} // namespace

// Until the first fit, each layout stands in its first arrangement around the object, so that no
// two vials' bodies overlap in the first physics steps.
void VialArranger::Awake() {
    for (const auto& choices : layouts) {
        if (!choices.empty()) {
            Place(choices.front(), GetGameObject().Position(), {});
        }
    }
}

void VialArranger::Place(const Arrangement& arrangement, const Vector3& centre, const Rect& free) {
    for (const auto& [object, offset] : arrangement.places) {
        object->SetPosition({centre.x + offset.x, centre.y + offset.y, object->Position().z});
    }
    // A readout without a room here turns where it is.
    for (const auto& choices : layouts) {
        for (const Arrangement& other : choices) {
            for (const ReadoutRoom& room : other.rooms) {
                if (auto* turn = room.readout->GetComponent<UprightTurn>()) {
                    turn->room.reset();
                }
            }
        }
    }
    for (const ReadoutRoom& room : arrangement.rooms) {
        auto* turn = room.readout->GetComponent<UprightTurn>();
        const GameObject* parent = room.readout->Parent();
        if (!turn || !parent) {
            continue;
        }
        const Rect box = Reached(room, centre, free);
        if (turn->room && turn->room->height >= box.height) {
            continue;
        }
        // In the readout's parent's units, where its turn takes it.
        const Vector3 at = parent->InverseTransformPoint({box.x, box.y, 0});
        turn->room = Rect{at.x, at.y, box.width, box.height};
    }
}

void VialArranger::Start() {
    if (BoardSetter::Instance) {
        BoardSetter::Instance->OnBeforeChangePosition.Remove(this);
        BoardSetter::Instance->OnBeforeChangePosition.Add(this, [this] { Arrange(); });
    }
}

void VialArranger::OnDestroy() {
    if (BoardSetter::Instance) {
        BoardSetter::Instance->OnBeforeChangePosition.Remove(this);
    }
}

Rect VialArranger::FreeArea() const {
    const Screen& screen = GetEngine().GetScreen();
    const Rect full{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    const Rect safe = Intersection(SafeAreaManager::Instance ? SafeAreaManager::Instance->SafeArea : full, full);
    Rect free = safe;
    for (const UI::RectTransform* bar : keepClear) {
        free = Without(free, bar);
    }
    for (const UI::RectTransform* band : preferClear) {
        if (const Rect less = Without(free, band); less.height >= safe.height / 2) {
            free = less;
        }
    }
    return free;
}

VialArranger::Fitted VialArranger::Now() const {
    const Screen& screen = GetEngine().GetScreen();
    return {screen.width, screen.height, FreeArea(), LayoutManager::LayoutIndex()};
}

void VialArranger::LateUpdate() {
    if (Now() != fitted && BoardSetter::Instance) {
        BoardSetter::Instance->UpdateBorders();
    }
}

void VialArranger::Arrange() {
    fitted = Now();
    const Rect& free = fitted.free;
    Camera* camera = Camera::Main(GetEngine());
    const bool known = fitted.layout >= 0 && fitted.layout < static_cast<int>(layouts.size());
    if (!camera || !fitter || !known || !(free.width > 0 && free.height > 0)) {
        CoverView();
        return;
    }
    const auto& choices = layouts[static_cast<size_t>(fitted.layout)];
    const auto best = std::max_element(choices.begin(), choices.end(), [&free](const auto& a, const auto& b) {
        return PixelsPerUnit(a, free) < PixelsPerUnit(b, free);
    });
    if (best == choices.end()) {
        CoverView();
        return;
    }
    // The camera's fit then shows exactly the height that gives the box that many pixels.
    const float height = static_cast<float>(fitted.height);
    fitter->targetSize = height / (2 * PixelsPerUnit(*best, free));
    fitter->minAspect = static_cast<float>(fitted.width) / height;
    fitter->UpdateSize();

    arranged = static_cast<int>(best - choices.begin());
    const Vector3 low = camera->ScreenToWorldPoint({free.XMin(), free.YMin(), 0});
    const Vector3 high = camera->ScreenToWorldPoint({free.XMax(), free.YMax(), 0});
    Place(*best, camera->ScreenToWorldPoint({free.Center().x, free.Center().y, 0}),
          {low.x, low.y, high.x - low.x, high.y - low.y});
    CoverView();
}

// The board's art is drawn for the view's own size, so it reaches every edge of any window.
void VialArranger::CoverView() {
    Camera* camera = Camera::Main(GetEngine());
    if (!background || !camera) {
        return;
    }
    const float halfHeight = camera->OrthographicSize();
    background->SetSize({2 * halfHeight * camera->Aspect() + 0.1f, 2 * halfHeight + 0.1f});
    const Vector3 at = camera->GetGameObject().Position();
    background->GetGameObject().SetPosition({at.x, at.y, background->GetGameObject().Position().z});
}
