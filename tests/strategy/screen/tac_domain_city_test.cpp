// The city view: houses as map objects, the location tables' decoding, the pins' place under a
// command window, the slot count cut to 12, the house buttons' ids, the command modes with their
// windows, the city switch by L1 and R1 and the city list's order, and the city-technology
// presentation (its look at the stepped times, its sound and its end) with the house effects; the town
// (birds, citizens, clouds) and the fog bands' flag made and ended with the view.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/game_block.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/city_tech_entity.h"
#include "gamedata/realm/house.h"
#include "gamedata/stand_in_journal.h"
#include "city_view_fixture.h"
#include "rules/realm_fixture.h"
#include "shell/game_system.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/mapfx/citizen_manager.h"
#include "strategy/mapfx/cloud_manager.h"
#include "strategy/screen/city_select_map.h"
#include "strategy/screen/picker_parts.h"
#include "strategy/screen/tac_domain_city.h"
#include "strategy/screen/tac_haizoku_win.h"
#include "strategy/screen/tac_house_select_win.h"
#include "support/refusing_heap.h"
#include "support/stand_in_calls.h"
#include "strategy/mapfx/bird_manager.h"
#include "ui/framework/quor_sprite_screen.h"
#include "platform/kernel/os_time.h"
#include <memory>
#include "support/test_heap.h"
#include "ui/dialogs/quor_dialog.h"
#include "ui/framework/event_record.h"
#include "ui/panes/balloon_info.h"
#include "ui/framework/flare_effect.h"

