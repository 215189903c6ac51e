// A battle unit's sounds: one-shot positional sounds at its commander (only on screen when asked), and
// its looping sound: the march while it moves and is seen, the fighting noise in turns while it has a
// target, kept while it stands off screen for up to a second, stopped while the battle is paused.
// The sounds read the unit and change nothing the battle computes.
#include <algorithm>

#include "battle/field/btl_path_finder.h"
#include "battle/field/btl_path_node.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/scene/btl_sound_manager.h"
#include "ui/framework/window_system.h"

namespace unit_formation_sound {

// The screen widened by this much on every side still counts as on screen.
constexpr int32_t kScreenMargin = 64;
// A sound off screen this long stops; a fighting sound this long gives way to the next.
constexpr int32_t kOffScreenMs = 1000;
constexpr int32_t kFightTurnMs = 3000;
// The squares whose marching sounds differ (grid flag bit 12).
constexpr uint32_t kGridOtherGround = 0x1000;
// Arms and categories with their own sounds.
constexpr int32_t kArmsMachine = 15;
constexpr int32_t kArmsHorseA = 16;
constexpr int32_t kArmsHorseB = 17;
constexpr int32_t kArmsSteadyA = 10;
constexpr int32_t kArmsSteadyB = 14;
constexpr int32_t kArmsDrum = 11;
constexpr int32_t kCategoryCavalry = 1;
constexpr int32_t kCategoryBows = 2;
// The marching sounds (usual ground, the other ground) and the fighting sounds' first numbers.
constexpr int32_t kMarchRouted[2] = {179, 181};
constexpr int32_t kMarchMachine[2] = {196, 197};
constexpr int32_t kMarchHorse[2] = {179, 181};
constexpr int32_t kMarchFoot[2] = {175, 177};
constexpr int32_t kFightSteady = 199;
constexpr int32_t kFightDrum = 200;
constexpr int32_t kFightMachine = 203;
constexpr int32_t kFightBows = 161;
constexpr int32_t kFightOther = 158;

bool isMarch(int32_t se) { return (se >= 175 && se <= 181) || se == 196 || se == 197; }
bool isFight(int32_t se) { return (se >= 158 && se <= 163) || (se >= 200 && se <= 205); }

bool isOnScreen(const CNPOINT& position)
{
    CNPOINT screen;
    CUnitManager::MilliMeterToScreen(&screen, position);
    const CNPOINT size = g_WindowSystem.ptGetScreenSize();
    return screen.x >= -kScreenMargin && screen.y >= -kScreenMargin && screen.x < size.x + kScreenMargin &&
           screen.y < size.y + kScreenMargin;
}

CBtlSoundManager* pSounds()
{
    return g_pBtlSceneManager != nullptr ? &g_pBtlSceneManager->rGetSoundManager() : nullptr;
}

}  // namespace unit_formation_sound

using namespace unit_formation_sound;

CNPOINT CUnitFormation::ptGetSoundPos() const
{
    return m_pcCommander != nullptr ? m_pcCommander->ptGetDisplayPos() : ptGetCommanderPos();
}

CBtlSEObject* CUnitFormation::PlayShot3DSE(int32_t se, int32_t onlyOnScreen) const
{
    const CNPOINT position = ptGetSoundPos();
    CBtlSoundManager* sounds = pSounds();
    if (sounds == nullptr || (onlyOnScreen != 0 && !isOnScreen(position))) {
        return nullptr;
    }
    return sounds->pcPlay3D(se, position, 0, 1);
}

bool CUnitFormation::isOwnLoopSE() const
{
    // The pool's object is still this unit's loop: playing, repeating, the effect it was started with.
    return m_pLoopSE != nullptr && m_pLoopSE->isPlaying() && (m_pLoopSE->uiFlags & CBtlSEObject::kFlagLoop) != 0 &&
           m_pLoopSE->nEffect == m_nLoopEffect;
}

int32_t CUnitFormation::nGetCurrentSE() const { return isOwnLoopSE() ? m_nLoopEffect : -1; }

void CUnitFormation::StopCurrentSE()
{
    if (isOwnLoopSE()) {
        m_pLoopSE->Inactive();
    }
    m_pLoopSE = nullptr;
    m_nLoopEffect = -1;
}

