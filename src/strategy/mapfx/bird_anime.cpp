// The bird's sprite: its frames from the bird sheet, its period and its placement.
#include "strategy/mapfx/bird_anime.h"

#include "ui/framework/quor_surface.h"

// Animates a sprite from a sheet of equal frames: binding first, then activation, then one update
// per frame that turns a running timer into a source rectangle. The period is worked out only when
// activation brings a configuration at another address than the bound one, and until then updates
// return -1. Deactivating keeps the sprite registered for the next activation, while destroying
// unbinds everything so that creation can succeed again.
bool CBirdAnime::bCreate(CQuorSurface* sheet, SEffectConfigOld* config)
{
    if (m_pSurface != nullptr || m_pConfig != nullptr || sheet == nullptr || config == nullptr) {
        return false;
    }
    m_pConfig = config;
    m_pSurface = sheet;
    if (!m_Sprite.bCreate(sheet, kPriority, nullptr, static_cast<DRAW_TYPE>(2))) {
        return false;
    }
    m_Sprite.SetAreaSize(config->nWidth, config->nHeight);
    m_Sprite.SetSrcRegion(CREGION(0, 0, config->nWidth, config->nHeight));
    m_Sprite.SetVisible(0);
    m_Sprite.bAddToManager();
    m_isActive = 0;
    return true;
}

bool CBirdAnime::bActive(CQuorSurface* sheet, SEffectConfigOld* config, EEffect effect, int32_t start, int32_t phase)
{
    if (m_pSurface == nullptr || m_pConfig == nullptr) {
        return false;
    }
    if (sheet != m_pSurface && sheet != nullptr) {
        m_pSurface = sheet;
        m_Sprite.SetSurface(sheet);
    }
    if (config != m_pConfig && config != nullptr) {
        m_pConfig = config;
        m_Sprite.SetAreaSize(config->nWidth, config->nHeight);
        m_Sprite.SetSrcRegion(CREGION(0, 0, config->nWidth, config->nHeight));
        if (config->nRate != 0) {
            // Ticks for one pass through the frames, cut to a whole number: 8 frames at rate 120
            // give 8000 / 120, so 66.
            m_nPeriod = static_cast<int32_t>(static_cast<float>(config->nFrameNum * 1000) / static_cast<float>(config->nRate));
        }
    }
    // Without start only the sheet and configuration change; timer, effect and visibility stay as
    // they were.
    if (start == 0) {
        return true;
    }
    m_nTimer = phase;
    m_eEffect = effect;
    m_isActive = 1;
    m_Sprite.SetVisible(1);
    return true;
}

int32_t CBirdAnime::Update(int32_t ticks, const CNPOINT& step, const CNPOINT& sourceOrigin)
{
    // A zero period or a zero frame count per row would be a divisor below.
    if (m_isActive == 0 || m_nPeriod == 0 || m_pConfig == nullptr || m_pConfig->nPerRow == 0) {
        return -1;
    }
    m_nTimer += ticks;
    if (m_nTimer >= m_nPeriod) {
        m_nTimer -= m_nPeriod;
    }
    const CREGION& area = m_Sprite.rcGetArea();
    const CNPOINT pos(m_ptCentre.x - step.x, m_ptCentre.y - step.y);
    if (area.x != pos.x || area.y != pos.y) {
        m_Sprite.SetAreaPos(pos);
    }
    if (area.width != m_pConfig->nWidth || area.height != m_pConfig->nHeight) {
        m_Sprite.SetAreaSize(m_pConfig->nWidth, m_pConfig->nHeight);
    }
    // With 8 frames and a period of 66, timer 33 gives frame 4 and timer 65 gives frame 7.
    const int32_t frame = static_cast<int32_t>(static_cast<float>(m_pConfig->nFrameNum) * static_cast<float>(m_nTimer) /
                                               static_cast<float>(m_nPeriod));
    const int32_t row = frame / m_pConfig->nPerRow;
    const int32_t column = frame - row * m_pConfig->nPerRow;
    const CREGION source(column * m_pConfig->nWidth + sourceOrigin.x, row * m_pConfig->nHeight + sourceOrigin.y,
                         m_pConfig->nWidth, m_pConfig->nHeight);
    if (!(m_Sprite.rcGetSrcRegion() == source)) {
        m_Sprite.SetSrcRegion(source);
    }
    return frame;
}

void CBirdAnime::Inactive()
{
    m_isActive = 0;
    m_Sprite.SetVisible(0);
}

void CBirdAnime::Destroy()
{
    m_isActive = 0;
    // The destructor calls this again after an explicit call, so an already destroyed sprite has
    // to be skipped.
    if (m_Sprite.isCreated()) {
        m_Sprite.SetVisible(0);
        m_Sprite.bRemoveFromManager();
        m_Sprite.Destroy();
    }
    m_pSurface = nullptr;
    m_pConfig = nullptr;
}
