// The battle's accounts and spoils over crafted battle records: the shares by merit (64-bit
// products), the headquarters share and its deduction, captured and killed units, captured
// strategists and rulers, weapons returned and booked, the caps, the rations by the battle's time,
// the dissolution of an army left without units, and the result dialog's record word by word with its
// bounded lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/scene/btl_record.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/realm/gunzei.h"
#include "modes/campaign/after_battle_ctrl.h"
#include "shell/zero_nin_mode.h"
#include "strategy/turn/turn_after_battle_accounts.h"
#include "turn_battle_support.h"

namespace turn_after_battle_accounts_test {

using namespace turn_battle_support;

// The result dialog's record as its least form recorded it: the 58 words and the eight lists.
struct SDlgRecord {
    bool bOpened = false;
    std::vector<int32_t> words;
    std::vector<int32_t> lists[SAfterBattleDlgParam::kListNum];

    // Field f (0 departure .. 6 lost, 7 the spare word) of group g.
    int32_t nGroup(int32_t g, int32_t f) const {
        return words[static_cast<size_t>(SAfterBattleDlgParam::kWordGroup + g * SAfterBattleDlgParam::kGroupWords + f)];
    }
    int32_t nListCount(int32_t slot) const {
        return words[static_cast<size_t>(SAfterBattleDlgParam::kWordList + slot * 2 + 1)];
    }
};
enum EGroupField { kDeparture = 0, kStanding, kWounded, kRations, kAcqSoldiers, kAcqWounded, kLost, kSpare };

SDlgRecord ReadDlgRecord() {
    SDlgRecord record;
    for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
        const std::string name = call->pszName;
        if (name == "CAfterBattleCtrl::DoCommand") {
            record.bOpened = true;
        } else if (name == "CAfterBattleCtrl::DoCommand words") {
            for (int32_t k = 1; k <= 3; ++k) {
                if (call->anArg[0] + k - 1 < SAfterBattleDlgParam::kWordNum) {
                    record.words.push_back(call->anArg[k]);
                }
            }
        } else if (name == "CAfterBattleCtrl::DoCommand list") {
            record.lists[call->anArg[0]].push_back(call->anArg[2]);
        }
    }
    return record;
}

class TurnAfterBattleAccountsTest : public CTurnBattleTest {
protected:
    static constexpr int32_t kFought = kEnemySeat;  // city 9
    static constexpr int32_t kRetreat = 13;

    void SetUp() override {
        CTurnBattleTest::SetUp();
        // Ten food a month for a hundred soldiers, for attackers and defenders alike.
        SetParam(290, 10);
        SetParam(441, 100);
    }
    void TearDown() override {
        CBtlSceneManager::SetPlayerSide(2);
        CTurnBattleTest::TearDown();
    }

    // The enemy keeps city 13, reachable from the fought-over city (a retreat city) when asked.
    void WithRetreat(bool retreat) {
        AddCity(kRetreat, kEnemyDistrict);
        Rebuild();
        Way(kFought, kRetreat, retreat ? 1 : -1, retreat ? 1 : -1);
    }

    // Unit p's battle: status, captor army (-1 none), and its battle-record row with its attack and
    // damage counts (side, index; -1: no row).
    static void Fate(int32_t p, int32_t status, int32_t captor) {
        pcUnit(p)->pGetRecord()->Set<SButaiSaveData::kStatus>(status);
        pcUnit(p)->pGetRecord()->Set<SButaiSaveData::kGunzei>(captor);
    }
    static void Row(int32_t side, int32_t index, int32_t officer, int32_t attack, int32_t damage = 0) {
        SBtlRecord* row = CBtlRecord::psGetBtlRecord(side, index);
        row->ePerson = static_cast<EPerson>(officer);
        row->nAttackCount = attack;
        row->nDamageCount = damage;
    }
    static int32_t Rations(int32_t departure, int32_t force, int32_t side, int64_t elapsed, int64_t limit) {
        const int64_t food = nGetEatFoodOneMonth(departure, static_cast<EForce>(force), side, 0);
        return static_cast<int32_t>(elapsed / 100 * food * 5 / std::max<int64_t>(1, limit / 100) / 10);
    }

