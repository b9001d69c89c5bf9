#pragma once

#include "platform/core/Component.h"

// Shows the name of the unit in force, in the selected language, on the label of its object.
class UnitDisplayText : public Platform::Component {
public:
    void Refresh();

protected:
    void Start() override;
    void OnDestroy() override;
};
