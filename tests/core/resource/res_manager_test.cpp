// Resource bundles: id split, whole and partial requests, the cache, broken bundles and bundles in
// memory.
#include <algorithm>
#include <cstring>
#include <filesystem>

#include "core/fs/input_stream.h"
#include "core/resource/res_manager.h"
#include "platform/fs/fs_report.h"
#include "platform/kernel/os_time.h"
#include "resource_fixture.h"

namespace res_manager_test {

namespace {

using restest::Bytes;
using restest::Pattern;

class ResManagerTest : public restest::ResourceFixture {};

TEST(ResBundleIds, SplitsEveryRangeAtItsStart)
{
    struct SCase {
        uint32_t id;
        uint32_t bundle;
        uint32_t member;
    };
    const SCase cases[] = {
        {0, 0, 0},   {552, 0, 552}, {553, 1, 0},   {558, 1, 5},   {559, 2, 0},    {804, 8, 0},
        {1254, 10, 287}, {1255, 11, 0}, {1847, 13, 39}, {1848, 14, 0}, {1849, 15, 0}, {1854, 16, 0},
    };
    for (const SCase& c : cases) {
        uint32_t bundle = 99;
        uint32_t member = 99;
        GetIDs(c.id, bundle, member);
        EXPECT_EQ(bundle, c.bundle) << c.id;
        EXPECT_EQ(member, c.member) << c.id;
    }
    // Every id splits as a walk over the ranges splits it; an id of no bundle leaves both as the
    // caller set them.
    for (uint32_t id = 0; id < kResIdCount + 40; ++id) {
        uint32_t walked = 77;
        uint32_t walkedMember = 88;
        for (uint32_t b = 0; b < kResBundleCount; ++b) {
            if (kResBundleStartIds[b] <= id && id < kResBundleStartIds[b + 1]) {
                walked = b;
                walkedMember = id - kResBundleStartIds[b];
            }
        }
        uint32_t bundle = 77;
        uint32_t member = 88;
        GetIDs(id, bundle, member);
        ASSERT_EQ(bundle, walked) << id;
        ASSERT_EQ(member, walkedMember) << id;
    }
    uint32_t bundle = 7;
    uint32_t member = 8;
    for (const uint32_t id : {1855u, 4096u, UINT32_MAX}) {
        GetIDs(id, bundle, member);
        EXPECT_EQ(bundle, 7u) << id;
        EXPECT_EQ(member, 8u) << id;
    }

    EXPECT_STREQ(kResBundleNames[0], "resfiles_00.bin");
    EXPECT_STREQ(kResBundleNames[1], "resfiles_01.bin");
    EXPECT_STREQ(kResBundleNames[16], "resfiles_spitem0_ux.bin");
    EXPECT_EQ(eGetResDIR(5), 0);
}

TEST_F(ResManagerTest, RequireReadsWholeResourcesOfEveryBundle)
{
    const uint32_t ids[] = {0, 552, 553, 700, 1254, 1400, 1848, 1854};
    for (uint32_t id : ids) {
        m_Resources[id] = Pattern(100 + id, id);
    }
    m_Resources[10] = Bytes();  // an empty slot
    StartResources();
    CResManager* rm = pGetResManager();
    ASSERT_NE(rm, nullptr);
    EXPECT_EQ(rm->uiGetTotal(), kResIdCount);

    for (uint32_t id : ids) {
        const Bytes& expected = m_Resources[id];
        EXPECT_EQ(rm->unGetSize(id), expected.size()) << id;
        Bytes buffer(expected.size() + 8, 0x5A);
        uint32_t size = 0;
        ASSERT_TRUE(rm->Require(id, buffer.data(), static_cast<uint32_t>(buffer.size()), &size, 1)) << id;
        EXPECT_EQ(size, expected.size());
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), buffer.begin())) << id;
        EXPECT_EQ(buffer[expected.size()], 0x5A) << "nothing written past the resource";
    }

    Bytes buffer(4096);
    uint32_t size = 77;
    EXPECT_EQ(rm->unGetSize(1855), 0u);
    EXPECT_FALSE(rm->Require(1855, buffer.data(), 4096, &size, 0));
    EXPECT_EQ(rm->unGetSize(10), 0u);
    EXPECT_FALSE(rm->Require(10, buffer.data(), 4096, &size, 0)) << "an empty member cannot be required";
    EXPECT_FALSE(rm->Require(0, nullptr, 4096, &size, 0));
    EXPECT_EQ(size, 77u);
}

TEST_F(ResManagerTest, RequireFailsWhenTheResourceIsLargerThanTheBuffer)
{
    m_Resources[5] = Pattern(300, 5);
    StartResources();
    CResManager* rm = pGetResManager();
    Bytes buffer(400, 0x11);
    uint32_t size = 0;
    EXPECT_FALSE(rm->Require(5, buffer.data(), 299, &size, 0));
    EXPECT_TRUE(std::all_of(buffer.begin(), buffer.end(), [](uint8_t b) { return b == 0x11; }))
        << "the buffer is not written past its capacity";
    EXPECT_TRUE(rm->Require(5, buffer.data(), 300, &size, 0));
    EXPECT_EQ(size, 300u);
}

