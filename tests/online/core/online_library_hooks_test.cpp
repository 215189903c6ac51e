// The online core's library callbacks with no object to hand their events to: the transport's,
// the session layer's while no session object exists, and the peer-to-peer layer's while no
// socket object holds any socket.
#include <gtest/gtest.h>

#include "gamedata/stand_in_journal.h"
#include "online/core/online_library_hooks.h"
#include "online/core/online_manager.h"
#include "online/core/online_p2p.h"

namespace online_library_hooks_test {

TEST(OnlineLibraryHooks, CallbacksWithoutTheirObjectsAnswerZero)
{
    COnlineManager::GetInstance()->Reset();
    ASSERT_EQ(COnlineManager::GetInstance()->pGetSession(), nullptr);
    g_StandInJournal.Clear();
    const int32_t slot = 1;
    EXPECT_EQ(NuroNetCallback(1, 0, nullptr), 0);
    for (int event = 0; event <= 16; ++event) {
        EXPECT_EQ(NuroSessionCallback(event, 0, &slot), 0) << event;
    }
    const NuroP2pEventData record{{1, 0}, 0};
    EXPECT_EQ(COnlineP2p::NuroP2pCallback(4, 0, &record), 0);
    g_StandInJournal.Clear();
}

}  // namespace online_library_hooks_test
