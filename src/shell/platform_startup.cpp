// Platform start-up and presentation over the engine's graphics device and the platform services.
#include "shell/platform_startup.h"

#include <atomic>

#include "core/memory/memory_allocator_if.h"
#include "gfx/device/cafe_graphics_device.h"
#include "gfx/device/cafe_raw_graphics_device.h"
#include "gfx/resources/cafe_surface.h"
#include "platform/gx2/gx2.h"
#include "platform/proc/proc_memory.h"
#include "shell/cafe_boss_manager.h"
#include "shell/cafe_error_manager.h"
#include "shell/cafe_home_manager.h"
#include "shell/startup_memory.h"
#include "ui/framework/cafe_surface_util.h"
#include "ui/framework/cafe_swkbd_manager.h"
#include "ui/framework/cafe_word_filter.h"
#include "ui/framework/system_manager.h"
#include "ui/framework/window_system.h"

namespace {

// The command buffer: 2 MiB aligned to 64 bytes, from the graphics heap.
constexpr uint32_t kCommandBufferSize = 0x200000;
constexpr uint32_t kCommandBufferAlign = 64;
// The frame heaps are taken whole with this alignment.
constexpr int32_t kFrameHeapAlign = 4;

// The display: 1280 x 720, two colour buffers, and the TV modes tried in turn.
constexpr uint32_t kScreenWidth = 1280;
constexpr uint32_t kScreenHeight = 720;
constexpr uint32_t kColourBufferCount = 2;
constexpr int32_t kColourFormat = 9;
constexpr int32_t kDepthFormat = 19;
constexpr int32_t kTVModes[] = {GX2_TV_RENDER_MODE_WIDE_1080I, GX2_TV_RENDER_MODE_WIDE_720P,
                                GX2_TV_RENDER_MODE_WIDE_480P, GX2_TV_RENDER_MODE_DISABLED,
                                GX2_TV_RENDER_MODE_STANDARD_480P};

// What the device was handed; the device keeps using them until the program ends.
void* s_pCommandBuffer = nullptr;
MEMHeapHandle s_hMem1Heap = nullptr;

std::atomic<uint32_t> s_uiPresentWithViewportCount{0};

// Takes the whole free part of a frame heap; null with size 0 when nothing can be taken.
void* pTakeWholeFrameHeap(MEMHeapHandle heap, uint32_t* size)
{
    *size = MEMGetAllocatableSizeForFrmHeapEx(heap, kFrameHeapAlign);
    void* block = *size != 0 ? MEMAllocFromFrmHeapEx(heap, *size, kFrameHeapAlign) : nullptr;
    if (block == nullptr) {
        *size = 0;
    }
    return block;
}

// The frame heaps hold what an earlier device set-up of this process took (the device is never
// destroyed); a new set-up takes them from empty again.
void EmptyFrameHeaps()
{
    MEMFreeToFrmHeap(MEMGetBaseHeapHandle(MEM_BASE_HEAP_MEM1), MEM_FRM_HEAP_FREE_ALL);
    MEMFreeToFrmHeap(MEMGetBaseHeapHandle(MEM_BASE_HEAP_FOREGROUND), MEM_FRM_HEAP_FREE_ALL);
}

bool isAppletOnScreen(CCafeSwkbdManager* keyboard, CCafeErrorManager* errors)
{
    return (keyboard != nullptr && keyboard->IsDisplay() != 0) || (errors != nullptr && errors->IsDisplay() != 0);
}

}  // namespace

bool bInitOVRAGraphicsDeviceForCafe(ovra::IMemoryAllocator* graphicsHeap)
{
    if (graphicsHeap == nullptr) {
        return false;
    }
    void* commandBuffer =
        graphicsHeap->Align(kCommandBufferSize, kCommandBufferAlign, ovra::MakeAllocInfo(ovra::kAllocTagGame));
    if (commandBuffer == nullptr) {
        return false;
    }
    EmptyFrameHeaps();
    MEMHeapHandle mem1Heap = MEMGetBaseHeapHandle(MEM_BASE_HEAP_MEM1);
    uint32_t mem1Size = 0;
    void* mem1 = pTakeWholeFrameHeap(mem1Heap, &mem1Size);
    if (mem1 == nullptr) {
        graphicsHeap->Free(commandBuffer);
        return false;
    }
    s_pCommandBuffer = commandBuffer;
    s_hMem1Heap = mem1Heap;
    uint32_t foregroundSize = 0;
    void* foreground = pTakeWholeFrameHeap(MEMGetBaseHeapHandle(MEM_BASE_HEAP_FOREGROUND), &foregroundSize);

    const ovra::S_PD_GD_INIT_PARAMS params = {
        commandBuffer, kCommandBufferSize, 0, 0x3000, 3, mem1, mem1Size, 0x28000, 0x3FFFFC, foreground,
        foregroundSize, 1};
    if (ovra::CCafeGraphicsDevice::CreateGraphicsDevice(0, &params, graphicsHeap) == nullptr) {
        graphicsHeap->Free(commandBuffer);
        s_pCommandBuffer = nullptr;
        s_hMem1Heap = nullptr;
        return false;
    }
    return true;
}

void TermOVRAGraphicsDeviceForCafe()
{
    if (ovra::CCafeGraphicsDevice::GetGraphicsDevice() == nullptr) {
        return;
    }
    // The device keeps the blocks to the end of the program; only the records are dropped.
    s_hMem1Heap = nullptr;
    s_pCommandBuffer = nullptr;
}

