// The war council's scene over a battle laid out in memory: the player's officers on the left and the
// enemy's on the right, a side's reinforcements shown instead of its main army by its stick button, and
// the quit question: no keeps the council, yes ends its wait undecided with the music stopped; the key
// guides by side and kind of battle, the other player's name on the right, the campaign's retreat
// question and mission window, and the decided plan kept as the last used plan; the officers' face
// buttons and the information balloon following the focus and the pointer, the combo pairs' blinking
// markers, the tutorial pages run without the narration bar, the field preview with the field view off,
// the decide leaving the battle-map view, and the strategists' views and plates only with skill 19.
#include "battle/ui/council_scene_manager.h"

#include <gtest/gtest.h>

#include "battle/field/unit_formation.h"
#include "battle/scene/btl_view_manager.h"
#include "battle/scene/campaign_config.h"
#include "battle/ui/council_person_view.h"
#include "shell/frame_pump.h"
#include "shell/game_system.h"
#include "text/one_narration_view_manager.h"
#include "ui/widgets/nar_button.h"
#include "gamedata/combo.h"
#include "gamedata/game_data.h"
#include "gamedata/net_user_hisaku.h"
#include "gamedata/skill.h"
#include "gamedata/stand_in_journal.h"
#include "online/core/net_srv_data.h"
#include "online/core/srv_data_request.h"
#include "support/campaign_data_scope.h"
#include "support/test_heap.h"
#include "text/yes_no_narration.h"
#include "rules/realm_lookup.h"
#include "ui/panes/balloon_info.h"
#include "ui/framework/pad_info.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/widgets/inp_event.h"

#include "battle/battle_fixture.h"

namespace council_scene_test {

class CouncilSceneTest : public battle_test::CBattleTest {
protected:
    // The skill catalogue is there, skill 19 with it, as in a scenario.
    void SetUp() override
    {
        CBattleTest::SetUp();
        g_GameData.cGetSkillElement()->Bind();
    }
    // Side 0's army 0 with one unit, side 1's army 10 with one and its reinforcement army 11 with one;
    // strategists as given.
    void Open(EPerson own = static_cast<EPerson>(-1), EPerson enemy = static_cast<EPerson>(-1),
              std::vector<int32_t> armies = {0, 10, 11})
    {
        // Questions asked by the tests before in this process are not counted.
        yes_no_script::Clear();
        m_Param = Record(1000, 1000, armies);
        m_Param.aeStrategist[0] = own;
        m_Param.aeStrategist[1] = enemy;
        CreateScene(m_Param, 0, 0);
        CBtlSceneManager::SetPlayerSide(0);
        SQuorDialogParam dialog = CCouncilSceneManager::DialogParam(m_Heap.pGet());
        m_Council.Initialize(dialog);
        m_Council.SetBtlParam(m_Scene.pcGetInitParam());
        m_Council.Open();
    }
    void TearDown() override
    {
        pGetBalloonInfo()->Hide();
        m_Council.Close();
        m_Scene.SetOnlineType(0);
        m_Scene.SetTutorial(0, 0, 0);
        m_Scene.SetCampaign(0);
        CInpEvent::s_bCancel = 0;
        yes_no_script::Clear();
        CBattleTest::TearDown();
    }
    // The units the side's views show (left: the player's), in view order.
    std::vector<CUnitFormation*> Shown(int32_t left) const
    {
        std::vector<CUnitFormation*> units;
        for (int32_t k = 0; k < CCouncilSceneManager::kPersonViewNum; ++k) {
            const CCouncilPersonView* view = m_Council.pcGetPersonView(left, k);
            if (view != nullptr && view->isVisible() && view->isEnable()) {
                units.push_back(view->pcGetUnit());
            }
        }
        return units;
    }

    // A view's pad links: up, down, left, right (empty without a record).
    std::vector<CView*> Links(CView* view)
    {
        const S_PADINFO* info = m_Council.pcGetPadInfo(view);
        return info != nullptr ? std::vector<CView*>(info->apNextView, info->apNextView + PADINFODIR_NUM)
                               : std::vector<CView*>{};
    }

