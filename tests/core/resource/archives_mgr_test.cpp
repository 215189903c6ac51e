// The archives manager: held copies, extraction, header sizes, and the archive input stream.
#include <algorithm>
#include <iterator>

#include "core/resource/archives_mgr.h"
#include "core/resource/lzp.h"
#include "platform/kernel/os_time.h"
#include "resource_fixture.h"
#include "support/codec/test_data.h"

namespace {

using restest::Bytes;

class ArchivesMgrTest : public restest::ResourceFixture {
protected:
    // Archives of a few kinds of data at ids in different bundles.
    void SetUpArchives()
    {
        m_Plain[100] = testcodec::MakeSample(testcodec::ESampleKind::Text, 5000, 1);
        m_Plain[700] = testcodec::MakeSample(testcodec::ESampleKind::Image, 40000, 2);
        m_Plain[1300] = testcodec::MakeSample(testcodec::ESampleKind::Pattern, 3000, 3);
        for (const auto& [id, data] : m_Plain) {
            m_Resources[id] = restest::Lzp(data);
        }
    }

    Bytes Extracted(int32_t id, int32_t* result)
    {
        Bytes out(m_Plain[static_cast<uint32_t>(id)].size());
        *result = pGetArchivesMgr()->Extract(id, out.data(), static_cast<uint32_t>(out.size()));
        return out;
    }

