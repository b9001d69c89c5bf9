#include "HeadlessRun.h"
#include "ScratchDir.h"

#include "level/sensing/CaseName.h"
#include "platform/backends/native/SqliteSettingsStore.h"
#include "platform/math/Quaternion.h"
#include "platform/sensors/SimulatedPhone.h"
#include "sensing/CalibrationManager.h"
#include "sensing/LevelManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

// The whole calibration through the runner, as a user would do it on a phone whose sensor is
// off, on a surface that is not level; then the same phone in the poses a level is used in,
// and again after a restart.
namespace {

using Platform::SimulatedPhone;
using Platform::Vector2;
using Platform::Vector3;

constexpr int kFaceUp = SimulatedPhone::FaceUp;
constexpr const char* kBias = "--sensor-bias 0.03,-0.035,0.02"; // 50 mg, on all three axes
constexpr double kLevelFaceUp = 25.9;
constexpr double kLevelOnEdge = 26.9;
// When the face-up pair has been measured and the edge pair not yet begun.
constexpr double kFaceUpPairDone = 12.9;
// Checked poses begin here, after the procedure; each is held this long and read at its end.
constexpr double kFirstCheck = 24.0;
constexpr double kHold = 0.6;
// Their runs are long: at a third of the frames they take a third of the time, and the
// procedure and the readings do not depend on the frame rate.
constexpr int kCheckFps = 20;

// Gravity in the device frame on a surface tilted by pitch and roll degrees (the top and the
// right edge raised), face up or standing on an edge, either way round. Lying face up, a body
// that does not lie flat on its back (a camera bump) tilts by bump degrees about x and y.
Vector3 Gravity(int edge, bool turned, float pitch = 0, float roll = 0, Vector2 bump = {}) {
    SimulatedPhone phone;
    phone.SetTilt(pitch, roll);
    phone.StandOn(edge);
    if (turned) {
        phone.TurnRound();
    }
    const Vector3 g = phone.Gravity();
    return edge == kFaceUp ? Platform::Quaternion::Euler(bump.x, bump.y, 0) * g : g;
}

std::string PoseLine(double t, const Vector3& g) {
    std::ostringstream line;
    line.precision(9);
    line << t << " pose " << g.x << ' ' << g.y << ' ' << g.z << '\n';
    return line.str();
}

std::string Flag(const char* name, const Vector3& g) {
    std::ostringstream text;
    text.precision(9);
    text << name << ' ' << g.x << ',' << g.y << ',' << g.z;
    return text.str();
}

// Open the procedure from the settings and measure in its four poses: face up, face up turned
// round, on the edge, on the edge turned round; the last measurement ends before kFirstCheck.
std::string Procedure(const std::array<Vector3, 4>& poses) {
    return "1.0 tap menuButton\n1.6 tap calibrationButton\n2.6 tap measureButton\n" + PoseLine(7.5, poses[1]) +
           "8.0 tap measureButton\n" + PoseLine(13.0, poses[2]) + "13.5 tap measureButton\n" +
           PoseLine(18.5, poses[3]) + "19.0 tap measureButton\n";
}

const nlohmann::json& At(const std::vector<nlohmann::json>& trace, double t, double fps = 60) {
    return trace.at(static_cast<size_t>(std::lround(t * fps)) - 1);
}

float Angle(const nlohmann::json& frame, const char* name) { return frame["angles"][name].get<float>(); }

// The angle along the edge a phone stands on.
const char* AlongEdge(int edge) { return edge == 0 || edge == 2 ? "horizontal" : "vertical"; }

Vector3 Offset(const nlohmann::json& frame) {
    const nlohmann::json& offset = frame["calibration"]["offset"];
    return {offset.at(0).get<float>(), offset.at(1).get<float>(), offset.at(2).get<float>()};
}

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CalibrationRun : public ::testing::TestWithParam<int> {};

TEST_P(CalibrationRun, AfterTheProcedureALevelSurfaceReadsLevelToAHundredthAndARestartKeepsIt) {
    const int edge = GetParam();
    ScratchDir dir;
    const float pitch = 1.2f, roll = 0.9f; // 1.5° in all
    WriteFile(dir / "script.txt", Procedure({Gravity(kFaceUp, false, pitch, roll), Gravity(kFaceUp, true, pitch, roll),
                                             Gravity(edge, false, pitch, roll), Gravity(edge, true, pitch, roll)}) +
                                      PoseLine(24.0, Gravity(kFaceUp, false)) + PoseLine(26.0, Gravity(edge, false)));
    const RunResult run =
        RunHeadless(dir, Flag("--pose", Gravity(kFaceUp, false, pitch, roll)) + " " + kBias + " --script " +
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
    EXPECT_LT(std::abs(Angle(standing, AlongEdge(edge))), 0.01f);

    const nlohmann::json stored = flat["calibration"];
    const RunResult again = RunHeadless(dir, Flag("--pose", Gravity(kFaceUp, false)) + " " + kBias +
                                                 " --duration 1.5 --trace " + (dir / "t2.jsonl").string());
    ASSERT_EQ(again.status, 0) << again.errors;
    const nlohmann::json restarted = ReadTrace(dir / "t2.jsonl").back();
    EXPECT_EQ(restarted["calibration"]["vector"], stored["vector"]);
    EXPECT_EQ(restarted["calibration"]["offset"], stored["offset"]);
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
    EXPECT_EQ(last["calibration"]["offset"], nullptr);
}

// Row after row, applied to gravity before the bias: doubled, with x gaining a part of z.
TEST(CalibrationRunBias, TheSensorMatrixActsOnGravityBeforeTheBias) {
    ScratchDir dir;
    const RunResult run =
        RunHeadless(dir, "--sensor-matrix 2,0,0.035,0,2,0,0,0,2 --sensor-bias -0.035,0,0 --duration 1 "
                         "--trace " +
                             (dir / "t.jsonl").string());
    ASSERT_EQ(run.status, 0) << run.errors;
    const nlohmann::json last = ReadTrace(dir / "t.jsonl").back();
    EXPECT_NEAR(Angle(last, "horizontal"), LevelManager::AngleOf(AngleType::Horizontal, {-0.07f, 0, -2}), 1e-3f);
    EXPECT_NEAR(Angle(last, "vertical"), 0, 1e-3f);
}

// A slot stored before the sensor's offset was measured has its angles only: it reads as their
// rotation of the biased gravity, as it always did, and has no offset.
TEST(CalibrationRunOlderSlot, ReadsAsTheRotationOfItsAngles) {
    ScratchDir dir;
    const Vector3 angles{1.6f, -2.1f, 0.7f};
    const int side = 1;
    {
        std::filesystem::create_directories(dir / "data");
        Platform::SqliteSettingsStore store(dir / "data" / "settings.db");
        store.SetFloat("anglePrefsx", angles.x);
        store.SetFloat("anglePrefsy", angles.y);
        store.SetFloat("anglePrefsz", angles.z);
        store.SetInt("sideKey", side);
    }
    const Vector3 pose = Gravity(kFaceUp, false, 4, -7);
    const RunResult run =
        RunHeadless(dir, Flag("--pose", pose) + " " + kBias + " --duration 1 --trace " + (dir / "t.jsonl").string());
    ASSERT_EQ(run.status, 0) << run.errors;
    const nlohmann::json last = ReadTrace(dir / "t.jsonl").back();
    EXPECT_EQ(last["calibration"]["offset"], nullptr);
    const Vector3 read = CalibrationManager::Rotation(angles, side) * (pose + Vector3{0.03f, -0.035f, 0.02f});
    EXPECT_NEAR(Angle(last, "vertical"), LevelManager::AngleOf(AngleType::Vertical, read), 1e-4f);
    EXPECT_NEAR(Angle(last, "horizontal"), LevelManager::AngleOf(AngleType::Horizontal, read), 1e-4f);
}

// A phone calibrated through the runner, then checked in poses away from the calibrated ones.
struct Phone {
    std::string name;
    Vector3 offset;    // g
    float pitch, roll; // the calibration surface's tilt, degrees
    int edge;          // the edge of the edge pair
    Vector2 bump;      // degrees the body tilts lying face up
};

void PrintTo(const Phone& phone, std::ostream* out) { *out << phone.name; }

// A pose to read after calibrating: what the sensor sees, the gravity whose angles must read.
struct Check {
    Vector3 pose;
    Vector3 truth;
    std::vector<const char*> angles;
    float tolerance;
};

// Lying face up, every angle; a bumped body's pose reads as the surface under it.
Check FaceUp(float pitch, float roll, float tolerance, bool turned = false, Vector2 bump = {}) {
    return {Gravity(kFaceUp, turned, pitch, roll, bump),
            Gravity(kFaceUp, turned, pitch, roll),
            {"vertical", "horizontal", "center"},
            tolerance};
}

// Leaning forward or back by lean degrees with the edge level.
Check OnEdge(int edge, float lean) {
    const Vector3 g = Gravity(edge, false, lean, 0);
    return {g, g, {AlongEdge(edge)}, 0.02f};
}

float Expected(const Vector3& g, const char* angle) {
    const AngleType type = std::string(angle) == "vertical"     ? AngleType::Vertical
                           : std::string(angle) == "horizontal" ? AngleType::Horizontal
                                                                : AngleType::Center;
    return LevelManager::AngleOf(type, g);
}

struct CalibratedRun {
    std::vector<nlohmann::json> trace;
    RunResult result;
};

// Calibrates the phone, then holds each check's pose for kHold seconds from kFirstCheck on.
CalibratedRun Calibrate(const ScratchDir& dir, const Phone& phone, const std::vector<Check>& checks) {
    const auto at = [&](int edge, bool turned) { return Gravity(edge, turned, phone.pitch, phone.roll, phone.bump); };
    std::string script =
        Procedure({at(kFaceUp, false), at(kFaceUp, true), at(phone.edge, false), at(phone.edge, true)});
    for (size_t i = 0; i < checks.size(); ++i) {
        script += PoseLine(kFirstCheck + kHold * static_cast<double>(i), checks[i].pose);
    }
    WriteFile(dir / "script.txt", script);
    const double duration = kFirstCheck + kHold * static_cast<double>(checks.size()) + 0.1;
    CalibratedRun run;
    run.result =
        RunHeadless(dir, Flag("--pose", at(kFaceUp, false)) + " " + Flag("--sensor-bias", phone.offset) + " --fps " +
                             std::to_string(kCheckFps) + " --script " + (dir / "script.txt").string() + " --duration " +
                             std::to_string(duration) + " --trace " + (dir / "t.jsonl").string());
    if (run.result.status == 0) {
        run.trace = ReadTrace(dir / "t.jsonl");
    }
    return run;
}

void ExpectChecksRead(const std::vector<nlohmann::json>& trace, const std::vector<Check>& checks) {
    for (size_t i = 0; i < checks.size(); ++i) {
        const Check& check = checks[i];
        const nlohmann::json& frame = At(trace, kFirstCheck + kHold * static_cast<double>(i + 1) - 0.05, kCheckFps);
        for (const char* angle : check.angles) {
            EXPECT_NEAR(Angle(frame, angle), Expected(check.truth, angle), check.tolerance)
                << angle << " in pose " << i << ", gravity " << check.truth.x << "," << check.truth.y << ","
                << check.truth.z;
        }
    }
}

// Offsets of 30 to 80 mg in any direction, surfaces tilted by up to 2°, one phone calibrated on
// each edge; from a fixed seed, so every run checks the same phones.
std::vector<Phone> OffsetPhones() {
    std::mt19937 random(2212u);
    std::uniform_real_distribution<float> size(0.030f, 0.080f), tilt(-1.4f, 1.4f);
    std::normal_distribution<float> direction;
    std::vector<Phone> phones;
    for (int edge = 0; edge < 4; ++edge) {
        const Vector3 d = Platform::Normalized({direction(random), direction(random), direction(random)});
        const float g = size(random);
        phones.push_back({"Edge" + std::to_string(edge) + "Offset" + std::to_string(std::lround(g * 1000)) + "mg",
                          d * g,
                          tilt(random),
                          tilt(random),
                          edge,
                          {}});
    }
    return phones;
}

class OffsetPhone : public ::testing::TestWithParam<Phone> {};

TEST_P(OffsetPhone, ReadsTrueFaceUpOnEverySlopeAndAlongEveryEdgeLevelOrLeaning) {
    const Phone& phone = GetParam();
    std::vector<Check> checks;
    for (const float slope : {0.0f, 3.0f, 10.0f, -25.0f, 40.0f, -60.0f, 60.0f}) {
        checks.push_back(FaceUp(slope, 0, 0.02f));
        checks.push_back(FaceUp(0, -slope, 0.02f));
    }
    for (int edge = 0; edge < 4; ++edge) {
        for (const float lean : {0.0f, 10.0f, -10.0f}) {
            checks.push_back(OnEdge(edge, lean));
        }
    }
    ScratchDir dir;
    const CalibratedRun run = Calibrate(dir, phone, checks);
    ASSERT_EQ(run.result.status, 0) << run.result.errors;
    // Until the edge pair is done, the face-up pair's offset, on x and y alone.
    const nlohmann::json& surface = At(run.trace, kFaceUpPairDone, kCheckFps);
    EXPECT_EQ(surface["calibration"]["side"], 4);
    ExpectNear(Offset(surface), {phone.offset.x, phone.offset.y, 0}, 1e-5f);
    const nlohmann::json& done = At(run.trace, kFirstCheck, kCheckFps);
    ASSERT_EQ(done["calibration"]["state"], 4) << "the procedure ran to its end";
    ExpectNear(Offset(done), phone.offset, 1e-5f);
    ExpectChecksRead(run.trace, checks);
}

INSTANTIATE_TEST_SUITE_P(Seeded, OffsetPhone, ::testing::ValuesIn(OffsetPhones()), CaseName());

// A camera bump tilts the body lying face up: measured on the axis the edge pair shares with the
// face-up pair, it stays out of the offset and the edges read true; on the other axis it is part
// of the offset. Either way a level surface reads level face up, either way round.
class BumpedPhone : public ::testing::TestWithParam<Phone> {};

TEST_P(BumpedPhone, ReadsALevelSurfaceLevelFaceUpAndTheCalibratedEdgeTrue) {
    const Phone& phone = GetParam();
    const std::vector<Check> checks = {FaceUp(0, 0, 0.01f, false, phone.bump), FaceUp(0, 0, 0.01f, true, phone.bump),
                                       OnEdge(phone.edge, 0), OnEdge(phone.edge, 10)};
    ScratchDir dir;
    const CalibratedRun run = Calibrate(dir, phone, checks);
    ASSERT_EQ(run.result.status, 0) << run.result.errors;
    ExpectChecksRead(run.trace, checks);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BumpedPhone,
    ::testing::Values(Phone{"TopRaisedSideEdge", {0.04f, -0.03f, 0.05f}, 1.0f, -0.8f, 1, {0.7f, 0}},
                      Phone{"TopRaisedBottomEdge", {-0.05f, 0.02f, 0.03f}, -1.3f, 0.5f, 2, {1.0f, 0}},
                      Phone{"SideRaisedTopEdge", {0.02f, 0.06f, -0.04f}, 0.4f, 1.5f, 0, {0, -0.5f}},
                      Phone{"CornerRaisedLeftEdge", {-0.03f, -0.05f, -0.02f}, 0, 0, 3, {0.6f, 0.6f}}),
    CaseName());

} // namespace
