#include "fms/perf/lateral_path.h"

#include "data/module_settings.h"
#include "fms/guidance/hold_racetrack.h"
#include "fms/guidance/lateral_guidance.h"
#include "fms/math/air_data.h"
#include "fms/math/heading_math.h"
#include "fms/math/nav_math.h"
#include "fms/perf/autopilot_targets.h"
#include "fms/perf/flown_route.h"
#include "fms/perf/vertical_profile.h"
#include "fms/perf/vnav_phase.h"
#include "fms/plan/holds.h"
#include "fms/plan/plan_edit.h"
#include "fms/plan/plan_legs.h"
#include "fms/plan/route_plan.h"
#include "sim/aircraft_state.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// The course unrounded: the turns' steps and the aircraft are placed and
// matched by course from a fix. Read as 360 within a degree east of north, a
// step 0.2 NM off a leg running north stood on it: a hairpin's join ended
// there still joining, the aircraft matched to that end 0.15 NM ahead of it,
// and the T/D came that much nearer.
double nm_between(const PathSpot& a, const PathSpot& b, double* course = nullptr) {
    double d = 0.0, c = 0.0;
    gc_dist_true_course(a.lat, a.lon, b.lat, b.lon, &d, &c);
    if (course != nullptr) *course = c;
    return d;
}

// The true course at `to` of the great circle from `from`, worked on the
// sines so that it holds over a step of a few yards.
double course_on_arrival(const PathSpot& from, const PathSpot& to) {
    const double f = radians(from.lat), t = radians(to.lat), dl = radians(from.lon - to.lon);
    const double back = std::atan2(std::sin(dl) * std::cos(f),
                                   std::cos(t) * std::sin(f) - std::sin(t) * std::cos(f) * std::cos(dl));
    return degrees(back) + 180.0;
}

PathSpot toward(const PathSpot& from, const PathSpot& to, double nm) {
    PathSpot p;
    gc_point_toward(from.lat, from.lon, to.lat, to.lon, nm, &p.lat, &p.lon);
    return p;
}

PathSpot spot(int i) {
    return PathSpot{active_plan[i].lat, active_plan[i].lon};
}

GeoPosition position(const PathSpot& p) {
    return GeoPosition{p.lat, p.lon};
}

// LNAV's switching distance at place i with this turn there, anticipated (as
// sequencing takes it once the place is near).
double switch_at(int i, double turn_deg) {
    return std::max(0.0, switching_distance(i, turn_deg, true));
}

// The most ground speed a sharp turn is reckoned at: one ahead is flown
// slowed for the descent or the approach, and reckoned at the speed flown
// now far out, its turn would be wider than the one flown, and the T/D laid
// for it late (a turn of 160 degrees flown at 213 kt was reckoned at 366 kt:
// 8 NM more than the aircraft flew). In steps, so that a speed wavering by a
// knot does not make the path again.
constexpr double kCornerTurnMostKt = 250.0;
// A turn flown this much faster than it is reckoned at is miles wider.
constexpr double kReckonedNearShare = 1.25;
constexpr double kTurnSpeedStepKt = 5.0;
double stepped_kt(double kt) {
    return std::round(kt / kTurnSpeedStepKt) * kTurnSpeedStepKt;
}
double turn_speed_kt() {
    return stepped_kt(hold_speed_kt(std::min(aircraft_state.ground_speed_kt, kCornerTurnMostKt)));
}
// The turn being flown and the next ones are reckoned at the speed flown, in
// whole knots up: an arc reckoned slower than flown is one the aircraft
// cannot hold, and one reckoned 5 kt faster at 300 kt begins 0.1 NM early.
double flown_turn_kt() {
    const double kt = std::max(aircraft_state.ground_speed_kt, aircraft_state.true_airspeed_est_kt);
    return std::ceil(hold_speed_kt(kt));
}

// A turn at the far end of a leg out this small cuts nothing worth leaving
// the leg's far half to; it leaves it in full from twice this.
constexpr double kStraightOnDeg = 10.0;

// How far along the leg out of `corner` (to `next`, `out` NM long) LNAV
// joins it when it switches `s` before the corner: about as far as it
// switched, but short of where it leaves the leg again for the turn at
// `next`. Where `next` turns little or ends the route the whole leg is room:
// on a leg out shorter than the switching distance LNAV steers for a point
// past its end and meets it there, not halfway along.
double join_after(int corner, int next, double s, double out) {
    const int last = flown_last();
    double share = 0.0; // of the next corner's own switching distance
    double next_switch = 0.0;
    if (next >= 1 && next < last) {
        const int after = next_place(active_plan, next + 1, last);
        if (after >= 0) {
            const double turn =
                turn_at_fix(position(spot(corner)), position(spot(next)), position(spot(after)));
            share = std::clamp((turn - kStraightOnDeg) / kStraightOnDeg, 0.0, 1.0);
            next_switch = switch_at(next, turn);
        }
    }
    return std::min(s, out - share * std::min(next_switch, out / 2.0));
}

double wrapped(double deg) {
    return deg - 360.0 * std::round(deg / 360.0);
}

constexpr double kTurnStepNm = 0.05;
constexpr double kLeadKeptDeg = 150.0;
// Past this a turn is stepped no further (steering that never settles). A
// reversal at cruise speed onto a leg beside the leg in runs past 200
// degrees and rolls out over 55 NM: one stepped only 40 ended miles off its
// leg, and the path and its T/D leapt from its end onto the leg.
constexpr double kTurnLongestNm = 80.0;
constexpr double kEstablishedOffNm = 0.05;
constexpr double kEstablishedDeg = 2.0;

// Off the leg out by more than this at its end (a leg out too short to join
// after a reversal), the aircraft joins the leg after from there: LNAV
// sequenced the place after on the way.
constexpr double kJoinOffNm = 1.0;

// LNAV's steering onto the leg from `fix` to `end` (true course `out_course`,
// `out_nm` long) from step `t`: the heading to the point its look-ahead
// ahead of the aircraft's place on the leg (3 NM within 3.5 NM of it, else 5,
// taken as steer_on_leg takes them), turned toward at the rate the autopilot
// keeps at that speed, until established on the leg (or at its end). Each
// step goes to `steps` when given.
struct Steered {
    TurnStep end;
    double along = 0.0; // on the leg, where the steering ended
    double off = 0.0;   // off it there
    double nearest_flown = 0.0;
    // Let go of the leg: where the line straight to its end begins.
    bool let_go = false;
    PathSpot line_start;
};
Steered steer_onto(const PathSpot& fix, const PathSpot& end, double out_course, double out_nm, TurnStep t,
                   double radius_nm, std::vector<TurnStep>* steps, bool lets_go) {
    const double most_turn = kTurnStepNm / radius_nm * 180.0 / 3.141592653589793;
    Steered s;
    double nearest = 1e18;
    const double first = t.flown;
    int side = 0;
    // In the turn flown now (`lets_go`), swung farther aside than its reach
    // of a leg it turns onto (read as its cross-track is, from the point on
    // the leg as far from the leg's end), LNAV lets the leg go and flies
    // straight to the end: steered on round onto the leg, a reversal at
    // cruise speed near a pole was laid 35 NM longer than flown, and the
    // path fell by that as LNAV let go. Not in a turn ahead: the speed it is
    // reckoned at sways whether it swings that wide, and the path with it.
    bool let_go = false;
    double let_go_until = 0.0;
    for (;; t.flown += kTurnStepNm) {
        double course = 0.0;
        const double to_fix = nm_between(fix, t.at, &course);
        const double angle = radians(course - out_course);
        s.along = to_fix * std::cos(angle);
        s.off = std::fabs(to_fix * std::sin(angle));
        if (to_fix < nearest) nearest = to_fix, s.nearest_flown = t.flown;
        if (steps != nullptr) steps->push_back(t);
        const double to_end = nm_between(t.at, end);
        if (lets_go && !let_go &&
            nm_between(toward(fix, end, out_nm - to_end), t.at) >= kTurnOntoLegReachNm) {
            let_go = true;
            let_go_until = t.flown + to_end + 2.0 * 3.141592653589793 * radius_nm;
        }
        const double look_ahead = s.off > 0.0 && s.off <= 3.5 ? 3.0 : 5.0;
        double steer_course = 0.0;
        nm_between(t.at, let_go ? end : toward(fix, end, out_nm - to_end + look_ahead), &steer_course);
        double wanted = wrapped(steer_course - t.heading);
        // Past a reversal's tail the point keeps the side turned (as LNAV
        // leads the bug), not the shorter way back.
        // Near straight back, the side LNAV takes: the shorter turn onto
        // the leg where it stands abeam it.
        if (std::fabs(wanted) <= kLeadKeptDeg) {
            side = 0;
        } else {
            if (side == 0)
                side = reversal_side(
                    wanted, wrapped(gc_course_abeam(fix.lat, fix.lon, end.lat, end.lon, t.at.lat, t.at.lon) -
                                    t.heading));
            if ((wanted < 0.0 ? -1 : 1) != side) wanted += side * 360.0;
        }
        if (let_go && !s.let_go && std::fabs(wanted) <= most_turn) s.let_go = true, s.line_start = t.at;
        const bool established =
            let_go ? to_end < kTurnStepNm : s.off < kEstablishedOffNm && std::fabs(wanted) < kEstablishedDeg;
        if (s.along >= out_nm || established || t.flown >= (let_go ? let_go_until : first + kTurnLongestNm))
            break;
        t.heading += std::clamp(wanted, -most_turn, most_turn);
        PathSpot moved;
        gc_destination_point(t.at.lat, t.at.lon, t.heading, kTurnStepNm, &moved.lat, &moved.lon);
        // Near a pole the meridians turn faster than the aircraft can: its
        // heading turns with the great circle there, as the aircraft's does,
        // or the steps would circle the pole.
        const double turned = wrapped(course_on_arrival(t.at, moved) - t.heading);
        if (std::fabs(turned) > most_turn) t.heading += turned;
        t.at = moved;
    }
    s.end = t;
    if (let_go && !s.let_go) s.let_go = true, s.line_start = t.at;
    return s;
}

