// The march animation on the strategy map: one unit figure in the attacking force's colour walking
// from the army's city to its target on the force map, fading in and out, with a marching sound.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "gamedata/data_index.h"
#include "ui/framework/view.h"

class CTacMainBase;
class CQuorAnime;
class CQuorSprite;
class CQuorSurface;
struct SColor;
namespace ovra {
class IMemoryAllocator;
}

// Plays the march of troops from city from to city to on the force map as a modal loop of about two
// seconds, and destroys the effect again (also when it could not be made). Recorded ("doTacInvasion":
// from, to).
void doTacInvasion(ovra::IMemoryAllocator* allocator, CTacMainBase* screen, ECity from, ECity to);

// The march animation's effect: a full-screen view owning one sprite, into whose surface the unit's
// frame is recoloured every frame.
class CTacInvasionEff : public CView {
public:
    static constexpr int32_t kDurationMs = 2000;
    static constexpr int32_t kFastForward = 3;
    static constexpr uint32_t kAnimeRow = 2;
    static constexpr int32_t kSoundEffect = 179;
    static constexpr uint32_t kPriority = 65535;

    CTacInvasionEff();
    ~CTacInvasionEff() override;
    CTacInvasionEff(const CTacInvasionEff&) = delete;
    CTacInvasionEff& operator=(const CTacInvasionEff&) = delete;

    // The view over the screen, the sprite over a surface the unit pictures' size, the managers and
    // the tint of the from city's force; false when a surface or sprite cannot be made, the managers
    // refuse the view or the from city does not exist.
    bool bCreate(ovra::IMemoryAllocator* allocator, CField* parent, ECity from, ECity to);
    // One frame (the sound started at the first); false once the animation has ended (time up or
    // the cancel button), the sound then stopped.
    bool bUpdate();
    // Out of the managers, the sprite and its surface given back, the view destroyed.
    void Destroy() override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void InitParam();

    // The animation column 0..11 of a move vector (screen y grows downward): 0 steeply down-right,
    // 2 and 3 to the right, 5 steeply up-right, 6 steeply up-left, 8 and 9 to the left, 11 steeply
    // down-left; a vertical vector gives 6 upward, else 0.
    static int32_t GetAnimeDirFromVec2D(const CNPOINT& v);
    // Copies srcRect of src into dstRect of dst (nearest sampling), recolouring the key pixels (B, G
    // and R each within its inclusive range) to the tint scaled by their brightness against the
    // brightest key pixel sampled; every other pixel is copied as it is. Nothing when a surface has
    // no pixels to lock or a rectangle is empty or reaches outside its surface.
    static void CopySurfaceWithColorReplace(CQuorSurface* dst, CREGION dstRect, CQuorSurface* src,
                                            const CREGION& srcRect, const SColor& tint, uint8_t bLo, uint8_t bHi,
                                            uint8_t gLo, uint8_t gHi, uint8_t rLo, uint8_t rHi);

    // ---- what tests read ----
    CQuorSprite* pcGetSprite() const { return m_pSprite; }
    int32_t nGetElapsed() const { return m_nElapsed; }
    int32_t nGetSoundHandle() const { return m_nSoundHandle; }
    const CNPOINT& ptGetPosition() const { return m_ptPosition; }
    // The tint as 0xRRGGBBAA, and whether the figure is recoloured at all.
    uint32_t dwGetTint() const;
    bool isTinted() const { return m_bTinted; }

private:
    void DrawFrame();

    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CQuorSurface* m_pUnitSurface = nullptr;
    CQuorAnime* m_pUnitAnime = nullptr;
    CQuorSprite* m_pSprite = nullptr;
    CQuorSurface* m_pSpriteSurface = nullptr;
    ECity m_eFrom = static_cast<ECity>(-1);
    ECity m_eTo = static_cast<ECity>(-1);
    uint8_t m_abyTint[4] = {255, 255, 255, 255};  // R, G, B, A
    bool m_bTinted = true;
    uint32_t m_uiStartTime = 0;
    uint32_t m_uiLastTime = 0;
    int32_t m_nElapsed = 0;
    CNPOINT m_ptPosition{0, 0};
    int32_t m_nSoundHandle = -1;
};
