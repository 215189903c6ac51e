// Surface utilities: the render environment over the recorded engine pool, the work texture context,
// render-target creation, the texture-unit records, the wait for the GPU, the immediate present, the
// stencil texture and the dummy surface.
#include "ui/framework/cafe_surface_util.h"

#include <new>

#include "battle/field/btl_map_manager.h"
#include "core/system/cafe_system.h"
#include "gamedata/stand_in_journal.h"
#include "gfx/device/cafe_graphics_device.h"
#include "gfx/device/cafe_raw_graphics_device.h"
#include "gfx/resources/cafe_tex_context.h"
#include "gfx/resources/cafe_texture.h"
#include "platform/gx2/gx2_calls.h"
#include "platform/gx2/gx2_records.h"
#include "shell/startup_memory.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"

namespace cafe_surface_util {

// The pool is only recorded here; this code neither allocates nor frees it.
void* s_pPool = nullptr;
uint32_t s_uiPoolSize = 0;
bool s_bStencilReady = false;
ovra::CCafeTexture* s_pStencilTexture = nullptr;
// Belongs to s_pStencilTexture: the pointer may be used only while this equals the current
// device's serial.
uint32_t s_uiStencilDevice = 0;  // the serial of the device the stencil texture was made on
uint32_t s_uiStencilMade = 0;    // moves whenever a stencil texture is made or dropped
ovra::CCafeTexContext* s_pWorkTexContext = nullptr;
bool s_bAllocFromMem1 = false;
// What was last set on units 0 and 1, as plain pointers. They are not owned, and the texture and
// context records of a unit are kept independently of each other.
ovra::CCafeTexture* s_apUnitTexture[2] = {};
ovra::CCafeTexContext* s_apUnitContext[2] = {};
CQuorSurface* s_pDummySurface = nullptr;

// The unit's record slot; -1 for a unit without record.
int32_t nRecordSlot(int32_t unit) { return unit == 0 || unit == 1 ? unit : -1; }

}  // namespace cafe_surface_util

bool CCafeSurfaceUtil::InitRenderEnv()
{
    using namespace cafe_surface_util;
    void* pool = pGetOVRAPoolPtrInfo();
    const uint32_t size = GetOVRAPoolSizeInfo();
    // Recorded before the checks, so a failed call is in the journal too, with the size it saw.
    g_StandInJournal.Record("CCafeSurfaceUtil::InitRenderEnv", static_cast<int32_t>(size));
    // A missing pool leaves any earlier recorded pool in place.
    if (pool == nullptr || size == 0) {
        return false;
    }
    s_pPool = pool;
    s_uiPoolSize = size;
    // The device is optional: without one the pool is still recorded and the call succeeds, only
    // the render state is not set.
    if (ovra::CCafeGraphicsDevice* device = ovra::CCafeGraphicsDevice::GetGraphicsDevice()) {
        device->SetNormalRenderState();
    }
    return true;
}

bool CCafeSurfaceUtil::SetupStencilTexture()
{
    using namespace cafe_surface_util;
    g_StandInJournal.Record("CCafeSurfaceUtil::SetupStencilTexture");
    // Ready means that a pool was recorded by InitRenderEnv, not that a texture exists. Whoever
    // needs the texture has to check pGetStencilTexture for null.
    s_bStencilReady = s_pPool != nullptr;
    // A texture of the current device is kept, so repeated calls are cheap. After a device change
    // the getter returns null and a new texture is made.
    if (s_bStencilReady && pGetStencilTexture() == nullptr) {
        // Asks pCreateRTT to try MEM1 first. The flag must be lowered right after, or later render
        // targets would go to MEM1 as well.
        BeginRTTAllocFromMem1();
        s_pStencilTexture = pCreateRTT(kStencilWidth, kStencilHeight, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8);
        EndRTTAllocFromMem1();
        s_uiStencilDevice = ovra::CCafeGraphicsDevice::uiGetCreationSerial();
        // Moves even if creation gave null, so a changed count means that the pointer has to be
        // fetched again, not that a texture is there.
        ++s_uiStencilMade;
    }
    return s_bStencilReady;
}

void CCafeSurfaceUtil::CleanupStencilTexture()
{
    using namespace cafe_surface_util;
    // Only a texture of the living device is released. One whose device has gone is just
    // forgotten, because the getter no longer returns it.
    if (ovra::CCafeTexture* stencil = pGetStencilTexture()) {
        ovra::bReleaseResource(stencil);
    }
    s_pStencilTexture = nullptr;
    s_bStencilReady = false;
    ++s_uiStencilMade;
}

