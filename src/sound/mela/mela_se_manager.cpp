// The sound-effect manager's core: creation in the caller's block, the SE objects and their handles,
// recorded requests, the pre-commit flush to the driver and the post-commit bookkeeping.
#include "sound/mela/mela_se_manager.h"

#include "sound/mela/mela_device.h"

#include <new>

namespace {

// Shared by every SE manager of the program; changed only under a manager's lock.
uint32_t g_uiHandleCounter = 0;

// Rounds the byte-per-object state array up to a multiple of four: 5 objects take 8 bytes, 8
// objects stay at 8.
uint32_t uiVoiceStateBytes(uint32_t objects) { return (objects + 3u) & ~3u; }

bool bFinite3(float x, float y, float z) { return MelaIsFinite(x) != 0 && MelaIsFinite(y) != 0 && MelaIsFinite(z) != 0; }

// Both ends are inclusive. A NaN fails both comparisons, so the setters that check with this
// refuse it along with values out of range.
bool bIn(float v, float low, float high) { return v >= low && v <= high; }

}  // namespace

// Alloc increments before it uses the counter, so the next handle is built from value + 1, not
// from value itself.
void CMelaSeManagerCore::SetHandleCounter(uint32_t value) { g_uiHandleCounter = value; }

// A handle carries the low half of the counter above and the object index below. With the counter
// at 0xFFFF, the next step gives 0x10000, whose low half is zero, so it moves on to 0x10001;
// object 3 then gets 0x00010003. Skipping zero keeps 0 free to mean no handle, even for object 0.
int32_t CMelaSeObj::Alloc()
{
    do {
        ++g_uiHandleCounter;
    } while ((g_uiHandleCounter & 0xFFFFu) == 0);
    // Assigned, not merged, so no flag of the object's former play survives. Callers therefore set
    // the 3-D, remote and held flags only after this has run.
    m_usStatus = MELA_SEOBJ_ALLOCATED;
    m_uiHandle = ((g_uiHandleCounter & 0xFFFFu) << 16) | (m_pNote->prog.objectIndex & 0xFFFFu);
    return static_cast<int32_t>(m_uiHandle);
}

// Zeroing the handle ends the match in pFind, so a handle kept from this play no longer reaches
// the object.
void CMelaSeObj::Free()
{
    m_uiHandle = 0;
    m_usStatus = 0;
}

// Drops a stop, pause or resume left from before, since a leftover pause would make Flush hold
// back the new start.
void CMelaSeObj::Play()
{
    ClearReqFlags(MELA_SEREQ_STOP | MELA_SEREQ_PAUSE | MELA_SEREQ_RESUME);
    SetReqFlags(MELA_SEREQ_PLAY);
}

// Returns true when the object has nothing left to do. A play not yet flushed keeps it, even while
// paused; a start that failed never got the playing flag, so it counts as finished at once. The
// caller still has to check the lock before freeing.
bool CMelaSeObj::Update(uint8_t voiceState)
{
    if ((m_usRequest & MELA_SEREQ_PLAY) != 0) {
        return false;
    }
    if ((m_usStatus & MELA_SEOBJ_PLAYING) == 0) {
        return true;
    }
    if (voiceState == 1) {
        return false;
    }
    ClearStatus(MELA_SEOBJ_PLAYING);
    return true;
}

// Turns the recorded requests into driver calls; the caller holds the manager's lock. A waiting
// play takes the first branch and carries its whole note, so parameter bits recorded before the
// start need no separate SetParam.
void CMelaSeObj::Flush(CMelaSeDriver& driver)
{
    if ((m_usRequest & MELA_SEREQ_PLAY) != 0) {
        // Returns with the request intact, so the play waits over as many flushes as it takes
        // until ResumeObj clears the pause bit.
        if ((m_usRequest & MELA_SEREQ_PAUSE) != 0) {
            return;  // starts after a resume
        }
        int32_t result = 0;
        if ((m_usStatus & MELA_SEOBJ_3D) != 0) {
            result = driver.Play3D(m_note);
        } else if ((m_usStatus & MELA_SEOBJ_REMOTE) != 0) {
            result = driver.PlayRemote(m_note);
        } else {
            result = driver.Play2D(m_note);
        }
        // On failure the playing flag stays clear while the request is still dropped: the play is
        // not tried again, and the next bookkeeping can release the object.
        if (result >= 0) {
            SetStatus(MELA_SEOBJ_PLAYING);
        }
        m_usRequest = 0;
        return;
    }
    const uint32_t bits = m_usRequest & MELA_SEREQ_PARAMS;
    if (bits != 0) {
        driver.SetParam(m_note, bits);
    }
    // Parameters go first, so a stop with a fade starts from the values set in the same step.
    if ((m_usRequest & MELA_SEREQ_STOP) != 0) {
        driver.Stop(m_note.prog, m_uiStopFlags, m_uiStopFadeTime);
    }
    m_usRequest = 0;
}

