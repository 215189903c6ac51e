// The officer assignment decision: which officer each facility draws (the deficit, stratagem and
// watch-and-repair checks and the two cycles), the order of cities and facilities, the passes and
// what ends them, officers already at their facility left at work, the automatic assignment of one
// city, the run's kept scores deciding as the scores worked out at every step, and the memo that keeps
// them forgetting each run at the next one's start, and the facility lists' own sort ordering as the
// facility sort does.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ai_realm_fixture.h"
#include "gamedata/action_unit.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "rules/sort_func.h"
#include "strategy/ai/strategy_haizoku_algo.h"
#include "strategy/ai/strategy_haizoku_algo_city.h"
#include "strategy/ai/strategy_haizoku_algo_memo.h"
#include "strategy/commands/command_commit_journal.h"

namespace haizoku_algo_test {

using ai_realm_fixture::CAiRealmTest;
using realm_test::CPersonBuilder;
using realm_test::kNone;

// The test district: force 1's district 5, its cities without neighbours until a test links them.
constexpr int32_t kForce = ai_realm_fixture::realm::kNeighbour;
constexpr int32_t kDistrict = 5;
constexpr int32_t kCity = 9;
constexpr int32_t kOtherCity = 10;
constexpr int32_t kThirdCity = 11;
// Force 3's city 8: an enemy of force 1 with 18,000 soldiers and a stratagem office in slot 4.
constexpr int32_t kEnemyCity = 8;
constexpr int32_t kEnemyOfficeSlot = 4;
constexpr int32_t kEnemyOfficer = 41;
constexpr int32_t kRich = 100000;

// Facility kinds and skills by number.
constexpr int32_t kMarket = 0;
constexpr int32_t kField = 1;
constexpr int32_t kBarracks = 2;
constexpr int32_t kWorkshop = 3;
constexpr int32_t kOffice = 4;
constexpr int32_t kShrine = 7;
constexpr int32_t kCommerce = 0;
constexpr int32_t kFarming = 1;
constexpr int32_t kSpirit = 3;
constexpr int32_t kDrill = 4;
constexpr int32_t kWatch = 7;
constexpr int32_t kRepair = 8;
constexpr int32_t kStrategist = 18;
constexpr int32_t kSchemes = 19;

constexpr int32_t kCmdSeizou = 3;
constexpr int32_t kCmdKenkyuu = 6;

const char* const kCommit = "CStrategyHaizokuCmdCtrl::PostProcess";

// A city's defences: none at all, every element whole, or one gate down to half.
enum class EDefence { kNone, kIntact, kDamaged };

class CHaizokuAlgoTest : public CAiRealmTest {
protected:
    void SetUp() override {
        CAiRealmTest::SetUp();
        AddDistrict(kDistrict, kForce, kNone);
        City(kCity);
        pcDistrict(kDistrict)->SetGold(kRich);
        ASSERT_TRUE(m_Algo.bCreate(&m_Manager));
    }

    // City c of the test district: 12 slots, all empty plots, no neighbours, no defences.
    void City(int32_t c) {
        AddCity(c, kDistrict);
        Slots(c, 12);
        Defence(c, EDefence::kNone);
    }
    static void Defence(int32_t c, EDefence defence) {
        SCitySaveData* r = g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c));
        r->Set<SCitySaveData::kStage>(defence == EDefence::kNone ? -1 : 0);
        r->Set<SCitySaveData::kStage2>(-1);
        if (defence == EDefence::kNone) {
            return;
        }
        CCity* city = pcCity(c);
        for (uint32_t n = 0; n < CCity::kGateNum; ++n) {
            city->SetGateDefense(n, city->CalcMaxGateDef());
        }
        city->SetBarrierDefense(-1);
        city->SetHeihouJinDef(-1);
        for (uint32_t n = 0; n < CCity::kKyoukaJinNum; ++n) {
            city->SetKyoukaJinDef(n, -1);
        }
        if (defence == EDefence::kDamaged) {
            city->SetGateDefense(0, city->CalcMaxGateDef() / 2);
        }
    }
    // Officer p of the test district in city c with leadership, war, intelligence and politics, the
    // skills given and loyalty 100.
    CPersonBuilder Staff(int32_t p, int32_t c, int32_t tou, int32_t bu, int32_t chi, int32_t sei,
                                std::initializer_list<int32_t> skills = {}) {
        CPersonBuilder b = Officer(p, kDistrict, c).Abilities(tou, bu, chi, sei).Chuusei(100);
        for (const int32_t s : skills) {
            b.Skill(static_cast<uint32_t>(s), 1);
        }
        return b;
    }
    // A prisoner of the test district held in city c.
    void Prisoner(int32_t p, int32_t c) {
        Person(p).Mibun(kMibunHoryo).District(kDistrict).Location(c).Born(170);
    }
    // The district without gold, its officers on the highest stipends: the month leaves it short.
    void Short() {
        pcDistrict(kDistrict)->SetGold(0);
        for (int32_t p = 100; p < 130; ++p) {
            if (pcPerson(p)->IsDataValid() && pcPerson(p)->eGetDistrict() == kDistrict) {
                Person(p).Houroku(5000);
            }
        }
    }
    bool IsMoneyShort() {
        RebuildAll();
        const CDistrict* district = pcDistrict(kDistrict);
        return district->nGetGold() + district->CalcMoneyIncomeAndExpenditure() < 1;
    }

    // The decision's run for the test district, the lists rebuilt first and the journal emptied.
    void Run() {
        RebuildAll();
        g_CommitJournal.Clear();
        g_CommitJournal.SetDecision(COMMAND_ALGO_HAIZOKU, kDistrict);
        m_Algo.Update(pcDistrict(kDistrict), nullptr, 0);
        g_CommitJournal.SetDecision(-1, -1);
    }
    void AutoAssign(int32_t c, int32_t production) {
        RebuildAll();
        g_CommitJournal.Clear();
        m_Algo.ExecuteAutoHaizoku(pcCity(c), production);
    }

    static int32_t Worker(int32_t c, int32_t slot) { return pcHouse(c, slot)->eGetWorker(); }
    // The facilities committed, in order.
    static std::vector<int32_t> CommittedHouses() {
        std::vector<int32_t> houses;
        for (uint32_t i = 0; const SCommitEntry* entry = g_CommitJournal.pGetEntry(i); ++i) {
            houses.push_back(entry->anField[0]);
        }
        return houses;
    }
    static int32_t House(int32_t c, int32_t slot) { return c * 12 + slot; }

    CStrategyHaizokuAlgo m_Algo;
};

