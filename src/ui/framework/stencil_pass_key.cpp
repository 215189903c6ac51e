// The stencil picture's key: its target's identity and its draws, compared whole.
#include "ui/framework/stencil_pass_key.h"

#include <algorithm>
#include <cstring>

#include "gfx/device/cafe_graphics_device.h"
#include "gfx/resources/cafe_texture.h"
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
    const ovra::CCafeTexture* target = CCafeSurfaceUtil::pGetStencilTexture();
    m_pTarget = target;
    m_bKnown = target != nullptr;
    m_TargetSampler = target != nullptr ? target->GetElem().sampler : GX2Sampler{};
    m_uiDevice = ovra::CCafeGraphicsDevice::uiGetCreationSerial();
    m_uiTargetMade = CCafeSurfaceUtil::uiGetStencilTexturesMade();
}

bool CStencilPassKey::isSameAs(const CStencilPassKey& other) const
{
    return m_bKnown && other.m_bKnown && m_pTarget == other.m_pTarget && m_uiDevice == other.m_uiDevice &&
           m_uiTargetMade == other.m_uiTargetMade &&
           std::memcmp(&m_TargetSampler, &other.m_TargetSampler, sizeof(m_TargetSampler)) == 0 &&
           m_vDraws.size() == other.m_vDraws.size() &&
           std::equal(m_vDraws.begin(), m_vDraws.end(), other.m_vDraws.begin());
}
