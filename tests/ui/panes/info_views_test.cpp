// The views inside the panes: the minimap's colours, blink and highlights in its three modes, the city
// technology plate's digits, bars and red marking, and the technology box's pips.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gamedata/foreigner.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "panes_realm.h"
#include "panes_tech_realm.h"
#include "ui/panes/balloon_info.h"
#include "ui/panes/city_tech_entity_view.h"
#include "ui/panes/di_minimap_view.h"
#include "ui/panes/di_technology_view.h"
#include "ui/widgets/flags_manager.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_screen_fixture.h"

namespace info_views_test {

using namespace panes_realm;

// Every byte c of a colour word becomes floor(c x 64 / 255); a blinking channel c becomes
// c + (64 - c) x k with k rising to 1 at half a second and falling back.
TEST(MinimapColour, ScalingAndBlink)
{
    const struct {
        uint32_t dwIn;
        uint32_t dwOut;
    } scaled[] = {{0x00000000u, 0x00000000u}, {0x80808080u, 0x20202020u}, {0xFFFFFFFFu, 0x40404040u},
                  {0xFF0180FFu, 0x40002040u}};
    for (const auto& s : scaled) {
        EXPECT_EQ(dwPaneColourWord(s.dwIn), s.dwOut) << std::hex << s.dwIn;
    }
    const struct {
        float fPhase;
        uint32_t dwShown;
    } blinks[] = {{0.0f, 0x40000000u}, {0.25f, 0x40202020u}, {0.5f, 0x40404040u}, {0.75f, 0x40202020u}};
    for (const auto& b : blinks) {
        EXPECT_EQ(CDIMinimapView::dwBlink(0x40000000u, CDIMinimapView::fBlinkFactor(b.fPhase)), b.dwShown)
            << b.fPhase;
    }
    // Alpha keeps its plain value; a channel already full stays.
    EXPECT_EQ(CDIMinimapView::dwBlink(0x10403000u, 0.5f), 0x10403820u);
}

class InfoViewsTest : public widget_screen_fixture::WidgetScreenFixture {
protected:
    void SetUp() override
    {
        WidgetScreenFixture::SetUp();
        StartScreen({34});
        m_Realm.Up();
        panes_tech_realm::Bind();
        // Force 1 in colour 5, force 2 in colour 9.
        g_GameData.cGetForceElement()->pGetRecord(kForceA)->Set<SForceSaveData::kColor>(5);
        g_GameData.cGetForceElement()->pGetRecord(kForceB)->Set<SForceSaveData::kColor>(9);
    }
    void TearDown() override
    {
        m_Realm.Down();
        WidgetScreenFixture::TearDown();
    }
    static uint32_t dwPlain(int32_t colour) { return dwPaneForceColour(colour); }

    CPanesRealm m_Realm;
};

// Without a highlight every owned city shows its force's colour and a city without owner stays
// neutral; the force highlight blinks exactly the force's cities; a city highlight after a district
// highlight leaves only that city blinking; the phase wraps past a second.
TEST_F(InfoViewsTest, MinimapHighlightsBlinkTheirCities)
{
    CDIMinimapView minimap;
    ASSERT_TRUE(minimap.Create(1, 0x100, CREGION(797, 186, 206, 172), nullptr, &m_Heap, 0));
    ASSERT_NE(minimap.pcGetDot(0), nullptr);
    EXPECT_EQ(minimap.pcGetDot(kCityA)->rcGetArea(), CREGION(797 + 138, 186 + 34, 8, 8));
    EXPECT_EQ(minimap.dwGetCityColor(kCityA), dwPlain(5));
    EXPECT_EQ(minimap.dwGetCityColor(kCityB), dwPlain(9));
    EXPECT_EQ(minimap.dwGetCityColor(0), CDIMinimapView::kNeutral);
    EXPECT_EQ(minimap.pcGetDot(kCityA)->dwGetColour(), dwPlain(5));

    minimap.HighlightForce(g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(kForceA)));
    minimap.Update(0.25f);
    EXPECT_EQ(minimap.dwGetCityColor(kCityA), CDIMinimapView::dwBlink(dwPlain(5), 0.5f));
    EXPECT_EQ(minimap.dwGetCityColor(kCityB), dwPlain(9));
    minimap.Update(1.25f);  // 1.5 seconds: the phase is 0.5, white
    EXPECT_FLOAT_EQ(minimap.fGetPhase(), 0.5f);
    EXPECT_EQ(minimap.dwGetCityColor(kCityA) & 0x00FFFFFFu, 0x00404040u);

