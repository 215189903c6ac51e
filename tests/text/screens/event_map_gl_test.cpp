// The event pictures on the gl backend, kept as picture goldens at half size: the event map view with
// a map picture of the test's own (sea, and each city's area as land), the cities of two forces tinted
// in their colours and a blinking point with its plate and name (one the test fonts can write: they
// hold every eighth full-width character only); and a background still of the test's own with a
// corner animation at its third frame.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "content_builder/g1t_writer.h"
#include "core/resource/resource_fixture.h"
#include "core/memory/memory_allocator.h"
#include "events/event_bg_manager.h"
#include "events/event_manager.h"
#include "events/event_map_view.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/force.h"
#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gl/widget_gl_fixture.h"
#include "ui/framework/quor_sprite.h"
#include "ui/widgets/sprite_kinds.h"

namespace event_map_gl_test {

const std::string kGoldenFolder = std::string(QUOR_GOLDEN_DIR) + "/../../platform/gx2/gl/golden";
// The archive the test gives the map's UI-part group.
constexpr uint32_t kMapPartsArchive = 391;
constexpr size_t kMapHeapBytes = 48u << 20;
// A city whose name's one character the test fonts hold.
constexpr uint32_t kNamedCity = 21;

// The map picture: a 2048 x 1024 texture whose 1280 x 720 corner is sea with every city's area as
// land, a little lighter from city to city.
content_builder::Bytes BuildMapPicture() {
    constexpr uint32_t kWidth = 2048;
    constexpr uint32_t kHeight = 1024;
    content_builder::Bytes pixels(static_cast<size_t>(kWidth) * kHeight * 4, 0);
    auto fill = [&](int32_t x0, int32_t y0, int32_t w, int32_t h, uint8_t r, uint8_t g, uint8_t b) {
        for (int32_t y = y0; y < y0 + h; ++y) {
            for (int32_t x = x0; x < x0 + w; ++x) {
                const size_t at = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
                pixels[at] = r;
                pixels[at + 1] = g;
                pixels[at + 2] = b;
                pixels[at + 3] = 0xFF;
            }
        }
    };
    fill(0, 0, CEvMapView::kMapWidth, CEvMapView::kMapHeight, 0x20, 0x40, 0x80);
    for (int32_t c = 0; c < CEvMapView::kCityNum; ++c) {
        const CREGION a = CEvMapView::rgGetCityArea(c);
        fill(a.x, a.y, a.width, a.height, static_cast<uint8_t>(0x90 + c), static_cast<uint8_t>(0x80 + c), 0x50);
    }
    content_builder::SG1TTexture texture;
    texture.uiFormat = content_builder::kG1TFormatBC1;
    texture.uiLog2Width = 11;
    texture.uiLog2Height = 10;
    texture.levels.push_back(std::move(pixels));
    content_builder::Bytes file;
    EXPECT_TRUE(content_builder::bBuildG1T({texture}, &file));
    return file;
}

class EventMapGl : public widget_gl_fixture::WidgetGlFixture {
protected:
    void SetUp() override {
        WidgetGlFixture::SetUp();
        m_Resources[CEvMapView::kMapPicture] = restest::Lzp(BuildMapPicture());
        // The plate, the point strip, two parts the view does not use, and the 40 masks.
        std::vector<content_builder::SIdCodedPartSize> sizes = {{84, 44}, {396, 36}, {4, 4}, {4, 4}, {4, 4}};
        for (int32_t c = 0; c < CEvMapView::kCityNum; ++c) {
            sizes.push_back({16, 16});
        }
        StartScreen({}, {{CEvMapView::kPartGroup, kMapPartsArchive, CEvMapView::kPlatePart,
                          static_cast<uint32_t>(CEvMapView::kMaskPartFirst + CEvMapView::kCityNum - 1), sizes}});
        m_pHeapMemory.reset(new uint8_t[kMapHeapBytes]);
        ASSERT_TRUE(m_MapHeap.Init(m_pHeapMemory.get(), kMapHeapBytes, 4, 4, 16));
        g_GameData.cGetCityElement()->Bind();
        g_GameData.cGetForceElement()->Bind();
        // Two forces in two colours.
        for (const auto& [force, colour] : {std::pair{0, 3}, std::pair{1, 12}}) {
            SForceSaveData* r = g_GameData.cGetForceElement()->pGetRecord(static_cast<uint32_t>(force));
            m_Forces.push_back(*r);
            r->Set<SForceSaveData::kNumber>(force);
            r->Set<SForceSaveData::kSovereign>(force);
            r->Set<SForceSaveData::kColor>(colour);
        }
    }
    void TearDown() override {
        for (size_t f = 0; f < m_Forces.size(); ++f) {
            *g_GameData.cGetForceElement()->pGetRecord(static_cast<uint32_t>(f)) = m_Forces[f];
        }
        WidgetGlFixture::TearDown();
    }

