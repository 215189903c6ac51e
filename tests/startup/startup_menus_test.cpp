// The menus the main menu's rooms open, over scripted frames on the sample realm: the option and edit
// menus (cancel at once, pushes during the fades, the configuration as the first entry, the tactic
// entry's allocator, the buttons' places), the campaign start menu (the name row cut on a character
// boundary, the all-clear marker, Start pushed twice, the reset whose save fails, a preset), the
// extras menus' layout and choice, the collaboration pages' apply and the extras' row lists.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/lowlib/sjis_string.h"
#include "edit/creation/new_bushou_menu.h"
#include "edit/creation/person_edit_manager.h"
#include "gamedata/hisaku.h"
#include "gamedata/person.h"
#include "modes/campaign/campaign_data.h"
#include "newgame/newgame_screen_fixture.h"
#include "rules/quorfunc_kaisou.h"
#include "startup/config/startup_configuration_dlg.h"
#include "startup/startup_campaign_menu.h"
#include "startup/startup_collabo.h"
#include "startup/startup_extras.h"
#include "startup/startup_option_menu.h"
#include "text/narration.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/marker_view.h"
#include "ui/widgets/quor_button.h"

namespace startup_menus_test {

class StartupMenusTest : public newgame_screen::NewGameScreenFixture {
protected:
    void SetUp() override
    {
        NewGameScreenFixture::SetUp();
        LoadSampleRealm();
        yes_no_script::Clear();
        ClearNarrationJournal();
        m_uiHeapBefore = m_Heap.GetUsedSize();
    }
    void TearDown() override
    {
        CCampaignDataManager::DeleteCampaignData(&m_Heap);
        g_PersonEditManager.DeleteEditPerson(&m_Heap);
        yes_no_script::Clear();
        NewGameScreenFixture::TearDown();
    }
    // The push of a button of the modal dialog, as the button sends it.
    template <class TDialog>
    static Action Push(uint32_t offset)
    {
        return [offset] {
            if (auto* dialog = dynamic_cast<TDialog*>(g_WindowSystem.pGetModalView())) {
                SEventRecord record{};
                record.nType = SEventRecord::kTypePush;
                record.uiId = dialog->uiGetChildIdBase() + offset;
                dialog->EventHandle(record);
            }
        };
    }
    static Action Cancel()
    {
        return [] { CInpEvent::s_bCancel = 1; };
    }
    template <class TDialog>
    static TDialog* pModal()
    {
        return dynamic_cast<TDialog*>(g_WindowSystem.pGetModalView());
    }
    uint32_t m_uiHeapBefore = 0;
    // The campaign data with a made officer; all of the first 15 stages cleared when allClear, skill 18
    // learned when shinsan.
    void MakeCampaign(bool allClear, bool shinsan)
    {
        CCampaignDataManager::CreateCampaignData(&m_Heap);
        SCampaignDataSaveData* save = CCampaignDataManager::pcGetCampaignDataSaveData();
        ASSERT_NE(save, nullptr);
        std::memcpy(save->pbyGet<SCampaignDataSaveData::kMeiName>(), "\x8a\x40", 2);
        std::memcpy(save->pbyGet<SCampaignDataSaveData::kSeiName>(), "\x8a\x41", 2);
        for (int32_t s = 0; s < CCampaignData::kAllClearStageNum; ++s) {
            save->SetAt<SCampaignDataSaveData::kClear>(static_cast<uint32_t>(s), allClear || s > 0 ? 1 : 0);
        }
        save->SetAt<SCampaignDataSaveData::kSkill>(18, shinsan ? 1 : 0);
    }
};

// ======== the option and edit menus ========

// Cancelled at once, each loop answers -1 and each menu 10; no entry ran (no editor, no configuration).
TEST_F(StartupMenusTest, CancellingAMenuAtOnceRunsNoEntry)
{
    EXPECT_EQ(Run("wait 30\n", [&] { return OptionMenuDlg(-1, &m_Heap); }, {{3, Cancel()}}), -1);
    EXPECT_EQ(Run("wait 30\n", [&] { return EditMenuDlg(-1, &m_Heap); }, {{3, Cancel()}}), -1);
    bool configOpened = false;
    bool newOfficerMenuOpened = false;
    m_EveryFrame = [&] {
        configOpened = configOpened || pModal<CStartupConfigurationDlg>() != nullptr;
        newOfficerMenuOpened = newOfficerMenuOpened || pModal<CNewBushouMenuDialog>() != nullptr;
    };
    EXPECT_EQ(Run("wait 30\n", [&] { return OptionMenu(&m_Heap); }, {{3, Cancel()}}), 10);
    EXPECT_EQ(Run("wait 30\n", [&] { return EditMenu(&m_Heap); }, {{20, Cancel()}}), 10);
    m_EveryFrame = nullptr;
    EXPECT_FALSE(configOpened);
    EXPECT_FALSE(newOfficerMenuOpened);
    EXPECT_EQ(m_Heap.GetUsedSize(), m_uiHeapBefore);
}

// A push while the menu fades in does nothing; a push once it has faded in starts the fade-out, a
// second push during the fade-out changes nothing, and the menu closes with the first entry once the
// 83 ms have run. The edit menu's entry 0 then runs the new-officer menu (left with a cancel), and the
// menu shows again.
TEST_F(StartupMenusTest, PushesDuringTheFadesAreIgnored)
{
    constexpr uint32_t kButton = CStartupEntryMenuDialog::kButtonIdOffset;
    int32_t entryDuringFadeIn = -2;
    bool fadingOut = false;
    int32_t entryAfterSecond = -2;
    // The first frame of the menu shown again (its entry reset by the new opening).
    int32_t reopenedAt = 0;
    int32_t newOfficerMenuAt = 0;
    m_EveryFrame = [&] {
        if (newOfficerMenuAt == 0 && pModal<CNewBushouMenuDialog>() != nullptr) {
            newOfficerMenuAt = m_nFrames;
        }
        CStartupEditDialog* dialog = pModal<CStartupEditDialog>();
        if (reopenedAt == 0 && fadingOut && dialog != nullptr && dialog->nGetEntry() == -1) {
            reopenedAt = m_nFrames;
        }
    };
    const int32_t result = Run(
        "wait 80\n", [&] { return EditMenuDlg(-1, &m_Heap); },
        {{3, Push<CStartupEditDialog>(kButton + 1)},
         {4, [&] { entryDuringFadeIn = pModal<CStartupEditDialog>()->nGetEntry(); }},
         {20, Push<CStartupEditDialog>(kButton + 0)},
         {21, [&] { fadingOut = pModal<CStartupEditDialog>()->pcGetView()->IsFadingOut(); }},
         {22, Push<CStartupEditDialog>(kButton + 2)},
         {23, [&] { entryAfterSecond = pModal<CStartupEditDialog>()->nGetEntry(); }},
         {40, Cancel()},
         {60, Cancel()}});
    m_EveryFrame = nullptr;
    EXPECT_EQ(result, -1);
    EXPECT_EQ(entryDuringFadeIn, -1);
    EXPECT_TRUE(fadingOut);
    EXPECT_EQ(entryAfterSecond, 0);
    // Closed about five frames (83 ms) after the push, the new-officer menu opened, and the menu shown
    // again once that was left.
    EXPECT_GE(newOfficerMenuAt, 24);
    EXPECT_LE(newOfficerMenuAt, 29);
    EXPECT_GT(reopenedAt, 40);
}

// OptionMenuDlg(2) opens the configuration in mode 2 before the menu shows; cancelling it shows the
// menu, whose cancel ends the loop.
TEST_F(StartupMenusTest, TheConfigurationAsFirstEntryOpensAtOnce)
{
    int32_t modeAtFrame2 = -1;
    bool menuFirst = false;
    bool menuAfter = false;
    const int32_t result = Run(
        "wait 40\n", [&] { return OptionMenuDlg(2, &m_Heap); },
        {{1, [&] { menuFirst = pModal<CStartupOptionDialog>() != nullptr; }},
         {2, [&] {
              if (auto* config = pModal<CStartupConfigurationDlg>()) {
                  modeAtFrame2 = config->eGetMode();
              }
          }},
         {3, Cancel()},
         {8, [&] { menuAfter = pModal<CStartupOptionDialog>() != nullptr; }},
         {9, Cancel()}});
    EXPECT_EQ(result, -1);
    EXPECT_FALSE(menuFirst);
    EXPECT_EQ(modeAtFrame2, CONFIG_MODE_OPTION);
    EXPECT_TRUE(menuAfter);
}

// The edit menu's fourth entry starts the tactic editing with the menu's allocator: the tactic list's
// table comes from it while the list is open.
TEST_F(StartupMenusTest, TheTacticEntryTakesTheMenusAllocator)
{
    const uint32_t before = m_Heap.GetUsedSize();
    uint32_t duringList = 0;
    bool listOpen = false;
    Run("wait 40\n", [&] { return EditMenuDlg(3, &m_Heap); },
        {{3, [&] {
              listOpen = g_WindowSystem.pGetModalView() != nullptr && pModal<CStartupEditDialog>() == nullptr;
              duringList = m_Heap.GetUsedSize();
          }},
         {4, Cancel()},
         {20, Cancel()}});
    EXPECT_TRUE(listOpen);
    EXPECT_GT(duringList, before);
    EXPECT_EQ(m_Heap.GetUsedSize(), before);
}

// On a 1280 x 720 screen the option buttons stand half a step right of their slots, the edit buttons
// on theirs.
TEST_F(StartupMenusTest, TheButtonsStandOnTheirSlots)
{
    const struct {
        bool bOptions;
        std::vector<int32_t> anX;
    } cases[] = {{true, {370, 550, 730}}, {false, {316, 480, 644, 808}}};
    for (const auto& c : cases) {
        std::vector<int32_t> xs;
        const Action look = [&] {
            CStartupEntryMenuDialog* dialog = c.bOptions ? static_cast<CStartupEntryMenuDialog*>(
                                                               pModal<CStartupOptionDialog>())
                                                         : pModal<CStartupEditDialog>();
            CStartupEntryMenuView* view = dialog->pcGetView();
            for (int32_t i = 0; i < view->nGetButtonCount(); ++i) {
                xs.push_back(view->pcGetButton(i)->rcGetArea().x);
                EXPECT_EQ(view->pcGetButton(i)->rcGetArea().y, 482);
            }
        };
        Run("wait 20\n", [&] { return c.bOptions ? OptionMenuDlg(-1, &m_Heap) : EditMenuDlg(-1, &m_Heap); },
            {{18, look}, {19, Cancel()}});
        EXPECT_EQ(xs, c.anX) << c.bOptions;
    }
}

// ======== the campaign start menu ========

// The name row holds at most 16 bytes and never ends inside a two-byte character.
TEST_F(StartupMenusTest, TheCampaignNameRowIsCutOnACharacterBoundary)
{
    const struct {
        const char* pszName;
        const char* pszCourtesy;
        const char* pszExpected;
    } cases[] = {
        {"\x8a\x40\x8a\x41", "", "\x8a\x40\x8a\x41"},
        {"\x8a\x40\x8a\x41", "\x8a\x42", "\x8a\x40\x8a\x41\x81\x69\x8a\x42\x81\x6a"},
        // 1 + 8 + 2 bytes, then the courtesy name's third character would end on byte 17: cut before it.
        {"A\x8a\x40\x8a\x41\x8a\x42\x8a\x43", "\x8a\x44\x8a\x45\x8a\x46",
         "A\x8a\x40\x8a\x41\x8a\x42\x8a\x43\x81\x69\x8a\x44\x8a\x45"},
        // Exactly 16 bytes fit whole.
        {"\x8a\x40\x8a\x41\x8a\x42\x8a\x43\x8a\x44", "\x8a\x45", "\x8a\x40\x8a\x41\x8a\x42\x8a\x43\x8a\x44\x81\x69\x8a\x45\x81\x6a"},
    };
    for (const auto& c : cases) {
        char out[CStartupCampaignView::kNameBytes + 1];
        CStartupCampaignView::MakeNameText(out, c.pszName, c.pszCourtesy);
        EXPECT_STREQ(out, c.pszExpected);
        EXPECT_LE(std::strlen(out), 16u);
    }
}

// Skill 18 learned shows "神算" on plate 35 while the first 15 stages are cleared, else the skill's
// own name on plate 38.
TEST_F(StartupMenusTest, TheShinsanMarkerNeedsTheWholeCampaignCleared)
{
    for (const bool allClear : {true, false}) {
        SCOPED_TRACE(allClear);
        MakeCampaign(allClear, true);
        std::string text;
        EFontColor colour{};
        Run("wait 20\n", [&] { return CampaignMenuDlg(-1, &m_Heap); },
            {{3,
              [&] {
                  const CMarkerView* marker = pModal<CStartupCampaignDialog>()->pcGetView()->pcGetMarker(18);
                  text = marker->pszGetString();
                  colour = marker->eGetFontColor();
              }},
             {4, Cancel()}});
        const CSkill* skill = g_GameData.cGetSkillElement()->pcGetSkill(static_cast<ESkill>(18));
        EXPECT_EQ(text, allClear ? std::string("\x90\x5f\x8e\x5a")
                                 : std::string(skill != nullptr ? skill->strGetName() : ""));
        EXPECT_EQ(colour, CMarkerView::eGetDefaultColour(static_cast<EG1T>(allClear ? 35 : 38)));
        CCampaignDataManager::DeleteCampaignData(&m_Heap);
    }
}

// Start pushed twice: the first push starts the 83 ms fade-out and the menu closes when it ends,
// decided (8); a preset skips the menu and is the answer.
TEST_F(StartupMenusTest, StartPushedTwiceFadesOutOnceAndPlays)
{
    MakeCampaign(false, false);
    const uint32_t result = Run("wait 40\n", [&] { return CampaignMenuDlg(-1, &m_Heap); },
                                {{20, Push<CStartupCampaignDialog>(CStartupCampaignDialog::kStartIdOffset)},
                                 {22, Push<CStartupCampaignDialog>(CStartupCampaignDialog::kStartIdOffset)}});
    EXPECT_EQ(result, 8u);
    // Closed about five frames (83 ms) after the first push.
    EXPECT_GE(m_nFrames, 24);
    EXPECT_LE(m_nFrames, 28);
    // A push during the fade-in is not taken.
    const uint32_t early = Run("wait 30\n", [&] { return CampaignMenuDlg(-1, &m_Heap); },
                               {{3, Push<CStartupCampaignDialog>(CStartupCampaignDialog::kStartIdOffset)},
                                {25, Cancel()}});
    EXPECT_EQ(early, static_cast<uint32_t>(-1));
    EXPECT_EQ(Run("wait 5\n", [&] { return CampaignMenuDlg(5, &m_Heap); }), 5u);
}

// The reset answered yes invalidates the campaign, whose save fails without a save service: message
// 5354 is narrated and the menu closes as cancelled; answered no, nothing happens.
TEST_F(StartupMenusTest, TheResetWithAFailedSaveClosesAsCancelled)
{
    MakeCampaign(true, false);
    yes_no_script::PushAnswer(false);
    bool openAfterNo = false;
    yes_no_script::PushAnswer(true);
    const uint32_t result = Run("wait 40\n", [&] { return CampaignMenuDlg(-1, &m_Heap); },
                                {{20, [] { pModal<CStartupCampaignDialog>()->on_rl_up(nullptr); }},
                                 {21, [&] { openAfterNo = pModal<CStartupCampaignDialog>() != nullptr; }},
                                 {22, [] { pModal<CStartupCampaignDialog>()->on_rl_up(nullptr); }}});
    EXPECT_TRUE(openAfterNo);
    EXPECT_EQ(result, static_cast<uint32_t>(-1));
    EXPECT_FALSE(CCampaignDataManager::pcGetCampaignData(0)->IsDataValid());
    bool failed = false;
    for (uint32_t i = 0; i < uiGetNarrationCount(); ++i) {
        const SNarrationCall* call = pGetNarrationCall(i);
        failed = failed || (call != nullptr && call->message.nMessage == CStartupCampaignDialog::kResetSaveFailed);
    }
    EXPECT_TRUE(failed);
}

// ======== the extras ========

// On 1280 x 720 the achievement buttons stand at 460 and 640; the collaboration menu offers four
// pages at pitch 170 centred; a chosen entry is read after the fade-out, and the selection is reset
// when the menu opens again.
TEST_F(StartupMenusTest, TheExtrasMenusLayOutTheirButtonsAndReportTheChoice)
{
    EXPECT_EQ(CCollaboMenuDlg::nGetEnableCollaboNum(), 4);
    CAchievementMenuDlg menu;
    SQuorDialogParam param;
    param.pAllocator = &m_Heap;
    param.rgRequest = CREGION(0, 0, 1280, 720);
    param.uiDialogId = 0x1000;
    menu.Initialize(param);
    std::vector<int32_t> xs;
    const int32_t first = Run("wait 40\n", [&] { return menu.DoModal(nullptr); },
                              {{3, Push<CAchievementMenuDlg>(CExtrasMenuDlg::kButtonIdOffset + 0)},
                               {18,
                                [&] {
                                    for (int32_t i = 0; i < 2; ++i) {
                                        xs.push_back(menu.pcGetButton(i)->rcGetArea().x);
                                    }
                                }},
                               {19, Push<CAchievementMenuDlg>(CExtrasMenuDlg::kButtonIdOffset + 1)}});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(menu.nGetSelect(), 1);
    EXPECT_EQ(xs, (std::vector<int32_t>{460, 640}));
    int32_t selectAfterOpen = -1;
    EXPECT_EQ(Run("wait 20\n", [&] { return menu.DoModal(nullptr); },
                  {{2, [&] { selectAfterOpen = menu.nGetSelect(); }}, {18, Cancel()}}),
              0);
    EXPECT_EQ(selectAfterOpen, 2);

    CCollaboMenuDlg collabo;
    collabo.Initialize(param);
    std::vector<int32_t> cx;
    Run("wait 20\n", [&] { return collabo.DoModal(nullptr); },
        {{4,
          [&] {
              for (int32_t i = 0; i < 4; ++i) {
                  cx.push_back(collabo.pcGetButton(i)->rcGetArea().x);
              }
          }},
         {5, Cancel()}});
    const int32_t x0 = (1280 - (4 * 164 + (170 - 164) * 3)) / 2;
    EXPECT_EQ(cx, (std::vector<int32_t>{x0, x0 + 170, x0 + 340, x0 + 510}));
}

// Sets the display's screen size (a protected member reached through its own class).
struct SScreenSize : CQuorDisplayManager {
    static void Set(CQuorDisplayManager& display, int32_t width, int32_t height)
    {
        (display.*(&SScreenSize::SetScreenSize))(width, height);
    }
};

// On a 1920 x 1080 screen (the 1920 x 1200 standard size, chosen by the width) the collaboration
// menu's four buttons, 164 wide, stand at pitch 140 from (1920 - 584) / 2 = 668.
TEST_F(StartupMenusTest, TheCollaborationMenuOnAFullHighDefinitionScreen)
{
    const CNPOINT saved = g_WindowSystem.ptGetScreenSize();
    SScreenSize::Set(g_WindowSystem, 1920, 1080);
    CCollaboMenuDlg collabo;
    SQuorDialogParam param;
    param.pAllocator = &m_Heap;
    param.rgRequest = CREGION(0, 0, 1920, 1080);
    param.uiDialogId = 0x1000;
    collabo.Initialize(param);
    std::vector<CREGION> areas;
    Run("wait 20\n", [&] { return collabo.DoModal(nullptr); },
        {{4,
          [&] {
              for (int32_t i = 0; i < 4; ++i) {
                  areas.push_back(collabo.pcGetButton(i)->rcGetArea());
              }
          }},
         {5, Cancel()}});
    SScreenSize::Set(g_WindowSystem, saved.x, saved.y);
    ASSERT_EQ(areas.size(), 4u);
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(areas[static_cast<size_t>(i)].x, 668 + 140 * i) << i;
        EXPECT_EQ(areas[static_cast<size_t>(i)].width, 164) << i;
    }
}

