// LNAV: the cross-track side and distance of leg_course_and_distance, the
// steering point and heading command on both sides of the leg, the heading
// bug event, and the direct-to leg.
#include "update_fixture.h"

#include "aircraft_model.h"

#include "fms/guidance/cross_track.h"
#include "fms/guidance/hold_racetrack.h"
#include "fms/guidance/lnav.h"
#include "fms/math/air_data.h"
#include "fms/math/heading_math.h"
#include "fms/perf/flown_route.h"
#include "fms/perf/lateral_path.h"
#include "fms/perf/speed_targets.h"
#include "fms/perf/vertical_profile.h"
#include "fms/plan/plan_edit.h"
#include "fms/plan/vertical_state.h"
#include "fms/published_values.h"
#include "fms/sequencing.h"
#include "plan_builder.h"

#include <cmath>
#include <functional>

namespace {

const PlanPoint kP0{"P0", 47.0, 8.0};

using Lnav = UpdateTest;

// The aircraft 10 NM along a 40 NM northbound leg and 2 NM off it. The
// steering point lies 3 NM ahead of the point the leg's remaining length
// gives (hypot(30, 2) - 30 NM behind abeam), so the command is
// atan(2 / 2.9334) = 34.29 degrees toward the leg.
class Steering : public UpdateTest {
  protected:
    void fly(double side_course, double magvar, int side, double heading) {
        host::aircraft().magvar_deg = magvar;
        const PlanPoint p1 = offset("P1", kP0, 0.0, 40.0);
        const PlanPoint at = offset("A", offset("B", kP0, 0.0, 10.0), side_course, 2.0);
        place(at.lat, at.lon, 0.0);
        activate({kP0, p1, offset("P2", p1, 0.0, 40.0)});
        passes(18); // to slot 0, where the heading mode and the variation are read
        EXPECT_EQ(cross_track_direction, side);
        EXPECT_NEAR(cross_track_nm, 2.0, 0.01);
        EXPECT_NEAR(lnav_heading_command, heading, 0.1);
        ASSERT_EQ(sent(0x101FA).size(), 1u);
        EXPECT_EQ(sent(0x101FA)[0], static_cast<uint32_t>(std::trunc(lnav_heading_command)));
        EXPECT_EQ(last_heading_bug_sent, static_cast<int>(sent(0x101FA)[0]));

        // Out of heading mode the command stays computed but no event goes.
        host::aircraft().ap_heading_hold = false;
        passes(36);
        EXPECT_EQ(last_heading_bug_sent, 999);
        EXPECT_EQ(sent(0x101FA).size(), 1u);
        host::aircraft().ap_heading_hold = true;
        passes(18 * 150); // back in heading mode: the aircraft closes on the leg
        EXPECT_GT(sent(0x101FA).size(), 1u);
        EXPECT_LT(cross_track_nm, 0.2);
        EXPECT_EQ(cross_track_direction, side); // approached without crossing
    }
};

TEST_F(Steering, FromTheRightOfTheLeg) {
    fly(90.0, 0.0, 1, 360.0 - 34.29);
}

TEST_F(Steering, FromTheLeftOfTheLegWithVariation) {
    fly(270.0, 10.0, 2, 34.29 - 10.0);
}

TEST(CrossTrack, SidesOffsetsAndTheLimitOfTheMode) {
    const PlanPoint p1 = offset("P1", kP0, 10.0, 40.0);
    set_active_last(1);
    active_entry(0).ident = "P0";
    active_entry(1).ident = "P1";
    active_entry(0).lat = kP0.lat;
    active_entry(0).lon = kP0.lon;
    active_entry(1).lat = p1.lat;
    active_entry(1).lon = p1.lon;
    set_flown_to(1);
    set_to_position(GeoPosition{p1.lat, p1.lon});
    const PlanPoint at = offset("A", offset("B", kP0, 10.0, 10.0), 100.0, 7.0); // 7 NM right
    aircraft_state.plat = at.lat;
    aircraft_state.plon = at.lon;
    aircraft_state.heading_deg = 350.0;
    update_leg_geometry();

    int bearing_side = 0, xtk_side = 0, heading_side = 0;
    double bearing_offset = 0, xtk = 0, heading_offset = 0;
    leg_course_and_distance(&bearing_side, &bearing_offset, &xtk_side, &xtk, &heading_side, &heading_offset,
                            kCrossTrackModeNarrow);
    EXPECT_EQ(xtk, 5.0);
    EXPECT_EQ(xtk_side, 1);
    EXPECT_NEAR(heading_offset, 340.0, 0.01); // not folded: 350 against 10
    EXPECT_EQ(heading_side, 2);               // 20 degrees left of the course, as the offset rule has it
    EXPECT_EQ(bearing_side, 2); // the TO waypoint lies left of the leg course seen from the right
    leg_course_and_distance(&bearing_side, &bearing_offset, &xtk_side, &xtk, &heading_side, &heading_offset,
                            kCrossTrackModeWide);
    EXPECT_NEAR(xtk, std::hypot(7.0, std::hypot(30.0, 7.0) - 30.0), 0.01); // from the along-track point

    // Without a leg to measure against (TO 0 or past the plan): -99.
    for (int to : {0, 2, 999}) {
        set_flown_to(to);
        xtk = 1.0;
        leg_course_and_distance(&bearing_side, &bearing_offset, &xtk_side, &xtk, &heading_side,
                                &heading_offset, kCrossTrackModeWide);
        EXPECT_EQ(xtk, -99.0) << to;
    }
}

// On a leg a hair either side of north or south the aircraft on it is on it,
// and so is the point LNAV steers to: neither is placed on a course of 360.
TEST(CrossTrack, OnALegWhateverItsCourse) {
    for (const double course : {0.0, 0.3, 359.7, 180.0, 180.3}) {
        const PlanPoint p1 = offset("P1", kP0, course, 80.0);
        set_active_last(1);
        for (const int i : {0, 1}) {
            const PlanPoint& p = i == 0 ? kP0 : p1;
            active_entry(i).ident = p.ident;
            active_entry(i).lat = p.lat;
            active_entry(i).lon = p.lon;
        }
        set_flown_to(1);
        set_to_position(GeoPosition{p1.lat, p1.lon});
        const PlanPoint at = offset("A", kP0, course, 40.0);
        aircraft_state.plat = at.lat;
        aircraft_state.plon = at.lon;
        update_leg_geometry();
        int bearing_side = 0, xtk_side = 0, heading_side = 0;
        double bearing_offset = 0, xtk = 0, heading_offset = 0;
        leg_course_and_distance(&bearing_side, &bearing_offset, &xtk_side, &xtk, &heading_side,
                                &heading_offset, kCrossTrackModeWide);
        EXPECT_LT(xtk, 0.003) << course;
        steer_lnav();
        EXPECT_LT(off_great_circle_nm(kP0.lat, kP0.lon, p1.lat, p1.lon, steer_point.lat, steer_point.lon),
                  0.003)
            << course;
    }
}

// Too far off the leg to intercept it, LNAV flies straight to the TO: the
// deviation shown (page, published, NDs) reads against that line from where
// it began, not against the plan's leg, nor anew from the aircraft (pushed
// 3 NM aside it shows 3 NM); LNAV's own reckoning stays on the leg.
TEST_F(Lnav, CrossTrackShownAgainstTheLineFlownStraightToTheTo) {
    const PlanPoint p1 = offset("P1", kP0, 0.0, 40.0);
    const PlanPoint at = offset("A", offset("B", kP0, 0.0, 10.0), 90.0, 20.0);
    double nm = 0.0, line_course = 0.0;
    gc_dist_course(at.lat, at.lon, p1.lat, p1.lon, &nm, &line_course);
    place(at.lat, at.lon, line_course);
    activate({kP0, p1, offset("P2", p1, 0.0, 40.0)});
    passes(18);
    ASSERT_TRUE(flies_straight_to_to());
    int bearing_side = 0, xtk_side = 0, heading_side = 0;
    double bearing_offset = 0.0, xtk = 0.0, heading_offset = 0.0;
    for (const double aside_nm : {0.0, 3.0}) {
        if (aside_nm > 0.0) {
            const PlanPoint pushed = offset("X", PlanPoint{"H", aircraft_state.plat, aircraft_state.plon},
                                            line_course + 90.0, aside_nm);
            place(pushed.lat, pushed.lon, line_course);
            pass();
        }
        EXPECT_NEAR(cross_track_nm, aside_nm, 0.1) << aside_nm;
        EXPECT_NEAR(orvex_xtk_err_dist, aside_nm, 0.1) << aside_nm;
        leg_course_and_distance(&bearing_side, &bearing_offset, &xtk_side, &xtk, &heading_side, &heading_offset,
                                kCrossTrackModeNarrow);
        EXPECT_NEAR(xtk, aside_nm, 0.1) << aside_nm;
        if (aside_nm > 0.0) { EXPECT_EQ(cross_track_direction, kDirectionRight); }
        plan_leg_course_and_distance(&bearing_side, &bearing_offset, &xtk_side, &xtk, &heading_side,
                                     &heading_offset, kCrossTrackModeWide);
        EXPECT_GT(xtk, kInterceptWithinNm) << aside_nm;
        // The desired track shown is the line's (the plan leg runs 000 here).
        EXPECT_NEAR(fold_degrees_180(orvex_act_wpt_trk - magnetic_course(line_course)), 0.0, 0.5) << aside_nm;
    }
}

// Swung wide in the turn onto the leg of the TO it sequenced, LNAV keeps
// turning onto that leg within its reach of it; past that it lets the leg
// go and flies straight to the TO, and the path is measured so (as the
// turn back onto the leg, a reversal at cruise speed near a pole put the
// T/D 7 NM beyond the line flown).
TEST_F(Lnav, LetsTheLegItTurnsOntoGoPastItsReachAndFliesStraightToTheTo) {
    for (const double aside_nm : {15.0, 25.0}) {
        const PlanPoint p1 = offset("P1", kP0, 0.0, 60.0);
        const PlanPoint at = offset("A", offset("B", kP0, 0.0, 20.0), 90.0, aside_nm);
        place(at.lat, at.lon, 90.0);
        activate({kP0, p1, offset("P2", p1, 0.0, 40.0)});
        sequenced_to_index = to_waypoint_index;
        sequenced_to_fix = GeoPosition{p1.lat, p1.lon};
        intercept_armed = 1;
        passes(18);
        ASSERT_EQ(to_waypoint_index, 1) << aside_nm;
        EXPECT_EQ(flies_straight_to_to(), aside_nm > 20.0) << aside_nm;
    }
}

TEST(HeadingBug, KeepsTheHeadingSentWhileTheCommandRoundsToIt) {
    struct Row {
        double command;
        int sent, expected;
    };
    const Row rows[] = {
        {202.9998, 203, 203}, // just under the heading on the bug: no new heading
        {202.4, 203, 202},    // a real change
        {203.7, 203, 203},
        {204.2, 203, 204},
        {202.9998, 999, 202}, // nothing sent: truncated
        {std::nextafter(203.0, 0.0), 999, 203},
        {360.4, 0, 0}, // either side of north
        {0.6, 360, 0},
        {123.6, 100, 123},
    };
    for (const Row& r : rows)
        EXPECT_EQ(heading_bug_value(r.command, r.sent), r.expected) << r.command << " " << r.sent;
}

// A command nearly opposite the heading is sent as a bug leading the turn
// on the side LNAV steers: truncated to whole degrees, 151.49 against 331
// lay exactly opposite, and the autopilot turned the other way round.
TEST(HeadingBug, LeadsATurnNearlyOppositeTheHeadingOnLnavsSide) {
    struct Row {
        double command, heading;
        int expected;
    };
    const Row rows[] = {
        {151.49, 331.0, 181}, // 179.5 left: 150 left
        {149.5, 331.0, 121},  // 178.5 right: 150 right
        {188.6, 10.0, 160},   // right, from a heading east of north
        {280.5, 100.0, 310},  // left, led across north
        {200.4, 331.0, 200},  // 130.6 left: the command itself
        {360.0, 180.0, 30},   // exactly opposite: left, as the path breaks the tie
        {151.0, 331.0, 181},  // exactly opposite the other way round: left too
        {150.5, 331.0, 181},  // 179.5 right: within a degree of opposite, a tie: left
        {0.5, 180.7, 30},     // 179.8 right, across north: a tie, left
    };
    lnav_engaged = 1;
    aircraft_state.snap_token_106 = 1;
    for (const Row& r : rows) {
        lnav_heading_command = r.command;
        aircraft_state.heading_deg = r.heading;
        last_heading_bug_sent = 999;
        output_heading_bug();
        EXPECT_EQ(last_heading_bug_sent, r.expected) << r.command << " " << r.heading;
    }
}

// Led round a reversal, the bug keeps the side it leads while the command
// stays beyond the lead: the point steered for swinging past the tail mid-turn
// (178.5 right, then 179 left of the heading) does not lead it back the other
// way; nearer than the lead, the command itself, and then either side again.
TEST(HeadingBug, KeepsTheSideOfAReversalItLeads) {
    const double passes[][3] = {
        {149.5, 331.0, 121}, // 178.5 right: 150 right
        {152.0, 331.0, 121}, // 179 left now: still 150 right
        {200.4, 331.0, 200}, // 130.6 left: the command itself
        {152.0, 331.0, 181}, // 179 left: 150 left
    };
    lnav_engaged = 1;
    aircraft_state.snap_token_106 = 1;
    last_heading_bug_sent = 999;
    for (const auto& p : passes) {
        lnav_heading_command = p[0];
        aircraft_state.heading_deg = p[1];
        output_heading_bug();
        EXPECT_EQ(last_heading_bug_sent, static_cast<int>(p[2])) << p[0];
    }
}

// Tracking this leg, the command hovers a few ten-thousandths of a degree
// either side of 203; the bug settles instead of flipping 202/203.
TEST_F(Lnav, TrackingALegTheBugSettles) {
    const PlanPoint p1 = offset("P1", kP0, 203.0, 60.0);
    const PlanPoint at = offset("A", offset("B", kP0, 203.0, 5.0), 293.0, 0.3);
    place(at.lat, at.lon, 203.0);
    activate({kP0, p1, offset("P2", p1, 0.0, 40.0)});
    passes(18 * 60); // onto the leg
    ASSERT_LT(cross_track_nm, 0.05);
    const std::size_t before = sent(0x101FA).size();
    passes(18 * 60);
    EXPECT_LE(sent(0x101FA).size() - before, 1u);

    EXPECT_LT(cross_track_nm, 0.05);
}

TEST_F(Lnav, DirectToFliesFromItsOriginUntilEstablishedOnIt) {
    const PlanPoint p1 = offset("P1", kP0, 0.0, 30.0);
    const PlanPoint at = offset("A", kP0, 90.0, 6.0);
    place(at.lat, at.lon, 0.0);
    activate({kP0, p1, offset("P2", p1, 0.0, 30.0)});
    pass();
    start_direct_to(); // from here straight to P1
    EXPECT_EQ(direct_to_active, 1);
    EXPECT_NEAR(direct_to_origin.lat, aircraft_state.plat, 1e-12);
    double d = 0, course = 0;
    gc_dist_course(aircraft_state.plat, aircraft_state.plon, p1.lat, p1.lon, &d, &course);
    EXPECT_NEAR(direct_to_course_deg, course, 1e-9);

    // Made from a point the aircraft has since drifted 4 NM away from.
    direct_to_origin = GeoPosition{offset("O", at, 270.0, 4.0).lat, offset("O", at, 270.0, 4.0).lon};
    gc_dist_course(direct_to_origin.lat, direct_to_origin.lon, p1.lat, p1.lon, &d, &course);
    direct_to_course_deg = course;
    pass();
    EXPECT_EQ(direct_to_active, 1);
    EXPECT_NEAR(leg_distance_nm, d, 0.01); // the leg starts at the direct-to origin
    EXPECT_NEAR(cross_track_nm, 4.0, 0.1);
    double sd = 0, sc = 0; // the steering point lies on the direct-to track
    gc_dist_course(direct_to_origin.lat, direct_to_origin.lon, steer_point.lat, steer_point.lon, &sd, &sc);
    EXPECT_NEAR(sc, course, 0.01);
    ASSERT_TRUE(pass_until([] { return direct_to_active == 0; }, 18 * 300));
    EXPECT_LE(cross_track_nm, switch_distance);
    pass();
    double plan_leg = 0;
    gc_dist_course(kP0.lat, kP0.lon, p1.lat, p1.lon, &plan_leg, &course);
    EXPECT_NEAR(leg_distance_nm, plan_leg, 1e-6); // back on the plan's own leg
}

// A fly-by turn is flown on the arc of the aircraft's own turn tangent to
// both legs: on the leg in until the arc begins R tan(t/2) before the fix,
// then round it, passing R(1/cos(t/2) - 1) inside the fix; at speed the arc
// begins before the switching distance, and the TO is sequenced on it. A
// fix listed twice in a row is one place: the same arc, the same path (the
// leg of no length between reads no course, and no turn is counted twice;
// both listings are passed together and stamped).
TEST_F(Lnav, FliesAFlyByTurnOnTheArcOfItsTurn) {
    struct Case {
        double turn, altitude_ft;
        bool listed_twice;
    } cases[] = {{30.0, 10000.0, false}, {90.0, 10000.0, false},  {120.0, 10000.0, false},
                 {60.0, 35000.0, false}, {110.0, 35000.0, false}, {30.0, 10000.0, true},
                 {86.0, 31000.0, true}};
    for (const Case& c : cases) {
        host::AircraftModel& m = host::aircraft();
        m.altitude_ft = c.altitude_ft;
        const PlanPoint p1 = offset("P1", kP0, 0.0, 40.0);
        const PlanPoint p2 = offset("P2", p1, c.turn, 40.0);
        place(offset("A", kP0, 0.0, 10.0).lat, kP0.lon, 0.0);
        if (c.listed_twice)
            activate({kP0, p1, offset("P1", p1, 0.0, 0.0), p2});
        else
            activate({kP0, p1, p2});
        pass();
        const int last = c.listed_twice ? 3 : 2;
        // 30 NM to the fix and 40 on, less what the one turn cuts.
        EXPECT_NEAR(path_distance_to(last), 70.0 - lateral_path().to_corner.cut(), 0.02) << c.turn;
        if (c.listed_twice) {
            for (int i : {1, 2})
                EXPECT_TRUE(lateral_path().at(i).arc.exists() && lateral_path().at(i).next == last)
                    << c.turn << " at " << i;
        }
        const double tas = host::true_airspeed_kt(m);
        const double radius = tas / 3600.0 / radians(host::max_turn_rate_dps(tas));
        const double tangent = radius * std::tan(radians(c.turn) / 2.0);
        double nearest = 1e9, off_leg_in = 0.0;
        const bool through = pass_until(
            [&] {
                double to_fix = 0.0, course = 0.0;
                gc_dist_course(p1.lat, p1.lon, aircraft_state.plat, aircraft_state.plon, &to_fix, &course);
                nearest = std::min(nearest, to_fix);
                // Short of the arc, on the leg in.
                if (-to_fix * std::cos(radians(course)) > tangent + 0.3)
                    off_leg_in = std::max(off_leg_in, std::fabs(to_fix * std::sin(radians(course))));
                return to_waypoint_index == last &&
                       to_fix * std::cos(radians(course - c.turn)) > tangent + 5.0;
            },
            18 * 60 * 30);
        ASSERT_TRUE(through) << c.turn;
        if (c.listed_twice) { // both listings passed, and shown so
            EXPECT_TRUE(!passing_time(active_plan[1]).empty() && !passing_time(active_plan[2]).empty());
        }
        EXPECT_LT(off_leg_in, 0.05) << c.turn;
        EXPECT_NEAR(nearest, radius * (1.0 / std::cos(radians(c.turn) / 2.0) - 1.0), 0.05 * radius + 0.05)
            << c.turn << " at " << tas << " kt";
        EXPECT_LT(cross_track_nm, 0.05) << c.turn;
    }
}

// Entering a fly-by arc inside it, outside it or on it, at any speed, LNAV
// brings the aircraft onto the arc without swinging it across farther than
// it entered (carried outside an arc of its own turn, it has little turn to
// spare to come back), and on along the leg out; one on the arc stays on it.
// Carried wide outside it (1.5 NM at FL350), it still flies the arc.
// Offsets are right of the way: inside a right turn, outside a left one.
TEST_F(Lnav, ConvergesOntoAFlyByArcFromEitherSideAtAnySpeed) {
    struct Case {
        double ias, altitude_ft, turn, offset_nm;
    } cases[] = {{250.0, 10000.0, 90.0, 0.7},  {250.0, 10000.0, 90.0, 0.0},  {250.0, 10000.0, 90.0, -0.7},
                 {280.0, 35000.0, 90.0, 0.7},  {280.0, 35000.0, 90.0, 0.0},  {280.0, 35000.0, 90.0, -0.7},
                 {280.0, 35000.0, -75.0, 0.7}, {280.0, 35000.0, -75.0, 0.0}, {280.0, 35000.0, -75.0, -0.7},
                 {180.0, 3000.0, 90.0, 0.7},   {180.0, 3000.0, -90.0, 0.7},  {300.0, 25000.0, 70.0, 1.0},
                 {280.0, 35000.0, 90.0, -1.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ias) + " kt, turn " + std::to_string(c.turn) + ", off " +
                     std::to_string(c.offset_nm));
        host::AircraftModel& m = host::aircraft();
        m.altitude_ft = c.altitude_ft;
        m.ias_kt = c.ias;
        const PlanPoint p1 = offset("P1", kP0, 0.0, 40.0);
        const PlanPoint p2 = offset("P2", p1, c.turn, 40.0);
        const double tas = host::true_airspeed_kt(m);
        const double radius = tas / 3600.0 / radians(host::max_turn_rate_dps(tas));
        const FlyByArc laid = fly_by_arc({kP0.lat, kP0.lon}, {p1.lat, p1.lon}, {p2.lat, p2.lon}, radius);
        // Just into the arc, aside it, on its course there.
        const double course = degrees(0.1 / radius) * (c.turn > 0.0 ? 1.0 : -1.0);
        const GeoPosition entry = arc_point(laid, 0.1);
        double lat = 0.0, lon = 0.0;
        gc_destination_point(entry.lat, entry.lon, course + 90.0, c.offset_nm, &lat, &lon);
        place(lat, lon, floored_mod(course, 360.0));
        activate({kP0, p1, p2});
        pass();
        ASSERT_NE(arc_flown_now(), nullptr);
        const FlyByArc arc = *arc_flown_now();
        ASSERT_NEAR(arc.radius_nm, radius, 0.05 * radius);
        double widest = 0.0, at_end = 0.0, right = 0.0;
        const bool through = pass_until(
            [&] {
                const double along = arc_progress(arc, {aircraft_state.plat, aircraft_state.plon}, &right);
                if (along <= arc.length_nm()) widest = std::max(widest, std::fabs(right)), at_end = right;
                return along > arc.length_nm() + 10.0;
            },
            18 * 60 * 30);
        ASSERT_TRUE(through);
        EXPECT_LT(widest, std::fabs(c.offset_nm) + 0.05);
        EXPECT_LT(std::fabs(at_end), std::max(0.5 * std::fabs(c.offset_nm), 0.05));
        EXPECT_LT(std::fabs(right), 0.05); // on the leg out
    }
}

