// The made items: the item file's image at the head of its block, slot n as item 250 + n, and the
// exchange-item table with its copies, its stream form, its short reads and a failed allocation.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "edit/creation/item_edit_manager.h"
#include "edit/edit_test_support.h"
#include "gamedata/make_item.h"
#include "support/edit_images.h"
#include "support/memory_file.h"

namespace {

using SI = SItemSaveData;
using SIB = SItemBiographySaveData;
using Bytes = std::vector<uint8_t>;
using testsupport::CMemoryFile;

class MadeItemTest : public edit_test::CEditDataTest {
protected:
    void TearDown() override
    {
        g_ItemEditManager.DeleteExchangeItem(Heap());
        CEditDataTest::TearDown();
    }
    static CMakeItem* Slot(int32_t n) { return g_GameData.cGetMakeItemElement()->pcGetMakeItem(static_cast<EMakeItem>(n)); }
    static void Name(SI& r, const char* name)
    {
        std::memset(r.pbyGet<SI::kName>(), 0, SI::kName.uiLength);
        std::memcpy(r.pbyGet<SI::kName>(), name, std::strlen(name));
    }
};

TEST_F(MadeItemTest, TheFileImageIsTheHeadOfItsBlockAndSlotNIsItem250PlusN)
{
    for (int32_t n : {0, 3, 49}) {
        ASSERT_NE(Slot(n)->pcGetItemData(), nullptr);
        EXPECT_EQ(Slot(n)->pcGetItemData(), g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(250 + n)));
    }
    Name(*g_GameData.cGetItemElement()->pGetRecord(253), "\x96\xbc");
    Bytes block(26800, 0xEE);
    EXPECT_EQ(g_GameData.SaveMakeItemData(block.data(), static_cast<uint32_t>(block.size())), 8800u);
    EXPECT_EQ(block[3 * 72 + 2], 0x96);
    EXPECT_EQ(block[8800], 0xEE);
    EXPECT_EQ(block.back(), 0xEE);
    // An image without made items empties them; a short image is not taken.
    Bytes empty(26800, 0);
    EXPECT_EQ(g_GameData.LoadMakeItemData(empty.data(), 8799), 0u);
    EXPECT_TRUE(g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(253))->IsDataValid());
    EXPECT_EQ(g_GameData.LoadMakeItemData(empty.data(), static_cast<uint32_t>(empty.size())), 8800u);
    EXPECT_FALSE(g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(253))->IsDataValid());
}

TEST_F(MadeItemTest, ExchangeEntriesCopyBothWaysKeepingTheDestinationsNumbers)
{
    EXPECT_EQ(g_ItemEditManager.pcGetExchangeItem(static_cast<EExchangeItem>(0)), nullptr);
    EXPECT_EQ(g_ItemEditManager.GetEmptyExchangeItemData(), -1);
    ASSERT_TRUE(g_ItemEditManager.bCreateExchangeItem(Heap()));
    EXPECT_EQ(g_ItemEditManager.GetEmptyExchangeItemData(), 0);
    EXPECT_EQ(g_ItemEditManager.pcGetExchangeItem(static_cast<EExchangeItem>(5000)), nullptr);

    CMakeItem* slot = Slot(2);
    CItem* item = slot->pcGetItemData();
    SI& r = *item->pGetRecord();
    r.Set<SI::kNumber>(252);
    Name(r, "\x96\xbc");
    r.Set<SI::kStill>(77);
    slot->pGetRecord()->Set<SMadeSlotSaveData::kIndex>(2);
    slot->SetReference(static_cast<EItem>(9));
    SIB& bio = *slot->pcGetItemBiographyData()->pGetRecord();
    std::memset(bio.pbyGet<SIB::kText>(), 'b', 81);
    bio.aby[90] = 0x42;
    g_ItemEditManager.CopyExchangeItemData(static_cast<EExchangeItem>(4999), item, slot, 1);
    CExchangeItem* entry = g_ItemEditManager.pcGetExchangeItem(static_cast<EExchangeItem>(4999));
    EXPECT_TRUE(entry->IsDataValid());
    EXPECT_EQ(entry->eGetObjectKind(), OBJECT_KIND_ITEM);
    EXPECT_EQ(entry->nGetStill(), 77);
    EXPECT_EQ(entry->pGetLink()->nGet<SMadeSlotSaveData::kIndex>(), 4999 & 0x7FF);
    EXPECT_EQ(entry->pGetBiography()->pbyGet<SIB::kText>()[80], 'b');
    EXPECT_EQ(entry->pGetBiography()->aby[90], 0);
    EXPECT_EQ(g_ItemEditManager.GetEmptyExchangeItemData(), 0);

    r.Set<SI::kStill>(5);
    slot->SetReference(static_cast<EItem>(-1));
    std::memset(bio.pbyGet<SIB::kText>(), 0, 81);
    bio.aby[90] = 0x43;
    g_ItemEditManager.CopyExchangeItemData(static_cast<EExchangeItem>(4999), item, slot, 0);
    EXPECT_EQ(item->nGetStill(), 77);
    EXPECT_EQ(item->eGetNumber(), 252);
    EXPECT_EQ(slot->pGetRecord()->nGet<SMadeSlotSaveData::kIndex>(), 2);
    EXPECT_EQ(slot->eGetReference(), 9);
    EXPECT_EQ(bio.pbyGet<SIB::kText>()[80], 'b');
    // Only the 81 text bytes travel: the destination's bytes after them stay.
    EXPECT_EQ(bio.aby[90], 0x43);

    // Emptying an entry clears its name only.
    entry->InvalidateItem();
    EXPECT_FALSE(entry->IsDataValid());
    EXPECT_EQ(entry->nGetStill(), 77);
}

