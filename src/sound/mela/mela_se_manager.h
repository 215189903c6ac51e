// The sound-effect manager: CMelaSeManager is its face (the pointer CreateInstance hands out is the
// core, each member forwards to the core's), CMelaSeManagerCore keeps the pool of SE objects, issues
// handles, records requests on the objects under its lock and answers status queries; the device's
// work step sends the requests to the driver (pre-commit) and reads the voices' states back
// (post-commit).
#pragma once
#include "platform/kernel/os_mutex.h"
#include "sound/mela/mela_obj_list.h"
#include "sound/mela/mela_se_driver.h"
#include "sound/mela/mela_se_types.h"

#include <cstdint>

// Splits sound-effect control into a face without data and a core derived from it that owns the
// driver, the lock, the pools and the sounds. A play takes an object from the 2-D or the 3-D free
// list and gives the caller a handle; later calls name the sound by that handle. Changes gather as
// bits in the object's request word, while its status word tells what the sound is and does, so
// callers and the device's work step meet in these two words. Init has to come before plays, and
// the pre-commit step before the post-commit step that reads the outcome.
class CMelaDevice;
class CMelaDeviceCore;

// Has no data members and no virtual functions, and its constructor is protected, so it exists
// only as the base part of a derived object. Because the destructor is not virtual either, a plain
// delete through this type would not run the core's destructor; instances end through
// DeleteInstance.
class CMelaSeManager {
public:
    static int32_t GetContextSize(const MELASEMANAGERINITPARAM& param);
    static int32_t CreateInstance(CMelaSeManager** out, CMelaDevice* device, const MELASEMANAGERINITPARAM& param,
                                  void* block, uint32_t size);
    void DeleteInstance();
    int32_t GetInstanceId() const;
    int32_t SetBankData(uint8_t port, uint8_t bank, const MELASEBANKINFO& info);
    int32_t GetBankData(uint8_t port, uint8_t bank, MELASEBANKINFO* info) const;
    int32_t ClearBankData(uint8_t port, uint8_t bank);
    int32_t SetMasterVolume(float volume, uint32_t fadeTime);
    int32_t GetMasterVolume(float* volume) const;
    int32_t SetPortParam(uint8_t port, const MELASEPORTPARAM& param, uint32_t mask);
    int32_t GetPortParam(uint8_t port, MELASEPORTPARAM* param) const;
    int32_t SetBankDuckingRouteTypeDef(uint8_t port, uint8_t bank, uint8_t route);
    int32_t GetBankDuckingRouteTypeDef(uint8_t port, uint8_t bank, uint8_t* route) const;
    int32_t GetProgInfo(uint8_t port, uint8_t bank, uint8_t program, uint8_t unused, MELASEPROGINFO* info) const;
    int32_t GetProgLoopInfo(uint8_t port, uint8_t bank, MELASEPROGLOOPINFO* entries, uint32_t count) const;
    int32_t SetSoundMode(uint32_t mode);
    int32_t Play(uint32_t flags, const MELASE2DNOTEPARAM& param, int32_t* handle);
    int32_t Play(uint32_t flags, const MELASE3DNOTEPARAM& param, int32_t* handle);
    // The wrapped record contains a MELASE3DNOTEPARAM but does not derive from it, so it never
    // converts to the plain 3-D overload. To play it without its listener word, a caller has to
    // pass its note member.
    int32_t Play(uint32_t flags, const MELASE3DNOTEPARAM_WIIU& param, int32_t* handle);
    // Needs a name of its own: MELASENOTEPARAM_REMOTE is an alias of the 2-D record, so a Play
    // overload taking it could not be told apart by its parameter type.
    int32_t PlayRemote(const MELASENOTEPARAM_REMOTE& param, int32_t* handle);
    int32_t RemoteSpeakerOff();
    int32_t Stop(int32_t handle, uint32_t flags, uint32_t fadeTime);
    int32_t SetVolume(int32_t handle, float volume);
    int32_t SetPitch(int32_t handle, float pitch);
    int32_t SetPan(int32_t handle, float pan);
    int32_t SetPosition(int32_t handle, float x, float y, float z);
    int32_t SetPositionVelocity(int32_t handle, float x, float y, float z, float vx, float vy, float vz);
    int32_t SetEmitterParam(int32_t handle, const MELAEMITTERPARAM& emitter, uint32_t mask);
    int32_t SetEffSendFactor(int32_t handle, float factor);
    int32_t SetLPFFrequency(int32_t handle, uint32_t cutoff);
    int32_t Pause(int32_t handle);
    int32_t Resume(int32_t handle);
    int32_t ReleaseHandle(int32_t handle);
    int32_t GetHandleStatus(int32_t handle, uint32_t* status) const;
    int32_t AllStop(uint32_t flags, uint32_t fadeTime);
    int32_t PortAllStop(uint8_t port, uint32_t flags, uint32_t fadeTime);
    int32_t AllPause();
    int32_t AllResume();
    int32_t PauseCtrlGroup(uint32_t mask);
    int32_t ResumeCtrlGroup(uint32_t mask);
    int32_t SetCtrlGroupVolume(uint32_t mask, float volume);
    int32_t SetCtrlGroupPitch(uint32_t mask, float pitch);
    int32_t SetCtrlGroupEffSendFactor(uint32_t mask, float factor);
    int32_t SetCtrlGroupLPFFrequency(uint32_t mask, uint32_t cutoff);
    int32_t ReleaseAllHandles();

protected:
    CMelaSeManager() = default;
};

