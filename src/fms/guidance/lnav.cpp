#include "fms/guidance/lnav.h"

#include "fms/guidance/cross_track.h"
#include "fms/guidance/hold_flying.h"
#include "fms/guidance/hold_racetrack.h"
#include "fms/guidance/lateral_guidance.h"
#include "fms/math/heading_math.h"
#include "fms/math/nav_math.h"
#include "fms/plan/holds.h"
#include "fms/plan/route_plan.h"
#include "fms/plan/selection_texts.h"
#include "fms/plan/update_state.h"
#include "sim/aircraft_state.h"
#include "sim/key_events.h"
#include "sim/panel_services.h"

#include <algorithm>
#include <cmath>

namespace {

// The magnetic heading for a true course (0..360); the command wraps only
// upwards.
double magnetic_heading(double true_course) {
    double m = true_course - aircraft_state.magvar;
    if (m < 0.5) m += 360.0;
    return m;
}

// The magnetic course to a point.
double heading_to(const GeoPosition& p) {
    double distance = 0.0;
    double course = 0.0;
    gc_dist_course(aircraft_state.plat, aircraft_state.plon, p.lat, p.lon, &distance, &course);
    return magnetic_heading(course);
}

// The command last given, and the course (magnetic) of the way it steers
// onto where the aircraft stands abeam it: a command straight at a point is
// its own way.
double way_command = 0.0, way_course = 0.0;

// A non-finite command (degenerate geometry) keeps the last one.
void command(double heading, double way = NAN) {
    if (!std::isfinite(heading)) return;
    lnav_heading_command = way_command = heading;
    way_course = std::isfinite(way) ? way : heading;
}

bool in_hold_pattern() {
    return hold_armed != 0 && holding_active != 0;
}

// Round a fly-by arc LNAV commands the course of its way where the aircraft
// stands, turned toward it by atan(off / reach) and by no more than this. A
// point steered for a fixed distance ahead swung the aircraft tens of
// degrees across an arc it entered inside, to drift out past it.
constexpr double kArcInterceptMostDeg = 30.0;
// The reach, in the aircraft's own turn radii at its speed. Inside an arc of
// its own turn the way turns faster than the aircraft can, so it is carried
// out onto the arc anyway; turned out as well, it would cross the arc heading
// out, with no turn to spare to come back: it closes gently from inside.
// Outside, the way turns slower than it can, and it closes as fast as its
// turn allows. At least the leg's look-ahead inside, half of it outside.
constexpr double kArcReachInsideRadii = 2.0;
constexpr double kArcReachOutsideRadii = 0.5;
constexpr double kArcReachLeastNm = 3.0;
// The heading the aircraft flies trails the command: the bug is sent in
// whole degrees (about a second of a turn) and flown from the next pass. The
// way's course is taken where the aircraft will be by then.
constexpr double kHeadingLagS = 1.0;
constexpr double kPassesPerSecond = 18.0;

// LNAV's steering round a fly-by turn: along its way (the leg in, the arc,
// the leg out), onto it as an intercept of a leg; the cross-track error off
// that way.
void steer_on_arc(const FlyByArc& arc) {
    const AircraftState& a = aircraft_state;
    double right = 0.0;
    const double along = arc_progress(arc, GeoPosition{a.plat, a.plon}, &right);
    const double speed = std::max(a.ground_speed_kt, 0.0);
    const double lag_nm = speed / 3600.0 * (kHeadingLagS + std::max(sim_rate, 0.0) / kPassesPerSecond);
    const bool inside = (right > 0.0) == (arc.turn_deg > 0.0);
    const double reach =
        inside ? std::max(kArcReachLeastNm, kArcReachInsideRadii * hold_turn_radius_nm(speed))
               : std::max(kArcReachLeastNm / 2.0, kArcReachOutsideRadii * hold_turn_radius_nm(speed));
    const double intercept =
        std::clamp(degrees(std::atan2(right, reach)), -kArcInterceptMostDeg, kArcInterceptMostDeg);
    steer_point = arc_point(arc, along + lag_nm);
    command(magnetic_heading(floored_mod(way_course_at_aircraft(arc, along + lag_nm) - intercept, 360.0)));
    cross_track_nm = std::fabs(right);
    cross_track_direction = right > 0.0 ? kDirectionRight : kDirectionLeft;
}

// LNAV's steering on the active leg, with its cross-track error.
void steer_on_leg(const FlyByArc* arc) {
    const AircraftState& a = aircraft_state;
    int bearing_side = 0;
    int heading_side = 0;
    double bearing_offset = 0.0;
    double heading_offset = 0.0;
    plan_leg_course_and_distance(&bearing_side, &bearing_offset, &cross_track_direction, &cross_track_nm,
                                 &heading_side, &heading_offset, kCrossTrackModeWide);

    if (arc != nullptr) {
        steer_on_arc(*arc);
        return;
    }
    const double look_ahead = cross_track_nm > 0.0 && cross_track_nm <= 3.5 ? 3.0 : 5.0;
    const double along = leg_distance_nm - distance_to_to_nm + look_ahead;
    if (direct_to_active == 1) {
        gc_point_toward(direct_to_origin.lat, direct_to_origin.lon, to_position.lat, to_position.lon, along,
                        &steer_point.lat, &steer_point.lon);
        command(heading_to(steer_point));
        if (switch_distance >= cross_track_nm) direct_to_active = 0; // established on the direct-to leg
        return;
    }
    command(course_to_to_deg);
    const GeoPosition from = active_leg_start();
    if (to_waypoint_index >= 0 && to_waypoint_index <= active_plan_last) {
        // On the great circle to the TO: the leg's course reads 360 for any
        // course below 1 degree.
        const RouteWaypoint& to = active_plan[to_waypoint_index];
        gc_point_toward(from.lat, from.lon, to.lat, to.lon, along, &steer_point.lat, &steer_point.lon);
    } else {
        gc_destination_point(from.lat, from.lon, leg_course_deg + a.magvar, along, &steer_point.lat,
                             &steer_point.lon);
    }
    // Swung wide in the turn onto the leg of the TO it sequenced (a hairpin
    // at cruise speed overshoots by more than the intercept's reach), or of
    // one it joins from aside, it keeps turning onto that leg: let go there,
    // it would fly straight to the TO for many miles beside the leg.
    const bool turning_onto_leg = turning_onto_to_leg() && cross_track_nm < kTurnOntoLegReachNm;
    if (to_waypoint_index <= active_plan_last && (cross_track_nm < kInterceptWithinNm || turning_onto_leg)) {
        if (intercept_armed == 1 && to_waypoint_index >= 0) {
            const RouteWaypoint& to = active_plan[to_waypoint_index];
            command(heading_to(steer_point),
                    magnetic_heading(gc_course_abeam(from.lat, from.lon, to.lat, to.lon, a.plat, a.plon)));
        } else if (intercept_armed == 1) {
            command(heading_to(steer_point));
        }
    } else if (cross_track_nm >= kInterceptWithinNm && intercept_armed == 1) {
        intercept_armed = 0; // too far off: straight to the TO waypoint until the next sequencing
    }
}

// A command nearly opposite the heading (a reversal whose leg out runs back
// along the leg in) is a near thing either way round: the bug, in whole
// degrees, may land a hair past opposite, and the autopilot turns the
// shorter way to it, the other way from LNAV's steering (and from the turn
// the path lays). Farther round than this, the bug leads the turn on LNAV's
// side instead; the autopilot turns at its greatest rate either way.
// Once led, the turn keeps its side while the command stays that far round:
// at cruise speed the point steered for swings past the tail mid-turn, and
// led the other way the aircraft rolled out and back.
constexpr double kBugLeadMostDeg = 150.0;
int bug_lead_side = 0;

double bug_command(double command, double heading) {
    const double turn = fold_degrees_180(command - heading);
    if (std::fabs(turn) <= kBugLeadMostDeg) {
        bug_lead_side = 0;
        return command;
    }
    // Near opposite, the side is the one the lateral path takes (the shorter
    // turn onto the way steered for; straight back, a tie, to the left), or
    // the aircraft turns the mirror of that path.
    if (bug_lead_side == 0)
        bug_lead_side =
            reversal_side(turn, fold_degrees_180((command == way_command ? way_course : command) - heading));
    const double led = fold_degrees_360(heading + bug_lead_side * kBugLeadMostDeg);
    return led < 0.5 ? led + 360.0 : led;
}

} // namespace