// The directory's rows: valid officers, never 750 to 785, ancient officers only where they may be
// shown; the achievements' plans: never of type 3.
TEST_F(StartupMenusTest, TheExtrasListsLeaveOutTheirExceptions)
{
    // Officer 760 and an ancient officer that may not be shown are made valid by a name.
    CPersonElement* persons = g_GameData.cGetPersonElement();
    for (const int32_t n : {760, 1240}) {
        CPerson* person = persons->pcGetPerson(static_cast<EPerson>(n));
        ASSERT_NE(person, nullptr);
        person->pGetRecord()->pbyGet<SPersonSaveData::kMeiName>()[0] = 'X';
    }
    ASSERT_FALSE(isMeikanInishieBushou(static_cast<EPerson>(1240)));
    static EPerson list[STARTUP_UTIL::kDirectoryRowMax];
    const uint32_t count = STARTUP_UTIL::uiCollectDirectoryPersons(list, STARTUP_UTIL::kDirectoryRowMax);
    ASSERT_GT(count, 0u);
    for (uint32_t i = 0; i < count; ++i) {
        const int32_t n = list[i];
        EXPECT_FALSE(n >= 750 && n <= 785) << n;
        EXPECT_TRUE(n < 1150 || n > 1299 || isMeikanInishieBushou(list[i])) << n;
        EXPECT_TRUE(persons->pcGetPerson(list[i])->IsDataValid()) << n;
    }
    // The sample's last plan is made a counter-measure (type 3), which the achievements leave out.
    CHisakuElement* catalogue = g_GameData.cGetHisakuElement();
    CHisaku* counter = catalogue->pcGetHisaku(static_cast<EHisaku>(catalogue->nGetLoadedCount() - 1));
    ASSERT_NE(counter, nullptr);
    counter->pGetRecord()->Set<SHisakuSaveData::kType>(3);
    EHisaku plans[60];
    const uint32_t planCount = STARTUP_UTIL::uiCollectAchievementHisaku(plans, 60);
    uint32_t typeThree = 0;
    for (int32_t n = 0; n < 60; ++n) {
        const CHisaku* plan = g_GameData.cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(n));
        typeThree += plan != nullptr && plan->IsDataValid() && plan->eGetType() == static_cast<EHisakuType>(3) ? 1 : 0;
    }
    for (uint32_t i = 0; i < planCount; ++i) {
        EXPECT_NE(g_GameData.cGetHisakuElement()->pcGetHisaku(plans[i])->eGetType(), static_cast<EHisakuType>(3));
    }
    EXPECT_GT(planCount, 0u);
    EXPECT_GT(typeThree, 0u) << "no defensive plan to leave out";
}

