// Moving officers between districts and forces: a free officer recruited into the player's district
// (what restarts, the reminiscence of a famous officer), moves within a force and their rulers,
// prisoners moved between prisons, units that follow or stop, where a unit or army location leads,
// officers in armies, and the follow-up on its own (a dead officer's items, foreign districts, rulers).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "death_fixture.h"
#include "rules/quorfunc.h"

namespace bushou_district_test {
namespace {

using namespace death_test::family;

constexpr EForeignerDistrict kNoForeignerDistrict = static_cast<EForeignerDistrict>(-1);
const std::string kWarName = "\x95\x90\x97\xcd";

class BushouDistrictTest : public death_test::CDeathTest {
protected:
    static void Move(int32_t p, int32_t district, int32_t where, int32_t mibun, int32_t keepGovernor = 0,
                     int32_t quietUnit = 0, int32_t quiet = 0) {
        quorfunc::ChangeBushouDistrict(P(p), static_cast<EDistrict>(district), static_cast<ELocation>(where),
                                       static_cast<EMibun>(mibun), keepGovernor, quietUnit, quiet, kNoForeignerDistrict);
    }
    // What the officer had before a move: the fields a change of force restarts.
    struct SService {
        int32_t nRank;
        int32_t nChuusei;
        int32_t nHouroku;
        int32_t nShikanNen;
        int32_t nRefusal;
        bool bDone;
    };
    static SService Service(int32_t p) {
        const CPerson* person = pcPerson(p);
        return {person->eGetRank(),     person->nGetChuuseiBase(),   person->nGetHouroku(),
                person->nGetShikanNen(), person->eGetRefusalForce(), person->IsDone()};
    }
    static void ExpectSameService(const SService& a, const SService& b) {
        EXPECT_EQ(a.nRank, b.nRank);
        EXPECT_EQ(a.nChuusei, b.nChuusei);
        EXPECT_EQ(a.nHouroku, b.nHouroku);
        EXPECT_EQ(a.nShikanNen, b.nShikanNen);
        EXPECT_EQ(a.nRefusal, b.nRefusal);
        EXPECT_EQ(a.bDone, b.bDone);
    }
    // A long-serving officer with rank, loyalty, salary and a done flag.
    realm_test::CPersonBuilder Veteran(int32_t p, int32_t d, int32_t c) {
        return Officer(p, d, c, 170)
            .Rank(20)
            .Chuusei(77)
            .Houroku(444)
            .ShikanNen(180)
            .Put<SPersonSaveData::kDoneFlag>(1)
            .Abilities(60, 70, 50, 40);
    }
};

TEST_F(BushouDistrictTest, AFreeOfficerRecruitedIntoThePlayersDistrict) {
    struct SCase {
        const char* pszName;
        int32_t nPerson;
        int32_t nNatureRank;
        int32_t nQuiet;
        int32_t nKind;  // the reminiscence kind recorded, -1 none
    };
    const SCase cases[] = {
        {"nature rank S", 100, 3, 0, 8},
        {"nature rank B", 101, 1, 0, 9},
        {"quiet", 102, 3, 1, -1},
        {"numbered past the remembered officers", 800, 3, 0, -1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        BuildFamily(true);
        // Salaries: a base of 100 per 50 points of his best ability, in steps of 1, at most 5,000.
        SetParam(291, 100);
        SetParam(294, 50);
        SetParam(295, 1);
        SetParam(297, 5000);
        // A free officer in the other force's city, with traces of an earlier service.
        Person(c.nPerson)
            .Mibun(kMibunZaiya)
            .Location(2)
            .Born(170)
            .Abilities(60, 90, 50, 40)
            .NatureRank(c.nNatureRank)
            .Rank(9)
            .Chuusei(5)
            .Houroku(123)
            .ShikanNen(150)
            .Put<SPersonSaveData::kRefusalForce>(3)
            .Put<SPersonSaveData::kDoneFlag>(1);
        Rebuild();
        // His twin, to learn the loyalty a new servant of district 0 starts with.
        Person(900).Born(170).NatureRank(c.nNatureRank).Abilities(60, 90, 50, 40);
        pcPerson(900)->InitializeChuusei(static_cast<EDistrict>(0));

        Move(c.nPerson, 0, 0, kMibunGeneki, 0, 0, c.nQuiet);

        const CPerson* p = pcPerson(c.nPerson);
        EXPECT_TRUE(p->IsGeneki());
        EXPECT_EQ(p->eGetLocation(), 0);
        EXPECT_EQ(p->eGetDistrict(), 0);
        EXPECT_EQ(p->eGetForeignerDistrict(), -1);
        EXPECT_EQ(p->eGetRefusalForce(), -1);
        EXPECT_EQ(p->eGetRank(), -1);
        EXPECT_EQ(p->nGetChuuseiBase(), pcPerson(900)->nGetChuuseiBase());
        EXPECT_EQ(p->nGetShikanNen(), 200);
        EXPECT_FALSE(p->IsDone());
        int32_t wish = -1;
        p->CalcKibouHouroku(wish, static_cast<EForce>(kForce), 1);
        EXPECT_GT(wish, 0);
        EXPECT_EQ(p->nGetHouroku(), wish);
        EXPECT_TRUE(pcCity(0)->IsInGenekiList(P(c.nPerson)));
        EXPECT_FALSE(pcCity(2)->IsIncluded(CCity::STAYERS_ZAIYA, P(c.nPerson)));
        for (int32_t kind : {8, 9}) {
            const auto records = Kaisou(kind);
            if (kind != c.nKind) {
                EXPECT_EQ(records.size(), 0u) << kind;
                continue;
            }
            ASSERT_EQ(records.size(), 1u);
            EXPECT_EQ(records[0]->eGetPerson(), c.nPerson);
            EXPECT_EQ(records[0]->eGetForce(), kForce);
            EXPECT_EQ(records[0]->eGetCity(), 0);
            EXPECT_TRUE(records[0]->IsUserKanyo());
            EXPECT_STREQ(records[0]->strGetText(0), pcPerson(kSovereign)->strGetFullName());
            EXPECT_EQ(std::string(records[0]->strGetText(1)), kWarName);
        }
        EXPECT_REALM_CONSISTENT();
    }
}

TEST_F(BushouDistrictTest, MovesWithinAForceKeepServiceAndReChooseRulers) {
    BuildFamily(false);
    Veteran(40, 0, 0);
    Rebuild();
    const SService before = Service(40);
    Move(40, 1, 1, -1);
    EXPECT_EQ(pcPerson(40)->eGetDistrict(), 1);
    EXPECT_EQ(pcPerson(40)->eGetLocation(), 1);
    ExpectSameService(Service(40), before);
    EXPECT_EQ(Kaisou(9).size(), 0u);
    EXPECT_EQ(pcDistrict(0)->eGetRuler(), kSovereign);
    EXPECT_EQ(pcDistrict(1)->eGetRuler(), kRuler);
    EXPECT_REALM_CONSISTENT() << "a retainer";

    // The ruler of district 1 leaves it: the district gets a ruler among its governors.
    Move(kRuler, 0, 0, -1);
    EXPECT_EQ(pcPerson(kRuler)->eGetDistrict(), 0);
    EXPECT_NE(pcDistrict(1)->eGetRuler(), kRuler);
    EXPECT_EQ(pcDistrict(1)->eGetRuler(), pcCity(1)->eGetTaishu());
    EXPECT_REALM_CONSISTENT() << "a district ruler";

    // The sovereign moves into district 1: he rules it, and district 0 gets a ruler of its own.
    Move(kSovereign, 1, 1, -1);
    EXPECT_EQ(pcDistrict(1)->eGetRuler(), kSovereign);
    EXPECT_NE(pcDistrict(0)->eGetRuler(), kSovereign);
    EXPECT_NE(pcDistrict(0)->eGetRuler(), -1);
    EXPECT_EQ(pcForce(kForce)->eGetSovereign(), kSovereign);
    EXPECT_REALM_CONSISTENT() << "the sovereign";
}

TEST_F(BushouDistrictTest, PrisonersMovedBetweenPrisons) {
    struct SCase {
        const char* pszName;
        int32_t nDistrict;
        bool bForceChanges;
    };
    const SCase cases[] = {
        {"to another district of his force", 1, false},
        {"to a district of another force", 2, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        BuildFamily(false);
        // Officer 70 of district 0 is held in the other force's city.
        Veteran(70, 0, 2).Mibun(kMibunHoryo);
        Rebuild();
        ASSERT_TRUE(pcDistrict(0)->IsInPrisoners(P(70)));
        const SService before = Service(70);

        Move(70, c.nDistrict, -1, kMibunHoryo);

        const CPerson* p = pcPerson(70);
        EXPECT_TRUE(p->IsHoryo());
        EXPECT_EQ(p->eGetLocation(), 2);
        EXPECT_EQ(p->eGetDistrict(), c.nDistrict);
        EXPECT_FALSE(pcDistrict(0)->IsInPrisoners(P(70)));
        EXPECT_TRUE(pcDistrict(c.nDistrict)->IsInPrisoners(P(70)));
        EXPECT_TRUE(pcCity(2)->IsIncluded(CCity::STAYERS_HORYO, P(70)));
        if (c.bForceChanges) {
            EXPECT_EQ(p->eGetRank(), -1);
            EXPECT_EQ(p->eGetRefusalForce(), kForce);
            EXPECT_EQ(p->nGetShikanNen(), 200);
        } else {
            ExpectSameService(Service(70), before);
        }
        EXPECT_REALM_CONSISTENT();
    }
}

// An officer working in an action unit: the unit follows him within his force and is stopped when
// he changes force (narrated unless quietUnit).
TEST_F(BushouDistrictTest, UnitsFollowOrStop) {
    struct SCase {
        const char* pszName;
        int32_t nDistrict;
        int32_t nQuietUnit;
        bool bStopped;
        bool bNarrated;
    };
    const SCase cases[] = {
        {"within his force", 1, 0, false, false},
        {"to another force", 2, 0, true, true},
        {"to another force, the stop quiet", 2, 1, true, false},
        {"out of every force", -1, 0, true, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        BuildFamily(true);
        Unit(9, 6, 0, 3, 0, {kDeputy});
        pcForce(kForce)->SetTechnologyUnit(static_cast<EActionUnit>(9));

        Move(kDeputy, c.nDistrict, -1, -1, 1, c.nQuietUnit, 0);

        EXPECT_EQ(IsFreeUnit(9), c.bStopped);
        EXPECT_EQ(Narrated(5048) != "", c.bNarrated);
        EXPECT_EQ(pcPerson(kDeputy)->eGetDistrict(), c.nDistrict);
        if (c.bStopped) {
            EXPECT_EQ(pcPerson(kDeputy)->eGetLocation(), 3);
            EXPECT_EQ(pcForce(kForce)->eGetTechnologyUnit(), -1);
        } else {
            EXPECT_EQ(pcPerson(kDeputy)->eGetLocation(), CPerson::kLocationActionUnitFirst + 9);
            EXPECT_EQ(g_GameData.cGetActionUnitElement()->pcGetActionUnit(static_cast<EActionUnit>(9))->eGetDistrict(),
                      c.nDistrict);
        }
        EXPECT_REALM_CONSISTENT();
    }
}

// The location given: an action unit or an army stands for its city; cities and foreign cities are
// taken as they are.
TEST_F(BushouDistrictTest, WhereAUnitOrArmyLocationLeads) {
    struct SCase {
        const char* pszName;
        int32_t nWhere;
        int32_t nLocation;
    };
    const SCase cases[] = {
        {"a city", 3, 3},
        {"an action unit", CPerson::kLocationActionUnitFirst + 9, 1},
        {"an army", CPerson::kLocationGunzeiFirst + 4, 3},
        {"a foreign city", CPerson::kLocationForeignerCityFirst + 2, CPerson::kLocationForeignerCityFirst + 2},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        BuildFamily(false);
        Person(80).Mibun(kMibunZaiya).Location(2).Born(170);
        Rebuild();
        Unit(9, 7, 1, 1, 0, {kYoungerSon});
        g_GameData.cGetGunzeiElement()->pGetRecord(4)->Set<SGunzeiSaveData::kCity>(3);

        Move(80, 0, c.nWhere, kMibunGeneki);

        EXPECT_TRUE(pcPerson(80)->IsGeneki());
        EXPECT_EQ(pcPerson(80)->eGetLocation(), c.nLocation);
        EXPECT_REALM_CONSISTENT();
    }
}

TEST_F(BushouDistrictTest, NobodyMovesOutOfAnArmyOrOutOfTheTable) {
    BuildFamily(false);
    Veteran(40, 0, 0).Location(CPerson::kLocationGunzeiFirst + 2);
    const SService before = Service(40);
    Move(40, 2, 2, kMibunGeneki);
    EXPECT_EQ(pcPerson(40)->eGetDistrict(), 0);
    EXPECT_EQ(pcPerson(40)->eGetLocation(), CPerson::kLocationGunzeiFirst + 2);
    ExpectSameService(Service(40), before);

    for (int32_t n : {-1, 1500}) {
        Move(n, 0, 0, kMibunGeneki);
        quorfunc::UpdateDataOnChangingBushouDistrict(P(n), static_cast<EDistrict>(0), 0, 0, kNoForeignerDistrict);
    }
    EXPECT_EQ(g_StandInJournal.uiGetCount(), 0u);
}

// The follow-up on its own, as death, dismissal and the dissolution of a district run it.
TEST_F(BushouDistrictTest, FollowUpOnItsOwn) {
    BuildFamily(false);
    // A dead officer's items go to his force's store, or are hidden without a force.
    Person(45).Dead().District(0);
    Person(46).Dead();
    const CItem* kept = HeldItem(20, 45);
    const CItem* hidden = HeldItem(21, 46);
    quorfunc::UpdateDataOnChangingBushouDistrict(P(45), static_cast<EDistrict>(-1), 0, 0, kNoForeignerDistrict);
    quorfunc::UpdateDataOnChangingBushouDistrict(P(46), static_cast<EDistrict>(-1), 0, 0, kNoForeignerDistrict);
    EXPECT_EQ(kept->eGetForce(), kForce);
    EXPECT_EQ(kept->eGetOwner(), -1);
    EXPECT_EQ(hidden->eGetStatus(), ITEM_STATUS_HIDDEN);
    EXPECT_EQ(hidden->eGetCity(), quorfunc::RandI(39, 21, 0, 0, 0));
    EXPECT_EQ(pcPerson(45)->eGetDistrict(), -1);

    // Into a foreign district: no district, no salary, no loyalty, no rank.
    Veteran(47, 0, 0);
    quorfunc::UpdateDataOnChangingBushouDistrict(P(47), static_cast<EDistrict>(-1), 0, 0,
                                                 static_cast<EForeignerDistrict>(2));
    EXPECT_EQ(pcPerson(47)->eGetForeignerDistrict(), 2);
    EXPECT_EQ(pcPerson(47)->eGetDistrict(), -1);
    EXPECT_EQ(pcPerson(47)->nGetHouroku(), 0);
    EXPECT_EQ(pcPerson(47)->nGetChuuseiBase(), 0);
    EXPECT_EQ(pcPerson(47)->eGetRank(), -1);
    EXPECT_EQ(pcPerson(47)->nGetShikanNen(), 200);

    // A ruler leaving his force: his district is re-ruled unless the caller keeps the rulers.
    Officer(21, 1, 1, 168);
    Rebuild();
    pcCity(1)->SetTaishu(P(21));
    quorfunc::UpdateDataOnChangingBushouDistrict(P(kRuler), static_cast<EDistrict>(-1), 1, 0, kNoForeignerDistrict);
    EXPECT_EQ(pcDistrict(1)->eGetRuler(), kRuler);
    Person(kRuler).District(1);
    quorfunc::UpdateDataOnChangingBushouDistrict(P(kRuler), static_cast<EDistrict>(-1), 0, 0, kNoForeignerDistrict);
    EXPECT_EQ(pcDistrict(1)->eGetRuler(), 21);
    EXPECT_EQ(pcPerson(kRuler)->eGetDistrict(), -1);
}

}  // namespace
}  // namespace bushou_district_test
