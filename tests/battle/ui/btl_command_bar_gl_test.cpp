// The player's command bar on the gl backend over the sample content's battle pictures: a battle
// whose player commands one army of six units, the bar as the scene sets it up (its UI-part groups
// loaded from their archives, the digit sheets for the troops, the portrait cache), pictured at the
// start against its golden.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/ui/btl_command_window.h"
#include "content_builder/sample_portraits.h"
#include "content_builder/sample_widget_pictures.h"
#include "core/resource/archives_mgr.h"
#include "platform/gx2/gl/display_gl_fixture.h"
#include "support/test_heap.h"
#include "platform/fs/fs_client.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_frame_buffer.h"
#include "ui/widgets/sprite_number_manager.h"

#include "battle/battle_fixture.h"
#include "battle/parts_support.h"

namespace btl_command_bar_gl_test {

// The groups the shown battle loads, and the resident group of the arms pictures.
constexpr int32_t kGroups[] = {135, 286, 261, 78, 59, 46, 37, 38, 279};

// The battle of the bar's tests, set up and torn down by the picture fixture around its display.
class CBarBattle : public battle_test::CBattleTest {
public:
    void Start() { SetUp(); }
    void Stop() { TearDown(); }
    void TestBody() override {}
    // Side 0's army 0 with six units, the player's; side 1's army 10 with one; every unit seen.
    void Build()
    {
        m_Param = Record(1000, 1000, {0, 10});
        for (int32_t k = 1; k < 6; ++k) {
            ASSERT_TRUE(m_Param.psGetUnitSrc(0, k)->bCreate(static_cast<EPerson>(100), static_cast<EHeika>(k % 3),
                                                            1000 + 100 * k, 0));
        }
        CreateScene(m_Param, 0, 0);
        m_Units.SetSeenMask(0, ~0u);
        m_Units.SetSeenMask(1, ~0u);
        m_Scene.SetSideMasks(1, 1);
    }
    CBtlSceneManager& Scene() { return m_Scene; }

private:
    CBtlSceneManager::SInitParam m_Param;
};

class BtlCommandBarGl : public display_gl_fixture::CDisplayShaderGl {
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
        // The faces: the sample's face flags beside its portrait files, and the portrait cache.
        char content[512];
        ASSERT_TRUE(plat::bFsGetVolumeRoot(plat::FS_VOLUME_CONTENT, content, sizeof(content)));
        const content_builder::Bytes kao = content_builder::BuildKaoFlagsFile();
        fstest::WriteHostFile(std::filesystem::path(content) / "KaoData" / "KAODATA.VQX",
                              std::string(kao.begin(), kao.end()));
        ASSERT_NE(InitQuorFrameBuffer(m_Surfaces.pGet()), nullptr);
    }
    void TearDown() override
    {
        m_Battle.Scene().Destroy();
        TermQuorFrameBuffer();
        m_Numbers.Terminate();
        g_pSpriteNumberManager = m_pSavedNumbers;
        TermPartsMgr();
        TermArchivesMgr();
        CDisplayShaderGl::TearDown();
        m_Battle.Stop();
    }
    // The bar's place on the screen: the lower left 640 x 240 pixels.
    plat::SGx2Frame BarPicture()
    {
        const plat::SGx2Frame frame = Frame();
        constexpr int32_t kX = 0;
        constexpr int32_t kY = 480;
        plat::SGx2Frame picture = {640, 240, std::vector<uint8_t>(640u * 240u * 4u)};
        for (int32_t y = 0; y < 240; ++y) {
            for (int32_t x = 0; x < 640; ++x) {
                const uint8_t* p = picture_golden::pcPixel(frame, static_cast<uint32_t>(kX + x),
                                                           static_cast<uint32_t>(kY + y));
                std::copy(p, p + 4, picture.Pixels.begin() + (static_cast<size_t>(y) * 640 + x) * 4);
            }
        }
        return picture;
    }

    CBarBattle m_Battle;
    CTestHeap m_Archives{16u << 20};
    CTestHeap m_Surfaces{48u << 20};
    CSpriteNumberManager m_Numbers;

private:
    CSpriteNumberManager* m_pSavedNumbers = nullptr;
};

// The bar with its six face buttons (plates, arms frames and troop numbers) at the battle's start,
// once the opening has shown the battle's UI and the bar has been put in front of the movable windows.
TEST_F(BtlCommandBarGl, TheBarOfOneArmyOfSix)
{
    m_Battle.Build();
    ASSERT_FALSE(HasFatalFailure());
    m_Battle.Scene().SetVisibleAllUI(1);
    CBtlCommandWindow& bar = m_Battle.Scene().rGetCommandWindow(0);
    m_Battle.Scene().rGetMoveWindowManager().SetFocusWindow(&bar);
    bar.Update(0u);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_BAR_GOLDEN_DIR, "command_bar_start", BarPicture()));
}

}  // namespace btl_command_bar_gl_test