    CBtlSceneManager::SInitParam m_Param{};
    CTestHeap m_Heap{16u << 20};
    CCouncilSceneManager m_Council;
};

TEST_F(CouncilSceneTest, TheSidesAndTheirReinforcements)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<CUnitFormation*> left = Shown(1);
    const std::vector<CUnitFormation*> right = Shown(0);
    ASSERT_EQ(left.size(), 1u);
    ASSERT_EQ(right.size(), 1u);
    EXPECT_EQ(left[0]->nGetGunzei(), 0);
    EXPECT_EQ(right[0]->nGetGunzei(), 10);
    // The player's side has no reinforcements: his stick button does nothing.
    m_Council.on_l3_up(nullptr);
    EXPECT_EQ(m_Council.nGetShowReinforce(0), 0);
    EXPECT_EQ(Shown(1), left);
    // The enemy's reinforcements instead of his main army, and back.
    m_Council.on_r3_up(nullptr);
    EXPECT_EQ(m_Council.nGetShowReinforce(1), 1);
    ASSERT_EQ(Shown(0).size(), 1u);
    EXPECT_EQ(Shown(0)[0]->nGetGunzei(), 11);
    m_Council.on_r3_up(nullptr);
    EXPECT_EQ(Shown(0), right);
    // The balloon switch reaches every view.
    m_Council.on_st_up(nullptr);
    EXPECT_EQ(m_Council.nGetBalloon(), 1);
}

// A reinforcement army is an odd army: the enemy's army 12, even, stands with his main army 10 and
// is not among the reinforcements of army 11.
TEST_F(CouncilSceneTest, AnEvenFurtherArmyIsNoReinforcement)
{
    Open(static_cast<EPerson>(-1), static_cast<EPerson>(-1), {0, 10, 11, 12});
    ASSERT_FALSE(HasFatalFailure());
    std::vector<int32_t> armies;
    for (const CUnitFormation* unit : Shown(0)) {
        armies.push_back(unit->nGetGunzei());
    }
    EXPECT_EQ(armies, (std::vector<int32_t>{10, 12}));
    m_Council.on_r3_up(nullptr);
    ASSERT_EQ(Shown(0).size(), 1u);
    EXPECT_EQ(Shown(0)[0]->nGetGunzei(), 11);
}

TEST_F(CouncilSceneTest, QuittingIsAskedFirst)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    yes_no_script::PushAnswer(false);
    m_Council.EnterCancelButton();
    EXPECT_EQ(CInpEvent::s_bCancel, 0);
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 1u);
    g_StandInJournal.Clear();
    yes_no_script::PushAnswer(true);
    m_Council.EnterCancelButton();
    EXPECT_EQ(CInpEvent::s_bCancel, 1);
    EXPECT_EQ(m_Council.nGetResult(), 0);
    const int32_t music = g_StandInJournal.nFind("sndmgrChangeBGM");
    ASSERT_GE(music, 0);
    EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(music))->anArg[0], -1);
}

// The key guides: an army switch only for a side with reinforcements, the side lists except in a
// tutorial battle, none in an online battle; hiding the council hides them all.
TEST_F(CouncilSceneTest, TheKeyGuidesFollowTheSidesAndTheBattle)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    const auto shown = [this]() {
        std::vector<bool> guides;
        for (int32_t i = 0; i < CCouncilSceneManager::kKeyGuideNum; ++i) {
            const CKeyGuideHelper* guide = m_Council.pcGetKeyGuide(i);
            guides.push_back(guide != nullptr && guide->isVisible());
        }
        return guides;
    };
    // Left switch, right switch, left list, right list, preview.
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, true, true, true}));
    m_Council.SetVisible(0);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false, false}));
    m_Council.SetVisible(1);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, true, true, true}));
    m_Scene.SetTutorial(1, 0, 0);
    m_Council.UpdateKeyGuide();
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false, false, true}));
    m_Scene.SetTutorial(0, 0, 0);
    m_Scene.SetOnlineType(3);
    m_Council.UpdateKeyGuide();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false, false}));
}

// Against another player the left stick switches the right header between the army's name and the
// other player's own.
TEST_F(CouncilSceneTest, TheOtherPlayersNameOnTheRight)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    m_Scene.SetOnlineType(1);
    CCafeNet::SetEnemyName("Rival");
    EXPECT_EQ(m_Council.nGetEnemyNameSwitch(), 0);
    m_Council.on_l3_up(nullptr);
    EXPECT_EQ(m_Council.nGetEnemyNameSwitch(), 1);
    m_Council.on_l3_up(nullptr);
    EXPECT_EQ(m_Council.nGetEnemyNameSwitch(), 0);
    CCafeNet::SetEnemyName("");
}

