#include "app/screens/ScreenStack.h"

#include "app/art/Icons.h"
#include "app/art/Palette.h"
#include "app/screens/AppCanvas.h"
#include "app/screens/BarHeights.h"
#include "app/screens/CalibrationScreen.h"
#include "app/screens/PickerScreens.h"
#include "app/screens/RecordScreens.h"
#include "app/screens/ReviewPromptView.h"
#include "app/screens/SettingsScreen.h"
#include "display/UprightTurn.h"
#include "platform/core/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentColumn.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceCanvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextBase.h"
#include "ui/Fader.h"
#include "ui/InfoPopup.h"
#include "ui/MenuController.h"
#include "ui/SafeArea.h"
#include "ui/UIScreen.h"

namespace App {

using namespace Platform;
using namespace Platform::UI;

namespace {

constexpr int kScreensOrder = 10;
constexpr int kPopupOrder = 20;
constexpr int kCoverOrder = 30;

constexpr float kPopupWidth = 400;
constexpr float kPopupHeight = HintHeight;
constexpr float kPopupIcon = 40;

Fader& AddCover(Engine& engine) {
    GameObject& cover = AddAppCanvas(engine, "Cover", kCoverOrder).GetGameObject().AddChild("Fader");
    RectTransform::Of(cover).Stretch();
    auto& image = cover.AddComponent<UI::Image>();
    PaintColor(image, &Palette::Cover);
    auto& fader = cover.AddComponent<Fader>();
    fader.fadeImage = &image;
    return fader;
}

// A pill above the bottom bar, as wide as the screen allows, that lets every touch through. The
// level keeps its readouts clear of it; it covers the hint of a simulated sensor for a while.
void AddPopup(Engine& engine) {
    GameObject& safe = AddAppCanvas(engine, "Popup", kPopupOrder).GetGameObject().AddChild("SafeArea");
    RectTransform::Of(safe).Stretch();
    safe.AddComponent<Kalvimo::Scripts::UI::SafeArea>();
    GameObject& object = safe.AddChild("InfoPopup");
    RectTransform::Of(object).Place({0.5f, 0}, {kPopupWidth, kPopupHeight}, {0, BottomBarHeight});
    object.AddComponent<ContentColumn>().MaxWidth = kPopupWidth;
    auto& face = object.AddComponent<UI::Image>();
    PaintColor(face, &Palette::PopupFace);
    face.CornerRadius = kPopupHeight / 2;
    face.RaycastTarget = false;
    auto& group = object.AddComponent<CanvasGroup>();
    group.BlocksRaycasts = false;
    group.Interactable = false;

    GameObject& icon = object.AddChild("DoubleTapIcon");
    RectTransform::Of(icon).Place({0, 0.5f}, {kPopupIcon, kPopupIcon}, {10, 0});
    auto& glyph = icon.AddComponent<UI::Image>();
    PaintColor(glyph, &Palette::Accent);
    glyph.RaycastTarget = false;
    glyph.Draw = Icons::DoubleTap;

    Text& message = DefaultControls::CreateText(object, "Message", "");
    RectTransform::Of(message.GetGameObject()).Stretch({0, 0}, {1, 1}, {kPopupIcon + 20, 0}, {20, 0});
    message.FontSize = 18;
    message.MinFontSize = 12;
    message.HorizontalAlign = HorizontalAlignment::Center;
    PaintColor(message, &Palette::Readout);
    message.RaycastTarget = false;

    auto& popup = object.AddComponent<InfoPopup>();
    popup.messageText = &message;
    popup.canvasGroup = &group;
    popup.doubleTapIconObject = &icon;
    // No side of the screen has room for it stood on end beside the vials.
    object.AddComponent<UprightTurn>().longestOnEnd = 0;
}

} // namespace

UIScreen& AddScreenStack(Engine& engine) {
    // The cover first: its own start (a short fade out) precedes the controller's, which then
    // holds the cover opaque while the level comes up.
    Fader& fader = AddCover(engine);
    AddPopup(engine);
    InterfaceCanvas& screens = AddAppCanvas(engine, "Screens", kScreensOrder);
    UIScreen& settings = AddSettingsScreen(screens.GetGameObject());
    UIScreen& save = AddSavePopupScreen(screens.GetGameObject());
    UIScreen& clipboard = AddClipboardScreen(screens.GetGameObject());
    auto& menu = screens.GetGameObject().AddComponent<MenuController>();
    menu.savePopup = &save;
    menu.clipboard = &clipboard;
    menu.fader = &fader;
    menu.tapTwiceToExitMessage = {"Menu", "TapTwiceToExit"};
    AddPickerScreens(screens.GetGameObject(), menu);
    AddReviewPrompt(engine);
    menu.calibrationTutorial = &AddCalibrationScreen(screens.GetGameObject());
    return settings;
}

} // namespace App
