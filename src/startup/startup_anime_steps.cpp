// The main menu scene's step animations: what each status starts, when its animation has ended, and
// the phases behind them (the gates opening and the panels spreading for a new game, the fades between
// the new-game steps and back, and the closing of the other commands).
#include "startup/startup_anime_view.h"

#include "startup/startup_util.h"
#include "ui/framework/effect_anime.h"
#include "ui/framework/effect_manager.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/sprite_kinds.h"

namespace startup_anime_steps {

// Pieces whose creation failed stay null in the view's arrays, so the three helpers here take a
// null sprite and do nothing. That lets the phases below loop over the arrays without testing each
// entry.
void Place(CImageSprite* sprite, const CNPOINT& at)
{
    if (sprite != nullptr) {
        sprite->SetAreaPos(at);
    }
}

// Only the low eight bits are kept, so a level has to lie in 0 to 255 already: 256 would turn into
// 0 and -1 into 255 rather than being clamped.
void Alpha(CImageSprite* sprite, int32_t alpha)
{
    if (sprite != nullptr) {
        sprite->SetAlpha(static_cast<uint8_t>(alpha & 0xFF));
    }
}

void Show(CImageSprite* sprite, int32_t visible)
{
    if (sprite != nullptr) {
        sprite->SetVisible(visible);
    }
}

// A fade run backwards from its saved end to its saved start.
void Reverse(CStartupAnimeManager& fade) { fade.ResetBack(); }

}  // namespace startup_anime_steps

// ======== helpers over the pieces ========

void CStartupAnimeView::PlaceGates(const CNPOINT* places)
{
    // `places` is read for kGateCount entries and indexed like m_apcGate, so it has to be one of
    // the full gate tables: menu, first or second.
    for (int32_t i = 0; i < kGateCount; ++i) {
        startup_anime_steps::Place(m_apcGate[i], places[i]);
    }
}

// Changes the level only. A gate hidden through ShowGates stays hidden whatever alpha it gets,
// which is why phases 3 and 4 call both.
void CStartupAnimeView::SetGateAlpha(int32_t alpha)
{
    for (CImageSprite* s : m_apcGate) {
        startup_anime_steps::Alpha(s, alpha);
    }
}

void CStartupAnimeView::ShowGates(int32_t visible)
{
    for (CImageSprite* s : m_apcGate) {
        startup_anime_steps::Show(s, visible);
    }
}

// Alpha and visibility are set together because the panels and the new-game room show the same
// four pictures; whichever of the two is not in use must be switched off completely.
void CStartupAnimeView::SetPanelsAlpha(int32_t alpha, int32_t visible)
{
    for (CImageSprite* s : m_apcPanel) {
        startup_anime_steps::Alpha(s, alpha);
        startup_anime_steps::Show(s, visible);
    }
}

// The buttons are views and not CImageSprite objects, so they can't go through the Alpha helper
// and repeat its null test and its mask.
void CStartupAnimeView::SetButtonsAlpha(int32_t alpha)
{
    for (CQuorNarButton* button : m_apcButton) {
        if (button != nullptr) {
            button->SetAlpha(static_cast<uint8_t>(alpha & 0xFF));
        }
    }
}

// Shared skip of phases 2, 3 and 4, whose gate paths all end at the second places. The array
// reference ties the argument to exactly kGateCount paths. The end pose is written straight to the
// sprites, so no later update is needed to bring it on screen.
void CStartupAnimeView::SkipGatePhase(CStartupAnimeManager& fade, CStartupAnimePointManager (&paths)[kGateCount])
{
    using namespace startup_anime_steps;
    fade.Reset();
    for (CStartupAnimePointManager& path : paths) {
        path.Reset();
    }
    Alpha(m_pcPlainBar, 0);
    for (CImageSprite* s : m_apcPanel) {
        Alpha(s, 0);
    }
    // Comes after the path resets, so the gates' last position is the phase's end and nothing that
    // a path held before.
    PlaceGates(m_aptGateSecond);
}

