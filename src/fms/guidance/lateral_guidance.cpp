#include "fms/guidance/lateral_guidance.h"

#include "data/module_settings.h"
#include "fms/math/nav_math.h"
#include "fms/plan/holds.h"
#include "fms/plan/plan_legs.h"
#include "platform/text_file.h"
#include "sim/aircraft_state.h"

#include <algorithm>
#include <cmath>

int lnav_engaged = 0;
int vnav_engaged = 0;

double distance_to_to_nm = kDistanceNotComputed;
double distance_to_to_prev_nm = kDistanceNotComputed;
int distance_to_to_index = -1;
GeoPosition distance_to_to_fix;
int to_approached = 0;
double course_to_to_deg = 0.0;
double leg_distance_nm = 0.0;
double leg_course_deg = 0.0;
double leg_course_prev_deg = 0.0;
double next_leg_distance_nm = 0.0;
double next_leg_course_deg = 0.0;
double switch_distance = 0.0;

int cross_track_direction = 0;
double cross_track_nm = 0.0;

GeoPosition steer_point;
double lnav_heading_command = 0.0;
int last_heading_bug_sent = 999;
int intercept_armed = 0;
int sequenced_to_index = -1;
GeoPosition sequenced_to_fix;
int joined_from_aside_id = 0;
int direct_straight_to_id = 0;

int direct_to_active = 0;
GeoPosition direct_to_origin;
double direct_to_course_deg = 0.0;
int direct_to_turn_direction = 0;

int discontinuity_stop_index = -1;
GeoPosition discontinuity_stop_fix;

int reversal_near_tod = 0;

int waypoints_passed = 0;

std::string last_passed_waypoint;
std::string last_passed_time_text;
double last_passed_altitude_ft = 0.0;
double last_passed_fuel = 0.0;

double magnetic_course(double true_course) {
    double m = true_course - aircraft_state.magvar;
    if (m < 0.5)
        m += 360.0;
    else if (m >= 360.0)
        m -= 360.0;
    return m;
}

bool to_held_at_gap() {
    const int to = to_waypoint_index;
    return to >= 0 && to < kPlanLastIndex && discontinuity_stop_index == to && to <= active_plan_last &&
           is_unflown(active_plan[to + 1]);
}

void release_lnav_without_route() {
    if (to_waypoint_index == kNoToWaypoint) lnav_engaged = 0;
}

GeoPosition active_leg_start() {
    if (direct_to_active == 1) return direct_to_origin;
    const int to = to_waypoint_index;
    const int from = to >= 0 && to <= kPlanLastIndex ? previous_place(active_plan, to) : -1;
    const RouteWaypoint& w = active_plan[from >= 0 ? from : to];
    return GeoPosition{w.lat, w.lon};
}

void start_direct_to() {
    direct_to_origin = GeoPosition{aircraft_state.plat, aircraft_state.plon};
    direct_to_active = 1;
    double distance = 0.0;
    double course = 0.0;
    gc_dist_course(direct_to_origin.lat, direct_to_origin.lon, to_position.lat, to_position.lon, &distance,
                   &course);
    double m = course - aircraft_state.magvar;
    if (m < 0.5) m += 360.0;
    direct_to_course_deg = m;
}

double active_leg_offset_nm() {
    const int to = to_waypoint_index;
    if (to < 1 || to > active_plan_last) return 0.0;
    const AircraftState& a = aircraft_state;
    const RouteWaypoint& w = active_plan[to];
    const GeoPosition start = active_leg_start();
    double leg = 0.0, straight = 0.0, course = 0.0;
    gc_dist_course(start.lat, start.lon, w.lat, w.lon, &leg, &course);
    gc_dist_course(a.plat, a.plon, w.lat, w.lon, &straight, &course);
    GeoPosition abeam;
    gc_point_toward(start.lat, start.lon, w.lat, w.lon, leg - straight, &abeam.lat, &abeam.lon);
    double off = 0.0;
    gc_dist_course(abeam.lat, abeam.lon, a.plat, a.plon, &off, &course);
    return off;
}

