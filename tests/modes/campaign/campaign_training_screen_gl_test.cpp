// The training screens on the gl backend, run by frame scripts: the training dialog's first tab with
// the changed values coloured and the skill markers by state, one tab switch for two presses in a
// frame, the second tab, the switch's slide frame by frame and half way; the ability dialog's floor, budget, jumps and reopening; the birth and death
// dialog; the near-bond cards and the acquisition window; the pictures as goldens and every allocation
// given back.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "edit/creation/birth_death_edit_view.h"
#include "gamedata/heika.h"
#include "gamedata/hisaku.h"
#include "gamedata/kizuna.h"
#include "gamedata/skill.h"
#include "gamedata/stand_in_journal.h"
#include "gamedata/tactics.h"
#include "modes/campaign/campaign_birth_death_edit_dlg.h"
#include "modes/campaign/campaign_data.h"
#include "modes/campaign/campaign_ikusei_ability_dialog.h"
#include "modes/campaign/campaign_ikusei_ctrl.h"
#include "modes/campaign/campaign_ikusei_dialog.h"
#include "modes/campaign/campaign_ikusei_kihon_view.h"
#include "modes/campaign/campaign_ikusei_lists.h"
#include "modes/campaign/campaign_kizuna_win.h"
#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gl/widget_gl_fixture.h"
#include "support/campaign_training_realm.h"
#include "support/key_marks.h"
#include "text/mes_transcript.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/marker_view.h"
#include "ui/dialogs/param_view2.h"
#include "ui/dialogs/slider_view.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/surface_draw_journal.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/widget_screen_fixture.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/quor_str_button.h"

namespace campaign_training_screen_gl_test {

using S = SCampaignDataSaveData;

class CTrainingGlScreen : public widget_gl_fixture::WidgetGlFixture {
public:
    void TestBody() override {}
    void Start()
    {
        WidgetGlFixture::SetUp();
        const std::vector<content_builder::SIdCodedPartSize> nine(9, {8, 8});
        const std::vector<content_builder::SIdCodedPartSize> plate(5, {10, 36});
        StartScreenWithFaces({22, 23, 24, 26, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 49, 53, 79, 83, 225, 226,
                              227, 228, 229, 235, 276, 293, 295, 325, 327, 328, 329, 82},
                             {widget_parts_fixture::OwnGroupInProgramRow(94, nine),
                              widget_parts_fixture::OwnGroupInProgramRow(93, nine),
                              {69, 1846, 676, 684, nine},
                              {50, 1844, 577, 579, {{6, 10}, {8, 10}, {6, 10}}},
                              {51, 1847, 580, 582, {{10, 6}, {10, 8}, {10, 6}}},
                              {46, 1830, 555, 559, plate},
                              {48, 1831, 569, 573, plate},
                              {68, 1833, 667, 675, nine},
                              {70, 1834, 685, 687, {{8, 8}, {8, 8}, {8, 8}}}});
    }
    void Stop() { WidgetGlFixture::TearDown(); }
    ovra::IMemoryAllocator* pHeap() { return &m_Heap; }
    uint32_t uiHeapUsed() const { return m_Heap.GetUsedSize(); }
    static plat::SGx2Frame Picture()
    {
        Frame();
        return HalfSize(Frame());
    }
    static void Step(uint32_t ms) { StepInputFrame(ms); }
};

// The frames of a modal run: each frame steps the clock (33 ms unless the run asks for another
// length) and the views, then the frame's action (if any); past the last action every wait is
// cancelled.
struct SFrameScript {
    static inline std::map<int32_t, std::function<void()>> s_Actions;
    static inline int32_t s_nFrame = 0;
    static inline uint32_t s_uiFrameMs = 33;
    static void Start(std::map<int32_t, std::function<void()>> actions, uint32_t frameMs = 33)
    {
        s_Actions = std::move(actions);
        s_nFrame = 0;
        s_uiFrameMs = frameMs;
        CInpEvent::SetFrame(&Frame);
    }
    static void Stop()
    {
        CInpEvent::SetFrame(nullptr);
        s_Actions.clear();
    }
    static int32_t Frame()
    {
        ++s_nFrame;
        CTrainingGlScreen::Step(s_uiFrameMs);
        const auto it = s_Actions.find(s_nFrame);
        if (it != s_Actions.end()) {
            const std::function<void()> action = it->second;
            action();
        }
        if (s_Actions.empty() || s_nFrame > s_Actions.rbegin()->first) {
            CInpEvent::s_bCancel = 1;
        }
        return 0;
    }
};

// The frames of 33 ms from a tab key's frame until the new tab stands: the first frame starts the
// switch's 400 ms, the thirteenth passes them.
constexpr int32_t kTabSwitchFrames = 14;

template <class T>
T* pcModal()
{
    return dynamic_cast<T*>(g_WindowSystem.pGetModalView());
}

class CampaignTrainingScreenGlTest : public CCampaignTrainingRealm {
protected:
    void SetUp() override
    {
        CCampaignTrainingRealm::SetUp();
        Person(10).Name("\x92\xa3", "\x97\xbf").Put<SPersonSaveData::kFace>(2);
        Person(11).Name("\x8a\xd6", "\x89\x48").Put<SPersonSaveData::kFace>(3);
        Person(12).Name("\x92\xa5", "\x94\xf2").Put<SPersonSaveData::kFace>(4);
        Person(194).Name("\x8d\x75", "\x8e\x74");
        static const char* const kSkill[20] = {"\x90\xe6", "\x8c\xe3", "\x8d\xb6", "\x89\x45", "\x92\x86", "\x8f\xe3",
                                               "\x89\xba", "\x93\x8c", "\x90\xbc", "\x93\xec", "\x96\x6b", "\x96\xec",
                                               "\x8e\x52", "\x90\xec", "\x8a\x43", "\x89\xce", "\x95\x97", "\x89\x4a",
                                               "\x90\x5f", "\x96\xb2"};
        for (int32_t s = 0; s < CCampaignData::kSkillNum; ++s) {
            SSkillSaveData* skill = g_GameData.cGetSkillElement()->pGetRecord(static_cast<uint32_t>(s));
            skill->Set<SSkillSaveData::kNumber>(s);
            std::memcpy(skill->pbyGet<SSkillSaveData::kName>(), kSkill[s], 2);
        }
        SHeikaSaveData* arm = g_GameData.cGetHeikaElement()->pGetRecord(0);
        std::memcpy(arm->pbyGet<SHeikaSaveData::kName>(), "\x91\x84\x95\xba", 4);
        arm = g_GameData.cGetHeikaElement()->pGetRecord(12);
        arm->Set<SHeikaSaveData::kNumber>(12);
        std::memcpy(arm->pbyGet<SHeikaSaveData::kName>(), "\x8b\x52\x95\xba", 4);
        for (int32_t h : {3, 8, 17}) {
            SHisakuSaveData* plan = g_GameData.cGetHisakuElement()->pGetRecord(static_cast<uint32_t>(h));
            plan->Set<SHisakuSaveData::kNumber>(h);
            std::memcpy(plan->pbyGet<SHisakuSaveData::kName>(), h == 3 ? "\x89\xce\x8d\x55" : "\x8b\xa0\x8c\x76", 4);
            plan->Set<SHisakuSaveData::kType>(h == 3 ? 2 : 0);
        }
        // Every ability step costs 10 points.
        for (int32_t p : {1227, 1232, 1237, 1242}) {
            SetParam(p, 10);
        }
        S& image = Image();
        image.Set<S::kFace>(1);
        image.Set<S::kTousotsu>(50);
        image.Set<S::kBuryoku>(50);
        image.Set<S::kChiryoku>(50);
        image.Set<S::kSeiji>(50);
        image.Set<S::kIkuseiPoint>(100);
        image.Set<S::kBirthYear>(170);
        image.Set<S::kDeathYear>(268);
        image.SetAt<S::kSkill>(1, 1);
        image.SetAt<S::kHisakuFlag>(17, 1);
        image.SetAt<S::kEquipHisaku>(0, 17);
        for (uint32_t slot = 1; slot < 5; ++slot) {
            image.SetAt<S::kEquipHisaku>(slot, -1);
        }
        for (uint32_t slot = 0; slot < 5; ++slot) {
            image.SetAt<S::kFavorites>(slot, -1);
            image.SetAt<S::kHates>(slot, -1);
        }
        image.Set<S::kAffinityPerson>(-1);
        image.SetAt<S::kTutorial>(CCampaignIkuseiDialog::kTutorial, 1);
        Data().SetNakama(static_cast<EPerson>(11), 1);
        yes_no_script::Clear();
        m_Screen.Start();
    }
    void TearDown() override
    {
        SFrameScript::Stop();
        m_Screen.Stop();
        yes_no_script::Clear();
        CCampaignTrainingRealm::TearDown();
    }
    // The ability dialog as the "能力" button runs it.
    int32_t nRunAbility()
    {
        SQuorDialogParam param;
        param.pAllocator = m_Screen.pHeap();
        param.uiPriority = 0x11004;
        param.rgRequest = CREGION(0, 0, 1024, 456);
        param.uiDialogId = 0x18100;
        param.eCaption = static_cast<E_DLGCAPTION>(152);
        CCampaignIkuseiAbilityDialog dialog;
        dialog.CQuorDialog::Initialize(param);
        dialog.m_dwButtonFlags = CQuorDialog::kDecide | CQuorDialog::kCancel;
        return dialog.DoModal(nullptr);
    }

