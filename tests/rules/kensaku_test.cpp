// Proposals for the active secret plan: the proposers a district puts forward (with a fixed seed,
// negative seeds included), the kind chosen for each, the plans' situation tests, probabilities,
// costs and powers, and the officers plans 0 and 1 aim at.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <vector>

#include "gamedata/hisaku.h"
#include "realm_fixture.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_kensaku.h"

namespace {

using realm_test::CRealmTest;
using realm_test::kNone;
using V = std::vector<int32_t>;

constexpr SRawField kCost0Field = RawSignedBits(112, 23, 8);
constexpr int32_t kShinsan = 18;

// Force 0 (sovereign 10, affinity 0) rules district 0 with cities 3 and 4; force 1 (sovereign 11)
// holds cities 6 (bordering 3 and 4) and 8 (bordering only 6); force 2 (sovereign 12) holds city 9,
// bordering 3. City 7 is nobody's.
class KensakuTest : public CRealmTest {
protected:
    void SetUp() override {
        CRealmTest::SetUp();
        SetParam(40, 6);
        SetParam(41, 60);
        SetParam(42, 90);
        SetParam(517, 10);
        SetParam(518, 80);
        SetParam(821, 50);
        SetParam(822, 100);
        SetParam(823, 150);
        SetParam(379, 20);
        SetParam(334, 3);
        AddRealm(0, 0, 3, 10).Abilities(50, 50, 50, 50).Affinity(0);
        AddCity(4, 0, 10);
        AddRealm(1, 1, 6, 11).Affinity(60).Giri(9);
        AddCity(8, 1, 11);
        AddRealm(2, 2, 9, 12);
        AddCity(7, -1);
        Link(3, 4);
        Link(3, 6);
        Link(4, 6);
        Link(6, 8);
        Link(3, 9);
        Link(4, 7);
        Rebuild();
    }

    // Plan h named, with its proposal skill (-1 none), flags, term, points and own-proposal cost.
    static void PutPlan(int32_t h, int32_t skill, int32_t flags = 0, int32_t term = 24, int32_t point = 30,
                        int32_t cost0 = 40) {
        SHisakuSaveData* r = g_GameData.cGetHisakuElement()->pGetRecord(static_cast<uint32_t>(h));
        r->Set<SHisakuSaveData::kNumber>(h);
        r->pbyGet<SHisakuSaveData::kName>()[0] = 'H';
        r->Set<SHisakuSaveData::kKensakuSkill>(skill);
        r->Set<SHisakuSaveData::kKensakuFlag>(flags);
        r->Set<SHisakuSaveData::kTerm>(term);
        r->Set<SHisakuSaveData::kPoint>(point);
        r->Set<kCost0Field>(cost0);
    }
    static EHisaku Plan(int32_t h) { return static_cast<EHisaku>(h); }
    static EPerson P(int32_t p) { return static_cast<EPerson>(p); }

    struct SProposal {
        int32_t count = 0;
        EPerson officers[3] = {P(-1), P(-1), P(-1)};
        EKensakuKind kinds[3] = {KENSAKU_KIND_NONE, KENSAKU_KIND_NONE, KENSAKU_KIND_NONE};
        int32_t probs[3] = {};
        int32_t costs[3] = {};
        int32_t powers[3] = {};
        V Officers() const { return V(officers, officers + count); }
    };
    static SProposal Propose(int32_t district, int32_t seed, int32_t plan = -1) {
        SProposal s;
        cmdctrl_util::GetAbleToKensaku(static_cast<EDistrict>(district), seed, s.count, s.officers, s.kinds, s.probs,
                                       s.costs, s.powers, Plan(plan));
        return s;
    }
};

TEST_F(KensakuTest, BaseProbabilityAndProposalValue) {
    struct Case {
        int32_t intelligence;
        bool shinsan;
        int32_t prob, value;
    };
    const Case cases[] = {
        {60, false, 50, 60},   // below 69 counts as 69: 69 x 69 / 95
        {69, false, 50, 69},
        {90, false, 85, 90},
        {96, false, 98, 96},   // 97 + 1 above 95
        {100, false, 100, 100},  // 105 + 5, shown as 100
        {80, true, 77, 90},    // 67 + parameter 517
        {127, true, 100, 137},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.intelligence << (c.shinsan ? " with skill 18" : ""));
        Officer(20, 0, 3).Abilities(50, 50, c.intelligence, 50).Skill(kShinsan, c.shinsan ? 1 : 0);
        EXPECT_EQ(cmdctrl_util::nGetKensakuProb(pcPerson(20)), c.prob);
        EXPECT_EQ(cmdctrl_util::ProtectPersonValue(pcPerson(20)), c.value);
    }
    EXPECT_EQ(cmdctrl_util::nGetKensakuProb(nullptr), 0);
    EXPECT_EQ(cmdctrl_util::ProtectPersonValue(nullptr), 0);
}

