// The deployment scene on the gl backend over the sample content's pictures (each UI part a labelled
// picture of its number): the deployment of three armies at two places with the unit list open, the
// battle-field preview, and the campaign preview of mission map 9, each pictured against its golden.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "battle/field/btl_map_stage_ids.h"
#include "battle/ui/unit_locate/locate_person_view.h"
#include "battle/ui/unit_locate/unit_formation_image_list.h"
#include "ui/widgets/sprite_kinds.h"
#include "battle/ui/unit_locate/unit_locate_scene_manager.h"
#include "content_builder/btl_arr_content.h"
#include "content_builder/g1t_writer.h"
#include "content_builder/sample_battle_window_groups.h"
#include "content_builder/sample_campaign_map_pictures.h"

#include "battle/battle_fixture.h"
#include "battle/ui/battle_ui_gl_fixture.h"
#include "core/fs/core_fs_fixture.h"
#include "platform/fs/fs_client.h"
#include "ui/framework/font_content_fixture.h"
#include "ui/framework/font_mgr.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area.h"

namespace unit_locate_gl_test {

using LOCATE = CUnitLocateSceneManager;

// Stage 3 shows map 9.
constexpr uint32_t kStage = 3;
// The scene's groups, the dialog frame's, the battle's, the resident arms pictures and the campaign's
// (325: the campaign views' frame, marker and badge).
// With the legend's separator strip (50). The legend's plate (68) is the sample's drawn one and the
// map's frame (259) the sample's, with the battle windows' groups.
constexpr int32_t kGroups[] = {254, 330, 331, 332, 333, 334, 78, 82, 135, 279, 325, 50};
constexpr int32_t kPlateGroup = 68;

// The overview picture: a field of green rising to the right, darker at the bottom.
content_builder::Bytes OverviewPicture()
{
    content_builder::SG1TTexture t;
    t.uiLog2Width = 6;
    t.uiLog2Height = 6;
    content_builder::Bytes pixels(64u * 64u * 4u);
    for (uint32_t y = 0; y < 64; ++y) {
        for (uint32_t x = 0; x < 64; ++x) {
            uint8_t* p = &pixels[(y * 64u + x) * 4u];
            p[0] = static_cast<uint8_t>(40 + x);
            p[1] = static_cast<uint8_t>(160 - y);
            p[2] = 60;
            p[3] = 255;
        }
    }
    t.levels.push_back(pixels);
    content_builder::Bytes file;
    EXPECT_TRUE(content_builder::bBuildG1T({t}, &file));
    return file;
}

// Forts 0..3 of stage 3: a tactic formation, a strengthened formation, a neutral fort, another
// strengthened formation.
content_builder::Bytes FortKinds()
{
    content_builder::Bytes out((kStage + 1) * 24u, 0xFF);
    const int32_t kinds[6] = {0, 6, 9, 7, -1, -1};
    for (int32_t n = 0; n < 6; ++n) {
        for (uint32_t b = 0; b < 4; ++b) {
            out[kStage * 24u + static_cast<uint32_t>(n) * 4u + b] =
                static_cast<uint8_t>(static_cast<uint32_t>(kinds[n]) >> (24 - 8 * b));
        }
    }
    return out;
}

class CLocateBattle : public battle_test::CBattleTest {
public:
    void Start() { SetUp(); }
    void Stop() { TearDown(); }
    void TestBody() override {}
    // Side 0's army 0; side 1's army 10 (two units: headquarters and fort 1), the player's army 11
    // (two units: headquarters and fort 1) and army 12 (one unit, placed by the battle).
    void Build()
    {
        m_Param = Record(1000, 1000, {0, 10, 11, 12});
        for (const int32_t army : {10, 11}) {
            const auto officer = static_cast<EPerson>(200 + army);
            Person(officer).Abilities(70, 60, 50, 40).Name("Kan", "U");
            ASSERT_TRUE(m_Param.psGetUnitSrc(army, 1)->bCreate(officer, static_cast<EHeika>(army % 3), 2500, 0));
            *m_Param.pnGetLocateCode(army, 0) = 1;
            *m_Param.pnGetLocateCode(army, 1) = 3;
        }
        CreateScene(m_Param, 0, 11);
        m_Units.SetSeenMask(0, ~0u);
        m_Units.SetSeenMask(1, ~0u);
    }
    CBtlSceneManager::SInitParam& Param() { return m_Param; }
    CBtlSceneManager& Scene() { return m_Scene; }
    battle_test::CTestHeap& Heap() { return m_Main; }

private:
    CBtlSceneManager::SInitParam m_Param;
};

class UnitLocateGl : public battle_ui_gl::CBattleUiGl<CLocateBattle, kGroups> {
protected:
    std::vector<content_builder::SContentResource> MoreResources() override
    {
        std::vector<content_builder::SContentResource> out = {
            {btl_map_stage_ids::uiMidmapFileID(kStage), OverviewPicture()},
            {673, FortKinds()},
            {static_cast<uint32_t>(LOCATE::GetArrDataFileID(kStage)),
             content_builder::BuildArrDataFile(content_builder::ArrObject({19, 20, 21, 21}, CNPOINT(9, 9), 1))}};
        for (const content_builder::SContentResource& r : content_builder::SampleCampaignMapResources()) {
            if (r.uiId == kDefaultG1TGroups[kPlateGroup].uiArchiveId) {
                out.push_back(r);
            }
        }
        for (const content_builder::SContentResource& window : content_builder::SampleBattleWindowGroupResources()) {
            out.push_back(window);
        }
        return out;
    }
    void SetUp() override
    {
        CBattleUiGl::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        for (const int32_t group : {135, 279}) {
            pGetPartsMgr()->Load(static_cast<EG1T>(group), -1, nullptr);
        }
    }
    void TearDown() override
    {
        for (const int32_t group : {279, 135}) {
            pGetPartsMgr()->UnLoad(static_cast<EG1T>(group), -1, nullptr);
        }
        CBattleUiGl::TearDown();
    }
    void Open(LOCATE& scene, int32_t mode, int32_t attacker)
    {
        SQuorDialogParam dialog;
        dialog.pAllocator = m_Battle.Heap().pGet();
        dialog.uiPriority = mode == LOCATE::kModeLocate ? 0x20000u : 0x58000u;
        dialog.rgRequest = rgGetUnitLocateSceneManagerRegion();
        dialog.eCaption = static_cast<E_DLGCAPTION>(mode == LOCATE::kModeLocate ? 62 : 71);
        scene.Initialize(dialog);
        scene.SetStateParam(mode, static_cast<int32_t>(kStage), attacker, mode == LOCATE::kModeLocate ? 1 : 0);
        if (mode == LOCATE::kModeLocate) {
            scene.SetBtlParam(m_Battle.Param());
        }
        scene.Open();
    }
    // Whether the campaign preview's officer i is fixed (its marker shown): the formation's second and
    // the other side's officer.
    static bool isFixedInPreview(int32_t i) { return i == 1 || i == 10; }
    // The campaign preview of mission map 9: officers 100, 110, 120 and 130 in the formation's first
    // four places, 210 on the other side.
    void OpenCampaignPreview(LOCATE& scene)
    {
        EPerson officers[12];
        int32_t flags[12] = {};
        for (int32_t i = 0; i < 12; ++i) {
            officers[i] = static_cast<EPerson>(i < 4 ? 100 + i * 10 : (i == 10 ? 210 : -1));
            flags[i] = isFixedInPreview(i) ? 1 : 0;
        }
        scene.SetCampaignData(9, officers, flags);
        Open(scene, LOCATE::kModePreview, 0);
    }
    // The frame after the scene's glides have ended.
    plat::SGx2Frame Settled(LOCATE& scene)
    {
        for (int32_t i = 0; i < 40; ++i) {
            scene.Update(1.0f / 60.0f);
            Frame();
        }
        return Frame();
    }

};

// The deployment: army 10 (not the player's) and the player's army 11 at the headquarters and at fort
// 1, army 12 in the ninth panel; the headquarters focused with the unit list open on the player's unit
// at the fort.
TEST_F(UnitLocateGl, TheDeploymentWithTheListOpen)
{
    m_Battle.Build();
    ASSERT_FALSE(HasFatalFailure());
    LOCATE scene;
    Open(scene, LOCATE::kModeLocate, 0);
    scene.on_rr_up(nullptr);
    ASSERT_TRUE(scene.isListOpen());
    EXPECT_NE(scene.pcGetImageList()->dwGetFlag() & CView::kFlagVisible, 0u);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_BAR_GOLDEN_DIR, "deployment_list_open", Settled(scene)));
    scene.Close();
}

