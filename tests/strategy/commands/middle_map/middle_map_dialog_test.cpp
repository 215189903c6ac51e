// The middle-map dialog run modally over the middle map's test realm, its waits played by actions on
// the dialog at given frames: the pick entries' results as the caller's index and the list commands
// they leave, objects outside the map's rows left out, B deciding only with more than one list level,
// the panel's relation rows, the diplomacy view's title, the disaster tabs' colouring, the secret-plan
// chance, picture and advice, and the city-technology map's list and result.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "gamedata/hisaku.h"
#include "gamedata/stand_in_journal.h"
#include "params/param_district.h"
#include "params/param_hisaku.h"
#include "strategy/commands/city_tech_map_dialog.h"
#include "strategy/commands/hisaku_middle_map_data.h"
#include "strategy/commands/middle_map_dialog.h"
#include "strategy/commands/middle_map_select.h"
#include "strategy/commands/strategy_hisaku_cmd_ctrl.h"
#include "strategy/commands/strategy_middle_map_ctrl.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/ai/hisaku_points_support.h"
#include "strategy/commands/hisaku_cities.h"
#include "platform/kernel/os_time.h"
#include "shell/frame_pump.h"
#include "strategy/screen/middle_map_fixture.h"
#include "support/content_messages.h"
#include "support/made_messages.h"
#include "support/text_golden.h"
#include "text/mes_transcript.h"
#include "ui/lists/list_run_log.h"
#include "text/person_mes.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/lists/list_ctrl.h"
#include "ui/panes/part_sprite_check.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/inp_event.h"

namespace middle_map_dialog_test {
namespace {

using namespace middle_map_test;
using namespace middle_map_test::realm;

using Action = std::function<void(CMiddleMapDialog&)>;

class MiddleMapDialogTest : public CMiddleMapTest {
protected:
    static constexpr int32_t kBudget = 30;

    void SetUp() override
    {
        CMiddleMapTest::SetUp();
        s_pSelf = this;
        CInpEvent::SetFrame(&Frame);
        ClearPersonMesJournal();
        CStrategyHisakuCmdCtrl::ResetFinishedJogen();
    }
    void TearDown() override
    {
        CInpEvent::SetFrame(nullptr);
        CListManager::SetActiveListCtrl(nullptr);
        s_pSelf = nullptr;
        CStrategyHisakuCmdCtrl::ResetFinishedJogen();
        CMiddleMapTest::TearDown();
    }

    // The actions played on the open dialog, one per frame from the first; past them (or past the
    // budget) the wait is cancelled.
    void Play(std::vector<Action> actions)
    {
        m_Actions = std::move(actions);
        m_nFrame = 0;
    }
    static int32_t Frame()
    {
        MiddleMapDialogTest& self = *s_pSelf;
        auto* dialog = dynamic_cast<CMiddleMapDialog*>(g_WindowSystem.pGetModalView());
        const size_t frame = static_cast<size_t>(self.m_nFrame++);
        if (dialog != nullptr && frame < self.m_Actions.size()) {
            self.m_Actions[frame](*dialog);
        } else if (CInpEvent::s_dwValue == CInpEvent::kNoValue) {
            CInpEvent::s_bCancel = 1;
        }
        return 0;
    }

    // The focus moving onto a city, and the player's push of a city on the map (the focus there, the
    // button flips, then the dialog hears it).
    static void FocusCity(CMiddleMapDialog& dialog, int32_t city)
    {
        SEventRecord record{SEventRecord::kTypeFocus, CMiddleMap::kButtonIdBase + static_cast<uint32_t>(city)};
        dialog.EventHandle(record);
    }
    static void PushCity(CMiddleMapDialog& dialog, int32_t city)
    {
        FocusCity(dialog, city);
        CQuorNarButton* button = dialog.rGetMap().pcGetButton(city);
        ASSERT_NE(button, nullptr);
        button->SetToggle(!button->isToggle());
        SEventRecord record{SEventRecord::kTypePush, CMiddleMap::kButtonIdBase + static_cast<uint32_t>(city)};
        dialog.EventHandle(record);
    }
    static void PushDecide(CMiddleMapDialog& dialog)
    {
        ASSERT_NE(dialog.pcGetDecide(), nullptr);
        SEventRecord record{SEventRecord::kTypePush, static_cast<CView*>(dialog.pcGetDecide())->uiGetId()};
        dialog.EventHandle(record);
    }

    // The list commands left, in order (with or without an active list control).
    static std::vector<int32_t> Commands()
    {
        std::vector<int32_t> commands;
        for (uint32_t i = 0; i < g_StandInJournal.uiGetCount(); ++i) {
            const SStandInCall* call = g_StandInJournal.pGetCall(i);
            if (std::string(call->pszName) == "CListManager::bSetListCtrlCmd") {
                commands.push_back(call->anArg[0]);
            }
        }
        return commands;
    }

    // A dialog of mode opened over 40 selectable rows, the actions played on it.
    int32_t Run(EMiddleMapMode mode, ELBMode lbMode, std::vector<Action> actions, int32_t minSel = 0,
                int32_t maxSel = 40)
    {
        std::vector<CSelData>& rows = Rows();
        SStrategyMiddleMapParam param;
        param.nPriority = 0x50000;
        param.eMode = mode;
        param.pRows = rows.data();
        param.nRowNum = static_cast<int32_t>(rows.size());
        param.nMinSel = minSel;
        param.nMaxSel = maxSel;
        param.eSelMode = lbMode;
        Play(std::move(actions));
        return CStrategyMiddleMapCtrl::DoCommand(&m_MapHeap, &m_MapHeap, nullptr, param);
    }

