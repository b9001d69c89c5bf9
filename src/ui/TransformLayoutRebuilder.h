#pragma once

#include "platform/core/Component.h"

// Lays out its rectangle and everything under it at once, when the scene asks.
class TransformLayoutRebuilder : public Platform::Component {
public:
    void RebuildLayout();
};
