// Texture contexts and their masters: handle refresh and release through the device.
#include "gfx/resources/cafe_tex_context.h"

#include "gfx/device/cafe_graphics_device.h"

namespace ovra {


// Refills a context's handle array from its master and passes the release of either object to the
// graphics device, so nothing is freed here.
CCafeGraphicsDevice* CCafeTexContextMaster::GetGraphicsDevice() { return CCafeGraphicsDevice::GetGraphicsDevice(); }

void CCafeTexContext::ReloadAllTexHandle()
{
    if (m_ppHandles == nullptr) {
        return;
    }
    for (uint32_t i = 0; i < m_uiCount; ++i) {
        // A context with 4 handles over a master of 3 elements gets null in handle 3.
        m_ppHandles[i] = m_pMaster != nullptr ? m_pMaster->pGetElement(i) : nullptr;
    }
}


CCafeGraphicsDevice* CCafeTexContext::GetGraphicsDevice() { return CCafeGraphicsDevice::GetGraphicsDevice(); }

void CCafeTexContextMaster::InterRelease() { GetGraphicsDevice()->DeleteTexContextMaster(this); }

void CCafeTexContext::InterRelease() { GetGraphicsDevice()->DeleteTexContext(this); }

}  // namespace ovra
