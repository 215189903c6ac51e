// The battle decision and the after-battle settlement: whether a battle is shown, fought unseen or
// needs none (the city taken at once and settled), the settlement's steps in their order, its early
// end when the game ends during the army step, the damage to the city when its last line fell, the
// medical cities, the plans' cost and the friendship lost, and lists carrying numbers outside the
// tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/adjust_param.h"
#include "gamedata/hisaku.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "rules/quorfunc.h"
#include "strategy/screen/force_map.h"
#include "strategy/turn/turn_after_battle.h"
#include "strategy/turn/turn_battle.h"
#include "support/content_messages.h"
#include "turn_battle_support.h"

namespace turn_battle_test {

using namespace turn_battle_support;

class TurnBattleDecisionTest : public CTurnBattleTest {};

// Over the watch setting, zero-player mode and the districts of the armies at the positions that
// count (0..11): a direct district is always shown, zero-player mode decides by the setting alone, a
// question is asked for setting 0 or for setting 1 with a delegated district, and positions 12..19
// are never read.
TEST_F(TurnBattleDecisionTest, ShownOrUnseenFromTheSettingsAndTheDistricts) {
    MakeArmy(3, kCompDistrict, kCompSeat, kEnemySeat, {{21}});
    MakeArmy(4, kEnemyDistrict, kEnemySeat, kEnemySeat, {{31}});
    MakeArmy(5, kPlayerDistrict, kPlayerSeat, kEnemySeat, {{11}});
    MakeArmy(6, kDelegatedDistrict, kDelegatedCity, kEnemySeat, {{13}});
    enum EAnswer { kNone, kYes, kNo };
    struct SCase {
        const char* pszName;
        std::vector<std::pair<int32_t, int32_t>> entries;
        int32_t nWatch;
        bool bZeroNin;
        EAnswer eAnswer;
        EAvanBattleResult eExpected;
    };
    const SCase kCases[] = {
        {"two computers, ask all, yes", {{0, 3}, {10, 4}}, 0, false, kYes, kAvanBattleShown},
        {"two computers, ask all, no", {{0, 3}, {10, 4}}, 0, false, kNo, kAvanBattleUnseen},
        {"two computers, ask delegated", {{0, 3}, {10, 4}}, 1, false, kNone, kAvanBattleUnseen},
        {"two computers, never ask", {{0, 3}, {10, 4}}, 2, false, kNone, kAvanBattleUnseen},
        {"delegated attacker, ask delegated, yes", {{0, 6}, {10, 4}}, 1, false, kYes, kAvanBattleShown},
        {"delegated second defender, no", {{0, 3}, {10, 4}, {11, 6}}, 1, false, kNo, kAvanBattleUnseen},
        {"delegated at 12 is not read", {{0, 3}, {10, 4}, {12, 6}}, 1, false, kNone, kAvanBattleUnseen},
        {"direct attacker, ask all", {{0, 5}, {10, 4}}, 0, false, kNone, kAvanBattleShown},
        {"direct other attacker, never ask", {{0, 3}, {3, 5}, {10, 4}}, 2, false, kNone, kAvanBattleShown},
        {"direct second defender", {{0, 3}, {10, 4}, {11, 5}}, 2, false, kNone, kAvanBattleShown},
        {"direct at 12 is not read", {{0, 3}, {10, 4}, {12, 5}}, 2, false, kNone, kAvanBattleUnseen},
        {"zero-player, ask all", {{0, 3}, {10, 4}}, 0, true, kNone, kAvanBattleShown},
        {"zero-player, direct, ask delegated", {{0, 5}, {10, 4}}, 1, true, kNone, kAvanBattleUnseen},
        {"zero-player, never ask", {{0, 3}, {10, 4}}, 2, true, kNone, kAvanBattleUnseen},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        yes_no_script::Clear();
        mes_transcript::Clear();
        SetZeroNinMode(c.bZeroNin);
        if (c.eAnswer != kNone) {
            yes_no_script::PushAnswer(c.eAnswer == kYes);
        }
        TArmyList list = List({});
        for (const auto& [position, army] : c.entries) {
            list[static_cast<size_t>(position)] = static_cast<EGunzei>(army);
        }
        CTacMainBase* screen = nullptr;
        EXPECT_EQ(AvanBattle(list.data(), pcCity(kEnemySeat), static_cast<EWarWatchMode>(c.nWatch), screen),
                  c.eExpected);
        EXPECT_EQ(yes_no_script::uiGetQuestionCount(), c.eAnswer != kNone ? 1u : 0u);
        EXPECT_EQ(bShown(5358), c.eAnswer != kNone);
        // A battle to be fought changes nothing yet.
        EXPECT_EQ(pcCity(kEnemySeat)->eGetDistrict(), kEnemyDistrict);
        EXPECT_TRUE(pcArmy(3)->IsUsed());
    }
}

// A city nobody defends is taken at once: the presentation, the officers to the retreat city (the
// city's one-city district merged into the retreat city's), the prisoners of the taker released,
// the transports escaping, the weapons into the army's pools (and with it into the city), a month of
// food back to the district, the army entering the city that changes hands, the rulers' step.
TEST_F(TurnBattleDecisionTest, ACityNobodyDefendsIsTakenAndSettled) {
    constexpr int32_t kFallen = 11;
    AddDistrict(4, kEnemyForce, 31);
    AddCity(kFallen, 4, 31);
    Officer(31, 4, kFallen);
    Officer(32, 4, kFallen);
    Officer(33, 4, kFallen);
    Officer(34, 4, kFallen);
    Person(25).Mibun(kMibunHoryo).District(kCompDistrict).Location(kFallen);
    Rebuild();
    MakeActionUnit(40, 11, 4, kFallen, {33});  // a transport: its home moves to the retreat city
    MakeActionUnit(41, 1, 4, kFallen, {34});   // a task: stopped, the officer moves with the others
    pcCity(kFallen)->SetYusouSoldier(300);
    pcCity(kFallen)->SetYusouHeisouNum(static_cast<EHeisou>(2), 40);
    Way(kFallen, kEnemySeat, 1, 1);
    pcDistrict(kCompDistrict)->SetFood(1000);
    MakeArmy(3, kCompDistrict, kCompSeat, kFallen, {{21, 1000, 0, 2, 500}, {22, 800}});
    const int32_t month = nGetEatFoodOneMonth(1800, static_cast<EForce>(kCompForce), 0, 0);
    TArmyList list = List({{0, 3}});

    auto map = std::make_unique<CForceMap>();
    CTacMainBase* screen = map.get();
    EXPECT_EQ(AvanBattle(list.data(), pcCity(kFallen), kWarWatchAskAll, screen), kAvanBattleNone);

    // The map shows the taker's force with the interface hidden before the capture is presented.
    const std::vector<std::string> screenCalls = Calls({"CTacMainBase::"});
    ASSERT_GE(screenCalls.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(screenCalls.begin(), screenCalls.begin() + 3),
              (std::vector<std::string>{"CTacMainBase::RedrawMap", "CTacMainBase::SetUIVisible",
                                        "CTacMainBase::UpdateUI"}));
    EXPECT_EQ(CallArgs("CTacMainBase::RedrawMap")[0], kCompForce);
    // The capture, then the officers' retreat (the cut-off checks of the change of hands may follow).
    const std::vector<int32_t> shown = ShownNumbers();
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(std::vector<int32_t>(shown.begin(), shown.begin() + 2), (std::vector<int32_t>{5357, 5359}));
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 0u);
    for (const int32_t p : {31, 32, 34}) {
        EXPECT_EQ(pcPerson(p)->eGetMibun(), kMibunGeneki) << p;
        EXPECT_EQ(pcPerson(p)->eGetLocation(), kEnemySeat) << p;
        EXPECT_EQ(pcPerson(p)->eGetDistrict(), kEnemyDistrict) << p;
    }
    EXPECT_FALSE(pcDistrict(4)->IsDataValid());
    const CActionUnit* transport = g_GameData.cGetActionUnitElement()->pcGetActionUnit(static_cast<EActionUnit>(40));
    EXPECT_EQ(transport->eGetCity(), kEnemySeat);
    EXPECT_EQ(pcCity(kEnemySeat)->nGetYusouSoldier(), 300);
    EXPECT_EQ(pcCity(kEnemySeat)->nGetYusouHeisouNum(static_cast<EHeisou>(2)), 40);
    EXPECT_EQ(pcCity(kFallen)->nGetYusouSoldier(), 0);
    EXPECT_NE(pcPerson(25)->eGetMibun(), kMibunHoryo);

