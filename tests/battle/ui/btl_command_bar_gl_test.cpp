// The player's command bar on the gl backend over the sample content's battle pictures: a battle
// whose player commands one army of six units, the bar as the scene sets it up (its UI-part groups
// loaded from their archives, the digit sheets for the troops, the portrait cache), pictured at the
// start against its golden.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/ui/btl_command_window.h"

#include "battle/ui/battle_windows_gl_fixture.h"

namespace btl_command_bar_gl_test {

class BtlCommandBarGl : public battle_windows_gl::CBattleWindowsGl {
protected:
    // The bar's place on the screen: the lower left 640 x 240 pixels.
    plat::SGx2Frame BarPicture()
    {
        const plat::SGx2Frame frame = Frame();
        constexpr int32_t kX = 0;
        constexpr int32_t kY = 480;
        plat::SGx2Frame picture = {640, 240, std::vector<uint8_t>(640u * 240u * 4u)};
        for (int32_t y = 0; y < 240; ++y) {
            for (int32_t x = 0; x < 640; ++x) {
                const uint8_t* p = picture_golden::pcPixel(frame, static_cast<uint32_t>(kX + x),
                                                           static_cast<uint32_t>(kY + y));
                std::copy(p, p + 4, picture.Pixels.begin() + (static_cast<size_t>(y) * 640 + x) * 4);
            }
        }
        return picture;
    }
};

// The bar with its six face buttons (plates, arms frames and troop numbers) at the battle's start,
// once the opening has shown the battle's UI and the bar has been put in front of the movable windows.
TEST_F(BtlCommandBarGl, TheBarOfOneArmyOfSix)
{
    m_Battle.Build(6);
    ASSERT_FALSE(HasFatalFailure());
    m_Battle.Scene().SetVisibleAllUI(1);
    CBtlCommandWindow& bar = m_Battle.Scene().rGetCommandWindow(0);
    m_Battle.Scene().rGetMoveWindowManager().SetFocusWindow(&bar);
    bar.Update(0u);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_BAR_GOLDEN_DIR, "command_bar_start", BarPicture()));
}

}  // namespace btl_command_bar_gl_test