TEST_F(KensakuTest, PointCostByKindAndIntelligence) {
    struct Case {
        int32_t intelligence, cost0, point;
        int32_t kind0, kind1, kind2, other;
    };
    // q = (intelligence - 80) x 50 / 100; kind 1 scales the points by 100 %, kind 2 by 150 %.
    const Case cases[] = {
        {100, 40, 30, 30, 20, 35, 35},
        {60, 40, 30, 50, 40, 55, 55},
        {80, 5, 30, 10, 30, 45, 45},      // the own proposal costs at least 10
        {60, 200, 30, 100, 40, 55, 100},  // and at most 100
        {127, 40, 10, 17, 10, 10, 17},    // kinds 1 and 2 at least 10
        {81, 40, 7, 40, 10, 10, 40},      // q = 0 (truncated)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "intelligence " << c.intelligence << " cost " << c.cost0 << " points "
                                        << c.point);
        PutPlan(4, -1, 0, 24, c.point, c.cost0);
        Officer(20, 0, 3).Abilities(50, 50, c.intelligence, 50);
        EXPECT_EQ(cmdctrl_util::nCalcKensakuShouhiPoint(P(20), Plan(4), KENSAKU_KIND_HISAKU), c.kind0);
        EXPECT_EQ(cmdctrl_util::nCalcKensakuShouhiPoint(P(20), Plan(4), KENSAKU_KIND_NORMAL), c.kind1);
        EXPECT_EQ(cmdctrl_util::nCalcKensakuShouhiPoint(P(20), Plan(4), KENSAKU_KIND_EXTRA), c.kind2);
        EXPECT_EQ(cmdctrl_util::nCalcKensakuShouhiPoint(P(20), Plan(4), KENSAKU_KIND_NONE), c.other);
    }
    EXPECT_EQ(cmdctrl_util::nCalcKensakuShouhiPoint(P(-1), Plan(4), KENSAKU_KIND_NORMAL), 0);
    EXPECT_EQ(cmdctrl_util::nCalcKensakuShouhiPoint(P(20), Plan(-1), KENSAKU_KIND_NORMAL), 0);
    EXPECT_EQ(cmdctrl_util::nCalcKensakuShouhiPoint(P(20), Plan(60), KENSAKU_KIND_NORMAL), 0);
    EXPECT_EQ(cmdctrl_util::nCalcKensakuShouhiPoint(P(20), Plan(59), KENSAKU_KIND_NORMAL), 0);  // nameless
}

