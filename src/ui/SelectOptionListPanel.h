#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Platform {
class GameObject;
}

class SelectOptionPanel;

// A picker's list: one entry per option name, a highlight that a tap moves, and the option in
// force, which changes only when the screen's confirm control calls ConfirmSelection. Closing
// the screen any other way drops the highlight.
class SelectOptionListPanel : public Platform::Component {
public:
    using OptionCallback = std::function<void(const std::string&)>;

    // Scene configuration: builds one entry (an object with a SelectOptionPanel) under the
    // given object; the entry's index in the list is its object's name suffix ("option.0").
    std::function<void(Platform::GameObject&)> panelTemplate;
    Platform::GameObject* panelsParent = nullptr;

    // Replaces every entry by one per name, in order; initial is in force and highlighted. A
    // name that repeats an earlier one is left out with a log line.
    void Fill(const std::vector<std::string>& options, OptionCallback onOptionSelected, const std::string& initial);
    // Moves the highlight only.
    void Select(const std::string& option);
    // Highlights an option and puts it in force without the callback; a name without an entry is
    // logged and changes nothing.
    void SelectWithoutNotify(const std::string& option);
    // Puts the highlight in force and passes it to the callback, also when it was in force.
    void ConfirmSelection();

    const std::string& Selected() const { return selected; }
    const std::string& Confirmed() const { return confirmed; }
    // The entries' names in list order.
    std::vector<std::string> Options() const;

protected:
    void OnDisable() override;

private:
    SelectOptionPanel* Panel(const std::string& option) const;
    void Clear();

    std::map<std::string, Platform::Ref<SelectOptionPanel>> panels;
    std::vector<std::string> order;
    OptionCallback OnOptionSelected;
    std::string confirmed;
    std::string selected;
};
