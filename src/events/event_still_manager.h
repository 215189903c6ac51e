// The still manager of an event scene: up to five small pictures (a still by its number, or an item's
// picture in a frame) in five slots with their own sprite and surface. Every operation queues an order
// on its slot (fade in, fade out, turn sepia, turn gray); Update, once a frame, plays each slot's
// orders one after the other over their durations, three times as fast while the message window
// fast-forwards the event.
#pragma once

#include <cstdint>

#include "events/event_still_order.h"
#include "gamedata/data_index.h"

class CQuorSprite;
class CQuorSurface;

namespace ovra {
class IMemoryAllocator;
}

class CEventStillManager {
public:
    static constexpr int32_t kSlotNum = 5;
    static constexpr uint32_t kQueueNum = 5;
    static constexpr uint32_t kDefaultMs = 800;
    static constexpr uint32_t kPriority = 0x6F000;
    // Left and right pictures stand this far from the centre; stills of types 0 and 3 this far higher.
    static constexpr int32_t kSideOffset = 150;
    static constexpr int32_t kRaise = 94;
    // An item picture: its frame size and where the picture stands in it.
    static constexpr int32_t kItemSide = 246;
    static constexpr int32_t kItemInset = 3;
    // The portrait stills and, for each, the officer shown and the face the picture was made for.
    static constexpr int32_t kPortraitFirst = 138;
    static constexpr int32_t kPortraitLast = 181;
    struct SPortraitStill {
        int16_t nPerson;
        int16_t nFace;
    };
    static const SPortraitStill* pGetPortraitStill(int32_t still);

    CEventStillManager();
    ~CEventStillManager();
    CEventStillManager(const CEventStillManager&) = delete;
    CEventStillManager& operator=(const CEventStillManager&) = delete;

    // The five sprites and surfaces, from the event system's second allocator while it is active, else
    // from the global one. Must run before any other operation.
    void Initialize();
    // Frees the sprites and surfaces and clears every queue.
    void Release();
    // Every slot free, every order cleared.
    void Reset();

    // Registers a still on a free slot and fades it in over duration (null: 800 ms); effects 14 and 15
    // turn the slot's picture sepia or gray instead. Slots of 5 and more are ignored.
    void RegistStill(int32_t slot, int32_t still, const uint32_t* duration = nullptr, EStillPos pos = STILL_POS_CENTRE,
                     int32_t effect = 0);
    // Registers an existing item's picture in its frame on a free slot and fades it in.
    void RegistItemStill(int32_t slot, EItem item, const uint32_t* duration = nullptr, EStillPos pos = STILL_POS_CENTRE,
                         int32_t effect = 0);
    // Fades the slot's picture out where it stands; the slot is free when the fade ends.
    void UnRegistStill(int32_t slot, const uint32_t* duration = nullptr);
    void AddOrder(int32_t slot, const SStillOrder& order);
    static void ClearOrder(SStillOrder& order);
    // Every order of every slot cleared; the running kinds stay.
    void AllClearOrder();

    void Update();
    bool IsMoving() const;
    // The slots in use whose still is no portrait still: the screen behind the event is dimmed while
    // any is shown. An item picture counts as the still number its slot last held.
    int32_t nGetFadeOutActiveNum() const;

    // ---- what a slot shows, for tests ----
    bool isInUse(int32_t slot) const { return bSlot(slot) && m_aSlot[slot].nInUse != 0; }
    int32_t nGetRunningKind(int32_t slot) const { return bSlot(slot) ? m_aSlot[slot].nRunning : -1; }
    const SStillOrder* pGetQueue(int32_t slot) const { return bSlot(slot) ? m_aQueue[slot] : nullptr; }
    const SStillOrder* pGetBase(int32_t slot) const { return bSlot(slot) ? &m_aSlot[slot].Base : nullptr; }
    CQuorSprite* pcGetSprite(int32_t slot) const { return bSlot(slot) ? m_aSlot[slot].pSprite : nullptr; }
    CQuorSurface* pcGetSurface(int32_t slot) const { return bSlot(slot) ? m_aSlot[slot].pSurface : nullptr; }

private:
    struct SSlot : event_still::SPicture {
        CQuorSprite* pSprite = nullptr;
        CQuorSurface* pSurface = nullptr;
        int32_t nStill = 0;
    };

    event_still::SQueue Queue(int32_t slot) { return {m_aQueue[slot], kQueueNum, s_Cleared}; }
    static bool bSlot(int32_t slot) { return slot >= 0 && slot < kSlotNum; }
    // The base values of a picture of size at pos: the screen's centre, moved aside for positions 1
    // and 2 and raised when raise is set.
    void PlaceBase(SSlot& slot, int32_t width, int32_t height, EStillPos pos, bool raise) const;
    // Draws the officer's current face into the slot's surface; false when the still is no portrait
    // still whose officer exists with another face than the picture's.
    bool bDrawCurrentFace(SSlot& slot, int32_t still) const;
    void SetSprite(SSlot& slot) const;
    // The show order of the slot's base values at full opacity.
    static SStillOrder ShowOrder(const SSlot& slot, const uint32_t* duration);
    void ActStill(int32_t slot);
    void FinishOrder(int32_t slot);

    static const SStillOrder s_Cleared;

    SSlot m_aSlot[kSlotNum];
    SStillOrder m_aQueue[kSlotNum][kQueueNum];
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
};
