// The force turns: the player's steps and the computer's in their order, the turn-start steps the
// first pass of a new or loaded game leaves out, the screen replaced through the caller's pointer
// (and never used after a failed creation), the no-player screen settings, and the checks of the
// player's turn.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/file/err_log_file.h"
#include "gamedata/action_unit.h"
#include "strategy/turn/turn_tacs.h"
#include "platform/kernel/os_time.h"
#include "sound/sound_manager.h"
#include "support/made_messages.h"
#include "text/one_narration_view_manager.h"
#include "turn_tacs_fixture.h"

namespace turn_tacs_test {

using namespace turn_tacs_fixture;

// The key-guide message the bar shows (7135 while the computer acts, 7136 while the no-player mode
// watches): the last of the two made, when the bar holds its text; -1 for none.
int32_t nKeyGuideMessage() {
    int32_t shown = -1;
    uint32_t kept = 0;
    for (; const SCreatedMessage* made = pGetCreatedMessage(kept); ++kept) {
        const uint32_t number = made->args.uiGetMessageNumber();
        if ((number == 7135 || number == 7136) &&
            std::string(made->szText) == pGetOneNarrationViewManager()->pszGetKeyGuide()) {
            shown = static_cast<int32_t>(number);
        }
    }
    EXPECT_EQ(kept, uiGetCreatedMessageCount()) << "messages made past the kept ones";
    return shown;
}

// The force turns with a stopped production unit at hand: the end of a force's district pass removes
// it, which the AI's tally records ("CStrategyAlgoManager::UpdateJissitsuHeisou") and so shows when
// the district units ran.
class CStoppedProductionTest : public CTurnTacsTest {
protected:
    static constexpr const char* kUnitsRan = "CStrategyAlgoManager::UpdateJissitsuHeisou";