namespace tac_domain_city_test {
namespace {

using View = CTacDomainCity;

constexpr int32_t kForce = 0;
constexpr int32_t kDistrict = 0;
constexpr int32_t kCity = 5;
constexpr int32_t kSecondCity = 9;
constexpr int32_t kSovereign = 10;

// ---- pure rules ----

TEST(TacDomainCityRules, HouseObjectsFollowSlotStateKindAndLevel)
{
    struct SCase {
        const char* pszName;
        int32_t nSlot, nSlotNum, nDesign, nStatus, nKind, nLevel, nCounting;
        uint32_t uiObject;
    };
    const SCase cases[] = {
        {"vacant plot", 3, 6, -1, -1, -1, 0, 0, 120},
        {"under construction, whatever its kind", 3, 6, 7, 0, 5, 5, 1, 121},
        {"kind 0 level 1", 0, 6, 1, 1, 0, 1, 0, 2},
        {"kind 0 level 5", 0, 6, 1, 1, 0, 5, 0, 12},
        {"kind 4 level 2", 1, 6, 1, 1, 4, 2, 0, 46},
        {"kind 5 level 5", 2, 6, 1, 1, 5, 5, 0, 98},
        {"kind 5 level 5 while counting", 2, 6, 1, 1, 5, 5, 1, 108},
        {"kind 7 level 3", 11, 12, 1, 1, 7, 3, 0, 450},
        {"a slot beyond the count", 7, 6, 1, 1, 0, 1, 0, 280},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        const uint32_t object = View::uiHouseToObjID(c.nSlot, c.nSlotNum, c.nDesign, c.nStatus, c.nKind, c.nLevel, c.nCounting);
        EXPECT_EQ(object, c.uiObject);
        EXPECT_EQ(View::uiObjToHouseID(object), c.nSlot);
        if (c.nSlot < c.nSlotNum) {
            EXPECT_EQ(View::uiHouseToObjKind(c.nDesign, c.nStatus, c.nKind, c.nLevel, c.nCounting), c.uiObject % 40);
        }
    }
}

// The tables are as large as the resources' layouts, and a record whose count is negative or too
// high is cut; bytes beyond the table are never read, and what a short resource lacks stays zero.
TEST(TacDomainCityRules, LocationRecordsAreReadWithinTheirTables)
{
    EXPECT_EQ(sizeof(View::SPointLocation) * 40, 1440u);
    EXPECT_EQ(sizeof(View::SEffectLocation) * 40, 4640u);
    auto be = [](std::vector<uint8_t>& bytes, int32_t word) {
        const uint32_t w = static_cast<uint32_t>(word);
        bytes.insert(bytes.end(), {static_cast<uint8_t>(w >> 24), static_cast<uint8_t>(w >> 16),
                                   static_cast<uint8_t>(w >> 8), static_cast<uint8_t>(w)});
    };
    struct SCase {
        const char* pszName;
        std::vector<int32_t> words;
        uint32_t uiRecordWords;
        int32_t nLimit;
        std::vector<int32_t> expectedFirst;  // the table's first words
        int32_t nSecondCount;
    };
    const std::vector<SCase> cases = {
        {"count 6 of flags is cut to 4", {6, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 9, 4, {4, 1, 2, 3, 4, 5, 6, 7, 8}, 10},
        {"a negative count is 0", {-3, 11, 12}, 9, 4, {0, 11, 12, 0}, 0},
        {"count 9 of placed effects is cut to 7", {9, 0, 90, 100, 200}, 29, 7, {7, 0, 90, 100, 200, 0}, 0},
        {"a short record ends in zeros", {2, 5}, 9, 4, {2, 5, 0, 0, 0, 0, 0, 0, 0}, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        std::vector<uint8_t> bytes;
        for (int32_t w : c.words) {
            be(bytes, w);
        }
        const uint32_t wordNum = c.uiRecordWords * 2;
        std::vector<int32_t> table(wordNum + 4, 0x5A5A5A5A);
        View::DecodeLocation(bytes.data(), static_cast<uint32_t>(bytes.size()), table.data(), wordNum, c.uiRecordWords,
                             c.nLimit);
        for (size_t i = 0; i < c.expectedFirst.size(); ++i) {
            EXPECT_EQ(table[i], c.expectedFirst[i]) << i;
        }
        EXPECT_EQ(table[c.uiRecordWords], std::min(c.nSecondCount, c.nLimit)) << "the second record's count";
        for (uint32_t i = wordNum; i < wordNum + 4; ++i) {
            EXPECT_EQ(table[i], 0x5A5A5A5A) << "written past the table at " << i;
        }
    }
    // A resource larger than the table: only the table's bytes are taken.
    std::vector<uint8_t> big;
    for (int32_t i = 0; i < 40; ++i) {
        be(big, 1);
    }
    std::vector<int32_t> table(9 + 2, 0x5A5A5A5A);
    View::DecodeLocation(big.data(), static_cast<uint32_t>(big.size()), table.data(), 9, 9, 4);
    EXPECT_EQ(table[8], 1);
    EXPECT_EQ(table[9], 0x5A5A5A5A);
}

TEST(TacDomainCityRules, APinUnderACommandWindowRisesAboveIt)
{
    struct SCase {
        int32_t nMode;
        int32_t nBottom;
        int32_t nHeight;
        int32_t nY;
    };
    const SCase cases[] = {
        {1, 600, 720, 510}, {2, 600, 720, 510}, {0, 600, 720, 600}, {3, 600, 720, 600},
        {1, 510, 720, 510}, {1, 511, 720, 510}, {1, 600, 1080, 600},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nMode * 10000 + c.nBottom);
        const CNPOINT pos = View::ptMarkerPos(CNPOINT(100, 400), CNPOINT(300, c.nBottom), c.nMode, c.nHeight);
        EXPECT_EQ(pos.y, c.nY);
        EXPECT_EQ(pos.x, 100 + (200 - 138) / 2);
    }
    // The centring divides toward zero on a narrow house.
    EXPECT_EQ(View::ptMarkerPos(CNPOINT(0, 0), CNPOINT(101, 0), 0, 720).x, (101 - 138) / 2);
}

// The worker balloon over a house: a 200 x 100 balloon centred over an 80-wide house that would reach
// into the city panel (56, 69, 186, 471) starts at the panel's right edge; a house with no room above
// it under the force bar (30, 23, 776, 40) gets the balloon below it, dropped by the strip's height
// and 24 (no parts loaded here: 24).
TEST(TacDomainCityRules, TheWorkerBalloonKeepsClearOfThePanels)
{
    const CREGION cityPanel(56, 69, 186, 471);
    const CREGION forceBar(30, 23, 776, 40);
    struct SCase {
        CREGION rgHouse;
        int32_t nX;
        int32_t nSide;
        int32_t nDrop;
    } cases[] = {
        {CREGION(100, 300, 80, 60), 302, CBalloonInfo::BALLOON_POS_UP, 0},  // beside the panel
        {CREGION(600, 300, 80, 60), 600, CBalloonInfo::BALLOON_POS_UP, 0},  // clear of it
        {CREGION(100, 640, 80, 60), 100, CBalloonInfo::BALLOON_POS_UP, 0},  // above the panel's foot
        {CREGION(600, 164, 80, 60), 600, CBalloonInfo::BALLOON_POS_DOWN, 24},
        {CREGION(100, 100, 80, 60), 302, CBalloonInfo::BALLOON_POS_DOWN, 24},
        {CREGION(600, 165, 80, 60), 600, CBalloonInfo::BALLOON_POS_UP, 0},
    };
    for (const SCase& c : cases) {
        CBalloonInfo balloon;
        CREGION target = c.rgHouse;
        CTacDomainCity::PlaceWorkerBalloon(target, CNPOINT(200, 100), cityPanel, forceBar, balloon);
        EXPECT_EQ(target.x, c.nX) << c.rgHouse.x << "," << c.rgHouse.y;
        EXPECT_EQ(target.y, c.rgHouse.y);
        EXPECT_EQ(balloon.nGetSide(), c.nSide) << c.rgHouse.x << "," << c.rgHouse.y;
        EXPECT_EQ(balloon.ptGetOffset().y, c.nDrop) << c.rgHouse.x << "," << c.rgHouse.y;
    }
}

TEST(TacDomainCityRules, CityTechLookAtItsStepTimes)
{
    struct SCase {
        int32_t t;
        int32_t nAlpha, nScale, nGrey;
    };
    const SCase cases[] = {
        {1200, 0, 110, 255}, {1250, 127, 108, 235}, {1300, 255, 107, 215}, {1490, 127, 103, 139}, {1679, 0, 100, 64},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.t);
        const View::SCityTechLook look = View::CityTechLook(c.t);
        EXPECT_EQ(look.nAlpha, c.nAlpha);
        EXPECT_EQ(look.nScale, c.nScale);
        EXPECT_EQ(look.nGrey, c.nGrey);
    }
}

TEST(TacDomainCityRules, HouseEffectsByStateAndKind)
{
    struct SCase {
        int32_t nDesign, nStatus, nKind;
        bool bMax;
        int32_t nLevel, nMax;
    };
    const SCase cases[] = {
        {-1, -1, -1, false, 119, 119}, {3, 0, 2, true, 88, 119},  {3, 1, 0, false, 93, 119}, {3, 1, 0, true, 94, 80},
        {3, 1, 1, false, 89, 119},     {3, 1, 1, true, 90, 81},   {3, 1, 2, true, 92, 82},   {3, 1, 3, false, 95, 119},
        {3, 1, 3, true, 96, 83},       {3, 1, 4, false, 119, 119}, {3, 1, 6, true, 119, 86}, {3, 1, 7, true, 119, 87},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nKind * 100 + c.nStatus * 10 + (c.bMax ? 1 : 0));
        int32_t level = 0;
        int32_t max = 0;
        View::HouseEffects(c.nDesign, c.nStatus, c.nKind, c.bMax, level, max);
        EXPECT_EQ(level, c.nLevel);
        EXPECT_EQ(max, c.nMax);
    }
    EXPECT_EQ(View::nWorkFigures(5, 6, 4), 4);
    EXPECT_EQ(View::nWorkFigures(3, 3, 9), 9);
    EXPECT_EQ(View::nWorkFigures(5, 3, 9), -1);
    EXPECT_EQ(View::nWorkFigures(0, 6, 9), -1);
}

// ---- the view over a realm ----

class TacDomainCityTest : public realm_test::CRealmTest {
protected:
    void SetUp() override
    {
        realm_test::CRealmTest::SetUp();
        g_GameData.cGetCityTypeElement()->Bind();
        city_view_test::ResetCityTechEntities();
        for (uint32_t h = 0; h < 480; ++h) {
            SHouseSaveData* r = g_GameData.cGetHouseElement()->pGetRecord(h);
            r->Set<SHouseSaveData::kNumber>(static_cast<int32_t>(h));
            r->Set<SHouseSaveData::kDesign>(-1);
            r->Set<SHouseSaveData::kStatus>(-1);
            r->Set<SHouseSaveData::kConstructCounter>(0);
        }
        AddRealm(kForce, kDistrict, kCity, kSovereign, true);
        AddCity(kSecondCity, kDistrict);
        Rebuild();
        SetSlots(kCity, 6);
        SetSlots(kSecondCity, 3);
        pGetGame()->SetStrategyInfoTab(0);
        m_PickerParts.Start();
    }
    void TearDown() override
    {
        m_PickerParts.Stop();
        realm_test::CRealmTest::TearDown();
    }
    static void SetSlots(int32_t city, int32_t n)
    {
        g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(city))->Set<SCitySaveData::kHouseSlotNum>(n);
    }
    static CCityTechEntity* Entity(int32_t city, int32_t n)
    {
        SCityTechEntitySaveData* r = g_GameData.cGetCityTechEntityElement()->pGetRecord(static_cast<uint32_t>(city * 12 + n));
        r->Set<SCityTechEntitySaveData::kCityTech>(n);
        return g_GameData.cGetCityTechEntityElement()->pcGetCityTechEntity(static_cast<ECityTechEntity>(city * 12 + n));
    }
    static int32_t nCalls(const char* name) { return static_cast<int32_t>(g_StandInJournal.uiCountOf(name)); }

