// Sequencing the TO waypoint: the switching distance by kind, flyover and
// turn, sequencing only with LNAV or the setting, the course-reversal check,
// and what a sequencing leaves behind.
#include "update_fixture.h"

#include "data/module_settings.h"
#include "fms/guidance/route_progress.h"
#include "fms/perf/lateral_path.h"
#include "fms/perf/vnav_phase.h"
#include "fms/plan/entry_marks.h"
#include "fms/sequencing.h"
#include "plan_builder.h"

#include <cmath>

namespace {

using Sequencing = UpdateTest;

const PlanPoint kOrigin{"P0", 47.0, 8.0};

// P0, then P1 10 NM north and further points 10 NM apart; P2 after a turn
// of `turn` degrees to the right.
std::vector<PlanPoint> northbound(double turn = 0.0) {
    std::vector<PlanPoint> points{kOrigin};
    points.push_back(offset("P1", points[0], 0.0, 10.0));
    points.push_back(offset("P2", points[1], turn, 10.0));
    points.push_back(offset("P3", points[2], turn, 10.0));
    points.push_back(offset("P4", points[3], turn, 10.0));
    return points;
}

TEST_F(Sequencing, SwitchingDistanceByKindFlyoverTurnAndSpeed) {
    struct Row {
        std::string kind;
        int flyover;
        int adjust_turn;
        double secs;
        double expected; // -1: ground speed / 100
    };
    const Row rows[] = {
        {"", 0, 0, 0, 3.0},     {"DCT", 0, 0, 0, 3.0},  {"SIDSTAR", 0, 0, 0, 2.0},
        {"APPR", 0, 0, 0, 2.0}, {"STAR", 0, 0, 0, 2.0}, {"", 1, 0, 0, 1.5},
        {"", 0, 1, 0, 5.52},    {"", 1, 1, 0, 1.5},     {"", 0, 0, 36, -1.0},
    };
    const std::vector<PlanPoint> plan = northbound(90.5);
    place(offset("A", plan[1], 180.0, 6.0).lat, kOrigin.lon, 0.0);
    for (const Row& r : rows) {
        activate(plan);
        active_entry(1).kind = r.kind;
        active_entry(1).flyover = r.flyover;
        WptChgDist = 3.0;
        WptProcChgDist = 2.0;
        WptChgSecs = r.secs;
        AdjustTurnDistforAngle = r.adjust_turn;
        pass(); // the turn is measured on the TO's own legs at once
        const double want = r.expected < 0 ? aircraft_state.ground_speed_kt / 100.0 : r.expected;
        EXPECT_NEAR(switch_distance, want, 1e-9) << r.kind << " " << r.flyover << " " << r.adjust_turn;
    }
}

// On the pass that sequences P1, the new TO's switching distance anticipates
// its own turn, not the one at P1 (P3, the last, has none).
TEST_F(Sequencing, TheSwitchingDistanceOfANewToIsItsOwn) {
    AdjustTurnDistforAngle = 1;
    const struct { double turn_at_p1, turn_at_p2, expected; } rows[] = {{120.0, 0.0, 3.0}, {0.0, 90.0, 5.52}};
    for (const auto& r : rows) {
        std::vector<PlanPoint> plan{kOrigin, offset("P1", kOrigin, 0.0, 10.0)};
        plan.push_back(offset("P2", plan[1], r.turn_at_p1, 10.0));
        plan.push_back(offset("P3", plan[2], r.turn_at_p1 + r.turn_at_p2, 10.0));
        const PlanPoint start = offset("A", plan[1], 180.0, 3.5);
        place(start.lat, start.lon, 0.0);
        activate(plan);
        ASSERT_TRUE(pass_until([] { return to_waypoint_index == 2; }, 2000)) << r.turn_at_p1;
        EXPECT_NEAR(switch_distance, r.expected, 1e-9) << r.turn_at_p1;
    }
}

// The turn anticipated is the one at the fix: a great circle's course turns
// along its leg (an east-west leg at 60N by 82 degrees), and its course where
// it starts says little of the turn at its end. Onto a meridian north after
// legs east, on the equator 90 degrees, at 60N about 131: a turn past the fix,
// for sequencing and the lateral path alike.
TEST_F(Sequencing, TheTurnAnticipatedIsTheOneAtTheFix) {
    AdjustTurnDistforAngle = 1;
    const struct {
        double lat, expected;
        bool past;
    } rows[] = {{0.0, 5.52, false}, {60.0, 1.5, true}};
    for (const auto& r : rows) {
        const PlanPoint p1{"P1", r.lat, 90.0};
        const std::vector<PlanPoint> plan{{"P0", r.lat, 0.0}, p1, offset("P2", p1, 0.0, 60.0)};
        double nm = 0.0, back = 0.0;
        gc_dist_course(p1.lat, p1.lon, plan[0].lat, plan[0].lon, &nm, &back);
        const PlanPoint start = offset("A", p1, back, 10.0);
        place(start.lat, start.lon, back + 180.0);
        activate(plan);
        pass();
        EXPECT_NEAR(switch_distance, r.expected, 1e-9) << r.lat;
        EXPECT_EQ(lateral_path().at(1).past_fix(), r.past) << r.lat;
    }
}

// A reversal onto a leg back beside the leg in, stepped from the aircraft as
// it sequences P1, turns through more than 180 degrees. Flown the way it was
// stepped it is kept to its end; turned the other way round at its start, or
// flown 1.5 NM wide of it (not 0.5), it is stepped anew from the aircraft.
TEST_F(Sequencing, AReversalIsSteppedAnewOnlyWhereTheAircraftLeavesIt) {
    const struct {
        const char* what;
        double along_deg; // how far round the stepped turn the aircraft flies it
        double other_way_deg, wide_nm;
        bool anew;
    } rows[] = {{"turned the other way", 0.0, 10.0, 0.0, true},
                {"the way stepped, past 180", 1e9, 0.0, 0.0, false},
                {"flown 1.5 NM wide", 90.0, 0.0, 1.5, true},
                {"flown 0.5 NM wide", 90.0, 0.0, 0.5, false}};
    for (const auto& r : rows) {
        std::vector<PlanPoint> plan{kOrigin, offset("P1", kOrigin, 0.0, 10.0)};
        plan.push_back(offset("P2", plan[1], 175.0, 15.0));
        const PlanPoint start = offset("A", plan[1], 180.0, 5.0);
        place(start.lat, start.lon, 0.0);
        activate(plan);
        ASSERT_TRUE(pass_until([] { return to_waypoint_index == 2; }, 2000)) << r.what;
        const PathCorner turn = lateral_path().from_turn;
        ASSERT_TRUE(turn.from_aircraft && turn.steps.size() > 1) << r.what;
        const double first = turn.steps.front().heading;
        const double side = turn.steps[1].heading > first ? 1.0 : -1.0;
        const unsigned stepped = from_turns_stepped;
        const auto fly = [](const PathSpot& at, double heading) {
            aircraft_state.plat = at.lat;
            aircraft_state.plon = at.lon;
            aircraft_state.map_heading_deg = std::fmod(heading + 720.0, 360.0);
            lateral_path();
        };
        double most = 0.0;
        for (const TurnStep& t : turn.steps)
            most = std::max(most, side * (t.heading - first));
        ASSERT_GT(most, 190.0) << r.what;
        const TurnStep* at = &turn.steps.front();
        for (const TurnStep& t : turn.steps) {
            if (side * (t.heading - first) > r.along_deg) break;
            fly(t.at, t.heading);
            at = &t;
        }
        for (double d = 1.0; d <= r.other_way_deg; d += 1.0)
            fly(at->at, first - side * d);
        if (r.wide_nm > 0.0) {
            const PlanPoint out =
                offset("W", PlanPoint{"", at->at.lat, at->at.lon}, at->heading - side * 90.0, r.wide_nm);
            fly(PathSpot{out.lat, out.lon}, at->heading);
        }
        EXPECT_EQ(from_turns_stepped != stepped, r.anew) << r.what;
    }
}

TEST_F(Sequencing, NeedsLnavOrTheSettingAndTakesThePreviousPassDistance) {
    SetWptBaro = 1;
    WeightUnit = "KGS";
    const std::vector<PlanPoint> plan = northbound();
    const PlanPoint start = offset("A", plan[1], 180.0, 5.0);
    place(start.lat, start.lon, 0.0);
    activate(plan);
    lnav_engaged = 0;
    EXPECT_FALSE(pass_until([] { return distance_to_to_nm < 1.0; }, 5000) && to_waypoint_index != 1);
    EXPECT_EQ(to_waypoint_index, 1);
    SequenceFPlanWpts = 1;
    pass();
    EXPECT_EQ(to_waypoint_index, 2);
    EXPECT_EQ(passing_time(active_plan[1]), "12:00");
    EXPECT_EQ(active_plan_entries[1].passing_time, "12:00"); // as other modules read it
    EXPECT_EQ(last_passed_waypoint, "P1");
    EXPECT_EQ(last_passed_time_text, "1200Z");
    EXPECT_NEAR(last_passed_fuel, host::aircraft().fuel_lb * 0.45359237, 1.0);
    EXPECT_NEAR(to_position.lat, plan[2].lat, 1e-12);
    EXPECT_EQ(sent(0x10030).size(), 1u);

    // Sequenced on the pass after the distance fell below 3 NM.
    ASSERT_TRUE(pass_until([] { return to_waypoint_index == 3; }, 5000));
    EXPECT_LT(distance_to_to_prev_nm, 3.0);
    EXPECT_GT(distance_to_to_prev_nm, 2.99);
    EXPECT_EQ(intercept_armed, 1);
}

// P2 2 NM on after a hairpin at P1, within the switching distance as the
// aircraft passes P1: its passing time is stamped as sequencing reaches it,
// not while the aircraft still turns past P1 heading away from it (there
// sequencing waits, and the time shown was that of P1).
TEST_F(Sequencing, APassingTimeWaitsForTheTurnPastTheFrom) {
    WptChgDist = 3.0;
    WptChgSecs = 0.0;
    AdjustTurnDistforAngle = 0;
    const struct {
        const char* what;
        double off_course_to_p2; // the heading off the course to P2
        const char* stamped;
    } rows[] = {{"turning past P1", 180.0, ""}, {"round, heading for P2", 0.0, "12:34"}};
    for (const auto& r : rows) {
        std::vector<PlanPoint> plan{kOrigin, offset("P1", kOrigin, 0.0, 10.0)};
        plan.push_back(offset("P2", plan[1], 175.0, 2.0));
        plan.push_back(offset("P3", plan[2], 175.0, 10.0));
        const PlanPoint here = offset("A", plan[1], 0.0, 0.5);
        double nm = 0.0, to_p2 = 0.0;
        gc_dist_course(here.lat, here.lon, plan[2].lat, plan[2].lon, &nm, &to_p2);
        place(here.lat, here.lon, to_p2 + r.off_course_to_p2);
        pass();
        activate(plan);
        set_flown_to(2);
        set_to_position(GeoPosition{plan[2].lat, plan[2].lon});
        aircraft_state.zulu_hours = 12.0;
        aircraft_state.zulu_minutes = 34.0;
        update_leg_geometry();
        update_switch_distance();
        ASSERT_LT(distance_to_to_nm, switch_distance) << r.what;
        stamp_passing_time();
        EXPECT_EQ(passing_time(active_plan[2]), r.stamped) << r.what;
    }
}

// A right angle at P1 flown on its fly-by arc, whose middle passes P1
// farther off than the switching distance: P1 is sequenced there, and its
// passing time stamped at the moment it is (it was never within the
// distance, and had none); so are VNAV's targets for it (skipped, a descent
// went on aiming at P1 behind and levelled far above the next end).
TEST_F(Sequencing, AToPassedRoundItsArcGetsItsPassingTime) {
    WptChgDist = 0.5;
    WptChgSecs = 0.0;
    AdjustTurnDistforAngle = 0;
    const std::vector<PlanPoint> plan = northbound(90.0);
    const PlanPoint start = offset("A", plan[1], 180.0, 8.0);
    place(start.lat, start.lon, 0.0);
    activate(plan);
    ASSERT_TRUE(pass_until([] { return to_waypoint_index == 2; }, 5000));
    ASSERT_GT(distance_to_to_prev_nm, switch_distance); // passed on the arc
    const std::string& stamped = passing_time(active_plan[1]);
    ASSERT_EQ(stamped.size(), 5u);
    EXPECT_EQ(stamped.substr(0, 2) + stamped.substr(3, 2) + "Z", last_passed_time_text); // as sequenced
    EXPECT_EQ(vnav_sequencing_to_id, active_plan[1].id);
}

TEST_F(Sequencing, AWaypointBehindIsSequencedByTheCourseReversalCheck) {
    WptChgDist = 0.5;
    host::aircraft().ap_master = false; // heading mode on, but the aircraft flies straight on
    const std::vector<PlanPoint> plan = northbound();
    const PlanPoint start = offset("A", offset("B", plan[1], 180.0, 4.0), 90.0, 1.5);
    place(start.lat, start.lon, 0.0);
    activate(plan);
    ASSERT_TRUE(pass_until([] { return to_waypoint_index == 2; }, 5000));
    EXPECT_EQ(distance_to_to_prev_nm, -1.0); // the distance the check forced
    EXPECT_NEAR(cross_track_nm, 1.5, 0.01);  // passed abeam, never within the switching distance
}

// P2 passed abeam 6 NM aside after a 104 degree turn at P1 at 480 kt, in
// cruise: a course reversal that takes a T/D within 10 NM as passed after a
// fly-by flown on its arc, none where the leg out leaves no room for the arc
// and the path steers the turn onto it (the T/D laid on that turn stands).
TEST_F(Sequencing, ATurnSteeredOntoAShortLegPassesItsToAbeamWithNoReversal) {
    const struct {
        double out_nm;
        int reversal;
    } rows[] = {{40.0, 1}, {7.0, 0}};
    for (const auto& r : rows) {
        std::vector<PlanPoint> plan{kOrigin, offset("P1", kOrigin, 0.0, 60.0)};
        plan.push_back(offset("P2", plan[1], 104.0, r.out_nm));
        plan.push_back(offset("P3", plan[2], 135.0, 20.0));
        plan.push_back(offset("P4", plan[3], 135.0, 20.0));
        const PlanPoint aside = offset("X", offset("X", plan[2], 104.0, 0.5), 14.0, 6.0);
        place(aside.lat, aside.lon, 104.0);
        pass();
        activate(plan);
        set_flown_to(2);
        set_to_position(GeoPosition{plan[2].lat, plan[2].lon});
        aircraft_state.ground_speed_kt = aircraft_state.true_airspeed_est_kt = 480.0;
        aircraft_state.map_heading_deg = 104.0;
        aircraft_state.snap_token_106 = 1;
        distance_to_to_nm = 6.0;
        vnav_phase = VnavPhase::Cruise;
        reversal_near_tod = 0;
        check_course_reversal();
        EXPECT_EQ(distance_to_to_nm, -1.0) << r.out_nm;
        EXPECT_EQ(reversal_near_tod, r.reversal) << r.out_nm;
    }
}

TEST_F(Sequencing, TheLastWaypointEndsLnavInsteadOfSequencing) {
    const std::vector<PlanPoint> plan = northbound();
    const PlanPoint start = offset("A", plan[3], 180.0, 4.0);
    place(start.lat, start.lon, 0.0);
    activate(plan);
    set_flown_to(3);
    set_to_position(GeoPosition{plan[3].lat, plan[3].lon});
    LnavOffAtLastWpt = 1;
    ASSERT_TRUE(pass_until([] { return to_waypoint_index == 4; }, 5000));
    EXPECT_EQ(lnav_engaged, 0); // the new TO is the last: LNAV off at once
    passes(3000);
    EXPECT_EQ(to_waypoint_index, 4);
}

} // namespace

