// A duel from the battle: the battle hands the two officers to the duel rules, its sounds, music,
// delegation dialog and pointer making way, and takes the battle back afterwards: the duel-done flag,
// the pointer, the music, the short presentation (without the focus), a duel the network broke off,
// the clock and the duel's banner.
#include <cstdint>

#include "battle/field/unit_formation.h"
#include "battle/field/unit_src.h"
#include "battle/presentation/btl_single_combat.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/ui/btl_battle_menus.h"
#include "shell/frame_pump.h"
#include "shell/game_system.h"
#include "sound/sound_manager.h"
#include "text/one_narration_view_manager.h"
#include "ui/framework/window_system.h"

namespace {

// The duel's sounds: its start and its end; the music's state while it runs; the fade of the battle's
// sound effects.
constexpr int32_t kSoundDuelStart = 147;
constexpr int32_t kSoundDuelEnd = 148;
constexpr int32_t kBgmStateDuel = 8;
constexpr uint32_t kDuelSoundFadeMs = 500;
// The delegation kind of duels.
constexpr int32_t kIninKindDuel = 3;

}  // namespace

bool CBtlSceneManager::bCanDoSingleCombat(CUnitFormation* const pair[2], int32_t roll) const
{
    return CBtlSingleCombatMain::bCanDoSingleCombat(pair, roll);
}

bool CBtlSceneManager::bDoSingleCombat(CUnitFormation* const pair[2], CSingleCombatResult* result)
{
    // 1, 2. The battle's cursor; the duel runs; whether there is a screen at all.
    ChangeMouseCursorForBattle(static_cast<EBTL_CURSOR>(0));
    m_nRunningSingleCombat = 1;
    const int32_t againstPlayer = isOnlinePvP(0) ? 1 : 0;
    const int32_t noDisplay = isMapWar() != 0 ? 1 : 0;
    // 3. Both officers' sources.
    CUnitFormation* units[2] = {pair[0], pair[1]};
    const CUnitSrc* sources[2] = {};
    for (int32_t side = 0; side < btl::kSideNum; ++side) {
        sources[side] = units[side] != nullptr ? units[side]->pcGetSource() : nullptr;
        if (sources[side] == nullptr || result == nullptr) {
            m_nRunningSingleCombat = 0;
            return false;
        }
    }
    // 4, 5. The computer plays the duel unless the player leads one of the armies and does not
    // delegate duels; the side of the local colour is shown first.
    int32_t autoPlay = 1;
    for (const CUnitFormation* unit : units) {
        if (unit->nGetGunzei() == m_nUserArmy1 || unit->nGetGunzei() == m_nUserArmy2) {
            autoPlay = 0;
        }
    }
    const int32_t localSide = m_aaeColor[1][0] == 0 && m_aaeColor[0][0] != 0 ? 1 : 0;
    const int32_t localArmy = units[localSide]->nGetGunzei();
    // With nobody at the game the computer plays the player's cards too.
    if (nGetIninFlag(localArmy, kIninKindDuel) == 0 || noDisplay != 0 || isUnattended()) {
        autoPlay = 1;
    }
    const int32_t first = localArmy / btl::kArmiesPerSide;
    const int32_t second = 1 - first;
    // 6, 7. The give-up prompt closes; the battle's sounds and music make way.
    m_MiniMapWindow.CloseGiveUpMessage();
    const int32_t volume = sndmgrGetVolumeBGM();
    const int32_t state = m_nBgmState;
    if (noDisplay == 0) {
        m_SoundManager.StopAll();
        sndmgrStopAllSE(kDuelSoundFadeMs);
        SetBgmStateid(kBgmStateDuel);
        m_SoundManager.Play2DNotReserve(kSoundDuelStart, 0);
    }
    // 8. The simple duel: the computer decides it and only its short presentation is shown.
    const CGame* game = pGetGame();
    const bool simple = game != nullptr && game->IsTinyIkkiuchiEffect() && !isOnline(0) && !isTutorialBattle();
    if (simple) {
        autoPlay = 1;
    }
    // 9. The delegation menu closes and the pointer goes away, its place kept; the key guide empties
    // while the duel screen is up.
    CBtlIninMenu::rGetMenu().Destroy();
    HideMouse();
    const CNPOINT cursorAt = m_Input.ptSavedCursor;
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager()) {
        bar->SetKeyGuide("");
    }
    // 10. The duel by its rules, on the screen unless there is none.
    CBtlSingleCombatMain duel;
    duel.Init();
    duel.Create(sources[first], sources[second], m_pPresentationHeap, first, againstPlayer, autoPlay,
                noDisplay != 0 || simple ? 1 : 0, units[first], units[second]);
    const int32_t code = duel.DoBattle(sources[first], sources[second]);
    duel.Destroy();
    duel.GetResult(*result);
    // 11. The pointer comes back where it was.
    ResetCursorRange(cursorAt, 1);
    // 12. The duel is done; the music comes back. The rules answer -1 for a duel played to its end
    // and 0 or 1 for one the network broke off.
    const bool finished = code == CBtlSingleCombatMain::kDuelFinished;
    m_nDoneSingleCombat = 1;
    int32_t showCombo = 0;
    const auto musicBack = [&]() {
        m_SoundManager.Play2DNotReserve(kSoundDuelEnd, 0);
        sndmgrSetVolumeBGM(volume);
        SetBgmStateid(state);
    };
    if (noDisplay == 0) {
        showCombo = finished && result->anWord[2] == 0 ? 1 : 0;
        if (!simple) {
            musicBack();
        }
    }
    m_nRunningSingleCombat = 0;
    // 13. The simple duel's presentation, with neither the battle's windows, the pointer nor the focus.
    if (simple) {
        SetVisibleAllUI(0);
        HideMouse();
        g_WindowSystem.SetFocusView(nullptr, 1);
        CBtlSingleCombatUI screen;
        screen.ShowDirectionSimpleSingleCombat(units, *result, first, second, m_pPresentationHeap,
                                               duel.nGetRecordedRounds(), duel.pcGetRoundGains(),
                                               duel.pcGetRoundWinners());
        g_WindowSystem.SetFocusView(this, 0);
        SetVisibleAllUI(1);
        musicBack();
    }
    if (m_pfnDuelObserver != nullptr) {
        m_pfnDuelObserver(m_pDuelObserverContext, *this, pair, *result, duel.nGetRecordedRounds(), code);
    }
    // 14. A duel the network broke off.
    if (!finished) {
        HandOnlineToComputerOrEnd();
        if (bSrvConnect()) {
            return true;
        }
    }
    // 15, 16. The time of the duel is not battle time; the duel's banner.
    ResetBaseTime();
    if (result->anWord[0] != -1 || showCombo != 0) {
        m_ComboManager.SetSingleCombatDirection(*result, showCombo, simple ? 0 : 1);
    }
    return true;
}
