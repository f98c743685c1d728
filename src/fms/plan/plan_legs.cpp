/*
 * Walks a route plan by index to find the entries the aircraft flies to, skipping markers and
 * merging a fix listed again at the same spot, and measures great-circle legs between those
 * entries. previous_place and next_place do the scanning; the leg, flown-entry and distance
 * lookups build on them, and out-of-range indices read as no place.
 */
#include "fms/plan/plan_legs.h"

#include "fms/math/nav_math.h"
#include "fms/plan/holds.h"
#include "fms/plan/route_walk.h"

#include <algorithm>

void make_marker(RouteWaypoint& w, EntryKind k) {
    w.ident = marker_text(k);
    // A placed gap is stored as Gap; entry_kind reads it back as PlacedGap because its position is
    // nonzero.
    w.marker = k == EntryKind::PlacedGap ? EntryKind::Gap : k;
}

int previous_place(const RoutePlan& plan, int i) {
    // The scan starts just below i, capped so that an i past the last slot starts at
    // kPlanLastIndex.
    for (int p = std::min(i, kPlanLastIndex + 1) - 1; p >= 0; --p)
        if (is_place(plan[p])) return p;
    return -1;
}

int next_place(const RoutePlan& plan, int i, int last) {
    for (int p = std::max(i, 0); p <= last && p <= kPlanLastIndex; ++p)
        if (is_place(plan[p])) return p;
    return -1;
}

bool same_place(const RoutePlan& plan, int a, int b) {
    // An out-of-range index never matches, so the leg walks stop there.
    if (a < 0 || b < 0 || a > kPlanLastIndex || b > kPlanLastIndex) return false;
    double d = 0.0, c = 0.0;
    gc_dist_course(plan[a].lat, plan[a].lon, plan[b].lat, plan[b].lon, &d, &c);
    // A hold's fix flies its pattern there: a turn of its own.
    return d < kSamePlaceNm && hold_mark(plan, a) == 0 && hold_mark(plan, b) == 0;
}

int leg_out_place(const RoutePlan& plan, int i, int last) {
    int p = next_place(plan, i + 1, last);
    // Skips the later listings of i's own place; when nothing follows them, p stays on the last of
    // them instead of -1.
    while (p >= 0 && same_place(plan, i, p)) {
        const int q = next_place(plan, p + 1, last);
        if (q < 0) break;
        p = q;
    }
    return p;
}

int leg_in_place(const RoutePlan& plan, int i) {
    int p = previous_place(plan, i);
    // Never steps past the first place: when only listings of i's place lie before it, the
    // earliest of them is kept.
    while (p >= 0 && same_place(plan, i, p) && previous_place(plan, p) >= 0)
        p = previous_place(plan, p);
    return p;
}

int flown_place(const RoutePlan& plan, int i, int last) {
    if (is_place(plan[i])) return i;
    int p = next_place(plan, i + 1, last);
    // A placed discontinuity is flown to the fix it stands on.
    if (!is_unflown(plan[i])) return p >= 1 ? p : i;
    // An unflown entry with nothing after it falls back to the place before it; p >= 1 keeps the
    // origin at index 0 from being chosen.
    if (p < 1) p = previous_place(plan, i);
    return p >= 1 ? p : i;
}

int place_at_or_before(const RoutePlan& plan, int i) {
    if (is_place(plan[i])) return i;
    const int p = previous_place(plan, i);
    return p >= 0 ? p : i;
}

double leg_into_nm(const RoutePlan& plan, int i, double* course) {
    double d = 0.0, c = 0.0;
    const int from = previous_place(plan, i);
    if (from >= 0 && is_place(plan[i]))
        gc_dist_course(plan[from].lat, plan[from].lon, plan[i].lat, plan[i].lon, &d, &c);
    if (course != nullptr) *course = c;
    return d;
}

double route_distance_from(const RoutePlan& plan, double lat, double lon, int first, int to) {
    double sum = 0.0;
    // Each leg starts where the last one ended, beginning at the given position.
    for_each_route_stop(plan, first, to, true, [&](const RouteStop& s) {
        double d = 0.0, c = 0.0;
        gc_dist_course(lat, lon, s.waypoint.lat, s.waypoint.lon, &d, &c);
        sum += d;
        lat = s.waypoint.lat;
        lon = s.waypoint.lon;
    });
    return sum;
}
