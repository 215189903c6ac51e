// The title screen over scripted input on a 1280 x 720 screen: the prompt's blink; which keys and
// touches start it (the face buttons, + and a touch do; -, the directions, the shoulders and the
// sticks do not); the pan from 920 into the backdrop over 1.25 s while the logo and texts fade, the
// sky's fade and the end; a press in the thirtieth second still pans; 30 seconds without one fade the
// screen to black and end the title with its time-out flag.
#include "startup/startup_title_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content_builder/archive_writer.h"
#include "core/fs/input_stream.h"
#include "core/resource/resource_fixture.h"
#include "ui/dialogs/modal_script_fixture.h"
#include "shell/frame_pump.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/sprite_kinds.h"

namespace startup_title_test {

class StartupTitleTest : public modal_script_fixture::ModalScriptFixture {
protected:
    void SetUp() override
    {
        ModalScriptFixture::SetUp();
        LoadBackdropGroup();
        m_uiHeapBefore = m_Heap.GetUsedSize();
    }
    void TearDown() override
    {
        pGetPartsMgr()->UnLoad(m_eBackdropGroup, -1, nullptr);
        ModalScriptFixture::TearDown();
    }
    // The group holding the backdrop (start-up picture 33) from an archive in which the backdrop is
    // 1280 x 720.
    void LoadBackdropGroup()
    {
        const ESurfaceParts part = static_cast<ESurfaceParts>(CStartupBaseDialog::kFirstPicturePart + 33);
        m_eBackdropGroup = pGetPartsMgr()->GetG1TID(part);
        ASSERT_NE(m_eBackdropGroup, EG1T_COUNT);
        const SG1TGroup& row = pGetPartsMgr()->GetGroup(m_eBackdropGroup);
        std::vector<content_builder::SUiPartRecord> records;
        for (uint32_t p = row.uiFirstPart; p <= row.uiLastPart; ++p) {
            records.push_back(p == static_cast<uint32_t>(part) ? content_builder::SUiPartRecord{0, 0, 1280, 720, 0}
                                                                : content_builder::SUiPartRecord{0, 0, 1, 1, 0});
        }
        m_Archive = restest::BuildLinkArchive(records, restest::BuildTextures({{2, 2, 1}}));
        ovra::CByteArrayInputStream stream;
        stream.Open(m_Archive.data(), 0, static_cast<uint32_t>(m_Archive.size()));
        ASSERT_TRUE(pGetPartsMgr()->bLoadFromStream(m_eBackdropGroup, &stream));
    }
    // The title as the shell runs it, over the script with actions; its result.
    int32_t RunTitle(CStartupTitleDialog& title, const std::string& script,
                     std::vector<std::pair<int32_t, Action>> actions = {})
    {
        SQuorDialogParam param = CStartupTitleDialog::UsualParam();
        param.pAllocator = &m_Heap;
        title.Initialize(param);
        return Run(script, [&] { return title.DoModal(); }, std::move(actions));
    }
    static CStartupTitleDialog& Title() { return *static_cast<CStartupTitleDialog*>(g_WindowSystem.pGetModalView()); }

