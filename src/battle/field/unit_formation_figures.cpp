// A battle unit's soldier figures following its troops: figures sent off (the idle first, then the
// most battered, back rows before front ones, the flag bearer last) when the troops need fewer of them,
// and brought back (the commander first) when they need more. A figure sent off is a leaving figure of
// the formation and falls at the next tick boundary; leaving and fallen figures can be brought back.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "battle/field/unit_formation.h"
#include "battle/field/unit_src.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/ui/btl_command_window.h"
#include "battle/ui/unit_icon.h"

namespace {

constexpr uint32_t kFigureOff = CUnitSoldier::kCellLeaving | CUnitSoldier::kCellDead;
constexpr int32_t kHitsCap = 255;
// The commander's motion kind once the unit's siege machine is lost.
constexpr int32_t kLostSiegeMotion = 5;

}  // namespace

int32_t CUnitFormation::nGetFiguresAlive() const
{
    int32_t alive = 0;
    for (int32_t k = 0; m_pFigures != nullptr && k < std::min(m_nFormationCount, m_nFigureNum); ++k) {
        alive += (m_pFigures[k].dwGetCellFlags() & kFigureOff) == 0 ? 1 : 0;
    }
    return alive;
}

void CUnitFormation::SoldierRecover(int32_t n)
{
    const int32_t count = m_pFigures != nullptr ? std::min(m_nFormationCount, m_nFigureNum) : 0;
    int32_t brought = 0;
    CUnitSoldier* commander = const_cast<CUnitSoldier*>(m_pcCommander);
    if (commander != nullptr && commander->bRecover()) {
        brought = 1;
        if (n < 2) {
            return;
        }
    }
    for (int32_t k = 0; k < count && brought < n; ++k) {
        CUnitSoldier& figure = m_pFigures[k];
        if (&figure != commander && figure.bRecover()) {
            ++brought;
        }
    }
}

void CUnitFormation::SoldierDebacle(int32_t n, EFormationSize /*size*/)
{
    const int32_t count = m_pFigures != nullptr ? std::min(m_nFormationCount, m_nFigureNum) : 0;
    struct SKeyed {
        int64_t llKey;
        CUnitSoldier* pFigure;
    };
    std::vector<SKeyed> keyed;
    for (int32_t k = 0; k < count; ++k) {
        CUnitSoldier& figure = m_pFigures[k];
        const uint32_t cell = figure.dwGetCellFlags();
        if ((cell & kFigureOff) != 0) {
            continue;
        }
        const int64_t hits = std::clamp(figure.nGetDamage(), 0, kHitsCap);
        int64_t key = hits * 65'536;
        if ((cell & CUnitSoldier::kCellBanner) == 0) {
            if ((cell & CUnitSoldier::kCellSiege) != 0) {
                key += 1;
            } else {
                const bool idle = (figure.dwGetFightFlags() & CUnitSoldier::kFightEngaged) == 0 && figure.pcGetTarget() == nullptr;
                key += (idle ? 16'777'216 : 0) + int64_t{std::clamp(figure.nGetRow(), 0, 255)} * 256 + 2;
            }
        }
        keyed.push_back({key, &figure});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const SKeyed& a, const SKeyed& b) { return a.llKey > b.llKey; });
    for (int32_t k = 0; k < std::min<int32_t>(n, static_cast<int32_t>(keyed.size())); ++k) {
        keyed[k].pFigure->SetCellFlags(keyed[k].pFigure->dwGetCellFlags() | CUnitSoldier::kCellLeaving);
    }
}

