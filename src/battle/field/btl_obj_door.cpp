// A gate's tick (who stands in it, opening, closing and falling, its pictures, fire and alert), its
// reach and its collision table.
#include "battle/field/btl_obj_door.h"

#include <algorithm>

#include "battle/field/btl_path_finder.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/adjust_param.h"
#include "ui/framework/quor_sprite.h"

namespace {

using SCollision = CBtlObjDoor::SCollision;

// Before the first battle: 2 across, 6 along from (-1, -2) for a gate facing west, turned for south.
SCollision s_aCollision[4] = {{2, 6, -1, -2}, {2, 6, -1, -2}, {6, 2, -2, -1}, {6, 2, -2, -1}};

// Only 0 and 1 count as west. Every other value, kNoOrientation included, takes the south branch
// in ptGetFrontMilliMeter.
bool isFacingWest(int32_t orientation) { return orientation == 0 || orientation == 1; }

}  // namespace

void CBtlObjDoor::InitGateCollision()
{
    const int32_t a = nAdjustParam(kParamCollisionAcross);
    const int32_t b = nAdjustParam(kParamCollisionAlong);
    // Centres the block along the two-square opening: b = 6 gives -2, so it covers squares -2 to
    // 3, two beyond each end. The division truncates towards zero, so an odd b = 5 gives -1 and
    // covers -1 to 3.
    const int32_t c = (2 - b) / 2;
    s_aCollision[0] = s_aCollision[1] = SCollision{a, b, -1, c};
    s_aCollision[2] = s_aCollision[3] = SCollision{b, a, c, -1};
}

CBtlObjDoor::SCollision CBtlObjDoor::GetCollision(int32_t orientation)
{
    // An orientation outside 0..3 yields an empty block, so the loops in bIsInRange never run and
    // a gate without orientation is in range of nothing.
    return orientation >= 0 && orientation < 4 ? s_aCollision[orientation] : SCollision{};
}

bool CBtlObjDoor::bIsInRange(const CNPOINT& pos, int32_t range) const
{
    const SCollision block = GetCollision(m_nOrientation);
    const CNPOINT& square = ptGetSquarePos();
    for (int32_t i = 0; i < block.cx; ++i) {
        for (int32_t j = 0; j < block.cy; ++j) {
            const CNPOINT corner((square.x + block.ox + i) * btl_field::kSquareMilliMeter,
                                 (square.y + block.oy + j) * btl_field::kSquareMilliMeter);
            // Each square is tested by its lowest-coordinate corner alone, and a distance equal to
            // range counts as outside.
            if (CUnitManager::nPointNorm(CNPOINT(corner.x - pos.x, corner.y - pos.y)) < range) {
                return true;
            }
        }
    }
    return false;
}

CNPOINT CBtlObjDoor::ptGetFrontMilliMeter() const
{
    const CNPOINT& square = ptGetSquarePos();
    // For a gate at square (10, 20) the west front is the corner (10, 21) and the south front (11,
    // 22), scaled to millimetres; y grows towards the south.
    return isFacingWest(m_nOrientation)
               ? CNPOINT(square.x * btl_field::kSquareMilliMeter, (square.y + 1) * btl_field::kSquareMilliMeter)
               : CNPOINT((square.x + 1) * btl_field::kSquareMilliMeter, (square.y + 2) * btl_field::kSquareMilliMeter);
}

void CBtlObjDoor::SetPicture(int32_t state, CQuorSprite* sprite)
{
    if (state >= 0 && state < kPictureNum) {
        m_apPicture[state] = sprite;
    }
}

int32_t CBtlObjDoor::nGetShownState() const
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    const int32_t side = eGetBattleSide();
    // The bounds on side come first because shifting by a negative count is undefined.
    const bool shownAsIs = scene != nullptr && side >= 0 && side < 8 && (scene->byGetShownSideMask() >> side & 1) != 0;
    return shownAsIs || m_bNear || m_nEndurance == 0 ? m_nState : kStateClosed;
}

void CBtlObjDoor::ManagedUpdate()
{
    // Own units inside: any of the four squares holding a unit of the gate's side.
    m_bOwnInside = false;
    if (const CBtlPathFinder* finder = g_pBtlPathFinder) {
        const CNPOINT& square = ptGetSquarePos();
        for (int32_t i = 0; i < 2; ++i) {
            for (int32_t j = 0; j < 2; ++j) {
                const SBtlPathNode* node = finder->psGetNodeOfSquare(CNPOINT(square.x + i, square.y + j));
                m_bOwnInside = m_bOwnInside || node->bIsInfo(SUnitInfo::eINFO_LINE1, eGetBattleSide());
            }
        }
    }
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    // The state moves only while the battle runs, but pictures, fire and alert are refreshed on
    // every call. UpdateState comes before UpdatePictures so that a new state is drawn in the same
    // tick.
    if (scene != nullptr && scene->isRunning()) {
        UpdateState();
    }
    UpdatePictures();
    m_Fire.Update(ptGetCenter(), m_bUnderAttack, scene != nullptr ? scene->nGetTick() : 0);
    UpdateAlert();
}

void CBtlObjDoor::UpdateState()
{
    CBtlSceneManager& scene = *g_pBtlSceneManager;
    // Each call moves the state one step: open, half open, closed when nobody of its own side is
    // inside, and the reverse otherwise. A broken gate always takes the second branch, so it opens
    // and stays open.
    if (!m_bOwnInside && m_nEndurance > 0) {
        m_nState = m_nState == kStateOpen ? kStateHalfOpen : kStateClosed;
    } else {
        // True for a single tick per fall, since the last line of the method then stores the 0. A
        // gate broken while the battle is not running is noticed on the first running tick.
        if (m_nPrevEndurance != 0 && m_nEndurance == 0) {
            if (scene.isMapWar() == 0) {
                btl_field::pcCreateEffect(kFallEffect, ptGetCenter());
                scene.rGetSoundManager().pcPlay3D(kFallSound, ptGetCenter(), 0, 1);
            }
            // Done in a map war too, where only the effect and sound are left out, because the
            // fallen gate changes which squares are reachable.
            if (CBtlPathFinder* finder = g_pBtlPathFinder) {
                finder->UpdateOutsideCastle();
            }
        }
        m_nState = m_nState == kStateClosed ? kStateHalfOpen : kStateOpen;
    }
    m_nPrevEndurance = m_nEndurance;
}

void CBtlObjDoor::UpdatePictures()
{
    const int32_t shown = nGetShownState();
    for (int32_t k = 0; k < kPictureNum; ++k) {
        if (m_apPicture[k] != nullptr) {
            m_apPicture[k]->SetVisible(k == shown ? 1 : 0);
        }
    }
    SetReLayout(true);
}

void CBtlObjDoor::UpdateAlert()
{
    CBtlSceneManager* scene = g_pBtlSceneManager;
    const int32_t side = eGetBattleSide();
    if (scene == nullptr || side < 0 || side >= 8 || (scene->byGetPlayerSideMask() >> side & 1) == 0) {
        return;
    }
    if (!m_bUnderAttack) {
        // Counts quiet time only. An attack pauses the timer rather than resetting it: at 12,000
        // it stays there until the attack ends. The cap lets the test below use equality.
        m_nAlertTimer = std::min(m_nAlertTimer + CBtlSceneManager::kTickMs, kAlertMs);
    } else if (m_nAlertTimer == kAlertMs) {
        scene->rGetSoundManager().Play2DNotReserve(kAlertSound, 0);
        scene->rGetComboManager().SetInfoMesDirection(CComboCombatManager::INFO_GATE_ATTACKED);
        m_nAlertTimer = 0;
    }
}
