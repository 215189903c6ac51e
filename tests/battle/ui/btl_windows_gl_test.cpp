// The battle's windows on the gl backend, their pictures id-coded (each part's colour names it) at
// sizes a person can make out: the battle screen with the player's command bar, the mini-map window,
// the overall-information window and the unit focus window of an enemy unit; the function menu; the
// delegation dialog of the player's first army; the war council before the battle. Each against its
// golden.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "battle/ui/btl_battle_menus.h"
#include "battle/ui/btl_fort_info.h"
#include "battle/ui/btl_unit_focus_window.h"
#include "battle/ui/council_person_view.h"
#include "battle/ui/council_scene_manager.h"
#include "gamedata/game_data.h"
#include "gamedata/skill.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/net_user_hisaku.h"
#include "gfx/device/cafe_graphics_device.h"
#include "platform/gx2/gx2_call_log.h"
#include "shell/campaign_flag.h"
#include "shell/frame_pump.h"
#include "support/screen/meeting_areas.h"
#include "text/one_narration_view_manager.h"
#include "ui/framework/font_content_fixture.h"
#include "ui/framework/font_mgr.h"
#include "ui/framework/text_area.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_event.h"

#include "battle/ui/battle_windows_gl_fixture.h"

namespace btl_windows_gl_test {

// A part of each group the windows show that the sample content does not hold, or whose parts the
// test draws in sizes of its own; the groups are made id-coded in memory. The windows' own groups (the
// unit window's boxes, the fort panels' pieces, the mini-map frame, the overall-information background,
// the focus window's pictures, the window frame, the separator and the plates) are the sample's.
constexpr int32_t kWindowParts[] = {715,  616,  2535, 5055, 2508, 2479, 5040, 2451, 2394,
                                    2325, 2482, 569,  555,  676,  685,  787,  3044};

// The windows' pictures at their sizes: frame pieces 8 x 8, status icons, the overall window's gauges,
// the mini-map's dots, the dialog's row plates, heading plate, cursor frame and background; the lists'
// parts at the sample's sizes.
content_builder::SIdCodedPartSize PartSize(int32_t part)
{
    static const std::map<int32_t, content_builder::SIdCodedPartSize> kSizes = {
        {2535, {20, 16}}, {2545, {20, 16}}, {2549, {20, 16}}, {2551, {20, 16}}, {2547, {20, 16}},
        {5055, {20, 16}}, {2508, {20, 16}}, {2479, {20, 16}}, {2538, {20, 16}}, {2451, {8, 12}},
        {2453, {8, 12}},  {2394, {40, 24}}, {2393, {40, 24}}, {2395, {40, 24}}, {2325, {12, 12}},
        {2326, {6, 6}},   {555, {40, 36}},  {556, {20, 36}},  {557, {30, 36}},  {558, {20, 36}},
        {559, {20, 36}},  {685, {12, 30}},  {686, {8, 30}},   {687, {12, 30}},  {787, {12, 36}},
        {788, {8, 36}},   {789, {12, 36}},  {3044, {16, 16}},
    };
    const auto found = kSizes.find(part);
    if (found != kSizes.end()) {
        return found->second;
    }
    const content_builder::SIdCodedPartSize list = content_builder::ListPartSize(part);
    return list.uiWidth != 0 ? list : content_builder::SIdCodedPartSize{8, 8};
}

class BtlWindowsGl : public battle_windows_gl::CBattleWindowsGl {
protected:
    void SetUp() override
    {
        CBattleWindowsGl::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        for (const int32_t part : kWindowParts) {
            MakeIdCodedGroup(part, &PartSize);
            ASSERT_FALSE(HasFatalFailure());
        }
    }
};

// The battle screen at the start, its windows shown: the bar, the overall-information window, the
// mini-map window, and the focus window of the enemy's unit at (600, 200).
TEST_F(BtlWindowsGl, TheBattleScreensWindows)
{
    m_Battle.Build(3);
    ASSERT_FALSE(HasFatalFailure());
    CBtlSceneManager& scene = m_Battle.Scene();
    scene.SetVisibleAllUI(1);
    scene.rGetMoveWindowManager().SetFocusWindow(&scene.rGetCommandWindow(0));
    scene.rGetCommandWindow(0).Update(0u);
    scene.rGetTotalInfoWindow().Update();
    scene.rGetMiniMapWindow().Update();
    CNPOINT at(600, 200);
    scene.rGetUnitFocusWindow().Update(&m_Battle.Unit(16), at, 0);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_BAR_GOLDEN_DIR, "battle_windows", Frame()));
}

