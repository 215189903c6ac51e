// The two dialogs no screen opens, over the sample realm: the force selection enables its decide
// button only while a force is chosen on the country map (a second press releases it, a city of no
// force cannot be pressed) and shows the chosen force's summary; the plain scenario list reads
// nothing, so it has no row, its decide button stays disabled and it can only be cancelled.
#include "startup/newgame/startup_side_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "newgame_screen_fixture.h"
#include "rules/realm_lookup.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/quor_button.h"

namespace startup_side_dialogs_test {

class StartupSideDialogsTest : public newgame_screen::NewGameScreenFixture {
protected:
    static SQuorDialogParam Param(ovra::IMemoryAllocator* allocator)
    {
        SQuorDialogParam param;
        param.pAllocator = allocator;
        param.rgRequest = CREGION(0, 0, 1024, 576);
        param.uiPriority = 0x50000;
        param.uiDialogId = 0x10000;
        return param;
    }
};

TEST_F(StartupSideDialogsTest, TheForceSelectionDecidesOnlyWithAChosenForce)
{
    LoadSampleRealm();
    CStartupForceSelectDialog dialog;
    SQuorDialogParam param = Param(&m_Heap);
    dialog.Initialize(param);
    dialog.m_dwButtonFlags = CQuorDialog::kDecide | CQuorDialog::kCancel;
    std::vector<bool> pushable;
    std::vector<int32_t> chosen;
    std::string name;
    auto press = [&](int32_t city) {
        CQuorButton* button = dialog.rGetMap().pcGetButton(city);
        ASSERT_NE(button, nullptr);
        if (button->isPushable()) {
            button->SetToggle(!button->isToggle());
            SEventRecord record{};
            record.nType = SEventRecord::kTypePush;
            record.uiId = button->uiGetId();
            dialog.rGetMap().EventHandle(record);
        }
        pushable.push_back(dialog.pcGetDecide() != nullptr && dialog.pcGetDecide()->isPushable());
        chosen.push_back(dialog.nGetChosenForce());
    };
    const int32_t result = Run("wait 30\n", [&] { return dialog.DoModal(nullptr); },
                               {{3, [&] {
                                     pushable.push_back(dialog.pcGetDecide() != nullptr && dialog.pcGetDecide()->isPushable());
                                     press(5);  // no force's city
                                     press(2);
                                     name = dialog.pszGetValue(0);
                                     press(2);
                                     press(3);
                                 }},
                                {5, [&] { dialog.EnterDecideButton(); }}});
    EXPECT_EQ(pushable, (std::vector<bool>{false, false, true, false, true}));
    EXPECT_EQ(chosen, (std::vector<int32_t>{-1, 1, -1, 2}));
    EXPECT_EQ(name, realm_lookup::pcValidForce(static_cast<EForce>(1))->strGetName());
    EXPECT_EQ(result, 1);
    EXPECT_EQ(dialog.nGetChosenForce(), 2);
}

TEST_F(StartupSideDialogsTest, ThePlainScenarioListHasNoRowAndCanOnlyBeCancelled)
{
    CStartupScenarioSelectDialog dialog;
    SQuorDialogParam param = Param(&m_Heap);
    dialog.Initialize(param);
    dialog.m_dwButtonFlags = CQuorDialog::kDecide | CQuorDialog::kCancel;
    bool pushable = true;
    const int32_t result = Run("wait 30\n", [&] { return dialog.DoModal(nullptr); },
                               {{3, [&] {
                                     pushable = dialog.pcGetDecide() != nullptr && dialog.pcGetDecide()->isPushable();
                                     dialog.EnterCancelButton();
                                 }}});
    EXPECT_FALSE(pushable);
    EXPECT_EQ(dialog.nGetCount(), -1);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(dialog.nGetChosenScenario(), -1);
}

}  // namespace startup_side_dialogs_test
