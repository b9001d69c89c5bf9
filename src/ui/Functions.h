#pragma once

namespace Platform {
class GameObject;
}

// Helpers the screens share.
class Functions {
public:
    // Makes t and everything under it, active or not, fully transparent at once: groups,
    // sprites, and the colours that ColorImageAnimation and ColorUIAnimation copy.
    static void disapearObject(Platform::GameObject& t);
};