bool flies_straight_to_to() {
    const int to = to_waypoint_index;
    if (to < 1 || to > active_plan_last || direct_to_active == 1) return false;
    if (hold_armed != 0 && holding_active != 0) return false;
    if (intercept_armed != 1 && direct_straight_to_id != 0 && active_plan[to].id == direct_straight_to_id)
        return true;
    // Swung wide of the corner it sequenced the TO at (or of the turn onto
    // a leg it joins from aside), the aircraft is in that turn: its own
    // measure holds there. Not once LNAV let that leg go, swung past its
    // reach of it: it flies straight to the TO then (a reversal at cruise
    // speed near a pole swung 22 NM wide, and the turn measured back onto
    // the leg put the T/D 7 NM beyond the line flown).
    if (turning_onto_to_leg() && intercept_armed == 1) return false;
    return intercept_armed != 1 || active_leg_offset_nm() >= kInterceptWithinNm;
}

namespace {
// The TO flown straight to (id and fix; id 0 while not flying straight), and
// where the line to it began.
int straight_origin_id = 0;
GeoPosition straight_origin_fix;
GeoPosition straight_origin;

// Flying straight to the TO it noted the line to: the same entry at the
// same place (a plan loaded anew may reuse the id).
bool straight_to_noted_to() {
    if (straight_origin_id == 0 || lnav_engaged != 1 || !flies_straight_to_to()) return false;
    const RouteWaypoint& w = active_plan[to_waypoint_index];
    return w.id == straight_origin_id && w.lat == straight_origin_fix.lat && w.lon == straight_origin_fix.lon;
}
} // namespace

void note_straight_to_to_origin(const GeoPosition& line_start) {
    if (straight_to_noted_to()) return;
    straight_origin_id = 0;
    if (lnav_engaged != 1 || !flies_straight_to_to()) return;
    const RouteWaypoint& w = active_plan[to_waypoint_index];
    straight_origin_id = w.id;
    straight_origin_fix = GeoPosition{w.lat, w.lon};
    straight_origin = line_start;
}

bool straight_to_to_origin(GeoPosition* origin) {
    if (!straight_to_noted_to()) return false;
    *origin = straight_origin;
    return true;
}

double shown_leg_course_deg() {
    GeoPosition origin;
    if (!straight_to_to_origin(&origin)) return leg_course_deg;
    const RouteWaypoint& w = active_plan[to_waypoint_index];
    double nm = 0.0, course = 0.0;
    gc_dist_course(origin.lat, origin.lon, w.lat, w.lon, &nm, &course);
    return magnetic_course(course);
}

bool turning_onto_to_leg() {
    const int to = to_waypoint_index;
    if (to < 0 || to > active_plan_last) return false;
    const RouteWaypoint& w = active_plan[to];
    return (sequenced_to_index == to && sequenced_to_fix.lat == w.lat && sequenced_to_fix.lon == w.lon) ||
           (joined_from_aside_id != 0 && w.id == joined_from_aside_id);
}

bool is_procedure_kind(const std::string& kind) {
    // The insertions write "APPR" for approach legs; "APCH" is taken as well.
    return kind == "SID" || kind == "STAR" || kind == "SIDSTAR" || kind == "APPR" || kind == "APCH";
}

double turn_at_fix(const GeoPosition& from, const GeoPosition& fix, const GeoPosition& to) {
    // Courses unrounded here, in the arcs and in their flat measure:
    // gc_dist_course reads any course within a degree east of north as 360.
    double nm = 0.0, in = 0.0;
    gc_dist_true_course(from.lat, from.lon, fix.lat, fix.lon, &nm, &in);
    // A leg in of no length has no course at its end: its start's stands.
    if (nm > 1e-6) in = gc_true_course(fix.lat, fix.lon, from.lat, from.lon) + 180.0;
    const double out = gc_true_course(fix.lat, fix.lon, to.lat, to.lon);
    const double turn = std::fmod(std::fabs(out - in), 360.0);
    return turn > 180.0 ? 360.0 - turn : turn;
}

