#pragma once

#include <cairo.h>

#include <string>

namespace Platform {

// Writes an ARGB32 image surface to path as a PNG, emphasising speed over size: a screenshot of
// a large screen then takes tens of milliseconds rather than hundreds, most of which Cairo's own
// writer spends compressing hard. false with a message in error when it cannot be written.
bool WritePng(cairo_surface_t* surface, const std::string& path, std::string& error);

} // namespace Platform