    EG1T m_eBackdropGroup = EG1T_COUNT;
    restest::Bytes m_Archive;
};

TEST(StartupTitleBlink, ThePromptFadesInHoldsAndFadesOut)
{
    const struct {
        int32_t nPhase;
        int32_t nAlpha;
    } phases[] = {{0, 0}, {15, 64}, {29, 123}, {30, 128}, {89, 128}, {90, 128}, {105, 64}, {119, 4}};
    for (const auto& p : phases) {
        EXPECT_EQ(CStartupTitleView::nBlinkAlpha(p.nPhase), p.nAlpha) << p.nPhase;
    }
}

// Each key or touch, two frames in: whether the title left its waiting state and sounded its press.
TEST_F(StartupTitleTest, TheFaceButtonsStartAndTouchStartButNotTheOtherKeys)
{
    const struct {
        const char* pszScript;
        bool bStarts;
    } cases[] = {
        {"press A\n", true},     {"press B\n", true},     {"press X\n", true},     {"press Y\n", true},
        {"press PLUS\n", true},  {"touch 640 360\n", true}, {"press MINUS\n", false}, {"press UP\n", false},
        {"press DOWN\n", false}, {"press LEFT\n", false}, {"press RIGHT\n", false}, {"press L\n", false},
        {"press R\n", false},    {"press ZL\n", false},   {"press ZR\n", false},   {"press L3\n", false},
        {"press R3\n", false},   {"stick L 1 0 3\n", false}, {"stick R 0 1 3\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszScript);
        g_StandInJournal.Clear();
        CStartupTitleDialog title;
        int32_t state = 0;
        const Action look = [&] {
            state = Title().pcGetView()->nGetState();
            CInpEvent::s_bCancel = 1;
        };
        RunTitle(title, std::string("wait 2\n") + c.pszScript + "wait 4\n", {{8, look}});
        EXPECT_EQ(state, c.bStarts ? CStartupTitleView::kStatePanning : CStartupTitleView::kStateWaiting);
        EXPECT_EQ(Sounds(), c.bStarts ? std::vector<int32_t>{0} : std::vector<int32_t>{});
    }
}

// A press: the pan starts two frames later and moves the sky and the backdrop up by 920 over 1.25 s
// while the logo and texts fade; a second press does nothing; then the sky fades and the title ends
// with 1, not timed out. The blink ran while waiting.
TEST_F(StartupTitleTest, APressPansIntoTheBackdropAndEndsTheTitle)
{
    CStartupTitleDialog title;
    std::vector<int32_t> panned;
    int32_t blink = 0;
    int32_t backdropY = 0;
    int32_t distance = 0;
    std::vector<std::pair<int32_t, Action>> actions;
    actions.push_back({2, [&] {
                           CStartupTitleView* view = Title().pcGetView();
                           distance = view->nGetPanDistance();
                           backdropY = view->pcGetSprite(CStartupTitleView::SPRITE_BACKDROP)->rcGetArea().y;
                       }});
    for (int32_t frame = 6; frame <= 60; frame += 2) {
        actions.push_back({frame, [&] { panned.push_back(Title().pcGetView()->nGetPanned()); }});
    }
    actions.push_back({5, [&] { blink = Title().pcGetView()->nGetBlinkCounter(); }});
    EXPECT_EQ(RunTitle(title, "wait 4\npress A\nwait 20\npress A\nwait 100\n", actions), 1);
    EXPECT_EQ(title.uiGetTimeOutFlag(), 0u);
    EXPECT_EQ(Sounds(), std::vector<int32_t>{0});
    EXPECT_EQ(distance, 920);
    EXPECT_EQ(backdropY, 920);
    EXPECT_GE(blink, 3);
    ASSERT_FALSE(panned.empty());
    // Rising, and all the way within 1.25 s of frames (33 ms each) after the two frames of waiting.
    for (size_t i = 1; i < panned.size(); ++i) {
        EXPECT_GE(panned[i], panned[i - 1]);
    }
    EXPECT_LT(panned.front(), 100);
    EXPECT_EQ(panned.back(), 920);
    EXPECT_LE(m_nFrames, 6 + 2 + 1250 / 33 + 2 + 32 + 3);
    EXPECT_EQ(m_Heap.GetUsedSize(), m_uiHeapBefore);
}

// A press in the thirtieth second still pans and the title is not timed out; a title left 30 s in its
// waiting state fades the screen to black and ends with 1 and the time-out flag.
TEST_F(StartupTitleTest, ThirtySecondsWithoutAPressTimeOut)
{
    {
        CStartupTitleDialog title;
        // The press is read in frame 5: 20 ms before the thirtieth second ends.
        const Action late = [] { screen_test::CSteppedClock::AdvanceMs(30000 - screen_test::kFrameMs * 5 - 20); };
        EXPECT_EQ(RunTitle(title, "wait 3\npress PLUS\nwait 110\n", {{1, late}}), 1);
        EXPECT_EQ(title.uiGetTimeOutFlag(), 0u);
        EXPECT_EQ(Sounds(), std::vector<int32_t>{0});
    }
    g_StandInJournal.Clear();
    CStartupTitleDialog title;
    CQuorScreenEffect* effect = m_Screen.pGetScreenEffect();
    const Action wait = [] { screen_test::CSteppedClock::AdvanceMs(30000); };
    // The fade pumps frames of its own: each moves the clock on by a frame.
    SetRenderSceneHook([](void*) { screen_test::CSteppedClock::AdvanceMs(screen_test::kFrameMs); }, nullptr);
    EXPECT_EQ(RunTitle(title, "wait 10\n", {{2, wait}}), 1);
    SetRenderSceneHook(nullptr, nullptr);
    EXPECT_EQ(title.uiGetTimeOutFlag(), 1u);
    EXPECT_EQ(effect->nGetLevel(), CQuorScreenEffect::kLevelMax);
    EXPECT_EQ(effect->eGetType(), static_cast<EFFECT_TYPE>(0));
    EXPECT_TRUE(Sounds().empty());
    effect->bEndEffect(0, 0, 1);
}

}  // namespace startup_title_test
