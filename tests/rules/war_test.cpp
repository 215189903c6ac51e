// Truces and alliances: their terms held to 0..60, the missions aimed at the partner and the fame
// their clients lose, prisoners released by an alliance, union members' truces, district plans
// withdrawn in their order, missing forces, and whether two forces touch.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/stand_in_journal.h"
#include "realm_check.h"
#include "realm_fixture.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_war.h"
#include "shell/game_system.h"
#include "text/msg_args.h"
#include "text/narration.h"

namespace {

using realm_test::CRealmTest;

// Tuning parameters a test sets through SetParam. The two "Add" values are what a lengthened term
// grows by: a remaining term of 10 with a parameter of 15 becomes 25.
constexpr int32_t kParamAlianceAdd = 538;
constexpr int32_t kParamTruceAdd = 539;
// Signed, and added to the client's fame: -30 takes 30 away, while +30 would raise it.
constexpr int32_t kParamMissionPenalty = 307;
constexpr uint32_t kMsgFameLost = 10981;
constexpr uint32_t kMsgConquestWithdrawn = 5041;

// Forces 0..3, each one district (same number) in one city (same number), ruled by officer 10 + f;
// force 0 is the player's. Cities 0-1 and 1-2 touch, city 3 stands alone; city 5 has no district
// and touches city 0. Force 4 exists without a district.
class WarTest : public CRealmTest {
protected:
    // Runs before each test and again for each case of the tests that rebuild the realm inside
    // their loop, so it must leave nothing from the case before. The created messages and the
    // narration journal are emptied here because the checks count their entries from zero.
    void SetUp() override {
        CRealmTest::SetUp();
        ClearCreatedMessages();
        ClearNarrationJournal();
        pGetGame()->ClearGameEndState();
        for (int32_t f = 0; f < 4; ++f) {
            AddRealm(f, f, f, 10 + f, f == 0);
        }
        // Force 4 gets a ruler, officer 14, with no district and no city, so it counts as an
        // existing force that can touch nobody.
        AddForce(4, 14);
        Officer(14, -1, -1);
        Link(0, 1);
        Link(1, 2);
        Link(0, 5);
        // Comes last, once all realms, officers and links are laid out.
        Rebuild();
    }
    // Undoes SetUp in reverse: the messages, journal and end state go first, then the base
    // fixture's realm.
    void TearDown() override {
        ClearCreatedMessages();
        ClearNarrationJournal();
        pGetGame()->ClearGameEndState();
        CRealmTest::TearDown();
    }

    // Gives holder a mission commissioned by client against city. The counter starts at 10, so a
    // cancellation that forgets to reset it to 0 is noticed.
    static void Mission(int32_t holder, int32_t client, int32_t city) {
        pcForce(holder)->SetMissionClient(static_cast<EForce>(client));
        pcForce(holder)->SetMissionCity(static_cast<ECity>(city));
        pcForce(holder)->SetMissionCounter(10);
    }
    // The target city alone decides whether a mission exists; -1 means none. The client and the
    // counter have to be checked separately.
    static bool HasMission(int32_t holder) { return pcForce(holder)->eGetMissionCity() != -1; }
    // A conquest plan (plan 1) of district d on city c.
    static void Plan(int32_t d, int32_t c) {
        pcDistrict(d)->SetPlan(static_cast<EDistrictPlan>(1));
        pcDistrict(d)->SetPlanTarget(static_cast<ECity>(c));
    }
    // Looks at the target and not at the kind of plan, so a withdrawn plan counts as gone once its
    // target is -1.
    static bool HasPlan(int32_t d) { return pcDistrict(d)->eGetPlanTarget() != -1; }

