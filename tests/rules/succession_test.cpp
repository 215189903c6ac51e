// Succession and leaders: the succession order of a family, fixed heirs, foreign forces and their
// chiefs, the leader of a group, district rulers, city governors, sworn brotherhoods after a death
// and the player's choice of a successor through the list and the yes/no question.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <random>
#include <vector>

#include "support/lists/list_script.h"
#include "core/system/cafe_system.h"
#include "core/system/system_test_support.h"
#include "platform/kernel/os_heap.h"
#include "realm_fixture.h"
#include "params/param_person.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "rules/sort_func_frame.h"
#include "rules/sort_func_value.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"
#include "ui/lists/list_ctrl.h"
#include "support/made_messages.h"
#include "support/realm_ids.h"

namespace {

using realm_test::kNone;


class SuccessionTest : public realm_test::CRealmTest {
protected:
    void SetUp() override {
        CRealmTest::SetUp();
        // Force 0: sovereign 1 rules district 0 from city 0; district 1 (city 1) belongs to it too.
        AddRealm(0, 0, 0, 1).Born(150);
        AddDistrict(1, 0, 5);
        AddCity(1, 1, 5);
        Officer(5, 1, 1, 160);
        // Force 1 next door.
        AddRealm(1, 2, 2, 2);
        list_ctrl_script::Clear();
        yes_no_script::Clear();
        CListManager::ClearCaptions();
        ClearCreatedMessages();
    }
    void TearDown() override {
        list_ctrl_script::Clear();
        yes_no_script::Clear();
        CListManager::ClearCaptions();
        CRealmTest::TearDown();
    }
    // Officer p of force 0 in district 0, city 0.
    realm_test::CPersonBuilder Mine(int32_t p, int32_t born) { return Officer(p, 0, 0, born); }

