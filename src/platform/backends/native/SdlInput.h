#pragma once

#include "platform/core/Input.h"

#include <SDL.h>

#include <map>

namespace Platform {

// Turns SDL's mouse, touch, key and text events into the engine's input: pointers in drawable
// pixels from the bottom-left corner (y up), Escape and the Android back key as Key::Back, the
// volume keys as keys of their own.
class SdlInput {
public:
    // The window's size in window coordinates and its drawable size in pixels, which differ
    // on HiDPI displays.
    void SetGeometry(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
    // True when the event was an input event and went into input.
    bool Translate(const SDL_Event& event, Input& input);

private:
    Vector2 FromWindow(int x, int y) const;
    Vector2 FromNormalized(float x, float y) const;
    int PointerIdFor(SDL_FingerID finger);

    int windowWidth = 1;
    int windowHeight = 1;
    int pixelWidth = 1;
    int pixelHeight = 1;
    bool mouseDown = false;
    std::map<SDL_FingerID, int> fingers; // touch ids are large; pointers get small ones
};

} // namespace Platform
