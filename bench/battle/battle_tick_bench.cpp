// The battle tick at full armies: 32 units of 26,000 troops each at formation size 0, both sides
// engaged in one area of a synthetic open map with both headquarters, six forts and four gates
// standing, run through the unit manager's tick (relations, movement, collisions, combat, states).
// The mean tick over the ten-tick cycle and the reach tick alone (every tenth, soldier against
// soldier) are printed as ratios to the 100 ms tick; the goals are 1 % and 5 %.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>

#include "battle/field/focusable_obj_list.h"
#include "battle/field/focusable_obj_node_pool.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_formation_def.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_src.h"
#include "battle_goals.h"
#include "content_builder/btl_formation_content.h"
#include "core/fs/input_stream.h"
#include "support/battle_field_world.h"
#include "support/test_heap.h"
#include "support/tuning_params.h"

namespace {

using battle_field_world::CBattleFieldWorld;

constexpr double kTickMs = 100.0;
// Shares of kTickMs, so the limits are 0.01 * 100 = 1 ms for the mean tick and 0.05 * 100 = 5 ms
// for the reach tick.
constexpr double kMeanGoal = 0.01;
constexpr double kReachGoal = 0.05;
constexpr int32_t kTroops = 26'000;
// One benchmark iteration runs this many ticks, so each iteration holds exactly one reach tick and
// the means can be taken per cycle.
constexpr int32_t kCycle = 10;

struct SResult {
    double dMeanMs = 0.0;
    double dReachMs = 0.0;
    int64_t nCycles = 0;
};
// Replaced as a whole at the end of each completed run, so the last one is printed. A run that
// stops on an error leaves it alone, and nCycles of 0 means there is nothing to print.
SResult s_Result;

// Builds the sample formation tables in memory and reads them back through the game's own stream
// readers, cells before counts. The first step that fails ends the chain with false; clearing the
// tables is left to the caller.
bool bLoadFormations()
{
    const content_builder::SFormationTables tables = content_builder::MakeSampleFormations();
    const content_builder::Bytes cells = content_builder::BuildFormationCellFile(tables);
    const content_builder::Bytes counts = content_builder::BuildFormationCountFile(tables);
    ovra::CByteArrayInputStream stream;
    if (!stream.Open(cells.data(), 0, static_cast<uint32_t>(cells.size())) ||
        !unit_formation_def::bReadCells(&stream, static_cast<uint32_t>(cells.size())) ||
        !stream.Open(counts.data(), 0, static_cast<uint32_t>(counts.size())) ||
        !unit_formation_def::bReadCounts(&stream, static_cast<uint32_t>(counts.size()))) {
        return false;
    }
    unit_formation_def::BuildFrontRank();
    return true;
}

void BM_BattleTick(benchmark::State& state)
{
    tuning_params::CTuningParams params;
    // Only the first entry names std::pair: the element type of the list is deduced from it, and
    // the braced entries after it convert to that type.
    for (const auto& [id, value] : {std::pair{212, 100}, {213, 300}, {247, 200}, {214, 100}, {249, 10}, {179, 2'000'000},
                                    {229, 1'000}, {216, 100}, {217, 100}, {218, 20}, {174, 1'000}}) {
        params.Set(id, value);
    }
    CBattleFieldWorld world;
    CTestHeap heap(64u << 20);
    CFocusableObjNodePool pool;
    // The global is pointed at the local pool for the run and must be put back before this
    // function returns, or it would point at a dead object.
    CFocusableObjNodePool* savedPool = g_pFocusableObjNodePool;
    g_pFocusableObjNodePool = &pool;
    CUnitManager& units = world.Units();
    // Shared by every exit after the global has been replaced. The units are destroyed while their
    // pool still exists, then the pool, and then the earlier pointer returns.
    const auto end = [&] {
        units.Destroy();
        pool.Destroy();
        g_pFocusableObjNodePool = savedPool;
        unit_formation_def::Clear();
    };
    if (!pool.bCreate(heap.pGet()) || !world.bBuild() || !units.bCreate(heap.pGet()) || !bLoadFormations()) {
        end();
        state.SkipWithError("the battle field cannot be made");
        return;
    }
    // Every node outside the castle: open field, every unit visible.
    for (int32_t y = 0; y < 128; ++y) {
        for (int32_t x = 0; x < 128; ++x) {
            // The flag is added with OR, so whatever else the node's flags hold is kept.
            world.Node(x, y).uiFlags |= SBtlPathNode::kFlagOutsideCastle;
        }
    }
    world.PutHeadQuarters(0, CNPOINT(64 + 10, 64 + 60));
    world.PutHeadQuarters(1, CNPOINT(64 + 110, 64 + 60));
    for (int32_t n = 0; n < CBtlObjManager::kFortNum; ++n) {
        // Even numbers go to side 0 and odd ones to side 1, so the forts are split evenly along
        // the row.
        world.PutFort(n, CNPOINT(64 + 20 + n * 15, 64 + 20), n % 2, 1'000);
    }
    for (int32_t n = 0; n < CBtlObjManager::kGateNum; ++n) {
        world.PutGate(n, CNPOINT(64 + 30 + n * 20, 64 + 100), 1'000);
    }
    // Two lines of sixteen face each other across one area, each unit attacking the one opposite.
    static CUnitSrc sources[CUnitManager::kUnitNum];
    for (int32_t id = 0; id < CUnitManager::kUnitNum; ++id) {
        // The array is static because its addresses are handed to the units; each run writes the
        // same values into it again.
        CUnitSrc& source = sources[id];
        source.ePerson = static_cast<EPerson>(100 + id);
        source.eHeika = static_cast<EHeika>(0);
        source.nHeiryoku = kTroops;
        source.nEndurancePercent = 100;
        source.nTousotsu = 70;
        source.nBuryoku = 70;
        source.nChiryoku = 70;
        // Ids 0 to 15 are side 0 and 16 to 31 side 1. Both sides fill the same four by four grid
        // with a spacing of 6, side 1 shifted by 3 in x: unit 5 stands at (56, 56) and its
        // opponent 21 at (59, 56), so the sides interleave.
        const int32_t side = id < 16 ? 0 : 1;
        const int32_t row = id % 16;
        const CNPOINT at = CBattleFieldWorld::ptCentre(50 + (row % 4) * 6 + side * 3, 50 + (row / 4) * 6);
        if (!units.bCreateFormation(static_cast<uint32_t>(id), &source, side, side * 10, 0) ||
            !units.bInitializePosition(static_cast<uint32_t>(id), at, CNPOINT(side == 0 ? 32'768 : -32'768, 0))) {
            end();
            state.SkipWithError("the units cannot be made");
            return;
        }
    }
    // A second pass, because unit 0 needs unit 16 as its enemy and that one does not exist until
    // the first loop is through.
    for (int32_t id = 0; id < CUnitManager::kUnitNum; ++id) {
        CUnitFormation* unit = units.pcGetUnit(id);
        CUnitFormation* enemy = units.pcGetUnit(id < 16 ? id + 16 : id - 16);
        unit->rGetStateStack().Push(UNIT_STATE_ATTACK, nullptr, enemy, enemy, 0);
    }
    double total = 0.0;
    double reach = 0.0;
    int64_t cycles = 0;
    // Runs on across iterations and is not reset: they start at ticks 0, 10, 20, so the reach tick
    // is the first of each.
    int32_t tick = 0;
    for (auto _ : state) {
        for (int32_t k = 0; k < kCycle; ++k, ++tick) {
            // Each tick is timed by itself because the benchmark's own time also covers the refill
            // of the troops below.
            const auto begin = std::chrono::steady_clock::now();
            units.UpdateUnitsTick(tick);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
            total += ms;
            // The reach tick is counted in the total as well, so the mean covers all ten ticks.
            if (tick % kCycle == 0) {
                reach += ms;
            }
        }
        ++cycles;
        // Losses are made good after each cycle, outside the timed part, so that later cycles
        // still measure full armies.
        for (int32_t id = 0; id < CUnitManager::kUnitNum; ++id) {
            units.pcGetUnit(id)->SetHeiryoku(kTroops);
        }
    }
    state.counters["figures"] = static_cast<double>(units.pcGetUnit(0)->nGetFormationCount());
    int32_t contacts = 0;
    for (int32_t id = 0; id < CUnitManager::kUnitNum; ++id) {
        // A sum over the units' own lists: two units that list each other count as 2. A figure of
        // 0 would show that the armies never met.
        contacts += units.pcGetUnit(id)->pcGetUnitList(CUnitFormation::UNIT_LIST_CONTACT)->nGetCount();
    }
    state.counters["units_in_contact"] = static_cast<double>(contacts);
    // With 20 cycles the total is divided by 200 ticks and the reach sum by 20. The checks avoid a
    // division by zero when no cycle ran.
    s_Result = SResult{cycles > 0 ? total / static_cast<double>(cycles * kCycle) : 0.0,
                       cycles > 0 ? reach / static_cast<double>(cycles) : 0.0, cycles};
    // Comes last, since the counters above still read the units.
    end();
}
BENCHMARK(BM_BattleTick)->Unit(benchmark::kMillisecond);

}  // namespace

namespace battle_goals {

// Both limits must be kept for "met", and strictly: a mean of 0.8 ms (0.80 %) with a reach tick of
// 5.2 ms (5.20 %) is printed as missed.
void PrintBattleTickGoal()
{
    if (s_Result.nCycles > 0) {
        std::printf("  goal: the battle tick at full armies (32 units of %d troops engaged in one area) under %.0f %% of "
                    "the %.0f ms tick on average, the reach tick under %.0f %%: mean %.3f ms (%.2f %%), reach tick "
                    "%.3f ms (%.2f %%) over %lld ten-tick cycles, %s\n",
                    kTroops, kMeanGoal * 100.0, kTickMs, kReachGoal * 100.0, s_Result.dMeanMs,
                    s_Result.dMeanMs / kTickMs * 100.0, s_Result.dReachMs, s_Result.dReachMs / kTickMs * 100.0,
                    static_cast<long long>(s_Result.nCycles),
                    s_Result.dMeanMs < kMeanGoal * kTickMs && s_Result.dReachMs < kReachGoal * kTickMs ? "met" : "missed");
    }
}

}  // namespace battle_goals
