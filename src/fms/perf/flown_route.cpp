#include "fms/perf/flown_route.h"

#include "fms/perf/lateral_path.h"

#include "data/module_settings.h"
#include "fms/guidance/hold_racetrack.h"
#include "fms/guidance/lateral_guidance.h"
#include "fms/math/nav_math.h"
#include "fms/plan/entry_marks.h"
#include "fms/plan/holds.h"
#include "fms/procedures/airport_detail.h"
#include "sim/aircraft_state.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

double distance_ahead_to(int k) {
    const int to = to_waypoint_index;
    if (to < 1 || to > active_plan_last || k < to || k > active_plan_last) return 0.0;
    const AircraftState& a = aircraft_state;
    const RouteWaypoint& w = active_plan[to];
    // The active leg from the aircraft's place along it, as the T/D is placed
    // on the legs: an aircraft swung wide of a sharp turn is as far along as
    // the point abeam it, not as far as the straight line to the TO. One past
    // the TO's abeam has that much to come back.
    const GeoPosition start = active_leg_start();
    double straight = 0.0, leg = 0.0, out = 0.0, shown = 0.0, leg_course = 0.0, course = 0.0;
    gc_dist_course(a.plat, a.plon, w.lat, w.lon, &straight, &shown);
    // Unrounded (see nm_between below).
    gc_dist_true_course(start.lat, start.lon, w.lat, w.lon, &leg, &leg_course);
    gc_dist_true_course(start.lat, start.lon, a.plat, a.plon, &out, &course);
    const double along = out * std::cos((course - leg_course) * 3.141592653589793 / 180.0);
    const double abeam = leg > 0.5 && std::isfinite(along) ? std::fabs(leg - along) : straight;
    // Beside the leg by a hair the straight line stands (exactly as before);
    // and wherever LNAV flies straight to the TO.
    const double on_leg =
        flies_straight_to_to() ? straight : straight - std::max(0.0, straight - abeam - 0.05);
    return route_distance_from(active_plan, a.plat, a.plon, to, k) - straight + on_leg;
}

namespace {

using Spot = PathSpot;

// The course unrounded: points are measured along and off lines by it, and
// read as 360 within a degree east of north, a point 0.2 NM off a leg
// running north at 10 NM stood on it.
double nm_between(const Spot& a, const Spot& b, double* course = nullptr) {
    double d = 0.0, c = 0.0;
    gc_dist_true_course(a.lat, a.lon, b.lat, b.lon, &d, &c);
    if (course != nullptr) *course = c;
    return d;
}

// How far p stands along the line from `from` towards `to` (NM, negative
// behind `from`).
double along(const Spot& from, const Spot& to, const Spot& p) {
    double line_course = 0.0, course = 0.0;
    nm_between(from, to, &line_course);
    const double d = nm_between(from, p, &course);
    return d * std::cos((course - line_course) * 3.141592653589793 / 180.0);
}

Spot spot(int i) {
    return Spot{active_plan[i].lat, active_plan[i].lon};
}

using Corner = PathCorner;

} // namespace

double cut_from(int i, int k) {
    if (i < 0 || i > k) return 0.0;
    const int to = to_waypoint_index;
    const double s = std::max(0.0, switch_distance);
    const LateralPath& path = lateral_path();
    // From the TO on, the first turn is taken from where the aircraft is;
    // every other is the path's own.
    bool from_aircraft = !(i > to && to >= 0);
    double cut = 0.0;
    while (i < k) {
        int next = next_place(active_plan, i + 1, k);
        if (next < 0) break;
        if (is_place(active_plan[i])) {
            const PathCorner& c = from_aircraft
                                      ? path_corner(i, Spot{aircraft_state.plat, aircraft_state.plon}, next)
                                      : path.at(i);
            cut += c.cut();
            from_aircraft = false;
            // One turn for a fix listed again at once (walk_path).
            if (same_place(active_plan, i, next) && c.next > next) next = c.next <= k ? c.next : k;
        }
        i = next;
    }
    if (k < flown_last()) cut += s;
    return cut;
}

double sharp_corner_cut(int i) {
    if (i < 1 || i > active_plan_last || !is_place(active_plan[i])) return 0.0;
    const PathCorner& c = lateral_path().at(i);
    return c.exists && c.turn_deg > 90.0 ? c.cut() : 0.0;
}

double switch_before(int k) {
    const int last = flown_last();
    if (k < 1 || k >= last || !is_place(active_plan[k])) return 0.0;
    const PathCorner& c = lateral_path().at(k);
    return c.exists ? std::min(c.switch_nm, c.in_nm / 2.0) : 0.0;
}

