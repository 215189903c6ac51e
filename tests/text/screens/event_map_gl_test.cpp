// The event pictures on the gl backend, kept as picture goldens at half size: the event map view with
// the sample content's map picture (sea, and each city's area as land), the cities of two forces tinted
// in their colours and a blinking point with its plate and name (one the test fonts can write: they
// hold every eighth full-width character only); and a background still of the test's own with a
// corner animation at its third frame.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "content_builder/sample_event_map.h"
#include "core/memory/memory_allocator.h"
#include "events/event_bg_manager.h"
#include "events/event_manager.h"
#include "events/event_map_view.h"
#include "gamedata/game_data.h"
#include "events/exec_kaisou.h"
#include "events/event_person_still_manager.h"
#include "events/kaisou_window.h"
#include "event_screen_support.h"
#include "gamedata/kaisou_data.h"
#include "gamedata/kaisou_data_kind.h"
#include "gamedata/person.h"
#include "help_messages.h"
#include "support/kaisou_records.h"
#include "support/screen/screen_test_harness.h"
#include "support/text_golden.h"
#include "text/mes_transcript.h"
#include "text/mes_win.h"
#include "ui/dialogs/modal_script_fixture.h"
#include "ui/framework/callback_manager.h"
#include "ui/framework/system_manager.h"
#include "gamedata/realm/force.h"
#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gl/widget_gl_fixture.h"
#include "ui/framework/quor_sprite.h"
#include "ui/widgets/sprite_kinds.h"

namespace event_map_gl_test {

const std::string kGoldenFolder = std::string(QUOR_GOLDEN_DIR) + "/../../platform/gx2/gl/golden";
constexpr size_t kMapHeapBytes = 48u << 20;
// A city whose name's one character the test fonts hold.
constexpr uint32_t kNamedCity = 21;

class EventMapGl : public widget_gl_fixture::WidgetGlFixture {
protected:
    void SetUp() override {
        WidgetGlFixture::SetUp();
        // The sample content's map picture and the archive of the map's parts.
        for (const content_builder::SContentResource& r : content_builder::SampleEventMapResources(Look())) {
            m_Resources[r.uiId] = r.data;
        }
        StartMapScreen();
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
    virtual void StartMapScreen() { StartScreen({}, {}); }
    // The set of UI parts the map's group is drawn in.
    virtual content_builder::EPartLook Look() const { return content_builder::EPartLook::ID_CODED; }
    void ShowTintedCitiesAndAPoint(const char* golden);

    std::unique_ptr<uint8_t[]> m_pHeapMemory;
    ovra::CMemoryAllocator m_MapHeap;
    std::vector<SForceSaveData> m_Forces;
};

void EventMapGl::ShowTintedCitiesAndAPoint(const char* golden) {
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
    EXPECT_TRUE(picture_golden::MatchesGolden(kGoldenFolder, golden, HalfSize(frame)));
    map.bRemoveFromManager();
    map.Destroy();
}

TEST_F(EventMapGl, TintedCitiesAndABlinkingPointWithItsName) { ShowTintedCitiesAndAPoint("event_map_view"); }

// The same in the player's set: the drawn country under each city's territory in its owner's colour.
class EventMapPlayerGl : public EventMapGl {
protected:
    content_builder::EPartLook Look() const override { return content_builder::EPartLook::PLAYER; }
};

TEST_F(EventMapPlayerGl, TheCountryWithItsOwnersTerritories) { ShowTintedCitiesAndAPoint("event_map_view_player"); }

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

// ======== the reminiscence ========

// Three reminiscence entries of the test's own played by ExecKaisou on the gl backend with the
// narrations' messages of the test's own: the picture at the second entry (the map tinted with the
// land the player held then, the point and name of the place, the narration, the officer's portrait
// and the entry's picture come in), and a transcript of the chosen entries in their order, the screen
// then and the narrations shown. The sequence runs to its end within its 65 seconds of frames.
class KaisouGl : public modal_script_fixture::TModalScript<EventMapGl> {
protected:
    static constexpr int32_t kFrames = 65 * 1000 / screen_test::kFrameMs + 30;
    // The kinds: a rise (category 30), a taking of a city (category 31, with still 141) and a ruin
    // (category 10), each showing its officer's portrait.
    static constexpr int32_t kRiseKind = 40;
    static constexpr int32_t kTakeKind = 41;
    static constexpr int32_t kRuinKind = 42;
    static constexpr int32_t kPortraitStill = 141;
    static constexpr int32_t kStillOfficer = 12;
    // The city the second entry took, on the west beside the pictures, named with the character of
    // city 21's name that the test fonts hold.
    static constexpr uint32_t kTakenCity = 17;

