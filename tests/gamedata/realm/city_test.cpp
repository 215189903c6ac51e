// Cities: record field positions, ownership, neighbourhood, staying-officer lists, soldiers and arms.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "city_fixture.h"
#include "force_fixture.h"
#include "gamedata/realm/city.h"

namespace {

// Checks CCity and its table from two sides: tests write or read raw record bytes through Record
// and uiWord, and call setters, getters and queries through City, so both views must agree. SetUp
// rebuilds the base fixture and binds the city tables before a test body runs, and the tests then
// share state through g_GameData. Ownership is reached from a city through its district to a
// force, so tests on forces and neighbours set up forces and districts before placing cities.
// Staying-officer lists and the bundan flag live outside the records and are not touched by
// loading a saved image.
class CityTest : public force_test::CForceTest {
protected:
    void SetUp() override {
        force_test::CForceTest::SetUp();
        city_test::BindCityTables();
    }
    // Goes through the bounded lookup, which gives null for -1 and 40, so callers may dereference
    // the result for cities 0 to 39 only.
    static CCity* City(int32_t c) { return g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(c)); }
    // Takes the record slot directly. The cast would turn a negative city into a huge index, so
    // pass 0 to 39.
    static SCitySaveData* Record(int32_t c) { return g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c)); }
    // The big-endian word at offset of city c's record.
    static uint32_t uiWord(int32_t c, uint32_t offset) { return uiLoadBigEndian(Record(c)->aby + offset, 4); }
    // Writes the given cities to the neighbour slots in order and fills the rest of the six with
    // -1. The first loop has no bound of its own, so pass at most six; {-1, 1, 45, 2, 3} fills
    // slots 0 to 4 and leaves slot 5 at -1.
    static void SetNearby(int32_t c, std::initializer_list<int32_t> cities) {
        uint32_t n = 0;
        for (int32_t near : cities) {
            Record(c)->SetAt<SCitySaveData::kNearby>(n++, near);
        }
        // Continues from the n the first loop reached. A slot left at 0 would name city 0 as a
        // neighbour, so unused slots need an explicit -1.
        for (; n < 6; ++n) {
            Record(c)->SetAt<SCitySaveData::kNearby>(n, -1);
        }
    }
};

