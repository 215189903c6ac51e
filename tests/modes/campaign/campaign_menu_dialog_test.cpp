// The campaign's stage map: which stages open from the clears (the stage just won counted apart, stage
// 14 after fourteen clears, the two one-time notices), and on the widget screen the cursor moved by road
// and by the way it came, the scroll, decisions ignored while scrolling or on a locked stage, the
// balloon toggled by R even while scrolling, the panels and roads clipped to the viewport, the mission
// window's two modes, and everything the map made given back. On the gl backend, as picture goldens:
// stage 1 appearing after stage 0 is cleared, and the mission window stamping its second mission.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "gamedata/campaign_stage.h"
#include "gamedata/game_data.h"
#include "modes/campaign/campaign_data.h"
#include "modes/campaign/campaign_info_view.h"
#include "modes/campaign/campaign_info_win.h"
#include "gamedata/kizuna.h"
#include "shell/campaign_flag.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/framework/quor_sprite_manager.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/quor_str_button.h"
#include "text/one_narration_view_manager.h"
#include "text/msg_args.h"
#include "modes/campaign/campaign_menu_dialog.h"
#include "modes/campaign/campaign_mission_info_win.h"
#include "modes/campaign/campaign_person_view.h"
#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gl/widget_gl_fixture.h"
#include "rules/realm_fixture.h"
#include "strategy/commands/strategy_touyou_cmd_ctrl.h"
#include "strategy/turn/cmd_params.h"
#include "ui/widgets/inp_event.h"
#include "support/campaign_data_scope.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/modal_script_fixture.h"
#include "support/made_messages.h"
#include "support/text_golden.h"
#include "support/screen/screen_test_harness.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_base.h"

namespace campaign_menu_dialog_test {

using D = CCampaignMenuDialog;

class CampaignMenuDialogTest : public realm_test::CRealmTest {
protected:
    void SetUp() override
    {
        CRealmTest::SetUp();
        g_GameData.cGetCampaignStageElement()->Bind();
        // Stage s (below 13) opens s + 1 and, for even s, s + 2; stage 13 opens nothing; stage 14 has
        // no record of its own among the openers. Each stage's officer is officer 300 + s.
        for (int32_t s = 0; s < D::kStageNum; ++s) {
            SCampaignStageSaveData* r = g_GameData.cGetCampaignStageElement()->pGetRecord(static_cast<uint32_t>(s));
            r->Set<SCampaignStageSaveData::kPerson>(300 + s);
            r->SetAt<SCampaignStageSaveData::kNextStage>(0, s < 13 ? s + 1 : -1);
            r->SetAt<SCampaignStageSaveData::kNextStage>(1, s < 12 && s % 2 == 0 ? s + 2 : -1);
            Person(300 + s);
        }
        m_Campaign.emplace(true);
    }
    void TearDown() override
    {
        m_Campaign.reset();
        CRealmTest::TearDown();
    }
    static CCampaignData& Data() { return *CCampaignDataManager::pcGetCampaignData(0); }
    static std::string Stages(const bool (&flags)[D::kStageNum])
    {
        std::string out;
        for (int32_t s = 0; s < D::kStageNum; ++s) {
            if (flags[s]) {
                out += (out.empty() ? "" : ",") + std::to_string(s);
            }
        }
        return out;
    }