// Sums the core, the driver's context, the objects and their voice states, in the order in which
// CreateInstance and Init lay them out. A change to the layout has to be made in all three places.
int32_t CMelaSeManager::GetContextSize(const MELASEMANAGERINITPARAM& param)
{
    // Beyond 240 objects the creation fails on the count; the size stays within range.
    const uint64_t objects = uint64_t{param.objects2D} + param.objects3D;
    // The sum is 64 bits wide, so two huge counts cannot wrap to a small one. 200 + 100 objects
    // are sized as 240, and Init then refuses the 300.
    const uint64_t counted = objects > 240 ? 240 : objects;
    // The objects and state bytes together are rounded up to a multiple of 32 bytes.
    const uint64_t array = (counted * sizeof(CMelaSeObj) + uiVoiceStateBytes(static_cast<uint32_t>(counted)) + 31u) & ~uint64_t{31};
    return static_cast<int32_t>(sizeof(CMelaSeManagerCore) + CMelaSeDriver::GetContextSize(param) + array);
}

// Builds the manager inside the caller's block, which stays the caller's property and has to
// outlive the manager. The out pointer is null on every failure that gets past its own null check.
int32_t CMelaSeManager::CreateInstance(CMelaSeManager** out, CMelaDevice* device, const MELASEMANAGERINITPARAM& param,
                                       void* block, uint32_t size)
{
    if (out == nullptr) {
        return MELA_ERR_PARAM;
    }
    *out = nullptr;
    if (device == nullptr || block == nullptr || size < static_cast<uint32_t>(GetContextSize(param))) {
        return MELA_ERR_PARAM;
    }
    // Placement new allocates nothing, so the failure path below runs the destructor by hand and
    // there is nothing to delete.
    CMelaSeManagerCore* core = new (block) CMelaSeManagerCore(static_cast<CMelaDeviceCore*>(device));
    const int32_t result = core->Init(param, static_cast<uint8_t*>(block) + sizeof(CMelaSeManagerCore));
    if (result < 0) {
        core->~CMelaSeManagerCore();
        return result;
    }
    *out = core;
    return MELA_OK;
}

// Ends the object but does not release the block, which the caller may reuse afterwards. The
// destructor calls Term again; by then the id is -1 and the initialised flag is clear, so that
// second call changes nothing.
void CMelaSeManager::DeleteInstance()
{
    CMelaSeManagerCore* core = static_cast<CMelaSeManagerCore*>(this);
    core->Term(0);
    core->~CMelaSeManagerCore();
}

CMelaSeManagerCore::CMelaSeManagerCore(CMelaDeviceCore* device) : m_pDevice(device), m_driver(device)
{
    plat::MutexInit(&m_lock);
}

CMelaSeManagerCore::~CMelaSeManagerCore()
{
    Term(0);
    plat::MutexDestroy(&m_lock);
}

// Works in two stages: the lists and the driver are set up under the lock, then the manager
// attaches to the device with the lock released. The driver has to come up first, because its
// context sits in front of the object array.
int32_t CMelaSeManagerCore::Init(const MELASEMANAGERINITPARAM& param, uint8_t* workArea)
{
    {
        plat::CMutexLock lock(&m_lock);
        // Each count is limited to 240 and so is their sum; one kind may be zero, but not both.
        const uint64_t objects = uint64_t{param.objects2D} + param.objects3D;
        if (workArea == nullptr || param.portCount == 0 || param.bankCount == 0 || param.objects2D > 240
            || param.objects3D > 240 || objects == 0 || objects > 240) {
            return MELA_ERR_PARAM;
        }
        m_param = param;
        const int32_t driven = m_driver.Init(param, workArea);
        if (driven != MELA_OK) {
            // Puts the parameters back to empty so that a failed start leaves no object counts
            // behind for nForKind to read.
            m_param = MELASEMANAGERINITPARAM{};
            return driven;
        }
        m_bInitialised = true;
        m_uiObjects = static_cast<uint32_t>(objects);
        // The objects follow the driver's context directly, and the state bytes follow the last
        // object.
        m_pObjects = reinterpret_cast<CMelaSeObj*>(workArea + CMelaSeDriver::GetContextSize(param));
        m_pVoiceStates = reinterpret_cast<uint8_t*>(m_pObjects + m_uiObjects);
        m_free2D.RemoveAll();
        m_free3D.RemoveAll();
        m_active.RemoveAll();
        // The index decides the kind for the object's whole life: with 4 2-D and 2 3-D objects, 0
        // to 3 are 2-D and 4 to 5 are 3-D. nForKind and UpdateSeObjs repeat this comparison, so
        // all three must agree.
        for (uint32_t i = 0; i < m_uiObjects; ++i) {
            CMelaSeObj* obj = new (&m_pObjects[i]) CMelaSeObj();
            obj->m_pNote = &obj->m_note;
            obj->m_note.prog.objectIndex = i;
            (i < param.objects2D ? m_free2D : m_free3D).AddTail(obj);
            m_pVoiceStates[i] = 0;
        }
    }
    // Attached without the manager's lock, as the players attach: the device's work step holds the
    // device's lock while it takes the manager's, and the two locks are taken in that order only.
    const int32_t id = m_pDevice != nullptr ? m_pDevice->Attach(this) : MELA_ERR_PARAM;
    plat::CMutexLock lock(&m_lock);
    // The device refused the manager, so everything set up above is taken down again; no id is
    // stored, and a later Term has nothing to detach.
    if (id < 0) {
        TermProc();
        return id;
    }
    m_nId = id;
    return m_driver.OnAttach(id);
}

