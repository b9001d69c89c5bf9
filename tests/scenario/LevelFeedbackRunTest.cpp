#include "HeadlessRun.h"
#include "ScratchDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// The signal when level, driven through the runner as a program: chosen in its picker, sounded
// once per arrival at level however the noisy reading hovers on the threshold, and kept across
// a restart.
namespace {

// The top edge raised by 1 degree, then by 0.1 degree: right on the threshold, where white
// noise of 1.2 mg (0.011 degree on the averaged reading) takes the reading across it again and
// again but never as far as 0.15 degree; then flat.
constexpr const char* kOneDegree = "--pose 0,-0.01745241,-0.99984770 --sensor-noise 0.0012";
constexpr const char* kArrival = "4.0 pose 0 -0.00174533 -0.99999848\n"
                                 "7.0 pose 0 0 -1\n";
constexpr double kSeconds = 8.0;

std::string ChooseMode(int option) {
    return "1.0 tap menuButton\n1.7 tap feedbackRow\n2.4 tap option." + std::to_string(option) +
           "\n2.5 tap pickerConfirm\n3.2 back\n";
}

struct FeedbackRun {
    std::vector<nlohmann::json> trace;

    // The frames that asked for feedback, each as its list of events.
    std::vector<nlohmann::json> Events() const {
        std::vector<nlohmann::json> events;
        for (const nlohmann::json& frame : trace) {
            if (!frame["feedback"].empty()) {
                events.push_back(frame["feedback"]);
            }
        }
        return events;
    }
    // How often the centre angle went from at or above to below the threshold.
    int DipsBelow(double degrees) const {
        int dips = 0;
        bool below = false;
        for (const nlohmann::json& frame : trace) {
            if (!frame["angles"]["center"].is_null()) {
                const bool now = frame["angles"]["center"].get<double>() < degrees;
                dips += now && !below ? 1 : 0;
                below = now;
            }
        }
        return dips;
    }
};

FeedbackRun RunLevel(const ScratchDir& dir, const std::string& script) {
    WriteFile(dir / "script.txt", script);
    const RunResult run =
        RunHeadless(dir, "--script " + (dir / "script.txt").string() + " --duration " + std::to_string(kSeconds) +
                             " --trace " + (dir / "t.jsonl").string() + " " + kOneDegree);
    EXPECT_EQ(run.status, 0) << run.errors;
    return {ReadTrace(dir / "t.jsonl")};
}

} // namespace

TEST(LevelFeedbackRun, ANoisyArrivalAtLevelSignalsOnceInTheChosenModeAndAfterARestart) {
    const struct {
        int option;
        nlohmann::json events;
    } cases[] = {
        {0, nlohmann::json::array()},
        {1, nlohmann::json::array({{"tone"}})},
        {2, nlohmann::json::array({{"tone", "vibrate"}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        ScratchDir dir;
        const FeedbackRun chosen = RunLevel(dir, ChooseMode(c.option) + kArrival);
        ASSERT_GT(chosen.DipsBelow(0.10), 2) << "the noise must take the reading across the threshold repeatedly";
        EXPECT_EQ(nlohmann::json(chosen.Events()), c.events);
        const FeedbackRun restarted = RunLevel(dir, kArrival);
        EXPECT_EQ(nlohmann::json(restarted.Events()), c.events) << "after a restart";
    }
}

TEST(LevelFeedbackRun, OffByDefault) {
    ScratchDir dir;
    const FeedbackRun run = RunLevel(dir, kArrival);
    EXPECT_TRUE(run.Events().empty());
}

TEST(LevelFeedbackRun, AHeldReadingStaysSilentAndAnArrivalDuringTheHoldSoundsOnRelease) {
    ScratchDir dir;
    const FeedbackRun run = RunLevel(dir, ChooseMode(1) + "3.6 tap holdButton\n" + kArrival + "5.5 tap holdButton\n");
    int events = 0;
    bool released = false;
    for (const nlohmann::json& frame : run.trace) {
        released = released || (frame["t"].get<double>() > 5.5 && !frame["held"].get<bool>());
        if (!frame["feedback"].empty()) {
            ++events;
            EXPECT_TRUE(released) << "sounded at " << frame["t"] << " while the reading was held";
        }
    }
    EXPECT_EQ(events, 1);
}