    std::optional<CCampaignDataScope> m_Campaign;
};

TEST_F(CampaignMenuDialogTest, TheStagesOpenFromTheClears)
{
    struct SCase {
        const char* pszName;
        std::vector<int32_t> cleared;
        int32_t nStage;
        int32_t bNewClear;
        const char* pszSelectable;
        const char* pszNew;
        bool bNotice;
        bool bEpilogue;
    };
    const SCase cases[] = {
        {"new campaign", {}, 0, 0, "0", "", false, false},
        {"stage 0 just won", {0}, 0, 1, "0,1,2", "1,2", false, false},
        {"stage 2 just won after 0 and 1", {0, 1, 2}, 2, 1, "0,1,2,3,4", "3,4", false, false},
        {"revisit after 0 and 1", {0, 1}, 1, 0, "0,1,2", "", false, false},
        {"the fourteenth clear opens stage 14", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 13, 1,
         "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14", "14", false, false},
        {"fourteen clears seen again", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 12, 0,
         "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14", "", false, false},
        {"stage 13 cleared early", {0, 1, 2, 13}, 13, 1, "0,1,2,3,4", "", true, false},
        {"the fifteenth clear", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, 14, 1,
         "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14", "", false, true},
        {"the fifteenth clear on stage 13", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, 13, 1,
         "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14", "", false, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CCampaignDataScope::Empty();
        for (const int32_t s : c.cleared) {
            Data().SetClear(s, 1);
        }
        SCampaignMenuCmdParam param;
        param.eStage = static_cast<ECampaignStage>(c.nStage);
        param.bNewClear = c.bNewClear;
        D::SStageCheck check;
        D::CheckStage(&Data(), param, check);
        EXPECT_EQ(Stages(check.abSelectable), c.pszSelectable);
        EXPECT_EQ(Stages(check.abNewOpen), c.pszNew);
        EXPECT_EQ(check.bStage13Notice, c.bNotice);
        EXPECT_EQ(check.bEpilogue, c.bEpilogue);
    }
    // No record: stage 0 alone.
    D::SStageCheck check;
    D::CheckStage(nullptr, SCampaignMenuCmdParam{}, check);
    EXPECT_EQ(Stages(check.abSelectable), "0");
}

// The widget screen with the scripted modal waits, started by the test that owns it.
class CMapScreen : public modal_script_fixture::ModalScriptFixture {
public:
    void TestBody() override {}
    void Start() { SetUp(); }
    void Stop() { TearDown(); }
    ovra::IMemoryAllocator* pHeap() { return &m_Heap; }
    uint32_t uiHeapUsed() const { return m_Heap.GetUsedSize(); }
    using ModalScriptFixture::Log;
    using ModalScriptFixture::Run;
    using ModalScriptFixture::m_EveryFrame;
    using ModalScriptFixture::m_nBudget;
    using ModalScriptFixture::m_strLog;
};

// The screen with the map open on stage 3 after stages 0 to 2 were cleared; every explanation seen.
class CampaignMapScreenTest : public CampaignMenuDialogTest {
protected:
    void SetUp() override
    {
        CampaignMenuDialogTest::SetUp();
        CCampaignDataScope::Empty();
        CCampaignDataManager::pcGetCampaignDataSaveData()->pbyGet<SCampaignDataSaveData::kMeiName>()[0] = 'A';
        for (int32_t t = 0; t < 7; ++t) {
            Data().SetTutorial(t, 1);
        }
        for (const int32_t s : {0, 1, 2}) {
            Data().SetClear(s, 1);
        }
        m_Screen.Start();
        m_uiHeapBefore = m_Screen.uiHeapUsed();
    }
    void TearDown() override
    {
        m_Screen.Stop();
        CampaignMenuDialogTest::TearDown();
    }
    // The information window opened and its entry button pushed, then closed; the frame hook set
    // before answers the list it opens, and is cleared after.
    void RunInfoEntry(CCampaignInfoWin& window, int32_t button)
    {
        m_Screen.Run("wait 20\n", [&] {
            window.Open();
            if (window.pcGetButton(button) != nullptr) {
                SEventRecord push{SEventRecord::kTypePush, window.pcGetButton(button)->uiGetId()};
                window.EventHandle(push);
            }
            window.Close();
            return 0;
        });
        m_Screen.m_EveryFrame = nullptr;
    }
    // The map opened on stage (just cleared for the first time when newClear).
    void Open(D& dialog, int32_t stage, bool newClear = false)
    {
        SCampaignMenuCmdParam param;
        param.eStage = static_cast<ECampaignStage>(stage);
        param.bNewClear = newClear ? 1 : 0;
        dialog.SetViewAllocator(m_Screen.pHeap());
        dialog.SetParam(param);
        dialog.Open();
    }
    // Frames until the map stops scrolling (at most 200).
    static int32_t nScrollFrames(D& dialog)
    {
        int32_t frames = 0;
        while (dialog.IsScrolling() && frames < 200) {
            dialog.Update(1.0f / 30.0f);
            ++frames;
        }
        return frames;
    }

    CMapScreen m_Screen;
    uint32_t m_uiHeapBefore = 0;
};

// Right from stage 3 reaches 6; left from 6 goes back to 3 (not to 4, its road's other end); up from 4
// reaches 3 and down goes back to 4. The scroll moves 30 a frame to the panel's place.
TEST_F(CampaignMapScreenTest, TheCursorMovesByRoadAndReturnsTheWayItCame)
{
    {
        D dialog;
        Open(dialog, 3);
        EXPECT_EQ(dialog.nGetFocusStage(), 3);
        EXPECT_EQ(dialog.nGetScroll(), D::nScrollOf(3));
        ASSERT_NE(dialog.pcGetPanel(3), nullptr);
        EXPECT_TRUE(dialog.pcGetPanel(3)->IsFocused());
        struct SMove {
            D::EDirection eDir;
            int32_t nTo;
        };
        const SMove walk[] = {{D::DIR_RIGHT, 6}, {D::DIR_LEFT, 3}, {D::DIR_DOWN, 4}, {D::DIR_UP, 3},
                              {D::DIR_RIGHT, 6}, {D::DIR_LEFT, 3}};
        std::string path = "3";
        for (const SMove& m : walk) {
            const int32_t from = dialog.nGetScroll();
            EXPECT_TRUE(dialog.bMoveCursor(m.eDir));
            const int32_t frames = nScrollFrames(dialog);
            const int32_t distance = D::nScrollOf(m.nTo) - from;
            EXPECT_EQ(frames, (std::abs(distance) + D::kScrollStep - 1) / D::kScrollStep);
            path += " " + std::to_string(dialog.nGetFocusStage());
            EXPECT_EQ(dialog.nGetScroll(), D::nScrollOf(m.nTo));
        }
        EXPECT_EQ(path, "3 6 3 4 3 6 3");
        // No road up from stage 3.
        EXPECT_FALSE(dialog.bMoveCursor(D::DIR_UP));
        // The final stage's panel stays hidden while fewer than fourteen are cleared.
        ASSERT_NE(dialog.pcGetPanel(14), nullptr);
        EXPECT_FALSE(dialog.pcGetPanel(14)->isVisible());
        dialog.Close();
    }
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_uiHeapBefore);
}

// While the map scrolls the decide, the cancel, Y and the directions do nothing; R still toggles the
// balloon. A locked stage's decide asks nothing; an open stage's asks, and yes chooses the sortie.
TEST_F(CampaignMapScreenTest, DecisionsWaitForTheScrollAndAnOpenStage)
{
    D dialog;
    Open(dialog, 2);
    ASSERT_TRUE(dialog.bMoveCursor(D::DIR_RIGHT));
    yes_no_script::Clear();
    dialog.EnterDecideButton();
    dialog.on_rd_up(nullptr);
    dialog.on_rl_up(nullptr);
    EXPECT_FALSE(dialog.bMoveCursor(D::DIR_LEFT));
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 0u);
    EXPECT_EQ(dialog.nGetResult(), D::kResultLeave);
    dialog.on_r1_up(nullptr);
    EXPECT_EQ(dialog.pcGetInfoView()->nGetBalloonState(), CCampaignInfoView::kBalloonFadeIn);
    nScrollFrames(dialog);
    ASSERT_EQ(dialog.nGetFocusStage(), 3);
    // The fade in takes 16 frames.
    for (int32_t i = 0; i < 16; ++i) {
        dialog.Update(1.0f / 30.0f);
    }
    EXPECT_EQ(dialog.pcGetInfoView()->nGetBalloonState(), CCampaignInfoView::kBalloonShown);
    // Stage 3 is open (stage 2 is cleared); stage 5 is locked.
    ASSERT_TRUE(dialog.bMoveCursor(D::DIR_DOWN));
    nScrollFrames(dialog);
    ASSERT_TRUE(dialog.bMoveCursor(D::DIR_RIGHT));
    nScrollFrames(dialog);
    ASSERT_TRUE(dialog.bMoveCursor(D::DIR_RIGHT));
    nScrollFrames(dialog);
    ASSERT_EQ(dialog.nGetFocusStage(), 5);
    EXPECT_FALSE(dialog.IsSelectable(5));
    // The locked stage's band shows no officer, and the balloon fades out.
    EXPECT_STREQ(dialog.pcGetInfoView()->pszGetOfficerName(), "\x81\x48\x81\x48\x81\x48\x81\x48");
    EXPECT_EQ(dialog.pcGetInfoView()->nGetBalloonState(), CCampaignInfoView::kBalloonFadeOut);
    dialog.EnterDecideButton();
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 0u);
    // Back to stage 4 (open): yes chooses its sortie.
    ASSERT_TRUE(dialog.bMoveCursor(D::DIR_LEFT));
    nScrollFrames(dialog);
    ASSERT_EQ(dialog.nGetFocusStage(), 6);
    ASSERT_TRUE(dialog.bMoveCursor(D::DIR_LEFT));
    nScrollFrames(dialog);
    ASSERT_EQ(dialog.nGetFocusStage(), 4);
    yes_no_script::PushAnswer(true);
    dialog.EnterDecideButton();
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 1u);
    EXPECT_EQ(dialog.nGetResult(), D::kResultChosen);
    SCampaignMenuCmdParam out;
    ASSERT_TRUE(dialog.GetParam(out));
    EXPECT_EQ(out.eStage, 4);
    EXPECT_EQ(out.nCommand, CAMPAIGN_CMD_SORTIE);
    dialog.Close();
}

// A cleared stage shows its stamp; a stage with all three missions cleared shows the all-missions
// sign in place of the count; a locked stage shows its locked picture under its plate and count, but
// neither its picture nor its name. Stage 0 has no mission slots; stage 2 as many as its grade.
TEST_F(CampaignMapScreenTest, PanelsShowTheirStampAndMissionCount)
{
    for (const int32_t m : {0, 1, 2}) {
        Data().SetMissionClear(1, m, 1);
    }
    Data().SetMissionClear(2, 0, 1);
    for (const int32_t s : {0, 2}) {
        g_GameData.cGetCampaignStageElement()->pGetRecord(static_cast<uint32_t>(s))->Set<SCampaignStageSaveData::kGrade>(3);
    }
    D dialog;
    Open(dialog, 1);
    using V = CCampaignPersonView;
    constexpr int32_t kShown[] = {V::kSpritePicture, V::kSpriteLocked, V::kSpritePlate, V::kSpriteName,
                                  V::kSpriteCount,   V::kSpriteAllMissions, V::kSpriteStamp};
    struct SCase {
        int32_t nStage;
        const char* pszShown;  // picture, locked, plate, name, count, all missions, stamp
        int32_t nSlots;
    };
    const SCase cases[] = {
        {0, "P.PNC.S", 0},
        {1, "..PN.AS", 0},  // under the cursor: its button shows the picture
        {2, "P.PNC.S", 3},
        {3, "P.PNC..", 0},
        {6, ".LP.C..", 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nStage);
        const CCampaignPersonView* panel = dialog.pcGetPanel(c.nStage);
        ASSERT_NE(panel, nullptr);
        std::string shown;
        for (size_t i = 0; i < std::size(kShown); ++i) {
            shown += panel->IsSpriteShown(kShown[i]) ? "PLPNCAS"[i] : '.';
        }
        EXPECT_EQ(shown, c.pszShown);
        int32_t slots = 0;
        for (int32_t k = V::kSpriteSlotFirst; k < V::kSpriteSlotFirst + V::kSlotMax; ++k) {
            slots += panel->pcGetSprite(k) != nullptr ? 1 : 0;
        }
        EXPECT_EQ(slots, c.nSlots);
    }
    dialog.Close();
}