// ======== the statuses ========

void CStartupAnimeView::SetNextCommand(ESTARTUP_STATUS status)
{
    // Saved before the overwrite, since SetSelectEffect tells a choice made on the idle menu by
    // the previous status being STARTUP_STATUS_NONE.
    m_ePrevStatus = m_eStatus;
    m_eStatus = status;
    startup_anime_steps::Show(m_pcAnchor, 0);
    // An earlier selection effect is dropped before SetSelectEffect can store a new one in the
    // same pointer.
    DropEffect(m_pcSelectEffect);
    if (m_pcFocusEffect != nullptr) {
        m_pcFocusEffect->SetVisible(0);
    }
    // A forward step resets its phase with 0 and then starts it. A backward step passes 1, and the
    // reset itself reverses and starts the run, so no start call follows it. Each backward status
    // replays the phase that led out of the step being returned to.
    switch (status) {
    case STARTUP_STATUS_SCENARIO:
        ResetAnime(0);
        StartAnime();
        SetSelectEffect();
        break;
    case STARTUP_STATUS_NEW_OFFICERS:
        ResetAnime3(0);
        StartAnime3();
        break;
    case STARTUP_STATUS_SOVEREIGN:
        ResetAnime2(0);
        StartAnime2();
        break;
    case STARTUP_STATUS_SOVEREIGN_AFTER:
        ResetAnime4(0);
        StartAnime4();
        break;
    case STARTUP_STATUS_SETTINGS:
        ResetAnime5(0);
        StartAnime5();
        break;
    // Goes straight to the settings step. The two status fields are rewritten as if force choice
    // had just been left, because MoveNextCommand has no case for this status and would answer -1
    // on every poll. Phases 0 and 2 are skipped to put the pieces in their end places, and just
    // phase 5 is played.
    case STARTUP_STATUS_AGAIN:
        m_ePrevStatus = STARTUP_STATUS_SOVEREIGN;
        m_eStatus = STARTUP_STATUS_SETTINGS;
        SkipAnime();
        SkipAnime2();
        StartAnime5();
        break;
    case STARTUP_STATUS_BACK_SCENARIO:
        ResetAnime2(1);
        break;
    case STARTUP_STATUS_BACK_NEW_OFFICERS:
        ResetAnime3(1);
        break;
    case STARTUP_STATUS_BACK_SOVEREIGN:
        ResetAnime5(1);
        break;
    case STARTUP_STATUS_BACK_TO_OFFICERS:
        ResetAnime4(1);
        break;
    case STARTUP_STATUS_LOAD:
    case STARTUP_STATUS_EDIT:
    case STARTUP_STATUS_ONLINE:
    case STARTUP_STATUS_OPTIONS:
    case STARTUP_STATUS_QUIT:
    case STARTUP_STATUS_CAMPAIGN:
        StartAnime7(status);
        SetSelectEffect();
        break;
    // Other statuses play nothing here; they are only stored, and MoveNextCommand decides what
    // becomes of them.
    default:
        break;
    }
}