uint32_t CCafeSurfaceUtil::uiGetStencilTexturesMade() { return cafe_surface_util::s_uiStencilMade; }

ovra::CCafeTexture* CCafeSurfaceUtil::pGetStencilTexture()
{
    using namespace cafe_surface_util;
    // A texture of a device that has gone since went with it.
    const ovra::CCafeGraphicsDevice* device = ovra::CCafeGraphicsDevice::GetGraphicsDevice();
    // The stored pointer may be non-null and yet dangling after a device was replaced. If the
    // texture was made under serial 3 and the serial is now 4, null is returned instead.
    if (device == nullptr || s_uiStencilDevice != ovra::CCafeGraphicsDevice::uiGetCreationSerial()) {
        return nullptr;
    }
    return s_pStencilTexture;
}

// Only forgets the pointers and releases nothing. Resources still alive have to go through
// CleanupStencilTexture, CleanupWorkTexContext and TermDummySurface before this call.
void CCafeSurfaceUtil::Reset()
{
    using namespace cafe_surface_util;
    s_pPool = nullptr;
    s_uiPoolSize = 0;
    s_bStencilReady = false;
    s_pStencilTexture = nullptr;
    // Counted as a drop, so that a holder comparing counts notices that its pointer is out of
    // date.
    ++s_uiStencilMade;
    s_pWorkTexContext = nullptr;
    s_bAllocFromMem1 = false;
    s_pDummySurface = nullptr;
    InvalidateTextureInfo(-1);
}

void* CCafeSurfaceUtil::pGetRenderEnvPool() { return cafe_surface_util::s_pPool; }

uint32_t CCafeSurfaceUtil::GetRenderEnvPoolSize() { return cafe_surface_util::s_uiPoolSize; }

bool CCafeSurfaceUtil::isStencilTextureReady() { return cafe_surface_util::s_bStencilReady; }

ovra::CCafeTexContext* CCafeSurfaceUtil::SetupWorkTexContext(ovra::IInputStream* stream)
{
    using namespace cafe_surface_util;
    // Stream operations never nest: a context still set is replaced, not released.
    ovra::CCafeGraphicsDevice* device = ovra::CCafeGraphicsDevice::GetGraphicsDevice();
    // A null stream or a missing device also clears the current context, so a failed setup never
    // leaves an older context to be used by mistake.
    s_pWorkTexContext = device != nullptr && stream != nullptr ? device->CreateTexContext(stream) : nullptr;
    return s_pWorkTexContext;
}

ovra::CCafeTexContext* CCafeSurfaceUtil::pGetWorkTexContext() { return cafe_surface_util::s_pWorkTexContext; }

void CCafeSurfaceUtil::CleanupWorkTexContext()
{
    using namespace cafe_surface_util;
    if (s_pWorkTexContext != nullptr) {
        ovra::bReleaseResource(s_pWorkTexContext);
        // Cleared after the release, which makes a second cleanup do nothing.
        s_pWorkTexContext = nullptr;
    }
}

// A plain switch, not a counter: Begin and End pairs do not nest, and the first End turns MEM1 off
// for an outer pair too.
void CCafeSurfaceUtil::BeginRTTAllocFromMem1() { cafe_surface_util::s_bAllocFromMem1 = true; }

void CCafeSurfaceUtil::EndRTTAllocFromMem1() { cafe_surface_util::s_bAllocFromMem1 = false; }

bool CCafeSurfaceUtil::isRTTAllocFromMem1() { return cafe_surface_util::s_bAllocFromMem1; }

ovra::CCafeTexture* CCafeSurfaceUtil::pCreateRTT(int32_t width, int32_t height, ovra::OVRA_PIXEL_FORMAT format)
{
    ovra::CCafeGraphicsDevice* device = ovra::CCafeGraphicsDevice::GetGraphicsDevice();
    if (device == nullptr) {
        return nullptr;
    }
    // The requested format counts only for this MEM1 attempt. If it fails, or the flag is down,
    // the texture comes from the default pool, so a caller that needs MEM1 cannot take a non-null
    // result as proof of it.
    if (cafe_surface_util::s_bAllocFromMem1) {
        ovra::CCafeTexture* texture = ovra::CCafeRawGraphicsDevice(device).CreateRenderTargetTexture(
            width, height, 1, format, ovra::OVRA_GD_MULTISAMPLE_NONE, ovra::OVRA_GD_OUTPUT_LINEAR,
            ovra::OVRA_CAFE_GD_ALLOC_MEM1);
        if (texture != nullptr) {
            return texture;
        }
    }
    // The fall-back in the default pool is always format 9.
    return device->CreateRenderTargetTexture(width, height, 1, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8,
                                             ovra::OVRA_GD_MULTISAMPLE_NONE, ovra::OVRA_GD_OUTPUT_LINEAR);
}

