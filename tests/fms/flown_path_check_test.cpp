// The random flights' own model of the path LNAV flies (flown_path_check.h).
#include "flown_path_check.h"

#include "fms/math/nav_math.h"

#include <gtest/gtest.h>

#include <cmath>

// A 20 NM leg out of B at the equator turning by each angle, after a leg in
// of 20 NM (or one too short for the aircraft's arc): a fly-by is an arc
// shorter than the corner, crossed halfway round, its span where it leaves
// and joins the legs; a sharper turn, a fly-over or a fly-by with no room
// for its arc is turned from short of the fix, passes within a turn's radius
// of it and comes back onto the leg out.
TEST(FlownPathModel, TurnsFlownByTheTable) {
    struct Row {
        double turn;
        bool flyover;
        bool arc;
        double in_nm = 20.0;
    };
    const Row rows[] = {{30, false, true},   {90, false, true},  {119, false, true}, {121, false, false},
                        {170, false, false}, {90, true, false},  {90, false, false, 3.0}};
    const double radius = 2.0;
    for (const Row& row : rows) {
        FlownPath::Fix b{0.0, row.in_nm / 60.0, 2}, c{0.0, 0.0, 3};
        gc_destination_point(b.lat, b.lon, 90.0 + row.turn, 20.0, &c.lat, &c.lon);
        b.flyover = row.flyover;
        FlownPath path;
        path.build(0.0, 0.0, 90.0, nullptr, {b, c}, radius);
        const double t = radius * std::tan(radians(row.turn) / 2.0);
        if (row.arc) {
            EXPECT_NEAR(path.length(), 40.0 - 2.0 * t + radius * radians(row.turn), 0.05) << row.turn;
            EXPECT_NEAR(path.crossing(2), 20.0 - t + radius * radians(row.turn) / 2.0, 0.05) << row.turn;
            EXPECT_NEAR(path.arc_span(2).from, 20.0 - t, 0.05) << row.turn;
            EXPECT_NEAR(path.arc_span(2).to, 20.0 - t + radius * radians(row.turn), 0.05) << row.turn;
        } else {
            EXPECT_LT(path.arc_span(2).to, 0.0) << row.turn;
            EXPECT_GT(path.crossing(2), row.in_nm - kPastFromNm) << row.turn;
            EXPECT_LT(path.crossing(2), row.in_nm + radius * 3.15) << row.turn;
            // Longer than any arc within half of each leg: it swings past.
            const double fit = std::min(t, row.in_nm / 2.0), r = fit / std::tan(radians(row.turn) / 2.0);
            EXPECT_GT(path.length(), row.in_nm + 20.0 - 2.0 * fit + r * radians(row.turn) + 0.1) << row.turn;
            double on_lat = 0.0, on_lon = 0.0, off = 0.0;
            gc_destination_point(b.lat, b.lon, 90.0 + row.turn, 15.0, &on_lat, &on_lon);
            path.locate(on_lat, on_lon, 0.0, path.length(), &off);
            EXPECT_LT(off, 0.1) << row.turn;
        }
        // The arc's middle, or the turn's point nearest the fix, lies on the
        // path where it is crossed, within a turn's radius of the fix.
        double off = 0.0;
        EXPECT_NEAR(path.locate(b.lat, b.lon, 0.0, path.length(), &off), path.crossing(2), 0.1) << row.turn;
        EXPECT_LT(off, radius) << row.turn;
    }
}

// Within LNAV's 10 NM reach of the active leg the aircraft joins it abeam;
// farther off it flies straight to the TO.
TEST(FlownPathModel, StartsAbeamOrStraightFromTheAircraft) {
    const FlownPath::Fix start{0.0, 0.0, 1}, to{0.0, 20.0 / 60.0, 2};
    for (const double off_nm : {2.0, 8.0, 12.0}) {
        FlownPath path;
        path.build(off_nm / 60.0, 5.0 / 60.0, 90.0, &start, {to}, 2.0);
        const double expected = off_nm <= kOffLegNm ? 15.0 : std::hypot(off_nm, 15.0);
        EXPECT_NEAR(path.length(), expected, 0.05) << off_nm;
    }
}

