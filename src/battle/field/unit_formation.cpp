// A battle unit's life: its initial values, its creation from a unit source (figures laid out by its
// formation, state stack, path, relation lists, duel result record; in a shown battle the figures'
// sprites, and the icon and route signs once the battle's parts are in) and destruction, its placement,
// its way-points and its state hash.
#include "battle/field/unit_formation.h"

#include <algorithm>

#include "battle/field/btl_path_finder.h"
#include "battle/field/focusable_obj_list.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_init_param.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/field/unit_src.h"
#include "battle/ui/unit_icon.h"
#include "core/memory/allocator_array.h"
#include "gamedata/game_data.h"
#include "gamedata/heika.h"

namespace {

// The skills that put a unit in ambush from the start and that widen its terrain class.
constexpr int32_t kSkillAmbush = 19;
constexpr int32_t kSkillTerrain = 13;
constexpr int32_t kTerrainClassSkilled = 5;
// A duel result before any duel: no units, no outcome.
constexpr CSingleCombatResult kNoDuel{{-1, -1, 2'147'483'647, 0}};

// The equipment category of the arms' record; arms without a record count as category 0, the same
// value as spears.
int32_t nHeikaCategory(EHeika arms)
{
    const CHeika* heika = pcBound(cGetHeikaElement()->pcGetHeika(arms));
    return heika != nullptr ? heika->pGetRecord()->nGet<SHeikaSaveData::kEquipType>() : 0;
}

}  // namespace

CUnitFormation::~CUnitFormation() { Destroy(); }

int32_t CUnitFormation::nGetArmsMotionKind() const
{
    constexpr int32_t kSiegeKind = 0;
    constexpr int32_t kThrowerKind = 2;
    // These two arms are answered before the record is looked up, so their kind does not depend on
    // the game data. Other arms without a record get 0.
    if (m_eHeika == 3 || m_eHeika == 4) {
        return m_eHeika == 3 ? kSiegeKind : kThrowerKind;
    }
    const CHeika* heika = pcBound(cGetHeikaElement()->pcGetHeika(m_eHeika));
    return heika != nullptr ? heika->pGetRecord()->nGet<SHeikaSaveData::kSoldierFigure>() : 0;
}

// The assignment overwrites the owned pointers without freeing what they point to, which is why
// Destroy has to come first. The temporary has no allocator, so its own destructor frees nothing.
void CUnitFormation::Initialize() { *this = CUnitFormation(); }

bool CUnitFormation::bCreate(uint32_t id, EBTL_SIDE side, int32_t army, const CUnitSrc* source,
                             ovra::IMemoryAllocator* allocator, int32_t withIcon)
{
    // Tested before Destroy, so a call with bad arguments leaves an existing unit as it was.
    if (source == nullptr || allocator == nullptr) {
        return false;
    }
    Destroy();
    // Destroy returns early for a unit without an allocator, so values put into such a unit by its
    // setters are only cleared here.
    Initialize();
    m_pSource = source;
    // Stored before the first allocation, because Destroy does nothing without it and every
    // failure path below relies on Destroy to give back the parts already made.
    m_pAllocator = allocator;
    m_nUnitID = static_cast<int32_t>(id);
    SetBattleSide(side);
    m_nGunzei = army;
    m_eBushou = source->ePerson;
    m_nTousotsu = source->nTousotsu;
    m_nBuryoku = source->nBuryoku;
    m_nChiryoku = source->nChiryoku;
    m_nHeiryoku = source->nHeiryoku;
    m_nHeiryokuAtTick = source->nHeiryoku;
    m_nSortieHeiryoku = source->nHeiryoku;
    m_nHeiryokuMax = source->nHeiryoku;
    m_nShouhei = source->nShouhei;
    m_eHeika = source->eHeika;
    // Percent of 1,000: 85 gives 850. The product is taken in 64 bits, and 0 percent still leaves
    // an endurance of 1.
    m_nOfficerEndurance = std::max<int32_t>(1, static_cast<int32_t>(int64_t{source->nEndurancePercent} * 1'000 / 100));
    m_nHeikaCategory = nHeikaCategory(source->eHeika);
    m_nCondition = source->nCondition;

    const int32_t mapWar = g_pBtlSceneManager != nullptr ? g_pBtlSceneManager->isMapWar() : 0;
    // The skill shifts the class by 5: bows, category 2, have terrain class 2 without it and 7
    // with it.
    m_nTerrainClass = m_nHeikaCategory + (source->auiSkill[kSkillTerrain] != 0 ? kTerrainClassSkilled : 0);
    m_nFormationKind = unit_formation_def::nGetKind(m_eHeika);
    // Kind, size and type must be known before bCreateFigures, which lays the figures out from
    // them.
    m_eFormationSize = unit_formation_def::eGetFormationSize(m_nHeiryoku, mapWar, m_eHeika);
    m_eFormationType = FORMATION_TYPE_NORMAL;
    // The order of the tests counts: the sprites belong to the figures and are tried only once
    // those exist. Without withIcon no sprites are asked for.
    if (!bCreateFigures() || !m_StateStack.bCreate(allocator) || (withIcon != 0 && !bCreateFigureSprites())) {
        Destroy();
        return false;
    }
    m_pPath = ovra::pNewArray<SBtlPath>(allocator, 1);
    if (m_pPath == nullptr) {
        Destroy();
        return false;
    }
    // A failure part way is left to Destroy, which walks the whole array; the entries not reached
    // yet are still null from Initialize.
    for (CFocusableObjList*& list : m_apUnitList) {
        list = ovra::pNewArray<CFocusableObjList>(allocator, 1);
        if (list == nullptr) {
            Destroy();
            return false;
        }
    }
    m_pSingleCombatResult = ovra::pNewArray<CSingleCombatResult>(allocator, 1);
    if (m_pSingleCombatResult == nullptr) {
        Destroy();
        return false;
    }
    *m_pSingleCombatResult = kNoDuel;
    // A unit of a side the player is not shown starts unseen instead of fading out.
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    // Bit 1 of the mask stands for the defence, bit 0 for the other side.
    const uint32_t sideBit = 1u << (side == BTL_SIDE_DEFENCE ? 1 : 0);
    if (scene != nullptr && (scene->byGetShownSideMask() & sideBit) == 0) {
        // Sets the present, previous and target alpha together, so there is no difference left to
        // fade over. Without a scene manager the unit stays opaque.
        SetAlpha(0);
    }
    if (source->auiSkill[kSkillAmbush] != 0) {
        m_dwState |= kUnitInAmbush;
    }
    // Runs after the troops, terrain class and ambush bit are set, so the status is derived from
    // the finished starting values.
    UpdateStatus();
    // A shown battle's unit carries its icon once the display can show it; a unit whose icon cannot
    // be made then fails whole.
    if (withIcon != 0 && CUnitIcon::isDisplayReady() && !bCreateIcon()) {
        Destroy();
        return false;
    }
    return true;
}

bool CUnitFormation::bCreateIcon()
{
    // A repeated call succeeds without making a second icon, so a unit created before the display
    // was ready can be given its icon later.
    if (m_pIcon != nullptr) {
        return true;
    }
    m_pIcon = ovra::pNewArray<CUnitIcon>(m_pAllocator, 1);
    // The highlight's frame copies, made with the first icon.
    CQuorSurface* const* copies = nullptr;
    // Without a unit manager, or when the copies cannot be made, the icon is still created, with
    // null in their place.
    if (g_pUnitManager != nullptr && g_pUnitManager->bCreateFrameCopies()) {
        copies = g_pUnitManager->ppcGetFrameCopies();
    }
    if (m_pIcon == nullptr || !m_pIcon->bCreate(g_pUnitManager, this, copies, m_pAllocator)) {
        ovra::DeleteArray(m_pAllocator, m_pIcon, 1);
        return false;
    }
    m_pIcon->InitSpritePos(ptGetScreenPoint());
    // The route signs come from the same battle parts as the icon.
    if (!bCreateSigns()) {
        // The icon goes again when the signs fail, so a unit never keeps an icon from here without
        // its signs, and a later call tries both anew.
        ovra::DeleteArray(m_pAllocator, m_pIcon, 1);
        return false;
    }
    return true;
}

bool CUnitFormation::bIsLeader() const
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    const CBtlSceneManager::SInitParam* param = scene != nullptr ? scene->pcGetInitParam() : nullptr;
    // An officer of -1 is ruled out before the comparison, as it would otherwise equal a commander
    // entry of -1.
    if (m_pSource == nullptr || m_pSource->ePerson == static_cast<EPerson>(-1) || param == nullptr) {
        return false;
    }
    return param->aeCommander[eGetBattleSide() == BTL_SIDE_DEFENCE ? 1 : 0] == m_pSource->ePerson;
}

CNPOINT CUnitFormation::ptGetScreenPoint() const
{
    CNPOINT screen;
    CUnitManager::MilliMeterToScreen(&screen, ptGetCommanderPos());
    return screen;
}

void CUnitFormation::Destroy()
{
    // A null allocator marks a unit that was never made or is already destroyed, so a second call
    // does nothing. A figure set handed in through SetUnitSoldier to such a unit is likewise left
    // to its owner.
    if (m_pAllocator == nullptr) {
        return;
    }
    // The sound and the overlays are ended while the unit still holds its pointers to them;
    // Initialize at the end forgets them.
    StopCurrentSE();
    RemoveOverlays();
    DestroySigns();
    ovra::DeleteArray(m_pAllocator, m_pIcon, 1);
    if (m_pPath != nullptr) {
        m_pPath->Clear();
    }
    ovra::DeleteArray(m_pAllocator, m_pPath, 1);
    m_StateStack.Destroy();
    // The sprites go before the figures they belong to, and m_nFigureNum must still hold the
    // number of figures allocated when the array is deleted.
    DestroyFigureSprites();
    ovra::DeleteArray(m_pAllocator, m_pFigures, m_nFigureNum);
    for (CFocusableObjList*& list : m_apUnitList) {
        ovra::DeleteArray(m_pAllocator, list, 1);
    }
    ovra::DeleteArray(m_pAllocator, m_pSingleCombatResult, 1);
    // Comes last because it clears the allocator and the figure count that the steps above use.
    Initialize();
}

void CUnitFormation::Warp(const CNPOINT& position, const CNPOINT& direction, int32_t reform)
{
    // The head, its previous position and its destination are made equal, so no part of an earlier
    // step remains to be walked or drawn.
    m_ptPos = position;
    m_ptPrevHead = position;
    m_ptHeadDestination = position;
    // Formation offsets expect a direction of length 32,768, so it is scaled before
    // AlignSubFormation lays the rows, and the rows are laid before the figures below ask for
    // their slots.
    CUnitManager::nPointScale(&m_ptDirection, direction, kDirectionLength);
    AlignSubFormation();
    m_ptOrdered = position;
    m_ptPlacement = position;
    m_ptPlacementDirection = m_ptDirection;
    m_nFacing = 0;
    for (int32_t k = 0; k < m_nFigureNum; ++k) {
        CUnitSoldier& figure = m_pFigures[k];
        // Figures from index m_nFormationCount on are spares without a slot and wait at the head's
        // position.
        figure.Warp(k < m_nFormationCount ? ptGetSoldierDst(figure.nGetColumn(), figure.nGetRow()) : position);
        // The node is looked up from the figure's position, so it has to follow the figure's warp.
        SetFigureNode(figure);
    }
    if (reform != 0) {
        SoldierReformation(m_eFormationSize, FORMATION_TYPE_NORMAL);
    }
    if (m_pIcon != nullptr) {
        // Done after the figures have moved, since the screen point comes from the commander's
        // position.
        m_pIcon->InitSpritePos(ptGetScreenPoint());
    }
}

void CUnitFormation::SetFigureNode(CUnitSoldier& figure)
{
    // The node is null while there is no path finder.
    figure.SetBtlPathNode(g_pBtlPathFinder != nullptr ? g_pBtlPathFinder->psGetNodeOfMilliMeter(figure.ptGetTargetMilliMeterPos())
                                                      : nullptr);
    // The unit keeps its own copy of the commander's node for the path finder, which would go
    // stale if his figure's node were set without this step.
    if (&figure == m_pcCommander) {
        m_psCommanderNode = figure.psGetBtlPathNode();
    }
}

bool CUnitFormation::AddMiddleTarget(const CNPOINT& point)
{
    if (m_nMiddleTargetNum >= kMiddleTargetMax) {
        return false;
    }
    m_aptMiddleTarget[m_nMiddleTargetNum++] = point;
    return true;
}

void CUnitFormation::AddMiddleTargetVirtual(const CNPOINT& point)
{
    if (m_nMiddleTargetVirtualNum >= kMiddleTargetMax) {
        return;
    }
    m_aptMiddleTargetVirtual[m_nMiddleTargetVirtualNum++] = point;
    // Marks that provisional way-points are laid; ClearMiddleTargetVirtual takes the bit away
    // together with the points. A point refused above leaves the bit as it was.
    m_dwState |= kUnitWayPointsDrawn;
}

uint32_t CUnitFormation::nGetHash() const
{
    // The coordinates are summed as unsigned values, where overflow wraps in a defined way: -5 and
    // 3 give 4,294,967,294. Equal states therefore give equal sums.
    const auto point = [](const CNPOINT& p) { return static_cast<uint32_t>(p.x) + static_cast<uint32_t>(p.y); };
    uint32_t h = static_cast<uint32_t>(m_nHeiryoku) + static_cast<uint32_t>(m_nOfficerEndurance) +
                 static_cast<uint32_t>(m_nShouhei);
    h += point(m_ptHeadDestination) + point(m_ptDirection) + point(m_ptPrevHead) + point(m_ptPos);
    if (m_pcCommander != nullptr) {
        // The commander's previous position is added here and once more in the loop when he is
        // among the formation's figures.
        h += point(m_pcCommander->ptGetPrevMilliMeterPos());
    }
    // The smaller of the two counts keeps the walk inside the figure array; spares beyond the
    // formation do not enter the hash.
    for (int32_t k = 0; m_pFigures != nullptr && k < std::min(m_nFormationCount, m_nFigureNum); ++k) {
        const CUnitSoldier& figure = m_pFigures[k];
        h += point(figure.ptGetPrevMilliMeterPos()) + point(figure.ptGetTargetMilliMeterPos());
        h += (figure.dwGetCellFlags() & CUnitSoldier::kCellLeaving) != 0 ? 1u : 0u;
        // Weighs 4 against the 1 of a leaving figure, so one figure adds 0, 1, 4 or 5 and each
        // combination of the two marks has its own value.
        h += (figure.dwGetCellFlags() & CUnitSoldier::kCellDead) != 0 ? 4u : 0u;
    }
    return h + static_cast<uint32_t>(m_nReawakeCountdown) + static_cast<uint32_t>(m_nAlertRange);
}
