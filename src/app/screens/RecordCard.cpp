#include "app/screens/RecordCard.h"

#include "app/art/Icons.h"
#include "app/art/Palette.h"
#include "app/screens/AppCanvas.h"
#include "app/screens/IconButton.h"
#include "app/screens/Label.h"
#include "platform/core/GameObject.h"
#include "platform/i18n/LocalizeText.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextBase.h"
#include "records/DoubleTapButton.h"
#include "records/PiecePaper.h"
#include "records/SaveManager.h"

namespace App {

using namespace Platform;
using namespace Platform::UI;

namespace {

constexpr float kPad = 13;
constexpr float kTopRow = 26;
constexpr float kBottomRow = 52;
constexpr float kDial = 85;
constexpr float kTube = 26;
constexpr float kBubble = 16;
constexpr float kReadoutSize = 24;
constexpr float kUnitSlot = 45; // from the top row's right edge to the unit's centre
constexpr float kUnitPanel = 61;
constexpr float kDateWidth = 142; // the longest date, "31/12/2024 23:59"
constexpr float kHeldTag = 94;

UI::Image& AddShape(GameObject& object, Color color, float radius) {
    auto& image = object.AddComponent<UI::Image>();
    image.SetColor(color);
    image.CornerRadius = radius;
    image.RaycastTarget = false;
    return image;
}

GameObject& AddBubble(GameObject& parent) {
    GameObject& bubble = parent.AddChild("Bubble");
    RectTransform::Of(bubble).Place({0.5f, 0.5f}, {kBubble, kBubble});
    AddShape(bubble, Palette::BubbleCore, kBubble / 2).OutlineColor = Palette::BubbleRim;
    bubble.GetComponent<UI::Image>()->OutlineWidth = 1.5f;
    return bubble;
}

// A tube whose bubble moves along the returned track's local y; horizontal tubes turn it.
GameObject& AddTube(GameObject& gauges, const char* name, bool horizontal) {
    GameObject& tube = gauges.AddChild(name);
    RectTransform::Of(tube).SetSizeDelta(horizontal ? Vector2{kDial, kTube} : Vector2{kTube, kDial});
    AddShape(tube, Palette::LiquidMid, kTube / 2).OutlineColor = Palette::BezelLight;
    tube.GetComponent<UI::Image>()->OutlineWidth = 1.2f;
    GameObject& track = tube.AddChild("Track");
    RectTransform::Of(track).Place({0.5f, 0.5f}, {kTube, kDial});
    if (horizontal) {
        track.SetLocalEulerAngles({0, 0, -90}); // local y runs to the right
    }
    return AddBubble(track);
}

Text& AddPlainText(GameObject& parent, const char* name, float size, Color color) {
    Text& text = DefaultControls::CreateText(parent, name, "");
    text.FontSize = size;
    text.SetColor(color);
    text.RaycastTarget = false;
    return text;
}

void AddGauges(GameObject& middle, PiecePaper& card) {
    GameObject& gauges = middle.AddChild("Gauges");
    RectTransform::Of(gauges).Stretch({0, 0}, {0, 1}, {0, 0}, {-(kDial * 2 + kTube + 2 * kPad), 0});
    auto& row = gauges.AddComponent<HorizontalLayoutGroup>();
    row.Spacing = kPad / 2;
    row.ChildAlignment = CrossAlignment::Center;
    row.StretchChildren = false;

    GameObject& round = gauges.AddChild("RoundLevel");
    RectTransform::Of(round).SetSizeDelta({kDial, kDial});
    AddShape(round, Palette::LiquidMid, kDial / 2).OutlineColor = Palette::BezelLight;
    round.GetComponent<UI::Image>()->OutlineWidth = 1.2f;
    GameObject& circle = round.AddChild("Circle");
    RectTransform::Of(circle).Place({0.5f, 0.5f}, {kDial, kDial});
    // A notch at the dial's bottom shows which way the arrow points.
    GameObject& notch = circle.AddChild("Notch");
    RectTransform::Of(notch).Place({0.5f, 0}, {5, 11}, {0, 8});
    AddShape(notch, Palette::Marking, 2.5f);
    card.roundLevel = &round;
    card.circle = &circle;
    card.bubble3 = &AddBubble(circle);
    card.bubble1 = &AddTube(gauges, "VerticalTube", false);
    card.bubble2 = &AddTube(gauges, "HorizontalTube", true);
}

void AddReadouts(GameObject& middle, PiecePaper& card) {
    GameObject& column = middle.AddChild("Readouts");
    RectTransform::Of(column).Stretch({0, 0}, {1, 1}, {kDial * 2 + kTube + 2 * kPad, 0}, {0, 0});
    auto& stack = column.AddComponent<VerticalLayoutGroup>();
    stack.ChildAlignment = CrossAlignment::End;
    TextBase** labels[] = {&card.var1, &card.var2, &card.var3};
    const char* names[] = {"Vertical", "Horizontal", "Center"};
    for (int i = 0; i < 3; ++i) {
        Text& text = AddPlainText(column, names[i], kReadoutSize, Palette::Readout);
        RectTransform::Of(text.GetGameObject()).SetSizeDelta({0, kReadoutSize * 1.3f});
        text.HorizontalAlign = HorizontalAlignment::Right;
        text.Weight = FontWeight::Bold;
        *labels[i] = &text;
    }
}

void AddTopRow(GameObject& face, PiecePaper& card) {
    GameObject& row = face.AddChild("TopRow");
    RectTransform::Of(row).Stretch({0, 1}, {1, 1}, {kPad, -kTopRow - kPad / 2}, {kPad, kPad / 2});
    Text& date = AddPlainText(row, "Date", 15.5f, Palette::Hint);
    RectTransform::Of(date.GetGameObject()).Stretch();
    card.date = &date;
    GameObject& slot = row.AddChild("UnitSlot");
    RectTransform::Of(slot).Place({1, 0.5f}, {0, kTopRow}, {-kUnitSlot, 0});
    GameObject& panel = slot.AddChild("UnitPanel");
    RectTransform::Of(panel).Place({0.5f, 0.5f}, {kUnitPanel, kTopRow});
    AddShape(panel, Palette::ControlFace, kTopRow / 2);
    Text& unit = AddPlainText(panel, "Unit", 15.5f, Palette::Accent);
    RectTransform::Of(unit.GetGameObject()).Stretch();
    unit.HorizontalAlign = HorizontalAlignment::Center;
    card.unitPanel = &panel;
    card.unitText = &unit;

    // After the date: a held reading says so.
    GameObject& tag = row.AddChild("HeldTag");
    RectTransform::Of(tag).Place({0, 0.5f}, {kHeldTag, kTopRow}, {kDateWidth + kHeldTag / 2, 0});
    AddShape(tag, Palette::Accent.WithAlpha(0.16f), kTopRow / 2).OutlineColor = Palette::Accent;
    tag.GetComponent<UI::Image>()->OutlineWidth = 1.2f;
    Text& label = AddLocalizedLabel(tag, "Label", {"Level", "Held"}, 14, Palette::Accent);
    RectTransform::Of(label.GetGameObject()).Stretch();
    label.HorizontalAlign = HorizontalAlignment::Center;
    label.Weight = FontWeight::Bold;
    card.heldTag = &tag;
}

void AddNoteField(GameObject& row, PiecePaper& card) {
    Theme theme = DpTheme();
    theme.Surface = Palette::ScreenBackground;
    theme.Border = Palette::RowOutline;
    theme.Text = Palette::Readout;
    theme.MutedText = Palette::Hint;
    theme.Accent = Palette::Accent;
    theme.FontSize = 17;
    InputField& field = DefaultControls::CreateInputField(row, "noteField", "", theme);
    RectTransform::Of(field.GetGameObject()).Stretch({0, 0}, {1, 1}, {0, 1.5f}, {IconButtonSize + kPad / 2, 1.5f});
    field.CharacterLimit = SaveManager::MaxNoteLength;
    field.MultiLine = true;
    auto& hint = field.Placeholder->GetGameObject().AddComponent<LocalizeText>();
    hint.target = dynamic_cast<TextBase*>(field.Placeholder.Get());
    hint.text = {"Records", "NotePlaceholder"};
    card.inputField = &field;
}

void AddBottomRow(GameObject& face, PiecePaper& card) {
    GameObject& row = face.AddChild("BottomRow");
    RectTransform::Of(row).Stretch({0, 0}, {1, 0}, {kPad, kPad / 2}, {kPad, -kBottomRow - kPad / 2});
    Text& note = AddPlainText(row, "Note", 16, Palette::Readout);
    RectTransform::Of(note.GetGameObject()).Stretch({0, 0}, {1, 1}, {0, 0}, {IconButtonSize + kPad / 2, 0});
    card.text = &note;
    AddNoteField(row, card);
    card.confirmButton =
        &AddIconButton(row, "saveConfirm", {1, 0.5f}, {-IconButtonSize / 2, 0}, Icons::Check).GetGameObject();
    Button& remove = AddIconButton(row, "recordRemove", {1, 0.5f}, {-IconButtonSize / 2, 0}, Icons::Trash);
    auto& doubleTap = remove.GetGameObject().AddComponent<DoubleTapButton>();
    doubleTap.popupMessage = {"Records", "TapTwiceToRemove"};
    card.removeButton = &doubleTap;
}

} // namespace

PiecePaper& AddRecordCard(GameObject& parent) {
    GameObject& object = parent.AddChild("RecordCard");
    RectTransform& rect = RectTransform::Of(object);
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({RecordCardWidth, RecordCardHeight});
    auto& face = object.AddComponent<UI::Image>();
    face.SetColor(Palette::Row);
    face.CornerRadius = 15;
    face.OutlineColor = Palette::RowOutline;
    face.OutlineWidth = 1;
    auto& card = object.AddComponent<PiecePaper>();
    card.canvasGroup = &object.AddComponent<CanvasGroup>();

    AddTopRow(object, card);
    GameObject& middle = object.AddChild("Middle");
    RectTransform::Of(middle).Stretch({0, 0}, {1, 1}, {kPad, kBottomRow + kPad}, {kPad, kTopRow + kPad});
    AddGauges(middle, card);
    AddReadouts(middle, card);
    AddBottomRow(object, card);
    return card;
}

} // namespace App
