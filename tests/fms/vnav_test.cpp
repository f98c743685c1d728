// Top of climb and descent on the route, their detection with the page
// switches and autopilot events, the vertical target at sequencing and the
// route distance summary.
#include "shared/profile_points.h"
#include "update_fixture.h"

#include "data/aircraft_settings.h"
#include "data/airport_procedures.h"
#include "data/module_settings.h"
#include "fms/guidance/hold_racetrack.h"
#include "fms/guidance/lateral_guidance.h"
#include "fms/guidance/lnav.h"
#include "fms/guidance/route_progress.h"
#include "fms/math/heading_math.h"
#include "fms/math/nav_math.h"
#include "fms/perf/autopilot_targets.h"
#include "fms/perf/flown_route.h"
#include "fms/perf/lateral_path.h"
#include "fms/guidance/hold_racetrack.h"
#include "fms/perf/speed_targets.h"
#include "fms/perf/vertical_profile.h"
#include "fms/perf/vnav.h"
#include "fms/perf/vnav_cursors.h"
#include "fms/perf/vnav_phase.h"
#include "fms/plan/holds.h"
#include "fms/plan/plan_edit.h"
#include "fms/plan/plan_legs.h"
#include "fms/plan/vertical_state.h"
#include "fms/sequencing.h"
#include "fms/units/cdu_text.h"
#include "plan_builder.h"
#include "turn_then_line.h"
#include "sim/key_events.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPlain = 3;

class Vnav : public UpdateTest {
  protected:
    // Entries 0..n-1 due east along the equator, `nm` apart; the aircraft
    // at entry 0, TO 1, VNAV and the route active.
    // Down from 10000 ft at cruise to 4000 ft at entry 3 of a line 10 NM
    // apart, the path 6000 ft over 19.5 NM from the TOD it places, 0.5 NM
    // past entry 1; the aircraft at entry 0, TO 2.
    std::vector<PlanPoint> descent_to_entry_3() {
        std::vector<PlanPoint> p = line(4, 10.0);
        cruise_altitude = 10000;
        vnav_phase = VnavPhase::Cruise;
        constrain(3, 4000.0, 250.0, kPlain);
        descent_rate_used_fpm = 6000.0 / 19.5;
        descent_tas_target = 60.0;
        aircraft_state.indicated_altitude_ft = 10000.0;
        set_flown_to(2);
        update_toc_tod(kTodLocate);
        return p;
    }
    std::vector<PlanPoint> line(int n, double nm) {
        std::vector<PlanPoint> points{{"W0", 0.0, 10.0}};
        for (int i = 1; i < n; ++i)
            points.push_back(offset("W" + std::to_string(i), points.back(), 90.0, nm));
        activate(points);
        at(points[0]);
        vnav_engaged = 1;
        aircraft_state.indicated_altitude_ft = 0.0;
        vnav_phase = VnavPhase::Climb;
        return points;
    }
    // The same, active, to a field at 0 ft at the end, flown at `cruise` with
    // 3000 ft/min and 240 kt up and down.
    std::vector<PlanPoint> route_to_field(int n, double nm, int cruise) {
        std::vector<PlanPoint> points = line(n, nm);
        route_state = kRouteStateActive;
        cruise_altitude = cruise;
        ClimbRate = 3000;
        climb_tas_target = descent_tas_target = 240.0;
        active_entry(n - 1).alt_constraint = 0.0;
        return points;
    }
    static void at(const PlanPoint& p) {
        aircraft_state.plat = p.lat;
        aircraft_state.plon = p.lon;
    }
    // At 416 kt heading north 1 NM short of W1, where LNAV sequences W2 for
    // a 126 degree turn (right for `side` 1, left for -1) onto a leg of
    // `leg` NM, then a 30 degree turn at W2 (returned).
    static PlanPoint turning_past_w1_onto(double leg, double side, double kt = 416.0) {
        const PlanPoint w0{"W0", 0.0, 10.0};
        const PlanPoint w1 = offset("W1", w0, 0.0, 30.0);
        const PlanPoint w2 = offset("W2", w1, 126.0 * side, leg);
        activate({w0, w1, w2, offset("W3", w2, 30.0 * side, 40.0)});
        lnav_engaged = 1;
        aircraft_state.ground_speed_kt = aircraft_state.true_airspeed_est_kt = kt;
        aircraft_state.map_heading_deg = 0.0;
        at(offset("X", w1, 180.0, 1.0));
        sequenced_to(2);
        return w2;
    }
    // W0 north 40 NM to W1, then 60 degrees right 40 NM to W2 and on, flown
    // at 300 kt with LNAV; TO W1, fresh after another TO (returns W0-W3).
    static std::vector<PlanPoint> hold_exit_route() {
        const PlanPoint w0{"W0", 0.0, 10.0};
        const PlanPoint w1 = offset("W1", w0, 0.0, 40.0);
        const PlanPoint w2 = offset("W2", w1, 60.0, 40.0);
        const std::vector<PlanPoint> points{w0, w1, w2, offset("W3", w2, 60.0, 30.0)};
        activate(points);
        lnav_engaged = 1;
        aircraft_state.ground_speed_kt = aircraft_state.true_airspeed_est_kt = 300.0;
        set_flown_to(2);
        lateral_path(); // a TO elsewhere first: the next one is a new TO
        set_flown_to(1);
        return points;
    }
    // VNAV in cruise at 10000 ft, 480 kt over the ground, down at 2000 ft/min.
    static void cruise_at_10000_fast() {
        vnav_engaged = 1;
        vnav_phase = VnavPhase::Cruise;
        cruise_altitude = 10000;
        aircraft_state.indicated_altitude_ft = 10000.0;
        aircraft_state.ground_speed_kt = aircraft_state.true_airspeed_est_kt = 480.0;
        descent_rate_used_fpm = 2000.0;
        descent_tas_target = 240.0;
    }
    // TO i as sequencing steps to it, round the corner before it.
    static void sequenced_to(int i) {
        set_flown_to(i);
        sequenced_to_index = i;
        sequenced_to_fix = GeoPosition{active_entry(i).lat, active_entry(i).lon};
    }
    // An altitude to meet: the pilot's (flag 1) or an approach leg's (flag 3),
    // which caps a climb or ends a descent by where it stands.
    static void constrain(int i, double altitude, double speed = 250.0, int flag = 1) {
        RouteWaypoint& w = active_entry(i);
        w.altitude_kind = static_cast<AltitudeKind>(flag);
        w.alt_constraint = altitude;
        w.speed_constraint = speed;
    }
    static double nm_between(double lat1, double lon1, double lat2, double lon2) {
        double d = 0.0, c = 0.0;
        gc_dist_course(lat1, lon1, lat2, lon2, &d, &c);
        return d;
    }
    // W0, W1, W2 east along the equator, then out on `out_deg` to W3
    // (`w3_nm` on) and W4: W1 and W2 at 10000 ft and `speed_kt`, W3 too when
    // `w3_flag` is set (at 250 kt), W4 at 4000 ft; the aircraft 20 NM short of W1
    // heading east, the path laid on the profile made. Returns W2.
    static PlanPoint turn_at_w2_ahead(double out_deg, double w3_nm, double speed_kt, int w3_flag = 0) {
        const PlanPoint w0{"W0", 0.0, 10.0};
        const PlanPoint w1 = offset("W1", w0, 90.0, 30.0);
        const PlanPoint w2 = offset("W2", w1, 90.0, 40.0);
        const PlanPoint w3 = offset("W3", w2, out_deg, w3_nm);
        activate({w0, w1, w2, w3, offset("W4", w3, out_deg, 30.0)});
        cruise_at_10000_fast();
        constrain(1, 10000.0, speed_kt, kPlain);
        constrain(2, 10000.0, speed_kt, kPlain);
        if (w3_flag != 0) constrain(3, 10000.0, 250.0, w3_flag);
        constrain(4, 4000.0, 250.0, kPlain);
        at(offset("X", w1, 270.0, 20.0));
        aircraft_state.map_heading_deg = 90.0;
        update_toc_tod(kTodLocate);
        update_toc_tod(kTodLocate);
        return w2;
    }
};

// The climb's target is the first cap ahead, the one VNAV levels at: aimed
// at a later one, the climb went through 10 000 ft before W2.
TEST_F(Vnav, TopOfClimbAtTheFirstClimbConstraintAheadOrAtTheClimbDistance) {
    const std::vector<PlanPoint> p = line(6, 20.0);
    MaxVnavClimbRate = 0.0; // an autopilot that holds any rate: the model's own figures
    cruise_altitude = 30000;
    climb_distance_nm = 50;
    constrain(2, 10000.0, 250.0, kPlain);
    constrain(3, 20000.0, 250.0, kPlain);
    constrain(4, 30000.0, 250.0, kPlain); // the climb goes on after entry 3
    EXPECT_EQ(plan_distance_to(1), 2);
    EXPECT_EQ(toc_index, 2);
    EXPECT_EQ(vertical_target_altitude, 10000.0);
    EXPECT_EQ(vertical_target_entry(2), 2);
    // Above it, the next cap.
    aircraft_state.indicated_altitude_ft = 12000.0;
    EXPECT_EQ(plan_distance_to(1), 3);
    EXPECT_EQ(vertical_target_altitude, 20000.0);
    aircraft_state.indicated_altitude_ft = 0.0;
    // The maps' T/C is the profile's, where its climb reaches the level.
    EXPECT_EQ(toc_lat, vertical_profile.toc.lat);
    EXPECT_EQ(toc_lon, vertical_profile.toc.lon);

    // A constraint at the cruise altitude ends the scan first: the climb from
    // 0 ft at 1800 ft/min and 180 kt takes 50 NM, 10 NM past entry 2.
    constrain(2, 30000.0, 250.0, kPlain);
    climb_tas_target = 180.0;
    EXPECT_EQ(plan_distance_to(0), 3);
    EXPECT_EQ(toc_index, 2);
    EXPECT_NEAR(nm_between(p[2].lat, p[2].lon, toc_lat, toc_lon), 10.0, 1e-6);
    EXPECT_EQ(vertical_target_lon, toc_lon);
    // Longer than the route ahead: no T/C on the route, none drawn.
    climb_tas_target = 360.0;
    EXPECT_EQ(plan_distance_to(0), 0);
    EXPECT_EQ(toc_lat, 0.0);
    EXPECT_EQ(toc_lon, 0.0);

    // Distances flown count in whole NM after every leg: three 0.6 NM legs
    // are 0 NM, within a climb distance of 1.
    line(5, 0.6);
    cruise_altitude = 30000;
    climb_distance_nm = 1;
    constrain(3, 10000.0, 250.0, kPlain);
    EXPECT_EQ(plan_distance_to(1), 3);
}

TEST_F(Vnav, TopOfDescentBackFromTheFirstDescentConstraint) {
    const std::vector<PlanPoint> p = line(5, 20.0);
    cruise_altitude = 10000;
    toc_index = 0;
    descent_rate_used_fpm = 2000.0;
    descent_tas_target = 240.0;
    active_entry(4).alt_constraint = 0.0;
    constrain(3, 4000.0, 250.0, kPlain);
    update_toc_tod(kTodLocate); // 6000 ft at 2000 ft/min and 240 kt: 12 NM before entry 3
    EXPECT_NEAR(nm_between(p[3].lat, p[3].lon, tod_lat, tod_lon), 12.0, 1e-6);
    EXPECT_NEAR(tod_lon, 10.0 + 48.0 / 60.0, 1e-3);
    EXPECT_EQ(tod_altitude, 10000.0);

    // A new level at the TO waypoint: it becomes the cruise altitude.
    set_flown_to(2);
    constrain(2, 8000.0, 250.0, kPlain);
    vnav_phase = VnavPhase::Descent;
    smiths_cdu_page = 34;
    update_toc_tod(kTodNewLevel);
    EXPECT_EQ(cruise_altitude, 8000);
    EXPECT_NE(vnav_phase, VnavPhase::Descent);
    EXPECT_EQ(smiths_cdu_page, 35);
    EXPECT_EQ(tod_sequence_index, 2);
    EXPECT_NEAR(nm_between(p[3].lat, p[3].lon, tod_lat, tod_lon), 8.0, 1e-6);

    // Longer than the route ahead (from 30000 ft flown past the TOC):
    // behind the TO waypoint.
    cruise_altitude = 30000;
    vnav_phase = VnavPhase::Cruise;
    aircraft_state.indicated_altitude_ft = 30000.0;
    set_flown_to(3);
    at(p[2]);
    course_to_to_deg = 90.0;
    update_toc_tod(kTodLocate);
    EXPECT_LT(tod_lon, p[3].lon);
    // 26000 ft take 52 NM, all of them back from the TO waypoint: the leg
    // into it is the way back, 32 NM behind entry 2 (and the aircraft).
    EXPECT_NEAR(nm_between(p[3].lat, p[3].lon, tod_lat, tod_lon), 52.0, 1e-6);
}

// The T/D is placed back from the end of the descent along the path LNAV
// flies, and VNAV starts down by the distance along that path: whatever the
// turn before the end, the two agree at the T/D the pages show. A fly-by
// turn, flown on the arc of the aircraft's turn (0.8 NM at the least speed a
// turn is reckoned at), puts it back along the legs by what the arc saves on
// the legs: R(2 tan(t/2) - t), 0.34 NM at 90 degrees, 0.09 NM at 60.
TEST_F(Vnav, TopOfDescentIsWhereTheDistanceAlongThePathMeetsTheDescent) {
    struct Case {
        double turn; // at W2, degrees
        double switch_nm;
        double least_nm, most_nm; // along the legs from the T/D to W3
    } cases[] = {
        {0.0, 0.0, 11.9, 12.1}, {90.0, 4.0, 12.3, 12.4}, {120.0, 6.0, 12.5, 18.0}, {60.0, 2.0, 12.05, 12.15}};
    for (const Case& c : cases) {
        std::vector<PlanPoint> p{{"W0", 0.0, 10.0}};
        p.push_back(offset("W1", p[0], 90.0, 30.0));
        p.push_back(offset("W2", p[1], 90.0, 30.0));
        p.push_back(offset("W3", p[2], 90.0 + c.turn, 10.0));
        p.push_back(offset("W4", p[3], 90.0 + c.turn, 30.0));
        activate(p);
        at(p[0]);
        vnav_engaged = 1;
        vnav_phase = VnavPhase::Cruise;
        cruise_altitude = 10000;
        aircraft_state.indicated_altitude_ft = 10000.0;
        descent_rate_used_fpm = 2000.0;
        descent_tas_target = 240.0; // 6000 ft: 12 NM
        switch_distance = c.switch_nm;
        constrain(3, 4000.0, 250.0, kPlain);
        update_toc_tod(kTodLocate);
        at({"T", tod_lat, tod_lon});
        set_flown_to(2);
        EXPECT_GT(distance_ahead_to(3), c.least_nm) << c.turn;
        EXPECT_LT(distance_ahead_to(3), c.most_nm) << c.turn;
    }
    switch_distance = 0.0;
}

// In the cruise the T/D the pages show follows the altitude flown, also
// where the pilot took the aircraft above the cruise level: VNAV starts down
// from there.
TEST_F(Vnav, TopOfDescentFollowsTheAltitudeFlownInTheCruise) {
    const std::vector<PlanPoint> p = line(4, 20.0);
    route_state = kRouteStateActive;
    cruise_altitude = 10000;
    vnav_phase = VnavPhase::Cruise;
    aircraft_state.indicated_altitude_ft = 10000.0;
    descent_rate_used_fpm = 2000.0;
    descent_tas_target = 240.0; // 500 ft/NM
    constrain(3, 4000.0, 250.0, kPlain);
    update_toc_tod(kTodLocate);
    EXPECT_NEAR(nm_between(p[3].lat, p[3].lon, tod_lat, tod_lon), 12.0, 0.01);
    frame_slot = 0;
    for (const double flown : {10050.0, 12000.0, 9000.0}) {
        aircraft_state.indicated_altitude_ft = flown;
        update_vertical_guidance();
        EXPECT_NE(vnav_phase, VnavPhase::Descent) << flown;
        // Within 100 ft of the level it was found from the T/D stays.
        const double top = flown == 10050.0 ? 10000.0 : flown;
        EXPECT_NEAR(nm_between(p[3].lat, p[3].lon, tod_lat, tod_lon), (top - 4000.0) / 500.0, 0.01) << flown;
    }
}

// A constraint ahead that holds the climb allows no descent before it, even
// where the descent to a lower one after it would have to begin sooner.
TEST_F(Vnav, NoDescentBeginsBeforeAConstraintThatHoldsTheClimb) {
    const std::vector<PlanPoint> p = route_to_field(5, 20.0, 20000);
    descent_rate_used_fpm = 2000.0; // 500 ft/NM
    constrain(1, 12000.0, 250.0, kPlain);
    constrain(2, 1000.0, 250.0, kPlain); // 22 NM down from 12 000 ft
    aircraft_state.indicated_altitude_ft = 12000.0;
    at(offset("X", p[0], 90.0, 19.0));
    update_toc_tod(kTodLocate); // the route's profile, which VNAV reads
    update_vertical_guidance();
    EXPECT_NE(vnav_phase, VnavPhase::Descent);
    set_flown_to(2);
    at(p[1]);
    // The path made anew for the new TO places the T/D again: shown a pass
    // before the descent begins by it.
    update_vertical_guidance();
    EXPECT_NE(vnav_phase, VnavPhase::Descent);
    update_vertical_guidance();
    EXPECT_EQ(vnav_phase, VnavPhase::Descent);
}

