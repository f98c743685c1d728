// The lateral path a random flight's aircraft flies on LNAV, as the flights'
// checker reads it on its own (never from the module's path), and the
// example database's approaches as their file writes them.
//
// The rule table, row by row: the first row that applies lays the path.
//   start: the aircraft within kOffLegNm of the active leg (LNAV's reach
//          of a leg it intercepts) joins it abeam; farther off every leg (a
//          route typed anew, a far overshoot) it flies straight to the TO;
//          but one that LNAV sequenced the fix ahead for in a turn past the
//          fix before (a hairpin swung wide of a short leg) more than
//          kJoinAsideNm aside the way into it (the leg; past where the
//          fix's fly-by arc leaves the leg, that arc) steers from where it
//          is, on its heading, for the leg after, as a turn ended aside
//          does, while within kTurnOntoLegNm of that leg (LNAV's reach of a
//          leg it turns onto), and flies straight to the TO farther off (the fix
//          sequenced counts as passed where it stands, never flown back to);
//          and one still in the turn past the leg's start (its fix crossed),
//          or one more than kJoinAsideNm aside the active leg within
//          kOffLegNm of it, heading more than kHeadingAwayDeg off the leg's
//          course abeam it (a change of plan left it there), steers onto
//          the active leg from where it is, on its heading, at its turn
//          radius now (a turn flown while the climb speeds it up widens as
//          it goes; swung more than kTurnOntoLegNm aside the leg, LNAV lets
//          it go and turns straight for the TO, as after a direct-to below,
//          until it is sequenced). Before all these: after a direct-to a fix more than
//          kHeadingAwayDeg off the aircraft's heading as it was made and
//          farther than its turn's diameter, the aircraft turns toward the
//          fix the shorter way at its turn radius and flies straight to it
//          from there, until it is sequenced (laid again on the way, from
//          where the aircraft is then).
//   turn:  a fly-by fix turning up to kFlyByMaxDeg (in whole degrees, the
//          part of a degree dropped, as LNAV counts it) is flown on an arc of
//          the aircraft's turn radius tangent to both legs (joined past its
//          start where a turn past the fix before, done turning, joins the
//          leg in short of the fix; the radius as it grows until the
//          aircraft begins the arc); but
//          where half of each leg leaves room only for an arc tighter than
//          kArcHeldShare of that radius LNAV flies none: it sequences the
//          fix kFlyBySwitchNm short of it (halfway along a shorter leg in)
//          and steers onto the next leg as below;
//          a sharper turn, or a fly-over fix, is sequenced kPastFromNm
//          short of the fix and flown as LNAV steers: for the point a
//          look-ahead ahead on the next leg (3 NM within 3.5 NM of it, else
//          5), turning at the aircraft's rate (its heading turned with its
//          track where the meridians turn faster, near a pole), until on that
//          leg (to the next fix when that leg is too short to join); still
//          more than kJoinAsideNm aside at that leg's end, it steers on from
//          there for the leg after (LNAV sequenced the fix on the way); still
//          turning at that leg's end, the turn past the next fix begins
//          there on the heading it has (it decides which way it turns);
//          a fly-by fix LNAV sequences in that turn, still turning (within
//          its arc's reach of the fix but no farther out than
//          kFlyBySwitchNm, the fix ahead), gets no arc: the
//          turn past it begins there on the heading it has, and laid again
//          once sequenced it is steered for from the aircraft (kept while
//          the fix is the TO), unless the aircraft then stands short of
//          where its arc begins, within kJoinAsideNm of the way in and not
//          inside its corner (abeam the leg out, more than kJoinAsideNm off
//          its line): that arc is flown, joined abeam;
//          so does a turn the aircraft has been sequenced for already (the
//          path laid within kPastFromNm of its fix, or the fix sequenced:
//          a fly-by with no room for its arc is sequenced as far out as
//          kFlyBySwitchNm, however short the leg in): from the aircraft.
//   side:  a turn steered for a point is taken the shorter way round to it;
//          nearer straight back than kSideByLegDeg, the shorter way onto
//          the leg's own course abeam the aircraft; within a degree of
//          straight back (LNAV's bug holds whole degrees) to the left.
//   end:   the last entry is flown to.
//   again: a fix listed again where the one before it stands (a leg of no
//          length) is that place: crossed with it, its turn the one from
//          the leg into the place onto the leg out of it.
//   reach: a turn steered at a fix swings out as far from it as where it is
//          sequenced, the chord of the turn at the aircraft's radius (its
//          diameter past 180 degrees) and the join; an arc no farther than
//          where it leaves the leg in, and the join.
// A fix is crossed where the path comes closest to it: the middle of its
// arc, or the point of a turn past it nearest it.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

