#include "app/level/PhoneTiltControl.h"
#include "level/sensing/CaseName.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/sensors/SimulatedPhone.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Platform;

namespace {

// The simulated phone on a 400 pixel wide screen, tilted by what the user does in each frame.
class SimulatedPhoneHand {
public:
    SimulatedPhoneHand() {
        engine.GetScreen().width = 400;
        engine.GetScreen().height = 800;
        engine.Build(
            [&] { engine.CreateObject("SimulatedPhone").AddComponent<App::PhoneTiltControl>().phone = &phone; });
        engine.Tick(0.02f);
    }
    void Press(Key key) {
        engine.GetInput().PushKeyDown(key);
        engine.Tick(0.02f);
    }
    // A finger that goes down at from and moves by delta (pixels, y up) in two steps.
    void Drag(Vector2 from, Vector2 delta) {
        const PointerPhase phases[] = {PointerPhase::Down, PointerPhase::Move, PointerPhase::Move, PointerPhase::Up};
        for (int i = 0; i < 4; ++i) {
            const float part = i == 0 ? 0.0f : i == 1 ? 0.5f : 1.0f;
            engine.GetInput().PushPointer({.pointerId = 1, .phase = phases[i], .position = from + delta * part});
            engine.Tick(0.02f);
        }
    }

    Engine engine;
    SimulatedPhone phone;
};

struct Gesture {
    const char* name;
    std::vector<Key> keys;
    float pitch, roll; // degrees the top and the right edge end raised
    int edge = SimulatedPhone::FaceUp;
    bool turned = false;
};

void PrintTo(const Gesture& gesture, std::ostream* out) { *out << gesture.name; }

class PhoneKeys : public ::testing::TestWithParam<Gesture> {};

TEST_P(PhoneKeys, MoveTheSimulatedPhone) {
    const Gesture& g = GetParam();
    SimulatedPhoneHand hand;
    hand.phone.SetTilt(2, -1);
    for (const Key key : g.keys) {
        hand.Press(key);
    }
    EXPECT_FLOAT_EQ(hand.phone.Pitch(), g.pitch);
    EXPECT_FLOAT_EQ(hand.phone.Roll(), g.roll);
    EXPECT_EQ(hand.phone.Edge(), g.edge);
    EXPECT_EQ(hand.phone.TurnedRound(), g.turned);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PhoneKeys,
    ::testing::Values(Gesture{"UpRaisesTheTop", {Key::Up}, 2.5f, -1}, Gesture{"DownLowersIt", {Key::Down}, 1.5f, -1},
                      Gesture{"RightRaisesTheRightEdge", {Key::Right, Key::Right}, 2, 0},
                      Gesture{"LeftLowersIt", {Key::Left}, 2, -1.5f}, Gesture{"LLaysItFlat", {Key::L}, 0, 0},
                      Gesture{"TTurnsItRound", {Key::T}, 2, -1, SimulatedPhone::FaceUp, true},
                      Gesture{"TTwiceTurnsItBack", {Key::T, Key::T}, 2, -1},
                      Gesture{"EStandsItOnTheBottomEdge", {Key::E}, 2, -1, 2},
                      Gesture{"ETwiceGoesOnToTheRightEdge", {Key::E, Key::E}, 2, -1, 1},
                      Gesture{"EThriceTheTop", {Key::E, Key::E, Key::E}, 2, -1, 0},
                      Gesture{"ERoundAllFourEdges", {Key::E, Key::E, Key::E, Key::E, Key::E}, 2, -1, 2},
                      Gesture{"FLaysItFaceUpAgain", {Key::E, Key::F}, 2, -1},
                      Gesture{"OtherKeysDoNothing", {Key::Space, Key::R}, 2, -1}),
    CaseName());

// A full screen width is 40 degrees; the bubbles follow the finger, so dragging up raises the
// top edge and dragging right the right edge.
TEST(PhoneDrag, TiltsByFortyDegreesAScreenWidth) {
    SimulatedPhoneHand hand;
    hand.Drag({100, 300}, {100, -50});
    EXPECT_FLOAT_EQ(hand.phone.Pitch(), -5);
    EXPECT_FLOAT_EQ(hand.phone.Roll(), 10);
    hand.Drag({300, 300}, {-20, 10});
    EXPECT_FLOAT_EQ(hand.phone.Pitch(), -4);
    EXPECT_FLOAT_EQ(hand.phone.Roll(), 8);
}

// Keys typed into a text field are words, not moves.
TEST(PhoneKeysWhileTyping, LeaveThePhoneAlone) {
    SimulatedPhoneHand hand;
    hand.engine.GetInput().RequestKeyboard(true);
    for (const Key key : {Key::Up, Key::L, Key::T, Key::E}) {
        hand.Press(key);
    }
    EXPECT_EQ(hand.phone.Pitch(), 0);
    EXPECT_EQ(hand.phone.Edge(), SimulatedPhone::FaceUp);
    EXPECT_FALSE(hand.phone.TurnedRound());
}

} // namespace
