// The talent facility's dialog as the player sees it, through the gl backend in the player's look: the
// list guide lettered once, by the key guide, with the list button a bare pointer target over it, and
// the policy pane's texts clear of its divider.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "command_dialog_fixture.h"
#include "strategy/commands/dialogs/haizoku_seizou_cmd_dialog.h"
#include "strategy/commands/dialogs/haizoku_zinzai_cmd_dialog.h"
#include "support/screen/row_dividers.h"
#include "ui/lists/image_list_kinds.h"
#include "ui/widgets/nar_button.h"

namespace zinzai_dialog_picture_test {

using namespace ai_realm_fixture::realm;
using command_dialog_fixture::CCommandDialogTest;

constexpr int32_t kTalentSlot = 4;
constexpr int32_t kTalentKind = 6;

class ZinzaiDialogPictureTest : public CCommandDialogTest {};

// A facility dialog over the facility, initialised with param.
template <class TDialog>
std::unique_ptr<CQuorDialog> pNewFacilityDialog(SQuorDialogParam& param, EHouse house) {
    auto dialog = std::make_unique<TDialog>();
    dialog->Initialize(param);
    dialog->SetHouse(house);
    return dialog;
}

// The list guide lettered once, by the key guide; the policy pane's name and, after the divider, what
// the policy does, neither touching the divider's stroke.
TEST_F(ZinzaiDialogPictureTest, TheListGuideStandsOnceAndThePolicyClearOfItsDivider) {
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
        const CParamView2* pane = dialog.pcGetPane(1);
        ASSERT_NE(pane, nullptr);
        ASSERT_TRUE(pane->isSeparated(0));
        EXPECT_EQ(row_dividers::TextsTouchingDividers(*pane), std::vector<std::string>{});
        EXPECT_TRUE(picture_golden::MatchesGolden("zinzai_dialog_player", screen.Picture()));
        dialog.Close();
        dialog.bRemoveFromManager();
    }
    screen.Stop();
}

// The production and talent dialogs with nine candidates and no current worker: the candidates' panel
// stays inside the dialog, its right edge before the dialog's, and the worker's card its empty frame.
TEST_F(ZinzaiDialogPictureTest, NineCandidatesStayInsideTheDialog) {
    constexpr int32_t kWorkshopSlot = 3;
    constexpr int32_t kWorkshopKind = 3;
    Slots(0, kTalentSlot + 1);
    PutHouse(0, kWorkshopSlot, kWorkshopKind, 1);
    PutHouse(0, kTalentSlot, kTalentKind, 1);
    for (int32_t p = 60; p < 69; ++p) {
        Officer(p, kPlayerDistrict, 0).Abilities(40 + p % 7, 50, 60, 70);
    }
    Rebuild();
    struct SCase {
        const char* pszName;
        int32_t nHeight;
        int32_t nDecideY;
        int32_t nCaption;
        const char* pszGolden;
        int32_t nSlot;
        std::unique_ptr<CQuorDialog> (*make)(SQuorDialogParam&, EHouse);
    };
    const SCase cases[] = {
        {"production", 418, 355, 0, "seizou_nine_player", kWorkshopSlot, &pNewFacilityDialog<CHaizokuSeizouCmdDialog>},
        {"talent", 436, 373, 1, "zinzai_nine_player", kTalentSlot, &pNewFacilityDialog<CHaizokuZinzaiCmdDialog>},
    };
    command_dialog_fixture::CPlayerGlScreen screen;
    screen.Start();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        SQuorDialogParam param = command_dialog_fixture::MakeParam(screen.pHeap(), c.nHeight, c.nDecideY, c.nCaption);
        std::unique_ptr<CQuorDialog> dialog = c.make(param, pcHouse(0, c.nSlot)->eGetNumber());
        dialog->m_dwButtonFlags |= CQuorDialog::kDecide | CQuorDialog::kCancel;
        ASSERT_TRUE(dialog->bAddToManager());
        dialog->Open();
        const auto* production = dynamic_cast<const CHaizokuSeizouCmdDialog*>(dialog.get());
        const auto* talent = dynamic_cast<const CHaizokuZinzaiCmdDialog*>(dialog.get());
        const CImageListCtrl* list = production != nullptr ? production->pcGetImageList()
                                                           : (talent != nullptr ? talent->pcGetImageList() : nullptr);
        ASSERT_NE(list, nullptr);
        EXPECT_GE(list->uiGetCount(), 9u);
        const CREGION panel = command_dialog_fixture::rgOnScreen(*list);
        const CREGION& base = dialog->rcGetBaseRegion();
        EXPECT_GE(panel.x, base.x);
        EXPECT_LE(panel.x + panel.width, base.x + base.width)
            << "panel " << meeting_areas::strRegion(panel) << " in dialog " << meeting_areas::strRegion(base);
        // Nobody works at either facility: the current worker's card stands empty under its caption.
        const CImageSprite* card = production != nullptr ? production->pcGetWorkerCard()
                                                         : (talent != nullptr ? talent->pcGetWorkerCard() : nullptr);
        ASSERT_NE(card, nullptr) << "the caption over no card";
        EXPECT_TRUE(card->isInManager());
        EXPECT_TRUE(picture_golden::MatchesGolden(c.pszGolden, screen.Picture()));
        dialog->Close();
        dialog->bRemoveFromManager();
    }
    screen.Stop();
}

}  // namespace zinzai_dialog_picture_test
