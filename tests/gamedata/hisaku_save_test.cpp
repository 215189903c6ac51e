// Tests of the secret-plan table's save-stream load: today's records as they are, the first format's
// shorter records of which only the terms are taken over, refused formats and short pieces.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "content_fixture.h"
#include "gamedata/hisaku.h"
#include "gamedata/save_data_file.h"

namespace scn_test {
namespace hisaku_save_test {

constexpr char kName[] = "Plans.sav";
constexpr uint32_t kCount = 3;
constexpr uint32_t kOldBytes = sizeof(SHisakuFormat0SaveData);
constexpr uint32_t kNewBytes = sizeof(SHisakuSaveData);
// A piece written after the plans: it must be the next one read.
const Bytes kMarker{0xC1, 0xC2, 0xC3, 0xC4};

class HisakuSaveTest : public ContentFixture {
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        plat::FsSetVolumeReadOnly(plat::FS_VOLUME_CONTENT, false);
        Table()->Bind();
        Table()->SetLoadedCount(kCount);
        // Scenario records: every byte distinct from its neighbours, past the count too.
        for (uint32_t i = 0; i < CHisakuElement::kCapacity; ++i) {
            for (uint32_t j = 0; j < kNewBytes; ++j) {
                Table()->pGetRecord(i)->aby[j] = static_cast<uint8_t>(i * 31 + j * 7 + 1);
            }
        }
        m_Scenario = Records();
    }

    static CHisakuElement* Table() { return g_GameData.cGetHisakuElement(); }
    static Bytes Records()
    {
        const uint8_t* p = Table()->pbyGetRecordBytes();
        return Bytes(p, p + CHisakuElement::kArrayBytes);
    }
    void WritePieces(const std::vector<Bytes>& pieces)
    {
        CSaveDataFile file;
        ASSERT_TRUE(file.bOpenToWrite(kName));
        for (const Bytes& piece : pieces) {
            ASSERT_TRUE(file.bWrite(piece.data(), static_cast<uint32_t>(piece.size())));
        }
        file.GetHeader().Set<SSaveHeader::kVersion>(kSaveHeaderVersion);
        ASSERT_TRUE(file.bCloseToWrite());
    }
    // Old records full of ones, with the given terms at +80 bits 24..5.
    static Bytes OldRecords(const std::vector<int32_t>& terms)
    {
        Bytes old(terms.size() * kOldBytes, 0xFF);
        for (size_t i = 0; i < terms.size(); ++i) {
            SHisakuFormat0SaveData r;
            std::memcpy(r.aby, old.data() + i * kOldBytes, kOldBytes);
            r.Set<SHisakuFormat0SaveData::kTerm>(terms[i]);
            std::memcpy(old.data() + i * kOldBytes, r.aby, kOldBytes);
        }
        return old;
    }
    // What the scenario records become when only the terms change.
    Bytes WithTerms(const std::vector<int32_t>& terms) const
    {
        Bytes expected = m_Scenario;
        for (size_t i = 0; i < terms.size(); ++i) {
            SHisakuSaveData r;
            std::memcpy(r.aby, expected.data() + i * kNewBytes, kNewBytes);
            r.Set<SHisakuSaveData::kTerm>(terms[i]);
            std::memcpy(expected.data() + i * kNewBytes, r.aby, kNewBytes);
        }
        return expected;
    }
    static void ExpectMarkerNext(CSaveDataFile& in)
    {
        Bytes got(kMarker.size());
        ASSERT_TRUE(in.bRead(got.data(), static_cast<uint32_t>(got.size())));
        EXPECT_EQ(got, kMarker);
    }

