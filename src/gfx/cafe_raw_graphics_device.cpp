// The graphics device's platform calls over the platform GPU; the foreground calls are recorded.
#include "gfx/cafe_raw_graphics_device.h"

#include "gfx/cafe_graphics_device.h"
#include "platform/gx2/gx2.h"

namespace ovra {

namespace {

CCafeRawGraphicsDevice::SJournal s_Journal = {};

// The device's context state; null before the device exists.
const void* pEngineContextState()
{
    const CCafeGraphicsDevice* device = CCafeGraphicsDevice::GetGraphicsDevice();
    return device != nullptr ? device->pGetContextState() : nullptr;
}

}  // namespace

void CCafeRawGraphicsDevice::InitDRC(const S_GD_PARAMS* /*params*/) { GX2InitDRC(); }

void CCafeRawGraphicsDevice::TermDRC() { GX2TermDRC(); }

void CCafeRawGraphicsDevice::CopyColoBufferToDRCScanBuffer(uint32_t buffer, uint32_t /*flags*/)
{
    GX2CopyColorBufferToScanBuffer(buffer, GX2_SCAN_TARGET_DRC);
}

void CCafeRawGraphicsDevice::BeginRendering(uint32_t clearFlags, uint32_t colour, float depth, uint32_t /*stencil*/)
{
    ++s_Journal.uiBeginRenderingCount;
    s_Journal.uiLastClearFlags = clearFlags;
    s_Journal.uiLastClearColour = colour;
    s_Journal.fLastClearDepth = depth;
    SetGraphicsContextState();
}

void CCafeRawGraphicsDevice::ReleaseForeground()
{
    ++s_Journal.uiReleaseCount;
    s_Journal.pForeground = nullptr;
    s_Journal.uiForegroundSize = 0;
}

void CCafeRawGraphicsDevice::AcquireForeground(void* block, uint32_t size)
{
    ++s_Journal.uiAcquireCount;
    s_Journal.pForeground = block;
    s_Journal.uiForegroundSize = size;
    // The context state the GPU lost with the foreground.
    GX2SetContextState(pEngineContextState());
}

void CCafeRawGraphicsDevice::SetGraphicsContextState()
{
    ++s_Journal.uiContextStateCount;
    GX2SetContextState(pEngineContextState());
}

CCafeRawGraphicsDevice::SJournal CCafeRawGraphicsDevice::GetJournal() { return s_Journal; }

void CCafeRawGraphicsDevice::ResetJournal() { s_Journal = SJournal{}; }

}  // namespace ovra