// Polled until it gives something other than -1, which stands for an animation still under way.
// The forward cases give the stored status unchanged. The backward cases first replace it with the
// step that was reached, so the next poll is judged by that step's own case.
int32_t CStartupAnimeView::MoveNextCommand()
{
    switch (m_eStatus) {
    case STARTUP_STATUS_SCENARIO:
        return IsEndAnime() ? m_eStatus : -1;
    case STARTUP_STATUS_NEW_OFFICERS:
        return IsEndAnime3() ? m_eStatus : -1;
    case STARTUP_STATUS_SOVEREIGN:
        return IsEndAnime2() ? m_eStatus : -1;
    case STARTUP_STATUS_SOVEREIGN_AFTER:
        return IsEndAnime4() ? m_eStatus : -1;
    case STARTUP_STATUS_SETTINGS:
        return IsEndAnime5() ? m_eStatus : -1;
    // No phase belongs to these, so they are reported on the first poll.
    case STARTUP_STATUS_REOPEN:
    case STARTUP_STATUS_CONFIRM:
    case STARTUP_STATUS_SELECTED:
        return m_eStatus;
    case STARTUP_STATUS_BACK_SCENARIO:
        if (!IsEndAnime2()) {
            return -1;
        }
        m_eStatus = STARTUP_STATUS_SCENARIO;
        return m_eStatus;
    case STARTUP_STATUS_BACK_NEW_OFFICERS:
        if (!IsEndAnime3()) {
            return -1;
        }
        m_eStatus = STARTUP_STATUS_NEW_OFFICERS;
        return m_eStatus;
    case STARTUP_STATUS_BACK_SOVEREIGN:
        if (!IsEndAnime5()) {
            return -1;
        }
        m_eStatus = STARTUP_STATUS_SOVEREIGN;
        return m_eStatus;
    case STARTUP_STATUS_BACK_TO_OFFICERS:
        if (!IsEndAnime4()) {
            return -1;
        }
        // This resolves to another backward status and not to the officer step itself. A later
        // poll then goes through the case for STARTUP_STATUS_BACK_NEW_OFFICERS, which waits for
        // phase 3 and stores the final step.
        m_eStatus = STARTUP_STATUS_BACK_NEW_OFFICERS;
        return m_eStatus;
    // Going back to the settings has no reversed phase to wait for, so the change is made at once.
    case STARTUP_STATUS_BACK_SETTINGS:
        m_eStatus = STARTUP_STATUS_SETTINGS;
        return m_eStatus;
    case STARTUP_STATUS_LOAD:
    case STARTUP_STATUS_EDIT:
    case STARTUP_STATUS_ONLINE:
    case STARTUP_STATUS_OPTIONS:
    case STARTUP_STATUS_QUIT:
    case STARTUP_STATUS_CAMPAIGN:
        return IsEndAnime7() ? m_eStatus : -1;
    // Includes STARTUP_STATUS_NONE: with nothing chosen there is nothing to report.
    default:
        return -1;
    }
}

// The menu's fade-in is brought to its end first, so the menu stands at its full level while the
// flag is set. A non-zero flag makes Update hide the focus effect.
void CStartupAnimeView::SetCommandDuring(int32_t during)
{
    SkipAnimeMain();
    m_nCommandDuring = during;
}

bool CStartupAnimeView::IsAnyAnime() const
{
    // Starts at FADE_PHASE0, so the menu's own fade-in does not count. Only the fades are asked; a
    // path that is still moving after its fade has ended is not seen here.
    for (int32_t f = FADE_PHASE0; f < kFadeCount; ++f) {
        if (m_aFade[f].IsAnime()) {
            return true;
        }
    }
    return false;
}

// Clears the rooms before a command's animation. It depends on m_eStatus, so SetNextCommand has to
// store the new status before it calls StartAnime or StartAnime7.
void CStartupAnimeView::ResetAnimeRoom()
{
    for (int32_t r = 0; r < kRoomCount; ++r) {
        if (m_apcRoom[r] == nullptr) {
            continue;
        }
        // The Options and Edit rooms stay on screen when their own command was chosen.
        // UpdateAnime7 makes the matching exception and leaves the scenery unfaded for these two.
        if ((r == kRoomOptions && m_eStatus == STARTUP_STATUS_OPTIONS) ||
            (r == kRoomEdit && m_eStatus == STARTUP_STATUS_EDIT)) {
            continue;
        }
        m_aRoomFade[r].Reset();
        startup_anime_steps::Alpha(m_apcRoom[r], 0);
        startup_anime_steps::Show(m_apcRoom[r], 0);
    }
    for (CStartupAnimePointManager& fade : m_aPanelFade) {
        fade.Reset();
    }
    // For a new game the four separate panels replace the room picture that holds all of them,
    // because only separate sprites can spread apart. For the other commands the panels are
    // switched off.
    if (m_eStatus == STARTUP_STATUS_SCENARIO) {
        SetPanelsAlpha(255, 1);
        startup_anime_steps::Alpha(m_apcRoom[kRoomNewGame], 0);
        startup_anime_steps::Show(m_apcRoom[kRoomNewGame], 0);
    } else {
        SetPanelsAlpha(0, 0);
    }
}

