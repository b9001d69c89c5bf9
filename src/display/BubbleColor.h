#pragma once

#include "platform/core/Component.h"
#include "sensing/AngleType.h"

#include <memory>

namespace Platform {
class Sprite;
class SpriteRenderer;
} // namespace Platform

// Shows a bubble's level image while its axis is level and the other image otherwise,
// assigning the image only when the state changes.
class BubbleColor : public Platform::Component {
public:
    Platform::SpriteRenderer* spriteRenderer = nullptr;
    std::shared_ptr<const Platform::Sprite> isLevelSprite;
    std::shared_ptr<const Platform::Sprite> isNotLevelSprite;
    AngleType angleType = AngleType::Center;

    void ShowIsLevel(bool value);

protected:
    void Start() override;
    void Update() override;

private:
    bool isLevel = false;
};