// Frames of the battle's windows made between the device's frames draw their parts in one pass of
// the device: the mini-map's (its background, headquarters, units and view frame) and the command
// bar's with its command gauge's flowing pattern (cleared, copied and lit). The GPU's input caches over
// all memory are invalidated once for each, not once for each part (each such invalidation has every
// texture compared with memory again at its next use). The parts still go to their surfaces one scene
// each.
TEST_F(BtlWindowsGl, TheWindowsFramesDrawTheirPartsInOnePassOfTheDevice)
{
    m_Battle.Build(3);
    ASSERT_FALSE(HasFatalFailure());
    CBtlSceneManager& scene = m_Battle.Scene();
    scene.SetVisibleAllUI(1);
    struct SCase {
        const char* pszFrame;
        std::function<void()> make;
        uint32_t uiPasses;
    };
    const SCase cases[] = {
        {"the mini-map's", [&] { scene.rGetMiniMapWindow().Update(); }, 1},
        {"the command bar's",
         [&] {
             scene.rGetCommandWindow(0).SetSaihaiSpeed(3);
             scene.rGetCommandWindow(0).Update(100u);
         },
         1},
    };
    for (const SCase& c : cases) {
        ASSERT_FALSE(ovra::CCafeGraphicsDevice::GetGraphicsDevice()->isRendering());
        plat::Gx2LogClear();
        c.make();
        uint32_t passes = 0;
        for (const plat::SGx2LogEntry& e : plat::Gx2LogEntries()) {
            passes += e.eOp == plat::GX2_OP_INVALIDATE && e.eKind == plat::GX2_LOG_EXECUTED && e.aullArg[1] == 0 &&
                              e.aullArg[2] == 0xFFFFFFFFu
                          ? 1u
                          : 0u;
        }
        EXPECT_EQ(passes, c.uiPasses) << c.pszFrame;
        EXPECT_GE(plat::uiGx2LogCount(plat::GX2_OP_DRAW, plat::GX2_LOG_EXECUTED), 2u) << c.pszFrame << " has several parts";
    }
}

// The unit focus window of the player's first unit over the player's UI parts: its captions, its
// tactic's name and description, its mode and arms lettered, and its battle-skill slots named (all
// grey: the unit holds none), not blank boxes.
class BtlWindowsPlayerGl : public BtlWindowsGl {
protected:
    BtlWindowsPlayerGl() { m_eLook = content_builder::EPartLook::PLAYER; }
};

TEST_F(BtlWindowsPlayerGl, TheUnitWindowIsLetteredForThePlayer)
{
    // The skill table's records 10 to 19 are the battle skills (the unit holds none).
    CSkillElement* skills = g_GameData.cGetSkillElement();
    skills->Bind();
    for (uint32_t n = 0; n < 20; ++n) {
        skills->pGetRecord(n)->Set<SSkillSaveData::kNumber>(static_cast<int32_t>(n));
    }
    m_Battle.Build(3, {1});
    ASSERT_FALSE(HasFatalFailure());
    CBtlSceneManager& scene = m_Battle.Scene();
    CNPOINT at(600, 200);
    scene.rGetUnitFocusWindow().Update(&m_Battle.Unit(0), at, 0);
    const plat::SGx2Frame window =
        picture_golden::CropAt(Frame(), static_cast<uint32_t>(at.x), static_cast<uint32_t>(at.y), 196, 218);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_BAR_GOLDEN_DIR, "unit_window_player", window));
}