    void SetUp() override {
        EventMapGl::SetUp();
        SCitySaveData* taken = g_GameData.cGetCityElement()->pGetRecord(kTakenCity);
        m_TakenCity = *taken;
        std::memset(taken->pbyGet<SCitySaveData::kName>(), 0, SCitySaveData::kName.uiLength);
        std::memcpy(taken->pbyGet<SCitySaveData::kName>(), CEvMapView::pGetPlace(kNamedCity)->pszName, 2);
        StartScript();
        m_nBudget = kFrames;
        mes_transcript::Clear();
        m_Messages.Start(
            "section 1\n"
            "message 5100: In {num0} the house of {text0} fell at {city1.name}.\n"
            "message 5120: In {num0} the banner was raised at {city1.name}.\n"
            "message 5121: In {num0} {city1.name} was taken; {num2} men followed.\n");
        pGetMesWin()->Create(&m_Heap, 1);
        ASSERT_TRUE(pGetMesWin()->isCreated());
        m_pKept = std::make_unique<kaisou_records::CKeptTables>();
        kaisou_records::Clear();
        kaisou_records::Kind(kRiseKind, 30, 50, false, -1, true);
        kaisou_records::Kind(kTakeKind, 31, 40, false, kPortraitStill, true);
        kaisou_records::Kind(kRuinKind, 10, 30, false, -1, true);
        m_Faces = event_screen_support::SetFaces({{0, 1}, {1, 2}, {kStillOfficer, 3}});
    }
    void TearDown() override {
        event_screen_support::RestoreFaces(m_Faces);
        m_pKept.reset();
        *g_GameData.cGetCityElement()->pGetRecord(kTakenCity) = m_TakenCity;
        pGetMesWin()->Destroy();
        m_Messages.Stop();
        StopScript();
        TermCallbackManager();
        EventMapGl::TearDown();
        g_SystemManager.Term();
    }
    // The system manager and the per-frame callbacks, as in the program; the message window's groups
    // and the faces besides.
    void StartMapScreen() override {
        ASSERT_TRUE(g_SystemManager.bInit(nullptr));
        ASSERT_NE(InitCallbackManager(), nullptr);
        StartScreenWithFaces({82, 79, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 269, 270}, {});
    }
    static CKaisouData* Put(int32_t place, int32_t kind, int32_t turn, int32_t officer, int32_t city) {
        return kaisou_records::Put(place, kind, turn, true, 0, officer, city);
    }
    // The chosen entries, one a line: place, category, date, year, officer and city.
    static std::string strChosen(const EKaisouData (&order)[kaisou::kChosenNum]) {
        std::string out;
        for (const EKaisouData n : order) {
            const CKaisouData* e = g_GameData.cGetKaisouDataElement()->pcGetKaisouData(n);
            if (n == -1 || e == nullptr) {
                continue;
            }
            const CKaisouDataKind* kind = g_GameData.cGetKaisouDataKindElement()->pcGetKaisouDataKind(e->eGetKind());
            out += "  entry " + std::to_string(n) + ": category " + std::to_string(kind->nGetCategory()) + " date " +
                   std::to_string(e->nGetTurn()) + " year " + std::to_string(g_GameData.nGetYearOfTurn(e->nGetTurn())) +
                   " officer " + std::to_string(e->eGetPerson()) + " city " + std::to_string(e->eGetCity()) + "\n";
        }
        return out;
    }