    // The sound effects played, in order.
    static std::vector<int32_t> Sounds() {
        std::vector<int32_t> ids;
        // The loop condition fetches the entry and tests it at once; a null pointer marks the end
        // of the journal.
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            // The journal holds calls of other names too. Building a std::string compares the
            // text, where == on two char pointers would compare addresses.
            if (std::string(call->pszName) == "sndmgrPlaySE") {
                ids.push_back(call->anArg[0]);
            }
        }
        return ids;
    }
    // The created messages with this number, in order of creation; tests rely on that order to
    // tell which withdrawal came first. The pointers refer to the message list itself, so they
    // must not be used after ClearCreatedMessages.
    static std::vector<const SCreatedMessage*> MessagesOf(uint32_t number) {
        std::vector<const SCreatedMessage*> found;
        for (uint32_t i = 0; const SCreatedMessage* m = pGetCreatedMessage(i); ++i) {
            if (m->args.uiGetMessageNumber() == number) {
                found.push_back(m);
            }
        }
        return found;
    }
    // Kind and slot must both match, since slots are counted per kind: the fame message has a
    // force in slot 0 and a number in slot 0. Returns -9999 if there is no such argument, a value
    // no case expects, so the comparison fails.
    static int32_t nNumArg(const SCreatedMessage& m, int32_t slot) {
        for (uint32_t i = 0; const CMsgArgs::SArg* arg = m.args.pGetArg(i); ++i) {
            if (arg->eKind == CMsgArgs::ARG_NUM && arg->nSlot == slot) {
                return arg->nValue;
            }
        }
        return -9999;
    }
    // Returns the object itself, so tests compare it by address with what pcForce or pcDistrict
    // gives.
    static const CObject* pBaseArg(const SCreatedMessage& m, int32_t kind, int32_t slot) {
        return m.args.pGetBase(kind, slot);
    }
};

// Which of the four functions a case calls.
enum EBond : int32_t { LOCK, UNLOCK, ALLY, CANCEL };

// Lets one table of cases drive all four functions. A non-zero add lengthens the present term by
// the tuning parameter and ignores term; add 0 sets the term to term. UNLOCK and CANCEL take
// neither, so both values are dropped for them.
void Call(EBond bond, int32_t a, int32_t b, int32_t add, int32_t term, int32_t silent) {
    const auto fa = static_cast<EForce>(a);
    const auto fb = static_cast<EForce>(b);
    switch (bond) {
    case LOCK:
        quorfunc::LockWar(fa, fb, add, term, silent);
        break;
    case UNLOCK:
        quorfunc::UnlockWar(fa, fb, silent);
        break;
    case ALLY:
        quorfunc::MakeAlliace(fa, fb, add, term, silent);
        break;
    case CANCEL:
        quorfunc::CancelAliance(fa, fb, silent);
        break;
    }
}