// A null texture leaves the device's binding as it is and only empties the record. Units other
// than 0 and 1 are bound but not recorded.
void CCafeSurfaceUtil::SetDrawTexture(int32_t unit, ovra::CCafeTexture* texture)
{
    using namespace cafe_surface_util;
    ovra::CCafeGraphicsDevice* device = ovra::CCafeGraphicsDevice::GetGraphicsDevice();
    if (device != nullptr && texture != nullptr) {
        device->SetTexture(unit, &texture->GetElem());
    }
    // The record is written even without a device, so it tells what was asked for last, not what
    // the device holds.
    if (const int32_t slot = nRecordSlot(unit); slot >= 0) {
        s_apUnitTexture[slot] = texture;
    }
}

void CCafeSurfaceUtil::SetDrawTexture(int32_t unit, ovra::CCafeTexContext* context)
{
    using namespace cafe_surface_util;
    ovra::CCafeGraphicsDevice* device = ovra::CCafeGraphicsDevice::GetGraphicsDevice();
    // Handle 0 is bound, so a context without textures must be skipped here; it is recorded all
    // the same.
    if (device != nullptr && context != nullptr && context->uiGetCount() != 0) {
        device->SetTexture(unit, context->pGetHandle(0));
    }
    if (const int32_t slot = nRecordSlot(unit); slot >= 0) {
        s_apUnitContext[slot] = context;
    }
}

void CCafeSurfaceUtil::InvalidateTextureInfo(int32_t which)
{
    using namespace cafe_surface_util;
    for (int32_t slot = 0; slot < 2; ++slot) {
        // A which of 0 or 1 clears that slot alone; every other value, such as -1 or 5, has no
        // slot and clears both. Only the records change, the device keeps its bindings.
        if (which == slot || nRecordSlot(which) < 0) {
            s_apUnitTexture[slot] = nullptr;
            s_apUnitContext[slot] = nullptr;
        }
    }
}

ovra::CCafeTexture* CCafeSurfaceUtil::pGetDrawTexture(int32_t unit)
{
    const int32_t slot = cafe_surface_util::nRecordSlot(unit);
    // Null means an unrecorded unit, a null set last, or a record that was invalidated.
    return slot >= 0 ? cafe_surface_util::s_apUnitTexture[slot] : nullptr;
}

ovra::CCafeTexContext* CCafeSurfaceUtil::pGetDrawTexContext(int32_t unit)
{
    const int32_t slot = cafe_surface_util::nRecordSlot(unit);
    return slot >= 0 ? cafe_surface_util::s_apUnitContext[slot] : nullptr;
}

void CCafeSurfaceUtil::CallBeforeDrawToOffScreen()
{
    g_StandInJournal.Record("CCafeSurfaceUtil::CallBeforeDrawToOffScreen");
    // The records are dropped on both sides of off-screen drawing, so that a texture noted before
    // the switch is not taken for the current one after it.
    InvalidateTextureInfo(-1);
}

void CCafeSurfaceUtil::CallAfterDrawToOffScreen()
{
    g_StandInJournal.Record("CCafeSurfaceUtil::CallAfterDrawToOffScreen");
    InvalidateTextureInfo(-1);
}

void CCafeSurfaceUtil::PrepareDraw()
{
    using namespace cafe_surface_util;
    if (s_pPool != nullptr && s_uiPoolSize != 0) {
        // Drops the GPU's cached uniform data for the whole pool, so that the next draws read what
        // the CPU has written there. Without a recorded pool there is no range to invalidate.
        GX2Invalidate(GX2_INVALIDATE_MODE_UNIFORM_BLOCK, s_pPool, s_uiPoolSize);
    }
}

ovra::CCafeSurface* CCafeSurfaceUtil::pGetDepthBuffer()
{
    ovra::CCafeGraphicsDevice* device = ovra::CCafeGraphicsDevice::GetGraphicsDevice();
    return device != nullptr ? device->pGetDepthBuffer() : nullptr;
}

