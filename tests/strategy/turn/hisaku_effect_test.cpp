// Secret plans at the start of a force's turn: the turn card, the yields of plans 2, 5 and 9 with
// their narrations, the recovery of plan points, and the opening effect's screen swap.
#include "strategy/turn/tacs_allocator.h"
#include "strategy/turn/hisaku_effect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/domestic_fixture.h"
#include "rules/quorfunc.h"
#include "strategy/screen/force_map.h"
#include "strategy/screen/tac_domain_city.h"
#include "strategy/screen/picker_parts.h"
#include "support/realm_ids.h"
#include "text/mes_transcript.h"

namespace hisaku_effect_test {

using realm_test::kNone;

constexpr int32_t kPlanForce = 0;
constexpr int32_t kPlanSovereign = 1;
constexpr int32_t kPlanDistrict = 0;
constexpr int32_t kPlanCity = 0;
constexpr SRawField kRecruitSetting = RawSignedBits(260, 3, 0);

// The domestic fixture's realm with force 0 (sovereign 1 in city 0 of district 0) running a plan.
class CHisakuEffectTest : public domestic_test::CDomesticTest {
protected:
    // The base fixture comes first because the steps after it work on the game data and journals
    // it prepares; TearDown undoes them in reverse. Several tests call TearDown and SetUp
    // themselves inside a loop, so whatever is started here must also be stopped there.
    void SetUp() override {
        CDomesticTest::SetUp();
        g_GameData.cGetCityTypeElement()->Bind();
        mes_transcript::Clear();
        m_PickerParts.Start();
    }
    void TearDown() override {
        m_PickerParts.Stop();
        mes_transcript::Clear();
        CDomesticTest::TearDown();
    }
    picker_parts::CPickerParts m_PickerParts;

    // Plan -1 means no plan, for the tests that only need the realm. Rebuild runs here, so tests
    // with extra districts, cities and officers add them before calling this. The counter of 3 is
    // set even when there is no plan.
    CForce* PlanRealm(int32_t plan, bool player) {
        AddRealm(kPlanForce, kPlanDistrict, kPlanCity, kPlanSovereign, player);
        Rebuild();
        CForce* force = pcForce(kPlanForce);
        force->SetHisakuActive(static_cast<EHisaku>(plan));
        force->SetHisakuCounter(3);
        return force;
    }
    // The numbered messages shown, in order.
    static std::vector<int32_t> Shown() {
        std::vector<int32_t> shown;
        for (uint32_t i = 0; const SMesTranscriptEntry* e = mes_transcript::pGetEntry(i); ++i) {
            shown.push_back(e->message.nMessage);
        }
        return shown;
    }
    // Number slot of the last shown message.
    static int32_t nLastNumber(int32_t slot) {
        // Returns kNone when nothing was shown or the last message has no number in that slot,
        // which keeps a missing number apart from a shown 0.
        const SMesTranscriptEntry* last = nullptr;
        for (uint32_t i = 0; const SMesTranscriptEntry* e = mes_transcript::pGetEntry(i); ++i) {
            last = e;
        }
        for (uint32_t a = 0; last != nullptr && a < last->message.uiArgCount; ++a) {
            if (last->message.aArg[a].eKind == CMsgArgs::ARG_NUM && last->message.aArg[a].nSlot == slot) {
                return last->message.aArg[a].nValue;
            }
        }
        return kNone;
    }
    // Keeps the calls in the order they were made, so a test can compare their positions.
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            names.emplace_back(call->pszName);
        }
        return names;
    }
};

// ---- plan 9 ----

