/*
 * Checks which window flags and visibility bits reach the platform for each navigation bar state,
 * and how many requests that takes. Setting a state sends nothing by itself: the values go out at
 * the end of the frame, so the tests set states, run a frame through AfterFrame and then read the
 * recorded bars.
 */
#include "ui/AndroidNavigationBar.h"

#include "platform/core/Engine.h"

#include <gtest/gtest.h>

using namespace Platform;
using States = AndroidNavigationBar::States;

namespace {

// What the platform received, after the frame in which the sends ran.
struct Sent {
    int flags;
    int visibility;
};

Sent AfterFrame(Engine& engine) {
    engine.Tick(1.0f / 60);
    const SystemBars& bars = engine.GetApplication().Bars;
    return {bars.windowFlags, bars.systemUiVisibility};
}

} // namespace

TEST(AndroidNavigationBar, EachStateSetsItsFlagsAndVisibility) {
    struct Case {
        States before;
        States state;
        int flags;
        int visibility;
    };
    // The earlier state matters for the flags. Hidden leaves them as they are, so 0x8000000
    // survives from TranslucentOverContent, while Visible resets them to 0. The visibility depends
    // on the new state alone.
    const Case cases[] = {
        {States::Unknown, States::Visible, 0, 0x100},
        {States::Unknown, States::VisibleOverContent, 0, 0x300},
        {States::Unknown, States::TranslucentOverContent, 0x8000000, 0x300},
        {States::Unknown, States::Hidden, 0, 0x1006},
        {States::TranslucentOverContent, States::Hidden, 0x8000000, 0x1006},
        {States::Visible, States::Hidden, 0, 0x1006},
        {States::TranslucentOverContent, States::Visible, 0, 0x100},
    };
    for (const Case& c : cases) {
        Engine engine;
        AndroidNavigationBar& bar = AndroidNavigationBar::Of(engine);
        // Both states are set within one frame, so what arrives is the combined result and not two
        // separate sends. A new engine for each case keeps flags from carrying over.
        bar.setNavigationBarState(c.before);
        bar.setNavigationBarState(c.state);
        const Sent sent = AfterFrame(engine);
        EXPECT_EQ(sent.flags, c.flags) << static_cast<int>(c.before) << " then " << static_cast<int>(c.state);
        EXPECT_EQ(sent.visibility, c.visibility) << static_cast<int>(c.before) << " then " << static_cast<int>(c.state);
        EXPECT_FALSE(engine.GetApplication().FullScreen);
    }
}

TEST(AndroidNavigationBar, SendsOnlyChangesAndTheLatestValues) {
    Engine engine;
    engine.GetApplication().FullScreen = true;
    AndroidNavigationBar& bar = AndroidNavigationBar::Of(engine);
    EXPECT_FALSE(engine.GetApplication().FullScreen) << "first use switches full screen off";
    bar.setNavigationBarState(States::Visible);
    AfterFrame(engine);
    // A reference to the live record, so the checks further down see later sends without fetching
    // it again.
    const SystemBars& bars = engine.GetApplication().Bars;
    EXPECT_EQ(bars.requests, 3) << "both colours and the visibility once; the flags did not change";
    EXPECT_EQ(bars.statusBarColor, 0xFF000000u);

    bar.setNavigationBarState(States::Visible);
    AfterFrame(engine);
    EXPECT_EQ(bars.requests, 3) << "an equal state sends nothing";

    // Two changes in one frame: both sends carry the newer value.
    bar.setNavigationBarState(States::VisibleOverContent);
    // Had the first change been sent with its own value, 0x300 would have arrived; the pending
    // send reads the state at the end of the frame and delivers 0x1006.
    bar.setNavigationBarState(States::Hidden);
    EXPECT_EQ(bars.systemUiVisibility, 0x100) << "nothing is sent before the end of the frame";
    AfterFrame(engine);
    EXPECT_EQ(bars.systemUiVisibility, 0x1006);
    EXPECT_TRUE(bars.HidesEverything());
}
