// APPROACH REF (page 12): gross weight, the three approach flap settings with
// their reference speeds, the chosen landing flap/speed pair and the
// destination runway of the chosen approach.
#include "cdu_smiths/cdu_page_conventions.h"
#include "cdu_smiths/smiths_pages.h"
#include "data/aircraft_settings.h"
#include "data/airport_procedures.h"
#include "data/module_settings.h"
#include "fms/plan/flight_log.h"
#include "fms/plan/route_exec.h"
#include "fms/plan/route_plan.h"
#include "fms/units/cdu_text.h"
#include "platform/text_file.h"
#include "sim/sim_var_reader.h"

namespace {

// Draws the approach reference page and handles its keys. The draw function shows the gross
// weight: simulator fuel on board plus the zero fuel weight, in kilograms when WeightUnit is
// "KGS". It also shows the three flap/VREF pairs and the chosen landing pair, then calls
// runway_rows for the destination runway and approach that EXEC matched. Keys go through
// act_on_key: keys 6 to 8 copy or set one VREF, key 9 sets LDGFLAPS and VREF together, and key 11
// returns to the INIT/REF index. All of these values are globals, so an entry shows on the next
// draw.
const char kDegree[] = "\xB0";
// Above this a speed entry is a typing error (and would not fit an int).
constexpr double kMaxSpeedKt = 999.0;

// R1..R3: copy the speed down, or take the entry as the new speed.
void speed_key(int& vref) {
    // An empty scratchpad copies the current speed down for editing and leaves the speed
    // unchanged.
    if (smiths_scratchpad.empty()) {
        smiths_scratchpad = cdu_format("%d", vref);
        return;
    }
    double value = 0.0;
    const bool number = cdu_read_number(smiths_scratchpad, value);
    // A negative number is dropped silently: no message, and the scratchpad keeps its text.
    if (number && value < 0.0) return;
    // A non-number, anything above 999, or a value that truncates to 0 is refused, unless the
    // entry is exactly "0": "0.5" is refused, while "0" sets the speed to 0.
    if (!number || value > kMaxSpeedKt || (static_cast<int>(value) == 0 && smiths_scratchpad != "0")) {
        smiths_scratchpad_message = "INVALID ENTRY";
        return;
    }
    // Truncates toward zero: an entry of 145.9 stores 145.
    vref = static_cast<int>(value);
    smiths_scratchpad.clear();
}

// R4: "flaps/speed" must name one of the three pairs exactly.
void flap_speed_key() {
    const std::string& entry = smiths_scratchpad;
    const std::size_t slash = entry.find('/');
    // Nothing happens and no message shows when the entry is empty, has no slash, or has fewer
    // than two characters before the slash, so "5/130" is ignored.
    if (entry.empty() || slash == std::string::npos || slash < 2) return;
    const std::string flaps = entry.substr(0, slash);
    double speed = 0.0;
    const bool number = cdu_read_number(entry.substr(slash + 1), speed);
    // The flap texts are held by reference and compared as they are now; the three speeds are
    // copied at this call.
    const struct {
        const std::string& flaps;
        int vref;
    } pairs[] = {{APPRFLAPSMIN, VREFMIN}, {APPRFLAPSMID, VREFMID}, {APPRFLAPSMAX, VREFMAX}};
    for (const auto& pair : pairs) {
        // The flap text must match a pair's text exactly and the speed must equal that pair's
        // VREF: against the pair "30"/140, "30/140" passes and "30/141" does not.
        if (flaps != pair.flaps || !number || speed != static_cast<double>(pair.vref)) continue;
        LDGFLAPS = parse_int(flaps);
        VREF = pair.vref;
        smiths_scratchpad.clear();
        return;
    }
    // Reached when no pair matches, including when the part after the slash is not a number.
    smiths_scratchpad_message = "INVALID ENTRY";
}

void act_on_key() {
    switch (smiths_cdu_lsk) {
    case 6:
        return speed_key(VREFMIN);
    case 7:
        return speed_key(VREFMID);
    case 8:
        return speed_key(VREFMAX);
    case 9:
        return flap_speed_key();
    case 11:
        smiths_cdu_page = kPageInitRefIndex;
        return;
    default:
        return;
    }
}

void runway_rows(CduPage& page) {
    // The approach and runway indexes are 1-based into the destination's lists, so 0 or an index
    // past the count shows nothing for that item.
    const AirportProcedures& destination = airport_slots[destination_slot];
    // The approach and runway that EXEC matched to the route.
    const bool approach =
        approach_record_index > 0 && approach_record_index <= destination.approaches.count();
    const bool runway = approach_runway_index > 0 && approach_runway_index <= destination.runways.count();
    // With neither a matched approach nor a matched runway, all runway rows stay blank.
    if (!approach && !runway) return;
    static const AirportRunway kNoRunway;
    // An out-of-range runway index uses a static default runway, so the approach row below still
    // has a designator field to print.
    const AirportRunway& rwy = runway ? destination.runways[approach_runway_index] : kNoRunway;
    // The airport whose runway this is: the destination entry of the pages
    // is empty once executed.
    const std::string& airport = destination.airport_ident;
    if (runway) {
        cdu_text(page, 10, 121, CduFont::Small, cdu_format("%s %s", airport.c_str(), rwy.designator.c_str()));
        cdu_text(page, 0, 138, CduFont::Large,
                 cdu_format("%05dFT*%04.0fM", rwy.length_ft, rwy.length_ft * 0.3048));
        cdu_text(page, 185, 156, CduFont::Small, "F R O N T  C R S");
        cdu_text(page, 230, 172, CduFont::Large, cdu_format("%03.0f%s", rwy.magnetic_heading, kDegree));
    }
    // Without a matched approach the name shows "---" and the large row below shows "------".
    const std::string name = approach ? destination.approaches[approach_record_index].second_text : "---";
    cdu_text(page, 10, 156, CduFont::Small, cdu_format(" %s %s", name.c_str(), rwy.designator.c_str()));
    cdu_text(page, 0, 172, CduFont::Large, approach ? rwy.info_text : "------");
    // The elevation shows only when the airport ident is neither empty nor "------".
    if (!airport.empty() && airport != "------") {
        cdu_text(page, 110, 156, CduFont::Small, "E L E V");
        cdu_text(page, 110, 172, CduFont::Large, cdu_format("%d", destination.elevation_ft));
    }
}

} // namespace