void CUnitFormation::UpdateFigures()
{
    if (m_pFigures == nullptr) {
        return;
    }
    const int32_t mapWar = g_pBtlSceneManager != nullptr ? g_pBtlSceneManager->isMapWar() : 0;
    const int32_t kind = m_nFormationKind;
    if (eGetState() == UNIT_STATE_AT_HEADQUARTERS && nGetFiguresAlive() == 0) {
        SoldierRecover(unit_formation_def::nGetCount(kind, FORMATION_SIZE_SMALLEST));
        SoldierReformation(FORMATION_SIZE_SMALLEST, m_eFormationType);
    } else {
        const EFormationSize size = unit_formation_def::eGetFormationSize(m_nHeiryoku, mapWar, m_eHeika);
        const int32_t d = unit_formation_def::nGetCount(kind, size) - nGetFiguresAlive();
        if (d < 0) {
            SoldierDebacle(-d, size);
            m_dwState |= kUnitReformation;
        } else if (d > 0 && nGetFiguresAlive() < std::min(m_nFormationCount, m_nFigureNum)) {
            SoldierRecover(d);
            SoldierReformation(size, m_eFormationType);
        }
    }
    if ((m_dwState & (kUnitMoving | kUnitReformation)) == (kUnitMoving | kUnitReformation)) {
        SoldierReformation(unit_formation_def::eGetFormationSize(m_nHeiryoku, mapWar, m_eHeika), m_eFormationType);
        m_dwState &= ~kUnitReformation;
    }
}

void CUnitFormation::ManagedUpdate()
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    const int32_t tick = scene != nullptr ? scene->nGetTickFlag() : 1;
    const bool shown = scene != nullptr && scene->isMapWar() == 0;
    for (int32_t k = 0; m_pFigures != nullptr && k < m_nFigureNum; ++k) {
        m_pFigures[k].ManagedUpdate(tick);
        if (shown && k < m_nFormationCount) {
            m_pFigures[k].UpdateMotionState(tick);
        }
    }
    if (shown) {
        UpdateCycle(m_Blink, std::max(0, scene->nGetRunningDelta()));
        UpdateLoop3DSE(static_cast<uint32_t>(std::max(0, scene->nGetRunningDelta())));
    }
}

void CUnitFormation::OnLoseHeiki()
{
    // 1. The officer's own arms; category and terrain class stay.
    m_eHeika = m_pSource != nullptr ? m_pSource->eBushouHeika : m_eHeika;
    m_dwState |= kUnitSiegeLost;
    // 2. The icon and, on a displayed battle, the face buttons of the side's bar show the new arms.
    if (m_pIcon != nullptr) {
        m_pIcon->UpdateHeikaSprite();
    }
    if (CBtlSceneManager* scene = g_pBtlSceneManager; scene != nullptr && scene->isMapWar() == 0) {
        scene->rGetCommandWindow(eGetBattleSide() == BTL_SIDE_DEFENCE ? 1 : 0).UpdateHeikaAll();
    }
    if (m_pFigures == nullptr) {
        return;
    }
    // 3. The commander figure takes the motion kind of a unit that lost its machine.
    for (int32_t k = 0; k < m_nFigureNum; ++k) {
        if (&m_pFigures[k] == m_pcCommander) {
            m_pFigures[k].SetAnime(kLostSiegeMotion);
        }
    }
    // 4. The new arms' figures: the surplus is hidden; the machine is a machine no more.
    if (m_pSiege != nullptr) {
        m_pSiege->SetCellFlags(m_pSiege->dwGetCellFlags() & ~CUnitSoldier::kCellSiege);
        m_pSiege = nullptr;
    }
    m_nFormationKind = unit_formation_def::nGetKind(m_eHeika);
    const int32_t mapWar = g_pBtlSceneManager != nullptr ? g_pBtlSceneManager->isMapWar() : 0;
    const EFormationSize size = unit_formation_def::eGetFormationSize(m_nHeiryokuMax, mapWar, m_eHeika);
    const int32_t n = std::max(1, unit_formation_def::nGetCount(m_nFormationKind, size));
    for (int32_t k = n; k < std::min(m_nFormationCount, m_nFigureNum); ++k) {
        if (&m_pFigures[k] != m_pcCommander) {
            m_pFigures[k].SetCellFlags(CUnitSoldier::kCellMarked | CUnitSoldier::kCellDead);
        }
    }
    m_nFormationCount = std::min(m_nFormationCount, n);
    // 5. The figures re-seated over the new formation.
    SoldierReformation(size, m_eFormationType);
}