    // The result step over the list at the fought-over city; the rulers' lists are kept for reading.
    void Settle(TArmyList& list, int32_t winner, int32_t shown = 1, const std::vector<EPerson>& inCity = {}) {
        std::fill(std::begin(m_aeRulers), std::end(m_aeRulers), kNoPerson);
        std::fill(std::begin(m_aeCaptors), std::end(m_aeCaptors), kNoPerson);
        AfterBattle_ResultDisplay(m_aeRulers, m_aeCaptors, pcCity(kFought), list.data(), static_cast<EBTL_SIDE>(winner),
                                  const_cast<EPerson*>(inCity.data()), static_cast<int32_t>(inCity.size()), m_nLost0,
                                  m_nLost1, pAllocator(), shown);
    }

    EPerson m_aeRulers[kBattleArmyListNum];
    EPerson m_aeCaptors[kBattleArmyListNum];
    int32_t m_nLost0 = 0;
    int32_t m_nLost1 = 0;
};

// The attacker takes the city: every account, the loser's rations, garrison and wounded shared by
// merit in 64-bit products, a captured unit's soldiers and weapons to its captor (its officer a
// prisoner in the city just taken), a killed unit's to the army that killed it, the losses per side,
// and everything booked into the armies and their district.
TEST_F(TurnAfterBattleAccountsTest, TheAttackerTakesTheCityAndSharesTheSpoilsByMerit) {
    WithRetreat(true);
    constexpr int64_t kGarrison = 600'000;
    constexpr int64_t kCityWounded = 6'000;
    pcCity(kFought)->SetSoldier(static_cast<int32_t>(kGarrison));
    pcCity(kFought)->SetWoundSoldier(static_cast<int32_t>(kCityWounded));
    CGunzei* attacker = MakeArmy(3, kCompDistrict, kCompSeat, kFought, {{21, 1000, 100}, {22, 800}}, 2500);
    attacker->SetYobihei(300);
    attacker->SetWounded(50);
    MakeArmy(5, kCompDistrict, kCompSeat, kFought, {{23, 500}}, 600);
    MakeArmy(4, kEnemyDistrict, kFought, kFought,
             {{31, 600, 60}, {32, 400, 0, 3, 700, 2}, {33, 300, 30, 2, 100, 3}}, 1500);
    Fate(32, 2, 3);
    Fate(33, 3, 5);
    Row(0, 0, 21, 5000);
    Row(0, 1, 22, 1000);
    Row(0, 8, 23, 3000);  // the side's other armies read group 1
    Row(1, 1, 32, 0, 200);
    Row(1, 2, 33, 0, 0);
    CBtlRecord::SetHeadQuartersEnd(1, 900, 90);
    CBtlRecord::SetBattleTime(450'000, 900'000);
    pcDistrict(kCompDistrict)->SetFood(1000);
    pcDistrict(kEnemyDistrict)->SetFood(1000);
    TArmyList list = List({{0, 3}, {1, 5}, {10, 4}});

    Settle(list, 0);

    // Merit 6000 : 3000 of 9000; the products pass 2^31 (600,000 x 6,000).
    const int64_t soldiers0 = kGarrison * 6000 / 9000 + 400;
    const int64_t soldiers1 = kGarrison * 3000 / 9000 + 300;
    const int64_t wounded0 = kCityWounded * 6000 / 9000;
    const int64_t wounded1 = kCityWounded * 3000 / 9000 + 30;
    const int32_t rations0 = Rations(2500, kCompForce, 0, 450'000, 900'000);
    const int32_t rations1 = Rations(600, kCompForce, 0, 450'000, 900'000);
    const int32_t taken = Rations(1500, kEnemyForce, 1, 450'000, 900'000);
    ASSERT_GT(taken, 0);
    const int32_t share0 = static_cast<int32_t>(int64_t{taken} * 6000 / 9000);
    const int32_t share1 = static_cast<int32_t>(int64_t{taken} * 3000 / 9000);

    EXPECT_EQ(pcArmy(3)->nGetYobihei(), 300 + soldiers0);
    EXPECT_EQ(pcArmy(3)->nGetWounded(), 50 + wounded0);
    EXPECT_EQ(pcArmy(5)->nGetYobihei(), soldiers1);
    EXPECT_EQ(pcArmy(5)->nGetWounded(), wounded1);
    EXPECT_EQ(pcCity(kFought)->nGetSoldier(), 0);
    EXPECT_EQ(pcCity(kFought)->nGetWoundSoldier(), 0);
    EXPECT_EQ(pcDistrict(kCompDistrict)->nGetFood(), 1000 + rations0 + share0 + rations1 + share1);
    EXPECT_EQ(pcDistrict(kEnemyDistrict)->nGetFood(), 1000);
    EXPECT_EQ(m_nLost0, (2500 - 2100 - 150) + (600 - 500));
    EXPECT_EQ(m_nLost1, 1500 - 1300 - 90);

    // The captured officer is held in the city just taken (the attacking main army took him), the
    // killed one is dead; both left their army, which keeps its last unit; their weapons (less the
    // losses) went to the captors.
    EXPECT_EQ(pcPerson(32)->eGetMibun(), kMibunHoryo);
    EXPECT_EQ(pcPerson(32)->eGetLocation(), kFought);
    EXPECT_EQ(pcPerson(33)->eGetMibun(), kMibunShibou);
    EXPECT_EQ(pcArmy(4)->CalcButaiNum(), 1);
    EXPECT_TRUE(pcArmy(4)->IsUsed());
    EXPECT_EQ(pcArmy(3)->nGetKakutokuOotate(), 500);
    EXPECT_EQ(pcArmy(5)->nGetKakutokuJuusou(), 100);
    EXPECT_EQ(pcUnit(32)->nGetHeiryoku(), 0);
    EXPECT_EQ(pcUnit(33)->nGetWounded(), 0);

    const SDlgRecord dlg = ReadDlgRecord();
    ASSERT_TRUE(dlg.bOpened);
    ASSERT_EQ(dlg.words.size(), 58u);
    const std::vector<int32_t> group0 = {2500, 2100, 150, rations0 + share0, static_cast<int32_t>(soldiers0),
                                         static_cast<int32_t>(wounded0), 250, 0};
    const std::vector<int32_t> group2 = {1500, 1300 - 400 - 300, 90 - 30, 0, 0, 0, 110, 0};
    for (int32_t f = kDeparture; f <= kSpare; ++f) {
        EXPECT_EQ(dlg.nGroup(0, f), group0[static_cast<size_t>(f)]) << "field " << f;
        EXPECT_EQ(dlg.nGroup(2, f), group2[static_cast<size_t>(f)]) << "field " << f;
    }
    EXPECT_EQ(dlg.nGroup(1, kAcqSoldiers), soldiers1);
    EXPECT_EQ(dlg.lists[2], std::vector<int32_t>{32});
    EXPECT_EQ(dlg.lists[3], std::vector<int32_t>{33});
}

