// The platform face of the device: every enumeration table with its bounds (values from data that
// fall outside, and the unsupported anisotropy ratios, answer -1), GamePad output, and the
// foreground release and acquisition: nothing presented in between, scan buffers rebuilt in the new
// region, MEM1 left alone while in the background.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gfx/device/cafe_foreground.h"
#include "gfx/device/device_fixture.h"

namespace cafe_raw_graphics_device_test {

using device_fixture::GraphicsDeviceFixture;
using ovra::CCafeGraphicsDevice;
using ovra::CCafeRawGraphicsDevice;

// Checks the lookup tables first, which need no device, and then a CCafeRawGraphicsDevice wrapped
// around a freshly reset CCafeGraphicsDevice. Calls go in through the wrapper and most results are
// read from the device, since both work on the same scan buffers, MEM1 allocator and frame state.
// Changes to m_Params have to come before Start, which creates and resets the device. The
// foreground tests release first and acquire afterwards, and use the GX2 log and journal to see
// which calls got through.
struct STableCase {
    const char* pszTable;
    int32_t (*pLookUp)(int32_t);
    std::vector<int32_t> expected;  // by index, from 0
};

TEST(RawGraphicsDeviceTableTest, EveryTableMapsItsIndicesAndRefusesTheRest)
{
    // The position in each list is the index passed in and the element is the expected answer, so
    // primitive 4 gives 6 and primitive 5 gives 5. A -1 inside a list is an index within the
    // table's range that is still refused.
    const STableCase cases[] = {
        {"primitive", &CCafeRawGraphicsDevice::GetPrimitiveType, {1, 2, 3, 4, 6, 5, 19, 20}},
        {"compare", &CCafeRawGraphicsDevice::GetCompareFunction, {0, 1, 2, 3, 4, 5, 6, 7}},
        {"stencil", &CCafeRawGraphicsDevice::GetStencilFunction, {0, 1, 2, 3, 4, 5}},
        {"polygon", &CCafeRawGraphicsDevice::GetPolygonMode, {10, 0, 1, 2}},
        {"blend combine", &CCafeRawGraphicsDevice::GetBlendCombine, {0, 1, 4, 2, 3}},
        {"blend function", &CCafeRawGraphicsDevice::GetBlendFunction, {0, 1, 2, 3, 4, 5, 8, 9, 6, 7}},
        {"multisample", &CCafeRawGraphicsDevice::GetMultisampleMode, {0, 1, 2}},
        {"clamp", &CCafeRawGraphicsDevice::GetSamplerClampOption, {0, 2, 1, 6}},
        {"filter", &CCafeRawGraphicsDevice::GetSamplerFilter, {0, 1, 1}},
        {"mip filter", &CCafeRawGraphicsDevice::GetSamplerMipFilter, {0, 1, 2}},
        {"anisotropy", &CCafeRawGraphicsDevice::GetSamplerAnisoRatio, {0, 1, 2, -1, 3, -1, -1, 4}},
        {"attribute", &CCafeRawGraphicsDevice::GetVertexAttributeFormat,
         {0x806, 0x80D, 0x811, 0x813, 0x804, 0x80A, 0xA07, 0xA0E, 0x30C, 0x312, 0x808, 0x80F, 0x10B, 0xA, -1}},
    };
    for (const STableCase& c : cases) {
        SCOPED_TRACE(c.pszTable);
        for (size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(c.pLookUp(static_cast<int32_t>(i)), c.expected[i]) << i;
        }
        const int32_t size = static_cast<int32_t>(c.expected.size());
        // Both sides of the range are tried. A check against the upper bound alone would let -1 or
        // INT32_MIN read in front of the table.
        for (int32_t outside : {-1, size, size + 1, INT32_MIN, INT32_MAX}) {
            EXPECT_EQ(c.pLookUp(outside), -1) << outside;
        }
    }
}

TEST(RawGraphicsDeviceTableTest, IndexFormatsGiveTheTypeAndSize)
{
    // Only 1 and 2 are accepted. A refused format gives type -1 together with size 0, so neither
    // field looks usable.
    const struct {
        int32_t nFormat;
        int32_t nType;
        uint32_t uiSize;
    } cases[] = {{1, GX2_INDEX_TYPE_U16, 2}, {2, GX2_INDEX_TYPE_U32, 4}, {0, -1, 0}, {3, -1, 0}, {-1, -1, 0}};
    for (const auto& c : cases) {
        const ovra::S_GD_INDEX_TYPE type = CCafeRawGraphicsDevice::GetIndexDataType(c.nFormat);
        EXPECT_EQ(type.nPlatformType, c.nType) << c.nFormat;
        EXPECT_EQ(type.uiIndexSize, c.uiSize) << c.nFormat;
    }
}

class RawGraphicsDeviceTest : public GraphicsDeviceFixture {
protected:
    // A device reset for the game's 720p output, with a foreground region of foregroundBytes.
    void Start(uint32_t foregroundBytes)
    {
        if (foregroundBytes != 0) {
            m_Params.pForeground = pForegroundRegion(foregroundBytes);
            m_Params.uiForegroundSize = foregroundBytes;
        }
        m_pDevice = pCreate();
        ASSERT_NE(m_pDevice, nullptr);
        ASSERT_TRUE(m_pDevice->Reset(GameParams(6), nullptr));
    }

