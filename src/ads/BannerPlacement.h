#pragma once

#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"

namespace Tovan::Ads {

// An ad banner's place on screen, as the layout sees it. No ad network is built in, so in the
// app the banner never shows and its height stays 0; a provider would call Show and Hide.
class BannerPlacement final : public Platform::Component {
public:
    enum class Position { Top, Bottom };

    Position position = Position::Top;

    // Height of the shown banner in screen pixels; 0 while none is shown.
    int HeightPixels() const { return heightPixels; }

    void Show(int height) {
        heightPixels = height;
        OnShown.Fire();
    }
    void Hide() {
        heightPixels = 0;
        OnHidden.Fire();
    }

    Platform::CallbackList<> OnShown;
    Platform::CallbackList<> OnHidden;

private:
    int heightPixels = 0;
};

} // namespace Tovan::Ads
