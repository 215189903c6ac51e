// The campaign formation dialog run through the formation step: a stage that fixes all six slots, open
// slots decided after the question about empty slots, the automatic fill passing over a companion of
// an unmet bond, the usable plans with a missing one, and everything the dialog made given back.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battle/scene/campaign_config.h"
#include "battle/ui/unit_locate/unit_locate_scene_manager.h"
#include "gamedata/campaign_stage.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/kizuna.h"
#include "gamedata/stand_in_journal.h"
#include "modes/campaign/campaign_data.h"
#include "modes/campaign/campaign_hensei_cmd_ctrl.h"
#include "modes/campaign/campaign_hensei_cmd_dialog.h"
#include "rules/realm_fixture.h"
#include "support/campaign_data_scope.h"
#include "support/screen/meeting_areas.h"
#include "text/mes_transcript.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/modal_script_fixture.h"
#include "ui/panes/balloon_info.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_base.h"

namespace campaign_formation_test {

using D = CCampaignHenseiCmdDialog;

class CFormationScreen : public modal_script_fixture::ModalScriptFixture {
public:
    void TestBody() override {}
    void Start() { SetUp(); }
    void Stop() { TearDown(); }
    ovra::IMemoryAllocator* pHeap() { return &m_Heap; }
    uint32_t uiHeapUsed() const { return m_Heap.GetUsedSize(); }
    using ModalScriptFixture::Run;
    using ModalScriptFixture::m_nBudget;
};

class CampaignFormationTest : public realm_test::CRealmTest {
protected:
    void SetUp() override
    {
        CRealmTest::SetUp();
        g_GameData.cGetCampaignStageElement()->Bind();
        g_GameData.cGetKizunaElement()->Bind();
        m_Campaign.emplace(false);
        // Every tutorial seen.
        for (int32_t t = 0; t < 7; ++t) {
            Data().SetTutorial(t, 1);
        }
        Person(1297).Name("Ka", "Ri").Abilities(60, 60, 60, 60);
        Config().Reset();
        for (int32_t slot = 0; slot < 6; ++slot) {
            Entry(0, slot, -1, 1000 + 100 * slot);
        }
        m_Screen.Start();
        m_uiHeapBefore = m_Screen.uiHeapUsed();
        yes_no_script::Clear();
    }
    void TearDown() override
    {
        m_Screen.Stop();
        Config().Reset();
        yes_no_script::Clear();
        m_Campaign.reset();
        CRealmTest::TearDown();
    }
    static CCampaignData& Data() { return *CCampaignDataManager::pcGetCampaignData(0); }
    static CCampaignConfig& Config() { return *pcGetCampaignConfig(); }
    static void Entry(int32_t group, int32_t slot, int32_t officer, int32_t troops)
    {
        SCampaignUnitEntry& entry = Config().rGetEntry(CCampaignConfig::nEntryOf(group, slot));
        entry.Set<SCampaignUnitEntry::kOfficer>(officer);
        entry.Set<SCampaignUnitEntry::kHeika>(2);
        entry.Set<SCampaignUnitEntry::kTroops>(troops);
    }
    void Companion(int32_t p, int32_t tousotsu)
    {
        Person(p).Name("Na", "Ka").Abilities(tousotsu, 40, 40, 40);
        Data().SetNakama(static_cast<EPerson>(p), 1);
    }
    static D* Dialog() { return dynamic_cast<D*>(g_WindowSystem.pGetModalView()); }
    // The formation step run with the actions at their frames; whether it was decided.
    bool Form(SStrategyCampaignHenseiCmdParam& param, std::vector<std::pair<int32_t, std::function<void()>>> actions)
    {
        return m_Screen.Run("wait 30\n", [&] {
            return CStrategyCampaignHenseiCmdCtrl::bDoCommand(m_Screen.pHeap(), m_Screen.pHeap(),
                                                               static_cast<ECampaignStage>(0), param);
        }, std::move(actions));
    }

