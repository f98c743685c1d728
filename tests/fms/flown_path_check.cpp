#include "flown_path_check.h"

#include "fms/math/nav_math.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

struct Polar {
    double nm, course;
};

Polar polar(double lat1, double lon1, double lat2, double lon2) {
    Polar p{0.0, 0.0};
    gc_dist_course(lat1, lon1, lat2, lon2, &p.nm, &p.course);
    return p;
}

// Any angle into [-180, 180): a heading steered round a turn runs on past
// 360 (past 540 turning right from a course east of south), and fmod keeps
// the sign below -540: a right turn still to go read as 226 degrees left.
double wrap180(double deg) {
    deg = std::fmod(deg + 180.0, 360.0);
    return (deg < 0.0 ? deg + 360.0 : deg) - 180.0;
}

// The side a turn of `error` (right positive, wrapped) is taken: within a
// degree of straight back (the bug holds whole degrees, a course short of a
// degree reads 360) the tie goes left, as LNAV leads its bug.
int turn_side(double error) {
    return error < 0.0 || error > 179.0 ? -1 : 1;
}

// The side a turn toward a point on a leg is taken, `onto` the turn onto
// the leg's own course abeam the aircraft: nearer straight back than
// kSideByLegDeg, the shorter turn onto the leg (as above).
int turn_side(double error, double onto) {
    return std::fabs(error) < 180.0 - kSideByLegDeg ? (error < 0.0 ? -1 : 1) : turn_side(onto);
}

// A point beside the line from (lat, lon) along `course`: NM along it and
// to its right.
struct Beside {
    double along, right;
};

Beside beside(double lat, double lon, double course, double plat, double plon) {
    const Polar p = polar(lat, lon, plat, plon);
    const double angle = radians(p.course - course);
    return {p.nm * std::cos(angle), p.nm * std::sin(angle)};
}

// How a turn at a fix is flown: the first row that applies. `room`: the
// share of the aircraft's turn radius an arc within half of each leg has.
enum class Turned { FlyBy, PastAndJoin, SteeredFromSwitch };
struct TurnRule {
    const char* what;
    bool (*applies)(double turn_deg, bool flyover, double room);
    Turned turned;
};
bool fly_by_angle(double turn) {
    return std::floor(std::fabs(turn) + 1e-6) <= kFlyByMaxDeg;
}
const TurnRule kTurnRules[] = {
    {"a fly-over fix: steered onto the next leg from just short of it",
     [](double, bool flyover, double) { return flyover; }, Turned::PastAndJoin},
    {"a fly-by whose legs leave room only for an arc tighter than the aircraft holds: no arc, steered onto "
     "the next leg from where LNAV sequences the fix",
     [](double turn, bool, double room) { return fly_by_angle(turn) && room < kArcHeldShare; },
     Turned::SteeredFromSwitch},
    {"up to 120 whole degrees (LNAV counts the turn so, a hair short of a degree as that degree): an arc "
     "tangent to both legs",
     [](double turn, bool, double) { return fly_by_angle(turn); }, Turned::FlyBy},
    {"sharper (a reversal, a hairpin): steered onto the next leg from just short of it",
     [](double, bool, double) { return true; }, Turned::PastAndJoin},
};

Turned turned(double turn_deg, bool flyover, double room = 1.0) {
    for (const TurnRule& rule : kTurnRules)
        if (rule.applies(turn_deg, flyover, room)) return rule.turned;
    return Turned::PastAndJoin;
}

// The steering onto the next leg: a point this far ahead along it, by how
// far the aircraft stands off it.
struct LookAhead {
    double off_at_most, ahead;
};
const LookAhead kLookAhead[] = {{0.0, 5.0}, {3.5, 3.0}, {1e9, 5.0}};

double look_ahead(double off) {
    for (const LookAhead& row : kLookAhead)
        if (off <= row.off_at_most) return row.ahead;
    return kLookAhead[0].ahead;
}

// The heading the aircraft has after a straight step from (lat1, lon1) to
// (lat2, lon2) on `heading`, less that heading: the great circle's own turn
// against the meridians where it is more than the aircraft turns over the
// step (`most`), none where less, as its heading is kept then. Near a pole
// the meridians turn faster than any turn; a heading kept there circles it.
// The course on arrival is worked out here in full: the navigation course
// reads any course short of a degree as 360, a degree's error on a step.
double meridians_turn(double lat1, double lon1, double lat2, double lon2, double heading, double most) {
    const double f = radians(lat1), t = radians(lat2), dl = radians(lon1 - lon2);
    const double back = std::atan2(std::sin(dl) * std::cos(f),
                                   std::cos(t) * std::sin(f) - std::sin(t) * std::cos(f) * std::cos(dl));
    const double turned = wrap180(degrees(back) + 180.0 - heading);
    return std::fabs(turned) > most ? turned : 0.0;
}

