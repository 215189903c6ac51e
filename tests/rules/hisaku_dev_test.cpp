// Tests of secret-plan development, activation, use counting with its rewards, scheme points and the
// development's turns.
#include <gtest/gtest.h>

#include <vector>

#include "domestic_fixture.h"
#include "rules/cmdctrl_util_hisaku.h"
#include "rules/quorfunc_domestic.h"

namespace {

using domestic_test::CDomesticTest;

constexpr int32_t kKeiryakufu = 4;
constexpr int32_t kCmdHisakuKaihatsu = 5;
constexpr int32_t kCmdKeiryaku = 4;
constexpr SRawField kHisakuTotal = RawBits(676, 31, 19);

class HisakuDevTest : public CDomesticTest {
protected:
    // Plans 0..59 named, of type 0, unless told otherwise.
    static void NamePlans(int32_t count) {
        // Only the first count records are prepared, so the argument decides which plans exist for
        // a test: NamePlans(4) leaves plan 4 and up untouched. One non-zero first byte is enough
        // to make the name non-empty.
        for (int32_t h = 0; h < count; ++h) {
            SHisakuSaveData* r = g_GameData.cGetHisakuElement()->pGetRecord(static_cast<uint32_t>(h));
            r->pbyGet<SHisakuSaveData::kName>()[0] = 'P';
            r->Set<SHisakuSaveData::kType>(0);
        }
    }
    // Reads the total of the running game from the game block. It is a separate number from
    // pGetGame()->GetCntHisakuTotal(), which holds the best across games, and the two can differ.
    static int32_t nTotal() { return static_cast<int32_t>(g_GameData.pGetGameBlock()->uiGet<kHisakuTotal>()); }
    // True only when every listed officer is flagged. A false answer for several officers
    // therefore shows just that one is missing, which is why the negative checks pass a single
    // officer.
    static bool IsFlagged(std::initializer_list<int32_t> persons) {
        for (const int32_t p : persons) {
            if (!pGetGame()->IsFlagInishie(static_cast<EPerson>(p))) {
                return false;
            }
        }
        return true;
    }
};

// The second argument decides whether the force's own running plan counts: busy has plan 4 active,
// so 0 answers ACTIVE and 1 answers OK. Being sealed by another force is not affected by that
// argument.
TEST_F(HisakuDevTest, ActivationAnswers) {
    AddRealm(0, 0, 3, 10);
    CForce* sealer = AddForce(1, 11);
    CForce* busy = AddForce(2, 12);
    busy->SetHisakuActive(static_cast<EHisaku>(4));
    busy->SetHisakuTargetForce(static_cast<EForce>(0));
    EXPECT_EQ(quorfunc::ExpressHisakuActivatable(nullptr, 0), HISAKU_ACTIVATABLE_NO_FORCE);
    EXPECT_EQ(quorfunc::ExpressHisakuActivatable(pcForce(0), 0), HISAKU_ACTIVATABLE_OK);
    EXPECT_EQ(quorfunc::ExpressHisakuActivatable(busy, 0), HISAKU_ACTIVATABLE_ACTIVE);
    EXPECT_EQ(quorfunc::ExpressHisakuActivatable(busy, 1), HISAKU_ACTIVATABLE_OK);

    // Force 1 seals force 2: its own active plan is hidden, so it is sealed either way.
    sealer->SetHisakuActive(static_cast<EHisaku>(8));
    // The seal is recorded on both sides: the sealer holds the plan, its target and its counter,
    // and the target lists the sealer as an attacker. With both in place busy is active and sealed
    // at once, and FUUIN wins over ACTIVE. The sealer itself only answers ACTIVE.
    sealer->SetHisakuTargetForce(static_cast<EForce>(2));
    sealer->SetHisakuCounter(3);
    busy->AddAttackHisaku(static_cast<EForce>(1));
    EXPECT_EQ(quorfunc::ExpressHisakuActivatable(busy, 0), HISAKU_ACTIVATABLE_FUUIN);
    EXPECT_EQ(quorfunc::ExpressHisakuActivatable(busy, 1), HISAKU_ACTIVATABLE_FUUIN);
    EXPECT_EQ(quorfunc::ExpressHisakuActivatable(sealer, 0), HISAKU_ACTIVATABLE_ACTIVE);
}

// Named plans, an officer of intelligence 100 and a million gold still leave all sixty plans
// disabled, under each combination of the two switches.
TEST_F(HisakuDevTest, NoPlanIsEverDevelopable) {
    NamePlans(60);
    AddRealm(0, 0, 3, 10);
    Officer(20, 0, 3).Abilities(90, 90, 100, 90);
    pcDistrict(0)->SetGold(1'000'000);
    Rebuild();
    CCity* cities[] = {pcCity(3)};
    for (const int32_t ignoreCost : {0, 1}) {
        for (const int32_t all : {0, 1}) {
            EHisakuDevStatus status[60];
            for (EHisakuDevStatus& s : status) {
                // Refilled on each pass, since the previous call left DISABLE behind; otherwise a
                // later call that wrote nothing would still pass.
                s = HISAKU_DEV_STATUS_ENABLE;
            }
            EXPECT_EQ(quorfunc::ExpressHisakuDevelopable(1, cities, status, ignoreCost, all), 0);
            for (int32_t h = 0; h < 60; ++h) {
                EXPECT_EQ(status[h], HISAKU_DEV_STATUS_DISABLE) << h;
            }
        }
    }
    EXPECT_FALSE(quorfunc::IsHiaskuDevelopable(static_cast<EForce>(0), static_cast<EHisaku>(3)));
    // Force 5 was never set up, and plan 60 in the next check lies one past the last valid number,
    // 59.
    EXPECT_FALSE(quorfunc::IsHiaskuDevelopable(static_cast<EForce>(5), static_cast<EHisaku>(3)));
    EXPECT_FALSE(quorfunc::IsHiaskuDevelopable(static_cast<EForce>(0), static_cast<EHisaku>(60)));

    // A first city without a district, or no city at all: 0 and the statuses stay as they were.
    CCity* orphan[] = {pcCity(9), pcCity(3)};
    // NO_GOLD differs from the DISABLE that a normal call writes, so finding it afterwards proves
    // the array was not touched. The second city of orphan does have a district, which shows that
    // the first one alone decides.
    EHisakuDevStatus status[60];
    for (EHisakuDevStatus& s : status) {
        s = HISAKU_DEV_STATUS_NO_GOLD;
    }
    EXPECT_EQ(quorfunc::ExpressHisakuDevelopable(2, orphan, status, 0, 0), 0);
    EXPECT_EQ(quorfunc::ExpressHisakuDevelopable(0, cities, status, 0, 0), 0);
    EXPECT_EQ(status[0], HISAKU_DEV_STATUS_NO_GOLD);
    EXPECT_EQ(status[59], HISAKU_DEV_STATUS_NO_GOLD);

    CPerson* officers[] = {pcPerson(20), nullptr};
    SHisakuKaihatsuData data;
    // Non-zero starting values show that the counts are reset to 0 even though the call returns
    // false.
    data.nNeedCount = 5;
    data.nPairCount = 2;
    ESkill needed[20];
    int32_t count = 9;
    EXPECT_FALSE(cmdctrl_util::GetNeedSkillArray(data, needed, count, officers, 2, static_cast<EHisaku>(3)));
    EXPECT_EQ(count, 0);
    EXPECT_EQ(data.nNeedCount, 0);
    EXPECT_EQ(data.nPairCount, 0);
    EXPECT_FALSE(cmdctrl_util::IsEnableHisakuKaihatsu(officers, 2, static_cast<EHisaku>(3)));
    EXPECT_FALSE(cmdctrl_util::IsEnableHisakuKaihatsu(pcPerson(20), static_cast<EHisaku>(3)));
}

TEST_F(HisakuDevTest, DevelopersAreTheOfficersInDevelopmentUnits) {
    AddRealm(0, 0, 3, 10);
    Officer(20, 0, 3);
    Officer(21, 0, 3);
    Officer(22, 0, 3);
    Rebuild();
    // The unit names 22 before 20, the reverse of the expected result, so the order cannot come
    // from the unit. Officer 21 is in the same city but under another command and must be left
    // out.
    Unit(4, kCmdHisakuKaihatsu, 3, {22, 20});
    Unit(5, kCmdKeiryaku, 3, {21});
    EPerson out[8];
    int32_t count = -1;
    quorfunc::GetHisakuKaihatsuPersonArray(pcCity(3), out, count);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(out[0], 20) << "in the city's list order";
    EXPECT_EQ(out[1], 22);
    count = -1;
    // A null output array is allowed and still yields the count, so a caller can ask for the
    // number alone.
    quorfunc::GetHisakuKaihatsuPersonArray(pcCity(3), nullptr, count);
    EXPECT_EQ(count, 2);
    quorfunc::GetHisakuKaihatsuPersonArray(nullptr, out, count);
    EXPECT_EQ(count, 0);
}

TEST_F(HisakuDevTest, AverageIntelligenceAndDevelopmentTurns) {
    Person(1).Abilities(50, 50, 70, 50);
    Person(2).Abilities(50, 50, 71, 50);
    Person(3).Abilities(50, 50, 71, 50);
    CPerson* three[] = {pcPerson(1), nullptr, pcPerson(2), pcPerson(3)};
    // Null entries are left out of both the sum and the divisor: (70 + 71 + 71) / 3 = 70.67, cut
    // to 70. Dividing by all four entries would give 53. With a count of 2 only the 70 remains,
    // not 35.
    EXPECT_EQ(cmdctrl_util::nGetAverageChiryoku(three, 4), 70);
    EXPECT_EQ(cmdctrl_util::nGetAverageChiryoku(three, 2), 70);
    CPerson* none[] = {nullptr, nullptr};
    EXPECT_EQ(cmdctrl_util::nGetAverageChiryoku(none, 2), 0);
    EXPECT_EQ(cmdctrl_util::nGetAverageChiryoku(three, 0), 0);
    EXPECT_EQ(cmdctrl_util::nGetAverageChiryoku(nullptr, 3), 0);

    // Reaching either parameter gives 1 turn, and only a value below both gives 2. For 80 and 60,
    // the value 60 still takes 1 turn and 59 takes 2. In the 50 and 60 row, 55 misses the second
    // parameter but has already met the first.
    struct SCase {
        int32_t p340, p341, value, turns;
    };
    const SCase cases[] = {
        {80, 60, 80, 1}, {80, 60, 79, 1}, {80, 60, 60, 1}, {80, 60, 59, 2},
        {50, 60, 55, 1},  // the fast threshold is tested first
        {0, 0, 0, 1},     // missing parameters
    };
    for (const SCase& c : cases) {
        SetParam(340, c.p340);
        SetParam(341, c.p341);
        EXPECT_EQ(cmdctrl_util::nGetHisakuKaihatsuTurn(nullptr, c.value, nullptr), c.turns)
            << c.p340 << "/" << c.p341 << " value " << c.value;
    }
}

TEST_F(HisakuDevTest, UsesAreCountedForThePlayerOnly) {
    NamePlans(60);
    AddRealm(0, 0, 3, 10, true);
    AddRealm(1, 1, 4, 11);
    SetParam(428, 1000);
    // The 101st use meets a full counter and adds nothing to the total either, so the one use of
    // plan 9 brings the total to 100 + 1 = 101.
    for (int32_t i = 0; i < 101; ++i) {
        quorfunc::AddHisakuCnt(static_cast<EHisaku>(7), static_cast<EForce>(0));
    }
    EXPECT_EQ(g_GameData.nGetHisakuNumber(7), 100) << "the counter stops at 100";
    quorfunc::AddHisakuCnt(static_cast<EHisaku>(9), static_cast<EForce>(0));
    EXPECT_EQ(nTotal(), 101) << "the total keeps counting the other plans";
    EXPECT_EQ(pGetGame()->GetCntHisaku(static_cast<EHisaku>(7)), 100);
    EXPECT_EQ(pGetGame()->GetCntHisaku(static_cast<EHisaku>(9)), 1);
    EXPECT_EQ(pGetGame()->GetCntHisakuTotal(), 101u);

    quorfunc::AddHisakuCnt(static_cast<EHisaku>(9), static_cast<EForce>(1));  // a computer force
    // Plan numbers 60 and -1 fall just outside 0..59 on either side and must change neither a
    // counter nor the total.
    quorfunc::AddHisakuCnt(static_cast<EHisaku>(60), static_cast<EForce>(0));
    quorfunc::AddHisakuCnt(static_cast<EHisaku>(-1), static_cast<EForce>(0));
    EXPECT_EQ(g_GameData.nGetHisakuNumber(9), 1);
    EXPECT_EQ(nTotal(), 101);
    quorfunc::AddHisakuCnt(static_cast<EHisaku>(9), static_cast<EForce>(30));  // no such force: counted
    EXPECT_EQ(g_GameData.nGetHisakuNumber(9), 2);

    SGameBlock* block = g_GameData.pGetGameBlock();
    // The bit is merged into the present flags so that the other game flags keep their values.
    block->Set<SGameBlock::kGameFlags>(static_cast<int32_t>(block->uiGet<SGameBlock::kGameFlags>() | 0x4000u));
    quorfunc::AddHisakuCnt(static_cast<EHisaku>(9), static_cast<EForce>(0));
    EXPECT_EQ(g_GameData.nGetHisakuNumber(9), 2) << "counting switched off";
}

TEST_F(HisakuDevTest, TheTotalIsHeldTo2000) {
    NamePlans(60);
    AddRealm(0, 0, 3, 10, true);
    SetParam(428, 5000);
    // 25 plans at 100 make 2500, and one more use gives a sum of 2501. The running game's total is
    // cut to 2000, while the best across games takes the uncut sum.
    for (int32_t h = 0; h < 25; ++h) {
        g_GameData.SetHisakuNumber(h, 100);
    }
    quorfunc::AddHisakuCnt(static_cast<EHisaku>(30), static_cast<EForce>(0));
    EXPECT_EQ(nTotal(), 2000);
    EXPECT_EQ(pGetGame()->GetCntHisakuTotal(), 2501u) << "the best across games keeps the sum";
}

TEST_F(HisakuDevTest, TotalRewardOnlyWhenTheBestTotalRises) {
    NamePlans(60);
    AddRealm(0, 0, 3, 10, true);
    for (const int32_t p : {1162, 1163, 1164}) {
        Person(p);
    }
    SetParam(428, 3);
    pGetGame()->SetCntHisakuTotal(5);  // an earlier game reached 5
    // From the third use on the total meets the threshold of 3, yet it only climbs to 5 and so
    // never passes the earlier best. The sixth use makes 6 and triggers the grant.
    for (int32_t i = 0; i < 5; ++i) {
        quorfunc::AddHisakuCnt(static_cast<EHisaku>(2), static_cast<EForce>(0));
    }
    EXPECT_FALSE(IsFlagged({1162})) << "a lower or equal total grants nothing";
    EXPECT_EQ(uiGetCreatedMessageCount(), 0u);

    quorfunc::AddHisakuCnt(static_cast<EHisaku>(2), static_cast<EForce>(0));
    EXPECT_TRUE(IsFlagged({1162, 1163, 1164}));
    EXPECT_EQ(pGetGame()->GetCntHisakuTotal(), 6u);
    ASSERT_EQ(uiGetCreatedMessageCount(), 1u);
    EXPECT_EQ(uiMessage(0), 5036u);
    EXPECT_EQ(nMessageNum(0, 0), 3);
    const SCreatedMessage* m = pGetCreatedMessage(0);
    EXPECT_EQ(m->args.pGetBase(OBJECT_KIND_PERSON, 0), pcPerson(1162));
    EXPECT_EQ(m->args.pGetBase(OBJECT_KIND_PERSON, 2), pcPerson(1164));

    // Already granted: nothing more.
    quorfunc::AddHisakuCnt(static_cast<EHisaku>(2), static_cast<EForce>(0));
    EXPECT_EQ(uiGetCreatedMessageCount(), 1u);
}

TEST_F(HisakuDevTest, TotalRewardWithAMissingOfficerFlagsSilently) {
    NamePlans(60);
    AddRealm(0, 0, 3, 10, true);
    Person(1162);
    Person(1163);  // 1164 has no record
    SetParam(428, 1);
    // The first use already meets the threshold of 1. Flags are set by officer number and need no
    // record, but the message is dropped when one of its three officers is missing.
    quorfunc::AddHisakuCnt(static_cast<EHisaku>(2), static_cast<EForce>(0));
    EXPECT_TRUE(IsFlagged({1162, 1163, 1164}));
    EXPECT_EQ(uiGetCreatedMessageCount(), 0u);
}

TEST_F(HisakuDevTest, EveryPlanUsedOnceGrantsTheSevenOfficers) {
    NamePlans(4);  // plans 0..3 in the catalogue; plan 3 a counter-measure
    g_GameData.cGetHisakuElement()->pGetRecord(3)->Set<SHisakuSaveData::kType>(3);
    AddRealm(0, 0, 3, 10, true);
    // The order matters: the message must carry the officers in this same sequence, slot 0 holding
    // 1159 and slot 6 holding 1186.
    const std::initializer_list<int32_t> seven = {1159, 1160, 1161, 1226, 1191, 1231, 1186};
    for (const int32_t p : seven) {
        Person(p);
    }
    SetParam(428, 1000);
    quorfunc::AddHisakuCnt(static_cast<EHisaku>(0), static_cast<EForce>(0));
    quorfunc::AddHisakuCnt(static_cast<EHisaku>(1), static_cast<EForce>(0));
    EXPECT_FALSE(IsFlagged({1159}));
    // Cleared just before the deciding use, so that the journal holds only the calls made by the
    // grant.
    g_StandInJournal.Clear();
    quorfunc::AddHisakuCnt(static_cast<EHisaku>(2), static_cast<EForce>(0));
    EXPECT_TRUE(IsFlagged(seven)) << "the counter-measure need not be used";
    EXPECT_EQ(JournalNames(), std::vector<std::string>({"sndmgrPlaySE"}));
    EXPECT_EQ(Call(0).anArg[0], 23);
    EXPECT_EQ(Call(0).anArg[2], 3);
    ASSERT_EQ(uiGetCreatedMessageCount(), 1u);
    EXPECT_EQ(uiMessage(0), 5173u);
    const SCreatedMessage* m = pGetCreatedMessage(0);
    int32_t slot = 0;
    for (const int32_t p : seven) {
        EXPECT_EQ(m->args.pGetBase(OBJECT_KIND_PERSON, slot++), pcPerson(p)) << p;
    }
    g_StandInJournal.Clear();
    quorfunc::AddHisakuCnt(static_cast<EHisaku>(2), static_cast<EForce>(0));
    EXPECT_EQ(g_StandInJournal.uiGetCount(), 0u) << "granted once";
}

// ---- scheme points ----

class KeiryakuPointTest : public CDomesticTest {
protected:
    // Cities 3 and 4 both get four building slots, which lets a test place offices in each and
    // check that they are kept apart.
    void SetUp() override {
        CDomesticTest::SetUp();
        AddRealm(0, 0, 3, 10);
        AddCity(4, 0, 10);
        Rebuild();
        Slots(3, 4);
        Slots(4, 4);
    }
    // Slot k of city c: a stratagem office at level lvl, worked by officer p of intelligence iq who stands
    // in a scheme unit.
    void Office(int32_t c, int32_t slot, int32_t lvl, int32_t p, int32_t iq, int32_t status = HOUSE_STATUS_COMPLETED) {
        // An office yields points only with all of this in place: a finished building, an officer
        // assigned to it, and that officer in a scheme unit. The officer's number doubles as the
        // unit number, so different officers never share a unit.
        CHouse* house = PutHouse(c, slot, kKeiryakufu, lvl, status);
        Officer(p, 0, c).Abilities(50, 50, iq, 50);
        Work(p, house);
        Unit(p, kCmdKeiryaku, c, {p});
    }
    // Takes a plain number so that tests can also pass cities that do not exist, such as 40 or -1.
    static void Points(int32_t c, int32_t& points, int32_t& skillPoints) {
        quorfunc::CalcKeiryakuPoint(static_cast<ECity>(c), points, skillPoints);
    }
};

TEST_F(KeiryakuPointTest, OfficesProduceByLevelAndRelatedValue) {
    // Points are (level + 1) x intelligence / 80, rounded down and at least 1. Skill points are
    // level x 20 + intelligence, and stay 0 without skill 19: level 5 with 100 gives 600 / 80 = 7
    // and 100 + 100 = 200.
    struct SCase {
        int32_t level, iq;
        bool skill19;
        int32_t points, skillPoints;
    };
    const SCase cases[] = {
        {1, 30, false, 1, 0},     // (2 x 30) / 80 = 0, raised to 1
        {1, 80, false, 2, 0},     // 160 / 80
        {3, 100, false, 5, 0},    // 400 / 80
        {5, 99, false, 7, 0},     // 594 / 80 = 7
        {2, 70, true, 2, 110},    // 210 / 80 = 2; 2 x 20 + 70
        {5, 100, true, 7, 200},
    };
    for (const SCase& c : cases) {
        Office(3, 0, c.level, 20, c.iq);
        // Written in both directions because officer 20 serves every case and would otherwise keep
        // the skill from an earlier one.
        Person(20).Skill(19, c.skill19 ? 1 : 0);
        int32_t points = -1;
        int32_t skillPoints = -1;
        Points(3, points, skillPoints);
        EXPECT_EQ(points, c.points) << "level " << c.level << " value " << c.iq;
        EXPECT_EQ(skillPoints, c.skillPoints) << "level " << c.level << " value " << c.iq;
    }
}

TEST_F(KeiryakuPointTest, OnlyWorkingFinishedOfficesOfTheCityCount) {
    Office(3, 0, 2, 20, 80);                           // 3
    Office(3, 1, 1, 21, 80, HOUSE_STATUS_BUILDING);    // still being built
    Office(3, 2, 3, 22, 80);                           // its worker left the unit
    // Moves the officer from the unit back into the city after Office has set everything up. If
    // this office counted it would add 4 x 80 / 80 = 4 points to the expected 3.
    Person(22).Location(3);
    PutHouse(3, 3, 0, 5);                              // a market
    Office(4, 0, 5, 23, 80);                           // another city's office
    int32_t points = 0;
    int32_t skillPoints = 0;
    Points(3, points, skillPoints);
    EXPECT_EQ(points, 3);
    Points(4, points, skillPoints);
    EXPECT_EQ(points, 6);
    // Both start at 9 so that the zeros for the non-existent city 40 must have been written by the
    // call.
    points = skillPoints = 9;
    Points(40, points, skillPoints);
    EXPECT_EQ(points, 0);
    EXPECT_EQ(skillPoints, 0);
    Points(-1, points, skillPoints);
    EXPECT_EQ(points, 0);
}

TEST_F(KeiryakuPointTest, AnOversizedSlotCountStaysInsideTheCity) {
    // City 3 claims 15 slots; slots 12..14 would be city 4's first houses.
    Office(4, 0, 5, 23, 80);
    Office(4, 1, 5, 24, 80);
    // With twelve houses to a city, slots 12 and 13 of city 3 are the two offices just placed in
    // city 4. Each is worth 6 points, so reading past the city's own houses would show up as a
    // result other than 0.
    Slots(3, 15);
    int32_t points = -1;
    int32_t skillPoints = -1;
    Points(3, points, skillPoints);
    EXPECT_EQ(points, 0);
    // The last city's slots never reach past the table either.
    Slots(39, 15);
    AddCity(39, 0, 10);
    Points(39, points, skillPoints);
    EXPECT_EQ(points, 0);
}

}  // namespace
