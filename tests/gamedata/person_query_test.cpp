// The officer's location, allegiance, family and list-status queries and his own troop unit, over a
// small realm with an action unit of each kind, armies of the realm and of a foreign force, and a
// foreign army.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "game_data_fixture.h"

namespace person_query_test {

namespace {

using gd_test::CGameDataTest;
using S = SPersonSaveData;

// Raw fields of the foreign-tribe records the fixture fills.
constexpr SRawField kTribeHomeCity = RawI8(330);
// The constants are offsets and bit positions into the raw bytes, so they must agree with the
// layout the game's own accessors read. The signed form matters wherever the fixture stores -1 for
// none.
constexpr SRawField kForeignerCityMayor = RawSignedBits(144, 24, 13);
constexpr SRawField kForeignerDistrictForce = RawSignedBits(0, 24, 18);
constexpr SRawField kForeignerDistrictRuler = RawSignedBits(0, 17, 6);
constexpr SRawField kForeignerForceSovereign = RawSignedBits(0, 24, 13);
constexpr SRawField kForeignerForceTribe = RawSignedBits(172, 4, 1);
constexpr SRawField kForeignerGunzeiLeader = RawSignedBits(0, 15, 4);

// Runs after the records are filled, in the game data's own table order. The order is part of the
// contract: the officers rebuild their item chains on links the item table must have cleared
// before.
void BindAll() {
    CElement* order[CGameData::kTableNum];
    g_GameData.GetInitializeOrder(order);
    for (CElement* table : order) {
        table->Initialize();
    }
}

// The command and the return flag decide together which of the two cities counts as the unit's
// effective place, so every unit the fixture makes sets all four fields.
void SetUnit(int32_t u, int32_t command, int32_t city, int32_t target, bool returning) {
    SActionUnitSaveData* r = g_GameData.cGetActionUnitElement()->pGetRecord(static_cast<uint32_t>(u));
    r->Set<SActionUnitSaveData::kCommand>(command);
    r->Set<SActionUnitSaveData::kCity>(city);
    r->Set<SActionUnitSaveData::kTarget>(target);
    r->Set<SActionUnitSaveData::kReturn>(returning ? 1 : 0);
}

// The foreign district is what makes an army foreign. With -1 the army belongs to the realm and
// its own city counts; otherwise the district leads on to a force, a tribe and that tribe's home
// city.
void SetArmy(int32_t g, int32_t leader, int32_t city, int32_t foreignerDistrict) {
    SGunzeiSaveData* r = g_GameData.cGetGunzeiElement()->pGetRecord(static_cast<uint32_t>(g));
    r->Set<SGunzeiSaveData::kLeader>(leader);
    r->Set<SGunzeiSaveData::kCity>(city);
    r->Set<SGunzeiSaveData::kForeignerDistrict>(foreignerDistrict);
}

// Force 2 (sovereign 10, the player's) with district 3 (ruler 11) holding city 5 (governor 12).
// Foreign district 1 of foreign force 2 (sovereign 30, tribe 3, home city 4), ruled by 31; foreign
// city 0 with mayor 32; tribe 1 with home city 5; foreign district 0 empty.
class CPersonQueryTest : public CGameDataTest {
protected:
    // Fills the records first and binds the tables last. The numbers along one chain of references
    // differ on purpose (district 1, force 2, tribe 3, city 4), so a query that mixes up two
    // indices gives a visibly wrong answer.
    void SetUp() override {
        CGameDataTest::SetUp();
        gd_test::SetForce(g_GameData, 2, 10, true);
        gd_test::SetDistrict(g_GameData, 3, 2);
        g_GameData.cGetDistrictElement()->pGetRecord(3)->Set<SDistrictSaveData::kRuler>(11);
        gd_test::SetCity(g_GameData, 5, 3, 12);
        gd_test::SetCity(g_GameData, 6, 3);

        // Six foreign tribes count as loaded, which matches the six slots filled with none below.
        g_GameData.cGetForeignerElement()->SetLoadedCount(6);
        for (uint32_t i = 0; i < 6; ++i) {
            // None has to be written explicitly, because 0 is a valid number: a zeroed district
            // would belong to foreign force 0 instead of being empty.
            g_GameData.cGetForeignerDistrictElement()->pGetRecord(i)->Set<kForeignerDistrictForce>(-1);
            g_GameData.cGetForeignerForceElement()->pGetRecord(i)->Set<kForeignerForceSovereign>(-1);
            g_GameData.cGetForeignerElement()->pGetRecord(i)->Set<kTribeHomeCity>(-1);
            g_GameData.cGetForeignerGunzeiElement()->pGetRecord(i)->Set<kForeignerGunzeiLeader>(-1);
        }
        // First link of the foreign chain. District 1 names force 2, and both the allegiance
        // queries and the place of army 5 are resolved through it.
        SForeignerDistrictSaveData* fd = g_GameData.cGetForeignerDistrictElement()->pGetRecord(1);
        fd->Set<kForeignerDistrictForce>(2);
        fd->Set<kForeignerDistrictRuler>(31);
        g_GameData.cGetForeignerForceElement()->pGetRecord(2)->Set<kForeignerForceSovereign>(30);
        // The tribe sits in the force's second record, not in the one that holds the sovereign, so
        // a force is complete only when both are filled.
        g_GameData.cGetForeignerForceElement()->pGetRecord2(2)->Set<kForeignerForceTribe>(3);
        g_GameData.cGetForeignerElement()->pGetRecord(3)->Set<kTribeHomeCity>(4);
        // Tribe 1 is the one the two foreign armies below belong to, so an officer in foreign army
        // 2 is placed in foreign city 5.
        g_GameData.cGetForeignerElement()->pGetRecord(1)->Set<kTribeHomeCity>(5);
        g_GameData.cGetForeignerElement()->pGetRecord(0)->Set<kTribeHomeCity>(9);  // out of range
        g_GameData.cGetForeignerCityElement()->pGetRecord(0)->Set<kForeignerCityMayor>(32);

        // Units 7 to 11 separate the rules for the effective city: a move counts as its target, a
        // transport as its target on the way out and as its own city on the way back, and a city
        // number off the map as no city.
        SetUnit(7, 12, 5, 20, false);  // moving to city 20
        SetUnit(8, 11, 6, 21, false);  // transport under way to city 21
        SetUnit(9, 11, 6, 22, true);   // transport returning
        SetUnit(10, 3, 50, 23, false);  // production, city field out of the map
        SetUnit(11, 12, 6, 24, true);  // moving, whatever the flag

        // Every army slot is emptied first, so that the four filled below are the only ones with a
        // leader, a city or a foreign district.
        for (uint32_t g = 0; g < CGunzeiElement::kCapacity; ++g) {
            SetArmy(static_cast<int32_t>(g), -1, -1, -1);
        }
        SetArmy(4, 40, 8, -1);  // an army of the realm
        SetArmy(5, 41, 9, 1);   // the army of foreign force 2
        SetArmy(6, -1, 9, 1);   // foreign force's army slot without commander
        SetArmy(7, 42, 9, 0);   // foreign district 0 is empty: no foreign force
        // Foreign army 2 has a commander and foreign army 3 has none, though both are of tribe 1.
        // The pair shows that the commander, and not the tribe, makes the army resolve to a city.
        SForeignerGunzeiSaveData* fg = g_GameData.cGetForeignerGunzeiElement()->pGetRecord(2);
        fg->Set<kForeignerGunzeiLeader>(43);
        fg->aby[0] = 1;  // tribe 1
        SForeignerGunzeiSaveData* fg3 = g_GameData.cGetForeignerGunzeiElement()->pGetRecord(3);
        fg3->aby[0] = 1;  // tribe 1, no commander
        // Must stay the last step, so that the tables are bound over the finished records.
        BindAll();
    }

