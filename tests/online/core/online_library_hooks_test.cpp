// The online core's hooks into the online library as they stand: the allocation function serves any
// power-of-two alignment over the engine's allocator and refuses another, its release takes what it
// gave and null; each event callback notes its event and answers 0.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "gamedata/stand_in_journal.h"
#include "online/core/online_library_hooks.h"
#include "online/core/online_manager.h"
#include "online/core/online_p2p.h"

namespace online_library_hooks_test {

TEST(OnlineLibraryHooks, AllocatesAlignedBlocksAndReleasesThem)
{
    for (uint32_t alignment : {1u, 4u, 16u, 32u, 64u, 4096u}) {
        for (uint32_t size : {1u, 33u, 32768u}) {
            void* block = COnlineManager::Memalign(alignment, size, "test", 0);
            ASSERT_NE(block, nullptr) << alignment << " " << size;
            EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % alignment, 0u);
            std::memset(block, 0xA5, size);
            COnlineManager::Free(block, "test", 0);
        }
    }
    EXPECT_EQ(COnlineManager::Memalign(24, 64, "test", 0), nullptr);
    COnlineManager::Free(nullptr, "test", 0);
}

TEST(OnlineLibraryHooks, CallbacksNoteTheirEventAndAnswerZero)
{
    g_StandInJournal.Clear();
    EXPECT_EQ(NuroDeviceCallback(3, static_cast<int>(0x805a0400u), nullptr), 0);
    EXPECT_EQ(NuroNetCallback(1, 0, nullptr), 0);
    EXPECT_EQ(NuroSessionCallback(7, 0, nullptr), 0);
    EXPECT_EQ(COnlineP2p::NuroP2pCallback(4, 0, nullptr), 0);
    EXPECT_EQ(COnlineManager::NuroNexCallback(NURO_NEX_EVENT_OPEN, 0, nullptr), 0);
    const int32_t device = g_StandInJournal.nFind("NuroDeviceCallback");
    ASSERT_GE(device, 0);
    EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(device))->anArg[0], 3);
    for (const char* name : {"NuroNetCallback", "NuroSessionCallback", "COnlineP2p::NuroP2pCallback",
                             "COnlineManager::NuroNexCallback"}) {
        EXPECT_EQ(g_StandInJournal.uiCountOf(name), 1u) << name;
    }
    g_StandInJournal.Clear();
}

}  // namespace online_library_hooks_test
