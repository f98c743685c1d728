// Hostile files of every reader that takes positions, tables or file names:
// each is told in one load warning naming the file and saying what was left
// out, and the reader's feed finds nothing off the globe loaded.
#include "robustness/reader_feeds.h"

#include "data/aircraft_settings.h"
#include "data/airport_procedures.h"
#include "data/atc_boundaries.h"
#include "data/display_settings.h"
#include "data/load_warnings.h"
#include "data/module_settings.h"
#include "data/nav_database.h"
#include "data/performance_tables.h"
#include "fms/files/aircraft_config.h"
#include "fms/files/flight_plan_folder.h"
#include "fms/perf/speed_targets.h"
#include "fms/procedures/airport_detail.h"
#include "platform/temp_folder.h"
#include "sim/host_folder.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

const std::string kExamples = ORVEX_SOURCE_DIR "/examples/sim/orvex";
// One airport line; its runway token is the one that airport_with_runway replaces. The rows below
// damage the runway's second field, sixth field and last field, and the reader reports these as
// runway length, frequency and course.
const std::string kAirport = "KSEA SEATTLE 433 47.449 -122.309 16L_11901_47.46_-122.31_163_110.30_ILS_163\n";

// Text written `times` times over; zero or fewer gives an empty string. One row uses it to put
// 12000 comment lines ahead of a climb row, so that the row lies past the 10000 lines a reader
// takes.
std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}

// KSEA with its one runway token changed.
std::string airport_with_runway(const std::string& runway) {
    // KSEA's name, elevation and position are kept as in kAirport, so any warning comes from the
    // runway token alone.
    return "KSEA SEATTLE 433 47.449 -122.309 " + runway + "\n";
}

// A SID of one leg line as given, beside a good one.
std::string sid_with_leg(const std::string& leg) {
    return join_parts(
        {"KSEA", kAirport, "",
         "[KSEA]\nT BAD1 16L 16L\nBAD1 " + leg + "\nT GOOD1 16L 16L\nGOOD1 FIXA 3000 --- 47.3 -122.3\n"});
}

// The navigation files with only navs.txt (8th part) or one other part given.
std::string nav_files(std::size_t part, const std::string& text) {
    // The part is an index from 0. The rows pass 0 for ints.txt, 2 for awys.txt, 4 for apts.txt
    // and 6 for navs.txt, matching the files their warnings name. Every other part stays empty.
    std::vector<std::string> parts(8);
    parts[part] = text;
    return join_parts(parts);
}

// A first line at latitude 95, off the globe, then `fixes` lines numbered 1 to `fixes`, all at one
// position. With 260 fixes the row expects "10 left out" against a table of 250.
std::string airway_of_fixes(int fixes) {
    std::string text = "J1 1 FAR 95 -122\n";
    for (int i = 1; i <= fixes; ++i)
        text += "J1 " + std::to_string(i) + " F" + std::to_string(i) + " 47 -122\n";
    return text;
}

// Row i climbs to i times 500 ft, so every row reads whole. With 60 rows and a table of 49, the
// row expects 60 - 49 = 11 left out.
std::string climb_rows(int rows) {
    std::string text;
    for (int i = 1; i <= rows; ++i)
        text += std::to_string(i * 500) + " 250 2000 7000\n";
    return text;
}

// i % 9 keeps the latitude's decimal to one digit from 0 to 8, so every leg lies on the globe and
// only the count can be at fault. With 600 legs and a table of 400, the row expects 200 left out.
std::string star_of_legs(int legs) {
    std::string text = "[KSEA]\nT LONG1 16L 16L\n";
    for (int i = 1; i <= legs; ++i)
        text += "LONG1 F" + std::to_string(i) + " 5000 --- 47." + std::to_string(i % 9) + " -122.3\n";
    return text;
}

const char* const kXmlWithoutPosition =
    "<?xml version=\"1.0\"?>\n<SimBase.Document><FlightPlan.FlightPlan>\n"
    "<DepartureID>KSEA</DepartureID>\n"
    "<ATCWaypoint id=\"KSEA\">\n<ATCWaypointType>Airport</ATCWaypointType>\n"
    "<WorldPosition>N47\xB0 26' 58.00\",W122\xB0 18' 34.60\",+0</WorldPosition>\n"
    "</ATCWaypoint>\n"
    "<ATCWaypoint id=\"LOST\">\n<ATCWaypointType>VOR</ATCWaypointType>\n"
    "</ATCWaypoint>\n"
    "<ATCWaypoint id=\"SEA\">\n<ATCWaypointType>VOR</ATCWaypointType>\n"
    "<WorldPosition>N47\xB0 26' 7.20\",W122\xB0 18' 34.80\",+0</WorldPosition>\n"
    "</ATCWaypoint>\n</FlightPlan.FlightPlan></SimBase.Document>\n";