    static inline MiddleMapDialogTest* s_pSelf = nullptr;
    std::vector<Action> m_Actions;
    int32_t m_nFrame = 0;
};

// ======== the pick entries ========

TEST_F(MiddleMapDialogTest, APickEntryAnswersTheCallersIndex)
{
    using Entry = int32_t (*)(CSelData*, uint32_t, int32_t, int32_t, ELBMode, CView*, uint32_t, ECancel,
                              ovra::IMemoryAllocator*, ovra::IMemoryAllocator*);
    struct SCase {
        const char* pszName;
        Entry pEntry;
        std::vector<void*> records;  // five records, not in index order
        int32_t nCity;               // a city of the third record
    };
    const SCase cases[] = {
        {"forces", nSelectForceMiddleMapBase, {pcForce(kBadColour), pcForce(kLate), pcForce(kOther), pcForce(kPlayer), pcForce(kEmpty)}, 5},
        {"districts", nSelectDistrictMiddleMapBase, {pcDistrict(6), pcDistrict(5), pcDistrict(2), pcDistrict(1), pcDistrict(0)}, 7},
        {"cities", nSelectCityMiddleMapBase, {pcCity(10), pcCity(11), pcCity(12), pcCity(13), pcCity(14)}, 12},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        std::vector<CSelData> rows;
        for (void* record : c.records) {
            rows.emplace_back(record);
        }
        // A single pick on the map (list-box mode 0) ends it at once with the third row chosen, and
        // leaves the decide command, so that a list run that opened the map ends with the pick.
        g_StandInJournal.Clear();
        Play({[&](CMiddleMapDialog& d) { PushCity(d, c.nCity); }});
        EXPECT_EQ(c.pEntry(rows.data(), 5, 1, 1, LBMODE_NORMAL, nullptr, 0x50000, CANCEL_CLOSE, &m_MapHeap, &m_MapHeap), 2);
        EXPECT_TRUE(rows[2].isSelected());
        EXPECT_EQ(Commands(), std::vector<int32_t>{LISTCMD_DECIDE});
        // Decided with nothing chosen: the count, and the decide command.
        rows[2].SetSelected(false);
        g_StandInJournal.Clear();
        Play({[&](CMiddleMapDialog& d) { PushDecide(d); }});
        EXPECT_EQ(c.pEntry(rows.data(), 5, 0, 5, LBMODE_MULTI, nullptr, 0x50000, CANCEL_CLOSE, &m_MapHeap, &m_MapHeap), 5);
        EXPECT_EQ(Commands(), std::vector<int32_t>{LISTCMD_DECIDE});
        // Cancelled: -1 and the cancel command.
        g_StandInJournal.Clear();
        Play({[&](CMiddleMapDialog& d) { d.on_rd_up(nullptr); }});
        EXPECT_EQ(c.pEntry(rows.data(), 5, 0, 5, LBMODE_MULTI, nullptr, 0x50000, CANCEL_CLOSE, &m_MapHeap, &m_MapHeap), -1);
        EXPECT_EQ(Commands(), std::vector<int32_t>{LISTCMD_CANCEL});
        // Without the first allocator nothing opens.
        EXPECT_EQ(c.pEntry(rows.data(), 5, 0, 5, LBMODE_MULTI, nullptr, 0x50000, CANCEL_CLOSE, nullptr, &m_MapHeap), -1);
    }
    EXPECT_EQ(nSelectDistrictMiddleMapBase(nullptr, 0, 0, 1, LBMODE_MULTI, nullptr, 0, CANCEL_CLOSE, &m_MapHeap, nullptr), -1);
}

// A pick in list-box mode 3 (from the information window's lists) ends the map with the list's
// detail command on the picked city; ZL asks for the list where the list control can switch.
TEST_F(MiddleMapDialogTest, AJumpPickOpensTheDetailAndZLSwitchesToTheList)
{
    CListCtrl ctrl;
    ctrl.SetLevelForTests(1);
    ctrl.SetNowDataKindForTests(kListDataCity);
    ctrl.SetFlag(CListCtrl::FLAG_KIRIKAE, 1);
    CListManager::SetActiveListCtrl(&ctrl);
    std::vector<CSelData> rows = {CSelData(pcCity(3)), CSelData(pcCity(4))};
    Play({[](CMiddleMapDialog& d) { PushCity(d, 4); }});
    EXPECT_EQ(nSelectCityMiddleMapBase(rows.data(), 2, 0, 1, LBMODE_JUMP, nullptr, 0x50000, CANCEL_CLOSE, &m_MapHeap,
                                       &m_MapHeap),
              1);
    EXPECT_EQ(ctrl.eGetListCmd(), LISTCMD_OPEN_DETAIL);
    EXPECT_EQ(ctrl.nGetNowSelectIndex(), 4);
    rows[1].SetSelected(false);
    Play({[](CMiddleMapDialog& d) { d.on_l2_down(nullptr); }});
    EXPECT_EQ(nSelectCityMiddleMapBase(rows.data(), 2, 0, 1, LBMODE_JUMP, nullptr, 0x50000, CANCEL_CLOSE, &m_MapHeap,
                                       &m_MapHeap),
              -1);
    EXPECT_EQ(ctrl.eGetListCmd(), LISTCMD_SHOW_LIST);
}

// A caller row whose object names a map row past the map's (a record whose number lies outside the
// table) is left out of both conversions instead of being written past the rows.
TEST_F(MiddleMapDialogTest, ObjectsOutsideTheMapsRowsAreLeftOut)
{
    SCitySaveData* stray = g_GameData.cGetCityElement()->pGetRecord(20);
    stray->Set<SCitySaveData::kNumber>(45);
    std::vector<CSelData> rows = {CSelData(pcCity(20), 1, 1), CSelData(pcCity(12))};
    Play({[](CMiddleMapDialog& d) { PushCity(d, 12); }});
    EXPECT_EQ(nSelectCityMiddleMapBase(rows.data(), 2, 1, 1, LBMODE_NORMAL, nullptr, 0x50000, CANCEL_CLOSE, &m_MapHeap,
                                       &m_MapHeap),
              0);
    // The stray row keeps its own flags; the other comes back chosen.
    EXPECT_TRUE(rows[0].isSelected());
    EXPECT_TRUE(rows[1].isSelected());
    stray->Set<SCitySaveData::kNumber>(20);
}

TEST_F(MiddleMapDialogTest, BDecidesOnlyWithMoreThanOneListLevel)
{
    CListCtrl ctrl;
    CListManager::SetActiveListCtrl(&ctrl);
    for (const int32_t level : {1, 2}) {
        SCOPED_TRACE(level);
        ctrl.SetLevelForTests(level);
        ctrl.SetListCmd(LISTCMD_NONE);
        const int32_t result = Run(MIDDLEMAP_FORCE, LBMODE_MULTI, {[](CMiddleMapDialog& d) { d.on_rd_up(nullptr); }});
        EXPECT_EQ(result, level > 1 ? 1 : 0);
        EXPECT_EQ(ctrl.eGetListCmd(), level > 1 ? LISTCMD_BACK : LISTCMD_CANCEL);
    }
}

// A plain pick on the map (no list to switch to, one choice): its key guide in the player's content
// names the cross keys and the stick that move over the cities, and L and R exactly where they turn
// the view's tabs (the city and the disaster views).
TEST_F(MiddleMapDialogTest, APlainPicksGuideNamesTheKeysThatMoveAndTurnTheTabs)
{
    const content_messages::CContentMessages content;
    ASSERT_TRUE(content.bReady());
    content_messages::ServeDialogTexts(&content);
    SetDialogMessageSource(&content_messages::pszDialogText);
    const std::string kKeyA = content_messages::key_mark::kA;
    const std::string kKeyB = content_messages::key_mark::kB;
    const std::string kKeyL = content_messages::key_mark::kL;
    const std::string kKeyR = content_messages::key_mark::kR;
    const std::string kKeyCross = content_messages::key_mark::kCross;
    const std::string kKeyStick = content_messages::key_mark::kStick;
    const struct {
        EMiddleMapMode eMode;
        ELBMode eLbMode;
        bool bTabs;
    } cases[] = {
        {MIDDLEMAP_CITY, LBMODE_NORMAL, true},      // the sortie's and the moves' city maps
        {MIDDLEMAP_DISASTER, LBMODE_JUMP, true},    // the information window's disasters
        {MIDDLEMAP_FORCE, LBMODE_NORMAL, false},    // a force picked on the map
        {MIDDLEMAP_DISTRICT, LBMODE_NORMAL, false},
        {MIDDLEMAP_DIPLOMACY, LBMODE_JUMP, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int32_t>(c.eMode));
        std::string guide;
        Run(c.eMode, c.eLbMode, {[&guide](CMiddleMapDialog& d) {
                guide = d.strGetKeyGuide() != nullptr ? d.strGetKeyGuide() : "";
                d.on_rd_up(nullptr);
            }});
        for (const std::string& key : {kKeyA, kKeyB, kKeyCross, kKeyStick}) {
            EXPECT_NE(guide.find(key), std::string::npos) << std::hex << (static_cast<uint32_t>(static_cast<uint8_t>(key[1])));
        }
        EXPECT_EQ(guide.find(kKeyL) != std::string::npos, c.bTabs);
        EXPECT_EQ(guide.find(kKeyR) != std::string::npos, c.bTabs);
    }
    SetDialogMessageSource(nullptr);
    content_messages::ServeDialogTexts(nullptr);
}

// With min 1 and max 1, A decides under the secret-plan caption only while exactly one row is chosen.
TEST_F(MiddleMapDialogTest, ADecidesUnderTheSecretPlanCaptionWithinTheBounds)
{
    CListManager::AddCaption(static_cast<E_DLGCAPTION>(12));
    const int32_t result = Run(MIDDLEMAP_FORCE, LBMODE_MULTI,
                               {[](CMiddleMapDialog& d) { d.on_rr_up(nullptr); },
                                [](CMiddleMapDialog& d) {
                                    // Nothing chosen: A did nothing and the dialog is still open.
                                    EXPECT_EQ(d.nGetResult(), 0);
                                    PushCity(d, 5);
                                    d.on_rr_up(nullptr);
                                }},
                               1, 1);
    CListManager::RemoveCaption(static_cast<E_DLGCAPTION>(12));
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(m_aRows[kOther].isSelected());
}

// Under the secret-plan caption A both chooses and decides and X answers nothing: the guide names A,
// B and the keys that move, and no X.
TEST_F(MiddleMapDialogTest, TheSecretPlansGuideNamesOnlyTheKeysItAnswers)
{
    const content_messages::CContentMessages content;
    ASSERT_TRUE(content.bReady());
    content_messages::ServeDialogTexts(&content);
    SetDialogMessageSource(&content_messages::pszDialogText);
    CListManager::AddCaption(static_cast<E_DLGCAPTION>(12));
    std::string guide;
    const int32_t result = Run(MIDDLEMAP_FORCE, LBMODE_MULTI,
                               {[&guide](CMiddleMapDialog& d) {
                                    guide = d.strGetKeyGuide() != nullptr ? d.strGetKeyGuide() : "";
                                    PushCity(d, 5);
                                    d.on_ru_up(nullptr);
                                    EXPECT_EQ(d.nGetResult(), 0);  // X: nothing
                                    d.on_rr_up(nullptr);
                                }},
                               1, 1);
    CListManager::RemoveCaption(static_cast<E_DLGCAPTION>(12));
    SetDialogMessageSource(nullptr);
    content_messages::ServeDialogTexts(nullptr);
    EXPECT_EQ(result, 1);
    for (const char* key : {content_messages::key_mark::kA, content_messages::key_mark::kB,
                            content_messages::key_mark::kCross, content_messages::key_mark::kStick}) {
        EXPECT_NE(guide.find(key), std::string::npos) << guide;
    }
    EXPECT_EQ(guide.find(content_messages::key_mark::kX), std::string::npos) << guide;
}

// The diplomacy dialogs' rows: sovereigns to their forces and back, stopping at the first row
// without an object or whose replacement is missing.
TEST_F(MiddleMapDialogTest, RowConvertersReplaceSovereignsAndForces)
{
    CSelData rows[4] = {CSelData(pcPerson(20)), CSelData(pcPerson(10)), CSelData(nullptr), CSelData(pcPerson(50))};
    ChangeDataSovereignToForce(rows, 4);
    EXPECT_EQ(rows[0].pGetData(), pcForce(kOther));
    EXPECT_EQ(rows[1].pGetData(), pcForce(kPlayer));
    EXPECT_EQ(rows[3].pGetData(), pcPerson(50));
    ChangeDataForceToSovereign(rows, 4);
    EXPECT_EQ(rows[0].pGetData(), pcPerson(20));
    EXPECT_EQ(rows[1].pGetData(), pcPerson(10));
    // An officer of no force: his row and those after it stay as they are.
    CSelData stray[2] = {CSelData(pcPerson(99)), CSelData(pcPerson(20))};
    ChangeDataSovereignToForce(stray, 2);
    EXPECT_EQ(stray[0].pGetData(), pcPerson(99));
    EXPECT_EQ(stray[1].pGetData(), pcPerson(20));
}

// ======== the panel ========

TEST_F(MiddleMapDialogTest, TheForceRowsShowImpressionAndRelation)
{
    struct SCase {
        int32_t nAlliance;
        int32_t nTruce;
        const char* pszRelation;
    };
    const SCase cases[] = {
        {0, 3, "\x92\xe2\x90\xed \x8a\xfa\x8a\xd4" "3"},
        {2, 3, "\x93\xaf\x96\xbf \x8a\xfa\x8a\xd4" "2"},
        {0, 0, ""},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszRelation);
        pcForce(kOther)->SetAliance(kPlayer, c.nAlliance);
        pcForce(kOther)->SetNoWarfare(kPlayer, c.nTruce);
        std::string relation;
        std::string own;
        std::string name;
        Run(MIDDLEMAP_FORCE, LBMODE_MULTI,
            {[&](CMiddleMapDialog& d) {
                 FocusCity(d, 0);
                 own = d.strGetLineValue(16 + 7);
                 FocusCity(d, 6);
                 relation = d.strGetLineValue(16 + 8);
                 name = d.strGetLineValue(16);
                 EXPECT_STREQ(d.strGetLineCaption(16 + 8), "\x8a\xd6\x8c\x57");
             }});
        EXPECT_EQ(own, "-");
        EXPECT_EQ(relation, c.pszRelation);
        EXPECT_EQ(name, pcForce(kOther)->strGetName());
    }
}

TEST_F(MiddleMapDialogTest, TheDiplomacyViewNamesTheChosenForceFromItsFirstFrame)
{
    // The information window opens the view with the player's row chosen and no city under the cursor yet.
    std::vector<CSelData>& rows = Rows();
    rows[static_cast<size_t>(kPlayer)].SetSelected(true);
    SStrategyMiddleMapParam param;
    param.nPriority = 0x50000;
    param.eMode = MIDDLEMAP_DIPLOMACY;
    param.pRows = rows.data();
    param.nRowNum = static_cast<int32_t>(rows.size());
    param.nMinSel = 1;
    param.nMaxSel = 1;
    param.eSelMode = LBMODE_JUMP;
    std::vector<std::string> titles;
    int32_t titleWidth = 0;
    const auto title = [&](CMiddleMapDialog& d) {
        titles.emplace_back(d.strGetLineCaption(CMiddleMapDialog::kTitleSlot));
        titleWidth = d.nGetLineCaptionWidth(CMiddleMapDialog::kTitleSlot);
    };
    // The first frames as opened, then the cursor on a city of another force: the title keeps naming
    // the chosen force, the rows show the force under the cursor.
    std::string shown;
    Play({title, title, [&](CMiddleMapDialog& d) {
              FocusCity(d, 6);
              title(d);
              shown = d.strGetLineValue(38);
          }});
    CStrategyMiddleMapCtrl::DoCommand(&m_MapHeap, &m_MapHeap, nullptr, param);
    // "<force>軍の外交関係"
    const std::string expected =
        std::string(pcForce(kPlayer)->strGetName()) + "\x8c\x52" "\x82\xcc\x8a\x4f\x8c\xf0\x8a\xd6\x8c\x57";
    ASSERT_EQ(titles.size(), 3u);
    for (const std::string& t : titles) {
        EXPECT_EQ(t, expected);
    }
    // The title stands alone on its line, every full-width character of it (20 pixels at the line's
    // font) inside the caption's column.
    EXPECT_GE(titleWidth, static_cast<int32_t>(expected.size() / 2 * 20));
    EXPECT_EQ(shown, pcForce(kOther)->strGetName());
}

TEST_F(MiddleMapDialogTest, TheDisasterTabsColourTheCitiesOfTheirDisaster)
{
    // No disaster anywhere: no tab pushable, view 2, no colour.
    Run(MIDDLEMAP_DISASTER, LBMODE_JUMP, {[](CMiddleMapDialog& d) {
            for (int32_t t = 0; t < 4; ++t) {
                EXPECT_FALSE(d.isTabPushable(t)) << t;
            }
            EXPECT_EQ(d.nGetSubView(), 2);
            for (int32_t c = 0; c < 40; ++c) {
                EXPECT_EQ(d.dwGetCityColour(c), CMiddleMap::kEmptyColour) << c;
            }
            d.on_r1_rdown(nullptr);
            EXPECT_EQ(d.nGetSubView(), 2);
        }});
    // A good harvest in city 7 and locusts in city 30: the harvest tab first, then R skips the
    // epidemic to the locusts, and R again wraps round to the harvest.
    pcCity(7)->SetHousaku(true);
    pcCity(30)->SetInago(true);
    Run(MIDDLEMAP_DISASTER, LBMODE_JUMP, {[](CMiddleMapDialog& d) {
            EXPECT_TRUE(d.isTabPushable(0));
            EXPECT_FALSE(d.isTabPushable(1));
            EXPECT_TRUE(d.isTabPushable(2));
            EXPECT_FALSE(d.isTabPushable(3));
            EXPECT_EQ(d.nGetSubView(), 2);
            EXPECT_EQ(d.dwGetCityColour(7), 0x401E2939u);
            EXPECT_EQ(d.dwGetCityColour(30), CMiddleMap::kEmptyColour);
            d.on_r1_rdown(nullptr);
            EXPECT_EQ(d.nGetSubView(), 4);
            EXPECT_EQ(d.dwGetCityColour(7), CMiddleMap::kEmptyColour);
            EXPECT_EQ(d.dwGetCityColour(30), 0x40301810u);
            EXPECT_EQ(d.rGetMap().eGetMapStatus(), 4);
            d.on_r1_rdown(nullptr);
            EXPECT_EQ(d.nGetSubView(), 2);
        }});
}

TEST_F(MiddleMapDialogTest, TheCityViewSwitchesBetweenItsPagesAndShowsTheBadges)
{
    g_GameData.cGetCityElement()->pGetRecord(5)->Set<SCitySaveData::kPrincipal>(1);
    Run(MIDDLEMAP_CITY, LBMODE_MULTI, {[](CMiddleMapDialog& d) {
            FocusCity(d, 5);
            EXPECT_EQ(d.nGetSubView(), 6);
            EXPECT_STREQ(d.strGetLineCaption(0), "\x93\x73\x8e\x73");
            EXPECT_STREQ(d.strGetLineValue(0), pcCity(5)->strGetName());
            EXPECT_TRUE(d.isBadgeShown(0));
            EXPECT_FALSE(d.isBadgeShown(2));
            d.on_r1_rdown(nullptr);
            EXPECT_EQ(d.nGetSubView(), 7);
            EXPECT_STREQ(d.strGetLineCaption(9), "\x8f\xd5\x8e\xd4");
            d.on_l1_rdown(nullptr);
            EXPECT_EQ(d.nGetSubView(), 6);
        }});
}

// The emperor's badge (of the middle map's group) and the L and R arrows of the city view draw their
// parts' live pictures while the dialog is open, though the dialog gives the groups they were made
// with back at once; the groups' references are as before once it has closed.
TEST_F(MiddleMapDialogTest, TheBadgeAndArrowsKeepTheirPicturesWhileTheDialogIsOpen)
{
    using part_sprite_check::SSlotPart;
    // Slots: 0 the emperor's badge, 1 and 2 the arrows.
    const std::initializer_list<SSlotPart> kSprites = {{0, 1116}, {1, 4516}, {2, 4519}};
    const std::vector<int32_t> before = part_sprite_check::References({84, 249});
    for (const EMiddleMapMode mode : {MIDDLEMAP_CITY, MIDDLEMAP_DISASTER}) {
        SCOPED_TRACE(static_cast<int32_t>(mode));
        std::vector<int32_t> shown;
        std::vector<int32_t> open;
        Run(mode, LBMODE_MULTI, {[&](CMiddleMapDialog& d) {
                open = part_sprite_check::References({84, 249});
                shown = part_sprite_check::LiveParts(
                    [&d](int32_t slot) {
                        return slot == 0 ? d.pcGetBadge(CMiddleMapDialog::kBadgeNum - 1) : d.pcGetArrow(slot - 1);
                    },
                    kSprites);
            }});
        EXPECT_EQ(shown, part_sprite_check::Parts(kSprites));
        // The badge's group was given back to no reference before the map loaded it again: the badge
        // keeps the pictures it shows only by a reference of its own beside the map's.
        EXPECT_EQ(open, (std::vector<int32_t>{before[0] + 2, before[1] + 2}));
        EXPECT_EQ(part_sprite_check::References({84, 249}), before);
    }
}

TEST_F(MiddleMapDialogTest, TheLegendsNameTheirColours)
{
    Run(MIDDLEMAP_DIPLOMACY, LBMODE_JUMP, {[](CMiddleMapDialog& d) {
            EXPECT_STREQ(d.strGetLegendTitle(), "\x8a\x4f\x8c\xf0\x96\x7d\x97\xe1");
            ASSERT_EQ(d.nGetLegendNum(), 4);
            EXPECT_STREQ(d.strGetLegendWord(1), "\x92\xe2\x90\xed");
            // The chip takes the table's colour with its four bytes the other way round.
            const SMiddleMapColor truce = CMiddleMap::sGetDiplomacyColor(MIDDLEMAP_DIPLOMACY_TRUCE, 1);
            const uint32_t chip = (uint32_t{truce.byB} << 24) | (uint32_t{truce.byG} << 16) |
                                  (uint32_t{truce.byR} << 8) | truce.byA;
            EXPECT_EQ(d.dwGetLegendColour(1), chip);
        }});
    // The player's force manages districts 0, 1 and 3 (city 14), district 3 before district 1 in its
    // array, as after a corps founded there: each entry names the district of its corps slot, and its
    // colour is the one the map gives that district's cities.
    AddDistrict(3, realm::kPlayer, 12);
    AddCity(14, 3, 12);
    Officer(10, 0, 0).Name("A", "a");
    Officer(11, 1, 3).Name("B", "b");
    Officer(12, 3, 14).Name("C", "c");
    CForce* player = quorfunc::pGetUserForce();
    ASSERT_NE(player, nullptr);
    player->ResetAllManagingDistricts();
    for (const int32_t d : {0, 3, 1}) {
        player->AddManagingDistricts(static_cast<EDistrict>(d));
    }
    ASSERT_EQ(eGetDistIndex(g_GameData.cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(3))), 1);
    EXPECT_EQ(eGetDistIndex(nullptr), HENSEI_DISTRICT_NONE);
    Run(MIDDLEMAP_DISTRICT, LBMODE_MULTI, {[](CMiddleMapDialog& d) {
            EXPECT_STREQ(d.strGetLegendTitle(), "\x8c\x52\x92\x63\x96\x7d\x97\xe1");
            ASSERT_EQ(d.nGetLegendNum(), 3);
            const int32_t districtOf[3] = {0, 3, 1};
            const int32_t cityOf[3] = {0, 14, 3};
            for (int32_t entry = 0; entry < 3; ++entry) {
                CDistrict* district =
                    g_GameData.cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(districtOf[entry]));
                const std::string name = SParamDistrict::str_name(district);
                EXPECT_EQ(d.strGetLegendWord(entry), name) << "entry " << entry;
                const SMiddleMapColor area = CMiddleMap::sGetDistAreaColor(static_cast<EHENSEI_DISTRICT>(entry), 1);
                EXPECT_EQ(d.dwGetLegendColour(entry), (uint32_t{area.byB} << 24) | (uint32_t{area.byG} << 16) |
                                                          (uint32_t{area.byR} << 8) | area.byA)
                    << "entry " << entry;
                EXPECT_EQ(d.rGetMap().dwGetColorForDist(cityOf[entry], 0x40),
                          (CMiddleMap::dwGetAreaColor(static_cast<EHENSEI_DISTRICT>(entry), 1) & 0x00FFFFFFu) |
                              0x40000000u)
                    << "entry " << entry;
            }
        }});
}