// The same window of a unit that holds every battle skill, led by the one officer who holds the
// strategist's skill at its higher grade once the whole campaign is cleared: the ten slots lit, the
// strategist's (the ninth) on gold with its word and a sign more, where a plain plate stood.
TEST_F(BtlWindowsPlayerGl, TheStrategistsHigherGradeStandsInItsSlot)
{
    constexpr int32_t kHigherGradeOfficer = 1297;
    CSkillElement* skills = g_GameData.cGetSkillElement();
    skills->Bind();
    for (uint32_t n = 0; n < 20; ++n) {
        skills->pGetRecord(n)->Set<SSkillSaveData::kNumber>(static_cast<int32_t>(n));
    }
    realm_test::CPersonBuilder(g_GameData.cGetPersonElement()->pGetRecord(kHigherGradeOfficer))
        .Name("\x92\xa3", "\x8e\x9c");
    struct SCleared {
        SCleared() { SetCampaignAllCleared(true); }
        ~SCleared() { SetCampaignAllCleared(false); }
    } cleared;
    m_Battle.Build(3, {1}, [](CUnitSrc& first) {
        first.ePerson = static_cast<EPerson>(kHigherGradeOfficer);
        for (uint32_t& held : first.auiSkill) {
            held = 1;
        }
    });
    ASSERT_FALSE(HasFatalFailure());
    CNPOINT at(600, 200);
    m_Battle.Scene().rGetUnitFocusWindow().Update(&m_Battle.Unit(0), at, 0);
    const plat::SGx2Frame window =
        picture_golden::CropAt(Frame(), static_cast<uint32_t>(at.x), static_cast<uint32_t>(at.y), 196, 218);
    // The ninth slot (the second row's fourth, 36 x 16 from (116, 173)): mostly gold, dark letters on it.
    int32_t gold = 0;
    int32_t ink = 0;
    for (uint32_t y = 173; y < 173 + 16; ++y) {
        for (uint32_t x = 116; x < 116 + 36; ++x) {
            const uint8_t* p = &window.Pixels[(static_cast<size_t>(y) * window.uiWidth + x) * 4];
            gold += p[0] >= 170 && p[1] >= 120 && p[2] <= 110 ? 1 : 0;
            ink += p[0] <= 100 && p[1] <= 70 && p[2] <= 50 ? 1 : 0;
        }
    }
    EXPECT_GE(gold, 36 * 16 / 3);
    EXPECT_GE(ink, 20);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_BAR_GOLDEN_DIR, "unit_window_higher_grade_player", window));
}

// The focus window of the enemy's unit at (600, 200) as the player sees it, from the sample's own
// groups alone: the two rules between its boxes come from the balloon's group, which the window holds
// while it draws its backgrounds (the battle makes its balloon after its windows).
class BtlSampleWindowsPlayerGl : public battle_windows_gl::CBattleWindowsGl {
protected:
    BtlSampleWindowsPlayerGl() { m_eLook = content_builder::EPartLook::PLAYER; }
};

TEST_F(BtlSampleWindowsPlayerGl, TheUnitFocusWindowAsThePlayerSeesIt)
{
    m_Battle.Build(3);
    ASSERT_FALSE(HasFatalFailure());
    CNPOINT at(600, 200);
    m_Battle.Scene().rGetUnitFocusWindow().Update(&m_Battle.Unit(16), at, 0);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_BAR_GOLDEN_DIR, "unit_focus_window_player", Frame()));
}

// The battle's movable windows as the player sees them, with the one-line narration bar across the
// foot of the screen, which is drawn over everything: no window's picture lies under the bar. The
// player's bar shows its background 19 rows down from its place (523), and that picture, 150 rows high,
// ran 22 rows under the bar, whose key guide then stood over the bar's rim and gauge plate.
class BtlSampleWindowsAndBarPlayerGl : public BtlSampleWindowsPlayerGl {
protected:
    std::vector<content_builder::SContentResource> MoreResources() override
    {
        static constexpr int32_t kNarrationBarGroup[] = {240};
        std::vector<content_builder::SContentResource> resources = BtlSampleWindowsPlayerGl::MoreResources();
        for (content_builder::SContentResource& r : battle_test::SampleGroupResources(kNarrationBarGroup, m_eLook)) {
            resources.push_back(std::move(r));
        }
        return resources;
    }
};