// How far aside the way into `to` from `a` (on to `c`) an aircraft at (lat,
// lon) stands: off the leg in, or where the TO is flown by on an arc and the
// aircraft stands past where it leaves the leg in, off that arc (bending away
// from the leg's line, it runs farther from an aircraft beside that line),
// and off the leg out past the arc's end.
double aside_way_in(const FlownPath::Fix& a, const FlownPath::Fix& to, const FlownPath::Fix& c, double lat,
                    double lon, double radius_nm) {
    const Polar back = polar(to.lat, to.lon, a.lat, a.lon);
    const Polar out = polar(to.lat, to.lon, c.lat, c.lon);
    const double in_course = back.course + 180.0;
    const Beside me = beside(a.lat, a.lon, polar(a.lat, a.lon, to.lat, to.lon).course, lat, lon);
    const double turn = wrap180(out.course - in_course);
    const double half = std::tan(radians(std::fabs(turn)) / 2.0);
    const double t = std::min({radius_nm * half, 0.5 * back.nm, 0.5 * out.nm});
    const double room = half > 1e-6 && t >= 1e-3 && radius_nm > 0.0 ? t / half / radius_nm : 1.0;
    if (half < 1e-6 || t < 1e-3 || turned(turn, to.flyover, room) != Turned::FlyBy)
        return std::fabs(me.right);
    const double side = turn < 0.0 ? -1.0 : 1.0, r = t / half;
    double s_lat = 0.0, s_lon = 0.0, c_lat = 0.0, c_lon = 0.0;
    gc_destination_point(to.lat, to.lon, back.course, t, &s_lat, &s_lon);
    gc_destination_point(s_lat, s_lon, in_course + 90.0 * side, r, &c_lat, &c_lon);
    const Polar from_centre = polar(c_lat, c_lon, lat, lon);
    const double round = side * wrap180(from_centre.course - polar(c_lat, c_lon, s_lat, s_lon).course);
    if (round < 0.0) return std::fabs(me.right);
    if (round > std::fabs(turn)) return std::fabs(beside(to.lat, to.lon, out.course, lat, lon).right);
    return std::fabs(from_centre.nm - r);
}

// The course of the leg from `a` to `b` abeam a point `along` NM from `a`
// (at its ends beyond them): near a pole the course at the leg's start is
// no measure of a heading miles down the leg.
double course_abeam(const FlownPath::Fix& a, const FlownPath::Fix& b, double along) {
    const Polar leg = polar(a.lat, a.lon, b.lat, b.lon);
    const double at = std::clamp(along, 0.0, leg.nm);
    if (leg.nm - at < 0.1) return polar(b.lat, b.lon, a.lat, a.lon).course + 180.0;
    double lat = a.lat, lon = a.lon;
    if (at > 0.0) gc_destination_point(a.lat, a.lon, leg.course, at, &lat, &lon);
    return polar(lat, lon, b.lat, b.lon).course;
}

struct TurnAt {
    double turn = 0.0, in_nm = 0.0, tangent = 0.0;
    Turned how = Turned::FlyBy;
};
TurnAt turn_at(const FlownPath::Fix& a, const FlownPath::Fix& b, const FlownPath::Fix& c, double radius_nm) {
    const Polar back = polar(b.lat, b.lon, a.lat, a.lon);
    const Polar out = polar(b.lat, b.lon, c.lat, c.lon);
    TurnAt at;
    at.turn = wrap180(out.course - back.course - 180.0);
    at.in_nm = back.nm;
    const double half = std::tan(radians(std::fabs(at.turn)) / 2.0);
    at.tangent = std::min({radius_nm * half, 0.5 * back.nm, 0.5 * out.nm});
    const double room =
        half > 1e-6 && at.tangent >= 1e-3 && radius_nm > 0.0 ? at.tangent / half / radius_nm : 1.0;
    at.how = turned(at.turn, b.flyover, room);
    return at;
}

