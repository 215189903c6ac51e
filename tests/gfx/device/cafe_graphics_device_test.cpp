// The device singleton: creation in one tagged block with its fence slots and references, deletion,
// the display reset (TV modes, forced formats, replaced start-up words, the MEM1 and foreground
// regions, the TV scan buffer's placement) and the render-target stack's depth.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <thread>

#include "core/system/cafe_system.h"
#include "gfx/resources/cafe_surface.h"
#include "gfx/device/device_fixture.h"
#include "platform/kernel/os_thread.h"

namespace cafe_graphics_device_test {

using device_fixture::GraphicsDeviceFixture;
using ovra::CCafeGraphicsDevice;
using ovra::kAllocTagGraphics;

// Creates the process-wide device through the fixture, then checks it from outside: the heap's
// used size shows what was allocated or given back, and the logged GX2 calls show what the GPU was
// told. The creation tests work on a device that has not been reset, while the reset fixture
// creates one in SetUp and leaves the Reset call to each test. That order matters, because the
// render-target stack has no block until a reset has succeeded. The last tests fill and empty that
// stack, following the reference counts of the surfaces on its shelves.
class GraphicsDeviceCreationTest : public GraphicsDeviceFixture {};

TEST_F(GraphicsDeviceCreationTest, OneTaggedBlockHoldsTheDeviceAndItsFenceSlots)
{
    CCafeGraphicsDevice* device = pCreate();
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(device) % 64, 0u);
    EXPECT_EQ(CCafeGraphicsDevice::GetGraphicsDevice(), device);
    EXPECT_EQ(device->uiGetRefCount(), 1u);
    EXPECT_EQ(device->pGetDeviceAllocator(), &m_Allocator);
    EXPECT_EQ(device->uiGetFrameNumber(), 1u);
    EXPECT_EQ(device->GetInitParams().uiFenceSlots, 0x3000u);
    // Each slot index costs 16 bytes: an 8-byte slot in each of the two parities. The default
    // 0x3000 indices therefore take 12,288 * 16 = 196,608 bytes on top of the device object.
    EXPECT_GE(m_Allocator.GetUsedSize(kAllocTagGraphics), sizeof(CCafeGraphicsDevice) + 0x3000u * 16u);
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_INIT, plat::GX2_LOG_CALLED), 1u);

    // Every slot of both parities starts as 0xFF bytes, so that no unwritten slot matches a frame.
    for (uint32_t parity = 0; parity < 2; ++parity) {
        // The first two slots and the last valid one, 0x2FFF, stand for the whole range.
        for (uint32_t slot : {0u, 1u, 0x2FFFu}) {
            const uint64_t* p = device->pGetFenceSlot(parity, slot);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(*p, UINT64_MAX);
        }
    }
    // One past the last slot must give null. The parities lie back to back, so an unchecked index
    // of 0x3000 in parity 0 would land on slot 0 of parity 1.
    EXPECT_EQ(device->pGetFenceSlot(0, 0x3000), nullptr);
    EXPECT_EQ(device->pGetFenceSlot(2, 0), nullptr);
    // The addition counts uint64_t elements, so parity 1 begins 0x3000 * 8 = 98,304 bytes after
    // parity 0.
    EXPECT_EQ(device->pGetFenceSlot(1, 0), device->pGetFenceSlot(0, 0) + 0x3000);

    // The three mutexes are ready.
    for (plat::SMutex* mutex : {device->pGetLock(), device->pGetClearMutex(), device->pGetFetchShaderMutex()}) {
        // A try-lock reports failure instead of blocking, so a mutex that is already held fails
        // the test rather than hanging it.
        EXPECT_TRUE(plat::bMutexTryLock(mutex));
        plat::MutexUnlock(mutex);
    }

    CCafeGraphicsDevice::DeleteGraphicsDevice();
    EXPECT_EQ(CCafeGraphicsDevice::GetGraphicsDevice(), nullptr);
    // No bytes left under the tag means the fence slots went together with the device. The local
    // pointer is dangling from here on.
    EXPECT_EQ(m_Allocator.GetUsedSize(kAllocTagGraphics), 0u);
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_SHUTDOWN, plat::GX2_LOG_CALLED), 1u);
}

