// The corps-reorganisation dialog over the realm, its map pushes made as the map's city buttons make
// them: a session that moves city 7 to the sovereign's slot and back (decide off again), then gives
// away the corps' seat city 2 after question 11033 and decides, which merges the corps (a transcript
// golden); cancel after a change asks 11037 and commits nothing.
#include "strategy/commands/dialogs/hensei_cmd_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <utility>

#include "command_dialog_fixture.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "rules/quorfunc.h"
#include "support/text_golden.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/nar_button.h"

namespace hensei_dialog_test {

using namespace command_dialog_fixture;
using namespace ai_realm_fixture::realm;

class HenseiDialogTest : public CCommandDialogTest {
protected:
    static CHenseiCmdDialog* pcOpen() { return dynamic_cast<CHenseiCmdDialog*>(g_WindowSystem.pGetModalView()); }
    // City c pushed on the open dialog's map.
    void Push(int32_t c) {
        CHenseiCmdDialog* dialog = pcOpen();
        ASSERT_NE(dialog, nullptr);
        if (CQuorNarButton* button = dialog->rGetMap().pcGetButton(c); button != nullptr) {
            button->SetToggle(!button->isToggle());
        }
        SEventRecord record{SEventRecord::kTypePush, CMiddleMap::kButtonIdBase + static_cast<uint32_t>(c)};
        dialog->EventHandle(record);
        m_Screen.Note("push city " + std::to_string(c));
    }
    void NoteDialog() {
        const CHenseiCmdDialog* dialog = pcOpen();
        if (dialog == nullptr) {
            return;
        }
        const SDistHenseiData& data = dialog->rGetData();
        std::string line = "dialog: active " + std::to_string(data.nActiveSlot) + ", slots";
        for (int32_t c = 0; c < kCityNum; ++c) {
            line += " " + std::to_string(data.anCurrentSlot[c]);
        }
        line += ", districts";
        for (const EDistrict d : data.aeDistrict) {
            line += " " + std::to_string(d);
        }
        const CQuorStrNarButton* decide = dialog->pcGetDecide();
        line += std::string(", decide ") + (decide != nullptr && decide->isPushable() ? "on" : "off");
        if (line != m_strLast) {
            m_Screen.Note(line);
            m_strLast = line;
        }
    }
    void Run(const std::string& script) {
        m_Screen.EveryFrame([this] { NoteDialog(); });
        m_Screen.Play(script, [&] {
            CStrategyHenseiCmdCtrl::DoCommand(m_Screen.pHeap(), m_Screen.pHeap(), static_cast<ECity>(0));
            return 0;
        });
        m_Screen.EveryFrame(nullptr);
        m_Screen.Note("closed");
    }
    std::string m_strLast;
};

TEST_F(HenseiDialogTest, AReorganisationSessionMergesTheCorps) {
    m_Screen.Start(kDialogGroups);
    yes_no_script::PushAnswer(true);
    int32_t frame = 0;
    bool backOff = false;
    m_Screen.EveryFrame([&] {
        NoteDialog();
        ++frame;
        const CHenseiCmdDialog* dialog = pcOpen();
        if (dialog == nullptr) {
            return;
        }
        if (frame == 4) {
            Push(7);
        } else if (frame == 10) {
            Push(7);
        } else if (frame == 12) {
            backOff = !dialog->pcGetDecide()->isPushable();
        } else if (frame == 16) {
            Push(kFrontCity);
        }
    });
    // Frame 4: city 7 joins slot 0; R: slot 1; frame 10: city 7 back; L: slot 0; frame 16: the seat.
    m_Screen.Play("wait 6\npress R\nwait 6\npress L\nwait 6\npress X\nwait 4\n", [&] {
        CStrategyHenseiCmdCtrl::DoCommand(m_Screen.pHeap(), m_Screen.pHeap(), static_cast<ECity>(0));
        return 0;
    });
    m_Screen.EveryFrame(nullptr);
    m_Screen.Note("closed");
    EXPECT_TRUE(backOff);
    ASSERT_EQ(yes_no_script::uiGetQuestionCount(), 1u) << m_Screen.strLog();
    EXPECT_EQ(yes_no_script::pGetQuestion(0)->message.nMessage, 11033);
    ASSERT_EQ(g_CommitJournal.uiCountOf("CStrategyHenseiCmdCtrl::PostProcess"), 1u) << m_Screen.strLog();
    for (const int32_t c : {0, 1, 2, 7}) {
        EXPECT_EQ(pcCity(c)->eGetDistrict(), kPlayerDistrict) << c;
    }
    EXPECT_EQ(pcForce(kPlayer)->nGetManagingDistrictNum(), 1);
    m_Screen.Note(strJournal());
    m_Screen.Note("force 0: districts " + std::to_string(pcForce(kPlayer)->nGetManagingDistrictNum()) +
                  ", district 0 cities " + std::to_string(pcDistrict(kPlayerDistrict)->nGetManagingCityNum()));
    EXPECT_TRUE(text_golden::MatchesGolden(strGolden("corps_hensei"), m_Screen.strLog()));
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// Cancel without a change asks nothing; after a change it asks 11037 ("no" stays, "yes" leaves) and
// nothing is committed.
TEST_F(HenseiDialogTest, CancelAfterAChangeAsksFirst) {
    m_Screen.Start(kDialogGroups);
    Run("wait 3\npress B\nwait 3\n");
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 0u);
    yes_no_script::PushAnswer(false);
    yes_no_script::PushAnswer(true);
    int32_t frame = 0;
    m_Screen.EveryFrame([&] {
        if (++frame == 3 && pcOpen() != nullptr) {
            Push(7);
        }
    });
    m_Screen.Play("wait 4\npress B\nwait 3\npress B\nwait 3\n", [&] {
        CStrategyHenseiCmdCtrl::DoCommand(m_Screen.pHeap(), m_Screen.pHeap(), static_cast<ECity>(0));
        return 0;
    });
    m_Screen.EveryFrame(nullptr);
    ASSERT_EQ(yes_no_script::uiGetQuestionCount(), 2u) << m_Screen.strLog();
    EXPECT_EQ(yes_no_script::pGetQuestion(1)->message.nMessage, 11037);
    EXPECT_EQ(g_CommitJournal.uiGetCount(), 0u);
    EXPECT_EQ(pcCity(7)->eGetDistrict(), kPlayerAiDistrict);
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// The corps tabs push their own ids (0x804100 + slot, clear of the middle-map dialog's tab ids
// 0x800000 + tab): each changes the edited slot and leaves the map's view as it was.
TEST_F(HenseiDialogTest, EachCorpsTabChangesTheEditedSlotAndNoMapTab) {
    m_Screen.Start(kDialogGroups);
    int32_t frame = 0;
    std::vector<std::pair<int32_t, int32_t>> seen;  // (active slot, map view) after each push
    m_Screen.EveryFrame([&] {
        CHenseiCmdDialog* dialog = pcOpen();
        if (dialog == nullptr || ++frame % 3 != 0 || frame > 9) {
            return;
        }
        // Frames 3 and 9 push corps tab 1, frame 6 the map dialog's tab 0 (which a corps tab id of
        // 0x7FFFFF + slot would have been for slot 1), then corps tab 0 at frame 6 as well.
        if (frame == 6) {
            SEventRecord map{SEventRecord::kTypePush, CMiddleMapDialog::kTabIdBase};
            const int32_t active = dialog->rGetData().nActiveSlot;
            dialog->EventHandle(map);
            seen.emplace_back(dialog->rGetData().nActiveSlot - active, 0);
        }
        const int32_t slot = frame == 6 ? 0 : 1;
        SEventRecord record{SEventRecord::kTypePush, CHenseiCmdDialog::kTabIdBase + static_cast<uint32_t>(slot)};
        const int32_t view = dialog->nGetSubView();
        dialog->EventHandle(record);
        seen.emplace_back(dialog->rGetData().nActiveSlot, dialog->nGetSubView() - view);
    });
    m_Screen.Play("wait 12\npress B\nwait 4\n", [&] {
        CStrategyHenseiCmdCtrl::DoCommand(m_Screen.pHeap(), m_Screen.pHeap(), static_cast<ECity>(0));
        return 0;
    });
    m_Screen.EveryFrame(nullptr);
    const std::vector<std::pair<int32_t, int32_t>> expected = {{1, 0}, {0, 0}, {0, 0}, {1, 0}};
    EXPECT_EQ(seen, expected);
    EXPECT_GT(CHenseiCmdDialog::kTabIdBase, CMiddleMapDialog::kTabIdBase + 0xFF);
}

// The tab row of the player's corps as the dialog opens over the map: the frame around it and the
// switch-button base under its four tabs (the sovereign's district chosen, each with its colour chip;
// the player's force has two corps, so the last two tabs are blank and cannot be pushed), the L and R
// arrows beside it (half size).
TEST_F(HenseiDialogTest, TheTabRowPicture) {
    CCommandGlScreen screen;
    screen.StartWithMapParts();
    CREGION row;
    int32_t pushable = 0;
    int32_t sprites = 0;
    const plat::SGx2Frame picture = screen.SteppedPicture(
        8, 6,
        [&] { CStrategyHenseiCmdCtrl::DoCommand(screen.pHeap(), screen.pHeap(), static_cast<ECity>(0)); },
        [&] {
            const CHenseiCmdDialog* dialog = pcOpen();
            ASSERT_NE(dialog, nullptr);
            const CNPOINT first = dialog->pcGetTab(0)->ptGetAreaPosAbs();
            row = CREGION(first.x - 40, first.y - 14, 4 * dialog->pcGetTab(0)->rcGetArea().width + 80,
                          dialog->pcGetTab(0)->rcGetArea().height + 28);
            for (int32_t slot = 0; slot < CHenseiCmdDialog::kSlotNum; ++slot) {
                pushable += dialog->pcGetTab(slot)->isPushable() ? 1 : 0;
            }
            for (int32_t i = 0; i < CHenseiCmdDialog::kSpriteNum; ++i) {
                const CImageSprite* sprite = dialog->pcGetRowSprite(i);
                sprites += sprite != nullptr && sprite->isVisible() && sprite->isInManager() ? 1 : 0;
            }
        });
    EXPECT_EQ(pushable, 2);
    EXPECT_EQ(sprites, CHenseiCmdDialog::kSpriteNum);
    EXPECT_TRUE(picture_golden::MatchesGolden(
        "hensei_tab_row", picture_golden::CropAt(picture, static_cast<uint32_t>(row.x / 2),
                                                 static_cast<uint32_t>(row.y / 2), static_cast<uint32_t>(row.width / 2),
                                                 static_cast<uint32_t>(row.height / 2))));
    screen.Stop();
}

}  // namespace hensei_dialog_test
