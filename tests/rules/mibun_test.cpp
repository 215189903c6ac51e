// Officer status change: every transition on a small realm, with the realm's lists checked after each.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "gamedata/action_unit.h"
#include "gamedata/foreigner_city.h"
#include "gamedata/item.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_mibun.h"
#include "text/str_enum_text.h"
#include "realm_check.h"
#include "realm_fixture.h"

namespace mibun_test {
namespace {

using realm_test::kNone;

// Drives officer 100 through status changes and compares the result with hand-written tables.
// Place writes his start state into the global game data and rebuilds the lists, ChangeMibun acts
// on it, and Listed and IsDistrictPrisoner then search the lists for him. FollowUnitAndArmy does
// the part left to the callers, after which the realm check looks for records and lists that
// disagree. Later tests cover governors, the handle form, items, clamps and other prisoners, and
// the last one breaks the realm on purpose to test the check itself.
constexpr int32_t kMibunP = 100;         // the officer whose status changes
constexpr int32_t kHisItem = 10;         // his item
constexpr int32_t kMibunUnit = 7;        // an action unit in city 1
constexpr int32_t kMibunArmy = 3;        // an army standing at city 5
// A location is one number with a base for each kind of place: unit 7 is 256 + 7 = 263, army 3 is
// 2048 + 3 = 2051 and foreign city 2 is 64 + 2 = 66. Plain city numbers stand for themselves.
constexpr int32_t kUnitLoc = 256 + kMibunUnit;
constexpr int32_t kArmyLoc = 2048 + kMibunArmy;
constexpr int32_t kForeignLoc = 64 + 2;  // foreign city 2
// Not 0, so a capture turn that was stored can be told from the 0 that Place writes.
constexpr int32_t kTurn = 77;

// Where an officer stands in the lists: a city list, a foreign city's list, or none.
struct SListed {
    int32_t nCity = kNone;  // 0..39
    // These numbers are cast straight to CCity::ESTAYERSTYPE in Listed, so they have to follow the
    // order of that enum.
    int32_t nType = kNone;  // 0 active, 1 prisoners, 2 free, 3 undiscovered
    int32_t nForeign = kNone;
    bool operator==(const SListed&) const = default;
};

std::string strListed(const SListed& l) {
    if (l.nCity != kNone) {
        return "city " + std::to_string(l.nCity) + " list " + std::to_string(l.nType);
    }
    if (l.nForeign != kNone) {
        return "foreign city " + std::to_string(l.nForeign);
    }
    return "no list";
}

// The realm: force 0 (sovereign 1, district 0: cities 0 and 1), force 1 (sovereign 20, district 1:
// city 5); action unit 7 of district 0 in city 1; army 3 of district 0 at city 5; foreign city 2; the
// officer 100 with item 10.
class MibunTest : public realm_test::CRealmTest {
protected:
    // The abilities are spread out (officer 1 has 90, officer 100 has 50, officer 3 has 40,
    // officer 2 has 30) so that the candidates for governor are not equal.
    void SetUp() override {
        CRealmTest::SetUp();
        g_GameData.cGetForeignerCityElement()->Bind();
        // Gives the six foreign cities their own number and -1 for district and governor, so none
        // of them starts with an owner.
        for (int32_t fc = 0; fc < 6; ++fc) {
            SForeignerCitySaveData* r = g_GameData.cGetForeignerCityElement()->pGetRecord(static_cast<uint32_t>(fc));
            r->Set<SForeignerCitySaveData::kNumber>(fc);
            r->Set<SForeignerCitySaveData::kForeignerDistrict>(-1);
            r->Set<SForeignerCitySaveData::kTaishu>(-1);
        }
        AddRealm(0, 0, 0, 1).Abilities(90, 90, 90, 90);
        AddCity(1, 0, 2);
        Officer(2, 0, 1).Abilities(30, 30, 30, 30);
        Officer(3, 0, 0).Abilities(40, 40, 40, 40);
        AddRealm(1, 1, 5, 20);
        Person(kMibunP).Abilities(50, 50, 50, 50);
        SItemSaveData* item = g_GameData.cGetItemElement()->pGetRecord(kHisItem);
        // An item without a name does not follow its owner's status, so item 10 needs a first
        // letter for the item column of the table to mean anything.
        item->pbyGet<SItemSaveData::kName>()[0] = 'K';
        // An item held by an officer may not also name a force or a city; the realm check reports
        // that as a problem.
        pcItem()->SetForce(static_cast<EForce>(-1));
        pcItem()->SetCity(static_cast<ECity>(-1));
        pcItem()->SetOwner(static_cast<EPerson>(kMibunP));
        g_GameData.SetCurrentTurn(kTurn);
    }

