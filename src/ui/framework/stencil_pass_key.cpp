// The stencil picture's key: its target's identity and its draws, compared whole.
#include "ui/framework/stencil_pass_key.h"

#include <algorithm>

#include "gfx/device/cafe_graphics_device.h"
#include "ui/framework/cafe_surface_util.h"

void CStencilPassKey::Forget()
{
    m_bKnown = false;
    m_pTarget = nullptr;
    m_vDraws.clear();
}

void CStencilPassKey::Begin()
{
    Forget();
    m_pTarget = CCafeSurfaceUtil::pGetStencilTexture();
    m_bKnown = m_pTarget != nullptr;
    m_uiDevice = ovra::CCafeGraphicsDevice::uiGetCreationSerial();
    m_uiTargetMade = CCafeSurfaceUtil::uiGetStencilTexturesMade();
}

bool CStencilPassKey::isSameAs(const CStencilPassKey& other) const
{
    return m_bKnown && other.m_bKnown && m_pTarget == other.m_pTarget && m_uiDevice == other.m_uiDevice &&
           m_uiTargetMade == other.m_uiTargetMade && m_vDraws.size() == other.m_vDraws.size() &&
           std::equal(m_vDraws.begin(), m_vDraws.end(), other.m_vDraws.begin());
}