    EXPECT_EQ(pcCity(kFallen)->eGetDistrict(), kCompDistrict);
    EXPECT_FALSE(pcArmy(3)->IsUsed());
    for (const int32_t p : {21, 22}) {
        EXPECT_EQ(pcPerson(p)->eGetLocation(), kFallen) << p;
        EXPECT_EQ(pcPerson(p)->eGetDistrict(), kCompDistrict) << p;
    }
    EXPECT_EQ(pcCity(kFallen)->nGetSoldier(), 1800);
    EXPECT_EQ(pcCity(kFallen)->nGetHeisouNum(static_cast<EHeisou>(2)), 500);
    EXPECT_EQ(pcUnit(21)->nGetEquipment(), 500);  // the unit's own count stays
    EXPECT_EQ(pcDistrict(kCompDistrict)->nGetFood(), 1000 + month);
    EXPECT_FALSE(bShown(5422) || bShown(5423));  // no ruler was taken
}

// Without a retreat city the officers are captured in the city; the ruler among them goes to the
// rulers' step as taken by the arriving army. A city without owner is taken even with an army in
// position 10, and a game already ended skips only the presentation.
TEST_F(TurnBattleDecisionTest, ACaptureWithoutRetreatTakesTheRulerAndAnOwnerlessCityIsTakenAnyway) {
    Officer(31, kEnemyDistrict, kEnemySeat);
    AddDistrict(5, kEnemyForce, 32);  // the enemy keeps a district, out of reach
    AddCity(13, 5, 32);
    Officer(32, 5, 13);
    Rebuild();
    MakeArmy(3, kCompDistrict, kCompSeat, kEnemySeat, {{21}});
    TArmyList list = List({{0, 3}});
    CTacMainBase* screen = nullptr;
    EXPECT_EQ(AvanBattle(list.data(), pcCity(kEnemySeat), kWarWatchNever, screen), kAvanBattleNone);
    EXPECT_EQ(pcPerson(31)->eGetMibun(), kMibunHoryo);
    EXPECT_EQ(pcPerson(31)->eGetLocation(), kEnemySeat);
    EXPECT_TRUE(bShown(5360));
    // The ruler, captured with them, goes to the rulers' step as taken by the arriving army, whose
    // computer force decides his fate.
    EXPECT_TRUE(bShown(5422) || bShown(5423));
    for (const SShown& decided : Shown()) {
        if (decided.nMessage == 5422 || decided.nMessage == 5423) {
            EXPECT_EQ(decided.nBase(OBJECT_KIND_PERSON, 0), kEnemySovereign);
            EXPECT_EQ(decided.nBase(OBJECT_KIND_PERSON, 1), kCompSovereign);
        }
    }
    EXPECT_EQ(pcUnit(kEnemySovereign)->eGetGunzei(), 3);
    EXPECT_EQ(pcCity(kEnemySeat)->eGetDistrict(), kCompDistrict);

    // An ownerless city with a stray army in position 10, after the game ended.
    constexpr int32_t kEmpty = 15;
    MakeArmy(7, kCompDistrict, kCompSeat, kEmpty, {{22}});
    MakeArmy(8, kPlayerDistrict, kPlayerSeat, kEmpty, {{11}});
    list = List({{0, 7}, {10, 8}});
    pGetGame()->GameOver(1);
    mes_transcript::Clear();
    EXPECT_EQ(AvanBattle(list.data(), pcCity(kEmpty), kWarWatchAskAll, screen), kAvanBattleNone);
    EXPECT_FALSE(bShown(5357));
    EXPECT_EQ(pcCity(kEmpty)->eGetDistrict(), kCompDistrict);
    EXPECT_FALSE(pcArmy(7)->IsUsed());
    EXPECT_FALSE(pcArmy(8)->IsUsed());  // nowhere to withdraw: lost
}

