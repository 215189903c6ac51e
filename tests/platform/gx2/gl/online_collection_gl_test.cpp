// The online mode's collection on the gl backend, from id-coded UI parts: the second and last page of
// a collection of 25 kinds, seven cells listed, four of them obtained (card picture, name plate and
// name) and three shown as the unknown card; the back indicators lit, the forward ones dimmed, the
// page number and the count of obtained kinds. The presented TV frame, at half size, is compared with
// its golden.
#include <gtest/gtest.h>

#include <vector>

#include "gamedata/game_data.h"
#include "gamedata/net_card.h"
#include "online/core/net_srv_data.h"
#include "online/core/quor_net.h"
#include "online/scenes/online_scene_collection_view.h"
#include "support/screen/light_pixels.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/quor_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "online_card_gl_fixture.h"

namespace online_collection_gl_test {

class OnlineCollectionGl : public online_card_gl_fixture::OnlineCardGlFixture {
protected:
    void SetUp() override
    {
        WidgetGlFixture::SetUp();
        std::vector<SNetCardSaveData> cards(25);
        for (size_t i = 0; i < cards.size(); ++i) {
            cards[i].Set<SNetCardSaveData::kNumber>(static_cast<int32_t>(i));
            cards[i].Set<SNetCardSaveData::kPerson>(static_cast<int32_t>(100 + i));
            cards[i].Set<SNetCardSaveData::kRarelity>(static_cast<int32_t>(i % 3));
        }
        // The frame's groups (107, 108), the band (44), the name plates (52), the page plate (239), the
        // cells' focus frame (111) and the count row's plate (79).
        StartCards({107, 108, 79, 44, 52, 65, 239, 111}, cards);
        // Obtained: kinds 18, 20, 21 and 24 on the last page, and 0 on the first.
        for (int32_t kind = 0; kind < 808; ++kind) {
            g_NetSrvData.SetCardGet(kind, kind == 0 || kind == 18 || kind == 20 || kind == 21 || kind == 24);
        }
    }

    // Opens the scene over the catalogue's 25 kinds, on its first page.
    void OpenOverTheKinds(COnlineSceneCollectionView& scene)
    {
        for (int32_t k = 0; k < 25; ++k) {
            m_Kinds.push_back(static_cast<ENetCard>(k));
        }
        scene.SetCard(m_Kinds.data(), static_cast<int32_t>(m_Kinds.size()));
        scene.Initialize(nullptr, &m_Entry, &m_Heap);
        scene.Open();
    }