// Marks the chosen button, and only for a choice made from the idle menu: later steps of a new
// game have a previous status and return early.
void CStartupAnimeView::SetSelectEffect()
{
    startup_anime_steps::Show(m_pcAnchor, 0);
    if (m_ePrevStatus != STARTUP_STATUS_NONE || m_eStatus == STARTUP_STATUS_NONE || m_pcAnchor == nullptr ||
        g_pEffectManager == nullptr) {
        return;
    }
    // Hiding the anchor does not move it, so its area is still the place that SetButtonFocus gave
    // it for the last focused button.
    const CREGION& at = m_pcAnchor->rcGetArea();
    m_pcSelectEffect = STARTUP_UTIL::pStartEffect(kSelectEffect, CNPOINT(at.x + kEffectOffset.x, at.y + kEffectOffset.y),
                                                  0, kEffectPriority, 1);
}

// Every phase is advanced in each frame, and one whose fade and paths report no change writes
// nothing. UpdateAnime has to come before UpdateAnime7, because the closing reuses the phase-0
// paths and reads their state after they have moved.
void CStartupAnimeView::UpdateGateAnime()
{
    UpdateAnime();
    UpdateAnime2();
    UpdateAnime3();
    UpdateAnime4();
    UpdateAnime5();
    UpdateAnime7();
}

// ======== phase 0: the opening for a new game ========

void CStartupAnimeView::ResetAnime(int32_t back)
{
    using namespace startup_anime_steps;
    // Puts the bars, buttons, gates and clouds at full level first, whatever an earlier phase left
    // on them.
    SetAlphaMain(255);
    CStartupAnimeManager& m1 = m_aFade[FADE_PHASE0];
    m1.Reset();
    // Only the fade is turned round for the way back. The clouds, gates and panels are placed at
    // their menu positions directly below.
    if (back != 0) {
        Reverse(m1);
        m1.StartAnime();
    }
    for (int32_t i = 0; i < kCloudCount; ++i) {
        m_aCloudPath[i].Reset();
        Place(m_apcCloud[i], m_aptCloudMenu[i]);
    }
    for (int32_t i = 0; i < kGateCount; ++i) {
        m_aGatePathA[i].Reset();
    }
    PlaceGates(m_aptGateMenu);
    for (int32_t i = 0; i < kPanelCount; ++i) {
        m_aPanelPath[i].Reset();
        Place(m_apcPanel[i], m_aptPanelMenu[i]);
    }
    Alpha(m_pcPlateBar, 255);
    SetButtonsAlpha(255);
    ChangeRoom(m_nCurrentRoom + static_cast<int32_t>(kFirstRoomId));
}

// Expects ResetAnime to have put the pieces in their menu places. ResetAnimeRoom comes first
// because it swaps the new-game room for the panels, which the paths started below then move.
void CStartupAnimeView::StartAnime()
{
    ResetAnimeRoom();
    m_aFade[FADE_PHASE0].StartAnime();
    for (CStartupAnimePointManager& path : m_aCloudPath) {
        path.StartAnime();
    }
    for (CStartupAnimePointManager& path : m_aGatePathA) {
        path.StartAnime();
    }
    for (CStartupAnimePointManager& path : m_aPanelPath) {
        path.StartAnime();
    }
    for (CImageSprite* s : m_apcPanel) {
        startup_anime_steps::Show(s, 1);
    }
}

