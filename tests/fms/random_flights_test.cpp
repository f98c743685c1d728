// Random flights to their end on LNAV and VNAV (random_flights.h). Fixed
// seeds run in the suite; `make flights` flies FLIGHTS fresh ones through the
// disabled run, and FLIGHTS_SEED replays one seed.
#include "random_flights.h"

#include "sim_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Flies seeded random flights through fly_random_flights, which adds each flight's tallies and any
// fault strings into one shared FlightCounts, and turns those tallies into gtest results. Every
// test follows the same order: build a FlightCounts, fly one or more seeds into it, tag each fault
// a seed appended with that seed's case text, then pass the counts to expect_clean. expect_clean
// prints the tallies and reports each fault as a nonfatal failure. The kFixedSeeds table is spread
// over eight parameterized group tests by its row order. The kEveryKind seeds fly only in a test
// that also demands that each kind of flight and each rule show up, one test checks that a seed's
// autopilot key events do not depend on flights flown before it, and disabled tests fly
// clock-seeded batches, open seeds and a single replay read from the environment.
int env_int(const char* name, int fallback) {
    // getenv gives null when the variable is unset; that case and an empty value both lead to the
    // fallback, so FLIGHTS= on a command line behaves like leaving FLIGHTS out.
    const char* text = std::getenv(name);
    // atoi gives 0 for text that does not begin with a number, so FLIGHTS=abc passes 0 as the
    // flight count rather than the fallback 1000. Only an unset or empty variable reaches the
    // fallback. The test of *text catches the empty string before atoi would also turn it into 0.
    return text != nullptr && *text != '\0' ? std::atoi(text) : fallback;
}

// Percentage of part in whole, used for the summary line. A whole of zero, as when no constraint
// was flown, yields 0.0 instead of dividing by zero. Because 100.0 is a double, the product is a
// double before the division. So share(1, 3) is 33.33 and not the 0 that integer division would
// give, and share(150, 200) is 75.0.
double share(int part, int whole) {
    return whole > 0 ? 100.0 * part / whole : 0.0;
}

// Prints the counts as three fixed summary lines, then one line per moment at which procedures
// were chosen again, then reports each fault string through ADD_FAILURE. ADD_FAILURE is nonfatal,
// so every fault of a run is listed and the calling test goes on to its own EXPECTs. The test is
// marked failed if any fault was collected. The summary is printed first, so it stands in the log
// above the failures it explains.
void expect_clean(const FlightCounts& c) {
    // The arguments follow the format's placeholders one for one, in order. holds[0] to holds[3]
    // fill the climb, cruise, descent and typed-altitude slots. The two %.1f %% figures are the
    // share judged by reading, and the share that also counts the constraints judged by the MCP
    // altitude. For example, 200 flown, 150 judged and 20 judged by the MCP print 75.0 % and 85.0
    // %. faults.size() is a size_t, hence %zu. A new field needs a placeholder at the same
    // position, or printf pairs each later value with the wrong slot.
    std::printf(
        "%d flights (%d example routes, %d across the antimeridian or near a pole, VNAV engaged "
        "in the air on %d (%d before the first constraint), %d with an arrival and an approach after a gap, "
        "%d doubling back, %d too short for their cruise altitude, %d with the pilot's hold to the first "
        "fix, %d without a "
        "destination, %d typed anew in the air, %d with a GNS direct-to a fix ahead in cruise (%d past "
        "the TO), holds %d in the climb, %d in cruise, %d in the descent and %d at a typed altitude, %d "
        "sharp turns before the arrival; constraints %d typed and %d of an approach): %d arrivals checked; "
        "%d constraints flown, %d judged (%d of them at their altitude), %d never passed, %d passed before "
        "VNAV flew (%d of them judged by the pilot's MCP altitude); %.1f %% judged by their reading, "
        "%.1f %% in all; T/C within %.1f NM and T/D within %.1f NM of the pages', %zu faults\n",
        c.flights, c.example_routes, c.test_routes, c.vnav_in_air, c.vnav_before_constraint,
        c.arrivals_with_gap, c.doubling_back, c.too_short, c.pilot_hold, c.no_destination, c.retyped_in_air,
        c.gns_direct_ahead, c.gns_direct_past_to, c.holds[0], c.holds[1], c.holds[2], c.holds[3],
        c.sharp_turns, c.typed, c.procedure, c.arrivals_checked, c.constraints_flown, c.constraints_checked,
        c.constraints_met_checked, c.not_passed, c.before_vnav, c.judged_by_mcp,
        share(c.constraints_checked, c.constraints_flown),
        share(c.constraints_checked + c.judged_by_mcp, c.constraints_flown), c.toc_off_nm, c.tod_off_nm,
        c.faults.size());
    // Second line: turns onto an approach, the autopilot commands counted there, and the judgments
    // made along the flown path. tod_path_nm and at_miss_ft are the figures printed after
    // "within", with one decimal for nautical miles and none for feet. path_off_nm is the greatest
    // distance the aircraft stood off that path.
    std::printf(
        "%d hairpins and %d reversals onto an approach (%d drawn but not turned there): autopilot "
        "%d vertical speeds, %d altitudes, %d level-offs (%d in the descent); along the flown path "
        "%d descents begun within %.1f NM of the T/D, %d \"at\" altitudes crossed within %.0f ft, the "
        "aircraft %.1f NM off it at most\n",
        c.hairpins, c.reversals, c.onto_lost, c.onto_vs, c.onto_altitudes, c.onto_level_offs,
        c.onto_descent_level_offs, c.tods_judged, c.tod_path_nm, c.at_judged, c.at_miss_ft, c.path_off_nm);
    // Keys pressed at the gate that moved an arrival are counted apart from the in-flight rounds
    // printed by the loop below.
    std::printf("%d keys at the gate moved an arrival\n", c.procedure_choices);
    // Labels for choice_rounds and choices_moved. Index m of both arrays is printed with
    // moments[m], so this order fixes what each index means in the output: 0 is before take-off
    // and 4 is with the TO inside the STAR.
    const char* const moments[] = {"before take-off", "in the climb", "in cruise", "in the descent",
                                   "with the TO inside the STAR"};
    // The bound 5 matches the five labels. choice_rounds and choices_moved are read at indices 0
    // to 4, so both must hold at least five entries.
    for (int m = 0; m < 5; ++m)
        std::printf("procedures chosen again %s: %d rounds of keys, %d keys moved a part\n", moments[m],
                    c.choice_rounds[m], c.choices_moved[m]);
    // One failure per fault string. In the fixed-seed tests each string already ends with its
    // row's case text in parentheses, so the failure names the case that seed was kept for. In the
    // Run and ReplaySeed tests the strings arrive untagged.
    for (const std::string& f : c.faults)
        ADD_FAILURE() << f;
}

} // namespace