// Round a wide arc (110 degrees at FL350) the TO is sequenced in its
// middle: the arc, now the FROM's, stays the one the aircraft began, though
// it flies faster by then (reckoned anew at the speed flown, it stood off
// where the aircraft turns, and the T/D with it). So it does once the
// aircraft is out of it near the leg out: the wider arc ended ahead of it,
// and the distances ahead shrank at once.
TEST_F(Lnav, KeepsTheArcBegunWhenItsFixIsSequencedOnIt) {
    const struct {
        const char* name;
        double past_end_nm; // below 0: as the fix is sequenced
    } cases[] = {{"sequenced on it", -1.0}, {"out of it on the leg out", 0.2}};
    for (const auto& c : cases) {
        host::AircraftModel& m = host::aircraft();
        m.altitude_ft = 35000.0;
        const PlanPoint p1 = offset("P1", kP0, 0.0, 40.0);
        const PlanPoint p2 = offset("P2", p1, 110.0, 40.0);
        place(offset("A", kP0, 0.0, 10.0).lat, kP0.lon, 0.0);
        activate({kP0, p1, p2});
        pass();
        FlyByArc begun;
        ASSERT_TRUE(pass_until(
            [&] {
                if (!begun.exists() && arc_flown_now() != nullptr && to_waypoint_index == 1) {
                    begun = *arc_flown_now();
                    m.ias_kt += 10.0;
                    m.ap_airspeed_kt += 10.0;
                }
                return to_waypoint_index == 2 &&
                       (c.past_end_nm < 0.0 ||
                        arc_progress(begun, {aircraft_state.plat, aircraft_state.plon}) >
                            begun.length_nm() + c.past_end_nm);
            },
            18 * 60 * 30))
            << c.name;
        EXPECT_GT(hold_turn_radius_nm(aircraft_state.true_airspeed_est_kt), begun.radius_nm * 1.02) << c.name;
        EXPECT_EQ(lateral_path().at(1).arc.radius_nm, begun.radius_nm) << c.name;
    }
}

