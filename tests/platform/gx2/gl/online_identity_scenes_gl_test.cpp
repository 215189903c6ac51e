// The online mode's customisation and ranking scenes on the gl backend, from id-coded UI parts, for a
// signed-in player (over the online library's null backend), the record cards drawn from the sample's
// image sets through the online frame buffer: the first of three ranking pages from the caches with
// the page keys' guide, its players wearing the sample's avatars of each type, and the customisation
// on its background page with colour 2 chosen and the preview of the card. The presented TV frames,
// at half size, are compared with their goldens.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "content_builder/sample_net_cards.h"
#include "content_builder/sample_online_images.h"
#include "gamedata/game_data.h"
#include "gamedata/net_parts.h"
#include "gamedata/net_ranking.h"
#include "online/core/cafe_net.h"
#include "online/core/net_record_card.h"
#include "online/core/net_srv_data.h"
#include "online/core/quor_net.h"
#include "online/scenes/online_frame_buffer.h"
#include "online/scenes/online_scene_customize_view.h"
#include "online/scenes/online_scene_ranking_view.h"
#include "support/online/online_layer_test.h"
#include "support/screen/light_pixels.h"
#include "ui/widgets/layout_helper.h"
#include "widget_gl_fixture.h"

namespace online_identity_scenes_gl_test {

class OnlineIdentityGl : public widget_gl_fixture::WidgetGlFixture {
protected:
    void SetUp() override
    {
        WidgetGlFixture::SetUp();
        // The frame's groups (107, 108), the band (44), the title frame (68), the results (119, 120),
        // the lists' and choosers' parts (111, 82, 237, 79) and the customisation's (143 to 146).
        // The record cards' image sets, which the online frame buffer draws the cards from.
        for (const content_builder::SContentResource& r : content_builder::SampleOnlineImageSetResources(m_eLook)) {
            m_Resources[r.uiId] = r.data;
        }
        StartScreen({107, 108, 44, 68, 119, 120, 111, 82, 237, 79, 143, 144, 145, 146}, {});
        ASSERT_NE(InitOnlineFrameBuffer(&m_Heap), nullptr);
        m_Work.resize(0x40000);
        ASSERT_TRUE(m_WorkHeap.Init(m_Work.data(), static_cast<uint32_t>(m_Work.size()), 4, 4, 16));
        ASSERT_NE(g_QuorNet.Initialize(&m_WorkHeap), nullptr);
        MakeNewSrvData(&g_NetSrvData.GetData());
        ASSERT_TRUE(online_support::SignedInOverNullBackend(&m_uiOwn));
        CCafeNet::ResetRankingCache();
    }
    void TearDown() override
    {
        online_support::SignOutOverNullBackend();
        g_GameData.cGetNetPartsElement()->LoadFromMemory(nullptr, 0);
        g_GameData.cGetNetRankingElement()->Initialize();
        g_QuorNet.Destroy();
        TermOnlineFrameBuffer();
        WidgetGlFixture::TearDown();
    }

    // The parts catalogue with {part, layer, group} records (the others without a layer), its handles
    // and the owned parts' bound; each of them owned.
    static void LoadParts(std::initializer_list<std::array<int32_t, 3>> parts)
    {
        std::vector<SNetPartsSaveData> records(287);
        for (size_t i = 0; i < records.size(); ++i) {
            records[i].Set<SNetPartsSaveData::kNumber>(static_cast<int32_t>(i));
        }
        for (const auto& p : parts) {
            records[static_cast<size_t>(p[0])].Set<SNetPartsSaveData::kLayer>(p[1]);
            records[static_cast<size_t>(p[0])].Set<SNetPartsSaveData::kGroup>(p[2]);
            g_NetSrvData.SetPartsGet(p[0]);
        }
        g_GameData.cGetNetPartsElement()->Initialize();
        g_GameData.cGetNetUserPartsElement()->Initialize();
        g_GameData.cGetNetPartsElement()->LoadFromMemory(records.data(), static_cast<int32_t>(records.size()));
    }

    // The parts catalogue of the sample content, each part owned.
    static void LoadSampleParts()
    {
        std::vector<SNetPartsSaveData> records = content_builder::SampleNetPartsCatalogue();
        for (const content_builder::SSampleNetPart& part : content_builder::SampleNetParts()) {
            g_NetSrvData.SetPartsGet(part.nPart);
        }
        g_GameData.cGetNetPartsElement()->Initialize();
        g_GameData.cGetNetUserPartsElement()->Initialize();
        g_GameData.cGetNetPartsElement()->LoadFromMemory(records.data(), static_cast<int32_t>(records.size()));
    }