// Seeds that once failed, each with the case it holds; the first row flies
// every kind of flight the random ones draw.
struct FixedSeed {
    // First seed of the row. The row flies first, first + 1, and so on up to first + count - 1, so
    // the first table row, with first 1 and count 120, flies seeds 1 to 120.
    unsigned first;
    // Number of consecutive seeds from first. Each one is a separate flight with its own slot in
    // the group rotation of the group tests.
    int count;
    // Case text appended in parentheses to every fault that a seed of this row produces. In the
    // code shown it is read only for that tagging.
    const char* holds;
    // Judged along the flown path as well (the judgments added last).
    bool new_kinds = false;
};
// Row order decides which group test flies each seed. The group tests number the flights in table
// order, so inserting a row moves every later seed to another group, changing only where it runs.
// A seed may appear more than once, as 84000063 does three times, twice without new_kinds and once
// with it. Each appearance flies again and takes its own slot. Rows whose seed is in kEveryKind
// are skipped by the group tests: 141, 1264, and seeds 8, 30, 35, 46, 70, 75 and 95 inside the
// first row.
const FixedSeed kFixedSeeds[] = {
    {1, 120, "the first seeds: every kind of flight"},
    {2607, 1, "a climb constraint 9 NM before a higher one"},
    {5624, 1, "a T/D for a constraint after a sharp turn near a pole"},
    {142, 1, "a climb in the descent to an approach's constraint after a gap"},
    {230, 1, "a climb in the descent to an approach's constraint after a gap, again"},
    {91365, 1, "a descent constraint past the T/C in the first third of a route that doubles back"},
    {600237, 1, "the descent for the field begun 21 NM before a constraint held in the climb"},
    {937033397, 1, "a short climb after the pilot's hold toward a T/D behind the last TO"},
    {241915607, 1, "a climb held at a plain altitude below an at-or-above one before it"},
    {55000359, 1, "a plain and an at-or-above altitude above a low cruise altitude, held level to them"},
    {66000499, 1, "a constraint overflown at cruise, read at its own altitude, not the level's"},
    {3000001547, 1, "a plain altitude climbed past, taken for an end of descent once level above it"},
    {3000002286, 1, "an at-or-above passed over in a reversal, sequenced early"},
    {4000004047, 1, "a plain altitude below one just passed"},
    {4000001404, 1, "the pilot's hold past a first fix passed in the take-off"},
    {2500000931, 1, "a constraint VNAV engaged in the air could not get down to"},
    {500001074, 1, "the pilot's hold above a low cruise altitude"},
    {600002084, 1, "the descent begun 21 NM off the legs in a sharp turn at FL377"},
    {951016716, 1, "the descent begun at a 9100A above a 4000 ft cruise, sequenced early"},
    {52605148, 1, "a GNS direct-to past the TO near the T/D at FL400"},
    {900001610, 1, "a climb held at a plain altitude 5 NM before a lower one"},
    {778273, 1, "a field above the cruise altitude, given a T/D off the route"},
    {20335, 1, "a hairpin at a pole onto a 5.6 NM last leg, flown far shorter than its legs"},
    {834018055, 1, "VNAV engaged in the air 20 NM of legs from the field, down at its greatest rate"},
    {769084206, 1, "VNAV engaged at FL186 just after the pilot's climb sequenced a 4300 ft constraint"},
    {31337231, 1, "a T/D 0.5 NM beside a leg 0.4 degrees off south, after a reversal"},
    {901229, 1, "an approach's fix flown over on the way out to a hairpin, sequenced from the far side"},
    {2600026, 1, "the pilot's hold kept below an end of descent, then under the next end"},
    {5201164, 1, "the pilot's hold kept below an end of descent, then under the next end, again"},
    {900357, 1, "a T/D just before a course reversal, the path measured across the turn's chord"},
    {900993, 1, "a T/D just before a course reversal, the path measured across the turn's chord, again"},
    {52002164, 1, "an approach's altitude just short of where the climb VNAV can hold reaches the level"},
    {7100137, 1, "a hold at an approach's fix in the descent, where the descent to the next one began"},
    {9000504, 1, "a hold at a climb cap, after which the climb stayed at the cap's altitude"},
    {9000506, 1, "a hold at a pole in the climb to FL350, its pattern flown in the fix's directions: no lap"},
    {7100000, 1, "a step down of 500 ft shorter than the switching distance before its fix"},
    {7100188, 1, "a vertical speed sent at once at a sequencing, then the one before it again"},
    {8200061, 1,
     "a constraint passed in the pilot's climb to 3000 ft above the field: now engaged before it"},
    {44300110, 1, "two caps sequenced under the pilot's climb to FL232, judged by the MCP altitude"},
    {45001033, 1, "a descent levelled above an end met 1.3 NM after a fix, where LNAV sequenced it"},
    {46000340, 1, "an end at 9000 ft near a pole, the field out of reach after it, passed on the way down"},
    {9700206, 1, "a hold in the climb whose pattern moved the level the route affords a step"},
    {20000535, 1, "a cap sequenced 2.9 NM early, climbed past at VNAV's greatest rate"},
    {8800536, 1, "a waypoint typed on the GNS flight plan page after an arrival chosen there"},
    {8800391, 1, "an approach chosen at the gate whose last fix lies too close below the one before it"},
    {141, 1, "a SID chosen at the gate while rolling, where the departure counts as flown"},
    {1169, 1, "a departure executed again unchanged in the climb: its targets sent for the EXEC"},
    {1264, 1, "a STAR chosen after an approach took the TO's entry out in one change: the gap left there"},
    {1273, 1, "an arrival executed again unchanged with the TO inside the STAR"},
    {46000932, 1, "a choice in the descent whose EXECs each sent their own rate, back to the first"},
    {46100990, 1, "a choice in the descent whose EXECs each sent their own rate, again"},
    {2229, 1, "a new STAR in cruise whose T/D lies behind, on a leg flown before a reversal"},
    {3000323, 1, "a round of keys in cruise whose shorter arrival began the descent, then a longer one"},
    {3000535, 1, "a round of keys in the descent executing arrival after arrival, each with its rate"},
    {3100288, 1, "a climb's level moved after a departure chosen again: the new value sent once"},
    {3200073, 1, "a speed sent twice in one pass for two events after a new arrival in the descent"},
    {3200333, 1, "an approach's fix passed while the keys were pressed, at 20 000 ft: never flown to"},
    {50000747, 1, "a hold in the climb joined abeam its fix, within the switching distance first on a lap"},
    {53000104, 1, "a climb levelled in a hold's pattern far out, its T/C round the pattern"},
    {55000211, 1, "a hold near a pole joined against its inbound course 10 NM out, levelled joining it"},
    {20093, 1, "a T/D ahead of an aircraft come back from beyond an overshot hairpin, on its way"},
    {20256, 1,
     "an arrival chosen past a descent's end with altitudes above it: passed under, not climbed to"},
    {1844, 1, "a climb to FL400 in a hold whose pattern grew with the speed: levelled wide of it"},
    {73000283, 1,
     "VNAV engaged at FL270 over a 3500 ft end: the 8500 ft after it out of reach, not to be under"},
    {97000071, 1, "a climb to FL410 levelled 12 NM wide of a leg after a sharp turn, abeam its T/C"},
    {97000450, 1, "a descent from FL360 begun 25 NM wide of a 10 NM leg after a turn, abeam its T/D"},
    {95000073, 1, "an approach chosen in the descent after the origin was loaded: KSEA given CYVR's 14 ft"},
    {95000339, 1, "an approach chosen with the TO inside the STAR after the origin was loaded, again"},
    {98200313, 1, "a climb to FL400 swung 11 NM wide of a 7 NM leg between two sharp turns: T/C on its way"},
    {94000248, 1, "a hold at FL230 left by EXIT HOLD in its first turn, its fix inside the turn back to it"},
    {92001436, 1, "a hairpin before the arrival whose leg out was sequenced in the turn: levelled turning"},
    {92001867, 1, "a hairpin before the arrival whose leg out was sequenced in the turn, after a hold"},
    {91002822, 1,
     "a cap 100 ft below a 4000 ft cruise: levelled at it for the T/C, 67 NM short of the pages'"},
    {92002199, 1, "a hairpin's two fixes sequenced a pass apart in the descent, the rate wavering there"},
    {90201277, 1, "VNAV engaged at 2800 ft 6 NM before an 8900 ft end: out of reach below it, not judged"},
    {92001883, 1,
     "a STAR chosen in the descent: the 3800 ft the aircraft came down to from 12600 stays an end"},
    {84000063, 1, "a level the route affords rising while VNAV held its own lower one: climbed to, one T/D"},
    {92002880, 1,
     "a choice in the descent after the pilot's hold: the 5700 ft ahead stays one to come down to"},
    {112000014, 1, "a route saved with LAVVA2 joining I10R at SAUVI loads with SAUVI still the STAR's"},
    {92002134, 1, "the pilot's 3606 ft over a 2000 ft fix sequenced from the far side of a hairpin"},
    {128000254, 1,
     "a T/D 19 NM past a 117 degree turn at 600 kt with no room for its arc, the aircraft more than 12 NM out "
     "in the 96 degree turn before it: the turn's reach from its speed and angle keeps it ahead"},
    {91002098, 1, "a reversal over a pole at its T/D at 16 000 ft: the turn flown level, no nearer the end"},
    {90401055, 1, "a hairpin at a pole sequenced 3 NM early at its T/D at 8000 ft: swung out level"},
    {90302819, 1, "a route typed anew at FL270 13 NM past a T/D at the pole: down at once, not judged by it"},
    {87001281, 1,
     "a 4300 ft fix after a short leg, sequenced in cruise at 4900 after a hold at a typed altitude"},
    {84000063, 1,
     "swung 24 NM wide of a turn at FL370, abeam inside the next: no descent 5 NM early in a pass"},
    {87000136, 1,
     "a GNS direct-to in cruise whose DIRECT legs lengthened the route: the T/D judged along it"},
    {82001022, 1,
     "a 5300 ft fix sequenced at 18 800 ft coming down: the descent on to 8300 ft is none begun"},
    {115000958, 1, "a route saved with I34R joining the en-route OLM typed WPT loads with OLM still WPT"},
    {121000152, 1,
     "an arrival chosen in a change that put fixes before the flown TO: they are ahead, not flown"},
    {101006, 1, "swung 20 NM wide of a sharp turn at a pole, too far off to intercept: straight to the TO"},
    {2011, 1, "a hairpin onto an approach: the descent begun 17 NM before a T/D across the turn", true},
    {3150, 1, "a T/D 6.8 NM off the path flown round a turn at FL379: the descent begun 10 NM after it",
     true},
    {3034, 1, "a hairpin onto an approach: the descent begun 16.7 NM before a T/D across the turn", true},
    {3320, 1, "a reversal onto an approach: the descent begun 12.6 NM before a T/D 2.4 NM off the path",
     true},
    {3296, 1, "a T/D held back to the fix before a 2000 ft end: the descent begun 1.8 NM before it", true},
    {3435, 1, "a T/D held back to MELLO at 4000 ft, passed there: 1.8 NM before it along the path", true},
    {3239, 1, "a FROM flown at 3950 ft after a hold, sequenced short of its fix: no descent under the path",
     true},
    {3218, 1, "the descent from a FROM held at 8100 ft begun 2.4 NM before the T/D, short of the fix", true},
    {2123, 1, "the descent to a 2000 ft end begun 1.6 NM before a T/D held back to the fix before it", true},
    {128000012, 1, "a reversal at ZOSIM onto a 3.5 NM leg, FOURT sequenced 3 NM aside: T/D laid on the legs",
     true},
    {128000114, 1, "a reversal at ZOSIM onto a 3.5 NM leg: the descent begun 3.3 NM before a T/D on the legs",
     true},
    {128000217, 1, "a reversal at ZOSIM onto a 3.5 NM leg: the join onto FOURT's leg after not measured",
     true},
    {128000272, 1,
     "a reversal entered still turning from the one before: turned the way its heading makes shorter", true},
    {128000079, 1, "a turn past a fix laid at its sequencing: the checker turns it from the heading flown",
     true},
    {128000096, 1,
     "a turn past a fix laid at its sequencing, onto an approach: turned from the heading flown", true},
    {128000151, 1, "a turn past a fix laid at its sequencing, onto an approach: the descent within 1.5 NM",
     true},
    {128000259, 1, "a reversal entered still turning from the one before: the T/D on the side it is turned",
     true},
    {131000151, 1, "a 180 degree reversal in the climb stepped round one side, LNAV turning the other", true},
    {2053, 1, "a reversal onto I34L: KORRY's 2000 ft crossed low, sequenced before the turn", true},
    {132000155, 1, "a hold at a 1700 ft climb fix left there: crossed at the fix, not on a turn back to it",
     true},
    {128000001, 1,
     "a hairpin at ZOSIM, FOURT sequenced 3 NM aside its leg: the path joins the leg after from there", true},
    {128000065, 1, "the same hairpin, FOURT sequenced 3 NM aside, again", true},
    {128000212, 1, "the same hairpin, FOURT sequenced 3 NM aside, again", true},
    {128000239, 1, "the same hairpin, FOURT sequenced 3 NM aside, again", true},
    {131000008, 1, "the same hairpin, FOURT sequenced 3 NM aside, again", true},
    {131000015, 1, "the same hairpin, FOURT sequenced 3 NM aside, again", true},
    {131000124, 1, "the same hairpin, FOURT sequenced 3 NM aside, again", true},
    {131000241, 1, "the same hairpin, FOURT sequenced 3 NM aside, again", true},
    {131000296, 1, "the same hairpin, FOURT sequenced 3 NM aside, again", true},
    {132000039, 1, "the same hairpin, FOURT sequenced 3 NM aside, again", true},
    {132000078, 1, "the same hairpin, FOURT sequenced 3 NM aside, again", true},
    {132000118, 1, "the same hairpin, FOURT sequenced 3 NM aside, again", true},
    {132000167, 1, "the same hairpin, FOURT sequenced 3 NM aside, again", true},
    {132000229, 1, "the same hairpin, FOURT sequenced 3 NM aside, again", true},
    {132000238, 1, "the same hairpin, FOURT sequenced 3 NM aside, again", true},
    {128000258, 1,
     "a hairpin at ZOSIM, FOURT sequenced 1.2 NM short of it and 2.8 NM aside: joined from there", true},
    {128000121, 1,
     "a hairpin flown wider than reckoned, its short leg's end sequenced 2 NM aside: the T/D on the join",
     true},
    {128000236, 1, "a hairpin's join from aside laid after the T/D was placed: the T/D placed again on it",
     true},
    {128000023, 1,
     "a reversal on a route doubling back, the next fix sequenced 1.6 NM aside: the T/D on the join", true},
    {128000050, 1, "a 90 degree turn in the descent at 500 kt flown miles wide: the path's distance stood",
     true},
    {128000153, 1, "the descent joining its leg at an angle 4 NM off it: the path closing slower than flown",
     true},
    {132000293, 1, "a hold in the descent left off the leg: the path closing slower than flown, no level-off",
     true},
    {133000072, 1, "a turn at FL400 just past the T/D after a hold in cruise: eased back up to the path",
     true},
    {133000201, 1,
     "a turn in the descent at FL266 after a hold at a typed altitude: eased back up to the path", true},
    {133000293, 1,
     "a turn flown 5 NM off its leg at FL317 after a hold in the climb: eased back up to the path", true},
    {134000194, 1, "turns on short legs at FL227 after a hold in cruise: eased back up to the path", true},
    {134000270, 1, "a turn in the descent at 13500 ft after a hold in the climb: eased back up to the path",
     true},
    {135000276, 1, "two turns in the descent after a hold at a typed altitude: eased back up to the path",
     true},
    {136000245, 1, "a reversal at FL390 after a hold, its turn stepped anew 22 NM wide: the path laid on it",
     true},
    {128000199, 1,
     "a leg joined 4.5 NM off it in the descent, ever slower along it: eased back under the path", true},
    {128000210, 1, "a T/D the checker's path lays a turn 2 NM from, passed on the track flown", true},
    {131000098, 1,
     "a hairpin onto the approach turned at 257.5 kt from the aircraft: the T/D on the turn flown", true},
    {128000244, 1,
     "a hairpin onto the approach turned at 257.5 kt from the aircraft: the T/D on the turn flown", true},
    {131000125, 1,
     "a hairpin onto the approach turned at 257.5 kt from the aircraft: the T/D on the turn flown", true},
    {128000271, 1,
     "a hairpin onto the approach turned at 257.5 kt from the aircraft: the T/D on the turn flown", true},
    {128000062, 1,
     "a turn past a fix swung more than 10 NM off the leg out: turned onto it, not flown to the TO", true},
    {131000288, 1, "a hairpin at cruise speed swung wide of its leg out: back onto it before the T/D", true},
    {128000033, 1, "a reversal at FL400 swung 10 NM off its leg out: back onto it, the T/D on it", true},
    {128000284, 1, "a climb held at 2500 ft sequenced 3 NM short of its fix: held on to the fix", true},
    {128000273, 1, "a climb held at 9200 ft at the second fix, sequenced short of it: held on to the fix",
     true},
    {131000001, 1, "a climb held at 1700 ft before a 117 degree turn: held to the middle of the turn", true},
    {131000135, 1, "a climb held at 4700 ft sequenced 3 NM short of its fix: held on to the fix", true},
    {131000212, 1, "a climb held at 3600 ft sequenced 3 NM short of its fix: held on to the fix", true},
    {131000260, 1, "a climb held at 2300 ft sequenced 3 NM short of its fix: held on to the fix", true},
    {132000036, 1, "a climb held at 4700 ft sequenced 3 NM short of its fix: held on to the fix", true},
    {2163, 1, "a climb held at 8100 ft at NACHS sequenced short of it: held on to the fix", true},
    {128000091, 1, "a climb held at 2800 ft sequenced short of its fix: held on to the fix", true},
    {128000253, 1, "a climb held at 6100 ft sequenced short of its fix: held on to the fix", true},
    {132000017, 1, "a climb held at 3700 ft sequenced short of its fix: held on to the fix", true},
    {132000294, 1, "a climb held at 5600 ft sequenced short of its fix: held on to the fix", true},
    {131000071, 1, "a climb met the descent in a corner cut inside its fix: the T/D on the way round it",
     true},
    {128000226, 1,
     "a hairpin onto a leg too short to join: the join to the leg after kept past the turn's end", true},
    {133000241, 1,
     "a hairpin onto a leg too short to join: the join to the leg after kept past the turn's end", true},
    {136000230, 1, "a hairpin's TO passed abeam in the join to the leg after: the T/D on the join stands",
     true},
    {135000225, 1, "a hairpin's TO passed abeam in the join to the leg after: the T/D on the join stands",
     true},
    {128000040, 1, "a turn at a fix 17 NM from a pole: 170 degrees where the legs meet, not 10", true},
    {132000193, 1, "a turn near a pole at FL290: 128 degrees where the legs meet, not 37", true},
    {133000093, 1, "a turn near a pole: 21 degrees where the legs meet, not 121", true},
    {134000004, 1, "turns near a pole: 127 and 11 degrees where the legs meet, not 53 and 122", true},
    {134000070, 1, "turns near a pole at FL400: 31 and 173 degrees where the legs meet, not 149 and 120",
     true},
    {135000018, 1, "a turn near a pole at FL310: 157 degrees where the legs meet, not 107", true},
    {136000174, 1, "a turn near a pole at FL230: 138 degrees where the legs meet, not 42", true},
    {133000131, 1, "a turn near a pole onto an 11 NM last leg: 153 degrees where the legs meet, not 68",
     true},
    {133000090, 1, "a T/D past a hairpin near a pole, the turns before measured where the legs meet", true},
    {133000155, 1, "a T/D past a turn near a pole, the turns before measured where the legs meet", true},
    {133000173, 1,
     "a fly-by on the south pole at FL357: its arc laid flat about the pole, not wound round it", true},
    {133000132, 1,
     "a T/D in a turn past a fix of a route doubling back, 1.4 NM aside the first leg: not passed after "
     "take-off",
     true},
    {128000045, 1,
     "a reversal turned the other way than laid, its T/D rejoining the leg back 0.6 NM aside (0.4 NM aside "
     "the leg in): not passed in the turn",
     true},
    {136000142, 1, "a T/D past a turn near a pole, the turns before measured where the legs meet, again",
     true},
    {136000161, 1,
     "a T/D past a turn near a pole onto a short leg, the turns before measured where the legs meet", true},
    {133000115, 1, "a turn of 120.8 degrees onto an approach: flown by, as LNAV counts whole degrees", true},
    {131000284, 1, "a turn of 120.8 degrees at FL370: flown by, as LNAV counts whole degrees", true},
    {131000019, 1, "a T/D held at a reversal's fix, the turn stepped anew wider: measured on it", true},
    {131000277, 1, "a T/D held at a fix turned past near a pole, the turn stepped anew: measured on it",
     true},
    {140000071, 1, "a turn past a fix on the pole, its steps no longer circling the pole: descended to 7600",
     true},
    {140000275, 1, "a turn past a fix on the pole, its steps no longer circling the pole: descended to 7300",
     true},
    {139000218, 1, "a turn past a fix on the pole, its steps no longer circling the pole: descended to 5500",
     true},
    {138000031, 1,
     "a turn past a fix on the pole, its steps no longer circling the pole: begun down at its T/D", true},
    {131000282, 1,
     "a turn past a fix on the pole, its steps no longer circling the pole: begun down at its T/D", true},
    {134000136, 1, "a turn past a fix on the pole, its steps no longer circling the pole: climbed to 4700",
     true},
    {146000183, 1,
     "a hairpin on the pole after a 4300 ft climb fix: the checker's steps no longer circling the pole",
     true},
    {139000127, 1,
     "a hold's fix passed as the hold is left in cruise: no course reversal, the T/D 8 NM on stands", true},
    {140000122, 1, "an arrival chosen as a hold at FL392 is left: the path held stands, not 1600 ft under it",
     true},
    {138000115, 1,
     "a descent from a level held to SEBAR begun there: its first rate sent at once, MALLE met at 2000",
     true},
    {140000007, 1,
     "a hold left level at FL256 230 NM out after a longer arrival chosen: level on to the T/D, not down at "
     "the least rate in steps",
     true},
    {137000250, 1,
     "a hold left past the T/D at FL400 near a pole, the turn onto the next leg 9 NM long: down in the turn, "
     "measured along it from where the pattern was left, not level until on the leg's course",
     true},
    {131000058, 1, "KORRY's 2000 ft sequenced 3 NM before a 120 degree corner: held to its middle", true},
    {132000156, 1, "KORRY's 2000 ft sequenced 3 NM before a 120 degree corner: held to its middle", true},
    {136000019, 1, "a 4000 ft FROM sequenced before its corner: the T/D past the corner's middle", true},
    {3516, 1, "a 3200 ft FROM sequenced before its corner: the T/D past the corner's middle", true},
    {136000159, 1, "a field at 2999 ft, a cruise at 3000: the descent to a lower field flown past the first",
     true},
    {132000217, 1, "a T/D in a reversal's swing away from the TO, climbed to before it: not behind it", true},
    {116001409, 1, "NEWBE's 2400 ft climbed past on the MCP, before the T/D: the climb's descent ends there",
     true},
    {131000165, 1, "a climb meeting the descent, its arcs reckoned anew as it speeds up: the T/D placed at once",
     true},
    {131000193, 1, "a reversal at FL400 stepped anew from the aircraft in cruise: the T/D placed on it at once",
     true},
    {134000109, 1, "a reversal stepped anew 16 NM down its leg out: the aircraft still in it, not past it",
     true},
    {131000270, 1,
     "a reversal turned through 180 degrees in the climb: the way stepped, not stepped anew mid-turn", true},
    {136000105, 1,
     "a reversal at FL370 rolling out 55 NM round: stepped to its leg, the T/D not laid past its end", true},
    {128000134, 1, "a reversal stepped at 311 kt and flown climbing at 331: its T/D on the turn as flown", true},
    {133000200, 1, "a turn past the first fix flown climbing to 7100 ft: the T/D on the turn as it widens", true},
    {133000249, 1, "a hairpin flown climbing to FL170: the T/D on the turn as it widens", true},
    {136000028, 1, "an 89 degree arc flown at 516 kt on a leg laid from the FROM at 445: measured on the arc flown",
     true},
    {136000290, 1, "a reversal at FL380 stepped again in its S-turn, 21 NM from its fix: the T/D placed on it",
     true},
    {128000108, 1,
     "a 165 degree turn past a fix on the pole, stepped anew from the aircraft: the T/D on it as flown; then "
     "a 93 degree fly-by",
     true},
    {135000176, 1,
     "two fixes 2.9 NM apart sequenced at once at 342 kt, the aircraft heading away from the leg after: the "
     "T/D past the turn round onto it",
     true},
    {131000088, 1, "a turn stepped from the aircraft onto the leg after a FROM planned as a fly-by: steered as "
                   "stepped, not round the planned arc",
     true},
    {131000155, 1,
     "a reversal, then a fly-by at 470 kt the same way round past half a circle from it: the turn behind "
     "kept",
     true},
    {135000132, 1,
     "the pilot's altitude 209 ft above a 3000 ft level never lowered: kept, not brought down with no event",
     true},
    {134000160, 1, "a T/D on the path at FL218 after a climb held to its fix", true},
    {136000024, 1, "a 110 degree turn near a pole flown by at FL380 on its arc, the T/D in it", true},
    {138000215, 1, "a turn past a fix near a pole, the TO's arc begun climbing: the turn not stepped anew", true},
    {140000057, 1, "a turn past a fix near the south pole, the TO's arc begun at FL370: the T/D stays ahead", true},
    {141000140, 1, "a reversal 57 NM back, the TO's arc begun climbing at FL345: the turn not stepped anew", true},
    {139000111, 1, "a T/D in a reversal past the TO, farther from it than the climbing aircraft: ahead", true},
    {84000063, 1,
     "a hairpin swung 18 NM wide at FL380, the fix after it sequenced there: judged along the turn onto the "
     "leg beyond, not on a way back to that fix",
     true},
    {141000277, 1,
     "a reversal's FROM sequenced 8 NM aside in the join after the reversal before at FL310: the turn "
     "stepped from there, the T/D on it, not laid behind",
     true},
    {143000118, 1,
     "a reversal's FROM sequenced 11 NM aside in the join after a turn past the fix before near the pole: "
     "the turn stepped from there, the T/D on it",
     true},
    {144000198, 1, "a reversal's FROM sequenced aside in the join after the turn before at FL410: the T/D on "
                   "the turn stepped from there, not 16 NM off it",
     true},
    {138000196, 1,
     "a departure chosen again in the climb, its first fix 6 NM behind: the turn round flown from the "
     "aircraft, the T/C on it",
     true},
    {137000113, 1,
     "a 109 degree turn onto an approach at 5000 ft, its leg out too short for the arc: measured as LNAV "
     "steers onto the leg, not on its chord",
     true},
    {84000049, 1, "a descent begun 1.7 NM before a T/D on the path at FL280: on time since the turns are "
                  "measured as flown", true},
    {144000043, 1, "a descent begun 1.7 NM before the T/D at 5000 ft, TO 10: on time", true},
    {145000180, 1, "a hold left in the descent at FL309: no level-off above the end of descent", true},
    {146000070, 1, "a descent begun 1.9 NM before the T/D at FL180, TO 4: on time", true},
    {146000126, 1, "a descent begun 1.8 NM before the T/D at 3444 ft, TO 7: on time", true},
    {146000167, 1, "a descent begun 3.0 NM before the T/D at 13000 ft, TO 10: on time", true},
    {144000281, 1,
     "a descent held at 8500 ft to the FROM of a hairpin, longer than the way on: the T/D where the "
     "aircraft passes the fix, not back on the leg into it",
     true},
    {84000108, 1,
     "a reversal onto a leg too short to join, then a hairpin: the join counted with the hairpin's turn, "
     "the T/D shown 4 NM ahead, behind the aircraft once the hairpin's fix was sequenced", true},
    {132000246, 1,
     "a fly-by with no room for its arc at 480 kt swung 6 NM wide of its short leg: the TO passed abeam "
     "there is no course reversal, the T/D on the turn stands",
     true},
    {147000135, 1, "a reversal at a pole: the aircraft found on the turn by distance and course from the fix",
     true},
    {84000081, 1,
     "a 95 degree turn onto a 9 NM leg near the south pole at FL410, no room for its arc: stepped at the "
     "profile's 587 kt, then at the 525 flown, the T/D jumped 2.6 NM behind; the turn steered, not a "
     "tightened arc",
     true},
    {142000121, 1,
     "a 120 degree turn past a fix ahead flown at 452 kt, the T/D 17 NM into its join: ahead of the "
     "aircraft in its first climb, whose path lays the turn at 272 kt",
     true},
    {148000081, 1,
     "a T/D passed in a hold's pattern entered 4.9 NM out at FL301 near a pole: down as the hold is left, "
     "not judged by the T/D on the leg in, which the reversal's leg out runs back over. The hold made by the "
     "pilot 12 NM out laid its fix as a corner, the sharp turn past it dropped from the path: the T/D jumped "
     "behind the aircraft and it began down at once; the turn past a hold's fix stays",
     true},
    {150000141, 1,
     "a fly-by sequenced off its arc beside the leg in after a hairpin at FL400: the overshoot onto the "
     "leg out stepped from the aircraft, the T/D on it, not 1.7 NM off on the leg",
     true},
    {152000044, 1,
     "a reversal near the pole joined 0.3 NM past where the next fix's arc begins, the T/D there: the arc "
     "goes on from the join, the path not run back to its start",
     true},
    {152000249, 1,
     "a 111 degree turn at 650 kt swung the aircraft 5 NM past the next leg, flying away from its TO: "
     "the T/D in front on the loop back, 27 NM from that TO, is ahead, not behind",
     true},
    {154000063, 1,
     "a 115 degree fly-by near a pole sequenced halfway round its arc, the climb speeding up: the arc "
     "begun kept, not laid anew as a turn steered 2.9 NM inside it",
     true},
    {156000012, 1,
     "an arrival chosen just after the descent from FL270 began, its T/D 197 NM on: the path level up to "
     "it, not laid from the aircraft under the least rate and levelled under at 10 373 ft",
     true},
    {156000131, 1,
     "an 87 degree fly-by near the pole with no room for its arc after a 3.7 NM leg, sequenced 3 NM out: "
     "the checker steers it from the aircraft, the T/D on that turn",
     true},
    {137000108, 1,
     "a round of arrivals executed in the descent from FL370, two with their T/D 127 NM ahead: levelled "
     "for those, down again for the last, in one pass",
     true},
    {158000262, 1,
     "a 162 degree reversal onto an approach after a hold at a typed altitude, its leg in running 156: "
     "turned right as flown, not looped 11 NM back round to the left past the T/D",
     true},
    {159000006, 1,
     "a 2600 ft fix 4.7 NM from a field at 2736, held at: the stand-in's ground lifted the aircraft over "
     "the field, no climb VNAV flew",
     true},
    {167000210, 1,
     "a 179.5 degree reversal at PWT whose whole-degree bug lay exactly opposite: led round LNAV's side, "
     "not turned the other way",
     true},
    {168000017, 1,
     "a fly-by sequenced out of a hairpin 0.97 NM beside its leg in, 1.0 NM off its arc: steered from the "
     "aircraft, the T/D on that turn",
     true},
    {172000224, 1,
     "the climb's top reached in a hold near a pole at a fix 22000 ft below: the T/D moved 55 NM behind "
     "the aircraft and the descent began at once",
     true},
    {172000098, 1,
     "a 32 degree fly-by sequenced 2.2 NM wide of its leg in after a 145 degree reversal: LNAV joins the "
     "leg out from there, never picking up the arc within a mile of the leg in",
     true},
    {170000018, 1,
     "a longer arrival chosen once the descent from a hold began, its end at the same index: laid afresh, "
     "level up to the T/D 60 NM ahead, not through the aircraft at the least rate",
     true},
    {170000114, 1,
     "a 2400 ft fix 2.6 NM across a 138 degree turn past the FROM, 5.7 NM round it: no new level taken "
     "there until LNAV sequences it",
     true},
    {175000112, 1,
     "a 154 degree hairpin at FL400 whose turn rolled out onto its 87 NM leg 42 NM past the fix: the T/D "
     "on that leg, not on a line cut straight to the next fix from the turn",
     true},
    {175000147, 1,
     "a fly-by sequenced 3 NM out, its arc a mile from the fix: the climb speeding up widens the arc "
     "until the aircraft begins it, and the T/D on it moves with it",
     true},
    {175000151, 1,
     "a direct-to the TO on the pass the cruise began, 1.7 NM short of the T/D: the TO's arc keeps the "
     "speed planned for its entry, its index moved by the DIRECT",
     true},
    {153000216, 1,
     "an arrival chosen in the descent after a hold in the climb, its end 27 NM farther along the flown "
     "path than along the legs: levelled up to its T/D by right",
     true},
    {160000225, 1,
     "after a hold, an arrival chosen again in cruise put a new TO inside the STAR: LNAV holds the 55 NM "
     "turn onto its leg stepped from the aircraft past 10 NM off, as the path lays it",
     true},
    {176000177, 1,
     "a route change left the aircraft at its FROM at FL400 heading 114 degrees off the leg: the 47 NM "
     "join held, the profile built again on the path its own speeds laid anew, T/D where it began",
     true},
    {183000076, 1,
     "a climb met by the descent, the fix sequenced on the pass the cruise level was reached: the profile "
     "laid anew there moved the T/D 0.3 NM back, and the descent began by it before the pages showed it",
     true},
    {158000282, 1,
     "slowing on the leg in short of an approach fix's arc, LNAV holds the arc it laid: laid again "
     "tighter, the checker's T/D stood 0.9 NM off",
     true},
    {185000095, 1, "the same, slowing short of an approach fix's arc", true},
    {186000125, 1, "the same, slowing short of an approach fix's arc", true},
    {186000233, 1, "the same, slowing short of an approach fix's arc", true},
    {185000159, 1,
     "an arrival chosen at the cruise level made a constraint 36 NM ahead, 2300 ft under the aircraft, a "
     "climb's cap: the climb cannot level at it, and the aircraft passes it at the level",
     true},
    {191000096, 1,
     "a 119 degree fly-by at 687 kt at FL401 near the antimeridian cut 19 NM of legs: the descent begun at "
     "the T/D on the flown path read 20 NM early along the legs",
     true},
    {190000191, 1,
     "an approach fix nearly in line after a reversal, sequenced 2.8 NM short of it a mile wide of both "
     "legs: the turn on stepped from the aircraft, not laid abeam on the leg out's line",
     true},
    {183000069, 1,
     "out of a hold, a turn past the FROM still turning where LNAV sequences the TO, its join past where "
     "the TO's arc begins: the TO's turn laid from there past the fix, as flown, not as the arc",
     true},
    {190000024, 1,
     "out of a hold in the descent, the turn out meeting the leg at the TO inside its fly-by arc: laid "
     "from where LNAV sequences the TO, not along the corner's chord",
     true},
    {175000246, 1,
     "reversals at FL410 out and back reckoned ahead at the profile's speed, not at 250 kt: the T/D "
     "where the descent begins, flown down to the end",
     true},
    {194000008, 1,
     "a fly-over SID fix turning 98 degrees, the T/D just past it: laid on the leg out, 0.5 NM off the "
     "turn LNAV steered",
     true},
    {194000051, 1,
     "the same as 183000069: out of the pilot's hold, the reversal still joining the leg in 1 NM aside "
     "where the TO's fly-by arc began (taken up, flown 1 NM outside, VNAV levelled under the path)",
     true},
    {176000120, 1,
     "a GNS direct-to a fix 60 NM behind in cruise: flown straight to it from the turn round to it, the "
     "path and the T/D on that way, not on the leg from where the direct-to was made 12 NM aside",
     true},
    {199000294, 1,
     "a 95 degree fly-by at FL410 near the pole after a reversal, whose arc was given up for the turn "
     "still turning where LNAV sequences it: kept so at 597 kt, not laid as the arc again and 11 NM shorter",
     true},
    {202000211, 1,
     "a GNS direct-to the fix after a reversal at FL350, made as LNAV sequenced the reversal short of its "
     "fix: the turn round from the DIRECT where the aircraft stood stepped, not dropped (the T/D behind)",
     true},
    {204000106, 1,
     "a hold in the descent left at 8658 ft still descending, the path laid through the aircraft needing "
     "less than the least rate: on down at it to 2000 ft, not levelled at 7203 ft under the path",
     true},
    {205000152, 1,
     "a route doubling back twice, its T/D in the swing of a reversal past its fix, 0.2 NM from the first "
     "leg: in that turn ahead, not passed on the first leg in the climb",
     true},
    {207000184, 1,
     "a 180 degree reversal at FL410 20 NM after a 120 degree turn past a fix still turning the same way "
     "where LNAV sequences it: laid from that heading, not from the leg in (23 NM more, the T/D late)",
     true},
    {210000080, 1,
     "a reversal straight back along the leg in at 2100 ft, the command exactly opposite the heading: the "
     "bug led left as the path turns, not its mirror 4 NM aside (a climb \"at\" read 4465 ft high)",
     true},
    {218000212, 1,
     "a reversal at 2000 ft 0.16 degrees short of straight back, its leg out's course (0.3) reading 360: the "
     "path stepped it right from the leg in (180.2), the bug held at 180 led it left; a tie within a degree "
     "goes left everywhere (a descent \"at\" read 731 ft low)",
     true},
    {222000110, 1,
     "a route too short for its cruise altitude, the climb met by the descent in a 103 degree arc after "
     "speeding up 17 kt on the leg in: the arc laid at the speed it begins at",
     true},
    {216000124, 1,
     "a fix listed twice after a reversal swung wide at FL390, then out 32 NM and back to it: the checker's "
     "path flies out and back, not the far fix's turn from the first (so it read level past a T/D)",
     true},
    {215000100, 1,
     "an arrival chosen again round the FROM's arc before a reversal at the TO: the reversal reckoned at "
     "the profile's speed once it has one, not the speed flown kept round the arc (the T/D 17 NM behind)",
     true},
    {229000132, 1,
     "out of a hold onto the leg out 1.1 NM short of its fix's abeam: the path lost that much at the "
     "turn's end and VNAV levelled 3700 ft above the end of descent",
     true},
    {229200513, 1,
     "a reversal at KORRY within a degree of straight back: turned on the side the bug leads, as the path "
     "lays it (a descent \"at\" 2000 ft read 751 ft low)",
     true},
    {219000560, 1,
     "a fix in line with the short leg after a reversal, sequenced early in the turn 0.7 NM beside the line, "
     "heading 70 degrees off it: the turn on swings 2 NM wide, stepped from the aircraft (not laid abeam)",
     true},
    {216000768, 1,
     "a direct-to past the TO from over the fix before, flown straight to the TO: its arc leaves that line, "
     "not the leg 9 degrees off it, and so does the FROM's once sequenced (the T/D 0.3 NM off the way flown)",
     true},
    {232000197, 1,
     "a reversal at FL400 joining a 24 NM leg at its end, still turning there: LNAV sequences the next fix "
     "3 NM out and turns past it, the checker had it 11.7 NM out at its arc's reach (level past a T/D)",
     true},
    {229200287, 1,
     "a route without a destination too short for FL400: the climb ends at the last fix's abeam, the pages "
     "show no T/C, and the level-off there was read against none",
     true},
    {229300593, 1,
     "an \"at\" 2000 ft sequenced 3 NM early still 1600 ft above it after an arrival chosen late: the "
     "descent to the field waits for its fix, not laid from the altitude flown (crossed 355 ft high)",
     true},
    {229300447, 1,
     "a reversal straight back to a fix whose typed 250 kt goes out as it becomes the TO: laid at the "
     "profile's 331 kt (57-80 NM) and flown slowed in about 30 NM, the fix crossed 3976 ft high; the turn "
     "is reckoned at the speed sent",
     true},
    {238000204, 1,
     "level at FL380 past the T/D at HHOOD, a reversal straight back to CARSN: the checker laid the turn "
     "past HHOOD at the cruise's 509 kt TAS (8 NM radius); past the T/D it is flown at about 580 kt "
     "(11 NM, 19 NM more), so a turn past a fix beyond the T/D is laid at the descent's speed",
     true},
    {239000260, 1,
     "a hairpin back up the leg in's meridian, joined slowly from 0.2 NM east: placed by courses that read 360 "
     "below 1 degree, its steps there stood on the leg, the turn ended still joining and the aircraft was "
     "matched 0.15 NM on (the descent begun 1.6 NM before the T/D shown)",
     true},
    {241000029, 1,
     "a hairpin at EDMND onto a 3.5 NM leg: FOURT sequenced 3 NM out in the join, 2 NM aside; the T/D, "
     "now 0.4 NM behind, was put back along the leg in 2 NM aside the track flown; behind the aircraft "
     "in a turn stepped from it, a point lies where it flew",
     true},
    {235000248, 1,
     "a fly-by sequenced 3 NM out, 0.5 NM aside its leg in, while the reversal before still joined that leg: "
     "LNAV picks up the arc, which begins 1.5 NM out; the checker's path turned on from the aircraft inside it, "
     "the T/D 0.07 NM farther along, and read the descent 1.6 NM early",
     true},
    {243000091, 1,
     "a reversal near the south pole begun at 670 kt and slowed to 516 in it swings 22 NM wide: LNAV lets "
     "the leg go past its 20 NM reach and flies straight to the TO, while the path measured the turn back "
     "onto the leg (the T/D 7 NM beyond the line flown); the checker laid the rest of the turn abeam, then "
     "steered onto the leg LNAV had let go",
     true},
    {241000265, 1,
     "CZK, HHOOD, HHOOD again, GRSHM at FL310: the turn read onto the leg of no length between (north, 156 "
     "degrees) was flown past the fix and the T/D laid 3.2 NM off the track; the listings are one place, "
     "one 86 degree arc, passed together and counted once",
     true},
    {250000116, 1,
     "out of a hold in the descent, a new arrival chosen: its path, laid through the aircraft, stood where "
     "laid while the aircraft joined the new leg from aside, flying away from the end; the path rose above "
     "it and VNAV levelled 24 500 ft above the end",
     true},
    {251000077, 1,
     "a reversal at GLASR whose turn past the fix ends near VASHN 8 NM on (straight on there, its corner 3 NM "
     "either side): 1.8 NM aside the leg in, 3 NM from VASHN, the path was measured along VASHN's chord and "
     "fell 0.3 NM in a pass; the descent began 1.7 NM before the T/D",
     true},
    {250000177, 1,
     "the T/C reached at FL410 in a long turn slowing from 702 to 524 kt TAS: the checker laid the rest of "
     "the turn again at the smaller radius from its start, 4.6 NM off the aircraft, and counted 7 NM level; "
     "the reach of a turn under way is its widest radius laid since the TO came up",
     true},
    {253000021, 1,
     "a leg 0.96 degrees east of north climbing to a top met by the descent at its end's turn: the checker "
     "read the leg's course as 360 and laid it along its start's meridian, 0.4 NM beside the aircraft, and "
     "the T/D on it 0.2 NM farther than along the leg flown",
     true},
    {245000095, 1,
     "a GNS direct-to in cruise drawn to HD280, a point the SID computes (a heading flown to a distance): no "
     "database holds it, so typing it found nothing; the pilot types only what the database finds",
     true},
    {255000057, 1,
     "EDMND held \"at\" the level, LNAV sequencing it and PARKK 1.7 NM on while 1.3 NM short of it: the T/D "
     "was held only at the TO or the FROM and was laid back 9 NM behind the aircraft; a place sequenced early "
     "further back is held too, to where the aircraft passes it, abeam it in an uneven corner",
     true},
    {259000021, 1,
     "near the pole, a 121 degree turn at the T/D onto an 8 NM leg, flown at FL390 at 514 kt true: the path "
     "held it at 250 kt, swung back onto the leg, and laid the turns after past their fixes, 8 NM more than "
     "flown; the descent began 5 NM past the T/D. The profile's speed there reckons it",
     true},
    {264300255, 1,
     "near the pole, a hold at TP4 in the descent, then a turn back to TP5 at 6400 ft: the T/D past TP5 lay "
     "1.5 NM beside the leg into the hold, and was taken for one passed in the pattern though the descent "
     "to the field begins no sooner than TP5; begun at it, not 6.1 NM past where the pattern was left",
     true},
    {259600240, 1,
     "JAWBN, DOTTY (a reversal), JAWBN again, KBFI at 273 kt: LNAV sequences the second JAWBN 3 NM out still "
     "joining the leg in, 0.27 NM inside its 85 degree corner, and turns on from there; the checker laid the "
     "arc joined abeam, 0.6 NM off the turn flown, and read the descent 1.9 NM early",
     true},
    {265300017, 1,
     "a fly-by of about 110 degrees begun at 324 kt in the climb, run 0.4 NM wide at 357: out of it, the arc "
     "reckoned anew at 357 ended ahead of the aircraft and the T/D drew 0.12 NM nearer at once; the descent began "
     "1.6 NM before it. The arc flown stays",
     true},
    {266000140, 1,
     "SEBAR, a right angle after the turn past FOXXE, sequenced 3 NM out on the leg in with that turn's end "
     "still ahead on it: no swing off the leg out, SEBAR's arc is flown (taken for a join from aside, the "
     "T/D stood 1 NM off the arc and the descent began 3.4 NM early)",
     true},
    {266000027, 1,
     "a 180 degree reversal at TO 6 with the T/D in it, at FL410 at 525 kt true, the profile's 599 there: "
     "taken at the speed flown only 3.5 NM out, the turn fell 20 NM at once and the T/D shown was put "
     "behind the aircraft, the descent begun 5.7 NM past it; a reversal takes it from half its leg out",
     true},
    {269000006, 1,
     "a descent \"at\" 8000 ft at TP5 crossed at 9766 ft near the pole: the pilot's hold at TP3, made "
     "11.9 NM out, took the course the 52 NM leg leaves TP2 on (337), not the one it arrives at TP3 on "
     "(206): the pattern began at once, held level there and left 3000 ft high; its fix, laid as a corner, "
     "dropped the 127 degree turn past it (11.7 NM). The hold's course is the arriving one, its fix turned "
     "past",
     true},
    {274300113, 1,
     "a 115 degree turn at TO 7 (FL160, 349 kt), sequenced still turning past the fix before: its arc "
     "with no room at 347 kt and up, it was laid from the leg in, 5.6 NM short of the turn laid at 345 "
     "from that turn; the T/D jumped behind the aircraft and the descent began 2.5 NM past it. Turned on "
     "from the turn before either way (module)",
     true},
    {281000235, 1,
     "an approach chosen at FL200 36 NM from KSEA, the route flying north past the field to GLASR and back "
     "down the same line: its T/D stood 12 NM behind on the way out, and the checker, reading the point on "
     "the way back, took the descent begun at once for one 12 NM early; with the end out of reach it is "
     "behind",
     true},
    {290000145, 1,
     "a route typed anew in the air near the pole, climbing through 6200 ft: the pages' T/D lay 12.8 NM from "
     "TP4 two fixes ahead, in its 135 degree turn laid at 451 kt, off the checker's path at 280 kt and beyond "
     "its 12 NM reach, so it read as passed and the climb as one past it; a turn's reach is taken at the "
     "descent's speed from the cruise level (checker)",
     true},
    {302000169, 1,
     "the T/D shown on the leg out of a 134 degree turn past a fix, 0.85 NM beside the join flown onto it: "
     "the descent began 1.5 NM short of it along the leg, where the pages measure, read by the checker as "
     "1.8 NM along its own path; one beside the path on the active leg is judged abeam along that leg",
     true},
    {303000051, 1,
     "VNAV engaged in the air at FL360: the checker laid a 105 degree turn onto a 10 NM leg, flown at "
     "14 600 ft, past its fix at the level's 7.8 NM radius, 15 NM more than LNAV flew, and read the descent "
     "begun at the pages' T/D 21 NM early; past the T/D its turns are also laid at the descent's speed at the "
     "end's altitude, the shorter taken (checker)",
     true},
    {320000257, 1,
     "VNAV engaged at 5600 ft over a 5300 ft DUWAM 104 NM out, the climb met the descent 9 NM short of it "
     "at FL310: DUWAM, passed round its 100 degree arc at 341 kt beyond the switching distance, was "
     "sequenced with no VNAV targets, the descent aimed on at it behind and levelled at 25 801 ft past "
     "QUEET's 6500; its targets go out where the arc passes it (module)",
     true},
    {300000019, 1,
     "level at FL330 past the T/D: a 120 degree fly-by with no room for its arc on a 9 NM leg out, the T/D "
     "15 NM before it; as the fix before was sequenced, 56 NM out, its turn was stepped at the 471 kt flown "
     "in cruise, not the profile's 382, and grew 2.5 NM with a join 12.5 NM longer: the T/D moved 14 NM on. "
     "The TO's turn with no room for its arc is stepped no faster than its arc is reckoned at (the "
     "profile's far out, the speed flown near it), nor than flown (module)",
     true},
    {303000047, 1,
     "a descent \"at\" 2000 ft at KORRY read 838 ft low: two reversals running (TURN about 145 degrees, "
     "KORRY about 160), KORRY sequenced 1.4 NM from it, 0.3 NM beside its leg out, heading 175 back down it. "
     "The point steered for lay 179.9 degrees round for LNAV (left, the tie) and 179.0 for the module's path "
     "and the checker (right); the leg was 174 left. Nearer straight back than 5 degrees the shorter turn "
     "onto the leg's course decides, in LNAV's bug, the lateral path and the checker (module, checker); a "
     "crossing read with the aircraft more than 1 NM off the checker's path is read where the aircraft "
     "passed nearest the fix (read 5 NM on at 1162 ft, level at 2000 past it) (checker)",
     true},
    {304000016, 1,
     "the T/D at FL370 in a 180 degree reversal past a fix, the TO's 84 degree turn turned on from it and "
     "both reckoned at the speed flown, rising a knot a pass as the descent began (503 to 559 kt): the "
     "path made anew each pass longer by about what the aircraft flew, inside the easing, stood at 103.6 NM, "
     "the closing fell to 0.76 and VNAV levelled under the path. A path made anew longer by any amount "
     "lays the rest of the descent over it from where it stands, and the closing weighs what was flown "
     "(module)",
     true},
    {317000182, 1,
     "the T/D at 3600 ft in a 143 degree turn past SEBAR onto MALLE, 0.45 NM beside the checker's turn: VNAV "
     "began down 1.5 NM before it along LNAV's path, read by the checker as 1.7 along its own; the track "
     "flown passed within 0.03 NM of it 1.35 NM on. One ahead beside the path that the path's reading "
     "misses is looked for on the track flown (checker)",
     true},
    {330000219, 1,
     "clean: a cruise at 5000 ft flown at 250 kt (272 planned); a fly-by arc at the cruise level sized at "
     "the planned cruise speed (298 kt true, flown 269) moved the T/D as the arc became the TO's, and the "
     "descent began 1.9 NM before the one shown. A descent begun early brought onto the profile's path "
     "flies it clean",
     true},
    {305000294, 1,
     "began the descent 1.9 NM before the pages' T/D at TO 4 (PAKWD), FL380: the route doubles back "
     "PAKWD-TOPPS-PAKWD and the T/D lies in PAKWD's 120 degree arc. The aircraft passed within 0.02 NM of "
     "it 1.46 NM on (the module's own measure 1.47); the checker's join out of the reversal came within "
     "0.06 NM of the arc, ran on out to the leg's line 2.8 NM past where the arc begins and stepped 0.49 NM "
     "across to the arc, that step read as distance (1.95). A join that meets the arc past its start "
     "picks it up there (checker)",
     true},
    {327000008, 1,
     "began the descent 2.7 NM before the pages' T/D at FL330: a GNS direct-to made as LNAV sequenced a "
     "176 degree reversal, the T/D 2.75 NM ahead in its turn; the direct-to's route (turned round from the "
     "aircraft, a 114 degree fly-by at the TO, not a 135 degree turn past it) was 7.4 NM shorter to the "
     "field, its T/D 4.7 NM behind, and VNAV began down on the next pass, before the pages showed it. "
     "A descent begun within two passes of a direct-to with the next end out of reach along the path at "
     "the gradient (the field 80 NM on, 89 NM of descent) is met, not judged against the T/D shown before "
     "(checker). Then the pages drew that T/D, 0.5 NM behind along the path, 0.5 NM ahead of the aircraft: "
     "laid back over the legs, which past the reversal run back ahead of it. A point behind an aircraft "
     "flying straight to its TO lies behind it, on the way it came (module)",
     true},
    {312000272, 1,
     "level at FL330 past the T/D at TO 3: the pilot's hold armed in the climb at TIETN, an exact reversal "
     "(VANTG-TIETN-VANTG) at 470 kt, as the climb reached FL330 (the circle flown before TIETN was "
     "sequenced is that hold's lap, not a turn LNAV missed); the T/D lay 20 NM into the turn past TIETN, "
     "and the checker, following no track with a hold, read it along the legs 10 NM short of the fix and "
     "the level flown to the hold as past it. Flying to a hold's fix, the path down runs from the aircraft "
     "over that fix flown over and the turn past it (checker)",
     true},
    {311000286, 1,
     "levelled after a hold 3501 ft above the end: a longer arrival chosen turning back out of it, the "
     "path laid through the aircraft over 70 NM flatter than the least rate and the descent under way at "
     "it; at SAUVI's sequencing the target went from the field + 200 ft (as an EXEC set it) to the field, "
     "the rate held counted as another target's and the descent as not under way: it waited level until "
     "19 NM out. A descent under way stays so through a new target's altitude command: on down at the "
     "least rate to the end (module)",
     true},
    {310000012, 1,
     "descent 2.5 NM late at FL410: the T/D stood 10.3 NM short of a 180 degree reversal at TO 5 until the "
     "TO came within 12 NM (half its shorter leg plus 2), when the turn went at once from the profile's "
     "speed to the speed flown and the T/D jumped 4.1 NM back, behind the aircraft. Farther out than that "
     "the TO's turn past its fix is reckoned between the two, the profile's share growing over 10 NM "
     "(module)",
     true},
    {316000175, 1,
     "descent 2.8 NM late at FL410, the T/D 0.9 NM into a 145 degree turn past TP4: reckoned at the "
     "profile's 592 kt until 3.5 NM out, then at once at the 525 kt flown, the turn fell 12 NM and the T/D "
     "jumped 2.8 NM behind the aircraft. Mended with 310000012: the speed goes over by whole knots (module)",
     true},
    {336000218, 1,
     "level at FL410 past the T/D at TO 4 (TP4, a 128 degree turn past the fix): the module laid TP4-DEST "
     "about 118 NM, the T/D 2.5 NM before TP4, the checker 111 NM at the 524 kt flown; the aircraft then "
     "sped up to 690 kt descending. Clean once the TO's turn past its fix went over from the profile's "
     "speed to the speed flown by whole knots, as 310000012 (module)",
     true},
    {343000016, 1,
     "climbed past the pages' T/D at TO 2 in the climb, 8718 to 9022 ft: a route typed anew in the air that "
     "doubles back (BTG-OLM out, TOUTL-KELSO-LAVVA-SAUVI home), its T/D 0.68 NM off LAVVA-SAUVI where the "
     "turn at LAVVA swung wide and 0.5 NM off BTG-OLM, read on the leg out. Beside a leg home within a "
     "join's width it is read there (checker)",
     true},
    {311000194, 1,
     "level at FL400 past the T/D at TO 4: the 148 degree turn past TO 4 (at 37500 ft) was reckoned at 584 kt, "
     "the profile's 337 kt made true by the module's rule, and flown at 646 as the aircraft sped up "
     "descending: the path grew 9.4 NM 36 s into the descent, the T/D laid that much late. The rule runs "
     "about a tenth under the air's own at FL380; the profile's speed at fixes near the aircraft's level "
     "is now made true by the aircraft's own true to indicated ratio (module)",
     true},
    {341000032, 1,
     "level at FL370 past the T/D, then 4367 ft high at KSEA: two 180 degree reversals 1.9 NM apart "
     "(TR162, EDMND) laid as TR162's whole turn and a 5.4 NM join, 12 NM more than the straight line "
     "flown. LNAV sequences EDMND the moment it sequences TR162 (0.4 NM from it, its heading not read): "
     "EDMND's turn is turned on from there and TR162's never flown (module)",
     true},
    {345000061, 1,
     "a descent \"at\" 2000 ft at KORRY crossed at 5000 ft as the checker read it: off its path, the "
     "crossing was taken where the aircraft passed nearest the fix, and that was counted from the start, "
     "a leg out over the fix before the turn back to it included. Passes count only on the way to the fix "
     "(checker)",
     true},
    {347000072, 1, "KORRY's 2000 ft read at 18000 ft, overflown on the way out: as 345000061 (checker)", true},
    {347000182, 1,
     "KORRY's 2000 ft read at 12914 ft: KYKM-TURN passes 0.3 NM from KORRY at 13000 ft before the reversal "
     "at TURN back onto it, crossed at 2000: as 345000061 (checker)",
     true},
    {344000270, 1,
     "arrived 4535 ft high at TO 5 (a sharp turn before the arrival, the pilot's hold to the first fix): "
     "clean with both the descent above its path coming down faster and a turn's speed near the level "
     "flown made true by the aircraft's own ratio; with either alone 3174 and 3476 ft high. Not traced "
     "further (module)",
     true},
    {363000126, 1,
     "level at FL410 past the T/D at TO 4, a sharp turn past TP4 near a pole: the module's T/D 10 NM "
     "before TP4 on its leg in, 9 NM aside the leg out, was read as in the turn past TP4, so the turn "
     "was laid at the cruise's speed, not the descent's (17 NM more than the legs, 30 flown). A point "
     "on the leg in short of the fix and wider of the leg out than a join stays on the leg in (checker)",
     true},
    {348000219, 1,
     "level at FL400 past the T/D at TO 4: a 152 degree turn past TP4, the T/D by the leg into it in the "
     "join after TP3's turn, read as in TP4's turn; the checker laid that turn at the cruise's 516 kt, not "
     "the descent's (the module reckoned 675 kt with the aircraft's own ratio, 645 flown). Clean with "
     "363000126's mend: read on the leg in, the turn past TP4 is laid at the descent's speed (checker)",
     true},
    {334000277, 1,
     "level at FL410 past the T/D at TO 4 (GRSHM): a 108 degree turn with no room for its arc, the T/D "
     "in it, reckoned at the 524 kt flown in cruise once near it and stepped no faster than flown, flown "
     "at up to 650 as the aircraft sped up descending: it swung wide and cut CLACK's turn, 7.5 NM less "
     "than the path held. Where the descent begins short of the fix after the TO, the TO's turn is "
     "reckoned and stepped at the profile's faster speed (module); with it the checker lays the turn "
     "past a fix whose leg out holds the T/D, short of its join, at the descent's speed too, as for "
     "266000027 and 336000218 (checker)",
     true},
    {350000053, 1,
     "not arrived, 5.8 NM short of KPDX when the passes ran out: held by the pilot at 3606 ft through HQM "
     "(4900, an end of descent past the climb's top), the climb went back up to the next end's 4000 ft "
     "only, as the rule has it, and stayed the climb there 330 NM at the climb's 196 kt, no T/C or T/D "
     "ahead. Levelled there, the climb is over: the level becomes the cruise altitude (module)",
     true},
    {357000108, 1,
     "level at FL400 past the T/D at TO 4 as the checker read it: the T/D in a 125 degree turn past TP4, "
     "flown at up to 647 kt as the aircraft sped up descending, laid by the checker at the cruise's 516 kt "
     "(120 NM flown from where the descent began, 118 needed, read as 112). Clean with 363000126's "
     "reading of a T/D by the leg into a fix turned past: the turn is laid at the descent's speed (checker)",
     true},
    {370000207, 1,
     "level at FL410 past the T/D at TO 4 (the pilot's hold to the first fix): the T/D laid 1.5 NM past TO "
     "4's fix in its turn, 0.8 NM aside the leg out; 12 NM out, reckoned nearer the 524 kt flown, the turn "
     "shrank and the T/D slid 11 NM back onto the aircraft over 2 NM flown, the turn then flown at up to "
     "650 kt descending. Mended with 334000277's turn kept at the profile's speed (module); the checker "
     "lays the turn a T/D stands in within a join's width of the leg out at the descent's speed (checker)",
     true},
    {376000238, 1,
     "level at 40922 ft past the T/D at TO 8, in the descent phase with the T/D shown 26 NM ahead: a STAR "
     "chosen at FL410 in two EXECs, the first ending the route 92 NM on (its T/D behind: the descent "
     "begun, 78 ft down), the second laying the T/D 182 NM ahead; kept in the descent the aircraft held "
     "the level at the descent's 668 kt for 100 NM, its turns miles wider than the path laid. A plan made "
     "anew with its T/D ahead of an aircraft still at the level is the cruise again (module)",
     true},
    {376000127, 1,
     "level at FL400 past the T/D at TO 3 as the checker read it: the T/D 0.9 NM short of TP3, a 168 "
     "degree reversal onto a 3.9 NM leg, where the turn begins (read beside the leg out); the descent "
     "began there and TP5's 6500 was met. The turn reaches 31 NM at the descent's 670 kt, past the leg "
     "out's end, so the checker laid it at the cruise's 516 kt: 78 NM from the T/D to TP5, 94 flown. A "
     "turn whose leg out holds the T/D within its reach is laid at the descent's speed however far it "
     "reaches (checker)",
     true},
    {377000064, 1,
     "began the descent 2.8 NM before the pages' T/D at FL400: a GNS direct-to the fix after a reversal, made 1.5 NM "
     "short of the reversal's fix with the T/D 2.8 NM ahead, left the T/D 1.8 NM behind and the descent began the "
     "pass after; the checker read the field 124 NM on (the way round and the turn 25 000 ft lower laid at "
     "FL400's radius), flown in 98, 107 of descent. The end's reach after a direct-to lays the way to the fix "
     "at the descent's speed and the turns past it at the end's (checker)",
     true},
    {383000026, 1,
     "levelled at 23 800 ft, 22 486 above the end, at TO 5 after a hold in the climb, near the south pole: a "
     "250 degree turn past TO 4 swung 14.6 NM wide of the 8 NM leg to TO 5, and LNAV came back across it "
     "at up to 87 degrees; measured along the leg the path stood while the aircraft flew 2 NM, the rate "
     "fell to the least, and VNAV levelled 100 ft under the path until the heading passed a right angle. "
     "Heading more than 70 degrees off the leg the path runs on by the ground flown, as turning back "
     "(module)",
     true},
    {390000027, 1,
     "began the descent 1.7 NM before the T/D at 3000 ft: VNAV engaged in the air 1.6 NM wide of a 118 "
     "degree fly-by arc, the aircraft read by its angle round the arc 0.2 NM nearer the T/D than its abeam "
     "on the leg out. Round the arc it is no nearer than that abeam (module)",
     true},
    {386000172, 1,
     "began the descent 1.6 NM before the pages' T/D at TO 7, FL200, on a straight leg: a turn three "
     "fixes on, laid anew at the profile's speeds, came out 0.15 NM shorter, and VNAV, reading the "
     "T/D's distance to the end of the descent, counted that as flown. The T/D's distance is read to "
     "the first place past it (module)",
     true},
    {386000214, 1,
     "began the descent 1.9 NM before the pages' T/D at TO 2, 4000 ft, the T/D in the turn past TO 2: "
     "still in the hairpin before it (ending at TO 2's fix), the path stood the aircraft 0.32 NM into "
     "TO 2's turn while 0.04 NM short of it. No nearer a turn past the TO than its start while the "
     "FROM's is flown (module)",
     true},
    {394000066, 1,
     "climbed past the pages' T/D from 960 ft at TO 1, at take-off near the south pole, as the checker "
     "read it: the T/D 12.4 NM past TP4, 0.91 NM aside the leg out, in TP4's 54 degree turn flown from "
     "past the fix (TP3's 115 degree turn at cruise speed takes up the 29 NM leg between them) and "
     "joining the leg out 21 NM on; the checker reached TP4's turn as a fly-by's few NM and read the T/D "
     "by the straight line to TO 1. A turn whose leg in the turn before takes up reaches as a turn past "
     "its fix (checker)",
     true},
    {396000084, 1,
     "began the descent 2.1 NM after the pages' T/D at TO 1, 15 000 ft, the route typed anew in the air: "
     "the TO's 121 degree fly-by arc, at the profile's 240 kt far out, was reckoned at the 372 kt flown "
     "2 NM short of the faster arc's start, the path fell 3.6 NM and the T/D 1.5 NM ahead jumped 2 NM "
     "behind the aircraft, which slowed to 232 kt before the arc. An arc the descent slows the aircraft "
     "for is reckoned at the speed it can slow to by the arc's start (module)",
     true},
    {398000847, 1,
     "level at FL380 past the T/D at TO 4 as the checker read it, near a pole, the pilot's hold to the "
     "first fix: out of TP3's 100 degree turn at 522 kt the aircraft swung 21.5 NM aside the leg to TP4, "
     "past LNAV's reach of a leg it turns onto, and was let go straight to TP4, whose turn from there "
     "(142 degrees, past the fix) flew 23 NM more than the legs, as the module's T/D had it. The checker "
     "measured along its path laid when TP4 came up, joining the leg and flying TP4 by. Swung that far "
     "aside the TO's leg, the path is laid again straight to the TO (checker)",
     true},
    {409000106, 1,
     "level at FL400 past the T/D at TO 4 as the checker read it, near the south pole: out of a 160 "
     "degree turn past TP3 at 516 kt the aircraft swung 22 NM aside the leg to TP4, and LNAV let the "
     "leg go and flew straight to TP4, 15-20 NM beside it, beginning down at the T/D shown. The "
     "checker's path, laid from TP3 before the turn, steered on round to the leg, 11 NM off the "
     "aircraft, and read the level as 11.5 NM past the T/D. Laid again straight to the TO once the "
     "aircraft is that far aside its leg, as for 398000847 (checker)",
     true},
    {412000257, 1,
     "began the descent 1.6 NM before the pages' T/D at TO 9, 5400 ft, with 396000084's mend: a 68 "
     "degree turn before a short leg (stepped past its fix, no arc flown) was laid 30 kt slower than "
     "flown from far out, the room to slow counted to where the profile's arc began. Counted to where "
     "the arc begins at the speed flown, and only for an arc the legs hold (module)",
     true},
    {407000108, 1,
     "a descent constraint passed low at HILLS, 4000 ft for 6000: held at 3606 ft to PAKWD (6300), the "
     "climb went back to the next end, 4000, and made it the cruise altitude; a STAR chosen there put "
     "6000 at the next fixes, above that cruise, and they were flown level under. At a level a climb was "
     "cut to, a plan made anew climbs on to its own next end, no higher than the cruise altitude the "
     "level replaced (module)",
     true},
    {408000066, 1,
     "climbed past the pages' T/D from the ground at TO 1: the T/D 180 NM on, in a 57 NM join laid at "
     "577 kt after a turn past CHINS whose 5 NM leg out it could not join; the paths laid from the "
     "aircraft at 10 kt steps passed it 0.31 NM off at best (a mile a step), so it was read by the "
     "straight line to TO 1. The speeds between the steps about a nearest one are looked at too, and "
     "from a step below the aircraft's (checker)",
     true},
    {417000023, 1,
     "level at FL410 past the T/D at TO 4 near the north pole, and the descent begun 5.1 NM after the "
     "pages' T/D: let go of its leg after the turn past TO 3, LNAV flew straight to TO 4, a 131 degree "
     "turn past it from the line (114, a fly-by, from the leg), reckoned at the profile's 688 kt, not at "
     "the 250 kt sent for TO 5 that it slowed to (20 NM more than flown). The TO's turn is read off the "
     "line LNAV flies to it (module)",
     true},
    {415000185, 1,
     "began the descent 1.6 NM before the pages' T/D at TO 9, FL410, on the leg after the FROM's 107 "
     "degree fly-by arc: the T/D was placed with the aircraft 4.3 NM wide of the arc, where the path to "
     "TO 9's turn past its fix read 0.3 NM more than the legs, and that was spread over the 51 NM to the "
     "turn; back on the leg the T/D read 0.16 NM nearer than it stood. What the path adds lies in the "
     "corner being flown, up to where it joins the leg out, whatever the corner's angle (module)",
     true},
    {417000249, 1,
     "began the descent 2.1 NM after the pages' T/D at TO 12, 16000 ft: the TO's reversal before a 6 NM "
     "leg, its speed easing from the 349 kt flown to the profile's 278, was reckoned at it down to 313 kt "
     "and at the 250 held below 312: it shrank 3.5 NM in a pass and the T/D 1.6 NM ahead jumped behind "
     "the aircraft. The TO's turn eases from the speed it is reckoned at to the held one as that speed "
     "eases down to the profile's (module)",
     true},
    {430600045, 1,
     "levelled off 8 NM from the pages' T/C at 28 500 ft after a hold in the climb at the north pole: "
     "left 0.03 NM past its fix, a 4900 ft cap climbed past, the fix was passed as behind, but on that "
     "pass VNAV's profile measured the way to it round a turn back (34 NM), made the cap an end of "
     "descent and cut the climb there for good, under the pages' 32 400. A TO behind that the course "
     "reversal check passes stands at the aircraft (module)",
     true},
    {440000252, 1,
     "began the descent at the pages' T/D 14.5 NM off the flown path, level past it at TO 3, FL360, a "
     "route too short for its level: a 156 degree turn past LAKEW at the profile's 449 kt let LNAV pass "
     "VASHN and GLASR at once (29 NM less path), the profile on that path slowed it to 375 kt, and the "
     "path grew back build by build: no path settled, and the T/D leapt pass by pass. Where the path and "
     "the profile settle on none, the path before stands (module)",
     true},
    {446000504, 1,
     "level at FL400 past the T/D at TO 3 near the north pole, the descent begun at the pages' T/D: it "
     "stood off the legs 9 NM from TO 3 in its 126 degree turn past the fix, and the checker laid the way "
     "to the next end at the cruise's 516 kt, 106 NM where 147 were flown. A T/D in a turn ahead on the "
     "checker's path has that turn on laid at the descent's speed, as one on a leg has (checker). Also: "
     "15.6 NM out the turn before, stepped anew from the aircraft 0.2 NM off its leg, closed on it to "
     "within TO 3's reach; taken as still turning there, TO 3's turn was laid from it 7 NM longer, the "
     "T/D moved past TO 3 to 36 NM ahead, and back at sequencing. A step near the leg and its course is "
     "no turn still turning (module)",
     true},
    {466000126, 1,
     "climbed past the pages' T/D at TO 4 from 16 526 ft on a route out and back (ZOSIM, RNT, DUWAM, RNT, "
     "KCLM): the T/D stood in the fly-by arc at RNT's second listing, 0.52 NM short of the leg out and "
     "0.53 NM off the leg in, and was read at the first listing, 21 NM back, as passed. A point short of a "
     "leg by up to a join's width lies on it where a fly-by arc cuts the corner at its start (checker)",
     true},
    {464000086, 1,
     "level at FL400 past the T/D at TO 4 near a pole, the descent begun within 1.5 NM of the pages' T/D: "
     "the same T/D in a turn ahead laid at the cruise's speed as 446000504 (checker)",
     true},
    {453000159, 1,
     "climbed past the pages' T/D at TO 1, 35 460 ft, and began the descent with the T/D 2.4 NM off the "
     "flown path, 4 NM from the north pole on a route too short for its level: carried 1.01 NM outside "
     "the TO's 117 degree arc at its greatest rate of turn, LNAV gave the arc up, laid it anew wider and "
     "turned back for the fix, 12 NM off the path. Round an arc, outside it, the aircraft flies it within "
     "a quarter of its radius (module)",
     true},
    {453000050, 1,
     "began the descent 3.4 NM before the pages' T/D at TO 6, 5400 ft, an arrival chosen again in the "
     "descent: SAUVI's 110 degree arc, reckoned at the profile's 332 kt with the T/D just past it, was "
     "flown at the 235 kt of the descent speed held at the new level; sequenced round it, the arc shrank to "
     "the speed flown, LNAV turned back for it and let go, and the path from aside put the T/D 2.4 NM "
     "nearer. A level stepped down to in the descent is predicted at the descent's speed VNAV flies there "
     "(module)",
     true},
    {476000082, 1,
     "began the descent 1.6 NM before the pages' T/D at TO 6, FL400, on a route too short for its level: "
     "out of a 146 degree turn past TO 5 at 548 kt the aircraft came 1 NM inside TO 6's 118 degree arc, "
     "crossing it 32 degrees out at its greatest rate; as the arc was picked up the path read its angle "
     "round the arc, 0.24 NM farther on than the way flown, and the T/D 0.12 NM nearer. Aside an arc's "
     "way, closing on it, the aircraft flies the offset's share of the angle across more (module)",
     true},
    {518000038, 1,
     "began the descent 1.6 NM before the pages' T/D at TO 10 (KSEA), 2100 ft, joining the final course "
     "0.45 NM aside after a 120 degree turn past ZOSIM: the checker's join ran 0.26 NM beside the track "
     "flown, which passed within 0.01 NM of the T/D 1.49 NM on. One read ahead past the limit is looked "
     "for on the track flown, the T/D on the checker's path or not (checker)",
     true},
    {492000273, 1,
     "began the descent 2.4 NM after the pages' T/D at TO 3, 26000 ft: a 167 degree turn past the fix "
     "before a 6.8 NM leg out kept the 313 kt of a path laid before where the profile had 309, so was "
     "reckoned at 313, not held as below 312 kt, ending off that leg 5 NM longer; 12 NM out the speed "
     "gave way, the turn was held and the T/D jumped behind the aircraft. A turn's speed is not kept across "
     "the 312 kt past which it is reckoned at the profile's (module)",
     true},
    {528000271, 1,
     "level at 9000 ft past the T/D at TO 3, the pages' T/D over 250 NM ahead: a reversal at CLACK before "
     "the approach after a gap, laid at the cruise's 3.6 NM radius, made the way to the next end 21 NM "
     "more than the legs, and that many NM laid back from the aircraft read the descent to WOODB's 5200, "
     "an end passed 10 NM back. The path down is read to the next end itself (checker)",
     true},
    {478000228, 1,
     "a descent constraint passed 1220 ft high at TP4 near a pole, 8822 ft (7600): the descent from FL410 "
     "laid at 3000 ft/min at its mean TAS, steeper than VNAV's greatest holds up high. The rate laid is cut "
     "to what the greatest holds at the TAS at the top (module); the longer descent then put the T/D before "
     "wide turns at 500-700 kt where the path fell 10-35 NM in a pass: a turn laid past a fix for a descent "
     "begun short of it stays so through the T/D and its sequencing, and a turn swung past LNAV's reach of "
     "its leg is laid straight to the TO as LNAV flies it (module)",
     true},
    {546000144, 1,
     "a descent constraint passed high at PARAD, 4000 ft (3200): SNOQL's 4000 sequenced became the cruise "
     "altitude, and the roles read anew against it made an approach's 6000 further on one at the level, "
     "PARAD before it passed over. The roles are read against the cruise altitude the new level replaced "
     "(module)",
     true},
    {560000068, 1,
     "the descent begun 1.6 NM before a T/D on a straight leg after a turn past a fix at FL370: the T/D "
     "read back from the turn after it, reckoned anew once it was placed, not from where it stands on the "
     "legs (module)",
     true},
    {560000029, 1,
     "level at FL370 past the T/D at TO 2, the descent begun at the pages' T/D: a 123 degree turn past "
     "AUBRN 11 NM past the T/D, its join onto the leg after an 11 NM leg out flown from FL330 at 441 kt "
     "and slowing, was laid at the cruise's 510 kt, 3.6 NM shorter than flown. A turn begun past the T/D "
     "is laid at the descent's true airspeed at the altitude the descent reaches at its fix (checker)",
     true},
    {580000223, 1,
     "a join after a reversal ending short of a 137 degree turn past a fix, read by the checker as a fly-by "
     "7 NM shorter than flown (checker)",
     true},
    {592000118, 1,
     "climbed past the pages' T/D from 634 ft at TO 1 (the pole) as the checker read it: the T/D 13 NM past "
     "TP5, 2.3 NM aside its leg out, where the aircraft swung across that leg after a 40 degree turn past "
     "TP5 taken up by TP4's 117 degree turn at 460 kt; it passed 0.2 NM from it and began down there. No "
     "path laid at one radius came within 0.6 NM, so it was read by the straight line to TO 1. One beside "
     "a leg past the TO and far from every leg up to it is ahead (checker)",
     true},
    {592000033, 1,
     "the descent begun 1.7 NM before a T/D 0.35 NM off a turn past a fix begun 3 NM short of it, at "
     "19 300 ft on a route too short for its cruise: the T/D on the leg in was read in proportion across "
     "the corner, 0.2 NM short of where the turn passes abeam it. Read abeam it in the turn (module)",
     true},
};