void CStartupAnimeView::UpdateAnime()
{
    using namespace startup_anime_steps;
    CStartupAnimeManager& m1 = m_aFade[FADE_PHASE0];
    // Only the bar with the plates fades with the buttons. The plain bar keeps its level, so as
    // the fade runs from 255 to 0 the plates disappear while the command bar stays.
    if (m1.Update() != 0) {
        Alpha(m_pcPlateBar, m1.m_nValue);
        SetButtonsAlpha(m1.m_nValue);
    }
    for (int32_t i = 0; i < kCloudCount; ++i) {
        if (m_aCloudPath[i].Update() != 0) {
            Place(m_apcCloud[i], m_aCloudPath[i].m_ptCurrent);
        }
    }
    for (int32_t i = 0; i < kGateCount; ++i) {
        if (m_aGatePathA[i].Update() != 0) {
            Place(m_apcGate[i], m_aGatePathA[i].m_ptCurrent);
        }
    }
    for (int32_t i = 0; i < kPanelCount; ++i) {
        if (m_aPanelPath[i].Update() != 0) {
            Place(m_apcPanel[i], m_aPanelPath[i].m_ptCurrent);
        }
    }
}

// Gate 0 speaks for all the phase-0 paths: they are started together and have equal durations,
// both here and when StartAnime7 gives them the closing's duration.
bool CStartupAnimeView::IsEndAnime() const
{
    return m_aFade[FADE_PHASE0].m_nFinished != 0 && m_aGatePathA[0].m_nFinished != 0;
}

// Writes the end pose of phase 0 at once: clouds outside, gates at their first places, panels
// spread, plates and buttons at zero. SetNextCommand runs it before SkipAnime2, whose gate
// positions must be the ones that remain.
void CStartupAnimeView::SkipAnime()
{
    using namespace startup_anime_steps;
    m_aFade[FADE_PHASE0].Reset();
    for (int32_t i = 0; i < kCloudCount; ++i) {
        m_aCloudPath[i].Reset();
        Place(m_apcCloud[i], m_aptCloudExit[i]);
    }
    for (CStartupAnimePointManager& path : m_aGatePathA) {
        path.Reset();
    }
    PlaceGates(m_aptGateFirst);
    for (int32_t i = 0; i < kPanelCount; ++i) {
        m_aPanelPath[i].Reset();
        Place(m_apcPanel[i], m_aptPanelSpread[i]);
    }
    Alpha(m_pcPlateBar, 0);
    SetButtonsAlpha(0);
}

// ======== phase 2: into force choice without new officers ========

void CStartupAnimeView::ResetAnime2(int32_t back)
{
    using namespace startup_anime_steps;
    CStartupAnimeManager& m2 = m_aFade[FADE_PHASE2];
    m2.Reset();
    Alpha(m_pcPlainBar, 255);
    // On the way back the bar's visibility is left as it is; only a forward run switches it on.
    if (back == 0) {
        Show(m_pcPlainBar, 1);
    }
    Alpha(m_pcPlateBar, 0);
    SetPanelsAlpha(0, 0);
    for (CStartupAnimePointManager& path : m_aGatePathB) {
        path.Reset();
    }
    // The first places are where phase 0 leaves the gates and where path B begins.
    PlaceGates(m_aptGateFirst);
    if (back != 0) {
        Reverse(m2);
        // With the start made equal to the end, the reversed fade has no distance to cover. It
        // holds one level and gives the step its length, while the gates travelling back are the
        // visible motion.
        m2.m_nStart = m2.m_nEnd;
        m2.StartAnime();
        for (CStartupAnimePointManager& path : m_aGatePathB) {
            path.ResetBack();
            path.StartAnime();
        }
        // Phase 3 may have left the room drawn with spread panels, so the menu arrangement is
        // drawn again before the scenario step comes back.
        CreateRoomSpriteNew(0);
    }
    Alpha(m_apcRoom[kRoomNewGame], back != 0 ? 0 : 255);
}

