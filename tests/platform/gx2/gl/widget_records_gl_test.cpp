// Officer, card and record pictures, gauges, digit numbers and a marker on the gl backend, drawn
// through the display as a frame of the game shows them: the four sizes of an online card, a record
// card, an officer button in its normal and disabled states and an absent officer's, a gauge with its
// number, a digit number in each alignment, a marker plate with its caption and a banner flag. The presented TV
// frame is decoded at pieces that show unblended and compared with its golden.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content_builder/sample_widget_pictures.h"
#include "gamedata/game_data.h"
#include "gamedata/net_card.h"
#include "online/core/net_record_card.h"
#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gx2_frame_capture.h"
#include "platform/kernel/os_time.h"
#include "support/part_picture.h"
#include "ui/dialogs/marker_view.h"
#include "ui/framework/quor_frame_buffer.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/text_area.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/bar.h"
#include "ui/widgets/flags_manager.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_number.h"
#include "ui/widgets/sprite_number_manager.h"
#include "ui/widgets/widget_parts_fixture.h"

namespace widget_records_gl_test {

using part_picture::CPartPicture;
using namespace LayoutHelper;

constexpr int32_t kWidth = 1024;
constexpr int32_t kHeight = 480;
constexpr int32_t kCard = 5;
constexpr uint32_t kPriority = 20;

class WidgetRecordsGl : public widget_parts_fixture::WidgetPartsFixture {
protected:
    void SetUp() override
    {
        WidgetPartsFixture::SetUp();
        WriteFontsAndPortraits();
        m_Resources[CSpriteNumberManager::kSheetResource] = content_builder::BuildDigitSheets();
        m_Resources[CFlagsManager::kSheetArchive] = restest::Lzp(content_builder::BuildFlagSheets());
        m_Resources[CFlagsManager::kFirstAnimation] = content_builder::BuildFlagAnimation();
        StartGlDevice();
        WriteGroups({10, 33, 53, 95, 107, 108, 109, 118});
        StartParts();
        ASSERT_NE(InitQuorFrameBuffer(&m_Heap), nullptr);
        m_pSavedNumbers = g_pSpriteNumberManager;
        g_pSpriteNumberManager = &m_Numbers;
        ASSERT_TRUE(m_Numbers.bInitialize(&m_Heap));
        plat::SteppedClockStart(OSMillisecondsToTicks(5000));
        ASSERT_TRUE(g_WindowSystem.bCreate("display", CNPOINT(1280, 720), nullptr));
        CreateTextAreaSurface(&m_Heap);
        plat::Gx2SetFrameCapture(true);
        m_Root.Create(1, 10, CREGION(0, 0, 1280, 720), nullptr, &m_Heap);
        BindCard();
    }
    void TearDown() override
    {
        g_GameData.cGetNetCardElement()->Initialize();
        for (CQuorSprite* sprite : m_Sprites) {
            sprite->Destroy();
        }
        m_Sprites.clear();
        m_SpriteStore.clear();
        for (CQuorSurface* surface : m_Surfaces) {
            surface->Clear();
        }
        plat::Gx2SetFrameCapture(false);
        DestroyTextAreaSurface();
        g_WindowSystem.Destroy();
        plat::SteppedClockStop();
        m_Numbers.Terminate();
        g_pSpriteNumberManager = m_pSavedNumbers;
        TermQuorFrameBuffer();
        WidgetPartsFixture::TearDown();
    }

    // Card kind 5 of the catalogue: face 2, rarity 1, the fourth troop arm, two skills.
    static void BindCard()
    {
        CNetCardElement* cards = g_GameData.cGetNetCardElement();
        cards->Initialize();
        SNetCardSaveData* r = cards->pGetRecord(kCard);
        r->Set<SNetCardSaveData::kNumber>(kCard);
        r->Set<SNetCardSaveData::kFaceCG>(2);
        r->Set<SNetCardSaveData::kRarelity>(1);
        r->Set<SNetCardSaveData::kHeika>(3);
        r->Set<SNetCardSaveData::kSoldier>(1200);
        r->Set<SNetCardSaveData::kCost>(7);
        r->Set<SNetCardSaveData::kTousotsu>(61);
        r->Set<SNetCardSaveData::kTactics>(-1);
        r->SetAt<SNetCardSaveData::kSkill>(0, 1);
        r->SetAt<SNetCardSaveData::kSkill>(3, 1);
    }