// Every fixed seed flown, in groups that are tests of their own so that a run
// split in shards, or run test by test, spreads them over the cores. The
// seeds of the kinds' test below fly there only.
constexpr int kSeedGroups = 8;
// Among the fixed seeds, a few that between them fly every kind of flight
// and give every rule something to judge.
const unsigned kEveryKind[] = {95u, 141u, 30u, 75u, 1264u, 8u, 35u, 46u, 70u};

// The parameter is the group index, 0 to kSeedGroups - 1, supplied by the instantiation below. The
// fixture holds no state, so each group test starts from fresh counts.
class FixedSeedGroup : public ::testing::TestWithParam<int> {};

// Flies the fixed seeds whose running flight number leaves the remainder GetParam() when divided
// by kSeedGroups. Each non-skipped seed has one number and so falls in exactly one group. Together
// the eight instances fly all of the table except the kEveryKind seeds, and no seed twice per
// appearance.
TEST_P(FixedSeedGroup, FlyEveryRouteDownToItsEnd) {
    // One tally for the whole group: faults from all its seeds gather here and are reported
    // together at the end.
    FlightCounts counts;
    // Running number over the table's non-skipped seeds. It is counted the same way in every
    // instance, so all instances agree on which group owns a seed.
    int flight = 0;
    // Every instance walks every row and every seed in it. The instances differ only in which
    // seeds they actually fly.
    for (const FixedSeed& row : kFixedSeeds)
        for (int i = 0; i < row.count; ++i) {
            // Seed i of the row, with i running from 0 to count - 1. Unsigned arithmetic keeps
            // large seeds such as 4000004047 as written.
            const unsigned seed = row.first + static_cast<unsigned>(i);
            // The kEveryKind test comes first and short-circuits, so a skipped seed does not
            // advance flight. In the first row, seeds 1 to 7 take flights 0 to 6 and seed 8 is
            // skipped. Seed 9 then takes flight 7, which is group 7, and seed 10 takes flight 8,
            // back in group 0. The post-increment means the remainder is taken from the number
            // before this seed was counted.
            if (std::find(std::begin(kEveryKind), std::end(kEveryKind), seed) != std::end(kEveryKind) ||
                flight++ % kSeedGroups != GetParam())
                continue;
            // Faults already present came from earlier seeds and keep their own tags. Only the
            // ones this flight appends are tagged below.
            const std::size_t before = counts.faults.size();
            // One flight from this seed into the group's shared counts. The row's new_kinds flag
            // decides whether the flight is also judged along the flown path.
            fly_random_flights(seed, 1, counts, row.new_kinds);
            // Example: with 3 faults before the flight and 5 after it, entries 3 and 4 gain " ("
            // plus the row's case text plus ")".
            for (std::size_t f = before; f < counts.faults.size(); ++f)
                counts.faults[f] += std::string(" (") + row.holds + ")";
        }
    // A group that flew nothing would pass expect_clean with no faults. This check turns an empty
    // group into a failure, for instance after the table shrinks below kSeedGroups usable seeds.
    EXPECT_GT(counts.flights, 0);
    // Prints the group's summary, then reports each tagged fault as its own failure.
    expect_clean(counts);
}

