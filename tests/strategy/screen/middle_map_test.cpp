// The middle map's model and colours: its static tables read back as colour words and as the screen's
// sprite colours, the area and city colours by mode for given force colours (a colour number outside
// the table shows as no owner), the six state surfaces and their button colours, the union markers,
// the layout of the city sprites, the ring and the foreign armies, and what Destroy gives back.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "gamedata/foreigner_force.h"
#include "gamedata/foreigner_gunzei.h"
#include "middle_map_fixture.h"
#include "platform/kernel/os_time.h"
#include "ui/framework/surface_draw_journal.h"
#include "ui/widgets/flags_manager.h"
#include "ui/widgets/sprite_kinds.h"

namespace middle_map_test {
namespace {

using namespace realm;

// A force colour's main (cloth) or light word in the map's scale, with alpha.
uint32_t Scaled(SColor_BE word, uint32_t alpha)
{
    return alpha << 24 | static_cast<uint32_t>(word.byR() >> 2) << 16 | static_cast<uint32_t>(word.byG() >> 2) << 8 |
           static_cast<uint32_t>(word.byB() >> 2);
}
uint32_t Main(int32_t colour, uint32_t alpha) { return Scaled(sGetForceColour(colour).cloth, alpha); }
uint32_t Light(int32_t colour) { return Scaled(sGetForceColour(colour).light, 0x40); }

TEST(MiddleMapTables, RecordsTurnIntoColourWordsAndSpriteColours)
{
    struct SCase {
        SMiddleMapColor record;
        uint32_t dwWord;
    };
    const SCase cases[] = {
        {CMiddleMap::sGetDiplomacyColor(MIDDLEMAP_DIPLOMACY_ALLIANCE, 1), 0x401A2F3Fu},
        {CMiddleMap::sGetDiplomacyColor(MIDDLEMAP_DIPLOMACY_ALLIANCE, 0), 0x40355F7Eu},
        {CMiddleMap::sGetDiplomacyColor(MIDDLEMAP_DIPLOMACY_TRUCE, 1), 0x40313112u},
        {CMiddleMap::sGetDiplomacyColor(MIDDLEMAP_DIPLOMACY_UNION_TARGET, 1), 0x40171428u},
        {CMiddleMap::sGetDiplomacyColor(MIDDLEMAP_DIPLOMACY_UNION_MEMBER, 1), 0x40240F15u},
        {CMiddleMap::sGetDiplomacyColor(MIDDLEMAP_DIPLOMACY_NORMAL, 5), 0x01000000u},
        {CMiddleMap::sGetDistAreaColor(static_cast<EHENSEI_DISTRICT>(0), 1), 0xFF162336u},
        {CMiddleMap::sGetDistAreaColor(static_cast<EHENSEI_DISTRICT>(3), 0), 0xFF0E170Bu},
        {CMiddleMap::sGetDistCityColor(static_cast<EHENSEI_DISTRICT>(1), 1), 0xFF3F2C25u},
        {CMiddleMap::sGetDistCityColor(static_cast<EHENSEI_DISTRICT>(2), 0), 0xFF1F1F13u},
        {CMiddleMap::sGetCityTechColor(MIDDLEMAP_CITYTECH_ACQUIRED), 0x401E2939u},
        {CMiddleMap::sGetCityTechColor(MIDDLEMAP_CITYTECH_SEALED), 0x40161616u},
        {CMiddleMap::sGetCityTechColor(MIDDLEMAP_CITYTECH_NOT_IN_CITY), 0x013F3F3Fu},
        // Values outside a table read a zero record, never past it.
        {CMiddleMap::sGetDistAreaColor(static_cast<EHENSEI_DISTRICT>(4), 1), 0u},
        {CMiddleMap::sGetDistCityColor(HENSEI_DISTRICT_NONE, 1), 0u},
        {CMiddleMap::sGetCityTechColor(static_cast<EMIDDLE_MAP_CITYTECH_COLOR>(9)), 0u},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(CMiddleMap::dwColorWord(c.record), c.dwWord) << std::hex << c.dwWord;
        const SColor sprite = CMiddleMap::sToSColor(c.record);
        EXPECT_EQ((uint32_t{sprite.byA} << 24 | uint32_t{sprite.byR} << 16 | uint32_t{sprite.byG} << 8 | sprite.byB),
                  c.dwWord);
    }
    EXPECT_EQ(CMiddleMap::dwGetAreaColor(static_cast<EHENSEI_DISTRICT>(1), 1), 0xFF301510u);
    EXPECT_EQ(CMiddleMap::dwGetCityColor(static_cast<EHENSEI_DISTRICT>(3), 1), 0xFF2D3F30u);
}

TEST(MiddleMapTables, DirectionalDistanceKeepsToTheLaneAndTheConeAndWraps)
{
    // W and H are the window system's screen: 1280 x 720 by default.
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    constexpr int32_t kMax = CMiddleMap::kDistanceMax;
    struct SCase {
        CNPOINT from;
        CNPOINT to;
        int32_t nDir;
        int32_t nLimit;
        int32_t nDistance;
    };
    const SCase cases[] = {
        {{100, 100}, {110, 40}, 0, 1, 10 + 60},   // up: across 10, along 60
        {{100, 100}, {163, 30}, 0, 1, 63 + 70},   // 63 off the axis is inside the lane
        {{100, 100}, {164, 30}, 0, 1, kMax},      // 64 is not
        {{100, 100}, {164, 30}, 0, 0, 64 + 70},   // without the limit the lane does not count
        {{100, 100}, {150, 60}, 0, 1, kMax},      // outside the 45-degree cone
        {{100, 100}, {140, 60}, 0, 1, 40 + 40},   // on the cone's edge
        {{100, 100}, {100, 160}, 1, 1, 60},       // down
        {{100, 100}, {100, 40}, 1, 1, 660},       // down past the bottom wraps: 40 + H - 100
        {{100, 100}, {100, 160}, 0, 1, 100 + 720 - 160},  // up past the top wraps by the height
        {{100, 100}, {30, 110}, 2, 1, 70 + 10},   // left
        {{1200, 300}, {40, 310}, 3, 1, 40 + 1280 - 1200 + 10},  // right from the east edge wraps by the width
        {{100, 100}, {1100, 100}, 2, 1, 100 + 1280 - 1100},     // left past the west edge
        {{100, 100}, {100, 100}, 0, 1, kMax},     // the same point
        {{100, 100}, {100, 40}, 4, 1, kMax},      // no such direction
    };
    ASSERT_EQ(screen, CNPOINT(1280, 720));
    for (const SCase& c : cases) {
        EXPECT_EQ(CMiddleMap::GetButtonDistanse(c.from, c.to, c.nDir, c.nLimit), c.nDistance)
            << "(" << c.from.x << "," << c.from.y << ") to (" << c.to.x << "," << c.to.y << ") dir " << c.nDir;
    }
}

using MiddleMapModel = CMiddleMapTest;

TEST_F(MiddleMapModel, AreaAndCityColoursFollowTheModeAndTheForceColours)
{
    struct SCase {
        EMiddleMapMode eMode;
        int32_t nCity;
        uint32_t dwArea;
        uint32_t dwCity;
    };
    const uint32_t neutral = CMiddleMap::kNeutralColour;
    const uint32_t noOwner = 0x40404040u;
    const std::vector<SCase> cases = {
        // Mode 0: the force colour; the city the owner's light colour.
        {MIDDLEMAP_FORCE, 0, Main(kPlayerColour, 0x40), Light(kPlayerColour)},
        {MIDDLEMAP_FORCE, 7, Main(kOtherColour, 0x40), Light(kOtherColour)},
        // A colour number outside the table shows as no owner.
        {MIDDLEMAP_FORCE, 13, noOwner, neutral},
        {MIDDLEMAP_FORCE, kFirstOwnerless, noOwner, neutral},
        // Mode 1: the player's districts in the formation colours of their place, others the force colour.
        {MIDDLEMAP_DISTRICT, 1, 0x40162336u, Light(kPlayerColour)},
        {MIDDLEMAP_DISTRICT, 4, 0x40301510u, Light(kPlayerColour)},
        {MIDDLEMAP_DISTRICT, 10, Main(kLateColour, 0x40), Light(kLateColour)},
        // Mode 10: black areas; mode 11: the foreign force's colour, the city the force's main colour.
        {MIDDLEMAP_CITYTECH, 5, 0x40000000u, Light(kOtherColour)},
        {MIDDLEMAP_FOREIGNER, 5, noOwner, Main(kOtherColour, 0x40)},
        // Mode 7 has no colour of its own.
        {MIDDLEMAP_HISAKU_SITUATION, 5, 0x40000000u, Light(kOtherColour)},
    };
    for (const SCase& c : cases) {
        std::vector<CSelData>& rows = Rows(c.eMode == MIDDLEMAP_FOREIGNER ? 6 : 40);
        CMiddleMap& map = Make(c.eMode, &rows);
        EXPECT_EQ(map.dwGetAreaColor(c.nCity), c.dwArea) << "mode " << c.eMode << " city " << c.nCity;
        EXPECT_EQ(map.dwGetCityColor(c.nCity), c.dwCity) << "mode " << c.eMode << " city " << c.nCity;
        m_Map.reset();
    }
    // Modes 6 and 8 take the city's colour word from its row.
    std::vector<CSelData>& rows = Rows();
    rows[9].SetData(reinterpret_cast<void*>(uintptr_t{0x40112233u}));
    CMiddleMap& map = Make(MIDDLEMAP_DISASTER, &rows);
    EXPECT_EQ(map.dwGetAreaColor(9), 0x40112233u);
    EXPECT_EQ(map.dwGetColor(9, 0x80), Main(kOtherColour, 0x80));
}

TEST_F(MiddleMapModel, StateSurfacesAndButtonColoursByState)
{
    CMiddleMap& map = Make(MIDDLEMAP_FORCE, &Rows());
    CQuorNarButton* button = map.pcGetButton(6);
    ASSERT_NE(button, nullptr);
    constexpr uint32_t kArea = 0x40102030u;
    constexpr uint32_t kCity = 0x40405060u;
    struct SCase {
        int32_t nFirst;
        uint32_t adwOver[5];
        int32_t anAreaType[5];  // the draw type of the area part in each state's surface
        uint32_t adwAreaColour[5];
    };
    const SCase cases[] = {
        {1, {kCity, kCity, kCity, kCity, kArea}, {1, 0, 1, 1, 0}, {kArea, kArea, kArea, kArea, 0x01000000u}},
        {0, {kCity, kCity, kCity, kCity, kArea}, {1, 0, 1, 1, 0}, {kArea, kArea, kArea, kArea, kArea}},
    };
    for (const SCase& c : cases) {
        ClearDrawCalls();
        map.SetButtonColor(6, kArea, kCity, c.nFirst);
        for (int32_t s = 0; s < 5; ++s) {
            CQuorSurface* surface = map.pcGetStateSurface(6, s);
            ASSERT_NE(surface, nullptr);
            EXPECT_EQ(button->pcGetSurfaceState(static_cast<EButtonState>(s), nullptr), surface) << s;
            EXPECT_EQ(button->dwGetOverColor(static_cast<EButtonState>(s)), c.adwOver[s]) << "first " << c.nFirst << " state " << s;
            const SDrawCall* area = nullptr;
            for (uint32_t i = 0; i < uiGetDrawCallCount() && area == nullptr; ++i) {
                const SDrawCall* call = pGetDrawCall(i);
                area = call != nullptr && call->eCall == EDrawCall::DRAW && call->pTarget == surface ? call : nullptr;
            }
            ASSERT_NE(area, nullptr) << s;
            EXPECT_EQ(area->param.eDrawType, c.anAreaType[s]) << "first " << c.nFirst << " state " << s;
            EXPECT_EQ(area->param.dwColour, c.adwAreaColour[s]) << "first " << c.nFirst << " state " << s;
        }
        // State 5 shows state 4's surface; the city sprite takes the city colour.
        EXPECT_EQ(button->pcGetSurfaceState(BTN_STATE_OFF_FOCUS, nullptr), map.pcGetStateSurface(6, 4));
        EXPECT_EQ(map.rGetCitySprite(6).dwGetColour(), kCity);
    }
}

// The city-technology colouring: a city holding the technology in one of its slots is coloured as
// not acquired (nothing in this realm enables it) and stays selectable; a city without it takes the
// fourth colour and leaves the choice; a technology number of 37 or more clears every city.
TEST_F(MiddleMapModel, CityTechnologyColouringFollowsTheCitiesSlots)
{
    constexpr int32_t kTech = 4;
    constexpr int32_t kHolder = 0;   // the technology in slot 3
    constexpr int32_t kWithout = 5;
    g_GameData.cGetCityElement()->pGetRecord(kHolder)->SetAt<SCitySaveData::kCityTech>(3, kTech);
    std::vector<CSelData>& rows = Rows();
    CMiddleMap& map = Make(MIDDLEMAP_CITYTECH, &rows);
    const auto areaColour = [&](int32_t city) -> uint32_t {
        const CQuorSurface* surface = map.pcGetStateSurface(city, 0);
        for (uint32_t i = 0; i < uiGetDrawCallCount(); ++i) {
            const SDrawCall* call = pGetDrawCall(i);
            if (call != nullptr && call->eCall == EDrawCall::DRAW && call->pTarget == surface) {
                return call->param.dwColour;
            }
        }
        return 0;
    };
    const auto word = [](EMIDDLE_MAP_CITYTECH_COLOR colour) {
        return CMiddleMap::dwColorWord(CMiddleMap::sGetCityTechColor(colour));
    };
    const struct {
        int32_t nTech;
        int32_t nCity;
        bool bSelectable;
        EMIDDLE_MAP_CITYTECH_COLOR eColour;
    } cases[] = {
        {kTech, kHolder, true, MIDDLEMAP_CITYTECH_NOT_ACQUIRED},
        {kTech, kWithout, false, MIDDLEMAP_CITYTECH_NOT_IN_CITY},
        {kTech + 1, kHolder, false, MIDDLEMAP_CITYTECH_NOT_IN_CITY},
        {37, kHolder, false, MIDDLEMAP_CITYTECH_NOT_IN_CITY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.nTech) + " city " + std::to_string(c.nCity));
        ClearDrawCalls();
        map.UpdateCityTechMap(static_cast<ECityTech>(c.nTech));
        EXPECT_EQ(rows[static_cast<size_t>(c.nCity)].isSelectable(), c.bSelectable);
        EXPECT_EQ(areaColour(c.nCity), word(c.eColour));
    }
}

// The diplomacy colouring from a city whose button is on: the cities of an ally in the alliance
// colour at full alpha, of a force under truce in the truce colour; with the button off there is no
// reference force and every pushable city stays empty.
TEST_F(MiddleMapModel, DiplomacyColouringFollowsTheReferenceForcesTreaties)
{
    pcForce(kPlayer)->SetAliance(kOther, 12);
    pcForce(kPlayer)->SetNoWarfare(kLate, 6);
    std::vector<CSelData>& rows = Rows();
    CMiddleMap& map = Make(MIDDLEMAP_FORCE, &rows);
    const auto areaColour = [&](int32_t city) -> uint32_t {
        const CQuorSurface* surface = map.pcGetStateSurface(city, 0);
        for (uint32_t i = 0; i < uiGetDrawCallCount(); ++i) {
            const SDrawCall* call = pGetDrawCall(i);
            if (call != nullptr && call->eCall == EDrawCall::DRAW && call->pTarget == surface) {
                return call->param.dwColour;
            }
        }
        return 0;
    };
    const uint32_t alliance =
        (CMiddleMap::dwColorWord(CMiddleMap::sGetDiplomacyColor(MIDDLEMAP_DIPLOMACY_ALLIANCE, 1)) & 0x00FFFFFFu) | 0xFF000000u;
    const uint32_t truce = CMiddleMap::dwColorWord(CMiddleMap::sGetDiplomacyColor(MIDDLEMAP_DIPLOMACY_TRUCE, 1));
    constexpr uint32_t kEmpty = 0x01000000u;
    const struct {
        bool bReferenceOn;
        int32_t nCity;
        uint32_t dwArea;
    } cases[] = {
        {true, 5, alliance}, {true, 6, alliance}, {true, 10, truce}, {false, 5, kEmpty}, {false, 10, kEmpty},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.bReferenceOn ? "on" : "off") + " city " + std::to_string(c.nCity));
        map.pcGetButton(0)->SetToggle(c.bReferenceOn);
        ClearDrawCalls();
        map.UpdateDiplomacyMap(0);
        EXPECT_EQ(areaColour(c.nCity), c.dwArea);
    }
}

