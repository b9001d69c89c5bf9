#pragma once

#include "platform/core/Component.h"
#include "platform/render/Color.h"

namespace Platform {
class GameObject;
}
namespace Platform::UI {
class Button;
class Graphic;
} // namespace Platform::UI

// The level's hold control: a tap, Space or a volume key holds the reading or releases it.
// Keys act only while the level is in front and no text field has the keyboard. The button's
// face and glyph take the held colours, and the held mark shows, while the reading is held.
class HoldButton : public Platform::Component {
public:
    // Scene configuration.
    Platform::UI::Button* button = nullptr;
    Platform::UI::Graphic* face = nullptr;
    Platform::UI::Graphic* glyph = nullptr;
    Platform::GameObject* heldMark = nullptr;
    Platform::Color liveFace, liveGlyph, heldFace, heldGlyph;

    // Shows the colours again, after they changed.
    void Restyle() { Show(shownHeld); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool KeyPressed() const;
    void Show(bool held);

    bool shownHeld = true; // so the first frame assigns the look
};