// A campaign battle: the cancel button asks whether to retreat; yes ends the council undecided with the
// campaign's result 3, no keeps it. The mission window opens over the council for the campaign's stage.
TEST_F(CouncilSceneTest, TheCampaignRetreatAndMissions)
{
    CCampaignDataScope campaign;
    campaign.pGet()->SetStage(static_cast<ECampaignStage>(4));
    Open();
    ASSERT_FALSE(HasFatalFailure());
    m_Scene.SetCampaign(1);
    yes_no_script::PushAnswer(false);
    m_Council.on_rd_up(nullptr);
    EXPECT_EQ(CInpEvent::s_bCancel, 0);
    EXPECT_NE(campaign.pGet()->nGetBattleResult(), 3);
    g_StandInJournal.Clear();
    m_Council.on_rr_up(nullptr);
    const SStandInCall* mission = g_StandInJournal.pGetCall(
        static_cast<uint32_t>(g_StandInJournal.nFind("CCampaignMissionInfoWin::DoModal")));
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->anArg[0], 4);
    yes_no_script::PushAnswer(true);
    m_Council.on_rd_up(nullptr);
    EXPECT_EQ(CInpEvent::s_bCancel, 1);
    EXPECT_EQ(campaign.pGet()->nGetBattleResult(), 3);
    EXPECT_EQ(m_Council.nGetResult(), 0);
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 2u);
}

// The field preview: the council is hidden, the battle view manager's field view is off and the scene,
// told of the preview, is the modal view with the preview's key guide until the player leaves the
// battle-map view; then all comes back.
TEST_F(CouncilSceneTest, TheFieldPreviewHidesTheCouncilUntilItIsLeft)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    CView* focus = g_WindowSystem.pGetFocusView();
    // The battle's view manager, its field view on.
    CBtlViewManager view;
    CBtlViewManager* saved = g_pBtlViewManager;
    g_pBtlViewManager = &view;
    view.SetEnable(1);
    struct SWatch {
        CBtlSceneManager* pScene;
        CCouncilSceneManager* pCouncil;
        int32_t nFrames = 0;
        bool bHiddenMeanwhile = true;
        bool bPreviewMeanwhile = true;
    } watch{&m_Scene, &m_Council};
    SetRenderSceneHook(
        [](void* context) {
            auto& w = *static_cast<SWatch*>(context);
            w.bHiddenMeanwhile = w.bHiddenMeanwhile && !w.pCouncil->isVisible() &&
                                 g_WindowSystem.pGetModalView() == w.pScene;
            // The first frame comes before the scene is told of the preview.
            w.bPreviewMeanwhile = w.bPreviewMeanwhile && g_pBtlViewManager->isEnabled() == 0 &&
                                  (w.nFrames == 0 || w.pScene->isCouncilPreview() != 0);
            if (++w.nFrames == 5 || w.nFrames > 100) {
                w.pScene->rGetMiniMapWindow().LeaveBtlMap();
            }
        },
        &watch);
    m_Council.on_r2_up(nullptr);
    SetRenderSceneHook([](void* context) { static_cast<battle_test::STestClock*>(context)->AdvanceFrame(); }, &m_Clock);
    EXPECT_EQ(watch.nFrames, 5);
    EXPECT_TRUE(watch.bHiddenMeanwhile);
    EXPECT_TRUE(watch.bPreviewMeanwhile) << "the field view off and the scene's preview flag set";
    EXPECT_EQ(view.isEnabled(), 1);
    EXPECT_EQ(m_Scene.isCouncilPreview(), 0);
    g_pBtlViewManager = saved;
    EXPECT_TRUE(m_Council.isVisible());
    EXPECT_EQ(g_WindowSystem.pGetModalView(), &m_Council);
    EXPECT_EQ(g_WindowSystem.pGetFocusView(), focus);
    EXPECT_EQ(m_Scene.rGetMiniMapWindow().isBtlMap(), 0);
}