// Every setter writes exactly its own bits, at the documented place, clamped and sign-correct; the
// getter reads the stored value back.
TEST_F(CityTest, SettersWriteOnlyTheirOwnBitsAtTheDocumentedPlace) {
    // One setter call and the place its value must land: offset is the byte position of a
    // four-byte big-endian word, hi and lo are the inclusive bit numbers in it, with 31 the most
    // significant.
    struct SCase {
        const char* name;
        uint32_t offset;
        uint32_t hi, lo;
        int32_t in;
        int32_t stored;  // the value expected in the field (and from the getter)
        // std::function lets plain member pointers and lambdas share a column; the lambdas are
        // there where an enum cast or a fixed slot index is needed.
        std::function<void(CCity&, int32_t)> set;
        std::function<int32_t(const CCity&)> get;
    };
    // Inputs lie inside, above and below the ranges: 1234567 soldiers are stored as 999999 and -5
    // as 0, while a governor, district, technique slot or barrier keeps -1 as its "none". An
    // offset written as a sum is an array's start plus four bytes per slot, so 60 + 44 is
    // technique slot 11 and 212 + 16 is slot 4 of the second kyouka-jin set.
    const SCase cases[] = {
        {"soldier", 124, 31, 11, 1234567, 999999, &CCity::SetSoldier, &CCity::nGetSoldier},
        {"soldier low", 124, 31, 11, -5, 0, &CCity::SetSoldier, &CCity::nGetSoldier},
        {"wounded", 128, 31, 11, 4321, 4321, &CCity::SetWoundSoldier, &CCity::nGetWoundSoldier},
        {"rams", 128, 10, 0, 700, 500, &CCity::SetShousha, [](const CCity& c) { return c.nGetHeisouNum(static_cast<EHeisou>(0)); }},
        {"catapults", 132, 31, 21, 501, 500, &CCity::SetTouseki, [](const CCity& c) { return c.nGetHeisouNum(static_cast<EHeisou>(1)); }},
        {"heavy armour", 132, 20, 0, 2000000, 999999, &CCity::SetJuusou, [](const CCity& c) { return c.nGetHeisouNum(static_cast<EHeisou>(2)); }},
        {"shields", 136, 31, 11, 777, 777, &CCity::SetOotate, [](const CCity& c) { return c.nGetHeisouNum(static_cast<EHeisou>(3)); }},
        {"kogai", 140, 31, 11, 999999, 999999, &CCity::SetKogai, [](const CCity& c) { return c.nGetHeisouNum(static_cast<EHeisou>(4)); }},
        {"chariots", 144, 31, 11, 12, 12, &CCity::SetSensha, [](const CCity& c) { return c.nGetHeisouNum(static_cast<EHeisou>(5)); }},
        {"crossbows", 148, 31, 11, -1, 0, &CCity::SetRendo, [](const CCity& c) { return c.nGetHeisouNum(static_cast<EHeisou>(6)); }},
        {"public order", 164, 31, 16, 1001, 1000, &CCity::SetSecurity, &CCity::nGetSecurity},
        {"governor", 120, 24, 13, 1499, 1499, [](CCity& c, int32_t v) { c.SetTaishu(static_cast<EPerson>(v)); },
         [](const CCity& c) { return static_cast<int32_t>(c.eGetTaishu()); }},
        {"governor none", 120, 24, 13, -1, -1, [](CCity& c, int32_t v) { c.SetTaishu(static_cast<EPerson>(v)); },
         [](const CCity& c) { return static_cast<int32_t>(c.eGetTaishu()); }},
        {"district", 120, 31, 25, 39, 39, [](CCity& c, int32_t v) { c.SetDistrict(static_cast<EDistrict>(v)); },
         [](const CCity& c) { return static_cast<int32_t>(c.eGetDistrict()); }},
        {"district none", 120, 31, 25, -1, -1, [](CCity& c, int32_t v) { c.SetDistrict(static_cast<EDistrict>(v)); },
         [](const CCity& c) { return static_cast<int32_t>(c.eGetDistrict()); }},
        {"technique slot 11", 60 + 44, 31, 0, 99, 36, [](CCity& c, int32_t v) { c.SetCityTech(11, static_cast<ECityTech>(v)); },
         [](const CCity& c) { return static_cast<int32_t>(c.eGetCityTech(11)); }},
        {"technique slot none", 60, 31, 0, -1, -1, [](CCity& c, int32_t v) { c.SetCityTech(0, static_cast<ECityTech>(v)); },
         [](const CCity& c) { return static_cast<int32_t>(c.eGetCityTech(0)); }},
        {"barrier", 164, 15, 3, 900, 900, &CCity::SetBarrierDefense, &CCity::nGetBarrierDefense},
        {"barrier none", 164, 15, 3, -1, -1, &CCity::SetBarrierDefense, &CCity::nGetBarrierDefense},
        {"barrier 2", 208, 31, 19, 1100, 1100, &CCity::SetBarrierDefense2, &CCity::nGetBarrierDefense2},
        {"heihou-jin", 172, 11, 1, 250, 250, &CCity::SetHeihouJinDef, &CCity::nGetHeihouJinDef},
        {"heihou-jin none", 172, 11, 1, -1, -1, &CCity::SetHeihouJinDef, &CCity::nGetHeihouJinDef},
        {"heihou-jin 2", 208, 18, 8, 299, 299, &CCity::SetHeihouJinDef2, &CCity::nGetHeihouJinDef2},
        {"gate 2 of set 1", 152 + 8, 31, 0, 5000, 800, [](CCity& c, int32_t v) { c.SetGateDefense(2, v); },
         [](const CCity& c) { return c.nGetGateDefense(2); }},
        {"kyouka-jin 4 of set 2", 212 + 16, 31, 0, 60, 60, [](CCity& c, int32_t v) { c.SetKyoukaJinDef2(4, v); },
         [](const CCity& c) { return c.nGetKyoukaJinDef2(4); }},
    };
    for (const SCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        SCitySaveData* r = Record(3);
        // A mixed pattern of ones and zeros shows stray writes of either kind; on a zeroed record,
        // neighbouring bits wrongly cleared would go unnoticed.
        std::memset(r->aby, 0xA5, sizeof(r->aby));
        // The stages and the district must be set after the fill, which would otherwise leave
        // pattern bits in them.
        r->Set<SCitySaveData::kStage>(0);
        r->Set<SCitySaveData::kStage2>(1);
        r->Set<SCitySaveData::kDistrict>(-1);  // no force: no defence bonuses
        // Copied after the preparation and before the setter runs, so the comparison at the end
        // sees the setter's changes alone.
        SCitySaveData before = *r;
        tc.set(*City(3), tc.in);
        EXPECT_EQ(tc.get(*City(3)), tc.stored);
        const uint32_t width = tc.hi - tc.lo + 1;
        // Shifting a 32-bit value by 32 is undefined in C++, so a full-word field gets its mask
        // directly. For soldiers, bits 31 to 11 give width 21 and mask 0x1FFFFF << 11 =
        // 0xFFFFF800.
        const uint32_t fieldMask = (width == 32 ? 0xFFFFFFFFu : ((1u << width) - 1u)) << tc.lo;
        const uint32_t word = uiWord(3, tc.offset);
        // Masking cuts a negative value to the field's own width: a governor of -1 becomes twelve
        // ones in bits 24 to 13, 0x01FFE000.
        EXPECT_EQ(word & fieldMask, (static_cast<uint32_t>(tc.stored) << tc.lo) & fieldMask);
        // Every other bit of the record is as it was.
        SetRawField(before.aby, SRawField{tc.offset, 4, static_cast<uint8_t>(tc.hi), static_cast<uint8_t>(tc.lo), false},
                    tc.stored);
        // The expected value has been put into the old copy without using the setter, so any
        // differing byte is a write outside the field or a wrong value in it.
        EXPECT_EQ(std::memcmp(before.aby, r->aby, sizeof(r->aby)), 0);
    }
}

