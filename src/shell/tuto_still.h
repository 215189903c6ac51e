// The tutorial still viewer: a 532 x 400 picture shown beside a tutorial line's portrait, faded in
// and out over 500 ms. It loads the picture of a still id (its resource by the 66-entry table) into
// a block of the work heap, makes its texture, shows it on a sprite, and gives everything back when
// it is closed or replaced.
#pragma once

#include <cstdint>

#include "text/mes_win.h"
#include "ui/framework/quor_sprite.h"

class CQuorSurface;

// A tutorial still picture, 0..65.
enum eTUTOSTILL : int32_t {};
// Where a still stands: 0 or 1.
enum E_PUT_POS : int32_t {};

class CTutoStill {
public:
    static constexpr int32_t kStillNum = 66;
    static constexpr int32_t kPutPosNum = 2;
    // The fades' length, and the colour component the still is shown at.
    static constexpr int32_t kFadeMs = 500;
    static constexpr int32_t kFullAlpha = 64;
    static constexpr uint32_t kSpritePriority = 0x10000FFF;
    // The portrait placement whose corner the still's placements are relative to.
    static constexpr E_BUSTUP_POS kPortraitPos = BUSTUP_POS_LEFT;

    // The resource of still id; 0xFFFFFFFF outside 0..65.
    static uint32_t uiGetResource(int32_t id);
    // The fades' alpha t milliseconds after their start (t cut to 0..500): quadratic, in from 0 to
    // 64, out from 64 to 0.
    static int32_t nFadeInAlpha(int32_t ms);
    static int32_t nFadeOutAlpha(int32_t ms);
    // The region of placement pos (0 or 1) before the portrait offset (the corner of the message
    // window's portrait at placement 1).
    static void GetPutRegion(int32_t pos, int32_t& x, int32_t& y, int32_t& width, int32_t& height);

    CTutoStill() = default;
    // A still shown goes at once, without a fade.
    ~CTutoStill();
    CTutoStill(const CTutoStill&) = delete;
    CTutoStill& operator=(const CTutoStill&) = delete;

    // Closes a still shown (with its fade-out), then shows still id at placement pos with a fade-in.
    // Nothing is shown for an id of 66 or more, a placement of 2 or more, no load buffer in the work
    // heap (written to the error log), a resource that does not load, or a picture that does not
    // make a texture.
    void Show(eTUTOSTILL id, E_PUT_POS pos);
    // Fades the still out and releases it; nothing when none is shown.
    void Close();
    bool isShow() const { return m_Sprite.isInManager(); }
    const CQuorSprite& GetSprite() const { return m_Sprite; }

    // ---- what callers asked of it, for tests ----
    uint32_t uiGetShowCount() const { return m_uiShowCount; }
    uint32_t uiGetCloseCount() const { return m_uiCloseCount; }
    eTUTOSTILL eGetLastStill() const { return m_eLastStill; }
    E_PUT_POS eGetLastPos() const { return m_eLastPos; }

private:
    // Loads the picture of resource into a texture; false, nothing held, when it cannot.
    bool bLoadPicture(uint32_t resource);
    // The fade: alpha by the milliseconds since its start, one frame a step, then the end value and
    // one more frame.
    void Fade(bool bIn);
    void CloseNow(bool bFade);
    void Release();

    CQuorSurface* m_pSurfaces = nullptr;
    uint32_t m_uiSurfaceCount = 0;
    CQuorSprite m_Sprite;
    uint32_t m_uiShowCount = 0;
    uint32_t m_uiCloseCount = 0;
    eTUTOSTILL m_eLastStill = static_cast<eTUTOSTILL>(-1);
    E_PUT_POS m_eLastPos = static_cast<E_PUT_POS>(-1);
};
