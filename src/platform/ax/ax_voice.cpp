// Voices of the host audio system: acquisition by priority (a lower-priority voice is taken back
// through its drop callback when none is free), release and every per-voice setting, each start,
// stop, drop and change written to the journal.
#include "platform/ax/ax_state.h"

namespace plat {
namespace {

// Holds the audio lock for a scope. The lock is recursive, so a callback run under it, such as a
// drop callback, can call these functions again on the same thread.
class CAxLock {
public:
    CAxLock() : m_lock(&AxState().lock) {}

private:
    CMutexLock m_lock;
};

// Call it with the lock held, since another thread may free or take the voice. Setters given a
// null or free voice do nothing.
bool bUsable(const AXVoice* voice)
{
    return voice != nullptr && voice->index < kAxVoiceCount && voice->bAcquired;
}

// A 16-bit value's decimal digits written at to, as %u writes them; returns the end.
char* pcWriteDecimal(uint16_t value, char* to)
{
    // Five digits are enough for 65535, the largest value.
    char digits[5];
    uint32_t count = 0;
    // The body runs once even for 0, which gives "0". Digits come out lowest first, so 320 is
    // stored as 0, 2, 3 and copied out backwards.
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value = static_cast<uint16_t>(value / 10);
    } while (value != 0);
    while (count > 0) {
        *to++ = digits[--count];
    }
    return to;
}

}  // namespace
}  // namespace plat

using plat::AxJournal;
using plat::AxState;

AXVoice* AXAcquireVoiceEx(uint32_t priority, AXVoiceDropCallback callback, void* context)
{
    plat::CAxLock lock;
    plat::SAxState& s = AxState();
    if (!s.bInit || priority < kAxPriorityLowest || priority > kAxPriorityHighest) {
        return nullptr;
    }
    AXVoice* chosen = nullptr;
    // Taking the lowest free index keeps the taken voices at the front, which voicesUsed relies
    // on.
    for (AXVoice& v : s.voices) {
        if (!v.bAcquired) {
            chosen = &v;
            break;
        }
    }
    if (chosen == nullptr) {
        // The lowest priority below the one asked for, the first such voice among equals.
        for (AXVoice& v : s.voices) {
            // Only a strictly lower priority gives way: with priorities 5, 3 and 3 all taken, a
            // request at 4 takes the first 3, and a request at 3 gets null.
            if (v.priority < priority && (chosen == nullptr || v.priority < chosen->priority)) {
                chosen = &v;
            }
        }
        if (chosen == nullptr) {
            return nullptr;
        }
        AxJournal("drop v%u priority %u for %u", chosen->index, chosen->priority, priority);
        // Copied out first, because the reset clears both fields.
        const AXVoiceDropCallback drop = chosen->dropCallback;
        void* const dropContext = chosen->context;
        // Reset before the callback runs, so the old owner's calls on this voice from inside it
        // find it free and are ignored.
        plat::AxVoiceReset(chosen);
        if (drop != nullptr) {
            drop(chosen, dropContext);
        }
    }
    // The new owner starts from the defaults (ratio 1, volume 0x8000); the index and the resampler
    // survive the reset.
    plat::AxVoiceReset(chosen);
    chosen->bAcquired = true;
    // One past the highest taken index: taking voice 7 raises it to at least 8. It is never
    // lowered here.
    s.voicesUsed = chosen->index + 1 > s.voicesUsed ? chosen->index + 1 : s.voicesUsed;
    chosen->priority = priority;
    chosen->dropCallback = callback;
    chosen->context = context;
    return chosen;
}

void AXFreeVoice(AXVoice* voice)
{
    plat::CAxLock lock;
    if (plat::bUsable(voice)) {
        // Checked before the reset, which clears the state.
        if (voice->state == AX_VOICE_RUN) {
            AxJournal("stop v%u (freed)", voice->index);
        }
        plat::AxVoiceReset(voice);
    }
}