    minimap.HighlightDistrict(g_GameData.cGetDistrictElement()->pcGetDistrict(
        g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(kCityB))->eGetDistrict()));
    minimap.HighlightCity(g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(kCityA)));
    minimap.Update(0.0f);
    EXPECT_EQ(minimap.dwGetCityColor(kCityA) & 0x00FFFFFFu, 0x00404040u);
    EXPECT_EQ(minimap.dwGetCityColor(kCityB), dwPlain(9));
    // External colours are ignored outside external mode.
    const std::vector<EForceColor> colours(CDIMinimapView::kCityNum, static_cast<EForceColor>(-1));
    minimap.SetCityColor(colours.data());
    EXPECT_EQ(minimap.dwGetCityColor(kCityB), dwPlain(9));
    minimap.Destroy();
    EXPECT_EQ(minimap.pcGetDot(0), nullptr);
}

// In foreign mode the dots take the colour of the foreign force holding the city and only a foreign
// force highlight blinks; a city no foreign force holds keeps its colour. In external mode the caller's
// colours stand (neutral for no owner) and updates change nothing.
TEST_F(InfoViewsTest, MinimapForeignAndExternalModes)
{
    m_Realm.Tribe(1, 1, 0, 30);
    // The tribe's lands: city B and city 20, which no force holds.
    g_GameData.cGetForeignerElement()->pGetRecord(0)->SetAt<SForeignerSaveData::kTerritory>(kCityB, 1);
    g_GameData.cGetForeignerElement()->pGetRecord(0)->SetAt<SForeignerSaveData::kTerritory>(20, 1);
    g_GameData.cGetForeignerForceElement()->pGetRecord(1)->Set<SForeignerForceSaveData::kColor>(12);
    const CForeignerForce* tribe = g_GameData.cGetForeignerForceElement()->pcGetForeignerForce(static_cast<EForeignerForce>(1));
    // The cities the tribe holds, as the game sees them.
    std::vector<int32_t> held;
    for (int32_t c = 0; c < CDIMinimapView::kCityNum; ++c) {
        if (g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(c))->eGetForeignerForce() == 1) {
            held.push_back(c);
        }
    }
    ASSERT_EQ(held, (std::vector<int32_t>{kCityB, 20}));
    CDIMinimapView foreign;
    ASSERT_TRUE(foreign.Create(1, 0x100, CREGION(798, 186, 206, 172), nullptr, &m_Heap, 0));
    foreign.SetForeignMode(1);
    foreign.HighlightForeignerForce(tribe);
    foreign.Update(0.5f);
    for (int32_t c = 0; c < CDIMinimapView::kCityNum; ++c) {
        const bool isHeld = std::find(held.begin(), held.end(), c) != held.end();
        const uint32_t expected = isHeld ? (dwPlain(12) & 0xFF000000u) | 0x00404040u
                                         : (c == kCityA ? dwPlain(5) : c == kCityB ? dwPlain(9) : CDIMinimapView::kNeutral);
        EXPECT_EQ(foreign.dwGetCityColor(c), expected) << c;
    }
    foreign.Destroy();

    CDIMinimapView external;
    ASSERT_TRUE(external.Create(2, 0x100, CREGION(0, 0, 206, 172), nullptr, &m_Heap, 1));
    EXPECT_EQ(external.dwGetCityColor(kCityA), CDIMinimapView::kNeutral);
    std::vector<EForceColor> colours(CDIMinimapView::kCityNum, static_cast<EForceColor>(-1));
    colours[kCityA] = static_cast<EForceColor>(7);
    external.SetCityColor(colours.data());
    const uint32_t main = sGetForceColour(7).cloth.dwColour;
    EXPECT_EQ(external.dwGetCityColor(kCityA), 0x40000000u | (main >> 2 & 0x003F3F3Fu));
    EXPECT_EQ(external.dwGetCityColor(kCityB), CDIMinimapView::kNeutral);
    external.HighlightForce(g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(kForceB)));
    external.Update(0.25f);
    EXPECT_EQ(external.dwGetCityColor(kCityB), CDIMinimapView::kNeutral);
    external.Destroy();
}

