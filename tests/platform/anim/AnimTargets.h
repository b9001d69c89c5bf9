/*
 * Gives animation tests plain components that store whatever alpha or colour a clip writes, in
 * public fields that a test can read back directly, starting from values that make an unwanted
 * write show.
 */
#pragma once

#include "platform/core/Component.h"
#include "platform/tween/AlphaTarget.h"
#include "platform/tween/ColorTarget.h"

// Stand-ins for the interface toolkit's group with alpha and the renderers' colours.
class TestGroup : public Platform::Component, public Platform::AlphaTarget {
public:
    float GetAlpha() const override { return alpha; }
    void SetAlpha(float a) override { alpha = a; }
    float alpha = 1.0f;
};

class TestTint : public Platform::Component, public Platform::ColorTarget {
public:
    Platform::Color GetColor() const override { return color; }
    void SetColor(const Platform::Color& c) override { color = c; }
    Platform::Color color{0.2f, 0.4f, 0.6f, 1.0f};
};