// LNAV's turn past a place, stepped as LNAV steers it: from where the place
// is sequenced (`c.a` before it on the leg in) onto the leg out (steer_onto).
// A turn that ends at the leg out's end still off it goes on onto the leg
// after: what that join flies beyond its progress along the leg after is
// `c.join_extra`.
void step_turn(PathCorner& c, double radius_nm, const TurnStep* start = nullptr) {
    const PathSpot fix = spot(c.index);
    const PathSpot end = spot(c.next);
    TurnStep t;
    t.at = toward(fix, c.from, c.a);
    nm_between(t.at, fix, &t.heading);
    if (start != nullptr) t = *start;
    c.steps.clear();
    const int last = flown_last();
    const int after = c.next >= 1 && c.next < last ? next_place(active_plan, c.next + 1, last) : -1;
    double after_course = 0.0;
    const double after_nm = after >= 0 ? nm_between(end, spot(after), &after_course) : 0.0;
    const Steered s = steer_onto(fix, end, c.out_course, c.out_nm, t, radius_nm, &c.steps, c.from_aircraft);
    c.passed_nm = s.nearest_flown;
    c.turn_nm = s.end.flown;
    c.let_go = s.let_go;
    c.line_start = s.line_start;
    // Established short of the place's abeam (a turn stepped from an aircraft
    // leaving a hold beside the leg out's start), the leg out still to fly
    // is longer than the leg: held at the place, the path lost that much at
    // the turn's end and rose over an aircraft descending along it.
    c.b = std::min(s.along, c.out_nm);
    c.b_point = toward(fix, end, c.b);
    c.chord = nm_between(c.a_point, c.b_point);
    c.join_extra = 0.0;
    c.join_steps.clear();
    c.join_to = -1;
    if (s.along >= c.out_nm && s.off > kJoinOffNm && after >= 0) {
        TurnStep from_end = s.end;
        from_end.flown = 0.0;
        const Steered j = steer_onto(end, spot(after), after_course, after_nm, from_end, radius_nm,
                                     &c.join_steps, c.from_aircraft);
        c.join_extra = j.end.flown - std::clamp(j.along, 0.0, after_nm) - (c.out_nm - c.b);
        c.join_to = after;
    }
}

// How far `here` stands off the leg from a to b; beyond either end, never on it.
double off_leg_nm(const PathSpot& a, const PathSpot& b, const PathSpot& here) {
    double leg_course = 0.0, course = 0.0;
    const double leg = nm_between(a, b, &leg_course);
    const double d = nm_between(a, here, &course);
    const double along = d * std::cos(radians(course - leg_course));
    return along < 0.0 || along > leg ? 1e18 : std::fabs(d * std::sin(radians(course - leg_course)));
}

// Where the turn past the place before still has the aircraft turning when
// this place is sequenced (a reversal onto a short leg): its heading there,
// not the leg's course, decides which way LNAV turns this one. Not where it
// only closes on the leg, near it and near its course (a turn stepped anew
// from an aircraft 0.2 NM off its leg closes on it for miles): taken as
// turning, a 126 degree turn after it was laid from there 7 NM longer, then
// longer still at the speed that raised, and the T/D moved on past its fix
// to 36 NM ahead, to snap back as the fix was sequenced.
constexpr double kClosingOffNm = 0.5;
const TurnStep* still_turning(const PathCorner* before, const PathCorner& c) {
    // Let go of its leg, the turn before ends on the line to this place,
    // which this turn is laid from.
    if (before == nullptr || !before->past_fix() || before->next != c.index || before->let_go) return nullptr;
    const PathSpot fix = spot(c.index), from = spot(before->index);
    for (const TurnStep& t : before->steps) {
        if (nm_between(t.at, fix) > c.a) continue;
        const double leg = gc_course_abeam(from.lat, from.lon, fix.lat, fix.lon, t.at.lat, t.at.lon);
        const double off = off_leg_nm(from, fix, t.at);
        return std::fabs(wrapped(t.heading - leg)) <= kStraightOnDeg && off <= kClosingOffNm ? nullptr : &t;
    }
    return nullptr;
}

// Which way a stepped turn turns: +1 right, -1 left, 0 none.
int turn_side(const PathCorner& c) {
    for (std::size_t k = 1; k < c.steps.size(); ++k) {
        const double d = wrapped(c.steps[k].heading - c.steps[0].heading);
        if (std::fabs(d) > 1e-6) return d > 0.0 ? 1 : -1;
    }
    return 0;
}

// Where LNAV sequences place c from the turn past the place before while
// that turn is still turning: the first point of it nearer the fix than the
// switching distance, heading within a right angle of the fix (sequencing
// waits for that after a turn past a fix). Null where the turn is through
// before then.
const TurnStep* sequenced_in_turn(const PathCorner& before, const PathCorner& c) {
    const PathSpot fix = spot(c.index);
    for (const TurnStep& t : before.steps) {
        double course = 0.0;
        if (nm_between(t.at, fix, &course) < c.a && std::fabs(wrapped(course - t.heading)) <= 90.0) return &t;
    }
    return nullptr;
}

// Where LNAV sequences place c from the first step of the turn past the
// place before, so near c that its heading is not read: null elsewhere.
const TurnStep* sequenced_at_once(const PathCorner& before, const PathCorner& c) {
    if (before.steps.empty()) return nullptr;
    const double d = nm_between(before.steps.front().at, spot(c.index));
    return d < c.switch_nm && d <= kTurningAwayNm ? &before.steps.front() : nullptr;
}

// Corner c turned past from step `seq` of the turn past the place before,
// where LNAV sequences it still turning: `a` is then the path from there to
// the fix as the walk measures it (the rest of the turn before, then its leg
// out).
void turn_on_from(PathCorner& c, const PathCorner& before, const TurnStep& seq, double radius_nm) {
    TurnStep start = seq;
    start.flown = 0.0;
    step_turn(c, radius_nm, &start);
    c.a = before.turn_nm - seq.flown + before.out_nm - before.b;
    c.a_point = seq.at;
    c.chord = nm_between(c.a_point, c.b_point);
    c.turned_on = true;
}

// An arc tightened to this share of the aircraft's turn is still one it
// holds near enough.
constexpr double kArcHeldShare = 0.9;

double profile_arc_kt(int i);

// A reversal this sharp at the TO or beyond is reckoned at the speed its
// fly-by arc would be (arcs_kt: the profile's there), where that is well
// past the speed a turn ahead is held to (turns_reckoned_as_flown): at
// cruise speed a reversal reckoned at 250 kt over 21 NM was flown over 65,
// and the T/D laid on it stood 68 NM early. The TO's too: held again as it
// became the TO, the path fell by the miles let go and the T/D jumped
// behind the aircraft. Sharp turns short of a reversal stay held where the
// profile has no speed for them (`planned`): one is flown slowed for the
// descent, and reckoned at cruise speed its T/D was laid late. Where it has
// one they are reckoned at it: a 121 degree turn at the T/D, flown at the
// cruise's 514 kt true, held at 250 kt swung back onto its 8 NM leg out and
// the legs after were laid as turns past their fixes too, 8 NM more than
// flown: the descent began 5 NM past the T/D.
//
// The TO's speed eases from the one flown to the profile's (`own_kt`, below
// 312 kt) as the aircraft comes on: the turn eases likewise, from reckoned
// at that speed to the one held. Switched from the one to the other as the
// speed fell through 312 kt, a reversal before a 6 NM leg shrank 3.5 NM in a
// pass (313 kt to 250) and the T/D 1.6 NM ahead jumped 2.1 NM behind the
// aircraft.
constexpr double kReversalDeg = 170.0;
constexpr double kWellPastHeldKt = kCornerTurnMostKt * kReckonedNearShare;
double turn_reckoned_kt(double turn_deg, double profile_kt, bool planned, double held_kt, double own_kt) {
    if (!(planned || std::fabs(turn_deg) >= kReversalDeg) || !(profile_kt > held_kt)) return held_kt;
    if (profile_kt > kWellPastHeldKt) return profile_kt;
    if (!planned || !(profile_kt > own_kt) || !(kWellPastHeldKt > own_kt)) return held_kt;
    return held_kt + (profile_kt - own_kt) / (kWellPastHeldKt - own_kt) * (profile_kt - held_kt);
}

// Whether the aircraft is within LNAV's reach of the way round c's arc.
bool aircraft_on_arc_way(const PathCorner& c) {
    double left = 0.0;
    return on_arc_way(c, PathSpot{aircraft_state.plat, aircraft_state.plon}, &left);
}

