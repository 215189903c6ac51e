// The battle map manager: the one object that knows which battle or city map is on show. It turns a
// stage id into its map and file ids, loads the stage's grid tables and pictures, draws the map
// through its part sprites, scrolls and zooms it, and converts between battle positions (metres and
// millimetres) and map-bitmap pixels.
#pragma once

#include <cstdint>

#include "battle/field/btl_map_grid.h"
#include "battle/field/btl_map_stage_ids.h"
#include "core/lowlib/geometry.h"
#include "gamedata/data_index.h"
#include "ui/framework/quor_sprite.h"

namespace ovra {
class CCafeTexContext;
class IMemoryAllocator;
}  // namespace ovra

// Zoom level of the battle camera, 0 (the full bitmap) to 10 (farthest).
enum EZoomLevel : int32_t {};
// Zoom mode of the map bitmap: 0 the full-size bitmap, 1 the bitmap at the scaled size.
enum EZoomMode : int32_t {};

class CBtlMapManager {
public:
    // The full-size map bitmap of a battle stage, and the size the position tables stand for.
    static constexpr int32_t kFullBmpWidth = 3072;
    static constexpr int32_t kFullBmpHeight = 2688;
    // Stage ids: battle stages 0..44, versus stages 45..49, city stages from 50.
    static constexpr uint32_t kFirstVsStage = btl_map_stage_ids::kFirstVsStage;
    static constexpr uint32_t kFirstCityStage = btl_map_stage_ids::kFirstCityStage;
    static constexpr uint32_t kBattleStageNum = btl_map_stage_ids::kBattleStageNum;
    static constexpr uint32_t kNoStage = 0xFFFFFFFFu;
    // The part sprites: 4 rows of 7 columns, row r and column c at index r x 7 + c.
    static constexpr int32_t kPartRows = 4;
    static constexpr int32_t kPartColumns = 7;
    static constexpr int32_t kPartNum = kPartRows * kPartColumns;
    static constexpr int32_t kPartSide = 256;
    // The draw priority of the map's sprites.
    static constexpr uint32_t kMapPriority = 16;
    // A city map is laid out for a map bitmap this wide.
    static constexpr int32_t kCityLayoutWidth = 2400;

    // No stage, scaled size 3,072 x 2,688, scales 1.0, visible.
    CBtlMapManager();
    ~CBtlMapManager();
    CBtlMapManager(const CBtlMapManager&) = delete;
    CBtlMapManager& operator=(const CBtlMapManager&) = delete;

    // Once at start-up with the display's size: no surfaces, screen offset, focus and zoom mode cleared,
    // visible.
    void Init(int32_t width, int32_t height);
    // At shutdown: the part sprites, the position texture and both surfaces go.
    void Term();
    int32_t nGetScreenWidth() const { return m_nScreenWidth; }
    int32_t nGetScreenHeight() const { return m_nScreenHeight; }

    // ---- stage ids and the stage's files ----
    static bool bCityMapStageID(uint32_t stage) { return btl_map_stage_ids::isCity(stage); }
    static bool bVSBtlMapStageID(uint32_t stage) { return btl_map_stage_ids::isVs(stage); }
    static bool bVSOrgBtlMapStageID(uint32_t stage) { return btl_map_stage_ids::isFirstVs(stage); }
    // The map of a battle or versus stage (0..49): the 45 battle stages share 27 maps, versus
    // stages 45..49 use maps 0..4. 0 for any other id.
    static uint32_t uiStageIDToMapID(uint32_t stage);
    // The battle's city: the first city (of 40, missing records skipped) whose first or second battle
    // stage is the stage; -1 when none is.
    static int32_t nGetCityOfStage(int32_t stage);
    // The city map (0..19) of a city stage: by the city (stage - 50) mod 40.
    static uint32_t uiCityMapIndex(uint32_t stage);
    // The resource ids of a stage's files (the season and zoom mode change none of them).
    static uint32_t GetBmpFileID(uint32_t stage, ESeason season);
    static uint32_t GetPositionFileID(uint32_t stage, ESeason season);  // 0 for a city stage: none
    static uint32_t GetDepthFileID(uint32_t stage, ESeason season, EZoomMode zoom);
    static uint32_t GetStageDataFileID(uint32_t stage);
    static uint32_t GetGridRenderdFileID(uint32_t stage, EGridType type);
    static uint32_t GetCellDepthFileID(uint32_t stage);
    static uint32_t GetBmp2WorldTblFileID(uint32_t stage);
    // The city maps' position offsets: x 12 for every map; y -24 for maps 0, 1, 3, 7, 9, 10, 12,
    // 17 and 19, else 0.
    static int32_t GetCityMapOffsetX(uint32_t cityMap);
    static int32_t GetCityMapOffsetY(uint32_t cityMap);
    // The battle stage of an attack from one city on another: the defender's invasion stage when
    // the attacker is one of its three invader cities, else its default stage; 0 when either city
    // is -1 or the defender has no record.
    static uint32_t GetBtlFieldStageID(ECity attacker, ECity defender);

