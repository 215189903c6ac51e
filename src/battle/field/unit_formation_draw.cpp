// A battle unit on the screen: its figures' sprites in a shown battle, and the frame's drawing, the
// unit fading in and out by 32 a tick as the viewing side sees it or loses it, its figures drawing
// themselves, its effect queues playing beside its icon, its two status overlays at its commander
// (strengthened or weakened; provoked, agitated or poisoned); its figures re-taking their motions for
// a new zoom; and the step of a blink cycle. Drawing reads the unit and changes nothing the battle
// computes.
#include <algorithm>

#include "battle/field/btl_obj_fire.h"
#include "battle/field/effect_anime_queue.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/ui/unit_icon.h"
#include "ui/framework/effect_anime.h"
#include "ui/framework/effect_manager.h"

void UpdateCycle(SCycle& cycle, int32_t step)
{
    const int32_t max = static_cast<int16_t>(cycle.nMax);
    int32_t value = static_cast<int16_t>(cycle.nValue);
    if (cycle.nRising != 0) {
        value = static_cast<int16_t>(value + step);
        if (value >= max) {
            value = max;
            cycle.nRising = 0;
        }
    } else {
        value = static_cast<int16_t>(value - step);
        if (value <= 0) {
            value = 0;
            cycle.nRising = 1;
        }
    }
    cycle.nValue = std::clamp(value, 0, std::max(max, 0));
}

namespace {

// The unit's alpha step per tick.
constexpr int32_t kAlphaStep = 32;
// The unit's two effect queues play at these points from its icon's top-left corner.
constexpr int32_t kEffectQueueNum = 2;
constexpr CNPOINT kEffectQueueAt[kEffectQueueNum] = {CNPOINT(18, 12), CNPOINT(84, 32)};
// The effects at the icon stand this much nearer than the unit's commander, on the grid of the node
// under it.
constexpr int32_t kIconEffectDepthAbove = 2;
constexpr EGridType kGridUnderPosition = static_cast<EGridType>(3);

}  // namespace

bool CUnitFormation::bCreateFigureSprites()
{
    for (int32_t k = 0; m_pFigures != nullptr && k < m_nFigureNum; ++k) {
        if (!m_pFigures[k].bCreateSprites(m_pAllocator)) {
            DestroyFigureSprites();
            return false;
        }
    }
    return true;
}

void CUnitFormation::DestroyFigureSprites()
{
    for (int32_t k = 0; m_pFigures != nullptr && k < m_nFigureNum; ++k) {
        m_pFigures[k].DestroySprites(m_pAllocator);
    }
}

void CUnitFormation::ManagedDraw(int32_t /*layer*/)
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    const int32_t tick = scene != nullptr ? scene->nGetTickFlag() : 1;
    const int32_t fraction = scene != nullptr ? scene->nGetFraction() : 256;
    const int32_t frameMs = scene != nullptr ? std::max(0, scene->nGetRunningDelta()) : 0;
    const bool away = (m_dwState & (kStateWithdrawn | kUnitReawake)) != 0;
    // 1. A tick frame moves the target: shown when the viewing side sees the unit on the field.
    if (tick != 0) {
        m_abyAlpha[1] = m_abyAlpha[2];
        const int32_t state = eGetState();
        const bool shown = g_pUnitManager != nullptr && g_pUnitManager->bIsVisibleFromViewSide(m_nUnitID) &&
                           state != UNIT_STATE_AT_HEADQUARTERS && state != UNIT_STATE_REAWAKE &&
                           state != UNIT_STATE_AT_FORT && !away;
        m_abyAlpha[2] = static_cast<uint8_t>(shown ? std::min(255, m_abyAlpha[1] + kAlphaStep)
                                                   : std::max(0, m_abyAlpha[1] - kAlphaStep));
    } else if (away) {
        m_abyAlpha[0] = 0;
        for (int32_t k = 0; m_pFigures != nullptr && k < std::min(m_nFormationCount, m_nFigureNum); ++k) {
            m_pFigures[k].ManagedDraw(0, fraction, 0, frameMs);
        }
        return;
    }
    // 2. The alpha of the frame.
    const int32_t f = std::clamp(fraction, 0, 256);
    m_abyAlpha[0] = static_cast<uint8_t>(m_abyAlpha[1] + (m_abyAlpha[2] - m_abyAlpha[1]) * f / 256);
    // 3. The figures of the formation; the rest stay hidden.
    for (int32_t k = 0; m_pFigures != nullptr && k < m_nFigureNum; ++k) {
        if (k < m_nFormationCount) {
            m_pFigures[k].ManagedDraw(tick, fraction, m_abyAlpha[0], frameMs);
        } else {
            m_pFigures[k].SetUnvisible();
        }
    }
    // 4. The unit's effects play one after another beside its icon.
    UpdateEffectQueues(static_cast<uint32_t>(frameMs));
    // 5. Its route signs and its status overlays.
    DrawDestination();
    DrawEffect();
}

