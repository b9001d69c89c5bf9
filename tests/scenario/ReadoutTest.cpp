/*
 * Puts the app in fixed poses and compares its readouts, bubble images and downhill arrow with a
 * table, then checks the readouts when sensor readings are rounded, when unit or format changes,
 * and in their sorting layer. Each test builds its own LevelApp, starts it and looks objects up by
 * vial group and name. Settings changed through LevelManager after Start are followed by one Step
 * before the texts are read.
 */
#include "LevelApp.h"

#include "display/BubbleColor.h"
#include "level/sensing/CaseName.h"
#include "platform/math/MathUtil.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/sensors/ConstantSource.h"
#include "sensing/LevelManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

using namespace Platform;

namespace {

// Gravity is in g and points down in the phone's own axes: {0, -0.5, -0.866} is a tilt of
// asin(0.5) = 30 degrees. The level flags stand apart from the texts because equal texts can
// differ in them.
struct ReadoutCase {
    const char* name;
    Vector3 gravity;
    const char* horizontal;
    const char* vertical;
    const char* center;
    bool horizontalLevel;
    bool verticalLevel;
    bool centerLevel;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ReadoutCase; without it a failure would print the struct's bytes.
void PrintTo(const ReadoutCase& c, std::ostream* out) { *out << c.name; }

// Whether the bubble of a vial group shows its level image; fails the test when it shows neither.
bool ShowsLevel(const LevelApp& app, const char* group) {
    const auto* color = app.Bubble(group).GetComponent<BubbleColor>();
    // If both images were the same one, the comparison below could not tell level from tilted.
    EXPECT_NE(color->isLevelSprite, color->isNotLevelSprite) << group;
    const auto& shown = color->spriteRenderer->GetSprite();
    EXPECT_TRUE(shown == color->isLevelSprite || shown == color->isNotLevelSprite) << group;
    return shown == color->isLevelSprite;
}

class Readouts : public ::testing::TestWithParam<ReadoutCase> {};

} // namespace

TEST_P(Readouts, ShowThePoseAndTheBubblesTurnLevelOnlyWhenLevel) {
    const ReadoutCase& c = GetParam();
    LevelApp app(c.gravity);
    app.Start(0.5);
    EXPECT_EQ(app.Readout("HorizontalVial", "HorizontalReadout"), c.horizontal);
    EXPECT_EQ(app.Readout("VerticalVial", "VerticalReadout"), c.vertical);
    EXPECT_EQ(app.Readout("RoundVial", "CenterReadout"), c.center);
    EXPECT_EQ(ShowsLevel(app, "HorizontalVial"), c.horizontalLevel);
    EXPECT_EQ(ShowsLevel(app, "VerticalVial"), c.verticalLevel);
    EXPECT_EQ(ShowsLevel(app, "RoundVial"), c.centerLevel);
    // The arrow follows the center flag alone: at LeftRaisedTenth it stays hidden though the
    // center reads 0.1°.
    EXPECT_EQ(app.Object("RoundVial", "DownhillArrow").ActiveSelf(), !c.centerLevel)
        << "the downhill arrow shows only while the phone is tilted";
}

// Level means within 0.11 degrees; a tenth of a degree still is, 0.12 no longer, though both show 0.1.
INSTANTIATE_TEST_SUITE_P(
    Pose, Readouts,
    ::testing::Values(
        ReadoutCase{"Flat", {0, 0, -1}, "0.0°", "0.0°", "0.0°", true, true, true},
        ReadoutCase{"TopRaised30", {0, -0.5f, -0.8660254f}, "0.0°", "30.0°", "30.0°", true, false, false},
        ReadoutCase{"RightRaised30", {-0.5f, 0, -0.8660254f}, "30.0°", "0.0°", "30.0°", false, true, false},
        ReadoutCase{"LeftRaisedTenth", {0.00174533f, 0, -0.9999985f}, "0.1°", "0.0°", "0.1°", true, true, true},
        ReadoutCase{"LeftRaised0_12", {0.0020944f, 0, -0.9999978f}, "0.1°", "0.0°", "0.1°", false, true, false},
        ReadoutCase{"LeftRaisedFifth", {0.00349065f, 0, -0.9999939f}, "0.2°", "0.0°", "0.2°", false, true, false}),
    CaseName());

namespace {

// A phone held still whose readings come rounded to 0.1 m/s², as some browsers give them.
class RoundedPhone final : public AccelerometerSource {
public:
    explicit RoundedPhone(Vector3 gravity) : phone(gravity, 100.0f) {}
    void Advance(double seconds, std::vector<AccelerationSample>& out) override {
        // The samples already in out are left as they were; only those appended from here on are
        // rounded.
        const size_t first = out.size();
        phone.Advance(seconds, out);
        constexpr float kStep = 0.1f / 9.80665f; // g
        for (size_t i = first; i < out.size(); ++i) {
            Vector3& g = out[i].acceleration;
            // For the 1 degree pose below, sin is 1.71 steps, rounded to 2, and cos is 98.05
            // steps, rounded to 98: the tilt becomes atan(2/98) = 1.17 degrees.
            g = {std::round(g.x / kStep) * kStep, std::round(g.y / kStep) * kStep, std::round(g.z / kStep) * kStep};
            out[i].resolution = kStep;
        }
    }

private:
    ConstantSource phone;
};

} // namespace

// Two decimals asked for, but readings rounded to 0.1 m/s² leave about ±0.4°: the readouts
// show one decimal, and the truth lies within the "±" beside them.
TEST(ReadoutDigits, RoundedReadingsShowNoDigitTheyCannotGive) {
    const float degrees = 1.0f, radians = degrees * Deg2Rad;
    LevelApp app;
    RoundedPhone rounded({0, -std::sin(radians), -std::cos(radians)});
    app.backend.SetSource(&rounded);
    app.Start(1.5);
    LevelManager::SetDisplayFormat("F2");
    app.Step();
    const std::string shown = app.Readout("VerticalVial", "VerticalReadout");
    const std::string within = app.Readout("VerticalVial", "Uncertainty");
    // The length is compared, not the text, since rounding may show another value than 1.0; a
    // second decimal would add a byte.
    ASSERT_EQ(shown.size(), std::string("1.0°").size()) << shown << " " << within;
    ASSERT_TRUE(within.starts_with("±")) << within;
    // substr skips the bytes of the ± sign, and stof stops at the degree sign.
    EXPECT_NEAR(std::stof(shown), degrees, std::stof(within.substr(std::string("±").size())) + 1e-4f)
        << shown << " " << within;
    // In "±0.4°" the point is at byte 3 and the degree sign at byte 5, as the ± takes two bytes in
    // UTF-8.
    EXPECT_EQ(within.find_first_of('.') + 2, within.find("°")) << "the ± at the same digit: " << within;
}

// Only degrees carry a unit sign.
TEST(ReadoutUnits, TheReadoutsFollowAChangeOfUnitAndFormatAtOnce) {
    LevelApp app({0, -0.5f, -0.8660254f});
    app.Start(0.5);
    LevelManager::SetSlopeUnit(SlopeUnit::Percent);
    LevelManager::SetDisplayFormat("F2");
    app.Step();
    // Percent is 100 times the tangent: 0.5 / 0.8660254 = 0.5774, so 57.74 with two decimals.
    EXPECT_EQ(app.Readout("VerticalVial", "VerticalReadout"), "57.74");
    EXPECT_EQ(app.Readout("RoundVial", "CenterReadout"), "57.74");
    EXPECT_EQ(app.Readout("HorizontalVial", "HorizontalReadout"), "0.00");
}

// The readouts and their "±" lines sort above the glass and bubbles, whichever vial was built last.
TEST(ReadoutUnits, EveryReadoutAndItsUncertaintySortAboveTheVials) {
    LevelApp app;
    app.Start(0.5);
    for (const char* group : {"HorizontalVial", "VerticalVial", "RoundVial"}) {
        for (const GameObject* text : {app.Object(group, "Uncertainty").Parent(), &app.Object(group, "Uncertainty")}) {
            EXPECT_EQ(text->GetComponent<TextRenderer>()->SortingLayerName(), "Readouts")
                << group << "/" << text->Name();
        }
    }
}