// The bar of a requirement: have / need of the part's width, at most all of it; a requirement of
// level 0 is met at once and shows a full bar rather than dividing by zero.
TEST(CityTechEntityView, BarWidths)
{
    const struct {
        int32_t nHave, nNeed, nWidth, nBar;
    } bars[] = {{7, 15, 96, 44}, {3, 10, 96, 28}, {20, 10, 96, 96}, {10, 10, 96, 96}, {0, 5, 96, 0},
                {3, 0, 96, 96},  {0, 0, 96, 96}};
    for (const auto& b : bars) {
        EXPECT_EQ(CCityTechEntityView::nBarWidth(b.nHave, b.nNeed, b.nWidth), b.nBar) << b.nHave << "/" << b.nNeed;
    }
}

// The plate's rows by what the city has: the digits of the level held and required (tens only from
// 10), the separator, the level bar, and the red marking and reach bar when the requirement lies
// beyond the city's facilities and empty places; a row without requirement stays empty.
TEST_F(InfoViewsTest, CityTechPlateRowsDigitsAndReach)
{
    using namespace panes_tech_realm;
    // Markets (kind 0) of levels 3 and 5, two farms (kind 1) of level 5 and one empty place.
    Design(1, 0, 3, "Mk3");
    Design(2, 0, 5, "Mk5");
    Design(3, 1, 5, "Fm5");
    Design(4, 2, 2, "Bk2");
    Houses(kCityA, 5, {1, 2, 3, 3, -1});
    // Needs markets 12 (have 8, reach 5 x 3 = 15), farms 10 (have 10), barracks 99 (have 0, out of
    // reach: 5 x (0 + 1)).
    CityTech(4, 1, {0, 1, 2}, {12, 10, 99}, "Tec");
    Place(kCityA, 0, 4);
    SCityTechEntityViewParam param;
    param.uiPriority = 0x100;
    param.uiId = 5888;
    param.pAllocator = &m_Heap;
    param.eEntity = static_cast<ECityTechEntity>(kCityA * 12);
    param.eStatus = static_cast<ECityTechStatus>(1);
    CCityTechEntityView view;
    ASSERT_TRUE(view.Create(param));
    EXPECT_EQ(view.eGetCityTech(), 4);
    EXPECT_EQ(view.nGetBasePart(), 4884);
    EXPECT_EQ(view.nGetNameColour(), 108);
    EXPECT_EQ(view.rGetSlot(CCityTechEntityView::kSlotIcon).nPart, 4844);
    struct SRowCase {
        int32_t nRow;
        int32_t nKindPart;
        int32_t anHave[2];  // tens, units parts (-1: none)
        int32_t anNeed[2];
        bool bRed;
    };
    const SRowCase rows[] = {{0, 5279, {-1, 5323}, {5316, 5317}, false},
                             {1, 5280, {5316, 5315}, {5316, 5315}, false},
                             {2, 5281, {-1, 5315}, {5324, 5324}, true}};
    for (const SRowCase& r : rows) {
        SCOPED_TRACE(r.nRow);
        EXPECT_EQ(view.rGetSlot(CCityTechEntityView::kSlotKind + r.nRow).nPart, r.nKindPart);
        EXPECT_EQ(view.rGetSlot(CCityTechEntityView::kSlotHaveTens + r.nRow).nPart, r.anHave[0]);
        EXPECT_EQ(view.rGetSlot(CCityTechEntityView::kSlotHaveUnits + r.nRow).nPart, r.anHave[1]);
        EXPECT_EQ(view.rGetSlot(CCityTechEntityView::kSlotNeedTens + r.nRow).nPart, r.anNeed[0]);
        EXPECT_EQ(view.rGetSlot(CCityTechEntityView::kSlotNeedUnits + r.nRow).nPart, r.anNeed[1]);
        EXPECT_EQ(view.rGetSlot(CCityTechEntityView::kSlotSeparator + r.nRow).nPart, 5325);
        EXPECT_EQ(view.rGetSlot(CCityTechEntityView::kSlotBar + r.nRow).nPart, 4887);
        EXPECT_EQ(view.rGetSlot(CCityTechEntityView::kSlotReach + r.nRow).nPart, r.bRed ? 4887 : -1);
        const uint32_t haveColour = r.bRed ? CCityTechEntityView::kOutOfReach : CCityTechEntityView::kNeutral;
        EXPECT_EQ(view.rGetSlot(CCityTechEntityView::kSlotHaveUnits + r.nRow).dwColour, haveColour);
        EXPECT_EQ(view.bNeedToBreakHouse(static_cast<EHouseDesignKind>(r.nRow), r.nRow), r.bRed);
    }
    EXPECT_EQ(CCityTechEntityView::nGetHouseLevelMax(g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(kCityA)),
                                                     static_cast<EHouseDesignKind>(0)),
              15);
    // The third art set throughout for status 2; a missing entity has neither name colour nor rows.
    view.Update(static_cast<ECityTechEntity>(kCityA * 12), static_cast<ECityTechStatus>(2));
    EXPECT_EQ(view.nGetBasePart(), 4886);
    EXPECT_EQ(view.rGetSlot(CCityTechEntityView::kSlotIcon).nPart, 4846);
    EXPECT_EQ(view.rGetSlot(CCityTechEntityView::kSlotKind).nPart, 5297);
    EXPECT_EQ(view.rGetSlot(CCityTechEntityView::kSlotHaveUnits).nPart, 5345);
    view.Update(static_cast<ECityTechEntity>(kCityA * 12 + 1), static_cast<ECityTechStatus>(-1));
    EXPECT_EQ(view.eGetCityTech(), -1);
    EXPECT_EQ(view.nGetBasePart(), -1);
    for (int32_t s = 1; s < CCityTechEntityView::kSlotNum; ++s) {
        EXPECT_EQ(view.rGetSlot(s).nPart, -1) << s;
    }
    view.Destroy();
}