// Status word bits.
enum : uint16_t {
    // The bits combine freely in one word: a held 3-D sound that is playing reads 0x0001 + 0x0020
    // + 0x0040 + 0x0080 = 0x00E1. Test single bits, not the whole word.
    MELA_SEOBJ_PLAYING = 0x0001,
    MELA_SEOBJ_PAUSED = 0x0008,
    MELA_SEOBJ_3D = 0x0020,
    MELA_SEOBJ_HELD = 0x0040,
    // Alloc leaves the status at exactly this bit, so a 3-D, held or remote mark has to be set
    // after Alloc; one set earlier is lost.
    MELA_SEOBJ_ALLOCATED = 0x0080,
    MELA_SEOBJ_REMOTE = 0x0100,
};
// Request word bits.
enum : uint16_t {
    MELA_SEREQ_VOLUME = 0x0001,
    MELA_SEREQ_PITCH = 0x0002,
    MELA_SEREQ_PAN = 0x0004,
    MELA_SEREQ_POSITION = 0x0008,
    MELA_SEREQ_VELOCITY = 0x0010,
    // Covers two bits, 0x0020 and 0x0040. A test for non-zero is true when either is set, and
    // clearing with this constant drops both.
    MELA_SEREQ_DISTANCES = 0x0060,
    MELA_SEREQ_LPF = 0x0080,
    MELA_SEREQ_PAUSE = 0x0100,
    MELA_SEREQ_RESUME = 0x0200,
    MELA_SEREQ_SEND = 0x0400,
    // The union of the parameter, pause and resume bits above, 0x0001 to 0x0400. Clearing it from
    // 0x4003 leaves 0x4000, so a pending play survives. A new parameter bit, for which 0x0800 is
    // the next free one, has to be added to this mask too.
    MELA_SEREQ_PARAMS = 0x07FF,
    MELA_SEREQ_PLAY = 0x4000,
    MELA_SEREQ_STOP = 0x8000,
};

// One slot of the pool, made to be used again: Alloc gives it a handle and Free takes that back.
// Since Free leaves the request word alone, requests have to be cleared separately, or the next
// sound in the slot would inherit them.
class CMelaSeObj : public CMelaObj {
public:
    // Issues the next handle: status exactly "allocated".
    int32_t Alloc();
    // Handle and status cleared (not the requests).
    void Free();
    void Play();
    // Only records the wish; Flush is the member that is given a driver. Setting the same bit
    // twice before a flush still leaves one request, so repeated changes to one parameter merge.
    void SetReqFlags(uint16_t bits) { m_usRequest = static_cast<uint16_t>(m_usRequest | bits); }
    // The complement is computed as an int, hence the cast back to 16 bits. With 0x4003 in the
    // word, clearing 0x0001 gives 0x4002.
    void ClearReqFlags(uint16_t bits) { m_usRequest = static_cast<uint16_t>(m_usRequest & ~bits); }
    void SetStatus(uint16_t bits) { m_usStatus = static_cast<uint16_t>(m_usStatus | bits); }
    void ClearStatus(uint16_t bits) { m_usStatus = static_cast<uint16_t>(m_usStatus & ~bits); }
    // About the HELD status bit, not about a mutex: true says nothing of whether any thread owns
    // the manager's lock.
    bool IsLocked() const { return (m_usStatus & MELA_SEOBJ_HELD) != 0; }
    // True when the object is dropped: no play pending and no longer sounding.
    bool Update(uint8_t voiceState);
    void Flush(CMelaSeDriver& driver);

