// The battle's end tests as far as the scene's own words decide them: a side whose strength has run
// out, and the end of the battle time. Least form until the win and lose tests are built (they add
// the attack on an emptied headquarters and the annihilation of a main army, which need the battle's
// units and field objects, and replace this file): the tests run on every tick of a running battle,
// the first that fires sets the winner flags (or a draw, online only), queues the announcement and
// the result, and stops the tests.
#include "battle/scene/btl_init_param.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"

namespace {

constexpr int32_t kAnnounceWaitMs = 500;

}  // namespace

EPerson CBtlSceneManager::eGetCommander(int32_t side) const
{
    return m_pInitParam != nullptr && btl::bSide(side) ? m_pInitParam->aeCommander[side] : static_cast<EPerson>(-1);
}

void CBtlSceneManager::UpdateState()
{
    if (m_nTickFlag == 0 || (m_uiStateFlags & kStateRunning) == 0) {
        return;
    }
    if (bCheckWinLoseHeiryokuZero() || bCheckWinLoseTimeUp()) {
        if (m_nMapWar != 0) {
            m_MapWarEffects.nEndReason = m_nEndReason;
        }
    }
}

void CBtlSceneManager::AnnounceEnd(int32_t winner, int32_t reason)
{
    m_uiStateFlags &= ~kStateRunning;
    m_nEndReason = reason;
    CBtlDirectionManager* cutins = g_pBtlDirectionManager;
    if (cutins == nullptr) {
        return;
    }
    cutins->SetDirectionData(DIRECTION_WAIT, kAnnounceWaitMs);
    cutins->SetDirectionEndReason(static_cast<EBtlEndReason>(reason));
    cutins->SetDirectionData(DIRECTION_WAIT, kAnnounceWaitMs);
    if (winner < 0) {
        cutins->SetDirectionData(DIRECTION_DRAW);
        return;
    }
    const int32_t loser = 1 - winner;
    if (m_aaeColor[winner][0] == 0) {
        if (isOnline(0)) {
            cutins->SetDirectionWinOnline(winner * btl::kUnitSlotsPerSide);
        } else {
            cutins->SetDirectionWinOffline(pcBound(cGetPersonElement()->pcGetPerson(eGetCommander(winner))),
                                           static_cast<EBTL_SIDE>(winner));
        }
    } else {
        cutins->SetDirectionData(DIRECTION_LOSE, loser, winner);
    }
}

bool CBtlSceneManager::bCheckWinLoseHeiryokuZero()
{
    for (int32_t side = 0; side < btl::kSideNum; ++side) {
        if (m_anSideTotal[side] <= 0) {
            m_anWinner[1 - side] = 1;
        }
    }
    if (m_anWinner[0] != 0 && m_anWinner[1] != 0) {
        if (isOnline(0)) {
            AnnounceEnd(-1, BTL_END_REASON_STRENGTH);
            return true;
        }
        m_anWinner[0] = 0;
    }
    const int32_t winner = m_anWinner[0] != 0 ? 0 : (m_anWinner[1] != 0 ? 1 : -1);
    if (winner < 0) {
        return false;
    }
    AnnounceEnd(winner, BTL_END_REASON_STRENGTH);
    return true;
}

bool CBtlSceneManager::bCheckWinLoseTimeUp()
{
    if (m_nRemainingTime > 0) {
        return false;
    }
    if (!isOnline(0)) {
        const int32_t winner = m_nForeignTribe != 0 ? 0 : 1;
        m_anWinner[winner] = 1;
        AnnounceEnd(winner, BTL_END_REASON_TIME_UP);
        return true;
    }
    m_anWinner[0] = m_anSideTotal[0] >= m_anSideTotal[1] ? 1 : 0;
    m_anWinner[1] = m_anSideTotal[1] >= m_anSideTotal[0] ? 1 : 0;
    AnnounceEnd(m_anWinner[0] != 0 && m_anWinner[1] != 0 ? -1 : (m_anWinner[0] != 0 ? 0 : 1), BTL_END_REASON_TIME_UP);
    return true;
}
