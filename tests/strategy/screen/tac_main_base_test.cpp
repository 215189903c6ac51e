// The strategy screen base: its creation and tear-down on the city view's and the force map's
// layouts with every part possibly missing, its parts shown by mode, its layout, its panels drawn
// field by field through a recording text area, the secret-plan dial, the tab stored in the settings,
// and with nobody watching the force bar and the marker cursor drawn when first reached.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/game_block.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/stand_in_journal.h"
#include "params/param_force.h"
#include "rules/cmd_ctrl_util.h"
#include "rules/quorfunc.h"
#include "rules/realm_fixture.h"
#include "shell/game_system.h"
#include "strategy/commands/strategy_kensaku_cmd_ctrl.h"
#include "strategy/screen/force_map.h"
#include "strategy/screen/tac_domain_city.h"
#include "strategy/screen/tac_main_base.h"
#include "strategy/screen/picker_parts.h"
#include "shell/zero_nin_mode.h"
#include "support/recording_text.h"
#include "support/own_sprite_state.h"
#include "support/refusing_heap.h"
#include "support/test_heap.h"
#include "text/mes_win.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/marker_view.h"
#include "ui/dialogs/tuto_circle.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/list_run_log.h"
#include "ui/widgets/mouse_cursor_manager.h"
#include "ui/widgets/nar_button.h"

namespace tac_main_base_test {
namespace {

constexpr int32_t kForce = 0;
constexpr int32_t kDistrict = 0;
constexpr int32_t kCity = 5;
constexpr int32_t kSovereign = 10;

class TacMainBaseTest : public realm_test::CRealmTest {
protected:
    void SetUp() override
    {
        realm_test::CRealmTest::SetUp();
        g_GameData.cGetCityTypeElement()->Bind();
        AddRealm(kForce, kDistrict, kCity, kSovereign, true);
        Rebuild();
        pGetGame()->SetStrategyInfoTab(0);
        m_PickerParts.Start();
    }
    void TearDown() override
    {
        m_PickerParts.Stop();
        realm_test::CRealmTest::TearDown();
    }

    CTestHeap m_Heap{16u << 20};
    picker_parts::CPickerParts m_PickerParts;
};

// ---- life ----

TEST_F(TacMainBaseTest, CreateAndDestroyOnBothLayouts)
{
    struct SCase {
        bool bCity;
        int32_t nKind;
        int32_t nFirst;
        int32_t nStripX;
        int32_t nFirstCommandX;  // the first main command's x
        int32_t nButton15X;
    };
    const SCase cases[] = {
        {true, CTacMainBase::kScreenKindCity, 4, 321, 391, 321 + 118},
        {false, CTacMainBase::kScreenKindForceMap, 5, 392, 462, 322 + 118 + 35},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.bCity ? "city view" : "force map");
        CTacMainBase* screen = c.bCity ? static_cast<CTacMainBase*>(new CTacDomainCity()) : new CForceMap();
        ASSERT_TRUE(screen->Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
        EXPECT_EQ(screen->nGetScreenKind(), c.nKind);
        EXPECT_TRUE(screen->isScreenCreated());
        EXPECT_EQ(screen->nGetMainCmdFirst(), c.nFirst);
        EXPECT_EQ(screen->nGetMainCmdFocus(), c.nFirst);
        EXPECT_EQ(screen->rgCalcPut(CTacMainBase::PANEL_COMMAND).x, c.nStripX);
        EXPECT_EQ(screen->pcGetButton(CTacMainBase::kButtonNaisei) != nullptr, c.bCity);
        const CQuorNarButton* first = screen->pcGetButton(c.nFirst);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->rcGetArea().x, c.nFirstCommandX);
        ASSERT_NE(screen->pcGetButton(15), nullptr);
        EXPECT_EQ(screen->pcGetButton(15)->rcGetArea().x, c.nButton15X);
        for (int32_t index = 0; index < CTacMainBase::kButtonNum; ++index) {
            if (const CQuorNarButton* button = screen->pcGetButton(index)) {
                EXPECT_EQ(button->uiGetId(), cmdctrl_util::GetButtonEventID(10060, index)) << index;
            }
        }
        // The markers carry the screen's button ids of indices 31-39, apart from the city view's pins.
        for (int32_t i = 0; i < CTacMainBase::kMarkerNum; ++i) {
            ASSERT_NE(screen->pcGetMarker(i), nullptr);
            EXPECT_EQ(screen->pcGetMarker(i)->uiGetId(), cmdctrl_util::GetButtonEventID(10060, 31 + i));
            EXPECT_EQ(screen->pcGetMarkerBack(i)->uiGetId(), 0u);
        }
        for (int32_t slot = 0; slot < CTacMainBase::kPanelNum; ++slot) {
            ASSERT_NE(screen->pcGetPanelSurface(slot), nullptr);
        }
        EXPECT_EQ(screen->pcGetPanelSurface(CTacMainBase::kSlotCity)->nGetWidth(), 186);
        EXPECT_EQ(screen->pcGetHisakuSurface()->nGetHeight(), 106);
        EXPECT_NE(screen->rGetWorkHeap().GetPoolSize(), 0u);
        // A second Create keeps every part and only retargets.
        CQuorNarButton* before = screen->pcGetButton(6);
        ASSERT_TRUE(screen->Create(static_cast<ECity>(kCity), 0, m_Heap.pGet()));
        EXPECT_EQ(screen->pcGetButton(6), before);
        EXPECT_EQ(screen->isUserTurn(), 0);
        screen->Destroy();
        EXPECT_FALSE(screen->isScreenCreated());
        EXPECT_EQ(screen->pcGetButton(6), nullptr);
        EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), 0u);
        // Created again after Destroy.
        ASSERT_TRUE(screen->Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
        delete screen;
        EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), 0u);
    }
}