// The map opened on stage 13 puts its viewport's left edge at map x 1638: stage 12's panel lies inside,
// stage 11's is cut at the left, stage 10's wholly outside shows nothing; roads likewise; everything
// drawn has the edge mask over it. On stage 1, stage 6's panel is cut at the right.
TEST_F(CampaignMapScreenTest, PanelsAndRoadsShowOnlyWhatLiesInsideTheViewport)
{
    using V = CCampaignPersonView;
    struct SCase {
        int32_t nOpenOn;
        int32_t nStage;
        int32_t nSprite;
        int32_t nWidth;
    };
    const SCase cases[] = {
        {13, 12, V::kSpriteLocked, 180}, {13, 11, V::kSpriteLocked, 140}, {13, 11, V::kSpriteStamp, 25},
        {13, 10, V::kSpriteLocked, 0},   {1, 0, V::kSpritePicture, 180},  {1, 6, V::kSpriteLocked, 28},
        {1, 6, V::kSpriteStamp, 27},     {1, 5, V::kSpriteLocked, 0},
    };
    for (const int32_t on : {13, 1}) {
        D dialog;
        Open(dialog, on);
        for (const SCase& c : cases) {
            if (c.nOpenOn != on) {
                continue;
            }
            SCOPED_TRACE(std::to_string(c.nStage) + "/" + std::to_string(c.nSprite));
            const CCampaignPersonView* panel = dialog.pcGetPanel(c.nStage);
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(panel->nGetShownWidth(c.nSprite), c.nWidth);
            EXPECT_EQ(panel->IsMasked(c.nSprite), c.nWidth > 0);
            EXPECT_EQ(panel->IsInViewport(), c.nWidth > 0);
            if (c.nWidth == 0) {
                for (int32_t k = 0; k < V::kSpriteNum; ++k) {
                    EXPECT_FALSE(panel->IsSpriteShown(k)) << k;
                }
            }
        }
        if (on == 13) {
            // Road 13 inside, road 11 cut at the left, road 10 outside.
            EXPECT_EQ(dialog.nGetRoadShownWidth(13), 160);
            EXPECT_EQ(dialog.nGetRoadShownWidth(11), 33);
            EXPECT_EQ(dialog.nGetRoadShownWidth(10), 0);
            EXPECT_FALSE(dialog.pcGetRoad(10)->isVisible());
        }
        dialog.Close();
    }
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_uiHeapBefore);
}

// The walk of the stage map's script (tests/modes/campaign/scripts/stage_map.txt after the map has
// opened): R for the balloon, right to stage 1 and left back to stage 0, ZL for the information window
// and B back, START for the function window, its start-menu entry and yes. Each change of the cursor,
// the scroll, the balloon and the modal view goes to the transcript, compared with
// tests/modes/campaign/golden/campaign_stage_map.txt.
TEST_F(CampaignMapScreenTest, TheScriptedWalkOfTheStageMap)
{
    {
        D dialog;
        SCampaignMenuCmdParam param;
        dialog.SetViewAllocator(m_Screen.pHeap());
        dialog.SetParam(param);
        std::string last;
        m_Screen.m_nBudget = 400;
        m_Screen.m_EveryFrame = [&] {
            const CView* modal = g_WindowSystem.pGetModalView();
            std::string state = "stage " + std::to_string(dialog.nGetFocusStage()) + " scroll " +
                                std::to_string(dialog.nGetScroll()) + (dialog.IsScrolling() ? " scrolling" : "");
            if (const CCampaignInfoView* band = dialog.pcGetInfoView()) {
                state += " balloon " + std::to_string(band->nGetBalloonState());
            }
            state += " modal " + (modal != nullptr ? screen_test::strClassOf(*modal) : std::string("-"));
            if (state != last) {
                m_Screen.Log(state);
                last = state;
            }
        };
        yes_no_script::Clear();
        yes_no_script::PushAnswer(true);
        const std::string script = "press R\nwait 20\npress RIGHT\nwait 20\npress LEFT\nwait 20\npress ZL\n"
                                   "wait 10\npress B\nwait 10\npress PLUS\nwait 10\npress UP\nwait 4\npress A\n"
                                   "wait 10\n";
        const int32_t result = m_Screen.Run(script, [&] {
            dialog.bAddToManager();
            return dialog.DoModal();
        });
        m_Screen.m_EveryFrame = nullptr;
        m_Screen.Log("result " + std::to_string(result) + ", questions " +
                     std::to_string(yes_no_script::uiGetQuestionCount()));
        EXPECT_EQ(result, D::kResultLeave);
        EXPECT_TRUE(text_golden::MatchesGolden(QUOR_CAMPAIGN_GOLDEN_DIR "/campaign_stage_map.txt", m_Screen.m_strLog));
        dialog.bRemoveFromManager();
    }
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_uiHeapBefore);
}

// A stage opened by the battle just won starts locked, plays its appearance once the map lets it go,
// and is open at its end.
TEST_F(CampaignMapScreenTest, ANewlyOpenedStageAppears)
{
    Data().SetClear(4, 1);
    D dialog;
    Open(dialog, 4, true);
    // Stage 4 just won opens 5 and 6.
    CCampaignPersonView* panel = dialog.pcGetPanel(5);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsNewOpen());
    EXPECT_TRUE(panel->IsHidden());
    EXPECT_EQ(panel->nGetFrame(), 0);
    struct SAt {
        int32_t nFrame;
        int32_t nPicture;
        int32_t nLocked;
    };
    // Frames 0-21 the locked picture alone; 22-27 the picture fades in as the locked one fades out.
    const SAt at[] = {{0, 0, 255}, {20, 0, 255}, {22, 0, 204}, {25, 153, 127}, {28, 255, 51}, {30, 255, 0}};
    int32_t frame = 0;
    for (const SAt& a : at) {
        while (frame < a.nFrame) {
            panel->UpdateAnimation();
            ++frame;
        }
        SCOPED_TRACE(a.nFrame);
        panel->SetAnimationHold(true);
        panel->UpdateAnimation();
        panel->SetAnimationHold(false);
        EXPECT_EQ(panel->nGetPictureAlpha(), a.nPicture);
        EXPECT_EQ(panel->nGetLockedAlpha(), a.nLocked);
    }
    // Until its appearance ends its button shows the locked pictures and refuses.
    using V = CCampaignPersonView;
    CCampaignPersonButton* button = panel->pcGetButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->pcGetSurfaceState(BTN_STATE_OFF_FOCUS, nullptr), panel->pcGetSurface(V::kSurfaceLockedFocus));
    EXPECT_FALSE(button->isPushable());
    panel->UpdateAnimation();
    EXPECT_EQ(panel->nGetFrame(), -1);
    EXPECT_FALSE(panel->IsHidden());
    EXPECT_FALSE(panel->IsNewOpen());
    EXPECT_TRUE(button->isPushable());
    EXPECT_EQ(button->pcGetSurfaceState(BTN_STATE_NORMAL, nullptr), panel->pcGetSurface(V::kSpritePicture));
    EXPECT_EQ(button->pcGetSurfaceState(BTN_STATE_FOCUS, nullptr), panel->pcGetSurface(V::kSurfaceFocus));
    dialog.Close();
}