// Digits 0, 9, 10 and 99: tens only from 10.
TEST_F(InfoViewsTest, CityTechPlateDigits)
{
    using namespace panes_tech_realm;
    const struct {
        int32_t nLevel;
        int32_t nTens;
        int32_t nUnits;
    } digits[] = {{0, -1, 5326}, {9, -1, 5335}, {10, 5327, 5326}, {99, 5335, 5335}};
    for (const auto& d : digits) {
        SCOPED_TRACE(d.nLevel);
        CityTech(5, 0, {3}, {d.nLevel}, "Dg");
        Place(kCityB, 0, 5);
        SCityTechEntityViewParam param;
        param.pAllocator = &m_Heap;
        param.eEntity = static_cast<ECityTechEntity>(kCityB * 12);
        param.eStatus = static_cast<ECityTechStatus>(0);
        CCityTechEntityView view;
        ASSERT_TRUE(view.Create(param));
        EXPECT_EQ(view.rGetSlot(CCityTechEntityView::kSlotNeedTens).nPart, d.nTens);
        EXPECT_EQ(view.rGetSlot(CCityTechEntityView::kSlotNeedUnits).nPart, d.nUnits);
        EXPECT_EQ(view.rGetSlot(CCityTechEntityView::kSlotHaveUnits).nPart, 5326);
        // Rows 1 and 2 require nothing.
        EXPECT_EQ(view.rGetSlot(CCityTechEntityView::kSlotKind + 1).nPart, -1);
        EXPECT_EQ(view.rGetSlot(CCityTechEntityView::kSlotBar + 2).nPart, -1);
        view.Destroy();
    }
}

