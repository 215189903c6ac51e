// The effect manager over the sample's effect archives: creation (a scripted failure, once only),
// scenes loading kinds by mask and stopping at a missing archive, broken archives refused kind by
// kind, the automatic buffer choice, the cyclic free-slot search and full buffers, kinds and buffers
// out of range, the map war, Z values, scroll, clearing, re-registration, and zoom changes.
#include "ui/framework/effect_manager.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>
#include <memory>

#include "battle/field/btl_route_pictures.h"
#include "battle/scene/btl_scene_manager.h"
#include "content_builder/effect_content.h"
#include "core/resource/resource_fixture.h"
#include "gamedata/stand_in_journal.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/sprite_list_dump.h"

namespace effect_manager_test {


constexpr EEffect Kind(int32_t k) { return static_cast<EEffect>(k); }
constexpr CEffectManager::EFFECT_SCENE Scene(int32_t s) { return static_cast<CEffectManager::EFFECT_SCENE>(s); }
constexpr CEffectManager::EBuffer kAuto = CEffectManager::BUFFER_AUTO;

class EffectManagerTest : public restest::ResourceFixture {
protected:
    void SetUp() override
    {
        ResourceFixture::SetUp();
        g_StandInJournal.Clear();
        for (content_builder::SContentResource& r : content_builder::BuildSampleEffectResources()) {
            m_Resources[r.uiId] = std::move(r.data);
        }
        ASSERT_TRUE(m_Screen.bCreate());
        ASSERT_TRUE(m_Picture.bCreateEmptyImage(64, 64, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
    }
    void TearDown() override
    {
        m_pEffects.reset();
        m_Screen.Destroy();
        g_StandInJournal.Clear();
        ResourceFixture::TearDown();
    }

    // Starts the archives and a created manager loaded with scene.
    CEffectManager& Loaded(int32_t scene = 3)
    {
        StartArchives();
        m_pEffects = std::make_unique<CEffectManager>();
        EXPECT_TRUE(m_pEffects->bCreate(&m_Heap));
        EXPECT_TRUE(m_pEffects->bInitEffect4Scene(Scene(scene)));
        return *m_pEffects;
    }

    // The buffer and index of a slot, (-1, -1) for none.
    std::pair<int32_t, int32_t> Where(const CEffectAnime* slot) const
    {
        for (int32_t b = 0; b < 4; ++b) {
            for (uint32_t i = 0; i < CEffectManager::kBufferSizes[b]; ++i) {
                if (m_pEffects->pcGetSlot(static_cast<CEffectManager::EBuffer>(b), i) == slot) {
                    return {b, static_cast<int32_t>(i)};
                }
            }
        }
        return {-1, -1};
    }

    CQuorSpriteScreen m_Screen;
    CQuorSurface m_Picture;
    std::unique_ptr<CEffectManager> m_pEffects;
};

TEST(EffectManagerCreateTest, ACreationFailsWhenScriptedAndScenesNeedACreatedManager)
{
    g_StandInJournal.Clear();
    ovra::CMemoryAllocator heap;
    std::unique_ptr<uint8_t[]> memory(new uint8_t[1u << 20]);
    ASSERT_TRUE(heap.Init(memory.get(), 1u << 20, 4, 4, 16));
    CEffectManager effects;
    EXPECT_FALSE(effects.bInitEffect4Scene(Scene(3)));

    g_StandInJournal.FailNext("CEffectManager::bCreate");
    EXPECT_FALSE(effects.bCreate(&heap));
    EXPECT_FALSE(effects.isCreated());
    EXPECT_FALSE(effects.bCreate(nullptr));
    ASSERT_TRUE(effects.bCreate(&heap));
    EXPECT_FALSE(effects.bCreate(&heap));  // once only
    EXPECT_NE(effects.pcGetSlot(CEffectManager::BUFFER_ROUTE, 63), nullptr);
    EXPECT_EQ(effects.pcGetSlot(CEffectManager::BUFFER_ROUTE, 64), nullptr);
    // Without archives the first kind of the scene cannot be read.
    EXPECT_FALSE(effects.bInitEffect4Scene(Scene(3)));
    EXPECT_EQ(effects.pcCreateEffect(Kind(0), CNPOINT(), 0, 0, 0, kAuto), nullptr);

    effects.Destroy();
    EXPECT_FALSE(effects.isCreated());
    EXPECT_EQ(heap.GetUsedSize(), 0u);
    EXPECT_FALSE(effects.bInitEffect4Scene(Scene(3)));
    EXPECT_EQ(g_StandInJournal.uiCountOf("CEffectManager::bCreate"), 4u);

    // A heap too small for the slot arrays fails the creation and keeps nothing.
    ovra::CMemoryAllocator small;
    ASSERT_TRUE(small.Init(memory.get(), 4096, 4, 4, 16));
    CEffectManager starved;
    EXPECT_FALSE(starved.bCreate(&small));
    EXPECT_FALSE(starved.isCreated());
    EXPECT_EQ(small.GetUsedSize(), 0u);
    g_StandInJournal.Clear();
}

TEST_F(EffectManagerTest, ScenesLoadTheKindsOfTheirMask)
{
    struct SCase {
        int32_t nScene;
        std::vector<int32_t> loaded;
        std::vector<int32_t> skipped;
    };
    const SCase cases[] = {
        {0, {31, 32, 41, 52, 53, 75, 79, 80, 104, 117}, {0, 30, 44, 54, 56, 105}},
        {1, {0, 30, 31, 32, 44, 53, 57, 58, 74, 105, 117}, {41, 52, 75, 80, 104}},
        {2, {31, 53}, {0, 32, 41, 117}},
        {3, {0, 31, 41, 44, 53, 75, 104, 117}, {}},
    };
    StartArchives();
    const uint32_t used = m_Heap.GetUsedSize();  // the managers' tables
    for (const SCase& c : cases) {
        CEffectManager effects;
        ASSERT_TRUE(effects.bCreate(&m_Heap));
        ASSERT_TRUE(effects.bInitEffect4Scene(Scene(c.nScene))) << c.nScene;
        for (int32_t k : c.loaded) {
            EXPECT_TRUE(effects.pcGetSurface(k)->isImage()) << "scene " << c.nScene << " kind " << k;
            EXPECT_EQ(effects.pcGetConfig(k)->uiKeyCount, 2u);
        }
        for (int32_t k : c.skipped) {
            EXPECT_FALSE(effects.pcGetSurface(k)->isImage()) << "scene " << c.nScene << " kind " << k;
            EXPECT_EQ(effects.pcCreateEffect(Kind(k), CNPOINT(), 0, 0, 0, kAuto), nullptr);
        }
        if (c.nScene == 3) {
            for (int32_t k = 0; k < EFFECT_KIND_NUM; ++k) {
                const SEffectConfig* config = effects.pcGetConfig(k);
                ASSERT_TRUE(effects.pcGetSurface(k)->isImage()) << k;
                EXPECT_EQ(config->fFrameRate, 10.0f);
                EXPECT_EQ(config->fScale, 1.0f);
                EXPECT_EQ(config->dwFlags, content_builder::uiSampleEffectFlags(k));
                EXPECT_EQ(config->pKeys[1].fU, 0.5f);
            }
        }
        effects.Destroy();
        EXPECT_EQ(m_Heap.GetUsedSize(), used);
    }
}

// The start-up screens' effects as the manager loads them, drawn for a person rather than in their
// kind's colours: in each key the focus glow (103) and the choice's flash (104) leave the room's label
// plate (148 x 40, its centre 12 pixels right of the effect's) see-through and light the band just
// outside it; a cloud (100-102) is light and half see-through in its middle and clear at its corners.
TEST_F(EffectManagerTest, TheStartUpEffectsAreDrawnForAPerson)
{
    CEffectManager& effects = Loaded();
    const auto alpha = [](uint32_t p) { return p >> 24; };
    const auto light = [](uint32_t p) { return (p & 0xFF) > 190 && (p >> 8 & 0xFF) > 170 && (p >> 16 & 0xFF) > 80; };
    const struct {
        int32_t nKind;
        int32_t nWidth;
        int32_t nHeight;
        bool bGlow;
    } cases[] = {{100, 128, 64, false}, {101, 128, 64, false}, {102, 128, 64, false}, {103, 256, 64, true}, {104, 256, 128, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.nKind));
        const CQuorSurface* surface = effects.pcGetSurface(c.nKind);
        ASSERT_TRUE(surface->isImage());
        ASSERT_EQ(surface->nGetWidth(), 2 * c.nWidth);
        ASSERT_EQ(surface->nGetHeight(), c.nHeight);
        for (int32_t key = 0; key < 2; ++key) {
            SCOPED_TRACE("key " + std::to_string(key));
            const int32_t x0 = key * c.nWidth;
            const int32_t cx = x0 + c.nWidth / 2;
            const int32_t cy = c.nHeight / 2;
            EXPECT_EQ(alpha(surface->dwGetPixel(x0, 0)), 0u);
            EXPECT_EQ(alpha(surface->dwGetPixel(x0 + c.nWidth - 1, c.nHeight - 1)), 0u);
            if (c.bGlow) {
                // Over the plate: its middle, its left and right ends, its top and bottom edges.
                for (const CNPOINT& p : {CNPOINT(cx + 12, cy), CNPOINT(cx + 12 - 73, cy), CNPOINT(cx + 12 + 73, cy),
                                         CNPOINT(cx + 12, cy - 19), CNPOINT(cx + 12, cy + 19)}) {
                    EXPECT_EQ(alpha(surface->dwGetPixel(p.x, p.y)), 0u) << p.x << "," << p.y;
                }
                // The band around it, left, right, above and below.
                for (const CNPOINT& p : {CNPOINT(cx + 12 - 77, cy), CNPOINT(cx + 12 + 77, cy), CNPOINT(cx + 12, cy - 23),
                                         CNPOINT(cx + 12, cy + 23)}) {
                    const uint32_t pixel = surface->dwGetPixel(p.x, p.y);
                    EXPECT_GE(alpha(pixel), 100u) << p.x << "," << p.y;
                    EXPECT_TRUE(light(pixel)) << std::hex << pixel;
                }
            } else {
                const uint32_t middle = surface->dwGetPixel(cx, cy);
                EXPECT_GT(alpha(middle), 60u);
                EXPECT_LT(alpha(middle), 255u);
                EXPECT_TRUE(light(middle)) << std::hex << middle;
            }
        }
    }
}

// The battle's sixteen route pictures as the manager loads them: in each key an arrow along its way
// (against its step): filled a few pixels ahead of the middle and behind it, clear beside the tip and
// in the corners; safe arrows pale gold, dangerous ones red; drawn over the map without its depth.
TEST_F(EffectManagerTest, TheRouteArrowsPointTheWayOfTheirSteps)
{
    CEffectManager& effects = Loaded();
    const auto alpha = [](uint32_t p) { return p >> 24; };
    // The surface's pixels read as bytes R, G, B, A from the low byte up.
    const auto red = [](uint32_t p) { return p & 0xFF; };
    const auto blue = [](uint32_t p) { return p >> 16 & 0xFF; };
    for (int32_t r = 0; r < btl_route_pictures::kRowNum; ++r) {
        const btl_route_pictures::SPicture& picture = btl_route_pictures::kPictures[r];
        SCOPED_TRACE("kind " + std::to_string(picture.nKind));
        const CQuorSurface* surface = effects.pcGetSurface(picture.nKind);
        ASSERT_TRUE(surface->isImage());
        ASSERT_EQ(surface->nGetWidth(), 32);
        ASSERT_EQ(surface->nGetHeight(), 16);
        CEffectAnime* effect = effects.pcCreateEffect(Kind(picture.nKind), CNPOINT(10, 10), 0, 0, 0, kAuto);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->rGetSprite().rGetDrawParameter().isZTest, 0);
        const bool danger = r >= btl_route_pictures::kDangerOffset;
        for (int32_t key = 0; key < 2; ++key) {
            SCOPED_TRACE("key " + std::to_string(key));
            const int32_t cx = key * 16 + 8;
            const int32_t cy = 8;
            const int32_t wx = -picture.nDx;
            const int32_t wy = -picture.nDy;
            const uint32_t ahead = surface->dwGetPixel(cx + 2 * wx, cy + 2 * wy);
            const uint32_t behind = surface->dwGetPixel(cx - 3 * wx - (wx < 0 ? 1 : 0), cy - 3 * wy - (wy < 0 ? 1 : 0));
            EXPECT_EQ(alpha(ahead), 255u);
            EXPECT_EQ(alpha(behind), 255u);
            EXPECT_EQ(red(ahead) > 2 * blue(ahead), danger) << std::hex << ahead;
            // Beside the tip, across the way, and the corners are clear.
            EXPECT_EQ(alpha(surface->dwGetPixel(cx + 5 * wx - 4 * wy, cy + 5 * wy + 4 * wx)), 0u);
            EXPECT_EQ(alpha(surface->dwGetPixel(key * 16, 0)), 0u);
            EXPECT_EQ(alpha(surface->dwGetPixel(key * 16 + 15, 15)), 0u);
        }
    }
}

TEST_F(EffectManagerTest, AMissingArchiveStopsTheSceneWithTheKindsBeforeItLoaded)
{
    m_Resources.erase(CEffectManager::uiArchiveOf(50));
    CEffectManager& effects = *(StartArchives(), m_pEffects = std::make_unique<CEffectManager>());
    ASSERT_TRUE(effects.bCreate(&m_Heap));
    EXPECT_FALSE(effects.bInitEffect4Scene(Scene(3)));
    EXPECT_TRUE(effects.pcGetSurface(49)->isImage());
    EXPECT_FALSE(effects.pcGetSurface(51)->isImage());
    EXPECT_EQ(effects.pcCreateEffect(Kind(51), CNPOINT(), 0, 0, 0, kAuto), nullptr);
}

TEST_F(EffectManagerTest, BrokenArchivesLeaveTheirKindUnusableAndBadRatesPlayAtOneKeyPerSecond)
{
    const std::vector<SEffectKey> keys = {{0, 0, 0.5f, 1, 0.25f, 0.5f}, {0.5f, 0, 0.5f, 1, 0.25f, 0.5f}};
    const restest::Bytes picture = restest::BuildTextures({{4, 3, 7}});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct SCase {
        int32_t nKind;
        restest::Bytes decoded;
        bool bPicture;
        bool bStarts;
        int32_t nDuration;
    };
    const SCase cases[] = {
        // A count past the keys, a count past the most keys taken, a count whose bytes wrap.
        {0, content_builder::BuildEffectArchive(3, 10.0f, 1.0f, 0, keys, {}), false, false, 0},
        {1, content_builder::BuildEffectArchive(0xFFFFFFFFu, 10.0f, 1.0f, 0, keys, picture), false, false, 0},
        {2, content_builder::BuildEffectArchive(0x0AAAAAABu, 10.0f, 1.0f, 0, keys, picture), false, false, 0},
        // No keys: the picture follows the header and is read, but there is nothing to play.
        {3, content_builder::BuildEffectArchive(0, 10.0f, 1.0f, 0, {}, picture), true, false, 0},
        {4, restest::Bytes{0, 0, 0, 2, 0x41, 0x20}, false, false, 0},  // shorter than the header
        {5, content_builder::BuildEffectArchive(2, nan, 1.0f, 0, keys, picture), true, true, 2000},
        {6, content_builder::BuildEffectArchive(2, 0.0f, 1.0f, 0, keys, picture), true, true, 2000},
        {7, content_builder::BuildEffectArchive(2, -4.0f, 1.0f, 0, keys, picture), true, true, 2000},
        {8, content_builder::BuildEffectArchive(2, inf, 1.0f, 0, keys, picture), true, true, 2000},
        {9, content_builder::BuildEffectArchive(2, 1e-30f, 1.0f, 0, keys, picture), true, true, INT32_MAX},
        {10, content_builder::BuildEffectArchive(2, 4.0f, 7.0f, 0, keys, {}), false, false, 0},  // no picture
    };
    for (const SCase& c : cases) {
        m_Resources[CEffectManager::uiArchiveOf(c.nKind)] = content_builder::BuildLzpArchive(c.decoded);
    }
    CEffectManager& effects = Loaded();
    for (const SCase& c : cases) {
        EXPECT_EQ(effects.pcGetSurface(c.nKind)->isImage(), c.bPicture) << c.nKind;
        CEffectAnime* effect = effects.pcCreateEffect(Kind(c.nKind), CNPOINT(), 0, 1, 0, kAuto);
        EXPECT_EQ(effect != nullptr, c.bStarts) << c.nKind;
        EXPECT_EQ(effects.pcGetConfig(c.nKind)->fScale, 1.0f);
        if (effect != nullptr) {
            EXPECT_EQ(effect->nGetDuration(), c.nDuration) << c.nKind;
            for (int32_t i = 0; i < 5; ++i) {
                EXPECT_GE(effect->Update(700, CNPOINT()), 0);
            }
        }
    }
    EXPECT_NE(effects.pcCreateEffect(Kind(11), CNPOINT(), 0, 0, 0, kAuto), nullptr);  // the others load
}

TEST_F(EffectManagerTest, TheManagerChoosesTheBuffer)
{
    CEffectManager& effects = Loaded();
    struct SCase {
        int32_t nKind;
        int32_t nBuffer;
    };
    // Sample flags: 53 and 97-99 have 0x01, 100-104 0x02, 44-51 go to buffer 3 whatever their flags.
    const SCase cases[] = {{0, 0}, {1, 0}, {44, 3}, {45, 3}, {51, 3}, {53, 1}, {97, 1}, {100, 2}, {104, 2}, {117, 0}};
    for (const SCase& c : cases) {
        CEffectAnime* effect = effects.pcCreateEffect(Kind(c.nKind), CNPOINT(10, 10), 0, 0, 0, kAuto);
        ASSERT_NE(effect, nullptr) << c.nKind;
        EXPECT_EQ(Where(effect).first, c.nBuffer) << c.nKind;
        EXPECT_EQ(effect->eGetKind(), Kind(c.nKind));
    }
    // A buffer named by the caller is used as named.
    EXPECT_EQ(Where(effects.pcCreateEffect(Kind(0), CNPOINT(), 0, 0, 0, CEffectManager::BUFFER_HIGH)).first, 2);

    // Own configurations: flag 0x2 takes buffer 2, flag 0x1 does not take buffer 1.
    std::vector<SEffectKey> keys(1, SEffectKey{0, 0, 1, 1, 0.5f, 0.5f});
    SEffectConfig middle{1, 1.0f, 1.0f, SEffectConfig::kFlagPriorityMiddle, keys.data()};
    SEffectConfig high{1, 1.0f, 1.0f, SEffectConfig::kFlagPriorityHigh, keys.data()};
    SEffectControl control{0, 0, 0, 0, 1000};
    CEffectAnime* own = effects.pcCreateEffect(&m_Picture, &middle, &control, CNPOINT(5, 6), 0, 1, 0, kAuto);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(Where(own).first, 0);
    EXPECT_EQ(own->eGetKind(), EFFECT_OWN);
    EXPECT_EQ(own->pGetControl(), &control);
    EXPECT_EQ(own->ptGetCenter(), CNPOINT(5, 6));
    EXPECT_EQ(Where(effects.pcCreateEffect(&m_Picture, &high, nullptr, CNPOINT(), 0, 1, 0, kAuto)).first, 2);
}

TEST_F(EffectManagerTest, TheSearchGoesOnFromTheLastSlotAndWrapsAndFullBuffersDropNewEffects)
{
    CEffectManager& effects = Loaded();
    for (int32_t i = 0; i < 10; ++i) {
        ASSERT_EQ(Where(effects.pcCreateEffect(Kind(0), CNPOINT(), 0, 1, 0, kAuto)).second, i);
    }
    effects.pcGetSlot(CEffectManager::BUFFER_MAP, 3)->Inactive();
    EXPECT_EQ(Where(effects.pcCreateEffect(Kind(0), CNPOINT(), 0, 1, 0, kAuto)).second, 10);
    for (int32_t i = 11; i < 256; ++i) {
        ASSERT_EQ(Where(effects.pcCreateEffect(Kind(1), CNPOINT(), 0, 1, 0, kAuto)).second, i);
    }
    EXPECT_EQ(effects.uiGetNextSlot(CEffectManager::BUFFER_MAP), 256u);
    EXPECT_EQ(Where(effects.pcCreateEffect(Kind(0), CNPOINT(), 0, 1, 0, kAuto)).second, 3);
    EXPECT_EQ(effects.uiGetNextSlot(CEffectManager::BUFFER_MAP), 4u);
    EXPECT_EQ(effects.pcCreateEffect(Kind(0), CNPOINT(), 0, 1, 0, kAuto), nullptr);
    EXPECT_EQ(effects.nGetActiveEffectNum(CEffectManager::BUFFER_MAP), 256);

    for (int32_t i = 0; i < 64; ++i) {
        ASSERT_NE(effects.pcCreateEffect(Kind(44), CNPOINT(), 0, 1, 0, kAuto), nullptr);
    }
    EXPECT_EQ(effects.pcCreateEffect(Kind(44), CNPOINT(), 0, 1, 0, kAuto), nullptr);
    effects.Update(33, 0, 0);
    EXPECT_EQ(effects.nGetActiveEffectNum(CEffectManager::BUFFER_ROUTE), 64);
    EXPECT_EQ(effects.pcGetSlot(CEffectManager::BUFFER_ROUTE, 0)->nGetTime(), 33);

    effects.ClearEffectAnime(CEffectManager::BUFFER_ROUTE, 0);
    EXPECT_EQ(effects.nGetActiveEffectNum(CEffectManager::BUFFER_ROUTE), 0);
    EXPECT_EQ(effects.nGetActiveEffectNum(CEffectManager::BUFFER_MAP), 256);
    effects.ClearEffectAnimeAll(1);
    EXPECT_EQ(effects.nGetActiveEffectNum(CEffectManager::BUFFER_MAP), 0);
    EXPECT_FALSE(effects.pcGetSlot(CEffectManager::BUFFER_MAP, 7)->bIsVisible());
}

// Whether an effect runs anywhere: one running effect at the first, a middle or the last slot of any
// buffer answers yes, and none answers no.
TEST_F(EffectManagerTest, AnyEffectRunningIsSeenInEverySlotOfEveryBuffer)
{
    CEffectManager& effects = Loaded();
    EXPECT_FALSE(effects.bAnyEffectActive());
    for (uint32_t b = 0; b < CEffectManager::kBufferNum; ++b) {
        const auto buffer = static_cast<CEffectManager::EBuffer>(b);
        const uint32_t size = CEffectManager::kBufferSizes[b];
        for (const uint32_t running : {0u, size / 2, size - 1}) {
            SCOPED_TRACE(b * 1000 + running);
            while (effects.pcCreateEffect(Kind(0), CNPOINT(), 0, 1, 0, buffer) != nullptr) {
            }
            for (uint32_t i = 0; i < size; ++i) {
                if (i != running) {
                    effects.pcGetSlot(buffer, i)->Inactive();
                }
            }
            EXPECT_TRUE(effects.bAnyEffectActive());
            effects.pcGetSlot(buffer, running)->Inactive();
            EXPECT_FALSE(effects.bAnyEffectActive());
        }
    }
}

TEST_F(EffectManagerTest, InvalidKindsBuffersAndTheMapWarChangeNothing)
{
    CEffectManager& effects = Loaded();
    CBtlSceneManager scene;
    CBtlSceneManager* saved = g_pBtlSceneManager;
    g_pBtlSceneManager = &scene;
    struct SCase {
        int32_t nKind;
        int32_t nBuffer;
        int32_t isMapWar;
    };
    const SCase cases[] = {{118, -1, 0}, {119, -1, 0}, {-1, -1, 0}, {1000, -1, 0}, {0, 4, 0}, {0, -2, 0}, {0, -1, 1}};
    for (const SCase& c : cases) {
        scene.SetMapWar(c.isMapWar);
        EXPECT_EQ(effects.pcCreateEffect(Kind(c.nKind), CNPOINT(), 0, 0, 0, static_cast<CEffectManager::EBuffer>(c.nBuffer)),
                  nullptr)
            << c.nKind << " " << c.nBuffer;
        for (int32_t b = 0; b < 4; ++b) {
            EXPECT_EQ(effects.nGetActiveEffectNum(static_cast<CEffectManager::EBuffer>(b)), 0);
            EXPECT_EQ(effects.uiGetNextSlot(static_cast<CEffectManager::EBuffer>(b)), 0u);
        }
    }
    std::vector<SEffectKey> keys(1, SEffectKey{0, 0, 1, 1, 0, 0});
    SEffectConfig config{1, 1.0f, 1.0f, 0, keys.data()};
    EXPECT_EQ(effects.pcCreateEffect(&m_Picture, &config, nullptr, CNPOINT(), 0, 0, 0, kAuto), nullptr);
    scene.SetMapWar(0);
    EXPECT_NE(effects.pcCreateEffect(&m_Picture, &config, nullptr, CNPOINT(), 0, 0, 0, kAuto), nullptr);
    g_pBtlSceneManager = saved;
}

TEST_F(EffectManagerTest, ZValuesScrollAndScreens)
{
    CEffectManager& effects = Loaded();
    struct SCase {
        uint32_t uiZ;
        uint32_t uiOffset;
        uint32_t uiValue;
    };
    for (const SCase& c : {SCase{100, 4096, 0}, SCase{5000, 4096, 904}, SCase{4608, 4608, 0}, SCase{7, 0, 7}}) {
        CEffectAnime* effect = effects.pcCreateEffect(Kind(1), CNPOINT(), c.uiZ, 0, c.uiOffset, kAuto);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->rGetSprite().rGetDrawParameter().dwZValue, c.uiValue) << c.uiZ << " " << c.uiOffset;
    }

