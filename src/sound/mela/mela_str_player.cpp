// The stream player's core: creation on the device, the requests recorded (a play merging the
// settings given before it, a stop cancelling a pending play), locking with its count, the status and
// the commit that hands the request to the driver.
#include "sound/mela/mela_str_player.h"

#include "sound/mela/mela_device.h"
#include "sound/mela/mela_str_file.h"
#include "sound/mela/mela_types.h"

#include <new>

// Collects what callers ask of a stream player in one pending request, m_req, and passes it to
// m_driver when FlushPostCommitListener runs; nothing recorded reaches the driver before that.
// m_lock guards the request and the instance id, m_lockCountLock the lock count, and code that
// needs both takes m_lock first. CreateInstance builds the core at the start of the caller's block
// with the driver's work area straight after it, so the size reported here is the sum of the two.
// A pending play holds one attach on its file, given back if the play is replaced, cancelled or
// terminated before it is sent.
int32_t CMelaStrPlayer::GetContextSize() { return static_cast<int32_t>(sizeof(CMelaStrPlayerCore)) + CMelaStrDriver::GetContextSize(); }

// The block stays the caller's: the core is built in it by placement new, and neither this nor
// DeleteInstance frees it. It must outlive the player.
int32_t CMelaStrPlayer::CreateInstance(CMelaStrPlayer** out, CMelaDevice* device, const MELASTRPLAYERINITPARAM& param,
                                       void* block, uint32_t size)
{
    if (out == nullptr) {
        return MELA_ERR_PARAM;
    }
    *out = nullptr;
    // From here on a failure leaves *out null, because it is filled only after Init has succeeded.
    if (device == nullptr || block == nullptr || size < static_cast<uint32_t>(GetContextSize())) {
        return MELA_ERR_PARAM;
    }
    CMelaStrPlayerCore* core = new (block) CMelaStrPlayerCore(static_cast<CMelaDeviceCore*>(device));
    const int32_t result = core->Init(param, static_cast<uint8_t*>(block) + sizeof(CMelaStrPlayerCore));
    if (result < 0) {
        // Init can fail after the device has given an id; the destructor's Term then detaches the
        // player, so no pointer into the block stays in the device's table.
        core->~CMelaStrPlayerCore();
        return result;
    }
    *out = core;
    return MELA_OK;
}

// The destructor is not virtual, so the cast to the core is needed for the right one to run. It
// calls Term a second time, which finds the id at -1 and the request empty and so detaches nothing
// twice.
void CMelaStrPlayer::DeleteInstance()
{
    CMelaStrPlayerCore* core = static_cast<CMelaStrPlayerCore*>(this);
    core->Term(0);
    core->~CMelaStrPlayerCore();
}

CMelaStrPlayerCore::CMelaStrPlayerCore(CMelaDeviceCore* device) : m_pDevice(device), m_driver(device)
{
    plat::MutexInit(&m_lock);
    plat::MutexInit(&m_lockCountLock);
}

CMelaStrPlayerCore::~CMelaStrPlayerCore()
{
    // Has to come before the mutexes are destroyed, since Term takes both of them.
    Term(0);
    plat::MutexDestroy(&m_lockCountLock);
    plat::MutexDestroy(&m_lock);
}

// The device's attach table is changed with neither of the player's locks held: the device holds its
// own lock while it terminates what is attached, which takes the player's locks.
int32_t CMelaStrPlayerCore::Init(const MELASTRPLAYERINITPARAM& param, uint8_t* workArea)
{
    {
        plat::CMutexLock lock(&m_lock);
        plat::CMutexLock countLock(&m_lockCountLock);
        const int32_t driven = m_driver.Init(param, workArea);
        if (driven != MELA_OK) {
            return driven;
        }
        m_req.Reset();
        m_uiLockCount = 0;
    }
    const int32_t id = m_pDevice != nullptr ? m_pDevice->Attach(this) : MELA_ERR_PARAM;
    plat::CMutexLock lock(&m_lock);
    plat::CMutexLock countLock(&m_lockCountLock);
    if (id < 0) {
        m_driver.Term();
        return id;
    }
    // Stored before OnAttach, so that if the driver refuses the id, Term still knows there is a
    // slot to give back.
    m_nId = id;
    return m_driver.OnAttach(id);
}

