/*
 * Builds the card that shows a record and edits its note, and works out how tall a card with a
 * given note will be. AddRecordCard creates the object with its PiecePaper first; the helpers then
 * add the top row, vials, controls and note field and store pointers to what they made in that
 * PiecePaper, which is how it reaches them later. A vertical layout group stacks the parts in the
 * order they are added. RecordCardHeight repeats the same arithmetic without building anything, so
 * sizes, gaps and text settings have to stay the same in both.
 */
#include "app/screens/RecordCard.h"

#include "app/art/Icons.h"
#include "app/art/Palette.h"
#include "app/screens/IconButton.h"
#include "app/screens/Label.h"
#include "platform/core/GameObject.h"
#include "platform/i18n/LocalizeText.h"
#include "platform/render/Canvas.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/InputFieldCaret.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextBase.h"
#include "platform/ui/TextHeightFitter.h"
#include "platform/ui/TextLayout.h"
#include "records/DoubleTapButton.h"
#include "records/NoteCounter.h"
#include "records/PiecePaper.h"
#include "records/SaveManager.h"

#include <algorithm>

namespace App {

using namespace Platform;
using namespace Platform::UI;

namespace {

// dp; text in sp.
constexpr float kPad = 16;
constexpr float kPadTop = 12;
constexpr float kGap = 8;
constexpr float kTopRow = 32;
constexpr float kDateWidth = 112; // "31/12/2026 23:59", a little shrunk where it needs
constexpr float kHeldTag = 80;    // "Zatrzymany" at 12 sp
constexpr float kChip = 24;
constexpr float kUnitChip = 48;
constexpr float kColumn = 64; // a vial and its value
constexpr float kVial = 64;
constexpr float kTube = 20;
constexpr float kBubble = 12;
constexpr float kValueHeight = 28;
// 64 + 12 + 28 = 104 dp: the vial, a gap and the value under it. The two buttons beside the vials
// fill the same height.
constexpr float kMiddle = kVial + 12 + kValueHeight;
constexpr float kValueSize = 17;
constexpr float kNoteSize = 15;
constexpr float kFieldSize = 16;
constexpr float kFieldInset = 14; // above and below the field's text
constexpr int kFieldLines = 4;    // then it scrolls
constexpr float kCounterHeight = 16;
constexpr float kLineSpacing = 1.25f;

// 12 + 32 + 8 + 104 + 16 = 172 dp, the card without a note. The header states the sum for other
// code, so a change to any of these heights must be made there as well or the build stops here.
static_assert(RecordCardBaseHeight == kPadTop + kTopRow + kGap + kMiddle + kPad);

// A shape in fill, at fillAlpha; with outline, ringed by a line of that tone.
UI::Image& AddShape(GameObject& object, Tone fill, float radius, Tone outline = nullptr, float fillAlpha = 1) {
    auto& image = object.AddComponent<UI::Image>();
    Paint(image, [&image, fill, outline, fillAlpha](const Palette& p) {
        // The alpha is multiplied, not replaced, so a tone that is already translucent keeps its
        // share: 0.5 at a fillAlpha of 0.16 gives 0.08. The outline keeps its tone's full alpha.
        image.SetColor((p.*fill).WithAlpha((p.*fill).a * fillAlpha));
        // A null outline leaves the outline colour alone. Only the colour is set here; callers
        // that want a ring also set OutlineWidth.
        if (outline) {
            image.OutlineColor = p.*outline;
        }
    });
    image.CornerRadius = radius;
    image.RaycastTarget = false;
    return image;
}

// For texts whose words come from the record or the user; the fixed words go through
// AddLocalizedLabel or LocalizeText.
Text& AddPlainText(GameObject& parent, const char* name, float size, Tone tone) {
    Text& text = DefaultControls::CreateText(parent, name, "");
    text.FontSize = size;
    PaintColor(text, tone);
    text.RaycastTarget = false;
    return text;
}

GameObject& AddBubble(GameObject& parent) {
    GameObject& bubble = parent.AddChild("Bubble");
    RectTransform::Of(bubble).Place({0.5f, 0.5f}, {kBubble, kBubble});
    AddShape(bubble, &Palette::BubbleCore, kBubble / 2, &Palette::BubbleRim);
    bubble.GetComponent<UI::Image>()->OutlineWidth = 1.5f;
    return bubble;
}

// A vial's column: the vial on top, its value under it, so the values keep the vials' order.
GameObject& AddColumn(GameObject& gauges, const char* name, TextBase*& value) {
    GameObject& column = gauges.AddChild(name);
    RectTransform::Of(column).SetSizeDelta({kColumn, kMiddle});
    Text& text = AddPlainText(column, "Value", kValueSize, &Palette::Readout);
    // Negative side insets let the value reach 4 dp past the column on each side, 72 dp in all, so
    // longer numbers shrink less. The strip is the column's lowest 28 dp.
    RectTransform::Of(text.GetGameObject()).Stretch({0, 0}, {1, 0}, {-kGap / 2, 0}, {-kGap / 2, -kValueHeight});
    text.HorizontalAlign = HorizontalAlignment::Center;
    text.Weight = FontWeight::Bold;
    text.Wrap = false;
    text.MinFontSize = 12;
    // The reference is bound to one of the card's var pointers, so this is where the card learns
    // which text belongs to which vial.
    value = &text;
    return column;
}

// A tube in its column whose bubble moves along the returned track's local y; horizontal tubes
// turn it.
GameObject& AddTube(GameObject& column, bool horizontal) {
    GameObject& tube = column.AddChild("Tube");
    const Vector2 size = horizontal ? Vector2{kVial, kTube} : Vector2{kTube, kVial};
    // Centres the tube in the 64 dp vial area at the column's top. A horizontal tube is 20 dp high
    // and so starts (64 - 20) / 2 = 22 dp down; a vertical one starts at 0.
    RectTransform::Of(tube).Place({0.5f, 1}, size, {0, -(kVial - size.y) / 2});
    AddShape(tube, &Palette::LiquidMid, kTube / 2, &Palette::BezelLight);
    tube.GetComponent<UI::Image>()->OutlineWidth = 1;
    GameObject& track = tube.AddChild("Track");
    // The track is upright for both kinds of tube, so the bubble can be moved along y in either;
    // turned by 90 degrees, its 20 by 64 dp cover the horizontal tube exactly.
    RectTransform::Of(track).Place({0.5f, 0.5f}, {kTube, kVial});
    if (horizontal) {
        track.SetLocalEulerAngles({0, 0, -90}); // local y runs to the right
    }
    return AddBubble(track);
}

// Adds the three vials in their order from left to right and gives the card their bubbles. The
// bubbles' travel follows from the sizes: (64 - 12) / 2 - 4 = 22 dp either way from the middle. A
// change to the vial or bubble size carries over to it.
void AddGauges(GameObject& middle, PiecePaper& card) {
    GameObject& gauges = middle.AddChild("Gauges");
    // The right inset of 48 + 8 = 56 dp keeps the vials clear of the buttons that AddControls puts
    // there.
    RectTransform::Of(gauges).Stretch({0, 0}, {1, 1}, {0, 0}, {IconButtonSize + kGap, 0});
    auto& row = gauges.AddComponent<HorizontalLayoutGroup>();
    row.Spacing = 24;
    // Three 64 dp columns with two 24 dp gaps need 240 dp; on a narrower card the gaps give way
    // and the columns keep their width.
    row.ShrinkSpacing = true;
    row.StretchChildren = false;

    GameObject& round = AddColumn(gauges, "RoundLevel", card.var3);
    GameObject& dial = round.AddChild("Dial");
    RectTransform::Of(dial).Place({0.5f, 1}, {kVial, kVial});
    AddShape(dial, &Palette::LiquidMid, kVial / 2, &Palette::BezelLight);
    dial.GetComponent<UI::Image>()->OutlineWidth = 1;
    // The notch and the bubble are both children of this object, so turning it carries them round
    // together while the dial behind stays put.
    GameObject& circle = dial.AddChild("Circle");
    RectTransform::Of(circle).Place({0.5f, 0.5f}, {kVial, kVial});
    // A notch at the dial's bottom shows which way the arrow points.
    GameObject& notch = circle.AddChild("Notch");
    RectTransform::Of(notch).Place({0.5f, 0}, {4, 10}, {0, 7});
    AddShape(notch, &Palette::Marking, 2);
    card.roundLevel = &round;
    card.circle = &circle;
    card.bubble3 = &AddBubble(circle);
    card.bubble1 = &AddTube(AddColumn(gauges, "VerticalTube", card.var1), false);
    card.bubble2 = &AddTube(AddColumn(gauges, "HorizontalTube", card.var2), true);
    // Room for the bubble inside each vial, less the few dp it stands off the middle.
    card.bubbleMoveRange = (kVial - kBubble) / 2 - 4;
    card.bubbleMoveRangeCenter = 9;
}

void AddTopRow(GameObject& card, PiecePaper& paper) {
    GameObject& row = card.AddChild("TopRow");
    RectTransform::Of(row).SetSizeDelta({0, kTopRow});
    Text& date = AddPlainText(row, "Date", 14, &Palette::Hint);
    RectTransform::Of(date.GetGameObject()).Place({0, 0.5f}, {kDateWidth, kTopRow});
    date.Wrap = false;
    date.MinFontSize = 12;
    paper.date = &date;

    // After the date: a held reading says so.
    GameObject& tag = row.AddChild("HeldTag");
    // Starts 8 dp after the date's fixed 112 dp, at 120, and ends at 200. The date shrinks within
    // its width, so it can't push into the tag.
    RectTransform::Of(tag).Place({0, 0.5f}, {kHeldTag, kChip}, {kDateWidth + kGap, 0});
    AddShape(tag, &Palette::Accent, kChip / 2, &Palette::Accent, 0.16f).OutlineWidth = 1;
    Text& label = AddLocalizedLabel(tag, "Label", {"Level", "Held"}, 12, &Palette::Accent);
    RectTransform::Of(label.GetGameObject()).Stretch({0, 0}, {1, 1}, {4, 0}, {4, 0});
    label.HorizontalAlign = HorizontalAlignment::Center;
    label.Weight = FontWeight::Bold;
    label.Wrap = false;
    label.MinFontSize = 12;
    paper.heldTag = &tag;

    // The unit stands at the middle of a slot at the right; the card keeps it there.
    GameObject& slot = row.AddChild("UnitSlot");
    // The slot has no width and stands 24 dp in from the right edge, so the 48 dp panel centred on
    // it ends flush with the row.
    RectTransform::Of(slot).Place({1, 0.5f}, {0, kChip}, {-kUnitChip / 2, 0});
    GameObject& panel = slot.AddChild("UnitPanel");
    RectTransform::Of(panel).Place({0.5f, 0.5f}, {kUnitChip, kChip});
    AddShape(panel, &Palette::ControlFace, kChip / 2);
    Text& unit = AddPlainText(panel, "Unit", 13, &Palette::Accent);
    RectTransform::Of(unit.GetGameObject()).Stretch({0, 0}, {1, 1}, {4, 0}, {4, 0});
    unit.HorizontalAlign = HorizontalAlignment::Center;
    unit.Wrap = false;
    unit.MinFontSize = 10;
    paper.unitPanel = &panel;
    paper.unitText = &unit;
    paper.unitPanelShift = 0;
}

// The card's controls at the right of the vials: the tick or the bin level with the values, the
// copy control over the bin.
void AddControls(GameObject& middle, PiecePaper& card) {
    GameObject& controls = middle.AddChild("Controls");
    RectTransform::Of(controls).Stretch({1, 0}, {1, 1}, {-IconButtonSize, 0}, {0, 0});
    // The tick and the bin take the same place at the bottom, so only one of them should be
    // visible at a time.
    card.confirmButton = &AddIconButton(controls, "saveConfirm", {0.5f, 0}, {}, Icons::Check).GetGameObject();
    Button& remove = AddIconButton(controls, "recordRemove", {0.5f, 0}, {}, Icons::Trash);
    auto& doubleTap = remove.GetGameObject().AddComponent<DoubleTapButton>();
    doubleTap.popupMessage = {"Records", "TapTwiceToRemove"};
    card.removeButton = &doubleTap;
    // Raised by 48 + 8 = 56 dp, this button ends at 104 dp, level with the top of the vials.
    card.shareButton = &AddIconButton(controls, "recordShare", {0.5f, 0}, {0, IconButtonSize + kGap}, Icons::Copy);
}

// Adds the editor for the note and, beneath it, the counter of characters left. The counter
// component sits on the card itself and is given both the field and its label.
void AddNoteField(GameObject& card, PiecePaper& paper) {
    Theme theme;
    theme.FontSize = kFieldSize;
    theme.CornerRadius = 10;
    theme.BorderWidth = 1;
    theme.FocusRingWidth = 2;
    theme.ControlHeight = IconButtonSize;
    InputField& field = DefaultControls::CreateInputField(card, "noteField", "", theme);
    Paint(field, [&field, theme](const Palette& p) {
        // The captured theme carries the sizes and is copied on each call, so a repaint changes
        // colours only.
        Theme look = theme;
        look.Surface = p.ScreenBackground;
        look.Border = p.RowOutline;
        look.Text = p.Readout;
        look.MutedText = p.Hint;
        look.Accent = p.Accent;
        DefaultControls::Restyle(field, look);
    });
    field.CharacterLimit = SaveManager::MaxNoteLength;
    field.MultiLine = true;
    field.TextComponent->LineSpacing = kLineSpacing;
    field.TextComponent->BreakWords = true;
    field.TextComponent->GetGameObject().GetComponent<InputFieldCaret>()->Width = 2;
    if (GameObject* area = field.GetGameObject().Find("Text Area")) {
        // 12 dp at the sides. The insets above and below must match the Padding given to the
        // height fitter, or the field's height won't suit its text.
        const float inset = kFieldSize * 0.75f;
        RectTransform::Of(*area).Stretch({0, 0}, {1, 1}, {inset, kFieldInset}, {inset, kFieldInset});
    }
    // The field grows with its text up to four lines. At 16 * 1.25 = 20 dp a line, one line gives
    // 20 + 28 = 48 dp, the control height set in the theme, and four give 108.
    auto& grow = field.GetGameObject().AddComponent<TextHeightFitter>();
    grow.Label = field.TextComponent.Get();
    grow.MaxLines = kFieldLines;
    grow.Padding = 2 * kFieldInset;
    auto& hint = field.Placeholder->GetGameObject().AddComponent<LocalizeText>();
    // The field was created with an empty placeholder; its words come from here. If the
    // placeholder isn't a TextBase, the target is null.
    hint.target = dynamic_cast<TextBase*>(field.Placeholder.Get());
    hint.text = {"Records", "NotePlaceholder"};
    paper.inputField = &field;

    Text& left = AddPlainText(card, "CharactersLeft", 12, &Palette::Hint);
    RectTransform::Of(left.GetGameObject()).SetSizeDelta({0, kCounterHeight});
    left.HorizontalAlign = HorizontalAlignment::Right;
    auto& counter = card.AddComponent<NoteCounter>();
    counter.field = &field;
    counter.label = &left;
}

} // namespace

PiecePaper& AddRecordCard(GameObject& parent) {
    GameObject& object = parent.AddChild("RecordCard");
    RectTransform& rect = RectTransform::Of(object);
    // Anchored to the parent's top centre but with the pivot in the card's middle: its position
    // says where the centre lies, and a change of height moves the top and bottom edges by half
    // each.
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({RecordCardMaxWidth, RecordCardBaseHeight});
    auto& face = object.AddComponent<UI::Image>();
    Paint(face, [&face](const Palette& p) {
        face.SetColor(p.Row);
        face.OutlineColor = p.RowOutline;
    });
    face.CornerRadius = 16;
    face.OutlineWidth = 1;
    auto& column = object.AddComponent<VerticalLayoutGroup>();
    column.Padding = {kPad, kPad, kPadTop, kPad};
    column.Spacing = kGap;
    // Lets the card grow as the note or the field takes more lines; the base height set above is
    // only the start.
    column.FitContent = true;
    auto& card = object.AddComponent<PiecePaper>();
    card.canvasGroup = &object.AddComponent<CanvasGroup>();

    AddTopRow(object, card);
    GameObject& middle = object.AddChild("Middle");
    RectTransform::Of(middle).SetSizeDelta({0, kMiddle});
    AddGauges(middle, card);
    AddControls(middle, card);
    Text& note = AddPlainText(object, "Note", kNoteSize, &Palette::Readout);
    note.LineSpacing = kLineSpacing;
    // Breaks a word longer than the line, so a note without spaces can't run out of the card.
    note.BreakWords = true;
    note.VerticalAlign = VerticalAlignment::Top;
    note.GetGameObject().AddComponent<TextHeightFitter>().Label = &note;
    card.text = &note;
    AddNoteField(object, card);
    return card;
}

// Counts the fixed part and the saved note, but not the editing field or its counter, so it fits a
// card that isn't being edited. cardWidth is the full width, padding included.
float RecordCardHeight(std::string_view note, float cardWidth, Canvas* canvas) {
    if (note.empty()) {
        return RecordCardBaseHeight;
    }
    // Without a canvas nothing can be measured, and the note counts as one line: 15 * 1.25 = 18.75
    // dp, which makes the card 172 + 8 + 18.75 = 198.75 dp high.
    float height = kNoteSize * kLineSpacing;
    if (canvas) {
        const MeasureFunction measure = [canvas](std::string_view s, float size, FontWeight weight) {
            // Measuring depends on the canvas's current font, so it is set before each
            // measurement, and the last one stays set afterwards.
            canvas->SetFont(size, weight);
            return canvas->MeasureText(s);
        };
        const std::vector<TextRun> runs{{std::string(note), kNoteSize, FontWeight::Regular, std::nullopt, 0}};
        // Wraps at the width left between the card's side paddings: a 360 dp card leaves 328. Size
        // and line spacing are those of the "Note" text in AddRecordCard.
        height = TextLayout::Build(runs, measure, cardWidth - 2 * kPad, true, kNoteSize, kLineSpacing, true).height;
    }
    // The extra gap is the layout group's spacing before the note, which an empty note doesn't
    // take up.
    return RecordCardBaseHeight + kGap + height;
}

} // namespace App
