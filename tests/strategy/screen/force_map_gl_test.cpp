// The force map drawn through the display on the gl backend over id-coded UI parts in their layout
// sizes, on the sample content's realm: its pictures at 1280 x 720 and on a small display of 854 x 480
// (golden, half size), the layout's scaling, a creation that fails part way and is torn down whole,
// the blinks phase by phase on the stepped clock, the operations that ignore cities outside the map,
// the city list the map opens, the pad by mode and marker mode, the shared focus of a city's three
// buttons, the secret-plan sounds, the bounded waits for effects and the foreign figures standing,
// patrolling and marching over animation tables of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content_builder/effect_content.h"
#include "content_builder/player_marks.h"
#include "content_builder/player_parts.h"
#include "content_builder/sample_content.h"
#include "content_builder/sample_widget_pictures.h"
#include "core/fs/cafe_file_system.h"
#include "core/lowlib/core_hooks.h"
#include "core/lowlib/int_math.h"
#include "core/system/cafe_system.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "platform/gx2/gl/picture_golden.h"
#include "strategy/screen/cloud_pictures.h"
#include "platform/gx2/gl/widget_gl_fixture.h"
#include "platform/kernel/os_time.h"
#include "shell/frame_pump.h"
#include "shell/zero_nin_mode.h"
#include "strategy/mapfx/cloud_manager.h"
#include "strategy/screen/force_map.h"
#include "strategy/screen/sample_scenario_load.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/sprite_number_manager.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/list_run_log.h"
#include "params/param_city.h"
#include "rules/cmd_ctrl_util.h"
#include "rules/quorfunc.h"
#include "ui/dialogs/marker_view.h"
#include "ui/framework/event_record.h"
#include "gamedata/realm/force.h"
#include "gamedata/stand_in_journal.h"
#include "platform/kernel/os_report.h"
#include "gamedata/foreigner_district.h"
#include "gamedata/foreigner_gunzei.h"
#include "rules/foreigner_util.h"
#include "ui/framework/quor_anime.h"
#include "ui/framework/quor_anime_manager.h"
#include "ui/framework/effect_anime.h"
#include "ui/framework/effect_manager.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_sprite_screen.h"
#include "strategy/mapfx/tac_invasion.h"
#include "strategy/screen/tac_main_base.h"
#include "ui/framework/quor_sprite.h"
#include "ui/widgets/flags_manager.h"

namespace force_map_gl_test {
namespace {

using content_builder::SIdCodedPartSize;

constexpr int32_t kFirstPiece = 4975;

// The map's parts in the sizes the map draws them: the pieces in their layout areas, the others as
// the sample content has them.
SIdCodedPartSize MapPartSize(int32_t part)
{
    if (part >= kFirstPiece && part < kFirstPiece + 40) {
        const CREGION area = CForceMap::rgReferenceArea(part - kFirstPiece);
        return {static_cast<uint16_t>(area.width), static_cast<uint16_t>(area.height)};
    }
    return content_builder::IdCodedPartSize(part);
}

std::vector<SIdCodedPartSize> Sizes(int32_t first, int32_t last)
{
    std::vector<SIdCodedPartSize> sizes;
    for (int32_t part = first; part <= last; ++part) {
        sizes.push_back(MapPartSize(part));
    }
    return sizes;
}

// The parts in the sizes the player's table gives them, the others as the sample content has them.
std::vector<SIdCodedPartSize> PlayerSizes(int32_t first, int32_t last)
{
    std::vector<SIdCodedPartSize> sizes;
    for (int32_t part = first; part <= last; ++part) {
        const SIdCodedPartSize table = content_builder::PlayerPartSize(part);
        sizes.push_back(table.uiWidth != 0 ? table : MapPartSize(part));
    }
    return sizes;
}

// The sound effects played since the journal was last cleared, in order.
std::vector<int32_t> SoundsPlayed()
{
    std::vector<int32_t> sounds;
    for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
        if (std::string(call->pszName) == "sndmgrPlaySE") {
            sounds.push_back(call->anArg[0]);
        }
    }
    return sounds;
}

class ForceMapGl : public widget_gl_fixture::WidgetGlFixture {
protected:
    void SetUp() override
    {
        WidgetGlFixture::SetUp();
        // Every archive id lies below the resource-id count.
        const std::vector<widget_parts_fixture::SOwnGroup> own = {
            {0, 1400, 0, 226, {}},
            // The map's own group 1 (its top-right plate, the force chips) in the map's look, the
            // player's at the player's table's sizes.
            {1, 1398, 227, 290, m_eMapLook == content_builder::EPartLook::PLAYER ? PlayerSizes(227, 290)
                                                                                   : std::vector<SIdCodedPartSize>{},
             content_builder::EIdCodedLayout::ROWS, m_eMapLook},
            {284, 1850, 4943, 4943, Sizes(4943, 4943), content_builder::EIdCodedLayout::ROWS, m_eMapLook},
            {285, 1851, 4944, 5014, Sizes(4944, 5014), content_builder::EIdCodedLayout::ROWS, m_eMapLook},
        };
        // The player's map with the player's digit sheets, so that its soldier counts show.
        const bool digits = m_eMapLook == content_builder::EPartLook::PLAYER;
        if (digits) {
            m_Resources[CSpriteNumberManager::kSheetResource] = content_builder::BuildDigitSheets(m_eMapLook);
        }
        StartScreen({}, own);
        if (digits) {
            m_pSavedNumbers = g_pSpriteNumberManager;
            g_pSpriteNumberManager = &m_Numbers;
            ASSERT_TRUE(m_Numbers.bInitialize(&m_Heap));
        }
        ASSERT_TRUE(sample_scenario_load::bLoadSampleScenario(m_Folders.Content().string(), &m_Heap));
        g_GameData.Initialize();
        m_pMemory.reset(new uint8_t[kScreenHeap]);
        ASSERT_TRUE(m_ScreenHeap.Init(m_pMemory.get(), kScreenHeap, 4, 4, 16));
        m_pSavedClouds = g_pCloudManager;
        g_pCloudManager = &m_Clouds;
        m_nWasRecordOnly = CForceMap::isRecordOnly();
        CForceMap::SetRecordOnly(0);
    }

    void TearDown() override
    {
        CForceMap::SetRecordOnly(m_nWasRecordOnly);
        g_pCloudManager = m_pSavedClouds;
        if (g_pSpriteNumberManager == &m_Numbers) {
            m_Numbers.Terminate();
            g_pSpriteNumberManager = m_pSavedNumbers;
        }
        g_pFileLayerAllocator = nullptr;
        WidgetGlFixture::TearDown();
    }

    // The first city of the sample with a force.
    static ECity eOwnedCity()
    {
        for (int32_t c = 0; c < 40; ++c) {
            const CCity* city = pcValid(cGetCityElement()->pcGetCity(static_cast<ECity>(c)));
            if (city != nullptr && city->eGetForce() != -1) {
                return static_cast<ECity>(c);
            }
        }
        return static_cast<ECity>(-1);
    }

    plat::SGx2Frame Picture()
    {
        Frame();
        return HalfSize(Frame());
    }

    // The map created on the sample's first owned city, shown as the settlement shows it.
    void ShowMap(CForceMap& map)
    {
        ASSERT_TRUE(map.Create(eOwnedCity(), 0, &m_ScreenHeap));
        map.Open();
        map.SetUIVisible(1, 0, 0, 0, 0);
        map.RedrawMap(static_cast<EForce>(-1));
    }

    void TearDownMap(CForceMap& map)
    {
        map.Close();
        map.Destroy();
        EXPECT_FALSE(map.isMapCreated());
        EXPECT_EQ(m_ScreenHeap.GetUsedSize(), 0u);
    }

