// The item record: field places and widths, the writers' clamps, validity, bounded names, the
// table's look-ups, the force test and the reset of registered items.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "game_data_fixture.h"

namespace {

using gd_test::CGameDataTest;

// Checks the item record from both sides: raw bytes in the table's records are set or read
// directly, and the same bytes are read or set through the item objects that wrap them, so a field
// that moves or changes width shows up as a mismatch. The tests share one global game data object,
// which the fixture initializes before each of them. The number helper comes first in most tests,
// because an item's number is stored in its record; filling the whole record afterwards overwrites
// that number too.
CItemElement& Items() { return *g_GameData.cGetItemElement(); }

// Every table bound, as after a scenario load.
class ItemTest : public CGameDataTest {
protected:
    void SetUp() override {
        CGameDataTest::SetUp();
        g_GameData.Initialize();
    }
};

// Item n, with its number stored as a scenario stores it.
CItem& BoundItem(int32_t n) {
    // The number goes into the record itself, so eGetNumber reads back what was stored here rather
    // than the item's place in the table. Callers pass 0 to 299, as neither pointer is checked
    // before it is used.
    Items().pGetRecord(static_cast<uint32_t>(n))->Set<SItemSaveData::kNumber>(n);
    return *Items().pcGetItem(static_cast<EItem>(n));
}

// Returns a copy, so a snapshot taken before a change is not altered by it.
std::vector<uint8_t> RecordBytes(int32_t n) {
    const uint8_t* p = Items().pGetRecord(static_cast<uint32_t>(n))->aby;
    return std::vector<uint8_t>(p, p + sizeof(SItemSaveData));
}

TEST_F(ItemTest, ItemLookupsStopAtTheLastItem) {
    EXPECT_EQ(Items().pcGetItem(static_cast<EItem>(299)), Items().pcGet(299));
    EXPECT_NE(Items().pcGetItem(static_cast<EItem>(299)), nullptr);
    // 300 is the first number past the end and -1 is the usual "none"; both must give null rather
    // than a neighbouring object.
    EXPECT_EQ(Items().pcGetItem(static_cast<EItem>(300)), nullptr);
    EXPECT_EQ(Items().pcGetItem(static_cast<EItem>(-1)), nullptr);
    EXPECT_EQ(Items().pcGetItem(static_cast<EItem>(0))->eGetObjectKind(), OBJECT_KIND_ITEM);
    EXPECT_EQ(static_cast<int32_t>(OBJECT_KIND_ITEM), 12);
    // 21600 is 300 items of 72 bytes each, so a change in the record's size fails here.
    EXPECT_EQ(sizeof(SItemElementBackup), 21600u);
}

// The setters put every field in its own bits: a whole record written through them is compared
// with the bytes worked out by hand.
TEST_F(ItemTest, ItemFieldsLieInTheirBits) {
    CItem& item = BoundItem(3);
    item.SetKind(static_cast<EItemKind>(22));
    item.SetEffectTitle(ITEM_EFFECT_LONGER_LIFE);
    item.SetEffectValue(1000);
    item.SetSkill(static_cast<ESkill>(19));
    item.SetRank(100);
    item.SetForce(static_cast<EForce>(39));
    item.SetOwnerOnlyStartup(static_cast<EPerson>(1499));
    item.SetCity(static_cast<ECity>(39));
    item.SetStatus(ITEM_STATUS_LOST);
    item.SetStill(219);

    const std::vector<uint8_t> bytes = RecordBytes(3);
    // The words are stored high byte first. Word +44 is 0x599f404c: kind 22 in the top 6 bits,
    // title 6 in 4, value 1000 in 11, skill 19 in 9, then 2 reserved bits. At +48 the rank byte is
    // 0x64, and force 39 is the 0x27 in the low 7 bits of byte 50. Word +52 is 0x5db4e8db: owner
    // 0x5db (1499) in 12 bits, city 39 in 7, status 2 in 3 and still number 219 in 10.
    const std::vector<uint8_t> expected{0x59, 0x9f, 0x40, 0x4c, 0x64, 0x00, 0x27, 0x00, 0x5d, 0xb4, 0xe8, 0xdb};
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 44, bytes.begin() + 56), expected);
    // Item number 3 in the top ten bits of word 0.
    EXPECT_EQ(bytes[0], 0x00);
    // Ten bits on top of a 16-bit word leave six below, so number 3 is stored as 3 << 6 = 0xc0.
    EXPECT_EQ(bytes[1], 0xc0);

    EXPECT_EQ(item.eGetNumber(), 3);
    EXPECT_EQ(item.eGetKind(), 22);
    EXPECT_EQ(item.eGetEffectTitle(), ITEM_EFFECT_LONGER_LIFE);
    EXPECT_EQ(item.nGetEffectValue(), 1000);
    EXPECT_EQ(item.eGetSkill(), 19);
    EXPECT_EQ(item.nGetRank(), 100);
    EXPECT_EQ(item.eGetForce(), 39);
    EXPECT_EQ(item.eGetOwner(), 1499);
    EXPECT_EQ(item.eGetCity(), 39);
    EXPECT_EQ(item.eGetStatus(), ITEM_STATUS_LOST);
    EXPECT_EQ(item.nGetStill(), 219);
}