// A leg within a degree east of north starts abeam the aircraft flying it,
// as any other (its course once read as 360: laid along its start's
// meridian, 0.4 NM beside an aircraft 25 NM out on a leg 0.96 degrees east).
TEST(FlownPathModel, StartsOnALegJustEastOfNorth) {
    for (const double course : {0.3, 0.96, 359.5, 5.0}) {
        const FlownPath::Fix start{48.0, -123.0, 1};
        FlownPath::Fix to{0.0, 0.0, 2};
        gc_destination_point(start.lat, start.lon, course, 36.0, &to.lat, &to.lon);
        double lat = 0.0, lon = 0.0, off = 1e9;
        gc_destination_point(start.lat, start.lon, course, 25.0, &lat, &lon);
        FlownPath path;
        path.build(lat, lon, course, &start, {to}, 2.0);
        path.locate(lat, lon, 0.0, path.length(), &off);
        EXPECT_LT(off, 0.02) << course;
        EXPECT_NEAR(path.length(), 11.0, 0.02) << course;
    }
}

// A reversal at B onto a leg too short to join (3 NM back to C, the route
// running on past C): the turn swings more than a mile aside at C's abeam,
// and the path joins the leg after C from there, never back to C itself.
TEST(FlownPathModel, JoinsTheLegAfterALegTooShortToJoin) {
    const FlownPath::Fix b{0.0, 20.0 / 60.0, 2}, c{0.0, 17.0 / 60.0, 3}, d{0.0, -3.0 / 60.0, 4};
    FlownPath path;
    path.build(0.0, 0.0, 90.0, nullptr, {b, c, d}, 2.0);
    // C lies on the leg in as well: looked for on the way back only.
    double off = 0.0;
    path.locate(c.lat, c.lon, path.crossing(2), path.length(), &off);
    EXPECT_GT(off, kJoinAsideNm);
    path.locate(d.lat, d.lon, 0.0, path.length(), &off);
    EXPECT_LT(off, 0.05);
    // The legs are 43 NM; the turn adds its swing, not a way back to C.
    EXPECT_LT(path.length(), 43.0 + 2.0 * 3.15 + 2.0);
}

// A reversal the aircraft has been sequenced for already is turned the way
// its heading makes the shorter, whichever side the legs alone would pick:
// the path swings north of the fix from a heading left of the leg, south
// from one right of it.
TEST(FlownPathModel, TurnsAnAlreadySequencedReversalFromTheHeadingFlown) {
    const FlownPath::Fix start{0.0, 0.0, 1}, b{0.0, 20.0 / 60.0, 2};
    FlownPath::Fix c{0.0, 0.0, 3};
    gc_destination_point(b.lat, b.lon, 280.0, 20.0, &c.lat, &c.lon);
    const double north_lat = 3.0 / 60.0;
    for (const double heading : {80.0, 110.0}) {
        FlownPath path;
        path.build(0.0, 19.0 / 60.0, heading, &start, {b, c}, 2.0);
        double north = 0.0, south = 0.0;
        path.locate(north_lat, b.lon, 0.0, path.length(), &north);
        path.locate(-north_lat, b.lon, 0.0, path.length(), &south);
        EXPECT_EQ(north < south, heading < 90.0) << heading << ": " << north << " / " << south;
    }
}

// A 90 degree fly-by at B after a 4 NM leg in, too short for the arc of a
// 3 NM radius: LNAV sequences B 3 NM out, 1 NM along the leg, and steers
// from there. Laid once B is sequenced, the path starts at the aircraft on
// its heading (20 degrees into the turn) and leaves the leg in at once; laid
// before, it runs on along the leg to halfway and turns there.
TEST(FlownPathModel, AFlyByWithNoRoomSequencedAlreadyIsSteeredFromTheAircraft) {
    const FlownPath::Fix start{0.0, 0.0, 1}, b{0.0, 4.0 / 60.0, 2}, c{-20.0 / 60.0, 4.0 / 60.0, 3};
    const double lat = 0.0, lon = 1.0 / 60.0;
    for (const bool sequenced : {true, false}) {
        FlownPath path;
        path.build(lat, lon, 110.0, &start, {b, c}, 3.0, false, false, sequenced);
        double off = 0.0;
        path.locate(lat, lon, 0.0, path.length(), &off);
        EXPECT_LT(off, 0.01) << sequenced;
        path.locate(0.0, 2.0 / 60.0, 0.0, path.length(), &off);
        EXPECT_EQ(off > 0.1, sequenced) << off;
        path.locate(-18.0 / 60.0, c.lon, 0.0, path.length(), &off);
        EXPECT_LT(off, 0.1) << sequenced;
    }
}

