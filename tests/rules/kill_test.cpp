// Officer death: a sovereign's succession (the game's choice, the player's, a named successor, none),
// a district ruler's and a governor's replacement, the links and fields of the dead, a foreign
// tribe's chief brought back, and the hatred of an executed officer's family.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "support/lists/list_script.h"
#include "death_fixture.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_death.h"

namespace kill_test {
namespace {

using namespace death_test::family;

constexpr uint32_t kMsgPlayerSuccession = 5049;
constexpr uint32_t kMsgSuccession = 5074;
constexpr uint32_t kMsgNewRuler = 5075;
constexpr uint32_t kMsgNoRuler = 5076;
constexpr uint32_t kMsgResearchStopped = 5048;

class KillTest : public death_test::CDeathTest {
protected:
    static bool Said(uint32_t number) {
        const std::vector<uint32_t> m = Messages();
        return std::find(m.begin(), m.end(), number) != m.end();
    }
    // The record arguments (officer slots 0..2) of the first message built with the number.
    static std::vector<int32_t> OfficerArgs(uint32_t number) {
        std::vector<int32_t> officers;
        for (uint32_t i = 0; const SCreatedMessage* m = pGetCreatedMessage(i); ++i) {
            if (m->args.uiGetMessageNumber() != number) {
                continue;
            }
            for (int32_t slot = 0; slot < 3; ++slot) {
                const auto* who = static_cast<const CPerson*>(m->args.pGetBase(OBJECT_KIND_PERSON, slot));
                if (who != nullptr) {
                    officers.push_back(who->eGetNumber());
                }
            }
            break;
        }
        return officers;
    }
    // What every death leaves of the dead officer.
    static void ExpectDead(int32_t p) {
        const CPerson* dead = pcPerson(p);
        EXPECT_EQ(dead->eGetMibun(), kMibunShibou);
        EXPECT_EQ(dead->eGetLocation(), -1);
        EXPECT_EQ(dead->eGetDistrict(), -1);
        EXPECT_EQ(dead->eGetForeignerDistrict(), -1);
        EXPECT_EQ(dead->eGetRank(), -1);
        EXPECT_EQ(dead->nGetHouroku(), 0);
        EXPECT_EQ(dead->eGetRefusalForce(), -1);
        EXPECT_EQ(dead->nGetBrotherInLaw(), -1);
        for (uint32_t i = 0; i < CPerson::kMateNum; ++i) {
            EXPECT_EQ(dead->eGetMatePerson(i), -1);
        }
    }
};

// The sovereign of force 0 dies: who succeeds, and what is said, by the way the successor is chosen.
TEST_F(KillTest, SovereignSuccessionByTheWayTheSuccessorIsChosen) {
    struct SCase {
        const char* pszName;
        bool bPlayer;
        int32_t nSuccessorArg;
        int32_t nQuiet;
        int32_t nRankFlag;
        int32_t nExpected;
        uint32_t uiMessage;  // 0: nothing said
    };
    const SCase cases[] = {
        {"the game chooses the elder son", false, -1, 0, 0, kElderSon, kMsgSuccession},
        {"quiet: nobody is told", false, -1, 1, 0, kElderSon, 0},
        {"the player picks from the list", true, -1, 0, 0, kElderSon, kMsgPlayerSuccession},
        {"the player still picks when quiet", true, -1, 1, 0, kElderSon, 0},
        {"an event names the successor", false, kRetainer, 1, 1, kRetainer, 0},
        {"a named successor past the table counts as none", false, 1500, 0, 0, kElderSon, kMsgSuccession},
        {"a negative successor counts as none", false, -7, 0, 0, kElderSon, kMsgSuccession},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        BuildFamily(c.bPlayer);
        if (c.bPlayer) {
            yes_no_script::PushAnswer(true);  // the player confirms the officer picked
        }
        Person(40).Mate(1, kSovereign).Favorite(2, kSovereign).Hate(4, kSovereign);
        const CItem* sword = HeldItem(4, kSovereign);

        quorfunc::KillPerson(P(kSovereign), P(c.nSuccessorArg), c.nQuiet, c.nRankFlag);

        const int32_t s = c.nExpected;
        EXPECT_EQ(pcForce(kForce)->eGetSovereign(), s);
        EXPECT_EQ(pcPerson(s)->eGetRank(), kSovereignRank);
        EXPECT_EQ(pcDistrict(0)->eGetRuler(), s);
        EXPECT_EQ(pcCity(0)->eGetTaishu(), s);
        // The dead sovereign's treasure is kept in the force's store.
        EXPECT_EQ(sword->eGetForce(), kForce);
        EXPECT_EQ(sword->eGetOwner(), -1);
        EXPECT_EQ(sword->eGetStatus(), ITEM_STATUS_HELD);
        ExpectDead(kSovereign);
        EXPECT_EQ(pcPerson(kWife)->eGetMatePerson(0), -1);
        EXPECT_EQ(pcPerson(40)->eGetMatePerson(1), -1);
        EXPECT_EQ(pcPerson(40)->eGetFavorites(2), -1);
        EXPECT_EQ(pcPerson(40)->eGetHates(4), -1);
        // The succession is remembered.
        const auto records = Kaisou(15);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0]->eGetPerson(), s);
        EXPECT_EQ(records[0]->eGetForce(), kForce);
        EXPECT_EQ(records[0]->IsUserKanyo(), c.bPlayer);
        EXPECT_STREQ(records[0]->strGetText(0), pcPerson(kSovereign)->strGetFullName());