// All ones in the shared words: the signed fields read -1, the still number (unsigned) 1023, and the
// rank byte -1; clearing one field through its setter leaves its neighbours' bits alone.
TEST_F(ItemTest, ItemFieldsReadSignedAndWritersKeepTheirNeighbours) {
    CItem& item = BoundItem(4);
    SItemSaveData* r = Items().pGetRecord(4);
    // Covers the three words at +44, +48 and +52 and leaves the number and names before them
    // alone.
    std::memset(r->aby + 44, 0xff, 12);
    EXPECT_EQ(item.eGetKind(), -1);
    EXPECT_EQ(item.eGetEffectTitle(), -1);
    EXPECT_EQ(item.nGetEffectValue(), -1);
    EXPECT_EQ(item.eGetSkill(), -1);
    EXPECT_EQ(item.nGetRank(), -1);
    EXPECT_EQ(item.eGetForce(), -1);
    EXPECT_EQ(item.eGetOwner(), -1);
    EXPECT_EQ(item.eGetCity(), -1);
    EXPECT_EQ(item.eGetStatus(), -1);
    EXPECT_EQ(item.nGetStill(), 1023);

    item.SetEffectValue(0);
    item.SetCity(static_cast<ECity>(0));
    // The value's 11 bits start at bit 11, so zeroing them alone leaves 0xffc007ff; below, the
    // city's 7 bits from bit 13 leave 0xfff01fff.
    EXPECT_EQ(r->uiGet<RawU32(44)>(), 0xffffffffu & ~(0x7ffu << 11));
    EXPECT_EQ(r->uiGet<RawU32(52)>(), 0xffffffffu & ~(0x7fu << 13));
    // Rank and force live in this word and neither was written, so it must still be all ones.
    EXPECT_EQ(r->uiGet<RawU32(48)>(), 0xffffffffu);
}

// One row of the clamp table. The functions take and return plain int32_t, so that fields of
// different enum types can share one loop.
struct SClampCase {
    const char* pszField;
    std::function<void(CItem&, int32_t)> set;
    std::function<int32_t(const CItem&)> get;
    int32_t nIn;
    int32_t nStored;
};