    static CPerson* Person(int32_t p) { return g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p)); }
};

// One location field encodes five kinds of place by range: 0 to 39 a city, 64 to 69 a foreign
// city, from 256 an action unit, from 2048 an army and from 2100 a foreign army. The rows 40 and
// 70 lie just past a range and must name no place at all.
TEST_F(CPersonQueryTest, LocationQueriesByCode) {
    const struct {
        int32_t nCode;
        int32_t nCity;
        int32_t nForeignerCity;
        int32_t nJissitsu;
        int32_t nForeignerGunzei;
        bool bUnit;
        bool bArmy;
        bool bForeignerCity;
    } cases[] = {
        {-1, -1, -1, -1, -1, false, false, false},
        {0, 0, -1, 0, -1, false, false, false},
        {39, 39, -1, 39, -1, false, false, false},
        {40, -1, -1, -1, -1, false, false, false},
        {64, -1, 0, -1, -1, false, false, true},
        {69, -1, 5, -1, -1, false, false, true},
        {70, -1, -1, -1, -1, false, false, false},
        {256 + 7, 5, -1, 20, -1, true, false, false},
        {256 + 8, 6, -1, 21, -1, true, false, false},
        {256 + 9, 6, -1, 6, -1, true, false, false},
        {256 + 10, -1, -1, -1, -1, true, false, false},
        {256 + 11, 6, -1, 24, -1, true, false, false},
        {2048 + 4, 8, -1, 8, -1, false, true, false},
        {2048 + 5, -1, 4, -1, -1, false, true, false},
        {2048 + 6, -1, -1, -1, -1, false, true, false},
        {2048 + 7, 9, -1, 9, -1, false, true, false},
        {2100 + 2, -1, 5, -1, 2, false, false, false},
        {2100 + 3, -1, -1, -1, 3, false, false, false},
        {2100 + 6, -1, -1, -1, -1, false, false, false},
    };
    // One officer serves for all rows. Only his location changes, so whatever differs between the
    // answers comes from the code alone.
    CPerson* p = Person(100);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nCode);
        // Written straight into the record, past the setters and without binding again: the
        // queries decode the stored code on each call.
        p->pGetRecord()->Set<S::kLocation>(c.nCode);
        // For a unit this is the city in its own city field. Code 263 is unit 7, which gives city
        // 5 although the unit is bound for city 20. An army of a foreign force gives none, even
        // though army 5 has city 9 in its record.
        EXPECT_EQ(p->eGetLocationCity(), c.nCity);
        // Both sides go through the same table lookup, so the row also holds for -1, whatever the
        // table returns for it.
        EXPECT_EQ(p->pGetLocationCity(), g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(c.nCity)));
        // Also answers for officers in armies. Code 2053 is army 5, of foreign district 1, whose
        // force 2 has tribe 3 with home city 4. Army 6 takes the same path but has no commander,
        // so it gives -1.
        EXPECT_EQ(p->eGetLocationForeignerCity(), c.nForeignerCity);
        // The effective city follows the unit's errand. Unit 8 gives its target 21, unit 9 is
        // returning and gives its own city 6, and unit 11 is a move, so its return flag is ignored
        // and it gives 24.
        EXPECT_EQ(p->eGetJissitsuLocationCity(), c.nJissitsu);
        // The index comes from the code alone: 2103 gives foreign army 3 although it has no
        // commander. Code 2106 is past the last of the six and gives none.
        EXPECT_EQ(p->eGetLocationForeignerGunzei(), c.nForeignerGunzei);
        // The unit is found even when its city is not: unit 10 has city 50, off the map, yet the
        // pointer is set.
        EXPECT_EQ(p->pGetLocationActionUnit() != nullptr, c.bUnit);
        EXPECT_EQ(p->pGetLocationGunzei() != nullptr, c.bArmy);
        // Set only when the code itself names a foreign city. An officer in army 5 has foreign
        // city 4 by number but no pointer here, so the two queries are not interchangeable.
        EXPECT_EQ(p->pGetLocationForeignerCity() != nullptr, c.bForeignerCity);
        EXPECT_EQ(p->pGetLocationForeignerGunzei() != nullptr, c.nForeignerGunzei != -1);
    }
}