TEST_F(KensakuTest, ProposalValuesByPlanAndKind) {
    struct Case {
        int32_t plan, intelligence, term;
        EKensakuKind kind;
        int32_t prob, power;
    };
    // p0 = 67 for intelligence 80, 50 for 69; power -1 means not written.
    const Case cases[] = {
        {0, 80, 24, KENSAKU_KIND_HISAKU, 67, -1},
        {4, 80, 24, KENSAKU_KIND_HISAKU, 67, -1},
        {23, 80, 24, KENSAKU_KIND_HISAKU, 67, -1},
        {1, 80, 24, KENSAKU_KIND_HISAKU, 44, -1},   // two thirds
        {8, 80, 24, KENSAKU_KIND_HISAKU, 44, -1},
        {22, 80, 24, KENSAKU_KIND_HISAKU, 44, -1},
        {2, 80, 24, KENSAKU_KIND_HISAKU, 100, -1},  // 100 of 150 %
        {5, 69, 24, KENSAKU_KIND_HISAKU, 75, -1},
        {3, 80, 24, KENSAKU_KIND_HISAKU, 33, -1},   // half
        {1, 80, 24, KENSAKU_KIND_NORMAL, 67, 1},
        {6, 80, 24, KENSAKU_KIND_NORMAL, 67, 1},
        {21, 80, 24, KENSAKU_KIND_NORMAL, 67, 3},
        {4, 50, 24, KENSAKU_KIND_NORMAL, 50, 3},    // 24 / 6 - 1 below parameter 41
        {4, 70, 24, KENSAKU_KIND_NORMAL, 51, 4},
        {4, 95, 24, KENSAKU_KIND_NORMAL, 95, 5},    // one more from parameter 42
        {4, 50, 6, KENSAKU_KIND_NORMAL, 50, 1},     // at least 1
        {4, 80, 24, KENSAKU_KIND_EXTRA, 67, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "plan " << c.plan << " kind " << c.kind << " intelligence "
                                        << c.intelligence);
        PutPlan(c.plan, 7, 0, c.term, 30, 40);
        Officer(20, 0, 3).Abilities(50, 50, c.intelligence, 50);
        int32_t power = -1;
        int32_t prob = -1;
        int32_t cost = -1;
        cmdctrl_util::SetKensakuPower(pcForce(0), P(20), c.kind, power, prob, cost, Plan(c.plan));
        EXPECT_EQ(prob, c.prob);
        EXPECT_EQ(power, c.power);
        EXPECT_EQ(cost, cmdctrl_util::nCalcKensakuShouhiPoint(P(20), Plan(c.plan), c.kind));
    }
    // The force's active plan stands in for -1; nothing without force, plan, officer or kind.
    PutPlan(21, 7);
    pcForce(0)->SetHisakuActive(Plan(21));
    int32_t power = -1;
    int32_t prob = -1;
    int32_t cost = -1;
    cmdctrl_util::SetKensakuPower(pcForce(0), P(20), KENSAKU_KIND_NORMAL, power, prob, cost, Plan(-1));
    EXPECT_EQ(power, 3);
    power = prob = cost = -1;
    cmdctrl_util::SetKensakuPower(nullptr, P(20), KENSAKU_KIND_NORMAL, power, prob, cost, Plan(21));
    cmdctrl_util::SetKensakuPower(pcForce(0), P(-1), KENSAKU_KIND_NORMAL, power, prob, cost, Plan(21));
    cmdctrl_util::SetKensakuPower(pcForce(0), P(20), KENSAKU_KIND_NORMAL, power, prob, cost, Plan(59));  // nameless
    cmdctrl_util::SetKensakuPower(pcForce(0), P(20), KENSAKU_KIND_NONE, power, prob, cost, Plan(21));
    EXPECT_EQ(power, -1);
    EXPECT_EQ(prob, -1);
    EXPECT_EQ(cost, -1);
}

