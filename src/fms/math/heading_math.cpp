/*
 * Compares and folds headings for steering and readouts: unsigned differences, shorter-turn
 * directions, the side taken near a straight-back reversal, bearing and magnetic forms, and a
 * heading-bug value kept steady across a whole degree. Each function is a pure computation of its
 * arguments, and the two-argument reversal_side hands the choice to the one-argument form near
 * straight back.
 */
#include "fms/math/heading_math.h"

#include "platform/text_file.h"

#include <cmath>

int heading_difference(double a, double b) {
    double diff;
    if (b > a)
        diff = b - a <= 180.0 ? b - a : 360.0 - b + a;
    else
        diff = a - b <= 180.0 ? a - b : 360.0 - a + b;
    return saturate_to_whole(diff);
}

int heading_difference_dir(double a, double b, int* direction, int* difference) {
    int dir;
    double diff;
    if (a > b) {
        if (a - b <= 180.0) {
            dir = 1;
            diff = a - b;
        } else {
            dir = 2;
            diff = 360.0 - a + b;
        }
    } else {
        if (b - a <= 180.0) {
            dir = 2;
            diff = b - a;
        } else {
            dir = 1;
            diff = 360.0 - b + a;
        }
    }
    *direction = dir;
    *difference = saturate_to_whole(diff);
    return dir;
}

int turn_direction(double a, double b) {
    if (b > a) return b - a <= 180.0 ? 1 : 2;
    // Equal headings reach this line and give 2, the left code.
    return a - b <= 180.0 ? 2 : 1;
}

double fold_degrees_180(double degrees) {
    if (!std::isfinite(degrees)) return 0.0;
    double r = std::fmod(degrees, 360.0); // (-360, 360)
    // Examples: 350 folds to -10, and -180 becomes 180, keeping the range half-open.
    if (r > 180.0) r -= 360.0;
    if (r <= -180.0) r += 360.0;
    return r;
}

int reversal_side(double turn_deg) {
    constexpr double kTieDeg = 1.0;
    const double turn = fold_degrees_180(turn_deg);
    // Examples: 179.5 and 180 give -1 as a tie broken left, while 90 and 0 give +1.
    return turn < 0.0 || turn > 180.0 - kTieDeg ? -1 : 1;
}

int reversal_side(double turn_deg, double onto_way_deg) {
    // 0.3 NM beside a leg out running back up the leg in, LNAV read its
    // point 179.9 right of the heading and the path 179.0; the leg lay 174
    // left, and the two turned opposite ways.
    constexpr double kNearStraightBackDeg = 5.0;
    const double turn = fold_degrees_180(turn_deg);
    // Examples: 170 returns +1 here, but 177 or -178 hands the choice to onto_way_deg.
    if (std::fabs(turn) < 180.0 - kNearStraightBackDeg) return turn < 0.0 ? -1 : 1;
    return reversal_side(onto_way_deg);
}

double fold_degrees_360(double degrees) {
    if (!std::isfinite(degrees)) return 360.0;
    double r = std::fmod(degrees, 360.0);
    // 0 and 720 read 360, and -10 reads 350.
    if (r <= 0.0) r += 360.0;
    return r;
}

double magnetic_direction(double true_deg, double magvar) {
    double d = true_deg - magvar;
    // True 5 with magvar 10 gives -5, which is read as 355.
    if (d < 0.5)
        d += 360.0;
    else if (d >= 360.0)
        d -= 360.0;
    return d;
}

bool bearing_is_to(double bearing, double course) {
    return std::fabs(fold_degrees_180(bearing - course)) < 90.0;
}

int heading_bug_value(double command, int sent) {
    const int whole = saturate_to_whole(command);
    if (sent < 0 || sent > 360 || whole == sent || !std::isfinite(command)) return whole;
    // With sent 0 and command 359.6, the truncated value is 359 and the rounded value is 360.
    // Since 360 - 0 folds to 0, the bug keeps 0.
    return std::fmod(std::fabs(std::round(command) - sent), 360.0) == 0.0 ? sent : whole;
}
