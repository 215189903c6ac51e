// The engine's graphics device over the platform GPU: one device in static storage, set up by
// CreateGraphicsDevice, reset per display mode, presenting and counting frames.
#include "gfx/cafe_graphics_device.h"

#include "gamedata/stand_in_journal.h"
#include "platform/gx2/gx2.h"

namespace ovra {

// Keeps one graphics device in static storage and drives the platform GPU through it.
// CreateGraphicsDevice starts the GPU and publishes the pointer that GetGraphicsDevice returns.
// Reset must then succeed with a nonzero colour-buffer count before Present copies a picture to
// the TV. The scene calls only keep a begun flag and the journal, while EndRendering also waits
// for the GPU.
CCafeGraphicsDevice* CCafeGraphicsDevice::s_pDevice = nullptr;

CCafeGraphicsDevice* CCafeGraphicsDevice::CreateGraphicsDevice(int32_t kind, const S_PD_GD_INIT_PARAMS* params,
                                                               IMemoryAllocator* heap)
{
    static CCafeGraphicsDevice s_Device;
    g_StandInJournal.Record("ovra::CCafeGraphicsDevice::CreateGraphicsDevice", kind);
    // The failure request is tested last, so bad parameters return before it is consulted. Either
    // way s_pDevice is untouched, and a device created earlier stays current.
    if (params == nullptr || params->pCommandBuffer == nullptr || params->uiCommandBufferSize == 0 ||
        g_StandInJournal.bTakeFailure("ovra::CCafeGraphicsDevice::CreateGraphicsDevice")) {
        return nullptr;
    }
    // Assigning a fresh object clears the frame count, colour-buffer count, scene flag and journal
    // of an earlier device, so it must come before the new parameters are stored.
    s_Device = CCafeGraphicsDevice();
    s_Device.m_InitParams = *params;
    s_Device.m_pHeap = heap;
    GX2Init(params->pCommandBuffer, params->uiCommandBufferSize);
    s_pDevice = &s_Device;
    return s_pDevice;
}

CCafeGraphicsDevice* CCafeGraphicsDevice::GetGraphicsDevice() { return s_pDevice; }

void CCafeGraphicsDevice::DeleteGraphicsDevice()
{
    // The null test makes a second call do nothing. The static object itself stays, and the next
    // creation overwrites it.
    if (s_pDevice != nullptr) {
        GX2Shutdown();
        s_pDevice = nullptr;
    }
}

bool CCafeGraphicsDevice::Reset(const S_GD_PARAMS* params, const void* /*drcParams*/)
{
    if (params == nullptr) {
        return false;
    }
    const SGX2DisplayParams display = {params->uiWidth,
                                       params->uiHeight,
                                       params->uiColourBufferCount,
                                       params->nDepthFormat,
                                       params->nColourFormat,
                                       params->nValue,
                                       params->nTVMode,
                                       params->nMultisampleMode,
                                       params->uiRenderTargetWidth,
                                       params->uiRenderTargetHeight};
    if (!GX2ResetDisplay(&display)) {
        return false;
    }
    // Stored only once the platform has accepted the mode, so a refused reset leaves Present
    // cycling through the previous buffers.
    m_uiColourBufferCount = params->uiColourBufferCount;
    return true;
}

void CCafeGraphicsDevice::Present(const void* /*swapParams*/)
{
    // Before a successful Reset the count is 0, and the modulo below would divide by zero. With 2
    // buffers, frames 0, 1 and 2 copy buffers 0, 1 and 0.
    if (m_uiColourBufferCount != 0) {
        GX2CopyColorBufferToScanBuffer(m_uiFrameCount % m_uiColourBufferCount, GX2_SCAN_TARGET_TV);
    }
    GX2SwapScanBuffers();
    GX2Flush();
    ++m_uiFrameCount;
}

bool CCafeGraphicsDevice::BeginScene(const void* renderTarget, uint32_t clearFlags, uint32_t /*clearColour*/,
                                     float clearDepth, uint32_t /*clearStencil*/)
{
    if (m_bInScene) {
        return false;
    }
    m_bInScene = true;
    ++m_Journal.uiBeginSceneCount;
    m_Journal.uiLastClearFlags = clearFlags;
    m_Journal.fLastClearDepth = clearDepth;
    m_Journal.pLastRenderTarget = renderTarget;
    return true;
}

void CCafeGraphicsDevice::EndScene(uint32_t /*flags*/)
{
    // An unmatched call is ignored, so the begun count exceeds the ended count by 1 inside a scene
    // and equals it outside.
    if (m_bInScene) {
        m_bInScene = false;
        ++m_Journal.uiEndSceneCount;
    }
}

void CCafeGraphicsDevice::EndRendering(uint32_t flags)
{
    ++m_Journal.uiEndRenderingCount;
    m_Journal.uiLastEndFlags = flags;
    GX2DrawDone();
}

}  // namespace ovra
