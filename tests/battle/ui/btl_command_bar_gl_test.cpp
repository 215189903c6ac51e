// The player's command bar on the gl backend over the sample content's battle pictures: a battle
// whose player commands one army of six units with their tactics, the bar as the scene sets it up (its
// UI-part groups loaded from their archives, the digit sheets the battle loads, the portrait cache),
// pictured at the start and after one unit routed against their goldens; the start also over the
// player's UI parts.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/ui/btl_command_window.h"

#include "battle/ui/battle_windows_gl_fixture.h"

namespace btl_command_bar_gl_test {

// The tactics of the six units: their names come from the sheet's cells, their costs 1 to 6.
const std::vector<int32_t> kTactics = {1, 5, 37, 40, 70, 100};

class BtlCommandBarGl : public battle_windows_gl::CBattleWindowsGl {
protected:
    // The bar of one army of six at the battle's start, as the battle shows its UI, against golden.
    void ExpectTheStartOfSix(const char* golden)
    {
        m_Battle.Build(6, kTactics);
        ASSERT_FALSE(HasFatalFailure());
        m_Battle.Scene().SetVisibleAllUI(1);
        m_Battle.Scene().UpdateUI();
        EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_BAR_GOLDEN_DIR, golden, BarPicture()));
    }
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

// The bar with its six face buttons (faces, plates, arms frames, troop numbers, tactic names and costs)
// at the battle's start, as the battle shows its UI.
TEST_F(BtlCommandBarGl, TheBarOfOneArmyOfSix) { ExpectTheStartOfSix("command_bar_start"); }

// Once the third unit routs, its face is shaded whole, its number turns to its endurance and, no longer
// commandable, its face button moves to the right end of the bar behind the five that still stand.
TEST_F(BtlCommandBarGl, TheBarAfterOneUnitRouted)
{
    m_Battle.Build(6, kTactics);
    ASSERT_FALSE(HasFatalFailure());
    m_Battle.Tune(208, 3000);
    CBtlSceneManager& scene = m_Battle.Scene();
    scene.SetVisibleAllUI(1);
    scene.UpdateUI();
    CUnitFormation& routed = m_Battle.Unit(2);
    routed.SetHeiryoku(0);
    routed.SetOfficerEndurance(400);
    routed.SetState(CUnitFormation::kUnitRouted);
    scene.UpdateUI();
    CBtlCommandWindow& bar = scene.rGetCommandWindow(0);
    EXPECT_EQ(bar.rGetButtonData(0, 2).nPos, 5);
    EXPECT_TRUE(bar.rGetKaoButton(0, 2).rGetShade().isVisible());
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_BAR_GOLDEN_DIR, "command_bar_routed", BarPicture()));
}

// The same bar over the player's UI parts: the frames, plates and the plan button's label drawn for a
// person.
class BtlCommandBarPlayerGl : public BtlCommandBarGl {
protected:
    BtlCommandBarPlayerGl() { m_eLook = content_builder::EPartLook::PLAYER; }
};

TEST_F(BtlCommandBarPlayerGl, TheBarOfOneArmyOfSixAsThePlayerSeesIt) { ExpectTheStartOfSix("command_bar_player"); }

// The plan the player's army carries into the battle is named over the plan button's label, lettered
// from its row of the name sheet (plan 12, an ambush) in the group the program keeps loaded from its
// start-up.
TEST_F(BtlCommandBarPlayerGl, ThePlanButtonNamesThePlanTheArmyCarries)
{
    constexpr EG1T kResidentGroup = static_cast<EG1T>(279);
    ASSERT_TRUE(pGetPartsMgr()->Load(kResidentGroup, -1, nullptr));
    m_Battle.Build(6, kTactics);
    ASSERT_FALSE(HasFatalFailure());
    CBtlSceneManager& scene = m_Battle.Scene();
    scene.SetVisibleAllUI(1);
    CBtlCommandWindow& bar = scene.rGetCommandWindow(0);
    bar.SetHisakuButtonSurface(static_cast<EHisaku>(12));
    scene.UpdateUI();
    const CQuorSprite& name = bar.rGetPlanName();
    EXPECT_NE(name.pGetSurface(), nullptr);
    EXPECT_EQ(name.rcGetSrcRegion().height, 24);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_BAR_GOLDEN_DIR, "command_bar_player_plan", BarPicture()));
    m_Battle.Scene().Destroy();
    pGetPartsMgr()->UnLoad(kResidentGroup, -1, nullptr);
}

// The battle loads the digit sheets of its numbers when no screen before it did and gives them back at
// its end; sheets loaded already serve it and outlive it.
TEST_F(BtlCommandBarGl, TheBattleLoadsTheDigitSheetsItFindsMissing)
{
    ASSERT_FALSE(m_Numbers.isInitialized());
    m_Battle.Build(1);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(m_Numbers.isInitialized());
    m_Battle.Scene().Destroy();
    EXPECT_FALSE(m_Numbers.isInitialized());
    ASSERT_TRUE(m_Numbers.bInitialize(m_Surfaces.pGet()));
    m_Battle.Build(1);
    ASSERT_FALSE(HasFatalFailure());
    m_Battle.Scene().Destroy();
    EXPECT_TRUE(m_Numbers.isInitialized());
}

}  // namespace btl_command_bar_gl_test
