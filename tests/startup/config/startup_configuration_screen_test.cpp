// The game configuration on screen over scripted input: ChangeConfig's answers, the frame's background
// by mode, the pages and first page of every mode, the pad's walk down a page with its wraps, L1 and R1
// pressed and held and refused during the slide, the key guide and the explanation picture of the
// battle-operation row, the rows the rules lock, the pointer's help, a decide that commits what the
// player changed (and the pages the mode does not show), and a cancel that puts back the volumes and
// the picture size.
#include "startup/config/startup_configuration_dlg.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "gamedata/game_block.h"
#include "gamedata/game_data.h"
#include "shell/game_system.h"
#include "sound/sound_manager.h"
#include "startup/newgame/newgame_screen_fixture.h"
#include "support/test_sound_manager.h"
#include "support/text_golden.h"
#include "ui/dialogs/font_select_view.h"
#include "ui/dialogs/param_view2.h"
#include "ui/dialogs/slider_view.h"
#include "ui/widgets/focus_callback.h"
#include "ui/widgets/group_button.h"
#include "ui/widgets/quor_str_button.h"
#include "ui/widgets/sprite_kinds.h"

namespace startup_configuration_screen_test {

using View = CStartupConfigurationView;

class StartupConfigurationScreenTest : public newgame_screen::NewGameScreenFixture {
protected:
    void SetUp() override
    {
        NewGameScreenFixture::SetUp();
        pGetGame()->pGetSystemData()->Reset();
        pGetGame()->SetSysDataOld(pGetGame()->pGetSystemData());
        g_WindowSystem.SetOutputRatio(100);
        g_GameData.pGetGameBlock()->Set<SGameBlock::kLifespan>(0);
        m_EveryFrame = [this] { Watch(); };
    }
    void TearDown() override
    {
        DiscardSNDMGR();
        m_EveryFrame = nullptr;
        g_GameData.pGetGameBlock()->Set<SGameBlock::kLifespan>(0);
        NewGameScreenFixture::TearDown();
    }

    static CStartupConfigurationDlg* pcDialog()
    {
        return dynamic_cast<CStartupConfigurationDlg*>(g_WindowSystem.pGetModalView());
    }
    static View* pcView() { return pcDialog() != nullptr ? pcDialog()->GetConfigView() : nullptr; }
    // "page.row" of the control that has the focus; "-" for none.
    static std::string strFocus()
    {
        const View* view = pcView();
        const CView* focus = g_WindowSystem.pGetFocusView();
        for (int32_t p = 0; view != nullptr && p < View::TAB_NUM; ++p) {
            for (int32_t r = 0; r < View::nRowCount(p); ++r) {
                if (focus != nullptr && view->pcGetControl(p, r) == focus) {
                    return std::to_string(p) + "." + std::to_string(r);
                }
            }
        }
        return "-";
    }
    // Each frame: the page shown and the focus, kept when they change.
    void Watch()
    {
        const View* view = pcView();
        if (view == nullptr) {
            return;
        }
        const std::string page = std::to_string(view->nGetCurrentTab());
        if (m_Pages.empty() || m_Pages.back() != page) {
            m_Pages.push_back(page);
            Log("page " + page);
        }
        const std::string focus = strFocus();
        if (focus != "-" && (m_Focus.empty() || m_Focus.back() != focus)) {
            m_Focus.push_back(focus);
            const CFocusCallback* frame = pcDialog()->pcGetFocusCallback();
            m_FrameY.push_back(frame != nullptr ? frame->rcGetTarget().y : -1);
            Log("cursor " + focus + " help " + std::to_string(view->nGetHelp()));
        }
        for (int32_t p = 0; p < View::TAB_NUM; ++p) {
            for (int32_t r = 0; r < View::nRowCount(p); ++r) {
                const CFontSelectView* select = view->pcGetSelect(p, r);
                const int32_t value = select != nullptr ? select->m_nCurrent : -1;
                int32_t& before = m_anShown[p][r];
                if (before != -2 && before != value) {
                    Log("value " + std::to_string(p) + "." + std::to_string(r) + " " + std::to_string(before) + " -> " +
                        std::to_string(value));
                }
                before = value;
            }
        }
        const CStartupConfigurationDlg* dialog = pcDialog();
        if (m_Guides.empty() || m_Guides.back() != dialog->uiGetKeyGuide()) {
            m_Guides.push_back(dialog->uiGetKeyGuide());
        }
        if (dialog->uiGetExplainShown() != m_uiExplained) {
            m_uiExplained = dialog->uiGetExplainShown();
            m_Pictures.push_back(dialog->uiGetLastExplainPicture());
        }
    }
    int32_t Config(int32_t mode, const std::string& script, std::vector<std::pair<int32_t, Action>> actions = {})
    {
        m_Pages.clear();
        m_Focus.clear();
        m_FrameY.clear();
        m_Guides.clear();
        m_Pictures.clear();
        m_uiExplained = 0;
        m_strLog.clear();
        for (auto& page : m_anShown) {
            for (int32_t& value : page) {
                value = -2;
            }
        }
        return Run(script, [&] { return ChangeConfig(STARTUP_STATUS_NONE, static_cast<E_CONFIG_MODE>(mode)); },
                   std::move(actions));
    }