inline constexpr double kOffLegNm = 10.0;
inline constexpr double kFlyByMaxDeg = 120.0;
inline constexpr double kPastFromNm = 1.5;
inline constexpr double kFlyBySwitchNm = 3.0;
inline constexpr double kArcHeldShare = 0.9;
inline constexpr double kJoinAsideNm = 1.0;
// A join onto a leg past where the next fix's arc begins that comes this
// near the arc is on it there.
inline constexpr double kPickUpArcNm = 0.3;
inline constexpr double kTurnOntoLegNm = 20.0;
inline constexpr double kHeadingAwayDeg = 90.0;
inline constexpr double kSideByLegDeg = 5.0;

class FlownPath {
  public:
    struct Fix {
        double lat = 0.0, lon = 0.0;
        int id = 0;
        bool flyover = false;
    };
    // The path from the aircraft at (lat, lon) over `ahead` (the TO first);
    // `leg_start` is the fix the active leg starts at, null when none.
    // `heading`: the aircraft's true heading now; `sequenced_in_turn`: LNAV
    // sequenced the first fix of `ahead` in a turn past `leg_start`;
    // `turning_past_start`: the aircraft is still in the turn past
    // `leg_start`, which it has crossed; `first_sequenced`: LNAV has
    // sequenced the first fix of `ahead` (its turn not crossed yet);
    // `sequenced_turning`: and the turn before was still turning then (the
    // path laid before had the fix turned_on).
    void build(double lat, double lon, double heading, const Fix* leg_start, const std::vector<Fix>& ahead,
               double radius_nm, bool sequenced_in_turn = false, bool turning_past_start = false,
               bool first_sequenced = false, bool direct_behind = false, bool sequenced_turning = false);
    // Whether the turn at b from the leg from a onto the leg to c is turned
    // past b (not flown by on an arc).
    static bool turned_past(const Fix& a, const Fix& b, const Fix& c);
    // Whether the turn at b is steered at `radius_nm` (turned past b, or a
    // fly-by with no room for its arc), and how far from b it reaches.
    static bool steered(const Fix& a, const Fix& b, const Fix& c, double radius_nm);
    static double reach_nm(const Fix& a, const Fix& b, const Fix& c, double radius_nm);
    bool empty() const { return points_.size() < 2; }
    double length() const { return points_.empty() ? 0.0 : points_.back().along; }
    // NM along the path to the point of it nearest (lat, lon) between
    // `from` and `to` NM along; its distance off the path in `off`.
    double locate(double lat, double lon, double from, double to, double* off) const;
    // NM along the path where fix `id` is crossed; -1 when it is not ahead.
    double crossing(int id) const;
    // Each fix's id and where the path crosses it, in order.
    const std::vector<std::pair<int, double>>& crossings() const { return crossings_; }
    // NM along the path where the arc flown by fix `id` leaves its leg in
    // and joins its leg out; both -1 where the path flies no arc there.
    struct Span {
        double from = -1.0, to = -1.0;
    };
    Span arc_span(int id) const;
    // NM along the path the aircraft stood when it was laid: 0, or as far
    // round an arc it had begun (the path starts where the arc begins).
    double start_nm() const { return start_nm_; }
    // Laid from the aircraft aside the leg into a fix sequenced in a turn
    // past the fix before, steering for the leg after, or aside the active
    // leg heading away from it, steering onto it: LNAV steers so until it
    // sequences the next fix.
    bool joins_aside() const { return joins_aside_; }
    // Laid in the turn past the leg's start swinging farther aside than
    // kTurnOntoLegNm: LNAV let that leg go and flies straight to the TO.
    bool lets_go() const { return lets_go_; }
    // Whether fly-by fix `id` is sequenced still turning in the turn past
    // the fix before, and so flown by no arc.
    bool turned_on(int id) const { return std::find(turned_on_.begin(), turned_on_.end(), id) != turned_on_.end(); }