PathCorner corner_of(int corner, PathSpot from, int next, double speed_kt, double arc_kt,
                     const PathCorner* before = nullptr, double step_kt = 0.0, double profile_kt = 0.0,
                     bool arc_given_up = false, bool arc_kept = false, bool profile_planned = false) {
    PathCorner c;
    c.index = corner;
    // A fix listed again at once is one place with one turn: the first
    // listing turns onto the leg out of the last, and a later one turns from
    // the leg into the first (flown as one, the FROM's once the listings are
    // passed together). Read onto the leg of no length between, whose course
    // reads north, an 86 degree turn was taken for a hairpin and swung 3 NM
    // wide of the leg out.
    if (next >= 0 && same_place(active_plan, corner, next))
        next = leg_out_place(active_plan, corner, flown_last());
    if (before != nullptr && before->exists && same_place(active_plan, before->index, corner) &&
        nm_between(from, spot(corner)) < kSamePlaceNm) {
        from = before->from;
        before = nullptr; // the turn before the first listing met it, not this one
    }
    c.next = next;
    c.from = from;
    c.in_nm = nm_between(from, spot(corner), &c.in_course);
    if (next < 0) {
        c.out_course = c.in_course;
        c.switch_nm = switch_at(corner, 0.0);
        return c;
    }
    c.exists = true;
    c.out_nm = nm_between(spot(corner), spot(next), &c.out_course);
    c.turn_deg = turn_at_fix(position(from), position(spot(corner)), position(spot(next)));
    c.switch_nm = switch_at(corner, c.turn_deg);
    c.a = std::min(c.switch_nm, c.in_nm / 2.0);
    c.b = join_after(corner, next, c.switch_nm, c.out_nm);
    c.a_point = toward(spot(corner), from, c.a);
    c.b_point = toward(spot(corner), spot(next), c.b);
    c.chord = nm_between(c.a_point, c.b_point);
    // Across a gap LNAV turns nothing (it lets go there, as sequencing
    // anticipates no turn).
    bool across_gap = false;
    for (int k = corner + 1; k < next; ++k)
        across_gap = across_gap || is_unflown(active_plan[k]);
    // A fly-over place has no arc: LNAV sequences it and steers onto the leg
    // out from there, as past a fix, however little it turns. Cut on its
    // chord, a 98 degree turn put the T/D on the leg out where the aircraft
    // still flew 0.5 NM aside it, and the descent began 1.6 NM early.
    // So is a hold's fix: its pattern is left as the inbound leg (the leg
    // in's course at the fix) crosses it. Laid as a corner, a sharp turn
    // there dropped out of the path once the hold was made, and the T/D with
    // it 12 NM nearer the aircraft.
    const bool flown_over = active_plan[corner].flyover == 1 || hold_mark(active_plan, corner) != 0;
    if (!across_gap && (turns_past_entry(corner, c.turn_deg) || flown_over)) {
        speed_kt = turn_reckoned_kt(c.turn_deg, profile_kt, profile_planned, speed_kt, profile_arc_kt(corner));
        // The turn before still turning when this place is sequenced: LNAV
        // turns this one from there, on the heading there, either way round
        // (laid from the leg in, a reversal already 60 degrees round the
        // same way was counted again: 21 NM more at FL410).
        // Where LNAV sequences this place the moment it sequences the one
        // before (nearer it than kTurningAwayNm, a reversal onto a leg
        // shorter than its switching distance), the turn before is never
        // flown: this one is turned on from there (two reversals 1.9 NM
        // apart were laid as the first's whole turn and join, 12 NM more
        // than the straight line flown).
        if (const TurnStep* seq = before != nullptr && before->past_fix() && before->next == corner
                                      ? sequenced_at_once(*before, c)
                                      : nullptr) {
            turn_on_from(c, *before, *seq, hold_turn_radius_nm(speed_kt));
            return c;
        }
        TurnStep start;
        const TurnStep* turning = still_turning(before, c);
        if (turning != nullptr) start = *turning, start.flown = 0.0;
        step_turn(c, hold_turn_radius_nm(speed_kt), turning != nullptr ? &start : nullptr);
        return c;
    }
    // A fly-by turn: the arc of the aircraft's turn tangent to both legs,
    // flown from where it leaves the leg in whenever LNAV sequences the place.
    if (!across_gap && active_plan[corner].flyover != 1 && hold_mark(active_plan, corner) == 0) {
        const GeoPosition in{from.lat, from.lon}, fix{spot(corner).lat, spot(corner).lon},
            out{spot(next).lat, spot(next).lon};
        const double radius = hold_turn_radius_nm(arc_kt);
        c.arc = fly_by_arc(in, fix, out, radius);
        // Near a pole the legs meet at the fix at another angle than their
        // courses where they start: too sharp there, LNAV flies no arc. Nor
        // where the legs leave no room for an arc the aircraft can hold (one
        // tightened to fit half of each is flown miles wide).
        const bool dropped = c.arc.exists() && (turns_past_fix(std::fabs(c.arc.turn_deg)) ||
                                                c.arc.radius_nm < kArcHeldShare * radius);
        if (dropped) c.arc = FlyByArc{};
        // The turn past the place before joins the leg in past where the arc
        // leaves it (an arc that begins before LNAV sequences the place) and
        // still turns when LNAV sequences it: no arc is flown, LNAV steers
        // onto the leg out from there, on the heading it has (laid as an
        // arc, the path fell 5 NM in a pass as the aircraft neared the fix
        // miles aside, and the descent began that early). `a` is then the
        // path from there to the fix as the walk measures it: the rest of
        // the turn before, then its leg out.
        // Not after a turn that let its leg go: the aircraft comes to the fix
        // on the line straight to it and LNAV flies the arc from that line
        // (laid as a turn on from the line, a fly-by at the TO grew 12 NM and
        // the descent began late).
        if (c.arc.exists() && before != nullptr && before->past_fix() && before->next == corner &&
            !before->let_go && c.arc.tangent_nm > c.a && !arc_kept &&
            (before->out_nm - before->b < c.arc.tangent_nm || (arc_given_up && !aircraft_on_arc_way(c)))) {
            if (const TurnStep* seq = sequenced_in_turn(*before, c)) {
                c.arc = FlyByArc{};
                turn_on_from(c, *before, *seq, step_kt > 0.0 ? hold_turn_radius_nm(step_kt) : radius);
                return c;
            }
            // Whether the turn before still turns there is a near thing the
            // speed flown sways as the turn is stepped anew (a 95 degree turn
            // at FL410 stepped at 602 kt and at 597 was laid without its arc
            // and with it by turns, the path fell 11 NM, and the T/D jumped
            // behind the aircraft): the TO's turn is laid as it was when the
            // TO was first laid, while it stays. An arc given up then stays
            // so until the aircraft is on its way (where LNAV would take it
            // up) and the turn before joins short of where it begins: through
            // just before LNAV sequences the place, it turns past it from
            // there on the leg in. An arc laid then is kept (`arc_kept`).
            if (arc_given_up) {
                c.arc = FlyByArc{};
                step_turn(c, step_kt > 0.0 ? hold_turn_radius_nm(step_kt) : radius);
                return c;
            }
        }
        if (c.arc.exists()) {
            c.a = c.b = c.arc.tangent_nm;
            c.a_point = toward(spot(corner), from, c.a);
            c.b_point = toward(spot(corner), spot(next), c.b);
            c.chord = nm_between(c.a_point, c.b_point);
            return c;
        }
        // Then it steers onto the leg out from where it sequences the place,
        // as past a fix: stepped so. Cut on its chord, a 109 degree turn onto
        // a 5 NM leg was 2 NM shorter than flown, and the descent began that
        // much before the T/D shown. The TO's is stepped at the speed flown
        // (`step_kt`), the speed LNAV steers it at, not at the profile's:
        // stepped at 587 kt and again at the 525 flown 7 NM short of the
        // fix, its join onto the leg after shrank 9 NM at once and the T/D
        // jumped 2.6 NM behind the aircraft.
        // So too where the turn past the place before still turns as LNAV
        // sequences it: from there, on the heading there, as with an arc
        // given up above (stepped from the leg in, a 115 degree turn at 347
        // kt fell 5.6 NM short of the one laid at 345 with its arc, and the
        // T/D jumped behind the aircraft).
        if (dropped) {
            const TurnStep* seq =
                before != nullptr && before->past_fix() && before->next == corner && !before->let_go
                    ? sequenced_in_turn(*before, c)
                    : nullptr;
            const double stepped = step_kt > 0.0 ? hold_turn_radius_nm(step_kt) : radius;
            if (seq != nullptr)
                turn_on_from(c, *before, *seq, stepped);
            else
                step_turn(c, stepped);
            return c;
        }
    }
    // The turn as the legs meet at the place (the leg in's course there).
    double back = 0.0, ahead = 0.0;
    nm_between(spot(corner), from, &back);
    nm_between(spot(corner), spot(next), &ahead);
    double turn = std::fmod(std::fabs(ahead - (back + 180.0)), 360.0);
    if (turn > 180.0) turn = 360.0 - turn;
    if (turn > 90.0) {
        // Sequenced well before a sharp turn at a speed that turns tightly,
        // the aircraft turns inside the legs: it flies the chord, or the arc
        // of its turn where that is longer, not back out to the fix.
        const double arc = hold_turn_radius_nm(speed_kt) * turn * 3.141592653589793 / 180.0;
        const double saving = c.a + c.b - c.chord;
        const double turned =
            saving > 1e-9 ? (c.a + c.b - std::min(c.a + c.b, std::max(c.chord, arc))) / saving : 1.0;
        c.kept = std::max((180.0 - turn) / 90.0, std::clamp(turned, 0.0, 1.0));
    }
    return c;
}

// What the path is made from: the places of the flown route and how each is
// flown, the TO and the active leg's start, the switching settings and the
// turn speed.
std::uint64_t path_key(const PathSpot& start, double speed_kt, double flown_kt,
                       const std::vector<double>& arc_kt) {
    std::uint64_t h = 1469598103934665603ull;
    const auto mix = [&h](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i)
            h = (h ^ bytes[i]) * 1099511628211ull;
    };
    const int last = flown_last();
    const int head[] = {last, to_waypoint_index, AdjustTurnDistforAngle};
    mix(head, sizeof head);
    const double values[] = {start.lat,  start.lon,      speed_kt,         flown_kt,
                             WptChgDist, WptProcChgDist, FlyoverWptChgDist};
    mix(values, sizeof values);
    mix(arc_kt.data(), arc_kt.size() * sizeof(double));
    for (int i = 0; i <= last; ++i) {
        const RouteWaypoint& w = active_plan[i];
        const double place[] = {w.lat, w.lon};
        mix(place, sizeof place);
        const int flags[] = {w.flyover, static_cast<int>(entry_kind(w)), hold_mark(active_plan, i)};
        mix(flags, sizeof flags);
        mix(w.kind.data(), w.kind.size());
    }
    return h;
}

LateralPath made_path;
// The path held as it was (hold_lateral_path): its turns ahead keep their
// speeds while the plan and the TO it was held with stay.
bool path_held = false;
unsigned held_plan_edits = 0;
bool holds_path(int to) {
    return path_held && held_plan_edits == flown_plan_edits && made_path.to == to;
}

// The module's true-airspeed rule runs off the air's own by up to a tenth
// high up (the aircraft flew 646 kt true where the rule made the profile's
// 337 kt 584). The aircraft's own true to indicated ratio, as flown, stands
// in for it at fixes within the first of these of its level, the rule's
// again by the second. Sized at 584, a 148 degree turn at the T/D grew
// 9.4 NM as the descent began and the T/D was laid late.
constexpr double kOwnRatioFullFt = 2000.0;
constexpr double kOwnRatioFadedFt = 6000.0;
// Slower than this (on the ground, the take-off roll) the ratio says little;
// and it is taken within this share of the rule's (the indicated speed is
// smoothed from zero, the true one estimated from the wind).
constexpr double kOwnRatioLeastIasKt = 100.0;
constexpr double kOwnRatioMostShare = 0.25;

// The true airspeed the profile's `ias` is flown at, at `altitude_ft`.
double profile_tas(double ias, double altitude_ft) {
    const double rule = ias_to_tas(ias, altitude_ft);
    const AircraftState& a = aircraft_state;
    const double here = std::max(a.indicated_altitude_ft, 0.0);
    if (!(a.speed_smoothed > kOwnRatioLeastIasKt) || !(a.true_airspeed_est_kt > 0.0)) return rule;
    const double own = std::clamp(a.true_airspeed_est_kt / a.speed_smoothed / ias_to_tas(1.0, here),
                                  1.0 - kOwnRatioMostShare, 1.0 + kOwnRatioMostShare);
    const double weight = std::clamp(
        (kOwnRatioFadedFt - std::fabs(altitude_ft - here)) / (kOwnRatioFadedFt - kOwnRatioFullFt), 0.0, 1.0);
    return rule * (1.0 + weight * (own - 1.0));
}

// The profile's entry for plan entry i, found by its id: one put in before
// it (a direct-to's DIRECT) moves its index until the profile is made again,
// and the turn is the one planned all the same (reckoned at the speed flown
// on that pass, the TO's arc cut 0.35 NM more and the descent began at
// once). Null where the profile has none.
const ProfileEntry* profile_entry(const VerticalProfile& v, int i) {
    const int id = active_plan[i].id;
    const auto same = [id](const ProfileEntry& p) { return p.id == id; };
    const auto at = i < static_cast<int>(v.entries.size()) && same(v.entries[static_cast<std::size_t>(i)])
                        ? v.entries.begin() + i
                        : std::find_if(v.entries.begin(), v.entries.end(), same);
    return at == v.entries.end() ? nullptr : &*at;
}

// Where the way LNAV flies to the TO starts: the active leg's start, or
// where the line began once it flies straight to the TO (`on_line`).
GeoPosition flown_leg_start(bool* on_line = nullptr) {
    GeoPosition line_start;
    const bool line = lnav_engaged == 1 && straight_to_to_origin(&line_start);
    if (on_line != nullptr) *on_line = line;
    return line ? line_start : active_leg_start();
}

