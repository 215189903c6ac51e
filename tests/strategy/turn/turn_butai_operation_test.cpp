// The army marches: the marching order, the target test, the reinforcement requests and the
// interception with their reports and consequences, the battle list and the plans, the battle
// sequence with its screen and the screen effects around an unwatched battle, the quit from a
// battle, damaged army records, and the least battle's arithmetic.
#include "strategy/turn/tacs_allocator.h"
#include "strategy/turn/turn_butai_operation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "battle/scene/btl_entry.h"
#include "battle/scene/btl_record.h"
#include "core/file/err_log_file.h"
#include "core/memory/memory_allocator.h"
#include "core/system/system_test_support.h"
#include "gamedata/realm/butai.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/gunzei.h"
#include "platform/kernel/os_time.h"
#include "rules/gundan_fixture.h"
#include "rules/quorfunc.h"
#include "shell/frame_pump.h"
#include "shell/game_system.h"
#include "shell/zero_nin_mode.h"
#include "strategy/ai/strategy_algo_util.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/commands/strategy_shutsujin_cmd_ctrl.h"
#include "strategy/screen/force_map.h"
#include "strategy/turn/tacs_parts.h"
#include "support/blank_person.h"
#include "support/content_messages.h"
#include "support/made_messages.h"
#include "support/stand_in_calls.h"
#include "text/mes_transcript.h"
#include "ui/framework/effect_manager.h"
#include "ui/framework/quor_sprite_screen.h"

namespace turn_butai_operation_test {

using realm_test::kNone;
using stand_in_calls::Recorded;

// The realm of the marches: the three forces of the army fixture (A: districts 0 and 1, cities 0..3;
// B: districts 2 and 3, cities 4 and 5; C: district 4, city 6; the ring 0-1-2-3-4-5-6-0) and force D
// (district 5, sovereign 4 in city 7, which borders B's city 4).
inline constexpr int32_t kForceA = 0;
inline constexpr int32_t kForceB = 1;
inline constexpr int32_t kForceC = 2;
inline constexpr int32_t kForceD = 3;
inline constexpr int32_t kSovereignA = 1;
inline constexpr int32_t kSovereignD = 4;
inline constexpr int32_t kCityD = 7;
inline constexpr int32_t kTargetB = 4;   // B's city the marches attack
inline constexpr int32_t kFreeCity = 10;  // a city of no district
inline constexpr int32_t kRequestSpeaker = 1350;
inline constexpr int32_t kAttackSpeaker = 1351;
inline constexpr int32_t kLeastSoldier = 1000;  // tuning parameter 31
inline constexpr int32_t kUnableFame = -30;     // tuning parameter 307
inline constexpr int32_t kRefusedFame = -50;    // tuning parameter 308
inline constexpr int32_t kStartFaith = 5000;

// Collects the texts handed to the error log (which records nothing) while it lives.
class CButaiErrLogCapture {
public:
    CButaiErrLogCapture() { CErrLogFile::SetTap(&CButaiErrLogCapture::Sink, this); }
    ~CButaiErrLogCapture() { CErrLogFile::SetTap(nullptr, nullptr); }
    CButaiErrLogCapture(const CButaiErrLogCapture&) = delete;
    CButaiErrLogCapture& operator=(const CButaiErrLogCapture&) = delete;
    bool IsHolding(const char* text) const { return m_Text.find(text) != std::string::npos; }

private:
    static void Sink(void* context, const char* text) { static_cast<CButaiErrLogCapture*>(context)->m_Text += text; }
    std::string m_Text;
};

class CButaiOperationTest : public gundan_test::CGundanTest {
protected:
    void SetUp() override {
        CGundanTest::SetUp();
        ResetMarchServices();
        pGetGame()->SetWatchOthersWar(2);
    }
    void TearDown() override {
        delete m_pScreen;
        m_pScreen = nullptr;
        // A march with a battle ends with the strategy screens' resources loaded again: they are given
        // back while the engine that made them still stands.
        if (isTacsPartsLoaded()) {
            UnloadTacsParts();
        }
        DropEngine();
        ResetMarchServices();
        pGetGame()->SetWatchOthersWar(0);
        CGundanTest::TearDown();
    }
    static void ResetMarchServices() {
        btl_entry_script::Clear();
        shutsujin_cmd_script::Clear();
        pGetGame()->ClearGameEndState();
        SetZeroNinMode(false);
        ResetTacsParts();
        ResetFramePump();
        mes_transcript::Clear();
        g_CommitJournal.Clear();
        CBtlRecord::Initialize();
    }

