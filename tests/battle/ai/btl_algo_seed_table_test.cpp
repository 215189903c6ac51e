// The battle AI fighting whole battles: a battle of two armies on the sample castle stage fought as a
// map war for 40 fixed seeds (the game's key, which every keyed draw of the battle follows) with both
// sides run by the strategies the selection chose, and two seeds with each strategy forced at battle
// start, one row per seed in the two seed table goldens (with the strategy changes, plans and tactics
// used) and the totals of each section; the same battle against a side that gives no orders (the attacker
// breaking gates from the west and from the south) and against the old stand-in rule, as win counts;
// no node of the battle's pool refused on the way, and the pool's busiest moment with as many units as
// the field takes leaving half of it free.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "battle/ai/algo_fixture.h"
#include "battle/ai/castle_battle_fixture.h"
#include "battle/ai/least_rule_strategy.h"
#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/presentation/btl_direction_base.h"
#include "battle/scene/btl_entry.h"
#include "battle/scene/btl_record.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/butai.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/gunzei.h"

#include "battle/battle_fixture.h"
#include "battle/field/text_golden.h"
#include "content_builder/sample_content.h"

namespace algo_seed_test {
namespace {

constexpr int32_t kSeedNum = 40;
constexpr int32_t kForcedSeedNum = 2;

// A strategy that gives no orders at all.
class CSilent : public CBtlAlgoCommon {
public:
    void UpdateEach(EBTL_SIDE /*side*/) override {}
    void UpdateActiveList(EBTL_SIDE /*side*/) override {}
    void ExecUnitReflex(EBTL_SIDE /*side*/) override {}
    void ExecSenpou(EBTL_SIDE /*side*/) override {}
};

// The records of the first n ids of a realm element, kept to be put back.
template <class Element>
class CRecordCopy {
public:
    using Record = std::remove_pointer_t<decltype(std::declval<Element&>().pGetRecord(0u))>;
    CRecordCopy(Element* element, uint32_t n) : m_pElement(element)
    {
        for (uint32_t i = 0; i < n; ++i) {
            if (const Record* r = element->pGetRecord(i)) {
                m_Records.emplace_back(i, *r);
            }
        }
    }
    void Restore() const
    {
        for (const auto& [i, r] : m_Records) {
            *m_pElement->pGetRecord(i) = r;
        }
    }

private:
    Element* m_pElement;
    std::vector<std::pair<uint32_t, Record>> m_Records;
};

// The realm as the battles find it: each battle's settlement (losses, fallen officers, a captured
// city) is undone before the next.
struct SRealmCopy {
    static constexpr uint32_t kIds = 64;
    CRecordCopy<CGunzeiElement> armies{g_GameData.cGetGunzeiElement(), kIds};
    CRecordCopy<CButaiElement> troops{g_GameData.cGetButaiElement(), kIds};
    CRecordCopy<CCityElement> cities{g_GameData.cGetCityElement(), kIds};
    CRecordCopy<CPersonElement> officers{g_GameData.cGetPersonElement(), kIds};
    CRecordCopy<CDistrictElement> districts{g_GameData.cGetDistrictElement(), kIds};
    CRecordCopy<CForceElement> forces{g_GameData.cGetForceElement(), kIds};

    void Restore() const
    {
        armies.Restore();
        troops.Restore();
        cities.Restore();
        officers.Restore();
        districts.Restore();
        forces.Restore();
    }
};

struct SRow {
    int32_t nSeed = 0;
    uint32_t auiAlgo[2] = {};
    int32_t nWinner = -1;
    int32_t nReason = 0;
    int32_t nTicks = 0;
    int32_t nTactics = 0;
    int32_t nChanges = 0;
    int32_t nPlans = 0;
    // The most nodes of the battle's pool in use at once, and the nodes it refused.
    int32_t nPoolHigh = 0;
    uint32_t uiRefused = 0;
    // The most units on the field at once.
    int32_t nUnits = 0;
    // The gates facing south broken by the end (bits by gate index).
    uint32_t uiBrokenSouth = 0;
    // The enemy soldiers each side's units removed.
    int32_t anKills[2] = {};
};

// What the AI did in one battle: tactics and secret plans sent, strategy changes.
struct SCounts {
    int32_t nTactics = 0;
    int32_t nPlans = 0;
    int32_t nChanges = 0;
};

class BtlAlgoSeedTest : public castle_battle::CCastleBattle {
protected:
    void SetUp() override
    {
        StartCastle();
        // The besieger brings about twice the garrison's soldiers, as a siege of a castle with its gates
        // standing takes.
        AddArmy(0, 3, 1, 1, 2, {{11, 4000}, {12, 4000}, {13, 4000}}, 2000);
        AddArmy(10, 4, 2, 2, 2, {{21, 3000}, {22, 2500}}, 2000);
        m_pRealm = std::make_unique<SRealmCopy>();
        CBtlAlgoCommon::SetCommandRecorder(&Count, &m_Counts);
        m_Manager.SetStepObserver(nullptr, &m_Counts);
        m_Manager.SetChangeObserver(&CountChange);
    }
    void TearDown() override
    {
        CBtlAlgoCommon::SetCommandRecorder(nullptr, nullptr);
        StopCastle();
    }

