// The movie callbacks and the movie player: starting, following and stopping a movie from the frame
// pump's callbacks, the secret-plan movie's end, the duel movie's phases, voice cues and waiting loop.
#include "for_cafe/video/movie_player.h"

#include <new>

#include "battle/scene/btl_scene_manager.h"
#include "core/memory/memory_allocator_if.h"
#include "for_cafe/video/movie_manager.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/person.h"
#include "platform/kernel/os_time.h"
#include "rules/quorfunc.h"
#include "shell/app_end.h"
#include "sound/sound_manager.h"
#include "ui/framework/event_record.h"
#include "ui/framework/window_system.h"

namespace {

// Both ends are inclusive. The range makes Execute build the duel callback and makes SetPosition
// leave the movie when a jump is refused.
constexpr uint32_t kFirstDuelMovie = 51;
constexpr uint32_t kLastDuelMovie = 54;
// Every phase boundary and cue window is this far from the table's positions.
constexpr uint32_t kPhaseLead = 150;

// Phase ends in ms, in ascending order. A phase starts where the one before it ends, so changing
// an entry moves two phases. The last entry leaves the final phase open-ended.
constexpr uint32_t kPhaseEnds[CSingleCombatMovieCallback::kPhaseCount] = {
    3000,  6000,  10000, 17000, 23500, 29000, 31400, 33400, 35600, 38000, 42800,  47000,
    49000, 51000, 54000, 56700, 60400, 64000, 69000, 74000, 86000, 95700, 103000, 0xFFFFFFFFu};

struct SCue {
    uint32_t uiPosition;
    int32_t nVoice;
    int32_t nKind;  // 0 the officer's own line, 1 his voice type's
    int32_t nSlot;
};
// A row's index is also its index in m_auiCue, which remembers whether that cue has been played.
constexpr SCue kVoiceCues[CSingleCombatMovieCallback::kCues] = {
    {11280, 0, 1, 0}, {12230, 1, 1, 1}, {19040, 2, 1, 0}, {27000, 1, 1, 0}, {30090, 0, 0, 0}, {32140, 0, 0, 1},
    {34090, 1, 0, 0}, {36220, 1, 0, 1}, {41110, 1, 0, 0}, {46000, 1, 0, 1}, {47120, 2, 0, 0}, {49190, 2, 0, 1},
    {51060, 3, 0, 0}, {54130, 3, 0, 1}, {65140, 4, 0, 0}, {70800, 4, 0, 1}};

CMovieManager* pMovies() { return CMovieManager::GetInstance(); }

// Negative numbers are turned away before the cast to EPerson, and a null result means there is no
// officer to speak for.
CPerson* pcPerson(int32_t number)
{
    if (number < 0) {
        return nullptr;
    }
    CPersonElement* people = cGetPersonElement();
    return people != nullptr ? pcBound(people->pcGetPerson(static_cast<EPerson>(number))) : nullptr;
}

}  // namespace

bool isSkipKeyDown() { return g_WindowSystem.is_pad_trigger(WIDGET_PADFLAG_RR) != 0; }

// ---- the plain callback ----

void CMovieCallback::PreMovie(uint32_t movie)
{
    CMovieManager* movies = pMovies();
    if (movies == nullptr || movie >= CMovieManager::kMovieCount) {
        return;
    }
    movies->Open(static_cast<int32_t>(movie), CMovieManager::CANCEL_NONE, &m_Param.region);
    movies->WaitWithErrorViewer();
    movies->SetVolume(1.0f);
}

void CMovieCallback::StartMovie()
{
    PreMovie(m_Param.uiMovie);
    if (CMovieManager* movies = pMovies()) {
        movies->Play();
    }
    m_uiStartWord = 0;
}

void CMovieCallback::EndMovie()
{
    if (CMovieManager* movies = pMovies()) {
        movies->Stop();
    }
}

void CMovieCallback::Update()
{
    if (isSkipKeyDown()) {
        Cancel();
    }
}

// Relies on the order of the manager's states: any state below kStatePlaying counts as stopped,
// and so does having no manager.
bool CMovieCallback::isStop() const
{
    const CMovieManager* movies = pMovies();
    return movies == nullptr || movies->nGetState() < CMovieManager::kStatePlaying;
}