TEST_F(BtlSampleWindowsAndBarPlayerGl, TheBattlesWindowsStandClearOfTheNarrationBar)
{
    m_Battle.Build(3);
    ASSERT_FALSE(HasFatalFailure());
    CBtlSceneManager& scene = m_Battle.Scene();
    scene.SetVisibleAllUI(1);
    COneNarrationViewManager bar;
    ASSERT_TRUE(bar.Create(m_Surfaces.pGet()));
    bar.SetKeyGuide("A: Select  B: Cancel");
    std::vector<meeting_areas::SNamedArea> areas = {{"the narration bar", COneNarrationViewManager::kRegion}};
    const std::pair<const char*, const CBtlMoveWindow*> windows[] = {
        {"the player's bar", &scene.rGetCommandWindow(0)},
        {"the other bar", &scene.rGetCommandWindow(1)},
        {"the overall information", &scene.rGetTotalInfoWindow()},
        {"the mini-map", &scene.rGetMiniMapWindow()},
    };
    for (const auto& [name, window] : windows) {
        if (const CQuorSprite* picture = window->pcGetBaseSprite(); picture != nullptr) {
            const CNPOINT at = picture->ptGetAreaPosAbs();
            areas.push_back({name, CREGION(at.x, at.y, picture->rcGetArea().width, picture->rcGetArea().height)});
        }
    }
    ASSERT_EQ(areas.size(), 1u + std::size(windows));
    EXPECT_EQ(meeting_areas::MeetingPairs(areas), std::vector<std::string>{});
    const plat::SGx2Frame frame = Frame();
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_BAR_GOLDEN_DIR, "battle_foot_player",
                                              picture_golden::CropAt(frame, 0, 440, 1280, 280)));
    bar.Destroy();
}

// The overall-information window as the player sees it: its background's three pieces, stretched
// across the window, make one panel in a whole gold rim (the second row in from each side gold all
// along it), not three plain fills.
TEST_F(BtlSampleWindowsAndBarPlayerGl, TheOverallInformationWindowIsOneRimmedPanel)
{
    m_Battle.Build(3);
    ASSERT_FALSE(HasFatalFailure());
    CBtlSceneManager& scene = m_Battle.Scene();
    scene.SetVisibleAllUI(1);
    const CQuorSprite* picture = scene.rGetTotalInfoWindow().pcGetBaseSprite();
    ASSERT_NE(picture, nullptr);
    const CNPOINT at = picture->ptGetAreaPosAbs();
    const int32_t w = picture->rcGetArea().width;
    const int32_t h = picture->rcGetArea().height;
    ASSERT_GT(w, 100);
    ASSERT_GT(h, 50);
    const plat::SGx2Frame frame = Frame();
    auto gold = [&frame, &at](int32_t x, int32_t y) {
        const uint8_t* p = picture_golden::pcPixel(frame, static_cast<uint32_t>(at.x + x), static_cast<uint32_t>(at.y + y));
        return p[0] >= 170 && p[1] >= 130 && p[2] <= 130;
    };
    int32_t across = 0;
    for (int32_t x = 3; x < w - 3; ++x) {
        across += gold(x, 1) && gold(x, h - 2) ? 1 : 0;
    }
    int32_t down = 0;
    for (int32_t y = 3; y < h - 3; ++y) {
        down += gold(1, y) && gold(w - 2, y) ? 1 : 0;
    }
    EXPECT_GE(across, (w - 6) * 95 / 100) << "the top and bottom rims";
    EXPECT_GE(down, (h - 6) * 95 / 100) << "the left and right rims";
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_BAR_GOLDEN_DIR, "overall_information_player",
                                              picture_golden::CropAt(frame, static_cast<uint32_t>(at.x),
                                                                     static_cast<uint32_t>(at.y), static_cast<uint32_t>(w),
                                                                     static_cast<uint32_t>(h))));
}

// The function menu over the battle: six buttons, the separator above the last.
TEST_F(BtlWindowsGl, TheFunctionMenu)
{
    m_Battle.Build(3);
    ASSERT_FALSE(HasFatalFailure());
    CBtlKinouWin menu;
    SBtlKinouWinParam param;
    param.pAllocator = m_Surfaces.pGet();
    menu.Initialize(param);
    menu.Open();
    for (int32_t i = 0; i < CBtlKinouWin::BUTTON_NUM; ++i) {
        EXPECT_NE(menu.pcGetButton(i), nullptr) << i;
    }
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_BAR_GOLDEN_DIR, "function_menu", Frame()));
    menu.Close();
}