class TurnAfterBattleTest : public CTurnBattleTest {
protected:
    // The computer's army 3 (officers 21 and 22, unit 21 carrying 500 weapons of arm 2) beat the
    // enemy's army 4 (officer 31) at the enemy's seat; the enemy keeps city 13, reachable, where
    // officer 32 serves.
    void SetUpWonBattle() {
        AddCity(13, kEnemyDistrict);
        Officer(32, kEnemyDistrict, 13);
        Rebuild();
        Way(kEnemySeat, 13, 1, 1);
        MakeArmy(3, kCompDistrict, kCompSeat, kEnemySeat, {{21, 1000, 0, 2, 500}, {22, 800}}, 2000);
        MakeArmy(4, kEnemyDistrict, kEnemySeat, kEnemySeat, {{31, 600}}, 1000);
        pcArmy(3)->SetBattleResult(0);
        pcArmy(4)->SetBattleResult(1);
        SBtlRecord* row = CBtlRecord::psGetBtlRecord(0, 0);
        row->ePerson = static_cast<EPerson>(21);
        row->nDamageCount = 100;
        pcForce(kEnemyForce)->SetFriendship(kCompForce, 100);
        g_StandInJournal.Clear();
    }
};

// A won battle's steps in their order, with what each step left: the weapons returned before the
// result, the result shown (its music and dialog), the blinks on the screen, the jingle with the
// fall and the retreat city, the armies (the city changing hands), friendship, the music faded last.
TEST_F(TurnAfterBattleTest, AWonBattleRunsItsStepsInOrder) {
    SetUpWonBattle();
    TArmyList list = List({{0, 3}, {10, 4}});
    auto map = std::make_unique<CForceMap>();
    CTacMainBase* screen = map.get();
    AfterBattle(list.data(), pcCity(kEnemySeat), kAvanBattleShown, screen, pAllocator(), 0);

    const char* const kSteps[] = {"sndmgrChangeBGM", "CAfterBattleCtrl::DoCommand", "CTacMainBase::BlinkCity",
                                  "CTacMainBase::BlinkCities2", "sndmgrPlaySE", "sndmgrStopSE", "sndmgrFadeOutBGM"};
    int32_t previous = -1;
    for (const char* step : kSteps) {
        const int32_t at = g_StandInJournal.nFind(step);
        EXPECT_GT(at, previous) << step;
        previous = at;
    }
    // The result shown with the attacker as the winner; the neutral jingle, the fall and the retreat.
    EXPECT_EQ(CallArgs("CAfterBattleCtrl::DoCommand words"), (std::vector<int32_t>{0, 0, 0, 1}));
    EXPECT_EQ(CallArgs("sndmgrPlaySE")[0], 21);
    const std::vector<SShown> shown = Shown();
    const auto fall = std::find_if(shown.begin(), shown.end(), [](const SShown& s) { return s.nMessage == 5409; });
    ASSERT_NE(fall, shown.end());
    ASSERT_NE(fall + 1, shown.end());
    EXPECT_EQ((fall + 1)->nMessage, 5359);
    EXPECT_EQ((fall + 1)->nBase(OBJECT_KIND_CITY, 1), 13);
    EXPECT_EQ(CallArgs("sndmgrFadeOutBGM"), (std::vector<int32_t>{2000, 0, 0, 0}));

    // Weapons: 500 less 100 lost, into the pool, and with the army into the city.
    EXPECT_EQ(pcUnit(21)->nGetEquipment(), 0);
    EXPECT_EQ(pcCity(kEnemySeat)->nGetHeisouNum(static_cast<EHeisou>(2)), 400);
    // The city changed hands; the officers of the city and the beaten army are at the retreat city.
    EXPECT_EQ(pcCity(kEnemySeat)->eGetDistrict(), kCompDistrict);
    EXPECT_FALSE(pcArmy(3)->IsUsed());
    EXPECT_FALSE(pcArmy(4)->IsUsed());
    EXPECT_EQ(pcPerson(21)->eGetLocation(), kEnemySeat);
    EXPECT_EQ(pcPerson(kEnemySovereign)->eGetLocation(), 13);
    EXPECT_EQ(pcPerson(31)->eGetLocation(), 13);
    EXPECT_EQ(pcCity(13)->nGetSoldier(), 600);
    EXPECT_EQ(pcForce(kEnemyForce)->nGetFriendship(kCompForce), 0);
}