namespace {

using Discontinuity = UpdateTest;

PlanPoint marker(const char* ident) {
    return PlanPoint{ident, 0.0, 0.0};
}

// P0 P1 P2 DISCO P3 THEN P4 P5, 10 NM apart northbound (the markers at 0N 0E).
std::vector<PlanPoint> gapped() {
    std::vector<PlanPoint> p{kOrigin};
    for (const char* id : {"P1", "P2", "P3", "P4", "P5"})
        p.push_back(offset(id, p.back(), 0.0, 10.0));
    p.insert(p.begin() + 3, marker("DISCO"));
    p.insert(p.begin() + 5, marker("THEN"));
    return p;
}

TEST_F(Discontinuity, TheAircraftKeepsItsHeadingAtAGapUntilThePilotClosesIt) {
    std::vector<PlanPoint> plan = gapped();
    const PlanPoint start = offset("A", plan[1], 180.0, 4.0);
    place(start.lat, start.lon, 0.0);
    activate(plan);
    ASSERT_TRUE(pass_until([] { return last_passed_waypoint == "P2"; }, 20000));
    host::sim_state().key_events.clear();
    passes(2000); // some 8 NM past P2
    EXPECT_EQ(to_waypoint_index, 2);
    EXPECT_EQ(lnav_engaged, 0);
    EXPECT_TRUE(sent(0x101FA).empty()); // the heading stays
    EXPECT_NEAR(host::aircraft().true_heading_deg, 0.0, 1.0);
    // The route ahead runs across the gap, never by way of 0N 0E.
    EXPECT_LT(distance_to_destination, 80.0);
    EXPECT_LT(distance_to_to_nm, 30.0);

    // The pilot closes the gap: P3 follows P2 and LNAV flies on to it.
    plan.erase(plan.begin() + 3);
    write_active_plan(plan);
    lnav_engaged = 1;
    pass();
    EXPECT_EQ(active_plan[to_waypoint_index].ident, "P3");
    // The THEN entry after P3 stops the aircraft at P3 likewise.
    ASSERT_TRUE(pass_until([] { return lnav_engaged == 0; }, 20000));
    EXPECT_EQ(active_plan[to_waypoint_index].ident, "P3");
    EXPECT_EQ(last_passed_waypoint, "P3");
}

TEST_F(Discontinuity, ATurnIsNotAnticipatedIntoAGapNorIsAMarkerMadeTheTo) {
    AdjustTurnDistforAngle = 1;
    const std::vector<PlanPoint> plan = gapped();
    const PlanPoint start = offset("A", plan[2], 180.0, 5.0);
    place(start.lat, start.lon, 0.0);
    activate(plan);
    set_flown_to(2);
    set_to_position(GeoPosition{plan[2].lat, plan[2].lon});
    passes(2);
    EXPECT_DOUBLE_EQ(switch_distance, WptChgDist);

    // A TO put on a marker moves on to the place after it.
    set_flown_to(3);
    set_to_position(GeoPosition{});
    pass();
    EXPECT_EQ(active_plan[to_waypoint_index].ident, "P3");
    EXPECT_LT(distance_to_to_nm, 30.0);
    EXPECT_LT(leg_distance_nm, 30.0); // measured from P2, the place before the gap
}

} // namespace