// The headquarters share of the loser side, by the winner, the retreat city and the wipe-out flag:
// the attacker takes the garrison and, when the defenders had nowhere to go or were wiped out, the
// headquarters too (shown deducted from the loser's even positions only); the defender takes the
// headquarters only on a wipe-out. The wounded follow the same rule.
TEST_F(TurnAfterBattleAccountsTest, TheHeadquartersShareByRetreatAndWipeOut) {
    struct SCase {
        const char* pszName;
        int32_t nWinner;
        bool bRetreat;
        bool bWipeOut;
        int32_t nPool;      // soldiers shared to the winner's position 0
        bool bDeducted;     // the headquarters shown off the loser's first army
    };
    const SCase kCases[] = {
        {"attacker, retreat", 0, true, false, 5000, false},
        {"attacker, no retreat", 0, false, false, 5900, true},
        {"attacker, retreat, wiped out", 0, true, true, 5900, true},
        {"defender", 1, true, false, 0, false},
        {"defender, wiped out", 1, true, true, 900, true},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        CBtlRecord::Initialize();
        WithRetreat(c.bRetreat);
        pcCity(kFought)->SetSoldier(5000);
        pcCity(kFought)->SetWoundSoldier(500);
        MakeArmy(3, kCompDistrict, kCompSeat, kFought, {{21}});
        MakeArmy(5, kCompDistrict, kCompSeat, kFought, {{22}});
        MakeArmy(4, kEnemyDistrict, kFought, kFought, {{31}});
        MakeArmy(6, kEnemyDistrict, kFought, kFought, {{32}});
        TArmyList list = List({{0, 3}, {1, 5}, {10, 4}, {11, 6}});
        CBtlRecord::SetHeadQuartersEnd(1 - c.nWinner, 900, 90);
        if (c.bWipeOut) {
            CBtlRecord::SetZenmetsu();
        }
        const int32_t winnerMain = c.nWinner * 10;
        const int32_t loserMain = (1 - c.nWinner) * 10;
        SGunzeiAfterBattle accounts[kBattleArmyListNum] = {};
        int32_t weights[kBattleMeritNum] = {1};
        int32_t total = 1;
        CalcAcquiredHeiryoku(accounts, total, weights, static_cast<EBTL_SIDE>(c.nWinner), list.data(), pcCity(kFought));
        CalcAcquiredShouhei(accounts, total, weights, static_cast<EBTL_SIDE>(c.nWinner), list.data(), pcCity(kFought));

        EXPECT_EQ(accounts[winnerMain].nAcquiredSoldiers, c.nPool);
        EXPECT_EQ(accounts[winnerMain + 1].nAcquiredSoldiers, 0);  // weight 0
        EXPECT_EQ(accounts[winnerMain].nAcquiredWounded, c.nPool / 10);
        EXPECT_EQ(accounts[loserMain].nStanding, c.bDeducted ? -900 : 0);
        EXPECT_EQ(accounts[loserMain].nWounded, c.bDeducted ? -90 : 0);
        EXPECT_EQ(accounts[loserMain + 1].nStanding, 0);  // an odd position
        EXPECT_EQ(pcCity(kFought)->nGetSoldier(), c.nWinner == 0 ? 0 : 5000);
        EXPECT_EQ(pcCity(kFought)->nGetWoundSoldier(), c.nWinner == 0 ? 0 : 500);
    }
}

