// The strategy screen's input: the handler of its children's events and the dispatch of pushes, the
// sub-command menus (strips, preview against open, refusal texts, the cursor and its pulse), the
// pad's refusal tests and turn controls (city stepping, tabs, the stick, the idle-city question), and
// what the functions menu's results hand to the turn loop.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "gamedata/game_block.h"
#include "gamedata/hisaku.h"
#include "gamedata/kaisou_data.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/house.h"
#include "gamedata/stand_in_journal.h"
#include "gamedata/foreigner_gunzei.h"
#include "params/param_foreigner_force.h"
#include "params/param_hisaku.h"
#include "params/param_person.h"
#include "rules/cmd_ctrl_util.h"
#include "rules/quorfunc.h"
#include "rules/realm_fixture.h"
#include "shell/game_system.h"
#include "shell/savedata_load_dlg.h"
#include "shell/zero_nin_mode.h"
#include "strategy/screen/force_map.h"
#include "strategy/screen/tac_demo_play.h"
#include "strategy/screen/tac_domain_city.h"
#include "strategy/screen/tac_kinou_win.h"
#include "strategy/screen/tac_main_base.h"
#include "strategy/screen/picker_parts.h"
#include "support/lists/list_script.h"
#include "support/test_heap.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"
#include "ui/lists/list_base.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/list_run_log.h"
#include "ui/framework/pad_info.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/quor_str_button.h"
#include "ui/widgets/nar_button.h"
#include "ui/framework/system_manager.h"
#include "ui/framework/touch_press.h"
#include "ui/framework/window_system.h"

namespace tac_main_input_test {
namespace {

constexpr int32_t kForce = 0;
constexpr int32_t kDistrict = 0;
constexpr int32_t kCity = 5;
constexpr int32_t kSovereign = 10;

class TacMainInputTest : public realm_test::CRealmTest {
protected:
    void SetUp() override
    {
        realm_test::CRealmTest::SetUp();
        g_GameData.cGetCityTypeElement()->Bind();
        AddRealm(kForce, kDistrict, kCity, kSovereign, true);
        Rebuild();
        pGetGame()->SetStrategyInfoTab(0);
        SetZeroNinMode(false);
        yes_no_script::Clear();
        ClearCreatedMessages();
        for (int32_t& count : CTacDomainCity::GetSeichouTalkCount()) {
            count = 3;
        }
        m_PickerParts.Start();
    }
    void TearDown() override
    {
        m_PickerParts.Stop();
        SetZeroNinMode(false);
        yes_no_script::Clear();
        realm_test::CRealmTest::TearDown();
    }

    // A push (kind 2) or another event from the screen's button index.
    static SEventRecord Event(int32_t kind, int32_t index)
    {
        SEventRecord record{};
        record.nType = kind;
        record.uiId = cmdctrl_util::GetButtonEventID(10060, index);
        return record;
    }

    // The messages built since the last clear, by number.
    static std::vector<uint32_t> CreatedMessages()
    {
        std::vector<uint32_t> numbers;
        for (uint32_t i = 0; i < uiGetCreatedMessageCount(); ++i) {
            if (const SCreatedMessage* made = pGetCreatedMessage(i)) {
                numbers.push_back(made->args.uiGetMessageNumber());
            }
        }
        return numbers;
    }
    static bool bCreated(uint32_t number)
    {
        for (uint32_t n : CreatedMessages()) {
            if (n == number) {
                return true;
            }
        }
        return false;
    }
    static const SCreatedMessage* pcLastCreated(uint32_t number)
    {
        const SCreatedMessage* last = nullptr;
        for (uint32_t i = 0; i < uiGetCreatedMessageCount(); ++i) {
            const SCreatedMessage* made = pGetCreatedMessage(i);
            if (made != nullptr && made->args.uiGetMessageNumber() == number) {
                last = made;
            }
        }
        return last;
    }

    // An idle city of district d: an officer free to act and one finished building without work.
    void AddIdleCity(int32_t c, int32_t d, int32_t officer)
    {
        AddCity(c, d);
        Officer(officer, d, c);
        g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c))->Set<SCitySaveData::kHouseSlotNum>(1);
        SHouseSaveData* house = g_GameData.cGetHouseElement()->pGetRecord(static_cast<uint32_t>(c * 12));
        house->Set<SHouseSaveData::kNumber>(c * 12);
        house->Set<SHouseSaveData::kDesign>(0);
        house->Set<SHouseSaveData::kStatus>(1);
    }

    CTestHeap m_Heap{16u << 20};
    picker_parts::CPickerParts m_PickerParts;
};

// ---- the sub-command menus ----

// Strip widths by menu (a fourth domestic button widens menu 0 by 70) and their place over the command
// bar: on the force map 70 further left, never left of 70 from the bar.
TEST_F(TacMainInputTest, StripWidthsAndPlaces)
{
    struct SCase {
        bool bCity;
        int32_t nMenu;
        int32_t nTalks;  // the city's growth talks so far
        int32_t nWidth;
        int32_t nX;      // relative to the command bar
        int32_t nLast;   // the menu's last button
    };
    const SCase cases[] = {
        {true, 0, 3, 220, 70, 13},  {true, 0, 0, 290, 70, 14},  {true, 4, 3, 178, 301, 23},
        {true, 5, 3, 290, 280, 27}, {false, 1, 3, 150, 70, 16}, {false, 2, 3, 220, 70, 19},
        {false, 6, 3, 220, 280, 30},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.nMenu) + (c.bCity ? " city view" : " force map") + " talks " +
                     std::to_string(c.nTalks));
        CTacDomainCity::GetSeichouTalkCount()[kCity] = c.nTalks;
        CTacMainBase* screen = c.bCity ? static_cast<CTacMainBase*>(new CTacDomainCity()) : new CForceMap();
        ASSERT_TRUE(screen->Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
        screen->ShowSubCmdBtn(c.nMenu, nullptr, 0);
        const CREGION bar = screen->rgCalcPut(CTacMainBase::PANEL_COMMAND);
        EXPECT_EQ(screen->rgGetSubCmdStrip().width, c.nWidth);
        EXPECT_EQ(screen->rgGetSubCmdStrip().x, bar.x + c.nX);
        EXPECT_EQ(screen->rgGetSubCmdStrip().y, bar.y);
        EXPECT_TRUE(screen->pcGetButton(c.nLast)->isVisible());
        if (c.nLast < CTacMainBase::kButtonSubLast) {
            EXPECT_FALSE(screen->pcGetButton(c.nLast + 1)->isVisible());
        }
        EXPECT_EQ(screen->pcGetSubCmdBaseButton()->rcGetArea(), screen->rgGetSubCmdStrip());
        delete screen;
    }
    EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), 0u);
}