    plat::SGx2Frame RankingFirstPage();

    std::vector<uint8_t> m_Work;
    ovra::CSafeMemoryAllocator m_WorkHeap;
    uint32_t m_uiOwn = 0;
};

// The ranking's first page of three (100 players of 250), at half size.
plat::SGx2Frame OnlineIdentityGl::RankingFirstPage()
{
    // The rows' cards wear the sample's parts: the fresh card's plate and base, and an avatar of each
    // of the five types in turn (an officer, an animal, an item, a mascot, another thing).
    LoadSampleParts();
    std::vector<int32_t> avatars(5, 0);
    for (const content_builder::SSampleNetPart& part : content_builder::SampleNetParts()) {
        if (part.nLayer == 3 && avatars[static_cast<size_t>(part.nGroup)] == 0) {
            avatars[static_cast<size_t>(part.nGroup)] = part.nPart;
        }
    }
    CNetRankingElement* table = g_GameData.cGetNetRankingElement();
    // The handles bound to their records, as the game data's start binds them: the cache reads each
    // row through its handle.
    table->Initialize();
    for (int32_t page = 0; page < 3; ++page) {
        const int32_t count = page < 2 ? 100 : 50;
        SNetRankingInfo info;
        info.Set<SNetRankingInfo::kEntries>(count);
        info.Set<SNetRankingInfo::kTotal>(250);
        table->LoadFromNURO(&info);
        for (int32_t i = 0; i < count; ++i) {
            const int32_t rank = page * 100 + i + 1;
            SNetRanking row;
            const std::string name = "PLAYER" + std::to_string(rank);
            std::memcpy(row.aby, name.c_str(), name.size());
            row.Set<SNetRecordCardData::kPlate>(3);
            row.Set<SNetRecordCardData::kBase>(12);
            row.Set<SNetRecordCardData::kDecoration>(avatars[static_cast<size_t>(rank - 1) % avatars.size()]);
            row.Set<SNetRecordCardData::kBrave>(30000 - 10 * rank);
            row.Set<SNetRecordCardData::kRank>(rank);
            row.Set<SNetRanking::kPosition>(rank);
            row.Set<SNetRanking::kUserId>(1000 + rank);
            table->LoadFromNURO(i, &row);
        }
        CCafeNet::EntryRankingCachePage(page, table);
    }
    for (const int32_t group : {107, 108}) {
        LayoutHelper::LoadParts(static_cast<EG1T>(group), 1);
    }
    COnlineSceneRankingView::InitRankingList();
    _SOnlineHistory entry = _SOnlineHistory::Make(ONLINE_SCENE_RANKING, m_uiOwn);
    COnlineSceneRankingView scene;
    scene.Initialize(nullptr, &entry, &m_Heap);
    scene.Open();
    EXPECT_EQ(scene.nGetEntryCount(), 100);
    EXPECT_STREQ(scene.pszGetPageText(), "  1/3");
    const plat::SGx2Frame picture = HalfSize(Frame());
    g_WindowSystem.SetFocusView(nullptr, 0);
    scene.Close();
    for (const int32_t group : {108, 107}) {
        LayoutHelper::LoadParts(static_cast<EG1T>(group), 0);
    }
    return picture;
}

TEST_F(OnlineIdentityGl, TheFirstOfThreeRankingPages)
{
    EXPECT_TRUE(picture_golden::MatchesGolden("online_ranking", RankingFirstPage()));
}

constexpr int32_t kFirstSignsAt[] = {28, 155, 282};
constexpr int32_t kSignTop = 25;

// The player's parts: over each of the first three cards its place sign, a plate as wide as the strip
// over the card, lettered with the place (a bare bar a few pixels wide stood there).
class OnlineIdentityPlayerGl : public OnlineIdentityGl {
protected:
    OnlineIdentityPlayerGl() { m_eLook = content_builder::EPartLook::PLAYER; }
};

TEST_F(OnlineIdentityPlayerGl, TheFirstThreePlacesWearLetteredSigns)
{
    const plat::SGx2Frame picture = RankingFirstPage();
    // The signs' boxes at half size: 80 x 22 over each card, the cards 127 apart.
    for (const int32_t x : kFirstSignsAt) {
        SCOPED_TRACE(x);
        const CREGION sign(x, kSignTop, 80, 22);
        // The plate's warm face over most of the box (the panel behind is a cool navy), lettered light.
        EXPECT_GT(light_pixels::uiPixelsPassingIn(picture, sign, [](const uint8_t* p) { return p[0] > p[2] + 20; }),
                  80u * 22u / 2u)
            << "the sign is a plate as wide as its strip";
        EXPECT_GT(light_pixels::uiPixelsPassingIn(picture, sign,
                                                  [](const uint8_t* p) { return p[0] + p[1] + p[2] > 500; }),
                  20u)
            << "the sign is lettered";
    }
    EXPECT_TRUE(picture_golden::MatchesGolden("online_ranking_player", picture));
}

// The four cards of the page wear avatars of four types (an officer, an animal, an item, a mascot):
// their medallions' figures are told apart, not one officer on every card.
TEST_F(OnlineIdentityPlayerGl, TheRankedPlayersCardsAreToldApartByTheirAvatars)
{
    const plat::SGx2Frame picture = RankingFirstPage();
    // The medallions' middles at half size, the cards 127 apart; a square of 49 around each.
    constexpr int32_t kFirstMedallionX = 67;
    constexpr int32_t kMedallionY = 130;
    constexpr int32_t kHalf = 24;
    const auto light = [&picture](int32_t x, int32_t y) {
        const uint8_t* p = picture_golden::pcPixel(picture, static_cast<uint32_t>(x), static_cast<uint32_t>(y));
        return (p[0] * 30 + p[1] * 59 + p[2] * 11) / 100;
    };
    for (int32_t a = 0; a < 4; ++a) {
        for (int32_t b = a + 1; b < 4; ++b) {
            SCOPED_TRACE(testing::Message() << "cards " << a + 1 << " and " << b + 1);
            int32_t differing = 0;
            for (int32_t dy = -kHalf; dy <= kHalf; ++dy) {
                for (int32_t dx = -kHalf; dx <= kHalf; ++dx) {
                    const int32_t y = kMedallionY + dy;
                    differing += std::abs(light(kFirstMedallionX + 127 * a + dx, y) -
                                          light(kFirstMedallionX + 127 * b + dx, y)) > 40
                                     ? 1
                                     : 0;
                }
            }
            EXPECT_GT(differing, 200) << "the two avatars' figures";
        }
    }
}

TEST_F(OnlineIdentityGl, TheCustomisationOnItsBackgroundPage)
{
    // Backgrounds of colour 2 (2, 13, 14) and 12, avatars 5 and 164, plates 1 and 3, all owned.
    LoadParts({{2, 2, 2}, {13, 2, 2}, {14, 2, 2}, {12, 2, 0}, {5, 3, 1}, {164, 3, 0}, {1, 1, 0}, {3, 1, 0}});
    // The own user data's record card, which the scene copies when it opens.
    _SNetRecordCardData card = *net_record_card::pGetRecordCard(1);
    card.MakeFresh();
    card.SetName("QUOR1");
    card.Set<SNetRecordCardData::kBase>(13);
    g_GameData.pGetNetUser()->LoadFromMemory(&card);
    for (const int32_t group : {107, 108}) {
        LayoutHelper::LoadParts(static_cast<EG1T>(group), 1);
    }
    _SOnlineHistory entry = _SOnlineHistory::Make(ONLINE_SCENE_CUSTOMIZE);
    COnlineSceneCustomizeView scene;
    scene.Initialize(nullptr, &entry, &m_Heap);
    scene.Open();
    EXPECT_EQ(scene.nGetGroup(COnlineSceneCustomizeView::PAGE_BACKGROUND), 2) << "the worn background's colour";
    EXPECT_EQ(scene.rGetPage(COnlineSceneCustomizeView::PAGE_BACKGROUND).uiEntries, 3u);
    const plat::SGx2Frame picture = HalfSize(Frame());
    g_WindowSystem.SetFocusView(nullptr, 0);
    scene.Close();
    for (const int32_t group : {108, 107}) {
        LayoutHelper::LoadParts(static_cast<EG1T>(group), 0);
    }
    EXPECT_TRUE(picture_golden::MatchesGolden("online_customize", picture));
}

}  // namespace online_identity_scenes_gl_test