    // The succession order of force f with only its sovereign excluded.
    std::vector<int32_t> Order(int32_t f) {
        int32_t excluded[1300] = {};
        const int32_t sovereign = pcForce(f)->eGetSovereign();
        if (sovereign >= 0 && sovereign < 1300) {
            excluded[sovereign] = 1;
        }
        EPerson out[1300];
        const int32_t count = quorfunc::SelectSovereign(static_cast<EForce>(f), excluded, out);
        return std::vector<int32_t>(out, out + std::max(count, 0));
    }
};

TEST_F(SuccessionTest, FamilyGroupsInTheirOrder) {
    Person(1).Father(3).Mother(4).Mate(0, 18).BloodLine(1);
    Mine(10, 180).Father(1);              // son
    Mine(11, 175).Father(1);              // elder son
    Mine(12, 170).Female().Father(1);     // daughter, older than both sons
    Mine(13, 195).Mother(12);             // grandson through the daughter
    Mine(14, 198).Father(10);             // grandson through a son
    Mine(15, 196).Female().Father(11);    // granddaughter through the elder son
    Mine(16, 160).Father(3);              // brother
    Mine(17, 155).Female().Mother(4);     // sister through the mother
    Mine(3, 120);                         // father
    Mine(4, 125).Female();                // mother
    Mine(18, 152).Female();               // wife
    Mine(19, 161).BloodLine(1).Abilities(50, 50, 50, 50);
    Mine(20, 162).BloodLine(1).Abilities(90, 10, 90, 90);
    Mine(21, 163).Sworn(21).Abilities(80, 10, 80, 80);
    Person(1).Sworn(21);
    Mine(22, 164).Female().BloodLine(1).Abilities(50, 50, 50, 50);
    Mine(30, 170).ShikanNen(190).Abilities(70, 70, 70, 70);
    Mine(31, 171).ShikanNen(195).Abilities(60, 60, 60, 60);
    Mine(32, 165);
    Mine(33, 160);
    // Not candidates: a son in another force, a dead son, a son not yet serving.
    Officer(40, 2, 2).Father(1);
    Mine(41, 170).Father(1).Dead();
    Person(42).Mibun(kMibunZaiya).Father(1).Location(0);
    Rebuild();
    const std::vector<int32_t> expected = {11, 10, 12, 14, 13, 15, 16, 17, 3, 4, 18, 20, 21, 19, 22, 30, 31, 5, 33, 32};
    EXPECT_EQ(Order(0), expected);
}

TEST_F(SuccessionTest, ASovereignOutsideHisForceKeepsFamilyAndSwornButNoKin) {
    // The dead sovereign's record has left the force's districts: the family line no longer relates
    // (kin needs the same force), sworn siblings still follow their head.
    Person(1).District(-1).Dead().BloodLine(1).Sworn(61);
    Mine(60, 150).BloodLine(1);
    Mine(61, 170).Sworn(61);
    Mine(62, 160).Sworn(61);
    Mine(63, 190).Father(1);
    EXPECT_EQ(Order(0), (std::vector<int32_t>{63, 61, 62, 60, 5}));
}

TEST_F(SuccessionTest, ExcludedOfficersAndNullOutput) {
    Mine(10, 180).Father(1);
    Mine(11, 175).Father(1);
    int32_t excluded[1300] = {};
    excluded[1] = 1;
    excluded[11] = 1;
    EPerson out[1300];
    ASSERT_EQ(quorfunc::SelectSovereign(static_cast<EForce>(0), excluded, out), 2);
    EXPECT_EQ(out[0], 10);
    EXPECT_EQ(out[1], 5);
    // The count without the order.
    EXPECT_EQ(quorfunc::SelectSovereign(static_cast<EForce>(0), excluded, nullptr), 2);
    // A force without serving officers, a missing force.
    EXPECT_EQ(quorfunc::SelectSovereign(static_cast<EForce>(5), excluded, out), 0);
    EXPECT_EQ(quorfunc::SelectSovereign(static_cast<EForce>(-1), excluded, out), 0);
    EXPECT_EQ(quorfunc::SelectSovereign(static_cast<EForce>(40), excluded, out), 0);
}

TEST_F(SuccessionTest, FixedHeirsComeFirst) {
    struct SCase {
        int32_t force, sovereign, heir, son;
    };
    for (const SCase c : {SCase{3, 237, 235, 300}, SCase{4, 417, 412, 301}}) {
        AddRealm(c.force, c.force, c.force, c.sovereign);
        Officer(c.son, c.force, c.force, 180).Father(c.sovereign);
        Officer(c.heir, c.force, c.force, 190);
        EXPECT_EQ(Order(c.force), (std::vector<int32_t>{c.heir, c.son})) << c.sovereign;
        // The heir in another force is no candidate.
        Person(c.heir).District(0);
        EXPECT_EQ(Order(c.force), (std::vector<int32_t>{c.son})) << c.sovereign;
    }
    // Only for those sovereigns: 235 under another sovereign is an ordinary officer.
    AddRealm(5, 5, 5, 238);
    Officer(302, 5, 5, 180).Father(238);
    Officer(235, 5, 5, 150);
    EXPECT_EQ(Order(5), (std::vector<int32_t>{302, 235}));
}

TEST_F(SuccessionTest, WithoutKinTheLongServingByAbilityThenTheEldest) {
    Mine(50, 170).ShikanNen(190).Abilities(50, 90, 50, 50);  // top two of three: 100
    Mine(51, 175).ShikanNen(196).Abilities(75, 10, 75, 10);  // 150
    Mine(52, 160).ShikanNen(4);                              // the year field 4 is not above 4
    Mine(53, 150);
    EXPECT_EQ(Order(0), (std::vector<int32_t>{51, 50, 53, 5, 52}));
}

TEST_F(SuccessionTest, EveryCandidateStandsOnceWhateverGroupsApply) {
    // A tangled family: random parents, spouses, lines and sworn heads among 300 officers of force 0,
    // some not serving, around sovereign 1.
    std::mt19937 random(7);
    auto pick = [&random](int32_t n) { return static_cast<int32_t>(random() % static_cast<uint32_t>(n)); };
    for (int32_t p = 10; p < 310; ++p) {
        realm_test::CPersonBuilder b = Mine(p, 100 + pick(100));
        b.Sex(pick(2)).Father(pick(4) == 0 ? -1 : pick(310)).Mother(pick(3) == 0 ? -1 : pick(310));
        b.Mate(0, pick(5) == 0 ? pick(310) : -1).BloodLine(pick(2) == 0 ? 1 : -1);
        b.Sworn(pick(6) == 0 ? 1 : -1).ShikanNen(pick(12)).Abilities(pick(100), pick(100), pick(100), pick(100));
        if (pick(10) == 0) {
            b.Mibun(kMibunZaiya);
        }
    }
    Person(1).Father(10).Mother(11).Mate(0, 12).Mate(1, 13).Mate(2, 12).Sworn(1).BloodLine(1);
    Mine(235, 150).Father(1);
    std::vector<int32_t> candidates;
    for (int32_t p = 0; p < 1300; ++p) {
        const CPerson* person = pcPerson(p);
        if (p != 1 && person->IsGeneki() && person->eGetForce() == 0) {
            candidates.push_back(p);
        }
    }
    std::vector<int32_t> order = Order(0);
    ASSERT_EQ(order.size(), candidates.size());
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, candidates);
}

