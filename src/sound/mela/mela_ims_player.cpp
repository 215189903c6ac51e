// The in-memory stream player's core: creation in the caller's block, the checks, the choice of a
// track for each play, the requests recorded under the player's lock, the work step's two listeners
// and the status queries.
#include "sound/mela/mela_ims_player.h"

#include "sound/mela/mela_device.h"
#include "sound/mela/mela_str_file.h"
#include "sound/mela/mela_str_player.h"
#include "sound/mela/mela_types.h"

#include <new>

namespace {

// Checks callers' arguments, picks tracks and records requests under m_semaphore, then lets the
// device's work step deliver them. A play goes through PlayLocked and pChooseTrack, which puts the
// track on the active list; the pre-commit listener has the driver serve that list, and the
// post-commit listener refreshes each status from its voice and unlinks idle tracks. Ids carry the
// track index in their low byte, so lookups need no search. This counter is shared by all players
// and stamps the order of their commits, and it is atomic because it is raised outside any
// player's lock.
std::atomic<uint32_t> g_uiCommitSequence{0};

// Rounds up to a multiple of 32: 32 stays 32, 33 becomes 64.
constexpr uint32_t Round32(uint32_t n) { return (n + 31u) & ~31u; }


bool bFiniteXyz(const MELAVECTOR& v) { return MelaIsFinite(v.x) && MelaIsFinite(v.y) && MelaIsFinite(v.z); }

bool bCommonValid(const MELASTRPLAYCOMMONPARAM& c)
{
    return MelaIsUnit(c.volume) && MelaIsPitch(c.pitch) && MelaIsUnit(c.effectSend) && c.lpfCutoff <= CMelaImsPlayer::kMaxLpfCutoff
           && c.fadeInTime <= CMelaImsPlayer::kMaxFadeTime
           // The device has three listeners.
           && (c.flags >> MELA_IMSPLAY_LISTENER_SHIFT) <= 2;
}

bool bValid(const MELAIMS2DPLAYPARAMEX& p) { return bCommonValid(p.common) && MelaIsPan(p.pan); }

bool bValid(const MELAIMS3DPLAYPARAMEX& p)
{
    return bCommonValid(p.common) && bFiniteXyz(p.emitter.position) && bFiniteXyz(p.emitter.velocity)
           && IsLegalMinMaxDistance(p.emitter.minDistance, p.emitter.maxDistance);
}

// Only the fields named in the mask are checked, so the others may hold anything. Distances are
// left to the driver, which refuses an update whose merged record has a distance of 0.
bool bEmitterValid(const MELAEMITTERPARAM& e, uint32_t mask)
{
    return ((mask & MELA_EMITTER_POSITION) == 0 || bFiniteXyz(e.position))
           && ((mask & MELA_EMITTER_VELOCITY) == 0 || bFiniteXyz(e.velocity));
}

}  // namespace

uint32_t CMelaImsPlayer::GetContextSize(const MELAIMSPLAYERINITPARAM& param)
{
    // An oversized count is clamped only for the size; Init still refuses it.
    const uint32_t count = param.trackCount < kMaxTracks ? param.trackCount : kMaxTracks;
    // The sum mirrors the block's layout: core, driver context, then the track array.
    // CreateInstance and Init compute their addresses from the same terms, so a change here must
    // be made there too.
    return Round32(sizeof(CMelaImsPlayerCore)) + CMelaImsDriver::GetContextSize()
           + Round32(count * static_cast<uint32_t>(sizeof(CMelaImsObj)));
}

int32_t CMelaImsPlayer::CreateInstance(CMelaImsPlayer** out, CMelaDevice* device, const MELAIMSPLAYERINITPARAM& param,
                                       void* block, uint32_t size)
{
    if (out == nullptr) {
        return MELA_ERR_PARAM;
    }
    *out = nullptr;
    if (device == nullptr || block == nullptr || size < GetContextSize(param)) {
        return MELA_ERR_PARAM;
    }
    CMelaImsPlayerCore* core = new (block) CMelaImsPlayerCore(static_cast<CMelaDeviceCore*>(device));
    const int32_t result = core->Init(param, static_cast<uint8_t*>(block) + Round32(sizeof(CMelaImsPlayerCore)));
    if (result < 0) {
        // The object was built in place, so it is destroyed by hand. The block itself stays the
        // caller's, and the out pointer remains null.
        core->~CMelaImsPlayerCore();
        return result;
    }
    *out = core;
    return MELA_OK;
}

void CMelaImsPlayer::DeleteInstance()
{
    CMelaImsPlayerCore* core = static_cast<CMelaImsPlayerCore*>(this);
    // The destructor terminates again; by then the id is -1 and the track count 0, so nothing is
    // detached twice. The block is not freed here.
    core->Term(0);
    core->~CMelaImsPlayerCore();
}

int32_t CMelaImsPlayer::GetStrFileInfo(CMelaStrFile* file, uint32_t unused, MELASTRFILEINFO* info)
{
    return CMelaStrPlayer::GetStrFileInfo(file, unused, info);
}

CMelaImsPlayerCore::CMelaImsPlayerCore(CMelaDeviceCore* device) : m_pDevice(device), m_driver(device)
{
    plat::MutexInit(&m_semaphore);
}

CMelaImsPlayerCore::~CMelaImsPlayerCore()
{
    // Term locks the mutex, so it has to finish before the mutex is destroyed.
    Term(0);
    plat::MutexDestroy(&m_semaphore);
}

// The device's attach table is changed without the player's lock: the device holds its own lock
// while its work step takes the player's.
int32_t CMelaImsPlayerCore::Init(const MELAIMSPLAYERINITPARAM& param, void* workArea)
{
    // Checked ahead of the driver's Init, which divides the buffer size by this count.
    if (param.trackCount < 1 || param.trackCount > kMaxTracks) {
        return MELA_ERR_PARAM;
    }
    {
        // The inner scope ends the lock before Attach is called.
        plat::CMutexLock lock(&m_semaphore);
        const int32_t driven = m_driver.Init(param, workArea);
        if (driven != MELA_OK) {
            return driven;
        }
        m_pTracks = reinterpret_cast<CMelaImsObj*>(static_cast<uint8_t*>(workArea) + CMelaImsDriver::GetContextSize());
        for (uint32_t k = 0; k < param.trackCount; ++k) {
            // The work area is raw memory, so each track is constructed in place before Reset
            // gives it its index.
            new (&m_pTracks[k]) CMelaImsObj();
            m_pTracks[k].Reset(k);
        }
        // Set once every track exists; until then a failed start leaves the count alone and
        // TermProc does not walk unbuilt tracks.
        m_uiTrackCount = param.trackCount;
        m_active.RemoveAll();
    }
    const int32_t id = m_pDevice != nullptr ? m_pDevice->Attach(this) : MELA_ERR_PARAM;
    plat::CMutexLock lock(&m_semaphore);
    if (id < 0) {
        // The voices and tracks are already up when attaching fails, so they are taken down again
        // under the lock.
        TermProc();
        return id;
    }
    m_nId = id;
    return m_driver.OnAttach(id);
}

int32_t CMelaImsPlayerCore::Term(uint8_t fromDevice)
{
    ++m_uiTerms;
    m_uiLastTermFromDevice = fromDevice;
    int32_t id = -1;
    {
        plat::CMutexLock lock(&m_semaphore);
        // Reading and clearing the id in one locked step means that of two callers only one goes
        // on to detach.
        id = m_nId;
        m_nId = -1;
    }
    // From the device, the device has cleared its slot already.
    if (fromDevice == 0 && id >= 0 && m_pDevice != nullptr) {
        m_pDevice->Detach(this);
    }
    // The lock was released around Detach and is taken again, because TermProc expects its caller
    // to hold it.
    plat::CMutexLock lock(&m_semaphore);
    TermProc();
    return MELA_OK;
}

void CMelaImsPlayerCore::TermProc()
{
    m_driver.Term();
    for (uint32_t k = 0; k < m_uiTrackCount; ++k) {
        // Releases the files of plays that were recorded but not yet served; served plays have
        // already given theirs back.
        m_pTracks[k].SetStrFile(nullptr);
    }
    m_active.RemoveAll();
    m_pTracks = nullptr;
    // A count of 0 makes id lookups and mask loops find nothing after termination, so the null
    // track pointer is not followed.
    m_uiTrackCount = 0;
}

int32_t CMelaImsPlayerCore::GetInstanceId() const
{
    plat::CMutexLock lock(&m_semaphore);
    return m_nId;
}

int32_t CMelaImsPlayerCore::SetMute(uint8_t)
{
    plat::CMutexLock lock(&m_semaphore);
    return m_driver.bIsInitialised() ? MELA_OK : MELA_ERR_NOT_INIT;
}

int32_t CMelaImsPlayerCore::SetSoundMode(uint32_t mode)
{
    m_driver.SetSoundMode(mode);
    return MELA_OK;
}

int32_t CMelaImsPlayerCore::SetMasterVolume(float volume, uint32_t time)
{
    if (!MelaIsUnit(volume) || time > kMaxFadeTime) {
        return MELA_ERR_PARAM;
    }
    plat::CMutexLock lock(&m_semaphore);
    if (!m_driver.bIsInitialised()) {
        return MELA_ERR_NOT_INIT;
    }
    m_driver.SetMasterVolume(volume, time);
    return MELA_OK;
}

CMelaImsObj* CMelaImsPlayerCore::pChooseTrack(uint32_t mask)
{
    // A mask of 0 means any track.
    const uint32_t masked = mask == 0 ? 0xFFFFFFFFu : mask;
    CMelaImsObj* chosen = nullptr;
    // Idle tracks come first, lowest index winning. With mask 6, track 1 playing and track 2 idle,
    // track 2 is taken.
    for (uint32_t k = 0; k < m_uiTrackCount && chosen == nullptr; ++k) {
        if ((masked & (1u << k)) != 0 && !m_pTracks[k].bIsActive()) {
            chosen = &m_pTracks[k];
        }
    }
    // With no idle track allowed, the list is walked from its head. Each choice moves its track to
    // the tail, so the head is the track played longest ago and its play is replaced.
    for (CMelaImsObj* t = m_active.GetHead(); t != nullptr && chosen == nullptr; t = m_active.GetNext(t)) {
        if ((masked & (1u << t->m_uiTrack)) != 0) {
            chosen = t;
        }
    }
    if (chosen == nullptr) {
        return nullptr;
    }
    // Even an idle track may still be linked, since a stop can make it idle before the post-commit
    // listener unlinks it. Removing it first avoids linking it twice.
    if (chosen->m_byInList != 0) {
        m_active.Remove(chosen);
    }
    m_active.AddTail(chosen);
    chosen->m_byInList = 1;
    return chosen;
}

// Shared body of the 2-D and 3-D plays; the parameter type selects the matching bValid and Play
// overloads.
template <class P>
int32_t CMelaImsPlayerCore::PlayLocked(uint32_t mask, CMelaStrFile* file, uint32_t offset, const P& param,
                                       uint32_t* id)
{
    // These refusals return before the id is touched; any refusal after the lock leaves it at 0.
    if (file == nullptr || !bValid(param)) {
        return MELA_ERR_PARAM;
    }
    plat::CMutexLock lock(&m_semaphore);
    if (id != nullptr) {
        *id = 0;
    }
    // Only a memory file can be played, and only from a byte inside it.
    if (!file->IsValid() || !file->IsMemoryFile() || offset >= file->GetFileSize()) {
        return MELA_ERR_PARAM;
    }
    // Chosen only after all file checks, because choosing already relinks a track and may take it
    // from a running play.
    CMelaImsObj* track = pChooseTrack(mask);
    if (track == nullptr) {
        return MELA_ERR_PARAM;
    }
    track->Play(file, offset, param);
    if (id != nullptr) {
        *id = track->m_uiId;
    }
    return MELA_OK;
}

int32_t CMelaImsPlayerCore::Play(uint32_t mask, CMelaStrFile* file, uint32_t offset, const MELAIMS2DPLAYPARAMEX& param,
                                 uint32_t* id)
{
    return PlayLocked(mask, file, offset, param, id);
}

int32_t CMelaImsPlayerCore::Play(uint32_t mask, CMelaStrFile* file, uint32_t offset, const MELAIMS3DPLAYPARAMEX& param,
                                 uint32_t* id)
{
    return PlayLocked(mask, file, offset, param, id);
}

CMelaImsObj* CMelaImsPlayerCore::pFindById(uint32_t id) const
{
    const uint32_t track = id & 255u;
    // The whole id is compared, so a stale one fails: 0x502 names track 2, but once that track
    // holds 0x702 the lookup returns null. Ids below 256 are refused because an unplayed track 0
    // holds id 0, which would otherwise match.
    if (id < 256 || track >= m_uiTrackCount || m_pTracks[track].m_uiId != id) {
        return nullptr;
    }
    return &m_pTracks[track];
}

int32_t CMelaImsPlayerCore::Stop(uint32_t id, uint32_t time, uint32_t curve)
{
    if (time > kMaxFadeTime) {
        return MELA_ERR_PARAM;
    }
    plat::CMutexLock lock(&m_semaphore);
    CMelaImsObj* track = pFindById(id);
    if (track == nullptr) {
        return MELA_ERR_PARAM;
    }
    track->Stop(time, curve);
    return MELA_OK;
}

int32_t CMelaImsPlayerCore::StopTrack(uint32_t mask, uint32_t time, uint32_t curve)
{
    if (time > kMaxFadeTime) {
        return MELA_ERR_PARAM;
    }
    plat::CMutexLock lock(&m_semaphore);
    const uint32_t masked = mask == 0 ? 0xFFFFFFFFu : mask;
    for (uint32_t k = 0; k < m_uiTrackCount; ++k) {
        if ((masked & (1u << k)) != 0) {
            // Idle tracks may be included, since Stop records a request only on an active one.
            m_pTracks[k].Stop(time, curve);
        }
    }
    return MELA_OK;
}

namespace {

bool bParamValid(const CMelaImsPlayerCore::SParam& p)
{
    // The meaning of uiValue depends on the kind: a fade time for volume, pitch and pause, a field
    // mask for an emitter, a cutoff for the filter. Kinds not listed are refused, and so are
    // combinations of bits.
    switch (p.uiKind) {
    case MELA_IMSREQ_VOLUME:
        return MelaIsUnit(p.fValue) && p.uiValue <= CMelaImsPlayer::kMaxFadeTime;
    case MELA_IMSREQ_PITCH:
        return MelaIsPitch(p.fValue) && p.uiValue <= CMelaImsPlayer::kMaxFadeTime;
    case MELA_IMSREQ_PAN:
        return MelaIsPan(p.fValue);
    case MELA_IMSREQ_EMITTER:
        return p.pEmitter != nullptr && bEmitterValid(*p.pEmitter, p.uiValue);
    case MELA_IMSREQ_SEND:
        return MelaIsUnit(p.fValue);
    case MELA_IMSREQ_LPF:
        return p.uiValue <= CMelaImsPlayer::kMaxLpfCutoff;
    case MELA_IMSREQ_PAUSE:
        return p.uiValue <= CMelaImsPlayer::kMaxFadeTime;
    default:
        return false;
    }
}

// Pan only suits a 2-D play, an emitter only a 3-D play.
bool bSuits(const CMelaImsObj& track, uint32_t kind)
{
    return (kind != MELA_IMSREQ_PAN || track.m_by3D == 0) && (kind != MELA_IMSREQ_EMITTER || track.m_by3D != 0);
}

}  // namespace

void CMelaImsPlayerCore::Apply(CMelaImsObj* track, const SParam& p)
{
    switch (p.uiKind) {
    case MELA_IMSREQ_VOLUME:
        track->SetVolume(p.fValue, p.uiValue);
        break;
    case MELA_IMSREQ_PITCH:
        track->SetPitch(p.fValue, p.uiValue);
        break;
    case MELA_IMSREQ_PAN:
        track->SetPan(p.fValue);
        break;
    case MELA_IMSREQ_EMITTER:
        // The emitter's fields are copied into the track here, so the caller's pointer is needed
        // only for the duration of the call.
        track->SetEmitterParam(*p.pEmitter, p.uiValue);
        break;
    case MELA_IMSREQ_SEND:
        track->SetEffSendLevel(p.fValue);
        break;
    case MELA_IMSREQ_LPF:
        track->SetLPFFrequency(p.uiValue);
        break;
    // Stands for pause alone, as bParamValid has refused every unknown kind. A new kind needs a
    // case in both switches.
    default:
        track->SetPause(p.byValue, p.uiValue);
        break;
    }
}

int32_t CMelaImsPlayerCore::SetParam(uint32_t id, const SParam& param)
{
    if (!bParamValid(param)) {
        return MELA_ERR_PARAM;
    }
    plat::CMutexLock lock(&m_semaphore);
    CMelaImsObj* track = pFindById(id);
    // A pan on a 3-D play or an emitter on a 2-D play is an error when addressed by id, whereas
    // SetTrackParam just passes over such tracks.
    if (track == nullptr || !bSuits(*track, param.uiKind)) {
        return MELA_ERR_PARAM;
    }
    // A play that has ended but still owns its id is not an error: the call succeeds and records
    // nothing.
    if (track->bIsActive()) {
        Apply(track, param);
    }
    return MELA_OK;
}

