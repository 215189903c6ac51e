// The recruitment-and-search decision: the delegation gate, the release of a crowded city's staff
// (not while the talent-seeking plan runs), the search for undiscovered officers and for gold, the
// construction of a talent facility where a city has none, what the assignment commit does, and the
// reason for the talent-seeking plan as the plain search over the realm's officers finds it.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "ai_realm_fixture.h"
#include "gamedata/adjust_param.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/house.h"
#include "hisaku_points_support.h"
#include "rules/quorfunc_kensaku.h"
#include "rules/quorfunc_recruit.h"
#include "rules/realm_lookup.h"
#include "strategy/ai/strategy_touyou_tansaku_algo.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/commands/strategy_haizoku_zinzai_cmd_ctrl.h"

namespace touyou_tansaku_algo_test {

using ai_realm_fixture::CAiRealmTest;
using V = std::vector<int32_t>;

// Force 1's district 2: cities 3, 4 and 6; city 3 keeps its search office (slot 6, level 5) and holds
// every officer of the district.
constexpr int32_t kDistrict = 2;
constexpr int32_t kCity = 3;
constexpr int32_t kTalentSlot = 6;
constexpr int32_t kTalentHouse = kCity * 12 + kTalentSlot;
constexpr int32_t kHidden = 60;  // an undiscovered officer
const char* const kAssign = "CStrategyHaizokuZinzaiCmdCtrl::PostProcess";
const char* const kBuild = "CStrategyKensetsuCmdCtrl::PostProcess";

class CTouyouTansakuAlgoTest : public CAiRealmTest {
protected:
    void SetUp() override {
        CAiRealmTest::SetUp();
        SetParam(150, 100);  // no city is crowded
        // Only city 3 keeps its search office.
        for (const int32_t c : {4, 6}) {
            const uint32_t house = static_cast<uint32_t>(c * 12 + kTalentSlot);
            g_GameData.cGetHouseElement()->pGetRecord(house)->Set<SHouseSaveData::kDesign>(-1);
        }
        // Cities 4 and 6 have nobody to send: their officers stand in city 3.
        Person(23).Location(kCity);
        Person(24).Location(kCity);
        RebuildAll();
    }
    bool bRun() { return bRunDecision(COMMAND_ALGO_TOUYOU_TANSAKU, kDistrict); }
    // An undiscovered officer in city c.
    void Hidden(int32_t c) {
        Person(kHidden).Mibun(kMibunMihakken).Location(c).Born(180).Abilities(50, 50, 50, 50);
        RebuildAll();
    }
    // The names of the commits made.
    static std::vector<std::string> Names() { return CommitNames(); }
    // A fresh realm in month 11 where officer 20 can launch plan 0 of the force's plans (the search
    // skill held by officer 5's plan when proposer), the force holding the points.
    void StartPlanZero(bool proposer, int32_t points) {
        TearDown();
        SetUp();
        Turn(11);
        hisaku_points_support::PutPlan(0, HISAKU_TYPE_OWN, 50, 6, proposer ? 5 : -1);
        Person(20).Hisaku(0, 0);
        pcForce(1)->SetHisaku(0, static_cast<EHisaku>(0));
        pcForce(1)->SetHisakuPoint(points);
        SetParam(712, 1000);
    }
    // Every officer 0..99 of ordinary abilities and without a skill.
    void MakeOrdinary() {
        for (int32_t p = 0; p < 100; ++p) {
            if (pcPerson(p)->IsDataValid()) {
                realm_test::CPersonBuilder b = Person(p).Abilities(40, 40, 40, 40);
                for (uint32_t s = 0; s < CPerson::kSkillNum; ++s) {
                    b.Skill(s, 0);
                }
            }
        }
    }
};

TEST_F(CTouyouTansakuAlgoTest, UndiscoveredOfficerNearbyStaffsTheSearchOffice) {
    Hidden(kCity);
    ASSERT_TRUE(bRun());
    ASSERT_EQ(Names(), std::vector<std::string>{kAssign});
    const V fields = CommitFields(0);
    ASSERT_EQ(fields.size(), 5u);
    EXPECT_EQ(fields[0], kTalentHouse);
    EXPECT_NE(fields[1], -1);
    EXPECT_EQ(pcPerson(fields[1])->eGetLocationCity(), kCity);
    // The officer now works there: a second run leaves him.
    g_CommitJournal.Clear();
    ASSERT_TRUE(bRun());
    EXPECT_EQ(g_CommitJournal.uiCountOf(kAssign), 0u);
}

TEST_F(CTouyouTansakuAlgoTest, CityWithoutSearchOfficeBuildsOne) {
    g_GameData.cGetHouseElement()->pGetRecord(kTalentHouse)->Set<SHouseSaveData::kDesign>(-1);
    RebuildAll();
    Hidden(kCity);
    ASSERT_TRUE(bRun());
    ASSERT_EQ(Names(), std::vector<std::string>{kBuild});
    EXPECT_EQ(CommitFields(0), (V{-1, kTalentHouse, 30}));
}

// A city with tuning parameter 150 officers on duty releases its staff, unless plan 0 runs.
TEST_F(CTouyouTansakuAlgoTest, CrowdedCityReleasesItsStaffUnlessPlanZeroRuns) {
    for (const int32_t plan : {-1, 0}) {
        SCOPED_TRACE(plan);
        TearDown();
        SetUp();
        SStrategyHaizokuZinzaiCmdParam seat;
        seat.pHouse = pcHouse(kCity, kTalentSlot);
        seat.pPerson = pcPerson(21);
        CStrategyHaizokuZinzaiCmdCtrl::PostProcess(seat);
        ASSERT_NE(pcHouse(kCity, kTalentSlot)->eGetWorkActionUnit(), -1);
        g_CommitJournal.Clear();
        SetParam(150, 1);
        hisaku_points_support::PutPlan(0, HISAKU_TYPE_OWN, 50);
        pcForce(1)->SetHisakuActive(static_cast<EHisaku>(plan));
        ASSERT_TRUE(bRun());
        const bool released =
            g_CommitJournal.uiCountOf(kAssign) == 1 && CommitFields(0) == (V{kTalentHouse, -1, 0, -1, 0});
        EXPECT_EQ(released, plan == -1);
        EXPECT_EQ(pcHouse(kCity, kTalentSlot)->eGetWorkActionUnit() == -1, plan == -1);
    }
}

// The decision with its Update silenced, so that its members can be asked for a district directly.
class CTouyouTansakuProbe : public CStrategyTouyouTansakuAlgo {
public:
    void Update(CTacMainBase* /*screen*/) override {}
    using CStrategyBaseAlgo::Update;
};

// Officers are sent from the end of their list: for gold the least able, anyone with skill 5 before
// those without; for items skill 5 first, then the highest intelligence; with targets 0 one facility.
TEST_F(CTouyouTansakuAlgoTest, AssignmentOrderByKind) {
    struct SCase {
        const char* name;
        int32_t collector;  // officer with skill 5, -1 none
        int32_t byAbility;
        CStrategyTouyouTansakuAlgo::EHantei kind;
        int32_t expected;
    };
    const SCase cases[] = {
        {"gold, nobody with skill 5: the least able", -1, 1, CStrategyTouyouTansakuAlgo::HANTEI_GOLD, 21},
        {"gold, skill 5 first however able", 20, 1, CStrategyTouyouTansakuAlgo::HANTEI_GOLD, 20},
        {"items: skill 5 first", 21, 0, CStrategyTouyouTansakuAlgo::HANTEI_ITEM, 21},
        {"officers: the highest intelligence", -1, 0, CStrategyTouyouTansakuAlgo::HANTEI_PERSON, 20},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.collector != -1) {
            Person(c.collector).Skill(5, 1);
        }
        CTouyouTansakuProbe probe;
        probe.bCreate(&m_Manager);
        probe.Update(pcDistrict(kDistrict), nullptr, 0);
        EPerson officers[] = {static_cast<EPerson>(20), static_cast<EPerson>(21), static_cast<EPerson>(22)};
        int32_t n = 3;
        const EHouse houses[] = {static_cast<EHouse>(kTalentHouse), static_cast<EHouse>(kTalentHouse)};
        int32_t nHouses = 2;
        int32_t targets = 0;
        probe.ExecuteHaizoku(officers, n, houses, nHouses, c.byAbility, 0, targets, c.kind);
        ASSERT_EQ(Names(), std::vector<std::string>{kAssign});
        EXPECT_EQ(CommitFields(0), (V{kTalentHouse, c.expected, 0, -1, 0}));
        EXPECT_EQ(n, 2);
        EXPECT_EQ(nHouses, 1);
    }
}

