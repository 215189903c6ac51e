// The reverb records of the aux buses. The host keeps each record's parameters as the library set
// them and marks it initialised; its callback returns the bus as it came (no reverb is applied),
// so that what reaches a bus with a reverb is heard dry at the bus's return volume.
#include "platform/ax/ax_state.h"

void AXFXSetHooks(AXFXAllocFunc alloc, AXFXFreeFunc free)
{
    plat::CMutexLock lock(&plat::AxState().lock);
    plat::AxState().fxAlloc = alloc;
    plat::AxState().fxFree = free;
}

bool AXFXReverbHiExpInit(AXFX_REVERBHI_EXP* reverb)
{
    if (reverb == nullptr) {
        return false;
    }
    reverb->initialised = 1;
    return true;
}

uint32_t AXFXReverbHiExpGetMemSize(const AXFX_REVERBHI_EXP*) { return 0; }

void AXFXReverbHiExpShutdown(AXFX_REVERBHI_EXP* reverb)
{
    if (reverb != nullptr) {
        reverb->initialised = 0;
    }
}

void AXFXReverbHiExpCallback(int32_t*, uint32_t, void*) {}

bool AXFXMultiChReverbInit(AXFX_MULTI_CH_REVERB* reverb, uint32_t mode, uint32_t format)
{
    if (reverb == nullptr) {
        return false;
    }
    reverb->mode = mode;
    reverb->format = format;
    reverb->initialised = 1;
    return true;
}

uint32_t AXFXMultiChReverbGetMemSize(const AXFX_MULTI_CH_REVERB*) { return 0; }

void AXFXMultiChReverbParametersPreset(AXFX_MULTI_CH_REVERB* reverb, uint32_t preset)
{
    if (reverb != nullptr) {
        reverb->preset = preset;
    }
}

void AXFXMultiChReverbShutdown(AXFX_MULTI_CH_REVERB* reverb)
{
    if (reverb != nullptr) {
        reverb->initialised = 0;
    }
}

void AXFXMultiChReverbCallback(int32_t*, uint32_t, void*) {}