    CTrainingGlScreen m_Screen;
};

// The first tab with a raised leadership, a skill learned in this visit, a second equipped plan and
// another troop arm in the change colour; the markers by state, skill 18 as "神算" after all clears;
// two tab presses in one frame switch once; the second tab; cancelling asks (a skill was learned) and
// leaves the committed image as it was.
TEST_F(CampaignTrainingScreenGlTest, TheBasicViewColoursChangesAndSwitchesTabsOnce)
{
    for (int32_t stage = 0; stage < CCampaignData::kAllClearStageNum; ++stage) {
        Data().SetClear(stage, 1);
    }
    Image().SetAt<S::kHisakuFlag>(8, 1);
    const uint32_t before = m_Screen.uiHeapUsed();
    const S committed = Image();
    plat::SGx2Frame basic;
    plat::SGx2Frame personal;
    CCampaignIkuseiKihonView* view = nullptr;
    bool decided = true;
    SFrameScript::Start({
        {3,
         [&] {
             auto* dialog = pcModal<CCampaignIkuseiDialog>();
             ASSERT_NE(dialog, nullptr);
             view = dialog->pcGetKihonView();
             ASSERT_NE(view, nullptr);
             Work().Set<S::kTousotsu>(62);
             Work().Set<S::kIkuseiPoint>(0);
             Work().SetAt<S::kSkill>(3, 1);
             Work().Set<S::kHeika>(12);
             Work().SetAt<S::kEquipHisaku>(1, 8);
             view->UpdateAll();
             EXPECT_EQ(view->nGetParamColour(CCampaignIkuseiKihonView::PARAM0_HEIKA), 5);
             EXPECT_EQ(view->nGetParamColour(CCampaignIkuseiKihonView::PARAM0_TOUSOTSU), 5);
             EXPECT_EQ(view->nGetParamColour(CCampaignIkuseiKihonView::PARAM0_BURYOKU), 0);
             EXPECT_EQ(view->nGetSlotColour(0), 0);
             EXPECT_EQ(view->nGetSlotColour(1), 5);
             EXPECT_STREQ(view->pszGetSlotText(2), " ");
             struct SMarker {
                 int32_t nSkill;
                 int32_t nKind;
                 bool bGlow;
             };
             for (const SMarker m : {SMarker{1, 38, false}, SMarker{3, 38, true}, SMarker{0, 42, false},
                                     SMarker{18, 35, false}}) {
                 EXPECT_EQ(view->nGetMarkerKind(m.nSkill + 1), m.nKind) << m.nSkill;
                 EXPECT_EQ(view->IsMarkerGlow(m.nSkill + 1), m.bGlow) << m.nSkill;
             }
             EXPECT_STREQ(view->pszGetValue1(CCampaignIkuseiKihonView::PARAM0_TOUSOTSU), "62");
             // The two tabs are captioned in the tab font and colours: 37 at rest, 38 pushed.
             for (int32_t t = 0; t < CCampaignIkuseiKihonView::kTabNum; ++t) {
                 const CQuorStrButton* tab = view->pcGetTabButton(t);
                 ASSERT_NE(tab, nullptr);
                 EXPECT_EQ(tab->eGetFontType(), FONT_TYPE_24) << t;
                 EXPECT_EQ(tab->eGetFontColor(BTN_STATE_NORMAL), 37) << t;
                 EXPECT_EQ(tab->eGetFontColor(BTN_STATE_PUSH), 38) << t;
             }
             // The glow's clock counts this screen's three frames only, not the time of a screen run
             // before on the restarted clock (its phase is in the picture).
             ASSERT_NE(view->pcGetMarker(4), nullptr);
             EXPECT_LT(view->pcGetMarker(4)->m_fKazariClock, 0.2f);
         }},
        {6, [&] { basic = CTrainingGlScreen::Picture(); }},
        {7,
         [&] {
             view->EnterR1Button();
             view->EnterR1Button();
             EXPECT_EQ(view->nGetTab(), 1);
         }},
        {8,
         [&] {
             EXPECT_EQ(view->nGetTab(), 1);
             EXPECT_STREQ(view->pszGetValue2(0), "170");
             EXPECT_STREQ(view->pszGetValue2(2), "99");
             EXPECT_STREQ(view->pszGetValue2(3), "");
         }},
        {7 + kTabSwitchFrames - 1, [&] { EXPECT_GT(view->fGetTabTimer(), 0.0f); }},
        {7 + kTabSwitchFrames,
         [&] {
             EXPECT_EQ(view->nGetTab(), 1);
             EXPECT_EQ(view->fGetTabTimer(), 0.0f);
         }},
        {7 + kTabSwitchFrames + 3, [&] { personal = CTrainingGlScreen::Picture(); }},
        {7 + kTabSwitchFrames + 4,
         [&] {
             yes_no_script::PushAnswer(true);
             pcModal<CCampaignIkuseiDialog>()->EnterCancelButton();
         }},
    });
    decided = CCampaignIkuseiCtrl::bDoCommand(m_Screen.pHeap(), m_Screen.pHeap());
    SFrameScript::Stop();
    EXPECT_FALSE(decided);
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 1u);
    EXPECT_EQ(std::memcmp(committed.aby, Image().aby, sizeof(committed.aby)), 0);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_CAMPAIGN_GOLDEN_DIR, "training_basic", basic));
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_CAMPAIGN_GOLDEN_DIR, "training_personal", personal));
    EXPECT_EQ(m_Screen.uiHeapUsed(), before);
}

