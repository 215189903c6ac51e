// The battle AI's step at full armies: a map war on the sample castle stage (its camps, forts, gates,
// AI points and routes, the sample tuning values) between three armies a side, 28 units in all (the
// most a battle fields), both sides run by the strategies the selection chose. Every tick of the battle is timed whole (from the
// end of one tick to the end of the next), and the AI step (every tenth tick) alone, run where the
// unit manager's frame runs it. The program prints, beside their goals, the AI step against the
// 100 ms tick (goal: 2 ms, 2 %), the step spread over its ten-tick cycle, the mean tick, the AI tick
// against the slowest other tick of the cycle, and the node pool's high-water mark.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "support/bench_main.h"
#include "battle/ai/btl_algo_manager.h"
#include "battle/field/btl_path_finder.h"
#include "battle/field/unit_formation.h"
#include "battle/scene/btl_entry.h"
#include "battle/scene/btl_record.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/realm/butai.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/gunzei.h"
#include "rules/quorfunc.h"

#include "battle/ai/castle_battle_fixture.h"
#include "content_builder/sample_content.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kTickMs = 100.0;
constexpr double kStepGoalMs = 2.0;
constexpr int32_t kCycle = 10;
constexpr int32_t kTroops = 3'000;

// What the battles measured.
struct SFigures {
    // Per position in the ten-tick cycle (tick mod 10): the summed whole ticks and their number.
    double adTickMs[kCycle] = {};
    int64_t anTicks[kCycle] = {};
    double dStepMs = 0.0;
    double dStepMaxMs = 0.0;
    int64_t nSteps = 0;
    int32_t nUnits = 0;
    int32_t nPoolHigh = 0;
    uint32_t uiRefused = 0;
    int32_t nBattles = 0;
    int32_t nLastTicks = 0;
};
SFigures s_Figures;

// The realm of two forces, the castle city 2 attacked by three armies of city 1 and defended by three
// of its own, 6, 6 and 2 units: as many as a battle fields (a side's main army takes six of its 16
// slots, two stay free, and its other armies share the other eight), 28 units.
class CFullArmiesBattle : public castle_battle::CCastleBattle {
public:
    bool bStart()
    {
        StartCastle();
        // Officers 30..43 attack, 44..57 defend; each army led by its first.
        const int32_t sizes[3] = {6, 6, 2};
        int32_t officer = 30;
        for (int32_t side = 0; side < 2; ++side) {
            for (int32_t n = 0; n < 3; ++n) {
                const int32_t d = side + 1;
                std::vector<std::pair<int32_t, int32_t>> units;
                for (int32_t k = 0; k < sizes[n]; ++k) {
                    units.emplace_back(officer++, kTroops);
                }
                AddArmy(side * 10 + n, 3 + side + 2 * n, d, d, 2, std::move(units), 2000);
            }
        }
        m_Realm = SaveRealm();
        return true;
    }
    void Stop() { StopCastle(); }
    void TestBody() override {}

    // One battle, its ticks and AI steps added to the figures.
    void Fight(SFigures& figures)
    {
        struct SHook {
            CFullArmiesBattle* pBattle;
            SFigures* pFigures;
            Clock::time_point last;
        } hook{this, &figures, Clock::now()};
        // The AI's own call in the frame is switched off; the order source, called at the same place
        // right after it, runs and times it instead.
        m_Manager.SetEnabled(false);
        m_Units.SetOrderSource(
            [](void* context, int32_t /*step*/) {
                auto* h = static_cast<SHook*>(context);
                CBtlAlgoManager& manager = h->pBattle->m_Manager;
                if (g_pBtlSceneManager == nullptr || g_pBtlSceneManager->nGetTick() % kCycle != 0) {
                    return;
                }
                manager.SetEnabled(true);
                const Clock::time_point begin = Clock::now();
                manager.ManagedUpdate();
                const double ms = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
                manager.SetEnabled(false);
                h->pFigures->dStepMs += ms;
                h->pFigures->dStepMaxMs = std::max(h->pFigures->dStepMaxMs, ms);
                ++h->pFigures->nSteps;
            },
            &hook);
        m_Scene.SetTickObserver(
            [](void* context, CBtlSceneManager& scene) {
                auto* h = static_cast<SHook*>(context);
                const Clock::time_point now = Clock::now();
                const int32_t tick = scene.nGetTick();
                // The first tick's interval holds the battle's creation.
                if (tick > 1) {
                    h->pFigures->adTickMs[tick % kCycle] += std::chrono::duration<double, std::milli>(now - h->last).count();
                    ++h->pFigures->anTicks[tick % kCycle];
                }
                int32_t units = 0;
                for (int32_t id = 0; g_pUnitManager != nullptr && id < CUnitManager::kUnitNum; ++id) {
                    const CUnitFormation* unit = g_pUnitManager->pcGetUnit(id);
                    units += unit != nullptr && unit->isCreated() && !unit->isOutOfPlay() ? 1 : 0;
                }
                h->pFigures->nUnits = std::max(h->pFigures->nUnits, units);
                h->last = Clock::now();
            },
            &hook);
        RestoreRealm();
        int32_t seed = 1;
        nQuorRand(&seed);
        CBtlRecord::Initialize();
        doBattleMain(m_aeArmies, m_aePlans, -1, -1, 0, content_builder::kSampleCastleStage, 1, 0, 0);
        m_Scene.SetTickObserver(nullptr, nullptr);
        m_Units.SetOrderSource(nullptr, nullptr);
        m_Manager.SetEnabled(true);
        figures.nPoolHigh = std::max(figures.nPoolHigh, m_Pool.nGetHighWater());
        figures.uiRefused += m_Pool.uiGetExhaustedCount();
        figures.nLastTicks = m_Scene.nGetTick();
        ++figures.nBattles;
    }

private:
    // The realm's records the battles change (losses, fallen officers, a captured city), put back
    // before each battle.
    struct SRealm {
        std::vector<uint8_t> image;
    };
    static SRealm SaveRealm()
    {
        SRealm realm;
        realm.image.resize(g_GameData.uiGetSaveImageSize());
        if (g_GameData.SaveSaveDataToMemory(realm.image.data(), static_cast<uint32_t>(realm.image.size())) !=
            realm.image.size()) {
            realm.image.clear();
        }
        return realm;
    }
    void RestoreRealm() const
    {
        if (!m_Realm.image.empty()) {
            g_GameData.LoadSaveDataFromMemory(m_Realm.image.data(), static_cast<uint32_t>(m_Realm.image.size()));
        }
    }

