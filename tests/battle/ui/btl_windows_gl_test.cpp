// The battle's windows on the gl backend, their pictures id-coded (each part's colour names it) at
// sizes a person can make out: the battle screen with the player's command bar, the mini-map window,
// the overall-information window and the unit focus window of an enemy unit; the function menu; the
// delegation dialog of the player's first army. Each against its golden.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/ui/btl_battle_menus.h"
#include "battle/ui/btl_unit_focus_window.h"
#include "content_builder/id_coded_parts.h"
#include "content_builder/sample_portraits.h"
#include "content_builder/sample_widget_pictures.h"
#include "core/fs/input_stream.h"
#include "core/resource/archives_mgr.h"
#include "platform/fs/fs_client.h"
#include "platform/gx2/gl/display_gl_fixture.h"
#include "support/test_heap.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_frame_buffer.h"
#include "ui/widgets/sprite_number_manager.h"

#include "battle/battle_fixture.h"
#include "battle/parts_support.h"

namespace btl_windows_gl_test {

// The groups the shown battle loads, the resident group of the arms pictures and the general-purpose
// buttons.
constexpr int32_t kGroups[] = {135, 286, 261, 78, 59, 46, 37, 38, 279, 6};

// A part of each group the windows show that the sample content does not hold; the groups are made
// id-coded in memory.
constexpr int32_t kWindowParts[] = {715,  1195, 616,  2658, 5662, 5658, 2535, 5055, 2508, 2479, 2681, 2701, 2810,
                                    2919, 2937, 5040, 4620, 4629, 2451, 2394, 2325, 2482, 1582, 577,
                                    555,  667,  676,  685,  787,  3044};

// The windows' pictures at their sizes: frame pieces 8 x 8, labels, status icons, skills, tactic name
// and description, mode and arms, the overall window's strip and gauges, the mini-map's dots, the
// dialog's row plates, heading plate, cursor frame and background.
content_builder::SIdCodedPartSize PartSize(int32_t part)
{
    static const std::map<int32_t, content_builder::SIdCodedPartSize> kSizes = {
        {2658, {28, 16}}, {2659, {28, 16}}, {2660, {28, 16}}, {2661, {28, 16}}, {2662, {28, 16}},
        {2663, {28, 16}}, {5662, {28, 16}}, {5659, {28, 16}}, {2664, {56, 16}}, {2665, {32, 16}},
        {5658, {28, 16}}, {5661, {28, 16}}, {2535, {20, 16}}, {2545, {20, 16}}, {2549, {20, 16}},
        {2551, {20, 16}}, {2547, {20, 16}}, {5055, {20, 16}}, {2508, {20, 16}}, {2479, {20, 16}},
        {2538, {20, 16}}, {2937, {28, 16}}, {2938, {28, 16}}, {2939, {28, 16}}, {2940, {28, 16}},
        {4629, {16, 112}}, {4630, {16, 112}}, {4631, {16, 112}}, {2451, {8, 12}}, {2453, {8, 12}},
        {2394, {40, 24}}, {2393, {40, 24}}, {2395, {40, 24}}, {2325, {12, 12}}, {2326, {6, 6}},
        {555, {40, 36}},  {556, {20, 36}},  {557, {30, 36}},  {558, {20, 36}},  {559, {20, 36}},
        {685, {12, 30}},  {686, {8, 30}},   {687, {12, 30}},  {787, {12, 36}},  {788, {8, 36}},
        {789, {12, 36}},  {3044, {16, 16}},
    };
    const auto found = kSizes.find(part);
    if (found != kSizes.end()) {
        return found->second;
    }
    if (part >= 2681 && part <= 2700) {
        return {36, 16};
    }
    if (part >= 2701 && part < 2810) {
        return {76, 16};
    }
    if (part >= 2810 && part < 2919) {
        return {168, 32};
    }
    if (part >= 2919 && part < 2937) {
        return {42, 16};
    }
    return {8, 8};
}

// The battle of the pictures, set up and torn down by the picture fixture around its display.
class CWindowsBattle : public battle_test::CBattleTest {
public:
    void Start() { SetUp(); }
    void Stop() { TearDown(); }
    void TestBody() override {}
    // Side 0's army 0 with three units, the player's; side 1's army 10 with one; every unit seen.
    void Build()
    {
        m_Param = Record(1000, 1000, {0, 10});
        for (int32_t k = 1; k < 3; ++k) {
            ASSERT_TRUE(m_Param.psGetUnitSrc(0, k)->bCreate(static_cast<EPerson>(100), static_cast<EHeika>(k % 3),
                                                            1000 + 100 * k, 0));
        }
        CreateScene(m_Param, 0, 0);
        m_Units.SetSeenMask(0, ~0u);
        m_Units.SetSeenMask(1, ~0u);
        m_Scene.SetSideMasks(1, 1);
    }
    CBtlSceneManager& Scene() { return m_Scene; }
    CUnitFormation& Unit(int32_t slot) { return *m_Units.pcGetUnit(slot); }

private:
    CBtlSceneManager::SInitParam m_Param;
};

class BtlWindowsGl : public display_gl_fixture::CDisplayShaderGl {
protected:
    std::vector<content_builder::SContentResource> ExtraResources() override
    {
        std::vector<content_builder::SContentResource> resources = battle_test::SampleGroupResources(kGroups);
        for (const auto* more : {&content_builder::SampleWidgetResources(), &content_builder::SamplePortraitResources()}) {
            resources.insert(resources.end(), more->begin(), more->end());
        }
        return resources;
    }
    void SetUp() override
    {
        m_Battle.Start();
        CDisplayShaderGl::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(InitArchivesMgr(m_Archives.pGet()));
        ASSERT_TRUE(InitPartsMgr(m_Surfaces.pGet()));
        m_pSavedNumbers = g_pSpriteNumberManager;
        g_pSpriteNumberManager = &m_Numbers;
        ASSERT_TRUE(m_Numbers.bInitialize(m_Surfaces.pGet()));
        char content[512];
        ASSERT_TRUE(plat::bFsGetVolumeRoot(plat::FS_VOLUME_CONTENT, content, sizeof(content)));
        const content_builder::Bytes kao = content_builder::BuildKaoFlagsFile();
        fstest::WriteHostFile(std::filesystem::path(content) / "KaoData" / "KAODATA.VQX",
                              std::string(kao.begin(), kao.end()));
        ASSERT_NE(InitQuorFrameBuffer(m_Surfaces.pGet()), nullptr);
        std::set<EG1T> made;
        for (const int32_t part : kWindowParts) {
            const EG1T group = pGetPartsMgr()->GetG1TID(static_cast<ESurfaceParts>(part));
            if (pGetPartsMgr()->nGetRefCount(group) != 0 || !made.insert(group).second) {
                continue;
            }
            const SG1TGroup& row = pGetPartsMgr()->GetGroup(group);
            std::vector<content_builder::SIdCodedPartSize> sizes;
            for (uint32_t p = row.uiFirstPart; p <= row.uiLastPart; ++p) {
                sizes.push_back(PartSize(static_cast<int32_t>(p)));
            }
            const content_builder::Bytes archive = content_builder::BuildIdCodedPartArchive(
                static_cast<int32_t>(row.uiFirstPart), sizes, content_builder::EIdCodedLayout::ROWS);
            ovra::CByteArrayInputStream stream;
            ASSERT_TRUE(stream.Open(archive.data(), 0, static_cast<uint32_t>(archive.size())));
            ASSERT_TRUE(pGetPartsMgr()->bLoadFromStream(group, &stream)) << part;
        }
    }
    void TearDown() override
    {
        CBtlIninMenu::rGetMenu().Destroy();
        m_Battle.Scene().Destroy();
        TermQuorFrameBuffer();
        m_Numbers.Terminate();
        g_pSpriteNumberManager = m_pSavedNumbers;
        TermPartsMgr();
        TermArchivesMgr();
        CDisplayShaderGl::TearDown();
        m_Battle.Stop();
    }

    CWindowsBattle m_Battle;
    CTestHeap m_Archives{16u << 20};
    CTestHeap m_Surfaces{64u << 20};
    CSpriteNumberManager m_Numbers;

private:
    CSpriteNumberManager* m_pSavedNumbers = nullptr;
};

// The battle screen at the start, its windows shown: the bar, the overall-information window, the
// mini-map window, and the focus window of the enemy's unit at (600, 200).
TEST_F(BtlWindowsGl, TheBattleScreensWindows)
{
    m_Battle.Build();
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

// The function menu over the battle: six buttons, the separator above the last.
TEST_F(BtlWindowsGl, TheFunctionMenu)
{
    m_Battle.Build();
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
    m_Battle.Build();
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

}  // namespace btl_windows_gl_test