// The delegation dialog of the player's first army: the main army's caption and four rows, tactic
// invocation automatic and the rest manual.
TEST_F(BtlWindowsGl, TheDelegationDialog)
{
    m_Battle.Build(3);
    ASSERT_FALSE(HasFatalFailure());
    CBtlSceneManager& scene = m_Battle.Scene();
    scene.rGetCommandWindow(0).SetCurrentGunzei(0);
    for (int32_t kind = 0; kind < CBtlSceneManager::kIninKindNum; ++kind) {
        scene.SetIninFlag(0, kind, kind == 1 ? 0 : 1);
    }
    scene.DoTrustDialog();
    ASSERT_EQ(CBtlIninMenu::rGetMenu().isOpen(), 1);
    // A second of frames: the dialog has faded in.
    for (int32_t i = 0; i < 60; ++i) {
        CBtlIninMenu::rGetMenu().Update();
        Frame();
    }
    ASSERT_EQ(CBtlIninMenu::rGetMenu().isOpen(), 1);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_BAR_GOLDEN_DIR, "delegation_dialog", Frame()));
    CBtlIninMenu::rGetMenu().Destroy();
}

// The fort and headquarters panels over the sample content's own pictures (its group of the panels'
// pieces and the dialog frame): a fort in the player's colour with all seven effects and the special
// mark, a neutral fort with none, the three strengthening camps, the player's headquarters with its
// three icons and its reserve of 1,234 and 56 wounded, the enemy's headquarters, and the player's
// headquarters in the panel's second form (the battle's mini-map window, in its frame, at the lower
// right).
class BtlFortPanelsGl : public battle_windows_gl::CBattleWindowsGl {
protected:
    struct SFort {
        int32_t nColour;
        int32_t nKind;
        uint32_t uiMask;
        CNPOINT ptAt;
    };
    static constexpr SFort kaForts[] = {{1, 0, 0x7Fu | CFortInfo::kMaskSpecial, {40, 40}}, {0, 2, 0, {320, 40}},
                                        {1, 6, 0, {40, 180}}, {0, 7, 0, {300, 180}}, {1, 8, 0, {560, 180}}};

    // The panels shown; the frame they make.
    plat::SGx2Frame PanelsFrame()
    {
        m_Battle.Build(1);
        EXPECT_FALSE(HasFatalFailure());
        CBtlSceneManager& scene = m_Battle.Scene();
        scene.SetYobihei(1234, 0);
        scene.IncreaseHeadQuartersDamagedHeiryoku(56, 0);
        struct SHeadQuarters {
            int32_t nSide;
            int32_t nColour;
            int32_t nVariant;
            CNPOINT ptAt;
        };
        const SHeadQuarters headQuarters[] = {{0, 1, 0, {40, 300}}, {1, 0, 0, {320, 300}}, {0, 1, 1, {600, 300}}};
        CFortInfo fortPanels[std::size(kaForts)];
        CHeadQurterInfo headPanels[std::size(headQuarters)];
        for (size_t i = 0; i < std::size(kaForts); ++i) {
            const SFort& f = kaForts[i];
            EXPECT_TRUE(fortPanels[i].bCreate(1400, m_Surfaces.pGet(), f.nColour,
                                              static_cast<E_JINKYOUKA_TYPE>(f.nKind), f.uiMask))
                << i;
            fortPanels[i].SetAreaPos(f.ptAt);
            fortPanels[i].SetVisible(1);
        }
        for (size_t i = 0; i < std::size(headQuarters); ++i) {
            const SHeadQuarters& h = headQuarters[i];
            EXPECT_TRUE(headPanels[i].bCreate(1400, m_Surfaces.pGet(), h.nSide, h.nColour, 0x7000u, h.nVariant)) << i;
            headPanels[i].SetAreaPos(h.ptAt);
            headPanels[i].SetVisible(1);
        }
        EXPECT_EQ(headPanels[0].nGetReserveShown(), 1234);
        EXPECT_EQ(headPanels[0].nGetWoundedShown(), 56);
        const plat::SGx2Frame frame = Frame();
        for (CFortInfo& panel : fortPanels) {
            panel.Destroy();
        }
        for (CHeadQurterInfo& panel : headPanels) {
            panel.Destroy();
        }
        return frame;
    }
};

TEST_F(BtlFortPanelsGl, TheFortAndHeadquartersPanels)
{
    const plat::SGx2Frame frame = PanelsFrame();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_BAR_GOLDEN_DIR, "fort_panels", frame));
}