TEST_F(WarTest, TermsAreSetOrLengthenedOnBothSidesWithinZeroToSixty) {
    struct SCase {
        const char* pszName;
        EBond eBond;
        int32_t nAdd;
        int32_t nTerm;
        int32_t nBefore;
        int32_t nParam;
        int32_t nExpected;
    };
    // Each limit is met from both ways of giving a term: 50 + 20 = 70 is held to 60 and 10 - 30 =
    // -20 to 0 when lengthening, while 75 becomes 60 and -5 becomes 0 when setting. The 99 in the
    // lengthening rows would show up as 60 if the term were used.
    const SCase cases[] = {
        {"truce lengthened", LOCK, 1, 99, 10, 15, 25},
        {"truce lengthened past 60", LOCK, 1, 0, 50, 20, 60},
        {"truce shortened below 0", LOCK, 1, 0, 10, -30, 0},
        {"truce set, the old term ignored", LOCK, 0, 30, 50, 20, 30},
        {"truce set above 60", LOCK, 0, 75, 0, 0, 60},
        {"truce set below 0", LOCK, 0, -5, 20, 0, 0},
        {"alliance lengthened", ALLY, 1, 99, 10, 15, 25},
        {"alliance lengthened past 60", ALLY, 1, 0, 50, 20, 60},
        {"alliance set above 60", ALLY, 0, 61, 0, 0, 60},
        {"alliance set below 0", ALLY, 0, -1, 20, 0, 0},
        {"alliance ended", CANCEL, 0, 0, 40, 0, 0},
        {"truce ended", UNLOCK, 0, 0, 40, 0, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        // The framework has already run SetUp once, so each case first tears down and then builds
        // a fresh realm. The last case is torn down by the framework.
        TearDown();
        SetUp();
        const bool truce = c.eBond == LOCK || c.eBond == UNLOCK;
        // The parameter of the other kind of bond is set too, so that reading the wrong one shows.
        SetParam(truce ? kParamTruceAdd : kParamAlianceAdd, c.nParam);
        // With 7 read in place of the right parameter, the first case would end at 17 and not 25,
        // and the second at 57 and not 60.
        SetParam(truce ? kParamAlianceAdd : kParamTruceAdd, 7);
        // Both helpers reach the truce or the alliance terms depending on the bond under test, so
        // one set of checks serves both kinds.
        auto get = [truce](int32_t from, int32_t to) {
            return truce ? pcForce(from)->nGetNoWarfare(to) : pcForce(from)->nGetAliance(to);
        };
        auto set = [truce](int32_t from, int32_t to, int32_t v) {
            truce ? pcForce(from)->SetNoWarfare(to, v) : pcForce(from)->SetAliance(to, v);
        };
        set(0, 1, c.nBefore);
        set(1, 0, c.nBefore);
        set(0, 2, 33);
        set(2, 0, 33);

        Call(c.eBond, 0, 1, c.nAdd, c.nTerm, 1);

        // A term is stored once per direction, so both sides have to be read; the 33 months with
        // force 2 prove that no other pair is touched.
        EXPECT_EQ(get(0, 1), c.nExpected);
        EXPECT_EQ(get(1, 0), c.nExpected);
        EXPECT_EQ(get(0, 2), 33);
        EXPECT_EQ(get(2, 0), 33);
    }
}

TEST_F(WarTest, CommissionedMissionsAgainstThePartnerCostTheClientFame) {
    struct SCase {
        const char* pszName;
        int32_t nHolder;
        int32_t nClient;
        int32_t nCity;
        int32_t nFaith;    // the client's fame before
        int32_t nPenalty;  // tuning parameter 307
        bool bCancelled;
        int32_t nLost;  // fame lost and told; 0: nothing told
        int32_t nSe;    // the sound played; -1: none
    };
    // The bond is always between 0 and 1, and the mission is cancelled when one of them
    // commissioned a third force against a city of the other. Fame 100 - 30 leaves 70, with 30
    // told; fame 10 - 30 is held at 0, so 10 is told and not 30. Sound 24 goes with the player's
    // force 0 as client, 21 with the computer's force 1.
    const SCase cases[] = {
        {"the player's mission against the partner", 2, 0, 1, 100, -30, true, 30, 24},
        {"a computer client's mission against the other side", 3, 1, 0, 100, -30, true, 30, 21},
        {"the loss held at what the client had", 2, 0, 1, 10, -30, true, 10, 24},
        {"a client already without fame", 2, 0, 1, 0, -30, true, 0, -1},
        {"a penalty that raises fame is not told", 2, 0, 1, 100, 30, true, 0, -1},
        {"a mission against a third force", 2, 0, 3, 100, -30, false, 0, -1},
        {"a mission against the client's own side", 2, 0, 0, 100, -30, false, 0, -1},
        {"a third force's commission", 2, 3, 1, 100, -30, false, 0, -1},
        {"a holder without a ruler", 5, 0, 1, 100, -30, false, 0, -1},
    };
    for (EBond bond : {LOCK, ALLY}) {
        for (const SCase& c : cases) {
            SCOPED_TRACE(std::string(bond == LOCK ? "truce: " : "alliance: ") + c.pszName);
            TearDown();
            SetUp();
            SetParam(kParamMissionPenalty, c.nPenalty);
            Mission(c.nHolder, c.nClient, c.nCity);
            pcForce(c.nClient)->SetFaith(c.nFaith);

            Call(bond, 0, 1, 0, 12, 0);

            EXPECT_EQ(HasMission(c.nHolder), !c.bCancelled);
            if (c.bCancelled) {
                // Checks the two fields HasMission does not look at, so that no half-cleared
                // mission remains.
                EXPECT_EQ(pcForce(c.nHolder)->eGetMissionClient(), -1);
                EXPECT_EQ(pcForce(c.nHolder)->nGetMissionCounter(), 0);
            }
            // Worked out from the case by the same bounds the fame keeps, 0 to 9999. An
            // uncancelled mission must leave the fame exactly as it was.
            const int32_t expectedFaith =
                c.bCancelled ? std::min(std::max(c.nFaith + c.nPenalty, 0), 9999) : c.nFaith;
            EXPECT_EQ(pcForce(c.nClient)->nGetFaith(), expectedFaith);
            const auto told = MessagesOf(kMsgFameLost);
            // Covers missions that stay as well as cancelled ones that cost nothing: in both,
            // neither a message nor a sound may appear.
            if (c.nLost == 0) {
                EXPECT_TRUE(told.empty());
                EXPECT_TRUE(Sounds().empty());
                continue;
            }
            // ASSERT and not EXPECT, because the lines below read told[0], which does not exist in
            // an empty list. A failure here ends the whole test, with the remaining cases not run.
            ASSERT_EQ(told.size(), 1u);
            EXPECT_EQ(pBaseArg(*told[0], OBJECT_KIND_FORCE, 0), pcForce(c.nClient));
            EXPECT_EQ(pBaseArg(*told[0], OBJECT_KIND_FORCE, 1), pcForce(c.nHolder));
            EXPECT_EQ(nNumArg(*told[0], 0), c.nLost);
            // Comparing the whole list also fails if a second sound is played.
            EXPECT_EQ(Sounds(), std::vector<int32_t>{c.nSe});
        }
    }
}

TEST_F(WarTest, OwnMissionsAgainstThePartnerEndWithTheBondAndThirdPartiesKeepTheirs) {
    struct SCase {
        const char* pszName;
        EBond eBond;
        bool bOwnCancelled;
    };
    const SCase cases[] = {
        {"truce made", LOCK, true},
        {"alliance made", ALLY, true},
        {"alliance ended", CANCEL, true},
        {"truce ended", UNLOCK, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        // A real penalty is set so that a wrongly charged client would show: force 3 would drop
        // from 500 to 470.
        SetParam(kParamMissionPenalty, -30);
        Mission(0, 3, 1);  // a's mission, commissioned by 3, against b's city
        Mission(1, 2, 0);  // b's mission against a's city
        Mission(2, 3, 3);  // a third force's mission elsewhere
        pcForce(3)->SetFaith(500);

        Call(c.eBond, 0, 1, 0, 12, 0);

        // Ending a truce is the one case of the four in which both partners keep their own
        // missions.
        EXPECT_EQ(HasMission(0), !c.bOwnCancelled);
        EXPECT_EQ(HasMission(1), !c.bOwnCancelled);
        EXPECT_TRUE(HasMission(2));
        // Cancelling a's and b's own missions costs nobody fame.
        EXPECT_EQ(pcForce(3)->nGetFaith(), 500);
        EXPECT_TRUE(MessagesOf(kMsgFameLost).empty());
    }
}

TEST_F(WarTest, AnAllianceFreesThePartnersPrisonersOnly) {
    // 20 of force 0 held by force 1; 21 of force 1 held by force 0; 22 of force 2 held by force 0;
    // 23 of force 0 held by force 2.
    Person(20).Mibun(kMibunHoryo).District(0).Location(1);
    Person(21).Mibun(kMibunHoryo).District(1).Location(0);
    Person(22).Mibun(kMibunHoryo).District(2).Location(0);
    Person(23).Mibun(kMibunHoryo).District(0).Location(2);
    Rebuild();
    // Checked before anything is called, so that an inconsistency found at the end of the test
    // comes from the calls and not from this layout.
    EXPECT_REALM_CONSISTENT();

    // The truce comes first in the same realm: it must leave all four prisoners held, which also
    // keeps them in place for the alliance below.
    quorfunc::LockWar(static_cast<EForce>(0), static_cast<EForce>(1), 0, 12, 1);
    for (int32_t p : {20, 21, 22, 23}) {
        EXPECT_TRUE(pcPerson(p)->IsHoryo()) << "a truce frees nobody: " << p;
    }

    quorfunc::MakeAlliace(static_cast<EForce>(0), static_cast<EForce>(1), 0, 12, 1);
    // Each prisoner is checked from two sides, his own status and the holding force's view, since
    // a release has to change both together.
    EXPECT_FALSE(pcPerson(20)->IsHoryo());
    EXPECT_FALSE(pcForce(1)->IsHoryo(static_cast<EPerson>(20)));
    EXPECT_FALSE(pcPerson(21)->IsHoryo());
    EXPECT_FALSE(pcForce(0)->IsHoryo(static_cast<EPerson>(21)));
    EXPECT_TRUE(pcPerson(22)->IsHoryo());
    EXPECT_TRUE(pcForce(0)->IsHoryo(static_cast<EPerson>(22)));
    EXPECT_TRUE(pcPerson(23)->IsHoryo());
    EXPECT_TRUE(pcForce(2)->IsHoryo(static_cast<EPerson>(23)));
    EXPECT_REALM_CONSISTENT();
}

TEST_F(WarTest, AnAllianceEndsTheTruceUnlessBothAreUnionMembers) {
    struct SCase {
        bool bMemberA;
        bool bMemberB;
        int32_t nTruceAfter;
    };
    // Only the row with two members keeps the 20 months of truce; a single member is not enough.
    const SCase cases[] = {{true, true, 20}, {true, false, 0}, {false, true, 0}, {false, false, 0}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.bMemberA) + "/" + std::to_string(c.bMemberB));
        TearDown();
        SetUp();
        pcForce(0)->SetUnionMember(c.bMemberA);
        pcForce(1)->SetUnionMember(c.bMemberB);
        pcForce(0)->SetNoWarfare(1, 20);
        pcForce(1)->SetNoWarfare(0, 20);
        // A truce with a force outside the alliance, which must survive in each case.
        pcForce(0)->SetNoWarfare(2, 20);

        quorfunc::MakeAlliace(static_cast<EForce>(0), static_cast<EForce>(1), 0, 12, 1);

        EXPECT_EQ(pcForce(0)->nGetNoWarfare(1), c.nTruceAfter);
        EXPECT_EQ(pcForce(1)->nGetNoWarfare(0), c.nTruceAfter);
        EXPECT_EQ(pcForce(0)->nGetNoWarfare(2), 20);
        EXPECT_EQ(pcForce(0)->nGetAliance(1), 12);
    }
}