TEST_F(GraphicsDeviceCreationTest, ASecondCreationTakesAReferenceAndTheLastReleaseDeletes)
{
    CCafeGraphicsDevice* device = pCreate();
    ASSERT_NE(device, nullptr);
    // Taken before the second creation, so an equal figure afterwards proves that no second block
    // was allocated.
    const uint32_t used = m_Allocator.GetUsedSize();
    EXPECT_EQ(pCreate(), device);
    EXPECT_EQ(device->uiGetRefCount(), 2u);
    EXPECT_EQ(m_Allocator.GetUsedSize(), used);

    // The result tells whether this release was the last one: the count goes from 2 to 1 and gives
    // false, then from 1 to 0 and gives true, at which point the device is gone.
    EXPECT_FALSE(ovra::bReleaseResource(device));
    EXPECT_EQ(CCafeGraphicsDevice::GetGraphicsDevice(), device);
    EXPECT_TRUE(ovra::bReleaseResource(device));
    EXPECT_EQ(CCafeGraphicsDevice::GetGraphicsDevice(), nullptr);
    EXPECT_EQ(m_Allocator.GetUsedSize(), 0u);
}

TEST_F(GraphicsDeviceCreationTest, TheCreatingThreadAloneOwnsTheGpuCaches)
{
    CCafeGraphicsDevice* device = pCreate();
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(device->bIsCreatorThread());
    EXPECT_EQ(device->uiGetCreatorCore(), OSGetCoreId());
    // Starts as true so that only the other thread's answer can make it false. The join must come
    // before the read, since it orders the thread's write ahead of it.
    bool elsewhere = true;
    std::thread other([&] { elsewhere = device->bIsCreatorThread(); });
    other.join();
    EXPECT_FALSE(elsewhere);
}

TEST_F(GraphicsDeviceCreationTest, AnotherIndexOrNoMemoryGivesNoDevice)
{
    // Parameters and allocator are both valid here, so the index alone causes the refusal.
    EXPECT_EQ(CCafeGraphicsDevice::CreateGraphicsDevice(1, &m_Params, &m_Allocator), nullptr);
    // No allocator given and no engine system to lend its own.
    ASSERT_EQ(ovra::CCafeSystem::pGetSystem(), nullptr);
    EXPECT_EQ(CCafeGraphicsDevice::CreateGraphicsDevice(0, &m_Params, nullptr), nullptr);
    // Fence slots beyond what the heap holds.
    m_Params.uiFenceSlots = 0x10000000;
    // 0x10000000 slots at 16 bytes come to exactly 2^32 bytes, which wraps to 0 in 32-bit
    // arithmetic. The creation has to fail all the same, leaving neither a registered device nor
    // any allocated bytes.
    EXPECT_EQ(pCreate(), nullptr);
    EXPECT_EQ(CCafeGraphicsDevice::GetGraphicsDevice(), nullptr);
    EXPECT_EQ(m_Allocator.GetUsedSize(), 0u);
}

class GraphicsDeviceResetTest : public GraphicsDeviceFixture {
protected:
    // The base fixture runs first because it prepares the parameters and the allocator, and the
    // mode is changed before pCreate takes the parameters. A fatal failure in here makes
    // GoogleTest skip the test body.
    void SetUp() override
    {
        GraphicsDeviceFixture::SetUp();
        m_Params.uiTVRenderMode = 0;  // the TV mode index decides
        m_pDevice = pCreate();
        ASSERT_NE(m_pDevice, nullptr);
    }

    CCafeGraphicsDevice* m_pDevice = nullptr;
};