namespace {

// The status overlays' kinds: weakened, strengthened, provoked, agitated, poisoned; none.
constexpr EEffect kOverlayWeakened = static_cast<EEffect>(4);
constexpr EEffect kOverlayStrengthened = static_cast<EEffect>(2);
constexpr EEffect kOverlayProvoked = static_cast<EEffect>(59);
constexpr EEffect kOverlayAgitated = static_cast<EEffect>(7);
constexpr EEffect kOverlayPoisoned = static_cast<EEffect>(58);
constexpr EEffect kOverlayNone = static_cast<EEffect>(118);
// The second overlay stands this far above the commander; the depth is lowered by this much.
constexpr int32_t kSecondOverlayRise = 18;
constexpr int32_t kOverlayDepthLowering = 4'098;
constexpr int32_t kOverlayDepthFloor = 4'096 + 2;
constexpr EGridType kOwnGrid = static_cast<EGridType>(3);

void RemoveOverlay(CEffectAnime*& overlay)
{
    if (overlay != nullptr) {
        overlay->Inactive();
        overlay = nullptr;
    }
}

}  // namespace

EEffect CUnitFormation::eGetWantedOverlay(int32_t k) const
{
    if (k == 0) {
        if ((m_dwState & kUnitWeakenedAsk) != 0) {
            return kOverlayWeakened;
        }
        return (m_dwState & kUnitStrengthenedAsk) != 0 || m_bFortCategoryBoost ? kOverlayStrengthened : kOverlayNone;
    }
    if (m_nProvokedTimer >= 1 || m_pProvoker != nullptr) {
        return kOverlayProvoked;
    }
    if ((m_dwState & kUnitAgitated) != 0) {
        return kOverlayAgitated;
    }
    return m_nPoisonTimer > 0 ? kOverlayPoisoned : kOverlayNone;
}

bool CUnitFormation::bIsOverlayKept(EEffect kind) const
{
    switch (static_cast<int32_t>(kind)) {
        case 4:
            return (m_dwState & kUnitWeakened) != 0;
        case 2:
            return (m_dwState & kUnitStrengthened) != 0 || m_bFortCategoryBoost;
        case 59:
            return m_nProvokedTimer >= 1 || m_pProvoker != nullptr;
        case 7:
            return (m_dwState & kUnitAgitated) != 0;
        case 58:
            return m_nPoisonTimer >= 1;
        default:
            return false;
    }
}

void CUnitFormation::DrawEffect()
{
    const int32_t state = eGetState();
    const bool shown = g_pUnitManager != nullptr && g_pUnitManager->bIsVisibleFromViewSide(m_nUnitID) &&
                       state != UNIT_STATE_AT_HEADQUARTERS && state != UNIT_STATE_REAWAKE &&
                       state != UNIT_STATE_AT_FORT && (m_dwState & kUnitStatusHidden) == 0;
    if (!shown) {
        RemoveOverlay(m_apOverlay[0]);
        RemoveOverlay(m_apOverlay[1]);
        return;
    }
    // At the commander, the second overlay higher; lowered in depth when it stands deep enough.
    CNPOINT place;
    int32_t z = 0;
    CUnitManager::MilliMeterToScreenWithZAlpha(&place, &z, ptGetSoundPos(), kOwnGrid);
    const uint32_t depth = z > kOverlayDepthFloor ? static_cast<uint32_t>(z - kOverlayDepthLowering) : 0u;
    for (int32_t k = 0; k < kOverlayNum; ++k) {
        CEffectAnime*& overlay = m_apOverlay[k];
        const EEffect wanted = eGetWantedOverlay(k);
        const CNPOINT at(place.x, place.y - (k == 0 ? 0 : kSecondOverlayRise));
        if (overlay != nullptr && !overlay->isActive()) {
            overlay = nullptr;
        }
        if (overlay != nullptr && overlay->eGetKind() != wanted) {
            RemoveOverlay(overlay);
        }
        if (overlay != nullptr) {
            if (bIsOverlayKept(overlay->eGetKind())) {
                overlay->SetCenterPos(at);
                overlay->SetAlpha(m_abyAlpha[0]);
                overlay->SetZAlpha(depth);
            } else {
                RemoveOverlay(overlay);
            }
        }
        if (overlay == nullptr && wanted != kOverlayNone && g_pEffectManager != nullptr) {
            overlay = g_pEffectManager->pcCreateEffect(wanted, at, depth, 1, 0, CEffectManager::BUFFER_AUTO);
        }
    }
}