    CTestHeap m_Heap{16u << 20};
    picker_parts::CPickerParts m_PickerParts;
};

// A slot field of 15 (the most its five signed bits hold) makes 12 houses and 12 pins, never more;
// a negative one none.
TEST_F(TacDomainCityTest, TheSlotCountIsCutToTwelve)
{
    SetSlots(kCity, -1);
    EXPECT_EQ(View::nSlotNum(cGetCityElement()->pcGetCity(static_cast<ECity>(kCity))), 0);
    SetSlots(kCity, 15);
    EXPECT_EQ(View::nSlotNum(cGetCityElement()->pcGetCity(static_cast<ECity>(kCity))), 12);
    View view;
    ASSERT_TRUE(view.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
    EXPECT_EQ(view.nGetHouseNum(), 12);
    EXPECT_EQ(view.rGetPins().nGetCount(), 12);
    EXPECT_EQ(view.pcGetHouse(11)->eGetNumber(), kCity * 12 + 11);
    view.UpdateUI();
    view.UpdateMarkerPos();
    view.Destroy();
    EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), 0u);

    SetSlots(kCity, 0);
    ASSERT_TRUE(view.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
    EXPECT_EQ(view.nGetHouseNum(), 0);
    EXPECT_EQ(view.rGetPins().nGetCount(), 0);
    view.UpdateUI();
    view.Destroy();
    EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), 0u);
}