// ======== secret plans ========

class MiddleMapHisakuTest : public MiddleMapDialogTest {
protected:
    static constexpr int32_t kFuuin = 8;

    void SetUp() override
    {
        MiddleMapDialogTest::SetUp();
        for (int32_t h : {3, kFuuin}) {
            SHisakuSaveData* plan = g_GameData.cGetHisakuElement()->pGetRecord(static_cast<uint32_t>(h));
            plan->Set<SHisakuSaveData::kNumber>(h);
            std::memcpy(plan->pbyGet<SHisakuSaveData::kName>(), "P", 2);
            plan->Set<SHisakuSaveData::kType>(1);
        }
        m_Data.ePerson = static_cast<EPerson>(11);  // an officer of the player's force, not its sovereign
        CListManager::SetMiddleMapTarget(&m_Data, static_cast<EDataKind>(-1));
    }
    void TearDown() override
    {
        CListManager::SetMiddleMapTarget(nullptr, static_cast<EDataKind>(-1));
        MiddleMapDialogTest::TearDown();
    }
    // Mode 9 opened over the record with the plan, the actions played.
    void RunTarget(int32_t plan, std::vector<Action> actions)
    {
        m_Data.eHisaku = static_cast<EHisaku>(plan);
        Run(MIDDLEMAP_HISAKU_FORCE, LBMODE_MULTI, std::move(actions), 1, 1);
    }