  private:
    struct Point {
        double lat, lon, along;
    };
    void add(double lat, double lon);
    // build's path over places each listed once.
    void lay(double lat, double lon, double heading, const Fix* leg_start, const std::vector<Fix>& ahead,
             double radius_nm, bool sequenced_in_turn, bool turning_past_start, bool first_sequenced,
             bool direct_behind, bool sequenced_turning);
    // Steered from the last point on `heading` onto the leg from b to c,
    // until on it or near its end: where b was passed nearest, and how far
    // aside the leg it ended.
    struct Steered {
        double heading = 0.0, off = 0.0, crossed = 0.0;
        bool at_end = false, turning = false, sequenced = false, let_go = false;
    };
    // Still turning within `sequence_nm` of c with c ahead, LNAV sequences
    // c there: the steering ends (`sequenced`). With `lets_go` (the turn
    // flown now) it ends swung more than kTurnOntoLegNm aside (`let_go`).
    Steered steer(const Fix& b, const Fix& c, double heading, double radius_nm, double sequence_nm = 0.0,
                  bool lets_go = false);
    // Turned from the last point on `heading` toward `fix` the shorter way
    // until heading for it.
    void turn_toward(const Fix& fix, double heading, double radius_nm);
    // The arc of `radius_nm` round fix `fix` from `tangent_nm` before it on
    // the leg in (true course `in_course` at the fix), turning `turn_deg`;
    // its first `joined_nm` left out (the path joined it there).
    void arc(const Fix& fix, double in_course, double turn_deg, double radius_nm, double tangent_nm,
             double joined_nm = 0.0);
    // A join onto the leg into `fix` that overshot its arc's start by
    // `joined_nm`: cut back to where it came nearest the arc, within
    // kPickUpArcNm of it; how far round the arc that is (`joined_nm` where
    // it came no nearer).
    double arc_met_by_join(const Fix& fix, double in_course, double turn_deg, double radius_nm,
                           double tangent_nm, double joined_nm);
    std::vector<Point> points_;
    std::vector<std::pair<int, double>> crossings_;
    std::vector<std::pair<int, Span>> arcs_;
    std::vector<int> turned_on_;
    double start_nm_ = 0.0;
    bool joins_aside_ = false;
    bool lets_go_ = false;
};

// The aircraft followed along a path: where it stands on it pass by pass.
struct PathTrack {
    FlownPath path;
    double along = 0.0, off = 0.0;
    // Moves on to the aircraft at (lat, lon); the path is searched a little
    // ahead of where it stood, the farther the more it stood off.
    void follow(double lat, double lon);
};

// One leg of an example approach, as the file lists it.
struct ExampleApproachLeg {
    std::string airport, runway, name, fix, role, transition;
    double altitude = 0.0, lat = 0.0, lon = 0.0;
    char altitude_reading = ' '; // '@' at, '+' at or above, '-' at or below
};
const std::vector<ExampleApproachLeg>& example_approach_legs();

// Whether the altitude of `fix` on `approach` at `airport` is one to be at.
bool approach_altitude_is_at(const std::string& airport, const std::string& approach, const std::string& fix);