    std::optional<CCampaignDataScope> m_Campaign;
    CFormationScreen m_Screen;
    uint32_t m_uiHeapBefore = 0;
};

// Six fixed slots: six locked buttons, none open for a choice, no refusal-free emptying; the decide
// button centred on the bottom plate; deciding asks nothing and hands back the stage's officers.
TEST_F(CampaignFormationTest, AllSixSlotsFixed)
{
    for (int32_t slot = 0; slot < 6; ++slot) {
        Person(300 + slot).Name("Ko", "Tei").Abilities(50, 50, 50, 50);
        Entry(0, slot, 300 + slot, 1000);
    }
    Companion(310, 80);
    SStrategyCampaignHenseiCmdParam param;
    int32_t locks = 0;
    const bool decided = Form(param, {{3, [&] {
        D* dialog = Dialog();
        ASSERT_NE(dialog, nullptr);
        for (int32_t slot = 0; slot < 6; ++slot) {
            EXPECT_TRUE(dialog->IsFixedSlot(slot));
            locks += dialog->pcGetLock(slot) != nullptr ? 1 : 0;
        }
        EXPECT_EQ(dialog->nGetUnLockedButaiNum(), 0);
        // The decide button stands centred across the dialog on its bottom plate.
        ASSERT_NE(dialog->pcGetDecide(), nullptr);
        const CREGION& area = dialog->pcGetDecide()->rcGetArea();
        EXPECT_EQ(area.x - dialog->rcGetDialogRegion().x, (1024 - area.width) / 2);
        EXPECT_EQ(area.y - dialog->rcGetDialogRegion().y, 425);
        g_StandInJournal.Clear();
        dialog->EnterPersonCancelButton(2, 0);
        EXPECT_EQ(dialog->eGetSlotPerson(2), 302);
        EXPECT_GE(g_StandInJournal.nFind("sndmgrPlaySE"), 0) << "the refusal sounds";
        dialog->on_rl_up(nullptr);
        EXPECT_EQ(dialog->eGetSlotPerson(0), 300);
        dialog->EnterDecideButton();
    }}});
    EXPECT_TRUE(decided);
    EXPECT_EQ(locks, 6);
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 0u);
    for (int32_t slot = 0; slot < 6; ++slot) {
        EXPECT_EQ(param.aePerson[slot], 300 + slot);
        EXPECT_EQ(param.aeHeika[slot], 2);
    }
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_uiHeapBefore);
}

// Deciding with empty slots asks message 30048: "no" keeps the dialog open, "yes" closes it with the
// empty slots -1; cancelling hands nothing back.
TEST_F(CampaignFormationTest, EmptySlotsAreDecidedAfterTheQuestion)
{
    Person(300).Name("Ko", "Tei").Abilities(50, 50, 50, 50);
    Entry(0, 0, 300, 1000);
    yes_no_script::PushAnswer(false);
    yes_no_script::PushAnswer(true);
    SStrategyCampaignHenseiCmdParam param;
    param.aePerson[4] = static_cast<EPerson>(1297);
    param.aeHeika[4] = static_cast<EHeika>(3);
    bool stillOpen = false;
    const bool decided = Form(param, {{3, [&] { Dialog()->EnterDecideButton(); }},
                                      {5, [&] {
                                           stillOpen = Dialog() != nullptr;
                                           Dialog()->EnterDecideButton();
                                       }}});
    EXPECT_TRUE(decided);
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(yes_no_script::uiGetQuestionCount(), 2u);
    EXPECT_EQ(yes_no_script::pGetQuestion(0)->message.nMessage, static_cast<int32_t>(D::kMsgEmptySlots));
    EXPECT_EQ(param.aePerson[0], 300);
    EXPECT_EQ(param.aePerson[4], 1297);
    EXPECT_EQ(param.aeHeika[4], 3);
    for (const int32_t slot : {1, 2, 3, 5}) {
        EXPECT_EQ(param.aePerson[slot], -1);
        EXPECT_EQ(param.aeHeika[slot], -1);
    }
    SStrategyCampaignHenseiCmdParam cancelled;
    EXPECT_FALSE(Form(cancelled, {{3, [&] { Dialog()->EnterCancelButton(); }}}));
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_uiHeapBefore);
}