    static CItem* pcItem() { return g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(kHisItem)); }
    static CActionUnit* pcUnit() {
        return g_GameData.cGetActionUnitElement()->pcGetActionUnit(static_cast<EActionUnit>(kMibunUnit));
    }
    static CGunzei* pcArmy() { return g_GameData.cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(kMibunArmy)); }

    // Officer 100 in the given state, the lists rebuilt as a loaded game has them. Serving officers
    // and prisoners belong to district 0. Action unit 7 (conscription, city 1) is always in use and
    // names him when he starts in it; army 3 is in the field, led by him, only when he starts in it.
    void Place(int32_t mibun, int32_t location) {
        // Only serving officers and prisoners belong to a district; in the other states he gets
        // kNone.
        const bool attached = mibun == kMibunGeneki || mibun == kMibunHoryo;
        // Clearing the capture turn here keeps a value from the previous table row out of the next
        // check.
        Person(kMibunP).Mibun(mibun).Location(location).District(attached ? 0 : kNone).Put<SPersonSaveData::kHihobaku>(0);
        // Statuses 0 and 1 start with a hidden item, the later ones with a held one. That is the
        // agreement the realm check expects.
        pcItem()->SetStatus(mibun <= kMibunMihakken ? ITEM_STATUS_HIDDEN : ITEM_STATUS_HELD);
        SActionUnitSaveData* u = pcUnit()->pGetRecord();
        u->Set<SActionUnitSaveData::kNumber>(kMibunUnit);
        u->Set<SActionUnitSaveData::kCommand>(2);
        u->Set<SActionUnitSaveData::kDistrict>(0);
        u->Set<SActionUnitSaveData::kCity>(1);
        // The unit may name him only while his location is 263; otherwise slot 0 is emptied,
        // because a unit naming an officer who is elsewhere counts as a disagreement.
        u->SetAt<SActionUnitSaveData::kPerson>(0, location == kUnitLoc ? kMibunP : kNone);
        pcArmy()->SetLeader(static_cast<EPerson>(location == kArmyLoc ? kMibunP : kNone));
        pcArmy()->SetDistrict(static_cast<EDistrict>(0));
        // A capture with the army puts him in the prison of this city, which is why that row ends
        // at location 5 although he started at 2051.
        pcArmy()->SetCity(static_cast<ECity>(5));
        pcArmy()->pGetRecord()->Set<SGunzeiSaveData::kForeignerDistrict>(-1);
        Rebuild();
        realm_test::ListStayersAsLoaded();
    }
    // What the callers do around a change of place: the unit names him exactly while he is located
    // in it, the army is left when he leaves it.
    void FollowUnitAndArmy() {
        const int32_t where = pcPerson(kMibunP)->eGetLocation();
        pcUnit()->pGetRecord()->SetAt<SActionUnitSaveData::kPerson>(0, where == kUnitLoc ? kMibunP : kNone);
        if (where != kArmyLoc) {
            pcArmy()->SetLeader(static_cast<EPerson>(kNone));
        }
    }