TEST_F(ResManagerTest, RequirePartChecksTheSizeOnlyAndMayRunIntoTheNextMember)
{
    m_Resources[20] = Pattern(64, 20);
    m_Resources[21] = Pattern(64, 21);
    StartResources();
    CResManager* rm = pGetResManager();
    Bytes buffer(200);
    uint32_t got = 0;

    EXPECT_FALSE(rm->RequirePart(20, 0, 65, buffer.data(), &got, 1)) << "larger than the resource";
    ASSERT_TRUE(rm->RequirePart(20, 10, 20, buffer.data(), &got, 1));
    EXPECT_EQ(got, 20u);
    EXPECT_TRUE(std::equal(buffer.begin(), buffer.begin() + 20, m_Resources[20].begin() + 10));

    // The piece runs on past its member into the next one (members are 16-byte aligned, and 64
    // bytes long, so they follow each other directly).
    ASSERT_TRUE(rm->RequirePart(20, 40, 64, buffer.data(), &got, 1));
    EXPECT_TRUE(std::equal(buffer.begin(), buffer.begin() + 24, m_Resources[20].begin() + 40));
    EXPECT_TRUE(std::equal(buffer.begin() + 24, buffer.begin() + 64, m_Resources[21].begin()));

    // But never past the bundle.
    EXPECT_FALSE(rm->RequirePart(21, 1, 64, buffer.data(), &got, 1));
    EXPECT_FALSE(rm->RequirePart(21, 0xFFFFFFF0u, 16, buffer.data(), &got, 1));
    EXPECT_FALSE(rm->RequirePart(20, 0, 8, nullptr, &got, 1));
    EXPECT_FALSE(rm->RequirePart(1855, 0, 0, buffer.data(), &got, 1));
}

TEST_F(ResManagerTest, CacheServesRepeatsAndTheNoCacheFlagOnlySkipsEntering)
{
    m_Resources[30] = Pattern(1000, 30);
    m_Resources[31] = Pattern(1000, 31);
    StartResources();
    CResManager* rm = pGetResManager();
    ASSERT_TRUE(CCafeCacheManager::pGetInstance()->isReady());
    Bytes buffer(1000);
    uint32_t size = 0;

    {
        restest::CReadCounter reads;
        ASSERT_TRUE(rm->Require(30, buffer.data(), 1000, &size, 1));
        ASSERT_TRUE(rm->Require(30, buffer.data(), 1000, &size, 1));
        EXPECT_EQ(reads.uiReads(), 2u) << "without caching every request reads the disc";
    }
    {
        restest::CReadCounter reads;
        ASSERT_TRUE(rm->Require(31, buffer.data(), 1000, &size, 0));
        std::fill(buffer.begin(), buffer.end(), 0);
        ASSERT_TRUE(rm->Require(31, buffer.data(), 1000, &size, 1));
        EXPECT_EQ(reads.uiReads(), 1u) << "the cached copy answers, whatever the flag";
        EXPECT_EQ(buffer, m_Resources[31]);
        EXPECT_EQ(size, 1000u);
        // A buffer too small for the cached copy misses the cache, and the request then fails.
        EXPECT_FALSE(rm->Require(31, buffer.data(), 999, &size, 0));
    }
    {
        restest::CReadCounter reads;
        uint32_t got = 0;
        ASSERT_TRUE(rm->RequirePart(30, 100, 50, buffer.data(), &got, 1));
        ASSERT_TRUE(rm->RequirePart(30, 100, 50, buffer.data(), &got, 1));
        EXPECT_EQ(reads.uiReads(), 2u) << "without caching every piece reads the disc";
        ASSERT_TRUE(rm->RequirePart(30, 100, 50, buffer.data(), &got, 0));
        ASSERT_TRUE(rm->RequirePart(30, 100, 50, buffer.data(), &got, 0));
        ASSERT_TRUE(rm->RequirePart(30, 100, 51, buffer.data(), &got, 0));
        EXPECT_EQ(reads.uiReads(), 3u) << "the member is read whole once, and answers every piece of it after";
        EXPECT_TRUE(std::equal(buffer.begin(), buffer.begin() + 51, m_Resources[30].begin() + 100));
    }
}

// Each broken first bundle makes start-up fail without leaving anything open or allocated, the bundle
// noted with why for the line the program then ends with.
TEST_F(ResManagerTest, BrokenBundlesFailStartUpCleanly)
{
    struct SCase {
        const char* what;
        Bytes file;
        const char* fault;
    };
    auto valid = [] {
        restest::SBundleSpec spec;
        spec.uiCount = 4;
        spec.members[0] = Pattern(40, 1);
        spec.members[2] = Pattern(40, 2);
        return restest::BuildBundle(spec);
    };
    std::vector<SCase> cases;
    {
        Bytes f = valid();
        f[3] = 'X';
        cases.push_back({"wrong magic", f, "damaged"});
    }
    cases.push_back({"shorter than the count", Bytes{'K', 'N', 'I', 'L', 0, 0}, "too short"});
    {
        Bytes f = valid();
        restest::PutBe32(f, 4, 0x20000000u);  // 8 * N + 16 wraps to 16 in 32 bits
        cases.push_back({"count whose table size wraps", f, "too short"});
    }
    {
        Bytes f = valid();
        restest::PutBe32(f, 4, 200);
        cases.push_back({"table beyond the file", f, "too short"});
    }
    for (const SCase& c : cases) {
        WriteBundles();
        WriteBundleFile(0, c.file);
        const uint32_t mark = plat::uiFsFaultMark();
        EXPECT_FALSE(InitResManager(&m_Heap)) << c.what;
        EXPECT_EQ(pGetResManager(), nullptr) << c.what;
        EXPECT_EQ(m_Heap.GetUsedSize(), 0u) << c.what;
        EXPECT_EQ(plat::strFsFaultSince(mark), (m_Folders.Content() / kResBundleNames[0]).string() + ": " + c.fault)
            << c.what;
    }

    // A missing later bundle fails too, after the earlier ones were opened.
    WriteBundles();
    std::filesystem::remove(m_Folders.Content() / kResBundleNames[16]);
    const uint32_t mark = plat::uiFsFaultMark();
    EXPECT_FALSE(InitResManager(&m_Heap));
    EXPECT_EQ(m_Heap.GetUsedSize(), 0u);
    EXPECT_EQ(plat::strFsFaultSince(mark), (m_Folders.Content() / kResBundleNames[16]).string() + ": missing");

    // The valid form starts.
    WriteBundles();
    WriteBundleFile(0, valid());
    ASSERT_TRUE(InitResManager(&m_Heap));
    EXPECT_EQ(pGetResManager()->uiGetTotal(), kResIdCount - 553 + 4);
}

