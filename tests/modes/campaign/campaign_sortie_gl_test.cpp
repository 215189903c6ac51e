// The sortie's screens on the gl backend as picture goldens: the formation of a stage (its locked and
// open slots with faces, soldiers, troop arms, plans, the enemy strategist and the missions), the
// cards of a won stage once opened, and the skill list with its points header.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "battle/scene/campaign_config.h"
#include "gamedata/campaign_stage.h"
#include "gamedata/game_data.h"
#include "gamedata/heika.h"
#include "gamedata/hisaku.h"
#include "gamedata/skill.h"
#include "modes/campaign/campaign_card_get_cmd_dialog.h"
#include "modes/campaign/campaign_data.h"
#include "modes/campaign/campaign_hensei_cmd_dialog.h"
#include "modes/campaign/campaign_ikusei_lists.h"
#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gl/widget_gl_fixture.h"
#include "params/param_skill.h"
#include "rules/realm_fixture.h"
#include "support/campaign_data_scope.h"
#include "support/screen/meeting_areas.h"
#include "ui/dialogs/param_view2.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/framework/quor_frame_buffer.h"
#include "ui/lists/sel_data.h"
#include "ui/panes/card_get_direction_view.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/nar_button.h"
#include "ui/framework/window_system.h"
#include "platform/kernel/os_time.h"

namespace campaign_sortie_gl_test {

class CSortieGlScreen : public widget_gl_fixture::WidgetGlFixture {
public:
    void TestBody() override {}
    void Start()
    {
        WidgetGlFixture::SetUp();
        const std::vector<content_builder::SIdCodedPartSize> nine(9, {8, 8});
        StartScreenWithFaces({22, 23, 24, 26, 38, 49, 53, 69, 79, 83, 225, 226, 227, 228, 229, 235, 276, 293,
                              295, 325, 326, 327},
                             {widget_parts_fixture::OwnGroupInProgramRow(68, nine),
                              widget_parts_fixture::OwnGroupInProgramRow(93, nine),
                              {50, 1844, 577, 579, {{6, 10}, {8, 10}, {6, 10}}},
                              {52, 1845, 583, 591, nine}});
    }
    void Stop() { WidgetGlFixture::TearDown(); }
    ovra::IMemoryAllocator* pHeap() { return &m_Heap; }
    uint32_t uiHeapUsed() const { return m_Heap.GetUsedSize(); }
    plat::SGx2Frame Picture()
    {
        Frame();
        return HalfSize(Frame());
    }
};

class CampaignSortieGlTest : public realm_test::CRealmTest {
protected:
    void SetUp() override
    {
        CRealmTest::SetUp();
        g_GameData.cGetCampaignStageElement()->Bind();
        g_GameData.cGetKizunaElement()->Bind();
        g_GameData.cGetSkillElement()->Bind();
        m_Campaign.emplace(false);
        for (int32_t t = 0; t < 7; ++t) {
            Data().SetTutorial(t, 1);
        }
        SCampaignStageSaveData* stage = g_GameData.cGetCampaignStageElement()->pGetRecord(1);
        std::snprintf(reinterpret_cast<char*>(stage->pbyGet<SCampaignStageSaveData::kName>()),
                      SCampaignStageSaveData::kName.uiLength, "Stage 1");
        stage->Set<SCampaignStageSaveData::kGrade>(3);
        for (uint32_t m = 0; m < 3; ++m) {
            stage->SetAt<SCampaignStageSaveData::kJoinPerson>(m, 400 + static_cast<int32_t>(m));
            Person(400 + static_cast<int32_t>(m)).Name("Ka", "Nyu").Put<SPersonSaveData::kFace>(1 + m);
        }
        Person(1297).Name("Ka", "Ri").Abilities(60, 60, 60, 60).Put<SPersonSaveData::kFace>(2);
        Person(300).Name("Ko", "Tei").Abilities(70, 60, 50, 40).Put<SPersonSaveData::kFace>(3);
        Person(310).Name("Na", "Ka").Abilities(80, 60, 50, 40).Put<SPersonSaveData::kFace>(4);
        Person(500).Name("Gun", "Shi").Abilities(50, 50, 90, 50).Put<SPersonSaveData::kFace>(1);
        Data().SetNakama(static_cast<EPerson>(310), 1);
        Data().SetNakama(static_cast<EPerson>(1297), 1);
        CCampaignConfig& config = *pcGetCampaignConfig();
        config.Reset();
        config.rGetSetting().Set<SCampaignBattleSetting::kEnemyStrategist>(500);
        for (int32_t slot = 0; slot < 6; ++slot) {
            SCampaignUnitEntry& entry = config.rGetEntry(slot);
            entry.Set<SCampaignUnitEntry::kOfficer>(slot == 0 ? 300 : -1);
            entry.Set<SCampaignUnitEntry::kHeika>(0);
            entry.Set<SCampaignUnitEntry::kTroops>(3000 + 500 * slot);
        }
        for (uint32_t n = 0; n < 4; ++n) {
            config.rGetSetting().SetAt<SCampaignBattleSetting::kHisaku>(n, -1);
        }
        m_Screen.Start();
        m_uiHeapBefore = m_Screen.uiHeapUsed();
    }
    void TearDown() override
    {
        m_Screen.Stop();
        pcGetCampaignConfig()->Reset();
        m_Campaign.reset();
        CRealmTest::TearDown();
    }
    static CCampaignData& Data() { return *CCampaignDataManager::pcGetCampaignData(0); }
    SQuorDialogParam Frame(E_DLGCAPTION caption)
    {
        SQuorDialogParam frame;
        frame.pAllocator = m_Screen.pHeap();
        frame.rgRequest = CREGION(0, 0, 1024, 488);
        frame.uiDialogId = 0x400;
        frame.eCaption = caption;
        return frame;
    }
    static void ClearFaces()
    {
        if (quorframebuffer* faces = GetQuorFrameBuffer()) {
            faces->ClearKaoCach(static_cast<enDiffSize>(quorframebuffer::kClearAll));
        }
    }