void AXSetVoiceType(AXVoice* voice, uint32_t type)
{
    plat::CAxLock lock;
    if (plat::bUsable(voice)) {
        voice->type = type;
    }
}

void AXSetVoiceSrcType(AXVoice* voice, uint32_t type)
{
    plat::CAxLock lock;
    if (plat::bUsable(voice)) {
        voice->srcType = type;
    }
}

void AXSetVoiceOffsets(AXVoice* voice, const AXVoiceOffsets* offsets)
{
    plat::CAxLock lock;
    if (plat::bUsable(voice) && offsets != nullptr) {
        voice->offsets = *offsets;
        // Drops source samples read from the old position but not yet consumed. With both counts
        // equal, a voice at ratio 1 is again read directly rather than through the resampler.
        voice->inputCount = 0;
        voice->inputUsed = 0;
        AxJournal("offsets v%u format %u current %u loop %u end %u loop flag %u", voice->index, offsets->format,
                  offsets->currentAddress, offsets->loopAddress, offsets->endAddress, offsets->loopFlag);
    }
}

void AXGetVoiceOffsets(AXVoice* voice, AXVoiceOffsets* offsets)
{
    plat::CAxLock lock;
    if (plat::bUsable(voice) && offsets != nullptr) {
        *offsets = voice->offsets;
    }
}

void AXSetVoiceSrc(AXVoice* voice, const AXPBSRC* src)
{
    if (src != nullptr) {
        // The ratio is 16.16 fixed point: high 1 and low 0x8000 make 0x18000 / 65536 = 1.5. The
        // lock and the voice check are left to the call.
        AXSetVoiceSrcRatio(voice, static_cast<float>(static_cast<uint32_t>(src->ratioHi) << 16 | src->ratioLo) / 65536.0f);
    }
}

void AXSetVoiceAdpcm(AXVoice* voice, const AXPBADPCM* adpcm)
{
    plat::CAxLock lock;
    if (plat::bUsable(voice) && adpcm != nullptr) {
        // This also replaces the decoder's running state (predScale, yn1, yn2), which decoding
        // updates as it goes, so it takes effect from the next sample decoded.
        voice->adpcm = *adpcm;
    }
}

void AXSetVoiceAdpcmLoop(AXVoice* voice, const AXPBADPCMLOOP* loop)
{
    plat::CAxLock lock;
    if (plat::bUsable(voice) && loop != nullptr) {
        // Held until an ADPCM voice loops back, when it replaces the running predScale and
        // history.
        voice->adpcmLoop = *loop;
    }
}

void AXSetVoiceVe(AXVoice* voice, const AXPBVE* ve)
{
    plat::CAxLock lock;
    if (plat::bUsable(voice) && ve != nullptr) {
        voice->ve = *ve;
        AxJournal("volume v%u %u delta %d", voice->index, ve->volume, ve->volumeDelta);
    }
}

void AXSetVoiceDeviceMix(AXVoice* voice, uint32_t device, uint32_t id, const AXChannelMix* mix)
{
    plat::CAxLock lock;
    // Only id 0 is accepted, and mix must hold an entry for each of the device's bus channels.
    if (!plat::bUsable(voice) || device >= AX_DEVICE_COUNT || id != 0 || mix == nullptr) {
        return;
    }
    for (uint32_t c = 0; c < kAxBusChannels[device]; ++c) {
        voice->mix[device][c] = mix[c];
    }
    // The levels are already stored; only the building of the text is skipped.
    if (!plat::bAxJournalOn()) {
        return;
    }
    // " main/auxA/auxB/auxC" for each channel, written digit by digit (a change every frame of a fade).
    char levels[kAxMaxChannels * 4 * 6 + 1];
    // Each level takes at most six characters, a separator and five digits, and a channel has
    // four; the extra one is the terminator. A channel at 32768, 0, 0, 0 reads " 32768/0/0/0".
    char* at = levels;
    for (uint32_t c = 0; c < kAxBusChannels[device]; ++c) {
        const uint16_t values[4] = {mix[c].main, mix[c].auxA, mix[c].auxB, mix[c].auxC};
        for (uint32_t k = 0; k < 4; ++k) {
            *at++ = k == 0 ? ' ' : '/';
            at = plat::pcWriteDecimal(values[k], at);
        }
    }
    *at = '\0';
    AxJournal("mix v%u device %u%s", voice->index, device, levels);
}