// The speed the turn at place i will be flown at: the true airspeed of the
// profile made last at that fix (the profile is laid on the path, so the
// last one's, not one made for this path); 0 where it has none.
double profile_arc_kt(int i) {
    const VerticalProfile& v = active_profile();
    if (!v.built || v.entries.empty()) return 0.0;
    const ProfileEntry* found = profile_entry(v, i);
    if (found == nullptr) return 0.0;
    const ProfileEntry& e = *found;
    if (e.speed_kt <= 0.0 || e.altitude_ft == kNoConstraint) return 0.0;
    // A turn past the fix is flown with the next one the TO: a speed VNAV
    // sends for that fix as it becomes the TO slows the aircraft in the turn
    // (a reversal laid at 330 kt, flown at 250, came out 30 NM short and the
    // descent along it fell behind). A fly-by arc is short enough to keep
    // the fix's own. The TO's turn is the one from the way LNAV flies to it:
    // let go of its leg, straight from where the line began (read off the
    // leg, a 131 degree turn was a fly-by of 114, reckoned at the 688 kt of
    // FL400, not the 250 kt it slowed to: 20 NM more than flown).
    double kt = e.speed_kt;
    if (VnavSetSpd == 1 && i >= 1 && i + 1 <= flown_last()) {
        // Past a listing again of this fix (passed with it) to the leg out.
        const int after =
            same_place(active_plan, i, i + 1) ? leg_out_place(active_plan, i, flown_last()) : i + 1;
        const double next = fix_speed_sent(active_plan[after]);
        const GeoPosition in = i == to_waypoint_index ? flown_leg_start()
                                                      : GeoPosition{spot(i - 1).lat, spot(i - 1).lon},
                          fix{spot(i).lat, spot(i).lon}, out{spot(after).lat, spot(after).lon};
        if (next > 0.0 && next < kt &&
            turns_past_fix(std::fabs(fly_by_arc(in, fix, out, hold_turn_radius_nm(kt)).turn_deg)))
            kt = next;
    }
    return std::ceil(hold_speed_kt(profile_tas(kt, std::max(e.altitude_ft, 0.0))));
}

// A turn's speed reckoned anew moves its radius by less than this share:
// the one reckoned before is kept, so that a profile made on the path does
// not remake the path it is made on for a knot or two.
constexpr double kArcRadiusKeptShare = 0.05;

// Nearer than this to where the TO's arc begins the aircraft flies it at
// about the speed it flies now; farther out it may still slow down (for the
// descent, an arrival's limit) or speed up before it.
constexpr double kArcAtSpeedFlownNm = 2.0;

// Farther out than that, a turn past the fix is reckoned between the speed
// flown and the profile's, the profile's share growing over this many miles:
// the aircraft changes speed through the descent, and the turn switched from
// one to the other at once moved the path by miles in a pass (a 145 degree
// turn at FL410 fell 12 NM from the profile's 592 kt to the 525 flown 3.5 NM
// out, and the T/D jumped behind the aircraft).
constexpr double kTurnSpeedBlendNm = 10.0;

// Whether the descent begins short of the fix after the TO, as the profile
// was laid: the aircraft flies the TO's turn speeding up from the cruise to
// the profile's speed, however near it is (reckoned at the 525 kt flown in
// cruise, a 107 degree turn with the T/D in it was flown at 650, swung wide
// onto the next leg and cut the turn after: the path held 7.5 NM more than
// was flown and the descent began that late).
// Begun there, it still does while the TO stays: let go at the T/D, a 87
// degree turn fell to the 525 kt flown and the path 14 NM with it.
bool descends_by_to_turn(int after_to) {
    const VerticalProfile& v = active_profile();
    if (after_to < 1 || after_to > active_plan_last || VnavSetSpd != 1) return false;
    if (vnav_phase == VnavPhase::Descent)
        return made_path.built && made_path.to_descends_id != 0 && made_path.to == to_waypoint_index &&
               to_waypoint_index >= 1 && to_waypoint_index <= active_plan_last &&
               made_path.to_descends_id == active_plan[to_waypoint_index].id;
    if (!v.built || !v.tod.exists) return false;
    const ProfileEntry* at = profile_entry(v, after_to);
    return at != nullptr && v.tod.ahead_nm > 0.0 && v.tod.ahead_nm <= at->ahead_nm;
}

// Slowing for the descent, the true airspeed the aircraft sheds a mile, at
// the least (an autopilot's 2 kt a second of indicated sheds about 24).
constexpr double kSlowedKtPerNm = 15.0;

// How far the aircraft flies slowing to the profile's speed before the TO's
// turn begins `tangent` before its fix: from where the descent begins (by
// the profile's T/D short of the TO, so that it stays one while the
// aircraft comes on) or from here, descending already, to there; below 0
// where it does not slow before it (the descent begins past the TO, or VNAV
// leaves the speed to the pilot). Read straight to the fix, as the arc's
// start is: the path is what is being made.
double slowing_room_nm(int to, double tangent) {
    const VerticalProfile& v = active_profile();
    if (!v.built || VnavSetSpd != 1) return -1.0;
    double room = nm_between(PathSpot{aircraft_state.plat, aircraft_state.plon}, spot(to));
    if (vnav_phase != VnavPhase::Descent) {
        const ProfileEntry* at = profile_entry(v, to);
        if (!v.tod.exists || v.tod.on_pattern || at == nullptr || !(v.tod.ahead_nm < at->ahead_nm))
            return -1.0;
        room = std::min(room, nm_between(PathSpot{v.tod.lat, v.tod.lon}, spot(to)) + kTodPassedWithinNm);
    }
    return std::max(0.0, room - tangent);
}

// The share of the profile's speed (`planned`; 0 none) in the speed the
// TO's turn is reckoned at, the rest the speed flown: none near where the
// turn begins, or where VNAV leaves the speed to the pilot (the profile's
// speeds are VNAV's).
double profile_share(int to, int after_to, const PathSpot& start, double planned, double flown) {
    if (!(planned > 0.0) || after_to < 1 || VnavSetSpd != 1) return 0.0;
    if (planned > flown && descends_by_to_turn(after_to)) return 1.0;
    const GeoPosition in{start.lat, start.lon}, fix{spot(to).lat, spot(to).lon},
        out{spot(after_to).lat, spot(after_to).lon};
    // A turn past the fix begins where LNAV sequences it, not where an arc
    // would: reckoned at the speed flown from an arc's tangent 28 NM out, a
    // 144 degree turn grew with the descent's speed pass by pass and its T/D
    // ran 5 NM ahead of the descent begun.
    const double turn = turn_at_fix(in, fix, out);
    const bool past_fix = turns_past_entry(to, turn);
    // A fly-by arc the aircraft slows for (the descent under way, or begun
    // short of it) is reckoned at the speed it can slow to by the arc's
    // start: reckoned at the 372 kt flown 2 NM short of where the profile's
    // 240 kt arc began, a 121 degree one grew 4.5 NM at each end, and the
    // T/D 1.5 NM ahead jumped 2 NM behind the aircraft (it was flown at 232).
    // Constant in cruise, as the T/D and the arc come nearer together.
    const double flown_radius = hold_turn_radius_nm(flown);
    const FlyByArc at_flown = fly_by_arc(in, fix, out, flown_radius);
    if (!past_fix && planned < flown) {
        // Up to where the arc begins at the speed flown, the farthest out it
        // can. Only an arc the legs hold at that speed: one with no room is
        // stepped past its fix (a 68 degree turn before a short leg, laid
        // 30 kt slow on the room to where the profile's arc began, had the
        // descent begin 1.6 NM before the T/D in it).
        const double room = at_flown.exists() && !(at_flown.radius_nm < kArcHeldShare * flown_radius)
                                ? slowing_room_nm(to, at_flown.tangent_nm)
                                : -1.0;
        if (room >= 0.0)
            return (flown - std::max(planned, flown - kSlowedKtPerNm * room)) / (flown - planned);
    }
    // A reversal's tangent is half its shorter leg, no runaway: taken from
    // there as before (taken 3.5 NM out, a reversal at the T/D fell 20 NM
    // from the profile's 599 kt to the cruise's 525 and the T/D shown was
    // put behind the aircraft).
    const double begins = past_fix && std::fabs(turn) < kReversalDeg
                              ? switch_at(to, turn)
                              : std::max(at_flown.tangent_nm,
                                         fly_by_arc(in, fix, out, hold_turn_radius_nm(planned)).tangent_nm);
    const double beyond = nm_between(PathSpot{aircraft_state.plat, aircraft_state.plon}, spot(to)) -
                          (begins + kArcAtSpeedFlownNm);
    if (!(beyond > 0.0)) return 0.0;
    return past_fix ? std::min(1.0, beyond / kTurnSpeedBlendNm) : 1.0;
}

// Whether the TO's arc is reckoned at the speed flown alone.
bool at_speed_flown(int to, int after_to, const PathSpot& start, double planned, double flown) {
    return profile_share(to, after_to, start, planned, flown) <= 0.0;
}

// The speeds the turns ahead are reckoned at: those the profile has the
// aircraft fly each at where it has one, else the speed flown for the TO's
// and the one after it and the most a turn ahead is reckoned at beyond. The
// TO's at the speed flown once the aircraft is near its arc (an arc reckoned
// slower than flown is one the aircraft cannot hold), not before: reckoned
// at the speed flown all the way, the TO's arc changed when its fix became
// the TO (one that fit its legs at the speed planned was cut on its chord at
// the cruise speed), and the T/D and the altitudes the pages showed moved.
// Round an arc, all as they were; but a speed that stood in for the
// profile's (an arrival chosen again there, its entries new to the profile)
// gives way to the profile's once it has one: kept round the FROM's arc, a
// reversal at the TO reckoned at the 440 kt flown, not the profile's 310,
// shrank 17 NM as the arc ended and the T/D jumped behind the aircraft.
// `stand_in` gets which speeds stand in so.
std::vector<double> arcs_kt(int to, int last, int after_to, const PathSpot& start, double flown, bool keep,
                            std::vector<bool>& stand_in) {
    std::vector<double> kt(static_cast<std::size_t>(std::max(last, 0)) + 1, 0.0);
    stand_in.assign(kt.size(), false);
    for (int i = std::max(to, 1); i < last; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const double planned = profile_arc_kt(i);
        // The TO's arc near enough to be flown at the speed flown keeps it.
        const bool gives_way = planned > 0.0 && k < made_path.arc_stand_in.size() && made_path.arc_stand_in[k] &&
                               !(i == to && at_speed_flown(to, after_to, start, planned, flown));
        const bool had = made_path.built && made_path.last == last && k < made_path.arc_kt.size() &&
                         made_path.arc_kt[k] > 0.0 && !gives_way;
        if (i == to && keep && had) {
            kt[k] = made_path.arc_kt[k];
            stand_in[k] = k < made_path.arc_stand_in.size() && made_path.arc_stand_in[k];
            continue;
        }
        if (i == to && at_speed_flown(to, after_to, start, planned, flown)) {
            kt[k] = flown;
            stand_in[k] = !(planned > 0.0);
            continue;
        }
        // Between the two, in whole knots: kept at one while the share moves,
        // it would jump as it gave way.
        const double share = i == to ? profile_share(to, after_to, start, planned, flown) : 1.0;
        if (share < 1.0) {
            kt[k] = std::ceil(flown + share * (planned - flown));
            stand_in[k] = false;
            continue;
        }
        const double want = planned > 0.0 ? planned : i == after_to ? flown : kCornerTurnMostKt;
        // Not across the speed past which a sharp turn is reckoned at the
        // profile's speed rather than held (turn_reckoned_kt): kept at 313 kt
        // where the profile had 309, a turn past the TO before a 6.8 NM leg
        // out was reckoned at 313, not held, 5 NM longer than flown, and the
        // T/D jumped 2.4 NM behind the aircraft as the speed gave way.
        const bool same_side = had && (want > kWellPastHeldKt) == (made_path.arc_kt[k] > kWellPastHeldKt);
        const bool kept =
            had && (keep || holds_path(to) ||
                    (same_side &&
                     std::fabs(hold_turn_radius_nm(want) / hold_turn_radius_nm(made_path.arc_kt[k]) - 1.0) <
                         kArcRadiusKeptShare));
        kt[k] = kept ? made_path.arc_kt[k] : want;
        stand_in[k] = kept ? k < made_path.arc_stand_in.size() && made_path.arc_stand_in[k] : !(planned > 0.0);
    }
    return kt;
}

