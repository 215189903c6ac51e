// The battle map manager: its life, the loading of a stage (grid files, pictures and part sprites),
// its unloading, and the global pointer.
#include "battle/field/btl_map_manager.h"

#include <bit>

#include "battle/field/btl_res_pass_stream.h"
#include "core/file/file_res_man_stream.h"
#include "core/system/cafe_system.h"
#include "gfx/device/cafe_graphics_device.h"
#include "gfx/resources/cafe_tex_context.h"
#include "gfx/shader_manager.h"
#include "shell/work_allocator.h"
#include "shell/work_resource_stream.h"
#include "ui/framework/window_system.h"

CBtlMapManager* g_pBtlMapManager = nullptr;

namespace btl_map_manager_impl {

// The shader's unit-alpha scale on a city map (bits 0x3EEEEEEE).
constexpr uint32_t kCityUnitAlphaScaleBits = 0x3EEEEEEEu;
// The depth bitmaps: a quarter of a battle map's resolution each way, half of a city map's.
constexpr int32_t kBattleDepthDivisor = 4;
constexpr float kBattleDepthScale = 0.25f;
constexpr float kCityDepthScale = 0.5f;
// The map's sprites draw as a plain copy.
constexpr DRAW_TYPE kMapDrawType = static_cast<DRAW_TYPE>(0);

// Opens resource id as a stream and hands it with its size to read; false when it cannot be opened.
template <class TRead>
bool bReadResource(uint32_t id, int32_t readMode, TRead read)
{
    CResManFileInputStream stream;
    if (!stream.Open(id, readMode)) {
        return false;
    }
    const bool bRead = read(&stream, stream.GetFileSize());
    stream.Close();
    return bRead;
}

// The depth bitmap behind a part sprite: drawn against it, region and scale as given.
void AttachDepth(CQuorSprite& sprite, CQuorSurface* depth, const CREGION& region, float scale)
{
    CQuorSurface::SDrawParameter& param = sprite.rGetDrawParameter();
    param.pZSource = depth;
    param.rcZSource = region;
    param.fZScale = scale;
    param.isZTest = 1;
    param.isZWrite = 1;
}

// The point filter for a picture's texture element.
void SetPointFilter(ovra::S_CAFE_TEXCTX_ELEM* element)
{
    if (element != nullptr) {
        element->SetTexFilterMode(ovra::OVRA_GD_TEXFILTER_POINT, ovra::OVRA_GD_TEXFILTER_POINT,
                                  static_cast<ovra::OVRA_GD_MIPFILTER>(0));
    }
}

// A surface of a stage picture: the first surface of the G1T resource, made through allocator.
void LoadPicture(uint32_t id, int32_t readMode, ovra::IMemoryAllocator* allocator, CQuorSurface*& surface,
                 uint32_t& count)
{
    bWithWorkResourceStream(
        id,
        [&](ovra::IInputStream* stream) { return CQuorSurface::bCreateFromStream(stream, surface, count, allocator); },
        nullptr, readMode);
}

// A tile's extent along one axis: the part side, less what passes the bitmap's end (never below 0).
int32_t nTileExtent(int32_t index, int32_t bitmapSide)
{
    const int32_t start = index * CBtlMapManager::kPartSide;
    const int32_t past = start + CBtlMapManager::kPartSide - bitmapSide;
    const int32_t extent = CBtlMapManager::kPartSide - (past > 0 ? past : 0);
    return extent > 0 ? extent : 0;
}

}  // namespace btl_map_manager_impl

using namespace btl_map_manager_impl;

CBtlMapManager::CBtlMapManager() = default;

CBtlMapManager::~CBtlMapManager() { DestroyMapPartsSprites(); }

void CBtlMapManager::Init(int32_t width, int32_t height)
{
    ReleasePictures();
    m_nScreenWidth = width;
    m_nScreenHeight = height;
    m_ptScreenOffset = CNPOINT();
    m_ptFocus = CNPOINT();
    m_eZoomMode = static_cast<EZoomMode>(0);
    m_nVisible = 1;
}

void CBtlMapManager::Term()
{
    DestroyMapPartsSprites();
    ReleasePictures();
}

