// The secret-plan activation commit beyond its record: the target's guard (computer targets by rule,
// the player's target by question), what a blocked plan costs and leaves, the animation and the gate
// movie of the player's plans, the template fields, plan 4's hastened units and plan 24's city
// techniques, the computer's silence without a screen, the plan areas and the overlap question, and the
// texts the player is told: the guard's offer, the outcomes and the announcement.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "strategy/ai/ai_realm_fixture.h"
#include "gamedata/action_unit.h"
#include "gamedata/realm/city_tech_entity.h"
#include "strategy/ai/hisaku_points_support.h"
#include "rules/quorfunc_city_graph.h"
#include "strategy/commands/hisaku_cities.h"
#include "strategy/commands/hisaku_outcome_journal.h"
#include "strategy/commands/strategy_hisaku_cmd_ctrl.h"
#include "support/blank_person.h"
#include "support/content_messages.h"
#include "strategy/screen/tac_main_base.h"
#include "platform/kernel/os_time.h"
#include "shell/frame_pump.h"
#include "text/mes_transcript.h"
#include "text/yes_no_narration.h"

namespace hisaku_commit_test {

using ai_realm_fixture::CAiRealmTest;
using hisaku_points_support::PutPlan;
using V = std::vector<int32_t>;
using namespace ai_realm_fixture::realm;

// Plan 2 works against another force, guarded by plan 40; plan 4 and plan 24's own test plans.
constexpr int32_t kAimed = 2;
constexpr int32_t kHaste = 4;
constexpr int32_t kFuuto = 24;
constexpr int32_t kGuardPlan = 40;
constexpr int32_t kCost = 60;
constexpr int32_t kPoints = 500;
constexpr int32_t kTargetPoints = 200;
// The movement city technique: its effect works out every movement cost again.
constexpr int32_t kTechMove = 11;

class CHisakuCommitTest : public CAiRealmTest {
protected:
    void SetUp() override {
        CAiRealmTest::SetUp();
        hisaku_outcome_journal::Clear();
        PutPlan(kAimed, HISAKU_TYPE_OTHER, kCost, 6);
        PutPlan(kHaste, HISAKU_TYPE_OWN, kCost, 3);
        PutPlan(kFuuto, HISAKU_TYPE_OTHER, kCost, 6);
        PutPlan(kGuardPlan, HISAKU_TYPE_COUNTER, 30, 6);
        for (const int32_t plan : {kAimed, kFuuto}) {
            g_GameData.cGetHisakuElement()->pGetRecord(static_cast<uint32_t>(plan))->Set<SHisakuSaveData::kGuardHisaku>(
                kGuardPlan);
        }
        SetParam(727, 100);
        for (const int32_t f : {kPlayer, kNeighbour, kDistant}) {
            pcForce(f)->SetHisakuPoint(kPoints);
        }
        yes_no_script::Clear();
        mes_transcript::Clear();
        // The animation's modal loops end on the clock: each frame moves it on by a second.
        SetRenderSceneHook([](void*) { plat::SteppedClockAdvance(kTicksPerSecond); }, nullptr);
    }
    void TearDown() override {
        ResetFramePump();
        yes_no_script::Clear();
        hisaku_outcome_journal::Clear();
        CAiRealmTest::TearDown();
    }
    // The target's guard: its sovereign knows the guard plan, with this rate against any attacker.
    void Guard(int32_t f, int32_t sovereign, int32_t rate) {
        Person(sovereign).Hisaku(0, kGuardPlan);
        SetParam(754, rate);
        SetParam(755, rate);
        static_cast<void>(f);
    }
    static int32_t nGuardPoint() {
        return hisaku_points_support::pcPlan(kAimed)->nCalcGuardHisakuPoint();
    }
    static SStrategyHisakuCmdParam Param(int32_t plan, int32_t by, int32_t target, int32_t officer) {
        return SStrategyHisakuCmdParam{static_cast<EHisaku>(plan), static_cast<EForce>(by),
                                       static_cast<EForce>(target), static_cast<EPerson>(officer), kCost};
    }
    // The force's plan state: active plan, counter, target, points.
    static V PlanState(int32_t f) {
        const CForce* force = pcForce(f);
        return V{force->eGetHisakuActiveRaw(), force->nGetHisakuCounter(), force->eGetHisakuTargetForce(),
                 force->nGetHisakuPoint()};
    }
    // The messages told so far: "<kind> <number>" each.
    static std::vector<std::string> Told() {
        std::vector<std::string> told;
        static const char* const kKinds[] = {"narration", "speech", "still", "question"};
        for (uint32_t i = 0; const SMesTranscriptEntry* e = mes_transcript::pGetEntry(i); ++i) {
            told.push_back(std::string(kKinds[e->eKind]) + " " + std::to_string(e->message.nMessage));
        }
        return told;
    }
    // The animation's actions: scene and the seven words of its data (executing officer, guard
    // officer, plan, rate, the player executes, guarded, took effect).
    static std::vector<V> AnimeActions() {
        std::vector<V> actions;
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            const SStandInCall* data = g_StandInJournal.pGetCall(i + 1);
            if (std::string(call->pszName) == "CTacHisakuAnime::Action" && data != nullptr) {
                actions.push_back(V{call->anArg[0], data->anArg[0], call->anArg[2], call->anArg[1], call->anArg[3],
                                    data->anArg[1], data->anArg[2], data->anArg[3]});
            }
        }
        return actions;
    }
    static bool bGatePlayed() {
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            if (std::string(call->pszName) == "sndmgrPlaySE" && call->anArg[0] == 132) {
                return true;
            }
        }
        return false;
    }
};