double distance_to_meet(int k) {
    const double d = distance_ahead_to(k);
    if (d <= 0.0) return 0.0;
    // The turns before k are flown inside the legs (a TOD measured along
    // them alone comes too late to meet k).
    return std::max(0.0, d - cut_from(to_waypoint_index, k));
}

namespace {

// What is left of the corner's chord for an aircraft still on the leg in:
// its progress along the chord, at most the whole chord. A corner that turns
// back onto its leg in has no chord and no direction to measure along.
double chord_left_before(const Corner& c, const Spot& here) {
    if (c.chord < 1e-3) return 0.0;
    return c.chord - std::clamp(along(c.a_point, c.b_point, here), 0.0, c.chord);
}

// The distance to b_point for an aircraft whose TO is the place after the
// corner: no more than the straight line to it, nor than its share of the
// leg out by how far it stands along it (x): on the chord the part of it
// still to fly, behind a_point's abeam that much more, past b_point less than
// 0. Both fall whenever the aircraft flies towards the TO from short of
// b_point, wherever it is, and the second ends at 0 where it passes b_point
// however far off the leg. The chord's own direction is no measure off it:
// nearly square to the leg out in a sharp turn, and none in a reversal.
double corner_left_after(const Corner& c, int corner, int next, const Spot& here) {
    const double x = along(spot(corner), spot(next), here);
    if (x >= c.b) return c.b - x;
    const double x_a = along(spot(corner), spot(next), c.a_point);
    const double span = c.b - x_a; // the chord's length along the leg out
    const double share = !(span > 1e-6) ? c.b - x
                         : x >= x_a     ? c.chord * (c.b - x) / span
                                        : c.chord + (x_a - x);
    return std::min(share, nm_between(here, c.b_point));
}

// What is left to fly of a corner with `chord_left` of its chord still ahead:
// its share of the turn in the corner, where the turn takes back what the
// chord saves, and all that the turn takes back beyond the chord.
double flown_left(const Corner& c, double chord_left) {
    const double extra = c.flown() - c.chord;
    if (!(extra > 0.0)) return chord_left;
    if (!(c.chord > 1e-3)) return chord_left + extra;
    return std::min(chord_left * c.flown() / c.chord, chord_left + extra);
}

// What an aircraft aside a fly-by arc's way flies beyond what its angle round
// the arc reads: `off` NM aside, closing on the way at an angle, it flies
// off / sin(angle) to meet it and comes off / tan(angle) along it, off *
// tan(angle / 2) more. Out of a turn past the FROM 1 NM inside the TO's arc,
// crossing it 32 degrees out at its greatest rate, the angle read the
// aircraft 0.24 NM farther round than the way it flew, and the descent
// began that much early.
double arc_closing_nm(const FlyByArc& arc, const Spot& here) {
    double off = 0.0;
    const double along = arc_progress(arc, GeoPosition{here.lat, here.lon}, &off);
    const double across =
        std::fabs(std::remainder(aircraft_state.map_heading_deg - way_course_at_aircraft(arc, along), 360.0));
    return std::fabs(off) * std::tan(radians(std::min(across, 90.0)) / 2.0);
}

// What is left to fly of a corner where it passes abeam its place, at the
// place's foot on the chord. Only in a corner as long on either side is that
// its middle: one cut on half of a short leg in and joining the leg out the
// full switching distance on passes its place 0.75 NM short of its middle
// on a straight route.
double flown_left_at_place(const Corner& c) {
    if (c.past_fix() || c.arc.exists() || !(c.chord > 1e-3)) return c.flown() / 2.0;
    const double foot = std::clamp(along(c.a_point, c.b_point, spot(c.index)), 0.0, c.chord);
    // An even corner exactly at its middle: a rounding left over there read
    // as the aircraft still short of the place at it.
    if (std::fabs(foot - c.chord / 2.0) < 1e-3) return c.flown() / 2.0;
    return flown_left(c, c.chord - foot);
}

} // namespace

