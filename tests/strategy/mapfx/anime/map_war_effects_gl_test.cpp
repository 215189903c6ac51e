// The clash presentation of a map war on the gl backend over the sample content's pictures and
// officers: the layout's standard places, the entrance by elapsed time, the exchange's
// patterns with their clash sounds, flashes and the battle cadence, the exchange hastened by a held
// decide, the mini-map's place, the outcome with the loser grayed and its end, the end reason's
// cut-in, a commander missing at the outcome, and a picture of the two commanders facing each
// other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/presentation/btl_direction_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "core/memory/memory_allocator.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/stand_in_journal.h"
#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gl/widget_gl_fixture.h"
#include "platform/kernel/os_time.h"
#include "shell/frame_pump.h"
#include "strategy/mapfx/map_war_effects.h"
#include "strategy/screen/sample_scenario_load.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/window_system.h"

namespace map_war_effects_gl_test {
namespace {

std::vector<int32_t> Sounds()
{
    std::vector<int32_t> sounds;
    for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
        if (std::string(call->pszName) == "sndmgrPlaySE") {
            sounds.push_back(call->anArg[0]);
        }
    }
    return sounds;
}

class MapWarEffectsGl : public widget_gl_fixture::WidgetGlFixture {
protected:
    void SetUp() override
    {
        WidgetGlFixture::SetUp();
        // The sample's drawn band, plates and emblem.
        StartScreenWithFaces({138, 80}, {});
        ASSERT_TRUE(sample_scenario_load::bLoadSampleScenario(m_Folders.Content().string(), &m_Heap));
        g_GameData.Initialize();
        m_pMemory.reset(new uint8_t[kHeap]);
        ASSERT_TRUE(m_ClashHeap.Init(m_pMemory.get(), kHeap, 4, 4, 16));
        for (int32_t n = 0; n < 1500 && m_aeOfficer[1] == -1; ++n) {
            if (pcValid(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n))) != nullptr) {
                m_aeOfficer[m_aeOfficer[0] == -1 ? 0 : 1] = static_cast<EPerson>(n);
            }
        }
        ASSERT_NE(m_aeOfficer[1], -1);
        // The battle's stage: city 0's.
        SCitySaveData* city = g_GameData.cGetCityElement()->pGetRecord(0);
        city->Set<SCitySaveData::kStage>(kStage);
        g_StandInJournal.Clear();
    }
    void TearDown() override
    {
        ResetFramePump();
        g_pFileLayerAllocator = nullptr;
        WidgetGlFixture::TearDown();
    }
    bool bCreate(CMapWarEffects& clash, int32_t side)
    {
        return clash.bCreate(m_aeOfficer[0], 1200, 0, m_aeOfficer[1], 800, 300, kStage, side, nullptr, 0x30,
                             &m_ClashHeap);
    }
    // Updates every stepMs until the presentation's time reaches ms (the battle undecided).
    static void RunUntil(CMapWarEffects& clash, int32_t ms, uint32_t stepMs)
    {
        while (clash.nGetElapsed() < ms) {
            plat::SteppedClockAdvance(OSMillisecondsToTicks(stepMs));
            ASSERT_TRUE(clash.bUpdate(-1, 1200, 0, 800, 300));
        }
    }

    static constexpr int32_t kStage = 7;
    static constexpr uint32_t kHeap = 16u << 20;
    std::unique_ptr<uint8_t[]> m_pMemory;
    ovra::CMemoryAllocator m_ClashHeap;
    EPerson m_aeOfficer[2] = {static_cast<EPerson>(-1), static_cast<EPerson>(-1)};
};

