#pragma once

#include "platform/ui/UIBehaviour.h"

namespace Platform::UI {
class ScrollRect;
}

// Lets the scroll view on its object scroll only along the axes on which its content is larger
// than its viewport.
class ScrollAutoDisable : public Platform::UI::UIBehaviour {
public:
    // Scene configuration: which axes it manages; the others stay as the scene set them.
    bool vertical = true;
    bool horizontal = false;

    void CheckIsScrollAvailable();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnRectTransformDimensionsChange() override;

private:
    Platform::UI::ScrollRect* scrollRect = nullptr;
};
