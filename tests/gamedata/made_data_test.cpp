// Made officers and made items: the slot link words and their handles (the slot's officer or item,
// biography and reference), the free-slot searches, the link blocks through files and buffers, the
// whole made-data images read and written back byte for byte, and the generated-name records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/file/game_file.h"
#include "core/lowlib/int_math.h"
#include "edit/creation/person_auto_name.h"
#include "game_data_fixture.h"
#include "support/memory_file.h"

namespace {

using gd_test::CGameDataTest;
using SMP = SMakePersonSaveData;
using SMI = SMakeItemSaveData;
using testsupport::CMemoryFile;

// Both shorthands lead into the one global g_GameData, so bytes written through them are what the
// handles, the searches and the whole-image load and save calls see afterwards.
CMakePersonElement* MadePersons() { return g_GameData.cGetMakePersonElement(); }
CMakeItemElement* MadeItems() { return g_GameData.cGetMakeItemElement(); }

// Clears the whole field before copying, so a shorter name leaves no tail of a longer one and an
// empty name really empties the field. No terminator is written: a name may fill the field
// exactly, but a longer one would run into the bytes behind it.
void SetItemName(int32_t n, const char* name) {
    SItemSaveData* r = g_GameData.cGetItemElement()->pGetRecord(static_cast<uint32_t>(n));
    std::memset(r->pbyGet<SItemSaveData::kName>(), 0, SItemSaveData::kName.uiLength);
    std::memcpy(r->pbyGet<SItemSaveData::kName>(), name, std::strlen(name));
}

// Copies the text with its terminator and leaves the rest of the record as it was, so a filler
// pattern laid down first can still be checked afterwards. The length is not checked against the
// text field.
void SetBiography(CPersonBiography* b, const char* text) {
    std::memcpy(b->pGetRecord()->pbyGet<SPersonBiographySaveData::kText>(), text, std::strlen(text) + 1);
}

TEST_F(CGameDataTest, MadeSlotsInitializeToTheirIndexAndNoReference) {
    // Bits 9..0 of each link word are no field and survive; everything else is rewritten.
    for (uint32_t i = 0; i < CMakePersonElement::kCapacity; ++i) {
        // Written before Initialize so that survival can be told from a fresh value. The constant
        // has zero low ten bits, so those bits come from the product alone: slot 1 gets 0x1B1, and
        // other slots get other patterns.
        StoreBigEndian(MadePersons()->pGetRecord(i)->aby, 4, 0xFFFFFC00u ^ (i * 0x9E3779B1u));
    }
    for (uint32_t i = 0; i < CMakeItemElement::kCapacity; ++i) {
        // The largest value is 0x155 + 49 = 0x186, still inside the low ten bits. The index and
        // reference fields therefore start at zero, and the index and -1 read later must come from
        // Initialize.
        StoreBigEndian(MadeItems()->pGetRecord(i)->aby, 4, 0x00000155u + i);
    }
    g_GameData.Initialize();
    for (uint32_t i = 0; i < CMakePersonElement::kCapacity; ++i) {
        const CMakePerson* m = MadePersons()->pcGetMakePerson(static_cast<EMakePerson>(i));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->nGetIndex(), static_cast<int32_t>(i));
        EXPECT_EQ(m->eGetAishou(), -1);
        // The expected value repeats the seeding formula and masks it to bits 9..0, because bits
        // 31..10 now hold the index and the reference.
        EXPECT_EQ(uiLoadBigEndian(m->pGetRecord()->aby, 4) & 0x3FFu, (0xFFFFFC00u ^ (i * 0x9E3779B1u)) & 0x3FFu);
        EXPECT_EQ(m->eGetObjectKind(), 26);
    }
    for (uint32_t i = 0; i < CMakeItemElement::kCapacity; ++i) {
        const CMakeItem* m = MadeItems()->pcGetMakeItem(static_cast<EMakeItem>(i));
        EXPECT_EQ(m->nGetIndex(), static_cast<int32_t>(i));
        EXPECT_EQ(m->eGetReference(), -1);
        EXPECT_EQ(uiLoadBigEndian(m->pGetRecord()->aby, 4) & 0x3FFu, (0x155u + i) & 0x3FFu);
        EXPECT_EQ(m->eGetObjectKind(), 59);
    }
    // Slot s belongs to officer 1000 + s and biography s; item 250 + s and item biography s.
    CMakePerson* m7 = MadePersons()->pcGetMakePerson(static_cast<EMakePerson>(7));
    // The handles are compared as pointers: a slot must lead to the very record in the officer
    // table, not to an equal copy, since edits through it have to reach that table.
    EXPECT_EQ(m7->pcGetPersonData(), g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(1007)));
    EXPECT_EQ(m7->pcGetPersonDataConst(), m7->pcGetPersonData());
    EXPECT_EQ(m7->pcGetPersonBiographyData(),
              g_GameData.cGetPersonBiographyElement()->pcGetPersonBiography(static_cast<EPersonBiography>(7)));
    CMakeItem* i3 = MadeItems()->pcGetMakeItem(static_cast<EMakeItem>(3));
    EXPECT_EQ(i3->pcGetItemData(), g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(253)));
    EXPECT_EQ(i3->pcGetItemBiographyData(),
              g_GameData.cGetItemBiographyElement()->pcGetItemBiography(static_cast<EItemBiography>(3)));

    // Lookups past the slots, and slots whose index leads outside the tables.
    EXPECT_EQ(MadePersons()->pcGetMakePerson(static_cast<EMakePerson>(300)), nullptr);
    EXPECT_EQ(MadePersons()->pcGetMakePerson(static_cast<EMakePerson>(-1)), nullptr);
    EXPECT_EQ(MadeItems()->pcGetMakeItem(static_cast<EMakeItem>(50)), nullptr);
    EXPECT_EQ(MadeItems()->pcGetMakeItem(static_cast<EMakeItem>(-1)), nullptr);
    // Slot 299 is the last one and still has an officer, 1000 + 299 = 1299, but its biography
    // number 299 lies past the biography table. The two links of one slot can therefore fail
    // separately.
    CMakePerson* m299 = MadePersons()->pcGetMakePerson(static_cast<EMakePerson>(299));
    EXPECT_EQ(m299->pcGetPersonData(), g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(1299)));
    EXPECT_EQ(m299->pcGetPersonBiographyData(), nullptr);  // 200 biographies only
    // With no biography record the text getter still returns an empty string, so callers that only
    // print the text need no null check.
    EXPECT_STREQ(m299->strGetBiography(), "");
    // The links follow the index stored in the word, not the slot's place in the table. Changing
    // the stored number alone is enough to send slot 299 to 1000 + 600, beyond the officers.
    m299->pGetRecord()->Set<SMP::kIndex>(600);  // officer 1600: none
    EXPECT_EQ(m299->pcGetPersonData(), nullptr);
    EXPECT_FALSE(m299->IsDataValid());
    i3->pGetRecord()->Set<SMI::kIndex>(50);  // item 300, item biography 50: none
    EXPECT_EQ(i3->pcGetItemData(), nullptr);
    EXPECT_EQ(i3->pcGetItemBiographyData(), nullptr);
    EXPECT_FALSE(i3->IsDataValid());
}

