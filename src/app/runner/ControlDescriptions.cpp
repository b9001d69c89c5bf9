/*
 * Builds a JSON array of the controls that ActionPlayer reports as reachable, keeping its order.
 * Each name is resolved back to its object, whose texts or, failing those, a localized entry give
 * the label, and whose components decide the role and state.
 */
#include "app/runner/ControlDescriptions.h"

#include "app/runner/ActionPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/i18n/LocalizationService.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextBase.h"
#include "platform/ui/Toggle.h"

namespace App {

namespace {

using namespace Platform;

// The words an object and those under it show, in order, joined by commas.
void CollectTexts(const GameObject& object, std::string& out) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    if (const auto* text = object.GetComponent<UI::TextBase>(); text && !text->GetText().empty()) {
        // The separator depends on what the whole walk has gathered so far, so "Unit" and
        // "Degrees" in different branches give "Unit, Degrees".
        out += (out.empty() ? "" : ", ") + text->GetText();
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        CollectTexts(object.Child(i), out);
    }
}

std::string LabelOf(Engine& engine, const GameObject& object, const std::string& name) {
    std::string shown;
    CollectTexts(object, shown);
    // Text shown in an input field may be what the user typed, so it does not serve as the label.
    if (!shown.empty() && !object.GetComponent<UI::InputField>()) {
        return shown;
    }
    const auto* words = engine.GetModule<LocalizationService>();
    // The part before the first dot is the key, so "option.3" looks up "option"; a name without a
    // dot is used whole.
    return words ? words->GetString("Controls", name.substr(0, name.find('.'))) : name;
}

} // namespace

nlohmann::json DescribeControls(Engine& engine, const ActionPlayer& player) {
    nlohmann::json controls = nlohmann::json::array();
    for (const std::string& name : player.ControlsOnScreen()) {
        GameObject* object = player.ControlObject(name);
        if (!object) {
            continue;
        }
        nlohmann::json control{{"name", name}, {"label", LabelOf(engine, *object, name)}, {"role", "button"}};
        // The toggle or slider may sit on a child of the named object, and a toggle wins if both
        // are there. What matches no case stays a button.
        if (const auto* toggle = object->GetComponentInChildren<UI::Toggle>()) {
            control["role"] = "switch";
            control["checked"] = toggle->IsOn();
        } else if (const auto* slider = object->GetComponentInChildren<UI::Slider>()) {
            control["role"] = "slider";
            control["value"] = slider->Value();
            control["min"] = slider->MinValue();
            control["max"] = slider->MaxValue();
        } else if (object->GetComponent<UI::InputField>()) {
            control["role"] = "textbox";
        }
        controls.push_back(std::move(control));
    }
    return controls;
}

} // namespace App