// The battle-field preview as the attacker sees it: the map, its places and the legend, no officers.
TEST_F(UnitLocateGl, TheFieldPreview)
{
    m_Battle.Build();
    ASSERT_FALSE(HasFatalFailure());
    LOCATE scene;
    Open(scene, LOCATE::kModePreview, 1);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_BAR_GOLDEN_DIR, "field_preview", Settled(scene)));
    scene.Close();
}

// The campaign preview of mission map 9: the formation's officers at the mission's places and the
// adviser's column.
TEST_F(UnitLocateGl, TheCampaignPreview)
{
    m_Battle.Build();
    ASSERT_FALSE(HasFatalFailure());
    LOCATE scene;
    OpenCampaignPreview(scene);
    ASSERT_NE(scene.pcGetCampaignView(0), nullptr);
    EXPECT_TRUE(scene.pcGetCampaignView(1)->pcGetMarker()->isVisible());
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_BAR_GOLDEN_DIR, "campaign_preview", Settled(scene)));
    scene.Close();
}

// The campaign preview over the player's UI parts: every officer's face stands in a gold frame, and a
// fixed officer's (flag set) carries the padlock at its frame's lower right; the others none.
class UnitLocatePlayerGl : public UnitLocateGl {
protected:
    UnitLocatePlayerGl() { m_eLook = content_builder::EPartLook::PLAYER; }
};

