// The simulated phone that stands in for a missing accelerometer, moved as a user moves it:
// the keys and a drag, through the runner.
#include "HeadlessRun.h"
#include "ScratchDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Where the phone stands most of a second after a move, once the averaging has caught up.
struct Settled {
    double t;
    double vertical, horizontal;
    int orientation; // 4 face up, 2 standing on its bottom edge
    const char* after;
};

} // namespace

TEST(SimulatedPhoneRun, KeysAndADragMoveThePhone) {
    ScratchDir dir;
    WriteFile(dir / "script.txt", "1 key Up\n"
                                  "2 key Right\n"
                                  "3 drag screen 0 108 0.2\n"
                                  "4 key L\n"
                                  "5 key Down\n"
                                  "6 key T\n"
                                  "7 key E\n"
                                  "8 key F\n");
    const RunResult run = RunHeadless(dir, "--simulated-phone --duration 9 --script " + (dir / "script.txt").string() +
                                               " --trace " + (dir / "t.jsonl").string());
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::vector<nlohmann::json> trace = ReadTrace(dir / "t.jsonl");
    const Settled expected[] = {
        {0.9, 0, 0, 4, "the start: flat, face up"},
        {1.9, 0.5, 0, 4, "Up raises the top edge by half a degree"},
        {2.9, 0.5, 0.5, 4, "Right raises the right edge"},
        {3.9, 4.5, 0.5, 4, "a drag up by a tenth of the width raises the top by 4 degrees"},
        {4.9, 0, 0, 4, "L lays it flat"},
        {5.9, -0.5, 0, 4, "Down lowers the top edge"},
        {6.9, 0.5, 0, 4, "T turns it half round where it lies: the top edge is now the low end"},
        {7.9, 89.5, 0, 2, "E stands it on its bottom edge, still turned and tilted"},
        {8.9, 0.5, 0, 4, "F lays it face up again, as it was"},
    };
    for (const Settled& s : expected) {
        const auto frame = std::find_if(trace.begin(), trace.end(), [&](const nlohmann::json& f) {
            return std::abs(f["t"].get<double>() - s.t) < 0.009;
        });
        ASSERT_NE(frame, trace.end()) << s.t;
        const nlohmann::json& angles = (*frame)["angles"];
        EXPECT_NEAR(angles["vertical"].get<double>(), s.vertical, 0.01) << s.after;
        EXPECT_NEAR(angles["horizontal"].get<double>(), s.horizontal, 0.01) << s.after;
        EXPECT_EQ((*frame)["orientation"], s.orientation) << s.after;
    }
}
