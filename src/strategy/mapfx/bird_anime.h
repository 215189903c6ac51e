// One bird of the city view: a sprite that flaps its wings through the frames of the bird sheet,
// placed around its centre as it flies.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/effect_anime.h"
#include "ui/framework/quor_sprite.h"

class CQuorSurface;

// How a sheet animates: frame count, frame size, frames per row of the sheet, a value 1, the rate
// (frames per 1,000 ticks), a value 2.
struct SEffectConfigOld {
    int32_t nFrameNum;
    int32_t nWidth;
    int32_t nHeight;
    int32_t nPerRow;
    int32_t nReserved1;
    int32_t nRate;
    int32_t nReserved2;
};

class CBirdAnime {
public:
    static constexpr uint32_t kPriority = 512;

    CBirdAnime() = default;
    virtual ~CBirdAnime() { Destroy(); }
    CBirdAnime(const CBirdAnime&) = delete;
    CBirdAnime& operator=(const CBirdAnime&) = delete;

    // Binds sheet and configuration and makes the hidden, registered sprite of one frame's size;
    // false when either is bound already.
    bool bCreate(CQuorSurface* sheet, SEffectConfigOld* config);
    // Switches to a sheet and configuration; with start, begins at the phase and shows the sprite.
    // False without a sheet or configuration.
    bool bActive(CQuorSurface* sheet, SEffectConfigOld* config, EEffect effect, int32_t start, int32_t phase);
    // Advances by ticks and places the frame around the centre less step; the frame, or -1 when not
    // running.
    int32_t Update(int32_t ticks, const CNPOINT& step, const CNPOINT& sourceOrigin);
    // Not active, sprite hidden.
    void Inactive();
    // Out of the sprite manager, sprite destroyed, sheet and configuration forgotten.
    void Destroy();
    void SetCenterPos(const CNPOINT& centre) { m_ptCentre = centre; }

    bool isActive() const { return m_isActive != 0; }
    int32_t nGetTimer() const { return m_nTimer; }
    int32_t nGetPeriod() const { return m_nPeriod; }
    const CNPOINT& ptGetCenter() const { return m_ptCentre; }
    const CQuorSprite& rGetSprite() const { return m_Sprite; }

private:
    int32_t m_nTimer = 0;
    int32_t m_nPeriod = 0;
    CNPOINT m_ptCentre;
    int32_t m_isActive = 0;
    EEffect m_eEffect = EFFECT_NONE;
    CQuorSprite m_Sprite;
    CQuorSurface* m_pSurface = nullptr;
    SEffectConfigOld* m_pConfig = nullptr;
};
