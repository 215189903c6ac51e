// The adviser's advice: the first month's overview and its question, the monthly topics tried in
// order with one spoken a month and their gates kept in the game block, the city strength helpers,
// the sortie target list and the plan tests that must leave the force's active plan as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "gamedata/action_unit.h"
#include "gamedata/game_block.h"
#include "gamedata/item.h"
#include "gamedata/realm/gunzei.h"
#include "strategy/turn/jogen.h"
#include "support/blank_person.h"
#include "support/content_messages.h"
#include "text/yes_no_narration.h"
#include "turn_tacs_fixture.h"

namespace jogen_test {

using namespace turn_tacs_fixture;

constexpr int32_t kAdviser = kPlayerAdviser;

// The fixture's two forces with an adviser for the player (young and clever, so the adviser choice
// takes him) and the player's second city next to the computer's seat.
class CJogenTest : public CTurnTacsTest {
protected:
    void SetUp() override {
        CTurnTacsTest::SetUp();
        Link(kPlayerCity, kCompSeat);
        AddPlayerAdviser();
        g_GameData.pGetGameBlock()->Set<SGameBlock::kUnionField>(-1);  // no union, as a new game sets
        yes_no_script::Clear();
        yes_no_script::SetUnscriptedAnswer(false);
    }
    void TearDown() override {
        yes_no_script::Clear();
        CTurnTacsTest::TearDown();
    }

    // The monthly advice of month; the transcript holds only what it said.
    static int32_t nAdvise(int32_t month) {
        g_GameData.SetCurrentTurn(month);
        mes_transcript::Clear();
        return DoJogenTurnBeginning(static_cast<EForce>(kPlayerForce));
    }
    // The first month's overview with the player's answer.
    static std::vector<int32_t> Overview(bool yes) {
        g_GameData.SetCurrentTurn(0);
        mes_transcript::Clear();
        yes_no_script::PushAnswer(yes);
        DoJogenGameBeginning(static_cast<EForce>(kPlayerForce));
        return ShownMessages();
    }
    static SGameBlock* pBlock() { return g_GameData.pGetGameBlock(); }
};

// The overview: offered only at month 0, and only by the adviser's question; after a yes the money,
// the rank, the threatening neighbour (named as both forces when alone) and the standing, in order.
TEST_F(CJogenTest, OverviewFollowsTheQuestionInOrder) {
    SetParam(378, 1000);  // any balance below 1,000 is spoken of
    Person(kPlayerSovereign).Rank(-1);
    pcForce(kCompForce)->SetAimingForce(static_cast<EForce>(kPlayerForce));

    EXPECT_EQ(Overview(true), (std::vector<int32_t>{11053, 11054, 11058, 11060, 11065}));
    EXPECT_EQ(mes_transcript::pGetEntry(0)->nSpeaker, kAdviser);
    EXPECT_EQ(nArgObject(11060, OBJECT_KIND_FORCE, 0), kCompForce);
    EXPECT_EQ(nArgObject(11060, OBJECT_KIND_FORCE, 1), kCompForce);
    EXPECT_EQ(nArgNumber(11060, 1), 1);
    EXPECT_EQ(nArgObject(11065, OBJECT_KIND_FORCE, 1), kPlayerForce);  // the most cities: the player's two

    EXPECT_EQ(Overview(false), (std::vector<int32_t>{11053}));
    g_GameData.SetCurrentTurn(1);
    mes_transcript::Clear();
    DoJogenGameBeginning(static_cast<EForce>(kPlayerForce));
    EXPECT_TRUE(ShownMessages().empty());
}

// The rank message by the ruler's rank, and the standing by the largest force's city count.
TEST_F(CJogenTest, OverviewRankAndStandingMessages) {
    struct SRank {
        int32_t nRank;
        bool bEmperor;
        int32_t nMessage;  // -1: none
    };
    for (const SRank& c : {SRank{0, false, -1}, SRank{30, false, 11056}, SRank{69, false, 11057},
                           SRank{-1, false, 11058}, SRank{60, false, -1}, SRank{75, false, -1},
                           SRank{30, true, 11059}}) {
        SCOPED_TRACE(c.nRank);
        Person(kPlayerSovereign).Rank(c.nRank);
        pcForce(kPlayerForce)->SetKingdom(static_cast<EKingdom>(c.bEmperor ? 36 : 0));
        pBlock()->Set<SGameBlock::kEmperor>(c.bEmperor ? 500 : -1);
        const std::vector<int32_t> shown = Overview(true);
        for (int32_t m : {11056, 11057, 11058, 11059}) {
            EXPECT_EQ(std::count(shown.begin(), shown.end(), m), m == c.nMessage ? 1 : 0) << m;
        }
    }

    // Cities added to each side: the player's count against the largest one's.
    struct SStanding {
        int32_t nOwn;
        int32_t nComp;
        int32_t nMessage;
    };
    for (const SStanding& c : {SStanding{2, 1, 11065}, SStanding{9, 9, 11062}, SStanding{5, 9, 11063},
                               SStanding{2, 9, 11064}}) {
        SCOPED_TRACE(testing::Message() << c.nOwn << " against " << c.nComp);
        for (int32_t k = 0; k < 20; ++k) {
            AddCity(20 + k, -1);
        }
        for (int32_t k = 0; k < c.nOwn - 2; ++k) {
            AddCity(20 + k, 0);
        }
        for (int32_t k = 0; k < c.nComp - 1; ++k) {
            AddCity(30 + k, 1);
        }
        Rebuild();
        const std::vector<int32_t> shown = Overview(true);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(), c.nMessage);
    }
    pcForce(kPlayerForce)->SetUnionMember(true);
    EXPECT_EQ(Overview(true).back(), 11061);
}