// Flown straight to the TO from far off its leg, the TO's fly-by arc leaves
// the line the aircraft flies, not the leg it is miles from, and stays the
// FROM's once sequenced: laid off the leg, it stood off the way in (0.3 NM
// at 9 degrees between them), and the T/D on it with it.
TEST_F(Lnav, TurnsAtTheToOffTheLineItFliesStraightToIt) {
    host::AircraftModel& m = host::aircraft();
    m.altitude_ft = 35000.0;
    const PlanPoint p1 = offset("P1", kP0, 0.0, 60.0);
    const PlanPoint p2 = offset("P2", p1, 60.0, 40.0);
    const PlanPoint a = offset("A", kP0, 90.0, 15.0);
    place(a.lat, a.lon, 0.0);
    activate({kP0, p1, p2});
    FlyByArc arc;
    double line_course = 0.0, widest = 0.0, right = 0.0;
    ASSERT_TRUE(pass_until(
        [&] {
            GeoPosition origin;
            if (!arc.exists() && to_waypoint_index == 1 && arc_flown_now() != nullptr &&
                straight_to_to_origin(&origin)) {
                arc = *arc_flown_now();
                double nm = 0.0, back = 0.0;
                gc_dist_course(p1.lat, p1.lon, origin.lat, origin.lon, &nm, &back);
                line_course = back + 180.0;
            }
            if (arc.exists()) {
                const double along = arc_progress(arc, {aircraft_state.plat, aircraft_state.plon}, &right);
                if (along >= 0.0 && along <= arc.length_nm()) widest = std::max(widest, std::fabs(right));
            }
            return to_waypoint_index == 2 && arc.exists() &&
                   arc_progress(arc, {aircraft_state.plat, aircraft_state.plon}) > arc.length_nm();
        },
        18 * 60 * 60));
    EXPECT_NEAR(std::remainder(arc.in_course - line_course, 360.0), 0.0, 1.0);
    EXPECT_NEAR(lateral_path().at(1).arc.in_course, arc.in_course, 1e-6);
    EXPECT_LT(widest, 0.1);
}

} // namespace

