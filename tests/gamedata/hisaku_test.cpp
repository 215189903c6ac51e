// Tests of the secret-plan records and their rules: field positions, lookups bounded by 60 and by
// the loaded count, bounded texts, guard points, the online card entries and the invalidation of
// plans whose target no longer qualifies.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>

#include "gamedata/hisaku.h"
#include "gamedata/person.h"
#include "gamedata/net_config.h"
#include "gamedata/realm/force.h"
#include "net_fixture.h"
#include "realm/force_fixture.h"
#include "shell/game_system.h"
#include "support/made_messages.h"
#include "text/msg_args.h"
#include "text/narration.h"

namespace {

using force_test::CForceTest;

class HisakuTest : public CForceTest {
protected:
    void SetUp() override {
        CForceTest::SetUp();
        ClearCreatedMessages();
        ClearNarrationJournal();
        pGetGame()->ClearGameEndState();
    }
    void TearDown() override {
        pGetGame()->ClearGameEndState();
        ClearCreatedMessages();
        ClearNarrationJournal();
        CForceTest::TearDown();
    }

    static CHisakuElement* Table() { return g_GameData.cGetHisakuElement(); }
    static CHisaku* Plan(int32_t h) { return Table()->pcGetHisaku(static_cast<EHisaku>(h)); }
    static SHisakuSaveData* Record(int32_t h) { return Table()->pGetRecord(static_cast<uint32_t>(h)); }
};

// Every field is read from its place in a record written byte by byte, with the reserved bits
// around it set so that a field reaching into them shows.
TEST_F(HisakuTest, FieldsAreReadFromTheirRecordOffsets) {
    SHisakuSaveData* r = Record(7);
    std::memset(r->aby, 0, sizeof(r->aby));
    r->aby[0] = 7;
    std::memcpy(r->aby + 1, "\x89\xce\x8d\x55", 4);
    std::memcpy(r->aby + 12, "\x82\xa9", 2);
    std::memcpy(r->aby + 33, "\x90\xe0", 2);
    const uint8_t words[] = {
        0xFF, 0xDF, 0xE0, 0xFF,  // +96: skill -3 (bits 26..20), proposal flags 3 (bits 12..6), reserved ones
        0xFF, 0x80, 0x00, 0x67,  // +100: term 12 (bits 22..3), reserved ones
        0x09, 0xF6, 0x01, 0xFF,  // +104: order values 9 and -10, battle use 1 and -1
        0x05, 0x01, 0x2C, 0x1F,  // +108: display order 5, points 300, type 1, reserved ones
        0x3B,                    // +112: guarded by plan 59
    };
    std::memcpy(r->aby + 96, words, sizeof(words));

    const CHisaku* plan = Plan(7);
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->eGetObjectKind(), 18);
    EXPECT_TRUE(plan->IsDataValid());
    EXPECT_EQ(plan->eGetIndex(), 7);
    EXPECT_STREQ(plan->strGetName(), "\x89\xce\x8d\x55");
    EXPECT_STREQ(plan->strGetRuby(), "\x82\xa9");
    EXPECT_STREQ(plan->strGetExplain(), "\x90\xe0");
    EXPECT_EQ(plan->eGetKensakuSkill(), -3);
    EXPECT_EQ(plan->nGetKensakuFlag(), 3);
    EXPECT_EQ(plan->nGetTerm(), 12);
    EXPECT_EQ(plan->nGetAiOrder(), 9);
    EXPECT_EQ(plan->nGetAiOrderAlt(), -10);
    EXPECT_EQ(plan->nGetBattleUseFirst(), 1);
    EXPECT_EQ(plan->nGetBattleUseOther(), -1);
    EXPECT_EQ(plan->nGetDispOrder(), 5);
    EXPECT_EQ(plan->nGetPoint(), 300);
    EXPECT_EQ(plan->eGetType(), HISAKU_TYPE_OTHER);
    EXPECT_EQ(plan->eGetGuardHisaku(), 59);

    // The term is signed: all ones in its 20 bits is -1.
    r->aby[100] = 0x00;
    r->aby[101] = 0x7F;
    r->aby[102] = 0xFF;
    r->aby[103] = 0xF8;
    EXPECT_EQ(plan->nGetTerm(), -1);
    // A plan without a name is not in use.
    r->aby[1] = 0;
    EXPECT_FALSE(plan->IsDataValid());
}