    SMiddleMapHisakuData m_Data;
};

TEST_F(MiddleMapHisakuTest, TheChanceOfAForceUnderTheSealIsNotShownForTheSeal)
{
    m_Data.anSuccessRate[kOther] = 70;
    m_Data.anSuccessRate[kLate] = 40;
    pcForce(kOther)->SetHisakuActive(static_cast<EHisaku>(kFuuin));
    RunTarget(kFuuin, {[](CMiddleMapDialog& d) {
                  EXPECT_EQ(d.nGetHisakuSuccessRate(static_cast<EForce>(kOther)), -1);
                  EXPECT_EQ(d.nGetHisakuSuccessRate(static_cast<EForce>(40)), -1);
                  FocusCity(d, 5);
                  EXPECT_STREQ(d.strGetLineValue(77), "--\x81\x93");
                  FocusCity(d, 10);
                  EXPECT_STREQ(d.strGetLineValue(77), "40\x81\x93");
              }});
    // Under another plan the sealed force's chance shows.
    RunTarget(3, {[](CMiddleMapDialog& d) {
                  FocusCity(d, 5);
                  EXPECT_STREQ(d.strGetLineValue(77), "70\x81\x93");
              }});
}

TEST_F(MiddleMapHisakuTest, TheStrategistAdvisesOncePerPlanByTheGuards)
{
    SetParam(1122, 20);  // guards at most 20: all low
    SetParam(1123, 60);  // guards at least 60: all high
    SetParam(1124, 10);  // the least guard worth naming
    struct SCase {
        const char* pszName;
        int32_t anRate[4];  // forces 0, 1, 5, 6
        int32_t nMessage;
        int32_t nNumber0;   // -1: the best guard's sovereign is named instead
    };
    const SCase cases[] = {
        {"none guarded", {100, 100, 100, -1}, 10528, 3},
        {"all guarded, all low", {90, 85, 95, -1}, 10526, 1},
        {"all guarded, all high", {30, 20, 40, -1}, 10526, 3},
        {"all guarded, mixed", {90, 20, 40, -1}, 10526, 2},
        {"some guarded", {100, 50, 50, -1}, 10527, -1},
    };
    // Forces 1 and 5 tie on the best guard; force 5 has more troops.
    pcCity(10)->SetSoldier(5000);
    const int32_t forces[4] = {kPlayer, kOther, kLate, kBadColour};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CStrategyHisakuCmdCtrl::ResetFinishedJogen();
        ClearPersonMesJournal();
        for (int32_t i = 0; i < 4; ++i) {
            m_Data.anSuccessRate[forces[i]] = c.anRate[i];
        }
        RunTarget(3, {});
        ASSERT_EQ(uiGetPersonMesCount(), 1u);
        const SPersonMesCall* call = pGetPersonMesCall(0);
        EXPECT_EQ(call->message.nMessage, c.nMessage);
        EXPECT_EQ(call->pcSpeaker, pcPerson(11));
        for (uint32_t a = 0; a < call->message.uiArgCount; ++a) {
            const SMesArg& arg = call->message.aArg[a];
            if (arg.eKind == CMsgArgs::ARG_NUM && arg.nSlot == 0) {
                EXPECT_EQ(arg.nValue, c.nNumber0);
            }
            if (c.nNumber0 < 0 && arg.eKind == CMsgArgs::ARG_BASE && arg.nSlot == 2) {
                EXPECT_EQ(arg.nObjectNumber, 50);
            }
        }
        // Opened again for the same plan: nothing is said.
        RunTarget(3, {});
        EXPECT_EQ(uiGetPersonMesCount(), 1u);
    }
}

