// The cloud manager: the pictures, the set of a type with its pre-roll, the frame (run on time, or
// owed while nobody watches) and the ending.
#include "strategy/mapfx/cloud_manager.h"

#include "core/lowlib/census.h"
#include "platform/kernel/os_time.h"
#include "shell/zero_nin_mode.h"
#include "ui/framework/parts_mgr.h"

CCloudManager* g_pCloudManager = nullptr;

CCloudManager::CCloudManager()
{
    for (int32_t i = 0; i < kCloudNum; ++i) {
        m_aCloud[i].SetOwner(this, i);
        m_aShadow[i].SetOwner(this, kCloudNum + i);
    }
}

void CCloudManager::LoadPicture(ECloudSurfaceType t, ovra::IMemoryAllocator* allocator, bool drawnWhenReached)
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
    if (drawnWhenReached) {
        surface.SetPictureDrawnWhenReached();
    }
    surface.DrawSurface(source, rect, CREGION(0, 0, rect.width, rect.height), 255, CQuorSurface::kNeutralColour, 0, 0, 0,
                        0, static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(0), 0);
}

bool CCloudManager::bCreate(ovra::IMemoryAllocator* allocator, ECloudType type)
{
    if (allocator == nullptr) {
        return false;
    }
    // A set made over one still owing: the old set's frames come first, as they would have.
    Settle();
    m_nQuietTime = 500;
    m_isShadow = type == CLOUD_TOWN ? 1 : 0;
    const EG1T group = static_cast<EG1T>(kPartsGroup);
    if (CPartsMgr* parts = pGetPartsMgr()) {
        parts->Load(group, -1, nullptr);
        // A set made again holds the group through this load.
        if (m_bHoldsParts) {
            parts->UnLoad(group, -1, nullptr);
            m_bHoldsParts = false;
        }
        // With nobody watching, while another holder keeps the group loaded, the pictures are
        // composed only when something reaches them: the set then holds the group until it ends, so
        // that their parts stay as they are until then.
        const bool drawnWhenReached = isZeroNinUnseen() && parts->nGetRefCount(group) > 1;
        LoadPicture(CLOUD_SURFACE_CLOUD, allocator, drawnWhenReached);
        LoadPicture(CLOUD_SURFACE_SHADOW, allocator, drawnWhenReached);
        if (drawnWhenReached) {
            m_bHoldsParts = true;
        } else {
            parts->UnLoad(group, -1, nullptr);
        }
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
    const uint32_t start = uiOSGetTimeMs32();
    if (isZeroNinUnseen()) {
        m_bOwedPreRoll = true;
        m_uiOwedPreRollStart = start;
        m_sOwedKey = quorfunc::sCurrentRandKey();
        return true;
    }
    RunPreRoll(start);
    return true;
}

void CCloudManager::RunPreRoll(uint32_t start)
{
    // The pre-roll's frames stand for the 250 seconds before start, each with a time of its own, so
    // that the clouds' draws differ from frame to frame as they would have.
    for (int32_t n = 0; n < kPreRollFrames; ++n) {
        m_uiLastTime = start - static_cast<uint32_t>(kPreRollFrames - n) * kMaxElapsedMs;
        RunFrame(m_uiLastTime + kMaxElapsedMs, 0, 0);
    }
    m_uiLastTime = start;
}

void CCloudManager::Update(int32_t offsetX, int32_t offsetY)
{
    census::Updated("g_pCloudManager");
    const uint32_t now = uiOSGetTimeMs32();
    if (!isZeroNinUnseen() || !isCreated()) {
        Settle();
        RunFrame(now, offsetX, offsetY);
        return;
    }
    // Owed frames share one key: a new turn (or game) runs those of the old one first.
    const quorfunc::SRandKey key = quorfunc::sCurrentRandKey();
    if (m_nOwed == kOwedFrameNum || (isOwing() && !(key == m_sOwedKey))) {
        Settle();
    }
    if (!isOwing()) {
        m_sOwedKey = key;
    }
    m_aOwed[m_nOwed++] = SOwedFrame{now, offsetX, offsetY};
}

void CCloudManager::Settle()
{
    if (!isOwing()) {
        return;
    }
    // Taken off the list before they run: what they look at on the way runs nothing again.
    const bool preRoll = m_bOwedPreRoll;
    const int32_t frames = m_nOwed;
    const quorfunc::SRandKey key = m_sOwedKey;
    m_bOwedPreRoll = false;
    m_nOwed = 0;
    m_pOwedKey = &key;
    if (preRoll) {
        RunPreRoll(m_uiOwedPreRollStart);
    }
    for (int32_t i = 0; i < frames; ++i) {
        RunFrame(m_aOwed[i].uiTime, m_aOwed[i].nOffsetX, m_aOwed[i].nOffsetY);
    }
    m_pOwedKey = nullptr;
}

void CCloudManager::RunFrame(uint32_t now, int32_t offsetX, int32_t offsetY)
{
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
    // The group held for pictures never reached: the last holder gives it back keeping its pictures,
    // as the other holder would have with nobody watching.
    if (m_bHoldsParts) {
        if (CPartsMgr* parts = pGetPartsMgr()) {
            const EG1T group = static_cast<EG1T>(kPartsGroup);
            if (parts->nGetRefCount(group) > 1) {
                parts->UnLoad(group, -1, nullptr);
            } else {
                parts->GiveBack(group, true);
            }
        }
        m_bHoldsParts = false;
    }
    // A set that ends unlooked-at never runs what it owed.
    m_bOwedPreRoll = false;
    m_nOwed = 0;
    m_pAllocator = nullptr;
}
