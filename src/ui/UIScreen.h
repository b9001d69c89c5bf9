#pragma once

#include "platform/core/Component.h"

class ICanCloseUIScreen;

// Makes its object a screen of the screen stack, opened over the level and closed again.
class UIScreen : public Platform::Component {
public:
    // The veto's answer when the screen has one, otherwise true.
    bool CanClose() const;
    void Open();
    // Closes the top screen of the stack, whichever that is.
    void Close();
    // Hides the screen's object at once; an animated closing ends with it.
    void Disable();

protected:
    void Start() override;

private:
    ICanCloseUIScreen* canCloseUIScreen = nullptr;
};