    // Every list the officer stands in.
    static std::vector<SListed> Listed(int32_t p) {
        std::vector<SListed> out;
        for (int32_t c = 0; c < 40; ++c) {
            for (int32_t t = 0; t < 4; ++t) {
                if (pcCity(c)->IsIncluded(static_cast<CCity::ESTAYERSTYPE>(t), static_cast<EPerson>(p))) {
                    out.push_back({c, t, kNone});
                }
            }
        }
        for (int32_t fc = 0; fc < 6; ++fc) {
            const CForeignerCity* city = g_GameData.cGetForeignerCityElement()->pcGetForeignerCity(static_cast<EForeignerCity>(fc));
            if (city->IsIncluded(CCity::STAYERS_GENEKI, static_cast<EPerson>(p))) {
                out.push_back({kNone, kNone, fc});
            }
        }
        return out;
    }
    // Tells whether any of the 40 districts holds him as a prisoner, not which one, so a leftover
    // entry in a wrong district is found as well.
    static bool IsDistrictPrisoner(int32_t p) {
        for (int32_t d = 0; d < 40; ++d) {
            if (pcDistrict(d)->IsInPrisoners(static_cast<EPerson>(p))) {
                return true;
            }
        }
        return false;
    }
};

struct SRow {
    const char* pszName;
    // nStart is the location he has before the call and nLocation the one passed to it; kNone as
    // nLocation asks for no particular place.
    int32_t nOld, nNew, nStart, nLocation;
    // The status and location expected afterwards. nStatus differs from nNew where the pair has no
    // transition, as in 0-4, which stays 0.
    int32_t nStatus, nEndLocation;
    SListed listed;
    bool bDistrictPrisoner;
    int32_t nItemStatus;
    // Pairs the callers never ask for may leave the item status out of step with the officer.
    bool bConsistent = true;
};

// All fields keep their default kNone. The table test turns this value into an empty vector.
constexpr SListed kNoList{};
// The second argument is the list type, so City(1, 3) is the undiscovered list of city 1.
constexpr SListed City(int32_t c, int32_t t) { return {c, t, kNone}; }
constexpr SListed Foreign(int32_t fc) { return {kNone, kNone, fc}; }

