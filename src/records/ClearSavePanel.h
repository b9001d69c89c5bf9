#pragma once

#include "platform/core/Component.h"

namespace Platform {
class GameObject;
}

// Asks before every record is deleted: the clear control shows the question, its answers
// delete or not; the question is hidden whenever the panel is enabled.
class ClearSavePanel : public Platform::Component {
public:
    Platform::GameObject* confirmClearPanel = nullptr;

    void TryClear();
    void ConfirmClear();
    void CancelClear();

protected:
    void OnEnable() override;

private:
    void ShowQuestion(bool shown);
};