// The end of Range is exclusive, so the parameters are 0 to kSeedGroups - 1. Those are exactly the
// remainders flight % kSeedGroups can take, so every group has an instance.
INSTANTIATE_TEST_SUITE_P(Groups, FixedSeedGroup, ::testing::Range(0, kSeedGroups));

// Flies the kEveryKind seeds, which the group tests skip, then asserts that each kind of flight
// and each rule showed up at least once. If the flight generator stops drawing some kind, that
// shows up here as a failing count rather than as a kind nobody judges.
TEST(RandomFlights, FixedSeedsFlyEveryKindOfFlight) {
    // One tally over the nine kEveryKind seeds. The coverage checks below read its sums, not any
    // single flight's.
    FlightCounts counts;
    // Flown without new_kinds. This matches the flag these seeds carry in kFixedSeeds, where the
    // first row, 141 and 1264 all leave it false.
    for (const unsigned seed : kEveryKind)
        fly_random_flights(seed, 1, counts, false);
    // Reports the faults of these seeds first. The coverage checks still run afterwards, since
    // ADD_FAILURE does not stop the test.
    expect_clean(counts);
    // The descent begun 8 NM past the T/D abeam, swung 14 NM wide of a sharp
    // turn at FL400 (measured straight to the TO): it begins abeam the T/D.
    FlightCounts wide;
    // A separate tally, so that its tod_off_nm is this one flight's figure and not a value mixed
    // with the nine flights above.
    fly_random_flights(386744488u, 1, wide, false);
    // Faults of this flight print untagged, since it has no table row.
    expect_clean(wide);
    // tod_off_nm is the T/D's distance from the pages' figure, printed in the summary. A 3 NM
    // limit on this flight alone is a check expect_clean cannot make, since expect_clean only
    // reports faults.
    EXPECT_LT(wide.tod_off_nm, 3.0);
    // Swung 18 NM wide of a hairpin, the fix after it sequenced in the turn:
    // the checker's path follows the aircraft onto the leg beyond (laid back
    // to the fix passed, it ran 26 NM beside the aircraft).
    FlightCounts swung;
    // Flown with new_kinds on, so that the path judgments that produce path_off_nm are made.
    // expect_clean is not called on this tally, so its faults are not reported here. The same seed
    // with the flag on also flies among the group tests, where they are reported.
    fly_random_flights(84000063u, 1, swung, true);
    // path_off_nm is the greatest distance from the aircraft to the checker's path, as printed on
    // the second summary line. Under 2 NM means the path followed the aircraft onto the leg
    // beyond.
    EXPECT_LT(swung.path_off_nm, 2.0);
    // Each kind of flight was flown, and the rules had something to check.
    EXPECT_GT(counts.test_routes, 0);
    // Strictly greater: at least one engagement in the air came after the first constraint. The
    // next check asks for one before it, so both cases occur in these flights.
    EXPECT_GT(counts.vnav_in_air, counts.vnav_before_constraint);
    EXPECT_GT(counts.vnav_before_constraint, 0);
    // At least one constraint passed before VNAV flew was judged by the pilot's MCP altitude, so
    // that branch of the judging ran.
    EXPECT_GT(counts.judged_by_mcp, 0);
    // Needs at least one arrival and approach that follow a gap in the route.
    EXPECT_GT(counts.arrivals_with_gap, 0);
    EXPECT_GT(counts.doubling_back, 0);
    EXPECT_GT(counts.too_short, 0);
    // Zero arrivals checked would mean the arrival rules judged nothing, while the faults stayed
    // empty.
    EXPECT_GT(counts.arrivals_checked, 0);
    // At least one flight flew the pilot's hold to the first fix.
    EXPECT_GT(counts.pilot_hold, 0);
    EXPECT_GT(counts.no_destination, 0);
    // At least one route was typed anew in the air.
    EXPECT_GT(counts.retyped_in_air, 0);
    EXPECT_GT(counts.gns_direct_past_to, 0);
    // As with VNAV above, direct-tos ahead must outnumber those past the TO. So at least one was a
    // direct-to ahead that was not past the TO, and the previous check gives one that was.
    EXPECT_GT(counts.gns_direct_ahead, counts.gns_direct_past_to);
    // Typed constraints and an approach's constraints each need at least one, so both sources of
    // constraints were judged.
    EXPECT_GT(counts.typed, 0);
    EXPECT_GT(counts.procedure, 0);
    EXPECT_GT(counts.sharp_turns, 0);
    // holds[0] to holds[3] are the climb, cruise, descent and typed-altitude holds of the summary.
    // Each needs at least one, and the loop covers every element whatever the array's size.
    for (const int held : counts.holds)
        EXPECT_GT(held, 0);
    // Procedures were chosen again at every moment, and moved the plan.
    for (const int moved : counts.choices_moved)
        EXPECT_GT(moved, 0);
    // Both sides of a reading were judged somewhere.
    EXPECT_GT(counts.constraints_met_checked, 0);
    // The judged constraints include those at their altitude. So greater-than means at least one
    // judged constraint was not at it, and both outcomes of a reading were exercised.
    EXPECT_GT(counts.constraints_checked, counts.constraints_met_checked);
}

