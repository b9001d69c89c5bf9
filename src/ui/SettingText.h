#pragma once

#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"

#include <string>

// Shows a setting's value on the label of its object, in the selected language: at start, and
// again whenever the setting or the language changes.
class SettingText : public Platform::Component {
public:
    void Refresh();

protected:
    explicit SettingText(Platform::CallbackList<>& settingChanged) : changed(settingChanged) {}
    // The text for the value in force; an empty one leaves the label as it is.
    virtual std::string Text() const = 0;

    void Start() override;
    void OnDestroy() override;

private:
    Platform::CallbackList<>& changed;
};
