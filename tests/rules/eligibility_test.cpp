// Officer eligibility: which officers can take a new order by their action unit's command, the
// officer lists of cities and districts built on it, forms of address between two officers, the
// choice of a district's adviser and the active-duty lists of cities and foreign cities.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gamedata/game_data.h"
#include "realm_fixture.h"
#include "rules/quorfunc.h"
#include "support/realm_ids.h"

namespace {

using realm_test::kNone;


class EligibilityTest : public realm_test::CRealmTest {
protected:
    // Action unit u with the command, working for city c, led by officer p (who stands in it and
    // stays on c's serving list).
    void InUnit(int32_t p, int32_t u, int32_t command, int32_t c) {
        SActionUnitSaveData* unit = g_GameData.cGetActionUnitElement()->pGetRecord(static_cast<uint32_t>(u));
        unit->Set<SActionUnitSaveData::kCommand>(command);
        unit->Set<SActionUnitSaveData::kCity>(c);
        unit->SetAt<SActionUnitSaveData::kPerson>(0, p);
        Person(p).Location(CPerson::kLocationActionUnitFirst + u);
        pcCity(c)->AddStayer(CCity::STAYERS_GENEKI, P(p));
    }
    static std::vector<int32_t> List(const EPerson* out, int32_t count) {
        return std::vector<int32_t>(out, out + count);
    }
};

TEST_F(EligibilityTest, OrderEligibilityByTheUnitsCommand) {
    AddRealm(0, 0, 0, 10);
    Rebuild();
    // Columns: no filter; research allowed; search and recruitment refused; production refused.
    struct SCase {
        int32_t command;
        bool plain, allowKenkyuu, refuseTansakuTouyou, refuseSeizou;
    };
    const SCase cases[] = {
        {-1, true, true, true, true},      {0, true, true, true, true},       {1, true, true, true, true},
        {2, true, true, true, true},       {3, true, true, true, false},      {4, true, true, true, true},
        {5, true, true, true, true},       {6, false, true, false, false},    {7, true, true, false, true},
        {8, true, true, false, true},      {9, true, true, true, true},       {10, false, false, false, false},
        {11, false, false, false, false},  {12, false, false, false, false},  {13, false, false, false, false},
    };
    for (const SCase& c : cases) {
        const int32_t p = 100 + c.command + 1;
        Officer(p, 0, 0);
        InUnit(p, p, c.command, 0);
        const CPerson* person = pcPerson(p);
        EXPECT_EQ(quorfunc::IsEnableOrderPerson(person, 0, 0, 0), c.plain) << "command " << c.command;
        EXPECT_EQ(quorfunc::IsEnableOrderPerson(person, 1, 0, 0), c.allowKenkyuu) << "command " << c.command;
        EXPECT_EQ(quorfunc::IsEnableOrderPerson(person, 0, 1, 0), c.refuseTansakuTouyou) << "command " << c.command;
        EXPECT_EQ(quorfunc::IsEnableOrderPerson(person, 0, 0, 1), c.refuseSeizou) << "command " << c.command;
    }
    // Outside action units: in a city (or nowhere) yes, with an army never.
    Officer(20, 0, 0);
    Officer(21, 0, CPerson::kLocationGunzeiFirst + 41);
    Officer(22, 0, CPerson::kLocationGunzeiFirst + 42);  // past the armies: not in an army
    Officer(23, 0, kNone);
    EXPECT_TRUE(quorfunc::IsEnableOrderPerson(pcPerson(20), 0, 0, 0));
    EXPECT_FALSE(quorfunc::IsEnableOrderPerson(pcPerson(21), 1, 0, 0));
    EXPECT_TRUE(quorfunc::IsEnableOrderPerson(pcPerson(22), 0, 0, 0));
    EXPECT_TRUE(quorfunc::IsEnableOrderPerson(pcPerson(23), 0, 0, 0));
    EXPECT_FALSE(quorfunc::IsEnableOrderPerson(nullptr, 1, 0, 0));
}

TEST_F(EligibilityTest, CityAndDistrictOfficerLists) {
    AddRealm(0, 0, 0, 10);
    AddCity(1, 0, kNone);
    AddRealm(1, 1, 2, 30);
    Officer(11, 0, 0);
    Officer(12, 0, 1);
    Officer(13, 0, 1);
    Officer(31, 1, 2);
    Person(14).Mibun(kMibunHoryo).District(1).Location(1);
    Person(15).Mibun(kMibunHoryo).District(1).Location(0);
    Rebuild();
    InUnit(16, 16, 12, 0);  // moving: never orderable
    InUnit(17, 17, 6, 1);   // researching
    InUnit(18, 18, 7, 1);   // searching

    EPerson out[64];
    int32_t count = -1;
    quorfunc::GetEnableOrderPersonArray(pcCity(1), out, count, 0, 0, 0);
    EXPECT_EQ(List(out, count), std::vector<int32_t>({12, 13, 18}));
    quorfunc::GetEnableOrderPersonArray(pcCity(1), out, count, 1, 1, 0);
    EXPECT_EQ(List(out, count), std::vector<int32_t>({12, 13, 17}));
    count = -1;
    quorfunc::GetEnableOrderPersonArray(pcCity(1), nullptr, count, 0, 0, 0);
    EXPECT_EQ(count, 3) << "counted without an output";
    count = -1;
    quorfunc::GetEnableOrderPersonArray(nullptr, out, count, 0, 0, 0);
    EXPECT_EQ(count, 0);

    // The district's cities in turn: the orderable officers, counted with or without an output.
    quorfunc::GetDistrictPersonArray(pcDistrict(0), out, count, CCity::STAYERS_GENEKI, 1);
    EXPECT_EQ(List(out, count), std::vector<int32_t>({10, 11, 12, 13, 18}));
    quorfunc::GetDistrictPersonArray(pcDistrict(0), nullptr, count, CCity::STAYERS_GENEKI, 1);
    EXPECT_EQ(count, 5);
    // A whole stayer list: everybody on it, busy or not.
    quorfunc::GetDistrictPersonArray(pcDistrict(0), out, count, CCity::STAYERS_GENEKI, 0);
    EXPECT_EQ(List(out, count), std::vector<int32_t>({10, 11, 16, 12, 13, 17, 18}));
    quorfunc::GetDistrictPersonArray(pcDistrict(0), out, count, CCity::STAYERS_HORYO, 0);
    EXPECT_EQ(List(out, count), std::vector<int32_t>({15, 14}));
    for (int32_t type : {4, 9, -1}) {
        quorfunc::GetDistrictPersonArray(pcDistrict(0), out, count, type, 0);
        EXPECT_EQ(count, 7) << "a type past the lists reads the serving list: " << type;
    }
    // The whole-list branch counts only what it writes.
    count = -1;
    quorfunc::GetDistrictPersonArray(pcDistrict(0), nullptr, count, CCity::STAYERS_GENEKI, 0);
    EXPECT_EQ(count, 0);
    count = -1;
    quorfunc::GetDistrictPersonArray(nullptr, out, count, CCity::STAYERS_GENEKI, 1);
    EXPECT_EQ(count, 0);
}

class MsgFormTest : public EligibilityTest {
protected:
    void SetUp() override {
        EligibilityTest::SetUp();
        SetYear(200);
        AddRealm(0, 0, 0, 10);           // sovereign 10, rank 0
        Person(10).Rank(0).Born(150);
        AddRealm(1, 1, 1, 60);           // sovereign 60, rank 5
        Person(60).Rank(5).Born(190);
        Officer(61, 1, 1, 150);          // an elder officer of force 1
        Officer(62, 0, 0, 150);          // the same age as 10, of force 0
        // Family of force 0: mother 20 and her son 21; father 22 and his son 23 of line 22; cousins
        // 24 and 25 of that line, of one age.
        Officer(20, 0, 0, 150).Female();
        Officer(21, 0, 0, 175).Mother(20);
        Officer(22, 0, 0, 150).BloodLine(22);
        Officer(23, 0, 0, 175).Father(22).BloodLine(22);
        Officer(24, 0, 0, 170).BloodLine(22);
        Officer(25, 0, 0, 170).BloodLine(22);
        // A brotherhood headed by 30: 31 older, 32 the head's age, 33 younger.
        Officer(30, 0, 0, 170).Sworn(30);
        Officer(31, 0, 0, 160).Sworn(30);
        Officer(32, 0, 0, 170).Sworn(30);
        Officer(33, 0, 0, 180).Sworn(30);
        // A married couple, the wife older.
        Officer(40, 0, 0, 175).Male().Mate(0, 41);
        Officer(41, 0, 0, 170).Female().Mate(0, 40);
        // Voice types.
        Officer(50, 1, 1, 190).Put<SPersonSaveData::kVoiceType>(16);
        Officer(51, 1, 1, 140).Put<SPersonSaveData::kVoiceType>(15);
        // Nobody's officer.
        Person(70).Mibun(kMibunZaiya).Born(170).Location(3);
        Person(71).Mibun(kMibunZaiya).Born(170).Location(3);
        Rebuild();
    }
};

TEST_F(MsgFormTest, AgesAndForces) {
    struct SCase {
        int32_t a, b;
        bool older, younger, sameForce;
    };
    const SCase cases[] = {
        {10, 62, true, false, true},   // equal ages: older both ways
        {62, 10, true, false, true},
        {10, 21, true, false, true},
        {21, 10, false, true, true},
        {10, 61, true, false, false},  // different forces
        {70, 71, true, false, false},  // both without a force
    };
    for (const SCase& c : cases) {
        const CPerson* a = pcPerson(c.a);
        const CPerson* b = pcPerson(c.b);
        EXPECT_EQ(quorfunc::IsOlderForMsg(a, b), c.older) << c.a << " / " << c.b;
        EXPECT_EQ(quorfunc::IsYoungerForMsg(a, b), c.younger) << c.a << " / " << c.b;
        EXPECT_EQ(quorfunc::IsSameForceForMsg(a, b), c.sameForce) << c.a << " / " << c.b;
    }
    EXPECT_FALSE(quorfunc::IsOlderForMsg(nullptr, pcPerson(10)));
    EXPECT_FALSE(quorfunc::IsYoungerForMsg(pcPerson(10), nullptr));
    EXPECT_FALSE(quorfunc::IsSameForceForMsg(pcPerson(10), nullptr));
}

TEST_F(MsgFormTest, SuperiorAndInferiorRules) {
    struct SCase {
        int32_t a, b;
        bool superior, inferior;
        const char* what;
    };
    const SCase cases[] = {
        {10, 20, true, false, "a sovereign of rank 0 speaks down to everybody"},
        {20, 10, false, true, "and everybody up to him, his elders too"},
        {10, 61, true, false, "even to another force's officer"},
        {60, 61, true, false, "a sovereign of another rank: only to his own force's officers"},
        {60, 21, false, false, "and to nobody else's"},
        {61, 60, false, false, "an officer to his sovereign of rank 5"},
        {20, 21, true, false, "a mother to her son"},
        {21, 20, false, true, "the son to his mother"},
        {22, 23, true, false, "a father through the family line"},
        {23, 22, false, true, "the son to his father"},
        {24, 25, true, false, "cousins of one age: superior both ways"},
        {25, 24, true, false, "cousins of one age: superior both ways"},
        {31, 30, true, true, "an elder sworn brother, to the head who leads him"},
        {30, 31, false, true, "the head to an elder brother: the younger one"},
        {30, 32, true, false, "the head to a brother of his age"},
        {32, 30, false, true, "a brother of the head's age to the head"},
        {33, 32, false, true, "a younger brother"},
        {32, 33, true, false, "to a younger brother"},
        {40, 41, true, false, "a husband to his elder wife"},
        {41, 40, false, true, "the wife to her husband"},
        {50, 61, true, false, "voice type 16"},
        {51, 50, false, false, "voice type 15 is no superior, age aside"},
        {70, 71, false, false, "strangers"},
        {10, 10, false, false, "the same officer"},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(quorfunc::IsSuperiorForMsg(pcPerson(c.a), pcPerson(c.b)), c.superior) << c.what;
        EXPECT_EQ(quorfunc::IsInferiorForMsg(pcPerson(c.a), pcPerson(c.b)), c.inferior) << c.what;
    }
    EXPECT_FALSE(quorfunc::IsSuperiorForMsg(nullptr, pcPerson(10)));
    EXPECT_FALSE(quorfunc::IsInferiorForMsg(pcPerson(20), nullptr));
}

TEST_F(MsgFormTest, SovereignRuleNeedsAnExistingForce) {
    // Sovereign 10's force record is cleared: rank 0 alone is no longer enough.
    Person(20).Born(140);
    g_GameData.cGetForceElement()->pGetRecord(0)->Set<SForceSaveData::kSovereign>(-1);
    EXPECT_FALSE(quorfunc::IsSuperiorForMsg(pcPerson(10), pcPerson(20)));
    EXPECT_FALSE(quorfunc::IsInferiorForMsg(pcPerson(20), pcPerson(10)));
}

class AdviserTest : public EligibilityTest {
protected:
    void SetUp() override {
        EligibilityTest::SetUp();
        // Force 0: sovereign 10 in city 0 of district 0, which also holds city 1.
        AddRealm(0, 0, 0, 10).Affinity(50);
        AddCity(1, 0, kNone);
        AddRealm(1, 1, 2, 60);
        SetParam(381, 10);
        SetParam(380, 3);
        // Ranks grant no bonus but rank 20, a civil rank adding 2 to intelligence.
        g_GameData.cGetRankElement()->Bind();
        SRankSaveData* rank = g_GameData.cGetRankElement()->pGetRecord(20);
        rank->Set<SRankSaveData::kKind>(CRank::kKindCivil);
        rank->Set<SRankSaveData::kBonus>(2);
    }
    // A candidate of district 0 in city c with intelligence and affinity.
    realm_test::CPersonBuilder Candidate(int32_t p, int32_t c, int32_t chiryoku, int32_t affinity = 50) {
        return Officer(p, 0, c).Abilities(50, 50, chiryoku, 50).Affinity(affinity);
    }
    EPerson Adviser() { return quorfunc::eGetAdviserPerson(pcDistrict(0)); }
};

TEST_F(AdviserTest, HighestScoreWinsFirstAmongEquals) {
    Person(10).Abilities(50, 50, 99, 50);  // the sovereign never advises himself
    Candidate(11, 0, 70);
    Candidate(12, 1, 80);
    Candidate(13, 1, 80);
    Officer(61, 1, 2).Abilities(50, 50, 95, 50);  // another district's officer
    Rebuild();
    EXPECT_EQ(Adviser(), 12);
    EXPECT_EQ(quorfunc::eGetAdviserPerson(static_cast<EForce>(0)), 12) << "through the sovereign's district";
}

TEST_F(AdviserTest, ScoreTerms) {
    // The challenger comes second, after a plain candidate of intelligence 80: the bonuses weigh
    // whole points, a rank only breaks a tie (score x 1000 - rank + 82).
    struct SCase {
        const char* what;
        int32_t chiryoku, skill18, sworn, rank;
        bool beatsPlain;
    };
    const SCase cases[] = {
        {"one point less", 79, 0, 0, -1, false},
        {"one point less and the adviser's skill", 79, 1, 0, -1, true},
        {"one point less as the sovereign's sworn brother", 79, 0, 1, -1, true},
        {"a rank does not make up a point", 79, 0, 0, 0, false},
        {"a tie broken by a rank", 80, 0, 0, 10, true},
        {"the effective intelligence counts, a rank's bonus with it", 79, 0, 0, 20, true},
        {"the highest rank number still breaks it", 80, 0, 0, 81, true},
        {"a tie with no rank: the first stays", 80, 0, 0, -1, false},
        {"4 points less with both bonuses", 71, 1, 1, -1, true},
        {"5 points less than both bonuses", 70, 1, 1, -1, false},
    };
    for (const SCase& c : cases) {
        for (int32_t p : {10, 11, 12}) {
            Person(p).Sworn(kNone).Rank(kNone).Skill(18, 0);
        }
        Candidate(11, 0, 80);
        Candidate(12, 1, c.chiryoku).Skill(18, c.skill18).Rank(c.rank);
        if (c.sworn != 0) {
            Person(10).Sworn(10);
            Person(12).Sworn(10);
        }
        Rebuild();
        EXPECT_EQ(Adviser(), c.beatsPlain ? 12 : 11) << c.what;
    }
}

TEST_F(AdviserTest, AffinityPenaltyIsCapped) {
    // Affinity distance 20 over parameter 381 (10) gives 2; distance 60 gives 6, capped at 3.
    Candidate(11, 0, 80, 50);
    Candidate(12, 0, 82, 70);
    Rebuild();
    EXPECT_EQ(Adviser(), 11) << "82 - 2 = 80 ties and the first stays";
    Candidate(12, 0, 84, 110);
    EXPECT_EQ(Adviser(), 12) << "84 - 3 beats 80";
    SetParam(381, 0);  // held to at least 1
    Candidate(12, 0, 84, 51);
    EXPECT_EQ(Adviser(), 12) << "84 - min(1, 3)";
}

TEST_F(AdviserTest, SkippedCandidatesAndTheNoneAnswer) {
    Candidate(11, 0, 90).Female();
    Person(10).Mother(11);                         // his mother speaks to him as a superior
    Candidate(12, 0, 85).Character(15);            // never advises
    Candidate(13, 0, 95);
    Candidate(14, 1, 60);
    Rebuild();
    InUnit(13, 13, 11, 0);                         // away transporting
    EXPECT_EQ(Adviser(), 14);
    // Intelligence never falls below 1: the affinity penalty brings the score to 0 or below.
    Candidate(14, 1, 1, 60);
    EXPECT_EQ(Adviser(), 1350) << "a score of 0 never wins";
    Candidate(14, 1, 1, 90);
    EXPECT_EQ(Adviser(), 1350) << "nor one below";
}

TEST_F(AdviserTest, FixedPairAndMissingForces) {
    // Sovereign 237 takes 165 as soon as he comes to him, whoever scored before.
    AddRealm(2, 2, 5, 237);
    Officer(100, 2, 5).Abilities(50, 50, 99, 50);
    Officer(165, 2, 5).Abilities(50, 50, 1, 50).Character(15);
    Officer(166, 2, 5).Abilities(50, 50, 98, 50);
    Rebuild();
    EXPECT_EQ(quorfunc::eGetAdviserPerson(pcDistrict(2)), 165);
    EXPECT_EQ(quorfunc::eGetAdviserPerson(static_cast<EForce>(2)), 165);

    EXPECT_EQ(quorfunc::eGetAdviserPerson(static_cast<EForce>(9)), 1350) << "missing force";
    EXPECT_EQ(quorfunc::eGetAdviserPerson(static_cast<EForce>(-1)), 1350);
    EXPECT_EQ(quorfunc::eGetAdviserPerson(pcDistrict(9)), 1350) << "district without a force";
    EXPECT_EQ(quorfunc::eGetAdviserPerson(static_cast<CDistrict*>(nullptr)), 1350);
    // A force whose sovereign rules no district of it.
    AddForce(3, 30);
    AddDistrict(3, 3, 31);
    AddCity(6, 3, 31);
    Officer(31, 3, 6).Abilities(50, 50, 90, 50);
    Rebuild();
    EXPECT_EQ(quorfunc::eGetAdviserPerson(static_cast<EForce>(3)), 1350);
}

class GenekiListTest : public EligibilityTest {
protected:
    void SetUp() override {
        EligibilityTest::SetUp();
        // City 3 of district 1, whose ruler 30 is not the force's sovereign; the governor is set
        // by hand to someone the governor choice would not take.
        AddRealm(0, 0, 0, 10);
        AddDistrict(1, 0, 30);
        AddCity(3, 1, 22);
        Officer(30, 1, 3);
        Officer(21, 1, 3);
        Officer(22, 1, 3);
        Officer(23, 1, 4);
        Rebuild();
    }
    std::vector<int32_t> Serving() {
        std::vector<int32_t> list;
        for (int32_t i = 0; const CPerson* p = pcCity(3)->pcGetStayer(CCity::STAYERS_GENEKI, i); ++i) {
            list.push_back(p->eGetNumber());
        }
        return list;
    }
    int32_t Governor() { return pcCity(3)->eGetTaishu(); }
};

TEST_F(GenekiListTest, GovernorChosenAgainOnlyWhenNeeded) {
    EXPECT_EQ(Serving(), std::vector<int32_t>({21, 22, 30}));
    quorfunc::UpdateGenekiListRemove(static_cast<ECity>(3), P(21), 0);
    EXPECT_EQ(Serving(), std::vector<int32_t>({22, 30}));
    EXPECT_EQ(Governor(), 22) << "another officer left: the governor stays";

    quorfunc::UpdateGenekiListRemove(static_cast<ECity>(3), P(22), 1);
    EXPECT_EQ(Serving(), std::vector<int32_t>({30}));
    EXPECT_EQ(Governor(), 22) << "kept on request";

    quorfunc::UpdateGenekiListAdd(static_cast<ECity>(3), P(22), 0);
    EXPECT_EQ(Serving(), std::vector<int32_t>({22, 30}));
    EXPECT_EQ(Governor(), 30) << "someone came: chosen again (the district ruler)";

    pcCity(3)->SetTaishu(P(22));
    quorfunc::UpdateGenekiListAdd(static_cast<ECity>(3), P(23), 1);
    EXPECT_EQ(Governor(), 22);
    quorfunc::UpdateGenekiListRemove(static_cast<ECity>(3), P(22), 0);
    EXPECT_EQ(Serving(), std::vector<int32_t>({23, 30}));
    EXPECT_EQ(Governor(), 30) << "the governor left: chosen again";
}

TEST_F(GenekiListTest, ManyAtOnceAddsBeforeRemovingAndPassesOverNone) {
    const EPerson added[] = {P(23), P(kNone), P(21)};
    const EPerson removed[] = {P(kNone), P(21), P(30)};
    quorfunc::UpdateGenekiList(static_cast<ECity>(3), added, 3, removed, 3, 1);
    // 21 was on the list already: the add leaves him where he was, then he is removed.
    EXPECT_EQ(Serving(), std::vector<int32_t>({22, 23}));
    EXPECT_EQ(Governor(), 22);
    // A missing city changes nothing.
    quorfunc::UpdateGenekiList(static_cast<ECity>(40), added, 3, removed, 3, 0);
    quorfunc::UpdateGenekiList(static_cast<ECity>(-1), added, 3, nullptr, 0, 0);
    EXPECT_EQ(Serving(), std::vector<int32_t>({22, 23}));
}

TEST_F(GenekiListTest, ForeignCityList) {
    CForeignerCityElement* table = g_GameData.cGetForeignerCityElement();
    table->Bind();
    const EForeignerCity c = static_cast<EForeignerCity>(2);
    const EPerson added[] = {P(40), P(kNone), P(41), P(42)};
    quorfunc::UpdateGenekiList(c, added, 4, nullptr, 0);
    quorfunc::UpdateGenekiListRemove(c, P(41));
    quorfunc::UpdateGenekiListAdd(c, P(43));
    std::vector<int32_t> list;
    for (int32_t i = 0; i < table->pcGetForeignerCity(c)->nGetStayerNum(); ++i) {
        list.push_back(table->pcGetForeignerCity(c)->pcGetStayer(i)->eGetNumber());
    }
    EXPECT_EQ(list, std::vector<int32_t>({40, 42, 43}));
    quorfunc::UpdateGenekiListAdd(static_cast<EForeignerCity>(6), P(44));  // missing: nothing
    EXPECT_EQ(pcCity(3)->eGetTaishu(), 22) << "no governor choice for foreign cities";
}

}  // namespace