    // Unit 40 of officer 30, serving the district in the city, making nothing any more (target -1).
    void StoppedProduction(int32_t district, int32_t city) {
        constexpr int32_t kUnit = 40;
        constexpr int32_t kOfficer = 30;
        Officer(kOfficer, district, city).Location(256 + kUnit);
        using S = SActionUnitSaveData;
        S* r = g_GameData.cGetActionUnitElement()->pGetRecord(kUnit);
        *r = S{};
        r->Set<S::kNumber>(kUnit);
        r->Set<S::kCommand>(3);
        r->Set<S::kDistrict>(district);
        r->Set<S::kCity>(city);
        r->Set<S::kTarget>(-1);
        r->SetAt<S::kPerson>(0, kOfficer);
    }
};

class TurnTacsPlayerTest : public CStoppedProductionTest {};

// The player's whole turn on the force map the loop hands over: the old map goes before the new one
// is made, the turn-start steps and units run, the advice with the screen inactive, the command loop
// (here ended at once by the screen), then the computer's settings and the AI for the other districts.
TEST_F(TurnTacsPlayerTest, RunsItsStepsInOrderAndLeavesANewForceMap) {
    StoppedProduction(0, kPlayerCity);
    m_pScreen = pMakeOpenForceMap(kPlayerCity);
    SetCurrentCity(kPlayerCity);
    ASSERT_EQ(TurnTacsPlayer(pcForce(kPlayerForce), m_pScreen, 0, 0), 1);

    const std::vector<std::string> expected = {
        // 4: the music, then the old screen shows the city and goes.
        "sndmgrChangeBGM(2)", "CTacMainBase::DrawAll", "CTacMainBase::SetUIVisible(10000)", "CTacMainBase::BlinkCity(6)",
        "CForceMap::Close", "CForceMap::Destroy", "CForceMap::~CForceMap",
        // 5: the new force map.
        "CForceMap::Create(1,6,1)", "CTacMainBase::SetUIVisible(10000)", "CTacMainBase::UpdateUI", "CForceMap::Open",
        // 7: the district units (the stopped production removed at their end).
        "CStrategyAlgoManager::UpdateJissitsuHeisou",
        // 8: the map redrawn, then growth and bookkeeping and the promoted officers' steps (which record
        // nothing without a promoted officer).
        "CTacMainBase::RedrawMap(-1)", "CTacMainBase::UpdateUI",
        // 9: the advice with the screen inactive.
        "CTacMainBase::SetActive(0)", "CTacMainBase::SetActive(0)", "CTacMainBase::UpdateUI", "CTacMainBase::DrawAll",
        // 10: the command loop, ended by the screen: a force map for the computer's part.
        "CTacMainBase::ReflectMode", "CTacMainBase::SetActive(1)", "CTacMainBase::Update", "CTacMainBase::SetActive(0)",
        "CTacMainBase::SetUIVisible(0)", "CForceMap::Close", "CForceMap::Destroy", "CForceMap::~CForceMap",
        "CForceMap::Create(1,6,0)", "CTacMainBase::EnableCityButtons(0)", "CTacMainBase::SetActive(0)",
        "CTacMainBase::SetUIVisible(10000)", "CForceMap::Open",
        // 12 and 13: the computer's settings, the AI.
        "CTacMainBase::EnableCityButtons(0)", "CTacMainBase::SetActive(0)", "CTacMainBase::SetUIVisible(10000)",
        "CStrategyAlgoManager::bCreate", "CStrategyAlgoManager::Update(0)", "CStrategyAlgoManager::Destory"};
    EXPECT_EQ(Trace({"CTacMainBase::", "CForceMap::", "DoBatteki", "StartBatteki", "CStrategyAlgoManager::",
                     "sndmgrChangeBGM"}),
              expected);
    // 9: in the first month the main explanation, then the adviser's offer of the overview.
    EXPECT_GE(nShownAt(11528), 0);
    EXPECT_GT(nShownAt(11053), nShownAt(11528));

    ASSERT_NE(m_pScreen, nullptr);
    EXPECT_EQ(m_pScreen->nGetScreenKind(), CTacMainBase::kScreenKindForceMap);
    EXPECT_EQ(m_pScreen->eGetCity(), kPlayerCity);
    EXPECT_EQ(m_pScreen->isUserTurn(), 0);
    EXPECT_TRUE(m_pScreen->isOpen());
    EXPECT_EQ(pGetForceMap(), m_pScreen);
    EXPECT_EQ(nKeyGuideMessage(), 7135);
}

// The new-game flag leaves out every step at the turn's start and after the units (in July, the
// adviser's announcement of the petitions among them) but keeps the advisor's advice; the
// loaded-game flag leaves that out as well.
TEST_F(TurnTacsPlayerTest, FirstPassFlagsLeaveOutTheTurnStart) {
    constexpr uint32_t kMsgPetitionsArrived = 10181;
    const auto petitionsAnnounced = [] {
        for (uint32_t i = 0; const SCreatedMessage* made = pGetCreatedMessage(i); ++i) {
            if (made->args.uiGetMessageNumber() == kMsgPetitionsArrived) {
                return true;
            }
        }
        return false;
    };
    g_GameData.SetCurrentTurn(6);
    // An adviser, and a ration shortage for him to speak of (message 11087) when the advice runs.
    constexpr int32_t kMsgRationShortage = 11087;
    AddPlayerAdviser();
    SetParam(452, 1'000'000);
    SetParam(453, 1'000'000);
    struct SCase {
        int32_t nNewGame;
        int32_t nLoadedGame;
        bool bTurnStart;
        bool bAdvice;
    };
    const SCase kCases[] = {{0, 0, true, true}, {1, 0, false, true}, {0, 1, false, false}, {1, 1, false, false}};
    for (const SCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << "new " << c.nNewGame << " loaded " << c.nLoadedGame);
        StoppedProduction(0, kPlayerCity);
        g_StandInJournal.Clear();
        ClearCreatedMessages();
        mes_transcript::Clear();
        g_GameData.pGetGameBlock()->Set<SGameBlock::kJogenHyouroubusokuGate>(0);
        ASSERT_EQ(TurnTacsPlayer(pcForce(kPlayerForce), m_pScreen, c.nNewGame, c.nLoadedGame), 1);
        EXPECT_EQ(bRecorded(kUnitsRan), c.bTurnStart);
        EXPECT_EQ(petitionsAnnounced(), c.bTurnStart);
        EXPECT_EQ(nShownAt(kMsgRationShortage) >= 0, c.bAdvice);
        EXPECT_TRUE(bRecorded("CTacMainBase::Update"));
        EXPECT_TRUE(bRecorded("CStrategyAlgoManager::Update"));
    }
}