uint32_t CMovieCallback::GetPosition() const
{
    const CMovieManager* movies = pMovies();
    return movies != nullptr ? movies->GetDurationByMS() : 0;
}

// 0xFFFFFFFF is ignored as "no position". A jump the manager refuses ends a duel movie, while
// other movies simply play on.
void CMovieCallback::SetPosition(uint32_t ms)
{
    CMovieManager* movies = pMovies();
    if (CheckExitGame() || ms == 0xFFFFFFFFu || movies == nullptr) {
        return;
    }
    if (!movies->ReservePlayFromOffsetD(ms, 0) && m_Param.uiMovie >= kFirstDuelMovie && m_Param.uiMovie <= kLastDuelMovie) {
        Exit();
    }
}

void CMovieCallback::PauseMovie()
{
    if (CMovieManager* movies = pMovies()) {
        movies->Pause();
    }
}

void CMovieCallback::ResumeMovie()
{
    if (CMovieManager* movies = pMovies()) {
        movies->Resume();
    }
}

// ---- the secret-plan movie ----

CHisakuMovieCallback::CHisakuMovieCallback(const SMoviePlayerParam& param, EHisaku plan)
    : CMovieCallback(param), m_nHisaku(plan)
{
    CHisakuElement* plans = cGetHisakuElement();
    const CHisaku* record = plans != nullptr && plan >= 0 ? pcBound(plans->pcGetHisaku(plan)) : nullptr;
    // Settled once here because Update picks its time limits by it. A negative plan or a missing
    // record gives 0.
    m_uiKind2 = record != nullptr && static_cast<int32_t>(record->eGetType()) == 2 ? 1 : 0;
}

void CHisakuMovieCallback::Enter()
{
    CMovieCallback::Enter();
    // A short showing begins in the second stage, so Update checks only the final limit.
    if (m_Param.uiShort != 0) {
        m_uiStage = 1;
    }
}

void CHisakuMovieCallback::Update()
{
    CMovieCallback::Update();
    CMovieManager* movies = pMovies();
    if (movies == nullptr) {
        return;
    }
    movies->UpdateMovieShiftD();
    // The position is not judged while a video change is pending, so neither the stage nor the
    // exit can be triggered during it.
    if (movies->IsWaitChangeVideo()) {
        return;
    }
    const uint32_t position = GetPosition();
    if (m_uiStage == 0) {
        // Each limit is taken 300 ms early: stage 0 ends past 14200 or 16800, and the movie is
        // left past 81500 or 74000. Only one branch runs per call, so the exit comes at the
        // earliest one update after the stage change.
        if (position > (m_uiKind2 != 0 ? 14500u : 17100u) - 300u) {
            m_uiStage = 1;
        }
    } else if (position > (m_uiKind2 != 0 ? 81800u : 74300u) - 300u) {
        Exit();
    }
}

// ---- the duel movie ----

uint32_t CSingleCombatMovieCallback::uiPhaseEnd(uint32_t phase) { return phase < kPhaseCount ? kPhaseEnds[phase] : 0xFFFFFFFFu; }

// Phase 4 starts at 17000, the end of phase 3. Phase 0 and out-of-range phases give 0.
uint32_t CSingleCombatMovieCallback::uiPhaseStart(uint32_t phase)
{
    return phase == 0 || phase >= kPhaseCount ? 0 : kPhaseEnds[phase - 1];
}

CSingleCombatMovieCallback::CSingleCombatMovieCallback(const SMoviePlayerParam& param, const EPerson* officers,
                                                       const int32_t* parameters)
    : CMovieCallback(param)
{
    for (uint32_t k = 0; k < 2; ++k) {
        if (officers != nullptr) {
            m_anPerson[k] = static_cast<int32_t>(officers[k]);
        }
        if (parameters != nullptr) {
            m_anVoiceParam[k] = parameters[k];
        }
    }
}

