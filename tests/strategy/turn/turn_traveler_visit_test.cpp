// The travellers' visits: the month's gates and moves, the visiting traveller, the service each one
// brings and whether it can be given, the item and technology offers with their coin flips, the seven
// services, the player's answer, locations from saves that name no city, and the travellers of the
// full realm.
#include "strategy/turn/turn_traveler_visit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content_builder/full_realm.h"
#include "gamedata/item.h"
#include "gamedata/realm/city_tech.h"
#include "gamedata/technology.h"
#include "officer_step_test_support.h"
#include "rules/quorfunc.h"
#include "strategy/screen/force_map.h"
#include "text/yes_no_narration.h"

namespace turn_traveler_visit_test {

using namespace cmd_core_test::realm;
using realm_test::kNone;

constexpr int32_t kHealer = 1300;
constexpr int32_t kBuilder = 1301;
constexpr int32_t kSeer = 1306;
// The realm has two forces: the player's (cities 0..3) and a computer force (city 5); city 4 has no
// force.
constexpr int32_t kForces = 2;
constexpr int32_t kPlayerCities = 4;
constexpr int32_t kComputerCity = 5;
constexpr int32_t kNoForceCity = 4;
// Officer 10 serves the player's force in city 0, with the sovereign (officer 1).
constexpr int32_t kOfficer = kOfficerBase;
constexpr int32_t kFarDeathYear = 400;
constexpr int32_t kYear = 200;

class CTravelerVisitTest : public officer_step_test::COfficerStepTest {
protected:
    void SetUp() override {
        COfficerStepTest::SetUp();
        BuildRealm();
        for (const int32_t p : {kSovereign, kRuler1, kRuler2, kCompSovereign, 10, 11, 12, 13}) {
            Person(p).DeathYear(kFarDeathYear);
        }
        Person(kHealer).Location(0);
        Person(kBuilder).Location(1);
        Person(kSeer).Location(2);
        Person(1350);
        m_pMap = std::make_unique<CForceMap>();
        yes_no_script::Clear();
        ClearRecords();
    }
    void TearDown() override {
        m_pMap.reset();
        yes_no_script::Clear();
        COfficerStepTest::TearDown();
    }

    static CPerson* Traveler(int32_t p) { return pcPerson(p); }
    static int32_t nWhere(int32_t p) { return pcPerson(p)->eGetLocation(); }
    static int32_t nTravelerTurn() { return g_GameData.pGetGameBlock()->nGet<SGameBlock::kTravelerTurn>(); }
    static void SetTravelerTurn(int32_t turn) { g_GameData.pGetGameBlock()->Set<SGameBlock::kTravelerTurn>(turn); }
    static void Lifespan(int32_t setting) { g_GameData.pGetGameBlock()->Set<SGameBlock::kLifespan>(setting); }
    // Sets the first game key under which every condition holds.
    static bool bKeyWhere(const std::function<bool()>& holds) {
        return bKeyFor([&] { return holds(); }, [](bool b) { return b; });
    }
    static int32_t Draw(int32_t max, int32_t k) { return quorfunc::RandI(max, k, 0, 0, 0); }
    // The month lets the travellers move: the draw keyed by the number of forces.
    static bool MonthPasses() { return Draw(99, kForces) < 30; }
    // The special roll, keyed by the number of the player's cities.
    static bool SpecialRoll() { return Draw(99, kPlayerCities) < 30; }

    // Item i (its number i) with the kind and rank, lying hidden in city 0 unless the status says
    // otherwise.
    static CItem* AddItem(int32_t i, int32_t kind, int32_t rank, int32_t status = ITEM_STATUS_HIDDEN) {
        SItemSaveData* r = g_GameData.cGetItemElement()->pGetRecord(static_cast<uint32_t>(i));
        *r = SItemSaveData{};
        r->Set<SItemSaveData::kNumber>(i);
        r->pbyGet<SItemSaveData::kName>()[0] = 'I';
        r->Set<SItemSaveData::kKind>(kind);
        r->Set<SItemSaveData::kRank>(rank);
        r->Set<SItemSaveData::kStatus>(status);
        r->Set<SItemSaveData::kForce>(kNone);
        r->Set<SItemSaveData::kOwner>(kNone);
        r->Set<SItemSaveData::kCity>(status == ITEM_STATUS_HIDDEN ? 0 : kNone);
        r->Set<SItemSaveData::kStill>(100 + i % 100);
        return g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(i));
    }
    // Technology t of the group, the player's force at level L of its maximum M.
    static void AddTech(int32_t t, int32_t level, int32_t max, int32_t group = 0) {
        STechnologySaveData* r = g_GameData.cGetTechnologyElement()->pGetRecord(static_cast<uint32_t>(t));
        *r = STechnologySaveData{};
        r->Set<STechnologySaveData::kNumber>(t);
        r->pbyGet<STechnologySaveData::kName>()[0] = 'T';
        r->Set<STechnologySaveData::kKind>(group);
        pcForce(kPlayer)->SetMaxTechnologyLevel(t, max);
        pcForce(kPlayer)->SetTechnologyLevel(t, level);
    }
    static int32_t nLevel(int32_t t) { return pcForce(kPlayer)->nGetTechnologyLevelBase(t); }
    static int32_t nItemOffer(int32_t traveller, int32_t first) {
        const CItem* item = pGetJuyoItem(Traveler(traveller), pcCity(0), first);
        return item != nullptr ? item->eGetNumber() : kNone;
    }
    static int32_t nTechOffer(int32_t traveller, int32_t first) {
        const CTechnology* tech = pGetJuyoTechnology(Traveler(traveller), pcCity(0), first);
        return tech != nullptr ? tech->eGetIndex() : kNone;
    }