TEST_F(GraphicsDeviceResetTest, TheTVModeIndexSetsTheRenderModeAndTheBackBufferSize)
{
    // The zeros in the refused rows are only fillers, as mode and size are compared only when the
    // reset succeeds. Index 5 appears twice: refused by itself, accepted once an override is
    // given.
    const struct {
        int32_t nIndex;
        uint32_t uiOverride;
        bool bOk;
        uint32_t uiMode;
        uint32_t uiWidth;
        uint32_t uiHeight;
    } cases[] = {
        {0, 0, true, GX2_TV_RENDER_MODE_STANDARD_480P, 640, 480},
        {1, 0, true, GX2_TV_RENDER_MODE_WIDE_720P, 1280, 720},
        {3, 0, true, GX2_TV_RENDER_MODE_STANDARD_480P, 640, 480},
        {6, 0, true, GX2_TV_RENDER_MODE_WIDE_720P, 1280, 720},
        {7, 0, true, GX2_TV_RENDER_MODE_WIDE_1080P, 1920, 1080},
        {9, 0, true, GX2_TV_RENDER_MODE_WIDE_720P, 1280, 720},
        {4, 0, false, 0, 0, 0},
        {5, 0, false, 0, 0, 0},
        {10, 0, false, 0, 0, 0},
        {-1, 0, false, 0, 0, 0},
        // An override from the start-up words takes the place of the index, which is never refused.
        {5, GX2_TV_RENDER_MODE_WIDE_480P, true, GX2_TV_RENDER_MODE_WIDE_480P, 854, 480},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nIndex);
        const ovra::S_PD_GD_RESET_PARAMS reset = {c.uiOverride, m_Mem1.data(), device_fixture::kMem1Bytes, 0x28000, 0x3FFFFC,
                                                  nullptr, 0, 1};
        // All rows reset the same device, so the last row, coming after four refusals, also shows
        // that a refused reset does not stop a later one from succeeding.
        EXPECT_EQ(m_pDevice->Reset(GameParams(c.nIndex), &reset), c.bOk);
        if (c.bOk) {
            EXPECT_EQ(m_pDevice->uiGetTVRenderMode(), c.uiMode);
            EXPECT_EQ(m_pDevice->uiGetBackBufferWidth(), c.uiWidth);
            EXPECT_EQ(m_pDevice->uiGetBackBufferHeight(), c.uiHeight);
        }
    }
}

TEST_F(GraphicsDeviceResetTest, FormatsAreForcedAndBadCountsOrIntervalsFail)
{
    ovra::S_GD_PARAMS params = GameParams(6);
    params.nColourFormat = 4;
    params.nDepthFormat = 7;
    ASSERT_TRUE(m_pDevice->Reset(params, nullptr));
    // The stored values differ from the requested ones: colour 4 becomes 9 and depth 7 becomes 19.
    // A depth format of 103 is kept as given.
    EXPECT_EQ(m_pDevice->GetResetParams().nColourFormat, 9);
    EXPECT_EQ(m_pDevice->GetResetParams().nDepthFormat, 19);
    params.nDepthFormat = 103;
    ASSERT_TRUE(m_pDevice->Reset(params, nullptr));
    EXPECT_EQ(m_pDevice->GetResetParams().nDepthFormat, 103);

    // A swap interval below 1 fails before anything is torn down.
    void* scan = m_pDevice->pGetTVScanBuffer();
    params.nSwapInterval = 0;
    EXPECT_FALSE(m_pDevice->Reset(params, nullptr));
    EXPECT_EQ(m_pDevice->pGetTVScanBuffer(), scan);
    EXPECT_FALSE(m_pDevice->ResetVSyncNum(0));
    EXPECT_TRUE(m_pDevice->ResetVSyncNum(2));

    for (uint32_t count : {0u, 5u}) {
        // Built afresh because params still carries the swap interval of 0, which would fail the
        // reset by itself and hide the check on the count.
        params = GameParams(6);
        params.uiBackBufferCount = count;
        EXPECT_FALSE(m_pDevice->Reset(params, nullptr)) << count;
    }
}

TEST_F(GraphicsDeviceResetTest, RepeatedResetsKeepTheHeapSteadyAndSetTheContextStateUp)
{
    ASSERT_TRUE(m_pDevice->Reset(GameParams(6), nullptr));
    // The baseline is taken after the first reset, which makes the lasting allocations. The second
    // must give back as much as it takes, or the figure would grow with every reset.
    const uint32_t used = m_Allocator.GetUsedSize();
    ASSERT_TRUE(m_pDevice->Reset(GameParams(6), nullptr));
    EXPECT_EQ(m_Allocator.GetUsedSize(), used);
    ASSERT_NE(m_pDevice->pGetContextState(), nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(m_pDevice->pGetContextState()) % 256, 0u);
    EXPECT_EQ(m_pDevice->pGetContextState()->uiMagic, kGx2ContextStateMagic);
    m_pDevice->Term();
    // Term drops the context state and the scan buffer but not the device itself, whose getters
    // still answer.
    EXPECT_EQ(m_pDevice->pGetContextState(), nullptr);
    EXPECT_EQ(m_pDevice->pGetTVScanBuffer(), nullptr);
}