// In the climb the descent starts at the profile's T/D, the one the pages
// show: held at 10 000 ft below a level of (NM to the field - 1.5 + 10 000 /
// 750) x 300 on an 80 NM route (750 ft/NM up at 3000 ft/min and 240 kt, 500
// down at 2000), it starts 1.5 NM before it, where the level has come down to
// the altitude flown.
TEST_F(Vnav, InTheClimbTheDescentStartsAtTheProfilesTopOfDescent) {
    struct Row {
        double to_field_nm;
        double level;
        bool down;
    };
    const Row rows[] = {{25.0, 11000.0, false}, {23.0, 10400.0, false}, {21.0, 10000.0, true}};
    for (const Row& r : rows) {
        const std::vector<PlanPoint> p = route_to_field(3, 40.0, 30000);
        MaxVnavClimbRate = 0.0;
        descent_rate_used_fpm = 2000.0;
        set_flown_to(2);
        at(offset("X", p[0], 90.0, 80.0 - r.to_field_nm));
        aircraft_state.indicated_altitude_ft = 10000.0;
        update_toc_tod(kTodLocate);
        EXPECT_EQ(active_profile().level_ft, r.level) << r.to_field_nm;
        update_vertical_guidance();
        EXPECT_EQ(vnav_phase == VnavPhase::Descent, r.down) << r.to_field_nm;
    }
}

// The route executed before there was a TO leaves the first entry as the
// target; VNAV engaged in the climb 50 NM short of it aimed at the cruise
// level by that fix, at its greatest rate.
// A cap less than the T/C's capture below the cruise altitude holds the
// climb level to its fix: the level-off there is no T/C, which stands past
// the fix. Taken for one, the aircraft cruised at the cap's altitude 67 NM
// short of the T/C the pages showed.
TEST_F(Vnav, ACapJustBelowTheCruiseAltitudeHoldsTheClimbToItsFix) {
    for (const double altitude : {3855.0, 3900.0, 3950.0}) { // short of it, at it, within 100 ft above
        const std::vector<PlanPoint> p = route_to_field(4, 20.0, 4000);
        ClimbRate = 500; // from the origin the climb reaches 4000 ft 32 NM out: W1 caps it
        constrain(1, 3900.0, 250.0, kPlain);
        vnav_engagement_seen = 1;
        aircraft_state.indicated_altitude_ft = altitude;
        update_toc_tod(kTodLocate);
        update_vertical_guidance();
        EXPECT_EQ(vnav_phase, VnavPhase::Climb) << altitude;
        EXPECT_EQ(vertical_target_altitude, 3900.0) << altitude;
        EXPECT_NEAR(nm_between(p[0].lat, p[0].lon, toc_lat, toc_lon), 20.5, 0.5) << altitude;
        // Past the fix the climb goes on, and reaches the level there.
        at(offset("X", p[1], 90.0, 1.0));
        set_flown_to(2);
        update_vertical_guidance();
        EXPECT_EQ(vnav_phase, VnavPhase::Cruise) << altitude;
    }
}

// Past an end of descent the climb does not start again: an aircraft the
// pilot held below the path there, levelled where the climb goes back to
// (the next end), has ended its climb. Left in the climb, it flew 330 NM at
// the climb's speed with no T/C or T/D ahead.
TEST_F(Vnav, LevelledPastAnEndOfDescentTheClimbIsOver) {
    struct Row {
        const char* what;
        bool end_behind; // 8000 at W3, past the climb's top from the origin
        double flown, lock;
        bool cruise;
    };
    const Row rows[] = {
        {"at the next end's 6000, held there", true, 5900.0, 6000.0, true},
        {"still climbing to it", true, 5800.0, 6000.0, false},
        {"climbing on through it on the MCP", true, 6000.0, 12000.0, false},
        {"no end behind: the climb goes on to the cruise altitude", false, 6000.0, 6000.0, false},
    };
    for (const Row& r : rows) {
        const std::vector<PlanPoint> p = route_to_field(6, 20.0, 30000);
        descent_rate_used_fpm = 2000.0;
        if (r.end_behind) constrain(3, 8000.0, 250.0, kPlain);
        constrain(4, 6000.0, 250.0, kPlain);
        at(offset("X", p[3], 90.0, 1.0));
        set_flown_to(4);
        aircraft_state.indicated_altitude_ft = r.flown;
        aircraft_state.ap_altitude_lock_ft = r.lock;
        update_toc_tod(kTodLocate);
        update_vertical_guidance();
        EXPECT_EQ(vnav_phase == VnavPhase::Cruise, r.cruise) << r.what;
        EXPECT_EQ(cruise_altitude, r.cruise ? 6000 : 30000) << r.what;
    }
}

// Levelled so at 6000, a plan made anew whose next end lies higher is
// climbed on to it, as it would have been flown from the start (a STAR
// chosen at 4000 ft, its first fixes at 6000, was flown level under them);
// one whose next end lies no higher keeps the level, and so does a cruise
// altitude the pilot set.
TEST_F(Vnav, APlanMadeAnewAtALevelTheClimbWasCutToClimbsOnToItsNextEnd) {
    struct Row {
        const char* what;
        bool cut; // levelled at W4's 6000 past W3's end, else the pilot's cruise of 6000
        double next_end;
        bool climbs;
    };
    const Row rows[] = {
        {"its next end at 7000", true, 7000.0, true},
        {"its next end at 5000", true, 5000.0, false},
        {"the pilot's cruise, its next end at 7000", false, 7000.0, false},
    };
    for (const Row& r : rows) {
        const std::vector<PlanPoint> p = route_to_field(6, 20.0, r.cut ? 30000 : 6000);
        descent_rate_used_fpm = 2000.0;
        constrain(3, 8000.0, 250.0, kPlain);
        constrain(4, 6000.0, 250.0, kPlain);
        at(offset("X", p[3], 90.0, 1.0));
        set_flown_to(4);
        aircraft_state.indicated_altitude_ft = 5950.0;
        aircraft_state.ap_altitude_lock_ft = 6000.0;
        update_toc_tod(kTodLocate);
        update_vertical_guidance();
        ASSERT_EQ(vnav_phase, VnavPhase::Cruise) << r.what;
        ASSERT_EQ(cruise_altitude, 6000) << r.what;
        constrain(4, r.next_end, 250.0, kPlain);
        host::sim_state().key_events.clear();
        make_profile_again();
        update_vertical_guidance();
        EXPECT_EQ(vnav_phase, r.climbs ? VnavPhase::Climb : VnavPhase::Cruise) << r.what;
        EXPECT_EQ(cruise_altitude, r.climbs ? 30000 : 6000) << r.what;
        if (r.climbs) EXPECT_EQ(sent(kKeyAutopilotAltitudeSet), (std::vector<uint32_t>{7000})) << r.what;
    }
}

TEST_F(Vnav, EngagedInTheClimbItAimsAtTheTopOfClimbNotAtTheFirstFix) {
    const std::vector<PlanPoint> p = route_to_field(4, 60.0, 30000);
    vertical_target_cursor.move_to(1);
    at(offset("X", p[0], 90.0, 10.0));
    aircraft_state.indicated_altitude_ft = 8000.0;
    update_toc_tod(kTodLocate);
    update_vertical_guidance();
    EXPECT_EQ(constraint_waypoint_index, 3); // the route's end, past the T/C
    EXPECT_EQ(vnav_phase, VnavPhase::Climb);
}

TEST_F(Vnav, TopOfClimbSwitchesThePageAndSendsTheCruiseSpeed) {
    const std::vector<PlanPoint> p = line(4, 20.0);
    tod_lat = p[3].lat; // far ahead
    tod_lon = p[3].lon;
    route_state = kRouteStateActive;
    cruise_altitude = 35000;
    vertical_target_cursor.move_to(2);
    constrain(2, 35000.0);
    vnav_engagement_seen = 1; // engaged a while: its target is kept
    cruise_speed_target = 280;
    smiths_cdu_page = 34;
    struct Row {
        int mach_cruise;
        double cruise_mach, airspeed_hold;
        std::vector<uint32_t> events; // ids in order
    };
    const Row rows[] = {
        {0, 0.0, 0.0, {0x101F5}},
        {1, 0.78, 1.0, {0x1022E, 0x1017B}},
        {1, 0.78, 0.0, {0x1017B}},
        {1, 0.0, 1.0, {0x101F5}}, // no cruise Mach: the cruise airspeed, never Mach 0
    };
    for (const Row& r : rows) {
        host::sim_state().key_events.clear();
        vnav_phase = VnavPhase::Climb;
        pending_mach_events = 0;
        vnav_altitude_set = vnav_speed_set = 1; // no other command due
        vertical_target_altitude = 35000.0;     // climbing to cruise
        VnavSetMachCruiseSpd = r.mach_cruise;
        CruiseMach = r.cruise_mach;
        aircraft_state.snap_token_115 = r.airspeed_hold;
        aircraft_state.indicated_altitude_ft = 34850.0; // 150 ft below: not yet
        update_vertical_guidance();
        EXPECT_EQ(vnav_phase, VnavPhase::Climb);
        aircraft_state.indicated_altitude_ft = 34851.0;
        update_vertical_guidance();
        EXPECT_NE(vnav_phase, VnavPhase::Climb);
        std::vector<uint32_t> ids;
        for (const host::KeyEvent& e : host::sim_state().key_events)
            if (e.id != 0x101F4) ids.push_back(e.id);
        EXPECT_EQ(ids, r.events) << r.cruise_mach;
        EXPECT_EQ(pending_mach_events, r.events.size() > 1 || r.events[0] == 0x1017B ? 2 : 0);
    }
    EXPECT_EQ(sent(0x101F5).back(), 280u);
    EXPECT_EQ(smiths_cdu_page, 35);
    EXPECT_EQ(vertical_target_altitude, 35000.0);
}

// The TOD is passed by the distance along the route to the end of the
// descent: 14000 ft at 2000 ft/min and 300 kt take 35 NM before W3.
TEST_F(Vnav, TopOfDescentAlongTheRouteWithinOneAndAHalfMiles) {
    const std::vector<PlanPoint> p = line(4, 20.0);
    route_state = kRouteStateActive;
    cruise_altitude = 20000;
    vnav_phase = VnavPhase::Cruise;
    vertical_target_cursor.move_to(3);
    constrain(3, 6000.0);
    descent_rate_used_fpm = 2000.0;
    descent_tas_target = 300.0;
    smiths_cdu_page = 35;
    aircraft_state.indicated_altitude_ft = 20000.0;
    vnav_altitude_set = vnav_speed_set = 1;
    AutoSetLOCFreq = 1;
    approach_record_index = 1;
    approach_runway_index = 1;
    airport_slots[destination_slot].runways.set_count(1);
    airport_slots[destination_slot].runways.slot(1).localizer_frequency_text = "110.30";
    // A TOD point left next to the aircraft does not start the descent.
    tod_lat = p[0].lat;
    tod_lon = p[0].lon + 0.001;

    set_flown_to(2);
    at(offset("X", p[0], 90.0, 25.0 - 1.51));
    update_vertical_guidance();
    EXPECT_NE(vnav_phase, VnavPhase::Descent);
    at(offset("X", p[0], 90.0, 25.0 - 1.49));
    update_vertical_guidance();
    EXPECT_EQ(vnav_phase, VnavPhase::Descent);
    EXPECT_EQ(descent_speed_phase, kDescentSpeedPhaseOn);
    EXPECT_EQ(smiths_cdu_page, 36);
    EXPECT_EQ(sent(0x100AC), (std::vector<uint32_t>{0x11030})); // 110.30
    EXPECT_EQ(sent(0x1024C), (std::vector<uint32_t>{6000}));
    EXPECT_EQ(vertical_target_altitude, 6000.0);
    update_vertical_guidance(); // once only
    EXPECT_EQ(sent(0x1024C).size(), 1u);

    // Below the cruise altitude the TOD is that of the altitude flown:
    // from 13000 ft it lies 17.5 NM before W3.
    vnav_phase = VnavPhase::Cruise;
    aircraft_state.indicated_altitude_ft = 13000.0;
    set_flown_to(3);
    at(offset("X", p[0], 90.0, 42.5 - 1.6));
    update_vertical_guidance();
    EXPECT_NE(vnav_phase, VnavPhase::Descent);

    // After a course reversal in cruise a TOD less than 10 NM ahead counts as passed.
    reversal_near_tod = 1;
    update_vertical_guidance();
    EXPECT_EQ(vnav_phase, VnavPhase::Descent);
    EXPECT_EQ(reversal_near_tod, 0);
    EXPECT_EQ(sent(0x1024C).size(), 2u);
}

// The descent begun on a plan whose T/D lay behind, a plan made since lays
// it ahead: with the aircraft still at the level the level is flown on to it
// at the cruise's speed and altitude (kept in the descent, the aircraft held
// FL410 at the descent's speed for 100 NM); once down from the level, or
// within the margin of the T/D, the descent goes on.
TEST_F(Vnav, APlanMadeAnewWithItsTopOfDescentAheadOfTheLevelFlownIsTheCruiseAgain) {
    struct Row {
        double flown, tod_ahead; // ft; NM
        bool cruise;
    };
    const Row rows[] = {{9922.0, 10.0, true}, {9922.0, 1.0, false}, {9850.0, 10.0, false}};
    for (const Row& r : rows) {
        const std::vector<PlanPoint> p = descent_to_entry_3();
        route_state = kRouteStateActive;
        make_profile_again();
        const double along = active_profile().tod_distance_nm() - r.tod_ahead; // from W0
        vnav_phase = VnavPhase::Descent;
        descent_speed_phase = kDescentSpeedPhaseOn;
        smiths_cdu_page = kPageEconPathDes;
        aircraft_state.indicated_altitude_ft = r.flown;
        at(offset("X", p[0], 90.0, along));
        set_flown_to(static_cast<int>(along / 10.0) + 1);
        host::sim_state().key_events.clear();
        make_profile_again();
        update_vertical_guidance();
        EXPECT_EQ(vnav_phase, r.cruise ? VnavPhase::Cruise : VnavPhase::Descent)
            << r.flown << " " << r.tod_ahead;
        EXPECT_EQ(descent_speed_phase, r.cruise ? kDescentSpeedPhaseOff : kDescentSpeedPhaseOn) << r.flown;
        EXPECT_EQ(smiths_cdu_page, r.cruise ? kPageEconCrz : kPageEconPathDes) << r.flown;
        if (r.cruise) EXPECT_EQ(sent(0x1024C), (std::vector<uint32_t>{10000})) << r.flown;
    }
}

TEST_F(Vnav, TargetAtSequencingAndTheDestinationRule) {
    line(4, 20.0);
    active_entry(3).type = "APT";
    active_entry(3).alt_constraint = 20000.0;
    cruise_altitude = 20000;
    vnav_phase = VnavPhase::Descent;
    switch_distance = 3.0;
    distance_to_to_nm = 2.0;
    update_vnav_target_at_sequencing();
    EXPECT_EQ(constraint_waypoint_index, 3);
    EXPECT_EQ(vertical_target_altitude, 20200.0);
    EXPECT_EQ(vnav_altitude_set, 0); // a descent target is commanded anew
    // The same TO on the next passes (in a hold, turning back): kept.
    vnav_altitude_set = 1;
    vertical_target_altitude = 15000.0;
    update_vnav_target_at_sequencing();
    EXPECT_EQ(vertical_target_altitude, 15000.0);
    EXPECT_EQ(vnav_altitude_set, 1);
    // Another TO (the route made again) gets its own.
    vnav_sequencing_to_id = 0;
    vnav_engaged = 0;
    update_vnav_target_at_sequencing();
    EXPECT_EQ(vertical_target_altitude, 20000.0);

    // In cruise the target is the TOD and no altitude is commanded.
    vnav_phase = VnavPhase::Cruise;
    vnav_sequencing_to_id = 0;
    show_tod_at(0.0, 10.5);
    update_vnav_target_at_sequencing();
    EXPECT_EQ(vertical_target_lon, 10.5);
    EXPECT_EQ(vnav_altitude_set, 1);
}