    // A surface of the picture's own, shown as a sprite at x, y.
    CQuorSurface* pShown(int32_t width, int32_t height, int32_t x, int32_t y)
    {
        CQuorSurface* surface = pSurface(width, height);
        m_Surfaces.push_back(surface);
        m_SpriteStore.push_back(std::make_unique<CQuorSprite>());
        CQuorSprite* sprite = m_SpriteStore.back().get();
        sprite->bCreate(surface, kPriority, &m_Root, static_cast<DRAW_TYPE>(2));
        sprite->SetArea(CREGION(x, y, width, height));
        sprite->SetVisible(1);
        EXPECT_TRUE(sprite->bAddToManager());
        m_Sprites.push_back(sprite);
        return surface;
    }

    // One frame of the display; the presented TV frame cut to the picture.
    static plat::SGx2Frame Frame()
    {
        plat::SteppedClockAdvance(OSMillisecondsToTicks(16));
        g_WindowSystem.ManagedUpdateOffScreen();
        plat::SGx2Frame frame = {};
        EXPECT_TRUE(plat::bGx2PresentedFrame(1, &frame));
        return picture_golden::Crop(frame, kWidth, kHeight);
    }

    CView m_Root;
    CSpriteNumberManager m_Numbers;
    CSpriteNumberManager* m_pSavedNumbers = nullptr;
    std::vector<std::unique_ptr<CQuorSprite>> m_SpriteStore;
    std::vector<CQuorSprite*> m_Sprites;
    std::vector<CQuorSurface*> m_Surfaces;
};

TEST_F(WidgetRecordsGl, CardsRecordCardOfficerButtonGaugeNumbersAndMarker)
{
    // The four card sizes side by side, the record card beside them.
    CreateCardSurface(static_cast<ENetCard>(kCard), 0, CARD_SIZE_SMALL, pShown(98, 136, 8, 8), &m_Heap, 0);
    CreateCardSurface(static_cast<ENetCard>(kCard), 0, CARD_SIZE_MIDDLE, pShown(144, 200, 114, 8), &m_Heap, 0);
    CreateCardSurfaceWithParam(static_cast<ENetCard>(kCard), pShown(144, 220, 266, 8), &m_Heap);
    CreateCardSurface(static_cast<ENetCard>(kCard), 0, CARD_SIZE_LARGE, pShown(256, 360, 418, 8), &m_Heap, 0);
    _SNetRecordCardData record;
    record.SetName("Kiri");
    record.Set<SNetRecordCardData::kPlay>(static_cast<int32_t>(10));
    record.Set<SNetRecordCardData::kWin>(static_cast<int32_t>(4));
    record.Set<SNetRecordCardData::kLose>(static_cast<int32_t>(3));
    record.Set<SNetRecordCardData::kRank>(static_cast<int32_t>(12));
    CreateRecordCardSurface(pShown(224, 312, 682, 8), &record, &m_Heap, nullptr, 0);

    // An officer button's normal and disabled states and an absent officer's normal state.
    CQuorSurface* states[6] = {};
    for (int32_t i = 0; i < 6; ++i) {
        states[i] = i == 0 || i == 4 ? pShown(48, 60, 914 + (i == 0 ? 0 : 52), 8) : pSurface(48, 60);
        if (i != 0 && i != 4) {
            m_Surfaces.push_back(states[i]);
        }
    }
    CreatePersonButtonSurface(1, static_cast<enDiffSize>(2), CREGION(0, 0, 48, 60), CREGION(0, 0, 48, 60), states,
                              &m_Heap);
    CQuorSurface* absent[1] = {pShown(48, 60, 914, 76)};
    CreatePersonButtonSurface(-1, static_cast<enDiffSize>(2), CREGION(0, 0, 48, 60), CREGION(0, 0, 48, 60), nullptr,
                              CREGION(), static_cast<ESurfaceParts>(-1), CNPOINT(0, 0), absent, &m_Heap, 1, 0, 0, 0, 0);

    // A gauge at 60 of 100 with its number; the number 42 left, right and centred in five places; a
    // marker plate.
    LoadParts(static_cast<EG1T>(10), 1);  // the screen's share: the bar's part
    CBarWithNumber gauge;
    const SBarWithNumberParam param{static_cast<ESurfaceParts>(315), 16, 160, 100, 8, 24,
                                    static_cast<ESPRITE_NUMBER_TYPE>(1), 0, 88, 4, 3, &m_Root, 7,
                                    CREGION(8, 384, 200, 48), static_cast<ESurfaceParts>(-1), kPriority, &m_Heap};
    ASSERT_TRUE(gauge.bCreate(param));
    gauge.GetBar().SetZAlpha(0x100);
    gauge.Update(60);
    CSpriteNumber numbers[3];
    for (int32_t a = 0; a < 3; ++a) {
        ASSERT_TRUE(numbers[a].bCreate(static_cast<ESPRITE_NUMBER_TYPE>(8), 2, 5, &m_Heap, kPriority,
                                       CNPOINT(232, 376 + 34 * a), &m_Root, static_cast<ESPRITE_NUMBER_ALIGNMENT>(a)));
        numbers[a].Update(42);
    }
    CMarkerView marker;
    marker.Create(9, kPriority, CREGION(440, 400, 160, 40), static_cast<EG1T>(33), &m_Root, &m_Heap);
    marker.SetString("Ya");
    marker.bAddToManager();
    // A banner flag of design 0 in force colour 0 with an emblem, its pole's foot at (640, 470).
    CFlagsManager flags;
    std::vector<CFlagsManager::SFlagInfo> infos(CFlagsManager::kFlags);
    const SForceColour colour = sGetForceColour(0);
    infos[0] = CFlagsManager::SFlagInfo{colour.cloth, colour.emblem, 0, "A"};
    ASSERT_TRUE(flags.Create(0, infos.data(), 1, kPriority, &m_Heap, &m_Heap));
    flags.SetPos(0, 640, 470);
    flags.Update(0, 0);

    const plat::SGx2Frame frame = Frame();
    const CPartPicture parts = CPartPicture::FromFrame(frame, CREGION(0, 0, kWidth, kHeight));
    // The rarity frames' rims (rarity 1, a pixel wide at the card's size) with the face inside them, the
    // troop-arm icon, the skill icons, the gauge's bar, the digits of kind 8 and the plate's middle.
    EXPECT_TRUE(parts.bShows(8 + 45, 8, 1735));
    EXPECT_TRUE(parts.bShows(114 + 72, 8, 1729));
    EXPECT_FALSE(parts.bShows(8 + 45, 8 + 64, 1735)) << "the small card's face shows inside its frame";
    EXPECT_FALSE(parts.bShows(114 + 72, 8 + 100, 1729)) << "the middle card's face shows inside its frame";
    EXPECT_TRUE(parts.bShows(266 + 10, 8 + 10, 1826)) << "the size-2 list of troop-arm icons";
    EXPECT_TRUE(parts.bShows(418 + 20, 8 + 20, 1825));
    EXPECT_TRUE(parts.bShows(418 + 92 + 16, 8 + 330 + 12, 1742));
    EXPECT_TRUE(parts.bShows(418 + 124 + 16, 8 + 330 + 12, 1745));
    EXPECT_TRUE(parts.bShows(8 + 8 + 40, 384 + 24 + 2, 315));
    EXPECT_TRUE(parts.bShows(232 + 16, 376 + 16, content_builder::nDigitCellCode(8, 4))) << "left";
    EXPECT_TRUE(parts.bShows(232 + 34 + 16, 376 + 16, content_builder::nDigitCellCode(8, 2))) << "left";
    EXPECT_TRUE(parts.bShows(232 + 34 * 3 + 16, 410 + 16, content_builder::nDigitCellCode(8, 4))) << "right";
    EXPECT_TRUE(parts.bShows(232 + 51 + 16, 444 + 16, content_builder::nDigitCellCode(8, 4))) << "centred";
    EXPECT_TRUE(parts.bShows(440 + 20, 400 + 12, 442));
    EXPECT_TRUE(picture_golden::MatchesGolden("widget_records", frame));

    flags.Destroy();
    marker.Destroy();
    for (CSpriteNumber& n : numbers) {
        n.Destroy();
    }
    gauge.Destroy();
    LoadParts(static_cast<EG1T>(10), 0);
}

}  // namespace widget_records_gl_test