TEST_F(CityTest, GettersReadTheDocumentedFieldsWithSign) {
    SCitySaveData* r = Record(5);
    // The city number sits in the top seven bits, and the name starts in the next byte of the same
    // word. This store must come before the name is copied, or it would overwrite the name with
    // 0xFF bytes.
    StoreBigEndian(r->aby + 0, 4, (5u << 25) | 0x00FFFFFFu);
    // Three bytes: one two-byte character and its terminator.
    std::memcpy(r->aby + 1, "\x8b\x9e", 3);
    StoreBigEndian(r->aby + 20, 4, (0xFu << 20) | (1u << 19) | (0x1Fu << 14));  // province -1, principal, area -1
    // From the top: type 3 in four bits, 12 house slots in five, then stage and second stage in
    // eight each. The stage's 0xFF must read as -1, not 255.
    StoreBigEndian(r->aby + 52, 4, (3u << 28) | (12u << 23) | (0xFFu << 15) | (4u << 7));
    // The top byte 0xFE reads as -2. Bit 23 is set and bit 22 left clear, so the two flags cannot
    // be mixed up, and eleven ones must read as 2047 rather than -1.
    StoreBigEndian(r->aby + 168, 4, (0xFEu << 24) | (1u << 23) | (2047u << 6));
    StoreBigEndian(r->aby + 172, 4, (2047u << 13) | (1u << 12));
    const CCity* city = City(5);
    EXPECT_EQ(city->eGetNumber(), 5);
    EXPECT_STREQ(city->strGetName(), "\x8b\x9e");
    EXPECT_EQ(city->nGetProvince(), -1);
    EXPECT_TRUE(city->IsPrincipalCity());
    EXPECT_EQ(city->nGetArea(), -1);
    EXPECT_EQ(city->eGetCityType(), 3);
    EXPECT_EQ(city->nGetHouseSlotNum(), 12);
    EXPECT_EQ(city->nGetStage(), -1);
    EXPECT_EQ(city->nGetStage2(), 4);
    EXPECT_EQ(city->nGetEkibyou(), -2);
    EXPECT_TRUE(city->IsInago());
    EXPECT_FALSE(city->IsHousaku());
    EXPECT_EQ(city->nGetAiPermitTurn(), 2047);
    EXPECT_EQ(city->nGetDistrictChangeTurn(), 2047);
    EXPECT_TRUE(city->IsKouzui());
    // Texts without their terminator are read to the end of their fields only.
    std::memset(r->aby + 1, 'n', 19);
    // The 19 filled bytes cover the name, bytes 1 to 7, and the reading, bytes 8 to 19. Without a
    // bound, the name would run on into the reading and count 19.
    EXPECT_EQ(std::strlen(city->strGetName()), 7u);
    EXPECT_EQ(std::strlen(city->strGetRuby()), 12u);
}