// A fix about to be sequenced that becomes the new level below the aircraft:
// with no descent to it under way (its T/D not reached before LNAV sequenced
// it early, or held level) the descent begins there, the level and the
// profile's rate sent together; a descent under way or an aircraft at the
// level is left as it is (the aircraft flew over a 4300 ft fix at 4900 and
// kept 4900 for the rest of the route). A fix within the switching distance
// across a turn past the FROM is not being sequenced, by LNAV nor by VNAV
// (it took its level 2.6 NM across a hairpin, 5.7 NM round it, began down
// short of the T/D and levelled under the path). LNAV turns past W1 (150
// degrees) onto the leg to W2, the fix.
TEST_F(Vnav, AFixSequencedAboveItsNewLevelStartsTheDescentThere) {
    struct Row {
        const char* what;
        VnavPhase phase;
        double altitude;
        int vs_sent;
        bool starts_down;
        double heading = 90.0; // the course to W2 is 90
    };
    const Row rows[] = {
        {"in cruise 600 ft above it", VnavPhase::Cruise, 4900.0, kNoVsSent, true},
        {"in cruise at it", VnavPhase::Cruise, 4350.0, kNoVsSent, false},
        {"held level in the descent", VnavPhase::Descent, 4900.0, 0, true},
        {"descending to it", VnavPhase::Descent, 4900.0, -1200, false},
        {"still turning past W1, 600 ft above it", VnavPhase::Cruise, 4900.0, kNoVsSent, false, 270.0},
    };
    std::vector<PlanPoint> p = line(4, 20.0);
    p[0] = offset("W0", p[1], 60.0, 20.0);
    activate(p);
    vnav_engaged = lnav_engaged = 1;
    constrain(2, 4300.0, 250.0, kPlain);
    course_to_to_deg = 90.0;
    descent_rate_used_fpm = 2000.0;
    MinVnavDescRate = 800.0;
    MaxVnavDescRate = 3000.0;
    VnavSetAlts = 1;
    switch_distance = 3.0;
    for (const Row& r : rows) {
        set_flown_to(2);
        at(offset("X", p[2], 270.0, 2.0));
        aircraft_state.heading_deg = r.heading;
        distance_to_to_nm = 2.0;
        cruise_altitude = 4900;
        vnav_phase = r.phase;
        aircraft_state.indicated_altitude_ft = r.altitude;
        update_toc_tod(kTodLocate);
        vnav_sequencing_to_id = vnav_targets_to_id = 0;
        vnav_altitude_set = 1;
        vnav_vs_sent = r.vs_sent;
        const std::size_t altitudes = sent(kKeyAutopilotAltitudeSet).size();
        const std::size_t rates = sent(kKeyAutopilotVerticalSpeedSet).size();
        update_vnav_target_at_sequencing();
        set_vnav_altitude_targets();
        EXPECT_EQ(cruise_altitude, r.heading == 90.0 ? 4300 : 4900) << r.what;
        const std::vector<uint32_t> a = sent(kKeyAutopilotAltitudeSet);
        const std::vector<uint32_t> v = sent(kKeyAutopilotVerticalSpeedSet);
        if (r.starts_down) {
            ASSERT_EQ(a.size(), altitudes + 1) << r.what;
            EXPECT_EQ(a.back(), 4300u) << r.what;
            ASSERT_EQ(v.size(), rates + 1) << r.what;
            EXPECT_EQ(static_cast<int32_t>(v.back()), -2000) << r.what;
        } else {
            EXPECT_EQ(a.size(), altitudes) << r.what;
            EXPECT_EQ(v.size(), rates) << r.what;
        }
    }
}

TEST_F(Vnav, SummarySkipsDiscontinuitiesAndFollowsTheDescentPath) {
    const std::vector<PlanPoint> p = line(4, 10.0);
    make_marker(active_entry(2), EntryKind::Gap);
    active_entry(2).lat = active_entry(2).lon = 0.0;
    cruise_altitude = 10000;
    route_distance_summary();
    EXPECT_NEAR(distance_to_destination, 10.0 + 20.0, 1e-6);
    EXPECT_NEAR(direct_distance_to_destination, 30.0, 1e-6);

    // After the TOD, halfway along the profile's path to the constraint:
    // halfway down.
    descent_to_entry_3();
    const PlanPoint tod = offset("TOD", p[1], 90.0, 0.5);
    EXPECT_NEAR(nm_between(tod.lat, tod.lon, tod_lat, tod_lon), 0.0, 1e-6);
    vnav_phase = VnavPhase::Descent;
    vertical_target_cursor.move_to(3);
    vertical_target_altitude = 4000.0;
    set_flown_to(3);
    at(offset("X", tod, 90.0, 9.75));
    EXPECT_NEAR(active_profile().tod_to_entry_nm(3), 19.5, 1e-6);
    EXPECT_NEAR(distance_ahead_to(3), 9.75, 1e-6);
    update_descent_path();
    EXPECT_NEAR(descent_path_altitude, 7000.0, 1e-3);

    // Before the TOD: the distance to it along the legs. Passing it is the
    // vertical guidance's test, not the summary's.
    vnav_phase = VnavPhase::Cruise;
    set_flown_to(2);
    at(offset("X", p[1], 90.0, 0.25));
    route_distance_summary();
    EXPECT_NEAR(active_profile().tod_distance_nm(), 0.25, 1e-6);
    EXPECT_NE(vnav_phase, VnavPhase::Descent);
    at(offset("X", tod, 90.0, 0.1));
    route_distance_summary();
    EXPECT_NE(vnav_phase, VnavPhase::Descent);
}

// Out of a turn back, the path distance kept (run on by what the aircraft
// flew) can fall short of the measure when the turn was flown wider than
// reckoned: the rest of the descent is laid over the measure, the path not
// raised over an aircraft that followed it (eased up, it rose 870 ft and
// VNAV levelled in the descent). A path run out in the turn (a hairpin just
// before its end) is laid on from within the easing of its end (eased up
// pass by pass, it rose back to the T/D's altitude). Elsewhere the distance
// eases onto the measure, unless the turn past the FROM was just stepped
// anew from the aircraft, longer by however little (eased onto it, the path
// stood while the aircraft flew on and VNAV levelled under it: by 0.02 NM a
// pass, the turns ahead reckoned at a speed rising). Down 6000 ft over 19.5 NM;
// the aircraft 9.75 NM along, more to fly than kept.
TEST_F(Vnav, OutOfATurnBackFlownWideThePathDoesNotRise) {
    struct Row {
        bool turned_back, stepped_anew;
        double kept, distance, altitude;
    };
    const Row rows[] = {
        {true, false, 7.75, 9.75, 4000.0 + 6000.0 * 7.75 / 19.5},
        {true, false, 0.0, 9.75, 4000.0 + 6000.0 * kPathEasingNm / 19.5},
        {false, false, 7.75, 7.75 + kPathEasingNm, 4000.0 + 6000.0 * (7.75 + kPathEasingNm) / 19.5},
        {false, true, 7.75, 9.75, 4000.0 + 6000.0 * 7.75 / 19.5},
        {false, true, 9.73, 9.75, 4000.0 + 6000.0 * 9.73 / 19.5},
    };
    for (const Row& r : rows) {
        const std::vector<PlanPoint> p = descent_to_entry_3();
        vnav_phase = VnavPhase::Descent;
        vertical_target_cursor.move_to(3);
        set_flown_to(3);
        at(offset("X", offset("TOD", p[1], 90.0, 0.5), 90.0, 9.75));
        aircraft_state.map_heading_deg = 90.0; // out of the turn, along the leg
        descent_path_distance_nm = -1.0;       // laid afresh
        update_descent_path();
        descent_path_distance_nm = r.kept;
        descent_path_turning_back = r.turned_back;
        if (r.stepped_anew) ++from_turns_stepped;
        update_descent_path();
        EXPECT_NEAR(descent_path_distance_nm, r.distance, 1e-6) << r.turned_back << r.stepped_anew << r.kept;
        EXPECT_NEAR(descent_path_altitude, r.altitude, 1e-3) << r.turned_back << r.stepped_anew << r.kept;
    }
}

// Laid afresh in the descent, the path starts down from the aircraft where
// the T/D is behind it or ahead by no more than a descent is begun early;
// one further ahead (a longer arrival chosen in the descent) is level up to
// it. So it is where the route changed, another entry now at the index of
// the end it was laid to (kept, the path was stretched over all the way to
// fly, came down at the least rate under the path and levelled). Down 6000 ft over
// 19.5 NM from the T/D 0.5 NM past W1.
TEST_F(Vnav, LaidAfreshInTheDescentThePathIsLevelUpToAT_DWellAhead) {
    struct Row {
        double tod_ahead, span; // NM
        bool replaced = false; // another entry put at the end's index since the path was laid
    };
    const Row rows[] = {{-2.0, 19.5}, {1.0, 20.5}, {5.0, 19.5}, {-2.0, 19.5, true}, {5.0, 19.5, true}};
    for (const Row& r : rows) {
        const std::vector<PlanPoint> p = descent_to_entry_3();
        vnav_phase = VnavPhase::Descent;
        vertical_target_cursor.move_to(3);
        const double along = 10.5 - r.tod_ahead; // from W0
        set_flown_to(static_cast<int>(along / 10.0) + 1);
        at(offset("X", p[0], 90.0, along));
        descent_path_distance_nm = -1.0;
        update_descent_path();
        if (r.replaced) {
            descent_path_target_id = active_entry(3).id + 1;
            descent_path_span_nm = 50.0;
            update_descent_path();
        }
        EXPECT_NEAR(descent_path_span_nm, r.span, 1e-6) << r.tod_ahead << r.replaced;
        EXPECT_NEAR(descent_path_altitude, r.tod_ahead > 0.0 ? 10000.0 : 10000.0 - 6000.0 * 2.0 / 19.5, 1e-3)
            << r.tod_ahead << r.replaced;
        // 2 NM on, the path is the profile's: a descent begun short of the
        // T/D has met it by as far past the T/D.
        set_flown_to(static_cast<int>((along + 2.0) / 10.0) + 1);
        at(offset("X", p[0], 90.0, along + 2.0));
        update_descent_path();
        EXPECT_NEAR(descent_path_altitude, 10000.0 - 6000.0 * std::max(0.0, 2.0 - r.tod_ahead) / 19.5, 1.0)
            << r.tod_ahead << r.replaced;
    }
}

// An aircraft LNAV turns around onto its leg (a hairpin whose leg out was
// sequenced in the turn as well, so no corner at its FROM says so) flies
// away from its TO for a while: the path runs on by what it flies and comes
// down. Eased onto the measure it rose back to the T/D's altitude and VNAV
// levelled near 4860 ft for a minute in the descent (flight seeds 92001436,
// 92001867). With LNAV off nothing turns the aircraft round: there the path
// eases onto the measure. Round a hold's pattern, which flies against its
// leg by design, the aircraft goes no way along the route: the path stands,
// and in a hold at the fix whose altitude ends the descent it stands at the
// fix, that altitude being met in the pattern (flight seed 130000681).
// The aircraft on the straight leg W2-W3, 5 NM short of W3, flies 20 passes
// of 0.01 NM west, heading west.
TEST_F(Vnav, TurningAroundOntoItsLegThePathRunsOnByWhatIsFlown) {
    struct Row {
        const char* what;
        int lnav, hold;
        double change; // NM of path distance after the passes
    };
    const Row rows[] = {
        {"turning around onto the leg", 1, 0, -0.2},
        {"in a hold's pattern at the end's fix", 1, 1, -5.0},
        {"LNAV off", 0, 0, 0.2},
    };
    for (const Row& r : rows) {
        const std::vector<PlanPoint> p = descent_to_entry_3();
        vnav_phase = VnavPhase::Descent;
        vertical_target_cursor.move_to(3);
        set_flown_to(3);
        lnav_engaged = r.lnav;
        hold_armed = holding_active = r.hold;
        aircraft_state.map_heading_deg = 270.0;
        PlanPoint here = offset("X", p[3], 270.0, 5.0);
        at(here);
        descent_path_distance_nm = -1.0; // laid afresh
        update_descent_path();
        const double laid = descent_path_distance_nm;
        for (int pass = 0; pass < 20; ++pass) {
            here = offset("X", here, 270.0, 0.01);
            at(here);
            update_descent_path();
        }
        EXPECT_NEAR(descent_path_distance_nm - laid, r.change, 1e-3) << r.what;
    }
}

// Out of a hold with the descent under way, the path is laid through the
// aircraft; flying away from its end (joining a new arrival's leg from aside)
// it stays through the aircraft. Left where it was laid, it rose above an
// aircraft going down and VNAV levelled 24 500 ft above the end (flight seed
// 250000116). Elsewhere an aircraft flying away falls under the path. On
// W2-W3, 5 NM short of W3 on the profile's path (5538 ft), 20 passes of
// 0.01 NM west and 10 ft down each.
TEST_F(Vnav, OutOfAHoldFlyingAwayFromTheEndThePathStaysThroughTheAircraft) {
    for (const bool after_hold : {true, false}) {
        const std::vector<PlanPoint> p = descent_to_entry_3();
        vnav_phase = VnavPhase::Descent;
        vertical_target_cursor.move_to(3);
        set_flown_to(3);
        lnav_engaged = 0; // nothing turns the aircraft round onto its leg
        vnav_vs_sent = -1000;
        double altitude = 4000.0 + 6000.0 * 5.0 / 19.5;
        PlanPoint here = offset("X", p[3], 270.0, 5.0);
        at(here);
        aircraft_state.indicated_altitude_ft = altitude;
        descent_path_distance_nm = -1.0; // laid afresh
        update_descent_path();
        descent_path_after_hold = after_hold;
        for (int pass = 0; pass < 20; ++pass) {
            here = offset("X", here, 270.0, 0.01);
            at(here);
            aircraft_state.indicated_altitude_ft = altitude -= 10.0;
            update_descent_path();
        }
        descent_path_after_hold = false;
        if (after_hold)
            EXPECT_NEAR(descent_path_altitude, altitude, 1.0);
        else
            EXPECT_GT(descent_path_altitude, altitude + 200.0);
    }
}

// An end before the last is met where LNAV sequences it, its switching
// distance before it however short the leg in: the path the descent levels
// by ends where its rate aims (laid on to past there, the aircraft levelled
// above the end, and its new level began up there).
TEST_F(Vnav, ThePathToAnEndEndsWhereLnavSequencesItHoweverShortTheLegIn) {
    WptChgDist = switch_distance = 2.0;
    AdjustTurnDistforAngle = 0;
    for (const double leg_in : {10.0, 1.5}) {
        const PlanPoint w0{"W0", 0.0, 10.0};
        const PlanPoint w1 = offset("W1", w0, 90.0, 20.0);
        const PlanPoint w2 = offset("W2", w1, 90.0, leg_in);
        activate({w0, w1, w2, offset("W3", w2, 90.0, 10.0)});
        at(offset("X", w1, 270.0, 1.0));
        EXPECT_NEAR(path_distance_to(2), 1.0 + leg_in - 2.0, 0.05) << leg_in;
        EXPECT_NEAR(path_distance_to(2), distance_to_meet(2), 0.05) << leg_in;
    }
}

// The distance the descent path is laid over, for an aircraft flying towards
// its TO W2 after a corner at W1 from wherever it is: it never grows. A leg
// out `turn` degrees right of the leg in; the aircraft starts `x` NM along the
// leg out from W1 and `y` NM left of it, flying at the TO (or `track` degrees
// right of the leg out's course) while it closes on the TO.
TEST_F(Vnav, PathDistanceNeverGrowsWhileTheAircraftClosesOnItsTo) {
    struct Row {
        const char* what;
        double turn, x, y;
        double track; // relative to the leg out; NAN: at the TO
        int k;
    };
    const Row rows[] = {
        {"on the leg", 60.0, 10.0, 0.0, NAN, 3},
        {"abeam behind the leg start", 60.0, -4.0, 3.0, NAN, 3},
        {"crossing the leg", 60.0, 1.0, 5.0, 45.0, 3},
        {"joining behind a right angle", 90.0, -6.0, -2.0, NAN, 2},
        {"doubled back, swung 6 NM wide", 180.0, 3.0, -6.0, NAN, 2},
        {"nearly doubled back", 170.0, 2.0, 4.0, NAN, 3},
        {"outside a sharp turn", 150.0, -2.0, 3.0, NAN, 3},
        {"inside a sharp turn", 150.0, 1.0, -1.5, 20.0, 3},
    };
    for (const Row& r : rows) {
        const PlanPoint w0{"W0", 0.0, 10.0};
        const PlanPoint w1 = offset("W1", w0, 0.0, 30.0);
        const double out = r.turn;
        const PlanPoint w2 = offset("W2", w1, out, 30.0);
        activate({w0, w1, w2, offset("W3", w2, out, 20.0)});
        sequenced_to(2);
        PlanPoint here = offset("X", offset("X", w1, out, r.x), out - 90.0, r.y);
        double last = 1e9, first = 0.0, to_nm = 1e9, grown = 0.0;
        for (int step = 0; step < 400; ++step) {
            at(here);
            const double straight = nm_between(here.lat, here.lon, w2.lat, w2.lon);
            if (!(straight < to_nm) || straight < 1.0) break; // no longer closing
            to_nm = straight;
            const double d = path_distance_to(r.k);
            if (step == 0) first = d;
            grown = std::max(grown, d - last);
            last = d;
            double course = 0.0, nm = 0.0;
            gc_dist_course(here.lat, here.lon, w2.lat, w2.lon, &nm, &course);
            here = offset("X", here, std::isnan(r.track) ? course : out + r.track, 0.1);
        }
        EXPECT_LT(grown, 1e-6) << r.what;
        EXPECT_LT(last, first - 1.0) << r.what;
    }
}

