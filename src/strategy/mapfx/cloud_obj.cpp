// One cloud: its fades, drift, appearing and leaving, and the shadow that follows it.
#include "strategy/mapfx/cloud_obj.h"

#include "platform/kernel/os_time.h"
#include "rules/quorfunc.h"
#include "strategy/mapfx/cloud_manager.h"
#include "ui/framework/window_system.h"

namespace {

// Runs one cloud through idle, fading in, drifting, leaving and fading out. Each Update first
// moves the fade timer, derives the alpha from it, then moves the sprite, and last lets random
// draws start or end the cloud's crossing. Positions are kept in 1/1024 pixel and turned into
// pixels only when the sprite is placed. The quiet time, the frame time and the draws come from
// the owner, so the clouds of one manager affect each other. A shadow has no life of its own: it
// copies its cloud, which must have been updated first.
struct STypeLook {
    uint32_t uiPriority;
    uint32_t dwColour;
};
// Indexed by ECloudType, so the rows must stay in the order of that enum.
constexpr STypeLook kLooks[4] = {
    {768, 0x0CFFE6B4u},
    {768, 0x1AFFFFFFu},
    {768, 0x1E050505u},
    {37, 0x1AFFFFFFu},
};

}  // namespace

int32_t CCloudObj::nRand(int32_t max, int32_t k1, int32_t k2, int32_t k3, int32_t k4) const
{
    return m_pOwner != nullptr ? m_pOwner->nRand(max, k1, k2, k3, k4) : quorfunc::RandI(max, k1, k2, k3, k4);
}

bool CCloudObj::bCreate(ECloudType type)
{
    // The reset comes before the checks, so a refused cloud is left idle and transparent.
    m_nState = IDLE;
    m_nFadeTime = 0;
    m_ptPos = m_ptVelocity = CNPOINT(0, 0);
    m_byAlpha = 0;
    m_eType = type;
    // The unsigned cast turns a negative type into a huge number, so this one test keeps the
    // kLooks index within 0 to 3.
    if (m_pOwner == nullptr || static_cast<uint32_t>(type) > 3u) {
        return false;
    }
    CQuorSurface* picture = m_pOwner->pcGetSurface(type == CLOUD_SHADOW ? CLOUD_SURFACE_SHADOW : CLOUD_SURFACE_CLOUD);
    if (!m_Sprite.bCreate(picture, kLooks[type].uiPriority, nullptr, static_cast<DRAW_TYPE>(2))) {
        return false;
    }
    const CREGION whole(0, 0, picture->nGetWidth(), picture->nGetHeight());
    m_Sprite.SetSrcRegion(whole);
    m_Sprite.SetArea(whole);
    m_Sprite.SetVisible(0);
    m_Sprite.SetColour(kLooks[type].dwColour);
    // A sprite that could not be registered is destroyed at once, so isCreated() does not stay
    // true for a failed cloud.
    if (!m_Sprite.bAddToManager()) {
        m_Sprite.Destroy();
        return false;
    }
    return true;
}

void CCloudObj::Destroy()
{
    // Makes a second call harmless: the manager's Destroy and the destructor can both reach the
    // same cloud.
    if (!m_Sprite.isCreated()) {
        return;
    }
    m_Sprite.bRemoveFromManager();
    m_Sprite.SetVisible(0);
    m_Sprite.Destroy();
}

void CCloudObj::PlaceCentre(const CNPOINT& centre)
{
    const CREGION& area = m_Sprite.rcGetArea();
    m_Sprite.SetAreaPos(centre.x - area.width / 2, centre.y - area.height / 2);
}

void CCloudObj::Update(uint32_t elapsedMs, int32_t& started, int32_t offsetX, int32_t offsetY)
{
    const int32_t e = static_cast<int32_t>(elapsedMs > CCloudManager::kMaxElapsedMs ? CCloudManager::kMaxElapsedMs : elapsedMs);
    // One timer serves both fades, counting up to kFadeMs and back down to 0. At 1000 ms the alpha
    // is 1000 * 255 / 2000 = 127.
    if (m_nState == FADE_IN) {
        m_nFadeTime = m_nFadeTime + e > kFadeMs ? kFadeMs : m_nFadeTime + e;
    } else if (m_nState == FADE_OUT) {
        m_nFadeTime = m_nFadeTime - e < 0 ? 0 : m_nFadeTime - e;
    } else {
        m_nFadeTime = m_nFadeTime < 0 ? 0 : (m_nFadeTime > kFadeMs ? kFadeMs : m_nFadeTime);
    }
    m_byAlpha = static_cast<uint8_t>(m_nFadeTime * 255 / kFadeMs);
    m_Sprite.SetAlpha(m_byAlpha);
    if (m_nState == FADE_IN && m_nFadeTime == kFadeMs) {
        m_nState = DRIFT;
    } else if (m_nState == FADE_OUT && m_nFadeTime == 0) {
        m_nState = IDLE;
    }
    if (m_nState == IDLE) {
        m_Sprite.SetVisible(0);
    } else {
        // The velocity is in 1/1024 pixel per 1024 ms: a speed of 16384 over 500 ms adds 8000, a
        // little under 8 pixels.
        m_ptPos.x += (m_ptVelocity.x * e) >> 10;
        m_ptPos.y += (m_ptVelocity.y * e) >> 10;
        PlaceCentre(CNPOINT((m_ptPos.x >> 10) + offsetX, (m_ptPos.y >> 10) + offsetY));
        m_Sprite.SetVisible(1);
    }
    const int32_t now = static_cast<int32_t>(m_pOwner != nullptr ? m_pOwner->uiGetFrameTime() : uiOSGetTimeMs32());
    // Setting the quiet time to 0 also holds back the clouds that come later in this update, since
    // the manager adds the elapsed time only after all of them have run.
    if (m_nState == IDLE && started < 8 && m_pOwner != nullptr && m_pOwner->nGetQuietTime() > 10000) {
        // Comparing the draw with the elapsed time makes a start likelier in a longer frame, so
        // the rate hardly depends on the frame rate.
        if (nRand(39999, now, m_nIdentity, started, 0) < e) {
            m_pOwner->SetQuietTime(0);
            FadeIn(now, started);
            ++started;
        }
    }
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    // The bounds are scaled to the units of m_ptPos. On a 1280 x 720 screen the cloud may leave
    // once x is beyond 1200 pixels or y is above 11.
    if (m_nState == DRIFT && nRand(39999, now, m_nIdentity, started, 0) < e &&
        (m_ptPos.x > (screen.x * 15 / 16) * 1024 || m_ptPos.y < (screen.y / 64) * 1024)) {
        m_nState = LEAVING;
    }
    if (m_nState == LEAVING && nRand(39999, now, m_nIdentity, started, 0) < e) {
        FadeOut();
    }
}