// The id is taken and reset to -1 in one locked step, so only one call can go on to detach.
// Detaching comes before TermProc, so the device has let go of the manager by the time its lists
// are emptied.
int32_t CMelaSeManagerCore::Term(uint8_t fromDevice)
{
    int32_t id = -1;
    {
        plat::CMutexLock lock(&m_lock);
        id = m_nId;
        m_nId = -1;
    }
    // From the device, the device has cleared its slot already. Detached without the manager's lock
    // (as it attached).
    if (fromDevice == 0 && id >= 0 && m_pDevice != nullptr) {
        m_pDevice->Detach(this);
    }
    plat::CMutexLock lock(&m_lock);
    TermProc();
    return MELA_OK;
}

// The caller holds the lock. The flag makes a repeated call harmless, and the null object pointer
// makes pFind refuse every handle from here on.
void CMelaSeManagerCore::TermProc()
{
    if (!m_bInitialised) {
        return;
    }
    m_driver.Term();
    m_free2D.RemoveAll();
    m_free3D.RemoveAll();
    m_active.RemoveAll();
    m_pObjects = nullptr;
    m_pVoiceStates = nullptr;
    m_uiObjects = 0;
    m_param = MELASEMANAGERINITPARAM{};
    m_bInitialised = false;
}

int32_t CMelaSeManagerCore::GetInstanceId() const
{
    plat::CMutexLock lock(&m_lock);
    return m_nId;
}

// Waits for the lock and gives it back, so it returns after any operation another thread was
// running on the manager has finished.
int32_t CMelaSeManagerCore::Sync(uint32_t)
{
    plat::CMutexLock lock(&m_lock);
    return MELA_OK;
}

// Hands the requests recorded since the last step to the driver. If the driver's Sync reports
// anything but 0, they stay recorded for the next call. The driver's own flush comes last, when
// this step's plays and changes are already with it.
int32_t CMelaSeManagerCore::FlushPreCommitListener(uint32_t)
{
    plat::CMutexLock lock(&m_lock);
    if (!m_bInitialised) {
        return MELA_OK;
    }
    const int32_t synced = m_driver.Sync(0);
    if (synced != 0) {
        return synced;
    }
    for (CMelaSeObj* obj = m_active.GetHead(); obj != nullptr; obj = m_active.GetNext(obj)) {
        if (obj->m_usRequest != 0) {
            obj->Flush(m_driver);
        }
    }
    return m_driver.FlushPreCommitListener(0);
}

int32_t CMelaSeManagerCore::FlushPostCommitListener(uint32_t)
{
    plat::CMutexLock lock(&m_lock);
    if (m_bInitialised) {
        PostCommit();
    }
    return MELA_OK;
}

// The caller holds the lock. The driver finishes its own step first, so the voice states read next
// are up to date.
void CMelaSeManagerCore::PostCommit()
{
    m_driver.FlushPostCommitListener(0);
    UpdateSeObjs();
}

// Fetches one state byte per object, then moves finished objects that are not locked from the
// active list to the free list of their kind. A locked object stays active after its sound has
// ended, so its handle still resolves but its place in the pool stays taken.
void CMelaSeManagerCore::UpdateSeObjs()
{
    m_driver.GetVoiceStat(m_pVoiceStates, m_uiObjects, 0);
    CMelaSeObj* obj = m_active.GetHead();
    while (obj != nullptr) {
        // Read before the removal, because an object moved to a free list no longer leads on
        // through the active one.
        CMelaSeObj* const next = m_active.GetNext(obj);
        const uint32_t index = obj->m_note.prog.objectIndex;
        if (obj->Update(m_pVoiceStates[index]) && !obj->IsLocked()) {
            obj->Free();
            m_active.Remove(obj);
            (index < m_param.objects2D ? m_free2D : m_free3D).AddTail(obj);
        }
        obj = next;
    }
}