TEST_F(CityTest, LookupsAndIndexGettersStayInRange) {
    EXPECT_EQ(g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(-1)), nullptr);
    EXPECT_EQ(g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(40)), nullptr);
    ASSERT_NE(City(39), nullptr);
    Record(2)->SetAt<SCitySaveData::kNearby>(5, 7);
    Record(2)->SetAt<SCitySaveData::kInvader>(2, 9);
    EXPECT_EQ(City(2)->eGetNearbyCity(5), 7);
    // An index past the slots yields 0, which is also a valid city number, so callers cannot
    // detect a bad index from the result and must bound it themselves.
    EXPECT_EQ(City(2)->eGetNearbyCity(6), 0);
    EXPECT_EQ(City(2)->eGetInvadersCity(2), 9);
    EXPECT_EQ(City(2)->eGetInvadersCity(3), 0);
    EXPECT_EQ(City(2)->eGetCityTech(12), 0);
    City(2)->SetCityTech(12, static_cast<ECityTech>(5));  // ignored
    // Slot 12 would lie at 60 + 12 x 4 = 108, so a zero here shows that the out-of-range write was
    // dropped.
    EXPECT_EQ(uiWord(2, 108), 0u);                        // the word after the slots is untouched
    // Technique entities: city x 12 + slot, none outside the 12 slots.
    Record(2)->Set<SCitySaveData::kNumber>(2);
    // The city's stored number, set above, supplies the factor: 2 x 12 + 0 = 24, and slot 11 gives
    // 35. Bad slots give -1 here, unlike the 0 of the technique getter, because entity 0 is a real
    // one.
    EXPECT_EQ(City(2)->eGetCityTechEntity(0), 24);
    EXPECT_EQ(City(2)->eGetCityTechEntity(11), 35);
    EXPECT_EQ(City(2)->eGetCityTechEntity(12), -1);
    EXPECT_EQ(City(2)->eGetCityTechEntity(-1), -1);
}

