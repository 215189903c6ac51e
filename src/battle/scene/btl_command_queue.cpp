// The order queue: the two rings, writing with the full test, executing up to a step with the paused
// pass and the online duel rule, the lockstep packet's orders out and in, and the hash.
#include "battle/scene/btl_command_queue.h"

#include <cstdio>
#include <new>
#include <type_traits>

#include "battle/field/unit_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "core/file/err_log_file.h"
#include "core/memory/memory_allocator_if.h"

namespace {

// Without a scene manager the answer is false, so the queue then acts as in an offline battle.
bool bOnlinePvP(int32_t index)
{
    return g_pBtlSceneManager != nullptr && g_pBtlSceneManager->isOnlinePvP(index);
}

// A step with the paused mark compares above every plain step.
int32_t nStepOf(const CBtlCommand& order, int32_t pausedPass)
{
    // An order given in a pause at step 100 holds 0x10000064. A normal pass to step 100 sees a far
    // later step and stops there; a paused pass clears the bit, compares 100 and runs it.
    return pausedPass != 0 ? (order.nTick & ~CBtlCommand::kPausedBit) : order.nTick;
}

}  // namespace

CBtlCommandQueue::~CBtlCommandQueue() { Destroy(); }

bool CBtlCommandQueue::bCreate(ovra::IMemoryAllocator* allocator)
{
    // Tested before Destroy, so a refused call leaves rings that already exist in place.
    if (allocator == nullptr) {
        return false;
    }
    // The old rings must go back to the allocator they came from, so this runs before m_pAllocator
    // is replaced.
    Destroy();
    for (int32_t side = 0; side < 2; ++side) {
        // The slots are made as the ring first reaches them (pcPush): a battle writes few orders.
        void* block = allocator->Alloc(static_cast<uint32_t>(sizeof(CBtlCommand) * kRingSize),
                                       ovra::MakeAllocInfo(ovra::kAllocTagGame));
        m_apRing[side] = static_cast<CBtlCommand*>(block);
        if (m_apRing[side] == nullptr) {
            // When side 1 fails, side 0's ring is freed here through the parameter: m_pAllocator
            // is still null, so Destroy would not free it. Clearing the pointer also keeps
            // isCreated false.
            if (m_apRing[0] != nullptr) {
                allocator->Free(m_apRing[0]);
                m_apRing[0] = nullptr;
            }
            return false;
        }
        m_aullRead[side] = 0;
        m_aullWrite[side] = 0;
        m_auiEvictedHash[side] = 0;
        m_auiRefused[side] = 0;
        m_auiMade[side] = 0;
    }
    m_pAllocator = allocator;
    return true;
}

void CBtlCommandQueue::Destroy()
{
    static_assert(std::is_trivially_destructible_v<CBtlCommand>, "the slots are given back without destruction");
    for (CBtlCommand*& ring : m_apRing) {
        if (ring != nullptr && m_pAllocator != nullptr) {
            m_pAllocator->Free(ring);
        }
        // The null pointers make isCreated false and let Destroy run again without a second free.
        ring = nullptr;
    }
    m_pAllocator = nullptr;
}

void CBtlCommandQueue::SetExecuteObserver(ExecuteObserver observer, void* context)
{
    m_pfnObserver = observer;
    m_pObserverContext = context;
}

uint32_t CBtlCommandQueue::uiGetPending(int32_t side) const
{
    return bSide(side) ? static_cast<uint32_t>(m_aullWrite[side] - m_aullRead[side]) : 0;
}

// The position is already counted when the slot is returned, so the caller must fill it at once.
// Until then it holds zeros or an older order.
CBtlCommand* CBtlCommandQueue::pcPush(int32_t side)
{
    // Only unread orders count as full. Executed ones stay in the ring for the packet, duel and
    // hash scans until a new order takes their slot.
    if (m_aullWrite[side] - m_aullRead[side] >= kRingSize) {
        // Only the first refusal since bCreate writes the log line; later ones just raise the
        // count, which Reset leaves alone.
        if (m_auiRefused[side]++ == 0) {
            char line[128];
            std::snprintf(line, sizeof(line), "battle: side %d's order queue holds %u orders: further orders are refused\n",
                          static_cast<int>(side), static_cast<unsigned>(kRingSize));
            g_ErrLogFile.Write(line);
        }
        return nullptr;
    }
    // Slots are reached in order from the ring's start, so those made are its first m_auiMade.
    const uint32_t index = static_cast<uint32_t>(m_aullWrite[side] % kRingSize);
    // After Reset, writing starts again at slot 0 while m_auiMade keeps its value, so slots made
    // earlier are reused, not constructed again.
    if (index >= m_auiMade[side]) {
        new (&m_apRing[side][index]) CBtlCommand();
        m_auiMade[side] = index + 1;
    }
    CBtlCommand& slot = rAt(side, m_aullWrite[side]);
    // From position 8,192 on, the slot still holds the order written 8,192 positions earlier
    // (position 8,192 replaces position 0). Its hash must be added before the caller overwrites
    // it, or nGetHash would lose that order.
    if (m_aullWrite[side] >= kRingSize) {
        m_auiEvictedHash[side] += slot.nGetHash();
    }
    ++m_aullWrite[side];
    return &slot;
}

bool CBtlCommandQueue::Enqueue(EBtlCommand type, int32_t tick, const int32_t* params, int32_t count, int32_t side)
{
    if (!bSide(side) || !isCreated()) {
        return false;
    }
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene != nullptr && scene->isPaused() != 0 && !scene->isOnlinePvP(0)) {
        // The bit also holds back whatever is queued behind this order, as Execute stops at the
        // first order that is not due.
        tick |= CBtlCommand::kPausedBit;
    }
    CBtlCommand* order = pcPush(side);
    if (order == nullptr) {
        return false;
    }
    order->Set(type, tick, params, count);
    return true;
}

