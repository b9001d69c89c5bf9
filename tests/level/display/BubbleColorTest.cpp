#include "display/BubbleColor.h"

#include "level/sensing/SensingScene.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "sensing/AccelerometerQueue.h"
#include "sensing/ReadingSpread.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Platform;

namespace {

class BubbleColorTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.Build([this](GameObject& level) {
            level.AddComponent<ReadingSpread>();
            GameObject& bubble = level.AddChild("Bubble");
            renderer = &bubble.AddComponent<SpriteRenderer>();
            auto& color = bubble.AddComponent<BubbleColor>();
            color.spriteRenderer = renderer;
            color.isLevelSprite = level_;
            color.isNotLevelSprite = notLevel;
            color.angleType = AngleType::Vertical;
        });
        AccelerometerQueue::SetCalcTime(0.0f); // a frame's mean is its sample's with the one before
    }
    // Frames of two samples at a degrees, then two at b, for the given seconds: means a, the
    // middle, b, the middle, a spread of |b - a| / 2 / sqrt(2). Whether every frame showed level.
    bool LevelThroughout(float a, float b, float seconds) {
        bool level = true;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            scene.Frame({{TopRaised(i % 4 < 2 ? a : b), 0.01f}});
            level = level && renderer->GetSprite() == level_;
        }
        return level;
    }

    SensingScene scene;
    SpriteRenderer* renderer = nullptr;
    const std::shared_ptr<const Sprite> level_ = Sprite::FromArt({"level", {}}, {1, 1});
    const std::shared_ptr<const Sprite> notLevel = Sprite::FromArt({"not level", {}}, {1, 1});
};

} // namespace

// A scatter of about ±0.07° around the 0.11° threshold: the level colour holds, where the plain
// test would flip it every other frame. A reading well clear of it switches once the spread
// has settled.
TEST_F(BubbleColorTest, AReadingWhoseScatterCoversTheThresholdKeepsItsColour) {
    EXPECT_TRUE(LevelThroughout(0.0f, 0.1f, 1.2f)) << "below the threshold all along";
    EXPECT_TRUE(LevelThroughout(0.04f, 0.14f, 2.0f)) << "0.14 lies within the uncertainty";
    LevelThroughout(0.3f, 0.4f, 1.5f);
    EXPECT_EQ(renderer->GetSprite(), notLevel);
}
