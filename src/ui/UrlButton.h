#pragma once

#include "platform/ui/ButtonClickHandler.h"

#include <string>

// Opens a link when the button on its object is clicked.
class UrlButton : public Platform::UI::ButtonClickHandler {
public:
    std::string url;

    void OpenLink();

protected:
    void OnButtonClick() override { OpenLink(); }
};