// The pips by base, current and maximum level: held below the base, lost from the current level up
// while weakened, available up to the maximum, hidden beyond.
TEST(TechnologyBox, PipsByLevel)
{
    using P = CDITechnologyView::EPip;
    const struct {
        int32_t nBase, nCurrent, nMax;
        P aePip[5];
    } cases[] = {
        {3, 1, 5, {P::PIP_HELD, P::PIP_LOST, P::PIP_LOST, P::PIP_AVAILABLE, P::PIP_AVAILABLE}},
        {5, 5, 5, {P::PIP_HELD, P::PIP_HELD, P::PIP_HELD, P::PIP_HELD, P::PIP_HELD}},
        {0, 0, 0, {P::PIP_NONE, P::PIP_NONE, P::PIP_NONE, P::PIP_NONE, P::PIP_NONE}},
        {2, 2, 3, {P::PIP_HELD, P::PIP_HELD, P::PIP_AVAILABLE, P::PIP_NONE, P::PIP_NONE}},
    };
    for (const auto& c : cases) {
        for (int32_t k = 0; k < 5; ++k) {
            EXPECT_EQ(CDITechnologyView::ePip(k, c.nBase, c.nCurrent, c.nMax), c.aePip[k])
                << c.nBase << "/" << c.nCurrent << "/" << c.nMax << " pip " << k;
        }
    }
}

// A box shows only with a technology and a force; its pips follow the force's levels.
TEST_F(InfoViewsTest, TechnologyBoxFollowsTheForce)
{
    using namespace panes_tech_realm;
    Technology(3, 3, "Gun");
    CTechnology* technology = g_GameData.cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(3));
    CForce* force = g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(kForceA));
    force->SetTechnologyLevel(3, 2);
    force->SetMaxTechnologyLevel(3, 4);
    CDITechnologyView box;
    ASSERT_TRUE(box.Create(0x11300, 0x100, CREGION(395, 49, 144, 48), technology, nullptr, &m_Heap));
    box.UpdateTechnology(technology, nullptr);
    EXPECT_FALSE(box.isVisible());
    box.UpdateTechnology(technology, force);
    EXPECT_TRUE(box.isVisible());
    const CDITechnologyView::EPip shown[5] = {CDITechnologyView::PIP_HELD, CDITechnologyView::PIP_HELD,
                                              CDITechnologyView::PIP_AVAILABLE, CDITechnologyView::PIP_AVAILABLE,
                                              CDITechnologyView::PIP_NONE};
    for (int32_t k = 0; k < 5; ++k) {
        EXPECT_EQ(box.eGetPip(k), shown[k]) << k;
        ASSERT_NE(box.pcGetPipSprite(k), nullptr);
        EXPECT_EQ(box.pcGetPipSprite(k)->isVisible(), shown[k] != CDITechnologyView::PIP_NONE) << k;
    }
    // With the focus the box explains its technology for the force in the balloon; without, it hides it.
    ASSERT_TRUE(CBalloonInfoManager::Create(&m_Heap));
    CBalloonInfo* balloon = CBalloonInfoManager::pGetBalloon();
    box.OnSetFocus();
    EXPECT_TRUE(balloon->isVisible());
    EXPECT_EQ(balloon->nGetType(), 14);
    EXPECT_EQ(balloon->pGetRecord(), technology);
    box.OnKillFocus();
    EXPECT_FALSE(balloon->isVisible());
    CBalloonInfoManager::Destroy();
    box.Destroy();
}

}  // namespace info_views_test