namespace {

// Heading more than this off the active leg, the aircraft's place along it
// moves by under a third of the ground flown (cos 70 = 0.34), less than the
// descent's closing is ever taken at: across the leg that place says little
// of what is still to fly. Out of a turn past a fix swung 14 NM wide near a
// pole, LNAV brought the aircraft back at 87 degrees to the leg; measured
// along it the path stood while the aircraft flew 2 NM, and VNAV levelled
// under it at 23 800 ft until the heading passed a right angle.
constexpr double kAcrossLegDeg = 70.0;

// Whether LNAV is turning the aircraft around onto the active leg (from
// `start` to entry `to`) or bringing it back across it: its true heading
// more than kAcrossLegDeg off the leg's course abeam it (near a pole the
// course at either end is no measure far along a long leg). So it is inside
// a sharp corner whose leg out it sequenced as well (shorter than the
// switching distance), the corner no longer the FROM's; or turning for a leg
// behind it; or joining it from far aside. A hold's pattern flies against
// its leg by design.
bool heading_against_leg(const Spot& start, int to) {
    if (lnav_engaged != 1 || (hold_armed != 0 && holding_active != 0)) return false;
    const Spot end = spot(to);
    const double course =
        gc_course_abeam(start.lat, start.lon, end.lat, end.lon, aircraft_state.plat, aircraft_state.plon);
    const double d = std::fmod(std::fabs(aircraft_state.map_heading_deg - course), 360.0);
    return (d > 180.0 ? 360.0 - d : d) > kAcrossLegDeg;
}

// Whether LNAV, flying straight to the TO, is turning the aircraft around
// towards it: its true heading more than a right angle off the course to it.
bool heading_away_from_to(int to) {
    if (lnav_engaged != 1) return false;
    double course = 0.0;
    nm_between(Spot{aircraft_state.plat, aircraft_state.plon}, spot(to), &course);
    const double d = std::fmod(std::fabs(aircraft_state.map_heading_deg - course), 360.0);
    return (d > 180.0 ? 360.0 - d : d) > 90.0;
}

// Where the aircraft in a corner just sequenced joins the leg out (its
// corner's end): how far short of the TO, the same on both measures from
// there on. What the path flown to the TO adds to the legs lies in that
// corner, before its end.
struct CornerExit {
    bool exists = false;
    double to_leg_end_nm = 0.0;
};

// The walk of the path LNAV flies from the aircraft up to entry k (clamped
// to the last entry flown): `each` sees the TO and every place after it,
// through the place itself. False without a TO or with k behind it; else
// `in_course_out` is the true course of the leg into the last place seen.
// The profile's measure (`profile`) is never longer than the legs inside a
// corner past a right angle just sequenced: turning back there, the
// aircraft's place says little of the turn still to fly (the descent's own
// path eases through it). `exit` gets where an aircraft in a corner just
// sequenced joins the leg out.
template <class Each>
bool walk_path(int k, bool* turning_back, double* in_course_out, Each each, bool profile = true,
               CornerExit* exit = nullptr) {
    if (turning_back != nullptr) *turning_back = false;
    const int to = to_waypoint_index;
    const int last = flown_last();
    if (to < 1 || to > active_plan_last || last < 1 || k < to) return false;
    k = std::min(k, last);
    const Spot here{aircraft_state.plat, aircraft_state.plon};
    const LateralPath& path = lateral_path();
    const Spot prev = path.to_corner.from;
    double in_course = path.to_corner.in_course;
    const double leg = path.to_corner.in_nm;
    // Flown straight to the TO, the aircraft is as far as the turn round to
    // it and the line from there (a direct-to a fix behind turns through
    // half a circle first); else as far as it stands along the leg it
    // intercepts.
    const bool straight = flies_straight_to_to();
    const StraightToFix way = straight && lnav_engaged == 1
                                  ? straight_to_fix(here, aircraft_state.map_heading_deg, spot(to))
                                  : StraightToFix{nm_between(here, spot(to)), 0.0, here, here};
    // A TO behind that the course reversal check passes on this pass (a
    // hold left just past its fix) is sequenced where the aircraft is: no
    // way back to it is flown. Measured round the turn back to it, the hold's
    // fix stood 34 NM ahead for a pass, and the climb was cut below the level
    // the pages showed for good.
    const bool passed_behind = distance_to_to_nm < 0.0;
    double d = passed_behind ? 0.0 : straight ? way.nm : leg - along(prev, spot(to), here);
    // Just past a corner at the leg's start the aircraft flies its chord
    // until it joins the leg; off the leg (doubling back, joining, turning
    // around) it is as far as it stands along it.
    const int from = previous_place(active_plan, to);
    bool sharp = false;
    double exit_to_leg_end = -1.0; // from the corner's end on to the TO
    // A turn past a fix that ends off its leg out joins the leg after the
    // next place from there: that place's own turn is never flown.
    double join_extra = 0.0;
    double join_left = 0.0; // the join still to fly from the turn's end
    bool joins_on = false;
    // Still in the FROM's turn (short of where it meets the leg in): the TO's
    // chord says nothing of where the aircraft is.
    bool in_from_turn = false;
    // The join after corner c, `joined` NM of it flown already.
    const auto join_after = [&](const Corner& c, double joined) {
        joins_on = c.past_fix() && c.join_to >= 0 && !c.join_steps.empty();
        join_left = joins_on ? std::max(0.0, c.join_steps.back().flown - joined) : 0.0;
    };
    if (direct_to_active != 1 && !straight && from >= 1) {
        const Corner& c = path.from_corner(from);
        if (c.exists && c.next == to && c.past_fix()) {
            // In a turn past the FROM: what is left of it as LNAV flies it,
            // then the leg out on from where it is established.
            const double left = c.turn_nm - turn_progress(c, here, aircraft_state.map_heading_deg);
            if (left > 0.0) {
                in_from_turn = true;
                d = left + leg - c.b;
                // No join onto the leg after where LNAV sequences the TO
                // still in the turn: it turns past the TO from there.
                if (!path.to_corner.turned_on) {
                    join_extra = c.join_extra;
                    join_after(c, 0.0);
                }
                exit_to_leg_end = leg - c.b;
            } else if (const double joined = join_progress(c, here); joined >= 0.0) {
                // Through the turn, in the join onto the leg after the TO
                // (sequenced on the way): the TO was met at the turn's end,
                // and the rest of the join is still to fly. Measured on
                // the leg in, the join's extra fell out at the turn's end
                // (0.8 NM in a pass) and the descent began that early.
                d = 0.0;
                join_extra = c.join_extra + (leg - c.b) - joined;
                join_after(c, joined);
            }
        } else if (double left = 0.0; c.exists && c.next == to && on_arc_way(c, here, &left)) {
            // Round the FROM's arc (or on the leg in still, short of it).
            // Wide of the arc (joining it from aside) the angle round it
            // reads the aircraft farther on than it is: it is no nearer the
            // arc's end than its abeam on the leg out (0.2 NM nearer, the
            // descent began that much early).
            left = std::max(left, c.b - along(prev, spot(to), here));
            d = left + leg - c.b;
            in_from_turn = left > 0.0;
            if (left > 0.0) exit_to_leg_end = leg - c.b;
        } else if (c.exists && c.next == to) {
            const double left = corner_left_after(c, from, to, here);
            d = (left > 0.0 ? flown_left(c, left) : left) + leg - c.b;
            sharp = left > 0.0 && c.turn_deg > 90.0;
            in_from_turn = left > 0.0;
            if (left > 0.0) exit_to_leg_end = leg - c.b;
            if (turning_back != nullptr) *turning_back = left > 0.0 && c.turns_back();
        }
    }
    if (turning_back != nullptr && !*turning_back)
        *turning_back = straight ? heading_away_from_to(to) : heading_against_leg(prev, to);
    // Past the TO's abeam (not sequenced: in a hold, LNAV off) it has that
    // much to come back, as along the legs.
    d = std::fabs(d);
    double legs = distance_ahead_to(to);
    // Only in a corner past a right angle: in a gentler one the chord is
    // longer than the legs' measure abeam on the leg out, and cut to that the
    // distance fell at the sequencing (0.7 NM at a 50 degree turn), then stood
    // still while the aircraft flew the chord.
    if (profile && sharp) d = std::min(d, legs);
    if (exit_to_leg_end >= 0.0 && exit != nullptr) *exit = CornerExit{true, exit_to_leg_end};
    for (int i = to;;) {
        int next = i < k ? next_place(active_plan, i + 1, k) : -1;
        const Corner& c = path.ahead(i);
        in_course = c.in_course;
        if (next < 0 || !c.exists) {
            each(PathStop{i, legs, d});
            break;
        }
        // A fix listed again at once: its one turn runs onto the leg out of
        // the last listing (corner_of), and the listings between stand where
        // the first does. Walked one by one, the turn was counted again.
        const int listed_again = same_place(active_plan, i, next) && c.next > next ? next : -1;
        const auto each_listing = [&](const PathStop& s) {
            each(s);
            for (int j = listed_again; j >= 0 && j < c.next; j = next_place(active_plan, j + 1, k)) {
                PathStop again = s;
                again.index = j;
                each(again);
            }
        };
        if (listed_again >= 0) next = c.next <= k ? c.next : -1;
        const double out = c.out_nm;
        if (joins_on) {
            // Joined from the turn before: from its end (where it met this
            // place's leg in) along the join, on along the leg out. Counted
            // with this place's turn as well, a hairpin joined so was 4 NM
            // longer than flown, and the T/D shown that far ahead.
            const double after = d + out + join_extra;
            PathStop joined{i, legs, d, 0.0, std::clamp(join_left - join_extra, 0.0, out), d + join_left};
            joined.joined = true;
            each_listing(joined);
            join_extra = 0.0;
            joins_on = false;
            d = after;
            legs += out;
            if (next < 0) break;
            i = next;
            continue;
        }
        const double a = c.a;
        double after = 0.0;
        // Still in the FROM's turn, the aircraft is no nearer this turn past
        // the TO than where it begins: a hairpin ending at the TO overlaps
        // it, and measured as the rest of that turn the aircraft stood
        // 0.3 NM into this one while 0.04 NM short of it (the T/D round it
        // read 0.27 NM nearer than it stood).
        if (c.past_fix() && i == to && in_from_turn)
            d = a + std::max(d - a, nm_between(here, ::point_in_turn(c, 0.0)));
        // In the corner already: past where LNAV leaves the leg in, and no
        // farther from the fix than the chord's ends. Swung wide of the leg
        // (abeam inside the corner, miles off it) the aircraft's place along
        // the chord says nothing: the path measured there fell by miles in
        // a pass, and the descent began that much early. Nor does it while
        // the FROM's turn, ending past where this corner begins, is still
        // flown: 1.8 NM off the leg in, the chord put it 0.3 NM on in a pass.
        const bool in_corner = !c.past_fix() && i == to && d < a && !in_from_turn &&
                               nm_between(here, spot(i)) <= std::max(a, c.b);
        // Round the TO's arc, and in its corner aside it (on_arc_way reads
        // `left` wherever the arc is flown): the way onto it and round it.
        // The chord says nothing of an aircraft closing on the arc at an
        // angle: 3 NM outside, crossing 32 degrees in, the path stood while
        // it flew 1.2 NM, then fell 0.64 NM as LNAV picked the arc up.
        double left = 0.0;
        if (c.past_fix() && i == to && d < a)
            after = c.turn_nm - (a - d) + out - c.b;
        else if (i == to && d < a &&
                 (on_arc_way(c, here, &left) || (in_corner && c.arc.exists() && !c.arc_off)))
            after = left + arc_closing_nm(c.arc, here) + out - c.b;
        else if (in_corner)
            after = flown_left(c, chord_left_before(c, here)) + out - c.b;
        else
            after = d + c.flown() - a - c.b + out;
        // Nor where the place after is sequenced in this turn.
        const bool turned_on = next >= 0 && path.ahead(next).turned_on;
        join_extra = c.past_fix() && !turned_on ? c.join_extra : 0.0;
        if (!turned_on) join_after(c, 0.0);
        PathStop stop{i, legs, d, a, c.b, after - out + c.b, c.passed_nm};
        stop.place_past_middle_nm = c.flown() / 2.0 - flown_left_at_place(c);
        each_listing(stop);
        d = after;
        legs += out;
        if (next < 0) break;
        i = next;
    }
    *in_course_out = in_course;
    return true;
}

} // namespace