// Nothing is shared without merit (the winner's units all withdrew), yet the loser's rations are
// taken away; an army of the winning side whose units all withdrew gains nothing beside one that
// fought; a unit whose captor army does not exist keeps its soldiers and its officer his standing.
TEST_F(TurnAfterBattleAccountsTest, MeritDecidesTheSharesAndMissingCaptorsTakeNothing) {
    WithRetreat(true);
    pcCity(kFought)->SetSoldier(9000);
    CBtlRecord::SetBattleTime(900'000, 900'000);
    MakeArmy(3, kCompDistrict, kCompSeat, kFought, {{21, 1000, 0, -1, 0, 1}});
    MakeArmy(5, kCompDistrict, kCompSeat, kFought, {{22, 1000, 0, -1, 0, 1}});
    MakeArmy(4, kEnemyDistrict, kFought, kFought, {{31, 1000}, {32, 700, 0, -1, 0, 2}});
    Fate(32, 2, 40);  // army 40 is not in use
    Row(0, 0, 21, 800);
    Row(0, 8, 22, 400);
    pcDistrict(kCompDistrict)->SetFood(0);
    pcDistrict(kEnemyDistrict)->SetFood(0);
    TArmyList list = List({{0, 3}, {1, 5}, {10, 4}});

    Settle(list, 0, 0);
    EXPECT_EQ(pcArmy(3)->nGetYobihei(), 0);
    EXPECT_EQ(pcArmy(5)->nGetYobihei(), 0);
    EXPECT_EQ(pcDistrict(kCompDistrict)->nGetFood(),
              Rations(1000, kCompForce, 0, 900'000, 900'000) * 2);  // their own rations only
    EXPECT_EQ(pcDistrict(kEnemyDistrict)->nGetFood(), 0);           // the loser's are gone
    EXPECT_EQ(pcUnit(32)->nGetHeiryoku(), 700);
    EXPECT_EQ(pcPerson(32)->eGetMibun(), kMibunGeneki);
    EXPECT_EQ(pcArmy(4)->CalcButaiNum(), 1);  // taken units leave their army all the same

    // The main army fights on (status 0): it alone has merit and takes the whole garrison.
    pcUnit(21)->pGetRecord()->Set<SButaiSaveData::kStatus>(0);
    pcCity(kFought)->SetSoldier(9000);
    MakeArmy(3, kCompDistrict, kCompSeat, kFought, {{21}});
    Settle(list, 0, 0);
    EXPECT_EQ(pcArmy(3)->nGetYobihei(), 9000);
    EXPECT_EQ(pcArmy(5)->nGetYobihei(), 0);
}

