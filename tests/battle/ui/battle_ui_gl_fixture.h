// The battle UI's pictures on the gl backend over the sample content: a battle laid out in memory by
// the test (set up before the display, torn down after it), the UI-part groups the test names loaded
// from their archives (id-coded, or in the player's look) with the general-purpose buttons, the digit-sheet manager (the battle loads the
// sheets), the portraits, the sample's face flags and the frame buffer. Each test class adds its own files and groups on top.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content_builder/sample_portraits.h"
#include "content_builder/sample_widget_pictures.h"
#include "platform/fs/fs_client.h"
#include "platform/gx2/gl/display_gl_fixture.h"
#include "support/test_heap.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_frame_buffer.h"
#include "ui/widgets/sprite_number_manager.h"
#include "core/resource/archives_mgr.h"

#include "battle/parts_support.h"

namespace battle_ui_gl {

// TBattle is a battle test with Start/Stop around its own set-up and Scene(); kGroups the UI-part
// groups whose sample archives the content holds.
template <class TBattle, const auto& kGroups>
class CBattleUiGl : public display_gl_fixture::CDisplayShaderGl {
protected:
    // Files the test adds to the sample's groups, widgets and portraits.
    virtual std::vector<content_builder::SContentResource> MoreResources() { return {}; }

    std::vector<content_builder::SContentResource> ExtraResources() override
    {
        std::vector<content_builder::SContentResource> resources = battle_test::SampleGroupResources(kGroups, m_eLook);
        for (const auto* more :
             {&content_builder::SampleWidgetResources(m_eLook), &content_builder::SamplePortraitResources()}) {
            resources.insert(resources.end(), more->begin(), more->end());
        }
        for (content_builder::SContentResource& more : MoreResources()) {
            resources.push_back(std::move(more));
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
        // The program's one digit-sheet manager, whose sheets the battle loads itself.
        m_pSavedNumbers = g_pSpriteNumberManager;
        g_pSpriteNumberManager = &m_Numbers;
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

    // The look of the sample's UI parts the test shows (set before SetUp): id-coded, or the player's.
    content_builder::EPartLook m_eLook = content_builder::EPartLook::ID_CODED;
    TBattle m_Battle;
    CTestHeap m_Archives{16u << 20};
    CTestHeap m_Surfaces{64u << 20};
    CSpriteNumberManager m_Numbers;

private:
    CSpriteNumberManager* m_pSavedNumbers = nullptr;
};

}  // namespace battle_ui_gl
