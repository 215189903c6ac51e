// The force turn's bonus steps: the politics search and fame, the soldiers of unworked facilities,
// officer combos with their chance and pause, the growth of assigned officers and the rank promotion.
#include "strategy/turn/turn_bonus.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/scene/combo_util.h"
#include "rules/growth_fixture.h"
#include "rules/quorfunc.h"
#include "shell/game_system.h"
#include "support/realm_ids.h"
#include "text/mes_transcript.h"
#include "text/narration.h"
#include "text/person_mes.h"

namespace turn_bonus_test {

using realm_test::kNone;

// The numbers are record indexes as well as ids: the force, district and city are all 0, and the
// tests read them back through pcForce, pcDistrict and pcCity. The sovereign's number 1 also feeds
// the combo draw, so changing it changes which game keys pass.
constexpr int32_t kBonusForce = 0;
constexpr int32_t kBonusSovereign = 1;
constexpr int32_t kBonusCity = 0;
constexpr int32_t kBonusDistrict = 0;
constexpr int32_t kFirst = 10;
constexpr int32_t kSecond = 11;

// The growth fixture's realm (designs, houses, ranks, skills) plus the combo table and the event
// record bound, no emperor, and the calendar at the turn a test asks for.
class CTurnBonusTest : public growth_test::CGrowthTest {
protected:
    // The base fixture comes first because the bindings and the parameter below are laid over its
    // realm. Each combo record is emptied with -1, which names nobody, so that no table entry can
    // match a pair by accident and a test sees only the combo it writes itself.
    void SetUp() override {
        CGrowthTest::SetUp();
        g_GameData.cGetComboElement()->Bind();
        g_GameData.cGetComboElement()->SetLoadedCount(104);
        for (uint32_t n = 0; n < 104; ++n) {
            SComboSaveData* r = g_GameData.cGetComboElement()->pGetRecord(n);
            r->Set<SComboSaveData::kPerson1>(-1);
            r->Set<SComboSaveData::kPerson2>(-1);
        }
        g_GameData.cGetEventSaveDataElement()->Bind();
        g_GameData.cGetResultElement()->Bind();
        g_GameData.pGetGameBlock()->Set<SGameBlock::kEmperor>(-1);
        SetParam(449, 10);  // the growth cap of an assigned officer's work
        mes_transcript::Clear();  // what earlier tests showed is not this test's
    }

    // Elapsed months (the scenario starts in month 0, so the month is turn % 12).
    static void Turn(int32_t turn) { g_GameData.SetCurrentTurn(turn); }
    static int32_t nGameKey() { return g_GameData.pGetGameBlock()->nGet<SGameBlock::kGameKey>(); }
    // Sets the first game key for which the draw fits the wish; false when none does.
    template <class TDraw, class TWish>
    static bool bKeyFor(TDraw draw, TWish wish) {
        // Keys are tried upward from 0, so a search always ends on the same key and the test stays
        // repeatable. The key that fits is left set in the game block, which is how the step under
        // test comes to see the same draw; the draw's other arguments must not change in between.
        // After a failed search the key is left at 32767, so callers assert the result.
        for (int32_t key = 0; key < 32768; ++key) {
            g_GameData.pGetGameBlock()->Set<SGameBlock::kGameKey>(key);
            if (wish(draw())) {
                return true;
            }
        }
        return false;
    }