TEST_F(CityTest, OwnershipFollowsDistrictAndForce) {
    MakeForce(0, true);
    MakeForce(1, false);
    gd_test::SetDistrict(g_GameData, 0, 0);
    gd_test::SetDistrict(g_GameData, 1, 1);
    gd_test::SetCity(g_GameData, 0, 0, 100);  // governed by force 0's sovereign
    gd_test::SetCity(g_GameData, 1, 1, 5);
    gd_test::SetCity(g_GameData, 2, -1, 101);
    EXPECT_EQ(City(0)->eGetForce(), 0);
    EXPECT_TRUE(City(0)->IsPlayers());
    EXPECT_TRUE(City(0)->IsSovereignCity());
    EXPECT_EQ(City(1)->eGetForce(), 1);
    EXPECT_FALSE(City(1)->IsPlayers());
    EXPECT_FALSE(City(1)->IsSovereignCity());
    // Without a district there is no force, and the ownership queries below must all answer false
    // rather than follow a missing link.
    EXPECT_EQ(City(2)->eGetForce(), -1);
    EXPECT_FALSE(City(2)->IsPlayers());
    EXPECT_FALSE(City(2)->IsSovereignCity());
    EXPECT_FALSE(City(2)->IsForeigner());
    EXPECT_FALSE(City(2)->IsUserDistricts());

    // The governor is chosen again only for a city with a district: city 0 has nobody on duty and
    // loses its governor, city 2 keeps its own.
    City(0)->SetTaishu(static_cast<EPerson>(100));
    // Officer 101 is the sovereign of another force in this setting, yet the city keeps him, as no
    // district means no new choice.
    City(2)->SetTaishu(static_cast<EPerson>(101));
    City(0)->UpdateMayor();
    City(2)->UpdateMayor();
    EXPECT_EQ(City(0)->eGetTaishu(), -1);
    EXPECT_EQ(City(2)->eGetTaishu(), 101);

    // Type texts, empty without the type.
    SCityTypeSaveData* type = g_GameData.cGetCityTypeElement()->pGetRecord(2);
    // The copies include the terminator. The type's name starts at byte 1 and its reading at byte
    // 10.
    std::memcpy(type->aby + 1, "\x8f\xa4", 3);
    std::memcpy(type->aby + 10, "\x82\xb5", 3);
    Record(0)->Set<SCitySaveData::kType>(2);
    EXPECT_STREQ(City(0)->strGetTypeName(), "\x8f\xa4");
    EXPECT_STREQ(City(0)->strGetTypeRuby(), "\x82\xb5");
    Record(0)->Set<SCitySaveData::kType>(-1);
    // A missing type gives an empty string and not null, so the text can be used without a check.
    EXPECT_STREQ(City(0)->strGetTypeName(), "");
}

TEST_F(CityTest, NeighbourhoodSkipsMissingCitiesAndFillsSixEntries) {
    MakeForce(0);
    MakeForce(1);
    gd_test::SetDistrict(g_GameData, 0, 0);
    gd_test::SetDistrict(g_GameData, 1, 1);
    for (int32_t c = 0; c < 5; ++c) {
        // Even cities go to district 0 and force 0, odd ones to district 1 and force 1, so city 0
        // has neighbours of both forces.
        gd_test::SetCity(g_GameData, c, c % 2);
    }
    SetNearby(0, {-1, 1, 45, 2, 3});
    // Zero is a valid city, so the -1 entries expected after the results prove that the call fills
    // the tail itself.
    ECity out[6] = {};
    // Force -1 means no filter. The empty slot and the nonexistent city 45 are dropped and the
    // rest close up, leaving 1, 2 and 3.
    EXPECT_EQ(City(0)->GatherNearbyCities(out, static_cast<EForce>(-1)), 3);
    EXPECT_EQ(out[0], 1);
    EXPECT_EQ(out[1], 2);
    EXPECT_EQ(out[2], 3);
    EXPECT_EQ(out[3], -1);
    EXPECT_EQ(out[5], -1);
    // The same array is reused on purpose: the 3 left in out[2] by the first call must be replaced
    // with -1.
    EXPECT_EQ(City(0)->GatherNearbyCities(out, static_cast<EForce>(1)), 2);
    EXPECT_EQ(out[0], 1);
    EXPECT_EQ(out[1], 3);
    EXPECT_EQ(out[2], -1);
    EXPECT_TRUE(City(0)->IsNearbyCity(static_cast<ECity>(45)));  // no existence check
    EXPECT_FALSE(City(0)->IsNearbyCity(static_cast<ECity>(4)));
    EXPECT_TRUE(City(0)->IsNearByDistrict(static_cast<EDistrict>(1)));
    // The city's own force counts as near when it holds a neighbour, here city 2.
    EXPECT_TRUE(City(0)->IsNearByForce(static_cast<EForce>(0)));
    EXPECT_FALSE(City(0)->IsNearByForce(static_cast<EForce>(5)));

    // Soldiers of other forces' neighbours; enemy filters.
    City(1)->SetSoldier(300);
    City(3)->SetSoldier(700);
    City(2)->SetSoldier(5000);  // own force
    // The result is the largest garrison, not the sum: 700 from city 3, with the 5000 of city 2
    // left out as its own force's.
    EXPECT_EQ(City(0)->nGetNearbyForceCityMaxSoldier(0, 0), 700);
    EXPECT_EQ(City(0)->nGetNearbyForceCityMaxSoldier(1, 0), 700);
    Force(0)->SetAliance(1, 12);
    // With the filter on, the allied force no longer counts and nothing is left; with it off, the
    // alliance makes no difference.
    EXPECT_EQ(City(0)->nGetNearbyForceCityMaxSoldier(1, 0), 0);
    EXPECT_EQ(City(0)->nGetNearbyForceCityMaxSoldier(0, 0), 700);
    gd_test::SetCity(g_GameData, 0, -1);
    // A city without a force gets 0, although its neighbours still hold soldiers.
    EXPECT_EQ(City(0)->nGetNearbyForceCityMaxSoldier(0, 0), 0);
}