// The city shown: the one shown last while it is the player's, else his first sovereign's seat, else
// the one shown last; with none at all the turn does not run.
TEST_F(TurnTacsPlayerTest, ShowsTheLastCityOrTheSovereignsSeat) {
    struct SCase {
        int32_t nCurrent;
        bool bSeatKept;
        int32_t nResult;
        int32_t nShown;
    };
    const SCase kCases[] = {
        {kPlayerCity, true, 1, kPlayerCity},  // the player's city shown last
        {kCompSeat, true, 1, kPlayerSeat},    // lost to another force: the seat
        {kCompSeat, false, 1, kCompSeat},     // no seat either: the last one kept
        {-1, false, 0, -1},                   // nothing to show: no turn
        {50, false, 0, -1},                   // a number that names no city: no turn
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << "current " << c.nCurrent);
        SetCurrentCity(c.nCurrent);
        // Without his seat the sovereign governs no city of the force.
        pcCity(kPlayerSeat)->pGetRecord()->Set<SCitySaveData::kTaishu>(c.bSeatKept ? kPlayerSovereign : -1);
        g_StandInJournal.Clear();
        EXPECT_EQ(TurnTacsPlayer(pcForce(kPlayerForce), m_pScreen, 0, 0), c.nResult);
        if (c.nResult == 0) {
            EXPECT_EQ(g_StandInJournal.nFind("CForceMap::Create"), -1);
            continue;
        }
        const int32_t create = g_StandInJournal.nFind("CForceMap::Create");
        ASSERT_GE(create, 0);
        EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(create))->anArg[1], c.nShown);
    }
    EXPECT_EQ(TurnTacsPlayer(nullptr, m_pScreen, 0, 0), 0);
}

// A force map that cannot be made: the turn-start steps still run without a screen, the map is asked
// for once more; when that fails too the error log says so and the command loop does not run. A
// failed screen is deleted at once and never used.
TEST_F(TurnTacsPlayerTest, FailedForceMapIsMadeOnceMoreOrTheCommandLoopIsSkipped) {
    struct SCase {
        int32_t nFailures;
        bool bLoop;
    };
    for (const SCase& c : {SCase{1, true}, SCase{2, false}}) {
        SCOPED_TRACE(testing::Message() << c.nFailures << " failures");
        delete m_pScreen;
        m_pScreen = nullptr;
        StoppedProduction(0, kPlayerCity);
        std::string log;
        CErrLogFile::SetTap([](void* context, const char* text) { *static_cast<std::string*>(context) += text; },
                                 &log);
        g_StandInJournal.Clear();
        mes_transcript::Clear();
        for (int32_t i = 0; i < c.nFailures; ++i) {
            g_StandInJournal.FailNext("CForceMap::Create");
        }
        EXPECT_EQ(TurnTacsPlayer(pcForce(kPlayerForce), m_pScreen, 0, 0), 1);
        CErrLogFile::SetTap(nullptr, nullptr);

        EXPECT_TRUE(bRecorded(kUnitsRan));
        EXPECT_GE(nShownAt(11053), 0);  // the adviser's offer of the first month's overview
        EXPECT_TRUE(bRecorded("CStrategyAlgoManager::Update"));
        EXPECT_EQ(bRecorded("CTacMainBase::Update"), c.bLoop);
        EXPECT_EQ(log.find("command loop") != std::string::npos, !c.bLoop);
        EXPECT_EQ(m_pScreen != nullptr, c.bLoop);
        // The failed map goes at once; the second one is asked for after the turn-start steps.
        const std::vector<std::string> screens = ScreenTrace();
        ASSERT_GE(screens.size(), 4u);
        const std::vector<std::string> head(screens.begin(), screens.begin() + 4);
        EXPECT_EQ(head, (std::vector<std::string>{"CForceMap::Create(1,5,1)", "CForceMap::~CForceMap",
                                                  "CForceMap::Create(1,5,1)", c.bLoop ? "CTacMainBase::SetUIVisible(10000)"
                                                                                     : "CForceMap::~CForceMap"}));
        if (!c.bLoop) {
            EXPECT_EQ(screens.size(), 4u);
        }
        const int32_t second = g_StandInJournal.nFind("CForceMap::Create", 1 + static_cast<uint32_t>(g_StandInJournal.nFind("CForceMap::Create")));
        EXPECT_GE(g_StandInJournal.nFind(kUnitsRan), 0);
        EXPECT_LT(g_StandInJournal.nFind(kUnitsRan), second);
    }
}