// Members stored highest index first: every one reads, from the file and from memory.
TEST_F(ResManagerTest, MembersStoredInAnyOrderAllRead)
{
    restest::SBundleSpec spec;
    spec.uiCount = 5;
    spec.bReverse = true;
    const uint32_t members[] = {0, 1, 3, 4};
    for (uint32_t m : members) {
        spec.members[m] = Pattern(40 + 7 * m, 50 + m);
    }
    const Bytes file = restest::BuildBundle(spec);
    ASSERT_GT(uiReadBe32(file.data() + 16), uiReadBe32(file.data() + 16 + 8 * 4)) << "member 0 is stored last";

    WriteBundles();
    WriteBundleFile(0, file);
    ASSERT_TRUE(InitResManager(&m_Heap));
    CResManager* rm = pGetResManager();
    ovra::CByteArrayInputStream stream;
    ASSERT_TRUE(stream.Open(file.data(), 0, static_cast<uint32_t>(file.size())));
    for (uint32_t m : members) {
        const Bytes& expected = spec.members[m];
        Bytes buffer(100, 0);
        uint32_t size = 0;
        ASSERT_TRUE(rm->Require(m, buffer.data(), 100, &size, 1)) << m;
        EXPECT_EQ(size, expected.size()) << m;
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), buffer.begin())) << m;

        uint32_t got = 0;
        ASSERT_TRUE(rm->RequirePart(m, 5, 20, buffer.data(), &got, 1)) << m;
        EXPECT_TRUE(std::equal(buffer.begin(), buffer.begin() + 20, expected.begin() + 5)) << m;

        std::fill(buffer.begin(), buffer.end(), 0);
        ASSERT_TRUE(CResManager::RequireFromMemory(&stream, &m_Heap, m, buffer.data(), 100, &size)) << m;
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), buffer.begin())) << m;
    }
    Bytes buffer(100);
    EXPECT_FALSE(rm->Require(2, buffer.data(), 100, nullptr, 1)) << "the empty slot";
}

// A bundle whose table places one member where it cannot be read still opens; that member fails on
// its own request and the others read, from the file and from memory.
TEST_F(ResManagerTest, AMisplacedMemberFailsAloneAndTheBundleStillServes)
{
    restest::SBundleSpec spec;
    spec.uiCount = 3;
    spec.members[0] = Pattern(48, 1);
    spec.members[1] = Pattern(48, 2);
    spec.members[2] = Pattern(48, 3);
    const Bytes valid = restest::BuildBundle(spec);
    const uint32_t block0 = uiReadBe32(valid.data() + 16);

    struct SCase {
        const char* what;
        uint32_t uiMember;
        uint32_t uiEntryWord;  // byte offset of the table word to overwrite
        uint32_t uiValue;
    };
    const SCase cases[] = {
        {"last member runs one byte past the end", 2, 16 + 8 * 2 + 4, 49},
        {"member starts beyond the file", 1, 16 + 8 * 1, 0xFFFFFFF0u},
        // 16 * block is 2^32 + the start of member 0: inside the file only if it wrapped in 32 bits.
        {"member start wraps in 32 bits", 1, 16 + 8 * 1, 0x10000000u + block0},
        {"member starts inside the table", 1, 16 + 8 * 1, 1},
    };
    for (const SCase& c : cases) {
        Bytes file = valid;
        restest::PutBe32(file, c.uiEntryWord, c.uiValue);
        WriteBundles();
        WriteBundleFile(0, file);
        ASSERT_TRUE(InitResManager(&m_Heap)) << c.what;
        CResManager* rm = pGetResManager();
        ovra::CByteArrayInputStream stream;
        ASSERT_TRUE(stream.Open(file.data(), 0, static_cast<uint32_t>(file.size())));
        for (uint32_t m = 0; m < 3; ++m) {
            Bytes buffer(64, 0x5A);
            uint32_t size = 0;
            const bool fromFile = rm->Require(m, buffer.data(), 64, &size, 1);
            const bool fromMemory = CResManager::RequireFromMemory(&stream, &m_Heap, m, buffer.data(), 64, &size);
            if (m == c.uiMember) {
                EXPECT_FALSE(fromFile) << c.what;
                EXPECT_FALSE(fromMemory) << c.what;
                continue;
            }
            EXPECT_TRUE(fromFile) << c.what << ", member " << m;
            EXPECT_TRUE(fromMemory) << c.what << ", member " << m;
            EXPECT_TRUE(std::equal(spec.members[m].begin(), spec.members[m].end(), buffer.begin()))
                << c.what << ", member " << m;
        }
        TermResManager();
        EXPECT_EQ(m_Heap.GetUsedSize(), 0u) << c.what;
    }
}

