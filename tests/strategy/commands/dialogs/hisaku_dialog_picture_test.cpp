// The secret-plan selection dialog as the player sees it at the battle council, through the gl
// backend: three plan cards (frame, picture and name plate composed by the plan card function) over
// the dialog's background, the first selected.
#include <gtest/gtest.h>

#include <vector>

#include "command_dialog_fixture.h"
#include "strategy/ai/hisaku_points_support.h"
#include "strategy/commands/strategy_hisaku_cmd_dialog.h"

namespace hisaku_dialog_picture_test {

using namespace ai_realm_fixture::realm;
using command_dialog_fixture::CCommandDialogTest;

// The gl screen with the dialog's groups: the command frame's buttons, the cards' frame and cursor
// from the sample, and the plan pictures (parts 5,353 on, one 24 x 32 id-coded picture each) and the
// background (parts 640 to 648) as archives of the test's own.
// In the player's look the parts are the player's, and the plan pictures the sample's own group 304.
class CHisakuGlScreen : public widget_gl_fixture::WidgetGlFixture {
public:
    explicit CHisakuGlScreen(content_builder::EPartLook look = content_builder::EPartLook::ID_CODED) { m_eLook = look; }
    void TestBody() override {}
    void Start() {
        WidgetGlFixture::SetUp();
        const std::vector<content_builder::SIdCodedPartSize> pictures(60, {24, 32});
        const std::vector<content_builder::SIdCodedPartSize> nine(9, {8, 8});
        // The id-coded cards are the test's own small pictures; the player's are the sample's group.
        std::vector<widget_gl_fixture::SOwnGroup> own = {{65, 1853, 640, 648, nine},
                                                         {68, 382, 667, 675, nine},
                                                         {69, 383, 676, 684, nine},
                                                         {70, 384, 685, 687, {{12, 30}, {8, 30}, {12, 30}}},
                                                         {237, 385, 787, 789, {{12, 36}, {8, 36}, {12, 36}}}};
        if (m_eLook == content_builder::EPartLook::PLAYER) {
            StartScreenWithFaces({53, 79, 83, 276, 304}, own);
        } else {
            own.insert(own.begin(), {304, 1852, 5353, 5412, pictures});
            StartScreenWithFaces({53, 79, 83, 276}, own);
        }
    }
    void Stop() { WidgetGlFixture::TearDown(); }
    ovra::IMemoryAllocator* pHeap() { return &m_Heap; }
    plat::SGx2Frame Picture() {
        Frame();
        return HalfSize(Frame());
    }
};

class HisakuDialogPictureTest : public CCommandDialogTest {};

TEST_F(HisakuDialogPictureTest, TheCouncilsThreePlans) {
    for (const int32_t plan : {11, 12, 13}) {
        hisaku_points_support::PutPlan(plan, HISAKU_TYPE_BATTLE, 30 + plan);
    }
    hisaku_points_support::SetForcePlans(kPlayer, {11, 12, 13});
    CHisakuGlScreen screen;
    screen.Start();
    {
        CHisakuCmdDialog dialog(CREGION(0, 0, 1024, 576), screen.pHeap());
        dialog.SetDlgType(CHisakuCmdDialog::HISAKU_DLG_COUNCIL);
        dialog.SetForce(pcForce(kPlayer), 1, 0);
        dialog.SetDefaultHisaku(static_cast<EHisaku>(11));
        ASSERT_TRUE(dialog.bAddToManager());
        dialog.Open();
        EXPECT_EQ(dialog.nGetPictured(), 3);
        EXPECT_TRUE(picture_golden::MatchesGolden("hisaku_dialog", screen.Picture()));
        dialog.Close();
        dialog.bRemoveFromManager();
    }
    screen.Stop();
}

// The same council in the player's pictures: the cards show their plans' scenes (a fort on fire, a
// flood through a broken dyke, boulders falling on a pass) inside the painted frames.
class HisakuDialogPlayerPictureTest : public CCommandDialogTest {};

TEST_F(HisakuDialogPlayerPictureTest, TheCouncilsThreePlansAsThePlayerSeesThem) {
    for (const int32_t plan : {1, 7, 18}) {
        hisaku_points_support::PutPlan(plan, HISAKU_TYPE_BATTLE, 30 + plan);
    }
    hisaku_points_support::SetForcePlans(kPlayer, {1, 7, 18});
    CHisakuGlScreen screen(content_builder::EPartLook::PLAYER);
    screen.Start();
    {
        CHisakuCmdDialog dialog(CREGION(0, 0, 1024, 576), screen.pHeap());
        dialog.SetDlgType(CHisakuCmdDialog::HISAKU_DLG_COUNCIL);
        dialog.SetForce(pcForce(kPlayer), 1, 0);
        dialog.SetDefaultHisaku(static_cast<EHisaku>(1));
        ASSERT_TRUE(dialog.bAddToManager());
        dialog.Open();
        EXPECT_EQ(dialog.nGetPictured(), 3);
        EXPECT_TRUE(picture_golden::MatchesGolden("hisaku_dialog_player", screen.Picture()));
        dialog.Close();
        dialog.bRemoveFromManager();
    }
    screen.Stop();
}

}  // namespace hisaku_dialog_picture_test