    // City 0's gates reach at most 81: it holds city technique 17 (no facility needed), whose
    // fortification bonus (parameter 859) is -719. Its barriers then reach 481, its formations 300.
    void LowerCity0Maxima() {
        CCityTechElement* techs = g_GameData.cGetCityTechElement();
        techs->SetLoadedCount(CCityTech::kCityTechNum);
        for (uint32_t n = 0; n < 3; ++n) {
            techs->pGetRecord(17)->SetAt<SCityTechSaveData::kHouse>(n, kNone);
        }
        pcCity(0)->SetCityTech(0, static_cast<ECityTech>(17));
        SetParam(859, -719);
    }

    // The record number of record argument slot of the kind in built message i; -1 when unset.
    static int32_t nArgTech(uint32_t i, int32_t slot) {
        const SCreatedMessage* m = pGetCreatedMessage(i);
        const CObject* object = m != nullptr ? m->args.pGetBase(OBJECT_KIND_TECHNOLOGY, slot) : nullptr;
        return object != nullptr ? static_cast<const CTechnology*>(object)->eGetIndex() : kNone;
    }
    static int32_t nArgItem(uint32_t i, int32_t slot) { return nArgBase<CItem>(i, OBJECT_KIND_ITEM, slot); }
    // Whether a service was shown and its pause begun.
    static bool bServed() { return !Speakers().empty(); }

private:
    std::unique_ptr<CForceMap> m_pMap;
};

// From month count 12 on, and no sooner than three months after the last service, the travellers
// move in a month whose draw RandI(99, forces) is below 30; a missing traveller stops the step. With
// parameter 593 missing (0) nobody visits.
TEST_F(CTravelerVisitTest, TheMonthsGatesLetTheTravellersMove) {
    struct SCase {
        const char* pszName;
        int32_t nTurn;
        int32_t nLast;
        int32_t nDraw;
        bool bMissingTraveler;
        bool bMoves;
    };
    const SCase cases[] = {
        {"month count 11", 11, 0, 0, false, false},
        {"month count 12", 12, 0, 29, false, true},
        {"draw 30", 12, 0, 30, false, false},
        {"one month after the service at 20", 21, 20, 0, false, false},
        {"two months after", 22, 20, 0, false, false},
        {"three months after", 23, 20, 29, false, true},
        {"traveller 1301 missing", 12, 0, 0, true, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        Turn(c.nTurn);
        SetTravelerTurn(c.nLast);
        if (c.bMissingTraveler) {
            Traveler(kBuilder)->pGetRecord()->pbyGet<SPersonSaveData::kSeiName>()[0] = 0;
            Traveler(kBuilder)->pGetRecord()->pbyGet<SPersonSaveData::kMeiName>()[0] = 0;
        }
        ASSERT_TRUE(bKeyFor([] { return Draw(99, kForces); }, [&](int32_t d) { return d == c.nDraw; }));
        TurnTravelerVisit();
        EXPECT_EQ(nWhere(kHealer) != 0, c.bMoves);
        EXPECT_EQ(nWhere(kBuilder) != 1, c.bMoves);
        EXPECT_EQ(nWhere(kSeer) != 2, c.bMoves);
        EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 0u);
        EXPECT_EQ(nTravelerTurn(), c.nLast);
    }
}

// A traveller goes to one of the 39 other cities: over many months he never stays and reaches every
// other city, the first and the last included.
TEST_F(CTravelerVisitTest, MovesGoToEveryOtherCity) {
    Turn(12);
    std::set<int32_t> reached;
    int32_t months = 0;
    for (int32_t key = 0; key < 4000; ++key) {
        Key(key);
        if (!MonthPasses()) {
            continue;
        }
        ++months;
        Person(kHealer).Location(20);
        Person(kBuilder).Location(39);
        Person(kSeer).Location(0);
        TurnTravelerVisit();
        reached.insert(nWhere(kHealer));
        EXPECT_NE(nWhere(kBuilder), 39);
        EXPECT_NE(nWhere(kSeer), 0);
        for (const int32_t p : {kSeer, kBuilder}) {
            EXPECT_GE(nWhere(p), 0);
            EXPECT_LT(nWhere(p), 40);
        }
    }
    ASSERT_GT(months, 500);
    EXPECT_EQ(reached.size(), 39u);
    EXPECT_EQ(reached.count(20), 0u);
    EXPECT_EQ(*reached.begin(), 0);
    EXPECT_EQ(*reached.rbegin(), 39);
}

// The visitor stands in a city of the player's force and passes RandI(99, that city's force) below
// parameter 593; among several, RandI(count - 1, the player's force) picks.
TEST_F(CTravelerVisitTest, TheVisitorIsDrawnAmongThoseInThePlayersCities) {
    CPerson* travellers[3] = {Traveler(kHealer), Traveler(kBuilder), Traveler(kSeer)};
    Person(kBuilder).Location(kComputerCity);
    Person(kSeer).Location(kNoForceCity);
    EXPECT_EQ(pGetTraveler(travellers), nullptr) << "parameter 593 missing";
    const int32_t chance = Draw(99, kPlayer);
    SetParam(593, chance);
    EXPECT_EQ(pGetTraveler(travellers), nullptr) << "the draw equals the chance";
    SetParam(593, chance + 1);
    EXPECT_EQ(pGetTraveler(travellers), Traveler(kHealer));
    EXPECT_EQ(pGetTraveler(nullptr), nullptr);

    // Two candidates: the pick's draw decides.
    SetParam(593, 100);
    Person(kSeer).Location(3);
    for (const int32_t pick : {0, 1}) {
        ASSERT_TRUE(bKeyFor([] { return Draw(1, kPlayer); }, [&](int32_t d) { return d == pick; }));
        EXPECT_EQ(pGetTraveler(travellers), Traveler(pick == 0 ? kHealer : kSeer));
    }
    // No player's force: nobody visits.
    pcForce(kPlayer)->SetPlayers(false);
    EXPECT_EQ(pGetTraveler(travellers), nullptr);
}