// A strip placed at a point off the display is kept inside it.
TEST_F(TacMainInputTest, AStripOffTheDisplayIsClamped)
{
    CTacDomainCity screen;
    ASSERT_TRUE(screen.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
    const CNPOINT display = g_WindowSystem.ptGetScreenSize();
    const CNPOINT far(display.x + 500, display.y + 500);
    screen.ShowSubCmdBtn(5, &far, 0);
    EXPECT_EQ(screen.rgGetSubCmdStrip(), CREGION(display.x - 290, display.y - 40, 290, 40));
    const CNPOINT before(-900, -900);
    screen.ShowSubCmdBtn(5, &before, 0);
    EXPECT_EQ(screen.rgGetSubCmdStrip().x, 0);
    EXPECT_EQ(screen.rgGetSubCmdStrip().y, 0);
}

// A preview shows the menu dimmed without the cursor and leaves it not shown; opening shows it with the
// focus on its first button and the cursor there.
TEST_F(TacMainInputTest, PreviewAgainstOpen)
{
    CTacDomainCity screen;
    ASSERT_TRUE(screen.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
    screen.SetActive(1);
    screen.HideSubCmdBtn();
    screen.ShowSubCmdBtn(2, nullptr, 1);
    EXPECT_EQ(screen.IsShowSubCmdBtn(), 0);
    EXPECT_EQ(screen.nGetSubCmdMenu(), -1);
    EXPECT_TRUE(screen.pcGetButton(17)->isVisible());
    EXPECT_EQ(screen.pcGetButton(17)->pcGetBaseSprite()->byGetAlpha(), 217);
    EXPECT_FALSE(screen.pcGetSubCmdCursorSprite()->isVisible());
    screen.ShowSubCmdBtn(2, nullptr, 0);
    EXPECT_EQ(screen.IsShowSubCmdBtn(), 1);
    EXPECT_EQ(screen.nGetSubCmdMenu(), 2);
    EXPECT_EQ(screen.pcGetButton(17)->pcGetBaseSprite()->byGetAlpha(), 255);
    EXPECT_EQ(g_WindowSystem.pGetFocusView(), screen.pcGetButton(17));
    EXPECT_TRUE(screen.pcGetSubCmdCursorSprite()->isVisible());
    // Hidden again: every sub-command button and the cursor go.
    screen.HideSubCmdBtn();
    EXPECT_EQ(screen.IsShowSubCmdBtn(), 0);
    EXPECT_EQ(screen.nGetSubCmdMenu(), -1);
    for (int32_t index = 11; index <= 30; ++index) {
        EXPECT_FALSE(screen.pcGetButton(index)->isVisible()) << index;
    }
    EXPECT_FALSE(screen.pcGetSubCmdCursorSprite()->isVisible());
}

// The cursor is 88 pixels wide on button 23 only, and stands 2 left of and 2 below its button.
TEST_F(TacMainInputTest, TheForeignTribesCursorIsWide)
{
    CTacDomainCity screen;
    ASSERT_TRUE(screen.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
    screen.ShowSubCmdBtn(4, nullptr, 0);
    screen.SetSubCmdCursor(23);
    EXPECT_EQ(screen.nGetSubCmdCursorWidth(), 88);
    const CREGION button = screen.pcGetButton(23)->rcGetArea();
    EXPECT_EQ(screen.pcGetSubCmdCursorSprite()->rcGetArea(), CREGION(button.x - 2, button.y + 2, 88, 36));
    EXPECT_EQ(button.x, screen.rgGetSubCmdStrip().x + 82);
    screen.SetSubCmdCursor(22);
    EXPECT_LE(screen.nGetSubCmdCursorWidth(), 88);
    EXPECT_EQ(screen.pcGetButton(22)->rcGetArea().x, screen.rgGetSubCmdStrip().x + 13);
}

// The pulse: grey 64 to 77 and alpha 32 to 64 and back, once a second.
TEST_F(TacMainInputTest, CursorPulse)
{
    struct SCase {
        uint32_t m;
        uint32_t uiColour;
    };
    const SCase cases[] = {{0, 0x20404040u}, {499, 0x3F4C4C4Cu}, {500, 0x404D4D4Du}, {999, 0x21414141u}, {1000, 0x20404040u}};
    for (const SCase& c : cases) {
        EXPECT_EQ(CTacMainBase::uiSubCmdCursorColour(c.m), c.uiColour) << c.m;
    }
}

// Assignment's refusal: no officer to order (10270) before no finished building (10271).
TEST_F(TacMainInputTest, AssignmentRefusalPrecedence)
{
    constexpr int32_t kEmptyCity = 6;
    constexpr int32_t kStaffedCity = 7;
    AddCity(kEmptyCity, kDistrict);
    AddCity(kStaffedCity, kDistrict);
    Officer(20, kDistrict, kStaffedCity);
    Rebuild();
    struct SCase {
        int32_t nCity;
        uint32_t uiRefusal;
        uint32_t uiNotShown;
    };
    for (const SCase& c : {SCase{kEmptyCity, 10270, 10271}, SCase{kStaffedCity, 10271, 10270}}) {
        SCOPED_TRACE(c.nCity);
        CTacDomainCity screen;
        ASSERT_TRUE(screen.Create(static_cast<ECity>(c.nCity), 1, m_Heap.pGet()));
        ClearCreatedMessages();
        screen.ShowSubCmdBtn(0, nullptr, 0);
        EXPECT_FALSE(screen.pcGetButton(11)->isPushable());
        EXPECT_TRUE(bCreated(c.uiRefusal));
        EXPECT_FALSE(bCreated(c.uiNotShown));
    }
}

// ---- the event handler ----

// A screen just made already walks by the pad among its main commands, within each menu's
// sub-commands (wrapping at the ends) and among its markers, before any menu is shown.
TEST_F(TacMainInputTest, APadWalksTheButtonsFromTheStart)
{
    const auto right = [](CView& screen, CView* from) -> CView* {
        const S_PADINFO* info = screen.pcGetPadInfo(from);
        return info != nullptr ? info->apNextView[PADINFODIR_RIGHT] : nullptr;
    };
    const auto left = [](CView& screen, CView* from) -> CView* {
        const S_PADINFO* info = screen.pcGetPadInfo(from);
        return info != nullptr ? info->apNextView[PADINFODIR_LEFT] : nullptr;
    };
    CForceMap map;
    CTacDomainCity city;
    const struct {
        const char* pszName;
        CTacMainBase* pScreen;
        int32_t nFirstMain;
    } screens[] = {{"force map", &map, 5}, {"city view", &city, 4}};
    for (const auto& c : screens) {
        SCOPED_TRACE(c.pszName);
        CTacMainBase& screen = *c.pScreen;
        ASSERT_TRUE(screen.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
        ASSERT_EQ(screen.nGetSubCmdMenu(), -1);
        const auto button = [&](int32_t i) -> CView* { return screen.pcGetButton(i); };
        EXPECT_EQ(right(screen, button(c.nFirstMain)), button(c.nFirstMain + 1));
        EXPECT_EQ(right(screen, button(10)), button(c.nFirstMain));
        // Each menu's run, its last button wrapping to its first.
        const int32_t runs[7][2] = {{11, 14}, {15, 16}, {17, 19}, {20, 21}, {22, 23}, {24, 27}, {28, 30}};
        for (const auto& run : runs) {
            EXPECT_EQ(right(screen, button(run[0])), button(run[0] + 1)) << run[0];
            EXPECT_EQ(right(screen, button(run[1])), button(run[0])) << run[1];
            EXPECT_EQ(left(screen, button(run[0])), button(run[1])) << run[0];
        }
        EXPECT_NE(screen.pcGetPadInfo(screen.pcGetMarker(0)), nullptr);
        screen.Destroy();
    }
}

// Focus on a main button previews its menu (hiding the one open); a push opens it; an id of another
// command is ignored; a right click closes an open menu in mode 0 only.
TEST_F(TacMainInputTest, FocusPreviewsPushOpensRightClickCloses)
{
    CForceMap screen;
    ASSERT_TRUE(screen.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
    screen.SetActive(1);
    screen.ShowSubCmdBtn(4, nullptr, 0);
    ASSERT_EQ(screen.nGetSubCmdMenu(), 4);
    SEventRecord focus = Event(SEventRecord::kTypeFocus, 6);
    screen.EventHandle(focus);
    EXPECT_EQ(screen.nGetMainCmdFocus(), 6);
    EXPECT_EQ(screen.nGetSubCmdMenu(), -1);
    EXPECT_TRUE(screen.pcGetButton(17)->isVisible());
    EXPECT_FALSE(screen.pcGetButton(22)->isVisible());
    SEventRecord push = Event(SEventRecord::kTypePush, 6);
    screen.EventHandle(push);
    EXPECT_EQ(screen.nGetSubCmdMenu(), 2);
    EXPECT_EQ(screen.IsShowSubCmdBtn(), 1);
    // Another command's id: nothing.
    SEventRecord other{};
    other.nType = SEventRecord::kTypePush;
    other.uiId = cmdctrl_util::GetButtonEventID(10061, 4);
    screen.EventHandle(other);
    EXPECT_EQ(screen.nGetSubCmdMenu(), 2);
    // A right click in mode 1 keeps the menu, in mode 0 closes it.
    SEventRecord right = Event(SEventRecord::kTypeRightUp, 17);
    screen.SetMode(1);
    screen.EventHandle(right);
    EXPECT_EQ(screen.IsShowSubCmdBtn(), 1);
    screen.SetMode(0);
    screen.EventHandle(right);
    EXPECT_EQ(screen.IsShowSubCmdBtn(), 0);
    // Inactive: nothing at all.
    screen.SetActive(0);
    screen.EventHandle(push);
    EXPECT_EQ(screen.IsShowSubCmdBtn(), 0);
}

// A touch lifted over a main command of the registered screen reaches that button through the screen's
// views: its push opens its menu, which takes the focus to its first command; a touch that leaves the
// button before it is lifted opens nothing.
TEST_F(TacMainInputTest, ATouchOnAMainCommandOpensItsMenu)
{
    CForceMap screen;
    ASSERT_TRUE(screen.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
    screen.SetActive(1);
    screen.bAddToManager();  // the children join the screen (no sprite manager here to take the sprites)
    ASSERT_TRUE(g_SystemManager.bInit(nullptr));
    g_WindowSystem.SetModalView(&screen);
    CView* military = screen.pcGetButton(6);
    ASSERT_NE(military, nullptr);
    const CNPOINT centre = military->ptGetAreaPosAbs() + CNPOINT(military->rcGetArea().width / 2,
                                                                  military->rcGetArea().height / 2);
    const auto lift = [](CNPOINT down, CNPOINT up) {
        EVENT_DATA touch{};
        touch.touch.xDown = down.x;
        touch.touch.yDown = down.y;
        touch.touch.x = up.x;
        touch.touch.y = up.y;
        touch_press::PressAtTouchEnd(&touch);
    };
    lift(centre, CNPOINT(centre.x, centre.y + 300));
    EXPECT_EQ(screen.nGetSubCmdMenu(), -1);
    lift(centre, centre);
    EXPECT_EQ(screen.nGetSubCmdMenu(), 2);
    EXPECT_EQ(screen.IsShowSubCmdBtn(), 1);
    // The open menu takes the focus to its first command.
    EXPECT_EQ(g_WindowSystem.pGetFocusView(), screen.pcGetButton(17));
    g_WindowSystem.SetFocusView(nullptr, 1);
    g_WindowSystem.SetModalView(nullptr);
    screen.bRemoveFromManager();
    screen.Destroy();
    g_SystemManager.Term();
}

// A refused sortie changes nothing and shows nothing; the tabs switch by push.
TEST_F(TacMainInputTest, ARefusedSortieDoesNothing)
{
    CTacDomainCity screen;
    ASSERT_TRUE(screen.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
    screen.SetActive(1);
    g_StandInJournal.Clear();
    SEventRecord push = Event(SEventRecord::kTypePush, 17);
    screen.EventHandle(push);
    EXPECT_EQ(g_StandInJournal.nFind("CTacMainBase::SetUIVisible"), -1);
    EXPECT_EQ(screen.isLeave(), 0);
    // A movement the controller allows runs its dialog between the hidden and shown panels.
    for (int32_t tab : {2, 1, 1}) {
        SEventRecord tabPush = Event(SEventRecord::kTypePush, tab);
        screen.EventHandle(tabPush);
        EXPECT_EQ(screen.nGetInfoTab(), tab);
        EXPECT_EQ(pGetGame()->nGetStrategyInfoTab(), tab);
    }
}

// With the marker mode on, focus on markers moves the marker cursor; index 40 or a lost focus hides it.
TEST_F(TacMainInputTest, MarkerCursorFollowsTheFocus)
{
    CTacDomainCity screen;
    ASSERT_TRUE(screen.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
    screen.SetActive(1);
    screen.SetUIVisible(1, 1, 1, 1, 1);
    screen.SetInfoTab(CTacMainBase::CITYINFO_CITY_TECH);
    screen.DrawAll();
    ASSERT_NE(screen.pcGetMarkerCursor(), nullptr);
    ASSERT_TRUE(screen.pcGetMarker(0)->isVisible());
    screen.on_rd_up(nullptr);
    ASSERT_EQ(screen.isMarkerCursor(), 1);
    const CREGION panel = screen.rgCalcPut(CTacMainBase::PANEL_CITY);
    struct SCase {
        int32_t nIndex;
        bool bShown;
        int32_t nX, nY;
    };
    const SCase cases[] = {{31, true, 8 - 2, 269 - 2}, {34, true, 92 - 2, 299 - 2}, {39, true, 8 - 2, 389 - 2},
                           {40, false, 0, 0}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nIndex);
        SEventRecord focus = Event(SEventRecord::kTypeFocus, c.nIndex);
        screen.EventHandle(focus);
        EXPECT_EQ(screen.pcGetMarkerCursor()->isVisible(), c.bShown);
        if (c.bShown) {
            EXPECT_EQ(screen.pcGetMarkerCursor()->rcGetArea().x, panel.x + c.nX);
            EXPECT_EQ(screen.pcGetMarkerCursor()->rcGetArea().y, panel.y + c.nY);
        }
    }
    SEventRecord focus = Event(SEventRecord::kTypeFocus, 33);
    screen.EventHandle(focus);
    SEventRecord lost = Event(SEventRecord::kTypeKillFocus, 33);
    screen.EventHandle(lost);
    EXPECT_FALSE(screen.pcGetMarkerCursor()->isVisible());
    // The cancel button again leaves the marker mode for the main command.
    screen.on_rd_up(nullptr);
    EXPECT_EQ(screen.isMarkerCursor(), 0);
    EXPECT_EQ(g_WindowSystem.pGetFocusView(), screen.pcGetButton(screen.nGetMainCmdFocus()));
}

// A running plan: question 10232; no keeps it, yes ends it; the focus goes back in both cases.
TEST_F(TacMainInputTest, CancellingARunningPlanAsksFirst)
{
    CForce* force = pcForce(kForce);
    g_GameData.cGetHisakuElement()->Bind();
    g_GameData.cGetHisakuElement()->SetLoadedCount(60);
    g_GameData.cGetHisakuElement()->pGetRecord(0)->aby[SHisakuSaveData::kName.uiOffset] = 'A';
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        force->SetHisakuActive(static_cast<EHisaku>(0));
        force->SetHisakuCounter(4);
        CTacDomainCity screen;
        ASSERT_TRUE(screen.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
        screen.SetActive(1);
        yes_no_script::Clear();
        yes_no_script::PushAnswer(yes);
        SEventRecord push = Event(SEventRecord::kTypePush, 15);
        screen.EventHandle(push);
        ASSERT_EQ(yes_no_script::uiGetQuestionCount(), 1u);
        EXPECT_EQ(yes_no_script::pGetQuestion(0)->message.nMessage, 10232);
        EXPECT_EQ(force->nGetHisakuCounter() > 0, !yes);
        EXPECT_EQ(g_WindowSystem.pGetFocusView(), screen.pcGetButton(screen.nGetMainCmdFocus()));
    }
}

// ---- turn controls ----

// Stepping through the player's cities: wrapping at 39, -1 for a single city, and from a city outside
// his districts the first of his cities counting up (next) or down (previous), whichever city it is.
TEST_F(TacMainInputTest, CityStepping)
{
    CTacDomainCity screen;
    AddCity(39, kDistrict);
    AddCity(0, kDistrict);
    Rebuild();
    EXPECT_EQ(screen.GetNextUserDistrictCityID(static_cast<ECity>(39)), 0);
    EXPECT_EQ(screen.GetPreUserDistrictCityID(static_cast<ECity>(0)), 39);
    EXPECT_EQ(screen.GetNextUserDistrictCityID(static_cast<ECity>(0)), kCity);
    EXPECT_EQ(screen.GetPreUserDistrictCityID(static_cast<ECity>(kCity)), 0);
    // The player's only city.
    AddCity(39, -1);
    AddCity(0, -1);
    Rebuild();
    EXPECT_EQ(screen.GetNextUserDistrictCityID(static_cast<ECity>(kCity)), -1);
    EXPECT_EQ(screen.GetPreUserDistrictCityID(static_cast<ECity>(kCity)), -1);
    // From city 20 of another force, with the player's only city anywhere of the 40.
    constexpr int32_t kOther = 20;
    AddRealm(1, 1, kOther, 11);
    for (int32_t own = 0; own < 40; ++own) {
        if (own == kOther) {
            continue;
        }
        SCOPED_TRACE(own);
        for (int32_t c = 0; c < 40; ++c) {
            if (c != kOther) {
                AddCity(c, c == own ? kDistrict : -1);
            }
        }
        Rebuild();
        EXPECT_EQ(screen.GetNextUserDistrictCityID(static_cast<ECity>(kOther)), own);
        EXPECT_EQ(screen.GetPreUserDistrictCityID(static_cast<ECity>(kOther)), own);
    }
}

// The stick's scaled axes truncate: below 1 / 10.14 nothing moves.
TEST_F(TacMainInputTest, StickDeadZone)
{
    struct SCase {
        float fX, fY;
        CNPOINT step;
    };
    const SCase cases[] = {{0.0f, 0.0f, CNPOINT(0, 0)},     {0.098f, -0.098f, CNPOINT(0, 0)},
                           {0.1f, 0.0f, CNPOINT(1, 0)},      {-0.2f, 0.5f, CNPOINT(-2, 5)},
                           {1.0f, -1.0f, CNPOINT(10, -10)}};
    for (const SCase& c : cases) {
        EXPECT_EQ(CTacMainBase::ptStickStep(c.fX, c.fY), c.step) << c.fX << ", " << c.fY;
    }
}

// The information tabs cycle with r3 (0, 1, 2, 0) and l3 (0, 2, 1, 0); not in the marker mode.
TEST_F(TacMainInputTest, InformationTabsCycle)
{
    CTacDomainCity screen;
    ASSERT_TRUE(screen.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
    screen.SetActive(1);
    screen.SetUIVisible(1, 1, 1, 1, 1);
    std::vector<int32_t> right;
    std::vector<int32_t> left;
    for (int32_t i = 0; i < 3; ++i) {
        screen.on_r3_up(nullptr);
        right.push_back(screen.nGetInfoTab());
    }
    for (int32_t i = 0; i < 3; ++i) {
        screen.on_l3_up(nullptr);
        left.push_back(screen.nGetInfoTab());
    }
    EXPECT_EQ(right, (std::vector<int32_t>{1, 2, 0}));
    EXPECT_EQ(left, (std::vector<int32_t>{2, 1, 0}));
    EXPECT_EQ(pGetGame()->nGetStrategyInfoTab(), 0);
}

// Three idle cities, none the ruler's: question 10281 naming the lowest and the count; one idle city
// 10282; none 10283 naming the ruler's city. The answer ends the turn or not.
TEST_F(TacMainInputTest, TheTurnEndQuestionNamesIdleCities)
{
    struct SCase {
        std::vector<int32_t> idle;
        uint32_t uiMessage;
        int32_t nNamed;
        int32_t nCount;
    };
    const SCase cases[] = {
        {{12, 8, 30}, 10281, 8, 3},
        {{9}, 10282, 9, 0},
        {{}, 10283, kCity, 0},
    };
    int32_t officer = 100;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.uiMessage);
        for (int32_t city : {8, 9, 12, 30}) {
            AddCity(city, -1);
        }
        for (int32_t city : c.idle) {
            AddIdleCity(city, kDistrict, officer++);
        }
        Rebuild();
        CTacDomainCity screen;
        ASSERT_TRUE(screen.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
        ClearCreatedMessages();
        yes_no_script::Clear();
        yes_no_script::PushAnswer(true);
        EXPECT_TRUE(screen.bShinkouConfirm());
        const SCreatedMessage* made = pcLastCreated(c.uiMessage);
        ASSERT_NE(made, nullptr);
        const CObject* named = made->args.pGetBase(OBJECT_KIND_CITY, 0);
        ASSERT_NE(named, nullptr);
        EXPECT_EQ(static_cast<const CCity*>(named)->eGetNumber(), c.nNamed);
        if (c.nCount > 0) {
            EXPECT_EQ(made->args.GetNumber(0), c.nCount);
        }
        yes_no_script::PushAnswer(false);
        EXPECT_FALSE(screen.bShinkouConfirm());
    }
}

// The decide button ends the turn after a yes; refused outside the player's turn, while inactive and
// in modes 1-3.
TEST_F(TacMainInputTest, DecideEndsTheTurnAfterTheQuestion)
{
    struct SCase {
        int32_t nUserTurn, nActive, nMode;
        bool bAnswer;
        bool bLeave;
    };
    const SCase cases[] = {{1, 1, 0, true, true},  {1, 1, 0, false, false}, {0, 1, 0, true, false},
                           {1, 0, 0, true, false}, {1, 1, 2, true, false},  {1, 1, 4, true, true}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.nUserTurn) + std::to_string(c.nActive) + std::to_string(c.nMode));
        CForceMap screen;
        ASSERT_TRUE(screen.Create(static_cast<ECity>(kCity), c.nUserTurn, m_Heap.pGet()));
        screen.SetActive(c.nActive);
        screen.SetMode(c.nMode);
        yes_no_script::Clear();
        yes_no_script::PushAnswer(c.bAnswer);
        screen.on_ru_up(nullptr);
        EXPECT_EQ(screen.isLeave() != 0, c.bLeave);
        EXPECT_EQ(screen.isProceedTurn() != 0, c.bLeave);
    }
}

// ---- the functions menu's results ----

TEST_F(TacMainInputTest, FunctionsMenuResults)
{
    struct SCase {
        int32_t nResult;
        int32_t bLeave, bProceed, bSystem, nSystem;
        int32_t nGameEnd;
    };
    const SCase cases[] = {
        {-1, 0, 0, 0, 0, CGame::kGameEndNone}, {0, 0, 0, 0, 0, CGame::kGameEndNone},
        {1, 1, 1, 0, 0, CGame::kGameEndLoad},  {2, 1, 1, 0, 0, CGame::kGameEndOver},
        {3, 1, 1, 0, 0, CGame::kGameEndNone},  {4, 1, 0, 1, 0, CGame::kGameEndNone},
        {5, 1, 0, 1, 1, CGame::kGameEndNone},  {6, 1, 0, 1, 2, CGame::kGameEndNone},
        {7, 0, 0, 0, 0, CGame::kGameEndNone},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nResult);
        SetUp();
        CForceMap screen;
        ASSERT_TRUE(screen.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
        pGetGame()->ClearGameEndState();
        g_StandInJournal.Clear();
        screen.ReflectFunctionsResult(c.nResult);
        // A load stops the music at once.
        EXPECT_EQ(g_StandInJournal.uiCountOf("sndmgrStopBGM"), c.nResult == 1 ? 1u : 0u);
        EXPECT_EQ(g_StandInJournal.uiCountOf("sndmgrFadeOutBGM"), 0u);
        EXPECT_EQ(screen.isLeave(), c.bLeave);
        EXPECT_EQ(screen.isProceedTurn(), c.bProceed);
        EXPECT_EQ(screen.isSystemRequest(), c.bSystem);
        EXPECT_EQ(screen.nGetSystemRequest(), c.nSystem);
        EXPECT_EQ(pGetGame()->nGetGameEndState(), c.nGameEnd);
        if (c.bSystem != 0) {
            EXPECT_EQ(screen.eGetRequestCity(), kCity);
        }
        EXPECT_EQ(isZeroNinMode(), c.nResult == 3);
        pGetGame()->ClearGameEndState();
        SetZeroNinMode(false);
    }
}

// Handing the game over from the menu makes the same data changes as the headless runs' hand-over.
TEST_F(TacMainInputTest, TheMenusHandOverIsTheHeadlessOne)
{
    constexpr int32_t kSecondDistrict = 3;
    AddDistrict(kSecondDistrict, kForce, 30);
    AddCity(9, kSecondDistrict);
    Officer(30, kSecondDistrict, 9);
    Rebuild();
    const auto snapshot = [] {
        std::vector<int32_t> state;
        state.push_back(pcForce(kForce)->IsPlayers() ? 1 : 0);
        state.push_back(isZeroNinMode() ? 1 : 0);
        state.push_back(static_cast<int32_t>(g_GameData.pGetGameBlock()->uiGet<SGameBlock::kGameFlags>()));
        for (int32_t c = 0; c < 40; ++c) {
            state.push_back(pcCity(c)->eGetDistrict());
        }
        return state;
    };
    ASSERT_TRUE(bTacHandGameToComputer());
    const std::vector<int32_t> headless = snapshot();
    SetZeroNinMode(false);
    SetUp();
    AddDistrict(kSecondDistrict, kForce, 30);
    AddCity(9, kSecondDistrict);
    Officer(30, kSecondDistrict, 9);
    Rebuild();
    CForceMap screen;
    ASSERT_TRUE(screen.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
    screen.ReflectFunctionsResult(CTacKinouWin::RET_DEMO_PLAY);
    EXPECT_EQ(snapshot(), headless);
    EXPECT_EQ(headless[0], 0);
    EXPECT_EQ(headless[1], 1);
    EXPECT_NE(headless[2] & static_cast<int32_t>(SGameBlock::kGameFlagNoCount), 0);
    EXPECT_EQ(pcCity(9)->eGetDistrict(), kDistrict);
    // A second hand-over in the no-player mode changes nothing.
    screen.ClearRequest();
    screen.ReflectFunctionsResult(CTacKinouWin::RET_DEMO_PLAY);
    EXPECT_EQ(screen.isLeave(), 0);
}

// ---- the functions menu ----

// The saved narration is cut at a whole character: a double-byte character across byte 127 is dropped.
TEST_F(TacMainInputTest, SavedNarrationIsCutAtACharacter)
{
    std::string text(126, 'a');
    text += "\x82\xa0\x82\xa0";  // a double-byte character at bytes 126-127, another after
    char saved[CTacKinouWin::kTextSize] = {};
    CTacKinouWin::CopySavedText(saved, text.c_str());
    EXPECT_EQ(std::string(saved), std::string(126, 'a'));
    std::string even(125, 'b');
    even += "\x82\xa0\x82\xa0";
    CTacKinouWin::CopySavedText(saved, even.c_str());
    EXPECT_EQ(std::string(saved), std::string(125, 'b') + "\x82\xa0");
    CTacKinouWin::CopySavedText(saved, nullptr);
    EXPECT_EQ(std::string(saved), "");
}

// The officer directory leaves out 750-785 and the ancients 1232-1259 and 1297-1299; the record of
// plans leaves out plans of kind 3.
TEST_F(TacMainInputTest, DirectoryRanges)
{
    for (int32_t p : {760, 1250, 1200, 1280, 1298, 850}) {
        Person(p);
    }
    Rebuild();
    EPerson officers[CTacKinouSubWin_Record::kDirectoryMax] = {};
    const int32_t count = CTacKinouSubWin_Record::nGatherDirectory(officers);
    const std::vector<EPerson> listed(officers, officers + count);
    const auto has = [&](int32_t p) {
        for (EPerson e : listed) {
            if (e == p) {
                return true;
            }
        }
        return false;
    };
    EXPECT_FALSE(has(760));
    EXPECT_FALSE(has(1250));
    EXPECT_FALSE(has(1298));
    EXPECT_TRUE(has(1200));
    EXPECT_TRUE(has(1280));
    EXPECT_TRUE(has(850));
    EXPECT_TRUE(has(kSovereign));
}

// The records window's officer directory opens its list on the officer dictionary's tabs (with none it
// drew its lines without columns).
TEST_F(TacMainInputTest, TheDirectoryListOpensOnTheDictionaryTabs)
{
    Rebuild();
    list_ctrl_script::Clear();
    list_ctrl_script::PushChoice(-1);
    STacKinouWinParam param;
    param.pAllocator = m_Heap.pGet();
    CTacKinouSubWin_Record record;
    record.Initialize(param);
    record.ClickBtn_BushouDirectory();
    ASSERT_EQ(list_ctrl_script::uiGetOpenCount(), 1u);
    const list_ctrl_script::SOpenCall call = *list_ctrl_script::pGetOpenCall(0);
    list_ctrl_script::Stop();
    EXPECT_EQ(call.eKind, static_cast<EDataKind>(78));
    EXPECT_EQ(call.pcTabs, SParamPerson::pGetTabSet(15));
}

// The functions menu's records window: its plan record opens on the plan record set (with none its
// lines had no columns). The frames open the records, push the plan record, look at the list and
// cancel it, then close the records and the menu.
const LIST_TAB_PARAM* s_pcShownTabs = nullptr;
int32_t s_nListFrames = 0;
bool s_bRecordPushed = false;
bool s_bRecordsOpened = false;
int32_t RecordsFrame()
{
    CView* modal = g_WindowSystem.pGetModalView();
    if (const auto* list = dynamic_cast<const CListBase*>(modal)) {
        s_pcShownTabs = list->pGetData()->m_pTabs;
        CInpEvent::s_bCancel = 1;
    } else if (auto* records = dynamic_cast<CTacKinouSubWin_Record*>(modal)) {
        if (!s_bRecordPushed) {
            s_bRecordPushed = true;
            SEventRecord push{};
            push.nType = SEventRecord::kTypePush;
            push.uiId = records->pcGetButton(1)->uiGetId();
            records->EventHandle(push);
        } else {
            records->on_rd_up(nullptr);
        }
    } else if (auto* menu = dynamic_cast<CTacKinouWin*>(modal)) {
        if (!s_bRecordsOpened) {
            s_bRecordsOpened = true;
            menu->RunEntry(CTacKinouWin::ENTRY_RECORDS);
        } else {
            menu->on_rd_up(nullptr);
        }
    }
    return ++s_nListFrames > 200 ? 1 : 0;
}

TEST_F(TacMainInputTest, ThePlanRecordOpensOnTheRecordSet)
{
    g_GameData.cGetHisakuElement()->pGetRecord(0)->aby[SHisakuSaveData::kName.uiOffset] = 'A';
    STacKinouWinParam param;
    param.pAllocator = m_Heap.pGet();
    param.bOwnerActive = 1;
    s_pcShownTabs = nullptr;
    s_nListFrames = 0;
    s_bRecordPushed = false;
    s_bRecordsOpened = false;
    CInpEvent::SetFrame(&RecordsFrame);
    CTacKinouWin menu;
    menu.Initialize(param);
    EXPECT_EQ(menu.DoModal(), CTacKinouWin::RET_CANCEL);
    CInpEvent::SetFrame(nullptr);
    EXPECT_LT(s_nListFrames, 200);
    EXPECT_TRUE(s_bRecordPushed);
    ASSERT_NE(s_pcShownTabs, nullptr);
    EXPECT_EQ(s_pcShownTabs, SParamHisaku::pGetTabSet(SParamHisaku::kTabSetRecord));
}

// The foreign-information command shows the foreign force staying in the city as a detail whose run
// lists its rows on the foreign forces' state set, so that the list the pane goes back to has columns.
TEST_F(TacMainInputTest, TheStayingForeignForceOpensOnTheStateSet)
{
    constexpr int32_t kForeignForce = 2;
    constexpr int32_t kForeignDistrict = 3;
    g_GameData.cGetForeignerForceElement()->Bind();
    g_GameData.cGetForeignerDistrictElement()->Bind();
    CForeignerGunzeiElement* armies = g_GameData.cGetForeignerGunzeiElement();
    armies->Bind();
    for (uint32_t g = 0; g < 6; ++g) {
        armies->pGetRecord(g)->Set<SForeignerGunzeiSaveData::kLeader>(-1);
        armies->pGetRecord(g)->Set<SForeignerGunzeiSaveData::kCity>(-1);
    }
    AddForeignerForce(kForeignForce, kForeignDistrict, 0, 900);
    SForeignerGunzeiSaveData* army = armies->pGetRecord(4);
    army->Set<SForeignerGunzeiSaveData::kLeader>(900);
    army->Set<SForeignerGunzeiSaveData::kCity>(kCity);
    army->Set<SForeignerGunzeiSaveData::kForeignerDistrict>(kForeignDistrict);
    Rebuild();
    ASSERT_NE(pcCity(kCity)->pcGetStayForeignerForce(), nullptr);
    static const LIST_TAB_PARAM* s_pcTabs;
    static int32_t s_nCalls;
    s_pcTabs = nullptr;
    s_nCalls = 0;
    list_run_log::SetDetailAnswer([](const list_run_log::SListCall& call, int32_t* result) {
        ++s_nCalls;
        s_pcTabs = call.pTabs;
        EXPECT_EQ(call.eKind, kListDataForeignerForce);
        EXPECT_EQ(call.uiCount, 1u);
        CListManager::bSetListCtrlCmd(LISTCMD_CANCEL);
        *result = -1;
        return true;
    });
    CTacDomainCity screen;
    ASSERT_TRUE(screen.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
    screen.ForeignerJouhouSubCmd(static_cast<ECity>(kCity));
    list_run_log::SetDetailAnswer(nullptr);
    EXPECT_EQ(s_nCalls, 1);
    EXPECT_EQ(s_pcTabs, SParamForeignerForce::pGetTabSet(SParamForeignerForce::kTabSetState));
    EXPECT_EQ(SParamForeignerForce::pcForce, quorfunc::pGetUserForce());
}

// In the no-player mode save, load, practice and demo play are refused; the start menu's question is
// asked outside the mode, which comes back on a no.
TEST_F(TacMainInputTest, TheMenusGuardedEntries)
{
    for (const bool zeroNin : {false, true}) {
        SCOPED_TRACE(zeroNin);
        SetZeroNinMode(zeroNin);
        STacKinouWinParam param;
        param.pAllocator = m_Heap.pGet();
        param.bOwnerActive = 1;
        CTacKinouWin menu;
        menu.Initialize(param);
        menu.Open();
        for (int32_t entry = 0; entry < CTacKinouWin::ENTRY_NUM; ++entry) {
            const bool guarded = entry == CTacKinouWin::ENTRY_SAVE || entry == CTacKinouWin::ENTRY_LOAD ||
                                 entry == CTacKinouWin::ENTRY_TRAINING || entry == CTacKinouWin::ENTRY_DEMO_PLAY;
            ASSERT_NE(menu.pcGetButton(entry), nullptr);
            EXPECT_EQ(menu.pcGetButton(entry)->isPushable(), !(guarded && zeroNin)) << entry;
        }
        // Demo play refuses inside its action too.
        yes_no_script::Clear();
        yes_no_script::PushAnswer(true);
        menu.RunEntry(CTacKinouWin::ENTRY_DEMO_PLAY);
        EXPECT_EQ(menu.eGetRet(), zeroNin ? CTacKinouWin::RET_NONE : CTacKinouWin::RET_DEMO_PLAY);
        // The start menu answered no: the mode as it was.
        yes_no_script::Clear();
        yes_no_script::PushAnswer(false);
        menu.RunEntry(CTacKinouWin::ENTRY_START_MENU);
        EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 1u);
        EXPECT_EQ(isZeroNinMode(), zeroNin);
        menu.Close();
    }
    EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), 0u);
}

// Load, though not pushable in the no-player mode, does not refuse inside its action: the load dialog
// opens (here cancelled at once) and the menu stays without a result.
bool s_bLoadDialogSeen = false;

int32_t CancelLoadFrame()
{
    s_bLoadDialogSeen = s_bLoadDialogSeen || dynamic_cast<CSavedataLoadDlg*>(g_WindowSystem.pGetModalView()) != nullptr;
    CInpEvent::s_bCancel = 1;
    return 0;
}

TEST_F(TacMainInputTest, TheLoadEntryIsNotGuardedInsideItsAction)
{
    SetZeroNinMode(true);
    STacKinouWinParam param;
    param.pAllocator = m_Heap.pGet();
    param.bOwnerActive = 1;
    CTacKinouWin menu;
    menu.Initialize(param);
    menu.Open();
    EXPECT_FALSE(menu.pcGetButton(CTacKinouWin::ENTRY_LOAD)->isPushable());
    s_bLoadDialogSeen = false;
    CInpEvent::SetFrame(&CancelLoadFrame);
    menu.RunEntry(CTacKinouWin::ENTRY_LOAD);
    CInpEvent::SetFrame(nullptr);
    EXPECT_TRUE(s_bLoadDialogSeen);
    EXPECT_EQ(menu.eGetRet(), CTacKinouWin::RET_NONE);
    menu.Close();
    SetZeroNinMode(false);
    EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), 0u);
}

// The settings entry opens the configuration in its in-game mode over the menu.
CWindow* s_pConfigParent = nullptr;
int32_t s_nConfigMode = -1;

TEST_F(TacMainInputTest, TheSettingsOpenOverTheMenu)
{
    tac_kinou::SetConfigRunner([](ovra::IMemoryAllocator*, int32_t mode, CWindow* parent) {
        s_nConfigMode = mode;
        s_pConfigParent = parent;
    });
    STacKinouWinParam param;
    param.pAllocator = m_Heap.pGet();
    CTacKinouWin menu;
    menu.Initialize(param);
    menu.Open();
    menu.RunEntry(CTacKinouWin::ENTRY_SETTINGS);
    EXPECT_EQ(s_pConfigParent, &menu);
    EXPECT_EQ(s_nConfigMode, 1);
    menu.Close();
    tac_kinou::SetConfigRunner(nullptr);
}

// The practice window inside the menu: cancelled it leaves the menu open, "mastery" ends the menu with
// result 6.
int32_t s_nPracticeFrame = 0;
bool s_bPracticeCancel = false;

int32_t PracticeFrame()
{
    ++s_nPracticeFrame;
    CView* modal = g_WindowSystem.pGetModalView();
    if (auto* training = dynamic_cast<CTacKinouSubWin_Training*>(modal)) {
        if (s_bPracticeCancel) {
            training->on_rd_up(nullptr);
        } else {
            SEventRecord push{};
            push.nType = SEventRecord::kTypePush;
            push.uiId = training->pcGetButton(CTacKinouSubWin_Training::RET_MASTER)->uiGetId();
            training->EventHandle(push);
        }
    } else if (auto* menu = dynamic_cast<CTacKinouWin*>(modal)) {
        if (s_nPracticeFrame == 1) {
            menu->RunEntry(CTacKinouWin::ENTRY_TRAINING);
        } else {
            menu->on_rd_up(nullptr);
        }
    }
    return s_nPracticeFrame > 20 ? 1 : 0;
}

TEST_F(TacMainInputTest, PracticeLevelsEndTheMenu)
{
    struct SCase {
        bool bCancel;
        CTacKinouWin::E_RET eRet;
    };
    for (const SCase& c : {SCase{true, CTacKinouWin::RET_CANCEL}, SCase{false, CTacKinouWin::RET_TRAINING_MASTER}}) {
        SCOPED_TRACE(c.bCancel);
        s_nPracticeFrame = 0;
        s_bPracticeCancel = c.bCancel;
        CInpEvent::SetFrame(&PracticeFrame);
        STacKinouWinParam param;
        param.pAllocator = m_Heap.pGet();
        param.bOwnerActive = 1;
        CTacKinouWin menu;
        menu.Initialize(param);
        EXPECT_EQ(menu.DoModal(), c.eRet);
        CInpEvent::SetFrame(nullptr);
        EXPECT_LT(s_nPracticeFrame, 20);
    }
    EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), 0u);
}