// Skill, force, owner and city keep exactly -1 as "none", but -2 or lower becomes 0; the other
// fields have no "none", so -1 becomes 0 there. The city's row of 64 also guards the sign: in a
// signed 7-bit field an unclamped 64 would read back as -64 instead of 39.
TEST_F(ItemTest, ItemWritersClampAndKeepNone) {
    const auto kind = [](CItem& i, int32_t v) { i.SetKind(static_cast<EItemKind>(v)); };
    const auto getKind = [](const CItem& i) { return static_cast<int32_t>(i.eGetKind()); };
    const auto title = [](CItem& i, int32_t v) { i.SetEffectTitle(static_cast<EItemEffect>(v)); };
    const auto getTitle = [](const CItem& i) { return static_cast<int32_t>(i.eGetEffectTitle()); };
    const auto value = [](CItem& i, int32_t v) { i.SetEffectValue(v); };
    const auto getValue = [](const CItem& i) { return i.nGetEffectValue(); };
    const auto skill = [](CItem& i, int32_t v) { i.SetSkill(static_cast<ESkill>(v)); };
    const auto getSkill = [](const CItem& i) { return static_cast<int32_t>(i.eGetSkill()); };
    const auto rank = [](CItem& i, int32_t v) { i.SetRank(v); };
    const auto getRank = [](const CItem& i) { return i.nGetRank(); };
    const auto force = [](CItem& i, int32_t v) { i.SetForce(static_cast<EForce>(v)); };
    const auto getForce = [](const CItem& i) { return static_cast<int32_t>(i.eGetForce()); };
    const auto owner = [](CItem& i, int32_t v) { i.SetOwnerOnlyStartup(static_cast<EPerson>(v)); };
    const auto getOwner = [](const CItem& i) { return static_cast<int32_t>(i.eGetOwner()); };
    const auto city = [](CItem& i, int32_t v) { i.SetCity(static_cast<ECity>(v)); };
    const auto getCity = [](const CItem& i) { return static_cast<int32_t>(i.eGetCity()); };
    const auto status = [](CItem& i, int32_t v) { i.SetStatus(static_cast<EItemStatus>(v)); };
    const auto getStatus = [](const CItem& i) { return static_cast<int32_t>(i.eGetStatus()); };
    const auto still = [](CItem& i, int32_t v) { i.SetStill(v); };
    const auto getStill = [](const CItem& i) { return i.nGetStill(); };

    const std::vector<SClampCase> cases{
        {"kind", kind, getKind, 23, 22},          {"kind", kind, getKind, -1, 0},
        {"title", title, getTitle, 7, 6},         {"title", title, getTitle, -1, 0},
        {"value", value, getValue, 1001, 1000},   {"value", value, getValue, -1, 0},
        {"skill", skill, getSkill, -1, -1},       {"skill", skill, getSkill, 20, 19},
        {"skill", skill, getSkill, -2, 0},        {"rank", rank, getRank, 101, 100},
        {"rank", rank, getRank, -1, 0},           {"force", force, getForce, -1, -1},
        {"force", force, getForce, 40, 39},       {"force", force, getForce, -2, 0},
        {"owner", owner, getOwner, -1, -1},       {"owner", owner, getOwner, 1500, 1499},
        {"owner", owner, getOwner, -7, 0},        {"city", city, getCity, -1, -1},
        {"city", city, getCity, 64, 39},          {"status", status, getStatus, 3, 2},
        {"status", status, getStatus, -1, 0},     {"still", still, getStill, 220, 219},
        {"still", still, getStill, -1, 0},
    };
    CItem& item = BoundItem(8);
    for (const SClampCase& c : cases) {
        SCOPED_TRACE(std::string(c.pszField) + " " + std::to_string(c.nIn));
        // The rows share one item, so a known value is stored first. No row expects 5: where 5 is
        // in the field's range, a setter that ignored nIn would leave it there and fail.
        c.set(item, 5);
        c.set(item, c.nIn);
        EXPECT_EQ(c.get(item), c.nStored);
    }
}

TEST_F(ItemTest, ItemIsValidByItsNameOnly) {
    CItem& item = BoundItem(9);
    SItemSaveData* r = Items().pGetRecord(9);
    // Everything but the name's first byte stays at 0xff, number included, so the two results
    // below can differ only through byte 2.
    std::memset(r->aby, 0xff, sizeof(r->aby));
    r->aby[2] = 0;
    EXPECT_FALSE(item.IsDataValid());
    r->aby[2] = 0x8c;
    EXPECT_TRUE(item.IsDataValid());
}

// A name or reading that fills its field without a terminator reads no further than the field.
TEST_F(ItemTest, ItemNamesStayInsideTheirFields) {
    CItem& item = BoundItem(10);
    SItemSaveData* r = Items().pGetRecord(10);
    // The fill runs on past both fields, so a read that overran would return more than 13 or 29
    // letters. The name takes bytes 2 to 14 and the reading bytes 15 to 43.
    std::memset(r->aby, 'A', sizeof(r->aby));
    EXPECT_EQ(std::string(item.strGetName()), std::string(13, 'A'));
    EXPECT_EQ(std::string(item.strGetYomi()), std::string(29, 'A'));

    std::memset(r->aby, 0, sizeof(r->aby));
    std::memcpy(r->aby + 2, "\x8c\x95", 2);
    std::memcpy(r->aby + 15, "ken", 3);
    EXPECT_STREQ(item.strGetName(), "\x8c\x95");
    EXPECT_STREQ(item.strGetYomi(), "ken");
}

TEST_F(ItemTest, ItemInitializeClearsTheChainLinks) {
    CItem* a = Items().pcGetItem(static_cast<EItem>(0));
    CItem* b = Items().pcGetItem(static_cast<EItem>(1));
    // The two links form a loop, so both objects hold a non-null link before Initialize runs.
    a->SetNext(b);
    b->SetNext(a);
    Items().Initialize();
    EXPECT_EQ(a->pcGetNext(), nullptr);
    EXPECT_EQ(b->pcGetNext(), nullptr);
    // Clearing the links must leave item 0 attached to its own record.
    EXPECT_EQ(a->pGetRecord(), Items().pGetRecord(0));
}

struct SForceCase {
    const char* pszLabel;
    int32_t nItemForce;
    int32_t nOwner;  // -1 none; officer 20 serves force 6 (district 2), officer 21 no force
    int32_t nAsked;
    bool bExpected;
};

