// The streamed-audio engine's queries, mixing and control: fragment status, times and fades, the
// volumes and pitch handed to every player, pause, spooling locks, work steps and the simple player.
#include "sound/sound_at_stream_engine.h"

#include "core/system/cafe_system.h"
#include "sound/sound_at_stream_engine_guard.h"
#include "sound/engine/sound_device.h"
#include "sound/engine/sound_resources.h"

#include <cassert>

namespace ovra {

namespace {

// The status of a fragment's player, with 0x8 added while the player is active but the fragment has
// not been resumed yet.
uint32_t uiFragmentStatus(uint32_t status, const CSoundATStreamEngine::CQueue& queue)
{
    // MELA_STRSTAT_PAUSED is added only while the player is active and the worker has not resumed
    // the fragment; once started is set, the library's own status passes through unchanged.
    return ((status & MELA_STRSTAT_ACTIVE) != 0 && queue.started == 0) ? status | MELA_STRSTAT_PAUSED : status;
}

}  // namespace

// Gives a player its bit in the device's work mask, starting at bit 8: instance 0 gives 0x100,
// instance 23 gives 0x80000000. An id outside 0 to 23 gives 0, which WorkStep ignores.
uint32_t CSoundATStreamEngine::uiMaskOf(const CRawPlayer* raw)
{
    const int32_t id = raw->player->pGetPlayer()->GetInstanceId();
    return (id >= 0 && id < 24) ? 0x100u << id : 0u;
}

void CSoundATStreamEngine::WorkStep(uint32_t mask)
{
    if (mask != 0) {
        m_pDevice->pGetMelaDevice()->DoWork(mask);
    }
}

// Results of the single calls are dropped, so one player's failure does not keep the call from the
// rest. The call runs at once, so arg may point at a caller's local or parameter, as SetPitch
// does.
void CSoundATStreamEngine::ForEachPlayer(int32_t (*call)(CMelaStrPlayer*, const void*), const void* arg)
{
    for (int32_t i = 0; i < m_nPlayerCount; ++i) {
        if (m_pPlayers[i].player != nullptr) {
            call(m_pPlayers[i].player->pGetPlayer(), arg);
        }
    }
}

// Queries.

uint32_t CSoundATStreamEngine::GetPlayingQueueStatus()
{
    return Guarded(0u, &CSoundATStreamEngine::bScheduleOpen, [&] {
        uint32_t status = 0;
        // The walk goes on past the first match, so while two started fragments overlap the one
        // later in the schedule gives the answer.
        for (CQueue* queue = m_pSchedule; queue != nullptr; queue = queue->next) {
            if (queue->started != 0 && queue->player != nullptr) {
                status = queue->player->player->pGetPlayer()->GetStatus();
            }
        }
        return status;
    });
}

bool CSoundATStreamEngine::GetPlayingQueueStatus(S_SOUND_STREAM_PLAYER_STATUS* out)
{
    return out != nullptr && Guarded(false, &CSoundATStreamEngine::bScheduleOpen, [&] {
        bool copied = false;
        for (CQueue* queue = m_pSchedule; queue != nullptr; queue = queue->next) {
            // Filled locally first, so a failing GetStatus leaves *out as it was.
            S_SOUND_STREAM_PLAYER_STATUS status{};
            if (queue->started != 0 && queue->player != nullptr
                && queue->player->player->pGetPlayer()->GetStatus(&status) == 0) {
                *out = status;
                copied = true;
            }
        }
        return copied;
    });
}

uint32_t CSoundATStreamEngine::GetQueueStatus(uint32_t handle)
{
    return Guarded(0u, &CSoundATStreamEngine::bScheduleOpen, [&] {
        const CQueue* queue = pFindScheduled(handle);
        // A fragment still waiting for its player reads as 0, the same as an unknown handle;
        // IsValidQueueHandle tells the two apart.
        if (queue == nullptr || queue->player == nullptr) {
            return 0u;
        }
        return uiFragmentStatus(queue->player->player->pGetPlayer()->GetStatus(), *queue);
    });
}

bool CSoundATStreamEngine::GetQueueStatus(uint32_t handle, S_SOUND_STREAM_PLAYER_STATUS* out)
{
    return out != nullptr && Guarded(false, &CSoundATStreamEngine::bScheduleOpen, [&] {
        const CQueue* queue = pFindScheduled(handle);
        if (queue == nullptr || queue->player == nullptr || queue->player->player->pGetPlayer()->GetStatus(out) != 0) {
            return false;
        }
        out->status = uiFragmentStatus(out->status, *queue);
        return true;
    });
}

uint32_t CSoundATStreamEngine::GetQueueTime(uint32_t handle)
{
    // Two different answers: 0xFFFFFFFF when the schedule is closed (not running, or the simple
    // player is lent), 0 for a handle that is not scheduled. A fragment that has not begun can
    // also be at 0.
    return Guarded(0xFFFFFFFFu, &CSoundATStreamEngine::bScheduleOpen, [&] {
        const CQueue* queue = pFindScheduled(handle);
        return queue != nullptr ? queue->time : 0u;
    });
}

bool CSoundATStreamEngine::GetQueueFadeInInfo(uint32_t handle, uint32_t& start, uint32_t& time, int32_t& curve)
{
    // Set before the guard, so each failing path also leaves a defined "no fade" result of 0, 0
    // and -1.
    start = 0;
    time = 0;
    curve = -1;
    return Guarded(false, &CSoundATStreamEngine::bScheduleOpen, [&] {
        const CQueue* queue = pFindScheduled(handle);
        if (queue == nullptr) {
            return false;
        }
        // A scheduled fragment without a fade-in still succeeds, with curve left at -1;
        // GetQueueFadeOutInfo returns false in the matching case.
        if ((queue->flags & kFadeIn) != 0) {
            start = queue->startPosition;
            time = queue->fadeInTime;
            // The curve sits in the top four bits of the low 16 and is counted from 1: flags
            // 0x2010 give 2 + 1 = 3, the same number the worker hands to Play.
            curve = static_cast<int32_t>((queue->flags & kFadeInCurveMask) >> 12) + 1;
        }
        return true;
    });
}

bool CSoundATStreamEngine::GetQueueFadeOutInfo(uint32_t handle, uint32_t& start, uint32_t& time, int32_t& curve)
{
    start = 0;
    time = 0;
    curve = -1;
    return Guarded(false, &CSoundATStreamEngine::bScheduleOpen, [&] {
        const CQueue* queue = pFindScheduled(handle);
        // The worker clears kFadeOutPending when it issues the fade-out, so this reports only a
        // fade that is still to come.
        if (queue == nullptr || (queue->flags & kFadeOutPending) == 0) {
            return false;
        }
        // A negative offset works through unsigned wrap-around: end 5000 with offset -200 gives
        // 4800. The worker compares the fragment's time with the same sum, so both must change
        // together.
        start = queue->end + static_cast<uint32_t>(queue->fadeOutOffset);
        time = queue->fadeOutTime;
        curve = static_cast<int32_t>((queue->flags & kFadeOutCurveMask) >> 8) + 1;
        return true;
    });
}

bool CSoundATStreamEngine::IsValidQueueHandle(uint32_t handle)
{
    return Guarded(false, &CSoundATStreamEngine::bScheduleOpen, [&] { return pFindScheduled(handle) != nullptr; });
}

uint32_t CSoundATStreamEngine::GetQueueHandle(int32_t index)
{
    // The index is a slot in the record array, not a place in the schedule's order.
    if (index < 0 || index >= m_nPlayerCount) {
        return 0;
    }
    return Guarded(0u, &CSoundATStreamEngine::bScheduleOpen, [&] { return m_pQueues[index].handle; });
}

bool CSoundATStreamEngine::bIsQueueRecordUnprepared(int32_t index, uint32_t handle)
{
    if (index < 0 || index >= m_nPlayerCount) {
        return false;
    }
    return Guarded(false, &CSoundATStreamEngine::bScheduleOpen,
                   [&] { return m_pQueues[index].handle == handle && m_pQueues[index].player == nullptr; });
}

CSoundStreamPlayer* CSoundATStreamEngine::pGetPlayerOfQueue(uint32_t handle)
{
    // Runs under bAlways, so it also answers while the simple player is lent or after the engine
    // has stopped running, when the schedule queries give their failure values.
    return Guarded<CSoundStreamPlayer*>(nullptr, &CSoundATStreamEngine::bAlways, [&]() -> CSoundStreamPlayer* {
        for (CQueue* head : {m_pSchedule, m_pStopping}) {
            for (CQueue* queue = head; queue != nullptr; queue = queue->next) {
                // Handle 0 means "no fragment" and never matches, even if a record holds 0.
                if (queue->handle == handle && handle != 0) {
                    return queue->player != nullptr ? queue->player->player : nullptr;
                }
            }
        }
        return nullptr;
    });
}

uint32_t CSoundATStreamEngine::GetQueueData(uint32_t handle)
{
    return Guarded(0u, &CSoundATStreamEngine::bScheduleOpen, [&] {
        const CQueue* queue = pFindScheduled(handle);
        return queue != nullptr ? queue->userValue : 0u;
    });
}

// Detaches nothing itself: it tells whether the block is free of use. False means a scheduled or
// stopping record still points at it, so its memory must stay until the worker resumes that
// fragment or its file is closed, both of which drop the pointer.
bool CSoundATStreamEngine::DetachCachedData(const uint8_t* block)
{
    return Guarded(true, &CSoundATStreamEngine::bAlways, [&] {
        for (CQueue* head : {m_pSchedule, m_pStopping}) {
            for (CQueue* queue = head; queue != nullptr; queue = queue->next) {
                // GetCachedData takes the file's cache lock while the engine lock is held; the
                // worker nests them in the same order when it detaches a block.
                if (queue->file.GetCachedData(nullptr) == block) {
                    return false;
                }
            }
        }
        return true;
    });
}

// Mixing and control.

bool CSoundATStreamEngine::SetMasterVolume(float volume, uint32_t fadeTime)
{
    return Guarded(false, &CSoundATStreamEngine::bRunning, [&] {
        // Idle players get it too, because the worker's Play call passes volume and pitch but no
        // master volume for a player taken later.
        for (int32_t i = 0; i < m_nPlayerCount; ++i) {
            m_pPlayers[i].player->pGetPlayer()->SetMasterVolume(volume, fadeTime);
        }
        return true;
    });
}

float CSoundATStreamEngine::GetMasterVolume()
{
    return Guarded(0.0f, &CSoundATStreamEngine::bRunning, [&] {
        MELASTRSTATUS status{};
        // Player 0 can speak for the pool because SetMasterVolume gives the same value to each
        // player.
        return m_pPlayers[0].player->pGetPlayer()->GetStatus(&status) == 0 ? status.masterVolume : 0.0f;
    });
}

// Splits the players in two groups: the simple player and scheduled fragments get volume, lent
// players and stopping fragments get overlapVolume. Only volume is stored, for the Play call of
// later fragments; overlapVolume reaches just the players in those lists now.
bool CSoundATStreamEngine::SetVolume(float volume, float overlapVolume)
{
    return Guarded(false, &CSoundATStreamEngine::bRunning, [&] {
        if (m_pSimplePlayer != nullptr) {
            m_pSimplePlayer->player->pGetPlayer()->SetVolume(volume, 0);
        }
        for (CQueue* queue = m_pSchedule; queue != nullptr; queue = queue->next) {
            if (queue->player != nullptr) {
                queue->player->player->pGetPlayer()->SetVolume(volume, 0);
            }
        }
        for (CRawPlayer* raw = m_pLentPlayers; raw != nullptr; raw = raw->next) {
            raw->player->pGetPlayer()->SetVolume(overlapVolume, 0);
        }
        for (CQueue* queue = m_pStopping; queue != nullptr; queue = queue->next) {
            if (queue->player != nullptr) {
                queue->player->player->pGetPlayer()->SetVolume(overlapVolume, 0);
            }
        }
        m_fVolume = volume;
        return true;
    });
}

bool CSoundATStreamEngine::SetPitch(float pitch)
{
    return Guarded(false, &CSoundATStreamEngine::bRunning, [&] {
        ForEachPlayer([](CMelaStrPlayer* player, const void* arg) { return player->SetPitch(*static_cast<const float*>(arg), 0); },
                      &pitch);
        // The pitch is in octaves for the worker, which scales its clock and resume margin by 2 to
        // this power: at 1.0 the 24 ms margin becomes 48 ms. Stored under the same lock as the
        // calls above, so no pass sees players and clock at different pitches.
        m_fPitch = pitch;
        return true;
    });
}

bool CSoundATStreamEngine::SetSubTrackVolume(int32_t index, float volume)
{
    if (index < 0 || index >= 4) {
        return false;
    }
    return Guarded(false, &CSoundATStreamEngine::bRunning, [&] {
        for (int32_t i = 0; i < m_nPlayerCount; ++i) {
            m_pPlayers[i].player->pGetPlayer()->SetSubTrackVolume(static_cast<uint32_t>(index), volume, 0);
        }
        return true;
    });
}

bool CSoundATStreamEngine::SetSubTrackVolumes(const float* volumes)
{
    return volumes != nullptr && Guarded(false, &CSoundATStreamEngine::bRunning, [&] {
        ForEachPlayer([](CMelaStrPlayer* player, const void* arg) { return player->SetSubTrackVolumes(static_cast<const float*>(arg), 0); },
                      volumes);
        return true;
    });
}

bool CSoundATStreamEngine::SetDuckingRouteType(uint8_t type)
{
    return Guarded(false, &CSoundATStreamEngine::bRunning, [&] {
        // Only stored: it goes into the parameters of the next Play, and fragments already started
        // keep their route.
        m_byDuckingRoute = type;
        return true;
    });
}

bool CSoundATStreamEngine::SetPrepareTime(uint32_t ms)
{
    // Values under 100 ms are refused. The worker starts a fragment once the one in front has no
    // more than lead plus this time left: with lead 500 and 1000 here, at 1500 ms.
    return ms >= 100 && Guarded(false, &CSoundATStreamEngine::bRunning, [&] {
        m_uiPrepareTime = ms;
        return true;
    });
}

uint32_t CSoundATStreamEngine::GetPrepareTime()
{
    return Guarded(0u, &CSoundATStreamEngine::bRunning, [&] { return m_uiPrepareTime; });
}

// Pause and Resume: every player paused or resumed at once, the state toggled; false when already so.
bool CSoundATStreamEngine::Pause()
{
    return Guarded(false, &CSoundATStreamEngine::bRunning, [&] {
        if (m_byPaused != 0) {
            return false;
        }
        ForEachPlayer([](CMelaStrPlayer* player, const void*) { return player->Pause(0); }, nullptr);
        // While this is set the worker skips the schedule, so no fragment is started, resumed or
        // faded; it still gives back silent players and retires stopped fragments.
        m_byPaused = 1;
        return true;
    });
}

bool CSoundATStreamEngine::Resume()
{
    return Guarded(false, &CSoundATStreamEngine::bRunning, [&] {
        if (m_byPaused == 0) {
            return false;
        }
        ForEachPlayer([](CMelaStrPlayer* player, const void*) { return player->Resume(0); }, nullptr);
        m_byPaused = 0;
        return true;
    });
}

bool CSoundATStreamEngine::LockSpooling()
{
    return Guarded(false, &CSoundATStreamEngine::bRunning, [&] {
        ForEachPlayer([](CMelaStrPlayer* player, const void*) { return player->Lock(0); }, nullptr);
        return true;
    });
}

bool CSoundATStreamEngine::UnlockSpooling(uint32_t flags)
{
    return Guarded(false, &CSoundATStreamEngine::bRunning, [&] {
        ForEachPlayer([](CMelaStrPlayer* player, const void* arg) { return player->Unlock(*static_cast<const uint32_t*>(arg)); },
                      &flags);
        return true;
    });
}

// Steps the engine's players on the calling thread. A lent simple player is stepped alone;
// otherwise the masks of scheduled and stopping fragments are joined, so instances 0 and 2 give
// 0x500 and one device call.
void CSoundATStreamEngine::DoWork()
{
    Guarded(false, &CSoundATStreamEngine::bAlways, [&] {
        if (m_pSimplePlayer != nullptr) {
            WorkStep(uiMaskOf(m_pSimplePlayer));
            return true;
        }
        uint32_t mask = 0;
        for (CQueue* head : {m_pSchedule, m_pStopping}) {
            for (CQueue* queue = head; queue != nullptr; queue = queue->next) {
                mask |= queue->player != nullptr ? uiMaskOf(queue->player) : 0u;
            }
        }
        WorkStep(mask);
        return true;
    });
}

// The simple player.

CSoundStreamPlayer* CSoundATStreamEngine::LockSimplePlayer()
{
    return Guarded(static_cast<CSoundStreamPlayer*>(nullptr), &CSoundATStreamEngine::bRunning, [&]() -> CSoundStreamPlayer* {
        // Plain streams and the schedule exclude each other: a scheduled fragment refuses the
        // loan, and while the loan lasts bScheduleOpen is false, so operations guarded by it fail.
        if (m_pSchedule != nullptr) {
            return nullptr;
        }
        // The caller lends one at a time and gives it back first.
        assert(m_pSimplePlayer == nullptr);
        CRawPlayer* raw = m_pFreePlayers;
        // With differing configurations only the first player will do; if it is not in the free
        // list the walk ends at null and the loan fails. With equal ones the head of the list
        // serves.
        if (m_uiConfigA != m_uiConfigB) {
            while (raw != nullptr && raw != &m_pPlayers[0]) {
                raw = raw->next;
            }
        }
        if (raw == nullptr) {
            return nullptr;
        }
        UnlinkRawPlayer(&m_pFreePlayers, raw);
        m_pSimplePlayer = raw;
        return raw->player;
    });
}

void CSoundATStreamEngine::UnlockSimplePlayer(bool keepPlaying, CCafeSoundStreamset* streamset)
{
    // Allowed under bAlways so that a lent player can still be given back after the engine has
    // stopped running.
    Guarded(false, &CSoundATStreamEngine::bAlways, [&] {
        CRawPlayer* raw = m_pSimplePlayer;
        if (raw == nullptr) {
            return false;
        }
        SoundRelease(raw->heldStreamset);
        raw->heldStreamset = nullptr;
        if (streamset != nullptr && keepPlaying) {
            // Held until the worker sees the player silent.
            SoundAddRef(streamset);
            // The player may still read from the streamset's file; on shutdown the worker also
            // reaches that file through this pointer, to wait for its reads to end before
            // releasing it.
            raw->heldStreamset = streamset;
        }
        FreeRawPlayer(raw, keepPlaying);
        // Clearing this opens the schedule operations again, even if the returned player is still
        // sounding.
        m_pSimplePlayer = nullptr;
        return true;
    });
}

}  // namespace ovra
