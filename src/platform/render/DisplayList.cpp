/*
 * Stores a frame's drawing operations in flat arrays and plays them back onto a canvas. Operations
 * refer to paths, texts, gradients and clips by index into arrays they share, so the pieces an
 * operation needs are added before the operation itself. Copying from another list therefore adds
 * those pieces again and rewrites the indices. Drawing walks backwards once to drop hidden
 * operations, then forwards through DrawOne, which sets up clip, transform and paint from the
 * stored data.
 */
#include "platform/render/DisplayList.h"

#include <algorithm>

namespace Platform {

// The arrays must be emptied together, since operations, groups and clips hold indices into the
// others. The vectors keep their capacity, so refilling the list needs fewer allocations.
void DisplayList::Reset(int width_, int height_) {
    width = width_;
    height = height_;
    ops.clear();
    groups.clear();
    clips.clear();
    paths.clear();
    gradients.clear();
    texts.clear();
}

void DisplayList::BeginGroup(const void* key) {
    const auto at = static_cast<uint32_t>(ops.size());
    // A group without operations is renamed rather than kept: on an empty list, beginning A, then
    // B, then adding one operation leaves a single group B covering 0 to 1.
    if (!groups.empty() && groups.back().begin == at) {
        groups.back().key = key; // the last group drew nothing
        return;
    }
    groups.push_back({key, at, at});
}

// Returns a start index rather than a pointer, because later additions may move the array. The
// count is not stored here, so the caller has to keep it.
uint32_t DisplayList::AddPath(std::span<const PathCommand> path) {
    const auto begin = static_cast<uint32_t>(paths.size());
    paths.insert(paths.end(), path.begin(), path.end());
    return begin;
}

uint32_t DisplayList::AddText(std::string_view text) {
    const auto begin = static_cast<uint32_t>(texts.size());
    texts.append(text);
    return begin;
}

uint32_t DisplayList::AddGradient(const Gradient& gradient) {
    gradients.push_back(gradient);
    return static_cast<uint32_t>(gradients.size() - 1);
}

int DisplayList::AddClip(const ClipNode& clip) {
    clips.push_back(clip);
    return static_cast<int>(clips.size() - 1);
}

void DisplayList::AddOp(const DrawOp& op) {
    if (groups.empty()) {
        // Operations added before a group was begun land in one with a null key, so the groups
        // cover the operations without gaps.
        BeginGroup(nullptr);
    }
    ops.push_back(op);
    groups.back().end = static_cast<uint32_t>(ops.size());
}

bool DisplayList::CopyGroup(const DisplayList& from, const void* key) {
    const auto group =
        std::find_if(from.groups.begin(), from.groups.end(), [&](const OpGroup& g) { return g.key == key; });
    if (group == from.groups.end()) {
        return false;
    }
    // The copies join this list's current group; key only finds the source, so begin a group first
    // if they are to have their own.
    CopyOps(from, group->begin, group->end);
    return true;
}

// from must be a different list, because its arrays are read while this list's arrays grow.
void DisplayList::CopyOps(const DisplayList& from, uint32_t begin, uint32_t end) {
    // One entry for each clip in from, kept for the whole call, so that operations under the same
    // clip share one copy here. A second call starts afresh and copies the clip again.
    std::vector<int> copied(from.clips.size(), -1);
    for (uint32_t i = begin; i < end; ++i) {
        DrawOp op = from.ops[i];
        op.pathBegin = AddPath(std::span(from.paths).subspan(op.pathBegin, op.pathCount));
        op.textBegin = AddText(std::string_view(from.texts).substr(op.textBegin, op.textLength));
        if (op.paint.isGradient) {
            op.paint.gradient = AddGradient(from.gradients[op.paint.gradient]);
        }
        op.clip = CopyClip(from, op.clip, copied);
        AddOp(op);
    }
}

int DisplayList::CopyClip(const DisplayList& from, int index, std::vector<int>& copied) {
    if (index < 0) {
        return -1;
    }
    // This reference survives the recursion below because copied is never resized.
    int& copy = copied[static_cast<size_t>(index)];
    if (copy < 0) {
        ClipNode clip = from.clips[static_cast<size_t>(index)];
        // Adding the parent first gives it a lower index than its child.
        clip.parent = CopyClip(from, clip.parent, copied);
        clip.pathBegin = AddPath(std::span(from.paths).subspan(clip.pathBegin, clip.pathCount));
        copy = AddClip(clip);
    }
    return copy;
}

void DisplayList::Draw(Canvas& canvas, const PixelRect& area, size_t from) const {
    const PixelRect part = area.Intersection(Frame());
    if (part.Empty()) {
        return;
    }
    // From the top down, so that what a later opaque operation hides is known when it is met.
    std::vector<const DrawOp*> shown;
    std::vector<PixelRect> covers;
    // Counted from the end, this stops after the operation at index from: with 10 operations and
    // from 7, the loop visits 9, 8 and 7. A from past the end is cut to the size, so nothing is
    // visited.
    const auto first = ops.rend() - static_cast<std::ptrdiff_t>(std::min(from, ops.size()));
    for (auto it = ops.rbegin(); it != first; ++it) {
        const PixelRect touched = it->bounds.Intersection(part);
        // Each cover is tested singly, so an operation hidden only by two covers together is still
        // drawn.
        if (touched.Empty() ||
            std::any_of(covers.begin(), covers.end(), [&](const PixelRect& c) { return c.Contains(touched); })) {
            continue;
        }
        shown.push_back(&*it);
        // Added after the operation's own test, so that it cannot hide itself.
        if (const PixelRect cover = it->cover.Intersection(part); !cover.Empty()) {
            covers.push_back(cover);
        }
    }
    canvas.Save();
    // The area is in device pixels, so its clip must not pass through a transform the caller left
    // set.
    canvas.ResetTransform();
    canvas.BeginPath();
    canvas.Rect(static_cast<float>(part.x), static_cast<float>(part.y), static_cast<float>(part.width),
                static_cast<float>(part.height));
    canvas.Clip();
    // The operations were collected top first, so walking them backwards restores the painting
    // order.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        DrawOne(canvas, **it, part);
    }
    canvas.Restore();
}