// The officer directory opens its list with the officer edits applied and gives them back when the
// list is left.
TEST_F(StartupMenusTest, TheDirectoryHoldsTheOfficerEditsWhileItsListIsOpen)
{
    bool listOpen = false;
    bool editsHeld = false;
    Run("wait 20\n", [&] { STARTUP_UTIL::PersonDictionary(&m_Heap, 0x51000, nullptr); return 0; },
        {{3,
          [&] {
              listOpen = g_WindowSystem.pGetModalView() != nullptr;
              editsHeld = g_PersonEditManager.isEditPersonCreated();
          }},
         {4, Cancel()}});
    EXPECT_TRUE(listOpen);
    EXPECT_TRUE(editsHeld);
    EXPECT_FALSE(g_PersonEditManager.isEditPersonCreated());
}

// The page's character button opens the character dialog over the officer edits; X without a change
// ends it with 0, so nothing is saved; X after a tick ends it with 1, which saves. The edits are given
// back either way.
TEST_F(StartupMenusTest, TheCharacterDialogAnswersWhetherAnEditChanged)
{
    for (const bool tick : {false, true}) {
        SCOPED_TRACE(tick);
        int32_t answer = -2;
        const int32_t result = Run(
            "wait 40\n", [&] { return StartUpCollaboPage3(&m_Heap); },
            {{3,
              [] {
                  CStartupCollaboBaseView* view = pModal<CStartupCollaboBaseDialog>()->pcGetView();
                  SEventRecord record{};
                  record.nType = SEventRecord::kTypePush;
                  record.uiId = view->pcGetButton()->uiGetId();
                  view->EventHandle(record);
              }},
             {6,
              [tick] {
                  CStartupCollaboBaseCharaDialog* chara = pModal<CStartupCollaboBaseCharaDialog>();
                  if (tick) {
                      chara->pcGetView()->pcGetRows()[0].SetSelected(true);
                  }
                  chara->on_ru_up(nullptr);
              }},
             {10, [&] { answer = pModal<CStartupCollaboBaseDialog>()->pcGetView()->nGetLastCharaResult(); }},
             {11, Cancel()}});
        EXPECT_EQ(result, 10);
        EXPECT_EQ(answer, tick ? 1 : 0);
        EXPECT_FALSE(g_PersonEditManager.isEditPersonCreated());
    }
}