// The same panels as the player sees them: each of the seven effect icons of the fort that gives them
// all is lettered light with what it gives, the fort that gives none shows them greyed (no letter as
// light as a given one's, nor its bevel), the special fort's mark is lettered dark on gold, and each
// camp's panel is titled beside its sign.
class BtlFortPanelsPlayerGl : public BtlFortPanelsGl {
protected:
    BtlFortPanelsPlayerGl() { m_eLook = content_builder::EPartLook::PLAYER; }
};

TEST_F(BtlFortPanelsPlayerGl, TheFortsEffectsAndTheCampsAreNamed)
{
    const plat::SGx2Frame frame = PanelsFrame();
    ASSERT_FALSE(HasFatalFailure());
    // The pixels of a place of the frame whose channels all reach at least (light) or stay at most
    // (dark) a level.
    auto count = [&frame](int32_t x0, int32_t y0, int32_t w, int32_t h, bool light, uint8_t level) {
        return picture_golden::nPixelsWhere(frame, static_cast<uint32_t>(x0), static_cast<uint32_t>(y0),
                                            static_cast<uint32_t>(w), static_cast<uint32_t>(h),
                                            [light, level](const uint8_t* p) {
                                                return light ? std::min({p[0], p[1], p[2]}) >= level
                                                             : std::max({p[0], p[1], p[2]}) <= level;
                                            });
    };
    for (int32_t i = 0; i < 7; ++i) {
        SCOPED_TRACE("effect " + std::to_string(i));
        const int32_t x = 8 + 20 * (i % 3);
        const int32_t y = 32 + 20 * (i / 3);
        EXPECT_GE(count(kaForts[0].ptAt.x + x, kaForts[0].ptAt.y + y, 20, 20, true, 170), 3) << "given";
        EXPECT_EQ(count(kaForts[1].ptAt.x + x, kaForts[1].ptAt.y + y, 20, 20, true, 170), 0) << "not given";
    }
    // The mark's dark letters on its gold face, inside its outline.
    EXPECT_GE(count(kaForts[0].ptAt.x + 146, kaForts[0].ptAt.y + 12, 10, 10, false, 120), 6) << "the special mark";
    for (const SFort& camp : {kaForts[2], kaForts[3], kaForts[4]}) {
        SCOPED_TRACE("camp of kind " + std::to_string(camp.nKind));
        EXPECT_GE(count(camp.ptAt.x + 36, camp.ptAt.y + 6, 164, 22, true, 200), 20) << "the title";
    }
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_BAR_GOLDEN_DIR, "fort_panels_player", frame));
}

// The parts of the council's groups the sample does not hold: officer frames, the face buttons' mask,
// plate, marker, the empty strategist picture and the panel and parameter-row plates.
constexpr int32_t kCouncilParts[] = {583, 592, 2359, 5053, 5100, 5038};

// The council's pictures with their texts: the synthetic font in the content, read again by the
// display's font manager, and the text surfaces.
class CouncilGl : public BtlWindowsGl {
protected:
    void SetUp() override
    {
        BtlWindowsGl::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        for (const int32_t part : kCouncilParts) {
            MakeIdCodedGroup(part, &PartSize);
            ASSERT_FALSE(HasFatalFailure());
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
        BtlWindowsGl::TearDown();
    }

private:
    bool m_bText = false;
};

// The war council of the player attacking with three units against one: both sides' army names and
// troops, the player's officers on the left and the enemy's on the right with their faces (the first
// one focused), the strategists' pictures (neither side has one) and the stage's mini-map in its frame.
TEST_F(CouncilGl, TheCouncilShowsBothSidesAndTheMiniMap)
{
    m_Battle.Build(3);
    ASSERT_FALSE(HasFatalFailure());
    CBtlSceneManager& scene = m_Battle.Scene();
    CBtlSceneManager::SetPlayerSide(0);
    // The skill catalogue holds skill 19, as a scenario's does: the strategists' views are made.
    g_GameData.cGetSkillElement()->Bind();
    CCouncilSceneManager council;
    SQuorDialogParam dialog = CCouncilSceneManager::DialogParam(m_Surfaces.pGet());
    council.Initialize(dialog);
    council.SetBtlParam(scene.pcGetInitParam());
    council.Open();
    int32_t shown[2] = {};
    for (int32_t left = 0; left < 2; ++left) {
        for (int32_t k = 0; k < CCouncilSceneManager::kPersonViewNum; ++k) {
            const CCouncilPersonView* view = council.pcGetPersonView(left, k);
            shown[left] += view != nullptr && view->isVisible() ? 1 : 0;
        }
    }
    EXPECT_EQ(shown[1], 3);
    EXPECT_EQ(shown[0], 1);
    // The focus starts on the player's first officer.
    EXPECT_EQ(g_WindowSystem.pGetFocusView(), council.pcGetPersonView(1, 0));
    ASSERT_NE(council.pcGetStrategistView(0), nullptr);
    EXPECT_TRUE(council.pcGetStrategistView(0)->isEmptyPicture());
    for (int32_t i = 0; i < 60; ++i) {
        Frame();
    }
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_BAR_GOLDEN_DIR, "council", Frame()));
    council.Close();
}