void walk_path_stops(int k, void (*each)(const PathStop&, void*), void* context) {
    double in_course = 0.0;
    walk_path(k, nullptr, &in_course, [&](const PathStop& s) { each(s, context); });
}

double path_distance_to(int k, bool* turning_back) {
    double d = 0.0, in_course = 0.0;
    if (!walk_path(
            k, turning_back, &in_course, [&](const PathStop& s) { d = s.path_nm; }, false))
        return 0.0;
    // Up to where k is passed: its switching distance before it, however
    // short the leg in (LNAV sequences it there, and the rate aims there).
    const int last = flown_last();
    k = std::min(k, last);
    if (k < last) d -= lateral_path().ahead(k).switch_nm;
    return std::max(0.0, d);
}

double PathStop::passed_nm() const {
    // Sequenced where the turn before ended, joining the leg after it.
    if (joined) return path_nm;
    // Where a turn past it comes nearest it.
    if (turn_passed_nm >= 0.0) return path_nm - corner_in_nm + turn_passed_nm;
    // Abeam the place in its corner (its own place without one).
    if (!(corner_in_nm > 0.0 || corner_out_nm > 0.0)) return path_nm;
    return (path_nm - corner_in_nm + corner_end_path_nm) / 2.0 + place_past_middle_nm;
}