void AXSetVoiceMixerSelect(AXVoice* voice, uint32_t mixer)
{
    plat::CAxLock lock;
    if (plat::bUsable(voice)) {
        voice->mixer = mixer;
    }
}

void AXSetVoiceLpf(AXVoice* voice, const AXPBLPF* lpf)
{
    plat::CAxLock lock;
    if (plat::bUsable(voice) && lpf != nullptr) {
        voice->lpf = *lpf;
    }
}

void AXSetVoiceLpfCoefs(AXVoice* voice, uint16_t a0, uint16_t b0)
{
    plat::CAxLock lock;
    if (plat::bUsable(voice)) {
        voice->lpf.a0 = a0;
        voice->lpf.b0 = b0;
    }
}

void AXSetVoiceState(AXVoice* voice, uint32_t state)
{
    plat::CAxLock lock;
    // Setting the state it already has is ignored, so a repeated start adds no second journal
    // line.
    if (!plat::bUsable(voice) || voice->state == state) {
        return;
    }
    voice->state = state;
    if (state == AX_VOICE_RUN) {
        const AXVoiceOffsets& o = voice->offsets;
        AxJournal("start v%u format %u current %u loop %u end %u ratio %.4f volume %u", voice->index, o.format,
                  o.currentAddress, o.loopAddress, o.endAddress, static_cast<double>(voice->ratio), voice->ve.volume);
    } else {
        AxJournal("stop v%u at %u", voice->index, voice->offsets.currentAddress);
    }
}

uint32_t AXGetVoiceState(const AXVoice* voice)
{
    plat::CAxLock lock;
    return plat::bUsable(voice) ? voice->state : AX_VOICE_STOP;
}

void AXSetVoiceSrcRatio(AXVoice* voice, float ratio)
{
    plat::CAxLock lock;
    if (plat::bUsable(voice) && voice->ratio != ratio) {
        // Negative ratios and NaN become 0. At 0 the voice renders nothing and its address stays
        // put, though its state is still running.
        voice->ratio = ratio > 0.0f ? ratio : 0.0f;
        AxJournal("ratio v%u %.4f", voice->index, static_cast<double>(voice->ratio));
    }
}

uint32_t AXGetVoiceIndex(const AXVoice* voice)
{
    // Null gives kAxVoiceCount, one past the last valid index.
    return voice != nullptr ? voice->index : kAxVoiceCount;
}

void AXVoiceBegin(AXVoice* voice)
{
    // Taken by hand because it stays held after the return: other threads' calls and rendered
    // frames wait until the matching AXVoiceEnd, which must come from the same thread. It is taken
    // even for a null voice.
    MutexLock(&AxState().lock);
    if (plat::bUsable(voice)) {
        ++voice->protectDepth;
    }
}

void AXVoiceEnd(AXVoice* voice)
{
    if (plat::bUsable(voice) && voice->protectDepth > 0) {
        --voice->protectDepth;
    }
    // Released whether or not the voice is still usable, so a voice freed since AXVoiceBegin still
    // gives its hold back.
    MutexUnlock(&AxState().lock);
}

bool AXVoiceIsProtected(const AXVoice* voice)
{
    plat::CAxLock lock;
    // With paired calls this is true only on the thread inside the pair; another thread waits for
    // the lock and then finds the depth back at 0.
    return plat::bUsable(voice) && voice->protectDepth > 0;
}
