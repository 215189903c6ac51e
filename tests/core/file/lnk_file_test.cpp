// Link files from the content volume: member table, look-ups and whole-member reads in every thread
// mode, the table checks that refuse broken files without leaking the table or the file, each noted
// as too short or damaged for the line a run that cannot go on ends with, and a reader whose table
// went with the file layer's heap.
#include "core/file/lnk_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_file_fixture.h"
#include "platform/fs/fs_report.h"

namespace {

using filetest::Bytes;
using filetest::EThreadMode;
using filetest::kThreadModes;
using filetest::PutBe32;
using filetest::strThreadMode;

// A link file: header word, N, N + 1 offsets, then the members back to back.
Bytes BuildLink(const std::vector<Bytes>& members)
{
    const size_t n = members.size();
    Bytes out(8 + 4 * (n + 1), 0);
    PutBe32(out, 0, 0x4C494E4Bu);
    PutBe32(out, 4, static_cast<uint32_t>(n));
    for (size_t i = 0; i < n; ++i) {
        PutBe32(out, 8 + 4 * i, static_cast<uint32_t>(out.size()));
        out.insert(out.end(), members[i].begin(), members[i].end());
    }
    PutBe32(out, 8 + 4 * n, static_cast<uint32_t>(out.size()));
    return out;
}

class LinkFile : public filetest::GameFileFixture {
protected:
    uint32_t UsedHeap() const { return m_Heap.GetUsedSize(); }
};

TEST_F(LinkFile, MembersReadWholeInEveryThreadMode)
{
    const std::vector<Bytes> members = {Bytes{1, 2, 3, 4, 5}, Bytes{}, Bytes(300, 0x77), Bytes{9}};
    const Bytes file = BuildLink(members);
    WriteContent("Ux/Scenario/link.dat", file);
    const uint32_t base = UsedHeap();
    for (EThreadMode mode : kThreadModes) {
        SCOPED_TRACE(strThreadMode(mode));
        EnterMode(mode);
        g_pFileLayerAllocator = &m_Heap;
        CLnkFile link;
        ASSERT_TRUE(link.bOpen("Ux/Scenario/link.dat", 1, 0));
        EXPECT_GT(UsedHeap(), base);
        EXPECT_EQ(link.ulGetLinkTotal(), 4u);
        uint32_t expected = 8 + 4 * 5;
        for (int32_t i = 0; i < 4; ++i) {
            EXPECT_TRUE(link.isAvail(i)) << i;
            EXPECT_EQ(link.ulGetOffset(i), expected) << i;
            EXPECT_EQ(link.ulGetSize(i), members[static_cast<size_t>(i)].size()) << i;
            expected += static_cast<uint32_t>(members[static_cast<size_t>(i)].size());
        }
        EXPECT_EQ(link.ulGetOffset(4), file.size());  // the closing offset
        for (int32_t i : {4, 5, -1, INT32_MIN}) {
            EXPECT_FALSE(link.isAvail(i)) << i;
            EXPECT_EQ(link.ulGetSize(i), 0u) << i;
        }
        EXPECT_EQ(link.ulGetOffset(5), 0u);
        EXPECT_EQ(link.ulGetOffset(-1), 0u);

        for (int32_t i : {2, 0, 3, 1}) {
            const Bytes& want = members[static_cast<size_t>(i)];
            Bytes got(want.size() + 2, 0xAB);
            ASSERT_TRUE(link.bRead(got.data(), i, static_cast<uint32_t>(want.size()))) << i;
            EXPECT_EQ(Bytes(got.begin(), got.begin() + static_cast<std::ptrdiff_t>(want.size())), want) << i;
            EXPECT_EQ(got[want.size()], 0xAB) << i;
        }
        EXPECT_TRUE(link.bRead(nullptr, 1, 0));  // the empty member
        // Too small a buffer, or no member: nothing is read.
        Bytes small(299, 0xAB);
        EXPECT_FALSE(link.bRead(small.data(), 2, 299));
        EXPECT_EQ(small, Bytes(299, 0xAB));
        EXPECT_FALSE(link.bRead(small.data(), 4, 299));
        EXPECT_FALSE(link.bRead(small.data(), -1, 299));
        EXPECT_FALSE(link.bRead(nullptr, 0, 5));

        EXPECT_TRUE(link.Close());
        EXPECT_EQ(UsedHeap(), base);
        EXPECT_FALSE(link.isEnable());
        EXPECT_EQ(link.ulGetLinkTotal(), 0u);
        EXPECT_FALSE(link.isAvail(0));
        EXPECT_EQ(link.ulGetOffset(0), 0u);
        EXPECT_EQ(link.ulGetSize(0), 0u);
        EXPECT_FALSE(link.bRead(small.data(), 0, 299));
        EXPECT_FALSE(link.Close());
        ResetState();
    }
}

TEST_F(LinkFile, AnEmptyLinkFileHoldsOneOffset)
{
    WriteContent("empty.dat", BuildLink({}));
    CLnkFile link;
    ASSERT_TRUE(link.bOpen("empty.dat", 1, 0));
    EXPECT_EQ(link.ulGetLinkTotal(), 0u);
    EXPECT_FALSE(link.isAvail(0));
    EXPECT_EQ(link.ulGetOffset(0), 12u);
    EXPECT_EQ(link.ulGetSize(0), 0u);
}

TEST_F(LinkFile, BrokenFilesAreRefusedWithoutLeaks)
{
    const Bytes good = BuildLink({Bytes{1, 2, 3}, Bytes{4, 5}});  // offsets 20, 23, 25; 25 bytes
    struct SCase {
        const char* name;
        Bytes bytes;
        const char* fault = "too short";  // noted for the file, as the user is told
    };
    std::vector<SCase> cases;
    cases.push_back({"empty", {}});
    cases.push_back({"short header", Bytes(good.begin(), good.begin() + 7)});
    cases.push_back({"table cut short", Bytes(good.begin(), good.begin() + 19)});
    Bytes b = good;
    PutBe32(b, 4, 0xFFFFFFFFu);  // N + 1 wraps to 0
    cases.push_back({"count wraps the table size", b});
    b = good;
    PutBe32(b, 4, 0x40000000u);  // 4 x (N + 1) wraps to 4
    cases.push_back({"count wraps the byte count", b});
    b = good;
    PutBe32(b, 4, 3);  // a fourth offset the file does not hold
    cases.push_back({"count beyond the table", Bytes(b.begin(), b.begin() + 20)});
    b = good;
    PutBe32(b, 12, 19);  // offset 1 before offset 0
    cases.push_back({"decreasing offsets", b, "damaged"});
    b = good;
    PutBe32(b, 16, 26);  // the end one byte past the file
    cases.push_back({"end past the file", b});
    b = good;
    PutBe32(b, 8, 0xFFFFFFF0u);
    PutBe32(b, 12, 0xFFFFFFF8u);
    PutBe32(b, 16, 0xFFFFFFFFu);
    cases.push_back({"offsets far past the file", b});

    const uint32_t base = UsedHeap();
    const std::string host = (m_Folders.Content() / "broken.dat").string();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteContent("broken.dat", c.bytes);
        CLnkFile link;
        const uint32_t mark = plat::uiFsFaultMark();
        EXPECT_FALSE(link.bOpen("broken.dat", 1, 0));
        EXPECT_EQ(plat::strFsFaultSince(mark), host + ": " + c.fault);
        EXPECT_FALSE(link.isEnable());
        EXPECT_EQ(link.ulGetLinkTotal(), 0u);
        EXPECT_EQ(link.ulGetOffset(0), 0u);
        EXPECT_EQ(UsedHeap(), base);
        EXPECT_EQ(plat::nFsGetOpenHandleCount(), 0);
    }
    // A missing file is noted by the host's file system; the same file unbroken opens, noting nothing.
    CLnkFile link;
    uint32_t mark = plat::uiFsFaultMark();
    EXPECT_FALSE(link.bOpen("missing.dat", 1, 0));
    EXPECT_EQ(plat::strFsFaultSince(mark), (m_Folders.Content() / "missing.dat").string() + ": missing");
    WriteContent("broken.dat", good);
    mark = plat::uiFsFaultMark();
    EXPECT_TRUE(link.bOpen("broken.dat", 1, 0));
    EXPECT_EQ(plat::strFsFaultSince(mark), "");
}

