// The online core's session and peer-to-peer callbacks as they stand: each notes its event and
// answers 0.
#include <gtest/gtest.h>

#include "gamedata/stand_in_journal.h"
#include "online/core/online_library_hooks.h"
#include "online/core/online_p2p.h"

namespace online_library_hooks_test {

TEST(OnlineLibraryHooks, CallbacksNoteTheirEventAndAnswerZero)
{
    g_StandInJournal.Clear();
    EXPECT_EQ(NuroNetCallback(1, 0, nullptr), 0);
    EXPECT_EQ(NuroSessionCallback(7, 0, nullptr), 0);
    EXPECT_EQ(COnlineP2p::NuroP2pCallback(4, 0, nullptr), 0);
    for (const char* name : {"NuroSessionCallback", "COnlineP2p::NuroP2pCallback"}) {
        EXPECT_EQ(g_StandInJournal.uiCountOf(name), 1u) << name;
    }
    g_StandInJournal.Clear();
}

}  // namespace online_library_hooks_test
