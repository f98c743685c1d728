// The way an aircraft flies straight to a fix off its nose, worked out in
// closed form (laid flat) for the tests to hold the module's stepped one to.
#pragma once

#include <cmath>

// From an aircraft on true `heading` to a fix `nm` away on true `bearing`:
// round the shorter way on a circle of `radius_nm` until heading for the fix,
// then the tangent on to it; the line where the fix lies inside the circle.
inline double turn_then_line_nm(double heading, double bearing, double nm, double radius_nm) {
    constexpr double kPi = 3.141592653589793;
    const double off = std::remainder(bearing - heading, 360.0) * kPi / 180.0;
    // Mirrored to a right turn: the aircraft at the origin heading +y, the
    // circle's centre at (r, 0).
    const double fx = nm * std::sin(std::fabs(off)), fy = nm * std::cos(off);
    const double centre = std::hypot(fx - radius_nm, fy);
    if (centre < radius_nm) return nm;
    // The tangent leaves the circle acos(r / centre) short of the fix's
    // bearing from the centre; the heading there is a right angle on.
    const double turned =
        std::remainder(std::atan2(fx - radius_nm, fy) - std::acos(radius_nm / centre) + kPi / 2.0 - kPi, 2.0 * kPi) +
        kPi;
    return radius_nm * turned + std::sqrt(centre * centre - radius_nm * radius_nm);
}