    help_messages::CHelpMessages m_Messages;
    std::unique_ptr<kaisou_records::CKeptTables> m_pKept;
    std::vector<std::pair<int32_t, int32_t>> m_Faces;
    SCitySaveData m_TakenCity;
};

TEST_F(KaisouGl, TheReminiscencePlaysItsEntriesOnTheMapToItsEnd) {
    // The player's force 0 rose in the north (city 3) with officer 0, took city 17 with officer 1 (the
    // entry's picture, still 141, shows officer 12) and brought a house down at city 35 with officer 0;
    // the entry of a kind not in use is not chosen.
    CKaisouData* rise = Put(5, kRiseKind, 2, 0, 3);
    for (int32_t c = 0; c < 4; ++c) {
        rise->SetShihaiCities(static_cast<uint32_t>(c), 1);
    }
    CKaisouData* take = Put(9, kTakeKind, 14, 1, static_cast<int32_t>(kTakenCity));
    take->SetValue(3000);
    CKaisouData* ruin = Put(2, kRuinKind, 30, 0, 35);
    ruin->SetText(0, "Wei");
    for (CKaisouData* e : {take, ruin}) {
        for (int32_t c = 0; c < 10; ++c) {
            e->SetShihaiCities(static_cast<uint32_t>(c), 1);
        }
        e->SetShihaiCities(kTakenCity, 1);
    }
    ruin->SetShihaiCities(35, 1);
    Put(7, 60, 20, 0, 4);
    EKaisouData order[kaisou::kChosenNum];
    kaisou::SelectKaisou(order);
    ASSERT_EQ(order[1], 9);

    // The second entry starts at second 8: its tint and point at 9, its narration and pictures at 10,
    // which come in over 800 ms. The picture is kept at second 11.3 of the sequence (a frame of the
    // gl screen takes its vertical blank besides the input's 33 ms).
    constexpr uint32_t kPictureMs = 11300;
    plat::SGx2Frame picture;
    std::string screen;
    CKaisouWin* window = nullptr;
    int32_t portraitShown = 0;
    m_EveryFrame = [&] {
        if (window == nullptr) {
            window = dynamic_cast<CKaisouWin*>(g_WindowSystem.pcGetActiveWindow());
        }
        if (window == nullptr || window->pGetCallback() == nullptr || !picture.Pixels.empty() ||
            window->pGetCallback()->uiGetElapsed() < kPictureMs) {
            return;
        }
        picture = HalfSize(EventMapGl::Frame());
        screen = screen_test::strDumpScreen(g_WindowSystem);
        const CEvMapView* map = window->pGetMapView();
        EXPECT_EQ(map->eGetAreaForce(kTakenCity), 0);
        EXPECT_EQ(map->eGetAreaForce(35), -1);
        // The first entry's point was erased, so the second entry's point takes its free slot.
        EXPECT_EQ(map->nGetPlaceId(0), static_cast<int32_t>(kTakenCity));
        EXPECT_STREQ(map->pGetPoint(0)->szName, CEvMapView::pGetPlace(kNamedCity)->pszName);
        EXPECT_TRUE(map->pcGetPointSprite(0)->isVisible());
        EXPECT_FALSE(map->pcGetPointSprite(1)->isVisible());
        const CImageSprite* portrait = window->pGetPersonStills()->pcGetSprite(STILL_POS_RIGHT);
        portraitShown = portrait != nullptr && portrait->isVisible() ? 1 : 0;
    };
    const uint32_t startMs = uiOSGetTimeMs32();
    Run("", [&] {
        ExecKaisou(&m_Heap);
        return 0;
    });
    const uint32_t playedMs = uiOSGetTimeMs32() - startMs;
    m_EveryFrame = nullptr;
    ASSERT_FALSE(picture.Pixels.empty());
    EXPECT_NE(window, nullptr);
    EXPECT_EQ(portraitShown, 1);
    // Three entries: the second's end at second 15 brings the last forward to 46, so the whole runs
    // 34 seconds of the 65; the window is gone and the message window's flags are back.
    EXPECT_GE(playedMs, 34000u);
    EXPECT_LT(playedMs, 35000u);
    EXPECT_EQ(g_WindowSystem.pcGetActiveWindow(), nullptr);
    EXPECT_EQ(pGetMesWin()->nGetNoRender(), 0);
    EXPECT_TRUE(picture_golden::MatchesGolden(kGoldenFolder, "reminiscence", picture));
    const std::string transcript = "chosen, in order:\n" + strChosen(order) + "screen at the second entry:\n" +
                                   screen + "narrations:\n" + event_screen_support::strShownMessages();
    EXPECT_TRUE(text_golden::MatchesGolden(std::string(QUOR_GOLDEN_DIR) + "/reminiscence.txt", transcript));
}

}  // namespace event_map_gl_test