// Used for forward runs only, as the backward reset has already started the same fade and paths.
void CStartupAnimeView::StartAnime2()
{
    m_aFade[FADE_PHASE2].StartAnime();
    for (CStartupAnimePointManager& path : m_aGatePathB) {
        path.StartAnime();
    }
}

void CStartupAnimeView::UpdateAnime2()
{
    using namespace startup_anime_steps;
    CStartupAnimeManager& m2 = m_aFade[FADE_PHASE2];
    if (m2.Update() != 0) {
        Alpha(m_pcPlainBar, m2.m_nValue);
        for (CImageSprite* s : m_apcPanel) {
            Alpha(s, m2.m_nValue);
        }
        // The end level tells the direction: the constructor gives the fade 255 to 0, so an end of
        // 0 is a forward run, in which the room fades out too. In a reversed run the room keeps
        // the 0 set by ResetAnime2.
        if (m2.m_nEnd == 0) {
            Alpha(m_apcRoom[kRoomNewGame], m2.m_nValue);
        }
    }
    for (int32_t i = 0; i < kGateCount; ++i) {
        if (m_aGatePathB[i].Update() != 0) {
            Place(m_apcGate[i], m_aGatePathB[i].m_ptCurrent);
        }
    }
}

// The step ends when both the fade and the gates are done; gate 0 stands for the rest, as they
// share one duration and one start.
bool CStartupAnimeView::IsEndAnime2() const
{
    return m_aFade[FADE_PHASE2].m_nFinished != 0 && m_aGatePathB[0].m_nFinished != 0;
}

void CStartupAnimeView::SkipAnime2() { SkipGatePhase(m_aFade[FADE_PHASE2], m_aGatePathB); }

// ======== phase 3: into the new-officer step ========

void CStartupAnimeView::ResetAnime3(int32_t back)
{
    using namespace startup_anime_steps;
    CStartupAnimeManager& m3 = m_aFade[FADE_PHASE3];
    m3.Reset();
    for (CStartupAnimePointManager& path : m_aGatePathC) {
        path.Reset();
    }
    Alpha(m_pcPlainBar, 255);
    Alpha(m_pcPlateBar, 0);
    if (back == 0) {
        // The room is redrawn with its panels at the spread places, exactly where phase 0 left the
        // separate panel sprites. It can therefore take over from them, hidden just below, without
        // a visible jump.
        CreateRoomSpriteNew(1);
        Alpha(m_apcRoom[kRoomNewGame], 255);
        Show(m_apcRoom[kRoomNewGame], 1);
    }
    for (CImageSprite* s : m_apcPanel) {
        Alpha(s, 0);
        if (back == 0) {
            Show(s, 0);
        }
    }
    PlaceGates(m_aptGateFirst);
    // Matches the first level of the fade in each direction: a forward run falls from 255, a
    // reversed one rises from 0.
    SetGateAlpha(back != 0 ? 0 : 255);
    ShowGates(1);
    if (back != 0) {
        Reverse(m3);
        m3.StartAnime();
        // Only the fade is reversed. The paths are restarted as well because IsEndAnime3 waits for
        // path 0 to finish besides the fade.
        for (CStartupAnimePointManager& path : m_aGatePathC) {
            path.Reset();
            path.StartAnime();
        }
    }
}

void CStartupAnimeView::StartAnime3()
{
    m_aFade[FADE_PHASE3].StartAnime();
    for (CStartupAnimePointManager& path : m_aGatePathC) {
        path.StartAnime();
    }
}