// The final stage's longer appearance, frame by frame as its rule reads (alphas truncated): the locked
// picture and glow fade in over 0-36, hold, fade out growing over 55-66; the picture fades in over
// 58-62 from 0.8 of its size; the plate and marks over 72-76; the plate's glow rises over 77-82 and
// falls over 83-95 as 255 (1 - (f - 83) / 13).
TEST_F(CampaignMapScreenTest, TheFinalStageAppearsOverNinetySixFrames)
{
    for (int32_t s = 0; s <= 13; ++s) {
        Data().SetClear(s, 1);
    }
    D dialog;
    Open(dialog, 13, true);
    CCampaignPersonView* panel = dialog.pcGetPanel(14);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->nGetFrame(), 0);
    using V = CCampaignPersonView;
    struct SAt {
        int32_t nFrame;
        int32_t nLocked;
        int32_t nPicture;
        int32_t nPlate;
        int32_t nPlateGlow;
    };
    const SAt at[] = {
        {0, 0, 0, 0, 0},       {18, 124, 0, 0, 0},   {36, 248, 0, 0, 0},   {54, 255, 0, 0, 0},
        {61, 127, 153, 0, 0},  {67, 0, 255, 0, 0},   {74, 0, 255, 102, 0}, {80, 0, 255, 255, 127},
        {83, 0, 255, 255, 255}, {84, 0, 255, 255, 235}, {90, 0, 255, 255, 117}, {95, 0, 255, 255, 19},
        {96, 0, 255, 255, 0},
    };
    int32_t frame = 0;
    for (const SAt& a : at) {
        while (frame < a.nFrame) {
            panel->UpdateAnimation();
            ++frame;
        }
        SCOPED_TRACE(a.nFrame);
        panel->SetAnimationHold(true);
        panel->UpdateAnimation();
        panel->SetAnimationHold(false);
        EXPECT_EQ(panel->nGetSpriteAlpha(V::kSpriteLocked), a.nLocked);
        EXPECT_EQ(panel->nGetSpriteAlpha(V::kSpriteGlow), a.nLocked);
        EXPECT_EQ(panel->nGetSpriteAlpha(V::kSpritePicture), a.nPicture);
        EXPECT_EQ(panel->nGetSpriteAlpha(V::kSpritePlate), a.nPlate);
        EXPECT_EQ(panel->nGetSpriteAlpha(V::kSpritePlateGlow), a.nPlateGlow);
    }
    panel->UpdateAnimation();
    EXPECT_EQ(panel->nGetFrame(), -1);
    dialog.Close();
}

// The panel's button by state: an open stage's shows its picture, its picture under the cursor and
// pressed; a locked stage's its locked pictures. Only the button under the cursor shows, the stage's
// glow pulsing over it as a cursor frame one priority step below it: dark for 12 steps of every 60,
// then lit over 48.
TEST_F(CampaignMapScreenTest, ThePanelButtonShowsItsStateImagesAndItsGlowPulses)
{
    using V = CCampaignPersonView;
    D dialog;
    Open(dialog, 3);
    struct SCase {
        int32_t nStage;
        bool bPushable;
        int32_t anSurface[BTN_STATE_COUNT];  // normal, focus, pushed, pushed and focus, off, off and focus
    };
    const SCase cases[] = {
        {3, true, {V::kSpritePicture, V::kSurfaceFocus, V::kSurfacePush, V::kSurfacePush, V::kSpritePicture, V::kSurfaceFocus}},
        {6, false, {V::kSpriteLocked, V::kSurfaceLockedFocus, V::kSpriteLocked, V::kSurfaceLockedFocus, V::kSpriteLocked,
                    V::kSurfaceLockedFocus}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nStage);
        const CCampaignPersonView* panel = dialog.pcGetPanel(c.nStage);
        ASSERT_NE(panel, nullptr);
        const CCampaignPersonButton* button = panel->pcGetButton();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isPushable() != 0, c.bPushable);
        EXPECT_EQ(button->isVisible() != 0, c.nStage == 3) << "only the panel under the cursor shows its button";
        for (int32_t state = 0; state < BTN_STATE_COUNT; ++state) {
            ASSERT_NE(panel->pcGetSurface(c.anSurface[state]), nullptr);
            EXPECT_EQ(button->pcGetSurfaceState(static_cast<EButtonState>(state), nullptr), panel->pcGetSurface(c.anSurface[state]))
                << "state " << state;
        }
        EXPECT_TRUE(button->isCursorButton());
        EXPECT_EQ(button->rcGetCursorFrame(), CREGION(0, 0, V::kSize, V::kSize));
    }
    CCampaignPersonButton* button = dialog.pcGetPanel(3)->pcGetButton();
    EXPECT_EQ(button->pcGetCurrentSurface(), dialog.pcGetPanel(3)->pcGetSurface(V::kSurfaceFocus));
    ASSERT_NE(button->pcGetBaseSprite(), nullptr);
    EXPECT_TRUE(button->pcGetBaseSprite()->isInManager());
    EXPECT_TRUE(button->pcGetBaseSprite()->isVisible());
    EXPECT_FALSE(dialog.pcGetPanel(3)->IsSpriteShown(V::kSpritePicture)) << "the button shows the picture in its place";

    // The pulse's step by focus time (in steps of 1/32 s).
    const std::pair<float, int32_t> steps[] = {{0.0f, 0}, {11.5f, 0}, {12.5f, 0}, {13.5f, 1}, {40.5f, 28}, {59.5f, 47}, {60.5f, 0}, {73.5f, 1}};
    for (const auto& [at, step] : steps) {
        int32_t cycle = 0;
        EXPECT_EQ(button->nGetFocusPulseStep(at / 32.0f, &cycle), step) << at;
        EXPECT_EQ(cycle, 48);
    }
    // On the button: the glow shows and keeps one alpha while it rests, then changes.
    CImageSprite* glow = button->pcGetFocusSprite(BTN_FOCUS_NORMAL);
    ASSERT_NE(glow, nullptr);
    std::vector<int32_t> alphas;
    for (int32_t i = 0; i < 40; ++i) {
        button->Update(1.0f / 32.0f);
        EXPECT_TRUE(glow->isVisible()) << i;
        alphas.push_back(glow->byGetAlpha());
    }
    for (int32_t i = 0; i < 10; ++i) {
        EXPECT_EQ(alphas[static_cast<size_t>(i)], alphas[0]) << i;
    }
    EXPECT_NE(alphas[30], alphas[0]);
    dialog.Close();
}

// The information window's lists: the companions among valid officers only (an empty list still
// opens, and is cancelled by the player), the valid bond records only.
TEST_F(CampaignMapScreenTest, TheInformationListsSkipInvalidRecordsAndAnEmptyListOpens)
{
    void* rows[1300];
    EXPECT_EQ(CCampaignInfoWin::uiGatherNakama(rows), 0u);
    g_GameData.cGetKizunaElement()->Bind();
    EXPECT_EQ(CCampaignInfoWin::uiGatherKizuna(rows), 0u);
    g_GameData.cGetKizunaElement()->pGetRecord(3)->pbyGet<SKizunaSaveData::kName>()[0] = 'K';
    EXPECT_EQ(CCampaignInfoWin::uiGatherKizuna(rows), 1u);
    {
        CCampaignInfoWin window;
        window.Initialize(SCampaignInfoWinParam{m_Screen.pHeap(), 4096, 0x58000});
        std::vector<std::string> opened;
        m_Screen.m_EveryFrame = [&] {
            const CView* modal = g_WindowSystem.pGetModalView();
            if (modal != nullptr && modal != &window) {
                opened.push_back(screen_test::strClassOf(*modal));
                CInpEvent::s_bCancel = 1;
            }
        };
        RunInfoEntry(window, 1);
        ASSERT_EQ(opened.size(), 1u);
        // The window is still there for the next list.
        EXPECT_EQ(window.nGetResult(), 0);
        window.bRemoveFromManager();
    }
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_uiHeapBefore);
}