// The map status of the secret-plan situation: the forces page makes every owned city pushable and
// forgets the pushed city; the area page (and any status past the disasters) only the cities a running
// plan reaches; a disaster page none. Each leaves no blink behind.
TEST_F(MiddleMapModel, TheMapStatusDecidesWhichCitiesArePushable)
{
    // Force 5 runs a plan over its own cities (10-12, its sovereign seated in 10).
    pcForce(kLate)->SetHisakuActive(static_cast<EHisaku>(3));
    std::vector<CSelData>& rows = Rows();
    CMiddleMap& map = Make(MIDDLEMAP_HISAKU_SITUATION, &rows);
    const struct {
        EMiddleMapStatus eStatus;
        std::vector<int32_t> pushable;
    } cases[] = {
        {MIDDLEMAP_STATUS_HISAKU_FORCE, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {MIDDLEMAP_STATUS_HISAKU_AREA, {10, 11, 12}},
        {MIDDLEMAP_STATUS_DISASTER_FIRST, {}},
        {MIDDLEMAP_STATUS_DISASTER_LAST, {}},
        {MIDDLEMAP_STATUS_NONE, {10, 11, 12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("status " + std::to_string(c.eStatus));
        map.SetMapStatus(c.eStatus);
        EXPECT_EQ(map.eGetMapStatus(), c.eStatus);
        std::vector<int32_t> pushable;
        for (int32_t city = 0; city < CCity::kCityNum; ++city) {
            if (map.pcGetButton(city)->isPushable() != 0) {
                pushable.push_back(city);
            }
        }
        EXPECT_EQ(pushable, c.pushable);
        int32_t blink[CCity::kCityNum] = {};
        map.GetBlinkArray(blink);
        EXPECT_EQ(std::count(std::begin(blink), std::end(blink), 1), 0);
        if (c.eStatus == MIDDLEMAP_STATUS_HISAKU_FORCE) {
            EXPECT_EQ(map.nGetCurrentPushedIndex(), -1);
        }
    }
}

TEST_F(MiddleMapModel, UnionMarkersNameTheTargetAndTheMembers)
{
    g_GameData.pGetGameBlock()->Set<SGameBlock::kUnionField>(kOther);
    pcForce(kLate)->SetUnionMember(true);
    CMiddleMap& map = Make(MIDDLEMAP_DIPLOMACY, &Rows());
    EXPECT_EQ(map.eGetRengouMarker(7), RENGOU_MARKER_TARGET);
    EXPECT_EQ(map.eGetRengouMarker(11), RENGOU_MARKER_MEMBER);
    EXPECT_EQ(map.eGetRengouMarker(1), RENGOU_MARKER_NONE);
    EXPECT_EQ(map.eGetRengouMarker(kFirstOwnerless), RENGOU_MARKER_NONE);
    // The diplomacy map draws the marker's part into the state surfaces in the marker's colour.
    ClearDrawCalls();
    map.SetButtonColor(11, 0x40000000u, 0x40404040u, 1);
    bool drawn = false;
    for (uint32_t i = 0; i < uiGetDrawCallCount(); ++i) {
        const SDrawCall* call = pGetDrawCall(i);
        drawn = drawn || (call != nullptr && call->eCall == EDrawCall::DRAW && call->param.dwColour == 0x40240F15u &&
                          call->pTarget == map.pcGetStateSurface(11, 0));
    }
    EXPECT_TRUE(drawn);
}

TEST_F(MiddleMapModel, CitySpritesHaveTheirPartsSizeCentredOnTheCityPoint)
{
    CMiddleMap& map = Make(MIDDLEMAP_FORCE, &Rows());
    for (const int32_t c : {0, 16, 39}) {
        const CNPOINT point = CMiddleMap::ptGetCityPoint(c);
        // Part 1124 is 10 x 8 here; the marker frames 16 x 16; both centred on the point.
        EXPECT_EQ(map.rGetCitySprite(c).rcGetArea(), CREGION(point.x + 60 - 5, point.y + 50 - 4, 10, 8)) << c;
        EXPECT_EQ(map.rGetMarkerSprite(c).rcGetArea(), CREGION(point.x + 60 - 8, point.y + 50 - 8, 16, 16)) << c;
        const CQuorNarButton* button = map.pcGetButton(c);
        const CREGION area = CMiddleMap::rgGetCityArea(c);
        EXPECT_EQ(button->rcGetArea(), CREGION(area.x + 60, area.y + 50, area.width, area.height)) << c;
        EXPECT_EQ(button->uiGetId(), CMiddleMap::kButtonIdBase + static_cast<uint32_t>(c));
    }
    // Every mode but city technology makes switches.
    EXPECT_TRUE(map.pcGetButton(3)->isSwitch());
    m_Map.reset();
    EXPECT_FALSE(Make(MIDDLEMAP_CITYTECH, &Rows()).pcGetButton(3)->isSwitch());
}

TEST_F(MiddleMapModel, TheRingStandsOnTheTargetCityAndCyclesEveryOneAndAHalfSeconds)
{
    CListManager::SetMiddleMapTarget(pcCity(7), kListDataCity);
    CMiddleMap& map = Make(MIDDLEMAP_CITY, &Rows());
    EXPECT_EQ(map.eGetStartCity(), 7);
    EXPECT_EQ(map.nGetFocusCity(), 7);
    const CQuorSprite& ring = map.rGetRingSprite();
    EXPECT_TRUE(ring.isVisible());
    // Frame 0 is 30 x 30, centred 4 pixels above the city point.
    EXPECT_EQ(ring.rcGetArea(), CREGION(464 + 60 - 15, 140 + 50 - 4 - 15, 30, 30));
    EXPECT_EQ(ring.uiGetPriority(), 0x2000u + 0x1000u);
    // The frame is (t mod 1600) / 200: frame k is part 1181 + k, 30 + k wide here.
    for (const uint32_t t : {0u, 199u, 200u, 650u, 1599u, 1600u, 3450u}) {
        plat::SteppedClockStart(static_cast<int64_t>(t) * screen_test::kTicksPerMs);
        map.TimerEventHandle(CMiddleMap::kTimerId, 1);
        EXPECT_EQ(ring.rcGetSrcRegion().width, static_cast<int32_t>(30 + t % 1600 / 200)) << t;
    }
    // The markers step through their six frames together.
    const int32_t before = map.nGetMarkerFrame();
    map.TimerEventHandle(CMiddleMap::kTimerId, 1);
    EXPECT_EQ(map.nGetMarkerFrame(), (before + 1) % 6);
}

TEST_F(MiddleMapModel, ForeignArmiesStandBesideTheirCity)
{
    AddForeignerForce(2, 2, 2, 1400);
    g_GameData.cGetForeignerForceElement()->pGetRecord(2)->Set<SForeignerForceSaveData::kColor>(9);
    SForeignerGunzeiSaveData* army = g_GameData.cGetForeignerGunzeiElement()->pGetRecord(3);
    army->Set<SForeignerGunzeiSaveData::kLeader>(1400);
    army->Set<SForeignerGunzeiSaveData::kCity>(20);
    army->Set<SForeignerGunzeiSaveData::kForeignerDistrict>(2);
    CMiddleMap& map = Make(MIDDLEMAP_FOREIGNER, &Rows(6));
    const CImageSprite* shown = map.pcGetForeignerSprite(3);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->rcGetArea(), CREGION(503 + 60 - 32, 271 + 50 - 13, 24, 24));
    EXPECT_EQ(shown->uiGetPriority(), 0x2000u + 3u);
    EXPECT_FALSE(map.pcGetForeignerSprite(0)->isVisible());
}

TEST_F(MiddleMapModel, DestroyGivesBackEverythingAndPutsTheCursorFlagBack)
{
    CView::bNoStickEmulate = 0;
    CListManager::SetMiddleMapTarget(pcCity(7), kListDataCity);
    const CView* made = &Make(MIDDLEMAP_DIPLOMACY, &Rows());
    bool timer = false;
    for (uint32_t slot = 0; slot < CWindowSystem::kTimerMax; ++slot) {
        timer = timer || g_WindowSystem.rGetTimerSlot(slot).pView == made;
    }
    EXPECT_TRUE(timer);
    EXPECT_EQ(CView::bNoStickEmulate, 1);
    EXPECT_EQ(m_pScreen->nRefs(84), 1);
    EXPECT_EQ(m_pScreen->nRefs(281), 1);
    EXPECT_NE(m_Host.pcGetFirstChild(), nullptr);
    m_Map.reset();
    EXPECT_EQ(CView::bNoStickEmulate, 0);
    EXPECT_EQ(m_pScreen->nRefs(84), 0);
    EXPECT_EQ(m_pScreen->nRefs(281), 0);
    EXPECT_EQ(m_Host.pcGetFirstChild(), nullptr);
    EXPECT_EQ(m_MapHeap.GetUsedSize(), 0u);
    for (uint32_t slot = 0; slot < CWindowSystem::kTimerMax; ++slot) {
        EXPECT_NE(g_WindowSystem.rGetTimerSlot(slot).pView, made) << slot;
    }
}

}  // namespace
}  // namespace middle_map_test