    std::map<uint32_t, Bytes> m_Plain;
};

TEST_F(ArchivesMgrTest, AddHoldsCopiesAndExtractPrefersTheFirstSlot)
{
    SetUpArchives();
    StartArchives();
    CArchivesMgr* am = pGetArchivesMgr();
    ASSERT_NE(am, nullptr);

    EXPECT_EQ(am->Add(700, 0), 0);
    EXPECT_EQ(am->Add(100, 1), 1);
    EXPECT_EQ(am->Add(700, 0), 2) << "an id already held takes a new slot";
    EXPECT_EQ(am->nGetCount(), 3);

    int32_t result = 0;
    EXPECT_EQ(Extracted(700, &result), m_Plain[700]);
    EXPECT_EQ(result, 0) << "the first slot holding the id";
    EXPECT_EQ(Extracted(100, &result), m_Plain[100]);
    EXPECT_EQ(result, 1);
    // Not held: decoded from the bundle; the count of held archives is the answer.
    EXPECT_EQ(Extracted(1300, &result), m_Plain[1300]);
    EXPECT_EQ(result, 3);

    // Held copies serve without the bundles.
    TermResManager();
    EXPECT_EQ(am->GetImageOrgSize(700), static_cast<int32_t>(m_Plain[700].size()));
    EXPECT_EQ(Extracted(700, &result), m_Plain[700]);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(am->GetImageOrgSize(1300), 0) << "not held and no bundles";
    EXPECT_EQ(Extracted(1300, &result).size(), m_Plain[1300].size());
    EXPECT_EQ(result, -1);
}

TEST_F(ArchivesMgrTest, AddFailsWithMinusOneAndHoldsNothing)
{
    SetUpArchives();
    m_Resources[5] = Bytes(10, 0);  // too short for an archive header
    StartArchives();
    CArchivesMgr* am = pGetArchivesMgr();

    EXPECT_EQ(am->Add(6, 0), -1) << "an empty resource cannot be opened";
    EXPECT_EQ(am->Add(5, 0), -1);
    EXPECT_EQ(am->Add(1855, 0), -1);
    EXPECT_EQ(am->Add(-1, 0), -1);
    EXPECT_EQ(am->nGetCount(), 0);

    for (int32_t i = 0; i < CArchivesMgr::kSlotCount; ++i) {
        ASSERT_EQ(am->Add(1300, 0), i);
    }
    EXPECT_EQ(am->Add(1300, 0), -1) << "the 101st";
    EXPECT_EQ(am->nGetCount(), CArchivesMgr::kSlotCount);
}

// Which slot answers an archive is the lowest of those holding it, as a walk over the slots finds
// it, through runs of adds (the same archive again, adds that fail, a full manager) and new starts.
TEST_F(ArchivesMgrTest, TheLowestSlotHoldingAnArchiveAnswersIt)
{
    SetUpArchives();
    m_Resources[5] = Bytes(10, 0);  // too short for an archive header
    StartArchives();
    CArchivesMgr* am = pGetArchivesMgr();
    const int32_t added[] = {700, 100, 5, 6, 1300, -1, 1855, 4000, 700};
    const int32_t probes[] = {-1, 0, 5, 6, 99, 100, 101, 700, 1300, 1854, 1855, 4000};
    uint32_t state = 7;
    for (int32_t round = 0; round < 3; ++round) {
        for (int32_t step = 0; step < 300; ++step) {
            state = state * 1103515245u + 12345u;
            am->Add(added[(state >> 8) % std::size(added)], 0);
            for (const int32_t id : probes) {
                int32_t lowest = -1;
                for (int32_t slot = am->nGetCount() - 1; slot >= 0; --slot) {
                    if (am->nGetId(slot) == id) {
                        lowest = slot;
                    }
                }
                ASSERT_EQ(am->bHolds(id), lowest >= 0) << "id " << id << ", step " << step;
                if (lowest >= 0 && step % 20 == 0) {
                    int32_t result = -2;
                    EXPECT_EQ(Extracted(id, &result), m_Plain[static_cast<uint32_t>(id)]);
                    EXPECT_EQ(result, lowest) << "id " << id << ", step " << step;
                }
            }
        }
        EXPECT_EQ(am->nGetCount(), CArchivesMgr::kSlotCount);
        am->Init(&m_Heap);
        EXPECT_EQ(am->nGetCount(), 0);
        for (const int32_t id : probes) {
            EXPECT_FALSE(am->bHolds(id)) << "a new start holds nothing, id " << id;
        }
    }
}

TEST_F(ArchivesMgrTest, GetImageOrgSizeReadsTheHeaderOnlyOrTheHeldCopy)
{
    SetUpArchives();
    StartArchives();
    CArchivesMgr* am = pGetArchivesMgr();
    {
        restest::CReadCounter reads;
        EXPECT_EQ(am->GetImageOrgSize(700), static_cast<int32_t>(m_Plain[700].size()));
        EXPECT_EQ(reads.uiReads(), 1u);
    }
    ASSERT_EQ(am->Add(700, 0), 0);
    {
        restest::CReadCounter reads;
        EXPECT_EQ(am->GetImageOrgSize(700), static_cast<int32_t>(m_Plain[700].size()));
        EXPECT_EQ(reads.uiReads(), 0u) << "a held archive does not touch the disc";
    }
    EXPECT_EQ(am->GetImageOrgSize(6), 0) << "an empty resource";
    EXPECT_EQ(am->GetImageOrgSize(1855), 0);
}

TEST_F(ArchivesMgrTest, ExtractFailsOnNullOutputSmallCapacityAndBrokenArchives)
{
    SetUpArchives();
    Bytes broken = m_Resources[100];
    broken.resize(broken.size() - 5);  // end command and more cut off
    m_Resources[101] = broken;
    StartArchives();
    CArchivesMgr* am = pGetArchivesMgr();
    ASSERT_EQ(am->Add(100, 0), 0);

    Bytes out(m_Plain[100].size());
    EXPECT_EQ(am->Extract(100, nullptr, 100000), -1);
    EXPECT_EQ(am->Extract(1300, nullptr, 100000), -1);
    EXPECT_EQ(am->Extract(100, out.data(), static_cast<uint32_t>(out.size() - 1)), -1) << "held, too small";
    EXPECT_EQ(am->Extract(700, out.data(), static_cast<uint32_t>(out.size())), -1) << "from the bundle, too small";
    EXPECT_EQ(am->Extract(101, out.data(), static_cast<uint32_t>(out.size())), -1) << "broken";
    EXPECT_EQ(am->Extract(6, out.data(), static_cast<uint32_t>(out.size())), -1) << "empty resource";
}

TEST_F(ArchivesMgrTest, StreamPresentsTheDecodedArchive)
{
    SetUpArchives();
    m_Resources[200] = restest::Lzp(Bytes());  // decodes to nothing
    StartArchives();
    ASSERT_EQ(pGetArchivesMgr()->Add(1300, 0), 0);

    for (uint32_t id : {700u, 1300u}) {
        CArchiveInputStream stream;
        ASSERT_TRUE(stream.Open(id)) << id;
        EXPECT_EQ(stream.uiGetDecodedSize(), m_Plain[id].size());
        Bytes read(m_Plain[id].size() + 10);
        EXPECT_EQ(stream.Skip(7), 7u);
        EXPECT_EQ(stream.Read(reinterpret_cast<char*>(read.data()), 0, static_cast<uint32_t>(read.size())),
                  m_Plain[id].size() - 7);
        EXPECT_TRUE(std::equal(m_Plain[id].begin() + 7, m_Plain[id].end(), read.begin()));
        EXPECT_GT(pGetWorkAllocator()->GetUsedSize(), 0u);
        stream.Close();
        EXPECT_EQ(pGetWorkAllocator()->GetUsedSize(), 0u);
        char c = 0;
        EXPECT_EQ(stream.Read(&c), 0u) << "a closed stream reads nothing";
    }

    CArchiveInputStream stream;
    EXPECT_FALSE(stream.Open(200)) << "decoded size 0";
    EXPECT_FALSE(stream.Open(6));
    EXPECT_FALSE(stream.Open(1855));

    // An open stream destroyed without Close gives its block back.
    {
        CArchiveInputStream forgotten;
        ASSERT_TRUE(forgotten.Open(100));
    }
    EXPECT_EQ(pGetWorkAllocator()->GetUsedSize(), 0u);
}

TEST_F(ArchivesMgrTest, StreamFailsCleanlyWhenTheArchiveCannotFitOrDecode)
{
    SetUpArchives();
    // A header that promises more than the work heap can give, and a stream that breaks.
    m_Resources[300] = testcodec::MakeLzpArchive(64u << 20, {0x01, 0x41, 0x00});
    m_Resources[301] = testcodec::MakeLzpArchive(8, {0x80, 0x00, 0x00});  // match before the start
    StartArchives();

    CArchiveInputStream stream;
    EXPECT_FALSE(stream.Open(300));
    EXPECT_FALSE(stream.Open(301));
    EXPECT_EQ(pGetWorkAllocator()->GetUsedSize(), 0u);

    TermArchivesMgr();
    EXPECT_FALSE(stream.Open(700)) << "no manager";
}

// An archive opened again reads from what the first open decoded: the same bytes, with no read of
// the bundles, while holding the same work blocks; a new opening of the bundles reads afresh.
TEST_F(ArchivesMgrTest, AnArchiveOpenedAgainReadsAsAFreshOpenWithoutReading)
{
    SetUpArchives();
    StartArchives();
    auto opened = [&](uint32_t id, uint32_t* reads, uint32_t* workUsed) {
        restest::CReadCounter counter;
        CArchiveInputStream stream;
        Bytes read;
        if (stream.Open(id)) {
            *workUsed = pGetWorkAllocator()->GetUsedSize();
            read.resize(stream.uiGetDecodedSize());
            stream.Read(reinterpret_cast<char*>(read.data()), 0, static_cast<uint32_t>(read.size()));
        }
        *reads = counter.uiReads();
        return read;
    };
    uint32_t freshReads = 0;
    uint32_t freshWork = 0;
    EXPECT_EQ(opened(700, &freshReads, &freshWork), m_Plain[700]);
    EXPECT_GT(freshReads, 0u);
    uint32_t reads = 0;
    uint32_t work = 0;
    EXPECT_EQ(opened(700, &reads, &work), m_Plain[700]);
    EXPECT_EQ(reads, 0u);
    EXPECT_EQ(work, freshWork);
    EXPECT_EQ(pGetWorkAllocator()->GetUsedSize(), 0u);

    // The bundles opened again over other contents.
    m_Plain[700] = testcodec::MakeSample(testcodec::ESampleKind::Text, 30000, 9);
    m_Resources[700] = restest::Lzp(m_Plain[700]);
    StartResources();
    EXPECT_EQ(opened(700, &reads, &work), m_Plain[700]);
    EXPECT_GT(reads, 0u);
}

// A fresh decode passes the packed archive through a block of the work heap beside the decoded one;
// an open from what was kept fails as it would when the heap has no room for both.
TEST_F(ArchivesMgrTest, AnArchiveOpenedAgainFailsWhereAFreshOpenWould)
{
    constexpr uint32_t kSize = 4u << 20;
    m_Plain[400] = restest::Pattern(kSize, 4);
    m_Plain[401] = restest::Pattern(kSize, 5);
    for (uint32_t id : {400u, 401u}) {
        m_Resources[id] = restest::Lzp(m_Plain[id]);
    }
    StartArchives();
    {
        CArchiveInputStream stream;
        ASSERT_TRUE(stream.Open(400));
    }
    // Room for the decoded block but not for the packed one beside it.
    void* filler = pGetWorkAllocator()->Alloc(kWorkHeapSize - kSize - kSize / 2, ovra::MakeAllocInfo(ovra::kAllocTagGame));
    ASSERT_NE(filler, nullptr);
    CArchiveInputStream stream;
    EXPECT_FALSE(stream.Open(401)) << "a fresh decode";
    EXPECT_FALSE(stream.Open(400)) << "from what was kept";
    pGetWorkAllocator()->Free(filler);
    EXPECT_TRUE(stream.Open(400));
    stream.Close();
}

// An archive opened again takes the wait passes on the stepped clock that its opening's reads take
// when it is decoded afresh (the header and the packed archive, one pass each, none for a piece the
// piece cache holds), for archives whose packed bytes fit a piece-cache slot, do not, or lie above
// the size a kept member once had; the bytes are those of the archive.
TEST_F(ArchivesMgrTest, AnArchiveOpenedAgainTakesTheWaitPassesOfItsReads)
{
    constexpr uint32_t kSmall = 100;
    constexpr uint32_t kWide = 700;
    constexpr uint32_t kLarge = 1300;
    constexpr uint32_t kFiller = 101;
    m_Plain[kSmall] = testcodec::MakeSample(testcodec::ESampleKind::Text, 5000, 1);
    m_Plain[kWide] = restest::Pattern(200000, 2);
    m_Plain[kLarge] = restest::Pattern((4u << 20) + 70000, 3);
    for (const auto& [id, data] : m_Plain) {
        m_Resources[id] = restest::Lzp(data);
    }
    ASSERT_GT(m_Resources[kWide].size(), CCafeCacheManager::kPartSlotSize);
    ASSERT_GT(m_Resources[kLarge].size(), 4u << 20);
    m_Resources[kFiller] = restest::Pattern(64, 4);
    StartArchives();
    plat::SteppedClockStart(OSMillisecondsToTicks(1000000));
    RecordMainThread();
    const int64_t pass = OSMillisecondsToTicks(16);

    enum EStep { kOpen, kPushOut, kReopen };
    // A fresh open that reads megabytes from the bundle may wait a pass more on a slow host: its
    // passes are at least those.
    struct SStep {
        EStep step;
        uint32_t id;
        int32_t passes;
        bool atLeast = false;
    };
    const SStep steps[] = {
        {kOpen, kSmall, 2},        {kOpen, kSmall, 0}, {kPushOut, 0, 0},          {kOpen, kSmall, 2},
        {kOpen, kWide, 2},         {kOpen, kWide, 1},  {kOpen, kSmall, 0},        {kOpen, kLarge, 2, true},
        {kOpen, kLarge, 1},        {kOpen, kWide, 1},  {kOpen, kLarge, 1},        {kReopen, 0, 0},
        {kOpen, kLarge, 2, true},  {kOpen, kSmall, 2}, {kOpen, kSmall, 0},
    };
    int32_t index = 0;
    for (const SStep& s : steps) {
        ++index;
        if (s.step == kPushOut) {
            Bytes piece(1);
            uint32_t got = 0;
            for (uint32_t i = 0; i < CCafeCacheManager::kPartSlotCount; ++i) {
                ASSERT_TRUE(pGetResManager()->RequirePart(kFiller, i, 1, piece.data(), &got, 0));
            }
            continue;
        }
        if (s.step == kReopen) {
            ASSERT_TRUE(InitResManager(&m_Heap));
            continue;
        }
        const int64_t before = OSGetTime();
        CArchiveInputStream stream;
        ASSERT_TRUE(stream.Open(s.id)) << index;
        const int64_t ticks = OSGetTime() - before;
        if (s.atLeast) {
            EXPECT_GE(ticks, s.passes * pass) << "step " << index << ", archive " << s.id;
        } else {
            EXPECT_EQ(ticks, s.passes * pass) << "step " << index << ", archive " << s.id;
        }
        Bytes read(stream.uiGetDecodedSize());
        stream.Read(reinterpret_cast<char*>(read.data()), 0, static_cast<uint32_t>(read.size()));
        EXPECT_EQ(read, m_Plain[s.id]) << index;
    }
    plat::SteppedClockStop();
}

}  // namespace