int32_t CMelaStrPlayerCore::Term(uint8_t fromDevice)
{
    int32_t id = -1;
    {
        // The id is read and set to -1 under one hold of the lock, so of two overlapping calls
        // only one sees a valid id and detaches. The lock is let go before Detach for the reason
        // given above Init.
        plat::CMutexLock lock(&m_lock);
        id = m_nId;
        m_nId = -1;
    }
    // From the device, the device has cleared its slot already.
    if (fromDevice == 0 && id >= 0 && m_pDevice != nullptr) {
        m_pDevice->Detach(this);
    }
    plat::CMutexLock lock(&m_lock);
    plat::CMutexLock countLock(&m_lockCountLock);
    TermProc();
    return MELA_OK;
}

// Called with both locks held. A play that was never sent still holds its attach on the file,
// which must be given back before Reset clears the pointer.
void CMelaStrPlayerCore::TermProc()
{
    if ((m_req.flags & MELA_STRREQ_PLAY) != 0 && m_req.file != nullptr) {
        m_req.file->DriverDetach();
    }
    m_req.Reset();
    m_driver.Term();
}

int32_t CMelaStrPlayerCore::GetInstanceId() const
{
    plat::CMutexLock lock(&m_lock);
    return m_nId;
}

// Keeps at most one entry for each track: a track already listed has its volume replaced,
// otherwise an entry is appended. With tracks 0 to 3 the list therefore cannot outgrow its four
// places. The caller holds m_lock.
void CMelaStrPlayerCore::PutPlaySubTrack(uint32_t track, float volume)
{
    MELASTRPLAYPARAMEX& play = m_req.play;
    for (uint32_t i = 0; i < play.subTrackCount; ++i) {
        if (m_req.playSubTracks[i].track == track) {
            m_req.playSubTracks[i].volume = volume;
            return;
        }
    }
    if (play.subTrackCount < SMelaStrPlayerReq::kSubTracks) {
        m_req.playSubTracks[play.subTrackCount++] = MELASTRSUBTRACKVOLUME{track, volume};
        play.subTracks = m_req.playSubTracks;
    }
}