// Only the ids of the pins the view has are house buttons: id 35 acts like a release on slot 4, an
// id past the last pin (or below 31) is no house at all.
TEST_F(TacDomainCityTest, HouseButtonsAreThePinsTheViewHas)
{
    View view;
    ASSERT_TRUE(view.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
    view.SetActive(1);
    struct SCase {
        uint32_t uiId;
        int32_t nSlot;
    };
    for (const SCase& c : {SCase{31, 0}, SCase{35, 4}, SCase{36, 5}, SCase{37, -1}, SCase{42, -1}, SCase{54, -1},
                           SCase{30, -1}}) {
        EXPECT_EQ(view.nPinSlotOfId(c.uiId), c.nSlot) << c.uiId;
    }
    // A push on pin 35 shows the sub-command buttons of slot 4's house.
    SEventRecord push{};
    push.nType = SEventRecord::kTypePush;
    push.uiId = 35;
    view.EventHandle(push);
    EXPECT_EQ(view.pcGetSubCmdHouse(), view.pcGetHouse(4));
    // A push and a focus on id 54 (no pin of a six-slot city) touch nothing.
    view.HideSubCmdBtn();
    push.uiId = 54;
    view.EventHandle(push);
    SEventRecord focus{};
    focus.nType = SEventRecord::kTypeFocus;
    focus.uiId = 54;
    view.EventHandle(focus);
    EXPECT_EQ(view.pcGetSubCmdHouse(), nullptr);
    EXPECT_EQ(view.rGetPins().nGetFocusSlot(), -1);
    // A focus on pin 33 is slot 2's, until it is lost.
    focus.uiId = 33;
    view.EventHandle(focus);
    EXPECT_EQ(view.rGetPins().nGetFocusSlot(), 2);
    EXPECT_EQ(view.pcGetSubCmdHouse(), view.pcGetHouse(2));
    focus.nType = SEventRecord::kTypeKillFocus;
    view.EventHandle(focus);
    EXPECT_EQ(view.rGetPins().nGetFocusSlot(), -1);
    view.Destroy();
    EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), 0u);
}

// A house's sub-command strip comes up at its pin, whether the pad gave the pin the focus (the record
// carries no pointer) or a tap pushed it (the record carries the tap's point): left of the display's
// middle the strip starts 7 right of the pointer, right of it 58 left of it, and 26 above the pin. The
// pin's middle stands in for a pointer the pad has not got. The view's own pointer moves never see a
// touch on a pin, so without the records' point the strip would stand at the display's left edge.
TEST_F(TacDomainCityTest, AHousesSubCommandStripStandsAtItsPin)
{
    View view;
    ASSERT_TRUE(view.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
    view.SetActive(1);
    struct SCase {
        const char* pszName;
        int32_t nType;
        int32_t nSlot;
        CNPOINT ptPin;
        CNPOINT ptRecord;
        CNPOINT ptStrip;
    };
    const SCase cases[] = {
        {"the pad on a pin left of the middle", SEventRecord::kTypeFocus, 1, {400, 300}, {0, 0}, {467, 274}},
        {"the pad on a pin right of the middle", SEventRecord::kTypeFocus, 2, {800, 300}, {0, 0}, {802, 274}},
        {"a tap on a pin left of the middle", SEventRecord::kTypePush, 3, {400, 300}, {430, 320}, {437, 274}},
        {"a tap on a pin right of the middle", SEventRecord::kTypePush, 4, {800, 300}, {850, 310}, {792, 274}},
        {"the pad after a tap elsewhere", SEventRecord::kTypeFocus, 5, {560, 420}, {0, 0}, {627, 394}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        view.HideSubCmdBtn();
        view.rGetPins().SetPinPos(c.nSlot, c.ptPin.x, c.ptPin.y);
        SEventRecord record{};
        record.nType = c.nType;
        record.uiId = static_cast<uint32_t>(CMarkerPinManager::kPinIdFirst + c.nSlot);
        record.rgRegion = CREGION(c.ptRecord.x, c.ptRecord.y, 0, 0);
        view.EventHandle(record);
        ASSERT_EQ(view.pcGetSubCmdHouse(), view.pcGetHouse(c.nSlot));
        EXPECT_EQ(view.rgGetSubCmdStrip().x, c.ptStrip.x);
        EXPECT_EQ(view.rgGetSubCmdStrip().y, c.ptStrip.y);
    }
    view.Destroy();
    EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), 0u);
}

