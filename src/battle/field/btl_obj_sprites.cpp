// The battle object manager's pictures: the stage's colour and depth texture groups, one sprite a
// arrangement record placed on the scrolled map every frame, and the city view's buildings.
#include <algorithm>

#include "battle/field/btl_map_manager.h"
#include "battle/field/btl_map_stage_ids.h"
#include "battle/field/btl_obj_manager.h"
#include "shell/zero_nin_mode.h"
#include "ui/framework/parts_mgr.h"

namespace btl_obj_sprites {

// The city view's preload reads the first city map's stage; the city stages of their own colour.
constexpr uint32_t kPreLoadCityStage = 54;
constexpr uint32_t kOwnColorCityStageEnd = 53;
// A city record takes the pictures of the first record of its forty.
constexpr int32_t kCityRecordGroup = 40;
constexpr uint32_t kHousePartNum = 40;
constexpr DRAW_TYPE kDrawType = static_cast<DRAW_TYPE>(CQuorSprite::kDrawTypePlain);
constexpr EZoomMode kZoom1 = static_cast<EZoomMode>(1);

// The picture of part offset n of a loaded group, and its region; null without one (offsets past the
// group's parts included: the records are outside bytes).
CQuorSurface* pGroupPart(int32_t group, uint32_t n, CREGION* region)
{
    CPartsMgr* parts = pGetPartsMgr();
    if (parts == nullptr || group < 0 || group >= EG1T_COUNT) {
        return nullptr;
    }
    const SG1TGroup& row = parts->GetGroup(static_cast<EG1T>(group));
    if (row.uiFirstPart > row.uiLastPart || n > row.uiLastPart - row.uiFirstPart) {
        return nullptr;
    }
    return parts->pGetParts(static_cast<ESurfaceParts>(row.uiFirstPart + n), region);
}

}  // namespace btl_obj_sprites

using namespace btl_obj_sprites;

EG1T CBtlObjManager::GetColorG1TID(uint32_t stage) { return static_cast<EG1T>(btl_map_stage_ids::uiObjectColorGroup(stage)); }

EG1T CBtlObjManager::GetZG1TID(uint32_t stage) { return static_cast<EG1T>(btl_map_stage_ids::uiObjectDepthGroup(stage)); }

CQuorSprite* CBtlObjManager::pcGetRecordSprite(uint32_t n) const
{
    return n < static_cast<uint32_t>(kArrDataMax) && m_aSprites[n].isCreated() ? const_cast<CQuorSprite*>(&m_aSprites[n])
                                                                               : nullptr;
}

bool CBtlObjManager::CreateObjSurface(ovra::IMemoryAllocator* /*surfaces*/, int32_t /*flag*/)
{
    DestroyObjSurface();
    CPartsMgr* parts = pGetPartsMgr();
    if (parts == nullptr) {
        return true;
    }
    const EG1T groups[2] = {GetColorG1TID(m_uiStageID), GetZG1TID(m_uiStageID)};
    int32_t* loaded[2] = {&m_nColorGroup, &m_nDepthGroup};
    for (int32_t k = 0; k < 2; ++k) {
        if (parts->Load(groups[k], -1, nullptr)) {
            parts->SetTexFilterMode(groups[k], ovra::OVRA_GD_TEXFILTER_POINT, ovra::OVRA_GD_TEXFILTER_POINT,
                                    ovra::OVRA_GD_MIPFILTER_NONE);
            *loaded[k] = groups[k];
        }
    }
    m_bSurfacesLoaded = true;
    return true;
}

void CBtlObjManager::DestroyObjSurface()
{
    // No sprite outlives the pictures it shows.
    if (m_bSurfacesLoaded) {
        DestroyObjSprites();
    }
    CPartsMgr* parts = pGetPartsMgr();
    // The city view's groups are the same for every city and come back with the strategy screens
    // after each battle: with nobody watching they keep their pictures for that load.
    for (int32_t* group : {&m_nColorGroup, &m_nDepthGroup}) {
        if (*group != EG1T_COUNT && parts != nullptr) {
            const bool city = *group == static_cast<int32_t>(btl_map_stage_ids::kCityColorGroup) ||
                              *group == static_cast<int32_t>(btl_map_stage_ids::kCityDepthGroup);
            parts->GiveBack(static_cast<EG1T>(*group), city && isZeroNinUnseen());
        }
        *group = EG1T_COUNT;
    }
    m_bSurfacesLoaded = false;
}