    // A map effect is placed at its start and follows the scroll; a screen-fixed one does not.
    CEffectAnime* map = effects.pcCreateEffect(Kind(1), CNPOINT(200, 100), 0, 1, 0, kAuto);
    CEffectAnime* fixed = effects.pcCreateEffect(Kind(100), CNPOINT(200, 100), 0, 1, 0, kAuto);
    // The 16 x 8 picture's left half, anchored at its centre.
    EXPECT_EQ(map->rGetSprite().rcGetArea(), CREGION(196, 96, 8, 8));
    effects.Update(20, 6, -4);
    EXPECT_EQ(effects.ptGetScroll(), CNPOINT(6, -4));
    EXPECT_EQ(map->ptGetCenter(), CNPOINT(194, 104));
    EXPECT_EQ(fixed->ptGetCenter(), CNPOINT(200, 100));

    // Effects move to the screen that becomes active.
    CQuorSpriteScreen battle;
    ASSERT_TRUE(battle.bCreate());
    EXPECT_NE(map->rGetSprite().pcGetManager(), battle.pcGetSpriteManager());
    effects.ReAddToManagerAll();
    EXPECT_EQ(map->rGetSprite().pcGetManager(), battle.pcGetSpriteManager());
    battle.Destroy();
    effects.ReAddToManagerAll();
    EXPECT_EQ(map->rGetSprite().pcGetManager(), m_Screen.pcGetSpriteManager());
}