// L1 and R1 ask for the next and the previous directly ruled city; with one city only nothing.
TEST_F(TacDomainCityTest, L1AndR1SwitchBetweenTheDirectlyRuledCities)
{
    View view;
    ASSERT_TRUE(view.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
    view.SetActive(1);
    g_StandInJournal.Clear();
    view.on_l1_up(nullptr);
    EXPECT_EQ(view.isCitySwitchRequested(), 1);
    EXPECT_EQ(view.eGetSwitchCity(), kSecondCity);
    EXPECT_EQ(view.eGetRequestCity(), kSecondCity);
    EXPECT_EQ(view.isLeave(), 1);
    EXPECT_EQ(nCalls("sndmgrPlaySE"), 1);
    // Once asked, events and further buttons do nothing.
    SEventRecord push{};
    push.nType = SEventRecord::kTypePush;
    push.uiId = 31;
    view.EventHandle(push);
    EXPECT_EQ(view.pcGetSubCmdHouse(), nullptr);
    view.Destroy();

    ASSERT_TRUE(view.Create(static_cast<ECity>(kSecondCity), 1, m_Heap.pGet()));
    view.SetActive(1);
    view.on_r1_up(nullptr);
    EXPECT_EQ(view.eGetSwitchCity(), kCity);
    view.Destroy();

    // The second city given to another district: the only city left asks for nothing.
    g_GameData.cGetCityElement()->pGetRecord(kSecondCity)->Set<SCitySaveData::kDistrict>(-1);
    Rebuild();
    ASSERT_TRUE(view.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
    view.SetActive(1);
    view.on_l1_up(nullptr);
    view.on_r1_up(nullptr);
    EXPECT_EQ(view.isCitySwitchRequested(), 0);
    // Not while a command runs, nor while the view is inactive.
    view.SetActive(0);
    view.on_l1_up(nullptr);
    EXPECT_EQ(view.isCitySwitchRequested(), 0);
    view.Destroy();
    EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), 0u);
}

// The city list: the directly ruled cities first, then the player's others, then every other city.
TEST_F(TacDomainCityTest, TheCityListPutsTheDirectlyRuledCitiesFirst)
{
    AddDistrict(1, kForce, kSovereign + 1);
    AddCity(2, 1);
    Officer(kSovereign + 1, 1, 2);
    AddRealm(3, 4, 1, 30);
    Rebuild();
    ECity order[40] = {};
    const int32_t n = View::nCitySwitchOrder(order);
    ASSERT_GE(n, 4);
    EXPECT_EQ(order[0], kCity);
    EXPECT_EQ(order[1], kSecondCity);
    EXPECT_EQ(order[2], 2);
    EXPECT_EQ(order[3], 0);
    EXPECT_EQ(order[4], 1);
    EXPECT_EQ(n, 40);
}

// The house selection opens in mode 3 and runs until it asks to close; the right button asks without
// closing (the view keeps it open), the cancel closes it and brings mode 0 back.
TEST_F(TacDomainCityTest, TheHouseSelectionOpensAndClosesByItsResult)
{
    View view;
    ASSERT_TRUE(view.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
    view.SetActive(1);
    view.EnterHouseSelectCmd(HOUSE_SELECT_ZOUCHIKU, -1);
    EXPECT_EQ(view.nGetCmdMode(), View::CMD_HOUSE_SELECT);
    ASSERT_NE(view.pcGetHouseSelectWin(), nullptr);
    EXPECT_EQ(view.pcGetHouseSelectWin()->nGetType(), HOUSE_SELECT_ZOUCHIKU);
    view.Update();
    EXPECT_EQ(view.nGetCmdMode(), View::CMD_HOUSE_SELECT);
    // The right button: no decision, no close; kept open.
    EVENT_DATA event{};
    view.pcGetHouseSelectWin()->OnMouseRightUp(&event);
    EXPECT_FALSE(view.pcGetHouseSelectWin()->bUpdate());
    view.Update();
    EXPECT_EQ(view.nGetCmdMode(), View::CMD_HOUSE_SELECT);
    ASSERT_NE(view.pcGetHouseSelectWin(), nullptr);
    EXPECT_TRUE(view.pcGetHouseSelectWin()->bUpdate());
    // The cancel: closed.
    view.pcGetHouseSelectWin()->on_rd_up(&event);
    view.Update();
    EXPECT_EQ(view.nGetCmdMode(), View::CMD_NONE);
    EXPECT_EQ(view.pcGetHouseSelectWin(), nullptr);
    view.Destroy();
    EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), 0u);
}