// A lost battle: no officers' step, no prisoners recruited, the armies home, the city kept; the
// medical step still gets both sides' losses. Without a screen nothing blinks.
TEST_F(TurnAfterBattleTest, ALostBattleKeepsTheCityAndSendsEveryoneHome) {
    SetUpWonBattle();
    pcArmy(3)->SetBattleResult(1);
    pcArmy(4)->SetBattleResult(0);
    pcCity(kEnemySeat)->pGetRecord()->Set<SCitySaveData::kType>(5);
    SetParam(634, 1000);
    SetParam(520, 100);
    TArmyList list = List({{0, 3}, {10, 4}});
    CTacMainBase* screen = nullptr;
    AfterBattle(list.data(), pcCity(kEnemySeat), kAvanBattleUnseen, screen, pAllocator(), 0);

    EXPECT_EQ(g_StandInJournal.uiCountOf("sndmgrChangeBGM"), 0u);  // fought unseen: no result shown
    EXPECT_EQ(g_StandInJournal.uiCountOf("CAfterBattleCtrl::DoCommand"), 0u);
    EXPECT_TRUE(bShown(5410));
    EXPECT_TRUE(Calls({"CTacMainBase::"}).empty());
    EXPECT_EQ(pcCity(kEnemySeat)->eGetDistrict(), kEnemyDistrict);
    EXPECT_EQ(pcPerson(kEnemySovereign)->eGetLocation(), kEnemySeat);
    EXPECT_EQ(pcPerson(21)->eGetLocation(), kCompSeat);
    EXPECT_EQ(pcPerson(31)->eGetLocation(), kEnemySeat);
    EXPECT_EQ(pcCity(kCompSeat)->nGetSoldier(), 1800);
    // Lost: 2000 - 1800 for the attacker, 1000 - 600 for the defender.
    EXPECT_EQ(pcCity(kEnemySeat)->nGetWoundSoldier(), 600);
}

