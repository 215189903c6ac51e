// The three small tables: combos (looked up below 104 and the loaded count), the petition catalogue
// and the event save data's flags and counters.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "gamedata/game_data.h"

namespace {

// Checks index bounds, stored bits and backup for three tables inside one CGameData. Each test
// builds and initializes its own instance, so counts and flags set in one test do not reach the
// next. Where the layout matters, a test writes through the accessors and then reads the record's
// raw bytes, which pins the position of a field as well as its value.
class SmallTablesTest : public ::testing::Test {
protected:
    void SetUp() override { gd_->Initialize(); }
    std::unique_ptr<CGameData> gd_ = std::make_unique<CGameData>();
};

TEST_F(SmallTablesTest, ComboLookupIsBoundByOneHundredFourAndTheLoadedCount) {
    CComboElement* combos = gd_->cGetComboElement();
    struct SCase {
        int32_t loaded, index;
        bool found;
    };
    // An index is found from 0 up to the smaller of 104 and the loaded count: with 90 loaded the
    // last is 89, with 200 loaded it is 103.
    const SCase cases[] = {
        {90, 89, true}, {90, 90, false}, {90, 95, false}, {200, 103, true}, {200, 104, false},
        {256, 255, false}, {0, 0, false}, {200, -1, false},
    };
    for (const SCase& c : cases) {
        combos->SetLoadedCount(c.loaded);
        EXPECT_EQ(combos->pcGetCombo(static_cast<ECombo>(c.index)) != nullptr, c.found) << c.loaded << " " << c.index;
    }
    combos->SetLoadedCount(104);
    const CCombo* last = combos->pcGetCombo(static_cast<ECombo>(103));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->pGetRecord(), combos->pGetRecord(103));
    EXPECT_EQ(last->eGetObjectKind(), 64);
    // The loaded count follows the link size and never passes the capacity.
    combos->SetLoadedCountFromBytes(24 * 300 + 23);
    EXPECT_EQ(combos->nGetLoadedCount(), 256);
    // A record takes 24 bytes and a partial one at the end is not counted: 143 bytes give 5.
    combos->SetLoadedCountFromBytes(24 * 5 + 23);
    EXPECT_EQ(combos->nGetLoadedCount(), 5);
}

TEST_F(SmallTablesTest, PetitionCatalogueHoldsOneHundred) {
    CPetitionElement* petitions = gd_->cGetPetitionElement();
    EXPECT_NE(petitions->pcGetPetition(static_cast<EPetition>(99)), nullptr);
    EXPECT_EQ(petitions->pcGetPetition(static_cast<EPetition>(100)), nullptr);
    EXPECT_EQ(petitions->pcGetPetition(static_cast<EPetition>(-1)), nullptr);
    EXPECT_EQ(petitions->pcGetPetition(static_cast<EPetition>(0))->eGetObjectKind(), 30);
    // The fields the turn processing reads, at their bits.
    SPetitionSaveData* r = petitions->pGetRecord(7);
    r->Set<SPetitionSaveData::kRaisedAbility>(-1);
    r->Set<SPetitionSaveData::kFoodCost>(-65536);
    // -1 sets all bits of its field, so 0xF0 places them in the upper half of byte 27 with the
    // lower half untouched.
    EXPECT_EQ(r->aby[27], 0xF0);
    EXPECT_EQ(r->nGet<SPetitionSaveData::kFoodCost>(), -65536);
    // The low sixteen bits of -65536 are zero, so only its bit 16 shows here, at bit 31 of the
    // word.
    EXPECT_EQ((r->uiGet<RawU32(32)>()), 0x80000000u);
}

TEST_F(SmallTablesTest, EventSaveDataClampsAndBounds) {
    CEventSaveDataElement* table = gd_->cGetEventSaveDataElement();
    EXPECT_EQ(table->pcGetEventSaveData(static_cast<EEventSaveData>(1)), nullptr);
    EXPECT_EQ(table->pcGetEventSaveData(static_cast<EEventSaveData>(-1)), nullptr);
    const CEventSaveData* data = table->pcGetEventSaveData(static_cast<EEventSaveData>(0));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->eGetObjectKind(), 29);

    std::vector<uint8_t> before(table->pbyGetRecordBytes(), table->pbyGetRecordBytes() + 1016);
    data->SetIdentify(5, 7);
    EXPECT_EQ(data->IsGetIdentify(5), 1);
    // The 7 is stored as 1, in the four-byte entry at 5 * 4.
    EXPECT_EQ((table->pGetRecord(0)->uiGet<RawU32(20)>()), 1u);
    data->SetIdentify(5, 0);
    EXPECT_EQ(data->IsGetIdentify(5), 0);
    data->SetIdentify(200, 1);
    EXPECT_EQ(data->IsGetIdentify(200), 0);

    data->SetFlag(3, -4);
    EXPECT_EQ(data->nGetFlag(3), 0);
    data->SetFlag(49, INT32_MAX);
    EXPECT_EQ(data->nGetFlag(49), INT32_MAX);
    // The flags follow from byte 800: 800 + 49 * 4 = 996.
    EXPECT_EQ((table->pGetRecord(0)->nGet<RawI32(996)>()), INT32_MAX);
    data->SetFlag(50, 9);
    data->SetFlag(-1, 9);
    EXPECT_EQ(data->nGetFlag(50), 0);
    EXPECT_EQ(data->nGetFlag(-1), 0);
    // The comparison below covers the whole record, so the last valid flag must be back at 0
    // first.
    data->SetFlag(49, 0);
    // Out-of-range indexes touched nothing: the reserved bytes and everything else are as before.
    EXPECT_EQ(0, std::memcmp(table->pbyGetRecordBytes(), before.data(), 1016));

    CEventSaveDataElement::SBackup backup;
    data->SetFlag(0, 77);
    table->Backup(&backup);
    data->SetFlag(0, 1);
    table->Restore(&backup);
    EXPECT_EQ(data->nGetFlag(0), 77);
    EXPECT_EQ(sizeof(backup), 1016u);
}

}  // namespace