// Two rows traced: "3-4 captured in a unit" starts at 263 and is passed 263, but a prisoner is
// held in a city, so he ends in city 1, where unit 7 is, as City(1, 1). "3-3 joins a unit" stores
// 263 as his location, yet he stays on the active list of that same city 1.
const SRow kRows[] = {
    // name                                  old new start        L            status loc  listed        dprison item
    {"0-0 only moves", 0, 0, kNone, 3, 0, 3, kNoList, false, 0},
    {"0-1 appears at a given city", 0, 1, kNone, 1, 1, 1, City(1, 3), false, 0},
    {"0-1 appears where he was stored", 0, 1, 1, kNone, 1, 1, City(1, 3), false, 0},
    {"0-3 serves in a city", 0, 3, kNone, 0, 3, 0, City(0, 0), false, 1},
    {"0-3 serves in a foreign city", 0, 3, kNone, kForeignLoc, 3, kForeignLoc, Foreign(2), false, 1},
    {"0-5 dies", 0, 5, 1, kNone, 5, kNone, kNoList, false, 0},
    {"1-1 without location stays", 1, 1, 1, kNone, 1, 1, City(1, 3), false, 0},
    {"1-1 moves city", 1, 1, 1, 0, 1, 0, City(0, 3), false, 0},
    {"1-2 found by a search", 1, 2, 1, 1, 2, 1, City(1, 2), false, 1},
    {"1-3 recruited", 1, 3, 1, 0, 3, 0, City(0, 0), false, 1},
    {"1-5 dies", 1, 5, 1, kNone, 5, kNone, kNoList, false, 0},
    {"2-1 hidden again", 2, 1, 1, kNone, 1, 1, City(1, 3), false, 0},
    {"2-2 wanders", 2, 2, 1, 5, 2, 5, City(5, 2), false, 1},
    {"2-2 without location stays", 2, 2, 1, kNone, 2, 1, City(1, 2), false, 1},
    {"2-3 recruited", 2, 3, 1, 0, 3, 0, City(0, 0), false, 1},
    {"2-5 dies", 2, 5, 1, kNone, 5, kNone, kNoList, false, 1},
    {"3-1 hidden", 3, 1, 0, 1, 1, 1, City(1, 3), false, 0},
    {"3-1 leaves a foreign city", 3, 1, kForeignLoc, 1, 1, 1, City(1, 3), false, 0},
    {"3-2 dismissed where he is", 3, 2, 0, kNone, 2, 0, City(0, 2), false, 1},
    {"3-2 dismissed to a foreign city", 3, 2, 0, kForeignLoc, 2, kForeignLoc, kNoList, false, 1},
    {"3-2 dismissed from a unit", 3, 2, kUnitLoc, kUnitLoc, 2, 1, City(1, 2), false, 1},
    {"3-3 moves", 3, 3, 0, 1, 3, 1, City(1, 0), false, 1},
    {"3-3 without location stays", 3, 3, 0, kNone, 3, 0, City(0, 0), false, 1},
    {"3-3 joins a unit", 3, 3, 1, kUnitLoc, 3, kUnitLoc, City(1, 0), false, 1},
    {"3-4 captured in his city", 3, 4, 0, kNone, 4, 0, City(0, 1), true, 1},
    {"3-4 captured in a unit", 3, 4, kUnitLoc, kUnitLoc, 4, 1, City(1, 1), true, 1},
    {"3-4 captured with an army", 3, 4, kArmyLoc, kArmyLoc, 4, 5, City(5, 1), true, 1},
    {"3-5 dies", 3, 5, 0, kNone, 5, kNone, kNoList, false, 1},
    {"3-5 dies in a unit", 3, 5, kUnitLoc, kNone, 5, kNone, kNoList, false, 1},
    {"4-2 released where held", 4, 2, 0, kNone, 2, 0, City(0, 2), false, 1},
    {"4-2 released to a foreign city", 4, 2, 0, kForeignLoc, 2, kNone, kNoList, false, 1},
    {"4-3 released into service", 4, 3, 0, 5, 3, 5, City(5, 0), false, 1},
    {"4-4 moved prison", 4, 4, 0, 1, 4, 1, City(1, 1), true, 1},
    {"4-4 without location stays", 4, 4, 0, kNone, 4, 0, City(0, 1), true, 1},
    {"4-5 dies", 4, 5, 0, kNone, 5, kNone, kNoList, false, 1},
    {"5-0 back to not yet appeared", 5, 0, kNone, 3, 0, 3, kNoList, false, 0},
    {"5-1 back undiscovered", 5, 1, kNone, 1, 1, 1, City(1, 3), false, 0},
    {"5-2 back free", 5, 2, kNone, 5, 2, 5, City(5, 2), false, 1},
    {"5-3 back serving a foreign city", 5, 3, kNone, kForeignLoc, 3, kForeignLoc, Foreign(2), false, 1},
    {"5-5 clears the location", 5, 5, 3, kNone, 5, kNone, kNoList, false, 1},
    // Pairs without a row: only the finish step acts.
    {"0-2 only the items", 0, 2, 3, 1, 0, 3, kNoList, false, 1, false},
    {"0-4 only the capture turn", 0, 4, 3, 1, 0, 3, kNoList, false, 0},
    {"1-0 only the items", 1, 0, 1, 0, 1, 1, City(1, 3), false, 0},
    {"2-4 only the capture turn", 2, 4, 1, 0, 2, 1, City(1, 2), false, 1},
    {"3-0 only the items", 3, 0, 0, 1, 3, 0, City(0, 0), false, 0, false},
    {"4-1 only the items", 4, 1, 0, 1, 4, 0, City(0, 1), true, 0, false},
    {"5-4 only the capture turn", 5, 4, kNone, 1, 5, kNone, kNoList, false, 1},
    {"6-3 out of play stays", 6, 3, kNone, 0, 6, kNone, kNoList, false, 1},
    {"3-6 no such change", 3, 6, 0, 1, 3, 0, City(0, 0), false, 1},
    {"3-9 no such status", 3, 9, 0, 1, 3, 0, City(0, 0), false, 1},
};