// The aircraft this near a turn past the FROM beyond its switching distance
// turns from where it is.
constexpr double kTurnFromAircraftNm = 2.0;

} // namespace

double PathCorner::cut() const {
    if (past_fix()) return a + b - turn_nm;
    if (arc.exists()) return a + b - arc.length_nm();
    const double c = (a + b - chord) * kept;
    return std::isfinite(c) && c > 1e-6 ? c : 0.0;
}

// On the leg out this far past the turn's end, or this far from every
// point of the turn, the aircraft has left it behind.
constexpr double kTurnLeftOnLegNm = 1.0;
constexpr double kTurnLeftBehindNm = 1.0;
// Or, in the turn the aircraft is flying, this far: its wind and its roll
// carry it off the turn stepped in still air.
constexpr double kTurnDriftNm = 4.0;
constexpr double kWindowBackNm = 0.5;
constexpr double kWindowAheadNm = 3.0;

double turn_progress(const PathCorner& c, const PathSpot& here, double heading) {
    if (!c.past_fix() || c.steps.empty()) return 0.0;
    const double reach = c.from_aircraft ? kTurnDriftNm : kTurnLeftBehindNm;
    const PathSpot fix = spot(c.index);
    double course = 0.0;
    const double to_fix = nm_between(fix, here, &course);
    const double along_out = to_fix * std::cos(radians(course - c.out_course));
    const double off_out = std::fabs(to_fix * std::sin(radians(course - c.out_course)));
    // On the leg out past the turn's end, with the fix behind: short of a
    // sharp turn that joins the leg out near its fix, the leg in lies beside
    // the leg out's first mile as well.
    double back_to_fix = 0.0;
    nm_between(here, fix, &back_to_fix);
    const bool fix_behind = std::fabs(wrapped(back_to_fix - heading)) > 90.0;
    // Far from all of it: every step lies within the turn's length of its
    // first (for a turn stepped from the aircraft, where it stood then, not
    // the fix: one stepped anew miles down the leg out was left a tenth in).
    if ((along_out > c.b + kTurnStepNm && off_out < kTurnLeftOnLegNm && fix_behind) ||
        nm_between(c.steps.front().at, here) > c.turn_nm + reach)
        return c.turn_nm;
    // The nearest point on a flat measure about the fix (the turn spans a
    // few miles), its heading counting. A reversal may be turned either way
    // (the autopilot takes the shorter way from the heading it has): the
    // aircraft's image across the leg in is matched as well. The measure is
    // laid by distance and course from the fix, headings turned into it:
    // one scaled by the fix's latitude has no east at a pole, and a turn
    // there was matched miles along by latitude alone (the T/D laid 0.1 NM
    // nearer than the aircraft flew to it).
    const auto flat = [&fix](const PathSpot& p, double true_heading) {
        double course = 0.0;
        const double d = nm_between(fix, p, &course);
        const double turned = d < 1e-6 ? 0.0 : wrapped(course - course_on_arrival(fix, p));
        return PathCorner::FlatStep{d * std::sin(radians(course)), d * std::cos(radians(course)),
                                    true_heading + turned};
    };
    const auto same = [](const PathCorner::FlatStep& a, const PathCorner::FlatStep& b) {
        return a.x == b.x && a.y == b.y && a.heading == b.heading;
    };
    if (c.flat_steps.size() != c.steps.size() ||
        !same(c.flat_steps.front(), flat(c.steps.front().at, c.steps.front().heading)) ||
        !same(c.flat_steps.back(), flat(c.steps.back().at, c.steps.back().heading))) {
        c.flat_steps.clear();
        for (const TurnStep& t : c.steps)
            c.flat_steps.push_back(flat(t.at, t.heading));
    }
    double back = 0.0;
    nm_between(fix, c.from, &back);
    const double dx = std::sin(radians(back)), dy = std::cos(radians(back));
    const PathCorner::FlatStep me = flat(here, heading);
    const double hx = me.x, hy = me.y;
    heading = me.heading;
    const double dot = hx * dx + hy * dy;
    const double mx = 2.0 * dot * dx - hx, my = 2.0 * dot * dy - hy;
    const double mirrored_heading = 2.0 * back - heading;
    double best = 1e18, best_off = 1e18;
    std::size_t at = 0;
    bool mirrored = false;
    // A join onto a leg from off it turns one way only.
    const bool either_way = turns_past_fix(c.turn_deg);
    // In the turn being flown, only a window ahead of where the aircraft
    // was found last: a hairpin's way out and way back run side by side.
    std::size_t first = 0, end = c.steps.size();
    if (c.from_aircraft) {
        first = static_cast<std::size_t>(std::max(0.0, c.last_progress - kWindowBackNm) / kTurnStepNm);
        end = std::min(end, static_cast<std::size_t>((c.last_progress + kWindowAheadNm) / kTurnStepNm) + 1);
        first = std::min(first, end > 0 ? end - 1 : 0);
    }
    for (std::size_t i = first; i < end; ++i) {
        const PathCorner::FlatStep& t = c.flat_steps[i];
        const double off = std::hypot(t.x - hx, t.y - hy);
        const double off_m = std::hypot(t.x - mx, t.y - my);
        const double cost = off + 0.01 * std::fabs(wrapped(heading - t.heading));
        const double cost_m = off_m + 0.01 * std::fabs(wrapped(mirrored_heading - t.heading));
        if (cost < best) best = cost, at = i, mirrored = false, best_off = off;
        if (either_way && cost_m < best) best = cost_m, at = i, mirrored = true, best_off = off_m;
    }
    if (best_off > reach) return c.turn_nm;
    // Then along the heading flown there.
    const TurnStep& t = c.steps[at];
    const PathCorner::FlatStep& s = c.flat_steps[at];
    const double ax = (mirrored ? mx : hx) - s.x, ay = (mirrored ? my : hy) - s.y;
    const double ahead = ax * std::sin(radians(s.heading)) + ay * std::cos(radians(s.heading));
    const double progress =
        std::clamp(t.flown + std::clamp(ahead, -kTurnStepNm, kTurnStepNm), 0.0, c.turn_nm);
    if (c.from_aircraft) c.last_progress = progress;
    return progress;
}

double join_progress(const PathCorner& c, const PathSpot& here) {
    if (!c.past_fix() || c.join_steps.empty()) return -1.0;
    const double reach = c.from_aircraft ? kTurnDriftNm : kTurnLeftBehindNm;
    double best = 1e18;
    std::size_t at = 0;
    for (std::size_t i = 0; i < c.join_steps.size(); ++i)
        if (const double d = nm_between(c.join_steps[i].at, here); d < best) best = d, at = i;
    if (best > reach) return -1.0;
    const TurnStep& t = c.join_steps[at];
    double course = 0.0;
    const double ahead = nm_between(t.at, here, &course) * std::cos(radians(course - t.heading));
    return std::clamp(t.flown + std::clamp(ahead, -kTurnStepNm, kTurnStepNm), 0.0, c.join_steps.back().flown);
}

// Farther than this from the way round a fly-by arc (its leg in, the arc,
// its leg out), the aircraft is not flying it: it intercepts its leg as
// LNAV steers any other.
constexpr double kOnArcNm = 1.0;
// Round the arc, outside it, the aircraft turning at its greatest rate is
// carried wide (by the wind, near a pole by the meridians): within this
// share of the radius LNAV's steering closes on the arc short of its
// steepest intercept. Given up 1.01 NM outside a 117 degree arc 4 NM from
// the pole, the arc was laid anew wider at the speed flown, LNAV turned back
// for the fix and the aircraft swung 12 NM off the path, the T/D 2.4 NM off
// where the descent began.
constexpr double kOutsideArcShare = 0.25;

bool on_arc_way(const PathCorner& c, const PathSpot& here, double* left) {
    if (!c.arc.exists() || c.arc_off) return false;
    double right = 0.0;
    const double along = arc_progress(c.arc, GeoPosition{here.lat, here.lon}, &right);
    *left = c.arc.length_nm() - along;
    const bool round_outside =
        along > 0.0 && along < c.arc.length_nm() && (right > 0.0) != (c.arc.turn_deg > 0.0);
    const double reach = round_outside ? std::max(kOnArcNm, kOutsideArcShare * c.arc.radius_nm) : kOnArcNm;
    return std::fabs(right) <= reach;
}

PathSpot point_in_turn(const PathCorner& c, double into_nm) {
    if (!c.past_fix() || c.steps.empty()) return spot(c.index);
    const bool joining = into_nm > c.turn_nm && !c.join_steps.empty();
    const std::vector<TurnStep>& steps = joining ? c.join_steps : c.steps;
    if (joining) into_nm -= c.turn_nm;
    const std::size_t i =
        std::min(steps.size() - 1, static_cast<std::size_t>(std::max(0.0, into_nm) / kTurnStepNm));
    const TurnStep& t = steps[i];
    PathSpot p;
    gc_destination_point(t.at.lat, t.at.lon, t.heading, std::clamp(into_nm - t.flown, 0.0, kTurnStepNm),
                         &p.lat, &p.lon);
    return p;
}

bool turns_reckoned_as_flown() {
    return hold_speed_kt(aircraft_state.ground_speed_kt) <= kCornerTurnMostKt * kReckonedNearShare;
}

const PathCorner& LateralPath::at(int i) const {
    static const PathCorner none;
    return i >= 0 && i < static_cast<int>(corners.size()) ? corners[static_cast<std::size_t>(i)] : none;
}

PathCorner path_corner(int corner, const PathSpot& from, int next) {
    return corner_of(corner, from, next, turn_speed_kt(), flown_turn_kt());
}

namespace {

// The radius the aircraft turns at now: the autopilot turns at a rate its
// true airspeed allows; over the ground the turn is as wide as the ground
// speed makes it. At the speeds flown, not in the steps the turns ahead are
// reckoned in: a turn reckoned 2.5 kt slow is 0.1 NM short over a reversal,
// and the T/D placed on it stands off where the descent begins.
double radius_flown_nm() {
    const double ground = hold_speed_kt(aircraft_state.ground_speed_kt);
    const double air = aircraft_state.true_airspeed_est_kt > 0.0
                           ? hold_speed_kt(aircraft_state.true_airspeed_est_kt)
                           : ground;
    return hold_turn_radius_nm(air) * ground / air;
}

} // namespace

