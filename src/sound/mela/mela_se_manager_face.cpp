// The sound-effect manager's public face: each member forwards to the core's member of the same name.
#include "sound/mela/mela_se_manager.h"

// Turns each public call into a call on the derived core by casting this downwards, adding no
// checks, locks or state of its own. The cast is not verified at run time, so it holds only
// because the object behind a face pointer is a core. Calls bind by static type: the core has to
// declare each name itself, since a missing one would resolve back to the face and recurse without
// end. Results and error codes return unchanged.
int32_t CMelaSeManager::GetInstanceId() const
{
    return static_cast<const CMelaSeManagerCore*>(this)->GetInstanceId();
}

// Port comes before bank here and in the other bank calls. Both are uint8_t, so swapped arguments
// compile without a word and reach the core as a different slot.
int32_t CMelaSeManager::SetBankData(uint8_t port, uint8_t bank, const MELASEBANKINFO& info)
{
    return static_cast<CMelaSeManagerCore*>(this)->SetBankData(port, bank, info);
}

// The cast keeps const, so only const members of the core can be called. If the core's version
// lost its const, this line would stop compiling.
int32_t CMelaSeManager::GetBankData(uint8_t port, uint8_t bank, MELASEBANKINFO* info) const
{
    return static_cast<const CMelaSeManagerCore*>(this)->GetBankData(port, bank, info);
}

int32_t CMelaSeManager::ClearBankData(uint8_t port, uint8_t bank)
{
    return static_cast<CMelaSeManagerCore*>(this)->ClearBankData(port, bank);
}

int32_t CMelaSeManager::SetMasterVolume(float volume, uint32_t fadeTime)
{
    return static_cast<CMelaSeManagerCore*>(this)->SetMasterVolume(volume, fadeTime);
}

// The output pointer goes on as given, null included; what a null does is settled in the core, not
// here. The same goes for the other getters.
int32_t CMelaSeManager::GetMasterVolume(float* volume) const
{
    return static_cast<const CMelaSeManagerCore*>(this)->GetMasterVolume(volume);
}

// The mask travels with the record because it tells which fields count: 0x5, for example, is
// MELA_SEPORT_PRIORITY plus MELA_SEPORT_VOLUME and leaves the voice limit out.
int32_t CMelaSeManager::SetPortParam(uint8_t port, const MELASEPORTPARAM& param, uint32_t mask)
{
    return static_cast<CMelaSeManagerCore*>(this)->SetPortParam(port, param, mask);
}

int32_t CMelaSeManager::GetPortParam(uint8_t port, MELASEPORTPARAM* param) const
{
    return static_cast<const CMelaSeManagerCore*>(this)->GetPortParam(port, param);
}

int32_t CMelaSeManager::SetBankDuckingRouteTypeDef(uint8_t port, uint8_t bank, uint8_t route)
{
    return static_cast<CMelaSeManagerCore*>(this)->SetBankDuckingRouteTypeDef(port, bank, route);
}

int32_t CMelaSeManager::GetBankDuckingRouteTypeDef(uint8_t port, uint8_t bank, uint8_t* route) const
{
    return static_cast<const CMelaSeManagerCore*>(this)->GetBankDuckingRouteTypeDef(port, bank, route);
}

// The parameter named unused is still passed on, so both signatures have to stay in step.
int32_t CMelaSeManager::GetProgInfo(uint8_t port, uint8_t bank, uint8_t program, uint8_t unused, MELASEPROGINFO* info) const
{
    return static_cast<const CMelaSeManagerCore*>(this)->GetProgInfo(port, bank, program, unused, info);
}

int32_t CMelaSeManager::GetProgLoopInfo(uint8_t port, uint8_t bank, MELASEPROGLOOPINFO* entries, uint32_t count) const
{
    return static_cast<const CMelaSeManagerCore*>(this)->GetProgLoopInfo(port, bank, entries, count);
}

// Ends in the driver: the core's version is an inline forward that does not take the manager's
// lock.
int32_t CMelaSeManager::SetSoundMode(uint32_t mode)
{
    return static_cast<CMelaSeManagerCore*>(this)->SetSoundMode(mode);
}

// The record's type picks the overload on both sides. Should the core lose one of its three, its
// remaining Play members would still hide the face's, and the call would fail to compile instead
// of recursing.
int32_t CMelaSeManager::Play(uint32_t flags, const MELASE2DNOTEPARAM& param, int32_t* handle)
{
    return static_cast<CMelaSeManagerCore*>(this)->Play(flags, param, handle);
}

int32_t CMelaSeManager::Play(uint32_t flags, const MELASE3DNOTEPARAM& param, int32_t* handle)
{
    return static_cast<CMelaSeManagerCore*>(this)->Play(flags, param, handle);
}

int32_t CMelaSeManager::Play(uint32_t flags, const MELASE3DNOTEPARAM_WIIU& param, int32_t* handle)
{
    return static_cast<CMelaSeManagerCore*>(this)->Play(flags, param, handle);
}

// Takes the same record type as the 2-D Play, so only the function name tells a remote play from
// an ordinary one, and there is no flags argument.
int32_t CMelaSeManager::PlayRemote(const MELASENOTEPARAM_REMOTE& param, int32_t* handle)
{
    return static_cast<CMelaSeManagerCore*>(this)->PlayRemote(param, handle);
}