// A game that is over after the movement pass skips everything up to the command loop and the loop
// itself; a load asked for in the command loop ends the turn before the AI.
TEST_F(TurnTacsPlayerTest, GameEndSkipsTheRestOfTheTurn) {
    StoppedProduction(0, kPlayerCity);
    g_StandInJournal.Clear();
    pGetGame()->GameOver(0);
    EXPECT_EQ(TurnTacsPlayer(pcForce(kPlayerForce), m_pScreen, 0, 0), 1);
    EXPECT_FALSE(bRecorded(kUnitsRan));
    EXPECT_EQ(nShownAt(11528), -1);  // no main explanation
    EXPECT_FALSE(bRecorded("CTacMainBase::Update"));
    EXPECT_FALSE(bRecorded("CStrategyAlgoManager::bCreate"));

    pGetGame()->ClearGameEndState();
    g_StandInJournal.Clear();
    SetRenderSceneHook([](void*) { pGetGame()->GameLoad(3); }, nullptr);
    EXPECT_EQ(TurnTacsPlayer(pcForce(kPlayerForce), m_pScreen, 0, 0), 1);
    SetRenderSceneHook(nullptr, nullptr);
    EXPECT_TRUE(bRecorded("CTacMainBase::Update"));
    EXPECT_FALSE(bRecorded("CStrategyAlgoManager::bCreate"));
}

// In the no-player mode the screen after the command loop is active with the watching parts, and
// the key guide is that of watching; the AI's run then holds the screen active while it decides and
// leaves it inactive.
TEST_F(TurnTacsPlayerTest, NoPlayerModeWatchesAfterTheCommandLoop) {
    SetRenderSceneHook([](void*) { SetZeroNinMode(true); }, nullptr);
    EXPECT_EQ(TurnTacsPlayer(pcForce(kPlayerForce), m_pScreen, 0, 0), 1);
    SetRenderSceneHook(nullptr, nullptr);
    const std::vector<std::string> trace = Trace({"CTacMainBase::", "CForceMap::", "CStrategyAlgoManager::"});
    const std::vector<std::string> tail(trace.end() - 8, trace.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"CTacMainBase::EnableCityButtons(0)", "CTacMainBase::SetActive(1)",
                                              "CTacMainBase::SetUIVisible(10101)", "CStrategyAlgoManager::bCreate",
                                              "CStrategyAlgoManager::Update(0)", "CTacMainBase::SetActive(1)",
                                              "CTacMainBase::SetActive(0)", "CStrategyAlgoManager::Destory"}));
    ASSERT_NE(m_pScreen, nullptr);
    EXPECT_EQ(m_pScreen->isActive(), 0);
    EXPECT_EQ(nKeyGuideMessage(), 7136);
}

class TurnTacsCompTest : public CStoppedProductionTest {};

// The computer's turn: its seat shown blinking, the realm checks, its units, growth and bookkeeping,
// the AI, and the blinking ended.
TEST_F(TurnTacsCompTest, RunsItsStepsInOrder) {
    StoppedProduction(1, kCompSeat);
    m_pScreen = pMakeOpenForceMap(kPlayerSeat);
    ASSERT_EQ(TurnTacsComp(pcForce(kCompForce), m_pScreen), 1);
    const std::vector<std::string> expected = {
        "CTacMainBase::RedrawMap(1)", "CTacMainBase::DrawForceInfo(1)", "CTacMainBase::BlinkCityStart(8)",
        "CTacMainBase::SetUIVisible(10000)", "CStrategyAlgoManager::UpdateJissitsuHeisou",
        "CTacMainBase::SetUIVisible(10000)", "CTacMainBase::UpdateUI",
        "CStrategyAlgoManager::bCreate", "CStrategyAlgoManager::Update(1)", "CStrategyAlgoManager::Destory",
        "CTacMainBase::BlinkCityEnd(8)"};
    EXPECT_EQ(Trace({"CTacMainBase::", "CForceMap::", "CStrategyAlgoManager::"}), expected);
    EXPECT_EQ(nKeyGuideMessage(), 7135);
}

