#include "records/ClearSavePanel.h"

#include "platform/core/GameObject.h"
#include "records/SaveManager.h"

void ClearSavePanel::OnEnable() { ShowQuestion(false); }

void ClearSavePanel::TryClear() { ShowQuestion(true); }

void ClearSavePanel::ConfirmClear() {
    if (SaveManager::Instance) {
        SaveManager::Instance->Clear();
    }
    ShowQuestion(false);
}

void ClearSavePanel::CancelClear() { ShowQuestion(false); }

void ClearSavePanel::ShowQuestion(bool shown) {
    if (confirmClearPanel) {
        confirmClearPanel->SetActive(shown);
    }
}