bool CBtlMapManager::CreateStageData(EZoomMode zoom, uint32_t stage, ovra::IMemoryAllocator* surfaces,
                                     ovra::IMemoryAllocator* /*work*/, int32_t withSurfaces, int32_t readMode)
{
    m_pSurfaceAllocator = surfaces;
    m_uiStageID = stage;
    m_eZoomMode = zoom;
    const bool city = bCityMapStageID(stage);
    if (g_pShaderManager != nullptr) {
        g_pShaderManager->SetScale(city ? std::bit_cast<float>(kCityUnitAlphaScaleBits) : 1.0f);
    }
    m_nScreenWidth = g_WindowSystem.nGetScreenWidth();
    m_nScreenHeight = g_WindowSystem.nGetScreenHeight();
    if (!bLoadStageTables(stage, readMode) || !LoadGridHeightData(stage, readMode)) {
        return false;
    }
    if (withSurfaces == 0) {
        return true;
    }
    // The pictures' file ids do not depend on the season.
    const ESeason season = static_cast<ESeason>(0);
    if (!city) {
        m_nMapBmpWidth = zoom == 0 ? kFullBmpWidth : m_nScaledWidth;
        m_nMapBmpHeight = zoom == 0 ? kFullBmpHeight : m_nScaledHeight;
        LoadSurface(stage, season, surfaces, readMode);
        CreateMapPartsSprites(zoom);
        return true;
    }
    // A screen narrower than 4:3 shows a square map as high as the screen.
    const bool narrow = m_nScreenHeight * 4 > m_nScreenWidth * 3;
    m_nMapBmpWidth = narrow ? m_nScreenHeight : m_nScreenWidth;
    m_nMapBmpHeight = m_nScreenHeight;
    LoadSurfaceForCity(stage, season, surfaces);
    CreateMapPartsSpritesForCity();
    return true;
}

void CBtlMapManager::DestroyStageData()
{
    DestroyMapPartsSprites();
    ReleasePictures();
    if (m_uiStageID != kNoStage) {
        btl_map_grid::ClearStageTables();
    }
    m_uiStageID = kNoStage;
}

void CBtlMapManager::ReleasePictures()
{
    if (m_pPositionTexture != nullptr) {
        ovra::bReleaseResource(m_pPositionTexture);
        m_pPositionTexture = nullptr;
    }
    CQuorSurface::DestroyFromStream(m_pMapBmp, m_uiMapBmpCount);
    CQuorSurface::DestroyFromStream(m_pDepthBmp, m_uiDepthBmpCount);
}

bool CBtlMapManager::LoadSurface(uint32_t stage, ESeason season, ovra::IMemoryAllocator* allocator, int32_t readMode)
{
    // The pictures of a stage loaded before go first: each slot holds one picture.
    ReleasePictures();
    LoadPicture(GetBmpFileID(stage, season), readMode, allocator, m_pMapBmp, m_uiMapBmpCount);
    LoadPicture(GetDepthFileID(stage, season, m_eZoomMode), readMode, allocator, m_pDepthBmp, m_uiDepthBmpCount);
    if (m_pDepthBmp != nullptr) {
        SetPointFilter(m_pDepthBmp->pGetTexElem());
    }
    ovra::CCafeGraphicsDevice* device = ovra::CCafeGraphicsDevice::GetGraphicsDevice();
    const uint32_t position = GetPositionFileID(stage, season);
    if (device != nullptr && position != 0) {
        bWithWorkResourceStream(
            position,
            [&](ovra::IInputStream* stream) {
                m_pPositionTexture = device->CreateTexContext(stream);
                return m_pPositionTexture != nullptr;
            },
            nullptr, readMode);
        if (m_pPositionTexture != nullptr) {
            SetPointFilter(m_pPositionTexture->pGetHandle(0));
        }
    }
    return true;
}

bool CBtlMapManager::LoadSurfaceForCity(uint32_t stage, ESeason season, ovra::IMemoryAllocator* allocator)
{
    ReleasePictures();
    LoadPicture(GetBmpFileID(stage, season), 0, allocator, m_pMapBmp, m_uiMapBmpCount);
    LoadPicture(GetDepthFileID(stage, season, m_eZoomMode), 0, allocator, m_pDepthBmp, m_uiDepthBmpCount);
    if (m_pDepthBmp != nullptr) {
        SetPointFilter(m_pDepthBmp->pGetTexElem());
    }
    return true;
}