// A plan whose first record byte lies outside the picture table has no picture; the plans inside it
// have theirs.
TEST_F(MiddleMapHisakuTest, APlanNumberOutsideThePictureTableShowsNoPicture)
{
    g_StandInJournal.Clear();
    RunTarget(3, {[](CMiddleMapDialog& d) {
                  EXPECT_TRUE(d.hasHisakuSurface(3));
                  EXPECT_TRUE(d.hasHisakuSurface(kFuuin));
                  EXPECT_FALSE(d.hasHisakuSurface(4));
                  EXPECT_EQ(d.nGetShownHisaku(), 3);
              }});
    g_GameData.cGetHisakuElement()->pGetRecord(3)->Set<SHisakuSaveData::kNumber>(100);
    RunTarget(3, {[](CMiddleMapDialog& d) { EXPECT_EQ(d.nGetShownHisaku(), 100); }});
}

// The plans at work (mode 7): each city's block coloured for its owner's plan, or with the cities of
// the forces running one; the force view shows a force's plan and its months left.
TEST_F(MiddleMapHisakuTest, ThePlansAtWorkShowEachForcesPlan)
{
    pcForce(kOther)->SetHisakuActive(static_cast<EHisaku>(3));
    pcForce(kOther)->SetHisakuCounter(5);
    static uint32_t blocks[40][40];
    std::vector<CSelData>& rows = Rows();
    for (int32_t c = 0; c < 40; ++c) {
        rows[static_cast<size_t>(c)] = CSelData(blocks[c], 1, 0);
    }
    SStrategyMiddleMapParam param;
    param.nPriority = 0x50000;
    param.eMode = MIDDLEMAP_HISAKU_SITUATION;
    param.pRows = rows.data();
    param.nRowNum = 40;
    param.eSelMode = LBMODE_JUMP;
    Play({[](CMiddleMapDialog& d) {
        EXPECT_EQ(d.nGetSubView(), 1);
        EXPECT_STREQ(d.strGetLegendTitle(), "\x8c\xf8\x89\xca\x96\x7d\x97\xe1");
        EXPECT_EQ(d.dwGetCityColour(5), 0x403F3900u);
        EXPECT_EQ(d.dwGetCityColour(0), 0x1000000u);
        FocusCity(d, 6);
        EXPECT_STREQ(d.strGetLineValue(68), pcForce(kOther)->strGetName());
        EXPECT_STREQ(d.strGetLineValue(70), "P");
        EXPECT_STREQ(d.strGetLineValue(71), "5");
        // A force running no plan shows none.
        FocusCity(d, 0);
        EXPECT_STREQ(d.strGetLineValue(70), "");
    }});
    CStrategyMiddleMapCtrl::DoCommand(&m_MapHeap, &m_MapHeap, nullptr, param);
    // The player's city: the cities of the force running a plan; force 1's city: its plan's reach
    // (plan 3 reaches its own cities).
    EXPECT_EQ(blocks[0][5], 0x403F3900u);
    EXPECT_EQ(blocks[0][0], 0x1000000u);
    EXPECT_EQ(blocks[6][5], 0x401E2939u);
    EXPECT_EQ(blocks[6][0], 0x1000000u);
}

