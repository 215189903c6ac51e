// The item table's outside bytes: the save piece by format version (today's records, the format-1
// records merged into the scenario's, unknown formats refused), and the registered items' block of
// the made-item data.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "content_fixture.h"
#include "gamedata/item.h"
#include "gamedata/save_data_file.h"

namespace scn_test {
namespace item_load_test {

constexpr char kName[] = "Items.sav";
constexpr uint32_t kOldBytes = sizeof(SItemFormat1Data);
constexpr uint32_t kNewBytes = sizeof(SItemSaveData);
// A piece written after the items: it must be the next one read.
const Bytes kMarker{0xC1, 0xC2, 0xC3, 0xC4};

void PutWord(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v >> 24);
    p[1] = static_cast<uint8_t>(v >> 16);
    p[2] = static_cast<uint8_t>(v >> 8);
    p[3] = static_cast<uint8_t>(v);
}
uint32_t uiWord(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
           p[3];
}

class ItemLoadTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        plat::FsSetVolumeReadOnly(plat::FS_VOLUME_CONTENT, false);
        Table()->Initialize();
        // Scenario records: every byte distinct from its neighbours.
        for (uint32_t i = 0; i < CItemElement::kCapacity; ++i) {
            for (uint32_t j = 0; j < kNewBytes; ++j) {
                Table()->pGetRecord(i)->aby[j] = static_cast<uint8_t>(i * 31 + j * 7 + 1);
            }
        }
        m_Scenario = Records();
    }

    static CItemElement* Table() { return g_GameData.cGetItemElement(); }
    static Bytes Records() {
        const uint8_t* p = Table()->pbyGetRecordBytes();
        return Bytes(p, p + CItemElement::kArrayBytes);
    }
    static const uint8_t* Scenario(const Bytes& records, uint32_t n) { return records.data() + n * kNewBytes; }
    void WritePieces(const std::vector<Bytes>& pieces) {
        CSaveDataFile file;
        ASSERT_TRUE(file.bOpenToWrite(kName));
        for (const Bytes& piece : pieces) {
            ASSERT_TRUE(file.bWrite(piece.data(), static_cast<uint32_t>(piece.size())));
        }
        file.GetHeader().Set<SSaveHeader::kVersion>(kSaveHeaderVersion);
        ASSERT_TRUE(file.bCloseToWrite());
    }
    static void ExpectMarkerNext(CSaveDataFile& in) {
        Bytes got(kMarker.size());
        ASSERT_TRUE(in.bRead(got.data(), static_cast<uint32_t>(got.size())));
        EXPECT_EQ(got, kMarker);
    }

    // Format-1 records, words written by hand: item n numbered n with its low bits set, a short name
    // and reading for even items, full-length ones (13 and 15 bytes, no terminator) for odd items.
    static Bytes OldRecords() {
        Bytes old(CItemElement::kFormat1Bytes, 0);
        for (uint32_t n = 0; n < CItemElement::kCapacity; ++n) {
            uint8_t* r = old.data() + n * kOldBytes;
            PutWord(r, n << 22 | 0x3FFFFF);
            if (n % 2 == 0) {
                std::memcpy(r + 2, "\x8c\x95", 2);
                std::memcpy(r + 15, "ken", 3);
            } else {
                std::memset(r + 2, 'N', 13);
                std::memset(r + 15, 'R', 15);
            }
            // +28: reading's last two bytes, kind 22, title 4, six unused ones.
            r[30] = 0x59;
            r[31] = 0x3F;
            PutWord(r + 32, 0x7d1ff64f);  // value 1000, skill -1, rank 100, four unused ones
            PutWord(r + 36, 0xd2ff4d2f);  // carried 0x1A5, force -1, owner 1234, four unused ones
            PutWord(r + 40, 0x4c4dbfff);  // city 38, status 1, still 219, twelve unused ones
            std::memset(r + 44, 0xEE, 16);  // not used
        }
        return old;
    }

    Bytes m_Scenario;
};

// Every named field lands in its new place; the bits the old format lacks keep the scenario's values.
TEST_F(ItemLoadTest, FormatOneRecordsMergeIntoTheScenarioRecords) {
    const Bytes old = OldRecords();
    ASSERT_TRUE(Table()->bConvertFormat1(old.data(), static_cast<uint32_t>(old.size())));
    for (const uint32_t n : {0u, 1u, 150u, 299u}) {
        SCOPED_TRACE(n);
        const uint8_t* r = Table()->pGetRecord(n)->aby;
        const uint8_t* s = Scenario(m_Scenario, n);
        // The number over the six reserved bits of +1 (the name starts at +2).
        EXPECT_EQ(r[0], n >> 2);
        EXPECT_EQ(r[1], ((n & 3) << 6) | (s[1] & 0x3F));
        EXPECT_EQ(uiWord(r + 44), 0x591f47fcu | (uiWord(s + 44) & 0x3));
        EXPECT_EQ(uiWord(r + 48), 0x64d2ff00u | s[51]);
        EXPECT_EQ(uiWord(r + 52), 0x4d24c4dbu);
        EXPECT_EQ(Bytes(r + 56, r + 72), Bytes(s + 56, s + 72));

        const CItem* item = Table()->pcGetItem(static_cast<EItem>(n));
        EXPECT_EQ(item->eGetNumber(), static_cast<int32_t>(n));
        EXPECT_EQ(item->eGetOwner(), 1234);
        EXPECT_EQ(item->eGetForce(), -1);
        EXPECT_EQ(item->eGetSkill(), -1);
        EXPECT_EQ(item->nGetRank(), 100);
        if (n % 2 == 0) {
            EXPECT_STREQ(item->strGetName(), "\x8c\x95");
            EXPECT_STREQ(item->strGetYomi(), "ken");
        } else {
            // A full name fills its field; the reading's terminator follows its 15 bytes.
            EXPECT_EQ(std::string(item->strGetName()), std::string(13, 'N'));
            EXPECT_EQ(std::string(item->strGetYomi()), std::string(15, 'R'));
            EXPECT_EQ(Bytes(r + 31, r + 44), Bytes(s + 31, s + 44));
        }
    }
}