// The pad links of the strategists: up to their side's inner officers, sideways to each other and to
// their own side's officers; without the other strategist, to the other side's inner officers. An
// officer goes up and down to the view at his place on the other row, sideways around the ring.
TEST_F(CouncilSceneTest, TheStrategistsPadLinks)
{
    Open(static_cast<EPerson>(100), static_cast<EPerson>(110));
    ASSERT_FALSE(HasFatalFailure());
    CView* own = m_Council.pcGetStrategistView(0);
    CView* enemy = m_Council.pcGetStrategistView(1);
    CView* left = m_Council.pcGetPersonView(1, 0);
    CView* right = m_Council.pcGetPersonView(0, 0);
    // Up, down, left, right.
    EXPECT_EQ(Links(own), (std::vector<CView*>{left, nullptr, left, enemy}));
    EXPECT_EQ(Links(enemy), (std::vector<CView*>{right, nullptr, own, right}));
    EXPECT_EQ(Links(left), (std::vector<CView*>{nullptr, nullptr, right, own}));
    EXPECT_EQ(Links(right), (std::vector<CView*>{nullptr, nullptr, enemy, left}));
}

TEST_F(CouncilSceneTest, WithoutTheOtherStrategistTheLinksGoToTheOtherSidesOfficers)
{
    Open(static_cast<EPerson>(100));
    ASSERT_FALSE(HasFatalFailure());
    CView* own = m_Council.pcGetStrategistView(0);
    CView* left = m_Council.pcGetPersonView(1, 0);
    CView* right = m_Council.pcGetPersonView(0, 0);
    EXPECT_EQ(Links(own), (std::vector<CView*>{left, nullptr, left, right}));
    EXPECT_EQ(m_Council.pcGetPadInfo(m_Council.pcGetStrategistView(1)), nullptr);
    EXPECT_EQ(Links(right), (std::vector<CView*>{nullptr, nullptr, own, left}));
}

// The decide keeps the chosen plan as the player's last used plan.
TEST_F(CouncilSceneTest, TheDecidedPlanIsKeptAsTheLastUsed)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    m_Council.SetChosenHisaku(static_cast<EHisaku>(13));
    g_StandInJournal.Clear();
    // The decide leaves a battle-map view still open and renders the refreshed field once.
    m_Scene.rGetMiniMapWindow().EnterBtlMap();
    const uint32_t frames = uiGetRenderSceneCount();
    m_Council.EnterDecideButton();
    EXPECT_EQ(m_Scene.rGetMiniMapWindow().isBtlMap(), 0);
    EXPECT_EQ(uiGetRenderSceneCount(), frames + 1);
    EXPECT_EQ(m_Council.nGetResult(), 1);
    EXPECT_EQ(pGetNetSrvData()->GetData().nGet<_SNetCsSrvData::kLastHisaku>(), 13);
}