int32_t CMelaSeManager::RemoteSpeakerOff()
{
    return static_cast<CMelaSeManagerCore*>(this)->RemoteSpeakerOff();
}

// Flags precede fadeTime, and both are uint32_t, so the compiler does not notice when they are
// swapped; AllStop and PortAllStop share this order.
int32_t CMelaSeManager::Stop(int32_t handle, uint32_t flags, uint32_t fadeTime)
{
    return static_cast<CMelaSeManagerCore*>(this)->Stop(handle, flags, fadeTime);
}

int32_t CMelaSeManager::SetVolume(int32_t handle, float volume)
{
    return static_cast<CMelaSeManagerCore*>(this)->SetVolume(handle, volume);
}

int32_t CMelaSeManager::SetPitch(int32_t handle, float pitch)
{
    return static_cast<CMelaSeManagerCore*>(this)->SetPitch(handle, pitch);
}

int32_t CMelaSeManager::SetPan(int32_t handle, float pan)
{
    return static_cast<CMelaSeManagerCore*>(this)->SetPan(handle, pan);
}

int32_t CMelaSeManager::SetPosition(int32_t handle, float x, float y, float z)
{
    return static_cast<CMelaSeManagerCore*>(this)->SetPosition(handle, x, y, z);
}

// Six floats in a row, position first and velocity second. Nothing but their order tells them
// apart, so keep it when changing either signature.
int32_t CMelaSeManager::SetPositionVelocity(int32_t handle, float x, float y, float z, float vx, float vy, float vz)
{
    return static_cast<CMelaSeManagerCore*>(this)->SetPositionVelocity(handle, x, y, z, vx, vy, vz);
}

int32_t CMelaSeManager::SetEmitterParam(int32_t handle, const MELAEMITTERPARAM& emitter, uint32_t mask)
{
    return static_cast<CMelaSeManagerCore*>(this)->SetEmitterParam(handle, emitter, mask);
}

int32_t CMelaSeManager::SetEffSendFactor(int32_t handle, float factor)
{
    return static_cast<CMelaSeManagerCore*>(this)->SetEffSendFactor(handle, factor);
}

int32_t CMelaSeManager::SetLPFFrequency(int32_t handle, uint32_t cutoff)
{
    return static_cast<CMelaSeManagerCore*>(this)->SetLPFFrequency(handle, cutoff);
}

int32_t CMelaSeManager::Pause(int32_t handle)
{
    return static_cast<CMelaSeManagerCore*>(this)->Pause(handle);
}

int32_t CMelaSeManager::Resume(int32_t handle)
{
    return static_cast<CMelaSeManagerCore*>(this)->Resume(handle);
}

int32_t CMelaSeManager::ReleaseHandle(int32_t handle)
{
    return static_cast<CMelaSeManagerCore*>(this)->ReleaseHandle(handle);
}

// The state comes back through the pointer, while the return value is the result code; a caller
// has to look at the code before trusting the status.
int32_t CMelaSeManager::GetHandleStatus(int32_t handle, uint32_t* status) const
{
    return static_cast<const CMelaSeManagerCore*>(this)->GetHandleStatus(handle, status);
}

int32_t CMelaSeManager::AllStop(uint32_t flags, uint32_t fadeTime)
{
    return static_cast<CMelaSeManagerCore*>(this)->AllStop(flags, fadeTime);
}

int32_t CMelaSeManager::PortAllStop(uint8_t port, uint32_t flags, uint32_t fadeTime)
{
    return static_cast<CMelaSeManagerCore*>(this)->PortAllStop(port, flags, fadeTime);
}

int32_t CMelaSeManager::AllPause()
{
    return static_cast<CMelaSeManagerCore*>(this)->AllPause();
}

int32_t CMelaSeManager::AllResume()
{
    return static_cast<CMelaSeManagerCore*>(this)->AllResume();
}

// Works on the groups of a mask, so one call can reach several; AllPause is the variant that takes
// no mask.
int32_t CMelaSeManager::PauseCtrlGroup(uint32_t mask)
{
    return static_cast<CMelaSeManagerCore*>(this)->PauseCtrlGroup(mask);
}

int32_t CMelaSeManager::ResumeCtrlGroup(uint32_t mask)
{
    return static_cast<CMelaSeManagerCore*>(this)->ResumeCtrlGroup(mask);
}

int32_t CMelaSeManager::SetCtrlGroupVolume(uint32_t mask, float volume)
{
    return static_cast<CMelaSeManagerCore*>(this)->SetCtrlGroupVolume(mask, volume);
}

int32_t CMelaSeManager::SetCtrlGroupPitch(uint32_t mask, float pitch)
{
    return static_cast<CMelaSeManagerCore*>(this)->SetCtrlGroupPitch(mask, pitch);
}

int32_t CMelaSeManager::SetCtrlGroupEffSendFactor(uint32_t mask, float factor)
{
    return static_cast<CMelaSeManagerCore*>(this)->SetCtrlGroupEffSendFactor(mask, factor);
}

int32_t CMelaSeManager::SetCtrlGroupLPFFrequency(uint32_t mask, uint32_t cutoff)
{
    return static_cast<CMelaSeManagerCore*>(this)->SetCtrlGroupLPFFrequency(mask, cutoff);
}

// Takes no handle and hands none back, so callers have to drop their own stored copies.
int32_t CMelaSeManager::ReleaseAllHandles()
{
    return static_cast<CMelaSeManagerCore*>(this)->ReleaseAllHandles();
}
