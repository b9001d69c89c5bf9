#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Platform {
class GameObject;
}

// The app's own review dialog, for platforms without a store review service: it asks whether
// the user would rate the app ("rate" or "not now") and goes on either answer. When the dialog
// is a screen of the stack it opens and closes there, so that the back key dismisses it as
// "not now". The answer's buttons are wired in the scene to Rate and Later.
class ReviewPrompt : public Platform::Component {
public:
    enum class Answer { None, Rate, Later };

    static inline Platform::Ref<ReviewPrompt> Instance;

    // Scene configuration: the dialog, hidden until asked for; this component sits outside it,
    // since it must be awake to be found.
    Platform::GameObject* dialog = nullptr;

    void Show();
    void Rate() { Hide(Answer::Rate); }
    void Later() { Hide(Answer::Later); }
    // From Show until an answer, the dialog's fade in and out included.
    bool IsShown() const { return waiting; }
    // The answer given last; None while it waits for one.
    Answer LastAnswer() const { return answer; }

protected:
    void Awake() override { Instance = this; }
    // Notices the dialog closed another way, by the back key.
    void Update() override;

private:
    void Hide(Answer given);

    Answer answer = Answer::None;
    bool waiting = false;
    bool appeared = false;
};
