/*
 * Puts the text of a given state on a label and plays the clip that shows or hides it; label and
 * animation are each optional and skipped when not set.
 */
#include "calibration/InstructionDisplayer.h"

#include "platform/anim/Animation.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/i18n/LocalizationService.h"
#include "platform/ui/TextBase.h"

void InstructionDisplayer::show(int i) {
    if (anim) {
        anim->Play(showAnim);
    }
    if (i < 0 || i >= static_cast<int>(localizedStepsText.size())) {
        // The clip has already been started here, so with an index outside 0 to 4 the label keeps
        // its previous text.
        Platform::Log::Error("InstructionDisplayer: no instruction for state " + std::to_string(i));
        return;
    }
    if (text) {
        const auto* localization = GetEngine().GetModule<Platform::LocalizationService>();
        const Platform::LocalizedString& entry = localizedStepsText[static_cast<size_t>(i)];
        // Without a localization service the raw entry string is shown instead of a translation.
        text->SetText(localization ? localization->Resolve(entry) : entry.entry);
    }
}

void InstructionDisplayer::hide() {
    if (anim) {
        anim->Play(hideAnim);
    }
}
