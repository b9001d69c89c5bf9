/*
 * Shows or hides a confirmation question and has SaveManager clear its records on a yes. Each
 * frame it also picks, by whether the record list is empty, which of two objects is active.
 */
#include "records/ClearSavePanel.h"

#include "platform/core/GameObject.h"
#include "records/SaveManager.h"

#include <utility>

void ClearSavePanel::OnEnable() { ShowQuestion(false); }

void ClearSavePanel::LateUpdate() {
    const bool empty = SaveManager::Records().empty();
    for (auto [object, shown] : {std::pair{clearButton, !empty}, std::pair{emptyHint, empty}}) {
        // Switches on a change alone, since this runs every frame.
        if (object && object->ActiveSelf() != shown) {
            object->SetActive(shown);
        }
    }
}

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