// A fix sequenced in a hairpin swung wide of the short leg to it (the turn
// past its start): more than a mile aside, the path steers from the aircraft
// for the leg after, on its heading, and never comes back abeam on the leg it
// left; a mile or less aside, or not sequenced in such a turn, it joins that
// leg abeam as before. Where the fix turns 90 degrees on a 2 NM arc, 0.9 NM
// beside the leg is 1.07 NM off the arc a mile past where it begins (steered
// from the aircraft), and on the leg's way short of it (joined abeam).
TEST(FlownPathModel, JoinsFromAsideAfterAFixSequencedInAHairpin) {
    const FlownPath::Fix start{0.0, 0.0, 1};
    struct Row {
        bool in_turn;
        double off_nm, at_nm, fix_nm;
        bool turns, from_aircraft;
    };
    const Row rows[] = {{true, 3.0, 3.2, 3.5, false, true},  {true, 0.8, 3.2, 3.5, false, false},
                        {false, 3.0, 3.2, 3.5, false, false}, {true, 0.9, 9.0, 10.0, true, true},
                        {true, 0.9, 7.5, 10.0, true, false}};
    for (const Row& row : rows) {
        const FlownPath::Fix b{0.0, row.fix_nm / 60.0, 2};
        const FlownPath::Fix c{row.turns ? 10.0 / 60.0 : 0.0, (row.turns ? row.fix_nm : 10.0) / 60.0, 3};
        FlownPath path;
        path.build(-row.off_nm / 60.0, row.at_nm / 60.0, 45.0, &start, {b, c}, 2.0, row.in_turn);
        double off = 0.0;
        const double along = path.locate(-row.off_nm / 60.0, row.at_nm / 60.0, 0.0, path.length(), &off);
        EXPECT_EQ(off < 0.05 && along < 0.05, row.from_aircraft) << row.off_nm << " " << row.at_nm;
        if (!row.turns) {
            double abeam_off = 0.0;
            path.locate(0.0, row.at_nm / 60.0, 0.0, path.length(), &abeam_off);
            EXPECT_EQ(abeam_off > kJoinAsideNm, row.from_aircraft) << row.off_nm << " " << row.in_turn;
        }
        path.locate(c.lat, c.lon, 0.0, path.length(), &off);
        EXPECT_LT(off, 0.05);
    }
}

// A fix sequenced in a hairpin swung 14 NM wide of the leg to it, the leg
// after running 40 NM south from it: within LNAV's reach of that leg (5 NM
// aside it) the path steers from the aircraft onto it, beyond it (25 NM) it
// runs straight to the TO; either way the fix counts as passed where the
// aircraft stands, and the path never goes back to it.
TEST(FlownPathModel, LeavesAFixSequencedFarAsideForTheLegAfterOrTheTo) {
    const FlownPath::Fix start{0.0, 0.0, 1}, b{0.0, 3.5 / 60.0, 2}, c{-40.0 / 60.0, 3.5 / 60.0, 3};
    for (const double aside_after_nm : {5.0, 25.0}) {
        const double lat = -14.0 / 60.0, lon = (3.5 + aside_after_nm) / 60.0;
        FlownPath path;
        path.build(lat, lon, 180.0, &start, {b, c}, 2.0, true);
        double off = 0.0;
        EXPECT_NEAR(path.locate(lat, lon, 0.0, path.length(), &off), 0.0, 0.05) << aside_after_nm;
        EXPECT_LT(off, 0.05) << aside_after_nm;
        EXPECT_NEAR(path.crossing(2), 0.0, 0.05) << aside_after_nm;
        path.locate(b.lat, b.lon, 0.0, path.length(), &off);
        EXPECT_GT(off, 10.0) << aside_after_nm;
        path.locate(c.lat, c.lon, 0.0, path.length(), &off);
        EXPECT_LT(off, 0.05) << aside_after_nm;
        // On the leg 12 NM on when steered onto it; straight to the TO, the
        // way is the line to it.
        path.locate(-26.0 / 60.0, b.lon, 0.0, path.length(), &off);
        if (aside_after_nm <= kTurnOntoLegNm) {
            EXPECT_LT(off, 0.3);
        } else {
            EXPECT_NEAR(path.length(), std::hypot(aside_after_nm, 26.0), 0.05);
        }
    }
}