    std::vector<ENetCard> m_Kinds;
    _SOnlineHistory m_Entry = _SOnlineHistory::Make(ONLINE_SCENE_COLLECTION);
};

TEST_F(OnlineCollectionGl, TheLastPageWithObtainedAndUnknownCards)
{
    for (const int32_t group : {107, 108}) {
        LayoutHelper::LoadParts(static_cast<EG1T>(group), 1);
    }
    COnlineSceneCollectionView scene;
    OpenOverTheKinds(scene);
    EXPECT_EQ(scene.nGetObtained(), 5);
    // The focus on cell 10 of the first page, then the page turned with R: cell 10 is beyond the
    // seven cells of the last page, so the focus goes to cell 0.
    g_WindowSystem.SetFocusView(scene.pcGetCell(10), 0);
    scene.on_r1_up(nullptr);
    EXPECT_EQ(scene.nGetPage(), 1);
    EXPECT_EQ(scene.nGetFocusCell(), 0);
    EXPECT_STREQ(scene.pszGetPageText(), " 2/ 2");
    for (int32_t c = 0; c < COnlineSceneCollectionView::kCells; ++c) {
        const bool listed = c < 7;
        const bool obtained = c == 0 || c == 2 || c == 3 || c == 6;
        EXPECT_EQ(scene.pcGetCell(c)->isVisible(), listed) << "cell " << c;
        EXPECT_EQ(scene.pcGetCell(c)->isPushable(), obtained) << "cell " << c;
        // The name plate and the name lie over the bottom of the card's picture, which is opaque
        // there in the player's content (they were drawn under it, so no obtained card had its name).
        ASSERT_NE(scene.pcGetPlate(c), nullptr);
        ASSERT_NE(scene.pcGetName(c), nullptr);
        EXPECT_GT(scene.pcGetPlate(c)->uiGetPriority(), scene.pcGetCell(c)->uiGetPriority()) << "cell " << c;
        EXPECT_GT(scene.pcGetName(c)->uiGetPriority(), scene.pcGetPlate(c)->uiGetPriority()) << "cell " << c;
    }
    scene.on_r1_up(nullptr);
    EXPECT_EQ(scene.nGetPage(), 1) << "no page after the last";
    const plat::SGx2Frame picture = HalfSize(Frame());
    g_WindowSystem.SetFocusView(nullptr, 0);
    scene.Close();
    for (const int32_t group : {108, 107}) {
        LayoutHelper::LoadParts(static_cast<EG1T>(group), 0);
    }
    EXPECT_TRUE(picture_golden::MatchesGolden("online_collection", picture));
}

// The player's parts: the page plate is a bar with a dark well along it, on which the page number
// and the page-turn marks read, capped at both ends; it had been one flat strip of the panels' purple.
class OnlineCollectionPlayerGl : public OnlineCollectionGl {
protected:
    OnlineCollectionPlayerGl() { m_eLook = content_builder::EPartLook::PLAYER; }
};

TEST_F(OnlineCollectionPlayerGl, ThePageNumberReadsOnTheWellOfItsPlate)
{
    COnlineSceneCollectionView scene;
    OpenOverTheKinds(scene);
    const plat::SGx2Frame picture = HalfSize(Frame());
    scene.Close();
    // At half size the plate lies at (181, 15), 148 x 18, the page number's box at (235, 19), 40 x 10;
    // the well is looked at beside the number (this screen's test font letters only fragments).
    const CREGION wellBeside(210, 20, 20, 8);
    auto dark = [](const uint8_t* p) { return p[0] + p[1] + p[2] < 150; };
    auto purple = [](const uint8_t* p) { return p[0] > p[1] + 10 && p[2] > p[1] + 10; };
    EXPECT_EQ(light_pixels::uiPixelsPassingIn(picture, wellBeside, purple), 0u) << "no flat purple round the number";
    EXPECT_GT(light_pixels::uiPixelsPassingIn(picture, wellBeside, dark), 20u * 8u * 3u / 4u)
        << "the number sits on a dark well";
    // The plate's ends: a rim, light against the well, at both ends of the bar.
    for (const int32_t x : {182, 327}) {
        EXPECT_GT(light_pixels::uiPixelsPassingIn(picture, CREGION(x, 18, 2, 12),
                                                  [](const uint8_t* p) { return p[0] > 120 && p[0] > p[2] + 30; }),
                  4u)
            << "a gold end cap at x " << x;
    }
    EXPECT_TRUE(picture_golden::MatchesGolden("online_collection_player", picture));
}

TEST_F(OnlineCollectionGl, AnEmptyCollectionShowsNoCellAndTurnsNoPage)
{
    _SOnlineHistory entry = _SOnlineHistory::Make(ONLINE_SCENE_COLLECTION);
    COnlineSceneCollectionView scene;
    scene.SetCard(nullptr, 0);
    scene.Initialize(nullptr, &entry, &m_Heap);
    scene.Open();
    for (int32_t c = 0; c < COnlineSceneCollectionView::kCells; ++c) {
        EXPECT_FALSE(scene.pcGetCell(c)->isVisible()) << "cell " << c;
        EXPECT_EQ(scene.pcGetPadInfo(scene.pcGetCell(c)), nullptr) << "cell " << c << " has no moves";
    }
    EXPECT_STREQ(scene.pszGetPageText(), " 1/ 1");
    scene.on_r2_up(nullptr);
    scene.on_l2_up(nullptr);
    EXPECT_EQ(scene.nGetPage(), 0);
    scene.Close();
}

}  // namespace online_collection_gl_test