TEST_F(CHisakuEffectTest, PlanNineGrantsByFameWithItsCapAndItsDivisor) {
    struct SCase {
        int32_t nFame;
        int32_t nDivisor;  // parameter 61
        bool bBoost;
        int32_t nSetting;  // the recruitment setting; 2 takes parameter 282 (50)
        int32_t nV;        // the working value of the fame
    };
    // Up to 5,000 the fame counts in full, and above that only a tenth of the excess does: 6,000
    // gives 5,000 + 1,000 / 10 = 5,100. The 5 over at 5,005 still counts as 1, not 0.
    const SCase cases[] = {
        {4000, 10, false, 0, 4000}, {5005, 10, false, 0, 5001}, {6000, 10, true, 0, 5100},
        {6000, 0, false, 0, 5100},  {3000, 0, true, 2, 3000},   {5000, 7, false, 0, 5000},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nFame);
        // The plan adds to what the district and city already hold, so each case needs a fresh
        // realm. The calls stay balanced, since the framework has already run SetUp once and will
        // run TearDown at the end.
        TearDown();
        SetUp();
        CForce* force = PlanRealm(9, true);
        SetParam(55, 100);
        SetParam(56, 200);
        SetParam(57, 300);
        SetParam(58, 150);
        SetParam(59, 100);
        SetParam(61, c.nDivisor);
        SetParam(282, 50);
        g_GameData.pGetGameBlock()->Set<kRecruitSetting>(c.nSetting);
        force->SetFaith(c.nFame);
        force->SetHisakuBoost(c.bBoost);
        // The expected yields start from this fame, so stop here if it is not exactly the value
        // that was set.
        ASSERT_EQ(force->CalcMeisei(), c.nFame);

        ReflectHisakuEffect(force);

        const int32_t v = c.nV;
        // A divisor of 0 is taken as 1. First case: 100 + 4000 / 10 = 500 percent. With fame 5,000
        // and divisor 7 the quotient truncates to 714, giving 814.
        const int32_t a = (c.bBoost ? 150 : 100) + v / (c.nDivisor == 0 ? 1 : c.nDivisor);
        const int32_t rate = c.nSetting == 2 ? 50 : 100;
        // First case: (100 + 2000) * 500 / 100 + 800 = 11,300, plus the draw. The test repeats the
        // draw with the same arguments, so the bound and the number passed for each yield
        // (district, sovereign, city) must match the plan's own.
        const int32_t gold = (100 + v / 2) * a / 100 + v / 5 + quorfunc::RandI(50, kPlanDistrict, 0, 0, 0);
        const int32_t food = (200 + v / 2) * a / 100 + v / 5 + quorfunc::RandI(50, kPlanSovereign, 0, 0, 0);
        // The recruitment rate applies to the whole yield but not to the draw, which is added
        // afterwards. In the fifth case (1800 * 3150 / 100 + 600) * 50 / 100 = 28,650 before the
        // draw.
        const int32_t soldiers = ((300 + v / 2) * a / 100 + v / 5) * rate / 100 + quorfunc::RandI(50, kPlanCity, 0, 0, 0);
        EXPECT_EQ(pcDistrict(kPlanDistrict)->nGetGold(), gold);
        EXPECT_EQ(pcDistrict(kPlanDistrict)->nGetFood(), food);
        EXPECT_EQ(pcCity(kPlanCity)->nGetSoldier(), soldiers);
        EXPECT_EQ(Shown(), std::vector<int32_t>{10109});
        EXPECT_EQ(nLastNumber(0), gold);
        EXPECT_EQ(nLastNumber(1), food);
        EXPECT_EQ(nLastNumber(2), soldiers);
    }
}