    static void Count(void* context, int32_t type, const int32_t* /*params*/, int32_t /*count*/, int32_t /*side*/, int32_t /*selector*/)
    {
        static_cast<SCounts*>(context)->nTactics += type == BTL_COMMAND_SENPOU ? 1 : 0;
        static_cast<SCounts*>(context)->nPlans += type == BTL_COMMAND_HISAKU ? 1 : 0;
    }
    static void CountChange(void* context, int32_t /*tick*/, int32_t /*side*/, uint32_t /*before*/, uint32_t /*after*/)
    {
        ++static_cast<SCounts*>(context)->nChanges;
    }

    // One map war with the seed as the game's key; a strategy of the test's for a side when given.
    SRow Fight(int32_t seed, CBtlAlgoBase* side0, CBtlAlgoBase* side1)
    {
        struct SHook {
            BtlAlgoSeedTest* pTest;
            CBtlAlgoBase* apAlgo[2];
            uint32_t auiAlgo[2];
            bool bSet;
            int32_t nUnits;
            uint32_t uiBrokenSouth;
        } hook{this, {side0, side1}, {}, false, 0, 0};
        // The test's strategies take their lists once the battle's manager exists (the first tick).
        m_Scene.SetTickObserver(
            [](void* context, CBtlSceneManager& scene) {
                auto* h = static_cast<SHook*>(context);
                int32_t units = 0;
                for (int32_t id = 0; g_pUnitManager != nullptr && id < CUnitManager::kUnitNum; ++id) {
                    units += g_pUnitManager->pcGetUnit(id) != nullptr && g_pUnitManager->pcGetUnit(id)->isCreated() ? 1 : 0;
                }
                h->nUnits = std::max(h->nUnits, units);
                // Once the battle is decided the test's strategies give back what they took from it (their
                // lists' memory and the pool's nodes), which the battle's end frees after this tick.
                if (h->bSet && scene.nGetEndReason() != -1) {
                    for (int32_t side = 0; side < 2; ++side) {
                        if (h->apAlgo[side] != nullptr) {
                            h->pTest->m_Manager.SetSideAlgo(side, nullptr);
                            h->apAlgo[side]->Destroy();
                            h->apAlgo[side] = nullptr;
                        }
                    }
                }
                for (int32_t n = 0; g_pBtlObjManager != nullptr && n < CBtlObjManager::kGateNum; ++n) {
                    const CBtlObjDoor* gate = g_pBtlObjManager->pcGetGate(n);
                    if (gate != nullptr && gate->nGetEndurance() == 0 && gate->nGetOrientation() >= 2) {
                        h->uiBrokenSouth |= 1u << n;
                    }
                }
                if (h->bSet || !h->pTest->m_Manager.isCreated()) {
                    return;
                }
                h->bSet = true;
                for (int32_t side = 0; side < 2; ++side) {
                    h->auiAlgo[side] = h->pTest->m_Manager.uiGetAlgoIndex(side);
                    if (h->apAlgo[side] != nullptr) {
                        h->apAlgo[side]->bCreate(0, h->pTest->m_Manager.pGetAllocator());
                        h->pTest->m_Manager.SetSideAlgo(side, h->apAlgo[side]);
                    }
                }
            },
            &hook);
        m_pRealm->Restore();
        // The seed is the game's key, as a new game draws it: every keyed draw of the battle (the
        // strategies' routes and focus, the unit manager's percentage, the fates) follows it.
        g_GameData.pGetGameBlock()->Set<SGameBlock::kGameKey>(seed);
        m_Counts = SCounts{};
        // As the strategy turn does before each battle: the last battle's plans in effect are forgotten.
        CBtlRecord::Initialize();
        doBattleMain(m_aeArmies, m_aePlans, -1, -1, 0, content_builder::kSampleCastleStage, 1, 0, 0);
        m_Scene.SetTickObserver(nullptr, nullptr);
        for (CBtlAlgoBase* algo : hook.apAlgo) {
            if (algo != nullptr) {
                ADD_FAILURE() << "a strategy of the test's outlived its battle's lists and memory";
                algo->Destroy();
            }
        }
        SRow row;
        row.nSeed = seed;
        row.auiAlgo[0] = hook.auiAlgo[0];
        row.auiAlgo[1] = hook.auiAlgo[1];
        row.nWinner = m_Scene.nGetWinner(0) != 0 ? 0 : m_Scene.nGetWinner(1) != 0 ? 1 : -1;
        row.nReason = m_Scene.nGetEndReason();
        row.nTicks = m_Scene.nGetTick();
        row.nTactics = m_Counts.nTactics;
        row.nChanges = m_Counts.nChanges;
        row.nPlans = m_Counts.nPlans;
        row.nPoolHigh = m_Pool.nGetHighWater();
        row.nUnits = hook.nUnits;
        row.uiRefused = m_Pool.uiGetExhaustedCount();
        row.uiBrokenSouth = hook.uiBrokenSouth;
        for (int32_t slot = 0; slot < btl::kUnitSlotNum; ++slot) {
            if (const SBtlRecord* record = CBtlRecord::psGetUnitRecord(slot)) {
                row.anKills[slot < btl::kUnitSlotsPerSide ? 0 : 1] += record->nAttackCount;
            }
        }
        return row;
    }