double path_distance_through(int k) {
    // Walked on past k, for its corner.
    double d = 0.0, in_course = 0.0;
    const int last = flown_last();
    if (k < to_waypoint_index || last < 1) return 0.0;
    walk_path(last, nullptr, &in_course, [&](const PathStop& s) {
        if (s.index <= k) d = s.passed_nm();
    });
    return d;
}

namespace {

// Points of the path at their place on the legs (legs NM, path NM from the
// aircraft), from the aircraft on up to entry k: each corner from where LNAV
// leaves the leg in to where it joins the leg out, the legs between. The
// path never runs back: a point behind the one before (the aircraft in a
// corner already) is skipped. `each(legs, path)` returns true to stop.
template <class Each> void walk_path_points(int k, Each each) {
    double legs = 0.0, path = 0.0, in_course = 0.0;
    bool done = false;
    const auto point = [&](double x, double y) {
        if (done || !(x > legs)) return;
        y = std::max(y, path);
        done = each(x, y);
        legs = x;
        path = y;
    };
    // In a corner just sequenced what the path adds to the legs lies in it,
    // not spread over the leg out: the chord, and the way back onto the leg
    // out from wide of it (swung 4 NM wide of a 107 degree arc, 0.3 NM
    // spread over the 51 NM to the next turn put the T/D 0.16 NM nearer
    // that turn than its distance read once back on the leg).
    CornerExit exit;
    bool first = true;
    const auto stop = [&](const PathStop& s) {
        if (first && exit.exists) point(s.legs_nm - exit.to_leg_end_nm, s.path_nm - exit.to_leg_end_nm);
        first = false;
        if (s.corner_in_nm > 0.0 || s.corner_out_nm > 0.0) {
            point(s.legs_nm - s.corner_in_nm, s.path_nm - s.corner_in_nm);
            point(s.legs_nm + s.corner_out_nm, s.corner_end_path_nm);
        } else {
            point(s.legs_nm, s.path_nm);
        }
    };
    walk_path(k, nullptr, &in_course, stop, true, &exit);
}

// `value` on from `from` (one measure) to `to` (the other) between two
// points of the path; straight on past the last one.
struct PathMapping {
    double value;
    bool from_path;
    double before_from = 0.0, before_to = 0.0, result = 0.0;
    bool found = false;
    bool operator()(double legs, double path) {
        const double f = from_path ? path : legs;
        const double t = from_path ? legs : path;
        if (f >= value) {
            const double span = f - before_from;
            const double ratio = span > 1e-9 ? (t - before_to) / span : 0.0;
            result = std::fabs(t - before_to - span) < 1e-3 ? on(value)
                     : span > 1e-9                          ? before_to + (value - before_from) * ratio
                                                            : t;
            found = true;
            return true;
        }
        before_from = f;
        before_to = t;
        return false;
    }
    // Off the corners the two run together, and where none was cut yet they
    // are one value: kept exact, not off by a rounding (an ETA row
    // truncates its tenths; a point's distance to itself reads up to a
    // ten-thousandth of a mile).
    double on(double v) const {
        const double apart = before_from - before_to;
        return std::fabs(apart) < 1e-3 ? v : v - apart;
    }
    double get() const { return found ? result : on(value); }
};

// The places behind the aircraft, nearest first: how far behind it along
// the legs (negative) and what LNAV cut off the corner there (none at one
// the aircraft has not reached). `each(legs, cut)` returns true to stop.
template <class Each> void walk_back(Each each) {
    const int to = to_waypoint_index;
    if (to < 1 || to > active_plan_last) return;
    const LateralPath& path = lateral_path();
    double legs = distance_ahead_to(to);
    for (int p = to;;) {
        const int before = previous_place(active_plan, p);
        if (before < 0) return;
        legs -= nm_between(spot(before), spot(p));
        const int first = previous_place(active_plan, before);
        // One turn for a fix listed again at once: the last listing's.
        const double cut =
            first >= 0 && legs < 0.0 && !same_place(active_plan, before, p) ? path.at(before).cut() : 0.0;
        if (each(legs, cut)) return;
        p = before;
    }
}

} // namespace