    // Unsigned here but signed in the public calls, so comparing the two needs a cast on one side.
    uint32_t m_uiHandle = 0;
    uint16_t m_usStatus = 0;
    uint16_t m_usRequest = 0;
    // A stop's own arguments, kept beside the request word because MELA_SEREQ_STOP is a single
    // bit. There is one pair per object, so it can describe one stop at a time.
    uint32_t m_uiStopFlags = 0;
    uint32_t m_uiStopFadeTime = 0;
    // Starts null, while the m_note record beside it exists for the object's whole life; a reader
    // has to check this pointer before following it.
    CMelaSeDrvNoteInfo* m_pNote = nullptr;
    CMelaSeDrvNoteInfo m_note{};
};

// Redeclares the face's calls under the same names. Nothing is virtual, so the static type of the
// pointer decides which version runs, and inside this class the core's names hide the face's.
class CMelaSeManagerCore : public CMelaSeManager {
public:
    explicit CMelaSeManagerCore(CMelaDeviceCore* device);
    ~CMelaSeManagerCore();
    // A copy would share the raw object and voice-state pointers with its source and duplicate a
    // mutex, so copying is ruled out.
    CMelaSeManagerCore(const CMelaSeManagerCore&) = delete;
    CMelaSeManagerCore& operator=(const CMelaSeManagerCore&) = delete;

    int32_t Init(const MELASEMANAGERINITPARAM& param, uint8_t* workArea);
    int32_t Term(uint8_t fromDevice);
    void TermProc();
    int32_t FlushPreCommitListener(uint32_t flags);
    int32_t FlushPostCommitListener(uint32_t flags);
    // Goes straight to the driver without taking m_lock, as SetMute and SetSoundMode do; any
    // locking these three need has to happen inside the driver.
    void SeAudioFrameCallback() { m_driver.SeAudioFrameCallback(); }
    int32_t Sync(uint32_t);
    int32_t SetMute(uint8_t mute) { return m_driver.SetMute(mute); }

    int32_t GetInstanceId() const;
    int32_t SetBankData(uint8_t port, uint8_t bank, const MELASEBANKINFO& info);
    int32_t GetBankData(uint8_t port, uint8_t bank, MELASEBANKINFO* info) const;
    int32_t ClearBankData(uint8_t port, uint8_t bank);
    int32_t SetMasterVolume(float volume, uint32_t fadeTime);
    int32_t GetMasterVolume(float* volume) const;
    int32_t SetPortParam(uint8_t port, const MELASEPORTPARAM& param, uint32_t mask);
    int32_t GetPortParam(uint8_t port, MELASEPORTPARAM* param) const;
    int32_t SetBankDuckingRouteTypeDef(uint8_t port, uint8_t bank, uint8_t route);
    int32_t GetBankDuckingRouteTypeDef(uint8_t port, uint8_t bank, uint8_t* route) const;
    int32_t GetProgInfo(uint8_t port, uint8_t bank, uint8_t program, uint8_t unused, MELASEPROGINFO* info) const;
    int32_t GetProgLoopInfo(uint8_t port, uint8_t bank, MELASEPROGLOOPINFO* entries, uint32_t count) const;
    int32_t SetSoundMode(uint32_t mode) { return m_driver.SetSoundMode(mode); }
    int32_t Play(uint32_t flags, const MELASE2DNOTEPARAM& param, int32_t* handle);
    int32_t Play(uint32_t flags, const MELASE3DNOTEPARAM& param, int32_t* handle);
    int32_t Play(uint32_t flags, const MELASE3DNOTEPARAM_WIIU& param, int32_t* handle);
    int32_t PlayRemote(const MELASENOTEPARAM_REMOTE& param, int32_t* handle);
    int32_t RemoteSpeakerOff() { return MELA_OK; }
    int32_t Stop(int32_t handle, uint32_t flags, uint32_t fadeTime);
    int32_t SetVolume(int32_t handle, float volume);
    int32_t SetPitch(int32_t handle, float pitch);
    int32_t SetPan(int32_t handle, float pan);
    int32_t SetPosition(int32_t handle, float x, float y, float z);
    int32_t SetPositionVelocity(int32_t handle, float x, float y, float z, float vx, float vy, float vz);
    int32_t SetEmitterParam(int32_t handle, const MELAEMITTERPARAM& emitter, uint32_t mask);
    int32_t SetEffSendFactor(int32_t handle, float factor);
    int32_t SetLPFFrequency(int32_t handle, uint32_t cutoff);
    int32_t Pause(int32_t handle);
    int32_t Resume(int32_t handle);
    int32_t ReleaseHandle(int32_t handle);
    int32_t GetHandleStatus(int32_t handle, uint32_t* status) const;
    int32_t AllStop(uint32_t flags, uint32_t fadeTime);
    int32_t PortAllStop(uint8_t port, uint32_t flags, uint32_t fadeTime);
    int32_t AllPause();
    int32_t AllResume();
    int32_t PauseCtrlGroup(uint32_t mask);
    int32_t ResumeCtrlGroup(uint32_t mask);
    int32_t SetCtrlGroupVolume(uint32_t mask, float volume);
    int32_t SetCtrlGroupPitch(uint32_t mask, float pitch);
    int32_t SetCtrlGroupEffSendFactor(uint32_t mask, float factor);
    int32_t SetCtrlGroupLPFFrequency(uint32_t mask, uint32_t cutoff);
    int32_t ReleaseAllHandles();

