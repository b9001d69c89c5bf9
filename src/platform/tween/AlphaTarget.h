#pragma once

namespace Platform {

// A component with an opacity that clips and tweens can drive (a group with alpha). Alpha
// tracks and alpha tweens on an object use its first AlphaTarget, or else the alpha channel
// of its first ColorTarget.
class AlphaTarget {
public:
    virtual ~AlphaTarget() = default;
    virtual float GetAlpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

} // namespace Platform
