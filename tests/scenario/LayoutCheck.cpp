/*
 * Measures what the app has laid out and returns each problem as a sentence, so an empty list
 * means that none was found. LayoutProblems walks UI trees with a Checker, which first collects
 * the visible texts, touch targets and images and then compares them with the safe area, the size
 * limits and each other. LevelProblems does the same for the level's own sprites and texts, which
 * live in world space and go through the camera first. Both work in screen pixels with y upwards
 * and share Overlap and Inside, which allow for rounding. The app must already be laid out, as
 * nothing here steps it.
 */
#include "LayoutCheck.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/TextBase.h"
#include "sensing/LevelManager.h"
#include "ui/SafeAreaManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

using namespace Platform;

namespace {
constexpr float kSlack = 0.5f; // pixels of rounding
} // namespace

// Rectangles that touch, or overlap by no more than the slack, do not count. With a ending at 100,
// a b starting at 99.6 is clear because 99.6 is not below 99.5, while one starting at 99 overlaps.
bool Overlap(const Rect& a, const Rect& b) {
    return a.XMin() < b.XMax() - kSlack && b.XMin() < a.XMax() - kSlack && a.YMin() < b.YMax() - kSlack &&
           b.YMin() < a.YMax() - kSlack;
}

// Here the slack works the other way round: inner may stick out by up to half a pixel on each
// side.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.XMin() >= outer.XMin() - kSlack && inner.XMax() <= outer.XMax() + kSlack &&
           inner.YMin() >= outer.YMin() - kSlack && inner.YMax() <= outer.YMax() + kSlack;
}