// The focus carries the officer's face button's cursor and the information balloon: the focused
// officer's unit balloon (the battle uses relationship combos), a council balloon of the focused strategist (in a campaign battle with the
// stage's configuration), shown only while the balloon switch is on; the pointer over a view moves the
// balloon there and fills it only while it shows. In a tutorial battle a strategist ignores the focus.
TEST_F(CouncilSceneTest, TheFaceAndTheBalloonFollowTheFocus)
{
    Open(static_cast<EPerson>(100), static_cast<EPerson>(110));
    ASSERT_FALSE(HasFatalFailure());
    CBalloonInfo& balloon = *pGetBalloonInfo();
    CCouncilPersonView* left = m_Council.pcGetPersonView(1, 0);
    CCouncilPersonView* right = m_Council.pcGetPersonView(0, 0);
    CStrategistView* own = m_Council.pcGetStrategistView(0);
    ASSERT_NE(left->pcGetFaceButton(), nullptr);
    // The face button shows the unit's officer and takes the cursor with the view's focus.
    EXPECT_EQ(left->pcGetFaceButton()->pGetRowObject(), realm_lookup::pcPerson(static_cast<EPerson>(100)));
    EXPECT_EQ(right->pcGetFaceButton()->pGetRowObject(), realm_lookup::pcPerson(static_cast<EPerson>(110)));
    EXPECT_EQ(g_WindowSystem.pGetFocusView(), left);
    EXPECT_TRUE(left->pcGetFaceButton()->isFocused());
    EXPECT_FALSE(right->pcGetFaceButton()->isFocused());
    // The switch is off: the officer's balloon is filled but hidden.
    ASSERT_TRUE(m_Scene.isDoCombo());
    EXPECT_EQ(balloon.nGetType(), 17);
    EXPECT_EQ(balloon.pGetRecord(), left->pcGetUnit());
    EXPECT_FALSE(balloon.isVisible());
    m_Council.on_st_up(nullptr);
    EXPECT_TRUE(balloon.isVisible());
    g_WindowSystem.SetFocusView(own, 0);
    EXPECT_FALSE(left->pcGetFaceButton()->isFocused());
    EXPECT_EQ(balloon.nGetType(), 27);
    EXPECT_EQ(balloon.pGetRecord(), realm_lookup::pcPerson(static_cast<EPerson>(100)));
    EXPECT_TRUE(balloon.isVisible());
    const CNPOINT at = own->ptGetAreaPosAbs();
    EXPECT_EQ(balloon.rcGetTargetRegion().x, at.x);
    EXPECT_EQ(balloon.rcGetTargetRegion().y, at.y - 40);
    // The pointer over the enemy's officer: the shown balloon moves there and is filled with him.
    right->OnMouseMove(nullptr);
    EXPECT_EQ(balloon.pGetRecord(), right->pcGetUnit());
    EXPECT_EQ(balloon.rcGetTargetRegion().x, right->ptGetAreaPosAbs().x);
    // A hidden balloon is only moved.
    balloon.Hide();
    left->OnMouseMove(nullptr);
    EXPECT_EQ(balloon.pGetRecord(), right->pcGetUnit());
    EXPECT_EQ(balloon.rcGetTargetRegion().x, left->ptGetAreaPosAbs().x);
    // A campaign battle's strategist: the campaign's council balloon with the stage's configuration.
    g_WindowSystem.SetFocusView(left, 0);
    m_Scene.SetCampaign(1);
    g_WindowSystem.SetFocusView(own, 0);
    EXPECT_EQ(balloon.nGetType(), 30);
    EXPECT_EQ(balloon.pGetData(CBalloonInfo::BALLOON_DATA_1), pcGetCampaignConfig()->pcGetStageConfig());
    m_Scene.SetCampaign(0);
    // A tutorial battle: the strategist takes no part in the focus.
    g_WindowSystem.SetFocusView(left, 0);
    m_Scene.SetTutorial(1, 0, 0);
    g_WindowSystem.SetFocusView(own, 0);
    EXPECT_EQ(balloon.nGetType(), 17);
    EXPECT_FALSE(own->isFocused());
}

// Chosen relationship combos: the player's officer with the enemy's (rivals, condition 1) and with his
// own strategist (together, condition 0). Their views blink the combo marker for the last 16 frames of
// every 60, rising and then sinking; the strategist's view is marked too; a view of an officer without
// a combo never shows it.
TEST_F(CouncilSceneTest, TheComboPairsViewsBlinkTheirMarker)
{
    for (int32_t n = 695; n <= 699; ++n) {
        SetParam(n, 0);  // every present combo type is chosen
    }
    SetParam(700, 10);
    CComboElement* combos = g_GameData.cGetComboElement();
    combos->SetLoadedCount(std::max(combos->nGetLoadedCount(), 7));
    combos->Bind();
    const auto entry = [combos](uint32_t id, int32_t a, int32_t b, int32_t condition, int32_t type) {
        SComboSaveData& combo = *combos->pGetRecord(id);
        combo.Set<SComboSaveData::kType>(static_cast<int32_t>(id));
        combo.Set<SComboSaveData::kPerson1>(a);
        combo.Set<SComboSaveData::kPerson2>(b);
        combo.Set<SComboSaveData::kUnique>(1);
        combo.Set<SComboSaveData::kKind>(condition);
        combo.Set<SComboSaveData::kGroup>(0);
        combo.Set<SComboSaveData::kTacticsA>(type);
    };
    entry(5, 100, 110, 1, 1);
    entry(6, 100, 101, 0, 0);
    Person(101).Abilities(60, 60, 60, 60);
    Open(static_cast<EPerson>(101));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(m_Scene.rGetComboManager().nGetChosenCount(), 2);
    CCouncilPersonView* left = m_Council.pcGetPersonView(1, 0);
    CCouncilPersonView* right = m_Council.pcGetPersonView(0, 0);
    EXPECT_EQ(left->nGetCombo(), 1);
    EXPECT_EQ(right->nGetCombo(), 1);
    EXPECT_EQ(m_Council.pcGetStrategistView(0)->nGetCombo(), 1);
    // The enemy's reinforcement has no combo.
    m_Council.on_r3_up(nullptr);
    EXPECT_EQ(right->nGetCombo(), 0);
    std::vector<int32_t> shown;
    std::vector<int32_t> heights;
    for (int32_t frame = 1; frame <= 60; ++frame) {
        left->Update(0.016f);
        right->Update(0.016f);
        EXPECT_FALSE(right->isMarkerShown()) << frame;
        if (left->isMarkerShown()) {
            shown.push_back(frame);
            heights.push_back(left->pcGetMarker()->rcGetArea().height);
        }
    }
    ASSERT_EQ(shown.size(), 16u);
    EXPECT_EQ(shown.front(), 44);
    EXPECT_EQ(shown.back(), 59);
    // Rising over the first eight frames shown, then sinking.
    EXPECT_EQ(heights[0], 0);
    EXPECT_LT(heights[3], heights[7]);
    EXPECT_GT(heights[8], heights[12]);
}

