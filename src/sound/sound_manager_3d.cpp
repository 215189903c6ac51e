// The sound manager's positional sound: the 3-D slots with their rotation and reservation, plays and
// moves at a position, the listener and the hearing radius, game units scaled to the library's.
#include "sound/engine/sound_device.h"
#include "sound/engine/sound_resources.h"
#include "sound/res/sndres.h"
#include "sound/sound_manager.h"

#include <cstring>

#include "gfx/math/cafe_math.h"

void _ConvertSoundPosition(float x, float y, float z, float* ox, float* oy, float* oz, float scale)
{
    *ox = x * scale;
    *oy = y * scale;
    *oz = z * scale;
}

namespace {

CMelaDevice* pMelaDevice()
{
    // The device is looked up on each use and may be null, so callers must test the result before
    // touching the listener.
    ovra::CSoundDevice* device = ovra::CSoundDevice::pGetSoundDevice();
    return device != nullptr ? device->pGetMelaDevice() : nullptr;
}

bool bRecordIs2D(int32_t id)
{
    // Ids below kBankSeCount index SeDataTable; the rest are voices, with kBankSeCount itself as
    // row 0. A voice without a table or a row counts as 2-D, so it is played without a position.
    if (CSoundManager::isBankSE(static_cast<eSE_ID>(id))) {
        return SeDataTable[static_cast<size_t>(id)].is2D != 0;
    }
    const SVoiceData* voices = VoiceDataTable();
    const int32_t row = id - kBankSeCount;
    return voices == nullptr || row < 0 || row >= kVoiceCount || voices[row].is2D != 0;
}

}  // namespace

int32_t CSoundManager::SearchPlayID()
{
    // The rotor moves before it is used and wraps at m_n3DSlotEnd. If SE_CHANNEL_3D were 10 and
    // the end 13, the slots would run 11, 12, 10, 11. Whether the slot still plays is not asked
    // here.
    ++m_n3DRotor;
    if (m_n3DRotor >= m_n3DSlotEnd) {
        m_n3DRotor = SE_CHANNEL_3D;
    }
    return m_n3DRotor;
}

bool CSoundManager::Lock_SE_CHANNEL_3D(int32_t& first, int32_t count)
{
    if (count > kSoundSlotCount - SE_CHANNEL_3D || count < 0) {
        return false;
    }
    // The count replaces an earlier reservation and does not add to it: 2 and then 3 leaves the
    // last three slots reserved, and 0 gives them all back to the rotation.
    m_n3DSlotEnd = kSoundSlotCount - count;
    first = m_n3DSlotEnd;
    return true;
}

bool CSoundManager::IsListenableRange(float x, float y, float z)
{
    float lx = 0.0f;
    float ly = 0.0f;
    float lz = 0.0f;
    // The getter may write its outputs and still answer false, so they are set back to 0: without
    // a usable listener, distance is measured from the origin.
    if (!Get3DListenerPosition(&lx, &ly, &lz)) {
        lx = ly = lz = 0.0f;
    }
    // Both places are in game units, since the getter divides the scale out again. With the
    // listener at the origin and a radius of 50, (30, 40, 0) lies exactly on the edge and passes;
    // (30, 41, 0) does not.
    return !(ovra::CCafeMath::LengthOf(ovra::S_FLOAT_VECTOR4{x - lx, y - ly, z - lz, 0.0f}) > m_fListenableRadius);
}

int32_t CSoundManager::PlaySE(eSE_ID id, float x, float y, float z, int32_t flag)
{
    // Refusing here, before SearchPlayID, keeps a sound that is too far away from using up a turn
    // of the rotation.
    if (static_cast<uint32_t>(id) >= static_cast<uint32_t>(kSeIdCount) || !IsListenableRange(x, y, z)) {
        return -1;
    }
    // Asked after the range test, so a 2-D sound placed too far away does not start either.
    if (bRecordIs2D(id)) {
        return PlaySE(id, flag);
    }
    const int32_t slot = SearchPlayID();
    // The load must succeed before the play is tried. On failure the rotor has already moved, so
    // the next sound gets the following slot.
    if (!ReadSE(slot, id) || !PlaySE_3D(slot, x, y, z)) {
        return -1;
    }
    return slot;
}

bool CSoundManager::PlaySE_3D(int32_t slot, float x, float y, float z)
{
    const float position[3] = {x, y, z};
    // The array lives in this call's frame, so the pointer is good only until bPlaySlot returns.
    return bPlaySlot(slot, position);
}