TEST_F(GraphicsDeviceResetTest, MemoryRegionsGetTheirAllocatorsAndTheScanBufferPrefersTheForeground)
{
    // Without a foreground region the TV scan buffer comes from the device's heap.
    ASSERT_TRUE(m_pDevice->Reset(GameParams(6), nullptr));
    EXPECT_TRUE(m_pDevice->IsMem1Ready());
    EXPECT_FALSE(m_pDevice->IsForegroundReady());
    // A real allocation proves that the allocator manages the MEM1 region: the block has to start
    // inside the half-open range of m_Mem1.
    void* mem1 = m_pDevice->pGetMem1Allocator()->Alloc(256, ovra::MakeAllocInfo(kAllocTagGraphics));
    ASSERT_NE(mem1, nullptr);
    EXPECT_GE(static_cast<uint8_t*>(mem1), m_Mem1.data());
    EXPECT_LT(static_cast<uint8_t*>(mem1), m_Mem1.data() + m_Mem1.size());
    EXPECT_TRUE(bInHeap(m_pDevice->pGetTVScanBuffer()));
    EXPECT_EQ(m_pDevice->pGetTVScanAllocator(), &m_Allocator);

    // With one large enough it lies there, zeroed and aligned to 4096; the GPU is told of it.
    const uint32_t foregroundBytes = 16u << 20;
    uint8_t* foreground = static_cast<uint8_t*>(pForegroundRegion(foregroundBytes));
    // The first field overrides the TV mode, so here 3 decides the mode and not index 6 of the
    // game's parameters.
    const ovra::S_PD_GD_RESET_PARAMS reset = {3, m_Mem1.data(), device_fixture::kMem1Bytes, 0x28000, 0x3FFFFC,
                                              foreground, foregroundBytes, 1};
    // Cleared so that the single TV buffer call counted below can only come from this reset.
    plat::Gx2LogClear();
    ASSERT_TRUE(m_pDevice->Reset(GameParams(6), &reset));
    EXPECT_TRUE(m_pDevice->IsForegroundReady());
    const uint8_t* scan = static_cast<const uint8_t*>(m_pDevice->pGetTVScanBuffer());
    EXPECT_GE(scan, foreground);
    EXPECT_LT(scan, foreground + foregroundBytes);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(scan) % 4096, 0u);
    EXPECT_EQ(scan[0], 0);
    // One 1280x720 image at 4 bytes per pixel takes 3,686,400 bytes, so this is its last byte.
    // Together with the first byte it samples the zeroing at both ends.
    EXPECT_EQ(scan[1280 * 720 * 4 - 1], 0);
    EXPECT_EQ(m_pDevice->pGetTVScanAllocator(), m_pDevice->pGetForegroundAllocator());
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_SET_TV_BUFFER, plat::GX2_LOG_CALLED), 1u);
    // The words passed to the reset replace the ones kept from creation.
    EXPECT_EQ(m_pDevice->GetInitParams().pForeground, foreground);
}