// Officers 10 to 14 share realm district 3 and differ by post and place, 30 to 32 share foreign
// district 1, and 33 and 34 belong to no force. The displayed rank goes by the highest post:
// sovereign 0, ruler 1, mayor 2, others 3.
TEST_F(CPersonQueryTest, AllegianceAndListStatus) {
    gd_test::SetPerson(g_GameData, 10, 3, 3, 5);
    gd_test::SetPerson(g_GameData, 11, 3, 3, 6);
    gd_test::SetPerson(g_GameData, 12, 3, 3, 5);
    gd_test::SetPerson(g_GameData, 13, 3, 3, 256 + 7);
    gd_test::SetPerson(g_GameData, 14, 3, 3, 6);
    // The helper returns the record, which lets the foreign district be set in the same statement.
    // The realm district is -1 for these officers, so their force can come only from the foreign
    // side.
    gd_test::SetPerson(g_GameData, 30, 3, -1, 2048 + 5)->Set<S::kForeignerDistrict>(1);
    gd_test::SetPerson(g_GameData, 31, 3, -1, -1)->Set<S::kForeignerDistrict>(1);
    gd_test::SetPerson(g_GameData, 32, 3, -1, 64)->Set<S::kForeignerDistrict>(1);
    gd_test::SetPerson(g_GameData, 33, 3, -1, 64);  // the mayor's number is 32, not his
    gd_test::SetPerson(g_GameData, 34, 3, 7, 5);    // an empty district slot

    const struct {
        int32_t nPerson;
        int32_t nForce;
        int32_t nForeignerForce;
        int32_t nSovereign;
        int32_t nRuler;
        bool bSovereign;
        bool bRuler;
        bool bMayor;
        bool bPlayers;
        int32_t nDisp;
    } cases[] = {
        {10, 2, -1, 10, 11, true, false, false, true, 0},
        {11, 2, -1, 10, 11, false, true, false, true, 1},
        {12, 2, -1, 10, 11, false, false, true, true, 2},
        {13, 2, -1, 10, 11, false, false, false, true, 3},  // in a unit standing in city 5
        {14, 2, -1, 10, 11, false, false, false, true, 3},
        {30, -1, 2, -1, -1, true, false, false, false, 0},
        {31, -1, 2, -1, -1, false, true, false, false, 1},
        {32, -1, 2, -1, -1, false, false, true, false, 2},
        {33, -1, -1, -1, -1, false, false, false, false, 3},
        {34, -1, -1, -1, -1, false, false, false, false, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nPerson);
        // The officers were placed after the tables had been bound. The answers still follow,
        // because allegiance is worked out from the records on each call.
        const CPerson* p = Person(c.nPerson);
        // The realm force goes from the officer's district to the district's force. Officer 34 is
        // in district 7, which the fixture leaves empty, and so gets -1.
        EXPECT_EQ(p->eGetForce(), c.nForce);
        EXPECT_EQ(p->eForceHantei(), c.nForce);
        EXPECT_EQ(p->eGetForeignerForce(), c.nForeignerForce);
        // Gives the sovereign of the realm side only. Officer 30 heads a foreign force, so this
        // gives -1 for him while the test for being a sovereign is true.
        EXPECT_EQ(p->eGetSovereign(), c.nSovereign);
        EXPECT_EQ(p->eGetRuler(), c.nRuler);
        EXPECT_EQ(p->IsSovereign(), c.bSovereign);
        EXPECT_EQ(p->IsDistrictRuler(), c.bRuler);
        // Being in the city is not enough. Officers 14 and 33 hold no governor's or mayor's post,
        // and officer 33 even stands in the city whose mayor is 32.
        EXPECT_EQ(p->IsCityMayor(), c.bMayor);
        EXPECT_EQ(p->IsPlayers(), c.bPlayers);
        EXPECT_EQ(p->IsUserForce(), c.bPlayers);
        EXPECT_FALSE(p->IsUserDistrict());  // district 3 is not ruled by the sovereign
        EXPECT_EQ(p->HanteiDispMibun(), c.nDisp);
    }
    // The sovereign ruling district 3 himself makes it the player's own district.
    g_GameData.cGetDistrictElement()->pGetRecord(3)->Set<SDistrictSaveData::kRuler>(10);
    // District 3 now has officer 10 both as its ruler and as its force's sovereign. Officer 14
    // himself is unchanged; the answer turns on his district's record.
    EXPECT_TRUE(Person(14)->IsUserDistrict());

    // Statuses other than serving, whatever posts he holds.
    const int32_t statuses[][2] = {{4, 4}, {2, 5}, {1, 6}, {0, 7}, {5, 8}, {6, 9}, {7, 9}, {-1, 9}};
    // Pairs of a stored status and the expected display value. Officer 10 is a sovereign, so with
    // status 3 he would show 0; any other status wins over the post, and 6, 7 and -1 share the
    // last value.
    for (const auto& s : statuses) {
        Person(10)->pGetRecord()->Set<S::kMibun>(s[0]);
        EXPECT_EQ(Person(10)->HanteiDispMibun(), s[1]) << s[0];
    }
}

