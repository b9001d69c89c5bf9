#include "HeadlessRun.h"
#include "ScratchDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

// The surface layout's trend graph through the runner: it fills its window, its scale follows
// the tilt with hysteresis, and a tap clears it.
namespace {

// A pose tilted by degrees about the x axis, face up.
std::string Tilt(double t, double degrees) {
    const double r = degrees * M_PI / 180.0;
    std::ostringstream line;
    line << t << " pose 0 " << -std::sin(r) << " " << -std::cos(r) << "\n";
    return line.str();
}

// The trend as the frame that ends at t saw it.
const nlohmann::json& TrendAt(const std::vector<nlohmann::json>& trace, double t) {
    return trace.at(static_cast<size_t>(std::lround(t * 20.0)) - 1)["trend"];
}

} // namespace

TEST(Trend, ScaleFollowsTheTiltUpAtOnceAndDownOnceTheWindowHasPassed) {
    ScratchDir dir;
    const std::string script = "0.5 layout\n" + Tilt(1, 0.02) + Tilt(8, 0.3) + Tilt(14, 3) + Tilt(20, 0.02);
    const std::vector<nlohmann::json> trace = RunTraced(dir, script, 46);
    const struct {
        double t, scale;
    } cases[] = {
        {7, 0.1},   // 0.02°
        {13, 1.0},  // 0.3°
        {19, 10.0}, // 3°
        {30, 10.0}, // back at 0.02°, but the window still holds 3°
        {45, 0.1},  // the window holds only 0.02°
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(TrendAt(trace, c.t)["scale"].get<double>(), c.scale) << "at " << c.t << " s";
    }
    // Twenty seconds of points, one every tenth.
    EXPECT_NEAR(TrendAt(trace, 45)["points"].get<int>(), 200, 1);
}

TEST(Trend, TapClearsItAndOnlyTheSurfaceLayoutShowsIt) {
    ScratchDir dir;
    const std::vector<nlohmann::json> trace = RunTraced(dir, "0.5 layout\n4 tap trendGraph\n6 layout\n", 7);
    EXPECT_TRUE(trace.at(0)["trend"].is_null()); // all three vials: no graph
    EXPECT_GE(TrendAt(trace, 4)["points"].get<int>(), 30);
    EXPECT_LE(TrendAt(trace, 4.2)["points"].get<int>(), 2);
    EXPECT_GE(TrendAt(trace, 5.9)["points"].get<int>(), 15);
    EXPECT_TRUE(TrendAt(trace, 6.5).is_null());
}