namespace {

// The limits are in density-independent units and are multiplied by dp before use: at 480 dpi dp
// is 3, so 48 dp is 144 pixels.
constexpr float kMinimumTextSp = 12;
constexpr float kMinimumTargetDp = 48;
constexpr float kWidestColumnDp = 600;

// The kind decides which rules apply. Text may lie on a Surface, but not on an unrelated Target,
// Icon or other Text.
enum class Kind { Text, Target, Icon, Surface };

struct Element {
    std::string path;
    const GameObject* object;
    Kind kind;
    Rect box;                 // the object's rectangle on screen
    Rect shown;               // the part of it, or of its text, that shows
    bool spansScreen = false; // a backdrop
};

// Rectangles that do not meet give a size of zero, never a negative one: for spans 0 to 10 and 20
// to 30, x is 20 and the width is max(0, 10 - 20) = 0.
Rect Intersection(const Rect& a, const Rect& b) {
    const float x = std::max(a.XMin(), b.XMin()), y = std::max(a.YMin(), b.YMin());
    return {x, y, std::max(0.0f, std::min(a.XMax(), b.XMax()) - x), std::max(0.0f, std::min(a.YMax(), b.YMax()) - y)};
}

// An object counts as its own ancestor, so a text and a target on the same object are related too.
bool IsAncestor(const GameObject* ancestor, const GameObject* object) {
    for (const GameObject* o = object; o; o = o->Parent()) {
        if (o == ancestor) {
            return true;
        }
    }
    return false;
}

std::string Describe(const Rect& r) {
    std::ostringstream out;
    out << "[" << r.x << ", " << r.y << " " << r.width << "x" << r.height << "]";
    return out.str();
}

// The offset of content within its box, given the room left over: 40 free gives 0, 20 or 40. When
// the content is too large, free is negative and centred content starts before the edge.
float Aligned(float free, UI::HorizontalAlignment align) {
    return align == UI::HorizontalAlignment::Left ? 0.0f : (align == UI::HorizontalAlignment::Center ? free / 2 : free);
}

// Counts down from the top edge, while rectangles count up from the bottom; AddText converts it.
float Aligned(float free, UI::VerticalAlignment align) {
    return align == UI::VerticalAlignment::Top ? 0.0f : (align == UI::VerticalAlignment::Middle ? free / 2 : free);
}

// The screen's bounds of a rectangle in an object's own units, given where its origin lands and
// where one unit along each of its axes takes it.
Rect Turned(Vector3 origin, Vector3 x, Vector3 y, const Rect& own) {
    // Starts inside out, so that the first corner sets both bounds. A box of 100x20 turned by 90
    // degrees comes out as 20 wide and 100 high.
    Vector2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
    for (const Vector2 p : {Vector2{own.x, own.y}, Vector2{own.XMax(), own.y}, Vector2{own.x, own.YMax()},
                            Vector2{own.XMax(), own.YMax()}}) {
        const Vector3 at = origin + x * p.x + y * p.y;
        lo = {std::min(lo.x, at.x), std::min(lo.y, at.y)};
        hi = {std::max(hi.x, at.x), std::max(hi.y, at.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Meant for one use: Collect is called for each root, then Check once, because Check gives its
// list of problems away. Texts are measured on the renderer's measuring canvas, so the app must
// have a Renderer.
class Checker {
public:
    Checker(const LevelApp& app_) : app(app_), measure(*app.engine.GetModule<Renderer>()->MeasuringCanvas()) {
        const Screen& screen = app.engine.GetScreen();
        dp = screen.dpi / 160.0f;
        // Cut to the screen, so a safe area larger than the window cannot hide something that
        // leaves it.
        safe = Intersection(Kalvimo::Scripts::UI::SafeAreaManager::Instance->SafeArea,
                            {0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)});
    }

    // Alpha and clip are passed by value, so a group's fading and a mask's cut reach only the
    // objects below it. Groups multiply: 0.5 inside 0.5 leaves 0.25. A subtree that is inactive or
    // faded below 0.01 is skipped whole.
    void Collect(const GameObject& object, const std::string& path, float alpha, Rect clip) {
        if (!object.ActiveInHierarchy()) {
            return;
        }
        if (const auto* group = object.GetComponent<UI::CanvasGroup>(); group && group->Enabled()) {
            alpha *= group->Alpha;
        }
        if (alpha < 0.01f) {
            return;
        }
        const auto* rect = object.GetComponent<UI::RectTransform>();
        if (rect) {
            // Added before the clip is narrowed, so a mask's own object is cut only by the masks
            // above it.
            Add(object, path, *rect, alpha, clip);
            if (object.GetComponent<UI::RectMask>()) {
                clip = Intersection(clip, rect->ScreenRect());
            }
        }
        for (int i = 0; i < object.ChildCount(); ++i) {
            const GameObject& child = object.Child(i);
            Collect(child, path + "/" + child.Name(), alpha, clip);
        }
    }

    std::vector<std::string> Check(const std::vector<Rect>& keepClear) {
        for (const Element& e : elements) {
            if (!Inside(e.shown, safe)) {
                Fault(e, Describe(e.shown) + " leaves the safe area " + Describe(safe));
            }
            for (const Rect& clear : keepClear) {
                if (Overlap(e.shown, clear)) {
                    Fault(e, "covers " + Describe(clear));
                }
            }
            // Uses the full box, not the part that shows, so a button half scrolled out of a list
            // is not reported as too small.
            if (e.kind == Kind::Target && std::min(e.box.width, e.box.height) < kMinimumTargetDp * dp - kSlack) {
                Fault(e, "is a touch target under 48 dp");
            }
            // A width of zero exempts icons and surfaces from the column limit. Text is judged by
            // what is drawn, a target by its whole box.
            const float width = e.kind == Kind::Text ? e.shown.width : (e.kind == Kind::Target ? e.box.width : 0);
            if (!e.spansScreen && width > kWidestColumnDp * dp + kSlack) {
                Fault(e, "is wider than a column of 600 dp");
            }
            if (e.kind != Kind::Text) {
                continue;
            }
            for (const Element& other : elements) {
                // A button's label lies on the button by design, so ancestors and descendants are
                // not compared. Two texts would meet twice in these loops; comparing addresses
                // within the vector reports the pair once, from the earlier element.
                const bool related = IsAncestor(other.object, e.object) || IsAncestor(e.object, other.object);
                // A backdrop that closes a popup when tapped lies under everything: no target to avoid.
                if (&other != &e && other.kind != Kind::Surface && !other.spansScreen && !related &&
                    Overlap(e.shown, other.shown) && (other.kind != Kind::Text || &other > &e)) {
                    Fault(e, "runs over " + other.path);
                }
            }
        }
        // The explicit move is needed because a member is not moved implicitly on return; the
        // checker's own list is not to be used afterwards.
        return std::move(problems);
    }

private:
    // One object can give several elements, such as a target and the image on the same object.
    // Alpha is the product of the groups above; the object's own colour is multiplied in here.
    void Add(const GameObject& object, const std::string& path, const UI::RectTransform& rect, float alpha,
             const Rect& clip) {
        const Rect box = rect.ScreenRect();
        const Rect shown = Intersection(box, clip);
        if (shown.width <= 0 || shown.height <= 0) {
            return; // scrolled out of view
        }
        if (const auto* text = object.GetComponent<UI::TextBase>()) {
            if (text->Enabled() && !text->GetText().empty() && text->GetColor().a * alpha > 0.01f) {
                AddText(*text, path, rect, box, clip);
            }
        }
        // A target that fills the screen is kept but marked as a backdrop, while an image that
        // fills it is left out altogether.
        const bool full = box.width >= static_cast<float>(app.engine.GetScreen().width) - kSlack &&
                          box.height >= static_cast<float>(app.engine.GetScreen().height) - kSlack;
        if (const auto* target = object.GetComponent<UI::Selectable>(); target && target->IsInteractable()) {
            elements.push_back({path, &object, Kind::Target, box, shown, full});
        }
        if (const auto* image = object.GetComponent<UI::Image>(); image && image->Enabled()) {
            if (!full && image->GetColor().a * alpha > 0.01f) {
                elements.push_back({path, &object, image->Draw ? Kind::Icon : Kind::Surface, box, shown});
            }
        }
    }

    // Finds where the text's lines really fall, because a text's rectangle is often larger than
    // its words. The layout is worked out in the rectangle's own units and then turned into screen
    // bounds.
    void AddText(const UI::TextBase& text, const std::string& path, const UI::RectTransform& rect, const Rect& box,
                 const Rect& clip) {
        const Vector2 size = rect.Size();
        // Along the rectangle's own edges, so that a turned text is measured as it reads.
        const std::array<Vector3, 4> corners = rect.WorldCorners();
        // Corner 0 is the origin, corner 3 lies along the width and corner 1 along the height. The
        // length of across divided by the width is the scale from own units to pixels, which holds
        // for turned text as well.
        const Vector3 across = corners[3] - corners[0], up = corners[1] - corners[0];
        const float scale = size.x > 0 ? across.Magnitude() / size.x : 1.0f;
        const auto fitted = text.FitInto(
            [this](std::string_view s, float fontSize, FontWeight weight) {
                // The canvas keeps the current font, so it has to be set before each measurement.
                measure.SetFont(fontSize, weight);
                return measure.MeasureText(s);
            },
            size);
        const UI::TextLayout& layout = fitted.layout;
        Element e{path, &text.GetGameObject(), Kind::Text, box, {}};
        // Fitting may give lines a smaller font than the text asks for; the smallest one decides
        // the leading and the legibility check.
        float smallest = text.FontSize;
        for (const auto& line : layout.lines) {
            smallest = std::min(smallest, line.fontSize);
        }
        // The lines' extent, without the leading above the first and below the last.
        const float leading = (text.LineSpacing - 1.0f) * smallest * 0.5f;
        const float left = Aligned(size.x - layout.width, text.HorizontalAlign);
        const float top = Aligned(size.y - layout.height, text.VerticalAlign) + leading;
        // Turns the distance from the top into one from the bottom. In a box 100 high, a centred
        // layout of 40 with a leading of 2 has its top at 32, so bottom is 100 - (32 + 36) = 32.
        const float bottom = size.y - (top + layout.height - 2 * leading);
        const Rect drawn =
            Turned(corners[0], across / size.x, up / size.y, {left, bottom, layout.width, layout.height - 2 * leading});
        e.shown = Intersection(drawn, clip);
        // Text that is masked out entirely is neither kept nor checked for fit or size.
        if (e.shown.width <= 0 || e.shown.height <= 0) {
            return;
        }
        elements.push_back(e);
        // Compares the whole layout with the box in own units, so clipping cannot hide text that
        // does not fit.
        if (!ScrolledByField(text) && (layout.width > size.x + 0.5f || layout.height > size.y + 0.5f)) {
            Fault(e, "\"" + text.GetText().substr(0, 40) + "\" needs " + std::to_string(layout.width) + "x" +
                         std::to_string(layout.height) + " in a box of " + std::to_string(size.x) + "x" +
                         std::to_string(size.y));
        }
        // Judged as it appears on screen: size 30 at a scale of 0.8 is 24 pixels, which is exactly
        // 12 sp when dp is 2.
        if (smallest * scale < kMinimumTextSp * dp - 0.05f) {
            Fault(e, "is drawn at " + std::to_string(smallest * scale / dp) + " sp");
        }
    }

    // A text field's own text may be longer than the field: it scrolls to the caret.
    static bool ScrolledByField(const UI::TextBase& text) {
        // The nearest field above decides. Its other texts are not its TextComponent, so they
        // still have to fit.
        for (const GameObject* up = text.GetGameObject().Parent(); up; up = up->Parent()) {
            if (const auto* field = up->GetComponent<UI::InputField>()) {
                return field->TextComponent.Get() == &text;
            }
        }
        return false;
    }

    void Fault(const Element& e, const std::string& what) { problems.push_back(e.path + " " + what); }

    const LevelApp& app;
    Canvas& measure;
    float dp = 1;
    Rect safe;
    std::vector<Element> elements;
    std::vector<std::string> problems;
};

} // namespace

std::vector<std::string> LayoutProblems(const LevelApp& app, const std::vector<const GameObject*>& roots,
                                        const std::vector<Rect>& keepClear) {
    Checker checker(app);
    const Screen& screen = app.engine.GetScreen();
    // Large enough to clip nothing, so only masks found on the way down cut the roots' contents.
    const Rect everything{-1e6f, -1e6f, 2e6f + static_cast<float>(screen.width),
                          2e6f + static_cast<float>(screen.height)};
    for (const GameObject* root : roots) {
        checker.Collect(*root, root->Name(), 1.0f, everything);
    }
    return checker.Check(keepClear);
}

namespace {

constexpr const char* kVialGroups[] = {"HorizontalVial", "RoundVial", "VerticalVial", "LargeRoundVial", "ReadoutRow"};
constexpr const char* kReadouts[] = {"HorizontalReadout", "VerticalReadout", "CenterReadout"};

// Calls each(name, readout) for every readout of the layout shown.
template <typename App, typename Each>
void ForEachReadout(App& app, Each each) {
    // Being a template, it takes a const or a mutable app. Each group must exist even when hidden,
    // because it is dereferenced before its state is checked; a readout missing from a group is
    // skipped.
    for (const char* group : kVialGroups) {
        auto& object = *app.engine.Find(group);
        for (const char* readout : kReadouts) {
            if (auto* found = object.Find(readout); found && object.ActiveInHierarchy()) {
                each(std::string(group) + "/" + readout, *found);
            }
        }
    }
}

} // namespace

// Converts two opposite corners and sorts them, so the size stays positive even if the camera
// flips an axis. The world rectangle is taken to lie at z = 0.
Rect WorldToScreen(const LevelApp& app, const Rect& world) {
    const Camera& camera = *Camera::Main(app.engine);
    const Vector3 lo = camera.WorldToScreenPoint({world.XMin(), world.YMin(), 0});
    const Vector3 hi = camera.WorldToScreenPoint({world.XMax(), world.YMax(), 0});
    return {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y)};
}

std::vector<Rect> ReadoutRects(const LevelApp& app) {
    std::vector<Rect> rects;
    for (const LevelItem& item : LevelItems(app)) {
        // Matches on the full name, so the uncertainty and downhill arrow listed under a readout
        // are included as well.
        if (item.name.find("Readout") != std::string::npos) {
            rects.push_back(item.screen);
        }
    }
    return rects;
}

// Lists the parts of the active groups first, then their readouts with whatever is shown beside
// them, and the trend graph last if asked for. Names have the form group/part, which ReadoutRects
// relies on.
std::vector<LevelItem> LevelItems(const LevelApp& app, bool withTrend) {
    std::vector<LevelItem> items;
    for (const char* group : kVialGroups) {
        const GameObject& object = *app.engine.Find(group);
        if (!object.ActiveInHierarchy()) {
            continue;
        }
        for (const char* part : {"Tube", "Vial", "HorizontalIcon", "VerticalIcon"}) {
            if (const GameObject* found = object.Find(part); found && found->ActiveInHierarchy()) {
                items.push_back({std::string(group) + "/" + part,
                                 WorldToScreen(app, found->GetComponent<SpriteRenderer>()->Bounds())});
            }
        }
    }
    ForEachReadout(app, [&](const std::string& name, const GameObject& readout) {
        items.push_back({name, WorldToScreen(app, readout.GetComponent<TextRenderer>()->Bounds())});
        // Each readout must have this child; it becomes an item of its own only while it has text,
        // as an empty one takes no room.
        const auto* uncertainty = readout.Find("Uncertainty")->GetComponent<TextRenderer>();
        if (!uncertainty->GetText().empty()) {
            items.push_back({name + "/Uncertainty", WorldToScreen(app, uncertainty->Bounds())});
        }
        if (const GameObject* arrow = readout.Find("DownhillArrow"); arrow && arrow->ActiveInHierarchy()) {
            items.push_back(
                {name + "/DownhillArrow", WorldToScreen(app, arrow->GetComponent<SpriteRenderer>()->Bounds())});
        }
    });
    // The graph is a UI object, so its rectangle is already in screen pixels and does not go
    // through the camera.
    if (const GameObject* trend = app.engine.Find("trendGraph"); withTrend && trend && trend->ActiveInHierarchy()) {
        items.push_back({"trendGraph", trend->GetComponent<UI::RectTransform>()->ScreenRect()});
    }
    return items;
}

std::vector<std::string> LevelProblems(const LevelApp& app, bool withTrend) {
    const Screen& screen = app.engine.GetScreen();
    const Rect full{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    const Rect safe = Intersection(Kalvimo::Scripts::UI::SafeAreaManager::Instance->SafeArea, full);
    std::vector<std::string> problems;
    std::vector<LevelItem> bars;
    for (const char* bar : {"TopBar", "BottomBar"}) {
        // A scene without one of the bars is accepted; the items are then checked only against the
        // bar that exists.
        if (const GameObject* found = app.engine.Find(bar)) {
            bars.push_back({bar, found->GetComponent<UI::RectTransform>()->ScreenRect()});
            if (!Inside(bars.back().screen, safe)) {
                problems.push_back(std::string(bar) + " leaves the safe area");
            }
        }
    }
    const Rect board = WorldToScreen(app, app.engine.Find("Background")->GetComponent<SpriteRenderer>()->Bounds());
    // The whole window has to lie inside the board, not just the safe area, as the board is also
    // seen around the edges.
    if (!Inside(full, board)) {
        problems.push_back("the board leaves part of the window bare");
    }
    ForEachReadout(app, [&problems](const std::string& name, const GameObject& readout) {
        // Written as a negation so that a width that is not a number is reported too. An
        // unmeasured text has no extent and could slip through the overlap checks below.
        if (!(readout.GetComponent<TextRenderer>()->Width() > 0)) {
            problems.push_back(name + " is not measured");
        }
    });
    const std::vector<LevelItem> items = LevelItems(app, withTrend);
    for (size_t i = 0; i < items.size(); ++i) {
        const LevelItem& item = items[i];
        if (!Inside(item.screen, safe)) {
            problems.push_back(item.name + " " + Describe(item.screen) + " leaves the safe area " + Describe(safe));
        }
        for (const LevelItem& bar : bars) {
            if (Overlap(item.screen, bar.screen)) {
                problems.push_back(item.name + " is under the " + bar.name);
            }
        }
        // Starting at i + 1 compares each pair once and never an item with itself.
        for (size_t j = i + 1; j < items.size(); ++j) {
            if (Overlap(item.screen, items[j].screen)) {
                problems.push_back(item.name + " " + Describe(item.screen) + " touches " + items[j].name + " " +
                                   Describe(items[j].screen));
            }
        }
    }
    return problems;
}

// Fills in the uncertainty of each readout in the shown layout. LevelItems leaves out empty ones,
// so a later check then has to find room for this text too.
void ShowWidestUncertainty(LevelApp& app, SlopeUnit unit, const char* format) {
    const std::string widest = LevelManager::UncertaintyDisplayString(45, 1000, unit, format);
    ForEachReadout(app, [&widest](const std::string&, GameObject& readout) {
        readout.Find("Uncertainty")->GetComponent<TextRenderer>()->SetText(widest);
    });
}
