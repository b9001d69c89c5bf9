#include "ui/FeedbackDisplayText.h"

#include "platform/core/Engine.h"
#include "platform/i18n/LocalizationService.h"
#include "platform/ui/TextBase.h"
#include "sensing/LevelFeedback.h"
#include "ui/FeedbackSelectionPanel.h"

using Platform::LocalizationService;

void FeedbackDisplayText::Start() {
    Refresh();
    LevelFeedback::OnModeChange.Remove(this);
    LevelFeedback::OnModeChange.Add(this, [this] { Refresh(); });
    if (auto* service = GetEngine().GetModule<LocalizationService>()) {
        service->OnSelectedLocaleChanged.Remove(this);
        service->OnSelectedLocaleChanged.Add(this, [this](const Platform::Locale&) { Refresh(); });
    }
}

void FeedbackDisplayText::OnDestroy() {
    LevelFeedback::OnModeChange.Remove(this);
    if (auto* service = GetEngine().GetModule<LocalizationService>()) {
        service->OnSelectedLocaleChanged.Remove(this);
    }
}

void FeedbackDisplayText::Refresh() {
    if (auto* label = GetGameObject().GetComponent<Platform::UI::TextBase>()) {
        label->SetText(FeedbackSelectionPanel::ModeName(GetEngine(), LevelFeedback::Mode()));
    }
}
