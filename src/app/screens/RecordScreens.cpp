/*
 * Builds the object trees of the save popup and the clipboard screen and wires their controls to
 * SavePopup, ClearSavePanel, RecordSharing and Clipboard. The functions here create objects, hand
 * over references and register clicks; what a click does is left to those components. The
 * clipboard is put together in order: sliding frame, header, scrolled list, then the panel
 * component that the empty hint and the clear question fill in. Both screens take their cards from
 * AddRecordCard, at most RecordCardMaxWidth wide.
 */
#include "app/screens/RecordScreens.h"

#include "app/art/Icons.h"
#include "app/art/Palette.h"
#include "app/screens/BarHeights.h"
#include "app/screens/DialogBox.h"
#include "app/screens/IconButton.h"
#include "app/screens/Label.h"
#include "app/screens/RecordCard.h"
#include "app/screens/ScreenFrame.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentColumn.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextBase.h"
#include "platform/ui/TextHeightFitter.h"
#include "records/ClearSavePanel.h"
#include "records/Clipboard.h"
#include "records/PiecePaper.h"
#include "records/RecordSharing.h"
#include "records/SavePopup.h"
#include "ui/SafeArea.h"
#include "ui/ScrollAutoDisable.h"
#include "ui/UIScreen.h"

namespace App {

using namespace Platform;
using namespace Platform::UI;

namespace {

// dp; text in sp.
constexpr float kTitleHeight = 40;
constexpr float kHeaderGap = 8; // dp between the header's two controls
constexpr float kPopupTop = 16; // from the safe area's top: high, clear of the on-screen keyboard
constexpr float kDialogWidth = 360;
constexpr float kCardSpacing = 12;

GameObject& AddDim(GameObject& parent, const char* name) {
    GameObject& dim = parent.AddChild(name);
    RectTransform::Of(dim).Stretch();
    PaintColor(dim.AddComponent<UI::Image>(), &Palette::Cover, 0.82f);
    return dim;
}

void AddClearQuestion(GameObject& object, GameObject& header, ClearSavePanel& panel) {
    Button& clear = AddIconButton(header, "clearButton", {1, 0.5f}, {-EdgeInset, 0}, Icons::Trash);
    // The title stops short of it and of the export control beside it.
    if (GameObject* title = header.Find("Title")) {
        // The left inset holds the back button between two EdgeInsets. The right one holds two
        // buttons, the gap between them and an EdgeInset at either end, matching where
        // AddClipboardScreen puts the export button. The title is looked up by its name, so
        // renaming that child would leave it running under the buttons.
        const float left = EdgeInset * 2 + IconButtonSize;
        const float right = EdgeInset * 2 + IconButtonSize * 2 + kHeaderGap;
        RectTransform::Of(*title).Stretch({0, 0}, {1, 1}, {left, 0}, {right, 0});
    }
    clear.OnClick.Add(&panel, [&panel] { panel.TryClear(); });
    panel.clearButton = &clear.GetGameObject();

    GameObject& question = AddDim(object, "ClearQuestion");
    GameObject& box = AddDialogBox(question, kDialogWidth);
    AddDialogText(box, "Question", {"Records", "ClearQuestion"}, 19, &Palette::Readout);
    AddDialogButton(box, "clearConfirm", {"Records", "ClearConfirm"}, &Palette::Danger, &Palette::OnDanger)
        .OnClick.Add(&panel, [&panel] { panel.ConfirmClear(); });
    AddDialogButton(box, "clearCancel", {"Records", "ClearCancel"}, &Palette::ControlFace, &Palette::Readout)
        .OnClick.Add(&panel, [&panel] { panel.CancelClear(); });
    panel.confirmClearPanel = &question;
}

// With nothing saved: how to save a reading, where the cards would be.
void AddEmptyHint(GameObject& safe, ClearSavePanel& panel) {
    Text& hint = AddLocalizedLabel(safe, "EmptyHint", {"Records", "Empty"}, 16, &Palette::Hint);
    // The size starts at zero: ContentColumn supplies the width and TextHeightFitter the height of
    // the wrapped text.
    RectTransform::Of(hint.GetGameObject()).Place({0.5f, 1}, {0, 0}, {0, -TopBarHeight - 3 * EdgeInset});
    hint.HorizontalAlign = HorizontalAlignment::Center;
    hint.VerticalAlign = VerticalAlignment::Top;
    hint.GetGameObject().AddComponent<TextHeightFitter>().Label = &hint;
    auto& width = hint.GetGameObject().AddComponent<ContentColumn>();
    width.MaxWidth = kDialogWidth;
    width.Margin = 2 * EdgeInset;
    panel.emptyHint = &hint.GetGameObject();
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
    // With the pivot in the top left corner, the content's top edge stays put when its height
    // changes.
    content.SetPivot({0, 1});
    auto& list = scroll.GetGameObject().AddComponent<Clipboard>();
    list.scrollRect = &scroll;
    list.panelTemplate = [](GameObject& parent) -> PiecePaper& {
        PiecePaper& card = AddRecordCard(parent);
        auto& width = card.GetGameObject().AddComponent<ContentColumn>();
        width.MaxWidth = RecordCardMaxWidth;
        width.Margin = EdgeInset;
        return card;
    };
    list.panelTemplateHeight = RecordCardBaseHeight;
    // The lambda is stored in the list it refers to, so the reference lasts as long as the lambda.
    // It works from the record alone, without building a card.
    list.panelHeightOf = [&list](const MeasureRecord& record, float contentWidth) {
        const auto* renderer = list.GetEngine().GetModule<Renderer>();
        // Has to give the same width as the ContentColumn on the card above, since the height
        // follows from where the note wraps. With a contentWidth of 400 it is 400 less two
        // EdgeInsets; once 480 and both insets fit, it stays at 480.
        const float width = std::min(RecordCardMaxWidth, contentWidth - 2 * EdgeInset);
        return RecordCardHeight(record.text, width, renderer ? renderer->MeasuringCanvas() : nullptr);
    };
    list.spacing = kCardSpacing;
    list.topPadding = EdgeInset / 2;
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
    GameObject& panel = safe.AddChild("SavePanel");
    RectTransform& rect = RectTransform::Of(panel);
    // The height of 0 is a start value: FitContent below makes the column as tall as the title and
    // the card, and ContentColumn narrows the 480 where the margins need it.
    rect.Place({0.5f, 1}, {RecordCardMaxWidth, 0}, {0, -kPopupTop});
    auto& column = panel.AddComponent<VerticalLayoutGroup>();
    column.FitContent = true;
    auto& width = panel.AddComponent<ContentColumn>();
    width.MaxWidth = RecordCardMaxWidth;
    width.Margin = EdgeInset;
    Text& title = AddLocalizedLabel(panel, "Title", {"Records", "SaveTitle"}, 22, &Palette::Readout);
    RectTransform::Of(title.GetGameObject()).SetSizeDelta({0, kTitleHeight});
    title.Weight = FontWeight::Bold;
    title.Wrap = false;
    title.MinFontSize = 14;
    PiecePaper& card = AddRecordCard(panel);
    // AddRecordCard leaves the pivot at the centre; with it at the top edge the card grows
    // downwards as the note takes more lines.
    RectTransform::Of(card.GetGameObject()).SetPivot({0.5f, 1});
    // AddRecordCard must have set confirmButton to an object that carries a Button, since both are
    // dereferenced at once.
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
    // The panel must exist before the next two calls, which store the hint, the clear button and
    // the question in it. AddClearQuestion also needs the header, to add its button and narrow the
    // title.
    auto& panel = frame.screen.GetGameObject().AddComponent<ClearSavePanel>();
    AddEmptyHint(frame.safe, panel);
    AddClearQuestion(frame.screen.GetGameObject(), header, panel);
    auto& sharing = frame.screen.GetGameObject().AddComponent<RecordSharing>();
    Button& exportButton =
        AddIconButton(header, "exportButton", {1, 0.5f}, {-EdgeInset - IconButtonSize - kHeaderGap, 0}, Icons::Export);
    exportButton.OnClick.Add(&sharing, [&sharing] { sharing.ExportAll(); });
    sharing.exportButton = &exportButton.GetGameObject();
    return frame.screen;
}

} // namespace App