// The information window's bond and companion rows carry whether the bond is acquired against the
// committed image (a companion's by the bond that lists him, free when none does); the other lists'
// rows stay selectable.
TEST_F(CampaignMapScreenTest, TheInformationRowsCarryTheAcquiredBonds)
{
    g_GameData.cGetKizunaElement()->Bind();
    // Bond 3 asks for skill 2, which the officer has; bond 4 for skill 5, which he lacks.
    const std::pair<int32_t, int32_t> bonds[] = {{3, 2}, {4, 5}};
    for (const auto& [k, skill] : bonds) {
        SKizunaSaveData* bond = g_GameData.cGetKizunaElement()->pGetRecord(static_cast<uint32_t>(k));
        bond->Set<SKizunaSaveData::kNumber>(k);
        bond->pbyGet<SKizunaSaveData::kName>()[0] = 'K';
        bond->SetAt<SKizunaSaveData::kParamKind>(0, KIZUNA_PARAM_SKILL);
        bond->SetAt<SKizunaSaveData::kSkill>(0, skill);
        for (uint32_t c = 1; c < 3; ++c) {
            bond->SetAt<SKizunaSaveData::kParamKind>(c, KIZUNA_PARAM_NONE);
        }
        for (uint32_t p = 0; p < 5; ++p) {
            bond->SetAt<SKizunaSaveData::kPerson>(p, p == 0 ? 4 + k : -1);
        }
    }
    CCampaignDataManager::pcGetCampaignDataSaveData()->SetAt<SCampaignDataSaveData::kSkill>(2, 1);
    Data().CalcPersonKizuna();
    auto* kizuna = g_GameData.cGetKizunaElement();
    auto* persons = g_GameData.cGetPersonElement();
    struct SCase {
        const char* pszName;
        int32_t nEntry;
        const void* pRecord;
        bool bAcquired;
    } const cases[] = {
        {"an acquired bond", 2, kizuna->pcGetKizuna(static_cast<EKizuna>(3)), true},
        {"a bond not acquired", 2, kizuna->pcGetKizuna(static_cast<EKizuna>(4)), false},
        {"a companion of an acquired bond", 1, persons->pcGetPerson(static_cast<EPerson>(7)), true},
        {"a companion of a bond not acquired", 1, persons->pcGetPerson(static_cast<EPerson>(8)), false},
        {"a companion of no bond", 1, persons->pcGetPerson(static_cast<EPerson>(9)), true},
        {"a troop arm", 3, g_GameData.cGetHeikaElement(), true},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(CCampaignInfoWin::IsRowAcquired(c.nEntry, c.pRecord), c.bAcquired) << c.pszName;
    }
    // The bond list the window opens carries the flags: bond 3 acquired, bond 4 not.
    std::string flags;
    {
        CCampaignInfoWin window;
        window.Initialize(SCampaignInfoWinParam{m_Screen.pHeap(), 4096, 0x58000});
        m_Screen.m_EveryFrame = [&] {
            const auto* list = dynamic_cast<const CListBase*>(g_WindowSystem.pGetModalView());
            if (list != nullptr && list->pGetData() != nullptr && flags.empty()) {
                for (uint32_t r = 0; r < list->pGetData()->m_uiCount; ++r) {
                    flags += list->pGetData()->m_pRows[r].isSelectable() ? '1' : '0';
                }
                CInpEvent::s_bCancel = 1;
            }
        };
        RunInfoEntry(window, 2);
        window.bRemoveFromManager();
    }
    EXPECT_EQ(flags, "10");
}

// The function window's entries as the player reaches them (START, the pad to the entry, A): while an
// entry's own screen runs the window is hidden whole, its frame with its buttons, so that nothing of it
// stands behind that screen (the drills' menu, the help, the start menu's question); once the entry is
// left the window shows again.
TEST_F(CampaignMapScreenTest, TheFunctionWindowHidesWithItsFrameWhileAnEntryRuns)
{
    struct SCase {
        const char* pszName;
        const char* pszScript;
    };
    const SCase cases[] = {
        {"battle drills", "wait 4\npress DOWN\nwait 4\npress A\nwait 10\npress B\nwait 6\npress B\nwait 6\n"},
        {"help", "wait 4\npress UP\nwait 4\npress UP\nwait 4\npress A\nwait 10\npress B\nwait 6\npress B\nwait 6\n"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CCampaignKinouWin window;
        window.Initialize(SCampaignKinouWinParam{m_Screen.pHeap(), m_Screen.pHeap(), 4096, 0x50000});
        // The window's visible sprites (the window or one of its views their parent).
        const auto shown = [&window] {
            int32_t count = 0;
            const CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen();
            const CQuorSpriteManager* sprites = screen != nullptr ? screen->pcGetSpriteManager() : nullptr;
            for (const CQuorSprite* s = sprites != nullptr ? sprites->pcGetFirstSprite() : nullptr; s != nullptr;
                 s = sprites->pcGetNextSprite(s)) {
                for (const CField* f = s->pGetParent(); f != nullptr; f = f->pGetParent()) {
                    if (f == &window) {
                        count += s->isVisible() ? 1 : 0;
                        break;
                    }
                }
            }
            return count;
        };
        int32_t before = -1;
        int32_t during = -1;
        int32_t after = -1;
        m_Screen.m_EveryFrame = [&] {
            const CView* modal = g_WindowSystem.pGetModalView();
            if (modal == &window) {
                (during < 0 ? before : after) = shown();
            } else if (modal != nullptr && during < 0) {
                during = shown();
            }
        };
        const int32_t result = m_Screen.Run(c.pszScript, [&] { return window.DoModal(); });
        m_Screen.m_EveryFrame = nullptr;
        EXPECT_EQ(result, CCampaignKinouWin::kRetNone);
        EXPECT_GT(before, CCampaignKinouWin::kButtonNum) << "the frame and the buttons show";
        EXPECT_EQ(during, 0);
        EXPECT_EQ(after, before);
        window.bRemoveFromManager();
    }
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_uiHeapBefore);
}

// The function window: the start-menu question declined leaves it open without a result; yes ends it
// with the way back. The battle drills cancelled leave it open too, its focus given back.
TEST_F(CampaignMapScreenTest, TheFunctionWindowStaysOpenWhenItsChoicesAreDeclined)
{
    {
        CCampaignKinouWin window;
        window.Initialize(SCampaignKinouWinParam{m_Screen.pHeap(), m_Screen.pHeap(), 4096, 0x50000});
        window.Open();
        const int32_t none = window.nGetResult();
        CInpEvent::s_bCancel = 0;
        yes_no_script::Clear();
        yes_no_script::PushAnswer(false);
        window.ClickBtn_StartMenu();
        EXPECT_EQ(window.nGetResult(), none);
        EXPECT_EQ(CInpEvent::s_bCancel, 0);
        ASSERT_NE(window.pcGetButton(1), nullptr);
        g_WindowSystem.SetFocusView(window.pcGetButton(1), 0);
        int32_t drills = 0;
        m_Screen.m_EveryFrame = [&] {
            const CView* modal = g_WindowSystem.pGetModalView();
            if (modal != nullptr && modal != &window) {
                ++drills;
                CInpEvent::s_bCancel = 1;
            }
        };
        m_Screen.Run("wait 20\n", [&] {
            window.ClickBtn_Trainning();
            return 0;
        });
        m_Screen.m_EveryFrame = nullptr;
        EXPECT_GT(drills, 0);
        EXPECT_EQ(window.nGetResult(), none);
        EXPECT_EQ(g_WindowSystem.pGetFocusView(), window.pcGetButton(1));
        CInpEvent::s_bCancel = 0;
        yes_no_script::PushAnswer(true);
        window.ClickBtn_StartMenu();
        EXPECT_EQ(window.nGetResult(), CCampaignKinouWin::kRetStartMenu);
        EXPECT_EQ(CInpEvent::s_bCancel, 1);
        CInpEvent::s_bCancel = 0;
        window.Close();
        window.bRemoveFromManager();
    }
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_uiHeapBefore);
}

