// The online mode's home scene on the gl backend, from id-coded UI parts: the own home of a signed-in
// player (over the online library's null backend) with three deck cards (named as the sample names its
// cards, after their officers), a record of results fewer than the ten places, and the card button
// focused so that its bar of four sub-commands stands open above it, and the player's record card drawn
// from the sample's image sets through the online frame buffer, wearing the sample's mascot avatar.
// The presented TV frame, at half size, is compared with its golden.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "content_builder/sample_net_cards.h"
#include "content_builder/sample_online_images.h"
#include "gamedata/game_data.h"
#include "gamedata/net_card.h"
#include "gamedata/net_parts.h"
#include "gamedata/net_user.h"
#include "online/core/net_card_requests.h"
#include "online/core/net_srv_data.h"
#include "online/core/quor_net.h"
#include "online/scenes/online_frame_buffer.h"
#include "online/scenes/online_scene_user_deck_view.h"
#include "online/scenes/online_scene_user_view.h"
#include "online/scenes/online_sub_command_button.h"
#include "online/scenes/online_sub_command_window.h"
#include "support/online/online_layer_test.h"
#include "support/screen/light_pixels.h"
#include "support/screen/row_dividers.h"
#include "ui/widgets/layout_helper.h"
#include "widget_gl_fixture.h"

namespace online_home_gl_test {

class OnlineHomeGl : public widget_gl_fixture::WidgetGlFixture {
protected:
    void SetUp() override
    {
        WidgetGlFixture::SetUp();
        // The home's buttons and plates (107, 108), its bar (110), gauge (112, 113) and results (119,
        // 120), the band (44), the deck slots' name plates (52) and the title plate's frame (68), all
        // as the sample content carries them.
        // The record card's image sets, which the online frame buffer draws the card from.
        for (const content_builder::SContentResource& r : content_builder::SampleOnlineImageSetResources(m_eLook)) {
            m_Resources[r.uiId] = r.data;
        }
        StartScreen({107, 108, 110, 112, 113, 119, 120, 79, 44, 52, 68}, {});
        ASSERT_NE(InitOnlineFrameBuffer(&m_Heap), nullptr);
        m_Work.resize(0x40000);
        ASSERT_TRUE(m_WorkHeap.Init(m_Work.data(), static_cast<uint32_t>(m_Work.size()), 4, 4, 16));
        ASSERT_NE(g_QuorNet.Initialize(&m_WorkHeap), nullptr);
        MakeNewSrvData(&g_NetSrvData.GetData());
        ASSERT_TRUE(online_support::SignedInOverNullBackend(&m_uiOwn));
        // Each card bears its officer's family and given names, as the sample's cards do.
        const struct {
            const char* pszFamily;
            const char* pszGiven;
        } names[] = {{"\x97\xd1", "\x8f\x9f\x89\xee"},
                     {"\x8d\x82\x96\xd8", "\x90\xb3\x90\x6c"},
                     {"\x91\xba\x8f\xe3", "\x8b\x60\x96\xbe"},
                     {"\x89\xaa\x93\x63", "\x90\x4d\x8c\xe1"}};
        std::vector<SNetCardSaveData> cards(std::size(names));
        for (size_t i = 0; i < cards.size(); ++i) {
            cards[i].Set<SNetCardSaveData::kNumber>(static_cast<int32_t>(i));
            cards[i].Set<SNetCardSaveData::kCost>(2);
            cards[i].Set<SNetCardSaveData::kRarelity>(static_cast<int32_t>(i % 3));
            std::strncpy(reinterpret_cast<char*>(cards[i].pbyGet<SNetCardSaveData::kFamilyName>()), names[i].pszFamily,
                         SNetCardSaveData::kFamilyName.uiLength);
            std::strncpy(reinterpret_cast<char*>(cards[i].pbyGet<SNetCardSaveData::kGivenName>()), names[i].pszGiven,
                         SNetCardSaveData::kGivenName.uiLength);
        }
        // Bound, so that the deck's cards are drawn whichever test ran before.
        g_GameData.cGetNetCardElement()->Bind();
        g_GameData.cGetNetCardElement()->LoadFromMemory(cards.data(), static_cast<int32_t>(cards.size()));
        // The sample's record-card parts; the player wears its mascot avatar.
        std::vector<SNetPartsSaveData> parts = content_builder::SampleNetPartsCatalogue();
        for (const content_builder::SSampleNetPart& part : content_builder::SampleNetParts()) {
            if (part.nLayer == 3 && part.nGroup == kMascot) {
                m_nAvatar = part.nPart;
            }
        }
        g_GameData.cGetNetPartsElement()->Initialize();
        g_GameData.cGetNetPartsElement()->LoadFromMemory(parts.data(), static_cast<int32_t>(parts.size()));
    }
    void TearDown() override
    {
        // The catalogue as the other tests find it: cleared, every slot counted.
        CNetCardElement* catalogue = g_GameData.cGetNetCardElement();
        catalogue->Initialize();
        catalogue->LoadFromMemory(catalogue->pGetRecord(0), 808);
        online_support::SignOutOverNullBackend();
        g_QuorNet.Destroy();
        g_GameData.cGetNetPartsElement()->LoadFromMemory(nullptr, 0);
        TermOnlineFrameBuffer();
        WidgetGlFixture::TearDown();
    }