StraightToFix straight_to_fix(const PathSpot& here, double heading, const PathSpot& fix, double along_nm) {
    StraightToFix way;
    double course = 0.0;
    const double nm = nm_between(here, fix, &course);
    way.nm = nm;
    way.turn_end = way.at = here;
    const double radius = radius_flown_nm();
    // Laid flat about the aircraft (x east, y north), stepped a degree of
    // the turn at a time.
    constexpr double kStepDeg = 1.0;
    const double fx = nm * std::sin(radians(course)), fy = nm * std::cos(radians(course));
    const double side = reversal_side(course - heading);
    const double step_nm = radius * radians(kStepDeg);
    const auto spot_at = [&here](double x, double y) {
        PathSpot p = here;
        if (std::hypot(x, y) > 1e-9)
            gc_destination_point(here.lat, here.lon, degrees(std::atan2(x, y)), std::hypot(x, y), &p.lat, &p.lon);
        return p;
    };
    double x = 0.0, y = 0.0, turned_nm = 0.0;
    bool placed = false;
    for (int k = 0; radius > 0.0 && std::isfinite(heading) && k < 360; ++k) {
        double off = fold_degrees_180(degrees(std::atan2(fx - x, fy - y)) - heading);
        if (k == 0 && off * side < 0.0) off += side * 360.0; // straight behind: turned the tie's side
        if (off * side <= kStepDeg / 2.0) {
            way.turn_nm = turned_nm;
            way.turn_end = spot_at(x, y);
            double line = 0.0;
            gc_dist_course(way.turn_end.lat, way.turn_end.lon, fix.lat, fix.lon, &line, &course);
            way.nm = turned_nm + line;
            if (!placed)
                gc_point_toward(way.turn_end.lat, way.turn_end.lon, fix.lat, fix.lon,
                                std::min(along_nm - turned_nm, line), &way.at.lat, &way.at.lon);
            return way;
        }
        const double mid = heading + side * kStepDeg / 2.0;
        if (!placed && along_nm < turned_nm + step_nm) {
            const double part = std::max(0.0, along_nm - turned_nm);
            way.at = spot_at(x + part * std::sin(radians(mid)), y + part * std::cos(radians(mid)));
            placed = true;
        }
        x += step_nm * std::sin(radians(mid));
        y += step_nm * std::cos(radians(mid));
        heading += side * kStepDeg;
        turned_nm += step_nm;
    }
    // Circled without heading for it (inside the turn): the line.
    way.turn_nm = 0.0;
    way.turn_end = here;
    gc_point_toward(here.lat, here.lon, fix.lat, fix.lon, std::min(along_nm, nm), &way.at.lat, &way.at.lon);
    return way;
}

namespace {

// LNAV's turn from the aircraft onto the leg from place `from` to the TO, as
// it steers it, at the speed flown.
PathCorner turn_from_aircraft(const PathCorner& plan_turn, int from, int to) {
    PathCorner c = plan_turn;
    if (!c.exists || c.next != to) {
        c = PathCorner{};
        c.exists = true;
        c.index = from;
        c.next = to;
        c.from = spot(from);
        c.out_nm = nm_between(spot(from), spot(to), &c.out_course);
        c.a_point = spot(from);
    }
    // Stepped as LNAV steers onto the leg: no fly-by arc of the corner it
    // was planned as is flown (LNAV steered round one the steps knew nothing
    // of, and the aircraft stood 0.3 NM off them, and off the T/D).
    c.arc = FlyByArc{};
    c.from_aircraft = true;
    TurnStep t;
    t.at = PathSpot{aircraft_state.plat, aircraft_state.plon};
    t.heading = aircraft_state.map_heading_deg;
    c.stepped_radius_nm = radius_flown_nm();
    step_turn(c, c.stepped_radius_nm, &t);
    return c;
}

// A turn stepped from the aircraft whose radius at the speeds flown now
// differs from the one it was stepped at by more than this share is stepped
// again from where the aircraft is: a reversal begun at 311 kt and flown
// climbing at 331 swung 0.7 NM wide of its steps, and the T/D placed on them
// stood that far off where the aircraft flew. Only while the aircraft is in
// it: one flown through and climbed on from is no turn to step again (a
// reversal turned 57 NM back was stepped anew from the aircraft as it began
// the TO's arc, and the T/D laid round it stood miles behind the climb).
constexpr double kRestepRadiusShare = 0.01;
bool flown_at_another_radius(const PathCorner& turn) {
    if (!turn.from_aircraft || !(turn.stepped_radius_nm > 0.0) || turn.steps.empty() ||
        !(std::fabs(radius_flown_nm() / turn.stepped_radius_nm - 1.0) > kRestepRadiusShare))
        return false;
    const PathSpot here{aircraft_state.plat, aircraft_state.plon};
    return turn_progress(turn, here, aircraft_state.map_heading_deg) < turn.turn_nm;
}

// A reversal's way round is a near thing where the leg out runs back along
// the leg in: the autopilot may take the other way from the one the turn
// was stepped for. Once the aircraft has turned this far the other way,
// before it turned as far the way stepped, the turn is stepped again from
// where it is. The turn is summed as it is flown, not read off the heading
// wrapped: a reversal flown through more than 180 degrees read as one taken
// the other way, and was stepped anew from mid-turn miles off. Nor does the
// roll-out onto the leg, turning back a little, take the other way round.
constexpr double kOtherWayDeg = 5.0;
bool turning_the_other_way(const PathCorner& turn) {
    const int side = turn_side(turn);
    if (side == 0) return false;
    const double heading = aircraft_state.map_heading_deg;
    if (!turn.seen) {
        turn.seen = true;
        turn.turned_deg = turn.most_turned_deg = 0.0;
        turn.seen_heading = turn.steps.front().heading;
    }
    turn.turned_deg += wrapped(heading - turn.seen_heading);
    turn.seen_heading = heading;
    turn.most_turned_deg = std::max(turn.most_turned_deg, side * turn.turned_deg);
    return turn.most_turned_deg < kOtherWayDeg && side * turn.turned_deg < -kOtherWayDeg;
}

// Off the turn stepped from the aircraft by more than this, and off the leg
// it joins, the aircraft flies another turn than the one stepped (one flown
// wider at a speed gained in it, or on past a turn stepped only so far): the
// turn is stepped again from where it is, as a turn begun off a leg is
// joined from aside past the same distance (kJoinOffNm). Left later, the path
// measured on the turn stepped stands miles off the aircraft.
constexpr double kFlownOffTurnNm = 1.0;
bool flown_off_the_turn(const PathCorner& turn) {
    if (!turn.from_aircraft || turn.steps.empty()) return false;
    const PathSpot here{aircraft_state.plat, aircraft_state.plon};
    const double into = turn_progress(turn, here, aircraft_state.map_heading_deg);
    if (nm_between(point_in_turn(turn, into), here) <= kFlownOffTurnNm) return false;
    if (off_leg_nm(spot(turn.index), spot(turn.next), here) <= kFlownOffTurnNm) return false;
    for (const TurnStep& t : turn.join_steps)
        if (nm_between(t.at, here) <= kFlownOffTurnNm) return false;
    return turn.join_to < 0 || off_leg_nm(spot(turn.next), spot(turn.join_to), here) > kFlownOffTurnNm;
}

// The turn past the FROM stepped from the aircraft no longer holds it: it
// turns the other way round, or flies off it. Not once it is flown through:
// round the TO's arc after a reversal the aircraft stands miles off the turn
// behind it, and stepped anew from there pass after pass the turn added
// miles to the path and put the T/D shown off it.
bool turn_left_for_another(const PathCorner& turn) {
    if (turn.steps.empty()) return false;
    const PathSpot here{aircraft_state.plat, aircraft_state.plon};
    if (turn_progress(turn, here, aircraft_state.map_heading_deg) >= turn.turn_nm) return false;
    return turning_the_other_way(turn) || flown_off_the_turn(turn);
}

// Whether LNAV sequenced TO `to` itself: then it turns past the FROM from
// where it sequenced it. One a change of plan put there (a new departure
// with the aircraft miles from the FROM, heading away) has no such turn
// flown: LNAV joins its leg from where the aircraft is.
bool sequenced_by_lnav(int to) {
    const RouteWaypoint& w = active_plan[to];
    return sequenced_to_index == to && sequenced_to_fix.lat == w.lat && sequenced_to_fix.lon == w.lon;
}

// Sequenced off both its leg in and its leg out, far from where its corner
// leaves the leg in, after a turn past the place before that ended short of
// its leg out (a reversal onto a leg too short to join: `turned_before`), the
// aircraft joins the leg to the TO from where it is, as LNAV steers it: not
// abeam on it. So it does heading more than a right angle off that leg (the
// FROM and the place before it sequenced at once, the leg between them
// shorter than the switching distance): LNAV turns it round onto the leg,
// which the way along it from abeam did not count (12 NM short).
bool joins_from_aside(const PathCorner& c, const PathCorner& turned_before, int from, int to,
                      const PathSpot& here) {
    // Only after a turn past the place before: one that ended short of its
    // leg out, or one the aircraft flew wider than it was reckoned; or
    // heading away from the leg, its course read abeam the aircraft (near a
    // pole its course where it starts is no measure far along it).
    const double leg_course =
        gc_course_abeam(spot(from).lat, spot(from).lon, spot(to).lat, spot(to).lon, here.lat, here.lon);
    const bool heading_away = std::fabs(wrapped(aircraft_state.map_heading_deg - leg_course)) > 90.0;
    if (!(turned_before.past_fix() && turned_before.next == from) && !heading_away) return false;
    // A hold's fix is left round its pattern, not joined from aside.
    const bool held = lnav_engaged != 1 || (hold_armed != 0 && holding_active != 0) ||
                      hold_mark(active_plan, from) != 0;
    // At the FROM itself, put where the aircraft stands by an edit (a
    // direct-to's DIRECT) heading away from the leg: LNAV turns it round onto the leg
    // from there. The leg in to that FROM was never flown (from a fix LNAV
    // sequenced short of it for a reversal it runs back the other way), and
    // the path laid straight from the FROM dropped the turn: 20 NM of it at
    // FL350, and the descent began at once, the T/D put behind the aircraft.
    if (!held && heading_away && !sequenced_by_lnav(to) && nm_between(here, spot(from)) <= kJoinOffNm)
        return true;
    if (held || flies_straight_to_to()) return false;
    const auto off_leg = [&here](const PathSpot& a, const PathSpot& b) {
        double leg_course = 0.0, course = 0.0;
        nm_between(a, b, &leg_course);
        const double d = nm_between(a, here, &course);
        return std::fabs(d * std::sin(radians(course - leg_course)));
    };
    // Still in that turn (the TO sequenced on its way, the leg in too short
    // to join) where what is left of it swings more than a mile off the leg
    // out's line: LNAV turns on from where it is, however near the leg in's
    // line it stands now (0.7 NM off it, heading 70 degrees off the leg out,
    // it swung 2.1 NM wide, and the way abeam put the T/D 1.6 NM off it).
    if (turned_before.past_fix() && turned_before.next == from && !turned_before.steps.empty()) {
        const double into = turn_progress(turned_before, here, aircraft_state.map_heading_deg);
        if (into < turned_before.turn_nm) {
            double out_course = 0.0;
            nm_between(spot(from), spot(to), &out_course);
            double swing = 0.0;
            // What is left of it on the leg in, short of the FROM, is that
            // leg flown, not a swing: the FROM's own turn leaves it. Counted
            // off a leg out at a right angle to it, the last 3 NM of the turn
            // before, established on the leg in, read as 2.9 NM of swing: the
            // FROM was joined from aside, and the T/D laid on that join stood
            // 1 NM off the arc flown.
            const int place_before = previous_place(active_plan, from);
            const auto reach = [&](const TurnStep& t) {
                if (place_before >= 0 && off_leg_nm(spot(place_before), spot(from), t.at) <= kJoinOffNm) return;
                double course = 0.0;
                const double d = nm_between(spot(from), t.at, &course);
                if (std::cos(radians(course - out_course)) >= 0.0)
                    swing = std::max(swing, std::fabs(d * std::sin(radians(course - out_course))));
            };
            for (const TurnStep& t : turned_before.steps)
                if (t.flown >= into) reach(t);
            for (const TurnStep& t : turned_before.join_steps)
                reach(t);
            if (swing > kJoinOffNm) return true;
        }
    }
    const int before = previous_place(active_plan, from);
    // Beside the leg in's line but past where the corner's arc leaves it and
    // off that arc (swung in from the turn before, never on the leg in) is
    // off it too: LNAV steers no arc it is not on (the T/D laid on the leg
    // out stood 1.7 NM off the aircraft overshooting it at FL400).
    double arc_left = 0.0;
    const bool off_arc = c.exists && c.arc.exists() && !on_arc_way(c, here, &arc_left);
    const bool off_in = before < 0 || off_leg(spot(before), spot(from)) > kJoinOffNm || off_arc;
    const bool near_corner = c.exists && nm_between(here, c.a_point) <= kJoinOffNm;
    // Off the leg out itself, not its line: behind its start (a leg in and
    // out nearly in line, the aircraft swung wide of the short leg between
    // still 3 NM short of the FROM) it is on neither leg. Within a mile of
    // the line there, heading 62 degrees off it, the way abeam on the leg
    // dropped the turn still to fly and the T/D stood 1.3 NM off the path.
    return off_in && !near_corner && off_leg_nm(spot(from), spot(to), here) > kJoinOffNm;
}

// The FROM is the fix of the hold whose pattern the aircraft flew until
// now (left at the fix, left at once wherever it was, or deleted there): it
// turns onto the leg out from where it left the pattern, at its heading
// there, not round the corner planned from the leg in. Measured round that
// corner, the way on stood miles off the turn flown, and the descent laid
// on it waited for the leg's course.
bool out_of_pattern(int from, int to) {
    return pattern_fix_flown != 0 && active_plan[from].id == pattern_fix_flown && made_path.to != to &&
           lnav_engaged == 1;
}

// The turn past the place before `from` as the aircraft flew it (the path's
// turn past the FROM until `from` was sequenced), else as the plan reckons
// it.
const PathCorner& turned_before(const LateralPath& p, int from) {
    const PathCorner& flown = made_path.from_turn;
    if (flown.past_fix() && flown.next == from) return flown;
    return p.at(previous_place(active_plan, from));
}

} // namespace