// Texts that fill their whole field without a terminator are cut at the field's end.
TEST_F(HisakuTest, TextsStopAtTheirFields) {
    SHisakuSaveData* r = Record(2);
    std::memset(r->aby, 'A', sizeof(r->aby));
    EXPECT_EQ(std::string(Plan(2)->strGetName()), std::string(11, 'A'));
    EXPECT_EQ(std::string(Plan(2)->strGetRuby()), std::string(21, 'A'));
    EXPECT_EQ(std::string(Plan(2)->strGetExplain()), std::string(63, 'A'));
}

// Lookups hand out plans 0..59 only, and only below the loaded count; the save file and the save
// image carry the loaded records only.
TEST_F(HisakuTest, LookupsAreBoundedBySixtyAndByTheLoadedCount) {
    struct SCase {
        int32_t nCount;
        int32_t nPlan;
        bool bFound;
    };
    const SCase cases[] = {
        {70, 59, true}, {70, 60, false}, {256, 255, false}, {40, 39, true},
        {40, 45, false}, {70, -1, false}, {0, 0, false},
    };
    for (const SCase& c : cases) {
        Table()->SetLoadedCount(c.nCount);
        EXPECT_EQ(Plan(c.nPlan) != nullptr, c.bFound) << c.nCount << " records, plan " << c.nPlan;
    }
    Table()->SetLoadedCount(3);
    EXPECT_EQ(Table()->uiGetSaveFileBytes(), 3u * 136u);
    uint8_t image[3 * 136 + 1] = {};
    EXPECT_EQ(Table()->SaveSaveDataToMemory(image), 3u * 136u);
}

// Guard points: the plan's points scaled by parameter 727 in percent, 0 unless a plan 0..59 guards
// against it.
TEST_F(HisakuTest, GuardPointsNeedAGuardPlan) {
    struct SCase {
        int32_t nPoints;
        int32_t nGuard;
        int32_t nRate;
        int32_t nExpected;
    };
    const SCase cases[] = {
        {200, 3, 150, 300}, {200, 0, 150, 300},  {200, 59, 150, 300}, {200, -1, 150, 0},
        {200, 60, 150, 0},  {32767, 1, 100, 32767}, {200, 3, 0, 0}, {7, 3, 50, 3},
    };
    for (const SCase& c : cases) {
        SetParam(CHisaku::kGuardRateParam, c.nRate);
        Record(4)->Set<SHisakuSaveData::kPoint>(c.nPoints);
        Record(4)->Set<SHisakuSaveData::kGuardHisaku>(c.nGuard);
        EXPECT_EQ(Plan(4)->nCalcGuardHisakuPoint(), c.nExpected)
            << c.nPoints << " points, guard " << c.nGuard << ", rate " << c.nRate;
    }
}

// The online configuration is read from its file: the content volume of the online fixture, with
// the plan catalogue bound and knowing plans 0..59.
class HisakuOnlineTest : public net_test::NetTest {
protected:
    void SetUp() override {
        net_test::NetTest::SetUp();
        g_GameData.cGetHisakuElement()->Bind();
        g_GameData.cGetHisakuElement()->SetLoadedCount(60);
    }
    static CHisaku* Plan(int32_t h) { return g_GameData.cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(h)); }
    static SHisakuSaveData* Record(int32_t h) {
        return g_GameData.cGetHisakuElement()->pGetRecord(static_cast<uint32_t>(h));
    }
};