std::string additional_info(const char* damage) {
    std::string text = "[KPDX]\nRWY10R=RIGHTPATTERN\nTowerViewLat=45.5878\nTowerViewLon=-122.5972\n";
    if (std::string(damage) == "words") text += "TowerViewAlt=high\n";
    if (std::string(damage) == "off") text += "TowerViewLat=145.5\n";
    // The length 18 keeps the NUL inside the string (9 + 1 + 7 + 1 characters). Built from the
    // pointer alone, the string would end at the NUL.
    if (std::string(damage) == "binary") text += std::string("TowerView\0Alt=260\n", 18);
    // No newline follows, so the file's last line is cut short inside a section header.
    if (std::string(damage) == "cut") text += "[KS";
    // 1500 digits run past the reader's line length, so the number is cut inside itself.
    if (std::string(damage) == "cut number") text += "TowerViewLat=45." + std::string(1500, '5') + "\n";
    return join_parts({"KPDX", "KPDX PORTLAND 31 45.5887 -122.5975 10R_11000_45.59_-122.60_100\n", text});
}

// The warnings naming the file (by the name alone), as "FILE: TEXT".
std::vector<std::string> hostile_warnings_naming(const std::string& file) {
    // Every warning queued is taken, including those naming other files, so only the matches are
    // counted.
    std::vector<std::string> told;
    for (LoadWarning w; take_load_warning(w);)
        if (w.file.size() >= file.size() &&
            w.file.compare(w.file.size() - file.size(), file.size(), file) == 0)
            told.push_back(file + ": " + w.text);
    return told;
}

} // namespace