        EXPECT_EQ(list_ctrl_script::uiGetOpenCount(), c.bPlayer && c.nSuccessorArg == -1 ? 1u : 0u);
        if (c.uiMessage == kMsgPlayerSuccession) {
            ASSERT_EQ(uiGetPersonMesCount(), 1u);
            EXPECT_EQ(pGetPersonMesCall(0)->pcSpeaker, pcPerson(s));
            EXPECT_EQ(pGetPersonMesCall(0)->message.nMessage, static_cast<int32_t>(kMsgPlayerSuccession));
            EXPECT_EQ(OfficerArgs(kMsgPlayerSuccession), (std::vector<int32_t>{s, kSovereign, kSovereign}));
            EXPECT_FALSE(Said(kMsgSuccession));
        } else if (c.uiMessage == kMsgSuccession) {
            EXPECT_NE(Narrated(kMsgSuccession), "");
            EXPECT_EQ(OfficerArgs(kMsgSuccession), (std::vector<int32_t>{s, kSovereign}));
            EXPECT_EQ(uiGetPersonMesCount(), 0u);
        } else {
            EXPECT_FALSE(Said(kMsgSuccession));
            EXPECT_FALSE(Said(kMsgPlayerSuccession));
            EXPECT_EQ(uiGetPersonMesCount(), 0u);
        }
        EXPECT_REALM_CONSISTENT();
    }
}

TEST_F(KillTest, ASuccessorFromAnotherDistrictLeavesTheOldDistrictToANewRuler) {
    BuildFamily(false);
    // The younger son is now the elder, and serves in district 1.
    Person(kYoungerSon).Born(170);
    quorfunc::KillPerson(P(kSovereign), P(-1), 0, 0);

    EXPECT_EQ(pcForce(kForce)->eGetSovereign(), kYoungerSon);
    EXPECT_EQ(pcDistrict(1)->eGetRuler(), kYoungerSon);
    EXPECT_EQ(pcCity(1)->eGetTaishu(), kYoungerSon);
    // District 0, which the dead sovereign still ruled, gets a living ruler of its own officers.
    const CPerson* ruler = pcPerson(pcDistrict(0)->eGetRuler());
    ASSERT_NE(ruler, nullptr);
    EXPECT_NE(ruler->eGetNumber(), kSovereign);
    EXPECT_TRUE(ruler->IsGeneki());
    EXPECT_EQ(ruler->eGetDistrict(), 0);
    EXPECT_EQ(pcCity(ruler->eGetLocationCity())->eGetTaishu(), ruler->eGetNumber());
    // The sovereign's district leads the force's list.
    int32_t count = 0;
    CDistrict* const* list = pcForce(kForce)->pGetManagingDistrictsArray(&count);
    ASSERT_GE(count, 1);
    EXPECT_EQ(list[0]->eGetNumber(), 1);
    EXPECT_REALM_CONSISTENT();
}