TEST_F(SuccessionTest, ForeignForceMenInOrderElseTheStandingChief) {
    // Foreign force 2 (tribe 4) with chief 1350 in foreign district 3.
    AddForeignerForce(2, 3, 4, 1350);
    Person(1200).Mibun(kMibunGeneki).ForeignerDistrict(3).Born(150).Father(1350);
    Person(1201).Mibun(kMibunGeneki).ForeignerDistrict(3).Born(140);
    Person(1202).Mibun(kMibunGeneki).ForeignerDistrict(3).Born(130).Female();
    Person(1203).Mibun(kMibunGeneki).ForeignerDistrict(3).Born(120);
    pcTribe(4)->AddLocalPerson(P(1203));
    int32_t excluded[1300] = {};
    EPerson out[1300];
    ASSERT_EQ(quorfunc::SelectSovereign(static_cast<EForeignerForce>(2), excluded, out), 2);
    EXPECT_EQ(out[0], 1200);  // the chief's son before the elder stranger
    EXPECT_EQ(out[1], 1201);
    excluded[1200] = 1;
    excluded[1201] = 1;
    ASSERT_EQ(quorfunc::SelectSovereign(static_cast<EForeignerForce>(2), excluded, out), 1);
    EXPECT_EQ(out[0], 1385);
    const int32_t fallback[] = {1373, 1379, 1385, 1391, 1397, 1403};
    for (int32_t f = 0; f < 6; ++f) {
        if (f == 2) {
            continue;
        }
        out[0] = P(-5);
        ASSERT_EQ(quorfunc::SelectSovereign(static_cast<EForeignerForce>(f), excluded, out), 1);
        EXPECT_EQ(out[0], fallback[f]);
    }
    EXPECT_EQ(quorfunc::SelectSovereign(static_cast<EForeignerForce>(6), excluded, out), 0);
    EXPECT_EQ(quorfunc::SelectSovereign(static_cast<EForeignerForce>(-1), excluded, out), 0);
}

class LeaderTest : public SuccessionTest {
protected:
    int32_t Leader(std::vector<int32_t> list, int32_t allow = 0) {
        std::vector<EPerson> l;
        for (int32_t p : list) {
            l.push_back(P(p));
        }
        return quorfunc::SelectLeader(l.data(), static_cast<int32_t>(l.size()), allow);
    }
};

TEST_F(LeaderTest, TriesInTheirOrder) {
    // Sovereign 1: father 3, mother 4, wife 18, brother 16, son 10, grandson 14 (through 10),
    // grandfather 6 (3's father), a sworn head 21 of the same line... and strangers.
    Person(1).Father(3).Mother(4).Mate(0, 18).BloodLine(1).Sworn(21);
    Mine(3, 120).Father(6).Mother(7);
    Mine(4, 125).Female();
    Mine(6, 100);
    Mine(7, 102).Female();
    Mine(10, 180).Father(1);
    Mine(14, 198).Father(10);
    Mine(16, 160).Father(3);
    Mine(18, 152).Female();
    Mine(21, 150).Sworn(21);
    Mine(22, 149).Sworn(21);
    Mine(23, 148).BloodLine(1);
    Mine(24, 140);
    Mine(25, 141);
    Rebuild();
    struct SCase {
        std::vector<int32_t> list;
        int32_t allow, expected;
        const char* what;
    };
    const SCase cases[] = {
        {{24, 5, 2, 3}, 0, 2, "a sovereign, even of another force, first"},
        {{24, 5, 3}, 0, 3, "office holders only when allowed: the father"},
        {{24, 5, 3}, 1, 5, "the district ruler when allowed"},
        {{24, 4, 3}, 0, 3, "S's father before his mother"},
        {{24, 4, 10}, 0, 4, "S's mother"},
        {{24, 14, 10, 18}, 0, 10, "a son"},
        {{24, 14, 18, 16}, 0, 18, "a spouse before a brother"},
        {{24, 14, 16}, 0, 16, "a brother before a grandson"},
        {{24, 14, 6}, 0, 14, "a grandson"},
        {{24, 7, 6}, 0, 6, "the grandfather before the grandmother"},
        {{24, 7, 22}, 0, 7, "the grandmother"},
        {{24, 22, 21, 23}, 0, 21, "relation 2 heading his own brotherhood"},
        {{24, 22, 23}, 0, 22, "relation 2"},
        {{24, 23, 25}, 0, 23, "relation 1"},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(Leader(c.list, c.allow), c.expected) << c.what;
    }
}