double legs_nm_at_path(int k, double path_nm) {
    // Behind the aircraft: back along the legs flown, each corner passed
    // as LNAV cut it.
    if (!(path_nm > 0.0)) {
        double legs = path_nm;
        walk_back([&](double at, double cut) {
            if (!(at > legs)) return true;
            legs -= cut;
            return false;
        });
        return legs;
    }
    PathMapping m{path_nm, true};
    walk_path_points(k, [&](double legs, double path) { return m(legs, path); });
    return m.get();
}

double path_nm_at_legs(int k, double legs_nm) {
    if (!(legs_nm > 0.0)) {
        double path = legs_nm;
        walk_back([&](double at, double cut) {
            if (!(at > legs_nm)) return true;
            path += cut;
            return false;
        });
        return path;
    }
    PathMapping m{legs_nm, false};
    walk_path_points(k, [&](double legs, double path) { return m(legs, path); });
    return m.get();
}

double route_end_altitude() {
    const int last = flown_last();
    if (last < 0) return kNoConstraint;
    const RouteWaypoint& w = active_plan[last];
    if (predicted_altitude(w) > -900.0) return predicted_altitude(w);
    // A route that ends at a fix has no end of descent.
    if (w.type != "APT") return kNoConstraint;
    return airport_elevation_ft(w.ident);
}