TEST_F(CityTest, CostDataStartsUnreachableExceptTheCityItself) {
    gd_test::SetCity(g_GameData, 7, -1);
    City(7)->InitializeCityCostData();
    for (int32_t c = 0; c < 40; ++c) {
        EXPECT_EQ(City(7)->GetCityCostData().anCost[c], c == 7 ? 0 : -1);
    }
    // Without a force nothing is reachable, not even the city itself.
    EXPECT_EQ(City(7)->CalcCityCostData(), 0);
    // The earlier set-up left 0 for city 7 itself, so a calculation that returned without clearing
    // the costs would fail at c = 7.
    for (int32_t c = 0; c < 40; ++c) {
        EXPECT_EQ(City(7)->GetCityCostData().anCost[c], -1) << c;
    }
}

// The lists stay front-packed with a null after the last entry, and an officer is in at most one list.
TEST_F(CityTest, StayerListsStayPackedAndExclusive) {
    CCity* city = City(4);
    const auto geneki = CCity::STAYERS_GENEKI;
    const auto horyo = CCity::STAYERS_HORYO;
    // Walks the list from the front and compares addresses with the person table, since the lists
    // point at the table's officers and hold no copies. A failed ASSERT leaves this lambda only,
    // and the test goes on.
    auto check = [&](CCity::ESTAYERSTYPE type, std::initializer_list<int32_t> expected) {
        CPerson* const* list = city->ppcGetStayerList(type);
        int32_t i = 0;
        for (int32_t p : expected) {
            ASSERT_NE(list[i], nullptr);
            EXPECT_EQ(list[i], g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p)));
            ++i;
        }
        // Readers may walk a list until null, so the slot after the last entry must be empty as
        // well as the count being right.
        EXPECT_EQ(list[i], nullptr);
        EXPECT_EQ(city->nGetStayerNum(type), static_cast<int32_t>(expected.size()));
    };
    for (int32_t p : {10, 11, 12, 13}) {
        city->AddStayer(geneki, static_cast<EPerson>(p));
    }
    city->AddStayer(horyo, static_cast<EPerson>(20));
    city->AddStayer(geneki, static_cast<EPerson>(20));     // already a prisoner here: refused
    city->AddStayer(horyo, static_cast<EPerson>(20));      // already listed: refused
    city->AddStayer(geneki, static_cast<EPerson>(1500));   // no such officer
    city->AddStayer(geneki, static_cast<EPerson>(-1));
    check(geneki, {10, 11, 12, 13});
    check(horyo, {20});
    EXPECT_TRUE(city->IsInGenekiList(static_cast<EPerson>(12)));
    EXPECT_FALSE(city->IsInGenekiList(static_cast<EPerson>(20)));
    EXPECT_TRUE(city->IsIncluded(horyo, static_cast<EPerson>(20)));

    // Later entries must move down: a hole at index 1 would end a walk to null after officer 10.
    city->RemoveStayer(geneki, static_cast<EPerson>(11), 0);  // from the middle
    check(geneki, {10, 12, 13});
    city->RemoveStayer(geneki, static_cast<EPerson>(20), 0);  // not in this list: nothing
    check(geneki, {10, 12, 13});
    check(horyo, {20});
    city->RemoveStayer(geneki, static_cast<EPerson>(13), 0);  // the last
    check(geneki, {10, 12});
    // Moving an officer: out of one list, into another.
    city->RemoveStayer(horyo, static_cast<EPerson>(20), 0);
    // Accepted now because the removal above took him off the prisoner list; adding first would
    // have been refused.
    city->AddStayer(geneki, static_cast<EPerson>(20));
    check(geneki, {10, 12, 20});
    check(horyo, {});
    // An arrival takes its place by officer number, as when a loaded game rebuilds the lists.
    city->AddStayer(geneki, static_cast<EPerson>(11));
    city->AddStayer(geneki, static_cast<EPerson>(3));
    check(geneki, {3, 10, 11, 12, 20});

    city->ResetAllStayers();
    check(geneki, {});
    // Every slot the five officers stood in is cleared, not only the count.
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(city->ppcGetStayerList(geneki)[i], nullptr) << i;
    }
    // A type that names no list gives null instead of an array, so a caller with an unchecked type
    // must test the result.
    EXPECT_EQ(city->ppcGetStayerList(static_cast<CCity::ESTAYERSTYPE>(4)), nullptr);
    EXPECT_EQ(city->pcGetStayer(geneki, 0), nullptr);
}