// The rows at 1299 and 1300 pin the limit, and 1300 fails even with the serving status 3. Below
// the limit only 0 (unappeared) and 5 (dead) are refused; free or captive-like statuses are not
// told apart here.
TEST_F(CPersonQueryTest, ExistingMeansBelow1300NeitherDeadNorUnappeared) {
    const struct {
        int32_t nPerson;
        int32_t nMibun;
        bool bExisting;
    } cases[] = {{0, 3, true}, {1299, 2, true}, {1300, 3, false}, {1499, 3, false}, {5, 0, false},
                 {6, 5, false}, {7, 1, true},   {8, 4, true},     {9, 6, true}};
    for (const auto& c : cases) {
        gd_test::SetPerson(g_GameData, c.nPerson, c.nMibun);
        EXPECT_EQ(Person(c.nPerson)->IsExisting(), c.bExisting) << c.nPerson;
    }
}

TEST_F(CPersonQueryTest, FamilyAndRelationQueries) {
    // Makes an officer with all his relations stated. The list slots are set to -1 because a
    // leftover 0 would count as a relation to officer 0.
    auto family = [](int32_t p, int32_t father, int32_t mother, int32_t sworn, int32_t blood) {
        SPersonSaveData* r = gd_test::SetPerson(g_GameData, p);
        r->Set<S::kFather>(father);
        r->Set<S::kMother>(mother);
        r->Set<S::kBrotherInLaw>(sworn);
        r->Set<S::kBloodRelation>(blood);
        for (uint32_t i = 0; i < 5; ++i) {
            r->SetAt<S::kFavorites>(i, -1);
            r->SetAt<S::kHates>(i, -1);
            // There are three mate slots against five favourites and five hates, so the shared
            // loop stops early for the mates.
            if (i < 3) {
                r->SetAt<S::kMatePerson>(i, -1);
            }
        }
        return r;
    };
    // Officers 50 and 51 share father 60, while 50 and 52 share only mother 61. 51 and 52 have no
    // parent in common, so being a sibling does not carry over from one pair to the next.
    family(50, 60, 61, 7, 3);
    family(51, 60, -1, 7, 3);
    family(52, -1, 61, -1, -1);
    family(53, -1, -1, -1, -1);
    family(54, -1, -1, -1, -1);
    // The mate goes in the last of the three slots, so the query has to look through the whole
    // list. Officer 61 does not name 60 in return.
    family(60, -1, -1, -1, 3)->SetAt<S::kMatePerson>(2, 61);
    family(61, -1, -1, -1, 4);
    SPersonSaveData* liked = family(62, -1, -1, -1, -1);
    // Again the last slot, with the other entries at -1, so a search that stops early would miss
    // officer 50.
    liked->SetAt<S::kFavorites>(4, 50);
    liked->SetAt<S::kHates>(0, 51);
    liked->SetAt<S::kFavorites>(0, 1500);  // a stored number outside the table

    const struct {
        const char* pszQuery;
        int32_t nSelf;
        int32_t nOther;
        bool bResult;
    } cases[] = {
        {"IsParent", 50, 60, true},      {"IsParent", 50, 61, true},       {"IsParent", 60, 50, false},
        {"IsParent", 53, -1, false},     {"IsOyako", 60, 50, true},        {"IsOyako", 50, 60, true},
        {"IsOyako", 50, 51, false},      {"IsSameFather", 50, 51, true},   {"IsSameFather", 50, 52, false},
        {"IsSameFather", 53, 54, false}, {"IsKyoudai", 50, 52, true},      {"IsKyoudai", 51, 52, false},
        {"IsKyoudai", 53, 54, false},    {"IsGikyoudai", 50, 51, true},    {"IsGikyoudai", 52, 53, false},
        {"IsSameBloodRelation", 50, 60, true}, {"IsSameBloodRelation", 53, 54, false},
        {"IsSameBloodRelation", 50, 61, false}, {"IsHaiguusha", 60, 61, true}, {"IsHaiguusha", 61, 60, false},
        {"IsHaiguusha", 53, -1, false},  {"IsFavorite", 62, 50, true},     {"IsFavorite", 62, 51, false},
        {"IsFavorite", 62, -1, false},   {"IsFavorite", 62, 1500, false},  {"IsHate", 62, 51, true},
        {"IsHate", 62, -1, false},       {"IsKyoudai", 50, 1500, false},   {"IsParent", 50, 1 << 30, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pszQuery) + " " + std::to_string(c.nSelf) + " " + std::to_string(c.nOther));
        const CPerson* p = Person(c.nSelf);
        const EPerson other = static_cast<EPerson>(c.nOther);
        const std::string q = c.pszQuery;
        bool result = false;
        // Asks whether the other officer is this one's father or mother, so it has a direction: 50
        // with 60 is true, 60 with 50 is false. A parent of -1 never matches a question about -1.
        if (q == "IsParent") result = p->IsParent(other);
        // The same relation read both ways, so 50 with 60 and 60 with 50 are both true. Siblings
        // do not count.
        if (q == "IsOyako") result = p->IsOyako(other);
        // Two unknown fathers are not the same father: 53 and 54 both hold -1 and the answer is
        // false. The mother is not looked at, so 50 and 52 fail.
        if (q == "IsSameFather") result = p->IsSameFather(other);
        // One shared parent is enough, and 50 with 52 passes through mother 61 alone. The number
        // 1500 is past the officer table and has to give false.
        if (q == "IsKyoudai") result = p->IsKyoudai(other);
        // Compares the two stored values: 50 and 51 both hold 7. The value -1 on both sides, as
        // for 52 and 53, does not make a bond.
        if (q == "IsGikyoudai") result = p->IsGikyoudai(other);
        if (q == "IsSameBloodRelation") result = p->IsSameBloodRelation(other);
        // Searches only this officer's own list, so the tie is one-way here: 60 lists 61, but 61
        // lists no one.
        if (q == "IsHaiguusha") result = p->IsHaiguusha(other);
        // The empty slots hold -1 and one slot holds 1500, yet asking for either number gives
        // false. A match counts only for a number inside the officer table.
        if (q == "IsFavorite") result = p->IsFavorite(other);
        if (q == "IsHate") result = p->IsHate(other);
        EXPECT_EQ(result, c.bResult);
    }

    // Plans held.
    Person(53)->SetHisaku(4, static_cast<EHisaku>(33));
    // The plan was put in slot 4, the last one, so the search has to cover all five slots.
    EXPECT_TRUE(Person(53)->IsHisaku(static_cast<EHisaku>(33)));
    EXPECT_FALSE(Person(53)->IsHisaku(static_cast<EHisaku>(34)));

    // Children not yet appeared: only officers below 1300 count.
    EXPECT_FALSE(Person(60)->IsExistMitoujouChildren());
    // Officer 50 becomes unappeared, which turns the answer for both of his parents, 60 and 61,
    // from false to true. Officer 51 shares his father but is no parent, so nothing changes for
    // him.
    g_GameData.cGetPersonElement()->pGetRecord(50)->Set<S::kMibun>(0);
    EXPECT_TRUE(Person(60)->IsExistMitoujouChildren());
    EXPECT_TRUE(Person(61)->IsExistMitoujouChildren());
    EXPECT_FALSE(Person(51)->IsExistMitoujouChildren());
    // Puts officer 50 back to serving, so that the next two checks depend only on the children of
    // officer 51.
    g_GameData.cGetPersonElement()->pGetRecord(50)->Set<S::kMibun>(3);
    // Child 1300 is unappeared but outside the range that counts; child 1299 just below is the
    // last that does.
    family(1300, 51, -1, -1, -1)->Set<S::kMibun>(0);
    EXPECT_FALSE(Person(51)->IsExistMitoujouChildren());
    family(1299, 51, -1, -1, -1)->Set<S::kMibun>(0);
    EXPECT_TRUE(Person(51)->IsExistMitoujouChildren());
}

