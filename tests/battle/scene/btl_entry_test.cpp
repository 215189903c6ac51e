// The battle's entries: the record of a battle of armies filled from the realm's armies (clipped at
// the record's bounds), the runner's steps in order as a map war and shown, without a player army,
// with the player attacking and defending; fifty battles that leave the heap they take from as it was;
// every step of the creation that fails returning false and leaving nothing taken; the tutorial's
// records; the online battle's result codes; the soldiers conserved over a whole battle; and a map war
// that nobody watches fought out as a watched one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/ui/council_scene_manager.h"
#include "battle/ui/unit_locate/unit_locate_scene_manager.h"
#include "gamedata/realm/butai.h"
#include "gamedata/realm/gunzei.h"
#include "online/core/match_requests.h"
#include "online/core/online_error.h"
#include "platform/gx2/gx2_backend.h"
#include "platform/kernel/os_time.h"
#include "shell/zero_nin_mode.h"
#include "shell/view_loading.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_event.h"

#include "battle/battle_fixture.h"

namespace btl_entry_test {

using battle_test::CBattleTest;
using battle_test::CErrLogCapture;
using battle_test::CTestHeap;

// The runner's steps as the least bodies record them (the council's and the deployment scene's music
// stand for them).
const std::vector<std::string> kSteps = {
    "bDoBattleStart", "CBtlSceneManager::AutoRelocateUnitFormation", "CBtlSceneManager::RelocateUnitFormation",
    "sndmgrChangeBGM", "CMapWarEffects::bCreate", "CMapWarEffects::Destroy",
    "sndmgrStopAllSE", "bEndBattle", "AfterBattle", "doBattleEnd"};

// The frame hook of a battle with a player: the clock steps; an open council is decided with the pad's
// decide button (or, quitting, its wait ends without a decision), and an open deployment scene is
// decided likewise, or (not deciding) its wait ends without a decision.
struct SDeployHook {
    battle_test::STestClock* pClock;
    bool bDecide;
    int32_t nScenes = 0;
    bool bQuitCouncil = false;
    int32_t nCouncils = 0;
    // The council of the frames before (a council counts once, over all its frames).
    const CCouncilSceneManager* pCouncil = nullptr;
};
void DeployFrame(void* context)
{
    SDeployHook& hook = *static_cast<SDeployHook*>(context);
    hook.pClock->AdvanceFrame();
    if (auto* council = dynamic_cast<CCouncilSceneManager*>(g_WindowSystem.pGetModalView())) {
        hook.nCouncils += council != hook.pCouncil ? 1 : 0;
        hook.pCouncil = council;
        if (hook.bQuitCouncil) {
            CInpEvent::s_bCancel = 1;
        } else {
            council->on_ru_up(nullptr);
        }
    } else if (auto* scene = dynamic_cast<CUnitLocateSceneManager*>(g_WindowSystem.pGetModalView())) {
        ++hook.nScenes;
        if (hook.bDecide) {
            scene->on_ru_up(nullptr);
        } else {
            CInpEvent::s_bCancel = 1;
        }
    }
}

class BtlEntryTest : public CBattleTest {
protected:
    void SetUp() override {
        CBattleTest::SetUp();
        AddRealm(1, 1, 1, 10).Name("\x8a\x43", "\x8a\x43");
        AddRealm(2, 2, 2, 20).Name("\x8b\x43", "\x8b\x43");
        Link(1, 2);
        Rebuild();
        SCitySaveData* city = g_GameData.cGetCityElement()->pGetRecord(2);
        city->Set<SCitySaveData::kStage>(7);
        city->Set<SCitySaveData::kStage2>(8);
        city->SetAt<SCitySaveData::kGate>(1, 300);
        city->Set<SCitySaveData::kBarrier>(400);
        city->SetAt<SCitySaveData::kKyoukaJin>(4, 50);
        city->Set<SCitySaveData::kHeihouJin>(60);
        for (EGunzei& army : m_aeArmies) {
            army = static_cast<EGunzei>(-1);
        }
    }