// An item belongs to a force if its own force field names it or if its owner serves it. The owner
// is followed through his district: officer 20 is in district 2, which belongs to force 6. With
// item force 4 and owner 20, both 4 and 6 therefore answer true, while an owner in no district
// adds nothing.
TEST_F(ItemTest, ItemBelongsToTheStoreOrTheOwnersForce) {
    gd_test::SetForce(g_GameData, 6, 20);
    gd_test::SetDistrict(g_GameData, 2, 6);
    gd_test::SetPerson(g_GameData, 20, 3, 2);
    gd_test::SetPerson(g_GameData, 21, 2, -1);  // free, in no district
    const std::vector<SForceCase> cases{
        {"kept in the store", 4, -1, 4, true},
        {"the store decides first", 4, 20, 4, true},
        {"held by an officer of the force", -1, 20, 6, true},
        {"store of another force, owner's force", 4, 20, 6, true},
        {"owner of another force", -1, 20, 5, false},
        {"neither", -1, -1, 6, false},
        {"owner in no force", -1, 21, 6, false},
    };
    CItem& item = BoundItem(11);
    for (const SForceCase& c : cases) {
        SCOPED_TRACE(c.pszLabel);
        // Both fields are written for every row, -1 included, since the item is reused and an
        // owner left from the row before could change the answer.
        item.SetForce(static_cast<EForce>(c.nItemForce));
        item.SetOwnerOnlyStartup(static_cast<EPerson>(c.nOwner));
        EXPECT_EQ(item.IsInForceItem(static_cast<EForce>(c.nAsked)), c.bExpected);
    }
}

// Emptying reaches only the registered items and rewrites only the fields it names.
TEST_F(ItemTest, InvalidateItemResetsOnlyRegisteredItems) {
    // 249 and 250 stand on either side of the first registered number, and 299 is the last item.
    for (const int32_t n : {12, 249, 250, 260, 299}) {
        SCOPED_TRACE(n);
        CItem& item = BoundItem(n);
        SItemSaveData* r = Items().pGetRecord(static_cast<uint32_t>(n));
        std::memset(r->aby, 0x5a, sizeof(r->aby));
        // The fill has overwritten the number: the top ten bits of 0x5a5a read 361, past the last
        // item. It is put back before the snapshot is taken.
        r->Set<SItemSaveData::kNumber>(n);
        const std::vector<uint8_t> before = RecordBytes(n);
        item.InvalidateItem();
        const std::vector<uint8_t> after = RecordBytes(n);
        if (n < 250) {
            EXPECT_EQ(after, before);
            continue;
        }
        EXPECT_FALSE(item.IsDataValid());
        // Name and reading together, 13 + 29 bytes, are cleared to their ends and not just cut
        // short at the first byte.
        for (uint32_t b = 2; b < 44; ++b) {
            EXPECT_EQ(after[b], 0) << "byte " << b;
        }
        EXPECT_EQ(item.eGetOwner(), -1);
        EXPECT_EQ(item.eGetSkill(), -1);
        EXPECT_EQ(item.eGetKind(), 0);
        EXPECT_EQ(item.eGetEffectTitle(), ITEM_EFFECT_SURE_RETREAT);
        EXPECT_EQ(item.nGetEffectValue(), 500);
        EXPECT_EQ(item.nGetRank(), 50);
        EXPECT_EQ(item.eGetForce(), -1);
        EXPECT_EQ(item.nGetStill(), 0);
        EXPECT_EQ(item.eGetCity(), -1);
        EXPECT_EQ(item.eGetStatus(), ITEM_STATUS_HIDDEN);
        // Not named: the number word's low bits, the reserved bits of +44, the carried bits of +48,
        // byte +51 and the reserved tail.
        EXPECT_EQ(std::vector<uint8_t>(after.begin(), after.begin() + 2),
                  std::vector<uint8_t>(before.begin(), before.begin() + 2));
        // These two bits lie just below the skill, so resetting the skill to -1 must not spill
        // ones into them.
        EXPECT_EQ(after[47] & 0x03, before[47] & 0x03);
        // The carried bits are bits 15 to 23, between the rank byte and the force's 7 bits. The
        // fill gives 0x5a5a5a5a >> 15 = 0xb4b4, and its low nine bits are 0xb4, or 180; writing
        // rank 50 and force -1 on either side must leave that as it was.
        EXPECT_EQ(r->nGet<SItemSaveData::kFormat1Carry>(), (0x5a5a5a5a >> 15) & 0x1ff);
        EXPECT_EQ(after[51], 0x5a);
        EXPECT_EQ(std::vector<uint8_t>(after.begin() + 56, after.end()),
                  std::vector<uint8_t>(before.begin() + 56, before.end()));
    }
}

}  // namespace