namespace {

// A fly-by arc past the turn after the TO's is reckoned at the true airspeed
// the profile made last has the aircraft fly at its fix; one reckoned anew
// that moves its radius by less than a few per cent is kept. So is one that
// begins just past the T/D, still at the cruise level: the aircraft slows
// for the descent from the T/D (begun up to 1.5 NM early) before the arc.
// Reckoned at the cruise's 294 kt true, flown at 269, it grew as the
// aircraft slowed into it and the descent began 1.9 NM before the T/D shown.
TEST_F(Lnav, ReckonsAnArcAheadAtTheSpeedTheProfileFliesThere) {
    struct Case {
        double ias, altitude_ft, kept_ias; // kept_ias: reckoned anew, the radius stays
        double level_ft = 0.0; // cruised at 272 kt, the T/D 0.3 NM short of the arc (0: none)
    } cases[] = {{250.0, 10000.0, 252.0},
                 {300.0, 35000.0, 303.0},
                 {200.0, 3000.0, 201.0},
                 {250.0, 3500.0, 252.0, 4000.0}};
    for (const Case& c : cases) {
        const PlanPoint p1 = offset("P1", kP0, 0.0, 40.0);
        const PlanPoint p2 = offset("P2", p1, 60.0, 40.0);
        const PlanPoint p3 = offset("P3", p2, 0.0, 40.0);
        const PlanPoint p4 = offset("P4", p3, 60.0, 40.0);
        place(offset("A", kP0, 0.0, 10.0).lat, kP0.lon, 0.0);
        activate({kP0, p1, p2, p3, p4});
        pass();
        ASSERT_EQ(to_waypoint_index, 1);
        const auto reckon = [&](double ias) {
            vertical_profile.entries[3].speed_kt = ias;
            vertical_profile.entries[3].altitude_ft = c.altitude_ft;
            return lateral_path().at(3).arc.radius_nm;
        };
        vertical_profile.built = true;
        vertical_profile.revision = profile_points_revision;
        vertical_profile.entries.resize(5);
        for (int i = 0; i < 5; ++i)
            vertical_profile.entries[static_cast<std::size_t>(i)].id = active_plan[i].id;
        vertical_profile.level_ft = c.level_ft;
        vertical_profile.path.clear();
        if (c.level_ft > 0.0) {
            cruise_speed_target = 272;
            vertical_profile.entries[3].ahead_nm = 110.0;
            vertical_profile.path = {{0.0, c.level_ft}, {108.4, c.level_ft}, {110.0, c.altitude_ft}};
        }
        const double radius = reckon(c.ias);
        // Past the T/D, the fix's speed within a few per cent, not the
        // cruise's (a fifth wider).
        const double fix_radius = hold_turn_radius_nm(std::ceil(ias_to_tas(c.ias, c.altitude_ft)));
        EXPECT_NEAR(radius, fix_radius, c.level_ft > 0.0 ? 0.05 * fix_radius : 1e-9) << c.ias;
        EXPECT_EQ(reckon(c.kept_ias), radius) << c.ias;
        EXPECT_GT(reckon(c.ias + 40.0), radius * 1.2) << c.ias;
    }
}

} // namespace