    // Army g of district d from city c against city target, led by the first officer, with the
    // officers' troop units of the given soldiers.
    void AddArmy(int32_t slot, int32_t g, int32_t d, int32_t c, int32_t target, std::vector<std::pair<int32_t, int32_t>> units,
                 int32_t reserve = 0, int32_t strategist = -1) {
        m_aeArmies[slot] = AddArmyRecord(g, d, c, target, units, reserve, strategist, {50, 40, 30, 20});
    }

    void AddTwoArmies(int32_t reserve = 0) {
        AddArmy(0, 3, 1, 1, 2, {{11, 1000}, {12, 0}, {13, 2000}}, reserve, 14);
        AddArmy(10, 4, 2, 2, 2, {{21, 500}}, reserve);
    }

    EGunzei m_aeArmies[btl::kArmyNum];
    EHisaku m_aePlans[2] = {static_cast<EHisaku>(5), static_cast<EHisaku>(-1)};
};

TEST_F(BtlEntryTest, TheRecordOfABattleOfArmiesComesFromTheArmies) {
    AddTwoArmies(700);
    Officer(14, 1, 1);
    const CErrLogCapture log;
    // A second army of side 0 with eight troop units with soldiers: the first six take the field.
    AddArmy(3, 5, 1, 1, 2, {{31, 10}, {32, 10}, {33, 10}, {34, 10}, {35, 10}, {36, 10}, {37, 10}, {38, 10}});
    CBtlSceneManager::SInitParam param;
    FillStrategyInitParam(param, m_aeArmies, m_aePlans, 0, 7, 0);

    EXPECT_EQ(param.uiVersion, 0u);
    EXPECT_EQ(param.nStage, 7);
    EXPECT_EQ(param.aeHisaku[0], 5);
    EXPECT_EQ(param.aeHisaku[1], -1);
    EXPECT_EQ(param.aeCommander[0], 11);
    EXPECT_EQ(param.aeCommander[1], 21);
    EXPECT_EQ(param.aeStrategist[0], 14);
    EXPECT_EQ(param.aeStrategist[1], -1);
    EXPECT_EQ(param.anYobihei[0], 700);
    EXPECT_EQ(param.nTutorialType, 0);  // a cleared record
    const int32_t bonus = pcPerson(14)->nGetStrategistEffect();
    const auto officers = [&](int32_t army) {
        std::vector<int32_t> out;
        for (const CUnitSrc& source : param.aUnitSrc[army]) {
            out.push_back(source.isValid() ? source.ePerson : -1);
        }
        return out;
    };
    EXPECT_EQ(officers(0), (std::vector<int32_t>{11, 13, -1, -1, -1, -1}));
    EXPECT_EQ(param.aUnitSrc[0][1].nTousotsu, pcPerson(13)->nGetTousotsu() + bonus);
    EXPECT_EQ(param.aUnitSrc[0][1].nHeiryoku, 2000);
    EXPECT_EQ(officers(3), (std::vector<int32_t>{31, 32, 33, 34, 35, 36}));
    EXPECT_EQ(officers(10), (std::vector<int32_t>{21, -1, -1, -1, -1, -1}));
    EXPECT_EQ(param.nGetUnitSrcCount(0), 8);
    EXPECT_EQ(log.Lines().size(), 2u);  // the two troop units past the sixth slot
    // Each army is named after its force's ruler.
    EXPECT_STREQ(param.aszGunzeiName[0], pcPerson(10)->strGetFullName());
    EXPECT_STREQ(param.aszGunzeiName[10], pcPerson(20)->strGetFullName());
    EXPECT_STREQ(param.aszGunzeiName[1], "");
    // The defences of the city whose map the stage is.
    const CCity* city = pcCity(2);
    EXPECT_EQ(param.anGateDef[1], city->nGetGateDefense(1));
    EXPECT_EQ(param.anGateDef[1], 300);
    EXPECT_EQ(param.nBarrierDef, city->nGetBarrierDefense());
    EXPECT_EQ(param.anKyoukaJinDef[4], city->nGetKyoukaJinDef(4));
    EXPECT_EQ(param.nHeihouJinDef, city->nGetHeihouJinDef());
    FillStrategyInitParam(param, m_aeArmies, m_aePlans, 0, 46, 0);  // a versus map belongs to no city
    EXPECT_EQ(param.anGateDef[1], 0);
    EXPECT_EQ(param.nBarrierDef, 0);
    // Army 0 comes from city 1, not one of city 2's invader cities: the city's main map.
    EXPECT_EQ(nGetBattleStage(m_aeArmies), 7);
    g_GameData.cGetCityElement()->pGetRecord(2)->SetAt<SCitySaveData::kInvader>(2, 1);
    EXPECT_EQ(nGetBattleStage(m_aeArmies), 8);
}

// The battle of armies makes its record cleared instead of made and cleared: the same bytes and the
// same construction recorded, over storage of any bytes.
TEST_F(BtlEntryTest, ARecordMadeClearedIsARecordMadeAndCleared) {
    using SInitParam = CBtlSceneManager::SInitParam;
    const auto bytes = [](const SInitParam& param) {
        const auto* first = reinterpret_cast<const uint8_t*>(&param);
        return std::vector<uint8_t>(first, first + sizeof(param));
    };
    // Storage of other bytes each time, so that a word the cleared form missed shows.
    for (const uint8_t fill : {uint8_t{0x00}, uint8_t{0xFF}, uint8_t{0x5A}}) {
        alignas(SInitParam) static uint8_t storage[sizeof(SInitParam)];
        std::fill(std::begin(storage), std::end(storage), fill);
        g_StandInJournal.Clear();
        SInitParam* plain = new (storage) SInitParam();
        plain->Clear();
        const std::vector<uint8_t> made = bytes(*plain);
        EXPECT_EQ(g_StandInJournal.uiCountOf("CBtlSceneManager::SInitParam::SInitParam"), 1u);
        std::fill(std::begin(storage), std::end(storage), fill);
        g_StandInJournal.Clear();
        const SInitParam* cleared = new (storage) SInitParam(SInitParam::kCleared);
        EXPECT_EQ(bytes(*cleared), made) << "fill " << int{fill};
        EXPECT_EQ(g_StandInJournal.uiCountOf("CBtlSceneManager::SInitParam::SInitParam"), 1u);
        EXPECT_EQ(g_StandInJournal.uiGetCount(), 1u);
    }
}

TEST_F(BtlEntryTest, TheRecordRefusesWritersPastItsBounds) {
    const CErrLogCapture log;
    CBtlSceneManager::SInitParam param;
    EXPECT_EQ(param.psGetUnitSrc(20, 0), nullptr);
    EXPECT_EQ(param.psGetUnitSrc(-1, 0), nullptr);
    EXPECT_EQ(param.psGetUnitSrc(19, 6), nullptr);
    EXPECT_EQ(param.pnGetLocateCode(0, -1), nullptr);
    EXPECT_NE(param.psGetUnitSrc(19, 5), nullptr);
    EXPECT_EQ(log.Lines().size(), 4u);
    param.SetGunzeiName(20, "x");
    param.SetGunzeiName(4, "123456789012345678901234");
    EXPECT_STREQ(param.aszGunzeiName[4], "1234567890123456789");
    EXPECT_EQ(param.aeCommander[1], -1);
    EXPECT_EQ(param.nTutorialType, -1);
}

// The runner's steps with the least bodies recording them: a map war never opens the loading screen
// or the council; a shown battle without a player army skips the council and the deployment; the
// player attacking holds the council; the player defending also deploys. The units stand still, so
// each battle runs until its time is up and the defender wins.
TEST_F(BtlEntryTest, TheRunnersStepsInOrder) {
    struct SCase {
        const char* pszName;
        int32_t nMapWar, nUserArmy, nSide;
        std::vector<std::string> steps;
    };
    const std::vector<std::string> start = {"bDoBattleStart"};
    const std::vector<std::string> windows = {};
    const std::vector<std::string> shownEnd = {"sndmgrChangeBGM", "sndmgrStopAllSE", "bEndBattle", "AfterBattle",
                                               "doBattleEnd"};
    const auto join = [](std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> out;
        for (const auto& part : parts) {
            out.insert(out.end(), part.begin(), part.end());
        }
        return out;
    };
    const std::vector<std::string> attack = {"CBtlSceneManager::AutoRelocateUnitFormation",
                                             "CBtlSceneManager::RelocateUnitFormation"};
    const SCase cases[] = {
        {"map war", 1, -1, 0,
         join({start, attack,
               {"CMapWarEffects::bCreate", "sndmgrStopAllSE", "CMapWarEffects::Destroy", "sndmgrStopAllSE",
                "bEndBattle", "AfterBattle", "doBattleEnd"}})},
        {"shown, no player army", 0, -1, 0, join({start, windows, attack, shownEnd})},
        {"player attacking", 0, 0, 0, join({start, windows, {"sndmgrChangeBGM"}, attack, shownEnd})},
        {"player defending", 0, 10, 1, join({start, windows, {"sndmgrChangeBGM", "sndmgrChangeBGM"}, attack, shownEnd})},
    };
    AddTwoArmies();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        g_StandInJournal.Clear();
        ResetFramePump();
        SDeployHook hook{&m_Clock, true};
        SetRenderSceneHook(&DeployFrame, &hook);
        doBattleMain(m_aeArmies, m_aePlans, c.nUserArmy, -1, 0, 7, c.nMapWar, c.nSide, 0);
        EXPECT_EQ(Calls(kSteps), c.steps);
        EXPECT_EQ(hook.nScenes, c.nSide == 1 ? 1 : 0);
        EXPECT_EQ(hook.nCouncils, c.nUserArmy >= 0 && c.nMapWar == 0 ? 1 : 0);
        const int32_t relocate = g_StandInJournal.nFind("CBtlSceneManager::AutoRelocateUnitFormation");
        ASSERT_GE(relocate, 0);
        EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(relocate))->anArg[0], c.nSide == 1 ? 0 : 1);
        const SStandInCall* end = g_StandInJournal.pGetCall(static_cast<uint32_t>(g_StandInJournal.nFind("bEndBattle")));
        EXPECT_EQ(end->anArg[1], c.nMapWar == 0 ? 1 : 0);  // messages only for a shown battle
        EXPECT_EQ(m_Scene.nGetWinner(0), 0);
        EXPECT_EQ(m_Scene.nGetWinner(1), 1);
        EXPECT_EQ(m_Scene.nGetEndReason(), 2);
        EXPECT_GE(m_Scene.nGetTick(), 9000);
        EXPECT_NE(m_Scene.uiGetStateFlags() & CBtlSceneManager::kStateEndRequested, 0u);
        // A shown battle pumps its frames, and so does a map war's clash.
        EXPECT_GT(uiGetRenderSceneCount(), 1u);
        EXPECT_EQ(IsLoadingNow(), 0);
        EXPECT_EQ(CBtlSceneManager::pGetMainAllocator(), nullptr);
        EXPECT_FALSE(m_Pool.isCreated());
        EXPECT_EQ(m_Source.pGet()->GetUsedSize(), 0u);
        EXPECT_EQ(CBtlSceneManager::eGetPlayerSide(), c.nSide);
    }
}

