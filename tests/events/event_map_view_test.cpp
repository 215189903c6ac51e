// The event map view: tints by holder, the 16 point slots and the place table, names cut on a whole
// character, the blink by time and the fades of the whole view.
#include <gtest/gtest.h>

#include <cstring>

#include "event_presentation_fixture.h"
#include "events/event_bg_manager.h"
#include "events/event_map_view.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "rules/realm_lookup.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/flags_manager.h"
#include "ui/widgets/sprite_kinds.h"

namespace {

class EventMapView : public event_test::EventPresentationTest {
protected:
    void SetUp() override {
        EventPresentationTest::SetUp();
        m_Map.Create(CEventBGManager::kMapViewId, 0x51000, nullptr, nullptr);
    }
    void TearDown() override {
        m_Map.Destroy();
        EventPresentationTest::TearDown();
    }
    bool PointShown(int32_t slot) const { return m_Map.pcGetPointSprite(slot)->isVisible(); }

    CEvMapView m_Map;
};

TEST_F(EventMapView, CitiesAreTintedInTheirHoldersColoursAndClearedForNoForce) {
    const CForce* holder = realm_lookup::pcBoundForce(static_cast<EForce>(kPlayerForce));
    ASSERT_NE(holder, nullptr);
    const SColor_BE cloth = sGetForceColour(holder->nGetColor()).cloth;
    auto scaled = [](uint8_t c) { return static_cast<uint32_t>(c) * 64u * 16449u >> 22 & 0xFF; };
    const uint32_t colour = 0x24000000u | scaled(cloth.byR()) << 16 | scaled(cloth.byG()) << 8 | scaled(cloth.byB());

    m_Map.PaintArea(static_cast<ECity>(kCity), static_cast<EForce>(kPlayerForce));
    CImageSprite* mask = m_Map.pcGetAreaSprite(kCity);
    ASSERT_NE(mask, nullptr);
    EXPECT_TRUE(mask->isVisible());
    EXPECT_EQ(mask->dwGetColour(), colour);
    EXPECT_FALSE(m_Map.pcGetAreaSprite(7)->isVisible());

    m_Map.PaintArea(static_cast<ECity>(kCity), static_cast<EForce>(-1));
    EXPECT_FALSE(mask->isVisible());
    EXPECT_EQ(m_Map.eGetAreaForce(kCity), -1);
    // A city outside the 40 changes nothing; a force not in use paints nothing.
    m_Map.PaintArea(static_cast<ECity>(40), static_cast<EForce>(kPlayerForce));
    m_Map.PaintArea(static_cast<ECity>(7), static_cast<EForce>(9));
    EXPECT_FALSE(m_Map.pcGetAreaSprite(7)->isVisible());

    // The mask stands over the city's area at the map's place (unscaled on a wide screen).
    const CREGION area = CEvMapView::rgGetCityArea(kCity);
    const CREGION& view = m_Map.rgGetRegion();
    ASSERT_EQ(m_Map.fGetScale(), 1.0f);
    EXPECT_EQ(mask->rcGetArea().x, view.x + area.x);
    EXPECT_EQ(mask->rcGetArea().height, area.height);
}

TEST_F(EventMapView, SixteenPointSlotsThePlaceTableAndItsNames) {
    // A city place with its name from the record; a name withheld shows the point and plate only.
    m_Map.DrawPoint(kCity, 1);
    EXPECT_STREQ(m_Map.pGetPoint(0)->szName, realm_lookup::pcBoundCity(static_cast<ECity>(kCity))->strGetName());
    const CEvMapView::SPlace* place = CEvMapView::pGetPlace(kCity);
    const CREGION& view = m_Map.rgGetRegion();
    EXPECT_EQ(m_Map.pGetPoint(0)->x, static_cast<int32_t>(place->x * 0.9f) + 64 + view.x);
    EXPECT_EQ(m_Map.pGetPoint(0)->y, static_cast<int32_t>(place->y * 0.9f) - 62 + view.y);
    EXPECT_TRUE(PointShown(0));
    EXPECT_TRUE(m_Map.pcGetPlateSprite(0)->isVisible());
    EXPECT_EQ(m_Map.pcGetPointSprite(0)->rcGetArea().x, m_Map.pGetPoint(0)->x - 22);

    m_Map.DrawPoint(53, 0);
    EXPECT_STREQ(m_Map.pGetPoint(1)->szName, "");
    // Other places take the table's names.
    m_Map.DrawPoint(41, 1);
    EXPECT_STREQ(m_Map.pGetPoint(2)->szName, CEvMapView::pGetPlace(41)->pszName);
    // Place 65 and beyond: nothing.
    m_Map.DrawPoint(65, 1);
    EXPECT_EQ(m_Map.nGetPlaceId(3), -1);

    for (uint32_t p = 42; p < 55; ++p) {
        m_Map.DrawPoint(p, 1);
    }
    EXPECT_EQ(m_Map.nGetPlaceId(15), 54);
    // The seventeenth is ignored.
    m_Map.DrawPoint(60, 1);
    for (int32_t slot = 0; slot < CEvMapView::kPointNum; ++slot) {
        EXPECT_NE(m_Map.nGetPlaceId(slot), 60);
    }

    // Erasing a place empties its slot and frees it for the next point; -1 empties every slot.
    m_Map.ErasePoint(53);
    EXPECT_EQ(m_Map.pGetPoint(1)->x, -1);
    EXPECT_FALSE(PointShown(1));
    EXPECT_EQ(m_Map.nGetPlaceId(1), -1);
    m_Map.DrawPoint(60, 1);
    EXPECT_EQ(m_Map.nGetPlaceId(1), 60);
    EXPECT_TRUE(PointShown(1));
    m_Map.ErasePoint(static_cast<uint32_t>(-1));
    for (int32_t slot = 0; slot < CEvMapView::kPointNum; ++slot) {
        EXPECT_FALSE(PointShown(slot)) << slot;
        EXPECT_EQ(m_Map.nGetPlaceId(slot), -1) << slot;
    }
    // A map that has drawn and erased sixteen points still draws sixteen more.
    for (uint32_t p = 40; p < 56; ++p) {
        m_Map.DrawPoint(p, 1);
    }
    for (int32_t slot = 0; slot < CEvMapView::kPointNum; ++slot) {
        EXPECT_TRUE(PointShown(slot)) << slot;
    }
    // Slots out of range are ignored.
    m_Map.RegisterPoint(16, 10, 10, "x", 1);
    m_Map.UnregisterPoint(-1, 1);
}

TEST_F(EventMapView, ANameIsCutToSevenBytesOnAWholeCharacter) {
    struct SCase {
        const char* pszName;
        const char* pszShown;
    };
    const SCase cases[] = {
        {"abcdefgh", "abcdefg"},
        // Three double-byte characters and a fourth whose second byte would be the eighth.
        {"\x92\xb7\x88\xc0\x89\xba\x8f\x74", "\x92\xb7\x88\xc0\x89\xba"},
        {"a\x92\xb7\x88\xc0\x89\xba\x8f\x74", "a\x92\xb7\x88\xc0\x89\xba"},
        {"ab\x92\xb7\x88\xc0\x89\xba", "ab\x92\xb7\x88\xc0"},
    };
    for (const SCase& c : cases) {
        m_Map.RegisterPoint(0, 100, 100, c.pszName, 1);
        EXPECT_STREQ(m_Map.pGetPoint(0)->szName, c.pszShown) << c.pszName;
    }
}

TEST_F(EventMapView, PointsBlinkThroughNineFramesEveryOneAndAThirdSeconds) {
    m_Map.DrawPoint(kCity, 1);
    struct SCase {
        float fSeconds;  // added to the blink timer
        int32_t nFrame;
    };
    // Timer 0.2: frame 1; 0.8: 5; 1.3: 8 (the last); 1.6 wraps to 0.25: 1.
    const SCase cases[] = {{0.2f, 1}, {0.6f, 5}, {0.5f, 8}, {0.3f, 1}};
    for (const SCase& c : cases) {
        m_Map.Update(c.fSeconds);
        EXPECT_EQ(m_Map.nGetBlinkFrame(), c.nFrame) << c.fSeconds;
        EXPECT_EQ(m_Map.pcGetPointSprite(0)->rcGetSrcRegion().x, 44 * c.nFrame);
    }
}

TEST_F(EventMapView, FadesInOverOneSecondAndOutOverThree) {
    const CQuorSprite* base = m_Map.pcGetBaseSprite();
    ASSERT_NE(base, nullptr);
    m_Map.FadeIn();
    m_Map.Update(0.5f);
    EXPECT_EQ(base->byGetAlpha(), 127);
    EXPECT_EQ(m_Map.pcGetAreaSprite(0)->byGetAlpha(), 127);
    m_Map.Update(0.6f);
    EXPECT_EQ(base->byGetAlpha(), 255);
    EXPECT_EQ(m_Map.nGetFadeState(), 2);

    m_Map.FadeOut();
    m_Map.Update(1.0f);
    m_Map.Update(0.5f);
    EXPECT_NEAR(base->byGetAlpha(), 127, 1);
    m_Map.Update(1.6f);
    EXPECT_EQ(base->byGetAlpha(), 0);
    EXPECT_EQ(m_Map.nGetFadeState(), 2);
}

}  // namespace
