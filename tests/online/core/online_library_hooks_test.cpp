// The online core's session callback as it stands: it notes its event and answers 0.
#include <gtest/gtest.h>

#include "gamedata/stand_in_journal.h"
#include "online/core/online_library_hooks.h"

namespace online_library_hooks_test {

TEST(OnlineLibraryHooks, CallbacksNoteTheirEventAndAnswerZero)
{
    g_StandInJournal.Clear();
    EXPECT_EQ(NuroNetCallback(1, 0, nullptr), 0);
    EXPECT_EQ(NuroSessionCallback(7, 0, nullptr), 0);
    EXPECT_EQ(g_StandInJournal.uiCountOf("NuroSessionCallback"), 1u);
    g_StandInJournal.Clear();
}

}  // namespace online_library_hooks_test