TEST_F(BtlEntryTest, FiftyBattlesLeaveTheHeapAsItWas) {
    AddTwoArmies();
    const uint32_t freeBefore = m_Source.pGet()->GetMaxFreeAreaSize();
    // The ends are counted battle by battle: fifty battles' sound calls outgrow the journal.
    uint32_t ends = 0;
    uint32_t endBattles = 0;
    for (int32_t i = 0; i < 50; ++i) {
        g_StandInJournal.Clear();
        doBattleMain(m_aeArmies, m_aePlans, -1, -1, 0, 7, i % 2, 0, 0);
        ASSERT_EQ(m_Source.pGet()->GetUsedSize(), 0u) << i;
        ends += g_StandInJournal.uiCountOf("doBattleEnd");
        endBattles += g_StandInJournal.uiCountOf("bEndBattle");
    }
    EXPECT_EQ(m_Source.pGet()->GetMaxFreeAreaSize(), freeBefore);
    EXPECT_EQ(ends, 50u);
    EXPECT_EQ(endBattles, 50u);
}

// Each step of the creation that can fail makes the runner answer false at once; the teardown then
// gives back exactly what was taken.
TEST_F(BtlEntryTest, EveryFailedStepReturnsFalseAndTearsDownCleanly) {
    struct SCase {
        const char* pszName;
        uint32_t uiSourceSize;  // 0: the fixture's
        const char* pszFailure;
        int32_t nUserArmy, nSide;
        int32_t nOnlineState;
    };
    const uint32_t main = btl_heap::kMainSize + 4096;
    const SCase cases[] = {
        {"main heap", 1024 * 1024, nullptr, -1, 0, -1},
        {"second heap", main + 64 * 1024, nullptr, -1, 0, -1},
        {"third heap", main + btl_heap::kSecondSize + 64 * 1024, nullptr, -1, 0, -1},
        {"council", 0, nullptr, 0, 0, 3},
        {"deployment", 0, nullptr, 10, 1, -1},
    };
    AddTwoArmies();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CTestHeap small(c.uiSourceSize != 0 ? c.uiSourceSize : 4096);
        ovra::IMemoryAllocator* source = c.uiSourceSize != 0 ? small.pGet() : m_Source.pGet();
        btl_heap::SetBlockSource(source);
        g_StandInJournal.Clear();
        if (c.pszFailure != nullptr) {
            g_StandInJournal.FailNext(c.pszFailure);
        }
        const CErrLogCapture log;
        // The council is quit, or the deployment's wait ends without a decision.
        SDeployHook hook{&m_Clock, false};
        hook.bQuitCouncil = c.nSide == 0 && c.nUserArmy == 0;
        SetRenderSceneHook(&DeployFrame, &hook);
        CBtlSceneManager::SInitParam param;
        FillStrategyInitParam(param, m_aeArmies, m_aePlans, 0, 7, 0);
        ovra::CMemoryAllocator heaps[3];
        void* blocks[3] = {};
        const uint32_t usedBefore = source->GetUsedSize();
        EXPECT_FALSE(bDoBattleStart(param, c.nUserArmy, -1, 0, nullptr, &heaps[0], &heaps[1], &heaps[2], blocks[0],
                                    blocks[1], blocks[2], c.nSide, 0, 0, 0));
        // Only the council's and the deployment's own music played.
        EXPECT_EQ(g_StandInJournal.uiCountOf("sndmgrChangeBGM"), c.nUserArmy < 0 ? 0u : (c.nSide == 1 ? 2u : 1u));
        EXPECT_EQ(hook.nScenes, c.nSide == 1 ? 1 : 0);
        EXPECT_EQ(m_Scene.nGetOnlineState(), c.nOnlineState);
        doBattleEnd(&heaps[0], &heaps[1], &heaps[2], blocks[0], blocks[1], blocks[2]);
        EXPECT_EQ(blocks[0], nullptr);
        EXPECT_EQ(blocks[1], nullptr);
        EXPECT_EQ(blocks[2], nullptr);
        EXPECT_EQ(source->GetUsedSize(), usedBefore);
        EXPECT_FALSE(m_Pool.isCreated());
        EXPECT_EQ(CBtlSceneManager::pGetMainAllocator(), nullptr);
        EXPECT_EQ(IsLoadingNow(), 0);
        EXPECT_EQ(log.Lines().empty(), c.uiSourceSize == 0);
        btl_heap::SetBlockSource(m_Source.pGet());
    }
}