void CUnitFormation::RemoveOverlays()
{
    RemoveOverlay(m_apOverlay[0]);
    RemoveOverlay(m_apOverlay[1]);
}

void CUnitFormation::UpdateEffectQueues(uint32_t frameMs)
{
    if (m_pIcon == nullptr || g_pUnitManager == nullptr) {
        return;
    }
    const CREGION icon = m_pIcon->rcGetIconRegion();
    const CNPOINT corner(icon.x, icon.y);
    for (int32_t k = 0; k < kEffectQueueNum; ++k) {
        if (CEffectAnimeQueue* queue = g_pUnitManager->pcGetEffectQueue(m_nUnitID, k)) {
            queue->Update(corner + kEffectQueueAt[k], frameMs);
        }
    }
}

bool CUnitFormation::bGetIconEffectPoint(int32_t queue, CNPOINT& screen, uint32_t& depth) const
{
    if (m_pIcon == nullptr) {
        return false;
    }
    const CREGION icon = m_pIcon->rcGetIconRegion();
    screen = CNPOINT(icon.x, icon.y) + kEffectQueueAt[queue != 0 ? 1 : 0];
    CNPOINT commander;
    int32_t z = 0;
    CUnitManager::MilliMeterToScreenWithZAlpha(&commander, &z, ptGetCommanderPos(), kGridUnderPosition);
    depth = static_cast<uint32_t>(std::max(0, z - kIconEffectDepthAbove));
    return true;
}

void CUnitFormation::ShowIconNumber(int32_t value)
{
    CBtlSceneManager* scene = g_pBtlSceneManager;
    CNPOINT screen;
    uint32_t depth = 0;
    if (scene == nullptr || scene->isMapWar() != 0 || !bGetIconEffectPoint(kEffectQueueNumbers, screen, depth)) {
        return;
    }
    const int32_t players = scene->eGetBattleColor(eGetBattleSide() == BTL_SIDE_DEFENCE ? 1 : 0, 0) == 0 ? 1 : 0;
    scene->CreateNumberEffect(value, screen, depth, players, this);
}

CEffectAnime* CUnitFormation::pcCreateCommanderEffect(int32_t kind, int32_t depthAbove, const CUnitFormation* colourOf) const
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene == nullptr || scene->isMapWar() != 0) {
        return nullptr;
    }
    CNPOINT screen;
    int32_t depth = 0;
    CUnitManager::MilliMeterToScreenWithZAlpha(&screen, &depth, ptGetCommanderPos(), kGridUnderPosition);
    CEffectAnime* effect = btl_field::pcCreateEffectAtScreen(kind, screen, std::max(0, depth - depthAbove));
    if (effect != nullptr && colourOf != nullptr) {
        effect->SetBtlColor(scene->eGetBattleColor(colourOf->eGetBattleSide() == BTL_SIDE_DEFENCE ? 1 : 0, 0));
    }
    return effect;
}

void CUnitFormation::ChangeZoom(EZoomMode /*zoom*/)
{
    // Every figure of the formation takes its motion again, for the new zoom's pictures.
    for (int32_t k = 0; m_pFigures != nullptr && k < std::min(m_nFormationCount, m_nFigureNum); ++k) {
        m_pFigures[k].SetAnime(m_pFigures[k].nGetKind());
    }
}