// ======== the collaboration pages ========

class CollaboApplyTest : public StartupMenusTest {
protected:
    void SetUp() override
    {
        StartupMenusTest::SetUp();
        ASSERT_TRUE(g_PersonEditManager.bCreateEditPerson(&m_Heap));
        m_View.Create(1, 10, CREGION(0, 0, 1024, 444), nullptr, &m_Heap, *pcGetCollaboParam(2));
    }
    void TearDown() override
    {
        m_View.Destroy();
        StartupMenusTest::TearDown();
    }
    static SEditPersonSaveData& Edit(int32_t n)
    {
        return *g_PersonEditManager.pcGetEditPerson(static_cast<EEditPerson>(n))->pGetRecord();
    }
    static const CPerson& Person(int32_t n)
    {
        return *g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n));
    }
    CStartupCollaboBaseCharaView m_View;
};

// Page 2: rows 0 and 1 (officers 1298 and 1299) cannot be ticked; row 2 (officer 194, unedited)
// ticked takes face 1142 over his scenario values; row 3 (officer 152 wearing 1143 as his only edit)
// unticked takes his own face back and is no longer in use; row 4 (officer 165 wearing 1144 beside
// another edit) unticked stays in use.
TEST_F(CollaboApplyTest, TicksWriteAndTakeBackThePortraits)
{
    CSelData* rows = m_View.pcGetRows();
    EXPECT_FALSE(rows[0].isSelectable());
    EXPECT_FALSE(rows[1].isSelectable());
    // Forced ticks on the rows that cannot be ticked change nothing.
    rows[0].SetSelected(true);
    rows[1].SetSelected(true);
    const int32_t face1298 = Edit(1298).nGet<SEditPersonSaveData::kFace>();
    g_PersonEditManager.RestoreEditPerson(152);
    Edit(152).Set<SEditPersonSaveData::kFace>(1143);
    Edit(152).Set<SEditPersonSaveData::kEdited>(1);
    g_PersonEditManager.RestoreEditPerson(165);
    Edit(165).Set<SEditPersonSaveData::kFace>(1144);
    Edit(165).Set<SEditPersonSaveData::kTousotsu>(Edit(165).nGet<SEditPersonSaveData::kTousotsu>() == 50 ? 51 : 50);
    Edit(165).Set<SEditPersonSaveData::kEdited>(1);
    rows[2].SetSelected(true);
    rows[3].SetSelected(false);
    rows[4].SetSelected(false);

    EXPECT_EQ(m_View.nApply(), 3);
    EXPECT_EQ(Edit(1298).nGet<SEditPersonSaveData::kFace>(), face1298);
    EXPECT_FALSE(Edit(1298).isSet<SEditPersonSaveData::kEdited>());
    EXPECT_EQ(Edit(194).nGet<SEditPersonSaveData::kFace>(), 1142);
    EXPECT_TRUE(Edit(194).isSet<SEditPersonSaveData::kEdited>());
    EXPECT_EQ(Edit(194).nGet<SEditPersonSaveData::kTousotsu>(), Person(194).pGetRecord()->nGet<SPersonSaveData::kTousotsuBase>());
    EXPECT_EQ(Edit(152).nGet<SEditPersonSaveData::kFace>(), Person(152).nGetFace());
    EXPECT_FALSE(Edit(152).isSet<SEditPersonSaveData::kEdited>());
    EXPECT_EQ(Edit(165).nGet<SEditPersonSaveData::kFace>(), Person(165).nGetFace());
    EXPECT_TRUE(Edit(165).isSet<SEditPersonSaveData::kEdited>());
    // Applying the same ticks again changes nothing.
    EXPECT_EQ(m_View.nApply(), 0);
}

// The select-all key guide reads "全解除" exactly when every row is ticked.
TEST_F(CollaboApplyTest, TheSelectAllGuideFollowsTheTicks)
{
    EXPECT_FALSE(m_View.IsGuideAllClear());
    m_View.SwitchAllSelect();
    bool all = true;
    for (int32_t i = 0; i < 5; ++i) {
        all = all && m_View.pcGetRows()[i].isSelected();
    }
    EXPECT_EQ(m_View.IsGuideAllClear(), all);
}

}  // namespace startup_menus_test