bool ResetGraphics(int32_t value)
{
    ovra::CCafeGraphicsDevice* device = ovra::CCafeGraphicsDevice::GetGraphicsDevice();
    if (device == nullptr) {
        return false;
    }
    ovra::S_GD_PARAMS params = {kScreenWidth, kScreenHeight, kColourBufferCount, kColourFormat, kDepthFormat, value,
                                0, 0, kScreenWidth, kScreenHeight, 0, 0};
    bool reset = false;
    for (int32_t mode : kTVModes) {
        params.nTVMode = mode;
        reset = device->Reset(params, nullptr);
        if (reset) {
            break;
        }
    }
    device->SetResetDone(1);
    return reset;
}

void InitDRCForCafe() { ovra::CCafeRawGraphicsDevice().InitDRC(nullptr); }

void TermDRCForCafe() { ovra::CCafeRawGraphicsDevice().TermDRC(); }

void DisplayDRCForCafe(const GX2ColorBuffer* picture)
{
    // To the GamePad's first target.
    ovra::CCafeRawGraphicsDevice().CopyColoBufferToDRCScanBuffer(picture, 0);
}

bool bInitLibForCafe()
{
    return CCafeErrorManager::bInitInstance() != 0 && CCafeSwkbdManager::bInitInstance() != 0 &&
           CCafeBossManager::bInitInstance() != 0 && CCafeHomeManager::bInitInstance() != 0 &&
           CCafeWordFilter::bInitInstance() != 0;
}

void TermLibForCafe()
{
    CCafeHomeManager::TermInstance();
    CCafeBossManager::TermInstance();
    CCafeSwkbdManager::TermInstance();
    CCafeErrorManager::TermInstance();
}

bool InitOVRA()
{
    if (!bInitOVRAGraphicsDeviceForCafe(pGetGlobalHeap(GLOBAL_HEAP_GRAPHICS)) || !ResetGraphics(1)) {
        return false;
    }
    CCafeSurfaceUtil::InitRenderEnv();
    CCafeSurfaceUtil::SetupStencilTexture();
    InitDRCForCafe();
    return bInitLibForCafe();
}

void TermOVRA()
{
    TermLibForCafe();
    TermDRCForCafe();
    TermOVRAGraphicsDeviceForCafe();
}

bool PresentForCafe(bool bKeepFrame)
{
    CCafeErrorManager::UpdateShowErrorOfFileIO();
    ovra::CCafeGraphicsDevice* device = ovra::CCafeGraphicsDevice::GetGraphicsDevice();
    CCafeSwkbdManager* keyboard = CCafeSwkbdManager::pGetInstance();
    CCafeErrorManager* errors = CCafeErrorManager::pGetInstance();

    // The picture the TV shows: the GamePad gets the same one, also after an applet's present has
    // moved the device on to its next back buffer.
    const ovra::CCafeSurface* backBuffer = device != nullptr ? device->pGetCurrentBackBuffer() : nullptr;
    const GX2ColorBuffer* picture =
        backBuffer != nullptr && backBuffer->surface.rtData != nullptr ? &backBuffer->surface.rtData->colorBuffer : nullptr;

    // The applets draw between switches to the platform's default state, so that they cannot
    // disturb the engine's; they are presented even when the caller keeps its own frame back.
    const bool applet = isAppletOnScreen(keyboard, errors);
    if (applet) {
        GX2SetDefaultState();
        if (keyboard != nullptr) {
            keyboard->DrawTV();
            keyboard->DrawDRC();
        }
        if (errors != nullptr) {
            errors->DrawTV();
        }
        ovra::CCafeRawGraphicsDevice().SetGraphicsContextState();
        if (device != nullptr) {
            device->Present(nullptr);
        }
        GX2SetDefaultState();
        if (keyboard != nullptr) {
            keyboard->DrawDRC();
        }
        if (errors != nullptr) {
            errors->DrawDRC();
        }
        ovra::CCafeRawGraphicsDevice().SetGraphicsContextState();
    }

    // The GamePad shows the TV's picture.
    GX2SetTVEnable(1);
    DisplayDRCForCafe(picture);
    GX2SetDRCEnable(1);

    if (applet) {
        return true;
    }
    if (bKeepFrame) {
        return false;
    }
    if (device != nullptr) {
        device->Present(nullptr);
    }
    return true;
}

int32_t PresentForCafeWithSetViewport(int32_t bKeepFrame)
{
    ++s_uiPresentWithViewportCount;
    CWindowSystem* windows = g_SystemManager.pGetWindowSystem();
    if (windows != nullptr) {
        // An empty scene on the default target sets the viewport for the applets' drawing.
        windows->RenderRelease();
        if (ovra::CCafeGraphicsDevice* device = ovra::CCafeGraphicsDevice::GetGraphicsDevice()) {
            if (device->BeginScene(nullptr, nullptr, 0, true, ovra::kClearDepth, 0, 1.0f, 0)) {
                device->EndScene(0);
            }
        }
        windows->RenderHold();
    }
    const bool presented = PresentForCafe(bKeepFrame != 0);
    if (windows != nullptr) {
        windows->RenderRelease();
    }
    return presented ? 1 : 0;
}

uint32_t uiGetPresentWithViewportCount() { return s_uiPresentWithViewportCount.load(); }

void ResetPresentWithViewportCount() { s_uiPresentWithViewportCount.store(0); }