// The leader as found by sorting the whole list first, eldest first, and trying each rule over it.
EPerson ePlainLeader(const EPerson* list, int32_t n, int32_t allowOfficeHolders) {
    constexpr EPerson kNobody = static_cast<EPerson>(-1);
    using realm_lookup::pcPerson;
    const auto sort = [](EPerson* work, int32_t count, std::initializer_list<E_PERSONSORT> keys,
                         std::initializer_list<int32_t> ascending) {
        sort_func::bPersonSort(work, static_cast<uint32_t>(count), std::data(keys), std::data(ascending),
                               static_cast<uint32_t>(keys.size()), kNobody, nullptr, nullptr);
    };
    if (list == nullptr || n <= 0) {
        return kNobody;
    }
    const int32_t count = std::min(n, static_cast<int32_t>(CPerson::kPersonNum));
    std::vector<EPerson> work(list, list + count);
    const CPerson* first = pcPerson(work[0]);
    const CForce* force = first != nullptr ? realm_lookup::pcValidForce(first->eGetForce()) : nullptr;
    if (count == 1 || force == nullptr) {
        return work[0];
    }
    const EPerson sovereign = force->eGetSovereign();
    const CPerson* s = pcPerson(sovereign);
    sort(work.data(), count, {PERSONSORT_BIRTH_YEAR, PERSONSORT_SEX, PERSONSORT_NUMBER}, {1, 1, 1});
    const auto find = [&](auto test) {
        for (const EPerson p : work) {
            if (pcPerson(p) != nullptr && test(*pcPerson(p))) {
                return p;
            }
        }
        return kNobody;
    };
    const auto byDisp = [&](int32_t d) { return find([d](const CPerson& p) { return p.HanteiDispMibun() == d; }); };
    const auto byNumber = [&](EPerson q) {
        return q == -1 ? kNobody : find([q](const CPerson& p) { return p.eGetNumber() == q; });
    };
    EPerson leader = byDisp(0);
    if (leader == -1 && allowOfficeHolders != 0) {
        leader = byDisp(1) != -1 ? byDisp(1) : byDisp(2);
    }
    if (leader == -1 && s != nullptr) {
        const CPerson* grand = pcPerson(s->eGetFather());
        leader = byNumber(s->eGetFather());
        leader = leader != -1 ? leader : byNumber(s->eGetMother());
        leader = leader != -1 ? leader : find([&](const CPerson& p) { return p.eGetFather() == sovereign; });
        leader = leader != -1 ? leader : find([&](const CPerson& p) { return s->IsHaiguusha(p.eGetNumber()); });
        leader = leader != -1 ? leader : find([&](const CPerson& p) { return s->IsKyoudai(p.eGetNumber()); });
        if (leader == -1) {
            const EPerson g = quorfunc::eGetGrandChild(sovereign, work.data(), count);
            leader = static_cast<uint32_t>(g) < static_cast<uint32_t>(CPerson::kPersonNum) ? g : kNobody;
        }
        if (leader == -1 && grand != nullptr) {
            leader = byNumber(grand->eGetFather());
            leader = leader != -1 ? leader : byNumber(grand->eGetMother());
        }
    }
    const auto relation = [&](const CPerson& p) { return quorfunc::CalcBloodRelation(p.eGetNumber(), sovereign, 0); };
    leader = leader != -1 ? leader : find([&](const CPerson& p) {
        return relation(p) == 2 && p.nGetBrotherInLaw() == p.eGetNumber();
    });
    leader = leader != -1 ? leader : find([&](const CPerson& p) { return relation(p) == 2; });
    leader = leader != -1 ? leader : find([&](const CPerson& p) { return relation(p) == 1; });
    if (leader != -1) {
        return leader;
    }
    sort(work.data(), count, {PERSONSORT_TOUSOTSU, PERSONSORT_NUMBER}, {0, 1});
    leader = find([](const CPerson& p) { return p.CalcShikanYear() > 4; });
    return leader != -1 ? leader : work[0];
}

// What the officer sorts keep after a search: the stored keys, the reference and the temporary
// values of the officers.
struct SSortTrace {
    std::vector<int32_t> keys;
    int32_t reference;
    EPerson eReference;
    std::vector<int32_t> tmp;
    bool operator==(const SSortTrace&) const = default;
};

SSortTrace SortTrace() {
    const auto& state = sort_func::rPersonSortState();
    SSortTrace trace{{}, state.nReference, sort_func::eSortRefPerson, {}};
    for (uint32_t k = 0; k < state.uiKeyCount; ++k) {
        trace.keys.insert(trace.keys.end(), {state.aKey[k], state.aAscending[k], state.aKeyArg[k], state.aLast[k]});
    }
    for (int32_t p = 0; p < 400; ++p) {
        trace.tmp.push_back(sort_func::nGetPersonTmpData(P(p)));
    }
    return trace;
}