// The player's force loses its last city during the army step: the game ends and the steps after
// the armies (friendship, facilities, rulers, prisoners, medical cities) do not run; the music fades.
TEST_F(TurnAfterBattleTest, AGameEndedDuringTheArmyStepSkipsTheRest) {
    AddCity(kPlayerCity, -1);
    AddCity(kDelegatedCity, -1);
    AddDistrict(kDelegatedDistrict, -1, -1);
    Person(kDelegatedRuler).Mibun(0).District(-1).Location(-1);
    Rebuild();
    MakeArmy(3, kCompDistrict, kCompSeat, kPlayerSeat, {{21}}, 2000);
    MakeArmy(4, kPlayerDistrict, kPlayerSeat, kPlayerSeat, {{11}});
    pcArmy(3)->SetBattleResult(0);
    pcArmy(4)->SetBattleResult(1);
    pcCity(kPlayerSeat)->pGetRecord()->Set<SCitySaveData::kType>(5);
    SetParam(634, 1000);
    SetParam(520, 100);
    CBtlRecord::SetLastLineFallen();
    pcCity(kPlayerSeat)->SetSecurity(500);
    SetParam(982, 50);
    SetParam(983, 50);
    yes_no_script::SetUnscriptedAnswer(true);
    g_StandInJournal.Clear();
    TArmyList list = List({{0, 3}, {10, 4}});
    CTacMainBase* screen = nullptr;
    AfterBattle(list.data(), pcCity(kPlayerSeat), kAvanBattleShown, screen, pAllocator(), 0);
    yes_no_script::SetUnscriptedAnswer(false);

    EXPECT_NE(pGetGame()->nGetGameEndState(), 0);
    EXPECT_EQ(pcCity(kPlayerSeat)->eGetDistrict(), kCompDistrict);
    EXPECT_EQ(g_StandInJournal.uiCountOf("sndmgrFadeOutBGM"), 1u);
    EXPECT_EQ(pcCity(kPlayerSeat)->nGetWoundSoldier(), 0);  // no medical city took in the 1,000 lost
    EXPECT_TRUE(CBtlRecord::IsLastLineFallen());
    EXPECT_EQ(pcCity(kPlayerSeat)->nGetSecurity(), 500);
}

