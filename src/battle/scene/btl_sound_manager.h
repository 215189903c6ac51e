// The battle's sound effects: a pool of 80 sound objects playing on 53 channels (slots 11 to 63 of the
// game's sound manager), flat or at a battle position, refused in a battle without display, limited
// to one start per time window for the busy effects and to two close looping copies of one effect.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"

// Where the battle's sounds go: the game's sound manager unless a test installs its own. Slots are
// the sound manager's; positions are in its space (x, height, y).
struct SBtlSoundOutput {
    bool (*pfnPlay3D)(int32_t slot, int32_t effect, int32_t loop, float x, float y, float z);
    void (*pfnStop)(int32_t slot, int32_t fade);
    bool (*pfnIsPlaying)(int32_t slot);
    void (*pfnSetPosition)(int32_t slot, float x, float y, float z);
    bool (*pfnGetListener)(float* x, float* y, float* z);
    // A flat effect played at once outside the pool; the sound manager's answer.
    int32_t (*pfnPlay2D)(int32_t effect, int32_t flag);
};
// Null: the game's sound manager again.
void SetBtlSoundOutput(const SBtlSoundOutput* output);

// One sound effect of the pool: free, reserved (waiting for a channel) or active (on a channel).
class CBtlSEObject {
public:
    static constexpr uint32_t kFlagActive = 0x1;
    static constexpr uint32_t kFlagReserved = 0x2;
    static constexpr uint32_t kFlagHeard = 0x4;
    static constexpr uint32_t kFlag3D = 0x8;
    static constexpr uint32_t kFlagLoop = 0x10;
    static constexpr uint32_t kFlagRelease = 0x20;
    // The battle's share of the sound manager's slots: channel c plays in slot c + 11.
    static constexpr int32_t kFirstSlot = 11;
    static constexpr int32_t kLastSlot = 63;

    CBtlSEObject() { Init(); }
    virtual ~CBtlSEObject() = default;

    // Free: effect and slot -1, position (0, 0), no flags, no time.
    void Init();
    void Reserve2D(int32_t effect, int32_t loop, int32_t release);
    void Reserve3D(int32_t effect, const CNPOINT& position, int32_t loop, int32_t release);
    // Plays the effect in slot channel + 11; false (nothing asked of the sound manager) for a slot
    // outside 11..63 or when it does not play.
    bool bActive(int32_t channel);
    // Stops its slot while it still plays (a 1,000 ms fade) and frees the object.
    void Inactive();
    // One frame of an active object: its time, its loop, its release at the end.
    void Update(uint32_t frameTime);
    // Moves an active positional sound.
    void Update3DPosition(const CNPOINT& position);

    bool isActive() const { return (uiFlags & kFlagActive) != 0; }
    bool isReserved() const { return (uiFlags & kFlagReserved) != 0; }
    bool isFree() const { return (uiFlags & (kFlagActive | kFlagReserved)) == 0; }
    // Reserved or active: still to be heard or sounding.
    bool isPlaying() const { return !isFree(); }

    int32_t nEffect = -1;
    int32_t nSlot = -1;
    CNPOINT ptPosition;
    uint32_t uiFlags = 0;
    int32_t nRunMs = 0;

private:
    bool bSlotValid() const { return nSlot >= kFirstSlot && nSlot <= kLastSlot; }
    // A flat sound follows the listener.
    void FollowListener();
};

class CBtlSoundManager {
public:
    static constexpr int32_t kObjNum = 80;
    static constexpr int32_t kChannelNum = 53;
    static constexpr int32_t kLimitedNum = 52;
    // Two looping copies of an effect this close (millimetres) refuse a third.
    static constexpr int32_t kVicinity = 256'000;

    CBtlSoundManager();
    virtual ~CBtlSoundManager() = default;
    CBtlSoundManager(const CBtlSoundManager&) = delete;
    CBtlSoundManager& operator=(const CBtlSoundManager&) = delete;

    // A flat effect; the object (active, or reserved until a channel frees), null when refused or the
    // pool is full.
    CBtlSEObject* pcPlay2D(int32_t effect, int32_t loop, int32_t release);
    // An effect at a battle position (millimetres); a looping one also refused near two sounding copies.
    CBtlSEObject* pcPlay3D(int32_t effect, const CNPOINT& position, int32_t loop, int32_t release);
    // Plays a flat effect at once outside the pool (nothing in a battle without display); the sound
    // manager's answer, -1 when refused.
    int32_t Play2DNotReserve(int32_t effect, int32_t flag);
    CBtlSEObject* pcGetFreeObj();
    // One start per time window (200 ms, 700 ms for effect 206) for the limited effects.
    bool bCheckSimultaneously(int32_t effect);
    bool bCheckVicinity(int32_t effect, const CNPOINT& position) const;
    // One frame: the active objects, the reserved ones onto free channels, ended ones off theirs.
    void Update(uint32_t frameTime);
    // Active loops run out their pass; every other object is freed at once.
    void StopAll();
    // The battle's teardown: every object freed at once, every channel free.
    void ReleaseAll();

    const CBtlSEObject* pcGetChannel(int32_t channel) const
    {
        return channel >= 0 && channel < kChannelNum ? m_apChannel[channel] : nullptr;
    }
    const CBtlSEObject& rGetObj(int32_t n) const { return m_aObj[n]; }

private:
    // A refused start: a battle without display.
    static bool bNoDisplay();
    // The first free channel, -1 when none.
    int32_t nFreeChannel() const;
    CBtlSEObject* pcStart(CBtlSEObject* object);

    CBtlSEObject* m_apChannel[kChannelNum] = {};
    CBtlSEObject m_aObj[kObjNum];
    int32_t m_anWindow[kLimitedNum] = {};
    int32_t m_anUnused[2] = {};
};