    std::optional<CCampaignDataScope> m_Campaign;
    CSortieGlScreen m_Screen;
    uint32_t m_uiHeapBefore = 0;
};

// Stage 1: the fixed officer in slot 0 with its lock, the campaign officer and a companion chosen for
// slots 1 and 3, each slot's soldiers, the enemy strategist and the three missions.
TEST_F(CampaignSortieGlTest, TheFormationShowsSlotsArmsPlansAndMissions)
{
    {
        CCampaignHenseiCmdDialog dialog;
        SQuorDialogParam frame = Frame(static_cast<E_DLGCAPTION>(124));
        dialog.Initialize(frame);
        dialog.m_dwButtonFlags |= CQuorDialog::kDecide | CQuorDialog::kCancel;
        SStrategyCampaignHenseiCmdParam param;
        param.aePerson[1] = static_cast<EPerson>(1297);
        param.aeHeika[1] = static_cast<EHeika>(0);
        param.aePerson[3] = static_cast<EPerson>(310);
        param.aeHeika[3] = static_cast<EHeika>(0);
        dialog.SetParam(param);
        dialog.SetStage(static_cast<ECampaignStage>(1));
        ASSERT_TRUE(dialog.bAddToManager());
        dialog.Open();
        EXPECT_TRUE(dialog.IsFixedSlot(0));
        EXPECT_NE(dialog.pcGetLock(0), nullptr);
        EXPECT_EQ(dialog.eGetSlotPerson(3), 310);
        EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_CAMPAIGN_GOLDEN_DIR, "campaign_formation", m_Screen.Picture()));
        dialog.Close();
        dialog.bRemoveFromManager();
    }
    ClearFaces();
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_uiHeapBefore);
}