std::unique_ptr<Image> DisplayList::Flatten(Canvas& canvas, size_t count) const {
    const DisplayList& list = *this;
    return canvas.CreateImage(
        width, height,
        [&](Canvas& layer) {
            // Hidden operations are drawn here too, as nothing is culled; a count past the end
            // means the whole list.
            for (size_t i = 0; i < std::min(count, ops.size()); ++i) {
                list.DrawOne(layer, ops[i], Frame());
            }
        },
        ImageOpacity::Opaque);
}

void DisplayList::DrawOne(Canvas& canvas, const DrawOp& op, const PixelRect& area) const {
    // Saved around each operation so that its clip and alpha do not reach the next one.
    canvas.Save();
    ApplyClip(canvas, op.clip);
    switch (op.kind) {
    case DrawOp::Kind::Clear:
        canvas.ClearRect(op.bounds.Intersection(area), op.paint.color);
        break;
    case DrawOp::Kind::Fill:
    case DrawOp::Kind::Stroke:
        canvas.BeginPath();
        ReplayPath(canvas, op.pathBegin, op.pathCount);
        // Each path step brings its own transform. Setting the operation's transform after the
        // replay leaves the points where they are and lets it act on the paint and line width.
        canvas.SetTransform(op.transform.a, op.transform.b, op.transform.c, op.transform.d, op.transform.e,
                            op.transform.f);
        canvas.SetGlobalAlpha(op.alpha);
        if (op.kind == DrawOp::Kind::Fill) {
            ApplyPaint(canvas, op.paint, true);
            canvas.Fill();
        } else {
            canvas.SetLineWidth(op.lineWidth);
            ApplyPaint(canvas, op.paint, false);
            canvas.Stroke();
        }
        break;
    case DrawOp::Kind::Text:
        // Replaces the transform that replaying a clip path may have left behind.
        canvas.SetTransform(op.transform.a, op.transform.b, op.transform.c, op.transform.d, op.transform.e,
                            op.transform.f);
        canvas.SetGlobalAlpha(op.alpha);
        ApplyPaint(canvas, op.paint, true);
        canvas.SetFont(op.fontSize, op.weight);
        canvas.SetTextAlign(op.align);
        canvas.SetTextBaseline(op.baseline);
        canvas.FillText(std::string_view(texts).substr(op.textBegin, op.textLength), op.dest[0], op.dest[1]);
        break;
    case DrawOp::Kind::Image:
        canvas.SetTransform(op.transform.a, op.transform.b, op.transform.c, op.transform.d, op.transform.e,
                            op.transform.f);
        canvas.SetGlobalAlpha(op.alpha);
        canvas.DrawImageRegion(*op.image, op.source[0], op.source[1], op.source[2], op.source[3], op.dest[0],
                               op.dest[1], op.dest[2], op.dest[3]);
        break;
    }
    canvas.Restore();
}