// Forgets all pending requests for one bank, so a play recorded against the old data cannot start
// on the new. It leaves sounding objects and their status alone.
void CMelaSeManagerCore::KillSeObjs(uint8_t port, uint8_t bank)
{
    for (CMelaSeObj* obj = m_active.GetHead(); obj != nullptr; obj = m_active.GetNext(obj)) {
        if (obj->m_note.prog.port == port && obj->m_note.prog.bank == bank) {
            obj->m_usRequest = 0;
        }
    }
}

int32_t CMelaSeManagerCore::SetBankData(uint8_t port, uint8_t bank, const MELASEBANKINFO& info)
{
    plat::CMutexLock lock(&m_lock);
    if (!m_bInitialised) {
        return MELA_ERR_NOT_INIT;
    }
    // Order matters: pending requests go before the data changes, and the bookkeeping afterwards
    // releases objects whose voices have ended without waiting for the next work step. It runs
    // even if the driver refused the data, and the driver's result is what is returned.
    KillSeObjs(port, bank);
    const int32_t result = m_driver.SetBankData(port, bank, info);
    PostCommit();
    return result;
}

int32_t CMelaSeManagerCore::GetBankData(uint8_t port, uint8_t bank, MELASEBANKINFO* info) const
{
    plat::CMutexLock lock(&m_lock);
    return m_driver.GetBankData(port, bank, info);
}

int32_t CMelaSeManagerCore::ClearBankData(uint8_t port, uint8_t bank)
{
    plat::CMutexLock lock(&m_lock);
    if (!m_bInitialised) {
        return MELA_ERR_NOT_INIT;
    }
    KillSeObjs(port, bank);
    const int32_t result = m_driver.ClearBankData(port, bank);
    PostCommit();
    return result;
}

// A volume outside 0 to 1 or a fade above 30000 is refused, not clamped, before the lock is taken.
int32_t CMelaSeManagerCore::SetMasterVolume(float volume, uint32_t fadeTime)
{
    if (!bIn(volume, 0.0f, 1.0f) || fadeTime > 30000) {
        return MELA_ERR_PARAM;
    }
    plat::CMutexLock lock(&m_lock);
    return m_driver.SetMasterVolume(volume, fadeTime);
}

int32_t CMelaSeManagerCore::GetMasterVolume(float* volume) const
{
    plat::CMutexLock lock(&m_lock);
    return m_driver.GetMasterVolume(volume);
}

int32_t CMelaSeManagerCore::SetPortParam(uint8_t port, const MELASEPORTPARAM& param, uint32_t mask)
{
    plat::CMutexLock lock(&m_lock);
    return m_driver.SetPortParam(port, param, mask);
}

int32_t CMelaSeManagerCore::GetPortParam(uint8_t port, MELASEPORTPARAM* param) const
{
    plat::CMutexLock lock(&m_lock);
    return m_driver.GetPortParam(port, param);
}

int32_t CMelaSeManagerCore::SetBankDuckingRouteTypeDef(uint8_t port, uint8_t bank, uint8_t route)
{
    plat::CMutexLock lock(&m_lock);
    return m_driver.SetBankDuckingRouteDef(port, bank, route);
}

int32_t CMelaSeManagerCore::GetBankDuckingRouteTypeDef(uint8_t port, uint8_t bank, uint8_t* route) const
{
    plat::CMutexLock lock(&m_lock);
    return m_driver.GetBankDuckingRouteDef(port, bank, route);
}

int32_t CMelaSeManagerCore::GetProgInfo(uint8_t port, uint8_t bank, uint8_t program, uint8_t unused,
                                        MELASEPROGINFO* info) const
{
    if (info == nullptr) {
        return MELA_ERR_PARAM;
    }
    plat::CMutexLock lock(&m_lock);
    return m_driver.GetProgInfo(port, bank, program, unused, info);
}

int32_t CMelaSeManagerCore::GetProgLoopInfo(uint8_t port, uint8_t bank, MELASEPROGLOOPINFO* entries,
                                            uint32_t count) const
{
    if (entries == nullptr) {
        return MELA_ERR_PARAM;
    }
    plat::CMutexLock lock(&m_lock);
    return m_driver.GetProgLoopInfo(port, bank, entries, static_cast<int32_t>(count));
}