// The tab switch slides on 100 ms frames: the frame after the key starts it with the image showing the
// old tab in place of the rows, markers and buttons, the window then runs linearly to the new tab's
// side (half way at 200 ms: the picture), and once the 400 ms are out the image goes and the new tab
// stands with the focus on its first button. Keys during the slide are not heard; back to the lower
// tab the window runs the other way.
TEST_F(CampaignTrainingScreenGlTest, TheTabSwitchSlidesTheTabImageOverItsTime)
{
    CCampaignIkuseiKihonView* view = nullptr;
    plat::SGx2Frame middle;
    // A frame of the slide: where the window stands and the timer left, or the switch ended.
    struct SAt {
        int32_t nFrame;
        int32_t nWindowX;  // -1: the image is hidden, the switch over
        float fTimer;
    };
    const SAt slide[] = {
        {4, 0, 0.4f},     {5, 256, 0.3f},  {6, 512, 0.2f},  // the picture's 32 ms land in frame 7
        {8, -1, 0.0f},    {10, 1024, 0.4f}, {11, 768, 0.3f}, {12, 512, 0.2f},
        {13, 256, 0.1f},  {14, -1, 0.0f},
    };
    std::map<int32_t, std::function<void()>> actions;
    for (const SAt& at : slide) {
        actions[at.nFrame] = [&view, at] {
            ASSERT_NE(view, nullptr);
            const CQuorSprite* image = view->pcGetTabSprite();
            ASSERT_NE(image, nullptr);
            EXPECT_FLOAT_EQ(view->fGetTabTimer(), at.fTimer) << "frame " << at.nFrame;
            EXPECT_EQ(image->isVisible(), at.nWindowX >= 0) << "frame " << at.nFrame;
            EXPECT_EQ(image->rcGetSrcRegion().x, at.nWindowX >= 0 ? at.nWindowX : 0) << "frame " << at.nFrame;
            EXPECT_EQ(image->rcGetSrcRegion().width, 1024);
            // While the image slides the rows, markers and buttons of both tabs are away.
            const bool sliding = at.nWindowX >= 0;
            const int32_t tab = view->nGetTab();
            EXPECT_EQ(view->pcGetParam1(3)->isVisible(), !sliding && tab == 0) << "frame " << at.nFrame;
            EXPECT_EQ(view->pcGetParam2(0)->isVisible(), !sliding && tab == 1) << "frame " << at.nFrame;
            EXPECT_EQ(view->pcGetMarker(2)->isVisible(), !sliding && tab == 0) << "frame " << at.nFrame;
            EXPECT_EQ(view->pcGetButton1(0)->isVisible(), !sliding && tab == 0) << "frame " << at.nFrame;
            EXPECT_EQ(view->pcGetButton2(0)->isVisible(), !sliding && tab == 1) << "frame " << at.nFrame;
            if (!sliding) {
                EXPECT_EQ(g_WindowSystem.pGetFocusView(),
                          tab == 0 ? static_cast<CView*>(view->pcGetButton1(0)) : view->pcGetButton2(0));
            }
        };
    }
    actions[3] = [&view] {
        view = pcModal<CCampaignIkuseiDialog>()->pcGetKihonView();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->pcGetTabSprite(), nullptr);
        EXPECT_FALSE(view->pcGetTabSprite()->isVisible());
        view->EnterR1Button();
        view->EnterR1Button();
        EXPECT_EQ(view->nGetTab(), 1);
        EXPECT_EQ(view->nGetPrevTab(), 0);
    };
    const std::function<void()> started = actions[4];
    actions[4] = [&view, started] {
        started();
        view->EnterL1Button();
        EXPECT_EQ(view->nGetTab(), 1) << "the key is not heard during the slide";
    };
    const std::function<void()> half = actions[6];
    actions[6] = [&middle, half] {
        half();
        middle = CTrainingGlScreen::Picture();
    };
    actions[9] = [&view] {
        view->EnterL1Button();
        EXPECT_EQ(view->nGetTab(), 0);
        EXPECT_EQ(view->nGetPrevTab(), 1);
    };
    actions[15] = [] { pcModal<CCampaignIkuseiDialog>()->EnterCancelButton(); };
    SFrameScript::Start(std::move(actions), 100);
    EXPECT_FALSE(CCampaignIkuseiCtrl::bDoCommand(m_Screen.pHeap(), m_Screen.pHeap()));
    SFrameScript::Stop();
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_CAMPAIGN_GOLDEN_DIR, "training_tab_slide", middle));
}