// The leading force's standing says how many allies it has and names the first of them (the
// larger ally first), as the player reads it in the content's texts.
TEST_F(CJogenTest, TheLeadersStandingNamesItsAllies) {
    const content_messages::CContentMessages content;
    ASSERT_TRUE(content.bReady());
    AddRealm(2, 2, 9, 50);
    for (int32_t k = 0; k < 20; ++k) {
        AddCity(20 + k, -1);
    }
    for (int32_t k = 0; k < 8; ++k) {  // nine cities each for the player and the computer
        AddCity(20 + k, 0);
        AddCity(30 + k, 1);
    }
    Rebuild();
    blank_person::NameOfficer(kCompSovereign, "Ryo", "Ou");
    blank_person::NameOfficer(50, "Sai", "Ken");
    struct SCase {
        std::vector<int32_t> allies;
        const char* pszShown;
    };
    const SCase cases[] = {
        {{}, "My lord, no force holds more cities than ours, but we have no allies."},
        {{kCompForce}, "My lord, no force holds more cities than ours, and RyoOu is our ally."},
        {{kCompForce, 2}, "My lord, no force holds more cities than ours. We have 2 allies, RyoOu among them."},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.allies.size());
        for (int32_t f : {kCompForce, 2}) {
            const bool allied = std::find(c.allies.begin(), c.allies.end(), f) != c.allies.end();
            pcForce(kPlayerForce)->SetAliance(f, allied ? 12 : 0);
        }
        ClearCreatedMessages();
        ASSERT_EQ(Overview(true).back(), 11062);
        EXPECT_EQ(content.strShownMade({11062}), c.pszShown);
    }
}

