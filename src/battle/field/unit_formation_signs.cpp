// A player's battle unit shows where it was sent: the destination flag at its destination object or
// point, and numbered signs at its way-points (the provisional ones while the player lays a route),
// while it is selected. Of several selected units sent to one point only one shows it. The signs are
// the unit's own twelve sprites; drawing them reads the unit and changes nothing the battle computes.
#include <algorithm>

#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_path_finder.h"
#include "battle/field/btl_path_node.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "core/memory/allocator_array.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_sprite.h"

namespace {

// The destination flag's part and the way-point signs' part.
constexpr int32_t kPartDestination = 0x99A;
constexpr int32_t kPartWayPoint = 0x99B;
// The signs stand among the figures, and this far up and left of their point.
constexpr uint32_t kSignPriority = 512;
constexpr DRAW_TYPE kSignDraw = static_cast<DRAW_TYPE>(CQuorSprite::kDrawTypePlain);
constexpr CNPOINT kSignAnchor(27, 74);
// The grid kind that stands for the grid type of the node under a position.
constexpr EGridType kOwnGrid = static_cast<EGridType>(3);

}  // namespace

bool CUnitFormation::bCreateSigns()
{
    DestroySigns();
    CPartsMgr* parts = pGetPartsMgr();
    if (parts == nullptr || m_pAllocator == nullptr) {
        return true;
    }
    CREGION flagRegion;
    CREGION pointRegion;
    CQuorSurface* flag = parts->pGetParts(static_cast<ESurfaceParts>(kPartDestination), &flagRegion);
    CQuorSurface* point = parts->pGetParts(static_cast<ESurfaceParts>(kPartWayPoint), &pointRegion);
    if (flag == nullptr || point == nullptr) {
        // Without the battle's parts no sign is shown.
        return true;
    }
    m_pSigns = ovra::pNewArray<CQuorSprite>(m_pAllocator, kSignNum);
    if (m_pSigns == nullptr) {
        return false;
    }
    for (int32_t k = 0; k < kSignNum; ++k) {
        CQuorSprite& sign = m_pSigns[k];
        const CREGION& region = k == 0 ? flagRegion : pointRegion;
        if (!sign.bCreate(k == 0 ? flag : point, kSignPriority, nullptr, kSignDraw)) {
            DestroySigns();
            return false;
        }
        sign.SetSrcRegion(region);
        sign.SetArea(CREGION(0, 0, region.width, region.height));
        sign.SetVisible(0);
        sign.rGetDrawParameter().isZTest = 1;
        sign.rGetDrawParameter().isZWrite = 1;
        // Without a sprite screen to draw on the unit shows no signs.
        if (!sign.bAddToManager()) {
            DestroySigns();
            return true;
        }
    }
    return true;
}

void CUnitFormation::DestroySigns()
{
    if (m_pSigns == nullptr) {
        return;
    }
    for (int32_t k = 0; k < kSignNum; ++k) {
        m_pSigns[k].bRemoveFromManager();
        m_pSigns[k].Destroy();
    }
    ovra::DeleteArray(m_pAllocator, m_pSigns, kSignNum);
    m_pSigns = nullptr;
}

const CQuorSprite* CUnitFormation::pcGetSign(int32_t k) const
{
    return m_pSigns != nullptr && k >= 0 && k < kSignNum ? &m_pSigns[k] : nullptr;
}

void CUnitFormation::ShowSign(int32_t k, const CNPOINT& position)
{
    CQuorSprite& sign = m_pSigns[k];
    CNPOINT screen;
    int32_t depth = 0;
    CUnitManager::MilliMeterToScreenWithZAlpha(&screen, &depth, position, kOwnGrid);
    sign.SetAreaPos(screen.x - kSignAnchor.x, screen.y - kSignAnchor.y);
    // On a square of a field object the sign neither hides behind nor covers what stands there.
    const SBtlPathNode* node = g_pBtlPathFinder != nullptr ? g_pBtlPathFinder->psGetNodeOfMilliMeter(position) : nullptr;
    const int32_t free = node == nullptr || node->uiObject == SBtlPathNode::kNoObject ? 1 : 0;
    CQuorSurface::SDrawParameter& param = sign.rGetDrawParameter();
    param.dwZValue = static_cast<uint32_t>(std::max(0, depth));
    param.isZTest = free;
    param.isZWrite = free;
    sign.SetVisible(1);
}

bool CUnitFormation::bGetDestinationSignPos(CNPOINT& position) const
{
    if (m_pDestinationObj == nullptr) {
        position = m_ptDestination;
        return true;
    }
    switch (m_pDestinationObj->eGetObjType()) {
        case BTL_OBJ_DOOR:
            position = static_cast<const CBtlObjDoor*>(m_pDestinationObj)->ptGetFrontMilliMeter();
            return true;
        case BTL_OBJ_HEADQUARTERS:
            position = static_cast<const CBtlObjHeadQuarters*>(m_pDestinationObj)->ptGetCenter();
            return true;
        case BTL_OBJ_FORT:
            position = static_cast<const CBtlObjFort*>(m_pDestinationObj)->ptGetCenter();
            return true;
        default:
            // A unit as destination shows no flag.
            return false;
    }
}

void CUnitFormation::DrawDestination()
{
    if (m_pSigns == nullptr) {
        return;
    }
    for (int32_t k = 0; k < kSignNum; ++k) {
        m_pSigns[k].SetVisible(0);
    }
    // Another selected unit shows the same point; and only the player's own sides show their routes.
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    const uint32_t side = static_cast<uint32_t>(eGetBattleSide());
    if ((m_dwState & kUnitSamePoint) != 0 || scene == nullptr || side > 1 ||
        (scene->byGetPlayerSideMask() & (1u << side)) == 0) {
        return;
    }
    const bool selected = (m_dwDispFlags & kDispSelected) != 0;
    if (!selected) {
        return;
    }
    // 1. The destination flag.
    CNPOINT position;
    if ((m_dwState & kUnitDestinationShown) != 0 && bGetDestinationSignPos(position)) {
        ShowSign(0, position);
    }
    // 2. The way-points: the provisional ones as laid, else the path's but its goal, up to ten.
    int32_t shown = 0;
    if ((m_dwState & kUnitWayPointsDrawn) != 0) {
        for (int32_t i = 0; i < std::min(m_nMiddleTargetVirtualNum, kWayPointSignNum); ++i) {
            ShowSign(++shown, m_aptMiddleTargetVirtual[i]);
        }
    } else if (m_pPath != nullptr) {
        for (const SBtlPathListElem* e = m_pPath->wayPoints.psGetFirst(); e != nullptr && e->psNext != nullptr &&
                                                                           shown < kWayPointSignNum;
             e = e->psNext) {
            ShowSign(++shown, e->ptPos);
        }
    }
}