// The caller holds the lock. An empty list gives null; no sounding object is taken over to make
// room. The object joins the active list before its note is filled, which is sound only because
// the same lock keeps the flush out until the caller is done.
CMelaSeObj* CMelaSeManagerCore::pTakeFree(bool b3D, int32_t* handle)
{
    CTypedMelaObjList<CMelaSeObj>& list = b3D ? m_free3D : m_free2D;
    CMelaSeObj* obj = static_cast<CMelaSeObj*>(list.RemoveHead());
    if (obj == nullptr) {
        return nullptr;
    }
    m_active.AddTail(obj);
    const int32_t issued = obj->Alloc();
    if (handle != nullptr) {
        *handle = issued;
    }
    return obj;
}

namespace {

// A template, because the parameter structures are separate types that merely share these field
// names. Pan, position and the other fields particular to a kind are left to the caller.
template <class P>
void CopyCommon(CMelaSeDrvNoteInfo* note, const P& p)
{
    note->prog.port = p.port;
    note->prog.bank = p.bank;
    note->prog.program = p.program;
    note->prog.note = p.note;
    note->volume = p.volume;
    note->pitch = p.pitch;
    note->sendFactor = p.sendFactor;
    note->cutoff = p.cutoff;
    note->ctrlGroup = p.ctrlGroup;
    note->duckingRoute = p.duckingRoute;
    note->startOffset = p.startOffset;
}

}  // namespace

// Only records the play; the driver hears of it at the next pre-commit flush, so MELA_OK does not
// mean that the sound has started. The handle is zeroed first and stays 0 on failure.
int32_t CMelaSeManagerCore::Play(uint32_t flags, const MELASE2DNOTEPARAM& param, int32_t* handle)
{
    plat::CMutexLock lock(&m_lock);
    if (handle != nullptr) {
        *handle = 0;
    }
    int32_t issued = 0;
    CMelaSeObj* obj = m_bInitialised ? pTakeFree(false, &issued) : nullptr;
    if (obj == nullptr) {
        return MELA_ERR_NO_OBJECT;
    }
    CopyCommon(&obj->m_note, param);
    obj->m_note.flags = flags;
    obj->m_note.panOrPosition[0] = param.pan;
    obj->Play();
    // The object is marked as held only if the caller asked for a handle. Without one it returns
    // to the free list by itself when the sound ends.
    if (handle != nullptr) {
        *handle = issued;
        obj->SetStatus(MELA_SEOBJ_HELD);
    }
    return MELA_OK;
}

// Remote plays draw on the 2-D objects, so they compete with 2-D plays for places, and SetPan
// accepts their handles.
int32_t CMelaSeManagerCore::PlayRemote(const MELASENOTEPARAM_REMOTE& param, int32_t* handle)
{
    plat::CMutexLock lock(&m_lock);
    if (handle != nullptr) {
        *handle = 0;
    }
    int32_t issued = 0;
    CMelaSeObj* obj = m_bInitialised ? pTakeFree(false, &issued) : nullptr;
    if (obj == nullptr) {
        return MELA_ERR_NO_OBJECT;
    }
    obj->SetStatus(MELA_SEOBJ_REMOTE);
    CopyCommon(&obj->m_note, param);
    obj->m_note.panOrPosition[0] = param.pan;
    obj->Play();
    if (handle != nullptr) {
        *handle = issued;
        obj->SetStatus(MELA_SEOBJ_HELD);
    }
    return MELA_OK;
}

// Takes no lock of its own; the overload it forwards to does that and all the checking.
int32_t CMelaSeManagerCore::Play(uint32_t flags, const MELASE3DNOTEPARAM& param, int32_t* handle)
{
    MELASE3DNOTEPARAM_WIIU wiiu{param, 0};
    return Play(flags, wiiu, handle);
}

int32_t CMelaSeManagerCore::Play(uint32_t flags, const MELASE3DNOTEPARAM_WIIU& param, int32_t* handle)
{
    plat::CMutexLock lock(&m_lock);
    if (handle != nullptr) {
        *handle = 0;
    }
    const MELAEMITTERPARAM& e = param.note.emitter;
    // Checked before an object is taken, so a refused position or velocity uses up no place in the
    // pool.
    if (!bFinite3(e.position.x, e.position.y, e.position.z) || !bFinite3(e.velocity.x, e.velocity.y, e.velocity.z)) {
        return MELA_ERR_PARAM;
    }
    int32_t issued = 0;
    CMelaSeObj* obj = m_bInitialised ? pTakeFree(true, &issued) : nullptr;
    if (obj == nullptr) {
        return MELA_ERR_NO_OBJECT;
    }
    obj->SetStatus(MELA_SEOBJ_3D);
    CMelaSeDrvNoteInfo& note = obj->m_note;
    CopyCommon(&note, param.note);
    note.flags = flags;
    note.panOrPosition[0] = e.position.x;
    note.panOrPosition[1] = e.position.y;
    note.panOrPosition[2] = e.position.z;
    note.panOrPosition[3] = e.position.w;
    note.velocity[0] = e.velocity.x;
    note.velocity[1] = e.velocity.y;
    note.velocity[2] = e.velocity.z;
    note.velocity[3] = e.velocity.w;
    note.minDistance = e.minDistance;
    note.maxDistance = e.maxDistance;
    note.listener = param.listener;
    obj->Play();
    if (handle != nullptr) {
        *handle = issued;
        obj->SetStatus(MELA_SEOBJ_HELD);
    }
    return MELA_OK;
}

// The low half finds the object, and comparing the whole handle rejects an old one: if object 2
// was issued as 0x00050002 and later as 0x00090002, the first no longer matches. The caller holds
// the lock.
CMelaSeObj* CMelaSeManagerCore::pFind(int32_t handle) const
{
    const uint32_t index = static_cast<uint32_t>(handle) & 0xFFFFu;
    if (m_pObjects == nullptr || index >= m_uiObjects) {
        return nullptr;
    }
    CMelaSeObj* obj = &m_pObjects[index];
    return obj->IsLocked() && obj->m_uiHandle == static_cast<uint32_t>(handle) ? obj : nullptr;
}

// The result points into the object, not to a copy, so later set calls show through it and it
// means nothing once the object serves another play.
const CMelaSeDrvNoteInfo* CMelaSeManagerCore::pcGetNote(int32_t handle) const
{
    plat::CMutexLock lock(&m_lock);
    const CMelaSeObj* obj = pFind(handle);
    return obj != nullptr ? &obj->m_note : nullptr;
}

template <class F>
int32_t CMelaSeManagerCore::nForHandle(int32_t handle, F action)
{
    plat::CMutexLock lock(&m_lock);
    CMelaSeObj* obj = pFind(handle);
    if (obj == nullptr) {
        return MELA_ERR_HANDLE;
    }
    action(obj);
    return MELA_OK;
}

// Refuses a handle of the other kind with the same error as an unknown one. With 4 2-D objects,
// 0x00070004 has index 4 and counts as 3-D, so SetPan rejects it.
template <class F>
int32_t CMelaSeManagerCore::nForKind(int32_t handle, bool b3D, F action)
{
    // nForHandle locks again inside this lock, so the mutex has to allow the same thread to enter
    // twice.
    plat::CMutexLock lock(&m_lock);
    if (((static_cast<uint32_t>(handle) & 0xFFFFu) >= m_param.objects2D) != b3D) {
        return MELA_ERR_HANDLE;
    }
    return nForHandle(handle, action);
}

// Groups are bits: a play with ctrlGroup 0x6 is reached by mask 0x4 but not by 0x1, and one with 0
// only by the calls that pass bEvery. Finding no match is still MELA_OK. The actions must not
// change the active list, since the walk reads the next link afterwards.
template <class F>
int32_t CMelaSeManagerCore::nForGroup(bool bEvery, uint32_t mask, F action)
{
    plat::CMutexLock lock(&m_lock);
    for (CMelaSeObj* obj = m_active.GetHead(); obj != nullptr; obj = m_active.GetNext(obj)) {
        if (bEvery || (obj->m_note.ctrlGroup & mask) != 0) {
            action(obj);
        }
    }
    return MELA_OK;
}

namespace {

// Clearing the play bit means that a play stopped before its first flush never sounds, even if it
// was waiting in pause. The values are captured by copy because the action runs after this
// function has returned.
auto Stopper(uint32_t flags, uint32_t fadeTime)
{
    return [=](CMelaSeObj* obj) {
        obj->m_uiStopFlags = flags;
        obj->m_uiStopFadeTime = fadeTime;
        obj->ClearReqFlags(MELA_SEREQ_PLAY);
        obj->SetReqFlags(MELA_SEREQ_STOP);
    };
}

// Pause and resume cancel each other, so the last one before a flush counts. The status bit
// outlives the request, which the flush clears, and lets GetHandleStatus go on reporting the
// pause.
void PauseObj(CMelaSeObj* obj)
{
    obj->ClearReqFlags(MELA_SEREQ_RESUME);
    obj->SetReqFlags(MELA_SEREQ_PAUSE);
    obj->SetStatus(MELA_SEOBJ_PAUSED);
}

void ResumeObj(CMelaSeObj* obj)
{
    obj->ClearReqFlags(MELA_SEREQ_PAUSE);
    obj->SetReqFlags(MELA_SEREQ_RESUME);
    obj->ClearStatus(MELA_SEOBJ_PAUSED);
}

// Like the makers below, it writes the note and marks the change. Several calls between two
// flushes reach the driver as one change with the last value.
auto Volume(float volume)
{
    return [=](CMelaSeObj* obj) {
        obj->m_note.volume = volume;
        obj->SetReqFlags(MELA_SEREQ_VOLUME);
    };
}

auto Pitch(float pitch)
{
    return [=](CMelaSeObj* obj) {
        obj->m_note.pitch = pitch;
        obj->SetReqFlags(MELA_SEREQ_PITCH);
    };
}

auto Send(float factor)
{
    return [=](CMelaSeObj* obj) {
        obj->m_note.sendFactor = factor;
        obj->SetReqFlags(MELA_SEREQ_SEND);
    };
}

auto Cutoff(uint32_t cutoff)
{
    return [=](CMelaSeObj* obj) {
        obj->m_note.cutoff = cutoff;
        obj->SetReqFlags(MELA_SEREQ_LPF);
    };
}

// Leaves the fourth component as it was; SetEmitterParam writes that one itself.
void SetPositionOf(CMelaSeObj* obj, float x, float y, float z)
{
    obj->m_note.panOrPosition[0] = x;
    obj->m_note.panOrPosition[1] = y;
    obj->m_note.panOrPosition[2] = z;
    obj->SetReqFlags(MELA_SEREQ_POSITION);
}

void SetVelocityOf(CMelaSeObj* obj, float x, float y, float z)
{
    obj->m_note.velocity[0] = x;
    obj->m_note.velocity[1] = y;
    obj->m_note.velocity[2] = z;
    obj->SetReqFlags(MELA_SEREQ_VELOCITY);
}

}  // namespace

int32_t CMelaSeManagerCore::Stop(int32_t handle, uint32_t flags, uint32_t fadeTime)
{
    return nForHandle(handle, Stopper(flags, fadeTime));
}

int32_t CMelaSeManagerCore::SetVolume(int32_t handle, float volume)
{
    return bIn(volume, 0.0f, 1.0f) ? nForHandle(handle, Volume(volume)) : MELA_ERR_PARAM;
}

int32_t CMelaSeManagerCore::SetPitch(int32_t handle, float pitch)
{
    return bIn(pitch, -2.0f, 1.0f) ? nForHandle(handle, Pitch(pitch)) : MELA_ERR_PARAM;
}

int32_t CMelaSeManagerCore::SetPan(int32_t handle, float pan)
{
    if (!bIn(pan, -1.0f, 1.0f)) {
        return MELA_ERR_PARAM;
    }
    return nForKind(handle, false, [=](CMelaSeObj* obj) {
        obj->m_note.panOrPosition[0] = pan;
        obj->SetReqFlags(MELA_SEREQ_PAN);
    });
}

int32_t CMelaSeManagerCore::SetPosition(int32_t handle, float x, float y, float z)
{
    return nForKind(handle, true, [=](CMelaSeObj* obj) { SetPositionOf(obj, x, y, z); });
}

int32_t CMelaSeManagerCore::SetPositionVelocity(int32_t handle, float x, float y, float z, float vx, float vy, float vz)
{
    return nForKind(handle, true, [=](CMelaSeObj* obj) {
        SetPositionOf(obj, x, y, z);
        SetVelocityOf(obj, vx, vy, vz);
    });
}

// Mask bit 0x1 selects the position and 0x2 the velocity; only the selected ones are checked, and
// a bad value is refused before anything is written. The distances need both 0x4 and 0x8, so mask
// 0x4 alone changes nothing.
int32_t CMelaSeManagerCore::SetEmitterParam(int32_t handle, const MELAEMITTERPARAM& e, uint32_t mask)
{
    if (((mask & 0x1) != 0 && !bFinite3(e.position.x, e.position.y, e.position.z))
        || ((mask & 0x2) != 0 && !bFinite3(e.velocity.x, e.velocity.y, e.velocity.z))) {
        return MELA_ERR_PARAM;
    }
    return nForKind(handle, true, [&](CMelaSeObj* obj) {
        CMelaSeDrvNoteInfo& note = obj->m_note;
        if ((mask & 0x1) != 0) {
            SetPositionOf(obj, e.position.x, e.position.y, e.position.z);
            note.panOrPosition[3] = e.position.w;
        }
        if ((mask & 0x2) != 0) {
            SetVelocityOf(obj, e.velocity.x, e.velocity.y, e.velocity.z);
            note.velocity[3] = e.velocity.w;
        }
        if ((mask & 0xC) == 0xC) {
            note.minDistance = e.minDistance;
            note.maxDistance = e.maxDistance;
            obj->SetReqFlags(MELA_SEREQ_DISTANCES);
            // A waiting play loses its request bits when it starts, so the new distances travel in
            // its note, together with this flag bit.
            if ((obj->m_usRequest & MELA_SEREQ_PLAY) != 0) {
                note.flags |= 0x1;
            }
        }
    });
}