    std::unique_ptr<SRealmCopy> m_pRealm;
    SCounts m_Counts;
};

// The totals line of a table's rows.
struct STotals {
    int32_t anWins[2] = {};
    int32_t nDraws = 0;
    int64_t nTicks = 0;
    int32_t nRows = 0;
    int32_t nChanges = 0;
    int32_t nPlans = 0;

    void Add(const SRow& row)
    {
        if (row.nWinner >= 0) {
            ++anWins[row.nWinner];
        } else {
            ++nDraws;
        }
        nTicks += row.nTicks;
        nChanges += row.nChanges;
        nPlans += row.nPlans;
        ++nRows;
    }
    std::string str() const
    {
        char line[128];
        std::snprintf(line, sizeof line, "wins %d,%d draws %d mean_ticks %lld\n", anWins[0], anWins[1], nDraws,
                      static_cast<long long>(nRows > 0 ? nTicks / nRows : 0));
        return line;
    }
};

std::string strRow(const SRow& row)
{
    char line[128];
    std::snprintf(line, sizeof line, "%d %u %u %d %d %d %d %d %d\n", row.nSeed, row.auiAlgo[0], row.auiAlgo[1], row.nWinner,
                  row.nReason, row.nTicks, row.nChanges, row.nPlans, row.nTactics);
    return line;
}

// No battle's list was refused a node, and the pool's busiest tick leaves room.
struct SPoolCheck {
    int32_t nHigh = 0;