bool turns_past_fix(double turn_deg) {
    return saturate_to_whole(turn_deg) > kFlyByMostDeg;
}

bool turns_past_entry(int i, double turn_deg) {
    return turns_past_fix(turn_deg) && hold_mark(active_plan, i) == 0;
}

bool from_turned_past() {
    const int to = to_waypoint_index;
    const int from = to >= 1 && to <= active_plan_last ? previous_place(active_plan, to) : -1;
    const int before = from >= 1 ? leg_in_place(active_plan, from) : -1;
    if (before < 0) return false;
    const auto at = [](int i) { return GeoPosition{active_plan[i].lat, active_plan[i].lon}; };
    return turns_past_entry(from, turn_at_fix(at(before), at(from), at(to)));
}

bool turning_past_from() {
    const int to = to_waypoint_index;
    if (lnav_engaged != 1 || direct_to_active == 1 || to < 1 || to > active_plan_last ||
        distance_to_to_nm <= kTurningAwayNm)
        return false;
    double off = std::fabs(course_to_to_deg - aircraft_state.heading_deg);
    if (off > 180.0) off = 360.0 - off;
    return off > 90.0 && from_turned_past();
}

double switching_distance(int i, double turn_deg, bool anticipate) {
    if (turns_past_entry(i, turn_deg)) return FlyoverWptChgDist;
    const RouteWaypoint& to = active_plan[i];
    double s = is_procedure_kind(to.kind) ? WptProcChgDist : to.flyover == 1 ? FlyoverWptChgDist : WptChgDist;
    if (anticipate && AdjustTurnDistforAngle == 1 && to.flyover != 1 && std::isfinite(turn_deg))
        s += saturate_to_whole(std::clamp(turn_deg, 0.0, 180.0)) * 0.028;
    return s;
}

namespace {

// The flat measure about an arc's fix: NM east and north of it.
struct Flat {
    double x = 0.0, y = 0.0;
};
Flat flat(const FlyByArc& arc, const GeoPosition& p) {
    double d = 0.0, course = 0.0;
    gc_dist_true_course(arc.fix.lat, arc.fix.lon, p.lat, p.lon, &d, &course);
    return {d * std::sin(radians(course)), d * std::cos(radians(course))};
}
GeoPosition unflat(const FlyByArc& arc, const Flat& f) {
    GeoPosition p = arc.fix;
    const double d = std::hypot(f.x, f.y);
    if (d > 0.0)
        gc_destination_point(arc.fix.lat, arc.fix.lon, degrees(std::atan2(f.x, f.y)), d, &p.lat, &p.lon);
    return p;
}
Flat along_course(double course, double nm) {
    return {nm * std::sin(radians(course)), nm * std::cos(radians(course))};
}
double wrap180(double deg) {
    return deg - 360.0 * std::round(deg / 360.0);
}

// Where the arc leaves the leg in, and its centre.
struct ArcFrame {
    Flat start, centre;
    double side = 1.0;          // +1 right, -1 left
    double start_bearing = 0.0; // from the centre to the start
};
ArcFrame frame(const FlyByArc& arc) {
    ArcFrame f;
    f.side = arc.turn_deg < 0.0 ? -1.0 : 1.0;
    f.start = along_course(arc.in_course + 180.0, arc.tangent_nm);
    const Flat to_centre = along_course(arc.in_course + 90.0 * f.side, arc.radius_nm);
    f.centre = {f.start.x + to_centre.x, f.start.y + to_centre.y};
    f.start_bearing = arc.in_course - 90.0 * f.side;
    return f;
}

} // namespace