// ---- the guard ----

// A computer target guards exactly when it has a guard officer and the guard point; a rate of 0 never
// blocks and a rate of 100 always does, whatever the draw (the acting force's points key the draw).
TEST_F(CHisakuCommitTest, AComputerTargetGuardsByRule) {
    struct SCase {
        const char* name;
        bool knows;
        int32_t rate, targetPoints;
        bool tried, blocked;
    };
    const SCase cases[] = {
        {"rate 0 never blocks", true, 0, kTargetPoints, true, false},
        {"rate 100 always blocks", true, 100, kTargetPoints, true, true},
        {"no guard officer: no guard", false, 100, kTargetPoints, false, false},
        {"too few points: no guard", true, 100, -1, false, false},
    };
    for (const SCase& c : cases) {
        for (const int32_t points : {kPoints, 61, 977, 1500, 2000}) {
            SCOPED_TRACE(std::string(c.name) + ", points " + std::to_string(points));
            TearDown();
            SetUp();
            if (c.knows) {
                Guard(kDistant, kDistantSovereign, c.rate);
            }
            const int32_t held = c.targetPoints < 0 ? nGuardPoint() - 1 : c.targetPoints;
            pcForce(kDistant)->SetHisakuPoint(held);
            pcForce(kNeighbour)->SetHisakuPoint(points);
            pcForce(kNeighbour)->SetHisakuActive(static_cast<EHisaku>(9));
            pcForce(kNeighbour)->SetHisakuCounter(2);
            pcForce(kNeighbour)->SetHisakuTargetForce(static_cast<EForce>(kNeighbour));
            SStrategyHisakuCmdParam param = Param(kAimed, kNeighbour, kDistant, kNeighbourSovereign);
            CStrategyHisakuCmdCtrl::PostProcess(param, nullptr);
            // Blocked: the earlier plan stays; the cost is paid either way.
            EXPECT_EQ(PlanState(kNeighbour), c.blocked ? (V{9, 2, kNeighbour, points - kCost})
                                                       : (V{kAimed, 6, kDistant, points - kCost}));
            EXPECT_EQ(pcForce(kDistant)->nGetHisakuPoint(), c.tried ? held - nGuardPoint() : held);
            // The outcome record keeps the guard: the rate against the draw it had to beat.
            ASSERT_EQ(hisaku_outcome_journal::uiGetCount(), 1u);
            const SHisakuOutcome& guard = *hisaku_outcome_journal::pGet(0);
            EXPECT_EQ(guard.eKind, SHisakuOutcome::KIND_GUARD);
            EXPECT_EQ(guard.eForce, kNeighbour);
            EXPECT_EQ(guard.eTargetForce, kDistant);
            EXPECT_EQ(guard.eGuard, c.knows ? kDistantSovereign : -1);
            EXPECT_EQ(guard.bTried, c.tried ? 1 : 0);
            EXPECT_EQ(guard.bBlocked, c.blocked ? 1 : 0);
            if (c.tried) {
                EXPECT_EQ(guard.nRate, c.rate);
                EXPECT_GE(guard.nDraw, 0);
                EXPECT_LE(guard.nDraw, 99);
                EXPECT_EQ(guard.bBlocked, guard.nRate > guard.nDraw ? 1 : 0);
            } else {
                EXPECT_EQ(guard.nDraw, -1);
            }
            // Two computer forces: no animation, no question, nothing told without a screen.
            EXPECT_TRUE(AnimeActions().empty());
            EXPECT_TRUE(Told().empty());
        }
    }
}

