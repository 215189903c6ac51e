// A graphics device over a heap of its own for the device's tests (and the screen tests, which draw
// their frames through it): the GPU stand-in, its call log and the stand-in journal start clean,
// the device is created with the shell's start-up values over test MEM1 and foreground regions, and
// is deleted again afterwards.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "core/memory/memory_allocator.h"
#include "gamedata/stand_in_journal.h"
#include "gfx/device/cafe_graphics_device.h"
#include "gfx/device/cafe_raw_graphics_device.h"
#include "platform/gx2/gx2.h"
#include "platform/gx2/gx2_call_log.h"
#include "platform/gx2/gx2_calls.h"

namespace device_fixture {

// Room for the device, two 1080p back buffers with their depth buffer, the display lists (two of
// 4 MiB at the shell's size), a double-buffered 1080p TV scan buffer and the rest.
constexpr uint32_t kHeapBytes = 80u << 20;
constexpr uint32_t kMem1Bytes = 1u << 20;

// The device's heap, MEM1 and start-up values; the device itself is made on request.
class CDeviceHost {
public:
    // The stand-ins start clean and the heap is ready; false when the heap cannot be set up.
    bool bPrepare()
    {
        plat::Gx2Reset();
        plat::Gx2ResetCallLayer();
        g_StandInJournal.Clear();
        ovra::CCafeRawGraphicsDevice::ResetJournal();
        m_Mem1.resize(kMem1Bytes);
        if (!m_Allocator.Init(m_pHeap, kHeapBytes, 4, 4, 16)) {
            return false;
        }
        m_Params.pCommandBuffer = m_CommandBuffer.data();
        m_Params.uiCommandBufferSize = static_cast<uint32_t>(m_CommandBuffer.size());
        m_Params.uiFenceSlots = 0x3000;
        m_Params.pMem1 = m_Mem1.data();
        m_Params.uiMem1Size = kMem1Bytes;
        m_Params.uiDisplayListSize = 0x3FFFFC;
        m_Params.uiDrcRenderMode = 1;
        return true;
    }

    // Deletes the device (when made) and resets the stand-ins.
    static void Release()
    {
        ovra::CCafeGraphicsDevice::DeleteGraphicsDevice();
        plat::Gx2ResetCallLayer();
        plat::Gx2Reset();
    }

    ovra::CCafeGraphicsDevice* pCreate()
    {
        return ovra::CCafeGraphicsDevice::CreateGraphicsDevice(0, &m_Params, &m_Allocator);
    }

    // The device reset for the game's 720p mode; null (with a failure) when either step fails.
    ovra::CCafeGraphicsDevice* pCreateReset()
    {
        ovra::CCafeGraphicsDevice* device = pCreate();
        EXPECT_NE(device, nullptr);
        if (device == nullptr || !device->Reset(GameParams(6), nullptr)) {
            ADD_FAILURE() << "the device could not be reset";
            return nullptr;
        }
        return device;
    }

    // The game's reset parameters with the TV mode index given.
    static ovra::S_GD_PARAMS GameParams(int32_t tvMode)
    {
        return ovra::S_GD_PARAMS{1280, 720, 2, 9, 19, 1, tvMode, 0, 1280, 720, 0, 0};
    }

    // A foreground region of bytes bytes filled with 0xAB (kept until the test ends).
    void* pForegroundRegion(uint32_t bytes)
    {
        m_Foreground.emplace_back(new uint8_t[bytes]);
        std::memset(m_Foreground.back().get(), 0xAB, bytes);
        return m_Foreground.back().get();
    }

    // An RGBA8 colour target of width x height pushed as the current shelf (null on failure).
    ovra::CCafeSurface* pPushColourTarget(ovra::CCafeGraphicsDevice* device, int32_t width, int32_t height)
    {
        ovra::CCafeSurface* target = device->CreateSurface(width, height, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8,
                                                           ovra::OVRA_GD_MULTISAMPLE_NONE, ovra::OVRA_GD_OUTPUT_LINEAR);
        if (target == nullptr) {
            return nullptr;
        }
        ovra::CCafeSurface* colours[] = {target};
        ovra::CCafeGraphicsDevice::S_SCENE_SHELF shelf = {};
        shelf.SetAndAddRef(colours, nullptr, 1);
        if (!device->bPushShelf(shelf)) {
            device->DeleteSurface(target);
            return nullptr;
        }
        return target;
    }

    // Ends the 2-D batch, pops the target pushed by pPushColourTarget and deletes it (null: only
    // the batch ends).
    static void PopColourTarget(ovra::CCafeGraphicsDevice* device, ovra::CCafeSurface* target)
    {
        device->End2D();
        if (target != nullptr) {
            device->PopRenderTarget();
            device->DeleteSurface(target);
        }
    }

    bool bInHeap(const void* p) const
    {
        const uint8_t* b = static_cast<const uint8_t*>(p);
        return b >= m_pHeap && b < m_pHeap + kHeapBytes;
    }

    // One block for the whole process, as only one device exists at a time: each test would
    // otherwise map and fault in 80 MiB afresh. Never cleared: the allocators write what they need.
    static uint8_t* pSharedHeap()
    {
        static const std::unique_ptr<uint8_t[]> s_Heap(new uint8_t[kHeapBytes]);
        return s_Heap.get();
    }

    uint8_t* m_pHeap = pSharedHeap();
    std::vector<uint8_t> m_Mem1;
    std::vector<std::unique_ptr<uint8_t[]>> m_Foreground;
    std::vector<uint8_t> m_CommandBuffer = std::vector<uint8_t>(4096);
    ovra::CMemoryAllocator m_Allocator;
    ovra::S_PD_GD_INIT_PARAMS m_Params;
};

class GraphicsDeviceFixture : public ::testing::Test, public CDeviceHost {
protected:
    void SetUp() override { ASSERT_TRUE(bPrepare()); }
    void TearDown() override { Release(); }
};

}  // namespace device_fixture