TEST_F(KillTest, ASovereignWithoutSuccessorLetsHisForceFallAndHisUnitStopsQuietly) {
    BuildFamily(false);
    // Force 1 is the player's and has nobody to follow its sovereign, who is researching.
    pcForce(kOtherForce)->SetPlayers(true);
    pcDistrict(2)->SetGold(100);
    Unit(7, 6, 2, 2, 0, {kOtherSovereign});
    pcForce(kOtherForce)->SetTechnologyUnit(static_cast<EActionUnit>(7));
    const CItem* seal = HeldItem(6, kOtherSovereign);
    const int32_t refund = pcCity(2)->CalcCostToStudyTechnology(static_cast<ETechnology>(0));
    ASSERT_GT(refund, 0);

    quorfunc::KillPerson(P(kOtherSovereign), P(-1), 0, 0);

    EXPECT_EQ(list_ctrl_script::uiGetOpenCount(), 0u);
    // Nothing is said of the death, not even of the research that ended: the one message is the
    // still message of the force's fall.
    EXPECT_EQ(Messages(), std::vector<uint32_t>{5077});
    EXPECT_EQ(Narrations(), std::vector<std::string>{});
    EXPECT_TRUE(IsFreeUnit(7));
    EXPECT_EQ(pcForce(kOtherForce)->eGetTechnologyUnit(), -1);
    EXPECT_EQ(Kaisou(15).size(), 0u);
    // No successor takes his treasure, and his district has no living governor left to rule it: it
    // is dissolved, and as the force's last district the force falls with it. Its treasure goes
    // back into hiding, its city is empty.
    EXPECT_FALSE(pcDistrict(2)->IsDataValid());
    EXPECT_FALSE(pcForce(kOtherForce)->IsDataValid());
    EXPECT_EQ(pcCity(2)->eGetDistrict(), -1);
    EXPECT_EQ(seal->eGetForce(), -1);
    EXPECT_EQ(seal->eGetOwner(), -1);
    EXPECT_EQ(seal->eGetStatus(), ITEM_STATUS_HIDDEN);
    // It was the only player force, and force 0 is left alone: the game has ended.
    EXPECT_NE(pGetGame()->nGetGameEndState(), CGame::kGameEndNone);
    ExpectDead(kOtherSovereign);
    EXPECT_REALM_CONSISTENT();
}

TEST_F(KillTest, ASovereignWithASuccessorIsHeardWhenHisUnitStops) {
    BuildFamily(true);
    yes_no_script::PushAnswer(true);  // the player confirms the successor
    Unit(7, 6, 0, 0, 0, {kSovereign});
    pcForce(kForce)->SetTechnologyUnit(static_cast<EActionUnit>(7));
    quorfunc::KillPerson(P(kSovereign), P(-1), 0, 0);
    EXPECT_EQ(pcForce(kForce)->eGetSovereign(), kElderSon);
    EXPECT_TRUE(IsFreeUnit(7));
    EXPECT_NE(Narrated(kMsgResearchStopped), "");
    EXPECT_REALM_CONSISTENT();
}

