#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Platform {
class Engine;
}

namespace Platform::UI {
class Button;
class CanvasGroup;
class Image;
class InputField;
class ScrollRect;
class Slider;
class Text;
class Toggle;
} // namespace Platform::UI

namespace App::Demo {

// A screen with one of each interface control, to try the toolkit with a mouse or a finger:
// a counting button, toggles that lock and cover a list, a slider, a note field and a
// scrolling list whose rows report their taps.
class ControlsDemo final : public Platform::Component {
public:
    // Builds the screen as a new canvas (and the event system when the engine has none).
    static ControlsDemo& Build(Platform::Engine& engine);

    Platform::Ref<Platform::UI::Button> countButton;
    Platform::Ref<Platform::UI::Text> countText;
    Platform::Ref<Platform::UI::Toggle> lockToggle;
    Platform::Ref<Platform::UI::Toggle> coverToggle;
    Platform::Ref<Platform::UI::Slider> slider;
    Platform::Ref<Platform::UI::Text> sliderText;
    Platform::Ref<Platform::UI::InputField> noteField;
    Platform::Ref<Platform::UI::Text> noteText;
    Platform::Ref<Platform::UI::ScrollRect> list;
    Platform::Ref<Platform::UI::CanvasGroup> listGroup;
    Platform::Ref<Platform::UI::Image> listCover;
    Platform::Ref<Platform::UI::Text> statusText;

    int Taps() const { return taps; }
    // Called by the list's rows.
    void RowTapped(int row);

protected:
    void Start() override;

private:
    void ShowSliderValue(float value);
    void ShowCover(bool covered);

    int taps = 0;
};

} // namespace App::Demo
