// The cloud manager: the pictures, the set of a type with its pre-roll, the frame and the ending.
#include "strategy/mapfx/cloud_manager.h"

#include "core/lowlib/census.h"
#include "platform/kernel/os_time.h"
#include "ui/framework/parts_mgr.h"

CCloudManager* g_pCloudManager = nullptr;

CCloudManager::CCloudManager()
{
    for (int32_t i = 0; i < kCloudNum; ++i) {
        m_aCloud[i].SetOwner(this, i);
        m_aShadow[i].SetOwner(this, kCloudNum + i);
    }
}

void CCloudManager::LoadPicture(ECloudSurfaceType t, ovra::IMemoryAllocator* allocator)
{
    CREGION rect;
    CPartsMgr* parts = pGetPartsMgr();
    CQuorSurface* source = parts == nullptr ? nullptr : parts->pGetParts(
        static_cast<ESurfaceParts>(t == CLOUD_SURFACE_CLOUD ? kCloudPart : kShadowPart), &rect);
    if (source == nullptr || rect.width <= 0 || rect.height <= 0) {
        return;
    }
    CQuorSurface& surface = m_aSurface[t];
    if (!surface.bCreateEmptyImage(rect.width, rect.height, allocator, static_cast<ovra::OVRA_PIXEL_FORMAT>(9), 1)) {
        return;
    }
    surface.DrawSurface(source, rect, CREGION(0, 0, rect.width, rect.height), 255, CQuorSurface::kNeutralColour, 0, 0, 0,
                        0, static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(0), 0);
}

bool CCloudManager::bCreate(ovra::IMemoryAllocator* allocator, ECloudType type)
{
    if (allocator == nullptr) {
        return false;
    }
    m_nQuietTime = 500;
    m_isShadow = type == CLOUD_TOWN ? 1 : 0;
    const EG1T group = static_cast<EG1T>(kPartsGroup);
    if (CPartsMgr* parts = pGetPartsMgr()) {
        parts->Load(group, -1, nullptr);
        LoadPicture(CLOUD_SURFACE_CLOUD, allocator);
        LoadPicture(CLOUD_SURFACE_SHADOW, allocator);
        parts->UnLoad(group, -1, nullptr);
    }
    m_uiLastTime = uiOSGetTimeMs32();
    for (int32_t i = 0; i < kCloudNum; ++i) {
        if (!m_aCloud[i].bCreate(type) || (m_isShadow != 0 && !m_aShadow[i].bCreate(CLOUD_SHADOW))) {
            // The screens end only a set they made: what was made goes now, pictures and all.
            Destroy();
            return false;
        }
    }
    m_pAllocator = allocator;
    // The pre-roll's frames stand for the 250 seconds before now, each with a time of its own, so that
    // the clouds' draws differ from frame to frame as they would have.
    const uint32_t start = uiOSGetTimeMs32();
    m_isPreRoll = true;
    for (int32_t n = 0; n < kPreRollFrames; ++n) {
        m_uiLastTime = start - static_cast<uint32_t>(kPreRollFrames - n) * kMaxElapsedMs;
        Update(0, 0);
    }
    m_isPreRoll = false;
    m_uiLastTime = start;
    return true;
}

void CCloudManager::Update(int32_t offsetX, int32_t offsetY)
{
    census::Updated("g_pCloudManager");
    const uint32_t now = m_isPreRoll ? m_uiLastTime + kMaxElapsedMs : uiOSGetTimeMs32();
    m_uiFrameTime = now;
    uint32_t e = now - m_uiLastTime;
    e = e > kMaxElapsedMs ? kMaxElapsedMs : e;
    int32_t started = 0;
    for (CCloudObj& cloud : m_aCloud) {
        cloud.Update(e, started, offsetX, offsetY);
    }
    if (m_isShadow != 0) {
        for (int32_t i = 0; i < kCloudNum; ++i) {
            m_aShadow[i].UpdateAsShadow(&m_aCloud[i], offsetX, offsetY);
        }
    }
    m_uiLastTime = now;
    m_nQuietTime += static_cast<int32_t>(e);
}

void CCloudManager::Destroy()
{
    if (m_isShadow != 0) {
        for (CCloudObj& shadow : m_aShadow) {
            shadow.Destroy();
        }
    }
    for (CCloudObj& cloud : m_aCloud) {
        cloud.Destroy();
    }
    for (CQuorSurface& surface : m_aSurface) {
        surface.Destroy();
    }
    m_pAllocator = nullptr;
}
