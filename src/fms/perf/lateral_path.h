// The turns of the active route as LNAV flies them, as one value: at each
// place the switching distance it sequences the place at, where it leaves the
// leg in and joins the leg out, and what it saves on the legs between. Made
// once when the route, the TO, the direct-to, the switching settings or the
// speed the turns are reckoned at change; every measure along the flown path
// (flown_route.h) reads it, so none works a turn out again pass after pass.
#pragma once

#include "fms/guidance/lateral_guidance.h"

#include <cstdint>
#include <vector>

struct PathSpot {
    double lat = 0.0;
    double lon = 0.0;
};

// A point of a turn past a place, as LNAV steers it.
struct TurnStep {
    PathSpot at;
    double heading = 0.0; // true
    double flown = 0.0;   // NM from where the place was sequenced
};

// The turn at a place between its leg in and its leg out, cut on the chord
// from a_point (`a` before the place on the leg in) to b_point (`b` along the
// leg out). Past a right angle the turn itself takes back what the chord
// saves, up to all of it in a reversal, unless the aircraft turns inside the
// legs: `kept` is the share of the saving it keeps.
struct PathCorner {
    bool exists = false;
    int index = -1;          // the place
    int next = -1;           // the place after it
    PathSpot from;           // where its leg in starts
    double in_nm = 0.0;      // its leg in
    double out_nm = 0.0;     // its leg out
    double in_course = 0.0;  // true, where the leg in starts
    double out_course = 0.0; // true, at the place
    double turn_deg = 0.0;   // 0..180
    double switch_nm = 0.0;  // LNAV sequences the place this far before it
    PathSpot a_point, b_point;
    double a = 0.0;
    double b = 0.0;
    double chord = 0.0;
    double kept = 1.0;
    // A fly-by turn flown on its arc (a and b its tangent distance); no arc
    // where it is cut on its chord.
    FlyByArc arc;
    // The FROM's arc the aircraft is not flying: its TO sequenced in the join
    // after a turn past the place before, off the arc's way. LNAV joins the
    // leg out from aside instead (on_arc_way is false for it).
    bool arc_off = false;
    // A turn past the place (too sharp to fly by): LNAV sequences it `a`
    // before it and steers onto the leg out, established `b` along it after
    // `turn_nm`; it passes the place (nearest) `passed_nm` into the turn.
    // -1 for a corner cut on its chord.
    double turn_nm = -1.0;
    double passed_nm = -1.0;
    std::vector<TurnStep> steps;
    // Ended at the leg out's end still off it (a leg too short to join):
    // what the aircraft flies joining the leg after beyond its progress
    // along it (below 0 where the join cuts inside the corner there).
    double join_extra = 0.0;
    std::vector<TurnStep> join_steps; // that join, from the turn's end
    int join_to = -1;                 // the place it flies to then
    bool from_aircraft = false;       // stepped from where the aircraft turned it
    double stepped_radius_nm = 0.0;   // the turn radius it was stepped at from there
    // Sequenced in the turn past the place before, still turning (no room
    // left for its arc): stepped from there, on the heading there.
    bool turned_on = false;
    // Swung wider of the leg out than LNAV's reach of it in the turn flown
    // now: LNAV lets it go and flies straight to its end from `line_start`.
    bool let_go = false;
    PathSpot line_start;
    // How far into it the aircraft was found last (the turn being flown).
    mutable double last_progress = 0.0;
    // How far the aircraft has turned since the turn began (right positive,
    // not wrapped: a reversal flown past 180 degrees is still the way it
    // began), the most it turned the way stepped, and its heading when last
    // seen (the turn being flown).
    mutable double turned_deg = 0.0;
    mutable double most_turned_deg = 0.0;
    mutable double seen_heading = 0.0;
    mutable bool seen = false;
    // The steps laid flat about the place (turn_progress), made when first
    // matched: x east, y north of it, the heading on that measure.
    struct FlatStep {
        double x = 0.0, y = 0.0, heading = 0.0;
    };
    mutable std::vector<FlatStep> flat_steps;
    bool past_fix() const { return turn_nm >= 0.0; }

    // What the aircraft saves on the legs by the corner (NM); none where the
    // route runs on straight (the chord's rounding is no cut). A turn past
    // the place may fly more than the legs: a cut below 0.
    double cut() const;
    // What it flies from a_point to b_point.
    double flown() const { return a + b - cut(); }
    bool turns_back() const { return kept < 1.0; }
};