TEST_F(CGameDataTest, MadeReferencesReadUnsignedWithAllOnesAsNone) {
    g_GameData.Initialize();
    CMakePerson* m = MadePersons()->pcGetMakePerson(static_cast<EMakePerson>(0));
    CMakeItem* item = MadeItems()->pcGetMakeItem(static_cast<EMakeItem>(0));
    // The field is eleven bits wide, and only the all-ones pattern means none. A signed read would
    // turn 0x400 into -1024 and 0x7FE into -2, so the cases on both sides of the top bit pin the
    // unsigned reading.
    const struct {
        uint32_t uiBits;  // bits 20..10
        int32_t nRead;
    } cases[] = {{0, 0}, {1, 1}, {0x3FF, 1023}, {0x400, 1024}, {0x7FE, 2046}, {0x7FF, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uiBits);
        // Index 5 sits above the reference and ones fill the free bits below it, so a wrong shift
        // or mask would let a neighbour leak into the value read. The item word has zeros below
        // instead.
        StoreBigEndian(m->pGetRecord()->aby, 4, (5u << 21) | (c.uiBits << 10) | 0x3FFu);
        StoreBigEndian(item->pGetRecord()->aby, 4, (5u << 21) | (c.uiBits << 10));
        EXPECT_EQ(m->eGetAishou(), c.nRead);
        EXPECT_EQ(item->eGetReference(), c.nRead);
        EXPECT_EQ(m->nGetIndex(), 5);
    }
    // A reference written back keeps the index and the free bits.
    m->SetAishou(static_cast<EPerson>(1499));
    EXPECT_EQ(m->eGetAishou(), 1499);
    // The last case of the loop left the reference at all ones, while 1499 has zero bits among its
    // eleven. The setter must clear the field before storing; merely OR-ing the number in would
    // still read as none.
    EXPECT_EQ(uiLoadBigEndian(m->pGetRecord()->aby, 4), (5u << 21) | (1499u << 10) | 0x3FFu);
}