namespace {

// Whether the aircraft is round the FROM's or the TO's arc of path `p`.
bool in_arc(const LateralPath& p) {
    const PathSpot here{aircraft_state.plat, aircraft_state.plon};
    const int from = p.to >= 1 && p.to <= active_plan_last ? previous_place(active_plan, p.to) : -1;
    for (const PathCorner* c : {&p.from_corner(std::max(from, 0)), &p.to_corner}) {
        double left = 0.0;
        if (c->exists && on_arc_way(*c, here, &left) && left >= 0.0 && left <= c->arc.length_nm())
            return true;
    }
    return false;
}

// Whether the aircraft has come out of the FROM's arc of path `p`, the TO
// unchanged, short of where that arc reckoned at the speed flown now would
// end: the arc it flew stays as flown. Reckoned anew at a speed grown in the
// turn (324 kt flown, 357 out of it), the wider arc ended ahead of an
// aircraft run 0.4 NM wide, and every distance ahead shrank by 0.12 NM at
// once.
bool out_of_from_arc(const LateralPath& p) {
    const int to = to_waypoint_index;
    if (!p.built || p.to != to || to < 1 || to > active_plan_last || p.to_id != active_plan[to].id)
        return false;
    const int from = previous_place(active_plan, to);
    if (from < 0 || !(p.flown_kt > 0.0)) return false;
    const PathCorner& c = p.from_corner(from);
    double left = 0.0;
    if (!on_arc_way(c, {aircraft_state.plat, aircraft_state.plon}, &left) || left >= 0.0) return false;
    const double grown = hold_turn_radius_nm(flown_turn_kt()) / hold_turn_radius_nm(p.flown_kt) - 1.0;
    return -left < c.arc.tangent_nm * grown;
}

// Whether the aircraft is round the TO's arc of path `p`: LNAV steers it off
// the leg out of the turn past the FROM on purpose, so it has not left that
// turn for another, nor flies it at another radius.
bool round_to_arc(const LateralPath& p) {
    const PathSpot here{aircraft_state.plat, aircraft_state.plon};
    double left = 0.0;
    return p.built && p.to == to_waypoint_index && p.to_corner.exists && on_arc_way(p.to_corner, here, &left) &&
           left >= 0.0 && left <= p.to_corner.arc.length_nm();
}

// The turn past the FROM stepped from the aircraft no longer holds where it
// flies: stepped again from where it is.
bool from_turn_lost(const PathCorner& turn) {
    return !round_to_arc(made_path) &&
           ((turn.from_aircraft && turn_left_for_another(turn)) || flown_at_another_radius(turn));
}

} // namespace

namespace {

// The path's key, with the speed the FROM's turn is reckoned at and the
// speeds of the turns ahead.
struct PathKey {
    std::uint64_t key = 0;
    double flown = 0.0;
    std::vector<double> arc_kt;
    std::vector<bool> arc_stand_in;
};

// What a key is worked out from, where the plan's walk and the arcs'
// geometry are not read: within a module pass the same inputs give the key
// already worked out (each measure along the path asks for it, several
// times a pass). The plan is the same while no edit of it ended and none is
// open; the path made last is the same while none was made since.
struct KeyInputs {
    std::uint64_t pass = 0; // 0: outside a pass, never kept
    unsigned paths_made = 0;
    unsigned plan_edits = 0;
    int head[5] = {}; // TO, last index, turn settings, VNAV speed, holds
    double values[10] = {};
    std::vector<int> hold_ids;
    std::vector<double> planned; // the profile's speed at each turn ahead
    bool operator==(const KeyInputs&) const = default;
};

std::uint64_t pass_now = 0;
std::uint64_t passes = 0;
unsigned paths_made = 0;

void read_key_inputs(KeyInputs& in, const PathSpot& start, double speed) {
    in.pass = pass_now;
    in.paths_made = paths_made;
    in.plan_edits = flown_plan_edits;
    const int last = flown_last();
    const int head[] = {to_waypoint_index, last, AdjustTurnDistforAngle, VnavSetSpd, hold_list.count()};
    std::copy(std::begin(head), std::end(head), in.head);
    const double values[] = {start.lat,
                             start.lon,
                             speed,
                             aircraft_state.plat,
                             aircraft_state.plon,
                             aircraft_state.ground_speed_kt,
                             aircraft_state.true_airspeed_est_kt,
                             WptChgDist,
                             WptProcChgDist,
                             FlyoverWptChgDist};
    std::copy(std::begin(values), std::end(values), in.values);
    in.hold_ids.clear();
    for (int s = 1; s <= hold_list.count(); ++s)
        in.hold_ids.push_back(hold_list[s].active_id);
    in.planned.clear();
    for (int i = std::max(to_waypoint_index, 1); i < last; ++i)
        in.planned.push_back(profile_arc_kt(i));
}

// The key of the path from these inputs (start, speed) now.
const PathKey& path_key_now(const PathSpot& start, double speed) {
    static KeyInputs kept, now;
    static PathKey key;
    read_key_inputs(now, start, speed);
    if (now.pass != 0 && !flown_plan_edit_open() && now == kept) return key;
    // Round an arc the aircraft keeps the one it began: laid anew at each
    // step of a speed changing in the turn, it would stand off where the
    // aircraft turns. So it does when LNAV sequences the TO there (in the
    // middle of a wide arc): the TO's arc becomes the FROM's as it was
    // (reckoned anew at 554 kt, an arc begun at 541 stood 0.7 NM outside the
    // aircraft, and the T/D on it).
    const int from_now = to_waypoint_index >= 1 && to_waypoint_index <= active_plan_last
                             ? previous_place(active_plan, to_waypoint_index)
                             : -1;
    // A fix listed again at once is passed with its first listing (the TO
    // the arc was begun for).
    const bool round_arc =
        made_path.built &&
        (made_path.to == to_waypoint_index ||
         (from_now >= 1 && (made_path.to == from_now || same_place(active_plan, made_path.to, from_now)))) &&
        in_arc(made_path);
    // Out of the FROM's arc only that arc keeps its speed: the TO's turn is
    // still reckoned at the speed flown now.
    const bool from_arc_kept = !round_arc && out_of_from_arc(made_path);
    key.flown = round_arc || from_arc_kept ? made_path.flown_kt : flown_turn_kt();
    const int last = flown_last();
    const int to = to_waypoint_index;
    const int after_to = to >= 1 && to < last ? leg_out_place(active_plan, to, last) : -1;
    key.arc_kt = arcs_kt(to, last, after_to, start, from_arc_kept ? flown_turn_kt() : key.flown, round_arc,
                         key.arc_stand_in);
    key.key = path_key(start, speed, key.flown, key.arc_kt);
    std::swap(kept, now);
    return key;
}

} // namespace

void hold_lateral_path(const LateralPath& held) {
    made_path = held;
    path_held = true;
    held_plan_edits = flown_plan_edits;
    ++paths_made;
}

void release_lateral_path() {
    path_held = false;
}

PathPass::PathPass() {
    pass_now = ++passes;
}

PathPass::~PathPass() {
    pass_now = 0;
}

