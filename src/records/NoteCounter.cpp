/*
 * Each frame, compares a field's text with its character limit and shows the remaining count in a
 * label once it is low enough.
 */
#include "records/NoteCounter.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Utf8.h"
#include "platform/i18n/LocalizationService.h"
#include "platform/ui/InputField.h"
#include "platform/ui/TextBase.h"

#include <algorithm>

int NoteCounter::Left() const {
    if (!field || field->CharacterLimit <= 0) {
        return -1;
    }
    const auto used = static_cast<int>(Platform::Utf8::Length(field->GetText()));
    // Text already longer than the limit counts as none left, not as a negative number, which
    // would read as no limit.
    return std::max(0, field->CharacterLimit - used);
}

void NoteCounter::LateUpdate() {
    if (!label) {
        return;
    }
    const int left = Left();
    // With showBelow at 40, a limit of 200 and 170 used gives 30 and shows the label; 150 used
    // gives 50 and hides it.
    const bool shown = left >= 0 && left <= showBelow;
    if (label->GetGameObject().ActiveSelf() != shown) {
        label->GetGameObject().SetActive(shown);
    }
    if (shown) {
        label->SetText(Text(left));
    }
}

std::string NoteCounter::Text(int left) const {
    const auto* service = GetEngine().GetModule<Platform::LocalizationService>();
    std::string text = service ? service->Resolve(message) : "{0}";
    const size_t at = text.find("{0}");
    const std::string count = std::to_string(left);
    // A message without the placeholder is replaced by the bare number, so the count is still
    // seen.
    return at == std::string::npos ? count : text.replace(at, 3, count);
}
