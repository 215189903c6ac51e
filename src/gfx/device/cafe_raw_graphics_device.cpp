// The graphics device's platform face: the GamePad output, the context state, the foreground
// release and acquisition, and the start of a frame. The enumeration tables are in
// cafe_raw_graphics_device_tables.cpp.
#include "gfx/device/cafe_raw_graphics_device.h"

#include <atomic>

#include "gfx/device/cafe_foreground.h"
#include "gfx/resources/cafe_surface.h"
#include "platform/gx2/gx2.h"
#include "platform/gx2/gx2_calls.h"

namespace ovra {

namespace cafe_raw_graphics_device {

// Runs GamePad output, the foreground hand-over and the frame start on state kept in the
// CCafeGraphicsDevice, so two of these values built over one device act on the same buffers.
// InitDRC and AcquireForeground share bSetUpDrcScanBuffer for the GamePad's picture memory, and
// each ends a successful set-up by putting the device's context state back. ReleaseForeground
// frees what lies in foreground memory and then marks the foreground released; AcquireForeground
// lifts that mark, installs the new region and rebuilds both scan buffers. The journal below is
// one record shared by all instances and is updated without a lock.
CCafeRawGraphicsDevice::SJournal s_Journal = {};

// The GamePad's scan buffer is double-buffered.
constexpr uint32_t kDrcBuffering = 2;
constexpr uint32_t kDrcContextStateAlign = 256;

void NoteRelease()
{
    // The counters run on until ResetJournal; only the block and its size are cleared by a
    // release.
    ++s_Journal.uiReleaseCount;
    s_Journal.pForeground = nullptr;
    s_Journal.uiForegroundSize = 0;
}

void NoteAcquire(void* base, uint32_t size)
{
    ++s_Journal.uiAcquireCount;
    s_Journal.pForeground = base;
    s_Journal.uiForegroundSize = size;
}

// A null device selects the null context state, the same setting DrawError uses around the viewer.
void SetDeviceContextState(const CCafeGraphicsDevice* device)
{
    GX2SetContextState(device != nullptr ? device->pGetContextState() : nullptr);
}

}  // namespace cafe_raw_graphics_device

void CCafeRawGraphicsDevice::SetGraphicsContextState()
{
    // Counts explicit calls only; the restores inside InitDRC, the scan copy and AcquireForeground
    // go straight to SetDeviceContextState.
    ++cafe_raw_graphics_device::s_Journal.uiContextStateCount;
    cafe_raw_graphics_device::SetDeviceContextState(m_pDevice);
}

// Needs a non-null m_pDevice, which both callers check first. The buffer pointer is overwritten
// here, so AcquireForeground frees or clears the old one before it calls.
bool CCafeRawGraphicsDevice::bSetUpDrcScanBuffer()
{
    const uint32_t mode = m_pDevice->m_InitParams.uiDrcRenderMode;
    const uint32_t format = m_pDevice->uiGetScanFormat();
    uint32_t size = 0;
    int32_t scale = 0;
    GX2CalcDRCSize(mode, format, cafe_raw_graphics_device::kDrcBuffering, &size, &scale);
    // A size still 0 after the calculation counts as failure, before anything is allocated.
    if (size == 0) {
        return false;
    }
    // The allocator that served the request is stored beside the buffer; release and acquire later
    // compare it to decide who owns the memory.
    m_pDevice->m_pDrcScanBuffer = m_pDevice->pAllocScanBuffer(size, &m_pDevice->m_pDrcScanAllocator);
    if (m_pDevice->m_pDrcScanBuffer == nullptr) {
        return false;
    }
    // Cached CPU data for the block must be out of the way before the display hardware gets the
    // address, or a late write-back could land over the picture.
    GX2Invalidate(GX2_INVALIDATE_MODE_CPU, m_pDevice->m_pDrcScanBuffer, size);
    GX2SetDRCBuffer(m_pDevice->m_pDrcScanBuffer, size, mode, format, cafe_raw_graphics_device::kDrcBuffering);
    return true;
}

bool CCafeRawGraphicsDevice::InitDRC(const S_PD_GD_DRC_RESET_PARAMS* params)
{
    if (m_pDevice == nullptr) {
        return false;
    }
    if (params != nullptr) {
        // Stored in the device rather than used once, so that AcquireForeground rebuilds the
        // buffer with the same mode.
        m_pDevice->m_InitParams.uiDrcRenderMode = params->uiDrcRenderMode;
    }
    if (m_pDevice->m_InitParams.uiDrcRenderMode == GX2_DRC_RENDER_MODE_DISABLED) {
        return true;
    }
    GX2InitDRC();
    if (!bSetUpDrcScanBuffer()) {
        return false;
    }
    m_pDevice->m_pDrcContextState = static_cast<GX2ContextState*>(m_pDevice->m_pAllocator->Align(
        kGx2ContextStateBytes, cafe_raw_graphics_device::kDrcContextStateAlign, MakeAllocInfo(kAllocTagGraphics)));
    if (m_pDevice->m_pDrcContextState == nullptr) {
        return false;
    }
    // Output is enabled only once the scan buffer and the context state both exist; either failure
    // above returns with it untouched.
    GX2SetDRCEnable(1);
    GX2SetupContextStateEx(m_pDevice->m_pDrcContextState, 1);
    // Setting up a context state also makes it current, so the device's own must be selected again
    // or later state changes would be recorded in the GamePad's.
    cafe_raw_graphics_device::SetDeviceContextState(m_pDevice);
    return true;
}

bool CCafeRawGraphicsDevice::CopyColoBufferToDRCScanBuffer(const GX2ColorBuffer* colourBuffer, uint32_t which)
{
    if (m_pDevice == nullptr || which > 1) {
        return false;
    }
    const GX2ScanTarget target = which == 0 ? GX2_SCAN_TARGET_DRC : GX2_SCAN_TARGET_DRC_SECOND;
    if (colourBuffer == nullptr) {
        // The back buffer being drawn.
        const CCafeSurface* backBuffer = m_pDevice->pGetCurrentBackBuffer();
        // A surface without render-target data has no colour buffer to copy from.
        if (backBuffer == nullptr || backBuffer->surface.rtData == nullptr) {
            return false;
        }
        colourBuffer = &backBuffer->surface.rtData->colorBuffer;
    }
    GX2CopyColorBufferToScanBuffer(colourBuffer, target);
    // The copy changes GPU registers, so the device's state is loaded again before the next draw.
    cafe_raw_graphics_device::SetDeviceContextState(m_pDevice);
    return true;
}

void CCafeRawGraphicsDevice::TermDRC()
{
    // Called even without a device; only the memory below depends on one.
    GX2TermDRC();
    if (m_pDevice == nullptr) {
        return;
    }
    // Away from the foreground the scan buffer and its allocator are left as they are; the context
    // state, which came from the device allocator, is freed in both cases.
    if (IsForeground()) {
        CCafeGraphicsDevice::FreeScanBuffer(&m_pDevice->m_pDrcScanBuffer, &m_pDevice->m_pDrcScanAllocator);
    }
    m_pDevice->FreeDeviceBlock(&m_pDevice->m_pDrcContextState);
}

bool CCafeRawGraphicsDevice::ReleaseForeground()
{
    cafe_raw_graphics_device::NoteRelease();
    if (m_pDevice != nullptr) {
        // Scan buffers in foreground memory go with it; those in device memory stay.
        IMemoryAllocator* foreground = m_pDevice->pGetForegroundAllocator();
        // Ownership is decided by comparing allocators, not by address ranges. The TV and GamePad
        // buffers are tested separately because one may lie in the foreground region while the
        // other fell back to device memory.
        if (m_pDevice->m_pTVScanAllocator == foreground) {
            CCafeGraphicsDevice::FreeScanBuffer(&m_pDevice->m_pTVScanBuffer, &m_pDevice->m_pTVScanAllocator);
        }
        if (m_pDevice->m_pDrcScanAllocator == foreground) {
            CCafeGraphicsDevice::FreeScanBuffer(&m_pDevice->m_pDrcScanBuffer, &m_pDevice->m_pDrcScanAllocator);
        }
    }
    plat::Gx2SetForegroundReleased(true);
    // Orders the frees and the released flag before any memory access that follows the call.
    std::atomic_thread_fence(std::memory_order_seq_cst);
    return true;
}

bool CCafeRawGraphicsDevice::AcquireForeground(void* base, uint32_t size)
{
    cafe_raw_graphics_device::NoteAcquire(base, size);
    // Lifted before the device check and the rebuild, so the mark is gone even when this method
    // answers false.
    plat::Gx2SetForegroundReleased(false);
    if (m_pDevice == nullptr) {
        return false;
    }
    CCafeGraphicsDevice& device = *m_pDevice;
    // The region has to be in place before the two set-up calls, which allocate from it when it
    // has room.
    device.SetForegroundRegion(base, size);

    // A scan buffer in device memory is rebuilt too, so that both may move into the new region; one
    // that was in the old region went with the release.
    IMemoryAllocator* deviceAllocator = device.m_pAllocator;
    if (device.m_pTVScanAllocator == deviceAllocator) {
        CCafeGraphicsDevice::FreeScanBuffer(&device.m_pTVScanBuffer, &device.m_pTVScanAllocator);
    }
    // A buffer from the old region is forgotten without a free, since that memory is no longer the
    // program's to touch.
    device.m_pTVScanBuffer = nullptr;
    device.m_pTVScanAllocator = nullptr;
    // The TV is rebuilt first and so has first call on the new region. If it fails, the GamePad's
    // buffer and enable state are not reached.
    if (device.m_uiTVRenderMode != 0 && !device.bSetUpTVScanBuffer()) {
        return false;
    }

    if (device.m_pDrcScanAllocator == deviceAllocator) {
        CCafeGraphicsDevice::FreeScanBuffer(&device.m_pDrcScanBuffer, &device.m_pDrcScanAllocator);
    }
    device.m_pDrcScanBuffer = nullptr;
    device.m_pDrcScanAllocator = nullptr;
    if (device.m_InitParams.uiDrcRenderMode == GX2_DRC_RENDER_MODE_DISABLED) {
        GX2SetDRCEnable(0);
    } else {
        if (!bSetUpDrcScanBuffer()) {
            return false;
        }
        // Enabled only after the new buffer has been handed over, so the GamePad never scans out
        // of the old one.
        GX2SetDRCEnable(1);
    }
    // The context state the GPU lost with the foreground.
    cafe_raw_graphics_device::SetDeviceContextState(m_pDevice);
    return true;
}

bool CCafeRawGraphicsDevice::BeginRendering(uint32_t clearFlags, uint32_t colour, float depth, uint32_t stencil,
                                            char useDisplayList)
{
    if (m_pDevice == nullptr || m_pDevice->isRendering()) {
        return false;
    }
    CCafeRawGraphicsDevice::SJournal& journal = cafe_raw_graphics_device::s_Journal;
    // A refused call leaves the journal alone. An accepted one is counted before the body runs, so
    // the count includes frames whose body then answers false. Stencil and useDisplayList are not
    // recorded.
    ++journal.uiBeginRenderingCount;
    journal.uiLastClearFlags = clearFlags;
    journal.uiLastClearColour = colour;
    journal.fLastClearDepth = depth;
    return m_pDevice->BeginRenderingBody(clearFlags, colour, depth, stencil, useDisplayList != 0);
}

bool CCafeRawGraphicsDevice::DeviceIsRendering() const { return m_pDevice != nullptr && m_pDevice->isRendering(); }

CSafeMemoryAllocator* CCafeRawGraphicsDevice::GetGraphMemoryAllocator() const
{
    return m_pDevice != nullptr && m_pDevice->IsMem1Ready() ? m_pDevice->pGetMem1Allocator() : nullptr;
}

// Returns a copy, so a snapshot taken before an operation can be compared with one taken after it.
CCafeRawGraphicsDevice::SJournal CCafeRawGraphicsDevice::GetJournal() { return cafe_raw_graphics_device::s_Journal; }

// Also forgets the recorded foreground block, but frees nothing and leaves the device as it is.
void CCafeRawGraphicsDevice::ResetJournal() { cafe_raw_graphics_device::s_Journal = SJournal{}; }

void CCafeRawGraphicsDevice::NoteDrawError(bool tv)
{
    ++cafe_raw_graphics_device::s_Journal.uiDrawErrorCount;
    cafe_raw_graphics_device::s_Journal.bLastErrorOnTV = tv;
}

}  // namespace ovra