// Every wrapped window of the campaign map notes the narration bar (its texts, whether it shows, its
// priority) and the focus before it opens, clears the texts while it runs, and gives everything back
// after it closes, whichever way it closed.
TEST_F(CampaignMapScreenTest, TheWrappedWindowsGiveBackWhatTheyDisturbed)
{
    COneNarrationViewManager* bar = pGetOneNarrationViewManager();
    ASSERT_NE(bar, nullptr);
    struct SWindow {
        const char* pszName;
        std::function<int32_t()> run;
    };
    D map;
    map.SetViewAllocator(m_Screen.pHeap());
    map.SetParam(SCampaignMenuCmdParam{});
    CCampaignInfoWin info;
    info.Initialize(SCampaignInfoWinParam{m_Screen.pHeap(), 4096, 0x58000});
    CCampaignKinouWin kinou;
    kinou.Initialize(SCampaignKinouWinParam{m_Screen.pHeap(), m_Screen.pHeap(), 4096, 0x50000});
    CCampaignMissionInfoWin mission;
    mission.Initialize(SCampaignMissionInfoWinParam{m_Screen.pHeap(), 0, 0x1000, 0x58000,
                                                    static_cast<ECampaignStage>(1), {0, 0, 0}});
    const SWindow windows[] = {
        {"map", [&] { return map.DoModal(); }},
        {"information", [&] { return info.DoModal(); }},
        {"function", [&] { return kinou.DoModal(); }},
        {"mission", [&] { return mission.DoModal() ? 1 : 0; }},
    };
    CView* focus = &map;
    for (const SWindow& w : windows) {
        SCOPED_TRACE(w.pszName);
        bar->bAddToManager(0x12345, 0);
        bar->SetOneNarration("before");
        bar->SetKeyGuide("guide");
        g_WindowSystem.SetFocusView(focus, 0);
        const bool shown = bar->isInManager();
        const uint32_t priority = bar->GetPriority();
        std::string during;
        m_Screen.m_EveryFrame = [&] {
            if (during.empty()) {
                during = std::string("[") + bar->pszGetOneNarration() + "]";
            }
        };
        yes_no_script::Clear();
        yes_no_script::PushAnswer(true);
        m_Screen.Run("wait 3\npress B\nwait 6\n", w.run);
        m_Screen.m_EveryFrame = nullptr;
        EXPECT_EQ(during, "[]");
        EXPECT_STREQ(bar->pszGetOneNarration(), "before");
        EXPECT_STREQ(bar->pszGetKeyGuide(), "guide");
        EXPECT_EQ(bar->isInManager(), shown);
        EXPECT_EQ(bar->GetPriority(), priority);
        EXPECT_EQ(g_WindowSystem.pGetFocusView(), focus);
        g_WindowSystem.SetFocusView(nullptr, 1);
    }
    map.bRemoveFromManager();
    info.bRemoveFromManager();
    kinou.bRemoveFromManager();
    mission.bRemoveFromManager();
}

// The fifteenth clear (stage 12, the others cleared before) calls for the epilogue; without a message
// window it cannot play and stays due: the tutorial flag stays unset and nothing asks for a save.
TEST_F(CampaignMapScreenTest, TheEpilogueStaysDueWhenTheMessageWindowCannotOpen)
{
    for (int32_t s = 0; s < D::kStageNum; ++s) {
        Data().SetClear(s, 1);
    }
    Data().SetTutorial(4, 0);
    D dialog;
    Open(dialog, 12, true);
    EXPECT_FALSE(Data().IsGetTutorial(4));
    SCampaignMenuCmdParam out;
    dialog.GetParam(out);
    EXPECT_EQ(out.bSaveRequest, 0);
    dialog.Close();
}

// The band: a locked stage shows "？？？？", the locked portrait and "-" for its name and best record,
// and no R guide; an open stage its officer, name and best record. The all-clear sign shows only while
// the campaign officer holds the all-clear reward; the balloon's pictures take its fade's alpha.
TEST_F(CampaignMapScreenTest, TheBandShowsTheFocusedStageAndTheCampaignOfficer)
{
    SCampaignStageSaveData* r = g_GameData.cGetCampaignStageElement()->pGetRecord(3);
    std::memcpy(r->pbyGet<SCampaignStageSaveData::kName>(), "Pass", 5);
    Data().SetHighScore(3, 1234);
    for (const bool allClear : {false, true}) {
        SCOPED_TRACE(allClear);
        SetCampaignAllCleared(allClear);
        D dialog;
        Open(dialog, 3);
        CCampaignInfoView* band = dialog.pcGetInfoView();
        ASSERT_NE(band, nullptr);
        EXPECT_STREQ(band->pszGetStageName(), "Pass");
        EXPECT_STREQ(band->pszGetBestRecord(), "1234");
        ASSERT_NE(band->pcGetKeyGuide(1), nullptr);
        EXPECT_TRUE(band->pcGetKeyGuide(1)->isVisible());
        ASSERT_NE(band->pcGetSprite(CCampaignInfoView::kSpriteAllClear), nullptr);
        EXPECT_EQ(band->pcGetSprite(CCampaignInfoView::kSpriteAllClear)->isVisible(), allClear);
        band->EnterFukidashiButton();
        for (int32_t i = 0; i < 8; ++i) {
            band->UpdateFukidashi();
        }
        EXPECT_EQ(band->pcGetSprite(CCampaignInfoView::kSpriteBalloon)->byGetAlpha(), 128);
        band->SetStage(static_cast<ECampaignStage>(5), 0);
        EXPECT_STREQ(band->pszGetOfficerName(), "\x81\x48\x81\x48\x81\x48\x81\x48");
        EXPECT_STREQ(band->pszGetStageName(), "-");
        EXPECT_STREQ(band->pszGetBestRecord(), "-");
        EXPECT_FALSE(band->pcGetKeyGuide(1)->isVisible());
        EXPECT_EQ(band->nGetBalloonState(), CCampaignInfoView::kBalloonFadeOut);
        dialog.Close();
    }
    SetCampaignAllCleared(false);
}

// The officers presented by the mission window: "stage/mission officer".
std::vector<std::string> g_Presented;

void Present(const char* /*entry*/, SStrategyTouyouCmdParam& param)
{
    g_Presented.push_back(std::to_string(param.anDialog[0]) + "/" + std::to_string(param.anDialog[1]) + " " +
                          std::to_string(param.pTarget != nullptr ? param.pTarget->eGetNumber() : -1));
}

class CampaignMissionWindowTest : public CampaignMapScreenTest {
protected:
    void SetUp() override
    {
        CampaignMapScreenTest::SetUp();
        // Stage 2 brings officers 400 and 402 with missions 0 and 2; mission 1 brings nobody.
        SCampaignStageSaveData* r = g_GameData.cGetCampaignStageElement()->pGetRecord(2);
        r->SetAt<SCampaignStageSaveData::kJoinPerson>(0, 400);
        r->SetAt<SCampaignStageSaveData::kJoinPerson>(1, -1);
        r->SetAt<SCampaignStageSaveData::kJoinPerson>(2, 402);
        Person(400);
        Person(402);
        g_Presented.clear();
        touyou_cmd_hook::Set(&Present);
    }
    void TearDown() override
    {
        touyou_cmd_hook::Set(nullptr);
        CampaignMapScreenTest::TearDown();
    }
    SCampaignMissionInfoWinParam Param(int32_t m0, int32_t m1, int32_t m2)
    {
        return SCampaignMissionInfoWinParam{m_Screen.pHeap(), 0, 0x1000, 0x58000, static_cast<ECampaignStage>(2),
                                            {m0, m1, m2}};
    }
};

// How many times the message was made for the bar since the test began (ClearCreatedMessages).
size_t uiGuidesMade(uint32_t message)
{
    const std::vector<std::string> made = made_messages::astrMade();
    return static_cast<size_t>(std::count(made.begin(), made.end(), "#" + std::to_string(message)));
}