// Each row starts from a fresh Place, so the order of the rows does not matter and a failing row
// does not spoil the next.
TEST_F(MibunTest, TransitionTableKeepsTheRealmConsistent) {
    for (const SRow& row : kRows) {
        SCOPED_TRACE(row.pszName);
        Place(row.nOld, row.nStart);
        // A dead officer with a location is itself a disagreement, and the row "5-5 clears the
        // location" starts exactly so (location 3). The check of the starting state is skipped for
        // it.
        if (row.nOld != kMibunShibou || row.nStart == kNone) {
            ASSERT_TRUE(realm_test::CheckRealm().empty()) << "the fixture itself: " << realm_test::CheckRealm().front();
        }
        // The last argument keeps the governors, so the table is about the officer alone; the
        // choice of governors has its own test.
        quorfunc::ChangeMibun(static_cast<EPerson>(kMibunP), static_cast<EMibun>(row.nNew), static_cast<ELocation>(row.nLocation), 1);
        const CPerson* p = pcPerson(kMibunP);
        EXPECT_EQ(p->eGetMibun(), row.nStatus);
        EXPECT_EQ(p->eGetLocation(), row.nEndLocation);
        const std::vector<SListed> listed = Listed(kMibunP);
        // Without this step a row with kNoList would expect one entry made of kNone values, which
        // an empty search result can never equal.
        const std::vector<SListed> expected =
            row.listed == kNoList ? std::vector<SListed>{} : std::vector<SListed>{row.listed};
        EXPECT_EQ(listed, expected) << "listed in " << (listed.empty() ? "no list" : strListed(listed.front()))
                                    << ", expected " << strListed(row.listed);
        EXPECT_EQ(IsDistrictPrisoner(kMibunP), row.bDistrictPrisoner);
        EXPECT_EQ(pcItem()->eGetStatus(), row.nItemStatus);
        EXPECT_EQ(pcItem()->eGetOwner(), kMibunP) << "a status change never moves an item";
        // Depends on the status asked for, not the one reached: in "0-4 only the capture turn" he
        // stays at status 0 and the turn still becomes 77.
        EXPECT_EQ(p->nGetHihobaku(), row.nNew == kMibunHoryo ? kTurn : 0);
        // The unit and the army are brought into line first; otherwise the realm check would
        // report them in rows that start in unit 7.
        FollowUnitAndArmy();
        // In a row such as 0-2 the item becomes held while he stays at status 0, so the realm
        // check would rightly complain and is left out.
        if (row.bConsistent) {
            EXPECT_REALM_CONSISTENT();
        }
    }
}

// The lists of the other officers are untouched by a change of officer 100.
TEST_F(MibunTest, OtherOfficersKeepTheirPlaces) {
    Place(kMibunZaiya, 1);
    quorfunc::ChangeMibun(static_cast<EPerson>(kMibunP), static_cast<EMibun>(kMibunGeneki), static_cast<ELocation>(1), 1);
    // Officer 2 was alone on this list and keeps index 0; officer 100 is added behind him. City 0
    // still has its two, officers 1 and 3.
    EXPECT_EQ(pcCity(1)->nGetStayerNum(CCity::STAYERS_GENEKI), 2);
    EXPECT_EQ(pcCity(1)->pcGetStayer(CCity::STAYERS_GENEKI, 0)->eGetNumber(), 2);
    EXPECT_EQ(pcCity(1)->pcGetStayer(CCity::STAYERS_GENEKI, 1)->eGetNumber(), kMibunP);
    EXPECT_EQ(pcCity(0)->nGetStayerNum(CCity::STAYERS_GENEKI), 2);
    EXPECT_REALM_CONSISTENT();
}

// keepGovernor 0 re-chooses the governor of a city an officer joins and of one that loses its
// governor; keepGovernor 1 leaves both.
TEST_F(MibunTest, GovernorChoiceFollowsKeepGovernor) {
    struct SCase {
        int32_t nKeep;
        int32_t nGovernor0, nGovernor1;
    };
    // Officer 1 moves from city 0 to city 1. With 0, officer 3 takes over city 0 and officer 1
    // replaces officer 2 in city 1; with 1, city 0 still names officer 1 and city 1 still names
    // officer 2.
    for (const SCase& c : {SCase{0, 3, 1}, SCase{1, 1, 2}}) {
        SCOPED_TRACE(c.nKeep);
        // The first pass leaves officer 1 in city 1 and both governors changed, so the second has
        // to put all three back and rebuild the lists.
        Person(1).Location(0);
        pcCity(0)->SetTaishu(static_cast<EPerson>(1));
        pcCity(1)->SetTaishu(static_cast<EPerson>(2));
        Rebuild();
        quorfunc::ChangeMibun(static_cast<EPerson>(1), static_cast<EMibun>(kMibunGeneki), static_cast<ELocation>(1), c.nKeep);
        EXPECT_EQ(pcCity(0)->eGetTaishu(), c.nGovernor0);
        EXPECT_EQ(pcCity(1)->eGetTaishu(), c.nGovernor1);
        EXPECT_REALM_CONSISTENT();
    }
}

