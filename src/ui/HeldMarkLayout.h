#pragma once

#include "platform/core/Component.h"
#include "platform/render/Canvas.h"

#include <string>

namespace Platform {
class GameObject;
}
namespace Platform::UI {
class TextBase;
}

// Shares the middle of the level's top bar between the unit's sign and the held mark, a pill
// as wide as its word: alone, each is centred; together, they stand side by side, centred as a
// pair. Follows the texts' measured widths, so a language or unit with longer words still fits.
// Sits on the bar; both are the bar's children.
class HeldMarkLayout : public Platform::Component {
public:
    // Scene configuration.
    Platform::GameObject* mark = nullptr;
    Platform::UI::TextBase* markText = nullptr;
    Platform::GameObject* unit = nullptr; // stretched across the bar between the buttons
    Platform::UI::TextBase* unitText = nullptr;
    float unitInset = 0;   // from the bar's edges to the unit's rectangle
    float gap = 0;         // between the sign and the mark
    float markPadding = 0; // from the pill's ends to its word
    float minMarkWidth = 0;

protected:
    void LateUpdate() override;

private:
    // A text's last measured width, kept until its text or font changes: measuring goes
    // through the backend's text stack, too dear for every frame of a level at rest.
    struct Measured {
        std::string text;
        float fontSize = 0;
        Platform::FontWeight weight{};
        float width = 0;
    };

    float WidthOf(const Platform::UI::TextBase& text, Measured& last) const;

    Measured markMeasured;
    Measured unitMeasured;
};
