// A battle unit's life: its initial values, its creation from a unit source (figures, state stack,
// relation lists, duel result record) and destruction, its placement, its way-points and least path
// making, and its state hash.
#include "battle/field/unit_formation.h"

#include <algorithm>

#include "battle/field/focusable_obj_list.h"
#include "battle/field/unit_src.h"
#include "core/memory/allocator_array.h"
#include "gamedata/game_data.h"
#include "gamedata/heika.h"

namespace {

// The skills that put a unit in ambush from the start and that widen its terrain class.
constexpr int32_t kSkillAmbush = 19;
// A duel result before any duel: no units, no outcome.
constexpr CSingleCombatResult kNoDuel{{-1, -1, 2'147'483'647, 0}};

int32_t nHeikaCategory(EHeika arms)
{
    const CHeika* heika = pcBound(cGetHeikaElement()->pcGetHeika(arms));
    return heika != nullptr ? heika->pGetRecord()->nGet<SHeikaSaveData::kEquipType>() : 0;
}

}  // namespace

CUnitFormation::~CUnitFormation() { Destroy(); }

void CUnitFormation::Initialize() { *this = CUnitFormation(); }

bool CUnitFormation::bCreate(uint32_t id, EBTL_SIDE side, int32_t army, const CUnitSrc* source,
                             ovra::IMemoryAllocator* allocator, int32_t /*withIcon*/)
{
    if (source == nullptr || allocator == nullptr) {
        return false;
    }
    Destroy();
    Initialize();
    m_pSource = source;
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
    m_nOfficerEndurance = std::max<int32_t>(1, static_cast<int32_t>(int64_t{source->nEndurancePercent} * 1'000 / 100));
    m_nHeikaCategory = nHeikaCategory(source->eHeika);
    m_nCondition = source->nCondition;

    // The least formation: the commander and one soldier per 1,000 troops, at most eight.
    m_nFigureNum = kFigureNum;
    m_nFormationCount = 1 + std::clamp<int32_t>((std::max(0, m_nHeiryoku) + kTroopsPerFigure - 1) / kTroopsPerFigure,
                                                0, kFigureNum - 1);
    m_pFigures = ovra::pNewArray<CUnitSoldier>(allocator, m_nFigureNum);
    if (m_pFigures == nullptr) {
        Destroy();
        return false;
    }
    m_pcCommander = &m_pFigures[0];
    for (int32_t k = 0; k < kSoldierNum; ++k) {
        m_apSoldier[k] = k + 1 < m_nFormationCount ? &m_pFigures[k + 1] : nullptr;
    }
    m_nFormationDepth = m_nFormationCount;
    m_StateStack.Reset();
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
    if (source->auiSkill[kSkillAmbush] != 0) {
        m_dwState |= kUnitInAmbush;
    }
    return true;
}

void CUnitFormation::Destroy()
{
    if (m_pAllocator == nullptr) {
        return;
    }
    ovra::DeleteArray(m_pAllocator, m_pFigures, m_nFigureNum);
    for (CFocusableObjList*& list : m_apUnitList) {
        ovra::DeleteArray(m_pAllocator, list, 1);
    }
    ovra::DeleteArray(m_pAllocator, m_pSingleCombatResult, 1);
    Initialize();
}

void CUnitFormation::Warp(const CNPOINT& position, const CNPOINT& direction, int32_t /*unused*/)
{
    m_ptPos = position;
    m_ptPrevHead = position;
    m_ptHeadDestination = position;
    m_ptDirection = direction;
    m_ptPlacement = position;
    m_ptPlacementDirection = direction;
    m_ptOrdered = position;
    for (int32_t k = 0; k < m_nFigureNum; ++k) {
        m_pFigures[k].SetMilliMeterPos(position);
        m_pFigures[k].SetPrevMilliMeterPos(position);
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

bool CUnitFormation::bMoveCommand(const CNPOINT& goal, uint32_t options)
{
    m_ptPathGoal = goal;
    m_dwPathOptions = options;
    m_nPathWayPointNum = 1;
    return true;
}

uint32_t CUnitFormation::nGetHash() const
{
    const auto point = [](const CNPOINT& p) { return static_cast<uint32_t>(p.x) + static_cast<uint32_t>(p.y); };
    uint32_t h = static_cast<uint32_t>(m_nHeiryoku) + static_cast<uint32_t>(m_nOfficerEndurance) +
                 static_cast<uint32_t>(m_nShouhei);
    h += point(m_ptHeadDestination) + point(m_ptDirection) + point(m_ptPrevHead) + point(m_ptPos);
    if (m_pcCommander != nullptr) {
        h += point(m_pcCommander->ptGetPrevMilliMeterPos());
    }
    for (int32_t k = 0; m_pFigures != nullptr && k < std::min(m_nFormationCount, m_nFigureNum); ++k) {
        const CUnitSoldier& figure = m_pFigures[k];
        h += point(figure.ptGetPrevMilliMeterPos()) + point(figure.ptGetTargetMilliMeterPos());
        h += (figure.dwGetCellFlags() & CUnitSoldier::kCellLeaving) != 0 ? 1u : 0u;
        h += (figure.dwGetCellFlags() & CUnitSoldier::kCellDead) != 0 ? 4u : 0u;
    }
    return h + static_cast<uint32_t>(m_nReawakeCountdown) + static_cast<uint32_t>(m_nAlertRange);
}
