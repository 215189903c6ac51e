// The talent facility's dialog as the player sees it, through the gl backend in the player's look: the
// list guide lettered once, by the key guide, with the list button a bare pointer target over it.
#include <gtest/gtest.h>

#include "command_dialog_fixture.h"
#include "strategy/commands/dialogs/haizoku_zinzai_cmd_dialog.h"
#include "ui/widgets/nar_button.h"

namespace zinzai_dialog_picture_test {

using namespace ai_realm_fixture::realm;
using command_dialog_fixture::CCommandDialogTest;

constexpr int32_t kTalentSlot = 4;
constexpr int32_t kTalentKind = 6;

class ZinzaiDialogPictureTest : public CCommandDialogTest {};

TEST_F(ZinzaiDialogPictureTest, TheListGuideStandsOnce) {
    Slots(0, kTalentSlot + 1);
    PutHouse(0, kTalentSlot, kTalentKind, 1);
    command_dialog_fixture::CPlayerGlScreen screen;
    screen.Start();
    {
        CHaizokuZinzaiCmdDialog dialog;
        SQuorDialogParam param = command_dialog_fixture::MakeParam(screen.pHeap(), 436, 373, 1);
        dialog.Initialize(param);
        dialog.SetHouse(pcHouse(0, kTalentSlot)->eGetNumber());
        dialog.m_dwButtonFlags |= CQuorDialog::kDecide | CQuorDialog::kCancel;
        ASSERT_TRUE(dialog.bAddToManager());
        dialog.Open();
        const CQuorStrNarButton* list = dialog.pcGetListButton();
        ASSERT_NE(list, nullptr);
        EXPECT_STREQ(list->pszGetString(), "") << "the key guide letters the list guide";
        for (int32_t state = 0; state < BTN_STATE_COUNT; ++state) {
            EXPECT_EQ(list->eGetStatePart(static_cast<EButtonState>(state)), CQuorStrButton::kNoPart) << state;
        }
        EXPECT_TRUE(picture_golden::MatchesGolden("zinzai_dialog_player", screen.Picture()));
        dialog.Close();
        dialog.bRemoveFromManager();
    }
    screen.Stop();
}

}  // namespace zinzai_dialog_picture_test
