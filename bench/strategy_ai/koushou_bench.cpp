// Negotiation contents on a full realm: the offer list, the choice of a demand and an offer, and the
// computer negotiator's whole choice from an envoy's purpose, for every ordered pair of the realm's
// forces (of 40 slots). The list sizes are reported beside the times (largest and average list), since
// the list's two exchange sorts grow with the square of its length.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "gamedata/action_unit.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/force.h"
#include "rules/quorfunc_gaikou_eval.h"
#include "rules/realm_lookup.h"
#include "shell/game_system.h"
#include "strategy/ai/strategy_algo_util.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/diplomacy/gaikou_com.h"
#include "support/full_realm_bench_env.h"

namespace {

using full_realm_bench::FullRealmEnv;

// Puts the global game data back to the saved full realm. Each benchmark calls it once before its
// timing loop, so it starts from the image and not from records an earlier benchmark wrote, while
// all iterations of one run share the realm loaded here. When the load fails the game object has
// already been replaced, and the caller must stop.
bool bLoadKoushouRealm() {
    const std::vector<uint8_t>& image = FullRealmEnv().FullImage();
    *pGetGame() = CGame();
    if (!g_GameData.LoadSaveDataFromMemory(image.data(), static_cast<uint32_t>(image.size()))) {
        return false;
    }
    g_GameData.Initialize();
    g_CommitJournal.Clear();
    return true;
}

// Collects the forces the lookup accepts, in slot order, leaving out slots that give null. Call it
// after the realm is loaded, because the lookup judges the game data as it stands at that moment.
std::vector<CForce*> KoushouForces() {
    std::vector<CForce*> forces;
    for (int32_t f = 0; f < CForce::kForceNum; ++f) {
        if (CForce* force = realm_lookup::pcValidForce(static_cast<EForce>(f)); force != nullptr) {
            forces.push_back(force);
        }
    }
    return forces;
}

// One iteration covers all ordered pairs, so the reported time is for a whole pass; divide it by
// the "pairs" counter for the cost of one list.
void BM_ListUpTeijiNaiyouEveryPair(benchmark::State& state) {
    if (!FullRealmEnv().bReady() || !bLoadKoushouRealm()) {
        state.SkipWithError("the full realm could not be set up");
        return;
    }
    const std::vector<CForce*> forces = KoushouForces();
    // The list call receives bare pointers and not the vectors' sizes, so both buffers get the
    // full maximum length up front. Making them here also keeps their allocation out of the timed
    // loop.
    std::vector<EGaikouNaiyou> kinds(CStrategyAlgoUtil::kTeijiNaiyouMax);
    std::vector<int32_t> amounts(CStrategyAlgoUtil::kTeijiNaiyouMax);
    const EGaikouNaiyou demandKind = GAIKOU_NAIYOU_GOLD;
    const int32_t demandAmount = 5'000;
    int64_t largest = 0;
    int64_t total = 0;
    int64_t lists = 0;
    for (auto _ : state) {
        for (CForce* presenter : forces) {
            for (CForce* other : forces) {
                // A force does not negotiate with itself; A with B and B with A both run, as two
                // separate pairs.
                if (presenter == other) {
                    continue;
                }
                int32_t count = 0;
                CForce* o = other;
                CStrategyAlgoUtil::bListUpTeijiNaiyou(kinds.data(), amounts.data(), count, 0, nullptr, nullptr, 0,
                                                      demandKind, demandAmount, presenter, o, nullptr, 100, 1);
                // These three figures run on over all iterations. Total and lists grow together,
                // so the average does not depend on the iteration count: 3 forces give 6 lists a
                // pass, and 10 passes totalling 1,200 entries over 60 lists average 20.
                largest = count > largest ? count : largest;
                total += count;
                ++lists;
            }
        }
    }
    // 40 forces would give 40 * 39 = 1,560 pairs. With no force the unsigned subtraction wraps,
    // but the product is still 0.
    state.counters["pairs"] = static_cast<double>(forces.size() * (forces.size() - 1));
    state.counters["largest_list"] = static_cast<double>(largest);
    state.counters["average_list"] = lists > 0 ? static_cast<double>(total) / static_cast<double>(lists) : 0.0;
}
BENCHMARK(BM_ListUpTeijiNaiyouEveryPair)->Unit(benchmark::kMillisecond);

void BM_DecideAlgoKoushouConditionEveryPair(benchmark::State& state) {
    if (!FullRealmEnv().bReady() || !bLoadKoushouRealm()) {
        state.SkipWithError("the full realm could not be set up");
        return;
    }
    const std::vector<CForce*> forces = KoushouForces();
    int64_t found = 0;
    for (auto _ : state) {
        // Starts again in each pass, so "settled" is the count of the last pass and not a sum over
        // iterations.
        found = 0;
        for (CForce* self : forces) {
            CPerson* envoy = realm_lookup::pcValidPerson(self->eGetSovereign());
            for (CForce* other : forces) {
                if (self == other) {
                    continue;
                }
                CForce* o = other;
                // Fresh zeroed results for each pair, so nothing carries over from the pair
                // before.
                EGaikouNaiyou demandKind{}, offerKind{};
                int32_t demandAmount = 0, offerAmount = 0;
                found += CStrategyAlgoUtil::bDecideAlgoKoushouCondition(self, envoy, GAIKOU_NAIYOU_GOLD, nullptr, 0, o,
                                                                        nullptr, nullptr, 0, demandKind, demandAmount,
                                                                        offerKind, offerAmount, -1, 0, 1)
                             ? 1
                             : 0;
            }
        }
    }
    state.counters["pairs"] = static_cast<double>(forces.size() * (forces.size() - 1));
    state.counters["settled"] = static_cast<double>(found);
}
BENCHMARK(BM_DecideAlgoKoushouConditionEveryPair)->Unit(benchmark::kMillisecond);

// The envoy of each force (its sovereign, in the last action-unit slot) with the purpose of the
// argument (0 alliance, 5 goods) toward every other force.
void BM_DecideComKoushouNaiyouEveryPair(benchmark::State& state) {
    if (!FullRealmEnv().bReady() || !bLoadKoushouRealm()) {
        state.SkipWithError("the full realm could not be set up");
        return;
    }
    const std::vector<CForce*> forces = KoushouForces();
    const int32_t purpose = static_cast<int32_t>(state.range(0));
    // The record and the unit below are taken from the same last slot: the loop sets the envoy's
    // fields through the record and hands the unit to the decision.
    SActionUnitSaveData* record =
        g_GameData.cGetActionUnitElement()->pGetRecord(static_cast<uint32_t>(CActionUnit::kActionUnitNum - 1));
    CActionUnit* unit = g_GameData.cGetActionUnitElement()->pcGetActionUnit(
        static_cast<EActionUnit>(CActionUnit::kActionUnitNum - 1));
    int64_t chosen = 0;
    for (auto _ : state) {
        chosen = 0;
        for (CForce* self : forces) {
            // District and person depend only on the acting force, so they are written once for
            // all its targets.
            record->Set<SActionUnitSaveData::kDistrict>(self->eGetSovereignDistrict());
            record->SetAt<SActionUnitSaveData::kPerson>(0, self->eGetSovereign());
            for (CForce* other : forces) {
                if (self == other) {
                    continue;
                }
                // Written again before each call, so every target starts from the same purpose
                // whatever the previous call left in the field.
                record->Set<SActionUnitSaveData::kPurpose>(purpose);
                CGaikouYouken offers;
                CGaikouYouken refused;
                EGaikouNaiyou demandKind{}, tributeKind{};
                int32_t demandValue = 0, tributeValue = 0;
                chosen += DecideComKoushouNaiyou(unit, self, other, offers, refused, demandKind, demandValue,
                                                 tributeKind, tributeValue, -1)
                              ? 1
                              : 0;
            }
        }
    }
    state.counters["pairs"] = static_cast<double>(forces.size() * (forces.size() - 1));
    state.counters["chosen"] = static_cast<double>(chosen);
}
// The two arguments run as separate benchmarks, and each loads the realm anew.
BENCHMARK(BM_DecideComKoushouNaiyouEveryPair)->Arg(0)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace
