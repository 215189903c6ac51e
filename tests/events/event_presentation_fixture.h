// The realm of the event tests with the engine system beside it, whose allocator the event pictures
// and windows take their sprites and surfaces from; the stepped clock runs.
#pragma once

#include <gtest/gtest.h>

#include "core/system/cafe_system.h"
#include "core/system/system_test_support.h"
#include "event_realm_fixture.h"
#include "platform/kernel/os_heap.h"
#include "platform/kernel/os_time.h"

namespace event_test {

class EventPresentationTest : public EventRealmTest {
protected:
    static constexpr uint32_t kSystemBlockSize = 16u << 20;

    void SetUp() override {
        EventRealmTest::SetUp();
        m_pSystemBlock = plat::pHeapAllocAligned(kSystemBlockSize, 64);
        ASSERT_NE(m_pSystemBlock, nullptr);
        const ovra::S_PD_SYS_INIT_PARAMS params = systest::NoFileSystem();
        ASSERT_NE(ovra::CCafeSystem::CreateSystem(m_pSystemBlock, kSystemBlockSize, &params), nullptr);
    }
    void TearDown() override {
        systest::DropSystem();
        plat::HeapFree(m_pSystemBlock);
        EventRealmTest::TearDown();
    }
    // ms on the stepped clock.
    static void AdvanceMs(uint32_t ms) { plat::SteppedClockAdvance(OSMillisecondsToTicks(ms)); }
    // Frames of ms each after a first one until manager stands still (at most limit): the frames run.
    template <class TManager>
    static int32_t PlayUntilStill(TManager& manager, uint32_t ms, int32_t limit) {
        int32_t frames = 0;
        manager.Update();
        while (manager.IsMoving() && frames < limit) {
            AdvanceMs(ms);
            manager.Update();
            ++frames;
        }
        return frames;
    }

    void* m_pSystemBlock = nullptr;
};

}  // namespace event_test