TEST_F(CGameDataTest, MadeOfficerSlotsInUseFollowTheOfficersNames) {
    g_GameData.Initialize();
    for (int32_t p = 1000; p < 1300; ++p) {
        gd_test::SetPerson(g_GameData, p);
    }
    // Every made slot in use: no empty slot, whatever slots 150..299 hold.
    EXPECT_EQ(MadePersons()->pcGetEmptyMakePerson(), nullptr);
    // All 300 officers have names here, yet the count is 150: only slots 0..149 take part in the
    // count and the search.
    EXPECT_EQ(MadePersons()->unGetValidMakePersonNum(), 150u);
    for (int32_t p = 1150; p < 1300; ++p) {
        // Ten bytes from offset 2 cover the two 5-byte name fields, family name then given name.
        // Both must be empty for a slot to count as free.
        std::memset(g_GameData.cGetPersonElement()->pGetRecord(static_cast<uint32_t>(p))->aby + 2, 0, 10);
    }
    EXPECT_EQ(MadePersons()->pcGetEmptyMakePerson(), nullptr);
    EXPECT_EQ(MadePersons()->unGetValidMakePersonNum(), 150u);

    // Emptying officers 1042 and 1100 frees their slots; the first is offered.
    for (int32_t p : {1100, 1042}) {
        std::memset(g_GameData.cGetPersonElement()->pGetRecord(static_cast<uint32_t>(p))->aby + 2, 0, 10);
    }
    // Officer 1100 was emptied before 1042, yet slot 42 is offered and not slot 100: the search
    // goes by slot number, not by the order of release. The count falls by two, from 150 to 148.
    EXPECT_EQ(MadePersons()->pcGetEmptyMakePerson(), MadePersons()->pcGetMakePerson(static_cast<EMakePerson>(42)));
    EXPECT_EQ(MadePersons()->unGetValidMakePersonNum(), 148u);
    // A family name alone, or a given name alone, makes the slot valid.
    std::memcpy(g_GameData.cGetPersonElement()->pGetRecord(1042)->pbyGet<SPersonSaveData::kMeiName>(), "\x8e\x9c", 2);
    std::memcpy(g_GameData.cGetPersonElement()->pGetRecord(1100)->pbyGet<SPersonSaveData::kSeiName>(), "\x92\xa3", 2);
    EXPECT_EQ(MadePersons()->unGetValidMakePersonNum(), 150u);

    // Items: all 50 slots count.
    EXPECT_EQ(MadeItems()->pcGetEmptyMakeItem(), MadeItems()->pcGetMakeItem(static_cast<EMakeItem>(0)));
    EXPECT_EQ(MadeItems()->unGetValidMakeItemNum(), 0u);
    for (int32_t n = 250; n < 300; ++n) {
        SetItemName(n, "\x93\x81");
    }
    EXPECT_EQ(MadeItems()->pcGetEmptyMakeItem(), nullptr);
    EXPECT_EQ(MadeItems()->unGetValidMakeItemNum(), 50u);
    SetItemName(299, "");
    // Item 299 belongs to slot 299 - 250 = 49, the last one, so the search has to run through to
    // the end of the table to find it.
    EXPECT_EQ(MadeItems()->pcGetEmptyMakeItem(), MadeItems()->pcGetMakeItem(static_cast<EMakeItem>(49)));
    EXPECT_EQ(MadeItems()->unGetValidMakeItemNum(), 49u);
}

TEST_F(CGameDataTest, InvalidatingAMadeSlotDropsItsReferenceAndBiographyText) {
    g_GameData.Initialize();
    CMakePerson* m = MadePersons()->pcGetMakePerson(static_cast<EMakePerson>(12));
    CPersonBiography* b = m->pcGetPersonBiographyData();
    // The filler makes every byte outside the text recognisable, so clearing too much of the
    // record would show up below.
    std::memset(b->pGetRecord()->aby, 0x77, sizeof(b->pGetRecord()->aby));
    SetBiography(b, "\x8e\x9c\x8b\x4c");
    m->SetAishou(static_cast<EPerson>(300));
    EXPECT_STREQ(m->strGetBiography(), "\x8e\x9c\x8b\x4c");
    // Taken while the reference is still 300. After the invalidation only bits 20..10 may differ,
    // and since none is all ones, OR-ing 0x7FF into that place gives the exact word expected;
    // index 12 and the free bits stay.
    const uint32_t word = uiLoadBigEndian(m->pGetRecord()->aby, 4);

    m->InvalidateMakePerson();
    EXPECT_EQ(m->eGetAishou(), -1);
    EXPECT_EQ(uiLoadBigEndian(m->pGetRecord()->aby, 4), word | (0x7FFu << 10));
    EXPECT_STREQ(m->strGetBiography(), "");
    // The text area only: the two bytes before it and the tail keep their bytes.
    EXPECT_EQ(b->pGetRecord()->aby[1], 0x77);
    EXPECT_EQ(b->pGetRecord()->aby[1003], 0x77);

    CMakeItem* item = MadeItems()->pcGetMakeItem(static_cast<EMakeItem>(49));
    CItemBiography* ib = item->pcGetItemBiographyData();
    std::memset(ib->pGetRecord()->aby, 0x66, sizeof(ib->pGetRecord()->aby));
    item->SetReference(static_cast<EItem>(7));
    // The filler leaves no zero byte in the record, so the getter has to stop at the field's 81
    // bytes by itself instead of searching on for a terminator.
    EXPECT_EQ(std::string(item->strGetBiography()), std::string(81, '\x66'));  // unterminated: the field only
    item->InvalidateMakeItem();
    EXPECT_EQ(item->eGetReference(), -1);
    EXPECT_STREQ(item->strGetBiography(), "");
    EXPECT_EQ(ib->pGetRecord()->aby[83], 0x66);

    // The item editor's deletion of item 7 resets every slot that names it, and only those.
    MadeItems()->pcGetMakeItem(static_cast<EMakeItem>(0))->SetReference(static_cast<EItem>(7));
    // Slot 1 names item 8 between two slots that name item 7. The reset must go on past its first
    // match and past a slot that does not match.
    MadeItems()->pcGetMakeItem(static_cast<EMakeItem>(1))->SetReference(static_cast<EItem>(8));
    MadeItems()->pcGetMakeItem(static_cast<EMakeItem>(2))->SetReference(static_cast<EItem>(7));
    MadeItems()->ResetReference(static_cast<EItem>(7));
    EXPECT_EQ(MadeItems()->pcGetMakeItem(static_cast<EMakeItem>(0))->eGetReference(), -1);
    EXPECT_EQ(MadeItems()->pcGetMakeItem(static_cast<EMakeItem>(1))->eGetReference(), 8);
    EXPECT_EQ(MadeItems()->pcGetMakeItem(static_cast<EMakeItem>(2))->eGetReference(), -1);
}