    // ---- loading a stage ----
    // Loads a stage: the rendered grids, cell depths, bitmap-to-metre table and heights with square
    // attributes, in that order (the first that fails ends the load with false, leaving the ones
    // before it loaded); then, with withSurfaces, the map size, the pictures and the part sprites.
    // readMode goes unchanged to every resource read; the work allocator is not used.
    bool CreateStageData(EZoomMode zoom, uint32_t stage, ovra::IMemoryAllocator* surfaces,
                         ovra::IMemoryAllocator* work, int32_t withSurfaces, int32_t readMode);
    // Unloads the stage: the part sprites, the position texture and both surfaces go; no stage.
    // The grid tables keep what they hold.
    void DestroyStageData();
    // The map bitmap, the depth bitmap and (battle and versus stages) the position texture, each
    // through the work heap's largest block; a picture that cannot be had is left out. True.
    bool LoadSurface(uint32_t stage, ESeason season, ovra::IMemoryAllocator* allocator, int32_t readMode);
    bool LoadSurfaceForCity(uint32_t stage, ESeason season, ovra::IMemoryAllocator* allocator);
    // The part sprites of a battle or versus stage (one sprite over the whole map) or of a city stage
    // (256 x 256 tiles); false when a sprite cannot be made.
    bool CreateMapPartsSprites(EZoomMode zoom);
    bool CreateMapPartsSpritesForCity();
    void DestroyMapPartsSprites();
    // Stores the visible flag and shows or hides every part sprite in use.
    void SetVisibleNow(int32_t visible);

    // The stage the manager answers for (kNoStage when none is loaded). The stage load sets it;
    // SetStageID sets it alone, over tables a caller filled itself.
    uint32_t uiGetStageID() const { return m_uiStageID; }
    void SetStageID(uint32_t stage) { m_uiStageID = stage; }
    EZoomMode eGetZoomMode() const { return m_eZoomMode; }

    // ---- the grid files and their tables ----
    // Each reads its file of the stage into its table (btl_map_grid.h) and fails, keeping the
    // table, on a resource that cannot be had or is malformed or short.
    static bool LoadGridHeightData(uint32_t stage, int32_t readMode);
    // Battle and versus stages: three files, one per grid type; city stages: one file into plane 0,
    // copied to planes 1 and 2 and scaled to the screen width (against a 2,400-pixel layout).
    // The rendered positions, cell depths and bitmap-to-metre cells of a stage, held files passed.
    bool bLoadStageTables(uint32_t stage, int32_t readMode);
    bool LoadGridsRenderd(uint32_t stage, int32_t readMode);
    static bool LoadCellDepth(uint32_t stage, int32_t readMode);
    // Nothing is read for a city stage (true; the table keeps the previous stage's values).
    static bool LoadBMP2MeterTbl(uint32_t stage, int32_t readMode);
    // The rendered position of grid point (gx, gy) of a grid type: coordinates above 256 count as
    // 256, a negative one gives the first entry of plane 0. Raw, or for zoom mode 0, the table's
    // entry; else scaled by the program's map manager's field scale into one shared point, which
    // the next such call overwrites.
    static const CNPOINT* GetGridsRenderd(EZoomMode zoom, int32_t gx, int32_t gy, EGridType type, int32_t raw);
    // The cell-depth index of (x, y) with each coordinate lowered to at most 256 (not 255): x + 256 y,
    // 0 outside 0..65,535; and the depth there.
    static int32_t nGetCellDepthIndex(int32_t x, int32_t y);
    static int32_t nGetCellDepth(int32_t x, int32_t y);