// While a command's window is open the screen is in that command's mode, the one the strategy
// screen's own keys are refused in: the window's plus, minus, ZL and B reach the screen too, which
// would otherwise open the functions menu, the city's help or the information window over it.
TEST_F(TacDomainCityTest, ACommandsWindowHoldsTheScreensModeWhileItIsOpen)
{
    View view;
    ASSERT_TRUE(view.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
    view.SetActive(1);
    EXPECT_EQ(view.nGetMode(), 0);
    for (const E_HOUSE_SELECT_TYPE type : {HOUSE_SELECT_HAIZOKU, HOUSE_SELECT_KENSETSU, HOUSE_SELECT_ZOUCHIKU}) {
        view.EnterHouseSelectCmd(type, -1);
        ASSERT_NE(view.pcGetHouseSelectWin(), nullptr) << type;
        EXPECT_EQ(view.nGetMode(), View::CMD_HOUSE_SELECT) << type;
        EVENT_DATA event{};
        view.pcGetHouseSelectWin()->on_rd_up(&event);
        view.Update();
        EXPECT_EQ(view.nGetMode(), View::CMD_NONE) << type;
    }
    view.Destroy();
    EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), 0u);
}

// The presentation: started for a city with a newly marked technology, its sound on the first step
// past 1,300 ms (36 when every change is usable, 22 with a hindrance), ended at 2,880 with the marks
// cleared; switching away from tab 2 ends it at once.
TEST_F(TacDomainCityTest, TheCityTechPresentationRunsOnItsTimes)
{
    CCityTechEntity* usable = Entity(kCity, 0);
    usable->SetChange(0, 1);
    EXPECT_EQ(View::nCityTechSE(static_cast<ECity>(kCity)), 36);
    CCityTechEntity* hindered = Entity(kCity, 3);
    hindered->SetChange(1, 1);
    EXPECT_EQ(View::nCityTechSE(static_cast<ECity>(kCity)), 22);
    hindered->SetChange(1, 0);

    View view;
    ASSERT_TRUE(view.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
    view.SetActive(1);
    EXPECT_EQ(pGetGame()->nGetStrategyInfoTab(), CTacMainBase::CITYINFO_CITY_TECH);
    EXPECT_EQ(view.isCityTechRunning(), 1);
    view.SetTab(CTacMainBase::CITYINFO_CITY_TECH);
    g_StandInJournal.Clear();
    struct SStep {
        uint32_t uiElapsed;
        int32_t nTimer;
        int32_t nSounds;
    };
    const SStep steps[] = {{1200, 1000, 0}, {300, 1300, 0}, {1, 1301, 1}, {379, 1680, 1}, {1000, 2680, 1}, {199, 2879, 1}};
    for (const SStep& s : steps) {
        view.UpdateCityTechEffect(s.uiElapsed);
        EXPECT_EQ(view.nGetCityTechTimer(), s.nTimer) << s.nTimer;
        EXPECT_EQ(nCalls("sndmgrPlaySE"), s.nSounds) << s.nTimer;
    }
    ASSERT_GT(g_StandInJournal.nFind("sndmgrPlaySE"), -1);
    EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(g_StandInJournal.nFind("sndmgrPlaySE")))->anArg[0], 36);
    EXPECT_EQ(view.isCityTechRunning(), 1);
    view.UpdateCityTechEffect(1);
    EXPECT_EQ(view.isCityTechRunning(), 0);
    EXPECT_EQ(usable->nGetChangeFlag(), 0) << "the mark is cleared at the end";
    EXPECT_FALSE(view.IsNewCityTech(static_cast<ECity>(kCity)));
    view.Destroy();

    // Another tab chosen during the presentation ends it and keeps that tab.
    usable->SetChange(0, 1);
    ASSERT_TRUE(view.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
    view.SetActive(1);
    view.SetTab(CTacMainBase::CITYINFO_CITY_TECH);
    view.UpdateCityTechEffect(500);
    view.SetTab(CTacMainBase::CITYINFO_TROOPS);
    view.UpdateCityTechEffect(33);
    EXPECT_EQ(view.isCityTechRunning(), 0);
    EXPECT_EQ(view.nGetCurrentTab(), CTacMainBase::CITYINFO_TROOPS);
    EXPECT_EQ(pGetGame()->nGetStrategyInfoTab(), CTacMainBase::CITYINFO_TROOPS);
    view.Destroy();
    EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), 0u);
}

// A city that goes missing during the presentation ends it: the flags cleared and the tab that was
// shown before it given back.
TEST_F(TacDomainCityTest, AMissingCityEndsTheCityTechPresentation)
{
    struct CGoneCityView : View {
        void SetCityNumber(ECity city) { m_eCity = city; }
    };
    Entity(kCity, 0)->SetChange(0, 1);
    pGetGame()->SetStrategyInfoTab(CTacMainBase::CITYINFO_TROOPS);
    CGoneCityView view;
    ASSERT_TRUE(view.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
    view.SetActive(1);
    ASSERT_EQ(view.isCityTechRunning(), 1);
    view.UpdateCityTechEffect(500);
    const ECity city = view.eGetCity();
    view.SetCityNumber(static_cast<ECity>(-1));
    view.UpdateCityTechEffect(500);
    EXPECT_EQ(view.isCityTechRunning(), 0);
    EXPECT_EQ(view.nGetCityTechTimer(), 0);
    EXPECT_EQ(view.nGetCurrentTab(), CTacMainBase::CITYINFO_TROOPS);
    view.SetCityNumber(city);
    view.Destroy();
    EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), 0u);
}

