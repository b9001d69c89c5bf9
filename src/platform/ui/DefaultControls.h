#pragma once

#include "platform/ui/Theme.h"

#include <string>

namespace Platform {
class Engine;
class GameObject;
} // namespace Platform

namespace Platform::UI {

class Button;
class Image;
class InputField;
class InterfaceCanvas;
class ScrollRect;
class Slider;
class Text;
class Toggle;

// Builds each control with its parts in the theme's look, for screens to place and restyle.
// Every control is a new child of parent with a rectangle of a sensible default size at the
// parent's centre. Call inside Engine::Build so that the scene's wiring precedes Awake.
class DefaultControls {
public:
    // A scene root that covers the screen.
    static InterfaceCanvas& CreateCanvas(Engine& engine, std::string name = "Canvas");
    // An opaque rounded surface that catches the pointer.
    static Image& CreatePanel(GameObject& parent, std::string name, const Theme& theme = Theme::Default());
    static Text& CreateText(GameObject& parent, std::string name, std::string text,
                            const Theme& theme = Theme::Default());
    // The label is the child "Label".
    static Button& CreateButton(GameObject& parent, std::string name, std::string label,
                                const Theme& theme = Theme::Default());
    // A box with a checkmark at the left, the label beside it.
    static Toggle& CreateToggle(GameObject& parent, std::string name, std::string label,
                                const Theme& theme = Theme::Default());
    // A horizontal track with a fill and a round handle.
    static Slider& CreateSlider(GameObject& parent, std::string name, const Theme& theme = Theme::Default());
    // The track, fill and handle of CreateSlider, for a slider of a derived kind on its own object.
    static void AddSliderParts(Slider& slider, const Theme& theme = Theme::Default());
    // Vertical scrolling; its content (the child "Viewport/Content") is a column that grows
    // with its children.
    static ScrollRect& CreateScrollView(GameObject& parent, std::string name, const Theme& theme = Theme::Default());
    static InputField& CreateInputField(GameObject& parent, std::string name, std::string placeholder,
                                        const Theme& theme = Theme::Default());

    // Gives a control made here the colours of theme; its sizes stay as they are.
    static void Restyle(Toggle& toggle, const Theme& theme);
    static void Restyle(Slider& slider, const Theme& theme);
    static void Restyle(InputField& field, const Theme& theme);
};

} // namespace Platform::UI