bool CSoundManager::Set3DSEPosition(int32_t slot, float x, float y, float z, int32_t)
{
    if (!bSlotOk(slot)) {
        return false;
    }
    MELAEMITTERPARAM emitter;
    // Clears the fields that are not set below, which would otherwise hold whatever was on the
    // stack.
    std::memset(&emitter, 0, sizeof(emitter));
    _ConvertSoundPosition(x, y, z, &emitter.position.x, &emitter.position.y, &emitter.position.z, m_fPositionScale);
    emitter.position.w = 1.0f;
    emitter.minDistance = m_fMinDistance;
    emitter.maxDistance = m_fMaxDistance;
    if (m_slotIsBank[slot] != 0) {
        // The library finds the sound by its handle, so a bank slot with handle 0 is refused
        // before the call.
        if (m_pSEManager == nullptr || m_slotHandle[slot] == 0) {
            return false;
        }
        return m_pSEManager->pGetManager()->SetEmitterParam(m_slotHandle[slot], emitter, 1) == 0;
    }
    return m_pStreamPlayer != nullptr;
}

bool CSoundManager::Get3DSEPosition(int32_t slot, float*, float*, float*) const { return bSlotOk(slot); }

bool CSoundManager::Set3DListenerPosition(float x, float y, float z, int32_t)
{
    if (m_nSEOn == 0) {
        return false;
    }
    MELAVECTOR& p = m_listener.position;
    float ox = 0.0f;
    float oy = 0.0f;
    float oz = 0.0f;
    _ConvertSoundPosition(x, y, z, &ox, &oy, &oz, m_fPositionScale);
    CMelaDevice* device = pMelaDevice();
    if (device == nullptr) {
        return false;
    }
    // Stored only once a device is found, so a refused call leaves m_listener as it was.
    p = {ox, oy, oz, 1.0f};
    device->SetListenerParam(m_listener, m_uiListenerMask);
    return true;
}

bool CSoundManager::Get3DListenerPosition(float* x, float* y, float* z) const
{
    CMelaDevice* device = pMelaDevice();
    if (m_nSEOn == 0 || device == nullptr) {
        return false;
    }
    MELALISTENERPARAM current{};
    const int32_t result = device->GetListenerParam(&current);
    // A scale of 0 or less would divide by zero or flip the signs, so 1 stands in. With a scale of
    // 0.01, a game x of 500 is sent as 5 and read back as 500.
    const float scale = m_fPositionScale > 0.0f ? m_fPositionScale : 1.0f;
    *x = current.position.x / scale;
    *y = current.position.y / scale;
    *z = current.position.z / scale;
    return result == 0;
}

bool CSoundManager::Set3DListenerOrientation(float fx, float fy, float fz, float ux, float uy, float uz, int32_t)
{
    CMelaDevice* device = pMelaDevice();
    if (m_nSEOn == 0 || device == nullptr) {
        return false;
    }
    // These are directions, not places: they are not scaled, and their fourth component is 0 where
    // the position has 1.
    m_listener.front = {fx, fy, fz, 0.0f};
    m_listener.top = {ux, uy, uz, 0.0f};
    return device->SetListenerParam(m_listener, m_uiListenerMask) == 0;
}

bool CSoundManager::Get3DListenerOrientation(float* fx, float* fy, float* fz, float* ux, float* uy, float* uz) const
{
    CMelaDevice* device = pMelaDevice();
    if (m_nSEOn == 0 || device == nullptr) {
        return false;
    }
    MELALISTENERPARAM current{};
    const int32_t result = device->GetListenerParam(&current);
    *fx = current.front.x;
    *fy = current.front.y;
    *fz = current.front.z;
    *ux = current.top.x;
    *uy = current.top.y;
    *uz = current.top.z;
    return result == 0;
}

bool CSoundManager::Set3DListenerRolloffFactor(float factor, int32_t)
{
    CMelaDevice* device = pMelaDevice();
    if (m_nSEOn == 0 || device == nullptr) {
        return false;
    }
    // m_listener is shared by all the listener setters and sent whole, so this factor goes along
    // with later moves and turns.
    m_listener.rolloffFactor = factor;
    return device->SetListenerParam(m_listener, m_uiListenerMask) == 0;
}

bool CSoundManager::Set3DListenerSetDistanceFactor(float factor, int32_t)
{
    CMelaDevice* device = pMelaDevice();
    if (m_nSEOn == 0 || device == nullptr) {
        return false;
    }
    m_listener.distanceFactor = factor;
    return device->SetListenerParam(m_listener, m_uiListenerMask) == 0;
}
