// The battle's order queue: for each side a ring of 8,192 orders written at the back and executed from
// the front when the battle's step reaches them, the paused orders that wait for the paused pass, the
// online duel rule, the orders of a lockstep packet taken out and the peer's put in, and the queue's
// hash. Positions are counts that never wrap; a full ring refuses the order (an error-log line and a
// count), and every scan walks the orders the ring still holds, oldest first.
#pragma once

#include <cstdint>

#include "battle/scene/btl_command.h"

namespace ovra {
class IMemoryAllocator;
}

class CBtlCommandQueue {
public:
    static constexpr uint32_t kRingSize = 8'192;

    // Told of each order the queue executes (not of skipped ones), with the queue's tag.
    using ExecuteObserver = void (*)(void* context, const CBtlCommand& order, int32_t side, char tag);

    CBtlCommandQueue() = default;
    // Destroy.
    ~CBtlCommandQueue();
    CBtlCommandQueue(const CBtlCommandQueue&) = delete;
    CBtlCommandQueue& operator=(const CBtlCommandQueue&) = delete;

    // Both sides' rings from allocator, empty; false (nothing kept) for a null allocator or a failed
    // allocation.
    bool bCreate(ovra::IMemoryAllocator* allocator);
    // Frees both rings; nothing when none exist.
    void Destroy();
    bool isCreated() const { return m_apRing[0] != nullptr; }
    // The queue's tag for the observer ('i' immediate, 'm' main) and the observer (null: none).
    void SetTag(char tag) { m_cTag = tag; }
    void SetExecuteObserver(ExecuteObserver observer, void* context);

    // Writes an order for side 0 or 1 at its ring's back, the step marked paused (bit 28) while the
    // scene is paused and the battle is not online against another player. False, nothing written,
    // for another side, a queue not created, or a full ring (an error-log line; counted).
    bool Enqueue(EBtlCommand type, int32_t tick, const int32_t* params, int32_t count, int32_t side);
    // Executes side's orders from the front up to step tick (a paused pass takes paused orders too and
    // refreshes the units after each); the online duel rule skips some duels. Stops at the first order
    // of a later step.
    void Execute(int32_t tick, int32_t side, int32_t pausedPass);
    // Side's ring reads as empty.
    void Reset(int32_t side);
    // The lockstep packet's orders: side's orders of steps fromTick..toTick (not type 12 when
    // sendableOnly), at most maxCount - 1 of them, then the trailer with the scene's hash; only online
    // against another player (otherwise just the trailer). The number of orders written; 0 and nothing
    // written for a null array or a maxCount below 1.
    int32_t nGetBtlCommandArray(int32_t fromTick, int32_t toTick, CBtlCommand* out, int32_t maxCount, int32_t side,
                                int32_t sendableOnly) const;
    // The peer's orders appended to side's ring, without type 12 and without a surrender naming
    // another side; only online against another player.
    void EnqueueBtlCommandArray(int32_t tick, const CBtlCommand* orders, int32_t count, int32_t side);
    // Whether every order the side's ring holds is a duel result (true for none).
    bool bAllOnlineInstantCommand(int32_t side) const;
    // For each side, (side + 1) x the sum of its orders' hashes up to the first order of a step after
    // tick, the two sides added.
    uint32_t nGetHash(int32_t tick) const;

    // Orders waiting, orders written in all, and orders refused because the ring was full.
    uint32_t uiGetPending(int32_t side) const;
    uint64_t ullGetWritten(int32_t side) const { return bSide(side) ? m_aullWrite[side] : 0; }
    uint32_t uiGetRefused(int32_t side) const { return bSide(side) ? m_auiRefused[side] : 0; }

private:
    static bool bSide(int32_t side) { return side == 0 || side == 1; }
    // The order at count position pos of side's ring.
    CBtlCommand& rAt(int32_t side, uint64_t pos) const { return m_apRing[side][pos % kRingSize]; }
    // The oldest position the ring still holds.
    uint64_t ullOldest(int32_t side) const
    {
        return m_aullWrite[side] > kRingSize ? m_aullWrite[side] - kRingSize : 0;
    }
    // Writes one order at side's back (the full test, the evicted order's hash kept).
    CBtlCommand* pcPush(int32_t side);
    // The online duel rule for a duel of side at step tick: whether it executes.
    bool bDuelRuns(int32_t side, int32_t tick) const;

    CBtlCommand* m_apRing[2] = {};
    uint64_t m_aullRead[2] = {};
    uint64_t m_aullWrite[2] = {};
    // The hash sum of the orders the ring no longer holds.
    uint32_t m_auiEvictedHash[2] = {};
    uint32_t m_auiRefused[2] = {};
    // The slots of each ring made so far (all zero when made), its first ones: a ring's slots are made
    // as its writing first reaches them, so that a slot is an order of zeros until written.
    uint32_t m_auiMade[2] = {};
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    char m_cTag = 'm';
    ExecuteObserver m_pfnObserver = nullptr;
    void* m_pObserverContext = nullptr;
};