// ======== the city-technology map ========

TEST_F(MiddleMapDialogTest, TheCityTechnologyMapListsValidTechnologiesAndAnswersACity)
{
    // Technologies 2, 5 and 9 exist; the list's rows follow one another.
    g_GameData.cGetCityTechElement()->SetLoadedCount(37);
    for (const int32_t t : {2, 5, 9}) {
        SCityTechSaveData* record = g_GameData.cGetCityTechElement()->pGetRecord(static_cast<uint32_t>(t));
        record->Set<SCityTechSaveData::kNumber>(t);
        std::memcpy(record->pbyGet<SCityTechSaveData::kName>(), "T", 2);
        std::memcpy(record->pbyGet<SCityTechSaveData::kRuby>(), "t", 2);
    }
    struct SCase {
        int32_t nCity;
        int32_t nResult;
    };
    for (const SCase c : {SCase{12, 5}, SCase{3, 3}}) {
        SCOPED_TRACE(c.nCity);
        Play({[&](CMiddleMapDialog& d) {
            auto& map = dynamic_cast<CCityTechMapDialog&>(d);
            ASSERT_EQ(map.uiGetRowNum(), 3u);
            EXPECT_EQ(map.eGetShownTech(), 2);
            EXPECT_EQ(map.nGetFocusFlag(), 1);
            // The list's cursor on its second row recolours the map for technology 5.
            map.pcGetList()->SetCursor(1, 1);
            EXPECT_EQ(map.eGetShownTech(), 5);
            map.on_st_up(nullptr);
            EXPECT_EQ(map.nGetFocusFlag(), 0);
            map.on_st_up(nullptr);
            EXPECT_EQ(map.nGetFocusFlag(), 1);
            d.rGetMapParam().pRows[c.nCity].SetSelected(true);
            d.EnterDecideButton();
        }});
        EXPECT_EQ(nSelectCityTechMiddleMapBase(5, 0, 1, LBMODE_VIEW, nullptr, 0x50000, CANCEL_CLOSE, &m_MapHeap, &m_MapHeap),
                  c.nResult);
    }
    Play({[](CMiddleMapDialog& d) { d.on_ru_up(nullptr); }});
    EXPECT_EQ(nSelectCityTechMiddleMapBase(5, 0, 1, LBMODE_VIEW, nullptr, 0x50000, CANCEL_CLOSE, &m_MapHeap, &m_MapHeap),
              -1);
}