bool CBtlObjManager::bSetSpriteParts(uint32_t n, uint32_t colour, uint32_t depth)
{
    CREGION region;
    CQuorSurface* picture = pGroupPart(m_nColorGroup, colour, &region);
    if (picture == nullptr) {
        return false;
    }
    CQuorSprite& sprite = rTouchSprite(static_cast<int32_t>(n));
    if (!sprite.isCreated()) {
        if (!sprite.bCreate(picture, m_uiPriority, nullptr, kDrawType)) {
            return false;
        }
        sprite.SetVisible(0);
        sprite.SetUpdateSurface(1);
        sprite.bAddToManager();
    }
    sprite.SetSurface(picture);
    sprite.SetSrcRegion(region);
    CQuorSurface::SDrawParameter& param = sprite.rGetDrawParameter();
    CREGION depthRegion;
    param.pZSource = pGroupPart(m_nDepthGroup, depth, &depthRegion);
    param.rcZSource = param.pZSource != nullptr ? depthRegion : CREGION();
    param.fZScale = 1.0f;
    return true;
}

bool CBtlObjManager::CreateObjSprites(EZoomMode zoom)
{
    DestroyObjSprites();
    m_eZoomMode = zoom;
    for (int32_t i = 0; i < m_nArrDataNum; ++i) {
        const SBtlArrData& r = m_aArrData[m_bCityMode ? i - i % kCityRecordGroup : i];
        if (!bSetSpriteParts(static_cast<uint32_t>(i), r.uiGet<SBtlArrData::kColorPart>(),
                             r.uiGet<SBtlArrData::kDepthPart>())) {
            continue;
        }
        CQuorSprite& sprite = rTouchSprite(i);
        sprite.SetArea(rcGetScreenRect(static_cast<uint32_t>(i)));
        // Battle objects lie on the map's plane; a city building by its own cell's depth.
        uint32_t depth = 0;
        if (m_bCityMode) {
            const SBtlArrData& own = m_aArrData[i];
            depth = static_cast<uint32_t>(
                CBtlMapManager::nGetCellDepth(std::max(own.nGet<SBtlArrData::kSquareX>(), 0),
                                              std::max(own.nGet<SBtlArrData::kSquareY>(), 0)) -
                m_nCityDepthBias);
        }
        sprite.rGetDrawParameter().dwZValue = depth;
    }
    return true;
}

void CBtlObjManager::DestroyObjSprites()
{
    for (int32_t n = 0; n < m_nSpritesTouched; ++n) {
        m_aSprites[n].Destroy();
    }
    m_nSpritesTouched = 0;
}

CREGION CBtlObjManager::rcGetScreenRect(uint32_t n) const
{
    CNPOINT place;
    CNPOINT size;
    GetObjScrPos(n, place);
    GetObjScrSize(n, size);
    return CREGION(place.x, place.y, size.x, size.y);
}

void CBtlObjManager::Update(const CNPOINT& pointer, int32_t withFocus)
{
    if (!m_bCityMode) {
        DeriveGeometry();
    }
    for (int32_t i = 0; i < m_nArrDataNum; ++i) {
        rTouchSprite(i).SetArea(rcGetScreenRect(static_cast<uint32_t>(i)));
    }
    if (withFocus != 0) {
        UpdateObjFocus(pointer);
    }
}

void CBtlObjManager::PreLoadForCity(ovra::IMemoryAllocator* /*objects*/, ovra::IMemoryAllocator* surfaces)
{
    m_uiStageID = kPreLoadCityStage;
    m_bCityMode = true;
    static_cast<void>(ReadArrData(kPreLoadCityStage, 1, 0));
    CreateObjSurface(surfaces, 0);
}

void CBtlObjManager::UnLoadForCity()
{
    DestroyObjSprites();
    DestroyObjSurface();
    m_uiStageID = CBtlMapManager::kNoStage;
    m_nArrDataNum = 0;
}

bool CBtlObjManager::EnterCity(uint32_t stage, uint32_t priority, ovra::IMemoryAllocator* allocator)
{
    LoadStage(kZoom1, stage, priority, allocator, 0);
    const bool made = CreateObjSprites(kZoom1);
    m_dwNormalColor =
        stage >= btl_map_stage_ids::kFirstCityStage && stage < kOwnColorCityStageEnd ? kCityNormalColor : kNormalColor;
    return made;
}

void CBtlObjManager::LeaveCity()
{
    DestroyBtlBaseObj();
    DestroyObjSprites();
    m_uiStageID = CBtlMapManager::kNoStage;
    m_nArrDataNum = 0;
    m_pAllocator = nullptr;
    m_dwNormalColor = kNormalColor;
}

void CBtlObjManager::RedrawHouseSprite(uint32_t n, uint32_t part)
{
    if (n >= static_cast<uint32_t>(m_nArrDataNum) || part >= kHousePartNum) {
        return;
    }
    const CREGION area = m_aSprites[n].rcGetArea();
    const bool made = m_aSprites[n].isCreated();
    if (bSetSpriteParts(n, part, m_aArrData[n].uiGet<SBtlArrData::kDepthPart>())) {
        rTouchSprite(static_cast<int32_t>(n)).SetArea(made ? area : rcGetScreenRect(n));
    }
}