double path_short_of_from() {
    const int to = to_waypoint_index;
    if (to < 2 || to > active_plan_last || direct_to_active == 1) return 0.0;
    const int from = previous_place(active_plan, to);
    if (from < 1) return 0.0;
    const PathCorner& c = lateral_path().from_corner(from);
    const Spot here{aircraft_state.plat, aircraft_state.plon};
    if (c.exists && c.next == to && c.past_fix())
        return std::max(0.0, c.passed_nm - turn_progress(c, here, aircraft_state.map_heading_deg));
    // In the middle of the corner, as the path passes it: a fly-by turn
    // sequenced 3 NM and more before a sharp corner is still short of it
    // there, though the aircraft is nearer the TO than the leg is long.
    if (c.exists && c.next == to) {
        if (double left = 0.0; on_arc_way(c, here, &left))
            return std::max(0.0, left - c.arc.length_nm() / 2.0);
        const double left = corner_left_after(c, from, to, here);
        return left > 0.0 ? std::max(0.0, flown_left(c, left) - flown_left_at_place(c)) : 0.0;
    }
    const double short_of_it = distance_ahead_to(to) - flown_leg_nm(to);
    return short_of_it > 0.0 ? path_nm_at_legs(flown_last(), short_of_it) : 0.0;
}

namespace {
// How far into corner c the aircraft passes abeam its place.
double passed_into(const Corner& c) {
    if (!c.exists) return 0.0;
    return c.past_fix() ? c.passed_nm : c.flown() - flown_left_at_place(c);
}
} // namespace

double path_short_of(int k) {
    const int to = to_waypoint_index;
    if (to < 2 || to > active_plan_last || direct_to_active == 1) return 0.0;
    const int from = previous_place(active_plan, to);
    if (from < 1 || k < 1 || k > from) return 0.0;
    const LateralPath& path = lateral_path();
    double short_of = path_short_of_from();
    // Back over each leg from where the aircraft passes its end to where it
    // passes its start: the rest of the start's corner, the leg between the
    // corners, the end's corner up to its place.
    for (int p = from; p > k && short_of > 0.0;) {
        const int before = previous_place(active_plan, p);
        if (before < k) return 0.0;
        const Corner& end = p == from ? path.from_corner(p) : path.at(p);
        const Corner& start = path.at(before);
        const double start_rest = start.exists ? start.flown() - passed_into(start) : 0.0;
        const double straight = nm_between(spot(before), spot(p)) - (start.exists ? start.b : 0.0) -
                                (end.exists ? end.a : 0.0);
        short_of -= start_rest + straight + passed_into(end);
        p = before;
    }
    return std::max(0.0, short_of);
}

bool point_in_turn(double path_nm, bool ahead, double* lat, double* lon, int* index) {
    const int to = to_waypoint_index;
    const int last = flown_last();
    // Behind the aircraft only in the turn past the FROM (below).
    const bool behind = path_nm < 0.0;
    if (!(path_nm >= 0.0 || (behind && !ahead)) || to < 1 || to > active_plan_last || last < 1) return false;
    const LateralPath& path = lateral_path();
    const auto put = [&](const PathCorner& c, double into, int entry) {
        const PathSpot p = ::point_in_turn(c, into);
        *lat = p.lat;
        *lon = p.lon;
        if (index != nullptr) *index = entry;
        return true;
    };
    // In the turn past the FROM still (not flying straight to the TO, as
    // the walk of the path has it).
    const int from = previous_place(active_plan, to);
    if (!ahead && direct_to_active != 1 && from >= 1 && !flies_straight_to_to()) {
        const PathCorner& c = path.from_corner(from);
        if (c.exists && c.next == to && c.past_fix()) {
            const double progress = turn_progress(c, Spot{aircraft_state.plat, aircraft_state.plon},
                                                  aircraft_state.map_heading_deg);
            // Behind the aircraft still in the turn: where it flew it; short
            // of a turn stepped from where it was (sequenced miles aside in a
            // join), at that start. The legs back from the FROM lie where it
            // never flew (a T/D behind put on the leg in 2 NM aside of the
            // join). Through the turn, the leg out behind it is the legs'.
            if (behind) {
                if (progress >= c.turn_nm) return false;
                if (progress + path_nm >= 0.0) return put(c, progress + path_nm, to);
                return c.from_aircraft && put(c, 0.0, to);
            }
            if (path_nm < c.turn_nm - progress) return put(c, progress + path_nm, to);
            // On in the join onto the leg after the TO, sequenced on the way
            // (from where the aircraft stands in it once through the turn).
            const double joined =
                progress >= c.turn_nm
                    ? std::max(0.0, join_progress(c, Spot{aircraft_state.plat, aircraft_state.plon}))
                    : 0.0;
            if (!c.join_steps.empty() && !path.to_corner.turned_on &&
                path_nm + joined < c.turn_nm - progress + c.join_steps.back().flown)
                return put(c, progress + joined + path_nm, c.join_to);
        } else if (double left = 0.0; !behind && c.exists && c.next == to &&
                                      on_arc_way(c, Spot{aircraft_state.plat, aircraft_state.plon}, &left)) {
            // Round the FROM's arc, or on the leg in up to it.
            if (path_nm < left) {
                const GeoPosition p = arc_point(c.arc, c.arc.length_nm() - left + path_nm);
                *lat = p.lat;
                *lon = p.lon;
                if (index != nullptr) *index = to;
                return true;
            }
        } else if (!behind && c.exists && c.next == to && c.turn_deg <= 90.0) {
            // In the corner cut before the FROM: on the aircraft's way round
            // it to where it is on the leg out, not at the fix it cuts
            // inside of (half a mile and more aside).
            const Spot here{aircraft_state.plat, aircraft_state.plon};
            const double left = corner_left_after(c, from, to, here);
            const double flown = left > 0.0 ? flown_left(c, left) : 0.0;
            if (path_nm < flown) {
                gc_point_toward(here.lat, here.lon, c.b_point.lat, c.b_point.lon,
                                path_nm / flown * nm_between(here, c.b_point), lat, lon);
                if (index != nullptr) *index = to;
                return true;
            }
        }
    }
    if (!ahead || !turns_reckoned_as_flown()) return false;
    // In a turn past a place ahead.
    bool found = false;
    for_each_path_stop(last, [&](const PathStop& stop) {
        const double start = stop.path_nm - stop.corner_in_nm;
        if (found || path_nm < start || path_nm > stop.corner_end_path_nm) return;
        if (stop.joined && stop.index != to) {
            // In the join after the turn past the place before.
            const PathCorner& before = path.ahead(previous_place(active_plan, stop.index));
            if (before.past_fix() && !before.join_steps.empty())
                found = put(before, before.turn_nm + path_nm - start, before.join_to);
            return;
        }
        if (stop.turn_passed_nm < 0.0) return;
        const PathCorner& c = path.ahead(stop.index);
        if (!c.past_fix()) return;
        const double into = path_nm - start;
        found = put(c, into, into < c.passed_nm ? stop.index : c.next);
    });
    return found;
}