// Fixed seeds judged by the kinds drawn last too: the descent after a hold.
TEST(RandomFlights, FixedSeedsOfTheNewKinds) {
    // Rows flown one seed each with new_kinds on. As in the group tests, their case texts tag the
    // faults they produce.
    const FixedSeed rows[] = {
        {2140, 1,
         "a hold in the climb at 12 000 ft: the descent begun at the climb's 3200 ft/min, under the path"},
        {2235, 1, "a hold in cruise at FL190: the descent begun at the climb's rate, levelled at 18 456 ft"},
        {2252, 1,
         "a hold in the descent left into a turn back: the path came down in the turn, levelled thrice"},
        {3143, 1, "a hold in the descent left at 5883 ft: levelled at 5813 ft, under the path"},
        {3235, 1, "a hold in the descent left at 6000 ft: levelled at 3888 ft on the way down"},
        {3239, 1, "a hold in the descent, then a 4000 ft end met and flown level to the next T/D"},
        {3386, 1, "a hold in the descent left at 5355 ft: levelled at 5254 ft, 170 ft under the path"},
        // Its reversal at fix 3 (FL230, 392 kt true) now reckoned at the
        // profile's 363 kt, not 250, the T/D lies past fix 3, and the hold
        // in the descent is due only with fix 3 or one before it the TO (not
        // the last two legs): the flight draws none now, and flies clean;
        // 3475 draws the hold in the descent in its place.
        {3452, 1, "a hold in the descent left at 19 500 ft: levelled at 14 151 ft on the way down"},
        {3475, 1, "a hold in the descent on a route too short for its cruise altitude"},
        {128000932, 1,
         "a hold near a pole left onto a long leg: the path stood on to TP2, passed at 19 329 ft for 5600"},
        {130000681, 1, "the pilot's hold at a 4000 ft fix entered at 4840 ft: held there, left at 4689 ft"},
    };
    // One tally for all eleven rows. The holds total below is summed over them.
    FlightCounts counts;
    // Rows are flown in order. Each row's faults are tagged before the next row flies, so a fault
    // never carries another row's text.
    for (const FixedSeed& row : rows) {
        const std::size_t before = counts.faults.size();
        // count seeds from first in one call, all judged along the flown path as well.
        fly_random_flights(row.first, row.count, counts, true);
        // Tags only the faults appended by this row, as in the group tests.
        for (std::size_t f = before; f < counts.faults.size(); ++f)
            counts.faults[f] += std::string(" (") + row.holds + ")";
    }
    // These eleven seeds must draw exactly ten holds over the four kinds together. If a seed
    // starts or stops drawing a hold, as the note on 3452 describes for that seed, the total
    // changes and this check fails.
    EXPECT_EQ(counts.holds[0] + counts.holds[1] + counts.holds[2] + counts.holds[3], 10);
    // Reports the summary and any tagged faults after the holds total, which is checked
    // regardless.
    expect_clean(counts);
}