// The check mode: its title, no text line, the badge of a mission cleared before, an empty name for a
// mission that brings nobody, the bar's guide naming A and B; either face button closes it.
TEST_F(CampaignMissionWindowTest, TheCheckModeClosesOnEitherFaceButton)
{
    Data().SetMissionClear(2, 1, 1);
    for (const bool decide : {true, false}) {
        SCOPED_TRACE(decide ? "A" : "B");
        {
            CCampaignMissionInfoWin window;
            window.Initialize(Param(0, 0, 0));
            ClearCreatedMessages();
            window.Open();
            EXPECT_FALSE(window.IsMissionClearMode());
            EXPECT_STREQ(window.pszGetTitle(), "\x8f\xf0\x8c\x8f\x8a\x6d\x94\x46");
            ASSERT_NE(window.pcGetText(), nullptr);
            EXPECT_FALSE(window.pcGetText()->isVisible());
            ASSERT_NE(window.pcGetPane(1), nullptr);
            EXPECT_TRUE(window.pcGetPane(1)->IsSpriteShown(1));
            EXPECT_FALSE(window.pcGetPane(0)->IsSpriteShown(1));
            EXPECT_STREQ(window.pcGetPane(1)->pszGetPerson(), "");
            EXPECT_STRNE(window.pcGetPane(0)->pszGetPerson(), "");
            EXPECT_EQ(uiGuidesMade(CCampaignMissionInfoWin::kMsgGuideClose), 1u);
            EXPECT_EQ(uiGuidesMade(CCampaignMissionInfoWin::kMsgGuideGoOn), 0u);
            CInpEvent::s_bCancel = 0;
            decide ? window.on_rr_up(nullptr) : window.on_rd_up(nullptr);
            EXPECT_EQ(CInpEvent::s_bCancel, 1);
            CInpEvent::s_bCancel = 0;
            window.Close();
        }
        EXPECT_EQ(m_Screen.uiHeapUsed(), m_uiHeapBefore);
    }
}

// The clear mode with missions 0 and 2 flagged: mission 0 animated (the badge only from the stamp on),
// confirmed and its officer presented, mission 1 passed over, then mission 2; the window ends itself.
// The bar's guide names A and B only while a mission waits for them.
TEST_F(CampaignMissionWindowTest, TheClearModePresentsEachNewMissionInOrder)
{
    ClearCreatedMessages();
    CCampaignMissionInfoWin window;
    window.Initialize(Param(1, 0, 1));
    window.Open();
    EXPECT_TRUE(window.IsMissionClearMode());
    EXPECT_STREQ(window.pszGetTitle(), "\x8f\xf0\x8c\x8f\x92\x42\x90\xac");
    EXPECT_TRUE(window.pcGetText()->isVisible());
    EXPECT_EQ(window.pcGetPane(0)->rcGetArea().y, 62 + 23);
    CInpEvent::s_bCancel = 0;
    std::string states;
    for (const int32_t mission : {0, 2}) {
        CCampaignMissionInfo* pane = window.pcGetPane(mission);
        int32_t frames = 0;
        std::string badge;
        const size_t before = uiGuidesMade(CCampaignMissionInfoWin::kMsgGuideGoOn);
        std::string guides;
        while (!window.IsWaiting() && frames < 40) {
            guides += uiGuidesMade(CCampaignMissionInfoWin::kMsgGuideGoOn) == before ? "." : "G";
            window.UpdatePresentation();
            badge += pane->IsSpriteShown(1) ? "B" : ".";
            ++frames;
        }
        // The guide comes with the wait, not before.
        EXPECT_EQ(guides, std::string(static_cast<size_t>(frames), '.'));
        EXPECT_EQ(uiGuidesMade(CCampaignMissionInfoWin::kMsgGuideGoOn), before + 1);
        // The start (for mission 2 already made in the frame that confirmed mission 0), then the
        // seventeen frames of the animation, the badge from the stamp on, then the wait.
        EXPECT_EQ(frames, mission == 0 ? 19 : 18);
        EXPECT_EQ(badge, mission == 0 ? ".....BBBBBBBBBBBBBB" : "....BBBBBBBBBBBBBB");
        EXPECT_EQ(pane->nGetState(), CCampaignMissionInfo::kStateDone);
        // Nothing moves on until the player confirms.
        window.UpdatePresentation();
        EXPECT_TRUE(window.IsWaiting());
        window.on_rr_up(nullptr);
        window.UpdatePresentation();
        EXPECT_EQ(CInpEvent::s_bCancel, mission == 2 ? 1 : 0);
    }
    EXPECT_EQ(window.pcGetPane(1)->nGetState(), CCampaignMissionInfo::kStateNone);
    EXPECT_EQ(window.nGetPresented(), -1);
    EXPECT_EQ(g_Presented, (std::vector<std::string>{"2/0 400", "2/2 402"}));
    CInpEvent::s_bCancel = 0;
    window.Close();
}

// The gl screen with the map's groups of the sample content (the stage pictures, roads and plates, the
// mission rows, the panels' frame) and archives of the test's own for the band (44), its separator
// (51) and the name plates (68); the officers have portraits. In the player's look the sample's groups
// are the player's set, the name plates the sample's own and the portraits painted.
class CMapGlScreen : public widget_gl_fixture::WidgetGlFixture {
public:
    void TestBody() override {}
    void Start(bool players = false)
    {
        WidgetGlFixture::SetUp();
        const std::vector<content_builder::SIdCodedPartSize> nine(9, {8, 8});
        const std::vector<widget_gl_fixture::SOwnGroup> band = {{44, 1840, 537, 545, nine},
                                                                {51, 1841, 580, 582, {{10, 8}, {10, 8}, {10, 8}}}};
        if (players) {
            m_eLook = content_builder::EPartLook::PLAYER;
            StartScreenWithFaces({6, 7, 8, 9, 22, 23, 24, 26, 38, 68, 69, 79, 101, 265, 271, 293, 325, 326, 327}, band, true);
            return;
        }
        std::vector<widget_gl_fixture::SOwnGroup> own = band;
        own.push_back({68, 1842, 667, 675, nine});
        StartScreenWithFaces({22, 23, 24, 26, 38, 69, 293, 325, 326, 327}, own);
    }
    void Stop() { WidgetGlFixture::TearDown(); }
    ovra::IMemoryAllocator* pHeap() { return &m_Heap; }
    uint32_t uiHeapUsed() const { return m_Heap.GetUsedSize(); }
    plat::SGx2Frame Picture() { return HalfSize(WholePicture()); }
    // The frame at the screen's own size.
    plat::SGx2Frame WholePicture()
    {
        Frame();
        return Frame();
    }
};

class CampaignMapGlTest : public CampaignMenuDialogTest {
protected:
    void SetUp() override
    {
        CampaignMenuDialogTest::SetUp();
        CCampaignDataScope::Empty();
        CCampaignDataManager::pcGetCampaignDataSaveData()->pbyGet<SCampaignDataSaveData::kMeiName>()[0] = 'A';
        for (int32_t t = 0; t < 7; ++t) {
            Data().SetTutorial(t, 1);
        }
        for (int32_t s = 0; s < D::kStageNum; ++s) {
            Person(300 + s).Put<SPersonSaveData::kFace>(1 + s % 4);
            SCampaignStageSaveData* stage = g_GameData.cGetCampaignStageElement()->pGetRecord(static_cast<uint32_t>(s));
            stage->Set<SCampaignStageSaveData::kGrade>(3);
            std::snprintf(reinterpret_cast<char*>(stage->pbyGet<SCampaignStageSaveData::kName>()),
                          SCampaignStageSaveData::kName.uiLength, "Stage %d", s);
        }
        Person(1297).Put<SPersonSaveData::kFace>(2);
        // Stage 2 brings officers 400, 401 and 402.
        SCampaignStageSaveData* r = g_GameData.cGetCampaignStageElement()->pGetRecord(2);
        for (int32_t m = 0; m < 3; ++m) {
            r->SetAt<SCampaignStageSaveData::kJoinPerson>(static_cast<uint32_t>(m), 400 + m);
            Person(400 + m).Name("ABC", std::string(1, static_cast<char>('x' + m)).c_str());
        }
        g_Presented.clear();
        touyou_cmd_hook::Set(&Present);
        m_Screen.Start(bPlayers());
        m_uiHeapBefore = m_Screen.uiHeapUsed();
    }
    void TearDown() override
    {
        m_Screen.Stop();
        touyou_cmd_hook::Set(nullptr);
        CampaignMenuDialogTest::TearDown();
    }