TEST_F(KensakuTest, KindByFreeKindsSkillsAndFlags) {
    PutPlan(4, 7, 0);      // a skill, no flags
    PutPlan(10, -1, 0);    // no skill
    PutPlan(11, -1, 1);    // flags set
    Officer(20, 0, 3).Skill(7, 1);
    Officer(21, 0, 3).Skill(kShinsan, 1);
    Officer(22, 0, 3).Skill(7, 1).Skill(kShinsan, 1);
    Officer(23, 0, 3);
    struct Case {
        int32_t person, plan;
        EKensakuKind taken;  // the kind another proposer holds already
        int32_t allowRepeat;
        EKensakuKind want;
    };
    const EKensakuKind none = KENSAKU_KIND_NONE;
    const Case cases[] = {
        {20, 4, none, 0, KENSAKU_KIND_HISAKU},
        {22, 4, none, 0, KENSAKU_KIND_HISAKU},
        {20, 4, KENSAKU_KIND_HISAKU, 0, KENSAKU_KIND_NORMAL},  // taken: falls back to the ordinary
        {20, 4, KENSAKU_KIND_HISAKU, 1, KENSAKU_KIND_HISAKU},  // unless repeats are allowed
        {20, 10, none, 0, KENSAKU_KIND_NORMAL},                // never kind 0 without the plan's skill
        {21, 4, none, 0, KENSAKU_KIND_NORMAL},
        {21, 11, KENSAKU_KIND_NORMAL, 0, KENSAKU_KIND_EXTRA},  // skill 18 and flags
        {21, 10, KENSAKU_KIND_NORMAL, 0, none},                // no flags: the kind stays as it was
        {21, 10, KENSAKU_KIND_NORMAL, 1, KENSAKU_KIND_NORMAL},
        {23, 4, none, 0, KENSAKU_KIND_NORMAL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "officer " << c.person << " plan " << c.plan << " taken " << c.taken);
        const EKensakuKind kinds[3] = {c.taken, none, none};
        EKensakuKind kind = none;
        cmdctrl_util::SetKensakuKind(pcDistrict(0), pcForce(0), P(c.person), kinds, kind, c.allowRepeat,
                                     Plan(c.plan));
        EXPECT_EQ(kind, c.want);
    }
    // Without skill 18, the alternative kind is a keyed draw against 50.
    const EKensakuKind kinds[3] = {KENSAKU_KIND_NORMAL, none, none};
    EKensakuKind kind = none;
    cmdctrl_util::SetKensakuKind(pcDistrict(0), pcForce(0), P(23), kinds, kind, 0, Plan(11));
    EXPECT_EQ(kind, quorfunc::RandI(100, 10, 0, 0, 0) < 50 ? KENSAKU_KIND_EXTRA : none);

    // A missing officer clears the kind; a missing force or plan leaves it.
    kind = KENSAKU_KIND_EXTRA;
    cmdctrl_util::SetKensakuKind(pcDistrict(0), pcForce(0), P(-1), kinds, kind, 0, Plan(4));
    EXPECT_EQ(kind, none);
    kind = KENSAKU_KIND_EXTRA;
    cmdctrl_util::SetKensakuKind(pcDistrict(0), nullptr, P(20), kinds, kind, 0, Plan(4));
    cmdctrl_util::SetKensakuKind(pcDistrict(0), pcForce(0), P(20), kinds, kind, 0, Plan(-1));
    EXPECT_EQ(kind, KENSAKU_KIND_EXTRA);
}