// The card condition reads entry 197 (value) or 257 (type) plus the plan's number, the number held
// to the 60 plans; with no configuration read the value is 0. Entry i of the written configuration
// holds 1000 + i, so each value names the entry it came from.
TEST_F(HisakuOnlineTest, OnlineEntriesFollowThePlanNumberHeldToSixtyPlans) {
    struct SCase {
        int32_t nNumber;
        int32_t nValueEntry;
        int32_t nTypeEntry;
    };
    const SCase cases[] = {{0, 197, 257}, {12, 209, 269}, {59, 256, 316}, {100, 256, 316}, {-5, 197, 257}};
    ASSERT_NE(Plan(9), nullptr);
    for (const SCase& c : cases) {
        Record(9)->Set<SHisakuSaveData::kNumber>(c.nNumber);
        EXPECT_EQ(Plan(9)->nGetget_value(), 0) << "plan number " << c.nNumber;
        EXPECT_EQ(Plan(9)->nGetget_type(), 0) << "plan number " << c.nNumber;
    }
    std::map<int32_t, int32_t> values;
    for (int32_t i = 0; i < static_cast<int32_t>(CNetConfigElement::kCapacity); ++i) {
        values[i] = 1000 + i;
    }
    SetConfig(values);
    for (const SCase& c : cases) {
        Record(9)->Set<SHisakuSaveData::kNumber>(c.nNumber);
        EXPECT_EQ(Plan(9)->nGetget_value(), 1000 + c.nValueEntry) << "plan number " << c.nNumber;
        EXPECT_EQ(Plan(9)->nGetget_type(), 1000 + c.nTypeEntry) << "plan number " << c.nNumber;
    }
}

// ---- invalidation of active plans ----

// Forces 0 (the player's) to 7 each hold district d = f with city c = f. Cities 0-1, 1-2, 2-4, 5-6
// and 6-7 border each other; city 3 borders nobody. Plan 5 works against another force, plan 6 for
// the own force, plan 8 seals its target's plan.
class HisakuMukoukaTest : public HisakuTest {
protected:
    static constexpr int32_t kAgainst = 5;
    static constexpr int32_t kOwn = 6;
    static constexpr int32_t kSeal = 8;
    static constexpr int32_t kForces = 8;

    void SetUp() override {
        HisakuTest::SetUp();
        for (int32_t f = 0; f < kForces; ++f) {
            MakeForce(f, f == 0);
            gd_test::SetDistrict(g_GameData, f, f);
        }
        for (int32_t c = 0; c < 40; ++c) {
            gd_test::SetCity(g_GameData, c, c < kForces ? c : -1);
            for (uint32_t n = 0; n < 6; ++n) {
                g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c))->SetAt<SCitySaveData::kNearby>(n, -1);
            }
        }
        Link(0, 1);
        Link(1, 2);
        Link(2, 4);
        Link(5, 6);
        Link(6, 7);
        for (int32_t c = 0; c < kForces; ++c) {
            g_GameData.cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(c))->AddManagingCities(static_cast<ECity>(c));
        }
        for (int32_t f = 0; f < kForces; ++f) {
            Force(f)->RecreateManagingDistricts();
        }
        Record(kAgainst)->Set<SHisakuSaveData::kType>(HISAKU_TYPE_OTHER);
        Record(kOwn)->Set<SHisakuSaveData::kType>(HISAKU_TYPE_OWN);
        Record(kSeal)->Set<SHisakuSaveData::kType>(HISAKU_TYPE_OTHER);
    }

    static void Link(int32_t a, int32_t b) { gd_test::LinkCities(g_GameData, a, b); }

    // Force f runs plan h against t, with both plan flags set, as far as a plan being run sets them.
    void Run(int32_t f, int32_t h, int32_t t) {
        RunPlan(f, h, t, 6, true);
        Force(f)->SetHisakuSearched(true);
    }
    bool isRunning(int32_t f) { return Force(f)->eGetHisakuActiveRaw() != -1; }
    void ExpectCleared(int32_t f) {
        const CForce* force = Force(f);
        EXPECT_EQ(force->eGetHisakuActiveRaw(), -1) << "force " << f;
        EXPECT_EQ(force->eGetHisakuTargetForce(), -1) << "force " << f;
        EXPECT_EQ(force->nGetHisakuCounter(), 0) << "force " << f;
        EXPECT_FALSE(force->IsHisakuSearched()) << "force " << f;
        EXPECT_FALSE(force->IsHisakuBoost()) << "force " << f;
    }
    static const CPerson* Ruler(int32_t f) {
        return g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(100 + f));
    }
};

