#pragma once

#include "platform/core/Component.h"

#include <functional>
#include <string>

namespace Platform {
class GameObject;
}
namespace Platform::UI {
class Button;
class TextBase;
} // namespace Platform::UI

// One entry of an option list: the option's name, a mark while it is highlighted, and a button
// over the whole entry that highlights it.
class SelectOptionPanel : public Platform::Component {
public:
    // Scene configuration, from the entry template.
    Platform::GameObject* selectedIndicator = nullptr;
    Platform::UI::TextBase* nameText = nullptr;
    Platform::UI::Button* button = nullptr;

    // Shows the name and makes a tap call onClick with it; each entry is set up once.
    void Setup(const std::string& optionName, std::function<void(const std::string&)> onClick);
    void SetSelected(bool value);
};