FlyByArc fly_by_arc(const GeoPosition& from, const GeoPosition& fix, const GeoPosition& to,
                    double radius_nm) {
    FlyByArc arc;
    arc.fix = fix;
    double in_nm = 0.0, out_nm = 0.0, back = 0.0, out = 0.0;
    gc_dist_true_course(fix.lat, fix.lon, from.lat, from.lon, &in_nm, &back);
    gc_dist_true_course(fix.lat, fix.lon, to.lat, to.lon, &out_nm, &out);
    arc.in_course = back + 180.0;
    arc.turn_deg = wrap180(out - arc.in_course);
    const double half = std::tan(radians(std::fabs(arc.turn_deg)) / 2.0);
    const double tangent = std::min({radius_nm * half, in_nm / 2.0, out_nm / 2.0});
    // A fix on a pole has its arc too: the courses from it read by longitude
    // (off its own meridian), and the flat measure maps back the same way.
    // Cut on its chord instead, the path stood 0.4 NM inside the corner
    // LNAV's steering turns, and the T/D placed on it off the way flown.
    if (!(half > 1e-6) || !(tangent > 1e-3) || !(radius_nm > 0.0)) return arc;
    arc.tangent_nm = tangent;
    arc.radius_nm = tangent / half;
    return arc;
}

double arc_progress(const FlyByArc& arc, const GeoPosition& p, double* right_nm) {
    const ArcFrame f = frame(arc);
    const Flat at = flat(arc, p);
    const double turn = std::fabs(arc.turn_deg);
    const double vx = at.x - f.centre.x, vy = at.y - f.centre.y;
    // The angle turned, counted from the arc's middle: the far side of the
    // centre reads either way.
    const double turned =
        f.side * wrap180(degrees(std::atan2(vx, vy)) - f.start_bearing - f.side * turn / 2.0) + turn / 2.0;
    const auto beside = [&](const Flat& from, double course) {
        const Flat u = along_course(course, 1.0);
        const double dx = at.x - from.x, dy = at.y - from.y;
        if (right_nm != nullptr) *right_nm = dx * u.y - dy * u.x;
        return dx * u.x + dy * u.y;
    };
    if (turned < 0.0) return std::min(0.0, beside(f.start, arc.in_course));
    if (turned > turn) {
        const Flat end = along_course(arc.in_course + arc.turn_deg, arc.tangent_nm);
        return arc.length_nm() + std::max(0.0, beside(end, arc.in_course + arc.turn_deg));
    }
    if (right_nm != nullptr) *right_nm = f.side * (arc.radius_nm - std::hypot(vx, vy));
    return arc.radius_nm * radians(turned);
}

GeoPosition arc_point(const FlyByArc& arc, double along_nm) {
    const ArcFrame f = frame(arc);
    if (along_nm <= 0.0) {
        const Flat u = along_course(arc.in_course, along_nm);
        return unflat(arc, {f.start.x + u.x, f.start.y + u.y});
    }
    const double length = arc.length_nm();
    if (along_nm >= length) {
        const Flat end = along_course(arc.in_course + arc.turn_deg, arc.tangent_nm);
        const Flat u = along_course(arc.in_course + arc.turn_deg, along_nm - length);
        return unflat(arc, {end.x + u.x, end.y + u.y});
    }
    const double bearing = f.start_bearing + f.side * degrees(along_nm / arc.radius_nm);
    const Flat r = along_course(bearing, arc.radius_nm);
    return unflat(arc, {f.centre.x + r.x, f.centre.y + r.y});
}

double way_course_at_aircraft(const FlyByArc& arc, double along_nm) {
    constexpr double kStepNm = 0.05;
    const GeoPosition a = arc_point(arc, along_nm), b = arc_point(arc, along_nm + kStepNm);
    // Courses unrounded: read as 360 within a degree east of north, the
    // points stood up to 1.7% of their distance off where they lie.
    double da = 0.0, db = 0.0, ca = 0.0, cb = 0.0;
    gc_dist_true_course(aircraft_state.plat, aircraft_state.plon, a.lat, a.lon, &da, &ca);
    gc_dist_true_course(aircraft_state.plat, aircraft_state.plon, b.lat, b.lon, &db, &cb);
    const double east = db * std::sin(radians(cb)) - da * std::sin(radians(ca));
    const double north = db * std::cos(radians(cb)) - da * std::cos(radians(ca));
    return floored_mod(degrees(std::atan2(east, north)), 360.0);
}