const LateralPath& lateral_path() {
    const bool in_pattern = hold_armed != 0 && holding_active != 0;
    if (in_pattern && to_waypoint_index >= 1 && to_waypoint_index <= active_plan_last)
        pattern_fix_flown = active_plan[to_waypoint_index].id;
    // Flown straight to the TO, its turn leaves the line the aircraft flies,
    // not the leg from the place before: laid off that leg (a direct-to past
    // the TO from over the fix before, the line 9 degrees off it) the arc
    // LNAV steered stood 0.3 NM off the way in, and the T/D on it with it.
    bool on_line = false;
    const GeoPosition leg_start = flown_leg_start(&on_line);
    const PathSpot start{leg_start.lat, leg_start.lon};
    const double speed = turn_speed_kt();
    const PathKey& made_from = path_key_now(start, speed);
    const double flown = made_from.flown;
    const int last = flown_last();
    const int to = to_waypoint_index;
    const int after_to = to >= 1 && to < last ? leg_out_place(active_plan, to, last) : -1;
    if (made_path.built && made_path.key == made_from.key && !from_turn_lost(made_path.from_turn))
        return made_path;
    LateralPath p;
    p.key = made_from.key;
    p.built = true;
    p.flown_kt = flown;
    p.arc_kt = made_from.arc_kt;
    p.arc_stand_in = made_from.arc_stand_in;
    p.to = to;
    p.to_id = to >= 0 && to <= active_plan_last ? active_plan[to].id : 0;
    p.last = last;
    // The leg to the TO is new to the path: the TO sequenced, or a change
    // that put another entry at its index.
    const bool new_to = made_path.to != p.to || made_path.to_id != p.to_id;
    if (p.last >= 1) {
        const int from = p.to >= 1 && p.to <= active_plan_last ? previous_place(active_plan, p.to) : -1;
        // The FROM's turn at the speed flown; the arcs ahead at the speed
        // the aircraft will fly each at (arcs_kt):
        // reckoned at the speed now or at one speed for all, the gate's path
        // was miles off the one flown, and the T/D shown there stood off
        // where the descent began.
        if (on_line) p.line_to_id = p.to_id, p.line_to_start = start;
        const int from_entry = from >= 1 ? active_plan[from].id : 0;
        if (from_entry != 0 && made_path.line_to_id == from_entry)
            p.line_from_id = from_entry, p.line_from_start = made_path.line_to_start;
        else if (from_entry != 0 && made_path.line_from_id == from_entry)
            p.line_from_id = from_entry, p.line_from_start = made_path.line_from_start;
        p.corners.resize(static_cast<std::size_t>(p.last) + 1);
        for (int i = 1; i < p.last; ++i) {
            if (!is_place(active_plan[i])) continue;
            const int before = previous_place(active_plan, i);
            if (before < 0) continue;
            const bool line_in = i == from && p.line_from_id != 0;
            p.corners[static_cast<std::size_t>(i)] = corner_of(
                i, line_in ? p.line_from_start : spot(before), next_place(active_plan, i + 1, p.last), speed,
                i == from                                     ? flown
                : p.arc_kt[static_cast<std::size_t>(i)] > 0.0 ? p.arc_kt[static_cast<std::size_t>(i)]
                                                              : kCornerTurnMostKt,
                &p.corners[static_cast<std::size_t>(before)], 0.0,
                i >= p.to ? p.arc_kt[static_cast<std::size_t>(i)] : 0.0, false, false,
                i >= p.to && !p.arc_stand_in[static_cast<std::size_t>(i)]);
        }
        // The turn past the FROM the aircraft is flying, from where it was
        // when it began it (where LNAV sequenced the FROM, not always at the
        // switching distance: a fix reached on a direct, or sequenced with
        // LNAV off), at its heading. Kept while the TO stays. Sequenced miles
        // aside in the join after the turn past the place before, a FROM
        // turned past too (a reversal after a reversal) is joined from there
        // as one flown by is: laid from its fix, the path dropped the 10 NM
        // of turn still to fly and the descent began at once, the T/D put
        // behind the aircraft. A fly-by turn with no arc at the speed flown
        // now is steered onto the leg from wherever the aircraft is when it
        // loses the arc: stepped from there too (an arc begun at 541 kt lost
        // at 581, 8 NM past the fix, was stepped from the fix, miles off the
        // aircraft and its T/D with it).
        const PathCorner& kept = made_path.from_turn;
        const PathSpot here{aircraft_state.plat, aircraft_state.plon};
        if (from >= 1 && direct_to_active != 1) {
            const PathCorner& c = p.at(from);
            const PathCorner& before = turned_before(p, from);
            const bool after_turn_past = before.past_fix() && before.next == from;
            if (made_path.built && !new_to && kept.past_fix() && kept.index == from &&
                kept.next == p.to && std::fabs(nm_between(spot(from), spot(p.to)) - kept.out_nm) < 1e-9 &&
                !from_turn_lost(kept))
                p.from_turn = kept;
            // The TO's turn laid past its fix (at the speed it is to be
            // flown at), sequenced by LNAV: a fly-by arc at the speed flown
            // now begins behind the aircraft, and LNAV steers onto the leg
            // from where it is. Laid anew as that arc, 14-30 NM of turn fell
            // out of the path at once and the T/D with it.
            else if (const PathCorner& laid = made_path.to_corner;
                     new_to && laid.past_fix() && !c.past_fix() && laid.index == from && laid.next == p.to &&
                     made_path.to_id == active_plan[from].id && sequenced_by_lnav(p.to) &&
                     std::fabs(nm_between(spot(from), spot(p.to)) - laid.out_nm) < 1e-9)
                p.from_turn = turn_from_aircraft(laid, from, p.to), ++from_turns_stepped;
            else if ((kept.past_fix() && kept.index == from && kept.next == p.to && !new_to) ||
                     (c.past_fix() && c.next == p.to &&
                      (nm_between(here, spot(from)) < c.a + kTurnFromAircraftNm ||
                       !turns_past_fix(c.turn_deg))) ||
                     out_of_pattern(from, p.to) ||
                     (new_to && made_path.to_arc_off_id != 0 && made_path.to_arc_off_id == made_path.to_id &&
                      made_path.to_corner.index == from && made_path.to_corner.next == p.to) ||
                     (new_to && (!c.past_fix() || after_turn_past || !sequenced_by_lnav(p.to)) &&
                      joins_from_aside(c, before, from, p.to, here))) {
                p.from_turn = turn_from_aircraft(c, from, p.to);
                ++from_turns_stepped;
            }
            // Sequenced in the join after a turn past the place before, off
            // the FROM's arc way (swung wide of a leg in too short to join),
            // the aircraft flies no arc there: LNAV joins the leg out from
            // aside until the TO moves on. Picked up where the join came
            // within reach of the leg in, the arc turned the aircraft back
            // for that leg, and the path round it fell 0.4 NM in a pass: the
            // descent began that much before the T/D shown.
            double arc_left = 0.0;
            const int from_id = active_plan[from].id;
            if (new_to ? after_turn_past && !p.from_turn.past_fix() && c.exists && c.arc.exists() &&
                             !on_arc_way(c, here, &arc_left)
                       : made_path.arc_off_from_id == from_id) {
                p.arc_off_from_id = from_id;
                p.corners[static_cast<std::size_t>(from)].arc_off = true;
            }
        }
        // A turn stepped from the aircraft onto the leg of a TO LNAV did not
        // sequence is one LNAV holds however wide it swings, as the path has it.
        joined_from_aside_id = p.from_turn.from_aircraft && p.from_turn.next == p.to && !sequenced_by_lnav(p.to)
                            ? active_plan[p.to].id
                            : 0;
        // The way out of a pattern is stepped once, as the TO moves on.
        if (!in_pattern && made_path.to != p.to) pattern_fix_flown = 0;
        // The TO's arc given up or kept for the turn past the FROM as the
        // TO was first laid stays so while it stays (corner_of).
        const bool to_arc_given_up =
            !new_to && made_path.to_arc_off_id != 0 && made_path.to_arc_off_id == p.to_id;
        const bool to_arc_kept =
            !new_to && made_path.to_arc_kept_id != 0 && made_path.to_arc_kept_id == p.to_id;
        const double to_kt = p.to < p.last && p.arc_kt[static_cast<std::size_t>(p.to)] > 0.0
                                 ? p.arc_kt[static_cast<std::size_t>(p.to)]
                                 : flown;
        // The TO's turn with no room for its arc is stepped no faster than
        // its arc is reckoned at: the profile's speed far out, where the
        // aircraft descends and slows before it (stepped at the cruise's
        // 471 kt 56 NM out, not the 382 planned, a 120 degree turn onto a
        // 9 NM leg grew 15 NM as the fix before was sequenced, and the T/D
        // moved 14 NM on). Nor faster than flown: a profile's speed above
        // it is one the aircraft may never gain at its level.
        // Let go of the leg in the turn past the FROM, LNAV comes to the TO
        // on the line it flies straight to it: its turn leaves that line, as
        // it does once LNAV has let go.
        const PathCorner* turned = from >= 1 && direct_to_active != 1 ? &p.from_corner(from) : nullptr;
        const PathSpot to_in = !on_line && turned != nullptr && turned->let_go && turned->next == p.to
                                   ? turned->line_start
                                   : start;
        if (p.to >= 1 && p.to <= active_plan_last)
            p.to_corner =
                corner_of(p.to, to_in, after_to, speed, to_kt, turned,
                          to_kt > flown && descends_by_to_turn(after_to) ? to_kt : std::min(flown, to_kt),
                          to_kt, to_arc_given_up, to_arc_kept,
                          p.to < p.last && p.arc_kt[static_cast<std::size_t>(p.to)] > 0.0 &&
                              !p.arc_stand_in[static_cast<std::size_t>(p.to)]);
        if (descends_by_to_turn(after_to)) p.to_descends_id = p.to_id;
        if (p.to_corner.turned_on || (to_arc_given_up && p.to_corner.past_fix())) p.to_arc_off_id = p.to_id;
        if (from >= 1 && p.from_corner(from).past_fix() && p.to_corner.arc.exists() &&
            (new_to || to_arc_kept))
            p.to_arc_kept_id = p.to_id;
    }
    made_path = std::move(p);
    ++paths_made;
    return made_path;
}

const FlyByArc* arc_flown_now() {
    const int to = to_waypoint_index;
    if (to < 1 || to > active_plan_last || (hold_armed != 0 && holding_active != 0)) return nullptr;
    const LateralPath& p = lateral_path();
    const PathSpot here{aircraft_state.plat, aircraft_state.plon};
    double left = 0.0;
    const int from = previous_place(active_plan, to);
    if (direct_to_active != 1 && from >= 1) {
        const PathCorner& c = p.from_corner(from);
        if (c.exists && c.next == to && on_arc_way(c, here, &left) && left > 0.0 &&
            left < c.arc.length_nm() + c.switch_nm + kTurnFromAircraftNm)
            return &c.arc;
    }
    const PathCorner& c = p.to_corner;
    if (c.exists && on_arc_way(c, here, &left) && left <= c.arc.length_nm()) return &c.arc;
    return nullptr;
}

bool to_passed_on_arc() {
    const FlyByArc* arc = arc_flown_now();
    if (arc == nullptr || arc != &lateral_path().to_corner.arc) return false;
    return arc_progress(*arc, GeoPosition{aircraft_state.plat, aircraft_state.plon}) >=
           arc->length_nm() / 2.0;
}
