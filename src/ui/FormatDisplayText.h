#pragma once

#include "platform/core/Component.h"

// Shows the description of the number format in force ("0.1") on the label of its object; a
// format without a description leaves the label as it is.
class FormatDisplayText : public Platform::Component {
public:
    void Refresh();

protected:
    void Start() override;
    void OnDestroy() override;
};