    std::vector<uint8_t> m_Work;
    ovra::CSafeMemoryAllocator m_WorkHeap;
    // The own home as the test sets it up, against the golden.
    void ExpectOwnHome(const char* golden);

    uint32_t m_uiOwn = 0;
    static constexpr int32_t kMascot = 3;  // the avatars' type the player chose
    int32_t m_nAvatar = 0;
    // Whether the deck slots' names are checked: the synthetic font holds only every eighth full-width
    // character, so that a name may show none of its letters.
    bool m_bNamesChecked = false;
};

// The own home as the test sets it up: three deck cards with a gap, four results, the card bar open;
// the presented frame at half size.
void OnlineHomeGl::ExpectOwnHome(const char* golden)
{
    using Home = COnlineSceneUserView;
    _SOnlineHistory entry = _SOnlineHistory::Make(ONLINE_SCENE_USER, m_uiOwn);
    // What the mode keeps loaded around its scenes: the frame's groups (107, 108) and the bar's (110).
    for (const int32_t group : {107, 108, 110}) {
        LayoutHelper::LoadParts(static_cast<EG1T>(group), 1);
    }
    ASSERT_NE(m_nAvatar, 0);
    // The avatar as the customisation stores it, in the card data the home reads its card from.
    g_NetSrvData.GetData().SetAt<_SNetCsSrvData::kParts>(2, m_nAvatar);
    Home home;
    home.Initialize(nullptr, &entry, &m_Heap);
    home.Open();
    // Three deck cards with a gap, four results of the ten, play points at two thirds.
    SNetUserData& user = g_GameData.pGetNetUser()->GetData();
    const int32_t deck[6] = {0, 1, -1, 3, -1, -1};
    for (uint32_t i = 0; i < 6; ++i) {
        user.SetAt<SNetUserData::kDeck>(i, deck[i]);
    }
    user.Set<SNetUserData::kPlayPoint>(200);
    user.Set<SNetUserData::kMaxPlayPoint>(300);
    _SNetUserDetailData detail = g_QuorNet.pGetWorkData()->rGetUserDetailData().GetData();
    const uint8_t results[4] = {1, 1, 0, 2};
    std::copy(std::begin(results), std::end(results), detail.abyResults);
    detail.byResultCount = 4;
    g_QuorNet.pGetWorkData()->rGetUserDetailData().SetData(detail);
    home.UpdateAll();
    // The record's wins, losses and draws and the two streaks (rows 3 and 4) stand apart from the
    // dividers between them.
    for (const int32_t row : {3, 4}) {
        ASSERT_NE(home.pcGetRow(row), nullptr) << row;
        EXPECT_EQ(row_dividers::TextsTouchingDividers(*home.pcGetRow(row)), std::vector<std::string>{})
            << "row " << row;
    }
    g_WindowSystem.SetFocusView(home.pcGetButton(Home::BUTTON_CARD), 0);
    ASSERT_NE(home.pcGetButton(Home::BUTTON_CARD)->pcGetSubCommand(), nullptr);
    EXPECT_TRUE(home.pcGetButton(Home::BUTTON_CARD)->pcGetSubCommand()->isOpen());
    for (int32_t i = 0; i < Home::kDeckSlots; ++i) {
        EXPECT_EQ(home.pcGetDeck(i)->isVisible(), deck[i] >= 0) << "slot " << i;
    }
    const plat::SGx2Frame frame = Frame();
    if (m_bNamesChecked) {
        // Each card's name is lettered on its slot's plate (the plate's text region, 80 x 20 at 5, 105
        // of the slot): the near-white of its letters there (the plate itself has none), in every slot
        // that holds a card.
        for (int32_t i = 0; i < Home::kDeckSlots; ++i) {
            if (deck[i] < 0) {
                continue;
            }
            const CNPOINT at = home.pcGetDeck(i)->ptGetAreaPosAbs();
            const uint32_t light = light_pixels::uiLightPixelsIn(frame, CREGION(at.x + 5, at.y + 105, 80, 20),
                                                                 {light_pixels::ELightTest::EVERY_CHANNEL_ABOVE, 190});
            EXPECT_GT(light, 40u) << "slot " << i << " (card " << deck[i] << ") shows no name";
        }
    }
    const plat::SGx2Frame picture = HalfSize(frame);
    g_WindowSystem.SetFocusView(nullptr, 0);
    home.Close();
    for (const int32_t group : {110, 108, 107}) {
        LayoutHelper::LoadParts(static_cast<EG1T>(group), 0);
    }
    EXPECT_TRUE(picture_golden::MatchesGolden(golden, picture));
}

TEST_F(OnlineHomeGl, TheOwnHomeWithItsDeckResultsAndTheCardBarOpen) { ExpectOwnHome("online_home"); }

// The player's parts: the brave points beside the next-title plate, not under it. With the built
// content's fonts, so that every card's name reads on its slot's plate as the player sees it.
class OnlineHomePlayerGl : public OnlineHomeGl {
protected:
    OnlineHomePlayerGl()
    {
        m_eLook = content_builder::EPartLook::PLAYER;
#ifdef QUOR_PLAYER_CONTENT_DIR
        m_FontContent = QUOR_PLAYER_CONTENT_DIR;
        m_bNamesChecked = true;
#endif
    }
};

TEST_F(OnlineHomePlayerGl, TheOwnHomeOverThePlayersParts) { ExpectOwnHome("online_home_player"); }

}  // namespace online_home_gl_test