// In the no-player mode the computer's seat is watched with the screen active, with the watching
// parts shown and kept after the units; the AI holds the screen active while it decides. Nothing is
// drawn here (the null GPU), so nobody watches: the 200 ms of the watch pump no frames.
TEST_F(TurnTacsCompTest, NoPlayerModeWatchesTheForce) {
    m_pScreen = pMakeOpenForceMap(kPlayerSeat);
    SetZeroNinMode(true);
    ASSERT_TRUE(isZeroNinUnseen());
    plat::SteppedClockStart(1'000'000);
    const uint32_t start = uiOSGetTimeMs32();
    ASSERT_EQ(TurnTacsComp(pcForce(kCompForce), m_pScreen), 1);
    EXPECT_EQ(Trace({"CTacMainBase::SetUIVisible", "CTacMainBase::SetActive", "CTacMainBase::UpdateUI"}),
              (std::vector<std::string>{"CTacMainBase::SetUIVisible(10101)", "CTacMainBase::SetActive(1)",
                                        "CTacMainBase::SetActive(0)", "CTacMainBase::UpdateUI",
                                        "CTacMainBase::SetActive(1)", "CTacMainBase::SetActive(0)"}));
    EXPECT_LT(uiOSGetTimeMs32() - start, 200u);
    EXPECT_EQ(nKeyGuideMessage(), 7136);
}

// The computer's turn does not run for a game that is over or cleared, without a force, or for a
// force whose sovereign is missing or not serving.
TEST_F(TurnTacsCompTest, DoesNotRunWithoutAServingSovereign) {
    struct SCase {
        const char* pszName;
        int32_t nGameEnd;  // 0 running, 1 over, 2 clear
        bool bForce;
        int32_t nMibun;  // the sovereign's status, -1: no sovereign
    };
    const SCase kCases[] = {
        {"game over", 1, true, kMibunGeneki}, {"game clear", 2, true, kMibunGeneki}, {"no force", 0, false, kMibunGeneki},
        {"captive", 0, true, kMibunHoryo},    {"dead", 0, true, kMibunShibou},      {"not yet serving", 0, true, kMibunZaiya},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        pGetGame()->ClearGameEndState();
        if (c.nGameEnd == 1) {
            pGetGame()->GameOver(0);
        } else if (c.nGameEnd == 2) {
            pGetGame()->GameEnding(0, static_cast<EPerson>(-1));
        }
        Person(kCompSovereign).Mibun(c.nMibun);
        g_StandInJournal.Clear();
        EXPECT_EQ(TurnTacsComp(c.bForce ? pcForce(kCompForce) : nullptr, m_pScreen), 0);
        EXPECT_EQ(g_StandInJournal.uiGetCount(), 0u);
    }
}

class TurnTacsChecksTest : public CTurnTacsTest {
protected:
    // District 2 of the player's force, governed by officer 30 in city 12, next to city 13.
    void AddDelegatedDistrict() {
        AddDistrict(2, kPlayerForce, 30);
        AddCity(12, 2, 30);
        Officer(30, 2, 12);
        AddForce(3, 40);
        AddDistrict(3, 3, 40);
        AddCity(13, 3, 40);
        Officer(40, 3, 13);
        Link(12, 13);
        Rebuild();
    }
};