    Bytes m_Scenario;
};

// A format-0 save changes only the terms of the loaded plans; the old bits around the term and every
// other old byte are dropped, and the next piece of the stream follows the old records.
TEST_F(HisakuSaveTest, FirstFormatTakesOverOnlyTheTerms)
{
    const std::vector<int32_t> terms{12, 0, -1};
    WritePieces({OldRecords(terms), kMarker});
    g_GameData.pGetGameBlock()->Set<SGameBlock::kVersion>(0);

    CSaveDataFile in;
    ASSERT_TRUE(in.bOpenToRead(kName, false));
    ASSERT_TRUE(Table()->Load(in));
    EXPECT_EQ(Records(), WithTerms(terms));
    EXPECT_EQ(Table()->pcGetHisaku(static_cast<EHisaku>(0))->nGetTerm(), 12);
    EXPECT_EQ(Table()->pcGetHisaku(static_cast<EHisaku>(2))->nGetTerm(), -1);
    ExpectMarkerNext(in);
    EXPECT_TRUE(in.bCloseToRead());
}

// Formats 1 and above hold today's records; a format below 0 is refused before anything is read.
TEST_F(HisakuSaveTest, LaterFormatsReadTheRecordsAndUnknownOnesAreRefused)
{
    Bytes saved(kCount * kNewBytes);
    for (size_t i = 0; i < saved.size(); ++i) {
        saved[i] = static_cast<uint8_t>(0x80 + i % 61);
    }
    Bytes expected = m_Scenario;
    std::copy(saved.begin(), saved.end(), expected.begin());
    struct SCase {
        int32_t nVersion;
        bool bRead;
    };
    const SCase cases[] = {{1, true}, {2, true}, {100, true}, {-1, false}, {-128, false}};
    for (const SCase& c : cases) {
        std::memcpy(Table()->pbyGetRecordBytes(), m_Scenario.data(), m_Scenario.size());
        WritePieces({saved, kMarker});
        g_GameData.pGetGameBlock()->Set<SGameBlock::kVersion>(c.nVersion);
        CSaveDataFile in;
        ASSERT_TRUE(in.bOpenToRead(kName, false));
        EXPECT_EQ(Table()->Load(in), c.bRead) << "version " << c.nVersion;
        if (c.bRead) {
            EXPECT_EQ(Records(), expected) << "version " << c.nVersion;
            ExpectMarkerNext(in);
        } else {
            EXPECT_EQ(Records(), m_Scenario) << "version " << c.nVersion;
            Bytes first(saved.size());
            EXPECT_TRUE(in.bRead(first.data(), static_cast<uint32_t>(first.size())));
            EXPECT_EQ(first, saved);
        }
        EXPECT_TRUE(in.bCloseToRead());
    }
}

// Old records that fall short of the loaded count fail the load and leave every record as the
// scenario set it, from the stream and from a buffer alike.
TEST_F(HisakuSaveTest, ShortFirstFormatChangesNothing)
{
    const Bytes two = OldRecords({5, 6});
    WritePieces({two});
    CSaveDataFile in;
    ASSERT_TRUE(in.bOpenToRead(kName, false));
    EXPECT_FALSE(Table()->bLoadFormat(in, CHisakuElement::kFormat0));
    EXPECT_EQ(Records(), m_Scenario);
    EXPECT_TRUE(in.bCloseToRead());

    const Bytes three = OldRecords({5, 6, 7});
    EXPECT_FALSE(Table()->bTakeOverFormat0(two.data(), static_cast<uint32_t>(two.size())));
    EXPECT_FALSE(Table()->bTakeOverFormat0(three.data(), static_cast<uint32_t>(three.size()) - 1));
    EXPECT_FALSE(Table()->bTakeOverFormat0(nullptr, static_cast<uint32_t>(three.size())));
    EXPECT_EQ(Records(), m_Scenario);
    EXPECT_TRUE(Table()->bTakeOverFormat0(three.data(), static_cast<uint32_t>(three.size())));
    EXPECT_EQ(Records(), WithTerms({5, 6, 7}));
}

}  // namespace hisaku_save_test
}  // namespace scn_test
