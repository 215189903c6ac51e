// The soldier figures' shadow pictures of a battle: the battle files' set of five made at three fifths
// of its first picture, nearest pixel; a set of another count refused with nothing kept; a battle
// without the file draws its figures without shadows.
#include <gtest/gtest.h>

#include <cstdint>

#include "battle/field/unit_manager.h"
#include "content_builder/g1t_writer.h"
#include "content_builder/soldier_shadow_content.h"
#include "core/resource/resource_fixture.h"
#include "ui/framework/quor_surface.h"

namespace unit_shadows_test {

class UnitShadowsTest : public restest::ResourceFixture {
protected:
    // A set of count pictures of 40 x 20, each pixel telling its place (and its picture in the alpha).
    static content_builder::Bytes Set(uint32_t count)
    {
        std::vector<content_builder::SG1TTexture> textures;
        for (uint32_t n = 0; n < count; ++n) {
            content_builder::SG1TTexture& t = textures.emplace_back();
            t.uiLog2Width = 6;
            t.uiLog2Height = 5;
            content_builder::Bytes& level = t.levels.emplace_back();
            for (uint32_t y = 0; y < 32; ++y) {
                for (uint32_t x = 0; x < 64; ++x) {
                    level.insert(level.end(), {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 0, static_cast<uint8_t>(n + 1)});
                }
            }
        }
        content_builder::Bytes file;
        EXPECT_TRUE(content_builder::bBuildG1T(textures, &file));
        return file;
    }
};

TEST_F(UnitShadowsTest, FiveShadowsAtThreeFifthsOfTheFirstPicture)
{
    m_Resources[CUnitManager::kShadowResource] = Set(CUnitManager::kShadowNum);
    StartResources();
    CUnitManager units;
    ASSERT_TRUE(units.bCreateShadows(&m_Heap));
    for (int32_t n = 0; n < static_cast<int32_t>(CUnitManager::kShadowNum); ++n) {
        const CQuorSurface* shadow = units.pcGetShadow(n);
        ASSERT_NE(shadow, nullptr);
        // 64 x 3 / 5 + 3 = 41 -> 40; 32 x 3 / 5 + 3 = 22 -> 20.
        EXPECT_EQ(shadow->nGetWidth(), 40);
        EXPECT_EQ(shadow->nGetHeight(), 20);
        for (int32_t y = 0; y < 20; y += 7) {
            for (int32_t x = 0; x < 40; x += 9) {
                const uint32_t pixel = shadow->dwGetPixel(x, y);
                const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&pixel);
                EXPECT_EQ(bytes[0], x * 64 / 40) << x << ", " << y;
                EXPECT_EQ(bytes[1], y * 32 / 20) << x << ", " << y;
                EXPECT_EQ(bytes[3], 1) << "every shadow is made from the first picture";
            }
        }
    }
    EXPECT_EQ(units.pcGetShadow(5), nullptr);
    EXPECT_EQ(units.pcGetShadow(-1), nullptr);
    units.DestroyShadows();
    EXPECT_EQ(units.pcGetShadow(0), nullptr);
}

TEST_F(UnitShadowsTest, ASetOfAnotherCountIsRefused)
{
    m_Resources[CUnitManager::kShadowResource] = Set(4);
    StartResources();
    CUnitManager units;
    EXPECT_FALSE(units.bCreateShadows(&m_Heap));
    EXPECT_EQ(units.pcGetShadow(0), nullptr);
}

TEST_F(UnitShadowsTest, WithoutTheFileTheFiguresHaveNoShadows)
{
    StartResources();
    CUnitManager units;
    EXPECT_TRUE(units.bCreateShadows(&m_Heap));
    EXPECT_EQ(units.pcGetShadow(0), nullptr);
}

TEST_F(UnitShadowsTest, TheSamplesShadowsAreAFullSet)
{
    for (const content_builder::SContentResource& r : content_builder::BuildSoldierShadowResources()) {
        m_Resources[r.uiId] = r.data;
    }
    StartResources();
    CUnitManager units;
    ASSERT_TRUE(units.bCreateShadows(&m_Heap));
    ASSERT_NE(units.pcGetShadow(4), nullptr);
    EXPECT_EQ(units.pcGetShadow(4)->nGetWidth(), 20);
    EXPECT_EQ(units.pcGetShadow(4)->nGetHeight(), 12);
    units.DestroyShadows();
}

}  // namespace unit_shadows_test