// The service each traveller brings to city 0: 1300 cures before he heals, then an item or a
// technology; 1301 repairs a defence above 0 below the integer half of its maximum; 1306 prolongs a
// life ending within 2 years (not with lifespan setting 2), else foretells, gives or teaches by draw.
TEST_F(CTravelerVisitTest, EachTravellerBringsHisService) {
    struct SCase {
        const char* pszName;
        int32_t nTraveler;
        std::function<void()> fnSet;
        std::function<int32_t()> fnDraw;
        int32_t nDraw;
        eTravelerEventType eExpected;
    };
    const auto city0 = [] { return pcCity(0); };
    const auto gate = [this, city0](uint32_t n, int32_t v) {
        return [=, this] {
            LowerCity0Maxima();
            city0()->SetGateDefense(n, v);
        };
    };
    const auto nothing = [] {};
    const auto noDraw = [] { return 0; };
    const SCase cases[] = {
        {"1300: a wounded officer, wounded soldiers too", kHealer,
         [this, city0] {
             Person(kOfficer).Health(1);
             city0()->SetWoundSoldier(500);
         },
         noDraw, 0, TRAVELER_EVENT_CURE},
        {"1300: an ill officer", kHealer, [this] { Person(kSovereign).Health(2); }, noDraw, 0,
         TRAVELER_EVENT_CURE},
        {"1300: wounded soldiers", kHealer, [city0] { city0()->SetWoundSoldier(1); }, noDraw,
         0, TRAVELER_EVENT_HEAL},
        {"1300: draw 34", kHealer, nothing, [] { return Draw(99, kHealer); }, 34, TRAVELER_EVENT_ITEM},
        {"1300: draw 35", kHealer, nothing, [] { return Draw(99, kHealer); }, 35, TRAVELER_EVENT_TECHNOLOGY},
        {"1301: gate 0 at 39 of 81", kBuilder, gate(0, 39), [] { return Draw(99, kBuilder); }, 99,
         TRAVELER_EVENT_REPAIR},
        {"1301: gate 0 at 40 of 81", kBuilder, gate(0, 40), [] { return Draw(99, kBuilder); }, 29,
         TRAVELER_EVENT_ITEM},
        {"1301: gate 0 at 0", kBuilder, gate(0, 0), [] { return Draw(99, kBuilder); }, 30,
         TRAVELER_EVENT_TECHNOLOGY},
        {"1301: gate 2 of the second set at 39", kBuilder,
         [this, city0] {
             LowerCity0Maxima();
             city0()->SetGateDefense2(2, 39);
         },
         [] { return Draw(99, kBuilder); }, 99, TRAVELER_EVENT_REPAIR},
        {"1301: the second barrier at 239 of 481", kBuilder,
         [this, city0] {
             LowerCity0Maxima();
             city0()->SetBarrierDefense2(239);
         },
         [] { return Draw(99, kBuilder); }, 99, TRAVELER_EVENT_REPAIR},
        {"1301: the barrier at 240 of 481", kBuilder,
         [this, city0] {
             LowerCity0Maxima();
             city0()->SetBarrierDefense(240);
         },
         [] { return Draw(99, kBuilder); }, 99, TRAVELER_EVENT_TECHNOLOGY},
        {"1301: the second formation at 149 of 300", kBuilder,
         [city0] { city0()->SetHeihouJinDef2(149); }, [] { return Draw(99, kBuilder); }, 99,
         TRAVELER_EVENT_REPAIR},
        {"1301: the formation at 150 of 300", kBuilder, [city0] { city0()->SetHeihouJinDef(150); },
         [] { return Draw(99, kBuilder); }, 99, TRAVELER_EVENT_TECHNOLOGY},
        {"1306: an officer dies in 2 years", kSeer, [this] { Person(kOfficer).DeathYear(kYear + 2); },
         [] { return Draw(99, kSeer); }, 99, TRAVELER_EVENT_PROLONG},
        {"1306: the same with lifespan setting 2", kSeer,
         [this] {
             Person(kOfficer).DeathYear(kYear + 2);
             Lifespan(2);
         },
         [] { return Draw(99, kSeer); }, 49, TRAVELER_EVENT_FORETELL},
        {"1306: an officer dies in 3 years, draw 49", kSeer,
         [this] { Person(kOfficer).DeathYear(kYear + 3); }, [] { return Draw(99, kSeer); }, 49,
         TRAVELER_EVENT_FORETELL},
        {"1306: draw 50", kSeer, nothing, [] { return Draw(99, kSeer); }, 50, TRAVELER_EVENT_ITEM},
        {"1306: draw 74", kSeer, nothing, [] { return Draw(99, kSeer); }, 74, TRAVELER_EVENT_ITEM},
        {"1306: draw 75", kSeer, nothing, [] { return Draw(99, kSeer); }, 75, TRAVELER_EVENT_TECHNOLOGY},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        Person(c.nTraveler).Location(0);
        c.fnSet();
        ASSERT_TRUE(bKeyFor(c.fnDraw, [&](int32_t d) { return d == c.nDraw; }));
        EXPECT_EQ(eGetTravelerEventType(Traveler(c.nTraveler)), c.eExpected);
    }
    LowerCity0Maxima();
    ASSERT_EQ(pcCity(0)->CalcMaxGateDef(), 81) << "the maxima the cases assume";
    EXPECT_EQ(pcCity(0)->CalcMaxBarrierDef(), 481);
    EXPECT_EQ(pcCity(0)->CalcMaxHeihouJinDef(), 300);

    // Nobody else brings anything, nor a traveller who stands in no city.
    EXPECT_EQ(eGetTravelerEventType(pcPerson(kOfficer)), TRAVELER_EVENT_NONE);
    EXPECT_EQ(eGetTravelerEventType(nullptr), TRAVELER_EVENT_NONE);
    Person(kHealer).Location(kNone);
    EXPECT_EQ(eGetTravelerEventType(Traveler(kHealer)), TRAVELER_EVENT_NONE);
}