// A shrine while prisoners are held or defences are down: watch (skill 7) and repair (skill 8) draw
// their bonuses by the city's state, ahead of any officer with a better K (4 x war less the other
// three); with nothing to watch or repair, the simple cycle ranks by war alone.
TEST_F(CHaizokuAlgoTest, ShrineGoesToWatchOrRepairByTheCitysNeeds) {
    constexpr int32_t kWatcher = 100;   // K 90
    constexpr int32_t kRepairer = 101;  // K 110
    constexpr int32_t kLean = 102;      // K 237, war score 240
    constexpr int32_t kStrong = 103;    // K 130, war score 280
    struct SCase {
        const char* pszName;
        int32_t nPrisoners;
        EDefence eDefence;
        int32_t nSecurityParam;
        int32_t nExpected;
    };
    const SCase cases[] = {
        {"prisoners, defences down: 24,000 for either skill", 1, EDefence::kDamaged, 0, kRepairer},
        {"prisoners, defences whole: 4,000 for watch", 1, EDefence::kIntact, 0, kWatcher},
        {"prisoners, no defences: 4,000 for watch", 1, EDefence::kNone, 0, kWatcher},
        {"no prisoners, defences down: 2,000 for repair", 0, EDefence::kDamaged, 0, kRepairer},
        {"nothing to guard but security low: K alone", 0, EDefence::kIntact, 500, kLean},
        {"nothing to guard: the simple cycle", 0, EDefence::kIntact, 0, kStrong},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        SetParam(894, c.nSecurityParam);
        PutHouse(kCity, 0, kShrine, 1);
        Staff(kWatcher, kCity, 10, 30, 10, 10, {kWatch});
        Staff(kRepairer, kCity, 10, 35, 10, 10, {kRepair});
        Staff(kLean, kCity, 1, 60, 1, 1);
        Staff(kStrong, kCity, 50, 70, 50, 50);
        for (int32_t p = 0; p < c.nPrisoners; ++p) {
            Prisoner(110 + p, kCity);
        }
        Defence(kCity, c.eDefence);
        Run();
        EXPECT_EQ(Worker(kCity, 0), c.nExpected);
        EXPECT_EQ(g_CommitJournal.uiCountOf(kCommit), 1u);
    }
}

