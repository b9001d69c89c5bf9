#include "app/screens/RecordScreens.h"

#include "app/art/Icons.h"
#include "app/art/Palette.h"
#include "app/level/LevelInterface.h"
#include "app/screens/IconButton.h"
#include "app/screens/Label.h"
#include "app/screens/RecordCard.h"
#include "app/screens/ScreenFrame.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextBase.h"
#include "records/ClearSavePanel.h"
#include "records/Clipboard.h"
#include "records/PiecePaper.h"
#include "records/SavePopup.h"
#include "ui/SafeArea.h"
#include "ui/ScrollAutoDisable.h"
#include "ui/UIScreen.h"

namespace App {

using namespace Platform;
using namespace Platform::UI;

namespace {

constexpr float kTitleHeight = 45;
constexpr float kAnswerHeight = 53;

GameObject& AddDim(GameObject& parent, const char* name) {
    GameObject& dim = parent.AddChild(name);
    RectTransform::Of(dim).Stretch();
    dim.AddComponent<UI::Image>().SetColor(Palette::Cover.WithAlpha(0.82f));
    return dim;
}

// A wide button with a localized label.
Button& AddTextButton(GameObject& parent, const char* name, LocalizedString label, Color face) {
    GameObject& object = parent.AddChild(name);
    RectTransform::Of(object).SetSizeDelta({0, kAnswerHeight});
    auto& image = object.AddComponent<UI::Image>();
    image.SetColor(face);
    image.CornerRadius = kAnswerHeight / 2;
    Text& text = AddLocalizedLabel(object, "Label", std::move(label), 18.5f, Palette::Readout);
    RectTransform::Of(text.GetGameObject()).Stretch();
    text.HorizontalAlign = HorizontalAlignment::Center;
    auto& button = object.AddComponent<Button>();
    button.TargetGraphic = &image;
    return button;
}

void AddClearQuestion(GameObject& object, GameObject& header) {
    auto& panel = object.AddComponent<ClearSavePanel>();
    Button& clear = AddIconButton(header, "clearButton", {1, 0.5f}, {-EdgeInset, 0}, Icons::Trash);
    // The title stops short of it.
    if (GameObject* title = header.Find("Title")) {
        const float left = EdgeInset * 2 + IconButtonSize;
        RectTransform::Of(*title).Stretch({0, 0}, {1, 1}, {left, 0}, {left, 0});
    }
    clear.OnClick.Add(&panel, [&panel] { panel.TryClear(); });

    GameObject& question = AddDim(object, "ClearQuestion");
    GameObject& box = question.AddChild("Box");
    RectTransform::Of(box).Place({0.5f, 0.5f}, {366, 212});
    auto& face = box.AddComponent<UI::Image>();
    face.SetColor(Palette::PopupFace);
    face.CornerRadius = 16;
    auto& column = box.AddComponent<VerticalLayoutGroup>();
    column.Padding = {20, 20, 20, 20};
    column.Spacing = 11;
    Text& text = AddLocalizedLabel(box, "Question", {"Records", "ClearQuestion"}, 19.5f, Palette::Readout);
    RectTransform::Of(text.GetGameObject()).SetSizeDelta({0, 61});
    text.HorizontalAlign = HorizontalAlignment::Center;
    AddTextButton(box, "clearConfirm", {"Records", "ClearConfirm"}, Palette::Danger).OnClick.Add(&panel, [&panel] {
        panel.ConfirmClear();
    });
    AddTextButton(box, "clearCancel", {"Records", "ClearCancel"}, Palette::ControlFace).OnClick.Add(&panel, [&panel] {
        panel.CancelClear();
    });
    panel.confirmClearPanel = &question;
}

void AddList(GameObject& safe) {
    ScrollRect& scroll = DefaultControls::CreateScrollView(safe, "List");
    RectTransform::Of(scroll.GetGameObject()).Stretch({0, 0}, {1, 1}, {0, 0}, {0, TopBarHeight});
    UI::Image& surface = *scroll.GetGameObject().GetComponent<UI::Image>();
    surface.SetColor(Color{0, 0, 0, 0});
    surface.OutlineWidth = 0;
    scroll.GetGameObject().AddComponent<ScrollAutoDisable>();
    // The list places its cards itself, only those in view.
    RectTransform& content = *scroll.Content;
    content.GetGameObject().GetComponent<VerticalLayoutGroup>()->SetEnabled(false);
    content.SetPivot({0, 1});
    auto& list = scroll.GetGameObject().AddComponent<Clipboard>();
    list.scrollRect = &scroll;
    list.panelTemplate = [](GameObject& parent) -> PiecePaper& { return AddRecordCard(parent); };
    list.panelTemplateHeight = RecordCardHeight;
    list.spacing = 11;
    list.topPadding = 5;
    list.bottomPadding = EdgeInset;
}

} // namespace

UIScreen& AddSavePopupScreen(GameObject& parent) {
    GameObject& object = parent.AddChild("save");
    RectTransform::Of(object).Stretch();
    auto& screen = object.AddComponent<UIScreen>();
    auto& popup = object.AddComponent<SavePopup>();
    GameObject& backdrop = AddDim(object, "saveBackdrop");
    Button& close = backdrop.AddComponent<Button>();
    close.OnClick.Add(&popup, [&popup] { popup.TryClose(); });

    GameObject& safe = object.AddChild("SafeArea");
    RectTransform::Of(safe).Stretch();
    safe.AddComponent<Kalvimo::Scripts::UI::SafeArea>();
    // High on the screen, clear of the on-screen keyboard.
    GameObject& panel = safe.AddChild("SavePanel");
    RectTransform::Of(panel).Place({0.5f, 1}, {RecordCardWidth, kTitleHeight + RecordCardHeight}, {0, -TopBarHeight});
    Text& title = AddLocalizedLabel(panel, "Title", {"Records", "SaveTitle"}, 23, Palette::Readout);
    RectTransform::Of(title.GetGameObject()).Stretch({0, 1}, {1, 1}, {0, -kTitleHeight}, {0, 0});
    title.Weight = FontWeight::Bold;
    PiecePaper& card = AddRecordCard(panel);
    RectTransform::Of(card.GetGameObject()).SetAnchoredPosition({0, -kTitleHeight - RecordCardHeight / 2});
    card.confirmButton->GetComponent<Button>()->OnClick.Add(&popup, [&popup] { popup.AcceptSave(); });
    popup.paper = &card;
    popup.background = &backdrop;
    object.SetActive(false);
    return screen;
}

UIScreen& AddClipboardScreen(GameObject& parent) {
    const auto frame = AddSlidingScreen(parent, "clipboard");
    GameObject& header = AddScreenHeader(frame.safe, frame.screen, "clipboardClose", {"Records", "ClipboardTitle"});
    AddList(frame.safe);
    AddClearQuestion(frame.screen.GetGameObject(), header);
    return frame.screen;
}

} // namespace App