// Laid again in the turn past the leg's start (the aircraft 2 NM aside it,
// heading 45 degrees across it): the path starts at the aircraft on its
// heading and turns onto the leg (still aside it 3 NM on, on it 10 NM on),
// not abeam onto it; already on the leg, it runs on along it from the
// aircraft.
TEST(FlownPathModel, LaidAgainInATurnPastTheStartStepsFromTheAircraft) {
    const FlownPath::Fix start{0.0, 0.0, 1}, to{0.0, 20.0 / 60.0, 2};
    struct Row {
        double aside_nm, heading, aside_3_nm_on;
    };
    const Row rows[] = {{2.0, 45.0, 0.3}, {0.0, 90.0, 0.0}};
    for (const Row& row : rows) {
        const double lat = -row.aside_nm / 60.0, lon = 5.0 / 60.0;
        FlownPath path;
        path.build(lat, lon, row.heading, &start, {to}, 2.0, false, true);
        double off = 0.0;
        EXPECT_NEAR(path.locate(lat, lon, 0.0, path.length(), &off), 0.0, 0.01) << row.aside_nm;
        EXPECT_LT(off, 0.01) << row.aside_nm;
        double ahead_lat = 0.0, ahead_lon = 0.0;
        gc_destination_point(lat, lon, row.heading, 0.3, &ahead_lat, &ahead_lon);
        path.locate(ahead_lat, ahead_lon, 0.0, path.length(), &off);
        EXPECT_LT(off, 0.05) << row.aside_nm;
        path.locate(0.0, 8.0 / 60.0, 0.0, path.length(), &off);
        EXPECT_GE(off, row.aside_3_nm_on) << row.aside_nm;
        path.locate(0.0, 15.0 / 60.0, 0.0, path.length(), &off);
        EXPECT_LT(off, 0.1) << row.aside_nm;
        if (row.aside_nm == 0.0) {
            EXPECT_NEAR(path.length(), 15.0, 0.05);
        }
    }
}

// Laid again in the turn past the leg's start, swinging more than
// kTurnOntoLegNm aside the leg (19 NM south of a leg east, heading south at
// 8 NM of radius), LNAV lets the leg go and the path turns straight for the
// TO: it meets the leg only there, not 10 NM short; within reach (5 NM
// aside, heading across) it is steered onto the leg.
TEST(FlownPathModel, ATurnSwungPastTheReachOfItsLegLetsItGo) {
    const FlownPath::Fix start{0.0, 0.0, 1}, to{0.0, 60.0 / 60.0, 2};
    struct Row {
        double aside_nm, heading;
        bool lets_go;
    };
    const Row rows[] = {{19.0, 180.0, true}, {5.0, 45.0, false}};
    for (const Row& row : rows) {
        FlownPath path;
        path.build(-row.aside_nm / 60.0, 10.0 / 60.0, row.heading, &start, {to}, 8.0, false, true);
        EXPECT_EQ(path.lets_go(), row.lets_go) << row.aside_nm;
        double off = 0.0;
        path.locate(0.0, 50.0 / 60.0, 0.0, path.length(), &off);
        EXPECT_EQ(off > 1.0, row.lets_go) << row.aside_nm << ": " << off;
    }
}