    // Force 0 (the player's when asked) with sovereign 1 in city 0 of district 0, the city with the
    // number of facility slots given.
    void BonusRealm(bool player, int32_t slots = 2) {
        // Two slots are the default because most tests put one officer each on slots 0 and 1.
        // Callers add their officers and facilities after this and then call Rebuild.
        AddRealm(kBonusForce, kBonusDistrict, kBonusCity, kBonusSovereign, player);
        Slots(kBonusCity, slots);
    }
    // Officer p works slot s of the city in action unit u (he stands in the unit).
    void Worker(int32_t p, int32_t slot, int32_t kind, int32_t u) {
        // The assignment is written in three places that must agree: the facility names the
        // officer, the unit's first person is the officer, and his location is 256 plus the unit
        // number, so unit 1 gives location 257. A test that sends him back to the city number
        // breaks only the last link, and the facility then no longer counts for a combo.
        Officer(p, kBonusDistrict, kBonusCity);
        PutHouse(kBonusCity, slot, kind, 1, p);
        SActionUnitSaveData* r = g_GameData.cGetActionUnitElement()->pGetRecord(static_cast<uint32_t>(u));
        r->Set<SActionUnitSaveData::kNumber>(u);
        r->Set<SActionUnitSaveData::kCommand>(0);
        r->Set<SActionUnitSaveData::kCity>(kBonusCity);
        r->SetAt<SActionUnitSaveData::kPerson>(0, p);
        Person(p).Location(256 + u);
    }
    // Two sworn brothers working two facilities of kind in the player's seat city.
    void ComboRealm(int32_t kind) {
        // The force has to be the player's, since a computer district gets no combo. Giving both
        // officers the same sworn number makes them brothers without any entry in the table naming
        // them. Their abilities differ so that an average can be told from either officer's own
        // value; politics of 70 and 91 averages to 80, rounded down.
        BonusRealm(true);
        Worker(kFirst, 0, kind, 0);
        Worker(kSecond, 1, kind, 1);
        Person(kFirst).Sworn(kFirst).Abilities(40, 50, 60, 70);
        Person(kSecond).Sworn(kFirst).Abilities(60, 70, 80, 91);
        Rebuild();
    }
    static void ComboRecord(int32_t combo, int32_t kind, int32_t effect) {
        // The kind here is the class of the combo itself, 0 for those that pay, and has nothing to
        // do with the facility kinds passed to ComboRealm. Effects 0, 1 and 2 pay in the tests
        // below, while 3 and 4 mark a bad combo.
        SComboSaveData* r = g_GameData.cGetComboElement()->pGetRecord(static_cast<uint32_t>(combo));
        r->Set<SComboSaveData::kKind>(kind);
        r->Set<SComboSaveData::kTacticsB>(effect);
    }
    static void LastCombo(int32_t month) { g_GameData.pGetGameBlock()->Set<SGameBlock::kLastComboMonth>(month); }
    static int32_t nLastCombo() { return g_GameData.pGetGameBlock()->nGet<SGameBlock::kLastComboMonth>(); }
    // A game key under which the combo's 10-in-101 draw passes (or fails) at its edge: 9 or 10.
    static bool bComboDraw(bool passes) {
        // The draw yields 0 to 100 and passes below 10. Its arguments have to match those of the
        // step, the sovereign's number among them, or the key found would say nothing about the
        // step's own draw.
        return bKeyFor([] { return quorfunc::RandI(100, kBonusSovereign, 0, 0, 0); },
                       [passes](int32_t d) { return d == (passes ? 9 : 10); });
    }

    // The message numbers of the speeches and of the narrations shown, in order.
    static std::vector<int32_t> Shown() {
        // Comparing the whole list checks the order and also that nothing further was shown.
        std::vector<int32_t> shown;
        for (uint32_t i = 0; const SMesTranscriptEntry* e = mes_transcript::pGetEntry(i); ++i) {
            shown.push_back(e->message.nMessage);
        }
        return shown;
    }
    static int32_t nShownNumber(uint32_t message, int32_t slot) {
        // The first number found in the given slot of a matching message is returned. kNone comes
        // back both when the message was never shown and when it carries no number in that slot,
        // so a missing message fails the comparison with the expected amount.
        for (uint32_t i = 0; const SMesTranscriptEntry* e = mes_transcript::pGetEntry(i); ++i) {
            if (e->message.nMessage != static_cast<int32_t>(message)) {
                continue;
            }
            for (uint32_t a = 0; a < e->message.uiArgCount; ++a) {
                if (e->message.aArg[a].eKind == CMsgArgs::ARG_NUM && e->message.aArg[a].nSlot == slot) {
                    return e->message.aArg[a].nValue;
                }
            }
        }
        return kNone;
    }
    // The tests with a case table call TearDown and SetUp by hand for each case, so this pair must
    // be able to run many times within one test. The loop's first TearDown closes the SetUp made
    // by the framework, and the framework's TearDown closes the last one made in the loop.
    void TearDown() override {
        mes_transcript::Clear();
        CGrowthTest::TearDown();
    }
};

// ---- combos ----

TEST_F(CTurnBonusTest, AComboPaysTheBonusOfTheFirstOfficersFacilityKind) {
    struct SCase {
        int32_t nKind;
        uint32_t uiMessage;
    };
    // Each row pairs a facility kind with the narration that announces its bonus. The rows stand
    // in the order of the parameters: kind 0 uses 690 and 833, kind 1 uses 691 and 834, kind 2
    // uses 692 and 835, kind 7 uses 693 and 836, and kind 4 uses 694 and 837.
    const SCase cases[] = {{0, 11378}, {1, 11379}, {2, 11380}, {7, 11381}, {4, 11382}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nKind);
        TearDown();
        SetUp();
        ComboRealm(c.nKind);
        ComboRecord(ComboUtil::kComboGikyoudai, 0, 1);
        // Every kind gets its own base and, below, its own factor, so a step that reads a
        // neighbour's parameter gives a wrong amount and is caught.
        for (int32_t p = 690; p <= 694; ++p) {
            SetParam(p, 100 * (p - 689));  // 100, 200, 300, 400, 500
        }
        for (int32_t p = 833; p <= 837; ++p) {
            SetParam(p, 10 * (p - 832));  // 10, 20, 30, 40, 50
        }
        // A pause of 2 after a last combo in month 17 gives 19, which is just below turn 20, so
        // the combo is allowed at the latest possible last month.
        SetParam(688, 2);
        Turn(20);
        LastCombo(17);
        ASSERT_TRUE(bComboDraw(true));
        // Any bonus here is at least 400, so from 900 the security is bound to run into its
        // ceiling, and the check below tests the limit instead of the sum.
        pcCity(kBonusCity)->SetSecurity(900);
        pcForce(kBonusForce)->SetHisakuPoint(1000);
        const int32_t gold = pcDistrict(kBonusDistrict)->nGetGold();
        const int32_t food = pcDistrict(kBonusDistrict)->nGetFood();
        const int32_t soldiers = pcCity(kBonusCity)->nGetSoldier();
        // Clearing directly before the step keeps the list to what the step itself shows.
        mes_transcript::Clear();

        DoComboStrategy(pcDistrict(kBonusDistrict));

        // The pair's order is drawn; the average is the same either way.
        const CPerson* a = pcPerson(kFirst);
        const CPerson* b = pcPerson(kSecond);
        int32_t average = 0;
        int32_t base = 0;
        int32_t factor = 0;
        // The ability averaged depends on the facility kind: politics for gold and food,
        // leadership for soldiers, war for security, and intelligence for the points of kind 4.
        // The sum is halved as an integer, so an odd sum loses its half.
        switch (c.nKind) {
        case 0: average = (a->nGetSeiji() + b->nGetSeiji()) / 2, base = 100, factor = 10; break;
        case 1: average = (a->nGetSeiji() + b->nGetSeiji()) / 2, base = 200, factor = 20; break;
        case 2: average = (a->nGetTousotsu() + b->nGetTousotsu()) / 2, base = 300, factor = 30; break;
        case 7: average = (a->nGetBuryoku() + b->nGetBuryoku()) / 2, base = 400, factor = 40; break;
        default: average = (a->nGetChiryoku() + b->nGetChiryoku()) / 2, base = 500, factor = 50; break;
        }
        // The factor is multiplied before the division by 100, since dividing the average first
        // would give 0 for any average below 100. For kind 0 with an average of 80 it is 100 + 10
        // * 80 / 100 = 108; for kind 1 it is 200 + 20 * 80 / 100 = 216.
        const int32_t amount = base + factor * average / 100;
        EXPECT_EQ(Shown(), (std::vector<int32_t>{11376, 11377, static_cast<int32_t>(c.uiMessage)}));
        EXPECT_EQ(nShownNumber(c.uiMessage, 0), amount);
        // All five stocks are checked in every case, so a bonus paid into the wrong one, or into
        // two at once, fails.
        EXPECT_EQ(pcDistrict(kBonusDistrict)->nGetGold(), gold + (c.nKind == 0 ? amount : 0));
        EXPECT_EQ(pcDistrict(kBonusDistrict)->nGetFood(), food + (c.nKind == 1 ? amount : 0));
        EXPECT_EQ(pcCity(kBonusCity)->nGetSoldier(), soldiers + (c.nKind == 2 ? amount : 0));
        EXPECT_EQ(pcCity(kBonusCity)->nGetSecurity(), c.nKind == 7 ? 1000 : 900);  // held to 1,000
        EXPECT_EQ(pcForce(kBonusForce)->nGetHisakuPoint(), c.nKind == 4 ? 1000 + amount : 1000);
        EXPECT_EQ(nLastCombo(), 20);
        // Only a combo flagged as unique is recorded as seen, and this one carries no such flag.
        // The test with combo 7 covers the opposite case.
        EXPECT_FALSE(pGetGame()->IsComboActivated(static_cast<ECombo>(ComboUtil::kComboGikyoudai)));
    }
}