// A district ruler who is no sovereign dies.
TEST_F(KillTest, DistrictRulerIsReplacedFromHisDistrict) {
    struct SCase {
        const char* pszName;
        bool bPlayer;
        bool bOthersInDistrict;
        int32_t nQuiet;
        uint32_t uiMessage;  // 0: nothing said
    };
    const SCase cases[] = {
        {"player's district with officers", true, true, 0, kMsgNewRuler},
        {"player's district, quiet", true, true, 1, 0},
        {"computer's district", false, true, 0, 0},
        {"player's district left empty", true, false, 0, kMsgNoRuler},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        BuildFamily(c.bPlayer);
        if (c.bOthersInDistrict) {
            Officer(21, 1, 1, 168);
        } else {
            Person(kYoungerSon).District(0).Location(0);
        }
        Rebuild();

        quorfunc::KillPerson(P(kRuler), P(-1), c.nQuiet, 0);

        ExpectDead(kRuler);
        EXPECT_EQ(pcForce(kForce)->eGetSovereign(), kSovereign);
        EXPECT_FALSE(Said(kMsgSuccession) || Said(kMsgPlayerSuccession));
        EXPECT_EQ(Said(kMsgNewRuler), c.uiMessage == kMsgNewRuler);
        EXPECT_EQ(Said(kMsgNoRuler), c.uiMessage == kMsgNoRuler);
        if (c.bOthersInDistrict) {
            const int32_t r = pcDistrict(1)->eGetRuler();
            ASSERT_TRUE(r == kYoungerSon || r == 21) << r;
            EXPECT_EQ(pcCity(1)->eGetTaishu(), r);
            if (c.uiMessage == kMsgNewRuler) {
                EXPECT_EQ(OfficerArgs(kMsgNewRuler), (std::vector<int32_t>{r, kRuler}));
            }
            EXPECT_TRUE(pcDistrict(1)->IsDataValid());
            EXPECT_EQ(pcCity(1)->eGetDistrict(), 1);
        } else {
            EXPECT_EQ(OfficerArgs(kMsgNoRuler), (std::vector<int32_t>{kRuler}));
            // Nobody governs a city of the district any more: the follow-up dissolves it into the
            // sovereign's district, and the force lives on.
            EXPECT_FALSE(pcDistrict(1)->IsDataValid());
            EXPECT_EQ(pcCity(1)->eGetDistrict(), 0);
            EXPECT_EQ(pcForce(kForce)->nGetManagingDistrictNum(), 1);
            EXPECT_TRUE(pcForce(kForce)->IsDataValid());
            const std::vector<uint32_t> said = Messages();
            EXPECT_EQ(std::find(said.begin(), said.end(), 5077u), said.end());
        }
        EXPECT_REALM_CONSISTENT();
    }
}

// Officers who hold no seat of a force or district: a governor's city gets a new governor, anyone
// else changes nothing but his own record and the links to him.
TEST_F(KillTest, GovernorsAndPlainOfficers) {
    struct SCase {
        const char* pszName;
        int32_t nDead;
        int32_t nCity;
        int32_t nGovernorAfter;
    };
    const SCase cases[] = {
        {"the governor of city 3", kGovernor, 3, kDeputy},
        {"a retainer in the sovereign's city", kRetainer, 0, kSovereign},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        BuildFamily(true);
        Person(c.nDead).Mate(0, 41).Sworn(41).Houroku(300).Put<SPersonSaveData::kRefusalForce>(1);
        Person(41).Female().Mate(0, c.nDead).Sworn(41).Favorite(0, c.nDead).Hate(3, c.nDead);
        Person(42).Sworn(41);
        const CItem* book = HeldItem(9, c.nDead);

        quorfunc::KillPerson(P(c.nDead), P(-1), 0, 0);

        ExpectDead(c.nDead);
        EXPECT_EQ(pcCity(c.nCity)->eGetTaishu(), c.nGovernorAfter);
        EXPECT_EQ(pcDistrict(0)->eGetRuler(), kSovereign);
        EXPECT_EQ(pcForce(kForce)->eGetSovereign(), kSovereign);
        EXPECT_EQ(Messages(), std::vector<uint32_t>{});
        EXPECT_EQ(pcPerson(41)->eGetMatePerson(0), -1);
        EXPECT_EQ(pcPerson(41)->eGetFavorites(0), -1);
        EXPECT_EQ(pcPerson(41)->eGetHates(3), -1);
        // A brotherhood of two is over once one of them has died.
        EXPECT_EQ(pcPerson(41)->nGetBrotherInLaw(), 41);
        EXPECT_EQ(pcPerson(42)->nGetBrotherInLaw(), 41);
        EXPECT_EQ(book->eGetForce(), kForce);
        EXPECT_EQ(book->eGetOwner(), -1);
        EXPECT_EQ(Kaisou(15).size(), 0u);
        EXPECT_REALM_CONSISTENT();
    }
}