    SRealm m_Realm;
};

void BM_BattleAiStepAtFullArmies(benchmark::State& state)
{
    CFullArmiesBattle battle;
    if (!battle.bStart()) {
        state.SkipWithError("the battle cannot be set up");
        return;
    }
    s_Figures = SFigures{};
    for (auto _ : state) {
        battle.Fight(s_Figures);
    }
    battle.Stop();
    state.counters["units"] = s_Figures.nUnits;
    state.counters["ai_steps"] = static_cast<double>(s_Figures.nSteps);
    state.counters["pool_high"] = s_Figures.nPoolHigh;
}
BENCHMARK(BM_BattleAiStepAtFullArmies)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    if (!bench_main::bRunBenchmarks(&argc, argv)) {
        return 1;
    }
    const SFigures& f = s_Figures;
    if (f.nSteps == 0) {
        return 0;
    }
    double ticks = 0.0;
    int64_t count = 0;
    double slowestOther = 0.0;
    for (int32_t k = 0; k < kCycle; ++k) {
        ticks += f.adTickMs[k];
        count += f.anTicks[k];
        if (k != 0 && f.anTicks[k] > 0) {
            slowestOther = std::max(slowestOther, f.adTickMs[k] / static_cast<double>(f.anTicks[k]));
        }
    }
    const double step = f.dStepMs / static_cast<double>(f.nSteps);
    const double mean = count > 0 ? ticks / static_cast<double>(count) : 0.0;
    const double aiTick = f.anTicks[0] > 0 ? f.adTickMs[0] / static_cast<double>(f.anTicks[0]) : 0.0;
    std::printf("  goal: the battle AI step at full armies (%d units on the castle stage, %d battles of %d ticks) "
                "under %.0f ms, %.0f %% of the %.0f ms tick: %.3f ms (%.3f %%), slowest %.3f ms, over %lld steps, %s\n",
                f.nUnits, f.nBattles, f.nLastTicks, kStepGoalMs, kStepGoalMs / kTickMs * 100.0, kTickMs, step,
                step / kTickMs * 100.0, f.dStepMaxMs, static_cast<long long>(f.nSteps),
                step < kStepGoalMs ? "met" : "missed");
    std::printf("  goal: the AI step spread over its ten-tick cycle under %.1f %% of the tick: %.4f %%, %s\n",
                kStepGoalMs / kTickMs / kCycle * 100.0, step / kTickMs / kCycle * 100.0,
                step / kCycle < kStepGoalMs / kCycle ? "met" : "missed");
    std::printf("  the battle tick whole at full armies: mean %.3f ms (%.3f %% of the tick); the AI tick (tick mod 10 = 0, "
                "with the reach pass) %.3f ms, %.2fx of the slowest other tick (%.3f ms), the AI step %.0f %% of it\n",
                mean, mean / kTickMs * 100.0, aiTick, slowestOther > 0.0 ? aiTick / slowestOther : 0.0, slowestOther,
                aiTick > 0.0 ? step / aiTick * 100.0 : 0.0);
    std::printf("  goal: the node pool's high-water mark at full armies under half its %d nodes: %d, %u refused, %s\n",
                CFocusableObjNodePool::kNodeNum, f.nPoolHigh, f.uiRefused,
                f.nPoolHigh < CFocusableObjNodePool::kNodeNum / 2 && f.uiRefused == 0 ? "met" : "missed");
    return 0;
}