// ======== the secret-plan command ========

// The player's force 0 (sovereign 10) knows plan 3 (against another force, guarded by plan 40) and
// plan 5 (own force, 500 points a use: more than the force holds); force 1 (sovereign 20, guard
// officer) borders it through cities 4 and 5. The plan list is answered in the player's place; the
// map is played on the dialog.
class HisakuCommandTest : public MiddleMapDialogTest {
protected:
    static constexpr int32_t kPlan = 3;
    static constexpr int32_t kDear = 5;
    static constexpr int32_t kGuardPlan = 40;

    void SetUp() override
    {
        MiddleMapDialogTest::SetUp();
        s_pCommand = this;
        hisaku_points_support::PutPlan(kPlan, HISAKU_TYPE_OTHER, 40, 6);
        hisaku_points_support::PutPlan(kDear, HISAKU_TYPE_OWN, 500, 4);
        hisaku_points_support::PutPlan(kGuardPlan, HISAKU_TYPE_COUNTER, 30, 6);
        g_GameData.cGetHisakuElement()->pGetRecord(kPlan)->Set<SHisakuSaveData::kGuardHisaku>(kGuardPlan);
        Person(10).Hisaku(0, kPlan).Hisaku(1, kDear);
        Person(20).Hisaku(0, kGuardPlan);
        pcForce(kPlayer)->SetHisaku(0, static_cast<EHisaku>(kPlan));
        pcForce(kPlayer)->SetHisaku(1, static_cast<EHisaku>(kDear));
        pcForce(kPlayer)->SetHisakuPoint(300);
        pcForce(kOther)->SetHisakuPoint(200);
        SetParam(727, 100);
        SetParam(712, 1000);  // a use costs the plan's points
        Link(4, 5);
        list_run_log::SetListAnswer(&AnswerList);
        yes_no_script::Clear();
        mes_transcript::Clear();
        g_CommitJournal.Clear();
        m_uiAnimeFrom = g_StandInJournal.uiGetCount();
        // The animation's modal loops end on the clock: each frame moves it on by a second.
        SetRenderSceneHook([](void*) { plat::SteppedClockAdvance(kTicksPerSecond); }, nullptr);
    }
    void TearDown() override
    {
        list_run_log::SetListAnswer(nullptr);
        ResetFramePump();
        yes_no_script::Clear();
        s_pCommand = nullptr;
        MiddleMapDialogTest::TearDown();
    }
    // The guard's rate against any attacker.
    void GuardRate(int32_t rate)
    {
        SetParam(754, rate);
        SetParam(755, rate);
    }
    void Note(const std::string& line) { m_strLog += line + "\n"; }

    // The plan list: its rows noted, then the plan chosen (the first pass's map is cancelled).
    static bool AnswerList(const list_run_log::SListCall& call, int32_t* result)
    {
        HisakuCommandTest& self = *s_pCommand;
        ++self.m_nListRuns;
        self.m_bMapPlayed = false;
        const LIST_TAB_PARAM* set = SParamHisaku::pGetTabSet(SParamHisaku::kTabSetCommand);
        const LIST_TAB_PARAM* spare = SParamHisaku::pcGetRelatedTab(SParamHisaku::kTabSpare);
        if (call.pTabs == nullptr || call.pTabs != set || spare == nullptr || call.pTabs[0].pnColumns != spare->pnColumns) {
            ++self.m_nOffCommandTabs;
        }
        std::string line = "list " + std::to_string(self.m_nListRuns) + ": kind " + std::to_string(call.eKind) +
                           ", caption " + std::to_string(call.eCaption) + ", rows";
        int32_t choice = -1;
        for (uint32_t r = 0; r < call.uiCount; ++r) {
            const auto* plan = static_cast<const CHisaku*>(call.pRows[r].pGetData());
            line += " [plan " + std::to_string(plan->eGetIndex()) +
                    (call.pRows[r].isSelectable() ? "" : " not choosable") + "]";
            choice = plan->eGetIndex() == kPlan ? static_cast<int32_t>(r) : choice;
        }
        self.Note(line);
        *result = list_run_log::nAnswerList(call, self.m_nListRuns > 2 ? -1 : choice);
        return true;
    }
    // The map: the force rows' chances and the colours of a city of each force noted; the first
    // opening cancelled, the second picks force 1's city 5.
    void PlayMap()
    {
        std::vector<Action> actions(kBudget, [](CMiddleMapDialog& d) {
            HisakuCommandTest& self = *s_pCommand;
            if (self.m_bMapPlayed) {
                return;
            }
            self.m_bMapPlayed = true;
            const SStrategyMiddleMapParam& param = d.rGetMapParam();
            std::string line = "map: mode " + std::to_string(param.eMode) + ", choosable forces";
            for (int32_t f = 0; f < param.nRowNum; ++f) {
                if (param.pRows[f].isSelectable()) {
                    line += " " + std::to_string(f) + " (chance " + std::to_string(d.nGetHisakuSuccessRate(
                                                                        static_cast<EForce>(f))) + ")";
                }
            }
            char colours[64];
            std::snprintf(colours, sizeof(colours), "; city 0 %08X, city 5 %08X",
                          d.dwGetCityColor(static_cast<ECity>(0)),
                          d.dwGetCityColor(static_cast<ECity>(5)));
            self.Note(line + colours);
            if (self.m_nListRuns == 1) {
                self.Note("map: cancelled");
                d.on_rd_up(nullptr);
            } else {
                self.Note("map: city 5 pushed");
                PushCity(d, 5);
            }
        });
        Play(std::move(actions));
    }
    std::string strState(int32_t f)
    {
        const CForce* force = pcForce(f);
        return "force " + std::to_string(f) + ": plan " + std::to_string(force->eGetHisakuActiveRaw()) + ", counter " +
               std::to_string(force->nGetHisakuCounter()) + ", target " +
               std::to_string(force->eGetHisakuTargetForce()) + ", points " + std::to_string(force->nGetHisakuPoint());
    }
    std::string strTold()
    {
        std::string out;
        static const char* const kKinds[] = {"narration", "speech", "still", "question"};
        for (uint32_t i = 0; const SMesTranscriptEntry* e = mes_transcript::pGetEntry(i); ++i) {
            out += std::string(kKinds[e->eKind]) + " " + std::to_string(e->message.nMessage) +
                   (e->eKind == MES_KIND_YES_NO ? (e->nAnswer == 1 ? " yes" : " no") : "") + "\n";
        }
        for (uint32_t i = m_uiAnimeFrom; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            const SStandInCall* data = g_StandInJournal.pGetCall(i + 1);
            if (std::string(call->pszName) == "CTacHisakuAnime::Action" && data != nullptr) {
                out += "animation scene " + std::to_string(call->anArg[0]) + ": officer " +
                       std::to_string(data->anArg[0]) + ", guard " + std::to_string(call->anArg[2]) + ", plan " +
                       std::to_string(call->anArg[1]) + ", rate " + std::to_string(call->anArg[3]) + ", player " +
                       std::to_string(data->anArg[1]) + ", tried " + std::to_string(data->anArg[2]) + ", through " +
                       std::to_string(data->anArg[3]) + "\n";
            }
        }
        return out;
    }
    std::string strJournal()
    {
        std::string out;
        for (uint32_t i = 0; const SCommitEntry* entry = g_CommitJournal.pGetEntry(i); ++i) {
            out += std::string("commit ") + entry->pszCommand + ":";
            for (uint32_t f = 0; f < entry->uiFieldNum; ++f) {
                out += " " + std::to_string(entry->anField[f]);
            }
            out += "\n";
        }
        return out;
    }

