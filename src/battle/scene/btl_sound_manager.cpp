// The battle's sound effects: the pool's objects through reserved, active and free, their channels
// in the battle's share of the sound manager's slots, the refusals (no display, a busy effect's time
// window, close looping copies) and the output to the game's sound manager.
#include "battle/scene/btl_sound_manager.h"

#include <algorithm>
#include <iterator>

#include "battle/field/unit_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "sound/sound_manager.h"

namespace {

// The game's sound manager as the battle's output, through its call interface.
bool bPlay3DDefault(int32_t slot, int32_t effect, int32_t loop, float x, float y, float z)
{
    // The output table passes loop before the coordinates as an int; the call here takes the
    // position first and the loop as a bool.
    return sndmgrPlay3DSE(slot, static_cast<eSE_ID>(effect), x, y, z, loop != 0, 0);
}

void StopDefault(int32_t slot, int32_t fade) { sndmgrStopSE(slot, fade); }

bool bIsPlayingDefault(int32_t slot) { return sndmgrIsPlayingSE(slot); }

void SetPositionDefault(int32_t slot, float x, float y, float z) { sndmgrSet3DSEPosition(slot, x, y, z, true); }

bool bGetListenerDefault(float* x, float* y, float* z) { return sndmgrGet3DListenerPosition(x, y, z); }

int32_t nPlay2DDefault(int32_t effect, int32_t flag)
{
    // Only a flag above 0 counts as set; zero and negative values both become false.
    return sndmgrPlaySE(static_cast<eSE_ID>(effect), flag > 0, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
}

constexpr SBtlSoundOutput kDefaultOutput{&bPlay3DDefault,       &StopDefault,         &bIsPlayingDefault,
                                         &SetPositionDefault,   &bGetListenerDefault, &nPlay2DDefault};
const SBtlSoundOutput* s_pOutput = &kDefaultOutput;

// The effects that start at most once per time window, in the order of their windows.
constexpr int32_t kLimited[CBtlSoundManager::kLimitedNum] = {
    132, 133, 134, 135, 136, 137, 138, 139, 153, 154, 155, 157, 158, 159, 160, 161, 162, 163,
    164, 165, 166, 167, 168, 169, 170, 171, 172, 173, 174, 175, 182, 183, 184, 185, 186, 187,
    188, 189, 190, 191, 192, 200, 201, 202, 198, 203, 204, 205, 199, 206, 194, 195};
constexpr int32_t kLongWindowEffect = 206;
constexpr uint32_t kWindowMs = 200;
constexpr uint32_t kLongWindowMs = 700;
constexpr int32_t kStopFadeMs = 1000;

// A battle position (millimetres) in the sound manager's space: the field is the plane of height 0.
float fSoundAxis(int32_t millimetres) { return static_cast<float>(millimetres) / 1024.0f; }

}  // namespace

// Keeps the pointer and copies nothing, so an installed output must stay alive until another one,
// or null, is set.
void SetBtlSoundOutput(const SBtlSoundOutput* output) { s_pOutput = output != nullptr ? output : &kDefaultOutput; }

// ---- CBtlSEObject ----

void CBtlSEObject::Init()
{
    nEffect = -1;
    nSlot = -1;
    ptPosition = CNPOINT();
    uiFlags = 0;
    nRunMs = 0;
}

void CBtlSEObject::Reserve2D(int32_t effect, int32_t loop, int32_t release)
{
    // Assigning the flags drops whatever was set before, while slot, position and run time stay
    // untouched; the object must therefore be a free one, as Init left it.
    nEffect = effect;
    uiFlags = (loop != 0 ? kFlagLoop : 0) | (release != 0 ? kFlagRelease : 0) | kFlagReserved;
}

void CBtlSEObject::Reserve3D(int32_t effect, const CNPOINT& position, int32_t loop, int32_t release)
{
    // Must come before the 3D flag is set, because Reserve2D assigns the whole flag word and would
    // wipe it.
    Reserve2D(effect, loop, release);
    ptPosition = position;
    uiFlags |= kFlag3D;
}

bool CBtlSEObject::bActive(int32_t channel)
{
    // Only the battle's share of the slots is ever asked for.
    if (channel < 0 || channel > kLastSlot - kFirstSlot) {
        return false;
    }
    const int32_t slot = channel + kFirstSlot;
    // Flat effects start through the 3D call too, at their default position, and are moved to the
    // listener later by Update. The field's y becomes the sound space's z.
    if (!s_pOutput->pfnPlay3D(slot, nEffect, (uiFlags & kFlagLoop) != 0 ? 1 : 0, fSoundAxis(ptPosition.x), 0.0f,
                              fSoundAxis(ptPosition.y))) {
        return false;
    }
    nSlot = slot;
    // The object leaves the reserved state only once the play succeeded; on failure it stays
    // reserved and can be tried again. A looping effect with release goes from 0x32 to 0x31.
    uiFlags = (uiFlags | kFlagActive) & ~kFlagReserved;
    return true;
}

void CBtlSEObject::Inactive()
{
    // A reserved object still has slot -1, so it is freed without touching the sound manager.
    if (bSlotValid() && s_pOutput->pfnIsPlaying(nSlot)) {
        s_pOutput->pfnStop(nSlot, kStopFadeMs);
    }
    // The object is free at once, even while its slot is still fading; the manager's channel entry
    // stays until its next Update or ReleaseAll.
    Init();
}

void CBtlSEObject::FollowListener()
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    if (bSlotValid() && s_pOutput->pfnGetListener(&x, &y, &z)) {
        s_pOutput->pfnSetPosition(nSlot, x, y, z);
    }
}

