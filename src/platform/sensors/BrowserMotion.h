#pragma once

#include "platform/sensors/ConstantSource.h"

#include <optional>
#include <vector>

namespace Platform {

// Turns a browser's motion and orientation readings into samples. Motion readings
// (accelerationIncludingGravity, m/s²) are used while they come at full precision; some
// browsers round them to 0.1 m/s², about 0.58° near level, and once that shows, gravity's
// direction comes from the orientation angles instead, which are rounded to 0.1° only.
// Browsers also differ in the sign of the motion readings (most report the reaction to
// gravity, face up reads +9.8 on z; WebKit on iOS reports the pull): the first orientation
// reading settles which one this browser gives. Orientation events come only when the angles
// change, so the last angles hold, sampled at a steady rate, until the next event.
class BrowserMotion {
public:
    // Readings in a row that must all lie on the 0.1 m/s² grid before they count as rounded.
    static constexpr int QuantisedAfter = 12;

    void AddMotion(double x, double y, double z, double seconds);
    // beta and gamma in degrees, as deviceorientation reports them.
    void AddOrientation(double beta, double gamma, double seconds);

    // How far the page's screen is turned from the device's natural orientation, counter-clockwise
    // in degrees as screen.orientation.angle gives it (0, 90, 180, 270): the browser turns the page
    // but not the readings, so the samples are turned into the screen's frame by it.
    void SetScreenTurn(int degrees);

    bool MotionQuantised() const { return quantised; }
    // -1 while the readings are taken as the reaction to gravity, +1 once they show the pull.
    double PullSign() const { return pullSign; }
    bool HasReadings() const { return lastMotion || lastOrientation; }
    // The samples of the next `seconds`, oldest first.
    void Take(double seconds, std::vector<AccelerationSample>& out);

    // Gravity's pull in the device frame, in g, for a device turned by beta and gamma degrees.
    static Vector3 GravityFromOrientation(double beta, double gamma);
    // A device-frame vector in the frame of a screen turned by degrees (a multiple of 90).
    static Vector3 ToScreen(const Vector3& device, int degrees);

private:
    static float Gap(std::optional<double>& last, double seconds);
    bool AnglesInUse() const { return lastOrientation && (!lastMotion || quantised); }

    std::vector<AccelerationSample> pending; // motion readings
    ConstantSource angles{{0, 0, -1}, 60.0f};
    std::optional<double> lastMotion;
    std::optional<double> lastOrientation;
    Vector3 lastReading;
    Vector3 lastAngles{0, 0, -1}; // the orientation angles' gravity, device frame
    int screenTurn = 0;
    double pullSign = -1.0;
    bool signSettled = false;
    int onGrid = 0;
    bool quantised = false;
};

} // namespace Platform
