#pragma once

#include "platform/core/Component.h"

namespace Platform {
struct Locale;
}

// Shows the selected language's own name, as its locale file gives it, on the label of its object.
class CurrentLocalizationName : public Platform::Component {
public:
    void Refresh(const Platform::Locale& locale);

protected:
    void Start() override;
    void OnDestroy() override;
};
