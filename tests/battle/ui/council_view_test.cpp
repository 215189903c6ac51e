// The council views' combo marker: of every 60 frames it shows for the last 16, from the 44th on, and
// the cycle starts again.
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

}  // namespace council_view_test