// The talent-seeking plan 0 is launched for a reason among the realm's officers when the force can
// pay it (its last activation then is this month); when it cannot, the force's next attempt waits a
// month.
TEST_F(CTouyouTansakuAlgoTest, PlanZeroLaunchedOrTheNextAttemptWaits) {
    for (const int32_t points : {500, 10}) {
        SCOPED_TRACE(points);
        TearDown();
        SetUp();
        Turn(11);
        hisaku_points_support::PutPlan(0, HISAKU_TYPE_OWN, 50);
        Person(20).Hisaku(0, 0);
        pcForce(1)->SetHisaku(0, static_cast<EHisaku>(0));
        pcForce(1)->SetHisakuPoint(points);
        SetParam(712, 1000);
        ASSERT_TRUE(bRun());
        const bool launched = g_CommitJournal.uiCountOf("CStrategyHisakuCmdCtrl::PostProcess") == 1;
        EXPECT_EQ(launched, points == 500);
        if (launched) {
            EXPECT_EQ(CommitFields(0), (V{0, 1, -1, 20, CommitFields(0)[4]}));
            EXPECT_EQ(pcForce(1)->nGetHisakuShiyou(), 11);
            EXPECT_EQ(pcForce(1)->eGetHisakuActive(), 0);
        } else {
            EXPECT_EQ(pcForce(1)->nGetHisakuKaikin(), 12);
        }
    }
}

