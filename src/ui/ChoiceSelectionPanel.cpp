/*
 * Keeps a picker's entries in the selected language and turns a confirmed name back into an index
 * for the subclass. FillOptions rebuilds the names at Start and on each locale change and gives
 * them to the list panel with ChoiceSelected as the callback. The names keep the order of keys, so
 * a position in options is the index of the choice.
 */
#include "ui/ChoiceSelectionPanel.h"

#include "platform/core/Engine.h"
#include "platform/i18n/LocalizationService.h"
#include "ui/SelectOptionListPanel.h"
#include "ui/UIScreen.h"

#include <algorithm>

using Platform::LocalizationService;

std::string ChoiceSelectionPanel::Name(const Platform::Engine& engine, const char* table, const char* key) {
    const auto* service = engine.GetModule<LocalizationService>();
    return service ? service->GetString(table, key) : std::string(key);
}

void ChoiceSelectionPanel::Start() {
    FillOptions();
    if (auto* service = GetEngine().GetModule<LocalizationService>()) {
        service->OnSelectedLocaleChanged.Remove(this);
        service->OnSelectedLocaleChanged.Add(this, [this](const Platform::Locale&) { FillOptions(); });
    }
}

void ChoiceSelectionPanel::OnDestroy() {
    if (auto* service = GetEngine().GetModule<LocalizationService>()) {
        service->OnSelectedLocaleChanged.Remove(this);
    }
}

void ChoiceSelectionPanel::FillOptions() {
    options.clear();
    for (const char* key : keys) {
        options.push_back(Name(GetEngine(), table, key));
    }
    if (selectOptionListPanel) {
        // A negative index becomes a huge size_t, so the single comparison below catches both ends
        // of the range and passes an empty name.
        const size_t chosen = static_cast<size_t>(Chosen());
        selectOptionListPanel->Fill(
            options, [this](const std::string& name) { ChoiceSelected(name); },
            chosen < options.size() ? options[chosen] : std::string());
    }
}

void ChoiceSelectionPanel::ChoiceSelected(const std::string& name) {
    // The names need to differ: the search stops at the first match, so of two equal names the
    // lower index is chosen. An unknown name chooses nothing, yet the screen still closes.
    const auto it = std::find(options.begin(), options.end(), name);
    if (it != options.end()) {
        Choose(static_cast<int>(it - options.begin()));
    }
    UIScreen::CloseScreenOf(*this);
}
