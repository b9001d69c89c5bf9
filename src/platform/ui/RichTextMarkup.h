#pragma once

#include "platform/ui/TextLayout.h"

#include <string_view>
#include <vector>

namespace Platform::UI {

// Splits marked-up text into styled runs. Tags: <b>…</b>, <i>…</i> (kept for authors, drawn
// upright: the canvas has no italics), <color=#RRGGBB>…</color> or #RRGGBBAA, <size=N>…</size>
// with N in whole pixels, and <br>. Anything else that looks like a tag, and a tag with a bad
// value, stays as text.
std::vector<TextRun> ParseRichText(std::string_view markup, float size, FontWeight weight);

} // namespace Platform::UI