    static inline HisakuCommandTest* s_pCommand = nullptr;
    std::string m_strLog;
    int32_t m_nListRuns = 0;
    // Plan lists opened on other tabs than the command's set with the spare tab first.
    int32_t m_nOffCommandTabs = 0;
    bool m_bMapPlayed = false;
    uint32_t m_uiAnimeFrom = 0;
};

// The player's session: the plan list (the plan he cannot pay for shown but not choosable), the map
// cancelled and the list shown again, the target picked on the map; the commit with force 1's guard
// in vain. Then force 1's plan against the player, whose guard he accepts. The transcript ends with
// the journal and the forces' plan states.
TEST_F(HisakuCommandTest, APlayersSessionAndAGuardAcceptedByThePlayer)
{
    GuardRate(30);
    PlayMap();
    CStrategyHisakuCmdCtrl command;
    EXPECT_EQ(command.DoCommand(&m_MapHeap, &m_MapHeap, static_cast<ECity>(0), nullptr), 1);
    EXPECT_EQ(m_nListRuns, 2);
    EXPECT_EQ(m_nOffCommandTabs, 0) << "the plan list opens on the command's set, the spare tab first";
    Note(strTold() + strJournal() + strState(kPlayer) + "\n" + strState(kOther));

    Note("-- force 1 runs plan 3 against the player");
    mes_transcript::Clear();
    g_CommitJournal.Clear();
    m_uiAnimeFrom = g_StandInJournal.uiGetCount();
    Person(10).Hisaku(2, kGuardPlan);
    yes_no_script::PushAnswer(true);
    SStrategyHisakuCmdParam param{static_cast<EHisaku>(kPlan), static_cast<EForce>(kOther),
                                  static_cast<EForce>(kPlayer), static_cast<EPerson>(20), 40};
    CStrategyHisakuCmdCtrl::PostProcess(param, nullptr);
    Note(strTold() + strJournal() + strState(kPlayer) + "\n" + strState(kOther));
    EXPECT_TRUE(text_golden::MatchesGolden(std::string(QUOR_GOLDEN_DIR) + "/../../commands/golden/hisaku_session.txt",
                                           m_strLog));
}

// Cancelling the list ends the command with nothing committed; a city without a force gives 0 at once.
TEST_F(HisakuCommandTest, ACancelledListCommitsNothing)
{
    m_nListRuns = 2;  // the answer cancels from the third list on
    PlayMap();
    CStrategyHisakuCmdCtrl command;
    EXPECT_EQ(command.DoCommand(&m_MapHeap, &m_MapHeap, static_cast<ECity>(0), nullptr), 0);
    EXPECT_EQ(command.DoCommand(&m_MapHeap, &m_MapHeap, static_cast<ECity>(kFirstOwnerless), nullptr), 0);
    EXPECT_EQ(g_CommitJournal.uiGetCount(), 0u);
}

// The command's test: refused with 10227 when no plan can be paid for, with 10229 while sealed by
// another force's plan 8; a city without a force is refused without a text.
TEST_F(HisakuCommandTest, TheCommandsRefusals)
{
    hisaku_points_support::PutPlan(8, HISAKU_TYPE_OTHER, 40, 6);
    struct SCase {
        const char* name;
        std::function<void()> change;
        int32_t city;
        bool accepted;
        std::vector<std::string> made;
    };
    const SCase cases[] = {
        {"a plan it can pay for", [] {}, 0, true, {}},
        {"sealed by force 1's plan 8", [] {
             pcForce(kOther)->SetHisakuActive(static_cast<EHisaku>(8));
             pcForce(kOther)->SetHisakuTargetForce(static_cast<EForce>(kPlayer));
         }, 0, false, {"#10229"}},
        {"no plan it can pay for", [] { pcForce(kPlayer)->SetHisakuPoint(39); }, 0, false, {"#10227"}},
        {"a city without a force", [] {}, kFirstOwnerless, false, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        ClearCreatedMessages();
        CStrategyHisakuCmdCtrl command;
        EXPECT_EQ(command.IsDoCommand(static_cast<ECity>(c.city)), c.accepted);
        EXPECT_EQ(made_messages::astrMade(), c.made);
    }
}

// Plan 8 on the map: a candidate force that runs plan 8 itself cannot be chosen and its cities show
// the sealed colour.
TEST_F(HisakuCommandTest, PlanEightCannotChooseASealer)
{
    hisaku_points_support::PutPlan(8, HISAKU_TYPE_OTHER, 40, 6);
    Person(10).Hisaku(2, 8);
    pcForce(kPlayer)->SetHisaku(2, static_cast<EHisaku>(8));
    pcForce(kOther)->SetHisakuActive(static_cast<EHisaku>(8));
    pcForce(kOther)->SetHisakuTargetForce(static_cast<EForce>(kLate));
    SStrategyHisakuCmdParam param{static_cast<EHisaku>(8), static_cast<EForce>(kPlayer), static_cast<EForce>(-1),
                                  static_cast<EPerson>(10), 40};
    bool seen = false;
    Play(std::vector<Action>(kBudget, [&seen](CMiddleMapDialog& d) {
        if (seen) {
            return;
        }
        seen = true;
        EXPECT_FALSE(d.rGetMapParam().pRows[kOther].isSelectable());
        EXPECT_EQ(d.dwGetCityColor(static_cast<ECity>(5)), kHisakuCitySealed);
        d.on_rd_up(nullptr);
    }));
    EXPECT_EQ(bSelectForceHisakuMiddleMapBase(param, static_cast<ECity>(0), nullptr, 0x50100, static_cast<ECancel>(2),
                                              &m_MapHeap, &m_MapHeap),
              0);
    EXPECT_TRUE(seen);
    EXPECT_EQ(param.eTargetForce, -1);
}

}  // namespace
}  // namespace middle_map_dialog_test
