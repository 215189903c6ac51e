// The battle's windows on the gl backend over the sample content: a battle laid out in memory whose
// player commands side 0's first army (its units given by the test), the UI-part groups a shown battle
// loads from their archives with the general-purpose buttons, the digit sheets, the portraits and the
// face flags; groups the sample does not hold are made id-coded by the test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "battle/ui/btl_battle_menus.h"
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

namespace battle_windows_gl {

// The groups the shown battle loads, the resident group of the arms pictures and the general-purpose
// buttons.
constexpr int32_t kGroups[] = {135, 286, 261, 78, 59, 46, 37, 38, 279, 6};

// The battle of the pictures, set up and torn down by the picture fixture around its display.
class CWindowsBattle : public battle_test::CBattleTest {
public:
    void Start() { SetUp(); }
    void Stop() { TearDown(); }
    void TestBody() override {}
    // Side 0's army 0 with units units (the player's), side 1's army 10 with one; every unit seen.
    void Build(int32_t units)
    {
        m_Param = Record(1000, 1000, {0, 10});
        for (int32_t k = 1; k < units; ++k) {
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

class CBattleWindowsGl : public display_gl_fixture::CDisplayShaderGl {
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
    // The group of part made id-coded, each of its parts of the size sizeOf gives (nothing when the
    // group is held already).
    template <class F>
    void MakeIdCodedGroup(int32_t part, F sizeOf)
    {
        const EG1T group = pGetPartsMgr()->GetG1TID(static_cast<ESurfaceParts>(part));
        if (pGetPartsMgr()->nGetRefCount(group) != 0) {
            return;
        }
        const SG1TGroup& row = pGetPartsMgr()->GetGroup(group);
        std::vector<content_builder::SIdCodedPartSize> sizes;
        for (uint32_t p = row.uiFirstPart; p <= row.uiLastPart; ++p) {
            sizes.push_back(sizeOf(static_cast<int32_t>(p)));
        }
        const content_builder::Bytes archive = content_builder::BuildIdCodedPartArchive(
            static_cast<int32_t>(row.uiFirstPart), sizes, content_builder::EIdCodedLayout::ROWS);
        ovra::CByteArrayInputStream stream;
        ASSERT_TRUE(stream.Open(archive.data(), 0, static_cast<uint32_t>(archive.size())));
        ASSERT_TRUE(pGetPartsMgr()->bLoadFromStream(group, &stream)) << part;
    }

    CWindowsBattle m_Battle;
    CTestHeap m_Archives{16u << 20};
    CTestHeap m_Surfaces{64u << 20};
    CSpriteNumberManager m_Numbers;

private:
    CSpriteNumberManager* m_pSavedNumbers = nullptr;
};

}  // namespace battle_windows_gl