// The pieces of a member come from the member read whole once: the same bytes as the bundle's, each
// piece checked against the member as before; a member too large to keep, a piece running past its
// member and a new opening of the bundles read the bundle again.
TEST_F(ResManagerTest, PiecesOfAMemberReadWholeOnceAnswerAsTheBundle)
{
    m_Resources[40] = Pattern(5000, 40);
    m_Resources[41] = Pattern(64, 41);
    m_Resources[42] = Pattern(CResManager::kKeptMemberBytes + 16, 42);
    StartResources();
    CResManager* rm = pGetResManager();
    Bytes buffer(6000);
    uint32_t got = 0;
    {
        restest::CReadCounter reads;
        for (uint32_t offset = 0; offset < 5000; offset += 700) {
            const uint32_t size = std::min(1000u, 5000u - offset);
            ASSERT_TRUE(rm->RequirePart(40, offset, size, buffer.data(), &got, 0)) << offset;
            EXPECT_EQ(got, size);
            EXPECT_TRUE(std::equal(buffer.begin(), buffer.begin() + size, m_Resources[40].begin() + offset)) << offset;
        }
        EXPECT_EQ(reads.uiReads(), 1u);
        EXPECT_FALSE(rm->RequirePart(40, 0, 5001, buffer.data(), &got, 0)) << "larger than the resource";
        // A piece running on into the next member reads the bundle.
        ASSERT_TRUE(rm->RequirePart(40, 4990, 40, buffer.data(), &got, 0));
        EXPECT_TRUE(std::equal(buffer.begin(), buffer.begin() + 10, m_Resources[40].begin() + 4990));
        EXPECT_GT(reads.uiReads(), 1u);
    }
    {
        restest::CReadCounter reads;
        ASSERT_TRUE(rm->RequirePart(42, 100, 50, buffer.data(), &got, 0));
        ASSERT_TRUE(rm->RequirePart(42, 200, 50, buffer.data(), &got, 0));
        EXPECT_EQ(reads.uiReads(), 2u) << "a member above the limit is read piece by piece";
        EXPECT_TRUE(std::equal(buffer.begin(), buffer.begin() + 50, m_Resources[42].begin() + 200));
    }
    m_Resources[40] = Pattern(5000, 43);
    StartResources();
    rm = pGetResManager();
    ASSERT_TRUE(rm->RequirePart(40, 300, 200, buffer.data(), &got, 0));
    EXPECT_TRUE(std::equal(buffer.begin(), buffer.begin() + 200, m_Resources[40].begin() + 300))
        << "the bundles opened again are read again";
}

// On the stepped clock a main-thread read takes a wait pass, which moves the clock: a piece answered
// from the kept member takes the same while anyone watches or an input script plays, so the game's time
// goes as if each piece had been read; unseen and unscripted it waits for nothing, and only the read of
// the bundle moves the clock.
TEST_F(ResManagerTest, APieceFromTheKeptMemberMovesTheSteppedClockAsAReadWhenWatched)
{
    struct SCase {
        const char* name;
        bool (*unseen)();
        bool passes;
    };
    const SCase cases[] = {
        {"watched (the default)", kDefaultCoreHooks.pfnIsUnseen, true},
        {"unseen", [] { return true; }, false},
    };
    m_Resources[50] = Pattern(3000, 50);
    bool (*const installed)() = g_CoreHooks.pfnIsUnseen;
    for (const SCase& c : cases) {
        StartResources();
        plat::SteppedClockStart(OSMillisecondsToTicks(1000000));
        RecordMainThread();
        g_CoreHooks.pfnIsUnseen = c.unseen;
        CResManager* rm = pGetResManager();
        Bytes buffer(100);
        auto ticks = [&](uint32_t offset, int32_t noCache) {
            const int64_t before = OSGetTime();
            uint32_t got = 0;
            EXPECT_TRUE(rm->RequirePart(50, offset, 100, buffer.data(), &got, noCache)) << c.name << offset;
            EXPECT_TRUE(std::equal(buffer.begin(), buffer.end(), m_Resources[50].begin() + offset))
                << c.name << offset;
            return OSGetTime() - before;
        };
        const int64_t read = ticks(0, 1);
        EXPECT_GT(read, 0) << c.name;
        const int64_t kept = c.passes ? read : 0;
        EXPECT_EQ(ticks(100, 0), read) << c.name << ": the member read whole";
        EXPECT_EQ(ticks(200, 0), kept) << c.name << ": a piece of the kept member";
        EXPECT_EQ(ticks(300, 1), kept) << c.name << ": a piece of the kept member asked without caching";
        g_CoreHooks.pfnIsUnseen = installed;
        plat::SteppedClockStop();
        TermResManager();
    }
}

