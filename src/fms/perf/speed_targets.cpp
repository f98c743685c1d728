/*
 * Works out the speed targets of each phase: the descent's, capped below its limit altitude; the
 * one held level; and those the cost index sets between each phase's IAS limits. apply_cost_index
 * writes each target that still follows the index and records the speed it gave.
 */
#include "fms/perf/speed_targets.h"

#include "data/aircraft_settings.h"
#include "fms/plan/vertical_state.h"
#include "platform/text_file.h"

int climb_speed_base = 220;
int cruise_speed_base = 250;
int descent_speed_base = 220;
int climb_speed_by_cost_index = -1;
int cruise_speed_by_cost_index = -1;
int descent_speed_by_cost_index = -1;

double ClimbIasMin = 180.0;
double ClimbIasMax = 250.0;
double CruiseIasMin = 230.0;
double CruiseIasMax = 280.0;
double DescentIasMin = 180.0;
double DescentIasMax = 250.0;

double descent_speed_at(double altitude_ft) {
    const double v = descent_speed_target;
    // Example: target 280, limit 250 below 10000 ft: at 8000 ft this gives 250, at 12000 ft it
    // gives 280.
    return DescSpdRest > 0.0 && altitude_ft < DescAltRest && v > DescSpdRest ? DescSpdRest : v;
}

bool descent_speeds_apply() {
    return descent_speed_phase == kDescentSpeedPhaseOn;
}

double level_speed_at(double altitude_ft) {
    return descent_speeds_apply() ? descent_speed_at(altitude_ft) : double(cruise_speed_target);
}

namespace {

int cost_index_speed(double minimum, double maximum) {
    // Example: cost index 100, limits 180 and 250: 70 / 200 * 100 + 180 = 215.
    return saturate_to_whole((maximum - minimum) / 200.0 * cost_index + minimum);
}

// A pilot's own speed stays; one the cost index set follows it.
void follow_cost_index(int& target, int base, int& given, double minimum, double maximum) {
    // A target equal to neither its base nor the last given speed was set by the pilot.
    if (target != base && target != given) return;
    target = given = cost_index_speed(minimum, maximum);
}

} // namespace

void apply_cost_index() {
    if (cost_index < 0) return;
    follow_cost_index(climb_speed_target, climb_speed_base, climb_speed_by_cost_index, ClimbIasMin,
                      ClimbIasMax);
    follow_cost_index(cruise_speed_target, cruise_speed_base, cruise_speed_by_cost_index, CruiseIasMin,
                      CruiseIasMax);
    follow_cost_index(descent_speed_target, descent_speed_base, descent_speed_by_cost_index, DescentIasMin,
                      DescentIasMax);
}
