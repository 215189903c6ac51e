// The command dialogs' image lists stand in their dialog's view: the faces are drawn and every frame
// draw the frame of their row's state, so that a chosen officer keeps his frame when the focus moves on
// and the others keep their plain one (the summons, the movement and the reward dialogs, each driven by
// the pad as a player chooses: one face ticked, the focus moved to the next).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "command_dialog_fixture.h"
#include "rules/quorfunc_city_graph.h"
#include "strategy/commands/dialogs/houbi_cmd_dialog.h"
#include "strategy/commands/dialogs/idou_cmd_dialog.h"
#include "strategy/commands/dialogs/yobiyose_cmd_dialog.h"
#include "strategy/commands/strategy_houbi_cmd_ctrl.h"
#include "strategy/commands/strategy_idou_cmd_ctrl.h"
#include "strategy/commands/strategy_yobiyose_cmd_ctrl.h"
#include "ui/framework/window_system.h"
#include "ui/lists/image_list_kinds.h"

namespace officer_list_frames_test {

using namespace command_dialog_fixture;

struct SCase {
    const char* pszDialog;
    // The keys that bring the focus to the officers' list.
    const char* pszToList;
    std::function<void(ovra::IMemoryAllocator*)> fnOpen;
    std::function<const CImageListBase*()> fnList;
};

template <class TDialog>
const CImageListBase* pcModalPersonList() {
    const auto* dialog = dynamic_cast<const TDialog*>(g_WindowSystem.pGetModalView());
    return dialog != nullptr ? dialog->pcGetPersonList() : nullptr;
}

const SCase kCases[] = {
    {"summons", "",
     [](ovra::IMemoryAllocator* heap) { CStrategyYobiyoseCmdCtrl::DoCommand(heap, heap, static_cast<ECity>(0)); },
     pcModalPersonList<CYobiyoseCmdDialog>},
    {"movement", "press DOWN\nwait 2\n",
     [](ovra::IMemoryAllocator* heap) { CStrategyIdouCmdCtrl::DoCommand(heap, heap, static_cast<ECity>(0)); },
     pcModalPersonList<CIdouCmdDialog>},
    {"reward", "",
     [](ovra::IMemoryAllocator* heap) { CStrategyHoubiCmdCtrl::DoCommand(heap, heap, static_cast<ECity>(0)); },
     pcModalPersonList<CHoubiCmdDialog>},
};

class OfficerListFramesTest : public CCommandDialogTest {
protected:
    void SetUp() override {
        CCommandDialogTest::SetUp();
        quorfunc::CalcCityCostData();
    }
};

TEST_F(OfficerListFramesTest, AChosenFaceKeepsItsFrameWhenTheFocusMovesOn) {
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszDialog);
        m_Screen.Start(kDialogGroups);
        bool seen = false;
        std::vector<std::string> wrong;
        m_Screen.EveryFrame([&] {
            const CImageListBase* list = c.fnList();
            if (list == nullptr) {
                return;
            }
            int32_t chosen = 0;
            for (uint32_t row = 0; row < list->uiGetCount(); ++row) {
                chosen += list->IsSelect(row) ? 1 : 0;
            }
            // Once one face is ticked and the focus stands on the next one.
            const CImageListBtn* focused = list->pcGetFocusedButton();
            if (chosen == 1 && focused != nullptr && focused->pcGetRow() != nullptr &&
                !focused->pcGetRow()->isSelected()) {
                seen = true;
                wrong = WrongFaceFrames(*list);
            }
        });
        m_Screen.Play(std::string("wait 2\n") + c.pszToList + "press A\nwait 2\npress RIGHT\nwait 4\npress B\nwait 4\n",
                      [&] {
                          c.fnOpen(m_Screen.pHeap());
                          return 0;
                      });
        m_Screen.EveryFrame(nullptr);
        EXPECT_TRUE(seen) << "no face was ticked with the focus on the next\n" << m_Screen.strLog();
        EXPECT_EQ(wrong, std::vector<std::string>{});
        m_Screen.Stop();
    }
}

}  // namespace officer_list_frames_test
