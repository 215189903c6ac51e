// Banner flags: waving flags drawn as animated sprites. The battle's manager builds up to 40 flags,
// each a flag cloth recoloured in a force's colours with an emblem character warped onto it through a
// UV sheet, in one of three designs, each with its own facing, place, alpha, depth and clock; the
// city view's manager shows up to 12 identical flags of one texture tinted in one force colour.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"

enum EZoomLevel : int32_t;
#include "ui/framework/quor_anime.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"

class CUnitSrc;
enum EForceColor : int32_t;
enum EPerson : int32_t;

// A colour 0xAARRGGBB.
struct SColor_BE {
    uint32_t dwColour;
    constexpr uint8_t byA() const { return static_cast<uint8_t>(dwColour >> 24); }
    constexpr uint8_t byR() const { return static_cast<uint8_t>(dwColour >> 16); }
    constexpr uint8_t byG() const { return static_cast<uint8_t>(dwColour >> 8); }
    constexpr uint8_t byB() const { return static_cast<uint8_t>(dwColour); }
};

// The force colours: per colour the cloth colour, the emblem colour and a light variant; a colour
// outside the table takes colour 0's.
inline constexpr int32_t kForceColourCount = 66;
struct SForceColour {
    SColor_BE cloth;
    SColor_BE emblem;
    SColor_BE light;
};
SForceColour sGetForceColour(int32_t colour);
// A colour word (one byte per channel, 0-255) brought to a sprite's colour scale, 0-64 per channel
// (truncated): the tint of a force-colour chip or icon drawn white.
uint32_t dwOnSpriteScale(uint32_t word);

namespace flag_colour {

// The place in the 60 x 60 emblem image a UV pixel (bytes R, G, B, A) points at.
CNPOINT ptUv(const uint8_t* uv);
// One flag pixel (bytes R, G, B, A) recoloured: only a pixel whose G byte is 0x20 changes; its B byte
// is the shade of the cloth colour, blended towards the emblem colour by the emblem's alpha; alpha
// kept.
void Recolour(uint8_t* flag, uint8_t emblemAlpha, SColor_BE cloth, SColor_BE emblem);
// One simple-flag pixel tinted: a pixel whose G byte exceeds twice its R byte takes its grey level
// half-way into the cloth colour; alpha kept.
void Tint(uint8_t* pixel, SColor_BE cloth);
// The emblem text: at most the first three bytes of text, cut at a character boundary, terminated.
void CutEmblem(const char* text, char (&out)[4]);

}  // namespace flag_colour

class CFlagsManager {
public:
    static constexpr int32_t kFlags = 40;
    static constexpr int32_t kDesigns = 3;
    static constexpr uint32_t kSheetArchive = 232;
    static constexpr uint32_t kFirstAnimation = 229;
    static constexpr int32_t kAngles = 12;
    static constexpr uint32_t kPumpMs = 200;

    struct SFlagInfo {
        SColor_BE cloth;
        SColor_BE emblem;
        int32_t nDesign;
        char szText[4];
    };

    CFlagsManager() = default;
    ~CFlagsManager() { Destroy(); }
    CFlagsManager(const CFlagsManager&) = delete;
    CFlagsManager& operator=(const CFlagsManager&) = delete;

    // count flags (at most 40) from the records (an array of 40); keep serves the flags' pictures and
    // animations, scratch the sheets and images of the build. False when the sheet archive cannot be
    // read or is empty, or a flag's picture cannot be made (a design the sheets do not hold, a UV sheet
    // smaller than its cloth): the flags built before stay.
    bool Create(int32_t zoomMode, const SFlagInfo* infos, int32_t count, uint32_t priority,
                ovra::IMemoryAllocator* keep, ovra::IMemoryAllocator* scratch);
    // From the battle's unit sources and their force colours: design 0, the family name's first
    // character.
    bool Create(int32_t zoomMode, const CUnitSrc* units, const EForceColor* colours, int32_t count, uint32_t priority,
                ovra::IMemoryAllocator* keep, ovra::IMemoryAllocator* scratch);
    // From officers: their force's colours (colour 0 without a force), design 0 for a sovereign and 1
    // for others.
    bool Create(int32_t zoomMode, const EPerson* officers, int32_t count, uint32_t priority,
                ovra::IMemoryAllocator* keep, ovra::IMemoryAllocator* scratch);
    void Destroy();

