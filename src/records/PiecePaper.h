#pragma once

#include "platform/core/Component.h"
#include "records/MeasureRecord.h"

namespace Platform {
class GameObject;
}
namespace Platform::UI {
class Button;
class CanvasGroup;
class InputField;
class TextBase;
} // namespace Platform::UI

class DoubleTapButton;

// A record's card: the three readouts in the record's own unit and format, small bubbles placed
// as the reading had them, the dial turned to the arrow's direction, the date, the note, the
// unit and whether the reading was held. In the save popup it carries the note entry and the confirm control, in the
// clipboard the note and the remove control.
class PiecePaper : public Platform::Component {
public:
    // Scene configuration.
    Platform::UI::TextBase* var1 = nullptr;
    Platform::UI::TextBase* var2 = nullptr;
    Platform::UI::TextBase* var3 = nullptr;
    Platform::GameObject* bubble1 = nullptr; // moves along its local y
    Platform::GameObject* bubble2 = nullptr;
    Platform::GameObject* bubble3 = nullptr;
    Platform::GameObject* circle = nullptr;
    Platform::UI::TextBase* date = nullptr;
    Platform::UI::InputField* inputField = nullptr;
    Platform::GameObject* confirmButton = nullptr;
    DoubleTapButton* removeButton = nullptr;
    Platform::UI::Button* shareButton = nullptr; // beside the bin: copies the reading
    Platform::UI::CanvasGroup* canvasGroup = nullptr;
    Platform::UI::TextBase* text = nullptr;
    float bubbleMoveRange = 70.0f;
    float bubbleMoveRangeCenter = 30.0f;
    Platform::GameObject* roundLevel = nullptr;
    Platform::GameObject* unitPanel = nullptr;
    // How far the unit moves to the side of the readouts with the record's layout.
    float unitPanelShift = 50.0f;
    Platform::UI::TextBase* unitText = nullptr;
    Platform::GameObject* heldTag = nullptr; // shown for a held reading

    MeasureRecordRef measureRecord;

    void setPaper(MeasureRecordRef measure);
    void setText();
    void hideInput();
    void setConfirmButton();
    void setRemoveButton();
    void removePaper();

    // The bubble's offset for an angle: 0 at 0, at least 3 units beyond 0.1 degrees, r + 3 at 90
    // degrees and beyond; 0 for NaN.
    static float getBubblePos(float f, float rangeMultiplier);
    // "D/M/YYYY H:MM".
    static std::string DateText(const MeasureRecord& record);
    // A readout in the record's unit and format; a dash for an angle that is not a number.
    static std::string ReadoutText(float degree, const MeasureRecord& record);

protected:
    void Start() override;

private:
    void ActivateNextFrame();
    void PlaceLayout(const MeasureRecord& measure);
    void ShowUnit(const MeasureRecord& measure);
};