TEST(HostileReaders, eachHostileFileIsToldOnceAndNothingOffTheGlobeIsLoaded) {
    // One hostile input for one reader feed, with the warning it must give. `told` need only
    // appear inside that warning.
    struct Row {
        const char* reader;
        std::string input;
        const char* file; // the end of the path that the warning names
        const char* told; // within the warning
        // A default that does nothing, so rows with no further check can leave it out.
        std::function<void()> also = [] {};
    };
    // Each row expects exactly one warning for its file. `also` then checks what was kept or
    // refused.
    const Row rows[] = {
        {"sid",
         join_parts(
             {"KSEA", kAirport, "",
              "[KSEA]\nT BAD1 16L 16L\nBAD1 FIXA 3000 --- 47.3 -122.3\nBAD1 FAR1 5000 --- 1e308 -1e308\n"
              "BAD1 FIXB 3000 --- 47.2 -122.3\nT BAD2 16L 16L\nBAD2 FAR2 5000 --- nan inf\n"
              "T GOOD1 16L 16L\nGOOD1 FIXA 3000 --- 47.3 -122.3\n"}),
         "sids.txt",
         "2 of 9 lines could not be used (line 4: position off the globe); SIDs BAD1, BAD2 left out whole",
         [] {
             // An ASSERT in a lambda returns from the lambda only, so sids[1] is never read when
             // the count is wrong. With one SID kept, it stands at index 1.
             ASSERT_EQ(airport_slots[origin_slot].sids.count(), 1);
             EXPECT_EQ(airport_slots[origin_slot].sids[1].name, "GOOD1");
         }},
        {"star", join_parts({"KSEA", kAirport, "", star_of_legs(600)}), "stars.txt",
         "200 left out: the table of legs of a STAR holds 400",
         [] { EXPECT_EQ(airport_slots[destination_slot].stars[1].legs.count(), 400); }},
        {"approach",
         join_parts(
             {"KSEA", kAirport, "",
              "[KSEA]\n16L I16L FIXA IAF 6000 47.7 -122.3 - 43 32\n16L I16L FAR FAF 2400 91 -122.3 - 64 32\n"
              "16R I16R FIXB IAF 6000 47.7 -122.3 - 43 32\n"}),
         "apps.txt", "approach I16L 16L left out whole",
         [] { EXPECT_EQ(airport_slots[destination_slot].approaches.count(), 1); }},
        {"sid", join_parts({"KSEB", kAirport + "KSEB SOUTH 0 -91 0\n", "", ""}), "apts.txt",
         "line 2: KSEB: position off the globe; that airport is not loaded"},
        {"sid", join_parts({"KSEB", kAirport + "KSEB SOUTH 0 47.5x -122 0\n", "", ""}), "apts.txt",
         "line 2: KSEB has no elevation or position; that airport is not loaded"},
        {"sid", join_parts({"KSEC", "KSEC X 0 47 8 09_1_95_8_90 27_1_47_8_270\n", "", ""}), "apts.txt",
         "line 1: KSEC: 1 runways left out (09: position off the globe)",
         [] { EXPECT_EQ(airport_slots[origin_slot].runways[1].designator, "27"); }},
        {"airway", join_parts({"J1 F1", airway_of_fixes(260)}), "awys.txt",
         "J1: 10 left out: the table of fixes of an airway holds 250"},
        {"nav_database", join_parts({"FIXA FIXA 47 -122\nFIXB FIXB 47 -181\n"}), "ints.txt",
         "1 of 2 lines could not be used (line 2: position off the globe)"},
        {"atc_boundaries", "ZSE SEATTLE 47 -122\nZSE SEATTLE 48 -122\nZSE SEATTLE 49 1e308\n", "atc_bdry.txt",
         "1 of 3 lines could not be used (line 3: position off the globe)"},
        {"parking", join_parts({"KSEA", "KSEA 47.4 -122.3 720\nKPDX 45.5 1e308 0\nKBFI 47.5 -122.3 220\n"}),
         "FUZZ_parking.txt", "2 of 3 lines could not be used (line 1: heading outside 0 to 360)",
         [] { EXPECT_EQ(parking_position.latitude, 0.0); }},
        {"runway_ref",
         join_parts(
             {"KSEA 16L", "KSEA SEATTLE 433 147.4 -122.3 16L_11901_150\nKPDX P 31 45.5 -122.5 10R_1_1\n"}),
         "orvex_apts.txt", "1 of 2 lines could not be used (line 1: position off the globe)"},
        {"runway_ref",
         join_parts({"KSEA 16L", "KSEA S 433 47.4x -122.3 16L_11901_150\nKPDX P 31 45.5 -122.5 10R_1_1\n"}),
         "orvex_apts.txt", "1 of 2 lines could not be used (line 1: no position)"},
        {"additional_info", additional_info("off"), "apt_additional_info.txt",
         "(line 5: position off the globe)"},
        {"additional_info", additional_info("words"), "apt_additional_info.txt", "(line 5: not a number)"},
        {"additional_info", additional_info("binary"), "apt_additional_info.txt", "is not a text file"},
        {"additional_info", additional_info("cut"), "apt_additional_info.txt", "its last line is cut short"},
        {"sim_plan", kXmlWithoutPosition, "FUZZ.PLN", "1 waypoints skipped (line 8: no position)"},
        {"performance", "[CLIMB]\n1000 1e308 0 1e308\n5000 272 3000 7300\n", "FUZZ_perf.txt",
         "1 of 3 lines could not be used (line 2: a value no aircraft reaches)",
         [] { EXPECT_EQ(performance_tables.climb_row_count, 1); }},
        {"performance", "[CLIMB]\n" + climb_rows(60), "FUZZ_perf.txt",
         "11 left out: the table of rows of a section holds 49"},
        // Numbers read whole: a field that is not a number in its range
        // leaves its record out.
        {"nav_database", join_parts({"FIXA FIXA 47 -122\nFIXB FIXB 47.5x -122\n"}), "ints.txt",
         "1 of 2 lines could not be used (line 2: position is no number)"},
        {"nav_database",
         join_parts({"", "", "", "", "", "",
                     "SEA SEATTLE 47.4 -122.3 VOR 116.80\nBAD NAN 47 -122 VOR nan\n"
                     "BIG BIG 47 -122 VOR 1e308\nNEG NEG 47 -122 NDB -5\nNDB NDB 47 -122 NDB -\n"}),
         "navs.txt", "3 of 5 lines could not be used (line 2: frequency no number from 108 to 118 MHz)",
         [] { EXPECT_EQ(navaid_table.count(), 2); }},
        {"performance", "[CLIMB]\n0 0 0 0\n5000 1e-300 3000 7300\n5000 272 3000 7300\n", "FUZZ_perf.txt",
         "2 of 4 lines could not be used (line 2: a value no aircraft reaches)",
         [] { EXPECT_EQ(performance_tables.climb_row_count, 1); }},
        {"atc_boundaries",
         "ZSE SEATTLE 47 -122\nZSE SEATTLE 48 237.5\nZSE SEATTLE 48 -122\nZSE SEATTLE 49 -122q\n",
         "atc_bdry.txt", "1 of 4 lines could not be used (line 4: no position)",
         [] {
             ASSERT_EQ(atc_boundaries[1].points.count(), 2);
             EXPECT_EQ(atc_boundaries[1].points[1].longitude, -122.5);
         }},
        {"sim_plan",
         "[flightplan]\ndeparture_id=KSEA, N47* 26.98'\n"
         "waypoint.0=, KSEA, , KSEA, A, N47* 26.98', W122* 18.00', +000433.00, \n"
         "waypoint.1=K1, HUGE, , HUGE, I, N1e308* 0.00', W122* 0.00', +0, \n"
         "waypoint.2=K1, NAN, , NAN, I, N47* 0.00', Wnan* 0.00', +0, \n"
         "waypoint.3=K1, MIN, , MIN, I, N47* 99.99', W122* 0.00', +0, \n"
         "waypoint.4=K1, ELN, , ELN, V, N47* 01.44', W120* 27.40', +0, \n",
         "FUZZ.PLN", "3 waypoints skipped (line 4: position is no degrees and minutes)"},
        {"approach",
         join_parts(
             {"KSEA", kAirport, "",
              "[KSEA]\n16L I16L FIXA IAF 1e308 47.7 -122.3 - 43 32\n16L I16L FIXB IAF 6000 47.7 -122.3 - "
              "999 32\n16R I16R FIXC IAF 6000 47.7 -122.3 - 43 32\n"}),
         "apps.txt", "2 of 4 lines could not be used (line 2: altitude no number from -1500 to 60000 ft)",
         [] { EXPECT_EQ(airport_slots[destination_slot].approaches.count(), 1); }},
        // Every number read whole, within what it stands for.
        {"nav_database", nav_files(4, "KSEA SEATTLE 433 47.4 -122.3\nKBIG BIG 1e9 47 -122\n"), "apts.txt",
         "(line 2: elevation no number from -1500 to 30000 ft)", [] { EXPECT_EQ(airport_table.count(), 1); }},
        {"sid", join_parts({"KSEA", "KSEA SEATTLE 1e9 47.449 -122.309\n"}), "apts.txt",
         "line 1: KSEA: elevation no number from -1500 to 30000 ft; that airport is not loaded"},
        {"sid", join_parts({"KSEA", airport_with_runway("16L_11901_47.46_-122.31_163_110.90x_ILS_163")}),
         "apts.txt", "1 runways left out (16L: frequency no number from 108 to 118 MHz)"},
        {"sid", join_parts({"KSEA", airport_with_runway("16L_-11000_47.46_-122.31_163_110.30_ILS_163")}),
         "apts.txt", "1 runways left out (16L: runway length no number from 0 to 50000 ft)"},
        {"sid", join_parts({"KSEA", airport_with_runway("16L_11901_47.46_-122.31_163_110.30_ILS_1e308")}),
         "apts.txt", "1 runways left out (16L: course no number from 0 to 360)"},
        {"sid", sid_with_leg("FIXA FL99999 --- 47.3 -122.3"), "sids.txt",
         "(line 3: altitude no flight level from FL0 to FL600); SID BAD1 left out whole"},
        {"sid", sid_with_leg("FIXA -5000 --- 47.3 -122.3"), "sids.txt",
         "(line 3: altitude no number from -1500 to 60000 ft); SID BAD1 left out whole"},
        {"sid", sid_with_leg("/H999/ --- 16L 47.3 -122.3"), "sids.txt",
         "(line 3: course no number from 0 to 360); SID BAD1 left out whole"},
        {"sid", sid_with_leg("/T162/UD-5.0 --- 16L 47.3 -122.3"), "sids.txt",
         "(line 3: DME distance no number from 0 to 200 NM); SID BAD1 left out whole"},
        {"nav_database", nav_files(6, "SEA SEATTLE 47.4 -122.3 VOR 116.80\nRNT RENTON 47.4 -122.2 NDB\n"),
         "navs.txt", "1 lines taken though a value is wrong (line 2: no frequency)",
         [] { EXPECT_EQ(navaid_table.count(), 2); }},
        {"nav_database",
         nav_files(2, "J1 1 EUG 44.1 -123.2\nJ1 3 HALSE 44.5 -123.0\nJ1 2 SALMN 44.9 -122.9\n"), "awys.txt",
         "1 lines taken though a value is wrong (line 3: sequence out of order)"},
        {"nav_database", nav_files(2, "J1 -1 EUG 44.1 -123.2\nJ1 2 HALSE 44.5 -123.0\n"), "awys.txt",
         "(line 1: sequence no whole number from 0)"},
        {"nav_database", nav_files(2, "J1 1e109 EUG 44.1 -123.2\nJ1 2 HALSE 44.5 -123.0\n"), "awys.txt",
         "(line 2: sequence out of order)"},
        // No more lines than a reader takes are read.
        {"performance", "[CLIMB]\n" + repeated(";\n", 12000) + "5000 272 3000 7300\n", "FUZZ_perf.txt",
         "read no further than line 10000", [] { EXPECT_EQ(performance_tables.climb_row_count, 0); }},
        // A last line cut short that still reads whole.
        {"nav_database", nav_files(0, "FIXA FIXA 47.500000 -122.309300\nFIXB FIXB 47.200000 -12"), "ints.txt",
         kCutShortNote},
        {"nav_database", nav_files(6, "SEA SEATTLE 47.4 -122.3 VOR 116.80\nPAE PAINE 47.9 -122.2 VOR"),
         "navs.txt", kCutShortNote},
        // Junk is told wherever it stands, and a line past the buffer too.
        {"star", join_parts({"KSEA", kAirport, "", std::string(10000, 'x') + "\n" + star_of_legs(1)}),
         "stars.txt", "1 of 4 lines could not be used (line 1: no position); 1 lines too long, cut (line 1)"},
        // A line cut at the reader's length within a number, or a number not
        // whole, leaves its record out.
        {"parking",
         join_parts({"KSEA", "KSEA 47.4 -122." + std::string(300, '3') +
                                 " 90\nKSEA 45.5x -122.5 90\nKBFI 47.5 -122.3 220\n"}),
         "FUZZ_parking.txt",
         "2 of 3 lines could not be used (line 1: a field cut short by the line's length)",
         [] { EXPECT_EQ(parking_position.latitude, 0.0); }},
        {"runway_ref",
         join_parts({"KSEA 16L", "KSEA S 433 47.4 -122.3 16L_11901_" + std::string(1700, '1') +
                                     "\nKPDX P 31 45.5 -122.5 10R_1_1\n"}),
         "orvex_apts.txt", "(line 1: a field cut short by the line's length)"},
        {"additional_info", additional_info("cut number"), "apt_additional_info.txt",
         "(line 5: a field cut short by the line's length)"},
        // A value no aircraft or procedure has is told by line and key or
        // field, with what the module uses instead; a value a reader takes
        // (any Mach from 0) is not told.
        {"module_config", "TransAlt=-99999999\nCruiseMach=2.02\nDispPrevWpt=8\n", "orvex.cfg",
         "orvex.cfg: line 1: TransAlt=-99999999 outside 0 to 100000 ft, 18000 kept; line 3: DispPrevWpt=8 "
         "outside 0 to 1, taken as written, on only at 1",
         [] {
             // An out-of-range TransAlt leaves the value already held, 18000, as the warning says.
             // A Mach of 2.02 is taken as written and not told.
             EXPECT_EQ(TransAlt, 18000);
             EXPECT_EQ(CruiseMach, 2.02);
         }},
        {"aircraft_config",
         "CostIndex=-40\nMaxCruise=1e9\nClimbRate=0\nBestHoldIas=0.5\nHWMD11NDMode=6\nTransAlt=1e4\n"
         "B777PFDSkyColorRed=300\nWeightUnit=tons\n[Lvars]\nb738 efis range=1, MapRnage=10\n[EndLvars]\n",
         "FUZZ.cfg",
         "FUZZ.cfg: line 1: CostIndex=-40 outside -1 to 9999, -1 kept; line 2: MaxCruise=1e9 outside 1000 to "
         "100000 ft, 35000 kept; line 3: ClimbRate=0 outside 1 to 20000 ft/min, 1800 kept; line 4: "
         "BestHoldIas=0.5 outside 1 to 999 kt, 220 kept; line 5: HWMD11NDMode=6 outside 2 to 5, reset to 1; "
         "line 6: TransAlt=1e4 no whole number, 18000 kept; line 7: B777PFDSkyColorRed=300 outside 0 to 255, "
         "taken, "
         "drawn by its low 8 bits; line 8: WeightUnit=tons neither LBS nor KGS, taken, weights shown in "
         "pounds; line 10: binding setting \"MapRnage\" none a binding acts on, kept, acts on nothing",
         [] {
             // These check that the values the warning names as kept or reset are what the
             // settings hold after the load.
             EXPECT_EQ(cost_index, -1);
             EXPECT_EQ(MaxCruise, 35000);
             EXPECT_EQ(best_hold_ias, 220);
             EXPECT_EQ(hw_md11_nd_mode, kMd11NdModeNone);
         }},
        {"performance", "root:x:0:0:root:/root:/bin/bash\ndaemon:x:1:1:daemon:/usr/sbin:/usr/sbin/nologin\n",
         "FUZZ_perf.txt", "holds nothing usable (line 1: a row outside the tables)"},
        {"performance", "[UNITS]\nFUEL=LBS\n[CLIMB]\n", "FUZZ_perf.txt",
         "it holds no row of a CLIMB, CRUISE, DESCENT or Altitude table"},
        {"approach",
         join_parts(
             {"KSEA", kAirport, "",
              "[KSEA]\n16L I16L FIXA XYZ 6000 47.7 -122.3 - 43 32\n16L I16L FIXB FAF 2400 47.6 -122.3 - "
              "99 32\n"}),
         "apps.txt",
         "apps.txt: line 2: role XYZ none of IAF, FAF, MAF, MAP, ---, kept, read as a transition name; line "
         "3: "
         "descriptor 99 none of 32, 43, 45, 64, kept as written",
         [] { EXPECT_EQ(airport_slots[destination_slot].approaches[1].legs[1].transition, "XYZ"); }},
    };
    for (const Row& row : rows) {
        // Cleared for each row, so warnings left by an earlier row cannot be counted against this
        // one.
        clear_load_warnings();
        // An empty string from the feed means its own check found nothing wrong in what was
        // loaded. The file name labels any failure.
        EXPECT_EQ(find_reader_feed(row.reader)->feed(row.input), "") << row.file;
        const std::vector<std::string> told = hostile_warnings_naming(row.file);
        EXPECT_EQ(told.size(), 1u) << row.file << " " << row.told;
        // With no warning, or with several, told[0] would not be this row's warning, so neither
        // the text nor `also` is checked.
        if (told.size() != 1) continue;
        EXPECT_NE(told[0].find(row.told), std::string::npos) << told[0];
        // Runs only after the single warning has matched, so table counts are read after a load
        // already told.
        row.also();
    }
}