// The handle form finds an undiscovered officer in his city (keepGovernor 1); a null handle or an
// officer outside the table changes nothing.
TEST_F(MibunTest, HandleFormAndMissingOfficers) {
    Place(kMibunMihakken, 1);
    pcCity(1)->SetTaishu(static_cast<EPerson>(2));
    // Each of these two calls lacks one handle, and he has to be still undiscovered after both.
    quorfunc::ChangeMibun(nullptr, static_cast<EMibun>(kMibunZaiya), pcCity(1));
    quorfunc::ChangeMibun(pcPerson(kMibunP), static_cast<EMibun>(kMibunZaiya), nullptr);
    EXPECT_EQ(pcPerson(kMibunP)->eGetMibun(), kMibunMihakken);

    quorfunc::ChangeMibun(pcPerson(kMibunP), static_cast<EMibun>(kMibunGeneki), pcCity(1));
    EXPECT_EQ(pcPerson(kMibunP)->eGetMibun(), kMibunGeneki);
    EXPECT_TRUE(pcCity(1)->IsIncluded(CCity::STAYERS_GENEKI, static_cast<EPerson>(kMibunP)));
    // Officer 100 joins officer 2 in city 1, and the city's governor stays as set above.
    EXPECT_EQ(pcCity(1)->eGetTaishu(), 2) << "the handle form keeps the governor";
    EXPECT_EQ(pcItem()->eGetStatus(), ITEM_STATUS_HELD);

    // Below the table, just past its last officer 1499, and far past it. The calls ask for a death
    // with a new choice of governors, so an effect on some other record would show in the realm
    // check.
    for (int32_t p : {-1, 1500, 40000}) {
        quorfunc::ChangeMibun(static_cast<EPerson>(p), static_cast<EMibun>(kMibunShibou), static_cast<ELocation>(kNone), 0);
    }
    EXPECT_REALM_CONSISTENT();
}

// Only the named items he owns follow his status, wherever they lie in the table: items of the
// officers numbered next to him, of the first and the last officer, of none, and his own nameless
// ones keep theirs.
TEST_F(MibunTest, OnlyHisNamedItemsFollowHisStatus) {
    // Comes before the loop because Place sets the status of item 10, which the loop then
    // overwrites with the rest.
    Place(kMibunGeneki, 1);
    CItemElement* items = g_GameData.cGetItemElement();
    const int32_t owners[] = {kMibunP, kMibunP - 1, kMibunP + 1, 0, 1499, kMibunP, kNone};
    // The owner repeats every 7 items and the missing name every 5, so the two patterns drift
    // against each other. Item 5 is his and named (5 % 7 = 5, 5 % 5 = 0); item 3 is nameless and
    // belongs to officer 0.
    const auto isHis = [&](uint32_t i) { return owners[i % std::size(owners)] == kMibunP && i % 5 != 3; };
    for (uint32_t i = 0; i < CItemElement::kCapacity; ++i) {
        // A first name byte of 0 makes the item nameless.
        items->pGetRecord(i)->pbyGet<SItemSaveData::kName>()[0] = i % 5 == 3 ? 0 : 'K';
        CItem* item = items->pcGetItem(static_cast<EItem>(i));
        item->SetOwner(static_cast<EPerson>(owners[i % std::size(owners)]));
        // Neither change in this test gives this status, so an item that still has it was not
        // touched.
        item->SetStatus(ITEM_STATUS_LOST);
    }
    struct SCase {
        int32_t nMibun;
        EItemStatus eStatus;
    };
    // The same officer goes through both changes in turn, from serving to free and then to
    // undiscovered, so his items turn from lost to held and from held to hidden.
    for (const SCase& c : {SCase{kMibunZaiya, ITEM_STATUS_HELD}, SCase{kMibunMihakken, ITEM_STATUS_HIDDEN}}) {
        quorfunc::ChangeMibun(static_cast<EPerson>(kMibunP), static_cast<EMibun>(c.nMibun), static_cast<ELocation>(1), 1);
        for (uint32_t i = 0; i < CItemElement::kCapacity; ++i) {
            EXPECT_EQ(items->pcGetItem(static_cast<EItem>(i))->eGetStatus(), isHis(i) ? c.eStatus : ITEM_STATUS_LOST)
                << "item " << i << " after status " << c.nMibun;
        }
    }
}