    static bool bIn(const void* p, const void* base, uint32_t bytes)
    {
        const uint8_t* b = static_cast<const uint8_t*>(base);
        // The range is half-open, so a pointer just past the region does not count as inside. Null
        // is ruled out before any comparison.
        return p != nullptr && static_cast<const uint8_t*>(p) >= b && static_cast<const uint8_t*>(p) < b + bytes;
    }

    CCafeGraphicsDevice* m_pDevice = nullptr;
};

TEST_F(RawGraphicsDeviceTest, GamePadModeZeroAllocatesNothing)
{
    // Has to be set before Start, because the device is created from these parameters.
    m_Params.uiDrcRenderMode = 0;
    Start(0);
    const uint32_t used = m_Allocator.GetUsedSize();
    CCafeRawGraphicsDevice raw(m_pDevice);
    // Having nothing to set up counts as success: the call returns true while the heap, the scan
    // buffer and the GX2 log stay untouched.
    EXPECT_TRUE(raw.InitDRC(nullptr));
    EXPECT_EQ(m_Allocator.GetUsedSize(), used);
    EXPECT_EQ(m_pDevice->pGetDrcScanBuffer(), nullptr);
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_SET_DRC_BUFFER, plat::GX2_LOG_CALLED), 0u);

    // Acquiring the foreground switches GamePad output off.
    raw.ReleaseForeground();
    EXPECT_TRUE(raw.AcquireForeground(nullptr, 0));
    EXPECT_EQ(plat::Gx2GetJournal().nDRCEnabled, 0);
}

TEST_F(RawGraphicsDeviceTest, GamePadOutputCopiesTheBackBufferToEitherTarget)
{
    Start(0);
    CCafeRawGraphicsDevice raw(m_pDevice);
    ASSERT_TRUE(raw.InitDRC(nullptr));
    EXPECT_NE(m_pDevice->pGetDrcScanBuffer(), nullptr);
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_SET_DRC_BUFFER, plat::GX2_LOG_CALLED), 1u);
    EXPECT_EQ(plat::Gx2GetJournal().nDRCEnabled, 1);
    // The device's own context state is current again after the GamePad's was set up.
    EXPECT_EQ(plat::Gx2GetJournal().pLastContextState, m_pDevice->pGetContextState());

    // Drops the calls made during set-up, leaving only the scan-outs of the three copies below.
    plat::Gx2LogClear();
    EXPECT_TRUE(raw.CopyColoBufferToDRCScanBuffer(nullptr, 1));
    EXPECT_TRUE(raw.CopyColoBufferToDRCScanBuffer(nullptr, 0));
    EXPECT_FALSE(raw.CopyColoBufferToDRCScanBuffer(nullptr, 2));
    std::vector<uint64_t> targets;
    for (const plat::SGx2LogEntry& e : plat::Gx2LogEntries()) {
        if (e.eOp == plat::GX2_OP_SCAN_OUT && e.eKind == plat::GX2_LOG_CALLED) {
            // Entries are gathered in log order, so the comparison below checks sequence as well
            // as values: selector 1 gave 8, then selector 0 gave 4. Exactly two entries also show
            // that the refused selector 2 scanned nothing out.
            targets.push_back(e.aullArg[1]);
        }
    }
    EXPECT_EQ(targets, (std::vector<uint64_t>{8, 4}));

    raw.TermDRC();
    EXPECT_EQ(m_pDevice->pGetDrcScanBuffer(), nullptr);
}