// The player's target is asked (10220 offered, 10531 asked) and pays only after a yes; below the
// guard point he is told 10219 and cannot guard. The animation shows both scenes, hidden for him.
TEST_F(CHisakuCommitTest, ThePlayersTargetIsAsked) {
    struct SCase {
        const char* name;
        int32_t held;
        bool answer;
        std::vector<std::string> told;
        bool tried;
    };
    const int32_t guardPoint = nGuardPoint();
    const SCase cases[] = {
        {"yes guards", kTargetPoints, true, {"speech 10220", "question 10531"}, true},
        {"no keeps the points", kTargetPoints, false, {"speech 10220", "question 10531"}, false},
        {"too few points are told", guardPoint - 1, true, {"speech 10219"}, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Guard(kPlayer, kPlayerSovereign, 0);
        pcForce(kPlayer)->SetHisakuPoint(c.held);
        yes_no_script::PushAnswer(c.answer);
        SStrategyHisakuCmdParam param = Param(kAimed, kNeighbour, kPlayer, kNeighbourSovereign);
        CStrategyHisakuCmdCtrl::PostProcess(param, nullptr);
        EXPECT_EQ(Told(), c.told);
        EXPECT_EQ(pcForce(kPlayer)->nGetHisakuPoint(), c.tried ? c.held - guardPoint : c.held);
        // Rate 0: never blocked.
        EXPECT_EQ(PlanState(kNeighbour), (V{kAimed, 6, kPlayer, kPoints - kCost}));
        const std::vector<V> expected = {
            V{0, kNeighbourSovereign, -1, kAimed, 0, 0, 0, 0},
            V{1, kNeighbourSovereign, kPlayerSovereign, kAimed, 0, 0, c.tried ? 1 : 0, 1}};
        EXPECT_EQ(AnimeActions(), expected);
        EXPECT_FALSE(bGatePlayed());
    }
}

// The player's own plan: blocked, it costs the full points, leaves no active plan, plays no gate
// movie and is not counted; let through, it is active, counted and set off with the gate movie. Both
// keep the outcome in the template fields.
TEST_F(CHisakuCommitTest, ThePlayersPlanBlockedOrNot) {
    for (const bool blocked : {true, false}) {
        SCOPED_TRACE(blocked ? "blocked" : "let through");
        TearDown();
        SetUp();
        Guard(kNeighbour, kNeighbourSovereign, blocked ? 100 : 0);
        const int32_t counted = g_GameData.nGetHisakuNumber(static_cast<EHisaku>(kAimed));
        const V before = PlanState(kPlayer);
        SStrategyHisakuCmdParam param = Param(kAimed, kPlayer, kNeighbour, kPlayerRuler);
        CStrategyHisakuCmdCtrl::PostProcess(param, nullptr);
        EXPECT_EQ(PlanState(kPlayer), blocked ? (V{before[0], before[1], before[2], kPoints - kCost})
                                              : (V{kAimed, 6, kNeighbour, kPoints - kCost}));
        EXPECT_EQ(g_GameData.nGetHisakuNumber(static_cast<EHisaku>(kAimed)), counted + (blocked ? 0 : 1));
        EXPECT_EQ(bGatePlayed(), !blocked);
        V words;
        for (uint32_t i = 0; i < 6; ++i) {
            words.push_back(pcForce(kPlayer)->nGetTemplateHisaku(i));
        }
        EXPECT_EQ(words, (V{kNeighbour, kAimed, kPlayerRuler, kNeighbourSovereign, 1, blocked ? 1 : 0}));
        EXPECT_EQ(AnimeActions().size(), 2u);
        EXPECT_TRUE(Told().empty());
    }
}

// The plan the player started is the one his opening effect presents, against the force it was
// aimed at: the strategy screen takes the template into its request by what each word holds, and
// the template is cleared. An own plan is presented on his own force.
TEST_F(CHisakuCommitTest, TheOpeningEffectPresentsThePlanThePlayerStarted) {
    const struct {
        const char* pszName;
        int32_t nPlan;
        int32_t nTarget;
        int32_t nGuard;
    } cases[] = {
        {"a plan against a neighbour", kAimed, kNeighbour, kNeighbourSovereign},
        {"an own plan", kHaste, kPlayer, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        Guard(kNeighbour, kNeighbourSovereign, 0);
        SStrategyHisakuCmdParam param = Param(c.nPlan, kPlayer, c.nTarget, kPlayerRuler);
        CStrategyHisakuCmdCtrl::PostProcess(param, nullptr);
        int32_t request[CTacMainBase::HISAKU_REQUEST_NUM] = {};
        CTacMainBase::TakeHisakuTemplate(*pcForce(kPlayer), request);
        EXPECT_EQ(V(std::begin(request), std::end(request)), (V{c.nPlan, c.nTarget, kPlayerRuler, c.nGuard,
                                                                 c.nGuard != -1 ? 1 : 0, 0}));
        EXPECT_EQ(pcForce(kPlayer)->nGetTemplateHisaku(CForce::kTemplatePlan), -1);
        EXPECT_EQ(pcForce(kPlayer)->nGetTemplateHisaku(CForce::kTemplateTarget), -1);
    }
}

// ---- the immediate effects ----

// Plan 4 makes every move (12) and transport (11) of the acting force arrive next turn; other
// commands and other forces' units keep their turns.
TEST_F(CHisakuCommitTest, PlanFourHastensTheForcesMovesAndTransports) {
    struct SUnit {
        int32_t unit, command, district, counter, expected;
    };
    const SUnit units[] = {
        {100, 11, kPlayerDistrict, 5, 1},     // the player's transport
        {101, 12, kPlayerAiDistrict, 7, 1},   // the player's move, in his delegated district
        {102, 3, kPlayerDistrict, 9, 9},      // the player's production
        {103, 12, kNeighbourDistrict, 6, 6},  // another force's move
    };
    for (const SUnit& u : units) {
        SActionUnitSaveData* record =
            g_GameData.cGetActionUnitElement()->pcGetActionUnit(static_cast<EActionUnit>(u.unit))->pGetRecord();
        record->Set<SActionUnitSaveData::kCommand>(u.command);
        record->Set<SActionUnitSaveData::kDistrict>(u.district);
        record->Set<SActionUnitSaveData::kCounter>(u.counter);
    }
    SStrategyHisakuCmdParam param = Param(kHaste, kPlayer, -1, kPlayerRuler);
    CStrategyHisakuCmdCtrl::PostProcess(param, nullptr);
    EXPECT_EQ(param.eTargetForce, kPlayer);
    // The outcome record: no guard for the force's own plan, every move and transport of the force
    // hastened (the two above among them).
    int32_t moves = 0;
    for (int32_t u = 0; u < CActionUnit::kActionUnitNum; ++u) {
        const CActionUnit* unit = g_GameData.cGetActionUnitElement()->pcGetActionUnit(static_cast<EActionUnit>(u));
        moves += unit != nullptr && unit->eGetForce() == kPlayer && (unit->eGetCommand() == 11 || unit->eGetCommand() == 12)
                     ? 1
                     : 0;
    }
    EXPECT_GE(moves, 2);
    ASSERT_EQ(hisaku_outcome_journal::uiGetCount(), 1u);
    EXPECT_EQ(hisaku_outcome_journal::pGet(0)->eKind, SHisakuOutcome::KIND_HASTE);
    EXPECT_EQ(hisaku_outcome_journal::pGet(0)->eForce, kPlayer);
    EXPECT_EQ(hisaku_outcome_journal::pGet(0)->nCount, moves);
    for (const SUnit& u : units) {
        SCOPED_TRACE(u.unit);
        EXPECT_EQ(g_GameData.cGetActionUnitElement()->pcGetActionUnit(static_cast<EActionUnit>(u.unit))->nGetCounter(),
                  u.expected);
    }
}

// Plan 24 against force 1: the hindered city techniques among the first nine slots of its cities lose
// their effect at once (the movement technique works every cost out again); the tenth slot and the
// techniques of other forces do not. Its end applies the enabled ones again.
TEST_F(CHisakuCommitTest, PlanTwentyFourSealsAndItsEndRestores) {
    // City 3 (force 1) holds the movement technique in slot 0, city 4 (force 1) in slot 9, city 0 (the
    // player's) in slot 0; none needs a facility.
    CCityTechElement* techs = g_GameData.cGetCityTechElement();
    for (uint32_t n = 0; n < 3; ++n) {
        techs->pGetRecord(static_cast<uint32_t>(kTechMove))->SetAt<SCityTechSaveData::kHouse>(n, -1);
    }
    g_GameData.cGetCityTechEntityElement()->SetLoadedCount(40 * 12);
    const int32_t held[][2] = {{3, 0}, {4, 9}, {0, 0}};
    for (const auto& h : held) {
        pcCity(h[0])->SetCityTech(static_cast<uint32_t>(h[1]), static_cast<ECityTech>(kTechMove));
        const uint32_t entity = static_cast<uint32_t>(h[0] * 12 + h[1]);
        g_GameData.cGetCityTechEntityElement()->pGetRecord(entity)->Set<SCityTechEntitySaveData::kNumber>(
            static_cast<int32_t>(entity));
        g_GameData.cGetCityTechEntityElement()
            ->pcGetCityTechEntity(static_cast<ECityTechEntity>(entity))
            ->SetCityTech(static_cast<ECityTech>(kTechMove));
    }
    quorfunc::CalcCityCostData();
    // A cost to itself other than 0 shows whether the costs were worked out again.
    auto spoil = [] {
        for (const int32_t c : {3, 4, 0}) {
            pcCity(c)->GetCityCostData().anCost[c] = 77;
        }
    };
    auto recomputed = [] { return V{pcCity(3)->GetCityCostData().anCost[3] == 0 ? 1 : 0}; };

    spoil();
    SStrategyHisakuCmdParam param = Param(kFuuto, kPlayer, kNeighbour, kPlayerRuler);
    CStrategyHisakuCmdCtrl::PostProcess(param, nullptr);
    ASSERT_EQ(pcCity(3)->eGetCityTechStatus(0), CITY_TECH_STATUS_BLOCKED);
    EXPECT_EQ(recomputed(), V{1});
    // The outcome record: the guard (none: no officer knows the guard plan), then city 3's technique.
    ASSERT_EQ(hisaku_outcome_journal::uiGetCount(), 2u);
    EXPECT_EQ(hisaku_outcome_journal::pGet(0)->eKind, SHisakuOutcome::KIND_GUARD);
    EXPECT_EQ(hisaku_outcome_journal::pGet(0)->bTried, 0);
    EXPECT_EQ(hisaku_outcome_journal::pGet(1)->eKind, SHisakuOutcome::KIND_SEAL);
    EXPECT_EQ(hisaku_outcome_journal::pGet(1)->eTargetForce, kNeighbour);
    EXPECT_EQ(hisaku_outcome_journal::pGet(1)->nCount, 1);
    hisaku_outcome_journal::Clear();

    // Only the ninth slot and below are looked at.
    spoil();
    pcCity(3)->SetCityTech(0, static_cast<ECityTech>(-1));
    g_GameData.cGetCityTechEntityElement()->pcGetCityTechEntity(static_cast<ECityTechEntity>(36))->SetCityTech(
        static_cast<ECityTech>(-1));
    CStrategyHisakuCmdCtrl::SetFuutoEffectCityTech(pcForce(kNeighbour));
    EXPECT_EQ(pcCity(4)->GetCityCostData().anCost[4], 77);
    EXPECT_EQ(pcCity(0)->GetCityCostData().anCost[0], 77);

    // The end: the plan's countdown reaches 0 and city 3's technique, enabled again, is applied again.
    pcCity(3)->SetCityTech(0, static_cast<ECityTech>(kTechMove));
    g_GameData.cGetCityTechEntityElement()->pcGetCityTechEntity(static_cast<ECityTechEntity>(36))->SetCityTech(
        static_cast<ECityTech>(kTechMove));
    spoil();
    CStrategyHisakuCmdCtrl::ResetFuutoEffectCityTech(pcForce(kNeighbour));
    EXPECT_EQ(recomputed(), V{0});  // still hindered while the plan runs
    pcForce(kPlayer)->SetHisakuCounter(1);
    pcForce(kPlayer)->ReduceHisakuCounter();
    ASSERT_EQ(pcCity(3)->eGetCityTechStatus(0), CITY_TECH_STATUS_ENABLED);
    EXPECT_EQ(recomputed(), V{1});
    // The end is kept last: city 3's technique works again.
    ASSERT_GE(hisaku_outcome_journal::uiGetCount(), 1u);
    const SHisakuOutcome& end = *hisaku_outcome_journal::pGet(hisaku_outcome_journal::uiGetCount() - 1);
    EXPECT_EQ(end.eKind, SHisakuOutcome::KIND_UNSEAL);
    EXPECT_EQ(end.eTargetForce, kNeighbour);
    EXPECT_EQ(end.nCount, 1);
    // Null forces change nothing.
    CStrategyHisakuCmdCtrl::SetFuutoEffectCityTech(nullptr);
    CStrategyHisakuCmdCtrl::ResetFuutoEffectCityTech(nullptr);
}

// ---- the areas ----

// The four area rules on the small map, a plan without a rule, and no acting force.
TEST_F(CHisakuCommitTest, TheAreaRules) {
    constexpr uint32_t N = kHisakuCityNotReached;
    constexpr uint32_t O = kHisakuCityOwnArea;
    struct SCase {
        const char* name;
        int32_t plan, tried, blocked;
        bool actor;
        int32_t count;
        std::vector<uint32_t> first9;
    };
    // The player (force 0) runs the plan against force 1 (cities 3, 4, 6).
    const SCase cases[] = {
        {"plan 0: every city in use", 0, 0, 0, true, 40, {O, O, O, O, O, O, O, O, O}},
        {"plan 3: own cities", 3, 0, 0, true, 4, {O, O, O, N, N, N, N, O, N}},
        {"plan 1: the target's, no guard", 1, 0, 0, true, 3,
         {N, N, N, kHisakuCityTarget, kHisakuCityTarget, N, kHisakuCityTarget, N, N}},
        {"plan 6: the target's, guarded in vain", 6, 1, 0, true, 3,
         {N, N, N, kHisakuCityGuardFailed, kHisakuCityGuardFailed, N, kHisakuCityGuardFailed, N, N}},
        {"plan 2 let through: own and target's", 2, 1, 0, true, 7,
         {O, O, O, kHisakuCityGuardFailed, kHisakuCityGuardFailed, N, kHisakuCityGuardFailed, O, N}},
        {"plan 2 blocked: the target's only", 2, 1, 1, true, 3,
         {N, N, N, kHisakuCityBlocked, kHisakuCityBlocked, N, kHisakuCityBlocked, N, N}},
        {"a battle plan has no area", 12, 0, 0, true, 0, {N, N, N, N, N, N, N, N, N}},
        {"no acting force", 0, 0, 0, false, 0, {N, N, N, N, N, N, N, N, N}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        uint32_t out[40];
        const int32_t count = nCalcHisakuCities(static_cast<EHisaku>(c.plan), c.actor ? pcForce(kPlayer) : nullptr,
                                                pcForce(kNeighbour), c.tried, c.blocked, out);
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(std::vector<uint32_t>(out, out + 9), c.first9);
        EXPECT_EQ(out[39], c.plan == 0 && c.actor ? O : N);
    }
}

// Plans 6, 8, 20, 22, 23 and 24 ask 10221 when an unsealed force already aims the same plan at the
// target; the answer decides. Other plans, other targets and sealed forces do not ask.
TEST_F(CHisakuCommitTest, TheOverlapQuestion) {
    PutPlan(8, HISAKU_TYPE_OTHER, kCost, 6);
    PutPlan(6, HISAKU_TYPE_OTHER, kCost, 6);
    struct SCase {
        const char* name;
        int32_t plan, target;
        bool sealed, answer, result, asked;
    };
    const SCase cases[] = {
        {"the same plan at the same target: yes", 6, kNeighbour, false, true, true, true},
        {"the same plan at the same target: no", 6, kNeighbour, false, false, false, true},
        {"another target", 6, kAlly, false, false, true, false},
        {"a plan that never asks", 2, kNeighbour, false, false, true, false},
        {"the aiming force is sealed", 6, kNeighbour, true, false, true, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        yes_no_script::Clear();
        pcForce(kDistant)->SetHisakuActive(static_cast<EHisaku>(c.plan == 2 ? 2 : 6));
        pcForce(kDistant)->SetHisakuTargetForce(static_cast<EForce>(kNeighbour));
        // Force 2 seals force 3 with plan 8.
        pcForce(kAlly)->SetHisakuActive(static_cast<EHisaku>(c.sealed ? 8 : -1));
        pcForce(kAlly)->SetHisakuTargetForce(static_cast<EForce>(c.sealed ? kDistant : -1));
        yes_no_script::PushAnswer(c.answer);
        SStrategyHisakuCmdParam param = Param(c.plan, kPlayer, c.target, kPlayerRuler);
        EXPECT_EQ(bCheckHisakuOverlap(param), c.result);
        EXPECT_EQ(yes_no_script::uiGetQuestionCount(), c.asked ? 1u : 0u);
    }
}

// The advice flags: one per plan 0..59; plan 60 and beyond are never written and read false.
TEST_F(CHisakuCommitTest, TheAdviceFlags) {
    CStrategyHisakuCmdCtrl::ResetFinishedJogen();
    CStrategyHisakuCmdCtrl::SetFinishedJogen(59, 7);
    CStrategyHisakuCmdCtrl::SetFinishedJogen(60, 1);
    EXPECT_TRUE(CStrategyHisakuCmdCtrl::IsFinishedJogen(59));
    EXPECT_FALSE(CStrategyHisakuCmdCtrl::IsFinishedJogen(0));
    EXPECT_FALSE(CStrategyHisakuCmdCtrl::IsFinishedJogen(60));
    EXPECT_FALSE(CStrategyHisakuCmdCtrl::IsFinishedJogen(-1));
    CStrategyHisakuCmdCtrl::SetFinishedJogen(59, 0);
    EXPECT_FALSE(CStrategyHisakuCmdCtrl::IsFinishedJogen(59));
}

// ---- the announcement ----

// When a plan starts to work its announcement tells, in the player's set, what that plan does: by the
// plan's line (plans 2 and 3 taking each other's), naming the acting ruler or the target's as the
// effect falls; a plan without a line of its own is announced by its name.
TEST_F(CHisakuCommitTest, TheAnnouncementTellsWhatThePlanDoes) {
    const content_messages::CContentMessages content;
    ASSERT_TRUE(content.bReady());
    blank_person::NameOfficer(pcForce(kNeighbour)->eGetSovereign(), "Sai", "Ken");
    blank_person::NameOfficer(pcForce(kDistant)->eGetSovereign(), "Ryo", "Ou");
    const std::pair<int32_t, const char*> cases[] = {
        {1, "SaiKen's agents turn the officers of RyoOu against their lord."},
        {2, "SaiKen takes a share of what RyoOu's facilities bring in."},
        {3, "SaiKen's officers now lead more soldiers into the field."},
        {9, "The fame of SaiKen brings in gold, food and men each month."},
        {20, "The wounded of RyoOu's force dwindle and no longer heal."},
        {24, "The city techniques of RyoOu's force are switched off."},
    };
    for (const auto& [plan, shown] : cases) {
        SCOPED_TRACE(plan);
        PutPlan(plan, HISAKU_TYPE_OTHER, kCost, 6);
        ClearCreatedMessages();
        CStrategyHisakuCmdCtrl::ShowHisakuSerifu(hisaku_points_support::pcPlan(plan), pcForce(kNeighbour),
                                                 pcForce(kDistant), 0, 0);
        EXPECT_EQ(content.strShownMade({10539}), shown);
    }
    // A battle plan has no line of its own.
    PutPlan(12, HISAKU_TYPE_OTHER, kCost, 6);
    ClearCreatedMessages();
    CStrategyHisakuCmdCtrl::ShowHisakuSerifu(hisaku_points_support::pcPlan(12), pcForce(kNeighbour), pcForce(kDistant),
                                             0, 0);
    const std::string generic = content.strShownMade({10539});
    EXPECT_EQ(generic.rfind("SaiKen sets the plan ", 0), 0u) << generic;
}

// ---- what the player is told of a plan aimed at another force ----

// The officers of the plans' texts, by name: the player's sovereign and officer, the neighbour's and
// the distant force's sovereigns, and the announcer of the guards between two other forces.
void NameThePlansOfficers() {
    blank_person::NameOfficer(kPlayerSovereign, "Ta", "Ka");
    blank_person::NameOfficer(kPlayerRuler, "Mi", "Tsu");
    blank_person::NameOfficer(kNeighbourSovereign, "Sai", "Ken");
    blank_person::NameOfficer(kDistantSovereign, "Ryo", "Ou");
    blank_person::NameOfficer(1350, "Kan", "Ri");
}

// The texts made since the record was cleared, in the player's set, in order.
std::vector<std::string> MadeTexts(const content_messages::CContentMessages& content) {
    std::vector<std::string> texts;
    for (uint32_t i = 0; const SCreatedMessage* made = pGetCreatedMessage(i); ++i) {
        texts.push_back(content.strShown(made));
    }
    return texts;
}

// A computer's plan against the player: the guard officer tells him who turns which plan on him, then
// asks with the chance and the points; with too few points he is told that is why he cannot guard.
TEST_F(CHisakuCommitTest, TheGuardIsOfferedWithWhoAttacksAndWhatItCosts) {
    const content_messages::CContentMessages content;
    ASSERT_TRUE(content.bReady());
    const int32_t guardPoint = nGuardPoint();
    const struct {
        const char* pszName;
        int32_t nHeld;
        std::vector<std::string> texts;
    } cases[] = {
        {"enough points",
         kTargetPoints,
         {"SaiKen is turning the plan H against us!",
          "Guard against H (40% sure)? It costs " + std::to_string(guardPoint) + " of our " +
              std::to_string(kTargetPoints) + " plan points."}},
        {"too few points",
         guardPoint - 1,
         {"SaiKen turns H on us, and we have too few plan points to guard against it."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        NameThePlansOfficers();
        Guard(kPlayer, kPlayerSovereign, 40);
        pcForce(kPlayer)->SetHisakuPoint(c.nHeld);
        yes_no_script::PushAnswer(false);
        ClearCreatedMessages();
        SStrategyHisakuCmdParam param = Param(kAimed, kNeighbour, kPlayer, kNeighbourSovereign);
        CStrategyHisakuCmdCtrl::PostProcess(param, nullptr);
        EXPECT_EQ(MadeTexts(content), c.texts);
    }
}

// The lines of a plan's opening, in the order the opening effect says them (the guard's outcome, the
// announcement unless blocked, the player's side), for each side the player stands on: who blocked or
// let through whose plan, to which lord, and who is struck.
TEST_F(CHisakuCommitTest, TheOutcomesSayWhoDidWhatToWhom) {
    const content_messages::CContentMessages content;
    ASSERT_TRUE(content.bReady());
    NameThePlansOfficers();
    const std::string announced = "SaiKen takes a share of what TaKa's facilities bring in.";
    const std::string ours = "TaKa takes a share of what SaiKen's facilities bring in.";
    const struct {
        const char* pszName;
        int32_t nPlan;
        int32_t nActing;
        int32_t nTarget;
        int32_t nOfficer;
        int32_t nGuard;
        int32_t bTried;
        int32_t bBlocked;
        std::vector<std::string> texts;
    } cases[] = {
        {"the player's guard blocks", kAimed, kNeighbour, kPlayer, kNeighbourSovereign, kPlayerRuler, 1, 1,
         {"I have blocked SaiKen's plan H."}},
        {"the player's guard is gone through", kAimed, kNeighbour, kPlayer, kNeighbourSovereign, kPlayerRuler, 1, 0,
         {"SaiKen's plan H has gone through my guard.", announced}},
        {"the player has no guard", kAimed, kNeighbour, kPlayer, kNeighbourSovereign, -1, 0, 0,
         {announced, "My lord TaKa, SaiKen has turned a plan against us!"}},
        {"the player's plan is blocked", kAimed, kPlayer, kNeighbour, kPlayerRuler, kNeighbourSovereign, 1, 1,
         {"SaiKen has blocked our plan H."}},
        {"the player's plan goes through", kAimed, kPlayer, kNeighbour, kPlayerRuler, kNeighbourSovereign, 1, 0,
         {"Our plan H has gone through SaiKen's guard.", ours}},
        {"the player's plan is not guarded", kAimed, kPlayer, kNeighbour, kPlayerRuler, kNeighbourSovereign, 0, 0,
         {ours, "What? We had no guard, and the plan has struck us!"}},
        {"the player's own plan", kHaste, kPlayer, kPlayer, kPlayerRuler, -1, 0, 0,
         {"TaKa's transports now reach their cities in a month and eat no food.",
          "My lord TaKa, our plan is now at work."}},
        {"another force's guard blocks", kAimed, kNeighbour, kDistant, kNeighbourSovereign, kDistantSovereign, 1, 1,
         {"My lord TaKa, RyoOu has blocked SaiKen's plan H."}},
        {"another force's guard is gone through", kAimed, kNeighbour, kDistant, kNeighbourSovereign,
         kDistantSovereign, 1, 0,
         {"My lord TaKa, SaiKen's plan H has gone through RyoOu's guard.",
          "SaiKen takes a share of what RyoOu's facilities bring in."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        const CHisaku* plan = hisaku_points_support::pcPlan(c.nPlan);
        const CPerson* officer = pcPerson(c.nOfficer);
        const CPerson* guard = c.nGuard >= 0 ? pcPerson(c.nGuard) : nullptr;
        ClearCreatedMessages();
        CStrategyHisakuCmdCtrl::ShowBousakuSerifu(plan, pcForce(c.nActing), pcForce(c.nTarget), officer, guard,
                                                  c.bTried, c.bBlocked);
        if (c.bBlocked == 0) {
            CStrategyHisakuCmdCtrl::ShowHisakuSerifu(plan, pcForce(c.nActing), pcForce(c.nTarget), c.bTried, 0);
        }
        CStrategyHisakuCmdCtrl::ShowUserHisakuSerifu(plan, pcForce(c.nActing), pcForce(c.nTarget), officer, guard,
                                                     c.bTried, c.bBlocked);
        EXPECT_EQ(MadeTexts(content), c.texts);
    }
}

}  // namespace hisaku_commit_test
