#pragma once

// The three angles the level shows, each measured against its own reference direction.
enum class AngleType : int {
    Vertical = 0,   // elevation of the top edge, -90 to 90
    Horizontal = 1, // elevation of the right edge, -90 to 90
    Center = 2,     // tilt of the screen plane from horizontal, 0 to 90
};
