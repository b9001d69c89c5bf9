#pragma once

#include "platform/core/Component.h"

namespace Platform {
class GameObject;
}

// Asks before every record is deleted: the clear control shows the question, its answers
// delete or not; the question is hidden whenever the panel is enabled. With no record, the
// clear control gives way to a hint on how to save one.
class ClearSavePanel : public Platform::Component {
public:
    Platform::GameObject* confirmClearPanel = nullptr;
    Platform::GameObject* clearButton = nullptr;
    Platform::GameObject* emptyHint = nullptr;

    void TryClear();
    void ConfirmClear();
    void CancelClear();

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void ShowQuestion(bool shown);
};