TEST_F(LeaderTest, TheSameLeaderAndSortsAsTryingTheRulesOverTheSortedList) {
    // A family around sovereign 1 tangled at random: children and grandchildren, spouses, brothers,
    // lines and brotherhoods, birth years and sexes that tie, district rulers and governors.
    std::mt19937 random(11);
    auto pick = [&random](int32_t n) { return static_cast<int32_t>(random() % static_cast<uint32_t>(n)); };
    for (int32_t p = 10; p < 80; ++p) {
        realm_test::CPersonBuilder b = Mine(p, 140 + pick(6));
        b.Sex(pick(2)).Father(pick(3) == 0 ? 1 : (pick(2) == 0 ? 10 + pick(70) : -1));
        b.Mother(pick(4) == 0 ? 10 + pick(70) : -1).Mate(0, pick(6) == 0 ? 1 : -1);
        b.BloodLine(pick(3) == 0 ? 1 : -1).Sworn(pick(5) == 0 ? 10 + pick(3) : -1);
        b.ShikanNen(185 + pick(15)).Abilities(50 + pick(4), 50, 50, 50);
    }
    Person(1).Father(12).Mother(13).Mate(0, 14).Mate(1, 15).Sworn(10).BloodLine(1);
    Person(12).Father(16).Mother(17);
    AddDistrict(2, 0, 20);
    AddCity(2, 2, 21);
    Mine(20, 143).Serve(2, 2);
    Mine(21, 144).Serve(2, 2);
    Rebuild();
    // The officers no rule before the grandchildren picks: lists of them reach the grandchild search.
    const CPerson* sovereign = pcPerson(1);
    std::vector<int32_t> distant;
    for (int32_t p = 10; p < 80; ++p) {
        const CPerson* person = pcPerson(p);
        if (person->eGetFather() != 1 && !sovereign->IsHaiguusha(P(p)) && !sovereign->IsKyoudai(P(p)) && p != 12 &&
            p != 13) {
            distant.push_back(p);
        }
    }
    ASSERT_GT(distant.size(), 10u);
    for (int32_t round = 0; round < 3000; ++round) {
        std::vector<EPerson> list;
        const int32_t n = 2 + pick(12);
        const bool far = pick(2) == 0;
        for (int32_t i = 0; i < n; ++i) {
            // Mostly the force's officers; now and then the sovereign, the other force's or none, and
            // after the first a number that names no officer.
            const int32_t kind = pick(40);
            const int32_t officer = far ? distant[static_cast<size_t>(pick(static_cast<int32_t>(distant.size())))]
                                        : 10 + pick(70);
            const int32_t unknown = i > 0 && kind == 3 ? 1500 : officer;
            list.push_back(P(kind == 0 ? 1 : kind == 1 ? 2 : kind == 2 ? 1299 : unknown));
        }
        const int32_t allow = pick(2);
        // The keys of an unrelated sort before, and temporary values left by an earlier search, which
        // the search must leave or clear as the plain one does.
        const auto before = [] {
            sort_func::ClearPersonTmpData();
            for (int32_t p = 10; p < 80; p += 7) {
                sort_func::SetPersonTmpData(P(p), p);
            }
            EPerson other[] = {P(30), P(31), P(32)};
            const E_PERSONSORT keys[] = {PERSONSORT_SEX, PERSONSORT_TOUSOTSU, PERSONSORT_BIRTH_YEAR, PERSONSORT_NUMBER};
            const int32_t up[] = {1, 0, 1, 0};
            sort_func::bPersonSort(other, 3, keys, up, 4, P(7), nullptr, nullptr);
        };
        before();
        const EPerson expected = ePlainLeader(list.data(), n, allow);
        const SSortTrace plain = SortTrace();
        before();
        EXPECT_EQ(quorfunc::SelectLeader(list.data(), n, allow), expected) << round;
        EXPECT_TRUE(SortTrace() == plain) << round;
    }
}

TEST_F(LeaderTest, StrangersByLeadershipWithServiceElseTheBestLeader) {
    Mine(24, 140).Abilities(90, 10, 10, 10).ShikanNen(198);  // the best leader, 3 years of service
    Mine(25, 141).Abilities(70, 10, 10, 10).ShikanNen(195);  // 6 years
    Mine(26, 142).Abilities(80, 10, 10, 10).ShikanNen(194);  // 7 years
    Rebuild();
    EXPECT_EQ(Leader({24, 25, 26}), 26);
    EXPECT_EQ(Leader({24, 25}), 25);
    Person(25).ShikanNen(197);
    EXPECT_EQ(Leader({24, 25}), 24);
}

TEST_F(LeaderTest, ShortAndUnrulyLists) {
    Mine(24, 140);
    Mine(25, 141);
    Person(60).Mibun(kMibunZaiya).Born(150);
    Person(61).Mibun(kMibunZaiya).Born(140);
    EXPECT_EQ(quorfunc::SelectLeader(nullptr, 3, 0), -1);
    EXPECT_EQ(Leader({}), -1);
    EXPECT_EQ(Leader({25}), 25);
    // The first officer has no force: he leads.
    EXPECT_EQ(Leader({60, 61}), 60);
}