    // The realm of the marches (the player's forces as asked), every district well fed, every city
    // with 20,000 soldiers and a free officer besides its ruler, the fixed speakers present.
    void BuildMarchRealm(bool playerA, bool playerB = false, bool playerD = false) {
        BuildRealm(playerA, playerB);
        AddRealm(kForceD, 5, kCityD, kSovereignD, playerD).Born(150);
        Link(kCityD, kTargetB);
        for (int32_t c = 0; c <= kCityD; ++c) {
            Officer(60 + c, pcCity(c)->eGetDistrict(), c).Abilities(50, 50, 50, 50);
        }
        Person(kRequestSpeaker).Mibun(3);
        Person(kAttackSpeaker).Mibun(3);
        Rebuild();
        for (int32_t d = 0; d <= 5; ++d) {
            pcDistrict(d)->SetFood(100'000);
        }
        for (int32_t c = 0; c <= kCityD; ++c) {
            pcCity(c)->SetSoldier(20'000);
        }
        for (int32_t f = kForceA; f <= kForceD; ++f) {
            pcForce(f)->SetFaith(kStartFaith);
        }
        SetParam(31, kLeastSoldier);
        SetParam(307, kUnableFame);
        SetParam(308, kRefusedFame);
        SetParam(99, 1);
    }

    // Army g of district d from home city to target, units as in Army, asking city `ask` for help.
    CGunzei* March(int32_t g, int32_t d, int32_t home, int32_t target, std::initializer_list<SUnit> units,
                   int32_t ask = kNone) {
        CGunzei* army = Army(g, d, home, units);
        SGunzeiSaveData* r = army->pGetRecord();
        r->Set<SGunzeiSaveData::kTargetCity>(target);
        r->Set<SGunzeiSaveData::kSecondCity>(ask);
        r->Set<SGunzeiSaveData::kBattleResult>(-1);
        r->Set<SGunzeiSaveData::kForeignerDistrict>(-1);
        for (const SUnit& u : units) {
            Person(u.nLeader).Mibun(3).District(d).Abilities(60, 60, 60, 60);
        }
        return army;
    }
    static CGunzei* pcArmy(int32_t g) { return g_GameData.cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(g)); }
    static EGunzei G(int32_t g) { return static_cast<EGunzei>(g); }

    // The marches' messages (10702..10722) as shown, in order: "N" narration or "P<speaker> " speech,
    // the number, and the arguments as set.
    static std::vector<std::string> Shown() {
        std::vector<std::string> out;
        for (uint32_t i = 0; const SMesTranscriptEntry* e = mes_transcript::pGetEntry(i); ++i) {
            const int32_t number = e->message.nMessage;
            if (number >= 10702 && number <= 10722) {
                out.push_back((e->eKind == MES_KIND_PERSON ? "P" + std::to_string(e->nSpeaker) + " " : "N ") +
                              std::to_string(number) + made_messages::strArgNumbers(e->message));
            }
        }
        return out;
    }
    static int32_t nFaithChange(int32_t f) { return pcForce(f)->nGetFaith() - kStartFaith; }

    // An engine system: the game allocator the scratch heap and the settlement take from.
    void MakeEngine() {
        systest::DropSystem();
        m_pEngineBlock = plat::pHeapAllocAligned(kEngineBytes, 64);
        ASSERT_NE(m_pEngineBlock, nullptr);
        const ovra::S_PD_SYS_INIT_PARAMS params = systest::NoFileSystem();
        ASSERT_NE(ovra::CCafeSystem::CreateSystem(m_pEngineBlock, kEngineBytes, &params), nullptr);
    }
    void DropEngine() {
        systest::DropSystem();
        if (m_pEngineBlock != nullptr) {
            plat::HeapFree(m_pEngineBlock);
            m_pEngineBlock = nullptr;
        }
    }
    // A created and opened force map, as the force turns hand it over.
    void OpenScreen() {
        m_pScreen = new CForceMap();
        ASSERT_TRUE(m_pScreen->Create(static_cast<ECity>(-1), 0, pGetTacsAllocator()));
        m_pScreen->Open();
    }

    static constexpr uint32_t kEngineBytes = 8u << 20;
    CTacMainBase* m_pScreen = nullptr;
    void* m_pEngineBlock = nullptr;
};

// ---- the marching order ----

// The armies of districts the force's ruler rules march first, then the others, each group by army
// number; other forces' armies, free records and armies of a district out of range are not listed.
TEST_F(CButaiOperationTest, RulersDistrictMarchesFirstThenByNumber) {
    BuildMarchRealm(false);
    March(3, 1, 3, kFreeCity, {{40, 0, 100, 0}});
    March(1, 0, 1, kFreeCity + 1, {{41, 0, 100, 0}});
    March(7, 0, 1, kFreeCity + 2, {{42, 0, 100, 0}});
    March(0, 1, 2, kFreeCity + 3, {{43, 0, 100, 0}});
    March(2, 2, 4, kFreeCity + 4, {{44, 0, 100, 0}});                                   // force B
    March(5, 1, 3, kFreeCity + 5, {{45, 0, 100, 0}})->pGetRecord()->Set<SGunzeiSaveData::kDistrict>(40);
    EGunzei order[CGunzei::kGunzeiNum];
    const int32_t n = nListButaiOperationArmies(pcForce(kForceA), order);
    EXPECT_EQ(std::vector<EGunzei>(order, order + n), (std::vector<EGunzei>{G(1), G(7), G(0), G(3)}));
    EXPECT_EQ(nListButaiOperationArmies(nullptr, order), 0);

    // The marches follow that order (each of these cities is taken without a battle).
    g_StandInJournal.Clear();
    DoButaiOperation(pcForce(kForceA), m_pScreen);
    EXPECT_EQ(Recorded("doTacInvasion"), (std::vector<std::string>{"(1,11,0,0)", "(1,12,0,0)", "(2,13,0,0)",
                                                                   "(3,10,0,0)"}));
}

// ---- the announcement ----

// A march on a city that is not the player's is told with the marching army's force, the player's
// own march as well as a computer's, as the player reads it in the content's texts.
TEST_F(CButaiOperationTest, TheMarchIsToldWithTheMarchingForce) {
    const content_messages::CContentMessages content;
    ASSERT_TRUE(content.bReady());
    BuildMarchRealm(true);
    blank_person::NameOfficer(kSovereignA, "Ryo", "Ou");
    blank_person::NameOfficer(gundan_test::realm::kSovereignB, "Sai", "Ken");
    struct SCase {
        int32_t nForce;
        int32_t nDistrict;
        int32_t nHome;
        int32_t nTarget;  // a city of no force, taken without a battle
        const char* pszShown;
    };
    for (const SCase& c : {SCase{kForceA, 0, 1, kFreeCity, "RyoOu's army marches on "},
                           SCase{kForceB, 2, 4, kFreeCity + 1, "SaiKen's army marches on "}}) {
        SCOPED_TRACE(c.pszShown);
        March(1, c.nDistrict, c.nHome, c.nTarget, {{40, 0, 100, 0}});
        ClearCreatedMessages();
        mes_transcript::Clear();
        // The player's city taken without a battle shows its picture for two seconds of the stepped
        // clock, at 100 ms a frame.
        plat::SteppedClockStart(1'000'000);
        SetRenderSceneHook([](void*) { plat::SteppedClockAdvance(OSMillisecondsToTicks(100)); }, nullptr);
        DoButaiOperation(pcForce(c.nForce), m_pScreen);
        SetRenderSceneHook(nullptr, nullptr);
        ASSERT_EQ(Shown().front(), "N 10704 c0=" + std::to_string(c.nTarget) + " g0=1");
        // The army's record was freed when it took the city: the narration is read with the army as
        // it set out.
        March(1, c.nDistrict, c.nHome, c.nTarget, {{40, 0, 100, 0}});
        const std::string shown = content.strShownMade({10704});
        EXPECT_EQ(shown.rfind(c.pszShown, 0), 0u) << shown;
    }
}

// ---- the target test ----

// An enemy's city or a city of no force is attacked; the army's own city, an ally's and a truce
// partner's send it home (its record freed), told to the player only for the district he rules
// directly.
TEST_F(CButaiOperationTest, TargetThatIsNoLongerAnEnemysSendsTheArmyHome) {
    struct SCase {
        const char* pszName;
        bool bPlayer;
        int32_t nDistrict;  // of the marching army (0: the ruler's, 1: delegated)
        int32_t nTarget;
        int32_t nAlliance;  // months of A's alliance with B
        int32_t nTruce;     // months of A's truce with B
        int32_t nExpected;
        std::vector<std::string> said;
    };
    const SCase cases[] = {
        {"enemy", true, 0, kTargetB, 0, 0, 1, {}},
        {"no force", true, 0, kFreeCity, 0, 0, 1, {}},
        {"ally, player's own district", true, 0, kTargetB, 12, 0, 0, {"N 10702 c0=4"}},
        {"ally, delegated district", true, 1, kTargetB, 12, 0, 0, {}},
        {"truce, computer", false, 0, kTargetB, 0, 6, 0, {}},
        {"own city (a subjugation army still out)", true, 0, 1, 0, 0, 0, {"N 10702 c0=1"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        BuildMarchRealm(c.bPlayer);
        pcForce(kForceA)->SetAliance(kForceB, c.nAlliance);
        pcForce(kForceB)->SetAliance(kForceA, c.nAlliance);
        pcForce(kForceA)->SetNoWarfare(kForceB, c.nTruce);
        pcForce(kForceB)->SetNoWarfare(kForceA, c.nTruce);
        CGunzei* army = March(1, c.nDistrict, c.nDistrict == 0 ? 1 : 3, c.nTarget, {{40, 0, 700, 0}});
        const int32_t before = pcCity(c.nDistrict == 0 ? 1 : 3)->nGetSoldier();
        mes_transcript::Clear();
        EXPECT_EQ(_DoButaiOperation_TekiseiMokuhyou(pcForce(kForceA), army, pcCity(c.nTarget)), c.nExpected);
        EXPECT_EQ(Shown(), c.said);
        EXPECT_EQ(army->IsUsed(), c.nExpected == 1);
        EXPECT_EQ(pcCity(c.nDistrict == 0 ? 1 : 3)->nGetSoldier() - before, c.nExpected == 1 ? 0 : 700);
    }
}

// ---- the attacker's reinforcement request ----

// Each branch of the request: the feasibility test and its reason, who is told of the request and of
// the answer, the reinforcement taken into the list, and the fame of a force that did not help.
TEST_F(CButaiOperationTest, ReinforcementRequestBranches) {
    struct SCase {
        const char* pszName;
        bool bPlayerA;
        bool bPlayerD;
        int32_t nDistrict;  // of the marching army 1
        int32_t nAsk;       // the city asked
        int32_t nAskedSoldiers;
        int32_t nHelper;    // the army the command sends, -1 none
        std::vector<std::string> said;
        int32_t nCount;
        int32_t nFaithC;
        int32_t nFaithD;
    };
    const SCase cases[] = {
        {"own city short of soldiers", false, false, 1, 2, 500, -1, {"N 10705 c0=4 c1=2 g0=1 n0=4"}, 0, 0, 0},
        {"own city sends nobody", false, false, 1, 2, 20'000, -1,
         {"N 10707 c0=4 c1=2 g0=1", "N 10714 c0=2 g0=1"}, 0, 0, 0},
        {"own city sends army 9", false, false, 1, 2, 20'000, 9,
         {"N 10707 c0=4 c1=2 g0=1", "N 10713 c0=2 g0=1"}, 1, 0, 0},
        {"ally holding no city next to the target", false, false, 1, 6, 20'000, -1,
         {"N 10705 c0=4 c1=6 g0=1 n0=0"}, 0, kUnableFame, 0},
        {"ally refuses", false, false, 1, kCityD, 20'000, -1,
         {"N 10707 c0=4 c1=7 g0=1", "N 10714 c0=7 g0=1"}, 0, 0, kRefusedFame},
        {"ally sends army 10", false, false, 1, kCityD, 20'000, 10,
         {"N 10707 c0=4 c1=7 g0=1", "N 10713 c0=7 g0=1"}, 1, 0, 0},
        {"player's own army hears the refusal from its commander", true, false, 0, kCityD, 20'000, -1,
         {"N 10707 c0=4 c1=7 g0=1", "P40 10712 p0=40 p1=1 c0=7"}, 0, 0, kRefusedFame},
        {"player's own army hears of the help from its commander", true, false, 0, kCityD, 20'000, 10,
         {"N 10707 c0=4 c1=7 g0=1", "P40 10711 p0=40 p1=1 c0=7"}, 1, 0, 0},
        {"the request is brought to the player asked", false, true, 1, kCityD, 20'000, -1,
         {"P1350 10706 p0=1350 p1=4 c0=4 c1=7 g0=1", "N 10714 c0=7 g0=1"}, 0, 0, kRefusedFame},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        BuildMarchRealm(c.bPlayerA, false, c.bPlayerD);
        CGunzei* army = March(1, c.nDistrict, c.nDistrict == 0 ? 1 : 3, kTargetB, {{40, 0, 1000, 0}}, c.nAsk);
        March(9, 1, 2, kTargetB, {{41, 0, 1000, 0}});
        March(10, 5, kCityD, kTargetB, {{42, 0, 1000, 0}});
        pcCity(c.nAsk)->SetSoldier(c.nAskedSoldiers);
        shutsujin_cmd_script::SetEngunResult(G(c.nHelper));
        mes_transcript::Clear();
        g_StandInJournal.Clear();

        EGunzei reinforcement = G(-1);
        int32_t count = 0;
        _DoButaiOperation_EngunYousei(pcForce(kForceA), army, pcCity(kTargetB), reinforcement, count, nullptr);
        EXPECT_EQ(Shown(), c.said);
        EXPECT_EQ(reinforcement, c.nHelper);
        EXPECT_EQ(count, c.nCount);
        EXPECT_EQ(nFaithChange(kForceC), c.nFaithC);
        EXPECT_EQ(nFaithChange(kForceD), c.nFaithD);
        const bool asked = c.said.size() > 1;
        EXPECT_EQ(Recorded("CStrategyShutsujinCmdCtrl::DoCommandEngun"),
                  asked ? std::vector<std::string>{"(0," + std::to_string(c.nAsk) + ",1,4)"}
                        : std::vector<std::string>{});
        EXPECT_EQ(Recorded("doTacInvasion"),
                  c.nHelper != -1 ? std::vector<std::string>{"(" + std::to_string(c.nAsk) + ",4,0,0)"}
                                  : std::vector<std::string>{});
    }
}

// ---- the interception ----

// A city that cannot intercept says why (unless it belongs to no force); a computer's city forms an
// interceptor from its free officers and soldiers by the rules; the player's own city is left to his
// dialog (not built yet: the call is recorded).
TEST_F(CButaiOperationTest, InterceptionBranches) {
    struct SCase {
        const char* pszName;
        bool bPlayerB;
        int32_t nTarget;
        int32_t nSoldiers;
        int32_t nFood;
        std::vector<std::string> said;
        bool bDialog;
        bool bIntercepts;
    };
    const SCase cases[] = {
        {"a city of no force", false, kFreeCity, 20'000, 100'000, {}, false, false},
        {"too few soldiers", false, kTargetB, 500, 100'000, {"N 10719 c0=4 g0=1 n0=4"}, false, false},
        {"no food", false, kTargetB, 20'000, 0, {"N 10719 c0=4 g0=1 n0=3"}, false, false},
        {"the player's own city", true, kTargetB, 20'000, 100'000, {}, true, false},
        {"a computer's city", false, kTargetB, 20'000, 100'000, {"N 10720 c0=4 g0=0 g1=1"}, false, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        BuildMarchRealm(false, c.bPlayerB);
        CGunzei* army = March(1, 1, 3, c.nTarget, {{40, 0, 1000, 0}});
        pcCity(kTargetB)->SetSoldier(c.nSoldiers);
        pcDistrict(2)->SetFood(c.nFood);
        mes_transcript::Clear();
        g_StandInJournal.Clear();

        EGunzei reinforcements[kButaiReinforcementSlots] = {G(-1), G(-1), G(-1), G(-1), G(-1),
                                                            G(-1), G(-1), G(-1), G(-1)};
        EGunzei interceptor = G(-1);
        DoButaiOperation_Geigeki(pcForce(kForceA), army, pcCity(c.nTarget), reinforcements, 0, interceptor);
        EXPECT_EQ(Shown(), c.said);
        EXPECT_EQ(g_StandInJournal.uiCountOf("CStrategyShutsujinCmdCtrl::DoCommandGeigeki"), c.bDialog ? 1u : 0u);
        if (!c.bIntercepts) {
            EXPECT_EQ(interceptor, -1);
            EXPECT_EQ(g_CommitJournal.uiCountOf("CStrategyShutsujinCmdCtrl::PostProcess"), 0u);
            continue;
        }
        // The interceptor is the first free army, of the target's district, led from the city, and
        // the city gave up its soldiers.
        ASSERT_EQ(interceptor, 0);
        const CGunzei* intercepting = pcArmy(0);
        EXPECT_TRUE(intercepting->IsUsed());
        EXPECT_EQ(intercepting->eGetCity(), kTargetB);
        EXPECT_EQ(intercepting->eGetDistrict(), 2);
        EXPECT_EQ(intercepting->nGetState(), 1);
        EXPECT_GT(intercepting->CalcButaiNum(), 0);
        EXPECT_LE(intercepting->CalcButaiNum(), 6);
        EXPECT_EQ(pcCity(kTargetB)->nGetSoldier(), 20'000 - intercepting->nGetDepartureSoldier());
        ASSERT_EQ(g_CommitJournal.uiCountOf("CStrategyShutsujinCmdCtrl::PostProcess"), 1u);
        const SCommitEntry* commit = g_CommitJournal.pGetEntry(0);
        ASSERT_EQ(commit->uiFieldNum, SStrategyShutsujinCmdParam::kWordNum);
        EXPECT_EQ(commit->anField[24], kTargetB);  // source city
        EXPECT_EQ(commit->anField[28], 1);         // the army intercepted
        EXPECT_EQ(commit->anField[31], kForceA);   // the enemy force
        EXPECT_EQ(commit->anField[34], SHUTSUZIN_GEIGEKI);
    }
}

// ---- the interceptor's reinforcement request ----

// Each branch of the interceptor's request: who is told, the answer, the fame of another force that
// did not help, and the request city forgotten after a refusal.
TEST_F(CButaiOperationTest, InterceptorsReinforcementRequestBranches) {
    struct SCase {
        const char* pszName;
        bool bPlayerB;
        bool bPlayerD;
        int32_t nAsk;
        int32_t nHelper;
        std::vector<std::string> said;
        int32_t nFaithD;
    };
    const SCase cases[] = {
        {"own city sends nobody", false, false, 5, -1, {"N 10722 c0=4 c1=5 g0=12", "N 10714 c0=5 g0=12"}, 0},
        {"ally sends nobody", false, false, kCityD, -1, {"N 10722 c0=4 c1=7 g0=12", "N 10714 c0=7 g0=12"},
         kRefusedFame},
        {"ally sends army 13", false, false, kCityD, 13, {"N 10722 c0=4 c1=7 g0=12", "N 10713 c0=7 g0=12"}, 0},
        {"the player's own interceptor hears of the help", true, false, kCityD, 13,
         {"N 10722 c0=4 c1=7 g0=12", "P50 10711 p0=50 p1=2 c0=7"}, 0},
        {"the player's own interceptor hears the refusal", true, false, kCityD, -1,
         {"N 10722 c0=4 c1=7 g0=12", "P50 10712 p0=50 p1=2 c0=7"}, kRefusedFame},
        {"the request is brought to the player asked", false, true, kCityD, -1,
         {"P1350 10721 p0=1350 p1=4 c0=4 c1=7 g0=12", "N 10714 c0=7 g0=12"}, kRefusedFame},
    };
    MakeEngine();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        BuildMarchRealm(false, c.bPlayerB, c.bPlayerD);
        March(1, 1, 3, kTargetB, {{40, 0, 1000, 0}});
        CGunzei* interceptor = March(12, 2, kTargetB, kNone, {{50, 0, 1000, 0}}, c.nAsk);
        March(13, 5, kCityD, kNone, {{51, 0, 1000, 0}});
        shutsujin_cmd_script::SetGeigekiEngunResult(G(c.nHelper));
        mes_transcript::Clear();
        g_StandInJournal.Clear();

        EGunzei result = G(-1);
        DoButaiOperation_GeigekiEngunYousei(pcForce(kForceB), G(1), G(12), pcCity(kTargetB), result, nullptr,
                                            nullptr, 0);
        EXPECT_EQ(Shown(), c.said);
        EXPECT_EQ(result, c.nHelper);
        EXPECT_EQ(nFaithChange(kForceB), 0);
        EXPECT_EQ(nFaithChange(kForceD), c.nFaithD);
        EXPECT_EQ(interceptor->eGetSecondCity(), c.nHelper == -1 ? -1 : c.nAsk);
        EXPECT_EQ(Recorded("CStrategyShutsujinCmdCtrl::DoCommandGeigekiEngun"),
                  std::vector<std::string>{"(" + std::to_string(c.nAsk) + ",1,12,4)"});
        EXPECT_EQ(Recorded("doTacInvasion"),
                  c.nHelper != -1 ? std::vector<std::string>{"(7,4,0,0)"} : std::vector<std::string>{});
    }
}

// Without the 2 MiB scratch heap nobody is asked (and no dialog opens); the error log says why and the
// request ends as one that brought no help.
TEST_F(CButaiOperationTest, InterceptorsRequestWithoutScratchHeapAsksNobody) {
    BuildMarchRealm(false);
    March(1, 1, 3, kTargetB, {{40, 0, 1000, 0}});
    CGunzei* interceptor = March(12, 2, kTargetB, kNone, {{50, 0, 1000, 0}}, kCityD);
    shutsujin_cmd_script::SetGeigekiEngunResult(G(13));
    g_StandInJournal.Clear();
    EGunzei result = G(-1);
    {
        const CButaiErrLogCapture capture;
        DoButaiOperation_GeigekiEngunYousei(pcForce(kForceB), G(1), G(12), pcCity(kTargetB), result, nullptr, nullptr,
                                            0);
        EXPECT_TRUE(capture.IsHolding("the interceptor's reinforcement request"));
    }
    EXPECT_EQ(result, -1);
    EXPECT_EQ(g_StandInJournal.uiCountOf("CStrategyShutsujinCmdCtrl::DoCommandGeigekiEngun"), 0u);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"N 10722 c0=4 c1=7 g0=12", "N 10714 c0=7 g0=12"}));
    EXPECT_EQ(interceptor->eGetSecondCity(), -1);
}

// ---- the battle list and the plans ----

TEST_F(CButaiOperationTest, BattleListPutsEachArmyInItsPlace) {
    const EGunzei reinforcements[kButaiReinforcementSlots] = {G(5), G(-1), G(-1), G(-1), G(-1),
                                                              G(-1), G(-1), G(-1), G(8)};
    EGunzei list[kBattleArmyListNum];
    MakeButaiBattleList(G(3), reinforcements, G(11), G(12), list);
    std::vector<EGunzei> expected(kBattleArmyListNum, G(-1));
    expected[0] = G(3);
    expected[1] = G(5);
    expected[9] = G(8);
    expected[10] = G(11);
    expected[11] = G(12);
    EXPECT_EQ(std::vector<EGunzei>(list, list + kBattleArmyListNum), expected);
}

// Only units 0..5 with soldiers reach a computer side's plan choice, with the sum of their soldiers.
TEST_F(CButaiOperationTest, PlanChoiceSeesFightingUnitsZeroToFive) {
    BuildMarchRealm(false);
    CGunzei* army = March(1, 1, 3, kTargetB,
                          {{40, 0, 100, 0}, {41, 0, 0, 0}, {42, 0, 50, 0}, {43, 0, 30, 0}, {44, 0, 20, 0},
                           {45, 0, 1, 0}, {46, 0, 999, 0}, {47, 0, 999, 0}, {48, 0, 999, 0}, {49, 0, 999, 0}});
    EPerson persons[6] = {};
    int32_t soldiers = -1;
    const int32_t n = nGatherBtlHisakuPersons(army, persons, soldiers);
    EXPECT_EQ(std::vector<EPerson>(persons, persons + n),
              (std::vector<EPerson>{static_cast<EPerson>(40), static_cast<EPerson>(42), static_cast<EPerson>(43),
                                    static_cast<EPerson>(44), static_cast<EPerson>(45)}));
    EXPECT_EQ(soldiers, 201);
    EXPECT_EQ(nGatherBtlHisakuPersons(nullptr, persons, soldiers), 0);
    EXPECT_EQ(soldiers, 0);
}

// A side of the player's force with an army of his own district chooses in the battle (-1); a side of
// his delegated districts only gets the pre-battle choice. The strategy screen is gone afterwards and
// the strategy parts are loaded again; an unwatched battle goes in through the black effect and the
// asynchronous reading, which the battle ends.
TEST_F(CButaiOperationTest, BattleSequencePlansAndScreen) {
    struct SCase {
        const char* pszName;
        int32_t nDistrict;  // of the player's attacking army
        int32_t nReinforcementDistrict;
        int32_t nOutcome;
        uint32_t uiSelects;
    };
    const SCase cases[] = {
        {"own district, unwatched", 0, 1, 1, 0},
        {"delegated army with own reinforcement, shown", 1, 0, 2, 0},
        {"delegated only, unwatched", 1, 1, 1, 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        BuildMarchRealm(true);
        March(1, c.nDistrict, c.nDistrict == 0 ? 1 : 3, kTargetB, {{40, 0, 1000, 0}});
        March(2, c.nReinforcementDistrict, c.nReinforcementDistrict == 0 ? 0 : 2, kTargetB, {{41, 0, 1000, 0}});
        March(12, 2, kTargetB, kNone, {{50, 0, 1000, 0}});
        EGunzei list[kBattleArmyListNum];
        const EGunzei reinforcements[kButaiReinforcementSlots] = {G(2), G(-1), G(-1), G(-1), G(-1),
                                                                  G(-1), G(-1), G(-1), G(-1)};
        MakeButaiBattleList(G(1), reinforcements, G(12), G(-1), list);
        OpenScreen();
        ResetFramePump();
        g_StandInJournal.Clear();

        DoButaiOperation_Battle(list, c.nOutcome, 0, m_pScreen);
        EXPECT_EQ(m_pScreen, nullptr);
        EXPECT_EQ(g_StandInJournal.uiCountOf("SelectBtlHisaku"), c.uiSelects);
        EXPECT_EQ(Recorded("doBattle"), std::vector<std::string>{"(1,2,12,-1)"});
        const int32_t quick = c.nOutcome == 1 ? 1 : 0;
        const std::vector<std::string> plans = Recorded("doBattle plans");
        ASSERT_EQ(plans.size(), 1u);
        EXPECT_EQ(plans[0].substr(0, 4), "(-1,");
        EXPECT_EQ(plans[0].substr(plans[0].size() - 5), "," + std::to_string(quick) + ",0)");
        const int32_t closed = g_StandInJournal.nFind("CForceMap::Close");
        const int32_t unload = g_StandInJournal.nFind("UnloadTacsParts");
        const int32_t battle = g_StandInJournal.nFind("doBattle");
        const int32_t load = g_StandInJournal.nFind("LoadTacsParts");
        EXPECT_TRUE(closed >= 0 && closed < unload && unload < battle && battle < load);
        EXPECT_EQ(uiGetRenderSceneCount(), c.nOutcome == 1 ? 3u : 1u);
        EXPECT_FALSE(isAsyncRead());
    }
}

// An effect manager with one running effect, the program's while it lives.
class CButaiRunningEffect {
public:
    CButaiRunningEffect() : m_Memory(new uint8_t[kHeapBytes]) {
        m_Heap.Init(m_Memory.get(), kHeapBytes, 4, 4, 16);
        m_Effects.bCreate(&m_Heap);
        g_pEffectManager = &m_Effects;
        m_Picture.bCreateEmptyImage(16, 16, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0);
        m_pRunning = m_Effects.pcCreateEffect(&m_Picture, &m_Config, nullptr, CNPOINT(), 0, 1, 0,
                                              CEffectManager::BUFFER_AUTO);
    }
    ~CButaiRunningEffect() {
        g_pEffectManager = nullptr;
        m_Effects.Destroy();
    }
    CButaiRunningEffect(const CButaiRunningEffect&) = delete;
    CButaiRunningEffect& operator=(const CButaiRunningEffect&) = delete;
    // The sprite manager the running effect draws with; null when it did not start.
    const CQuorSpriteManager* pcGetDrawnBy() const {
        return m_pRunning != nullptr ? m_pRunning->rGetSprite().pcGetManager() : nullptr;
    }

private:
    static constexpr uint32_t kHeapBytes = 1u << 20;
    std::unique_ptr<uint8_t[]> m_Memory;
    ovra::CMemoryAllocator m_Heap;
    CEffectManager m_Effects;
    CQuorSurface m_Picture;
    SEffectKey m_Key{0, 0, 1, 1, 0.5f, 0.5f};
    SEffectConfig m_Config{1, 1.0f, 1.0f, 0, &m_Key};
    CEffectAnime* m_pRunning = nullptr;
};

// An unwatched battle ends the strategy screen's four screen effects on the way in and again on the
// way back, and running effects draw on the battle's screen while it lasts and on the strategy screen
// again afterwards.
TEST_F(CButaiOperationTest, UnwatchedBattleEndsTheScreenEffectsAndMovesTheRunningEffects) {
    BuildMarchRealm(false);
    March(1, 1, 3, kTargetB, {{40, 0, 1000, 0}});
    March(12, 2, kTargetB, kNone, {{50, 0, 1000, 0}});
    EGunzei list[kBattleArmyListNum];
    const EGunzei none[kButaiReinforcementSlots] = {G(-1), G(-1), G(-1), G(-1), G(-1), G(-1), G(-1), G(-1), G(-1)};
    MakeButaiBattleList(G(1), none, G(12), G(-1), list);
    CQuorSpriteScreen strategy;
    ASSERT_TRUE(strategy.bCreate());
    // Each effect begun twice: the way in ends one level, the way back the other.
    for (uint32_t i = 0; i < CQuorSpriteManager::kScreenEffectNum; ++i) {
        for (int32_t k = 0; k < 2; ++k) {
            strategy.pGetScreenEffect(i)->bBeginEffect(1, 128, EFFECT_TYPE_BLACK, 1, 0, 0);
        }
    }
    CButaiRunningEffect effect;
    ASSERT_EQ(effect.pcGetDrawnBy(), strategy.pcGetSpriteManager());
    OpenScreen();
    ResetFramePump();

    // Per frame on another screen than the strategy screen: whether the effect draws on it, and the
    // nesting left on the strategy screen's effects.
    struct SSeen {
        CQuorSpriteScreen* pStrategy;
        const CButaiRunningEffect* pEffect;
        std::vector<bool> abDrawnThere;
        std::vector<int32_t> anNesting;
    } seen{&strategy, &effect, {}, {}};
    SetRenderSceneHook(
        [](void* context) {
            auto* s = static_cast<SSeen*>(context);
            CQuorSpriteScreen* active = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen();
            if (active == nullptr || active == s->pStrategy) {
                return;
            }
            s->abDrawnThere.push_back(s->pEffect->pcGetDrawnBy() == active->pcGetSpriteManager());
            int32_t nesting = 0;
            for (uint32_t i = 0; i < CQuorSpriteManager::kScreenEffectNum; ++i) {
                nesting += s->pStrategy->pGetScreenEffect(i)->nGetNestCount();
            }
            s->anNesting.push_back(nesting);
        },
        &seen);

    DoButaiOperation_Battle(list, 1, 0, m_pScreen);
    EXPECT_EQ(seen.abDrawnThere, (std::vector<bool>{true, true}));
    EXPECT_EQ(seen.anNesting, (std::vector<int32_t>{4, 4}));
    for (uint32_t i = 0; i < CQuorSpriteManager::kScreenEffectNum; ++i) {
        EXPECT_EQ(strategy.pGetScreenEffect(i)->nGetNestCount(), 0) << i;
    }
    EXPECT_EQ(effect.pcGetDrawnBy(), strategy.pcGetSpriteManager());
}

// The frames on the way into a battle are pumped for someone who may see them: an unwatched battle
// of a game nobody watches pumps none unless an effect is running that they would advance (the strategy
// screen's end stops the effects, so only the frame before it is then pumped), a shown
// battle and any battle of a game with a player keep theirs. The way back is the same either way: the
// screen effects ended, the running effects on the strategy screen, the reading switch off.
TEST_F(CButaiOperationTest, WayIntoABattlePumpsFramesOnlyForSomeoneWhoMaySeeThem) {
    struct SCase {
        const char* pszName;
        bool bNoPlayer;
        int32_t nOutcome;
        bool bEffectRunning;
        uint32_t uiFrames;
    };
    const SCase cases[] = {
        {"player's game, unwatched battle", false, 1, false, 3},
        {"player's game, shown battle", false, 2, false, 1},
        {"nobody watching, unwatched battle", true, 1, false, 0},
        {"nobody watching, unwatched battle, an effect running", true, 1, true, 1},
        {"nobody watching, shown battle", true, 2, false, 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        BuildMarchRealm(false);
        March(1, 1, 3, kTargetB, {{40, 0, 1000, 0}});
        March(12, 2, kTargetB, kNone, {{50, 0, 1000, 0}});
        EGunzei list[kBattleArmyListNum];
        const EGunzei none[kButaiReinforcementSlots] = {G(-1), G(-1), G(-1), G(-1), G(-1),
                                                        G(-1), G(-1), G(-1), G(-1)};
        MakeButaiBattleList(G(1), none, G(12), G(-1), list);
        CQuorSpriteScreen strategy;
        ASSERT_TRUE(strategy.bCreate());
        strategy.pGetScreenEffect()->bBeginEffect(1, 128, EFFECT_TYPE_BLACK, 1, 0, 0);
        std::unique_ptr<CButaiRunningEffect> effect;
        if (c.bEffectRunning) {
            effect = std::make_unique<CButaiRunningEffect>();
            ASSERT_EQ(effect->pcGetDrawnBy(), strategy.pcGetSpriteManager());
        }
        OpenScreen();
        SetZeroNinMode(c.bNoPlayer);
        ASSERT_EQ(isZeroNinUnseen(), c.bNoPlayer);
        ResetFramePump();

        DoButaiOperation_Battle(list, c.nOutcome, 0, m_pScreen);
        EXPECT_EQ(uiGetRenderSceneCount(), c.uiFrames);
        EXPECT_EQ(g_StandInJournal.uiCountOf("doBattle"), 1u);
        EXPECT_EQ(m_pScreen, nullptr);
        EXPECT_TRUE(isTacsPartsLoaded());
        EXPECT_FALSE(isAsyncRead());
        EXPECT_EQ(CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen(), &strategy);
        EXPECT_EQ(strategy.pGetScreenEffect()->nGetNestCount(), c.nOutcome == 1 ? 0 : 1);
        if (effect != nullptr) {
            EXPECT_EQ(effect->pcGetDrawnBy(), strategy.pcGetSpriteManager());
        }
        SetZeroNinMode(false);
        UnloadTacsParts();
        g_StandInJournal.Clear();
    }
}

// ---- the whole march ----

// A computer army meets the interceptor and fights: the battle list reaches the battle, the battle is
// settled, and the marches end with a new screen in the reference, its input lock cleared.
TEST_F(CButaiOperationTest, MarchWithBattleLeavesAScreen) {
    MakeEngine();
    BuildMarchRealm(false);
    pcCity(5)->SetSoldier(kLeastSoldier - 1);  // B's other city is too weak to reinforce the interceptor
    March(1, 1, 3, kTargetB, {{40, 0, 3000, 0}, {41, 0, 3000, 0}});
    OpenScreen();
    g_StandInJournal.Clear();

    DoButaiOperation(pcForce(kForceA), m_pScreen);
    ASSERT_NE(m_pScreen, nullptr);
    // The screen in the reference was made after the battle (the old one's memory may be reused, so
    // its address tells nothing).
    const int32_t fought = g_StandInJournal.nFind("doBattle");
    EXPECT_GE(g_StandInJournal.nFind("CForceMap::Create", static_cast<uint32_t>(fought)), 0);
    EXPECT_EQ(m_pScreen->isDisablePad(), 0);
    EXPECT_EQ(Recorded("doBattle"), std::vector<std::string>{"(1,-1,0,-1)"});
    EXPECT_GE(g_StandInJournal.nFind("CBtlRecord::Initialize"), 0);
    EXPECT_LT(g_StandInJournal.nFind("CBtlRecord::Initialize"), g_StandInJournal.nFind("doBattle"));
    // The settlement after the battle ends with the music faded out.
    EXPECT_GE(g_StandInJournal.nFind("sndmgrFadeOutBGM", static_cast<uint32_t>(g_StandInJournal.nFind("doBattle"))), 0);
    EXPECT_EQ(pGetGame()->nGetGameEndState(), CGame::kGameEndNone);
}

// Without a script the calls for help are answered by the rules: A's city 2 reinforces the march,
// B's target city 4 intercepts and names its city 5, which reinforces the interceptor; all four armies
// meet in the battle.
TEST_F(CButaiOperationTest, MarchCallsInReinforcementsByTheRules) {
    MakeEngine();
    BuildMarchRealm(false);
    SetParam(52, 6);
    SetParam(53, 3);
    SetParam(96, 1000);
    March(1, 1, 3, kTargetB, {{40, 0, 3000, 0}}, 2);
    OpenScreen();
    g_StandInJournal.Clear();

    DoButaiOperation(pcForce(kForceA), m_pScreen);
    ASSERT_EQ(Recorded("doBattle"), std::vector<std::string>{"(1,0,2,3)"});
    EXPECT_EQ(Recorded("doTacInvasion"), (std::vector<std::string>{"(3,4,0,0)", "(2,4,0,0)", "(5,4,0,0)"}));
    EXPECT_EQ(g_CommitJournal.uiCountOf("CStrategyShutsujinCmdCtrl::PostProcess"), 3u);
}

// Quitting from the battle's menu ends the game at once: the battle is not settled, the armies after
// it do not march, the screen is there again and stays locked.
TEST_F(CButaiOperationTest, QuitFromBattleIsGameOverWithoutSettlement) {
    MakeEngine();
    BuildMarchRealm(false);
    pcCity(5)->SetSoldier(kLeastSoldier - 1);  // B's other city is too weak to reinforce the interceptor
    March(1, 0, 1, kTargetB, {{40, 0, 3000, 0}});
    March(2, 0, 0, kFreeCity, {{41, 0, 3000, 0}});
    OpenScreen();
    btl_entry_script::QuitNextBattle();
    g_StandInJournal.Clear();

    DoButaiOperation(pcForce(kForceA), m_pScreen);
    EXPECT_EQ(pGetGame()->nGetGameEndState(), CGame::kGameEndOver);
    EXPECT_EQ(g_StandInJournal.uiCountOf("doBattle"), 1u);
    EXPECT_EQ(g_StandInJournal.uiCountOf("sndmgrFadeOutBGM"), 0u);
    EXPECT_EQ(Recorded("doTacInvasion"), std::vector<std::string>{"(1,4,0,0)"});
    ASSERT_NE(m_pScreen, nullptr);
    EXPECT_EQ(m_pScreen->isDisablePad(), 1);
    EXPECT_TRUE(pcArmy(2)->IsUsed());

    // The next battle's record clears the flag.
    CBtlRecord::Initialize();
    EXPECT_FALSE(isBtlQuitGame());
}

// Army records from a damaged save: targets and request cities outside the realm are skipped through
// the table look-ups, and an army whose home is out of range still goes home without harm.
TEST_F(CButaiOperationTest, ArmyRecordsOutOfRangeAreSkipped) {
    BuildMarchRealm(true);
    for (const int32_t target : {40, 127, -2}) {
        SCOPED_TRACE(target);
        g_StandInJournal.Clear();
        March(1, 0, 1, kFreeCity, {{40, 0, 1000, 0}})->pGetRecord()->Set<SGunzeiSaveData::kTargetCity>(target);
        DoButaiOperation(pcForce(kForceA), m_pScreen);
        EXPECT_EQ(g_StandInJournal.uiCountOf("doTacInvasion"), 0u);
        EXPECT_TRUE(pcArmy(1)->IsUsed());
    }
    for (const int32_t ask : {40, 63, -2}) {
        SCOPED_TRACE(ask);
        mes_transcript::Clear();
        g_StandInJournal.Clear();
        CGunzei* army = March(1, 0, 1, kTargetB, {{40, 0, 1000, 0}}, ask);
        EGunzei reinforcement = G(-1);
        int32_t count = 0;
        _DoButaiOperation_EngunYousei(pcForce(kForceA), army, pcCity(kTargetB), reinforcement, count, nullptr);
        EXPECT_EQ(Shown(), std::vector<std::string>{});
        EXPECT_EQ(g_StandInJournal.uiCountOf("CStrategyShutsujinCmdCtrl::DoCommandEngun"), 0u);
    }
    for (const int32_t home : {40, 63, -2}) {
        SCOPED_TRACE(home);
        CGunzei* army = March(1, 0, 1, 2, {{40, 0, 1000, 0}});
        army->pGetRecord()->Set<SGunzeiSaveData::kCity>(home);
        EXPECT_EQ(_DoButaiOperation_TekiseiMokuhyou(pcForce(kForceA), army, pcCity(2)), 0);
    }
}

// ---- the least battle ----

}  // namespace turn_butai_operation_test
