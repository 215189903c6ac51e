// Districts: record fields and clamping setters, the managed-city and prisoner lists, identity
// through the force, copying whole records, the choice of a new ruler and the sums over the cities.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "core/lowlib/big_endian.h"
#include "gamedata/realm/district.h"
#include "shell/game_system.h"
#include "text/str_enum_text.h"
#include "house_fixture.h"

namespace house_test {
namespace {


// Fixture shared by the tests below. It extends the house fixture with cities 2, 3 and 4, so a
// test can list them under a district straight away. The managed-city lists are filled by the
// tests themselves.
class CDistrictTest : public CHouseTest {
protected:
    void SetUp() override {
        CHouseTest::SetUp();
        // Each city's slot count equals its own number, which makes sums traceable: the three
        // cities together give 2 + 3 + 4 = 9 slots. Changing this breaks the slot total and the
        // academy ranking expected further down.
        for (int32_t c = 2; c < 5; ++c) {
            gd_test::SetCity(g_GameData, c, 0);
            City(c)->pGetRecord()->Set<SCitySaveData::kHouseSlotNum>(c);
        }
    }
};

// Valid district numbers are 0 to 39. Both neighbours of that range must give a null pointer
// instead of a neighbouring record.
TEST_F(CDistrictTest, LookupBounds) {
    EXPECT_EQ(District(40), nullptr);
    EXPECT_EQ(District(-1), nullptr);
    EXPECT_NE(District(39), nullptr);
    EXPECT_EQ(District(3)->eGetObjectKind(), OBJECT_KIND_DISTRICT);
}

// Checks the setters against the raw big-endian words, not only through the getters, so a field
// stored at the wrong shift fails even if its getter and setter agree with each other.
TEST_F(CDistrictTest, FieldsLandInTheirBitsAndClamp) {
    CDistrict* d = District(0);
    const uint8_t* raw = d->pGetRecord()->aby;
    // 0x2A fills part of the low six bits, just below the ruler field that starts at bit 6.
    // Together with the 0xAB below it shows whether a setter rewrites a whole word instead of only
    // its own bits.
    d->pGetRecord()->aby[3] |= 0x2A;  // reserved bits of the first word
    d->pGetRecord()->aby[15] = 0xAB;  // reserved bits of the plan word
    d->SetGold(-5);
    EXPECT_EQ(d->nGetGold(), 0);
    d->SetGold(20'000'000);
    EXPECT_EQ(uiReadBe32(raw + 4), 10'000'000u);
    d->SetFood(1234);
    EXPECT_EQ(uiReadBe32(raw + 8), 1234u);
    d->SetPlan(static_cast<EDistrictPlan>(9));
    EXPECT_EQ(uiReadBe32(raw + 12) >> 29, 3u);
    // City targets clamp at the top only: 45 becomes 39, the last city. -1 is kept as "no target",
    // stored as seven one bits (0x7F) and read back sign-extended as -1.
    d->SetPlanTarget(static_cast<ECity>(45));
    EXPECT_EQ((uiReadBe32(raw + 12) >> 22) & 0x7F, 39u);
    d->SetPlanTarget(static_cast<ECity>(-1));
    EXPECT_EQ((uiReadBe32(raw + 12) >> 22) & 0x7F, 0x7Fu);
    EXPECT_EQ(d->eGetPlanTarget(), -1);
    // A transport plan has no "none" value, so a negative number clamps to 0, unlike the city
    // targets. 5 clamps to 2, the highest plan.
    d->SetTransPlan(static_cast<ETransPlan>(-3));
    EXPECT_EQ((uiReadBe32(raw + 12) >> 19) & 7, 0u);
    d->SetTransPlan(static_cast<ETransPlan>(5));
    EXPECT_EQ(d->eGetTransPlan(), 2);
    d->SetTransTarget(static_cast<ECity>(17));
    EXPECT_EQ((uiReadBe32(raw + 12) >> 12) & 0x7F, 17u);
    // The ruler shares the first word with force, number and the reserved bits, so the next checks
    // confirm that all of these kept their values.
    d->SetRuler(static_cast<EPerson>(1499));
    EXPECT_EQ((uiReadBe32(raw) >> 6) & 0xFFF, 1499u);
    EXPECT_EQ(d->eGetForce(), 0);
    EXPECT_EQ(d->eGetNumber(), 0);
    EXPECT_EQ(raw[3] & 0x3F, 0x2A);
    EXPECT_EQ(raw[15], 0xAB);
    // Switches: 0 or 1, ignored from 13 on.
    d->SetNaiseiPlan(0, 5);
    // Each switch has a 32-bit word of its own at offset 16 + 4 * index, so switch 12 lies at 64.
    // Any nonzero input is stored as 1, as the 5 here shows.
    EXPECT_EQ(uiReadBe32(raw + 16), 1u);
    EXPECT_EQ(d->IsGetNaiseiPlan(0), 1);
    d->SetNaiseiPlan(12, 1);
    EXPECT_EQ(uiReadBe32(raw + 64), 1u);
    // Snapshot of the whole 84-byte record. Comparing all of it proves that index 13 writes
    // nowhere, not even into the bytes behind the last switch.
    uint8_t before[84];
    std::memcpy(before, raw, 84);
    d->SetNaiseiPlan(13, 1);
    EXPECT_EQ(std::memcmp(before, raw, 84), 0);
    EXPECT_EQ(d->IsGetNaiseiPlan(13), 0);
    // The production switch of each arm.
    const int32_t expected[9] = {2, 3, 8, 9, 10, 11, 12, 0, 0};
    // Arms 0 to 6 map to switches 2, 3 and 8 to 12; arm 7 and -1 fall back to 0. The conditional
    // keeps -1 from indexing in front of the table.
    for (int32_t arm = -1; arm < 8; ++arm) {
        EXPECT_EQ(CDistrict::eGetNaiseiPlan(static_cast<EHeisou>(arm)), arm < 0 ? 0 : expected[arm]) << arm;
    }
}

TEST_F(CDistrictTest, IdentityThroughTheForce) {
    District(0)->SetRuler(static_cast<EPerson>(100));  // the sovereign of force 0 (the player's)
    District(1)->SetRuler(static_cast<EPerson>(7));
    // Puts a second district under force 0, ruled by someone other than its sovereign. It belongs
    // to the player's force but is not the player's own district, which separates IsPlayers from
    // IsUserDistrict.
    gd_test::SetDistrict(g_GameData, 2, 0);
    District(2)->SetRuler(static_cast<EPerson>(8));
    EXPECT_TRUE(District(0)->IsPlayers());
    EXPECT_TRUE(District(0)->IsUserDistrict());
    EXPECT_TRUE(District(0)->IsSovereignDistrict());
    EXPECT_TRUE(District(2)->IsPlayers());
    EXPECT_FALSE(District(2)->IsUserDistrict());
    EXPECT_FALSE(District(1)->IsPlayers());
    EXPECT_FALSE(District(1)->IsSovereignDistrict());
    // The sovereign comes from the force, not from the district's own ruler: district 1 is ruled
    // by 7, yet the answer is 101.
    EXPECT_EQ(District(1)->eGetSovereign(), 101);
    // A district whose force field is -1 does not exist.
    CDistrict* none = District(9);
    EXPECT_FALSE(none->IsDataValid());
    EXPECT_EQ(none->eGetSovereign(), -1);
    EXPECT_FALSE(none->IsPlayers());
    EXPECT_FALSE(none->IsUserDistrict());
    EXPECT_FALSE(none->IsSovereignDistrict());
    EXPECT_EQ(none->strGetName(), nullptr);
}

TEST_F(CDistrictTest, PlanTexts) {
    // The expected texts are spelled as byte escapes, so the comparison is byte for byte and does
    // not depend on the encoding this source is saved in.
    EXPECT_STREQ(str::strGetDistrictPlan(static_cast<EDistrictPlan>(0)), "\x94\x43\x88\xd3\x8d\x55\x97\xaa");
    EXPECT_STREQ(str::strGetDistrictPlan(static_cast<EDistrictPlan>(3)), "\x93\xa2\x94\xb0\x82\xcc\x82\xdd");
    // Numbers outside the table must still give a real string: EXPECT_STREQ does not accept a null
    // pointer in place of one.
    EXPECT_STREQ(str::strGetDistrictPlan(static_cast<EDistrictPlan>(4)), "");
    EXPECT_STREQ(str::strGetDistrictPlan(static_cast<EDistrictPlan>(-1)), "");
    EXPECT_STREQ(str::strGetTransPlan(static_cast<ETransPlan>(2)), "\x97\x41\x91\x97\x8b\xd6\x8e\x7e");
    EXPECT_STREQ(str::strGetTransPlan(static_cast<ETransPlan>(3)), "");
}

TEST_F(CDistrictTest, ManagedCityList) {
    CDistrict* d = District(0);
    d->ResetAllManagingCities();
    // Kept in city-number order whatever the order the cities come in (a loaded game rebuilds the
    // list in that order).
    for (int32_t c : {4, 2, 3, 3, 40, -1}) {
        d->AddManagingCities(static_cast<ECity>(c));
    }
    // Six additions leave three entries: the second 3 is a duplicate, and 40 and -1 are no city
    // numbers. The assertion ends the test here on a wrong count, before the entries are looked
    // at.
    ASSERT_EQ(d->nGetManagingCityNum(), 3);
    EXPECT_EQ(d->pcGetManagingCity(0), City(2));
    EXPECT_EQ(d->pcGetManagingCity(1), City(3));
    EXPECT_EQ(d->pcGetManagingCity(2), City(4));
    // Removal closes the gap: cities 3 and 4 move down to indexes 0 and 1, and index 2, now past
    // the end, reads as null.
    d->RemoveManagingCities(static_cast<ECity>(2));
    EXPECT_EQ(d->nGetManagingCityNum(), 2);
    EXPECT_EQ(d->pcGetManagingCity(0), City(3));
    EXPECT_EQ(d->pcGetManagingCity(1), City(4));
    EXPECT_EQ(d->pcGetManagingCity(2), nullptr);
    EXPECT_FALSE(d->IsInManagingCities(static_cast<ECity>(2)));
    EXPECT_TRUE(d->IsInManagingCities(static_cast<ECity>(4)));
    // Removing a city that is not listed changes nothing.
    d->RemoveManagingCities(static_cast<ECity>(2));
    d->RemoveManagingCities(static_cast<ECity>(-1));
    EXPECT_EQ(d->nGetManagingCityNum(), 2);
    // At most 40 cities.
    d->ResetAllManagingCities();
    EXPECT_FALSE(d->IsInManagingCities(static_cast<ECity>(3)));
    for (int32_t c = 0; c < 40; ++c) {
        d->AddManagingCities(static_cast<ECity>(c));
    }
    EXPECT_EQ(d->nGetManagingCityNum(), 40);
    EXPECT_TRUE(d->IsInManagingCities(static_cast<ECity>(39)));
    // Removing the first entry of a full list is the longest shift: 39 entries move down, city 39
    // ends at index 38 and index 39 becomes empty.
    d->RemoveManagingCities(static_cast<ECity>(0));
    EXPECT_EQ(d->pcGetManagingCity(39), nullptr);
    EXPECT_EQ(d->pcGetManagingCity(38), City(39));
}

// Unlike the city list, this one keeps the order of arrival and accepts the same person twice.
TEST_F(CDistrictTest, PrisonerList) {
    CDistrict* d = District(0);
    d->ResetAllPrisoners();
    EXPECT_EQ(d->eGetPrisoner(0), -1);
    for (int32_t p : {5, 6, 5, 7}) {
        d->AddPrisoners(static_cast<EPerson>(p));
    }
    EXPECT_EQ(d->nGetPrisonerNum(), 4);
    // Only the first match is removed: 5, 6, 5, 7 becomes 6, 5, 7. Person 5 therefore still counts
    // as a prisoner afterwards.
    d->RemovePrisoners(static_cast<EPerson>(5));
    EXPECT_EQ(d->nGetPrisonerNum(), 3);
    EXPECT_EQ(d->eGetPrisoner(0), 6);
    EXPECT_EQ(d->eGetPrisoner(1), 5);
    EXPECT_EQ(d->eGetPrisoner(2), 7);
    EXPECT_TRUE(d->IsHoryo(static_cast<EPerson>(5)));
    d->RemovePrisoners(static_cast<EPerson>(9));
    EXPECT_EQ(d->nGetPrisonerNum(), 3);
    d->ResetAllPrisoners();
    // The list holds 1300 entries. Of 1400 additions the last 100 are dropped without disturbing
    // the others, so 1299 is in and 1300 is not.
    for (int32_t i = 0; i < 1400; ++i) {
        d->AddPrisoners(static_cast<EPerson>(i));
    }
    EXPECT_EQ(d->nGetPrisonerNum(), 1300);
    EXPECT_TRUE(d->IsInPrisoners(static_cast<EPerson>(1299)));
    EXPECT_FALSE(d->IsInPrisoners(static_cast<EPerson>(1300)));
    d->RemovePrisoners(static_cast<EPerson>(0));
    EXPECT_EQ(d->eGetPrisoner(1298), 1299);
    EXPECT_FALSE(d->IsInPrisoners(static_cast<EPerson>(-1)));
}

TEST_F(CDistrictTest, UpdateDistrictDataClampsAndSharesWithTheOther) {
    CDistrict* d = District(0);
    District(1)->SetGold(77);
    // The first word holds number, force and ruler. The update may change the stores, plans and
    // switches but must leave this word as it was.
    const uint32_t firstWord = uiReadBe32(d->pGetRecord()->aby);
    int32_t switches[13] = {};
    switches[0] = 5;
    switches[12] = 1;
    // The first pair of amounts is the gold and food of this district, the second pair that of the
    // other one. Each is clamped separately: -5 and -9 become 0, 20,000,000 becomes 10,000,000 and
    // 300 passes unchanged.
    d->UpdateDistrictData(static_cast<EDistrict>(1), -5, 300, 20'000'000, -9, static_cast<EDistrictPlan>(1),
                          static_cast<ECity>(45), static_cast<ETransPlan>(1), static_cast<ECity>(-1), switches);
    EXPECT_EQ(d->nGetGold(), 0);
    EXPECT_EQ(d->nGetFood(), 300);
    EXPECT_EQ(d->eGetPlan(), 1);
    EXPECT_EQ(d->eGetPlanTarget(), 39);
    EXPECT_EQ(d->eGetTransPlan(), 1);
    EXPECT_EQ(d->eGetTransTarget(), -1);
    EXPECT_EQ(d->IsGetNaiseiPlan(0), 1);
    EXPECT_EQ(d->IsGetNaiseiPlan(1), 0);
    EXPECT_EQ(d->IsGetNaiseiPlan(12), 1);
    EXPECT_EQ(uiReadBe32(d->pGetRecord()->aby), firstWord);
    EXPECT_EQ(District(1)->nGetGold(), 10'000'000);
    EXPECT_EQ(District(1)->nGetFood(), 0);
    // A district that does not exist gets nothing.
    District(9)->SetGold(5);
    d->UpdateDistrictData(static_cast<EDistrict>(9), 1, 1, 500, 500, static_cast<EDistrictPlan>(0),
                          static_cast<ECity>(-1), static_cast<ETransPlan>(0), static_cast<ECity>(-1), switches);
    EXPECT_EQ(District(9)->nGetGold(), 5);
}

TEST_F(CDistrictTest, SetSaveDataKeepsTheOwnNumberAndClearEmpties) {
    CDistrict* d = District(3);
    d->pGetRecord()->Set<SDistrictSaveData::kNumber>(3);
    SDistrictSaveData s{};
    // A nonzero pattern in every byte makes a field that was not copied visible. The three fields
    // set afterwards get known values, with a number, 11, that differs from the target's 3.
    std::memset(s.aby, 0x5A, sizeof(s.aby));
    s.Set<SDistrictSaveData::kNumber>(11);
    s.Set<SDistrictSaveData::kForce>(1);
    s.Set<SDistrictSaveData::kRuler>(42);
    d->SetSaveData(s);
    EXPECT_EQ(d->eGetNumber(), 3);
    EXPECT_EQ(d->eGetForce(), 1);
    EXPECT_EQ(d->eGetRuler(), 42);
    // The comparison starts at byte 4 because the first word must differ: it keeps the target's
    // own number. The remaining 80 bytes have to match exactly.
    EXPECT_EQ(std::memcmp(d->pGetRecord()->aby + 4, s.aby + 4, 80), 0);

    d->AddManagingCities(static_cast<ECity>(2));
    d->AddPrisoners(static_cast<EPerson>(4));
    // Clear starts from a record full of pattern bytes and two non-empty lists, so every value
    // checked below was actively reset. References become -1, amounts, plans and switches 0, and
    // only the number survives.
    d->Clear();
    EXPECT_EQ(d->eGetNumber(), 3);
    EXPECT_EQ(d->eGetForce(), -1);
    EXPECT_EQ(d->eGetRuler(), -1);
    EXPECT_EQ(d->nGetGold(), 0);
    EXPECT_EQ(d->nGetFood(), 0);
    EXPECT_EQ(d->eGetPlan(), 0);
    EXPECT_EQ(d->eGetPlanTarget(), -1);
    EXPECT_EQ(d->eGetTransPlan(), 0);
    EXPECT_EQ(d->eGetTransTarget(), -1);
    for (uint32_t i = 0; i < 13; ++i) {
        EXPECT_EQ(d->IsGetNaiseiPlan(i), 0);
    }
    EXPECT_EQ(d->nGetManagingCityNum(), 0);
    EXPECT_EQ(d->nGetPrisonerNum(), 0);
    EXPECT_FALSE(d->IsDataValid());
}

TEST_F(CDistrictTest, ChangeRulerWithoutActiveLordDissolves) {
    CDistrict* d = District(0);
    d->SetRuler(static_cast<EPerson>(100));
    d->AddManagingCities(static_cast<ECity>(2));
    d->AddManagingCities(static_cast<ECity>(3));
    // Rebuilds the force's own list of districts from the current state, since whether the force
    // falls depends on this being its last district.
    Force(0)->RecreateManagingDistricts();
    // Without a player force the later check for no game over would pass for the wrong reason, so
    // the test stops here if this does not hold.
    ASSERT_TRUE(Force(0)->IsPlayers());
    // No successor is passed and the flag is 1. The leader choice is not consulted at all; the
    // district goes straight to being dissolved.
    d->ChangeRuler(nullptr, 1);
    EXPECT_EQ(g_StandInJournal.uiCountOf("quorfunc::SelectLeader"), 0u);
    // The district was force 0's only one: it is cleared and the force falls.
    EXPECT_FALSE(d->IsDataValid());
    EXPECT_EQ(d->eGetRuler(), -1);
    EXPECT_EQ(d->nGetManagingCityNum(), 0);
    EXPECT_FALSE(Force(0)->IsDataValid());
    // The flag was handed on as silent: no still message, and no game over although force 0 was the
    // only player force.
    EXPECT_EQ(g_StandInJournal.uiCountOf("StillMes"), 0u);
    EXPECT_EQ(pGetGame()->nGetGameEndState(), CGame::kGameEndNone);
}

TEST_F(CDistrictTest, SumsOverTheManagedCities) {
    CDistrict* d = District(0);
    for (int32_t c : {2, 3, 4}) {
        d->AddManagingCities(static_cast<ECity>(c));
        City(c)->SetSoldier(1000 * c);
        City(c)->SetWoundSoldier(10 * c);
        City(c)->SetYusouSoldier(c);
    }
    // The city numbers add up to 9, so the factors 1000, 10 and 1 give 9000, 90 and 9. The
    // different scales expose a sum that reads the wrong one of the three soldier fields.
    EXPECT_EQ(d->CalcTotalSoldier(), 9000);
    EXPECT_EQ(d->CalcTotalWoundSoldier(), 90);
    EXPECT_EQ(d->CalcTotalYusouSoldier(), 9);
    EXPECT_EQ(d->CalcTotalPersonNum(), 0);
    SetParam(303, 2);
    // Both outputs start at -1, a value no correct result has, so an output left unwritten fails.
    // The expected 9 is the sum of the slot counts, and 6 matches three cities times the parameter
    // value 2.
    int32_t slots = -1;
    int32_t wanted = -1;
    d->GetNumOfTekiseiBushoou(slots, wanted);
    EXPECT_EQ(slots, 9);
    EXPECT_EQ(wanted, 6);
}

TEST_F(CDistrictTest, EquipmentTotalsOverCitiesTransportsAndArmies) {
    g_GameData.cGetGunzeiElement()->Initialize();
    g_GameData.cGetButaiElement()->Initialize();
    // 0 is a valid district and unit number, so an army field left at 0 could count for district
    // 0. Every army therefore starts with -1 as leader, district and units.
    for (uint32_t g = 0; g < CGunzeiElement::kCapacity; ++g) {
        SGunzeiSaveData* army = g_GameData.cGetGunzeiElement()->pGetRecord(g);
        army->Set<SGunzeiSaveData::kLeader>(-1);
        army->Set<SGunzeiSaveData::kDistrict>(-1);
        for (uint32_t slot = 0; slot < 10; ++slot) {
            army->SetAt<SGunzeiSaveData::kButai>(slot, -1);
        }
    }
    struct Unit {
        int32_t number, heika, equipment;
    };
    // Equipment amounts are all different, so each total below can be traced to its units. Type 3
    // occurs twice to tell counting units (2) from adding equipment (7 + 9 = 16).
    const Unit units[] = {{1, 3, 7}, {2, 3, 9}, {3, 5, 40}, {4, 6, 10}, {5, 8, 30}, {6, 11, 4}};
    SGunzeiSaveData* army = g_GameData.cGetGunzeiElement()->pGetRecord(4);
    army->Set<SGunzeiSaveData::kDistrict>(0);
    for (uint32_t i = 0; i < 6; ++i) {
        SButaiSaveData* unit = g_GameData.cGetButaiElement()->pGetRecord(static_cast<uint32_t>(units[i].number));
        unit->Set<SButaiSaveData::kHeika>(units[i].heika);
        unit->Set<SButaiSaveData::kEquipment>(units[i].equipment);
        army->SetAt<SGunzeiSaveData::kButai>(i, units[i].number);
    }
    // An army of another district does not count.
    SGunzeiSaveData* other = g_GameData.cGetGunzeiElement()->pGetRecord(5);
    other->Set<SGunzeiSaveData::kDistrict>(1);
    // Unit 3 is also listed in army 4. District 0 must still count its 40 only once, while
    // district 1 gets 40 through this army alone, without managing a city.
    other->SetAt<SGunzeiSaveData::kButai>(0, 3);

    CDistrict* d = District(0);
    d->AddManagingCities(static_cast<ECity>(2));
    d->AddManagingCities(static_cast<ECity>(3));
    City(2)->SetHeisouNum(static_cast<EHeisou>(0), 5);
    City(3)->SetYusouHeisouNum(static_cast<EHeisou>(0), 2);
    City(2)->SetHeisouNum(static_cast<EHeisou>(2), 100);
    City(3)->SetHeisouNum(static_cast<EHeisou>(6), 1);
    // Type -1 means every type, and the flag chooses between counting units and adding their
    // equipment: all six units here, 16 pieces of equipment for type 3 in the next check.
    EXPECT_EQ(d->CalcTotalButaiNum(static_cast<EHeika>(-1), false), 6);
    EXPECT_EQ(d->CalcTotalButaiNum(static_cast<EHeika>(3), true), 16);
    EXPECT_EQ(d->CalcTotalShoushaNum(), 5 + 2 + 2);  // rams count units, not equipment
    EXPECT_EQ(d->CalcTotalTousekiNum(), 0);
    // 100 from the stock of city 2, plus units of two types, 5 and 6, with 40 and 10. The single 1
    // in the Rendo total below is likewise city stock, with 4 from the type 11 unit.
    EXPECT_EQ(d->CalcTotalJuusouNum(), 100 + 40 + 10);
    EXPECT_EQ(d->CalcTotalOotateNum(), 30);
    EXPECT_EQ(d->CalcTotalKogaiNum(), 0);
    EXPECT_EQ(d->CalcTotalRendoNum(), 1 + 4);
    EXPECT_EQ(District(1)->CalcTotalButaiNum(static_cast<EHeika>(5), true), 40);
}

TEST_F(CDistrictTest, ActionUnitSoldiersOfAlliedOccupiedUnits) {
    // A command of -1 marks a free record. Freeing all of them first leaves only the four units
    // set up below in the sums.
    for (uint32_t u = 0; u < CActionUnitElement::kCapacity; ++u) {
        g_GameData.cGetActionUnitElement()->pGetRecord(u)->Set<SActionUnitSaveData::kCommand>(-1);
    }
    struct Unit {
        uint32_t number;
        int32_t command, district, soldier;
    };
    // Unit 4 has 900 soldiers but no command and must be skipped. District 0 thus gets 500 + 25 =
    // 525 from units 3 and 1299, and district 1 gets 50.
    for (const Unit& u : {Unit{3, 2, 0, 500}, Unit{4, -1, 0, 900}, Unit{5, 2, 1, 50}, Unit{1299, 7, 0, 25}}) {
        SActionUnitSaveData* r = g_GameData.cGetActionUnitElement()->pGetRecord(u.number);
        r->Set<SActionUnitSaveData::kNumber>(static_cast<int32_t>(u.number));
        r->Set<SActionUnitSaveData::kCommand>(u.command);
        r->Set<SActionUnitSaveData::kDistrict>(u.district);
        r->Set<SActionUnitSaveData::kSoldier>(u.soldier);
        // A unit belongs to the district of its first officer.
        const int32_t officer = 1100 + static_cast<int32_t>(u.number % 100);
        g_GameData.cGetPersonElement()->pGetRecord(static_cast<uint32_t>(officer))->Set<SPersonSaveData::kDistrict>(u.district);
        r->SetAt<SActionUnitSaveData::kPerson>(0, officer);
    }
    EXPECT_EQ(District(0)->CalcTotalActionUnitSoldier(), 525);
    EXPECT_EQ(District(1)->CalcTotalActionUnitSoldier(), 50);
    // Gives the record its own number. With 0 there it would carry the number of district 0, whose
    // units add up to 525, not 0.
    g_GameData.cGetDistrictElement()->pGetRecord(2)->Set<SDistrictSaveData::kNumber>(2);
    EXPECT_EQ(District(2)->CalcTotalActionUnitSoldier(), 0);
}

TEST_F(CDistrictTest, PlanAndResearchCities) {
    CDistrict* d = District(0);
    // Without managed cities there is nothing to choose from, and both decisions answer -1.
    EXPECT_EQ(d->eDecideHisakuKaihatsuCity(), -1);
    EXPECT_EQ(d->eDecideGihouKenkyuuCity(), -1);
    for (int32_t c : {4, 2, 3}) {
        d->AddManagingCities(static_cast<ECity>(c));
    }
    // Plans: type-3 cities first, then by number.
    EXPECT_EQ(d->eDecideHisakuKaihatsuCity(), 2);
    City(4)->pGetRecord()->Set<SCitySaveData::kType>(3);
    // Type 3 outranks the lower number, so city 4 overtakes city 2. It also wins the research
    // choice below while no city has an academy.
    EXPECT_EQ(d->eDecideHisakuKaihatsuCity(), 4);
    // Research: most academies first, then type 3, then the academies' level sum, then the number.
    EXPECT_EQ(d->eDecideGihouKenkyuuCity(), 4);
    // One academy in city 3 beats none in city 4, although city 4 is of type 3: the academy count
    // is compared before the type.
    Build(3, 0, 5, 1);
    EXPECT_EQ(d->eDecideGihouKenkyuuCity(), 3);
    // Cities 2 and 3 now have one academy each and no type set here, so the level sum decides, 2
    // against 1.
    Build(2, 0, 5, 2);
    EXPECT_EQ(d->eDecideGihouKenkyuuCity(), 2);
    // The level sums are now equal, 1 + 1 against 2, and the lower number would favour city 2.
    // City 3 wins only because its two academies are counted first.
    Build(3, 1, 5, 1);  // city 3 has two academies, but only slots below its slot count (3) count
    EXPECT_EQ(d->eDecideGihouKenkyuuCity(), 3);
}

}  // namespace
}  // namespace house_test