namespace {

// A fly-by arc at a fix on a pole, laid as anywhere: the legs come in and go
// out along their meridians, meeting at 180 degrees less the longitudes
// between them; the arc leaves the leg in R tan(t/2) from the pole, joins
// the leg out as far from it, and passes R(1/cos(t/2) - 1) from the pole.
TEST(FlyByArc, LaysItsArcOnAPoleAsElsewhere) {
    constexpr double kRadius = 3.0;
    struct Case {
        double pole, in_lon, turn;
    } cases[] = {{90.0, -79.69, 66.0}, {90.0, 10.0, 120.0}, {-90.0, 161.9, 30.0}, {-90.0, 20.0, 100.0}};
    for (const Case& c : cases) {
        const double side = c.pole > 0.0 ? -1.0 : 1.0; // from the pole towards the equator
        const GeoPosition fix{c.pole, c.in_lon};
        const GeoPosition from{c.pole + side * 0.65, c.in_lon};
        const double out_lon = c.in_lon + 180.0 - c.turn;
        const GeoPosition to{c.pole + side * 0.2, out_lon};
        const FlyByArc arc = fly_by_arc(from, fix, to, kRadius);
        ASSERT_TRUE(arc.exists()) << c.pole << " " << c.turn;
        const double tangent = kRadius * std::tan(radians(c.turn) / 2.0);
        EXPECT_NEAR(std::fabs(arc.turn_deg), c.turn, 1e-6);
        EXPECT_NEAR(arc.tangent_nm, tangent, 1e-6);
        const auto off = [](const GeoPosition& p, double lat, double lon) {
            double d = 0.0, course = 0.0;
            gc_dist_course(p.lat, p.lon, lat, lon, &d, &course);
            return d;
        };
        const double length = arc.length_nm();
        EXPECT_LT(off(arc_point(arc, 0.0), c.pole + side * tangent / 60.0, c.in_lon), 0.01) << c.turn;
        EXPECT_LT(off(arc_point(arc, length), c.pole + side * tangent / 60.0, out_lon), 0.01) << c.turn;
        const GeoPosition middle = arc_point(arc, length / 2.0);
        EXPECT_NEAR(off(middle, c.pole, 0.0), kRadius * (1.0 / std::cos(radians(c.turn) / 2.0) - 1.0), 0.01)
            << c.turn;
        double right = 1.0;
        EXPECT_NEAR(arc_progress(arc, middle, &right), length / 2.0, 0.01) << c.turn;
        EXPECT_NEAR(right, 0.0, 0.01) << c.turn;
    }
}

// Points 10 NM up a leg running due north from its fix, within a degree
// either side: the fly-by arc's way (the leg out of a left turn) and the
// hold's frame (inbound north) put them d cos(c) along and d sin(c) right,
// east of the leg as well as west of it.
TEST(CourseGeometry, PlacesPointsJustEastOrWestOfALegRunningNorth) {
    constexpr double kNm = 10.0, kRadius = 3.0;
    const GeoPosition fix{45.0, 10.0};
    GeoPosition west{}, north{};
    gc_destination_point(fix.lat, fix.lon, 270.0, 20.0, &west.lat, &west.lon);
    gc_destination_point(fix.lat, fix.lon, 0.0, 20.0, &north.lat, &north.lon);
    const FlyByArc arc = fly_by_arc(west, fix, north, kRadius);
    ASSERT_TRUE(arc.exists());
    const HoldRacetrack hold{fix, 0.0, 1, 4.0, kRadius};
    for (const double course : {0.1, 0.5, 0.95, 359.05, 359.5, 359.9}) {
        GeoPosition p{};
        gc_destination_point(fix.lat, fix.lon, course, kNm, &p.lat, &p.lon);
        const double along = kNm * std::cos(radians(course)), right = kNm * std::sin(radians(course));
        double arc_right = 0.0, u = 0.0, v = 0.0;
        EXPECT_NEAR(arc_progress(arc, p, &arc_right), arc.length_nm() + along - arc.tangent_nm, 0.002)
            << course;
        EXPECT_NEAR(arc_right, right, 0.002) << course;
        racetrack_frame(hold, p.lat, p.lon, &u, &v);
        EXPECT_NEAR(u, along, 0.002) << course;
        EXPECT_NEAR(v, right, 0.002) << course;
    }
}

} // namespace