    // The program-wide handle counter (its low 16 bits are the next serial but one).
    static void SetHandleCounter(uint32_t value);
    // Returns the member itself, so the reference lasts only as long as the core. m_lock is
    // private, so outside callers cannot hold it around their driver calls.
    CMelaSeDriver& GetDriver() { return m_driver; }
    // The pools are counted apart: free 2-D objects say nothing about room for a 3-D play.
    uint32_t uiFreeCount(bool b3D) const { return b3D ? m_free3D.m_uiCount : m_free2D.m_uiCount; }
    uint32_t uiActiveCount() const { return m_active.m_uiCount; }
    // The note the manager keeps for a handle (its position and distances as it was handed them), null
    // when no object holds the handle.
    const CMelaSeDrvNoteInfo* pcGetNote(int32_t handle) const;

private:
    // Const, yet it returns an object that may be changed, so the const queries and the setters
    // can share one lookup.
    CMelaSeObj* pFind(int32_t handle) const;
    CMelaSeObj* pTakeFree(bool b3D, int32_t* handle);
    void PostCommit();
    void UpdateSeObjs();
    void KillSeObjs(uint8_t port, uint8_t bank);
    // The action on every active object (bEvery) or on those of the groups of the mask.
    template <class F>
    int32_t nForGroup(bool bEvery, uint32_t mask, F action);
    // Takes the action as a deduced callable type, so each lambda gets its own instantiation; the
    // template's body must be visible in every source file that calls it.
    template <class F>
    int32_t nForHandle(int32_t handle, F action);
    // The same on a handle of the kind given (its index among the 3-D objects or not), else -6.
    template <class F>
    int32_t nForKind(int32_t handle, bool b3D, F action);

    // Members are built in the order declared and destroyed in reverse: the device pointer is set
    // before the driver is built, and the lists go before the driver does. Reordering these fields
    // changes both.
    CMelaDeviceCore* m_pDevice;
    CMelaSeDriver m_driver;
    // Mutable so that const queries such as GetHandleStatus can lock it.
    mutable plat::SMutex m_lock{};
    int32_t m_nId = -1;
    MELASEMANAGERINITPARAM m_param{};
    CTypedMelaObjList<CMelaSeObj> m_free2D;
    CTypedMelaObjList<CMelaSeObj> m_free3D;
    CTypedMelaObjList<CMelaSeObj> m_active;
    // Null until set up, with m_uiObjects at 0, so a loop bounded by the count does nothing before
    // then.
    CMelaSeObj* m_pObjects = nullptr;
    uint8_t* m_pVoiceStates = nullptr;
    uint32_t m_uiObjects = 0;
    bool m_bInitialised = false;
};