// A tutorial battle with the battle commentary on: the narration bar goes off the screen for its pages
// and comes back with the council's cancel button pushable once the council waits for the player.
TEST_F(CouncilSceneTest, TheTutorialPagesRunWithoutTheBar)
{
    Person(194);
    Person(1350);
    Person(1297);
    m_Param = Record(1000, 1000, {0, 10});
    CreateScene(m_Param, 0, 0);
    CBtlSceneManager::SetPlayerSide(0);
    // A tutorial of kind 1: the player's officer is the campaign's.
    m_Scene.SetTutorial(1, 1, 1);
    m_Scene.SetTutorialType(0);
    pGetGame()->SetSentouKaisetsuFlag(1);
    COneNarrationViewManager* bar = pGetOneNarrationViewManager();
    const bool made = !bar->isCreated() && bar->Create(m_Heap.pGet());
    SQuorDialogParam dialog = CCouncilSceneManager::DialogParam(m_Heap.pGet());
    m_Council.Initialize(dialog);
    m_Council.SetBtlParam(m_Scene.pcGetInitParam());
    static CCouncilSceneManager* s_pCouncil = nullptr;
    static int32_t s_nWaiting = 0;
    static bool s_bBack = false;
    s_pCouncil = &m_Council;
    s_nWaiting = 0;
    s_bBack = false;
    CInpEvent::SetFrame([]() -> int32_t {
        if (s_nWaiting++ == 0) {
            s_bBack = pGetOneNarrationViewManager()->isInManager() && s_pCouncil->pcGetCancel() != nullptr &&
                      s_pCouncil->pcGetCancel()->isPushable();
        }
        CInpEvent::s_bCancel = 1;
        return 0;
    });
    mes_transcript::Clear();
    g_StandInJournal.Clear();
    m_Council.DoModal();
    CInpEvent::SetFrame(nullptr);
    EXPECT_EQ(mes_transcript::uiGetCount(), 3u);
    EXPECT_GE(g_StandInJournal.nFind("COneNarrationViewManager::bRemoveFromManager"), 0);
    EXPECT_GT(s_nWaiting, 0);
    EXPECT_TRUE(s_bBack);
    pGetGame()->SetSentouKaisetsuFlag(0);
    if (made) {
        bar->Destroy();
    }
}

// The strategists' views and their skill plates are made only when the skill catalogue holds skill
// 19, whose name the plates show; without it the council has neither.
TEST_F(CouncilSceneTest, TheStrategistsAndTheirSkillPlatesNeedSkill19)
{
    CSkillElement* skills = g_GameData.cGetSkillElement();
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held);
        if (!held) {
            skills->pcGetSkill(static_cast<ESkill>(19))->Initialize(SSkillInit{nullptr});
        }
        Open(static_cast<EPerson>(100), static_cast<EPerson>(110));
        ASSERT_FALSE(HasFatalFailure());
        for (int32_t k = 0; k < 2; ++k) {
            EXPECT_EQ(m_Council.pcGetStrategistView(k) != nullptr, held) << k;
            EXPECT_EQ(m_Council.pcGetSkillPlate(k) != nullptr, held) << k;
        }
        pGetBalloonInfo()->Hide();
        m_Council.Close();
        m_Scene.Destroy();
        m_Scene.Initialize();
    }
    skills->Bind();
}

}  // namespace council_scene_test