// Nothing is settled without an allocator, without an attacking force, or without a defending army
// with a force.
TEST_F(TurnAfterBattleTest, MissingSidesSettleNothing) {
    SetUpWonBattle();
    MakeArmy(6, -1, kCompSeat, kEnemySeat, {{23}});
    struct SCase {
        const char* pszName;
        std::vector<std::pair<int32_t, int32_t>> entries;
        bool bAllocator;
    };
    const SCase kCases[] = {
        {"no allocator", {{0, 3}, {10, 4}}, false},
        {"attacker without force", {{0, 6}, {10, 4}}, true},
        {"no defender", {{0, 3}}, true},
        {"defender without force", {{0, 3}, {10, 6}}, true},
        {"defender number outside the table", {{0, 3}, {10, 127}}, true},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        TArmyList list = List({});
        for (const auto& [position, army] : c.entries) {
            list[static_cast<size_t>(position)] = static_cast<EGunzei>(army);
        }
        CTacMainBase* screen = nullptr;
        ovra::IMemoryAllocator* allocator = c.bAllocator ? pAllocator() : nullptr;
        AfterBattle(list.data(), pcCity(kEnemySeat), kAvanBattleShown, screen, allocator, 0);
        EXPECT_EQ(g_StandInJournal.uiGetCount(), 0u);
        EXPECT_TRUE(pcArmy(3)->IsUsed());
        EXPECT_EQ(pcCity(kEnemySeat)->eGetDistrict(), kEnemyDistrict);
    }
}

// Entries naming a free record (40), numbers outside the table (127, -2) and an army whose home is no
// city (40) are skipped by the look-ups: the battle is settled, the homeless army stays where it is.
TEST_F(TurnAfterBattleTest, NumbersOutsideTheTablesAreSkipped) {
    SetUpWonBattle();
    MakeArmy(5, kCompDistrict, kCompSeat, kEnemySeat, {{24}});
    pcArmy(5)->pGetRecord()->Set<SGunzeiSaveData::kCity>(40);
    TArmyList list = List({{0, 3}, {1, 40}, {2, 127}, {3, 5}, {10, 4}, {11, -2}, {12, 127}});
    CTacMainBase* screen = nullptr;
    AfterBattle(list.data(), pcCity(kEnemySeat), kAvanBattleUnseen, screen, pAllocator(), 0);
    EXPECT_EQ(pcCity(kEnemySeat)->eGetDistrict(), kCompDistrict);
    EXPECT_FALSE(pcArmy(3)->IsUsed());
    EXPECT_FALSE(pcArmy(4)->IsUsed());
    EXPECT_TRUE(pcArmy(5)->IsUsed());

    // The same list arriving at a city nobody defends.
    MakeArmy(3, kCompDistrict, kCompSeat, 13, {{21}});
    list[10] = static_cast<EGunzei>(-2);
    EXPECT_EQ(AvanBattle(list.data(), pcCity(13), kWarWatchNever, screen), kAvanBattleNone);
    EXPECT_EQ(pcCity(13)->eGetDistrict(), kCompDistrict);
}

class TurnAfterBattleStepTest : public CTurnBattleTest {
protected:
    // City 9's slots: 0 a completed facility, 1 one under construction, 2 an empty plot.
    void SetUpHouses() {
        g_GameData.cGetHouseDesignElement()->Bind();
        for (int32_t design = 1; design <= 2; ++design) {
            SHouseDesignSaveData* r = g_GameData.cGetHouseDesignElement()->pGetRecord(static_cast<uint32_t>(design));
            r->Set<SHouseDesignSaveData::kNumber>(design);
            r->Set<SHouseDesignSaveData::kKind>(0);
            r->Set<SHouseDesignSaveData::kLevel>(design);
            r->pbyGet<SHouseDesignSaveData::kName>()[0] = 'D';
        }
        pcCity(kEnemySeat)->pGetRecord()->Set<SCitySaveData::kHouseSlotNum>(3);
        const int32_t designs[] = {1, 2, -1};
        const int32_t statuses[] = {1, 0, 1};
        for (int32_t slot = 0; slot < 3; ++slot) {
            const uint32_t number = static_cast<uint32_t>(kEnemySeat * 12 + slot);
            SHouseSaveData* r = g_GameData.cGetHouseElement()->pGetRecord(number);
            r->Set<SHouseSaveData::kNumber>(kEnemySeat * 12 + slot);
            r->Set<SHouseSaveData::kDesign>(designs[slot]);
            r->Set<SHouseSaveData::kStatus>(statuses[slot]);
        }
    }
    static CHouse* pcHouse(int32_t slot) {
        return g_GameData.cGetHouseElement()->pcGetHouse(static_cast<EHouse>(kEnemySeat * 12 + slot));
    }
};

