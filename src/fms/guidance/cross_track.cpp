#include "fms/guidance/cross_track.h"

#include "fms/guidance/lateral_guidance.h"
#include "fms/math/nav_math.h"
#include "fms/plan/route_plan.h"
#include "sim/aircraft_state.h"

namespace {

// Against the leg from `start` to the TO, `leg_nm` long, the aircraft
// `to_nm` from the TO along it.
void course_and_distance_from(const GeoPosition& start, double leg_nm, double to_nm, int* bearing_side,
                              double* bearing_offset, int* xtk_side, double* xtk_distance, int* heading_side,
                              double* heading_offset, int mode) {
    const int to = to_waypoint_index;
    // The leg starts at the entry before the TO waypoint, so TO 0 has none.
    if (to < 1 || to > active_plan_last) {
        *xtk_distance = -99.0;
        return;
    }
    const AircraftState& a = aircraft_state;
    const RouteWaypoint& fix = active_plan[to];
    double distance = 0.0;
    double bearing = 0.0;
    gc_dist_course(a.plat, a.plon, fix.lat, fix.lon, &distance, &bearing);

    double leg_true = 0.0;
    gc_dist_course(start.lat, start.lon, fix.lat, fix.lon, &distance, &leg_true);
    double leg_magnetic = leg_true - a.magvar;
    if (leg_magnetic < 0.5) leg_magnetic += 360.0;

    // The point abeam the aircraft on the leg, and from it the aircraft. On
    // the great circle to the TO: the leg's course reads 360 for any course
    // below 1 degree.
    GeoPosition abeam;
    gc_point_toward(start.lat, start.lon, fix.lat, fix.lon, leg_nm - to_nm, &abeam.lat,
                    &abeam.lon);
    double off = 0.0;
    double shown = 0.0;
    gc_dist_course(abeam.lat, abeam.lon, a.plat, a.plon, &off, &shown);
    const double limit = mode == kCrossTrackModeWide ? 125.0 : 5.0;
    *xtk_distance = off < limit ? off : limit;

    const double h = a.heading_deg;
    if (h <= leg_magnetic) {
        *heading_offset = leg_magnetic - h;
        *heading_side = leg_magnetic - h <= 180.0 ? 2 : 1;
    } else {
        *heading_offset = h - leg_magnetic;
        *heading_side = h - leg_magnetic > 180.0 ? 2 : 1;
    }
    if (bearing <= leg_true) {
        *bearing_offset = leg_true - bearing;
        *bearing_side = leg_true - bearing <= 180.0 ? 2 : 1;
    } else {
        *bearing_offset = bearing - leg_true;
        *bearing_side = bearing - leg_true > 180.0 ? 2 : 1;
    }
    // The side by the courses unrounded: within a degree east of north
    // they read 360.
    const double leg_exact = gc_true_course(start.lat, start.lon, fix.lat, fix.lon);
    const double off_exact = gc_true_course(abeam.lat, abeam.lon, a.plat, a.plon);
    if (leg_exact < off_exact)
        *xtk_side = off_exact - leg_exact > 180.0 ? 2 : 1;
    else
        *xtk_side = leg_exact - off_exact <= 180.0 ? 2 : 1;
}

} // namespace

void plan_leg_course_and_distance(int* bearing_side, double* bearing_offset, int* xtk_side, double* xtk_distance,
                                  int* heading_side, double* heading_offset, int mode) {
    course_and_distance_from(active_leg_start(), leg_distance_nm, distance_to_to_nm, bearing_side, bearing_offset,
                             xtk_side, xtk_distance, heading_side, heading_offset, mode);
}

void leg_course_and_distance(int* bearing_side, double* bearing_offset, int* xtk_side, double* xtk_distance,
                             int* heading_side, double* heading_offset, int mode) {
    GeoPosition origin;
    if (!straight_to_to_origin(&origin)) {
        plan_leg_course_and_distance(bearing_side, bearing_offset, xtk_side, xtk_distance, heading_side,
                                     heading_offset, mode);
        return;
    }
    const RouteWaypoint& fix = active_plan[to_waypoint_index];
    double leg = 0.0, to_nm = 0.0, course = 0.0;
    gc_dist_course(origin.lat, origin.lon, fix.lat, fix.lon, &leg, &course);
    gc_dist_course(aircraft_state.plat, aircraft_state.plon, fix.lat, fix.lon, &to_nm, &course);
    course_and_distance_from(origin, leg, to_nm, bearing_side, bearing_offset, xtk_side, xtk_distance,
                             heading_side, heading_offset, mode);
}