TEST_F(SuccessionTest, RulerAmongTheOfficersOfTheDistrictsCities) {
    // District 0 holds cities 0 and 3; city 4 belongs to district 1.
    AddCity(3, 0);
    AddCity(4, 1);
    Officer(70, 0, 3, 150);
    Officer(71, 0, 4, 140);  // his city is in district 1
    Rebuild();
    int32_t excluded[1300] = {};
    EXPECT_EQ(quorfunc::SelectRuler(static_cast<EDistrict>(0), excluded), 1);
    excluded[1] = 1;
    // No family of the sovereign among 70: the best leader with service, else the first: 70.
    EXPECT_EQ(quorfunc::SelectRuler(static_cast<EDistrict>(0), excluded), 70);
    excluded[70] = 1;
    EXPECT_EQ(quorfunc::SelectRuler(static_cast<EDistrict>(0), excluded), -1);
    EXPECT_EQ(quorfunc::SelectRuler(static_cast<EDistrict>(1), nullptr), 5);
    EXPECT_EQ(quorfunc::SelectRuler(static_cast<EDistrict>(40), nullptr), -1);
}

class GovernorTest : public SuccessionTest {};

TEST_F(GovernorTest, AnEmptyCityHasNoGovernorAndNothingElseChanges) {
    AddCity(3, 0, 24);
    Rebuild();
    quorfunc::ChangeTaishu(static_cast<ECity>(3));
    EXPECT_EQ(pcCity(3)->eGetTaishu(), -1);
    EXPECT_EQ(pcDistrict(0)->eGetRuler(), 1);
    quorfunc::ChangeTaishu(static_cast<ECity>(-1));
    quorfunc::ChangeTaishu(static_cast<ECity>(40));
}

TEST_F(GovernorTest, SovereignThenRulerThenTheLeader) {
    // City 1 of district 1: ruler 5 and officer 80; the sovereign visits.
    Officer(80, 1, 1, 140).Father(1);
    Rebuild();
    quorfunc::ChangeTaishu(static_cast<ECity>(1));
    EXPECT_EQ(pcCity(1)->eGetTaishu(), 5);
    pcDistrict(1)->SetRuler(P(-1));
    quorfunc::ChangeTaishu(static_cast<ECity>(1));
    EXPECT_EQ(pcCity(1)->eGetTaishu(), 80);  // the sovereign's son
    pcDistrict(1)->SetRuler(P(5));
    Person(1).Location(1);
    Rebuild();
    quorfunc::ChangeTaishu(static_cast<ECity>(1));
    EXPECT_EQ(pcCity(1)->eGetTaishu(), 1);
    // The sovereign governs in a district ruled by another: the ruler is chosen again among the
    // governors of the district's cities (the sovereign), and the force's district list is rebuilt.
    EXPECT_EQ(pcDistrict(1)->eGetRuler(), 1);
    int32_t num = 0;
    pcForce(0)->pGetManagingDistrictsArray(&num);
    EXPECT_EQ(num, 2);
}

TEST_F(GovernorTest, EveryCityOfAForceAndTheNewForces) {
    AddCity(3, 0);
    Officer(81, 0, 3, 150);
    AddRealm(37, 30, 30, 90);
    AddCity(30, 30, -1);
    Officer(91, 30, 30, 150);
    AddRealm(35, 31, 31, 95);
    pcCity(31)->SetTaishu(P(-1));
    Rebuild();
    pcCity(0)->SetTaishu(P(-1));
    pcCity(1)->SetTaishu(P(-1));
    pcCity(30)->SetTaishu(P(-1));
    quorfunc::ChangeForceTaishu(static_cast<EForce>(0));
    EXPECT_EQ(pcCity(0)->eGetTaishu(), 1);
    EXPECT_EQ(pcCity(1)->eGetTaishu(), 5);
    EXPECT_EQ(pcCity(3)->eGetTaishu(), 81);
    EXPECT_EQ(pcCity(30)->eGetTaishu(), -1);
    quorfunc::ChangeAllNewForceTaishu();
    EXPECT_EQ(pcCity(30)->eGetTaishu(), 90);
    EXPECT_EQ(pcCity(31)->eGetTaishu(), -1);  // force 35 is not one of the new forces
    quorfunc::ChangeForceTaishu(static_cast<EForce>(20));
    quorfunc::ChangeForceTaishu(static_cast<EForce>(-1));
}

class BrotherhoodTest : public SuccessionTest {
protected:
    int32_t Head(int32_t p) { return pcPerson(p)->nGetBrotherInLaw(); }
};