// Three cards of stage 1 dealt and opened after the third direction: the dialog waiting for a direction
// (the title plate with the stage's name, the difficulty row and its stars, the prompt and the four
// tiles), and the picture once the presentation waits for its last confirm.
TEST_F(CampaignSortieGlTest, TheCardsOfAWonStageAreShown)
{
    {
        CCampaignCardGetCmdDialog dialog;
        SQuorDialogParam frame = CCampaignCardGetCmdDialog::MakeFrame(m_Screen.pHeap());
        dialog.Initialize(frame);
        dialog.m_dwButtonFlags |= CQuorDialog::kDecide;
        SStrategyCampaignCardGetCmdParam param;
        param.eStage = static_cast<ECampaignStage>(1);
        param.nCount = 3;
        for (int32_t i = 0; i < 3; ++i) {
            param.aePerson[i] = static_cast<EPerson>(400 + i);
        }
        dialog.SetParam(param);
        ASSERT_TRUE(dialog.bAddToManager());
        dialog.Open();
        dialog.Update(1.0f / 30.0f);
        // The tiles are the buttons themselves, each showing its picture.
        for (int32_t i = 0; i < CCampaignCardGetCmdDialog::kDirectionNum; ++i) {
            ASSERT_NE(dialog.pcGetDirection(i), nullptr);
            EXPECT_NE(dialog.pcGetDirection(i)->pcGetSurfaceState(BTN_STATE_NORMAL, nullptr), nullptr) << "tile " << i;
        }
        // The difficulty: the caption's plate (its slot and the plate's 10-wide end) clear of the star
        // frame, and stage 1's rank of three as three stars standing in the frame.
        const CParamView2* difficulty = dialog.pcGetDifficulty();
        ASSERT_NE(difficulty, nullptr);
        ASSERT_NE(dialog.pcGetStarFrame(), nullptr);
        const CParamView2::SSlot& caption = difficulty->rGetSlot(CParamView2::SPRITE_LEFT);
        const CREGION row = difficulty->rcGetArea();
        const CREGION frameArea = dialog.pcGetStarFrame()->rcGetArea();
        EXPECT_EQ(meeting_areas::MeetingPairs({{"caption plate", CREGION(row.x, row.y, caption.x + caption.nWidth + 10, row.height)},
                                               {"star frame", frameArea}}),
                  std::vector<std::string>{});
        for (int32_t k = 0; k < CCampaignCardGetCmdDialog::kStarNum; ++k) {
            SCOPED_TRACE("star " + std::to_string(k));
            ASSERT_EQ(dialog.pcGetStar(k) != nullptr, k < 3);
            if (const CImageSprite* star = dialog.pcGetStar(k)) {
                const CREGION at = star->rcGetArea();
                EXPECT_TRUE(at.x >= frameArea.x && at.x + at.width <= frameArea.x + frameArea.width &&
                            at.y >= frameArea.y && at.y + at.height <= frameArea.y + frameArea.height);
            }
        }
        EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_CAMPAIGN_GOLDEN_DIR, "campaign_card_directions", m_Screen.Picture()));
        SEventRecord push{};
        push.nType = SEventRecord::kTypePush;
        push.uiId = CCampaignCardGetCmdDialog::kButtonIdFirst + 2;
        dialog.EventHandle(push);
        dialog.EnterDecideButton();
        for (int32_t f = 0; f < 400 && !(dialog.pcGetView() != nullptr && dialog.pcGetView()->nGetState() == 8); ++f) {
            if (dialog.pcGetView() != nullptr && dialog.pcGetView()->nGetState() == 4) {
                dialog.pcGetView()->EnterDecideButton();
            }
            dialog.Update(1.0f / 30.0f);
            plat::SteppedClockAdvance(OSMillisecondsToTicks(33));
        }
        ASSERT_EQ(dialog.pcGetView()->nGetState(), 8);
        EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_CAMPAIGN_GOLDEN_DIR, "campaign_card_get", m_Screen.Picture()));
        dialog.Close();
        dialog.bRemoveFromManager();
    }
    ClearFaces();
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_uiHeapBefore);
}

