// The active profile's T/D laid where a test wants it, as the profile would
// have built it for the route now in place.
#pragma once

#include "fms/perf/flown_route.h"
#include "fms/perf/vertical_profile.h"
#include "fms/plan/plan_legs.h"
#include "fms/plan/vertical_state.h"

#include <algorithm>

// Measured as a profile built now measures it: every entry flown at its
// distance along the path from the aircraft, the point as far along it as
// its place abeam on the legs up to its entry (behind the aircraft,
// negative). Nothing without a route to measure along.
inline void measure_as_built_now(ProfilePoint& p) {
    const int last = flown_last();
    const int to = to_waypoint_index;
    if (last < 1 || to < 1 || to > active_plan_last) return;
    std::vector<ProfileEntry>& entries = vertical_profile.entries;
    if (entries.size() < static_cast<std::size_t>(last + 1))
        entries.resize(static_cast<std::size_t>(last + 1));
    for (int k = 0; k <= last; ++k)
        entries[static_cast<std::size_t>(k)].ahead_nm = path_distance_through(k);
    const int through = std::max(to, p.index);
    p.ahead_nm = path_nm_at_legs(last, distance_ahead_to(through) -
                                           route_distance_from(active_plan, p.lat, p.lon, p.index, through));
}

// `index`: the entry at the end of the leg that holds it.
inline void show_tod_at(double lat, double lon, int index = 0) {
    vertical_profile.revision = profile_points_revision;
    vertical_profile.tod.exists = true;
    vertical_profile.tod.index = index;
    vertical_profile.tod.lat = tod_lat = lat;
    vertical_profile.tod.lon = tod_lon = lon;
    measure_as_built_now(vertical_profile.tod);
}

// The climb's T/C likewise; none with `exists` false.
inline void show_toc_at(double lat, double lon, int index, bool exists = true) {
    vertical_profile.revision = profile_points_revision;
    vertical_profile.toc.exists = exists;
    vertical_profile.toc.index = index;
    vertical_profile.toc.lat = toc_lat = lat;
    vertical_profile.toc.lon = toc_lon = lon;
    measure_as_built_now(vertical_profile.toc);
}