TEST_F(CHisakuEffectTest, PlanNineIsCappedAndNeedsTheSovereignsCity) {
    CForce* force = PlanRealm(9, false);
    SetParam(55, 100000);
    SetParam(57, 100000);
    SetParam(59, 100);
    // Only 1,000 gold and 999 soldiers short of the limits, while the parameters above grant at
    // least 100,000 of each, so both must be cut off. The limits differ: gold may reach
    // 10,000,000, soldiers stop at 999,999.
    pcDistrict(kPlanDistrict)->SetGold(9'999'000);
    pcCity(kPlanCity)->SetSoldier(999'000);
    ReflectHisakuEffect(force);
    EXPECT_EQ(pcDistrict(kPlanDistrict)->nGetGold(), 10'000'000);
    EXPECT_EQ(pcCity(kPlanCity)->nGetSoldier(), 999'999);
    EXPECT_EQ(Shown(), std::vector<int32_t>{});  // a computer force is not told

    // The sovereign away from any city: nothing at all.
    pcDistrict(kPlanDistrict)->SetGold(0);
    // The first call may have credited food too, so both stocks are emptied before the second one.
    pcDistrict(kPlanDistrict)->SetFood(0);
    // The plan is still active with its large yields, so a stock left at 0 shows that even the
    // district's gold and food depend on the sovereign being in a city.
    Person(kPlanSovereign).Location(256);
    ReflectHisakuEffect(force);
    EXPECT_EQ(pcDistrict(kPlanDistrict)->nGetGold(), 0);
    EXPECT_EQ(pcDistrict(kPlanDistrict)->nGetFood(), 0);
}

// ---- plan 5 ----

// Officers not serving and those numbered 1,300 and above give nothing.
TEST_F(CHisakuEffectTest, PlanFiveGivesAShareOfTheServingOfficersPayToTheirDistricts) {
    for (const bool player : {true, false}) {
        SCOPED_TRACE(player);
        TearDown();
        SetUp();
        AddDistrict(1, kPlanForce, 20);
        AddCity(1, 1, 20);
        Officer(20, 1, 1).Houroku(300);
        Officer(21, kPlanDistrict, kPlanCity).Houroku(500);
        Person(22).Mibun(kMibunZaiya).District(kPlanDistrict).Location(kPlanCity).Houroku(900);  // not serving
        // Serving, but numbered past the officers the plan pays from.
        Officer(1300, kPlanDistrict, kPlanCity).Houroku(700);
        // One of these two officers sits in each district, so counting either would upset that
        // district's sum.
        Officer(1499, 1, 1).Houroku(700);
        CForce* force = PlanRealm(5, player);
        SetParam(627, 30);
        // Pay comes from the game's own calculation, so the test checks only the share, who is
        // counted and which district receives it.
        int32_t pay[2] = {};
        pcPerson(20)->bCalcHouroku(pay[0], 1);
        pcPerson(21)->bCalcHouroku(pay[1], 1);
        int32_t sovereignPay = 0;
        pcPerson(kPlanSovereign)->bCalcHouroku(sovereignPay, 1);
        ASSERT_GT(pay[0], 0);

        ReflectHisakuEffect(force);

        EXPECT_EQ(pcDistrict(1)->nGetFood(), pay[0] * 30 / 100);
        // Each officer's share is truncated before it is added: two pays of 155 at 30 percent give
        // 46 + 46 = 92, not the 93 of their sum. The sovereign's own pay counts as well.
        EXPECT_EQ(pcDistrict(kPlanDistrict)->nGetFood(), pay[1] * 30 / 100 + sovereignPay * 30 / 100);
        if (player) {
            EXPECT_EQ(Shown(), std::vector<int32_t>{10108});
            // The message gives one total over both districts.
            EXPECT_EQ(nLastNumber(0), pcDistrict(1)->nGetFood() + pcDistrict(kPlanDistrict)->nGetFood());
        } else {
            EXPECT_EQ(Shown(), std::vector<int32_t>{});
        }
    }
}

// ---- plan 2 ----

TEST_F(CHisakuEffectTest, PlanTwoNarratesOnlyTheSharesItCredited) {
    for (const bool delivered : {true, false}) {
        SCOPED_TRACE(delivered);
        TearDown();
        SetUp();
        // The target: force 1 with a worked trading post in city 1.
        AddRealm(1, 1, 1, 30);
        Slots(1, 1);
        pDesignRecord(0, 1)->Set<SHouseDesignSaveData::kProductValue>(500);
        Work(31, PutHouse(1, 0, 0, 1));
        Officer(31, 1, 1).Abilities(80, 80, 80, 80);
        CForce* force = PlanRealm(2, true);
        force->SetHisakuTargetForce(F(1));
        SetParam(64, 40);
        SetParam(62, 50);
        if (!delivered) {
            Person(kPlanSovereign).Location(256);  // in an action unit, in no city
        }
        // Asked of the house before the plan runs, as the amount the plan should take from it.
        int32_t taken = 0;
        pcHouse(1, 0)->bCalcHisakuEffect(static_cast<EHisaku>(2), taken, F(kPlanForce));
        // The share itself must be above 0 after truncation, or the delivered and undelivered
        // cases would expect the same thing.
        ASSERT_GT(taken * 50 / 100, 0);

        ReflectHisakuEffect(force);

        // With the sovereign in no city the message still appears, but it must report 0 and not
        // the amount taken.
        const int32_t credited = delivered ? taken * 50 / 100 : 0;
        EXPECT_EQ(pcDistrict(kPlanDistrict)->nGetGold(), credited);
        EXPECT_EQ(Shown(), std::vector<int32_t>{10107});
        EXPECT_EQ(nLastNumber(0), credited);
        EXPECT_EQ(nLastNumber(1), 0);
        EXPECT_EQ(nLastNumber(2), 0);
    }
}

// ---- points and cards ----

TEST_F(CHisakuEffectTest, PlanPointsRecoverUpTo2000) {
    struct SCase {
        int32_t nBefore;
        int32_t nRecovery;  // parameter 703 (no plot offices)
        int32_t nAfter;
    };
    // 1990 + 25 would be 2015 and is cut to 2000; a force already at 2000 stays there.
    const SCase cases[] = {{1990, 25, 2000}, {100, 25, 125}, {0, 0, 0}, {2000, 5, 2000}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nBefore);
        TearDown();
        SetUp();
        CForce* force = PlanRealm(-1, false);
        SetParam(703, c.nRecovery);
        force->SetHisakuPoint(c.nBefore);
        RecoveryHisakuPoint(force);
        EXPECT_EQ(force->nGetHisakuPoint(), c.nAfter);
    }
    // A force slot not in use recovers nothing.
    pcForce(5)->SetHisakuPoint(10);
    // Parameter 703 is still 5 from the last case, so a recovery here would show as 15.
    RecoveryHisakuPoint(pcForce(5));
    EXPECT_EQ(pcForce(5)->nGetHisakuPoint(), 10);
}

TEST_F(CHisakuEffectTest, TheSecondTurnCardShowsOnceWhenAsked) {
    CForce* force = PlanRealm(-1, true);
    force->SetTurnCard(1);
    ShowTurnBeginningCard(static_cast<ECity>(kPlanCity));
    EXPECT_EQ(Shown(), (std::vector<int32_t>{10103, 10104}));
    // Showing the second card clears the request, which is why the next call shows only the first.
    EXPECT_EQ(force->nGetTurnCard(), 0);
    mes_transcript::Clear();
    ShowTurnBeginningCard(static_cast<ECity>(kPlanCity));
    EXPECT_EQ(Shown(), std::vector<int32_t>{10103});
    mes_transcript::Clear();
    ShowTurnBeginningCard(static_cast<ECity>(40));
    EXPECT_EQ(Shown(), std::vector<int32_t>{});
}

// ---- the opening effect ----

TEST_F(CHisakuEffectTest, TheOpeningEffectEndsOnTheKindOfScreenItWasAskedFrom) {
    PlanRealm(-1, true);
    for (const int32_t cityView : {1, 0}) {
        SCOPED_TRACE(cityView);
        g_StandInJournal.Clear();
        // The old screen is a force map in both cases, so the kind of the new one can only come
        // from the cityView argument.
        CTacMainBase* screen = cityView != 0 ? static_cast<CTacMainBase*>(new CForceMap()) : new CForceMap();
        ASSERT_TRUE(screen->Create(static_cast<ECity>(3), 1, pGetTacsAllocator()));
        // Drops the old screen's own Create; the order check below finds the first call of a name
        // and would otherwise take that one for the replacement's.
        g_StandInJournal.Clear();

        // Replaces the caller's pointer: the old screen, on city 3, is gone afterwards and screen
        // points to a new one on city 5, which the caller must delete.
        doHisakuBiginningEffect(static_cast<EHisaku>(7), screen, static_cast<ECity>(5), pcForce(kPlanForce), nullptr,
                                nullptr, nullptr, 0, 0, cityView);

        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->nGetScreenKind(), cityView != 0 ? CTacMainBase::kScreenKindCity : CTacMainBase::kScreenKindForceMap);
        EXPECT_EQ(screen->eGetCity(), 5);
        EXPECT_TRUE(screen->isOpen());
        // The old screen is closed, destroyed and deleted before the new one is made.
        const std::vector<std::string> names = Names();
        // Position of the first call with that name, or the end of the list when there is none.
        const auto at = [&names](const char* name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
        EXPECT_LT(at("CForceMap::Close"), at("CForceMap::Destroy"));
        EXPECT_LT(at("CForceMap::Destroy"), at("CForceMap::~CForceMap"));
        EXPECT_LT(at("CForceMap::~CForceMap"), at(cityView != 0 ? "CTacDomainCity::Create" : "CForceMap::Create"));
        // Without the plan's picture the effect shows no screen part and no speech.
        EXPECT_EQ(g_StandInJournal.uiCountOf("CTacMainBase::DoHisakuBeginingEffect"), 0u);
        EXPECT_EQ(g_StandInJournal.uiCountOf("CStrategyHisakuCmdCtrl::ShowHisakuSerifu"), 0u);
        delete screen;
    }
}

TEST_F(CHisakuEffectTest, AReplacementScreenThatFailsIsNeverHandedBack) {
    PlanRealm(-1, true);
    CTacMainBase* screen = new CForceMap();
    ASSERT_TRUE(screen->Create(static_cast<ECity>(3), 1, pGetTacsAllocator()));
    // Set after the first screen's Create, so the failure hits the replacement.
    g_StandInJournal.FailNext("CForceMap::Create");
    doHisakuBiginningEffect(static_cast<EHisaku>(7), screen, static_cast<ECity>(5), pcForce(kPlanForce), nullptr,
                            nullptr, nullptr, 0, 0, 0);
    // The old screen is already deleted by then, so the caller must get null and not a stale
    // pointer; nothing is left to delete here.
    EXPECT_EQ(screen, nullptr);
    EXPECT_EQ(g_StandInJournal.uiCountOf("CForceMap::Open"), 0u);
}

}  // namespace hisaku_effect_test