// The descent path is laid over the distance the T/D was placed by: a turn
// past a right angle takes back what its chord saves, all of it in a
// reversal, in both measures.
// Swung 20 NM wide of a leg after a sharp turn, abeam inside the turn at its
// TO, the aircraft flies straight at the TO: the path to the fix after it
// falls no faster than the aircraft flies until LNAV sequences the TO (its
// place along that corner's chord read far off it, the path fell 5.5 NM in
// a pass, and the descent began 10 NM from the T/D).
TEST_F(Vnav, SwungWideAbeamACornerThePathFallsNoFasterThanTheAircraftFlies) {
    WptChgDist = switch_distance = 3.0;
    AdjustTurnDistforAngle = 0;
    const PlanPoint w0{"W0", 0.0, 10.0};
    const PlanPoint w1 = offset("W1", w0, 0.0, 30.0);
    const PlanPoint w2 = offset("W2", w1, 150.0, 30.0);
    activate({w0, w1, w2, offset("W3", w2, 200.0, 20.0)});
    sequenced_to(2);
    PlanPoint here = offset("X", offset("X", w1, 150.0, 26.0), 60.0, -20.0);
    double last = -1.0, fallen = 0.0;
    for (int step = 0; step < 400; ++step) {
        at(here);
        double straight = 0.0, course = 0.0;
        gc_dist_course(here.lat, here.lon, w2.lat, w2.lon, &straight, &course);
        if (straight < switch_distance) break;
        const double d = path_distance_to(3);
        if (last >= 0.0) fallen = std::max(fallen, last - d);
        last = d;
        here = offset("X", here, course, 0.1);
    }
    EXPECT_LT(fallen, 0.1 + 1e-3);
}

// W2, a 32 degree fly-by 7 NM after a 145 degree reversal at W1, sequenced
// with the aircraft swung 2.2 NM wide of the leg in, half a mile aside the
// leg out's line: LNAV joins the leg out from there. Closing on that line it
// comes within a mile of the leg in short of W2, and never picks up W2's arc
// (it turned back for the leg in, the path round the arc fell 0.4 NM in a
// pass, and the descent began that early; flight seed 172000098).
TEST_F(Vnav, SequencedWideOfAFlyByAfterAReversalItsArcIsNeverPickedUp) {
    for (const double side : {1.0, -1.0}) {
        const PlanPoint w0{"W0", 0.0, 10.0};
        const PlanPoint w1 = offset("W1", w0, 0.0, 30.0);
        const PlanPoint w2 = offset("W2", w1, 145.0 * side, 7.0);
        const double out = (145.0 + 32.0) * side;
        activate({w0, w1, w2, offset("W3", w2, out, 14.0)});
        lnav_engaged = 1;
        aircraft_state.ground_speed_kt = aircraft_state.true_airspeed_est_kt = 277.0;
        // Behind W2 on its leg out's line 2.6 NM, half a mile aside it on
        // the side of the swing (1.8 NM off the leg in), closing on it at 6
        // degrees.
        PlanPoint here = offset("X", offset("X", w2, out + 180.0, 2.6), out - 90.0 * side, 0.5);
        at(here);
        aircraft_state.map_heading_deg = out + 6.0 * side;
        set_flown_to(2);
        lateral_path();
        sequenced_to(3);
        intercept_armed = 1; // as sequencing leaves it
        double last = -1.0, fallen = 0.0;
        bool picked_up = false;
        for (int step = 0; step < 30; ++step) {
            at(here);
            picked_up = picked_up || arc_flown_now() != nullptr;
            const double d = path_distance_through(3);
            if (last >= 0.0) fallen = std::max(fallen, last - d);
            last = d;
            here = offset("X", here, aircraft_state.map_heading_deg, 0.1);
        }
        EXPECT_FALSE(picked_up) << side;
        EXPECT_LT(fallen, 0.1 + 0.02) << side;
    }
}

// A route put in place with the aircraft where it is (W1 the TO, its leg
// from W0 due east 30 NM, W2 straight on): LNAV intercepts the leg from within 10 NM of it
// while the intercept is armed, else flies straight to W1; the path to W1,
// along the legs and along the path, is the one it flies (straight to W1,
// the turn round to it from the heading, north, first).
TEST_F(Vnav, TheWayToTheToOfARoutePutInPlaceIsTheOneLnavFlies) {
    struct Row {
        const char* what;
        double along, right; // from W0 along the leg and to its right (NM)
        int armed;
        bool straight;
    };
    const Row rows[] = {
        {"on the leg", 10.0, 0.0, 1, false},
        {"2 NM off, intercepting", 10.0, 2.0, 1, false},
        {"9 NM off, intercepting", 10.0, -9.0, 1, false},
        {"12 NM off: too far to intercept", 10.0, 12.0, 1, true},
        {"34 NM off: too far to intercept", 25.0, -34.0, 1, true},
        {"2 NM off, not armed", 10.0, 2.0, 0, true},
        {"behind the FROM, not armed", -6.0, 4.0, 0, true},
        {"behind the FROM, intercepting", -6.0, 4.0, 1, false},
        {"beyond the TO, intercepting", 33.0, 1.0, 1, false},
    };
    for (const Row& r : rows) {
        const PlanPoint w0{"W0", 0.0, 10.0};
        const PlanPoint w1 = offset("W1", w0, 90.0, 30.0);
        activate({w0, w1, offset("W2", w1, 90.0, 30.0)});
        intercept_armed = r.armed;
        at(offset("X", offset("X", w0, 90.0, r.along), 180.0, r.right));
        aircraft_state.map_heading_deg = 0.0;
        aircraft_state.ground_speed_kt = aircraft_state.true_airspeed_est_kt = 250.0;
        double straight = 0.0, bearing = 0.0;
        gc_dist_course(aircraft_state.plat, aircraft_state.plon, w1.lat, w1.lon, &straight, &bearing);
        const double expected = r.straight ? straight : std::fabs(30.0 - r.along);
        const double way =
            r.straight ? turn_then_line_nm(0.0, bearing, straight, hold_turn_radius_nm(250.0)) : expected;
        EXPECT_EQ(flies_straight_to_to(), r.straight) << r.what;
        EXPECT_NEAR(distance_ahead_to(1), expected, 0.1) << r.what;
        EXPECT_NEAR(path_distance_through(1), way, 0.1) << r.what;
        EXPECT_NEAR(path_distance_through(2), way + 30.0, 0.1) << r.what;
        // A direct-to flies its own leg from where it was made.
        direct_to_active = 1;
        direct_to_origin = GeoPosition{aircraft_state.plat, aircraft_state.plon};
        EXPECT_FALSE(flies_straight_to_to()) << r.what;
        direct_to_active = 0;
    }
}

TEST_F(Vnav, PathDistanceCountsEachTurnAsTheTopOfDescentIsPlaced) {
    for (const double turn : {0.0, 45.0, 90.0, 120.0, 150.0, 180.0}) {
        const PlanPoint w0{"W0", 0.0, 10.0};
        const PlanPoint w1 = offset("W1", w0, 0.0, 30.0);
        const PlanPoint w2 = offset("W2", w1, turn, 30.0);
        activate({w0, w1, w2, offset("W3", w2, 2.0 * turn, 20.0), offset("W4", w2, 2.0 * turn, 40.0)});
        at(offset("X", w0, 0.0, 10.0));
        EXPECT_NEAR(path_distance_to(4), distance_to_meet(4), 0.05) << turn;
    }
}

// LNAV sequences a turn too sharp to fly by (160 degrees) at the fly-over
// distance, not miles early, and turns past its fix at its speed's radius:
// the path counts the turn it flies, more than the legs the faster it is,
// reckoned at no more than 250 kt (the turn is flown slowed for the
// descent: reckoned at 366 kt, WOODB's T/D came 8 NM late).
TEST_F(Vnav, ASharpTurnIsMeasuredAsTheAircraftTurnsPastItsFix) {
    WptChgDist = 3.0;
    AdjustTurnDistforAngle = 1;
    struct Row {
        double speed_kt;
        double least_nm, most_nm; // NM the corner takes off the 90 NM of legs
    };
    // Turned from 1.5 NM short of W1: at 194 kt (radius 1 NM) it comes back
    // onto the leg out about where it would have cut the corner; at 450 kt
    // reckoned at 250 kt (radius 2 NM) it swings wide and flies 2 to 3 NM
    // more than the legs.
    const Row rows[] = {{194.0, -1.0, 0.5}, {450.0, -3.5, -1.5}};
    for (const Row& r : rows) {
        const PlanPoint w0{"W0", 0.0, 10.0};
        const PlanPoint w1 = offset("W1", w0, 0.0, 40.0);
        const PlanPoint w2 = offset("W2", w1, 160.0, 20.0);
        activate({w0, w1, w2, offset("W3", w2, 160.0, 30.0)});
        at(w0);
        aircraft_state.ground_speed_kt = r.speed_kt;
        const double cut = 90.0 - path_distance_to(3);
        EXPECT_GE(cut, r.least_nm) << r.speed_kt;
        EXPECT_LE(cut, r.most_nm) << r.speed_kt;
    }
}

// A fly-over W1 has no arc, however little it turns: LNAV sequences it and
// steers onto the leg out, and the path lays that turn as it steers it. A
// point halfway round it (where a T/D is placed) lies off both legs, not on
// the leg out as a corner cut on its chord put it (0.5 NM from the aircraft
// turning there, which began down 1.6 NM early; flight seed 194000008).
// So is a hold's fix, left as its inbound leg crosses it (laid as a corner,
// a sharp turn there fell out of the path once the hold was made).
TEST_F(Vnav, AFlyOverFixIsTurnedAsLnavSteersIt) {
    const struct {
        double turn;
        bool hold; // else a fly-over
    } rows[] = {{60.0, false}, {98.0, false}, {60.0, true}, {98.0, true}};
    for (const auto& [turn, hold] : rows) {
        const PlanPoint w0{"W0", 0.0, 10.0};
        const PlanPoint w1 = offset("W1", w0, 0.0, 20.0);
        const PlanPoint w2 = offset("W2", w1, -turn, 20.0);
        activate({w0, w1, w2, offset("W3", w2, -turn, 20.0)});
        if (hold)
            ASSERT_EQ(hold_alone_at_active(1, 0.0, 1.0), 1);
        else
            active_entry(1).flyover = 1;
        lnav_engaged = 1;
        aircraft_state.ground_speed_kt = aircraft_state.true_airspeed_est_kt = 300.0;
        at(offset("X", w0, 0.0, 10.0));
        aircraft_state.map_heading_deg = 0.0;
        const PathCorner c = lateral_path().at(1);
        ASSERT_TRUE(c.past_fix()) << turn;
        double lat = 0.0, lon = 0.0;
        int index = 0;
        ASSERT_TRUE(point_in_turn(10.0 - c.a + c.turn_nm / 2.0, true, &lat, &lon, &index)) << turn;
        // Off the line of each leg through W1 (the leg in north, the leg out
        // `turn` degrees left of it).
        double from_w1 = 0.0, bearing = 0.0;
        gc_dist_course(w1.lat, w1.lon, lat, lon, &from_w1, &bearing);
        EXPECT_GT(std::fabs(from_w1 * std::sin(radians(bearing))), 0.1) << turn;
        EXPECT_GT(std::fabs(from_w1 * std::sin(radians(bearing + turn))), 0.1) << turn;
    }
}

// A reversal at W1 within a degree of straight back is a tie LNAV's bug
// breaks to the left (its whole degrees and a course short of a degree read
// as 360 leave the side open), and the path turns it so; past that degree it
// turns the shorter way (a leg out 179.8 right of the leg in was stepped
// right, the aircraft turned left: seed 218000212).
TEST_F(Vnav, AReversalWithinADegreeOfStraightBackTurnsLeftAsLnavBreaksTheTie) {
    const struct {
        double out_course; // the leg in runs north
        int side;          // -1 left, +1 right
    } rows[] = {{179.8, -1}, {180.0, -1}, {180.5, -1}, {178.5, 1}};
    for (const auto& r : rows) {
        const PlanPoint w0{"W0", 0.0, 10.0};
        const PlanPoint w1 = offset("W1", w0, 0.0, 40.0);
        const PlanPoint w2 = offset("W2", w1, r.out_course, 40.0);
        activate({w0, w1, w2, offset("W3", w2, r.out_course, 30.0)});
        lnav_engaged = 1;
        aircraft_state.ground_speed_kt = aircraft_state.true_airspeed_est_kt = 300.0;
        at(offset("X", w0, 0.0, 10.0));
        aircraft_state.map_heading_deg = 0.0;
        const PathCorner c = lateral_path().at(1);
        ASSERT_TRUE(c.past_fix() && c.steps.size() > 20) << r.out_course;
        const double turned = fold_degrees_180(c.steps[20].heading - c.steps[0].heading);
        EXPECT_EQ(turned < 0.0 ? -1 : 1, r.side) << r.out_course << ": " << turned;
    }
    // Sequenced, 1.4 NM up a leg out running straight back up the leg in and
    // 0.3 NM beside it, heading nearly back at W1: the point steered for lies
    // 178.3 degrees round one way, the leg 176 the other. The shorter turn
    // onto the leg is taken, by the bug and by the path alike (LNAV read the
    // point 179.9 off and the path 179.0, and the two turned opposite ways).
    const struct {
        double east, heading;
        int side;
    } beside[] = {{0.3, 176.0, -1}, {-0.3, 184.0, 1}};
    for (const auto& r : beside) {
        const PlanPoint w0{"W0", 0.0, 10.0};
        const PlanPoint w1 = offset("W1", w0, 180.0, 40.0);
        const PlanPoint w2 = offset("W2", w1, 0.0, 30.0);
        activate({w0, w1, w2, offset("W3", w2, 90.0, 30.0)});
        at(offset("X", offset("A", w1, 0.0, 1.4), 90.0, r.east));
        aircraft_state.map_heading_deg = aircraft_state.heading_deg = r.heading;
        aircraft_state.magvar = 0.0;
        aircraft_state.ground_speed_kt = aircraft_state.true_airspeed_est_kt = 250.0;
        sequenced_to(2);
        set_to_position(GeoPosition{w2.lat, w2.lon});
        update_leg_geometry();
        steer_lnav();
        aircraft_state.snap_token_106 = 1;
        last_heading_bug_sent = 999;
        output_heading_bug();
        EXPECT_EQ(fold_degrees_180(last_heading_bug_sent - r.heading) < 0.0 ? -1 : 1, r.side)
            << r.heading << " bug " << last_heading_bug_sent;
        const std::vector<TurnStep>& steps = lateral_path().from_turn.steps;
        ASSERT_GT(steps.size(), 20u) << r.heading;
        EXPECT_EQ(fold_degrees_180(steps[20].heading - steps[0].heading) < 0.0 ? -1 : 1, r.side) << r.heading;
    }
}

// A reversal at W1 (170 degrees) is turned past its fix, stepped from the
// aircraft as LNAV sequences it, at 500 kt. Flown faster, it is stepped again
// from where the aircraft is once its radius has moved by more than 1 %
// (0.3 % more speed keeps it, 2 % steps it again: its radius goes as the
// square). A turn stepped again far round from W1 (here 15 NM down the leg
// out, 1.5 NM aside it) is still the one the aircraft flies: on its steps the
// aircraft is that far into it (once taken for a turn left behind, the T/D
// was placed off it).
TEST_F(Vnav, ATurnPastTheFromIsSteppedAgainAtTheSpeedFlown) {
    const PlanPoint w0{"W0", 0.0, 10.0};
    const PlanPoint w1 = offset("W1", w0, 0.0, 40.0);
    const PlanPoint w2 = offset("W2", w1, 170.0, 40.0);
    activate({w0, w1, w2, offset("W3", w2, 170.0, 30.0)});
    lnav_engaged = 1;
    set_flown_to(2);
    at(offset("X", w1, 180.0, 1.0));
    aircraft_state.map_heading_deg = 0.0;
    const auto fly_at = [](double kt) {
        aircraft_state.ground_speed_kt = aircraft_state.true_airspeed_est_kt = kt;
        return lateral_path().from_turn;
    };
    ASSERT_TRUE(fly_at(500.0).from_aircraft);
    const unsigned stepped = from_turns_stepped;
    fly_at(501.5);
    EXPECT_EQ(from_turns_stepped, stepped);
    PathCorner far = fly_at(510.0);
    EXPECT_EQ(from_turns_stepped, stepped + 1);
    const PlanPoint first = offset("S", offset("S", w1, 170.0, 15.0), 80.0, 1.5);
    far.steps.clear();
    for (int k = 0; k <= 40; ++k) {
        const PlanPoint p = offset("S", first, 170.0, 0.05 * k);
        far.steps.push_back(TurnStep{PathSpot{p.lat, p.lon}, 170.0, 0.05 * k});
    }
    far.turn_nm = 2.0;
    far.last_progress = 0.0;
    const PlanPoint into = offset("S", first, 170.0, 1.0);
    EXPECT_NEAR(turn_progress(far, PathSpot{into.lat, into.lon}, 170.0), 1.0, 0.06);
}