void CStartupAnimeView::UpdateAnime3()
{
    using namespace startup_anime_steps;
    CStartupAnimeManager& m3 = m_aFade[FADE_PHASE3];
    if (m3.Update() != 0) {
        if (m_pcPlainBar != nullptr) {
            Alpha(m_apcRoom[kRoomNewGame], m3.m_nValue);
        }
        for (CImageSprite* s : m_apcPanel) {
            Alpha(s, m3.m_nValue);
        }
        // The gates fade while they move in this phase, unlike in phase 2, where they move only.
        SetGateAlpha(m3.m_nValue);
    }
    for (int32_t i = 0; i < kGateCount; ++i) {
        if (m_aGatePathC[i].Update() != 0) {
            Place(m_apcGate[i], m_aGatePathC[i].m_ptCurrent);
        }
    }
}

bool CStartupAnimeView::IsEndAnime3() const
{
    return m_aFade[FADE_PHASE3].m_nFinished != 0 && m_aGatePathC[0].m_nFinished != 0;
}

void CStartupAnimeView::SkipAnime3() { SkipGatePhase(m_aFade[FADE_PHASE3], m_aGatePathC); }

// ======== phase 4: into force choice after new officers ========

void CStartupAnimeView::ResetAnime4(int32_t back)
{
    CStartupAnimeManager& m4 = m_aFade[FADE_PHASE4];
    m4.Reset();
    for (CStartupAnimePointManager& path : m_aGatePathD) {
        path.Reset();
    }
    // The gates run opposite to the fade in this phase, so their first level is the reverse of
    // that in ResetAnime3: 0 going forward, 255 going back.
    SetGateAlpha(back != 0 ? 255 : 0);
    ShowGates(1);
    if (back != 0) {
        startup_anime_steps::Reverse(m4);
        m4.StartAnime();
        for (CStartupAnimePointManager& path : m_aGatePathD) {
            path.Reset();
            // Gives the paths the fade's length, so both sides of the phase run equally long.
            path.m_nDuration = m4.m_nDuration;
            path.StartAnime();
        }
        PlaceGates(m_aptGateSecond);
    }
}

void CStartupAnimeView::StartAnime4()
{
    m_aFade[FADE_PHASE4].StartAnime();
    for (CStartupAnimePointManager& path : m_aGatePathD) {
        path.StartAnime();
    }
}

void CStartupAnimeView::UpdateAnime4()
{
    CStartupAnimeManager& m4 = m_aFade[FADE_PHASE4];
    if (m4.Update() != 0) {
        startup_anime_steps::Alpha(m_pcPlainBar, m4.m_nValue);
        // A cross-fade between the bar and the gates. Going forward, a fade value of 255 gives the
        // gates 0, 155 gives them 100, and 0 gives them 255.
        SetGateAlpha((255 - m4.m_nValue) & 0xFF);
    }
    // The paths run beside the fade; their motion is not applied.
    for (CStartupAnimePointManager& path : m_aGatePathD) {
        path.Update();
    }
}

// The fade alone decides, since the paths of this phase move nothing on screen.
bool CStartupAnimeView::IsEndAnime4() const { return m_aFade[FADE_PHASE4].m_nFinished != 0; }

void CStartupAnimeView::SkipAnime4() { SkipGatePhase(m_aFade[FADE_PHASE4], m_aGatePathD); }

// ======== phase 5: into game settings ========

void CStartupAnimeView::ResetAnime5(int32_t back)
{
    CStartupAnimeManager& m5 = m_aFade[FADE_PHASE5];
    m5.Reset();
    SetGateAlpha(back != 0 ? 0 : 255);
    if (back != 0) {
        startup_anime_steps::Reverse(m5);
        m5.StartAnime();
        // The bar has no part in UpdateAnime5, so its level for the way back has to be written
        // here.
        startup_anime_steps::Alpha(m_pcPlainBar, 0);
        SetGateAlpha(0);
    }
}

// This phase has no gate paths; just the gates' alpha changes, and IsEndAnime5 therefore asks the
// fade alone.
void CStartupAnimeView::StartAnime5() { m_aFade[FADE_PHASE5].StartAnime(); }