// A campaign taken up again: its file's body, saved from an officer born in 185 who dies in 244, is
// loaded over a reset record as the main menu loads it, the officer put into his record as the campaign
// loop does; the training's personal tab then shows his years and his life of 60.
TEST_F(CampaignTrainingScreenGlTest, AContinuedCampaignsPersonalTabShowsTheSavedYears)
{
    Image().Set<S::kBirthYear>(185);
    Image().Set<S::kDeathYear>(244);
    Image().Set<S::kAffinityPerson>(10);
    std::vector<uint8_t> file(CCampaignDataManager::kSaveBytes);
    ASSERT_EQ(CCampaignDataManager::SaveCampaignData(file.data(), static_cast<uint32_t>(file.size())), file.size());
    Data().InvalidateCampaignData();
    ASSERT_EQ(CCampaignDataManager::LoadCampaignData(file.data(), static_cast<uint32_t>(file.size())), file.size());
    Image().SetAt<S::kTutorial>(CCampaignIkuseiDialog::kTutorial, 1);
    CCampaignDataManager::ReflectCampaignPerson();
    EXPECT_EQ(g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(kHero))->nGetBirthYear(), 185);
    CCampaignIkuseiKihonView* view = nullptr;
    std::vector<std::string> years;
    SFrameScript::Start({
        {3,
         [&] {
             view = pcModal<CCampaignIkuseiDialog>()->pcGetKihonView();
             view->EnterR1Button();
         }},
        {3 + kTabSwitchFrames,
         [&] {
             EXPECT_EQ(view->nGetTab(), 1);
             EXPECT_TRUE(view->pcGetParam2(0)->isVisible());
             for (int32_t row = 0; row < 4; ++row) {
                 years.emplace_back(view->pszGetValue2(row));
             }
             pcModal<CCampaignIkuseiDialog>()->EnterCancelButton();
         }},
    });
    EXPECT_FALSE(CCampaignIkuseiCtrl::bDoCommand(m_Screen.pHeap(), m_Screen.pHeap()));
    SFrameScript::Stop();
    EXPECT_EQ(years, (std::vector<std::string>{"185", "244", "60", "\x92\xa3\x97\xbf"}));
}

// The clearing key: on the second tab's affinity row it clears a set officer and leaves an unset one
// alone; on the first tab's buttons it does nothing; the favourite row clears the first favourite only.
TEST_F(CampaignTrainingScreenGlTest, TheClearingKeyClearsOnlyTheFocusedRelation)
{
    Image().Set<S::kAffinityPerson>(10);
    Image().SetAt<S::kFavorites>(0, 11);
    Image().SetAt<S::kFavorites>(1, 12);
    CCampaignIkuseiKihonView* view = nullptr;
    SFrameScript::Start({
        {3,
         [&] {
             view = pcModal<CCampaignIkuseiDialog>()->pcGetKihonView();
             // The guides name the keys: L and R beside the tabs they turn, R3 before each relation's
             // "clear".
             namespace key = key_mark;
             const std::string clear = std::string(key::kR3) + "\x89\xf0\x8f\x9c";
             const std::string guides[CCampaignIkuseiKihonView::kGuideNum] = {key::kL, key::kR, clear, clear, clear};
             for (int32_t i = 0; i < CCampaignIkuseiKihonView::kGuideNum; ++i) {
                 ASSERT_NE(view->pcGetGuide(i), nullptr);
                 EXPECT_EQ(view->pcGetGuide(i)->strGetText(), guides[i]) << i;
             }
             g_WindowSystem.SetFocusView(view->pcGetButton1(0), 0);
             view->EnterR3();
             EXPECT_EQ(Work().nGet<S::kAffinityPerson>(), 10);
             view->EnterTab(1);
         }},
        {3 + kTabSwitchFrames,
         [&] {
             EXPECT_EQ(g_WindowSystem.pGetFocusView(), static_cast<CView*>(view->pcGetButton2(0)));
             g_WindowSystem.SetFocusView(view->pcGetButton2(1), 0);
             view->EnterR3();
             EXPECT_EQ(Work().nGet<S::kAffinityPerson>(), -1);
             EXPECT_STREQ(view->pszGetValue2(3), "");
             view->EnterR3();
             EXPECT_EQ(Work().nGet<S::kAffinityPerson>(), -1);
             g_WindowSystem.SetFocusView(view->pcGetButton2(2), 0);
             view->EnterR3();
             EXPECT_EQ(Work().nGetAt<S::kFavorites>(0), -1);
             EXPECT_EQ(Work().nGetAt<S::kFavorites>(1), 12);
             pcModal<CCampaignIkuseiDialog>()->EnterCancelButton();
         }},
    });
    // Only relations changed: the cancel asks nothing and keeps the committed officers.
    EXPECT_FALSE(CCampaignIkuseiCtrl::bDoCommand(m_Screen.pHeap(), m_Screen.pHeap()));
    SFrameScript::Stop();
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 0u);
    EXPECT_EQ(Image().nGet<S::kAffinityPerson>(), 10);
}