// A valid target keeps the plan only while it is an enemy and a neighbour; otherwise the plan ends
// and the run goes on with the next force. Only plans against another force are looked at.
TEST_F(HisakuMukoukaTest, UnfitTargetsEndTheirPlansAndTheRunGoesOn) {
    struct SCase {
        const char* pszWhat;
        int32_t nForce;
        int32_t nPlan;
        int32_t nTarget;
        int32_t nAlliance;
        int32_t nTruce;
        bool bKept;
    };
    const SCase cases[] = {
        {"enemy neighbour", 1, kAgainst, 2, 0, 0, true},
        {"allied neighbour", 2, kAgainst, 4, 3, 0, false},
        {"neighbour in truce", 4, kAgainst, 2, 0, 5, false},
        {"enemy out of reach", 5, kAgainst, 3, 0, 0, false},
        {"plan for the own force", 6, kOwn, 3, 0, 0, true},
        {"no target at all", 7, kAgainst, -1, 0, 0, true},
    };
    for (const SCase& c : cases) {
        Run(c.nForce, c.nPlan, c.nTarget == -1 ? 0 : c.nTarget);
        if (c.nTarget == -1) {
            Force(c.nForce)->SetHisakuTargetForce(static_cast<EForce>(-1));
        } else {
            Force(c.nForce)->SetAliance(c.nTarget, c.nAlliance);
            Force(c.nForce)->SetNoWarfare(c.nTarget, c.nTruce);
        }
    }
    CHisaku::CheckHisakuMukouka();
    for (const SCase& c : cases) {
        if (c.bKept) {
            EXPECT_TRUE(isRunning(c.nForce)) << c.pszWhat;
            EXPECT_EQ(Force(c.nForce)->nGetHisakuCounter(), 6) << c.pszWhat;
        } else {
            ExpectCleared(c.nForce);
        }
    }
    // Neither force of any case was the player's.
    EXPECT_EQ(uiGetCreatedMessageCount(), 0u);
    EXPECT_EQ(uiGetNarrationCount(), 0u);
}

// The end of a plan is narrated when the player's force runs it or is its target: message 5195 with
// the rulers of both forces and the plan.
TEST_F(HisakuMukoukaTest, UnfitTargetIsNarratedWhenThePlayerIsConcerned) {
    Run(1, kAgainst, 0);
    Force(1)->SetAliance(0, 2);
    Run(0, kAgainst, 3);
    CHisaku::CheckHisakuMukouka();
    ExpectCleared(0);
    ExpectCleared(1);
    ASSERT_EQ(uiGetCreatedMessageCount(), 2u);
    ASSERT_EQ(uiGetNarrationCount(), 2u);
    const int32_t order[2][2] = {{0, 3}, {1, 0}};  // force, target in force order
    for (uint32_t i = 0; i < 2; ++i) {
        const SCreatedMessage* m = pGetCreatedMessage(i);
        EXPECT_EQ(m->args.uiGetMessageNumber(), CHisaku::kMsgTargetUnfit);
        EXPECT_EQ(m->args.pGetBase(OBJECT_KIND_PERSON, 0), Ruler(order[i][0]));
        EXPECT_EQ(m->args.pGetBase(OBJECT_KIND_PERSON, 1), Ruler(order[i][1]));
        EXPECT_EQ(m->args.pGetBase(OBJECT_KIND_HISAKU, 0), Plan(kAgainst));
        const SNarrationCall* n = pGetNarrationCall(i);
        EXPECT_EQ(made_messages::strForm(n->message), made_messages::strForm(m->args));
        EXPECT_FALSE(n->bHasPosition);
        EXPECT_EQ(n->nMode, 1);
        EXPECT_EQ(n->uiOption, 0u);
    }
    EXPECT_EQ(made_messages::strForm(pGetCreatedMessage(0)->args), "#5195 b2.0 b2.1 b18.0");
}

// A target that has disappeared ends the plan and the whole run: the forces after it wait for the
// next run.
TEST_F(HisakuMukoukaTest, VanishedTargetStopsTheRun) {
    Run(1, kAgainst, 3);
    Run(2, kAgainst, 1);
    Force(2)->SetAliance(1, 4);
    Run(4, kAgainst, 3);
    gd_test::SetForce(g_GameData, 3, -1);

    CHisaku::CheckHisakuMukouka();
    ExpectCleared(1);
    EXPECT_TRUE(isRunning(2));
    EXPECT_TRUE(isRunning(4));
    EXPECT_EQ(uiGetNarrationCount(), 0u);

    CHisaku::CheckHisakuMukouka();
    ExpectCleared(2);
    ExpectCleared(4);
    EXPECT_EQ(uiGetNarrationCount(), 0u);
}

