// Index and vertex streams and vertex declarations: index counts by format, the instance bound,
// element copies, and reference counts that free the block when the last one goes.
#include <gtest/gtest.h>

#include <memory>

#include "core/memory/memory_allocator.h"
#include "gfx/resources/cafe_stream.h"
#include "gfx/resources/cafe_vertex_decl.h"

namespace cafe_stream_test {

// Runs index streams, vertex streams and vertex declarations against an allocator on a 64 KiB heap
// that is new for each test. The fixture passes that allocator to the create calls, and several
// tests read its used size at the end, where 0 shows that the releases gave the blocks back.
// Streams are let go through InterRelease and declarations through Release, so a pointer must not
// be touched after the call that drops its last reference.
constexpr uint32_t kHeapBytes = 1u << 16;

class CafeStreamTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_Allocator.Init(m_Heap.get(), kHeapBytes, 4, 4, 16)); }

    // Declared before the allocator so that it is destroyed after it: the allocator's destructor
    // still finds the memory it manages.
    std::unique_ptr<uint8_t[]> m_Heap{new uint8_t[kHeapBytes]};
    ovra::CMemoryAllocator m_Allocator;
};

TEST_F(CafeStreamTest, IndexCountsFollowTheFormat)
{
    struct SCase {
        ovra::OVRA_GD_INDEX_FORMAT eFormat;
        uint32_t uiSize;
        uint32_t uiIndexSize;
        uint32_t uiCount;
    };
    // The count is the byte size divided by the index size, rounded down: 7 bytes of 16-bit
    // indices give 3, and the odd byte is ignored.
    const SCase cases[] = {
        {ovra::OVRA_GD_INDEX_FORMAT_16, 12, 2, 6},
        {ovra::OVRA_GD_INDEX_FORMAT_16, 7, 2, 3},
        {ovra::OVRA_GD_INDEX_FORMAT_32, 12, 4, 3},
        {ovra::OVRA_GD_INDEX_FORMAT_NONE, 12, 0, 0},  // no index size: no indices, no division by 0
        {static_cast<ovra::OVRA_GD_INDEX_FORMAT>(9), 12, 0, 0},
    };
    for (const SCase& c : cases) {
        ovra::CCafeIndexStream* stream =
            ovra::CCafeIndexStream::Create(nullptr, c.uiSize, c.eFormat, ovra::OVRA_GD_STREAM_USAGE_STATIC, &m_Allocator);
        ASSERT_NE(stream, nullptr);
        EXPECT_EQ(stream->uiGetIndexSize(), c.uiIndexSize) << c.eFormat;
        EXPECT_EQ(stream->uiGetIndexCount(), c.uiCount) << c.eFormat;
        EXPECT_EQ(stream->uiGetInstanceCount(), 1u);
        // A negative platform type marks a format that has no index size, so the sign has to agree
        // with the size column.
        EXPECT_EQ(stream->nGetPlatformType() < 0, c.uiIndexSize == 0);
        // Released on each turn, or the used size read after the loop could not be 0.
        stream->InterRelease();
    }
    EXPECT_EQ(m_Allocator.GetUsedSize(), 0u);
}

TEST_F(CafeStreamTest, InstancesAreBoundedByTheIndexCount)
{
    struct SCase {
        uint32_t uiIndices;
        uint32_t uiCeiling;
    };
    // The expected values agree with 524280 / count, rounded down and capped at 65535: 524280 / 36
    // gives 14563, and 6 indices hit the cap. Above 65535 indices the answer is 0.
    const SCase cases[] = {{6, 65535}, {8, 65535}, {9, 58253}, {36, 14563}, {65535, 8}, {65536, 0}, {70000, 0}};
    for (const SCase& c : cases) {
        ovra::CCafeIndexStream stream(nullptr, c.uiIndices * 2, ovra::OVRA_GD_INDEX_FORMAT_16,
                                      ovra::OVRA_GD_STREAM_USAGE_STATIC, &m_Allocator);
        EXPECT_EQ(stream.GetCeilOfMaxInstanceNum(), c.uiCeiling) << c.uiIndices;
    }
    ovra::CCafeIndexStream stream(nullptr, 72, ovra::OVRA_GD_INDEX_FORMAT_16, ovra::OVRA_GD_STREAM_USAGE_STATIC,
                                  &m_Allocator);
    // The bound is exclusive. 72 bytes are 36 indices, whose ceiling is 14563, so 14563 instances
    // are refused, the count stays at 1, and 14562 is the largest number accepted.
    EXPECT_FALSE(stream.RecreateAsInstanceStream(14563, nullptr));
    EXPECT_EQ(stream.uiGetInstanceCount(), 1u);
    EXPECT_TRUE(stream.RecreateAsInstanceStream(14562, nullptr));
    EXPECT_EQ(stream.uiGetInstanceCount(), 14562u);
}