void smiths_page_approach_ref_keys() {
    act_on_key();
}

void smiths_page_approach_ref(const DisplayObject& display, gfx::Graphics& graphics) {
    CduPage page(display, graphics);

    double gross = sim_var_object.get_fuel_on_board_lb() + zero_fuel_weight_lb;
    if (WeightUnit == "KGS") gross *= 0.45359237;
    cdu_text(page, 63, 0, CduFont::Large, "APPROACH REF");
    cdu_text(page, 12, 22, CduFont::Small, "G R O S S   W T");
    // Shown in thousands with one decimal: 142350 prints "142.4".
    cdu_text(page, 0, 33, CduFont::Large, cdu_format("%3.1f", gross / 1000.0));
    cdu_text(page, 150, 22, CduFont::Small, "F L A P S");
    cdu_text(page, 230, 22, CduFont::Small, "V R E F");
    const std::string* flaps[] = {&APPRFLAPSMIN, &APPRFLAPSMID, &APPRFLAPSMAX};
    const int speeds[] = {VREFMIN, VREFMID, VREFMAX};
    for (int i = 0; i < 3; ++i) {
        // One row per flap setting, 33 pixels apart: y is 33, 66 and 99.
        const float y = 33.0f + 33.0f * static_cast<float>(i);
        cdu_text(page, 160, y, CduFont::Large, cdu_format("%3s%s", flaps[i]->c_str(), kDegree));
        cdu_text(page, 223, y + 5.0f, CduFont::Small, cdu_format("%3d K T", speeds[i]));
    }
    cdu_text(page, 190, 121, CduFont::Small, "F L A P / S P D");
    // If either LDGFLAPS or VREF is 0 the dashed prompt shows, so a pair appears only after a key
    // 9 entry has set both.
    if (LDGFLAPS != 0 && VREF != 0) {
        cdu_text(page, 210, 133, CduFont::Large, cdu_format("%2d%s/%3d", LDGFLAPS, kDegree, VREF));
    } else {
        cdu_text(page, 215, 133, CduFont::Large, "- -  - - -");
        cdu_text(page, 235, 138, CduFont::Small, "/");
    }
    runway_rows(page);
    cdu_text(page, 0, 184, CduFont::Large, "- - - - - - - - - - - - - - - - - - - - - - - - -");
    cdu_text(page, 0, 198, CduFont::Large, "< INDEX");
    cdu_scratchpad_line(page);
}
