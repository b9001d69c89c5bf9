#pragma once

#include "platform/ui/UIBehaviour.h"

namespace Platform::UI {

// Keeps the object's rectangle centred across its parent, as wide as the parent less Margin at
// each side but never wider than MaxWidth: a column of content that reads well from a narrow
// phone to a wide screen. Its height stays as its anchors and size say.
class ContentColumn final : public UIBehaviour {
public:
    float MaxWidth = 600.0f;
    float Margin = 16.0f;

    // Places the rectangle for its parent's present width; it follows by itself afterwards.
    void Fit();

protected:
    void Awake() override { Fit(); }
    void OnEnable() override { Fit(); }
    void OnRectTransformDimensionsChange() override { Fit(); }

private:
    bool fitting = false;
};

} // namespace Platform::UI
