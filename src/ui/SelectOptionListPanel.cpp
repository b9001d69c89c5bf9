/*
 * Keeps two names, selected for the highlight and confirmed for the option in force. Taps reach
 * Select through each entry's callback and move only the first; ConfirmSelection copies it to the
 * second and then reports it. Disabling copies the other way. The map finds entries by name, while
 * order keeps their sequence, which a sorted map would lose.
 */
#include "ui/SelectOptionListPanel.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "ui/SelectOptionPanel.h"

using namespace Platform;

void SelectOptionListPanel::Fill(const std::vector<std::string>& options, OptionCallback onOptionSelected,
                                 const std::string& initial) {
    Clear();
    OnOptionSelected = std::move(onOptionSelected);
    // Set before the template check, so Selected and Confirmed report the initial option even when
    // no entry can be built.
    confirmed = initial;
    selected = initial;
    if (!panelTemplate || !panelsParent) {
        Log::Error("Option list \"" + GetGameObject().Name() + "\" has no entry template or parent");
        return;
    }
    for (const std::string& name : options) {
        if (panels.contains(name)) {
            Log::Warning("Option list \"" + GetGameObject().Name() + "\": the repeated option \"" + name +
                         "\" is left out");
            continue;
        }
        // The suffix counts the entries kept so far, so skipped names leave no gap: A, A, B gives
        // option.0 for A and option.1 for B.
        GameObject& object =
            GetEngine().Instantiate(panelTemplate, panelsParent, "option." + std::to_string(order.size()));
        auto* panel = object.GetComponent<SelectOptionPanel>();
        if (!panel) {
            Log::Error("The entry template of option list \"" + GetGameObject().Name() + "\" has no SelectOptionPanel");
            object.Destroy();
            continue;
        }
        panel->Setup(name, [this](const std::string& option) { Select(option); });
        panel->SetSelected(name == initial);
        panels.emplace(name, panel);
        order.push_back(name);
    }
}

void SelectOptionListPanel::Clear() {
    for (auto& [name, panel] : panels) {
        if (panel) {
            // Hidden at once, so that no control name finds it until it goes at the frame's end.
            panel->GetGameObject().SetActive(false);
            panel->GetGameObject().Destroy();
        }
    }
    panels.clear();
    order.clear();
}

SelectOptionPanel* SelectOptionListPanel::Panel(const std::string& option) const {
    const auto it = panels.find(option);
    return it == panels.end() ? nullptr : it->second.Get();
}

void SelectOptionListPanel::Select(const std::string& option) {
    if (SelectOptionPanel* old = selected.empty() ? nullptr : Panel(selected)) {
        old->SetSelected(false);
    }
    // Taken over even when no entry has this name; the old highlight is then gone and no entry is
    // marked.
    selected = option;
    if (SelectOptionPanel* panel = Panel(option)) {
        panel->SetSelected(true);
    }
}

void SelectOptionListPanel::SelectWithoutNotify(const std::string& option) {
    // Checked here because Select itself accepts unknown names.
    if (!panels.contains(option)) {
        Log::Message("List does not contains option:" + option);
        return;
    }
    Select(option);
    confirmed = option;
}

void SelectOptionListPanel::ConfirmSelection() {
    // Updated before the callback, so that code run from it reads the new option, and a screen
    // closed from it does not fall back to the old one.
    confirmed = selected;
    if (OnOptionSelected) {
        // Copies: the callback may refill this list.
        const OptionCallback callback = OnOptionSelected;
        callback(std::string(selected));
    }
}

std::vector<std::string> SelectOptionListPanel::Options() const { return order; }

// After a confirmation both names are equal and this changes nothing; otherwise it moves the
// highlight back to the option in force.
void SelectOptionListPanel::OnDisable() { Select(confirmed); }