void CBtlSEObject::Update(uint32_t frameTime)
{
    if (!isActive()) {
        return;
    }
    nRunMs += static_cast<int32_t>(frameTime);
    const bool sounding = bSlotValid() && s_pOutput->pfnIsPlaying(nSlot);
    // The heard flag tells a sound that has not begun yet from one that has ended. Until the slot
    // has been seen playing once, silence does not count as the end.
    if ((uiFlags & kFlagHeard) == 0) {
        if (sounding) {
            uiFlags |= kFlagHeard;
            if ((uiFlags & kFlag3D) == 0) {
                FollowListener();
            }
        }
        return;
    }
    if (!sounding) {
        if ((uiFlags & kFlagLoop) != 0) {
            // Restarts the loop in the same slot: slot 14 gives channel 3, which bActive turns
            // back into 14.
            const int32_t channel = nSlot - kFirstSlot;
            if (bSlotValid()) {
                s_pOutput->pfnStop(nSlot, 0);
            }
            // The new pass must be heard again before its end can be noticed; otherwise a late
            // start would look like another end.
            uiFlags &= ~kFlagHeard;
            if (!bActive(channel)) {
                Init();
            }
            return;
        }
        // Without the release flag the object stays active and keeps its channel after the sound
        // ends, until Inactive frees it.
        uiFlags &= ~kFlagHeard;
        if ((uiFlags & kFlagRelease) != 0) {
            Init();
            return;
        }
    }
    if ((uiFlags & kFlag3D) == 0) {
        FollowListener();
    }
}

void CBtlSEObject::Update3DPosition(const CNPOINT& position)
{
    // A sound still waiting for a channel is not moved; it starts at the position it was reserved
    // with.
    if (!isActive() || (uiFlags & kFlag3D) == 0) {
        return;
    }
    ptPosition = position;
    if (bSlotValid()) {
        s_pOutput->pfnSetPosition(nSlot, fSoundAxis(position.x), 0.0f, fSoundAxis(position.y));
    }
}

// ---- CBtlSoundManager ----

CBtlSoundManager::CBtlSoundManager() = default;

bool CBtlSoundManager::bNoDisplay()
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    return scene != nullptr && scene->isMapWar() != 0;
}

CBtlSEObject* CBtlSoundManager::pcGetFreeObj()
{
    for (CBtlSEObject& object : m_aObj) {
        if (object.isFree()) {
            return &object;
        }
    }
    return nullptr;
}

bool CBtlSoundManager::bCheckSimultaneously(int32_t effect)
{
    const int32_t* limited = std::find(std::begin(kLimited), std::end(kLimited), effect);
    if (limited == std::end(kLimited)) {
        return true;
    }
    const uint32_t now = CBtlSceneManager::uiGetClockMs();
    // Windows are fixed slices of the clock, not a delay since the last start: with 200 ms, starts
    // at 1,050 and 1,199 both fall in window 5 and the second is refused, while one at 1,200 is in
    // window 6 and passes.
    const int32_t window = static_cast<int32_t>(now / (effect == kLongWindowEffect ? kLongWindowMs : kWindowMs));
    // The effect's place in kLimited is its index here, so the two arrays must keep the same
    // length.
    int32_t& stored = m_anWindow[limited - std::begin(kLimited)];
    if (stored == window) {
        return false;
    }
    stored = window;
    return true;
}