    // Whether the screen shows the player's set.
    virtual bool bPlayers() const { return false; }

    CMapGlScreen m_Screen;
    uint32_t m_uiHeapBefore = 0;
};

class CampaignMapGlPlayerTest : public CampaignMapGlTest {
protected:
    bool bPlayers() const override { return true; }
};

// Stage 0 just cleared: the map opens on it, stages 1 and 2 locked and appearing; at frame 24 their
// pictures grow in as their locked pictures grow and fade; the band shows stage 0.
TEST_F(CampaignMapGlTest, StageOneAppearsAfterStageZeroIsCleared)
{
    Data().SetClear(0, 1);
    {
        D dialog;
        SCampaignMenuCmdParam param;
        param.bNewClear = 1;
        dialog.SetViewAllocator(m_Screen.pHeap());
        dialog.SetParam(param);
        ASSERT_TRUE(dialog.bAddToManager());
        dialog.Open();
        CCampaignPersonView* panel = dialog.pcGetPanel(1);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->IsNewOpen());
        for (int32_t i = 0; i < 40 && panel->nGetFrame() < 24; ++i) {
            dialog.Update(1.0f / 30.0f);
        }
        ASSERT_EQ(panel->nGetFrame(), 24);
        EXPECT_GT(panel->nGetPictureAlpha(), 0);
        EXPECT_LT(panel->nGetPictureAlpha(), 255);
        EXPECT_GT(panel->nGetLockedAlpha(), 0);
        EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_CAMPAIGN_GOLDEN_DIR, "campaign_stage_appear", m_Screen.Picture()));
        dialog.Close();
        dialog.bRemoveFromManager();
    }
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_uiHeapBefore);
}

// The clear mode with missions 0 and 1 flagged: mission 0 stamped and confirmed, its officer presented,
// its badge shown over the badge's frame, then mission 1's badge flashing as it is stamped.
TEST_F(CampaignMapGlTest, TheMissionWindowStampsItsSecondMission)
{
    {
        CCampaignMissionInfoWin window;
        window.Initialize(SCampaignMissionInfoWinParam{m_Screen.pHeap(), 0, 0x1000, 0x58000,
                                                       static_cast<ECampaignStage>(2), {1, 1, 0}});
        window.Open();
        CInpEvent::s_bCancel = 0;
        for (int32_t i = 0; i < 40 && !window.IsWaiting(); ++i) {
            window.UpdatePresentation();
        }
        ASSERT_TRUE(window.IsWaiting());
        window.on_rr_up(nullptr);
        window.UpdatePresentation();
        CCampaignMissionInfo* pane = window.pcGetPane(1);
        ASSERT_NE(pane, nullptr);
        for (int32_t i = 0; i < 40 && pane->nGetState() < CCampaignMissionInfo::kStateStamp; ++i) {
            window.UpdatePresentation();
        }
        for (int32_t i = 0; i < 4; ++i) {
            window.UpdatePresentation();
        }
        EXPECT_EQ(pane->nGetState(), CCampaignMissionInfo::kStateStamp);
        EXPECT_EQ(g_Presented, (std::vector<std::string>{"2/0 400"}));
        // Mission 0 achieved: its badge shows over the badge's frame, as does mission 1's stamp.
        const CCampaignMissionInfo* first = window.pcGetPane(0);
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(first->IsSpriteShown(1));
        for (const auto& [over, name] : {std::pair{first->pcGetSprite(1), "badge"}, std::pair{pane->pcGetSprite(7), "stamp"}}) {
            ASSERT_NE(over, nullptr) << name;
            ASSERT_NE(first->pcGetSprite(2), nullptr);
            EXPECT_GT(over->uiGetPriority(), first->pcGetSprite(2)->uiGetPriority()) << name;
        }
        EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_CAMPAIGN_GOLDEN_DIR, "campaign_mission_window", m_Screen.Picture()));
        CInpEvent::s_bCancel = 0;
        window.Close();
    }
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_uiHeapBefore);
}

// The player's set: stage 2's third mission achieved in an earlier battle, its first achieved in this
// one (stamped and waiting for the player), its second still open. The achieved rows show the red seal
// with its tick, the open one its empty socket.
TEST_F(CampaignMapGlPlayerTest, TheMissionWindowMarksTheAchievedMissions)
{
    Data().SetMission3Clear(2, 1);
    {
        CCampaignMissionInfoWin window;
        window.Initialize(SCampaignMissionInfoWinParam{m_Screen.pHeap(), 0, 0x1000, 0x58000,
                                                       static_cast<ECampaignStage>(2), {1, 0, 0}});
        window.Open();
        CInpEvent::s_bCancel = 0;
        for (int32_t i = 0; i < 40 && !window.IsWaiting(); ++i) {
            window.UpdatePresentation();
        }
        ASSERT_TRUE(window.IsWaiting());
        const bool achieved[CCampaignMissionInfoWin::kMissionNum] = {true, false, true};
        for (int32_t m = 0; m < CCampaignMissionInfoWin::kMissionNum; ++m) {
            const CCampaignMissionInfo* pane = window.pcGetPane(m);
            ASSERT_NE(pane, nullptr) << m;
            EXPECT_EQ(pane->IsSpriteShown(1), achieved[m]) << "mission " << m;
        }
        // The title stands inside the window's top row, clear of both its sides: its caption starts in
        // from the left, is not pushed against the right, and ends short of the row's right side, where
        // the row draws its plate's end piece.
        const CParamView2* title = window.pcGetTitle();
        ASSERT_NE(title, nullptr);
        const CParamView2::SSlot& caption = title->rGetSlot(CParamView2::SPRITE_LEFT);
        ASSERT_NE(caption.pSprite, nullptr);
        constexpr int32_t kRowWidth = 640;
        constexpr int32_t kPlateEnd = 10;
        EXPECT_GE(caption.x, 20);
        EXPECT_LE(caption.x + caption.nWidth, kRowWidth - kPlateEnd);
        EXPECT_NE(caption.eLocate, TEXT_LOCATE_RIGHT) << "the title is not flush to the right side";
        EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_CAMPAIGN_GOLDEN_DIR, "campaign_mission_window_player",
                                                  m_Screen.Picture()));
        CInpEvent::s_bCancel = 0;
        window.Close();
    }
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_uiHeapBefore);
}

// The player's set: the function window over the stage map, its frame round its four entries; hidden
// as for an entry's screen, nothing of it is left over the map.
TEST_F(CampaignMapGlPlayerTest, TheFunctionWindowStandsFramedOverTheMapAndLeavesNothingWhenHidden)
{
    {
        D map;
        map.SetViewAllocator(m_Screen.pHeap());
        map.SetParam(SCampaignMenuCmdParam{});
        ASSERT_TRUE(map.bAddToManager());
        map.Open();
        CCampaignKinouWin window;
        window.Initialize(SCampaignKinouWinParam{m_Screen.pHeap(), m_Screen.pHeap(), 4096, 0x50000});
        ASSERT_TRUE(window.bAddToManager());
        window.Open();
        EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_CAMPAIGN_GOLDEN_DIR, "campaign_functions_player",
                                                  m_Screen.Picture()));
        window.SetVisible(0);
        const plat::SGx2Frame hidden = m_Screen.Picture();
        window.Close();
        window.bRemoveFromManager();
        EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_CAMPAIGN_GOLDEN_DIR, "campaign_functions_hidden_player",
                                                  hidden));
        map.Close();
        map.bRemoveFromManager();
    }
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_uiHeapBefore);
}

}  // namespace campaign_menu_dialog_test
