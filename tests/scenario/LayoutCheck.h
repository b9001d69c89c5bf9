#pragma once

#include "LevelApp.h"

#include "platform/math/Rect.h"
#include "sensing/SlopeUnit.h"

#include <string>
#include <vector>

namespace Platform {
class GameObject;
}

// What a user can see of an interface laid out on the app's screen, checked from the laid-out
// rectangles: every visible element under the roots (not hidden by a group, not scrolled out of
// its viewport, not transparent) lies inside the safe area; no text runs past its box or over
// another text, touch target or icon; text is drawn at 12 sp or more; touch targets measure
// 48 dp or more each way; no text or target but a backdrop is wider than a column of 600 dp;
// and nothing covers the rectangles in keepClear. Returns one line per
// fault, naming the element by its path from its root. Needs LevelApp::Measure().
std::vector<std::string> LayoutProblems(const LevelApp& app, const std::vector<const Platform::GameObject*>& roots,
                                        const std::vector<Platform::Rect>& keepClear = {});

// The screen rectangles of the level's readouts in the layout shown.
std::vector<Platform::Rect> ReadoutRects(const LevelApp& app);

// Whether two screen rectangles overlap, or one lies inside the other, give or take a rounding pixel.
bool Overlap(const Platform::Rect& a, const Platform::Rect& b);
bool Inside(const Platform::Rect& inner, const Platform::Rect& outer);

// A world rectangle's bounds on the screen, through the main camera.
Platform::Rect WorldToScreen(const LevelApp& app, const Platform::Rect& world);

// Something the level draws in the world, on screen.
struct LevelItem {
    std::string name;
    Platform::Rect screen;
};

// Every active vial's body, each readout's text and "±", the downhill arrow and the readout row's
// icons, and with the trend the trend graph while it shows.
std::vector<LevelItem> LevelItems(const LevelApp& app, bool withTrend = true);

// Faults in what the level draws (LevelItems): the bars or an item outside the safe area, an item
// under a bar or over another, the board leaving part of the window bare. One line per fault.
std::vector<std::string> LevelProblems(const LevelApp& app, bool withTrend = true);

// The widest uncertainty the unit and format show, beside every readout.
void ShowWidestUncertainty(LevelApp& app, SlopeUnit unit, const char* format);