// The "特技" button opens the training's skill list with the catalogue's training columns (name, points
// and explanation), so that its rows are drawn rather than left as empty lines; cancelled, nothing
// changes. (tests/platform/gx2/gl/campaign_training_visit_gl_test.cpp shows the list in the program.)
TEST_F(CampaignTrainingScreenGlTest, TheSkillButtonsListShowsTheTrainingColumns)
{
    uint32_t columns = 0;
    bool listed = false;
    SFrameScript::Start({
        {3,
         [&] {
             CCampaignIkuseiKihonView* view = pcModal<CCampaignIkuseiDialog>()->pcGetKihonView();
             SEventRecord push{};
             push.nType = SEventRecord::kTypePush;
             push.uiId = view->pcGetButton1(2)->uiGetId();
             view->EventHandle(push);
         }},
        {10,
         [&] {
             auto* list = dynamic_cast<CCampaignIkuseiListBase*>(g_WindowSystem.pGetModalView());
             listed = list != nullptr && list->eGetKind() == kDataKindIkuseiSkill;
             columns = list != nullptr && list->pcGetSource() != nullptr ? list->pcGetSource()->uiGetItemTotal(0) : 0;
             CInpEvent::s_bCancel = 1;
         }},
        {12, [] { pcModal<CCampaignIkuseiDialog>()->EnterCancelButton(); }},
    });
    EXPECT_FALSE(CCampaignIkuseiCtrl::bDoCommand(m_Screen.pHeap(), m_Screen.pHeap()));
    SFrameScript::Stop();
    EXPECT_TRUE(listed);
    EXPECT_EQ(columns, 3u);
    EXPECT_EQ(Image().nGet<S::kIkuseiPoint>(), 100);
}

// A button's push climbs the view tree as the pad's A sends it: its operation runs once (the list
// opens once and is not opened again as it closes), and afterwards the pad's down key moves the focus
// on to the next button, both on the first tab and on the second.
TEST_F(CampaignTrainingScreenGlTest, AButtonsPushRunsItsOperationOnceAndThePadMovesOn)
{
    static std::vector<int32_t> s_Opened;
    s_Opened.clear();
    CCampaignIkuseiKihonView::s_pfnOpenList = [](EDataKind kind, CSelData*, uint32_t, int32_t, int32_t, ELBMode,
                                                 uint32_t, ovra::IMemoryAllocator*) {
        s_Opened.push_back(static_cast<int32_t>(kind));
        return -1;
    };
    const auto push = [](CView* button) {
        ASSERT_NE(button, nullptr);
        g_WindowSystem.SetFocusView(button, 0);
        SEventRecord record{};
        record.nType = SEventRecord::kTypePush;
        record.uiId = button->uiGetId();
        button->CallEventHandle(record);
    };
    SFrameScript::Start({
        {3,
         [&] {
             auto* dialog = pcModal<CCampaignIkuseiDialog>();
             CCampaignIkuseiKihonView* view = dialog->pcGetKihonView();
             push(view->pcGetButton1(2));
             EXPECT_EQ(s_Opened, (std::vector<int32_t>{kDataKindIkuseiSkill}));
             dialog->ChangeFocus(PADINFODIR_DOWN, 0);
             EXPECT_EQ(g_WindowSystem.pGetFocusView(), static_cast<CView*>(view->pcGetButton1(3)));
             view->EnterTab(1);
         }},
        {3 + kTabSwitchFrames,
         [&] {
             auto* dialog = pcModal<CCampaignIkuseiDialog>();
             CCampaignIkuseiKihonView* view = dialog->pcGetKihonView();
             push(view->pcGetButton2(2));
             EXPECT_EQ(s_Opened, (std::vector<int32_t>{kDataKindIkuseiSkill, 78}));
             dialog->ChangeFocus(PADINFODIR_DOWN, 0);
             EXPECT_EQ(g_WindowSystem.pGetFocusView(), static_cast<CView*>(view->pcGetButton2(3)));
             dialog->EnterCancelButton();
         }},
    });
    EXPECT_FALSE(CCampaignIkuseiCtrl::bDoCommand(m_Screen.pHeap(), m_Screen.pHeap()));
    SFrameScript::Stop();
    CCampaignIkuseiKihonView::s_pfnOpenList = nullptr;
    EXPECT_EQ(s_Opened.size(), 2u);
}