float CCafeSurfaceUtil::GetBtlMapScale()
{
    // Without a battle map manager the scale is 1, which leaves multiplied sizes unchanged.
    return g_pBtlMapManager != nullptr ? g_pBtlMapManager->GetBfieldScale() : 1.0f;
}

uint32_t CCafeSurfaceUtil::WaitDrawDone()
{
    g_StandInJournal.Record("CCafeSurfaceUtil::WaitDrawDone");
    // GPU work is queued only inside a frame: outside one there is nothing to wait for.
    ovra::CCafeGraphicsDevice* device = ovra::CCafeGraphicsDevice::GetGraphicsDevice();
    if (device != nullptr && device->isRendering()) {
        // The fence goes in behind the work queued so far, and Sync then blocks until the GPU has
        // reached it.
        device->Sync(device->PlaceFence());
    }
    // Done after the wait and also outside a frame, so every call refreshes the pool and empties
    // the texture records. The result is kDrawDone in each case.
    PrepareDraw();
    InvalidateTextureInfo(-1);
    return CQuorSurface::kDrawDone;
}

void CCafeSurfaceUtil::Present()
{
    ovra::CCafeGraphicsDevice* device = ovra::CCafeGraphicsDevice::GetGraphicsDevice();
    if (device == nullptr) {
        return;
    }
    // The display's rendering is held while the frame is shown, when the display is up.
    const bool display = g_WindowSystem.pcGetOffScreenSurface() != nullptr;
    if (display) {
        g_WindowSystem.RenderHold();
    }
    device->Present(nullptr);
    if (display) {
        g_WindowSystem.RenderRelease();
    }
}

bool CCafeSurfaceUtil::InitDummySurface()
{
    using namespace cafe_surface_util;
    ovra::CCafeGraphicsDevice* device = ovra::CCafeGraphicsDevice::GetGraphicsDevice();
    ovra::IMemoryAllocator* allocator = device != nullptr ? device->pGetDeviceAllocator() : nullptr;
    // The object comes from the device's allocator when there is one, else from the system heap.
    // TermDummySurface tells the two apart by the surface's own allocator.
    CQuorSurface* dummy = allocator != nullptr ? CQuorSurface::pNewFromAllocator(allocator)
                                               : new (std::nothrow) CQuorSurface();
    if (dummy == nullptr) {
        s_pDummySurface = nullptr;
        return false;
    }
    // Stored before the image is made: if that fails the call returns false, but the surface stays
    // set and still needs TermDummySurface. Any earlier pointer is overwritten, so a second call
    // needs that as well.
    s_pDummySurface = dummy;
    return dummy->bCreateEmptyImage(1, 1, allocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1);
}

void CCafeSurfaceUtil::TermDummySurface()
{
    using namespace cafe_surface_util;
    if (s_pDummySurface == nullptr) {
        return;
    }
    // Clear gives an object from an allocator back to it; one from the system heap is deleted here.
    const bool fromAllocator = s_pDummySurface->pGetAllocator() != nullptr;
    s_pDummySurface->Clear();
    if (!fromAllocator) {
        delete s_pDummySurface;
    }
    s_pDummySurface = nullptr;
}

CQuorSurface* CCafeSurfaceUtil::pGetDummySurface() { return cafe_surface_util::s_pDummySurface; }

void CCafeSurfaceUtil::DrawDummySurface(CQuorSurface* picture)
{
    using namespace cafe_surface_util;
    // Journalled before the null checks, so a call without a picture or without InitDummySurface
    // leaves an entry but draws nothing.
    g_StandInJournal.Record("CCafeSurfaceUtil::DrawDummySurface");
    if (s_pDummySurface == nullptr || picture == nullptr) {
        return;
    }
    // One pixel serves as source and destination, so in the picture only its top left pixel is
    // addressed.
    const CREGION pixel(0, 0, 1, 1);
    picture->DrawSurface(s_pDummySurface, pixel, pixel, 0, CQuorSurface::kNeutralColour, 0, 0, 0, 0,
                         static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(0), 1);
    // Inside the screen pass's batch the pixel goes through the device into the picture.
    CQuorSurface::SDrawParameter record;
    // The record repeats the same draw but does not name the picture; DrawToOffScreen is given
    // only the record.
    record.pSource = s_pDummySurface;
    record.rcSource = pixel;
    record.rcDestination = pixel;
    record.byAlpha = 0;
    record.isNoWait = 1;
    CQuorSurface::DrawToOffScreen(record, 0);
}
