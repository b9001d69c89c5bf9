/*
 * Fills a card with the present reading when the popup opens, stores it on confirmation, and
 * closes the popup unless that tap only put the keyboard away.
 */
#include "records/SavePopup.h"

#include "platform/core/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "records/PiecePaper.h"
#include "records/SaveManager.h"
#include "ui/UIScreen.h"

void SavePopup::OnEnable() {
    allowSave = true;
    if (!paper || !SaveManager::Instance) {
        return;
    }
    if (paper->inputField) {
        paper->inputField->SetText("");
    }
    paper->setPaper(SaveManager::Instance->GetSave());
    paper->setConfirmButton();
}

void SavePopup::Update() {
    const bool visible = GetEngine().GetInput().KeyboardVisible();
    const auto* events = Platform::UI::EventSystem::Of(GetEngine());
    // The keyboard vanishing while the backdrop is selected means that tap dismissed it, so the
    // next TryClose is swallowed once.
    if (wasVisible && !visible && events && background && events->CurrentSelectedGameObject() == background) {
        skipClose = true;
    }
    wasVisible = visible;
}

void SavePopup::AcceptSave() {
    if (!allowSave) {
        return;
    }
    if (paper && SaveManager::Instance) {
        SaveManager::Instance->save(*paper);
    }
    TryClose();
    // Cleared after the first confirm, so a second tap before the next OnEnable stores no
    // duplicate.
    allowSave = false;
}

void SavePopup::TryClose() {
    if (!skipClose) {
        if (auto* screen = GetGameObject().GetComponent<UIScreen>()) {
            screen->Close();
        }
    }
    skipClose = false;
}