bool CBtlMapManager::CreateMapPartsSprites(EZoomMode /*zoom*/)
{
    DestroyMapPartsSprites();
    m_nPartColumns = 1;
    m_nPartRows = 1;
    CQuorSprite& sprite = m_aPartSprites[0];
    if (!sprite.bCreate(m_pMapBmp, kMapPriority, nullptr, kMapDrawType) || !sprite.bAddToManager()) {
        return false;
    }
    const CREGION whole(0, 0, kFullBmpWidth, kFullBmpHeight);
    sprite.SetSrcRegion(whole);
    sprite.SetArea(whole);
    AttachDepth(sprite, m_pDepthBmp,
                CREGION(0, 0, kFullBmpWidth / kBattleDepthDivisor, kFullBmpHeight / kBattleDepthDivisor),
                kBattleDepthScale);
    sprite.SetVisible(1);
    return true;
}

bool CBtlMapManager::CreateMapPartsSpritesForCity()
{
    DestroyMapPartsSprites();
    // More tiles than the array holds are never needed: the screen's excess stays uncovered.
    const int32_t columns = (m_nScreenWidth + kPartSide) / kPartSide + 1;
    const int32_t rows = (m_nScreenHeight + kPartSide) / kPartSide + 1;
    m_nPartColumns = columns < kPartColumns ? columns : kPartColumns;
    m_nPartRows = rows < kPartRows ? rows : kPartRows;
    for (int32_t r = 0; r < kPartRows; ++r) {
        for (int32_t c = 0; c < kPartColumns; ++c) {
            CQuorSprite& tile = m_aPartSprites[r * kPartColumns + c];
            if (!tile.bCreate(m_pMapBmp, kMapPriority, nullptr, kMapDrawType)) {
                return false;
            }
            const int32_t w = nTileExtent(c, m_nMapBmpWidth);
            const int32_t h = nTileExtent(r, m_nMapBmpHeight);
            tile.SetSrcRegion(CREGION(c * kPartSide, r * kPartSide, w, h));
            tile.SetArea(CREGION(c * kPartSide + (m_nScreenWidth - m_nMapBmpWidth) / 2,
                                 r * kPartSide + (m_nScreenHeight - m_nMapBmpHeight) / 2, w, h));
            tile.SetVisible(1);
            AttachDepth(tile, m_pDepthBmp, CREGION(c * kPartSide / 2, r * kPartSide / 2, w / 2, h / 2),
                        kCityDepthScale);
            tile.bAddToManager();
        }
    }
    return true;
}

void CBtlMapManager::DestroyMapPartsSprites()
{
    for (CQuorSprite& sprite : m_aPartSprites) {
        sprite.Destroy();
    }
    m_nPartColumns = 0;
    m_nPartRows = 0;
}

void CBtlMapManager::SetVisibleNow(int32_t visible)
{
    m_nVisible = visible;
    for (int32_t r = 0; r < m_nPartRows; ++r) {
        for (int32_t c = 0; c < m_nPartColumns; ++c) {
            m_aPartSprites[r * kPartColumns + c].SetVisible(visible);
        }
    }
}

// ---- the grid files ----

bool CBtlMapManager::LoadGridHeightData(uint32_t stage, int32_t readMode)
{
    ovra::IMemoryAllocator* work = pGetWorkAllocator();
    void* buffer = work != nullptr
                       ? work->Alloc(btl_map_grid::kHeightBytes, ovra::MakeAllocInfo(ovra::kAllocTagGame))
                       : nullptr;
    if (buffer == nullptr) {
        return false;
    }
    // A file whose last read the tables still hold is passed, not read again: the wait passes go as
    // a read's and the tables stay as they are.
    const uint32_t id = GetStageDataFileID(stage);
    const uint32_t opening = CBtlResPassStream::uiGetBundleOpening();
    uint8_t* room = static_cast<uint8_t*>(buffer);
    bool bRead = false;
    if (btl_map_grid::bIsHeightReadHeld(id, opening)) {
        CBtlResPassStream stream;
        bRead = stream.Open(id) && btl_map_grid::bPassGridHeightData(&stream, room);
        stream.Close();
    } else {
        uint32_t records = 0;
        bRead = bReadResource(id, readMode, [&](ovra::IInputStream* s, uint32_t size) {
            return btl_map_grid::bReadGridHeightData(s, size, room, &records);
        });
        if (bRead && opening != 0) {
            btl_map_grid::HoldHeightRead(id, opening, records);
        }
    }
    work->Free(buffer);
    return bRead;
}