    std::unique_ptr<uint8_t[]> m_pHeapMemory;
    ovra::CMemoryAllocator m_MapHeap;
    std::vector<SForceSaveData> m_Forces;
};

TEST_F(EventMapGl, TintedCitiesAndABlinkingPointWithItsName) {
    CEvMapView map;
    map.Create(CEventBGManager::kMapViewId, CEventBGManager::kPriority, nullptr, &m_MapHeap);
    map.bAddToManager();
    map.SetAlpha(255);
    // The north to force 0, the south-west to force 1, the rest unpainted.
    for (int32_t c = 0; c < 10; ++c) {
        map.PaintArea(static_cast<ECity>(c), static_cast<EForce>(0));
    }
    for (int32_t c = 30; c < CEvMapView::kCityNum; ++c) {
        map.PaintArea(static_cast<ECity>(c), static_cast<EForce>(1));
    }
    // A city's point with its name, half-way through its blink. The test fonts hold every eighth
    // full-width character only: city 21's name is one they hold.
    SCitySaveData* named = g_GameData.cGetCityElement()->pGetRecord(kNamedCity);
    const SCitySaveData kept = *named;
    std::memset(named->pbyGet<SCitySaveData::kName>(), 0, SCitySaveData::kName.uiLength);
    std::memcpy(named->pbyGet<SCitySaveData::kName>(), CEvMapView::pGetPlace(kNamedCity)->pszName, 2);
    map.DrawPoint(kNamedCity, 1);
    *named = kept;
    map.Update(0.6f);
    EXPECT_EQ(map.nGetBlinkFrame(), 4);
    EXPECT_TRUE(map.pcGetAreaSprite(0)->isVisible());
    EXPECT_FALSE(map.pcGetAreaSprite(20)->isVisible());
    EXPECT_TRUE(map.pcGetPointSprite(0)->isVisible());
    EXPECT_STREQ(map.pGetPoint(0)->szName, CEvMapView::pGetPlace(kNamedCity)->pszName);
    const plat::SGx2Frame frame = Frame();
    EXPECT_TRUE(picture_golden::MatchesGolden(kGoldenFolder, "event_map_view", HalfSize(frame)));
    map.bRemoveFromManager();
    map.Destroy();
}

// Pixels of width x height in one colour, or in bands of two when stripes is set.
content_builder::Bytes Picture(int32_t width, int32_t height, uint32_t top, uint32_t bottom) {
    content_builder::Bytes pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    for (int32_t y = 0; y < height; ++y) {
        const uint32_t rgb = y < height / 2 ? top : bottom;
        for (int32_t x = 0; x < width; ++x) {
            const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
            pixels[at] = static_cast<uint8_t>(rgb >> 16);
            pixels[at + 1] = static_cast<uint8_t>(rgb >> 8);
            pixels[at + 2] = static_cast<uint8_t>(rgb);
            pixels[at + 3] = 0xFF;
        }
    }
    return pixels;
}

// Still 86 (picture 1446) as sky over fields, and the left corner animation's five pictures
// (1542-1546), each a column of its own two colours.
class EventBackgroundGl : public widget_gl_fixture::WidgetGlFixture {
protected:
    static constexpr int32_t kStill = 86;
    void SetUp() override {
        WidgetGlFixture::SetUp();
        m_Resources[1446] = Picture(1280, 720, 0x6090C0, 0x508040);
        for (int32_t i = 0; i < 5; ++i) {
            m_Resources[static_cast<uint32_t>(1542 + i)] =
                Picture(338, 768, 0x402000u + static_cast<uint32_t>(i) * 0x300030u, 0xC0A060u - static_cast<uint32_t>(i) * 0x101000u);
        }
        StartScreen({}, {});
    }
    // A frame ms after the last.
    static void Step(CEventBGManager& bg, uint32_t ms) {
        plat::SteppedClockAdvance(OSMillisecondsToTicks(ms));
        bg.Update();
    }
};

TEST_F(EventBackgroundGl, ABackgroundStillWithACornerAnimationMidRun) {
    CEventBGManager bg;
    bg.Initialize();
    bg.AddOrder(kStill, 0);
    bg.Update();
    for (int32_t i = 0; i < 30 && bg.IsMoving(); ++i) {
        Step(bg, 50);
    }
    ASSERT_NE(bg.pcGetBGSprite(), nullptr);
    EXPECT_EQ(bg.nGetLoadedStill(), kStill);
    EXPECT_EQ(bg.pcGetBGSprite()->byGetAlpha(), 255);
    bg.ExecuteEffect(static_cast<E_EVEFFECT>(0), static_cast<EPerson>(-1));
    bg.Update();
    Step(bg, 250);
    EXPECT_EQ(bg.pGetEffectSlot(0)->nFrame, 2);
    EXPECT_EQ(bg.pcGetEffectSprite(0)->pGetSurface(), bg.pcGetEffectFrame(0, 2));
    const plat::SGx2Frame frame = Frame();
    EXPECT_TRUE(picture_golden::MatchesGolden(kGoldenFolder, "event_background_effect", HalfSize(frame)));
    bg.Release();
}

}  // namespace event_map_gl_test