TEST_F(LinkFile, TheTableIsReleasedOnEveryPath)
{
    WriteContent("a.dat", BuildLink({Bytes(10, 1)}));
    WriteContent("b.dat", BuildLink({Bytes(10, 2), Bytes(3, 3)}));
    const uint32_t base = UsedHeap();
    {
        // Destroyed while open, without Close.
        CLnkFile link;
        ASSERT_TRUE(link.bOpen("a.dat", 1, 0));
        EXPECT_GT(UsedHeap(), base);
    }
    EXPECT_EQ(UsedHeap(), base);
    EXPECT_EQ(plat::nFsGetOpenHandleCount(), 0);
    {
        // Opened again over an open file, then over a missing one.
        CLnkFile link;
        ASSERT_TRUE(link.bOpen("a.dat", 1, 0));
        ASSERT_TRUE(link.bOpen("b.dat", 1, 0));
        EXPECT_EQ(link.ulGetLinkTotal(), 2u);
        EXPECT_EQ(plat::nFsGetOpenHandleCount(), 1);
        EXPECT_FALSE(link.bOpen("c.dat", 1, 0));
        EXPECT_EQ(UsedHeap(), base);
        EXPECT_EQ(plat::nFsGetOpenHandleCount(), 0);
    }
    // No file-layer allocator, or a table larger than it can give: refused, nothing left open.
    g_pFileLayerAllocator = nullptr;
    CLnkFile link;
    EXPECT_FALSE(link.bOpen("a.dat", 1, 0));
    g_pFileLayerAllocator = &m_Heap;
    const uint32_t count = (kHeapSize / 4) + 16;
    Bytes big(8 + 4 * (count + 1), 0);
    PutBe32(big, 4, count);
    for (uint32_t i = 0; i <= count; ++i) {
        PutBe32(big, 8 + 4 * i, static_cast<uint32_t>(big.size()));
    }
    WriteContent("big.dat", big);
    EXPECT_FALSE(link.bOpen("big.dat", 1, 0));
    EXPECT_EQ(UsedHeap(), base);
    EXPECT_EQ(plat::nFsGetOpenHandleCount(), 0);
}

