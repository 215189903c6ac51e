// The screens after an online battle on the gl backend over id-coded content: the brave change in
// the middle of its bar run (the title plate, the gauge filled to the value, both rows and the title's
// bounds) and the card acquisition scene's first tab with its three offers, each compared with its
// golden; the scene's band is checked whole to its lower rim.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "content_builder/sample_online_images.h"
#include "gamedata/game_data.h"
#include "gamedata/net_item.h"
#include "gamedata/net_user.h"
#include "online/scenes/online_change_brave.h"
#include "online/scenes/online_frame_buffer.h"
#include "online/scenes/online_get_card_view.h"
#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gx2_frame_capture.h"
#include "platform/kernel/os_time.h"
#include "support/part_picture.h"
#include "support/screen/row_dividers.h"
#include "ui/framework/quor_frame_buffer.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/text_area.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_parts_fixture.h"

namespace online_brave_card_gl_test {

using part_picture::CPartPicture;

constexpr int32_t kWidth = 1280;
constexpr int32_t kHeight = 720;

class OnlineBraveCardGl : public widget_parts_fixture::WidgetPartsFixture {
protected:
    void SetUp() override
    {
        WidgetPartsFixture::SetUp();
        WriteFontsAndPortraits();
        for (const content_builder::SContentResource& r : content_builder::SampleOnlineImageSetResources(m_eLook)) {
            m_Resources[r.uiId] = r.data;
        }
        StartGlDevice();
        WriteGroups({44, 65, 68, 69, 113, 117, 149});
        StartParts();
        ASSERT_NE(InitQuorFrameBuffer(&m_Heap), nullptr);
        plat::SteppedClockStart(OSMillisecondsToTicks(5000));
        ASSERT_TRUE(g_WindowSystem.bCreate("display", CNPOINT(kWidth, kHeight), nullptr));
        CreateTextAreaSurface(&m_Heap);
        plat::Gx2SetFrameCapture(true);
        ASSERT_NE(InitOnlineFrameBuffer(&m_Heap), nullptr);
    }
    void TearDown() override
    {
        g_GameData.cGetNetItemElement()->LoadFromMemory(nullptr, 0);
        g_GameData.pGetNetUser()->Initialize();
        TermOnlineFrameBuffer();
        plat::Gx2SetFrameCapture(false);
        DestroyTextAreaSurface();
        g_WindowSystem.Destroy();
        plat::SteppedClockStop();
        TermQuorFrameBuffer();
        WidgetPartsFixture::TearDown();
    }
    static plat::SGx2Frame Frame()
    {
        g_WindowSystem.ManagedUpdateOffScreen();
        plat::SGx2Frame frame = {};
        EXPECT_TRUE(plat::bGx2PresentedFrame(1, &frame));
        return picture_golden::Crop(frame, kWidth, kHeight);
    }
    void ExpectFirstTab(const char* golden);
    // The brave change from before to after, opened.
    void OpenBraveChange(COnlineChangeBrave& scene, int32_t before, int32_t after)
    {
        SOnlineChangeBraveInitParam p{};
        p.anWord[SOnlineChangeBraveInitParam::BRAVE_BEFORE] = before;
        p.anWord[SOnlineChangeBraveInitParam::BRAVE_AFTER] = after;
        scene.Initialize(nullptr, nullptr, &m_Heap);
        scene.SetInitParam(p);
        scene.Open();
    }
};

// From 4,800 to 5,300: a third of a second into the run the gauge over title 4's range stands at
// 4,970 of 4,000 .. 5,000.
TEST_F(OnlineBraveCardGl, TheBraveChangeDuringItsRun)
{
    COnlineChangeBrave scene;
    OpenBraveChange(scene, 4800, 5300);
    for (int32_t f = 0; f < 40 && scene.nGetCurrentBrave() < 4970; ++f) {
        plat::SteppedClockAdvance(OSMillisecondsToTicks(33));
        scene.Update(0.033f);
    }
    ASSERT_EQ(scene.eGetState(), COnlineChangeBrave::STATE_BAR);
    const CREGION gauge = scene.pcGetSprite(COnlineChangeBrave::SPR_GAUGE)->rcGetArea();
    EXPECT_EQ(gauge.width, COnlineChangeBrave::nGaugeWidthOf(scene.nGetCurrentBrave(), 4000, 5000));
    const plat::SGx2Frame frame = Frame();
    const CPartPicture picture = CPartPicture::FromFrame(frame, CREGION(0, 0, kWidth, kHeight));
    const CNPOINT at = scene.pcGetSprite(COnlineChangeBrave::SPR_GAUGE)->ptGetAreaPosAbs();
    EXPECT_TRUE(picture.bShows(at.x + 4, at.y + 12, 2217)) << "the gauge's fill from its left end";
    EXPECT_TRUE(picture_golden::MatchesGolden("online_change_brave", frame));
    scene.Close();
}

// The first tab's offers after an ordinary battle: the draw of item 8 by its own name, the two other
// draws of the tab not offered after such a battle; the frame against the golden.
void OnlineBraveCardGl::ExpectFirstTab(const char* golden)
{
    SNetItemSaveData items[27] = {};
    for (int32_t i = 0; i < 27; ++i) {
        items[i].Set<SNetItemSaveData::kNumber>(i);
        std::snprintf(reinterpret_cast<char*>(items[i].pbyGet<SNetItemSaveData::kName>()), 17, "Lot %d", i);
        std::snprintf(reinterpret_cast<char*>(items[i].pbyGet<SNetItemSaveData::kExplanation>()), 126,
                      "One card of the lot %d.", i);
        items[i].Set<SNetItemSaveData::kPicture>(i % 4);
    }
    g_GameData.cGetNetItemElement()->Initialize();
    g_GameData.cGetNetItemElement()->LoadFromMemory(items, 27);
    SNetUserData& user = g_GameData.pGetNetUser()->GetData();
    user.Set<SNetUserData::kCardNum>(12);
    user.Set<SNetUserData::kCardLimit>(100);
    COnlineGetCardView view;
    view.Initialize(nullptr, nullptr, &m_Heap);
    view.SetGetCardType(GET_CARD_TYPE_NORMAL);
    view.Open();
    EXPECT_STREQ(g_GameData.cGetNetItemElement()->pcGetNetItem(static_cast<ENetItem>(8))->strGetName(),
                 "\x95\x90\x8F\xAB\x82\xAD\x82\xB6");
    const plat::SGx2Frame frame = Frame();
    // The band behind the offers is whole: down a column of the scene view between two offers its
    // lower rim mirrors its upper one (the outline lit), at the scene view's bottom.
    const CView* scene = view.pcGetSceneView();
    ASSERT_NE(scene, nullptr);
    const CNPOINT at = scene->ptGetAreaPosAbs();
    const uint32_t x = static_cast<uint32_t>(at.x + 372);
    const uint32_t top = static_cast<uint32_t>(at.y);
    const uint8_t* outline = &frame.Pixels[(static_cast<size_t>(top) * frame.uiWidth + x) * 4];
    EXPECT_GT(outline[0] + outline[1] + outline[2], 0) << "the band's upper outline";
    EXPECT_EQ(picture_golden::nFirstUnmirroredRow(frame, x, top, static_cast<uint32_t>(scene->rcGetArea().height), 4),
              -1)
        << "the band's lower rim";
    EXPECT_TRUE(picture_golden::MatchesGolden(golden, frame));
    view.Close();
}

TEST_F(OnlineBraveCardGl, TheCardAcquisitionsFirstTab) { ExpectFirstTab("online_get_card"); }

// The player's pictures: the offers' buttons show their card packs.
class OnlineBraveCardPlayerGl : public OnlineBraveCardGl {
protected:
    OnlineBraveCardPlayerGl() { m_eLook = content_builder::EPartLook::PLAYER; }
};

TEST_F(OnlineBraveCardPlayerGl, TheCardAcquisitionsFirstTabOverThePlayersPictures)
{
    ExpectFirstTab("online_get_card_player");
}

// The brave row over the player's divider: the brave points and the change still to come, a
// six-figure value and a seven-letter change, each clear of the stroke between them.
TEST_F(OnlineBraveCardPlayerGl, TheBraveRowsValueAndChangeStandClearOfTheDivider)
{
    COnlineChangeBrave scene;
    OpenBraveChange(scene, 100000, 999999);
    const CParamView2* row = scene.pcGetRow(COnlineChangeBrave::ROW_BRAVE);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->isSeparated(0));
    EXPECT_EQ(row_dividers::TextsTouchingDividers(*row), std::vector<std::string>{});
    scene.Close();
}

}  // namespace online_brave_card_gl_test