// The aircraft beside a step of a reversal turned past W1 is found that far
// into it, as much at a pole as on the equator (matched on a measure scaled by
// W1's latitude, the turn at the pole had no east, and the aircraft was
// placed 0.1 NM on: the T/D laid nearer than it flew to it).
TEST_F(Vnav, TheAircraftIsFoundOnATurnPastAFixAtAPoleAsAnywhere) {
    const struct {
        const char* what;
        PlanPoint w0, w1, w2; // in along one meridian, out along another
    } rows[] = {
        {"on the equator", {"W0", 0.5, 10.0}, {"W1", 0.0, 10.0}, {"W2", 0.49, 10.09}},
        {"at the south pole", {"W0", -89.5, 10.0}, {"W1", -90.0, 10.0}, {"W2", -89.5, 20.0}},
    };
    for (const auto& r : rows) {
        activate({r.w0, r.w1, r.w2, offset("W3", r.w2, 0.0, 20.0)});
        at(r.w0);
        aircraft_state.ground_speed_kt = aircraft_state.true_airspeed_est_kt = 400.0;
        const PathCorner turn = lateral_path().at(1);
        ASSERT_TRUE(turn.past_fix()) << r.what;
        ASSERT_GT(turn.steps.size(), 100u) << r.what;
        for (const double share : {0.2, 0.4, 0.6}) {
            const TurnStep& t = turn.steps[static_cast<std::size_t>(share * turn.steps.size())];
            const PlanPoint aside = offset("X", PlanPoint{"S", t.at.lat, t.at.lon}, t.heading + 90.0, 0.2);
            EXPECT_NEAR(turn_progress(turn, PathSpot{aside.lat, aside.lon}, t.heading), t.flown, 0.06)
                << r.what << " " << share;
        }
    }
}

// A reversal at W1 back up nearly its own meridian is stepped until it is
// established on its leg out (within 0.05 NM of it), whichever side of north
// that leg runs. Placed by courses that read 360 for any below 1 degree, the
// steps within a degree east of north stood on the leg 0.2 NM off it: the
// turn ended there, the aircraft still joining, and matched to that end it
// was put 0.15 NM on (the T/D that much nearer; flight seed 239000260).
TEST_F(Vnav, AReversalUpAMeridianEndsOnItsLegOut) {
    const PlanPoint w0{"W0", 47.669, -122.3097}, w1{"W1", 47.338, -122.3079};
    for (const double east : {-0.004, 0.0, 0.002, 0.004}) {
        const PlanPoint w2{"W2", 47.669, -122.3079 + east};
        activate({w0, w1, w2, offset("W3", w2, 0.0, 20.0)});
        at(w0);
        aircraft_state.ground_speed_kt = aircraft_state.true_airspeed_est_kt = 217.0;
        const PathCorner turn = lateral_path().at(1);
        ASSERT_TRUE(turn.past_fix()) << east;
        // Off the leg W1-W2 on a flat measure about W1 (a few miles).
        const double k = std::cos(w1.lat * 3.141592653589793 / 180.0);
        const double lx = (w2.lon - w1.lon) * k, ly = w2.lat - w1.lat;
        const double px = (turn.steps.back().at.lon - w1.lon) * k, py = turn.steps.back().at.lat - w1.lat;
        EXPECT_LT(std::fabs(lx * py - ly * px) / std::hypot(lx, ly) * 60.0, 0.06) << east;
    }
}

// Sequenced off both legs, heading away from the leg W2-W3, LNAV turns the
// aircraft round onto that leg, and the path counts that turn, stepped from
// the aircraft, steered as stepped, not round the fly-by arc W2 was planned
// with. W1 and W2 sequenced at once (in the flight W2 was 2.9 NM after W1,
// within the switching distance; here 10, for W2's fly-by arc), 2 NM aside
// the leg (along it from abeam the path counted no turn, and the T/D came 12
// NM short of where the aircraft flies); or W2 sequenced 6 NM aside in the
// join after the reversal at W1 onto its 8 NM leg, W2 a reversal too (laid
// from W2 the path lost 10 NM of turn, the T/D stood behind the aircraft and
// the descent began at once; flight seeds 141000277, 143000118); or W2, a
// fly-by, sequenced off its arc after the reversal at W1, beside the leg in
// but miles past where the arc leaves it (laid on the leg out, the T/D stood
// 1.7 NM off the aircraft overshooting it at FL400; seed 150000141); or W2,
// nearly in line with the short leg in after the reversal at W1, sequenced
// 2.8 NM short of it swung a mile wide: within a mile of the leg out's line
// behind W2, but on neither leg (laid abeam on the leg out, the path dropped
// the turn still to fly and the T/D stood 1.3 NM off; seed 190000191); or
// W2 a direct-to's DIRECT put where the aircraft stands, 1.5 NM short of
// W1, which LNAV sequenced there for its reversal: on the leg W2-W3 at its
// start, heading away (laid straight from W2, the path dropped 20 NM of
// turn at FL350 and the descent began at once; seed 202000211); or W2, in
// line with the short leg in, sequenced 2.9 NM short of it early in the
// reversal at W1, 0.7 NM beside the line but heading 70 degrees off it: the
// rest of the turn swings 2 NM wide (laid abeam, the T/D stood 1.6 NM off
// the aircraft; seed 219000560). But flown round W1's reversal and
// sequenced on the leg in 3 NM short of W2, a right angle, with the end of
// that turn still ahead on the leg in: no swing off W2's leg out, W2's arc
// is flown (read as one, W2 was joined from aside and the T/D stood 1 NM off
// the arc; seed 266000140).
TEST_F(Vnav, SequencedAsideHeadingAwayFromTheLegThePathTurnsRound) {
    const struct {
        const char* what;
        double w1_out, w1_out_nm, w2_out;  // the legs out of W1 and W2
        double along, aside, aside_course; // the aircraft from W2: along W2-W3, then aside
        double heading, speed_kt;
        double longer_nm; // the way to W3 longer than straight there, at least
        bool turned_round = true;
        double w1_seq_nm = -1.0; // W1 sequenced this far short of it, its turn flown to here; -1: at here
    } rows[] = {
        {"W1 and W2 at once, W2 a fly-by", 90.0, 10.0, 200.0, 3.0, 2.0, 290.0, 20.0, 300.0, 3.0},
        {"W2 in the join after a reversal, W2 a reversal", 170.0, 8.0, 0.0, 0.0, 6.0, 90.0, 200.0, 450.0,
         3.0},
        {"W2 a fly-by off its arc after a reversal, beside the leg in", 170.0, 22.0, 75.0, -0.4, 2.6, 345.0,
         135.0, 548.0, 1.0},
        {"W2 in line after a reversal, short of it a mile beside both legs", 124.0, 3.5, 129.0, -2.8, 0.9,
         39.0, 67.0, 263.0, 0.5},
        {"W2 a direct-to's DIRECT where the aircraft stands, short of the reversal at W1", 180.0, 1.5, 174.0,
         0.0, 0.0, 0.0, 0.0, 480.0, 3.0},
        {"W2 in line after a reversal, short of it early in the turn swinging wide", 125.0, 3.5, 125.5, -2.9,
         0.73, 35.0, 55.0, 261.0, 0.5},
        {"W2 a right angle after a reversal, on the leg in", 150.0, 9.0, 60.0, 0.0, 3.0, 330.0, 150.0, 250.0,
         1.0, false, 3.0},
    };
    for (const auto& r : rows) {
        const PlanPoint w0{"W0", 0.0, 10.0};
        const PlanPoint w1 = offset("W1", w0, 0.0, 20.0);
        const PlanPoint w2 = offset("W2", w1, r.w1_out, r.w1_out_nm);
        const PlanPoint w3 = offset("W3", w2, r.w2_out, 40.0);
        activate({w0, w1, w2, w3});
        lnav_engaged = 1;
        aircraft_state.ground_speed_kt = aircraft_state.true_airspeed_est_kt = r.speed_kt;
        const PlanPoint here = offset("X", offset("X", w2, r.w2_out, r.along), r.aside_course, r.aside);
        if (r.w1_seq_nm >= 0.0) {
            at(offset("X", w1, 180.0, r.w1_seq_nm));
            aircraft_state.map_heading_deg = 0.0;
            set_flown_to(2);
            const std::vector<TurnStep> steps = lateral_path().from_turn.steps;
            for (const TurnStep& t : steps) {
                if (nm_between(t.at.lat, t.at.lon, w2.lat, w2.lon) < r.aside) break;
                at({"X", t.at.lat, t.at.lon});
                aircraft_state.map_heading_deg = t.heading;
                lateral_path();
            }
        }
        at(here);
        aircraft_state.map_heading_deg = r.heading;
        if (r.w1_seq_nm < 0.0) set_flown_to(2);
        lateral_path();
        set_flown_to(3);
        intercept_armed = 1; // as sequencing leaves it
        EXPECT_EQ(lateral_path().from_turn.from_aircraft, r.turned_round) << r.what;
        EXPECT_EQ(lateral_path().from_corner(2).arc.exists(), !r.turned_round) << r.what;
        EXPECT_GT(path_distance_through(3), nm_between(here.lat, here.lon, w3.lat, w3.lon) + r.longer_nm)
            << r.what;
    }
}

// A point behind the aircraft in a turn stepped from where it was (W2
// sequenced 6 NM aside in the join after a reversal): on the turn it flew,
// and short of the turn's start at that start, never on the legs back from
// W2 it never flew (a T/D behind put 2 NM aside the join; seed 241000029).
TEST_F(Vnav, APointBehindInATurnSteppedFromTheAircraftIsWhereItFlew) {
    const PlanPoint w0{"W0", 0.0, 10.0};
    const PlanPoint w1 = offset("W1", w0, 0.0, 20.0);
    const PlanPoint w2 = offset("W2", w1, 170.0, 8.0);
    activate({w0, w1, w2, offset("W3", w2, 0.0, 40.0)});
    lnav_engaged = 1;
    aircraft_state.ground_speed_kt = aircraft_state.true_airspeed_est_kt = 450.0;
    at(offset("X", w2, 90.0, 6.0));
    aircraft_state.map_heading_deg = 200.0;
    set_flown_to(2);
    lateral_path();
    set_flown_to(3);
    intercept_armed = 1; // as sequencing leaves it
    ASSERT_TRUE(lateral_path().from_turn.from_aircraft);
    const PathCorner turn = lateral_path().from_turn;
    const auto step_at = [&](double flown) {
        return *std::find_if(turn.steps.begin(), turn.steps.end(),
                             [&](const TurnStep& t) { return t.flown >= flown - 1e-9; });
    };
    const TurnStep now = step_at(2.0);
    at(PlanPoint{"X", now.at.lat, now.at.lon});
    aircraft_state.map_heading_deg = now.heading;
    const struct {
        double behind_nm;
        TurnStep expected;
    } rows[] = {{0.5, step_at(now.flown - 0.5)}, {5.0, turn.steps.front()}};
    for (const auto& r : rows) {
        double lat = 0.0, lon = 0.0;
        int index = -1;
        ASSERT_TRUE(point_in_turn(-r.behind_nm, false, &lat, &lon, &index)) << r.behind_nm;
        EXPECT_LT(nm_between(lat, lon, r.expected.at.lat, r.expected.at.lon), 0.1) << r.behind_nm;
    }
}

// Aside a long leg over 80N, 800 NM along it, its course there 129 degrees
// round from its course at W2: the aircraft heading along it there is on its
// way (no turn round onto it stepped from the aircraft), and one heading
// back along it, though within a right angle of its course at W2, is turned
// round onto it, and the distance on says so. Read at W2 the two were taken
// the other way about. Heading back across it from aside (no turn round),
// its place along the leg says little too: the distance runs on by the
// ground flown.
TEST_F(Vnav, NearAPoleHeadingAwayFromALegIsReadAbeamTheAircraft) {
    const struct {
        const char* what;
        double turned; // the heading off the leg's course abeam the aircraft
        bool turned_round, by_ground;
    } rows[] = {{"along the leg", 0.0, false, false},
                {"back along the leg", 180.0, true, true},
                {"joining it from aside", 300.0, false, false},
                {"back across it from aside", 280.0, false, true}};
    for (const auto& r : rows) {
        const PlanPoint w2{"W2", 80.0, 0.0}, w3{"W3", 80.0, 150.0};
        double nm = 0.0, out = 0.0;
        gc_dist_course(w2.lat, w2.lon, w3.lat, w3.lon, &nm, &out);
        const PlanPoint w1 = offset("W1", w2, out + 220.0, 50.0);
        activate({offset("W0", w1, out + 220.0, 50.0), w1, w2, w3});
        lnav_engaged = 1;
        aircraft_state.ground_speed_kt = aircraft_state.true_airspeed_est_kt = 450.0;
        PlanPoint abeam{"A", 0.0, 0.0};
        gc_point_toward(w2.lat, w2.lon, w3.lat, w3.lon, 800.0, &abeam.lat, &abeam.lon);
        double there = 0.0;
        gc_dist_course(abeam.lat, abeam.lon, w3.lat, w3.lon, &nm, &there);
        ASSERT_GT(std::fabs(std::remainder(there - out, 360.0)), 120.0);
        at(offset("X", abeam, there + 90.0, 3.0));
        aircraft_state.map_heading_deg = std::fmod(there + r.turned, 360.0);
        set_flown_to(2);
        lateral_path();
        set_flown_to(3);
        intercept_armed = 1; // as sequencing leaves it
        EXPECT_EQ(lateral_path().from_turn.from_aircraft, r.turned_round) << r.what;
        bool turning_back = false;
        path_distance_to(3, &turning_back);
        EXPECT_EQ(turning_back, r.by_ground) << r.what;
    }
}

// A reversal at W1 onto a leg too short to join (2 NM to W2) ends off it
// and joins the leg W2-W3 from there: the way to W3 is the rest of the turn,
// the join and the leg on from where the join ends, whatever W2's own turn
// would have been (with W2 a hairpin its turn was counted too, 4 NM more
// than flown, and the T/D shown that far ahead; flight seed 84000108).
TEST_F(Vnav, AJoinPastTheTurnAfterAReversalIsTheWayThroughTheNextFix) {
    const struct {
        const char* what;
        double w2_out; // the leg out of W2
    } rows[] = {{"W2 a hairpin", 350.0}, {"W2 a right angle", 80.0}};
    for (const auto& r : rows) {
        const PlanPoint w0{"W0", 0.0, 10.0};
        const PlanPoint w1 = offset("W1", w0, 0.0, 30.0);
        const PlanPoint w2 = offset("W2", w1, 170.0, 2.0);
        const PlanPoint w3 = offset("W3", w2, r.w2_out, 40.0);
        activate({w0, w1, w2, w3});
        lnav_engaged = 1;
        aircraft_state.ground_speed_kt = aircraft_state.true_airspeed_est_kt = 400.0;
        at(offset("X", w1, 180.0, 1.5));
        aircraft_state.map_heading_deg = 0.0;
        sequenced_to(2);
        const PathCorner& turn = lateral_path().from_turn;
        ASSERT_EQ(turn.join_to, 3) << r.what;
        const PathSpot joined = turn.join_steps.back().at;
        const double flown = turn.turn_nm + turn.join_steps.back().flown +
                             nm_between(joined.lat, joined.lon, w3.lat, w3.lon);
        EXPECT_NEAR(path_distance_through(3), flown, 0.1) << r.what;
    }
}

// Out of a hold's pattern at W1 (left 1.5 NM beside the fix, heading back
// along the leg in) the turn onto the leg to W2 is the one flown from there,
// stepped from the aircraft as the TO moves on; without the pattern the
// aircraft at the same place flies W1's fly-by corner as planned.
TEST_F(Vnav, OutOfAHoldsPatternTheTurnOnIsSteppedFromWhereItWasLeft) {
    for (const bool pattern : {true, false}) {
        const PlanPoint here = offset("X", hold_exit_route()[1], 90.0, 1.5);
        at(here);
        aircraft_state.map_heading_deg = 180.0;
        hold_armed = holding_active = pattern ? 1 : 0;
        lateral_path();
        hold_armed = holding_active = 0;
        const unsigned stepped = from_turns_stepped;
        set_flown_to(2);
        const PathCorner& turn = lateral_path().from_turn;
        EXPECT_EQ(from_turns_stepped, stepped + (pattern ? 1 : 0)) << pattern;
        ASSERT_EQ(turn.from_aircraft, pattern);
        if (pattern) {
            const PathSpot first = turn.steps.front().at;
            EXPECT_LT(nm_between(first.lat, first.lon, here.lat, here.lon), 0.01);
        }
    }
}

