/*
 * Creates a text that starts empty and leaves its words to a LocalizeText component on the same
 * object, which is given the label as its target and the localized string to show.
 */
#include "app/screens/Label.h"

#include "platform/core/GameObject.h"
#include "platform/i18n/LocalizeText.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/TextBase.h"

namespace App {

using namespace Platform;

UI::Text& AddLocalizedLabel(GameObject& parent, const char* name, LocalizedString text, float fontSize, Tone tone) {
    UI::Text& label = UI::DefaultControls::CreateText(parent, name, "");
    label.FontSize = fontSize;
    PaintColor(label, tone);
    label.RaycastTarget = false;
    auto& localized = label.GetGameObject().AddComponent<LocalizeText>();
    localized.target = &label;
    localized.text = std::move(text);
    return label;
}

} // namespace App
