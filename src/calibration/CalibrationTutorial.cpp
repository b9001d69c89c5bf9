/*
 * Runs the calibration as a small state machine. Update lets the phone's orientation decide
 * whether the measuring button can be used; the button's result arrives in onCalculated, which
 * files the mean vector in a pair and solves and saves once the pair is complete; the gotoState
 * routine then raises the state and shows the next step. The order matters, because storeEdge
 * solves from both pairs and needs the face-up one filled first.
 */
#include "calibration/CalibrationTutorial.h"

#include "calibration/InstructionDisplayer.h"
#include "calibration/StepIndicatorPanel.h"
#include "calibration/TextSetter.h"
#include "calibration/TutorialAnimationsControler.h"
#include "calibration/TutorialButton.h"
#include "platform/core/Routine.h"
#include "platform/math/MathUtil.h"
#include "sensing/CalibrationManager.h"
#include "sensing/FormatFixed.h"
#include "sensing/PhoneOrientation.h"
#include "ui/InfoPopup.h"

using Platform::Vector2;
using Platform::Vector3;

namespace {
// The orientation index for lying face up; 0 to 3 are the edges.
constexpr int kFaceUp = 4;
// Just under 10, yet shown as 10.0 with one decimal.
constexpr float kShownLimit = 9.991f;
} // namespace

// Enabling the object begins again at state 0, whatever step was reached before.
void CalibrationTutorial::OnEnable() { startProcedure(); }

void CalibrationTutorial::Start() {
    if (button) {
        // Removing first keeps it to one listener; two would handle each measurement twice.
        button->OnCalculated.Remove(this);
        button->OnCalculated.Add(this, [this](Vector2 angles) { onCalculated(angles); });
    }
}

void CalibrationTutorial::startProcedure() {
    // A gotoState still waiting from the previous run would otherwise raise the fresh state 0 to
    // 1.
    StopAllRoutines();
    state = 0;
    isRunning = true;
    if (instructionText) {
        instructionText->show(0);
    }
    if (button) {
        button->Init();
    }
    if (animations) {
        animations->Init();
    }
    setAxisText(CalibrationManager::CalibrationVector());
}

void CalibrationTutorial::Update() {
    if (!isRunning) {
        return;
    }
    const int orientation = PhoneOrientation::curOrientation;
    if (state == 0 || state == 1) {
        setInteractable(orientation == kFaceUp);
    } else if (state == 2 && enableChoosing && orientation != sideChoosen) {
        // Reached only when the orientation differs from the last one taken, so the animation is
        // not restarted every frame.
        sideChoosen = orientation;
        buttonDecide();
    } else if (state == 3) {
        // The turned reading must be taken on the same edge as the first, since the two are solved
        // as one pair.
        setInteractable(orientation == sideChoosen);
    }
}

void CalibrationTutorial::buttonDecide() {
    // Above 3 the phone is not on an edge, for example 4 when face up, so there is nothing to
    // measure yet.
    if (sideChoosen > 3) {
        if (animations) {
            animations->blinkRout();
        }
        setInteractable(false);
    } else {
        if (animations) {
            animations->chooseFade(sideChoosen);
        }
        setInteractable(true);
    }
}

void CalibrationTutorial::buttonNext() {
    if ((state == 1 || state == 3) && animations) {
        animations->hide();
    } else if (state == 2) {
        // Freezes the chosen edge: Update stops following the orientation, and state 3 and
        // storeEdge then work with this side.
        enableChoosing = false;
    }
}

void CalibrationTutorial::onCalculated(Vector2 angles) {
    switch (state) {
    // The first reading of a pair is only kept; nothing is solved or saved until the second one
    // arrives.
    case 0:
    case 2:
        anglesBuffor = {angles.x, angles.y, 0};
        (state == 0 ? faceUpPair : edgePair).first = lastMean();
        StartRoutine(gotoState());
        break;
    case 1:
        faceUpPair.second = lastMean();
        storeSurface();
        StartRoutine(gotoState());
        break;
    case 3:
        edgePair.second = lastMean();
        storeEdge();
        StartRoutine(gotoState());
        if (animations) {
            animations->hideChoosenFade();
        }
        if (button) {
            button->isEnd = true;
        }
        break;
    default:
        // At the end state a further result changes nothing, and returning here keeps the final
        // instruction on show.
        return;
    }
    if (instructionText) {
        instructionText->hide();
    }
}

