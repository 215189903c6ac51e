// The simple and select dialogs run modally over scripted pad input. A select dialog over three lists:
// up and down move between the lists and wrap from the last to the first and back, left and right
// change a list's line (a disabled line with a message is reached and narrates it), every change is written into the caller's selections at once (so a cancel
// leaves the lines that were on show), the rr key decides even without a decide button; the session's
// transcript is kept as a golden. A simple dialog nested in a standard dialog fogs its own layer and
// leaves the standard dialog's fog standing when it closes; a simple dialog without fog ends nothing.
#include "ui/dialogs/select_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/text_golden.h"
#include "text/one_narration_view_manager.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/dialogs/font_select_view.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "modal_script_fixture.h"

namespace select_dialog_test {

// A select dialog that writes each change it hears of into the transcript.
class CLoggedSelectDialog : public CSelectDialog {
public:
    std::function<void(const std::string&)> m_Log;
    void EventHandle(SEventRecord& record) override
    {
        CSelectDialog::EventHandle(record);
        if (record.nType == SEventRecord::kTypePush && m_Log && m_pnSelect != nullptr) {
            std::string line = "list " + std::to_string(record.uiId - pcGetDialogView()->uiGetId()) + " line " +
                               std::to_string(record.dwParam) + ", selections";
            for (int32_t i = 0; i < m_nCount; ++i) {
                line += " " + std::to_string(m_pnSelect[i]);
            }
            const char* narration = pGetOneNarrationViewManager()->pszGetOneNarration();
            if (narration != nullptr && narration[0] != '\0') {
                line += ", narration \"" + std::string(narration) + "\"";
            }
            m_Log(line);
        }
    }
    using CQuorDialog::pcGetDialogView;
};

// The base, the buttons and the window, as the game's dialogs open them.
template <class TBase>
class TOpened : public TBase {
public:
    void Open() override
    {
        this->CreateBase();
        this->CreateButton();
        CQuorDialog::Open();
    }
    void Close() override
    {
        CQuorDialog::Close();
        this->DeleteButton();
    }
};
using CSimple = TOpened<CSimpleDialog>;

class SelectDialogTest : public modal_script_fixture::ModalScriptFixture {
protected:
    static constexpr int32_t kLists = 3;

    void SetUp() override
    {
        ModalScriptFixture::SetUp();
        const char* const texts[kLists][4] = {
            {"Foot", "Horse", "Bow", "Siege"}, {"North", "South", "East", ""}, {"Slow", "Fast", "", ""}};
        const int32_t counts[kLists] = {4, 3, 2};
        for (int32_t i = 0; i < kLists; ++i) {
            for (int32_t j = 0; j < counts[i]; ++j) {
                m_aTexts[i][j] = texts[i][j];
                m_aRegions[i][j] = CREGION(120 + 180 * j, 8, 160, 20);
            }
            m_aData[i].rgView = CREGION(0, 40 + 44 * i, 830, 36);
            m_aData[i].ptLeftArrow = CNPOINT(100, 4);
            m_aData[i].ptRightArrow = CNPOINT(800, 4);
            m_aData[i].nCount = counts[i];
            m_aData[i].ppText = m_aTexts[i];
            m_aData[i].pRegion = m_aRegions[i];
        }
        // The second list's last line cannot be chosen and says why.
        m_aData[1].pDisable = m_aRoadDisabled;
        m_aData[1].pDisableMsg = m_aRoadMessages;
        SetDialogMessageSource([](int32_t number) -> const char* {
            static std::string text;
            text = "closed by message " + std::to_string(number);
            return text.c_str();
        });
    }
    void TearDown() override
    {
        SetDialogMessageSource(nullptr);
        ModalScriptFixture::TearDown();
    }
    SQuorDialogParam Param()
    {
        SQuorDialogParam param;
        param.pAllocator = &m_Heap;
        param.rgRequest = CREGION(0, 0, 830, 184);
        return param;
    }
    void Prepare(CLoggedSelectDialog& dialog, int32_t* selections, int32_t count = kLists)
    {
        SQuorDialogParam param = Param();
        dialog.Initialize(param);
        dialog.m_pszHeading = "Troops";
        dialog.m_nCount = count;
        dialog.m_pData = m_aData;
        dialog.m_ppTitle = m_apTitles;
        dialog.m_pnSelect = selections;
        dialog.m_dwButtonFlags = CQuorDialog::kDecide | CQuorDialog::kCancel;
        dialog.m_Log = [this](const std::string& line) { Log(line); };
        dialog.InitSelect();
    }
    std::string Focus()
    {
        const CView* focus = g_WindowSystem.pGetFocusView();
        return focus != nullptr ? std::to_string(focus->uiGetId()) : "-";
    }