// A turn past a fix is the turn the same legs have at the equator, where
// the meridians are parallel: at the north pole (the legs along meridians),
// where they turn faster than the aircraft can and its heading turns with
// its track, never circling the pole (at a radius of 2 NM, within a mile as
// long: farther out the heading is held against their slower turn, as the
// aircraft holds it); and at 46 N, its heading swept through south at a
// radius of 5 NM, where a step's course back read short of a degree as 360
// stalled the turn; and on any course in (a heading steered round from one
// east of south ran past 540 degrees and read the turn the other way round:
// a loop 11 NM longer).
TEST(FlownPathModel, TurnsPastAFixAtAPoleAsAnywhere) {
    struct Row {
        double turn;
        bool flyover;
    };
    const Row rows[] = {{130, false}, {170, false}, {90, true}};
    // The legs 20 NM each from the aircraft at (lat, lon) on `course`.
    const auto lay = [](double lat, double lon, double course, const Row& row, double radius) {
        FlownPath::Fix b{0.0, 0.0, 2, row.flyover}, c{0.0, 0.0, 3};
        gc_destination_point(lat, lon, course, 20.0, &b.lat, &b.lon);
        double nm = 0.0, back = 0.0;
        gc_dist_course(b.lat, b.lon, lat, lon, &nm, &back);
        gc_destination_point(b.lat, b.lon, back + 180.0 + row.turn, 20.0, &c.lat, &c.lon);
        FlownPath path;
        path.build(lat, lon, course, nullptr, {b, c}, radius);
        return path;
    };
    for (const Row& row : rows) {
        const FlownPath equator = lay(0.0, 0.0, 90.0, row, 2.0);
        // North up meridian 0 to the pole, out along the meridian as far
        // right of straight on (180) as the turn.
        const FlownPath::Fix pole{90.0, 0.0, 2, row.flyover}, out{90.0 - 20.0 / 60.0, 180.0 - row.turn, 3};
        FlownPath at_pole;
        at_pole.build(90.0 - 20.0 / 60.0, 0.0, 0.0, nullptr, {pole, out}, 2.0);
        EXPECT_NEAR(at_pole.length(), equator.length(), 1.0) << row.turn;
        EXPECT_NEAR(at_pole.crossing(2), equator.crossing(2), 0.2) << row.turn;
        double off = 0.0;
        at_pole.locate(90.0 - 15.0 / 60.0, out.lon, 0.0, at_pole.length(), &off);
        EXPECT_LT(off, 0.1) << row.turn;
        const FlownPath wide = lay(0.0, 0.0, 90.0, row, 5.0), north = lay(46.0, -121.0, 90.0, row, 5.0);
        EXPECT_NEAR(north.length(), wide.length(), 0.2) << row.turn;
        EXPECT_NEAR(north.crossing(2), wide.crossing(2), 0.2) << row.turn;
        for (const double course : {0.0, 156.0, 179.0, 270.0})
            EXPECT_NEAR(lay(0.0, 0.0, course, row, 2.0).length(), equator.length(), 0.2)
                << row.turn << " on " << course;
    }
}

// How far from B a turn there reaches, 20 NM out of it at the equator: an
// arc no farther than its tangent point and the join; a steered turn from
// where it is sequenced, its chord at the radius and the join (values
// worked by hand: 1.5 + 2 r sin(turn / 2) + 1 past the fix, 3 + ... from
// the switch).
TEST(FlownPathModel, TurnReachFromSpeedAndAngle) {
    struct Row {
        double turn, in_nm, radius;
        bool flyover, steered;
        double reach;
    };
    const Row rows[] = {
        {60, 20.0, 5.0, false, false, 3.887},   // arc: 5 tan 30 + 1
        {90, 20.0, 5.0, true, true, 9.571},     // fly-over
        {170, 20.0, 5.0, false, true, 12.462},  // reversal
        {90, 3.0, 5.0, false, true, 9.571},     // no room: switched halfway along the 3 NM leg in
        {90, 20.0, 11.2, false, true, 19.839},  // no room at 600 kt: switched 3 NM short
    };
    for (const Row& row : rows) {
        const FlownPath::Fix a{0.0, 0.0, 1}, b{0.0, row.in_nm / 60.0, 2, row.flyover};
        FlownPath::Fix c{0.0, 0.0, 3};
        gc_destination_point(b.lat, b.lon, 90.0 + row.turn, 20.0, &c.lat, &c.lon);
        EXPECT_EQ(FlownPath::steered(a, b, c, row.radius), row.steered) << row.turn << " " << row.radius;
        EXPECT_NEAR(FlownPath::reach_nm(a, b, c, row.radius), row.reach, 0.01) << row.turn << " " << row.radius;
    }
}

// A reversal at B (150 degrees) onto a leg of L NM to C, turning 60 degrees
// there onto 20 NM to D (C and D moved out with L): the join after the
// reversal settles onto the leg slowly, past where C's arc begins on the
// longer legs, and the arc goes on from the join, never back to its start.
// Each half mile more of leg adds at most that half mile to the path (run
// back to the arc's start, it added 0.65 NM from 10.5 NM on).
TEST(FlownPathModel, JoinedPastAnArcsStartGoesOnFromThere) {
    const auto length = [](double leg_nm) {
        const FlownPath::Fix b{0.0, 20.0 / 60.0, 2};
        FlownPath::Fix c{0.0, 0.0, 3}, d{0.0, 0.0, 4};
        gc_destination_point(b.lat, b.lon, 240.0, leg_nm, &c.lat, &c.lon);
        gc_destination_point(c.lat, c.lon, 300.0, 20.0, &d.lat, &d.lon);
        FlownPath path;
        path.build(0.0, 0.0, 90.0, nullptr, {b, c, d}, 2.0);
        return path.length();
    };
    for (double leg = 9.0; leg <= 13.0; leg += 0.5)
        EXPECT_LT(length(leg + 0.5) - length(leg), 0.5 + 0.02) << leg;
}