// The tutorial battles fill their records from fixed tables; no settlement follows.
TEST_F(BtlEntryTest, TutorialRecords) {
    struct SCase {
        int32_t nType;
        int32_t nStage;
        std::vector<std::pair<int32_t, std::vector<int32_t>>> armies;  // army, officers
        int32_t anPlan[2], anCommander[2], anStrategist[2];
        int32_t nForeign, nPlayerSide;
    };
    const SCase cases[] = {
        {0, 45, {{0, {1361, 1362, 1363}}, {10, {1364, 1365, 1366}}}, {17, -1}, {1361, 1364}, {1409, -1}, 0, 0},
        {1, 9, {{0, {1361, 1362, 1363}}, {10, {1364, 1365, 1366}}}, {12, -1}, {1361, 1364}, {1409, -1}, 0, 0},
        {2, 15, {{0, {1379, 1380, 1385, 1391, 1403, 1397}}, {10, {1367, 1368, 1369}}, {11, {1370, 1372, 1371}}},
         {-1, 30}, {1379, 1367}, {-1, 1409}, 1, 1},
    };
    for (int32_t p = 1361; p <= 1409; ++p) {
        Person(p).Abilities(50, 50, 50, 50);
    }
    // The third tutorial's player defends: his deployment is decided at once.
    SDeployHook hook{&m_Clock, true};
    SetRenderSceneHook(&DeployFrame, &hook);
    struct SSeen {
        CBtlSceneManager::SInitParam param;
        bool bSeen = false;
    } seen;
    m_Scene.SetTickObserver(
        [](void* context, CBtlSceneManager& scene) {
            auto* s = static_cast<SSeen*>(context);
            s->param = *scene.pcGetInitParam();
            s->bSeen = true;
            scene.RequestEnd(true);
        },
        &seen);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nType);
        seen.bSeen = false;
        g_StandInJournal.Clear();
        doBattleTutorial(c.nType, 0, 0);
        ASSERT_TRUE(seen.bSeen);
        const CBtlSceneManager::SInitParam& param = seen.param;
        EXPECT_EQ(param.nTutorialType, c.nType);
        EXPECT_EQ(param.nStage, c.nStage);
        EXPECT_EQ(param.uiVersion, CBtlSceneManager::SInitParam::kVersion);
        EXPECT_EQ(param.anYobihei[0], 4000);
        EXPECT_EQ(param.bForeignTribe, c.nForeign);
        for (int32_t side = 0; side < 2; ++side) {
            EXPECT_EQ(param.aeHisaku[side], c.anPlan[side]);
            EXPECT_EQ(param.aeCommander[side], c.anCommander[side]);
            EXPECT_EQ(param.aeStrategist[side], c.anStrategist[side]);
        }
        int32_t sources = 0;
        for (const auto& [army, officers] : c.armies) {
            for (size_t k = 0; k < officers.size(); ++k) {
                EXPECT_EQ(param.aUnitSrc[army][k].ePerson, officers[k]);
                ++sources;
            }
        }
        EXPECT_EQ(param.nGetUnitSrcCount(0) + param.nGetUnitSrcCount(1), sources);
        EXPECT_EQ(CBtlSceneManager::eGetPlayerSide(), c.nPlayerSide);
        EXPECT_EQ(g_StandInJournal.uiCountOf("bEndBattle"), 0u);
        EXPECT_EQ(g_StandInJournal.uiCountOf("doBattleEnd"), 1u);
    }
    m_Scene.SetTickObserver(nullptr, nullptr);
}

