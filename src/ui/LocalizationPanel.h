#pragma once

#include "platform/core/Component.h"
#include "platform/i18n/Locale.h"
#include "platform/i18n/LocalizedString.h"

#include <string>
#include <utility>
#include <vector>

class SelectOptionListPanel;

// Fills the language picker with each available language's name in that language, makes the
// confirmed one the selected language, and follows a language change made elsewhere.
class LocalizationPanel : public Platform::Component {
public:
    SelectOptionListPanel* selectOptionListPanel = nullptr;
    // Resolved for a locale, that locale's own name.
    Platform::LocalizedString localeLocalizedName;

    void OnLocaleSelected(const std::string& localeName);
    // Ignores its argument: marks the selected language's name as highlighted and in force.
    void SelectLocaleWithoutNotify(const Platform::Locale& locale);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::string SelectedName();

    // Display name to locale, in the order of the available locales; the first of equal names wins.
    std::vector<std::pair<std::string, Platform::Locale>> nameToLocalDict;
};