// A 154 degree hairpin at B flown at cruise speed (8.3 NM radius, 516 kt)
// onto a long leg out: the steering rolls out over 40 NM past the fix, and
// the path runs on along the leg to C, not straight to C from where the
// turn stood.
TEST(FlownPathModel, AWideHairpinIsSteeredUntilOnItsLeg) {
    const FlownPath::Fix b{0.0, 20.0 / 60.0, 2};
    FlownPath::Fix c{0.0, 0.0, 3};
    gc_destination_point(b.lat, b.lon, 90.0 - 154.0, 90.0, &c.lat, &c.lon);
    FlownPath path;
    path.build(0.0, 0.0, 90.0, nullptr, {b, c}, 8.3);
    for (const double along : {40.0, 50.0, 60.0}) {
        double on_lat = 0.0, on_lon = 0.0, off = 0.0;
        gc_destination_point(b.lat, b.lon, 90.0 - 154.0, along, &on_lat, &on_lon);
        path.locate(on_lat, on_lon, 0.0, path.length(), &off);
        EXPECT_LT(off, 0.1) << along;
    }
}

// From (0, 0) east to B, a 150 degree hairpin onto a leg of `leg_nm` to C,
// then a 90 degree fly-by at C onto a leg of `after_nm` to D.
namespace {
struct HairpinThenFlyBy {
    FlownPath::Fix b{0.0, 20.0 / 60.0, 2}, c{0.0, 0.0, 3}, d{0.0, 0.0, 4};
    HairpinThenFlyBy(double leg_nm, double after_nm) {
        gc_destination_point(b.lat, b.lon, 240.0, leg_nm, &c.lat, &c.lon);
        gc_destination_point(c.lat, c.lon, 330.0, after_nm, &d.lat, &d.lon);
    }
};
} // namespace

// A 150 degree hairpin at B onto a leg to C, C a 90 degree fly-by, at a 5 NM
// radius: C's arc leaves the leg in 5 NM out, beyond the 3 NM LNAV sequences
// C at. Onto a 20 NM leg the turn past B still turns 3 NM out: C is
// sequenced there and turned on from there. Onto a 28 NM leg it still turns
// within C's arc's reach but is on the leg by 3 NM out: C is sequenced on
// the leg, short of its arc, and flown by on it.
TEST(FlownPathModel, AFlyByIsSequencedStillTurningNoFartherOutThanItsSwitchingDistance) {
    struct Row {
        double leg_nm;
        bool turned_on;
    };
    for (const Row row : {Row{20.0, true}, Row{28.0, false}}) {
        const HairpinThenFlyBy r(row.leg_nm, 30.0);
        FlownPath path;
        path.build(0.0, 0.0, 90.0, nullptr, {r.b, r.c, r.d}, 5.0);
        EXPECT_EQ(path.turned_on(3), row.turned_on) << row.leg_nm;
        EXPECT_EQ(path.arc_span(3).from < 0.0, row.turned_on) << row.leg_nm;
    }
}

