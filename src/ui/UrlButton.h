#pragma once

#include "platform/core/Component.h"

#include <string>

// Opens a link when the button on its object is clicked.
class UrlButton : public Platform::Component {
public:
    std::string url;

    void OpenLink();

protected:
    void Start() override;
    void OnDestroy() override;
};