// PerformanceData is opened as it stands, inside the simulator folder or
// not; the aircraft parameter and ParkingFile are joined to the aircraft
// folder, so a relative name may lead out of it and an absolute one stays
// under it. Only what is not a regular file is refused, and a file that
// cannot be opened is told once, naming the paths tried. Nothing hangs on a
// device or a pipe.
TEST(HostileReaders, configuredNamesAreOpenedAsTheyStandAndOnlyRegularFilesAreRead) {
    // A temporary simulator folder. Each row points host_folder at it before reading.
    TempFolder sim;
    // A second folder outside the simulator folder. An empty name means it could not be made, and
    // every outside path below would then be wrong.
    const std::string outside = TempFolder::make_unique_folder("orvex_outside_");
    ASSERT_FALSE(outside.empty());
    std::filesystem::path root = sim.path();
    std::ofstream(outside + "/perf.txt") << "[CLIMB]\n5000 272 3000 7300\n";
    std::ofstream(outside + "/parking.txt") << "KSEA 47.4 -122.3 90\n";
    std::ofstream(outside + "/PLANT.cfg") << "TransAlt=12345\n";
    // A directory named like a file, made where the rows' bare names are looked for. A bare
    // PerformanceData of "folder.txt" therefore finds something that is not a regular file.
    sim.mkdir("orvex/Aircraft/folder.txt");
    // A path from the aircraft folder out to `outside`, climbing by "..". Joined to the aircraft
    // folder, it leads out of it.
    const std::string relative_outside =
        std::filesystem::relative(outside, root / "orvex" / "Aircraft").string();
    // A read and the warning it must give. An empty `file` expects no warning check and asks
    // `loaded` instead whether the read took the data.
    struct Row {
        std::function<void()> read;
        std::string file; // the end of the path the warning names; empty: none
        const char* told;
        std::function<bool()> loaded = [] { return true; };
    };
    std::vector<Row> rows = {
        {[&] {
             // An absolute PerformanceData outside the simulator folder is read where it stands.
             PerformanceData = outside + "/perf.txt";
             load_performance_data();
         },
         "", "", [] { return performance_tables.climb_row_count == 1; }},
        {[&] {
             // The relative name is joined to the aircraft folder and climbs out of it, and the
             // file is still read.
             ParkingFile = relative_outside + "/parking.txt";
             lookup_parking_position("KSEA");
         },
         "", "", [] { return parking_position.heading == 90.0; }},
        {[&] {
             // The name is given without ".cfg". The row expects TransAlt from PLANT.cfg, so the
             // loader finds that file from the bare name.
             aircraft_parameter = relative_outside + "/PLANT";
             load_aircraft_config();
         },
         "", "", [] { return TransAlt == 12345; }},
        {[&] {
             // An absolute ParkingFile is joined under the aircraft folder. Because `outside`
             // begins with a slash, the path tried ends "Aircraft/<outside>/parking.txt", which
             // does not exist.
             ParkingFile = outside + "/parking.txt";
             lookup_parking_position("KSEA");
         },
         "Aircraft" + outside + "/parking.txt", "cannot be opened"},
        {[&] {
             // A missing performance file is told once, and the warning names the other paths
             // tried as well.
             PerformanceData = outside + "/none.txt";
             load_performance_data();
         },
         "none.txt", "cannot be opened, nor can "},
        {[&] {
             PerformanceData = "folder.txt";
             load_performance_data();
         },
         "folder.txt", kNotRegularFile},
#ifndef _WIN32
        {[&] {
             // /dev/zero never ends, so reading it as a file would not stop. The row expects it
             // refused as not a regular file.
             std::filesystem::create_symlink("/dev/zero", root / "orvex/Aircraft/zero_perf.txt");
             PerformanceData = "zero_perf.txt";
             load_performance_data();
         },
         "zero_perf.txt", kNotRegularFile},
        {[&] {
             // The same for ParkingFile, through a link to a device of endless random bytes.
             std::filesystem::create_symlink("/dev/urandom", root / "orvex/Aircraft/random_parking.txt");
             ParkingFile = "random_parking.txt";
             lookup_parking_position("KSEA");
         },
         "random_parking.txt", kNotRegularFile},
        {[&] {
             sim.mkdir("orvex/flightplans");
             // Opening a FIFO for reading blocks until a writer opens it. The listing must refuse
             // it rather than open it, or this row would hang. The ASSERT ends only this lambda.
             ASSERT_EQ(::mkfifo((root / "orvex/flightplans/HANG.RTE").c_str(), 0600), 0);
             list_flight_plans();
         },
         "HANG.RTE", kNotRegularFile},
        {[&] {
             sim.mkdir("orvex/navdata");
             // The same for a navigation file: a FIFO named as the ATC boundary file.
             ASSERT_EQ(::mkfifo((root / "orvex/navdata/atc_bdry.txt").c_str(), 0600), 0);
             load_atc_boundaries();
         },
         "atc_bdry.txt", kNotRegularFile},
#endif
    };
    for (const Row& row : rows) {
        // Set for every row, so each read resolves its names against the temporary simulator
        // folder.
        host_folder = sim.path();
        clear_load_warnings();
        row.read();
        const std::vector<std::string> told = hostile_warnings_naming(row.file);
        // Rows with no file name check only what was loaded. The warnings drained above are not
        // examined.
        if (row.file.empty()) {
            EXPECT_TRUE(row.loaded()) << row.told;
            continue;
        }
        // An ASSERT, so told[0] is never read when the count is wrong. It also ends the test at
        // the first such row.
        ASSERT_EQ(told.size(), 1u) << row.file;
        EXPECT_NE(told[0].find(row.told), std::string::npos) << told[0];
    }
    // `outside` was made apart from `sim`, so it is removed here.
    std::filesystem::remove_all(outside);
}