// The decision with its district made current and nothing run, for asking its checks.
class CTouyouProbe : public CStrategyTouyouTansakuAlgo {
public:
    void Update(CTacMainBase* /*screen*/) override {}
    using CStrategyBaseAlgo::Update;
};

// What the plain search for a reason for plan 0 finds, officer by officer from 0 to 1,299 (the living
// ones): one free in another district's city whom the ruler could recruit, with no neighbour of
// connections, one serving near the force whom he could recruit, or the one a remote search finds
// while an officer can propose it; each a reason only when the district would take him in and the
// force is rich in points or he is of great use.
enum class EReason { kNone, kOther, kRemoteOnly };
EReason ePlainKyuukenReason(const CTouyouProbe& probe, CForce* force, const CDistrict& district) {
    const CPerson* ruler = realm_lookup::pcValidPerson(force->eGetSovereign());
    const EPerson remote = cmdctrl_util::eGetEnakakuTansakuPerson(force);
    const bool proposer = probe.bExistBushouEnableOrderAndHasKensakuSkill(static_cast<EHisaku>(0), force);
    const bool rich = force->nGetHisakuPoint() >= nAdjustParam(1166);
    const auto recruitable = [&](const CPerson* p) {
        int32_t chance = 0;
        quorfunc::IsTouyouSuccess(ruler, p, chance, nullptr, 0);
        return chance > 0;
    };
    for (int32_t n = 0; n < 1300; ++n) {
        const CPerson* p = realm_lookup::pcValidPerson(static_cast<EPerson>(n));
        if (p == nullptr || p->eGetMibun() == kMibunShibou) {
            continue;
        }
        const CCity* at = p->pGetLocationCity();
        bool other = false;
        if (p->eGetMibun() == kMibunZaiya) {
            other = at != nullptr && at->eGetDistrict() != district.eGetNumber() && recruitable(p) &&
                    !probe.bJinmyakuRinsetsuCity(at, &district);
        } else if (p->eGetMibun() == kMibunGeneki) {
            other = at != nullptr && at->IsNearByForce(force->eGetNumber()) && recruitable(p);
        }
        if ((other || (p->eGetNumber() == remote && proposer)) && district.TouyouHantei(p->eGetNumber()) &&
            (rich || district.IsSuperUsefulBushou(p->eGetNumber()))) {
            return other ? EReason::kOther : EReason::kRemoteOnly;
        }
    }
    return EReason::kNone;
}

