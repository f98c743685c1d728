// Random key sequences on the three control units, the plan-state rules
// checked after every step. Fixed seeds run in the suite; `make fuzz` runs
// fresh seeds for FUZZ_SECONDS (PLAN_KEYS_SECONDS) through the disabled hunt,
// and PLAN_KEYS_SEED replays one seed.
#include "plan_keys_fixture.h"

#include "test_environment_reset.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace {

constexpr int kStepsPerSeed = 400;

int env_int(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::atoi(text) : fallback;
}

// Seeds run past 2^31: read whole, not through an int.
unsigned env_seed(const char* name, unsigned fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? static_cast<unsigned>(std::strtoul(text, nullptr, 10))
                                            : fallback;
}

} // namespace

class PlanStateKeys : public PlanKeys, public ::testing::WithParamInterface<unsigned> {};

TEST_P(PlanStateKeys, EveryStepKeepsThePlanStateSound) {
    run_seed(GetParam(), kStepsPerSeed);
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, PlanStateKeys, ::testing::Range(1u, 9u));
// Seeds the hunt once failed: a route that ends at a fix listed on RTE LEGS;
// the GNS DIRECT list's copy of a route begun after NEW FPL, taken by EXEC
// for a new plan that kept the MCU's cursor at its index; an origin typed in
// the air over a change that held a hold of its own; a fix ahead typed on a
// DIRECT page left open while a route was loaded over its view; DIRECT pressed
// on the frame a route the MCU asked for loads; a route saved with its
// approach and a STAR's other runway; procedure choices: a runway changed
// inside the STAR (twice in one change), a STAR after a GNS direct-to, an
// approach on final for the other runway, a gap the LEGS page left before an
// approach, a SID on a new plan with no destination, an approach let go by a
// runway, a route begun anew after a loaded file's approach, an approach on
// a plan that ends at its SID, a STAR split by a deleted leg, and a new
// destination typed with the TO on the old one, the STAR behind it flown,
// and a SID chosen in the air after a direct-to the field; a route saved with
// its first leg deleted, put in place on the GNS; an approach saved with a
// direct-to's start after its final fix; an approach chosen in the air whose
// first fix the STAR flown passed under the same name; a route saved after a
// direct-to to a fix of the approach before its final fix, and one saved
// with that final fix deleted; an approach flown, then let go on the GNS by a
// STAR for another runway; the TO deleted with the aircraft on the leg out
// of the fix after it, more than 10 NM past that fix; LNAV engaged on the
// leg out of the TO, far past it, over a turn of more than 90 degrees (at
// HHOOD, PWT and TIETN); a direct-to the field from over it, heading away,
// flown round to it with the T/D laid back past the route's start; a route
// saved after a GNS fix put in front of its STAR left the STAR's legs
// ordinary, the last of them where the approach begins; a direct-to the
// field parked on it, its T/D on the way round flown once airborne; a SID
// chosen on the SMITHS after an MCU direct-to ended its change, the copy of
// the flown plan taken with the pages' cursor naming no route.
INSTANTIATE_TEST_SUITE_P(FoundSeeds, PlanStateKeys,
                         ::testing::Values(2517939768u, 1394139104u, 375190183u, 2462684978u, 1366682634u,
                                           1841039854u, 2526190333u, 2717838051u, 3887354461u, 2209733743u,
                                           3242278411u, 3066129816u, 4021357958u, 400923281u, 2918925411u,
                                           4013287725u, 30542979u, 1551211258u, 416628131u, 204340824u,
                                           1531395328u, 3681284826u, 2360741990u, 778267151u, 4062602340u,
                                           3061479790u, 3564507389u, 3300000005u, 1100000264u, 2200000466u,
                                           4150000533u, 4200000498u, 593333178u, 3361117603u));

class PlanStateHunt : public PlanKeysTest {};

// One seed again, as a failing run named it.
TEST_F(PlanStateHunt, DISABLED_ReplaySeed) {
    run_seed(env_seed("PLAN_KEYS_SEED", 1), env_int("PLAN_KEYS_STEPS", kStepsPerSeed));
}

// Fresh seeds until the time is up; the first fault ends the hunt. A hunt
// that failed runs again in the same order from PLAN_KEYS_FIRST, which its
// last line named.
TEST_F(PlanStateHunt, DISABLED_RandomSeeds) {
    const auto end =
        std::chrono::steady_clock::now() + std::chrono::seconds(env_int("PLAN_KEYS_SECONDS", 60));
    unsigned seed =
        env_seed("PLAN_KEYS_FIRST",
                 static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count()));
    const unsigned first = seed;
    int seeds = 0;
    while (std::chrono::steady_clock::now() < end && !HasFailure()) {
        if (seeds++ > 0) restart();
        run_seed(seed++, kStepsPerSeed);
    }
    std::printf("%d seeds of %d steps from seed %u\n%s\n", seeds, kStepsPerSeed, first, reached().c_str());
}

// A failing seed's script cut down to the steps that still give its fault.
TEST_F(PlanStateHunt, DISABLED_ShortenSeed) {
    std::vector<std::string> script;
    const std::string fault =
        seed_script(env_seed("PLAN_KEYS_SEED", 1), env_int("PLAN_KEYS_STEPS", kStepsPerSeed), script);
    ASSERT_FALSE(fault.empty()) << "the seed gives no fault";
    const std::string kind = fault.substr(0, fault.find_first_of("0123456789"));
    for (std::size_t chunk = script.size() / 2; chunk >= 1; chunk /= 2)
        for (std::size_t start = 0; start < script.size();) {
            std::vector<std::string> shorter = script;
            shorter.erase(shorter.begin() + static_cast<long>(start),
                          shorter.begin() + static_cast<long>(std::min(script.size(), start + chunk)));
            restart();
            const std::string f = script_fault(shorter);
            if (!f.empty() && f.substr(0, f.find_first_of("0123456789")) == kind)
                script = shorter;
            else
                start += chunk;
        }
    restart();
    std::string text = script_fault(script) + "\n";
    for (const std::string& line : script)
        text += line + "\n";
    std::printf("%s", text.c_str());
}