// x and y make the face-up pair read opposite angles, with the z of before applied as side 4
// applies it, which is how the sensor queue turns gravity until the edge pair is done.
void CalibrationTutorial::storeSurface() {
    constexpr int surfaceSide = 4;
    const Vector3 before = CalibrationManager::CalibrationVector();
    // x and y start from 0, so their old values are dropped, while z passes through unchanged.
    // With z at 0, raw x angles of 0.5 and 0.3 degrees make the first step -(0.5 + 0.3) / 2 =
    // -0.4.
    const Vector3 solved = CalibrationSolver::Surface(faceUpPair, {0, 0, before.z}, surfaceSide);
    CalibrationManager::SetCalibrationVector({solved.x, solved.y, before.z});
    CalibrationManager::SetSide(surfaceSide);
    CalibrationManager::SetMeasuredError(CalibrationSolver::SurfaceError(faceUpPair));
    CalibrationManager::Save();
    setAxisText(0, CalibrationManager::CalibrationVector().x);
    setAxisText(1, CalibrationManager::CalibrationVector().y);
}

// All three together: z turns the face-up readings a little too, so x and y are refined
// again with it; both pairs then read exactly opposite angles.
void CalibrationTutorial::storeEdge() {
    const Vector3 before = CalibrationManager::CalibrationVector();
    // x and y start from the values in force and z from 0, so the z of an earlier calibration,
    // which storeSurface had kept, is dropped here.
    const Vector3 solved = CalibrationSolver::Full(faceUpPair, edgePair, {before.x, before.y, 0}, sideChoosen);
    CalibrationManager::SetCalibrationVector(solved);
    CalibrationManager::SetSide(sideChoosen);
    CalibrationManager::SetMeasuredError(CalibrationSolver::FullError(faceUpPair, edgePair, sideChoosen));
    CalibrationManager::Save();
    setAxisText(CalibrationManager::CalibrationVector());
}

Platform::Routine CalibrationTutorial::gotoState() {
    // Separates the hiding begun in onCalculated from the next instruction. Until the wait is
    // over, state still names the step just measured.
    co_await Platform::WaitForSeconds{0.4f};
    if (stepIndicatorPanel) {
        // Needs the index of the finished step, so it comes before the increment: after the first
        // measurement it gets 0, and then the state becomes 1.
        stepIndicatorPanel->FinishStep(state);
    }
    ++state;
    if (instructionText) {
        instructionText->show(state);
    }
    if (state == 1 && animations) {
        animations->show(kFaceUp);
    } else if (state == 2) {
        enableChoosing = true;
        // Takes the present orientation at once, because Update reacts only to a change and would
        // leave a phone that is already on an edge without a decision.
        sideChoosen = PhoneOrientation::curOrientation;
        buttonDecide();
    } else if (state == 3 && animations) {
        animations->show(sideChoosen);
    }
}

void CalibrationTutorial::reset() {
    // Comes before the labels are set, as they are read back from the manager.
    CalibrationManager::ResetCalibration();
    setAxisText(CalibrationManager::CalibrationVector());
    startProcedure();
    if (InfoPopup::Instance) {
        InfoPopup::Instance->show(resetAxisPopupMessage, false);
    }
}

void CalibrationTutorial::setAxisText(const Vector3& v) {
    setAxisText(0, v.x);
    setAxisText(1, v.y);
    setAxisText(2, v.z);
}

void CalibrationTutorial::setAxisText(int a, float f) {
    if (TextSetter* label = axisText[static_cast<size_t>(a)]) {
        label->setText(AxisText(f));
    }
}

// Clamps first, then formats the size and adds the sign by hand: -12 gives "-10.0°", -0.26 gives
// "-0.3°" and -0.04 gives "0.0°".
std::string CalibrationTutorial::AxisText(float degrees) {
    const float f = Platform::Clamp(degrees, -kShownLimit, kShownLimit);
    const std::string digits = FormatFixed(std::abs(f), 1);
    // A value that rounds to zero shows no sign.
    const bool negative = f < 0 && digits.find_first_not_of("0.") != std::string::npos;
    return (negative ? "-" : "") + digits + "°";
}

void CalibrationTutorial::setInteractable(bool interactable) {
    if (button) {
        button->setActive(interactable);
    }
}

Vector3 CalibrationTutorial::lastMean() const { return button ? button->MeanVector() : Vector3{}; }