TEST_F(WarTest, MakingABondWithdrawsPlansAgainstThePartnerInOrder) {
    struct SCase {
        const char* pszName;
        EBond eBond;
        int32_t nSilent;
        int32_t nReason;
    };
    const SCase cases[] = {
        {"truce", LOCK, 0, 2},
        {"alliance", ALLY, 0, 1},
        {"silent truce", LOCK, 1, 2},
        {"silent alliance", ALLY, 1, 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        pcForce(1)->SetPlayers(true);  // both sides told, so the order shows
        Plan(0, 1);                    // a against b's city
        Plan(1, 0);                    // b against a's city
        Plan(2, 1);                    // a third force against b's city

        Call(c.eBond, 0, 1, 0, 12, c.nSilent);

        EXPECT_FALSE(HasPlan(0));
        // Withdrawal replaces the conquest plan, kind 1, with kind 2 besides clearing the target.
        EXPECT_EQ(static_cast<int32_t>(pcDistrict(0)->eGetPlan()), 2);
        EXPECT_FALSE(HasPlan(1));
        EXPECT_TRUE(HasPlan(2));
        const auto told = MessagesOf(kMsgConquestWithdrawn);
        // Silence suppresses the message and the sound only: the plans have been withdrawn by this
        // point all the same.
        if (c.nSilent != 0) {
            EXPECT_TRUE(told.empty());
            EXPECT_TRUE(Sounds().empty());
            continue;
        }
        // First a's plans against b's cities, then b's against a's.
        ASSERT_EQ(told.size(), 2u);
        EXPECT_EQ(pBaseArg(*told[0], OBJECT_KIND_DISTRICT, 0), pcDistrict(0));
        EXPECT_EQ(pBaseArg(*told[1], OBJECT_KIND_DISTRICT, 0), pcDistrict(1));
        // The message carries the reason as a number: 1 for an alliance, 2 for a truce, the same
        // whether the bond is made or ended.
        EXPECT_EQ(nNumArg(*told[0], 0), c.nReason);
        EXPECT_EQ(nNumArg(*told[1], 0), c.nReason);
    }
}

TEST_F(WarTest, EndingABondWithdrawsOnlyThePlansThatLostTheirGround) {
    struct SCase {
        const char* pszName;
        EBond eBond;
        int32_t nReason;
    };
    const SCase cases[] = {{"truce ended", UNLOCK, 2}, {"alliance ended", CANCEL, 1}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        pcForce(1)->SetPlayers(true);
        Plan(0, 1);  // next to a's city: kept
        Plan(1, 3);  // no longer next to b: withdrawn
        Plan(2, 3);  // the same, but force 2 is not concerned
        // Both kinds of bond are in force, in both directions, so that ending one can be seen to
        // leave the other at 30.
        pcForce(0)->SetNoWarfare(1, 30);
        pcForce(1)->SetNoWarfare(0, 30);
        pcForce(0)->SetAliance(1, 30);
        pcForce(1)->SetAliance(0, 30);

        Call(c.eBond, 0, 1, 0, 0, 0);

        EXPECT_TRUE(HasPlan(0));
        EXPECT_FALSE(HasPlan(1));
        EXPECT_TRUE(HasPlan(2));
        const auto told = MessagesOf(kMsgConquestWithdrawn);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(pBaseArg(*told[0], OBJECT_KIND_DISTRICT, 0), pcDistrict(1));
        EXPECT_EQ(nNumArg(*told[0], 0), c.nReason);
        // The other kind of bond stays.
        EXPECT_EQ(c.eBond == UNLOCK ? pcForce(0)->nGetAliance(1) : pcForce(0)->nGetNoWarfare(1), 30);
    }
}

TEST_F(WarTest, AMissingForceChangesNothing) {
    struct SCase {
        int32_t nA;
        int32_t nB;
    };
    // Force 6 has a record but no ruler; -1 and 40 name no record.
    const SCase cases[] = {{0, 6}, {6, 0}, {-1, 0}, {0, 40}};
    // All four functions must refuse the pair before changing anything, also when the existing
    // force 0 comes second.
    for (EBond bond : {LOCK, UNLOCK, ALLY, CANCEL}) {
        for (const SCase& c : cases) {
            // The bond prints as its enum number, 0 for LOCK up to 3 for CANCEL.
            SCOPED_TRACE(std::to_string(bond) + ": " + std::to_string(c.nA) + "," + std::to_string(c.nB));
            TearDown();
            SetUp();
            SetParam(kParamTruceAdd, 10);
            SetParam(kParamAlianceAdd, 10);
            Plan(0, 3);  // lost its ground: any withdrawal would take it
            Mission(0, 1, 6);
            // Terms to and from force 6 are set by hand, so a call that went ahead would show:
            // lengthening makes 20 into 30, ending makes it 0.
            pcForce(0)->SetNoWarfare(6, 20);
            pcForce(0)->SetAliance(6, 20);
            pcForce(6)->SetNoWarfare(0, 20);
            pcForce(6)->SetAliance(0, 20);

            Call(bond, c.nA, c.nB, 1, 5, 0);

            EXPECT_EQ(pcForce(0)->nGetNoWarfare(6), 20);
            EXPECT_EQ(pcForce(0)->nGetAliance(6), 20);
            EXPECT_EQ(pcForce(6)->nGetNoWarfare(0), 20);
            EXPECT_EQ(pcForce(6)->nGetAliance(0), 20);
            EXPECT_TRUE(HasPlan(0));
            EXPECT_TRUE(HasMission(0));
            EXPECT_TRUE(Sounds().empty());
        }
    }
}

TEST_F(WarTest, ForcesTouchWhenACityOfOneNeighboursACityOfTheOther) {
    struct SCase {
        int32_t nA;
        int32_t nB;
        bool bNear;
    };
    const SCase cases[] = {
        {0, 1, true},  {1, 0, true},  {1, 2, true},
        {0, 2, false},  // two steps apart
        {0, 3, false},  // city 3 touches nobody
        {4, 0, false},  // force 4 holds no city
        {0, 4, false},
        {0, -1, false},  // city 5 next to 0 has no force: it belongs to no force at all
        {6, 0, false},   // no ruler
        {-1, 0, false}, {40, 0, false},
    };
    // The cases share one realm, as they only ask a question. Several pairs are asked in both
    // orders, because the answer must not depend on which force comes first.
    for (const SCase& c : cases) {
        EXPECT_EQ(quorfunc::IsNearbyForce(static_cast<EForce>(c.nA), static_cast<EForce>(c.nB)), c.bNear)
            << c.nA << " / " << c.nB;
    }
}

}  // namespace