int32_t CMelaSeManagerCore::SetEffSendFactor(int32_t handle, float factor)
{
    return bIn(factor, 0.0f, 10.0f) ? nForHandle(handle, Send(factor)) : MELA_ERR_PARAM;
}

int32_t CMelaSeManagerCore::SetLPFFrequency(int32_t handle, uint32_t cutoff)
{
    return cutoff <= 24000 ? nForHandle(handle, Cutoff(cutoff)) : MELA_ERR_PARAM;
}

int32_t CMelaSeManagerCore::Pause(int32_t handle) { return nForHandle(handle, PauseObj); }

int32_t CMelaSeManagerCore::Resume(int32_t handle) { return nForHandle(handle, ResumeObj); }

// Gives up the handle, not the sound: it plays on, and the object can be released by the
// bookkeeping after its voice has ended.
int32_t CMelaSeManagerCore::ReleaseHandle(int32_t handle)
{
    return nForHandle(handle, [](CMelaSeObj* obj) { obj->ClearStatus(MELA_SEOBJ_HELD); });
}

int32_t CMelaSeManagerCore::GetHandleStatus(int32_t handle, uint32_t* status) const
{
    if (status == nullptr) {
        return MELA_ERR_PARAM;
    }
    plat::CMutexLock lock(&m_lock);
    *status = 0;
    const CMelaSeObj* obj = pFind(handle);
    if (obj == nullptr) {
        return MELA_ERR_HANDLE;
    }
    // A play still waiting for its flush is reported as if both low bits were set. That gives 3
    // for a waiting play and 7 when it is paused: 5 for bit 0x1 with pause, plus 0x2. The pause
    // shows only together with bit 0x1.
    uint32_t s = obj->m_usStatus;
    if ((obj->m_usRequest & MELA_SEREQ_PLAY) != 0) {
        s |= 0x3;
    }
    uint32_t result = (s & 0x1) != 0 ? ((s & MELA_SEOBJ_PAUSED) != 0 ? 5u : 1u) : 0u;
    result |= s & 0x2;
    *status = result;
    return MELA_OK;
}

int32_t CMelaSeManagerCore::AllStop(uint32_t flags, uint32_t fadeTime) { return nForGroup(true, 0, Stopper(flags, fadeTime)); }

// Has its own loop because nForGroup selects by control group, not by port.
int32_t CMelaSeManagerCore::PortAllStop(uint8_t port, uint32_t flags, uint32_t fadeTime)
{
    plat::CMutexLock lock(&m_lock);
    const auto stop = Stopper(flags, fadeTime);
    for (CMelaSeObj* obj = m_active.GetHead(); obj != nullptr; obj = m_active.GetNext(obj)) {
        if (obj->m_note.prog.port == port) {
            stop(obj);
        }
    }
    return MELA_OK;
}

int32_t CMelaSeManagerCore::AllPause() { return nForGroup(true, 0, PauseObj); }

int32_t CMelaSeManagerCore::AllResume() { return nForGroup(true, 0, ResumeObj); }

int32_t CMelaSeManagerCore::PauseCtrlGroup(uint32_t mask) { return nForGroup(false, mask, PauseObj); }

int32_t CMelaSeManagerCore::ResumeCtrlGroup(uint32_t mask) { return nForGroup(false, mask, ResumeObj); }

// Overwrites the volume of each matching play instead of scaling it, and reaches only objects
// active now; plays started later keep the volume they were given. The group setters below work
// the same way.
int32_t CMelaSeManagerCore::SetCtrlGroupVolume(uint32_t mask, float volume)
{
    return bIn(volume, 0.0f, 1.0f) ? nForGroup(false, mask, Volume(volume)) : MELA_ERR_PARAM;
}

int32_t CMelaSeManagerCore::SetCtrlGroupPitch(uint32_t mask, float pitch)
{
    return bIn(pitch, -2.0f, 1.0f) ? nForGroup(false, mask, Pitch(pitch)) : MELA_ERR_PARAM;
}

int32_t CMelaSeManagerCore::SetCtrlGroupEffSendFactor(uint32_t mask, float factor)
{
    return bIn(factor, 0.0f, 10.0f) ? nForGroup(false, mask, Send(factor)) : MELA_ERR_PARAM;
}

int32_t CMelaSeManagerCore::SetCtrlGroupLPFFrequency(uint32_t mask, uint32_t cutoff)
{
    return cutoff <= 24000 ? nForGroup(false, mask, Cutoff(cutoff)) : MELA_ERR_PARAM;
}

int32_t CMelaSeManagerCore::ReleaseAllHandles()
{
    return nForGroup(true, 0, [](CMelaSeObj* obj) { obj->ClearStatus(MELA_SEOBJ_HELD); });
}