// Whether a service can be given: a foretelling needs an officer dying within 10 years (not with
// lifespan setting 2); an item needs an item and a technology to offer; a technology needs one; the
// other services always can; nothing can without a city.
TEST_F(CTravelerVisitTest, AServiceCanBeGivenWhenItsSearchFindsSomething) {
    struct SCase {
        const char* pszName;
        eTravelerEventType eType;
        std::function<void()> fnSet;
        bool bExecutable;
    };
    const SCase cases[] = {
        {"foretell: dies in 10 years", TRAVELER_EVENT_FORETELL,
         [this] { Person(kOfficer).DeathYear(kYear + 10); }, true},
        {"foretell: dies in 11 years", TRAVELER_EVENT_FORETELL,
         [this] { Person(kOfficer).DeathYear(kYear + 11); }, false},
        {"foretell: lifespan setting 2", TRAVELER_EVENT_FORETELL,
         [this] {
             Person(kOfficer).DeathYear(kYear + 1);
             Lifespan(2);
         },
         false},
        {"item without a technology", TRAVELER_EVENT_ITEM, [] { AddItem(20, 0, 10); }, false},
        {"item and technology", TRAVELER_EVENT_ITEM,
         [] {
             AddItem(20, 0, 10);
             AddTech(3, 0, 5);
         },
         true},
        {"technology without an item", TRAVELER_EVENT_ITEM, [] { AddTech(3, 0, 5); }, false},
        {"technology", TRAVELER_EVENT_TECHNOLOGY, [] { AddTech(3, 0, 5); }, true},
        {"no technology", TRAVELER_EVENT_TECHNOLOGY, [] { AddItem(20, 0, 10); }, false},
        {"cure", TRAVELER_EVENT_CURE, [] {}, true},
        {"heal", TRAVELER_EVENT_HEAL, [] {}, true},
        {"prolong", TRAVELER_EVENT_PROLONG, [] {}, true},
        {"repair", TRAVELER_EVENT_REPAIR, [] {}, true},
        {"no service", TRAVELER_EVENT_NONE, [] {}, false},
        {"type 7", static_cast<eTravelerEventType>(7), [] {}, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        Person(kSeer).Location(0);
        c.fnSet();
        EXPECT_EQ(bTaravelerEventExecutable(c.eType, Traveler(kSeer)), c.bExecutable);
        Person(kSeer).Location(kNone);
        EXPECT_FALSE(bTaravelerEventExecutable(c.eType, Traveler(kSeer))) << "not in a city";
    }
    EXPECT_FALSE(bTaravelerEventExecutable(TRAVELER_EVENT_CURE, nullptr));
}

// Which items are listed: hidden ones of no barred number, the travellers' own kinds (16 and 20 for
// 1300, 17 and number 151 for 1306) only on the special roll to their owner, any other only below
// rank 50.
TEST_F(CTravelerVisitTest, ItemsListedForAnOffer) {
    struct SCase {
        const char* pszName;
        int32_t nItem;
        int32_t nKind;
        int32_t nRank;
        int32_t nStatus;
        bool bSpecial;
        int32_t nTraveler;
        bool bListed;
    };
    const int32_t hidden = ITEM_STATUS_HIDDEN;
    const SCase cases[] = {
        {"rank 49", 20, 0, 49, hidden, false, kBuilder, true},
        {"rank 50", 20, 0, 50, hidden, true, kHealer, false},
        {"rank 60", 20, 0, 60, hidden, true, kSeer, false},
        {"kind 16, rank 60, roll, 1300", 20, 16, 60, hidden, true, kHealer, true},
        {"kind 20, rank 60, roll, 1300", 20, 20, 60, hidden, true, kHealer, true},
        {"kind 16, rank 60, no roll", 20, 16, 60, hidden, false, kHealer, false},
        {"kind 16, rank 10, no roll", 20, 16, 10, hidden, false, kHealer, false},
        {"kind 16, rank 60, roll, 1301", 20, 16, 60, hidden, true, kBuilder, false},
        {"kind 17, rank 60, roll, 1306", 20, 17, 60, hidden, true, kSeer, true},
        {"kind 17, rank 60, roll, 1300", 20, 17, 60, hidden, true, kHealer, false},
        {"item 151, rank 60, roll, 1306", 151, 0, 60, hidden, true, kSeer, true},
        {"item 151, rank 10, no roll", 151, 0, 10, hidden, false, kSeer, false},
        {"held", 20, 0, 10, ITEM_STATUS_HELD, false, kSeer, false},
        {"lost", 20, 0, 10, ITEM_STATUS_LOST, false, kSeer, false},
        {"item 0", 0, 0, 10, hidden, false, kSeer, false},
        {"item 11", 11, 0, 10, hidden, false, kSeer, false},
        {"item 13", 13, 0, 10, hidden, false, kSeer, false},
        {"item 119", 119, 0, 10, hidden, false, kSeer, false},
        {"item 122", 122, 0, 10, hidden, false, kSeer, false},
        {"item 178", 178, 0, 10, hidden, false, kSeer, true},
        {"item 179", 179, 0, 10, hidden, false, kSeer, false},
        {"item 188", 188, 0, 10, hidden, false, kSeer, false},
        {"item 189", 189, 0, 10, hidden, false, kSeer, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        AddItem(c.nItem, c.nKind, c.nRank, c.nStatus);
        ASSERT_TRUE(bKeyWhere([&] { return SpecialRoll() == c.bSpecial; }));
        EXPECT_EQ(bKoyuuGetable(), c.bSpecial);
        EXPECT_EQ(nItemOffer(c.nTraveler, 1), c.bListed ? c.nItem : kNone);
        EXPECT_EQ(nItemOffer(c.nTraveler, 0), c.bListed ? c.nItem : kNone);
    }
    // A record not in use is never listed.
    TearDown();
    SetUp();
    AddItem(20, 0, 10)->pGetRecord()->pbyGet<SItemSaveData::kName>()[0] = 0;
    EXPECT_EQ(nItemOffer(kSeer, 1), kNone);
    EXPECT_EQ(pGetJuyoItem(nullptr, pcCity(0), 1), nullptr);
    EXPECT_EQ(pGetJuyoItem(Traveler(kSeer), nullptr, 1), nullptr);
}

// The offer is the lowest rank; between equal ranks the keyed coin flip RandI(1, counter) decides,
// the counter seeded with the entries listed + the city + the traveller. An own item below rank 50
// is listed twice, and both entries count: items 20 and 21 (kinds 16 and 20, rank 10) give four
// entries, seed 1304, and the merge that decides flips with 1306, where two single entries would flip
// with 1302.
TEST_F(CTravelerVisitTest, TheItemOfferIsTheLowestRankWithKeyedCoinFlips) {
    AddItem(20, 0, 30);
    AddItem(21, 0, 10);
    AddItem(22, 0, 40);
    EXPECT_EQ(nItemOffer(kHealer, 0), 21);
    EXPECT_EQ(nItemOffer(kHealer, 1), 20) << "the first listed";

    AddItem(20, 0, 10);
    for (const int32_t flip : {0, 1}) {
        ASSERT_TRUE(bKeyWhere([&] { return Draw(1, 3 + 0 + kHealer) == flip; }));
        EXPECT_EQ(nItemOffer(kHealer, 0), flip == 0 ? 20 : 21);
        EXPECT_EQ(nItemOffer(kHealer, 0), flip == 0 ? 20 : 21) << "the same again";
    }

    TearDown();
    SetUp();
    AddItem(20, 16, 10);
    AddItem(21, 20, 10);
    for (const int32_t flip : {0, 1}) {
        ASSERT_TRUE(bKeyWhere([&] { return SpecialRoll() && Draw(1, 1306) == flip && Draw(1, 1302) != flip; }));
        EXPECT_EQ(nItemOffer(kHealer, 0), flip == 0 ? 20 : 21);
    }
}

// Every item an own item listed twice: far more entries than the 300 items, all held, and the offer
// is one of them, the same each time.
TEST_F(CTravelerVisitTest, AFullTableOfOwnItemsListedTwiceFitsTheList) {
    for (int32_t i = 0; i < CItem::kItemNum; ++i) {
        AddItem(i, i % 2 == 0 ? 16 : 20, 40);
    }
    ASSERT_TRUE(bKeyWhere([] { return SpecialRoll(); }));
    EXPECT_EQ(nItemOffer(kHealer, 1), 1);
    const int32_t offer = nItemOffer(kHealer, 0);
    EXPECT_GT(offer, 0);
    EXPECT_LT(offer, CItem::kItemNum);
    EXPECT_EQ(nItemOffer(kHealer, 0), offer);
}

// Which technologies are listed: the player's level L below both M / 2 + 1 and M (M its maximum: at
// M = 0 nothing is left to teach), not under research, not of group 4, and 10, 11 and 16 only on the
// special roll to 1306, 1300 and 1301.
TEST_F(CTravelerVisitTest, TechnologiesListedForAnOffer) {
    struct SCase {
        const char* pszName;
        int32_t nTech;
        int32_t nLevel;
        int32_t nMax;
        int32_t nGroup;
        bool bSpecial;
        int32_t nTraveler;
        bool bListed;
    };
    const SCase cases[] = {
        {"level 0 of 0", 5, 0, 0, 0, false, kSeer, false},
        {"level 0 of 1", 5, 0, 1, 0, false, kSeer, true},
        {"level 1 of 1", 5, 1, 1, 0, false, kSeer, false},
        {"level 1 of 2", 5, 1, 2, 0, false, kSeer, true},
        {"level 2 of 3", 5, 2, 3, 0, false, kSeer, false},
        {"level 2 of 4", 5, 2, 4, 0, false, kSeer, true},
        {"level 2 of 5", 5, 2, 5, 0, false, kSeer, true},
        {"level 3 of 5", 5, 3, 5, 0, false, kSeer, false},
        {"group 4", 5, 0, 5, 4, false, kSeer, false},
        {"technology 10, roll, 1306", 10, 0, 5, 0, true, kSeer, true},
        {"technology 10, no roll, 1306", 10, 0, 5, 0, false, kSeer, false},
        {"technology 10, roll, 1300", 10, 0, 5, 0, true, kHealer, false},
        {"technology 11, roll, 1300", 11, 0, 5, 0, true, kHealer, true},
        {"technology 11, roll, 1301", 11, 0, 5, 0, true, kBuilder, false},
        {"technology 16, roll, 1301", 16, 0, 5, 0, true, kBuilder, true},
        {"technology 16, roll, 1306", 16, 0, 5, 0, true, kSeer, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        AddTech(c.nTech, c.nLevel, c.nMax, c.nGroup);
        ASSERT_TRUE(bKeyWhere([&] { return SpecialRoll() == c.bSpecial; }));
        EXPECT_EQ(nTechOffer(c.nTraveler, 1), c.bListed ? c.nTech : kNone);
        EXPECT_EQ(nTechOffer(c.nTraveler, 0), c.bListed ? c.nTech : kNone);
    }

    TearDown();
    SetUp();
    AddTech(5, 0, 5);
    // Under research by the player's force.
    Unit(40, 6, {kOfficer}, 0, 5, 3);
    pcForce(kPlayer)->SetTechnologyUnit(static_cast<EActionUnit>(40));
    EXPECT_EQ(nTechOffer(kSeer, 1), kNone);
    pcForce(kPlayer)->SetTechnologyUnit(static_cast<EActionUnit>(kNone));
    EXPECT_EQ(nTechOffer(kSeer, 1), 5);
    // Without the player's force, or with the record not in use.
    pcForce(kPlayer)->SetPlayers(false);
    EXPECT_EQ(nTechOffer(kSeer, 1), kNone);
    pcForce(kPlayer)->SetPlayers(true);
    g_GameData.cGetTechnologyElement()->pGetRecord(5)->pbyGet<STechnologySaveData::kName>()[0] = 0;
    EXPECT_EQ(nTechOffer(kSeer, 1), kNone);
}

// The technology offered is the lowest level; between equal levels the keyed coin flip with the
// counter seeded as for items (three listed + city 0 + 1300).
TEST_F(CTravelerVisitTest, TheTechnologyOfferIsTheLowestLevelWithKeyedCoinFlips) {
    AddTech(3, 1, 5);
    AddTech(4, 0, 5);
    AddTech(7, 0, 5);
    for (const int32_t flip : {0, 1}) {
        ASSERT_TRUE(bKeyWhere([&] { return Draw(1, 3 + 0 + kHealer) == flip; }));
        EXPECT_EQ(nTechOffer(kHealer, 0), flip == 0 ? 4 : 7);
        EXPECT_EQ(nTechOffer(kHealer, 1), 3) << "the first listed";
    }
}

// The services to officers: the cure of a patient drawn among the wounded and ill, the foretelling
// of a death year, and a life prolonged by 5 + RandI(2, 1306) years up to 353. Each shows the
// traveller's speech to the ruler and starts the pause.
TEST_F(CTravelerVisitTest, ServicesToOfficers) {
    Turn(30);
    Person(kHealer).Location(0);
    Person(kSovereign).Health(2);
    Person(kOfficer).Health(1);
    const int32_t patient = Draw(1, kHealer) == 0 ? kSovereign : kOfficer;
    ExecuteTravelerEvent(TRAVELER_EVENT_CURE, Traveler(kHealer));
    EXPECT_EQ(pcPerson(patient)->nGetHealth(), 0);
    EXPECT_NE(pcPerson(patient == kSovereign ? kOfficer : kSovereign)->nGetHealth(), 0);
    EXPECT_EQ(Messages(), (std::vector<uint32_t>{10069, 10070}));
    EXPECT_EQ(Speakers(), std::vector<int32_t>{kHealer});
    EXPECT_EQ(uiGetNarrationCount(), 1u);
    EXPECT_EQ((std::vector<int32_t>{nArgPerson(0, 0), nArgPerson(0, 1), nArgPerson(0, 2), nArgCity(0, 0)}),
              (std::vector<int32_t>{kHealer, kSovereign, patient, 0}));
    EXPECT_EQ((std::vector<int32_t>{nArgPerson(1, 0), nArgPerson(1, 1), nArgPerson(1, 2), nArgCity(1, 0)}),
              (std::vector<int32_t>{kHealer, patient, -2, 0}));
    EXPECT_EQ(Sounds(), std::vector<int32_t>{22});
    EXPECT_EQ(CallArgs("sndmgrPlaySE", 2), std::vector<int32_t>{3});
    EXPECT_EQ(CallArgs("CTacMainBase::BlinkCity"), std::vector<int32_t>{0});
    EXPECT_EQ(CallArgs("CTacMainBase::BlinkCity", 1), std::vector<int32_t>{3});
    EXPECT_EQ(nTravelerTurn(), 30);

    // Foretelling: only the speech, with the death year.
    ClearRecords();
    Turn(40);
    const int32_t year = g_GameData.nGetCurrentYear();
    Person(kSeer).Location(0);
    Person(kOfficer).DeathYear(year + 8);
    ExecuteTravelerEvent(TRAVELER_EVENT_FORETELL, Traveler(kSeer));
    EXPECT_EQ(Messages(), std::vector<uint32_t>{10073});
    EXPECT_EQ((std::vector<int32_t>{nArgPerson(0, 0), nArgPerson(0, 1), nArgPerson(0, 2), nArgNum(0, 0)}),
              (std::vector<int32_t>{kSeer, kSovereign, kOfficer, year + 8}));
    EXPECT_EQ(Sounds(), std::vector<int32_t>{});
    EXPECT_EQ(pcPerson(kOfficer)->nGetDeathYearBase(), year + 8);
    EXPECT_EQ(nTravelerTurn(), 40);

    // Prolonging, and its ceiling.
    struct SLife {
        int32_t nYear;
        int32_t nDeath;
        int32_t nAfter;
    };
    SetYear(kYear);
    const int32_t years = 5 + Draw(2, kSeer);
    for (const SLife& l : {SLife{kYear, kYear + 2, kYear + 2 + years}, SLife{351, 352, 353}}) {
        SCOPED_TRACE(l.nDeath);
        ClearRecords();
        SetYear(l.nYear);
        Person(kOfficer).DeathYear(l.nDeath);
        ExecuteTravelerEvent(TRAVELER_EVENT_PROLONG, Traveler(kSeer));
        EXPECT_EQ(pcPerson(kOfficer)->nGetDeathYearBase(), l.nAfter);
        EXPECT_EQ(Messages(), (std::vector<uint32_t>{10074, 10075}));
        EXPECT_EQ(nArgPerson(0, 2), kOfficer);
        EXPECT_EQ(nArgPerson(1, 1), kOfficer);
        EXPECT_EQ(Sounds(), std::vector<int32_t>{22});
        EXPECT_EQ(CallArgs("CTacMainBase::BlinkCity"), std::vector<int32_t>{0});
    }
}

// The services to the city: all wounded soldiers healed up to 999,999 (the rest stays wounded), and
// every present defence repaired; the count of months is kept within 0..2,047 as the last service.
TEST_F(CTravelerVisitTest, ServicesToTheCity) {
    struct SHeal {
        int32_t nSoldiers;
        int32_t nWounded;
        int32_t nSoldiersAfter;
        int32_t nWoundedAfter;
    };
    Person(kHealer).Location(0);
    for (const SHeal& h : {SHeal{1000, 500, 1500, 0}, SHeal{999'000, 5'000, 999'999, 4'001}}) {
        ClearRecords();
        pcCity(0)->SetSoldier(h.nSoldiers);
        pcCity(0)->SetWoundSoldier(h.nWounded);
        ExecuteTravelerEvent(TRAVELER_EVENT_HEAL, Traveler(kHealer));
        EXPECT_EQ(pcCity(0)->nGetSoldier(), h.nSoldiersAfter);
        EXPECT_EQ(pcCity(0)->nGetWoundSoldier(), h.nWoundedAfter);
        EXPECT_EQ(Messages(), (std::vector<uint32_t>{10071, 10072}));
        EXPECT_EQ((std::vector<int32_t>{nArgPerson(1, 0), nArgPerson(1, 1), nArgCity(1, 0)}),
                  (std::vector<int32_t>{kHealer, -2, 0}));
    }

    ClearRecords();
    Turn(2100);
    Person(kBuilder).Location(0);
    LowerCity0Maxima();
    pcCity(0)->SetGateDefense(0, 10);
    pcCity(0)->SetGateDefense(1, 0);
    pcCity(0)->SetBarrierDefense2(100);
    ExecuteTravelerEvent(TRAVELER_EVENT_REPAIR, Traveler(kBuilder));
    EXPECT_EQ(pcCity(0)->nGetGateDefense(0), 81);
    EXPECT_EQ(pcCity(0)->nGetGateDefense(1), 0) << "a gate at 0 stays";
    EXPECT_EQ(pcCity(0)->nGetBarrierDefense2(), 481);
    EXPECT_EQ(Messages(), (std::vector<uint32_t>{10076, 10077}));
    EXPECT_EQ(Speakers(), std::vector<int32_t>{kBuilder});
    EXPECT_EQ(CallArgs("CTacMainBase::BlinkCity"), std::vector<int32_t>{0});
    EXPECT_EQ(nTravelerTurn(), 2047);
}

// The gifts to the player's force: the item offered passes to the force's store with its still
// picture (kind 2), and the technology offered rises one level.
TEST_F(CTravelerVisitTest, GiftsToThePlayersForce) {
    Turn(50);
    Person(kSeer).Location(0);
    AddItem(20, 0, 30);
    AddItem(21, 0, 10);
    ExecuteTravelerEvent(TRAVELER_EVENT_ITEM, Traveler(kSeer));
    const CItem* item = g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(21));
    EXPECT_EQ(item->eGetForce(), kPlayer);
    EXPECT_EQ(item->eGetOwner(), kNone);
    EXPECT_EQ(item->eGetStatus(), ITEM_STATUS_HELD);
    EXPECT_EQ(Messages(), (std::vector<uint32_t>{10078, 10079}));
    EXPECT_EQ(nArgItem(0, 0), 21);
    EXPECT_EQ(nArgItem(1, 0), 21);
    EXPECT_EQ(CallArgs("StillMes", 0), std::vector<int32_t>{2});
    EXPECT_EQ(CallArgs("StillMes", 1), std::vector<int32_t>{121});
    EXPECT_EQ(Sounds(), std::vector<int32_t>{22});
    EXPECT_EQ(CallArgs("CTacMainBase::BlinkCity"), std::vector<int32_t>{}) << "no blink";
    EXPECT_EQ(nTravelerTurn(), 50);

    ClearRecords();
    Turn(60);
    AddTech(3, 2, 5);
    ExecuteTravelerEvent(TRAVELER_EVENT_TECHNOLOGY, Traveler(kSeer));
    EXPECT_EQ(nLevel(3), 3);
    EXPECT_EQ(Messages(), (std::vector<uint32_t>{10080, 10081}));
    EXPECT_EQ((std::vector<int32_t>{nArgTech(0, 0), nArgTech(1, 0), nArgPerson(1, 1)}),
              (std::vector<int32_t>{3, 3, kSovereign}));
    EXPECT_EQ(Sounds(), std::vector<int32_t>{22});
    EXPECT_EQ(nTravelerTurn(), 60);
}

// A service that finds nobody or nothing does nothing and starts no pause; without the player's
// force or its ruler nothing happens at all.
TEST_F(CTravelerVisitTest, AServiceWithNothingToGiveDoesNothing) {
    Turn(30);
    SetTravelerTurn(5);
    Person(kSeer).Location(0);
    for (const eTravelerEventType type : {TRAVELER_EVENT_CURE, TRAVELER_EVENT_FORETELL, TRAVELER_EVENT_PROLONG,
                                          TRAVELER_EVENT_ITEM, TRAVELER_EVENT_TECHNOLOGY, TRAVELER_EVENT_NONE}) {
        ExecuteTravelerEvent(type, Traveler(kSeer));
    }
    Lifespan(2);
    Person(kOfficer).DeathYear(kYear);
    ExecuteTravelerEvent(TRAVELER_EVENT_FORETELL, Traveler(kSeer));
    EXPECT_FALSE(bServed());
    EXPECT_EQ(nTravelerTurn(), 5);

    pcCity(0)->SetWoundSoldier(100);
    pcForce(kPlayer)->SetPlayers(false);
    ExecuteTravelerEvent(TRAVELER_EVENT_HEAL, Traveler(kSeer));
    pcForce(kPlayer)->SetPlayers(true);
    g_GameData.cGetForceElement()->pGetRecord(kPlayer)->Set<SForceSaveData::kSovereign>(kNone);
    ExecuteTravelerEvent(TRAVELER_EVENT_HEAL, Traveler(kSeer));
    ExecuteTravelerEvent(TRAVELER_EVENT_HEAL, nullptr);
    EXPECT_FALSE(bServed());
    EXPECT_EQ(pcCity(0)->nGetWoundSoldier(), 100);
    EXPECT_EQ(nTravelerTurn(), 5);
}

// The whole month: the traveller who lands in a city of the player's force asks the player (message
// 10068: speaker 1350, the ruler, the traveller, the city); yes gives the service and starts the
// pause, no leaves everything as it was.
TEST_F(CTravelerVisitTest, ThePlayerAcceptsOrDeclinesTheOffer) {
    // 1300 lands in a city of the player's force (0..3), the others elsewhere; he gives the item.
    const auto lands = [](int32_t p, int32_t from) {
        const int32_t r = Draw(38, p);
        return r >= from ? r + 1 : r;
    };
    const auto isPlayers = [](int32_t c) { return c >= 0 && c < kPlayerCities; };
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        TearDown();
        SetUp();
        SetParam(593, 100);
        AddItem(20, 0, 10);
        AddTech(3, 0, 5);
        Turn(12);
        SetTravelerTurn(2);
        ASSERT_TRUE(bKeyWhere([&] {
            return MonthPasses() && isPlayers(lands(kHealer, 0)) && !isPlayers(lands(kBuilder, 1)) &&
                   !isPlayers(lands(kSeer, 2)) && Draw(99, kHealer) < 35;
        }));
        yes_no_script::PushAnswer(yes);
        TurnTravelerVisit();
        const int32_t city = nWhere(kHealer);
        ASSERT_EQ(yes_no_script::uiGetQuestionCount(), 1u);
        ASSERT_EQ(Messages().front(), 10068u);
        EXPECT_EQ((std::vector<int32_t>{nArgPerson(0, 0), nArgPerson(0, 1), nArgPerson(0, 2), nArgCity(0, 0)}),
                  (std::vector<int32_t>{1350, kSovereign, kHealer, city}));
        EXPECT_EQ(bServed(), yes);
        EXPECT_EQ(g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(20))->eGetForce(), yes ? kPlayer : kNone);
        EXPECT_EQ(nTravelerTurn(), yes ? 12 : 2);
    }
}