bool CBtlCommandQueue::bDuelRuns(int32_t side, int32_t tick) const
{
    if (side == 1) {
        return false;
    }
    if (!bOnlinePvP(0)) {
        return true;
    }
    // The scan starts at the oldest order held, not at the read position, so a peer's duel that
    // was already passed over in its own ring still counts.
    for (uint64_t pos = ullOldest(1); pos < m_aullWrite[1]; ++pos) {
        const CBtlCommand& other = rAt(1, pos);
        if (other.eCommand == BTL_COMMAND_SINGLE_COMBAT_DO && static_cast<uint32_t>(other.nTick) == static_cast<uint32_t>(tick)) {
            return true;
        }
    }
    return false;
}

void CBtlCommandQueue::Execute(int32_t tick, int32_t side, int32_t pausedPass)
{
    if (!bSide(side) || !isCreated()) {
        return;
    }
    // The write count is read again on each turn, so an order that execution adds to this side
    // runs in the same call if its step is due.
    while (m_aullRead[side] != m_aullWrite[side]) {
        // A copy: executing may enqueue on this very ring.
        const CBtlCommand order = rAt(side, m_aullRead[side]);
        if (nStepOf(order, pausedPass) > tick) {
            break;
        }
        // Outside online play duels skip the rule and run for either side. Online against another
        // player, side 1's never run, and side 0's needs side 1's duel order at this step.
        const bool duel = order.eCommand == BTL_COMMAND_SINGLE_COMBAT_DO && (bOnlinePvP(0) || bOnlinePvP(1));
        if (!duel || bDuelRuns(side, tick)) {
            if (m_pfnObserver != nullptr) {
                m_pfnObserver(m_pObserverContext, order, side, m_cTag);
            }
            order.Execute();
        }
        // Runs after a skipped duel as well.
        if (pausedPass != 0 && g_pUnitManager != nullptr) {
            g_pUnitManager->Update(1, 0);
        }
        // Advanced only after execution, so the running order still counts in uiGetPending.
        ++m_aullRead[side];
    }
}

// Zeroing the write count empties the packet and hash scans too, not just the waiting orders. The
// memory stays allocated.
void CBtlCommandQueue::Reset(int32_t side)
{
    if (bSide(side)) {
        m_aullRead[side] = 0;
        m_aullWrite[side] = 0;
        m_auiEvictedHash[side] = 0;
    }
}

int32_t CBtlCommandQueue::nGetBtlCommandArray(int32_t fromTick, int32_t toTick, CBtlCommand* out, int32_t maxCount,
                                              int32_t side, int32_t sendableOnly) const
{
    if (out == nullptr || maxCount < 1) {
        return 0;
    }
    int32_t count = 0;
    if (bSide(side) && isCreated() && bOnlinePvP(0)) {
        // One entry is held back for the trailer: three orders fill out[0] to out[2], the trailer
        // goes to out[3] and 3 is returned.
        for (uint64_t pos = ullOldest(side); pos < m_aullWrite[side] && count < maxCount - 1; ++pos) {
            const CBtlCommand& order = rAt(side, pos);
            // Stopping here relies on the ring's steps never going down; an earlier step behind a
            // later one would not be sent.
            if (order.nTick > toTick) {
                break;
            }
            if (order.nTick >= fromTick && (sendableOnly == 0 || order.isSendableCommand())) {
                out[count++] = order;
            }
        }
    }
    const int32_t hash = g_pBtlSceneManager != nullptr ? static_cast<int32_t>(g_pBtlSceneManager->nGetHash()) : 0;
    out[count].Set(BTL_COMMAND_TRAILER, toTick, &hash, 1);
    return count;
}

void CBtlCommandQueue::EnqueueBtlCommandArray(int32_t /*tick*/, const CBtlCommand* orders, int32_t count, int32_t side)
{
    if (orders == nullptr || !bSide(side) || !isCreated() || !bOnlinePvP(0)) {
        return;
    }
    for (int32_t i = 0; i < count; ++i) {
        if (!orders[i].isSendableCommand() || !orders[i].isValidCommand(side, 1)) {
            continue;
        }
        // The orders keep the step they arrived with. When the ring is full the rest are dropped,
        // while those already added stay.
        CBtlCommand* slot = pcPush(side);
        if (slot == nullptr) {
            return;
        }
        *slot = orders[i];
    }
}

bool CBtlCommandQueue::bAllOnlineInstantCommand(int32_t side) const
{
    if (!bSide(side) || !isCreated()) {
        return true;
    }
    // Executed orders that the ring still holds count as well as waiting ones.
    for (uint64_t pos = ullOldest(side); pos < m_aullWrite[side]; ++pos) {
        if (rAt(side, pos).eCommand != BTL_COMMAND_SINGLE_COMBAT_DONE) {
            return false;
        }
    }
    return true;
}

uint32_t CBtlCommandQueue::nGetHash(int32_t tick) const
{
    uint32_t hash = 0;
    for (int32_t side = 0; side < 2 && isCreated(); ++side) {
        // Evicted orders count whatever tick is; they were all read before their slots were
        // reused.
        uint32_t sum = m_auiEvictedHash[side];
        for (uint64_t pos = ullOldest(side); pos < m_aullWrite[side]; ++pos) {
            const CBtlCommand& order = rAt(side, pos);
            if (order.nTick > tick) {
                break;
            }
            sum += order.nGetHash();
        }
        // The weights tell the sides apart: sums of 5 and 7 give 5 + 14 = 19, swapped they give 7
        // + 10 = 17. Unsigned wrapping keeps an overflow well defined.
        hash += sum * static_cast<uint32_t>(side + 1);
    }
    return hash;
}