// The facility and security step over the last-line flag, the chance, the security and whether the
// player rules the attacker's district: completed facilities break, those under construction and empty
// plots do not, the loss is held to the security, the narration fits what happened (in the player's
// set too), the flag is spent.
TEST_F(TurnAfterBattleStepTest, FacilitiesAndSecurityWhenTheLastLineFell) {
    struct SCase {
        const char* pszName;
        bool bFallen;
        int32_t nChance;
        int32_t nSecurity;
        int32_t nPlayerRuled;
        bool bBroken;
        int32_t nSecurityAfter;
        int32_t nMessage;  // -1 none
        int32_t nLossShown;
    };
    const SCase kCases[] = {
        {"line held", false, 100, 500, 1, false, 500, -1, 0},
        {"both", true, 100, 500, 1, true, 450, 5412, 50},
        {"no security to lose", true, 100, 0, 1, true, 0, 5411, 0},
        {"security only", true, 0, 500, 1, false, 450, 5413, 50},
        {"loss held to the security", true, 0, 30, 1, false, 0, 5413, 30},
        {"not the player's", true, 100, 500, 0, true, 450, -1, 0},
    };
    SetParam(982, 50);
    SetParam(983, 50);
    const content_messages::CContentMessages content;
    ASSERT_TRUE(content.bReady());
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        SetUpHouses();
        mes_transcript::Clear();
        ClearCreatedMessages();
        CBtlRecord::Initialize();
        if (c.bFallen) {
            CBtlRecord::SetLastLineFallen();
        }
        SetParam(406, c.nChance);
        pcCity(kEnemySeat)->SetSecurity(c.nSecurity);
        AfterBattle_HouseBroken(pcCity(kEnemySeat), c.nPlayerRuled);
        EXPECT_EQ(pcHouse(0)->eGetDesign(), c.bBroken ? -1 : 1);
        EXPECT_EQ(pcHouse(1)->eGetDesign(), 2);
        EXPECT_EQ(pcHouse(1)->nGetStatus(), 0);
        EXPECT_EQ(pcHouse(2)->eGetDesign(), -1);
        EXPECT_EQ(pcCity(kEnemySeat)->nGetSecurity(), c.nSecurityAfter);
        EXPECT_FALSE(CBtlRecord::IsLastLineFallen());
        const std::vector<SShown> shown = Shown();
        if (c.nMessage < 0) {
            EXPECT_TRUE(shown.empty());
            continue;
        }
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].nMessage, c.nMessage);
        if (c.nMessage != 5411) {
            EXPECT_EQ(shown[0].nNum(0), c.nLossShown);
        }
        // The player's text gives the number as the fall of the order (it read "damaged 50 houses"),
        // and none where no order was lost.
        const std::string text = content.strShownMade({5411, 5412, 5413});
        if (c.nMessage == 5411) {
            EXPECT_EQ(text.find_first_of("0123456789"), std::string::npos) << text;
        } else {
            EXPECT_NE(text.find("order fell by " + std::to_string(c.nLossShown)), std::string::npos) << text;
        }
    }
}

