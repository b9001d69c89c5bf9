#pragma once

#include "platform/core/Component.h"
#include "platform/i18n/LocalizedString.h"

#include <string>

namespace Platform::UI {
class InputField;
class TextBase;
} // namespace Platform::UI

// Beside a note field near its character limit: how many characters are left. The label's
// object is shown only from showBelow characters left down to none.
class NoteCounter : public Platform::Component {
public:
    // Scene configuration. message holds "{0}" where the count goes.
    Platform::UI::InputField* field = nullptr;
    Platform::UI::TextBase* label = nullptr;
    int showBelow = 40;
    Platform::LocalizedString message{"Records", "CharactersLeft"};

    // Characters the field still takes; -1 without a field or a limit.
    int Left() const;

protected:
    void LateUpdate() override;

private:
    std::string Text(int left) const;
};