    // The animation column of a facing 0-11: (direction + 6) mod 12; other directions are ignored.
    void SetAngle(uint32_t flag, uint32_t direction);
    void SetPos(uint32_t flag, int32_t x, int32_t y);
    // The flag's clock moved on (back to 0 at the animation's end) and its frame shown.
    void Update(uint32_t flag, int32_t elapsed);
    void UpdateAll(int32_t elapsed);
    void SetAlpha(uint32_t flag, uint8_t alpha);
    void SetZ(uint32_t flag, uint32_t z);
    void SetVisible(uint32_t flag, int32_t visible);
    // The battle's zoom changes leave the flags as they are.
    void ChangeZoom(int32_t /*level*/) {}
    // Makes the flags' sprites as the build does, with the battle map's scale applied whatever the
    // zoom mode (nothing calls it: ChangeZoom keeps the sprites).
    void CreateSprites(EZoomLevel level);

    int32_t nGetCount() const { return m_nCount; }
    int32_t nGetAngle(uint32_t flag) const { return flag < kFlags ? m_aState[flag].nAngle : -1; }
    uint32_t uiGetClock(uint32_t flag) const { return flag < kFlags ? m_aState[flag].uiClock : 0; }
    const CQuorSprite* pGetSprite(uint32_t flag) const { return flag < kFlags ? &m_aSprites[flag] : nullptr; }
    CQuorSurface* pGetSurface(uint32_t flag) { return flag < kFlags ? &m_aSurfaces[flag] : nullptr; }
    const CQuorAnime& GetAnime(int32_t design) const { return m_aAnime[design]; }

private:
    struct SState {
        int32_t nDesign;
        int32_t nAngle;
        uint32_t uiClock;
        int32_t nX;
        int32_t nY;
    };

    bool CreateSurfaces(int32_t i, const SFlagInfo& info, CQuorSurface* sheets, uint32_t sheetCount,
                        ovra::IMemoryAllocator* scratch);
    // The sprites of the flags, their areas the surfaces' sizes times scale.
    void CreateSprites(float scale);
    // The frame of the flag now: its rectangle and draw offset; false without one.
    bool bFrame(uint32_t flag, CREGION& region, CNPOINT& offset) const;
    void StepClock(uint32_t flag, int32_t elapsed);

    CQuorSurface m_aSurfaces[kFlags];
    CQuorSprite m_aSprites[kFlags];
    CQuorAnime m_aAnime[kDesigns];
    SState m_aState[kFlags] = {};
    int32_t m_nCount = 0;
    uint32_t m_uiPriority = 0;
    int32_t m_nZoomMode = -1;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
};

class CSimpleFlagManager {
public:
    static constexpr int32_t kFlags = 12;
    static constexpr uint32_t kTexture = 536;
    static constexpr uint32_t kAnimation = 229;

    CSimpleFlagManager() = default;
    ~CSimpleFlagManager() { Destroy(); }
    CSimpleFlagManager(const CSimpleFlagManager&) = delete;
    CSimpleFlagManager& operator=(const CSimpleFlagManager&) = delete;

    // count flags (at most 12) facing angle, the texture tinted in the colour's cloth colour, scaled.
    // True.
    bool Create(uint32_t count, int32_t angle, uint32_t priority, EForceColor colour, float scale,
                ovra::IMemoryAllocator* allocator);
    void SetPos(uint32_t flag, int32_t x, int32_t y);
    void UpdateAll(int32_t elapsed);
    void SetZ(uint32_t flag, uint32_t z);
    void Destroy();

    int32_t nGetCount() const { return m_nCount; }
    const CQuorSprite* pGetSprite(uint32_t flag) const { return flag < kFlags ? &m_aSprites[flag] : nullptr; }
    CQuorSurface* pGetSurface() { return &m_Surface; }

private:
    void Place(uint32_t flag, bool source);

    CQuorSurface m_Surface;
    CQuorSprite m_aSprites[kFlags];
    CQuorAnime m_Anime;
    struct SState {
        int32_t nAngle;
        uint32_t uiClock;
        int32_t nX;
        int32_t nY;
    } m_aState[kFlags] = {};
    int32_t m_nCount = 0;
    uint32_t m_uiPriority = 0;
    float m_fScale = 1.0f;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
};
