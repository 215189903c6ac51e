// The flare: one square picture drawn through four corner points that turn slowly around a centre,
// its colour dimmed and brightened over a five-second cycle; it owns its picture and sprite.
#pragma once

#include <cstdint>

#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"

class CFlareEffect {
public:
    // The archive of the flare picture.
    static constexpr uint32_t kPictureArchive = 517;
    // The pulse: a cycle of 5,000 ms, darkest (half the base colour) at 2,500.
    static constexpr uint32_t kCycleMs = 5000;
    static constexpr uint32_t kHalfCycleMs = 2500;

    // Angle, radius, centre, colour and time 0; an empty picture and sprite.
    CFlareEffect();
    // Destroys sprite and picture.
    ~CFlareEffect();
    CFlareEffect(const CFlareEffect&) = delete;
    CFlareEffect& operator=(const CFlareEffect&) = delete;

    // Loads the picture from its archive (an archive that cannot be opened leaves it without image and
    // the sprite draws nothing), makes the sprite at the priority over the whole picture with draw
    // type 2 and the colour, registers it with the active sprite screen, shows it and draws it through
    // its corner points. True; the last argument is not used.
    bool bCreate(uint32_t priority, int32_t centreX, int32_t centreY, uint32_t colour, int32_t unused);
    // One step: the angle turns by pi / 3,600 (back to 0.0 past a full turn), the pulse advances by
    // elapsedMs, the colour and the corners around the centre moved by the offset are set.
    void Update(int32_t offsetX, int32_t offsetY, uint32_t elapsedMs);
    // Takes the sprite out of its manager, destroys it and the picture.
    void Destroy();

    float fGetAngle() const { return m_fAngle; }
    float fGetRadius() const { return m_fRadius; }
    uint32_t uiGetTime() const { return m_uiTime; }
    const CQuorSprite& rGetSprite() const { return m_Sprite; }
    const CQuorSurface& rGetPicture() const { return m_Picture; }

private:
    float m_fAngle;
    CQuorSurface m_Picture;
    CQuorSprite m_Sprite;
    int32_t m_nCentreX;
    int32_t m_nCentreY;
    float m_fRadius;
    uint32_t m_dwColour;
    uint32_t m_uiTime;
};