// All checks come before the first change, so a refused play leaves the pending request, and the
// attach of any earlier pending play, as they were. A value whose flag bit is clear is not
// checked.
int32_t CMelaStrPlayerCore::Play(CMelaStrFile* file, uint32_t baseOffset, const MELASTRPLAYPARAMEX& param)
{
    plat::CMutexLock lock(&m_lock);
    if (file == nullptr) {
        return MELA_ERR_PARAM;
    }
    if (((param.flags & MELA_STRPLAY_VOLUME) != 0 && !MelaIsUnit(param.volume))
        || ((param.flags & MELA_STRPLAY_PITCH) != 0 && !MelaIsPitch(param.pitch))
        || ((param.flags & MELA_STRPLAY_EFFECT_SEND) != 0 && !MelaIsUnit(param.effectSend))
        || ((param.flags & MELA_STRPLAY_LPF) != 0 && param.lpfCutoff > kMaxLpfCutoff) || param.fadeInTime > kMaxFadeTime
        || param.subTrackCount > SMelaStrPlayerReq::kSubTracks || (param.subTrackCount > 0 && param.subTracks == nullptr)) {
        return MELA_ERR_PARAM;
    }
    // One bit for each track already seen, to refuse duplicates: for tracks 1, 1 the first entry
    // sets named to 0x2 and the second finds that bit set.
    uint32_t named = 0;
    for (uint32_t i = 0; i < param.subTrackCount; ++i) {
        const MELASTRSUBTRACKVOLUME& e = param.subTracks[i];
        if (e.track > 3 || (named & (1u << e.track)) != 0 || !MelaIsUnit(e.volume)) {
            return MELA_ERR_PARAM;
        }
        named |= 1u << e.track;
    }
    // Only one play can be pending. The one being replaced will never reach the driver, so its
    // attach is given back here.
    if ((m_req.flags & MELA_STRREQ_PLAY) != 0 && m_req.file != nullptr) {
        m_req.file->DriverDetach();
    }
    file->DriverAttach();
    m_req.file = file;
    m_req.baseOffset = baseOffset;
    m_req.play = param;
    for (uint32_t i = 0; i < param.subTrackCount; ++i) {
        m_req.playSubTracks[i] = param.subTracks[i];
    }
    // The list was copied above, so the pointer is turned to the request's own array; the caller's
    // may be gone by the time of the commit.
    m_req.play.subTracks = param.subTrackCount > 0 ? m_req.playSubTracks : nullptr;
    m_req.flags |= MELA_STRREQ_PLAY;
    // The play overrides a stop, pause or resume recorded earlier in the same commit; one given
    // after it is recorded anew.
    m_req.flags &= ~(MELA_STRREQ_STOP | MELA_STRREQ_PAUSE | MELA_STRREQ_RESUME);
    // Settings given without a fade before the play become part of it.
    MELASTRPLAYPARAMEX& play = m_req.play;
    // The play's own value wins over the earlier setting, and either way the separate request is
    // dropped. SetVolume(0.5, 0) followed by a play without the volume bit gives a play at 0.5;
    // with a fade of 100 the volume request stays pending beside the play instead.
    if ((m_req.flags & MELA_STRREQ_VOLUME) != 0 && m_req.volumeFadeTime == 0) {
        if ((play.flags & MELA_STRPLAY_VOLUME) == 0) {
            play.volume = m_req.volume;
            play.flags |= MELA_STRPLAY_VOLUME;
        }
        m_req.flags &= ~MELA_STRREQ_VOLUME;
    }
    if ((m_req.flags & MELA_STRREQ_PITCH) != 0 && m_req.pitchFadeTime == 0) {
        if ((play.flags & MELA_STRPLAY_PITCH) == 0) {
            play.pitch = m_req.pitch;
            play.flags |= MELA_STRPLAY_PITCH;
        }
        m_req.flags &= ~MELA_STRREQ_PITCH;
    }
    // The effect send and the low-pass cutoff have no fade time, so they are merged whenever they
    // are pending.
    if ((m_req.flags & MELA_STRREQ_EFFECT_SEND) != 0) {
        if ((play.flags & MELA_STRPLAY_EFFECT_SEND) == 0) {
            play.effectSend = m_req.effectSend;
            play.flags |= MELA_STRPLAY_EFFECT_SEND;
        }
        m_req.flags &= ~MELA_STRREQ_EFFECT_SEND;
    }
    if ((m_req.flags & MELA_STRREQ_LPF) != 0) {
        if ((play.flags & MELA_STRPLAY_LPF) == 0) {
            play.lpfCutoff = m_req.lpfCutoff;
            play.flags |= MELA_STRPLAY_LPF;
        }
        m_req.flags &= ~MELA_STRREQ_LPF;
    }
    for (uint32_t t = 0; t < SMelaStrPlayerReq::kSubTracks; ++t) {
        // Here the earlier setting replaces the play's own entry for the track, unlike the volume
        // and pitch above. Tracks with a fade keep their mask bit and stay separate.
        if ((m_req.subTrackMask & (1u << t)) != 0 && m_req.subTrackFadeTime[t] == 0) {
            PutPlaySubTrack(t, m_req.subTrackVolume[t]);
            m_req.subTrackMask &= ~(1u << t);
        }
    }
    if (m_req.subTrackMask == 0) {
        m_req.flags &= ~MELA_STRREQ_SUB_TRACKS;
    }
    return MELA_OK;
}