// How far from b LNAV sequences b still turning in the turn before: its
// arc's reach (where the arc leaves the leg in), but no farther out than its
// switching distance, which LNAV sequences by off the arc (a 106 degree
// fly-by's arc reached 10 NM out at FL360; LNAV sequenced it 3 NM out and
// turned on till then); 0 where b is flown by no arc.
double fly_by_sequence_nm(const FlownPath::Fix& a, const FlownPath::Fix& b, const FlownPath::Fix& c,
                          double radius_nm) {
    const TurnAt at = turn_at(a, b, c, radius_nm);
    return at.how == Turned::FlyBy && at.tangent >= 1e-3 ? std::min(at.tangent, kFlyBySwitchNm) : 0.0;
}

} // namespace

void FlownPath::add(double lat, double lon) {
    double along = 0.0;
    if (!points_.empty()) {
        const Point& last = points_.back();
        const double step = polar(last.lat, last.lon, lat, lon).nm;
        if (step < 1e-3) return;
        along = last.along + step;
    }
    points_.push_back({lat, lon, along});
}

void FlownPath::arc(const Fix& fix, double in_course, double turn_deg, double radius_nm, double tangent_nm,
                    double joined_nm) {
    // Laid flat about the fix (NM east and north as the courses from it
    // read), where both legs are straight: stepped on by true heading from
    // point to point, an arc near a pole wound round it (meridians there
    // turn a straight line's heading by as much as the turn).
    const double side = turn_deg < 0.0 ? -1.0 : 1.0;
    const double sx = -tangent_nm * std::sin(radians(in_course)),
                 sy = -tangent_nm * std::cos(radians(in_course));
    const double cx = sx + radius_nm * std::sin(radians(in_course + 90.0 * side));
    const double cy = sy + radius_nm * std::cos(radians(in_course + 90.0 * side));
    const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(turn_deg) / 5.0)));
    for (int k = 1; k <= steps; ++k) {
        if (radius_nm * radians(std::fabs(turn_deg)) * k / steps <= joined_nm) continue;
        const double bearing = in_course - 90.0 * side + turn_deg * k / steps;
        const double x = cx + radius_nm * std::sin(radians(bearing));
        const double y = cy + radius_nm * std::cos(radians(bearing));
        double lat = fix.lat, lon = fix.lon;
        if (std::hypot(x, y) > 1e-6)
            gc_destination_point(fix.lat, fix.lon, degrees(std::atan2(x, y)), std::hypot(x, y), &lat, &lon);
        add(lat, lon);
    }
}

double FlownPath::arc_met_by_join(const Fix& fix, double in_course, double turn_deg, double radius_nm,
                                  double tangent_nm, double joined_nm) {
    const double side = turn_deg < 0.0 ? -1.0 : 1.0;
    const double cx = -tangent_nm * std::sin(radians(in_course)) +
                      radius_nm * std::sin(radians(in_course + 90.0 * side));
    const double cy = -tangent_nm * std::cos(radians(in_course)) +
                      radius_nm * std::cos(radians(in_course + 90.0 * side));
    // Flat about the fix, as the arc is laid: a point's place about the
    // arc's centre.
    const auto about = [&](const Point& p, double* bearing) {
        const Polar at = polar(fix.lat, fix.lon, p.lat, p.lon);
        const double x = at.nm * std::sin(radians(at.course)) - cx, y = at.nm * std::cos(radians(at.course)) - cy;
        *bearing = degrees(std::atan2(x, y));
        return std::hypot(x, y);
    };
    // Over the stretch the join overshot the arc's start by: where it came
    // nearest the arc.
    const double back_to = points_.back().along - joined_nm;
    std::size_t nearest = points_.size();
    double least = kPickUpArcNm, bearing = 0.0;
    for (std::size_t k = points_.size(); k-- > 0 && points_[k].along >= back_to;) {
        double b = 0.0;
        const double off = std::fabs(about(points_[k], &b) - radius_nm);
        if (off <= least) least = off, nearest = k, bearing = b;
    }
    if (nearest + 1 >= points_.size()) return joined_nm;
    points_.resize(nearest + 1);
    const double turned = std::fabs(wrap180(bearing - (in_course - 90.0 * side)));
    return std::clamp(radius_nm * radians(turned), 0.0, radius_nm * radians(std::fabs(turn_deg)));
}