// Flights flown one after another in a process, as a simulator session
// flies them: each sends the autopilot what it sends flown first. Each row
// flies its seed, the seeds before it, and its seed again.
TEST(RandomFlights, AFlightAfterOthersSendsWhatItSendsFlownFirst) {
    // A seed and how many seeds below it fly between its two runs.
    struct Row {
        // The seed whose key events are compared with themselves.
        unsigned seed;
        // Number of seeds flown between the two runs, ending just under seed. For example, before
        // 4 with 48000254 flies 48000250 to 48000253.
        int before;
    };
    // Three seeds, each preceded by the four seeds just below it.
    const Row rows[] = {{48000254u, 4}, {48000462u, 4}, {48000519u, 4}};
    // Each row starts from fresh counts. The flights of earlier rows have already run in this
    // process, and this test compares runs made after such earlier flights.
    for (const Row& row : rows) {
        FlightCounts counts;
        // The first run of the seed, without new_kinds.
        fly_random_flights(row.seed, 1, counts, false);
        // Copied into a vector of its own, because the later flights change the same key_events. A
        // reference here would compare the last flight with itself.
        const std::vector<host::KeyEvent> first = host::sim_state().key_events;
        // Flies the seeds just under row.seed, as a session would have flown them before. They go
        // into the same counts, so their faults are checked by the expectation below too.
        fly_random_flights(row.seed - static_cast<unsigned>(row.before), row.before, counts, false);
        // The same seed again, now after other flights in the same process.
        fly_random_flights(row.seed, 1, counts, false);
        // A reference is enough here: no flight runs between this point and the comparison.
        const std::vector<host::KeyEvent>& again = host::sim_state().key_events;
        // Length of the common prefix. It stops at the first event whose id or parameter differs,
        // or at the end of the shorter list.
        std::size_t same = 0;
        // Example: 120 events the first time and 121 the second, all 120 matching, leaves same at
        // 120. The size check on the second list then fails, and the message names event 120 of
        // 120.
        while (same < first.size() && same < again.size() && first[same].id == again[same].id &&
               first[same].parameter == again[same].parameter)
            ++same;
        // Passes only when the prefix covers both lists completely, that is, when the sequences
        // are identical in length, ids and parameters. The message gives the first differing index
        // and both lengths.
        EXPECT_TRUE(same == first.size() && same == again.size())
            << "seed " << row.seed << ": event " << same << " of " << first.size() << " flown first, "
            << again.size() << " after the seeds before it";
        // gtest evaluates the streamed message only when the expectation fails, so front() is
        // called only on a nonempty list. The faults here are untagged.
        EXPECT_TRUE(counts.faults.empty()) << counts.faults.front();
        // Two empty lists would compare equal, so the seed must send at least one event for the
        // comparison to show anything.
        EXPECT_GT(first.size(), 0u);
    }
}