// A stop given while a play is pending cancels that play, but still records a stop for whatever
// the driver already has.
int32_t CMelaStrPlayerCore::Stop(uint32_t fadeTime, uint32_t second)
{
    plat::CMutexLock lock(&m_lock);
    if (fadeTime > kMaxFadeTime) {
        return MELA_ERR_PARAM;
    }
    if ((m_req.flags & MELA_STRREQ_PLAY) != 0) {
        // The cancelled play's settings stay pending as changes without a fade.
        if (m_req.file != nullptr) {
            m_req.file->DriverDetach();
        }
        m_req.file = nullptr;
        const MELASTRPLAYPARAMEX& play = m_req.play;
        // Stores a value of the cancelled play only if no request of that kind is pending. One
        // that is pending was either given after the play or had a fade the play could not absorb,
        // and it must not be overwritten.
        auto keep = [&](uint32_t bit, bool bCarried, auto&& store) {
            if (bCarried && (m_req.flags & bit) == 0) {
                store();
                m_req.flags |= bit;
            }
        };
        keep(MELA_STRREQ_VOLUME, true, [&] {
            m_req.volume = play.volume;
            m_req.volumeFadeTime = 0;
        });
        keep(MELA_STRREQ_PITCH, (play.flags & MELA_STRPLAY_PITCH) != 0, [&] {
            m_req.pitch = play.pitch;
            m_req.pitchFadeTime = 0;
        });
        keep(MELA_STRREQ_EFFECT_SEND, (play.flags & MELA_STRPLAY_EFFECT_SEND) != 0, [&] { m_req.effectSend = play.effectSend; });
        keep(MELA_STRREQ_LPF, (play.flags & MELA_STRPLAY_LPF) != 0, [&] { m_req.lpfCutoff = play.lpfCutoff; });
        for (uint32_t i = 0; i < play.subTrackCount; ++i) {
            const MELASTRSUBTRACKVOLUME& e = m_req.playSubTracks[i];
            if ((m_req.subTrackMask & (1u << e.track)) == 0) {
                m_req.subTrackVolume[e.track] = e.volume;
                m_req.subTrackFadeTime[e.track] = 0;
                m_req.subTrackMask |= 1u << e.track;
                m_req.flags |= MELA_STRREQ_SUB_TRACKS;
            }
        }
        m_req.flags &= ~MELA_STRREQ_PLAY;
        // The caller's fade time is not used on this path; the stop is recorded without a fade.
        m_req.stopFadeTime = 0;
        m_req.stopSecond = second;
        m_req.flags |= MELA_STRREQ_STOP;
        return MELA_OK;
    }
    // A pending stop without a fade is not softened by a later one with a fade: Stop(0, a) then
    // Stop(500, b) keeps 0 and a, while the reverse order ends at a fade of 0 with the later
    // call's second value.
    if ((m_req.flags & MELA_STRREQ_STOP) != 0 && m_req.stopFadeTime == 0 && fadeTime > 0) {
        return MELA_OK;
    }
    m_req.stopFadeTime = fadeTime;
    m_req.stopSecond = second;
    m_req.flags |= MELA_STRREQ_STOP;
    return MELA_OK;
}

int32_t CMelaStrPlayerCore::Pause(uint32_t fadeTime)
{
    plat::CMutexLock lock(&m_lock);
    if (fadeTime > kMaxFadeTime) {
        return MELA_ERR_PARAM;
    }
    m_req.pauseFadeTime = fadeTime;
    // Without a fade, a play that is still pending is marked to start paused, which uiPendingBits
    // also reports. With no play pending the mark has no effect, because the next Play overwrites
    // the whole record.
    if (fadeTime == 0) {
        m_req.play.flags |= MELA_STRPLAY_START_PAUSED;
    }
    m_req.flags = (m_req.flags | MELA_STRREQ_PAUSE) & ~MELA_STRREQ_RESUME;
    return MELA_OK;
}