TEST_F(ItemLoadTest, ShortFormatOneBufferChangesNothing) {
    const Bytes old = OldRecords();
    EXPECT_FALSE(Table()->bConvertFormat1(old.data(), static_cast<uint32_t>(old.size()) - 1));
    EXPECT_FALSE(Table()->bConvertFormat1(nullptr, static_cast<uint32_t>(old.size())));
    EXPECT_EQ(Records(), m_Scenario);
}

// The version byte of the game block decides how the piece is read: 2 today's records, 0 and 1 the
// older records, anything else is refused before a byte is read (the stream stays where it was).
TEST_F(ItemLoadTest, PieceIsReadByTheSaveFormatVersion) {
    Bytes current(CItemElement::kArrayBytes);
    for (size_t i = 0; i < current.size(); ++i) {
        current[i] = static_cast<uint8_t>(0x80 + i % 61);
    }
    const Bytes old = OldRecords();
    Table()->bConvertFormat1(old.data(), static_cast<uint32_t>(old.size()));
    const Bytes converted = Records();

    struct SCase {
        int32_t nVersion;
        const Bytes* pPiece;
        const Bytes* pExpected;  // null: refused
    };
    const SCase cases[] = {
        {2, &current, &current}, {1, &old, &converted}, {0, &old, &converted},
        {3, &current, nullptr},  {100, &old, nullptr},  {-1, &old, nullptr},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE("version " + std::to_string(c.nVersion));
        std::memcpy(Table()->pbyGetRecordBytes(), m_Scenario.data(), m_Scenario.size());
        WritePieces({*c.pPiece, kMarker});
        g_GameData.pGetGameBlock()->Set<SGameBlock::kVersion>(c.nVersion);
        CSaveDataFile in;
        ASSERT_TRUE(in.bOpenToRead(kName, false));
        EXPECT_EQ(Table()->Load(in), c.pExpected != nullptr);
        if (c.pExpected != nullptr) {
            EXPECT_EQ(Records(), *c.pExpected);
            ExpectMarkerNext(in);
        } else {
            EXPECT_EQ(Records(), m_Scenario);
            Bytes first(c.pPiece->size());
            EXPECT_TRUE(in.bRead(first.data(), static_cast<uint32_t>(first.size())));
            EXPECT_EQ(first, *c.pPiece);
        }
        EXPECT_TRUE(in.bCloseToRead());
    }
}

// A stream that ends inside the item piece fails the load, for either format; the older records
// are converted only once they are all read.
TEST_F(ItemLoadTest, ShortPieceFailsTheLoad) {
    for (const int32_t version : {2, 1}) {
        SCOPED_TRACE(version);
        std::memcpy(Table()->pbyGetRecordBytes(), m_Scenario.data(), m_Scenario.size());
        WritePieces({Bytes(CItemElement::kFormat1Bytes - 1, 0x33)});
        g_GameData.pGetGameBlock()->Set<SGameBlock::kVersion>(version);
        CSaveDataFile in;
        ASSERT_TRUE(in.bOpenToRead(kName, false));
        EXPECT_FALSE(Table()->Load(in));
        if (version == 1) {
            EXPECT_EQ(Records(), m_Scenario);
        }
        in.bCloseToRead();
    }
}

// The registered items go out and come back as items 250..299, unscrambled, and nothing else moves.
TEST_F(ItemLoadTest, RegisteredItemsRoundTripThroughTheMadeItemBlock) {
    constexpr uint32_t kBlock = 3600;
    static_assert(CItemElement::kTourokuBytes == kBlock);
    // A guard band after the block: nothing is written past it.
    Bytes buffer(kBlock + 16, 0xA5);
    EXPECT_EQ(Table()->SaveTouroku(buffer.data(), kBlock), kBlock);
    const Bytes registered(Scenario(m_Scenario, 250), Scenario(m_Scenario, 300));
    EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + kBlock), registered);
    EXPECT_EQ(Bytes(buffer.begin() + kBlock, buffer.end()), Bytes(16, 0xA5));

    std::memset(Table()->pbyGetRecordBytes(), 0, CItemElement::kArrayBytes);
    EXPECT_EQ(Table()->LoadTouroku(buffer.data(), static_cast<uint32_t>(buffer.size())), kBlock);
    const Bytes after = Records();
    EXPECT_EQ(Bytes(after.begin() + 250 * kNewBytes, after.end()), registered);
    EXPECT_EQ(Bytes(after.begin(), after.begin() + 250 * kNewBytes), Bytes(250 * kNewBytes, 0));
}

// A null or short buffer moves nothing either way.
TEST_F(ItemLoadTest, ShortMadeItemBlockMovesNothing) {
    Bytes buffer(3600, 0xA5);
    EXPECT_EQ(Table()->SaveTouroku(buffer.data(), 3599), 0u);
    EXPECT_EQ(Table()->SaveTouroku(nullptr, 3600), 0u);
    EXPECT_EQ(buffer, Bytes(3600, 0xA5));
    EXPECT_EQ(Table()->LoadTouroku(buffer.data(), 3599), 0u);
    EXPECT_EQ(Table()->LoadTouroku(nullptr, 3600), 0u);
    EXPECT_EQ(Records(), m_Scenario);
}

}  // namespace item_load_test
}  // namespace scn_test
