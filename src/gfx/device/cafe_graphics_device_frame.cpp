// The device's frame operations: which render targets a scene can begin over, and the fences
// that tell when the GPU has passed a point of the command stream (a wait closes the display list
// being recorded when the fence lies in it, and opens the next one afterwards).
#include <cstdint>

#include "gfx/device/cafe_graphics_device.h"
#include "gfx/resources/cafe_surface.h"
#include "platform/gx2/gx2.h"
#include "platform/gx2/gx2_calls.h"

namespace ovra {

bool CCafeGraphicsDevice::IsBeginSceneAvailable(CCafeSurface* const* colours, CCafeSurface* depth, int32_t count)
{
    if (count < 0 || count > 7) {
        return false;
    }
    const CCafeSurface* first = colours != nullptr && count > 0 ? colours[0] : nullptr;
    if (first == nullptr) {
        return depth != nullptr;
    }
    const S_CAFE_SURFACE& f = first->surface;
    if (f.eGetMultisample() != OVRA_GD_MULTISAMPLE_NONE && count > 1) {
        return false;
    }
    if (depth != nullptr) {
        const S_CAFE_SURFACE& d = depth->surface;
        if (d.eGetMultisample() != f.eGetMultisample() || d.width < f.width || d.height < f.height) {
            return false;
        }
    }
    for (int32_t i = 1; i < count; ++i) {
        const CCafeSurface* other = colours[i];
        if (other == nullptr) {
            continue;  // an empty slot
        }
        const S_CAFE_SURFACE& c = other->surface;
        if (c.eGetMultisample() != f.eGetMultisample() || c.width != f.width || c.height != f.height ||
            c.format != f.format || c.eGetOutput() != f.eGetOutput()) {
            return false;
        }
    }
    return true;
}

CCafeGraphicsDevice::OVRA_GD_DL_FENCE_HANDLE CCafeGraphicsDevice::PlaceFence()
{
    uint64_t* slot = pGetFenceSlot(m_uiFrameNumber & 1u, m_uiFenceNext);
    if (slot == nullptr) {
        return OVRA_GD_DL_FENCE_HANDLE{0, 0};
    }
    // Written natively: a reader of the slot's two words sees (frame number, 0).
    GX2SubmitUserTimeStamp(slot, m_uiFrameNumber, GX2_PIPE_EVENT_DRAINED_FLUSHED, 0);
    ++m_uiFenceNext;
    return OVRA_GD_DL_FENCE_HANDLE{m_uiFrameNumber, m_uiFenceNext};
}

bool CCafeGraphicsDevice::IsFenceReleased(OVRA_GD_DL_FENCE_HANDLE handle)
{
    if (handle.uiFrame == 0 && handle.uiSlot == 0) {
        return true;
    }
    uint64_t* slot = handle.uiSlot != 0 ? pGetFenceSlot(handle.uiFrame & 1u, handle.uiSlot - 1) : nullptr;
    if (slot == nullptr) {
        return true;  // names no slot: nothing to wait for
    }
    GX2Invalidate(GX2_INVALIDATE_MODE_CPU, slot, sizeof(*slot));
    return *static_cast<volatile uint64_t*>(slot) == handle.uiFrame;
}

bool CCafeGraphicsDevice::TrySyncInternal(OVRA_GD_DL_FENCE_HANDLE handle, bool keepOpen, bool& ended)
{
    ended = false;
    if (IsFenceReleased(handle)) {
        return true;
    }
    if (handle.uiFrame == m_uiFrameNumber && handle.uiSlot > m_uiFencesFlushed) {
        // A fence still inside the display list being recorded reaches the GPU only with the list.
        if (bIsDisplayListOpen()) {
            EndDisplayList();
            GX2Flush();
            ended = true;
            if (keepOpen) {
                BeginDisplayList();
            }
        } else {
            GX2Flush();
        }
        m_uiFencesFlushed = m_uiFenceNext;
    }
    return false;
}

void CCafeGraphicsDevice::ReopenDisplayList()
{
    SwapDisplayList();
    GX2Invalidate(GX2_INVALIDATE_MODE_CPU, m_apDisplayList[m_uiDisplayListIndex], m_uiDisplayListBytes);
    BeginDisplayList();
}

void CCafeGraphicsDevice::Sync(OVRA_GD_DL_FENCE_HANDLE handle)
{
    bool ended = false;
    if (TrySyncInternal(handle, false, ended)) {
        return;
    }
    uint32_t polls = 0;
    while (!IsFenceReleased(handle)) {
        plat::Gx2CountWaitPoll(&polls);
    }
    if (ended) {
        ReopenDisplayList();
    }
}

}  // namespace ovra
