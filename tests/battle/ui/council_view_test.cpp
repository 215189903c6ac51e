// The council views' combo marker: of every 60 frames it shows for the last 16, from the 44th on, and
// the cycle starts again; over those 16 it rises out of its foot and sinks again.
#include "battle/ui/council_person_view.h"

#include <gtest/gtest.h>

namespace council_view_test {

TEST(CouncilViewTest, TheComboMarkerShowsSixteenFramesOfSixty) {
    int32_t counter = 0;
    int32_t shown = 0;
    int32_t firstShown = -1;
    for (int32_t frame = 1; frame <= 120; ++frame) {
        if (council_view::bStepComboCounter(counter)) {
            ++shown;
            if (firstShown < 0) {
                firstShown = frame;
            }
        }
        EXPECT_EQ(counter, frame % 60);
    }
    EXPECT_EQ(shown, 32);
    EXPECT_EQ(firstShown, 44);
}

// Frame k of the shown marker: where it stands, the part of its picture it shows and its size. Rising
// it shows the picture's foot, capped at 112 or 114 rows (officers) or 60 (strategists); sinking, the
// picture's top, down to nothing.
TEST(CouncilViewTest, TheComboMarkerRisesAndSinks) {
    struct SCase {
        int32_t k;
        CNPOINT picture;
        bool officer;
        CNPOINT at;
        CREGION from;
        CNPOINT size;
    };
    const SCase cases[] = {
        {0, {90, 112}, true, {3, 3}, {0, 112, 90, 0}, {90, 0}},
        {4, {90, 112}, true, {3, 3}, {0, 56, 90, 56}, {90, 56}},
        {6, {90, 160}, true, {3, 3}, {0, 40, 90, 112}, {90, 112}},
        {7, {90, 160}, true, {3, 3}, {0, 20, 90, 114}, {90, 114}},
        {8, {90, 112}, true, {3, -1}, {0, 0, 90, 78}, {90, 78}},
        {9, {90, 112}, true, {3, 13}, {0, 0, 90, 63}, {90, 63}},
        {12, {90, 112}, true, {3, 50}, {0, 0, 90, 22}, {90, 22}},
        {13, {90, 112}, true, {3, 69}, {0, 0, 90, 8}, {90, 8}},
        {15, {90, 112}, true, {3, 92}, {0, 0, 90, 0}, {90, 0}},
        {4, {48, 60}, false, {3, 3}, {0, 30, 48, 30}, {48, 30}},
        {7, {48, 80}, false, {3, 3}, {0, 10, 48, 60}, {48, 60}},
        {8, {48, 60}, false, {3, 3}, {0, 0, 48, 38}, {48, 38}},
        {10, {48, 60}, false, {3, 18}, {0, 0, 48, 23}, {48, 23}},
        {14, {48, 60}, false, {3, 48}, {0, 0, 48, 0}, {48, 0}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.k);
        const council_view::SComboFrame f = council_view::ComboFrame(c.k, c.picture, c.officer);
        EXPECT_EQ(f.at.x, c.at.x);
        EXPECT_EQ(f.at.y, c.at.y);
        EXPECT_EQ(f.from.x, c.from.x);
        EXPECT_EQ(f.from.y, c.from.y);
        EXPECT_EQ(f.from.width, c.from.width);
        EXPECT_EQ(f.from.height, c.from.height);
        EXPECT_EQ(f.size.x, c.size.x);
        EXPECT_EQ(f.size.y, c.size.y);
    }
}

}  // namespace council_view_test