// A house whose extension still runs holds the presentation back at creation.
TEST_F(TacDomainCityTest, AHouseUnderConstructionHoldsThePresentationBack)
{
    Entity(kCity, 1)->SetChange(0, 1);
    SHouseSaveData* r = g_GameData.cGetHouseElement()->pGetRecord(kCity * 12 + 2);
    r->Set<SHouseSaveData::kDesign>(3);
    r->Set<SHouseSaveData::kStatus>(1);
    r->Set<SHouseSaveData::kConstructCounter>(2);
    View view;
    ASSERT_TRUE(view.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
    EXPECT_EQ(view.isCityTechRunning(), 0);
    EXPECT_TRUE(view.IsNewCityTech(static_cast<ECity>(kCity)));
    view.Destroy();
    EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), 0u);
}

// A cancel in the assignment plays sound 3 only and leaves without a commit, back to the house
// selection of assignment.
TEST_F(TacDomainCityTest, ACancelledAssignmentCommitsNothing)
{
    View view;
    ASSERT_TRUE(view.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
    view.SetActive(1);
    CHouse* house = view.pcGetHouse(1);
    view.EnterHaizokuCmd(house);
    EXPECT_EQ(view.nGetCmdMode(), View::CMD_HAIZOKU);
    EXPECT_EQ(view.pcGetCurrentHouse(), house);
    ASSERT_NE(view.pcGetHaizokuWin(), nullptr);
    g_StandInJournal.Clear();
    g_CommitJournal.Clear();
    EVENT_DATA event{};
    view.OnMouseRightUp(&event);
    EXPECT_EQ(view.pcGetHaizokuWin()->isChanged(), 0);
    EXPECT_EQ(view.pcGetHaizokuWin()->isOpen(), 0);
    ASSERT_EQ(nCalls("sndmgrPlaySE"), 1);
    EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(g_StandInJournal.nFind("sndmgrPlaySE")))->anArg[0], 3);
    view.Update();
    EXPECT_EQ(nCalls("sndmgrPlaySE"), 1);
    EXPECT_EQ(g_CommitJournal.uiCountOf("CStrategyHaizokuCmdCtrl::PostProcess"), 0u);
    EXPECT_EQ(view.pcGetHaizokuWin(), nullptr);
    EXPECT_EQ(view.nGetCmdMode(), View::CMD_HOUSE_SELECT);
    ASSERT_NE(view.pcGetHouseSelectWin(), nullptr);
    EXPECT_EQ(view.pcGetHouseSelectWin()->nGetType(), HOUSE_SELECT_HAIZOKU);
    view.Destroy();
    EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), 0u);
}

// A house seen under construction and now finished plays the completion sound once, unless its city
// changed hands in this very turn; either way its condition is the present one afterwards.
TEST_F(TacDomainCityTest, AFinishedHouseCompletesOnceAndNotInTheTurnItsCityChangedHands)
{
    struct SCase {
        const char* pszName;
        int32_t nChangeTurn;
        uint32_t uiSounds;
    };
    const SCase cases[] = {{"the city held since earlier turns", 3, 1}, {"the city taken this turn", 4, 0}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        g_GameData.pGetGameBlock()->Set<SGameBlock::kTurn>(4);
        g_GameData.cGetCityElement()->pGetRecord(kCity)->Set<SCitySaveData::kDistrictChangeTurn>(c.nChangeTurn);
        SHouseSaveData* r = g_GameData.cGetHouseElement()->pGetRecord(kCity * 12 + 3);
        r->Set<SHouseSaveData::kDesign>(3);
        r->Set<SHouseSaveData::kStatus>(1);
        r->Set<SHouseSaveData::kConstructCounter>(0);
        View view;
        ASSERT_TRUE(view.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
        View::GetHouseConditionTable()[kCity][3] = 1;
        g_StandInJournal.Clear();
        view.UpdateEffect();
        view.UpdateEffect();
        EXPECT_EQ(g_StandInJournal.uiCountOf("sndmgrPlaySE"), c.uiSounds);
        if (c.uiSounds != 0) {
            EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(g_StandInJournal.nFind("sndmgrPlaySE")))->anArg[0], 35);
        }
        EXPECT_EQ(View::GetHouseConditionTable()[kCity][3], 0);
        view.Destroy();
    }
    g_GameData.pGetGameBlock()->Set<SGameBlock::kTurn>(0);
    View::GetHouseConditionTable()[kCity][3] = 0;
    EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), 0u);
}