// A screen kept and created again, as the settlement's one force map is month after month: each
// Close and Destroy takes every child view off it (the tab group too, which Close leaves to
// Destroy), so the next opening walks no freed view.
TEST_F(TacMainBaseTest, ADestroyedScreenKeepsNoChildViewForItsNextOpening)
{
    for (const bool city : {true, false}) {
        SCOPED_TRACE(city ? "city view" : "force map");
        std::unique_ptr<CTacMainBase> screen(city ? static_cast<CTacMainBase*>(new CTacDomainCity()) : new CForceMap());
        for (int32_t month = 0; month < 2; ++month) {
            SCOPED_TRACE(month);
            ASSERT_TRUE(screen->Create(static_cast<ECity>(kCity), 0, m_Heap.pGet()));
            screen->Open();
            ASSERT_TRUE(screen->isOpen());
            EXPECT_NE(screen->pcGetFirstChild(), nullptr);
            screen->Close();
            screen->Destroy();
            EXPECT_EQ(screen->pcGetFirstChild(), nullptr);
            EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), 0u);
        }
    }
}

// Every part may be missing: whichever block is refused, the screen is made (but for the work heap,
// which fails it), shown, updated and torn down without leaving a block behind.
TEST_F(TacMainBaseTest, EveryPartMayBeMissing)
{
    uint32_t blocks = 0;
    {
        CRefusingHeap counting(*m_Heap.pGet());
        CForceMap screen;
        ASSERT_TRUE(screen.Create(static_cast<ECity>(kCity), 1, &counting));
        blocks = counting.uiGetAsked();
    }
    ASSERT_GT(blocks, 40u);
    for (const bool city : {true, false}) {
        for (uint32_t n = 1; n <= blocks; ++n) {
            SCOPED_TRACE(n);
            CRefusingHeap failing(*m_Heap.pGet());
            failing.m_uiRefuseAt = n;
            CTacMainBase* screen = city ? static_cast<CTacMainBase*>(new CTacDomainCity()) : new CForceMap();
            const bool made = screen->Create(static_cast<ECity>(kCity), 1, &failing);
            EXPECT_EQ(made, n != 1);
            if (made) {
                screen->ReflectMode();
                screen->SetUIVisible(1, 1, 1, 1, 1);
                screen->UpdateUI();
                screen->DrawAll();
                screen->bAddToManager();
                screen->bRemoveFromManager();
            }
            screen->Destroy();
            delete screen;
            EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), 0u);
        }
    }
}