// Out of a hold's pattern at W1 the way on to W2 is the turn stepped from
// where the aircraft left it, then the leg from where the turn ends: left
// 5 NM back of W1 beside the leg out's line, it is established on that line
// short of W1's abeam, and that much more leg is still to fly (held at W1,
// the path fell by it at the turn's end and VNAV, under it, levelled; flight
// seed 229000132).
TEST_F(Vnav, OutOfAHoldsPatternTheWayOnRunsFromWhereTheTurnEnds) {
    const struct {
        const char* what;
        double back_nm, aside_nm, heading;
    } rows[] = {{"established short of W1's abeam", 5.0, 0.2, 70.0},
                {"established past W1's abeam", 0.0, 1.5, 180.0}};
    for (const auto& r : rows) {
        const std::vector<PlanPoint> route = hold_exit_route();
        const PlanPoint &w1 = route[1], &w2 = route[2];
        at(offset("X", offset("X", w1, 240.0, r.back_nm), 330.0, r.aside_nm));
        aircraft_state.map_heading_deg = r.heading;
        hold_armed = holding_active = 1;
        lateral_path();
        hold_armed = holding_active = 0;
        set_flown_to(2);
        const PathCorner& turn = lateral_path().from_turn;
        ASSERT_TRUE(turn.from_aircraft) << r.what;
        const PathSpot end = turn.steps.back().at;
        const double rest = nm_between(end.lat, end.lon, w2.lat, w2.lon);
        ASSERT_EQ(rest > 40.0, r.back_nm > 0.0) << r.what;
        EXPECT_NEAR(path_distance_through(2), turn.turn_nm + rest, 0.1) << r.what;
    }
}

// A change of plan in the climb puts a new TO after a fix the aircraft left
// 6 NM behind, heading away north-west (a departure chosen again: its leg
// 1.3 NM south from that fix, too short to join, then on south). The turn
// past that fix reckoned from its leg in is none the aircraft flies: the
// path turns round from where it is, as LNAV steers it, and a point a mile
// along it stands a mile from the aircraft (laid on the reckoned turn's join
// onto the leg after, the T/C stood 7 NM off, and the climb aimed at it came
// in short). The new TO at the index of the one before, or past it.
TEST_F(Vnav, ATurnPastAFromLeftBehindByAChangeOfPlanIsTurnedFromTheAircraft) {
    for (const bool moved : {false, true}) {
        const PlanPoint w0{"W0", 0.0, 10.0};
        const PlanPoint w1 = offset("W1", w0, 20.0, 5.0);
        const PlanPoint away = offset("B", w1, 315.0, 20.0);
        activate({w0, w1, away, offset("C", away, 270.0, 20.0)});
        aircraft_state.ground_speed_kt = aircraft_state.true_airspeed_est_kt = 280.0;
        at(offset("X", w1, 330.0, 6.0));
        aircraft_state.map_heading_deg = 333.0;
        sequenced_to(2);
        lateral_path();
        const PlanPoint s1 = offset("S1", w1, 180.0, 1.3);
        const PlanPoint s2 = offset("S2", s1, 180.0, 5.6);
        std::vector<PlanPoint> changed{w0, w1, s1, s2, offset("S3", s2, 180.0, 11.0)};
        if (moved) changed.insert(changed.begin() + 1, offset("W", w0, 20.0, 2.0));
        activate(changed);
        set_flown_to(moved ? 3 : 2);
        double lat = 0.0, lon = 0.0;
        int index = 0;
        const bool in_turn = point_in_turn(1.0, false, &lat, &lon, &index);
        EXPECT_TRUE(in_turn) << moved;
        if (!in_turn) continue;
        const double off = nm_between(aircraft_state.plat, aircraft_state.plon, lat, lon);
        EXPECT_GT(off, 0.9) << moved;
        EXPECT_LT(off, 1.0 + 1e-3) << moved;
    }
}

// The distance to the T/D the pages show is the one VNAV starts down by:
// along the path LNAV flies from the aircraft, wherever the T/D lies on it.
// Each row lays the T/D at a place along that path (its E/D's altitude
// down 500 ft/NM from there to W2), cruising at FL300: on a straight leg past
// the TO, in the TO's fly-by arc (60 degrees), on the way straight to the TO
// from 12 NM aside, and halfway round a 126 degree turn past the FROM 1 NM
// behind (projected onto the legs behind the FROM it read 8 NM, not 15).
// The T/C of a climb laid at the same place reads the same.
TEST_F(Vnav, TheDistanceShownToTheTopOfDescentRunsAlongThePathFlown) {
    enum class Lies { Leg, Arc, TurnPastFrom, StraightToTo };
    struct Row {
        const char* what;
        Lies lies;
    };
    const Row rows[] = {
        {"on the leg past the TO", Lies::Leg},
        {"in the TO's fly-by arc", Lies::Arc},
        {"on the way straight to the TO from aside", Lies::StraightToTo},
        {"in the turn past the FROM", Lies::TurnPastFrom},
    };
    WptChgDist = 3.0;
    AdjustTurnDistforAngle = 0;
    const auto climb_rate = ClimbRate;
    const double climb_tas = climb_tas_target;
    for (const Row& r : rows) {
        ClimbRate = climb_rate;
        climb_tas_target = climb_tas;
        cruise_at_10000_fast();
        cruise_altitude = 30000;
        aircraft_state.indicated_altitude_ft = 30000.0;
        const PlanPoint w0{"W0", 0.0, 10.0};
        double laid = 0.0;
        double lat = 0.0, lon = 0.0;
        int index = 0;
        if (r.lies == Lies::TurnPastFrom) {
            turning_past_w1_onto(20.0, 1.0);
            ASSERT_FALSE(lateral_path().from_turn.steps.empty()) << r.what;
            laid = lateral_path().from_turn.steps.back().flown / 2.0;
        } else {
            const PlanPoint w1 = offset("W1", w0, 90.0, 30.0);
            const PlanPoint w2 = offset("W2", w1, r.lies == Lies::Arc ? 150.0 : 90.0, 20.0);
            activate({w0, w1, w2, offset("W3", w2, 90.0, 30.0)});
            lnav_engaged = 1;
            intercept_armed = 1;
            aircraft_state.map_heading_deg = r.lies == Lies::StraightToTo ? 0.0 : 90.0;
            at(offset("X", offset("X", w0, 90.0, 10.0), 180.0, r.lies == Lies::StraightToTo ? 12.0 : 0.0));
            set_flown_to(1);
            lateral_path();
            laid = r.lies == Lies::Leg   ? path_distance_through(1) + 5.0
                   : r.lies == Lies::Arc ? path_distance_through(1)
                                         : path_distance_through(1) / 2.0;
        }
        const double end_altitude = std::round(30000.0 - 500.0 * (path_distance_through(2) - laid));
        constrain(2, end_altitude, 250.0, kPlain);
        update_toc_tod(kTodLocate);
        // Where it lies by LNAV's path (the arcs ahead reckoned at the
        // profile's speeds), and there in the row's place.
        const double tod = path_distance_through(2) - (30000.0 - end_altitude) / 500.0;
        if (r.lies == Lies::TurnPastFrom) {
            ASSERT_TRUE(point_in_turn(tod, false, &lat, &lon, &index)) << r.what;
        }
        if (r.lies == Lies::Arc) { ASSERT_TRUE(point_on_arc_ahead(tod, &lat, &lon, &index)) << r.what; }
        if (r.lies == Lies::StraightToTo) { ASSERT_TRUE(flies_straight_to_to()) << r.what; }
        const VerticalProfile& p = active_profile();
        ASSERT_TRUE(p.tod.exists) << r.what;
        EXPECT_NEAR(p.tod.ahead_nm, tod, 0.01) << r.what;
        EXPECT_NEAR(p.tod_distance_nm(), tod, 0.01) << r.what;
        EXPECT_NEAR(p.tod_to_entry_nm(2), path_distance_through(2) - tod, 0.01) << r.what;
        // The T/C of a climb to FL300 laid there likewise, W2 left open.
        active_entry(2).altitude_kind = AltitudeKind::None;
        vnav_phase = VnavPhase::Climb;
        ClimbRate = 3000;
        climb_tas_target = 240.0;
        const double per_nm = vnav_climb_rate(ClimbRate, 30000.0) * 60.0 / climb_tas_target;
        aircraft_state.indicated_altitude_ft = std::round(30000.0 - per_nm * laid);
        update_toc_tod(kTodLocate);
        const double toc = (30000.0 - aircraft_state.indicated_altitude_ft) / per_nm;
        if (r.lies == Lies::TurnPastFrom) {
            ASSERT_TRUE(point_in_turn(toc, false, &lat, &lon, &index)) << r.what;
        }
        if (r.lies == Lies::Arc) { ASSERT_TRUE(point_on_arc_ahead(toc, &lat, &lon, &index)) << r.what; }
        ASSERT_TRUE(active_profile().toc.exists) << r.what;
        EXPECT_NEAR(active_profile().toc.ahead_nm, toc, 0.01) << r.what;
        EXPECT_NEAR(active_profile().toc_distance_nm(), toc, 0.01) << r.what;
    }
}

// Placed with the aircraft still in the corner before its TO (wide of it,
// off the leg out), a T/D on the leg out before the TO's turn past its fix
// reads, once the aircraft is on that leg, as far as it stands: what the
// way back onto the leg adds lies in the corner (spread over the leg out,
// the T/D stood 0.16 NM nearer the turn than its distance read, and the
// descent began that much early; flight seed 415000185).
TEST_F(Vnav, AT_DPlacedFromWideOfACornerReadsWhereItStandsOnceOnTheLeg) {
    struct Row {
        const char* what;
        // The corner at W1; the aircraft abeam `along` NM along its leg out
        // and `wide` outside it.
        double turn, along, wide;
    };
    const Row rows[] = {
        {"swung 6 NM wide of a 107 degree turn", 107.0, 2.0, 6.0},
        {"swung 4 NM wide of a 95 degree turn", 95.0, 2.0, 4.0},
    };
    WptChgDist = 3.0;
    AdjustTurnDistforAngle = 0;
    for (const Row& r : rows) {
        cruise_at_10000_fast();
        const PlanPoint w0{"W0", 0.0, 10.0};
        const PlanPoint w1 = offset("W1", w0, 0.0, 30.0);
        const PlanPoint w2 = offset("W2", w1, r.turn, 60.0);
        const PlanPoint w3 = offset("W3", w2, r.turn + 162.0, 20.0);
        activate({w0, w1, w2, w3, offset("W4", w3, r.turn + 162.0, 20.0)});
        lnav_engaged = 1;
        aircraft_state.map_heading_deg = r.turn - 20.0;
        at(offset("X", offset("X", w1, r.turn, r.along), r.turn - 90.0, r.wide));
        sequenced_to(2);
        lateral_path();
        ASSERT_TRUE(lateral_path().ahead(2).past_fix()) << r.what;
        // The T/D 28 NM short of where W2 is passed.
        constrain(3,
                  std::round(10000.0 - 500.0 * (path_distance_through(3) - path_distance_through(2) + 28.0)),
                  250.0, kPlain);
        update_toc_tod(kTodLocate);
        ASSERT_TRUE(active_profile().tod.exists) << r.what;
        at(offset("X", w1, r.turn, 20.0));
        aircraft_state.map_heading_deg = r.turn;
        EXPECT_NEAR(active_profile().tod_distance_nm(),
                    nm_between(aircraft_state.plat, aircraft_state.plon, tod_lat, tod_lon), 0.01)
            << r.what;
    }
}

// Sequencing a corner moves the TO, not the aircraft: the distance the
// pages and VNAV read along LNAV's path runs on through it. The aircraft on
// the leg in where LNAV sequences W1 (3 NM and 0.028 NM a degree before
// it), measured to W3 with W1 and then W2 as the TO. (Past a right angle the
// aircraft's place says little of the turn still to fly: there the distance
// is never more than the legs'.)
TEST_F(Vnav, PathDistanceRunsOnWhenACornerIsSequenced) {
    WptChgDist = 3.0;
    AdjustTurnDistforAngle = 1;
    aircraft_state.ground_speed_kt = 300.0;
    for (const double turn : {20.0, 50.0, 80.0}) {
        const PlanPoint w0{"W0", 0.0, 10.0};
        const PlanPoint w1 = offset("W1", w0, 0.0, 30.0);
        const PlanPoint w2 = offset("W2", w1, turn, 30.0);
        activate({w0, w1, w2, offset("W3", w2, turn, 20.0)});
        at(offset("X", w1, 180.0, 3.0 + std::round(turn) * 0.028));
        // And a point 10 NM along the leg out, placed along the legs (the
        // T/C or T/D of a profile built before the sequencing).
        set_flown_to(1);
        const double before = path_distance_through(3);
        const double point_before = path_nm_at_legs(3, distance_ahead_to(2) - 20.0);
        set_flown_to(2);
        EXPECT_NEAR(path_distance_through(3), before, 0.05) << turn;
        EXPECT_NEAR(path_nm_at_legs(3, distance_ahead_to(2) - 20.0), point_before, 0.05) << turn;
    }
}

// After a reversal at the FROM (its turn stepped from the aircraft), on the
// leg out and round the TO's fly-by arc the same way, the heading passes
// half a circle from where that turn began: the turn left behind is kept as
// flown, not stepped anew for a way round it no longer has, and the path to
// the end falls as the aircraft flies (stepped anew pass after pass, it
// counted a turn back to the leg in and stood 16 NM long, and the T/D shown
// leapt miles off the path; flight seed 131000155). At 450 kt: W1 a 160
// degree reversal right, W2 a fly-by 100 degrees right.
TEST_F(Vnav, RoundTheTosArcAfterAReversalTheTurnBehindIsKeptAndThePathFallsAsFlown) {
    WptChgDist = 3.0;
    AdjustTurnDistforAngle = 1;
    aircraft_state.ground_speed_kt = 450.0;
    const PlanPoint w0{"W0", 0.0, 10.0};
    const PlanPoint w1 = offset("W1", w0, 0.0, 30.0);
    const PlanPoint w2 = offset("W2", w1, 160.0, 40.0);
    activate({w0, w1, w2, offset("W3", w2, 260.0, 40.0)});
    aircraft_state.map_heading_deg = 0.0;
    at(offset("X", w1, 180.0, 1.0));
    sequenced_to(2);
    const unsigned stepped = from_turns_stepped;
    ASSERT_TRUE(lateral_path().from_turn.past_fix());
    ASSERT_GT(from_turns_stepped, stepped);
    // Down the leg out, 15 NM past W1, then on round W2's arc to its middle.
    aircraft_state.map_heading_deg = 160.0;
    at(offset("X", w1, 160.0, 15.0));
    const FlyByArc arc = lateral_path().to_corner.arc;
    ASSERT_TRUE(arc.exists());
    const unsigned kept = from_turns_stepped;
    const double start = arc_progress(arc, GeoPosition{aircraft_state.plat, aircraft_state.plon});
    double last = path_distance_to(3), fell_most = 0.0, grew_most = 0.0;
    for (double s = start + 0.1; s < arc.length_nm() / 2.0; s += 0.1) {
        const GeoPosition p = arc_point(arc, s);
        aircraft_state.map_heading_deg =
            arc.in_course + arc.turn_deg * std::clamp(s / arc.length_nm(), 0.0, 1.0);
        at(PlanPoint{"X", p.lat, p.lon});
        const double d = path_distance_to(3);
        fell_most = std::max(fell_most, last - d);
        grew_most = std::max(grew_most, d - last);
        last = d;
    }
    EXPECT_EQ(from_turns_stepped, kept);
    EXPECT_LT(fell_most, 0.1 + 0.02);
    EXPECT_LT(grew_most, 1e-6);
}

// Out of a reversal at cruise speed the aircraft swings wider of the leg out
// than LNAV's reach of a leg it turns onto: LNAV lets the leg go there and
// flies straight to the TO, and so does the turn laid as the TO is
// sequenced. The path falls as flown through the let-go (steered on round
// onto the leg, it fell by the miles of that turn at once: flight seed
// 409000106). Slower, the turn stays within reach.
TEST_F(Vnav, AReversalSwungPastLnavsReachIsLaidStraightToTheToAndFallsAsFlown) {
    const struct {
        double kt;
        bool lets_go;
    } rows[] = {{600.0, true}, {400.0, false}};
    for (const auto& r : rows) {
        const PlanPoint w0{"W0", 0.0, 10.0};
        const PlanPoint w1 = offset("W1", w0, 0.0, 30.0);
        const PlanPoint w2 = offset("W2", w1, 175.0, 80.0);
        activate({w0, w1, w2, offset("W3", w2, 90.0, 40.0)});
        aircraft_state.ground_speed_kt = aircraft_state.true_airspeed_est_kt = r.kt;
        aircraft_state.map_heading_deg = 0.0;
        at(offset("X", w1, 180.0, 1.0));
        sequenced_to(2);
        const PathCorner turn = lateral_path().from_turn;
        ASSERT_TRUE(turn.from_aircraft && turn.steps.size() > 1) << r.kt;
        bool let_go = false;
        double last = path_distance_to(3), fell_most = 0.0;
        for (const TurnStep& t : turn.steps) {
            aircraft_state.map_heading_deg = std::fmod(t.heading + 720.0, 360.0);
            at(PlanPoint{"X", t.at.lat, t.at.lon});
            if (!let_go && active_leg_offset_nm() >= kTurnOntoLegReachNm) let_go = true, intercept_armed = 0;
            const double d = path_distance_to(3);
            fell_most = std::max(fell_most, last - d);
            last = d;
        }
        EXPECT_EQ(let_go, r.lets_go) << r.kt;
        EXPECT_LT(fell_most, 0.1) << r.kt;
    }
}