FlownPath::Steered FlownPath::steer(const Fix& b, const Fix& c, double heading, double radius_nm,
                                    double sequence_nm, bool lets_go) {
    const Polar out = polar(b.lat, b.lon, c.lat, c.lon);
    Steered s;
    s.heading = heading;
    double nearest = polar(b.lat, b.lon, points_.back().lat, points_.back().lon).nm;
    s.crossed = points_.back().along;
    // Stepped finely, laid every kTurnPointEvery steps (the path is
    // searched pass after pass: a point every 0.05 NM made it slow).
    const double step = 0.05, most = degrees(step / radius_nm);
    constexpr int kTurnPointEvery = 5;
    double at_lat = points_.back().lat, at_lon = points_.back().lon;
    int unlaid = 0;
    // Steering that never settles ends after a turn and a half at the
    // radius (40 NM at least): a hairpin at 516 kt turned 290 degrees over
    // 42 NM onto its leg; cut at 40, the path ran on straight to the next
    // fix, 3 NM aside the leg flown.
    const double longest = std::max(40.0, radians(540.0) * radius_nm);
    int side = 0;
    for (double flown = 0.0; flown < longest; flown += step) {
        const Beside me = beside(b.lat, b.lon, out.course, at_lat, at_lon);
        s.off = std::fabs(me.right);
        const double to_fix = polar(b.lat, b.lon, at_lat, at_lon).nm;
        if (to_fix < nearest) nearest = to_fix, s.crossed = points_.back().along + unlaid * step;
        const double ahead = out.nm - polar(at_lat, at_lon, c.lat, c.lon).nm + look_ahead(s.off);
        double p_lat = 0.0, p_lon = 0.0;
        gc_destination_point(b.lat, b.lon, out.course, ahead, &p_lat, &p_lon);
        double error = wrap180(polar(at_lat, at_lon, p_lat, p_lon).course - s.heading);
        // Past the tail the turn keeps its side, as LNAV leads its bug.
        if (std::fabs(error) <= 150.0) {
            side = 0;
        } else {
            if (side == 0) side = turn_side(error, wrap180(course_abeam(b, c, me.along) - s.heading));
            if ((error < 0.0 ? -1 : 1) != side) error += side * 360.0;
        }
        s.at_end = me.along >= out.nm - 0.5;
        s.turning = s.off >= 0.05 || std::fabs(error) >= 2.0;
        // Swung farther aside than LNAV's reach of a leg it turns onto,
        // LNAV lets the leg go and flies straight to its end from there.
        if (lets_go && s.off > kTurnOntoLegNm && !s.at_end) {
            s.let_go = true;
            break;
        }
        if (sequence_nm > 0.0 && s.turning) {
            const Polar to_c = polar(at_lat, at_lon, c.lat, c.lon);
            s.sequenced = to_c.nm < sequence_nm && std::fabs(wrap180(to_c.course - s.heading)) <= 90.0;
            if (s.sequenced) break;
        }
        if (s.at_end || !s.turning) break;
        s.heading += std::clamp(error, -most, most);
        const double was_lat = at_lat, was_lon = at_lon;
        gc_destination_point(at_lat, at_lon, s.heading, step, &at_lat, &at_lon);
        s.heading += meridians_turn(was_lat, was_lon, at_lat, at_lon, s.heading, most);
        if (++unlaid < kTurnPointEvery) continue;
        const std::size_t count = points_.size();
        add(at_lat, at_lon);
        if (points_.size() == count) break;
        unlaid = 0;
    }
    if (unlaid > 0) add(at_lat, at_lon);
    return s;
}

void FlownPath::turn_toward(const Fix& fix, double heading, double radius_nm) {
    const double step = 0.05, most = degrees(step / radius_nm);
    double at_lat = points_.back().lat, at_lon = points_.back().lon;
    const double side = turn_side(wrap180(polar(at_lat, at_lon, fix.lat, fix.lon).course - heading));
    int unlaid = 0;
    for (double turned = 0.0; turned < 360.0; turned += most) {
        double error = wrap180(polar(at_lat, at_lon, fix.lat, fix.lon).course - heading);
        if (turned == 0.0 && error * side < 0.0) error += side * 360.0; // straight behind: the tie's side
        if (error * side <= most) break;
        heading += side * most;
        gc_destination_point(at_lat, at_lon, heading, step, &at_lat, &at_lon);
        if (++unlaid < 5) continue;
        add(at_lat, at_lon);
        unlaid = 0;
    }
    if (unlaid > 0) add(at_lat, at_lon);
}