// FLIGHTS flights from FLIGHTS_FIRST (a seed from the clock when not given).
TEST(RandomFlights, DISABLED_Run) {
    // Arguments are evaluated before the call, so the clock is read even when FLIGHTS_FIRST is
    // set. The tick count modulo 1000000007 is at most 1000000006, which is below INT_MAX, so the
    // cast to int keeps it for any time after the clock's epoch. It is then cast back to unsigned
    // as the first seed.
    const unsigned first = static_cast<unsigned>(
        env_int("FLIGHTS_FIRST",
                static_cast<int>(std::chrono::system_clock::now().time_since_epoch().count() % 1000000007)));
    // Printed before flying, so a failing run can be repeated with FLIGHTS_FIRST set to this
    // value. A single seed from it can be replayed with FLIGHTS_SEED.
    std::printf("first seed %u\n", first);
    // One tally over the whole batch. Faults are reported untagged, since these seeds have no
    // table row.
    FlightCounts counts;
    // FLIGHTS defaults to 1000 flights, from first upward. The new_kinds argument is left to the
    // default fly_random_flights declares.
    fly_random_flights(first, env_int("FLIGHTS", 1000), counts);
    // Prints the batch's summary, then each fault as a separate failure.
    expect_clean(counts);
}

// Flights whose judgments along the flown path the module does not meet yet,
// each with what it did: fixed here until it does, then moved to kFixedSeeds.
TEST(RandomFlights, DISABLED_OpenPathSeeds) {
    // Each row's text records what the module did on that seed, in the same form as kFixedSeeds,
    // so a row can be moved there unchanged.
    const std::vector<FixedSeed> open = {
        {590000108, 1,
         "level at FL410 past the T/D at TO 9, the descent begun at the pages' T/D, laid 12 NM late along "
         "the flown path: a 162 degree reversal at OLM ahead onto a 12 NM leg, laid at the profile's 494 kt "
         "(7.6 NM of radius), swings 1.4 NM wide of NISQL still 67 degrees off the leg, and the join laid "
         "from there onto the 16 NM leg after at the same radius overshoots it (28 NM): 10 NM more than "
         "flown at 470 kt, established before NISQL. Turned from the aircraft the path drops 11 NM (module)",
         true},
        {608000151, 1,
         "level at FL410 past the T/D at TO 4 near a pole: the TO's 101 degree turn, sequenced in the turn "
         "past entry 3, the T/D 3 NM short of its fix, was laid at the profile's 696 kt (80 NM) while the aircraft, "
         "speeding up from the cruise's 525 kt, flew it at 570-650 kt (64 NM): the path fell 14 NM at its "
         "sequencing and the T/D stood that much late (module)",
         true},
    };
    // One tally for both open seeds.
    FlightCounts counts;
    for (const FixedSeed& row : open) {
        const std::size_t before = counts.faults.size();
        // Flown with new_kinds on, since the judgments these seeds fail are made along the flown
        // path.
        fly_random_flights(row.first, row.count, counts, true);
        // Faults carry the row's text, so a run shows which open case is still failing.
        for (std::size_t f = before; f < counts.faults.size(); ++f)
            counts.faults[f] += std::string(" (") + row.holds + ")";
    }
    // Fails as long as either seed produces a fault. Being disabled, the test runs only when asked
    // for by name or with the disabled tests enabled.
    expect_clean(counts);
}

// One seed again, as a failing run named it.
TEST(RandomFlights, DISABLED_ReplaySeed) {
    // A single flight into fresh counts.
    FlightCounts counts;
    // FLIGHTS_SEED defaults to 1. FLIGHTS_NEW_KINDS defaults to on, so replaying a table row that
    // leaves new_kinds false needs FLIGHTS_NEW_KINDS=0 to fly it as the table does.
    fly_random_flights(static_cast<unsigned>(env_int("FLIGHTS_SEED", 1)), 1, counts,
                       env_int("FLIGHTS_NEW_KINDS", 1) != 0);
    // Faults print untagged, since the replay has no case text at hand.
    expect_clean(counts);
}