// Travellers whose locations (from a save) name no city bring nothing, are offered nothing and ask
// nothing; the month's moves bring them back into the realm.
TEST_F(CTravelerVisitTest, LocationsThatNameNoCityDoNothing) {
    SetParam(593, 100);
    AddItem(20, 0, 10);
    AddTech(3, 0, 5);
    CPerson* travellers[3] = {Traveler(kHealer), Traveler(kBuilder), Traveler(kSeer)};
    for (const int32_t code : {kNone, 40, 63, 1999, 2303}) {
        SCOPED_TRACE(code);
        for (const int32_t p : {kHealer, kBuilder, kSeer}) {
            Person(p).Location(code);
        }
        EXPECT_EQ(pGetTraveler(travellers), nullptr);
        for (CPerson* t : travellers) {
            EXPECT_EQ(eGetTravelerEventType(t), TRAVELER_EVENT_NONE);
            EXPECT_FALSE(bTaravelerEventExecutable(TRAVELER_EVENT_ITEM, t));
            EXPECT_EQ(pGetJuyoItem(t, traveler_visit::pcGetTravelerCity(t), 1), nullptr);
            ExecuteTravelerEvent(TRAVELER_EVENT_ITEM, t);
        }
        EXPECT_FALSE(bServed());
        // A month they move in, with nobody visiting.
        SetParam(593, 0);
        Turn(12);
        ASSERT_TRUE(bKeyWhere([] { return MonthPasses(); }));
        TurnTravelerVisit();
        for (const int32_t p : {kHealer, kBuilder, kSeer}) {
            EXPECT_GE(nWhere(p), 0);
            EXPECT_LT(nWhere(p), 40);
        }
        SetParam(593, 100);
        Turn(0);
    }
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 0u);
}