    // ---- coordinates, scrolling and zoom ----
    // The scaled size at a zoom level: 128 L + (30,720 - 3,072 L) / 10 by 112 L + (26,880 - 2,688 L) / 10.
    static int32_t nBmpWidthAtLevel(int32_t level);
    static int32_t nBmpHeightAtLevel(int32_t level);
    // The triangle of a position in metres (clamped to 0..12,800 and written back): its corners A,
    // B, C (grid points), the weights u and v from A towards B and C, and the map-bitmap point.
    void MeterToMapBmpReady(CNPOINT* a, CNPOINT* b, CNPOINT* c, int32_t* u, int32_t* v, CNPOINT* metres,
                            CNPOINT* point, EZoomMode zoom, EGridType type) const;
    // The same from millimetres (clamped to 0..13,107,200), weights in millimetres.
    void MilliMeterToMapBmpReady(CNPOINT* a, CNPOINT* b, CNPOINT* c, int32_t* u, int32_t* v, CNPOINT* millimetres,
                                 CNPOINT* point, EZoomMode zoom, EGridType type) const;
    CNPOINT* MeterToMapBmp(EZoomMode zoom, CNPOINT* point, const CNPOINT& metres, EGridType type) const;
    // The map-bitmap point and the depth value interpolated from the cell depths of the triangle.
    void MeterToMapBmpWithZAlpha(EZoomMode zoom, CNPOINT* point, int32_t* depth, const CNPOINT& metres,
                                 EGridType type) const;
    void MilliMeterToMapBmpWithZAlpha(EZoomMode zoom, CNPOINT* point, int32_t* depth,
                                      const CNPOINT& millimetres) const;
    // The battle position in metres shown at a map-bitmap point (the bitmap-to-metre cell under it,
    // clamped to the table); 1.
    int32_t MapBmpToMeter(EZoomMode zoom, CNPOINT* metres, const CNPOINT& point) const;
    // The logical map-bitmap size for a zoom mode.
    int32_t GetCxMapBmp2(EZoomMode zoom) const;
    int32_t GetCyMapBmp2(EZoomMode zoom) const;
    int32_t GetBfiledMapSCx() const { return m_nScaledWidth; }
    int32_t GetBfiledMapSCy() const { return m_nScaledHeight; }
    // The scaled width / 3,072, and (that + 1) / 2: what soldiers, banners and effects scale by.
    float GetBfieldScale() const { return m_fFieldScale; }
    float fGetSpriteScale() const { return m_fSpriteScale; }
    // The map bitmap's size as set at the stage load and by ChangeZoom.
    int32_t nGetMapBmpWidth() const { return m_nMapBmpWidth; }
    int32_t nGetMapBmpHeight() const { return m_nMapBmpHeight; }
    // Added to a map-bitmap point to give its screen point.
    const CNPOINT& ptGetScreenOffset() const { return m_ptScreenOffset; }
    const CNPOINT& ptGetFocus() const { return m_ptFocus; }
    // Scrolls the map to a focus point in map-bitmap pixels of the current zoom.
    void Update(const CNPOINT& focus);
    // Rescales a battle or versus map from one zoom level to another, keeping the focus where it
    // was on the map; nothing on a city stage or without a stage.
    void ChangeZoom(EZoomLevel oldLevel, EZoomLevel newLevel);

    // ---- what the map draws with (null when not loaded) ----
    CQuorSurface* pGetMapBmp() const { return m_pMapBmp; }
    CQuorSurface* pGetDepthBmp() const { return m_pDepthBmp; }
    ovra::CCafeTexContext* pGetPositionTexture() const { return m_pPositionTexture; }
    CQuorSprite& rGetPartSprite(int32_t n) { return m_aPartSprites[n]; }
    int32_t nGetPartColumns() const { return m_nPartColumns; }
    int32_t nGetPartRows() const { return m_nPartRows; }
    int32_t isVisible() const { return m_nVisible; }

private:
    // The triangle rule of both units: the square (sx, sy), the offsets inside it against a side of
    // side units, and the attribute's diagonal.
    void PickTriangle(int32_t sx, int32_t sy, int32_t fx, int32_t fy, int32_t side, CNPOINT* a, CNPOINT* b,
                      CNPOINT* c, int32_t* u, int32_t* v) const;
    // The logical size along one side: on a battle stage the full or the scaled size by the zoom mode,
    // on a city stage the map bitmap's measure scaled to the city's logical layout.
    int32_t nLogicalSide(EZoomMode zoom, int32_t full, int32_t scaled, int32_t cityLogical) const;
    // The rendered position of a grid point for the zoom mode, raw on a city stage or without a stage.
    CNPOINT ptRenderd(EZoomMode zoom, const CNPOINT& point, EGridType type) const;
    // The part sprites' city layout: the tile of row r, column c placed for the scroll.
    void PlaceCityTile(int32_t row, int32_t column, int32_t left, int32_t top);
    // Gives back both surfaces and the position texture.
    void ReleasePictures();

    CQuorSurface* m_pMapBmp = nullptr;
    uint32_t m_uiMapBmpCount = 0;
    CQuorSurface* m_pDepthBmp = nullptr;
    uint32_t m_uiDepthBmpCount = 0;
    ovra::CCafeTexContext* m_pPositionTexture = nullptr;
    int32_t m_nMapBmpWidth = kFullBmpWidth;
    int32_t m_nMapBmpHeight = kFullBmpHeight;
    CQuorSprite m_aPartSprites[kPartNum];
    CNPOINT m_ptScreenOffset;
    CNPOINT m_ptFocus;
    int32_t m_nVisible = 1;
    int32_t m_nScreenWidth = 0;
    int32_t m_nScreenHeight = 0;
    int32_t m_nPartColumns = 0;
    int32_t m_nPartRows = 0;
    EZoomMode m_eZoomMode = static_cast<EZoomMode>(0);
    uint32_t m_uiStageID = kNoStage;
    ovra::IMemoryAllocator* m_pSurfaceAllocator = nullptr;
    int32_t m_nScaledWidth = kFullBmpWidth;
    int32_t m_nScaledHeight = kFullBmpHeight;
    float m_fFieldScale = 1.0f;
    float m_fSpriteScale = 1.0f;
};

// The one battle map manager of the program, made by start-up; null until then.
extern CBtlMapManager* g_pBtlMapManager;
