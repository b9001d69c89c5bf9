#pragma once

#include "platform/core/Component.h"

namespace Platform {
class GameObject;
}

class PiecePaper;

// The save popup: a fresh card of the present reading with a note field; a confirm stores it
// once per opening. A tap on the backdrop closes the popup, unless it only dismissed the
// on-screen keyboard. (Touches outside the keyboard always reach the app on our platforms.)
class SavePopup : public Platform::Component {
public:
    PiecePaper* paper = nullptr;
    Platform::GameObject* background = nullptr;

    void AcceptSave();
    void TryClose();

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool wasVisible = false;
    bool skipClose = false;
    bool allowSave = false;
};
