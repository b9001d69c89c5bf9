/*
 * Drives a panel of four step indicators through its life: the first step starts by itself, a
 * finished step starts the next one after a delay, and switching the object off puts the steps
 * back to NotStarted. The tests call FinishStep, let scene time pass, and compare the states of
 * the whole row, so a change to a wrong neighbour shows up too.
 */
#include "calibration/StepIndicatorPanel.h"

#include "calibration/StepIndicator.h"
#include "level/sensing/SensingScene.h"
#include "platform/core/GameObject.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class StepIndicatorPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.Build([&](Platform::GameObject& level) {
            object = &level.AddChild("Steps");
            panel = &object->AddComponent<StepIndicatorPanel>();
            for (int i = 0; i < 4; ++i) {
                steps.push_back(&object->AddChild("Step" + std::to_string(i)).AddComponent<StepIndicator>());
            }
            // The order of this list gives the indices that FinishStep takes, and the order in
            // which steps follow each other.
            panel->steps = steps;
        });
        scene.Frame({});
    }
    std::vector<StepIndicatorState> States() const {
        std::vector<StepIndicatorState> out;
        for (const StepIndicator* step : steps) {
            out.push_back(step->State());
        }
        return out;
    }

    SensingScene scene;
    Platform::GameObject* object = nullptr;
    StepIndicatorPanel* panel = nullptr;
    std::vector<StepIndicator*> steps;
};

using S = StepIndicatorState;

TEST_F(StepIndicatorPanelTest, StepsFinishAndStartTheNextAfterTheDelayAndCloseAsNotStarted) {
    EXPECT_EQ(States(), (std::vector{S::Started, S::NotStarted, S::NotStarted, S::NotStarted}));
    panel->FinishStep(0);
    EXPECT_EQ(States(), (std::vector{S::Finished, S::NotStarted, S::NotStarted, S::NotStarted}));
    // Just after FinishStep the next step is still NotStarted; this one long frame covers the
    // delay.
    scene.Frame({}, 0.6f);
    EXPECT_EQ(States(), (std::vector{S::Finished, S::Started, S::NotStarted, S::NotStarted}));
    // Finished out of turn, while step 1 is still running. Index 3 is the last, so there is no
    // step 4 to start when the delay is over.
    panel->FinishStep(3);
    scene.Frame({}, 0.6f);
    EXPECT_EQ(steps[3]->State(), S::Finished) << "the last one starts nothing";
    object->SetActive(false);
    EXPECT_EQ(States(), (std::vector{S::NotStarted, S::NotStarted, S::NotStarted, S::NotStarted}));
    // Activation begins again from step 0 at once, with no frame in between, although that step
    // had been finished before.
    object->SetActive(true);
    EXPECT_EQ(steps[0]->State(), S::Started);
}

} // namespace
