// The device's public face: each member forwards to the core's member of the same name.
#include "sound/mela/mela_device.h"

// The cast is what makes this work: the members are not virtual, and the core's member of the same
// name hides this one. Without the cast the call would reach this function again and recurse
// without end. It relies on every CMelaDevice really being a CMelaDeviceCore.
int32_t CMelaDevice::DoWork(uint32_t mask)
{
    return static_cast<CMelaDeviceCore*>(this)->DoWork(mask);
}

int32_t CMelaDevice::SetListenerParam(const MELALISTENERPARAM& param, uint32_t mask)
{
    return static_cast<CMelaDeviceCore*>(this)->SetListenerParam(param, mask);
}

// The core has the same pair of overloads; the leading index selects the one for a chosen
// listener, and an index of 3 or more is refused there.
int32_t CMelaDevice::SetListenerParam(uint32_t index, const MELALISTENERPARAM& param, uint32_t mask)
{
    return static_cast<CMelaDeviceCore*>(this)->SetListenerParam(index, param, mask);
}

// The const members cast to a const core, so a getter cannot reach a changing member by mistake.
int32_t CMelaDevice::GetListenerParam(MELALISTENERPARAM* param) const
{
    return static_cast<const CMelaDeviceCore*>(this)->GetListenerParam(param);
}

int32_t CMelaDevice::GetListenerParam(uint32_t index, MELALISTENERPARAM* param) const
{
    return static_cast<const CMelaDeviceCore*>(this)->GetListenerParam(index, param);
}

// An error result does not mean that nothing changed: the core applies a valid size before it
// checks the offset.
int32_t CMelaDevice::SetListenerInteriorSize(float size, float offset)
{
    return static_cast<CMelaDeviceCore*>(this)->SetListenerInteriorSize(size, offset);
}

int32_t CMelaDevice::GetListenerInteriorSize(float* size, float* offset) const
{
    return static_cast<const CMelaDeviceCore*>(this)->GetListenerInteriorSize(size, offset);
}

int32_t CMelaDevice::SetListenerSurroundOffset(float offset)
{
    return static_cast<CMelaDeviceCore*>(this)->SetListenerSurroundOffset(offset);
}

int32_t CMelaDevice::GetListenerSurroundOffset(float* offset) const
{
    return static_cast<const CMelaDeviceCore*>(this)->GetListenerSurroundOffset(offset);
}

// Only records the request, so the call is cheap; the reverbs themselves are rebuilt later, in the
// work step.
int32_t CMelaDevice::SetReverbParam(const MELAREVERBPARAM& param, float level)
{
    return static_cast<CMelaDeviceCore*>(this)->SetReverbParam(param, level);
}

int32_t CMelaDevice::GetReverbParam(MELAREVERBPARAM* param, float* level) const
{
    return static_cast<const CMelaDeviceCore*>(this)->GetReverbParam(param, level);
}

int32_t CMelaDevice::SetDuckingCompressorParam(uint8_t index, const MELADUCKINGCOMPPARAM* param)
{
    return static_cast<CMelaDeviceCore*>(this)->SetDuckingCompressorParam(index, param);
}

int32_t CMelaDevice::GetDuckingCompressorParam(uint8_t index, MELADUCKINGCOMPPARAM* param, MELALEVELINFO* levels) const
{
    return static_cast<const CMelaDeviceCore*>(this)->GetDuckingCompressorParam(index, param, levels);
}

int32_t CMelaDevice::SetDuckingTriggerParam(const MELADUCKINGTRIGPARAM* param)
{
    return static_cast<CMelaDeviceCore*>(this)->SetDuckingTriggerParam(param);
}

int32_t CMelaDevice::GetDuckingTriggerParam(MELADUCKINGTRIGPARAM* param) const
{
    return static_cast<const CMelaDeviceCore*>(this)->GetDuckingTriggerParam(param);
}

// The core answers MELA_OK to every mode and leaves its own sound mode as it is.
int32_t CMelaDevice::SetSoundMode(uint32_t mode)
{
    return static_cast<CMelaDeviceCore*>(this)->SetSoundMode(mode);
}

int32_t CMelaDevice::GetPeakLevel(MELALEVELINFO* info, uint8_t selector)
{
    return static_cast<CMelaDeviceCore*>(this)->GetPeakLevel(info, selector);
}

int32_t CMelaDevice::SetDRCVolume(float volume, uint32_t fadeTime)
{
    return static_cast<CMelaDeviceCore*>(this)->SetDRCVolume(volume, fadeTime);
}

int32_t CMelaDevice::AudioUserCallbackSwitch(uint8_t on)
{
    return static_cast<CMelaDeviceCore*>(this)->AudioUserCallbackSwitch(on);
}