// Clamps: a location past 2,304 is stored as 2,304; the capture turn is held to 0..32,767.
TEST_F(MibunTest, StoredValuesAreClamped) {
    Place(kMibunMitoujou, kNone);
    // Status 0 to 0 just stores the location, which makes it a direct way to see the limit: 5000
    // comes back as 2304.
    quorfunc::ChangeMibun(static_cast<EPerson>(kMibunP), static_cast<EMibun>(0), static_cast<ELocation>(5000), 1);
    EXPECT_EQ(pcPerson(kMibunP)->eGetLocation(), 2304);

    Place(kMibunHoryo, 0);
    // Writes the turn field itself to get a negative turn. The capture below would store -5 and
    // has to store 0.
    g_GameData.pGetGameBlock()->Set<SGameBlock::kTurn>(-5);
    quorfunc::ChangeMibun(static_cast<EPerson>(kMibunP), static_cast<EMibun>(kMibunHoryo), static_cast<ELocation>(kNone), 1);
    EXPECT_EQ(pcPerson(kMibunP)->nGetHihobaku(), 0);
}

// Releasing one prisoner leaves the other prisoners of the district and the city listed.
TEST_F(MibunTest, PrisonersOfOtherOfficersStayListed) {
    Place(kMibunHoryo, 0);
    // Officer 21 is added after Place has built the lists, so both list steps are repeated to get
    // him into the prisoner lists of district 0 and city 0.
    Person(21).Mibun(kMibunHoryo).District(0).Location(0);
    Rebuild();
    realm_test::ListStayersAsLoaded();
    quorfunc::ChangeMibun(static_cast<EPerson>(kMibunP), static_cast<EMibun>(kMibunGeneki), static_cast<ELocation>(0), 1);
    EXPECT_TRUE(pcDistrict(0)->IsInPrisoners(static_cast<EPerson>(21)));
    EXPECT_FALSE(pcDistrict(0)->IsInPrisoners(static_cast<EPerson>(kMibunP)));
    EXPECT_TRUE(pcCity(0)->IsIncluded(CCity::STAYERS_HORYO, static_cast<EPerson>(21)));
    EXPECT_REALM_CONSISTENT();
}

TEST(MibunText, StatusTexts) {
    // Statuses 0 to 5 have a text of their own; the codes outside that range, 6, -1 and 255, share
    // one answer.
    const std::vector<std::pair<int32_t, std::string>> cases = {
        {0, "\x96\xa2\x93\x6f\x8f\xea"}, {1, "\x96\xa2\x94\xad\x8c\xa9"}, {2, "\x8d\xdd\x96\xec"},
        {3, "\x88\xea\x94\xca"},         {4, "\x95\xdf\x97\xb8"},         {5, "\x8e\x80\x96\x53"},
        {6, ""},                         {-1, ""},                        {255, ""},
    };
    for (const auto& [mibun, text] : cases) {
        EXPECT_EQ(str::strGetMibun(static_cast<EMibun>(mibun)), text) << mibun;
    }
}

