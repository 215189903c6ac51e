// The battle mini-map: a 192 x 192 overview of the battle field recomposed every frame (the stage's
// mini-map picture, the headquarters and forts as coloured icons, the fort-jump highlight, a dot per
// visible unit, the flares of units just focused, the headquarters alerts and the camera's view frame),
// and the conversions between its own coordinates and the battle's others.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/quor_sprite.h"

class CQuorSurface;
class CView;
namespace ovra {
class IMemoryAllocator;
}

class CBtlMiniMap {
public:
    static constexpr int32_t kSize = 192;
    static constexpr int32_t kFlareMax = 6;
    static constexpr int32_t kFlareFrames = 15;
    static constexpr uint32_t kAlertIdle = 3000;
    static constexpr int32_t kFortSlots = 6;
    static constexpr int32_t kHeadQuartersSlots = 2;

    CBtlMiniMap() = default;
    ~CBtlMiniMap();
    CBtlMiniMap(const CBtlMiniMap&) = delete;
    CBtlMiniMap& operator=(const CBtlMiniMap&) = delete;

    // The picture of the stage's mini-map file read and the parts fetched; the objects' places fixed.
    // False for a null allocator or a surface or sprite that cannot be made (a sprite without a sprite
    // screen to join is kept unshown). A stage without a mini-map
    // file (the city maps), or whose picture cannot be read or decoded, has an empty background.
    // With nobody watching the picture is read at the first Update instead.
    bool bCreate(uint32_t priority, CView* parent, ovra::IMemoryAllocator* allocator, const CNPOINT& position,
                 uint32_t stage, int32_t showViewFrame);
    void Destroy();
    bool isCreated() const { return m_pCanvas != nullptr; }
    // One frame's picture.
    void Update();

    // The alert of headquarters slot 0 or 1 (one already running is not restarted).
    void SetAlert(int32_t slot);
    void UpdateAlert(int32_t simple);
    uint32_t uiGetAlertTimer(int32_t slot) const { return slot >= 0 && slot < 2 ? m_auiAlertTimer[slot] : kAlertIdle; }
    // A unit flared (after the earlier flares are cleared when clearFirst is set); the animation restarts.
    void SetFlareUnitID(int32_t unit, int32_t clearFirst);
    void ClearFlareUnitID();
    int32_t nGetFlareCount() const { return m_nFlareCount; }
    int32_t nGetFlareUnit(int32_t i) const { return i >= 0 && i < kFlareMax ? m_anFlareUnit[i] : -1; }
    int32_t nGetFlareCounter() const { return m_nFlareCounter; }
    int32_t nGetHighlightCounter() const { return m_nHighlightCounter; }

    // Whether a screen point lies on the mini-map (bounds inclusive).
    bool bIsOverlap(const CNPOINT& point) const;
    // The conversions between map-bitmap, screen, mini-map and the screen over the mini-map.
    void MapBmpToMiniMap(CNPOINT& out, const CNPOINT& in) const;
    void ScreenToMiniMap(CNPOINT& out, const CNPOINT& in) const;
    void MiniMapToScreenOverlapMiniMap(CNPOINT& out, const CNPOINT& in) const;
    void ScreenOverlapMiniMapToMapBmp(CNPOINT& out, const CNPOINT& in) const;
    void ScreenOverlapMiniMapToMilliMeter(CNPOINT& out, const CNPOINT& in) const;
    // The camera scrolls to a touched point (nothing routes the pointer here).
    void OnMouseLeftDown(const CNPOINT& point);
    void OnMouseMove(const CNPOINT& point, int32_t held);
    void OnMouseLeftUp() {}

    const CREGION& rcGetArea() const { return m_rcArea; }
    void SetAreaPos(const CNPOINT& position);
    CQuorSprite& rGetSprite() { return m_Sprite; }
    CQuorSurface* pcGetCanvas() const { return m_pCanvas; }
    // The headquarters' and forts' places on the mini-map, fixed at creation.
    const CNPOINT& ptGetHeadQuartersPos(int32_t slot) const { return m_aptHeadQuarters[slot & 1]; }
    const CNPOINT& ptGetFortPos(int32_t slot) const { return m_aptFort[slot < 0 || slot >= kFortSlots ? 0 : slot]; }
    // What the last frame drew: unit dots, flares, and the view frame (left, top, right, bottom).
    int32_t nGetDotCount() const { return m_nDots; }
    int32_t nGetFlaresDrawn() const { return m_nFlaresDrawn; }
    const CREGION& rcGetViewFrame() const { return m_rcViewFrame; }
    int32_t isShowViewFrame() const { return m_nShowViewFrame; }
    int32_t nDragFollow = 0;

    // The view frame (left, top, right, bottom) for the map-bitmap points of the mini-map's corners, the
    // map's scroll origin and the view's size.
    static CREGION rcViewFrame(const CNPOINT& topLeft, const CNPOINT& bottomRight, const CNPOINT& origin,
                               const CNPOINT& view);
    // The mini-map picture file of a stage (0: none).
    static uint32_t uiGetMinimapFileID(uint32_t stage);

private:
    struct SPart {
        CQuorSurface* pSurface = nullptr;
        CREGION rcSource;
    };
    // Draws source offset of a part into the canvas at (position - hot spot, size).
    void DrawPart(const SPart& part, const CNPOINT& offset, const CNPOINT& size, const CNPOINT& at, uint32_t colour,
                  uint8_t alpha);
    void DrawObjects();
    void UpdateHighlight();
    void DrawHighlight();
    void DrawUnits();
    void DrawFlares();
    void DrawViewFrame();
    // The stage's picture into the background when it is still to be read (once).
    void DrawPendingPicture();
    // A battle position on the mini-map.
    CNPOINT ptMilliMeterToMiniMap(const CNPOINT& position) const;

    CView* m_pParent = nullptr;
    CREGION m_rcArea;
    SPart m_Icon;
    SPart m_Dot;
    SPart m_Corner;
    SPart m_Highlight;
    SPart m_Flare;
    SPart m_Alert;
    int32_t m_nHighlightCounter = -1;
    int32_t m_nEchoCounter = -1;
    int32_t m_nFlareCounter = -1;
    int32_t m_anFlareUnit[kFlareMax] = {-1, -1, -1, -1, -1, -1};
    int32_t m_nFlareCount = 0;
    CNPOINT m_aptHeadQuarters[kHeadQuartersSlots];
    CNPOINT m_aptFort[kFortSlots];
    CQuorSprite m_Sprite;
    CQuorSurface* m_pCanvas = nullptr;
    CQuorSurface* m_pBackground = nullptr;
    // The mini-map file whose picture the background still waits for (0: none).
    uint32_t m_uiPendingPicture = 0;
    uint32_t m_auiAlertTimer[2] = {kAlertIdle, kAlertIdle};
    CNPOINT m_aptAlert[2];
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    uint32_t m_uiStage = 0;
    int32_t m_nShowViewFrame = 0;
    // The attack pulse of the dots, advanced by the frames' time.
    int32_t m_nPulse = 0;
    int32_t m_nPulseRising = 1;
    int32_t m_nDots = 0;
    int32_t m_nFlaresDrawn = 0;
    CREGION m_rcViewFrame;
};