void DisplayList::ApplyClip(Canvas& canvas, int clip) const {
    if (clip < 0) {
        return;
    }
    const ClipNode& node = clips[static_cast<size_t>(clip)];
    // Recursion runs up to the outermost clip and applies it first; each further Clip narrows the
    // last, so the result is the intersection of the whole chain.
    ApplyClip(canvas, node.parent);
    canvas.BeginPath();
    ReplayPath(canvas, node.pathBegin, node.pathCount);
    canvas.Clip();
}

void DisplayList::ReplayPath(Canvas& canvas, uint32_t begin, uint32_t count) const {
    const Affine* applied = nullptr;
    for (uint32_t i = begin; i < begin + count; ++i) {
        const PathCommand& c = paths[i];
        const Affine& t = c.transform;
        // A transform is sent only where it differs from the one last sent, and the null pointer
        // forces the first. Pointing into paths is fine because a replay adds nothing to it.
        if (!applied || applied->a != t.a || applied->b != t.b || applied->c != t.c || applied->d != t.d ||
            applied->e != t.e || applied->f != t.f) {
            canvas.SetTransform(t.a, t.b, t.c, t.d, t.e, t.f);
            applied = &t;
        }
        const float* v = c.v;
        switch (c.verb) {
        case PathCommand::Verb::MoveTo:
            canvas.MoveTo(v[0], v[1]);
            break;
        case PathCommand::Verb::LineTo:
            canvas.LineTo(v[0], v[1]);
            break;
        case PathCommand::Verb::Bezier:
            canvas.BezierCurveTo(v[0], v[1], v[2], v[3], v[4], v[5]);
            break;
        case PathCommand::Verb::Quadratic:
            canvas.QuadraticCurveTo(v[0], v[1], v[2], v[3]);
            break;
        case PathCommand::Verb::Arc:
        case PathCommand::Verb::ArcCounterClockwise:
            canvas.Arc(v[0], v[1], v[2], v[3], v[4], c.verb == PathCommand::Verb::ArcCounterClockwise);
            break;
        case PathCommand::Verb::Ellipse:
            canvas.Ellipse(v[0], v[1], v[2], v[3]);
            break;
        case PathCommand::Verb::Rect:
            canvas.Rect(v[0], v[1], v[2], v[3]);
            break;
        case PathCommand::Verb::RoundRect:
            canvas.RoundRect(v[0], v[1], v[2], v[3], v[4]);
            break;
        case PathCommand::Verb::Close:
            canvas.ClosePath();
            break;
        }
    }
}

void DisplayList::ApplyPaint(Canvas& canvas, const RecordedPaint& paint, bool fill) const {
    if (paint.isGradient) {
        const Gradient& g = gradients[paint.gradient];
        fill ? canvas.SetFillGradient(g) : canvas.SetStrokeGradient(g);
    } else {
        fill ? canvas.SetFillColor(paint.color) : canvas.SetStrokeColor(paint.color);
    }
}

} // namespace Platform