void FlownPath::build(double lat, double lon, double heading_now, const Fix* leg_start,
                      const std::vector<Fix>& listed, double radius_nm, bool sequenced_in_turn,
                      bool turning_past_start, bool first_sequenced, bool direct_behind,
                      bool sequenced_turning) {
    // A fix listed again where the one before it stands (a leg of no length)
    // has no course to steer onto: LNAV sequences it on the next pass and
    // turns from the leg into the place onto the leg out of it. Laid as the
    // one place, it is crossed where that is (steered onto as a leg, the
    // turn still under way at it skipped the whole leg after it).
    std::vector<Fix> ahead;
    std::vector<std::vector<int>> also; // ids listed again at each place of `ahead`
    for (const Fix& f : listed) {
        if (!ahead.empty() && polar(ahead.back().lat, ahead.back().lon, f.lat, f.lon).nm < 1e-3) {
            ahead.back().flyover = ahead.back().flyover || f.flyover;
            also.back().push_back(f.id);
            continue;
        }
        ahead.push_back(f);
        also.emplace_back();
    }
    lay(lat, lon, heading_now, leg_start, ahead, radius_nm, sequenced_in_turn, turning_past_start,
        first_sequenced, direct_behind, sequenced_turning);
    std::vector<std::pair<int, double>> crossings;
    for (const auto& [id, along] : crossings_) {
        crossings.push_back({id, along});
        const auto place = std::find_if(ahead.begin(), ahead.end(), [id = id](const Fix& f) { return f.id == id; });
        if (place != ahead.end())
            for (const int again : also[static_cast<std::size_t>(place - ahead.begin())])
                crossings.push_back({again, along});
    }
    crossings_ = std::move(crossings);
}

