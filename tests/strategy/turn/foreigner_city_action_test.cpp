// The foreign armies' actions in a city: the tables by security band, trade, the threat against the
// district the player rules directly (the demand, the player's answer, the tribe backing down), the
// raid (giving up, plunder of food and soldiers, facilities destroyed) with its notice, the month's
// sweep over the armies, and numbers from records outside their tables.
#include "strategy/turn/foreigner_city_action.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "foreigner_test_support.h"
#include "support/content_messages.h"
#include "rules/quorfunc.h"
#include "strategy/turn/foreigner_city_action_util.h"

namespace foreigner_city_action_test {

using namespace foreigner_test_support;
using namespace turn_battle_support;

// The army's units: its leader and one more officer.
inline constexpr int32_t kSecondOfficer = kTribeOfficer;
// Tuning values of the raid: the food and soldier rates and the destruction counts grow by band.
inline constexpr int32_t kFoodRateBase = 10;     // parameters 677..686: 10 + band
inline constexpr int32_t kSoldierRateBase = 20;  // parameters 920..929: 20 + band
inline constexpr int32_t kFoodLeast = 1000;      // parameter 931
inline constexpr int32_t kFoodMost = 50'000;     // parameter 930
inline constexpr int32_t kSoldierLeast = 500;    // parameter 933
inline constexpr int32_t kSoldierMost = 20'000;  // parameter 932
inline constexpr int32_t kFriendshipGain = 5;    // parameter 808
inline constexpr int32_t kFriendshipLoss = 7;    // parameter 809

class CForeignerCityActionTest : public CForeignerTest {
protected:
    void SetUp() override {
        CForeignerTest::SetUp();
        Person(kTribeLeader);
        for (int32_t band = 0; band < 10; ++band) {
            SetParam(677 + band, kFoodRateBase + band);
            SetParam(920 + band, kSoldierRateBase + band);
            SetParam(666 + band, 0);
            SetParam(1127 + band, 10 + band);
        }
        SetParam(931, kFoodLeast);
        SetParam(930, kFoodMost);
        SetParam(933, kSoldierLeast);
        SetParam(932, kSoldierMost);
        SetParam(808, kFriendshipGain);
        SetParam(809, kFriendshipLoss);
        SetParam(1138, 100);
        SetParam(1137, 5000);
        SetParam(1126, 50);
        SetParam(1174, 2);
        SetParam(1175, 3);
        for (const int32_t c : {kPlayerSeat, kPlayerCity, kDelegatedCity, kCompSeat}) {
            pcCity(c)->SetSoldier(10'000);
            pcCity(c)->SetSecurity(700);
        }
        for (const int32_t d : {kPlayerDistrict, kDelegatedDistrict, kCompDistrict}) {
            pcDistrict(d)->SetGold(20'000);
            pcDistrict(d)->SetFood(30'000);
        }
    }

    // The tribe's army of two units in city c, the tribe's friendship with every force f.
    CForeignerGunzei* ArmyAt(int32_t c, int32_t friendship = 0) {
        for (int32_t f = 0; f < 40; ++f) {
            pcTribe(kTribe)->SetFriendship(static_cast<uint32_t>(f), friendship);
        }
        return TribeArmy(c, {{kTribeLeader, 3000}, {kSecondOfficer, 2000}}, 1000);
    }
    static int32_t nFriendship(int32_t f) { return pcTribe(kTribe)->nGetFriendship(f); }
    static int32_t nDraw(int32_t c) { return quorfunc::RandI(99, kTribe, c, 0, 0); }
    // A turn at which the threat against city c happens at security 999 (49 beats the draw).
    static void SeekThreat(int32_t c) {
        SeekTurn([c] { return nDraw(c) < 49; });
    }
    static std::vector<int32_t> NoSounds() { return {}; }
    static std::vector<std::string> Lines(std::initializer_list<const char*> lines) {
        return std::vector<std::string>(lines.begin(), lines.end());
    }
};

// ---- the tables ----

// Each table reads its parameter by the security band: 900 and above 0, each hundred below one more,
// below 100 band 9. The trade chance has four steps; the raid's kind three. A city outside the realm
// reads 0 (give-up), its demands 1.
TEST_F(CForeignerCityActionTest, TablesFollowTheSecurityBands) {
    SetParam(661, 1);
    SetParam(662, 2);
    SetParam(663, 3);
    SetParam(664, 4);
    for (int32_t band = 0; band < 10; ++band) {
        SetParam(666 + band, 30 + band);
    }
    struct SCase {
        int32_t nSecurity;
        int32_t nBand;
        int32_t nTrade;
        int32_t nKind;
    };
    const SCase cases[] = {
        {1000, 0, 4, kForeignerAttackGiveUp}, {999, 0, 3, kForeignerAttackPlunder},
        {900, 0, 3, kForeignerAttackPlunder}, {899, 1, 3, kForeignerAttackPlunder},
        {800, 1, 3, kForeignerAttackPlunder}, {799, 2, 2, kForeignerAttackPlunder},
        {500, 4, 2, kForeignerAttackPlunder}, {499, 5, 1, kForeignerAttackDestroy},
        {199, 8, 1, kForeignerAttackDestroy}, {100, 8, 1, kForeignerAttackDestroy},
        {99, 9, 1, kForeignerAttackDestroy},  {0, 9, 1, kForeignerAttackDestroy},
    };
    const ECity city = static_cast<ECity>(kCompSeat);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nSecurity);
        pcCity(kCompSeat)->SetSecurity(c.nSecurity);
        EXPECT_EQ(foreigner_action::nSecurityBand(c.nSecurity), c.nBand);
        EXPECT_EQ(ForeignerActionProcess_ChoiceAction_Hyourou_Goudatsu_DamageRate_Food(city), kFoodRateBase + c.nBand);
        EXPECT_EQ(ForeignerActionProcess_ChoiceAction_Hyourou_Goudatsu_DamageRate_Soldier(city),
                  kSoldierRateBase + c.nBand);
        EXPECT_EQ(ForeignerActionProcess_ChoiceAction_Shisetsu_Hakai_DestroyTimes(city), 30 + c.nBand);
        EXPECT_EQ(ForeignerActionProcess_ChoiceAction_TradeRate(city), c.nTrade);
        EXPECT_EQ(ForeignerActionProcess_ChoiceAction_ChoiceAttack(city), c.nKind);
    }
    for (const int32_t outside : {40, -1, 200}) {
        SCOPED_TRACE(outside);
        const ECity c = static_cast<ECity>(outside);
        EXPECT_EQ(ForeignerActionProcess_ChoiceAction_TradeRate(c), 0);
        EXPECT_EQ(ForeignerActionProcess_ChoiceAction_Hyourou_Goudatsu_DamageRate_Food(c), 0);
        EXPECT_EQ(ForeignerActionProcess_ChoiceAction_Shisetsu_Hakai_DestroyTimes(c), 0);
        EXPECT_EQ(ForeignerActionProcess_ChoiceAction_ChoiceAttack(c), kForeignerAttackGiveUp);
        EXPECT_EQ(ForeignerActionProcess_ChoiceAction_Threat_RequestGold(c), 1);
        EXPECT_EQ(ForeignerActionProcess_ChoiceAction_Threat_RequestFood(c), 1);
    }
    // A city of no district: the demands are 1 as well.
    EXPECT_EQ(ForeignerActionProcess_ChoiceAction_Threat_RequestGold(static_cast<ECity>(20)), 1);
}

// ---- trade ----

// Trade needs friendship 80, no hire by a force, a foreign force other than 0 and the chance of the
// city's security; it pays the district security x parameter 1174 + friendship x parameter 1175, the
// city is pointed out and the army leaves (its break-up announced, then carried out).
TEST_F(CForeignerCityActionTest, TradeConditionsPaymentAndDeparture) {
    struct SCase {
        const char* pszName;
        int32_t nCity;
        int32_t nFriendship;
        int32_t nRate;
        bool bMission;
        bool bForceZero;
        bool bTrades;
        std::vector<std::string> lines;
        std::vector<int32_t> sounds;
    };
    const SCase cases[] = {
        {"a computer's city", kCompSeat, 80, 100, false, false, true, {"N 11356"}, {21}},
        {"the player's city", kPlayerCity, 90, 100, false, false, true, {"P1200 11354", "S 11355"}, {23}},
        {"friendship 79", kCompSeat, 79, 100, false, false, false, {}, {}},
        {"no chance", kCompSeat, 100, 0, false, false, false, {}, {}},
        {"hired by a force", kCompSeat, 100, 100, true, false, false, {}, {}},
        {"foreign force 0", kCompSeat, 100, 100, false, true, false, {}, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        Renew();
        MakeForceMap();
        for (int32_t p = 661; p <= 664; ++p) {
            SetParam(p, c.nRate);
        }
        ArmyAt(c.nCity, c.nFriendship);
        g_GameData.cGetForeignerElement()->pGetRecord(kTribe)->Set<SForeignerSaveData::kMission>(c.bMission ? 1 : 0);
        if (c.bForceZero) {
            AddForeignerForce(0, 0, kTribe, 1210);
            pcTribeArmy()->pGetRecord()->Set<SForeignerGunzeiSaveData::kForeignerDistrict>(0);
        }
        const int32_t district = pcCity(c.nCity)->eGetDistrict();
        ResetShown();

        EXPECT_EQ(ForeignerActionProcess_ChoiceAction_Trade(Army()), c.bTrades);
        EXPECT_EQ(ShownLines(IsNotBreakupMessage), c.lines);
        EXPECT_EQ(ShownLines(IsBreakupMessage).empty(), !c.bTrades);
        const std::vector<int32_t> sounds = Sounds();
        EXPECT_EQ(std::vector<int32_t>(sounds.begin(), sounds.begin() + std::min(sounds.size(), c.sounds.size())),
                  c.sounds);
        EXPECT_EQ(pcDistrict(district)->nGetGold(), 20'000 + (c.bTrades ? 700 * 2 + c.nFriendship * 3 : 0));
        EXPECT_EQ(pcTribeArmy()->IsUsed(), !c.bTrades);
        // The city is pointed out on the force map.
        const std::vector<std::string> blinks = Recorded("CTacMainBase::BlinkCities");
        EXPECT_EQ(blinks.empty() ? std::string() : blinks.front(),
                  c.bTrades ? std::to_string(1 << c.nCity) + ",0" : std::string());
        if (c.bTrades && c.nCity == kPlayerCity) {
            const std::vector<SShown> shown = Shown();
            EXPECT_EQ(shown[0].nPerson(1), kPlayerSovereign);
            EXPECT_EQ(shown[1].nCity(0), kPlayerCity);
            EXPECT_EQ(shown[1].nBase(OBJECT_KIND_FOREIGNER_GUNZEI, 0), kTribe);
            EXPECT_EQ(shown[1].nNum(0), 700 * 2 + c.nFriendship * 3);
        }
    }
}

// ---- the threat ----

// The threat against the district the player rules directly: the demand by the district's gold and
// food, the envoy's announcement, the player's yes (the district pays into the treasury, friendship
// rises) or no (the tribe backs down, or friendship falls and the raid follows).
TEST_F(CForeignerCityActionTest, ThreatDemandAnswerAndBackDown) {
    struct SCase {
        const char* pszName;
        int32_t nGold;
        int32_t nFood;
        bool bYes;
        int32_t nBackDown;  // parameter 665
        bool bActed;
        std::vector<std::string> lines;
        std::vector<int32_t> sounds;
        int32_t nGoldAfter;
        int32_t nFoodAfter;
        int32_t nFriendshipAfter;
    };
    const std::vector<std::string> goldDemand = {"P1350 11432", "P10 11433", "P1200 11327", "Q 11328"};
    const std::vector<std::string> foodDemand = {"P1350 11432", "P10 11433", "P1200 11329", "Q 11330"};
    auto with = [](std::vector<std::string> head, std::initializer_list<const char*> tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    // 20,000 gold x 10 % (band 0) = 2,000; food: 20,000 x 10 % = 2,000, half of it asked = 1,000.
    const SCase cases[] = {
        {"gold paid", 20'000, 30'000, true, 0, true, with(goldDemand, {"P10 11331", "P1200 11332", "N 11333"}),
         {22}, 18'000, 30'000, 50 + kFriendshipGain},
        {"food paid", 60'000, 20'000, true, 0, true, with(foodDemand, {"P10 11331", "P1200 11332", "N 11333"}),
         {22}, 60'000, 19'000, 50 + kFriendshipGain},
        {"refused, the tribe backs down", 20'000, 30'000, false, 100, true,
         with(goldDemand, {"P10 11334", "P1200 11335", "N 11333"}), {22}, 20'000, 30'000, 50 + kFriendshipGain},
        {"refused, the raid comes", 20'000, 30'000, false, 0, false,
         with(goldDemand, {"P10 11334", "P1200 11336", "N 11337"}), {24}, 20'000, 30'000, 50 - kFriendshipLoss},
        {"rich in gold, short of food: nothing asked", 60'000, 5000, true, 0, false, {}, {}, 60'000, 5000, 50},
        {"too poor to be asked", 999, 30'000, true, 0, false, {}, {}, 999, 30'000, 50},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        Renew();
        SetParam(665, c.nBackDown);
        ArmyAt(kPlayerSeat, 50);
        pcCity(kPlayerSeat)->SetSecurity(999);
        pcDistrict(kPlayerDistrict)->SetGold(c.nGold);
        pcDistrict(kPlayerDistrict)->SetFood(c.nFood);
        SeekThreat(kPlayerSeat);
        ResetShown();
        yes_no_script::PushAnswer(c.bYes);

        EXPECT_EQ(ForeignerActionProcess_ChoiceAction_Threat(Army()), c.bActed);
        EXPECT_EQ(ShownLines(), c.lines);
        EXPECT_EQ(Sounds(), c.sounds);
        EXPECT_EQ(pcDistrict(kPlayerDistrict)->nGetGold(), c.nGoldAfter);
        EXPECT_EQ(pcDistrict(kPlayerDistrict)->nGetFood(), c.nFoodAfter);
        EXPECT_EQ(pcTreasury()->nGetGold(), kTreasuryGold + c.nGold - c.nGoldAfter);
        EXPECT_EQ(pcTreasury()->nGetFood(), kTreasuryFood + c.nFood - c.nFoodAfter);
        EXPECT_EQ(nFriendship(kPlayerForce), c.nFriendshipAfter);
        if (c.lines.size() >= 4) {
            const SShown question = Shown()[3];
            EXPECT_EQ(question.nCity(0), kPlayerSeat);
            EXPECT_EQ(question.nNum(0), c.nFood == 20'000 ? 1000 : 2000);
            EXPECT_EQ(question.nNum(1), c.nFood == 20'000 ? c.nFood : c.nGold);
            EXPECT_EQ(Shown()[0].nBase(OBJECT_KIND_FOREIGNER_FORCE, 0), kTribe);
        }
    }
}

// Only the district the player rules directly is threatened, and never at security 1,000; the
// threat's chance is security / 20 against the draw.
TEST_F(CForeignerCityActionTest, ThreatOnlyAgainstThePlayersOwnDistrictBelowPerfectOrder) {
    ArmyAt(kPlayerSeat, 50);
    SeekThreat(kPlayerSeat);
    const int32_t draw = nDraw(kPlayerSeat);
    struct SCase {
        const char* pszName;
        int32_t nCity;
        int32_t nSecurity;
        bool bThreat;
    };
    const SCase cases[] = {
        {"own district, chance above the draw", kPlayerSeat, 20 * (draw + 1), true},
        {"own district, chance at the draw", kPlayerSeat, 20 * draw + 19, false},
        {"perfect order", kPlayerSeat, 1000, false},
        {"delegated district", kDelegatedCity, 999, false},
        {"a computer's city", kCompSeat, 999, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        pcTribeArmy()->pGetRecord()->Set<SForeignerGunzeiSaveData::kCity>(c.nCity);
        pcCity(c.nCity)->SetSecurity(c.nSecurity);
        ResetShown();
        yes_no_script::PushAnswer(true);
        const bool threatened = ForeignerActionProcess_ChoiceAction_Threat(Army());
        EXPECT_EQ(threatened, c.bThreat);
        EXPECT_EQ(yes_no_script::uiGetQuestionCount(), c.bThreat ? 1u : 0u);
    }
}

// A demand above what the district holds takes all of it, and the treasury receives what was paid.
TEST_F(CForeignerCityActionTest, TreasuryReceivesWhatWasPaid) {
    SetParam(1138, 3000);  // at least 3,000 asked
    ArmyAt(kPlayerSeat, 50);
    pcCity(kPlayerSeat)->SetSecurity(999);
    pcDistrict(kPlayerDistrict)->SetGold(1500);
    SeekThreat(kPlayerSeat);
    yes_no_script::PushAnswer(true);
    EXPECT_EQ(ForeignerActionProcess_ChoiceAction_Threat_RequestGold(static_cast<ECity>(kPlayerSeat)), 3000);
    EXPECT_TRUE(ForeignerActionProcess_ChoiceAction_Threat(Army()));
    EXPECT_EQ(pcDistrict(kPlayerDistrict)->nGetGold(), 0);
    EXPECT_EQ(pcTreasury()->nGetGold(), kTreasuryGold + 1500);
}

// ---- the raid ----

// The raid by security: perfect order gives up (the player's city hears sound 22); from 500 both food
// and soldiers are taken by the band's rates within their parameters (all of a stock below the
// least); the notice narrates the losses, marks the army's effect at the city and points it out.
TEST_F(CForeignerCityActionTest, RaidBySecurity) {
    struct SCase {
        const char* pszName;
        int32_t nCity;
        int32_t nSecurity;
        int32_t nFood;
        int32_t nSoldiers;
        std::vector<std::string> lines;
        std::vector<int32_t> sounds;
        int32_t nTaken;
        int32_t nLost;
    };
    const SCase cases[] = {
        {"perfect order gives up", kCompSeat, 1000, 30'000, 10'000, {"P1200 11338", "N 11339"}, {21}, 0, 0},
        {"the player's city in perfect order", kDelegatedCity, 1000, 30'000, 10'000, {"P1200 11338", "N 11339"},
         {22}, 0, 0},
        // Band 2: 30,000 x 12 % = 3,600 food; 10,000 x 22 % = 2,200 soldiers.
        {"band 2 takes both", kCompSeat, 700, 30'000, 10'000, {"N 11345"}, {21}, 3600, 2200},
        // Band 0: 1,000,000 x 10 % = 100,000, held to 50,000; 100,000 x 20 % held to 20,000.
        {"held to the most", kCompSeat, 950, 1'000'000, 100'000, {"N 11345"}, {21}, kFoodMost, kSoldierMost},
        // Band 4: 2,000 x 14 % = 280, raised to 1,000; 1,000 x 24 % = 240, raised to 500.
        {"raised to the least", kCompSeat, 500, 2000, 1000, {"N 11345"}, {21}, kFoodLeast, kSoldierLeast},
        {"stocks below the least go whole", kCompSeat, 600, 999, 499, {"N 11345"}, {21}, 999, 499},
        {"the player's city sees a still", kDelegatedCity, 700, 30'000, 10'000, {"S 11345"}, {25}, 3600, 2200},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        Renew();
        MakeForceMap();
        ArmyAt(c.nCity);
        const int32_t district = pcCity(c.nCity)->eGetDistrict();
        pcCity(c.nCity)->SetSecurity(c.nSecurity);
        pcCity(c.nCity)->SetSoldier(c.nSoldiers);
        pcDistrict(district)->SetFood(c.nFood);
        ResetShown();

        ForeignerActionProcess_ChoiceAction(Army());
        EXPECT_EQ(ShownLines(), c.lines);
        EXPECT_EQ(Sounds(), c.sounds);
        EXPECT_EQ(pcDistrict(district)->nGetFood(), c.nFood - c.nTaken);
        EXPECT_EQ(pcCity(c.nCity)->nGetSoldier(), c.nSoldiers - c.nLost);
        EXPECT_EQ(pcTreasury()->nGetFood(), kTreasuryFood + c.nTaken);
        const bool raided = c.nTaken > 0;
        EXPECT_EQ(pcTribeArmy()->eGetEffectCity(), raided ? c.nCity : -1);
        EXPECT_EQ(Recorded("CForceMap::UpdateForeignerEffect"),
                  raided ? std::vector<std::string>{"1,0"} : std::vector<std::string>{});
        EXPECT_EQ(g_StandInJournal.uiCountOf("CTacMainBase::BlinkCities"), raided ? 0u : 1u);
        if (raided) {
            const SShown notice = Shown()[0];
            EXPECT_EQ(notice.nCity(0), c.nCity);
            EXPECT_EQ(notice.nNum(0), c.nTaken);
            EXPECT_EQ(notice.nNum(1), c.nLost);
        }
    }
}

// Below security 500 in a city with finished facilities the draw decides: above 50 only soldiers are
// lost, otherwise only food is taken.
TEST_F(CForeignerCityActionTest, LowOrderTakesFoodOrSoldiersByTheDraw) {
    Design(1, 0, 1);
    for (const bool soldiersOnly : {true, false}) {
        SCOPED_TRACE(soldiersOnly ? "draw above 50" : "draw at most 50");
        Renew();
        Design(1, 0, 1);
        Facilities(kCompSeat, {{1, 1}});
        ArmyAt(kCompSeat);
        pcCity(kCompSeat)->SetSecurity(499);
        SeekTurn([soldiersOnly] { return (quorfunc::RandI(99, kTribe, kCompSeat, 499, 0) > 50) == soldiersOnly; });
        SForeignerAttackResult result{};
        ForeignerActionProcess_ChoiceAction_Hyourou_Goudatsu(Army(), &result);
        // Band 5: 30,000 x 15 % food, 10,000 x 25 % soldiers.
        EXPECT_EQ(result.nFood, soldiersOnly ? 0 : 4500);
        EXPECT_EQ(result.nSoldier, soldiersOnly ? 2500 : 0);
        EXPECT_EQ(pcDistrict(kCompDistrict)->nGetFood(), soldiersOnly ? 30'000 : 25'500);
        EXPECT_EQ(pcCity(kCompSeat)->nGetSoldier(), soldiersOnly ? 7500 : 10'000);
    }
}

// The player refuses, the tribe does not back down: its friendship falls and the raid follows in
// the same month, shown over the still picture of his city.
TEST_F(CForeignerCityActionTest, RefusedThreatIsFollowedByTheRaid) {
    SetParam(665, 0);
    ArmyAt(kPlayerSeat, 50);
    pcCity(kPlayerSeat)->SetSecurity(999);
    SeekThreat(kPlayerSeat);
    ResetShown();
    yes_no_script::PushAnswer(false);
    ForeignerActionProcess_ChoiceAction(Army());
    const std::vector<std::string> lines = ShownLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "N 11337");
    EXPECT_EQ(lines.back(), "S 11345");
    EXPECT_EQ(nFriendship(kPlayerForce), 50 - kFriendshipLoss);
    // Band 0: 30,000 x 10 % food, 10,000 x 20 % soldiers.
    EXPECT_EQ(pcDistrict(kPlayerDistrict)->nGetFood(), 27'000);
    EXPECT_EQ(pcCity(kPlayerSeat)->nGetSoldier(), 8000);
}

// ---- the destruction ----

// What a destruction does to the facility picked among those of the highest level: one under
// construction is removed, a finished one drops a level (an extension under way is given up), level 1
// is removed; several passes take the best facility each time.
TEST_F(CForeignerCityActionTest, DestructionTakesTheBestFacilities) {
    // Designs 1..3: kind 0 at levels 1..3; slot 0 may have an extension under way.
    struct SCase {
        const char* pszName;
        std::vector<std::pair<int32_t, int32_t>> slots;  // design, status
        int32_t nCounter;                                // extension months of slot 0
        int32_t nTimes;
        std::vector<int32_t> designs;  // after
        std::vector<int32_t> statuses;
    };
    const SCase cases[] = {
        {"a finished level 3 drops to 2", {{3, 1}, {1, 1}}, 0, 1, {2, 1}, {1, 1}},
        {"one under construction is removed", {{3, 0}, {1, 1}}, 0, 1, {-1, 1}, {1, 1}},
        {"the extension's counter is cleared", {{3, 1}, {1, 1}}, 4, 1, {2, 1}, {1, 1}},
        {"level 1 is removed", {{1, 1}}, 0, 1, {-1}, {1}},
        {"two passes take the best twice", {{3, 1}, {3, 1}, {1, 1}}, 0, 2, {2, 2, 1}, {1, 1, 1}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        Renew();
        for (int32_t d = 1; d <= 3; ++d) {
            Design(d, 0, d);
        }
        SetParam(967, 100);
        SetParam(666 + 7, c.nTimes);  // security 200: band 7
        ArmyAt(kCompSeat);
        pcCity(kCompSeat)->SetSecurity(200);
        pcCity(kCompSeat)->pGetRecord()->Set<SCitySaveData::kHouseSlotNum>(static_cast<int32_t>(c.slots.size()));
        for (size_t k = 0; k < c.slots.size(); ++k) {
            SHouseSaveData* r = g_GameData.cGetHouseElement()->pGetRecord(static_cast<uint32_t>(kCompSeat * 12 + k));
            r->Set<SHouseSaveData::kNumber>(kCompSeat * 12 + static_cast<int32_t>(k));
            r->Set<SHouseSaveData::kDesign>(c.slots[k].first);
            r->Set<SHouseSaveData::kStatus>(c.slots[k].second);
            r->Set<SHouseSaveData::kConstructCounter>(k == 0 ? c.nCounter : 0);
        }
        SForeignerAttackResult result{};
        ForeignerActionProcess_ChoiceAction_Shisetsu_Hakai(Army(), &result);
        EXPECT_EQ(result.nDestroyed, 1);
        for (size_t k = 0; k < c.slots.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(pcHouse(kCompSeat, static_cast<int32_t>(k))->eGetDesign(), c.designs[k]);
            EXPECT_EQ(pcHouse(kCompSeat, static_cast<int32_t>(k))->nGetStatus(), c.statuses[k]);
            EXPECT_EQ(pcHouse(kCompSeat, static_cast<int32_t>(k))->nGetConstructCounter(), 0);
        }
    }
}

// Every pass of the destruction counts as a try, also with a single facility to pick from: a roll
// that fails is drawn again under a new key, and a facility that can never be destroyed (its chance 0,
// or a kind beyond the table) ends the step after 1,000 tries instead of holding it for ever.
TEST_F(CForeignerCityActionTest, DestructionCountsEveryPassAsATry) {
    Design(1, 0, 3);
    Design(2, 8, 3);
    SetParam(666 + 7, 1);
    struct SCase {
        const char* pszName;
        int32_t nDesign;
        int32_t nChance;
        bool bDestroyed;
    };
    const SCase cases[] = {
        {"chance 0", 1, 0, false},
        {"a kind beyond the table", 2, 100, false},
        {"a failed first roll is drawn again", 1, 50, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        SetParam(967, c.nChance);
        ArmyAt(kCompSeat);
        pcCity(kCompSeat)->SetSecurity(200);
        Facilities(kCompSeat, {{c.nDesign, 1}});
        const int32_t house = kCompSeat * 12;
        if (c.bDestroyed) {
            // The first roll (try 1) fails; with the tries counted the next pass draws anew.
            SeekTurn([] { return quorfunc::RandI(99, kTribe, house, 0, 1) >= 50; });
        }
        SForeignerAttackResult result{};
        ForeignerActionProcess_ChoiceAction_Shisetsu_Hakai(Army(), &result);
        EXPECT_EQ(result.nDestroyed, c.bDestroyed ? 1 : 0);
        EXPECT_EQ(pcHouse(kCompSeat, 0)->eGetDesign(), c.bDestroyed ? 0 : c.nDesign);
    }
}

// A city whose only facility is under construction loses none to a low-order raid; the notice without
// facilities destroyed is message 11345, with them 11346.
TEST_F(CForeignerCityActionTest, DestructionNeedsAFinishedFacility) {
    for (int32_t d = 1; d <= 2; ++d) {
        Design(d, 0, d);
    }
    SetParam(967, 100);
    SetParam(666 + 7, 1);
    for (const bool finished : {false, true}) {
        SCOPED_TRACE(finished ? "a finished facility" : "only one under construction");
        ArmyAt(kCompSeat);
        pcCity(kCompSeat)->SetSecurity(200);
        pcDistrict(kCompDistrict)->SetFood(30'000);
        Facilities(kCompSeat, {{2, finished ? 1 : 0}});
        ResetShown();
        ForeignerActionProcess_ChoiceAction(Army());
        EXPECT_EQ(pcHouse(kCompSeat, 0)->eGetDesign(), finished ? 1 : 2);
        EXPECT_EQ(ShownLines(), Lines({finished ? "N 11346" : "N 11345"}));
    }
}

// The raid's notice as the player's set reads it: it names the tribe and what was taken and lost,
// and leaves out a loss of nothing (a city without soldiers, a district without food, a low-order
// raid that takes one or the other).
TEST_F(CForeignerCityActionTest, TheRaidsNoticeNamesOnlyWhatWasLost) {
    const content_messages::CContentMessages content;
    ASSERT_TRUE(content.bReady());
    const struct {
        const char* pszName;
        int32_t nSecurity;
        int32_t nFood;
        int32_t nSoldiers;
        bool bFacility;
        std::vector<std::string> named;
        std::vector<std::string> unnamed;
    } cases[] = {
        {"both taken", 700, 30'000, 10'000, false, {"3600 food", "2200 soldiers"}, {"wrecked"}},
        {"no soldiers to lose", 700, 30'000, 0, false, {"3600 food was taken."}, {"soldiers"}},
        {"no food to take", 700, 0, 10'000, false, {"2200 soldiers were lost."}, {"food"}},
        {"a low-order raid wrecks and takes one", 200, 30'000, 10'000, true, {"wrecked"}, {" 0 food", " 0 soldiers"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        Renew();
        if (c.bFacility) {
            for (int32_t d = 1; d <= 2; ++d) {
                Design(d, 0, d);
            }
            SetParam(967, 100);
            SetParam(666 + 7, 1);
        }
        ArmyAt(kCompSeat);
        pcCity(kCompSeat)->SetSecurity(c.nSecurity);
        pcCity(kCompSeat)->SetSoldier(c.nSoldiers);
        pcDistrict(kCompDistrict)->SetFood(c.nFood);
        if (c.bFacility) {
            Facilities(kCompSeat, {{2, 1}});
        }
        NameTribe("Ebi");
        ResetShown();
        ForeignerActionProcess_ChoiceAction(Army());
        const std::string shown = content.strShownMade({11345, 11346});
        ASSERT_NE(shown, "<none>");
        EXPECT_EQ(shown.rfind("The tribe Ebi has raided ", 0), 0u) << shown;
        for (const std::string& word : c.named) {
            EXPECT_NE(shown.find(word), std::string::npos) << word << " in: " << shown;
        }
        for (const std::string& word : c.unnamed) {
            EXPECT_EQ(shown.find(word), std::string::npos) << word << " in: " << shown;
        }
        // Food or soldiers, at least one of them, and never a count of nothing.
        EXPECT_TRUE(shown.find("food") != std::string::npos || shown.find("soldiers") != std::string::npos) << shown;
    }
}

// ---- the month's sweep ----

// Nothing at all while no army is out; otherwise each army in use, in number order, acts where its
// city belongs to a force, and every one of them then rolls its break-up (never with parameters 647 on
// at 0) and replenishes its ranks (always with parameter 660 at 100, units at half strength or less).
TEST_F(CForeignerCityActionTest, MonthSweepsTheArmiesInUse) {
    ForeignerAction();
    EXPECT_EQ(JournalNames(), std::vector<std::string>{});

    SetParam(660, 100);
    ArmyAt(20);  // a city of no force
    // A second army in a force's city, for another foreign force.
    AddForeignerForce(3, 3, kTribe, 1220);
    using S = SForeignerGunzeiSaveData;
    S* r = g_GameData.cGetForeignerGunzeiElement()->pGetRecord(3);
    r->Set<S::kLeader>(1220);
    r->Set<S::kForeignerDistrict>(3);
    r->Set<S::kCity>(kCompSeat);
    SButaiSaveData* unit = g_GameData.cGetButaiElement()->pGetRecord(1220);
    unit->Set<SButaiSaveData::kCommander>(1220);
    unit->Set<SButaiSaveData::kSoldier>(100);
    g_GameData.cGetForeignerGunzeiElement()->pcGetForeignerGunzei(static_cast<EForeignerGunzei>(3))->AddButai(
        static_cast<EButai>(1220));
    for (const int32_t p : {kTribeLeader, kSecondOfficer, 1220}) {
        g_GameData.cGetButaiElement()->pGetRecord(static_cast<uint32_t>(p))->Set<SButaiSaveData::kFormationSoldier>(
            8000);
    }
    pcCity(kCompSeat)->SetSecurity(1000);
    ResetShown();
    ForeignerAction();
    // Only the army in the force's city acted (it gave up: perfect order); both replenished.
    EXPECT_EQ(ShownLines(), Lines({"P1200 11352", "N 11353", "P1220 11338", "N 11339", "P1220 11352", "N 11353"}));
    EXPECT_TRUE(pcTribeArmy()->IsUsed());
}

// ---- numbers from records ----

// Army, city, tribe and foreign-district numbers outside their tables count as none: the steps that
// need them do nothing, without harm.
TEST_F(CForeignerCityActionTest, NumbersOutsideTheTablesCountAsNone) {
    for (const int32_t army : {6, -1, 100}) {
        SCOPED_TRACE(army);
        ResetShown();
        const EForeignerGunzei g = static_cast<EForeignerGunzei>(army);
        ForeignerActionProcess(g);
        EXPECT_FALSE(ForeignerActionProcess_ChoiceAction_Trade(g));
        EXPECT_FALSE(ForeignerActionProcess_ChoiceAction_Threat(g));
        SForeignerAttackResult result{};
        ForeignerActionProcess_ChoiceAction_Hyourou_Goudatsu(g, &result);
        ForeignerActionProcess_ChoiceAction_Shisetsu_Hakai(g, &result);
        ForeignerActionProcess_ChoiceAction_Notice(g, &result);
        EXPECT_EQ(ShownLines(), std::vector<std::string>{});
    }
    struct SCase {
        const char* pszName;
        int32_t nCity;
        int32_t nDistrict;
        int32_t nTribeNumber;
        bool bPlunders;  // a plunder needs no tribe
    };
    const SCase cases[] = {
        {"city 45", 45, kTribe, kTribe, false},
        {"city -2", -2, kTribe, kTribe, false},
        {"foreign district 6", kCompSeat, 6, kTribe, false},
        {"foreign district 40", kCompSeat, 40, kTribe, false},
        {"tribe 7", kCompSeat, kTribe, 7, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        Renew();
        SetParam(661, 100);
        SetParam(662, 100);
        ArmyAt(kCompSeat, 100);
        using S = SForeignerGunzeiSaveData;
        pcTribeArmy()->pGetRecord()->Set<S::kCity>(c.nCity);
        pcTribeArmy()->pGetRecord()->Set<S::kForeignerDistrict>(c.nDistrict);
        g_GameData.cGetForeignerForceElement()->pGetRecord2(kTribe)->Set<SForeignerForceSaveData2::kForeigner>(
            c.nTribeNumber);
        ResetShown();
        ForeignerActionProcess(Army());
        EXPECT_EQ(pcDistrict(kCompDistrict)->nGetGold(), 20'000);
        EXPECT_EQ(pcDistrict(kCompDistrict)->nGetFood(), c.bPlunders ? 30'000 - 3600 : 30'000);
        EXPECT_EQ(pcTribeArmy()->IsUsed(), true);
    }
}

}  // namespace foreigner_city_action_test
