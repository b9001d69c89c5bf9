#pragma once

#include "platform/render/DamageRegion.h"
#include "platform/render/DisplayList.h"

namespace Platform {

// Adds to damage the pixels where after draws differently from before: the old and new bounds
// of every operation that changed, appeared or went. Groups pair up by key; within a pair the
// operations are aligned by the shortest edit between the two sequences, so one operation put
// in or taken out disturbs no other.
void AddChanges(const DisplayList& before, const DisplayList& after, DamageRegion& damage);

// How many operations from the first on the two lists draw alike.
size_t SamePrefix(const DisplayList& a, const DisplayList& b);

} // namespace Platform
