/*
 * Builds the list by resolving one shared string once per available locale, and keeps name and
 * locale pairs to turn a picked name back into its locale. A pick sets the service's locale and
 * closes the screen; each change event from the service marks the selected name in the list.
 */
#include "ui/LocalizationPanel.h"

#include "platform/core/Engine.h"
#include "platform/i18n/LocalizationService.h"
#include "ui/SelectOptionListPanel.h"
#include "ui/UIScreen.h"

#include <algorithm>

using Platform::LocalizationService;

void LocalizationPanel::Start() {
    auto* service = GetEngine().GetModule<LocalizationService>();
    // Emptied so that a repeated start does not add the pairs twice.
    nameToLocalDict.clear();
    std::vector<std::string> names;
    if (service) {
        for (const Platform::Locale& locale : service->AvailableLocales()) {
            localeLocalizedName.localeOverride = locale.code;
            std::string name = service->Resolve(localeLocalizedName);
            // A pick comes back as a name alone, so two locales with equal names could not be told
            // apart; the later one is left out of both lists.
            if (std::find(names.begin(), names.end(), name) == names.end()) {
                // Copied before the next line moves the string away.
                names.push_back(name);
                nameToLocalDict.emplace_back(std::move(name), locale);
            }
        }
    }
    // Must come before SelectedName() below, which resolves the same string and would otherwise
    // use the last locale of the loop.
    localeLocalizedName.localeOverride.reset();
    if (selectOptionListPanel) {
        selectOptionListPanel->Fill(
            names, [this](const std::string& name) { OnLocaleSelected(name); }, SelectedName());
    }
    if (service) {
        service->OnSelectedLocaleChanged.Remove(this);
        service->OnSelectedLocaleChanged.Add(this, [this](const Platform::Locale& l) { SelectLocaleWithoutNotify(l); });
    }
}

void LocalizationPanel::OnDestroy() {
    if (auto* service = GetEngine().GetModule<LocalizationService>()) {
        service->OnSelectedLocaleChanged.Remove(this);
    }
}

std::string LocalizationPanel::SelectedName() {
    const auto* service = GetEngine().GetModule<LocalizationService>();
    return service ? service->Resolve(localeLocalizedName) : std::string();
}

void LocalizationPanel::OnLocaleSelected(const std::string& localeName) {
    const auto it = std::find_if(nameToLocalDict.begin(), nameToLocalDict.end(),
                                 [&](const auto& entry) { return entry.first == localeName; });
    auto* service = GetEngine().GetModule<LocalizationService>();
    // An unknown name or a missing service leaves the language as it is, but the screen still
    // closes.
    if (it != nameToLocalDict.end() && service) {
        service->SetSelectedLocale(it->second);
    }
    UIScreen::CloseScreenOf(*this);
}

void LocalizationPanel::SelectLocaleWithoutNotify(const Platform::Locale&) {
    if (selectOptionListPanel) {
        selectOptionListPanel->SelectWithoutNotify(SelectedName());
    }
}
