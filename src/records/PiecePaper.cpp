/*
 * Fills a card from one record and switches its controls between entering a note and viewing a
 * saved one. setPaper stores the record and writes the readouts, bubbles, date and layout;
 * setText, setRemoveButton, setConfirmButton and hideInput then choose what is visible. A card can
 * be filled again with another record, so its button handlers read measureRecord when they run.
 * Scene parts are optional and are tested for null before use.
 */
#include "records/PiecePaper.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/TextBase.h"
#include "records/DoubleTapButton.h"
#include "records/RecordSharing.h"
#include "records/SaveManager.h"
#include "sensing/LevelManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using Platform::Vector3;

namespace {

void SetActive(Platform::GameObject* object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

void SetLabel(Platform::UI::TextBase* label, std::string value) {
    if (label) {
        label->SetText(std::move(value));
    }
}

} // namespace

// The square root spreads out small angles. For 22.5 degrees and a range of 70, it is sqrt(0.25) =
// 0.5, giving 3 + 35 = 38, and -38 for -22.5. Angles past 90 are capped, so the bubble stays
// within its range.
float PiecePaper::getBubblePos(float f, float rangeMultiplier) {
    if (std::isnan(f)) {
        return 0.0f;
    }
    const float a = std::abs(f);
    const float s = f >= 0 ? 1.0f : -1.0f;
    const float k = static_cast<double>(a) > 0.1 ? 3.0f : 0.0f;
    return s * (k + std::sqrt(std::min(a / 90.0f, 1.0f)) * rangeMultiplier);
}

std::string PiecePaper::DateText(const MeasureRecord& r) {
    // Large enough for five 32-bit integers at their longest. The minute is padded to two digits,
    // so 9 hours and 7 minutes read 9:07.
    char out[64];
    std::snprintf(out, sizeof out, "%d/%d/%d %d:%02d", r.day, r.month, r.year, r.hour, r.minute);
    return out;
}

std::string PiecePaper::ReadoutText(float degree, const MeasureRecord& record) {
    return std::isnan(degree) ? "\u2013" : LevelManager::DegreeToDisplayString(degree, record.unit, record.format);
}

void PiecePaper::Start() {
    if (removeButton) {
        // Removing first keeps a single handler, so one double tap does not remove twice.
        removeButton->onDoubleTap.Remove(this);
        removeButton->onDoubleTap.Add(this, [this] { removePaper(); });
    }
    if (shareButton) {
        shareButton->OnClick.Remove(this);
        shareButton->OnClick.Add(this, [this] {
            if (RecordSharing::Instance && measureRecord) {
                RecordSharing::Instance->Copy(*measureRecord);
            }
        });
    }
}

void PiecePaper::setPaper(MeasureRecordRef measure) {
    measureRecord = std::move(measure);
    // With null the labels stay as they were, while sharing and removing do nothing, because both
    // test measureRecord.
    if (!measureRecord) {
        return;
    }
    const MeasureRecord& m = *measureRecord;
    SetLabel(var1, ReadoutText(m.var1, m));
    SetLabel(var2, ReadoutText(m.var2, m));
    SetLabel(var3, ReadoutText(m.var3, m));
    for (auto [bubble, angle] : {std::pair{bubble1, m.var1}, std::pair{bubble2, m.var2}}) {
        if (bubble) {
            Vector3 p = bubble->LocalPosition();
            // Replaces y alone, so these two bubbles keep their own x and z, unlike bubble3 below,
            // which is set to x and z of 0.
            p.y = getBubblePos(angle, bubbleMoveRange);
            bubble->SetLocalPosition(p);
        }
    }
    if (circle) {
        const Vector3 euler = circle->EulerAngles();
        // An angle that is NaN or infinite must not reach the rotation, so it turns to 0.
        circle->SetEulerAngles({euler.x, euler.y, std::isfinite(m.rot) ? m.rot : 0.0f});
    }
    if (bubble3) {
        bubble3->SetLocalPosition({0, getBubblePos(m.var3, bubbleMoveRangeCenter), 0});
    }
    SetLabel(date, DateText(m));
    SetLabel(text, m.text);
    PlaceLayout(m);
    ShowUnit(m);
    SetActive(heldTag, m.held);
}

void PiecePaper::PlaceLayout(const MeasureRecord& m) {
    if (!unitPanel || !roundLevel || !roundLevel->Parent()) {
        return;
    }
    Vector3 p = unitPanel->LocalPosition();
    switch (m.layoutIndex) {
    case 0:
        // Moves roundLevel behind its siblings in order, while layout 1 puts it first. The unit
        // panel goes to the matching side: with a shift of 50, x is 50 for layout 0 and -50 for
        // layout 1.
        roundLevel->SetSiblingIndex(roundLevel->Parent()->ChildCount() - 1);
        p.x = unitPanelShift;
        break;
    case 1:
        roundLevel->SetSiblingIndex(0);
        p.x = -unitPanelShift;
        break;
    default:
        Platform::Log::Message("Layout not supported:" + std::to_string(m.layoutIndex));
        // Returns before the move, so an unknown layout leaves the card's arrangement as it was.
        return;
    }
    unitPanel->SetLocalPosition(p);
}

void PiecePaper::ShowUnit(const MeasureRecord& m) {
    if (!unitPanel) {
        return;
    }
    // Degrees need no separate unit panel, so it is hidden and its text left alone.
    const bool degrees = m.unit == SlopeUnit::Degree;
    unitPanel->SetActive(!degrees);
    if (!degrees) {
        SetLabel(unitText, LevelManager::GetUnitSuffix(m.unit));
    }
}

void PiecePaper::setText() {
    if (text) {
        // Depends on the record from setPaper; without a record or with an empty note, the text is
        // hidden.
        text->GetGameObject().SetActive(measureRecord && !measureRecord->text.empty());
    }
}

void PiecePaper::hideInput() {
    if (inputField) {
        inputField->GetGameObject().SetActive(false);
    }
}

void PiecePaper::setConfirmButton() {
    SetActive(confirmButton, true);
    if (removeButton) {
        removeButton->GetGameObject().SetActive(false);
    }
    if (shareButton) {
        shareButton->GetGameObject().SetActive(false);
    }
    // The note's label gives way to the input field. setRemoveButton does not bring it back, so a
    // later setText has to.
    if (text) {
        text->GetGameObject().SetActive(false);
    }
    ActivateNextFrame();
}

// At the end of the frame, once the card's screen is fully up, the note entry takes the focus
// (and the on-screen keyboard opens). Not a routine of the card: the popup fills the card while
// it is still being enabled.
void PiecePaper::ActivateNextFrame() {
    // The callback captures this reference and not the card, and tests it before use, as the field
    // may be gone by then.
    Platform::Ref<Platform::UI::InputField> field = inputField;
    GetEngine().RunAtEndOfFrame([field] {
        if (field) {
            // Activated first, because hideInput may have switched the object off and an inactive
            // field cannot take the focus.
            field->GetGameObject().SetActive(true);
            field->ActivateInputField();
        }
    });
}

// Undoes setConfirmButton's choice of buttons, touching just those in the wrong state.
void PiecePaper::setRemoveButton() {
    if (confirmButton && confirmButton->ActiveSelf()) {
        confirmButton->SetActive(false);
    }
    if (removeButton && !removeButton->GetGameObject().ActiveSelf()) {
        removeButton->GetGameObject().SetActive(true);
    }
    if (shareButton && !shareButton->GetGameObject().ActiveSelf()) {
        shareButton->GetGameObject().SetActive(true);
    }
}

void PiecePaper::removePaper() {
    if (SaveManager::Instance && measureRecord) {
        // Leaves the card itself alone: Clipboard hears of the removal through onRemove and
        // animates the card away.
        SaveManager::Instance->remove(measureRecord);
    }
}