// The standard places on a 1280 x 720 screen, the sides (the player's on the left, else the
// attacker's), and a creation without allocator, commanders or city.
TEST_F(MapWarEffectsGl, TheLayoutAndTheCreation)
{
    EXPECT_EQ(CMapWarEffects::ptGetStdSprPos(0), CNPOINT(0, 158));
    EXPECT_EQ(CMapWarEffects::ptGetStdSprPos(1), CNPOINT(575, 457));
    EXPECT_EQ(CMapWarEffects::ptGetStdSprPos(7), CNPOINT(0, 0));
    for (const int32_t side : {-1, 0, 1}) {
        CMapWarEffects clash;
        ASSERT_TRUE(bCreate(clash, side));
        EXPECT_EQ(clash.isLeftSide(0), side != 1);
        EXPECT_EQ(clash.isLeftSide(1), side == 1);
        clash.Destroy();
    }
    EXPECT_EQ(m_ClashHeap.GetUsedSize(), 0u);
    CMapWarEffects clash;
    EXPECT_FALSE(clash.bCreate(m_aeOfficer[0], 1, 0, m_aeOfficer[1], 1, 0, kStage, -1, nullptr, 0x30, nullptr));
    EXPECT_FALSE(clash.bCreate(m_aeOfficer[0], 1, 0, static_cast<EPerson>(-1), 1, 0, kStage, -1, nullptr, 0x30,
                               &m_ClashHeap));
    clash.Destroy();
    EXPECT_FALSE(clash.bCreate(m_aeOfficer[0], 1, 0, m_aeOfficer[1], 1, 0, 99, -1, nullptr, 0x30, &m_ClashHeap));
    clash.Destroy();
    EXPECT_FALSE(clash.bUpdate(-1, 1, 0, 1, 0));
    EXPECT_EQ(m_ClashHeap.GetUsedSize(), 0u);
}

// The entrance: the opening sound, the panels sliding in from the sides by t squared, the emblem and
// the name hidden; from the first second the exchange: all in place, the cadence's first sound.
TEST_F(MapWarEffectsGl, TheEntranceByElapsedTime)
{
    CMapWarEffects clash;
    ASSERT_TRUE(bCreate(clash, -1));
    ASSERT_TRUE(clash.bUpdate(-1, 1200, 0, 800, 300));
    EXPECT_EQ(Sounds(), std::vector<int32_t>{131});
    RunUntil(clash, 500, 50);
    const CNPOINT left = CMapWarEffects::ptGetStdSprPos(CMapWarEffects::SPR_FACE_L);
    // At 500 ms: a quarter of the way.
    EXPECT_EQ(clash.pcGetSprite(CMapWarEffects::SPR_FACE_L)->rcGetArea().x, (-364 * 750000 + left.x * 250000) / 1000000);
    EXPECT_FALSE(clash.pcGetSprite(CMapWarEffects::SPR_VS)->isVisible());
    RunUntil(clash, 1000, 50);
    EXPECT_EQ(clash.pcGetSprite(CMapWarEffects::SPR_FACE_L)->rcGetArea().y, left.y);
    EXPECT_TRUE(clash.pcGetSprite(CMapWarEffects::SPR_VS)->isVisible());
    EXPECT_EQ(Sounds().back(), 158);
    EXPECT_GE(clash.nGetPattern(), 0);
    clash.Destroy();
}

