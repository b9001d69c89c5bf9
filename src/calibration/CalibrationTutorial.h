#pragma once

#include "calibration/CalibrationSolver.h"
#include "platform/core/Component.h"
#include "platform/i18n/LocalizedString.h"
#include "platform/math/Vector.h"

#include <array>
#include <string>

class InstructionDisplayer;
class StepIndicatorPanel;
class TextSetter;
class TutorialAnimationsControler;
class TutorialButton;

// The guided calibration: four measurements with the measuring button, face up, face up
// turned round, on an edge the user picks, on that edge turned round. The face-up pair gives
// the x and y corrections, the edge pair the z correction and the side, and together the
// sensor's error that corrects the readings; each is saved into the slot in force as soon as its
// pair is complete. States 0 to 3 wait for a measurement, state 4 is the end.
class CalibrationTutorial : public Platform::Component {
public:
    // Scene configuration.
    Platform::LocalizedString resetAxisPopupMessage;
    std::array<TextSetter*, 3> axisText{}; // x, y, z
    InstructionDisplayer* instructionText = nullptr;
    TutorialButton* button = nullptr;
    TutorialAnimationsControler* animations = nullptr;
    StepIndicatorPanel* stepIndicatorPanel = nullptr;

    int State() const { return state; }
    // The edge of the edge pair, an orientation index.
    int SideChoosen() const { return sideChoosen; }

    void buttonNext();
    void reset();
    void onCalculated(Platform::Vector2 angles);
    void buttonDecide();
    void setAxisText(const Platform::Vector3& v);
    void setAxisText(int a, float f);

    // The text a correction label shows: one decimal, within ±10.0, then "°".
    static std::string AxisText(float degrees);

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void startProcedure();
    void storeSurface();
    void storeEdge();
    void setInteractable(bool interactable);
    Platform::Vector3 lastMean() const;
    Platform::Routine gotoState();

    int state = 0;
    Platform::Vector3 anglesBuffor;
    int sideChoosen = 0;
    bool isRunning = false;
    bool enableChoosing = false;
    // The mean vectors of the measurements, from which the corrections are refined.
    CalibrationSolver::Pair faceUpPair;
    CalibrationSolver::Pair edgePair;
};