// The realm check itself finds the disagreements it is meant to find.
TEST_F(MibunTest, RealmCheckReportsDisagreements) {
    struct SCase {
        const char* pszName;
        // A plain function pointer, so the lambdas cannot capture. They reach the realm through
        // static helpers such as pcPerson and pcCity.
        void (*pfnBreak)();
        const char* pszExpected;
    };
    const SCase cases[] = {
        {"officer not listed", [] { pcCity(0)->RemoveStayer(CCity::STAYERS_GENEKI, static_cast<EPerson>(3), 0); },
         "officer 3 (status 3, location 0, district 0) is missing from the active-duty list of city 0"},
        {"officer in two cities",
         [] {
             // AddStayer refuses doubles within one city, so the second entry sits in another city.
             pcCity(5)->AddStayer(CCity::STAYERS_GENEKI, static_cast<EPerson>(3));
         },
         "stands in 2 lists"},
        {"wrong list for his status",
         [] { pcPerson(3)->pGetRecord()->Set<SPersonSaveData::kMibun>(kMibunZaiya); },
         "city 0 active-duty list holds officer 3 (status 2, location 0, district 0), whose status belongs elsewhere"},
        {"dead with a location", [] { pcPerson(3)->pGetRecord()->Set<SPersonSaveData::kMibun>(kMibunShibou); },
         "is dead but has a location"},
        {"prisoner not in district list",
         [] {
             // The city's lists are moved along with the status, so that the district's prisoner
             // list is the part that lacks him.
             pcPerson(3)->pGetRecord()->Set<SPersonSaveData::kMibun>(kMibunHoryo);
             pcCity(0)->RemoveStayer(CCity::STAYERS_GENEKI, static_cast<EPerson>(3), 0);
             pcCity(0)->AddStayer(CCity::STAYERS_HORYO, static_cast<EPerson>(3));
         },
         "is missing from the prisoner list of his district"},
        {"item status against owner", [] { pcItem()->SetStatus(ITEM_STATUS_LOST); },
         "status does not agree with its owner"},
        {"item with owner and force", [] { pcItem()->SetForce(static_cast<EForce>(2)); },
         "held by an officer but also names a force or city"},
        {"unit names an officer elsewhere",
         [] {
             SActionUnitSaveData* u = pcUnit()->pGetRecord();
             u->Set<SActionUnitSaveData::kCommand>(2);
             // Uses slot 1, since Place manages slot 0. Officer 3 is in city 0, so the unit names
             // someone who is not in it.
             u->SetAt<SActionUnitSaveData::kPerson>(1, 3);
         },
         "action unit 7 names officer 3"},
        {"officer in a unit that does not name him", [] { pcPerson(3)->pGetRecord()->Set<SPersonSaveData::kLocation>(kUnitLoc); },
         "is located in an action unit that does not name him"},
        {"city not in its district's list", [] { pcDistrict(0)->RemoveManagingCities(static_cast<ECity>(1)); },
         "city 1 is missing from district 0 city list"},
        {"district not in its force's list", [] { pcForce(1)->RemoveManagingDistricts(static_cast<EDistrict>(1)); },
         "district 1 is missing from force 1 district list"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        // Undoes what Place does not reset: officer 3's status and location, the item's force and
        // slot 1 of the unit. It has to come before Place, which rebuilds the lists from these
        // records.
        Person(3).Mibun(kMibunGeneki).Location(0);
        pcItem()->SetForce(static_cast<EForce>(kNone));
        pcUnit()->pGetRecord()->SetAt<SActionUnitSaveData::kPerson>(1, kNone);
        Place(kMibunGeneki, 0);
        // An empty report here shows that the earlier damage is gone and that later problems come
        // from this case.
        ASSERT_TRUE(realm_test::CheckRealm().empty());
        c.pfnBreak();
        const std::vector<std::string> problems = realm_test::CheckRealm();
        bool found = false;
        for (const std::string& line : problems) {
            // One kind of damage can produce several lines, so it is enough that one of them
            // contains the expected words.
            found = found || line.find(c.pszExpected) != std::string::npos;
        }
        EXPECT_TRUE(found) << "expected \"" << c.pszExpected << "\" among " << problems.size() << " problems"
                           << (problems.empty() ? std::string() : ", first: " + problems.front());
    }
}

}  // namespace
}  // namespace mibun_test