// The exchange: each of the three patterns plays its clash sounds once each at its times (pattern 2
// its plain one besides), patterns follow one another without a pause, the emblem flashes to its
// brightest at the lunges' peaks, and the cadence plays 158, 159, 160 every three seconds.
TEST_F(MapWarEffectsGl, TheExchangePatternsAndTheCadence)
{
    CMapWarEffects clash;
    ASSERT_TRUE(bCreate(clash, 0));
    ASSERT_TRUE(clash.bUpdate(-1, 1200, 0, 800, 300));
    RunUntil(clash, 1000, 50);
    std::set<int32_t> seen;
    int32_t pattern = clash.nGetPattern();
    int32_t start = clash.nGetPatternStart();
    size_t from = Sounds().size();
    int32_t brightest = 0;
    while ((seen.size() < 3 || clash.nGetElapsed() < 10500) && clash.nGetElapsed() < 120000) {
        plat::SteppedClockAdvance(OSMillisecondsToTicks(50));
        ASSERT_TRUE(clash.bUpdate(-1, 1200, 0, 800, 300));
        const uint32_t colour = clash.pcGetSprite(CMapWarEffects::SPR_VS)->dwGetColour();
        brightest = std::max(brightest, static_cast<int32_t>(colour & 0xFF));
        if (clash.nGetPatternStart() != start) {
            // The pattern that ended: its clash sounds, the cadence left out.
            std::vector<int32_t> clashes;
            const std::vector<int32_t> sounds = Sounds();
            for (size_t i = from; i < sounds.size(); ++i) {
                if (sounds[i] == 143 || sounds[i] == 144) {
                    clashes.push_back(sounds[i]);
                }
            }
            const size_t expected[3] = {3, 4, 4};
            EXPECT_EQ(clashes.size(), expected[pattern]) << "pattern " << pattern;
            EXPECT_EQ(clash.nGetPatternStart(), start + CMapWarEffects::kPatternLengthMs[pattern]);
            seen.insert(pattern);
            pattern = clash.nGetPattern();
            start = clash.nGetPatternStart();
            from = Sounds().size();
        }
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(brightest, 255);
    std::vector<int32_t> cadence;
    for (const int32_t s : Sounds()) {
        if (s >= 158 && s <= 160) {
            cadence.push_back(s);
        }
    }
    ASSERT_GE(cadence.size(), 4u);
    EXPECT_EQ(std::vector<int32_t>(cadence.begin(), cadence.begin() + 4), (std::vector<int32_t>{158, 159, 160, 158}));
    clash.Destroy();
}

// The outcome: the damage effect's sound, the loser's panel grayed, at least a second of frames, then
// the end; a battle decided within the first second goes straight to its outcome; a commander missing
// at the outcome ends it at once.
TEST_F(MapWarEffectsGl, TheOutcomeAndItsEnd)
{
    SetRenderSceneHook([](void*) { plat::SteppedClockAdvance(OSMillisecondsToTicks(33)); }, nullptr);
    for (const bool early : {false, true}) {
        SCOPED_TRACE(early ? "decided in the entrance" : "decided in the exchange");
        CMapWarEffects clash;
        ASSERT_TRUE(bCreate(clash, 0));
        ASSERT_TRUE(clash.bUpdate(-1, 1200, 0, 800, 300));
        if (!early) {
            while (clash.nGetElapsed() < 1500) {
                ASSERT_TRUE(clash.bUpdate(-1, 1200, 0, 800, 300));
            }
        }
        g_StandInJournal.Clear();
        const uint32_t frames = uiGetRenderSceneCount();
        const uint32_t start = CWindowSystem::uiGetClockMs();
        if (early) {
            // Decided at once: the entrance plays on, then the outcome, without an exchange.
            while (clash.bUpdate(1, 1000, 0, 800, 0)) {
                ASSERT_LT(clash.nGetElapsed(), 1100);
            }
            EXPECT_EQ(clash.nGetPattern(), -1);
        } else {
            EXPECT_FALSE(clash.bUpdate(1, 1000, 0, 800, 0));
        }
        const uint32_t took = CWindowSystem::uiGetClockMs() - start;
        EXPECT_GE(took, 1000u);
        EXPECT_LE(took, early ? 2200u : 1100u);
        EXPECT_GE(uiGetRenderSceneCount() - frames, 30u);
        EXPECT_EQ(Sounds(), std::vector<int32_t>{132});
        // The loser (side 0, on the left) is gray: his panel's colours all equal.
        const CQuorSurface* panel = clash.pcGetSprite(CMapWarEffects::SPR_FACE_L)->pGetSurface();
        const uint32_t pixel = panel->dwGetPixel(160, 150);
        EXPECT_NEAR(static_cast<int32_t>(pixel & 0xFF), static_cast<int32_t>((pixel >> 8) & 0xFF), 2);
        EXPECT_NEAR(static_cast<int32_t>(pixel & 0xFF), static_cast<int32_t>((pixel >> 16) & 0xFF), 2);
        EXPECT_FALSE(clash.bUpdate(1, 1000, 0, 800, 0));
        clash.Destroy();
    }
    {
        CMapWarEffects clash;
        ASSERT_TRUE(bCreate(clash, 0));
        ASSERT_TRUE(clash.bUpdate(-1, 1200, 0, 800, 300));
        while (clash.nGetElapsed() < 1000) {
            ASSERT_TRUE(clash.bUpdate(-1, 1200, 0, 800, 300));
        }
        SPersonSaveData* kept = g_GameData.cGetPersonElement()->pGetRecord(static_cast<uint32_t>(m_aeOfficer[1]));
        const SPersonSaveData copy = *kept;
        std::memset(kept, 0, sizeof(*kept));
        const uint32_t frames = uiGetRenderSceneCount();
        EXPECT_FALSE(clash.bUpdate(0, 1000, 0, 800, 0));
        EXPECT_EQ(uiGetRenderSceneCount(), frames);
        *kept = copy;
        clash.Destroy();
    }
    EXPECT_EQ(m_ClashHeap.GetUsedSize(), 0u);
}

// Decide held during the exchange hastens it: each step counts three times its time; released, one
// again. The entrance is never hastened.
TEST_F(MapWarEffectsGl, DecideHeldFastForwardsTheExchange)
{
    CMapWarEffects clash;
    ASSERT_TRUE(bCreate(clash, 0));
    ASSERT_TRUE(clash.bUpdate(-1, 1200, 0, 800, 300));
    g_WindowSystem.SetMouseDown(true);
    plat::SteppedClockAdvance(OSMillisecondsToTicks(50));
    ASSERT_TRUE(clash.bUpdate(-1, 1200, 0, 800, 300));
    EXPECT_EQ(clash.nGetElapsed(), 50) << "the entrance at its own pace";
    g_WindowSystem.SetMouseDown(false);
    RunUntil(clash, 1200, 50);
    for (const bool held : {true, false, true}) {
        g_WindowSystem.SetMouseDown(held);
        const int32_t before = clash.nGetElapsed();
        plat::SteppedClockAdvance(OSMillisecondsToTicks(50));
        ASSERT_TRUE(clash.bUpdate(-1, 1200, 0, 800, 300));
        EXPECT_EQ(clash.nGetElapsed() - before, held ? 150 : 50) << held;
    }
    g_WindowSystem.SetMouseDown(false);
    clash.Destroy();
}

// In the exchange the battle's mini-map stands centred, 237 pixels above the emblem's corner, and
// shows; the outcome hides it.
TEST_F(MapWarEffectsGl, TheMiniMapStandsAboveTheEmblemDuringTheExchange)
{
    CBtlSceneManager scene;
    CBtlSceneManager* saved = g_pBtlSceneManager;
    g_pBtlSceneManager = &scene;
    {
        CMapWarEffects clash;
        ASSERT_TRUE(bCreate(clash, 0));
        ASSERT_TRUE(clash.bUpdate(-1, 1200, 0, 800, 300));
        RunUntil(clash, 1100, 50);
        const CBtlMiniMapWindow& minimap = scene.rGetMiniMapWindow();
        EXPECT_NE(minimap.isVisible(), 0);
        EXPECT_EQ(minimap.rcGetArea().x, (widget_gl_fixture::kScreenWidth - 200) / 2);
        EXPECT_EQ(minimap.rcGetArea().y, CMapWarEffects::ptGetStdSprPos(CMapWarEffects::SPR_VS).y - 237);
        SetRenderSceneHook([](void*) { plat::SteppedClockAdvance(OSMillisecondsToTicks(33)); }, nullptr);
        EXPECT_FALSE(clash.bUpdate(1, 1000, 0, 800, 0));
        EXPECT_EQ(minimap.isVisible(), 0);
        clash.Destroy();
    }
    g_pBtlSceneManager = saved;
}

// A battle ended by a retreat or a surrender shows its end reason's cut-in at the outcome, and the
// outcome lasts until it has ended; no reason (-1) and a reason of 7 or more show none.
TEST_F(MapWarEffectsGl, ARetreatOrASurrenderShowsItsEndReason)
{
    CBtlDirectionManager cutins;
    ASSERT_TRUE(cutins.bCreate(&m_ClashHeap));
    cutins.Initialize();
    CBtlDirectionManager* saved = g_pBtlDirectionManager;
    g_pBtlDirectionManager = &cutins;
    // Each pumped frame: the active cut-in and its first parameter.
    static std::vector<std::pair<int32_t, int32_t>> s_Seen;
    SetRenderSceneHook(
        [](void*) {
            plat::SteppedClockAdvance(OSMillisecondsToTicks(33));
            if (g_pBtlDirectionManager->isActive()) {
                s_Seen.emplace_back(g_pBtlDirectionManager->eGetActiveDirection(),
                                    g_pBtlDirectionManager->pnGetActiveParams()[0]);
            }
        },
        nullptr);
    for (const int32_t reason : {static_cast<int32_t>(BTL_END_REASON_SIDE0_RETREAT),
                                 static_cast<int32_t>(BTL_END_REASON_SIDE1_RETREAT),
                                 static_cast<int32_t>(BTL_END_REASON_PLAYER_GAVE_UP),
                                 static_cast<int32_t>(BTL_END_REASON_COMPUTER_GAVE_UP), -1, 7}) {
        SCOPED_TRACE(reason);
        CMapWarEffects clash;
        ASSERT_TRUE(bCreate(clash, 0));
        ASSERT_TRUE(clash.bUpdate(-1, 1200, 0, 800, 300));
        while (clash.nGetElapsed() < 1000) {
            ASSERT_TRUE(clash.bUpdate(-1, 1200, 0, 800, 300));
        }
        clash.nEndReason = reason;
        s_Seen.clear();
        EXPECT_FALSE(clash.bUpdate(1, 1000, 0, 800, 0));
        const auto endReason = std::find_if(s_Seen.begin(), s_Seen.end(), [](const std::pair<int32_t, int32_t>& s) {
            return s.first == DIRECTION_END_REASON;
        });
        const bool shown = reason >= 0 && reason < BTL_END_REASON_NUM;
        ASSERT_EQ(endReason != s_Seen.end(), shown);
        if (shown) {
            EXPECT_EQ(endReason->second, reason);
        }
        // The outcome waits for the cut-in to end.
        EXPECT_FALSE(cutins.isActive());
        clash.Destroy();
        cutins.Initialize();
    }
    SetRenderSceneHook(nullptr, nullptr);
    g_pBtlDirectionManager = saved;
    cutins.Destroy();
}

// The picture: the band, the two commanders' panels with their names, the troop counts (the
// defender's with its "+300", the digits outlined), the "VS" emblem and the battle's name.
TEST_F(MapWarEffectsGl, PictureOfTheClash)
{
    CMapWarEffects clash;
    ASSERT_TRUE(bCreate(clash, -1));
    ASSERT_TRUE(clash.bUpdate(-1, 1200, 0, 800, 300));
    RunUntil(clash, 1100, 50);
    // The counts' digits are outlined in their edge colour (0x994C00).
    const CQuorSurface* count = clash.pcGetSprite(CMapWarEffects::SPR_HEIRYOKU_L)->pGetSurface();
    int32_t edge = 0;
    for (int32_t y = 0; y < count->nGetHeight(); ++y) {
        for (int32_t x = 0; x < count->nGetWidth(); ++x) {
            // The edge colour's hue, darkened as the ring's alpha darkens it (the small font's
            // filtered strokes reach their cells' pixels at part of their coverage): red about
            // twice green, no blue.
            const uint32_t p = count->dwGetPixel(x, y);
            const int32_t r = static_cast<int32_t>(p & 0xFF);
            const int32_t g = static_cast<int32_t>((p >> 8) & 0xFF);
            const int32_t b = static_cast<int32_t>((p >> 16) & 0xFF);
            edge += (p >> 24) >= 128 && r >= 0x40 && b <= 12 && std::abs(r * 0x4C / 0x99 - g) <= 12 ? 1 : 0;
        }
    }
    EXPECT_GT(edge, 0);
    const plat::SGx2Frame picture = HalfSize(Frame());
    EXPECT_TRUE(picture_golden::MatchesGolden(std::string(QUOR_MAPFX_GOLDEN_DIR), "map_war_clash", picture));
    clash.Destroy();
}

}  // namespace
}  // namespace map_war_effects_gl_test