TEST_F(UnitLocatePlayerGl, TheCampaignPreviewFramesEachOfficerAndLocksTheFixedOnes)
{
    m_Battle.Build();
    ASSERT_FALSE(HasFatalFailure());
    LOCATE scene;
    OpenCampaignPreview(scene);
    const plat::SGx2Frame frame = Settled(scene);
    const auto gold = [](const uint8_t* p) { return p[0] > 180 && p[1] > 140 && p[2] < 170; };
    for (int32_t i = 0; i < 4; ++i) {
        SCOPED_TRACE("officer " + std::to_string(i));
        const CCampaignLocatePersonView* view = scene.pcGetCampaignView(i);
        ASSERT_NE(view, nullptr);
        const CNPOINT at = view->ptGetAreaPosAbs();
        ASSERT_TRUE(at.x >= 0 && at.y >= 0 && at.x + 40 <= 1280 && at.y + 40 <= 720);
        const auto x = static_cast<uint32_t>(at.x);
        const auto y = static_cast<uint32_t>(at.y);
        // The band's left and top sides beside the face, which the face never covers.
        EXPECT_GE(picture_golden::nPixelsWhere(frame, x + 1, y + 8, 2, 24, gold), 40);
        EXPECT_GE(picture_golden::nPixelsWhere(frame, x + 8, y + 1, 16, 2, gold), 28);
        // The lock's body over the face's lower right corner (the marker's 20 x 20 at 23, 23), inside
        // the band.
        const int32_t lock = picture_golden::nPixelsWhere(frame, x + 26, y + 32, 10, 4, gold);
        if (isFixedInPreview(i)) {
            EXPECT_GE(lock, 20);
        } else {
            EXPECT_LT(lock, 5);
        }
    }
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_BAR_GOLDEN_DIR, "campaign_preview_player", frame));
    scene.Close();
}

// The deployment with the synthetic font in the content, read again by the display's font manager.
class UnitLocateTextGl : public UnitLocateGl {
protected:
    void SetUp() override
    {
        UnitLocateGl::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        char content[512];
        ASSERT_TRUE(plat::bFsGetVolumeRoot(plat::FS_VOLUME_CONTENT, content, sizeof(content)));
        for (const content_builder::SContentFile& file : font_content_fixture::SyntheticFontFiles()) {
            fstest::WriteHostFile(std::filesystem::path(content) / file.strName, file.data.data(), file.data.size());
        }
        CFontMgr* fonts = CFontMgr::pGetInstance();
        ASSERT_NE(fonts, nullptr);
        fonts->Terminate();
        ASSERT_TRUE(fonts->bInitialize());
        CreateTextAreaSurface(m_Surfaces.pGet());
        m_bText = true;
    }
    void TearDown() override
    {
        if (m_bText) {
            DestroyTextAreaSurface();
        }
        UnitLocateGl::TearDown();
    }

private:
    bool m_bText = false;
};

// A panel row writes its officer's name: the line, two pixels down in the name's sprite, shows on the
// screen (cleared, the name's place on the frame changes).
TEST_F(UnitLocateTextGl, EachPanelRowShowsItsOfficersName)
{
    m_Battle.Build();
    ASSERT_FALSE(HasFatalFailure());
    LOCATE scene;
    Open(scene, LOCATE::kModeLocate, 0);
    // Entry 1 is army 10's second unit, led by officer 210.
    ASSERT_LT(1, scene.nGetPersonCount());
    const CLocatePersonView* view = scene.pcGetPersonView(1);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->pcGetName(), nullptr);
    const plat::SGx2Frame named = Settled(scene);
    const CNPOINT at = view->ptGetAreaPosAbs();
    const CREGION place(at.x + CLocatePersonView::kName.x, at.y + CLocatePersonView::kName.y, CLocatePersonView::kName.width,
                        CLocatePersonView::kName.height);
    view->pcGetName()->pGetOwnSurface()->DrawFillClear(0);
    const plat::SGx2Frame cleared = Settled(scene);
    ASSERT_EQ(named.Pixels.size(), cleared.Pixels.size());
    int32_t changed = 0;
    for (int32_t y = place.y; y < place.y + place.height; ++y) {
        for (int32_t x = place.x; x < place.x + place.width; ++x) {
            const size_t p = (static_cast<size_t>(y) * named.uiWidth + static_cast<size_t>(x)) * 4;
            changed += named.Pixels[p] != cleared.Pixels[p] || named.Pixels[p + 1] != cleared.Pixels[p + 1] ||
                               named.Pixels[p + 2] != cleared.Pixels[p + 2]
                           ? 1
                           : 0;
        }
    }
    EXPECT_GT(changed, 20);
    scene.Close();
}

}  // namespace unit_locate_gl_test