// A 150 degree hairpin at B onto a leg to C, C a 90 degree fly-by (its arc
// 2 NM from C at a 2 NM radius). Onto a short leg the aircraft is still
// turning when it comes within 2 NM of C: LNAV sequences C there and turns
// past it from there on its heading, no arc. Onto a long leg it is on the
// leg long before: C is flown by on its arc. Laid again once C is sequenced
// in that turn, the path steers for the leg after from the aircraft, however
// near the way into C it stands (unless short of where C's arc begins and
// outside its corner); sequenced with the turn done, it is laid abeam and
// flies the arc.
TEST(FlownPathModel, AFlyBySequencedStillTurningIsTurnedOnFromThere) {
    struct Row {
        double leg_nm;
        bool turned_on;
    };
    for (const Row row : {Row{5.0, true}, Row{20.0, false}}) {
        const HairpinThenFlyBy r(row.leg_nm, 20.0);
        const FlownPath::Fix &b = r.b, &c = r.c, &d = r.d;
        FlownPath path;
        path.build(0.0, 0.0, 90.0, nullptr, {b, c, d}, 2.0);
        EXPECT_EQ(path.turned_on(3), row.turned_on) << row.leg_nm;
        EXPECT_EQ(path.arc_span(3).from < 0.0, row.turned_on) << row.leg_nm;
        double off = 0.0;
        path.locate(d.lat, d.lon, 0.0, path.length(), &off);
        EXPECT_LT(off, 0.05) << row.leg_nm;
        // Laid again just after C is sequenced 0.5 NM aside the leg in and
        // 10 degrees off its course: 1.9 NM short, within the arc's reach, it
        // turns on; 2.5 NM short, short of where the arc begins, LNAV picks
        // the arc up from outside the corner, and turns on from inside it
        // (abeam the leg out there, 2.5 NM off its line).
        struct Sequenced {
            double short_nm, aside_bearing;
            bool turned;
        };
        for (const Sequenced at : {Sequenced{1.9, 330.0, true}, Sequenced{2.5, 150.0, false},
                                   Sequenced{2.5, 330.0, true}}) {
            const bool turned = row.turned_on && at.turned;
            double at_lat = 0.0, at_lon = 0.0;
            gc_destination_point(c.lat, c.lon, 60.0, at.short_nm, &at_lat, &at_lon);
            gc_destination_point(at_lat, at_lon, at.aside_bearing, 0.5, &at_lat, &at_lon);
            FlownPath again;
            again.build(at_lat, at_lon, 250.0, &b, {c, d}, 2.0, true, false, true, false, row.turned_on);
            const std::string what = std::to_string(row.leg_nm) + " " + std::to_string(at.short_nm) + " " +
                                     std::to_string(at.aside_bearing);
            EXPECT_EQ(again.joins_aside(), turned) << what;
            EXPECT_EQ(again.arc_span(3).from < 0.0, turned) << what;
            EXPECT_EQ(again.turned_on(3), turned) << what;
        }
    }
}

// A fix C listed twice (a leg of no length) after a reversal at B swung wide
// south of the short leg to it, then 30 NM north to D and back to C: the
// second C is crossed where the first is, and the path flies the leg to D
// (once, still turning as it came abeam C, it turned past D from there and
// dropped both legs).
TEST(FlownPathModel, AFixListedTwiceIsOnePlace) {
    const FlownPath::Fix b{0.0, 20.0 / 60.0, 2}, c{-1.0 / 60.0, 17.0 / 60.0, 3},
        again{-1.0 / 60.0, 17.0 / 60.0, 4}, d{29.0 / 60.0, 17.0 / 60.0, 5}, back{-1.0 / 60.0, 17.0 / 60.0, 6};
    FlownPath path;
    path.build(0.0, 0.0, 90.0, nullptr, {b, c, again, d, back}, 2.0);
    EXPECT_NEAR(path.crossing(4), path.crossing(3), 1e-9);
    double off = 0.0;
    path.locate(d.lat, d.lon, path.crossing(3), path.length(), &off);
    EXPECT_LT(off, kPastFromNm);
    EXPECT_GT(path.crossing(5) - path.crossing(3), 25.0);
    EXPECT_GT(path.crossing(6) - path.crossing(5), 25.0);
}

// Laid again in the turn past the leg's start, a join still turning onto the
// leg as it ends short of the TO (4 NM aside, 49 degrees across) meets a 137
// degree turn there: turned past the fix as LNAV turns it by the legs, not
// flown by on an arc, the join's heading making it look like 110 degrees.
TEST(FlownPathModel, AJoinEndingShortOfASharpTurnTurnsItPastTheFix) {
    const FlownPath::Fix start{0.0, 0.0, 1}, to{0.0, 15.0 / 60.0, 2};
    FlownPath::Fix after{0.0, 0.0, 3};
    gc_destination_point(to.lat, to.lon, 90.0 - 137.0, 30.0, &after.lat, &after.lon);
    FlownPath path;
    path.build(-4.0 / 60.0, 6.5 / 60.0, 41.0, &start, {to, after}, 3.4, false, true);
    EXPECT_LT(path.arc_span(2).to, 0.0);
    double off = 0.0;
    path.locate(to.lat, to.lon, 0.0, path.length(), &off);
    EXPECT_LT(off, 1.0);
}