struct LateralPath {
    std::uint64_t key = 0;
    double flown_kt = 0.0; // the speed the FROM's turn is reckoned at
    // By plan index: the speed each turn ahead is reckoned at (where the
    // profile has the aircraft there).
    std::vector<double> arc_kt;
    // By plan index: reckoned where the profile had no speed for the turn
    // (an entry new to it), standing in until it has one.
    std::vector<bool> arc_stand_in;
    bool built = false;
    int to = -1;
    int to_id = 0; // the TO's entry: a change may put another one at its index
    int last = -1;
    // By plan index: the turn at each place after the place before it (none
    // at the origin, the last place, or a place with no place after it).
    std::vector<PathCorner> corners;
    // The TO's turn after the active leg (from a direct-to's origin, or the
    // place before it).
    PathCorner to_corner;
    // The turn past the FROM as the aircraft flies it from where it was
    // when the path was made (none when it turns no such turn).
    PathCorner from_turn;
    // The FROM (entry id) whose arc is off (PathCorner::arc_off), kept while
    // the TO stays; 0 for none.
    int arc_off_from_id = 0;
    // The TO (entry id) whose arc LNAV gave up, sequencing it in the turn
    // past the FROM still turning (PathCorner::turned_on): it turns past it
    // while the TO stays (until on the arc's way, the turn before joined
    // short of it), and the turn is stepped from the aircraft as it
    // sequences it. And the TO whose arc was laid after the turn past the
    // FROM as the TO was first laid: kept so while the TO stays. 0 for none.
    int to_arc_off_id = 0;
    int to_arc_kept_id = 0;
    // The TO (entry id) whose turn the descent begins short of, reckoned at
    // the profile's speed: so while it stays, the descent begun. 0 for none.
    int to_descends_id = 0;
    // The TO flown straight to (entry id; 0 for none) and where that line
    // began: its turn leaves the line, and so does the FROM's once LNAV
    // sequenced it on the way (kept while the TO stays).
    int line_to_id = 0, line_from_id = 0;
    PathSpot line_to_start, line_from_start;
    const PathCorner& from_corner(int from) const { return from_turn.past_fix() ? from_turn : at(from); }

    // The turn at place i as the walk from the TO meets it.
    const PathCorner& ahead(int i) const { return i == to ? to_corner : at(i); }
    const PathCorner& at(int i) const;
};

// The path of the active route now: made again when one of its inputs
// changed since it was asked for last.
const LateralPath& lateral_path();

// The turns ahead are reckoned at the speeds of the profile made on the path,
// and the profile moves with the path: where that loop settles on no path
// (a turn whose speed decides whether LNAV flies out to the fix after it),
// the path the profile stood on before is held, its turns at the speeds it
// was made with (`hold_lateral_path`), until a path laid anew settles
// (`release_lateral_path`).
void hold_lateral_path(const LateralPath& held);
void release_lateral_path();

// A module pass: while one lives, the path's key is worked out again only
// when what it is made from changed within the pass.
struct PathPass {
    PathPass();
    ~PathPass();
    PathPass(const PathPass&) = delete;
    PathPass& operator=(const PathPass&) = delete;
};

// The fly-by turn LNAV steers along now: the FROM's until the aircraft is
// through it (on the leg in still where the TO was sequenced before the arc
// begins), else the TO's from where its arc begins (at speed, before the TO
// is sequenced); null for none (in a hold, on a direct's start, flying
// straight to the TO).
const FlyByArc* arc_flown_now();

// Whether the aircraft, round the TO's arc, has passed the middle of it,
// where the path passes the fix: a wide arc (at speed, the turn not
// anticipated) passes it farther out than its switching distance, and the
// TO is sequenced there.
bool to_passed_on_arc();

// How many turns past the FROM were stepped from the aircraft (each may turn
// elsewhere than the turn reckoned ahead): a point placed on the path before
// the last one may stand off the way it is flown now. Beside the path, not
// in it, so that it starts from nothing with the module's other state.
inline unsigned from_turns_stepped = 0;
// The entry id of the fix whose hold's pattern the aircraft was last seen
// flying, until the TO moves on from it (0 for none).
inline int pattern_fix_flown = 0;

// How far into the turn past place `c` an aircraft at `here` on true
// heading `heading` stands (NM from where the place was sequenced): the
// point of the turn nearest it, its heading counting (a hairpin's way out
// and way back run side by side); the whole turn once it is on the leg out
// past the turn's end or far from all of it.
double turn_progress(const PathCorner& c, const PathSpot& here, double heading);

// How far into the join after the turn past place `c` (onto the leg after
// its leg out) an aircraft at `here` stands: the point of the join nearest
// it; -1 without a join or far from all of it.
double join_progress(const PathCorner& c, const PathSpot& here);

// Whether the turns ahead are reckoned at the speed flown now (not held
// down to the most a turn ahead is reckoned at): only then does a point of
// one stand where the aircraft will fly it.
bool turns_reckoned_as_flown();

// Whether an aircraft at `here` flies the way round the fly-by arc of `c`
// (on its leg in, round it or on its leg out, near it): then what is left of
// it to fly to its end in `left` (with the leg in up to it; below 0 past it).
// Not with no arc, or far off it.
bool on_arc_way(const PathCorner& c, const PathSpot& here, double* left);

// The point `into_nm` into the turn past place `c` (on into the join after
// it, where it has one).
PathSpot point_in_turn(const PathCorner& c, double into_nm);

// The way an aircraft at `here` on true heading `heading` flies straight to
// `fix`: round the shorter way at the radius it turns at now until it heads
// for the fix (`turn_nm` of it, ending at `turn_end`), then the line from
// there; `nm` in all. The line from `here` where the fix lies inside that
// turn. With `along_nm` given, `at` is the point that far along the way.
struct StraightToFix {
    double nm = 0.0;
    double turn_nm = 0.0;
    PathSpot turn_end;
    PathSpot at;
};
StraightToFix straight_to_fix(const PathSpot& here, double heading, const PathSpot& fix, double along_nm = 0.0);

// The turn at place `corner` after a leg in from `from` (a point off the
// route: the aircraft) onto the leg to `next` (-1 for none).
PathCorner path_corner(int corner, const PathSpot& from, int next);