TEST_F(TacMainBaseTest, AStoredTabOfThreeOrMoreIsTabZero)
{
    for (const int32_t stored : {0, 2, 3, 7}) {
        SCOPED_TRACE(stored);
        pGetGame()->SetStrategyInfoTab(stored);
        CForceMap screen;
        ASSERT_TRUE(screen.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
        const int32_t expected = stored < 3 ? stored : 0;
        EXPECT_EQ(screen.nGetInfoTab(), expected);
        EXPECT_EQ(pGetGame()->nGetStrategyInfoTab(), expected);
    }
}

// ---- visibility ----

TEST_F(TacMainBaseTest, PartsShownByGroupAndMode)
{
    CTacDomainCity screen;
    ASSERT_TRUE(screen.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
    const auto visible = [](const CQuorSprite* sprite) { return sprite != nullptr && sprite->isVisible(); };
    struct SCase {
        int32_t anFlags[5];
        bool bForceBar, bCity, bCommands, bHisaku, bTabs;
    };
    const SCase cases[] = {
        {{1, 1, 1, 1, 1}, true, true, true, true, true},
        {{1, 0, 0, 0, 0}, true, false, false, false, false},
        {{0, 0, 0, 1, 0}, false, false, false, false, false},
        {{0, 1, 0, 0, 1}, false, true, true, true, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.anFlags[0] * 10000 + c.anFlags[1] * 1000 + c.anFlags[2] * 100 + c.anFlags[3] * 10 + c.anFlags[4]);
        screen.SetUIVisible(c.anFlags[0], c.anFlags[1], c.anFlags[2], c.anFlags[3], c.anFlags[4]);
        EXPECT_EQ(visible(screen.pcGetPanelSprite(CTacMainBase::kSlotForceBar)), c.bForceBar);
        EXPECT_EQ(visible(screen.pcGetPanelSprite(CTacMainBase::kSlotCity)), c.bCity);
        EXPECT_EQ(visible(screen.pcGetPanelSprite(CTacMainBase::kSlotCommand)), c.bCommands);
        EXPECT_EQ(visible(screen.pcGetHisakuSprite()), c.bHisaku);
        EXPECT_EQ(screen.pcGetButton(0)->isVisible(), c.bTabs);
        EXPECT_EQ(screen.pcGetButton(4)->isVisible(), c.bCommands);
        EXPECT_FALSE(screen.pcGetButton(20)->isVisible());  // no sub-command menu is open
        EXPECT_EQ(screen.isSubCmdShown(), 0);              // the menus closed leave none shown
        EXPECT_FALSE(visible(screen.pcGetAttentionIcon(0)));
        EXPECT_FALSE(visible(screen.pcGetAttentionIcon(1)));
    }
    // Icon 1 asks the proposal command about the player's district's first city (his force runs no
    // plan, so nobody proposes and the icon stays hidden).
    const CDistrict* district = quorfunc::pGetUserDistrict();
    ASSERT_NE(district, nullptr);
    ASSERT_NE(district->pcGetManagingCity(0), nullptr);
    EXPECT_EQ(g_StrategyKensakuCmdCtrl.rGetParam().eCity, district->pcGetManagingCity(0)->eGetNumber());
    EXPECT_EQ(g_StrategyKensakuCmdCtrl.rGetParam().nNum, 0);
    // Watching (not the player's turn): no commands, whatever is asked.
    ASSERT_TRUE(screen.Create(static_cast<ECity>(kCity), 0, m_Heap.pGet()));
    screen.SetUIVisible(1, 1, 1, 1, 1);
    EXPECT_FALSE(screen.pcGetButton(5)->isVisible());
    EXPECT_FALSE(visible(screen.pcGetPanelSprite(CTacMainBase::kSlotCommand)));
    EXPECT_FALSE(screen.pcGetButton(20)->isVisible());

    // Mode 4 (the free map pointer) shows only the bars, with the pointer cursor; mode 0 the buttons.
    ASSERT_TRUE(screen.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
    screen.SetMode(4);
    screen.ReflectMode();
    EXPECT_TRUE(visible(screen.pcGetPanelSprite(CTacMainBase::kSlotCity)));
    EXPECT_FALSE(screen.pcGetButton(4)->isVisible());
    EXPECT_NE(screen.isMouseCursor(), 0);
    screen.SetMode(0);
    screen.ReflectMode();
    EXPECT_TRUE(screen.pcGetButton(4)->isVisible());
    EXPECT_EQ(screen.isMouseCursor(), 0);
}

// The map's pointer is in use only in the free pointer mode: there the focus follows it and the left
// stick moves it, also when the command loop had shown it before the mode was reflected; in the
// command bar's modes it is hidden and takes no focus.
TEST_F(TacMainBaseTest, TheMapsPointerTakesTheFocusAndTheStickOnlyInTheFreePointerMode)
{
    CMouseCursorManager* cursor = pGetMouseCursorManager();
    ASSERT_TRUE(cursor->Create(m_Heap.pGet()));
    CTacDomainCity screen;
    ASSERT_TRUE(screen.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
    screen.SetActive(1);
    const auto stick = [&screen](float x) {
        EVENT_DATA event = {};
        event.fLStickX = x;
        screen.on_ls_down(&event);
    };
    const struct {
        const char* pcName;
        bool bShownBefore;
        int32_t nMode;
        int32_t nFocusCheck;
        int32_t nStepX;
    } cases[] = {
        {"free pointer", false, 4, 1, 10},
        {"free pointer, shown by the loop first", true, 4, 1, 10},
        {"command bar", false, 0, 0, 0},
        {"command bar, shown by the loop first", true, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pcName);
        cursor->ReleaseMouseCursor();
        cursor->SetFocusCheck(0);
        if (c.bShownBefore) {
            cursor->InitializeMouseCursor(nullptr, nullptr);
        }
        screen.SetMode(c.nMode);
        screen.ReflectMode();
        EXPECT_EQ(cursor->IsFocusCheck(), c.nFocusCheck);
        EXPECT_EQ(g_WindowSystem.isPointerFocusCheck(), c.nFocusCheck != 0);
        const CNPOINT before = cursor->ptGetCursorPos();
        stick(1.0f);
        EXPECT_EQ(cursor->ptGetCursorPos().x - before.x, c.nStepX);
    }
    screen.Destroy();
    cursor->Destroy();
}

// The main commands of another ruler's district: only the secret plans, rewards and corps.
TEST_F(TacMainBaseTest, CommandsOfAnotherDistrictAreNotPushable)
{
    AddRealm(1, 1, 8, 20);
    Rebuild();
    for (const int32_t city : {kCity, 8}) {
        SCOPED_TRACE(city);
        CTacDomainCity screen;
        ASSERT_TRUE(screen.Create(static_cast<ECity>(city), 1, m_Heap.pGet()));
        const bool own = city == kCity;
        for (int32_t index = 4; index <= 10; ++index) {
            const bool always = index == 5 || index == 9 || index == 10;
            EXPECT_EQ(screen.pcGetButton(index)->isPushable(), always || own) << index;
        }
    }
}

TEST_F(TacMainBaseTest, SubCommandBackgroundsGrowBySeventyPerItem)
{
    for (int32_t n = 1; n <= 4; ++n) {
        CNPOINT size;
        CTacMainBase::GetSubCmdBaseSize(size, n);
        EXPECT_EQ(size.x, 70 * n + 10);
        EXPECT_EQ(size.y, 40);
        CSubCmdWin::GetSubCmdBaseSize(size, n);
        EXPECT_EQ(size.x, 8 + 66 * n + 8);
    }
}

// ---- panels ----

class TacMainPanelTest : public TacMainBaseTest {
protected:
    void SetUp() override
    {
        TacMainBaseTest::SetUp();
        m_pSurface = CQuorSurface::pNewFromAllocator(m_Heap.pGet());
        ASSERT_NE(m_pSurface, nullptr);
        ASSERT_TRUE(m_pSurface->bCreateEmptyImage(776, 471, m_Heap.pGet(), ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1));
        ASSERT_TRUE(m_Screen.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
    }
    void TearDown() override
    {
        m_Screen.Destroy();
        m_pSurface->Clear();
        TacMainBaseTest::TearDown();
    }
    CRecordingText CityPanel(int32_t tab)
    {
        CRecordingText text;
        m_Screen.DrawCityInfoInto(m_pSurface, text, static_cast<ECity>(kCity), tab);
        return text;
    }

    CQuorSurface* m_pSurface = nullptr;
    CForceMap m_Screen;
};

TEST_F(TacMainPanelTest, SecurityIsDrawnInItsEscapeColour)
{
    struct SCase {
        int32_t nSecurity;
        int32_t nColour;
    };
    const SCase cases[] = {{1000, 41}, {999, 0}, {500, 0}, {499, 40}, {100, 40}, {99, 33}, {0, 33}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nSecurity);
        EXPECT_EQ(CTacMainBase::nGetSecurityColor(c.nSecurity), c.nColour);
        pcCity(kCity)->SetSecurity(c.nSecurity);
        const CRecordingText text = CityPanel(0);
        const CRecordingText::SLine* line = text.pcAt(53, 353);
        ASSERT_NE(line, nullptr);
        const std::string head = "\x1b[" + std::to_string(c.nColour) + "x" + std::to_string(c.nSecurity) + "\x1b[0x(";
        EXPECT_EQ(line->strText.rfind(head, 0), 0u) << line->strText;
        EXPECT_EQ(line->nLocate, TEXT_LOCATE_RIGHT);
    }
}

TEST_F(TacMainPanelTest, DefenceWarnsBelowFiftyAndADashStandsForNone)
{
    CCity* city = pcCity(kCity);
    // No defence at all (every gate, barrier and camp -1), then one gate of the nominal 800.
    const auto setDefences = [city](int32_t gate) {
        for (uint32_t n = 0; n < CCity::kGateNum; ++n) {
            city->SetGateDefense(n, n == 0 ? gate : -1);
            city->SetGateDefense2(n, -1);
        }
        city->SetBarrierDefense(-1);
        city->SetBarrierDefense2(-1);
        for (uint32_t n = 0; n < CCity::kKyoukaJinNum; ++n) {
            city->SetKyoukaJinDef(n, -1);
            city->SetKyoukaJinDef2(n, -1);
        }
        city->SetHeihouJinDef(-1);
        city->SetHeihouJinDef2(-1);
    };
    struct SCase {
        int32_t nGate;
        int32_t nDefence;
        int32_t nColour;
    };
    const SCase cases[] = {{-1, -1, 0}, {392, 49, 22}, {400, 50, 21}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nGate);
        setDefences(c.nGate);
        ASSERT_EQ(city->nCalcDefense(), c.nDefence);
        const CRecordingText text = CityPanel(0);
        if (c.nDefence < 0) {
            ASSERT_NE(text.pcAt(133, 328), nullptr);
            EXPECT_EQ(text.pcAt(133, 328)->strText, "\x81|");
            EXPECT_EQ(text.pcAt(133, 328)->nLocate, TEXT_LOCATE_CENTER);
            EXPECT_EQ(text.pcAt(93, 328), nullptr);
            continue;
        }
        ASSERT_NE(text.pcAt(93, 328), nullptr);
        EXPECT_EQ(text.pcAt(93, 328)->strText, std::to_string(c.nDefence));
        EXPECT_EQ(text.pcAt(93, 328)->nColour, c.nColour);
        EXPECT_EQ(text.pcAt(133, 328)->strText, "/");
    }
}

TEST_F(TacMainPanelTest, EachTabDrawsItsOwnRows)
{
    pcCity(kCity)->SetSoldier(1234);
    struct SCase {
        int32_t nTab;
        CNPOINT ptSoldiers;  // where the soldiers' value stands
        bool bSecurity;
        bool bHouseCounts;
    };
    const SCase cases[] = {
        {0, CNPOINT(103, 253), true, true},
        {1, CNPOINT(103, 218), false, false},
        {2, CNPOINT(-1, -1), false, true},
        {3, CNPOINT(103, 253), true, true},  // a tab out of range is tab 0
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nTab);
        const CRecordingText text = CityPanel(c.nTab);
        if (c.ptSoldiers.x >= 0) {
            ASSERT_NE(text.pcAt(c.ptSoldiers.x, c.ptSoldiers.y), nullptr);
            EXPECT_EQ(text.pcAt(c.ptSoldiers.x, c.ptSoldiers.y)->strText, "1234");
            EXPECT_EQ(text.pcAt(c.ptSoldiers.x, c.ptSoldiers.y)->nColour, 21);
        }
        EXPECT_EQ(text.pcAt(53, 353) != nullptr, c.bSecurity);
        EXPECT_EQ(text.pcAt(140, 227) != nullptr, c.bHouseCounts);
        // The header on every tab: the city's name centred in colour 21.
        ASSERT_NE(text.pcAt(22, 45), nullptr);
        EXPECT_EQ(text.pcAt(22, 45)->nLocate, TEXT_LOCATE_CENTER);
    }
    // The troops tab's rams and catapults stand in their narrow boxes, the arms in wide ones.
    const CRecordingText troops = CityPanel(1);
    EXPECT_NE(troops.pcAt(143, 288), nullptr);
    EXPECT_NE(troops.pcAt(143, 313), nullptr);
    EXPECT_NE(troops.pcAt(93, 438), nullptr);
}

TEST_F(TacMainPanelTest, ANegativeYearMovesTheForceBarFields)
{
    for (const int32_t start : {184, -200}) {
        SCOPED_TRACE(start);
        g_GameData.pGetScenarioHeader()->Set<SScenarioHeader::kStartYear>(start);
        const int32_t year = g_GameData.nGetCurrentYear();
        ASSERT_EQ(year < 0, start < 0);
        EXPECT_EQ(CTacMainBase::nGetForceBarPart(year), start < 0 ? 4830 : 4829);
        CRecordingText text;
        m_Screen.DrawForceInfoInto(m_pSurface, text, static_cast<EForce>(kForce));
        const int32_t dx = start < 0 ? 60 : 0;
        EXPECT_NE(text.pcAt(85 + dx, 10), nullptr);        // the month
        EXPECT_NE(text.pcAt(255 + dx, 10), nullptr);       // fame
        EXPECT_NE(text.pcAt(365 + dx, 10), nullptr);       // gold
        EXPECT_NE(text.pcAt(645 + dx, 10), nullptr);       // secret-plan points
        ASSERT_NE(text.pcAt(35, 10), nullptr);             // the year, wider for a negative one
        EXPECT_EQ(text.pcAt(35, 10)->rgArea.width, 50 + dx);
    }
}

TEST_F(TacMainPanelTest, AForceWithoutARulerHasNoCorpsFields)
{
    pcForce(kForce)->SetSovereign(static_cast<EPerson>(1499));
    CRecordingText text;
    m_Screen.DrawForceInfoInto(m_pSurface, text, static_cast<EForce>(kForce));
    EXPECT_NE(text.pcAt(255, 10), nullptr);   // fame
    EXPECT_NE(text.pcAt(645, 10), nullptr);   // secret-plan points
    EXPECT_EQ(text.pcAt(165, 10), nullptr);   // no commander
    EXPECT_EQ(text.pcAt(365, 10), nullptr);   // no gold
    EXPECT_EQ(text.pcAt(495, 10), nullptr);   // no food
}

TEST_F(TacMainPanelTest, MarkerPartsAndCityTypePictures)
{
    struct SCase {
        int32_t nTech, nStatus, nPart;
    };
    const SCase cases[] = {{0, 0, 4751}, {0, 1, 4752}, {5, 2, 4761}, {36, 1, 4824}, {37, 0, -1}, {-1, 0, -1}};
    for (const SCase& c : cases) {
        EXPECT_EQ(CTacMainBase::nGetCityTechMarkerPart(c.nTech, c.nStatus), c.nPart) << c.nTech << "," << c.nStatus;
    }
    const int32_t types[][2] = {{0, 154}, {1, 156}, {2, 157}, {3, 155}, {4, 153}, {5, 158}, {6, -1}, {15, -1}, {-1, -1}};
    for (const auto& t : types) {
        EXPECT_EQ(CTacMainBase::nGetCityTypePart(t[0]), t[1]) << t[0];
    }
}

// A created message of up to 2,498 bytes fits the 256-byte caption, cut at a whole character.
TEST(TacMainCaptionTest, LongMessagesAreCutAtAWholeCharacter)
{
    struct SCase {
        const char* pszName;
        std::string strText;
        size_t uSize;
    };
    const std::string kanji = "\x8a\xbf";  // one two-byte character
    std::string odd = "a";
    while (odd.size() < 2498) {
        odd += kanji;
    }
    std::string even;
    while (even.size() < 2498) {
        even += kanji;
    }
    const SCase cases[] = {
        {"a lead byte would end the cut", even, 254},  // 127 characters and the 128th's lead byte
        {"characters end on the cut", odd, 255},       // "a" and 127 characters
        {"short", "abc", 3},
        {"ASCII at the limit", std::string(300, 'x'), 255},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        char caption[CTacMainBase::kTurnCaptionSize];
        std::memset(caption, 0x55, sizeof(caption));
        CTacMainBase::CopyTurnCaption(caption, c.strText.c_str());
        EXPECT_EQ(std::strlen(caption), c.uSize);
        EXPECT_EQ(std::string(caption), c.strText.substr(0, c.uSize));
    }
    char caption[CTacMainBase::kTurnCaptionSize];
    CTacMainBase::CopyTurnCaption(caption, nullptr);
    EXPECT_STREQ(caption, "");
}

// ---- secret-plan dial ----

TEST(TacMainDialTest, AngleAndQuadrantCases)
{
    constexpr double kPi = 3.14159265358979323846;
    constexpr double kStart = 0.97738445;
    // Counter at or above the duration: nothing elapsed; counter 0: the whole sweep.
    EXPECT_DOUBLE_EQ(CTacMainBase::dHisakuDialAngle(10, 10), kStart);
    EXPECT_DOUBLE_EQ(CTacMainBase::dHisakuDialAngle(15, 10), kStart);
    EXPECT_NEAR(CTacMainBase::dHisakuDialAngle(0, 10), kStart + 0.6861111 * 2 * kPi, 1e-9);
    EXPECT_NEAR(CTacMainBase::dHisakuDialAngle(0, 10), 5.288, 1e-3);
    EXPECT_EQ(CTacMainBase::nHisakuDialCase(CTacMainBase::dHisakuDialAngle(0, 10)), 3);
    EXPECT_EQ(CTacMainBase::nHisakuDialCase(kStart), 0);
    struct SCase {
        double dTheta;
        int32_t nCase;
    };
    const SCase cases[] = {{kPi / 2 - 1e-9, 0}, {kPi / 2, 1}, {kPi - 1e-9, 1}, {kPi, 2},
                           {3 * kPi / 2 - 1e-9, 2}, {3 * kPi / 2, 3}};
    for (const SCase& c : cases) {
        EXPECT_EQ(CTacMainBase::nHisakuDialCase(c.dTheta), c.nCase) << c.dTheta;
    }
}

TEST(TacMainDialTest, NamePlatesOutsideTheTableHaveNone)
{
    const int32_t plates[][2] = {{0, 0}, {9, 180}, {10, 0}, {19, 0}, {20, 200}, {24, 280}, {25, -1}, {59, -1}, {-1, -1}};
    for (const auto& p : plates) {
        EXPECT_EQ(CTacMainBase::nHisakuPlateOffset(p[0]), p[1]) << p[0];
    }
}

// ---- the force bar with nobody watching ----

// The pixels of a surface, row by row.
std::vector<uint32_t> PixelsOf(const CQuorSurface* surface)
{
    std::vector<uint32_t> out;
    for (int32_t y = 0; y < surface->nGetHeight(); ++y) {
        for (int32_t x = 0; x < surface->nGetWidth(); ++x) {
            out.push_back(surface->dwGetPixel(x, y));
        }
    }
    return out;
}

bool s_bUnseen = false;

TEST_F(TacMainBaseTest, WithNobodyWatchingTheForceBarIsDrawnWhenFirstReadAsTheRealmWasAtTheCall)
{
    // Each way the bar's picture is first reached draws what was asked for; the realm changes between
    // the call and the read, and a second call replaces the first.
    struct SCase {
        const char* pszName;
        int32_t nSecond;  // a second call's force (-2: none)
        void (*Reach)(CForceMap& screen);
    };
    const SCase cases[] = {
        {"surface handed out", -2, [](CForceMap& s) { s.pcGetPanelSurface(CTacMainBase::kSlotForceBar); }},
        {"sprite handed out", -2, [](CForceMap& s) { s.pcGetPanelSprite(CTacMainBase::kSlotForceBar); }},
        {"replaced by the current city's bar", -1,
         [](CForceMap& s) { s.pcGetPanelSurface(CTacMainBase::kSlotForceBar); }},
    };
    mes_win_watch::SetUnseenQuery([] { return s_bUnseen; });
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CForceMap atOnce;
        CForceMap deferred;
        ASSERT_TRUE(atOnce.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
        ASSERT_TRUE(deferred.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
        for (const bool unseen : {false, true}) {
            s_bUnseen = unseen;
            CTacMainBase& screen = unseen ? static_cast<CTacMainBase&>(deferred) : atOnce;
            pcDistrict(kDistrict)->SetGold(1200);
            screen.DrawForceInfo(static_cast<EForce>(kForce));
            if (c.nSecond != -2) {
                pcDistrict(kDistrict)->SetGold(900);
                screen.DrawForceInfo(static_cast<EForce>(c.nSecond));
            }
        }
        EXPECT_TRUE(deferred.isForceInfoOwed());
        EXPECT_FALSE(atOnce.isForceInfoOwed());
        // A panel other than the force bar reaches nothing left to draw.
        deferred.pcGetPanelSurface(CTacMainBase::kSlotCity);
        EXPECT_TRUE(deferred.isForceInfoOwed());
        pcDistrict(kDistrict)->SetGold(1);
        s_bUnseen = false;
        c.Reach(deferred);
        EXPECT_FALSE(deferred.isForceInfoOwed());
        const CQuorSurface* shown = atOnce.pcGetPanelSurface(CTacMainBase::kSlotForceBar);
        const CQuorSurface* drawn = deferred.pcGetPanelSurface(CTacMainBase::kSlotForceBar);
        ASSERT_NE(shown, nullptr);
        ASSERT_NE(drawn, nullptr);
        // (The gl tests draw it with the sample's fonts and parts, where the gold shows.)
        EXPECT_EQ(PixelsOf(drawn), PixelsOf(shown));
    }
    s_bUnseen = false;
    mes_win_watch::SetUnseenQuery(nullptr);
}

// With nobody watching, the marker cursor's frame is made and drawn only when the cursor is first shown
// or its surface read, its part group loaded for the draw then; it is then the frame a screen draws at
// once, and a screen given back with it unreached draws nothing.
TEST_F(TacMainBaseTest, WithNobodyWatchingTheMarkerCursorIsDrawnWhenFirstReached)
{
    struct SCase {
        const char* pszName;
        void (*Reach)(CImageSprite& cursor);
    };
    const SCase cases[] = {
        {"shown", [](CImageSprite& c) { c.SetVisible(1); }},
        {"its surface read", [](CImageSprite& c) { c.pGetOwnSurface(); }},
        {"never", nullptr},
    };
    // The cursor frame's group, id-coded parts 360-368 of 8 x 8, held by the test.
    constexpr EG1T kCursorGroup = static_cast<EG1T>(23);
    const content_builder::Bytes archive = content_builder::BuildIdCodedPartArchive(
        360, std::vector<content_builder::SIdCodedPartSize>(9, {8, 8}), content_builder::EIdCodedLayout::ROWS);
    ovra::CByteArrayInputStream stream;
    stream.Open(archive.data(), 0, static_cast<uint32_t>(archive.size()));
    ASSERT_TRUE(pGetPartsMgr()->bLoadFromStream(kCursorGroup, &stream));
    stream.Close();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CForceMap atOnce;
        ASSERT_TRUE(atOnce.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
        SetZeroNinMode(true);
        ASSERT_TRUE(isZeroNinUnseen());
        CForceMap deferred;
        ASSERT_TRUE(deferred.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
        SetZeroNinMode(false);
        CImageSprite* shown = atOnce.pcGetMarkerCursor();
        CImageSprite* left = deferred.pcGetMarkerCursor();
        ASSERT_NE(shown, nullptr);
        ASSERT_NE(left, nullptr);
        EXPECT_EQ(left->pcGetOwnSurfaceMade(), nullptr);
        const int32_t refs = pGetPartsMgr()->nGetRefCount(kCursorGroup);
        if (c.Reach != nullptr) {
            c.Reach(*shown);
            c.Reach(*left);
            ASSERT_NE(left->pcGetOwnSurfaceMade(), nullptr);
            EXPECT_GT(left->pcGetOwnSurfaceMade()->uiGetDrawCount(), 0u) << "the frame drew nothing";
            EXPECT_EQ(own_sprite_state::OwnSpriteState(*left), own_sprite_state::OwnSpriteState(*shown));
            EXPECT_EQ(left->pcGetOwnSurfaceMade()->GetLastDraw().rcSource,
                      shown->pcGetOwnSurfaceMade()->GetLastDraw().rcSource);
        }
        EXPECT_EQ(pGetPartsMgr()->nGetRefCount(kCursorGroup), refs) << "the draw's load has its unload";
        deferred.Destroy();
        atOnce.Destroy();
    }
    pGetPartsMgr()->UnLoad(kCursorGroup, 0, nullptr);
}

// The middle map's force list calls: how many, the last one's kind and tabs and its rows' force
// numbers (the rows live only while the call runs); each cancelled.
struct SMapCallsSeen {
    static inline int32_t s_nCalls = 0;
    static inline EDataKind s_eKind{};
    static inline const LIST_TAB_PARAM* s_pcTabs = nullptr;
    static inline std::vector<int32_t> s_Forces;
    // The middle map's target and its kind, and whether the player may switch to the list.
    static inline void* s_pTarget = nullptr;
    static inline EDataKind s_eTargetKind{};
    static inline int32_t s_bKirikae = 0;
    static inline uint32_t s_uiPriority = 0;
    static bool bAnswer(const list_run_log::SListCall& call, int32_t* result)
    {
        ++s_nCalls;
        s_eKind = call.eKind;
        s_pcTabs = call.pTabs;
        s_pTarget = CListManager::pGetMiddleMapTarget();
        s_eTargetKind = CListManager::eGetMiddleMapTargetKind();
        s_bKirikae = CListManager::IsListCtrlKirikae();
        s_uiPriority = call.uiPriority;
        s_Forces.clear();
        for (uint32_t i = 0; i < call.uiCount; ++i) {
            s_Forces.push_back(static_cast<const CForce*>(call.pRows[i].pGetData())->eGetNumber());
        }
        *result = -1;
        return true;
    }
};

// Leaving no-player mode: once the question is answered yes, the valid forces are offered on the
// middle map with the force kind's standard tabs, which its switch to the list shows (with none the
// list drew its lines without columns), the most famous first, and no city balloon on the map. With
// no force chosen the mode goes on.
TEST_F(TacMainBaseTest, LeavingNoPlayerModeOffersTheForcesByFameOnTheForceKindsStandardTabs)
{
    using SSeen = SMapCallsSeen;
    SSeen::s_nCalls = 0;
    AddRealm(1, 1, 6, 11);
    Rebuild();
    pcForce(kForce)->SetFaith(10);
    pcForce(1)->SetFaith(50);
    CForceMap screen;
    ASSERT_TRUE(screen.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
    SetZeroNinMode(true);
    yes_no_script::Clear();
    yes_no_script::PushAnswer(true);
    list_run_log::SetMiddleMapAnswer(&SSeen::bAnswer);
    screen.on_ru_up(nullptr);
    list_run_log::SetMiddleMapAnswer(nullptr);
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 1u);
    ASSERT_EQ(SSeen::s_nCalls, 1);
    EXPECT_EQ(SSeen::s_eKind, static_cast<EDataKind>(43));
    EXPECT_EQ(SSeen::s_pcTabs, SParamForce::pGetTabSet(3));
    EXPECT_EQ(SSeen::s_Forces, (std::vector<int32_t>{1, kForce}));
    // The map offers the forces without a city balloon and lets the player switch to the list.
    EXPECT_EQ(SSeen::s_pTarget, reinterpret_cast<void*>(1));
    EXPECT_EQ(SSeen::s_eTargetKind, kMiddleMapTargetNoBalloon);
    EXPECT_EQ(SSeen::s_bKirikae, 1);
    EXPECT_EQ(SSeen::s_uiPriority, 6145u);
    EXPECT_EQ(CListManager::pGetMiddleMapTarget(), nullptr);
    EXPECT_TRUE(isZeroNinMode());
    SetZeroNinMode(false);
    yes_no_script::Clear();
    screen.Destroy();
}

TEST_F(TacMainBaseTest, AForceBarLeftToDrawGoesWithTheScreen)
{
    mes_win_watch::SetUnseenQuery([] { return true; });
    CForceMap screen;
    ASSERT_TRUE(screen.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
    screen.DrawForceInfo(static_cast<EForce>(kForce));
    EXPECT_TRUE(screen.isForceInfoOwed());
    screen.Destroy();
    EXPECT_FALSE(screen.isForceInfoOwed());
    EXPECT_EQ(screen.pcGetPanelSurface(CTacMainBase::kSlotForceBar), nullptr);
    mes_win_watch::SetUnseenQuery(nullptr);
}

// ---- the city panel with nobody watching ----

TEST_F(TacMainBaseTest, WithNobodyWatchingTheCityPanelIsDrawnWhenFirstReadAsTheRealmWasAtTheCall)
{
    // Each way the panel's picture is first reached draws what was asked for; the realm changes
    // between the call and the read, and a second call (another tab) replaces the first.
    struct SCase {
        const char* pszName;
        int32_t nSecondTab;  // -1: no second call
        void (*Reach)(CForceMap& screen);
    };
    const SCase cases[] = {
        {"surface handed out", -1, [](CForceMap& s) { s.pcGetPanelSurface(CTacMainBase::kSlotCity); }},
        {"sprite handed out", -1, [](CForceMap& s) { s.pcGetPanelSprite(CTacMainBase::kSlotCity); }},
        {"replaced by another tab", 1, [](CForceMap& s) { s.pcGetPanelSurface(CTacMainBase::kSlotCity); }},
    };
    mes_win_watch::SetUnseenQuery([] { return s_bUnseen; });
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CForceMap atOnce;
        CForceMap deferred;
        ASSERT_TRUE(atOnce.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
        ASSERT_TRUE(deferred.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
        for (const bool unseen : {false, true}) {
            s_bUnseen = unseen;
            CTacMainBase& screen = unseen ? static_cast<CTacMainBase&>(deferred) : atOnce;
            pcCity(kCity)->SetSoldier(1200);
            screen.SetInfoTab(0);
            screen.DrawCityInfo(static_cast<ECity>(-1));
            if (c.nSecondTab != -1) {
                pcCity(kCity)->SetSoldier(900);
                screen.SetInfoTab(c.nSecondTab);
                screen.DrawCityInfo(static_cast<ECity>(-1));
            }
        }
        EXPECT_TRUE(deferred.isCityInfoOwed());
        EXPECT_FALSE(atOnce.isCityInfoOwed());
        // A panel other than the city panel reaches nothing left to draw.
        deferred.pcGetPanelSurface(CTacMainBase::kSlotForceBar);
        EXPECT_TRUE(deferred.isCityInfoOwed());
        pcCity(kCity)->SetSoldier(1);
        s_bUnseen = false;
        c.Reach(deferred);
        EXPECT_FALSE(deferred.isCityInfoOwed());
        const CQuorSurface* shown = atOnce.pcGetPanelSurface(CTacMainBase::kSlotCity);
        const CQuorSurface* drawn = deferred.pcGetPanelSurface(CTacMainBase::kSlotCity);
        ASSERT_NE(shown, nullptr);
        ASSERT_NE(drawn, nullptr);
        // (The gl tests draw it with the sample's fonts, parts and faces.)
        EXPECT_EQ(PixelsOf(drawn), PixelsOf(shown));
    }
    s_bUnseen = false;
    mes_win_watch::SetUnseenQuery(nullptr);
}

TEST_F(TacMainBaseTest, ACityPanelKeptToDrawHasTheTextsOfTheCallInTheirOrder)
{
    // The texts a kept panel draws are those the panel drawn at once draws, with their regions,
    // locates and colours, though the realm changed in between.
    CForceMap screen;
    ASSERT_TRUE(screen.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
    CQuorSurface* surface = screen.pcGetPanelSurface(CTacMainBase::kSlotCity);
    ASSERT_NE(surface, nullptr);
    for (int32_t tab = 0; tab < 3; ++tab) {
        SCOPED_TRACE(tab);
        pcCity(kCity)->SetSoldier(1234);
        CRecordingText atOnce;
        screen.DrawCityInfoInto(surface, atOnce, static_cast<ECity>(kCity), tab);
        std::vector<SPanelStep> steps;
        CRecordingText unused;
        screen.DrawCityInfoInto(surface, unused, static_cast<ECity>(kCity), tab, &steps);
        pcCity(kCity)->SetSoldier(5);
        CRecordingText later;
        CPanelSteps::Draw(surface, later, steps);
        EXPECT_TRUE(unused.m_aLine.size() <= 1u);  // the header, drawn before the governor's face when there is one
        std::vector<CRecordingText::SLine> all = unused.m_aLine;
        all.insert(all.end(), later.m_aLine.begin(), later.m_aLine.end());
        ASSERT_EQ(all.size(), atOnce.m_aLine.size());
        ASSERT_FALSE(all.empty());
        for (size_t i = 0; i < all.size(); ++i) {
            EXPECT_EQ(all[i].strText, atOnce.m_aLine[i].strText) << i;
            EXPECT_EQ(all[i].rgArea.x, atOnce.m_aLine[i].rgArea.x) << i;
            EXPECT_EQ(all[i].rgArea.y, atOnce.m_aLine[i].rgArea.y) << i;
            EXPECT_EQ(all[i].nLocate, atOnce.m_aLine[i].nLocate) << i;
            EXPECT_EQ(all[i].nColour, atOnce.m_aLine[i].nColour) << i;
        }
    }
    screen.Destroy();
}

TEST_F(TacMainBaseTest, APictureCopiedAtOnceComesAfterTheStepsKeptBeforeIt)
{
    // A clear, a copy at once of a plain picture, a text: the copy draws the clear kept before it
    // first (which would wipe the copy out if drawn later), and only the text is left kept.
    CQuorSurface* source = CQuorSurface::pNewFromAllocator(m_Heap.pGet());
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(source->bCreateEmptyImage(8, 8, m_Heap.pGet(), ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1));
    source->DrawFill(CREGION(0, 0, 8, 8), 0xFF20A040u, static_cast<DRAW_TYPE>(0), 0);
    std::vector<uint32_t> seen[2];
    for (const bool kept : {false, true}) {
        CQuorSurface* surface = CQuorSurface::pNewFromAllocator(m_Heap.pGet());
        ASSERT_NE(surface, nullptr);
        ASSERT_TRUE(surface->bCreateEmptyImage(16, 16, m_Heap.pGet(), ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1));
        surface->DrawFill(CREGION(0, 0, 16, 16), 0xFFFFFFFFu, static_cast<DRAW_TYPE>(0), 0);
        CRecordingText text;
        std::vector<SPanelStep> list;
        CPanelSteps steps(surface, text, kept ? &list : nullptr);
        steps.Clear();
        steps.CopyNow(source, CREGION(0, 0, 8, 8), CREGION(4, 4, 8, 8));
        steps.Text(CREGION(0, 0, 16, 16), TEXT_LOCATE_LEFT, 21, "%d", 7);
        EXPECT_EQ(list.size(), kept ? 1u : 0u);
        CPanelSteps::Draw(surface, text, list);
        ASSERT_EQ(text.m_aLine.size(), 1u);
        EXPECT_EQ(text.m_aLine[0].strText, "7");
        seen[kept ? 1 : 0] = PixelsOf(surface);
        surface->Clear();
    }
    EXPECT_EQ(seen[1], seen[0]);
    source->Clear();
}

TEST_F(TacMainBaseTest, ACityPanelLeftToDrawGoesWithTheScreen)
{
    mes_win_watch::SetUnseenQuery([] { return true; });
    CForceMap screen;
    ASSERT_TRUE(screen.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
    screen.DrawCityInfo(static_cast<ECity>(-1));
    EXPECT_TRUE(screen.isCityInfoOwed());
    screen.Destroy();
    EXPECT_FALSE(screen.isCityInfoOwed());
    EXPECT_EQ(screen.pcGetPanelSurface(CTacMainBase::kSlotCity), nullptr);
    mes_win_watch::SetUnseenQuery(nullptr);
}

}  // namespace
}  // namespace tac_main_base_test
