#pragma once

#include "LevelApp.h"

#include "platform/math/Rect.h"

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