// The automatic fill takes the companions by leadership into the empty slots, passing over the one a
// bond not yet met lists (it stays listed in the choices, locked) and those already placed.
TEST_F(CampaignFormationTest, TheAutomaticFillSkipsACompanionOfAnUnmetBond)
{
    Person(300).Name("Ko", "Tei").Abilities(50, 50, 50, 50);
    Entry(0, 0, 300, 1000);
    Companion(310, 80);
    Companion(311, 90);
    Companion(312, 60);
    Companion(313, 70);
    SKizunaSaveData* bond = g_GameData.cGetKizunaElement()->pGetRecord(0);
    bond->pbyGet<SKizunaSaveData::kName>()[0] = 'K';
    bond->SetAt<SKizunaSaveData::kParamKind>(0, KIZUNA_PARAM_TOUSOTSU);
    bond->SetAt<SKizunaSaveData::kParamValue>(0, 99);
    for (uint32_t k = 0; k < 5; ++k) {
        bond->SetAt<SKizunaSaveData::kPerson>(k, k == 0 ? 311 : -1);
    }
    SStrategyCampaignHenseiCmdParam param;
    param.aePerson[2] = static_cast<EPerson>(313);
    param.aeHeika[2] = static_cast<EHeika>(1);
    std::vector<int32_t> slots;
    bool locked = false;
    Form(param, {{3, [&] {
        D* dialog = Dialog();
        locked = dialog->IsLockedPerson(static_cast<EPerson>(311));
        dialog->on_rl_up(nullptr);
        for (int32_t slot = 0; slot < 6; ++slot) {
            slots.push_back(dialog->eGetSlotPerson(slot));
        }
        dialog->EnterCancelButton();
    }}});
    EXPECT_TRUE(locked);
    EXPECT_EQ(slots, (std::vector<int32_t>{300, 310, 313, 312, -1, -1}));
}

// A slot's officer list opens with the officers' catalogue columns, so that its rows are drawn.
TEST_F(CampaignFormationTest, TheSlotsOfficerListShowsTheOfficersColumns)
{
    Person(300).Name("Ko", "Tei").Abilities(50, 50, 50, 50);
    Entry(0, 0, 300, 1000);
    Companion(310, 80);
    uint32_t columns = 0;
    bool listed = false;
    SStrategyCampaignHenseiCmdParam param;
    Form(param, {{3, [&] { Dialog()->EnterPersonButton(1); }},
                 {10,
                  [&] {
                      auto* list = dynamic_cast<CListBase*>(g_WindowSystem.pGetModalView());
                      listed = list != nullptr;
                      columns = list != nullptr && list->pcGetSource() != nullptr ? list->pcGetSource()->uiGetItemTotal(0)
                                                                                  : 0;
                      CInpEvent::s_bCancel = 1;
                  }},
                 {14, [&] { Dialog()->EnterCancelButton(); }}});
    EXPECT_TRUE(listed);
    EXPECT_GT(columns, 0u);
}

// START switches the officer balloon on and off; while on it shows the focused slot's officer (kind 2)
// and hides on an empty slot, following the focus.
TEST_F(CampaignFormationTest, TheBalloonFollowsTheFocusedOfficerWhileSwitchedOn)
{
    Person(300).Name("Ko", "Tei").Abilities(50, 50, 50, 50);
    Entry(0, 0, 300, 1000);
    ASSERT_TRUE(CBalloonInfoManager::Create(m_Screen.pHeap()));
    CBalloonInfo* balloon = CBalloonInfoManager::pGetBalloon();
    std::vector<std::string> seen;
    const auto note = [&] {
        seen.push_back(!balloon->isVisible() ? "hidden"
                                             : std::to_string(balloon->nGetType()) + " " +
                                                   std::to_string(static_cast<const CPerson*>(
                                                       balloon->pGetData(CBalloonInfo::BALLOON_DATA_0))->eGetNumber()));
    };
    const auto focus = [](D* dialog, int32_t slot) {
        g_WindowSystem.SetFocusView(dialog->pcGetPersonButton(slot), 0);
        SEventRecord moved{};
        moved.nType = SEventRecord::kTypeFocus;
        dialog->EventHandle(moved);
    };
    SStrategyCampaignHenseiCmdParam param;
    Form(param, {{3, [&] {
        D* dialog = Dialog();
        focus(dialog, 0);
        note();
        dialog->on_st_up(nullptr);
        note();
        focus(dialog, 1);
        note();
        focus(dialog, 0);
        note();
        dialog->on_st_up(nullptr);
        note();
        dialog->EnterCancelButton();
    }}});
    EXPECT_EQ(seen, (std::vector<std::string>{"hidden", "2 300", "hidden", "2 300", "hidden"}));
    EXPECT_FALSE(balloon->isVisible());
    CBalloonInfoManager::Destroy();
}