TEST_F(KillTest, NumbersOutsideTheTableDoNothing) {
    BuildFamily(false);
    for (int32_t n : {1500, -1, 4095}) {
        SCOPED_TRACE(n);
        quorfunc::KillPerson(P(n), P(-1), 0, 0);
        EXPECT_EQ(pcForce(kForce)->eGetSovereign(), kSovereign);
        EXPECT_TRUE(pcPerson(kSovereign)->IsGeneki());
        EXPECT_EQ(Messages(), std::vector<uint32_t>{});
        EXPECT_EQ(g_StandInJournal.uiGetCount(), 0u);
    }
}

TEST_F(KillTest, AForeignChiefWithoutHeirBringsBackTheTribesStandingChief) {
    constexpr int32_t kChief = 1360;
    constexpr int32_t kStanding = 1373;  // the standing chief of foreign force 0
    constexpr int32_t kHome = CPerson::kLocationForeignerCityFirst + 0;
    // Where the dead standing chief was left: in the tribe's city, or nowhere (he then keeps no place
    // rather than a code that names none).
    for (const int32_t where : {kHome, -1}) {
        SCOPED_TRACE(where);
        TearDown();
        SetUp();
        BuildFamily(false);
        AddForeignerForce(0, 0, 0, kChief);
        Person(kChief).Location(kHome).Born(160);
        quorfunc::UpdateGenekiListAdd(static_cast<EForeignerCity>(0), P(kChief));
        CForeignerCity* home = g_GameData.cGetForeignerCityElement()->pcGetForeignerCity(static_cast<EForeignerCity>(0));
        home->SetTaishu(P(kChief));
        Person(kStanding).Dead().ForeignerDistrict(0).Location(where).Born(170);
        const CItem* horse = HeldItem(11, kChief);

        quorfunc::KillPerson(P(kChief), P(-1), 0, 0);

        const CPerson* chief = pcPerson(kStanding);
        EXPECT_TRUE(chief->IsGeneki());
        EXPECT_EQ(chief->eGetLocation(), where);
        if (where == kHome) {
            ASSERT_EQ(home->nGetStayerNum(), 1);
            EXPECT_EQ(home->pcGetStayer(0), chief);
            EXPECT_EQ(home->eGetTaishu(), kStanding);
        } else {
            EXPECT_EQ(home->nGetStayerNum(), 0);
        }
        EXPECT_EQ(g_GameData.cGetForeignerForceElement()->pcGetForeignerForce(static_cast<EForeignerForce>(0))->eGetSovereign(),
                  kStanding);
        EXPECT_EQ(g_GameData.cGetForeignerDistrictElement()->pcGetForeignerDistrict(static_cast<EForeignerDistrict>(0))->eGetRuler(),
                  kStanding);
        EXPECT_NE(Narrated(kMsgSuccession), "");
        // A tribe has no store: the dead chief's treasure lies hidden in a city drawn for the item.
        EXPECT_EQ(horse->eGetStatus(), ITEM_STATUS_HIDDEN);
        EXPECT_EQ(horse->eGetOwner(), -1);
        EXPECT_EQ(horse->eGetForce(), -1);
        EXPECT_EQ(horse->eGetCity(), quorfunc::RandI(39, 11, 0, 0, 0));
        // No force of the realm: no reminiscence.
        EXPECT_EQ(Kaisou(15).size(), 0u);
        ExpectDead(kChief);
        EXPECT_REALM_CONSISTENT();
    }
}

