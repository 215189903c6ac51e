// The slider dialog run modally over scripted pad input: the value field follows the slider's steps,
// jumps and step changes, the L1 and R1 guides change their words as the value crosses the middle,
// the step guide shows the step in seven places; a cancel keeps the last value, the rr key decides
// only while the decide button can be pushed, and everything the dialog built is given back.
#include "ui/dialogs/slider_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/text_golden.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/dialogs/param_view2.h"
#include "ui/dialogs/slider_view.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "modal_script_fixture.h"

namespace slider_dialog_test {

// The words of the L1 and R1 guides, read back from the slider.
std::string Words(const CSliderView& slider)
{
    return std::string(slider.IsL1Min() ? "L1 minimum" : "L1 half") + ", " + (slider.IsR1Max() ? "R1 maximum" : "R1 half");
}

class CLoggedSliderDialog : public CSliderDialog {
public:
    std::function<void(const std::string&)> m_Log;
    void EventHandle(SEventRecord& record) override
    {
        const uint32_t before = m_dwValue;
        CSliderDialog::EventHandle(record);
        if (record.nType == SEventRecord::kTypePush && pcGetSlider() != nullptr && m_Log) {
            m_Log("value " + std::to_string(before) + " -> " + std::to_string(m_dwValue) + ", step " +
                  std::to_string(pcGetSlider()->dwGetBaseValue()) + ", " + Words(*pcGetSlider()));
        }
    }
};

class SliderDialogTest : public modal_script_fixture::ModalScriptFixture {
protected:
    void SetUp() override
    {
        ModalScriptFixture::SetUp();
        WriteGroups({293});
    }
    void Prepare(CLoggedSliderDialog& dialog, uint32_t value, int32_t stepMax)
    {
        SQuorDialogParam param;
        param.pAllocator = &m_Heap;
        param.rgRequest = CREGION(0, 0, CSliderDialog::kWidth, CSliderDialog::kHeight);
        dialog.Initialize(param);
        dialog.m_dwMin = 0;
        dialog.m_dwMax = 1000;
        dialog.m_dwValue = value;
        dialog.m_nBaseValueMax = stepMax;
        dialog.m_dwBaseValue = 100;
        dialog.m_pszCaption = "Troops";
        dialog.m_dwButtonFlags = CQuorDialog::kDecide | CQuorDialog::kCancel;
        dialog.m_Log = [this](const std::string& line) { Log(line); };
    }
};

TEST_F(SliderDialogTest, TheValueFollowsTheSliderAndACancelKeepsTheLast)
{
    const struct {
        const char* pszName;
        const char* pszScript;
        uint32_t uiStart;
        int32_t nStepMax;
        int32_t nResult;
        uint32_t uiValue;
    } cases[] = {
        {"steps, jumps and step keys, then a cancel",
         "wait 2\npress RIGHT\nwait 2\npress L\nwait 2\npress R\nwait 2\npress ZR\nwait 2\npress RIGHT\nwait 2\n"
         "press ZL\nwait 2\npress LEFT\nwait 2\npress B\nwait 2\n",
         300, 1000, 0, 900},
        {"a step maximum below 1 keeps the step at 1; a start past the maximum shows the maximum",
         "wait 2\npress ZL\nwait 2\npress ZR\nwait 2\npress LEFT\nwait 2\npress X\nwait 2\n", 5000, -4, 1, 999},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        Log(std::string("== ") + c.pszName);
        CLoggedSliderDialog dialog;
        Prepare(dialog, c.uiStart, c.nStepMax);
        std::string guides;
        const Action note = [&] {
            CSliderView* slider = dialog.pcGetSlider();
            ASSERT_NE(slider, nullptr);
            char step[32];
            CSliderDialog::FormatStep(step, slider->dwGetBaseValue());
            Log("open: slider shows " + std::to_string(slider->dwGetValue()) + ", focus on the slider " +
                std::to_string(g_WindowSystem.pGetFocusView() == slider ? 1 : 0) + ", step text \"" +
                std::string(step, 7) + "\", " + Words(*slider));
            EXPECT_EQ(slider->uiGetId(), dialog.pcGetRow(0)->uiGetId() + 2);
            EXPECT_EQ(slider->rcGetArea(), CREGION(40, 76, 524, 36));
            EXPECT_EQ(dialog.pcGetGuide(CSliderDialog::GUIDE_STEP)->rcGetArea(), CREGION(179, 112, 246, 36));
        };
        const int32_t result = Run(c.pszScript, [&] { return dialog.DoModal(); }, {{1, note}});
        Log("result " + std::to_string(result) + ", value field " + std::to_string(dialog.m_dwValue));
        EXPECT_EQ(result, c.nResult);
        EXPECT_EQ(dialog.m_dwValue, c.uiValue);
        EXPECT_EQ(dialog.pcGetSlider(), nullptr);
        EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);
        EXPECT_EQ(nRefs(293), 0);
    }
    EXPECT_EQ(m_Heap.GetUsedSize(), m_uiHeapBefore);
    EXPECT_TRUE(text_golden::MatchesGolden(std::string(QUOR_DIALOG_GOLDEN_DIR) + "/slider_dialog.txt", m_strLog));
}

// The rr key decides only while the decide button exists and can be pushed.
TEST_F(SliderDialogTest, TheRrKeyDecidesOnlyWithAPushableDecideButton)
{
    CLoggedSliderDialog dialog;
    Prepare(dialog, 10, 1000);
    const Action off = [&] { dialog.pcGetDecide()->SetPushable(0); };
    EXPECT_EQ(Run("wait 2\npress X\nwait 2\npress B\nwait 2\n", [&] { return dialog.DoModal(); }, {{1, off}}), 0);
    CLoggedSliderDialog without;
    Prepare(without, 10, 1000);
    without.m_dwButtonFlags = CQuorDialog::kCancel;
    EXPECT_EQ(Run("wait 2\npress X\nwait 2\npress B\nwait 2\n", [&] { return without.DoModal(); }), 0);
    EXPECT_EQ(m_Heap.GetUsedSize(), m_uiHeapBefore);
}

}  // namespace slider_dialog_test