TEST_F(BrotherhoodTest, TheHeadDies) {
    SetYear(200);
    // Head 100 with members 101 (born 160), 102 (born 150) and a dead member 103 (born 100).
    Mine(100, 140).Sworn(100);
    Mine(101, 160).Sworn(100);
    Mine(102, 150).Sworn(100);
    Mine(103, 100).Sworn(100).Dead();
    Person(100).Dead();
    quorfunc::DeadBrotherInLowOpe(P(100));
    EXPECT_EQ(Head(101), 102);
    EXPECT_EQ(Head(102), 102);
    EXPECT_EQ(Head(103), 100);  // the dead keep theirs
    // Head 102 dies with one member left: the brotherhood ends.
    Person(102).Dead();
    quorfunc::DeadBrotherInLowOpe(P(102));
    EXPECT_EQ(Head(101), -1);
}

TEST_F(BrotherhoodTest, EldestAmongEqualsAndUnbornAges) {
    Mine(100, 140).Sworn(100).Dead();
    Mine(110, 150).Sworn(100);
    Mine(105, 150).Sworn(100);
    Mine(106, 150).Sworn(100);
    Person(107).Sworn(100).Born(100);  // not yet appeared: no age, never the eldest
    quorfunc::DeadBrotherInLowOpe(P(100));
    for (int32_t p : {105, 106, 107, 110}) {
        EXPECT_EQ(Head(p), 105) << p;
    }
}

TEST_F(BrotherhoodTest, AMemberDies) {
    Mine(100, 140).Sworn(100);
    Mine(101, 160).Sworn(100);
    Mine(102, 150).Sworn(100);
    Person(101).Dead();
    quorfunc::DeadBrotherInLowOpe(P(101));
    EXPECT_EQ(Head(100), 100);
    EXPECT_EQ(Head(102), 100);
    Person(102).Dead();
    quorfunc::DeadBrotherInLowOpe(P(102));
    EXPECT_EQ(Head(100), -1);  // the head alone: the brotherhood ends
    // Officers outside any brotherhood, a missing officer.
    Mine(120, 150);
    quorfunc::DeadBrotherInLowOpe(P(120));
    quorfunc::DeadBrotherInLowOpe(P(-1));
    EXPECT_EQ(Head(120), -1);
}

class SuccessorListTest : public SuccessionTest {
protected:
    void SetUp() override {
        SuccessionTest::SetUp();
        pcForce(0)->SetPlayers(true);
        Mine(10, 180).Father(1);  // in the dead sovereign's district
        Rebuild();
        // The order: 10, then 5 (district 1).
    }
    // The message question i was made from, in its numbered form; empty without the question.
    static std::string Question(uint32_t i) {
        const yes_no_script::SQuestion* q = yes_no_script::pGetQuestion(i);
        return q != nullptr ? made_messages::strForm(q->message) : std::string();
    }
};

TEST_F(SuccessorListTest, TheChosenOfficerOfTheSameDistrict) {
    yes_no_script::PushAnswer(true);
    EXPECT_EQ(eSelSovereignList(P(1), pcForce(0)), 10);
    ASSERT_EQ(list_ctrl_script::uiGetOpenCount(), 1u);
    const list_ctrl_script::SOpenCall* call = list_ctrl_script::pGetOpenCall(0);
    EXPECT_EQ(call->eType, 0);
    EXPECT_EQ(static_cast<uint32_t>(call->eKind), 78u);
    EXPECT_EQ(call->uiCount, 2u);
    EXPECT_EQ(call->nMinChoice, 1);
    EXPECT_EQ(call->nMaxChoice, 1);
    EXPECT_EQ(call->eMode, 0);
    EXPECT_FALSE(call->bHasParent);
    EXPECT_EQ(call->eCancel, 3);
    EXPECT_TRUE(call->bHasAllocator);
    EXPECT_TRUE(call->bHasWorkAllocator);
    EXPECT_EQ(call->eCaption, 43);
    // Over the strategy map the month stands on: at 0 its ground and caption would lie under the map.
    EXPECT_EQ(call->uiPriority, kListPriorityOverDialog);
    // The command set with the successor choice's related tab first.
    EXPECT_EQ(call->pcTabs, SParamPerson::pGetTabSet(SParamPerson::kTabSetCommand));
    ASSERT_NE(call->pcTabs, nullptr);
    EXPECT_EQ(call->pcTabs[0].pnColumns, SParamPerson::pcGetRelatedTab(27)->pnColumns);
    SParamPerson::ResetTabSets();
    EXPECT_EQ(CListManager::uiGetCaptionNum(), 0u);
    ASSERT_EQ(yes_no_script::uiGetQuestionCount(), 1u);
    EXPECT_EQ(made_messages::nNumberOf(Question(0)), 5072) << Question(0);
    EXPECT_FALSE(yes_no_script::pGetQuestion(0)->bHasPosition);
    EXPECT_EQ(pcForce(0)->nGetWork(), 0);
}