// The rows cover both ends: the arm is held to 0..17, the soldiers to 0..30000 and the last value
// to 0..6 with -1 kept as none. So -2 becomes 0 there, while -1 stays.
TEST_F(CPersonQueryTest, MakeButaiFillsHisOwnUnitWithClampedValues) {
    const struct {
        int32_t nHeika;
        int32_t nSoldiers;
        int32_t nHeisou;
        int32_t nOutHeika;
        int32_t nOutSoldiers;
        int32_t nOutHeisou;
    } cases[] = {
        {5, 1200, 2, 5, 1200, 2},  {25, 40000, 9, 17, 30000, 6}, {-3, -10, -1, 0, 0, -1},
        {17, 30000, 6, 17, 30000, 6}, {0, 0, -2, 0, 0, 0},
    };
    gd_test::SetPerson(g_GameData, 20);
    // An officer's own unit has the same index as the officer, so officer 20 fills troop record
    // 20.
    SButaiSaveData* unit = g_GameData.cGetButaiElement()->pGetRecord(20);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nHeika);
        // All bits are set before each call, so a field that was not written reads as -1 or 0xFF
        // and a stray write shows up as a change.
        std::memset(unit->aby, 0xFF, sizeof(unit->aby));
        EXPECT_EQ(Person(20)->MakeButai(static_cast<ECity>(3), static_cast<EHeika>(c.nHeika), c.nSoldiers,
                                        static_cast<EHeisou>(c.nHeisou), 77),
                  20);
        EXPECT_EQ(unit->nGet<SButaiSaveData::kCommander>(), -1);  // word 0 above the arm is kept
        EXPECT_EQ(unit->nGet<SButaiSaveData::kHeika>(), c.nOutHeika);
        // Words are stored with the high byte first, so byte 3 holds the lowest bits of word 0.
        EXPECT_EQ(unit->aby[3], 0xFF);  // bits 11..0 of word 0 kept
        EXPECT_EQ(unit->nGet<SButaiSaveData::kSoldier>(), c.nOutSoldiers);
        EXPECT_EQ(unit->nGet<SButaiSaveData::kWounded>(), 0);
        EXPECT_EQ(unit->aby[8], 100);
        EXPECT_EQ(unit->nGet<SButaiSaveData::kStatus>(), 0);
        EXPECT_EQ(nGetRawField(unit->aby, RawSignedBits(8, 20, 8)), -2);
        EXPECT_EQ(unit->nGet<SButaiSaveData::kHeisou>(), c.nOutHeisou);
        // Takes the number of soldiers after clamping: with 40000 asked for, equipment and
        // formation get 30000 too.
        EXPECT_EQ(unit->nGet<SButaiSaveData::kEquipment>(), c.nOutSoldiers);
        EXPECT_EQ(unit->aby[14] & 0x0F, 0x0F);  // bits 11..0 of +12 kept
        EXPECT_EQ(unit->aby[15], 0xFF);
        EXPECT_EQ(unit->nGet<SButaiSaveData::kFormationSoldier>(), c.nOutSoldiers);
        EXPECT_EQ(unit->aby[20], 0xFF);  // nothing past +20
    }
    // Dissolving only looks the unit up.
    std::memset(unit->aby, 0x3C, sizeof(unit->aby));
    EXPECT_EQ(Person(20)->DissolveButai(static_cast<ECity>(3)), 20);
    // Every byte still has the fill value, so the call returned the unit's number without writing
    // to the unit.
    for (const uint8_t b : unit->aby) {
        EXPECT_EQ(b, 0x3C);
    }
}

TEST_F(CPersonQueryTest, CityTechnologyNeedsServingRealmOfficerInACity) {
    // Outside the rules' reach the answer is always no: a number past the catalogue, a status other
    // than serving, a foreign district, or no city to stand in.
    SPersonSaveData* r = gd_test::SetPerson(g_GameData, 15, 3, 3, 5);
    // The handle reads the record live, so the changes made through r below take effect without
    // binding again.
    const CPerson* p = Person(15);
    // The officer meets the other conditions here, serving in district 3 and standing in city 5,
    // so the refusal is due to the number alone.
    EXPECT_FALSE(p->IsCityTechEnabled(static_cast<ECityTech>(37)));
    EXPECT_FALSE(p->IsCityTechEnabled(static_cast<ECityTech>(-1)));
    r->Set<S::kMibun>(2);
    EXPECT_FALSE(p->IsCityTechEnabled(static_cast<ECityTech>(0)));
    // Serving again, so that the missing city is the one condition that fails in the last check.
    r->Set<S::kMibun>(3);
    r->Set<S::kLocation>(-1);
    EXPECT_FALSE(p->IsCityTechEnabled(static_cast<ECityTech>(0)));
}

}  // namespace

}  // namespace person_query_test
