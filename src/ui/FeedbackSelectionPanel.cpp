#include "ui/FeedbackSelectionPanel.h"

#include "platform/core/Engine.h"
#include "platform/i18n/LocalizationService.h"
#include "ui/SelectOptionListPanel.h"
#include "ui/UIScreen.h"

#include <algorithm>
#include <array>

using Platform::LocalizationService;

namespace {

// In the order of FeedbackMode.
constexpr std::array<const char*, 3> kModeKeys{"Off", "Sound", "SoundAndVibration"};

} // namespace

std::string FeedbackSelectionPanel::ModeName(const Platform::Engine& engine, FeedbackMode mode) {
    const char* key = kModeKeys.at(static_cast<size_t>(mode));
    const auto* service = engine.GetModule<LocalizationService>();
    return service ? service->GetString("Feedback", key) : std::string(key);
}

void FeedbackSelectionPanel::Start() {
    FillOptions();
    if (auto* service = GetEngine().GetModule<LocalizationService>()) {
        service->OnSelectedLocaleChanged.Remove(this);
        service->OnSelectedLocaleChanged.Add(this, [this](const Platform::Locale&) { FillOptions(); });
    }
}

void FeedbackSelectionPanel::OnDestroy() {
    if (auto* service = GetEngine().GetModule<LocalizationService>()) {
        service->OnSelectedLocaleChanged.Remove(this);
    }
}

void FeedbackSelectionPanel::FillOptions() {
    options.clear();
    for (size_t mode = 0; mode < kModeKeys.size(); ++mode) {
        options.push_back(ModeName(GetEngine(), static_cast<FeedbackMode>(mode)));
    }
    if (selectOptionListPanel) {
        selectOptionListPanel->Fill(
            options, [this](const std::string& name) { ModeSelected(name); },
            ModeName(GetEngine(), LevelFeedback::Mode()));
    }
}

void FeedbackSelectionPanel::ModeSelected(const std::string& name) {
    const auto it = std::find(options.begin(), options.end(), name);
    if (it != options.end()) {
        LevelFeedback::SetMode(static_cast<FeedbackMode>(it - options.begin()));
    }
    UIScreen::CloseScreenOf(*this);
}