// Two topics hold every month (rations, then troops): only the earlier speaks, closes its gate for
// six months in the game block, and the later one speaks the month after. A game block restored from
// a save advises as the saved game would.
TEST_F(CJogenTest, OneTopicAMonthInOrderAndGatesInTheGameBlock) {
    SetParam(452, 1000);  // food below 1,000 with food income below 1,000: a ration shortage
    SetParam(453, 1000);
    SetParam(455, 1000);  // soldiers below 1,000 with recruit income below 1,000: a troop shortage
    SetParam(456, 1000);
    pBlock()->Set<SGameBlock::kJogenKeikaiGate>(1000);  // the alert about the weak front city kept quiet

    EXPECT_EQ(nAdvise(0), 0);  // the first month has the overview instead
    EXPECT_TRUE(ShownMessages().empty());

    EXPECT_EQ(nAdvise(1), 1);
    EXPECT_EQ(ShownMessages(), (std::vector<int32_t>{11087}));
    EXPECT_EQ(pBlock()->nGet<SGameBlock::kJogenHyouroubusokuGate>(), 7);
    // The gate is bits 23..8 of the word at 380, beside the city the screen showed last.
    EXPECT_EQ((pBlock()->aby[381] << 8) | pBlock()->aby[382], 7);
    const SGameBlock saved = *pBlock();

    EXPECT_EQ(nAdvise(2), 1);
    EXPECT_EQ(ShownMessages(), (std::vector<int32_t>{11089}));
    EXPECT_EQ(pBlock()->nGet<SGameBlock::kJogenHeiryokubusokuGate>(), 8);
    EXPECT_EQ(nAdvise(3), 0);

    *pBlock() = saved;  // as loaded from the save of month 1
    EXPECT_EQ(nAdvise(2), 1);
    EXPECT_EQ(ShownMessages(), (std::vector<int32_t>{11089}));

    EXPECT_EQ(nAdvise(7), 1);
    EXPECT_EQ(ShownMessages(), (std::vector<int32_t>{11087}));
    EXPECT_EQ(pBlock()->nGet<SGameBlock::kJogenHyouroubusokuGate>(), 13);

    // Only for the player's force, and not without an adviser.
    g_GameData.SetCurrentTurn(20);
    EXPECT_EQ(DoJogenTurnBeginning(static_cast<EForce>(kCompForce)), 0);
    EXPECT_EQ(DoJogenTurnBeginning_hyouroubusoku(static_cast<EForce>(kPlayerForce), nullptr), 0);
}