// The enemy strategist's name, of up to four full-width letters centred in its box, stands clear of
// its row's caption plate (the caption and the plate's 10-dot end part) and of the first mission
// pane; the other rows' 130-dot plate left a three-letter name's first letter under it.
TEST_F(CampaignFormationTest, TheEnemyStrategistsNameStandsClearOfItsCaption)
{
    Person(300).Name("Ko", "Tei").Abilities(50, 50, 50, 50);
    Config().rGetSetting().Set<SCampaignBattleSetting::kEnemyStrategist>(300);
    std::vector<std::string> meeting;
    bool seen = false;
    SStrategyCampaignHenseiCmdParam param;
    Form(param, {{3, [&] {
        D* dialog = Dialog();
        const CParamView2* row = dialog->pcGetRow(4);
        const CFontSprite* name = dialog->pcGetStrategistName();
        if (row != nullptr && name != nullptr) {
            seen = true;
            // The row stands at -24 of the dialog, the mission panes at 186.
            const CREGION at = meeting_areas::rgOnScreen(*row);
            const int32_t dialogX = at.x + 24;
            const CParamView2::SLayoutParam& layout = row->rGetLayout();
            const CREGION box = meeting_areas::rgOnScreen(*name);
            constexpr int32_t kWidest = 80;
            meeting = meeting_areas::MeetingPairs(
                {{"the caption plate", CREGION(at.x + layout.nCaptionX, at.y, layout.nCaptionWidth + 10, at.height)},
                 {"the name", CREGION(box.x + (box.width - kWidest) / 2, box.y, kWidest, box.height)},
                 {"the first mission pane", CREGION(dialogX + 186, box.y, 688, box.height)}});
        }
        dialog->EnterCancelButton();
    }}});
    EXPECT_TRUE(seen);
    std::string shown;
    for (const std::string& m : meeting) {
        shown += "\n" + m;
    }
    EXPECT_TRUE(meeting.empty()) << shown;
}

// L1 previews the mission's battle field: the campaign preview of the stage's battlefield, seen by the
// attacker when the player's side is side 0, with the six slot officers and their fixed flags, then
// the player's second army's six (those without a bound officer -1 and 0); cancelling it goes back
// to the formation, which stays as it was.
TEST_F(CampaignFormationTest, LOnePreviewsTheBattleFieldWithTheFormation)
{
    struct SCase {
        int32_t nPlayerSide;
        int32_t nSecondArmy;
        int32_t nAttacker;
    };
    for (const SCase c : {SCase{0, 1, 1}, SCase{1, 3, 0}}) {
        SCOPED_TRACE(c.nPlayerSide);
        Config().Reset();
        Config().rGetSetting().Set<SCampaignBattleSetting::kBattlefield>(7);
        Config().rGetSetting().Set<SCampaignBattleSetting::kPlayerSide>(c.nPlayerSide);
        Person(300).Name("Ko", "Tei").Abilities(50, 50, 50, 50);
        Person(320).Name("Ni", "Gun").Abilities(50, 50, 50, 50);
        Person(321).Name("Ni", "Gun").Abilities(50, 50, 50, 50);
        // The player's first army (its slots: 300 fixed) and second army (1600 lies past the officers' table).
        const int32_t second[6] = {320, -1, 321, 1600, -1, -1};
        for (int32_t slot = 0; slot < 6; ++slot) {
            Entry(c.nSecondArmy - 1, slot, slot == 0 ? 300 : -1, 1000);
            Entry(c.nSecondArmy, slot, second[slot], 1000);
        }
        Companion(310, 80);
        SStrategyCampaignHenseiCmdParam param;
        param.aePerson[1] = static_cast<EPerson>(310);
        param.aeHeika[1] = static_cast<EHeika>(1);
        const CUnitLocateSceneManager* seen = nullptr;
        int32_t stage = -1;
        bool attacker = false;
        bool campaign = false;
        int32_t map = -1;
        std::vector<int32_t> officers;
        std::vector<int32_t> flags;
        std::vector<int32_t> slotsAfter;
        const bool decided = Form(param, {{3, [&] { Dialog()->on_l1_up(nullptr); }},
                                          {6, [&] {
                                               auto* preview =
                                                   dynamic_cast<CUnitLocateSceneManager*>(g_WindowSystem.pGetModalView());
                                               ASSERT_NE(preview, nullptr);
                                               seen = preview;
                                               stage = preview->nGetStage();
                                               attacker = preview->isAttacker();
                                               campaign = preview->isCampaign();
                                               map = preview->nGetCampaignMap();
                                               for (int32_t i = 0; i < 12; ++i) {
                                                   officers.push_back(preview->eGetCampaignPerson(i));
                                                   flags.push_back(preview->nGetCampaignFlag(i));
                                               }
                                               preview->on_rd_up(nullptr);
                                           }},
                                          {9, [&] {
                                               D* dialog = Dialog();
                                               ASSERT_NE(dialog, nullptr);
                                               for (int32_t slot = 0; slot < 6; ++slot) {
                                                   slotsAfter.push_back(dialog->eGetSlotPerson(slot));
                                               }
                                               dialog->EnterCancelButton();
                                           }}});
        EXPECT_FALSE(decided);
        ASSERT_NE(seen, nullptr);
        EXPECT_EQ(stage, 7);
        EXPECT_EQ(attacker, c.nAttacker != 0);
        EXPECT_TRUE(campaign);
        EXPECT_EQ(map, 0);
        EXPECT_EQ(officers, (std::vector<int32_t>{300, 310, -1, -1, -1, -1, 320, -1, 321, -1, -1, -1}));
        EXPECT_EQ(flags, (std::vector<int32_t>{1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0}));
        EXPECT_EQ(slotsAfter, (std::vector<int32_t>{300, 310, -1, -1, -1, -1}));
        EXPECT_EQ(m_Screen.uiHeapUsed(), m_uiHeapBefore);
    }
}

