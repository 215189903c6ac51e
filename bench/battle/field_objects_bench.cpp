// The field objects' part of a battle tick: the sample castle's camps, forts and gates ticked
// (UpdateBtlObjs) and the camps' and forts' shots (UpdateBattle) with 32 units of both sides spread
// over the forts' and the camps' reach, every arrow of both rings in flight (so that every volley
// searches a full ring and is refused), against the 100 ms battle tick: the goal is 1 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>

#include "battle/field/btl_arrow_manager.h"
#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle_goals.h"
#include "support/battle_field_world.h"
#include "support/test_heap.h"
#include "support/tuning_params.h"

namespace {

using battle_field_world::CBattleFieldWorld;

constexpr double kTickMs = 100.0;
constexpr double kGoalMs = 1.0;
constexpr int32_t kSquare = 51'200;

struct SRounds {
    double dBestMs = 0.0;
    double dMeanMs = 0.0;
    int64_t nRounds = 0;
};
SRounds s_Rounds;

// Every arrow of both rings started on a long flight.
bool bFillRings(CBtlArrowManager& arrows)
{
    for (int32_t ring = 0; ring < CBtlArrowManager::kRingNum; ++ring) {
        for (int32_t n = 0; n < CBtlArrowManager::kRingSizes[ring]; ++n) {
            if (!arrows.bCreateArrow_1(CNPOINT(70 * kSquare, 70 * kSquare), CNPOINT(180 * kSquare, 180 * kSquare), 0, 1, 0,
                                       static_cast<EBTL_COLOR>(0), static_cast<EArrowType>(0),
                                       static_cast<EArrowEffectInfo>(0), ring)) {
                return false;
            }
        }
    }
    return true;
}

void BM_FieldObjectsTick(benchmark::State& state)
{
    tuning_params::CTuningParams params;
    params.Set(248, 100);  // a shot every tick
    params.Set(176, 1);    // damage factor 0: the units keep their troops over the rounds
    params.Set(564, 2000);
    params.Set(565, 2000);
    CBattleFieldWorld world;
    if (!world.bLoadCastle()) {
        state.SkipWithError("the castle stage cannot be loaded");
        return;
    }
    CTestHeap heap(32u << 20);
    CBtlArrowManager arrows;
    CBtlArrowManager* savedArrows = g_pBtlArrowManager;
    g_pBtlArrowManager = &arrows;
    if (!arrows.bInitialize(heap.pGet()) || !bFillRings(arrows)) {
        g_pBtlArrowManager = savedArrows;
        state.SkipWithError("the arrows cannot be made");
        return;
    }
    CBtlSceneManager& scene = world.Scene();
    scene.SetStateFlags(CBtlSceneManager::kStateRunning);
    scene.SetSideMasks(0x3, 0x3);
    CBtlObjManager& objects = world.Objects();
    // Side 0's units around the forts and side 1's camp, side 1's around side 0's camp, all in reach.
    for (int32_t id = 0; id < CUnitManager::kUnitNum; ++id) {
        CUnitFormation& unit = world.Unit(id);
        const CBtlObjHeadQuarters* camp = objects.pcGetHeadQuartersBySide(id < 16 ? 1 : 0);
        const CNPOINT& centre = id < 16 && id % 2 == 0 ? objects.pcGetFort(id % 4 == 0 ? 0 : 1)->ptGetCenter()
                                                        : camp->ptGetCenter();
        const CNPOINT at(centre.x + (id % 5 - 2) * kSquare, centre.y + (id % 3 - 1) * kSquare);
        unit.SetMilliMeterPos(at);
        world.Commander(id).SetMilliMeterPos(at);
        unit.SetHeiryoku(10'000);
        unit.SetState(CUnitFormation::kUnitNearEnemyHeadQuarters);
        for (int32_t k = 0; k < 3; ++k) {
            unit.SetSoldier(k, &world.Commander(id));
        }
        world.Units().SetUnit(id, &unit);
    }
    objects.pcGetFort(0)->ForceSetBattleSide(static_cast<EBTL_SIDE>(1));
    objects.pcGetFort(1)->ForceSetBattleSide(static_cast<EBTL_SIDE>(1));
    for (int32_t n = 0; n < objects.nGetGateNum(); ++n) {
        objects.pcGetGate(n)->SetUnderAttack(true);
    }
    objects.pcGetHeadQuartersBySide(0)->SetUnderAttack(true);
    objects.pcGetHeadQuartersBySide(1)->SetUnderAttack(true);
    double best = 1e30;
    double total = 0.0;
    int64_t rounds = 0;
    int32_t tick = 0;
    for (auto _ : state) {
        scene.SetTick(++tick);
        const auto begin = std::chrono::steady_clock::now();
        for (int32_t n = 0; n < objects.nGetGateNum(); ++n) {
            objects.pcGetGate(n)->ManagedUpdate();
        }
        for (int32_t n = 0; n < 2; ++n) {
            objects.pcGetFort(n)->ManagedUpdate();
            objects.pcGetHeadQuartersBySide(n)->ManagedUpdate();
        }
        objects.UpdateBattles();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        best = std::min(best, ms);
        total += ms;
        ++rounds;
    }
    state.counters["arrows_in_flight"] = static_cast<double>(arrows.nGetActiveNum(0) + arrows.nGetActiveNum(1));
    s_Rounds = SRounds{best, rounds > 0 ? total / static_cast<double>(rounds) : 0.0, rounds};
    arrows.Destroy();
    g_pBtlArrowManager = savedArrows;
}
BENCHMARK(BM_FieldObjectsTick)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace battle_goals {

void PrintFieldObjectsGoal()
{
    if (s_Rounds.nRounds > 0) {
        std::printf("  goal: the field objects' tick with 32 units and 576 arrows in flight under %.0f ms (of the %.0f ms "
                    "battle tick): %.3f ms fastest, %.3f ms mean over %lld rounds, %s\n",
                    kGoalMs, kTickMs, s_Rounds.dBestMs, s_Rounds.dMeanMs, static_cast<long long>(s_Rounds.nRounds),
                    s_Rounds.dMeanMs < kGoalMs ? "met" : "missed");
    }
}

}  // namespace battle_goals