// The town comes and goes with the view: birds, citizens and clouds are made with it, moved every
// frame, and all three end with the view; the fog bands' flag and regions are set while it exists. A
// town part, a flare or a city picker that fails to be made fails the view, and the teardown ends
// what was made.
TEST_F(TacDomainCityTest, TheTownAndTheFogBandsLiveWithTheView)
{
    CCitizenManager citizens;
    CCloudManager clouds;
    struct SGlobals {
        CCitizenManager* pCitizens = g_pCitizenManager;
        CCloudManager* pClouds = g_pCloudManager;
        ~SGlobals()
        {
            g_pCitizenManager = pCitizens;
            g_pCloudManager = pClouds;
        }
    } const saved;
    g_pCitizenManager = &citizens;
    g_pCloudManager = &clouds;
    auto screen = std::make_unique<CQuorSpriteScreen>();  // the clouds' sprites are registered on it
    ASSERT_TRUE(screen->bCreate());
    {
        View view;
        ASSERT_TRUE(view.Create(static_cast<ECity>(kCity), 1, m_Heap.pGet()));
        EXPECT_TRUE(view.rGetBirds().isCreated());
        EXPECT_TRUE(citizens.isCreated());
        EXPECT_TRUE(clouds.isCreated());
        EXPECT_TRUE(clouds.hasShadows()) << "the city view's clouds cast shadows";
        EXPECT_EQ(g_QuorDialogManager.isFog(), 1);
        const CREGION& top = g_QuorDialogManager.rgGetFogRegion(0);
        const CREGION& bottom = g_QuorDialogManager.rgGetFogRegion(1);
        EXPECT_EQ(top.y, 0);
        EXPECT_EQ(top.height, 256);
        EXPECT_EQ(bottom.height, 256);
        EXPECT_GT(bottom.y, 0);
        EXPECT_LE(top.width, 1280);
        EXPECT_EQ(bottom.width, top.width);
        view.SetActive(1);
        const uint32_t before = citizens.uiGetLastTime();
        plat::SteppedClockAdvance(OSMillisecondsToTicks(16));
        view.Update();
        view.Update();
        EXPECT_NE(citizens.uiGetLastTime(), before) << "the town moved";
        EXPECT_EQ(clouds.uiGetLastTime(), citizens.uiGetLastTime());
        EVENT_DATA release{};
        release.ptPos = CNPOINT(-500, -500);
        view.OnMouseLeftUp(&release);
        view.Destroy();
        EXPECT_FALSE(view.rGetBirds().isCreated());
        EXPECT_FALSE(citizens.isCreated());
        EXPECT_FALSE(clouds.isCreated());
        EXPECT_EQ(g_QuorDialogManager.isFog(), 0);
        EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), 0u);
    }
    // What fails: the birds' array (no memory for it), the clouds (no sprite screen for their sprites),
    // the flare of the one city that has it or the city picker (no memory for them), or the picker's
    // pictures (group 0 not loaded).
    struct SCase {
        const char* pszFailing;
        uint32_t uiRefused;
        int32_t nCity;
        bool bNoScreen = false;
        bool bNoPictures = false;
    };
    AddCity(39, kDistrict);
    Rebuild();
    for (const SCase& c : {SCase{"the birds", sizeof(CBirdAnime) * CBirdManager::kBirdNum, kCity},
                           SCase{"the clouds", 0, kCity, true},
                           SCase{"the flare", sizeof(CFlareEffect), 39},
                           SCase{"the city picker", sizeof(CCitySelectMap), kCity},
                           SCase{"the picker's pictures", 0, kCity, false, true}}) {
        if (c.bNoPictures) {
            m_PickerParts.Unload();
        }
        if (c.bNoScreen) {
            screen->Destroy();
        }
        CRefusingHeap heap(*m_Heap.pGet(), c.uiRefused);
        View view;
        EXPECT_FALSE(view.Create(static_cast<ECity>(c.nCity), 1, &heap)) << c.pszFailing;
        EXPECT_EQ(view.pcGetCityMap(), nullptr) << c.pszFailing;
        view.Destroy();
        EXPECT_FALSE(view.rGetBirds().isCreated()) << c.pszFailing;
        EXPECT_FALSE(citizens.isCreated()) << c.pszFailing;
        EXPECT_FALSE(clouds.isCreated()) << c.pszFailing;
        EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), 0u) << c.pszFailing;
        if (c.bNoPictures) {
            m_PickerParts.Start();
        }
        if (c.bNoScreen) {
            ASSERT_TRUE(screen->bCreate());
        }
    }
    // Without a refusal the flare's city is made.
    View view;
    EXPECT_TRUE(view.Create(static_cast<ECity>(39), 1, m_Heap.pGet()));
    view.Destroy();
    EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), 0u);
}

}  // namespace
}  // namespace tac_domain_city_test