    const char* m_aTexts[kLists][4] = {};
    CREGION m_aRegions[kLists][4];
    SFontSelectData m_aData[kLists];
    const char* m_apTitles[kLists] = {"Kind", "Road", "Pace"};
    const int32_t m_aRoadDisabled[3] = {0, 0, 1};
    const int32_t m_aRoadMessages[3] = {-1, -1, 31};
};

TEST_F(SelectDialogTest, ThreeListsArePickedWithThePadAndTheSelectionsFollowEveryChange)
{
    const struct {
        const char* pszName;
        const char* pszScript;
        std::vector<int32_t> aStart;
        int32_t nResult;
        std::vector<int32_t> aSelections;
    } cases[] = {
        {"down and up wrap across the lists, right and left change lines, rr decides",
         "wait 2\npress RIGHT\nwait 2\npress UP\nwait 2\npress LEFT\nwait 2\npress DOWN\nwait 2\npress DOWN\n"
         "wait 2\npress LEFT\nwait 2\npress A\nwait 2\n",
         {0, 9, 1}, 1, {1, 2, 0}},
        {"a cancel leaves the lines on show",
         "wait 2\npress LEFT\nwait 2\npress DOWN\nwait 2\npress RIGHT\nwait 2\npress B\nwait 2\n", {2, 0, 0}, 0,
         {1, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        Log(std::string("== ") + c.pszName);
        std::vector<int32_t> selections = c.aStart;
        CLoggedSelectDialog dialog;
        Prepare(dialog, selections.data());
        const Action note = [&] {
            Log("focus " + Focus() + ", heading view " + std::to_string(dialog.pcGetHeading()->uiGetId()) +
                ", decide shown " + std::to_string(dialog.pcGetDecide()->isVisible() ? 1 : 0));
        };
        const int32_t result = Run(c.pszScript, [&] { return dialog.DoModal(); }, {{1, note}});
        Log("result " + std::to_string(result) + " after " + std::to_string(m_nFrames) + " frames");
        EXPECT_EQ(result, c.nResult);
        EXPECT_EQ(selections, c.aSelections);
        EXPECT_FALSE(dialog.isListsBuilt());
        EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);
    }
    EXPECT_EQ(m_Heap.GetUsedSize(), m_uiHeapBefore);
    EXPECT_TRUE(text_golden::MatchesGolden(std::string(QUOR_DIALOG_GOLDEN_DIR) + "/select_dialog.txt", m_strLog));
}

// One list: up and down keep the focus on it. No lists: decide and cancel still work by the pad.
TEST_F(SelectDialogTest, OneListKeepsTheFocusAndNoListStillDecides)
{
    std::vector<int32_t> selection = {3};
    CLoggedSelectDialog one;
    Prepare(one, selection.data(), 1);
    std::string focusAfter;
    EXPECT_EQ(Run("wait 2\npress DOWN\nwait 2\npress UP\nwait 2\npress X\nwait 2\n",
                  [&] { return one.DoModal(); }, {{7, [&] { focusAfter = Focus(); }}}),
              1);
    EXPECT_EQ(focusAfter, std::to_string(1024 + 1));
    EXPECT_EQ(selection[0], 3);

    CLoggedSelectDialog none;
    Prepare(none, nullptr, 0);
    EXPECT_EQ(Run("wait 2\npress B\nwait 2\n", [&] { return none.DoModal(); }), 0);
    EXPECT_EQ(Run("wait 2\npress A\nwait 2\n", [&] { return none.DoModal(); }), 1);
    EXPECT_EQ(m_Heap.GetUsedSize(), m_uiHeapBefore);
}

// A simple dialog opened from inside a standard dialog darkens its own layer and takes away only its
// own fog; one without fog (flag 0x10) inside a simple dialog leaves that dialog's fog standing (it used
// to end a fog it never began).
TEST_F(SelectDialogTest, ASimpleDialogRemovesOnlyTheFogItBegan)
{
    CQuorScreenEffect* standard = m_Screen.pGetScreenEffect(0);
    CQuorScreenEffect* simple = m_Screen.pGetScreenEffect(CSimpleDialog::kFogLayer);
    ASSERT_NE(standard, nullptr);
    ASSERT_NE(simple, nullptr);
    const struct {
        const char* pszName;
        bool bOuterSimple;
        uint32_t dwInnerFlags;
        int32_t nStandardInside, nSimpleInside, nStandardAfterInner, nSimpleAfterInner;
    } cases[] = {
        {"simple in standard", false, CQuorDialog::kDecide, 1, 1, 1, 0},
        {"simple without fog in simple", true, CQuorDialog::kDecide | CQuorDialog::kNoFog, 0, 1, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        int32_t standardInside = -1, simpleInside = -1, standardAfter = -1, simpleAfter = -1;
        CSimple outerSimple;
        TOpened<CQuorDialog> outerStandard;
        CQuorDialog& outer = c.bOuterSimple ? static_cast<CQuorDialog&>(outerSimple) : outerStandard;
        SQuorDialogParam param = Param();
        outer.Initialize(param);
        outer.m_dwButtonFlags = CQuorDialog::kDecide;
        CSimple* running = nullptr;
        const Action inner = [&] {
            CSimple dialog;
            SQuorDialogParam innerParam = Param();
            innerParam.uiPriority = 0x60000;
            dialog.Initialize(innerParam);
            dialog.m_dwButtonFlags = c.dwInnerFlags;
            dialog.m_uiFogTime = 0;
            running = &dialog;
            dialog.DoModal();
            running = nullptr;
            standardAfter = standard->nGetNestCount();
            simpleAfter = simple->nGetNestCount();
        };
        const Action note = [&] {
            ASSERT_NE(running, nullptr);
            standardInside = standard->nGetNestCount();
            simpleInside = simple->nGetNestCount();
            // The simple frame's decide button stays hidden.
            EXPECT_FALSE(running->pcGetDecide()->isVisible());
            running->EnterDecideButton();
        };
        EXPECT_EQ(Run("wait 8\n", [&] { return outer.DoModal(); },
                      {{2, inner}, {4, note}, {6, [&] { outer.EnterDecideButton(); }}}),
                  1);
        EXPECT_EQ(standardInside, c.nStandardInside);
        EXPECT_EQ(simpleInside, c.nSimpleInside);
        EXPECT_EQ(standardAfter, c.nStandardAfterInner);
        EXPECT_EQ(simpleAfter, c.nSimpleAfterInner);
        EXPECT_EQ(standard->nGetNestCount(), 0);
        EXPECT_EQ(simple->nGetNestCount(), 0);
    }
    EXPECT_EQ(m_Heap.GetUsedSize(), m_uiHeapBefore);
}

}  // namespace select_dialog_test
