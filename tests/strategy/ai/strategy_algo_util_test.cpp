// The strategy AI's utilities: the course test's rules in their order with the historical forces,
// officers and dates, the event and date tests, the scripted surrender, an officer's fighting
// strength, the command-limit test before a sortie, the secret-plan availability test, the choice of
// the next technology and the neighbouring forces in the order they are met.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "historical_course_fixture.h"
#include "support/case_draw.h"
#include "rules/quorfunc_domestic.h"
#include "rules/quorfunc_wish.h"
#include "strategy/ai/strategy_algo_util.h"

namespace strategy_algo_util_test {

using historical_course_fixture::CHistoricalCourseTest;
namespace course = historical_course_fixture::course;
namespace realm = ai_realm_fixture::realm;

class CAlgoUtilTest : public CHistoricalCourseTest {
protected:
    // One case of the course test: what it changes from the kept course, and the answer.
    struct SCourseCase {
        const char* pszWhat;
        std::function<void()> fnChange;
        bool bOffCourse;
    };
    void ExpectCourse(const std::vector<SCourseCase>& cases, int32_t kind) {
        for (const SCourseCase& c : cases) {
            KeepCourse();
            ASSERT_FALSE(CStrategyAlgoUtil::bCheckIF(kind)) << "the kept course, before: " << c.pszWhat;
            c.fnChange();
            EXPECT_EQ(CStrategyAlgoUtil::bCheckIF(kind), c.bOffCourse) << c.pszWhat;
        }
    }
    // Officer p moves to district d's city c (still serving).
    void Move(int32_t p, int32_t d, int32_t c) { Officer(p, d, c); }
};

// The rules that do not count forces, each shown by the one change that decides it; the changes that
// fall outside their rule's window leave the game on course.
TEST_F(CAlgoUtilTest, CourseRulesWithTheirForcesOfficersAndDates) {
    using namespace course;
    const std::vector<SCourseCase> cases = {
        {"the historical setting off", [] {
             g_GameData.pGetGameBlock()->Set<SGameBlock::kHistoryEventMode>(1);
         }, true},
        // Before event 11.
        {"189/12, before the early year", [] { Date(189, 12); }, false},
        {"190/1, the early year", [] { Date(190, 1); }, true},
        {"force 28 exists, the computer's", [this] { AddForce(kForceEarly, kEarlyRuler); }, false},
        {"force 28 the player's", [this] { AddForce(kForceEarly, kEarlyRuler, true); }, true},
        {"the emperor in the player's city", [this] { Person(kEmperor).Location(0); }, true},
        {"no emperor", [] { g_GameData.pGetGameBlock()->Set<SGameBlock::kEmperor>(-1); }, false},
        {"officer 64 no longer ruler", [] { Ruler(kForceImperial, kImperialOfficer); }, true},
        {"force 30 the player's, a later window", [] { PlayerFlag(kForceSecond, true); }, false},
        {"officer 301 no longer ruler, a later window", [] { Ruler(kForceSecond, kSecondOfficer); },
         false},
        // After event 11, before event 13.
        {"after event 11", [] { Event(11); }, false},
        {"after event 11, 190/8", [] { Event(11); Date(190, 8); }, false},
        {"after event 11, 190/9", [] { Event(11); Date(190, 9); }, true},
        {"after event 11, force 29 the player's", [] { Event(11); PlayerFlag(kForceImperial, true); },
         true},
        {"after event 11, force 30 the player's", [] { Event(11); PlayerFlag(kForceSecond, true); },
         true},
        {"after event 11, the emperor in force 30's city",
         [this] { Event(11); Person(kEmperor).Location(kSecondCity); }, true},
        {"after event 11, officer 301 no longer ruler",
         [] { Event(11); Ruler(kForceSecond, kSecondOfficer); }, true},
        {"after event 11, officer 224 in force 30",
         [this] { Event(11); Move(kImperialOfficer, kForceSecond, kSecondCity); }, true},
        {"after event 11, officer 437 in force 5",
         [this] { Event(11); Move(kSecondOfficer, kForceThird, kThirdCity); }, true},
        {"after event 11, officer 398 in force 29",
         [this] { Event(11); Move(kThirdOfficer, kForceImperial, kImperialCity); }, true},
        {"after event 11, officer 417 no longer ruler",
         [] { Event(11); Ruler(kForceThird, kThirdOfficer); }, true},
        {"after events 11 and 56, officer 417 no longer ruler",
         [] { Event(11); Event(13); Event(56); Ruler(kForceThird, kThirdOfficer); }, false},
        // After event 13 the second window's officers no longer count.
        {"after event 13, officer 301 no longer ruler",
         [] { Event(11); Event(13); Ruler(kForceSecond, kSecondOfficer); }, false},
        {"after event 13, officer 64 no longer ruler",
         [] { Event(11); Event(13); Ruler(kForceImperial, kImperialOfficer); }, false},
        // After event 14, before event 56: officer 224 must rule.
        {"after event 14, officer 224 no ruler", [] { Event(11); Event(13); Event(14); }, true},
        {"after event 14, officer 224 ruler",
         [] { Event(11); Event(13); Event(14); Ruler(kForceImperial, kImperialOfficer); }, false},
        {"after events 14 and 56, officer 224 no ruler",
         [] { Event(11); Event(13); Event(14); Event(56); }, false},
        // The last rule: the year.
        {"the year reaches parameter 132", [this] { SetParam(132, kYear); }, true},
        {"the year one below parameter 132", [this] { SetParam(132, kYear + 1); }, false},
    };
    ExpectCourse(cases, 1);
}

// The event deadlines: each event must have happened by its date; the month before the deadline, or
// with the event done, the game stays on course.
TEST_F(CAlgoUtilTest, CourseEventDeadlines) {
    struct SDeadline {
        int32_t nEvent, nYear, nMonth;
    };
    const SDeadline deadlines[] = {{14, 191, 1}, {23, 193, 1}, {24, 194, 1}, {30, 197, 1},
                                   {38, 201, 1}, {47, 208, 10}, {57, 210, 1}};
    for (const SDeadline& d : deadlines) {
        for (const int32_t late : {0, 1}) {
            for (const bool done : {false, true}) {
                KeepCourse();
                // Past the early windows, with every other deadline met and the rulers' windows closed.
                for (const int32_t e : {11, 13, 56, 14, 23, 24, 30, 38, 47, 57}) {
                    Event(e, e != d.nEvent || done);
                }
                const int32_t month = d.nMonth - 1 + late;
                Date(month == 0 ? d.nYear - 1 : d.nYear, month == 0 ? 12 : month);
                EXPECT_EQ(CStrategyAlgoUtil::bCheckIF(1), late == 1 && !done)
                    << "event " << d.nEvent << (late != 0 ? " at " : " before ") << "its date, done " << done;
            }
        }
    }
}

// Kind 0 counts the forces first, then compares the player's largest force with the computer's by the
// difficulty: level 1 without margin, level 0 not at all, any other level with parameter 130's margin.
// The realm: 7 valid forces; the player's holds 4 cities, the largest computer force 3.
TEST_F(CAlgoUtilTest, CourseForceCountAndCityLead) {
    struct SCase {
        int32_t nKind, nLevel, nP128, nP129, nP130;
        bool bOffCourse;
    };
    const SCase cases[] = {
        {0, 0, 7, 0, 0, true},     // 7 forces, at most parameter 128
        {0, 0, 6, 0, 0, false},    // level 0: the lead is not looked at
        {1, 1, 7, 0, 0, false},    // kind 1 counts nothing
        {0, 1, 6, 4, 9, true},     // 4 >= max(4, 3)
        {0, 1, 6, 5, 0, false},    // 4 < 5
        {0, 2, 6, 0, 1, true},     // 4 >= 3 + 1
        {0, 2, 6, 0, 2, false},    // 4 < 3 + 2
        {0, 2, 6, 5, 0, false},    // 4 < max(5, 3)
        {0, -1, 6, 0, 1, true},    // a level outside 0..2 takes the margin too
        {0, -1, 6, 0, 2, false},
    };
    for (const SCase& c : cases) {
        KeepCourse();
        g_GameData.pGetGameBlock()->Set<SGameBlock::kGameLevel>(c.nLevel);
        SetParam(128, c.nP128);
        SetParam(129, c.nP129);
        SetParam(130, c.nP130);
        EXPECT_EQ(CStrategyAlgoUtil::bCheckIF(c.nKind), c.bOffCourse)
            << "kind " << c.nKind << " level " << c.nLevel << " p128 " << c.nP128 << " p129 " << c.nP129 << " p130 "
            << c.nP130;
    }
}

TEST_F(CAlgoUtilTest, EventsDatesAndTheScriptedSurrender) {
    // The event record: an event out of its range, or no record at all, never happened.
    Event(38);
    EXPECT_TRUE(CStrategyAlgoUtil::bIsDoneEventCheckIF(static_cast<EEventIdentify>(38)));
    EXPECT_FALSE(CStrategyAlgoUtil::bIsDoneEventCheckIF(static_cast<EEventIdentify>(39)));
    EXPECT_FALSE(CStrategyAlgoUtil::bIsDoneEventCheckIF(static_cast<EEventIdentify>(200)));
    EXPECT_FALSE(CStrategyAlgoUtil::bIsDoneEventCheckIF(static_cast<EEventIdentify>(-1)));

    // Dates: the month is counted from 1.
    Date(201, 5);
    EXPECT_FALSE(CStrategyAlgoUtil::bIsPassDate(201, 6));
    EXPECT_TRUE(CStrategyAlgoUtil::bIsPassDate(201, 5));
    EXPECT_TRUE(CStrategyAlgoUtil::bIsPassDate(200, 12));
    EXPECT_FALSE(CStrategyAlgoUtil::bIsPassDate(202, 1));
    Date(201, 6);
    EXPECT_TRUE(CStrategyAlgoUtil::bIsPassDate(201, 6));

    // The surrender holds after event 38, before event 40, until 201/6, with the historical setting on.
    struct SCase {
        const char* pszWhat;
        bool b38, b40;
        int32_t nMonth, nMode;
        bool bHolds;
    };
    const SCase cases[] = {
        {"after 38, 201/5", true, false, 5, 0, true},
        {"after 38, 201/6", true, false, 6, 0, false},
        {"before 38", false, false, 5, 0, false},
        {"after 40", true, true, 5, 0, false},
        {"historical setting off", true, false, 5, 1, false},
    };
    for (const SCase& c : cases) {
        Event(38, c.b38);
        Event(40, c.b40);
        Date(201, c.nMonth);
        g_GameData.pGetGameBlock()->Set<SGameBlock::kHistoryEventMode>(c.nMode);
        EXPECT_EQ(CStrategyAlgoUtil::bIsTolvuKoufukuchuu(), c.bHolds) << c.pszWhat;
    }
    // Without the event record nothing has happened.
    std::destroy_at(g_GameData.cGetEventSaveDataElement());
    std::construct_at(g_GameData.cGetEventSaveDataElement());
    EXPECT_FALSE(CStrategyAlgoUtil::bIsDoneEventCheckIF(static_cast<EEventIdentify>(38)));
}

// Fighting strength: the three weighted abilities (base and growth, or effective), then the tactic,
// skill, siege and own-arm bonuses.
TEST_F(CAlgoUtilTest, FightingStrengthBonuses) {
    const int32_t params[] = {3, 5, 7, 1'000, 20'000, 300'000, 4'000'000};
    for (int32_t i = 0; i < 7; ++i) {
        SetParam(99 + i, params[i]);
    }
    constexpr int32_t kP = 200;
    Officer(kP, realm::kNeighbourDistrict, 3).Abilities(60, 50, 40, 30).Grow(4, 2, 0, 0);
    const CPerson* person = pcPerson(kP);
    // Base and growth 64, 52, 40: 3 x 64 + 5 x 52 + 7 x 40.
    constexpr int32_t kBase = 192 + 260 + 280;
    struct SCase {
        const char* pszWhat;
        int32_t nTactic, nSkill, nHeika, nAttacking, nBonus;
    };
    const SCase cases[] = {
        {"nothing", 0, -1, 0, 0, 0},
        {"tactic 1", 1, -1, 0, 0, 1'000},
        {"tactic 54", 54, -1, 0, 0, 1'000},
        {"tactic 56", 56, -1, 0, 0, 0},
        {"tactic 57", 57, -1, 0, 0, 1'000},
        {"tactic 64", 64, -1, 0, 0, 1'000},
        {"tactic 65", 65, -1, 0, 0, 0},
        {"tactic 69", 69, -1, 0, 0, 1'000},
        {"tactic 76", 76, -1, 0, 0, 1'000},
        {"hero", 0, 10, 0, 0, 20'000},
        {"cunning schemes", 0, 19, 0, 0, 300'000},
        {"siege, defending", 0, 15, 0, 0, 0},
        {"siege, attacking", 0, 15, 0, 1, 4'000'000},
        {"own arm 12", 0, -1, 12, 0, 10},
        {"own arm 17", 0, -1, 17, 0, 10},
        {"arm 11", 0, -1, 11, 0, 0},
        {"arm 18", 0, -1, 18, 0, 0},
        {"everything", 60, 15, 13, 1, 1'000 + 4'000'000 + 10},
    };
    for (const SCase& c : cases) {
        realm_test::CPersonBuilder b =
            Person(kP).Put<SPersonSaveData::kTactics>(c.nTactic).Put<SPersonSaveData::kHeika>(c.nHeika);
        for (const int32_t s : {10, 15, 19}) {
            b.Skill(static_cast<uint32_t>(s), s == c.nSkill ? 1 : 0);
        }
        EXPECT_EQ(CStrategyAlgoUtil::nCalcSentouryoku(static_cast<EPerson>(kP), c.nAttacking, 1), kBase + c.nBonus)
            << c.pszWhat;
    }
    // The effective abilities when not asked for the base ones.
    Person(kP).Put<SPersonSaveData::kTactics>(0).Put<SPersonSaveData::kHeika>(0).Skill(15, 0).Health(2);
    ASSERT_NE(person->nGetTousotsu(), person->nGetTousotsuBG());
    EXPECT_EQ(CStrategyAlgoUtil::nCalcSentouryoku(static_cast<EPerson>(kP), 0, 0),
              3 * person->nGetTousotsu() + 5 * person->nGetBuryoku() + 7 * person->nGetChiryoku());
    EXPECT_EQ(CStrategyAlgoUtil::nCalcSentouryoku(static_cast<EPerson>(-1), 1, 1), 0);
    EXPECT_EQ(CStrategyAlgoUtil::nCalcSentouryoku(static_cast<EPerson>(1'500), 1, 1), 0);
}

// The strength over many drawn officers (health, abilities, growth, tactic, arm and the skill words
// around the three that count) is the weighted abilities the officer's getters give, one by one,
// and the bonuses of the skills his skill tests find, attacking or not, base or effective.
TEST_F(CAlgoUtilTest, FightingStrengthOfDrawnOfficersIsWhatHisGettersGive) {
    const int32_t params[] = {3, 5, 7, 1'000, 20'000, 300'000, 4'000'000};
    for (int32_t i = 0; i < 7; ++i) {
        SetParam(99 + i, params[i]);
    }
    testsupport::CCaseDraw next(38);
    constexpr int32_t kP = 200;
    const CPerson* person = pcPerson(kP);
    for (int32_t trial = 0; trial < 300; ++trial) {
        realm_test::CPersonBuilder b = Officer(kP, realm::kNeighbourDistrict, 3)
                                           .Abilities(next(110), next(110), next(110), next(110))
                                           .Grow(next(20), next(20), next(20), next(20))
                                           .Health(next(3))
                                           .Put<SPersonSaveData::kTactics>(next(80))
                                           .Put<SPersonSaveData::kHeika>(next(20));
        for (uint32_t s = 8; s < CPerson::kSkillNum; ++s) {
            b.Skill(s, next(3) == 0 ? 1 : 0);
        }
        const int32_t attacking = next(2);
        const int32_t baseOnly = next(2);
        const bool base = baseOnly != 0;
        int32_t expected = 3 * (base ? person->nGetTousotsuBG() : person->nGetTousotsu()) +
                           5 * (base ? person->nGetBuryokuBG() : person->nGetBuryoku()) +
                           7 * (base ? person->nGetChiryokuBG() : person->nGetChiryoku());
        const int32_t t = person->eGetTactics();
        const bool fighting = t == 1 || (t >= 53 && t <= 55) || (t >= 57 && t <= 64) || t == 66 || t == 69 ||
                              t == 70 || t == 76;
        expected += fighting ? 1'000 : 0;
        expected += person->IsGetSkills(static_cast<ESkill>(10)) ? 20'000 : 0;
        expected += person->IsGetSkills(static_cast<ESkill>(19)) ? 300'000 : 0;
        expected += attacking != 0 && person->IsGetSkills(static_cast<ESkill>(15)) ? 4'000'000 : 0;
        expected += person->eGetHeika() >= 12 && person->eGetHeika() <= 17 ? 10 : 0;
        EXPECT_EQ(CStrategyAlgoUtil::nCalcSentouryoku(static_cast<EPerson>(kP), attacking, baseOnly), expected)
            << "trial " << trial;
    }
}

// The command-limit test on a city of eight officers (the seven best are listed, six are raised) and
// on a city of one (nobody is raised).
class CYoushuuTest : public CAlgoUtilTest {
protected:
    static constexpr int32_t kCity = 12;
    static constexpr int32_t kLoneCity = 13;
    void SetUp() override {
        CAlgoUtilTest::SetUp();
        AddCity(kCity, realm::kNeighbourDistrict);
        AddCity(kLoneCity, realm::kNeighbourDistrict);
        // Leaderships 20, 30, .. 90: command limits 7,000 up to 14,000.
        for (int32_t i = 0; i < 8; ++i) {
            Officer(100 + i, realm::kNeighbourDistrict, kCity).Abilities(20 + 10 * i, 50, 50, 50);
        }
        Officer(120, realm::kNeighbourDistrict, kLoneCity).Abilities(50, 50, 50, 50);
        RebuildAll();
        SetParam(1163, 1'000);
        SetParam(800, 500);
        SetParam(794, 2'000);
    }
    static bool Youshuu(int32_t city, int32_t soldiers, int32_t withPlan, int32_t planHeld) {
        return CStrategyAlgoUtil::bDecideYoushuu(pcCity(city), soldiers, withPlan, planHeld);
    }
};

TEST_F(CYoushuuTest, MarginsAndRoomOfTheSixBestOfficers) {
    std::vector<int32_t> limits;
    for (int32_t i = 7; i >= 0; --i) {
        limits.push_back(pcPerson(100 + i)->nGetShikiHeiryoku());
    }
    ASSERT_EQ(limits, (std::vector<int32_t>{14'000, 13'000, 12'000, 11'000, 10'000, 9'000, 8'000, 7'000}));
    // The six best command 69,000; their gaps to 30,000 come to 111,000.
    constexpr int32_t kSum6 = 69'000;
    constexpr int32_t kGap6 = 111'000;
    struct SCase {
        const char* pszWhat;
        int32_t nWithPlan, nPlanHeld, nNeed;
    };
    const SCase cases[] = {
        // Margin 1,000 + 2,000 a raised officer against the whole gap.
        {"with the plan, none held", 1, 0, kSum6 + 1'000 + 6 * 2'000},
        // Margin 1,000 against the whole gap.
        {"with the plan held", 1, 1, kSum6 + 1'000},
        // Margin 500 against 2,000 a raised officer.
        {"without the plan", 0, 0, kSum6 + 500},
        // No margin, no room.
        {"the plan held, not asked for", 0, 1, kSum6},
    };
    for (const SCase& c : cases) {
        EXPECT_TRUE(Youshuu(kCity, c.nNeed, c.nWithPlan, c.nPlanHeld)) << c.pszWhat;
        EXPECT_FALSE(Youshuu(kCity, c.nNeed - 1, c.nWithPlan, c.nPlanHeld)) << c.pszWhat;
    }
    // A margin above the room fails whatever the soldiers. Without the plan the room is 6 x 2,000.
    SetParam(800, 12'001);
    EXPECT_FALSE(Youshuu(kCity, 999'999, 0, 0));
    SetParam(800, 12'000);
    EXPECT_TRUE(Youshuu(kCity, kSum6 + 12'000, 0, 0));
    // With the plan and the raise unbounded, the margin takes the whole gap besides parameter 1163.
    SetParam(794, 30'000);
    SetParam(1163, 1);
    EXPECT_FALSE(Youshuu(kCity, 999'999, 1, 0));
    SetParam(1163, 0);
    EXPECT_TRUE(Youshuu(kCity, kSum6 + kGap6, 1, 0));
    EXPECT_FALSE(Youshuu(kCity, kSum6 + kGap6 - 1, 1, 0));

    // One officer: nobody raised, no room, so any margin fails.
    EXPECT_TRUE(Youshuu(kLoneCity, 0, 0, 1));
    EXPECT_FALSE(Youshuu(kLoneCity, 999'999, 0, 0));
    EXPECT_FALSE(CStrategyAlgoUtil::bDecideYoushuu(nullptr, 999'999, 0, 1));
}

TEST_F(CAlgoUtilTest, SecretPlanAvailability) {
    CForce* force = pcForce(realm::kNeighbour);
    force->SetHisaku(0, static_cast<EHisaku>(7));
    force->SetHisakuActive(static_cast<EHisaku>(9));
    struct SCase {
        int32_t nPlan, a, b, c;
        bool bAvailable;
    };
    const SCase cases[] = {
        {7, 0, 0, 0, true},   // held
        {9, 0, 0, 0, true},   // active
        {8, 0, 0, 0, false},  // neither
        {8, 1, 0, 0, true},   {8, 0, 1, 0, true}, {8, 0, 0, -1, true},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(CStrategyAlgoUtil::bCheckEffectiveHisaku(force, static_cast<EHisaku>(c.nPlan), c.a, c.b, c.c),
                  c.bAvailable)
            << c.nPlan << " " << c.a << c.b << c.c;
    }
    EXPECT_FALSE(CStrategyAlgoUtil::bCheckEffectiveHisaku(nullptr, static_cast<EHisaku>(7), 1, 1, 1));
}

TEST_F(CAlgoUtilTest, NextTechnologyAmongTheResearchableOnes) {
    CForce* force = pcForce(realm::kNeighbour);
    EResultExpAvailTechno reasons[CTechnology::kTechnologyNum];
    for (EResultExpAvailTechno& r : reasons) {
        r = RESULT_EXP_AVAIL_TECHNO_NO_GAKUSHA;
    }
    EXPECT_EQ(CStrategyAlgoUtil::pcDecideTechnology(force, reasons), nullptr);
    reasons[13] = RESULT_EXP_AVAIL_TECHNO_OK;
    const CTechnology* only = CStrategyAlgoUtil::pcDecideTechnology(force, reasons);
    ASSERT_NE(only, nullptr);
    EXPECT_EQ(only, g_GameData.cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(13)));
    // Several: the first of the force's desire order.
    reasons[2] = RESULT_EXP_AVAIL_TECHNO_OK;
    reasons[20] = RESULT_EXP_AVAIL_TECHNO_OK;
    ETechnology order[] = {static_cast<ETechnology>(2), static_cast<ETechnology>(13), static_cast<ETechnology>(20)};
    quorfunc::SortDesireTechnology(force, order, 3, 0);
    EXPECT_EQ(CStrategyAlgoUtil::pcDecideTechnology(force, reasons),
              g_GameData.cGetTechnologyElement()->pcGetTechnology(order[0]));
    EXPECT_EQ(CStrategyAlgoUtil::pcDecideTechnology(nullptr, reasons), nullptr);
    EXPECT_EQ(CStrategyAlgoUtil::pcDecideTechnology(force, nullptr), nullptr);
}

// The neighbouring forces in the order met: district by district, city by city, neighbour slot by
// slot; city 0 (district 0) is linked to force 3's city 8 before city 2 (district 1) meets force 1.
TEST_F(CAlgoUtilTest, NearbyForcesInTheOrderMet) {
    Link(0, 8);
    EForce out[40];
    int32_t count = -1;
    CStrategyAlgoUtil::GatherNearbyForce(pcForce(realm::kPlayer), out, count, 0);
    EXPECT_EQ(std::vector<int32_t>(out, out + count), (std::vector<int32_t>{realm::kDistant, realm::kNeighbour}));
    // An out-of-range neighbour entry names no city.
    for (const int32_t bad : {40, 127, -2}) {
        g_GameData.cGetCityElement()->pGetRecord(1)->SetAt<SCitySaveData::kNearby>(5, bad);
        CStrategyAlgoUtil::GatherNearbyForce(pcForce(realm::kPlayer), out, count, 0);
        EXPECT_EQ(count, 2) << bad;
    }
}

}  // namespace strategy_algo_util_test