void CStartupAnimeView::UpdateAnime5()
{
    if (m_aFade[FADE_PHASE5].Update() != 0) {
        SetGateAlpha(m_aFade[FADE_PHASE5].m_nValue);
    }
}

bool CStartupAnimeView::IsEndAnime5() const { return m_aFade[FADE_PHASE5].m_nFinished != 0; }

// ======== the closing of the other commands ========

void CStartupAnimeView::StartAnime7(ESTARTUP_STATUS status)
{
    // Relies on SetNextCommand having stored the status, by which the Edit or Options room is
    // kept.
    ResetAnimeRoom();
    CStartupAnimeManager& m1 = m_aFade[FADE_PHASE0];
    CStartupAnimeManager& m6 = m_aFade[FADE_CLOSE];
    // The plates and buttons fade through phase 0, so it takes the closing's length for them to
    // vanish together with the scenery.
    m1.m_nDuration = m6.m_nDuration;
    // Started without a reset (its direction stays that of the last phase-0 reset), but as a new run:
    // a run ended before would otherwise stop at its first update, the buttons stuck at that frame's
    // alpha instead of fading.
    m1.m_nElapsed = 0;
    m1.m_nFinished = 0;
    m1.StartAnime();
    // The status is handed to the closing fade because UpdateAnime7 takes it from there to
    // recognise Edit and Options.
    m6.SetState(status);
    m6.StartAnime();
    auto start = [&m6](CStartupAnimePointManager& path) {
        path.StartAnime();
        path.m_nDuration = m6.m_nDuration;
    };
    for (CStartupAnimePointManager& path : m_aCloudPath) {
        start(path);
    }
    for (CStartupAnimePointManager& path : m_aGatePathA) {
        start(path);
    }
    for (CStartupAnimePointManager& path : m_aSparePath) {
        start(path);
    }
    for (CStartupAnimePointManager& path : m_aPanelPath) {
        start(path);
    }
}

void CStartupAnimeView::UpdateAnime7()
{
    using namespace startup_anime_steps;
    CStartupAnimeManager& m6 = m_aFade[FADE_CLOSE];
    // The fade is advanced as the first operand, so it runs for every status and IsEndAnime7 can
    // come true for Edit and Options as well. Those two merely skip the fading of the scenery.
    if (m6.Update() == 0 || m6.m_eStatus == STARTUP_STATUS_EDIT || m6.m_eStatus == STARTUP_STATUS_OPTIONS) {
        return;
    }
    Alpha(m_pcPlainBar, m6.m_nValue);
    // The sprites whose paths move in this frame (UpdateAnime moved them before).
    for (int32_t i = 0; i < kCloudCount; ++i) {
        // A finished path counts too: a path that ends no later than the fade would otherwise keep
        // its sprite from getting the last alpha level.
        if (m_aCloudPath[i].IsAnime() || m_aCloudPath[i].m_nFinished != 0) {
            Alpha(m_apcCloud[i], m6.m_nValue);
        }
    }
    for (int32_t i = 0; i < kGateCount; ++i) {
        if (m_aGatePathA[i].IsAnime() || m_aGatePathA[i].m_nFinished != 0) {
            Alpha(m_apcGate[i], m6.m_nValue);
        }
    }
    for (int32_t i = 0; i < kPanelCount; ++i) {
        if (m_aPanelPath[i].IsAnime() || m_aPanelPath[i].m_nFinished != 0) {
            Alpha(m_apcPanel[i], m6.m_nValue);
        }
    }
}

bool CStartupAnimeView::IsEndAnime7() const { return m_aFade[FADE_CLOSE].m_nFinished != 0; }

// Brings the menu back to its resting state after a closing. ResetAnime restores the places and
// phase 0 but does not touch the closing fade, which is why that one is reset here.
void CStartupAnimeView::ResetAnime7()
{
    SetAlphaMain(255);
    ResetAnime(0);
    m_aFade[FADE_PHASE0].Reset();
    m_aFade[FADE_CLOSE].Reset();
}