// Aside the TO's fly-by arc (118 degrees at 548 kt), crossing it at 32
// degrees and turning at the arc's own rate (as out of a turn past the FROM at
// its greatest rate), the aircraft keeps about that angle: until it crosses
// the arc's way the path to the fix after falls pass by pass as it flies, as
// LNAV picks the arc up and before. Read by the angle round the arc alone it
// fell 0.24 NM at the pick-up from inside (the descent began that early;
// flight seed 476000082); read along the chord before the pick-up it stood
// still from outside, then fell 0.64 NM. Round the arc the aircraft flies
// more outside it and less inside than the straight way onto it reads (up to
// 15% here), so the whole fall is not held to the way flown.
TEST_F(Vnav, AsideAnArcClosingOnItThePathFallsAsFlownWithNoJumpAtThePickUp) {
    // How far inside the arc the aircraft starts (outside: negative), and the side it turns to.
    const double rows[][2] = {{1.5, 1.0}, {1.5, -1.0}, {-3.0, 1.0}, {-3.0, -1.0}};
    for (const auto& [off, side] : rows) {
        const PlanPoint w0{"W0", 0.0, 10.0};
        const PlanPoint w1 = offset("W1", w0, 0.0, 30.0);
        const PlanPoint w2 = offset("W2", w1, 0.0, 40.0);
        activate({w0, w1, w2, offset("W3", w2, 118.0 * side, 60.0)});
        lnav_engaged = 1;
        aircraft_state.ground_speed_kt = aircraft_state.true_airspeed_est_kt = 548.0;
        aircraft_state.map_heading_deg = 0.0;
        at(offset("X", w2, 180.0, 25.0));
        set_flown_to(2);
        const FlyByArc arc = lateral_path().to_corner.arc;
        ASSERT_TRUE(arc.exists()) << side;
        const GeoPosition start = arc_point(arc, 0.5);
        const double course = arc.in_course + arc.turn_deg * 0.5 / arc.length_nm();
        PlanPoint here = offset("X", PlanPoint{"X", start.lat, start.lon}, course + 90.0 * side, off);
        const double inward = off > 0.0 ? 1.0 : -1.0;
        aircraft_state.map_heading_deg = course - 32.0 * side * inward;
        constexpr double kStepNm = 0.1;
        double last = -1.0, right = side * inward, worst = 0.0;
        bool picked_up = false;
        for (int step = 0; step < 80 && right * side * inward > 0.0; ++step) {
            at(here);
            arc_progress(arc, GeoPosition{here.lat, here.lon}, &right);
            picked_up = picked_up || arc_flown_now() != nullptr;
            const double d = path_distance_through(3);
            if (last >= 0.0) worst = std::max(worst, std::fabs(last - d - kStepNm));
            last = d;
            here = offset("X", here, aircraft_state.map_heading_deg, kStepNm);
            aircraft_state.map_heading_deg += degrees(kStepNm / arc.radius_nm) * side;
        }
        ASSERT_TRUE(picked_up) << off << " " << side;
        ASSERT_LE(right * side * inward, 0.0) << off << " " << side; // crossed the way
        EXPECT_LT(worst, 0.05) << off << " " << side;                // no pass frozen, none leaping
    }
}

// A reversal at W1 whose turn past the fix ends near W2, 8 NM on, where the
// route runs straight on (W2's corner 3 NM either side of it): still in that
// turn, well aside the leg in, the aircraft comes within 3 NM of W2 while it
// is short of where W2's corner begins along the path. Its place along W2's
// chord is no measure there, and the path falls only as the aircraft flies
// the turn (it fell 0.3 NM in a pass, and the descent began that early;
// flight seed 251000077).
TEST_F(Vnav, InAReversalEndingNearTheToThePathFallsAsTheTurnIsFlown) {
    WptChgDist = 3.0;
    AdjustTurnDistforAngle = 1;
    aircraft_state.ground_speed_kt = aircraft_state.true_airspeed_est_kt = 281.0;
    for (const double side : {1.0, -1.0}) {
        const PlanPoint w0{"W0", 0.0, 10.0};
        const PlanPoint w1 = offset("W1", w0, 0.0, 30.0);
        const PlanPoint w2 = offset("W2", w1, 180.0 + 0.01 * side, 8.0);
        const PlanPoint w3 = offset("W3", w2, 180.0, 10.0);
        activate({w0, w1, w2, w3, offset("W4", w3, 180.0, 20.0)});
        lnav_engaged = 1;
        aircraft_state.map_heading_deg = 0.0;
        at(offset("X", w1, 180.0, 1.0));
        sequenced_to(2);
        const PathCorner turn = lateral_path().from_turn;
        ASSERT_TRUE(turn.past_fix()) << side;
        // How much more than the way flown between steps the path fell.
        double last = -1.0, last_flown = 0.0, fell_most = 0.0, nearest_w2 = 1e9;
        for (const TurnStep& s : turn.steps) {
            at(PlanPoint{"X", s.at.lat, s.at.lon});
            aircraft_state.map_heading_deg = s.heading;
            nearest_w2 = std::min(nearest_w2, nm_between(s.at.lat, s.at.lon, w2.lat, w2.lon));
            const double d = path_distance_through(4);
            if (last >= 0.0) fell_most = std::max(fell_most, last - d - (s.flown - last_flown));
            last = d, last_flown = s.flown;
        }
        ASSERT_LT(nearest_w2, 3.0) << side; // the case: inside W2's corner's reach
        EXPECT_LT(fell_most, 0.05) << side;
    }
}

// Out of a 126 degree turn past W1 at 416 kt, stepped from the aircraft, the
// aircraft still turns where LNAV sequences W2 (3 NM short of it, heading
// toward it): on a 12.5 NM leg it has joined it only past where W2's fly-by
// arc (96 degrees the other way) leaves it, on an 11 NM leg it ends the
// turn more than a mile aside; at 450 kt the 12.5 NM leg has no room for
// the arc at all. It flies no arc and no join from the turn's end: it
// turns past W2 from where it sequenced it, on the heading there. The path
// to W3 falls as the aircraft flies along the turn and runs on through the
// sequencing (laid as the arc, it fell 5 NM in a pass miles aside of W2,
// and the descent began that early, flight seed 183000069; laid from the
// leg in where the arc had no room, 5.6 NM, flight seed 274300113).
TEST_F(Vnav, StillTurningPastTheFromWhereLnavSequencesTheToItTurnsPastTheTo) {
    WptChgDist = 3.0;
    AdjustTurnDistforAngle = 0;
    struct Row {
        double leg, kt;
    };
    for (const Row& row : {Row{12.5, 416.0}, Row{11.0, 416.0}, Row{12.5, 450.0}})
        for (const double side : {1.0, -1.0}) {
            const PlanPoint w2 = turning_past_w1_onto(row.leg, side, row.kt);
            const std::vector<TurnStep> steps = lateral_path().from_turn.steps;
            ASSERT_FALSE(steps.empty()) << row.leg << ' ' << row.kt << ' ' << side;
            double last = -1.0, fell_more = 0.0, moved = 0.0;
            bool arc = false, sequenced = false;
            for (std::size_t k = 0; k < steps.size() && !sequenced; ++k) {
                at(PlanPoint{"X", steps[k].at.lat, steps[k].at.lon});
                aircraft_state.map_heading_deg = steps[k].heading;
                arc = arc || arc_flown_now() != nullptr;
                const double d = path_distance_to(3);
                if (last >= 0.0) fell_more = std::max(fell_more, last - d - (steps[k].flown - moved));
                last = d;
                moved = steps[k].flown;
                double to_w2 = 0.0, course = 0.0;
                gc_dist_course(steps[k].at.lat, steps[k].at.lon, w2.lat, w2.lon, &to_w2, &course);
                sequenced = to_w2 < WptChgDist &&
                            std::fabs(std::remainder(course - steps[k].heading, 360.0)) <= 90.0;
                if (sequenced) sequenced_to(3);
            }
            ASSERT_TRUE(sequenced) << row.leg << ' ' << row.kt << ' ' << side;
            EXPECT_NEAR(path_distance_to(3), last, 0.02) << row.leg << ' ' << row.kt << ' ' << side;
            EXPECT_FALSE(arc) << row.leg << ' ' << row.kt << ' ' << side;
            EXPECT_LT(fell_more, 0.02) << row.leg << ' ' << row.kt << ' ' << side;
        }
}

// A reversal at W2 after a 120 degree turn past W1 at 470 kt onto a 20 NM
// leg: the turn past W1 still turns the same way where LNAV sequences W2,
// well round already. W2's turn is laid from there, on that heading, as the
// turn flown: laid from the leg in, the part already turned was counted
// again and the path to W3 fell 20 NM as W2 was sequenced, the T/D with it
// (flight seed 207000184, at FL410).
TEST_F(Vnav, AReversalSequencedStillTurningTheSameWayIsLaidFromThatHeading) {
    WptChgDist = 3.0;
    AdjustTurnDistforAngle = 0;
    for (const double side : {1.0, -1.0}) {
        const PlanPoint w0{"W0", 0.0, 10.0};
        const PlanPoint w1 = offset("W1", w0, 0.0, 40.0);
        const PlanPoint w2 = offset("W2", w1, 120.0 * side, 20.0);
        activate({w0, w1, w2, offset("W3", w2, 120.0 * side + 180.0, 20.0), offset("W4", w1, 0.0, 30.0)});
        lnav_engaged = 1;
        aircraft_state.ground_speed_kt = aircraft_state.true_airspeed_est_kt = 470.0;
        aircraft_state.map_heading_deg = 0.0;
        at(offset("X", w1, 180.0, 1.0));
        sequenced_to(2);
        const std::vector<TurnStep> steps = lateral_path().from_turn.steps;
        const double switch_nm = lateral_path().ahead(2).a; // where LNAV sequences the reversal
        ASSERT_FALSE(steps.empty()) << side;
        double last = -1.0, turned = 0.0;
        bool sequenced = false;
        for (std::size_t k = 0; k < steps.size() && !sequenced; ++k) {
            at(PlanPoint{"X", steps[k].at.lat, steps[k].at.lon});
            aircraft_state.map_heading_deg = steps[k].heading;
            last = path_distance_to(3);
            turned = std::remainder(steps[k].heading - 120.0 * side, 360.0) * side;
            double to_w2 = 0.0, course = 0.0;
            gc_dist_course(steps[k].at.lat, steps[k].at.lon, w2.lat, w2.lon, &to_w2, &course);
            sequenced = to_w2 <= switch_nm;
            if (sequenced) sequenced_to(3);
        }
        ASSERT_TRUE(sequenced) << side;
        ASSERT_GT(turned, 10.0) << side; // still turning the same way, past the leg's course
        EXPECT_NEAR(path_distance_to(3), last, 0.1) << side;
    }
}

// The turn past W1 only closes on its leg where LNAV sequences W2, within a
// few degrees of its course and a fraction of a mile off it: W2's turn is laid
// from the leg in, not from that heading (taken as still turning, such a
// turn near a pole was laid 7 NM longer, and the T/D moved past W2 to 36 NM
// ahead; flight seed 446000504).
TEST_F(Vnav, ATurnPastTheFromOnlyClosingOnItsLegIsNoTurnTheToIsLaidFrom) {
    WptChgDist = 3.0;
    AdjustTurnDistforAngle = 0;
    for (const double leg : {22.0, 24.0, 26.0})
        for (const double side : {1.0, -1.0}) {
            const PlanPoint w0{"W0", 0.0, 10.0};
            const PlanPoint w1 = offset("W1", w0, 0.0, 30.0);
            const PlanPoint w2 = offset("W2", w1, 126.0 * side, leg);
            activate({w0, w1, w2, offset("W3", w2, 126.0 * side + 170.0, 20.0)});
            lnav_engaged = 1;
            aircraft_state.ground_speed_kt = aircraft_state.true_airspeed_est_kt = 450.0;
            aircraft_state.map_heading_deg = 0.0;
            at(offset("X", w1, 180.0, 1.0));
            sequenced_to(2);
            const LateralPath& p = lateral_path();
            const PathCorner& to = p.ahead(2);
            ASSERT_TRUE(to.past_fix() && !p.from_turn.steps.empty()) << leg << ' ' << side;
            double leg_course = 0.0, leg_nm = 0.0;
            gc_dist_course(w1.lat, w1.lon, w2.lat, w2.lon, &leg_nm, &leg_course);
            bool closing = false; // the case at hand: a step within W2's reach, near the leg's course
            for (const TurnStep& t : p.from_turn.steps) {
                double to_w2 = 0.0, course = 0.0;
                gc_dist_course(t.at.lat, t.at.lon, w2.lat, w2.lon, &to_w2, &course);
                closing = closing ||
                          (to_w2 <= to.a && std::fabs(std::remainder(leg_course - t.heading, 360.0)) < 5.0);
            }
            ASSERT_TRUE(closing) << leg << ' ' << side;
            EXPECT_NEAR(std::remainder(to.steps.front().heading - leg_course, 360.0), 0.0, 0.5)
                << leg << ' ' << side;
        }
}

// Two reversals on one line, W2 a short leg back from W1: where LNAV
// sequences W1 (1.5 NM short of it) W2 lies within half a mile and is
// sequenced at once, its heading not read, and the aircraft flies on
// straight to W3. Laid as W1's whole turn and the join after it, the path
// was 12 NM longer than flown (flight seed 341000032). W2 beyond that reach
// is turned round for as laid.
TEST_F(Vnav, AReversalSequencedWithTheOneBeforeIsNotTurnedRound) {
    FlyoverWptChgDist = 1.5;
    struct Row {
        double back;
        bool straight;
    };
    for (const Row& row : {Row{1.9, true}, Row{1.6, true}, Row{3.0, false}}) {
        const PlanPoint w0{"W0", 0.0, 10.0};
        const PlanPoint w1 = offset("W1", w0, 0.0, 40.0);
        const PlanPoint w2 = offset("W2", w1, 180.0, row.back);
        const PlanPoint w3 = offset("W3", w2, 0.0, 12.0);
        activate({w0, w1, w2, w3, offset("W4", w3, 0.0, 20.0)});
        lnav_engaged = 1;
        aircraft_state.ground_speed_kt = aircraft_state.true_airspeed_est_kt = 450.0;
        aircraft_state.map_heading_deg = 0.0;
        at(offset("X", w1, 180.0, 10.0));
        const double line = 10.0 - row.back + 12.0 - lateral_path().ahead(3).switch_nm;
        if (row.straight)
            EXPECT_NEAR(path_distance_to(3), line, 0.3) << row.back;
        else
            EXPECT_GT(path_distance_to(3), line + 3.0) << row.back;
    }
}

// The same turn past W1 stepped anew at another speed ends on W2's leg on
// the other side of where LNAV sequences W2 (slower: through just short of
// it; faster: still turning there): W2's turn stays as it was laid when W2
// became the TO, its arc given up (no arc, turned past W2) or kept, while
// W2 stays the TO. Laid by turns as the arc and without it, the path fell
// miles in a pass and the T/D jumped behind the aircraft (a 95 degree turn
// at FL410 stepped at 602 kt and 597 fell 11 NM; flight seed 199000294).
TEST_F(Vnav, TheTosTurnAfterATurnPastTheFromStaysAsLaidWhileItIsTheTo) {
    WptChgDist = 3.0;
    AdjustTurnDistforAngle = 0;
    struct Row {
        double leg, kt_after;
        bool arc;
    };
    for (const Row& row : {Row{26.0, 400.0, false}, Row{26.5, 400.0, false}, Row{27.0, 480.0, true}})
        for (const double side : {1.0, -1.0}) {
            turning_past_w1_onto(row.leg, side);
            ASSERT_EQ(lateral_path().to_corner.arc.exists(), row.arc) << row.leg << side;
            const std::vector<TurnStep> steps = lateral_path().from_turn.steps;
            ASSERT_GT(steps.size(), 10u) << row.leg << side;
            at(PlanPoint{"X", steps[10].at.lat, steps[10].at.lon});
            aircraft_state.map_heading_deg = steps[10].heading;
            aircraft_state.ground_speed_kt = aircraft_state.true_airspeed_est_kt = row.kt_after;
            const PathCorner& to = lateral_path().to_corner;
            EXPECT_EQ(to.arc.exists(), row.arc) << row.leg << side;
            EXPECT_NE(to.past_fix(), row.arc) << row.leg << side;
        }
}