// The program's orderly end takes the file layer's heap away, with the table in it, while a reader may
// still be in use: the reader then answers as a closed one and gives nothing back to the gone heap.
TEST_F(LinkFile, AReaderWhoseTableWentWithTheFileLayersHeapAnswersAsAClosedOne)
{
    WriteContent("Ux/Scenario/link.dat", BuildLink({Bytes{1, 2, 3}, Bytes{4}}));
    CLnkFile link;
    ASSERT_TRUE(link.bOpen("Ux/Scenario/link.dat", 1, 0));
    EXPECT_TRUE(link.isReadable());
    const uint32_t withTable = UsedHeap();

    g_pFileLayerAllocator = nullptr;
    EXPECT_FALSE(link.isReadable());
    EXPECT_EQ(link.ulGetLinkTotal(), 0u);
    EXPECT_FALSE(link.isAvail(0));
    EXPECT_EQ(link.ulGetOffset(0), 0u);
    EXPECT_EQ(link.ulGetSize(0), 0u);
    Bytes got(3, 0xAB);
    EXPECT_FALSE(link.bRead(got.data(), 0, 3));
    EXPECT_EQ(got, Bytes(3, 0xAB));
    link.Close();
    EXPECT_EQ(UsedHeap(), withTable);
    EXPECT_EQ(plat::nFsGetOpenHandleCount(), 0);
    g_pFileLayerAllocator = &m_Heap;
}

}  // namespace
