// Deferred GPU-cache invalidation of a resource's memory.
#include "gfx/resources/cafe_resource_updater.h"

#include "gfx/device/cafe_graphics_device.h"
#include "platform/gx2/gx2_calls.h"

namespace ovra {

bool CCafeResourceUpdater::SetInvalidateParam(uint32_t kind, void* address, uint32_t size)
{
    if (m_bPending && (kind != m_uiKind || address != m_pAddress || size != m_uiSize)) {
        InvalidateResource();
    }
    m_uiKind = kind;
    m_pAddress = address;
    m_uiSize = size;
    m_bPending = address != nullptr && size != 0;
    return m_bPending;
}

void CCafeResourceUpdater::InvalidateResource()
{
    if (!m_bPending) {
        return;
    }
    // Only the thread that created the device may invalidate the GPU's caches (the main thread when
    // there is no device); another thread flushes what the processor holds and leaves the GPU's part
    // to the owner's next bind.
    const CCafeGraphicsDevice* device = CCafeGraphicsDevice::GetGraphicsDevice();
    if (device != nullptr ? device->bIsCreatorThread() : plat::bGx2IsMainThread()) {
        GX2Invalidate(m_uiKind, m_pAddress, m_uiSize);
    } else if ((m_uiKind & GX2_INVALIDATE_MODE_CPU) != 0) {
        GX2Invalidate(GX2_INVALIDATE_MODE_CPU, m_pAddress, m_uiSize);
    }
    m_bPending = false;
}

}  // namespace ovra