// The data-list screen: the list box's groups besides the dialog frames.
class CListGlScreen : public widget_gl_fixture::WidgetGlFixture {
public:
    void TestBody() override {}
    void Start()
    {
        WidgetGlFixture::SetUp();
        // The training lists' separator and bond plate besides the list box (their frame's stand-in parts
        // would cover the rows: left out).
        std::vector<widget_gl_fixture::SOwnGroup> own = ListBoxGroups();
        own.push_back({51, 1846, 580, 582, {{10, 8}, {10, 8}, {10, 8}}});
        own.push_back({94, 1847, 5806, 5806, {}});
        StartScreenWithFaces({22, 23, 24, 26, 53, 79, 82, 83, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 240,
                              295},
                             own);
    }
    void Stop() { WidgetGlFixture::TearDown(); }
    ovra::IMemoryAllocator* pHeap() { return &m_Heap; }
    static plat::SGx2Frame Half() { return HalfSize(Frame()); }
};

class CampaignSkillListGlTest : public realm_test::CRealmTest {
protected:
    static constexpr int32_t kPictureFrame = 12;
    // One frame of the list's wait: the clock on, the windows and timers; at the picture's frame the
    // picture is kept and the list cancelled.
    static int32_t WaitFrame()
    {
        ++s_nFrame;
        if (s_nFrame == kPictureFrame) {
            s_Picture = CListGlScreen::Half();
            CInpEvent::s_bCancel = 1;
            return 0;
        }
        plat::SteppedClockAdvance(OSMillisecondsToTicks(33));
        g_WindowSystem.UpdateView();
        g_WindowSystem.TimerEventCheck();
        return 0;
    }
    static inline int32_t s_nFrame = 0;
    static inline plat::SGx2Frame s_Picture;
};

// The skill list of four skills on the training tabs with the second chosen: 160 points before (the
// 100 left and the chosen row's 60 counted back), 100 after; cancelled, the points stay.
TEST_F(CampaignSkillListGlTest, TheSkillListShowsItsPointsHeader)
{
    g_GameData.cGetSkillElement()->Bind();
    g_GameData.cGetKizunaElement()->Bind();
    for (uint32_t s = 0; s < 20; ++s) {
        SSkillSaveData* record = g_GameData.cGetSkillElement()->pGetRecord(s);
        record->Set<SSkillSaveData::kNumber>(static_cast<int32_t>(s));
        std::snprintf(reinterpret_cast<char*>(record->pbyGet<SSkillSaveData::kName>()), SSkillSaveData::kName.uiLength,
                      "Sk%u", s);
        SetParam(1244 + static_cast<int32_t>(s), 60);
    }
    CCampaignDataScope campaign;
    campaign.pGet()->SetIkuseiPoint(100);
    campaign.pGet()->InitializeTmpData();
    CListGlScreen screen;
    screen.Start();
    std::vector<CSelData> rows;
    for (uint32_t s = 0; s < 4; ++s) {
        rows.push_back(CSelData(g_GameData.cGetSkillElement()->pcGetSkill(static_cast<ESkill>(s)), 1, s == 1 ? 1 : 0));
    }
    std::string header;
    s_nFrame = 0;
    CInpEvent::SetFrame(&WaitFrame);
    const int32_t result = nSelectCampaignIkuseiSkill(rows.data(), 4, 0, 4, LBMODE_MULTI, nullptr,
                                                      SParamSkill::pGetTabSet(SParamSkill::kTabSetIkusei), 0x1000,
                                                      CANCEL_CLOSE, screen.pHeap());
    CInpEvent::SetFrame(nullptr);
    EXPECT_EQ(result, -1);
    ASSERT_EQ(s_nFrame, kPictureFrame);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_CAMPAIGN_GOLDEN_DIR, "campaign_skill_list", s_Picture));
    EXPECT_EQ(CCampaignDataManager::pcGetTmpData()->nGet<SCampaignDataSaveData::kIkuseiPoint>(), 100);
    g_WindowSystem.SetFocusView(nullptr, 1);
    screen.Stop();
}

}  // namespace campaign_sortie_gl_test