// The re-add gathers the slots' sprites once: slots made again (from another heap, so at other
// places) are the ones a later re-add moves, every one of them.
TEST_F(EffectManagerTest, SlotsMadeAgainAreTheOnesReAdded)
{
    constexpr uint32_t kHeapBytes = 1u << 20;
    std::unique_ptr<uint8_t[]> memory(new uint8_t[2 * kHeapBytes]);
    ovra::CMemoryAllocator heaps[2];
    CEffectManager effects;
    uint32_t slots = 0;
    for (uint32_t round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(heaps[round].Init(memory.get() + round * kHeapBytes, kHeapBytes, 4, 4, 16));
        ASSERT_TRUE(effects.bCreate(&heaps[round]));
        CQuorSpriteScreen screen;
        ASSERT_TRUE(screen.bCreate());
        effects.ReAddToManagerAll();
        uint32_t elsewhere = 0;
        slots = 0;
        for (int32_t b = 0; b < 4; ++b) {
            for (uint32_t i = 0; i < CEffectManager::kBufferSizes[b]; ++i, ++slots) {
                const CQuorSprite& sprite = effects.pcGetSlot(static_cast<CEffectManager::EBuffer>(b), i)->rGetSprite();
                elsewhere += sprite.pcGetManager() == screen.pcGetSpriteManager() ? 0 : 1;
            }
        }
        EXPECT_EQ(elsewhere, 0u);
        uint32_t listed = 0;
        for (const CQuorSprite* s = screen.pcGetSpriteManager()->pcGetFirstSprite(); s != nullptr;
             s = screen.pcGetSpriteManager()->pcGetNextSprite(s)) {
            ++listed;
        }
        EXPECT_EQ(listed, slots + CQuorSpriteManager::kScreenEffectNum);
        effects.Destroy();
        screen.Destroy();
        EXPECT_EQ(heaps[round].GetUsedSize(), 0u);
    }
}