TEST_F(CGameDataTest, MadeLinkBlocksThroughFilesAndBuffers) {
    for (uint32_t i = 0; i < CMakePersonElement::kArrayBytes; ++i) {
        // Both factors, 11 and 13, are odd, so the pattern repeats only after 256 bytes and a
        // block shifted by a few bytes would not compare equal. The link words hold arbitrary
        // indices this way, which the block transfers do not mind.
        MadePersons()->pbyGetRecordBytes()[i] = static_cast<uint8_t>(i * 11 + 1);
    }
    for (uint32_t i = 0; i < CMakeItemElement::kArrayBytes; ++i) {
        MadeItems()->pbyGetRecordBytes()[i] = static_cast<uint8_t>(i * 13 + 2);
    }
    const std::vector<uint8_t> persons(MadePersons()->pbyGetRecordBytes(),
                                       MadePersons()->pbyGetRecordBytes() + CMakePersonElement::kArrayBytes);
    const std::vector<uint8_t> items(MadeItems()->pbyGetRecordBytes(),
                                     MadeItems()->pbyGetRecordBytes() + CMakeItemElement::kArrayBytes);

    // Files: the whole block out and back; a short read fails and changes nothing.
    CMemoryFile file;
    ASSERT_TRUE(MadePersons()->Save(file));
    ASSERT_TRUE(MadeItems()->Save(file));
    // 300 officer words and 50 item words of 4 bytes make 1,200 + 200. No header or tag is stored
    // between them, so the blocks must be loaded in the order in which they were saved.
    EXPECT_EQ(file.bytes.size(), 1'400u);
    // Zeroing both tables first means the bytes compared after loading can only have come from the
    // file.
    std::memset(MadePersons()->pbyGetRecordBytes(), 0, CMakePersonElement::kArrayBytes);
    std::memset(MadeItems()->pbyGetRecordBytes(), 0, CMakeItemElement::kArrayBytes);
    ASSERT_TRUE(MadePersons()->Load(file));
    ASSERT_TRUE(MadeItems()->Load(file));
    EXPECT_EQ(std::vector<uint8_t>(MadePersons()->pbyGetRecordBytes(),
                                   MadePersons()->pbyGetRecordBytes() + CMakePersonElement::kArrayBytes),
              persons);
    EXPECT_EQ(std::vector<uint8_t>(MadeItems()->pbyGetRecordBytes(),
                                   MadeItems()->pbyGetRecordBytes() + CMakeItemElement::kArrayBytes),
              items);
    CMemoryFile shortFile;
    // One byte short of the 1,200 needed, filled with a value that differs from the table bytes
    // checked below, so a partial copy would be seen.
    shortFile.bytes.assign(1'199, 0xEE);
    EXPECT_FALSE(MadePersons()->Load(shortFile));
    CMemoryFile shortItems;
    shortItems.bytes.assign(199, 0xEE);
    EXPECT_FALSE(MadeItems()->Load(shortItems));
    EXPECT_EQ(MadeItems()->pbyGetRecordBytes()[0], items[0]);
    EXPECT_EQ(MadePersons()->pbyGetRecordBytes()[0], persons[0]);
    // Byte 1,198 is the last one the short file could have supplied. Checking it along with byte 0
    // catches a load that reads straight into the table before finding out that the data is short.
    EXPECT_EQ(MadePersons()->pbyGetRecordBytes()[1'198], persons[1'198]);
    CMemoryFile tight;
    // The file takes less than the 1,200 bytes of the block, so the write falls short and Save has
    // to report it.
    tight.uiLimit = 100;
    EXPECT_FALSE(MadePersons()->Save(tight));

    // Buffers: plain copies, never scrambled, 1,200 and 200 bytes; null moves nothing.
    std::vector<uint8_t> block(1'300, 0xA5);
    EXPECT_EQ(MadePersons()->SaveSaveDataToMemory(block.data()), 1'200u);
    EXPECT_EQ(std::vector<uint8_t>(block.begin(), block.begin() + 1'200), persons);
    EXPECT_EQ(block[1'200], 0xA5);
    EXPECT_EQ(MadePersons()->SaveSaveDataToMemory(nullptr), 0u);
    EXPECT_EQ(MadePersons()->LoadSaveDataFromMemory(nullptr), 0u);
    EXPECT_EQ(MadeItems()->SaveSaveDataToMemory(block.data()), 200u);
    EXPECT_EQ(std::vector<uint8_t>(block.begin(), block.begin() + 200), items);
    EXPECT_EQ(MadeItems()->LoadSaveDataFromMemory(nullptr), 0u);

    // The older edition's block: entries 0..149 taken, entries 150..299 passed over; 1,200 consumed.
    std::vector<uint8_t> old(1'200);
    for (uint32_t i = 0; i < old.size(); ++i) {
        old[i] = static_cast<uint8_t>(i * 7 + 3);
    }
    EXPECT_EQ(MadePersons()->LoadOriginal(nullptr), 0u);
    EXPECT_EQ(MadePersons()->LoadOriginal(old.data()), 1'200u);
    const uint8_t* now = MadePersons()->pbyGetRecordBytes();
    // 150 entries of 4 bytes are 600 bytes. The return value is nevertheless the full 1,200, so a
    // caller that advances by it lands behind the whole older block.
    EXPECT_EQ(std::vector<uint8_t>(now, now + 600), std::vector<uint8_t>(old.begin(), old.begin() + 600));
    // The second half is compared with the very first pattern, which also confirms that none of
    // the failed loads and null calls above touched the table.
    EXPECT_EQ(std::vector<uint8_t>(now + 600, now + 1'200), std::vector<uint8_t>(persons.begin() + 600, persons.end()));
}

// A made-officer image whose registered officers carry no reserved flag: every byte has a place.
std::vector<uint8_t> MadePersonImage(uint8_t salt) {
    std::vector<uint8_t> image(CGameData::kMakePersonDataBytes);
    for (uint32_t i = 0; i < image.size(); ++i) {
        // The product alone would repeat every 256 bytes; adding i >> 9 raises the pattern by one
        // for each further 512 bytes, so data put at a wrong distant offset is noticed as well.
        // The cast drops the overflow.
        image[i] = static_cast<uint8_t>(i * 31 + salt + (i >> 9));
    }
    for (uint32_t n = 0; n < CPersonElement::kTourokuNum; ++n) {
        // Clears the top bit of byte 244 in each officer record and keeps the other seven. In
        // record 0 with salt 9 the pattern gives 0x95 there, which becomes 0x15. The comparison
        // after saving relies on this bit being clear.
        image[n * CPersonElement::kRecordBytes + 244] &= 0x7F;
    }
    return image;
}

TEST_F(CGameDataTest, MadeImagesReadAndWrittenBackByteForByte) {
    g_GameData.Initialize();
    // Made officers: 86,400 + 1,200 + 204,000 bytes, read then written back unchanged.
    const std::vector<uint8_t> image = MadePersonImage(9);
    ASSERT_EQ(image.size(), 291'600u);
    EXPECT_EQ(g_GameData.LoadMakePersonData(image.data(), static_cast<uint32_t>(image.size())), 291'600u);
    // Eight spare bytes keep their filler, so the save is shown to go by the size of the data and
    // not by the size of the buffer it is given.
    std::vector<uint8_t> again(image.size() + 8, 0x3C);
    EXPECT_EQ(g_GameData.SaveMakePersonData(again.data(), static_cast<uint32_t>(again.size())), 291'600u);
    EXPECT_EQ(std::vector<uint8_t>(again.begin(), again.begin() + 291'600), image);
    EXPECT_EQ(again[291'600], 0x3C);
    // The slots read back through their handles: slot 3's word is the image's word at 86,400 + 12.
    EXPECT_EQ(uiLoadBigEndian(MadePersons()->pGetRecord(3)->aby, 4), uiLoadBigEndian(image.data() + 86'412, 4));

    // Made items: 3,600 + 200 + 5,000 bytes.
    std::vector<uint8_t> items(CGameData::kMakeItemDataBytes);
    for (uint32_t i = 0; i < items.size(); ++i) {
        items[i] = static_cast<uint8_t>(i * 17 + 5);
    }
    // 50 items share 3,600 bytes of records, 50 link words take 200 bytes, and 50 biographies of
    // 100 bytes take 5,000.
    ASSERT_EQ(items.size(), 8'800u);
    EXPECT_EQ(g_GameData.LoadMakeItemData(items.data(), 8'800), 8'800u);
    std::vector<uint8_t> itemsAgain(8'800);
    EXPECT_EQ(g_GameData.SaveMakeItemData(itemsAgain.data(), 8'800), 8'800u);
    EXPECT_EQ(itemsAgain, items);

    // Short buffers of each kind are refused and change nothing.
    const std::vector<uint8_t> other = MadePersonImage(77);
    // Each size is exactly one byte below what its loader needs. The other salt makes this image
    // differ from the loaded one, so any part copied before the refusal would spoil the comparison
    // that follows.
    EXPECT_EQ(g_GameData.LoadMakePersonData(other.data(), 291'599), 0u);
    EXPECT_EQ(g_GameData.LoadOriginalMakePersonData(other.data(), 283'199), 0u);
    EXPECT_EQ(g_GameData.LoadMakeItemData(other.data(), 8'799), 0u);
    // The stated size is now the exact minimum, which must be accepted just like the larger buffer
    // used before.
    EXPECT_EQ(g_GameData.SaveMakePersonData(again.data(), 291'600), 291'600u);
    EXPECT_EQ(std::vector<uint8_t>(again.begin(), again.begin() + 291'600), image);
}

TEST_F(CGameDataTest, OlderMadeOfficerDataConvertsOneRecordAndKeepsTheRest) {
    g_GameData.Initialize();
    for (int32_t p = 1000; p < 1300; ++p) {
        gd_test::SetPerson(g_GameData, p, 5);
    }
    const std::vector<uint8_t> before(g_GameData.cGetPersonElement()->pbyGetRecordBytes(),
                                      g_GameData.cGetPersonElement()->pbyGetRecordBytes() + CPersonElement::kArrayBytes);
    // The older layout is 300 officer records of 260 bytes (78,000), 1,200 bytes of link words and
    // 200 biographies of 1,020 bytes (204,000): 283,200 in all. Everything not set below stays
    // zero.
    std::vector<uint8_t> old(CGameData::kOriginalMakePersonDataBytes, 0);
    // Older record 1 (officer 1001): a name, abilities, troop arm 5 and tactic 200 in the older word.
    uint8_t* r = old.data() + 260;
    std::memcpy(r + 2, "\x8e\x9c", 2);
    std::memcpy(r + 7, "\x92\xa3", 2);
    // Leadership, war, intelligence and politics in this order; all four values differ, so a
    // swapped pair would show up in the checks or in the plans.
    r[64] = 71;
    r[65] = 82;
    r[66] = 93;
    r[67] = 14;
    // The troop arm takes the top five bits and the tactic starts at bit 18, which makes the word
    // 0x2B200000. The conversion has to unpack these and store them in the current record's own
    // fields.
    StoreBigEndian(r + 68, 4, (5u << 27) | (200u << 18));
    StoreBigEndian(r + 152, 4, (3u << 17));  // status 3
    // Older slot link words: entry 1 names officer 44, entry 200 would be passed over.
    StoreBigEndian(old.data() + 78'000 + 4, 4, (1u << 21) | (44u << 10));
    StoreBigEndian(old.data() + 78'000 + 800, 4, 0xFFFFFFFFu);
    // Three bytes include the literal's terminator. The offset is the start of the biographies,
    // 78,000 + 1,200, plus one record of 1,020 and the two bytes ahead of the text.
    std::memcpy(old.data() + 79'200 + 1'020 + 2, "\x93\x60", 3);  // biography 1

    EXPECT_EQ(g_GameData.LoadOriginalMakePersonData(old.data(), static_cast<uint32_t>(old.size())), 283'200u);
    const SPersonSaveData* p = g_GameData.cGetPersonElement()->pGetRecord(1001);
    // The older record is zero outside the fields set above, so 1001 cannot have come from it.
    EXPECT_EQ(p->nGet<SPersonSaveData::kNumber>(), 1001);  // the table's number stays
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(p->aby + 2)), "\x8e\x9c");
    EXPECT_EQ(p->nGet<SPersonSaveData::kTousotsuBase>(), 71);
    EXPECT_EQ(p->nGet<SPersonSaveData::kSeijiBase>(), 14);
    EXPECT_EQ(p->nGet<SPersonSaveData::kHeika>(), 5);
    EXPECT_EQ(p->nGet<SPersonSaveData::kTactics>(), 200);
    EXPECT_EQ(p->nGet<SPersonSaveData::kMibun>(), 3);
    EXPECT_EQ(p->nGet<SPersonSaveData::kEdition>(), 100);
    // The plans are the seeded choice for leadership 71 and intelligence 93, seeded by war + politics.
    EHisaku plans[5];
    // The same inputs and seed, 82 + 14 = 96, give the same five plans, so the test works out its
    // expectation with the game's own routine instead of listing plan numbers.
    CPerson::nCalcSuitableHisaku(71, 93, plans, 82 + 14);
    for (uint32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(p->nGetAt<SPersonSaveData::kHisaku>(i), plans[i]) << i;
    }
    const CMakePerson* m = MadePersons()->pcGetMakePerson(static_cast<EMakePerson>(1));
    EXPECT_EQ(m->eGetAishou(), 44);
    EXPECT_STREQ(m->strGetBiography(), "\x93\x60");
    EXPECT_EQ(MadePersons()->pcGetMakePerson(static_cast<EMakePerson>(200))->eGetAishou(), -1);
    // Registered officers 1150..1299 and every scenario officer are untouched.
    const uint8_t* now = g_GameData.cGetPersonElement()->pbyGetRecordBytes();
    // Officers 0..999 come before the made ones. Officers 1000..1149 are left out of both
    // comparisons because the conversion rewrites them.
    EXPECT_EQ(std::memcmp(now, before.data(), 1000 * 288), 0);
    // The 350 records from 1150 run to the end of the table at 1499, so this covers the officers
    // behind the registered ones too.
    EXPECT_EQ(std::memcmp(now + 1150 * 288, before.data() + 1150 * 288, 350 * 288), 0);
}

TEST_F(CGameDataTest, GeneratedNameRecordsReadTheirPartsAndFlags) {
    g_GameData.Initialize();
    const struct {
        const char* pszName;
        const char* pszRuby;
        // Bit 31 allows the family name, bit 30 the given name, bit 28 men and bit 27 women:
        // 0x50000000 is bits 30 and 28, 0x48000000 bits 30 and 27. The last case, 0x27FFFFFF, sets
        // all bits except these four.
        uint32_t uiFlags;  // word +20
        bool bFamily, bGiven, bMale, bFemale;
    } cases[] = {
        {"\x92\xa3", "\x82\xbf\x82\xe5\x82\xa4", 0x80000000u, true, false, false, false},
        {"\x89\x5f", "\x82\xa4", 0x50000000u, false, true, true, false},
        {"\x89\xd4", "\x82\xa9", 0x48000000u, false, true, false, true},
        {"ABCDE", "abcdefghijklm", 0xD8000000u, true, true, true, true},  // full fields, unterminated
        {"", "", 0x27FFFFFFu, false, false, false, false},                 // bit 29 and below are no flag
    };
    CMakeNameElement* names = g_GameData.cGetMakeNameElement();
    for (uint32_t i = 0; i < std::size(cases); ++i) {
        SMakeNameSaveData* r = names->pGetRecord(i);
        // No terminator is copied. "ABCDE" and its 13-letter reading fill their fields completely,
        // so the getters must stop at the field width or they would run on into the bytes that
        // follow.
        std::memcpy(r->pbyGet<SMakeNameSaveData::kName>(), cases[i].pszName, std::strlen(cases[i].pszName));
        std::memcpy(r->pbyGet<SMakeNameSaveData::kRuby>(), cases[i].pszRuby, std::strlen(cases[i].pszRuby));
        StoreBigEndian(r->aby + 20, 4, cases[i].uiFlags);
    }
    for (uint32_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const CMakeName* n = names->pcGetMakeName(static_cast<EMakeName>(i));
        EXPECT_STREQ(n->strGetName(), cases[i].pszName);
        EXPECT_STREQ(n->strGetRuby(), cases[i].pszRuby);
        EXPECT_EQ(n->IsFamilyName(), cases[i].bFamily);
        EXPECT_EQ(n->IsGivenName(), cases[i].bGiven);
        EXPECT_EQ(n->IsGivenNameMale(), cases[i].bMale);
        EXPECT_EQ(n->IsGivenNameFemale(), cases[i].bFemale);
        // Holds for the last case as well, which has neither name nor flags: validity of an entry
        // does not depend on its contents, unlike that of made officers and items.
        EXPECT_TRUE(n->IsDataValid());
        EXPECT_EQ(n->eGetObjectKind(), 25);
    }
    EXPECT_EQ(names->pcGetMakeName(static_cast<EMakeName>(400)), nullptr);
    EXPECT_NE(names->pcGetMakeName(static_cast<EMakeName>(399)), nullptr);
}

// Gives each test an initialized name list to fill with a few known entries, so that the possible
// results of a draw can be worked out by hand.
class CAutoNameTest : public CGameDataTest {
protected:
    void SetUp() override {
        CGameDataTest::SetUp();
        g_GameData.Initialize();
        // A fixed seed makes the random draws repeat from run to run, so a failure can be
        // reproduced. It follows Initialize so that the draws start from this point.
        Srand(12345);
    }
    // Wipes the entire entry first, because the tests reuse entries: a shorter name or other flags
    // must not mix with what the entry held before.
    static void SetName(uint32_t i, const char* name, const char* ruby, uint32_t flags) {
        SMakeNameSaveData* r = g_GameData.cGetMakeNameElement()->pGetRecord(i);
        std::memset(r->aby, 0, sizeof(r->aby));
        std::memcpy(r->pbyGet<SMakeNameSaveData::kName>(), name, std::strlen(name));
        std::memcpy(r->pbyGet<SMakeNameSaveData::kRuby>(), ruby, std::strlen(ruby));
        StoreBigEndian(r->aby + 20, 4, flags);
    }
    // Returns the field at its full width with any zero bytes included, so comparing it with
    // Padded checks the padding and not just the visible text.
    static std::string Field(const SPersonSaveData& r, SRawBytes f) {
        return std::string(reinterpret_cast<const char*>(r.aby + f.uiOffset), f.uiLength);
    }
    static std::string Padded(const char* text, uint32_t width) {
        std::string s(text);
        s.resize(width, '\0');
        return s;
    }
};

TEST_F(CAutoNameTest, NamesComeFromTheEntriesThatAllowTheirPart) {
    SetName(0, "\x92\xa3", "\x82\xbf\x82\xe5", 0x80000000u);  // family only
    SetName(1, "\x89\x5f", "\x82\xa4", 0x50000000u);             // given, men
    SetName(2, "\x89\xd4", "\x82\xa9", 0x48000000u);             // given, women
    // Entry 3 tells both sexes but lacks bit 30. It would turn up for men and for women alike if
    // the draw looked at the sex bits only.
    SetName(3, "\x8a\x83", "\x82\xa9", 0x18000000u);             // sex bits without the given bit
    SetName(4, "", "\x82\xa9", 0xF8000000u);                       // no name: never drawn
    const struct {
        int32_t nSex;
        const char* pszMei;
        const char* pszRuby;
    } cases[] = {
        {0, "\x89\x5f", "\x82\xbf\x82\xe5\x82\xa4"},
        {1, "\x89\xd4", "\x82\xbf\x82\xe5\x82\xa9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nSex);
        // A single draw could hit the right entry by luck. Each part has just one allowed entry
        // per sex, so all eight rounds must give the same names.
        for (int32_t round = 0; round < 8; ++round) {
            SPersonSaveData record;
            // The filler comes first because it would overwrite the sex, which decides the given
            // name. It also means the zeros behind the short names have to be written by the
            // naming itself.
            std::memset(record.aby, 0xEE, sizeof(record.aby));
            record.Set<SPersonSaveData::kSex>(c.nSex);
            ASSERT_TRUE(CPersonAutoName::bSetAutoName(record));
            EXPECT_EQ(Field(record, SPersonSaveData::kSeiName), Padded("\x92\xa3", 5));
            EXPECT_EQ(Field(record, SPersonSaveData::kMeiName), Padded(c.pszMei, 5));
            EXPECT_EQ(Field(record, SPersonSaveData::kRuby), Padded(c.pszRuby, 25));
            EXPECT_EQ(record.aby[37], 0xEE);  // the courtesy name is not touched
        }
    }
    // No given name for women in the list: nothing written.
    SetName(2, "\x89\xd4", "\x82\xa9", 0x50000000u);
    SPersonSaveData record;
    std::memset(record.aby, 0xEE, sizeof(record.aby));
    record.Set<SPersonSaveData::kSex>(1);
    const SPersonSaveData before = record;
    EXPECT_FALSE(CPersonAutoName::bSetAutoName(record));
    // The whole record is compared: the family name must not be stored before it is certain that a
    // given name exists as well.
    EXPECT_EQ(std::memcmp(record.aby, before.aby, sizeof(record.aby)), 0);
}

TEST_F(CAutoNameTest, FullFieldsAreCutAndDuplicatesAvoided) {
    // Full 5-byte names and 13-byte readings: 4 bytes of each name and 24 of the joined reading kept.
    SetName(0, "ABCDE", "abcdefghijklm", 0x80000000u);
    SetName(1, "VWXYZ", "nopqrstuvwxyz", 0x50000000u);
    SPersonSaveData record;
    ASSERT_TRUE(CPersonAutoName::bSetAutoName(record));
    EXPECT_EQ(Field(record, SPersonSaveData::kSeiName), Padded("ABCD", 5));
    EXPECT_EQ(Field(record, SPersonSaveData::kMeiName), Padded("VWXY", 5));
    // The joined reading has 13 + 13 = 26 letters. The 25-byte field keeps 24 of them, a to x, and
    // its last byte is the terminator.
    EXPECT_EQ(Field(record, SPersonSaveData::kRuby), Padded("abcdefghijklmnopqrstuvwx", 25));

    // Officer 7 bears one of the two full names a man can get: every naming gives the other one.
    SetName(0, "\x92\xa3", "\x82\xbf", 0x80000000u);
    SetName(1, "\x89\x5f", "\x82\xa4", 0x50000000u);
    // Two family names with one given name for men make exactly two possible full names.
    SetName(2, "\x8a\x83", "\x82\xa9", 0x80000000u);
    gd_test::SetPerson(g_GameData, 7, 3, -1, -1, "\x92\xa3", "\x89\x5f");
    // The newcomer is a record in the officer table itself. From the second round on he already
    // bears the free name, so his own entry must not count as a duplicate; otherwise both names
    // would seem taken.
    SPersonSaveData* newcomer = g_GameData.cGetPersonElement()->pGetRecord(1010);
    for (int32_t round = 0; round < 20; ++round) {
        ASSERT_TRUE(CPersonAutoName::bSetAutoName(*newcomer));
        EXPECT_EQ(Field(*newcomer, SPersonSaveData::kSeiName), Padded("\x8a\x83", 5)) << round;
    }
    // When every full name is taken the last draw is kept.
    gd_test::SetPerson(g_GameData, 8, 3, -1, -1, "\x8a\x83", "\x89\x5f");
    // Naming still succeeds when no free name is left. Either family name may have been drawn
    // last, so only the given name, which both full names share, is checked.
    ASSERT_TRUE(CPersonAutoName::bSetAutoName(*newcomer));
    EXPECT_EQ(Field(*newcomer, SPersonSaveData::kMeiName), Padded("\x89\x5f", 5));
}

}  // namespace
