// The connection animation's shown flag over nested and stray opens and closes, and its frame
// update, which acts (and is recorded) only while the indicator is shown.
#include <gtest/gtest.h>

#include <iterator>

#include "gamedata/stand_in_journal.h"
#include "online/scenes/connect_anime.h"

namespace {

TEST(ConnectAnimeTest, ShownFromTheFirstOpenUntilTheOpensAreClosed) {
    enum EOp { kOpen, kClose };
    struct SStep {
        EOp eOp;
        bool bShown;  // expected after the step
    };
    // Nested opens keep one indicator; a close without an open drives the count below 0, and the
    // next open, bringing it back to 0, shows the indicator again. The table ends closed at 0.
    const SStep steps[] = {
        {kOpen, true}, {kOpen, true}, {kClose, true}, {kClose, false},
        {kClose, false}, {kOpen, true}, {kOpen, true}, {kClose, false},
    };
    g_StandInJournal.Clear();
    ASSERT_FALSE(bOpenConnectAnime());
    const uint32_t updatesBefore = uiGetConnectAnimeUpdateCount();
    uint32_t shownFrames = 0;
    for (size_t i = 0; i < std::size(steps); ++i) {
        if (steps[i].eOp == kOpen) {
            OpenConnectAnime();
        } else {
            CloseConnectAnime();
        }
        UpdateConnectAnime(0);
        EXPECT_EQ(bOpenConnectAnime(), steps[i].bShown) << "step " << i;
        shownFrames += steps[i].bShown ? 1 : 0;
    }
    EXPECT_EQ(uiGetConnectAnimeUpdateCount() - updatesBefore, std::size(steps));
    EXPECT_EQ(g_StandInJournal.uiCountOf("UpdateConnectAnime"), shownFrames);
    g_StandInJournal.Clear();
}

}  // namespace