TEST_F(CafeStreamTest, VertexStreamsStartPerVertexWithoutAStride)
{
    uint8_t vertices[80] = {};
    ovra::CCafeVertexStream* stream =
        ovra::CCafeVertexStream::Create(vertices, sizeof(vertices), ovra::OVRA_GD_STREAM_USAGE_DYNAMIC, &m_Allocator);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->uiGetRefCount(), 1u);
    // The stream keeps the caller's pointer and makes no copy, so the array has to live as long as
    // the stream.
    EXPECT_EQ(stream->pGetMemory(), vertices);
    EXPECT_EQ(stream->uiGetSize(), 80u);
    EXPECT_EQ(stream->usGetStride(), 0u);
    EXPECT_EQ(stream->ucGetStep(), ovra::CCafeVertexStream::kStepPerVertex);
    EXPECT_FALSE(stream->GetUpdater().isPending());
    stream->InterRelease();
    EXPECT_EQ(m_Allocator.GetUsedSize(), 0u);
    EXPECT_EQ(ovra::CCafeVertexStream::Create(vertices, 80, ovra::OVRA_GD_STREAM_USAGE_STATIC, nullptr), nullptr);
}

TEST_F(CafeStreamTest, DeclarationsCopyTheirElementsAndFreeOnTheLastRelease)
{
    const ovra::S_GD_VERTEX_ELEMENT elements[] = {{0, 0, 2, 0, 0, 0}, {0, 12, 4, 0, 10, 0}, {1, 0, 1, 0, 5, 1}};
    ovra::CCafeVertexDeclaration* declaration = ovra::CCafeVertexDeclaration::Create(elements, 3, &m_Allocator);
    ASSERT_NE(declaration, nullptr);
    // Sized for the largest declaration, because GetDeclaration is given no capacity and writes as
    // many elements as it holds.
    ovra::S_GD_VERTEX_ELEMENT out[ovra::kMaxVertexElements] = {};
    ASSERT_EQ(declaration->GetDeclaration(out), 3u);
    EXPECT_EQ(out[1].sOffset, 12);
    EXPECT_EQ(out[1].cUsage, 10);
    EXPECT_EQ(out[2].cUsageIndex, 1);
    EXPECT_EQ(out[3].cUsage, 0);  // nothing past the count
    EXPECT_EQ(declaration->GetDeclaration(nullptr), 0u);

    // The count starts at 1 from Create, so it runs 2, 1, 0 and the block goes back to the
    // allocator on the second Release.
    EXPECT_EQ(declaration->AddRef(), 2u);
    EXPECT_EQ(declaration->Release(), 1u);
    EXPECT_GT(m_Allocator.GetUsedSize(), 0u);
    EXPECT_EQ(declaration->Release(), 0u);
    EXPECT_EQ(m_Allocator.GetUsedSize(), 0u);
}

TEST_F(CafeStreamTest, DeclarationsRefuseMoreElementsThanTheGpuFetches)
{
    // The array really holds one element more than the limit, so the refusal comes from the count
    // and not from a short array.
    ovra::S_GD_VERTEX_ELEMENT elements[ovra::kMaxVertexElements + 1] = {};
    EXPECT_EQ(ovra::CCafeVertexDeclaration::Create(elements, ovra::kMaxVertexElements + 1, &m_Allocator), nullptr);
    EXPECT_EQ(ovra::CCafeVertexDeclaration::Create(nullptr, 1, &m_Allocator), nullptr);
    ovra::CCafeVertexDeclaration* full =
        ovra::CCafeVertexDeclaration::Create(elements, ovra::kMaxVertexElements, &m_Allocator);
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->uiGetCount(), ovra::kMaxVertexElements);
    full->Release();
    // Covers the refused creations too: none of them may leave a block behind.
    EXPECT_EQ(m_Allocator.GetUsedSize(), 0u);
}

}  // namespace cafe_stream_test