// Windows are half open and shifted 150 ms early, except for the start at 0 and the open end.
// Phase 3 covers 9850 to 16849, so position 16900 is already phase 4.
CSingleCombatMovieCallback::eSSMoviePhase CSingleCombatMovieCallback::eGetCurrentMoviePhase() const
{
    const uint32_t p = GetPosition();
    for (uint32_t i = 0; i < kPhaseCount; ++i) {
        const uint32_t lower = i == 0 ? 0 : kPhaseEnds[i - 1] - kPhaseLead;
        const uint32_t upper = kPhaseEnds[i] == 0xFFFFFFFFu ? 0xFFFFFFFFu : kPhaseEnds[i] - kPhaseLead;
        if (lower <= p && p < upper) {
            return static_cast<eSSMoviePhase>(i);
        }
    }
    return kNoPhase;
}

void CSingleCombatMovieCallback::SetMoviePhase(eSSMoviePhase phase)
{
    // Asking for the current phase does not seek, so callers must not set m_uiPhase before calling
    // this.
    if (m_uiPhase == phase) {
        return;
    }
    SetPosition(uiPhaseStart(phase));
    m_uiPhase = phase;
}

bool CSingleCombatMovieCallback::bNearingEndPhase(eSSMoviePhase phase) const
{
    const CMovieManager* movies = pMovies();
    if (movies != nullptr && movies->IsWaitChangeVideo()) {
        return false;
    }
    // Being in any other phase, earlier or later, answers true. Phase 4 is exempt and is judged by
    // position alone: false until 23350, even while phase 3 is still playing.
    if (phase != 4 && eGetCurrentMoviePhase() != phase) {
        return true;
    }
    return GetPosition() >= uiPhaseEnd(phase) - kPhaseLead;
}

// Stays true during the phase itself, up to 150 ms before its end; for phase 0 that is up to 2849.
bool CSingleCombatMovieCallback::bBeforePhase(eSSMoviePhase phase) const
{
    return GetPosition() < uiPhaseEnd(phase) - kPhaseLead;
}

void CSingleCombatMovieCallback::PlayCues(uint32_t position)
{
    const bool bSwap = CBtlSceneManager::eGetPlayerSide() == 1;
    for (uint32_t c = 0; c < kCues; ++c) {
        const SCue& cue = kVoiceCues[c];
        // The lead is added to the position rather than subtracted from the cue, which keeps the
        // unsigned arithmetic from wrapping. The cue at 11280 is open from 11131 to 11429. Outside
        // the window its mark is cleared, so it sounds again if the movie jumps back.
        if (!(position + kPhaseLead > cue.uiPosition && position < cue.uiPosition + kPhaseLead)) {
            m_auiCue[c] = 0;
            continue;
        }
        if (m_auiCue[c] != 0) {
            continue;
        }
        // The table is written for player side 0; on side 1 the two officers trade places.
        const int32_t slot = bSwap ? 1 - cue.nSlot : cue.nSlot;
        CPerson* person = pcPerson(m_anPerson[slot]);
        // The mark stays clear, so the cue is tried again on the next update while its window
        // lasts.
        if (person == nullptr) {
            continue;
        }
        if (cue.nKind == 0) {
            sndmgrPlayIkkiuchiVoice(person, m_anVoiceParam[slot], static_cast<E_IKKIUCHI_VOICE>(cue.nVoice));
        } else {
            sndmgrPlayIkkiuchiVoice(eGetVoiceTypeForVoice(person, m_anVoiceParam[slot]),
                                    static_cast<E_IKKIUCHI_VOICE_BASE>(cue.nVoice));
        }
        m_auiCue[c] = 1;
    }
}

void CSingleCombatMovieCallback::Update()
{
    CMovieCallback::Update();
    PlayCues(GetPosition());
    CMovieManager* movies = pMovies();
    if (movies == nullptr) {
        return;
    }
    movies->UpdateMovieShiftD();
    if (movies->IsWaitChangeVideo()) {
        return;
    }
    const eSSMoviePhase computed = eGetCurrentMoviePhase();
    // Once in phases 3 to 5 the movie stays among them until SetMoviePhase is called with another
    // phase. The position test holds off a new draw while a forward jump has not yet reached the
    // chosen phase's start.
    if (m_uiPhase >= 3 && m_uiPhase <= 5) {
        // The waiting loop: on to one of the two other loop phases at random.
        if (GetPosition() >= uiPhaseStart(m_uiPhase) && computed != m_uiPhase) {
            const int32_t r = quorfunc::RandI(1, static_cast<int32_t>(uiOSGetTimeMs32()), 0, 0, 0);
            // From phase 5, a draw of 0 gives (2 + 0 + 1) % 3 + 3 = 3 and a draw of 1 gives 4.
            const uint32_t next = ((m_uiPhase - 3 + static_cast<uint32_t>(r) + 1) % 3) + 3;
            // The directly following phase needs no jump, as the movie runs into it by itself.
            // From 5 to 3 it seeks back to 10000.
            if (next != m_uiPhase + 1) {
                SetMoviePhase(static_cast<eSSMoviePhase>(next));
            }
            // Needed when no jump was made; after a jump SetMoviePhase has already stored the same
            // value.
            m_uiPhase = next;
        }
    } else {
        // Outside the loop the phase follows the position, so reaching 9850 enters the loop.
        m_uiPhase = computed;
    }
}

