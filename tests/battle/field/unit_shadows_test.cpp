// The soldier figures' shadow pictures of a battle: the battle files' set of five made at three fifths
// of its first picture, nearest pixel; a set of another count refused with nothing kept; a battle
// without the file draws its figures without shadows; shadows made again from the same opening of the
// bundles are the fresh ones, their reads passed.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/field/unit_manager.h"
#include "content_builder/g1t_writer.h"
#include "content_builder/soldier_shadow_content.h"
#include "core/lowlib/core_hooks.h"
#include "core/resource/resource_fixture.h"
#include "platform/kernel/os_time.h"
#include "shell/shell_services.h"
#include "ui/framework/quor_surface.h"

namespace unit_shadows_test {

class UnitShadowsTest : public restest::ResourceFixture {
protected:
    void SetUp() override
    {
        ResourceFixture::SetUp();
        CUnitManager::ForgetKeptShadows();
    }
    void TearDown() override
    {
        CUnitManager::ForgetKeptShadows();
        ResourceFixture::TearDown();
    }
    // A set of count pictures of 40 x 20, each pixel telling its place (and its picture in the alpha,
    // plus tint in the blue).
    static content_builder::Bytes Set(uint32_t count, uint8_t tint = 0)
    {
        std::vector<content_builder::SG1TTexture> textures;
        for (uint32_t n = 0; n < count; ++n) {
            content_builder::SG1TTexture& t = textures.emplace_back();
            t.uiLog2Width = 6;
            t.uiLog2Height = 5;
            content_builder::Bytes& level = t.levels.emplace_back();
            for (uint32_t y = 0; y < 32; ++y) {
                for (uint32_t x = 0; x < 64; ++x) {
                    level.insert(level.end(), {static_cast<uint8_t>(x), static_cast<uint8_t>(y), tint, static_cast<uint8_t>(n + 1)});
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

// A piece cache that answers nothing and notes every piece asked of it and entered into it.
class CNotingCache : public IResourceCache {
public:
    void Init() override {}
    void Term() override {}
    bool bCopyFromCache(uint32_t, void*, uint32_t, uint32_t*) override { return false; }
    void EntryToCache(uint32_t, const void*, uint32_t) override {}
    bool bCopyFromPartCache(uint32_t id, uint32_t offset, uint32_t size, void*, uint32_t, uint32_t*) override
    {
        calls.push_back({0, id, offset, size, 0});
        return false;
    }
    const uint8_t* pFindInPartCache(uint32_t id, uint32_t offset, uint32_t size, uint32_t, uint32_t*) override
    {
        calls.push_back({0, id, offset, size, 0});
        return nullptr;
    }
    void EntryToPartCache(uint32_t id, uint32_t offset, uint32_t size, const void*, uint32_t got) override
    {
        calls.push_back({1, id, offset, size, got});
    }
    void EntryToPartCacheHeld(uint32_t id, uint32_t offset, uint32_t size, std::shared_ptr<const uint8_t[]>,
                              const uint8_t*, uint32_t got) override
    {
        calls.push_back({1, id, offset, size, got});
    }
    std::vector<std::vector<uint32_t>> calls;  // ask (0) or entry (1), id, offset, size, bytes entered
};

// Shadows made by a manager: the answer, every shadow's sides and pixels, and what the making took.
struct SMade {
    bool bMade = false;
    std::vector<std::vector<uint32_t>> shadows;  // per shadow: width, height, then the pixels
    int64_t nTicks = 0;
    uint32_t uiReads = 0;
    std::vector<std::vector<uint32_t>> cacheCalls;
    bool operator==(const SMade&) const = default;
};

class UnitShadowsKeptTest : public UnitShadowsTest {
protected:
    void SetUp() override
    {
        UnitShadowsTest::SetUp();
        plat::SteppedClockStart(OSMillisecondsToTicks(1000000));
        RecordMainThread();
        m_pSavedCache = g_CoreHooks.pResourceCache;
        g_CoreHooks.pResourceCache = &m_Cache;
    }
    void TearDown() override
    {
        g_CoreHooks.pResourceCache = m_pSavedCache;
        plat::SteppedClockStop();
        UnitShadowsTest::TearDown();
    }

    SMade Make()
    {
        SMade made;
        CUnitManager units;
        m_Cache.calls.clear();
        {
            restest::CReadCounter reads;
            const int64_t before = OSGetTime();
            made.bMade = units.bCreateShadows(&m_Heap);
            made.nTicks = OSGetTime() - before;
            made.uiReads = reads.uiReads();
        }
        made.cacheCalls = m_Cache.calls;
        for (int32_t n = 0; const CQuorSurface* shadow = units.pcGetShadow(n); ++n) {
            std::vector<uint32_t>& out = made.shadows.emplace_back();
            out = {static_cast<uint32_t>(shadow->nGetWidth()), static_cast<uint32_t>(shadow->nGetHeight())};
            for (int32_t y = 0; y < shadow->nGetHeight(); ++y) {
                for (int32_t x = 0; x < shadow->nGetWidth(); ++x) {
                    out.push_back(shadow->dwGetPixel(x, y));
                }
            }
        }
        units.DestroyShadows();
        return made;
    }
    // Three battles' makings over bundles opened anew, the kept shadows forgotten before each or not.
    std::vector<SMade> Battles(bool forget)
    {
        TermResManager();
        StartResources();
        std::vector<SMade> battles;
        for (int32_t n = 0; n < 3; ++n) {
            if (forget) {
                CUnitManager::ForgetKeptShadows();
            }
            battles.push_back(Make());
        }
        return battles;
    }

    CNotingCache m_Cache;
    IResourceCache* m_pSavedCache = nullptr;
};

// Battles over the same bundles make the shadows a fresh making of each battle makes, with its
// platform reads, clock time and piece-cache asks and entries; bundles opened anew are read afresh
// (a set of other pictures, of another count, none).
TEST_F(UnitShadowsKeptTest, ShadowsMadeAgainFromTheSameBundlesAreTheFreshOnes)
{
    struct SCase {
        const char* pszName;
        bool bFile;
        uint32_t uiCount;
        uint8_t byTint;
        bool bMade;
        size_t uiShadows;
    };
    const SCase cases[] = {
        {"a set", true, CUnitManager::kShadowNum, 0, true, CUnitManager::kShadowNum},
        {"another set", true, CUnitManager::kShadowNum, 7, true, CUnitManager::kShadowNum},
        {"a set of four", true, 4, 0, false, 0},
        {"no set", false, 0, 0, true, 0},
    };
    std::vector<std::vector<uint32_t>> last;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        m_Resources.erase(CUnitManager::kShadowResource);
        if (c.bFile) {
            m_Resources[CUnitManager::kShadowResource] = Set(c.uiCount, c.byTint);
        }
        // The kept battles first: they start from the shadows the last case's bundles left kept.
        const std::vector<SMade> kept = Battles(false);
        const std::vector<SMade> fresh = Battles(true);
        ASSERT_EQ(fresh.size(), 3u);
        EXPECT_EQ(fresh[0].bMade, c.bMade);
        ASSERT_EQ(fresh[0].shadows.size(), c.uiShadows);
        if (c.bFile) {
            EXPECT_FALSE(fresh[1].cacheCalls.empty()) << "the set is read again";
        }
        if (c.uiShadows != 0) {
            EXPECT_NE(fresh[0].shadows, last) << "made from the new bundles";
            last = fresh[0].shadows;
        }
        for (size_t n = 0; n < kept.size(); ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(kept[n].bMade, fresh[n].bMade);
            EXPECT_EQ(kept[n].shadows, fresh[n].shadows);
            EXPECT_EQ(kept[n].nTicks, fresh[n].nTicks);
            EXPECT_EQ(kept[n].uiReads, fresh[n].uiReads);
            EXPECT_EQ(kept[n].cacheCalls, fresh[n].cacheCalls);
        }
    }
    TermResManager();
    EXPECT_TRUE(Make().shadows.empty()) << "without bundles nothing is made";
}

}  // namespace unit_shadows_test
