#pragma once

#include "platform/ui/UIBehaviour.h"

#include <string>

namespace Platform::UI {

class TextBase;

// Keeps its rectangle as tall as Label's lines wrapped at Label's width, between MinLines and
// MaxLines (0: no most) of Label's line height, plus Padding: a label or a field that grows with
// what it holds. Measured through the renderer's measuring canvas; without one, one line.
class TextHeightFitter final : public UIBehaviour {
public:
    TextBase* Label = nullptr;
    int MinLines = 1;
    int MaxLines = 0;
    float Padding = 0.0f;

    // The height for Label's present text at a width of Label's rectangle.
    float PreferredHeight(float width) const;

protected:
    void LateUpdate() override;

private:
    std::string fittedText;
    float fittedWidth = -1.0f;
};

} // namespace Platform::UI