// A delegated district's designated targets fall back to "forbidden" with a narration when the target
// is no longer fit; the district the sovereign governs keeps its plans.
TEST_F(TurnTacsChecksTest, CheckDistrictPlanDropsTargetsThatNoLongerFit) {
    AddDelegatedDistrict();
    struct SCase {
        const char* pszName;
        int32_t nDistrict;
        int32_t nPlan;
        int32_t nTarget;
        int32_t nTransPlan;
        int32_t nTransTarget;
        bool bEnemy;
        int32_t nRoute;  // the route value of the transport target for city 12
        int32_t nPlanAfter;
        int32_t nTransPlanAfter;
        std::vector<std::string> messages;
    };
    const SCase kCases[] = {
        {"enemy neighbour kept", 2, 1, 13, 0, -1, true, 0, 1, 0, {}},
        {"not an enemy", 2, 1, 13, 0, -1, false, 0, 2, 0, {"#10099 b10.0 b3.0"}},
        {"not next to the district", 2, 1, kCompSeat, 0, -1, true, 0, 2, 0, {"#10099 b10.0 b3.0"}},
        {"no target", 2, 1, -1, 0, -1, true, 0, 2, 0, {"#10099 b10.0 b-1.0"}},
        {"own city with a route kept", 2, 0, -1, 1, kPlayerSeat, true, 3, 0, 1, {}},
        {"own city without a route", 2, 0, -1, 1, kPlayerSeat, true, -1, 0, 2, {"#10100 b10.0 b3.0"}},
        {"another force's city", 2, 0, -1, 1, 13, true, 3, 0, 2, {"#10100 b10.0 b3.0"}},
        {"both fall back", 2, 1, 13, 1, 13, false, 3, 2, 2, {"#10099 b10.0 b3.0", "#10100 b10.0 b3.0"}},
        {"the sovereign's district keeps them", 0, 1, 13, 1, 13, false, 3, 1, 1, {}},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        CDistrict* district = pcDistrict(c.nDistrict);
        district->SetPlan(static_cast<EDistrictPlan>(c.nPlan));
        district->SetPlanTarget(static_cast<ECity>(c.nTarget));
        district->SetTransPlan(static_cast<ETransPlan>(c.nTransPlan));
        district->SetTransTarget(static_cast<ECity>(c.nTransTarget));
        pcForce(kPlayerForce)->SetAliance(3, c.bEnemy ? 0 : 12);
        pcForce(3)->SetAliance(kPlayerForce, c.bEnemy ? 0 : 12);
        pcCity(kPlayerSeat)->GetCityCostData().anCost[12] = c.nRoute;
        pcCity(13)->GetCityCostData().anCost[12] = c.nRoute;
        ClearCreatedMessages();
        CheckDistrictPlan(pcForce(kPlayerForce));
        EXPECT_EQ(district->eGetPlan(), c.nPlanAfter);
        EXPECT_EQ(district->eGetTransPlan(), c.nTransPlanAfter);
        if (c.nPlanAfter == 2 && c.nPlan == 1) {
            EXPECT_EQ(district->eGetPlanTarget(), -1);
        }
        EXPECT_EQ(made_messages::astrMade(), c.messages);
    }
    // A computer force's districts are not checked.
    pcDistrict(1)->SetPlan(static_cast<EDistrictPlan>(1));
    pcDistrict(1)->SetPlanTarget(static_cast<ECity>(-1));
    CheckDistrictPlan(pcForce(kCompForce));
    EXPECT_EQ(pcDistrict(1)->eGetPlan(), 1);
}

// The advisor names the weakest of the player's front-line cities below tuning parameter 618, the
// sovereign's seat first among equally weak ones, then the cities of his own district, then by
// number; cities away from the front or strong enough are not counted.
TEST_F(TurnTacsChecksTest, AttentionCityDefenceNamesTheWeakestFrontLineCity) {
    AddDelegatedDistrict();
    AddCity(7, 0);
    AddCity(9, 0);
    AddCity(2, 2);
    Person(1350);  // the advisor of a force without one
    for (int32_t c : {kPlayerSeat, kPlayerCity, 7, 12, 2}) {
        Link(c, 13);
    }
    Rebuild();
    struct SCase {
        const char* pszName;
        int32_t nThreshold;
        int32_t anBarrier[5];  // cities 5, 6, 7, 12, 2
        int32_t nFirst;        // -1: nothing said
        int32_t nCount;
    };
    const SCase kCases[] = {
        {"equally weak: the seat first", 1'000'000, {0, 0, 0, 0, 0}, kPlayerSeat, 5},
        {"the seat stronger: its district before lower numbers", 1'000'000, {500, 0, 0, 0, 0}, kPlayerCity, 5},
        {"the weakest wins over the district", 1'000'000, {500, 300, 300, 100, 500}, 12, 5},
        {"strong cities are not counted", 1, {500, 300, 0, 100, 500}, 7, 1},
        {"none weak enough", 0, {0, 0, 0, 0, 0}, -1, 0},
    };
    const int32_t cities[] = {kPlayerSeat, kPlayerCity, 7, 12, 2};
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        SetParam(618, c.nThreshold);
        for (int32_t i = 0; i < 5; ++i) {
            pcCity(cities[i])->pGetRecord()->Set<SCitySaveData::kBarrier>(c.anBarrier[i]);
        }
        ClearCreatedMessages();
        ClearPersonMesJournal();
        AttentionCityDefence(pcForce(kPlayerForce));
        if (c.nFirst < 0) {
            EXPECT_EQ(uiGetPersonMesCount(), 0u);
            continue;
        }
        ASSERT_EQ(uiGetPersonMesCount(), 1u);
        EXPECT_EQ(pGetPersonMesCall(0)->pcSpeaker, pcPerson(1350));
        const SCreatedMessage* message = pGetCreatedMessage(0);
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->args.uiGetMessageNumber(), 10105u);
        EXPECT_EQ(message->args.pGetBase(OBJECT_KIND_CITY, 0), pcCity(c.nFirst));
        EXPECT_EQ(message->args.pGetBase(OBJECT_KIND_PERSON, 1), pcPerson(kPlayerSovereign));
        EXPECT_NE(made_messages::strForm(message->args).find(" n0=" + std::to_string(c.nCount)), std::string::npos);
    }
    // A computer force is not told.
    ClearPersonMesJournal();
    SetParam(618, 1'000'000);
    AttentionCityDefence(pcForce(kCompForce));
    EXPECT_EQ(uiGetPersonMesCount(), 0u);
}