int32_t CMelaStrPlayerCore::Resume(uint32_t fadeTime)
{
    plat::CMutexLock lock(&m_lock);
    if (fadeTime > kMaxFadeTime) {
        return MELA_ERR_PARAM;
    }
    m_req.resumeFadeTime = fadeTime;
    if (fadeTime == 0) {
        m_req.play.flags &= ~MELA_STRPLAY_START_PAUSED;
    }
    // Pause and resume exclude each other in the request, so the later call wins.
    m_req.flags = (m_req.flags | MELA_STRREQ_RESUME) & ~MELA_STRREQ_PAUSE;
    return MELA_OK;
}

int32_t CMelaStrPlayerCore::SetVolume(float volume, uint32_t fadeTime)
{
    plat::CMutexLock lock(&m_lock);
    if (!MelaIsUnit(volume) || fadeTime > kMaxFadeTime) {
        return MELA_ERR_PARAM;
    }
    m_req.volume = volume;
    m_req.volumeFadeTime = fadeTime;
    // Keeps the pending play's record in step with the new value; the volume request is raised as
    // well and carries the change to the driver.
    if (fadeTime == 0) {
        m_req.play.volume = volume;
    }
    m_req.flags |= MELA_STRREQ_VOLUME;
    return MELA_OK;
}

int32_t CMelaStrPlayerCore::SetMasterVolume(float volume, uint32_t fadeTime)
{
    plat::CMutexLock lock(&m_lock);
    if (!MelaIsUnit(volume) || fadeTime > kMaxFadeTime) {
        return MELA_ERR_PARAM;
    }
    m_req.masterVolume = volume;
    m_req.masterFadeTime = fadeTime;
    m_req.flags |= MELA_STRREQ_MASTER_VOLUME;
    return MELA_OK;
}

int32_t CMelaStrPlayerCore::SetPitch(float pitch, uint32_t fadeTime)
{
    plat::CMutexLock lock(&m_lock);
    if (!MelaIsPitch(pitch) || fadeTime > kMaxFadeTime) {
        return MELA_ERR_PARAM;
    }
    m_req.pitch = pitch;
    m_req.pitchFadeTime = fadeTime;
    if (fadeTime == 0) {
        m_req.play.pitch = pitch;
    }
    m_req.flags |= MELA_STRREQ_PITCH;
    return MELA_OK;
}

int32_t CMelaStrPlayerCore::SetSubTrackVolumes(uint32_t count, const MELASTRSUBTRACKVOLUME* entries, uint32_t fadeTime)
{
    plat::CMutexLock lock(&m_lock);
    if (fadeTime > kMaxFadeTime || (count > 0 && entries == nullptr)) {
        return MELA_ERR_PARAM;
    }
    // Every entry is checked before any is stored, so one bad entry leaves the request unchanged.
    // Duplicates are allowed here, unlike in Play: the last entry for a track wins.
    for (uint32_t i = 0; i < count; ++i) {
        if (entries[i].track > 3 || !MelaIsUnit(entries[i].volume)) {
            return MELA_ERR_PARAM;
        }
    }
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t t = entries[i].track;
        m_req.subTrackVolume[t] = entries[i].volume;
        m_req.subTrackFadeTime[t] = fadeTime;
        m_req.subTrackMask |= 1u << t;
        if (fadeTime == 0 && (m_req.flags & MELA_STRREQ_PLAY) != 0) {
            PutPlaySubTrack(t, entries[i].volume);
        }
    }
    m_req.flags |= MELA_STRREQ_SUB_TRACKS;
    return MELA_OK;
}

int32_t CMelaStrPlayerCore::SetEffSendLevel(float level)
{
    plat::CMutexLock lock(&m_lock);
    if (!MelaIsUnit(level)) {
        return MELA_ERR_PARAM;
    }
    m_req.effectSend = level;
    m_req.play.effectSend = level;
    m_req.flags |= MELA_STRREQ_EFFECT_SEND;
    return MELA_OK;
}

