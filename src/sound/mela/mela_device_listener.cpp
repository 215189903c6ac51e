// The device's three 3-D listeners: their parameters (listener 0 by default), the interior size and
// surround offset shared by all three, and the emitter placement the drivers run on the work thread.
#include "sound/mela/mela_device.h"

int32_t CMelaDeviceCore::SetListenerParam(const MELALISTENERPARAM& param, uint32_t mask)
{
    return m_listener[0].SetListenerParam(param, mask);
}

int32_t CMelaDeviceCore::SetListenerParam(uint32_t index, const MELALISTENERPARAM& param, uint32_t mask)
{
    // The index is unsigned, so a negative value passed by a caller becomes a large one and is
    // refused by the same test.
    return index < 3 ? m_listener[index].SetListenerParam(param, mask) : MELA_ERR_PARAM;
}

int32_t CMelaDeviceCore::GetListenerParam(MELALISTENERPARAM* param) const
{
    return m_listener[0].GetListenerParam(param);
}

int32_t CMelaDeviceCore::GetListenerParam(uint32_t index, MELALISTENERPARAM* param) const
{
    return index < 3 ? m_listener[index].GetListenerParam(param) : MELA_ERR_PARAM;
}

// Takes effect in two stages: a size of 10 with an offset of 2 sets the size on all listeners,
// leaves their offset alone and returns MELA_ERR_PARAM.
int32_t CMelaDeviceCore::SetListenerInteriorSize(float size, float offset)
{
    plat::CMutexLock lock(&m_semaphore);
    // No interior (below 0), or a normal float size; 0, denormals, infinity and NaN are refused.
    if (!(size < 0.0f || IsLegalMinMaxDistance(size, size) != 0)) {
        return MELA_ERR_PARAM;
    }
    // All three listeners change under one lock, so a reader that takes the lock never finds them
    // with different sizes.
    for (CWii3DSe& listener : m_listener) {
        listener.LsnSetInteriorSize(size);
    }
    if (!(offset >= -1.0f && offset <= 1.0f)) {
        return MELA_ERR_PARAM;  // the new size stays in force
    }
    for (CWii3DSe& listener : m_listener) {
        listener.LsnSetSurroundOffset(offset);
    }
    return MELA_OK;
}

// Listener 0 answers for all three, since the setters give each of them the same values. Either
// pointer may be null.
int32_t CMelaDeviceCore::GetListenerInteriorSize(float* size, float* offset) const
{
    plat::CMutexLock lock(&m_semaphore);
    if (size != nullptr) {
        *size = m_listener[0].LsnGetInteriorSize();
    }
    if (offset != nullptr) {
        *offset = m_listener[0].LsnGetSurroundOffset();
    }
    return MELA_OK;
}

int32_t CMelaDeviceCore::SetListenerSurroundOffset(float offset)
{
    plat::CMutexLock lock(&m_semaphore);
    // Negated so that NaN is refused as well; -1 and 1 are allowed. The check comes before the
    // loop, so a refused offset changes no listener.
    if (!(offset >= -1.0f && offset <= 1.0f)) {
        return MELA_ERR_PARAM;
    }
    for (CWii3DSe& listener : m_listener) {
        listener.LsnSetSurroundOffset(offset);
    }
    return MELA_OK;
}

int32_t CMelaDeviceCore::GetListenerSurroundOffset(float* offset) const
{
    plat::CMutexLock lock(&m_semaphore);
    if (offset != nullptr) {
        *offset = m_listener[0].LsnGetSurroundOffset();
    }
    return MELA_OK;
}

void CMelaDeviceCore::PositionVelocitySet(int32_t index, MELAVECTOR position, MELAVECTOR velocity, float maximum,
                                          float minimum)
{
    // The index is signed here, so it needs the lower bound too. With no result to return, a bad
    // index is simply dropped; CommitSettings reports the same index as MELA_ERR_PARAM.
    if (index >= 0 && index < 3) {
        m_listener[index].PositionVelocitySet(position, velocity, maximum, minimum);
    }
}

int32_t CMelaDeviceCore::CommitSettings(int32_t index, SURROUND_INFO* info)
{
    // Checked before the array is touched, so neither a bad index nor a null info reaches a
    // listener.
    if (index < 0 || index >= 3 || info == nullptr) {
        return MELA_ERR_PARAM;
    }
    return m_listener[index].CommitSettings(info);
}