// The sound effects in the order the player meets them: the near-bond key answers 5 when no bond is
// near (no window) and 1 before the window when one is; the tab key 2; the clearing key 4 when it
// clears the affinity officer and 5 when there is nothing left to clear.
TEST_F(CampaignTrainingScreenGlTest, TheTrainingsSoundsFollowWhatTheKeysFind)
{
    Bond(0, "\x8c\x5a\x92\xed", {KIZUNA_PARAM_TOUSOTSU}, {60}, {}, {10, 12});
    Image().Set<S::kAffinityPerson>(10);
    const auto sounds = [] {
        std::vector<int32_t> played;
        for (uint32_t i = 0; i < g_StandInJournal.uiGetCount(); ++i) {
            const SStandInCall* call = g_StandInJournal.pGetCall(i);
            if (call != nullptr && std::strcmp(call->pszName, "sndmgrPlaySE") == 0) {
                played.push_back(call->anArg[0]);
            }
        }
        return played;
    };
    bool windowShown = false;
    std::vector<int32_t> played;
    SFrameScript::Start({
        {3,
         [&] {
             g_StandInJournal.Clear();
             auto* dialog = pcModal<CCampaignIkuseiDialog>();
             CCampaignIkuseiDialog::ShowNearKizuna(m_Screen.pHeap(), 0x11000, nullptr);
             dialog->on_rl_up(nullptr);
         }},
        {5,
         [&] {
             windowShown = pcModal<CCampaignKizunaWin>() != nullptr;
             CInpEvent::s_bCancel = 1;
         }},
        {7, [] { pcModal<CCampaignIkuseiDialog>()->pcGetKihonView()->EnterR1Button(); }},
        {9,
         [&] {
             CCampaignIkuseiKihonView* view = pcModal<CCampaignIkuseiDialog>()->pcGetKihonView();
             g_WindowSystem.SetFocusView(view->pcGetButton2(1), 0);
             view->EnterR3();
             view->EnterR3();
             played = sounds();
             pcModal<CCampaignIkuseiDialog>()->EnterCancelButton();
         }},
    });
    EXPECT_FALSE(CCampaignIkuseiCtrl::bDoCommand(m_Screen.pHeap(), m_Screen.pHeap()));
    SFrameScript::Stop();
    EXPECT_TRUE(windowShown);
    EXPECT_EQ(played, (std::vector<int32_t>{5, 1, 2, 4, 5}));
}

// While the training's explanation has not been given, opening the screen lets officer 194 speak
// message 30010 naming the campaign officer; once given, he says nothing.
TEST_F(CampaignTrainingScreenGlTest, TheGuideExplainsTheTrainingUntilItsFlagIsSet)
{
    for (int32_t flag = 0; flag < 2; ++flag) {
        Image().SetAt<S::kTutorial>(CCampaignIkuseiDialog::kTutorial, flag);
        mes_transcript::Clear();
        g_StandInJournal.Clear();
        // Past frame 2 every wait is cancelled: the guide's words, then the screen.
        SFrameScript::Start({{2, [] {}}});
        EXPECT_FALSE(CCampaignIkuseiCtrl::bDoCommand(m_Screen.pHeap(), m_Screen.pHeap()));
        SFrameScript::Stop();
        bool spoken = false;
        for (uint32_t i = 0; i < mes_transcript::uiGetCount(); ++i) {
            const SMesTranscriptEntry* entry = mes_transcript::pGetEntry(i);
            spoken = spoken || (entry != nullptr && entry->message.nMessage == 30010 && entry->nSpeaker == 194);
        }
        EXPECT_EQ(spoken, flag == 0) << flag;
        bool sounded = false;
        for (uint32_t i = 0; i < g_StandInJournal.uiGetCount(); ++i) {
            const SStandInCall* call = g_StandInJournal.pGetCall(i);
            sounded = sounded || (std::strcmp(call->pszName, "sndmgrPlaySE") == 0 && call->anArg[0] == 30);
        }
        EXPECT_EQ(sounded, flag == 0) << "sound 30 comes with the words";
    }
}

// The sliders: one pushed below the value before the visit snaps back; a raise stops where the points
// across all four run out; R1 jumps to 100 and falls back to the budget, L1 to 50 and rises back to
// the floor; reopening after 50 to 60 starts at 60 with the mark at 50, and lowering to 50 refunds.
TEST_F(CampaignTrainingScreenGlTest, TheAbilitySlidersKeepToTheirFloorAndTheBudget)
{
    Bond(0, "\x8c\x5a\x92\xed", {KIZUNA_PARAM_TOUSOTSU}, {60}, {}, {10, 11});
    Bond(1, "\x90\x85\x8b\x9b", {KIZUNA_PARAM_TOUSOTSU}, {55}, {}, {12});
    Bond(2, "\x8c\x8e\x89\xba", {KIZUNA_PARAM_TOUSOTSU}, {52}, {}, {10});
    Data().InitializeTmpData();
    const uint32_t before = m_Screen.uiHeapUsed();
    plat::SGx2Frame picture;
    ClearDrawCalls();
    SFrameScript::Start({
        {3,
         [&] {
             auto* dialog = pcModal<CCampaignIkuseiAbilityDialog>();
             ASSERT_NE(dialog, nullptr);
             EXPECT_EQ(dialog->nGetBudget(), 100);
             // The guides name the keys of the jumps below, L before "least" and R before "most"; the
             // bonds row is captioned "new bonds".
             EXPECT_EQ(dialog->pcGetGuide(0)->strGetText(), std::string(key_mark::kL) + "\x8d\xc5\x8f\xac");
             EXPECT_EQ(dialog->pcGetGuide(1)->strGetText(), std::string(key_mark::kR) + "\x8d\xc5\x91\xe5");
             EXPECT_EQ(widget_screen_fixture::TextsHolding("\x90\x56\x8b\x4b\x8a\x6c\x93\xbe"),
                       (std::vector<std::string>{"\x90\x56\x8b\x4b\x8a\x6c\x93\xbe\xe3\x4a"}));
             CSliderView* war = dialog->pcGetSlider(1);
             war->SetValue(40, 50, 100);
             dialog->UpdateSlider(KIZUNA_PARAM_BURYOKU);
             EXPECT_EQ(war->dwGetValue(), 50u);
             // Leadership 56 costs 60; war can have the 40 left.
             dialog->pcGetSlider(0)->SetValue(56, 50, 100);
             dialog->UpdateSlider(KIZUNA_PARAM_TOUSOTSU);
             // R1 jumps to 100; the slider's report brings it back to what the budget pays.
             war->on_r1_rdown(nullptr);
             EXPECT_EQ(war->dwGetValue(), 54u);
             EXPECT_EQ(dialog->nGetTotalCost(), 100);
             EXPECT_STREQ(dialog->pszGetParamText(1), "0");
             // Two bonds (52 and 55) are reached: the first named, "他 1".
             EXPECT_EQ(dialog->nGetNewKizunaNum(), 2);
             EXPECT_TRUE(dialog->IsKizunaFrameShown());
             EXPECT_TRUE(dialog->IsOthersShown());
             EXPECT_STREQ(dialog->pszGetOthers(), "\x91\xbc 1");
             // L1 jumps to 50, the floor here.
             war->on_l1_rdown(nullptr);
             EXPECT_EQ(war->dwGetValue(), 50u);
             dialog->pcGetSlider(0)->SetValue(60, 50, 100);
             dialog->UpdateSlider(KIZUNA_PARAM_TOUSOTSU);
         }},
        {6, [&] { picture = CTrainingGlScreen::Picture(); }},
        {7, [&] { pcModal<CCampaignIkuseiAbilityDialog>()->on_rr_up(nullptr); }},
    });
    EXPECT_EQ(nRunAbility(), 1);
    EXPECT_EQ(Work().nGet<S::kTousotsu>(), 60);
    EXPECT_EQ(Work().nGet<S::kBuryoku>(), 50);
    EXPECT_EQ(Work().nGet<S::kIkuseiPoint>(), 0);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_CAMPAIGN_GOLDEN_DIR, "training_ability", picture));

    // Reopened in the same visit: leadership starts at 60 with its mark at 50; back to 50 refunds.
    SFrameScript::Start({
        {3,
         [&] {
             auto* dialog = pcModal<CCampaignIkuseiAbilityDialog>();
             ASSERT_NE(dialog, nullptr);
             CSliderView* leadership = dialog->pcGetSlider(0);
             EXPECT_EQ(leadership->dwGetValue(), 60u);
             EXPECT_EQ(leadership->m_dwIndicatorValue, 50u);
             EXPECT_EQ(dialog->nGetBudget(), 100);
             leadership->SetValue(50, 50, 100);
             dialog->UpdateSlider(KIZUNA_PARAM_TOUSOTSU);
             EXPECT_EQ(dialog->nGetNewKizunaNum(), 0);
             EXPECT_FALSE(dialog->IsKizunaFrameShown());
         }},
        {4, [&] { pcModal<CCampaignIkuseiAbilityDialog>()->on_rr_up(nullptr); }},
    });
    EXPECT_EQ(nRunAbility(), 1);
    EXPECT_EQ(Work().nGet<S::kTousotsu>(), 50);
    EXPECT_EQ(Work().nGet<S::kIkuseiPoint>(), 100);

    // A cancel leaves the working copy as it was.
    const S work = Work();
    SFrameScript::Start({{3,
                          [&] {
                              auto* dialog = pcModal<CCampaignIkuseiAbilityDialog>();
                              dialog->pcGetSlider(2)->SetValue(70, 50, 100);
                              dialog->UpdateSlider(KIZUNA_PARAM_CHIRYOKU);
                              dialog->EnterCancelButton();
                          }}});
    EXPECT_EQ(nRunAbility(), 0);
    EXPECT_EQ(std::memcmp(work.aby, Work().aby, sizeof(work.aby)), 0);
    SFrameScript::Stop();
    EXPECT_EQ(m_Screen.uiHeapUsed(), before);
}