TEST_F(CityTest, StayerListHoldsAtMost1300) {
    CCity* city = City(0);
    for (int32_t p = 0; p < 1300; ++p) {
        city->AddStayer(CCity::STAYERS_ZAIYA, static_cast<EPerson>(p));
    }
    city->AddStayer(CCity::STAYERS_ZAIYA, static_cast<EPerson>(1300));
    EXPECT_EQ(city->nGetStayerNum(CCity::STAYERS_ZAIYA), 1300);
    // Index 1300 must exist and stay null even when the list is full, so the array needs one slot
    // more than its capacity.
    EXPECT_EQ(city->ppcGetStayerList(CCity::STAYERS_ZAIYA)[1300], nullptr);
    EXPECT_FALSE(city->IsIncluded(CCity::STAYERS_ZAIYA, static_cast<EPerson>(1300)));
    city->AddStayer(CCity::STAYERS_MIHAKKEN, static_cast<EPerson>(1300));  // another list still takes it
    EXPECT_EQ(city->nGetStayerNum(CCity::STAYERS_MIHAKKEN), 1);
    city->RemoveStayer(CCity::STAYERS_ZAIYA, static_cast<EPerson>(0), 0);
    EXPECT_EQ(city->nGetStayerNum(CCity::STAYERS_ZAIYA), 1299);
    // Comparing the two stored numbers, not the literal 1, keeps the check valid whatever numbers
    // the fixture puts in the records.
    EXPECT_EQ(city->pcGetStayer(CCity::STAYERS_ZAIYA, 0)->eGetNumber(),
              g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(1))->eGetNumber());
    // The move down by one must also clear the old last slot, or officer 1299 would appear twice.
    EXPECT_EQ(city->ppcGetStayerList(CCity::STAYERS_ZAIYA)[1299], nullptr);
}