// A request made for what it does alone (PassPart: no bytes wanted) does what the reading request
// does, from every state a member and its piece can be in: the same result and count, the same wait
// passes on the stepped clock (a read of the bundle or of the kept member takes one, a piece in the
// piece cache none), the same reads of the bundle except where nothing would keep the bytes read (no
// member kept, no piece-cache slot: the pass takes the read's wait pass without the read), and the
// same state behind it (what the same piece asked again then costs, and its bytes).
TEST_F(ResManagerTest, APassingRequestDoesWhatTheReadingRequestDoes)
{
    constexpr uint32_t kSmall = 60;   // 3,000 bytes
    constexpr uint32_t kWide = 61;    // pieces above a piece-cache slot
    constexpr uint32_t kLarge = 62;   // above the limit of a kept member
    constexpr uint32_t kFiller = 63;  // pieces that push others out of the piece cache
    m_Resources[kSmall] = Pattern(3000, 60);
    m_Resources[kWide] = Pattern(300000, 61);
    m_Resources[kLarge] = Pattern(CResManager::kKeptMemberBytes + 16, 62);
    m_Resources[kFiller] = Pattern(64, 63);
    WriteBundles();

    struct SPiece {
        uint32_t id, offset, size;
        int32_t noCache;
    };
    std::vector<SPiece> pushOut;
    for (uint32_t i = 0; i < CCafeCacheManager::kPartSlotCount; ++i) {
        pushOut.push_back({kFiller, i, 1, 0});
    }
    auto with = [](std::vector<SPiece> a, const std::vector<SPiece>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct SCase {
        const char* name;
        std::vector<SPiece> before;  // read before, from the same opening
        bool reopen;                 // the bundles opened again after them
        SPiece piece;
        bool ok;
        int32_t passes;
        int32_t againPasses;  // the same piece asked again
        int32_t passReads = -1;  // the passing request's reads of the bundle (-1: the reading one's)
    };
    const SCase cases[] = {
        {"fresh: the member read whole", {}, false, {kSmall, 100, 200, 0}, true, 1, 0},
        {"another piece of the kept member", {{kSmall, 0, 100, 0}}, false, {kSmall, 500, 200, 0}, true, 1, 0},
        {"the piece in the piece cache", {{kSmall, 500, 200, 0}}, false, {kSmall, 500, 200, 0}, true, 0, 0},
        {"the piece pushed out of the piece cache", with({{kSmall, 500, 200, 0}}, pushOut), false,
         {kSmall, 500, 200, 0}, true, 1, 0},
        {"uncached, the member not kept", {}, false, {kSmall, 500, 200, 1}, true, 1, 1, 0},
        {"uncached, the member kept", {{kSmall, 0, 100, 0}}, false, {kSmall, 500, 200, 1}, true, 1, 1},
        {"kept by the bundles' earlier opening", {{kSmall, 0, 100, 0}}, true, {kSmall, 500, 200, 0}, true, 1, 0},
        {"a member above the kept limit", {}, false, {kLarge, 1000, 500, 0}, true, 1, 0},
        {"the whole member above the kept limit", {}, false, {kLarge, 0, CResManager::kKeptMemberBytes + 16, 0}, true,
         1, 1, 0},
        {"a piece running past its member", {{kSmall, 0, 100, 0}}, false, {kSmall, 2990, 20, 0}, true, 1, 0},
        {"a wide piece of the kept member", {{kWide, 0, 10, 0}}, false, {kWide, 0, 200000, 0}, true, 1, 1},
        {"the whole member, fresh", {}, false, {kWide, 0, 300000, 0}, true, 1, 1},
        {"larger than the member", {{kSmall, 0, 100, 0}}, false, {kSmall, 0, 3001, 0}, false, 0, 0},
    };
    const int64_t pass = OSMillisecondsToTicks(16);
    plat::SteppedClockStart(OSMillisecondsToTicks(1000000));
    RecordMainThread();
    struct SOutcome {
        bool ok = false;
        uint32_t got = 0;
        int64_t ticks = 0;
        uint32_t reads = 0;
        bool againOk = false;
        int64_t againTicks = 0;
        uint32_t againReads = 0;
        Bytes bytes;
        Bytes againBytes;
    };
    auto request = [&](const SPiece& p, bool deliver, Bytes* into, uint32_t* got) {
        CResManager* rm = pGetResManager();
        return deliver ? rm->RequirePart(p.id, p.offset, p.size, into->data(), got, p.noCache)
                       : rm->PassPart(p.id, p.offset, p.size, into->data(), got, p.noCache);
    };
    auto run = [&](const SCase& c, bool deliver) {
        SOutcome out;
        EXPECT_TRUE(InitResManager(&m_Heap));
        Bytes buffer(c.piece.size + 1);
        uint32_t got = 0;
        for (const SPiece& p : c.before) {
            Bytes scratch(p.size);
            EXPECT_TRUE(request(p, true, &scratch, &got));
        }
        if (c.reopen) {
            EXPECT_TRUE(InitResManager(&m_Heap));
        }
        {
            restest::CReadCounter reads;
            const int64_t before = OSGetTime();
            got = 0;
            out.ok = request(c.piece, deliver, &buffer, &got);
            out.ticks = OSGetTime() - before;
            out.reads = reads.uiReads();
            out.got = got;
            out.bytes.assign(buffer.begin(), buffer.begin() + c.piece.size);
        }
        {
            restest::CReadCounter reads;
            const int64_t before = OSGetTime();
            std::fill(buffer.begin(), buffer.end(), 0);
            out.againOk = request(c.piece, true, &buffer, &got);
            out.againTicks = OSGetTime() - before;
            out.againReads = reads.uiReads();
            out.againBytes.assign(buffer.begin(), buffer.begin() + c.piece.size);
        }
        return out;
    };
    for (const SCase& c : cases) {
        const SOutcome reading = run(c, true);
        const SOutcome passing = run(c, false);
        EXPECT_EQ(reading.ok, c.ok) << c.name;
        EXPECT_EQ(reading.ticks, c.passes * pass) << c.name;
        EXPECT_EQ(reading.againTicks, c.againPasses * pass) << c.name;
        EXPECT_EQ(passing.ok, reading.ok) << c.name;
        EXPECT_EQ(passing.got, reading.got) << c.name;
        EXPECT_EQ(passing.ticks, reading.ticks) << c.name;
        EXPECT_EQ(passing.reads, c.passReads < 0 ? reading.reads : static_cast<uint32_t>(c.passReads)) << c.name;
        EXPECT_EQ(passing.againOk, reading.againOk) << c.name;
        EXPECT_EQ(passing.againTicks, reading.againTicks) << c.name;
        EXPECT_EQ(passing.againReads, reading.againReads) << c.name;
        if (!c.ok) {
            continue;
        }
        const Bytes& member = m_Resources[c.piece.id];
        const Bytes expected(member.begin() + c.piece.offset,
                             member.begin() + std::min<size_t>(member.size(), c.piece.offset + c.piece.size));
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), reading.bytes.begin())) << c.name;
        EXPECT_EQ(passing.againBytes, reading.againBytes) << c.name;
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), passing.againBytes.begin())) << c.name;
    }
    plat::SteppedClockStop();
}