// Birth 170, death 268 opens as birth 170 and span 99; birth 200 with span 30 decides death 229; ru
// does nothing.
TEST_F(CampaignTrainingScreenGlTest, TheBirthAndDeathDialogHandsBackTheYears)
{
    SQuorDialogParam param;
    param.pAllocator = m_Screen.pHeap();
    param.uiPriority = 0x11004;
    param.rgRequest = CREGION(0, 0, 1280, 720);
    param.uiDialogId = 0x15100;
    param.eCaption = static_cast<E_DLGCAPTION>(152);
    CCampaignBirthDeathEditDlg dialog(170, 268);
    dialog.CQuorDialog::Initialize(param);
    dialog.m_dwButtonFlags = CQuorDialog::kCancel;
    SFrameScript::Start({{3,
                          [&] {
                              CBirthDeathEditView* view = dialog.pcGetView();
                              ASSERT_NE(view, nullptr);
                              EXPECT_EQ(view->nGetBirthYear(), 170);
                              EXPECT_EQ(view->nGetLifeSpan(), 99);
                              EXPECT_EQ(dialog.on_ru_up(nullptr), 1);
                              view->SetBirthYear(200);
                              view->SetLifeSpan(30);
                              dialog.on_rr_up(nullptr);
                          }}});
    EXPECT_EQ(dialog.DoModal(nullptr), 1);
    EXPECT_EQ(dialog.nGetBirthYear(), 200);
    EXPECT_EQ(dialog.nGetDeathYear(), 229);
}

