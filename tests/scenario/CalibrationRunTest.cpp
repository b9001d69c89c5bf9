#include "HeadlessRun.h"
#include "ScratchDir.h"

#include "platform/sensors/SimulatedPhone.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

// The whole calibration through the runner, as a user would do it on a phone whose sensor is
// 50 mg off, on a surface tilted by 1.5°; then the same phone on a level surface, and again
// after a restart.
namespace {

using Platform::SimulatedPhone;
using Platform::Vector3;

constexpr const char* kBias = "--sensor-bias 0.03,-0.035,0.02"; // 50 mg, on all three axes
constexpr double kLevelFaceUp = 25.9;
constexpr double kLevelOnEdge = 26.9;

Vector3 Pose(int edge, bool turned, bool tilted) {
    SimulatedPhone phone;
    if (tilted) {
        phone.SetTilt(1.2f, 0.9f); // 1.5° in all
    }
    phone.StandOn(edge);
    if (turned) {
        phone.TurnRound();
    }
    return phone.Gravity();
}

std::string PoseLine(double t, const Vector3& g) {
    std::ostringstream line;
    line.precision(9);
    line << t << " pose " << g.x << ' ' << g.y << ' ' << g.z << '\n';
    return line.str();
}

std::string Flag(const Vector3& g) {
    std::ostringstream text;
    text.precision(9);
    text << "--pose " << g.x << ',' << g.y << ',' << g.z;
    return text.str();
}

// Open the procedure from the settings, measure in its four poses, then lie and stand level.
std::string Procedure(int edge) {
    const int face = SimulatedPhone::FaceUp;
    return "1.0 tap menuButton\n1.6 tap calibrationButton\n2.6 tap measureButton\n" +
           PoseLine(7.5, Pose(face, true, true)) + "8.0 tap measureButton\n" + PoseLine(13.0, Pose(edge, false, true)) +
           "13.5 tap measureButton\n" + PoseLine(18.5, Pose(edge, true, true)) + "19.0 tap measureButton\n" +
           PoseLine(24.0, Pose(face, false, false)) + PoseLine(26.0, Pose(edge, false, false));
}

const nlohmann::json& At(const std::vector<nlohmann::json>& trace, double t) {
    return trace.at(static_cast<size_t>(std::lround(t * 60.0)) - 1);
}

float Angle(const nlohmann::json& frame, const char* name) { return frame["angles"][name].get<float>(); }

class CalibrationRun : public ::testing::TestWithParam<int> {};

TEST_P(CalibrationRun, AfterTheProcedureALevelSurfaceReadsLevelToAHundredthAndARestartKeepsIt) {
    const int edge = GetParam();
    ScratchDir dir;
    WriteFile(dir / "script.txt", Procedure(edge));
    const RunResult run =
        RunHeadless(dir, Flag(Pose(SimulatedPhone::FaceUp, false, true)) + " " + kBias + " --script " +
                             (dir / "script.txt").string() + " --duration 27 --trace " + (dir / "t.jsonl").string());
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::vector<nlohmann::json> trace = ReadTrace(dir / "t.jsonl");
    const nlohmann::json& flat = At(trace, kLevelFaceUp);
    ASSERT_EQ(flat["calibration"]["state"], 4) << "the procedure ran to its end";
    EXPECT_EQ(flat["calibration"]["side"], edge);
    EXPECT_EQ(flat["orientation"], 4);
    EXPECT_LT(std::abs(Angle(flat, "vertical")), 0.01f);
    EXPECT_LT(std::abs(Angle(flat, "horizontal")), 0.01f);
    const nlohmann::json& standing = At(trace, kLevelOnEdge);
    EXPECT_EQ(standing["orientation"], edge);
    // The angle along the edge the phone stands on.
    EXPECT_LT(std::abs(Angle(standing, edge == 0 || edge == 2 ? "horizontal" : "vertical")), 0.01f);

    const nlohmann::json stored = flat["calibration"]["vector"];
    const RunResult again = RunHeadless(dir, Flag(Pose(SimulatedPhone::FaceUp, false, false)) + " " + kBias +
                                                 " --duration 1.5 --trace " + (dir / "t2.jsonl").string());
    ASSERT_EQ(again.status, 0) << again.errors;
    const nlohmann::json restarted = ReadTrace(dir / "t2.jsonl").back();
    EXPECT_EQ(restarted["calibration"]["vector"], stored);
    EXPECT_EQ(restarted["calibration"]["side"], edge);
    EXPECT_EQ(restarted["calibration"]["state"], nullptr) << "no procedure without its screen";
    EXPECT_LT(std::abs(Angle(restarted, "vertical")), 0.01f);
    EXPECT_LT(std::abs(Angle(restarted, "horizontal")), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(OnEachEdge, CalibrationRun, ::testing::Values(0, 1, 2, 3));

// Without calibration the same phone reads more than a degree off on a level surface: the
// bias is what the procedure has to take out.
TEST(CalibrationRunBias, TheSensorBiasShowsOnALevelSurfaceUntilCalibrated) {
    ScratchDir dir;
    const RunResult run = RunHeadless(dir, std::string(kBias) + " --duration 1 --trace " + (dir / "t.jsonl").string());
    ASSERT_EQ(run.status, 0) << run.errors;
    const nlohmann::json last = ReadTrace(dir / "t.jsonl").back();
    EXPECT_GT(std::abs(Angle(last, "vertical")), 1.0f);
    EXPECT_GT(std::abs(Angle(last, "horizontal")), 1.0f);
    EXPECT_EQ(last["calibration"]["side"], 7);
}

} // namespace
