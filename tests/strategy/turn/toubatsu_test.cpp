// The subjugation marches: which armies are subjugations and their order, the tribe's army made into
// an army record and put on the attacking side with the subjugating army defending, the plans of both
// sides, the battle and its settlement as a battle against a foreign tribe (the tribe's record
// surviving both ways), the subjugating army's reinforcement request with its messages and answers,
// a city that changed hands or a tribe that left, no free army record, and the quit from a battle.
#include "strategy/turn/tacs_allocator.h"
#include "strategy/turn/turn_toubatsu.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/scene/btl_entry.h"
#include "shell/frame_pump.h"
#include "strategy/commands/strategy_toubatsu_cmd_ctrl.h"
#include "strategy/turn/tacs_parts.h"
#include "strategy/turn/turn_after_battle_foreigner.h"
#include "strategy/turn/turn_butai_operation.h"

#include "engine_block_support.h"
#include "support/stand_in_calls.h"
#include "foreigner_test_support.h"

namespace toubatsu_test {

using namespace foreigner_test_support;
using namespace turn_battle_support;

// A second tribe: foreign force, treasury and army 2 of tribe 2, led by officer 1220.
inline constexpr int32_t kTribe2 = 2;
inline constexpr int32_t kTribe2Leader = 1220;
// The computer's second city, and the fame a refusal costs (parameter 308).
inline constexpr int32_t kCompSecondCity = 11;
inline constexpr int32_t kRefusedFame = -50;
inline constexpr int32_t kStartFaith = 5000;

class CToubatsuTest : public CForeignerTest {
protected:
    void SetUp() override {
        CForeignerTest::SetUp();
        AddCity(kCompSecondCity, kCompDistrict);
        Link(kCompSeat, kCompSecondCity);
        Rebuild();
        AddForeignerForce(kTribe2, kTribe2, kTribe2, kTribe2Leader);
        g_GameData.cGetForeignerElement()->pGetRecord(kTribe2)->Set<SForeignerSaveData::kGunzei>(kTribe2);
        Person(1351).Mibun(kMibunGeneki);
        for (int32_t f : {kPlayerForce, kCompForce, kEnemyForce}) {
            pcForce(f)->SetFaith(kStartFaith);
        }
        for (int32_t c : {kPlayerSeat, kPlayerCity, kDelegatedCity, kCompSeat, kEnemySeat}) {
            pcCity(c)->SetSoldier(20'000);
        }
        SetParam(308, kRefusedFame);
        SetParam(99, 1);  // an officer's fighting strength is his leadership, so the least battle has a winner
        pGetGame()->SetWatchOthersWar(kWarWatchNever);
        btl_entry_script::Clear();
        toubatsu_cmd_script::Clear();
        ResetTacsParts();
        ResetFramePump();
        m_pEngine = std::make_unique<engine_block_support::CEngineBlock>(kEngineBytes);
    }
    void TearDown() override {
        delete m_pScreen;
        m_pScreen = nullptr;
        // A subjugation with a battle ends with the strategy screens' resources loaded again: they are
        // given back while the engine that made them still stands.
        if (isTacsPartsLoaded()) {
            UnloadTacsParts();
        }
        m_pEngine.reset();
        btl_entry_script::Clear();
        toubatsu_cmd_script::Clear();
        pGetGame()->SetWatchOthersWar(0);
        CForeignerTest::TearDown();
    }

    void OpenScreen() {
        m_pScreen = new CForceMap();
        ASSERT_TRUE(m_pScreen->Create(static_cast<ECity>(-1), 0, pGetTacsAllocator()));
        m_pScreen->Open();
    }

    // Subjugation army g of district d at its own city, one unit of the officer (asking `ask`).
    CGunzei* Subjugation(int32_t g, int32_t d, int32_t city, int32_t officer, int32_t soldiers, int32_t ask = -1) {
        CGunzei* army = MakeArmy(g, d, city, city, {{officer, soldiers}});
        army->SetSecondCity(static_cast<ECity>(ask));
        army->pGetRecord()->Set<SGunzeiSaveData::kForeignerDistrict>(-1);
        Person(officer).Abilities(60, 60, 60, 60);
        return army;
    }
    // The second tribe's army in city: one unit of its leader.
    static void SecondTribeArmy(int32_t city, int32_t soldiers) {
        using S = SForeignerGunzeiSaveData;
        S* r = g_GameData.cGetForeignerGunzeiElement()->pGetRecord(static_cast<uint32_t>(kTribe2));
        r->Set<S::kLeader>(kTribe2Leader);
        r->Set<S::kForeignerDistrict>(kTribe2);
        r->Set<S::kCity>(city);
        using B = SButaiSaveData;
        B* b = g_GameData.cGetButaiElement()->pGetRecord(static_cast<uint32_t>(kTribe2Leader));
        b->Set<B::kCommander>(kTribe2Leader);
        b->Set<B::kSoldier>(soldiers);
        b->Set<B::kStatus>(0);
        g_GameData.cGetForeignerGunzeiElement()
            ->pcGetForeignerGunzei(static_cast<EForeignerGunzei>(kTribe2))
            ->AddButai(static_cast<EButai>(kTribe2Leader));
    }
    // The messages of the subjugations (11385..11388) and the answers (10702..10722), as shown.
    static std::vector<std::string> MarchLines() {
        std::vector<std::string> out;
        for (const std::string& line : ShownLines()) {
            const int32_t number = std::stoi(line.substr(line.find(' ') + 1));
            if ((number >= 11385 && number <= 11388) || (number >= 10702 && number <= 10722)) {
                out.push_back(line);
            }
        }
        return out;
    }
    static int32_t nFaithChange(int32_t f) { return pcForce(f)->nGetFaith() - kStartFaith; }

    // The engine system whose allocator the scratch heap and the settlement take from.
    static constexpr uint32_t kEngineBytes = 8u << 20;
    std::unique_ptr<engine_block_support::CEngineBlock> m_pEngine;
    CTacMainBase* m_pScreen = nullptr;
};

// ---- the subjugations and their order ----

// Only armies whose target is their own city are subjugations: those of the districts the force's
// ruler rules first, then the others, each by army number. Each meets the tribe staying at its city
// (message 11385), the tribe's army made into the first free record at position 0 and the subjugating
// army at position 10; the plan of the tribe's side is -1, and the battle is a subjugation.
TEST_F(CToubatsuTest, SubjugationsInOrderWithTheTribeAttacking) {
    Subjugation(3, kDelegatedDistrict, kDelegatedCity, 13, 9000);
    Subjugation(1, kPlayerDistrict, kPlayerSeat, 11, 9000);
    MakeArmy(2, kPlayerDistrict, kPlayerCity, kEnemySeat, {{14, 1000}});
    TribeArmy(kPlayerSeat, {{kTribeLeader, 500}});
    SecondTribeArmy(kDelegatedCity, 500);
    OpenScreen();
    ResetShown();

    DoToubatsuButaiOperation(pcForce(kPlayerForce), m_pScreen);
    EXPECT_EQ(MarchLines(), (std::vector<std::string>{"N 11385", "N 11385"}));
    const std::vector<SShown> shown = Shown();
    std::vector<int32_t> meetings;
    for (const SShown& s : shown) {
        if (s.nMessage == 11385) {
            meetings.push_back(s.nCity(0));
            EXPECT_EQ(s.nBase(OBJECT_KIND_GUNZEI, 0), s.nCity(0) == kPlayerSeat ? 1 : 3);
            EXPECT_EQ(s.nBase(OBJECT_KIND_FOREIGNER_GUNZEI, 0), s.nCity(0) == kPlayerSeat ? kTribe : kTribe2);
        }
    }
    EXPECT_EQ(meetings, (std::vector<int32_t>{kPlayerSeat, kDelegatedCity}));
    // Army record 0 stood for each tribe in turn (freed by each settlement).
    EXPECT_EQ(stand_in_calls::Recorded("doBattle"), (std::vector<std::string>{"(0,-1,1,-1)", "(0,-1,3,-1)"}));
    // The tribe has no plan; the player chooses his own district's in the battle, the delegated
    // district's plan comes from the pre-battle choice. His own district's battle is shown.
    const std::vector<std::string> plans = stand_in_calls::Recorded("doBattle plans");
    ASSERT_EQ(plans.size(), 2u);
    EXPECT_EQ(plans[0], "(-1,-1,0,1)");
    EXPECT_EQ(plans[1].substr(0, 4), "(-1,");
    EXPECT_EQ(plans[1].substr(plans[1].size() - 5), ",1,1)");
    EXPECT_EQ(g_StandInJournal.uiCountOf("SelectBtlHisaku"), 1u);
    EXPECT_TRUE(pcArmy(2)->IsUsed());
    EXPECT_EQ(pcArmy(2)->eGetTargetCity(), kEnemySeat);
    ASSERT_NE(m_pScreen, nullptr);
    EXPECT_EQ(m_pScreen->isDisablePad(), 0);
}

// A computer's subjugating army decides its plan as a defender allowed the plans of an attack: its
// strategist's plan usable only in attacks is taken.
TEST_F(CToubatsuTest, ComputersPlanAllowsTheAttackPlans) {
    SHisakuSaveData* plan = g_GameData.cGetHisakuElement()->pGetRecord(6);
    plan->Set<SHisakuSaveData::kNumber>(6);
    plan->pbyGet<SHisakuSaveData::kName>()[0] = 'H';
    plan->Set<SHisakuSaveData::kType>(2);
    plan->Set<SHisakuSaveData::kBattleUseFirst>(1);
    plan->Set<SHisakuSaveData::kBattleUseOther>(0);
    CGunzei* army = Subjugation(4, kCompDistrict, kCompSeat, 21, 9000);
    Officer(22, kCompDistrict, kCompSeat).Hisaku(0, 6).Location(CPerson::kLocationGunzeiFirst + 4);
    army->SetStrategist(static_cast<EPerson>(22));
    TribeArmy(kCompSeat, {{kTribeLeader, 500}});
    ResetShown();

    DoToubatsuButaiOperation(pcForce(kCompForce), m_pScreen);
    EXPECT_EQ(stand_in_calls::Recorded("doBattle plans"), std::vector<std::string>{"(-1,6,1,1)"});
}

// ---- the tribe's record both ways ----

// The tribe wins: its units come back into its army, which stays; the subjugating army goes home.
// The force wins: its districts take the spoils and the tribe's army breaks up. Either way the army
// record that stood for the tribe is free again, and the battle was settled as a foreign one.
TEST_F(CToubatsuTest, TheTribesRecordSurvivesTheBattle) {
    for (const bool tribeWins : {true, false}) {
        SCOPED_TRACE(tribeWins ? "the tribe wins" : "the force wins");
        Renew();
        SetParam(976, 1000);
        SetParam(977, 1000);
        Subjugation(4, kCompDistrict, kCompSeat, 21, tribeWins ? 500 : 9000);
        TribeArmy(kCompSeat, {{kTribeLeader, tribeWins ? 9000 : 500}, {1201, 1000}}, 3000);
        ResetShown();
        btl_entry_script::PushBattleWinner(tribeWins ? 0 : 1);

        DoToubatsuButaiOperation(pcForce(kCompForce), m_pScreen);
        EXPECT_EQ(stand_in_calls::Recorded("doBattle"), std::vector<std::string>{"(0,-1,4,-1)"});
        EXPECT_FALSE(pcArmy(0)->IsUsed());
        EXPECT_FALSE(pcArmy(4)->IsUsed());
        EXPECT_EQ(pcTribe(kTribe)->nGetFriendship(kCompForce), 0);
        if (tribeWins) {
            EXPECT_TRUE(pcTribeArmy()->IsUsed());
            EXPECT_EQ(pcTribeArmy()->eGetButai(0), kTribeLeader);
            EXPECT_EQ(pcTribeArmy()->eGetButai(1), 1201);
            EXPECT_EQ(pcPerson(kTribeLeader)->eGetLocation(), CPerson::kLocationForeignerGunzeiFirst + kTribe);
        } else {
            EXPECT_FALSE(pcTribeArmy()->IsUsed());
            EXPECT_EQ(pcDistrict(kCompDistrict)->nGetGold(), 1000);
        }
        EXPECT_EQ(ShownLines(IsBreakupMessage).empty(), tribeWins);
        ASSERT_NE(m_pScreen, nullptr);
        delete m_pScreen;
        m_pScreen = nullptr;
    }
}

// ---- the reinforcement request ----

// Who is told of the request (11386 the player asked for another force's subjugation, 11387 a city of
// the district he rules directly, 11388 otherwise) and of the answer (10711/10712 the player's own
// commander when a city outside his district was asked, 10713/10714 otherwise); a refusal by another
// force costs it fame, and every refusal clears the army's reinforcement city.
TEST_F(CToubatsuTest, ReinforcementRequestBranches) {
    struct SCase {
        const char* pszName;
        int32_t nDistrict;
        int32_t nCity;
        int32_t nOfficer;
        int32_t nAsk;
        int32_t nHelper;  // the army sent, -1 none
        std::vector<std::string> lines;
        int32_t nFamedForce;  // -1 none
    };
    const SCase cases[] = {
        {"own city sends nobody", kCompDistrict, kCompSeat, 21, kCompSecondCity, -1, {"N 11388", "N 10714"}, -1},
        {"another force refuses", kCompDistrict, kCompSeat, 21, kEnemySeat, -1, {"N 11388", "N 10714"},
         kEnemyForce},
        {"another force sends army 13", kCompDistrict, kCompSeat, 21, kEnemySeat, 13, {"N 11388", "N 10713"}, -1},
        {"the player asked for another force", kCompDistrict, kCompSeat, 21, kDelegatedCity, -1,
         {"P1350 11386", "N 10714"}, kPlayerForce},
        {"the player's own district asked", kPlayerDistrict, kPlayerSeat, 11, kPlayerCity, -1,
         {"P1350 11387", "N 10714"}, -1},
        {"the player's commander hears the refusal", kPlayerDistrict, kPlayerSeat, 11, kEnemySeat, -1,
         {"N 11388", "P11 10712"}, kEnemyForce},
        {"the player's commander hears of the help", kPlayerDistrict, kPlayerSeat, 11, kEnemySeat, 13,
         {"N 11388", "P11 10711"}, -1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        Renew();
        CGunzei* army = Subjugation(4, c.nDistrict, c.nCity, c.nOfficer, 9000, c.nAsk);
        MakeArmy(13, kEnemyDistrict, kEnemySeat, c.nCity, {{31, 1000}});
        TribeArmy(c.nCity, {{kTribeLeader, 500}});
        const EGunzei tribe = _MakeForeignerGunzei(pcCity(c.nCity));
        toubatsu_cmd_script::SetEngunResult(static_cast<EGunzei>(c.nHelper));
        ResetShown();

        EGunzei result = static_cast<EGunzei>(-1);
        DoToubatsuButaiOperation_GeigekiEngunYousei(pcForce(pcDistrict(c.nDistrict)->eGetForce()), tribe,
                                                    static_cast<EGunzei>(4), pcCity(c.nCity), result, nullptr,
                                                    nullptr, 0);
        EXPECT_EQ(MarchLines(), c.lines);
        EXPECT_EQ(result, c.nHelper);
        EXPECT_EQ(army->eGetSecondCity(), c.nHelper == -1 ? -1 : c.nAsk);
        for (const int32_t f : {kPlayerForce, kCompForce, kEnemyForce}) {
            EXPECT_EQ(nFaithChange(f), f == c.nFamedForce ? kRefusedFame : 0);
        }
        EXPECT_EQ(stand_in_calls::Recorded("CStrategyToubatsuCmdCtrl::DoCommandEngun"),
                  std::vector<std::string>{"(" + std::to_string(c.nAsk) + "," + std::to_string(tribe) + ",4," +
                                           std::to_string(c.nCity) + ")"});
        EXPECT_EQ(g_StandInJournal.uiCountOf("doTacInvasion"), c.nHelper != -1 ? 1u : 0u);
        const std::vector<SShown> shown = Shown();
        ASSERT_GE(shown.size(), 2u);
        EXPECT_EQ(shown[0].nCity(0), c.nCity);
        EXPECT_EQ(shown[0].nCity(1), c.nAsk);
        EXPECT_EQ(shown[0].nBase(OBJECT_KIND_GUNZEI, 0), 4);
        EXPECT_EQ(shown[0].nBase(OBJECT_KIND_FOREIGNER_GUNZEI, 0), kTribe);
        if (shown[0].eKind == MES_KIND_PERSON) {
            EXPECT_EQ(shown[0].nPerson(0), 1350);
            EXPECT_EQ(shown[0].nPerson(1), pcForce(pcCity(c.nAsk)->eGetForce())->eGetSovereign());
        }
        EXPECT_EQ(shown[1].nCity(0), c.nHelper == -1 ? c.nAsk : kEnemySeat);
    }
}

// A reinforcement sent takes its place beside the subjugating army in the battle (position 11).
TEST_F(CToubatsuTest, ReinforcementJoinsTheDefendingSide) {
    Subjugation(4, kCompDistrict, kCompSeat, 21, 9000, kEnemySeat);
    MakeArmy(13, kEnemyDistrict, kEnemySeat, kCompSeat, {{31, 1000}});
    TribeArmy(kCompSeat, {{kTribeLeader, 500}});
    toubatsu_cmd_script::SetEngunResult(static_cast<EGunzei>(13));
    DoToubatsuButaiOperation(pcForce(kCompForce), m_pScreen);
    EXPECT_EQ(stand_in_calls::Recorded("doBattle"), std::vector<std::string>{"(0,-1,4,13)"});
}

// ---- no subjugation after all ----

// A city that is no longer the army's force's since the army set out: no tribe's record is taken and
// no battle fought here; the army marches then find the city an ally's and send the army home, or
// find it without a force and take it with the army itself (never with a record standing for the
// tribe). A tribe that has left, and a realm without a free army record, leave the army to the
// marches as well, which find its own city as its target and send it home.
TEST_F(CToubatsuTest, NoSubjugationWithoutTheCityTheTribeOrAFreeRecord) {
    struct SCase {
        const char* pszName;
        int32_t nCityDistrict;  // the city's district when the subjugation comes (-1 none)
        bool bTribe;
        bool bRecordsFull;
    };
    const SCase cases[] = {
        {"the city passed to an ally", kEnemyDistrict, true, false},
        {"the city fell to no force", -1, true, false},
        {"the tribe has left", kCompDistrict, false, false},
        {"every army record in use", kCompDistrict, true, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        Renew();
        Subjugation(4, kCompDistrict, kCompSeat, 21, 9000);
        if (c.bTribe) {
            TribeArmy(kCompSeat, {{kTribeLeader, 500}, {1201, 500}});
        }
        pcCity(kCompSeat)->pGetRecord()->Set<SCitySaveData::kDistrict>(c.nCityDistrict);
        pcForce(kCompForce)->SetAliance(kEnemyForce, 12);
        pcForce(kEnemyForce)->SetAliance(kCompForce, 12);
        if (c.bRecordsFull) {
            for (int32_t g = 0; g < CGunzei::kGunzeiNum; ++g) {
                if (g != 4) {
                    MakeArmy(g, kEnemyDistrict, kEnemySeat, kEnemySeat, {{31, 100}});
                }
            }
        }
        ResetShown();

        DoToubatsuButaiOperation(pcForce(kCompForce), m_pScreen);
        EXPECT_EQ(MarchLines(), std::vector<std::string>{});
        EXPECT_EQ(g_StandInJournal.uiCountOf("doBattle"), 0u);
        EXPECT_TRUE(pcArmy(4)->IsUsed());
        if (c.bTribe) {
            EXPECT_EQ(pcTribeArmy()->eGetButai(0), kTribeLeader);
            EXPECT_EQ(pcTribeArmy()->eGetButai(1), 1201);
        }
        if (!c.bRecordsFull) {
            EXPECT_FALSE(pcArmy(0)->IsUsed());
        }
        DoButaiOperation(pcForce(kCompForce), m_pScreen);
        EXPECT_FALSE(pcArmy(4)->IsUsed());
        EXPECT_EQ(g_StandInJournal.uiCountOf("doBattle"), 0u);
        EXPECT_EQ(pcCity(kCompSeat)->eGetDistrict(), c.nCityDistrict == -1 ? kCompDistrict : c.nCityDistrict);
    }
}

// Quitting from the battle's menu ends the game at once: the battle is not settled, the next
// subjugation is not fought, the screen is there again and stays locked.
TEST_F(CToubatsuTest, QuitFromTheBattleIsGameOver) {
    Subjugation(4, kCompDistrict, kCompSeat, 21, 9000);
    Subjugation(5, kCompDistrict, kCompSecondCity, 22, 9000);
    TribeArmy(kCompSeat, {{kTribeLeader, 500}});
    SecondTribeArmy(kCompSecondCity, 500);
    OpenScreen();
    btl_entry_script::QuitNextBattle();
    ResetShown();

    DoToubatsuButaiOperation(pcForce(kCompForce), m_pScreen);
    EXPECT_EQ(pGetGame()->nGetGameEndState(), CGame::kGameEndOver);
    EXPECT_EQ(g_StandInJournal.uiCountOf("doBattle"), 1u);
    EXPECT_TRUE(pcArmy(4)->IsUsed());
    EXPECT_TRUE(pcArmy(5)->IsUsed());
    ASSERT_NE(m_pScreen, nullptr);
    EXPECT_EQ(m_pScreen->isDisablePad(), 1);
}

// A force without subjugations leaves the screen as it was, unlocked; so does a subjugation whose
// city lies outside the realm (a damaged record).
TEST_F(CToubatsuTest, NothingToDoLeavesTheScreenAlone) {
    MakeArmy(4, kCompDistrict, kCompSeat, kEnemySeat, {{21, 1000}});
    Subjugation(5, kCompDistrict, kCompSeat, 22, 1000)->pGetRecord()->Set<SGunzeiSaveData::kCity>(45);
    pcArmy(5)->pGetRecord()->Set<SGunzeiSaveData::kTargetCity>(45);
    OpenScreen();
    ResetShown();
    const CTacMainBase* before = m_pScreen;
    DoToubatsuButaiOperation(pcForce(kCompForce), m_pScreen);
    DoToubatsuButaiOperation(nullptr, m_pScreen);
    EXPECT_EQ(m_pScreen, before);
    EXPECT_EQ(m_pScreen->isDisablePad(), 0);
    EXPECT_EQ(Calls({"doBattle", "CForceMap", "doTacInvasion"}), std::vector<std::string>{});
    EXPECT_TRUE(pcArmy(5)->IsUsed());
}

}  // namespace toubatsu_test