// The near-bond window's four cards: a (skill, ability, ability) bond fills its slots in that order
// with the bond's first skill and first and second values, an ability exactly at its value counts as
// met; a card of -1 is hidden. The acquisition window closes on decide and on cancel alike, naming a
// companion in colour 0 and another officer in colour 4.
TEST_F(CampaignTrainingScreenGlTest, TheBondCardsAndTheAcquisitionWindow)
{
    Bond(0, "\x8c\x5a\x92\xed", {KIZUNA_PARAM_SKILL, KIZUNA_PARAM_TOUSOTSU, KIZUNA_PARAM_BURYOKU}, {50, 70}, {3, 0},
         {10, 11, 12});
    Bond(1, "\x90\x85\x8b\x9b", {KIZUNA_PARAM_CHIRYOKU}, {80}, {}, {12});
    Bond(2, "\x8c\x8e\x89\xba", {KIZUNA_PARAM_SKILL}, {}, {1}, {10, 11});
    Bond(3, "\x90\xd4\x95\x9c", {KIZUNA_PARAM_SEIJI, KIZUNA_PARAM_SKILL}, {60}, {5}, {11});
    Data().InitializeTmpData();
    const uint32_t before = m_Screen.uiHeapUsed();
    plat::SGx2Frame cards;
    {
        SCampaignKizunaWinParam param;
        param.pAllocator = m_Screen.pHeap();
        param.uiPriority = 0x15000;
        param.pImage = &Work();
        param.aeKizuna[0] = static_cast<EKizuna>(0);
        param.aeKizuna[1] = static_cast<EKizuna>(1);
        param.aeKizuna[2] = static_cast<EKizuna>(2);
        param.aeKizuna[3] = static_cast<EKizuna>(3);
        CCampaignKizunaWin window;
        ClearDrawCalls();
        window.Initialize(param);
        SFrameScript::Start({{3,
                              [&] {
                                  // The window's heading: "bonds close to being gained".
                                  EXPECT_EQ(widget_screen_fixture::TextsHolding("\x8a\x6c\x93\xbe\x82\xaa"),
                                            (std::vector<std::string>{
                                                "\x8a\x6c\x93\xbe\x82\xaa\x8b\xdf\x82\xa2\xe3\x4a"}));
                                  const CCampaignKizunaSprite* card = window.pcGetCard(0);
                                  ASSERT_NE(card, nullptr);
                                  EXPECT_EQ(card->nGetSlotKind(0), KIZUNA_PARAM_SKILL);
                                  EXPECT_EQ(card->nGetSlotValue(0), 3);
                                  EXPECT_EQ(card->nGetSlotPlate(0), 42);
                                  EXPECT_EQ(card->nGetSlotKind(1), KIZUNA_PARAM_TOUSOTSU);
                                  EXPECT_EQ(card->nGetSlotValue(1), 50);
                                  EXPECT_EQ(card->nGetSlotPlate(1), 38);
                                  EXPECT_EQ(card->nGetSlotKind(2), KIZUNA_PARAM_BURYOKU);
                                  EXPECT_EQ(card->nGetSlotValue(2), 70);
                                  EXPECT_EQ(card->nGetSlotPlate(2), 42);
                                  EXPECT_EQ(window.pcGetCard(2)->nGetSlotPlate(0), 38);
                              }},
                             {5, [&] { cards = CTrainingGlScreen::Picture(); }},
                             {6, [&] { window.on_rd_up(nullptr); }}});
        EXPECT_EQ(window.DoModal(), 1u);
    }
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_CAMPAIGN_GOLDEN_DIR, "bond_cards", cards));

    // A card of -1 stays hidden; a condition of a kind past 4, or on a skill without a record, leaves
    // its slot empty.
    Bond(4, "\x8b\xf3", {7, KIZUNA_PARAM_SKILL}, {}, {25}, {10});
    {
        SCampaignKizunaWinParam param;
        param.pAllocator = m_Screen.pHeap();
        param.pImage = &Work();
        param.aeKizuna[0] = static_cast<EKizuna>(1);
        param.aeKizuna[2] = static_cast<EKizuna>(4);
        CCampaignKizunaWin window;
        window.Initialize(param);
        SFrameScript::Start({{2,
                              [&] {
                                  EXPECT_TRUE(window.pcGetCard(0)->isVisible());
                                  EXPECT_FALSE(window.pcGetCard(1)->isVisible());
                                  for (int32_t slot = 0; slot < 3; ++slot) {
                                      EXPECT_EQ(window.pcGetCard(2)->nGetSlotKind(slot), -1) << slot;
                                  }
                                  EXPECT_STREQ(window.pcGetCard(2)->pszGetPersonLine(), "\x92\xa3\x97\xbf");
                                  window.on_rd_up(nullptr);
                              }}});
        EXPECT_EQ(window.DoModal(), 1u);
    }

    plat::SGx2Frame acquired;
    for (int32_t close = 0; close < 2; ++close) {
        SKizunaGetWinParam param;
        param.pAllocator = m_Screen.pHeap();
        param.uiPriority = 0x20000;
        param.eKizuna = static_cast<EKizuna>(0);
        CKizunaGetWin window;
        window.Initialize(param);
        SFrameScript::Start({{3,
                              [&] {
                                  CKizunaGetView* view = window.pcGetView();
                                  ASSERT_NE(view, nullptr);
                                  EXPECT_EQ(view->nGetTextColour(3), 4);  // officer 10, not a companion
                                  EXPECT_EQ(view->nGetTextColour(4), 0);  // officer 11, a companion
                                  EXPECT_STREQ(view->pszGetText(6), "");
                                  if (close == 0) {
                                      acquired = CTrainingGlScreen::Picture();
                                      window.on_rr_up(nullptr);
                                  } else {
                                      window.on_rd_up(nullptr);
                                  }
                              }}});
        EXPECT_EQ(window.DoModal(), 1u);
    }
    SFrameScript::Stop();
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_CAMPAIGN_GOLDEN_DIR, "bond_acquired", acquired));
    EXPECT_EQ(m_Screen.uiHeapUsed(), before);
}

// A bond whose officers are no companions is announced with its window and no words; one with a
// companion is followed by the companion's words 30013.
TEST_F(CampaignTrainingScreenGlTest, AnAnnouncedBondSpeaksOnlyThroughACompanion)
{
    Bond(0, "\x8c\x5a\x92\xed", {KIZUNA_PARAM_TOUSOTSU}, {50}, {}, {10, 12});
    Bond(1, "\x90\x85\x8b\x9b", {KIZUNA_PARAM_TOUSOTSU}, {50}, {}, {10, 11});
    SQuorDialogParam param;
    param.pAllocator = m_Screen.pHeap();
    param.uiPriority = 0x10000;
    CCampaignIkuseiDialog dialog;
    dialog.CQuorDialog::Initialize(param);
    for (int32_t k = 0; k < 2; ++k) {
        mes_transcript::Clear();
        SFrameScript::Start({{2, [] { CInpEvent::s_bCancel = 1; }}});
        dialog.GetKizuna(g_GameData.cGetKizunaElement()->pcGetKizuna(static_cast<EKizuna>(k)));
        SFrameScript::Stop();
        bool spoken = false;
        for (uint32_t i = 0; i < mes_transcript::uiGetCount(); ++i) {
            const SMesTranscriptEntry* entry = mes_transcript::pGetEntry(i);
            spoken = spoken || (entry != nullptr && entry->message.nMessage == 30013 && entry->nSpeaker == 11);
        }
        EXPECT_EQ(spoken, k == 1) << k;
    }
}

}  // namespace campaign_training_screen_gl_test