namespace {

// Within a module pass the path's key is worked out once for the same
// inputs: each change of what it is made from, in the pass, gives the path
// made from scratch outside one.
TEST_F(Lnav, WithinAPassThePathFollowsEachChangeOfItsInputs) {
    struct Case {
        const char* name;
        std::function<std::uint64_t()> change; // the path's key after it
    } cases[] = {
        {"a fix moved by an edit",
         [] {
             {
                 PlanEdit edit(active_target(), "test");
                 edit.entry(3).lon += 0.2;
             }
             return lateral_path().key;
         }},
        {"a fix moved, its edit still open",
         [] {
             PlanEdit edit(active_target(), "test");
             edit.entry(3).lon += 0.2;
             return lateral_path().key;
         }},
        {"the profile's speed at a turn ahead",
         [] {
             vertical_profile.built = true;
             vertical_profile.revision = profile_points_revision;
             vertical_profile.entries.resize(5);
             for (int i = 0; i < 5; ++i)
                 vertical_profile.entries[static_cast<std::size_t>(i)].id = active_plan[i].id;
             vertical_profile.entries[3].speed_kt = 180.0;
             vertical_profile.entries[3].altitude_ft = 3000.0;
             return lateral_path().key;
         }},
        {"the ground speed",
         [] {
             aircraft_state.ground_speed_kt += 60.0;
             return lateral_path().key;
         }},
    };
    for (const Case& c : cases) {
        const PlanPoint p1 = offset("P1", kP0, 0.0, 40.0);
        const PlanPoint p2 = offset("P2", p1, 60.0, 40.0);
        const PlanPoint p3 = offset("P3", p2, 0.0, 40.0);
        place(offset("A", kP0, 0.0, 10.0).lat, kP0.lon, 0.0);
        activate({kP0, p1, p2, p3, offset("P4", p3, 60.0, 40.0)});
        pass();
        std::uint64_t before = 0, within = 0;
        {
            const PathPass pass;
            before = lateral_path().key;
            within = c.change();
        }
        EXPECT_NE(within, before) << c.name;
        EXPECT_EQ(lateral_path().key, within) << c.name;
    }
}

} // namespace