// A DIRECT put in before the TO (a direct-to from where the aircraft is)
// moves the TO's index before the profile is made again: the TO's arc keeps
// the speed planned at its fix, so the path and the T/D on it stay put
// (reckoned at the speed flown for that pass, the arc here no longer fits
// its legs and the corner is cut on its chord, 3 NM longer; in flight seed
// 175000151 the arc cut 0.35 NM more and the descent began at once).
TEST_F(Vnav, ADirectPutInBeforeTheToKeepsItsArcAtTheSpeedPlanned) {
    const PlanPoint w0{"W0", 0.0, 10.0};
    const PlanPoint w1 = offset("W1", w0, 90.0, 30.0);
    const PlanPoint w2 = offset("W2", w1, 180.0, 30.0);
    activate({w0, w1, w2, offset("W3", w2, 180.0, 30.0)});
    cruise_at_10000_fast();
    constrain(1, 10000.0, 250.0, kPlain);
    constrain(3, 4000.0, 250.0, kPlain);
    at(offset("X", w1, 270.0, 12.0));
    aircraft_state.map_heading_deg = 90.0;
    update_toc_tod(kTodLocate);
    const double radius = lateral_path().to_corner.arc.radius_nm;
    const double through = path_distance_through(3);
    {
        PlanEdit edit(active_target(), "a direct-to in the test");
        std::vector<RouteWaypoint> was;
        for (int i = 0; i <= active_plan_last; ++i)
            was.push_back(active_plan[i]);
        RouteWaypoint direct;
        direct.ident = "DIRECT";
        direct.lat = aircraft_state.plat;
        direct.lon = aircraft_state.plon;
        direct.type = "WPT";
        write_entry(active_target(), 1, direct);
        for (std::size_t i = 1; i < was.size(); ++i)
            write_entry(active_target(), static_cast<int>(i) + 1, was[i]);
        edit.set_last(static_cast<int>(was.size()));
        edit.set_to(2);
    }
    EXPECT_GT(radius, 0.0);
    EXPECT_NEAR(lateral_path().to_corner.arc.radius_nm, radius, 1e-6);
    EXPECT_NEAR(path_distance_through(4), through, 0.01);
}

// The TO written anew (an arrival chosen again) is new to the profile made
// before: its reversal stands in at the speed flown until the profile is
// made again, then takes the profile's, round the FROM's arc as well (kept
// there, one reckoned at 440 kt, not the profile's 310, shrank 17 NM as the
// arc ended and the T/D jumped behind the aircraft; flight seed 215000100).
TEST_F(Vnav, ATurnReckonedBeforeTheProfileHadItsFixTakesTheProfilesSpeedRoundAnArc) {
    const PlanPoint w0{"W0", 0.0, 10.0};
    const PlanPoint w1 = offset("W1", w0, 90.0, 40.0);
    const PlanPoint w2 = offset("W2", w1, 150.0, 30.0);
    const PlanPoint w3 = offset("W3", w2, 330.0, 30.0);
    activate({w0, w1, w2, w3, offset("W4", w3, 30.0, 30.0)});
    cruise_at_10000_fast();
    constrain(2, 10000.0, 300.0, kPlain);
    constrain(4, 4000.0, 250.0, kPlain);
    sequenced_to(2);
    aircraft_state.map_heading_deg = 90.0;
    const FlyByArc arc = lateral_path().at(1).arc;
    ASSERT_TRUE(arc.exists());
    at(offset("X", w1, 270.0, arc.tangent_nm + 2.0));
    update_toc_tod(kTodLocate);
    const double planned = lateral_path().arc_kt[2];
    ASSERT_LT(planned, 440.0);
    RouteWaypoint anew = active_plan[2];
    anew.id = 0;
    write_entry(active_target(), 2, anew);
    EXPECT_NEAR(lateral_path().arc_kt[2], 480.0, 1e-6);
    const GeoPosition middle = arc_point(arc, arc.length_nm() / 2.0);
    at(PlanPoint{"X", middle.lat, middle.lon});
    aircraft_state.map_heading_deg = arc.in_course + arc.turn_deg / 2.0;
    update_toc_tod(kTodLocate);
    EXPECT_NEAR(lateral_path().arc_kt[2], planned, 1.0);
}

} // namespace

namespace {

// The radius a stepped turn bends at, where it bends most.
double bend_radius(const PathCorner& turn) {
    double bend = 0.0;
    for (std::size_t k = 1; k < turn.steps.size(); ++k) {
        const TurnStep &a = turn.steps[k - 1], &b = turn.steps[k];
        const double turned = std::remainder(b.heading - a.heading, 360.0) * 3.141592653589793 / 180.0;
        bend = std::max(bend, std::fabs(turned) / (b.flown - a.flown));
    }
    return bend > 0.0 ? 1.0 / bend : 0.0;
}

// A turn past a fix ahead is reckoned at the speed the profile has there
// where that is well past the 250 kt a sharp turn ahead is held to: a
// reversal flown at 525 kt true, reckoned at 250, took three times the miles
// (the T/D 68 NM early), and a 125 degree turn at the T/D at cruise speed
// swung back onto a short leg out that the aircraft never rejoined (the T/D
// 5 NM late). At the profile's slower speeds it stays held. Every turn
// bends at the radius of the speed it is reckoned at; a 175 degree one
// swings its diameter aside the leg in. The profile's speed is made true by
// the aircraft's own true to indicated ratio at its level (480 kt true at
// 360 or 420 indicated), not by the module's rule (400 kt is 476 by it).
TEST_F(Vnav, ATurnPastAFixAheadIsReckonedAtTheProfilesSpeedWhenFarPastTheHeldOne) {
    struct Row {
        double speed_kt;    // the profile's at the turn's fix, at 10000 ft
        double reckoned_kt; // 0: at its arc's speed, past 312 kt true
        double out_deg;     // the leg out's course (the leg in's is 90)
        double ias_flown = 0.0; // the aircraft's indicated (0 none); reckoned_kt its arc's
    };
    const Row rows[] = {{200.0, 250.0, 265.0},       {400.0, 0.0, 265.0},         {200.0, 250.0, 215.0},
                        {400.0, 0.0, 215.0},         {400.0, 534.0, 215.0, 360.0}, {400.0, 458.0, 265.0, 420.0}};
    for (const Row& r : rows) {
        aircraft_state.speed_smoothed = r.ias_flown;
        turn_at_w2_ahead(r.out_deg, 60.0, r.speed_kt);
        const PathCorner& turn = lateral_path().at(2);
        ASSERT_TRUE(turn.past_fix()) << r.speed_kt << " " << r.out_deg;
        const double kt = r.reckoned_kt > 0.0 ? r.reckoned_kt : lateral_path().arc_kt[2];
        if (r.reckoned_kt == 0.0) {
            EXPECT_GT(kt, 312.0);
        } else if (r.ias_flown > 0.0) {
            EXPECT_NEAR(lateral_path().arc_kt[2], kt, 1.0) << r.ias_flown;
        }
        double aside = 0.0; // the legs in run along the equator
        for (const TurnStep& t : turn.steps)
            aside = std::max(aside, std::fabs(t.at.lat) * 60.0);
        EXPECT_NEAR(bend_radius(turn), hold_turn_radius_nm(kt), 0.02 * hold_turn_radius_nm(kt))
            << r.speed_kt << " " << r.out_deg;
        if (r.out_deg == 265.0) {
            EXPECT_NEAR(aside, 2.0 * hold_turn_radius_nm(kt), 0.1) << r.speed_kt;
        }
    }
}

// A turn's speed reckoned anew within 5 % of radius keeps the one before,
// but not across the 312 kt past which a sharp turn is reckoned at it rather
// than held: kept at 313 kt where the profile had 309, a turn past its fix
// was laid 5 NM longer than flown, and the T/D jumped behind the aircraft
// as the speed gave way.
TEST_F(Vnav, ATurnsSpeedIsKeptOnlyOnItsSideOfTheHeldOnesLine) {
    struct Row {
        double ias_before, ias_after; // W2's, 315 and 322 kt true past the line, 309 short of it
        bool kept;
    };
    const Row rows[] = {{270.0, 264.0, true}, {264.0, 259.0, false}};
    for (const Row& r : rows) {
        turn_at_w2_ahead(215.0, 60.0, r.ias_after);
        const double planned = lateral_path().arc_kt[2];
        turn_at_w2_ahead(215.0, 60.0, r.ias_before);
        const double before = lateral_path().arc_kt[2];
        ASSERT_TRUE(lateral_path().at(2).past_fix());
        constrain(1, 10000.0, r.ias_after, kPlain);
        constrain(2, 10000.0, r.ias_after, kPlain);
        update_toc_tod(kTodLocate);
        update_toc_tod(kTodLocate);
        EXPECT_EQ(lateral_path().arc_kt[2], r.kept ? before : planned) << r.ias_before;
    }
}

// The TO's turn past its fix keeps the profile's speed until the aircraft
// nears where LNAV sequences the fix, and only then takes the speed flown:
// the tangent of an arc it never flies (28 NM out for 144 degrees) is no
// nearness, and reckoned at the speed flown from there the turn grew as the
// descent sped the aircraft up, its T/D running ahead of the descent. A
// reversal's takes it from half its shorter leg out (20 NM here), as before.
// So does a fly-by with no room for its arc on a 4 NM leg out, stepped past
// its fix (stepped at the cruise speed flown 56 NM out, a 120 degree turn
// grew 15 NM as its fix became the TO and the T/D moved 14 NM on). Between
// the two it goes over by whole knots, not at once: switched in a pass, a
// 145 degree turn fell 12 NM and the T/D jumped behind the aircraft.
TEST_F(Vnav, TheTosTurnPastItsFixTakesTheSpeedFlownOnlyNearItsFix) {
    enum Reckoned { Planned, Between, Flown };
    struct Row {
        double before; // NM short of the fix
        double out_deg;
        Reckoned reckoned;
        double w3_nm = 60.0;
    };
    const Row rows[] = {{25.0, 215.0, Planned},     {12.0, 215.0, Between},     {2.0, 215.0, Flown},
                        {12.0, 265.0, Flown},       {30.0, 205.0, Planned, 4.0}, {2.0, 205.0, Flown, 4.0},
                        {34.0, 265.0, Planned}};
    for (const Row& r : rows) {
        const double before = r.before;
        const PlanPoint w2 = turn_at_w2_ahead(r.out_deg, r.w3_nm, 300.0);
        const double planned = lateral_path().arc_kt[2];
        sequenced_to(2);
        at(offset("Y", w2, 270.0, before));
        update_toc_tod(kTodLocate);
        update_toc_tod(kTodLocate);
        const PathCorner& turn = lateral_path().to_corner;
        ASSERT_TRUE(turn.past_fix()) << before;
        const double kt = lateral_path().arc_kt[2];
        if (r.reckoned == Planned) {
            EXPECT_EQ(kt, planned) << before << " " << r.out_deg;
        } else if (r.reckoned == Flown) {
            EXPECT_GT(kt, planned + 50.0) << before << " " << r.out_deg; // the 480 kt flown
        } else {
            EXPECT_GT(kt, planned + 5.0) << before;
            EXPECT_LT(kt, planned + 50.0) << before;
        }
        EXPECT_NEAR(bend_radius(turn), hold_turn_radius_nm(kt), 0.02 * hold_turn_radius_nm(kt)) << before;
    }
    // Flown in from 30 NM out, the turn's speed never steps by more than a
    // few knots in a quarter mile, nor its radius by more than they make:
    // with the profile's 290 kt true below the 312 past which it is not
    // held, the turn eases to the held 250 kt as the speed eases down
    // through 312 (switched there, a reversal shrank 3.5 NM in a pass).
    for (const double ias : {300.0, 250.0})
        for (const double out_deg : {215.0, 265.0}) {
            const PlanPoint w2 = turn_at_w2_ahead(out_deg, 60.0, ias);
            sequenced_to(2);
            double was = 0.0, largest = 0.0, radius_was = 0.0, radius_step = 0.0;
            for (double before = 30.0; before > 1.0; before -= 0.25) {
                at(offset("Y", w2, 270.0, before));
                update_toc_tod(kTodLocate);
                const double kt = lateral_path().arc_kt[2];
                const double radius = bend_radius(lateral_path().to_corner);
                if (was > 0.0) largest = std::max(largest, std::fabs(kt - was));
                if (radius_was > 0.0) radius_step = std::max(radius_step, std::fabs(radius - radius_was));
                was = kt, radius_was = radius;
            }
            EXPECT_LT(largest, 6.0) << out_deg << " " << ias;
            EXPECT_LT(radius_step, 0.5) << out_deg << " " << ias;
        }
}

// A fly-by arc at the TO that the descent, begun short of it, slows the
// aircraft for is reckoned at the speed it can slow to by the arc's start:
// one speed while it comes on in cruise more than the margin short of the
// T/D (the T/D and the arc come nearer together), rising in the descent as
// the room to slow runs out, below the speed flown until then. Reckoned at
// the profile's speed far out and at the speed flown 2 NM short of the arc,
// a 121 degree turn grew 4.5 NM at each end and the T/D 1.5 NM ahead jumped
// 2 NM behind the aircraft. With the descent beginning past the TO the
// aircraft does not slow for it: the speed flown.
TEST_F(Vnav, TheTosArcTheDescentSlowsForIsReckonedAtTheSpeedSlowedTo) {
    struct Row {
        VnavPhase phase;
        double before; // NM short of W2
        double w2_ft;  // cruise at 10 000 ft, 480 kt true
    };
    const Row rows[] = {{VnavPhase::Cruise, 40.0, 6000.0},  {VnavPhase::Cruise, 25.0, 6000.0},
                        {VnavPhase::Cruise, 14.2, 6000.0},  {VnavPhase::Descent, 30.0, 6000.0},
                        {VnavPhase::Descent, 20.0, 6000.0}, {VnavPhase::Descent, 14.0, 6000.0},
                        {VnavPhase::Cruise, 14.0, 10000.0}};
    std::vector<double> kt;
    for (const Row& r : rows) {
        const PlanPoint w2 = turn_at_w2_ahead(210.0, 60.0, 250.0);
        constrain(2, r.w2_ft, 250.0, kPlain);
        sequenced_to(2);
        at(offset("Y", w2, 270.0, r.before));
        vnav_phase = r.phase;
        update_toc_tod(kTodLocate);
        update_toc_tod(kTodLocate);
        ASSERT_TRUE(lateral_path().to_corner.arc.exists()) << r.before;
        kt.push_back(lateral_path().arc_kt[2]);
    }
    EXPECT_EQ(kt[1], kt[0]);
    EXPECT_EQ(kt[2], kt[0]);
    EXPECT_LT(kt[0], 480.0);
    EXPECT_LT(kt[3], kt[4]);
    EXPECT_LT(kt[4], kt[5]);
    EXPECT_LT(kt[5], 480.0);
    EXPECT_EQ(kt[6], 480.0);
}

// A reversal is flown with its next fix the TO: where VNAV sends the
// pilot's 250 kt for that fix as it becomes the TO, the turn is reckoned no
// faster (laid at the profile's 330 kt it came out 30 NM short of the path
// and the descent along it fell behind); a procedure's speed is not sent so
// and the turn keeps the profile's. So is the TO's turn LNAV flies straight
// to from aside: past its fix from the line (150 degrees), however little
// it turns from its leg (110).
TEST_F(Vnav, AReversalIsReckonedAtTheSpeedSentForItsNextFix) {
    struct Row {
        int flag;
        bool straight;
    };
    const Row rows[] = {{1, false}, {kPlain, false}, {1, true}, {kPlain, true}};
    for (const Row& r : rows) {
        const PlanPoint w2 = turn_at_w2_ahead(r.straight ? 200.0 : 265.0, 20.0, 400.0, r.flag);
        if (r.straight) {
            at(offset("X", w2, 230.0, 30.0));
            aircraft_state.map_heading_deg = 50.0;
            lnav_engaged = 1;
            intercept_armed = 0;
            set_flown_to(2);
            note_straight_to_to_origin(GeoPosition{aircraft_state.plat, aircraft_state.plon});
            update_toc_tod(kTodLocate);
            update_toc_tod(kTodLocate);
        }
        const PathCorner& turn = r.straight ? lateral_path().to_corner : lateral_path().at(2);
        ASSERT_TRUE(turn.past_fix()) << r.flag << r.straight;
        // Off the leg in (the equator), or beyond the leg out from the line.
        double aside = 0.0, out_course = 0.0, d = 0.0, course = 0.0;
        gc_dist_course(w2.lat, w2.lon, active_entry(3).lat, active_entry(3).lon, &d, &out_course);
        for (const TurnStep& t : turn.steps) {
            gc_dist_course(w2.lat, w2.lon, t.at.lat, t.at.lon, &d, &course);
            aside = std::max(aside, r.straight ? d * std::sin(radians(out_course - course))
                                               : std::fabs(t.at.lat) * 60.0);
        }
        // 250 kt at 10000 ft is under 312 kt true, 400 kt far past it.
        if (r.flag == 1)
            EXPECT_LT(aside, 2.0 * hold_turn_radius_nm(312.0)) << r.straight;
        else
            EXPECT_GT(aside, 2.0 * hold_turn_radius_nm(312.0)) << r.straight;
    }
}

} // namespace
