#pragma once

#include "platform/core/Component.h"

namespace Platform {
class GameObject;
}
namespace Platform::UI {
class TextBase;
}

// Shares the middle of the level's top bar between the unit's sign and the held mark: alone,
// each is centred; together, the sign ends a gap before the middle and the mark starts a gap
// after it. Sits on the bar; both are the bar's children.
class HeldMarkLayout : public Platform::Component {
public:
    // Scene configuration.
    Platform::GameObject* mark = nullptr;
    Platform::GameObject* unit = nullptr; // stretched across the bar between the buttons
    Platform::UI::TextBase* unitText = nullptr;
    float unitInset = 0; // from the bar's edges to the unit's rectangle
    float gap = 0;

protected:
    void LateUpdate() override;

private:
    int arranged = -1; // how the two were last placed
};