TEST_F(RawGraphicsDeviceTest, NothingIsPresentedBetweenReleaseAndAcquire)
{
    Start(0);
    CCafeRawGraphicsDevice raw(m_pDevice);
    ASSERT_TRUE(raw.InitDRC(nullptr));
    EXPECT_TRUE(ovra::IsForeground());
    ASSERT_TRUE(raw.ReleaseForeground());
    EXPECT_FALSE(ovra::IsForeground());

    // Cleared after the release so that the release's own calls are not counted.
    plat::Gx2LogClear();
    const uint32_t frames = m_pDevice->uiGetFrameCount();
    // Three routes to the screen are tried in the background: the device's Present, the GamePad
    // copy and a direct GX2 swap. None may reach the GPU, and the frame count must stand still.
    m_pDevice->Present(nullptr);
    raw.CopyColoBufferToDRCScanBuffer(nullptr, 0);
    GX2SwapScanBuffers();
    EXPECT_EQ(m_pDevice->uiGetFrameCount(), frames);
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_SCAN_OUT, plat::GX2_LOG_CALLED), 0u);
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_SWAP_SCAN_BUFFERS, plat::GX2_LOG_CALLED), 0u);

    ASSERT_TRUE(raw.AcquireForeground(nullptr, 0));
    EXPECT_TRUE(ovra::IsForeground());
    m_pDevice->Present(nullptr);
    EXPECT_EQ(m_pDevice->uiGetFrameCount(), frames + 1);
    // The log has not been cleared since the release, so this one swap is the total for the
    // background, the acquisition and the new frame together.
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_SWAP_SCAN_BUFFERS, plat::GX2_LOG_CALLED), 1u);
}

