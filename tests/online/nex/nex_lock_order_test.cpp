// The adapter's lock order: context mutex, then dispatch mutex, then one queue mutex innermost. A
// thread may take a lock above every lock it holds, or one it holds already; a lock released lets
// the outer ones be taken again.
#include "online/nex/nex_lock_order.h"

#include <gtest/gtest.h>

namespace nex_lock_order_test {

using Nuro::NexLockLevel;

TEST(NexLockOrder, AllowsOnlyInwardLocks)
{
    plat::SMutex context{};
    plat::SMutex dispatch{};
    plat::SMutex queue{};
    plat::SMutex otherQueue{};
    EXPECT_TRUE(Nuro::bNexLockOrderAllows(&queue, NexLockLevel::Queue));
    Nuro::NexLockOrderNoteLocked(&context, NexLockLevel::Context);
    Nuro::NexLockOrderNoteLocked(&dispatch, NexLockLevel::Dispatch);
    EXPECT_TRUE(Nuro::bNexLockOrderAllows(&queue, NexLockLevel::Queue));
    EXPECT_TRUE(Nuro::bNexLockOrderAllows(&context, NexLockLevel::Context)) << "a lock held already";
    Nuro::NexLockOrderNoteLocked(&queue, NexLockLevel::Queue);
    struct SCase {
        plat::SMutex* mutex;
        NexLockLevel level;
        bool allowed;
    };
    plat::SMutex newContext{};
    for (const SCase& c : {SCase{&newContext, NexLockLevel::Context, false},
                           SCase{&otherQueue, NexLockLevel::Queue, false},
                           SCase{&queue, NexLockLevel::Queue, true}}) {
        EXPECT_EQ(Nuro::bNexLockOrderAllows(c.mutex, c.level), c.allowed) << static_cast<int>(c.level);
    }
    Nuro::NexLockOrderNoteUnlocked(&queue);
    EXPECT_TRUE(Nuro::bNexLockOrderAllows(&otherQueue, NexLockLevel::Queue));
    Nuro::NexLockOrderNoteUnlocked(&dispatch);
    Nuro::NexLockOrderNoteUnlocked(&context);
    EXPECT_TRUE(Nuro::bNexLockOrderAllows(&newContext, NexLockLevel::Context));
}

}  // namespace nex_lock_order_test