void FlownPath::lay(double lat, double lon, double heading_now, const Fix* leg_start,
                    const std::vector<Fix>& ahead, double radius_nm, bool sequenced_in_turn,
                    bool turning_past_start, bool first_sequenced, bool direct_behind,
                    bool sequenced_turning) {
    points_.clear();
    crossings_.clear();
    arcs_.clear();
    turned_on_.clear();
    start_nm_ = 0.0;
    joins_aside_ = lets_go_ = false;
    if (ahead.empty()) return;
    const Fix& to = ahead.front();
    // Start: abeam on the active leg, or straight from the aircraft.
    bool on_leg = false, joining = false, turning = false, steered = false;
    std::size_t first = 0; // the first fix of `ahead` the path flies to
    double heading = 0.0;  // where a turn past a fix ended aside its leg out
    if (direct_behind) {
        add(lat, lon);
        turn_toward(to, heading_now, radius_nm);
    } else if (leg_start != nullptr) {
        const Polar leg = polar(leg_start->lat, leg_start->lon, to.lat, to.lon);
        const Beside me = beside(leg_start->lat, leg_start->lon, leg.course, lat, lon);
        // Sequenced in a turn past the leg's start, well aside the leg: it
        // steers for the leg after from where it is while within its reach
        // of that leg, however far off the leg in (swung wide of a hairpin,
        // 18 NM off the leg in and 12 off the leg after); beyond that reach
        // it flies straight to the TO, the fix passed where it stands.
        // Aside the way into the TO, round its arc where it stands past the
        // arc's start (0.97 NM off the leg's line was 1.0 off the arc LNAV
        // never flew: it steered from where it was).
        const double aside = sequenced_in_turn && ahead.size() > 1
                                 ? aside_way_in(*leg_start, to, ahead[1], lat, lon, radius_nm)
                                 : std::fabs(me.right);
        const Beside after =
            sequenced_in_turn && ahead.size() > 1
                ? beside(to.lat, to.lon, polar(to.lat, to.lon, ahead[1].lat, ahead[1].lon).course, lat, lon)
                : Beside{0.0, 0.0};
        // Sequenced still turning, it steers so however near the way in;
        // but short of where the TO's arc begins and within reach of the
        // way in, LNAV picks that arc up (steered onto from abeam on a leg
        // ending 0.01 NM short of the fix, the path ran inside the arc flown
        // and the T/D measured on it stood 0.07 NM farther). Not from inside
        // the TO's corner (abeam the leg out, more than kJoinAsideNm off its
        // line): it turns on from there, as it would swing back out to the
        // leg in for the arc (0.27 NM inside an 85 degree turn's leg in,
        // 0.85 NM short of the arc, it turned at once and rolled out 0.6 NM
        // inside the arc laid).
        const bool inside_corner = after.along >= 0.0 && std::fabs(after.right) > kJoinAsideNm;
        const bool turned_on_to =
            sequenced_turning && ahead.size() > 1 && (aside > kJoinAsideNm || inside_corner || [&] {
                const TurnAt at = turn_at(*leg_start, to, ahead[1], radius_nm);
                return at.how != Turned::FlyBy || polar(lat, lon, to.lat, to.lon).nm <= at.tangent;
            }());
        if (sequenced_in_turn && ahead.size() > 1 && (aside > kJoinAsideNm || turned_on_to) &&
            std::fabs(after.right) <= kTurnOntoLegNm) {
            add(lat, lon);
            heading = heading_now, joining = joins_aside_ = true;
            if (turned_on_to) turned_on_.push_back(to.id);
        } else if (sequenced_in_turn && ahead.size() > 1 && aside > kJoinAsideNm) {
            add(lat, lon);
            crossings_.push_back({to.id, 0.0});
            first = 1;
        } else if (leg.nm > 0.1 &&
                   (turning_past_start ||
                    (std::fabs(me.right) > kJoinAsideNm && std::fabs(me.right) <= kOffLegNm &&
                     me.along <= leg.nm &&
                     std::fabs(wrap180(heading_now - course_abeam(*leg_start, to, me.along))) >
                         kHeadingAwayDeg))) {
            // Still in the turn past the leg's start, or heading away from
            // the leg well aside it (a change of plan left it there; the
            // leg's course read abeam the aircraft, as near a pole the course
            // at its start is no measure): steered onto the leg from where it
            // is (the start's crossing is behind it), held as far as LNAV's
            // reach of a leg it turns onto. At the leg's start LNAV holds such
            // a turn only where the path steps it (a direct-to a fix behind,
            // 171 degrees round, was let go 10 NM out): laid abeam there.
            joins_aside_ = !turning_past_start;
            add(lat, lon);
            const Steered s =
                steer(*leg_start, to, heading_now, radius_nm,
                      ahead.size() > 1 ? fly_by_sequence_nm(*leg_start, to, ahead[1], radius_nm) : 0.0,
                      true);
            if (s.let_go) turn_toward(to, s.heading, radius_nm), lets_go_ = true;
            joining = s.at_end && s.off > kJoinAsideNm, heading = s.heading;
            turning = (s.at_end && s.turning) || s.sequenced;
            if (s.sequenced) joining = false, turned_on_.push_back(to.id);
            on_leg = steered = true;
        } else if (leg.nm > 0.1 && std::fabs(me.right) <= kOffLegNm && me.along <= leg.nm) {
            double on_lat = 0.0, on_lon = 0.0;
            // On the leg's course unrounded: read within a degree east of
            // north as 360, a leg 0.96 degrees east was laid along its
            // start's meridian, 0.4 NM beside the aircraft 25 NM out.
            gc_destination_point(leg_start->lat, leg_start->lon,
                                 gc_true_course(leg_start->lat, leg_start->lon, to.lat, to.lon),
                                 std::max(0.0, me.along), &on_lat, &on_lon);
            add(on_lat, on_lon);
            on_leg = true;
        }
    }
    if (!on_leg && !joining && first == 0 && !direct_behind) add(lat, lon);
    if (on_leg && !steered && ahead.size() > 1 &&
        (first_sequenced || polar(lat, lon, to.lat, to.lon).nm <= kPastFromNm)) {
        const Polar back = polar(to.lat, to.lon, leg_start->lat, leg_start->lon);
        const Polar out = polar(to.lat, to.lon, ahead[1].lat, ahead[1].lon);
        const double turn = wrap180(out.course - back.course - 180.0);
        const double half = std::tan(radians(std::fabs(turn)) / 2.0);
        const double t = std::min({radius_nm * half, 0.5 * back.nm, 0.5 * out.nm});
        const double room = half > 1e-6 && t >= 1e-3 && radius_nm > 0.0 ? t / half / radius_nm : 1.0;
        if (turned(turn, to.flyover, room) != Turned::FlyBy) {
            points_.clear();
            add(lat, lon);
            heading = heading_now, turning = true;
        }
    }
    for (std::size_t k = first; k < ahead.size(); ++k) {
        const Fix& b = ahead[k];
        const Point from = points_.back();
        if (k + 1 == ahead.size()) {
            add(b.lat, b.lon);
            crossings_.push_back({b.id, points_.back().along});
            break;
        }
        const Fix& c = ahead[k + 1];
        const Polar back = polar(b.lat, b.lon, from.lat, from.lon);
        const Polar out = polar(b.lat, b.lon, c.lat, c.lon);
        const double in_course = back.course + 180.0;
        const double turn = back.nm < 1e-3 ? 0.0 : wrap180(out.course - in_course);
        // Within half of each leg, the leg in measured from its fix (not
        // from where the path starts on it: laid within the arc's reach, the
        // arc is the one LNAV flies, not one tightened to fit).
        const Fix* before = k > first ? &ahead[k - 1] : on_leg ? leg_start : nullptr;
        const double in_nm = before != nullptr ? polar(b.lat, b.lon, before->lat, before->lon).nm : back.nm;
        const double half = std::tan(radians(std::fabs(turn)) / 2.0);
        const double t = std::min({radius_nm * half, 0.5 * in_nm, 0.5 * out.nm});
        const double room = half > 1e-6 && t >= 1e-3 && radius_nm > 0.0 ? t / half / radius_nm : 1.0;
        // LNAV tells the kind of turn by the legs, not by where the path
        // stands short of the fix: a join still turning onto the leg in,
        // 0.5 NM short of a 137 degree turn and 0.25 NM aside, read it as a
        // 110 degree fly-by, and the path cut 7 NM of the turn flown.
        const Turned how = [&] {
            if (before == nullptr || back.nm < 1e-3) return turned(turn, b.flyover, room);
            const double leg_turn =
                wrap180(out.course - polar(b.lat, b.lon, before->lat, before->lon).course - 180.0);
            const double leg_half = std::tan(radians(std::fabs(leg_turn)) / 2.0);
            const double leg_t = std::min({radius_nm * leg_half, 0.5 * in_nm, 0.5 * out.nm});
            return turned(leg_turn, b.flyover,
                          leg_half > 1e-6 && leg_t >= 1e-3 && radius_nm > 0.0 ? leg_t / leg_half / radius_nm
                                                                              : 1.0);
        }();
        if (!joining && how == Turned::FlyBy && !turned_on(b.id)) {
            if (half < 1e-6 || t < 1e-3) {
                add(b.lat, b.lon);
                crossings_.push_back({b.id, points_.back().along});
                continue;
            }
            const double r = t / half;
            double s_lat = 0.0, s_lon = 0.0;
            gc_destination_point(b.lat, b.lon, back.course, t, &s_lat, &s_lon);
            // Begun on the arc already: from where the arc begins.
            const bool round_arc = k == first && points_.size() == 1 && t > back.nm;
            if (round_arc) points_.clear();
            // Joined past where the arc begins (a turn past the fix before
            // steered onto a leg shorter than its join): the arc goes on
            // from there, never back to its start (a spur that lengthened
            // everything after it by twice the overshoot).
            double joined = round_arc ? 0.0 : std::max(0.0, t - back.nm);
            // The join met the arc on its way onto the leg: LNAV picks the
            // arc up there. Stepped on to the leg's line and then across to
            // the arc, the path ran 0.5 NM longer than flown (2.8 NM past
            // where a 120 degree arc began; the join came within 0.06 NM of
            // it).
            if (joined > 0.0) joined = arc_met_by_join(b, in_course, turn, r, t, joined);
            if (joined <= 0.0) add(s_lat, s_lon);
            const double arc_from = points_.back().along;
            crossings_.push_back(
                {b.id, arc_from + std::max(0.0, r * radians(std::fabs(turn)) / 2.0 - joined)});
            arc(b, in_course, turn, r, t, joined);
            arcs_.push_back({b.id, {arc_from, points_.back().along}});
            if (round_arc) {
                double unused = 0.0;
                start_nm_ = locate(lat, lon, 0.0, points_.back().along, &unused);
            }
            turning = false;
            continue;
        }
        // Sequenced kPastFromNm short of the fix, then steered for a point
        // ahead on the next leg, turning at the most rate, until on it.
        // Still aside a leg too short to join, the aircraft sequences its
        // end on the way and steers on for the leg after from where it is.
        if (!joining && !turning) {
            const double short_of =
                how == Turned::SteeredFromSwitch ? std::min(kFlyBySwitchNm, 0.5 * in_nm) : kPastFromNm;
            if (back.nm > short_of) {
                double s_lat = 0.0, s_lon = 0.0;
                gc_destination_point(b.lat, b.lon, back.course, short_of, &s_lat, &s_lon);
                add(s_lat, s_lon);
            }
            heading = in_course;
        }
        const Steered s = steer(b, c, heading, radius_nm,
                                k + 2 < ahead.size() ? fly_by_sequence_nm(b, c, ahead[k + 2], radius_nm) : 0.0);
        crossings_.push_back({b.id, s.crossed});
        joining = s.at_end && s.off > kJoinAsideNm, heading = s.heading;
        turning = (s.at_end && s.turning) || s.sequenced;
        if (s.sequenced) joining = false, turned_on_.push_back(c.id);
    }
}