TEST_F(CTurnBonusTest, TheChanceThePauseAndTheRecordDecideWhetherAComboPays) {
    struct SCase {
        const char* pszName;
        bool bDrawPasses;
        int32_t nLastCombo;  // pause parameter 3, turn 20
        int32_t nClass;
        int32_t nEffect;
        bool bPays;
    };
    // Each refusing row breaks a single condition and leaves the others satisfied. With a pause of
    // 3, a last combo in month 16 gives 19 and passes at turn 20, while month 17 gives 20 and
    // fails, because the sum has to be strictly below the turn. A last month of 0 keeps the pause
    // out of the way in the class and effect rows.
    const SCase cases[] = {
        {"paying", true, 16, 0, 2, true},
        {"the draw of 10 or more", false, 16, 0, 0, false},
        {"last combo + pause not below the turn", true, 17, 0, 0, false},
        {"a combo of class 1", true, 0, 1, 0, false},
        {"a bad combo (effect 3)", true, 0, 0, 3, false},
        {"a bad combo (effect 4)", true, 0, 0, 4, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        ComboRealm(0);
        ComboRecord(ComboUtil::kComboGikyoudai, c.nClass, c.nEffect);
        SetParam(690, 1000);
        SetParam(688, 3);
        Turn(20);
        LastCombo(c.nLastCombo);
        ASSERT_TRUE(bComboDraw(c.bDrawPasses));
        const int32_t gold = pcDistrict(kBonusDistrict)->nGetGold();

        DoComboStrategy(pcDistrict(kBonusDistrict));

        EXPECT_EQ(pcDistrict(kBonusDistrict)->nGetGold() > gold, c.bPays);
        EXPECT_EQ(uiGetPersonMesCount(), c.bPays ? 2u : 0u);
        // A refused combo leaves the last month as it was, so a failed draw does not start a new
        // pause.
        EXPECT_EQ(nLastCombo(), c.bPays ? 20 : c.nLastCombo);
    }
}

TEST_F(CTurnBonusTest, AUniqueComboIsRecordedAsSeenAndAComputerDistrictHasNoCombo) {
    ComboRealm(0);
    Person(kSecond).Sworn(kSecond);  // no longer sworn brothers: only the table names the pair
    SComboSaveData* r = g_GameData.cGetComboElement()->pGetRecord(7);
    // The record names the pair with the second officer first, so the match must hold whichever of
    // the two stands in which field.
    r->Set<SComboSaveData::kPerson1>(kSecond);
    r->Set<SComboSaveData::kPerson2>(kFirst);
    r->Set<SComboSaveData::kUnique>(1);
    ComboRecord(7, 0, 0);
    SetParam(690, 500);
    Turn(20);
    ASSERT_TRUE(bComboDraw(true));

    // The computer's run comes first on the same state. Had it paid, it would have moved the last
    // combo month to the current turn and the player's run after it would have been held back by
    // the pause.
    pcForce(kBonusForce)->SetPlayers(false);
    DoComboStrategy(pcDistrict(kBonusDistrict));
    EXPECT_EQ(uiGetPersonMesCount(), 0u);

    pcForce(kBonusForce)->SetPlayers(true);
    const int32_t gold = pcDistrict(kBonusDistrict)->nGetGold();
    DoComboStrategy(pcDistrict(kBonusDistrict));
    // Only the base parameter 690 is set in this test, not the factor 833, so the full bonus is
    // 500 and the average politics adds nothing.
    EXPECT_EQ(pcDistrict(kBonusDistrict)->nGetGold(), gold + 500);
    EXPECT_TRUE(pGetGame()->IsComboActivated(static_cast<ECombo>(7)));
}

TEST_F(CTurnBonusTest, FacilitiesOfKindsThatDoNotPairOrWithoutWorkGiveNoCombo) {
    struct SCase {
        const char* pszName;
        int32_t nKind;
        bool bSecondUnit;  // the second facility is worked through an action unit
        int32_t nFirstStatus;
        bool bPays;
    };
    // Of the kinds 0 to 7, those tried here without success are 3, 5 and 6; the other five pay in
    // the first combo test. The last two rows use a kind that does pay and take away one
    // facility's work, which is enough to leave no pair.
    const SCase cases[] = {
        {"kind 0, both worked", 0, true, HOUSE_STATUS_COMPLETED, true},
        {"kind 3", 3, true, HOUSE_STATUS_COMPLETED, false},
        {"kind 5", 5, true, HOUSE_STATUS_COMPLETED, false},
        {"kind 6", 6, true, HOUSE_STATUS_COMPLETED, false},
        {"second facility without a unit", 0, false, HOUSE_STATUS_COMPLETED, false},
        {"first facility being built", 0, true, HOUSE_STATUS_BUILDING, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        ComboRealm(c.nKind);
        ComboRecord(ComboUtil::kComboGikyoudai, 0, 0);
        if (!c.bSecondUnit) {
            // The facility still names him as its officer and the unit record still lists him;
            // only his location changes from the unit to the city.
            Person(kSecond).Location(kBonusCity);
        }
        g_GameData.cGetHouseElement()->pGetRecord(0)->Set<SHouseSaveData::kStatus>(c.nFirstStatus);
        Turn(20);
        ASSERT_TRUE(bComboDraw(true));

        DoComboStrategy(pcDistrict(kBonusDistrict));

        // A paying combo brings one speech from each of the two officers, hence 2. The bonus
        // parameters are not set in this test, so gold is not compared.
        EXPECT_EQ(uiGetPersonMesCount(), c.bPays ? 2u : 0u);
    }
}

// ---- growth ----

TEST_F(CTurnBonusTest, AnAssignedOfficerGrowsInTheAbilityHisFacilityTrainsAfterTheFirstSixMonths) {
    BonusRealm(true);
    Officer(kFirst, kBonusDistrict, kBonusCity).Abilities(50, 50, 50, 50);
    PutHouse(kBonusCity, 0, 0, 1, kFirst);
    // The level-1 trading post trains war.
    g_GameData.cGetHouseDesignElement()->pGetRecord(0)->Set<SHouseDesignSaveData::kKanrenParam>(1);
    Rebuild();
    SetParam(450, 100);
    // Both turns run on the same realm without a new SetUp. Turn 5 has to leave the growth at 0,
    // so the 1 expected after turn 6 comes from that turn alone.
    for (const int32_t turn : {5, 6}) {
        SCOPED_TRACE(turn);
        Turn(turn);
        // With one candidate the growth comes on a draw of 0.
        ASSERT_TRUE(bKeyFor([] { return quorfunc::RandI(99, kBonusForce, pcForce(kBonusForce)->nGetFaith(), 0, 0); },
                            [](int32_t d) { return d == 0; }));
        HaizokuSeichou(pcForce(kBonusForce));
        EXPECT_EQ(pcPerson(kFirst)->nGetBuryokuGrow(), turn >= 6 ? 1 : 0);
        // Politics stays at 0, which shows that the growth follows the ability set in the
        // facility's design and is not spread over the others.
        EXPECT_EQ(pcPerson(kFirst)->nGetSeijiGrow(), 0);
    }
}

// ---- the politics steps ----

TEST_F(CTurnBonusTest, TheSearchGivesWhatTheDrawChoosesWithinItsBound) {
    struct SCase {
        const char* pszName;
        int32_t nItemBelow;     // parameter 464 (no item can be found)
        int32_t nSoldierBelow;  // parameter 465
        int32_t nFoodBelow;     // parameter 467
        int32_t nCitySoldiers;
        int32_t nDistrictFood;
        uint32_t uiMessage;     // 0: nothing
    };
    // The search tries its finds in the order item, soldiers, food, gold. A threshold of 100
    // always takes the branch and 0 never does, so each row fixes the outcome without looking for
    // a key. The bound leaves room for twice the base: with a base of 1,000 a city of 997,999
    // soldiers still gains and one of 998,000 gets nothing. A find that fails its bound ends the
    // search and does not pass on to the next kind.
    const SCase cases[] = {
        {"soldiers", 0, 100, 100, 1000, 0, 10096},
        {"nothing to find falls to soldiers", 100, 100, 100, 1000, 0, 10096},
        {"food", 0, 0, 100, 1000, 1000, 10097},
        {"gold", 0, 0, 0, 1000, 0, 10098},
        {"soldiers past the bound", 0, 100, 100, 999'999 - 2 * 1000 + 1, 0, 0},
        {"soldiers at the bound", 0, 100, 100, 999'999 - 2 * 1000, 0, 10096},
        {"food past the bound gives no gold", 0, 0, 100, 0, 10'000'000 - 2 * 2000 + 1, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        BonusRealm(true);
        // Politics of 100 qualifies and 99 does not. Both officers hold a facility, so the single
        // speech and its speaker show that only the first one searched.
        Officer(kFirst, kBonusDistrict, kBonusCity).Abilities(50, 50, 50, 100);
        PutHouse(kBonusCity, 0, 1, 1, kFirst);
        Officer(kSecond, kBonusDistrict, kBonusCity).Abilities(50, 50, 50, 99);  // too little politics
        PutHouse(kBonusCity, 1, 1, 1, kSecond);
        Rebuild();
        SetParam(462, 100);
        SetParam(463, 100);
        SetParam(464, c.nItemBelow);
        SetParam(465, c.nSoldierBelow);
        SetParam(466, 1000);
        SetParam(467, c.nFoodBelow);
        SetParam(468, 2000);
        SetParam(469, 3000);
        // Turn 1 is month 1 too, but it lies in the first six months, when no search takes place.
        Turn(13);  // month 1
        pcCity(kBonusCity)->SetSoldier(c.nCitySoldiers);
        pcDistrict(kBonusDistrict)->SetFood(c.nDistrictFood);
        pcDistrict(kBonusDistrict)->SetGold(0);

        ExecuteHighSeijiBushouTansaku(pcForce(kBonusForce));

        ASSERT_EQ(uiGetPersonMesCount(), c.uiMessage != 0 ? 1u : 0u);
        // Soldiers and gold are both unchanged here, which rules out that a find past its bound
        // was replaced by another.
        if (c.uiMessage == 0) {
            EXPECT_EQ(pcCity(kBonusCity)->nGetSoldier(), c.nCitySoldiers);
            EXPECT_EQ(pcDistrict(kBonusDistrict)->nGetGold(), 0);
            continue;
        }
        EXPECT_EQ(pGetPersonMesCall(0)->pcSpeaker, pcPerson(kFirst));
        EXPECT_EQ(SoundEffects(), std::vector<int32_t>{23});
        // The gain is the base plus a draw of 0 up to half the base, so soldiers come to between
        // 1,000 and 1,500. The expected draw is worked out again below from the stock as it was
        // before the search, because that stock is one of the draw's arguments; the value after
        // the gain would give a different draw.
        const int32_t gain = nShownNumber(c.uiMessage, 0);
        if (c.uiMessage == 10096) {
            EXPECT_EQ(gain, 1000 + quorfunc::RandI(500, c.nCitySoldiers, kFirst, 0, 0));
            EXPECT_EQ(pcCity(kBonusCity)->nGetSoldier(), std::min(999'999, c.nCitySoldiers + gain));
        } else if (c.uiMessage == 10097) {
            EXPECT_EQ(gain, 2000 + quorfunc::RandI(1000, c.nDistrictFood, kFirst, 0, 0));
            EXPECT_EQ(pcDistrict(kBonusDistrict)->nGetFood(), c.nDistrictFood + gain);
        } else {
            EXPECT_EQ(gain, 3000 + quorfunc::RandI(1500, 0, kFirst, 0, 0));
            EXPECT_EQ(pcDistrict(kBonusDistrict)->nGetGold(), gain);
        }
    }
}

TEST_F(CTurnBonusTest, ThePoliticsStepsKeepToTheirMonthsThePlayerAndTheFirstSixMonths) {
    struct SCase {
        int32_t nTurn;
        bool bPlayer;
        bool bSearch;
        bool bFame;
    };
    // Turns 13 and 16 are months 1 and 4, where the search runs; 14 and 17 are months 2 and 5,
    // where the fame step runs. Turns 12 and 15, months 0 and 3, bring neither. Turns 1 and 2 have
    // the right months but come too early, and the last two rows repeat good turns for a computer
    // force.
    const SCase cases[] = {
        {1, true, false, false},   {2, true, false, false},  {13, true, true, false}, {14, true, false, true},
        {16, true, true, false},   {17, true, false, true},  {15, true, false, false}, {12, true, false, false},
        {13, false, false, false}, {14, false, false, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nTurn);
        TearDown();
        SetUp();
        BonusRealm(c.bPlayer);
        Officer(kFirst, kBonusDistrict, kBonusCity).Abilities(50, 50, 50, 100);
        // The facility is of kind 7 here and of kind 1 in the search test, and the officer
        // searches from either.
        PutHouse(kBonusCity, 0, 7, 1, kFirst);
        Rebuild();
        for (const int32_t p : {462, 463, 465, 471, 472}) {
            SetParam(p, 100);
        }
        SetParam(466, 10);
        // This is the fame gained, so the faith of 100 set below becomes 150.
        SetParam(470, 50);
        Turn(c.nTurn);
        pcForce(kBonusForce)->SetFaith(100);

        ExecuteHighSeijiBushouTansaku(pcForce(kBonusForce));
        EXPECT_EQ(uiGetPersonMesCount(), c.bSearch ? 1u : 0u);
        ClearPersonMesJournal();
        ExecuteHighSeijiBushouMeisei(pcForce(kBonusForce));
        EXPECT_EQ(pcForce(kBonusForce)->nGetFaith(), c.bFame ? 150 : 100);
        if (c.bFame) {
            EXPECT_EQ(Shown().back(), 10094);
            EXPECT_EQ(nShownNumber(10094, 0), 50);
        }
    }
}

// ---- soldiers of unworked facilities ----

TEST_F(CTurnBonusTest, UnworkedFacilitiesAddTheirSoldiersToTheForcesCitiesOnly) {
    BonusRealm(false, 1);
    AddRealm(1, 1, 1, 2);
    Slots(1, 1);
    PutHouse(kBonusCity, 0, 2, 1, kNone);
    PutHouse(1, 0, 2, 1, kNone);
    Rebuild();
    // The expected yield is asked of the city itself, so the test holds whatever the fixture's
    // facility design gives. It has to be above 0, or the limit below would not be reached by
    // adding anything.
    const int32_t yield = pcCity(kBonusCity)->nGetMihaizokuShisetsuShuunyuu(static_cast<EProductionType>(2), 0, nullptr);
    ASSERT_GT(yield, 0);
    // Adding the yield to this stock would make exactly 1,000,000, one more than a city can hold,
    // so the result must be cut to 999,999.
    pcCity(kBonusCity)->SetSoldier(999'999 - yield + 1);
    pcCity(1)->SetSoldier(500);

    MihaizokuHeisyaBonus(F(kBonusForce));

    EXPECT_EQ(pcCity(kBonusCity)->nGetSoldier(), 999'999);
    EXPECT_EQ(pcCity(1)->nGetSoldier(), 500);
}

// ---- rank promotion ----

// Force 0's ruler (officer 1) holds rank `rank`; force 0's fame is `fame`; ranks 20 to 23 have grade 4
// with the fame requirements given, ranks 10 and 11 grade 3, rank 5 grade 9; rank 56 has grade 1 and
// rank 69 grade 0 (so neither province title applies); rank 1 and 2 need fame 3,000 and 2,000.
class CKanshakuTest : public CTurnBonusTest {
protected:
    // The grades and requirements overwrite what the base fixture has set, so they follow its
    // SetUp. Tests that need other values change them again after this has run.
    void SetUp() override {
        CTurnBonusTest::SetUp();
        for (const int32_t r : {10, 11}) {
            Ikai(r, 3);
        }
        for (const int32_t r : {20, 21, 22, 23}) {
            Ikai(r, 4);
        }
        Ikai(5, 9);
        Ikai(56, 1);
        Ikai(69, 0);
        Meisei(1, 3000);
        Meisei(2, 2000);
    }
    static void Meisei(int32_t rank, int32_t fame) {
        g_GameData.cGetRankElement()->pGetRecord(static_cast<uint32_t>(rank))->Set<SRankSaveData::kMeisei>(fame);
    }
    // Force f with its ruler of rank r (a valid force of its own district and city).
    void Ruler(int32_t f, int32_t ruler, int32_t rank, bool player = false) {
        // The number f serves as force, district and city at once, so each force must have a
        // different f. The rank is set on the ruler that AddRealm hands back.
        AddRealm(f, f, f, ruler, player).Rank(rank);
    }
};

TEST_F(CKanshakuTest, TheNextGradeIsTheFirstEligibleRankNobodyHoldsElseTheFirstEligible) {
    struct SCase {
        const char* pszName;
        int32_t nRank;
        int32_t nFame;
        std::vector<int32_t> aHeld;  // ranks of other forces' rulers
        int32_t nMeisei20;           // rank 20's fame requirement
        int32_t nNewRank;            // -1: none
    };
    // From rank 10 with grade 3 the candidates are the ranks of grade 4, taken in order of number.
    // A rank is passed over when its requirement exceeds the fame, as 1,001 does against 1,000, or
    // when another ruler holds it; if every eligible rank is held, the first is shared. Rank 2
    // with 3,000 fame moves to rank 1, and with 2,999 it stays.
    const std::vector<SCase> cases = {
        {"the first free rank", 10, 1000, {}, 500, 20},
        {"the first is held", 10, 1000, {20}, 500, 21},
        {"all held: the first eligible", 10, 1000, {20, 21, 22, 23}, 500, 20},
        {"too little fame for the first", 10, 1000, {}, 1001, 21},
        {"fame exactly at the requirement", 10, 500, {}, 500, 20},
        {"grade below rank 56's", 7, 1000, {}, 500, -1},  // rank 7 has grade 0
        {"rank 2 with rank 1's fame", 2, 3000, {}, 500, 1},
        {"rank 2 without rank 1's fame: rank 2's grade 0 is below rank 56's", 2, 2999, {}, 500, -1},
        {"grade 9 with rank 2's fame", 5, 2000, {}, 500, 2},
        {"a ruler of rank 0 is never promoted", 0, 9999, {}, 500, -1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        // Only rank 20's requirement varies with the case; 21 to 23 stay at 500, so they remain
        // within reach whenever 20 is not.
        Meisei(20, c.nMeisei20);
        for (const int32_t r : {21, 22, 23}) {
            Meisei(r, 500);
        }
        Ruler(0, 1, c.nRank, true);
        for (size_t i = 0; i < c.aHeld.size(); ++i) {
            Ruler(static_cast<int32_t>(i) + 1, static_cast<int32_t>(i) + 100, c.aHeld[i]);
        }
        Rebuild();
        pcForce(0)->SetFaith(c.nFame);
        // The fame must equal the faith just set. If anything else counted towards it, the edge
        // cases such as 2,999 against 3,000 would test other values than they state.
        ASSERT_EQ(pcForce(0)->CalcMeisei(), c.nFame);

        ExecuteGetKanshaku(pcForce(0));

        EXPECT_EQ(pcPerson(1)->eGetRank(), c.nNewRank == -1 ? c.nRank : c.nNewRank);
        // The player's promotion goes through the event system exactly once, whatever the new
        // rank, and the same narration is shown for each.
        EXPECT_EQ(g_StandInJournal.uiCountOf("EventPullTrigger"), c.nNewRank == -1 ? 0u : 1u);
        EXPECT_EQ(Shown(), c.nNewRank == -1 ? std::vector<int32_t>{} : std::vector<int32_t>{10102});
    }
}

// The province titles come before any other promotion: a ruler below the inspector's grade with a
// principal city becomes inspector (rank 69); the inspector with P390 soldiers becomes governor (56).
TEST_F(CKanshakuTest, TheInspectorsTitleLeadsToTheGovernorsAndNoFurther) {
    struct SCase {
        const char* pszName;
        int32_t nRank;
        bool bPrincipal;
        int32_t nSoldier;
        int32_t nNewRank;  // -1: none
    };
    // The grades set below give 9 for rank 30, 10 for the inspector and 14 for the governor, so
    // the governor already stands above the inspector's title. The soldiers count only for a ruler
    // who is inspector: 9,000 of them do nothing for rank 30. Exactly 5,000 is enough and 4,999 is
    // not, and the governor's title asks for no principal city.
    const std::vector<SCase> cases = {
        {"grade 9 with a principal city: inspector", 30, true, 0, 69},
        {"grade 9 without a principal city: no title", 30, false, 9000, -1},
        {"the inspector with the soldiers: governor", 69, false, 5000, 56},
        {"the inspector with a principal city and the soldiers: governor", 69, true, 5000, 56},
        {"the inspector one soldier short", 69, true, 4999, -1},
        {"the governor is not made inspector again", 56, true, 9000, -1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        // These replace the low grades that the fixture gives ranks 56 and 69 to keep the province
        // titles out of the other tests.
        Ikai(30, 9);
        Ikai(69, 10);
        Ikai(56, 14);
        SetParam(390, 5000);
        Ruler(0, 1, c.nRank);
        Rebuild();
        g_GameData.cGetCityElement()->pGetRecord(0)->Set<SCitySaveData::kPrincipal>(c.bPrincipal ? 1 : 0);
        pcCity(0)->SetSoldier(c.nSoldier);

        ExecuteGetKanshaku(pcForce(0));

        EXPECT_EQ(pcPerson(1)->eGetRank(), c.nNewRank == -1 ? c.nRank : c.nNewRank);
        EXPECT_EQ(Shown(), c.nNewRank == -1 ? std::vector<int32_t>{} : std::vector<int32_t>{10102});
    }
}

TEST_F(CKanshakuTest, AHighRankBringsLoyaltyAndSoldiersAndAComputerForceAsksNoEvent) {
    Ruler(0, 1, 2);
    // Loyalty is raised to 100 but never lowered to it: 40 becomes 100, while 120 stays. The
    // city's 1,000 soldiers grow by 30,000.
    Officer(5, 0, 0).Chuusei(40);
    Officer(6, 0, 0).Chuusei(120);
    Rebuild();
    pcForce(0)->SetFaith(3000);
    pcCity(0)->SetSoldier(1000);

    ExecuteGetKanshaku(pcForce(0));

    EXPECT_EQ(pcPerson(1)->eGetRank(), 1);
    EXPECT_EQ(pcPerson(5)->nGetChuuseiBase(), 100);
    EXPECT_EQ(pcPerson(6)->nGetChuuseiBase(), 120);
    EXPECT_EQ(pcCity(0)->nGetSoldier(), 31'000);
    EXPECT_EQ(g_StandInJournal.uiCountOf("EventPullTrigger"), 0u);
    EXPECT_EQ(SoundEffects(), std::vector<int32_t>{21});
    EXPECT_EQ(Shown(), std::vector<int32_t>{10102});
}

TEST_F(CKanshakuTest, TheTopRankNeedsTheSealAndAtMostTwoHolders) {
    struct SCase {
        const char* pszName;
        bool bSeal;
        int32_t nHolders;
        int32_t nNewRank;
    };
    // The new rank may really be 0 here, so -1 stands for no promotion. Two holders still leave
    // room for a third, and three do not. Unlike the ordinary ranks, the top rank is not shared
    // further once it is full. The last row has no holders, so the missing seal alone decides.
    const SCase cases[] = {
        {"two holders", true, 2, 0},
        {"three holders", true, 3, -1},
        {"no seal", false, 0, -1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        // Rank 0 is put in grade 4, the one after rank 10's grade 3, so it becomes a candidate for
        // the next promotion.
        Ikai(0, 4);
        Meisei(0, 100);
        for (const int32_t r : {20, 21, 22, 23}) {
            Meisei(r, 9999);  // out of reach: only rank 0 is eligible
        }
        if (c.bSeal) {
            // A name that is not empty makes item 178 count as the seal being in the game; the row
            // without a seal leaves the name alone.
            g_GameData.cGetItemElement()->pGetRecord(178)->pbyGet<SItemSaveData::kName>()[0] = 'I';
        }
        Ruler(0, 1, 10);
        for (int32_t i = 0; i < c.nHolders; ++i) {
            Ruler(i + 1, i + 100, 0);
        }
        Rebuild();
        pcForce(0)->SetFaith(1000);

        ExecuteGetKanshaku(pcForce(0));

        EXPECT_EQ(pcPerson(1)->eGetRank(), c.nNewRank == -1 ? 10 : c.nNewRank);
        // Rank 0 is presented through the event system even for a computer force.
        EXPECT_EQ(g_StandInJournal.uiCountOf("EventPullTrigger"), c.nNewRank == 0 ? 1u : 0u);
    }
}

TEST_F(CKanshakuTest, TheTopRankUnderAnEmperorClearsHimRaisesFaithAndNarratesNothing) {
    Ikai(0, 4);
    Meisei(0, 100);
    for (const int32_t r : {20, 21, 22, 23}) {
        Meisei(r, 9999);
    }
    SetParam(437, 300);
    g_GameData.cGetItemElement()->pGetRecord(178)->pbyGet<SItemSaveData::kName>()[0] = 'I';
    Ruler(0, 1, 10);
    // The emperor is an officer out of play placed in city 0, which belongs to the force being
    // promoted.
    Person(50).Name("E", "E").Mibun(kMibunOutOfPlay).Location(0);
    g_GameData.pGetGameBlock()->Set<SGameBlock::kEmperor>(50);
    Rebuild();
    g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(178))->pGetRecord()->Set<SItemSaveData::kForce>(0);
    g_GameData.cGetItemElement()->pGetRecord(178)->Set<SItemSaveData::kStatus>(ITEM_STATUS_HELD);
    // Both assertions guard the setup: the emperor must be in the force's own city and the seal in
    // its hands, or the promotion below would not be the case this test is about.
    ASSERT_EQ(quorfunc::eGetEmperorShozokuCity(), 0);
    ASSERT_TRUE(g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(178))->IsInForceItem(F(0)));
    pcForce(0)->SetFaith(1000);

    ExecuteGetKanshaku(pcForce(0));

    EXPECT_EQ(pcPerson(1)->eGetRank(), 0);
    EXPECT_EQ(g_GameData.pGetGameBlock()->nGet<SGameBlock::kEmperor>(), -1);
    // The faith of 1,000 rises by parameter 437, here 300.
    EXPECT_EQ(pcForce(0)->nGetFaith(), 1300);
    EXPECT_EQ(SoundEffects(), std::vector<int32_t>{21});
    // The sound still plays, but the narration 10102 that the other promotions show is left out.
    EXPECT_EQ(Shown(), std::vector<int32_t>{});
}

}  // namespace turn_bonus_test