// Pieces passed in one go go as the same pieces passed one by one: from every state the member and its
// pieces can be in, watched (every read taking its wait pass) or unseen (a piece answered from memory
// taking none), the same result and bytes passed, the same wait passes on the stepped clock and reads
// of the bundle, and the same state behind (what each piece asked again then costs).
TEST_F(ResManagerTest, PiecesPassedInOneGoGoAsPassedOneByOne)
{
    constexpr uint32_t kSmall = 60;   // 3,000 bytes
    constexpr uint32_t kLarge = 62;   // above the limit of a kept member
    constexpr uint32_t kFiller = 63;  // pieces that push others out of the piece cache
    constexpr uint32_t kLast = 552;   // the last member of its bundle
    m_Resources[kSmall] = Pattern(3000, 60);
    m_Resources[kLarge] = Pattern(CResManager::kKeptMemberBytes + 16, 62);
    m_Resources[kFiller] = Pattern(64, 63);
    m_Resources[kLast] = Pattern(3000, 52);
    WriteBundles();

    struct SPiece {
        uint32_t id, offset, size;
    };
    constexpr uint32_t kRing = CCafeCacheManager::kPartSlotCount;
    std::vector<SPiece> pushOut;
    for (uint32_t i = 0; i + 2 < CCafeCacheManager::kPartSlotCount; ++i) {
        pushOut.push_back({kFiller, i, 1});
    }
    struct SCase {
        const char* name;
        std::vector<SPiece> before;  // read before, from the same opening
        uint32_t id, offset, size, piece;
        bool ok;
        uint32_t passed;
        // Asked again from the last piece back: a run longer than the piece cache leaves its last
        // pieces there, which pieces asked again in order would push out before they are reached.
        bool backwards = false;
    };
    const SCase cases[] = {
        {"fresh: the member read whole at the first piece", {}, kSmall, 0, 3000, 700, true, 3000},
        {"the member kept, two pieces in the piece cache", {{kSmall, 700, 700}, {kSmall, 2100, 700}}, kSmall, 0, 3000,
         700, true, 3000},
        {"a piece cached, then pushed out by the pieces before it", [&] {
             std::vector<SPiece> b = {{kSmall, 2800, 200}};
             b.insert(b.end(), pushOut.begin(), pushOut.end());
             return b;
         }(),
         kSmall, 0, 3000, 200, true, 3000},
        {"from an offset, the last pieces running past the member", {{kSmall, 0, 10}}, kSmall, 1500, 2500, 1000, true,
         2500},
        {"a member above the kept limit", {{kLarge, 4096, 4096}}, kLarge, 0, 5 * 4096 + 100, 4096, true, 5 * 4096 + 100},
        {"a piece larger than the member", {}, kSmall, 0, 6000, 3001, false, 0},
        {"the pieces reaching past the bundle's end", {}, kLast, 0, 4000, 1000, false, 3000},
        {"nothing to pass", {}, kSmall, 0, 0, 700, true, 0},
        {"more pieces than the piece cache holds", {}, kSmall, 0, 3000, 20, true, 3000, true},
        {"a piece cached before, still held when its turn comes",
         {{kSmall, 0, 10}, {kSmall, 20 * (kRing - 1), 20}}, kSmall, 0, 20 * (kRing + 1), 20, true, 20 * (kRing + 1),
         true},
        {"a piece cached before, pushed out by the run when its turn comes",
         {{kSmall, 0, 10}, {kSmall, 20 * kRing, 20}}, kSmall, 0, 3000, 20, true, 3000, true},
        {"many pieces, the last running past the member", {{kSmall, 0, 10}}, kSmall, 1000, 2500, 20, true, 2500, true},
        {"many pieces of a member above the kept limit", {{kLarge, 0, 10}}, kLarge, 0, 60 * 512, 512, true, 60 * 512,
         true},
    };
    const int64_t pass = OSMillisecondsToTicks(16);
    plat::SteppedClockStart(OSMillisecondsToTicks(1000000));
    RecordMainThread();
    struct SOutcome {
        bool ok = false;
        uint32_t passed = 0;
        int64_t ticks = 0;
        uint32_t reads = 0;
        std::vector<int64_t> againTicks;
        std::vector<uint32_t> againReads;
    };
    bool (*const installed)() = g_CoreHooks.pfnIsUnseen;
    auto run = [&](const SCase& c, bool inOneGo, bool unseen) {
        SOutcome out;
        g_CoreHooks.pfnIsUnseen = installed;
        EXPECT_TRUE(InitResManager(&m_Heap));
        CResManager* rm = pGetResManager();
        uint32_t got = 0;
        for (const SPiece& p : c.before) {
            Bytes scratch(p.size);
            EXPECT_TRUE(rm->RequirePart(p.id, p.offset, p.size, scratch.data(), &got, 0)) << c.name;
        }
        Bytes scratch(c.piece);
        {
            g_CoreHooks.pfnIsUnseen = unseen ? [] { return true; } : installed;
            restest::CReadCounter reads;
            const int64_t before = OSGetTime();
            if (inOneGo) {
                out.ok = rm->PassPieces(c.id, c.offset, c.size, c.piece, scratch.data(), &out.passed);
            } else {
                out.ok = true;
                while (out.ok && out.passed < c.size) {
                    const uint32_t count = std::min(c.piece, c.size - out.passed);
                    got = 0;
                    out.ok = rm->PassPart(c.id, c.offset + out.passed, count, scratch.data(), &got, 0);
                    out.passed += out.ok ? got : 0;
                    out.ok = out.ok && got == count;
                }
            }
            out.ticks = OSGetTime() - before;
            out.reads = reads.uiReads();
        }
        // Asked again watched: a piece left in the piece cache takes no pass, one of the kept member one.
        g_CoreHooks.pfnIsUnseen = installed;
        std::vector<uint32_t> again;
        for (uint32_t at = 0; at < c.size; at += c.piece) {
            again.push_back(at);
        }
        if (c.backwards) {
            std::reverse(again.begin(), again.end());
        }
        for (const uint32_t at : again) {
            restest::CReadCounter reads;
            const int64_t before = OSGetTime();
            rm->RequirePart(c.id, c.offset + at, std::min(c.piece, c.size - at), scratch.data(), &got, 0);
            out.againTicks.push_back(OSGetTime() - before);
            out.againReads.push_back(reads.uiReads());
        }
        return out;
    };
    for (const bool unseen : {false, true}) {
        SCOPED_TRACE(unseen ? "unseen" : "watched");
        for (const SCase& c : cases) {
            const SOutcome oneByOne = run(c, false, unseen);
            const SOutcome inOneGo = run(c, true, unseen);
            EXPECT_EQ(oneByOne.ok, c.ok) << c.name;
            EXPECT_EQ(oneByOne.passed, c.passed) << c.name;
            EXPECT_EQ(inOneGo.ok, oneByOne.ok) << c.name;
            EXPECT_EQ(inOneGo.passed, oneByOne.passed) << c.name;
            EXPECT_EQ(inOneGo.ticks, oneByOne.ticks) << c.name;
            EXPECT_EQ(inOneGo.ticks % pass, 0) << c.name;
            EXPECT_EQ(inOneGo.reads, oneByOne.reads) << c.name;
            EXPECT_EQ(inOneGo.againTicks, oneByOne.againTicks) << c.name;
            EXPECT_EQ(inOneGo.againReads, oneByOne.againReads) << c.name;
        }
    }
    g_CoreHooks.pfnIsUnseen = installed;
    plat::SteppedClockStop();
}