// The plain search's reason for plan 0 on force 1's district and the decision's own answer, with the
// executor it names.
struct SKyuukenAnswers {
    EReason ePlain;
    bool bReason;
    EPerson eExecutor;
};
SKyuukenAnswers AskKyuuken() {
    CForce* force = g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(1));
    CDistrict* district = g_GameData.cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(kDistrict));
    CTouyouProbe probe;
    probe.Update(district, nullptr, 0);
    SKyuukenAnswers answers{ePlainKyuukenReason(probe, force, *district), false, static_cast<EPerson>(-1)};
    int32_t cost = 0;
    answers.bReason = probe.bCheckKyuuken(force, answers.eExecutor, cost);
    return answers;
}

// The reason for plan 0 is the one the plain search finds, the officer a remote search would find
// included (looked for only when no other officer gives one): with other reasons or with only the
// remote search's officer, with a proposer or without, rich in points or poor.
TEST_F(CTouyouTansakuAlgoTest, PlanZeroReasonAsThePlainSearchFindsIt) {
    struct SCase {
        const char* pszName;
        bool bProposer;       // an officer of the force holds the plan's search skill
        bool bOrdinary;       // every officer of ordinary abilities, none with a skill but the proposer's
        bool bHidden;         // an undiscovered officer of great use, the remote search's find
        int32_t nPoints;      // the force's points (rich from parameter 1166)
        EReason eExpected;
    };
    const SCase cases[] = {
        {"officers near the force", true, false, true, 500, EReason::kOther},
        {"officers near the force, no proposer", false, false, true, 500, EReason::kOther},
        {"poor, only the remote search's find", true, true, true, 10, EReason::kRemoteOnly},
        {"poor, the remote search's find without a proposer", false, true, true, 10, EReason::kNone},
        {"poor, nobody to find", true, true, false, 10, EReason::kNone},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        StartPlanZero(c.bProposer, c.nPoints);
        if (c.bOrdinary) {
            MakeOrdinary();
        }
        Person(21).Skill(5, 1);
        if (c.bHidden) {
            Hidden(2);
            Person(kHidden).Abilities(90, 90, 90, 90).Affinity(40);
            SetParam(379, 200);
        }
        // No room for more officers: only those of use are taken in.
        for (const int32_t city : {3, 4, 6}) {
            Slots(city, 2);
        }
        RebuildAll();
        const SKyuukenAnswers answers = AskKyuuken();
        EXPECT_EQ(answers.ePlain, c.eExpected) << "the case's realm";
        EXPECT_EQ(answers.bReason, answers.ePlain != EReason::kNone);
        EXPECT_EQ(answers.eExecutor, 20);
    }
}