TEST_F(GraphicsDeviceResetTest, TheRenderTargetStackHoldsAsManyLevelsAsTheConsoleBlock)
{
    // The console's 1,024-byte block held 19 of its 48-byte shelves; pointer size must not shrink that.
    EXPECT_EQ(CCafeGraphicsDevice::kRenderTargetLevels, 19u);
    CCafeGraphicsDevice::S_SCENE_SHELF shelf = {};
    EXPECT_FALSE(m_pDevice->bPushShelf(shelf));  // no block before the reset

    ASSERT_TRUE(m_pDevice->Reset(GameParams(6), nullptr));
    for (uint32_t level = 0; level < CCafeGraphicsDevice::kRenderTargetLevels; ++level) {
        // The colour count serves as a label here: each shelf carries its own level number, so the
        // pops below can tell which one is on top.
        shelf.nColourCount = static_cast<int32_t>(level);
        ASSERT_TRUE(m_pDevice->bPushShelf(shelf)) << level;
    }
    // Remembered before the push that must fail, so that a full stack can be shown to keep both
    // its top shelf and its depth.
    const CCafeGraphicsDevice::S_SCENE_SHELF* top = m_pDevice->pGetCurrentShelf();
    EXPECT_FALSE(m_pDevice->bPushShelf(shelf));
    EXPECT_EQ(m_pDevice->pGetCurrentShelf(), top);
    EXPECT_EQ(m_pDevice->uiGetStackDepth(), CCafeGraphicsDevice::kRenderTargetLevels);

    // The counter is signed because the loop ends by reaching -1. Shelves come back last in, first
    // out, labelled 18 down to 0.
    for (int32_t level = static_cast<int32_t>(CCafeGraphicsDevice::kRenderTargetLevels) - 1; level >= 0; --level) {
        ASSERT_NE(m_pDevice->pGetCurrentShelf(), nullptr);
        EXPECT_EQ(m_pDevice->pGetCurrentShelf()->nColourCount, level);
        m_pDevice->PopRenderTarget();
    }
    EXPECT_EQ(m_pDevice->pGetCurrentShelf(), nullptr);
    EXPECT_EQ(m_pDevice->uiGetStackDepth(), 0u);
    m_pDevice->PopRenderTarget();  // popping an empty stack changes nothing
    EXPECT_EQ(m_pDevice->uiGetStackDepth(), 0u);
}

TEST_F(GraphicsDeviceResetTest, ShelvesHoldReferencesOnTheirSurfacesWhileOnTheStack)
{
    ASSERT_TRUE(m_pDevice->Reset(GameParams(6), nullptr));
    const auto format = static_cast<ovra::OVRA_PIXEL_FORMAT>(9);
    const auto allocation = static_cast<ovra::OVRA_CAFE_GD_ALLOC_TYPE>(0);
    ovra::CCafeSurface colour(nullptr, allocation, 64, 64, 256, format, -1);
    ovra::CCafeSurface second(nullptr, allocation, 64, 64, 256, format, -1);
    ovra::CCafeSurface depth(nullptr, allocation, 64, 64, 256, format, -1);
    for (ovra::CCafeSurface* s : {&colour, &second, &depth}) {
        // This one reference belongs to the test. The surfaces are local objects, so the shelves'
        // releases must bring the count back to 1 and never to 0.
        s->SetRefCount(1);
    }

    // A null colour leaves its slot empty; the depth surface is the primary one.
    ovra::CCafeSurface* colours[] = {&colour, nullptr, &second};
    CCafeGraphicsDevice::S_SCENE_SHELF shelf = {};
    shelf.SetAndAddRef(colours, &depth, 3);
    // Three slots were passed but only two hold a surface. The count is thus no bound for the slot
    // index: the second surface sits in slot 2, which a loop up to nColourCount would miss.
    EXPECT_EQ(shelf.nColourCount, 2);
    EXPECT_EQ(shelf.nDepthCount, 1);
    EXPECT_EQ(shelf.pPrimary, &depth);
    EXPECT_EQ(shelf.apColour[1], nullptr);
    EXPECT_EQ(shelf.apColour[2], &second);
    ASSERT_TRUE(m_pDevice->bPushShelf(shelf));

    CCafeGraphicsDevice::S_SCENE_SHELF colourOnly = {};
    // With a count of 1 only the first slot is taken, and without a depth surface that colour
    // becomes the primary one.
    colourOnly.SetAndAddRef(colours, nullptr, 1);
    EXPECT_EQ(colourOnly.pPrimary, &colour);
    ASSERT_TRUE(m_pDevice->bPushShelf(colourOnly));
    // One reference from the test and one from each SetAndAddRef make 3. Pushing adds none, so the
    // stack takes over the shelf's references and the caller must not release them again.
    EXPECT_EQ(colour.uiGetRefCount(), 3u);

    m_pDevice->PopRenderTarget();
    EXPECT_EQ(colour.uiGetRefCount(), 2u);
    EXPECT_EQ(m_pDevice->pGetCurrentShelf()->pDepth, &depth);
    // What is left on the stack is released when the device terms.
    m_pDevice->Term();
    for (ovra::CCafeSurface* s : {&colour, &second, &depth}) {
        // The first shelf was never popped, so it was Term that returned its references.
        EXPECT_EQ(s->uiGetRefCount(), 1u);
    }
}

}  // namespace cafe_graphics_device_test