bool FlownPath::steered(const Fix& a, const Fix& b, const Fix& c, double radius_nm) {
    return turn_at(a, b, c, radius_nm).how != Turned::FlyBy;
}

double FlownPath::reach_nm(const Fix& a, const Fix& b, const Fix& c, double radius_nm) {
    const TurnAt at = turn_at(a, b, c, radius_nm);
    if (at.how == Turned::FlyBy) return at.tangent + kJoinAsideNm;
    const double short_of =
        at.how == Turned::SteeredFromSwitch ? std::min(kFlyBySwitchNm, 0.5 * at.in_nm) : kPastFromNm;
    const double chord = 2.0 * radius_nm * std::sin(radians(std::min(std::fabs(at.turn), 180.0)) / 2.0);
    return short_of + chord + kJoinAsideNm;
}

bool FlownPath::turned_past(const Fix& a, const Fix& b, const Fix& c) {
    const Polar back = polar(b.lat, b.lon, a.lat, a.lon);
    const Polar out = polar(b.lat, b.lon, c.lat, c.lon);
    return turned(wrap180(out.course - back.course - 180.0), b.flyover) != Turned::FlyBy;
}

double FlownPath::locate(double lat, double lon, double from, double to, double* off) const {
    double best_along = from, best_off = 1e9;
    if (points_.size() < 2) {
        *off = best_off;
        return best_along;
    }
    auto first = std::lower_bound(points_.begin(), points_.end(), from,
                                  [](const Point& p, double a) { return p.along < a; });
    std::size_t i = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, first - points_.begin() - 1));
    for (; i + 1 < points_.size() && points_[i].along <= to; ++i) {
        const Point& p = points_[i];
        const Point& q = points_[i + 1];
        const double length = q.along - p.along;
        const Polar seg = polar(p.lat, p.lon, q.lat, q.lon);
        const Beside b = beside(p.lat, p.lon, seg.course, lat, lon);
        double along = b.along, o = std::fabs(b.right);
        if (along < 0.0) {
            along = 0.0;
            o = polar(p.lat, p.lon, lat, lon).nm;
        } else if (along > length) {
            along = length;
            o = polar(q.lat, q.lon, lat, lon).nm;
        }
        if (o < best_off) {
            best_off = o;
            best_along = p.along + along;
        }
    }
    *off = best_off;
    return best_along;
}