// Mended: the stream results were ignored, so a short file left a half-filled entry; the allocations
// were used unchecked.
TEST_F(MadeItemTest, TheStreamFormRoundTripsAndShortReadsAndFailedAllocationsAreRefused)
{
    ASSERT_TRUE(g_ItemEditManager.bCreateExchangeItem(Heap()));
    CExchangeItem* from = g_ItemEditManager.pcGetExchangeItem(static_cast<EExchangeItem>(1));
    Name(*from->pGetRecord(), "\x96\xbc");
    from->pGetRecord()->Set<SI::kRank>(66);
    CMemoryFile file;
    ASSERT_TRUE(g_ItemEditManager.SaveExchangeItem(file, static_cast<EExchangeItem>(1)));
    ASSERT_EQ(file.bytes.size(), CExchangeItemElement::kStreamBytes);
    ASSERT_TRUE(g_ItemEditManager.LoadExchangeItem(file, static_cast<EExchangeItem>(8)));
    const CExchangeItem* to = g_ItemEditManager.pcGetExchangeItem(static_cast<EExchangeItem>(8));
    EXPECT_TRUE(to->IsDataValid());
    EXPECT_EQ(to->nGetRank(), 66);
    EXPECT_EQ(to->eGetNumber(), 8);

    for (uint32_t cut : {0u, 71u, 75u, 175u}) {
        SCOPED_TRACE(cut);
        CMemoryFile shortFile;
        shortFile.bytes.assign(file.bytes.begin(), file.bytes.begin() + cut);
        EXPECT_FALSE(g_ItemEditManager.LoadExchangeItem(shortFile, static_cast<EExchangeItem>(8)));
        EXPECT_FALSE(to->IsDataValid());
        EXPECT_EQ(to->eGetNumber(), 8);
        Name(*g_ItemEditManager.pcGetExchangeItem(static_cast<EExchangeItem>(8))->pGetRecord(), "\x96\xbc");
    }
    CMemoryFile tight;
    tight.uiLimit = 72;
    EXPECT_FALSE(g_ItemEditManager.SaveExchangeItem(tight, static_cast<EExchangeItem>(1)));

    CTestHeap small(600u << 10);
    ASSERT_TRUE(small.isReady());
    CExchangeItemElement table;
    EXPECT_FALSE(table.bCreateData(small.pGet()));
    EXPECT_FALSE(table.isCreated());
    EXPECT_EQ(small.pGet()->GetUsedSize(), 0u);
}

}  // namespace