// The medical cities: the fought-over city of type 5 even without an owner, then its neighbours of
// type 5 that a force holds, each with its own draw capped by the same share of both sides' losses;
// the wounded are held to 999,999 and the player hears of a rise in the district he rules.
TEST_F(TurnAfterBattleStepTest, MedicalCitiesTakeInTheWounded) {
    constexpr int32_t kFought = 15;
    AddCity(kFought, -1, -1, {16, 17, 18, 19});
    AddCity(16, kPlayerDistrict);
    AddCity(17, -1);
    AddCity(18, kCompDistrict);
    AddCity(19, kCompDistrict);
    Rebuild();
    for (const int32_t c : {kFought, 16, 17, 19}) {
        pcCity(c)->pGetRecord()->Set<SCitySaveData::kType>(5);
    }
    pcCity(18)->pGetRecord()->Set<SCitySaveData::kType>(3);
    pcCity(16)->SetWoundSoldier(999'900);
    pcCity(19)->SetWoundSoldier(10);
    SetParam(634, 100);
    SetParam(520, 50);
    const int32_t gain = std::min(100 + quorfunc::RandI(1000, 1000, 0, 0, 0), 500);

    AfterBattle_MedicalCity(600, 400, pcCity(kFought));
    EXPECT_EQ(pcCity(kFought)->nGetWoundSoldier(), gain);
    EXPECT_EQ(pcCity(16)->nGetWoundSoldier(), 999'999);
    EXPECT_EQ(pcCity(17)->nGetWoundSoldier(), 0);
    EXPECT_EQ(pcCity(18)->nGetWoundSoldier(), 0);
    EXPECT_EQ(pcCity(19)->nGetWoundSoldier(), 10 + gain);
    const std::vector<SShown> shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].nMessage, 5424);
    EXPECT_EQ(shown[0].nCity(0), 16);
    EXPECT_EQ(shown[0].nNum(0), 99);

    // No medical city around: nothing.
    AfterBattle_MedicalCity(600, 400, pcCity(kCompSeat));
    EXPECT_EQ(pcCity(kCompSeat)->nGetWoundSoldier(), 0);
}

// The plan that took effect for a side costs its force the strategist's price; a side without a plan
// or without a strategist pays nothing.
TEST_F(TurnAfterBattleStepTest, PlansUsedInTheBattleArePaidFor) {
    constexpr int32_t kPlan = 7;
    SHisakuSaveData* plan = g_GameData.cGetHisakuElement()->pGetRecord(kPlan);
    plan->aby[SHisakuSaveData::kName.uiOffset] = 'a';
    plan->Set<SHisakuSaveData::kPoint>(120);
    SetParam(712, 1000);
    Person(23).Abilities(50, 50, 50, 50);
    MakeArmy(3, kCompDistrict, kCompSeat, kEnemySeat, {{21}});
    MakeArmy(4, kEnemyDistrict, kEnemySeat, kEnemySeat, {{31}});
    pcArmy(3)->SetStrategist(static_cast<EPerson>(23));
    pcForce(kCompForce)->SetHisakuPoint(500);
    pcForce(kEnemyForce)->SetHisakuPoint(500);

    AffterBattle_UsedHisaku(pcArmy(3), pcArmy(4));  // no plan took effect
    EXPECT_EQ(pcForce(kCompForce)->nGetHisakuPoint(), 500);

    CBtlRecord::SetEffectedHisaku(0, static_cast<EHisaku>(kPlan));
    CBtlRecord::SetEffectedHisaku(1, static_cast<EHisaku>(kPlan));
    AffterBattle_UsedHisaku(pcArmy(3), pcArmy(4));
    EXPECT_EQ(pcForce(kCompForce)->nGetHisakuPoint(), 380);
    EXPECT_EQ(pcForce(kEnemyForce)->nGetHisakuPoint(), 500);  // no strategist
}

// Each defending force that exists cools towards the attacker by 100, not below 0; nothing without an
// attacker or without any defending force.
TEST_F(TurnAfterBattleStepTest, DefendersCoolTowardsTheAttacker) {
    pcForce(kEnemyForce)->SetFriendship(kCompForce, 80);
    pcForce(kPlayerForce)->SetFriendship(kCompForce, 100);
    AfterBattle_ProcessFriendship(nullptr, pcForce(kEnemyForce), nullptr);
    AfterBattle_ProcessFriendship(pcForce(kCompForce), nullptr, nullptr);
    EXPECT_EQ(pcForce(kEnemyForce)->nGetFriendship(kCompForce), 80);
    AfterBattle_ProcessFriendship(pcForce(kCompForce), pcForce(kEnemyForce), pcForce(kPlayerForce));
    EXPECT_EQ(pcForce(kEnemyForce)->nGetFriendship(kCompForce), 0);
    EXPECT_EQ(pcForce(kPlayerForce)->nGetFriendship(kCompForce), 0);
    pcForce(kPlayerForce)->SetFriendship(kCompForce, 100);
    AfterBattle_ProcessFriendship(pcForce(kCompForce), nullptr, pcForce(kPlayerForce));
    EXPECT_EQ(pcForce(kPlayerForce)->nGetFriendship(kCompForce), 0);
}

}  // namespace turn_battle_test
