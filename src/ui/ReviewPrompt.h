#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Platform {
class GameObject;
}

// The app's own review dialog, for platforms without a store review service: it asks whether
// the user would rate the app ("rate" or "not now") and hides on either answer. The answer's
// buttons are wired in the scene to Rate and Later.
class ReviewPrompt : public Platform::Component {
public:
    enum class Answer { None, Rate, Later };

    static inline Platform::Ref<ReviewPrompt> Instance;

    // Scene configuration: the dialog, a child that is hidden until asked for, since this
    // component must be awake to be found.
    Platform::GameObject* dialog = nullptr;

    void Show();
    void Rate() { Hide(Answer::Rate); }
    void Later() { Hide(Answer::Later); }
    bool IsShown() const;
    // The answer that hid it last; None while it shows.
    Answer LastAnswer() const { return answer; }

protected:
    void Awake() override { Instance = this; }

private:
    void Hide(Answer given);

    Answer answer = Answer::None;
};