int32_t CMelaImsPlayerCore::SetTrackParam(uint32_t mask, const SParam& param)
{
    if (!bParamValid(param)) {
        return MELA_ERR_PARAM;
    }
    plat::CMutexLock lock(&m_semaphore);
    const uint32_t masked = mask == 0 ? 0xFFFFFFFFu : mask;
    for (uint32_t k = 0; k < m_uiTrackCount; ++k) {
        CMelaImsObj* track = &m_pTracks[k];
        if ((masked & (1u << k)) != 0 && track->bIsActive() && bSuits(*track, param.uiKind)) {
            Apply(track, param);
        }
    }
    return MELA_OK;
}

int32_t CMelaImsPlayerCore::FillStatus(CMelaImsObj* track, MELAIMSSTATUS* status, float* level) const
{
    if (track == nullptr) {
        *status = MELAIMSSTATUS{};
        if (level != nullptr) {
            *level = 0.0f;
        }
        return MELA_ERR_PARAM;
    }
    const CWiiVoice& voice = m_driver.Voice(track->m_uiTrack);
    // The voice fills the structure and returns its status word, where 0 also forces the level to
    // 0. Otherwise the level is a 16.16 fraction: 32768 becomes 0.5.
    const uint32_t word = voice.VoiceGetStatus(status);
    if (level != nullptr) {
        *level = word != 0 ? static_cast<float>(voice.VoiceGetNowLevel()) / 65536.0f : 0.0f;
    }
    track->SetTrackStatus(word);
    // Read back after SetTrackStatus has merged in a pending play, so a play recorded a moment ago
    // reports as playing before its voice has started. The same merge can make the track idle and
    // clear its requests, even from a query.
    status->status = track->m_uiStatus;
    return MELA_OK;
}

int32_t CMelaImsPlayerCore::GetStatus(uint32_t id, MELAIMSSTATUS* status, float* level) const
{
    if (status == nullptr) {
        return MELA_ERR_PARAM;
    }
    plat::CMutexLock lock(&m_semaphore);
    return FillStatus(pFindById(id), status, level);
}

int32_t CMelaImsPlayerCore::GetTrackStatus(uint32_t track, MELAIMSSTATUS* status, float* level) const
{
    if (status == nullptr) {
        return MELA_ERR_PARAM;
    }
    plat::CMutexLock lock(&m_semaphore);
    return FillStatus(track < m_uiTrackCount ? &m_pTracks[track] : nullptr, status, level);
}

int32_t CMelaImsPlayerCore::FlushPreCommitListener(uint32_t)
{
    ++m_uiPreCommits;
    m_uiPreSequence = ++g_uiCommitSequence;
    plat::CMutexLock lock(&m_semaphore);
    // The lock is held for the whole pass, so callers cannot change a track between its copy and
    // its clearing.
    return m_driver.SetRequest(&m_active);
}

int32_t CMelaImsPlayerCore::FlushPostCommitListener(uint32_t)
{
    ++m_uiPostCommits;
    m_uiPostSequence = ++g_uiCommitSequence;
    plat::CMutexLock lock(&m_semaphore);
    CMelaImsObj* track = m_active.GetHead();
    while (track != nullptr) {
        // Fetched before Remove can unlink the current track.
        CMelaImsObj* next = m_active.GetNext(track);
        track->SetTrackStatus(m_driver.Voice(track->m_uiTrack).VoiceGetStatus(nullptr));
        // A track with a play still pending counts as active here and stays listed for the next
        // pass.
        if (!track->bIsActive() && track->m_uiRequest == 0) {
            m_active.Remove(track);
            track->m_byInList = 0;
        }
        track = next;
    }
    return MELA_OK;
}

void CMelaImsPlayerCore::ImsAudioFrameCallback()
{
    ++m_uiFrames;
    m_driver.AudioFrameCallback();
}

uint32_t CMelaImsPlayerCore::uiGetActiveCount() const
{
    plat::CMutexLock lock(&m_semaphore);
    // Includes tracks that have gone idle since the last post-commit, as only that listener
    // unlinks them.
    return m_active.m_uiCount;
}