TEST_F(EffectManagerTest, AZoomKeepsMapEffectsOnTheirMapPoint)
{
    CEffectManager& effects = Loaded();
    CBtlMapManager map;
    CBtlMapManager* saved = g_pBtlMapManager;
    g_pBtlMapManager = &map;
    map.Init(1280, 720);
    map.SetStageID(0);
    // A focus 640 x 360 pixels into the bitmap from its top-left screen corner at (-100, -50).
    map.Update(CNPOINT(740, 410));
    ASSERT_EQ(map.ptGetScreenOffset(), CNPOINT(-100, -50));
    // Screen x 500 is 600 pixels right of the map's left screen edge (at -100).
    CEffectAnime* onMap = effects.pcCreateEffect(Kind(1), CNPOINT(500, 300), 0, 1, 0, kAuto);
    CEffectAnime* onScreen = effects.pcCreateEffect(Kind(100), CNPOINT(500, 300), 0, 1, 0, kAuto);
    std::vector<SEffectKey> keys(1, SEffectKey{0, 0, 1, 1, 0, 0});
    SEffectConfig config{1, 1.0f, 1.0f, 0, keys.data()};
    CEffectAnime* own = effects.pcCreateEffect(&m_Picture, &config, nullptr, CNPOINT(500, 300), 0, 1, 0, kAuto);
    ASSERT_TRUE(onMap != nullptr && onScreen != nullptr && own != nullptr);
    onMap->SetRotate(1);

    effects.ChangeZoom(static_cast<EZoomLevel>(10));
    EXPECT_EQ(effects.eGetZoomLevel(), 10);
    EXPECT_EQ(onMap->ptGetCenter(), CNPOINT(250, 145));  // 600 x 1,280 / 3,072 and 350 x 1,120 / 2,688
    EXPECT_EQ(onMap->isRotate(), 0);
    EXPECT_EQ(onScreen->ptGetCenter(), CNPOINT(500, 300));
    EXPECT_EQ(own->ptGetCenter(), CNPOINT(500, 300));
    map.ChangeZoom(static_cast<EZoomLevel>(0), static_cast<EZoomLevel>(10));
    effects.AfterChangeZoom();
    EXPECT_EQ(onMap->ptGetCenter(), CNPOINT(250, 145) + map.ptGetScreenOffset());
    EXPECT_EQ(onScreen->ptGetCenter(), CNPOINT(500, 300));
    EXPECT_EQ(own->ptGetCenter(), CNPOINT(500, 300));

    // New effects of kinds that follow the zoom take the map's effect scale.
    EXPECT_NEAR(map.fGetSpriteScale(), 0.7083f, 1e-3);
    ASSERT_NE(effects.pcCreateEffect(Kind(2), CNPOINT(), 0, 0, 0, kAuto), nullptr);
    EXPECT_EQ(effects.pcGetConfig(2)->fScale, map.fGetSpriteScale());
    g_pBtlMapManager = saved;
}

