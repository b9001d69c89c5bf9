#pragma once

#include "platform/core/Component.h"
#include "platform/i18n/LocalizedString.h"

namespace Platform::UI {
class TextBase;
}

namespace Platform {

// Keeps a label showing a localized text in the selected language.
class LocalizeText : public Component {
public:
    UI::TextBase* target = nullptr;
    LocalizedString text;

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Platform