void steer_lnav(const FlyByArc* arc) {
    steer_on_leg(arc);
    GeoPosition origin;
    if (straight_to_to_origin(&origin)) {
        // Flown straight to the TO, the pages and displays show how far off
        // that line the aircraft is, not off the plan's leg it is not on
        // (LNAV's own reckoning on the leg, read above, stays as it was).
        int bearing_side = 0, heading_side = 0;
        double bearing_offset = 0.0, heading_offset = 0.0;
        leg_course_and_distance(&bearing_side, &bearing_offset, &cross_track_direction, &cross_track_nm,
                                &heading_side, &heading_offset, kCrossTrackModeWide);
    }
    if (in_hold_pattern()) {
        // In a hold the way flown is the racetrack: the pages and displays
        // show how far off it the aircraft is, not off the leg into the fix
        // (LNAV's own reckoning on the leg stays as it was).
        cross_track_nm = hold_cross_track_nm;
        cross_track_direction = hold_cross_track_direction;
    }
}

void output_heading_bug() {
    if (lnav_engaged != 1 || aircraft_state.snap_token_106 != 1 || in_hold_pattern()) {
        last_heading_bug_sent = 999; // the first pass back sends the heading again
        bug_lead_side = 0;
        return;
    }
    if (last_heading_bug_sent == 999) bug_lead_side = 0; // sent anew: no turn led yet
    if (direct_to_turn_direction == 0) {
        const int heading = heading_bug_value(bug_command(lnav_heading_command, aircraft_state.heading_deg),
                                              last_heading_bug_sent);
        if (heading != last_heading_bug_sent) {
            trigger_key_event(kKeyHeadingBugSet, static_cast<uint32_t>(heading));
            last_heading_bug_sent = heading;
        }
    } else if (turn_direction(course_to_to_deg, aircraft_state.heading_deg) == direct_to_turn_direction) {
        direct_to_turn_direction = 0; // the imposed turn is complete
        direct_to_turn_text = "DEFAULT";
    }
}