// The structure dump of a test screen while a looping effect runs: its sprite among the hidden slots,
// its source stepping through the keys and its area following the scroll.
TEST_F(EffectManagerTest, ARunningEffectInTheSpriteListDump)
{
    CEffectManager& effects = Loaded();
    CQuorSprite backdrop;
    ASSERT_TRUE(backdrop.bCreate(&m_Picture, 0, nullptr, static_cast<DRAW_TYPE>(0)));
    backdrop.SetVisible(1);
    ASSERT_TRUE(backdrop.bAddToManager());
    ASSERT_NE(effects.pcCreateEffect(Kind(1), CNPOINT(200, 100), 0, 1, 0, kAuto), nullptr);

    // The visible sprites of the dump, surface hashes left out.
    auto visible = [] {
        std::string lines;
        for (SSpriteDumpRecord record : SpriteListDump()) {
            if (record.bVisible) {
                record.ullSurfaceHash = 0;
                lines += strFormatSpriteListDump({record});
            }
        }
        return lines;
    };
    const std::string backdropLine =
        "0 area(0,0,64,64) src(0,0,64,64) surface 1 0000000000000000 alpha 255 colour 40404040 type 0 visible 1 outside 0\n";
    struct SFrame {
        uint32_t uiElapsed;
        int32_t nScrollX;
        const char* pszEffect;
    };
    const SFrame frames[] = {
        {0, 0, "768 area(196,96,8,8) src(0,0,8,8) surface 2 0000000000000000 alpha 255 colour 40404040 type 2 visible 1 outside 0\n"},
        {100, 0, "768 area(196,96,8,8) src(8,0,8,8) surface 2 0000000000000000 alpha 255 colour 40404040 type 2 visible 1 outside 0\n"},
        {100, 10, "768 area(186,96,8,8) src(0,0,8,8) surface 2 0000000000000000 alpha 255 colour 40404040 type 2 visible 1 outside 0\n"},
    };
    for (const SFrame& f : frames) {
        effects.Update(f.uiElapsed, f.nScrollX, 0);
        EXPECT_EQ(visible(), backdropLine + f.pszEffect) << f.uiElapsed;
    }
    effects.ClearEffectAnimeAll(0);
    EXPECT_EQ(visible(), backdropLine);
    backdrop.Destroy();
}

}  // namespace effect_manager_test
