// The unit manager's icon pass of a frame: every unit's icon decides where it heads, the visible icons
// are pushed off each other, the shared blinks advance, then each icon glides and is drawn; and the
// icons' reset to their default spots.
#include "battle/field/btl_focusable_obj.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/presentation/btl_direction_manager.h"
#include "battle/ui/unit_icon.h"

namespace {

// A unit fighting longer than this turns its icon towards its opponent.
constexpr int32_t kFacingCombatMs = 2'000;

}  // namespace

void CUnitManager::DrawIcons(uint32_t elapsed)
{
    CUnitIcon::GatherFrame(elapsed);
    CUnitIcon* icons[kUnitNum];
    int32_t count = 0;
    for (CUnitFormation* unit : m_apUnits) {
        CUnitIcon* icon = unit != nullptr ? unit->pcGetIcon() : nullptr;
        if (icon == nullptr) {
            continue;
        }
        const CNPOINT screen = unit->ptGetScreenPoint();
        // What the unit fights: the object its state attacks, else the one it approaches.
        const IBtlFocusableObj* target = unit->rGetStateStack().pcGetAimTarget();
        const int32_t combat = unit->nGetEngageClock();
        CNPOINT difference;
        if (target != nullptr) {
            target->ptGetTargetMilliMeterPos(difference);
            difference = difference - unit->ptGetCommanderPos();
        }
        if (target != nullptr && combat > kFacingCombatMs && !(difference == CNPOINT())) {
            icon->DecideSpritePosWithDir(screen, difference);
        } else if (combat > 0 && (unit->dwGetState() & CUnitFormation::kUnitRouted) == 0) {
            icon->UpdateSpritePosWithLastDir(screen);
        } else {
            icon->DecideSpritePos(screen);
        }
        icons[count++] = icon;
    }
    // While a cut-in plays every icon takes part, hidden or not.
    const bool cutin = g_pBtlDirectionManager != nullptr && g_pBtlDirectionManager->isActive();
    CUnitIcon* visible[kUnitNum];
    int32_t shown = 0;
    for (int32_t i = 0; i < count; ++i) {
        if (cutin || icons[i]->bIsVisible()) {
            visible[shown++] = icons[i];
        }
    }
    CUnitIcon::nResolveOverlaps(visible, shown);
    CUnitIcon::UpdateCommonCycle(elapsed);
    const CUnitIcon::SFrame& frame = CUnitIcon::rGetFrame();
    for (int32_t i = 0; i < count; ++i) {
        if (frame.bTick) {
            icons[i]->ManagedUpdate();
        }
        icons[i]->UpdateSpritePos(frame.ptScroll, elapsed);
        icons[i]->ManagedDraw();
    }
}

int32_t CUnitManager::nCreateIcons()
{
    int32_t made = 0;
    if (!CUnitIcon::isDisplayReady()) {
        return 0;
    }
    for (CUnitFormation* unit : m_apUnits) {
        if (unit != nullptr && unit->pcGetIcon() == nullptr && unit->bCreateIcon()) {
            ++made;
        }
    }
    return made;
}

void CUnitManager::InitializeIconPos()
{
    for (CUnitFormation* unit : m_apUnits) {
        if (unit != nullptr && unit->pcGetIcon() != nullptr) {
            unit->pcGetIcon()->InitSpritePos(unit->ptGetScreenPoint());
        }
    }
}

void CUnitManager::EndUnitEffects()
{
    for (int32_t id = 0; id < kUnitNum; ++id) {
        if (m_apUnits[id] != nullptr) {
            m_apUnits[id]->RemoveOverlays();
        }
        for (CEffectAnimeQueue& queue : m_aaEffectQueue[id]) {
            queue.Clean();
        }
    }
}

void CUnitManager::SetAllUnitIconVisible(int32_t visible)
{
    for (CUnitFormation* unit : m_apUnits) {
        if (unit != nullptr && unit->pcGetIcon() != nullptr) {
            unit->pcGetIcon()->SetVisible(visible);
        }
    }
}