TEST_F(KillTest, HatredOfAnExecutedOfficersFamily) {
    constexpr int32_t kExecuted = 50;
    constexpr int32_t kHated = 2;
    struct SRelative {
        const char* pszName;
        int32_t nPerson;
        bool bHates;
    };
    BuildFamily(false);
    Person(kExecuted).Mibun(kMibunHoryo).Father(51).BloodLine(51).Mate(0, 53).Sworn(55);
    Person(51).Mibun(kMibunGeneki);
    Person(52).Mibun(kMibunZaiya).Father(kExecuted);
    Person(53).Mibun(kMibunGeneki).Female().Mate(0, kExecuted);
    Person(54).Mibun(kMibunHoryo).Father(51);
    Person(55).Mibun(kMibunMihakken).Sworn(55);
    Person(56).Mibun(kMibunGeneki).BloodLine(51);
    Person(57).Dead().Father(51);
    Person(58).Mibun(kMibunMitoujou).Father(51);
    Person(1350).Mibun(kMibunGeneki).Father(51);
    const SRelative relatives[] = {
        {"the executed officer himself, who has a father", kExecuted, true},
        {"father", 51, true},
        {"son", 52, true},
        {"wife", 53, true},
        {"brother in prison", 54, true},
        {"sworn brother not yet found", 55, true},
        {"cousin of the family line", 56, false},
        {"dead brother", 57, false},
        {"brother not yet appeared", 58, false},
        {"brother past the searched officers", 1350, false},
    };
    for (const SRelative& r : relatives) {
        Person(r.nPerson).Favorite(1, kHated).Hate(4, 99);
    }
    quorfunc::UpdateHatePerson(P(kExecuted), P(kHated), 1);
    for (const SRelative& r : relatives) {
        SCOPED_TRACE(r.pszName);
        EXPECT_EQ(pcPerson(r.nPerson)->eGetHates(4), r.bHates || r.nPerson == kExecuted ? kHated : 99);
        EXPECT_EQ(pcPerson(r.nPerson)->eGetFavorites(1), r.bHates ? -1 : kHated);
    }
}

TEST_F(KillTest, HatredEdges) {
    BuildFamily(false);
    // Without a parent or brotherhood the executed officer is no kin of himself: he hates, but keeps
    // his favourites.
    Person(60).Mibun(kMibunHoryo).Favorite(0, kOtherSovereign);
    quorfunc::UpdateHatePerson(P(60), P(kOtherSovereign), 0);
    EXPECT_EQ(pcPerson(60)->eGetHates(4), kOtherSovereign);
    EXPECT_EQ(pcPerson(60)->eGetFavorites(0), kOtherSovereign);

    // The hated officer is passed over even when he is the executed officer's brother.
    Person(64).Mibun(kMibunHoryo).Father(65);
    Person(65).Mibun(kMibunGeneki);
    Person(66).Mibun(kMibunGeneki).Father(65);
    quorfunc::UpdateHatePerson(P(64), P(66), 0);
    EXPECT_EQ(pcPerson(65)->eGetHates(4), 66);
    EXPECT_EQ(pcPerson(66)->eGetHates(4), -1);

    // Missing records on either side do nothing.
    Person(62).Mibun(kMibunHoryo).Father(63);
    Person(63).Mibun(kMibunGeneki);
    quorfunc::UpdateHatePerson(P(62), P(1500), 0);
    quorfunc::UpdateHatePerson(P(1500), P(62), 0);
    quorfunc::UpdateHatePerson(P(-1), P(62), 0);
    EXPECT_EQ(pcPerson(62)->eGetHates(4), -1);
    EXPECT_EQ(pcPerson(63)->eGetHates(4), -1);
}

}  // namespace
}  // namespace kill_test