// The frames of a modal run over the council: each frame drawn; the 60th kept and the run's wait
// ended as cancelled.
struct SListFrames {
    int32_t nFrames = 0;
    plat::SGx2Frame kept = {};
    bool bKept = false;
};
void ListFrame(void* context)
{
    SListFrames& frames = *static_cast<SListFrames*>(context);
    plat::SteppedClockAdvance(OSMillisecondsToTicks(16));
    g_WindowSystem.ManagedUpdateOffScreen();
    if (++frames.nFrames == 60) {
        frames.bKept = plat::bGx2PresentedFrame(1, &frames.kept);
        CInpEvent::s_bCancel = 1;
    }
}

// The plan list open over an online council against the computer: the player's online plans (15, 31,
// 12) listed; cancelled, the chosen plan stays as it was (none: the force holds no plan).
TEST_F(CouncilGl, ThePlanListOpenOverTheCouncil)
{
    m_Battle.Build(3);
    ASSERT_FALSE(HasFatalFailure());
    CBtlSceneManager& scene = m_Battle.Scene();
    CBtlSceneManager::SetPlayerSide(0);
    scene.SetOnlineType(3);
    for (const int32_t h : {12, 15, 31}) {
        SHisakuSaveData* r = g_GameData.cGetHisakuElement()->pGetRecord(static_cast<uint32_t>(h));
        r->Set<SHisakuSaveData::kNumber>(h);
        r->aby[SHisakuSaveData::kName.uiOffset] = 0x41;
        r->Set<SHisakuSaveData::kType>(HISAKU_TYPE_BATTLE);
    }
    SNetUserSecretPlan records[3] = {};
    records[0].Set<SNetUserSecretPlan::kHisaku>(15);
    records[1].Set<SNetUserSecretPlan::kHisaku>(31);
    records[2].Set<SNetUserSecretPlan::kHisaku>(12);
    g_GameData.cGetNetUserHisakuElement()->Initialize();
    g_GameData.cGetNetUserHisakuElement()->LoadFromMemory(records, 3, -1);
    CCouncilSceneManager council;
    SQuorDialogParam dialog = CCouncilSceneManager::DialogParam(m_Surfaces.pGet());
    council.Initialize(dialog);
    council.SetBtlParam(scene.pcGetInitParam());
    council.Open();
    EXPECT_EQ(council.eGetHisaku(), -1);  // the force holds no plan
    for (int32_t i = 0; i < 30; ++i) {
        Frame();
    }
    // The plan list's own groups: its frame round the name column and the separator under each line.
    for (const int32_t part : {546, 607}) {
        MakeIdCodedGroup(part, &PartSize);
        ASSERT_FALSE(HasFatalFailure());
    }
    SListFrames frames;
    SetRenderSceneHook(&ListFrame, &frames);
    council.on_rl_up(nullptr);
    SetRenderSceneHook(nullptr, nullptr);
    ASSERT_TRUE(frames.bKept);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_BAR_GOLDEN_DIR, "council_plan_list", frames.kept));
    EXPECT_EQ(council.eGetHisaku(), -1);
    council.Close();
    scene.SetOnlineType(0);
    g_GameData.cGetNetUserHisakuElement()->Initialize();
}

}  // namespace btl_windows_gl_test