double FlownPath::crossing(int id) const {
    for (const auto& [fix, along] : crossings_)
        if (fix == id) return along;
    return -1.0;
}

FlownPath::Span FlownPath::arc_span(int id) const {
    for (const auto& [fix, span] : arcs_)
        if (fix == id) return span;
    return {};
}

void PathTrack::follow(double lat, double lon) {
    if (path.empty()) return;
    // As far ahead as the aircraft may stand off the path: a turn cut
    // short comes back onto it farther on, but never onto a leg beside it
    // much farther along (the way back from a hairpin).
    double o = 0.0;
    const double a = path.locate(lat, lon, along - 0.3, along + 1.5 + 2.0 * off, &o);
    along = std::max(along, a), off = o;
}

const std::vector<ExampleApproachLeg>& example_approach_legs() {
    static std::vector<ExampleApproachLeg> legs;
    if (!legs.empty()) return legs;
    std::ifstream file(std::string(ORVEX_SOURCE_DIR) + "/examples/sim/orvex/navdata/apps.txt");
    std::string line, airport;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == ';') continue;
        if (line[0] == '[') {
            airport = line.substr(1, line.find(']') - 1);
            continue;
        }
        std::istringstream in(line);
        ExampleApproachLeg leg;
        int reading = 32, speed = 32;
        leg.airport = airport;
        in >> leg.runway >> leg.name >> leg.fix >> leg.role >> leg.altitude >> leg.lat >> leg.lon >>
            leg.transition >> reading >> speed;
        if (!in) continue;
        leg.altitude_reading = static_cast<char>(reading);
        legs.push_back(leg);
    }
    return legs;
}

bool approach_altitude_is_at(const std::string& airport, const std::string& approach,
                             const std::string& fix) {
    for (const ExampleApproachLeg& leg : example_approach_legs())
        if (leg.airport == airport && leg.name == approach && leg.fix == fix)
            return leg.altitude_reading == '@';
    return false;
}