// What is read from the bundles may be kept while their opening number stays: every opening has a
// new one, and a manager whose bundles are closed has none.
TEST_F(ResManagerTest, EveryOpeningOfTheBundlesHasItsOwnNumber)
{
    StartResources();
    const uint32_t first = pGetResManager()->uiGetOpening();
    EXPECT_NE(first, 0u);
    ASSERT_TRUE(InitResManager(&m_Heap));
    const uint32_t second = pGetResManager()->uiGetOpening();
    EXPECT_NE(second, 0u);
    EXPECT_NE(second, first);
    pGetResManager()->Destroy();
    EXPECT_EQ(pGetResManager()->uiGetOpening(), 0u);
    EXPECT_EQ(CResManager().uiGetOpening(), 0u);
}

TEST_F(ResManagerTest, IdsBeyondABundlesCountCannotBeHad)
{
    StartResources();
    restest::SBundleSpec spec;
    spec.uiCount = 2;
    spec.members[1] = Pattern(30, 9);
    WriteBundleFile(1, restest::BuildBundle(spec));  // ids 553 and 554 only
    TermResManager();
    ASSERT_TRUE(InitResManager(&m_Heap));
    CResManager* rm = pGetResManager();
    Bytes buffer(64);
    uint32_t got = 0;
    EXPECT_EQ(rm->unGetSize(554), 30u);
    EXPECT_TRUE(rm->Require(554, buffer.data(), 64, &got, 1));
    EXPECT_EQ(rm->unGetSize(555), 0u);
    EXPECT_FALSE(rm->Require(555, buffer.data(), 64, &got, 1));
    EXPECT_FALSE(rm->RequirePart(555, 0, 0, buffer.data(), &got, 1));
}