    void Add(const SRow& row)
    {
        EXPECT_EQ(row.uiRefused, 0u) << row.nSeed;
        nHigh = std::max(nHigh, row.nPoolHigh);
    }
    void Check() const
    {
        std::printf("node pool high-water in these battles: %d of %d\n", nHigh, CFocusableObjNodePool::kNodeNum);
        EXPECT_LT(nHigh, CFocusableObjNodePool::kNodeNum / 2);
    }
};

TEST_F(BtlAlgoSeedTest, TheSeedTableOfMapWarsFoughtByTheBattleAi)
{
    // The strategies the selection chose, 40 seeds, with their totals.
    std::string table = "seed algo0 algo1 winner reason ticks changes plans tactics\n";
    SPoolCheck pool;
    STotals chosen;
    std::set<std::string> battles;
    int32_t tactics = 0;
    for (int32_t seed = 1; seed <= kSeedNum; ++seed) {
        const SRow row = Fight(seed, nullptr, nullptr);
        table += strRow(row);
        tactics += row.nTactics;
        battles.insert(strRow(row).substr(strRow(row).find(' ')));
        chosen.Add(row);
        pool.Add(row);
        EXPECT_GT(row.nTicks, 0) << seed;
    }
    table += chosen.str();
    // The seeds give different battles.
    EXPECT_GT(battles.size(), 3u);
    EXPECT_GT(chosen.nPlans, 0);
    // Both sides' officers use their tactics.
    EXPECT_GT(tactics, 0);
    RecordProperty("plans", chosen.nPlans);
    RecordProperty("pool_high", pool.nHigh);
    pool.Check();
    EXPECT_TRUE(text_golden::MatchesTextGolden("../../golden/ai_seed_table.txt", table));
}

TEST_F(BtlAlgoSeedTest, TheSeedTableWithEachStrategyForcedAtBattleStart)
{
    // Each strategy index forced at battle start (a defence index on side 1, an offence index on
    // side 0), two seeds each, each section headed by its totals.
    std::string table = "seed algo0 algo1 winner reason ticks changes plans tactics\n";
    SPoolCheck pool;
    int32_t changes = 0;
    for (uint32_t index = 0; index < CBtlAlgoManager::kAlgoNum; ++index) {
        const bool offence = index >= CBtlAlgoManager::kFirstOffence;
        m_Manager.SetForcedAlgo(offence ? index : CBtlAlgoManager::kAlgoNum, offence ? CBtlAlgoManager::kAlgoNum : index);
        STotals forced;
        std::string rows;
        for (int32_t seed = 1; seed <= kForcedSeedNum; ++seed) {
            const SRow row = Fight(seed, nullptr, nullptr);
            EXPECT_EQ(row.auiAlgo[offence ? 0 : 1], index) << seed;
            rows += strRow(row);
            forced.Add(row);
            pool.Add(row);
        }
        char head[48];
        std::snprintf(head, sizeof head, "forced %u ", index);
        table += head + forced.str() + rows;
        changes += forced.nChanges;
    }
    // The strategies change in the course of these battles.
    EXPECT_GT(changes, 0);
    m_Manager.SetForcedAlgo(CBtlAlgoManager::kAlgoNum, CBtlAlgoManager::kAlgoNum);
    RecordProperty("pool_high", pool.nHigh);
    pool.Check();
    EXPECT_TRUE(text_golden::MatchesTextGolden("../../golden/ai_seed_table_forced.txt", table));
}

TEST_F(BtlAlgoSeedTest, FullArmiesLeaveTheNodePoolRoom)
{
    // As many units as a side's slots take, in three armies each (a main army of six, its allies' eight
    // in two more): every list of the battle (sight, reach, threat, the AI's) at its fullest still
    // leaves half the pool free.
    AddArmy(0, 3, 1, 1, 2, {{11, 3000}, {12, 3000}, {13, 3000}, {41, 3000}, {42, 3000}, {43, 3000}}, 2000);
    AddArmy(1, 5, 1, 1, 2, {{30, 3000}, {31, 3000}, {32, 3000}, {33, 3000}, {34, 3000}, {35, 3000}}, 0);
    AddArmy(2, 6, 1, 1, 2, {{36, 3000}, {37, 3000}}, 0);
    AddArmy(10, 4, 2, 2, 2, {{21, 3000}, {22, 2500}, {23, 3000}, {24, 3000}, {25, 3000}, {26, 3000}}, 2000);
    AddArmy(11, 7, 2, 2, 2, {{50, 3000}, {51, 3000}, {52, 3000}, {53, 3000}, {54, 3000}, {55, 3000}}, 0);
    AddArmy(12, 8, 2, 2, 2, {{56, 3000}, {57, 3000}}, 0);
    m_pRealm = std::make_unique<SRealmCopy>();
    const SRow row = Fight(1, nullptr, nullptr);
    EXPECT_EQ(row.nUnits, 2 * (btl::kUnitsPerArmy + CBtlSceneManager::kSlotsPerGroup));
    EXPECT_EQ(row.uiRefused, 0u);
    std::printf("node pool high-water with full armies: %d of %d\n", row.nPoolHigh, CFocusableObjNodePool::kNodeNum);
    RecordProperty("pool_high_full", row.nPoolHigh);
    EXPECT_GT(row.nPoolHigh, 0);
    EXPECT_LT(row.nPoolHigh, CFocusableObjNodePool::kNodeNum / 2);
}

TEST_F(BtlAlgoSeedTest, AgainstASilentSideAndAgainstTheOldRule)
{
    // Measured, one battle per seed: the real AI's wins with side 0 and with side 1 against a side that
    // gives no orders, and against the old stand-in rule.
    int32_t silentWins[2] = {};
    int32_t ruleWins[2] = {};
    int32_t ruleLosses[2] = {};
    int32_t ruleTimeUps[2] = {};
    int32_t unfought = 0;
    uint32_t southBroken = 0;
    constexpr int32_t kSeeds = 10;
    for (int32_t seed = 1; seed <= kSeeds; ++seed) {
        for (int32_t ai = 0; ai < 2; ++ai) {
            CSilent silent;
            const SRow quiet = Fight(seed, ai == 0 ? nullptr : &silent, ai == 0 ? &silent : nullptr);
            silentWins[ai] += quiet.nWinner == ai ? 1 : 0;
            southBroken |= ai == 0 ? quiet.uiBrokenSouth : 0u;
            algo_test::CLeastRuleStrategy rule;
            const SRow old = Fight(seed, ai == 0 ? nullptr : &rule, ai == 0 ? &rule : nullptr);
            ruleWins[ai] += old.nWinner == ai ? 1 : 0;
            ruleLosses[ai] += old.nWinner == 1 - ai ? 1 : 0;
            ruleTimeUps[ai] += old.nReason == BTL_END_REASON_TIME_UP ? 1 : 0;
            unfought += old.anKills[0] == 0 || old.anKills[1] == 0 ? 1 : 0;
        }
    }
    std::printf("battle AI against a silent side: attacking %d/%d, defending %d/%d; against the old rule: attacking %d won "
                "%d lost, defending %d won %d lost (%d at the time limit), %d without a loss on either side\n",
                silentWins[0], kSeeds, silentWins[1], kSeeds, ruleWins[0], ruleLosses[0], ruleWins[1], ruleLosses[1],
                ruleTimeUps[1], unfought);
    // Against a silent side the AI wins both ways: attacking, it breaks the castle's gates and batters
    // the headquarters empty; defending, it holds. Against the old rule the two sides come to blows in
    // every battle: both lose soldiers. Who wins is not asserted, for the soldiers' reach decides it,
    // not the AI's choices. The rule's defenders, sent at the nearest attacker, stop inside the main
    // gate as soon as their soldiers reach the attackers breaking it, and strike them over it; those
    // cannot answer, for a unit breaking a gate turns only on an attacker in its contact list, and its
    // soldiers, all aimed at the gate, take no unit, and a defender inside the castle is out of its
    // sight. So the AI attacking the rule loses at the gate more often than it wins (measured: two won,
    // eight lost); only while the reach was shorter did the rule's defenders have to come out into the
    // gate, where the attackers saw them, answered and outlasted them. Defending, the AI's sortie falls on the rule's attackers,
    // twice its soldiers, at that gate, and the one melee decides: with a reach a few millimetres longer
    // the same seeds go the other way (measured: all ten lost at 111 mm, all ten won at 120 mm).
    for (int32_t ai = 0; ai < 2; ++ai) {
        EXPECT_GE(silentWins[ai], 9) << "side " << ai;
    }
    EXPECT_EQ(unfought, 0);
    // The seeds' routes lead the attacker to the castle's gates from the west and from the south, and
    // those that come from the south break the gate facing them.
    EXPECT_NE(southBroken, 0u);
    RecordProperty("silent_attacking", silentWins[0]);
    RecordProperty("silent_defending", silentWins[1]);
    RecordProperty("rule_attacking_won", ruleWins[0]);
    RecordProperty("rule_defending_won", ruleWins[1]);
    RecordProperty("rule_attacking_lost", ruleLosses[0]);
    RecordProperty("rule_defending_lost", ruleLosses[1]);
    RecordProperty("rule_defending_time_ups", ruleTimeUps[1]);
    RecordProperty("rule_unfought", unfought);
}

}  // namespace
}  // namespace algo_seed_test
