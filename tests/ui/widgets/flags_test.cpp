// Banner flags: the recolour of a flag pixel through the UV sheet and the emblem, the city flags'
// tint, the emblem text's cut, and the flags built from the sample's sheets and animations: facings,
// clocks, the zoom of the battle map, and the sheets that are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/field/btl_map_manager.h"
#include "content_builder/sample_widget_pictures.h"
#include "ui/widgets/flags_manager.h"
#include "widget_screen_fixture.h"

namespace flags_test {

// The recolour as a pure function of the flag pixel, the emblem's alpha and the two colours.
TEST(FlagColour, RecolourOfOnePixel)
{
    const SColor_BE cloth{0xFF2828E8u};
    const SColor_BE emblem{0xFFB3B3B3u};
    struct SCase {
        const char* pszName;
        uint8_t abyIn[4];
        uint8_t byAlpha;
        uint8_t abyOut[4];
    };
    const SCase cases[] = {
        {"not cloth", {0x10, 0x21, 0x80, 0xFF}, 0, {0x10, 0x21, 0x80, 0xFF}},
        {"full shade, no emblem", {0x00, 0x20, 0xFF, 0xC0}, 0, {0x27, 0x27, 0xE7, 0xC0}},
        {"half shade, no emblem", {0x00, 0x20, 0x80, 0xFF}, 0, {0x14, 0x14, 0x74, 0xFF}},
        {"under opaque emblem", {0x00, 0x20, 0xFF, 0xFF}, 255, {0xB2, 0xB2, 0xB2, 0xFF}},
        {"half emblem", {0x00, 0x20, 0xFF, 0xFF}, 128, {0x6C, 0x6C, 0xCC, 0xFF}},
    };
    for (const SCase& c : cases) {
        uint8_t pixel[4] = {c.abyIn[0], c.abyIn[1], c.abyIn[2], c.abyIn[3]};
        flag_colour::Recolour(pixel, c.byAlpha, cloth, emblem);
        EXPECT_EQ(std::vector<uint8_t>(pixel, pixel + 4), std::vector<uint8_t>(c.abyOut, c.abyOut + 4)) << c.pszName;
    }
    // The UV pixel's place in the 60 x 60 emblem: u from G and B, v from A and R.
    const uint8_t corner[4] = {0, 0, 0, 0};
    const uint8_t far[4] = {0xFF, 0xFF, 0xFF, 0xFF};
    const uint8_t middle[4] = {0x00, 0x80, 0x00, 0x80};
    EXPECT_EQ(flag_colour::ptUv(corner), CNPOINT(0, 0));
    EXPECT_EQ(flag_colour::ptUv(far), CNPOINT(59, 59));
    EXPECT_EQ(flag_colour::ptUv(middle), CNPOINT(30, 30));
}

// The city flags' tint: only pixels whose G exceeds twice their R take the grey level half-way into
// the cloth colour.
TEST(FlagColour, SimpleFlagTint)
{
    const SColor_BE cloth{0xFF2828E8u};
    struct SCase {
        uint8_t abyIn[4];
        uint8_t abyOut[4];
    };
    const SCase cases[] = {
        {{0x30, 0x61, 0x40, 0xFF}, {0x36, 0x36, 0x96, 0xFF}},
        {{0x30, 0x60, 0x40, 0x80}, {0x30, 0x60, 0x40, 0x80}},
        {{0x00, 0x01, 0x00, 0x10}, {0x14, 0x14, 0x74, 0x10}},
        {{0x70, 0x70, 0x70, 0xFF}, {0x70, 0x70, 0x70, 0xFF}},
    };
    for (const SCase& c : cases) {
        uint8_t pixel[4] = {c.abyIn[0], c.abyIn[1], c.abyIn[2], c.abyIn[3]};
        flag_colour::Tint(pixel, cloth);
        EXPECT_EQ(std::vector<uint8_t>(pixel, pixel + 4), std::vector<uint8_t>(c.abyOut, c.abyOut + 4));
    }
}

// The emblem text keeps at most three bytes and never half a two-byte character; colours outside the
// table take colour 0's.
TEST(FlagColour, EmblemTextAndForceColours)
{
    struct SCase {
        const char* pszIn;
        const char* pszOut;
    };
    const SCase cases[] = {{"\x92\xa3\x89\xeb", "\x92\xa3"},  // two characters: only the first fits
                           {"a\x92\xa3z", "a\x92\xa3"},
                           {"ab\x92\xa3", "ab"},
                           {"abcd", "abc"},
                           {"", ""}};
    for (const SCase& c : cases) {
        char out[4];
        flag_colour::CutEmblem(c.pszIn, out);
        EXPECT_EQ(std::string(out), c.pszOut);
    }
    char out[4];
    flag_colour::CutEmblem(nullptr, out);
    EXPECT_EQ(std::string(out), "");
    EXPECT_EQ(sGetForceColour(0).cloth.dwColour, 0xFF2828E8u);
    EXPECT_EQ(sGetForceColour(0).emblem.dwColour, 0xFFB3B3B3u);
    EXPECT_EQ(sGetForceColour(0).light.dwColour, 0xFF9393F3u);
    for (int32_t colour : {-1, 66, 1000}) {
        EXPECT_EQ(sGetForceColour(colour).cloth.dwColour, 0xFF2828E8u) << colour;
    }
    EXPECT_NE(sGetForceColour(5).cloth.dwColour, sGetForceColour(6).cloth.dwColour);
}

class FlagsTest : public widget_screen_fixture::WidgetScreenFixture {
protected:
    void Start(const content_builder::Bytes& sheets)
    {
        m_Resources[CFlagsManager::kSheetArchive] = restest::Lzp(sheets);
        for (uint32_t d = 0; d < 3; ++d) {
            m_Resources[CFlagsManager::kFirstAnimation + d] = content_builder::BuildFlagAnimation();
        }
        m_Resources[CSimpleFlagManager::kTexture] = content_builder::BuildSimpleFlagTexture();
        StartScreen({});
    }
    static std::vector<CFlagsManager::SFlagInfo> Infos(const std::vector<int32_t>& designs)
    {
        std::vector<CFlagsManager::SFlagInfo> infos(CFlagsManager::kFlags);
        for (size_t i = 0; i < designs.size(); ++i) {
            infos[i] = CFlagsManager::SFlagInfo{{0xFF2828E8u}, {0xFFB3B3B3u}, designs[i], "a"};
        }
        return infos;
    }
};

// Flags built from the sample's sheets: recoloured cloth, registered sprites; facings and clocks
// choose the frame, the clock restarting at 0 at the animation's end; a design the sheets do not hold
// ends the build with the flags before it kept.
TEST_F(FlagsTest, FlagsFromTheSheets)
{
    Start(content_builder::BuildFlagSheets());
    CFlagsManager flags;
    ASSERT_TRUE(flags.Create(0, Infos({0, 1, 2}).data(), 3, 512, &m_Heap, &m_Heap));
    EXPECT_EQ(flags.nGetCount(), 3);
    for (uint32_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(flags.pGetSprite(i)->isInManager());
        EXPECT_EQ(flags.pGetSurface(i)->nGetWidth(), 128);
    }
    // A cloth pixel took the cloth colour at its shade; the pole kept its colour.
    EXPECT_EQ(flags.pGetSurface(0)->dwGetPixel(4, 10) & 0x00FFFFFFu, 0x00DF2626u);
    EXPECT_EQ(flags.pGetSurface(0)->dwGetPixel(1, 10) & 0x00FFFFFFu, 0x00304050u);

    struct SAngle {
        uint32_t uiDirection;
        int32_t nAngle;
    };
    for (const SAngle& a : {SAngle{6, 0}, SAngle{0, 6}, SAngle{11, 5}, SAngle{12, 5}}) {
        flags.SetAngle(0, a.uiDirection);
        EXPECT_EQ(flags.nGetAngle(0), a.nAngle) << a.uiDirection;
    }
    flags.SetPos(0, 100, 200);
    EXPECT_EQ(flags.pGetSprite(0)->rcGetArea(), CREGION(100, 136, 64, 64));
    flags.Update(0, 150);
    EXPECT_EQ(flags.pGetSprite(0)->rcGetSrcRegion(), CREGION(64, 0, 64, 64));
    flags.Update(0, 90);
    EXPECT_EQ(flags.uiGetClock(0), 0u) << "restarts at 0, not at the remainder";
    EXPECT_EQ(flags.pGetSprite(0)->rcGetSrcRegion(), CREGION(0, 0, 64, 64));
    flags.Update(7, 10);  // beyond the count: ignored
    flags.SetAlpha(1, 0x80);
    EXPECT_EQ(flags.pGetSprite(1)->byGetAlpha(), 0x80);
    flags.Destroy();
    EXPECT_EQ(flags.nGetCount(), 0);

    CFlagsManager refused;
    EXPECT_FALSE(refused.Create(0, Infos({0, 3, 1}).data(), 3, 512, &m_Heap, &m_Heap));
    EXPECT_EQ(refused.nGetCount(), 1);
    refused.Destroy();
}

// Zoom mode 1 with the battle map's scale (1.0 for a map at its full size): the frame's size follows
// the scale; UpdateAll draws at three quarters.
TEST_F(FlagsTest, ZoomModeScales)
{
    Start(content_builder::BuildFlagSheets());
    CBtlMapManager map;
    CBtlMapManager* saved = g_pBtlMapManager;
    g_pBtlMapManager = &map;
    CFlagsManager flags;
    ASSERT_TRUE(flags.Create(1, Infos({0}).data(), 1, 512, &m_Heap, &m_Heap));
    const float scale = map.GetBfieldScale();
    flags.SetPos(0, 100, 200);
    EXPECT_EQ(flags.pGetSprite(0)->rcGetArea(),
              CREGION(100, 136, static_cast<int32_t>(64 * scale), static_cast<int32_t>(64 * scale)));
    flags.Update(0, 10);
    EXPECT_EQ(flags.pGetSprite(0)->rcGetArea().y, static_cast<int32_t>(200.0f - 64.0f * scale));
    flags.UpdateAll(10);
    EXPECT_EQ(flags.pGetSprite(0)->rcGetArea(), CREGION(100, 136, 48, 48));
    flags.Destroy();

    // A zoomed-out map: the build scales zoom mode 1's sprites, not mode 0's, and Update its draw
    // offset; the sprites made for a zoom level always take the scale.
    map.SetStageID(0);
    map.ChangeZoom(static_cast<EZoomLevel>(0), static_cast<EZoomLevel>(2));
    const float small = map.GetBfieldScale();
    ASSERT_LT(small, 1.0f);
    ASSERT_TRUE(flags.Create(1, Infos({0}).data(), 1, 512, &m_Heap, &m_Heap));
    const int32_t width = flags.pGetSurface(0)->nGetWidth();
    const int32_t side = static_cast<int32_t>(static_cast<float>(width) * small);
    ASSERT_LT(side, width);
    EXPECT_EQ(flags.pGetSprite(0)->rcGetArea().width, side);
    // SetPos places the frame unscaled; Update scales the draw offset.
    flags.SetPos(0, 100, 200);
    EXPECT_EQ(flags.pGetSprite(0)->rcGetArea().y, 136);
    flags.Update(0, 10);
    EXPECT_EQ(flags.pGetSprite(0)->rcGetArea().y, static_cast<int32_t>(200.0f - 64.0f * small));
    ASSERT_TRUE(flags.Create(0, Infos({0}).data(), 1, 512, &m_Heap, &m_Heap));
    EXPECT_EQ(flags.pGetSprite(0)->rcGetArea().width, width);
    flags.CreateSprites(static_cast<EZoomLevel>(2));
    EXPECT_EQ(flags.pGetSprite(0)->rcGetArea().width, side);
    flags.Destroy();
    g_pBtlMapManager = saved;
}

// Sheets the flags cannot use are refused: an archive of one texture has no UV sheet, a UV sheet
// smaller than its cloth does not cover it.
TEST_F(FlagsTest, SheetsThatCannotServeAreRefused)
{
    Start(restest::BuildTextures({{7, 6, 1}, {6, 6, 2}, {7, 6, 3}, {7, 6, 4}}));
    CFlagsManager flags;
    EXPECT_FALSE(flags.Create(0, Infos({0}).data(), 1, 512, &m_Heap, &m_Heap)) << "the UV sheet is too small";
    EXPECT_TRUE(flags.Create(0, Infos({1}).data(), 1, 512, &m_Heap, &m_Heap));
    EXPECT_FALSE(flags.Create(0, Infos({2}).data(), 1, 512, &m_Heap, &m_Heap)) << "no sheets for design 2";
    flags.Destroy();
}

// The city flags: the texture tinted in the force's cloth colour, scaled, placed with the scaled
// offset, the clock restarting at the animation's end.
TEST_F(FlagsTest, CityFlags)
{
    Start(content_builder::BuildFlagSheets());
    CSimpleFlagManager flags;
    ASSERT_TRUE(flags.Create(20, 4, 257, static_cast<EForceColor>(0), 0.5f, &m_Heap));
    EXPECT_EQ(flags.nGetCount(), 12);
    EXPECT_EQ(flags.pGetSurface()->dwGetPixel(10, 10) & 0x00FFFFFFu, 0x00A94949u) << "the cloth is tinted";
    EXPECT_EQ(flags.pGetSurface()->dwGetPixel(1, 10) & 0x00FFFFFFu, 0x00707070u) << "the pole is not tinted";
    EXPECT_EQ(flags.pGetSprite(0)->rcGetArea().width, 64);
    flags.SetPos(0, 100, 200);
    EXPECT_EQ(flags.pGetSprite(0)->rcGetArea(), CREGION(100, 168, 32, 32));
    flags.UpdateAll(150);
    EXPECT_EQ(flags.pGetSprite(0)->rcGetSrcRegion(), CREGION(64, 0, 64, 64));
    flags.SetPos(12, 0, 0);
    flags.Destroy();
}

}  // namespace flags_test
