#pragma once

#include "platform/core/Component.h"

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
    float WidthOf(const Platform::UI::TextBase& text) const;
};
