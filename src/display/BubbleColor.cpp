#include "display/BubbleColor.h"

#include "platform/render/SpriteRenderer.h"
#include "sensing/LevelManager.h"

void BubbleColor::ShowIsLevel(bool value) {
    if (value == isLevel) {
        return;
    }
    isLevel = value;
    if (spriteRenderer) {
        spriteRenderer->SetSprite(value ? isLevelSprite : isNotLevelSprite);
    }
}

// Flipping the state first makes the first frame's check always assign an image.
void BubbleColor::Start() { ShowIsLevel(!isLevel); }

// A reading whose scatter covers the threshold keeps the image it has.
void BubbleColor::Update() { ShowIsLevel(LevelManager::IsLevel(angleType, isLevel)); }