// ---- the player ----

void CMoviePlayer::Initialize(const SMoviePlayerParam& param)
{
    if (CMovieManager* movies = pMovies()) {
        movies->InitializeManager(1, static_cast<int32_t>(param.uiWithSprite), param.uiSpriteSetting);
    }
    m_Param = param;
}

// The result is 1 even when no callback was made; isStop tells whether anything is playing.
int32_t CMoviePlayer::PlayMovie()
{
    Execute();
    return 1;
}

void CMoviePlayer::Execute()
{
    // Holds one callback at a time: a second call does nothing until ReleaseCallback has run.
    if (m_pCallback != nullptr || m_Param.pAllocator == nullptr) {
        return;
    }
    const uint32_t movie = m_Param.uiMovie;
    void* block = nullptr;
    auto take = [&](uint32_t size) {
        block = m_Param.pAllocator->Alloc(size, ovra::MakeAllocInfo(CMovieManager::kAllocTag));
        return block;
    };
    // The movie number picks the callback type. Numbers outside 4 to 54 get none, and neither does
    // a failed allocation, so isStop answers true.
    if (movie == 49 || movie == 50) {
        if (take(sizeof(CMovieCallback)) != nullptr) {
            m_pCallback = new (block) CMovieCallback(m_Param);
        }
    } else if (movie >= kFirstDuelMovie && movie <= kLastDuelMovie) {
        if (take(sizeof(CSingleCombatMovieCallback)) != nullptr) {
            const EPerson officers[2] = {static_cast<EPerson>(m_Param.anPerson[0]), static_cast<EPerson>(m_Param.anPerson[1])};
            m_pCallback = new (block) CSingleCombatMovieCallback(m_Param, officers, m_Param.anVoiceParam);
        }
    } else if (movie >= 4 && movie <= 48) {
        if (take(sizeof(CHisakuMovieCallback)) != nullptr) {
            m_pCallback = new (block) CHisakuMovieCallback(m_Param, static_cast<EHisaku>(m_Param.nHisaku));
        }
    }
    if (m_pCallback != nullptr) {
        if (CCallbackManager* callbacks = GetCallbackManager()) {
            callbacks->AddCallback(m_pCallback);
        }
    }
}

bool CMoviePlayer::isStop() const { return m_pCallback == nullptr || m_pCallback->isStop(); }
bool CMoviePlayer::isCancel() const { return m_pCallback != nullptr && m_pCallback->isCancel(); }
uint32_t CMoviePlayer::GetPosition() const { return m_pCallback != nullptr ? m_pCallback->GetPosition() : 0; }

void CMoviePlayer::ReleaseCallback()
{
    if (m_pCallback == nullptr) {
        return;
    }
    // The callback is taken off the manager's list before its memory goes, so the list never
    // points at a destroyed object. The block came from placement new, hence the explicit
    // destructor call and the return to m_Param.pAllocator, which must still be the allocator
    // Execute used.
    if (CCallbackManager* callbacks = GetCallbackManager()) {
        callbacks->DeleteCallback(m_pCallback);
    }
    m_pCallback->~CMovieCallback();
    m_Param.pAllocator->Free(m_pCallback);
    m_pCallback = nullptr;
}

void CMoviePlayer::Destroy()
{
    // The callback goes first because its methods call into the movie manager that Term shuts
    // down.
    ReleaseCallback();
    if (CMovieManager* movies = pMovies()) {
        movies->Term();
    }
}