int32_t CUnitFormation::nGetMarchSE() const
{
    const SBtlPathNode* node =
        g_pBtlPathFinder != nullptr ? g_pBtlPathFinder->psGetNodeOfMilliMeter(ptGetSoundPos()) : nullptr;
    const int32_t ground = node != nullptr && node->isFlag(kGridOtherGround) ? 1 : 0;
    const int32_t arms = static_cast<int32_t>(m_eHeika);
    if ((m_dwState & kUnitRouted) != 0) {
        return kMarchRouted[ground];
    }
    if (arms == kArmsMachine) {
        return kMarchMachine[ground];
    }
    if (m_nHeikaCategory == kCategoryCavalry || arms == kArmsHorseA || arms == kArmsHorseB) {
        return kMarchHorse[ground];
    }
    return kMarchFoot[ground];
}

int32_t CUnitFormation::nGetFightSE(int32_t turn) const
{
    const int32_t arms = static_cast<int32_t>(m_eHeika);
    if (arms == kArmsSteadyA || arms == kArmsSteadyB) {
        return kFightSteady;
    }
    int32_t base = kFightOther;
    if (arms == kArmsDrum) {
        base = kFightDrum;
    } else if (arms == kArmsMachine) {
        base = kFightMachine;
    } else if (m_nHeikaCategory == kCategoryBows && (m_dwState & kUnitRangedMode) != 0) {
        base = kFightBows;
    }
    return base + ((turn % 3) + 3) % 3;
}

void CUnitFormation::UpdateLoop3DSE(uint32_t frameMs)
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    CBtlSoundManager* sounds = pSounds();
    if (!isOwnLoopSE()) {
        m_pLoopSE = nullptr;
        m_nLoopEffect = -1;
    }
    // 1. A paused battle is silent.
    if (scene == nullptr || sounds == nullptr || scene->isPaused() != 0) {
        StopCurrentSE();
        return;
    }
    // 2. The sound follows the commander; a second off screen stops it.
    const CNPOINT position = ptGetSoundPos();
    if (m_pLoopSE != nullptr) {
        m_pLoopSE->Update3DPosition(position);
    }
    if (!isOnScreen(position)) {
        m_nOffScreenMs += static_cast<int32_t>(frameMs);
        if (m_nOffScreenMs > kOffScreenMs) {
            // Nothing starts again until the unit comes back into view.
            StopCurrentSE();
            return;
        }
    } else {
        m_nOffScreenMs = 0;
    }
    const bool seen = g_pUnitManager != nullptr && g_pUnitManager->bIsVisibleFromViewSide(m_nUnitID);
    const int32_t current = nGetCurrentSE();
    int32_t wanted = -1;
    if ((m_dwState & kUnitMoving) != 0) {
        // 3. Marching while seen.
        if (seen) {
            wanted = nGetMarchSE();
            if (wanted == current) {
                return;
            }
        }
    } else if (isMarch(current)) {
        // 4. A march that stopped stops too.
        StopCurrentSE();
        return;
    } else if (seen) {
        const bool target = m_pAttackTarget != nullptr;
        if (!isFight(current)) {
            if (current == kFightSteady) {
                if (!target) {
                    StopCurrentSE();
                }
                return;
            }
            if (target) {
                // The fighting noise starts at a turn of its own for each unit and engagement.
                m_nFightTurn = (m_nUnitID + m_nEngageClock / 100) % 3;
                wanted = nGetFightSE(m_nFightTurn);
            }
        } else if (m_pLoopSE != nullptr && m_pLoopSE->nRunMs > kFightTurnMs) {
            // A turn played long enough ends by itself; the next follows while there is a target.
            m_pLoopSE->uiFlags &= ~CBtlSEObject::kFlagLoop;
            m_pLoopSE = nullptr;
            m_nLoopEffect = -1;
            if (target) {
                m_nFightTurn = (m_nFightTurn + 1) % 3;
                wanted = nGetFightSE(m_nFightTurn);
            }
        }
    }
    if (wanted < 0) {
        return;
    }
    // 5. The new sound repeats at the commander.
    StopCurrentSE();
    m_pLoopSE = sounds->pcPlay3D(wanted, position, 1, 1);
    m_nLoopEffect = m_pLoopSE != nullptr ? wanted : -1;
}