    std::vector<std::string> m_Pages;
    std::vector<std::string> m_Focus;
    // The focus frame's target top as each new focus was seen.
    std::vector<int32_t> m_FrameY;
    std::vector<uint32_t> m_Guides;
    std::vector<uint32_t> m_Pictures;
    uint32_t m_uiExplained = 0;
    // The selectors' values last seen (-2: not yet seen).
    int32_t m_anShown[View::TAB_NUM][View::kRowMax] = {};
};

// A slide takes 0.4 s: 13 frames of 33 ms wait it out.
constexpr char kSlide[] = "wait 14\n";

TEST_F(StartupConfigurationScreenTest, ChangeConfigAnswersSevenAfterDecideAndTwoAfterCancel)
{
    EXPECT_EQ(Config(2, "wait 4\npress A\nwait 4\n"), kConfigDecided);
    EXPECT_EQ(Config(2, "wait 4\npress B\nwait 4\n"), kConfigCancelled);
}

// Run over a parent window, the configuration hides it while it runs and shows it again after.
TEST_F(StartupConfigurationScreenTest, AParentIsHiddenWhileTheConfigurationRuns)
{
    CWindow parent;
    parent.SetVisible(1);
    bool hidden = false;
    EXPECT_EQ(Run("wait 4\npress B\nwait 4\n",
                  [&] { return ChangeConfig(STARTUP_STATUS_NONE, static_cast<E_CONFIG_MODE>(1), nullptr, &parent); },
                  {{2, [&] { hidden = !parent.isVisible(); }}}),
              kConfigCancelled);
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(parent.isVisible());
}

// Modes 1 and 6 fill the working copy from the running game's block; a campaign battle (8) and the
// others from the system data. A run gives back all it took.
TEST_F(StartupConfigurationScreenTest, TheRunningGameIsReadInModesOneAndSix)
{
    pGetGame()->SetDeathInBattleMode(1);
    g_GameData.pGetGameBlock()->Set<SGameBlock::kDeathInBattle>(2);
    for (const int32_t mode : {0, 1, 2, 6, 7, 8}) {
        SCOPED_TRACE(mode);
        const uint32_t before = m_Heap.GetUsedSize();
        int32_t death = -1;
        Config(mode, "wait 4\npress B\nwait 2\n", {{3, [&] {
                   death = pcView()->pcGetSelect(1, 0) != nullptr
                               ? pcView()->pcGetSelect(1, 0)->m_nCurrent
                               : g_ConfigEditManager.nGet(CONFIG_FIELD_DEATH_IN_BATTLE);
               }}});
        EXPECT_EQ(death, mode == 1 || mode == 6 ? 2 : 1);
        EXPECT_EQ(m_Heap.GetUsedSize(), before);
    }
}

// Modes 1, 4, 6, 7 and 8 draw the frame's own picture; the others the start-up backdrop.
TEST_F(StartupConfigurationScreenTest, TheOwnBackgroundByMode)
{
    for (int32_t mode = 0; mode <= 9; ++mode) {
        CStartupConfigurationDlg dialog;
        dialog.m_dwFrameFlags |= CStartupBaseDialog::kFlagPlain3044;
        dialog.SetMode(static_cast<E_CONFIG_MODE>(mode));
        const bool own = mode == 1 || mode == 4 || mode == 6 || mode == 7 || mode == 8;
        EXPECT_EQ((dialog.m_dwFrameFlags & CStartupBaseDialog::kFlagPlain3044) != 0, own) << mode;
    }
}

// The pages shown, the first page, and "編集反映" only in mode 2.
TEST_F(StartupConfigurationScreenTest, PagesAndFirstPageByMode)
{
    const struct {
        int32_t nMode;
        const char* pszTabs;
        int32_t nFirst;
    } cases[] = {{0, "01234", 0}, {1, "234", 2}, {2, "134", 1}, {3, "34", 3}, {4, "34", 3},
                 {5, "01234", 0}, {6, "234", 2}, {7, "34", 3}, {8, "34", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nMode);
        std::string tabs;
        int32_t first = -1;
        bool editRow = false;
        bool first3Offered = true;
        Config(c.nMode, "wait 4\npress B\nwait 2\n", {{3, [&] {
                   View* view = pcView();
                   ASSERT_NE(view, nullptr);
                   for (int32_t p = 0; p < View::TAB_NUM; ++p) {
                       const CQuorStrButton* tab = view->pcGetTab(p);
                       if (tab != nullptr && tab->isEnable() && tab->isVisible()) {
                           tabs += std::to_string(p);
                       }
                   }
                   first = view->nGetCurrentTab();
                   editRow = view->pcGetSelect(1, 3) != nullptr && view->pcGetSelect(1, 3)->isVisible();
                   first3Offered = View::isRowOffered(c.nMode, 3, 0);
               }}});
        EXPECT_EQ(tabs, c.pszTabs);
        EXPECT_EQ(first, c.nFirst);
        EXPECT_EQ(editRow, c.nMode == 2 && c.nFirst == 1);
        EXPECT_EQ(first3Offered, c.nMode != 3 && c.nMode != 4);
    }
}

// Page 1 walked down with the pad: in mode 2 "編集反映" comes fifth and the walk wraps to "討死"; in
// mode 0 it is passed over and the walk wraps after "ゲーム中編集".
TEST_F(StartupConfigurationScreenTest, ThePadWalksPageOneAndWraps)
{
    const std::string down = "press DOWN\nwait 2\n";
    Config(2, "wait 4\n" + down + down + down + down + down + "press B\nwait 2\n");
    EXPECT_EQ(m_Focus, (std::vector<std::string>{"1.0", "1.1", "1.2", "1.4", "1.3", "1.0"}));
    Config(0, std::string("wait 4\npress R\n") + kSlide + down + down + down + down + "press B\nwait 2\n");
    EXPECT_EQ(m_Focus, (std::vector<std::string>{"0.0", "1.0", "1.1", "1.2", "1.4", "1.0"}));
}

// The focus frame goes with the cursor from row to row, one row's height (48) a step, down the
// screen's order and back to the first row when the walk wraps.
TEST_F(StartupConfigurationScreenTest, TheFocusFrameFollowsThePadFromRowToRow)
{
    const std::string down = "press DOWN\nwait 2\n";
    Config(2, "wait 4\n" + down + down + down + down + down + "press B\nwait 2\n");
    ASSERT_EQ(m_Focus, (std::vector<std::string>{"1.0", "1.1", "1.2", "1.4", "1.3", "1.0"}));
    ASSERT_EQ(m_FrameY.size(), 6u);
    for (size_t i = 1; i < 5; ++i) {
        EXPECT_EQ(m_FrameY[i] - m_FrameY[i - 1], 48) << "step " << i;
    }
    EXPECT_EQ(m_FrameY[5], m_FrameY[0]);
}

// L1 on the first page pressed once goes round to the last page; held, it walks back and stops at the
// first. A second R1 during the slide does nothing.
TEST_F(StartupConfigurationScreenTest, ShouldersPressedHeldAndDuringTheSlide)
{
    Config(2, std::string("wait 4\npress L\n") + kSlide + "press B\nwait 2\n");
    EXPECT_EQ(m_Pages, (std::vector<std::string>{"1", "4"}));
    Config(2, "wait 4\nhold L 80\nwait 4\npress B\nwait 2\n");
    EXPECT_EQ(m_Pages, (std::vector<std::string>{"1", "4", "3", "1"}));
    Config(0, std::string("wait 4\npress R\nwait 3\npress R\n") + kSlide + "press B\nwait 2\n");
    EXPECT_EQ(m_Pages, (std::vector<std::string>{"0", "1"}));
}

// The slide: to a higher page the captions move from right to left, the slide lasts 0.4 s and the
// focus comes back on the new page's first control.
TEST_F(StartupConfigurationScreenTest, TheSlideRunsFourTenthsOfASecond)
{
    std::vector<int32_t> sources;
    bool sliding = false;
    Config(0, std::string("wait 4\npress R\n") + kSlide + "press B\nwait 2\n",
           {{7, [&] { sliding = pcView()->isSliding(); }},
            {8, [&] { sources.push_back(pcView()->pcGetSlideSprite()->rcGetSrcRegion().x); }},
            {10, [&] { sources.push_back(pcView()->pcGetSlideSprite()->rcGetSrcRegion().x); }}});
    EXPECT_TRUE(sliding);
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_GT(sources[0], 0);
    EXPECT_GT(sources[1], sources[0]) << "the right half comes in";
    EXPECT_EQ(m_Focus.back(), "1.0");
}

// The cursor on "戦闘操作" turns the key guide to 7267 and off it back to 7139; Y there shows the
// explanation of the value highlighted (Y elsewhere nothing), which A or B closes.
TEST_F(StartupConfigurationScreenTest, TheBattleOperationRowsKeyGuideAndExplanation)
{
    const std::string down = "press DOWN\nwait 2\n";
    // Mode 3 does not offer the battle operation: DOWN goes from the pointer speed to the camera zoom.
    Config(3, "wait 4\npress Y\nwait 4\n" + down + "press Y\nwait 4\npress B\nwait 2\n");
    EXPECT_EQ(m_Focus, (std::vector<std::string>{"3.2", "3.4"}));
    EXPECT_EQ(m_Guides, (std::vector<uint32_t>{7139}));
    EXPECT_EQ(m_uiExplained, 0u);
    std::string script = "wait 4\n";
    for (int32_t page = 0; page < 3; ++page) {
        script += std::string("press R\n") + kSlide;
    }
    script += down + down + down + "press Y\nwait 3\npress B\nwait 3\npress RIGHT\nwait 2\npress Y\nwait 3\n" +
              "press A\nwait 3\n" + down + "press B\nwait 2\n";
    Config(0, script);
    EXPECT_EQ(m_Focus.back(), "3.4");
    EXPECT_EQ(m_uiExplained, 2u);
    // The battle operation's default is 1 ("標準２"); RIGHT highlights 2 ("達人") for the second one.
    EXPECT_EQ(m_Pictures, (std::vector<uint32_t>{CStartupConfigurationDlg::uiExplainPicture(0, 1),
                                                 CStartupConfigurationDlg::uiExplainPicture(0, 2)}));
    EXPECT_EQ(m_Guides, (std::vector<uint32_t>{7139, 7267, 7139}));
    EXPECT_EQ(pGetGame()->eGetBtlOpeMode(), static_cast<EBtlOpeMode>(1)) << "cancelled";
}

// Locked rows: "寿命" without life span in the running game, "歴史イベント" under the shuffle flag,
// "戦闘操作" in a battle (modes 6 and 8); in mode 1 the battle operation is free.
TEST_F(StartupConfigurationScreenTest, TheRulesLockTheirRows)
{
    g_GameData.pGetGameBlock()->Set<SGameBlock::kLifespan>(2);
    pGetGame()->SetMapShuffleMode(1);
    std::vector<int32_t> disabled;
    const auto look = [&](int32_t page, int32_t row) {
        const CFontSelectView* select = pcView()->pcGetSelect(page, row);
        for (int32_t i = 0; select != nullptr && i < select->nGetCount(); ++i) {
            disabled.push_back(select->pcGetLine(i)->isDisabled());
        }
    };
    Config(0, "wait 4\npress B\nwait 2\n", {{3, [&] {
               look(0, 1);
               look(0, 4);
               EXPECT_EQ(pcView()->pcGetSelect(0, 1)->m_nCurrent, 2);
               EXPECT_EQ(pcView()->pcGetSelect(0, 4)->m_nCurrent, 1);
           }}});
    EXPECT_EQ(disabled, (std::vector<int32_t>{1, 1, 0, 1, 0}));
    for (const int32_t mode : {1, 6, 8}) {
        disabled.clear();
        Config(mode, "wait 4\npress B\nwait 2\n", {{3, [&] { look(3, 3); }}});
        EXPECT_EQ(disabled, mode == 1 ? (std::vector<int32_t>{0, 0, 0}) : (std::vector<int32_t>{1, 0, 1})) << mode;
    }
}

// The pointer over a caption shows that row's help (5341 in mode 5 for the rows it replaces); over
// empty space the box is cleared.
TEST_F(StartupConfigurationScreenTest, ThePointersHelp)
{
    const struct {
        int32_t nMode;
        int32_t nRow;
        int32_t nHelp;
    } cases[] = {{0, 0, 5202}, {0, 1, 5208}, {5, 1, 5341}, {5, 0, 5202}, {0, -1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nMode << " " << c.nRow);
        int32_t help = 0;
        Config(c.nMode, "wait 4\npress B\nwait 2\n", {{3, [&] {
                   View* view = pcView();
                   CNPOINT at(5000, 5000);
                   if (c.nRow >= 0) {
                       at = view->pcGetCaption(0, c.nRow)->ptGetAreaPosAbs();
                       at.x += 4;
                       at.y += 4;
                   }
                   view->UpdateInfo(0, at);
                   help = view->nGetHelp();
               }}});
        EXPECT_EQ(help, c.nHelp);
    }
}

// Decide commits what the player changed: the difficulty moved right twice and the music volume
// three steps down; a page mode 2 does not show is committed from the working copy all the same.
TEST_F(StartupConfigurationScreenTest, DecideCommitsTheChangedValues)
{
    const std::string down = "press DOWN\nwait 2\n";
    std::string script = "wait 4\npress RIGHT\nwait 2\npress RIGHT\nwait 2\n";
    for (int32_t page = 0; page < 4; ++page) {
        script += std::string("press R\n") + kSlide;
    }
    script += down + down + down + down + "press LEFT\nwait 2\npress LEFT\nwait 2\npress LEFT\nwait 2\npress A\nwait 4\n";
    // The music's volume is the sound manager's (on the null sink).
    ASSERT_NE(pStartTestSoundManager(true), nullptr);
    EXPECT_EQ(Config(0, script), kConfigDecided);
    EXPECT_EQ(m_Focus.back(), "4.4");
    EXPECT_EQ(pGetGame()->nGetGameLevel(), 2);
    EXPECT_EQ(pGetGame()->uiGetBGMVol(), 70u);
    EXPECT_EQ(sndmgrGetVolumeBGM(), 70);
    // Mode 2 shows no page 0: its difficulty comes from the working copy.
    EXPECT_EQ(Config(2, "wait 6\npress A\nwait 4\n", {{4, [] { g_ConfigEditManager.Set(CONFIG_FIELD_DIFFICULTY, 1); }}}),
              kConfigDecided);
    EXPECT_EQ(pGetGame()->nGetGameLevel(), 1);
}

// Cancel puts back the volumes and the picture size of the moment the dialog opened.
TEST_F(StartupConfigurationScreenTest, CancelPutsBackVolumesAndPictureSize)
{
    pGetGame()->SetBGMVol(80);
    ASSERT_NE(pStartTestSoundManager(true), nullptr);
    sndmgrSetVolumeBGM(80, 0);
    g_WindowSystem.SetOutputRatio(95);
    std::string script = std::string("wait 4\npress R\n") + kSlide + "press R\n" + kSlide;
    script += "press LEFT\nwait 2\npress LEFT\nwait 2\n";
    for (int32_t i = 0; i < 4; ++i) {
        script += "press DOWN\nwait 2\n";
    }
    script += "press LEFT\nwait 6\npress B\nwait 4\n";
    int32_t ratioWhileOpen = 0;
    int32_t volumeWhileOpen = 0;
    bool borderWithSlider = false;
    bool borderAfter = true;
    EXPECT_EQ(Config(2, script, {{40, [&] { borderWithSlider = pcView()->pcGetBorder() != nullptr &&
                                                                pcView()->pcGetBorder()->isVisible(); }},
                                 {66, [&] {
                                      ratioWhileOpen = g_WindowSystem.nGetOutputRatio();
                                      borderAfter = pcView()->pcGetBorder()->isVisible();
                                      volumeWhileOpen = sndmgrGetVolumeBGM();
                                  }}}),
              kConfigCancelled);
    // The screen border shows only while the slider has the cursor; the slider sizes the picture at once.
    EXPECT_TRUE(borderWithSlider);
    EXPECT_FALSE(borderAfter);
    EXPECT_EQ(ratioWhileOpen, 93);
    EXPECT_EQ(volumeWhileOpen, 70);
    EXPECT_EQ(g_WindowSystem.nGetOutputRatio(), 95);
    EXPECT_EQ(sndmgrGetVolumeBGM(), 80);
    EXPECT_EQ(pGetGame()->uiGetBGMVol(), 80u);
    g_WindowSystem.SetOutputRatio(100);
}

// The script tests/startup/scripts/config_pages.txt changes one value on each page of mode 0 and
// decides; its transcript (pages, cursor with the help shown, values, sounds, the settings committed)
// is compared with tests/startup/golden/config_pages.txt (QUOR_UPDATE_GOLDEN=1 rewrites it).
TEST_F(StartupConfigurationScreenTest, OneValuePerPageTranscript)
{
#if !defined(QUOR_STARTUP_GOLDEN_DIR)
    GTEST_SKIP() << "this build has no golden folder";
#else
    std::ifstream in(std::string(QUOR_STARTUP_GOLDEN_DIR) + "/../scripts/config_pages.txt");
    std::stringstream script;
    script << in.rdbuf();
    ASSERT_FALSE(script.str().empty());
    EXPECT_EQ(Config(0, script.str()), kConfigDecided);
    const CGame& game = *pGetGame();
    Log("committed: difficulty " + std::to_string(game.nGetGameLevel()) + ", death in battle " +
        std::to_string(game.nGetDeathInBattleModel()) + ", commentary " + std::to_string(game.nGetGameRule()) +
        ", battle presentation " + std::to_string(static_cast<int32_t>(game.eGetBattleEffect())) +
        ", message speed " + std::to_string(game.nGetSpeedMessagel()));
    EXPECT_TRUE(text_golden::MatchesGolden(std::string(QUOR_STARTUP_GOLDEN_DIR) + "/config_pages.txt", m_strLog));
#endif
}

}  // namespace startup_configuration_screen_test