TEST_F(SuccessorListTest, NoOpensTheListAgainAndAnotherDistrictMarksTheForce) {
    list_ctrl_script::PushChoice(1);  // officer 5, district 1
    list_ctrl_script::PushChoice(1);
    yes_no_script::PushAnswer(false);
    yes_no_script::PushAnswer(true);
    EXPECT_EQ(eSelSovereignList(P(1), pcForce(0)), 5);
    EXPECT_EQ(list_ctrl_script::uiGetOpenCount(), 2u);
    ASSERT_EQ(yes_no_script::uiGetQuestionCount(), 2u);
    EXPECT_EQ(made_messages::nNumberOf(Question(0)), 5073) << Question(0);
    EXPECT_EQ(made_messages::nNumberOf(Question(1)), 5073) << Question(1);
    EXPECT_EQ(pcForce(0)->nGetWork(), 1);
}

TEST_F(SuccessorListTest, ACancelledListIsShownAgain) {
    list_ctrl_script::PushChoice(-1);
    list_ctrl_script::PushChoice(0);
    yes_no_script::PushAnswer(true);
    EXPECT_EQ(eSelSovereignList(P(1), pcForce(0)), 10);
    EXPECT_EQ(list_ctrl_script::uiGetOpenCount(), 2u);
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 1u);
}

TEST_F(SuccessorListTest, NoCandidateNoList) {
    EXPECT_EQ(eSelSovereignList(P(2), pcForce(1)), -1);
    EXPECT_EQ(eSelSovereignList(P(1), nullptr), -1);
    EXPECT_EQ(list_ctrl_script::uiGetOpenCount(), 0u);
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 0u);
}

class SuccessorListSystemTest : public SuccessorListTest {
protected:
    void SetUp() override {
        SuccessorListTest::SetUp();
        systest::DropSystem();
        m_pBlock = plat::pHeapAllocAligned(m_uiBlockSize, 64);
        ASSERT_NE(m_pBlock, nullptr);
        const ovra::S_PD_SYS_INIT_PARAMS params = systest::NoFileSystem();
        ASSERT_NE(ovra::CCafeSystem::CreateSystem(m_pBlock, m_uiBlockSize, &params), nullptr);
    }
    void TearDown() override {
        systest::DropSystem();
        plat::HeapFree(m_pBlock);
        SuccessorListTest::TearDown();
    }
    uint32_t m_uiBlockSize = 1u << 20;
    void* m_pBlock = nullptr;
};

TEST_F(SuccessorListSystemTest, WithoutAWorkingBlockTheFirstOfTheOrderSucceeds) {
    // The engine's pool is smaller than the list's working block.
    list_ctrl_script::PushChoice(1);
    EXPECT_EQ(eSelSovereignList(P(1), pcForce(0)), 10);
    EXPECT_EQ(list_ctrl_script::uiGetOpenCount(), 0u);
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 0u);
}

class SuccessorListLargeSystemTest : public SuccessorListSystemTest {
protected:
    void SetUp() override {
        m_uiBlockSize = 4u << 20;
        SuccessorListSystemTest::SetUp();
    }
};

TEST_F(SuccessorListLargeSystemTest, TheWorkingBlockComesFromTheEngineAndIsReturned) {
    ovra::IMemoryAllocator* allocator = ovra::CCafeSystem::pGetSystem()->pGetAllocator();
    const uint32_t usedBefore = allocator->GetUsedSize();
    list_ctrl_script::PushChoice(1);
    yes_no_script::PushAnswer(true);
    EXPECT_EQ(eSelSovereignList(P(1), pcForce(0)), 5);
    EXPECT_EQ(list_ctrl_script::uiGetOpenCount(), 1u);
    EXPECT_EQ(allocator->GetUsedSize(), usedBefore);
}

TEST(ListCaptionTest, StackOfAtMost32) {
    CListManager::ClearCaptions();
    EXPECT_EQ(CListManager::eGetTopCaption(), -1);
    for (int32_t i = 0; i < 40; ++i) {
        CListManager::AddCaption(static_cast<E_DLGCAPTION>(i));
    }
    EXPECT_EQ(CListManager::uiGetCaptionNum(), 32u);
    EXPECT_EQ(CListManager::eGetTopCaption(), 31);
    CListManager::RemoveCaption(static_cast<E_DLGCAPTION>(35));  // not on the stack
    EXPECT_EQ(CListManager::uiGetCaptionNum(), 32u);
    CListManager::RemoveCaption(static_cast<E_DLGCAPTION>(3));
    EXPECT_EQ(CListManager::uiGetCaptionNum(), 31u);
    EXPECT_EQ(CListManager::eGetTopCaption(), 31);
    CListManager::ClearCaptions();
}

}  // namespace
