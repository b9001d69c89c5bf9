#pragma once

#include "platform/render/Affine.h"
#include "platform/render/Canvas.h"
#include "platform/render/PixelRect.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// One step of a path, with the transform in force when it was added (the canvas applies it
// to the step's points then).
struct PathCommand {
    enum class Verb : uint8_t {
        MoveTo,
        LineTo,
        Bezier,
        Quadratic,
        Arc,
        ArcCounterClockwise,
        Ellipse,
        Rect,
        RoundRect,
        Close
    };
    Verb verb = Verb::MoveTo;
    float v[6] = {};
    Affine transform;
};

// A fill or stroke style: a colour, or a gradient kept in the list.
struct RecordedPaint {
    bool isGradient = false;
    Color color{0, 0, 0, 1};
    uint32_t gradient = 0;
};

// One drawing operation with all the state it draws with, so that it can be drawn again alone.
struct DrawOp {
    enum class Kind : uint8_t { Fill, Stroke, Text, Image, Clear };
    Kind kind = Kind::Fill;
    Affine transform;
    float alpha = 1;
    RecordedPaint paint; // the clear's colour too
    float lineWidth = 1;
    float fontSize = 10;
    FontWeight weight = FontWeight::Regular;
    TextAlign align = TextAlign::Left;
    TextBaseline baseline = TextBaseline::Alphabetic;
    uint32_t pathBegin = 0, pathCount = 0;
    int clip = -1; // index into the list's clips; -1 unclipped
    uint32_t textBegin = 0, textLength = 0;
    const Image* image = nullptr;
    float source[4] = {}; // image pixels x, y, w, h
    float dest[4] = {};   // x, y, w, h under transform
    // Every device pixel the operation may change, and the pixels it surely paints opaque.
    PixelRect bounds;
    PixelRect cover;
    // Of everything above but the pointers (images count by Id): equal operations draw the same.
    uint64_t hash = 0;
};

// A clip path intersected into its parent's clip; box holds every pixel it lets through.
struct ClipNode {
    int parent = -1;
    uint32_t pathBegin = 0, pathCount = 0;
    PixelRect box;
};

// The operations of one pass of a frame, so that frames are compared pass by pass.
struct OpGroup {
    const void* key = nullptr;
    uint32_t begin = 0, end = 0;
};

// A frame's drawing as a list of operations, made by a RecordingCanvas, drawn onto a real
// canvas any part at a time.
class DisplayList {
public:
    // Empties the list for a frame of width × height pixels.
    void Reset(int width, int height);
    int Width() const { return width; }
    int Height() const { return height; }
    PixelRect Frame() const { return {0, 0, width, height}; }

    // Operations added from now on belong to the group of key.
    void BeginGroup(const void* key);
    uint32_t AddPath(std::span<const PathCommand> path);
    uint32_t AddText(std::string_view text);
    uint32_t AddGradient(const Gradient& gradient);
    int AddClip(const ClipNode& clip);
    void AddOp(const DrawOp& op);
    // Adds the operations of the group of key in from (another list of the same size), with
    // their paths, texts, gradients and clips; false when from has no such group.
    bool CopyGroup(const DisplayList& from, const void* key);
    // The same for from's operations at indices begin to end.
    void CopyOps(const DisplayList& from, uint32_t begin, uint32_t end);

    const std::vector<DrawOp>& Ops() const { return ops; }
    const std::vector<OpGroup>& Groups() const { return groups; }
    const std::vector<ClipNode>& Clips() const { return clips; }
    const std::vector<PathCommand>& Paths() const { return paths; }
    const Gradient& GradientAt(uint32_t index) const { return gradients[index]; }

    // Draws onto canvas, clipped to area, every operation from the one at index from on that
    // meets it, but none that a later opaque image or fill hides there. The images drawn must
    // still be alive.
    void Draw(Canvas& canvas, const PixelRect& area, size_t from = 0) const;
    // The first count operations drawn whole into an opaque raster made through canvas, which
    // then stands for them; the first operation must be a clear. nullptr if it cannot be made.
    std::unique_ptr<Image> Flatten(Canvas& canvas, size_t count) const;

private:
    // The clip at index in from, with its parents, added to this list; copied maps from's clips
    // to those added (-1: not yet).
    int CopyClip(const DisplayList& from, int index, std::vector<int>& copied);
    void DrawOne(Canvas& canvas, const DrawOp& op, const PixelRect& area) const;
    void ApplyClip(Canvas& canvas, int clip) const;
    void ReplayPath(Canvas& canvas, uint32_t begin, uint32_t count) const;
    void ApplyPaint(Canvas& canvas, const RecordedPaint& paint, bool fill) const;

    int width = 0, height = 0;
    std::vector<DrawOp> ops;
    std::vector<OpGroup> groups;
    std::vector<ClipNode> clips;
    std::vector<PathCommand> paths;
    std::vector<Gradient> gradients;
    std::string texts;
};

} // namespace Platform