// A recruitment unit forgets the officer it seeks once he serves the force; other units and officers
// of other forces are left alone. The done flags of the force's officers are cleared, others kept.
TEST_F(TurnTacsChecksTest, UnitsForgetJoinedOfficersAndDoneFlagsAreCleared) {
    Officer(11, 0, kPlayerSeat);
    Officer(21, 1, kCompSeat);
    struct SUnit {
        int32_t nSlot;
        int32_t nCommand;
        int32_t nDistrict;
        int32_t nTarget;
        int32_t nTargetAfter;
        int32_t nFlagAfter;
    };
    const SUnit kUnits[] = {
        {0, kQuorCmdTouyou, 0, 11, -1, 0},    // sought officer joined: forgotten
        {1, kQuorCmdTouyou, 0, 21, 21, 1},    // still another force's
        {2, kQuorCmdTouyou, 0, 1500, 1500, 1},  // no such officer (a bad save): left alone
        {3, kQuorCmdTouyou, 1, 11, 11, 1},    // another force's unit
        {4, 2, 0, 11, 11, 1},                 // another command
    };
    CActionUnitElement* units = g_GameData.cGetActionUnitElement();
    for (const SUnit& u : kUnits) {
        SActionUnitSaveData* r = units->pcGetActionUnit(static_cast<EActionUnit>(u.nSlot))->pGetRecord();
        r->Set<SActionUnitSaveData::kNumber>(u.nSlot);
        r->Set<SActionUnitSaveData::kCommand>(u.nCommand);
        r->Set<SActionUnitSaveData::kDistrict>(u.nDistrict);
        r->Set<SActionUnitSaveData::kTarget>(u.nTarget);
        r->Set<SActionUnitSaveData::kFlagA>(1);
    }
    UpdateActionUnit(pcForce(kPlayerForce));
    for (const SUnit& u : kUnits) {
        SCOPED_TRACE(u.nSlot);
        const SActionUnitSaveData* r = units->pcGetActionUnit(static_cast<EActionUnit>(u.nSlot))->pGetRecord();
        EXPECT_EQ(r->nGet<SActionUnitSaveData::kTarget>(), u.nTargetAfter);
        EXPECT_EQ(r->nGet<SActionUnitSaveData::kFlagA>(), u.nFlagAfter);
    }

    for (int32_t p : {kPlayerSovereign, 11, kCompSovereign, 21}) {
        Person(p).Put<SPersonSaveData::kDoneFlag>(1);
    }
    // A slot without an officer is left as it is, whatever district and flag its bytes hold.
    constexpr uint32_t kEmptySlot = 60;
    SPersonSaveData* empty = g_GameData.cGetPersonElement()->pGetRecord(kEmptySlot);
    ASSERT_FALSE(pcPerson(kEmptySlot)->IsDataValid());
    empty->Set<SPersonSaveData::kDistrict>(0);
    empty->Set<SPersonSaveData::kDoneFlag>(1);
    ClearDoneFlag(pcForce(kPlayerForce));
    EXPECT_FALSE(pcPerson(kPlayerSovereign)->IsDone());
    EXPECT_FALSE(pcPerson(11)->IsDone());
    EXPECT_TRUE(pcPerson(kCompSovereign)->IsDone());
    EXPECT_TRUE(pcPerson(21)->IsDone());
    EXPECT_TRUE(pcPerson(kEmptySlot)->IsDone());
}

