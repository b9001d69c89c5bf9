#include "ui/FormatDisplayText.h"

#include "platform/core/GameObject.h"
#include "platform/ui/TextBase.h"
#include "sensing/Format.h"
#include "sensing/LevelManager.h"

void FormatDisplayText::Start() {
    Refresh();
    LevelManager::OnFormatChange.Remove(this);
    LevelManager::OnFormatChange.Add(this, [this] { Refresh(); });
}

void FormatDisplayText::OnDestroy() { LevelManager::OnFormatChange.Remove(this); }

void FormatDisplayText::Refresh() {
    const std::string description = Format::FormatToDescription(LevelManager::DisplayFormat());
    auto* label = GetGameObject().GetComponent<Platform::UI::TextBase>();
    if (label && !description.empty()) {
        label->SetText(description);
    }
}