TEST_F(KensakuTest, OwnProposalOnlyWhenThePlansSituationHolds) {
    struct Case {
        int32_t plan;
        bool before;
        std::function<void()> arrange;
    };
    auto target = [] { pcForce(0)->SetHisakuTargetForce(static_cast<EForce>(1)); };
    const Case cases[] = {
        {3, false, [] { pcCity(4)->SetWoundSoldier(10); }},
        {5, false, [] { pcDistrict(0)->SetGold(10000); }},
        {9, false, [this] { Person(21).Serve(0, 4).Chuusei(99); }},
        {2, false,
         [target] {
             target();
             SCitySaveData* r = g_GameData.cGetCityElement()->pGetRecord(6);
             r->Set<SCitySaveData::kBarrier>(10);
         }},
        {6, false, [target] { target(); pcCity(6)->SetSoldier(100); }},
        {20, false, [target] { target(); pcCity(6)->SetSoldier(100); }},
        {0, false, [this] { Person(30).Mibun(kMibunMihakken).Location(6).Affinity(5); }},
        {1, false, [this, target] { target(); Officer(40, 1, 6).Giri(2).Chuusei(50); }},
        {7, true, [] {}},  // another force exists: friendship is always below 9999
        {4, true, [] {}},
        {25, true, [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "plan " << c.plan);
        TearDown();
        SetUp();
        PutPlan(c.plan, 7);
        Officer(20, 0, 3).Skill(7, 1);
        Rebuild();
        const EKensakuKind kinds[3] = {KENSAKU_KIND_NONE, KENSAKU_KIND_NONE, KENSAKU_KIND_NONE};
        EKensakuKind kind = KENSAKU_KIND_NONE;
        cmdctrl_util::SetKensakuKind(pcDistrict(0), pcForce(0), P(20), kinds, kind, 0, Plan(c.plan));
        EXPECT_EQ(kind, c.before ? KENSAKU_KIND_HISAKU : KENSAKU_KIND_NORMAL);
        c.arrange();
        Rebuild();
        kind = KENSAKU_KIND_NONE;
        cmdctrl_util::SetKensakuKind(pcDistrict(0), pcForce(0), P(20), kinds, kind, 0, Plan(c.plan));
        EXPECT_EQ(kind, KENSAKU_KIND_HISAKU);
    }
}

// Plan 9 reads the loyalty as the officer columns show it: a son of the sovereign of loyalty 50 shows
// none, so he does not make the situation; an officer of no kin does.
TEST_F(KensakuTest, PlanNineCountsNoKinOfTheSovereign) {
    PutPlan(9, 7);
    Officer(20, 0, 3).Skill(7, 1);
    Officer(21, 0, 3).Father(10).Chuusei(50);
    Rebuild();
    const EKensakuKind kinds[3] = {KENSAKU_KIND_NONE, KENSAKU_KIND_NONE, KENSAKU_KIND_NONE};
    EKensakuKind kind = KENSAKU_KIND_NONE;
    cmdctrl_util::SetKensakuKind(pcDistrict(0), pcForce(0), P(20), kinds, kind, 0, Plan(9));
    EXPECT_EQ(kind, KENSAKU_KIND_NORMAL);
    Officer(22, 0, 3).Chuusei(50);
    Rebuild();
    kind = KENSAKU_KIND_NONE;
    cmdctrl_util::SetKensakuKind(pcDistrict(0), pcForce(0), P(20), kinds, kind, 0, Plan(9));
    EXPECT_EQ(kind, KENSAKU_KIND_HISAKU);
}

// Officers 20..24 serve in district 0 beside the sovereign (intelligence 50): 20 (95), 21 (90),
// 22 (85), 23 (70), 24 (60). Plan 4 has no skill, so nobody is chosen for it.
class ProposerTest : public KensakuTest {
protected:
    void SetUp() override {
        KensakuTest::SetUp();
        PutPlan(4, -1);
        pcForce(0)->SetHisakuActive(Plan(4));
        const int32_t intelligence[] = {95, 90, 85, 70, 60};
        for (int32_t i = 0; i < 5; ++i) {
            Officer(20 + i, 0, i % 2 == 0 ? 3 : 4).Abilities(50, 50, intelligence[i], 50).Affinity(0);
        }
        Rebuild();
    }
};

TEST_F(ProposerTest, ProposersByFixedSeedIncludingNegativeSeeds) {
    struct Case {
        int32_t bar, seed;
        V want;
    };
    const Case cases[] = {
        // Above parameter 518 (80) stand 21 and 22: seed mod 2 picks among them.
        {80, 0, {20, 21, 22}},
        {80, 3, {20, 22, 21}},
        {80, -3, {20, 22, 21}},  // a negative seed picks by its non-negative remainder
        {80, -2, {20, 21, 22}},
        {80, INT_MIN, {20, 21, 22}},
        // Nobody above 100: seed mod 5 among [21, 22, 23, 24, 10], then mod 4 among the rest.
        {100, 7, {20, 23, 10}},
        {100, -1, {20, 10, 24}},
        {100, -6, {20, 10, 23}},
        {100, INT_MAX, {20, 23, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bar " << c.bar << " seed " << c.seed);
        SetParam(518, c.bar);
        const SProposal s = Propose(0, c.seed);
        EXPECT_EQ(s.Officers(), c.want);
        // No skill 18, no plan skill, no flags: every proposer makes the ordinary proposal.
        for (int32_t i = 0; i < s.count; ++i) {
            EXPECT_EQ(s.kinds[i], KENSAKU_KIND_NORMAL);
            EXPECT_EQ(s.probs[i], cmdctrl_util::nGetKensakuProb(pcPerson(s.officers[i])));
            EXPECT_EQ(s.costs[i], cmdctrl_util::nCalcKensakuShouhiPoint(s.officers[i], Plan(4), KENSAKU_KIND_NORMAL));
            EXPECT_GE(s.powers[i], 1);
        }
    }
}

TEST_F(ProposerTest, ProposalOrderBreaksTiesByAffinityThenNumber) {
    // 25 equals 20's intelligence but stands closer to the sovereign's affinity; skill 18 raises 24
    // above both (60 + 40).
    Officer(25, 0, 3).Abilities(50, 50, 95, 50).Affinity(145);
    Person(20).Affinity(30);
    Rebuild();
    SetParam(518, 200);
    EXPECT_EQ(Propose(0, 0).officers[0], 25);
    SetParam(517, 40);
    Person(24).Skill(kShinsan, 1);
    EXPECT_EQ(Propose(0, 0).officers[0], 24);
}

TEST_F(ProposerTest, FewCandidatesAndMissingPieces) {
    // Only the sovereign and one officer can take orders.
    for (int32_t p = 21; p <= 24; ++p) {
        Person(p).Mibun(kMibunZaiya).District(-1);
    }
    Rebuild();
    SProposal s = Propose(0, 5);
    EXPECT_EQ(s.Officers(), (V{20, 10}));

    AddRealm(3, 5, 12 + 10, 13);  // a one-officer force
    PutPlan(6, -1);
    pcForce(3)->SetHisakuActive(Plan(6));
    Rebuild();
    EXPECT_EQ(Propose(5, -7).Officers(), (V{13}));

    pcForce(0)->SetHisakuActive(Plan(-1));
    EXPECT_EQ(Propose(0, 1).count, 0);               // no plan
    EXPECT_EQ(Propose(0, 1, 4).Officers().size(), 2u);  // unless the caller names one
    EXPECT_EQ(Propose(7, 1, 4).count, 0);            // a district without force
    EXPECT_EQ(Propose(-1, 1, 4).count, 0);
}

TEST_F(ProposerTest, OwnProposalGoesToTheOfficerWithThePlansSkill) {
    // Plan 4 now asks for skill 7, which 23 and 24 have; one of them is proposer 1 unless the turn's
    // draw against 100 says otherwise. Whoever has the skill takes kind 0; 20 takes kind 1, and one
    // without the skill after him (no free kind, no flags) kind 1 again.
    PutPlan(4, 7);
    Person(23).Skill(7, 1);
    Person(24).Skill(7, 1);
    SetParam(518, 200);
    const SProposal s = Propose(0, 1);
    ASSERT_EQ(s.count, 3);
    if (quorfunc::RandI(100, 0, 0, 0, 0) < 100) {
        // [23, 24]: seed 1 picks 24; then seed 1 among [21, 22, 23, 10] picks 22.
        EXPECT_EQ(s.Officers(), (V{20, 24, 22}));
        EXPECT_EQ(s.kinds[1], KENSAKU_KIND_HISAKU);
        EXPECT_EQ(s.kinds[2], KENSAKU_KIND_NORMAL);
    } else {
        // Nobody is chosen for the skill: seed 1 among [21, 22, 23, 24, 10], then among [21, 23, 24, 10].
        EXPECT_EQ(s.Officers(), (V{20, 22, 23}));
        EXPECT_EQ(s.kinds[1], KENSAKU_KIND_NORMAL);
        EXPECT_EQ(s.kinds[2], KENSAKU_KIND_HISAKU);
    }
    EXPECT_EQ(s.kinds[0], KENSAKU_KIND_NORMAL);
}

TEST_F(KensakuTest, RemoteSearchFindsAnUndiscoveredOfficerNearTheSovereign) {
    // Candidates: undiscovered, affinity within 20 of the sovereign's (0), in a city whose owner
    // has a sovereign (11, affinity 60) they neither match nor favour.
    struct SSpec {
        int32_t person, city, affinity, best;
    };
    const SSpec valid[] = {{30, 6, 5, 70}, {31, 6, 10, 90}, {32, 9, 140, 80}, {33, 8, 15, 60},
                           {34, 6, 1, 85}, {35, 3, 20, 75}};
    for (const SSpec& s : valid) {
        Person(s.person).Mibun(kMibunMihakken).Location(s.city).Affinity(s.affinity).Abilities(s.best, 10, 10, 10);
    }
    Person(12).Affinity(100);
    // Not candidates.
    Person(40).Mibun(kMibunMihakken).Location(6).Affinity(30).Abilities(99, 10, 10, 10);  // too far
    Person(41).Mibun(kMibunMihakken).Location(6).Affinity(5).Abilities(99, 10, 10, 10).Hate(0, 10);
    Person(42).Mibun(kMibunMihakken).Location(6).Affinity(5).Abilities(99, 10, 10, 10).Put<SPersonSaveData::kRefusalForce>(0);
    Person(43).Mibun(kMibunMihakken).Location(7).Affinity(5).Abilities(99, 10, 10, 10);   // nobody's city
    Person(44).Mibun(kMibunMihakken).Location(6).Affinity(60).Abilities(99, 10, 10, 10);  // far from the sovereign
    Person(45).Mibun(kMibunMihakken).Location(6).Affinity(5).Abilities(99, 10, 10, 10).Favorite(0, 11);
    Person(46).Mibun(kMibunZaiya).Location(6).Affinity(5).Abilities(99, 10, 10, 10);
    Person(47).Mibun(kMibunMihakken).Location(3).Affinity(0).Abilities(99, 10, 10, 10);  // matches the owner 10
    Rebuild();
    // By best ability: 31 (90), 34 (85), 32 (80), 35 (75), 30 (70), 33 (60); the draw is among five.
    const V order = {31, 34, 32, 35, 30};
    const int32_t pick = quorfunc::RandI(4, 10, 0, 0, 0);
    EXPECT_EQ(cmdctrl_util::eGetEnakakuTansakuPerson(pcForce(0)), order[static_cast<size_t>(pick)]);

    // With one candidate the draw has nothing to choose.
    for (int32_t p : {30, 32, 33, 34, 35}) {
        Person(p).Mibun(kMibunZaiya);
    }
    EXPECT_EQ(cmdctrl_util::eGetEnakakuTansakuPerson(pcForce(0)), 31);
    Person(31).Mibun(kMibunZaiya);
    EXPECT_EQ(cmdctrl_util::eGetEnakakuTansakuPerson(pcForce(0)), kNone);
    EXPECT_EQ(cmdctrl_util::eGetEnakakuTansakuPerson(nullptr), kNone);
}

TEST_F(KensakuTest, PlanOneRecruitmentAimsAtEnemyOfficersNextToTheForce) {
    pcForce(0)->SetHisakuTargetForce(static_cast<EForce>(1));
    Officer(40, 1, 6).Giri(2).Chuusei(50).Abilities(90, 10, 10, 10);
    Officer(41, 1, 6).Giri(3).Chuusei(50).Abilities(99, 10, 10, 10);   // righteous
    Officer(42, 1, 6).Giri(0).Chuusei(100).Abilities(99, 10, 10, 10);  // loyal
    Officer(43, 1, 8).Giri(0).Chuusei(0).Abilities(99, 10, 10, 10);    // not next to force 0
    Officer(44, 2, 9).Giri(0).Chuusei(0).Abilities(99, 10, 10, 10);    // not the target force
    Officer(45, 1, 6).Giri(1).Chuusei(99).Abilities(70, 10, 10, 10);
    Person(46).Mibun(kMibunZaiya).Location(3).Abilities(99, 10, 10, 10);  // free, no force
    Rebuild();
    // City 6 borders both of force 0's cities: [40, 40, 45, 45] after the sort.
    const V order = {40, 40, 45, 45};
    const int32_t pick = quorfunc::RandI(3, 0, 0, 0, 0);
    EXPECT_EQ(cmdctrl_util::eGetTeigiriTouyouPerson(pcForce(0)), order[static_cast<size_t>(pick)]);

    Person(40).Chuusei(100);
    EXPECT_EQ(cmdctrl_util::eGetTeigiriTouyouPerson(pcForce(0)), 45);
    pcForce(0)->SetNoWarfare(1, 3);  // a truce: no enemy
    EXPECT_EQ(cmdctrl_util::eGetTeigiriTouyouPerson(pcForce(0)), kNone);
    pcForce(0)->SetNoWarfare(1, 0);
    pcForce(0)->SetHisakuTargetForce(static_cast<EForce>(-1));
    EXPECT_EQ(cmdctrl_util::eGetTeigiriTouyouPerson(pcForce(0)), kNone);
    EXPECT_EQ(cmdctrl_util::eGetTeigiriTouyouPerson(nullptr), kNone);
}

}  // namespace