// Message 5194 names the ruler and the plan, when the player's force is one of the two, and only
// while the game has not ended in a game over or a clear.
TEST_F(HisakuMukoukaTest, VanishedTargetIsNarratedUnlessTheGameHasEnded) {
    struct SCase {
        const char* pszWhat;
        int32_t nForce;
        int32_t nTarget;
        bool bPlayerTargetFlag;
        int32_t nGameEnd;
        bool bNarrated;
    };
    const SCase cases[] = {
        {"player's plan", 0, 3, false, CGame::kGameEndNone, true},
        {"player's force vanished", 1, 0, true, CGame::kGameEndNone, true},
        {"computer forces", 1, 3, false, CGame::kGameEndNone, false},
        {"after a game over", 0, 3, false, CGame::kGameEndOver, false},
        {"after a game clear", 0, 3, false, CGame::kGameEndClear, false},
        {"load requested", 0, 3, false, CGame::kGameEndLoad, true},
    };
    for (const SCase& c : cases) {
        ClearCreatedMessages();
        ClearNarrationJournal();
        pGetGame()->ClearGameEndState();
        if (c.nGameEnd == CGame::kGameEndOver) {
            pGetGame()->GameOver(1);
        } else if (c.nGameEnd == CGame::kGameEndClear) {
            pGetGame()->GameEnding(1, static_cast<EPerson>(100));
        } else if (c.nGameEnd == CGame::kGameEndLoad) {
            pGetGame()->GameLoad(0);
        }
        for (int32_t f = 0; f < kForces; ++f) {
            MakeForce(f, f == 0);
        }
        Run(c.nForce, kAgainst, c.nTarget);
        gd_test::SetForce(g_GameData, c.nTarget, -1, c.bPlayerTargetFlag);

        CHisaku::CheckHisakuMukouka();
        ExpectCleared(c.nForce);
        ASSERT_EQ(uiGetNarrationCount(), c.bNarrated ? 1u : 0u) << c.pszWhat;
        if (c.bNarrated) {
            const SCreatedMessage* m = pGetCreatedMessage(0);
            EXPECT_EQ(m->args.uiGetMessageNumber(), CHisaku::kMsgTargetGone) << c.pszWhat;
            EXPECT_EQ(m->args.pGetBase(OBJECT_KIND_PERSON, 0), Ruler(c.nForce)) << c.pszWhat;
            EXPECT_EQ(m->args.pGetBase(OBJECT_KIND_HISAKU, 0), Plan(kAgainst)) << c.pszWhat;
            EXPECT_EQ(made_messages::strForm(pGetNarrationCall(0)->message), "#5194 b2.0 b18.0") << c.pszWhat;
        }
    }
}

// Forces that cannot run a plan are passed over: an invalid force, a ruler who is no officer, a plan
// sealed by its target's plan 8, a plan outside the catalogue.
TEST_F(HisakuMukoukaTest, ForcesWithoutARunnablePlanArePassedOver) {
    Run(1, kAgainst, 3);  // out of reach, but the force's ruler is no officer
    g_GameData.cGetForceElement()->pGetRecord(1)->Set<SForceSaveData::kSovereign>(1600);
    Run(2, kAgainst, 3);  // out of reach, but sealed by force 3's plan 8
    Run(3, kSeal, 2);
    Record(59)->Set<SHisakuSaveData::kType>(HISAKU_TYPE_OTHER);
    Run(4, 59, 5);  // out of reach, but the plan lies past the loaded plans
    Table()->SetLoadedCount(50);

    CHisaku::CheckHisakuMukouka();
    EXPECT_TRUE(isRunning(1));
    EXPECT_TRUE(isRunning(2));
    EXPECT_TRUE(isRunning(4));
    EXPECT_EQ(uiGetNarrationCount(), 0u);
}

}  // namespace
