// A soldier cell's hit moment in a shown battle: the strike's flash for the kinds that show one, and the
// projectiles its motion launches (arrows, spears, shots, the thrust of a strike) from its figures at
// its aim, in its unit's battle colour. The projectiles are pictures only: nothing the battle computes
// reads them.
#include <algorithm>

#include "battle/field/btl_arrow_manager.h"
#include "battle/field/btl_focusable_obj.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_soldier.h"
#include "battle/scene/btl_scene_manager.h"
#include "rules/quorfunc.h"
#include "ui/framework/effect_manager.h"

namespace {

// The strike's flash and the sound of a shot.
constexpr EEffect kStrikeFlash = static_cast<EEffect>(8);
constexpr int32_t kShotSound = 165;
// A thrust reaches no farther than this from its figure.
constexpr int32_t kThrustReach = 71'680;
// The unit is the target of the focused unit.
constexpr uint32_t kUnitFocusTarget = 0x10000;
// The arms whose strikes launch nothing.
constexpr int32_t kArmsWithoutThrust = 3;

}  // namespace

int32_t CUnitSoldier::nGetStrikeArrow(int32_t kind, EMotionState motion, bool ranged, bool atObject, bool siegeArms,
                                      bool closeIn)
{
    if (ranged) {
        if (motion == MOTION_SHOOT) {
            if (isKindOf(kind, {2, 9, 10, 12})) {
                return 0;
            }
            if (kind == 7) {
                return 11;
            }
            if (kind == 4) {
                return 6;
            }
            return isKindOf(kind, {0, 6, 14}) ? 7 : kNoArrow;
        }
        if (motion == MOTION_CHARGE) {
            return isKindOf(kind, {2, 9, 10}) ? 1 : (kind == 7 ? 12 : kNoArrow);
        }
        return kNoArrow;
    }
    if (motion == MOTION_ATTACK) {
        if (kind == 3 && atObject) {
            return 8;
        }
        if ((kind == 0 || kind == 1) && !siegeArms && closeIn) {
            return 2;
        }
        return kNoArrow;
    }
    return motion == MOTION_CHARGE && kind == 0 ? 3 : kNoArrow;
}

bool CUnitSoldier::bStrike(const CNPOINT& screen, int32_t depth)
{
    const CUnitFormation* unit = m_pUnit;
    if (unit == nullptr) {
        return true;
    }
    const uint32_t flags = unit->dwGetState();
    const bool ranged = (flags & CUnitFormation::kUnitRangedMode) != 0;
    // 1. The flash of a strike.
    if (isKindOf(m_nKind, {6, 12, 14}) && (m_eMotion == MOTION_ATTACK || m_eMotion == MOTION_CHARGE) &&
        g_pEffectManager != nullptr) {
        g_pEffectManager->pcCreateEffect(kStrikeFlash, screen, static_cast<uint32_t>(std::max(0, depth - 1)), 0, 0,
                                         CEffectManager::BUFFER_AUTO);
    }
    // 2. What the motion launches.
    const IBtlFocusableObj* attack = unit->rGetStateStack().pcGetAttackTarget();
    const bool closeIn = pcGetTarget() != nullptr || (unit->dwGetDispFlags() & CUnitFormation::kDispFocus) != 0 ||
                         (flags & kUnitFocusTarget) != 0;
    const int32_t arrow = nGetStrikeArrow(m_nKind, m_eMotion, ranged, attack != nullptr && attack->eGetObjType() != BTL_OBJ_UNIT,
                                          static_cast<int32_t>(unit->eGetHeika()) == kArmsWithoutThrust, closeIn);
    if (arrow == kNoArrow) {
        return false;
    }
    // 3. The aim: the soldier it strikes, unless it shoots; else its unit's target.
    const bool atSoldier = pcGetTarget() != nullptr && (m_dwFightFlags & kFightShooting) == 0;
    CNPOINT aim;
    if (atSoldier && m_pTargetSoldier != nullptr) {
        aim = m_pTargetSoldier->ptGetTargetMilliMeterPos();
    } else if (atSoldier) {
        m_pTargetObj->ptGetTargetMilliMeterPos(aim);
    } else if (attack != nullptr) {
        attack->ptGetTargetMilliMeterPos(aim);
    } else {
        return true;
    }
    const CUnitSoldier* from = atSoldier && m_pTargetSoldier != nullptr ? this : unit->pcGetCommander();
    CNPOINT d = aim - (from != nullptr ? from->ptGetTargetMilliMeterPos() : m_ptPosition);
    CBtlArrowManager* arrows = g_pBtlArrowManager;
    if (arrows == nullptr) {
        return true;
    }
    const int32_t id = unit->nGetUnitID();
    const EBTL_COLOR colour =
        g_pBtlSceneManager != nullptr ? g_pBtlSceneManager->eGetBattleColor(id >> 4, (id >> 3) & 1) : static_cast<EBTL_COLOR>(0);
    const EArrowInfo kind = static_cast<EArrowInfo>(arrow);
    switch (arrow) {
        case 2:
        case 3:
        case 5:
            if (CUnitManager::nPointNorm(d) > kThrustReach) {
                CUnitManager::nPointScale(&d, d, kThrustReach);
            }
            for (int32_t k = 0; k < m_nFigureNum; ++k) {
                const CNPOINT& at = m_aFigure[k].ptDisplay;
                arrows->bCreateArrow_2(at, at + d, kind, colour, k != 0 ? 1 : 0);
            }
            break;
        case 6:
            arrows->bCreateArrow_2(m_ptDisplay, aim, kind, colour, 0);
            unit->PlayShot3DSE(kShotSound, 1);
            break;
        case 7:
            if ((m_dwCellFlags & kCellBanner) != 0 ||
                quorfunc::RandI(CUnitManager::nCountFlagBit(unit->dwGetTargetMask()), id, m_nRow, m_nColumn,
                                static_cast<int32_t>(m_uiAnimeTime)) == 0) {
                arrows->bCreateArrow_2(m_ptDisplay, m_ptDisplay + d, kind, colour, 0);
            }
            break;
        case 0:
        case 1:
        case 11:
        case 12:
            for (int32_t k = 0; k < std::min(2, m_nFigureNum); ++k) {
                const CNPOINT& at = m_aFigure[k].ptDisplay;
                arrows->bCreateArrow_2(at, at + d, kind, colour, 0);
            }
            break;
        default:
            break;
    }
    return true;
}
