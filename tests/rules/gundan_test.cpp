// The army and corps life cycle: districts merged and dissolved, a force's fall with its messages,
// sounds, union and relations, cut-off cities and their losses, armies coming home and the action
// units a sortie left behind.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "gamedata/item.h"
#include "gundan_fixture.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_gundan.h"
#include "support/test_music.h"

namespace gundan_test {
namespace {

using namespace realm;

constexpr uint32_t kMsgFell = 5077;
// The two union messages name different forces: this one carries the fallen target, the next one
// the target that the ended union was directed against.
constexpr uint32_t kMsgUnionTargetFell = 5078;
constexpr uint32_t kMsgUnionMemberFell = 5079;
// A cut-off city is narrated for whichever force owns it, while the reopened way in the next
// message is told for the player's cities only.
constexpr uint32_t kMsgCutOff = 5082;
constexpr uint32_t kMsgJoined = 5083;

class GundanTest : public CGundanTest {
protected:
    // The bytes of every district record and every city's district, to see that nothing changed.
    static std::vector<uint8_t> DistrictSnapshot() {
        // The raw bytes of the 40 district records are taken, so a change in a field that no test
        // reads by name still shows.
        std::vector<uint8_t> out;
        for (uint32_t d = 0; d < 40; ++d) {
            const SDistrictSaveData* r = g_GameData.cGetDistrictElement()->pGetRecord(d);
            out.insert(out.end(), r->aby, r->aby + sizeof(r->aby));
        }
        for (int32_t c = 0; c < 40; ++c) {
            // A city without a district gives -1, which becomes 255 as a byte and cannot be
            // mistaken for a district number from 0 to 39.
            out.push_back(static_cast<uint8_t>(pcCity(c)->eGetDistrict()));
        }
        return out;
    }
};

// Whichever way round the two districts of force A are named, the sovereign's district 0 remains
// and takes everything of district 1.
TEST_F(GundanTest, CombineGundanKeepsTheSovereignsDistrictAndTakesEverything) {
    struct SCase {
        const char* pszName;
        int32_t nFrom;
        int32_t nTo;
    };
    // In the last row the source is the sovereign's own district 0 and no receiver is named.
    // District 1 is picked as receiver, and the two then change places, so that district 0 still
    // survives. The four rows therefore share one set of expected results.
    const SCase cases[] = {
        {"into the sovereign's district", 1, 0},
        {"the sovereign's district named as the source", 0, 1},
        {"no receiver: the sovereign's district", 1, -1},
        {"no receiver from the sovereign's district: the other ruled district, then exchanged", 0, -1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        // The framework runs SetUp once for the whole test, not for each row of the table.
        // Rebuilding by hand gives each row a fresh realm; otherwise the second row would find
        // district 1 already gone.
        TearDown();
        SetUp();
        BuildRealm(false);
        Officer(40, 1, 3);
        Officer(41, 1, 2);
        Officer(42, 1, 2);
        // Prisoners of district 1 held by force B, and one of district 0 held by force C.
        Person(50).Mibun(kMibunHoryo).District(1).Location(4);
        Person(51).Mibun(kMibunHoryo).District(1).Location(4);
        Person(52).Mibun(kMibunHoryo).District(0).Location(6);
        Rebuild();
        // Officer 41 goes into an action unit and officer 42 into an army after Rebuild, so the
        // merge has to reach officers, units and armies that are away from their city. The stayer
        // lists are then set up again before the consistency check.
        death_test::CDeathTest::Unit(9, 0, 1, 2, 0, {41});
        Army(3, 1, 2, {{42, 0, 100, 0}});
        realm_test::ListStayersAsLoaded();
        // 9,000,000 + 2,000,000 = 11,000,000 gold is held to 10,000,000 by the merge, while 100 +
        // 50 = 150 food stays below its limit and adds up plainly.
        pcDistrict(0)->SetGold(9'000'000);
        pcDistrict(1)->SetGold(2'000'000);
        pcDistrict(0)->SetFood(100);
        pcDistrict(1)->SetFood(50);
        ASSERT_EQ(Prisoners(1), (std::vector<int32_t>{50, 51}));
        EXPECT_REALM_CONSISTENT() << "before";

        EXPECT_TRUE(quorfunc::CombineGundan(static_cast<EDistrict>(c.nFrom), static_cast<EDistrict>(c.nTo)));

        EXPECT_TRUE(pcDistrict(0)->IsDataValid());
        EXPECT_EQ(pcDistrict(0)->eGetRuler(), kSovereignA);
        EXPECT_FALSE(pcDistrict(1)->IsDataValid());
        EXPECT_EQ(pcDistrict(1)->nGetManagingCityNum(), 0);
        EXPECT_EQ(pcDistrict(1)->nGetPrisonerNum(), 0);
        EXPECT_EQ(Cities(0), (std::vector<int32_t>{0, 1, 2, 3}));
        // The prisoners 50, 51 and 52 sit in cities of other forces, yet their district number
        // names where they belong. It has to follow the merge, or it would name an empty district.
        for (int32_t p : {kRulerA1, 40, 41, 42, 50, 51, 52}) {
            EXPECT_EQ(pcPerson(p)->eGetDistrict(), 0) << "officer " << p;
        }
        EXPECT_EQ(ActionUnit(9)->eGetDistrict(), 0);
        EXPECT_EQ(g_GameData.cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(3))->eGetDistrict(), 0);
        // The order matters: the receiver's own prisoner 52 stays in front and the two taken over
        // are added behind him in their old order.
        EXPECT_EQ(Prisoners(0), (std::vector<int32_t>{52, 50, 51}));
        EXPECT_EQ(pcDistrict(0)->nGetGold(), 10'000'000);
        EXPECT_EQ(pcDistrict(0)->nGetFood(), 150);
        EXPECT_EQ(Districts(kForceA), std::vector<int32_t>{0});
        // Force B is untouched.
        EXPECT_EQ(Districts(kForceB), (std::vector<int32_t>{2, 3}));
        EXPECT_EQ(Messages(), std::vector<uint32_t>{});
        EXPECT_REALM_CONSISTENT() << "after";
    }
}

TEST_F(GundanTest, CombineGundanRefusesWithoutSourceForceOrSeparateReceiver) {
    struct SCase {
        const char* pszName;
        int32_t nFrom;
        int32_t nTo;
    };
    // Force C has only district 4, so no receiver can be found for it. Number 40 is one past the
    // last record, and slot 10 is in range but empty. The last row is a valid district of force B
    // with a receiver of force A, which must not join across forces.
    const SCase cases[] = {
        {"the only district of force C", 4, -1},
        {"a district number outside the table", 40, 0},
        {"no district", -1, 0},
        {"an empty district slot", 10, 0},
        {"a district merged into itself", 1, 1},
        {"a receiver of another force", 3, 0},
    };
    // One realm serves the whole table, since a refused merge must leave it as it was. The
    // snapshot is still taken anew for each row, so a failure is reported in the row that caused
    // it.
    BuildRealm(false);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        const std::vector<uint8_t> before = DistrictSnapshot();
        EXPECT_FALSE(quorfunc::CombineGundan(static_cast<EDistrict>(c.nFrom), static_cast<EDistrict>(c.nTo)));
        EXPECT_EQ(DistrictSnapshot(), before);
        EXPECT_EQ(Districts(kForceA), (std::vector<int32_t>{0, 1}));
        EXPECT_EQ(Districts(kForceB), (std::vector<int32_t>{2, 3}));
        EXPECT_REALM_CONSISTENT();
    }
}

TEST_F(GundanTest, DisappearGundanOfOneOfSeveralDistrictsOnlyMerges) {
    // Force A is the player's, a union member and keeps district 0. A real fall would therefore be
    // heard and could end the game, so the silence and the unchanged union below show that only a
    // merge took place.
    BuildRealm(true);
    pcForce(kForceA)->SetUnionMember(true);
    pcForce(kForceB)->SetUnionMember(true);
    g_GameData.pGetGameBlock()->Set<SGameBlock::kUnionField>(kForceC);

    quorfunc::DisappearGundan(static_cast<EDistrict>(1), 0, nullptr);

    EXPECT_FALSE(pcDistrict(1)->IsDataValid());
    EXPECT_EQ(Cities(0), (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(pcPerson(kRulerA1)->eGetDistrict(), 0);
    EXPECT_TRUE(pcForce(kForceA)->IsDataValid());
    EXPECT_EQ(Messages(), std::vector<uint32_t>{});
    EXPECT_EQ(Calls({"StillMes", "sndmgrPlaySE", "sndmgrSetVolumeBGM"}), std::vector<std::string>{});
    EXPECT_EQ(pGetGame()->nGetGameEndState(), CGame::kGameEndNone);
    EXPECT_TRUE(pcForce(kForceA)->IsUnionMember());
    EXPECT_EQ(g_GameData.pGetGameBlock()->nGet<SGameBlock::kUnionField>(), kForceC);
    EXPECT_REALM_CONSISTENT();
}

// Force C loses its only district: every trace of it goes, with the fall's still message between
// silenced music, and the game ends only for the last player force in a call that may speak.
TEST_F(GundanTest, DisappearGundanOfTheLastDistrictLetsTheForceFall) {
    struct SCase {
        const char* pszName;
        bool bPlayerC;
        bool bPlayerB;
        int32_t nSilent;
        bool bGameOver;
    };
    // The game ends only when three things come together: the fallen force is a player's, no other
    // player force remains, and the call is not silent. Each of the last three rows breaks one of
    // them.
    const SCase cases[] = {
        {"the only player force", true, false, 0, true},
        {"a player force while another remains", true, true, 0, false},
        {"a computer force", false, false, 0, false},
        {"the only player force, silently", true, false, 1, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        // The music's volume is the sound manager's, its music player on the null sink.
        CTestMusic music({});
        // This volume of 80 is the one that the fall has to bring back after its silence. The
        // journal is cleared next so that this call is not counted among those of the fall.
        sndmgrSetVolumeBGM(80, 0);
        g_StandInJournal.Clear();
        BuildRealm(false, c.bPlayerB);
        // BuildRealm takes player flags for forces A and B only, so force C's is set on the record
        // afterwards.
        pcForce(kForceC)->SetPlayers(c.bPlayerC);
        // C's officer 60 is held in A's city 0; A's officer 61 refuses to serve C.
        Person(60).Mibun(kMibunHoryo).District(4).Location(0);
        Officer(61, 0, 0).Put<SPersonSaveData::kRefusalForce>(kForceC);
        Officer(62, 4, 6);
        Rebuild();
        // C keeps item 7 in its store.
        SItemSaveData* item = g_GameData.cGetItemElement()->pGetRecord(7);
        item->pbyGet<SItemSaveData::kName>()[0] = 'K';
        g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(7))->SetForce(static_cast<EForce>(kForceC));
        g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(7))->SetStatus(ITEM_STATUS_HELD);
        // The truce is entered on both sides, as is the alliance with force B below. The fall must
        // clear what the surviving forces hold about force C, not just force C's own record.
        for (int32_t f : {kForceA, kForceC}) {
            pcForce(f)->SetNoWarfare(f == kForceA ? kForceC : kForceA, 5);
        }
        pcForce(kForceB)->SetAliance(kForceC, 10);
        pcForce(kForceC)->SetAliance(kForceB, 10);
        pcForce(kForceA)->SetFriendship(kForceC, 70);
        EXPECT_REALM_CONSISTENT() << "before";

        // District 4 is the only one of force C, so there is nothing to merge it into and the
        // whole force goes with it.
        quorfunc::DisappearGundan(static_cast<EDistrict>(4), c.nSilent, nullptr);

        EXPECT_FALSE(pcForce(kForceC)->IsDataValid());
        EXPECT_FALSE(pcDistrict(4)->IsDataValid());
        EXPECT_EQ(pcCity(6)->eGetDistrict(), -1);
        EXPECT_EQ(pcCity(6)->eGetTaishu(), -1);
        EXPECT_NE(pcPerson(62)->eGetMibun(), kMibunGeneki);
        EXPECT_EQ(pcPerson(60)->eGetDistrict(), -1);
        EXPECT_EQ(pcPerson(61)->eGetRefusalForce(), -1);
        const CItem* kept = g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(7));
        EXPECT_EQ(kept->eGetForce(), -1);
        EXPECT_EQ(kept->eGetStatus(), ITEM_STATUS_HIDDEN);
        EXPECT_EQ(pcForce(kForceA)->nGetNoWarfare(kForceC), 0);
        EXPECT_EQ(pcForce(kForceB)->nGetAliance(kForceC), 0);
        // Truce and alliance go back to 0, but friendship with a fallen force goes to -1, which is
        // distinct from a friendship of 0. Force B gets the same value, although this test set no
        // friendship for it.
        EXPECT_EQ(pcForce(kForceA)->nGetFriendship(kForceC), -1);
        EXPECT_EQ(pcForce(kForceB)->nGetFriendship(kForceC), -1);
        EXPECT_TRUE(pcForce(kForceA)->IsDataValid());
        EXPECT_TRUE(pcForce(kForceB)->IsDataValid());

        if (c.nSilent == 0) {
            EXPECT_EQ(Calls({"sndmgrSetVolumeBGM", "sndmgrPlaySE", "StillMes", "sndmgrStopSE"}),
                      (std::vector<std::string>{"sndmgrSetVolumeBGM(0,300)", "sndmgrPlaySE(125,0)", "StillMes(0,48)",
                                                "sndmgrStopSE(0,200)", "sndmgrSetVolumeBGM(80,1000)"}));
            const int32_t se = g_StandInJournal.nFind("sndmgrPlaySE");
            // Stops the test when the call is missing. A negative index cast to unsigned would
            // otherwise ask the journal for a huge position.
            ASSERT_GE(se, 0);
            // Calls prints the first two arguments of a call, so the third is read from the
            // journal itself.
            EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(se))->anArg[2], 3);
            EXPECT_TRUE(Said(kMsgFell));
            EXPECT_EQ(Arg(kMsgFell, OBJECT_KIND_FORCE), pcForce(kForceC));
        } else {
            EXPECT_EQ(Calls({"sndmgrSetVolumeBGM", "sndmgrPlaySE", "StillMes", "sndmgrStopSE"}),
                      std::vector<std::string>{});
            EXPECT_EQ(Messages(), std::vector<uint32_t>{});
        }
        // Checked in the silent row too: the volume is 80 either way, restored in one case and
        // untouched in the other.
        EXPECT_EQ(sndmgrGetVolumeBGM(), 80);
        EXPECT_EQ(pGetGame()->nGetGameEndState(), c.bGameOver ? CGame::kGameEndOver : CGame::kGameEndNone);
        EXPECT_REALM_CONSISTENT() << "after";
    }
}