void CCloudObj::FadeIn(int32_t now, int32_t started)
{
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    const int32_t w = screen.x;
    const int32_t h = screen.y;
    int32_t x0 = 0;
    int32_t y0 = 0;
    if (m_eType == CLOUD_TITLE) {
        x0 = nRand(w / 16, now, started, 0, 0);
        y0 = (4 * h) / 5 + nRand(h / 5, now, started, 0, 0);
    } else {
        // The lane picks one of two starting areas. On a 1280 x 720 screen lane 0 starts near the
        // left edge just above y 360, lane 1 right of x 640 just above y 900, which is below the
        // screen.
        const int32_t lane = nRand(2, now, started, 0, 0);
        x0 = nRand(w / 16, now, started, 0, 0) + (lane * w) / 2;
        y0 = h / 2 - nRand(h / 16, now, started, 0, 0) + (3 * lane * h) / 4;
    }
    CQuorSurface* picture =
        m_pOwner != nullptr ? m_pOwner->pcGetSurface(m_eType == CLOUD_SHADOW ? CLOUD_SURFACE_SHADOW : CLOUD_SURFACE_CLOUD) : nullptr;
    const int32_t pw = picture != nullptr ? picture->nGetWidth() : 0;
    const int32_t ph = picture != nullptr ? picture->nGetHeight() : 0;
    m_nFadeTime = 0;
    m_nState = FADE_IN;
    // The position left by the last crossing keys these draws, so they must come before m_ptPos is
    // overwritten.
    const int32_t vx = 256 + nRand(128, now, m_ptPos.x, m_ptPos.y, started);
    const int32_t vy = m_eType == CLOUD_TITLE ? 0 : -(48 + nRand(64, now, m_ptPos.y, m_ptPos.x, started));
    const int32_t speed = 16384 + nRand(m_eType == CLOUD_FORCE_MAP ? 4096 : 8192, now, vx + vy, started, 0);
    const int32_t length = quorfunc::SqrtI(vx * vx + vy * vy);
    // Scales the direction to the drawn speed. With vx 256, vy 0 and speed 16384 the length is 256
    // and the velocity (16384, 0). As vx starts from 256, the length is not zero.
    m_ptVelocity = CNPOINT(vx * speed / length, vy * speed / length);
    m_ptPos = CNPOINT((x0 - pw / 2) * 1024, (y0 - ph / 2) * 1024);
    if (picture != nullptr) {
        m_Sprite.SetSurface(picture);
        m_Sprite.SetSrcRegion(CREGION(0, 0, pw, ph));
    }
    m_Sprite.SetAreaSize(static_cast<int32_t>(static_cast<float>(pw) * 1.5f), ph);
}

void CCloudObj::UpdateAsShadow(const CCloudObj* cloud, int32_t offsetX, int32_t offsetY)
{
    if (cloud == nullptr) {
        return;
    }
    m_byAlpha = cloud->m_byAlpha;
    m_Sprite.SetAlpha(m_byAlpha);
    // Stores the cloud's own position; the shift of the shadow is applied only when the sprite is
    // placed.
    m_ptPos = cloud->m_ptPos;
    m_nState = cloud->m_nState;
    if (m_nState == IDLE) {
        m_Sprite.SetVisible(0);
        return;
    }
    PlaceCentre(CNPOINT((cloud->m_ptPos.x >> 10) + offsetX - 200, (cloud->m_ptPos.y >> 10) + offsetY + 150));
    m_Sprite.SetVisible(1);
    const int32_t pw = m_pOwner != nullptr ? m_pOwner->pcGetSurface(CLOUD_SURFACE_SHADOW)->nGetWidth() : 0;
    const int32_t ph = m_pOwner != nullptr ? m_pOwner->pcGetSurface(CLOUD_SURFACE_SHADOW)->nGetHeight() : 0;
    m_Sprite.SetAreaSize(static_cast<int32_t>(static_cast<float>(pw) * 1.5f), ph);
}