bool CBtlMapManager::bLoadStageTables(uint32_t stage, int32_t readMode)
{
    using namespace btl_map_grid;
    // A field stage's files whose last reads the tables still hold are passed, not read again: the
    // wait passes go as the reads' and the tables stay as they are (a city map's positions are
    // scaled after their read, so it is read every time).
    const uint32_t opening = CBtlResPassStream::uiGetBundleOpening();
    SStageTableFiles files;
    if (!bCityMapStageID(stage)) {
        for (int32_t t = 0; t < kGridTypeNum; ++t) {
            files.auiRenderd[t] = GetGridRenderdFileID(stage, static_cast<EGridType>(t));
        }
        files.uiCellDepth = GetCellDepthFileID(stage);
        files.uiBmp2Meter = GetBmp2WorldTblFileID(stage);
        if (bStageTablesHeld(files, opening)) {
            const auto pass = [](uint32_t id, auto passRead) {
                CBtlResPassStream stream;
                const bool passed = stream.Open(id) && passRead(&stream);
                stream.Close();
                return passed;
            };
            bool passed = true;
            for (int32_t t = 0; t < kGridTypeNum && passed; ++t) {
                passed = pass(files.auiRenderd[t],
                              [t](CBtlResPassStream* s) { return bPassGridsRenderd(s, static_cast<EGridType>(t)); });
            }
            passed = passed && pass(files.uiCellDepth, bPassCellDepth) && pass(files.uiBmp2Meter, bPassBmp2MeterTbl);
            // Passed whole, the tables are what the clear asked for since and the reads would leave.
            if (passed) {
                KeepHeldStageTables();
            }
            return passed;
        }
    }
    if (!LoadGridsRenderd(stage, readMode) || !LoadCellDepth(stage, readMode) || !LoadBMP2MeterTbl(stage, readMode)) {
        return false;
    }
    if (!bCityMapStageID(stage) && opening != 0) {
        HoldStageTables(files, opening);
    }
    return true;
}

bool CBtlMapManager::LoadGridsRenderd(uint32_t stage, int32_t readMode)
{
    using namespace btl_map_grid;
    const auto readPlane = [&](EGridType type) {
        return bReadResource(GetGridRenderdFileID(stage, type), readMode,
                             [type](ovra::IInputStream* s, uint32_t size) { return bReadGridsRenderd(s, size, type); });
    };
    if (!bCityMapStageID(stage)) {
        for (int32_t t = 0; t < kGridTypeNum; ++t) {
            if (!readPlane(static_cast<EGridType>(t))) {
                return false;
            }
        }
        return true;
    }
    if (!readPlane(static_cast<EGridType>(0))) {
        return false;
    }
    // A city map is laid out for a 2,400-pixel-wide bitmap and drawn at the screen's width.
    CNPOINT(&table)[kGridTypeNum * kGridPointNum] = GetRenderdTable();
    for (int32_t i = 0; i < kGridPointNum; ++i) {
        const CNPOINT scaled(static_cast<int32_t>(int64_t{table[i].x} * m_nScreenWidth / kCityLayoutWidth),
                             static_cast<int32_t>(int64_t{table[i].y} * m_nScreenWidth / kCityLayoutWidth));
        for (int32_t t = 0; t < kGridTypeNum; ++t) {
            table[t * kGridPointNum + i] = scaled;
        }
    }
    return true;
}

bool CBtlMapManager::LoadCellDepth(uint32_t stage, int32_t readMode)
{
    return bReadResource(GetCellDepthFileID(stage), readMode, btl_map_grid::bReadCellDepth);
}

bool CBtlMapManager::LoadBMP2MeterTbl(uint32_t stage, int32_t readMode)
{
    if (bCityMapStageID(stage)) {
        return true;
    }
    return bReadResource(GetBmp2WorldTblFileID(stage), readMode, btl_map_grid::bReadBmp2MeterTbl);
}

int32_t CBtlMapManager::nGetCellDepthIndex(int32_t x, int32_t y)
{
    // Each coordinate may reach 256, so the sum can pass the table; 64 bits keep a negative or large
    // coordinate from wrapping back into it.
    constexpr int32_t kSide = btl_map_grid::kSquareSide;
    const int64_t cx = x < kSide ? x : kSide;
    const int64_t cy = y < kSide ? y : kSide;
    const int64_t index = cx + int64_t{kSide} * cy;
    return index >= 0 && index < btl_map_grid::kSquareNum ? static_cast<int32_t>(index) : 0;
}

int32_t CBtlMapManager::nGetCellDepth(int32_t x, int32_t y)
{
    return btl_map_grid::GetCellDepths()[nGetCellDepthIndex(x, y)];
}
