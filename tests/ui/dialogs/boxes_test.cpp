// The yes/no and notice boxes run modally over scripted pad and touch input, each wait under a frame
// budget: decide on the yes button gives true; the pad cancel, the no button, a secondary click and key
// 78 give false, key 89 true; a tap outside the box moves it and the next question opens there; the
// notice box ignores the pad cancel and ends only on its confirm button. The transcript (each
// question's place, narration, sounds and answer, the screen of the first box and its sprites) is kept
// as a golden.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "shell/startup_memory.h"
#include "support/refusing_heap.h"
#include "support/text_golden.h"
#include "text/mes_win.h"
#include "ui/widgets/nar_button.h"
#include "ui/framework/sprite_list_dump.h"
#include "ui/widgets/inp_confirm.h"
#include "ui/widgets/yn_window.h"
#include "modal_script_fixture.h"

namespace boxes_test {

class BoxesTest : public modal_script_fixture::ModalScriptFixture {
protected:
    void SetUp() override
    {
        ModalScriptFixture::SetUp();
        ResetYNWinPos();
        pGetMesWin()->ResetRecord();
        inp_confirm_record::Clear();
    }
    void TearDown() override
    {
        ResetYNWinPos();
        pGetMesWin()->ResetRecord();
        ModalScriptFixture::TearDown();
    }

    // Runs the script's lines while ask() waits; on the wait's first frame the box's place (and, when
    // asked, the screen) goes into the transcript; at frame actionAt the action runs on the box.
    void Run(const std::string& name, const std::string& lines, const std::function<void()>& ask,
             int32_t actionAt = -1, const std::function<void(CView&)>& action = nullptr, bool dumpScreen = false)
    {
        Log("== " + name);
        std::vector<std::pair<int32_t, Action>> actions = {{1, [this, dumpScreen] { NoteBox(dumpScreen); }}};
        if (action) {
            actions.emplace_back(actionAt, [action] { action(*g_WindowSystem.pGetModalView()); });
        }
        ModalScriptFixture::Run(lines, [&] {
            ask();
            return 0;
        }, actions);
    }
    void NoteBox(bool dumpScreen)
    {
        const CView* box = g_WindowSystem.pGetModalView();
        const CView* focus = g_WindowSystem.pGetFocusView();
        Log("box " + std::to_string(box->uiGetId()) + " at " + At(box->ptGetAreaPosAbs()) + " priority 0x" +
            Hex(box->uiGetPriority()) + " focus " + (focus != nullptr ? std::to_string(focus->uiGetId()) : "-"));
        if (dumpScreen) {
            m_strScreen = screen_test::strDumpScreen(g_WindowSystem) + "\n== sprites ==\n" +
                          strFormatSpriteListDump(SpriteListDump());
        }
    }
    static std::string Hex(uint32_t value)
    {
        char text[16];
        std::snprintf(text, sizeof(text), "%X", value);
        return text;
    }
    void Ask(const char* text, CMesWin* window = nullptr)
    {
        const bool yes = bInpYesNo(text, &m_Heap, window);
        const CMesWin::SShown* shown = pGetMesWin()->pGetLastShown();
        Log(std::string("answer ") + (yes ? "yes" : "no") + " after " + std::to_string(m_nFrames) + " frames" +
            (shown != nullptr && text != nullptr ? std::string(", narrated \"") + shown->szText + "\"" : ""));
        m_aAnswers.push_back(yes);
    }

    std::string m_strScreen;
    std::vector<bool> m_aAnswers;
};

// A key record as the keyboard gives it.
void Key(CView& box, uint32_t key)
{
    EVENT_DATA event{};
    event.dwKey = key;
    box.OnKeyDown(&event);
}

TEST_F(BoxesTest, QuestionsAndANoticeAnsweredByPadKeysAndTouch)
{
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    // With no message window shown and no place remembered the box opens centred; A on yes.
    Run("yes by the decide button", "wait 2\npress A\nwait 4\n", [&] { Ask(nullptr); }, -1, nullptr, true);
    EXPECT_EQ(ptGetYNWinPos(), CNPOINT((screen.x - 360) / 2, (screen.y - 88) / 2));
    Run("no by the pad cancel", "wait 2\npress B\nwait 4\n", [&] { Ask("Retreat now?"); });
    Run("no by the no button", "wait 2\npress RIGHT\nwait 2\npress A\nwait 4\n", [&] { Ask("March on?"); });
    Run("yes by key 89", "wait 10\n", [&] { Ask(nullptr); }, 2, [](CView& box) { Key(box, CYNWindow::kKeyYes); });
    Run("no by key 78", "wait 10\n", [&] { Ask(nullptr); }, 2, [](CView& box) { Key(box, CYNWindow::kKeyNo); });
    Run("no by a secondary click", "wait 10\n", [&] { Ask(nullptr); }, 2, [](CView& box) {
        EVENT_DATA event{};
        event.ptPos = box.ptGetAreaPosAbs();
        box.OnMouseRightUp(&event);
    });
    // A tap outside moves the box so that the tap lies near its centre; the question stays open.
    Run("a tap outside moves the box", "wait 4\npress A\nwait 4\n", [&] { Ask(nullptr); }, 2, [](CView& box) {
        EVENT_DATA tap{};
        tap.ptPos = CNPOINT(300, 200);
        box.OnMouseLeftUp(&tap);
    });
    const CNPOINT moved = ptGetYNWinPos();
    Log("remembered (" + std::to_string(moved.x) + "," + std::to_string(moved.y) + ")");
    Run("the next question opens there", "wait 2\npress A\nwait 4\n", [&] { Ask(nullptr); });
    // The tap less the centre offset, less the grab the release left at (-1, -1).
    EXPECT_EQ(moved, CNPOINT(300 - 180 + 1, 200 - 44 + 1));
    EXPECT_EQ(ptGetYNWinPos(), moved);

    // The notice: the pad cancel does nothing, the confirm button ends it.
    const uint32_t priority = uiGetConfirmPriority();
    Run("a notice", "wait 2\npress B\nwait 6\npress A\nwait 4\n", [&] {
        InpConfirm("The save failed", &m_Heap);
        Log("confirmed after " + std::to_string(m_nFrames) + " frames");
    });
    EXPECT_EQ(uiGetConfirmPriority(), priority);
    EXPECT_EQ(inp_confirm_record::uiGetCount(), 1u);
    EXPECT_STREQ(inp_confirm_record::pcGetLastText(), "The save failed");
    Log("end");

    EXPECT_EQ(m_aAnswers, (std::vector<bool>{true, false, false, true, false, false, true, true}));
    EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);
    EXPECT_EQ(g_WindowSystem.pcGetCaptureView(), nullptr);
    EXPECT_EQ(m_Heap.GetUsedSize(), m_uiHeapBefore);
    const std::string transcript = m_strLog + "\n== the first box ==\n" + m_strScreen;
    EXPECT_TRUE(text_golden::MatchesGolden(std::string(QUOR_DIALOG_GOLDEN_DIR) + "/boxes.txt", transcript));
}

