// The battle map manager: the battle map over the screen extent and the program-wide cell-depth table
// of the current map (least form until the subsystem exists: made at start-up, its construction and
// the calls start-up and shutdown make recorded).
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"

// Zoom level of the battle map, 0 (nearest, the full bitmap) to 10 (farthest).
enum EZoomLevel : int32_t {};
// Zoom mode of the map bitmap size queries: 0 the full size, others the current zoomed size.
enum EZoomMode : int32_t {};

class CBtlMapManager {
public:
    // A map is 256 x 256 cells; the depth table holds one value per cell, index x + 256 y.
    static constexpr int32_t kCellSide = 256;
    static constexpr int32_t kCellDepthNum = kCellSide * kCellSide;

    // Recorded: "CBtlMapManager::CBtlMapManager".
    CBtlMapManager();

    // Prepares the map for a screen of width x height (recorded: "CBtlMapManager::Init": width,
    // height); the extent is kept.
    void Init(int32_t width, int32_t height);
    // Ends what Init prepared (recorded: "CBtlMapManager::Term"); the extent becomes 0 x 0.
    void Term();
    int32_t nGetScreenWidth() const { return m_nScreenWidth; }
    int32_t nGetScreenHeight() const { return m_nScreenHeight; }

    // Reads map's cell-depth file into the depth table; false when the file cannot be opened. Least
    // form until battle maps are read: recorded ("CBtlMapManager::LoadCellDepth": map, mode); no file
    // is opened, the table keeps what it holds and the answer is false.
    static bool LoadCellDepth(uint32_t map, int32_t mode);
    // The depth table of the current map (zero until a map's depths are read).
    static int32_t (&GetCellDepthTable())[kCellDepthNum];
    // The table index of cell (x, y): each coordinate lowered to at most 256 (not 255), then
    // x + 256 y; 0 when that lies outside 0..65,535.
    static int32_t nGetCellDepthIndex(int32_t x, int32_t y);
    // The depth value of cell (x, y) at that index.
    static int32_t nGetCellDepth(int32_t x, int32_t y);

    // ---- the map's zoom as the effects read it (least form until battle maps exist) ----
    // Full bitmap size of a battle stage.
    static constexpr int32_t kFullBmpWidth = 3072;
    static constexpr int32_t kFullBmpHeight = 2688;
    // Stage ids from 50 on are city maps.
    static constexpr uint32_t kFirstCityStage = 50;
    static bool bCityMapStageID(uint32_t stage) { return stage >= kFirstCityStage; }
    // The bitmap width and height at zoom level L: trunc(1,280 L / 10) + trunc((30,720 - 3,072 L) / 10)
    // and trunc(1,120 L / 10) + trunc((26,880 - 2,688 L) / 10).
    static int32_t nBmpWidthAtLevel(int32_t level);
    static int32_t nBmpHeightAtLevel(int32_t level);

    // The stage shown (a battle stage below 50, a city map from 50) and, for a city map, its reference
    // size; set by the battle when it loads its map.
    void SetStage(uint32_t stage, int32_t referenceWidth, int32_t referenceHeight);
    uint32_t uiGetStage() const { return m_uiStage; }
    // The bitmap size at the current zoom level.
    int32_t GetBfiledMapSCx() const { return m_nBmpWidth; }
    int32_t GetBfiledMapSCy() const { return m_nBmpHeight; }
    // The bitmap size for a zoom mode: on a battle stage the full size for mode 0 and the current one
    // otherwise; on a city map a size derived from the reference size and the screen's shape.
    int32_t GetCxMapBmp2(EZoomMode mode) const;
    int32_t GetCyMapBmp2(EZoomMode mode) const;
    // (bitmap width / 3,072 + 1) x 0.5: effects shrink half as much as the map.
    float fGetEffectScale() const { return m_fEffectScale; }
    // The current map scale (bitmap width / 3,072).
    float fGetMapScale() const { return m_fMapScale; }
    // The negated scroll position of the bitmap: screen position = bitmap position + offset.
    const CNPOINT& ptGetScreenOffset() const { return m_ptScreenOffset; }
    void SetScreenOffset(const CNPOINT& offset) { m_ptScreenOffset = offset; }
    // Nothing on a city map; otherwise the bitmap size, the scales and the offset for the new level,
    // keeping the point at the screen's centre where it was on the map.
    void ChangeZoom(EZoomLevel oldLevel, EZoomLevel newLevel);

private:
    int32_t m_nScreenWidth = 0;
    int32_t m_nScreenHeight = 0;
    uint32_t m_uiStage = 0;
    int32_t m_nReferenceWidth = 0;
    int32_t m_nReferenceHeight = 0;
    int32_t m_nBmpWidth = kFullBmpWidth;
    int32_t m_nBmpHeight = kFullBmpHeight;
    float m_fMapScale = 1.0f;
    float m_fEffectScale = 1.0f;
    CNPOINT m_ptScreenOffset;
};

// The one battle map manager of the program, made by start-up; null until then.
extern CBtlMapManager* g_pBtlMapManager;
