// LW2 packs through their readers (in memory borrowed or copied, and from a file): directory,
// entry sizes, plain and decoded reads, the buffer's own read and seek, broken packs, and file
// decoding on several threads at once.
#include "core/file/lw2_file.h"
#include "core/file/lw2_mem_file.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/memory/memory_allocator.h"
#include "core/system/system_test_support.h"
#include "support/codec/lw2_encoder.h"
#include "support/codec/lw2_memory_source.h"
#include "support/codec/test_data.h"
#include "support/test_heap.h"

namespace {

using testcodec::BuildLw2Pack;
using testcodec::CLw2MemorySource;
using testcodec::ESampleKind;
using testcodec::MakeSample;
using testcodec::SLw2PackEntry;
using Bytes = std::vector<uint8_t>;

// Writes v most significant byte first: the shifts run 24, 16, 8, 0, so 0x80000000 is stored as 80
// 00 00 00. There is no range check, so at + 4 must not exceed b.size().
void PutBe32At(Bytes& b, size_t at, uint32_t v)
{
    for (size_t i = 0; i < 4; ++i) {
        b[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
    }
}

enum class EMode { Borrowed, Copied, File };

const char* strModeName(EMode m) { return m == EMode::Borrowed ? "borrowed" : (m == EMode::Copied ? "copied" : "file"); }

// One face over the three ways of reading a pack.
class CPackReader {
public:
    explicit CPackReader(EMode mode) : m_eMode(mode) {}

    // Opens a copy of the pack held in m_Bytes, so callers may pass a temporary. Tests use one
    // CPackReader per pack: a second call would replace m_Bytes while a borrowing reader might
    // still point into it.
    bool bOpen(const Bytes& pack)
    {
        m_Bytes = pack;
        if (m_eMode == EMode::File) {
            m_pSource = std::make_unique<CLw2MemorySource>(m_Bytes);
            // With 100 bytes at most a read, longer entries arrive in many pieces, so the reader
            // has to carry on after a short read.
            m_pSource->SetMaxRead(100);
            return m_File.bOpen(m_pSource.get());
        }
        if (m_eMode == EMode::Copied) {
            // The heap is sized from the pack, with 4096 bytes on top for what the allocator
            // itself needs.
            m_pHeap = std::make_unique<CTestHeap>(static_cast<uint32_t>(m_Bytes.size()) + 4096);
            return m_Mem.bOpen(m_Bytes.data(), static_cast<int32_t>(m_Bytes.size()), 1, m_pHeap->pGet());
        }
        // The third argument chooses ownership: 0 reads the caller's bytes in place and needs no
        // allocator, 1 takes a copy from the allocator given.
        return m_Mem.bOpen(m_Bytes.data(), static_cast<int32_t>(m_Bytes.size()), 0, nullptr);
    }
    bool bAvail(int32_t i) const { return m_eMode == EMode::File ? m_File.isAvail(i) : m_Mem.IsAvail(i); }
    // Not const, because the file reader goes back to its source for the size. A size of 0 is
    // therefore ambiguous: an empty entry, an index outside the directory and a refused seek all
    // give it.
    uint32_t uiSize(int32_t i) { return m_eMode == EMode::File ? m_File.dwGetSize(i) : m_Mem.unGetSize(i); }
    int32_t nRead(int32_t i, void* out, uint32_t capacity)
    {
        return m_eMode == EMode::File ? m_File.nRead(i, out, capacity) : m_Mem.nRead(i, out, capacity);
    }
    // Counts by probing from 0 up to the first index that is not available, which relies on
    // available indices having no gaps. A reader that failed to open gives 0.
    int32_t nCount() const
    {
        int32_t n = 0;
        while (bAvail(n)) {
            ++n;
        }
        return n;
    }

private:
    EMode m_eMode;
    // The order of the fields matters. Members are destroyed last to first, so m_File goes before
    // m_pSource, and m_Mem before both m_pHeap and m_Bytes; no reader outlives the storage it was
    // opened on.
    Bytes m_Bytes;
    std::unique_ptr<CTestHeap> m_pHeap;
    CLw2MemFile m_Mem;
    std::unique_ptr<CLw2MemorySource> m_pSource;
    CLw2File m_File;
};

// Borrowed comes first and so serves as the reference reader wherever results are compared by
// index into this array.
constexpr EMode kModes[] = {EMode::Borrowed, EMode::Copied, EMode::File};

// The broken-pack cases depend on the first two entries: entry 0 must be compressed with 10000
// decoded bytes and entry 1 plain with 3000. The rest cover empty entries of both kinds, a single
// compressed byte, and a short plain entry after compressed ones.
std::vector<SLw2PackEntry> SampleEntries()
{
    return {
        {MakeSample(ESampleKind::Text, 10000), true},   {MakeSample(ESampleKind::Random, 3000), false},
        {{}, true},                                      {{}, false},
        {MakeSample(ESampleKind::Image, 50000), true},  {MakeSample(ESampleKind::Pattern, 1), true},
        {MakeSample(ESampleKind::Text, 700, 9), false},
    };
}

TEST(Lw2Pack, EntriesRoundTripThroughEveryReader)
{
    const std::vector<SLw2PackEntry> entries = SampleEntries();
    const Bytes pack = BuildLw2Pack(entries);
    for (EMode mode : kModes) {
        SCOPED_TRACE(strModeName(mode));
        CPackReader reader(mode);
        ASSERT_TRUE(reader.bOpen(pack));
        ASSERT_EQ(reader.nCount(), static_cast<int32_t>(entries.size()));
        for (int32_t i = 0; i < static_cast<int32_t>(entries.size()); ++i) {
            const Bytes& data = entries[static_cast<size_t>(i)].data;
            ASSERT_EQ(reader.uiSize(i), data.size()) << i;
            // The extra byte gives an empty entry a real block to pass as well. For such an entry
            // the read below must return 0, its full size, and not the -1 of a failure.
            std::unique_ptr<uint8_t[]> out(new uint8_t[data.size() + 1]);
            ASSERT_EQ(reader.nRead(i, out.get(), static_cast<uint32_t>(data.size())), static_cast<int32_t>(data.size()))
                << i;
            EXPECT_TRUE(std::equal(data.begin(), data.end(), out.get())) << i;
        }
        // Indices outside the directory read nothing.
        uint8_t guard = 0x5A;
        // INT32_MAX also catches an index scaled before it is checked: times the 12 bytes of a
        // directory entry it no longer fits in 32 bits.
        for (int32_t i : {-1, static_cast<int32_t>(entries.size()), INT32_MAX}) {
            EXPECT_FALSE(reader.bAvail(i));
            EXPECT_EQ(reader.uiSize(i), 0u);
            EXPECT_EQ(reader.nRead(i, &guard, 1), 0);
        }
        EXPECT_EQ(guard, 0x5A);
    }
}

TEST(Lw2Pack, APackWhoseFirstDataStartsAtTheDirectoryHasNoEntries)
{
    const Bytes pack = BuildLw2Pack({});
    // 272 bytes of header plus one 12-byte directory entry. The number of entries follows from
    // where entry 0's data starts: at 272 the directory has no length, so the count is 0 even
    // though an entry's worth of bytes is there.
    ASSERT_EQ(pack.size(), 284u);
    for (EMode mode : kModes) {
        SCOPED_TRACE(strModeName(mode));
        CPackReader reader(mode);
        ASSERT_TRUE(reader.bOpen(pack));
        EXPECT_EQ(reader.nCount(), 0);
        uint8_t out = 0;
        EXPECT_EQ(reader.nRead(0, &out, 1), 0);
    }
}

TEST(Lw2Pack, BrokenPacksFailToOpenOrToRead)
{
    const std::vector<SLw2PackEntry> entries = SampleEntries();
    const Bytes good = BuildLw2Pack(entries);
    // The directory starts here. Each entry is three big-endian words: stored size at +0, decoded
    // size at +4, data offset at +8.
    const uint32_t dir = 272;
    // Returns a changed copy and leaves good as it was, so each case differs from a valid pack in
    // one word only.
    auto patched = [&good](size_t at, uint32_t value) {
        Bytes b = good;
        PutBe32At(b, at, value);
        return b;
    };

    // Packs that must not open.
    const std::pair<const char*, Bytes> unopenable[] = {
        {"shorter than the header", Bytes(good.begin(), good.begin() + 200)},
        {"header without entry 0", Bytes(good.begin(), good.begin() + 283)},
        {"entry 0 inside the header", patched(dir + 8, 271)},
        {"entry 0 at offset 0 (a count that wraps)", patched(dir + 8, 0)},
        {"entry 0 past the end", patched(dir + 8, static_cast<uint32_t>(good.size()) + 1)},
        {"entry 0 far past the end", patched(dir + 8, 0xFFFFFFF0u)},
    };
    for (const auto& [name, pack] : unopenable) {
        for (EMode mode : kModes) {
            SCOPED_TRACE(std::string(name) + " " + strModeName(mode));
            CPackReader reader(mode);
            EXPECT_FALSE(reader.bOpen(pack));
            // A refused open must also leave no entry available, not just return false.
            EXPECT_EQ(reader.nCount(), 0);
        }
    }

    // Packs that open but whose entry 1 (plain) or entry 0 (compressed) cannot be read.
    const uint32_t e0 = dir;
    // Entry 1 is plain, so its reads test the bounds checks alone, with no decoder involved.
    const uint32_t e1 = dir + 12;
    Bytes corrupt = good;
    // The first byte is cast before the shift because a uint8_t promotes to a signed int, where
    // shifting a high byte by 24 would run into the sign bit.
    const uint32_t e0Data = static_cast<uint32_t>(good[e0 + 8]) << 24 | good[e0 + 9] << 16 | good[e0 + 10] << 8 | good[e0 + 11];
    std::fill(corrupt.begin() + e0Data, corrupt.begin() + e0Data + 16, 0xFF);  // 128 one bits
    struct SCase {
        const char* name;
        Bytes pack;
        int32_t entry;
        uint32_t capacity;
    };
    // These all open, since entry 0's offset stays valid and the other fields matter only when an
    // entry is read. An offset of 0xFFFFFF00 plus 3000 bytes wraps in 32 bits to 2744, which lies
    // inside the pack, so a check on the plain sum would let it through.
    const SCase unreadable[] = {
        {"plain data past the end", patched(e1 + 8, static_cast<uint32_t>(good.size()) - 10), 1, 3000},
        {"plain data offset far out", patched(e1 + 8, 0xFFFFFF00u), 1, 3000},
        {"plain size larger than the pack", [&] {
             // Both sizes are raised together so that they still agree, as for a plain entry. The
             // value fits a positive int32_t and the claimed capacity is larger, which leaves the
             // pack's own length as the reason to refuse.
             Bytes b = patched(e1, 0x7FFFFFFFu);
             PutBe32At(b, e1 + 4, 0x7FFFFFFFu);
             return b;
         }(), 1, 0xFFFFFFFFu},
        {"decoded size above capacity", good, 0, 9999},
        {"plain size above capacity", good, 1, 2999},
        {"stored size past the end", patched(e0, static_cast<uint32_t>(good.size())), 0, 10000},
        {"decoded size too large for a count", patched(e0 + 4, 0x80000000u), 0, 0xFFFFFFFFu},
        {"stream shorter than its data", patched(e0, 10), 0, 10000},
        {"stream of ones", corrupt, 0, 10000},
    };
    for (const SCase& c : unreadable) {
        for (EMode mode : kModes) {
            SCOPED_TRACE(std::string(c.name) + " " + strModeName(mode));
            CPackReader reader(mode);
            ASSERT_TRUE(reader.bOpen(c.pack));
            // A capacity above what is allocated here is only claimed by cases the directory refuses.
            std::unique_ptr<uint8_t[]> out(new uint8_t[20000]);
            // A failed read of an existing entry gives -1, distinct from the 0 for an index
            // outside the directory.
            EXPECT_EQ(reader.nRead(c.entry, out.get(), c.capacity), -1);
        }
    }
}

TEST(Lw2Pack, RandomAndMutatedPacksNeverLeaveTheBounds)
{
    const Bytes good = BuildLw2Pack({{MakeSample(ESampleKind::Text, 300), true},
                                     {MakeSample(ESampleKind::Random, 40), false},
                                     {MakeSample(ESampleKind::Pattern, 200), true}});
    // A fixed seed makes every run produce the same packs, so the round number in a failure
    // message is enough to reproduce it.
    uint32_t x = 1234567u;
    auto next = [&x] {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return x;
    };
    int32_t reads = 0;
    for (int32_t round = 0; round < 1500; ++round) {
        Bytes pack = good;
        // Change a few bytes, mostly in the directory and the streams.
        for (uint32_t n = 1 + next() % 4; n > 0; --n) {
            // Every third round changes only the directory, 3 entries of 12 bytes, hence 36. The
            // other rounds may hit any byte from 272 to the end; the header before it is left
            // alone.
            const size_t at = round % 3 == 0 ? 272 + next() % 36 : 272 + next() % (pack.size() - 272);
            pack[at] = static_cast<uint8_t>(next());
        }
        // Entries that a reader does not offer keep the 0 set here, and -2 in the first slot marks
        // a refused open, so a reader that opens what another refuses is caught by the comparison.
        int32_t results[3][3] = {};
        Bytes outputs[3][3];
        for (size_t m = 0; m < 3; ++m) {
            CPackReader reader(kModes[m]);
            if (!reader.bOpen(pack)) {
                results[m][0] = -2;
                continue;
            }
            for (int32_t i = 0; i < 3 && reader.bAvail(i); ++i) {
                const uint32_t size = reader.uiSize(i);
                // A damaged size can be close to 4 GB. The cap keeps the allocation small, and an
                // entry claiming more than 4096 bytes then has to fail for lack of capacity.
                const uint32_t capacity = std::min<uint32_t>(size, 4096);
                outputs[m][i].resize(capacity);
                results[m][i] = reader.nRead(i, outputs[m][i].data(), capacity);
                reads += results[m][i] > 0 ? 1 : 0;
            }
        }
        // Every reader reaches the same verdict on the same bytes; a good read gives the same bytes.
        for (size_t m = 1; m < 3; ++m) {
            for (size_t i = 0; i < 3; ++i) {
                ASSERT_EQ(results[m][i], results[0][i]) << "round " << round << " reader " << m << " entry " << i;
                // Bytes are compared only after a good read; a failed one may have written a
                // different part of its output in each reader.
                if (results[0][i] > 0) {
                    EXPECT_EQ(outputs[m][i], outputs[0][i]);
                }
            }
        }
    }
    // Guards against an empty success: if nearly every changed pack were refused, the comparisons
    // above would prove little.
    EXPECT_GT(reads, 100);
}

TEST(Lw2Pack, MemoryReaderOwnsACopyOrBorrowsTheBytes)
{
    const Bytes data = MakeSample(ESampleKind::Text, 1000);
    Bytes pack = BuildLw2Pack({{data, true}});
    CTestHeap heap;

    CLw2MemFile copied;
    ASSERT_TRUE(copied.bOpen(pack.data(), static_cast<int32_t>(pack.size()), 1, heap.pGet()));
    // The copy is counted under the game tag. At least, not exactly, the pack's size, as the
    // allocator may round up or add to it.
    EXPECT_GE(heap.pGet()->GetUsedSize(ovra::kAllocTagGame), pack.size());
    std::fill(pack.begin() + 300, pack.end(), 0);  // the copy does not see the caller's bytes change
    Bytes out(data.size());
    ASSERT_EQ(copied.nRead(0, out.data(), static_cast<uint32_t>(out.size())), static_cast<int32_t>(data.size()));
    EXPECT_EQ(out, data);
    copied.Close();
    EXPECT_EQ(heap.pGet()->GetUsedSize(), 0u);
    EXPECT_FALSE(copied.IsEnable());

    // A borrowed buffer is read in place and only forgotten on Close.
    pack = BuildLw2Pack({{data, true}});
    CLw2MemFile borrowed;
    ASSERT_TRUE(borrowed.bOpen(pack.data(), static_cast<int32_t>(pack.size()), 0, heap.pGet()));
    // An allocator was passed, but with the copy flag at 0 nothing may be taken from it.
    EXPECT_EQ(heap.pGet()->GetUsedSize(), 0u);
    EXPECT_TRUE(borrowed.IsEnable());
    borrowed.Close();
    EXPECT_FALSE(borrowed.IsEnable());
    EXPECT_FALSE(borrowed.IsAvail(0));
    EXPECT_EQ(pack, BuildLw2Pack({{data, true}}));

    // A copy the allocator cannot hold, and a failed open of a copied pack, leave nothing behind.
    ovra::CMemoryAllocator tiny;
    std::unique_ptr<uint8_t[]> tinyMemory(new uint8_t[512]);
    ASSERT_TRUE(tiny.Init(tinyMemory.get(), 512, 4, 4, 16));
    EXPECT_FALSE(copied.bOpen(pack.data(), static_cast<int32_t>(pack.size()), 1, &tiny));
    // 280 is 272 + 8, entry 0's data offset; 100 points inside the header. The pack is refused,
    // and any copy made by then must have been given back.
    PutBe32At(pack, 280, 100);
    EXPECT_FALSE(copied.bOpen(pack.data(), static_cast<int32_t>(pack.size()), 1, heap.pGet()));
    EXPECT_EQ(heap.pGet()->GetUsedSize(), 0u);
    EXPECT_FALSE(copied.IsEnable());
    EXPECT_FALSE(copied.bOpen(nullptr, 1000, 0, nullptr));
    EXPECT_FALSE(copied.bOpen(pack.data(), -1, 0, nullptr));
}

using Lw2PackDefaultAllocator = systest::SystemFixture;

TEST_F(Lw2PackDefaultAllocator, ACopyWithoutAnAllocatorUsesTheEngineDefault)
{
    const Bytes data = MakeSample(ESampleKind::Pattern, 500);
    Bytes pack = BuildLw2Pack({{data, true}});
    CLw2MemFile reader;
    // With neither an allocator nor an engine to supply one, asking for a copy has to fail cleanly
    // instead of using a null allocator.
    EXPECT_FALSE(reader.bOpen(pack.data(), static_cast<int32_t>(pack.size()), 1, nullptr));  // no engine yet

    const ovra::S_PD_SYS_INIT_PARAMS params = systest::NoFileSystem();
    ovra::CCafeSystem* system = pCreate(&params);
    ASSERT_NE(system, nullptr);
    // Measured after the engine exists, since the engine's own allocations would otherwise be
    // counted as the copy's.
    const uint32_t before = system->pGetAllocator()->GetUsedSize();
    ASSERT_TRUE(reader.bOpen(pack.data(), static_cast<int32_t>(pack.size()), 1, nullptr));
    EXPECT_GE(system->pGetAllocator()->GetUsedSize(), before + pack.size());
    Bytes out(data.size());
    EXPECT_EQ(reader.nRead(0, out.data(), static_cast<uint32_t>(out.size())), static_cast<int32_t>(data.size()));
    EXPECT_EQ(out, data);
    reader.Close();
    EXPECT_EQ(system->pGetAllocator()->GetUsedSize(), before);
}

TEST(Lw2Pack, BufferReadsAreCutAtTheEndAndSeeksClamp)
{
    Bytes pack = BuildLw2Pack({{MakeSample(ESampleKind::Text, 100), false}});
    const int32_t size = static_cast<int32_t>(pack.size());
    CLw2MemFile reader;
    ASSERT_TRUE(reader.bOpen(pack.data(), size, 0, nullptr));

    EXPECT_EQ(reader.nSeekMem(-5), 0);
    // A seek stops at the last byte, not one past it. Only a read can bring the position to the
    // end.
    EXPECT_EQ(reader.nSeekMem(size + 100), size - 1);
    EXPECT_EQ(reader.nSeekMem(size - 3), size - 3);
    uint8_t out[8] = {};
    uint32_t got = 99;
    // A read cut at the end still returns true: 8 bytes asked for at size - 3 give 3, and the next
    // read gives 0. Callers have to look at the count, not the result, to find the end.
    EXPECT_TRUE(reader.bReadMem(out, 8, &got));
    EXPECT_EQ(got, 3u);
    EXPECT_EQ(out[2], pack[static_cast<size_t>(size) - 1]);
    EXPECT_TRUE(reader.bReadMem(out, 8, &got));
    EXPECT_EQ(got, 0u);
    EXPECT_TRUE(reader.bReadMem(out, -4, nullptr));

    // A read into the buffer itself, overlapping its source, copies what was there.
    const Bytes before = pack;
    reader.nSeekMem(10);
    // Source bytes 10 to 29 and target bytes 14 to 33 share 14 to 29. A simple forward copy would
    // repeat the first four bytes, so the read must behave like memmove. This overwrites the
    // header, so no entry can be read from the pack afterwards.
    ASSERT_TRUE(reader.bReadMem(pack.data() + 14, 20, &got));
    EXPECT_TRUE(std::equal(before.begin() + 10, before.begin() + 30, pack.begin() + 14));

    reader.Close();
    EXPECT_EQ(reader.nSeekMem(10), 0);
    EXPECT_TRUE(reader.bReadMem(out, 8, &got));
    EXPECT_EQ(got, 0u);
}

TEST(Lw2Pack, FileReaderFailsOnRefusedSeeksAndReads)
{
    const Bytes data = MakeSample(ESampleKind::Text, 20000);
    const Bytes pack = BuildLw2Pack({{data, true}});

    CLw2File reader;
    EXPECT_FALSE(reader.bOpen(static_cast<ILw2Source*>(nullptr)));
    CLw2MemorySource refusesSeeks(pack);
    refusesSeeks.FailSeeks(true);
    EXPECT_FALSE(reader.bOpen(&refusesSeeks));
    CLw2MemorySource failsFirstRead(pack);
    failsFirstRead.FailReadsAfter(0);
    EXPECT_FALSE(reader.bOpen(&failsFirstRead));
    CLw2MemorySource failsSecondRead(pack);
    // One read succeeds and the next fails: opening takes more than one read, and a failure in a
    // later one must refuse the pack too.
    failsSecondRead.FailReadsAfter(1);
    EXPECT_FALSE(reader.bOpen(&failsSecondRead));
    EXPECT_FALSE(reader.isAvail(0));

    // Open, then the file fails in the middle of the entry's stream.
    CLw2MemorySource failsLater(pack);
    ASSERT_TRUE(reader.bOpen(&failsLater));
    failsLater.FailReadsAfter(2);
    Bytes out(data.size());
    EXPECT_EQ(reader.nRead(0, out.data(), static_cast<uint32_t>(out.size())), -1);
    // -1 lifts the limit on reads, so the refused seeks alone cause the failures that follow.
    failsLater.FailReadsAfter(-1);
    failsLater.FailSeeks(true);
    EXPECT_EQ(reader.dwGetSize(0), 0u);
    EXPECT_EQ(reader.nRead(0, out.data(), static_cast<uint32_t>(out.size())), -1);
    failsLater.FailSeeks(false);
    // Failed reads do not close the reader or spoil its state; once the source works again, the
    // same entry decodes in full.
    EXPECT_EQ(reader.nRead(0, out.data(), static_cast<uint32_t>(out.size())), static_cast<int32_t>(data.size()));
    EXPECT_EQ(out, data);
    reader.Close();
    EXPECT_FALSE(reader.isAvail(0));
}

TEST(Lw2Pack, FileReadersOnSeveralThreadsDecodeAtTheSameTime)
{
    constexpr int32_t kThreads = 4;
    std::vector<Bytes> data;
    std::vector<Bytes> packs;
    // Both vectors are complete before the first thread starts. Growing them later would move
    // elements the threads hold references to.
    for (int32_t t = 0; t < kThreads; ++t) {
        data.push_back(MakeSample(t % 2 == 0 ? ESampleKind::Text : ESampleKind::Image, 150000, static_cast<uint32_t>(t + 1)));
        packs.push_back(BuildLw2Pack({{data.back(), true}}));
    }
    std::vector<int32_t> good(kThreads, 0);
    std::vector<std::thread> threads;
    for (int32_t t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop goes on changing it. Each thread has its own
        // source and reader and writes only its own element of good, so no lock is needed, and
        // state shared between decoders would show up as wrong bytes.
        threads.emplace_back([&, t] {
            CLw2MemorySource source(packs[static_cast<size_t>(t)]);
            source.SetMaxRead(512);  // many small reads, so the decoders interleave
            CLw2File reader;
            if (!reader.bOpen(&source)) {
                // Leaves this thread's count at 0, which the check after the joins reports.
                return;
            }
            Bytes out(data[static_cast<size_t>(t)].size());
            for (int32_t round = 0; round < 3; ++round) {
                const int32_t n = reader.nRead(0, out.data(), static_cast<uint32_t>(out.size()));
                good[static_cast<size_t>(t)] += n == static_cast<int32_t>(out.size()) && out == data[static_cast<size_t>(t)];
            }
        });
    }
    // All threads must be joined before good is read; joining is also what makes their writes
    // visible here.
    for (std::thread& th : threads) {
        th.join();
    }
    for (int32_t t = 0; t < kThreads; ++t) {
        EXPECT_EQ(good[static_cast<size_t>(t)], 3) << t;
    }
}

}  // namespace