// Where a box opens beside the message window: at the window's own place + (306, 146), wherever it
// was put; the yes/no box opens with the window flags 0x4 and 0x20000, the notice box with 0x20000
// alone. A notice's temporary message window takes its room from the message window's global heap,
// and a notice shown while another waits stacks 10 above it, both given back after.
TEST_F(BoxesTest, TheBoxesPlacesFlagsHeapAndStackedNotices)
{
    CMesWin& window = *pGetMesWin();
    window.Open(CMesWin::kPriorityFront, nullptr);
    window.SetAreaPos(CNPOINT(100, 50));
    uint32_t yesNoFlags = 0;
    Run("beside a window moved away", "wait 2\npress A\nwait 4\n", [&] { Ask(nullptr, &window); }, 1,
        [&](CView& box) { yesNoFlags = box.dwGetFlag(); });
    window.Close();
    EXPECT_EQ(ptGetYNWinPos(), CNPOINT(406, 196));
    EXPECT_EQ(yesNoFlags & 0x20004u, 0x20004u);

    // The message window's global heap, given memory for the test.
    std::vector<uint8_t> block(24u << 20);
    ovra::CSafeMemoryAllocator* global = pGetGlobalHeap(GLOBAL_HEAP_MESSAGE_WINDOW);
    ASSERT_TRUE(global->Init(block.data(), static_cast<uint32_t>(block.size()), 4, 4, 16));
    const uint32_t base = uiGetConfirmPriority();
    std::vector<uint32_t> priorities;
    uint32_t noticeFlags = 0;
    uint32_t globalUsed = 0;
    uint32_t callerUsed = 0;
    // The outer notice's first frame shows the inner one; the first A confirms the inner, the second
    // the outer.
    ModalScriptFixture::Run("wait 3\npress A\nwait 4\npress A\nwait 4\n", [&] {
        InpConfirm("outer", &m_Heap);
        priorities.push_back(uiGetConfirmPriority());
        return 0;
    }, {{1, [&] {
             noticeFlags = g_WindowSystem.pGetModalView()->dwGetFlag();
             globalUsed = global->GetUsedSize();
             callerUsed = m_Heap.GetUsedSize() - m_uiHeapBefore;
             priorities.push_back(uiGetConfirmPriority());
             InpConfirm("inner", &m_Heap);
             priorities.push_back(uiGetConfirmPriority());
         }},
        {2, [&] { priorities.push_back(uiGetConfirmPriority()); }}});
    EXPECT_EQ(priorities, (std::vector<uint32_t>{base + 10, base + 20, base + 10, base}));
    EXPECT_EQ(inp_confirm_record::uiGetCount(), 2u);
    EXPECT_EQ(noticeFlags & 0x20004u, 0x20000u);
    EXPECT_GT(globalUsed, 0u);
    EXPECT_LT(callerUsed, globalUsed);
    EXPECT_EQ(global->GetUsedSize(), 0u);
    global->Term();
    EXPECT_EQ(m_Heap.GetUsedSize(), m_uiHeapBefore);
}

// A notice box whose confirm button could not be made is confirmed by the pad's decide (it could
// never be ended before); the pad cancel still does nothing.
TEST_F(BoxesTest, ANoticeWithoutItsButtonEndsOnThePadDecide)
{
    CRefusingHeap heap(m_Heap, sizeof(CQuorNarButton));
    Run("a notice without its button", "wait 2\npress B\nwait 4\npress A\nwait 4\n", [&] {
        InpConfirm("No button", &heap);
        Log("confirmed after " + std::to_string(m_nFrames) + " frames");
    });
    EXPECT_GE(m_nFrames, 8);
    EXPECT_LE(m_nFrames, 12);
    EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);
    EXPECT_EQ(m_Heap.GetUsedSize(), m_uiHeapBefore);
}

}  // namespace boxes_test