// The strength that can meet an attack: the least of the soldiers, what the ruler's district feeds
// and what the six best officers lead; the help of the best friendly neighbour.
TEST_F(CJogenTest, CityStrengthHelpers) {
    for (int32_t i = 0; i < 7; ++i) {
        Officer(40 + i, 0, kPlayerCity, 190).Abilities(30 + 10 * i, 50, 50, 50);
    }
    Rebuild();
    std::vector<int32_t> led;
    for (int32_t i = 0; i < 7; ++i) {
        led.push_back(pcPerson(40 + i)->nGetShikiHeiryoku());
    }
    std::sort(led.begin(), led.end(), std::greater<>());
    const int32_t best6 = led[0] + led[1] + led[2] + led[3] + led[4] + led[5];
    const int32_t eat = std::max(1, nGetEatFoodOneMonthPerHundred(static_cast<EForce>(kPlayerForce), 1, 0));
    struct SCase {
        int32_t nSoldiers;
        int32_t nFood;
        int32_t nExpected;
    };
    for (const SCase& c : {SCase{999'999, 9'000'000, best6}, SCase{700, 9'000'000, 700},
                           SCase{999'999, 30, 30 * 100 / eat}}) {
        SCOPED_TRACE(c.nExpected);
        pcCity(kPlayerCity)->SetSoldier(c.nSoldiers);
        pcDistrict(0)->SetFood(c.nFood);
        EXPECT_EQ(CalcGeigekiableHeiryoku(pcCity(kPlayerCity)), c.nExpected);
    }
    EXPECT_EQ(CalcGeigekiableHeiryoku(nullptr), 0);

    // Help: the player's seat next to his second city; the computer's seat only while allied.
    Link(kPlayerCity, kPlayerSeat);
    pcCity(kPlayerSeat)->SetSoldier(3000);
    pcCity(kCompSeat)->SetSoldier(8000);
    EXPECT_EQ(CalcEngunableHeiryoku(pcCity(kPlayerCity)), 3000);
    pcForce(kPlayerForce)->SetAliance(kCompForce, 12);
    EXPECT_EQ(CalcEngunableHeiryoku(pcCity(kPlayerCity)), 8000);
}

// A force with a mission against the city and its client both next to it threaten it jointly.
TEST_F(CJogenTest, JointAttackThreat) {
    AddRealm(2, 2, 9, 50);
    Link(kPlayerCity, 9);
    Rebuild();
    pcForce(kCompForce)->SetMissionCity(static_cast<ECity>(kPlayerCity));
    EXPECT_EQ(bHanteiKougekiSareruKyoui(pcCity(kPlayerCity)), 0);  // no client
    pcForce(kCompForce)->SetMissionClient(static_cast<EForce>(2));
    EXPECT_EQ(bHanteiKougekiSareruKyoui(pcCity(kPlayerCity)), 1);
    EXPECT_EQ(bHanteiKougekiSareruKyoui(pcCity(kPlayerSeat)), 0);  // not its target
}

// Ten source cities all bordering the same six enemy cities: sixty listings of six targets, each kept
// once; the weakest target (the first met of equals) is advised, the one advised last is skipped.
TEST_F(CJogenTest, SortieTargetsAreListedOnceEach) {
    pcDistrict(0)->SetFood(40'000);
    const std::initializer_list<int32_t> targets = {30, 31, 32, 33, 34, 35};
    for (int32_t t : targets) {
        AddCity(t, 1);
    }
    for (int32_t s = 0; s < 10; ++s) {
        const int32_t city = 10 + s;
        AddCity(city, 0, realm_test::kNone, targets);
        for (int32_t k = 0; k < 5; ++k) {
            Officer(100 + 5 * s + k, 0, city, 190);
        }
    }
    Rebuild();
    for (int32_t s = 0; s < 10; ++s) {
        pcCity(10 + s)->SetSoldier(20'000);
    }
    for (int32_t t : targets) {
        pcCity(t)->SetSoldier(t == 32 ? 100 : 5'000);
    }
    g_GameData.SetCurrentTurn(4);
    mes_transcript::Clear();
    EXPECT_EQ(DoJogenTurnBeginning_shutsujin(static_cast<EForce>(kPlayerForce), pcPerson(kAdviser)), 1);
    EXPECT_EQ(ShownMessages(), (std::vector<int32_t>{11071}));
    // No target city has officers to meet an attack, so all are equally weak: the first met.
    EXPECT_EQ(nArgObject(11071, OBJECT_KIND_CITY, 0), 30);
    EXPECT_EQ(pBlock()->nGet<SGameBlock::kJogenShutsujinCity>(), 30);
    EXPECT_EQ(pBlock()->nGet<SGameBlock::kJogenShutsujinGate>(), 10);

    g_GameData.SetCurrentTurn(10);
    mes_transcript::Clear();
    EXPECT_EQ(DoJogenTurnBeginning_shutsujin(static_cast<EForce>(kPlayerForce), pcPerson(kAdviser)), 1);
    EXPECT_EQ(nArgObject(11071, OBJECT_KIND_CITY, 0), 31);
}

// The recruitment-plan test counts as if the plan ran and then leaves the force's own active plan as
// it was, whatever it was.
TEST_F(CJogenTest, RecruitmentPlanTestRestoresTheActivePlan) {
    for (int32_t active : {-1, 0, 7}) {
        SCOPED_TRACE(active);
        pcForce(kPlayerForce)->SetHisakuActive(static_cast<EHisaku>(active));
        nCalcJogenTurnBeginning_hisaku_Kyuuken(static_cast<EForce>(kPlayerForce));
        EXPECT_EQ(pcForce(kPlayerForce)->eGetHisakuActiveRaw(), active);
    }
}

// The plan topic speaks only in months 1, 4, 7 and 10 of the year from the seventh month of the game
// and never while a plan runs; the plan proposed is one whose test holds (2 always, 3 with an enemy
// next to the force) with its executor, the sovereign here, so the adviser speaks for him. A plan that
// needs a target force is left out while the force has none.
TEST_F(CJogenTest, PlanTopicChoiceAndMonths) {
    SetParam(934, 100);  // the month's chance always passes
    g_GameData.cGetHisakuElement()->pGetRecord(2)->aby[SHisakuSaveData::kName.uiOffset] = 'a';
    g_GameData.cGetHisakuElement()->pGetRecord(3)->aby[SHisakuSaveData::kName.uiOffset] = 'b';
    Person(kPlayerSovereign).Hisaku(0, 2).Hisaku(1, 3);

    EPerson executor = static_cast<EPerson>(-1);
    const EHisaku plan = eGetJogenTurnBeginning_hisaku(static_cast<EForce>(kPlayerForce), executor);
    EXPECT_TRUE(plan == 2 || plan == 3) << plan;
    EXPECT_EQ(executor, kPlayerSovereign);
    EXPECT_EQ(bCheckJogenTurnBeginning_hisaku_Youshuu(static_cast<EForce>(kPlayerForce)), 1);

    struct SCase {
        int32_t nTurn;
        int32_t nCounter;
        int32_t nSpoke;
    };
    for (const SCase& c : {SCase{7, 0, 1}, SCase{4, 0, 0}, SCase{8, 0, 0}, SCase{10, 0, 1}, SCase{7, 3, 0}}) {
        SCOPED_TRACE(testing::Message() << "turn " << c.nTurn << " counter " << c.nCounter);
        pcForce(kPlayerForce)->SetHisakuCounter(c.nCounter);
        g_GameData.SetCurrentTurn(c.nTurn);
        mes_transcript::Clear();
        EXPECT_EQ(DoJogenTurnBeginning_hisaku(static_cast<EForce>(kPlayerForce), pcPerson(kAdviser)), c.nSpoke);
        if (c.nSpoke != 0) {
            EXPECT_EQ(ShownMessages(), (std::vector<int32_t>{11076}));
            EXPECT_EQ(mes_transcript::pGetEntry(0)->nSpeaker, kAdviser);
        }
    }

    // Without a neighbour: plan 3 has nothing to work on and plan 2, made one that needs a target
    // force, is left out.
    g_GameData.cGetCityElement()->pGetRecord(kPlayerCity)->SetAt<SCitySaveData::kNearby>(0, -1);
    g_GameData.cGetCityElement()->pGetRecord(kCompSeat)->SetAt<SCitySaveData::kNearby>(0, -1);
    g_GameData.cGetHisakuElement()->pGetRecord(2)->Set<SHisakuSaveData::kType>(1);
    EXPECT_EQ(eGetJogenTurnBeginning_hisaku(static_cast<EForce>(kPlayerForce), executor), -1);
    EXPECT_EQ(eGetJogenTurnBeginning_hisaku(static_cast<EForce>(39), executor), -1);
}

// The alert: a front-line city too weak to meet an attack comes first; once it can, a joint attack
// prepared against it. The message names the city and the district's food, and the city is kept.
TEST_F(CJogenTest, AlertWeakThenThreatenedCity) {
    pcDistrict(0)->SetFood(1234);
    g_GameData.SetCurrentTurn(2);
    mes_transcript::Clear();
    EXPECT_EQ(DoJogenTurnBeginning_keikai(static_cast<EForce>(kPlayerForce), pcPerson(kAdviser)), 1);
    EXPECT_EQ(ShownMessages(), (std::vector<int32_t>{11090}));
    EXPECT_EQ(nArgObject(11090, OBJECT_KIND_CITY, 0), kPlayerCity);
    EXPECT_EQ(nArgNumber(11090, 0), 1234);
    EXPECT_EQ(pBlock()->nGet<SGameBlock::kJogenKeikaiCity>(), kPlayerCity);
    EXPECT_EQ(pBlock()->nGet<SGameBlock::kJogenKeikaiGate>(), 8);

    // Strong enough now; force 1's mission against the city with force 2 as client, both next to it.
    Officer(40, 0, kPlayerCity, 190).Abilities(60, 50, 50, 50);
    AddRealm(2, 2, 9, 50);
    Link(kPlayerCity, 9);
    Rebuild();
    pcCity(kPlayerCity)->SetSoldier(50'000);
    pcDistrict(0)->SetFood(1'000'000);
    pcForce(kCompForce)->SetMissionCity(static_cast<ECity>(kPlayerCity));
    pcForce(kCompForce)->SetMissionClient(static_cast<EForce>(2));
    ASSERT_GE(CalcGeigekiableHeiryoku(pcCity(kPlayerCity)), 1000);
    g_GameData.SetCurrentTurn(7);
    mes_transcript::Clear();
    EXPECT_EQ(DoJogenTurnBeginning_keikai(static_cast<EForce>(kPlayerForce), pcPerson(kAdviser)), 0);  // gated
    g_GameData.SetCurrentTurn(8);
    EXPECT_EQ(DoJogenTurnBeginning_keikai(static_cast<EForce>(kPlayerForce), pcPerson(kAdviser)), 1);
    EXPECT_EQ(ShownMessages(), (std::vector<int32_t>{11091}));
}

// Few officers: the city without a search facility holding the most officers to recruit is named.
TEST_F(CJogenTest, OfficerShortageNamesTheCityWithMostToRecruit) {
    SetParam(454, 10);
    Person(41).Mibun(kMibunZaiya).Location(kPlayerCity);
    Person(42).Mibun(kMibunZaiya).Location(kPlayerSeat);
    Person(43).Mibun(kMibunMihakken).Location(kPlayerSeat);
    Rebuild();
    g_GameData.SetCurrentTurn(2);
    mes_transcript::Clear();
    EXPECT_EQ(DoJogenTurnBeginning_bushoubusoku(static_cast<EForce>(kPlayerForce), pcPerson(kAdviser)), 1);
    EXPECT_EQ(nArgObject(11088, OBJECT_KIND_CITY, 0), kPlayerSeat);
    SetParam(454, 1);  // enough officers per city
    g_GameData.SetCurrentTurn(20);
    EXPECT_EQ(DoJogenTurnBeginning_bushoubusoku(static_cast<EForce>(kPlayerForce), pcPerson(kAdviser)), 0);
}

// Treasure search: with a searcher of skill 5 serving, a city of the district where an item lies
// hidden; the city advised last is skipped, and so is a city a searcher with the skill already
// searches.
TEST_F(CJogenTest, TreasureSearchSkipsTheLastCityAndSearchedOnes) {
    Officer(44, 0, kPlayerSeat, 190).Skill(5, 1);
    Rebuild();
    for (const auto& [item, city] : {std::pair{7, kPlayerCity}, std::pair{8, kPlayerSeat}}) {
        SItemSaveData* r = g_GameData.cGetItemElement()->pGetRecord(static_cast<uint32_t>(item));
        r->Set<SItemSaveData::kNumber>(item);
        r->pbyGet<SItemSaveData::kName>()[0] = 'x';
        r->Set<SItemSaveData::kCity>(city);
        r->Set<SItemSaveData::kStatus>(ITEM_STATUS_HIDDEN);
    }
    g_GameData.SetCurrentTurn(2);
    mes_transcript::Clear();
    EXPECT_EQ(DoJogenTurnBeginning_item(static_cast<EForce>(kPlayerForce), pcPerson(kAdviser)), 1);
    const int32_t first = nArgObject(11069, OBJECT_KIND_CITY, 0);
    EXPECT_TRUE(first == kPlayerCity || first == kPlayerSeat) << first;
    EXPECT_EQ(pBlock()->nGet<SGameBlock::kJogenItemCity>(), first);
    EXPECT_EQ(pBlock()->nGet<SGameBlock::kJogenItemGate>(), 8);

    g_GameData.SetCurrentTurn(7);
    EXPECT_EQ(DoJogenTurnBeginning_item(static_cast<EForce>(kPlayerForce), pcPerson(kAdviser)), 0);  // gated
    g_GameData.SetCurrentTurn(8);
    mes_transcript::Clear();
    EXPECT_EQ(DoJogenTurnBeginning_item(static_cast<EForce>(kPlayerForce), pcPerson(kAdviser)), 1);
    const int32_t second = nArgObject(11069, OBJECT_KIND_CITY, 0);
    EXPECT_EQ(second, first == kPlayerCity ? kPlayerSeat : kPlayerCity);

    // The searcher now searches the first city: with the second advised last, nothing is left.
    using S = SActionUnitSaveData;
    S* unit = g_GameData.cGetActionUnitElement()->pGetRecord(60);
    *unit = S{};
    unit->Set<S::kNumber>(60);
    unit->Set<S::kCommand>(kQuorCmdTansaku);
    unit->Set<S::kDistrict>(0);
    unit->Set<S::kCity>(first);
    unit->SetAt<S::kPerson>(0, 44);
    g_GameData.SetCurrentTurn(14);
    EXPECT_EQ(DoJogenTurnBeginning_item(static_cast<EForce>(kPlayerForce), pcPerson(kAdviser)), 0);
}

// A district of the player's force in deficit: district d with city c and an officer paid 1,000 (no
// income), ruled by the officer.
class CJogenDeficitTest : public CJogenTest {
protected:
    void DeficitDistrict(int32_t d, int32_t c, int32_t officer) {
        AddDistrict(d, kPlayerForce, officer);
        AddCity(c, d, officer);
        Officer(officer, d, c, 190).Houroku(1000);
    }
};

// The deficit topic names the first three districts in deficit (the first again when fewer) and
// their count up to 4.
TEST_F(CJogenDeficitTest, DeficitNamesThreeDistrictsAndCountsToFour) {
    struct SCase {
        int32_t nDistricts;
        std::vector<int32_t> named;
        int32_t nCount;
    };
    for (const SCase& c : {SCase{1, {2, 2, 2}, 1}, SCase{5, {2, 3, 4}, 4}}) {
        SCOPED_TRACE(c.nDistricts);
        for (int32_t k = 0; k < c.nDistricts; ++k) {
            DeficitDistrict(2 + k, 20 + k, 200 + k);
        }
        Rebuild();
        pBlock()->Set<SGameBlock::kJogenKinshuushiGate>(0);
        g_GameData.SetCurrentTurn(3);
        mes_transcript::Clear();
        EXPECT_EQ(DoJogenTurnBeginning_kinshuushi(static_cast<EForce>(kPlayerForce), pcPerson(kAdviser)), 1);
        for (int32_t slot = 0; slot < 3; ++slot) {
            EXPECT_EQ(nArgObject(11081, OBJECT_KIND_DISTRICT, slot), c.named[static_cast<size_t>(slot)]) << slot;
        }
        EXPECT_EQ(nArgNumber(11081, 0), c.nCount);
        EXPECT_EQ(pBlock()->nGet<SGameBlock::kJogenKinshuushiGate>(), 9);
    }
}

// A corps district whose gold cannot cover its deficit: its governor speaks, not the adviser; none
// while the gold covers it.
TEST_F(CJogenDeficitTest, CorpsGovernorsSpeakOfTheirDeficit) {
    DeficitDistrict(2, 20, 200);
    Rebuild();
    g_GameData.SetCurrentTurn(3);
    mes_transcript::Clear();
    EXPECT_EQ(DoJogenTurnBeginning_gundan(static_cast<EForce>(kPlayerForce), pcPerson(kAdviser)), 1);
    EXPECT_EQ(ShownMessages(), (std::vector<int32_t>{11075}));
    EXPECT_EQ(mes_transcript::pGetEntry(0)->nSpeaker, 200);
    pcDistrict(2)->SetGold(5000);
    mes_transcript::Clear();
    EXPECT_EQ(DoJogenTurnBeginning_gundan(static_cast<EForce>(kPlayerForce), pcPerson(kAdviser)), 0);
    EXPECT_TRUE(ShownMessages().empty());
}

}  // namespace jogen_test