// The reason for plan 0 stays the plain search's after each of many drawn single changes of the
// realm: an officer freed, taken into service or moved, his abilities, skills or kin, the district's
// gold (so it can or cannot afford another officer), its room for officers and the force's points.
TEST_F(CTouyouTansakuAlgoTest, PlanZeroReasonAsThePlainSearchFindsItAfterDrawnChanges) {
    std::mt19937 draw(20'261'230u);
    const auto pick = [&draw](int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(draw); };
    int32_t found[3] = {};
    for (int32_t realmDrawn = 0; realmDrawn < 30; ++realmDrawn) {
        SCOPED_TRACE(realmDrawn);
        const bool proposer = pick(0, 1) != 0;
        StartPlanZero(proposer, pick(0, 1) != 0 ? 500 : 10);
        SetParam(1166, 100);  // rich in points from 100
        // Half the realms of ordinary officers without skills, of whom few are of use.
        if (pick(0, 1) != 0) {
            MakeOrdinary();
        }
        Person(21).Skill(5, 1);
        Hidden(pick(0, 8));
        for (const int32_t city : {3, 4, 6}) {
            Slots(city, pick(1, 4));
        }
        RebuildAll();
        for (int32_t step = 0; step < 40; ++step) {
            const int32_t who = pick(0, 99);
            if (!pcPerson(who)->IsDataValid() || who == 20) {
                continue;
            }
            switch (pick(0, 7)) {
                case 0:
                    Person(who).Mibun(kMibunZaiya).District(-1).Location(pick(0, 8));
                    break;
                case 1:
                    Person(who).Serve(pick(0, 4), pick(0, 8));
                    break;
                case 2:
                    Person(who).Location(pick(0, 8));
                    break;
                case 3:
                    Person(who).Abilities(pick(20, 99), pick(20, 99), pick(20, 99), pick(20, 99));
                    break;
                case 4:
                    Person(who).Skill(static_cast<uint32_t>(pick(0, 19)), pick(0, 1));
                    break;
                case 5:
                    // Taken in as the ruler's favourite, whatever his use.
                    Person(20).Favorite(0, pick(0, 1) != 0 ? who : -1);
                    Person(who).Affinity(pick(0, 149));
                    break;
                case 6:
                    // The gold the district must keep to afford another officer.
                    pcDistrict(kDistrict)->SetGold(pick(0, 100'000));
                    SetParam(300, pick(0, 1) != 0 ? 0 : 10'000'000);
                    break;
                default:
                    pcForce(1)->SetHisakuPoint(pick(0, 1) != 0 ? 500 : 10);
                    Slots(3 + pick(0, 1), pick(1, 4));
                    break;
            }
            RebuildAll();
            const SKyuukenAnswers answers = AskKyuuken();
            ++found[static_cast<int32_t>(answers.ePlain)];
            ASSERT_EQ(answers.bReason, answers.ePlain != EReason::kNone) << "step " << step;
        }
    }
    // The drawn realms gave reasons and refusals both.
    EXPECT_GT(found[static_cast<int32_t>(EReason::kNone)], 0);
    EXPECT_GT(found[static_cast<int32_t>(EReason::kOther)], 0);
}

// A player's district acts only when it delegates the talent facilities.
TEST_F(CTouyouTansakuAlgoTest, PlayersDistrictWithoutDelegationDoesNothing) {
    Hidden(2);
    ASSERT_TRUE(bRunDecision(COMMAND_ALGO_TOUYOU_TANSAKU, ai_realm_fixture::realm::kPlayerAiDistrict));
    EXPECT_EQ(g_CommitJournal.uiGetCount(), 0u);
}

// The assignment commit: a missing house changes nothing; an officer takes the facility's free
// recruitment (policy 0), which searches when nobody is to be approached.
TEST_F(CTouyouTansakuAlgoTest, AssignmentCommitMakesAndClearsTheRecruitmentUnit) {
    SStrategyHaizokuZinzaiCmdParam none;
    CStrategyHaizokuZinzaiCmdCtrl::PostProcess(none);
    EXPECT_EQ(CommitFields(0), (V{-1, -1, 0, -1, 0}));

    SStrategyHaizokuZinzaiCmdParam seat;
    seat.pHouse = pcHouse(kCity, kTalentSlot);
    seat.pPerson = pcPerson(21);
    CStrategyHaizokuZinzaiCmdCtrl::PostProcess(seat);
    const CActionUnit* unit = pcPerson(21)->pGetLocationActionUnit();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->eGetCommand(), 8);

    SStrategyHaizokuZinzaiCmdParam release;
    release.pHouse = pcHouse(kCity, kTalentSlot);
    CStrategyHaizokuZinzaiCmdCtrl::PostProcess(release);
    EXPECT_EQ(pcPerson(21)->pGetLocationActionUnit(), nullptr);
}

}  // namespace touyou_tansaku_algo_test