TEST_F(CityTest, SoldiersAndArmsKeepTheirCapacities) {
    CCity* city = City(1);
    city->SetSoldier(999990);
    // Returns the number really added: from 999990 there is room for 9 of the 50. A full city
    // returns 0.
    EXPECT_EQ(city->nAddCitySoldier(50, static_cast<EPerson>(3), 1), 9);
    EXPECT_EQ(city->nGetSoldier(), 999999);
    EXPECT_EQ(city->nAddCitySoldier(50, static_cast<EPerson>(-1), 0), 0);
    EXPECT_EQ(city->nGetSoldier(), 999999);

    struct SArm {
        int32_t arm, tech, capacity;
    };
    // Columns are arm, technique needed (-1 for none) and capacity. Arms 7 and -1 do not exist,
    // and capacity 0 marks them for the loop.
    const SArm arms[] = {{0, -1, 500}, {1, -1, 500}, {2, -1, 999999}, {3, 14, 999999},
                         {4, 15, 999999}, {5, 12, 999999}, {6, 13, 999999}, {7, -1, 0}, {-1, -1, 0}};
    for (const SArm& a : arms) {
        SCOPED_TRACE(a.arm);
        const EHeisou arm = static_cast<EHeisou>(a.arm);
        // The outputs start at 99, a value no row expects, so a getter that left them unwritten,
        // even for a bad arm, would be caught.
        ECityTech need = static_cast<ECityTech>(99);
        int32_t min = 99, max = 99;
        city->SetHeisouNum(arm, 10);
        EXPECT_EQ(city->nGetHeisouNum(arm, &need, &min, &max), a.capacity == 0 ? 0 : 10);
        EXPECT_EQ(need, a.tech);
        EXPECT_EQ(CCity::eGetNeedCityTechForHeisou(arm), a.tech);
        EXPECT_EQ(min, 0);
        EXPECT_EQ(max, a.capacity);
        // Nothing is stored for a nonexistent arm, so the adding and subtracting steps below apply
        // to real arms alone.
        if (a.capacity == 0) {
            continue;
        }
        // The city already holds 10, so adding a full capacity goes over by 10 and must stop at
        // the limit. Subtracting more than is held likewise stops at 0.
        city->AddHeisouNum(arm, a.capacity);
        EXPECT_EQ(city->nGetHeisouNum(arm), a.capacity);
        city->SubHeisouNum(arm, a.capacity + 5);
        EXPECT_EQ(city->nGetHeisouNum(arm), 0);
        city->SetHeisouNum(arm, a.capacity + 1);
        EXPECT_EQ(city->nGetHeisouNum(arm), a.capacity);
    }
    // Arms in transport: plain numbers, out-of-range arms ignored.
    city->AddYusouHeisouNum(static_cast<EHeisou>(3), 7);
    city->DecYusouHeisouNum(static_cast<EHeisou>(3), 10);
    city->SetYusouHeisouNum(static_cast<EHeisou>(7), 5);
    // 7 - 10 gives -3: unlike arms in the city, these counts have no lower limit, so callers must
    // allow for negative values.
    EXPECT_EQ(city->nGetYusouHeisouNum(static_cast<EHeisou>(3)), -3);
    EXPECT_EQ(city->nGetYusouHeisouNum(static_cast<EHeisou>(7)), 0);
}

TEST_F(CityTest, TableImageAndBackupCoverTheRecordsOnly) {
    CCityElement* table = g_GameData.cGetCityElement();
    City(39)->SetSoldier(4321);
    City(39)->SetTaishu(static_cast<EPerson>(77));
    City(39)->AddStayer(CCity::STAYERS_GENEKI, static_cast<EPerson>(5));
    City(39)->SetBundanFlag(1);
    std::vector<uint8_t> image(9920);
    // 9920 bytes are 40 records of 248 bytes each, and the buffer must be at least that large.
    EXPECT_EQ(table->SaveSaveDataToMemory(image.data()), 9920u);
    SCityElementBackup backup{};
    // Taken while the records still match the image, so that loading and restoring can both be
    // checked against 4321 soldiers.
    table->Backup(&backup);
    // Changes the live records after both copies, or a load that did nothing would pass.
    City(39)->SetSoldier(1);
    City(39)->SetTaishu(static_cast<EPerson>(-1));
    EXPECT_EQ(table->LoadSaveDataFromMemory(image.data()), 9920u);
    EXPECT_EQ(City(39)->nGetSoldier(), 4321);
    EXPECT_EQ(City(39)->eGetTaishu(), 77);
    // Derived data is not part of the records.
    EXPECT_EQ(City(39)->nGetStayerNum(CCity::STAYERS_GENEKI), 1);
    // Loading neither clears nor rebuilds what lies outside the records, so code that loads a
    // different state must refresh the lists itself.
    EXPECT_EQ(City(39)->nGetBundanFlag(), 1);
    City(39)->SetSoldier(2);
    // Null is accepted and changes nothing, so the 2 soldiers set just before must remain.
    table->Restore(nullptr);  // nothing
    EXPECT_EQ(City(39)->nGetSoldier(), 2);
    table->Restore(&backup);
    EXPECT_EQ(City(39)->nGetSoldier(), 4321);
    EXPECT_EQ(table->uiGetSaveFileBytes(), 9920u);
}

}  // namespace