// Markets, recruiting offices and fields in turn, each step's bonuses (40,000, 20,000, 10,000) set by
// the skills still needed: a soldiers'-spirit officer is kept for the recruiting office while the
// city has wounded, 40,000 outranks 20,000 + 10,000, and 20,000 outranks 10,000.
TEST_F(CHaizokuAlgoTest, NormalCycleBonusesKeepSkilledOfficersForTheirFacility) {
    struct SOfficer {
        int32_t nPerson;
        int32_t nPolitics;
        std::vector<int32_t> skills;
    };
    struct SCase {
        const char* pszName;
        int32_t nWounded;
        std::vector<int32_t> kinds;  // slot k holds a level-1 facility of kinds[k]
        std::vector<SOfficer> officers;
        std::map<int32_t, int32_t> workers;  // slot -> officer (-1: none)
    };
    const SCase cases[] = {
        {"wounded: the spirit officer stays for the recruiting office", 1000, {kMarket, kBarracks},
         {{100, 90, {kSpirit}}, {101, 50, {}}}, {{0, 101}, {1, 100}}},
        {"no wounded: the best politician takes the market", 0, {kMarket, kBarracks},
         {{100, 90, {kSpirit}}, {101, 50, {}}}, {{0, 100}, {1, 101}}},
        {"40,000 outranks 20,000 + 10,000", 1000, {kMarket, kBarracks, kField},
         {{100, 40, {kFarming, kDrill}}, {101, 90, {kSpirit}}}, {{0, 100}, {1, 101}, {2, kNone}}},
        {"20,000 outranks 10,000", 0, {kMarket, kBarracks, kField},
         {{100, 40, {kDrill}}, {101, 90, {kFarming}}}, {{0, 100}, {1, 101}, {2, kNone}}},
        {"commerce keeps the market bonus of a farmer", 0, {kMarket, kField},
         {{100, 40, {}}, {101, 90, {kFarming, kCommerce}}}, {{0, 101}, {1, 100}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        for (int32_t slot = 0; slot < static_cast<int32_t>(c.kinds.size()); ++slot) {
            PutHouse(kCity, slot, c.kinds[static_cast<size_t>(slot)], 1);
        }
        for (const SOfficer& o : c.officers) {
            CPersonBuilder b = Staff(o.nPerson, kCity, 30, 30, 30, o.nPolitics);
            for (const int32_t s : o.skills) {
                b.Skill(static_cast<uint32_t>(s), 1);
            }
        }
        pcCity(kCity)->SetWoundSoldier(c.nWounded);
        Run();
        for (const auto& [slot, worker] : c.workers) {
            EXPECT_EQ(Worker(kCity, slot), worker) << "slot " << slot;
        }
    }
}

// The normal cycle staffs one facility per step, market, recruiting office, field, market again; the
// highest level is staffed first, among equal levels the lowest number.
TEST_F(CHaizokuAlgoTest, NormalCycleTakesOneFacilityPerStepHighestLevelFirst) {
    PutHouse(kCity, 0, kMarket, 1);
    PutHouse(kCity, 1, kMarket, 1);
    PutHouse(kCity, 2, kMarket, 3);
    PutHouse(kCity, 3, kBarracks, 1);
    PutHouse(kCity, 4, kField, 1);
    for (int32_t p = 100; p < 105; ++p) {
        Staff(p, kCity, 40 + p % 7, 40, 40, 40 + p % 5);
    }
    Run();
    EXPECT_EQ(CommittedHouses(), (std::vector<int32_t>{House(kCity, 2), House(kCity, 3), House(kCity, 4),
                                                       House(kCity, 0), House(kCity, 1)}));
    for (uint32_t i = 0; const SCommitEntry* entry = g_CommitJournal.pGetEntry(i); ++i) {
        EXPECT_EQ(entry->anField[3], 0) << "the AI never reports";
        EXPECT_EQ(entry->nDecision, COMMAND_ALGO_HAIZOKU);
        EXPECT_EQ(entry->nDistrict, kDistrict);
    }
}

// Stratagem offices are staffed by the stratagem check only at a border with an enemy, where a
// strategist (skill 18, +1,000) serves, or a threat (an enemy neighbour with more soldiers runs an
// office with a strategist) gives skill 19 its +2,000; the simple cycle staffs them only at such a
// border while some serving officer's loyalty is below 100.
TEST_F(CHaizokuAlgoTest, StratagemOfficesOnlyAtTheBorder) {
    constexpr int32_t kGunshi = 100;  // skill 18, intelligence 50
    constexpr int32_t kSchemer = 101; // skill 19, intelligence 40
    constexpr int32_t kWise = 102;    // intelligence 90
    struct SCase {
        const char* pszName;
        bool bBorder;
        bool bStrategist;   // the strategist serves in the city
        bool bThreat;       // the enemy's office has a strategist at work
        int32_t nSoldiers;  // the city's soldiers (the enemy city holds 18,000)
        int32_t nLoyalty;   // the wise officer's loyalty
        int32_t nExpected;
        int32_t nResearch = kNone;  // the officer at research: his skill counts for nothing
    };
    const SCase cases[] = {
        {"border, strategist", true, true, false, 0, 100, kGunshi},
        {"border, strategist, threat", true, true, true, 0, 100, kSchemer},
        {"border, threat, no strategist", true, false, true, 0, 100, kSchemer},
        {"border, the enemy has fewer soldiers: no threat", true, true, true, 20000, 100, kGunshi},
        {"no border", false, true, true, 0, 90, kNone},
        {"border, neither strategist nor threat, all loyal", true, false, false, 0, 100, kNone},
        {"border, neither strategist nor threat, one disloyal", true, false, false, 0, 90, kWise},
        {"border, the strategist at research", true, true, false, 0, 100, kNone, kGunshi},
        {"border, threat, the schemer at research", true, false, true, 0, 100, kNone, kSchemer},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        PutHouse(kCity, 0, kOffice, 1);
        if (c.bStrategist) {
            Staff(kGunshi, kCity, 30, 30, 50, 30, {kStrategist});
        }
        Staff(kSchemer, kCity, 30, 30, 40, 30, {kSchemes});
        Staff(kWise, kCity, 30, 30, 90, 30).Chuusei(c.nLoyalty);
        if (c.bBorder) {
            Link(kCity, kEnemyCity);
        }
        if (c.bThreat) {
            Person(kEnemyOfficer).Skill(kStrategist, 1);
            Work(kEnemyOfficer, pcHouse(kEnemyCity, kEnemyOfficeSlot));
        }
        pcCity(kCity)->SetSoldier(c.nSoldiers);
        if (c.nResearch != kNone) {
            Unit(50, kCmdKenkyuu, kCity, 0, {c.nResearch});
        }
        Run();
        EXPECT_EQ(Worker(kCity, 0), c.nExpected);
    }
}

// The watch-and-repair and the stratagem checks staff every facility of their kind, the highest level
// first, each with the best officer left: one facility or several, the officers' numbers in another
// order than their scores.
TEST_F(CHaizokuAlgoTest, StaffingEveryFacilityOfAKindTakesTheBestLeftEachTime) {
    constexpr int32_t kFirst = 100;
    // The deciding ability of officers 100..104 (war at the shrines, intelligence at the offices);
    // officer 102 is a strategist (+1,000 at the offices).
    const int32_t values[] = {20, 50, 10, 40, 30};
    struct SCase {
        const char* pszName;
        int32_t nKind;
        int32_t nFacilities;
        std::vector<int32_t> expected;  // the workers of slots 0.. (levels falling)
    };
    const SCase cases[] = {
        {"one shrine", kShrine, 1, {101}},
        {"two shrines", kShrine, 2, {101, 103}},
        {"three shrines", kShrine, 3, {101, 103, 104}},
        {"one office", kOffice, 1, {102}},
        {"three offices", kOffice, 3, {102, 101, 103}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        for (int32_t slot = 0; slot < c.nFacilities; ++slot) {
            PutHouse(kCity, slot, c.nKind, c.nFacilities - slot);
        }
        for (int32_t i = 0; i < 5; ++i) {
            const int32_t v = values[i];
            CPersonBuilder b =
                c.nKind == kShrine ? Staff(kFirst + i, kCity, 1, v, 1, 1) : Staff(kFirst + i, kCity, 1, 1, v, 1);
            if (c.nKind == kOffice && kFirst + i == 102) {
                b.Skill(kStrategist, 1);
            }
        }
        if (c.nKind == kShrine) {
            Prisoner(110, kCity);
        } else {
            Link(kCity, kEnemyCity);
        }
        Run();
        std::vector<int32_t> workers;
        for (int32_t slot = 0; slot < c.nFacilities; ++slot) {
            workers.push_back(Worker(kCity, slot));
        }
        EXPECT_EQ(workers, c.expected);
        EXPECT_EQ(g_CommitJournal.uiCountOf(kCommit), static_cast<uint32_t>(c.nFacilities));
    }
}

// Neighbour numbers outside the city table name no city: no border, no threat, nothing read.
TEST_F(CHaizokuAlgoTest, NeighbourNumbersOutsideTheTableNameNoCity) {
    PutHouse(kCity, 0, kOffice, 1);
    Staff(100, kCity, 30, 30, 50, 30, {kStrategist, kSchemes}).Chuusei(90);
    SCitySaveData* r = g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(kCity));
    const int32_t bad[] = {40, 127, -2};
    for (uint32_t i = 0; i < 3; ++i) {
        r->SetAt<SCitySaveData::kNearby>(i, bad[i]);
    }
    Run();
    EXPECT_EQ(Worker(kCity, 0), kNone);
    EXPECT_EQ(m_Algo.nGetLastPassNum(), 1);
}

// While the district's money is short, each city's markets take the best politicians before any
// other facility is staffed, and the run makes one pass.
TEST_F(CHaizokuAlgoTest, ShortMoneyStaffsTheMarketsFirst) {
    constexpr int32_t kPolitician = 100;  // also a watcher, whom the shrine would draw first
    constexpr int32_t kSoldier = 101;
    for (const bool shortOfMoney : {false, true}) {
        SCOPED_TRACE(shortOfMoney ? "short" : "rich");
        TearDown();
        SetUp();
        PutHouse(kCity, 0, kMarket, 1);
        PutHouse(kCity, 1, kShrine, 1);
        Staff(kPolitician, kCity, 30, 30, 30, 90, {kWatch});
        Staff(kSoldier, kCity, 30, 60, 30, 50);
        Prisoner(110, kCity);
        if (shortOfMoney) {
            Short();
        }
        ASSERT_EQ(IsMoneyShort(), shortOfMoney);
        Run();
        EXPECT_EQ(Worker(kCity, 0), shortOfMoney ? kPolitician : kSoldier);
        EXPECT_EQ(Worker(kCity, 1), shortOfMoney ? kSoldier : kPolitician);
        EXPECT_EQ(m_Algo.nGetLastPassNum(), 1);
    }
}

// The passes: one while the money is not short or once a city has set the stop flag (a deficit
// staffed, a city with facilities but no market) or the district has no finished market; the full
// ten when nothing ends them; none without an officer to place.
TEST_F(CHaizokuAlgoTest, PassesEndOnEachStopCondition) {
    struct SCase {
        const char* pszName;
        bool bShort;
        int32_t nOwnKind;         // the officer's city's one facility (-1: none)
        int32_t nOwnStatus;       // its status
        int32_t nOtherMarket;     // the district's other city: -1 no market, else the market's status
        bool bOfficer;
        int32_t nPasses;
        uint32_t uiCommits;
    };
    const SCase cases[] = {
        {"money not short", false, kShrine, HOUSE_STATUS_COMPLETED, HOUSE_STATUS_COMPLETED, true, 1, 1},
        {"a deficit staffed", true, kMarket, HOUSE_STATUS_COMPLETED, -1, true, 1, 1},
        {"facilities but no market", true, kField, HOUSE_STATUS_COMPLETED, HOUSE_STATUS_COMPLETED, true, 1, 1},
        {"no finished market in the district", true, kWorkshop, HOUSE_STATUS_COMPLETED, HOUSE_STATUS_BUILDING, true,
         1, 0},
        {"nothing ends the passes", true, kWorkshop, HOUSE_STATUS_COMPLETED, HOUSE_STATUS_COMPLETED, true,
         CStrategyHaizokuAlgo::kPassMax, 0},
        {"every facility being built", true, kField, HOUSE_STATUS_BUILDING, HOUSE_STATUS_COMPLETED, true,
         CStrategyHaizokuAlgo::kPassMax, 0},
        {"no officer", false, kMarket, HOUSE_STATUS_COMPLETED, -1, false, 0, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        City(kOtherCity);
        PutHouse(kCity, 0, c.nOwnKind, 1, c.nOwnStatus);
        if (c.nOtherMarket >= 0) {
            PutHouse(kOtherCity, 0, kMarket, 1, c.nOtherMarket);
        }
        if (c.bOfficer) {
            Staff(100, kCity, 30, 30, 30, 30);
        }
        if (c.bShort) {
            Short();
        }
        ASSERT_EQ(IsMoneyShort(), c.bShort);
        Run();
        EXPECT_EQ(m_Algo.nGetLastPassNum(), c.nPasses);
        EXPECT_EQ(g_CommitJournal.uiCountOf(kCommit), c.uiCommits);
    }
}

// An officer already at the facility chosen for him keeps his running work: no second commit, the
// same unit with its counter.
TEST_F(CHaizokuAlgoTest, OfficerAlreadyAtHisFacilityIsNotCommittedAgain) {
    PutHouse(kCity, 0, kMarket, 1);
    PutHouse(kCity, 1, kField, 1);
    Staff(100, kCity, 30, 30, 30, 90);
    Staff(101, kCity, 30, 30, 30, 50);
    Run();
    ASSERT_EQ(g_CommitJournal.uiCountOf(kCommit), 2u);
    const CActionUnit* market = pcPerson(100)->pGetLocationActionUnit();
    const CActionUnit* field = pcPerson(101)->pGetLocationActionUnit();
    ASSERT_NE(market, nullptr);
    ASSERT_NE(field, nullptr);
    const int32_t marketUnit = market->nGetNumber();
    const int32_t fieldUnit = field->nGetNumber();
    SActionUnitSaveData* record = g_GameData.cGetActionUnitElement()->pGetRecord(static_cast<uint32_t>(marketUnit));
    record->Set<SActionUnitSaveData::kCounter>(5);

    Run();
    EXPECT_EQ(g_CommitJournal.uiCountOf(kCommit), 0u);
    EXPECT_EQ(pcPerson(100)->pGetLocationActionUnit()->nGetNumber(), marketUnit);
    EXPECT_EQ(pcPerson(101)->pGetLocationActionUnit()->nGetNumber(), fieldUnit);
    EXPECT_EQ(pcPerson(100)->pGetLocationActionUnit()->nGetCounter(), 5);
    EXPECT_EQ(Worker(kCity, 0), 100);
    EXPECT_EQ(Worker(kCity, 1), 101);
}

// The cities are taken without an enemy neighbour first, each group from the lowest number up.
TEST_F(CHaizokuAlgoTest, CitiesWithoutEnemyNeighboursComeFirst) {
    City(kOtherCity);
    City(kThirdCity);
    Link(kCity, kEnemyCity);
    const int32_t cities[] = {kCity, kOtherCity, kThirdCity};
    for (int32_t i = 0; i < 3; ++i) {
        PutHouse(cities[i], 0, kMarket, 1);
        Staff(100 + i, cities[i], 30, 30, 30, 30);
    }
    Run();
    EXPECT_EQ(CommittedHouses(), (std::vector<int32_t>{House(kOtherCity, 0), House(kThirdCity, 0), House(kCity, 0)}));
}

// The automatic assignment of one city: the city's district becomes the decision's, every facility
// the officers can fill is filled, reported to nobody; with the production flag the officers at
// production stay there; a city whose officers all do research, a city without district and a null
// city are left alone.
TEST_F(CHaizokuAlgoTest, AutoAssignmentOfOneCity) {
    PutHouse(kCity, 0, kMarket, 1);
    PutHouse(kCity, 1, kField, 1);
    PutHouse(kCity, 2, kBarracks, 1);
    Staff(100, kCity, 60, 30, 30, 80);
    Staff(101, kCity, 80, 30, 30, 40);
    Staff(102, kCity, 30, 30, 30, 60);
    ASSERT_EQ(m_Algo.pGetDistrict(), nullptr);
    AutoAssign(kCity, 0);
    EXPECT_EQ(m_Algo.pGetDistrict(), pcDistrict(kDistrict));
    EXPECT_EQ(g_CommitJournal.uiCountOf(kCommit), 3u);
    for (int32_t slot = 0; slot < 3; ++slot) {
        EXPECT_NE(Worker(kCity, slot), kNone) << slot;
    }
    for (uint32_t i = 0; const SCommitEntry* entry = g_CommitJournal.pGetEntry(i); ++i) {
        EXPECT_EQ(entry->anField[3], 0);
        EXPECT_EQ(entry->nDecision, -1);
    }

    for (const int32_t production : {0, 1}) {
        SCOPED_TRACE(production);
        TearDown();
        SetUp();
        PutHouse(kCity, 0, kMarket, 1);
        CHouse* workshop = PutHouse(kCity, 1, kWorkshop, 1);
        Staff(100, kCity, 30, 30, 30, 30);
        Unit(50, kCmdSeizou, kCity, 0, {100});
        Work(100, workshop);
        AutoAssign(kCity, production);
        EXPECT_EQ(Worker(kCity, 0), production != 0 ? kNone : 100);
        EXPECT_EQ(pcUnit(50)->eGetCommand(), production != 0 ? kCmdSeizou : kNone);
    }

    TearDown();
    SetUp();
    PutHouse(kCity, 0, kMarket, 1);
    Staff(100, kCity, 30, 30, 30, 30);
    Unit(50, kCmdKenkyuu, kCity, 0, {100});
    AutoAssign(kCity, 0);
    EXPECT_EQ(g_CommitJournal.uiGetCount(), 0u);
    EXPECT_EQ(pcUnit(50)->eGetCommand(), kCmdKenkyuu);

    constexpr int32_t kNoDistrictCity = 12;
    Slots(kNoDistrictCity, 12);
    PutHouse(kNoDistrictCity, 0, kMarket, 1);
    Person(120).Mibun(kMibunGeneki).Location(kNoDistrictCity).Born(170);
    AutoAssign(kNoDistrictCity, 0);
    EXPECT_EQ(m_Algo.pGetDistrict(), nullptr);
    m_Algo.ExecuteAutoHaizoku(nullptr, 0);
    EXPECT_EQ(g_CommitJournal.uiGetCount(), 0u);
    EXPECT_EQ(Worker(kNoDistrictCity, 0), kNone);
}

// The scores a run keeps, and the officers kept sorted by a cycle step's scores while its key holds,
// decide as the scores worked out at every step. A busy district (three cities of mixed facilities,
// or mostly recruiting offices, one at the border, officers of every skill the checks test, wounded
// and prisoners) commits the same assignments in the same order with and without the memo; then
// the officers' abilities and skills and the cities' wounded change, and the second run, which must
// take none of the first run's scores, abilities or skill tests, still agrees with the run that works
// every score out.
TEST_F(CHaizokuAlgoTest, KeptScoresDecideAsScoresWorkedOutAtEveryStep) {
    constexpr int32_t kFirstOfficer = 100;
    constexpr int32_t kOfficers = 45;
    const int32_t cities[] = {kCity, kOtherCity, kThirdCity};
    // Each slot's kind is drawn from the case's table: mixed, or mostly recruiting offices, where the
    // normal cycle runs long on recruiting-office steps of one key and the bonus conditions turn as
    // the skilled officers are placed.
    const int32_t mixed[] = {kMarket, kBarracks, kField, kShrine, kOffice};
    const int32_t barracks[] = {kBarracks, kBarracks, kBarracks, kBarracks, kMarket, kField};
    const int32_t skills[] = {kCommerce, kFarming, 2, kSpirit, kDrill, kWatch, kRepair, kStrategist, kSchemes};
    struct SCase {
        const char* pszName;
        uint32_t uiSeed;
        bool bShort;
        int32_t nSkillOdds;  // an officer holds each skill at one chance in nSkillOdds
        bool bBarracks;      // the slots mostly recruiting offices
    };
    const SCase cases[] = {{"rich", 1u, false, 3, false},
                           {"rich, another realm", 77u, false, 3, false},
                           {"rich, skills rare: the bonus conditions turn as officers are placed", 9u, false, 6, false},
                           {"rich, skills rarer", 31u, false, 9, false},
                           {"short of money", 5u, true, 3, false},
                           {"recruiting offices", 3u, false, 3, true},
                           {"recruiting offices, skills rare", 13u, false, 6, true},
                           {"recruiting offices, another realm", 58u, false, 4, true}};
    int32_t odds = 3;
    // The draws of a case: a fixed linear congruential sequence.
    uint32_t state = 0;
    const auto draw = [&state](int32_t n) {
        state = state * 1103515245u + 12345u;
        return static_cast<int32_t>((state >> 16) % static_cast<uint32_t>(n));
    };
    // Every officer's abilities (1..100) and skills.
    const auto officers = [&](bool first) {
        for (int32_t i = 0; i < kOfficers; ++i) {
            const int32_t c = cities[i % 3];
            CPersonBuilder b = first ? Staff(kFirstOfficer + i, c, 1, 1, 1, 1) : Person(kFirstOfficer + i);
            b.Abilities(1 + draw(100), 1 + draw(100), 1 + draw(100), 1 + draw(100));
            for (const int32_t skill : skills) {
                b.Skill(static_cast<uint32_t>(skill), draw(odds) == 0 ? 1 : 0);
            }
        }
        for (const int32_t c : cities) {
            pcCity(c)->SetWoundSoldier(draw(2) * 1000);
        }
    };
    // The run's commits (facility, officer) in order, then every slot's worker.
    const auto run = [&]() {
        Run();
        std::vector<int32_t> made;
        for (uint32_t i = 0; const SCommitEntry* entry = g_CommitJournal.pGetEntry(i); ++i) {
            made.push_back(entry->anField[0]);
            made.push_back(entry->anField[1]);
        }
        for (const int32_t c : cities) {
            for (int32_t slot = 0; slot < 12; ++slot) {
                made.push_back(Worker(c, slot));
            }
        }
        return made;
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        std::vector<int32_t> runs[2][2];  // [memo kept][first, second run]
        for (const bool keep : {true, false}) {
            TearDown();
            SetUp();
            state = c.uiSeed;
            odds = c.nSkillOdds;
            City(kOtherCity);
            City(kThirdCity);
            Link(kCity, kEnemyCity);
            for (const int32_t city : cities) {
                for (int32_t slot = 0; slot < 12; ++slot) {
                    PutHouse(city, slot, c.bBarracks ? barracks[draw(6)] : mixed[draw(5)], 1 + draw(3));
                }
            }
            officers(true);
            Prisoner(200, kCity);
            Defence(kOtherCity, EDefence::kDamaged);
            if (c.bShort) {
                Short();
            }
            m_Algo.UseScoreMemo(keep);
            runs[keep][0] = run();
            officers(false);
            runs[keep][1] = run();
        }
        EXPECT_EQ(runs[1][0], runs[0][0]);
        EXPECT_EQ(runs[1][1], runs[0][1]);
        EXPECT_GT(runs[0][1].size(), 3u * 12u) << "the changes move officers";
    }
}

// The memo finds within a run what it kept (a score under its key and step, a score part, skill
// tests, abilities) and nothing of an earlier run, whichever officer was asked about last; officer
// numbers out of range keep nothing. Each case keeps one kind of answer for two officers, asks
// about them in either order, starts a new run and asks again: every answer is worked out afresh.
TEST_F(CHaizokuAlgoTest, TheScoreMemoForgetsEachRunAtTheNextStart) {
    using haizoku_algo::CHaizokuScoreMemo;
    using haizoku_algo::HAIZOKU_STEP_BOHEIJO;
    using haizoku_algo::HAIZOKU_STEP_ICHIBA;
    const std::unique_ptr<CHaizokuScoreMemo> memo = CHaizokuScoreMemo::pCreate();
    ASSERT_NE(memo, nullptr);
    Staff(100, kCity, 50, 60, 70, 80);
    Staff(101, kCity, 20, 30, 40, 50);
    const EPerson officers[] = {static_cast<EPerson>(100), static_cast<EPerson>(101)};
    int32_t worked = 0;  // how often an answer was worked out
    // What a case keeps and then asks again: true when the memo gave it without working it out.
    struct SCase {
        const char* pszName;
        bool (*pfnAsk)(CHaizokuScoreMemo&, EPerson, int32_t&);
    };
    const SCase cases[] = {
        {"score",
         [](CHaizokuScoreMemo& m, EPerson p, int32_t& work) {
             int32_t score = 0;
             bool sortable = false;
             if (m.bFindScore(p, HAIZOKU_STEP_BOHEIJO, 3, score, sortable)) {
                 return score == 7 * p && sortable;
             }
             ++work;
             m.KeepScore(p, HAIZOKU_STEP_BOHEIJO, 3, 7 * p, true);
             return false;
         }},
        {"score part",
         [](CHaizokuScoreMemo& m, EPerson p, int32_t& work) {
             const int32_t before = work;
             EXPECT_EQ(m.nPart(p, HAIZOKU_STEP_ICHIBA, 5, [&] { return ++work, 3 * p; }), 3 * p);
             return work == before;
         }},
        {"skills",
         [](CHaizokuScoreMemo& m, EPerson p, int32_t& work) {
             const int32_t before = work;
             EXPECT_EQ(m.uiSkills(p, 0x1Fu, [&](uint32_t asked) { return ++work, asked & 0x5u; }), 0x5u);
             return work == before;
         }},
        {"abilities",
         [](CHaizokuScoreMemo& m, EPerson p, int32_t& work) {
             const CPerson& person = *pcPerson(p);
             const CPerson::SAbilities a = m.Abilities(p, person);
             const CPerson::SAbilities read = person.GetAbilities();
             EXPECT_EQ(a.nTousotsu, read.nTousotsu);
             EXPECT_EQ(a.nSeiji, read.nSeiji);
             // The answer tells nothing of whether it was read again: it is checked against the
             // record, which changes between the runs.
             static_cast<void>(work);
             return true;
         }},
    };
    for (const SCase& c : cases) {
        for (const bool lastFirst : {false, true}) {
            SCOPED_TRACE(std::string(c.pszName) + (lastFirst ? ", the last asked first" : ""));
            Staff(100, kCity, 50, 60, 70, 80);
            memo->Begin();
            worked = 0;
            for (const EPerson p : officers) {
                c.pfnAsk(*memo, p, worked);
            }
            const int32_t firstWork = worked;
            for (const EPerson p : officers) {
                EXPECT_TRUE(c.pfnAsk(*memo, p, worked)) << "kept within the run";
            }
            EXPECT_EQ(worked, firstWork);
            Staff(100, kCity, 90, 91, 92, 93);
            memo->Begin();
            worked = 0;
            for (const EPerson p : lastFirst ? std::vector<EPerson>{officers[1], officers[0]}
                                             : std::vector<EPerson>{officers[0], officers[1]}) {
                const bool kept = c.pfnAsk(*memo, p, worked);
                if (std::string(c.pszName) != "abilities") {
                    EXPECT_FALSE(kept) << "officer " << p << " found from the run before";
                }
            }
            if (std::string(c.pszName) != "abilities") {
                EXPECT_EQ(worked, 2);
            }
        }
    }
    // Out of range: never kept.
    memo->Begin();
    const EPerson outside = static_cast<EPerson>(CHaizokuScoreMemo::kPersonNum);
    memo->KeepScore(outside, HAIZOKU_STEP_BOHEIJO, 3, 9, true);
    int32_t score = 0;
    bool sortable = false;
    EXPECT_FALSE(memo->bFindScore(outside, HAIZOKU_STEP_BOHEIJO, 3, score, sortable));
    EXPECT_FALSE(memo->bFindScore(static_cast<EPerson>(-1), HAIZOKU_STEP_BOHEIJO, 3, score, sortable));
    int32_t parts = 0;
    for (int32_t i = 0; i < 2; ++i) {
        EXPECT_EQ(memo->nPart(outside, HAIZOKU_STEP_ICHIBA, 5, [&] { return ++parts; }), i + 1);
    }
}

// A facility list sorted by the assignment's own sort stands in the order of the facility sort on
// the level ascending and the number descending, over lists of every length up to a city's slots,
// levels mostly equal or all different, the same facility twice and numbers without a record.
TEST_F(CHaizokuAlgoTest, FacilityListsSortAsTheFacilitySort) {
    const int32_t cities[] = {kCity, kOtherCity};
    City(kOtherCity);
    uint32_t state = 7u;
    const auto draw = [&state](int32_t n) {
        state = state * 1103515245u + 12345u;
        return static_cast<int32_t>((state >> 16) % static_cast<uint32_t>(n));
    };
    static constexpr E_HOUSESORT kKeys[] = {HOUSESORT_LEVEL, HOUSESORT_NUMBER};
    static constexpr int32_t kAscending[] = {1, 0};
    constexpr int32_t kNoRecord = 1 << 20;
    for (int32_t round = 0; round < 400; ++round) {
        const int32_t levels = round % 4 == 0 ? 1 : 1 + draw(5);
        for (const int32_t c : cities) {
            for (int32_t slot = 0; slot < 12; ++slot) {
                PutHouse(c, slot, kMarket, 1 + draw(levels));
            }
        }
        haizoku_algo::SHaizokuHouseList list{};
        list.nNum = draw(13);
        for (int32_t i = 0; i < list.nNum; ++i) {
            const int32_t pick = draw(30);
            list.aeHouse[i] = static_cast<EHouse>(pick < 1    ? kNoRecord
                                                   : pick < 3 && i > 0 ? list.aeHouse[draw(i)]
                                                                   : House(cities[draw(2)], draw(12)));
        }
        EHouse expected[CCity::kHouseSlotMax];
        for (int32_t i = 0; i < list.nNum; ++i) {
            expected[i] = list.aeHouse[i];
        }
        sort_func::bHouseSort(expected, static_cast<uint32_t>(list.nNum), kKeys, kAscending, 2,
                              static_cast<EHouse>(kNone));
        haizoku_algo::SortHaizokuHouses(list);
        SCOPED_TRACE(round);
        EXPECT_EQ(std::vector<EHouse>(list.aeHouse, list.aeHouse + list.nNum),
                  std::vector<EHouse>(expected, expected + list.nNum));
    }
}

}  // namespace haizoku_algo_test