// The rations an account holds follow the part of the battle's time that passed, in hundredths:
// elapsed / limit of half a month's food, the elapsed time held to 0..limit, a limit below 100 read
// as 1.
TEST_F(TurnAfterBattleAccountsTest, RationsFollowTheBattleTime) {
    WithRetreat(true);
    const int32_t month = nGetEatFoodOneMonth(20'000, static_cast<EForce>(kCompForce), 0, 0);
    ASSERT_GT(month, 100);
    struct SCase {
        int32_t nElapsed;
        int32_t nLimit;
        int32_t nExpected;
    };
    const SCase kCases[] = {
        {450'000, 900'000, month / 4},
        {900'000, 900'000, month / 2},
        {2'000'000, 500'000, month / 2},  // past the limit: the whole time
        {-5, 900'000, 0},
        {99, 50, 0},
        {0, 0, 0},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.nElapsed);
        g_StandInJournal.Clear();
        CBtlRecord::SetBattleTime(c.nElapsed, c.nLimit);
        pcDistrict(kCompDistrict)->SetFood(0);
        MakeArmy(3, kCompDistrict, kCompSeat, kFought, {{21, 10'000}}, 20'000);
        MakeArmy(4, kEnemyDistrict, kFought, kFought, {{31}});
        TArmyList list = List({{0, 3}, {10, 4}});
        Settle(list, 0);
        EXPECT_EQ(ReadDlgRecord().nGroup(0, kRations), c.nExpected);
        EXPECT_EQ(pcDistrict(kCompDistrict)->nGetFood(), c.nExpected);
    }
}

// The caps: reserve and wounded at 800,000, district food at 10,000,000, weapon pools at 300,000; a
// unit of the most soldiers (30,000) moves whole to its captor.
TEST_F(TurnAfterBattleAccountsTest, BookingsStopAtTheirCaps) {
    WithRetreat(true);
    pcCity(kFought)->SetSoldier(10'000);
    pcCity(kFought)->SetWoundSoldier(10'000);
    CBtlRecord::SetBattleTime(900'000, 900'000);
    CGunzei* attacker = MakeArmy(3, kCompDistrict, kCompSeat, kFought, {{21}}, 100'000);
    attacker->SetYobihei(795'000);
    attacker->SetWounded(799'990);
    attacker->SetKakutokuOotate(299'900);
    MakeArmy(4, kEnemyDistrict, kFought, kFought, {{31}, {32, 30'000, 0, 3, 1000, 2}});
    Fate(32, 2, 3);
    Row(0, 0, 21, 10);
    Row(1, 1, 32, 0, 0);
    pcDistrict(kCompDistrict)->SetFood(9'999'990);
    TArmyList list = List({{0, 3}, {10, 4}});

    Settle(list, 0);
    EXPECT_EQ(ReadDlgRecord().nGroup(0, kAcqSoldiers), 40'000);
    EXPECT_EQ(pcArmy(3)->nGetYobihei(), 800'000);
    EXPECT_EQ(pcArmy(3)->nGetWounded(), 800'000);
    EXPECT_EQ(pcArmy(3)->nGetKakutokuOotate(), 300'000);
    EXPECT_EQ(pcDistrict(kCompDistrict)->nGetFood(), 10'000'000);
}

// Captured strategists become prisoners where the winner stands (the attacker's target when the
// attacker won, the defender's city otherwise) and leave their armies; a ruler among them goes to the
// rulers' step with the other main army's commander; a ruler whose unit was captured by a further
// army is held in that army's city; an army whose last unit was taken is dissolved with its reserve.
TEST_F(TurnAfterBattleAccountsTest, CapturedStrategistsAndRulers) {
    struct SCase {
        int32_t nWinner;
        int32_t nEntry;     // the rulers' entry of the captured strategist
        int32_t nCaptor;    // his captor
        int32_t nPrison;    // where he is held
    };
    const SCase kCases[] = {{0, 10, 21, kFought}, {1, 0, 31, kFought}};
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.nWinner);
        g_StandInJournal.Clear();
        WithRetreat(true);
        CGunzei* attacker = MakeArmy(3, kCompDistrict, kCompSeat, kFought, {{21}});
        CGunzei* defender = MakeArmy(4, kEnemyDistrict, kFought, kFought, {{31}});
        CGunzei* loser = c.nWinner == 0 ? defender : attacker;
        const int32_t ruler = c.nWinner == 0 ? kEnemySovereign : kCompSovereign;
        Person(ruler).Location(CPerson::kLocationGunzeiFirst + (c.nWinner == 0 ? 4 : 3));
        pcPerson(ruler)->SetRefusalForce(static_cast<EForce>(kPlayerForce));
        loser->SetStrategist(static_cast<EPerson>(ruler));
        loser->SetStrategistCaptured(true);
        TArmyList list = List({{0, 3}, {10, 4}});
        Settle(list, c.nWinner);

        EXPECT_EQ(pcPerson(ruler)->eGetMibun(), kMibunHoryo);
        EXPECT_EQ(pcPerson(ruler)->eGetLocation(), c.nPrison);
        EXPECT_EQ(pcPerson(ruler)->eGetRefusalForce(), -1);
        EXPECT_EQ(loser->eGetStrategist(), -1);
        EXPECT_EQ(m_aeRulers[c.nEntry], ruler);
        EXPECT_EQ(m_aeCaptors[c.nEntry], c.nCaptor);
        EXPECT_EQ(ReadDlgRecord().lists[(1 - c.nWinner) * 2], std::vector<int32_t>{ruler});
        loser->SetStrategistCaptured(false);
    }

    // The enemy's ruler commands the second defending army's only unit, captured by the second
    // attacking army: he is held in that army's home city, and his army is dissolved, its reserve
    // and wounded lost.
    g_StandInJournal.Clear();
    MakeArmy(3, kCompDistrict, kCompSeat, kFought, {{21}});
    MakeArmy(5, kPlayerDistrict, kPlayerSeat, kFought, {{11}});
    MakeArmy(4, kEnemyDistrict, kFought, kFought, {{31}});
    CGunzei* second = MakeArmy(6, kEnemyDistrict, kFought, kFought, {{kEnemySovereign, 500, 0, -1, 0, 2}});
    second->SetYobihei(4000);
    second->SetWounded(700);
    Fate(kEnemySovereign, 2, 5);
    TArmyList list = List({{0, 3}, {1, 5}, {10, 4}, {11, 6}});
    Settle(list, 0);
    EXPECT_EQ(pcPerson(kEnemySovereign)->eGetMibun(), kMibunHoryo);
    EXPECT_EQ(pcPerson(kEnemySovereign)->eGetLocation(), kPlayerSeat);
    EXPECT_EQ(m_aeRulers[11], kEnemySovereign);
    EXPECT_EQ(m_aeCaptors[11], 11);
    EXPECT_FALSE(pcArmy(6)->IsUsed());
    EXPECT_EQ(pcArmy(6)->nGetYobihei(), 0);
    EXPECT_EQ(pcArmy(6)->nGetWounded(), 0);
    EXPECT_EQ(pcArmy(5)->nGetYobihei(), 500);
}

// The dialog's record word by word: reinforcement and winner words, the side the player commanded
// (else the winner), the city word, each group's last army, the lists in their order (captured units,
// strategists, the fallen city's officers) each held to 1,500 officers; no dialog in zero-player mode
// (the music still changes) and neither for a battle fought unseen.
TEST_F(TurnAfterBattleAccountsTest, TheResultRecordWordByWord) {
    WithRetreat(true);
    MakeArmy(3, kCompDistrict, kCompSeat, kFought, {{21, 1000}, {22, 1000, 0, -1, 0, 3}}, 2000);
    MakeArmy(5, kPlayerDistrict, kPlayerSeat, kFought, {{11, 500}}, 500);
    MakeArmy(7, kPlayerDistrict, kPlayerSeat, kFought, {{13, 400}}, 400);
    MakeArmy(4, kEnemyDistrict, kFought, kFought, {{31, 900}, {32, 100, 0, -1, 0, 2}}, 1000);
    Fate(22, 3, 4);
    Fate(32, 2, 3);
    pcArmy(4)->SetStrategist(static_cast<EPerson>(35));
    pcArmy(4)->SetStrategistCaptured(true);
    Person(35).Mibun(kMibunGeneki).District(kEnemyDistrict).Location(CPerson::kLocationGunzeiFirst + 4);
    std::vector<EPerson> inCity;
    for (int32_t p = 0; p < 1600; ++p) {
        inCity.push_back(static_cast<EPerson>(100 + p % 50));
    }
    CBtlSceneManager::SetPlayerSide(1);
    TArmyList list = List({{0, 3}, {1, 5}, {2, 7}, {10, 4}});

    Settle(list, 0, 1, inCity);
    EXPECT_EQ(CallArgs("sndmgrChangeBGM"), (std::vector<int32_t>{23, 1, 2000, 0}));
    const SDlgRecord dlg = ReadDlgRecord();
    ASSERT_EQ(dlg.words.size(), 58u);
    const std::vector<int32_t> head(dlg.words.begin(), dlg.words.begin() + SAfterBattleDlgParam::kWordGroup);
    EXPECT_EQ(head, (std::vector<int32_t>{1, 0, 1, 0, 1, 1, 3, 7, 4, 0}));
    EXPECT_EQ(dlg.nGroup(1, kDeparture), 900);  // armies 5 and 7 together
    EXPECT_EQ(dlg.nGroup(3, kDeparture), 0);
    // Lists: 0 attackers captured, 1 attackers killed, 2 defenders captured, 3 defenders killed.
    const std::vector<int32_t> listWords(dlg.words.begin() + SAfterBattleDlgParam::kWordList, dlg.words.end());
    EXPECT_EQ(listWords, (std::vector<int32_t>{0, 0, 1, 1, 1, 1500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(dlg.lists[1], std::vector<int32_t>{22});
    ASSERT_EQ(dlg.lists[2].size(), 1500u);
    EXPECT_EQ(std::vector<int32_t>(dlg.lists[2].begin(), dlg.lists[2].begin() + 3),
              (std::vector<int32_t>{32, 35, 100}));
    EXPECT_EQ(dlg.lists[2].back(), 100 + 1497 % 50);

    // The player commanded neither side: the winner's side is shown; no officer taken in the city.
    struct SCase {
        const char* pszName;
        bool bZeroNin;
        int32_t nShown;
        bool bDialog;
        bool bMusic;
    };
    const SCase kCases[] = {
        {"shown", false, 1, true, true},
        {"zero-player", true, 1, false, true},
        {"unseen", false, 0, false, false},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        g_StandInJournal.Clear();
        CBtlSceneManager::SetPlayerSide(2);
        SetZeroNinMode(c.bZeroNin);
        MakeArmy(3, kCompDistrict, kCompSeat, kFought, {{21}});
        MakeArmy(4, kEnemyDistrict, kFought, kFought, {{31}});
        pcArmy(3)->SetBattleResult(1);
        list = List({{0, 3}, {10, 4}});
        Settle(list, 1, c.nShown, {static_cast<EPerson>(36)});
        EXPECT_EQ(g_StandInJournal.uiCountOf("sndmgrChangeBGM"), c.bMusic ? 1u : 0u);
        const SDlgRecord shown = ReadDlgRecord();
        ASSERT_EQ(shown.bOpened, c.bDialog);
        if (c.bDialog) {
            const std::vector<int32_t> words(shown.words.begin(), shown.words.begin() + 6);
            EXPECT_EQ(words, (std::vector<int32_t>{0, 0, 0, 1, 1, 0}));
        }
    }
}

}  // namespace turn_after_battle_accounts_test