// The usable plans in their order of showing (the fourth, then the first three), a plan that does not
// exist giving its place to the next; the fourth place then stays empty.
TEST_F(CampaignFormationTest, TheUsablePlansSkipAMissingOne)
{
    for (const int32_t plan : {5, 9, 11}) {
        g_GameData.cGetHisakuElement()->pGetRecord(static_cast<uint32_t>(plan))->aby[SHisakuSaveData::kName.uiOffset] = 'H';
    }
    const int32_t places[4] = {5, 7, 11, 9};  // plan 7 has no record
    for (int32_t n = 0; n < 4; ++n) {
        Config().rGetSetting().SetAt<SCampaignBattleSetting::kHisaku>(static_cast<uint32_t>(n), places[n]);
    }
    D dialog;
    int32_t order[4];
    dialog.GetHisakuOrder(order);
    EXPECT_EQ(std::vector<int32_t>(order, order + 4), (std::vector<int32_t>{9, 5, 11, -1}));
}

// The first formation of a campaign: the guide (officer 194) speaks message 30009 naming the campaign
// officer and the explanation is marked seen; the next formation says nothing.
TEST_F(CampaignFormationTest, TheGuideExplainsTheFirstFormationOnly)
{
    Person(194).Name("An", "Nai").Abilities(50, 50, 50, 50);
    Data().SetTutorial(5, 0);
    for (int32_t run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        mes_transcript::Clear();
        SStrategyCampaignHenseiCmdParam param;
        m_Screen.Run("wait 6\npress A\nwait 30\n", [&] {
            return CStrategyCampaignHenseiCmdCtrl::bDoCommand(m_Screen.pHeap(), m_Screen.pHeap(),
                                                               static_cast<ECampaignStage>(0), param);
        }, {{20, [&] {
            if (D* dialog = Dialog()) {
                dialog->EnterCancelButton();
            }
        }}});
        bool spoken = false;
        for (uint32_t i = 0; const SMesTranscriptEntry* entry = mes_transcript::pGetEntry(i); ++i) {
            spoken = spoken || (entry->message.nMessage == 30009 && entry->nSpeaker == 194);
        }
        EXPECT_EQ(spoken, run == 0);
        EXPECT_TRUE(Data().IsGetTutorial(5));
    }
}

}  // namespace campaign_formation_test
