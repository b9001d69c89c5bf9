#pragma once

#include "platform/core/Component.h"

// Shows the name of the level feedback mode in force, in the selected language, on the label
// of its object.
class FeedbackDisplayText : public Platform::Component {
public:
    void Refresh();

protected:
    void Start() override;
    void OnDestroy() override;
};