// The peer of an online battle that mirrors every packet the scene sends: the same plan at the council,
// the same steps and hashes, no orders of its own; or a peer lost, to which nothing can be sent.
struct SMirrorPeer {
    std::vector<uint8_t> bytes;
    bool bLost = false;
    static int32_t Send(void* context, const uint8_t* data, uint32_t size, int32_t /*reliable*/) {
        auto& mirror = *static_cast<SMirrorPeer*>(context);
        if (mirror.bLost) {
            return -1;
        }
        mirror.bytes.insert(mirror.bytes.end(), data, data + size);
        return static_cast<int32_t>(size);
    }
    static int32_t Receive(void* context, uint8_t* buffer, uint32_t size) {
        auto& mirror = *static_cast<SMirrorPeer*>(context);
        const uint32_t n = std::min<uint32_t>(size, static_cast<uint32_t>(mirror.bytes.size()));
        std::copy_n(mirror.bytes.begin(), n, buffer);
        mirror.bytes.erase(mirror.bytes.begin(), mirror.bytes.begin() + n);
        return static_cast<int32_t>(n);
    }
};

// The online battle's results: played to its end (0), a peer lost at the council while the server
// connection holds (5), or with it lost too, and a battle that could not be created (2).
TEST_F(BtlEntryTest, OnlineBattleResults) {
    SMirrorPeer mirror;
    const SBattleSocketTransport transport{&SMirrorPeer::Send, &SMirrorPeer::Receive, &mirror};
    online_battle_socket::SetTransport(&transport);
    struct SCase {
        const char* pszName;
        bool bCouncilFails;
        bool bSignedOut;
        bool bNoHeap;
        int32_t nResult;
    };
    const SCase cases[] = {
        {"played", false, false, false, 0},
        {"peer lost at the council", true, false, false, 5},
        {"server lost at the council", true, true, false, 2},
        {"not created", false, false, true, 2},
    };
    // The council is decided at once; its exchange may fail. The council polls for the peer's plan by
    // its timers on the stepped clock, which every frame moves on (a stuck wait is cancelled).
    CCouncilSceneManager::SetDecideAtOnce(1);
    SetParam(408, 10);
    SetParam(409, 20);
    plat::SteppedClockStart(0);
    static int32_t s_nFrames = 0;
    SetRenderSceneHook(
        [](void* context) {
            static_cast<battle_test::STestClock*>(context)->AdvanceFrame();
            plat::SteppedClockAdvance(OSMillisecondsToTicks(16));
            g_WindowSystem.TimerEventCheck();
            if (++s_nFrames > 100000) {
                CInpEvent::s_bCancel = 1;
            }
        },
        &m_Clock);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        g_StandInJournal.Clear();
        COnlineError::ResetAppError();
        if (c.bSignedOut) {
            COnlineError::AddAppError(ONLINE_APP_ERROR_SIGNED_OUT);
        }
        mirror.bLost = c.bCouncilFails;
        mirror.bytes.clear();
        CTestHeap none(4096);
        btl_heap::SetBlockSource(c.bNoHeap ? none.pGet() : m_Source.pGet());
        CBtlSceneManager::SInitParam param = Record(0, 0);
        param.eOnlineType = 1;
        int32_t side = 0;
        EXPECT_EQ(eDoBattleOnline(param, &side, nullptr, -1), c.nResult);
        const SStandInCall* end = g_StandInJournal.pGetCall(static_cast<uint32_t>(g_StandInJournal.nFind("bEndBattle")));
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(end->anArg[3], c.nResult == 0 ? 0 : 1);
        EXPECT_EQ(m_Source.pGet()->GetUsedSize(), 0u);
        btl_heap::SetBlockSource(m_Source.pGet());
    }
    COnlineError::ResetAppError();
    online_battle_socket::SetTransport(nullptr);
    CCouncilSceneManager::SetDecideAtOnce(0);
    plat::SteppedClockStop();
    SetRenderSceneHook([](void* context) { static_cast<battle_test::STestClock*>(context)->AdvanceFrame(); }, &m_Clock);
}

}  // namespace btl_entry_test

