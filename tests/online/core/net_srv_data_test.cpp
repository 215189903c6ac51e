// The card-mode block: the new player's image, the field accessors at their offsets, the change
// test and the validator every door runs.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "online/core/net_srv_data.h"
#include "srv_data_support.h"

namespace {

using S = _SNetCsSrvData;
class SrvDataTest : public srv_data_test::SrvDataFixture {
protected:
    // Makes a new player's block under the current configuration. A test that depends on
    // configured values must set them before calling this.
    static _SNetCsSrvData NewBlock()
    {
        _SNetCsSrvData block;
        MakeNewSrvData(&block);
        return block;
    }
};

// Reads the whole file as bytes. A file that cannot be opened gives an empty vector, which the
// caller's size check turns into a failure.
std::vector<uint8_t> ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(SrvDataTest, ANewBlockIsTheHandWrittenImageByteForByte)
{
    // Set before the block is made, since it takes these values in. A card limit of 100, for
    // example, is stored as the bytes 0x00 0x64 at offsets 18 and 19.
    SetNetConfig({{317, 100}, {89, 2}});
    const _SNetCsSrvData block = NewBlock();
    const std::vector<uint8_t> golden = ReadFile(QUOR_ONLINE_GOLDEN_DIR "/new_block.bin");
    // Must stop the test on a mismatch, as the loop below indexes the golden bytes by the block's
    // size.
    ASSERT_EQ(golden.size(), sizeof(block.aby));
    for (uint32_t i = 0; i < sizeof(block.aby); ++i) {
        ASSERT_EQ(block.aby[i], golden[i]) << "offset " << i;
    }
    // The validator takes a block it may write to, as it does when it clamps a value, so it gets a
    // copy of the const block.
    _SNetCsSrvData copy = block;
    EXPECT_TRUE(bCheckSrvData(&copy, 0));  // nothing in a new block names a card
}

// Every field is a big-endian value at its offset: a distinct value written through the accessor
// shows at exactly those bytes, and reads back.
TEST_F(SrvDataTest, FieldsAreBigEndianAtTheirOffsets)
{
    struct SField {
        SRawField field;
        uint32_t uiOffset;
        uint32_t uiBytes;
    };
    // The offsets are written out by hand instead of taken from the field constants, so a field
    // that moves in the layout is caught.
    const SField fields[] = {
        {S::kCardLimit, 18, 2},     {S::kPlayPoint, 20, 2},       {S::kMaxPlayPoint, 22, 2},
        {S::kLastHisaku, 64, 1},    {S::kBattles, 68, 4},         {S::kWins, 72, 4},
        {S::kLosses, 76, 4},        {S::kDraws, 80, 4},           {S::kWinStreak, 84, 4},
        {S::kBestWinStreak, 88, 4}, {S::kCardsObtained, 92, 4},   {S::kCompositions, 96, 4},
        {S::kBrave, 100, 4},        {S::kRank, 104, 4},           {S::kMatchInProgress, 108, 1},
        {S::kActiveMatch, 109, 1},  {S::kCardDraw, 110, 1},       {S::kHistoryIndex, 33016, 1},
        {S::kAnnouncement, 33017, 1}, {S::kPlatform, 34292, 1},   {S::kEarlyBonus, 34293, 1},
        {S::kEarlyBonusCopy, 34309, 1}, {S::kEarlyPlayer, 34409, 1}, {S::kCollabo, 34432, 1},
        {S::kCampaignVersion, 34433, 1},
    };
    for (const SField& f : fields) {
        _SNetCsSrvData block{};
        // The bytes of each value differ and the top bit is set, so a swapped byte order, a wrong
        // width or a sign error shows.
        const uint32_t value = f.uiBytes == 1 ? 0xA5u : f.uiBytes == 2 ? 0xA1B2u : 0xA1B2C3D4u;
        SetRawField(block.aby, f.field, static_cast<int32_t>(value));
        for (uint32_t i = 0; i < sizeof(block.aby); ++i) {
            const bool inside = i >= f.uiOffset && i < f.uiOffset + f.uiBytes;
            // Big-endian puts the highest byte first. For the 2-byte field at 18, byte 18 gets
            // shift 8 (0xA1) and byte 19 shift 0 (0xB2). Bytes outside the field must stay 0.
            const uint32_t shift = (f.uiOffset + f.uiBytes - 1 - i) * 8;
            ASSERT_EQ(block.aby[i], inside ? static_cast<uint8_t>(value >> shift) : 0) << f.uiOffset << " byte " << i;
        }
        // A narrow field may read back sign-extended, so the result is masked to its width. Four
        // bytes need their own mask, because shifting a 32-bit 1 by 32 is undefined.
        EXPECT_EQ(static_cast<uint32_t>(nGetRawField(block.aby, f.field)) & (f.uiBytes == 4 ? ~0u : (1u << (8 * f.uiBytes)) - 1),
                  value);
    }

    CNetSrvData srv;
    _SNetCsSrvData& b = srv.GetData();
    // Eight different bytes, so each position can be told apart. The + 1 and + 2 below end in 0x09
    // and 0x0A and show which setter wrote where.
    const uint64_t tick = 0x0102030405060708ull;
    srv.SetLoginTime(&tick);
    srv.SetLastPlaypointTime(&tick);
    srv.SetLastSaveTime(tick + 1);
    srv.SetCollaboAvatarTime(tick + 2);
    srv.SetLoginTime(nullptr);  // nothing for a null tick
    EXPECT_EQ(b.aby[24], 0x01);
    EXPECT_EQ(b.aby[31], 0x08);
    EXPECT_EQ(b.ullGet64(S::kLastPlayPointTimeOffset), tick);
    EXPECT_EQ(b.aby[34423], 0x09);
    EXPECT_EQ(b.aby[34431], 0x0A);
    // Entries are 2 bytes wide, so entry 2 at offset 60 puts entry 0 at 56.
    b.SetAt<S::kParts>(2, 0x1234);
    EXPECT_EQ(b.aby[60], 0x12);
    EXPECT_EQ(b.aby[61], 0x34);

    // The main deck has six 8-byte ids, 0 to 5. Id 5 starts at 24760 + 40, and an id 6 would start
    // at 24808, which belongs to the event deck.
    srv.SetMainDeck(5, 0x1112131415161718ull);
    srv.SetMainDeck(6, 1);  // past the deck: nothing
    EXPECT_EQ(b.aby[24760 + 40], 0x11);
    EXPECT_EQ(b.aby[24760 + 47], 0x18);
    EXPECT_EQ(b.aby[24808], 0xFF);  // the event deck next to it keeps "no card"
    // A read past the deck answers "no card" instead of the event deck's first id.
    EXPECT_EQ(srv.ullGetMainDeck(6), S::kNoCard);

    _SNetCSSrvUserCardData* card = srv.psGetSrvUserCard(1023);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(srv.psGetSrvUserCard(1024), nullptr);
    card->SetId(0x2122232425262728ull);
    card->Set<_SNetCSSrvUserCardData::kExperience>(0x3132);
    card->Set<_SNetCSSrvUserCardData::kCard>(-2);
    card->Set<_SNetCSSrvUserCardData::kLevelBonus>(7);
    // The last slot starts at 24736. Adding its 24 bytes gives 24760, so the card array must end
    // exactly where the main deck begins.
    const uint32_t at = 184 + 1023 * 24;
    EXPECT_EQ(b.aby[at], 0x21);
    EXPECT_EQ(b.aby[at + 8], 0x31);
    // The card kind is a signed 16-bit value, so -2 is stored as 0xFF 0xFE.
    EXPECT_EQ(b.aby[at + 10], 0xFF);
    EXPECT_EQ(b.aby[at + 11], 0xFE);
    EXPECT_EQ(b.aby[at + 12], 7);
    EXPECT_EQ(at + 24, S::kMainDeckOffset);

    _SNetCSSrvHistory* h = srv.psGetHistory(19);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(srv.psGetHistory(20), nullptr);
    h->Set<_SNetCSSrvHistory::kValid>(1);
    h->SetTime(tick);
    h->Set<_SNetCSSrvHistory::kForfeit>(1);
    // The last of 20 history entries starts at 32608 and ends at 33016, where the ring index is
    // stored.
    const uint32_t hat = 24856 + 19 * 408;
    EXPECT_EQ(b.aby[hat + 387], 1);
    EXPECT_EQ(b.aby[hat + 368], 0x01);
    EXPECT_EQ(b.aby[hat + 389], 1);
    // Side 1 starts 172 bytes into the entry, and its cards are 16 bytes apart with the kind at
    // byte 4: 172 + 80 + 4 = 256.
    SetRawField(h->pbyGetSide(1), _SNetHistorySide2::kCardKind.At(5), 0x4142);
    EXPECT_EQ(b.aby[hat + 172 + 5 * 16 + 4], 0x41);
}

TEST_F(SrvDataTest, FlagAreasNamesAndCardLookups)
{
    CNetSrvData srv;
    _SNetCsSrvData& b = srv.GetData();
    struct SFlag {
        bool bPart;
        int32_t n;
        int32_t nOffset;  // -1: cannot be set
    };
    // Both flag areas are split in two. Parts 0-229 lie at 34062-34291 and 230-286 at 34351-34407;
    // the other area has 0-19 at 34042-34061 and 20-59 at 34310-34349. The rows sit on the ends of
    // each run, since continuing part 230 at 34292 would hit the platform byte.
    for (const SFlag& f : {SFlag{true, 0, 34062}, SFlag{true, 229, 34291}, SFlag{true, 230, 34351},
                           SFlag{true, 286, 34407}, SFlag{true, 287, -1}, SFlag{true, -1, -1},
                           SFlag{false, 0, 34042}, SFlag{false, 19, 34061}, SFlag{false, 20, 34310},
                           SFlag{false, 59, 34349}, SFlag{false, 60, -1}}) {
        b = _SNetCsSrvData{};
        f.bPart ? srv.SetPartsGet(f.n) : srv.SetHisakuGet(f.n);
        EXPECT_EQ(f.bPart ? srv.bPartsGet(f.n) : srv.bHisakuGet(f.n), f.nOffset >= 0) << f.n;
        // The whole block is checked, so a stray write anywhere fails. With an offset of -1 no
        // index matches and every byte must be 0.
        for (uint32_t i = 0; i < sizeof(b.aby); ++i) {
            ASSERT_EQ(b.aby[i], static_cast<int32_t>(i) == f.nOffset ? 1 : 0) << f.n << " byte " << i;
        }
    }
    srv.SetCardGet(1023);
    // Flag 1024 would fall on 33018 + 1024 = 34042, the first byte of another flag area, so it
    // must be ignored.
    srv.SetCardGet(1024);
    EXPECT_EQ(b.aby[33018 + 1023], 1);
    EXPECT_EQ(srv.bCardGet(1023), 1);
    EXPECT_EQ(srv.bCardGet(1024), 0);
    EXPECT_EQ(srv.bCardGet(-1), 0);
    srv.SetPlatForm(6, true);
    srv.SetCollaboFlag(4);
    // Platform 6 is bit 6 of one byte, 0x40. Platform 8 has no bit there and reads as false.
    EXPECT_EQ(b.aby[34292], 0x40);
    EXPECT_TRUE(srv.IsPlatForm(6));
    EXPECT_FALSE(srv.IsPlatForm(8));
    EXPECT_TRUE(srv.IsGetCollaboFlag(4));
    EXPECT_FALSE(srv.IsGetCollaboFlag(3));

    // A name of 20 bytes keeps its first 16 and the terminator.
    srv.SetName("ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.aby)), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(b.aby[16], 0);
    srv.SetName("ab");
    EXPECT_EQ(b.aby[2], 0);
    // Byte 3 held 'D' from the longer name. The rest of the field is cleared, so nothing of an old
    // name stays behind the terminator.
    EXPECT_EQ(b.aby[3], 0);

    // The block was zeroed above. A new one gives the empty slots the "no card" id, which the
    // lookups below rely on.
    MakeNewSrvData(&b);
    // The same id in two slots: the lookup goes to the lower one, 4.
    srv.psGetSrvUserCard(4)->SetId(77);
    srv.psGetSrvUserCard(9)->SetId(77);
    EXPECT_EQ(srv.nGetSrvUserCardIdxByUserCardId(77), 4);
    EXPECT_EQ(srv.psGetSrvUserCardByUserCardId(77), srv.psGetSrvUserCard(4));
    EXPECT_EQ(srv.nGetSrvUserCardIdxByUserCardId(78), -1);
    EXPECT_EQ(srv.psGetSrvUserCardByUserCardId(78), nullptr);
    EXPECT_EQ(srv.nGetSrvUserCardIdxByUserCardId(S::kNoCard), -1);  // though empty slots hold it
    // A deleted slot goes back to its empty state with the configured level bonus, so the value
    // has to be set before the delete.
    SetNetConfig({{89, 5}});
    srv.DeleteSrvUserCard(4);
    EXPECT_EQ(srv.psGetSrvUserCard(4)->ullGetId(), S::kNoCard);
    EXPECT_EQ(srv.psGetSrvUserCard(4)->nGet<_SNetCSSrvUserCardData::kCard>(), -1);
    EXPECT_EQ(srv.psGetSrvUserCard(4)->nGet<_SNetCSSrvUserCardData::kLevelBonus>(), 5);

    CNetSrvDataCommon common;
    const std::string longText(4000, 'm');
    // A text that is too long is cut to 2,999 characters and still ends in a terminator.
    common.SetLoginMessage(longText.c_str());
    EXPECT_EQ(std::strlen(common.strGetLoginMessage()), 2999u);
}

// The change test compares every byte of the current block with the saved copy.
TEST_F(SrvDataTest, TheChangeTestSeesEveryKindOfChange)
{
    CNetSrvData srv;
    MakeNewSrvData(&srv.GetData());
    // The saved copy has to be taken first, as the test compares against it.
    srv.SetDataOld(srv.GetData());
    EXPECT_FALSE(srv.bSrvDataChange());
    struct SChange {
        const char* pszName;
        void (*pfnChange)(CNetSrvData&);
    };
    // One row for each area of the block, down to its last byte, so a comparison that stops short
    // or skips an area fails.
    const SChange changes[] = {
        {"name", [](CNetSrvData& s) { s.SetName("x"); }},
        {"count", [](CNetSrvData& s) { s.GetData().Set<S::kWins>(1); }},
        {"card", [](CNetSrvData& s) { s.psGetSrvUserCard(500)->Set<_SNetCSSrvUserCardData::kCard>(3); }},
        {"deck", [](CNetSrvData& s) { s.SetMainDeck(0, 1); }},
        {"history", [](CNetSrvData& s) { s.psGetHistory(7)->Set<_SNetCSSrvHistory::kValid>(1); }},
        {"flag", [](CNetSrvData& s) { s.SetPartsGet(286); }},
        {"time", [](CNetSrvData& s) { s.SetLastSaveTime(5); }},
        {"last byte", [](CNetSrvData& s) { s.GetData().aby[S::kBytes - 1] = 1; }},
    };
    for (const SChange& c : changes) {
        c.pfnChange(srv);
        EXPECT_TRUE(srv.bSrvDataChange()) << c.pszName;
        // The changes pile up in one block. Saving after each row makes the two equal again, so
        // the next row is judged on its own change.
        srv.SetDataOld(srv.GetData());
        EXPECT_FALSE(srv.bSrvDataChange()) << c.pszName;
    }
    EXPECT_EQ(CmpMem("ab", "ac", 2), -1);
    // Bytes compare as unsigned: 0xFF is 255 and greater than 1. Compared as signed it would be -1
    // and the result would turn around.
    EXPECT_EQ(CmpMem("\xff", "\x01", 1), 1);
    EXPECT_EQ(CmpMem("ab", "ab", 2), 0);
}

// One damaged field per row is refused and named; what the deck check skips on purpose passes.
TEST_F(SrvDataTest, TheValidatorRefusesWhatWouldIndexOrPrintOutOfBounds)
{
    // Valid kinds are 0 to 39, and -1 marks an empty slot. The rows use 40 and -2, the nearest
    // values outside.
    constexpr int32_t kKinds = 40;
    struct SCase {
        // Names the field the validator must report. Several rows may share a name, as with a
        // value just past the limit and one far past it.
        const char* pszField;  // null: accepted
        void (*pfnDamage)(_SNetCsSrvData&);
    };
    const SCase cases[] = {
        {"user card kind", [](_SNetCsSrvData& b) { b.psUserCard(1023)->Set<_SNetCSSrvUserCardData::kCard>(40); }},
        {"user card kind", [](_SNetCsSrvData& b) { b.psUserCard(0)->Set<_SNetCSSrvUserCardData::kCard>(-2); }},
        {"history ring index", [](_SNetCsSrvData& b) { b.Set<S::kHistoryIndex>(20); }},
        {"history ring index", [](_SNetCsSrvData& b) { b.Set<S::kHistoryIndex>(200); }},
        {"card limit", [](_SNetCsSrvData& b) { b.Set<S::kCardLimit>(1025); }},
        {"history card kind",
         [](_SNetCsSrvData& b) {
             // The entry must be marked valid for its cards to be checked. A later row leaves it
             // unmarked with kind 999 and is accepted.
             b.psHistory(3)->Set<_SNetCSSrvHistory::kValid>(1);
             SetRawField(b.psHistory(3)->pbyGetSide(1), _SNetHistorySide2::kCardKind.At(5), 40);
         }},
        {"name", [](_SNetCsSrvData& b) { std::memset(b.aby, 'n', 17); }},
        {"history name", [](_SNetCsSrvData& b) { std::memset(b.psHistory(19)->aby + 348, 'n', 17); }},
        {"history side name",
         [](_SNetCsSrvData& b) { std::memset(b.psHistory(0)->pbyGetSide(1) + 128, 'n', 17); }},
        // Accepted: the limits themselves, a deck id naming no card, an invalid slot's card kinds.
        {nullptr,
         [](_SNetCsSrvData& b) {
             b.Set<S::kCardLimit>(1024);
             b.Set<S::kHistoryIndex>(19);
             b.psUserCard(5)->Set<_SNetCSSrvUserCardData::kCard>(39);
             // A name field has 17 bytes. 16 characters leave the terminator in place, while the
             // refused rows fill all 17 and leave the text without an end.
             std::memset(b.aby, 'n', 16);
         }},
        {nullptr, [](_SNetCsSrvData& b) { b.Set64(S::kMainDeckOffset, 12345); }},
        {nullptr, [](_SNetCsSrvData& b) { SetRawField(b.psHistory(3)->pbyGetSide(1), _SNetHistorySide2::kCardKind.At(5), 999); }},
    };
    for (const SCase& c : cases) {
        _SNetCsSrvData block = NewBlock();
        c.pfnDamage(block);
        const _SNetCsSrvData before = block;
        // Starts as a text so that acceptance is seen to set it to null, which EXPECT_STREQ then
        // matches with the row's null.
        const char* field = "unset";
        EXPECT_EQ(bCheckSrvData(&block, kKinds, &field), c.pszField == nullptr) << (c.pszField ? c.pszField : "accepted");
        EXPECT_STREQ(field, c.pszField);
        // Neither a refusal nor an acceptance may change the block here; its Brave value is in
        // range, so no clamping takes place.
        EXPECT_EQ(std::memcmp(block.aby, before.aby, sizeof(block.aby)), 0);
    }
    EXPECT_FALSE(bCheckSrvData(nullptr, kKinds));

    // Brave outside 0..29,999 is clamped, not refused.
    for (const auto& [stored, kept] : {std::pair{-5, 0}, std::pair{30000, 29999}, std::pair{29999, 29999}, std::pair{7, 7}}) {
        _SNetCsSrvData block = NewBlock();
        block.Set<S::kBrave>(stored);
        // Clamping writes to the block that is passed in: -5 becomes 0 and 30,000 becomes 29,999,
        // and the check still succeeds.
        EXPECT_TRUE(bCheckSrvData(&block, kKinds));
        EXPECT_EQ(block.nGet<S::kBrave>(), kept);
    }

    // Against the loaded catalogue.
    srv_data_test::SetCatalogue({{1, 1, 0, 1}, {2, 1, 0, 1}});
    _SNetCsSrvData block = NewBlock();
    // Without a kind count the validator uses the loaded catalogue. Its two cards make kinds 0 and
    // 1 valid, so 2 is the first one refused.
    block.psUserCard(0)->Set<_SNetCSSrvUserCardData::kCard>(1);
    EXPECT_TRUE(bCheckSrvData(&block));
    block.psUserCard(0)->Set<_SNetCSSrvUserCardData::kCard>(2);
    EXPECT_FALSE(bCheckSrvData(&block));
}

}  // namespace