// ---- the information commands ----

int32_t s_nCancelFrames = 0;

int32_t CancelFrame()
{
    ++s_nCancelFrames;
    CInpEvent::s_bCancel = 1;
    return s_nCancelFrames > 200 ? 1 : 0;
}

// A plan list: its tab set, and how many of its rows stand after one they should precede by the
// names' column (the plans' display order); cancelled.
struct SPlansSeen {
    static inline int32_t s_nCalls = 0;
    static inline const LIST_TAB_PARAM* s_pcTabs = nullptr;
    static inline int32_t s_nOutOfOrder = 0;
    static inline uint32_t s_uiRows = 0;
    static bool bAnswer(const list_run_log::SListCall& call, int32_t* result) {
        ++s_nCalls;
        s_uiRows = call.uiCount;
        s_pcTabs = call.pTabs;
        const PFN_LIST_COMPARE ascending = SParamHisaku::GetListParam(0)->pfnCompare;
        for (uint32_t i = 1; i < call.uiCount; ++i) {
            s_nOutOfOrder += ascending(&call.pRows[i - 1], &call.pRows[i]) > 0 ? 1 : 0;
        }
        *result = -1;
        return true;
    }
};

// Each information command of one city hides the panels while its list, map or window runs and shows
// them again; research refused and a turn end answered no change nothing; the display settings open
// the configuration in its in-game mode.
TEST_F(TacMainInputTest, InformationCommandsHideThePanelsMeanwhile)
{
    CTacDomainCity screen;
    ASSERT_TRUE(screen.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
    s_nCancelFrames = 0;
    CInpEvent::SetFrame(&CancelFrame);
    const ECity city = static_cast<ECity>(kCity);
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"city technology", [&] { screen.CityTechJouhouSubCmd(city); }},
        {"officers", [&] { screen.BushouJouhouSubCmd(city); }},
        {"foreign force", [&] { screen.ForeignerJouhouSubCmd(city); }},
        {"battle field", [&] { screen.BattleFieldJouhouSubCmd(city); }},
        {"plans", [&] { screen.ForceHisakuJouhouSubCmd(city); }},
        {"plan state", [&] { screen.HisakuJoutaiSubCmd(); }},
    };
    for (const auto& [name, run] : commands) {
        SCOPED_TRACE(name);
        g_StandInJournal.Clear();
        run();
        std::vector<int32_t> shown;
        for (uint32_t i = 0; i < g_StandInJournal.uiGetCount(); ++i) {
            const auto* call = g_StandInJournal.pGetCall(i);
            if (std::string(call->pszName) == "CTacMainBase::SetUIVisible") {
                shown.push_back(call->anArg[0]);
            }
        }
        ASSERT_GE(shown.size(), 2u);
        EXPECT_EQ(shown.front(), 10);
        EXPECT_EQ(shown.back(), 11111);
    }
    CInpEvent::SetFrame(nullptr);
    EXPECT_LT(s_nCancelFrames, 200);
    // The city's officers open on the command set with the city officers' related tab first.
    list_ctrl_script::Clear();
    screen.BushouJouhouSubCmd(city);
    const list_ctrl_script::SOpenCall* officers = list_ctrl_script::pGetOpenCall(0);
    ASSERT_NE(officers, nullptr);
    EXPECT_EQ(officers->pcTabs, SParamPerson::pGetTabSet(SParamPerson::kTabSetCommand));
    EXPECT_EQ(officers->pcTabs[0].pnColumns,
              SParamPerson::pcGetRelatedTab(SParamPerson::kRelatedTabCityOfficers)->pnColumns);
    list_ctrl_script::Stop();
    SParamPerson::ResetTabSets();
    // The force's plans open on the plan information set, in ascending order of their names' column
    // (the plans' display order).
    const int32_t orders[] = {3, 1, 2};
    for (int32_t h = 0; h < 3; ++h) {
        SHisakuSaveData* plan = g_GameData.cGetHisakuElement()->pGetRecord(h);
        plan->aby[SHisakuSaveData::kName.uiOffset] = 'A';
        plan->Set<SHisakuSaveData::kDispOrder>(orders[h]);
    }
    list_run_log::SetListAnswer(&SPlansSeen::bAnswer);
    screen.ForceHisakuJouhouSubCmd(city);
    list_run_log::SetListAnswer(nullptr);
    EXPECT_EQ(SPlansSeen::s_nCalls, 1);
    EXPECT_EQ(SPlansSeen::s_pcTabs, SParamHisaku::pGetTabSet(SParamHisaku::kTabSetInfo));
    EXPECT_GT(SPlansSeen::s_uiRows, 1u);
    EXPECT_EQ(SPlansSeen::s_nOutOfOrder, 0);
    // The display settings.
    g_StandInJournal.Clear();
    EXPECT_EQ(screen.DispSetting(), 0);
    const int32_t config = g_StandInJournal.nFind("CStartupConfigurationDlg::DoModal");
    ASSERT_GE(config, 0);
    EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(config))->anArg[0], 1);
    // The turn end answered no leaves the screen; yes leaves it with the turn over.
    yes_no_script::PushAnswer(false);
    screen.Shinkou();
    EXPECT_EQ(screen.isLeave(), 0);
    yes_no_script::PushAnswer(true);
    screen.Shinkou();
    EXPECT_EQ(screen.isProceedTurn(), 1);
    EXPECT_EQ(screen.isLeave(), 1);
}

}  // namespace
}  // namespace tac_main_input_test