// The officers' operation step runs the movement pass with the operation-pass flag set, and clears it.
TEST_F(TurnTacsChecksTest, OperationStepClearsThePassFlag) {
    EXPECT_EQ(DoBushouOperation(pcForce(kPlayerForce), m_pScreen), 1);
    EXPECT_EQ(g_CmdManager.nGetOperationPass(), 0);
}

// The AI decides only when its manager exists, inside the manager's bracket.
TEST_F(TurnTacsChecksTest, AlgoNeedsTheManager) {
    TurnTacsAlgo(pcForce(kCompForce), nullptr);
    EXPECT_EQ(Trace({"CStrategyAlgoManager::"}),
              (std::vector<std::string>{"CStrategyAlgoManager::bCreate", "CStrategyAlgoManager::Update(1)",
                                        "CStrategyAlgoManager::Destory"}));
    g_StandInJournal.Clear();
    CStrategyAlgoManager* manager = g_pStrategyAlgoManager;
    g_pStrategyAlgoManager = nullptr;
    TurnTacsAlgo(pcForce(kCompForce), nullptr);
    g_pStrategyAlgoManager = manager;
    EXPECT_EQ(g_StandInJournal.uiGetCount(), 0u);
}

class TurnTacsSeiatsuTest : public CTurnTacsTest {};

// A city taken without a battle blinks in the force's colours with a sound and is narrated; for the
// player's force the music is muted while the picture blends over two seconds, then restored.
TEST_F(TurnTacsSeiatsuTest, TakenCityIsShownAndNarrated) {
    struct SCase {
        int32_t nForce;
        int32_t nEffect;
        bool bPicture;
    };
    for (const SCase& c : {SCase{kPlayerForce, 126, true}, SCase{kCompForce, 21, false}}) {
        SCOPED_TRACE(c.nForce);
        delete m_pScreen;
        m_pScreen = pMakeOpenForceMap(kPlayerSeat);
        ResetFramePump();
        ClearNarrationJournal();
        plat::SteppedClockStart(1'000'000);
        // Each frame is 100 ms of the stepped clock.
        SetRenderSceneHook([](void*) { plat::SteppedClockAdvance(OSMillisecondsToTicks(100)); }, nullptr);
        const int32_t volume = sndmgrGetVolumeBGM();
        g_StandInJournal.Clear();
        DoSeiatsuOpe(pcForce(c.nForce), pcCity(13), m_pScreen);
        SetRenderSceneHook(nullptr, nullptr);

        std::vector<std::string> expected = {"CTacMainBase::SetUIVisible(1)", "CTacMainBase::UpdateUI",
                                             "CTacMainBase::BlinkCities2(8192,0,5)",
                                             "sndmgrPlaySE(" + std::to_string(c.nEffect) + ")", "sndmgrStopSE"};
        if (c.bPicture) {
            expected.insert(expected.begin(), "sndmgrSetVolumeBGM(0)");
            expected.push_back("sndmgrSetVolumeBGM(" + std::to_string(volume) + ")");
        }
        std::vector<std::string> trace;
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            const std::string name = call->pszName;
            if (name == "sndmgrPlaySE" || name == "sndmgrSetVolumeBGM") {
                trace.push_back(name + "(" + std::to_string(call->anArg[0]) + ")");
            } else if (name == "sndmgrStopSE") {
                EXPECT_EQ(call->anArg[1], 500);
                trace.push_back(name);
            }
        }
        const std::vector<std::string> screen = ScreenTrace();
        trace.insert(trace.begin() + (c.bPicture ? 1 : 0), screen.begin(), screen.end());
        EXPECT_EQ(trace, expected);
        // Two seconds of blending and at most two seconds of waiting for a tap, at 100 ms a frame.
        EXPECT_EQ(uiGetRenderSceneCount() >= 20u, c.bPicture);
        ASSERT_EQ(uiGetNarrationCount(), 1u);
        EXPECT_EQ(pGetNarrationCall(0)->message.nMessage, 5357);
    }
    g_StandInJournal.Clear();
    DoSeiatsuOpe(nullptr, pcCity(13), m_pScreen);
    DoSeiatsuOpe(pcForce(kPlayerForce), nullptr, m_pScreen);
    EXPECT_EQ(g_StandInJournal.uiGetCount(), 0u);
}

}  // namespace turn_tacs_test