TEST_F(RawGraphicsDeviceTest, AfterReleaseAndAcquireBothScanBuffersLieInTheNewRegion)
{
    // The first region holds the GamePad's buffer but not the TV's.
    const uint32_t small = 4u << 20;
    // Reset places the TV buffer first, with all 4 MiB still free, and it ends up in the heap even
    // so. The GamePad's buffer is placed later by InitDRC and does fit.
    Start(small);
    CCafeRawGraphicsDevice raw(m_pDevice);
    ASSERT_TRUE(raw.InitDRC(nullptr));
    const void* firstRegion = m_Params.pForeground;
    EXPECT_TRUE(bInHeap(m_pDevice->pGetTVScanBuffer()));
    EXPECT_TRUE(bIn(m_pDevice->pGetDrcScanBuffer(), firstRegion, small));

    const uint32_t usedBefore = m_Allocator.GetUsedSize();
    ASSERT_TRUE(raw.ReleaseForeground());
    EXPECT_EQ(m_pDevice->pGetDrcScanBuffer(), nullptr);      // went with the foreground
    EXPECT_NE(m_pDevice->pGetTVScanBuffer(), nullptr);       // device memory stays
    // Unchanged because the GamePad's buffer came from the foreground region and not from this
    // heap, while the TV's is still held.
    EXPECT_EQ(m_Allocator.GetUsedSize(), usedBefore);

    const uint32_t large = 24u << 20;
    void* second = pForegroundRegion(large);
    // InitDRC is not called again: the acquisition itself rebuilds both buffers and switches both
    // outputs on.
    ASSERT_TRUE(raw.AcquireForeground(second, large));
    EXPECT_TRUE(bIn(m_pDevice->pGetTVScanBuffer(), second, large));
    EXPECT_TRUE(bIn(m_pDevice->pGetDrcScanBuffer(), second, large));
    EXPECT_EQ(plat::Gx2GetJournal().nDRCEnabled, 1);
    EXPECT_EQ(plat::Gx2GetJournal().nTVEnabled, 1);
    // The TV buffer that was in device memory has been given back.
    EXPECT_LT(m_Allocator.GetUsedSize(), usedBefore);
    const CCafeRawGraphicsDevice::SJournal journal = CCafeRawGraphicsDevice::GetJournal();
    EXPECT_EQ(journal.uiReleaseCount, 1u);
    EXPECT_EQ(journal.uiAcquireCount, 1u);
    EXPECT_EQ(journal.pForeground, second);

    // A region too small for either puts both in device memory.
    ASSERT_TRUE(raw.ReleaseForeground());
    // Falling back to the heap is not a failure, so the acquisition still returns true with a
    // region of just 4,096 bytes.
    ASSERT_TRUE(raw.AcquireForeground(pForegroundRegion(4096), 4096));
    EXPECT_TRUE(bInHeap(m_pDevice->pGetTVScanBuffer()));
    EXPECT_TRUE(bInHeap(m_pDevice->pGetDrcScanBuffer()));
}

TEST_F(RawGraphicsDeviceTest, MEM1IsLeftAloneInTheBackground)
{
    Start(0);
    CCafeRawGraphicsDevice raw(m_pDevice);
    ASSERT_EQ(raw.GetGraphMemoryAllocator(), m_pDevice->pGetMem1Allocator());
    // Never freed by the test: it is there so that the used size shows whether Term cleared MEM1.
    void* image = raw.GetGraphMemoryAllocator()->Alloc(4096, ovra::MakeAllocInfo(ovra::kAllocTagGraphics));
    ASSERT_NE(image, nullptr);
    const uint32_t used = m_pDevice->pGetMem1Allocator()->GetUsedSize();

    // Terminating in the background keeps what MEM1 holds.
    raw.ReleaseForeground();
    m_pDevice->Term();
    EXPECT_EQ(m_pDevice->pGetMem1Allocator()->GetUsedSize(), used);
    // In the foreground the device's MEM1 is cleared.
    raw.AcquireForeground(nullptr, 0);
    m_pDevice->Term();
    // The clearing takes the block allocated above with it, so that pointer is no longer valid.
    EXPECT_EQ(m_pDevice->pGetMem1Allocator()->GetUsedSize(), 0u);
}

TEST_F(RawGraphicsDeviceTest, BeginRenderingRefusesAnOpenFrame)
{
    Start(0);
    CCafeRawGraphicsDevice raw(m_pDevice);
    EXPECT_FALSE(raw.DeviceIsRendering());
    EXPECT_TRUE(raw.BeginRendering(0x1F, 0xFF, 1.0f, 0, 0));
    EXPECT_TRUE(raw.DeviceIsRendering());
    EXPECT_FALSE(raw.BeginRendering(0x1F, 0xFF, 1.0f, 0, 0));
    // The frame is closed on the device and not through the wrapper, yet the wrapper sees it end,
    // because the rendering state belongs to the device.
    m_pDevice->EndRendering(0x11);
    EXPECT_FALSE(raw.DeviceIsRendering());
    // Two calls were made but only one opened a frame, so refused calls are not counted.
    EXPECT_EQ(CCafeRawGraphicsDevice::GetJournal().uiBeginRenderingCount, 1u);
}

}  // namespace cafe_raw_graphics_device_test