bool CBtlSoundManager::bCheckVicinity(int32_t effect, const CNPOINT& position) const
{
    int32_t near = 0;
    for (const CBtlSEObject* object : m_apChannel) {
        // The count rises only when every earlier test holds, so the second match refuses. Copies
        // still reserved are not on a channel and do not count.
        if (object != nullptr && object->isActive() && object->nEffect == effect &&
            CUnitManager::nPointNorm(object->ptPosition - position) < kVicinity && ++near >= 2) {
            return false;
        }
    }
    return true;
}

int32_t CBtlSoundManager::nFreeChannel() const
{
    for (int32_t channel = 0; channel < kChannelNum; ++channel) {
        if (m_apChannel[channel] == nullptr) {
            return channel;
        }
    }
    return -1;
}

CBtlSEObject* CBtlSoundManager::pcStart(CBtlSEObject* object)
{
    const int32_t channel = nFreeChannel();
    // With no free channel or a failed play the object is returned still reserved, and Update
    // tries it again each frame.
    if (channel >= 0 && object->bActive(channel)) {
        m_apChannel[channel] = object;
    }
    return object;
}

CBtlSEObject* CBtlSoundManager::pcPlay2D(int32_t effect, int32_t loop, int32_t release)
{
    if (bNoDisplay() || !bCheckSimultaneously(effect)) {
        return nullptr;
    }
    CBtlSEObject* object = pcGetFreeObj();
    if (object == nullptr) {
        return nullptr;
    }
    object->Reserve2D(effect, loop, release);
    return pcStart(object);
}

CBtlSEObject* CBtlSoundManager::pcPlay3D(int32_t effect, const CNPOINT& position, int32_t loop, int32_t release)
{
    // The time window is claimed before the vicinity and the pool are looked at, so a start
    // refused by those has still used it up.
    if (bNoDisplay() || !bCheckSimultaneously(effect) || (loop != 0 && !bCheckVicinity(effect, position))) {
        return nullptr;
    }
    CBtlSEObject* object = pcGetFreeObj();
    if (object == nullptr) {
        return nullptr;
    }
    object->Reserve3D(effect, position, loop, release);
    return pcStart(object);
}

int32_t CBtlSoundManager::Play2DNotReserve(int32_t effect, int32_t flag)
{
    return bNoDisplay() ? -1 : s_pOutput->pfnPlay2D(effect, flag);
}

void CBtlSoundManager::Update(uint32_t frameTime)
{
    for (int32_t channel = 0; channel < kChannelNum; ++channel) {
        CBtlSEObject* object = m_apChannel[channel];
        // An object freed and started again on another channel between two frames is still listed
        // on its old one; the slot comparison keeps it from being updated twice in a frame.
        if (object != nullptr && object->nSlot == channel + CBtlSEObject::kFirstSlot) {
            object->Update(frameTime);
        }
    }
    // Runs after the active objects, so a sound started here gets its first Update next frame.
    // Channels cleared by the loop below also serve waiting objects only from the next frame.
    for (CBtlSEObject& object : m_aObj) {
        if (object.isReserved() && !object.isActive()) {
            pcStart(&object);
        }
    }
    // A channel is free again once its object ended (or was freed and taken again elsewhere).
    for (int32_t channel = 0; channel < kChannelNum; ++channel) {
        CBtlSEObject*& object = m_apChannel[channel];
        if (object != nullptr && (!object->isActive() || object->nSlot != channel + CBtlSEObject::kFirstSlot)) {
            object = nullptr;
        }
    }
}

void CBtlSoundManager::StopAll()
{
    for (CBtlSEObject& object : m_aObj) {
        if (object.isFree()) {
            continue;
        }
        if (object.isActive() && (object.uiFlags & CBtlSEObject::kFlagLoop) != 0) {
            // Without the loop flag, Update treats the end of the current pass like that of a
            // single effect, and frees the object if it has the release flag.
            object.uiFlags &= ~CBtlSEObject::kFlagLoop;
        } else {
            object.Inactive();
        }
    }
}

void CBtlSoundManager::ReleaseAll()
{
    for (CBtlSEObject& object : m_aObj) {
        if (!object.isFree()) {
            object.Inactive();
        }
    }
    // Clears the entries directly, as no further Update is needed to drop the freed objects.
    std::fill(std::begin(m_apChannel), std::end(m_apChannel), nullptr);
}