namespace widget_records_gl_test {

// The emblem is drawn into its 60 x 60 text image at the region's corner (18, 4) and warped onto the
// cloth: a flag with an emblem differs from the same flag without one.
TEST_F(WidgetRecordsGl, TheEmblemShowsOnTheFlag)
{
    const SForceColour colour = sGetForceColour(0);
    std::vector<CFlagsManager::SFlagInfo> infos(CFlagsManager::kFlags);
    infos[0] = CFlagsManager::SFlagInfo{colour.cloth, colour.emblem, 0, "A"};
    infos[1] = CFlagsManager::SFlagInfo{colour.cloth, colour.emblem, 0, ""};
    CFlagsManager flags;
    ASSERT_TRUE(flags.Create(0, infos.data(), 2, kPriority, &m_Heap, &m_Heap));
    CQuorSurface* with = flags.pGetSurface(0);
    CQuorSurface* without = flags.pGetSurface(1);
    ASSERT_EQ(with->nGetWidth(), without->nGetWidth());
    int32_t differing = 0;
    for (int32_t y = 0; y < with->nGetHeight(); ++y) {
        for (int32_t x = 0; x < with->nGetWidth(); ++x) {
            differing += with->dwGetPixel(x, y) != without->dwGetPixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_GT(differing, 0);
    flags.Destroy();
}

}  // namespace widget_records_gl_test
