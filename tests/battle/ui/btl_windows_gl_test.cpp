// The battle's windows on the gl backend, their pictures id-coded (each part's colour names it) at
// sizes a person can make out: the battle screen with the player's command bar, the mini-map window,
// the overall-information window and the unit focus window of an enemy unit; the function menu; the
// delegation dialog of the player's first army. Each against its golden.
#include <gtest/gtest.h>

#include <map>

#include "battle/ui/btl_battle_menus.h"
#include "battle/ui/btl_unit_focus_window.h"

#include "battle/ui/battle_windows_gl_fixture.h"

namespace btl_windows_gl_test {

// A part of each group the windows show that the sample content does not hold; the groups are made
// id-coded in memory.
constexpr int32_t kWindowParts[] = {715,  1195, 616,  2658, 5662, 5658, 2535, 5055, 2508, 2479, 2681, 2701, 2810,
                                    2919, 2937, 5040, 4620, 4629, 2451, 2394, 2325, 2482, 1582, 577,
                                    555,  667,  676,  685,  787,  3044};

// The windows' pictures at their sizes: frame pieces 8 x 8, labels, status icons, skills, tactic name
// and description, mode and arms, the overall window's strip and gauges, the mini-map's dots, the
// dialog's row plates, heading plate, cursor frame and background.
content_builder::SIdCodedPartSize PartSize(int32_t part)
{
    static const std::map<int32_t, content_builder::SIdCodedPartSize> kSizes = {
        {2658, {28, 16}}, {2659, {28, 16}}, {2660, {28, 16}}, {2661, {28, 16}}, {2662, {28, 16}},
        {2663, {28, 16}}, {5662, {28, 16}}, {5659, {28, 16}}, {2664, {56, 16}}, {2665, {32, 16}},
        {5658, {28, 16}}, {5661, {28, 16}}, {2535, {20, 16}}, {2545, {20, 16}}, {2549, {20, 16}},
        {2551, {20, 16}}, {2547, {20, 16}}, {5055, {20, 16}}, {2508, {20, 16}}, {2479, {20, 16}},
        {2538, {20, 16}}, {2937, {28, 16}}, {2938, {28, 16}}, {2939, {28, 16}}, {2940, {28, 16}},
        {4629, {16, 112}}, {4630, {16, 112}}, {4631, {16, 112}}, {2451, {8, 12}}, {2453, {8, 12}},
        {2394, {40, 24}}, {2393, {40, 24}}, {2395, {40, 24}}, {2325, {12, 12}}, {2326, {6, 6}},
        {555, {40, 36}},  {556, {20, 36}},  {557, {30, 36}},  {558, {20, 36}},  {559, {20, 36}},
        {685, {12, 30}},  {686, {8, 30}},   {687, {12, 30}},  {787, {12, 36}},  {788, {8, 36}},
        {789, {12, 36}},  {3044, {16, 16}},
    };
    const auto found = kSizes.find(part);
    if (found != kSizes.end()) {
        return found->second;
    }
    if (part >= 2681 && part <= 2700) {
        return {36, 16};
    }
    if (part >= 2701 && part < 2810) {
        return {76, 16};
    }
    if (part >= 2810 && part < 2919) {
        return {168, 32};
    }
    if (part >= 2919 && part < 2937) {
        return {42, 16};
    }
    return {8, 8};
}

class BtlWindowsGl : public battle_windows_gl::CBattleWindowsGl {
protected:
    void SetUp() override
    {
        CBattleWindowsGl::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        for (const int32_t part : kWindowParts) {
            MakeIdCodedGroup(part, &PartSize);
            ASSERT_FALSE(HasFatalFailure());
        }
    }
};

// The battle screen at the start, its windows shown: the bar, the overall-information window, the
// mini-map window, and the focus window of the enemy's unit at (600, 200).
TEST_F(BtlWindowsGl, TheBattleScreensWindows)
{
    m_Battle.Build(3);
    ASSERT_FALSE(HasFatalFailure());
    CBtlSceneManager& scene = m_Battle.Scene();
    scene.SetVisibleAllUI(1);
    scene.rGetMoveWindowManager().SetFocusWindow(&scene.rGetCommandWindow(0));
    scene.rGetCommandWindow(0).Update(0u);
    scene.rGetTotalInfoWindow().Update();
    scene.rGetMiniMapWindow().Update();
    CNPOINT at(600, 200);
    scene.rGetUnitFocusWindow().Update(&m_Battle.Unit(16), at, 0);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_BAR_GOLDEN_DIR, "battle_windows", Frame()));
}

// The function menu over the battle: six buttons, the separator above the last.
TEST_F(BtlWindowsGl, TheFunctionMenu)
{
    m_Battle.Build(3);
    ASSERT_FALSE(HasFatalFailure());
    CBtlKinouWin menu;
    SBtlKinouWinParam param;
    param.pAllocator = m_Surfaces.pGet();
    menu.Initialize(param);
    menu.Open();
    for (int32_t i = 0; i < CBtlKinouWin::BUTTON_NUM; ++i) {
        EXPECT_NE(menu.pcGetButton(i), nullptr) << i;
    }
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_BAR_GOLDEN_DIR, "function_menu", Frame()));
    menu.Close();
}

// The delegation dialog of the player's first army: the main army's caption and four rows, tactic
// invocation automatic and the rest manual.
TEST_F(BtlWindowsGl, TheDelegationDialog)
{
    m_Battle.Build(3);
    ASSERT_FALSE(HasFatalFailure());
    CBtlSceneManager& scene = m_Battle.Scene();
    scene.rGetCommandWindow(0).SetCurrentGunzei(0);
    for (int32_t kind = 0; kind < CBtlSceneManager::kIninKindNum; ++kind) {
        scene.SetIninFlag(0, kind, kind == 1 ? 0 : 1);
    }
    scene.DoTrustDialog();
    ASSERT_EQ(CBtlIninMenu::rGetMenu().isOpen(), 1);
    // A second of frames: the dialog has faded in.
    for (int32_t i = 0; i < 60; ++i) {
        CBtlIninMenu::rGetMenu().Update();
        Frame();
    }
    ASSERT_EQ(CBtlIninMenu::rGetMenu().isOpen(), 1);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_BAR_GOLDEN_DIR, "delegation_dialog", Frame()));
    CBtlIninMenu::rGetMenu().Destroy();
}

}  // namespace btl_windows_gl_test