int32_t CMelaStrPlayerCore::SetLPFFrequency(uint32_t cutoff)
{
    plat::CMutexLock lock(&m_lock);
    if (cutoff > kMaxLpfCutoff) {
        return MELA_ERR_PARAM;
    }
    m_req.lpfCutoff = cutoff;
    m_req.play.lpfCutoff = cutoff;
    m_req.flags |= MELA_STRREQ_LPF;
    return MELA_OK;
}

int32_t CMelaStrPlayerCore::SetLoopCount(int32_t count)
{
    plat::CMutexLock lock(&m_lock);
    // A pending play takes the count directly. Without one it becomes a request of its own, which
    // a later Play does not merge: both then go to the driver together.
    if ((m_req.flags & MELA_STRREQ_PLAY) != 0) {
        m_req.play.loopCount = count;
    } else {
        m_req.loopCount = count;
        m_req.flags |= MELA_STRREQ_LOOP_COUNT;
    }
    return MELA_OK;
}

int32_t CMelaStrPlayerCore::Lock(uint32_t)
{
    plat::CMutexLock lock(&m_lockCountLock);
    // One more lock would wrap the count to 0, and the next would then be taken for the first and
    // lock the driver again.
    if (m_uiLockCount == 0xFFFFFFFFu) {
        return MELA_ERR_STATE;
    }
    if (m_uiLockCount++ == 0) {
        return m_driver.Lock();
    }
    return MELA_OK;
}

// The driver is unlocked only when the count returns to 0. With three locks held, three plain
// calls or one with kUnlockAll give a single driver unlock. With none held, kUnlockAll succeeds
// while a plain call returns MELA_ERR_STATE.
int32_t CMelaStrPlayerCore::Unlock(uint32_t flags)
{
    plat::CMutexLock lock(&m_lockCountLock);
    if ((flags & kUnlockAll) != 0) {
        const bool bWasLocked = m_uiLockCount != 0;
        m_uiLockCount = 0;
        return bWasLocked ? m_driver.Unlock() : MELA_OK;
    }
    if (m_uiLockCount == 0) {
        return MELA_ERR_STATE;
    }
    if (--m_uiLockCount == 0) {
        return m_driver.Unlock();
    }
    return MELA_OK;
}

// Makes a play show in the status before the commit has sent it: 0x3 is active and preparing, 0xB
// adds paused (0x8). The caller holds m_lock.
uint32_t CMelaStrPlayerCore::uiPendingBits() const
{
    if ((m_req.flags & MELA_STRREQ_PLAY) == 0) {
        return 0;
    }
    return (m_req.play.flags & MELA_STRPLAY_START_PAUSED) != 0 ? 0xBu : 0x3u;
}

uint32_t CMelaStrPlayerCore::GetStatus() const
{
    plat::CMutexLock lock(&m_lock);
    return m_driver.GetStatus() | uiPendingBits();
}

int32_t CMelaStrPlayerCore::GetStatus(MELASTRSTATUS* status) const
{
    plat::CMutexLock lock(&m_lock);
    const int32_t result = m_driver.GetStatus(status, nullptr);
    if (result != MELA_OK) {
        return result;
    }
    status->status |= uiPendingBits();
    status->reserved1 = -1;
    return MELA_OK;
}

// On success the request is emptied without detaching the file, so the attach made in Play goes on
// with the request. On failure everything stays pending and is offered again at the next flush,
// together with what is recorded meanwhile.
int32_t CMelaStrPlayerCore::FlushPostCommitListener(uint32_t)
{
    plat::CMutexLock lock(&m_lock);
    const int32_t result = m_driver.SendRequest(&m_req, 0);
    if (result == MELA_OK) {
        m_req.Reset();
    }
    return result;
}

SMelaStrPlayerReq CMelaStrPlayerCore::GetPendingRequest() const
{
    plat::CMutexLock lock(&m_lock);
    return m_req;
}

uint32_t CMelaStrPlayerCore::uiGetLockCount() const
{
    plat::CMutexLock lock(&m_lockCountLock);
    return m_uiLockCount;
}
