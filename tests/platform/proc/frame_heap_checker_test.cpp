// The address checker's view of the frame heaps: a byte past a block and a byte of a block after
// the heap was emptied are each reported. Skipped in the builds without the checker.
#include <gtest/gtest.h>

#include "platform/kernel/os_heap_checker.h"
#include "platform/proc/proc_memory.h"
#include "support/heap_checker_death.h"

namespace {

using heap_checker_death::ReadByte;
using heap_checker_death::WriteByte;

TEST(FrameHeapCheckerDeath, AWriteOnePastABlockAndAReadAfterTheHeapWasEmptiedAreReported)
{
    if (!plat::kHeapChecker) {
        GTEST_SKIP() << "built without the address checker";
    }
    heap_checker_death::ExpectEachReported({
        {"a write one past a block of the MEM1 heap",
         [] {
             auto* p = static_cast<uint8_t*>(MEMAllocFromFrmHeapEx(MEMGetBaseHeapHandle(MEM_BASE_HEAP_MEM1), 21, 4));
             WriteByte(p + 20, 1);
             WriteByte(p + 21, 1);
         }},
        {"a read after the MEM1 heap was emptied",
         [] {
             MEMHeapHandle heap = MEMGetBaseHeapHandle(MEM_BASE_HEAP_MEM1);
             auto* p = static_cast<uint8_t*>(MEMAllocFromFrmHeapEx(heap, 64, 4));
             MEMFreeToFrmHeap(heap, MEM_FRM_HEAP_FREE_ALL);
             (void)ReadByte(p);
         }},
        {"a read after the foreground heap was reset",
         [] {
             auto* p = static_cast<uint8_t*>(
                 MEMAllocFromFrmHeapEx(MEMGetBaseHeapHandle(MEM_BASE_HEAP_FOREGROUND), 64, 4));
             plat::ProcForegroundHeapReset();
             (void)ReadByte(p + 63);
         }},
    });
}

}  // namespace