TEST_F(GundanTest, TheUnionEndsWhenItsTargetOrOneOfItsLastTwoMembersFalls) {
    constexpr int32_t kForceD = 3;
    struct SCase {
        const char* pszName;
        int32_t nTarget;
        std::vector<int32_t> members;
        int32_t nSilent;
        bool bEndedBefore;
        bool bEnds;
        uint32_t uiMessage;  // 0: none
    };
    // District 4 and with it force C falls in each row. With members B and C one member is left,
    // and the union ends. With B, C and D two are left, and it goes on. When C is not a member and
    // not the target, nothing changes. A silent call or an ended game still ends the union and
    // drops only the message.
    const SCase cases[] = {
        {"the fallen force was the target", kForceC, {kForceA, kForceB}, 0, false, true, kMsgUnionTargetFell},
        {"one of the last two members fell", kForceA, {kForceB, kForceC}, 0, false, true, kMsgUnionMemberFell},
        {"a member fell, two others remain", kForceA, {kForceB, kForceC, kForceD}, 0, false, false, 0},
        {"the force was no member", kForceA, {kForceB, kForceD}, 0, false, false, 0},
        {"the target fell silently", kForceC, {kForceA, kForceB}, 1, false, true, 0},
        {"the target fell after the game had ended", kForceC, {kForceA, kForceB}, 0, true, true, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        BuildRealm(false);
        // The fourth force brings its own district 5 and city 7, so that two members can remain
        // after force C has fallen.
        AddRealm(kForceD, 5, 7, 4).Born(150);
        Rebuild();
        g_GameData.pGetGameBlock()->Set<SGameBlock::kUnionField>(c.nTarget);
        for (int32_t f : c.members) {
            pcForce(f)->SetUnionMember(true);
        }
        if (c.bEndedBefore) {
            pGetGame()->GameOver(1);
        }

        quorfunc::DisappearGundan(static_cast<EDistrict>(4), c.nSilent, nullptr);

        // An ended union has the target -1; one that goes on must keep the old target.
        EXPECT_EQ(g_GameData.pGetGameBlock()->nGet<SGameBlock::kUnionField>(), c.bEnds ? -1 : c.nTarget);
        for (int32_t f : c.members) {
            // Force C's record is gone after the fall, so its membership says nothing about the
            // union and is left out.
            if (f != kForceC) {
                EXPECT_EQ(pcForce(f)->IsUnionMember(), !c.bEnds) << "force " << f;
            }
        }
        EXPECT_EQ(Said(kMsgUnionTargetFell), c.uiMessage == kMsgUnionTargetFell);
        EXPECT_EQ(Said(kMsgUnionMemberFell), c.uiMessage == kMsgUnionMemberFell);
        if (c.uiMessage == kMsgUnionTargetFell) {
            EXPECT_EQ(Arg(kMsgUnionTargetFell, OBJECT_KIND_FORCE), pcForce(kForceC));
        }
        if (c.uiMessage == kMsgUnionMemberFell) {
            // The message about a fallen member names the union's target, not the force that fell.
            EXPECT_EQ(Arg(kMsgUnionMemberFell, OBJECT_KIND_FORCE), pcForce(c.nTarget));
        }
        EXPECT_REALM_CONSISTENT();
    }
}

// Force A's city 1 passes to force C: A's cities 2 and 3 lie out of reach of its sovereign in city
// 0. City 3's loss follows the table; city 2 has no soldiers and loses none.
TEST_F(GundanTest, CutOffCitiesLoseSoldiersAndAreNarrated) {
    struct SCase {
        const char* pszName;
        int32_t nSoldiers;
        int32_t nParam;
        int32_t nLoss;
        bool bPlayer;
        bool bGameEnded;
    };
    // The parameter is a percentage of the garrison, and the loss is at least 1 and at most the
    // whole garrison: 1 soldier at 0 percent loses 1, 1,000 at 10 percent lose 100, and 500 at 300
    // percent would come to 1,500 but lose 500.
    const SCase cases[] = {
        {"one soldier and no share still loses one", 1, 0, 1, false, false},
        {"a tenth of 1,000", 1000, 10, 100, false, false},
        {"the player's city", 1000, 10, 100, true, false},
        {"the whole garrison", 999'999, 100, 999'999, false, false},
        {"a share above the whole", 500, 300, 500, false, false},
        {"after the game ended: loss without a word", 1000, 10, 100, false, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        BuildRealm(c.bPlayer);
        // City 1 borders force C's city 6, so that it stays in C's reach when it passes to C.
        Link(1, 6);
        SetParam(492, c.nParam);
        pcCity(3)->SetSoldier(c.nSoldiers);
        // This first run records the connected state, so that the second run can see cities 2 and
        // 3 as newly cut off. Messages are cleared after it, and the game is ended only then, so
        // both runs start from the same realm.
        quorfunc::CalcExsistBundan();
        ASSERT_EQ(pcCity(2)->nGetBundanFlag(), 0);
        ClearCreatedMessages();
        if (c.bGameEnded) {
            pGetGame()->GameOver(1);
        }
        // On the ring, city 2 can be reached from city 0 through city 1 or the other way round
        // through 6, 5, 4 and 3. Force C already holds city 6, so passing city 1 to it closes both
        // ways.
        pcCity(1)->SetDistrict(static_cast<EDistrict>(4));
        Rebuild();

        quorfunc::CalcExsistBundan();

        EXPECT_NE(pcCity(2)->nGetBundanFlag(), 0);
        EXPECT_NE(pcCity(3)->nGetBundanFlag(), 0);
        EXPECT_EQ(pcCity(0)->nGetBundanFlag(), 0);
        EXPECT_EQ(pcCity(3)->nGetSoldier(), c.nSoldiers - c.nLoss);
        // The minimum loss of 1 does not apply to an empty garrison, which must stay at 0 and not
        // go negative. The city is still narrated, with a loss of 0.
        EXPECT_EQ(pcCity(2)->nGetSoldier(), 0);
        if (c.bGameEnded) {
            EXPECT_EQ(Messages(), std::vector<uint32_t>{});
        } else {
            // Narrated for every force, city 2 before city 3.
            EXPECT_EQ(Messages(), (std::vector<uint32_t>{kMsgCutOff, kMsgCutOff}));
            const SCreatedMessage* second = pGetCreatedMessage(1);
            ASSERT_NE(second, nullptr);
            EXPECT_EQ(second->args.pGetBase(OBJECT_KIND_CITY, 0), pcCity(3));
            EXPECT_EQ(second->args.pGetBase(OBJECT_KIND_PERSON, 0), pcPerson(kSovereignA));
            EXPECT_EQ(NumArg(kMsgCutOff), 0);  // city 2 had nothing to lose
        }

        // City 1 comes back: the way is open again, which only the player hears of.
        ClearCreatedMessages();
        pcCity(1)->SetDistrict(static_cast<EDistrict>(0));
        Rebuild();
        quorfunc::CalcExsistBundan();
        EXPECT_EQ(pcCity(2)->nGetBundanFlag(), 0);
        EXPECT_EQ(pcCity(3)->nGetBundanFlag(), 0);
        // Getting the connection back returns none of the lost soldiers, and it takes no further
        // share either.
        EXPECT_EQ(pcCity(3)->nGetSoldier(), c.nSoldiers - c.nLoss);
        if (c.bPlayer && !c.bGameEnded) {
            EXPECT_EQ(Messages(), (std::vector<uint32_t>{kMsgJoined, kMsgJoined}));
        } else {
            EXPECT_EQ(Messages(), std::vector<uint32_t>{});
        }
        EXPECT_REALM_CONSISTENT();
    }
}

// Army 3 of district 1 from city 2: units of officers 40 (rams), 41 (catapults), 42 (rams), strategist
// 43; officer 40 left his action unit 9 (with officer 44) behind in city 2.
class GunzeiEnterTest : public GundanTest {
protected:
    void BuildArmy() {
        BuildRealm(false);
        for (int32_t p = 40; p <= 44; ++p) {
            Officer(p, 1, 2);
        }
        Rebuild();
        // The unit is laid out before the army. Both place their officers, so officer 40 ends up
        // located in the army while unit 9 still lists him, which is the state a sortie leaves.
        // The other way round he would stand in the unit.
        death_test::CDeathTest::Unit(9, 0, 1, 2, 0, {40, 44});
        SortieFlag(9);
        CGunzei* army = Army(3, 1, 2, {{40, 3, 1000, 10}, {41, 4, 2000, 20}, {42, 3, 500, 5}}, 43);
        // The army has its own 300 hired soldiers and 7 wounded besides those of its units. The
        // captured arms are 11 to 15 for arms 2 to 6, so each arm has a different number and a
        // mix-up would show.
        army->SetYobihei(300);
        army->SetWounded(7);
        army->SetKakutokuJuusou(11);
        army->SetKakutokuOotate(12);
        army->SetKakutokuKogai(13);
        army->SetKakutokuSensha(14);
        army->SetKakutokuRendo(15);
        realm_test::ListStayersAsLoaded();
    }
    static CGunzei* pcArmy() { return g_GameData.cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(3)); }
};

TEST_F(GunzeiEnterTest, TheArmyJoinsTheCityAndItsOfficersComeHome) {
    struct SCase {
        const char* pszName;
        int32_t nCity;       // the argument
        int32_t nReceiver;   // the city that takes the troops
        int32_t nDistrict;   // the officers' district afterwards
        bool bUnitKept;      // action unit 9 survives
        int32_t nSoldiers;   // the receiver's soldiers before
        int32_t nShousha;    // the receiver's rams before
    };
    // Unit 9 waits in city 2 and survives only if the army comes home there. In city 3 or city 0
    // its officer 40 is out of reach, so it is dissolved. City 0 belongs to district 0, so the
    // arriving officers change to that district.
    const SCase cases[] = {
        {"home (-1)", -1, 2, 1, true, 0, 0},
        {"another city of the same district", 3, 3, 1, false, 0, 0},
        {"a city of another district of the force", 0, 0, 0, false, 0, 0},
        {"capped totals", -1, 2, 1, true, 999'000, 499},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        BuildArmy();
        CCity* receiver = pcCity(c.nReceiver);
        receiver->SetSoldier(c.nSoldiers);
        receiver->SetShousha(c.nShousha);
        // 999,990 + 11 captured = 1,000,001, which is held to 999,999 in each row.
        receiver->SetJuusou(999'990);
        EXPECT_REALM_CONSISTENT() << "before (unit 9 waits on the sortie of officer 40)";

        const EGunzei armies[] = {static_cast<EGunzei>(3)};
        quorfunc::GunzeiEnterCity(armies, 1, 0, static_cast<ECity>(c.nCity));

        // The units bring 1,000 + 2,000 + 500 = 3,500 soldiers and the army its 300. In the last
        // row 999,000 + 3,800 passes the limit and is held to 999,999. The wounded are 7 + 10 + 20
        // + 5 = 42.
        EXPECT_EQ(receiver->nGetSoldier(), FuncMin(999'999, c.nSoldiers + 300 + 3500));
        EXPECT_EQ(receiver->nGetWoundSoldier(), 7 + 35);
        // Two units have troop type 3 and one has type 4, and each gives back one machine: two
        // rams and one catapult. Rams have a lower limit than the other arms, so 499 + 2 = 501 is
        // held to 500.
        EXPECT_EQ(receiver->nGetHeisouNum(static_cast<EHeisou>(0)), FuncMin(500, c.nShousha + 2));
        EXPECT_EQ(receiver->nGetHeisouNum(static_cast<EHeisou>(1)), 1);
        EXPECT_EQ(receiver->nGetHeisouNum(static_cast<EHeisou>(2)), 999'999);
        for (int32_t arm = 3; arm <= 6; ++arm) {
            EXPECT_EQ(receiver->nGetHeisouNum(static_cast<EHeisou>(arm)), 9 + arm) << "arm " << arm;
        }
        for (int32_t p : {40, 41, 42, 43}) {
            EXPECT_EQ(pcPerson(p)->eGetMibun(), kMibunGeneki) << p;
            EXPECT_EQ(pcPerson(p)->eGetDistrict(), c.nDistrict) << p;
            // A location holds a city number as it stands, an action unit as 256 plus its number,
            // and an army as 2048 plus its number. Officer 40 goes back into unit 9 when it
            // survives, not into the city.
            const int32_t where = p == 40 && c.bUnitKept ? 256 + 9 : c.nReceiver;
            EXPECT_EQ(pcPerson(p)->eGetLocation(), where) << p;
        }
        // The troop units must be emptied when the city takes them in, or the same soldiers would
        // exist twice.
        for (int32_t p : {40, 41, 42}) {
            EXPECT_EQ(Troop(p)->nGetHeiryoku(), 0);
            EXPECT_EQ(Troop(p)->nGetWounded(), 0);
        }
        EXPECT_FALSE(pcArmy()->IsUsed());
        EXPECT_EQ(pcArmy()->eGetButai(0), -1);
        EXPECT_EQ(pcArmy()->eGetStrategist(), -1);
        EXPECT_EQ(IsFreeUnit(9), !c.bUnitKept);
        if (c.bUnitKept) {
            EXPECT_FALSE(ActionUnit(9)->IsFlagB());
            EXPECT_EQ(pcPerson(44)->eGetLocation(), 256 + 9);
        } else {
            // The unit was dissolved where it stood; its other officer stays at home.
            EXPECT_EQ(pcPerson(44)->eGetLocation(), 2);
        }
        EXPECT_REALM_CONSISTENT() << "after";
    }
}

TEST_F(GunzeiEnterTest, ArmiesWithoutRecordOrHomeAreSkipped) {
    BuildArmy();
    // Without a home the army is skipped even though the call names city 0 as its goal. Numbers 42
    // and -1 stand for no army laid out here and must not stop the loop, and a null list is
    // refused whatever its count says.
    pcArmy()->SetCity(static_cast<ECity>(-1));
    const EGunzei armies[] = {static_cast<EGunzei>(3), static_cast<EGunzei>(42), static_cast<EGunzei>(-1)};
    quorfunc::GunzeiEnterCity(armies, 3, 0, static_cast<ECity>(0));
    quorfunc::GunzeiEnterCity(nullptr, 3, 0, static_cast<ECity>(0));
    EXPECT_TRUE(pcArmy()->IsUsed());
    EXPECT_EQ(pcCity(0)->nGetSoldier(), 0);
    // The officer is still in army 3, whose locations start at 2048, so nothing was half done.
    EXPECT_EQ(pcPerson(40)->eGetLocation(), 2048 + 3);
}

TEST_F(GunzeiEnterTest, CapturedWeaponsGoToTheCityOrHome) {
    BuildArmy();
    pcCity(2)->SetRendo(999'995);
    // With no city given, the arms go to the army's home, city 2. There 999,995 + 15 = 1,000,010
    // is held to 999,999.
    quorfunc::HeisouReturnToCity(nullptr, pcArmy());
    EXPECT_EQ(pcCity(2)->nGetHeisouNum(static_cast<EHeisou>(2)), 11);
    EXPECT_EQ(pcCity(2)->nGetHeisouNum(static_cast<EHeisou>(5)), 14);
    EXPECT_EQ(pcCity(2)->nGetHeisouNum(static_cast<EHeisou>(6)), 999'999);
    // City 0 receives the full numbers again, so the call does not empty the army's captured arms.
    // A caller that keeps the army has to clear them itself, or they are handed out twice.
    quorfunc::HeisouReturnToCity(pcCity(0), pcArmy());
    EXPECT_EQ(pcCity(0)->nGetHeisouNum(static_cast<EHeisou>(3)), 12);
    EXPECT_EQ(pcCity(0)->nGetHeisouNum(static_cast<EHeisou>(4)), 13);
    quorfunc::HeisouReturnToCity(pcCity(0), nullptr);
    EXPECT_EQ(pcCity(0)->nGetHeisouNum(static_cast<EHeisou>(3)), 12);
}

// Action unit 9 (officers 40 and 44) stood in city 2 when 40 left with an army.
TEST_F(GundanTest, ShutsujinFlagOpeRestoresOrDissolvesTheUnitsLeftBehind) {
    struct SCase {
        const char* pszName;
        bool bFortyBack;  // officer 40 is back on active duty in city 2
        bool bKept;
    };
    // The unit is kept only if each of its officers is back in the city. Officer 40 standing in
    // city 3 is enough to dissolve it, although officer 44 is present.
    const SCase cases[] = {
        {"everyone back", true, true},
        {"one officer missing", false, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        BuildRealm(false);
        Officer(40, 1, c.bFortyBack ? 2 : 3);
        Officer(44, 1, 2);
        Officer(45, 1, 2);
        Rebuild();
        death_test::CDeathTest::Unit(9, 0, 1, 2, 0, {44});
        // Officer 40 is written into the second place of the record directly, so the unit lists
        // him while his location stays in a city, as after his return from an army.
        ActionUnit(9)->pGetRecord()->SetAt<SActionUnitSaveData::kPerson>(1, 40);
        SortieFlag(9);
        // Unit 10 in the same city without the flag, unit 11 with the flag in city 3.
        death_test::CDeathTest::Unit(10, 0, 1, 2, 0, {45});
        death_test::CDeathTest::Unit(11, 0, 1, 3, 0, {});
        SortieFlag(11);
        // Unit 12 in the same city with the flag but free (no command): not one of the sortie's.
        death_test::CDeathTest::Unit(12, 0, 1, 2, 0, {});
        SortieFlag(12);
        // Without a command the unit is free, so its flag is no sign of a sortie and stays set.
        ActionUnit(12)->pGetRecord()->Set<SActionUnitSaveData::kCommand>(-1);
        realm_test::ListStayersAsLoaded();

        quorfunc::ShutsujinFlagOpe(static_cast<ECity>(2));

        EXPECT_EQ(IsFreeUnit(9), !c.bKept);
        if (c.bKept) {
            EXPECT_FALSE(ActionUnit(9)->IsFlagB());
            // Keeping the unit means more than clearing the flag: both officers are moved from the
            // city into it, 256 + 9.
            EXPECT_EQ(pcPerson(40)->eGetLocation(), 256 + 9);
            EXPECT_EQ(pcPerson(44)->eGetLocation(), 256 + 9);
        } else {
            // Dissolving does not bring the missing officer back. He stays in city 3, and the
            // other one returns to the city where the unit stood.
            EXPECT_EQ(pcPerson(40)->eGetLocation(), 3);
            EXPECT_EQ(pcPerson(44)->eGetLocation(), 2);
        }
        // Unit 10 has no flag and is left alone with its officer. Unit 11 has the flag but stands
        // in city 3, outside the city asked for.
        EXPECT_FALSE(IsFreeUnit(10));
        EXPECT_EQ(pcPerson(45)->eGetLocation(), 256 + 10);
        EXPECT_TRUE(ActionUnit(11)->IsFlagB());
        EXPECT_TRUE(ActionUnit(12)->IsFlagB()) << "a free unit keeps its flag";
        EXPECT_REALM_CONSISTENT();
    }
}

}  // namespace
}  // namespace gundan_test