bool abeam_in_turn_ahead(double legs_nm, double lat, double lon, double* path_nm) {
    const int to = to_waypoint_index;
    const int last = flown_last();
    if (!(legs_nm >= 0.0) || to < 1 || to > active_plan_last || last < 1) return false;
    const LateralPath& path = lateral_path();
    bool found = false;
    for_each_path_stop(last, [&](const PathStop& stop) {
        const PathCorner& c = path.ahead(stop.index);
        if (found || stop.joined || legs_nm < stop.legs_nm - stop.corner_in_nm ||
            legs_nm > stop.legs_nm + stop.corner_out_nm)
            return;
        double along = -1.0, turn = 0.0;
        if (c.past_fix()) {
            // A turn past the fix, read with the course of the leg the point
            // stands on (a hairpin's ways out and back run side by side).
            const RouteWaypoint& fix = active_plan[stop.index];
            double unused = 0.0, course = 0.0;
            if (legs_nm <= stop.legs_nm)
                gc_dist_course(lat, lon, fix.lat, fix.lon, &unused, &course);
            else
                gc_dist_course(fix.lat, fix.lon, lat, lon, &unused, &course);
            along = turn_progress(c, PathSpot{lat, lon}, course);
            turn = c.turn_nm;
        } else if (c.arc.exists() && stop.turn_passed_nm < 0.0) {
            along = arc_progress(c.arc, GeoPosition{lat, lon});
            turn = c.arc.length_nm();
        }
        if (!(along > 0.0 && along < turn)) return;
        *path_nm = stop.path_nm - stop.corner_in_nm + along;
        found = true;
    });
    return found;
}

bool point_on_arc_ahead(double path_nm, double* lat, double* lon, int* index) {
    const int to = to_waypoint_index;
    const int last = flown_last();
    if (!(path_nm >= 0.0) || to < 1 || to > active_plan_last || last < 1) return false;
    const LateralPath& path = lateral_path();
    const bool as_flown = turns_reckoned_as_flown();
    bool found = false;
    for_each_path_stop(last, [&](const PathStop& stop) {
        const double start = stop.path_nm - stop.corner_in_nm;
        const PathCorner& c = path.ahead(stop.index);
        if (found || stop.joined || !c.arc.exists() || stop.turn_passed_nm >= 0.0 || path_nm < start ||
            path_nm > stop.corner_end_path_nm || !(as_flown || stop.index == to))
            return;
        const GeoPosition p = arc_point(c.arc, path_nm - start);
        *lat = p.lat;
        *lon = p.lon;
        if (index != nullptr) *index = path_nm - start < c.arc.length_nm() / 2.0 ? stop.index : c.next;
        found = true;
    });
    return found;
}