namespace btl_entry_test {

// Over a whole battle, each side's soldiers, wounded (the units' and the headquarters'), and reserves
// never rise, and units out of play count for nothing in the side totals.
TEST_F(BtlEntryTest, SoldiersAreConservedOverABattle) {
    struct SWatch {
        int64_t allTime[2] = {INT64_MAX, INT64_MAX};
        int32_t nTicks = 0;
        int32_t nRises = 0;
        int32_t nTotalsOff = 0;
    } watch;
    m_Scene.SetTickObserver(
        [](void* context, CBtlSceneManager& scene) {
            auto* w = static_cast<SWatch*>(context);
            for (int32_t side = 0; side < 2; ++side) {
                int64_t all = int64_t{scene.nGetYobihei(side)} + scene.nGetHeadQuartersDamagedHeiryoku(side);
                int64_t inPlay = scene.nGetYobihei(side);
                for (int32_t slot = side * 16; slot < side * 16 + 16; ++slot) {
                    const CUnitFormation* unit = g_pUnitManager != nullptr ? g_pUnitManager->pcGetUnit(slot) : nullptr;
                    if (unit == nullptr || !unit->isCreated()) {
                        continue;
                    }
                    all += int64_t{unit->nGetHeiryoku()} + unit->nGetShouhei();
                    inPlay += unit->isOutOfPlay() ? 0 : unit->nGetHeiryoku();
                }
                w->nRises += all > w->allTime[side] ? 1 : 0;
                w->allTime[side] = all;
                w->nTotalsOff += scene.nGetSideTotal(side) != inPlay ? 1 : 0;
            }
            ++w->nTicks;
        },
        &watch);
    AddTwoArmies(500);
    doBattleMain(m_aeArmies, m_aePlans, -1, -1, 0, 7, 1, 0, 0);
    m_Scene.SetTickObserver(nullptr, nullptr);
    EXPECT_GT(watch.nTicks, 100);
    EXPECT_EQ(watch.nRises, 0);
    EXPECT_EQ(watch.nTotalsOff, 0);
}

// A map war of the no-player mode with nothing drawn leaves the clash's pictures blank: the battle
// still runs every tick, pumps the same frames and ends on the same tick with the same outcome as
// one that is drawn for someone.
TEST_F(BtlEntryTest, AMapWarNobodyWatchesEndsAsAWatchedOne) {
    ASSERT_FALSE(plat::Gx2Backend().bRenders());
    struct SRun {
        int32_t nTick = 0;
        int32_t anWinner[2] = {};
        int32_t nEndReason = 0;
        uint32_t uiFrames = 0;
        int32_t nClashSteps = 0;
    };
    const auto fight = [&](bool noPlayer) {
        SetZeroNinMode(noPlayer);
        EXPECT_EQ(isZeroNinUnseen(), noPlayer);
        g_StandInJournal.Clear();
        ResetFramePump();
        SDeployHook hook{&m_Clock, true};
        SetRenderSceneHook(&DeployFrame, &hook);
        doBattleMain(m_aeArmies, m_aePlans, -1, -1, 0, 7, 1, 0, 0);
        SetZeroNinMode(false);
        SRun run;
        run.nTick = m_Scene.nGetTick();
        run.anWinner[0] = m_Scene.nGetWinner(0);
        run.anWinner[1] = m_Scene.nGetWinner(1);
        run.nEndReason = m_Scene.nGetEndReason();
        run.uiFrames = uiGetRenderSceneCount();
        const int32_t destroy = g_StandInJournal.nFind("CMapWarEffects::Destroy");
        run.nClashSteps = destroy >= 0 ? g_StandInJournal.pGetCall(static_cast<uint32_t>(destroy))->anArg[0] : -1;
        return run;
    };
    AddTwoArmies(500);
    const SRun watched = fight(false);
    const SRun unseen = fight(true);
    EXPECT_GE(watched.nTick, 9000);
    EXPECT_GT(watched.nClashSteps, 0);
    EXPECT_EQ(unseen.nTick, watched.nTick);
    EXPECT_EQ(unseen.anWinner[0], watched.anWinner[0]);
    EXPECT_EQ(unseen.anWinner[1], watched.anWinner[1]);
    EXPECT_EQ(unseen.nEndReason, watched.nEndReason);
    EXPECT_EQ(unseen.uiFrames, watched.uiFrames);
    EXPECT_EQ(unseen.nClashSteps, watched.nClashSteps);
    EXPECT_EQ(m_Source.pGet()->GetUsedSize(), 0u);
}

}  // namespace btl_entry_test
