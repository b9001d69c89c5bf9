#pragma once

#include "platform/core/Component.h"

#include <string>

// Puts the renderer on its object into a named sorting layer at an order within it.
class TextLayer : public Platform::Component {
public:
    std::string layer = "Default";
    int order = 0;

protected:
    void Start() override;
};
