// The battle map manager: the battle map over the screen extent and the program-wide cell-depth table
// of the current map (least form until the subsystem exists: made at start-up, its construction and
// the calls start-up and shutdown make recorded).
#pragma once

#include <cstdint>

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
    // The current map scale (1.0 until zoom levels change it), read by the stencil pass.
    float fGetMapScale() const { return m_fMapScale; }
    void SetMapScale(float scale) { m_fMapScale = scale; }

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

private:
    int32_t m_nScreenWidth = 0;
    int32_t m_nScreenHeight = 0;
    float m_fMapScale = 1.0f;
};

// The one battle map manager of the program, made by start-up; null until then.
extern CBtlMapManager* g_pBtlMapManager;