    static constexpr uint32_t kScreenHeap = 48u << 20;
    // The look of the map's own groups (284, 285).
    content_builder::EPartLook m_eMapLook = content_builder::EPartLook::ID_CODED;
    CSpriteNumberManager m_Numbers;
    CSpriteNumberManager* m_pSavedNumbers = nullptr;
    std::unique_ptr<uint8_t[]> m_pMemory;
    ovra::CMemoryAllocator m_ScreenHeap;
    CCloudManager m_Clouds;
    CCloudManager* m_pSavedClouds = nullptr;
    int32_t m_nWasRecordOnly = 0;
};

// The pieces, icons and the icon region table at the display's scale, and the pictures.
TEST_F(ForceMapGl, TheMapAtFullSizeAndOnASmallDisplay)
{
    struct SCase {
        CNPOINT display;
        CREGION piece0;
        const char* golden;
    };
    // The cloud pictures: the sample's archive of the group that holds their parts, so the clouds the
    // map's set has pre-rolled drift over it.
    const EG1T cloudGroup = cloud_pictures::eLoad();
    ASSERT_NE(cloudGroup, static_cast<EG1T>(-1));
    // The clouds' draws from the game's random sequence in its first state, whatever the tests before drew.
    Srand(1);
    const SCase cases[] = {
        {{1280, 720}, {955, 13, 244, 136}, "force_map_1280x720"},
        {{854, 480}, {637, 8, 162, 90}, "force_map_854x480"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.golden);
        if (c.display.x != widget_gl_fixture::kScreenWidth) {
            g_WindowSystem.Destroy();
            ASSERT_TRUE(g_WindowSystem.bCreate("display", c.display, nullptr));
        }
        CForceMap map;
        ShowMap(map);
        EXPECT_EQ(map.rgGetMap(), CREGION(0, 0, c.display.x, c.display.y));
        EXPECT_EQ(map.rGetPieceButton(0).rcGetArea(), c.piece0);
        for (int32_t city = 0; city < 40; ++city) {
            EXPECT_EQ(CForceMap::rgGetCityIcon(city), map.rGetCityIconButton(city).rcGetArea()) << city;
            const CNPOINT anchor = CForceMap::ptScaled(CForceMap::ptReferenceAnchor(city), c.display);
            const CREGION& icon = map.rGetCityIconButton(city).rcGetArea();
            EXPECT_EQ(icon.x + icon.width / 2, anchor.x) << city;
        }
        // A city without a force is practically invisible; an owned city takes its force's colour.
        for (int32_t city = 0; city < 40; ++city) {
            const CCity* handle = pcValid(cGetCityElement()->pcGetCity(static_cast<ECity>(city)));
            const uint32_t expected = dwColourWord(GetForceCityColour(handle->eGetForce()).cPiece);
            EXPECT_EQ(map.dwGetPieceColour(city), expected) << city;
        }
        // Ten seconds of the map's clouds on the stepped clock, so they drift in over the map.
        for (int32_t f = 0; f < 600; ++f) {
            plat::SteppedClockAdvance(OSMillisecondsToTicks(16));
            m_Clouds.Update(0, 0);
        }
        // Clouds a person sees over the map.
        const int32_t clouds = cloud_pictures::nOnScreen(m_Clouds, c.display, false);
        EXPECT_GE(clouds, 1);
        EXPECT_TRUE(picture_golden::MatchesGolden(c.golden, Picture())) << c.golden;
        TearDownMap(map);
    }
    pGetPartsMgr()->UnLoad(cloudGroup, -1, nullptr);
}

// The clouds' pictures: with nobody watching, while another holder keeps their group loaded, they
// wait for their draws (the set holding the group meanwhile) and, first reached, hold the pixels of a
// set made while watched; the set gives its hold back when it ends.
TEST_F(ForceMapGl, NobodyWatchingTheCloudPicturesWaitUntilReached)
{
    const EG1T group = cloud_pictures::eLoad();
    ASSERT_NE(group, static_cast<EG1T>(-1));
    CPartsMgr* parts = pGetPartsMgr();
    const int32_t held = parts->nGetRefCount(group);
    std::vector<std::vector<uint32_t>> pictures;
    for (const bool unseen : {false, true}) {
        SCOPED_TRACE(unseen ? "nobody watches" : "watched");
        std::string error;
        ASSERT_TRUE(plat::bGx2SelectBackend(unseen ? plat::GX2_BACKEND_NULL : plat::GX2_BACKEND_GL, &error)) << error;
        SetZeroNinMode(unseen);
        ASSERT_EQ(isZeroNinUnseen(), unseen);
        CCloudManager clouds;
        ASSERT_TRUE(clouds.bCreate(&m_ScreenHeap, static_cast<ECloudType>(0)));
        EXPECT_EQ(parts->nGetRefCount(group), held + (unseen ? 1 : 0));
        std::vector<uint32_t> pixels;
        for (const ECloudSurfaceType t : {CLOUD_SURFACE_CLOUD, CLOUD_SURFACE_SHADOW}) {
            CQuorSurface* surface = clouds.pcGetSurface(t);
            EXPECT_EQ(surface->isDrawOwed(), unseen) << t;
            ASSERT_GT(surface->nGetWidth(), 0);
            for (int32_t y = 0; y < surface->nGetHeight(); ++y) {
                for (int32_t x = 0; x < surface->nGetWidth(); ++x) {
                    pixels.push_back(surface->dwGetPixel(x, y));
                }
            }
            EXPECT_FALSE(surface->isDrawOwed()) << t;
        }
        pictures.push_back(std::move(pixels));
        clouds.Destroy();
        EXPECT_EQ(parts->nGetRefCount(group), held);
        SetZeroNinMode(false);
    }
    std::string error;
    ASSERT_TRUE(plat::bGx2SelectBackend(plat::GX2_BACKEND_GL, &error)) << error;
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_NE(std::count(pictures[0].begin(), pictures[0].end(), 0u), static_cast<std::ptrdiff_t>(pictures[0].size()));
    EXPECT_TRUE(pictures[1] == pictures[0]);
    parts->UnLoad(group, -1, nullptr);
    EXPECT_EQ(m_ScreenHeap.GetUsedSize(), 0u);
}

// The map as the player sees it: the country map, the territories in their owners' colours, the city
// icons and names from the player's set.
class ForceMapPlayerGl : public ForceMapGl {
protected:
    ForceMapPlayerGl() { m_eMapLook = content_builder::EPartLook::PLAYER; }
};

TEST_F(ForceMapPlayerGl, TheCountryAsThePlayerSeesIt)
{
    CForceMap map;
    ShowMap(map);
    // Pointing at a city's place finds that city's piece (its pixels hit), for every city.
    for (int32_t city = 0; city < 40; ++city) {
        const CNPOINT anchor = CForceMap::ptReferenceAnchor(city);
        for (int32_t other = 0; other < 40; ++other) {
            EXPECT_EQ(map.rGetPieceButton(other).isInViewAbs(anchor), other == city) << city << " " << other;
        }
    }
    // Each city's soldier count stands in its plate's window: every digit shown inside it (where the
    // frame just drawn put them).
    const auto picture = Picture();
    const content_builder::SPlateWell& well = content_builder::kSoldierPlateWell;
    int32_t plates = 0;
    for (int32_t city = 0; city < 40; ++city) {
        const CQuorSprite& plate = map.rGetSoldierPlateSprite(city);
        if (!plate.isVisible()) {
            continue;
        }
        ++plates;
        const CREGION at = plate.rGetDrawParameter().rcDestination;
        const CREGION window(at.x + well.x, at.y + well.y, well.width, well.height);
        CSpriteNumber& number = map.rGetSoldierNumber(city);
        int32_t shown = 0;
        for (int32_t i = 0; i < number.nGetDigits(); ++i) {
            const CQuorSprite* digit = number.pGetDigitSprite(static_cast<uint32_t>(i));
            if (digit == nullptr || !digit->isVisible()) {
                continue;
            }
            ++shown;
            const CREGION d = digit->rGetDrawParameter().rcDestination;
            EXPECT_GE(d.x, window.x) << city;
            EXPECT_GE(d.y, window.y) << city;
            EXPECT_LE(d.x + d.width, window.x + window.width) << city;
            EXPECT_LE(d.y + d.height, window.y + window.height) << city;
        }
        EXPECT_GE(shown, 1) << city;
    }
    EXPECT_GE(plates, 3);
    EXPECT_TRUE(picture_golden::MatchesGolden("force_map_player", picture));
    TearDownMap(map);
}

// A creation that stops at the clouds leaves the parts it made; Destroy releases all of them and the
// map can be created again.
TEST_F(ForceMapGl, DestroyAfterAFailedCreateReleasesEveryPart)
{
    CForceMap map;
    g_pCloudManager = nullptr;
    EXPECT_FALSE(map.Create(eOwnedCity(), 0, &m_ScreenHeap));
    EXPECT_TRUE(map.isMapCreated());
    EXPECT_NE(map.pcGetMapSurface(), nullptr);
    map.Destroy();
    EXPECT_FALSE(map.isMapCreated());
    EXPECT_EQ(map.pcGetMapSurface(), nullptr);
    EXPECT_EQ(m_ScreenHeap.GetUsedSize(), 0u);
    // Destroy on a map that is not created touches nothing.
    map.Destroy();
    g_pCloudManager = &m_Clouds;
    ASSERT_TRUE(map.Create(eOwnedCity(), 0, &m_ScreenHeap));
    EXPECT_TRUE(map.Create(eOwnedCity(), 0, &m_ScreenHeap));  // a second Create only retargets
    map.Destroy();
    EXPECT_EQ(m_ScreenHeap.GetUsedSize(), 0u);
    // The same map opened, closed and torn down pass after pass, as the one static map is.
    for (int32_t pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        ShowMap(map);
        TearDownMap(map);
    }
}

// Phases of 200 ms on the stepped clock: an odd count ends lit, an even one in the saved colours,
// restore always gives them back, and a count of 0 renders nothing.
TEST_F(ForceMapGl, BlinksEndLitOnAnOddCountAndCountZeroRendersNothing)
{
    CForceMap map;
    ShowMap(map);
    const ECity city = eOwnedCity();
    const uint32_t saved = map.dwGetPieceColour(city);
    const uint32_t savedLayer = map.dwGetLayerColour(city);
    const SColor savedColour{static_cast<uint8_t>(saved >> 24), static_cast<uint8_t>(saved >> 16),
                             static_cast<uint8_t>(saved >> 8), static_cast<uint8_t>(saved)};
    const uint32_t lit = dwColourWord(MAKE_BLINK_COLOR(savedColour));
    struct SCase {
        int32_t nCount, bRestore;
        bool bLit;
    };
    for (const SCase& c : {SCase{3, 0, true}, SCase{4, 0, false}, SCase{3, 1, false}, SCase{1, 0, true}}) {
        SCOPED_TRACE(c.nCount * 10 + c.bRestore);
        map.BlinkCity(city, c.nCount, c.bRestore);
        EXPECT_EQ(map.dwGetPieceColour(city), c.bLit ? lit : saved);
        EXPECT_EQ(map.dwGetLayerColour(city), c.bLit ? lit : savedLayer);
        // Its force's colours back.
        map.BlinkCityEnd(city, 0, 0, 0);
    }
    const uint32_t before = uiGetRenderSceneCount();
    const uint32_t t0 = uiOSGetTimeMs32();
    map.BlinkCity(city, 0, 1);
    EXPECT_EQ(uiGetRenderSceneCount(), before);
    map.BlinkCity(city, 2, 1);
    EXPECT_GE(uiOSGetTimeMs32() - t0, 400u);
    // Cities outside the map: nothing happens and no time passes.
    const uint32_t t1 = uiOSGetTimeMs32();
    map.BlinkCity(static_cast<ECity>(40), 3, 0);
    int32_t active = 7;
    int32_t enable = 7;
    EXPECT_EQ(map.BlinkCityStart(static_cast<ECity>(-1), active, enable), 0u);
    EXPECT_EQ(uiOSGetTimeMs32(), t1);
    TearDownMap(map);
}

// In the no-player mode with nothing drawn (the null backend) nobody watches: a blink sets its
// phases' colours, ends lit on an odd count and gives its force's colours back at the end as a
// watched one does, but pumps no frames and takes no time; watched, the same blinks take their
// 200 ms phases in frames.
TEST_F(ForceMapGl, NobodyWatchingABlinkPumpsNoFrames)
{
    CForceMap map;
    ShowMap(map);
    const ECity city = eOwnedCity();
    const uint32_t saved = map.dwGetPieceColour(city);
    const SColor savedColour{static_cast<uint8_t>(saved >> 24), static_cast<uint8_t>(saved >> 16),
                             static_cast<uint8_t>(saved >> 8), static_cast<uint8_t>(saved)};
    const uint32_t lit = dwColourWord(MAKE_BLINK_COLOR(savedColour));
    for (const bool unseen : {true, false}) {
        SCOPED_TRACE(unseen ? "nobody watches" : "watched");
        std::string error;
        ASSERT_TRUE(plat::bGx2SelectBackend(unseen ? plat::GX2_BACKEND_NULL : plat::GX2_BACKEND_GL, &error)) << error;
        SetZeroNinMode(true);
        ASSERT_EQ(isZeroNinUnseen(), unseen);
        const uint32_t frames = uiGetRenderSceneCount();
        const uint32_t start = uiOSGetTimeMs32();
        int32_t active = 0;
        int32_t enable = 0;
        const uint32_t begun = map.BlinkCityStart(city, active, enable);
        map.BlinkCityEnd(city, begun, active, enable);
        EXPECT_EQ(map.dwGetPieceColour(city), saved);
        map.BlinkCity(city, 3, 0);
        EXPECT_EQ(map.dwGetPieceColour(city), lit);
        int32_t flags[40] = {};
        flags[city] = 1;
        map.BlinkCities(flags, 2, 1);
        EXPECT_EQ(map.dwGetPieceColour(city), lit);
        map.BlinkCityEnd(city, uiOSGetTimeMs32(), 0, 0);
        EXPECT_EQ(map.dwGetPieceColour(city), saved);
        if (unseen) {
            EXPECT_EQ(uiGetRenderSceneCount(), frames);
            EXPECT_EQ(uiOSGetTimeMs32(), start);
        } else {
            EXPECT_GT(uiGetRenderSceneCount(), frames);
            EXPECT_GE(uiOSGetTimeMs32() - start, 1200u);
        }
        SetZeroNinMode(false);
    }
    TearDownMap(map);
}

// With nobody watching, the map layer, which nothing points at, takes no copy of the country map
// into its picture while the backend draws nothing; the territory pieces (which find the city a point
// falls on by their pixels), the overlay plate and the ruler's portrait frame make theirs when first
// reached, the same pictures pixel for pixel as a player's game makes at once (the frame: its part as
// it stands). Watched (or drawn), every picture is made as before.
TEST_F(ForceMapGl, NobodyWatchingOnlyTheMapLayerGoesWithoutItsPicture)
{
    const ECity city = eOwnedCity();
    std::vector<std::vector<uint32_t>> piecePictures;
    std::vector<std::vector<uint32_t>> overlayPictures;
    const auto pixelsOf = [](const CQuorSurface& surface, const CREGION& area) {
        std::vector<uint32_t> pixels;
        for (int32_t y = area.y; y < area.y + area.height; ++y) {
            for (int32_t x = area.x; x < area.x + area.width; ++x) {
                pixels.push_back(surface.dwGetPixel(x, y));
            }
        }
        return pixels;
    };
    const auto whole = [](const CQuorSurface& surface) {
        return CREGION(0, 0, surface.nGetWidth(), surface.nGetHeight());
    };
    struct SCase {
        const char* pszWhat;
        plat::EGx2Backend eBackend;
        bool bZeroNin;
    };
    for (const SCase& c : {SCase{"nobody watches", plat::GX2_BACKEND_NULL, true},
                           SCase{"a player's game with nothing drawn", plat::GX2_BACKEND_NULL, false},
                           SCase{"the computer's game drawn", plat::GX2_BACKEND_GL, true}}) {
        SCOPED_TRACE(c.pszWhat);
        std::string error;
        ASSERT_TRUE(plat::bGx2SelectBackend(c.eBackend, &error)) << error;
        SetZeroNinMode(c.bZeroNin);
        const bool unseen = c.bZeroNin && c.eBackend == plat::GX2_BACKEND_NULL;
        CForceMap map;
        ShowMap(map);
        ASSERT_NE(map.pcGetMapSurface(), nullptr);
        EXPECT_EQ(map.pcGetMapSurface()->isPictureNotReadBack(), unseen);
        CQuorButton& button = map.rGetPieceButton(city);
        const CQuorSurface* piece = button.pcGetBaseSpriteSurface();
        ASSERT_NE(piece, nullptr);
        EXPECT_FALSE(piece->isPictureNotReadBack());
        EXPECT_EQ(piece->isPictureDrawnWhenReached(), unseen);
        EXPECT_EQ(piece->isDrawOwed(), unseen);
        CQuorSurface* overlay = map.pcGetOverlaySurface();
        CQuorSurface* portrait = map.rGetSovereignSprite().pGetSurface();
        ASSERT_NE(overlay, nullptr);
        ASSERT_NE(portrait, nullptr);
        for (const CQuorSurface* shown : {overlay, portrait}) {
            EXPECT_FALSE(shown->isPictureNotReadBack());
            EXPECT_EQ(shown->isPictureDrawnWhenReached(), unseen);
        }
        EXPECT_EQ(overlay->isDrawOwed(), unseen);
        if (c.eBackend == plat::GX2_BACKEND_NULL) {
            overlayPictures.push_back(pixelsOf(*overlay, whole(*overlay)));
            EXPECT_FALSE(overlay->isDrawOwed());
            EXPECT_FALSE(overlay->isPictureMissingDraws());
        }
        if (unseen) {
            // Nobody rules in a game nobody watches: the portrait is its frame alone.
            EXPECT_TRUE(portrait->isDrawOwed());
            CREGION frame;
            CQuorSurface* sheet = pGetPartsMgr()->pGetParts(static_cast<ESurfaceParts>(4974), &frame);
            ASSERT_NE(sheet, nullptr);
            ASSERT_EQ(portrait->nGetWidth(), frame.width);
            const std::vector<uint32_t> drawn = pixelsOf(*portrait, whole(*portrait));
            EXPECT_FALSE(portrait->isDrawOwed());
            EXPECT_TRUE(drawn == pixelsOf(*sheet, frame));
            EXPECT_NE(std::count(drawn.begin(), drawn.end(), 0u), static_cast<std::ptrdiff_t>(drawn.size()));
        }
        if (c.eBackend == plat::GX2_BACKEND_NULL) {
            // The map layer's picture lacks the country map only when nobody watches; the piece's
            // has its part, made by the first point that asks.
            EXPECT_EQ(map.pcGetMapSurface()->isPictureMissingDraws(), unseen);
            EXPECT_FALSE(piece->isPictureMissingDraws());
            const CREGION area = button.rcGetArea();
            std::vector<int32_t> hits;
            for (int32_t y = 0; y < area.height; y += 3) {
                for (int32_t x = 0; x < area.width; x += 3) {
                    hits.push_back(button.isInView(CNPOINT(x, y)) ? 1 : 0);
                }
            }
            EXPECT_FALSE(piece->isDrawOwed());
            EXPECT_NE(std::count(hits.begin(), hits.end(), 1), 0);
            std::vector<uint32_t> pixels;
            for (int32_t y = 0; y < piece->nGetHeight(); ++y) {
                for (int32_t x = 0; x < piece->nGetWidth(); ++x) {
                    pixels.push_back(piece->dwGetPixel(x, y));
                }
            }
            piecePictures.push_back(std::move(pixels));
        }
        TearDownMap(map);
        SetZeroNinMode(false);
    }
    ASSERT_EQ(piecePictures.size(), 2u);
    EXPECT_TRUE(piecePictures[0] == piecePictures[1]);
    ASSERT_EQ(overlayPictures.size(), 2u);
    EXPECT_NE(std::count(overlayPictures[1].begin(), overlayPictures[1].end(), 0u),
              static_cast<std::ptrdiff_t>(overlayPictures[1].size()));
    EXPECT_TRUE(overlayPictures[0] == overlayPictures[1]);
    std::string error;
    ASSERT_TRUE(plat::bGx2SelectBackend(plat::GX2_BACKEND_GL, &error)) << error;
}

// A city's colour layer and icon show the parts of its level after every redraw, as its level
// changes, stays and comes back: its houses built up to the top design (above level 1), taken away
// (level 1), the same again, built up again; the layer's part in the normal and disabled states, the
// next part focused and pushed.
TEST_F(ForceMapGl, ACitysIconsShowItsLevelAfterEveryRedraw)
{
    const ECity city = eOwnedCity();
    CCity* handle = cGetCityElement()->pcGetCity(city);
    ASSERT_NE(handle, nullptr);
    const CHouseDesign* top = pcGetHouseDesign(static_cast<EHouseDesignKind>(0), 5);
    ASSERT_NE(top, nullptr);
    const auto setDesigns = [&](bool empty) {
        for (int32_t k = 0; CHouse* house = handle->pcGetHouseSlot(k); ++k) {
            if (empty) {
                house->SetEmptyPlot();
            } else {
                house->SetDesign(static_cast<EHouseDesign>(nGetHouseDesignNumber(static_cast<EHouseDesignKind>(0), 5)));
                house->SetStatus(HOUSE_STATUS_COMPLETED);
            }
        }
    };
    setDesigns(false);
    const int32_t builtLevel = CForceMap::nGetCityIconLevel(city);
    ASSERT_GT(builtLevel, 1);
    CForceMap map;
    ShowMap(map);
    struct SCase {
        const char* pszWhat;
        bool bEmpty;
        int32_t nLevel;
    };
    for (const SCase& c : {SCase{"built up", false, builtLevel}, SCase{"its houses taken away", true, 1},
                           SCase{"the same again", true, 1}, SCase{"built up again", false, builtLevel}}) {
        SCOPED_TRACE(c.pszWhat);
        setDesigns(c.bEmpty);
        ASSERT_EQ(CForceMap::nGetCityIconLevel(city), c.nLevel);
        map.RedrawMap(static_cast<EForce>(-1));
        for (int32_t kind = 0; kind < 2; ++kind) {
            SCOPED_TRACE(kind);
            CQuorButton& button = kind == 0 ? map.rGetCityColorButton(city) : map.rGetCityIconButton(city);
            const ESurfaceParts part = CForceMap::eGetCityIconParts(city, kind);
            for (const auto& [state, shown] :
                 {std::pair{BTN_STATE_NORMAL, part}, std::pair{BTN_STATE_OFF, part},
                  std::pair{BTN_STATE_FOCUS, static_cast<ESurfaceParts>(part + 1)},
                  std::pair{BTN_STATE_PUSH, static_cast<ESurfaceParts>(part + 1)}}) {
                CREGION expected;
                const CQuorSurface* surface = pGetPartsMgr()->pGetParts(shown, &expected);
                ASSERT_NE(surface, nullptr);
                CREGION region;
                EXPECT_EQ(button.pcGetSurfaceState(state, &region), surface) << state;
                EXPECT_EQ(region.x, expected.x) << state;
                EXPECT_EQ(region.y, expected.y) << state;
                EXPECT_EQ(region.width, expected.width) << state;
            }
        }
    }
    TearDownMap(map);
}

// The ruler's portrait after every redraw as a map made afresh draws it: with the player's ruler (his
// face where the faces are at hand), the frame alone without a player (the computer's game), in turn.
TEST_F(ForceMapGl, ThePortraitShowsTheRulerOrTheFrameAloneAfterEveryRedraw)
{
    const auto pixels = [](CForceMap& map) {
        std::vector<uint32_t> out;
        const CQuorSurface* surface = map.rGetSovereignSprite().pGetSurface();
        for (int32_t y = 0; surface != nullptr && y < surface->nGetHeight(); ++y) {
            for (int32_t x = 0; x < surface->nGetWidth(); ++x) {
                out.push_back(surface->dwGetPixel(x, y));
            }
        }
        return out;
    };
    // The player plays the force of the first owned city.
    CForce* player = cGetForceElement()->pcGetForce(cGetCityElement()->pcGetCity(eOwnedCity())->eGetForce());
    ASSERT_NE(player, nullptr);
    const bool wasPlayer = player->IsPlayers();
    player->SetPlayers(true);
    // Each look as a map made afresh in it draws it.
    std::vector<uint32_t> fresh[2];
    for (const bool computers : {false, true}) {
        SetZeroNinMode(computers);
        ASSERT_EQ(quorfunc::pGetUserForce() == nullptr, computers);
        CForceMap map;
        ShowMap(map);
        fresh[computers ? 1 : 0] = pixels(map);
        TearDownMap(map);
    }
    ASSERT_FALSE(fresh[1].empty());
    EXPECT_NE(std::count(fresh[1].begin(), fresh[1].end(), 0u), static_cast<std::ptrdiff_t>(fresh[1].size()))
        << "the frame shows";
    SetZeroNinMode(false);
    CForceMap map;
    ShowMap(map);
    for (const bool computers : {true, true, false, true}) {
        SCOPED_TRACE(computers ? "the frame alone" : "the ruler");
        SetZeroNinMode(computers);
        map.RedrawMap(static_cast<EForce>(-1));
        EXPECT_TRUE(pixels(map) == fresh[computers ? 1 : 0]);
    }
    SetZeroNinMode(false);
    TearDownMap(map);
    player->SetPlayers(wasPlayer);
}

// Cities outside the map: the focus, the direction search and a march do nothing.
TEST_F(ForceMapGl, OperationsIgnoreCitiesOutsideTheMap)
{
    CForceMap map;
    ShowMap(map);
    map.SetCityFocus(-1);
    map.SetCityFocus(40);
    map.SetCitySelectedColor(static_cast<ECity>(-1));
    // No focused and no current city: the direction search answers -1.
    map.SetMode(CForceMap::kFreePointerMode);
    int32_t found = 5;
    CForceMap none;
    none.GetNearCityIDToDir(0, &found);
    EXPECT_EQ(found, -1);
    // From the current city, the search finds a city above it.
    ASSERT_TRUE(map.Create(static_cast<ECity>(22), 0, &m_ScreenHeap));
    map.GetNearCityIDToDir(0, &found);
    ASSERT_GE(found, 0);
    EXPECT_LT(CForceMap::rgGetCityIcon(found).y, CForceMap::rgGetCityIcon(22).y);
    // A march from or to a city outside the map ends at once.
    const uint32_t frames = uiGetRenderSceneCount();
    map.DoForeignerMove(static_cast<EForeignerForce>(0), static_cast<ECity>(3), static_cast<ECity>(40));
    map.DoForeignerMove(static_cast<EForeignerForce>(0), static_cast<ECity>(-1), static_cast<ECity>(3));
    EXPECT_EQ(uiGetRenderSceneCount(), frames);
    TearDownMap(map);
}

// The colour blend through a mask: only where the mask shows, weighted by the shape's alpha times the
// given alpha.
TEST_F(ForceMapGl, ColourBlendsOnlyWhereTheMaskShows)
{
    const auto surface = [this](std::initializer_list<uint8_t> bytes) {
        CQuorSurface* s = pSurface(2, 1);
        uint32_t words[2] = {};
        std::memcpy(words, std::data(bytes), sizeof(words));
        EXPECT_TRUE(s->bLoadPixelData(CNPOINT(2, 1), 2, words));
        return s;
    };
    const auto pixel = [](CQuorSurface* s, int32_t x, int32_t channel) {
        uint32_t* pixels = nullptr;
        s->pdwGetPixelDataAndLock(&pixels);
        const uint8_t value = reinterpret_cast<const uint8_t*>(pixels)[x * 4 + channel];
        s->UnlockPixelData();
        return static_cast<int32_t>(value);
    };
    struct SCase {
        uint8_t byAlpha;
        int32_t nRed, nGreen;
    };
    for (const SCase& c : {SCase{255, 255, 0}, SCase{51, 131, 80}}) {
        SCOPED_TRACE(c.byAlpha);
        CQuorSurface* dst = surface({100, 100, 100, 255, 100, 100, 100, 255});
        CQuorSurface* mask = surface({0, 0, 0, 255, 0, 0, 0, 0});
        CQuorSurface* shape = surface({0, 0, 0, 255, 0, 0, 0, 255});
        CForceMap::_DrawWithMask(dst, mask, shape, 0x00FF0000u, c.byAlpha);
        EXPECT_EQ(pixel(dst, 0, 0), c.nRed);
        EXPECT_EQ(pixel(dst, 0, 1), c.nGreen);
        EXPECT_EQ(pixel(dst, 1, 0), 100);  // no mask there
        for (CQuorSurface* s : {dst, mask, shape}) {
            s->Clear();
        }
    }
    // A mask smaller than the destination: nothing is drawn.
    CQuorSurface* dst = surface({100, 100, 100, 255, 100, 100, 100, 255});
    CQuorSurface* small = pSurface(1, 1);
    CForceMap::_DrawWithMask(dst, small, small, 0x00FF0000u, 255);
    EXPECT_EQ(pixel(dst, 0, 0), 100);
    dst->Clear();
    small->Clear();
}

// The soldier plates count whole thousands: 999 soldiers show 0.
TEST_F(ForceMapGl, SoldierPlatesCountWholeThousands)
{
    const ECity own = eOwnedCity();
    for (const auto& [soldiers, shown] : {std::pair{999, 0}, std::pair{1000, 1}, std::pair{25999, 25}, std::pair{0, 0}}) {
        SCOPED_TRACE(soldiers);
        cGetCityElement()->pcGetCity(own)->SetSoldier(soldiers);
        CForceMap map;
        ShowMap(map);
        EXPECT_EQ(map.nGetSoldierNumberValue(own), shown);
        TearDownMap(map);
    }
}

// ---- the force map's city list ----

// What the city list saw when it opened, and the row it answers.
struct SCityListSeen {
    int32_t nOpened = 0;
    E_LISTTYPE eType = static_cast<E_LISTTYPE>(-1);
    EDataKind eKind = static_cast<EDataKind>(-1);
    E_DLGCAPTION eCaption = static_cast<E_DLGCAPTION>(-1);
    const LIST_TAB_PARAM* pcTabs = nullptr;
    const void* pcTarget = nullptr;
    EDataKind eTargetKind = static_cast<EDataKind>(-1);
    const CCity* pcFirstRow = nullptr;
    int32_t nAnswer = -1;
};
SCityListSeen& rCityListSeen()
{
    static SCityListSeen seen;
    return seen;
}
bool bAnswerCityList(const list_run_log::SListCall& call, int32_t* result)
{
    SCityListSeen& seen = rCityListSeen();
    ++seen.nOpened;
    seen.eType = call.eType;
    seen.eKind = call.eKind;
    seen.eCaption = call.eCaption;
    seen.pcTabs = call.pTabs;
    seen.pcTarget = CListManager::pGetMiddleMapTarget();
    seen.eTargetKind = CListManager::eGetMiddleMapTargetKind();
    seen.pcFirstRow = call.uiCount > 0 ? static_cast<const CCity*>(call.pRows[0].pGetData()) : nullptr;
    *result = list_run_log::nAnswerList(call, seen.nAnswer);
    return true;
}

// R2 on the force map opens the city list in the type it was last left in (the map or the list),
// under caption 73, on the switch lists' tabs, with the city under focus preselected and the player's
// own cities first; the preselection goes with the list. A cancel asks for nothing; a chosen row asks
// for its city and leaves the map.
TEST_F(ForceMapGl, TheCityListOpensAsLastLeftAndAsksForTheChosenCity)
{
    list_run_log::SetListAnswer(&bAnswerCityList);
    list_run_log::SetMiddleMapAnswer(&bAnswerCityList);
    // The sample's first owned city is the player's.
    const ECity own = eOwnedCity();
    cGetForceElement()->pcGetForce(cGetCityElement()->pcGetCity(own)->eGetForce())->SetPlayers(true);
    ECity order[40] = {};
    ASSERT_GE(CTacMainBase::nCitySwitchOrder(order), 2);
    EXPECT_TRUE(cGetCityElement()->pcGetCity(order[0])->IsPlayers());
    struct SCase {
        const char* pszName;
        int32_t nView;    // the city list's remembered type
        int32_t nAnswer;  // the row chosen, -1 a cancel
        int32_t nRequest;
    };
    for (const SCase& c : {SCase{"a cancel on the map", 1, -1, -1}, SCase{"a cancel on the list", 0, -1, -1},
                           SCase{"the second row chosen on the map", 1, 1, order[1]},
                           SCase{"the first row chosen on the list", 0, 0, order[0]}}) {
        SCOPED_TRACE(c.pszName);
        CListManager::SetCitySwitchView(c.nView);
        rCityListSeen() = SCityListSeen{};
        rCityListSeen().nAnswer = c.nAnswer;
        CForceMap screen;
        ASSERT_TRUE(screen.Create(own, 1, &m_ScreenHeap));
        screen.SetActive(1);
        g_StandInJournal.Clear();
        screen.on_r2_up(nullptr);
        const SCityListSeen& seen = rCityListSeen();
        EXPECT_EQ(seen.nOpened, 1);
        EXPECT_EQ(seen.eType, static_cast<E_LISTTYPE>(c.nView));
        EXPECT_EQ(seen.eKind, kListDataCity);
        EXPECT_EQ(seen.eCaption, static_cast<E_DLGCAPTION>(73));
        // The map and the list both hold the switch lists' template (the map shows no tabs; a switch
        // to the list shows them).
        EXPECT_EQ(seen.pcTabs, SParamCity::pGetTabSet(SParamCity::kTabSetCommand));
        EXPECT_EQ(seen.pcTarget, cGetCityElement()->pcGetCity(own));
        EXPECT_EQ(seen.eTargetKind, kListDataCity);
        EXPECT_EQ(seen.pcFirstRow, cGetCityElement()->pcGetCity(order[0]));
        EXPECT_EQ(CListManager::pGetMiddleMapTarget(), nullptr);
        EXPECT_EQ(CListManager::nGetCitySwitchView(), c.nView);
        EXPECT_EQ(SoundsPlayed(), std::vector<int32_t>{1});
        EXPECT_EQ(screen.isLeave(), c.nRequest == -1 ? 0 : 1);
        if (c.nRequest != -1) {
            EXPECT_EQ(screen.eGetRequestCity(), c.nRequest);
        }
        screen.Destroy();
        EXPECT_EQ(m_ScreenHeap.GetUsedSize(), 0u);
    }
    list_run_log::SetListAnswer(nullptr);
    list_run_log::SetMiddleMapAnswer(nullptr);
}

// ---- the pad and the city buttons ----

using PadHandler = int32_t (CForceMap::*)(EVENT_DATA*);

// The pad in the free pointer mode (4), with a city confirmed (5) and in marker mode: what each
// button does to the mode, the marker mode and the sounds, and nothing while the pad is refused.
TEST_F(ForceMapGl, PadButtonsFollowTheModeAndMarkerMode)
{
    list_run_log::SetListAnswer(&bAnswerCityList);
    list_run_log::SetMiddleMapAnswer(&bAnswerCityList);
    const ECity own = eOwnedCity();
    constexpr int32_t kMarker = -1;  // marker mode, entered from mode 4 by the cancel button
    struct SCase {
        const char* pszName;
        int32_t nMode;  // 4, 5 or kMarker
        bool bMarkerShown;
        bool bRefused;
        PadHandler pHandler;
        int32_t nModeAfter;
        int32_t bMarkerAfter;
        std::vector<int32_t> anSounds;
        int32_t nListsOpened;
    };
    const SCase cases[] = {
        {"cancel in mode 4 with the first marker shown enters marker mode", 4, true, false, &CForceMap::on_rd_up, 4, 1,
         {1}, 0},
        {"cancel in mode 4 without a shown marker does nothing", 4, false, false, &CForceMap::on_rd_up, 4, 0, {}, 0},
        {"cancel in mode 5 goes back to mode 4", 5, false, false, &CForceMap::on_rd_up, 4, 0, {3}, 0},
        {"cancel in marker mode leaves it", kMarker, true, false, &CForceMap::on_rd_up, 4, 0, {3}, 0},
        {"cancel refused in mode 5 does nothing", 5, false, true, &CForceMap::on_rd_up, 5, 0, {}, 0},
        {"up in mode 4 moves the focus", 4, false, false, &CForceMap::on_lu_rdown, 4, 0, {6}, 0},
        {"down in mode 4 moves the focus", 4, false, false, &CForceMap::on_ld_rdown, 4, 0, {6}, 0},
        {"left in mode 4 moves the focus", 4, false, false, &CForceMap::on_ll_rdown, 4, 0, {6}, 0},
        {"right in mode 4 moves the focus", 4, false, false, &CForceMap::on_lr_rdown, 4, 0, {6}, 0},
        {"up in marker mode leaves the cities alone", kMarker, true, false, &CForceMap::on_lu_rdown, 4, 1, {}, 0},
        {"left in marker mode leaves the cities alone", kMarker, true, false, &CForceMap::on_ll_rdown, 4, 1, {}, 0},
        {"up refused does nothing", 4, false, true, &CForceMap::on_lu_rdown, 4, 0, {}, 0},
        {"confirm in marker mode does nothing", kMarker, true, false, &CForceMap::on_rr_up, 4, 1, {}, 0},
        {"R2 in mode 4 opens the city list", 4, false, false, &CForceMap::on_r2_up, 4, 0, {1}, 1},
        {"R2 in marker mode opens no list", kMarker, true, false, &CForceMap::on_r2_up, 4, 1, {}, 0},
        {"R2 refused opens no list", 4, false, true, &CForceMap::on_r2_up, 4, 0, {}, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        rCityListSeen() = SCityListSeen{};
        CForceMap screen;
        ASSERT_TRUE(screen.Create(own, 1, &m_ScreenHeap));
        screen.SetActive(1);
        ASSERT_NE(screen.pcGetMarker(0), nullptr);
        screen.pcGetMarker(0)->SetVisible(c.bMarkerShown ? 1 : 0);
        screen.SetMode(c.nMode == kMarker ? CForceMap::kFreePointerMode : c.nMode);
        if (c.nMode == kMarker) {
            screen.on_rd_up(nullptr);
            ASSERT_EQ(screen.isMarkerCursor(), 1);
        }
        screen.SetDisablePad(c.bRefused ? 1 : 0);
        g_StandInJournal.Clear();
        EXPECT_EQ((screen.*c.pHandler)(nullptr), 0);
        EXPECT_EQ(screen.nGetMode(), c.nModeAfter);
        EXPECT_EQ(screen.isMarkerCursor(), c.bMarkerAfter);
        EXPECT_EQ(SoundsPlayed(), c.anSounds);
        EXPECT_EQ(rCityListSeen().nOpened, c.nListsOpened);
        EXPECT_EQ(screen.isLeave(), 0);
        screen.SetDisablePad(0);
        screen.Destroy();
        EXPECT_EQ(m_ScreenHeap.GetUsedSize(), 0u);
    }
    list_run_log::SetListAnswer(nullptr);
    list_run_log::SetMiddleMapAnswer(nullptr);
}

// A focus on any one of a city's three buttons gives all three the focus and makes the city current;
// a lost focus clears every city's buttons; senders that are no city buttons change nothing.
TEST_F(ForceMapGl, ACitysThreeButtonsTakeAndLoseTheFocusTogether)
{
    CForceMap map;
    ShowMap(map);
    map.SetActive(1);
    const ECity own = map.eGetCity();
    ASSERT_NE(own, -1);
    ECity other = static_cast<ECity>(-1);
    for (int32_t c = 0; c < 40 && other == -1; ++c) {
        if (c != own && pcValid(cGetCityElement()->pcGetCity(static_cast<ECity>(c))) != nullptr) {
            other = static_cast<ECity>(c);
        }
    }
    ASSERT_NE(other, -1);
    // Well away from the city panel.
    const CREGION icon = CForceMap::rgGetCityIcon(other);
    const auto record = [&](int32_t kind, uint32_t id) {
        SEventRecord e{kind, id};
        e.rgRegion = CREGION(icon.x + icon.width / 2, icon.y + icon.height / 2, 0, 0);
        return e;
    };
    const auto focused = [&](int32_t city) {
        return std::vector<bool>{map.rGetPieceButton(city).isFocused(), map.rGetCityColorButton(city).isFocused(),
                                 map.rGetCityIconButton(city).isFocused()};
    };
    using Get = CQuorButton& (CForceMap::*)(int32_t);
    for (Get button : {&CForceMap::rGetPieceButton, &CForceMap::rGetCityColorButton, &CForceMap::rGetCityIconButton}) {
        (map.*button)(other).SetViewFlag(CView::kFlagFocus, true);
        SEventRecord gotFocus = record(SEventRecord::kTypeFocus, cmdctrl_util::GetButtonEventID(CForceMap::kCityButtonGroup, other));
        map.EventHandle(gotFocus);
        EXPECT_EQ(focused(other), std::vector<bool>(3, true));
        EXPECT_EQ(map.GetCurrentFocusCityID(), other);
        EXPECT_EQ(map.eGetCity(), other);
        // A lost focus: no city button keeps it, the current city stays.
        SEventRecord lost = record(SEventRecord::kTypeKillFocus, cmdctrl_util::GetButtonEventID(CForceMap::kCityButtonGroup, other));
        map.EventHandle(lost);
        EXPECT_EQ(focused(other), std::vector<bool>(3, false));
        EXPECT_EQ(map.eGetCity(), other);
    }
    // A focus event from a sender that is no city button leaves the flags as they are.
    map.rGetPieceButton(other).SetViewFlag(CView::kFlagFocus, true);
    SEventRecord stranger = record(SEventRecord::kTypeFocus, cmdctrl_util::GetButtonEventID(CForceMap::kCityButtonGroup, 40));
    map.EventHandle(stranger);
    EXPECT_EQ(focused(other), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(map.eGetCity(), other);
    map.rGetPieceButton(other).SetViewFlag(CView::kFlagFocus, false);
    TearDownMap(map);
}

// The plan codes' sounds: 169 once for the two codes that share it, 54 once, none for the code
// without a sound, and none at all when the effects are off.
TEST_F(ForceMapGl, SecretPlanSoundsPlayOncePerGroup)
{
    CForceMap map;
    ShowMap(map);
    struct SCase {
        const char* pszName;
        std::vector<uint32_t> adwCodes;  // cities 0, 1, ... in turn
        int32_t bEffect;
        std::vector<int32_t> anSounds;
    };
    const SCase cases[] = {
        {"both codes of the first group and two of the second",
         {0x40301810u, 0x40303910u, 0x40301839u, 0x40303910u, 0x40301810u}, 1, {169, 54}},
        {"the second group alone", {0, 0x40303910u, 0x40303910u}, 1, {54}},
        {"the code without a sound", {0x401E2939u, 0x401E2939u}, 1, {}},
        {"effects off", {0x40301810u, 0x40303910u}, 0, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        uint32_t codes[40] = {};
        for (size_t i = 0; i < c.adwCodes.size(); ++i) {
            codes[i] = c.adwCodes[i];
        }
        g_StandInJournal.Clear();
        map.DoHisakuBeginingEffectSub(codes, c.bEffect);
        EXPECT_EQ(SoundsPlayed(), c.anSounds);
    }
    TearDownMap(map);
}

// ---- the bounded waits ----

// The debug output captured while it lives.
class CCapturedOutput {
public:
    CCapturedOutput() { plat::DebugOutputSetSink(&CCapturedOutput::Sink, this); }
    ~CCapturedOutput() { plat::DebugOutputSetSink(nullptr, nullptr); }
    CCapturedOutput(const CCapturedOutput&) = delete;
    CCapturedOutput& operator=(const CCapturedOutput&) = delete;
    // How often line was written since the last call, the output then forgotten.
    int32_t nTakeCount(const std::string& line)
    {
        int32_t n = 0;
        for (size_t at = m_strText.find(line); at != std::string::npos; at = m_strText.find(line, at + 1)) {
            ++n;
        }
        m_strText.clear();
        return n;
    }

private:
    static void Sink(void* context, const char* text) { static_cast<CCapturedOutput*>(context)->m_strText += text; }
    std::string m_strText;
};

// The program's effect manager while it lives, with one kind only: the ruler's effect (75), one key
// on a small picture, lasting as long as its frame rate makes it.
class CRulerEffectOnly {
public:
    static constexpr int32_t kKind = 75;

    CRulerEffectOnly() : m_pMemory(new uint8_t[kHeapBytes])
    {
        m_Heap.Init(m_pMemory.get(), kHeapBytes, 4, 4, 16);
        m_Effects.bCreate(&m_Heap);
        // A scene that loads no kind leaves every kind empty.
        m_Effects.bInitEffect4Scene(static_cast<CEffectManager::EFFECT_SCENE>(99));
        SEffectConfig* config = m_Effects.pcGetConfig(kKind);
        config->pKeys = static_cast<SEffectKey*>(m_Heap.Alloc(sizeof(SEffectKey), ovra::MakeAllocInfo(ovra::kAllocTagGame)));
        *config->pKeys = SEffectKey{0.0f, 0.0f, 1.0f, 1.0f, 0.5f, 0.5f};
        config->uiKeyCount = 1;
        m_Effects.pcGetSurface(kKind)->bCreateEmptyImage(16, 16, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0);
        m_pSaved = g_pEffectManager;
        g_pEffectManager = &m_Effects;
    }
    ~CRulerEffectOnly()
    {
        g_pEffectManager = m_pSaved;
        m_Effects.Destroy();
    }
    CRulerEffectOnly(const CRulerEffectOnly&) = delete;
    CRulerEffectOnly& operator=(const CRulerEffectOnly&) = delete;

    // The next effect started lasts 1,000 / rate ms.
    void SetRate(float rate) { m_Effects.pcGetConfig(kKind)->fFrameRate = rate; }
    CEffectManager& rGet() { return m_Effects; }

private:
    static constexpr uint32_t kHeapBytes = 1u << 20;
    std::unique_ptr<uint8_t[]> m_pMemory;
    ovra::CMemoryAllocator m_Heap;
    CEffectManager m_Effects;
    CEffectManager* m_pSaved = nullptr;
};

// The wait for the last effect started ends when the effect does, and after 10 s at the latest with
// its log line, the effect still running; without the wait flag the blink does not wait at all.
TEST_F(ForceMapGl, TheWaitForAnEffectEndsWithItOrAtTheBound)
{
    CForceMap map;
    ShowMap(map);
    CRulerEffectOnly effects;
    CCapturedOutput output;
    const std::string line = "force map: the wait for an effect ended after 10000 ms\n";
    struct SCase {
        const char* pszName;
        float fRate;  // the effect lasts 1,000 / rate ms
        int32_t bWait;
        uint32_t uiMinMs, uiMaxMs;
        int32_t nLogLines;
        int32_t nStillRunning;
    };
    const SCase cases[] = {
        {"an effect of 500 ms is waited for", 2.0f, 1, 500, 600, 0, 0},
        {"an effect of 1,000 s is left at the bound", 0.001f, 1, CForceMap::kWaitBoundMs, CForceMap::kWaitBoundMs + 100, 1, 1},
        {"no wait asked", 0.001f, 0, 0, 0, 0, 1},
    };
    const ECity city = eOwnedCity();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        effects.SetRate(c.fRate);
        int32_t flags[40] = {};
        flags[city] = 1;
        const uint32_t t0 = uiOSGetTimeMs32();
        map.BlinkCities3(nullptr, flags, static_cast<EEffect>(CRulerEffectOnly::kKind), 0, nullptr, 1, c.bWait);
        const uint32_t elapsed = uiOSGetTimeMs32() - t0;
        EXPECT_GE(elapsed, c.uiMinMs);
        EXPECT_LE(elapsed, c.uiMaxMs);
        EXPECT_EQ(effects.rGet().nGetActiveEffectNum(CEffectManager::BUFFER_MAP), c.nStillRunning);
        EXPECT_EQ(output.nTakeCount(line), c.nLogLines);
        effects.rGet().ClearEffectAnimeAll(0);
    }
    TearDownMap(map);
}

// The plan's pulse ends the display's screen effect however deeply it is nested, so it never waits
// on it: the presentation takes its two pulses of 1,000 ms and no more, without a log line.
TEST_F(ForceMapGl, ThePlanPulseDoesNotWaitOnANestedScreenEffect)
{
    CForceMap map;
    ShowMap(map);
    CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen();
    ASSERT_NE(screen, nullptr);
    CQuorScreenEffect* fade = screen->pGetScreenEffect(0);
    ASSERT_NE(fade, nullptr);
    CCapturedOutput output;
    for (const int32_t nests : {0, 1, 5}) {
        SCOPED_TRACE(nests);
        for (int32_t n = 0; n < nests; ++n) {
            ASSERT_TRUE(fade->bBeginEffect(8, 128, EFFECT_TYPE_BLACK, 1, 0, 100000));
        }
        ASSERT_EQ(fade->nGetNestCount(), nests);
        SCityColor colours[40] = {};
        const uint32_t t0 = uiOSGetTimeMs32();
        map.BlinkCitiesForHisaku(colours);
        const uint32_t elapsed = uiOSGetTimeMs32() - t0;
        EXPECT_GE(elapsed, 2000u);
        EXPECT_LE(elapsed, 2010u);
        EXPECT_EQ(fade->nGetNestCount(), 0);
        EXPECT_EQ(output.nTakeCount("force map: the wait for the screen effect"), 0);
    }
    TearDownMap(map);
}

// ---- the foreign figures ----

// The six figure sets of the foreign tribes (city animation entries 10 to 15): the content's figure
// picture under each set's archive and, for each, an animation table of three rows (standing, -,
// walking) by twelve directions whose one frame is direction + 1 pixels wide, the standing row from
// the picture's left edge, the walking row from its middle, anchored at its bottom left.
class ForceMapFigures : public ForceMapGl {
protected:
    static constexpr uint32_t kColumns = 12;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PutFigureSets());
        ForceMapGl::SetUp();
        m_pAnimeMemory.reset(new uint8_t[kAnimeHeap]);
        ASSERT_TRUE(m_AnimeHeap.Init(m_pAnimeMemory.get(), kAnimeHeap, 4, 4, 16));
        ASSERT_TRUE(m_Anime.bCreateCity(&m_AnimeHeap));
        m_pSavedAnime = g_pQuorAnimeManager;
        g_pQuorAnimeManager = &m_Anime;
    }

    // The tribes' figure sets (city entries 10 to 15): the content's first figure picture under the
    // table above.
    virtual void PutFigureSets()
    {
        content_builder::Bytes picture;
        for (const content_builder::SContentResource& r : content_builder::BuildSampleEffectResources()) {
            if (r.uiId == 29) {  // the content's first figure picture
                picture = r.data;
            }
        }
        ASSERT_FALSE(picture.empty());
        std::vector<std::vector<content_builder::SGmiaFrame>> cells;
        for (uint32_t row = 0; row < 3; ++row) {
            for (uint32_t column = 0; column < kColumns; ++column) {
                const float left = row == 2 ? 0.5f : 0.0f;
                cells.push_back({{100, left, 0.0f, static_cast<float>(column + 1) / 32.0f, 0.25f, left, 0.25f}});
            }
        }
        const content_builder::Bytes table = content_builder::BuildGmiaFile(3, kColumns, cells);
        // A table a derived fixture wrote for an animation the first set shares stays.
        for (uint32_t entry = 10; entry < CQuorAnimeManager::kCityNum; ++entry) {
            m_Resources[CQuorAnimeManager::kCityTable[entry].uiPicture] = picture;
            m_Resources.try_emplace(CQuorAnimeManager::kCityTable[entry].uiAnime, table);
        }
    }

    void TearDown() override
    {
        g_pQuorAnimeManager = m_pSavedAnime;
        m_Anime.Destroy();
        ForceMapGl::TearDown();
    }

    // Army t of tribe t (its district t's foreign force) in use, staying in city.
    static void PlaceArmy(int32_t tribe, int32_t city)
    {
        g_GameData.cGetForeignerDistrictElement()->pGetRecord(static_cast<uint32_t>(tribe))->Set<SForeignerDistrictSaveData::kForeignerForce>(tribe);
        SForeignerGunzeiSaveData* army = g_GameData.cGetForeignerGunzeiElement()->pGetRecord(static_cast<uint32_t>(tribe));
        army->Set<SForeignerGunzeiSaveData::kLeader>(1);
        army->Set<SForeignerGunzeiSaveData::kForeignerDistrict>(tribe);
        army->Set<SForeignerGunzeiSaveData::kCity>(city);
    }

    static CNPOINT ptIconCentre(int32_t city)
    {
        const CREGION icon = CForceMap::rgGetCityIcon(city);
        return CNPOINT(icon.x + icon.width / 2, icon.y + icon.height / 2);
    }

    static constexpr uint32_t kAnimeHeap = 4u << 20;
    std::unique_ptr<uint8_t[]> m_pAnimeMemory;
    ovra::CMemoryAllocator m_AnimeHeap;
    CQuorAnimeManager m_Anime;
    CQuorAnimeManager* m_pSavedAnime = nullptr;
};

// Each tribe's figure stands with its feet on the centre of its army's city, in the walking row and the
// direction of its idle frame (T / 50 + 20 t) mod 120, moved by the patrol of that frame; the frames
// advance with the clock; outside the player's turn the figures stand still facing 9; an army staying
// in no city of the map is not shown.
TEST_F(ForceMapFigures, FiguresStandAtTheirCitiesAndPatrolAsTheClockAdvances)
{
    const int32_t cities[CForceMap::kForeignerNum] = {3, 8, 14, 20, 27, 45};  // 45: no city of the map
    for (int32_t t = 0; t < CForceMap::kForeignerNum; ++t) {
        PlaceArmy(t, cities[t]);
        ASSERT_NE(foreigner_util::pcGetForeignerGunzei(static_cast<EForeignerForce>(t)), nullptr) << t;
    }
    ASSERT_NE(m_Anime.pcGetAnime(CQuorAnimeManager::ANIME_TYPE_CITY, 15), nullptr);
    struct SFigure {
        int32_t nDir, nPatrolX;
    };
    struct SCase {
        const char* pszName;
        int32_t bUserTurn;
        uint32_t uiElapsedMs;
        SFigure aFigure[5];  // tribes 0 to 4
    };
    const SCase cases[] = {
        // Frames 0, 20, 40, 60, 80.
        {"the player's turn at the start", 1, 0, {{9, 0}, {9, -40}, {3, -40}, {3, 0}, {3, 40}}},
        // Frames 5, 25, 45, 65, 85.
        {"250 ms later", 1, 250, {{9, -10}, {10, -40}, {3, -30}, {3, 10}, {4, 40}}},
        // Frames 32, 52, 72, 92, 112.
        {"1,600 ms later", 1, 1600, {{1, -40}, {3, -16}, {3, 24}, {7, 40}, {9, 16}}},
        {"outside the player's turn", 0, 1600, {{9, 0}, {9, 0}, {9, 0}, {9, 0}, {9, 0}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CForceMap map;
        ASSERT_TRUE(map.Create(eOwnedCity(), c.bUserTurn, &m_ScreenHeap));
        map.Open();
        const uint32_t created = uiOSGetTimeMs32();
        plat::SteppedClockAdvance(OSMillisecondsToTicks(c.uiElapsedMs));
        map.UpdateForeignerAnime();
        ASSERT_EQ(uiOSGetTimeMs32() - created, c.uiElapsedMs);
        for (int32_t t = 0; t < 5; ++t) {
            SCOPED_TRACE(t);
            CQuorSprite& figure = map.rGetForeignerSprite(t);
            const CNPOINT centre = ptIconCentre(cities[t]);
            const CREGION& area = figure.rcGetArea();
            EXPECT_TRUE(figure.isVisible());
            EXPECT_EQ(area.width, c.aFigure[t].nDir + 1);
            EXPECT_EQ(figure.rcGetSrcRegion().x, c.bUserTurn != 0 ? 16 : 0);
            EXPECT_EQ(area.x, centre.x + c.aFigure[t].nPatrolX);
            EXPECT_EQ(area.y + area.height, centre.y);
            EXPECT_GT(area.height, 0);
        }
        EXPECT_FALSE(map.rGetForeignerSprite(5).isVisible());
        map.Close();
        map.Destroy();
        EXPECT_EQ(m_ScreenHeap.GetUsedSize(), 0u);
    }
}

// What each frame of a march showed of the marching figure; each frame moves the clock on 100 ms.
struct SMarchFrames {
    CQuorSprite* pFigure = nullptr;
    uint32_t uiStart = 0;
    std::vector<std::pair<uint32_t, CREGION>> frames;
    static void Hook(void* context)
    {
        SMarchFrames& m = *static_cast<SMarchFrames*>(context);
        m.frames.emplace_back(uiOSGetTimeMs32() - m.uiStart, m.pFigure->rcGetArea());
        plat::SteppedClockAdvance(OSMillisecondsToTicks(100));
    }
};

// A march of 2,000 ms: the walking figure, one direction throughout, its feet at the start city's centre
// in the first frame, half way at 1,000 ms and on the way to the goal until the last frame; then it
// stands at its army's city again.
TEST_F(ForceMapFigures, AMarchWalksFromCityToCityInTwoSeconds)
{
    constexpr int32_t kFrom = 3;
    constexpr int32_t kTo = 27;
    PlaceArmy(0, kFrom);
    CForceMap map;
    ASSERT_TRUE(map.Create(eOwnedCity(), 1, &m_ScreenHeap));
    map.Open();
    SMarchFrames march;
    march.pFigure = &map.rGetForeignerSprite(0);
    march.uiStart = uiOSGetTimeMs32();
    SetRenderSceneHook(&SMarchFrames::Hook, &march);
    map.DoForeignerMove(static_cast<EForeignerForce>(0), static_cast<ECity>(kFrom), static_cast<ECity>(kTo));
    SetRenderSceneHook(nullptr, nullptr);
    ASSERT_EQ(march.frames.size(), 20u);
    const CNPOINT from = ptIconCentre(kFrom);
    const CNPOINT to = ptIconCentre(kTo);
    ASSERT_NE(from, to);
    const int32_t width = march.frames[0].second.width;
    for (const auto& [elapsed, area] : march.frames) {
        SCOPED_TRACE(elapsed);
        EXPECT_EQ(area.width, width);
        const CNPOINT expected(from.x + (to.x - from.x) * static_cast<int32_t>(elapsed) / 2000,
                              from.y + (to.y - from.y) * static_cast<int32_t>(elapsed) / 2000);
        EXPECT_NEAR(area.x, expected.x, 1);
        EXPECT_NEAR(area.y + area.height, expected.y, 1);
    }
    EXPECT_EQ(march.frames[0].first, 0u);
    EXPECT_EQ(march.frames[0].second.x, from.x);
    EXPECT_EQ(march.frames[10].first, 1000u);
    EXPECT_EQ(march.pFigure->rcGetSrcRegion().x, 16);
    // Back at its army's city, patrolling.
    EXPECT_TRUE(march.pFigure->isVisible());
    EXPECT_EQ(march.pFigure->rcGetArea().y + march.pFigure->rcGetArea().height, from.y);
    map.Close();
    map.Destroy();
    EXPECT_EQ(m_ScreenHeap.GetUsedSize(), 0u);
}

// The sample's own figure sets on the player's map: each tribe's army, placed at a city of its own,
// stands there in the tribe's dress, its feet on the city's icon centre, seen in the picture. The
// sample once held no tribe's figure, and an army of a tribe stood nowhere on the map.
class ForceMapTribeFigures : public ForceMapFigures {
protected:
    ForceMapTribeFigures() { m_eMapLook = content_builder::EPartLook::PLAYER; }
    void PutFigureSets() override
    {
        for (content_builder::SContentResource& r : content_builder::BuildSampleEffectResources()) {
            m_Resources[r.uiId] = std::move(r.data);
        }
    }
};

TEST_F(ForceMapTribeFigures, EachTribesArmyStandsAtItsCityInTheSamplesFigures)
{
    const int32_t cities[CForceMap::kForeignerNum] = {2, 9, 15, 21, 28, 34};
    for (int32_t t = 0; t < CForceMap::kForeignerNum; ++t) {
        PlaceArmy(t, cities[t]);
    }
    CForceMap map;
    ShowMap(map);
    map.UpdateForeignerAnime();
    for (int32_t t = 0; t < CForceMap::kForeignerNum; ++t) {
        SCOPED_TRACE(t);
        CQuorSprite& figure = map.rGetForeignerSprite(t);
        const CNPOINT centre = ptIconCentre(cities[t]);
        const CREGION& area = figure.rcGetArea();
        EXPECT_TRUE(figure.isVisible());
        EXPECT_EQ(area.width, 16);
        EXPECT_EQ(area.height, 16);
        EXPECT_EQ(area.x + area.width / 2, centre.x);
        EXPECT_EQ(area.y + area.height, centre.y);
    }
    // At full size: a figure is 16 pixels tall.
    Frame();
    EXPECT_TRUE(picture_golden::MatchesGolden("force_map_tribes_player", Frame()));
    TearDownMap(map);
}

// ---- the march ----

// The march's figure (city animation entry 0): the content's soldier, one frame in every facing.
class ForceMapMarch : public ForceMapFigures {
protected:
    void SetUp() override
    {
        for (const content_builder::SContentResource& r : content_builder::BuildSampleEffectResources()) {
            if (r.uiId == 29) {
                m_Resources[CQuorAnimeManager::kCityTable[0].uiPicture] = r.data;
            }
        }
        // Every facing the picture's first soldier, anchored at his feet (the set's heights are
        // fractions of its drawn 1,880).
        const float tall = 16.0f / static_cast<float>(CQuorAnimeManager::kCityTable[0].uiHeight);
        const std::vector<std::vector<content_builder::SGmiaFrame>> cells(
            3 * kColumns, {{100, 0.0f, 0.0f, 0.5f, tall, 0.25f, tall}});
        m_Resources[CQuorAnimeManager::kCityTable[0].uiAnime] = content_builder::BuildGmiaFile(3, kColumns, cells);
        ForceMapFigures::SetUp();
        s_pMarch = this;
    }
    void TearDown() override
    {
        ResetFramePump();
        s_pMarch = nullptr;
        ForceMapFigures::TearDown();
    }
    // Two cities of the map with a force apart from each other, and one without a force.
    static std::pair<ECity, ECity> Route()
    {
        const ECity from = eOwnedCity();
        for (int32_t c = 39; c >= 0; --c) {
            if (c != from && CForceMap::rgGetCityIcon(c).x != CForceMap::rgGetCityIcon(from).x) {
                return {from, static_cast<ECity>(c)};
            }
        }
        return {from, from};
    }
    static inline ForceMapMarch* s_pMarch = nullptr;
};

// One row of pixels recoloured: the key pixels take the tint by their brightness against the
// brightest one (which takes the full tint), the others and the alpha stay; a row without key pixels
// is copied as it is.
TEST_F(ForceMapMarch, TheFigureIsRecolouredByItsKeyPixels)
{
    CQuorSurface src;
    CQuorSurface dst;
    ASSERT_TRUE(src.bCreateEmptyImage(4, 1, &m_ScreenHeap, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
    ASSERT_TRUE(dst.bCreateEmptyImage(4, 1, &m_ScreenHeap, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
    // Bytes R, G, B, A in memory: a bright key pixel, a darker one, a green one (G beyond the key), a
    // grey one (R below the key).
    const auto px = [](uint32_t r, uint32_t g, uint32_t b, uint32_t a) { return r | g << 8 | b << 16 | a << 24; };
    const uint32_t row[4] = {px(240, 120, 240, 255), px(120, 60, 120, 128), px(200, 200, 200, 255),
                             px(90, 90, 90, 255)};
    ASSERT_TRUE(src.bLoadPixelData(CNPOINT(4, 1), 4, row));
    const SColor tint{255, 200, 100, 40};  // A, R, G, B
    CTacInvasionEff::CopySurfaceWithColorReplace(&dst, CREGION(0, 0, 4, 1), &src, CREGION(0, 0, 4, 1), tint, 96, 255,
                                                 0, 128, 96, 255);
    EXPECT_EQ(dst.dwGetPixel(0, 0), px(200, 100, 40, 255));
    // Brightness 100 against 200: half the tint.
    EXPECT_EQ(dst.dwGetPixel(1, 0), px(100, 50, 20, 128));
    EXPECT_EQ(dst.dwGetPixel(2, 0), row[2]);
    EXPECT_EQ(dst.dwGetPixel(3, 0), row[3]);
    const uint32_t plain[4] = {row[2], row[3], row[3], row[2]};
    ASSERT_TRUE(src.bLoadPixelData(CNPOINT(4, 1), 4, plain));
    CTacInvasionEff::CopySurfaceWithColorReplace(&dst, CREGION(0, 0, 4, 1), &src, CREGION(0, 0, 4, 1), tint, 96, 255,
                                                 0, 128, 96, 255);
    for (int32_t x = 0; x < 4; ++x) {
        EXPECT_EQ(dst.dwGetPixel(x, 0), plain[x]) << x;
    }
    // A rectangle reaching outside a surface is refused.
    CTacInvasionEff::CopySurfaceWithColorReplace(&dst, CREGION(2, 0, 4, 1), &src, CREGION(0, 0, 4, 1), tint, 96, 255,
                                                 0, 128, 96, 255);
    src.Destroy();
    dst.Destroy();
}

// The march over the force map: the figure in the force's colour (its low bits dropped) fades in,
// walks from one city's centre to the other's (halfway at 1,000 ms, in the picture) and ends after
// 2,000 ms with its sound stopped; a city without a force leaves the figure's colours as they are
// (the neutral 0x40 in each channel); a target of number 40 or more is the point (0, 0).
TEST_F(ForceMapMarch, TheFigureMarchesBetweenTwoCities)
{
    CForceMap map;
    ShowMap(map);
    const auto [from, to] = Route();
    const CREGION a = CForceMap::rgGetCityIcon(from);
    const CREGION b = CForceMap::rgGetCityIcon(to);
    const CNPOINT centreA(a.x + a.width / 2, a.y + a.height / 2);
    const CNPOINT centreB(b.x + b.width / 2, b.y + b.height / 2);
    {
        CTacInvasionEff effect;
        ASSERT_TRUE(effect.bCreate(&m_ScreenHeap, &map, from, to));
        const CForce* force = pcValid(cGetForceElement()->pcGetForce(pcValid(cGetCityElement()->pcGetCity(from))->eGetForce()));
        ASSERT_NE(force, nullptr);
        const SColor_BE colour = sGetForceColour(force->nGetColor()).cloth;
        EXPECT_EQ(effect.dwGetTint(), static_cast<uint32_t>((colour.byR() & 0xFC) << 24 | (colour.byG() & 0xFC) << 16 |
                                                            (colour.byB() & 0xFC) << 8 | 0xFF));
        g_StandInJournal.Clear();
        plat::SGx2Frame picture;
        ASSERT_TRUE(effect.bUpdate());
        while (effect.nGetElapsed() < 1000) {
            plat::SteppedClockAdvance(OSMillisecondsToTicks(50));
            ASSERT_TRUE(effect.bUpdate());
        }
        EXPECT_EQ(effect.nGetElapsed(), 1000);
        EXPECT_EQ(effect.ptGetPosition().x, (centreA.x + centreB.x) / 2);
        EXPECT_EQ(effect.pcGetSprite()->byGetAlpha(), 255);
        picture = Picture();
        while (effect.bUpdate()) {
            plat::SteppedClockAdvance(OSMillisecondsToTicks(50));
        }
        EXPECT_GE(effect.nGetElapsed(), 2000);
        EXPECT_EQ(effect.nGetSoundHandle(), -1);
        EXPECT_EQ(SoundsPlayed(), std::vector<int32_t>{CTacInvasionEff::kSoundEffect});
        EXPECT_EQ(g_StandInJournal.uiCountOf("sndmgrStopSE"), 1u);
        effect.Destroy();
        EXPECT_TRUE(picture_golden::MatchesGolden(std::string(QUOR_MAPFX_GOLDEN_DIR), "tac_invasion", picture));
    }
    {
        // The whole march as the turn engine plays it: about two seconds of frames, in the no-player
        // mode too while the GPU draws them (someone may watch).
        SetRenderSceneHook([](void*) { plat::SteppedClockAdvance(OSMillisecondsToTicks(33)); }, nullptr);
        for (const bool noPlayer : {false, true}) {
            SCOPED_TRACE(noPlayer ? "no-player mode" : "a player's game");
            SetZeroNinMode(noPlayer);
            EXPECT_FALSE(isZeroNinUnseen());
            const uint32_t start = uiOSGetTimeMs32();
            doTacInvasion(&m_ScreenHeap, &map, from, to);
            const uint32_t took = uiOSGetTimeMs32() - start;
            EXPECT_GE(took, 2000u);
            EXPECT_LE(took, 2200u);
        }
        SetZeroNinMode(false);
        SetRenderSceneHook(nullptr, nullptr);
    }
    {
        // Without a force: the figure keeps its colours.
        const ECity city = from;
        SCitySaveData* record = g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(city));
        const SCitySaveData kept = *record;
        g_GameData.cGetDistrictElement()->pGetRecord(static_cast<uint32_t>(pcValid(cGetCityElement()->pcGetCity(city))->eGetDistrict()))
            ->Set<SDistrictSaveData::kForce>(-1);
        CTacInvasionEff effect;
        ASSERT_TRUE(effect.bCreate(&m_ScreenHeap, &map, city, static_cast<ECity>(40)));
        EXPECT_FALSE(effect.isTinted());
        EXPECT_EQ(effect.dwGetTint(), 0x404040FFu);
        ASSERT_TRUE(effect.bUpdate());
        plat::SteppedClockAdvance(OSMillisecondsToTicks(1000));
        ASSERT_TRUE(effect.bUpdate());
        EXPECT_EQ(effect.ptGetPosition().x, centreA.x / 2);
        EXPECT_EQ(effect.ptGetPosition().y, centreA.y / 2);
        effect.Destroy();
        *record = kept;
    }
    TearDownMap(map);
}

}  // namespace
}  // namespace force_map_gl_test