// The full realm carries the three travellers: named, not yet appeared, serving nobody, each in a
// city of his own.
TEST(TravelerContentTest, TheFullRealmCarriesTheThreeTravellers) {
    const content_builder::CScenarioBuilder builder = content_builder::MakeFullRealmScenario0();
    std::set<int32_t> cities;
    for (const int32_t p : traveler_visit::kTravelers) {
        SCOPED_TRACE(p);
        const SPersonSaveData r = builder.GetRecord<SPersonSaveData>(DATA_KIND_PERSON, static_cast<uint32_t>(p));
        EXPECT_EQ(r.nGet<SPersonSaveData::kNumber>(), p);
        EXPECT_NE(r.pbyGet<SPersonSaveData::kSeiName>()[0], 0);
        EXPECT_EQ(r.nGet<SPersonSaveData::kMibun>(), kMibunMitoujou);
        EXPECT_EQ(r.nGet<SPersonSaveData::kDistrict>(), kNone);
        const int32_t city = r.nGet<SPersonSaveData::kLocation>();
        EXPECT_GE(city, 0);
        EXPECT_LT(city, static_cast<int32_t>(content_builder::kFullRealmCityNum));
        cities.insert(city);
    }
    EXPECT_EQ(cities.size(), 3u);
}

}  // namespace turn_traveler_visit_test
