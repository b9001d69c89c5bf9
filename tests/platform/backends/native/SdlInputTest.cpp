/*
 * Feeds hand-made SDL events to SdlInput::Translate and reads back what reaches an Input. Mouse
 * positions come in window points and finger positions as fractions of the window; both must come
 * out in drawing pixels with y counted from the bottom. Translate's result tells whether the event
 * was taken, which the tests use for events that must be dropped. The tests share a fixture with a
 * window of fixed size, so the expected positions can be worked out by hand.
 */
#include "platform/backends/native/SdlInput.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

// The default device 0 stands for a real mouse; passing SDL_TOUCH_MOUSEID marks the event as one
// SDL made up from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event Motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives finger positions from 0 to 1 across the window with y downwards, not in points as for
// the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event KeyDown(SDL_Keycode code, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

class SdlInputTest : public ::testing::Test {
protected:
    // A 540 × 1200 window drawn at twice the pixels, as on a HiDPI display.
    SdlInputTest() { sdl.SetGeometry(540, 1200, 1080, 2400); }

    // Translator state such as the ids of fingers that are down carries over from one Translate
    // call to the next, so the order of events within a test matters.
    SdlInput sdl;
    Input input;
};

TEST_F(SdlInputTest, MouseBecomesPointerZeroInPixelsFromTheBottomLeft) {
    sdl.Translate(Motion(10, 10), input); // hovering is not a pointer
    sdl.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200), input);
    sdl.Translate(Motion(110, 190), input);
    sdl.Translate(MouseButton(SDL_MOUSEBUTTONUP, 120, 1200), input);
    sdl.Translate(Motion(130, 100), input);
    const auto events = input.PointerEvents();
    // Five events give three: the motions before the press and after the release leave no trace.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].phase, PointerPhase::Down);
    // Points double to pixels and y is flipped: (100, 200) becomes x 200 and y 2400 - 400 = 2000.
    // The release at y 1200, the window's bottom edge, becomes 0.
    EXPECT_EQ(events[0].position, (Vector2{200, 2000}));
    EXPECT_EQ(events[1].phase, PointerPhase::Move);
    EXPECT_EQ(events[1].position, (Vector2{220, 2020}));
    EXPECT_EQ(events[2].phase, PointerPhase::Up);
    EXPECT_EQ(events[2].position, (Vector2{240, 0}));
    for (const PointerEvent& e : events) {
        EXPECT_EQ(e.pointerId, 0);
    }
}

TEST_F(SdlInputTest, TouchesGetSmallIdsAndTheirMouseCopiesAreDropped) {
    // SDL can report a touch a second time as a mouse event. Taking both would give one finger two
    // pointers, so the copy is refused and adds no event.
    EXPECT_FALSE(sdl.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200, SDL_TOUCH_MOUSEID), input));
    sdl.Translate(Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.75f), input);
    sdl.Translate(Finger(SDL_FINGERDOWN, 42, 0.5f, 0.5f), input);
    // Lifting finger 9001 frees id 1 while finger 42 keeps id 2. The next finger therefore gets 1,
    // not 3. Touch ids start at 1, as 0 is the mouse.
    sdl.Translate(Finger(SDL_FINGERUP, 9001, 0.25f, 0.75f), input);
    sdl.Translate(Finger(SDL_FINGERDOWN, 7, 1.0f, 0.0f), input); // takes the freed id
    const auto events = input.PointerEvents();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].pointerId, 1);
    // 0.25 * 1080 = 270, and (1 - 0.75) * 2400 = 600.
    EXPECT_EQ(events[0].position, (Vector2{270, 600}));
    EXPECT_EQ(events[1].pointerId, 2);
    EXPECT_EQ(events[2].pointerId, 1);
    EXPECT_EQ(events[2].phase, PointerPhase::Up);
    EXPECT_EQ(events[3].pointerId, 1);
    // A touch on the far edge gives the full size, one past the last pixel index, so code that
    // indexes by position has to allow for it.
    EXPECT_EQ(events[3].position, (Vector2{1080, 2400}));
}

TEST_F(SdlInputTest, KeysAndText) {
    const std::pair<SDL_Keycode, Key> keys[] = {
        {SDLK_ESCAPE, Key::Back},
        {SDLK_AC_BACK, Key::Back},
        {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},
        {SDLK_RETURN, Key::Enter},
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_r, Key::R},
        {SDLK_l, Key::L},
        {SDLK_t, Key::T},
        {SDLK_e, Key::E},
        {SDLK_f, Key::F},
        {SDLK_SPACE, Key::Space},
        {SDLK_VOLUMEUP, Key::VolumeUp},
        {SDLK_VOLUMEDOWN, Key::VolumeDown},
    };
    for (const auto& [code, key] : keys) {
        // A fresh Input for each key, so a key seen as down can come from no other event. Two
        // codes map to Back and would otherwise hide each other's failure.
        Input one;
        EXPECT_TRUE(sdl.Translate(KeyDown(code), one));
        EXPECT_TRUE(one.GetKeyDown(key)) << code;
    }
    EXPECT_FALSE(sdl.Translate(KeyDown(SDLK_F13), input));
    // A held back key repeats, but only its first press counts: two would quit the app.
    EXPECT_FALSE(sdl.Translate(KeyDown(SDLK_ESCAPE, true), input));
    // Nor may a held hold key release what its press held.
    for (const SDL_Keycode hold : {SDLK_SPACE, SDLK_VOLUMEUP, SDLK_VOLUMEDOWN}) {
        EXPECT_FALSE(sdl.Translate(KeyDown(hold, true), input)) << hold;
    }
    // Backspace is the exception: its repeats are taken, so holding it goes on deleting.
    EXPECT_TRUE(sdl.Translate(KeyDown(SDLK_BACKSPACE, true), input));

    // A composing keyboard's text first shows as being composed, then comes committed.
    SDL_Event composing{};
    composing.type = SDL_TEXTEDITING;
    // The event holds its text in a fixed array; SDL_strlcpy stays within it and ends it with a
    // zero.
    SDL_strlcpy(composing.edit.text, "ż", sizeof(composing.edit.text));
    EXPECT_TRUE(sdl.Translate(composing, input));
    EXPECT_EQ(input.TextEdits().back().kind, TextEdit::Kind::Composition);
    EXPECT_EQ(input.TextEdits().back().text, "ż");
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "żó", sizeof(text.text.text));
    sdl.Translate(text, input);
    EXPECT_EQ(input.TextEdits().back().kind, TextEdit::Kind::Text);
    EXPECT_EQ(input.TextEdits().back().text, "żó");
}

} // namespace
} // namespace Platform
