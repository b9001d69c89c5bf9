#include "ui/ReviewPrompt.h"

#include "platform/core/GameObject.h"

void ReviewPrompt::Show() {
    answer = Answer::None;
    if (dialog) {
        dialog->SetActive(true);
    }
}

bool ReviewPrompt::IsShown() const { return dialog && dialog->ActiveSelf(); }

void ReviewPrompt::Hide(Answer given) {
    answer = given;
    if (dialog) {
        dialog->SetActive(false);
    }
}
