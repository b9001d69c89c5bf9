/*
 * Ties one option's name to the template's label, mark and button, each of which may be absent.
 */
#include "ui/SelectOptionPanel.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextBase.h"

void SelectOptionPanel::Setup(const std::string& optionName, std::function<void(const std::string&)> onClick) {
    if (nameText) {
        nameText->SetText(optionName);
    }
    if (button) {
        // The callback and the name are held by value, since Setup's arguments may be gone when
        // the tap comes.
        button->OnClick.Add(this, [onClick = std::move(onClick), optionName] { onClick(optionName); });
    }
}

void SelectOptionPanel::SetSelected(bool value) {
    if (selectedIndicator && selectedIndicator->ActiveSelf() != value) {
        selectedIndicator->SetActive(value);
    }
}