// Every id is found where its bundle's member table says it lies, and an id the tables do not hold
// is not found: bundles shorter and longer than their ranges, empty members, members stored in
// reverse, every opening anew, and nothing once the bundles are closed.
TEST_F(ResManagerTest, EveryIdIsFoundWhereItsBundlesTableSaysItLies)
{
    // The plain answer: the member table read as it is held.
    auto fromTable = [](const CResManager* rm, uint32_t id, uint32_t* bundle, uint64_t* start, uint32_t* size) {
        if (id >= kResIdCount) {
            return false;
        }
        const auto [b, member] = Split(id);
        const uint8_t* table = rm->pGetTable(b);
        if (table == nullptr || rm->pGetFile(b) == nullptr || member >= uiKnilCount(table)) {
            return false;
        }
        *bundle = b;
        *start = ullKnilMemberStart(table, member);
        *size = uiKnilMemberSize(table, member);
        return true;
    };
    auto compare = [&](const char* what) -> uint32_t {
        const CResManager* rm = pGetResManager();
        uint32_t members = 0;
        for (uint32_t id = 0; id < kResIdCount + 8; ++id) {
            uint32_t bundle = 99;
            uint64_t start = 99;
            uint32_t size = 99;
            uint32_t expectedBundle = 0;
            uint64_t expectedStart = 0;
            uint32_t expectedSize = 0;
            const bool expected = fromTable(rm, id, &expectedBundle, &expectedStart, &expectedSize);
            const bool found = rm->bGetResource(id, &bundle, &start, &size);
            EXPECT_EQ(found, expected) << what << ", id " << id;
            EXPECT_EQ(rm->bGetResource(id, nullptr, nullptr, nullptr), expected) << what << ", id " << id;
            if (found != expected) {
                return members;
            }
            if (expected) {
                ++members;
                EXPECT_EQ(bundle, expectedBundle) << what << ", id " << id;
                EXPECT_EQ(start, expectedStart) << what << ", id " << id;
                EXPECT_EQ(size, expectedSize) << what << ", id " << id;
                // The size is had only for an id below the total of the members.
                EXPECT_EQ(rm->unGetSize(id), id < rm->uiGetTotal() ? expectedSize : 0u) << what << ", id " << id;
            } else {
                EXPECT_EQ(bundle, 99u) << what << ", id " << id << ": nothing written";
                EXPECT_EQ(rm->unGetSize(id), 0u) << what << ", id " << id;
            }
        }
        return members;
    };

    m_Resources[0] = Pattern(40, 1);
    m_Resources[552] = Pattern(33, 2);
    m_Resources[1300] = Pattern(17, 3);
    m_Resources[1854] = Pattern(5, 4);
    WriteBundles(32);
    restest::SBundleSpec shortBundle;  // ids 553 and 554 only, stored in reverse, 554 empty
    shortBundle.uiCount = 2;
    shortBundle.bReverse = true;
    shortBundle.members[0] = Pattern(30, 9);
    WriteBundleFile(1, restest::BuildBundle(shortBundle));
    restest::SBundleSpec longBundle;  // more members than the range of ids 559 to 613
    longBundle.uiCount = 80;
    longBundle.uiUnit = 4;
    for (uint32_t m = 0; m < 80; m += 3) {
        longBundle.members[m] = Pattern(10 + m, static_cast<uint8_t>(m));
    }
    WriteBundleFile(2, restest::BuildBundle(longBundle));
    ASSERT_TRUE(InitResManager(&m_Heap));
    const uint32_t first = compare("first opening");
    EXPECT_EQ(first, kResIdCount - (kResBundleStartIds[2] - kResBundleStartIds[1]) + 2);

    // Another opening over other tables answers from those.
    restest::SBundleSpec other;
    other.uiCount = 3;
    other.members[2] = Pattern(12, 5);
    WriteBundleFile(1, restest::BuildBundle(other));
    WriteBundleFile(2, restest::BuildBundle(other));
    TermResManager();
    ASSERT_TRUE(InitResManager(&m_Heap));
    EXPECT_EQ(compare("second opening"), first + 1 - 55 + 3);

    pGetResManager()->Destroy();
    EXPECT_EQ(compare("closed"), 0u);
}

TEST_F(ResManagerTest, RequireFromMemoryReadsMembersAndRefusesBrokenBundles)
{
    restest::SBundleSpec spec;
    spec.uiCount = 3;
    spec.uiUnit = 32;
    spec.members[0] = Pattern(50, 1);
    spec.members[2] = Pattern(70, 2);
    const Bytes bundle = restest::BuildBundle(spec);
    ovra::CByteArrayInputStream stream;
    ASSERT_TRUE(stream.Open(bundle.data(), 0, static_cast<uint32_t>(bundle.size())));
    Bytes buffer(100);
    uint32_t size = 0;

    ASSERT_TRUE(CResManager::RequireFromMemory(&stream, &m_Heap, 2, buffer.data(), 100, &size));
    EXPECT_EQ(size, 70u);
    EXPECT_TRUE(std::equal(spec.members[2].begin(), spec.members[2].end(), buffer.begin()));
    ASSERT_TRUE(CResManager::RequireFromMemory(&stream, &m_Heap, 0, buffer.data(), 50, &size));
    EXPECT_EQ(size, 50u);

    EXPECT_FALSE(CResManager::RequireFromMemory(&stream, &m_Heap, 3, buffer.data(), 100, &size)) << "index N";
    EXPECT_FALSE(CResManager::RequireFromMemory(&stream, &m_Heap, 1, buffer.data(), 100, &size)) << "empty";
    EXPECT_FALSE(CResManager::RequireFromMemory(&stream, &m_Heap, 2, buffer.data(), 69, &size)) << "capacity";
    EXPECT_FALSE(CResManager::RequireFromMemory(nullptr, &m_Heap, 0, buffer.data(), 100, &size));
    EXPECT_FALSE(CResManager::RequireFromMemory(&stream, nullptr, 0, buffer.data(), 100, &size));
    EXPECT_FALSE(CResManager::RequireFromMemory(&stream, &m_Heap, 0, nullptr, 100, &size));

    // The same bundle cut short, with a wrapping count, and with member 2 past the end.
    Bytes shortened(bundle.begin(), bundle.end() - 1);
    Bytes wrapping = bundle;
    restest::PutBe32(wrapping, 4, 0x20000000u);
    Bytes outside = bundle;
    restest::PutBe32(outside, 32, 0x7FFFFFFFu);
    for (const Bytes* broken : {&shortened, &wrapping, &outside}) {
        ovra::CByteArrayInputStream s;
        ASSERT_TRUE(s.Open(broken->data(), 0, static_cast<uint32_t>(broken->size())));
        EXPECT_FALSE(CResManager::RequireFromMemory(&s, &m_Heap, 2, buffer.data(), 100, &size));
    }
    EXPECT_EQ(m_Heap.GetUsedSize(), 0u) << "the table is always given back";
}

}  // namespace

}  // namespace res_manager_test
